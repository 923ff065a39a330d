// The writers of the service area (the bench, the supervisor desk, the budgets, the parts of a
// service order, the service-order maintenance, the goods-in ticket and the production sheet), each
// run on the workshop's units with a closed record beside each live one (fechados.h).

#include "fechados.h"

#include "support/oficina.h"
#include "support/suporte.h"

#include "service/bench/bancada_registros.h"
#include "service/budget/orcamento_supervisor.h"
#include "service/budget/orcamento_tecnico.h"
#include "service/intake/ficha_entrada.h"
#include "service/orders/manutencao_os.h"
#include "service/parts/pecas_stec.h"
#include "service/side/contrato.h"
#include "service/supervisor/mesa_registros.h"
#include "service/technical/ficha_producao.h"

#include "platform/db.h"
#include "platform/globais.h"

using namespace suporte;
using registros::Caso;

namespace {

// Runs one case for each write function of the service area, against a database that holds closed
// rows beside the live ones. A Caso carries a description, the source path and name of the
// functions it covers, a lambda that prepares rows and a lambda that calls the writer; the single
// test body hands it to registros::rodar. The cases stand in seven tables by area, built through
// registros::declarar, and each table is instantiated under its own prefix at the end. The small
// builder functions between the tables return the input structures that several cases share, while
// cases with an empty preparation rely on rows the fixture already has.
class EscritorServico : public oficina::Teste, public ::testing::WithParamInterface<Caso> {};

TEST_P(EscritorServico, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    // The body asserts nothing itself, so a case is only as strong as its preparation: the writer
    // must meet a live row that it really changes.
    registros::rodar(GetParam());
}

// Constant-initialized, so the pointer is ready before the case tables below are built at program
// start. The path has to match the source file's place in the tree, since a case names its
// function by path and name together.
const char* const REGISTROS_BANCADA = "src/service/bench/bancada_registros.cpp";

// The mixed group: cases of several areas, instantiated last under the prefix Escritores. A new
// case for one area fits better in that area's own table below.
const std::vector<Caso> CASOS = registros::declarar({
    {"the finish's master adjustment",
     {{REGISTROS_BANCADA, "GRAVAR_OS_ARQUIVO_POSICAO_MASTER"}},
     [] {},
     [] { service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER(QString::number(oficina::OS_MESTRE), QStringLiteral("215")); }},
    {"the production sheet's close at the finish",
     {{REGISTROS_BANCADA, "GRAVAR_OS_FICHAPRODUCAO"}},
     [] { executar("INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, SPS, SIT_REG) VALUES (71, 1001, 100, 'E')"); },
     [] { service::GRAVAR_OS_FICHAPRODUCAO(QStringLiteral("1001")); }},
    {"the call card of the finish",
     {{REGISTROS_BANCADA, "GRAVAR_OS_FICHACLIENTE"}},
     [] {
         // The stored values differ from the ones the call brings: MICRO becomes ATM and OUTROS
         // becomes REPARADO. Were they equal, a writer that did nothing would look the same as one
         // that worked.
         executar(
             "INSERT INTO os_fichacliente (NR_OS, TPPROD, USO_REP, SIT_REG) VALUES (1001, 'MICRO', 'OUTROS', 'E')");
     },
     [] {
         // DATA goes in as day/month/year text, as typed on a form, while the dates in the SQL of
         // these cases are written year first.
         service::FichaClienteOs f;
         f.NR_OS = QStringLiteral("1001");
         f.TPPROD = QStringLiteral("ATM");
         f.USO_REP = QStringLiteral("REPARADO");
         f.DATA = QStringLiteral("17/12/2026");
         service::GRAVAR_OS_FICHACLIENTE(f);
     }},
    {"the supervisor's support answer",
     {{"src/service/supervisor/mesa_registros.cpp", "ATUALIZAR_OS_STEC_SUPORTE_TECNICO"}},
     [] { executar("INSERT INTO os_stec_suporte_tecnico (NR_OS, STS, SIT_REG) VALUES (1001, NULL, 'E')"); },
     [] {
         // Only the order and CODSTEC are filled in; the rest of the decision keeps its defaults.
         // The prepared row starts with a NULL STS, so an answer on it shows.
         service::DecisaoMesa d;
         d.NR_OS = QStringLiteral("1001");
         d.CODSTEC = QStringLiteral("29");
         service::ATUALIZAR_OS_STEC_SUPORTE_TECNICO(d);
     }},
    {"a part added to the unit's budget",
     {{"src/service/parts/pecas_stec.cpp", "GRAVAR_OS_ORCA_RELPECA"}},
     [] {
         // Same item, order and code as the call below, with quantity 1 against the call's 2. The
         // writer therefore meets a part that is already in the budget instead of an empty one.
         executar(
             "INSERT INTO os_orca_arqrelpeca (ITEM, NR_OS, TC, CODIGO, QTDE, SIT_REG) VALUES "
             "(1, 1004, 'E', 'PC-501', 1, 'E')");
     },
     [] {
         service::PecaOrcamento p;
         p.ITEM = plataforma::Valor(1);
         p.NR_OS = 1004;
         p.CODIGO = QStringLiteral("PC-501");
         p.QTDE = QStringLiteral("2");
         service::GRAVAR_OS_ORCA_RELPECA(p);
     }},
});

const char* const MESA = "src/service/supervisor/mesa_registros.cpp";
const char* const MANUTENCAO_OS = "src/service/orders/manutencao_os.cpp";
const char* const FICHA_ENTRADA = "src/service/intake/ficha_entrada.cpp";

// A decision of the supervisor desk on order 1001 of receipt protocol 900.
service::DecisaoMesa decisao()
{
    // Returned by value, so a case may change its copy without touching the others. CODSTEC is
    // left unset on purpose of no particular value; the case that needs one sets it on its own
    // copy.
    service::DecisaoMesa d;
    d.NR_OS = QStringLiteral("1001");
    d.RMR = QStringLiteral("900");
    d.SPS.ler(QStringLiteral("201"));
    d.SPS_NEW.ler(QStringLiteral("450"));
    d.SITOS = QStringLiteral("7");
    d.SPROD = QStringLiteral("3");
    d.CCSP.ler(QStringLiteral("26"));
    d.SIT_ITEM = QStringLiteral("SEM REPARO");
    d.DM = QStringLiteral("R");
    d.CFS = QStringLiteral("87");
    return d;
}

// What a reversal of the service-order maintenance writes.
service::manutencao::ProximoEstado proximo()
{
    // These values must differ from what linhasDeEstorno stores, or a reversal would leave no
    // trace: CCSP goes from 10 to 19, the item situation from DIVERGENTE to OK and the position
    // from 260 to 201.
    service::manutencao::ProximoEstado p;
    p.SPS_NEW = QStringLiteral("201");
    p.SITOS = QStringLiteral("1");
    p.SPROD = QStringLiteral("1");
    p.SIT_ITEM_NEW = QStringLiteral("OK");
    p.CCSP = QStringLiteral("19");
    return p;
}

// The rows of order 1001 the reversals find: its availability, its restriction and its
// position, its support escalation, its external-repair record, its budget and its workflow row;
// the order and its return-note item at the decision's account and item situation, its position
// at the decision's status, which the reversals take back.
void linhasDeEstorno()
{
    // These three updates have no SIT_REG condition, so they change whatever rows order 1001 has
    // at that moment, live or not. They alter rows the fixture supplies; the inserts after them
    // add the rows it is not relied on to have.
    executar("UPDATE os SET CCSP = 10, SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 1001");
    executar("UPDATE fiscal_lfrelretorno SET CCSP = 10, SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 1001");
    executar("UPDATE os_arquivo_posicao SET SPS = 260 WHERE NR_OS = 1001");
    executar("INSERT INTO os_disponivel (NR_OS, SPS, SRE, SIT_REG) VALUES (1001, 450, 'S', 'E')");
    executar("INSERT INTO os_arquivo_restricao (NR_OS, SIT_REG) VALUES (1001, 'E')");
    executar("INSERT INTO os_arquivo_restricao_posicao (NR_OS, SIT_REG) VALUES (1001, 'E')");
    // Each table keeps a status of its own for the same order: 250 here, 260 in the position and
    // 380 in the external repair. A reversal that mixed up the tables' statuses would miss its
    // row.
    executar("INSERT INTO os_arquivo_posicao_stec (NR_OS, SPS, SIT_REG) VALUES (1001, 250, 'E')");
    executar("INSERT INTO os_ctrlepf (NR_OS, IDtCTRLEPF, SPS, SIT_REG) VALUES (1001, 1, 380, 'E')");
    // Only the order and the live mark are given, so the other columns of the three budget tables
    // take their defaults. All the rows are inserted for each reversal, which thus also runs
    // beside rows that belong to the other reversals.
    executar("INSERT INTO os_orca (NR_OS, SIT_REG) VALUES (1001, 'E')");
    executar("INSERT INTO os_orca_foratabela (NR_OS, SIT_REG) VALUES (1001, 'E')");
    executar("INSERT INTO os_orca_posicao (NR_OS, SIT_REG) VALUES (1001, 'E')");
}

// Covers the bench's start and finish, one writer at a time. Where a case deletes before it
// inserts, it does so to begin from one row with known contents.
const std::vector<Caso> CASOS_BANCADA = registros::declarar({
    {"the bench's start: the position",
     {{REGISTROS_BANCADA, "GRAVAR_OS_ARQUIVO_POSICAO"}},
     [] {},
     [] {
         // No row is prepared: the fixture must already hold a live position for order 1001. The
         // call asks for the step from 201 to 211 by technician 7.
         service::PosicaoOs p;
         p.PROCESSO = QStringLiteral("INICIO");
         p.NR_OS = QStringLiteral("1001");
         p.SPS = QStringLiteral("201");
         p.SPS_NEW = QStringLiteral("211");
         p.CODTEC = QStringLiteral("7");
         service::GRAVAR_OS_ARQUIVO_POSICAO(p);
     }},
    {"the bench's start: the stop it ends",
     {{REGISTROS_BANCADA, "fecharParadas"}},
     [] { executar("INSERT INTO os_arquivo_posicao_stp (NR_OS, CF_PTEC, SIT_REG) VALUES (1003, 7, 'E')"); },
     [] {
         // The case names fecharParadas but calls GRAVAR_OS_ARQUIVO_POSICAO_STP, because the pair
         // states where the covered write stands and not which function is the way in. CODTEC 7
         // matches the CF_PTEC of the prepared stop, and PROCESSO is INICIO because starting work
         // is what ends a stop.
         service::PosicaoOs p;
         p.PROCESSO = QStringLiteral("INICIO");
         p.NR_OS = QStringLiteral("1003");
         p.SPS = QStringLiteral("221");
         p.CODTEC = QStringLiteral("7");
         service::GRAVAR_OS_ARQUIVO_POSICAO_STP(p);
     }},
    {"the finish: the service record",
     {{REGISTROS_BANCADA, "GRAVAR_OS_ARQUIVO_SERVICO"}},
     [] {
         // Clearing the order's rows first leaves exactly one after the insert, with TDA at S. A
         // leftover live row would make it unclear which one the writer moved.
         executar("DELETE FROM os_arquivo_servico WHERE NR_OS = 1001");
         executar("INSERT INTO os_arquivo_servico (NR_OS, TDA, SIT_REG) VALUES (1001, 'S', 'E')");
     },
     [] {
         service::ServicoOs s;
         s.NR_OS = QStringLiteral("1001");
         s.TDA = QStringLiteral("I");
         s.OBS_CONCLUIR = QStringLiteral("TROCA DA FONTE");
         s.TOTHORA = 30;
         service::GRAVAR_OS_ARQUIVO_SERVICO(s);
     }},
    {"the finish: the technician's open period",
     {{REGISTROS_BANCADA, "GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA"}},
     [] {
         // An open period: it has a start, 17 December 2026 at 09:00, and no end among the
         // columns. Its technician, 7, is the CODTEC of the call, so finishing the work closes
         // this period and not another technician's.
         executar(
             "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, SPR, SIT_REG) "
             "VALUES (1001, 7, '2026-12-17', '09:00:00', 10, 'E')");
     },
     [] {
         service::FichaTecnicaOs f;
         f.PROCESSO = QStringLiteral("FINALIZAR");
         f.NR_OS = QStringLiteral("1001");
         f.CODTEC = QStringLiteral("7");
         f.SPR = QStringLiteral("1");
         service::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(f);
     }},
    {"the finish: the technical report",
     {{REGISTROS_BANCADA, "GRAVAR_OS_LAUDOTECNICO"}},
     [] {
         // The same clearing as for the service record. ANTES marks the old text here and in later
         // cases, so a row still holding it was not rewritten.
         executar("DELETE FROM os_laudotecnico WHERE NR_OS = 1001");
         executar("INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DETALHE, SIT_REG) VALUES (1001, 7, 'ANTES', 'E')");
     },
     [] {
         service::LaudoOs l;
         l.NR_OS = QStringLiteral("1001");
         l.CODTEC = QStringLiteral("7");
         l.CHK1 = true;
         l.DETALHE = QStringLiteral("FONTE TROCADA");
         service::GRAVAR_OS_LAUDOTECNICO(l);
     }},
    {"a step's workflow row",
     {{REGISTROS_BANCADA, "GRAVAR_PASSO_FLUXO_TRABALHO"}},
     [] {},
     [] {
         // The comment is wrapped in ComentarioFluxo, a type of its own, and not passed as a bare
         // string. With no preparation, the case depends on a workflow row the fixture holds for
         // order 1001.
         service::PassoFluxoOs p;
         p.NR_OS = QStringLiteral("1001");
         p.SPS = QStringLiteral("201");
         p.SPS_NEW = QStringLiteral("211");
         p.CFS = QStringLiteral("88");
         p.COMENTARIO = service::ComentarioFluxo{QStringLiteral("TECNICO EM SERVIÇO")};
         service::GRAVAR_PASSO_FLUXO_TRABALHO(p);
     }},
    {"a new internal production order marks its master",
     {{REGISTROS_BANCADA, "GRAVAR_OS"}},
     [] {},
     [] { service::GRAVAR_OS(QStringLiteral("GERAROIP"), QStringLiteral("1001"), QStringLiteral("1007")); }},
    {"the finish: the parts the unit consumed from its sale",
     {{REGISTROS_BANCADA, "GRAVAR_FISCAL_LFRELESTQVDA_OS"}},
     [] {
         // The call passes the order number and no IDPROD, so this row can only be reached through
         // NR_OS. The number 77001 is kept apart from the 77002 of the desk's case.
         executar(
             "INSERT INTO fiscal_lfrelestqvda_os (IDPROD, NR_OS, QTDE, SPS, SIT_REG) VALUES (77001, 1001, 1, 640, "
             "'E')");
     },
     [] { service::GRAVAR_FISCAL_LFRELESTQVDA_OS(QStringLiteral("1001"), QStringLiteral("999")); }},
});

// Each case calls one writer of the decision, with a fresh decisao(), so none of them can lean on
// a row that another writer of the same decision has changed first.
const std::vector<Caso> CASOS_MESA = registros::declarar({
    {"the desk's decision: the position",
     {{MESA, "GRAVAR_OS_ARQUIVO_POSICAO_MESA"}},
     [] {},
     [] { service::GRAVAR_OS_ARQUIVO_POSICAO_MESA(decisao()); }},
    {"the desk's decision: the order", {{MESA, "GRAVAR_OS_MESA"}}, [] {}, [] { service::GRAVAR_OS_MESA(decisao()); }},
    {"the desk's decision: the return-note item",
     {{MESA, "GRAVAR_FISCAL_LFRELRETORNO"}},
     [] {},
     [] { service::GRAVAR_FISCAL_LFRELRETORNO(decisao()); }},
    {"the desk's decision: the receipt protocol's workflow row",
     {{MESA, "GRAVAR_FLUXO_TRABALHO_RMR"}},
     [] {
         // fluxo_trabalho serves several kinds of record: CTRL says which kind, NR_CTRL gives its
         // number. RMR with 900 is the protocol named in decisao(); the next case uses OS with
         // 1001 in the same table.
         executar(
             "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, PSE, SPS, SIT_REG) VALUES "
             "('RMR', 900, 1, 'ANTES', 176, 49, 'E')");
     },
     [] { service::GRAVAR_FLUXO_TRABALHO_RMR(decisao()); }},
    {"the desk's decision: the unit's own workflow row",
     {{"src/services/fluxo_trabalho.cpp", "mudarStatus"}},
     [] {
         // The write covered here stands in the shared workflow service, in mudarStatus, and is
         // reached through the desk's GRAVAR_FLUXO_TRABALHO_OS. The row's status, 415, is the
         // workflow's own and not the decision's 201.
         executar(
             "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, PSE, SPS, SIT_REG) VALUES "
             "('OS', 1001, 4, 'SEM CONSERTO AGUARDA SUPERVISOR', 2071, 415, 'E')");
     },
     [] { service::GRAVAR_FLUXO_TRABALHO_OS(decisao()); }},
    {"the desk's decision on a unit of a sale: the receipt item of its part",
     {{MESA, "GRAVAR_DEREC_RMR_RELDADOS"}},
     [] {
         // Three rows tied together by IDPROD 77002: the part order 1001 consumed, the sale's item
         // for product 501 and item 9 of receipt protocol 900. Changing the number in one of them
         // breaks the tie between sale and receipt.
         executar(
             "INSERT INTO fiscal_lfrelestqvda_os (IDPROD, NR_OS, QTDE, SPS, SIT_REG) VALUES (77002, 1001, 1, 640, "
             "'E')");
         executar("INSERT INTO fiscal_lfrelestqvda (IDPROD, CODPROD, SPS, SIT_REG) VALUES (77002, 501, 640, 'E')");
         executar(
             "INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, IDprod, QTDE, SPS, SIT_REG) VALUES "
             "(900, 9, '0', 1001, 77002, 1, 200, 'E')");
     },
     [] {
         // Starts from the common decision and adds the CODSTEC that decisao() leaves out.
         service::DecisaoMesa d = decisao();
         d.CODSTEC = QStringLiteral("22");
         service::GRAVAR_DEREC_RMR_RELDADOS(d);
     }},
});

// All four cases work on order 1004, and each prepares only the table its writer covers: os_orca
// for the budget, os_orca_posicao for its position.
const std::vector<Caso> CASOS_ORCAMENTO = registros::declarar({
    {"the technician's budget",
     {{"src/service/budget/orcamento_tecnico.cpp", "GRAVAR_OS_ORCA"}},
     [] { executar("INSERT INTO os_orca (NR_OS, SPS, SIT_REG) VALUES (1004, 210, 'E')"); },
     [] {
         // The stored budget stands at 210 and the call brings 230 as the new status, so a moved
         // row is told from an untouched one.
         service::OrcamentoOs o;
         o.PROCESSO = QStringLiteral("FINALIZAR");
         o.NR_OS = QStringLiteral("1004");
         o.SPS_NEW = QStringLiteral("230");
         service::GRAVAR_OS_ORCA(o);
     }},
    {"the technician's budget: its position",
     {{"src/service/budget/orcamento_tecnico.cpp", "GRAVAR_OS_ORCA_POSICAO"}},
     [] { executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, SIT_REG) VALUES (1004, 1, 'E')"); },
     [] { service::GRAVAR_OS_ORCA_POSICAO(QStringLiteral("ORCATEC"), QStringLiteral("1004")); }},
    {"the supervisor's budget",
     {{"src/service/budget/orcamento_supervisor.cpp", "GRAVAR_OS_ORCA_SUPERVISOR"}},
     [] { executar("INSERT INTO os_orca (NR_OS, SPS, SIT_REG) VALUES (1004, 203, 'E')"); },
     [] {
         // The conclusion brings the order and two amounts of 100, but no status.
         service::ConclusaoOrcamento c;
         c.NR_OS = QStringLiteral("1004");
         c.vSERV = plataforma::Decimal(100);
         c.vFAT = plataforma::Decimal(100);
         service::GRAVAR_OS_ORCA_SUPERVISOR(c);
     }},
    {"the supervisor's budget: its position",
     {{"src/service/budget/orcamento_supervisor.cpp", "GRAVAR_OS_ORCA_POSICAO_SUPERVISOR"}},
     [] { executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, SIT_REG) VALUES (1004, 1, 'E')"); },
     [] { service::GRAVAR_OS_ORCA_POSICAO_SUPERVISOR(QStringLiteral("1004")); }},
});

// One call may cover several functions: the first case lists three helpers beside its entry
// function, and the other reversals name only their own. linhasDeEstorno is passed itself as the
// preparation, so all four start from the same rows.
const std::vector<Caso> CASOS_MANUTENCAO = registros::declarar({
    {"the reversal of the supervisor's decision (9600)",
     {{MANUTENCAO_OS, "ESTORNAR_POSICAO_OS_STECNICO"},
      {MANUTENCAO_OS, "gravarOsERetorno"},
      {MANUTENCAO_OS, "gravarPosicao"},
      {MANUTENCAO_OS, "cancelarSuporte"}},
     linhasDeEstorno,
     [] { service::manutencao::ESTORNAR_POSICAO_OS_STECNICO(1001, proximo()); }},
    {"the reversal of the warranty decision (9607)",
     {{MANUTENCAO_OS, "ESTORNAR_POSICAO_GARANTIA"}},
     linhasDeEstorno,
     [] { service::manutencao::ESTORNAR_POSICAO_GARANTIA(1001, proximo()); }},
    {"the reversal of an outsourcing (9606)",
     {{MANUTENCAO_OS, "ESTORNAR_TERCERIZACAO"}},
     linhasDeEstorno,
     [] { service::manutencao::ESTORNAR_TERCERIZACAO(1001, proximo()); }},
    {"the reversal of the technician's budget (9603)",
     {{MANUTENCAO_OS, "ESTORNAR_ORCA_TECNICO"}},
     linhasDeEstorno,
     [] { service::manutencao::ESTORNAR_ORCA_TECNICO(1001, proximo()); }},
});

// The order's serials end in NOVO to stand out from stored ones. DT_PASV holds the bare input
// mask, which is what a date field left empty on the form contains, and no ticket number is given.
service::ficha::FichaEntrada fichaEntrada()
{
    service::ficha::FichaEntrada f;
    f.NR_OS = QStringLiteral("1001");
    f.RMR = QStringLiteral("900");
    f.SERIE = QStringLiteral("SN-NOVO");
    f.SERIAL_CLIENTE = QStringLiteral("SC-NOVO");
    f.OBS_FENTRADA = QStringLiteral("RISCOS NA TAMPA");
    f.DT_PASV = QStringLiteral("__/__/____");
    return f;
}

// GRAVAR_OS and GRAVAR_FISCAL_LFRELRETORNO are also names of bench and desk functions; the path in
// the pair and the ficha namespace tell them apart.
const std::vector<Caso> CASOS_FICHA = registros::declarar({
    {"the goods-in ticket: the order's serials",
     {{FICHA_ENTRADA, "GRAVAR_OS"}},
     [] {},
     [] { service::ficha::GRAVAR_OS(fichaEntrada()); }},
    {"the goods-in ticket: the return-note item's serial",
     {{FICHA_ENTRADA, "GRAVAR_FISCAL_LFRELRETORNO"}},
     [] {},
     [] { service::ficha::GRAVAR_FISCAL_LFRELRETORNO(fichaEntrada()); }},
    {"the goods-in ticket rewritten",
     {{FICHA_ENTRADA, "GRAVAR_OS_FICHAENTRADA"}},
     [] {
         // The call knows only the order, so the stored ticket 7701 has to be found through NR_OS
         // 1001 and rewritten.
         executar("INSERT INTO os_fichaentrada (NRFE, NR_OS, OBS_FENTRADA, SIT_REG) VALUES (7701, 1001, 'ANTES', 'E')");
     },
     [] { service::ficha::GRAVAR_OS_FICHAENTRADA(fichaEntrada()); }},
    {"the goods-in ticket's customer-specific row rewritten",
     {{FICHA_ENTRADA, "GRAVAR_OS_FICHAENTRADA_IBM"}},
     [] { executar("INSERT INTO os_fichaentrada_ibm (NRFE, BOD, SIT_REG) VALUES (7701, '2026/01', 'E')"); },
     [] {
         // This table is reached by the ticket number, 7701, passed as an argument: the prepared
         // row names no order. BOD moves from 2026/01 to 2026/12.
         service::ficha::FichaEntradaIbm i;
         i.boa = true;
         i.BOD = QStringLiteral("2026/12");
         i.LCD = QStringLiteral("NAO");
         service::ficha::GRAVAR_OS_FICHAENTRADA_IBM(7701, i);
     }},
});

const std::vector<Caso> CASOS_FICHA_PRODUCAO = registros::declarar({
    {"a row of a production sheet rewritten",
     {{"src/service/technical/ficha_producao.cpp", "GRAVAR_FICHAPRODUCAO"}},
     [] {
         // A global and not an argument, so it must be set before the writer runs. The case does
         // not restore it; one that depends on the date has to set its own.
         G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
         executar(
             "INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, RAZAO_SOCIAL, SIT_FICHA, SIT_REG) VALUES "
             "(71, 1001, 'ANTES', 'A', 'E')");
     },
     [] {
         // The sheet number alone does not single out a row, since a sheet may hold several
         // orders, so the line carries both 71 and 1001.
         service::LinhaFichaProducao l;
         l.NR_FICHA = 71;
         l.NR_OS = 1001;
         l.RAZAO_SOCIAL = QStringLiteral("CLIENTE NOVO");
         l.CF_TEC = 7;
         service::GRAVAR_FICHAPRODUCAO(l);
     }},
    {"a production sheet deleted",
     {{"src/service/technical/ficha_producao.cpp", "EXCLUIR_FICHAPRODUCAO"}},
     [] {
         // Two orders on sheet 71, because the deletion is asked for by sheet number alone and has
         // to reach both rows.
         executar(
             "INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, SIT_FICHA, SIT_REG) VALUES (71, 1001, 'A', 'E'), "
             "(71, 1002, 'A', 'E')");
     },
     [] { service::EXCLUIR_FICHAPRODUCAO(71); }},
    {"a contract invoice rewritten",
     {{"src/service/side/contrato.cpp", "GRAVAR_RELCONTRATOFAT"}},
     [] { executar("INSERT INTO relcontratofat (OC_CTS, NR_FAT, SIT_REG) VALUES ('CT-1', 1, 'E')"); },
     [] {
         // The stored invoice is number 1 and the call brings number 2 under the same contract, so
         // the number cannot be what leads to the row.
         service::FaturaContrato f;
         f.OC_CTS = plataforma::Valor(QStringLiteral("CT-1"));
         f.NR_FAT = plataforma::Valor(2);
         f.DT_VCTO = QDate(2027, 1, 10);
         f.VALOR = plataforma::Valor(plataforma::Decimal(500));
         service::GRAVAR_RELCONTRATOFAT(f, false);
     }},
});

// Test names accept only letters, digits and underscores, so the descriptions cannot serve as
// names and the index is used: the first case here ends in writer0. Numbering restarts in each
// group, and a case inserted midway renames those after it.
INSTANTIATE_TEST_SUITE_P(Bancada, EscritorServico, ::testing::ValuesIn(CASOS_BANCADA),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(Mesa, EscritorServico, ::testing::ValuesIn(CASOS_MESA),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(Orcamento, EscritorServico, ::testing::ValuesIn(CASOS_ORCAMENTO),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(ManutencaoOs, EscritorServico, ::testing::ValuesIn(CASOS_MANUTENCAO),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(Fichas, EscritorServico, ::testing::ValuesIn(CASOS_FICHA),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(FichaProducao, EscritorServico, ::testing::ValuesIn(CASOS_FICHA_PRODUCAO),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

// The prefix has to differ from the six above, since they instantiate the same suite and the index
// names repeat between them.
INSTANTIATE_TEST_SUITE_P(Escritores, EscritorServico, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
