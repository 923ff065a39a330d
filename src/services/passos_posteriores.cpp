#include "passos_posteriores.h"

#include "consultas_gerais.h"
#include "meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <algorithm>
#include <iterator>
#include <initializer_list>
#include <utility>

namespace services::posteriores {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

long long numero(const Valor& v)
{
    return v.ehNulo() ? 0 : v.inteiro();
}

// The reversals a refusal names, each under the procedure of the screen that offers it.
// The procedure of the service-order maintenance's reversals (SUPERVISOR › ESTORNAR PROCESSOS).
constexpr long long PRC_MANUTENCAO_OS = 39501;
// The procedure of the external-repair remittance's maintenance (its right-click menu).
constexpr long long PRC_MANUTENCAO_REMESSA_CTRLEPF = 30196;

QString estornoDoEnvioRmx() { return LEGENDA_PROCESSO(9236, 97799); }
QString estornoDoEnvioCtrlepf() { return LEGENDA_PROCESSO(9657, 30195); }
// the remittance's reversal with the menu path to it, as every refusal over a live remittance names it
QString estornoDaRemessaCtrlepf()
{
    return MANUTENCAO_DA_REMESSA_CTRLEPF(QStringLiteral("ESTORNAR"), 9665);
}
QString estornoDaTerceirizacao() { return LEGENDA_PROCESSO(9606, PRC_MANUTENCAO_OS); }

// The protocol's status a shipment leaves behind once packing has received it.
constexpr long long SPS_RMX_RECEBIDO_EMBALAGEM = 475;
constexpr long long SPS_RMX_RECUSADO_EMBALAGEM = 473;
// The protocol type of the external repair's remittances.
constexpr long long TIPO_RMX_REMESSA_CTRLEPF = 3;
// Where the external-repair record waits for its dispatch (an outsourcing, an RMA).
constexpr long long SPS_CTRLEPF_AGUARDA_ENVIO = 380;
constexpr long long SPS_CTRLEPF_AGUARDA_NOTA_REMESSA = 381;
constexpr long long SPS_CTRLEPF_REMESSA_CONCLUIDA = 383;
// The budget's situations the customer's answer gives it (the sales program's), and the statuses of
// the road each answer puts the unit on.
constexpr long long SIT_ORCA_APROVADO = 2;
constexpr long long SIT_ORCA_REPROVADO = 3;
constexpr long long SPS_REPARO_APROVADO_DE = 220;
constexpr long long SPS_REPARO_APROVADO_ATE = 230;
constexpr long long SPS_ORCAMENTO_REPROVADO = 238;
// A dispatch under a purchase order, which the purchasing program remits.
constexpr long long SPS_CTRLEPF_ENVIO_ORDEM_COMPRA = 770;
// The supplier's positions that send the unit back (no repair, waiting for a part, given back,
// under repair): the record waits for the supplier's return note, which the receiving program
// registers on a receipt protocol of its own.
constexpr long long SPS_CTRLEPF_VOLTA_DO_FORNECEDOR[] = {387, 390, 398, 399};

std::optional<Posterior> reparoExterno(long long NR_OS, bool contaATerceirizacao)
{
    const Recordset rs = consultarMeridano(
        // the remittance the record is in: a live one only
        QStringLiteral("SELECT C.NR_CTRLEPF, C.SPS, C.NR_ENVIO, M.NR_RMT, C.RMR, C.NR_NFR FROM os_ctrlepf C "
                       "LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = C.NR_RMT AND M.SIT_REG = 'E' "
                       "WHERE C.NR_OS = ? AND C.SIT_REG = 'E' ORDER BY C.NR_CTRLEPF DESC LIMIT 1"),
        {NR_OS});
    if (rs.eof()) return std::nullopt;
    const long long sps = numero(rs["SPS"]);
    const QString registro = QStringLiteral("O CTRLEPF NR >>>> %1 DA UNIDADE (%2)")
                                 .arg(rs["NR_CTRLEPF"].texto(), STATUS_COM_TEXTO(sps));
    if (!rs["RMR"].ehNulo())
        return Posterior{registro + QStringLiteral(" JÁ TEM O RETORNO DO FORNECEDOR, NOTA NR ") + rs["NR_NFR"].texto(),
                         QStringLiteral("A UNIDADE VOLTA PELO PROTOCOLO RMR NR >>>> ") + rs["RMR"].texto()};
    if (sps == SPS_CTRLEPF_REMESSA_CONCLUIDA || (!rs["NR_RMT"].ehNulo() && sps < SPS_CTRLEPF_REMESSA_CONCLUIDA))
        return Posterior{registro + QStringLiteral(" ESTÁ NA REMESSA NR ") + rs["NR_RMT"].texto(),
                         QStringLiteral("ESTORNE PRIMEIRO A REMESSA (") + estornoDaRemessaCtrlepf() + QLatin1Char(')')};
    // from the remittance's invoice on the unit is the supplier's until its return comes in
    if (sps > SPS_CTRLEPF_REMESSA_CONCLUIDA && sps != SPS_CTRLEPF_ENVIO_ORDEM_COMPRA)
        return Posterior{registro + QStringLiteral(" ESTÁ COM O FORNECEDOR"), SEGUE_PELO_PROCESSO(sps)};
    if (!rs["NR_ENVIO"].ehNulo())
        return Posterior{registro + QStringLiteral(" FOI ENVIADO NO ENVIO NR ") + rs["NR_ENVIO"].texto(),
                         QStringLiteral("ESTORNE PRIMEIRO O ENVIO (") + estornoDoEnvioCtrlepf() + QLatin1Char(')')};
    if (sps == SPS_CTRLEPF_AGUARDA_ENVIO || sps == SPS_CTRLEPF_AGUARDA_NOTA_REMESSA) {
        if (!contaATerceirizacao) return std::nullopt;
        return Posterior{registro + QStringLiteral(" AGUARDA O SEU ENVIO AO FORNECEDOR"),
                         QStringLiteral("ESTORNE PRIMEIRO A TERCERIZAÇÃO (") + estornoDaTerceirizacao() + QLatin1Char(')')};
    }
    // on its way to production control, or at a status of the road no step above names
    return Posterior{registro + QStringLiteral(" SEGUE NA ESTRADA DO REPARO EXTERNO"), SEGUE_PELO_PROCESSO(sps)};
}

}  // namespace

