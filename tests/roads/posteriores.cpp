/*
 * Builds service orders in the states that later steps leave behind, and reads back what those
 * states hold in the database. The builders stack: `novaUnidade` lays the base rows,
 * `liberarParaExpedicao` adds availability, `enviarParaEmbalagem` adds the protocol and pre-note,
 * and `construtores` offers them under names. On the reading side, `vivos`, `emDoisLugares` and
 * `Instantaneo` share the queries of `registrosPosteriores`. The last part does the same for a
 * single shipment protocol, with its own steps and checks. The builders and the checks meet only
 * in the database, so a unit has to be built before it is checked.
 */
#include "posteriores.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "fiscal/prenota_saida.h"
#include "services/atribuicoes.h"
#include "services/disponibilidade_os.h"
#include "services/fluxo_trabalho.h"
#include "services/meridano.h"
#include "services/posicao_os.h"
#include "services/retorno_os.h"

#include "platform/db.h"
#include "platform/regras.h"

#include <QDate>
#include <QTime>

#include <stdexcept>

namespace estradas::posteriores {

using plataforma::Valor;
using suporte::executar;
using suporte::passoFamilia;

namespace {

QString hoje()
{
    return QDate::currentDate().toString(Qt::ISODate);
}
// The clock is read again at each call, so two stamps written by one builder may differ by a
// second.
QString agora()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
long long inserir(const QString& sql, const plataforma::Parametros& valores)
{
    return services::inserirMeridano(sql, valores);
}

// The demo's external-road customer, its NF-e and product; a supplier of the demo's dispatches.
constexpr long long CLIENTE = 1631;
constexpr long long NOTA_CLIENTE = 16031;
constexpr long long PRODUTO = 5501;
constexpr long long FORNECEDOR = 88970;

// The budget the supervisor concluded for the customer (374): the technician's budget, its
// position, the supervisor's price, as the budget benches leave them.
void orcamentoConcluido(const Unidade& u)
{
    // The base rows come first, then a budget with SIT_ORCA 1. `registrosPosteriores` looks for 2
    // or 3, or for a unit at 220 to 230 or 238, so at 374 this budget is not yet decided; a family
    // step has to answer it.
    novaUnidade(u, 374);
    executar("INSERT INTO os_orca (NR_OS, SIT_ORCA, SPS, vSERV, CUS, DT_EM, HR_EM, SIT_REG) "
             "VALUES (?, 1, 374, 250.00, 1, ?, ?, 'E')",
             {u.NR_OS, hoje(), agora()});
    executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, CF_FTOR, DT_FTOR, HR_FTOR, "
             "CF_STEC, DT_ORCA, HR_ORCA, SIT_REG) VALUES (?, 1, 1, ?, ?, 1, ?, ?, 1, ?, ?, 'E')",
             {u.NR_OS, hoje(), agora(), hoje(), agora(), hoje(), agora()});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pieces

void novaUnidade(const Unidade& u, long long sps)
{
    // The control number is P and the last six digits of the order, padded with zeros: order 42
    // gives P000042 and order 7654321 gives P654321. Orders a multiple of a million apart would
    // share one.
    const QString ctrl = QStringLiteral("P%1").arg(u.NR_OS % 1000000, 6, 10, QLatin1Char('0'));
    // The receipt number 91631 is the same for each unit built here, so it cannot tell two units
    // apart; only NR_OS and what is derived from it can.
    executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, CRS, DT_EM, HR_EM, "
             "SIT_REG) VALUES (?, 91631, ?, ?, ?, ?, 'N', 'OK', 1, ?, ?, ?, 'E')",
             {u.NR_OS, PRODUTO, ctrl, QStringLiteral("SN-%1").arg(u.NR_OS), u.conta, CLIENTE, hoje(), agora()});
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) "
             "VALUES (?, 91631, 4, 15, ?, 1, 1, 1, ?, ?, 'E')",
             {u.NR_OS, sps, hoje(), agora()});
    executar("INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
             "vNFE, RMR, ITEM, PN_CLIENTE, CTRL_INTERNO, SIT_ITEM, SIT_REG) VALUES (1, ?, 91631, ?, ?, 1, ?, ?, ?, "
             "'2026-12-02', 1850.00, 91631, 1, 'PN-100', ?, 'OK', 'E')",
             {u.NR_OS, CLIENTE, CLIENTE, PRODUTO, u.conta, NOTA_CLIENTE, ctrl});
    // The process is looked up from the status at the moment of the insert. A status with no row
    // in ztr_status gives a null PSE, not an error.
    executar("INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, "
             "HR_EM, SPS, SIT_REG) VALUES ('OS', ?, 1, 0, 395, NULL, 'NORMAL', "
             "(SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = ? LIMIT 1), 1, ?, ?, ?, 'E')",
             {u.NR_OS, sps, hoje(), agora(), sps});
}

