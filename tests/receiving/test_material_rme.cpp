// The material a department puts on a new internal transfer: the units production control and
// the laboratory send and the stock items quality control released, narrowed by the search
// panel; the marked rows copied into the item grid; the destination department and sector.

#include "tela_rme.h"

#include "receiving/destino_rme.h"
#include "receiving/listas_rme.h"
#include "receiving/material_rme.h"

#include <algorithm>

using namespace tela_rme;
using receiving::FiltroMaterialRme;

namespace {

// The control numbers (column 7) of a list, in its order.
QStringList controles(const std::vector<receiving::LinhaMaterialRme>& linhas)
{
    QStringList r;
    for (const auto& l : linhas) r << l.NR_CTRL;
    return r;
}

// Takes a copy and sorts it as text. Used where a test checks which rows are listed and leaves
// their order open.
QStringList ordenados(QStringList l)
{
    l.sort();
    return l;
}

// The base filter of the search tests: production control's send to the laboratory, type 5. Tests
// change single fields of the copy they receive.
FiltroMaterialRme laboratorio()
{
    FiltroMaterialRme f;
    f.PRC = "97601";
    f.PSE = "209";
    f.IDtRME = "5";
    return f;
}

// A row of the material grid with the cells as the list wrote them.
QStringList linha(const Grade& g, int l)
{
    // Column 0, the mark, is included, so an expected row starts with an empty text while nothing
    // is marked.
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(l, c);
    return r;
}

TEST(MaterialRme, TheStatusAModesProcessWaitsAt)
{
    // The status depends on process, mode and sometimes type: under 97601, mode 209 waits at 330
    // for type 5, at 301 for type 8 and has no condition for type 1. The same mode 209 under the
    // unknown process 97699 gives none either.
    const struct {
        const char *prc, *pse, *tipo;
        long long sps;  // 0: no condition
    } casos[] = {{"97601", "206", "", 0},      {"97601", "207", "", 360},   {"97601", "208", "", 361},
                 {"97601", "209", "5", 330},   {"97601", "209", "8", 301},  {"97601", "209", "1", 0},
                 {"97601", "210", "", 368},    {"97601", "211", "", 301},   {"97601", "999", "", 0},
                 {"97605", "5956", "27", 431}, {"97605", "", "", 431},      {"97606", "226", "9", 258},
                 {"97606", "226", "10", 257},  {"97606", "226", "25", 256}, {"97606", "226", "26", 259},
                 {"97606", "226", "5", 0},     {"97606", "227", "", 285},   {"97606", "228", "", 283},
                 {"97606", "229", "", 284},    {"97606", "225", "", 0},     {"97604", "221", "6", 0},
                 {"97699", "209", "5", 0}};
    for (const auto& c : casos) {
        const auto sps = receiving::STATUS_MATERIAL_RME(c.prc, c.pse, c.tipo);
        // value_or(0) turns a missing status into the 0 of the table, so 0 must not become a real
        // status here.
        EXPECT_EQ(sps.value_or(0), c.sps) << c.prc << " " << c.pse << " " << c.tipo;
    }
}

// What production control's sends list besides the units their own road brings: the internal
// production orders the bench's finish hands to it (910 divergent, to the laboratory for repair;
// 911 to return, to the expedition) and the units of a type-17 transfer it received (339), with
// the units it received at 301.
// A new transfer's items are copied as its material list shows them: every production-control
// send copies units; quality control's send to the laboratory copies the stock material its
// search lists for type 2 and units otherwise, its other sends material; the laboratory's sends
// units and its receipt nothing; any other mode material.
TEST(MaterialRme, TheItemsOfANewTransferAreCopiedAsItsListShowsThem)
{
    using receiving::ListaMaterial;
    // The type counts for mode 5956: type 2 copies as CTRLQ, while 27 and an empty type copy as
    // UNIDADES. NENHUMA is a result of its own, expected for the laboratory's receipt, and differs
    // from the fallback CTRLQ.
    const struct {
        const char *prc, *pse, *tipo;
        ListaMaterial copia;
    } casos[] = {{"97601", "207", "", ListaMaterial::UNIDADES},  {"97601", "208", "11", ListaMaterial::UNIDADES},
                 {"97601", "209", "5", ListaMaterial::UNIDADES}, {"97601", "210", "", ListaMaterial::UNIDADES},
                 {"97601", "211", "", ListaMaterial::UNIDADES},  {"97605", "5956", "27", ListaMaterial::UNIDADES},
                 {"97605", "5956", "2", ListaMaterial::CTRLQ},   {"97605", "5956", "", ListaMaterial::UNIDADES},
                 {"97605", "5952", "", ListaMaterial::CTRLQ},    {"97605", "5954", "6", ListaMaterial::CTRLQ},
                 {"97606", "226", "25", ListaMaterial::UNIDADES}, {"97606", "229", "", ListaMaterial::UNIDADES},
                 {"97606", "225", "", ListaMaterial::NENHUMA},   {"97604", "221", "", ListaMaterial::CTRLQ}};
    for (const auto& c : casos)
        EXPECT_EQ(receiving::COPIA_DOS_ITENS_RME(c.prc, c.pse, c.tipo), c.copia) << c.prc << " " << c.pse << " " << c.tipo;
}

TEST(MaterialRme, TheStatusesAModesProcessLists)
{
    using S = std::vector<long long>;
    // Vectors are compared in order: the status of STATUS_MATERIAL_RME comes first and the extra
    // one after it, as in 330 then 910 for mode 209, type 5. An empty vector lifts the status
    // condition; it does not mean an empty list.
    const struct {
        const char *prc, *pse, *tipo;
        S sps;  // none: no condition
    } casos[] = {{"97601", "207", "1", {360, 911}}, {"97601", "209", "5", {330, 910}},
                 {"97601", "209", "8", {301, 339}}, {"97601", "211", "20", {301, 339}},
                 {"97601", "208", "11", {361}},     {"97601", "210", "13", {368}},
                 {"97601", "209", "1", {}},         {"97605", "5956", "27", {431}},
                 {"97606", "226", "25", {256}},     {"97606", "225", "", {}}};
    for (const auto& c : casos)
        EXPECT_EQ(receiving::STATUSES_MATERIAL_RME(c.prc, c.pse, c.tipo), c.sps)
            << c.prc << " " << c.pse << " " << c.tipo;
}

// Database fixture for the list functions, without a screen. The plain TEST cases above need no
// workshop data, because they check rules that depend on their arguments alone.
class MaterialRmeBanco : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregar();
    }
};