QString LEGENDA_PROCESSO(long long PSE, long long PRC)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "SELECT SEL FROM meridano_doc_pse_processo WHERE PSE = ? AND (PRC = ? OR ? = 0) AND SIT_REG = 'E' "
        "ORDER BY PRC LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {PSE, PRC, PRC});
    return rs.eof() || rs["SEL"].ehNulo() ? QString::number(PSE) : rs["SEL"].texto();
}

QString ESTORNO_DA_OS(long long PSE)
{
    return QStringLiteral("SUPERVISOR › ESTORNAR PROCESSOS › ") + LEGENDA_PROCESSO(PSE, PRC_MANUTENCAO_OS);
}

QString MANUTENCAO_DA_REMESSA_CTRLEPF(const QString& MENU, long long PSE)
{
    return QStringLiteral("SUPERVISOR › CTRL EPF › Remessa CTRLEPF › %1 › ").arg(MENU) +
           LEGENDA_PROCESSO(PSE, PRC_MANUTENCAO_REMESSA_CTRLEPF);
}

QString MENSAGEM_RECUSA(const QString& oQue, const Posterior& p)
{
    return oQue + QStringLiteral(" - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE TOCOU: ") + p.passo +
           QStringLiteral(" - ") + p.primeiro + QStringLiteral(" - NADA FOI GRAVADO");
}

QString SEGUE_PELO_PROCESSO(long long SPS)
{
    const long long pse = BUSCAR_PSE_SAIDA_STATUS(SPS);
    if (pse == 0) return QStringLiteral("A UNIDADE SEGUE PELO PASSO QUE A AGUARDA NO STATUS ") + STATUS_COM_TEXTO(SPS);
    return QStringLiteral("A UNIDADE SEGUE PELO PROCESSO >> ") + LEGENDA_PROCESSO(pse);
}

// ---------------------------------------------------------------------------------------------
// The service order's later steps

std::optional<Posterior> ENVIO_DA_OS(long long NR_OS)
{
    const Recordset rs = consultarMeridano(
        QStringLiteral(
            "SELECT D.RMX, X.SPS, S.NR_FISCAL FROM derec_rmx_reldados D "
            "JOIN derec_rmx X ON X.RMX = D.RMX AND X.SIT_REG = 'E' "
            "LEFT JOIN fiscal_arqlf_arqsaida S ON S.RMX = D.RMX AND S.SIT_REG = 'E' "
            "WHERE D.NR_OS = ? AND D.SIT_REG = 'E' AND COALESCE(X.IDtRMX, 0) <> ? "
            "ORDER BY D.RMX DESC, S.NR_FISCAL DESC LIMIT 1"),
        {NR_OS, TIPO_RMX_REMESSA_CTRLEPF});
    if (rs.eof()) return std::nullopt;
    const long long rmx = rs["RMX"].inteiro();
    if (auto recebido = RECEBIMENTO_EMBALAGEM(rmx)) return recebido;
    const long long sps = numero(rs["SPS"]);
    const QString protocolo =
        QStringLiteral("PROTOCOLO RMX NR >>>> %1 (%2)").arg(QString::number(rmx), STATUS_COM_TEXTO(sps));
    if (sps == SPS_RMX_RECUSADO_EMBALAGEM)
        return Posterior{QStringLiteral("O ") + protocolo + QStringLiteral(" DA UNIDADE FOI RECUSADO PELA EMBALAGEM"),
                         SEGUE_PELO_PROCESSO(sps)};
    const QString prenota =
        rs["NR_FISCAL"].ehNulo() ? QString() : QStringLiteral(" COM A PRENOTA FISCAL NR ") + rs["NR_FISCAL"].texto();
    return Posterior{QStringLiteral("A UNIDADE FOI ENVIADA PARA A EMBALAGEM NO ") + protocolo + prenota,
                     QStringLiteral("ESTORNE PRIMEIRO O ENVIO EM RMX (") + estornoDoEnvioRmx() + QLatin1Char(')')};
}

