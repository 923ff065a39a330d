/*
 * Turns a numeric status into one string, a letter per stage followed by a caption, and paints
 * that string on a strip of labels. The MOSTRAR_FAIXA_STATUS overloads differ in how they receive
 * the status; they end in mostrarFaixa, which colours the stages from the leading letters and
 * writes the rest as the caption. The letters are A for a stage passed, L for the current one and
 * E for one still ahead. Registration statuses have a table of their own with eight letters, and
 * the last function writes a status to a table named by the caller.
 */
#include "status_fluxo.h"

#include "services/meridano.h"

#include "interno.h"
#include "portoes.h"

#include "platform/controles.h"
#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace services {

namespace {

// Also the position at which the caption starts: DESCREVER_STATUS_FLUXO writes this many letters
// and mostrarFaixa cuts after them, so both must keep using this constant, and no etapa in FLUXO
// may exceed it.
constexpr int ETAPAS_FLUXO = 18;

// A run of statuses sharing a stage and a caption. The table is searched from the top and the
// first match wins; no two ranges overlap now, so the order of rows is free as long as a new range
// keeps clear of the others.
struct Faixa {
    int etapa;  // current stage; 0: every stage passed
    // Both ends are included; a single status is written with the same number twice.
    int de, ate;
    // Holds accented UTF-8 text, hence fromUtf8 when read; an empty caption still gives the stage
    // its letters.
    const char* legenda;
};

// The caption says who the unit waits for at its status, as this installation's steps use it:
// the unit back from an outside repair (209) and in its tests (219), the technician's budget (210)
// and the repair of the approved budget (220, 230), and the unit quality control sent back to the
// bench (231) stand with the technician, as does every other status a unit waits at on the bench:
// the master order back in repair (215), a stop of each kind (224, 226 to 229), the supervisor's
// solution (234) and the support released (266). The technician's finished budget waiting for
// the supervisor's (260, and 264 for a board swap) stands with the supervisor, as does every
// status a unit waits at in a queue of the supervisor's desk (238 to 241, 244, 251 to 254, 262,
// 265), without a caption where the design gives none.
// clang-format off
const Faixa FLUXO[] = {
    {1, 15, 15, "AGUARDA LASTRO"}, {1, 47, 49, "ENVIAR RMR AO CTRLP"},
    {3, 350, 350, "RECEBER RMR RECOM"}, {3, 351, 351, "RECEBER RMR GARANTIA"}, {3, 352, 352, "RECEBER RMR ENTRADA"},
    {3, 355, 355, "RME REMESSA REJEITADA"}, {3, 358, 358, "RME PROTOCOLO RECUSADO"},
    {3, 359, 360, "RME RECEBER PEDIDO VENDA"}, {3, 361, 361, ""}, {3, 379, 379, ""},
    {4, 300, 300, "ENVIAR RELATORIO CLIENTE"}, {4, 302, 302, "ENVIAR RELATORIO CLIENTE"},
    {4, 304, 304, "ENVIAR RELATORIO CLIENTE"}, {4, 374, 374, "ENVIAR RELATORIO CLIENTE"},
    {4, 301, 301, "POSIÇÃO DO CLIENTE"}, {4, 303, 303, "POSIÇÃO DO CLIENTE"}, {4, 309, 309, "POSIÇÃO DO CLIENTE"},
    {4, 305, 305, ""}, {4, 308, 308, "INFORMAR LAUDO TECNICO"}, {4, 310, 310, "R.IMPACTO AG.EMISSÃO"},
    {4, 311, 311, "R.IMPACTO AG.TX"}, {4, 312, 312, "R.IMPACTO AG.APROVAÇÃO"}, {4, 313, 313, "AG SOLUÇÃO CTRLP"},
    {4, 315, 318, "SOLICITAR VEM"}, {4, 319, 322, "INFORMAR VEM"}, {4, 330, 334, "LIBERAR RME P/EMBALAR"},
    {4, 340, 340, "ENCAMINHAR CTRLSAIDA RMA"}, {4, 345, 345, "GSA NEGADA-INFORMAR LD TEC"},
    {4, 346, 346, "GSA NEGADA-POSICAO CLIENTE"}, {4, 373, 373, "INFORMAR ORÇAMENTO AO CLIENTE"},
    {4, 375, 375, "AGUARDA POSICAO CLIENTE"}, {4, 376, 376, "ORCA APROVADO LIBERAR P/REPARO"},
    {4, 377, 377, "RELATORIO REPROVADO"}, {4, 378, 378, "REPROVADO LIBERAR P/TECNICO"},
    {4, 380, 381, "CTRLP ENVIAR LABO EXTERNO"}, {4, 385, 385, "CTRLS LABO EXTERNO"},
    {4, 396, 396, "AGUARDA RETORNO GTERZ"}, {4, 415, 415, "AUDITAR VENDA"}, {4, 430, 430, "INSPEÇÃO VISUAL"},
    {5, 200, 200, ""}, {5, 202, 205, ""}, {5, 201, 201, "TECNICO"}, {5, 209, 209, "RETORNO EXTERNO AG.TECNICO"},
    {5, 210, 210, "TEC EMITINDO ORÇAMENTO"}, {5, 211, 211, "TEC REPARANDO OS"},
    {5, 212, 212, "TEC REPARANDO OIP"}, {5, 213, 213, "OS AG.REINICIO TECNICO"},
    {5, 214, 214, "OIP AG.REINICIO TECNICO"}, {5, 216, 216, "GAR NEGADA RETRABALHO TEC"},
    {5, 217, 217, "GLAUDO TEC NEGADO RETRABALHO TEC"}, {5, 218, 218, "REPROVADA CQ AG.RETR TECNICO"},
    {5, 219, 219, "TEC TESTANDO RETORNO EXTERNO"}, {5, 220, 220, "ORCA APROVADO AG.REPARO TEC"},
    {5, 221, 223, "AG.REINICIO TRABALHO"}, {5, 225, 225, "OS COM OIP REPARANDO"},
    {5, 230, 230, "TEC REPARANDO ORCA APROVADO"}, {5, 231, 231, "REPROVADA CQ AG.RETR TECNICO"},
    {5, 215, 215, "TEC REPARANDO OS"}, {5, 224, 224, "OIP AG.REINICIO TECNICO"},
    {5, 226, 226, "GAR NEGADA AG.REINICIO TEC"}, {5, 227, 227, "GLAUDO NEGADO AG.REINICIO TEC"},
    {5, 228, 228, "REPROVADA CQ AG.REINICIO TEC"}, {5, 229, 229, "TESTES RETORNO EXTERNO PARADO"},
    {5, 234, 234, "SOLUCAO SUPERVISOR AG.TECNICO"}, {5, 266, 266, "SUPORTE LIBERADO AG.TECNICO"},
    {6, 232, 232, "S.TEC POSICAO GARANTIA"}, {6, 235, 235, "S.TEC SOLUÇÃO TEC"},
    {6, 236, 236, "S.TEC GARANTIA VENDA"}, {6, 237, 237, "S.TEC POSIÇÃO DO SERVIÇO"},
    {6, 247, 250, "S.TEC DIAGNOSTICO"},
    {6, 260, 260, "AGUARDA S.TEC EMITIR ORÇAMENTO"}, {6, 264, 264, "AGUARDA S.TEC EMITIR ORÇAMENTO"},
    {6, 238, 241, ""}, {6, 244, 244, ""}, {6, 251, 254, ""}, {6, 262, 262, ""}, {6, 265, 265, ""},
    {7, 400, 411, "CTRLE DE QUALIDADE"},
    {8, 365, 365, "SCRAP SOLICITAR VEM"}, {8, 366, 366, "DIV SOLICITAR VEM"}, {8, 367, 367, "DEV SOLICITAR VEM"},
    {8, 368, 368, "BAD SOLICITAR VEM"}, {8, 369, 369, "SCRAP AGUARDA VEM"}, {8, 370, 370, "DIV AGUARDA VEM"},
    {8, 371, 371, "BAD AGUARDA VEM"}, {8, 372, 372, "DEV AGUARDA VEM"},
    {9, 450, 450, "CTRLP EMITIR RME"},
    {10, 451, 451, "EMBALAGEM RECEBER RME "},
    {11, 454, 454, "EMBALAGEM EMBALANDO"},
    {12, 499, 499, "ENVIAR EXPEDIÇÃO"},
    {13, 500, 500, "EXPEDIÇÃO RECEBER RME"}, {13, 510, 510, "SEPARAR PRENOTA"},
    {14, 270, 280, "PRENOTA"}, {14, 615, 615, "EMITIR NFe RETORNO"},
    {15, 590, 595, "REGISTRAR NFe"},
    {16, 515, 518, "LIBERAR NFe"},
    {17, 596, 596, "EMITIR COLETA"}, {17, 597, 597, "EMITIR ENTREGA"}, {17, 598, 598, "COLETA EM ANDAMENTO"},
    {17, 599, 599, ""},
    {18, 520, 520, "CTRL SAIDA-COLETAR "}, {18, 521, 521, "CTRL SAIDA-ENTREGAR "}, {18, 522, 522, "CTRL SAIDA-RETIRAR "},
    {18, 523, 523, "PROCESSO DE ENTREGA"}, {18, 524, 524, "COLETANDO MATERIAL"},
    {18, 525, 525, "ENTREGANDO MATERIAL"}, {18, 526, 526, "RETIRANDO MATERIAL"},
    {0, 985, 999, "ENECERRADO"},
};

// One registration status, matched exactly rather than by range. Its letters are spelled out
// because they don't always follow the passed, current, ahead pattern: 824 is all A, and 825 ends
// in E without any L.
struct Cadastro {
    int sps;
    const char* letras;
    const char* legenda;
};

// Each letters entry must be eight characters long, the length the fallback in
// DESCREVER_STATUS_CADASTRO also returns, since the caption is joined on with no separator.
const Cadastro CADASTRO[] = {
    {820, "ALEEEEEE", "CADASTRO  NOVO"}, {821, "AAALEEEE", "CADASTRO  NOVO"}, {822, "LEEEEEEE", "RESTRIÇÃO FISCAL"},
    {823, "AAAAEEEE", "CADASTRO FINANCEIRO"}, {824, "AAAAAAAA", "CADASTRO ATIVO"}, {825, "AAAAAAEE", "CADASTRO ATIVO"},
    {826, "AAAAAAAA", "CADASTRO ATIVO"}, {827, "AAAAAAAE", "SEM ATIVIDADE"}, {828, "AAAAAAAE", "SEM ATIVIDADE"},
    {829, "AAAAAAAE", "SEM ATIVIDADE"}, {830, "AAAAAAAE", "SEM ATIVIDADE"}, {831, "AEEEEEEE", "DESATIVADO"},
    {832, "AEEEEEEE", "EXCLUIDO"},
};
// clang-format on

}  // namespace