TEST_F(MaterialRmeBanco, TheSearchPanelNarrowsTheUnitsAndTheSortTextsOrderThem)
{
    // production control's send to the laboratory: units 7301 and 7302 at 330, never 7303 at 301
    const struct {
        const char* caso;
        // Each case changes a fresh base filter through this function, so a row of the table holds
        // just the fields its search sets.
        std::function<void(FiltroMaterialRme&)> painel;
        QStringList esperado;
    } casos[] = {
        {"nothing chosen", [](FiltroMaterialRme&) {}, {"7301", "7302"}},
        {"a customer",
         [](FiltroMaterialRme& f) {
             // With IDcRS 1 the party is found by CRS; the next case has IDcRS 4, a branch, and is
             // found by CMZ, its headquarters' code. The same 7300 therefore gives 7301 here and
             // 7302 there.
             f.IDtRS = "1";
             f.IDcRS = "1";
             f.CRS = "7300";
         },
         {"7301"}},
        {"a branch's headquarters",
         [](FiltroMaterialRme& f) {
             f.IDtRS = "1";
             f.IDcRS = "4";
             f.CMZ = "7300";
         },
         {"7302"}},
        {"a branch without its headquarters",
         [](FiltroMaterialRme& f) {
             // A headquarters code of 0 counts as none chosen: the party adds no narrowing and
             // both units stay.
             f.IDtRS = "1";
             f.IDcRS = "4";
             f.CMZ = "0";
         },
         {"7301", "7302"}},
        {"another party type filters by type alone",
         [](FiltroMaterialRme& f) {
             // Both units belong to parties of type 1, as the cases above show, so type 2 leaves
             // nothing, even with a code that exists for a customer.
             f.IDtRS = "2";
             f.IDcRS = "1";
             f.CRS = "7300";
         },
         {}},
        {"a company",
         [](FiltroMaterialRme& f) {
             // The code 7300 finds a customer's unit under type 1; under type 10 it must not.
             f.IDtRS = "10";
             f.CRS = "7300";
         },
         {}},
        {"the product's sector", [](FiltroMaterialRme& f) { f.cSetor_csta = "402"; }, {"7301"}},
        {"sector 0 is none", [](FiltroMaterialRme& f) { f.cSetor_csta = "0"; }, {"7301", "7302"}},
        {"a product", [](FiltroMaterialRme& f) { f.CODPROD = "7703"; }, {"7302"}},
        {"an internal control number", [](FiltroMaterialRme& f) { f.NUMERO = "P007302"; }, {"7302"}},
        {"an incoming invoice", [](FiltroMaterialRme& f) { f.NR_NFE = "8801"; }, {"7301"}},
        {"an invoice that is no number matches nothing", [](FiltroMaterialRme& f) { f.NR_NFE = "8801'"; }, {}},
        // a label that is no number adds no condition, and never reaches the statement's text
        {"labels that are no numbers",
         [](FiltroMaterialRme& f) {
             f.cSetor_csta = "402 OR 1=1";
             f.CODPROD = "7703) OR (1=1";
             f.IDtRS = "1 OR 1=1";
         },
         {"7301", "7302"}},
        {"a party code that is no number",
         [](FiltroMaterialRme& f) {
             // A bad party code behaves like the bad labels above and leaves both units. The
             // invoice number differs: there a text that is no number empties the list.
             f.IDtRS = "1";
             f.IDcRS = "1";
             f.CRS = "X";
         },
         {"7301", "7302"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Built anew in each pass, or the fields of one case would narrow the next.
        FiltroMaterialRme f = laboratorio();
        c.painel(f);
        // Sorted before comparing: the order is checked separately below, with the sort texts.
        EXPECT_EQ(ordenados(controles(receiving::LISTAR_MATERIAL_RME(f))), c.esperado);
        // Reads the statement text after the listing. The row check alone would not show whether a
        // label had been written into it.
        EXPECT_FALSE(G_SQL.contains("OR 1=1"));
    }

    // No sorting by the test here, since the order is the point. By RAZAO SOCIAL 7301 leads: the
    // screen test below shows its party as CLIENTE SETE TRES, against FILIAL SUL for 7302.
    const struct {
        const char* ordem;
        QStringList esperado;
    } ordens[] = {
        {"PARTNUMBER", {"7302", "7301"}}, {"CTRL INTERNO", {"7301", "7302"}}, {"RAZAO SOCIAL", {"7301", "7302"}}};
    for (const auto& o : ordens) {
        FiltroMaterialRme f = laboratorio();
        f.ORDENAR = o.ordem;
        EXPECT_EQ(controles(receiving::LISTAR_MATERIAL_RME(f)), o.esperado) << o.ordem;
    }
    // the laboratory's process 226 without a type of its own lists every active unit
    FiltroMaterialRme f = laboratorio();
    f.PRC = "97606";
    f.PSE = "226";
    f.IDtRME = "";
    const QStringList todos = controles(receiving::LISTAR_MATERIAL_RME(f));
    // Looks for the three units instead of comparing the whole list, which may hold other active
    // units. 7303, at 301, shows that no status condition remains.
    for (const char* os : {"7301", "7302", "7303"}) EXPECT_TRUE(todos.contains(os)) << os;
}

TEST_F(MaterialRmeBanco, TheSendToTheLaboratoryListsTheDivergentInternalOrdersToo)
{
    // Moves 7303 from 301 to 910, the second status that mode 209 lists for type 5.
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 910 WHERE NR_OS = 7303");
    EXPECT_EQ(ordenados(controles(receiving::LISTAR_MATERIAL_RME(laboratorio()))),
              (QStringList{"7301", "7302", "7303"}));
    FiltroMaterialRme f = laboratorio();
    // Type 8 lists 301 and 339. 7303 has just left 301 and the other two are at 330, so nothing
    // remains.
    f.IDtRME = "8";
    EXPECT_TRUE(controles(receiving::LISTAR_MATERIAL_RME(f)).isEmpty()) << "not under another type";
}

TEST_F(MaterialRmeBanco, QualityControlListsItsInspectedItemsByProcess)
{
    // Modes share the same stock items but not the same selection: 79 is listed under 5950 and
    // 5957 alone, and 5955 and 5953 start out empty.
    const struct {
        const char* pse;
        QStringList esperado;
    } casos[] = {{"5950", {"77", "78", "79"}}, {"5951", {"77", "78"}}, {"5952", {"77", "78"}}, {"5954", {"77", "78"}},
                 {"5956", {"77", "78"}},       {"5957", {"79"}},       {"5955", {}},           {"5953", {}}};
    for (const auto& c : casos) {
        const auto linhas = receiving::LISTAR_MATERIAL_CTRLQ_RME(c.pse);
        // the cancelled inspection row of 77 is not listed
        EXPECT_EQ(ordenados(controles(linhas)), c.esperado) << c.pse;
    }
    // the consumed stock items of 5955, at 442
    suporte::executar(
        "INSERT INTO fiscal_lfrelestqvda_os (IDPROD, NR_OS, QTDE, SPS, SIT_REG) VALUES "
        "(79, 7303, 1, 442, 'E'), (78, 7303, 1, 441, 'E')");
    // Of the two rows inserted, 79 at 442 is listed and 78 at 441 is not, so the status of the
    // consumption row decides.
    EXPECT_EQ(controles(receiving::LISTAR_MATERIAL_CTRLQ_RME("5955")), QStringList{"79"});
}

// ---------------------------------------------------------------------------------------------
// On the screen

class TelaMaterialRme : public TelaRme {
protected:
    // Quality control's send to the stock, its released items listed.
    DEREC_FRMPSS_RME& ctrlq(const char* processo = "CQ03-ENVIAR MATERIAL P/ESTOQUE")
    {
        // Choosing the process loads the material list, so a test must prepare its data and
        // expected messages before calling this. The method is named with TelaRme:: because the
        // parameter processo hides it.
        DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLQ");
        TelaRme::processo(t, QString::fromUtf8(processo));
        return t;
    }
};

TEST_F(TelaMaterialRme, QualityControlsSendListsTheItemsItReleased)
{
    DEREC_FRMPSS_RME& t = ctrlq();
    EXPECT_EQ(t.LBLPSE->text(), "5952");
    EXPECT_EQ(t.LBLAJUDA->text(), "Selecione os Itens Que Deseja Enviar ");
    // A reference to the live grid: later reads see what clicks and reloads have changed.
    const Grade& g = *t.GRIDDADOS;
    // The header row and two items. The rows are read by index below, hence the ASSERT.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 37);
    EXPECT_EQ(g.TextMatrix(0, 0), "SEL");
    EXPECT_EQ(ordenados(coluna(g, 7)), (QStringList{"77", "78"}));
    // The order of the two items is not assumed: 77 is looked up, and the other item is then in
    // row 3 - l77, that is 2 for 1 and 1 for 2.
    const int l77 = g.TextMatrix(1, 7) == "77" ? 1 : 2;
    // Starts as 37 empty texts, so every column not filled in below is checked to be empty.
    QStringList esperado(37);
    esperado[1] = "4455";
    esperado[2] = "QC-7701";
    esperado[3] = "FONTE DE ALIMENTACAO 77";
    esperado[4] = "PN-77";
    esperado[5] = "2";
    esperado[6] = "IDPROD";
    esperado[7] = "77";
    esperado[8] = "SE-77";
    esperado[9] = "P000077";
    esperado[11] = "7700";
    esperado[14] = "7701";
    esperado[15] = "FORNCEDOR";
    esperado[16] = "FORNECEDOR SETENTA";
    esperado[18] = "LIBERADO PELO CTRLQ";
    EXPECT_EQ(linha(g, l77), esperado);
    EXPECT_EQ(g.TextMatrix(3 - l77, 5), "1") << "a quantity of Null lists 1";
    EXPECT_EQ(g.Row(), 2);
    // the counter counts the rows marked: none before a mark, then each mark and "MARCAR TODOS"
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 0 Items");
    EXPECT_TRUE(t.visivel("BTMARCAR"));
    EXPECT_TRUE(t.visivel("LBLITENSELECIONADOS"));
    suporte::clicarGrade(t, "GRIDDADOS", 1, 1);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");
    // With one row already marked, the button marks the rest and the count goes to 2, not 3.
    // Pressed again with both marked, it clears them.
    suporte::clicar(t, "BTMARCAR");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    suporte::clicar(t, "BTMARCAR");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 0 Items");
    // back at the start, the workflow list shows no count of the rows marked before
    suporte::clicarGrade(t, "GRIDDADOS", 1, 1);
    suporte::clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS"));
}

TEST_F(TelaMaterialRme, ProductionControlsSendListsItsUnitsAndTheSearchNarrowsThem)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    processo(t, "CP04-ENVIAR MATERIAL P/LABORATORIO");
    // Choosing the process sets the transfer type too; the list depends on it, as type 5 brings
    // the units at 330.
    EXPECT_EQ(t.LBLIDtRME->text(), "5");
    const Grade& g = *t.GRIDDADOS;
    EXPECT_EQ(g.TextMatrix(0, 34), "DOCUMENTO");
    ASSERT_EQ(ordenados(coluna(g, 7)), (QStringList{"7301", "7302"}));
    const int l = g.TextMatrix(1, 7) == "7301" ? 1 : 2;
    const QStringList u = linha(g, l);
    // One text per column, in grid order, from 0 to 36. Column 7 is the control number and column
    // 34 the 52S label, so an entry added or dropped shifts every check after it.
    const QStringList esperado{"",
                               "8801",
                               "SV-7702",
                               "NOTEBOOK SETE",
                               "PN-B",
                               "1",
                               "OS",
                               "7301",
                               "SN-7301",
                               "P007301",
                               "SC-7301",
                               "1",
                               "BANCADA",
                               "OK",
                               "7702",
                               "CLIENTE",
                               "CLIENTE SETE TRES",
                               "19",
                               "7300",
                               "84713012",
                               "1",
                               "97301",
                               "IBM",
                               "01/12/2026",
                               "1.234,50",
                               "PO-7301",
                               "7301",
                               "L73",
                               "DEVOLVER REPARADO",
                               "73",
                               "5",
                               "PN-DIV",
                               "S",
                               "7373",
                               "52S-7301-A",
                               "S",
                               "AGUARDA ENVIO AO LABORATORIO"};
    EXPECT_EQ(u, esperado);
    // the branch's own name; a unit without its customer order, label or restriction
    const QStringList filial = linha(g, 3 - l);
    EXPECT_EQ(filial[16], "FILIAL SUL");
    EXPECT_EQ(filial[23], "");
    EXPECT_EQ(filial[24], "");
    EXPECT_EQ(filial[34], "");
    // CONTADOR_ITENS counts the rows listed, while the label counts the rows marked; hence 2
    // against 0.
    EXPECT_EQ(t.CONTADOR_ITENS, 2);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 0 Items") << "nothing marked yet";
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));

    // the search again, for the branch's headquarters, sorted by part number
    t.LBLIDtRS->setText("1");
    t.LBLIDcRS->setText("4");
    t.LBLCMZ->setText("7300");
    // Reads the search labels again and refills the same grid, so g needs no new lookup.
    t.CARREGAR_GRIDMATERIAL();
    EXPECT_EQ(coluna(g, 7), QStringList{"7302"});
    // Clearing the party type is enough to lift the party filter: IDcRS and CMZ still hold 4 and
    // 7300, yet both units return below.
    t.LBLIDtRS->clear();
    t.CMBORDENAR->setTextValue("PARTNUMBER");
    t.CARREGAR_GRIDMATERIAL();
    EXPECT_EQ(coluna(g, 7), (QStringList{"7302", "7301"}));

    // nothing found: the message, the header row alone, no mark-all
    t.TXTNUMERO->setText("P009999");
    // Registered before the call that shows it, because the message appears during the reload.
    mensagens.esperar(receiving::SEM_ITENS_RME);
    t.CARREGAR_GRIDMATERIAL();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_FALSE(t.visivel("BTMARCAR"));
    EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS"));
    // The counter goes back to 0 and does not keep the 2 of the previous search.
    EXPECT_EQ(t.CONTADOR_ITENS, 0);
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
}

