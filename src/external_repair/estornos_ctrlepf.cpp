/*
 * Undoes steps of the external-repair record: the order's position and its live records go back to
 * an earlier status, and the columns the step had filled are emptied. STATUS_DO_ESTORNO picks that
 * status or a refusal, GRAVAR_REG_ESTORNO logs the values about to go, and ESTORNAR_CTRLEPF looks
 * for later steps before it runs the matching writer. The log has to be written before the writer
 * runs, because it reads the old values from the live rows. The column lists at the top feed both
 * the writers and COLUNAS_DO_ESTORNO, which ties what is cleared to what is logged.
 */
#include "estornos_ctrlepf.h"
#include "codigos.h"

#include "receiving/passos_rmr.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/passos_posteriores.h"
#include "services/registro_ctrlepf.h"
#include "services/reparo_externo.h"
#include "services/posicao_os.h"

#include <QStringList>

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the external-repair reversal's rule", "STATUS_DO_ESTORNO", {"external repair"});

namespace {

// Both posicao and registros take their status value from here, so the order's position and its
// records are given the same value for one SPS_NEW.
Valor status(const QString& SPS_NEW)
{
    return plataforma::regras::chaveDeBusca(SPS_NEW);
}

// The live position of the order at the status (when there is one); the connection is the
// caller's.
void posicao(long long NR_OS, const QString& SPS_NEW)
{
    // An empty status leaves the position as it is; registros leaves SPS out in the same case, so
    // order and records keep their statuses together.
    if (SPS_NEW.isEmpty()) return;
    services::posicao_os::MUDAR_STATUS(NR_OS, status(SPS_NEW));
}

// The live records of the order with the columns Null, at the status.
void registros(long long NR_OS, const QString& SPS_NEW, const QStringList& nulas, const QString& outras = {})
{
    // The assignments are gathered first and written in one ALTERAR. SIT_REG is added whatever the
    // arguments, so the list is never empty, even with no columns and no status.
    services::Atribuicoes a;
    for (const QString& c : nulas) a.literal(c + QStringLiteral(" = NULL"));
    if (!outras.isEmpty()) a.literal(outras);
    if (!SPS_NEW.isEmpty()) a.add("SPS", status(SPS_NEW));
    a.literal(QStringLiteral("SIT_REG = 'E'"));
    services::registro_ctrlepf::ALTERAR(NR_OS, a);
}

// Cleared by the budget reversal and by the repair-position reversal, and read by
// COLUNAS_DO_ESTORNO for the log. The names go into SQL text as they stand, so each must be a
// column of os_ctrlepf; one added here is both cleared and logged.
const QStringList POSICAO_FORNECEDOR = {"sREP",     "FORNECEDOR_INFORMOU",
                                        "DT_POS",   "HR_POS",
                                        "CF_IPFOR", "DT_IPFOR",
                                        "HR_IPFOR", "PrzE",
                                        "DT_PRZ",   "SIT_PAG",
                                        "vSERV",    "vDESCONTO",
                                        "vTERZ",    "vFRETE",
                                        "vOUTROS",  "vDESC",
                                        "vFATURA",  "DESCRICAO_SERVOFICINA"};
// Kept apart from POSICAO_FORNECEDOR because the repair-position reversal must leave the budget
// group alone; only ESTORNAR_ORCAMENTO clears both lists.
const QStringList ORCAMENTO_FORNECEDOR = {"DT_VAL",  "PRZ_ORCA", "SIT_ORCA", "OBSORCAMENTO",
                                          "DT_ORCA", "HR_ORCA",  "CF_ORCA"};
// SIT_ORCA and sREP are not in this list because the customer's reversal gives them values instead
// of Null; COLUNAS_DO_ESTORNO adds them by hand.
const QStringList RESPOSTA_CLIENTE = {"CLIENTE_INFORMOU", "DOCUMENTO", "DT_PCLI", "HR_PCLI",
                                      "CF_IPCLI",         "DT_IPCLI",  "HR_IPCLI"};

}  // namespace