void liberarParaExpedicao(const Unidade& u)
{
    novaUnidade(u, 450);
    services::retorno_os::MUDAR_STATUS(u.NR_OS, 505);
    const auto d = services::DISPONIVEL_DA_ORDEM(u.NR_OS);
    // `DISPONIVEL_DA_ORDEM` gives the data that `GRAVAR_OS_DISPONIVEL` writes. An empty answer
    // stops the builder here, so a broken setup does not pass for a later check that finds
    // nothing.
    if (!d) throw std::runtime_error("the unit to release has no live order row");
    services::GRAVAR_OS_DISPONIVEL(*d);
}

// Returns the number of the new protocol, which callers hand to packing's steps. Only the
// protocol's own rows and the pre-note follow `sps`: for account 25 they stand at 501, for the
// others at 470, while the unit, its return line and the workflow rows end at 474 in both cases.
// The protocol is inserted first because its number goes into the rows after it, and the pre-note
// comes before the return line, which takes the pre-note's number.
long long enviarParaEmbalagem(const Unidade& u)
{
    liberarParaExpedicao(u);
    // the protocol at 470 (account 25 goes straight to expedition at 501), its item and services
    const long long sps = u.conta == QLatin1String("25") ? 501 : 470;
    const long long rmx = inserir(
        QStringLiteral("INSERT INTO DEREC_RMX (IDtRMX, IDtPSS, QTD_I, QTD_TotI, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (1, 1, 1, 1, 1, ?, ?, ?, 'E')"),
        {hoje(), agora(), sps});
    // This item is the bridge from the unit to its protocol: the queries of `registrosPosteriores`
    // find the protocol, its position and its pre-note by looking up NR_OS here. Without the row
    // those records would read as absent.
    executar("INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, SUBITEM, nVDA, NR_NFE, DT_NFE, vNFe, OS_ADECLI, OS_UTIL, OS_SIS, "
             "NR_OS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, SIT_ITEM, RE, RMD, cEMS, DEVM, QTD_VOL, VOL_TOTAL, VOL_NF, SPS, "
             "SIT_REG) VALUES (?, 1, 1, 0, ?, '2026-12-02', 1850.00, ?, ?, ?, ?, ?, 'PN-100', 1, 1, 'OK', 2, 2, 1, 11, "
             "1, 1, 1, ?, 'E')",
             {rmx, NOTA_CLIENTE, u.NR_OS, u.NR_OS, u.NR_OS, u.NR_OS, PRODUTO, sps});
    executar("INSERT INTO DEREC_RMX_SERV (RMX, StDEV, SIT_ITEM, SIT_REG) VALUES (?, 1, 'OK', 'E')", {rmx});
    executar("INSERT INTO DEREC_RMX_POSICAO (RMX, IDtENTREGA, IDtENVIO, DT_EVP, HR_EVP, CF_EVP, SPS, SIT_REG) "
             "VALUES (?, 1, 1, ?, ?, 1, ?, 'E')",
             {rmx, hoje(), agora(), sps});
    // the return invoice's pre-note, linked to the protocol, as the conclusion writes its header
    fiscal::CabecalhoPrenota c;
    c.PRNF = 1;
    c.IDtPRNF = 2;
    c.QTD_IPRNF = 1;
    c.OFE = 35;
    c.cPART = QStringLiteral("0");
    c.IDtRS = 1;
    c.CRS = CLIENTE;
    c.CMZ = CLIENTE;
    c.IDmDF = 55;
    c.Serie = QStringLiteral("1");
    c.CNOP = QStringLiteral("5916");
    c.CFOP = QStringLiteral("5.916");
    c.cUF = 35;
    c.indPag = QStringLiteral("1");
    c.idDest = 1;
    c.verProc = QStringLiteral("1");
    c.refNfe = QStringLiteral("S");
    c.PSE = 1220;
    c.CUS = 1;
    c.SPS = sps;
    c.dia = QDate::currentDate();
    c.hora = agora();
    c.RMX = rmx;
    const long long prenota = fiscal::GRAVAR_CABECALHO_PRENOTA(c);
    // the unit at 474 with its own workflow row, its availability row and return-invoice line billed
    services::posicao_os::MUDAR_STATUS(u.NR_OS, 474);
    services::fluxo_trabalho::MUDAR_STATUS_OS(u.NR_OS, 474);
    services::Atribuicoes d;
    d.literal(QStringLiteral("SIT_FAT = 'P'"));
    d.add("RMX", rmx);
    d.add("SE", QStringLiteral("N"));
    d.literal(QStringLiteral("SDISP = 'F'"));
    d.literal(QStringLiteral("SRE = 'P'"));
    // Changes the availability row that `liberarParaExpedicao` wrote. With SRE at P and RMX
    // filled, the unit no longer fits the query of `emDoisLugaresRmx`, which wants SRE at S and a
    // null RMX.
    services::disponibilidade_os::ALTERAR(u.NR_OS, d);
    services::Atribuicoes r;
    r.literal(QStringLiteral("SIT_FAT = 'P'"));
    r.add("NR_FISCAL", prenota);
    r.add("SPS", 474LL);
    services::retorno_os::ALTERAR(u.NR_OS, r);
    // A second workflow row, keyed by the protocol and not by the order. `orfaosRmx` looks for it
    // under CTRL 'RMX' once the protocol is gone.
    executar("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, "
             "HR_EM, SPS, SIT_REG) VALUES ('RMX', ?, 3, 0, 243, 'EMBALAGEM - RECEBER O PROTOCOLO RMX', 'NORMAL', NULL, 1, "
             "?, ?, 474, 'E')",
             {rmx, hoje(), agora()});
    return rmx;
}

