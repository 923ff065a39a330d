/*
 * Turns one DecisaoMesa into database rows: each writer takes the whole decision and picks the
 * fields its table needs. Two statuses run through them, SPS, the one the order was loaded with,
 * and SPS_NEW, the one decided; which of the two a writer reads settles what it stores.
 * GRAVAR_OS_ARQUIVO_POSICAO_MESA holds the access check and has to run first, inside the unit of
 * work the caller keeps open. Where a row may exist only once, a locked read comes before the
 * insert. The closing message is built from the same decision.
 */
#include "mesa_registros.h"

#include "service/comum/registros_comum.h"

#include "core/acesso.h"
#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "service/codigos.h"
#include "services/consultas_gerais.h"
#include "services/disponibilidade_os.h"
#include "services/fluxo_trabalho.h"
#include "services/meridano.h"
#include "services/posicoes_protocolo.h"
#include "services/retorno_os.h"
#include "services/posicao_os.h"
#include "services/portoes.h"

#include <iterator>

namespace service {

using namespace escrita;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

}  // namespace

// The refusal is an exception, not an answer: the writers that follow don't repeat the check, so
// StatusAlterado has to end the whole step.
void GRAVAR_OS_ARQUIVO_POSICAO_MESA(const DecisaoMesa& d)
{
    // the desk is the supervisor's (the menu's level, read again as the rows stand now): the
    // decision's first writer refuses the whole step otherwise
    if (const QString recusa = core::RECUSA_NIVEL_ACESSO(
            core::SESSAO().cus(), 2, QStringLiteral("A DECISÃO DO SUPERVISOR TECNICO SOBRE A OS %1").arg(d.NR_OS));
        !recusa.isEmpty())
        throw core::StatusAlterado(recusa);
    core::ConexaoDoEscopo conexao(MERIDANO);
    Atribuicoes a;
    if (!d.SPROD.isEmpty()) a.add("S_PROD", codigo(d.SPROD));
    if (!d.SITOS.isEmpty()) a.add("SIT_OS", codigo(d.SITOS));
    if (!d.StDev.isEmpty()) a.add("StDEV", codigo(d.StDev));
    if (!d.SPS_NEW.vazio()) a.add("SPS", codigo(d.SPS_NEW.texto()));
    services::posicao_os::ALTERAR(codigo(d.NR_OS), a);
}

void GRAVAR_OS_ARQUIVO_POSICAO_STEC(const DecisaoMesa& d)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    services::executarMeridano(
        QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO_STEC (NR_OS, STEC, OBSERVACAO, "
                       "AVALIACAO_TECNICA, CF_STEC, DT_STEC, HR_STEC, "
                       "PSE, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {codigo(d.NR_OS), texto(d.CODSTEC), texto(d.OBSERVACAO), texto(d.AVALIACAO), usuario(), momento.dataIso(),
         momento.horaTexto(), codigo(d.PSE.texto()), codigo(d.SPS_NEW.texto())});
}

void GRAVAR_OS_MESA(const DecisaoMesa& d)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    Atribuicoes a;
    // The caption is compared letter for letter. If the queue were renamed on the desk alone, it
    // would no longer match here, and a loaded "X" would turn to 'N' instead of 'R'.
    const bool bloqueia = d.FILA == QStringLiteral("02-BLOQUEAR DEVOLUÇÃO P/TEMPO-DEVOLVER MESMO MATERIAL");
    // "X" in another queue gives 'N'; "X" in the blocking queue, or an empty mark in any queue,
    // gives 'R'.
    a.add("DM", !bloqueia && d.DM == QLatin1String("X") ? QStringLiteral("N") : QStringLiteral("R"));
    if (!d.CCSP.vazio()) a.add("CCSP", codigo(d.CCSP.texto()));
    if (!d.SIT_ITEM.isEmpty()) a.add("SIT_ITEM", d.SIT_ITEM);
    a.literal("SIT_REG = 'E'");
    a.atualizar("OS", "NR_OS = ?", codigo(d.NR_OS));
}