// Differs from ESTORNAR_POSICAO_REPARO only in the list it clears: 18 position columns plus 7
// budget columns, against the 18 alone.
void ESTORNAR_ORCAMENTO(long long NR_OS, const QString& SPS_NEW)
{
    // Stands ahead of both writes, since posicao and registros open no connection of their own.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    posicao(NR_OS, SPS_NEW);
    registros(NR_OS, SPS_NEW, POSICAO_FORNECEDOR + ORCAMENTO_FORNECEDOR);
}

void ESTORNAR_POSICAO_REPARO(long long NR_OS, const QString& SPS_NEW)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    posicao(NR_OS, SPS_NEW);
    registros(NR_OS, SPS_NEW, POSICAO_FORNECEDOR);
}

namespace {

// The supplier's values a customer's refusal replaced with zeros, back on each live record of
// the order that still holds those zeros (the newest live row of the refusal's log); the log rows
// of the order's records are closed either way. A record whose values were entered again since
// keeps them.
void restaurarValoresRecusados(long long NR_OS)
{
    // Has to run before the UPDATE below: the values come from the refusal's log rows still at
    // 'E', and the UPDATE turns those rows to 'X'.
    services::registro_ctrlepf::RESTAURAR_VALORES_RECUSADOS(NR_OS);
    G_SQL = QStringLiteral(
        "UPDATE os_ctrlepf_recusa SET SIT_REG = 'X' WHERE SIT_REG = 'E' AND NR_CTRLEPF IN "
        "(SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E')");
    G_CONEXAO.executar(G_SQL, {NR_OS});
}

}  // namespace

// Besides clearing the customer's answer, this passes registros two assignments that are not Null.
// The CASE touches sREP only where it holds the refused position: a record at 10 goes to 6, while
// one at another position keeps it.
void ESTORNAR_POSICAO_ORCA(long long NR_OS, const QString& SPS_NEW)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    restaurarValoresRecusados(NR_OS);
    posicao(NR_OS, SPS_NEW);
    // the budget waits for the customer again: a refusal's position gives way to the budget's
    registros(NR_OS, SPS_NEW, RESPOSTA_CLIENTE,
              QStringLiteral("SIT_ORCA = '9', sREP = CASE WHEN sREP = %1 THEN %2 ELSE sREP END")
                  .arg(POSICAO_REPROVADO.texto(), POSICAO_ORCAMENTO_ENVIADO.texto()));
}

// Works record by record, since the records of one dispatch may belong to different orders. With
// no live record the loop is skipped and the answer is 0, but the closing of the dispatch is still
// tried.
int ESTORNAR_ENVIO(long long NR_ENVIO, const QString& SPS_NEW)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT NR_CTRLEPF, NR_OS FROM os_ctrlepf WHERE NR_ENVIO = ? AND SIT_REG = 'E' "
        "ORDER BY NR_CTRLEPF");
    // The list is taken before a record leaves, because the query finds the records by NR_ENVIO,
    // the very column the loop empties.
    const Recordset unidades = G_CONEXAO.consultar(G_SQL, {NR_ENVIO});
    int desfeitos = 0;
    for (Recordset rs = unidades; !rs.eof(); rs.moveNext()) {
        // A record without an order has no position to move but still leaves the dispatch below.
        // Two records of one order set its position twice to the same status, which does no harm.
        if (!rs["NR_OS"].ehNulo()) posicao(rs["NR_OS"].inteiro(), SPS_NEW);
        // An empty SPS_NEW is handed over as a Null value, not as an empty text. The answers are
        // summed, so the total counts what TIRAR_DO_ENVIO reports and not the turns of the loop.
        desfeitos += static_cast<int>(services::registro_ctrlepf::TIRAR_DO_ENVIO(
            rs["NR_CTRLEPF"].inteiro(), SPS_NEW.isEmpty() ? Valor() : status(SPS_NEW)));
    }
    // no unit left: the dispatch ends, with the purchase orders it wrote
    services::ENCERRAR_ENVIO_VAZIO(NR_ENVIO);
    return desfeitos;
}

