/*
 * Reads and writes the internal mail in sis_correio, and logs when a message was read and
 * archived. The mailbox and the single-message display build on one select text that already ends
 * in a WHERE for live rows, so each adds its conditions with AND and its order last. The view and
 * order tables supply fixed SQL fragments chosen by name, while codes and numbers are bound as
 * parameters in the order of their question marks. Inserts and updates go through the services
 * helpers; the read/archive log works on the global connection and G_SQL instead.
 */
#include "correio.h"
#include "banco.h"
#include "comum.h"
#include "visoes.h"

#include "services/meridano.h"

#include "core/conexao.h"
#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/regras.h"

namespace desk {

namespace {

QString texto(const Recordset& rs, const char* campo)
{
    return rs[campo].texto();
}

// The views' status conditions and the orders' clauses.
const VisaoCaixa VISOES[] = {
    {"MENSAGEM MOVAS", " AND A.SPS = 925",
     "TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"},
    {"MENSAGEM LIDAS", " AND A.SPS = 926",
     "TEM MENSAGEM(S) LIDA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM LIDAS DISPONIVEL NO MOMENTO"},
    {"MENSAGEM ARQUIVADAS", " AND A.SPS = 928",
     "TEM MENSAGEM(S) ARQUIVADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM ARQUIVADA NO MOMENTO"},
    {"MENSAGEM PENDENTE", " AND A.SPS <> 928",
     "TEM MENSAGEM(S) PENDENTE(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM PENDENTE NO MOMENTO"},
    {"TODAS MENSAGEM", "", "", ""},
    {"SELECIONAR MENSAGEM", "",
     "TEM MENSAGEM(S) SELECIONADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM SELECIONADA NO MOMENTO"},
};

// "EMITENTE" sorts by NOME_REDATOR because that column fills the grid's sender cell; NOME_EMITENTE
// is sorted under "NOME".
const OrdemCaixa ORDENS[] = {
    {"NOME", " ORDER BY A.NOME_EMITENTE"}, {"EMITENTE", " ORDER BY A.NOME_REDATOR"}, {"EMISSÃO", " ORDER BY A.DT_EM"}};

// The select list and joins the mailbox and the message display share.
const char* const SELECAO_MENSAGEM =
    "SELECT A.NR_MSG, A.cUS_Dest, A.IDtREMT, A.NOME_REDATOR, A.NOME_EMITENTE, A.ASSUNTO, A.TEXTO, A.IDcep, A.NUMERO, "
    "A.COMPLEMENTO, A.sMSG, A.DT_EM, A.HR_EM, A.CUS, A.SPS, A1.TIPO_REMETENTE, A2.STATUS_MSG, U.NOME, Z.STATUS, "
    "D.NOME AS NOME_DEST "
    "FROM sis_correio A "
    "LEFT JOIN sis_correio_idremetente A1 ON A1.IDtREMT = A.IDtREMT "
    "LEFT JOIN sis_correio_statusmsg A2 ON A2.sMSG = A.sMSG "
    "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
    "LEFT JOIN sis_srs_usuario D ON D.CUS = A.cUS_Dest "
    "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E'";

}  // namespace

// The word must match exactly, case included. The codes come from codigos.h, but the view
// conditions above spell out 925, 926 and 928 as literals, so a changed code has to be changed in
// both places.
std::optional<long long> STATUS_DA_ACAO(const QString& ACAO)
{
    return statusDaAcao(ACAO, SPS_MSG_NOVA.valor(), SPS_MSG_LIDA.valor(), SPS_MSG_ARQUIVADA.valor());
}

QStringList VISOES_CORREIO()
{
    return NOMES_DAS_VISOES(VISOES);
}

QStringList ORDENS_CORREIO()
{
    return NOMES_DAS_ORDENS(ORDENS);
}

// The cell order is the grid's column order, so a new field has to be placed where its heading
// stands.
QStringList LinhaCorreio::celulas() const
{
    return {STATUS_MSG, EMITENTE, DT_EM, HR_EM, ASSUNTO, SITUACAO, NOME_REDATOR, NR_MSG};
}

std::vector<LinhaCorreio> CARREGAR_CAIXA_CORREIO(const FiltroCaixaCorreio& filtro)
{
    std::vector<LinhaCorreio> linhas;
    // without a user there is no mailbox: nobody reads the whole table
    const Valor cus = regras::chaveDeBusca(filtro.CUS);
    if (cus.ehNulo()) return linhas;

    QString sql = QString::fromUtf8(SELECAO_MENSAGEM) + QStringLiteral(" AND A.cUS_Dest = ?");
    Parametros valores{cus};
    if (!filtro.NR_MSG.isEmpty()) {
        sql += QStringLiteral(" AND A.NR_MSG = ?");
        valores.push_back(regras::chaveDeBusca(filtro.NR_MSG));
    }
    // A view name not in the table adds no condition, so the user's live messages of every status
    // are listed, as under "TODAS MENSAGEM".
    if (const VisaoCaixa* v = VISAO_DA_CAIXA(VISOES, filtro.visao)) sql += QString::fromUtf8(v->condicao);
    // The order clause has to be the last piece, since nothing of the WHERE may follow an ORDER
    // BY.
    sql += CLAUSULA_DA_ORDEM(ORDENS, filtro.ordem);

    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        LinhaCorreio l;
        l.STATUS_MSG = texto(rs, "STATUS_MSG");
        l.EMITENTE = texto(rs, "NOME_REDATOR");
        l.DT_EM = texto(rs, "DT_EM");
        l.HR_EM = texto(rs, "HR_EM");
        l.ASSUNTO = texto(rs, "ASSUNTO");
        // Only 925 shows as new; any other status, 928 included, shows as "MSG LIDA". A Null
        // status leaves the cell empty.
        if (!rs["SPS"].ehNulo())
            l.SITUACAO = plataforma::Status::lido(rs["SPS"].textoBruto()) == SPS_MSG_NOVA ? QStringLiteral("MSG NOVA")
                                                                                          : QStringLiteral("MSG LIDA");
        l.NOME_REDATOR = texto(rs, "NOME_REDATOR");
        l.NR_MSG = texto(rs, "NR_MSG");
        linhas.push_back(l);
    }
    return linhas;
}

