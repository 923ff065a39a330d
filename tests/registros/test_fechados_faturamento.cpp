// The writers of the shipment billing (the protocol's send, the decision on a refused protocol and
// the reversal, with the pre-invoice, the billing record, the receivable and the inputs of an
// industrialisation), each run on protocol 3101 of unit 6001 with a closed record beside each live
// one (fechados.h).

#include "fechados.h"
#include "rmx_teste.h"

#include "billing/codigos.h"
#include "billing/envio_rmx.h"
#include "billing/estorno_rmx.h"
#include "billing/industrializacao_rmx.h"
#include "billing/lancamentos_rmx.h"
#include "billing/prenota_envio_rmx.h"
#include "billing/registros_rmx.h"
#include "receiving/estorno_rmx.h"

using namespace suporte;
using registros::Caso;

namespace {

// Each entry of CASOS becomes one test on the same protocol. protocolo() writes the tables,
// passo(), recebido() and estorno() build in memory the arguments that name those same rows, and
// the entry's step hands them to the writers. The fixture's numbers and the arguments' must stay
// equal, because a writer called with another number would find none of these rows.
class EscritorFaturamento : public rmx::Teste, public ::testing::WithParamInterface<Caso> {};

// The entry is passed on whole; what distinguishes one writer's test from another's is in CASOS
// alone.
TEST_P(EscritorFaturamento, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

// Protocol 3101 of unit 6001, refused by packing (473), with its pre-invoice 9101 and its items,
// exit and reference rows, its billing record 9201 with its link to billed document 9301, the
// receivable 9401 with an instalment, the inputs 9501 and the labour 9601 of the pre-invoice, each
// with its detail, and its workflow row.
void protocolo()
{
    // The protocol, its item, its position and its workflow row all start at 473, so a writer that
    // moves one and forgets another leaves a visible difference.
    executar("INSERT INTO derec_rmx (RMX, IDtRMX, SPS, SIT_REG) VALUES (3101, 1, 473, 'E')");
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, NR_OS, SPS, SIT_REG) VALUES (3101, 1, 1, 6001, 473, 'E')");
    executar("INSERT INTO derec_rmx_serv (RMX, StDEV, SIT_REG) VALUES (3101, 1, 'E')");
    executar("INSERT INTO derec_rmx_posicao (RMX, SPS, SIT_REG) VALUES (3101, 473, 'E')");
    // CTRL and NR_CTRL together say whose row this is: the same table holds rows of kind 'OS' for
    // units, as the reversal's case adds below.
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, PSE, SPS, SIT_REG) VALUES ('RMX', 3101, 3, 1221, 473, 'E')");
    // An UPDATE and not an INSERT: unit 6001 has its position, availability, ledger and order rows
    // before this fixture runs. Where no row matched, the statement would change nothing and raise
    // no error, so these rows have to exist first.
    executar("UPDATE os_arquivo_posicao SET SPS = 474, SIT_REG = 'E' WHERE NR_OS = 6001");
    executar("UPDATE os_disponivel SET SRE = 'P', RMX = 3101, NR_FISCAL = 9101 WHERE NR_OS = 6001");
    executar("UPDATE fiscal_lfrelretorno SET SPS = 510, NR_FISCAL = 9101, SIT_REG = 'E' WHERE NR_OS = 6001");
    // Document, item, ledger and billing record share status 510 as well as number 9101.
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SPS, SIT_REG) VALUES (9101, 1, 300, 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, SPS, SIT_REG) VALUES (9101, 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG) VALUES (9101, 3101, 'E')");
    // 'ANTES' is a recognisable starting key: after the send has written the reference, a row
    // still holding it was not rewritten.
    executar("INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, CHAVE, SIT_REG) VALUES (9101, 0, 'ANTES', 'E')");
    executar("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, RMX, SPS, SIT_REG) VALUES (9201, 9101, 3101, 510, 'E')");
    // Billing record 9201 reaches billed document 9301 only through this link. The reversal's
    // writer is called with 9201, so without the link the fixture would give it no way to 9301.
    executar("INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (9201, 9301, 'E')");
    executar("INSERT INTO fatlog_arqrelfat (IDFat, SPS, SIT_REG) VALUES (9301, 710, 'E')");
    // The receivable is found by document 9101, its instalment by the receivable: 9101 leads to
    // 9401 and 9401 to 94011.
    executar("INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, SIT_REG) VALUES (9401, 9101, 'E')");
    executar("INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, SIT_REG) VALUES (94011, 9401, 1, 'E')");
    // Inputs and labour carry the document's number, their details just the number of their own
    // header. The reversal receives 9101 and has to pass through 9501 and 9601 to reach the detail
    // rows.
    executar("INSERT INTO ind_insumos (NR_INS, NR_FISCAL, SIT_REG) VALUES (9501, 9101, 'E')");
    // Worth 100 here, while the industrialisation's case gives a revenue of 50,00, so the inputs
    // are above the revenue and there is something to bring down.
    executar("INSERT INTO ind_insumos_arqpedido (NR_INS, Item, vNF, SIT_REG) VALUES (9501, 1, 100, 'E')");
    executar("INSERT INTO ind_insumos_arqpedido_detalhe (NR_INS, OSVDA, SIT_REG) VALUES (9501, 9102, 'E')");
    executar("INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, SIT_REG) VALUES (9601, 9101, 'E')");
    executar("INSERT INTO ind_maodeobra_detalhe (NR_IMO, NR_OS, SIT_REG) VALUES (9601, 6001, 'E')");
    executar("UPDATE fin_occ_arqpedido_detalhe SET SPS = 736, SIT_REG = 'E' WHERE NR_OS = 6001");
    executar("UPDATE fin_occ SET SIT_REG = 'E' WHERE NR_OCC = 71");
}