// An empty answer means the reversal may go on. The budget and the repair position share one
// check, as both undo the supplier's position. The remittance is looked at only when NR_RMT is
// given, because its default of 0 matches no branch.
QString RECUSA_POSTERIOR(const QString& PSE, long long NR_OS, long long NR_ENVIO, long long NR_RMT)
{
    namespace pp = services::posteriores;
    // what the reversal undoes, as its refusal names it, and what acted on it since
    std::optional<pp::Posterior> p;
    // Filled as soon as a branch matches, but used only if p ends up holding a later step.
    QString oQue;
    if (PSE == PSE_ESTORNAR_ENVIO.texto()) {
        oQue = QStringLiteral("ENVIO CTRLEPF NR >>>> %1").arg(NR_ENVIO);
        p = pp::DEPOIS_DO_ENVIO(NR_ENVIO);
    } else if (PSE == PSE_ESTORNAR_ORCAMENTO.texto() || PSE == PSE_ESTORNAR_POSICAO_REPARO.texto()) {
        oQue = QStringLiteral("POSIÇÃO DO FORNECEDOR DA ORDEM DE SERVIÇO NR >>>> %1").arg(NR_OS);
        p = pp::DEPOIS_DA_POSICAO_DO_FORNECEDOR(NR_OS);
    } else if (PSE == PSE_ESTORNAR_POSICAO_CLIENTE.texto()) {
        oQue = QStringLiteral("POSIÇÃO DO CLIENTE DA ORDEM DE SERVIÇO NR >>>> %1").arg(NR_OS);
        p = pp::DEPOIS_DA_POSICAO_DO_CLIENTE(NR_OS);
    } else if (PSE == PSE_ESTORNAR_REMESSA.texto() && NR_RMT != 0) {
        oQue = QStringLiteral("REMESSA CTRLEPF NR >>>> %1").arg(NR_RMT);
        p = pp::DEPOIS_DA_REMESSA(NR_RMT);
    }
    // p stays empty both when nothing acted since and when PSE matched no branch, so an unknown
    // process is not refused here; ESTORNAR_CTRLEPF then simply finds no writer for it.
    return p ? pp::MENSAGEM_RECUSA(oQue, *p) : QString();
}

// The check is made again here, inside the unit of work, because the records may have changed
// after the screen was filled. It throws before a writer starts, so the caller's rollback also
// takes back a log row written earlier in the same unit.
void ESTORNAR_CTRLEPF(const QString& PSE, long long NR_OS, long long NR_ENVIO, const QString& SPS_NEW)
{
    using plataforma::passoComCodigo;
    // what a later step acted on since the screen showed it stays as it is
    if (const QString recusa = RECUSA_POSTERIOR(PSE, NR_OS, NR_ENVIO); !recusa.isEmpty())
        throw core::StatusAlterado(recusa);
    // The branches exclude each other, so one call runs at most one writer. NR_ENVIO matters to
    // the first alone, NR_OS to the other three.
    if (PSE == PSE_ESTORNAR_ENVIO.texto())
        passoComCodigo("Y-0304-00037", "ESTORNAR_ENVIO", [&] { ESTORNAR_ENVIO(NR_ENVIO, SPS_NEW); });
    else if (PSE == PSE_ESTORNAR_ORCAMENTO.texto())
        passoComCodigo("Y-0304-00043", "ESTORNAR_ORÇAMENTO", [&] { ESTORNAR_ORCAMENTO(NR_OS, SPS_NEW); });
    else if (PSE == PSE_ESTORNAR_POSICAO_REPARO.texto())
        passoComCodigo("Y-0304-00012", "ESTORNAR_POSICAO_REPARO ", [&] { ESTORNAR_POSICAO_REPARO(NR_OS, SPS_NEW); });
    else if (PSE == PSE_ESTORNAR_POSICAO_CLIENTE.texto())
        passoComCodigo("Y-0304-00044", "ESTORNAR_POSICAO_ORCA", [&] { ESTORNAR_POSICAO_ORCA(NR_OS, SPS_NEW); });
}

void ESTORNAR_OS_CTRLEPF_RMT(long long NR_RMT)
{
    if (NR_RMT == 0) return;
    services::registro_ctrlepf::CANCELAR_REMESSA(NR_RMT);
}