// The order's status and the record's are given apart because they may differ, as with an order at
// 302 whose record is at 384. An empty `sREP` means the supplier has given no position. The result
// is the number of the new record.
long long registroExterno(const Unidade& u, long long spsOs, long long spsRegistro, const QString& sREP)
{
    novaUnidade(u, spsOs);
    // the dispatch (651) and its remittance (653) of the record, as far as its status says
    Valor envio, remessa;
    // A record at 380 gets neither dispatch nor remittance, one at 382 a dispatch only, and one at
    // 383 or above both. The exception is 770, which is above 383 but stays without a remittance.
    const bool enviado = spsRegistro >= 382;
    const bool remetido = enviado && spsRegistro >= 383 && spsRegistro != 770;
    // The dispatch and the remittance stop at 384 while the record goes on: a record at 385 or 387
    // has both of them at 384.
    const long long spsEnvio = spsRegistro == 770 ? 770 : spsRegistro == 382 ? 382 : spsRegistro == 383 ? 383 : 384;
    // The remittance goes in first, then the dispatch that carries its number, then the record
    // that carries both. A number never set stays null, and the remittance date is left null with
    // it.
    if (remetido)
        remessa = inserir(QStringLiteral("INSERT INTO os_ctrlepf_rmt (CUS, CF_RMT, DT_EM, DT_RMT, HR_EM, HR_RMT, cFOR, "
                                         "IDtCTRLEPF, SPS, SIT_REG) VALUES (1, 1, ?, ?, ?, ?, ?, 1, ?, 'E')"),
                          {hoje(), hoje(), agora(), agora(), FORNECEDOR, spsEnvio});
    if (enviado)
        envio = inserir(QStringLiteral("INSERT INTO os_ctrlepf_envio (IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, "
                                       "cFOR, CF_ENVIO, DT_ENVIO, HR_ENVIO, NR_RMT, DT_RMT, SIT_REG) VALUES (1, 4, ?, 1, "
                                       "?, ?, ?, ?, 1, ?, ?, ?, ?, 'E')"),
                        {FORNECEDOR, hoje(), agora(), spsEnvio, FORNECEDOR, hoje(), agora(), remessa,
                         remessa.ehNulo() ? Valor() : Valor(hoje())});
    // the supplier's position or budget, where the record's status is the supplier's answer
    const bool posicao = !sREP.isEmpty();
    // Position and budget hang on different arguments. At 385 with an empty `sREP` only the price
    // and the budget's stamps are filled; at 387 with `sREP` 2 only the position's fields are.
    const bool orcamento = spsRegistro == 385;
    return inserir(
        QStringLiteral("INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, CTRLEPF, CTRLE, NR_CTRLE, "
                       "NR_ENVIO, NR_RMT, DT_RMT, sREP, FORNECEDOR_INFORMOU, DT_POS, HR_POS, vSERV, DT_ORCA, HR_ORCA, "
                       "CF_ORCA, SIT_REG) VALUES (1, 1, ?, 1, ?, ?, ?, 'TERZ', 'OS', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "'E')"),
        {u.NR_OS, hoje(), agora(), spsRegistro, u.NR_OS, envio, remessa, remessa.ehNulo() ? Valor() : Valor(hoje()),
         posicao ? Valor(sREP) : Valor(), posicao ? Valor(QStringLiteral("DEMO")) : Valor(),
         posicao ? Valor(hoje()) : Valor(), posicao ? Valor(agora()) : Valor(),
         orcamento ? Valor(QStringLiteral("380.00")) : Valor(), orcamento ? Valor(hoje()) : Valor(),
         orcamento ? Valor(agora()) : Valor(), orcamento ? Valor(1) : Valor()});
}