void GRAVAR_FISCAL_LFRELRETORNO(const DecisaoMesa& d)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    Atribuicoes a;
    if (!d.CCSP.vazio()) a.add("CCSP", codigo(d.CCSP.texto()));
    if (!d.DM.isEmpty()) a.add("DM", d.DM);
    if (!d.SIT_ITEM.isEmpty()) a.add("SIT_ITEM", d.SIT_ITEM);
    services::retorno_os::ALTERAR(codigo(d.NR_OS), a);
}

void GRAVAR_FLUXO_TRABALHO_OS(const DecisaoMesa& d)
{
    if (d.SPS_NEW.vazio()) return;
    services::fluxo_trabalho::MUDAR_STATUS_OS(codigo(d.NR_OS), codigo(d.SPS_NEW.texto()));
}

long long GRAVAR_FLUXO_TRABALHO_RMR(const DecisaoMesa& d)
{
    // Worked out before the test on RMR because the process is also the answer: an order without a
    // receipt protocol writes nothing but still gets it.
    const long long pse = d.SPS_NEW.entregarA(services::BUSCAR_PSE_SAIDA_STATUS);
    if (d.RMR.isEmpty()) return pse;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the protocol's row is found and written with the protocol locked
    G_SQL = QStringLiteral("SELECT RMR FROM DEREC_RMR WHERE RMR = ? FOR UPDATE");
    // Run for its lock only; the row read is dropped. The workflow row may not exist yet, so there
    // may be nothing in that table to lock. The protocol's row stands in for it: a second desk
    // waits here until the first unit of work ends, then finds the workflow row already inserted.
    G_CONEXAO.consultar(G_SQL, {codigo(d.RMR)});
    // the protocol is not written: its lock, which guards the workflow row's insert, is certified
    core::CERTIFICAR_LINHA(QStringLiteral("DEREC_RMR"), {codigo(d.RMR)});
    // the protocol's live row: one closed before stays as it closed
    G_SQL = QStringLiteral(
        "SELECT 1 FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = ? AND SIT_REG = 'E' LIMIT 1 FOR UPDATE");
    // Rows with another SIT_REG don't count, so a protocol whose rows are all closed takes the
    // insert path and gets a new one.
    const bool existe = !G_CONEXAO.consultar(G_SQL, {codigo(d.RMR)}).eof();
    const bool especifico = d.IBM == QLatin1String("S");
    if (!existe) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        // On insert only 279, split by customer, and 176 have a text of their own; the longer list
        // below belongs to the update.
        const QString comentario = pse == 279   ? (especifico ? QStringLiteral("RECEBIMENTO - LASTREAR OCC IBM664")
                                                              : QStringLiteral("RECEBIMENTO - RECEBER RMR"))
                                   : pse == 176 ? QStringLiteral("RECEBIMENTO - RECEBER RMR")
                                                : QStringLiteral("?????? NAO CAPTOU");
        G_SQL = QStringLiteral(
            "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, "
            "SPS, "
            "SIT_REG) VALUES ('RMR', ?, ?, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {codigo(d.RMR), pse, codigo(d.CFS), comentario, pse, usuario(), momento.dataIso(),
                                   momento.horaTexto(), codigo(d.SPS_NEW.texto())});
        return pse;
    }
    QString comentario;
    switch (pse) {
        case 279:
            comentario = especifico ? QStringLiteral("RECEBIMENTO - LASTREAR OCC IBM664")
                                    : QStringLiteral("RECEBIMENTO - RECEBER RMR");
            break;
        case 176:
            comentario = QStringLiteral("RECEBIMENTO - RECEBER RMR");
            break;
        case 180:
            comentario = QStringLiteral("CTRLP - RECEBER RMR -REPARO");
            break;
        case 181:
            comentario = QStringLiteral("CTRLP - RECEBER RMR -GARANTIA");
            break;
        case 651:
            comentario = QStringLiteral("CTRLP - SELECIONAR ENVIO CTRLEPF");
            break;
        default:
            comentario = QStringLiteral("ENVIAR LAUDO TECNICO");
    }
    Atribuicoes a;
    a.add("COMENTARIO", comentario);
    a.add("PSE", pse);
    a.add("SPS", codigo(d.SPS_NEW.texto()));
    services::fluxo_trabalho::ALTERAR(services::fluxo_trabalho::Documento::RMR, codigo(d.RMR), a);
    return pse;
}