// The result has no separator either: the first 18 characters are stage letters and whatever
// follows is the caption.
QString DESCREVER_STATUS_FLUXO(long long SPS)
{
    for (const Faixa& f : FLUXO) {
        if (SPS < f.de || SPS > f.ate) continue;
        const QString legenda = QString::fromUtf8(f.legenda);
        if (f.etapa == 0) return QString(ETAPAS_FLUXO, 'A') + legenda;
        // Status 450 is stage 9: eight A, one L and nine E make 18 letters, then "CTRLP EMITIR
        // RME". Stage 1 gives no A at all, and stage 18 no E.
        return QString(f.etapa - 1, 'A') + 'L' + QString(ETAPAS_FLUXO - f.etapa, 'E') + legenda;
    }
    // A status outside the table, such as 600, shows every stage as still ahead and has no
    // caption.
    return QString(ETAPAS_FLUXO, 'E');
}

// Letters pair with labels by position, and the shorter of the two ends the loop. The string may
// carry its caption along, so the span must not hold more labels than there are stage letters, or
// caption characters would be read as stages.
void COLORIR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, const QString& LETRAS)
{
    for (size_t n = 0; n < ESTAGIOS.size() && n < static_cast<size_t>(LETRAS.size()); ++n) {
        // A strip may leave a stage without a label; the null entry still uses up its letter,
        // keeping later ones aligned.
        if (!ESTAGIOS[n]) continue;
        const QChar letra = LETRAS[static_cast<int>(n)];
        if (letra == QLatin1Char('E')) ESTAGIOS[n]->setBackColor(COR_ESTAGIO_E);
        else if (letra == QLatin1Char('A')) ESTAGIOS[n]->setBackColor(COR_ESTAGIO_A);
        else if (letra == QLatin1Char('L')) ESTAGIOS[n]->setBackColor(COR_ESTAGIO_L);
    }
}