// Built from the lists the writers clear, with SPS added: the budget gives 18 + 7 + 1 = 26
// columns, the repair position 19 and the customer's decision 7 + 3 = 10. A column a reversal
// starts to clear has to appear here too, or its old value is not logged.
QStringList COLUNAS_DO_ESTORNO(const QString& PSE)
{
    if (PSE == PSE_ESTORNAR_ENVIO.texto()) return {"NR_ENVIO", "cCSF", "SPS"};
    if (PSE == PSE_ESTORNAR_ORCAMENTO.texto()) return POSICAO_FORNECEDOR + ORCAMENTO_FORNECEDOR + QStringList{"SPS"};
    if (PSE == PSE_ESTORNAR_POSICAO_REPARO.texto()) return POSICAO_FORNECEDOR + QStringList{"SPS"};
    if (PSE == PSE_ESTORNAR_POSICAO_CLIENTE.texto()) return RESPOSTA_CLIENTE + QStringList{"SIT_ORCA", "sREP", "SPS"};
    return {};
}

namespace {

// What the step is about to undo, each detail row under the screen's code of its detail writer.
void gravarDetalheDoEstorno(long long registro, const QString& PSE, long long NR_OS, long long NR_ENVIO,
                               const char* codigoDetalhe)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // For an unknown process this is empty, and the rows below then log just the record, its order
    // and the order's status.
    const QStringList colunas = COLUNAS_DO_ESTORNO(PSE);
    const bool envio = PSE == PSE_ESTORNAR_ENVIO.texto();
    // the records the step is about to change, as they stand, with their order's position
    G_SQL = QStringLiteral("SELECT C.NR_CTRLEPF, C.NR_OS, B.SPS AS SPS_OS");
    // Column names cannot be bound as parameters, so they are joined into the text through
    // identificador. They come from the fixed lists above, not from the screen.
    for (const QString& c : colunas) G_SQL += QStringLiteral(", C.") + plataforma::db::identificador(c);
    // The LEFT JOIN keeps a record whose order has no live position. Both tables have an SPS,
    // hence the alias SPS_OS for the position's one.
    G_SQL += QStringLiteral(
                 " FROM os_ctrlepf C LEFT JOIN os_arquivo_posicao B ON B.NR_OS = C.NR_OS AND B.SIT_REG = 'E' "
                 "WHERE C.SIT_REG = 'E' AND ") +
             (envio ? QStringLiteral("C.NR_ENVIO = ?") : QStringLiteral("C.NR_OS = ?")) +
             QStringLiteral(" ORDER BY C.NR_CTRLEPF");
    // The bound number must follow the same choice as the filter above: the dispatch for its
    // reversal, the order for the others.
    const Recordset antes = G_CONEXAO.consultar(G_SQL, {envio ? NR_ENVIO : NR_OS});
    // Each detail row runs in its own coded step, inside the one GRAVAR_REG_ESTORNO opens for the
    // reading. A Null is passed on as Null, not turned into text.
    const auto detalhe = [registro, codigoDetalhe](const char* tabela, const QString& campo, const Valor& valor) {
        plataforma::passoComCodigo(codigoDetalhe, "GRAVAR_REG_ESTORNO", [&] {
            receiving::GRAVAR_SIS_REG_ESTORNO_DETALHE(registro, QString::fromLatin1(tabela), campo,
                                                      valor.ehNulo() ? Valor() : Valor(valor.textoBruto()));
        });
    };
    for (Recordset rs = antes; !rs.eof(); rs.moveNext()) {
        detalhe("OS_CTRLEPF", QStringLiteral("NR_CTRLEPF"), rs["NR_CTRLEPF"]);
        detalhe("OS_CTRLEPF", QStringLiteral("NR_OS"), rs["NR_OS"]);
        detalhe("OS_ARQUIVO_POSICAO", QStringLiteral("SPS"), rs["SPS_OS"]);
        // Null columns are skipped, unlike the three rows above, which are written even when Null.
        // A dispatch record with NR_ENVIO, cCSF and SPS all filled gives 3 + 3 = 6 detail rows.
        for (const QString& c : colunas)
            if (!rs[c].ehNulo()) detalhe("OS_CTRLEPF", c, rs[c]);
    }
}

}  // namespace

long long GRAVAR_REG_ESTORNO(const QString& PSE, const DocumentoEstorno& documento, const QString& CES,
                             const QString& JUSTIFICATIVA, long long NR_OS, long long NR_ENVIO,
                             const CodigosDoEstorno& codigos)
{
    // Comes first because every detail row needs the key it answers.
    const long long registro =
        receiving::GRAVAR_SIS_REG_ESTORNO(PSE, documento.CTRL, documento.NR_CTRL, CES, JUSTIFICATIVA);
    plataforma::passoComCodigo(codigos.obterDetalhe, "OBTER_DETALHE",
                               [&] { gravarDetalheDoEstorno(registro, PSE, NR_OS, NR_ENVIO, codigos.detalhe); });
    return registro;
}