// The step on protocol 3101 and its unit 6001.
billing::EnvioRmx passo(const plataforma::Processo& pse, const char* sps)
{
    // Nothing is written here: this is the writers' argument, with the document numbers as text.
    // RECUSA stays at its default, which is what tells a protocol sent again from one taken back.
    billing::EnvioRmx e;
    e.PSE = pse.texto();
    e.SPS_NEW = QString::fromLatin1(sps);
    e.CUS = 7;
    e.RMX = QStringLiteral("3101");
    e.NR_FISCAL = QStringLiteral("9101");
    e.NR_FAT = QStringLiteral("9201");
    // One unit is enough, as the fixture's protocol has the single item of unit 6001.
    billing::UnidadeEnvio u;
    u.NR_OS = QStringLiteral("6001");
    u.PN_CLIENTE = QStringLiteral("PN-T1");
    e.unidades.push_back(u);
    return e;
}

// The refused protocol taken back (its rows cancelled, its unit free for billing again).
billing::EnvioRmx recebido()
{
    // The new status is left empty on purpose; a case that needs one sets SPS_NEW on the result,
    // as the one for the unit's position does with 450.
    billing::EnvioRmx e = passo(billing::PSE_RMX_RECUSADO, "");
    e.RECUSA = billing::RECUSA_RECEBER;
    return e;
}

// The reversal's argument for the same rows as passo(), with the numbers as integers and the
// receivable 9401 added. The units come as a list of their numbers.
billing::EstornoRmx estorno()
{
    billing::EstornoRmx e;
    e.RMX = 3101;
    e.NR_FISCAL = 9101;
    e.NR_FAT = 9201;
    e.NR_RECEITA = 9401;
    e.ordens = {6001};
    return e;
}

// These names live in the unnamed namespace, so the other test files can have their own PRENOTA or
// CASOS with different contents.
const char* const REGISTROS = "src/billing/registros_rmx.cpp";
const char* const LANCAMENTOS = "src/billing/lancamentos_rmx.cpp";
const char* const PRENOTA = "src/billing/prenota_envio_rmx.cpp";
const char* const ESTORNO = "src/billing/estorno_rmx.cpp";