// Matches the whole priority text, digit and hyphen included; an empty or unknown text falls to
// the light red at the end. The colour is packed with red in the lowest byte: "3-SUPER URGENTE"
// gives 255 + 256 * 128 + 65536 * 128 = 8421631.
long long COR_PRIORIDADE(const QString& STATUS_MSG)
{
    auto rgb = [](long long r, long long g, long long b) { return r + 256 * g + 65536 * b; };
    if (STATUS_MSG == QLatin1String("1-NORMAL")) return rgb(0, 255, 0);
    if (STATUS_MSG == QLatin1String("2-URGENTE")) return rgb(128, 255, 255);
    if (STATUS_MSG == QLatin1String("3-SUPER URGENTE")) return rgb(255, 128, 128);
    return rgb(255, 192, 192);
}

QString AVISO_CAIXA_COM_MENSAGENS(const QString& nome)
{
    return AVISO_COM_ITENS(VISOES, nome);
}

QString AVISO_CAIXA_VAZIA(const QString& nome)
{
    return AVISO_VAZIA(VISOES, nome);
}

std::optional<MensagemCorreio> BUSCAR_MENSAGEM_CORREIO(long long NR_MSG)
{
    const Recordset rs = services::consultarMeridano(
        QString::fromUtf8(SELECAO_MENSAGEM) + QStringLiteral(" AND A.NR_MSG = ?"), {NR_MSG});
    if (rs.eof()) return std::nullopt;
    // Null codes become "0", whereas the descriptions that go with them stay empty.
    auto codigo = [&rs](const char* campo) { return rs[campo].ehNulo() ? QStringLiteral("0") : rs[campo].texto(); };
    MensagemCorreio m;
    m.NR_MSG = texto(rs, "NR_MSG");
    m.cUS_Dest = codigo("cUS_Dest");
    m.NOME_DEST = texto(rs, "NOME_DEST");
    m.IDtREMT = codigo("IDtREMT");
    m.TIPO_REMETENTE = rs["IDtREMT"].ehNulo() ? QString() : texto(rs, "TIPO_REMETENTE");
    m.NOME_REDATOR = texto(rs, "NOME_REDATOR");
    m.NOME_EMITENTE = texto(rs, "NOME_EMITENTE");
    m.ASSUNTO = texto(rs, "ASSUNTO");
    m.TEXTO = texto(rs, "TEXTO");
    m.IDcep = texto(rs, "IDcep");
    m.NUMERO = texto(rs, "NUMERO");
    m.COMPLEMENTO = texto(rs, "COMPLEMENTO");
    m.sMSG = codigo("sMSG");
    m.STATUS_MSG = rs["sMSG"].ehNulo() ? QString() : texto(rs, "STATUS_MSG");
    // "writer-day-time": the writer's name alone without a day, the day alone without a time
    if (!rs["NOME"].ehNulo()) {
        // NOME is the user's name joined through the message's CUS, not the stored NOME_REDATOR.
        // When no user matches, EMISSAO stays empty even if the day and time are known.
        m.EMISSAO = texto(rs, "NOME");
        if (!rs["DT_EM"].ehNulo()) {
            m.EMISSAO += '-' + texto(rs, "DT_EM");
            if (!rs["HR_EM"].ehNulo()) m.EMISSAO += '-' + texto(rs, "HR_EM");
        }
    }
    // Kept as the raw value, so a Null status stays distinct from a code.
    m.SPS = rs["SPS"];
    return m;
}