// Moves the position and the workflow together so that the two agree. It makes no call for the
// return line, the availability row or an external-repair record, so those have to be set by the
// caller where they matter.
void porNoStatus(long long NR_OS, long long SPS)
{
    services::posicao_os::MUDAR_STATUS(NR_OS, SPS);
    services::fluxo_trabalho::MUDAR_STATUS_OS(NR_OS, SPS);
}

// ---------------------------------------------------------------------------------------------
// The builders

const std::vector<Construtor>& construtores()
{
    // The list is built once and handed out by reference; nothing is written until a builder's
    // function is called. Each builder reaches `novaUnidade`, directly or through another piece,
    // so it needs an order number that has no rows yet.
    static const std::vector<Construtor> lista = {
        // ---- the shipment of the service order
        {QStringLiteral("shipped to packing (1220): protocol, item, pre-note, return-invoice line"),
         [](const Unidade& u) { enviarParaEmbalagem(u); }},
        {QStringLiteral("the shipment refused by packing (recusar_rmx, 473)"),
         [](const Unidade& u) {
             passoFamilia(QStringLiteral("recusar_rmx"), {{"RMX", Valor(enviarParaEmbalagem(u))}});
         }},
        {QStringLiteral("the shipment received by packing (475)"),
         [](const Unidade& u) {
             // packing's program records its receipt on the protocol and its position
             const long long rmx = enviarParaEmbalagem(u);
             // The receipt goes on both the protocol and its position. CF_RPP is the column
             // `registrosDoProtocolo` reads as packing's stamp, so changing the status alone would
             // not count as a receipt there.
             executar("UPDATE derec_rmx SET SPS = 475 WHERE RMX = ? AND SIT_REG = 'E'", {rmx});
             executar("UPDATE derec_rmx_posicao SET CF_RPP = 1, DT_RPP = ?, HR_RPP = ?, SPS = 475 "
                      "WHERE RMX = ? AND SIT_REG = 'E'",
                      {hoje(), agora(), rmx});
         }},
        // ---- the external road
        {QStringLiteral("outsourced, the record waiting for its dispatch (380)"),
         [](const Unidade& u) { registroExterno(u, 380, 380); }},
        {QStringLiteral("dispatched to the supplier (651, 382)"), [](const Unidade& u) { registroExterno(u, 380, 382); }},
        {QStringLiteral("remitted to the supplier (653, 383)"), [](const Unidade& u) { registroExterno(u, 383, 383); }},
        {QStringLiteral("with the supplier (emitir_nfe_remessa, 384)"),
         [](const Unidade& u) { registroExterno(u, 384, 384); }},
        // the installation's status of a unit at the supplier, as the demo holds one (39566)
        {QStringLiteral("with the supplier (384), the order at 302"), [](const Unidade& u) { registroExterno(u, 302, 384); }},
        {QStringLiteral("the supplier's budget given (652, 385)"), [](const Unidade& u) { registroExterno(u, 385, 385); }},
        {QStringLiteral("the supplier's position given, no repair (652, 387)"),
         [](const Unidade& u) { registroExterno(u, 387, 387, QStringLiteral("2")); }},
        {QStringLiteral("the supplier's position given, no repair (387), the order at 302"),
         [](const Unidade& u) { registroExterno(u, 302, 387, QStringLiteral("7")); }},
        {QStringLiteral("returned by the supplier (retorno_fornecedor)"), [](const Unidade& u) {
             registroExterno(u, 387, 387, QStringLiteral("2"));
             // The receipt and invoice numbers are derived from the order so that units built side
             // by side rarely meet: order 1234567 gives RMR 934567 and NFE 74567. Orders with the
             // same last five digits would share both.
             passoFamilia(QStringLiteral("retorno_fornecedor"),
                          {{"RMR", Valor(900000 + u.NR_OS % 100000)},
                           {"OS", Valor(u.NR_OS)},
                           {"NFE", Valor(70000 + u.NR_OS % 10000)},
                           {"FORNECEDOR", Valor(FORNECEDOR)},
                           {"VALOR", Valor(QStringLiteral("380.00"))}});
         }},
        // ---- the budget
        {QStringLiteral("the budget approved by the customer (aprovar_orcamento, 220)"),
         [](const Unidade& u) {
             orcamentoConcluido(u);
             passoFamilia(QStringLiteral("aprovar_orcamento"), {{"OS", Valor(u.NR_OS)}});
         },
         true},
        // the approval as the demo holds it (88220): the unit at 220 on its priced budget, the budget's
        // situation left as the supervisor's conclusion wrote it
        {QStringLiteral("the budget approved by the customer, its situation not written (220)"),
         [](const Unidade& u) {
             orcamentoConcluido(u);
             passoFamilia(QStringLiteral("aprovar_orcamento"), {{"OS", Valor(u.NR_OS)}});
             // With the situation back at 1, the budget counts as decided only through the unit's
             // status, which tries the second half of the budget condition in
             // `registrosPosteriores`.
             executar("UPDATE os_orca_posicao SET SIT_ORCA = 1 WHERE NR_OS = ? AND SIT_REG = 'E'", {u.NR_OS});
         },
         true},
        {QStringLiteral("the budget refused by the customer (recusar_orcamento, 238)"),
         [](const Unidade& u) {
             orcamentoConcluido(u);
             passoFamilia(QStringLiteral("recusar_orcamento"), {{"OS", Valor(u.NR_OS)}});
         },
         true},
    };
    return lista;
}