TEST_F(TelaMaterialRme, QualityControlWithNothingReleasedSaysSo)
{
    // Must run before the screen is opened on the process: the list is read at that moment and
    // would still find the items.
    suporte::executar("UPDATE ctrlqp_arquivo_ctrlq_detalhe SET SPS = 431 WHERE NR_ICQ = 7701");
    mensagens.esperar(receiving::SEM_ITENS_RME);
    DEREC_FRMPSS_RME& t = ctrlq();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.visivel("BTMARCAR"));
    EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS"));
}

TEST_F(TelaMaterialRme, TheMarkedRowsAreCopiedIntoTheItemGrid)
{
    DEREC_FRMPSS_RME& t = ctrlq();
    Grade& material = *t.GRIDDADOS;
    // Writes the marks straight into the cells, without clicks, so the copy is tested apart from
    // the marking.
    material.setTextMatrix(1, 0, "SIM");
    material.setTextMatrix(2, 0, "SIM");
    // the copy takes the rows as the list gave them
    ASSERT_EQ(t.materialMostrado.size(), 2u);
    // A changed label must not reach the item grid: column 34 there is expected to hold "SIM" for
    // both rows.
    t.materialMostrado[1].IBM_52S = "OUTRO";
    t.CARREGAR_GRIDRELDADOS();
    const Grade& itens = *t.GRIDRELDADOS;
    ASSERT_EQ(itens.Rows(), 3);
    EXPECT_EQ(itens.TextMatrix(0, 0), "ITEM");
    EXPECT_EQ(coluna(itens, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(itens, 7), (QStringList{material.TextMatrix(1, 7), material.TextMatrix(2, 7)}));
    EXPECT_EQ(coluna(itens, 34), (QStringList{"SIM", "SIM"}));
    // Row 2 of both grids is compared, which works because both rows are marked and the copy keeps
    // their order.
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 11, 14, 15, 16, 18})
        EXPECT_EQ(itens.TextMatrix(2, c), material.TextMatrix(2, c)) << c;
    EXPECT_EQ(t.LBLITEMS->text(), "2");
    // the transfer counts the quantities it carries (once "0" whatever it carried)
    EXPECT_EQ(t.LBLQTDEITEMS->text(), "3");

    // only an exact "SIM" marks; a second copy starts again from 1
    const struct {
        // With "sim" and "SIM" just row 2 is copied: it becomes item 1 and brings its quantity of
        // 1. With no exact mark the item label is empty, while the quantity reads "0".
        const char *marca1, *marca2;
        QStringList itens;
        const char *rotulo, *quantidade;
    } casos[] = {{"sim", "SIM", {"1"}, "1", "1"}, {"SIM ", "Sim", {}, "", "0"}, {"", "SIM", {"1"}, "1", "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.marca1) + "/" + c.marca2);
        material.setTextMatrix(1, 0, c.marca1);
        material.setTextMatrix(2, 0, c.marca2);
        t.CARREGAR_GRIDRELDADOS();
        // The header row stays even when nothing is copied. Rows of the previous case must be
        // gone, or the count would be too high.
        EXPECT_EQ(itens.Rows(), 1 + c.itens.size());
        EXPECT_EQ(coluna(itens, 0), c.itens);
        EXPECT_EQ(t.LBLITEMS->text(), c.rotulo);
        EXPECT_EQ(t.LBLQTDEITEMS->text(), c.quantidade);
    }
}