namespace {

// The strip of the letters and caption of a status (DESCREVER_STATUS_FLUXO).
void mostrarFaixa(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                  plataforma::ui::Rotulo& STATUS, const QString& t)
{
    COLORIR_FAIXA_STATUS(ESTAGIOS, t);
    // Measures the text STATUS already holds, so the caller sets it before showing the strip: 54
    // characters get 10 points, 55 get 8.
    STATUS.setFontSize(STATUS.text().size() < 55 ? 10 : 8);
    // PARADO is optional: without it the stages are still coloured and STATUS still sized, only
    // the caption is dropped.
    if (!PARADO) return;
    // An unknown status is exactly 18 letters long, so this yields an empty caption; a longer one
    // is capped at 40 characters.
    const QString legenda = t.mid(ETAPAS_FLUXO, 40);
    // "EXPEDIÇÃO RECEBER RME" has 21 characters and shrinks the label, while "SEPARAR PRENOTA"
    // with 15 leaves its font as it is.
    if (legenda.size() > 20) PARADO->setFontSize(8);
    // a caption the strip's label cannot hold even at 8 points shows that it was cut
    PARADO->setTextNaLargura(legenda);
}

}  // namespace

void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, long long SPS)
{
    mostrarFaixa(ESTAGIOS, PARADO, STATUS, DESCREVER_STATUS_FLUXO(SPS));
}