void GRAVAR_DEREC_RMR_RELDADOS(const DecisaoMesa& d)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The ORDER BY makes the choice repeatable when the order has several live links: the same
    // item is found on each run.
    G_SQL = QStringLiteral(
        "SELECT IDPROD FROM FISCAL_LFRELESTQVDA_OS WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDPROD LIMIT 1");
    Recordset rs = G_CONEXAO.consultar(G_SQL, {codigo(d.NR_OS)});
    if (rs.eof()) return;
    const Valor idprod = rs["IDPROD"];
    Atribuicoes a;
    if (!d.NR_OS.isEmpty()) a.add("NR_OS", codigo(d.NR_OS));
    // the RMA to the supplier finishes the receipt item as the return to purchasing does: the unit
    // goes on under its order and its external-repair record
    const bool rma = d.CODSTEC == QLatin1String("23");
    a.add("SPS", rma ? Valor(999) : codigo(d.SPS_NEW.texto()));
    services::posicoes_protocolo::ALTERAR_ITENS_RMR_DO_PRODUTO(idprod, a);
    // 0 means the stock item is left alone. With "23" the receipt items go to 999 and the stock
    // item to 113; with "22" the items take the next status and the stock item 130; with any other
    // code the stock item keeps its status.
    const long long sps = d.CODSTEC == QLatin1String("22") ? 130 : rma ? 113 : 0;
    if (sps) {
        G_SQL = QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPS = ? WHERE IDPROD = ?");
        G_CONEXAO.executar(G_SQL, {sps, idprod});
    }
}

void ATUALIZAR_OS_STEC_SUPORTE_TECNICO(const DecisaoMesa& d)
{
    if (d.CODSTEC.isEmpty()) return;
    // the order's live support requests take the answer; a request withdrawn ('X') keeps its own
    services::executarMeridano(
        QStringLiteral("UPDATE os_stec_suporte_tecnico SET STS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"),
        {codigo(d.CODSTEC), codigo(d.NR_OS)});
}

void GRAVAR_OS_ARQUIVO_RESTRICAO(const DecisaoMesa& d)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The first restriction stays: a later decision with another code leaves the stored code and
    // message as they were.
    if (existeComTrava("OS_ARQUIVO_RESTRICAO", codigo(d.NR_OS))) return;
    // the restriction the support code raises, with its message (the last one for any other code),
    // and its situation: the customer's own handling, the support code 19, any other
    struct Restricao {
        const char* CODSTEC;  // nullptr: any other
        long long RSTR;
        const char* MSG_RSTR;
    };
    // Read from the top, and the first match wins. The nullptr row matches any code and has to
    // stay last: it ends the search, and a row under it would never be reached.
    static constexpr Restricao RESTRICOES[] = {
        Restricao{"21", 13, "ORÇAMENTO SEM REPARO"},
        Restricao{"28", 3, "DEVOLUÇÃO S/C REPARO"},
        Restricao{nullptr, 9, "MATERIAL SEM CONSERTO(BAD)"},
    };
    struct Situacao {
        bool clienteEspecifico;
        const char* CODSTEC;  // nullptr: any other
        long long SIT_RSTR;
    };
    // The customer's row comes first so that it wins over the code: IBM "S" with code "19" gives
    // 4, another customer with "19" gives 3, and another customer with "28" gives 9.
    static constexpr Situacao SITUACOES[] = {
        Situacao{true, nullptr, 4},
        Situacao{false, "19", 3},
        Situacao{false, nullptr, 9},
    };
    const Restricao* r = std::begin(RESTRICOES);
    while (r->CODSTEC && d.CODSTEC != QLatin1String(r->CODSTEC)) ++r;
    const bool especifico = d.IBM == QLatin1String("S");
    // For the customer's row only especifico counts, for the others only the code; the last row
    // takes whatever is left, so s never runs past the table.
    const Situacao* s = std::begin(SITUACOES);
    while (!(s->clienteEspecifico ? especifico : !s->CODSTEC || d.CODSTEC == QLatin1String(s->CODSTEC))) ++s;
    const long long rstr = r->RSTR;
    // The messages hold letters such as "Ç", two bytes in UTF-8; read as Latin-1 each would come
    // out as two wrong characters.
    const QString msg = QString::fromUtf8(r->MSG_RSTR);
    const long long situacao = s->SIT_RSTR;
    G_SQL = QStringLiteral(
        "INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, PN_DIVERGE, CF_RSTR, DT_RSTR, HR_RSTR, RSTR, OBSERVACAO, MSG_RSTR, "
        "SIT_RSTR, RM, MG, SIT_ITEM, SIT_REG) VALUES (?, NULL, ?, ?, ?, ?, ?, ?, ?, 'N', 'N', ?, 'E')");
    G_CONEXAO.executar(G_SQL, {codigo(d.NR_OS), usuario(), momento.dataIso(), momento.horaTexto(), rstr,
                               texto(d.OBSERVACAO), msg, situacao, texto(d.SIT_ITEM)});
}

void GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(const DecisaoMesa& d)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Checked apart from the restriction, so a missing timeline is still added to an order that
    // already has its restriction.
    if (existeComTrava("OS_ARQUIVO_RESTRICAO_POSICAO", codigo(d.NR_OS))) return;
    G_SQL = QStringLiteral(
        "INSERT INTO OS_ARQUIVO_RESTRICAO_POSICAO (NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES (?, ?, ?, ?, "
        "'E')");
    G_CONEXAO.executar(G_SQL, {codigo(d.NR_OS), usuario(), momento.dataIso(), momento.horaTexto()});
}

void GRAVAR_OS_DISPONIVEL(const DecisaoMesa& d)
{
    // The values are matched to the fields by position and all are texts, so two of them swapped
    // would still compile and be stored under each other's name. A change in the field order of
    // DisponivelOs has to be repeated here.
    const services::DisponivelOs disponivel{
        d.NR_OS,   d.RMR,        d.NR_NFE,       d.DT_NFE, d.IDtRS, d.CRS, d.CMZ,      d.CS.texto(), d.CCSP.texto(),
        d.CODPROD, d.PN_CLIENTE, d.CTRL_INTERNO, d.SERIE,  d.SITOS, d.DM,  d.SIT_ITEM, d.StDev,      d.PSE.texto()};
    // a unit already released for shipping (one the billing could not bill) keeps its row, which
    // takes the new decision
    if (d.SPS == SPS_LIBERADO_EXPEDICAO) registros::REDECIDIR_OS_DISPONIVEL(disponivel);
    else registros::GRAVAR_OS_DISPONIVEL(disponivel);
}

void RETIRAR_OS_DISPONIVEL(const DecisaoMesa& d)
{
    // From 450 to another status the row goes; from 450 to 450 it stays, for GRAVAR_OS_DISPONIVEL
    // to decide again; without a next status the unit has not moved.
    if (d.SPS != SPS_LIBERADO_EXPEDICAO || d.SPS_NEW.vazio() || d.SPS_NEW == d.SPS) return;
    core::ConexaoDoEscopo conexao(MERIDANO);
    services::disponibilidade_os::EXCLUIR(codigo(d.NR_OS));
}