TEST_F(TelaMaterialRme, TheMarkedUnitsAreCopiedWithTheirVolumes)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    processo(t, "CP04-ENVIAR MATERIAL P/LABORATORIO");
    Grade& material = *t.GRIDDADOS;
    // Each volume is rounded to a whole number before adding, halves going to the even one: "0,5"
    // + "0,5" is 0 + 0 = 0, and "1,5" + "1" is 2 + 1 = 3. An empty text or a word counts as 0, so
    // "DOIS" + "2" gives 2.
    const struct {
        const char *volume1, *volume2, *total;
    } casos[] = {{"1", "1", "2"},    {"2", "3", "5"},     {"", "1", "1"},
                 {"DOIS", "2", "2"}, {"0,5", "0,5", "0"}, {"1,5", "1", "3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.volume1) + "+" + c.volume2);
        material.setTextMatrix(1, 0, "SIM");
        material.setTextMatrix(2, 0, "SIM");
        // the volumes of the units as the list gave them
        ASSERT_EQ(t.materialMostrado.size(), 2u);
        // The volumes are changed in materialMostrado and not in the grid, since the copy takes
        // its values from there; the grid supplies the marks.
        t.materialMostrado[0].QTD_VOL = c.volume1;
        t.materialMostrado[1].QTD_VOL = c.volume2;
        t.CARREGAR_GRIDSERVICO_SELECIONADO();
        const Grade& itens = *t.GRIDRELDADOS;
        ASSERT_EQ(itens.Rows(), 3);
        EXPECT_EQ(itens.TextMatrix(0, 34), "PRINT");
        // Column 0 holds the item number in place of the mark, which is why the comparison below
        // starts at column 1.
        EXPECT_EQ(coluna(itens, 0), (QStringList{"1", "2"}));
        // every column as the unit's, the 52S label included
        for (int l = 1; l <= 2; ++l)
            for (int c2 = 1; c2 < 37; ++c2)
                EXPECT_EQ(itens.TextMatrix(l, c2), t.materialMostrado[l - 1].celulas()[c2]) << l << "," << c2;
        EXPECT_EQ(t.LBLITEMS->text(), "2");
        EXPECT_EQ(t.LBLQTDEITEMS->text(), c.total);
    }
}