long long INCLUIR_SIS_CORREIO(const NovaMensagem& m)
{
    // Stays Null for any text other than the three below, whose numbers are those of the
    // REMETENTE_ constants in codigos.h.
    Valor tipo;
    if (m.TIPO_REMETENTE == QLatin1String("USUARIO SELECIONADO")) tipo = 1;
    else if (m.TIPO_REMETENTE == QStringLiteral("RAZÃO SOCIAL")) tipo = 2;
    else if (m.TIPO_REMETENTE == QLatin1String("NOVO CONTATO")) tipo = 3;
    // The fourteen values are bound by position, so the column list, the question marks and the
    // values must change together. SIT_REG is written as 'E' here because every read in this
    // module asks for live rows.
    return services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO SIS_CORREIO (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, NUMERO, "
            "COMPLEMENTO, sMSG, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {m.cUS_Dest.isEmpty() ? Valor(0) : regras::codigoOuNulo(m.cUS_Dest), tipo, regras::textoOuNulo(m.NOME_REDATOR),
         regras::textoOuNulo(m.NOME_EMITENTE), regras::textoOuNulo(m.ASSUNTO), regras::textoOuNulo(m.TEXTO),
         regras::codigoOuNulo(m.IDcep), regras::textoOuNulo(m.NUMERO), regras::textoOuNulo(m.COMPLEMENTO),
         regras::codigoOuNulo(m.sMSG), regras::codigoOuNulo(m.CUS), Valor(m.DT_EM), m.HR_EM.toString("HH:mm:ss"),
         regras::codigoOuNulo(m.SPS)});
}

QString AVISO_MENSAGEM_SALVA(long long NR_MSG, const QString& DESTINATARIO, const QString& SPS)
{
    QString status = SPS;
    const QString texto = core::BUSCAR_TEXTO_POR_CODIGO(SPS, QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                                                        QStringLiteral("STATUS"));
    // An empty code or a lookup that answers one of the two sentinel texts leaves the code
    // standing alone, so the sentinel never reaches the user.
    if (!SPS.isEmpty() && texto != core::NAO_OBTIDO_STR && texto != core::VERIFICAR_CAMPO_NULO) status += '-' + texto;
    return QStringLiteral("MENSAGEM Nº %1 SALVA PARA %2 - STATUS %3").arg(NR_MSG).arg(DESTINATARIO, status);
}