// Only one of the two numbers is used: NR_ENVIO for a dispatch, NR_CTRLEPF for every other
// process, known or not.
DocumentoEstorno DOCUMENTO_DO_ESTORNO(const QString& PSE, const QString& NR_ENVIO, const QString& NR_CTRLEPF)
{
    if (PSE == PSE_ESTORNAR_ENVIO.texto())
        return {QStringLiteral("ENVIO"), plataforma::regras::chaveDeBusca(NR_ENVIO)};
    return {QStringLiteral("CTRLEPF"), plataforma::regras::chaveDeBusca(NR_CTRLEPF)};
}

// Answers either a status with an empty message or an empty status with the reason, so the caller
// must look at the message before writing.
ProximoStatus STATUS_DO_ESTORNO(const QString& PSE, const QString& SPS_ANTES, const QString& CTRLEPF)
{
    // the status each reversal gives back, and the step that waits for the record there; a
    // dispatch's records wait for the dispatch of their kind
    const bool rma = services::STATUS_AGUARDA_ENVIO(CTRLEPF) == std::optional<long long>(381);
    // One row per reversal: the process, the status it gives back and, for the refusal text, what
    // the record waits for there. espera holds accented characters, which is why it is read with
    // fromUtf8.
    struct Volta {
        plataforma::Processo pse;
        QString sps;
        const char* espera;
    };
    const Volta VOLTAS[] = {
        rma ? Volta{PSE_ESTORNAR_ENVIO, QStringLiteral("381"), "UM NOVO ENVIO (SUPERVISOR › CTRL EPF › Enviar › RMA)"}
            : Volta{PSE_ESTORNAR_ENVIO, QStringLiteral("380"),
                    "UM NOVO ENVIO (SUPERVISOR › CTRL EPF › Enviar › Terceriza)"},
        {PSE_ESTORNAR_ORCAMENTO, QStringLiteral("384"),
         "A POSIÇÃO DO FORNECEDOR (SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › Posição Reparo ou Orçamento)"},
        {PSE_ESTORNAR_POSICAO_REPARO, QStringLiteral("384"),
         "A POSIÇÃO DO FORNECEDOR (SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › Posição Reparo ou Orçamento)"},
        {PSE_ESTORNAR_POSICAO_CLIENTE, QStringLiteral("385"),
         "A POSIÇÃO DO CLIENTE (SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › Aprovar ou Reprovar)"},
    };
    for (const Volta& v : VOLTAS) {
        if (PSE != v.pse.texto()) continue;
        // Undoing a budget (target 384) from 385 answers 384; from 384 itself it is refused, as
        // the record already waits there.
        if (SPS_ANTES == v.sps)
            return {{},
                    QStringLiteral("O CTRLEPF JA ESTA EM %1: NÃO HA O QUE ESTORNAR - NADA FOI GRAVADO, O CTRLEPF "
                                   "AGUARDA %2")
                        .arg(services::STATUS_COM_TEXTO(SPS_ANTES), QString::fromUtf8(v.espera))};
        return {v.sps, {}};
    }
    return {{}, QStringLiteral("O PROCESSO %1 NÃO ESTORNA O CTRLEPF - NADA FOI GRAVADO").arg(PSE)};
}

// The live record with the lowest NR_CTRLEPF speaks for the whole dispatch. Its own CTRLEPF wins,
// and the one of its type is used when that is Null.
QString CTRLEPF_DO_ENVIO(long long NR_ENVIO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT COALESCE(C.CTRLEPF, T.CTRLEPF) AS CTRLEPF FROM os_ctrlepf C "
                       "LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = C.IDtCTRLEPF "
                       "WHERE C.NR_ENVIO = ? AND C.SIT_REG = 'E' ORDER BY C.NR_CTRLEPF LIMIT 1"),
        {NR_ENVIO});
    return rs.eof() ? QString() : rs["CTRLEPF"].texto();
}

}  // namespace external_repair