TEST_F(TelaMaterialRme, TheDepartmentListsItsSectorsAndTheSectorItsOwnCode)
{
    // quality control's send of units to the laboratory, none waiting
    mensagens.esperar(receiving::SEM_ITENS_RME);
    DEREC_FRMPSS_RME& t = ctrlq("CQ07-ENVIAR MATERIAL P/LABORATORIO");
    // the screen as the destination's choice leaves it: the send's page, its departments
    t.TABGERAL->setTabVisible(1, true);
    t.FRAENVIO_DETALHE->show();
    t.FRAENVIO_DETALHE->setEnabled(true);
    t.TABGERAL->setTab(1);
    // Replaces the departments with two known ones, so the choices below do not depend on what the
    // screen had loaded.
    t.CMBNOME_DEPTO->Clear();
    for (const char* d : {"LABORATORIO INTERNO", "OFICINA EXTERNA"}) t.CMBNOME_DEPTO->AddItem(d);
    // Disabled on purpose, so that finding it enabled below proves that the choice of a department
    // did it.
    t.CMBNOME_SETOR->setEnabled(false);
    // A marker text: if the choice of a department wrote a passage, "ANTES" would be lost.
    t.LBLPASSAGEM_DEPTO_SETOR->setText("ANTES");

    escolherTexto(t, "CMBNOME_DEPTO", "LABORATORIO INTERNO");
    EXPECT_EQ(t.LBLcDepto->text(), "40");
    EXPECT_TRUE(t.CMBNOME_SETOR->isEnabled());
    EXPECT_EQ(itens(*t.CMBNOME_SETOR), (QStringList{"BANCADA", "GERAL"}));
    // quality control's route to the laboratory keeps the passage
    EXPECT_EQ(t.LBLEMISSOR_DEPTO_SETOR->text(), "Depto .: 14-CTRL QUALIDADE Setor .:8-CQ");
    EXPECT_EQ(t.LBLPASSAGEM_DEPTO_SETOR->text(), "ANTES");
    // This is the fixed text of the 5956 route, not built from the code chosen: it says 4 while
    // LBLcDepto holds 40.
    EXPECT_EQ(t.LBLDESTINO_DEPTO_SETOR->text(), "Depto .: 4-LABORATORIO INTERNO");
    // A department alone is not enough to release; the button appears once a sector is chosen.
    EXPECT_FALSE(t.visivel("BTLIBERAR"));

    escolherTexto(t, "CMBNOME_SETOR", "GERAL");
    EXPECT_EQ(t.LBLcSetor->text(), "401") << "not the other department's GERAL (395)";
    EXPECT_TRUE(t.visivel("BTLIBERAR"));

    // the other department: its own GERAL; a department without sectors lists none
    escolherTexto(t, "CMBNOME_DEPTO", "OFICINA EXTERNA");
    EXPECT_EQ(t.LBLcSetor->text(), "401") << "kept until a sector is chosen again";
    escolherTexto(t, "CMBNOME_SETOR", "GERAL");
    // The same sector name gives 401 or 395 depending on the department, so the code has to be
    // looked up by both.
    EXPECT_EQ(t.LBLcSetor->text(), "395");
}

