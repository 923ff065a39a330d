// The writers of the fiscal documents, the purchase requests and the supplier orders, the
// transfers' abort and the shipment protocols' reversal on the receiving side, the statistics'
// deadline flags and the quality control's items, each run on a document or a unit with a closed
// record beside each live one (fechados.h).

#include "fechados.h"

#include "support/suporte.h"

#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "fiscal/prenota.h"
#include "fiscal/prenota_saida.h"
#include "purchasing/compra_direta.h"
#include "purchasing/solicitacao.h"
#include "receiving/efeitos_rme.h"
#include "receiving/estorno_rmx.h"
#include "receiving/registros_rme.h"
#include "reports/production/estatisticas.h"
#include "services/controle_qualidade.h"

#include <functional>

using namespace suporte;
using registros::Caso;

namespace {

// One test per entry of CASOS: the entry's fixture fills the tables, its step calls the writers it
// names, and registros::rodar receives the whole entry. The fixtures below insert the live rows
// (SIT_REG 'E'); they add no closed ones themselves. Numbers such as 9701 or 9711 are repeated in
// the fixture and in the step, so both have to change together.
class EscritorDocumentos : public suporte::Teste, public ::testing::WithParamInterface<Caso> {
protected:
    // The override hides the base's SetUp, so the base is called by hand and first; without that
    // call its preparation would not run for these cases. User 7 opens the main window because the
    // purchase request below belongs to him.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("7"));
    }
};

// The body holds no check of its own beyond what rodar and the steps' EXPECT lines make, so a
// further writer is covered by an entry in CASOS and not by another TEST_P.
TEST_P(EscritorDocumentos, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

// Incoming document 9701 of receipt protocol 9702 with two items.
void documento()
{
    // The other rows hang on this number: items, receipt and transport carry NR_FISCAL 9701, and
    // the volume reaches it in two hops, through IDtransp 9703.
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SPS, SIT_REG) VALUES (9701, 1, 300, 49, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, SPS, SIT_REG) VALUES (9701, '1', 49, 'E'), (9701, '2', 49, "
        "'E')");
    // The one row that ties protocol 9702 to document 9701. The laboratory's release is called
    // with 9702 alone, so nothing else in the fixture could lead it to the document.
    executar("INSERT INTO fiscal_arqlf_arqentrada (NR_FISCAL, RMR, SIT_REG) VALUES (9701, 9702, 'E')");
    executar("INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, SIT_REG) VALUES (9703, 9701, 'E')");
    executar("INSERT INTO fiscal_arqlf_transp_vol (IDvolume, IDtransp, QTD_VOL, SIT_REG) VALUES (9704, 9703, 1, 'E')");
}

// Purchase request 9711 of user 7 (the session's), under analysis with two items waiting for it, its
// workflow row; the direct purchase's order forecast 9712. User 8 is the supervisor of the
// requesting department 7.
void solicitacao()
{
    // The header starts at 150, the same status the conclusion and the abort are given as text;
    // changing it here means changing those calls.
    executar("INSERT INTO compra_scpra (NR_SCPRA, CUS, DOE, SPS, SIT_REG) VALUES (9711, 7, '7', 150, 'E')");
    // Item 1 is one unit of part 501 and item 2 two units of part 502. The cases count on this:
    // 501 is changed, positioned and added again, 502 is deleted.
    executar(
        "INSERT INTO compra_scpra_arqpedido (IDSCPRA, NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, SPS, SIT_REG) "
        "VALUES (97111, 9711, 1, 501, 1, 1, 150, 'E'), (97112, 9711, 2, 502, 2, 2, 150, 'E')");
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, PSE, SPS, SIT_REG) VALUES ('SCPRA', 9711, 9, 1700, 151, "
        "'E')");
    // The forecast's instalment '1' at 760 matches the arguments 1 and 760 of the reversal, which
    // also passes 770.
    executar("INSERT INTO fin_ocf (NR_OCF, SPS, SIT_REG) VALUES (9712, 760, 'E')");
    executar("INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, SPS, SIT_REG) VALUES (9712, '1', 760, 'E')");
    // Expense 9713 is tied to purchase 9714 by its detail row. The stock purchase's deletion is
    // called with 9714, not with the expense's own number.
    executar("INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (9713, 'E')");
    executar("INSERT INTO fin_despesa_reldados (NR_DESPESA, nCPRA) VALUES (9713, 9714)");
    // User 8's authority is a chain of four rows: user 8 has cRS 80, 80 is a supervisor, 80 works
    // in sector '97', and sector '97' belongs to department '7', the DOE of request 9711. Take one
    // link out and nothing joins him to the request.
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (8, 'SUPERVISOR', 80, 3, 'E')");
    executar("INSERT INTO sis_srs_supervisor (CRS, SIT_REG) VALUES (80, 'E')");
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
        "('97', 'BANCADA', '7', 'E')");
    executar("INSERT INTO sis_rs_funcionario_setor (cRS, SETOR, SIT_REG) VALUES (80, '97', 'E')");
}