// ---------------------------------------------------------------------------------------------
// The checks

const std::vector<RegistroPosterior>& registrosPosteriores()
{
    // a live protocol is one neither cancelled nor taken back (900, 915)
    static const std::vector<RegistroPosterior> lista = {
        {QStringLiteral("shipment protocol item"),
         QStringLiteral("SELECT D.* FROM derec_rmx_reldados D WHERE D.NR_OS = ? ORDER BY D.IDpdRMX"),
         QStringLiteral("SELECT D.RMX FROM derec_rmx_reldados D JOIN derec_rmx X ON X.RMX = D.RMX AND X.SIT_REG = 'E' "
                        "AND X.SPS NOT IN (900, 915) WHERE D.NR_OS = ? AND D.SIT_REG = 'E'")},
        {QStringLiteral("shipment protocol"),
         QStringLiteral("SELECT X.* FROM derec_rmx X WHERE X.RMX IN (SELECT RMX FROM derec_rmx_reldados WHERE NR_OS = ?) "
                        "ORDER BY X.RMX"),
         {}},
        {QStringLiteral("shipment protocol position (packing's receipt)"),
         QStringLiteral("SELECT P.* FROM derec_rmx_posicao P WHERE P.RMX IN (SELECT RMX FROM derec_rmx_reldados WHERE "
                        "NR_OS = ?) ORDER BY P.RMX, P.DT_EVP, P.HR_EVP"),
         {}},
        {QStringLiteral("pre-note"),
         QStringLiteral("SELECT F.* FROM fiscal_arqlf F JOIN fiscal_arqlf_arqsaida S ON S.NR_FISCAL = F.NR_FISCAL WHERE "
                        "S.RMX IN (SELECT RMX FROM derec_rmx_reldados WHERE NR_OS = ?) ORDER BY F.NR_FISCAL"),
         {}},
        {QStringLiteral("pre-note of the protocol"),
         QStringLiteral("SELECT S.* FROM fiscal_arqlf_arqsaida S WHERE S.RMX IN (SELECT RMX FROM derec_rmx_reldados WHERE "
                        "NR_OS = ?) ORDER BY S.NR_FISCAL"),
         {}},
        {QStringLiteral("external-repair record"),
         QStringLiteral("SELECT C.* FROM os_ctrlepf C WHERE C.NR_OS = ? ORDER BY C.NR_CTRLEPF"),
         QStringLiteral("SELECT C.NR_CTRLEPF FROM os_ctrlepf C WHERE C.NR_OS = ? AND C.SIT_REG = 'E'")},
        {QStringLiteral("dispatch and remittance"),
         QStringLiteral("SELECT E.*, R.* FROM os_ctrlepf C LEFT JOIN os_ctrlepf_envio E ON E.NR_ENVIO = C.NR_ENVIO "
                        "LEFT JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT WHERE C.NR_OS = ? ORDER BY C.NR_CTRLEPF"),
         {}},
        {QStringLiteral("the supplier's return (receipt protocol)"),
         QStringLiteral("SELECT R.* FROM derec_rmr_reldados R WHERE R.NR_OS = ? AND R.RMR IN (SELECT C.RMR FROM os_ctrlepf "
                        "C WHERE C.NR_OS = R.NR_OS) ORDER BY R.RMR"),
         QStringLiteral("SELECT R.RMR FROM derec_rmr_reldados R JOIN os_ctrlepf C ON C.RMR = R.RMR AND C.NR_OS = R.NR_OS "
                        "AND C.SIT_REG = 'E' WHERE R.NR_OS = ? AND R.SIT_REG = 'E'")},
        {QStringLiteral("budget decided by the customer"),
         QStringLiteral("SELECT P.*, O.* FROM os_orca_posicao P LEFT JOIN os_orca O ON O.NR_OS = P.NR_OS WHERE P.NR_OS = ?"),
         // decided by its situation, or by the status of the answer's road the unit stands at (the
         // approved budget's repair, the refused budget back at the desk) while its budget lives
         QStringLiteral("SELECT P.NR_OS FROM os_orca_posicao P LEFT JOIN os_arquivo_posicao A ON A.NR_OS = P.NR_OS AND "
                        "A.SIT_REG = 'E' WHERE P.NR_OS = ? AND P.SIT_REG = 'E' AND (P.SIT_ORCA IN (2, 3) OR "
                        "A.SPS BETWEEN 220 AND 230 OR A.SPS = 238)")},
    };
    // Each entry has a name, a query for the snapshot and a query that gives rows only while the
    // record is live. Where the last is empty, `vivos` passes the entry over and only
    // `Instantaneo` uses it. Both queries take the order number as their one parameter. The names
    // serve as keys in the snapshots and in the lists given to `emDoisLugares`, so they have to
    // stay distinct.
    return lista;
}