TEST(DestinoRme, TheFixedRoutesOfTheSendsAndTheTypes)
{
    using receiving::RotaRme;
    // Gives a missing value a visible text, so that a part the route leaves alone cannot be
    // confused with one it sets to an empty text.
    const auto texto = [](const std::optional<QString>& t) { return t ? *t : QStringLiteral("(unchanged)"); };
    const auto rota = [&](const RotaRme& r) {
        return QStringList{texto(r.emissor), texto(r.passagem), texto(r.destino)};
    };
    const QStringList nenhuma{"(unchanged)", "(unchanged)", "(unchanged)"};
    // Expected twice below: for quality control's mode 5952 and for transfer type 6.
    const QStringList ctrlqEstoque{"Depto .: 14-CTRL QUALIDADE Setor .:8-CQ", "Depto .: 19-DEREC Setor .:11-EMBALAGEM",
                                   "Depto .: 12-ESTOQUE Setor .:7-ESTOQUE"};
    EXPECT_EQ(rota(receiving::ROTA_DO_PROCESSO_RME("97601", "209")),
              (QStringList{"Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR", "NÃO TEM", "Depto .: 4-LABORATORIO INTERNO "}));
    EXPECT_EQ(rota(receiving::ROTA_DO_PROCESSO_RME("97605", "5952")), ctrlqEstoque);
    // The missing passage is what keeps "ANTES" on the screen in the test above.
    EXPECT_EQ(
        rota(receiving::ROTA_DO_PROCESSO_RME("97605", "5956")),
        (QStringList{"Depto .: 14-CTRL QUALIDADE Setor .:8-CQ", "(unchanged)", "Depto .: 4-LABORATORIO INTERNO"}));
    // Mode 209 has a route under 97601 but none under 97604, so process and mode are matched
    // together.
    for (const auto& [prc, pse] : {std::pair{"97601", "208"}, {"97605", "5954"}, {"97606", "226"}, {"97604", "209"}})
        EXPECT_EQ(rota(receiving::ROTA_DO_PROCESSO_RME(prc, pse)), nenhuma) << prc << " " << pse;

    const QStringList laboratorio{"Depto .: 4-LABORATORIO INTERNO .:", "DIRETO", "Depto .: 15-CTRL PRODUÇÃO .:6-RSTR"};
    EXPECT_EQ(rota(receiving::ROTA_DO_TIPO_RME("6")), ctrlqEstoque);
    EXPECT_EQ(rota(receiving::ROTA_DO_TIPO_RME("10")), laboratorio);
    EXPECT_EQ(rota(receiving::ROTA_DO_TIPO_RME("25")), laboratorio);
    // Types are compared as text: "06" is not "6" and gets no route. 24 and 7 sit next to types
    // that have one.
    for (const char* tipo : {"1", "5", "7", "24", "", "06"})
        EXPECT_EQ(rota(receiving::ROTA_DO_TIPO_RME(tipo)), nenhuma) << tipo;
}

}  // namespace