// The same request with both its items approved by the supervisor.
void solicitacaoAnalisada()
{
    solicitacao();
    // The items move on to 151 while the header stays at 150, so the conclusion finds a request
    // still at 150 whose two items are already decided. CF_PSCPRA is 8, the user under whom that
    // case runs.
    executar("UPDATE compra_scpra_arqpedido SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 8, SPS = 151 WHERE NR_SCPRA = 9711");
}

// `passo` run as user `cus`, the session's user 7 given back after it.
void como(const char* cus, const std::function<void()>& passo)
{
    core::Sessao s = core::SESSAO();
    // Kept before the overwrite, because the same copy of the session serves both the switch and
    // the return. Just CUS differs between the two, so the rest of the session goes back as it was
    // read.
    const QString antes = s.CUS;
    s.CUS = QString::fromLatin1(cus);
    core::DEFINIR_SESSAO(s);
    // Runs at once, inside this call, so a step may capture its caller's locals by reference. A
    // failed EXPECT in it does not leave it, and the session is still given back below.
    passo();
    s.CUS = antes;
    core::DEFINIR_SESSAO(s);
}

// Transfer 9721 with an item, shipment protocol 9731 with an item and its pre-invoice 9732; the
// return ledger of unit 6001; the quality control's item of stock unit 9741.
void protocolos()
{
    // IDtRME 2 is the kind the abort receives as text beside number 9721.
    executar("INSERT INTO derec_rme (RME, IDtRME, SPS, SIT_REG) VALUES (9721, 2, 350, 'E')");
    executar(
        "INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, SPS, SIT_REG) VALUES (9721, 1, 'OS', 6001, 350, "
        "'E')");
    // Protocol 9731 and pre-invoice 9732 are not linked by any row of this fixture, which is why
    // the reversal's case gives each writer its own number.
    executar("INSERT INTO derec_rmx (RMX, IDtRMX, SPS, SIT_REG) VALUES (9731, 1, 470, 'E')");
    executar("INSERT INTO derec_rmx_reldados (RMX, ITEM, NR_OS, SPS, SIT_REG) VALUES (9731, 1, 6001, 470, 'E')");
    executar("INSERT INTO derec_rmx_arqpedido (RMX, ITEM, SIT_REG) VALUES (9731, 1, 'E')");
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SPS, SIT_REG) VALUES (9732, 1, 300, 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, SPS, SIT_REG) VALUES (9732, '1', 510, 'E')");
    // Received on 2026-11-01 and flagged 'OK'. The statistics' case runs for 2026-12-17, which is
    // 46 calendar days later.
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, TIPO_RS, SIT_FAT, DT_RCTO, PRAZO, SIT_REG) VALUES "
        "(6001, 1, 'CLIENTE', 'E', '2026-11-01', 'OK', 'E')");
    // Stock unit 9741 serves two cases: the transfer's effects find it as an item's CODIGO, the
    // quality control by the IDPROD of the detail row below.
    executar("INSERT INTO fiscal_lfrelestqvda_os (IDPROD, NR_OS, QTDE, SPS, SIT_REG) VALUES (9741, 6001, 1, 640, 'E')");
    executar(
        "INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, NR_OS, IDPROD, SPS, SIT_REG) VALUES "
        "(9742, 1, 6001, 9741, 420, 'E')");
}

// Plain text that the compiler does not compare with the functions called in the steps; a writer
// renamed or moved has to be corrected here and in its entry by hand.
const char* const PRENOTA = "src/fiscal/prenota.cpp";
const char* const SOLICITACAO = "src/purchasing/solicitacao.cpp";
const char* const COMPRA_DIRETA = "src/purchasing/compra_direta.cpp";
const char* const ESTORNO_RMX = "src/receiving/estorno_rmx.cpp";