long long GRAVAR_OS_CTRLEPF(const DecisaoMesa& d)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // The control kind goes into the CTRLEPF column, and the order's number is bound twice, as
    // NR_OS and as NR_CTRLE beside the fixed 'OS'.
    return services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO OS_CTRLEPF (IDtCTRLEPF, cCSF, NR_OS, OBS_ENVIOSTEC, CUS, DT_EM, HR_EM, SPS, SIT_REG, CTRLEPF, "
            "CTRLE, "
            "NR_CTRLE) VALUES (?, 0, ?, ?, ?, ?, ?, ?, 'E', ?, 'OS', ?)"),
        {codigo(d.IDtCTRLEPF), codigo(d.NR_OS), texto(d.OBS_ENVIOSTEC), usuario(), momento.dataIso(),
         momento.horaTexto(), codigo(d.SPS_NEW.texto()), texto(d.CTRLS), codigo(d.NR_OS)});
}

void GRAVAR_OS_INFOSERVICE(const DecisaoMesa& d)
{
    if (d.SPS.vazio()) return;  // an order without a status has no note
    const bool terceiriza = d.ACAO == QStringLiteral("TERCERIZAR SERVIÇO");
    // by the status the order was loaded at; a status of the table whose condition does not hold
    // has no note, any other status is ready for billing
    struct Nota {
        plataforma::Status sps;
        bool soTerceirizando;
        const char* status;  // nullptr: no note
        const char* informacao;
    };
    // A row here can also take the note away: SPS_UNIDADE_EM_LABORATORIO under any action but
    // outsourcing gives none, and so does SPS_REPROVADA_CTRLQ under every action. Without their
    // rows both would fall to the ready-for-billing text.
    static const Nota NOTAS[] = {
        {SPS_AGUARDANDO_TECNICO, true, "UN EM LABORATORIO EXTERNO", "AGUARDA REPARO"},
        {SPS_AGUARDA_ORCAMENTO, false, "UN AG.DEVOLUÇÃO ITEM DIVERGENTE", "AGUARDA DEVOLUÇÃO"},
        {SPS_AGUARDA_DEVOLUCAO_SEM_CONDICOES, false, "UN AG.DEVOLUÇÃO SEM CONDIÇOES DE REPARO", "AGUARDA DEVOLUÇÃO"},
        {SPS_REPARO_ORCAMENTO, false, "UN PRONTA P/FATURAR", "P R O N T O"},
        {SPS_REPROVADA_CTRLQ, false, nullptr, nullptr},
        {SPS_MESA_AGUARDA_CLIENTE, false, "AGUARDA POSIÇÃO DO CLIENTE ", "AG.POSICAO CLIENTE"},
        {SPS_UNIDADE_EM_LABORATORIO, true, "UNIDADE EM LABORATORIO", "EM MANUTENÇÃO"},
    };
    // These two stand only when the loop finds no row for the loaded status.
    const char* status = "UN PRONTA P/FATURAR";
    const char* informacao = "P R O N T O";
    for (const Nota& n : NOTAS) {
        if (!(d.SPS == n.sps)) continue;
        const bool escreve = n.status && (!n.soTerceirizando || terceiriza);
        status = escreve ? n.status : nullptr;
        informacao = escreve ? n.informacao : nullptr;
        break;
    }
    if (!status) return;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        QStringLiteral("INSERT INTO OS_INFOSERVICE (NR_OS, STATUS_INFO, INFORMACAO, SIT_REG) VALUES (?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {codigo(d.NR_OS), QString::fromUtf8(status), QString::fromUtf8(informacao)});
}

// Deciding 450 on an order loaded at 450 adds the account, the item and the return status to the
// message. The three-argument arg() fills its places in one pass, so a "%1" inside one of those
// texts is not replaced again.
QString MSG_DECISAO_GRAVADA(const DecisaoMesa& d)
{
    QString texto = registros::mensagemOsGravada(d.NR_OS, "GRAVADA", d.SPS_NEW.texto(), d.SPS.texto());
    // a unit decided again where it stands: what changed is its account, item and return status
    if (d.SPS_NEW == d.SPS)
        texto += QStringLiteral(" - CONTA DE SERVIÇO >> %1 - SITUAÇÃO DO ITEM >> %2 - STATUS DE DEVOLUÇÃO >> %3")
                     .arg(d.CCSP.texto(), d.SIT_ITEM, d.StDev);
    return texto;
}

}  // namespace service