std::optional<Posterior> REPARO_EXTERNO_DA_OS(long long NR_OS)
{
    return reparoExterno(NR_OS, true);
}

std::optional<Posterior> REPARO_EXTERNO_ADIANTE(long long NR_OS)
{
    return reparoExterno(NR_OS, false);
}

std::optional<Posterior> ORCAMENTO_DECIDIDO(long long NR_OS)
{
    // The customer's answer is the situation it gives the budget (approved, refused); a unit that
    // stands on the road of that answer (the approved budget's repair waiting, stopped or under way,
    // 220 to 230; the refused one back at the desk, 238) stands on it whatever the situation reads,
    // while its budget lives.
    const Recordset rs = consultarMeridano(
        QStringLiteral(
            "SELECT A.SPS, P.SIT_ORCA, "
            "CASE WHEN P.SIT_ORCA IN (?, ?) THEN P.SIT_ORCA WHEN A.SPS = ? THEN ? ELSE ? END AS DECISAO "
            "FROM os_arquivo_posicao A "
            "LEFT JOIN os_orca_posicao P ON P.NR_OS = A.NR_OS AND P.SIT_REG = 'E' "
            "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' AND (P.SIT_ORCA IN (?, ?) OR ((A.SPS BETWEEN ? AND ? OR A.SPS = ?) "
            "AND (P.NR_OS IS NOT NULL OR EXISTS (SELECT 1 FROM os_orca O WHERE O.NR_OS = A.NR_OS AND O.SIT_REG = 'E')))) "
            "LIMIT 1"),
        {SIT_ORCA_APROVADO, SIT_ORCA_REPROVADO, SPS_ORCAMENTO_REPROVADO, SIT_ORCA_REPROVADO, SIT_ORCA_APROVADO, NR_OS,
         SIT_ORCA_APROVADO, SIT_ORCA_REPROVADO, SPS_REPARO_APROVADO_DE, SPS_REPARO_APROVADO_ATE,
         SPS_ORCAMENTO_REPROVADO});
    if (rs.eof()) return std::nullopt;
    const long long decisao = numero(rs["DECISAO"]);
    const Recordset texto = consultarMeridano(
        QStringLiteral("SELECT SITUACAO FROM os_orca_sitorca WHERE SIT_ORCA = ? LIMIT 1"), {decisao});
    const QString situacao = texto.eof() || texto["SITUACAO"].ehNulo() ? QString() : texto["SITUACAO"].texto().trimmed();
    const QString decidido = !situacao.isEmpty()              ? situacao
                             : decisao == SIT_ORCA_APROVADO ? QStringLiteral("APROVADO")
                                                             : QStringLiteral("REPROVADO");
    // the answer is the sales program's: it alone takes it back
    return Posterior{QStringLiteral("O ORÇAMENTO DA UNIDADE JÁ FOI DECIDIDO PELO CLIENTE (") + decidido + QLatin1Char(')'),
                     QStringLiteral("NENHUM ESTORNO DESTE PROGRAMA DESFAZ A DECISÃO DO CLIENTE: SÓ O PROGRAMA DE VENDAS A "
                                    "DESFAZ - ") +
                         SEGUE_PELO_PROCESSO(numero(rs["SPS"]))};
}

// ---------------------------------------------------------------------------------------------
// The shipment protocol's later steps

std::optional<Posterior> RECEBIMENTO_EMBALAGEM(long long RMX)
{
    const Recordset rs = consultarMeridano(
        QStringLiteral("SELECT X.SPS, P.DT_RPP FROM derec_rmx X "
                       "LEFT JOIN derec_rmx_posicao P ON P.RMX = X.RMX AND P.SIT_REG = 'E' AND P.DT_RPP IS NOT NULL "
                       "WHERE X.RMX = ? AND X.SIT_REG = 'E' ORDER BY P.DT_RPP IS NULL LIMIT 1"),
        {RMX});
    if (rs.eof()) return std::nullopt;
    const long long sps = numero(rs["SPS"]);
    if (sps != SPS_RMX_RECEBIDO_EMBALAGEM && rs["DT_RPP"].ehNulo()) return std::nullopt;
    return Posterior{
        QStringLiteral("O PROTOCOLO RMX NR >>>> %1 (%2) JÁ FOI RECEBIDO PELA EMBALAGEM").arg(QString::number(RMX), STATUS_COM_TEXTO(sps)),
        QStringLiteral("A UNIDADE SEGUE COM A EMBALAGEM E A EXPEDIÇÃO")};
}