// An entry gives its name, the writers as pairs of source file and function, the fixture and the
// step; two more members follow where a case needs them, the last being a list of tables. The
// lambdas are merely stored while the table is built, so no SQL runs before the test does.
const std::vector<Caso> CASOS = registros::declarar({
    {"a fiscal document's status and its items'",
     {{PRENOTA, "ATUALIZAR_STATUS_DOCUMENTO_FISCAL"}},
     documento,
     [] { fiscal::ATUALIZAR_STATUS_DOCUMENTO_FISCAL(9701, 186, 505); }},
    {"a receipt protocol's books and document at the laboratory's release",
     {{PRENOTA, "ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR"}},
     documento,
     [] { fiscal::ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(9702, 0, 177); }},
    {"a pre-note's volumes",
     {{"src/fiscal/prenota_saida.cpp", "GRAVAR_VOLUME_PRENOTA"}},
     documento,
     [] { fiscal::GRAVAR_VOLUME_PRENOTA(9703, plataforma::Valor(1), plataforma::Valor(3)); }},
    {"a purchase request concluded",
     {{SOLICITACAO, "CONCLUIR_SOLICITACAO"}},
     solicitacaoAnalisada,
     [] {
         // Concluded as user 8, who approved the items in the fixture. The item list is an
         // argument of the call, so it is read from the tables after the session has changed
         // hands.
         como("8", [] {
             EXPECT_TRUE(purchasing::CONCLUIR_SOLICITACAO(9711, QStringLiteral("URGENTE"), 152, QStringLiteral("150"),
                                                          purchasing::BUSCAR_ITENS_SOLICITACAO(9711)));
         });
     }},
    {"a purchase request's item changed, positioned and deleted",
     {{SOLICITACAO, "ALTERAR_ITEM_SOLICITACAO"},
      {SOLICITACAO, "POSICIONAR_ITEM_SOLICITACAO"},
      {SOLICITACAO, "EXCLUIR_ITEM_SOLICITACAO"}},
     solicitacao,
     [] {
         // Reads the request again at each use, so a step gets the item as the step before it left
         // it: after item 1 goes from 1 to 3, the positioning is given the item with the new
         // quantity. Numbers are compared as text because item() holds text.
         const auto item = [](long long numero) {
             for (const purchasing::ItemSolicitacao& i : purchasing::BUSCAR_ITENS_SOLICITACAO(9711))
                 if (i.item() == QString::number(numero)) return i;
             // With no such item the caller gets an empty one, and the failure shows in the EXPECT
             // of the step that used it.
             return purchasing::ItemSolicitacao{};
         };
         // Item 1 goes from quantity 1 to 3, and exactly one row may be touched.
         EXPECT_EQ(purchasing::ALTERAR_ITEM_SOLICITACAO(9711, 501, 1, plataforma::Decimal(3), QStringLiteral("URGENTE"),
                                                        item(1))
                       .linhas,
                   1);
         // Just the positioning belongs to the supervisor; the change before it and the deletion
         // after it run as user 7, who made the request.
         como("8", [&] {
             purchasing::PosicaoItem p;
             p.MOSTRADO = item(1);
             p.SPS = 153;
             EXPECT_TRUE(purchasing::POSICIONAR_ITEM_SOLICITACAO(p));
         });
         EXPECT_EQ(purchasing::EXCLUIR_ITEM_SOLICITACAO(9711, 502, 2, item(2)), "");
     }},
    {"a part added to a purchase request holding it already",
     {{SOLICITACAO, "GRAVAR_ITEM_ESTOQUE_SOLCPRA"}},
     solicitacao,
     [] {
         // Part 501 is already item 1 of the request with quantity 1, so these 2 units meet an
         // existing row.
         purchasing::NovoItem i;
         i.NR_SCPRA = 9711;
         i.CODPROD = 501;
         i.QTDE = plataforma::Decimal(2);
         i.SPS = 151;
         EXPECT_EQ(purchasing::GRAVAR_ITEM_ESTOQUE_SOLCPRA(i), 1);
     }},
    {"a purchase request aborted",
     {{SOLICITACAO, "ABORTAR_SOLICITACAO"}},
     solicitacao,
     [] { EXPECT_TRUE(purchasing::ABORTAR_SOLICITACAO(9711, QStringLiteral("150"))); }},
    {"a purchase request's workflow row",
     {{SOLICITACAO, "GRAVAR_FLUXO_TRABALHO"}},
     solicitacao,
     [] {
         // The workflow row was inserted at 151; 152 differs from it, so a write to it can be
         // seen.
         purchasing::FluxoSolicitacao f;
         f.NR_SCPRA = 9711;
         f.SPS_NEW = QStringLiteral("152");
         purchasing::GRAVAR_FLUXO_TRABALHO(f);
     }},
    {"a direct purchase's order forecast reversed and a stock purchase deleted",
     {{COMPRA_DIRETA, "ESTORNAR_FIN_OCF_PREVISAO"}, {COMPRA_DIRETA, "EXCLUIR_COMPRA_ESTOQUE"}},
     solicitacao,
     [] {
         EXPECT_EQ(purchasing::ESTORNAR_FIN_OCF_PREVISAO(9712, 1, 760, 770), 1);
         purchasing::EXCLUIR_COMPRA_ESTOQUE(9714, 9715);
     }},
    {"a transfer aborted",
     {{"src/receiving/efeitos_rme.cpp", "ABORTAR_RME"}},
     protocolos,
     [] { receiving::ABORTAR_RME(9721, QStringLiteral("2")); },
     {},
     // the transfer and its items (a non-conforming unit's position and availability: the case of
     // ATUALIZAR_NAOCONFORME)
     {"DEREC_RME", "DEREC_RME_RELDADOS"}},
    {"a transfer's status",
     {{"src/receiving/registros_rme.cpp", "GRAVAR_DEREC_RME"}},
     protocolos,
     [] {
         // Moves the transfer from the fixture's 350 to 380; the fields not set here keep the
         // defaults of the type.
         receiving::TransferenciaRme t;
         t.RME = QStringLiteral("9721");
         t.SPS_NEW = QStringLiteral("380");
         receiving::GRAVAR_DEREC_RME(t);
     }},
    {"a transfer's effects on the stock units of a unit's parts sale",
     {{"src/receiving/efeitos_rme.cpp", "ATUALIZAR_FISCAL_LFRELESTQVDA_OS"}},
     protocolos,
     [] {
         // The item's code is the stock unit's IDPROD, 9741, in text. The row it should reach was
         // inserted at 640 and the step asks for 641.
         receiving::EfeitosRme e;
         e.PRC = QStringLiteral("97605");
         e.PSE = QStringLiteral("5950");
         e.IDtRME = QStringLiteral("2");
         e.SPS_NEW = QStringLiteral("641");
         receiving::ItemRme item;
         item.CODIGO = QStringLiteral("9741");
         e.itens.push_back(item);
         receiving::TrabalhoRme t;
         receiving::ATUALIZAR_FISCAL_LFRELESTQVDA_OS(e, t);
     }},
    {"a shipment protocol's reversal: its pre-invoice, items and rows",
     {{ESTORNO_RMX, "ESTORNAR_PRENOTA_RMX"},
      {ESTORNO_RMX, "ESTORNAR_ITENS_PRENOTA_RMX"},
      {ESTORNO_RMX, "EXCLUIR_PROTOCOLO_RMX"}},
     protocolos,
     [] {
         // The document's two writers come first and the protocol's own rows last, in one step, so
         // the comparison covers the state after the whole reversal.
         receiving::ESTORNAR_PRENOTA_RMX(9732);
         receiving::ESTORNAR_ITENS_PRENOTA_RMX(9732);
         receiving::EXCLUIR_PROTOCOLO_RMX(9731);
     }},
    {"the statistics' deadline flags",
     {{"src/reports/production/estatisticas.cpp", "ATUALIZAR_PRAZO"}},
     protocolos,
     [] { reports::ATUALIZAR_PRAZO({}, QDate(2026, 12, 17), 10); }},
    {"the quality control's item of a stock unit",
     {{"src/services/controle_qualidade.cpp", "ATUALIZAR_STATUS_ITEM_CTRLQ"}},
     protocolos,
     [] { services::ATUALIZAR_STATUS_ITEM_CTRLQ(9741, 430); }},
});

// The tests are numbered by position, since the entries' names hold spaces and apostrophes that
// GoogleTest does not accept in a test name. An entry put in the middle renumbers those after it,
// which matters to any filter by name.
INSTANTIATE_TEST_SUITE_P(Escritores, EscritorDocumentos, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