QStringList vivos(long long NR_OS)
{
    QStringList registros;
    for (const RegistroPosterior& r : registrosPosteriores())
        if (!r.vivas.isEmpty() && !suporte::consultar(r.vivas, {NR_OS}).eof()) registros << r.nome;
    return registros;
}

// An empty result means no conflict: either no list takes the order, or no later record stands
// against it. Otherwise the text names both sides. The lists are asked first, and the records are
// queried only if some list answers.
QString emDoisLugares(const listagens::Listagens& listas, long long NR_OS, const QStringList& vivosAntes,
                      const QStringList& mexidos)
{
    const QStringList lista = listas.quemToma(NR_OS);
    if (lista.isEmpty()) return {};
    QStringList registros = vivos(NR_OS);
    // A record that was live before still counts if it is no longer live though its own rows were
    // not touched. A budget with situation 1 is live while its unit is at 220; moving the unit to
    // 374 ends that without changing the budget's rows, so the name is added back here unless
    // `mexidos` holds it.
    for (const QString& r : vivosAntes)
        if (!registros.contains(r) && !mexidos.contains(r)) registros << r;
    if (registros.isEmpty()) return {};
    return QStringLiteral("listed by %1 and on a live %2").arg(lista.join(", "), registros.join(", "));
}

// Looks through the whole database, not one order, so rows that stood there before a test appear
// too. Each query has to return its key under the alias CHAVE, which the loop reads by name. One
// line comes out per orphan row, and an empty list means none was found.
QStringList orfaos()
{
    static const std::vector<std::pair<const char*, const char*>> CASOS = {
        {"a live shipment protocol item of a cancelled or deleted protocol",
         "SELECT D.RMX AS CHAVE FROM derec_rmx_reldados D LEFT JOIN derec_rmx X ON X.RMX = D.RMX WHERE D.SIT_REG = 'E' "
         "AND (X.RMX IS NULL OR X.SIT_REG = 'X' OR X.SPS = 900)"},
        {"a live position of a cancelled or deleted shipment protocol",
         "SELECT P.RMX AS CHAVE FROM derec_rmx_posicao P LEFT JOIN derec_rmx X ON X.RMX = P.RMX WHERE P.SIT_REG = 'E' "
         "AND (X.RMX IS NULL OR X.SIT_REG = 'X' OR X.SPS = 900)"},
        {"a live link of a protocol to a cancelled or deleted pre-note",
         "SELECT S.NR_FISCAL AS CHAVE FROM fiscal_arqlf_arqsaida S LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = S.NR_FISCAL "
         "WHERE S.SIT_REG = 'E' AND S.RMX IS NOT NULL AND (F.NR_FISCAL IS NULL OR F.SIT_REG = 'X')"},
        {"a live external-repair record that names a cancelled or deleted remittance",
         "SELECT C.NR_CTRLEPF AS CHAVE FROM os_ctrlepf C LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = C.NR_RMT WHERE "
         "C.SIT_REG = 'E' AND C.NR_RMT IS NOT NULL AND C.NR_RMT <> 0 AND (M.NR_RMT IS NULL OR M.SIT_REG = 'X')"},
        {"a live dispatch whose records are all gone",
         "SELECT E.NR_ENVIO AS CHAVE FROM os_ctrlepf_envio E WHERE E.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM "
         "os_ctrlepf C WHERE C.NR_ENVIO = E.NR_ENVIO AND C.SIT_REG <> 'X')"},
        {"a live return of the supplier on a deleted external-repair record",
         "SELECT R.RMR AS CHAVE FROM derec_rmr R JOIN derec_rmr_reldados I ON I.RMR = R.RMR AND I.SIT_REG = 'E' WHERE "
         "R.SIT_REG = 'E' AND R.IDtRMR = 3 AND R.SPS = 47 AND NOT EXISTS (SELECT 1 FROM os_ctrlepf C WHERE C.RMR = R.RMR)"},
        {"a live budget position of a unit the budget road no longer holds",
         "SELECT P.NR_OS AS CHAVE FROM os_orca_posicao P WHERE P.SIT_REG = 'E' AND P.SIT_ORCA IN (2, 3) AND NOT EXISTS "
         "(SELECT 1 FROM os_orca O WHERE O.NR_OS = P.NR_OS AND O.SIT_REG = 'E')"},
    };
    QStringList saida;
    for (const auto& [nome, sql] : CASOS)
        for (auto rs = suporte::consultar(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            saida << QStringLiteral("%1: %2").arg(QString::fromLatin1(nome), rs["CHAVE"].texto());
    return saida;
}

// Each record becomes one text, every column followed by a bar and every row by a line break, so a
// row of 7 and E reads 7|E| and then the break. Rows no longer live are included. A record without
// rows is stored as an empty text, so its name is still there to compare.
Instantaneo::Instantaneo(long long NR_OS)
{
    for (const RegistroPosterior& r : registrosPosteriores()) {
        QString texto;
        for (auto rs = suporte::consultar(r.linhas, {NR_OS}); !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < rs.colunas().size(); ++c) texto += rs.campo(c).textoBruto() + QLatin1Char('|');
            texto += QLatin1Char('\n');
        }
        linhas_[r.nome] = texto;
    }
}

// Gives the names of the records whose text differs in the later snapshot, not the columns that
// changed. An added row, a removed row and an altered value all count alike.
QStringList Instantaneo::diferencas(const Instantaneo& depois) const
{
    QStringList saida;
    for (const auto& [nome, texto] : linhas_) {
        const auto it = depois.linhas_.find(nome);
        if (it == depois.linhas_.end() || it->second != texto) saida << nome;
    }
    return saida;
}

// ---------------------------------------------------------------------------------------------
// The shipment protocol's later steps



namespace {

using suporte::consultar;

constexpr long long EMBALAGEM = 1;  // the user who plays packing and the expedition

void familiaRmx(const char* passo, long long RMX)
{
    passoFamilia(QString::fromLatin1(passo), {{QStringLiteral("RMX"), RMX}, {QStringLiteral("USUARIO"), EMBALAGEM}});
}

// The later steps' records of the protocol that still stand (none while nothing acted).
QStringList registrosDoProtocolo(long long RMX)
{
    QStringList r;
    for (auto rs = consultar("SELECT SIT_REG FROM derec_rmx_posicao WHERE RMX = ? AND SIT_REG = 'E' AND "
                             "(CF_RPP IS NOT NULL OR CF_EPP IS NOT NULL OR CF_LDP IS NOT NULL)",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("packing's or the expedition's stamp on the protocol's position");
    if (!consultar("SELECT RMX FROM derec_rmx WHERE RMX = ? AND SIT_REG = 'E' AND SPS = 473", {RMX}).eof())
        r << QStringLiteral("packing's refusal of the protocol");
    // The link's own SIT_REG is not asked, so a live NF-e counts even where the link between
    // protocol and pre-note is already deleted.
    if (!consultar("SELECT N.NR_DF FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf_nfe_proprio N ON "
                   "N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' WHERE S.RMX = ?",
                   {RMX})
             .eof())
        r << QStringLiteral("the NF-e of its pre-note");
    return r;
}

}  // namespace

// Each step starts from a protocol just sent to packing and replays what must come before it: the
// expedition's receipt first runs packing's receipt and its sending on. The steps are
// alternatives, so each needs a protocol of its own. The first does nothing and gives the case
// where no later record stands.
std::vector<PassoPosteriorRmx> passosPosterioresRmx()
{
    return {
        {QStringLiteral("nothing since"), [](long long) {}},
        {QStringLiteral("packing refused it"), [](long long rmx) { passoFamilia("recusar_rmx", {{"RMX", rmx}}); }},
        {QStringLiteral("packing received it"), [](long long rmx) { familiaRmx("receber_rmx", rmx); }},
        {QStringLiteral("packing sent it on to the expedition"),
         [](long long rmx) {
             familiaRmx("receber_rmx", rmx);
             familiaRmx("expedir_rmx", rmx);
         }},
        {QStringLiteral("the expedition received it"),
         [](long long rmx) {
             familiaRmx("receber_rmx", rmx);
             familiaRmx("expedir_rmx", rmx);
             familiaRmx("receber_rmx_expedicao", rmx);
         }},
        {QStringLiteral("the fiscal program issued its NF-e"),
         [](long long rmx) {
             // The invoice number follows the protocol: protocol 12345 gives 772345.
             passoFamilia("emitir_nfe_rmx", {{"RMX", rmx}, {"NFE", 770000 + rmx % 10000}});
         }},
    };
}

// Gives the later steps' rows as one text, to be compared before and after an action. Unlike
// `registrosDoProtocolo` it keeps rows that are no longer live and ends each with SIT_REG, so a
// row going from E to X changes the text. CONCAT_WS leaves nulls out: a position with packing's
// receipt alone shows only CF_RPP, DT_RPP and SIT_REG.
QString linhasPosterioresRmx(long long RMX)
{
    QStringList r;
    for (auto rs = consultar("SELECT CONCAT_WS(':', CF_RPP, DT_RPP, CF_EPP, DT_EPP, CF_LDP, DT_LDP, SIT_REG) AS L "
                             "FROM derec_rmx_posicao WHERE RMX = ? AND (CF_RPP IS NOT NULL OR CF_EPP IS NOT NULL OR "
                             "CF_LDP IS NOT NULL)",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("position ") + rs["L"].texto();
    for (auto rs = consultar("SELECT CONCAT_WS(':', SPS, DT_RRNC, SIT_REG) AS L FROM derec_rmx WHERE RMX = ? AND "
                             "DT_RRNC IS NOT NULL",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("refusal ") + rs["L"].texto();
    for (auto rs = consultar("SELECT CONCAT_WS(':', N.NR_FISCAL, N.NR_DF, N.SIT_REG) AS L FROM fiscal_arqlf_arqsaida S "
                             "JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ?",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("nfe ") + rs["L"].texto();
    return r.join(QStringLiteral(" | "));
}

// While the protocol has a live row nothing can be an orphan, and the list comes back empty. A
// protocol whose row is missing altogether is treated like one marked deleted.
QStringList orfaosRmx(long long RMX)
{
    QStringList r;
    if (!consultar("SELECT RMX FROM derec_rmx WHERE RMX = ? AND SIT_REG = 'E'", {RMX}).eof()) return r;
    // Inside this function the array hides the function `vivos`. Each query needs exactly one
    // placeholder, since the loop binds the protocol number alone, and only whether a row comes
    // back matters.
    const struct {
        const char *nome, *sql;
    } vivos[] = {
        {"the protocol's live position row", "SELECT RMX FROM derec_rmx_posicao WHERE RMX = ? AND SIT_REG = 'E'"},
        {"the live link of its pre-note", "SELECT RMX FROM fiscal_arqlf_arqsaida WHERE RMX = ? AND SIT_REG = 'E'"},
        {"its live service row", "SELECT RMX FROM derec_rmx_serv WHERE RMX = ? AND SIT_REG = 'E'"},
        {"its live workflow row", "SELECT NR_CTRL FROM fluxo_trabalho WHERE CTRL = 'RMX' AND NR_CTRL = ? AND SIT_REG = 'E'"},
        {"a live NF-e of its cancelled pre-note",
         "SELECT N.NR_DF FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL AND "
         "L.SIT_REG = 'X' JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' "
         "WHERE S.RMX = ?"},
    };
    for (const auto& v : vivos)
        if (!consultar(QString::fromLatin1(v.sql), {RMX}).eof())
            r << QStringLiteral("%1 of the protocol %2, which is gone").arg(QString::fromLatin1(v.nome)).arg(RMX);
    return r;
}

// Reports units offered for a new shipment while a later step's record of the old protocol still
// stands. With no such record the orders are not looked at. A unit counts when it is back at 450
// with its availability at SRE S and no RMX; as `enviarParaEmbalagem` leaves it, at 474 with RMX
// filled, it does not.
QStringList emDoisLugaresRmx(long long RMX, const std::vector<long long>& ordens)
{
    QStringList r;
    const QStringList registros = registrosDoProtocolo(RMX);
    if (registros.isEmpty()) return r;
    for (const long long os : ordens)
        if (!consultar("SELECT P.NR_OS FROM os_arquivo_posicao P JOIN os_disponivel D ON D.NR_OS = P.NR_OS AND "
                       "D.SIT_REG = 'E' WHERE P.NR_OS = ? AND P.SIT_REG = 'E' AND P.SPS = 450 AND D.SRE = 'S' AND "
                       "D.RMX IS NULL",
                       {os})
                 .eof())
            r << QStringLiteral("the unit %1 is in billing's list for a new shipment while %2 stands")
                     .arg(os)
                     .arg(registros.join(QStringLiteral(", ")));
    return r;
}

}  // namespace estradas::posteriores