// ---------------------------------------------------------------------------------------------
// The shipment's reversals and the receipts' reversals

namespace {

QString emDia(const Valor& v)
{
    const QDate d = v.data();
    return d.isValid() ? QStringLiteral(" EM ") + d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool carimbado(const Recordset& rs, const char* data, const char* usuario)
{
    return !rs[QLatin1String(data)].ehNulo() || !rs[QLatin1String(usuario)].ehNulo();
}

}  // namespace

std::optional<Posterior> POSTERIOR_PROTOCOLO_RMX(long long RMX)
{
    // the live header with its live position row: the steps packing and the expedition stamp on it
    const Recordset rs = consultarMeridano(
        QStringLiteral("SELECT H.SPS, H.DT_RRNC, P.DT_EPP, P.CF_EPP, P.DT_LDP, P.CF_LDP, P.DT_RRMX, P.CF_RRMX, "
                       "P.DT_LRMX, P.CF_LRMX, P.DT_FRMX, P.CF_FRMX, P.DT_LNCP, P.CF_LNCP "
                       "FROM DEREC_RMX H LEFT JOIN derec_rmx_posicao P ON P.RMX = H.RMX AND P.SIT_REG = 'E' "
                       "WHERE H.RMX = ? AND H.SIT_REG = 'E' LIMIT 1"),
        {RMX});
    if (rs.eof()) return std::nullopt;
    const long long sps = numero(rs["SPS"]);
    const QString protocolo = QStringLiteral("O PROTOCOLO RMX NR >>>> %1 (%2)").arg(QString::number(RMX), STATUS_COM_TEXTO(sps));
    // the latest step first: it is the one undone first
    if (carimbado(rs, "DT_LDP", "CF_LDP"))
        return Posterior{protocolo + QStringLiteral(" JÁ FOI RECEBIDO NA EXPEDIÇÃO") + emDia(rs["DT_LDP"]),
                         QStringLiteral("PEÇA PRIMEIRO À EXPEDIÇÃO O ESTORNO DO RECEBIMENTO DO PROTOCOLO")};
    static const std::pair<const char*, const char*> EXPEDICAO[] = {
        {"DT_FRMX", "CF_FRMX"}, {"DT_LRMX", "CF_LRMX"}, {"DT_RRMX", "CF_RRMX"}};
    for (const auto& [dt, cf] : EXPEDICAO)
        if (carimbado(rs, dt, cf))
            return Posterior{protocolo + QStringLiteral(" JÁ TEM UM PASSO DA EXPEDIÇÃO REGISTRADO") +
                                 emDia(rs[QLatin1String(dt)]),
                             QStringLiteral("PEÇA PRIMEIRO À EXPEDIÇÃO O ESTORNO DESSE PASSO DO PROTOCOLO")};
    if (carimbado(rs, "DT_EPP", "CF_EPP"))
        return Posterior{protocolo + QStringLiteral(" JÁ FOI ENVIADO PELA EMBALAGEM PARA A EXPEDIÇÃO") +
                             emDia(rs["DT_EPP"]),
                         QStringLiteral("PEÇA PRIMEIRO À EMBALAGEM O ESTORNO DO ENVIO PARA A EXPEDIÇÃO")};
    if (const auto recebido = RECEBIMENTO_EMBALAGEM(RMX))
        return Posterior{recebido->passo, QStringLiteral("PEÇA PRIMEIRO À EMBALAGEM O ESTORNO DO RECEBIMENTO DO PROTOCOLO")};

    // the NF-e issued from the protocol's live pre-note
    const Recordset nfe = consultarMeridano(
        QStringLiteral("SELECT S.NR_FISCAL, N.NR_DF FROM fiscal_arqlf_arqsaida S "
                       "JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' "
                       "WHERE S.RMX = ? AND S.SIT_REG = 'E' ORDER BY N.NR_DF LIMIT 1"),
        {RMX});
    if (!nfe.eof())
        return Posterior{protocolo + QStringLiteral(" JÁ TEM A NF-e NR %1 EMITIDA DA PRENOTA FISCAL NR %2")
                                         .arg(nfe["NR_DF"].texto(), nfe["NR_FISCAL"].texto()),
                         QStringLiteral("CANCELE PRIMEIRO A NF-e NO FISCAL")};

    // a refusal by packing that billing has not settled: the refusal's status, or its date with no
    // settlement (the taking back or the resend stamps the position's LNCP step)
    if (sps == SPS_RMX_RECUSADO_EMBALAGEM ||
        (!rs["DT_RRNC"].ehNulo() && rs["DT_LNCP"].ehNulo() && rs["CF_LNCP"].ehNulo()))
        return Posterior{protocolo + QStringLiteral(" FOI RECUSADO PELA EMBALAGEM") + emDia(rs["DT_RRNC"]),
                         QStringLiteral("RECEBA-O DE VOLTA OU REENVIE-O PRIMEIRO PELA ") + LEGENDA_PROCESSO(1221, 97701)};
    return std::nullopt;
}

QString RECUSA_ESTORNO_RMX(long long RMX, const Posterior& p)
{
    return MENSAGEM_RECUSA(QStringLiteral("O ESTORNO DO PROTOCOLO RMX NR >>>> %1").arg(RMX), p);
}

std::optional<Posterior> POSTERIOR_UNIDADE(long long NR_OS, const QDate& DESDE)
{
    // a transfer, a shipment or an outside repair that carries the unit now, whenever it began
    Recordset rs = consultarMeridano(
        QStringLiteral("SELECT RME FROM derec_rme_reldados WHERE NR_CTRL = ? AND CTRL = 'OS' AND SIT_REG = 'E' AND "
                       "(SPS IS NULL OR SPS NOT IN (900, 999)) ORDER BY RME DESC LIMIT 1"),
        {NR_OS});
    if (!rs.eof())
        return Posterior{QStringLiteral("A UNIDADE ESTÁ NA TRANSFERÊNCIA RME NR >>>> ") + rs["RME"].texto(),
                         QStringLiteral("ESTORNE PRIMEIRO A TRANSFERÊNCIA (ES01-ESTORNAR RME)")};
    if (auto envio = ENVIO_DA_OS(NR_OS)) return envio;
    if (auto externo = REPARO_EXTERNO_DA_OS(NR_OS)) return externo;
    // the bench's work on it since: a budget, a parts sale
    rs = consultarMeridano(
        QStringLiteral("SELECT DT_EM FROM os_orca WHERE NR_OS = ? AND SIT_REG = 'E' AND DT_EM >= ? LIMIT 1"),
        {NR_OS, DESDE});
    if (!rs.eof())
        return Posterior{QStringLiteral("A UNIDADE JÁ TEM ORÇAMENTO") + emDia(rs["DT_EM"]),
                         QStringLiteral("ESTORNE PRIMEIRO O ORÇAMENTO DA OS")};
    rs = consultarMeridano(QStringLiteral("SELECT OSVDA, DT_EM FROM osvda WHERE NR_OS = ? AND SIT_REG = 'E' AND "
                                          "DT_EM >= ? ORDER BY OSVDA DESC LIMIT 1"),
                           {NR_OS, DESDE});
    if (!rs.eof())
        return Posterior{QStringLiteral("A UNIDADE JÁ TEM A VENDA DE PEÇAS OSVDA NR >>>> ") + rs["OSVDA"].texto() +
                             emDia(rs["DT_EM"]),
                         QStringLiteral("DEVOLVA PRIMEIRO AS PEÇAS DA VENDA")};
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// External repair

namespace {

// Where the maintenance offers the steps a refusal sends the user to.
const QString MANUTENCAO = QStringLiteral("SUPERVISOR › CTRL EPF › Manutenção CTRLEPF");

// The later steps an external-repair record shows, latest first: a reader asks for those after
// its own step.
// `SeguiuCliente` is the supplier's step after the customer's decision alone (the decision's own
// reversal asks it: the decision itself is what it undoes).
enum class Depois { Retorno, Cliente, SeguiuCliente, Fornecedor, Nota, Remessa, Status };

// The live records of the condition, with what each later step leaves on them: the return note,
// the customer's decision, the supplier's position, the live remittance with the invoice issued
// from its pre-note, and the dispatch's purchase order.
Recordset registros(const QString& condicao, long long chave)
{
    return consultarMeridano(
        QStringLiteral(
            "SELECT C.NR_CTRLEPF, C.NR_OS, C.SPS, Z.STATUS, C.sREP, C.SIT_ORCA, C.RMR, C.NR_NFR, "
            "(SELECT P.POSICAO_REPARO FROM os_ctrlepf_ztrposreparo P WHERE P.sREP = C.sREP LIMIT 1) AS POSICAO, "
            "(SELECT S.SITUACAO_ORCA FROM os_ctrlepf_sitorca S WHERE S.SIT_ORCA = C.SIT_ORCA LIMIT 1) AS SITUACAO, "
            "M.NR_RMT AS REMESSA, M.RMX, "
            "COALESCE((SELECT P.SPS FROM derec_rmr_posicao P WHERE P.RMR = C.RMR AND P.SIT_REG = 'E' "
            "ORDER BY P.nENVIO DESC LIMIT 1), "
            "(SELECT R.SPS FROM derec_rmr R WHERE R.RMR = C.RMR AND R.SIT_REG = 'E' LIMIT 1)) AS SPS_RMR, "
            "(SELECT N.NR_DF FROM fiscal_arqlf_arqsaida A JOIN fiscal_arqlf_nfe_proprio N "
            "ON N.NR_FISCAL = A.NR_FISCAL AND N.SIT_REG = 'E' WHERE A.RMX = M.RMX AND A.SIT_REG = 'E' LIMIT 1) AS NFE, "
            "(SELECT O.NR_OCF FROM ctrlepf_envio_ocf O WHERE O.NR_ENVIO = C.NR_ENVIO AND O.SIT_REG = 'E' "
            "LIMIT 1) AS OCF "
            "FROM os_ctrlepf C "
            "LEFT JOIN ztr_status Z ON Z.SPS = C.SPS "
            "LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = C.NR_RMT AND M.SIT_REG = 'E' "
            "WHERE C.SIT_REG = 'E' AND %1 ORDER BY C.NR_CTRLEPF")
            .arg(condicao),
        {chave});
}

QString texto(const Recordset& rs, const char* campo)
{
    return rs[campo].ehNulo() ? QString() : rs[campo].texto().trimmed();
}

// "384-AGUARDA POSICAO FORNECEDOR"
QString status(const Recordset& rs)
{
    const QString t = texto(rs, "STATUS");
    return texto(rs, "SPS") + (t.isEmpty() ? QString() : QStringLiteral("-") + t);
}

QString registro(const Recordset& rs)
{
    return QStringLiteral("O CTRLEPF %1 (OS %2)").arg(texto(rs, "NR_CTRLEPF"), texto(rs, "NR_OS"));
}

bool decidido(const Recordset& rs)
{
    const QString s = texto(rs, "SIT_ORCA");
    return !s.isEmpty() && s != QLatin1String("9");
}

// What a later step of those asked for left on the record; empty when none. `espera` are the
// statuses the record waits at while nothing came after the step (none: not asked).
std::optional<Posterior> doRegistro(const Recordset& rs, std::initializer_list<Depois> pedidos,
                     std::initializer_list<long long> espera = {})
{
    const auto pedido = [&](Depois d) { return std::find(pedidos.begin(), pedidos.end(), d) != pedidos.end(); };
    const QString quem = registro(rs);
    const long long sps = rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro();
    const bool volta = std::find(std::begin(SPS_CTRLEPF_VOLTA_DO_FORNECEDOR), std::end(SPS_CTRLEPF_VOLTA_DO_FORNECEDOR),
                                 sps) != std::end(SPS_CTRLEPF_VOLTA_DO_FORNECEDOR);
    const auto listaEm = [&] {
        if (sps == 384)
            return QStringLiteral("O CTRLEPF AGUARDA A POSIÇÃO DO FORNECEDOR (%1 › Posição Reparo ou Orçamento)")
                .arg(MANUTENCAO);
        // the receiving program takes the unit back with the supplier's return note
        if (volta)
            return QStringLiteral("A UNIDADE VOLTA DO FORNECEDOR COM A SUA NOTA DE RETORNO, QUE O PROGRAMA DE "
                                  "RECEBIMENTO REGISTRA NUM PROTOCOLO RMR");
        return QStringLiteral("O CTRLEPF SEGUE PELO PASSO QUE O LISTA EM %1").arg(status(rs));
    };
    if (pedido(Depois::Retorno) && (!rs["RMR"].ehNulo() || !rs["NR_NFR"].ehNulo())) {
        const QString rmr = texto(rs, "RMR");
        // the step of the receipt protocol that lists the unit now: its send while the protocol
        // waits for it (the receiving program's status), the laboratory's release once its sending
        // went there
        const long long pse = rs["SPS_RMR"].ehNulo() ? 0 : BUSCAR_PSE_SAIDA_STATUS(rs["SPS_RMR"].inteiro());
        return Posterior{QStringLiteral("%1 JÁ VOLTOU DO FORNECEDOR (NF RETORNO %2, PROTOCOLO RMR %3)")
                    .arg(quem, texto(rs, "NR_NFR"), rmr),
                pse != 0 ? QStringLiteral("A UNIDADE SEGUE PELO SEU PROTOCOLO DE RECEBIMENTO RMR %1 (RMR › %2)")
                               .arg(rmr, LEGENDA_PROCESSO(pse))
                         : QStringLiteral("A UNIDADE SEGUE PELO SEU PROTOCOLO DE RECEBIMENTO RMR %1 - %2")
                               .arg(rmr, SEGUE_PELO_PROCESSO(sps))};
    }
    // the customer's position is the last step while the record stands where it left it
    const bool clienteUltimo = sps == 388 || sps == 389;
    if ((pedido(Depois::Cliente) || (pedido(Depois::SeguiuCliente) && !clienteUltimo)) && decidido(rs)) {
        const QString situacao = texto(rs, "SITUACAO");
        const QString passo = QStringLiteral("%1 JÁ TEM A POSIÇÃO DO CLIENTE SOBRE O ORÇAMENTO (%2)")
                                  .arg(quem, situacao.isEmpty() ? texto(rs, "SIT_ORCA") : situacao);
        if (clienteUltimo)
            return Posterior{passo, QStringLiteral("ESTORNE PRIMEIRO A POSIÇÃO DO CLIENTE (%1 › ESTORNO › E04-ESTORNAR POSIÇÃO "
                                          "CLIENTE)")
                               .arg(MANUTENCAO)};
        // what the supplier gave after the customer's decision (no repair, under repair …) is
        // undone by no reversal here: the customer's reversal takes only a decision the supplier
        // has not followed, the supplier's reversals only a position the customer has not decided on
        return Posterior{passo + QStringLiteral(" E O FORNECEDOR JÁ SEGUIU DEPOIS DELA (%1)").arg(status(rs)),
                         QStringLiteral("NENHUM ESTORNO DESTE PROGRAMA DESFAZ O QUE O FORNECEDOR DEU DEPOIS DA POSIÇÃO "
                                        "DO CLIENTE: ") +
                             listaEm()};
    }
    if (pedido(Depois::Fornecedor) && !rs["sREP"].ehNulo()) {
        const QString posicao = texto(rs, "POSICAO");
        return Posterior{QStringLiteral("%1 JÁ TEM A POSIÇÃO DO FORNECEDOR (%2)")
                    .arg(quem, texto(rs, "sREP") + (posicao.isEmpty() ? QString() : QStringLiteral("-") + posicao)),
                QStringLiteral("ESTORNE PRIMEIRO A POSIÇÃO DO FORNECEDOR (%1 › ESTORNO › E02-ESTORNAR ORÇAMENTO OU "
                               "E03-ESTORNAR POSIÇÃO REPARO)")
                    .arg(MANUTENCAO)};
    }
    if (pedido(Depois::Nota) && !rs["NFE"].ehNulo())
        return Posterior{QStringLiteral("A NOTA FISCAL DA REMESSA %1 (RMX %2) JÁ FOI EMITIDA: NF-E %3 - %4 ESTÁ NO FORNECEDOR")
                    .arg(texto(rs, "REMESSA"), texto(rs, "RMX"), texto(rs, "NFE"), quem),
                listaEm()};
    const bool esperando = std::find(espera.begin(), espera.end(), sps) != espera.end();
    // a record back at the step's own wait is held by no remittance any longer
    if (pedido(Depois::Remessa) && !rs["REMESSA"].ehNulo() && !esperando)
        return Posterior{QStringLiteral("%1 ESTÁ NA REMESSA %2 (RMX %3)").arg(quem, texto(rs, "REMESSA"), texto(rs, "RMX")),
                QStringLiteral("ESTORNE PRIMEIRO A REMESSA (%1)").arg(estornoDaRemessaCtrlepf())};
    if (pedido(Depois::Status) && !esperando) {
        // the purchasing program remits a dispatch under its purchase order and leaves no
        // remittance of this program: the record's status is what it writes
        if (!rs["OCF"].ehNulo() && rs["REMESSA"].ehNulo())
            return Posterior{QStringLiteral("A ORDEM DE COMPRA %1 DO ENVIO JÁ FOI BAIXADA E %2 REMETIDO AO FORNECEDOR (%3)")
                        .arg(texto(rs, "OCF"), quem, status(rs)),
                    listaEm()};
        return Posterior{QStringLiteral("%1 JÁ SEGUIU PARA %2").arg(quem, status(rs)), listaEm()};
    }
    return std::nullopt;
}

std::optional<Posterior> primeiro(const QString& condicao, long long chave, std::initializer_list<Depois> pedidos,
                   std::initializer_list<long long> espera = {})
{
    for (Recordset rs = registros(condicao, chave); !rs.eof(); rs.moveNext())
        if (std::optional<Posterior> p = doRegistro(rs, pedidos, espera)) return p;
    return std::nullopt;
}

}  // namespace

std::optional<Posterior> DEPOIS_DO_ENVIO(long long NR_ENVIO)
{
    return primeiro(QStringLiteral("C.NR_ENVIO = ?"), NR_ENVIO,
                    {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota, Depois::Remessa,
                     Depois::Status},
                    {382, 770});
}

std::optional<Posterior> DEPOIS_DA_REMESSA(long long NR_RMT)
{
    return primeiro(QStringLiteral("C.NR_RMT = ?"), NR_RMT,
                    {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota, Depois::Status}, {383});
}

std::optional<Posterior> DEPOIS_DA_POSICAO_DO_FORNECEDOR(long long NR_OS)
{
    return primeiro(QStringLiteral("C.NR_OS = ?"), NR_OS, {Depois::Retorno, Depois::Cliente});
}

std::optional<Posterior> DEPOIS_DA_POSICAO_DO_CLIENTE(long long NR_OS)
{
    return primeiro(QStringLiteral("C.NR_OS = ?"), NR_OS, {Depois::Retorno, Depois::SeguiuCliente});
}

// ---------------------------------------------------------------------------------------------
// External repair: one record taken out of its dispatch or its remittance

namespace {

// The live record NR_CTRLEPF with what the later steps left on it (no row: none).
Recordset registroDoItem(long long NR_CTRLEPF)
{
    return registros(QStringLiteral("C.NR_CTRLEPF = ?"), NR_CTRLEPF);
}

}  // namespace

std::optional<Posterior> DEPOIS_DO_REGISTRO_NO_ENVIO(long long NR_CTRLEPF)
{
    const Recordset rs = registroDoItem(NR_CTRLEPF);
    if (rs.eof()) return std::nullopt;
    if (auto p = doRegistro(rs, {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota, Depois::Remessa},
                            {382}))
        return p;
    // the dispatch's purchase order was written for all its units, whether it waits for purchasing
    // (770) or not
    if (!rs["OCF"].ehNulo())
        return Posterior{QStringLiteral("%1 FOI ENVIADO COM A ORDEM DE COMPRA %2 DO SEU ENVIO (%3)")
                             .arg(registro(rs), texto(rs, "OCF"), status(rs)),
                         QStringLiteral("A ORDEM DE COMPRA SÓ SE DESFAZ COM O ENVIO INTEIRO (%1 › ESTORNO › "
                                        "E01-ESTORNAR ENVIO)")
                             .arg(MANUTENCAO)};
    return doRegistro(rs, {Depois::Status}, {382});
}

std::optional<Posterior> DEPOIS_DO_REGISTRO_NA_REMESSA(long long NR_CTRLEPF)
{
    const Recordset rs = registroDoItem(NR_CTRLEPF);
    if (rs.eof()) return std::nullopt;
    if (auto p = doRegistro(rs, {Depois::Retorno, Depois::Cliente, Depois::Fornecedor, Depois::Nota}, {383})) return p;
    if (rs["REMESSA"].ehNulo())
        return Posterior{QStringLiteral("%1 NÃO ESTÁ EM NENHUMA REMESSA (%2)").arg(registro(rs), status(rs)),
                         QStringLiteral("O CTRLEPF SEGUE PELO PASSO QUE O LISTA EM %1").arg(status(rs))};
    if (auto p = doRegistro(rs, {Depois::Status}, {383})) return p;
    // the protocol's item of the unit and the pre-note's line that counts it are the remittance's
    // whole: taking one record out of the remittance would leave the unit on both
    const Recordset item = consultarMeridano(
        QStringLiteral("SELECT X.RMX, (SELECT A.NR_FISCAL FROM fiscal_arqlf_arqsaida A WHERE A.RMX = X.RMX AND "
                       "A.SIT_REG = 'E' LIMIT 1) AS PRENOTA FROM derec_rmx X "
                       "JOIN derec_rmx_reldados I ON I.RMX = X.RMX AND I.SIT_REG = 'E' AND I.OS_ADECLI = ? "
                       "WHERE X.RMX = ? AND X.SIT_REG = 'E' LIMIT 1"),
        {rs["NR_OS"], rs["RMX"]});
    if (item.eof()) return std::nullopt;
    const QString prenota =
        item["PRENOTA"].ehNulo() ? QString() : QStringLiteral(" E NA SUA PRENOTA FISCAL NR ") + item["PRENOTA"].texto();
    return Posterior{QStringLiteral("A UNIDADE DO CTRLEPF %1 (OS %2) ESTÁ NO PROTOCOLO RMX NR >>>> %3 DA REMESSA %4%5")
                         .arg(texto(rs, "NR_CTRLEPF"), texto(rs, "NR_OS"), item["RMX"].texto(), texto(rs, "REMESSA"),
                              prenota),
                     QStringLiteral("ESTORNE PRIMEIRO A REMESSA INTEIRA (%1), TIRE A UNIDADE DO SEU ENVIO "
                                    "(M01-ALTERAR ENVIO) E REMETA DE NOVO")
                         .arg(estornoDaRemessaCtrlepf())};
}

}  // namespace services::posteriores