// SIT_REG is set in either case, which keeps the SET list valid after the comma that follows SPS.
// When a status comes together with excluir both are written, so a deletion that must keep the
// status passes none. An already deleted message no longer matches the WHERE, and nothing changes.
long long ATUALIZAR_SIS_CORREIO(long long NR_MSG, std::optional<long long> SPS, bool excluir)
{
    Parametros valores;
    QString sql = QStringLiteral("UPDATE SIS_CORREIO SET ");
    if (SPS) {
        sql += QStringLiteral("SPS = ?, ");
        valores.push_back(*SPS);
    }
    sql += excluir ? QStringLiteral("SIT_REG = 'X'") : QStringLiteral("SIT_REG = 'E'");
    sql += QStringLiteral(" WHERE NR_MSG = ? AND SIT_REG = 'E'");
    valores.push_back(NR_MSG);
    return services::executarMeridano(sql, valores);
}

void GRAVAR_SIS_CORREIO_ARQPOSICAO(long long NR_MSG, const QString& ACAO, const QDate& dia, const QTime& hora)
{
    // Has to stay in scope until the last statement below, as the query and the write after it
    // both use G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT NR_MSG FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = ? AND SIT_REG = 'E' LIMIT 1");
    const bool temLog = !G_CONEXAO.consultar(G_SQL, {NR_MSG}).eof();
    const QString horaTexto = hora.toString(QStringLiteral("HH:mm:ss"));
    // Any word other than "ARQUIVAR" is logged as a reading.
    const bool arquivando = ACAO == QLatin1String("ARQUIVAR");
    if (!temLog) {
        // archived before any reading: the first logging, and the archiving moment with it
        G_SQL = QStringLiteral(
            "INSERT INTO SIS_CORREIO_ARQPOSICAO (NR_MSG, DT_LER, HR_LER, DT_ARQ, HR_ARQ, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, 'E')");
        // For a reading, the archiving columns are bound as Null. For an archiving, the same
        // moment goes into both pairs.
        G_CONEXAO.executar(G_SQL, {NR_MSG, Valor(dia), horaTexto, arquivando ? Valor(dia) : Valor(),
                                   arquivando ? Valor(horaTexto) : Valor()});
        return;
    }
    if (!arquivando) return;  // a later reading keeps the first one
    G_SQL = QStringLiteral(
        "UPDATE SIS_CORREIO_ARQPOSICAO SET DT_ARQ = ?, HR_ARQ = ?, SIT_REG = 'E' WHERE NR_MSG = ? AND SIT_REG = 'E'");
    // Archiving again replaces the earlier archiving moment but never the reading: read at 10:00,
    // archived at 11:00 and again at 12:00, the row keeps HR_LER 10:00 and ends with HR_ARQ 12:00.
    G_CONEXAO.executar(G_SQL, {Valor(dia), horaTexto, NR_MSG});
}

// The left joins keep a city that lacks a state or area-code row, and a city whose SIT_REG is Null
// counts as live. The name is compared whole, not as a prefix.
std::optional<UfDdd> BUSCAR_UF_DDD_CIDADE(const QString& CIDADE)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT COALESCE(S.UF, F.UF) AS UF, COALESCE(S.DDD, S1.DDD) AS DDD FROM ZTR_CIDADE S "
                       "LEFT JOIN ztr_uf F ON F.cUF = S.cUF "
                       "LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun "
                       "WHERE S.CIDADE = ? AND COALESCE(S.SIT_REG, 'E') = 'E' ORDER BY S.CIDADE LIMIT 1"),
        {CIDADE});
    if (rs.eof()) return std::nullopt;
    // Either value may be Null here, so a caller has to test each one even when a city was found.
    return UfDdd{rs["UF"], rs["DDD"]};
}

}  // namespace desk