// The status arrives wrapped as it was read; entregarA is given the describing function and its
// result is painted like that of a plain number.
void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, const plataforma::CodigoLido<plataforma::Status>& SPS)
{
    mostrarFaixa(ESTAGIOS, PARADO, STATUS, SPS.entregarA(DESCREVER_STATUS_FLUXO));
}

// For a status still held as text. It is parsed before any label is touched, so text that is no
// integer throws and leaves the strip as it was.
void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, const QString& SPS, const QString& COD_ERRO)
{
    const auto codigo = plataforma::regras::inteiro(SPS);
    if (!codigo) {
        // Set before the throw, so that whoever handles the error finds the caller's code in the
        // global; an empty COD_ERRO leaves the previous value there.
        if (!COD_ERRO.isEmpty()) G_COD_ERRO = COD_ERRO;
        throw plataforma::ErroExecucao(13, QStringLiteral("Type mismatch"));
    }
    MOSTRAR_FAIXA_STATUS(ESTAGIOS, PARADO, STATUS, *codigo);
}

// Eight letters and then the caption, so 822 gives "LEEEEEEE" followed by "RESTRIÇÃO FISCAL". The
// caption must be cut at 8, not at the 18 that mostrarFaixa uses.
QString DESCREVER_STATUS_CADASTRO(long long SPS)
{
    for (const Cadastro& c : CADASTRO)
        if (c.sps == SPS) return QLatin1String(c.letras) + QString::fromUtf8(c.legenda);
    return QString(8, 'E');
}

// Works on a table that has SPS and SIT_REG columns. A row whose SIT_REG is null counts as live
// here, unlike in the return ledger's updates; a row with any other mark keeps its status.
void ATUALIZAR_STATUS_REGISTRO(const QString& TABELA, const QString& CAMPO_CHAVE, long long CHAVE, long long SPS)
{
    using plataforma::db::identificador;
    // Table and column names cannot be bound as parameters, so they pass through identificador
    // into the text, while the status and key are bound as values.
    services::executarMeridano(
        QStringLiteral("UPDATE %1 SET SPS = ? WHERE %2 = ? AND (SIT_REG = 'E' OR SIT_REG IS NULL)")
            .arg(identificador(TABELA), identificador(CAMPO_CHAVE)),
        {SPS, CHAVE});
}

}  // namespace services