// Each case starts again from its fixture, so the entries do not depend on one another's order;
// inside a step the calls do share the rows.
const std::vector<Caso> CASOS = registros::declarar({
    // its service row, pre-note link and position go through the writer every reversal of a
    // protocol shares
    {"a refused protocol taken back: the protocol, its items, service row and position",
     {{REGISTROS, "GRAVAR_DEREC_RMX"},
      {REGISTROS, "GRAVAR_DEREC_RMX_RELDADOS"},
      {"src/receiving/estorno_rmx.cpp", "ESTORNAR_REGISTROS_PROTOCOLO_RMX"},
      {REGISTROS, "GRAVAR_DEREC_RMX_POSICAO"}},
     protocolo,
     [] {
         // One argument serves the four calls, as the writers of a single step on the protocol
         // would receive it. The service row's writer is called too, though the entry names the
         // shared function it goes through.
         const billing::EnvioRmx e = recebido();
         billing::GRAVAR_DEREC_RMX(e);
         billing::GRAVAR_DEREC_RMX_RELDADOS(e);
         billing::GRAVAR_DEREC_RMX_SERV(e);
         billing::GRAVAR_DEREC_RMX_POSICAO(e);
     }},
    {"a refused protocol sent again: its items at the protocol's status",
     {{REGISTROS, "GRAVAR_DEREC_RMX_RELDADOS"}},
     protocolo,
     [] { billing::GRAVAR_DEREC_RMX_RELDADOS(passo(billing::PSE_RMX_RECUSADO, "470")); }},
    {"a refused protocol taken back: the unit's position, availability and the workflow row",
     {{REGISTROS, "GRAVAR_OS_ARQUIVO_POSICAO"},
      {REGISTROS, "GRAVAR_OS_DISPONIVEL"},
      {REGISTROS, "GRAVAR_FLUXO_TRABALHO"}},
     protocolo,
     [] {
         // Not const like the others, because the unit and its workflow row need a status to go to
         // and recebido() leaves it empty.
         billing::EnvioRmx e = recebido();
         e.SPS_NEW = QStringLiteral("450");
         billing::GRAVAR_OS_ARQUIVO_POSICAO(e);
         billing::GRAVAR_OS_DISPONIVEL(e);
         billing::GRAVAR_FLUXO_TRABALHO(e);
     }},
    {"a refused protocol taken back: the pre-invoice, its items and exit, the billing and the ledger",
     {{PRENOTA, "GRAVAR_FISCAL_ARQLF"},
      {PRENOTA, "GRAVAR_FISCAL_ARQLF_RELNOTA"},
      {PRENOTA, "GRAVAR_FISCAL_ARQLF_ARQSAIDA"},
      {LANCAMENTOS, "CANCELAR_FATLOG_FATFISCAL"},
      {LANCAMENTOS, "GRAVAR_FISCAL_LFRELRETORNO"}},
     protocolo,
     [] {
         const billing::EnvioRmx e = recebido();
         billing::GRAVAR_FISCAL_ARQLF(e);
         billing::GRAVAR_FISCAL_ARQLF_RELNOTA(e);
         billing::GRAVAR_FISCAL_ARQLF_ARQSAIDA(e);
         billing::CANCELAR_FATLOG_FATFISCAL(e);
         billing::GRAVAR_FISCAL_LFRELRETORNO(e);
     }},
    {"the send: the customer's purchase-order items and the pre-invoice's reference",
     {{LANCAMENTOS, "GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE"}, {PRENOTA, "GRAVAR_FISCAL_ARQLF_REFERENCIA"}},
     protocolo,
     [] {
         // A send needs more than passo() fills in: order 71, whose item of unit 6001 the fixture
         // put at 736, and the incoming document 900 for the reference.
         billing::EnvioRmx e = passo(billing::PSE_ENVIAR_EMBALAGEM, "474");
         e.NR_OCC = QStringLiteral("71");
         e.NR_FISCAL_ENTRADA = 900;
         e.UF_Dest = QStringLiteral("SP");  // what the reference takes of the customer
         billing::GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE(e);
         billing::GRAVAR_FISCAL_ARQLF_REFERENCIA(e);
     }},
    {"the reversal: the unit's position, availability and ledger",
     {{ESTORNO, "ESTORNAR_OS_ARQUIVO_POSICAO"},
      {ESTORNO, "ESTORNAR_OS_DISPONIVEL"},
      {ESTORNO, "ESTORNAR_FISCAL_LFRELRETORNO"}},
     [] {
         // protocolo() comes first, then the extra row. Afterwards the table holds a workflow row
         // for the protocol and one for unit 6001, told apart by CTRL, and this case is about the
         // second.
         protocolo();
         // the unit's own workflow row, which goes back with its position
         executar("INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, SPS, SIT_REG) VALUES ('OS', 6001, 3, 474, 'E')");
     },
     [] {
         // The three calls are given equal, freshly built arguments, so nothing one of them might
         // do to its argument reaches the next.
         billing::ESTORNAR_OS_ARQUIVO_POSICAO(estorno());
         billing::ESTORNAR_OS_DISPONIVEL(estorno());
         billing::ESTORNAR_FISCAL_LFRELRETORNO(estorno());
     }},
    {"the reversal: the protocol's position, service rows and pre-invoice link",
     {{"src/receiving/estorno_rmx.cpp", "ESTORNAR_REGISTROS_PROTOCOLO_RMX"}},
     protocolo,
     [] { receiving::ESTORNAR_REGISTROS_PROTOCOLO_RMX(3101); }},
    {"the reversal: the billing, the receivable and the inputs",
     {{ESTORNO, "GRAVAR_FATLOG_ARQRELFAT"},
      {ESTORNO, "ESTORNAR_FATLOG_FATURAMENTO"},
      {ESTORNO, "ESTORNAR_IND_INSUMOS_MAODEOBRA"}},
     protocolo,
     [] {
         // The three writers start from different numbers of the same billing: 9201 the billing
         // record, estorno() all of them, 9101 the document that the inputs and the labour refer
         // to.
         billing::GRAVAR_FATLOG_ARQRELFAT(9201);
         billing::ESTORNAR_FATLOG_FATURAMENTO(estorno());
         billing::ESTORNAR_IND_INSUMOS_MAODEOBRA(9101);
     }},
    {"the inputs of an industrialisation brought down to the revenue",
     {{"src/billing/industrializacao_rmx.cpp", "CARREGAR_GRIDPEDIDO_IND"}},
     protocolo,
     [] { billing::CARREGAR_GRIDPEDIDO_IND(9501, QStringLiteral("50,00"), QStringLiteral("1")); }},
});

// Names are made from the index because the descriptions contain spaces and colons, which
// GoogleTest refuses; the index follows the order of CASOS.
INSTANTIATE_TEST_SUITE_P(Escritores, EscritorFaturamento, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
