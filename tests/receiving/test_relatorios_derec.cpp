// The rules of the receiving pending reports: the report and grouping keys, the check before a
// search, the printout chosen, the grid layouts and the item-by-item search on the orders 7181
// to 7187 of the workshop (support/oficina_relderec.cpp).

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/relatorios_derec.h"
#include "services/grades.h"

#include "core/conexao.h"
#include "platform/globais.h"

#include <QDate>
#include <QSet>

#include <functional>
#include <map>

namespace oficina {
// Repeated here by hand, so the linker matches it by namespace, name and parameter list alone; a
// change to any of these at the definition has to be made here too, or this test program no longer
// links.
void carregarRelatoriosDerec();  // support/oficina_relderec.cpp
}

using namespace receiving;

namespace {

// Keeps the order of the list as well as its content, so comparing the result with an expected
// list also fails when the right orders come back in another sequence.
QStringList ordens(const std::vector<PendenciaAnalitica>& linhas)
{
    QStringList r;
    for (const PendenciaAnalitica& l : linhas) r << l.NR_OS;
    return r;
}

// A fixed day handed to the item list as the login date. The age of an item in days is counted up
// to it, so the expected values hold whatever day the tests run.
const QDate HOJE(2024, 3, 15);

}  // namespace

TEST(ChaveRelatorio, PartsInTheirFixedOrderOrGeral)
{
    struct Caso {
        FiltrosChave f;
        const char* chave;
    };
    // The boxes are set in a different order from the one the key prints: RAZAO, OCC, CCSP still
    // gives "+CCSP+OCC+RAZAO". The position in the key is therefore fixed by the function, and
    // stored keys can be compared as plain text.
    FiltrosChave nada, rsProd, rsProdNota, prodNota, ccspOccRs, todos, sitTodos, sitOutra;
    rsProd.RAZAO = rsProd.PRODUTO = true;
    rsProdNota = rsProd;
    rsProdNota.NOTA = true;
    prodNota.PRODUTO = prodNota.NOTA = true;
    ccspOccRs.RAZAO = ccspOccRs.OCC = ccspOccRs.CCSP = true;
    todos.CCSP = todos.OCC = todos.RAZAO = todos.PRODUTO = todos.NOTA = todos.SETOR = todos.STATUS = true;
    todos.SIT_ITEM = "PENDENTE";
    sitTodos.SIT_ITEM = "TODOS";
    sitOutra.SIT_ITEM = "PENDENTE";
    for (const Caso& c : {Caso{nada, "GERAL"}, Caso{rsProd, "+RAZAO+PRODUTO"}, Caso{rsProdNota, "+RAZAO+PRODUTO+NOTA"},
                          Caso{prodNota, "+PRODUTO+NOTA"}, Caso{ccspOccRs, "+CCSP+OCC+RAZAO"},
                          Caso{todos, "+CCSP+OCC+RAZAO+PRODUTO+NOTA+SETOR+SITITEM+STATUS"}, Caso{sitTodos, "GERAL"},
                          Caso{sitOutra, "+SITITEM"}})
        EXPECT_EQ(MONTAR_CHAVE_RELATORIO(c.f), QString::fromLatin1(c.chave)) << c.chave;
}

TEST(ChaveAgrupamento, TicksInTheGroupingOrderAndNoDefault)
{
    Agrupamentos a;
    // With nothing ticked the grouping key is empty, unlike the report key, which falls back to
    // "GERAL". The same object is then ticked further, so the last check holds the first three
    // boxes and the three new ones: EQP, RMR and OCC fall between PRODUTO and STATUS.
    EXPECT_EQ(MONTAR_CHAVE_AGRUPAMENTO(a), "");
    a.STATUS = a.PRODUTO = a.DATA = true;
    EXPECT_EQ(MONTAR_CHAVE_AGRUPAMENTO(a), "+DATA+PRODUTO+STATUS");
    a.EQP = a.RMR = a.OCC = true;
    EXPECT_EQ(MONTAR_CHAVE_AGRUPAMENTO(a), "+DATA+PRODUTO+EQP+RMR+OCC+STATUS");
}

TEST(RelatorioImpresso, ByProcessModeTypeVariantAndKey)
{
    // One row per decision. Several rows differ from a neighbour in a single value, to show what
    // the choice depends on: process 7801 with the arguments of the first row prints nothing, and
    // type 48 with "+PRODUTO" has a printout while "+PRODUTO+NOTA" has none.
    struct Caso {
        const char* pse;
        bool analitico;
        const char* tipo;
        const char* variante;
        const char* chave;
        const char* impresso;  // "" none
    };
    for (const Caso& c :
         {Caso{"7804", true, "45", "PADRÃO", "GERAL", "RELATORIO_PDCIAREPARO"},
          Caso{"7804", true, "45", "PADRÃO", "+RAZAO+SETOR", "RELATORIO_PDCIAREPARO_RSSETOR"},
          Caso{"7804", true, "45", "PADRÃO", "+STATUS", ""},
          Caso{"7804", true, "46", "PADRÃO", "+PRODUTO+NOTA", "RELATORIO_PDCIAFISCAL_NFPROD"},
          Caso{"7804", true, "46", "EQUIPAMENTO", "+RAZAO", "RELATORIO_PDCIAFISCAL_RS"},
          Caso{"7804", true, "46", "PADRÃO", "GERAL", "RELATORIO_PDCIAFISCAL_NFOCC"},
          Caso{"7804", true, "46", "PADRÃO", "+CCSP+SITITEM", "RELATORIO_PDCIAFISCAL_NFOCC"},
          Caso{"7804", true, "46", "SAIDA", "+RAZAO", ""},
          Caso{"7804", true, "47", "PADRÃO", "+RAZAO+STATUS", "RELATORIO_PDCIAFISCALSAIDA_RSSTATUS"},
          Caso{"7804", true, "47", "PADRÃO", "GERAL", ""},
          Caso{"7804", true, "48", "PADRÃO", "+RAZAO+NOTA", "RELATORIO_PDCIAFISCALGERAL_OCC"},
          Caso{"7804", true, "48", "PADRÃO", "+PRODUTO+NOTA", ""},
          Caso{"7804", true, "48", "PADRÃO", "+OCC+RAZAO+PRODUTO", "RELATORIO_PDCIAFISCALGERAL_OCC"},
          Caso{"7804", true, "48", "PADRÃO", "+PRODUTO", "RELATORIO_PDCIAFISCALGERAL"},
          Caso{"7804", true, "48", "PADRÃO", "+SETOR", "RELATORIO_PDCIAFISCALGERAL"},
          Caso{"7804", true, "48", "SAIDA", "+RAZAO+NOTA", "RELATORIO_PDCIAFISCAL_RSNF_SAIDA"},
          Caso{"7804", true, "48", "SAIDA", "+RAZAO", ""},
          Caso{"7804", true, "48", "EQUIPAMENTO", "+PRODUTO", ""},
          Caso{"7804", true, "37", "PADRÃO", "GERAL", ""},
          Caso{"7804", false, "46", "PADRÃO", "+PRODUTO", ""},
          Caso{"7804", false, "46", "PADRÃO", "+RAZAO", "RELATORIO_PDCIAFISCAL_RS_SINTETICO"},
          Caso{"7804", false, "46", "PADRÃO", "+CCSP+RAZAO+SITITEM", "RELATORIO_PDCIAFISCAL_RS_SINTETICO"},
          Caso{"7804", false, "48", "PADRÃO", "+PRODUTO", "RELATORIO_PDCIAFISCALGERAL"},
          Caso{"7804", false, "48", "SAIDA", "+PRODUTO", ""},
          Caso{"7804", false, "45", "PADRÃO", "GERAL", ""},
          Caso{"7801", true, "45", "PADRÃO", "GERAL", ""}}) {
        // The variant goes through fromUtf8 because "PADRÃO" holds a letter outside ASCII, which
        // fromLatin1 would split into two characters, and the variant would then match no rule.
        // The printout names are plain ASCII, so either conversion gives the same text.
        EXPECT_EQ(RELATORIO_IMPRESSO(c.pse, c.analitico, c.tipo, QString::fromUtf8(c.variante), c.chave),
                  QString::fromLatin1(c.impresso))
            << c.pse << " " << c.analitico << " " << c.tipo << " " << c.variante << " " << c.chave;
    }
}

TEST(RecusaPesquisa, TheGeneralListNeedsAPartyProductOrDocumentAndTheSummedOneAGrouping)
{
    // The messages are compared character for character, spacing and wording included. A change to
    // a text in the program has to be repeated here.
    const QString NADA = "SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA";
    const QString SAIDA =
        "NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA FISCAL , "
        "PARA REALIZAR A PESQUISA";
    const QString PERIODO = "Selecione o Periodo Que Deseja Pesquisar ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA";
    const QString GRUPO =
        "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO "
        "OU NOTA FISCAL OU STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA";
    // The flags say what the user filled in, not the values. On type 48 a product alone is enough
    // even for the SAIDA variant; a party alone is refused there with the SAIDA text, and on
    // PADRÃO it also needs a date mode or a purchase order. Type 45 accepts an empty search. A
    // summed search needs one counted grouping box. An empty recusa means the search may run.
    struct Caso {
        const char* tipo;
        const char* variante;
        bool parte, documento, produto, modoData, ordem, sintetico, grupo;
        QString recusa;
    };
    for (const Caso& c : {Caso{"48", "SAIDA", false, false, false, false, false, false, false, NADA},
                          Caso{"48", "SAIDA", true, false, false, false, false, false, false, SAIDA},
                          Caso{"48", "SAIDA", false, false, true, false, false, false, false, ""},
                          Caso{"48", "PADRÃO", true, false, false, false, false, false, false, PERIODO},
                          Caso{"48", "PADRÃO", true, false, false, true, false, false, false, ""},
                          Caso{"48", "PADRÃO", true, false, false, false, true, false, false, ""},
                          Caso{"48", "PADRÃO", false, false, false, false, false, false, false, NADA},
                          Caso{"45", "PADRÃO", false, false, false, false, false, false, false, ""},
                          Caso{"46", "PADRÃO", false, false, false, false, false, true, false, GRUPO},
                          Caso{"46", "PADRÃO", false, false, false, false, false, true, true, ""}}) {
        // A new request for each row, so no flag of the row before can let a search through.
        PedidoPesquisa p;
        p.PSE = "7804";
        p.cREL = c.tipo;
        p.variante = QString::fromUtf8(c.variante);
        p.parte = c.parte;
        p.documento = c.documento;
        p.produto = c.produto;
        p.modoData = c.modoData;
        p.ordemCompra = c.ordem;
        p.sintetico = c.sintetico;
        p.agrupamentoContado = c.grupo;
        EXPECT_EQ(RECUSA_PESQUISA(p), c.recusa) << c.tipo << c.variante << c.parte << c.produto << c.sintetico;
    }
}

TEST(GradePendencia, TheAnalyticAndSummedLayouts)
{
    // Titles are stored as UTF-8 bytes; they are turned into QString so that accented ones such as
    // "RAZÃO SOCIAL" compare as text.
    const auto titulos = [](const std::vector<ColunaPendencia>& c) {
        QStringList r;
        for (const ColunaPendencia& x : c) r << QString::fromUtf8(x.titulo);
        return r;
    };
    const auto normal = COLUNAS_ANALITICAS(false);
    // The sizes are asserted, not just expected: the checks below index columns 5 and 31, and a
    // shorter layout must end the test instead of reading past the vector.
    ASSERT_EQ(normal.size(), 30u);
    EXPECT_EQ(titulos(normal).first(), "ID");
    EXPECT_EQ(titulos(normal).last(), "EQUIPAMENTO");
    EXPECT_EQ(normal[5].alinhamento, 2);
    const auto detalhada = COLUNAS_ANALITICAS(true);
    ASSERT_EQ(detalhada.size(), 32u);
    EXPECT_EQ(titulos(detalhada).mid(30), (QStringList{"VEM", "PROTOCOLO VEM"}));
    EXPECT_EQ(detalhada[31].largura, 2000);

    // ITEM and QTDE lead every layout checked here, and the ticked boxes add their columns after
    // them. The values of a summed row therefore start at index 2, which the later tests rely on.
    Agrupamentos a;
    a.DATA = true;
    EXPECT_EQ(titulos(COLUNAS_SINTETICAS(a, false)), (QStringList{"ITEM", "QTDE", "DATA"}));
    Agrupamentos b;
    // Three boxes give six columns besides ITEM and QTDE: two for the party, three for the product
    // and one for the note. The second argument only renames the party's name column, from "RAZÃO
    // SOCIAL" to "FILIAL", at index 3.
    b.RAZAO = b.PRODUTO = b.NOTA = true;
    EXPECT_EQ(titulos(COLUNAS_SINTETICAS(b, true)), (QStringList{"ITEM", "QTDE", "UF", "FILIAL", "CODIGO",
                                                                 "DESCRICAO PRODUTO", "PN CLIENTE", "NOTA ENTRADA"}));
    EXPECT_EQ(titulos(COLUNAS_SINTETICAS(b, false))[3], QString::fromUtf8("RAZÃO SOCIAL"));
    // All thirteen boxes ticked give 14 columns: ITEM and QTDE, two for the party, three for the
    // product and one for each of DATA, EQP, NOTA, CCSP, SETOR, SITITEM and STATUS. The remaining
    // boxes, OCC and RMR among them, have no column.
    Agrupamentos todos{true, true, true, true, true, true, true, true, true, true, true, true, true};
    EXPECT_EQ(COLUNAS_SINTETICAS(todos, false).size(), 14u);
}

// Base of the database tests: every test starts from the same freshly loaded workshop, so it may
// update or delete rows without touching the others.
class PendenciasAnaliticas : public suporte::Teste {
protected:
    // The order matters: the base class prepares the test first, then the general workshop is
    // loaded, and the rows of the receiving reports are added last. A class derived from this one
    // has to call this SetUp before it updates those rows.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregar();
        oficina::carregarRelatoriosDerec();
    }
    // The neutral filter the cases start from: only the report type, the party kind and the order
    // are set. The type decides the status ceiling; "99" has none, "45" has the lowest one used
    // here.
    static FiltroPendencia base(const char* tipo)
    {
        FiltroPendencia f;
        f.cREL = tipo;
        f.IDtRS = "1";
        // The empty input mask of the date field, which has to count as no date. Taken as a value
        // it would match no note and the unfiltered cases would come back empty.
        f.DT_NFE = "__/__/____";
        f.ordem = "TEMPO";
        return f;
    }
};

namespace {

// The filters of the item list, each with the orders it lists on report 46: each unit on one line,
// though the product of 7182 has two customer part numbers.
struct CasoFiltro {
    const char* nome;
    std::function<void(FiltroPendencia&)> filtro;
    // Read only by the test of the item list. The other tests that reuse these cases take nome and
    // filtro and work out their expectations from the list itself, so the cases they add leave
    // this empty.
    QStringList ordens;
};
// Each case changes the neutral filter through its function, so a case names only the fields that
// matter to it. Three tests run through this table, which means a filter added here is also
// checked in the summed list and in the statistics. The last case holds a number above the 32-bit
// limit of 2147483647: it must give an empty list, not an error or a wrapped number that finds
// some order.
std::vector<CasoFiltro> casosFiltro()
{
    // Order 7184 is absent because it has no position row, and a report with a ceiling leaves such
    // an order out. The case with type 99 brings it back.
    const QStringList TODAS46{"7181", "7182", "7183", "7186", "7187"};
    return {
        {"no filter, type 46", [](FiltroPendencia&) {}, TODAS46},
        {"no ceiling for another type",
         [](FiltroPendencia& f) { f.cREL = "99"; },
         {"7181", "7182", "7183", "7184", "7186", "7187"}},
        {"a supplier's party type", [](FiltroPendencia& f) { f.IDtRS = "4"; }, {}},
        {"one party",
         [](FiltroPendencia& f) {
             // The party code filters only together with razaoEscolhida. A later case sets the
             // same code without the flag and gets the whole list.
             f.CRS = "7182";
             f.razaoEscolhida = true;
         },
         {"7186"}},
        {"a party code without a name shown", [](FiltroPendencia& f) { f.CRS = "7182"; }, TODAS46},
        {"headquarters and branches",
         [](FiltroPendencia& f) {
             // With matrizFilial the head office code in CMZ widens the search from one party to
             // its group: 7186 belongs to the head office 7182 and 7187 to its branch, where the
             // party alone finds only 7186.
             f.CRS = "7182";
             f.CMZ = "7182";
             f.razaoEscolhida = f.matrizFilial = true;
         },
         {"7186", "7187"}},
        {"product", [](FiltroPendencia& f) { f.CODPROD = "7181"; }, {"7181"}},
        {"status", [](FiltroPendencia& f) { f.SPS = "200"; }, {"7181"}},
        {"purchase order", [](FiltroPendencia& f) { f.NR_OCC = "7181"; }, {"7182"}},
        {"sector", [](FiltroPendencia& f) { f.cSetor = "7181"; }, {"7181"}},
        {"internal control typed as digits", [](FiltroPendencia& f) { f.CTRL_INTERNO = "123"; }, {"7182"}},
        {"item situation", [](FiltroPendencia& f) { f.SIT_ITEM = "DEVOLVIDO"; }, {"7182"}},
        {"item situation TODOS", [](FiltroPendencia& f) { f.SIT_ITEM = "TODOS"; }, TODAS46},
        {"entry note number", [](FiltroPendencia& f) { f.NR_NFE = "4713"; }, {"7183"}},
        {"entry note date", [](FiltroPendencia& f) { f.DT_NFE = "05/03/2024"; }, {"7182"}},
        {"order date",
         [](FiltroPendencia& f) {
             // The value compared holds an accented letter, so it has to be decoded from UTF-8;
             // "NF ENTRADA" and the mode names are plain ASCII and need no conversion.
             f.filtroData = QString::fromUtf8("EMISSÃO");
             f.modoData = "DIA/MES/ANO";
             f.data = "01/03/2024";
         },
         {"7181"}},
        {"year of the item's own date",
         [](FiltroPendencia& f) {
             // Same date column as the case before, yet the year is read from another date: the
             // order date of 7183 is 10/02/2024, as the summed list by date shows, and it is found
             // here under 2023. Changing the year mode to the order date would lose it.
             f.filtroData = QString::fromUtf8("EMISSÃO");
             f.modoData = "ANO";
             f.data = "2023";
         },
         {"7183"}},
        {"month of the entry note",
         [](FiltroPendencia& f) {
             // The entry note of 7183 is dated 10/02/2024, the only February note of the fixture.
             // The month is typed with its year as MM/yyyy.
             f.filtroData = "NF ENTRADA";
             f.modoData = "MES/ANO";
             f.data = "02/2024";
         },
         {"7183"}},
        {"period of the order date",
         [](FiltroPendencia& f) {
             // Both ends of the period belong to it: 7186 and 7187 are of 04/03/2024, the first
             // day, and 7182 is of 05/03/2024, the last.
             f.filtroData = QString::fromUtf8("EMISSÃO");
             f.modoData = "PERIODO";
             f.dataInicio = "04/03/2024";
             f.dataFim = "05/03/2024";
         },
         {"7182", "7186", "7187"}},
        {"day of the month of the order date",
         [](FiltroPendencia& f) {
             // Only the day of the month is compared, without month or year. The value is typed
             // with its leading zero.
             f.filtroData = QString::fromUtf8("EMISSÃO");
             f.modoData = "DIA";
             f.data = "04";
         },
         {"7186", "7187"}},
        {"a date mode without a date column",
         [](FiltroPendencia& f) {
             // Without a date column there is nothing to compare the date with, so mode and value
             // are ignored and the list stays whole instead of becoming empty.
             f.filtroData = "";
             f.modoData = "DIA/MES/ANO";
             f.data = "01/03/2024";
         },
         TODAS46},
        {"a unit number beyond the stored range", [](FiltroPendencia& f) { f.NR_OS = "99999999999"; }, {}},
    };
}

}  // namespace

// Every case starts from report 46, whose ceiling gives the five orders of the unfiltered list; a
// case may replace the type, as the one with 99 does. The expectations do not stop at the first
// failure, so one run names every filter that went wrong.
TEST_F(PendenciasAnaliticas, EachFilterNarrowsTheListUnderTheStatusCeilingOfItsReport)
{
    const std::vector<CasoFiltro> casos = casosFiltro();
    for (const CasoFiltro& c : casos) {
        FiltroPendencia f = base("46");
        c.filtro(f);
        EXPECT_EQ(ordens(CARREGAR_PENDENCIAS_ANALITICAS(f, HOJE)), c.ordens) << c.nome;
    }
}

TEST_F(PendenciasAnaliticas, TheCellsOfARow)
{
    FiltroPendencia f = base("45");
    f.detalhada = true;
    const auto linhas = CARREGAR_PENDENCIAS_ANALITICAS(f, HOJE);
    // Report 45 keeps only 7181, whose order stands at 200; the other positions of the fixture are
    // past its ceiling. The size is asserted because the following lines read the first row and
    // its 32 cells by index.
    ASSERT_EQ(linhas.size(), 1u);
    const QStringList& c = linhas[0].celulas;
    ASSERT_EQ(c.size(), 32);
    EXPECT_EQ(linhas[0].IDRNF, c[0]);
    EXPECT_EQ(linhas[0].RMR, c[8]);
    EXPECT_EQ(linhas[0].DT_NFE, "01/03/2024") << "the entry note's date the screen shows";
    EXPECT_EQ(c[0], "7181");
    EXPECT_EQ(c[2], "7181");
    EXPECT_EQ(c[3], "PLACA PENDENTE");
    EXPECT_EQ(c[4], "PN-501");
    EXPECT_EQ(c[9], "000004711 - 01/03/2024");
    EXPECT_EQ(c[10], "CLIENTE PENDENTE LTDA");
    EXPECT_EQ(c[15], "GERAL");
    EXPECT_EQ(c[16], "200");
    EXPECT_EQ(c[17], "14");  // days to the login date
    EXPECT_EQ(c[20], "");
    EXPECT_EQ(c[25], "01/03/2024");
    EXPECT_EQ(c[26], "");
    // The same item without the detailed layout has 30 cells: the two VEM cells are left out
    // altogether, not left blank, so row and column layout keep the same length.
    EXPECT_EQ(CARREGAR_PENDENCIAS_ANALITICAS(base("45"), HOJE)[0].celulas.size(), 30);
}

TEST(ControleInterno, DigitsBecomeTheLetterAndSixDigits)
{
    // Only a short run of digits is completed: "123" is padded to six digits behind the letter and
    // becomes "P000123". A value that already has the letter, one of seven digits and the empty
    // text come back unchanged. The first pair is written out because the element type is deduced
    // from it; the braced ones are converted to it.
    for (auto [digitado, procurado] :
         {std::pair{"123", "P000123"}, {"P000123", "P000123"}, {"1234567", "1234567"}, {"", ""}})
        EXPECT_EQ(CONTROLE_INTERNO_COMPLETO(digitado), procurado) << digitado;
}

// The summed list: the items' quantities (7181 and 7182 hold 2, the others 1) summed by the
// ticked groups, each item once although its product has two customer part numbers.
class CargaSintetica : public PendenciasAnaliticas {
protected:
    void SetUp() override
    {
        PendenciasAnaliticas::SetUp();
        // Different quantities keep units and pieces apart: the six items hold 2 + 2 + 1 + 1 + 1 +
        // 1 = 8 pieces, so a count of items, 6, cannot pass for a sum of pieces.
        suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = IF(IDRNF IN (7181, 7182), 2, 1)");
    }
};

// Each expected row is the running number, the summed pieces and then the values of the ticked
// boxes in column order. The product rows trace back to the items: 7181 alone gives 2, product
// 7182 collects items 7183, 7184, 7186 and 7187 for 4, and product 7183 is item 7182 with 2. By
// status, 7184 counts among the 6 of "AGUARDA CTRLQ" although it has no position, since this
// grouping reads the item's own status.
TEST_F(CargaSintetica, OneRowPerGroupOfTheTickedBoxesUnderTheFiltersOfTheItemList)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroPendencia&, Agrupamentos&)> escolha;
        std::vector<QStringList> linhas;
        long long total;
    };
    // Ticks the product box and leaves the filter alone, the plainest case of the table.
    const auto produto = [](FiltroPendencia&, Agrupamentos& a) { a.PRODUTO = true; };
    const std::vector<Caso> casos = {
        {"product",
         produto,
         {{"1", "2", "7181", "PLACA PENDENTE", "PN-501"},
          {"2", "4", "7182", "FONTE PENDENTE", "PN-502"},
          {"3", "2", "7183", "MODULO PENDENTE", "PN-503"}},
         8},
        {"product and status",
         [](FiltroPendencia&, Agrupamentos& a) { a.PRODUTO = a.STATUS = true; },
         {{"1", "2", "7181", "PLACA PENDENTE", "PN-501", "ENVIADO AO LABORATORIO"},
          {"2", "4", "7182", "FONTE PENDENTE", "PN-502", "AGUARDA CTRLQ"},
          {"3", "2", "7183", "MODULO PENDENTE", "PN-503", "AGUARDA CTRLQ"}},
         8},
        {"status",
         [](FiltroPendencia&, Agrupamentos& a) { a.STATUS = true; },
         {{"1", "2", "ENVIADO AO LABORATORIO"}, {"2", "6", "AGUARDA CTRLQ"}},
         8},
        {"party: its name under the second column, the state empty",
         [](FiltroPendencia&, Agrupamentos& a) { a.RAZAO = true; },
         {{"1", "6", "", "CLIENTE PENDENTE LTDA"},
          {"2", "1", "", "MATRIZ PENDENTE SA"},
          {"3", "1", "", "FILIAL PENDENTE SA"}},
         8},
        {"date and item situation",
         [](FiltroPendencia&, Agrupamentos& a) { a.DATA = a.SITITEM = true; },
         {{"1", "1", "10/02/2024", "PENDENTE"},
          {"2", "2", "01/03/2024", "PENDENTE"},
          {"3", "1", "02/03/2024", "PENDENTE"},
          {"4", "2", "04/03/2024", "PENDENTE"},
          {"5", "2", "05/03/2024", "DEVOLVIDO"}},
         8},
        {"note and sector",
         [](FiltroPendencia& f, Agrupamentos& a) {
             // Four items share product 7182 but each came on its own note, so the note splits
             // them into four rows of one piece, while the sector, the same for all, splits
             // nothing further.
             a.NOTA = a.SETOR = true;
             f.CODPROD = "7182";
         },
         {{"1", "1", "000004713 - 10/02/2024", "TRIAGEM"},
          {"2", "1", "000004714 - 02/03/2024", "TRIAGEM"},
          {"3", "1", "000004716 - 04/03/2024", "TRIAGEM"},
          {"4", "1", "000004717 - 04/03/2024", "TRIAGEM"}},
         4},
        {"the filters of the item list: headquarters and branches",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             // Items 7186 and 7187 belong to two parties but share the product, so the party
             // filter selects both and the grouping joins them into one row of 2 pieces.
             f.CRS = f.CMZ = "7182";
             f.razaoEscolhida = f.matrizFilial = true;
         },
         {{"1", "2", "7182", "FONTE PENDENTE", "PN-502"}},
         2},
        {"the filters of the item list: internal control typed as digits",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.CTRL_INTERNO = "123";
         },
         {{"1", "2", "7183", "MODULO PENDENTE", "PN-503"}},
         2},
        {"the ceiling of type 47 on the order's position",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.cREL = "47";
             f.SPS = "200";
         },
         {{"1", "2", "7181", "PLACA PENDENTE", "PN-501"}},
         2},
        {"type 45 takes the orders up to the bench (250)",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.cREL = "45";
         },
         {{"1", "2", "7181", "PLACA PENDENTE", "PN-501"}},
         2},
        {"type 46 leaves out an order without position",
         [](FiltroPendencia& f, Agrupamentos& a) {
             // Against the first case the product 7182 falls from 4 to 3 and the total from 8 to
             // 7: the missing piece is item 7184, whose order has no position to hold against the
             // ceiling.
             a.PRODUTO = true;
             f.cREL = "46";
         },
         {{"1", "2", "7181", "PLACA PENDENTE", "PN-501"},
          {"2", "3", "7182", "FONTE PENDENTE", "PN-502"},
          {"3", "2", "7183", "MODULO PENDENTE", "PN-503"}},
         7},
        {"nothing found",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.NR_NFE = "999";
         },
         {},
         0},
        {"boxes without a column: one total",
         [](FiltroPendencia&, Agrupamentos& a) { a.OCC = a.RMR = true; },
         {{"1", "8"}},
         8},
        {"boxes without a column and nothing found",
         [](FiltroPendencia& f, Agrupamentos& a) {
             // A sum without GROUP BY returns one row even when no item matched, with a count of 0
             // and a Null sum. That row must not reach the grid, so the result here is empty and
             // not one line with a blank quantity.
             a.OCC = true;
             f.NR_NFE = "999";
         },
         {},
         0},
    };
    for (const Caso& c : casos) {
        // Type 99 sets no ceiling, so the cases see all six items unless they choose a type
        // themselves. Filter and boxes are built anew in each round, since the choice of a case
        // only adds to them.
        FiltroPendencia f = base("99");
        Agrupamentos a;
        c.escolha(f, a);
        const auto r = CARREGAR_PENDENCIAS_SINTETICAS(f, a);
        EXPECT_EQ(services::grade::celulasDasLinhas(r.linhas), c.linhas) << c.nome;
        EXPECT_EQ(r.total, c.total) << c.nome;
        // Cells are placed in the grid by position, so a row must have as many cells as the layout
        // has columns. The check on empty keeps the cases that find nothing from reading a first
        // row that does not exist.
        if (!r.linhas.empty()) {
            EXPECT_EQ(r.linhas[0].celulas.size(), static_cast<int>(COLUNAS_SINTETICAS(a, false).size())) << c.nome;
        }
    }
}

// The filters of the own fiscal document (the items of that NF-e), the equipment type and product
// class of one service register of the product and the exit-control protocol of the item's fiscal
// document, which the item list reads too; and the unit numbers compare the order's own columns.
// A value no item has leaves nothing; each item is still counted once.
TEST_F(CargaSintetica, ItsOwnFiltersAndTheUnitNumbersOfTheOrder)
{
    // Product 7183 has two registers, 72 with 722 and 73 with 731. A search for 72 and 731 finds
    // each value somewhere but in no single register, so it must return nothing; two independent
    // lookups would wrongly accept the product.
    suporte::executar(
        "INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, SIT_REG) VALUES "
        "(7181, 71, 711, 'E'), (7182, 72, 721, 'E'), (7183, 72, 722, 'E'), (7183, 73, 731, 'E')");
    // The path from item to protocol runs from the item's fiscal document to the exit control and
    // from there to the protocol number. Two controls of document 7181 lead to the same protocol
    // 91, so a plain join would count item 7182 twice. Protocol 92 is registered, but no control
    // leads to it.
    suporte::executar("INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (81, 7181), (82, 7181)");
    suporte::executar("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM) VALUES (81, 91), (82, 91)");
    suporte::executar("INSERT INTO derec_ctrls_protocolo (NR_ERM) VALUES (91), (92)");
    // The order gets serials that differ from those of its pending item. A search by the order's
    // serial finds the one piece of 7183, and a search by the item's own serial finds nothing,
    // which shows which of the two columns is compared.
    suporte::executar("UPDATE OS SET SERIE_PECA = 'OS-SN-7183', SERIAL_CLIENTE = 'OS-SC-7183' WHERE NR_OS = 7183");
    suporte::executar("UPDATE fiscal_lfrelretorno SET SERIAL_CLIENTE = 'SC-7183' WHERE IDRNF = 7183");
    const QStringList FONTE{"7182", "FONTE PENDENTE", "PN-502"}, MODULO{"7183", "MODULO PENDENTE", "PN-503"};
    // Puts the running number and the quantity in front of the product's three cells, in the order
    // of the summed columns.
    const auto linha = [](const char* item, const char* qtde, const QStringList& produto) {
        return QStringList{item, qtde} + produto;
    };
    struct Caso {
        const char* nome;
        std::function<void(FiltroPendencia&)> filtro;
        std::vector<QStringList> linhas;
    };
    const std::vector<Caso> casos = {
        {"own fiscal document: the items of the own NF-e 123",
         [](FiltroPendencia& f) { f.DOC_FISCAL = "123"; },
         {linha("1", "2", MODULO)}},
        {"own fiscal document no item has", [](FiltroPendencia& f) { f.DOC_FISCAL = "999"; }, {}},
        {"the customer's note number is no own document", [](FiltroPendencia& f) { f.DOC_FISCAL = "4713"; }, {}},
        {"own fiscal document and entry note apart",
         [](FiltroPendencia& f) {
             // The two numbers belong to different items: 123 is the own NF-e of item 7182, whose
             // entry note is 4712, and 4714 is the entry note of item 7184. Both conditions have
             // to hold for one item, so nothing is left.
             f.DOC_FISCAL = "123";
             f.NR_NFE = "4714";
         },
         {}},
        {"equipment type", [](FiltroPendencia& f) { f.EQP = "72"; }, {linha("1", "4", FONTE), linha("2", "2", MODULO)}},
        {"equipment type and class of one register",
         [](FiltroPendencia& f) {
             f.EQP = "72";
             f.CLPROD = "722";
         },
         {linha("1", "2", MODULO)}},
        {"equipment type and class of two registers",
         [](FiltroPendencia& f) {
             f.EQP = "72";
             f.CLPROD = "731";
         },
         {}},
        {"product class alone", [](FiltroPendencia& f) { f.CLPROD = "721"; }, {linha("1", "4", FONTE)}},
        {"equipment type no product has", [](FiltroPendencia& f) { f.EQP = "99"; }, {}},
        {"exit-control protocol (two exit items, the item once)",
         [](FiltroPendencia& f) { f.NR_ERM = "91"; },
         {linha("1", "2", MODULO)}},
        {"exit-control protocol no item has", [](FiltroPendencia& f) { f.NR_ERM = "92"; }, {}},
        {"part serial of the order", [](FiltroPendencia& f) { f.SERIE_PECA = "OS-SN-7183"; }, {linha("1", "1", FONTE)}},
        {"part serial of the pending item only", [](FiltroPendencia& f) { f.SERIE_PECA = "SN-7183"; }, {}},
        {"customer serial of the order",
         [](FiltroPendencia& f) { f.SERIAL_CLIENTE = "OS-SC-7183"; },
         {linha("1", "1", FONTE)}},
        {"customer serial of the pending item only", [](FiltroPendencia& f) { f.SERIAL_CLIENTE = "SC-7183"; }, {}},
    };
    // Only the product is grouped, so the rows show which items passed the filter. The sum counts
    // pieces and s.itens counts units; the item list has one line per unit, hence the comparison
    // with s.itens and not with the total.
    for (const Caso& c : casos) {
        FiltroPendencia f = base("99");
        Agrupamentos a;
        a.PRODUTO = true;
        c.filtro(f);
        const PendenciasSinteticas s = CARREGAR_PENDENCIAS_SINTETICAS(f, a);
        EXPECT_EQ(services::grade::celulasDasLinhas(s.linhas), c.linhas) << c.nome;
        // the item list reads them too: it lists the units the groups hold
        EXPECT_EQ(static_cast<long long>(CARREGAR_PENDENCIAS_ANALITICAS(f, HOJE).size()), s.itens) << c.nome;
    }
}

// The item list and the summed list count the same units and pieces under every report, filter
// and grouping box: the summed groups and their quantities are the listed items grouped by the
// value the list shows for the box, the list shows each unit on one line, and both tell the
// same totals. The fixture has lines of more than one piece (7181, 7182 and 7186) and units its
// joins give several rows: a product with two customer part numbers (7182), an order with two
// restriction rows (7186), a fiscal document with two exit-control items (7182), an item whose
// own status stands past its position's (7187), an order with two position rows under every
// ceiling (7181) and one with a second row past the receiving ceilings (7183), and a cost account
// registered twice (7181).
TEST_F(CargaSintetica, TheListAndTheSummedFormCountTheSameUnderEveryReportFilterAndGrouping)
{
    // A second row for 7181 with a status that passes every ceiling doubles it in a plain join.
    // The row with 700 gives 7183 one position that passes and one that does not, so the item has
    // to be judged once and not row by row.
    suporte::executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (7181, 200), (7183, 700)");
    // each item's quantity its own, the equipment of two products and the cost accounts of the items
    suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = IF(IDRNF IN (7181, 7182, 7186), 3, 1), "
                      "CCSP = IF(IDRNF % 2 = 0, 7181, 7182)");
    // Sets the item's own status apart from its order's position, so a ceiling or a grouping that
    // reads the wrong one of the two gives a different set of items in one of the lists.
    suporte::executar("UPDATE fiscal_lfrelretorno SET SPS = 595 WHERE IDRNF = 7187");
    // Account 7181 stands twice with the same name and code. The even items carry it, so a sum
    // over the joined rows would double the pieces of 7182, 7184 and 7186, while the odd items, on
    // account 7182, would stay right.
    suporte::executar(
        "INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (7181, 'CONTA PAR', '11', "
        "'E'), (7181, 'CONTA PAR', '11', 'E'), (7182, 'CONTA IMPAR', '17', 'E')");
    suporte::executar("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (7181, 'FONTE', 'E'), "
                      "(7182, 'MODULO', 'E')");
    suporte::executar("INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG) VALUES (7182, 7181, 'E'), "
                      "(7183, 7182, 'E')");
    suporte::executar("INSERT INTO os_arquivo_restricao_posicao (NR_OS, VEM_IBM, NR_LACRE) VALUES "
                      "(7186, 'S', 71), (7186, 'S', 72)");
    suporte::executar("INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (81, 7181), (82, 7181)");
    suporte::executar("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM) VALUES (81, 91), (82, 91)");
    suporte::executar("INSERT INTO derec_ctrls_protocolo (NR_ERM) VALUES (91)");
    // The quantities are read straight from the item table, keyed by item, so the expected sums do
    // not depend on either of the two searches being compared.
    std::map<QString, long long> pecas;
    for (auto r = suporte::consultar("SELECT IDRNF, QTDE FROM fiscal_lfrelretorno"); !r.eof(); r.moveNext())
        pecas[r["IDRNF"].texto()] = r["QTDE"].inteiro();
    // Product 7181 is left out because it has no equipment register here. The lookup then gives an
    // empty name, which has to match the blank cell of its summed row.
    const std::map<QString, QString> EQUIPAMENTO{{"7182", "FONTE"}, {"7183", "MODULO"}};
    const std::map<QString, QString> CONTA{{"7181", "CONTA PAR"}, {"7182", "CONTA IMPAR"}};
    const std::map<QString, QString> PARTE{
        {"CLIENTE PENDENTE LTDA", "7181"}, {"MATRIZ PENDENTE SA", "7182"}, {"FILIAL PENDENTE SA", "7183"}};

    // a grouping box: where the summed row shows its value, and the value of a listed item's cells
    struct Agrupamento {
        const char* nome;
        // A pointer to the member lets one loop tick whichever box the row names. It is null for
        // the row without a grouping, so it must be tested before use.
        bool Agrupamentos::*caixa;
        // Index in the summed row when this box alone is ticked. The first value stands at 2,
        // after number and quantity; the party's name stands at 3 because the state comes before
        // it.
        int coluna;
        std::function<QString(const QStringList&)> chave;
    };
    // Returns an empty text for an unknown key instead of inserting one, as operator[] would. A
    // null and an empty QString compare equal, so the result lands in the same group as a blank
    // cell.
    const auto mapa = [](const std::map<QString, QString>& m, const QString& k) {
        const auto i = m.find(k);
        return i == m.end() ? QString() : i->second;
    };
    const std::vector<Agrupamento> agrupamentos = {
        {"none", nullptr, 0, [](const QStringList&) { return QStringLiteral("1"); }},
        {"DATA", &Agrupamentos::DATA, 2, [](const QStringList& c) { return c[25]; }},
        {"RAZAO", &Agrupamentos::RAZAO, 3, [](const QStringList& c) { return c[10]; }},
        {"PRODUTO", &Agrupamentos::PRODUTO, 2, [](const QStringList& c) { return c[2]; }},
        {"EQP", &Agrupamentos::EQP, 2, [&](const QStringList& c) { return mapa(EQUIPAMENTO, c[2]); }},
        // the note's number: the nine digits both lists' cells begin with (the summed list shows the
        // number alone for a head office with its branches)
        {"NOTA", &Agrupamentos::NOTA, 2, [](const QStringList& c) { return c[9].left(9); }},
        {"CCSP", &Agrupamentos::CCSP, 2, [&](const QStringList& c) { return mapa(CONTA, c[11]); }},
        {"SETOR", &Agrupamentos::SETOR, 2, [](const QStringList& c) { return c[15]; }},
        {"SITITEM", &Agrupamentos::SITITEM, 2, [](const QStringList& c) { return c[13]; }},
        {"STATUS", &Agrupamentos::STATUS, 2, [](const QStringList& c) { return c[27]; }},
    };
    // the filters of the item list, and those the summed search read alone before
    std::vector<CasoFiltro> casos = casosFiltro();
    // These cases carry no expected orders: this test compares the two searches with each other,
    // so it only needs the filter.
    casos.push_back({"own fiscal document", [](FiltroPendencia& f) { f.DOC_FISCAL = "123"; }, {}});
    casos.push_back({"equipment type", [](FiltroPendencia& f) { f.EQP = "7181"; }, {}});
    casos.push_back({"exit-control protocol", [](FiltroPendencia& f) { f.NR_ERM = "91"; }, {}});
    casos.push_back({"every party kind, no filter at all", [](FiltroPendencia& f) { f.IDtRS.clear(); }, {}});
    casos.push_back({"service code of the cost account", [](FiltroPendencia& f) { f.CS = "11"; }, {}});
    casos.push_back({"position's status and cost account",
                     [](FiltroPendencia& f) {
                         // Both conditions meet in item 7181: its order stands at 200, and its odd
                         // number gave it account 7182, registered with code 17.
                         f.SPS = "200";
                         f.CS = "17";
                     },
                     {}});
    for (const char* tipo : {"45", "46", "47", "48", "99"}) {
        for (const CasoFiltro& caso : casos) {
            FiltroPendencia f = base(tipo);
            caso.filtro(f);
            // The case would put type 99 over the type of the outer loop and be reported under the
            // wrong one. The name is compared through std::string because two const char pointers
            // would compare addresses, not text.
            if (caso.nome == std::string("no ceiling for another type")) continue;  // the loop's 99
            const std::string onde = std::string(tipo) + " " + caso.nome;
            f.detalhada = true;
            // Filled by the search through the pointer passed below. It must agree with the lines
            // actually returned, both in units and in pieces.
            ContagemPendencias contagem;
            const std::vector<PendenciaAnalitica> itens = CARREGAR_PENDENCIAS_ANALITICAS(f, HOJE, {}, &contagem);
            QSet<QString> vistos;
            long long pecasListadas = 0;
            for (const PendenciaAnalitica& item : itens) {
                const QStringList& c = item.celulas;
                // Cell 0 is the item's key and cell 1 the unit shown in the message. The check
                // comes before the key is remembered, so the second line of a unit fails and the
                // first does not.
                EXPECT_FALSE(vistos.contains(c[0])) << onde << ": unit " << c[1].toStdString() << " listed twice";
                vistos << c[0];
                pecasListadas += pecas[c[0]];
            }
            EXPECT_EQ(contagem.itens, static_cast<long long>(itens.size())) << onde;
            EXPECT_EQ(contagem.pecas, pecasListadas) << onde;
            for (const Agrupamento& g : agrupamentos) {
                // the listed items grouped by the box's value: their pieces summed
                std::map<QString, long long> esperadas;
                // The key comes from the cells the user sees and the pieces from the table, so
                // this is the grouping someone would do by hand on the listed items. operator[]
                // starts a new group at zero.
                for (const PendenciaAnalitica& item : itens) esperadas[g.chave(item.celulas)] += pecas[item.IDRNF];
                Agrupamentos a;
                if (g.caixa) a.*g.caixa = true;
                const PendenciasSinteticas s = CARREGAR_PENDENCIAS_SINTETICAS(f, a);
                // Rows that show the same text are added together, as the expected side does, so
                // two groups kept apart by their codes but equal on screen do not count as a
                // difference. For example, items of product 7181 have no equipment name and meet
                // under the empty text.
                std::map<QString, long long> somadas;
                for (const QStringList& l : services::grade::celulasDasLinhas(s.linhas))
                    somadas[!g.caixa                         ? QStringLiteral("1")
                            : g.caixa == &Agrupamentos::NOTA ? l[g.coluna].left(9)
                                                             : l[g.coluna]] += l[1].toLongLong();
                EXPECT_EQ(somadas, esperadas) << onde << " grouped by " << g.nome;
                EXPECT_EQ(s.total, contagem.pecas) << onde << " grouped by " << g.nome;
                EXPECT_EQ(s.itens, contagem.itens) << onde << " grouped by " << g.nome;
                EXPECT_EQ(TEXTO_TOTAL_PENDENCIAS({s.itens, s.total}), TEXTO_TOTAL_PENDENCIAS(contagem)) << onde;
            }
        }
    }
}

// The statistics of this workstation count the items the item list shows (on a report without a
// status ceiling; the statistics read the item's own status), each once, under each box: the
// group's value as its row keeps it (the codes; the status the order's).
TEST_F(CargaSintetica, TheStatisticsCountTheListedItemsUnderEachBox)
{
    // The work table keeps the party's code while the list shows its name, so the names are turned
    // back into codes before the counts are compared. This works because the three names of the
    // fixture differ.
    const std::map<QString, QString> PARTE{
        {"CLIENTE PENDENTE LTDA", "7181"}, {"MATRIZ PENDENTE SA", "7182"}, {"FILIAL PENDENTE SA", "7183"}};
    const auto mapa = [](const std::map<QString, QString>& m, const QString& k) {
        const auto i = m.find(k);
        return i == m.end() ? QString() : i->second;
    };
    for (const CasoFiltro& caso : casosFiltro()) {
        FiltroPendencia f = base("99");
        caso.filtro(f);
        const std::vector<PendenciaAnalitica> itens = CARREGAR_PENDENCIAS_ANALITICAS(f, HOJE);
        // Ties a box to the column of the work table that keeps its value and to the cell of the
        // item list that holds the same value.
        struct Estatistica {
            const char* nome;
            bool Agrupamentos::*caixa;
            const char* coluna;
            int celula;
        };
        const Estatistica estatisticas[] = {{"PRODUTO", &Agrupamentos::PRODUTO, "CODPROD", 2},
                                            {"NOTA", &Agrupamentos::NOTA, "NR_NFE", 9},
                                            {"RAZAO", &Agrupamentos::RAZAO, "cRS", 10},
                                            {"CCSP", &Agrupamentos::CCSP, "CCSP", 11},
                                            {"SITITEM", &Agrupamentos::SITITEM, "SIT_ITEM", 13},
                                            {"STATUS", &Agrupamentos::STATUS, "SPS", 16}};
        for (const Estatistica& e : estatisticas) {
            std::map<QString, long long> esperadas;
            for (const PendenciaAnalitica& item : itens) {
                const QStringList& c = item.celulas;
                // One per item and not its quantity: item 7181 holds 2 pieces here and still
                // counts 1 in the statistics. The note cell is cut to its nine digits and read as
                // a number, so "000004711 - 01/03/2024" becomes "4711", the form the table's
                // column gives; a party name becomes its code.
                ++esperadas[e.celula == 9    ? QString::number(c[9].left(9).toInt())
                            : e.celula == 10 ? mapa(PARTE, c[10])
                                             : c[e.celula]];
            }
            Agrupamentos a;
            a.*e.caixa = true;
            // Runs once for each box and filter under the same workstation name, so the groups of
            // the previous run have to be gone before the new ones are read, or the counts would
            // add up.
            GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01");
            std::map<QString, long long> contadas;
            for (plataforma::db::Recordset r = suporte::consultar(
                     QStringLiteral("SELECT %1 AS CHAVE, QTDE FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO01'")
                         .arg(QLatin1String(e.coluna)));
                 !r.eof(); r.moveNext())
                contadas[r["CHAVE"].texto()] += r["QTDE"].inteiro();
            EXPECT_EQ(contadas, esperadas) << caso.nome << " counted by " << e.nome;
        }
    }
}

TEST_F(CargaSintetica, ANullValueIsAGroupOfItsOwnAndANullQuantityCountsNothing)
{
    // The Null product sorts first and its three product cells are blank. Product 7182 loses this
    // item and falls from 4 to 3 pieces.
    suporte::executar("UPDATE fiscal_lfrelretorno SET CODPROD = NULL WHERE IDRNF = 7184");
    // A sum over nothing but Null is Null, not 0: the group of 7181 is still listed, with a blank
    // quantity, because an item is there. The total adds the rest, 1 + 3 + 2 = 6.
    suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = NULL WHERE IDRNF = 7181");
    Agrupamentos a;
    a.PRODUTO = true;
    const auto r = CARREGAR_PENDENCIAS_SINTETICAS(base("99"), a);
    EXPECT_EQ(services::grade::celulasDasLinhas(r.linhas), (std::vector<QStringList>{{"1", "1", "", "", ""},
                                                  {"2", "", "7181", "PLACA PENDENTE", "PN-501"},
                                                  {"3", "3", "7182", "FONTE PENDENTE", "PN-502"},
                                                  {"4", "2", "7183", "MODULO PENDENTE", "PN-503"}}));
    EXPECT_EQ(r.total, 6);
}

// The items grouped on their keys first and the names joined to the groups afterwards give the
// rows the statement that carried every name through the grouping gave, on a fixture where each
// item meets two rows: two position rows of its order, two names of its customer, two part
// numbers and two service registers of its product.
TEST_F(CargaSintetica, GroupingOnTheKeysThenJoiningTheNamesGivesTheRowsOfTheNamesCarriedThrough)
{
    // Every position row now stands twice, so each item that has a position meets two identical
    // rows in the join.
    suporte::executar("INSERT INTO os_arquivo_posicao SELECT * FROM os_arquivo_posicao");
    // The prefix makes the added name sort after the original, so the smallest name of each
    // customer is still the one of the fixture. The part numbers below follow the same idea, with
    // their key shifted by 100000 to stay clear of the existing ones.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, RAZAO_SOCIAL) SELECT CRS, CONCAT('ZZ ', RAZAO_SOCIAL) "
        "FROM sis_rs_cliente");
    suporte::executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, PN_CLIENTE) "
        "SELECT cPNCLIENTE + 100000, CODPROD, CONCAT('ZZ', PN_CLIENTE) FROM sis_produto_pncliente");
    // Products 7181 and 7182 get a second register with the higher type 79. Taking the smallest
    // type per product keeps them at 71 and 72, and 79 must not open a group of its own.
    suporte::executar(
        "INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, SIT_REG) VALUES "
        "(7181, 71, 711, 'E'), (7181, 79, 791, 'E'), (7182, 72, 721, 'E'), (7182, 79, 791, 'E')");
    suporte::executar(
        "INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP) VALUES (71, 'EQP 71'), (72, 'EQP 72'), "
        "(79, 'EQP 79')");
    // the statement as it was: every value carried through the grouping, one per group
    struct Grupo {
        bool Agrupamentos::*caixa;
        // chave is the expression grouped on, valores the comma-separated expressions shown, and
        // juncao the join they need. The joins to names, part numbers and registers go through a
        // subquery with MIN and GROUP BY, so each brings at most one row per key and cannot
        // multiply the items.
        const char *chave, *valores, *juncao;
    };
    // The order of this table is the order of the value columns and of the sort, so it has to
    // follow the columns of the summed list. The party's first value is NULL because the state
    // column stays empty there.
    const Grupo grupos[] = {
        {&Agrupamentos::DATA, "B.DT_EM", "B.DT_EM", ""},
        {&Agrupamentos::RAZAO, "A.CRS", "NULL,R.RAZAO_SOCIAL",
         " LEFT JOIN (SELECT CRS, MIN(RAZAO_SOCIAL) AS RAZAO_SOCIAL FROM sis_rs_cliente GROUP BY CRS) AS R ON "
         "R.CRS=A.CRS"},
        {&Agrupamentos::PRODUTO, "A.CODPROD", "P.CODIGO,P.NOME_PRODUTO,P1.PN_CLIENTE",
         " LEFT JOIN (SELECT CODPROD, MIN(PN_CLIENTE) AS PN_CLIENTE FROM sis_produto_pncliente GROUP BY CODPROD) AS P1"
         " ON P1.CODPROD=A.CODPROD"},
        {&Agrupamentos::EQP, "P2.EQP", "P3.NOME_EQP",
         " LEFT JOIN (SELECT CODPROD, MIN(EQP) AS EQP FROM sis_produto_servico GROUP BY CODPROD) AS P2"
         " ON P2.CODPROD=A.CODPROD LEFT JOIN sis_produto_servico_eqp AS P3 ON P3.EQP=P2.EQP"},
        // the note's number and date, written as one cell (NOTA_ENTRADA)
        {&Agrupamentos::NOTA, "A.NR_NFE", "A.NR_NFE,A.DT_NFE", ""},
        {&Agrupamentos::CCSP, "A.CCSP", "K.NOME_CCSP", ""},
        {&Agrupamentos::SETOR, "P.cSetor", "S.NOME_SETOR",
         " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"},
        {&Agrupamentos::SITITEM, "A.SIT_ITEM", "A.SIT_ITEM", ""},
        {&Agrupamentos::STATUS, "A.SPS", "Z.STATUS", " LEFT JOIN ztr_status AS Z ON Z.SPS=A.SPS"},
    };
    // Builds the reference statement for the ticked boxes and reads its rows into the cells the
    // grid would show. The inner query gives each item once with its keys and values; the outer
    // one counts and sums per key. DISTINCT includes the item's key, so repeated rows of one item
    // collapse, while two items with equal quantities and values both remain.
    const auto comoEra = [&](const Agrupamentos& a) {
        QString interno = "SELECT DISTINCT A.IDRNF, A.QTDE", juncoes,
                externo = "SELECT COUNT(*) AS ITENS, SUM(T.QTDE) AS QTDp", chaves;
        // n numbers the ticked groups, which keeps the aliases apart: the second ticked box gives
        // K1 and V1_0, V1_1 and so on. colunas starts at 2 because the count and the sum come
        // first in the result.
        int n = 0, colunaNota = -1, colunas = 2;
        for (const Grupo& g : grupos) {
            if (!(a.*g.caixa)) continue;
            // Remembered before the group's own values are added, so it points at the note's
            // number, with the date in the column after it.
            if (g.caixa == &Agrupamentos::NOTA) colunaNota = colunas;
            colunas += static_cast<int>(QString(g.valores).split(',').size());
            interno += QStringLiteral(", %1 AS K%2").arg(g.chave).arg(n);
            chaves += (chaves.isEmpty() ? "" : ",") + QStringLiteral("T.K%1").arg(n);
            int m = 0;
            for (const QString& v : QString(g.valores).split(',')) {
                // The inner alias has to be used before m moves on; the increment sits in the next
                // line so that both queries name the same value, such as V0_0.
                interno += QStringLiteral(", %1 AS V%2_%3").arg(v).arg(n).arg(m);
                externo += QStringLiteral(", MIN(T.V%1_%2)").arg(n).arg(m++);
            }
            juncoes += g.juncao;
            ++n;
        }
        QString sql = externo + " FROM (" + interno +
                      " FROM fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
                      " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
                      " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
                      " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP" +
                      juncoes + " WHERE A.SIT_REG ='E') AS T";
        // Nulls form one group and sort first in ascending order, as in the summed list. Without a
        // ticked box neither clause is added and the query gives a single total.
        if (!chaves.isEmpty()) sql += " GROUP BY " + chaves + " ORDER BY " + chaves;
        std::vector<QStringList> linhas;
        // Held in a named variable so that it lasts until the rows are read; an unnamed temporary
        // would be destroyed at its own semicolon, before the query runs.
        core::ConexaoDoEscopo conexao("MERIDANO");
        for (auto r = G_CONEXAO.consultar(sql); !r.eof(); r.moveNext()) {
            // Drops the one row a total without GROUP BY gives when no item was found. The count
            // decides, not the sum, which can be Null for a real group.
            if (r.campo(0).decimal().zero()) continue;
            // The number comes from the rows already kept, so it starts at 1 and has no gap when a
            // row is skipped.
            QStringList c{QString::number(static_cast<long long>(linhas.size()) + 1),
                          r.campo(1).ehNulo() ? QString() : QString::number(r.campo(1).decimal().paraInteiro())};
            for (int i = 2; i < r.colunas().size(); ++i) {
                const plataforma::Valor& x = r.campo(i);
                // Number and date are two columns of the result but one cell of the grid. The
                // inner increment consumes the date, and the loop then goes on with the column
                // after it.
                if (i == colunaNota) {
                    c << NOTA_ENTRADA(x, r.campo(++i));
                    continue;
                }
                c << (x.ehNulo()                                  ? QString()
                      : x.tipo() == plataforma::Valor::Tipo::Data ? x.data().toString("dd/MM/yyyy")
                                                                  : x.texto());
            }
            linhas.push_back(c);
        }
        return linhas;
    };
    // Four choices that between them tick every box of the table: all together, then smaller sets
    // in which a missing or misplaced join is easier to trace.
    std::vector<Agrupamentos> escolhas(4);
    for (const Grupo& g : grupos) escolhas[0].*g.caixa = true;  // every box
    escolhas[1].RAZAO = escolhas[1].PRODUTO = true;             // customer and product
    escolhas[2].EQP = escolhas[2].CCSP = escolhas[2].SETOR = true;
    escolhas[3].DATA = escolhas[3].STATUS = escolhas[3].SITITEM = escolhas[3].NOTA = true;
    for (const Agrupamentos& a : escolhas) {
        const std::vector<QStringList> esperadas = comoEra(a);
        // Two empty lists would compare equal, so the reference must have found rows before the
        // comparison means anything.
        ASSERT_FALSE(esperadas.empty());
        EXPECT_EQ(services::grade::celulasDasLinhas(CARREGAR_PENDENCIAS_SINTETICAS(base("99"), a).linhas), esperadas);
    }
}

// The statistics work table: this workstation's groups only, counted item by item.
TEST_F(PendenciasAnaliticas, TheStatisticsFillWritesThisWorkstationsGroupsInOrderOfFirstAppearance)
{
    // One old row for each of two workstations: the fill has to replace that of ESTACAO01 and
    // leave that of ESTACAO02, which is counted again after all the cases.
    suporte::executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, QTDE, SIT_REG, COMPUTADOR) VALUES "
        "(1, 9, 5, 'E', 'ESTACAO02'), (1, 9, 5, 'E', 'ESTACAO01')");
    suporte::executar("UPDATE fiscal_lfrelretorno SET CODPROD = NULL WHERE IDRNF = 7184");
    suporte::executar("UPDATE fiscal_lfrelretorno SET CS = 'X1' WHERE IDRNF = 7181");
    // Shows that QTDE counts items and that the other fields come from the first item of a group.
    // By status, the items 7182, 7183, 7186 and 7187 form one group of 4 that shows product 7183,
    // the product of its first item 7182. Item 7184 has neither product nor position, so its line
    // is blank but for number and count.
    struct Caso {
        const char* nome;
        std::function<void(FiltroPendencia&, Agrupamentos&)> escolha;
        QStringList linhas;  // ITEM:CODPROD:PN_CLIENTE:SPS:QTDE (the values of the group's first item)
    };
    const std::vector<Caso> casos = {
        {"product (a Null product a group of its own; two part numbers count the item once)",
         [](FiltroPendencia&, Agrupamentos& a) { a.PRODUTO = true; },
         {"1:7181:PN-501:200:1", "2:7183:PN-503:400:1", "3:7182:PN-502:400:3", "4::::1"}},
        {"status of the order's position",
         [](FiltroPendencia&, Agrupamentos& a) { a.STATUS = true; },
         {"1:7181:PN-501:200:1", "2:7183:PN-503:400:4", "3::::1"}},
        {"no box: one group of every item", [](FiltroPendencia&, Agrupamentos&) {}, {"1:7181:PN-501:200:6"}},
        {"the filters of the item list",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.CRS = f.CMZ = "7182";
             f.razaoEscolhida = f.matrizFilial = true;
         },
         {"1:7182:PN-502:400:2"}},
        {"a party registered on its own is taken by its code, also with its branches",
         [](FiltroPendencia& f, Agrupamentos& a) {
             // Party 7183 is a branch of 7182. With IDcRS set, the code alone decides, so only
             // item 7187 is counted even though matrizFilial is on; the case before finds both
             // items of the group.
             a.PRODUTO = true;
             f.CRS = "7183";
             f.CMZ = "7182";
             f.IDcRS = "1";
             f.razaoEscolhida = f.matrizFilial = true;
         },
         {"1:7182:PN-502:400:1"}},
        {"the item's own service code",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.CS = "X1";
         },
         {"1:7181:PN-501:200:1"}},
        {"the repair ceiling on the order's position",
         [](FiltroPendencia& f, Agrupamentos& a) {
             a.PRODUTO = true;
             f.cREL = "45";
         },
         {"1:7181:PN-501:200:1"}},
        {"nothing found", [](FiltroPendencia& f, Agrupamentos&) { f.NR_NFE = "999"; }, {}},
    };
    for (const Caso& c : casos) {
        FiltroPendencia f = base("48");
        Agrupamentos a;
        c.escolha(f, a);
        // The fill returns the number of groups it wrote, which is 0 when nothing is found; the
        // old rows have to go in that case too.
        EXPECT_EQ(GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01"), c.linhas.size()) << c.nome;
        QStringList linhas;
        // CONCAT_WS leaves out Null arguments together with their separator, which would shift the
        // later fields to the left. IFNULL turns them into empty texts, so a group of Nulls reads
        // "4::::1".
        for (auto r = suporte::consultar(
                 "SELECT CONCAT_WS(':', ITEM, IFNULL(CODPROD, ''), IFNULL(PN_CLIENTE, ''), IFNULL(SPS, ''), QTDE) AS L "
                 "FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO01' ORDER BY ITEM");
             !r.eof(); r.moveNext())
            linhas << r["L"].texto();
        EXPECT_EQ(linhas, c.linhas) << c.nome;
    }
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO02'"), 1);

    // the "STATUS" order numbers the groups by the item's own status, not its order's position
    suporte::executar("UPDATE fiscal_lfrelretorno SET SPS = 450 WHERE IDRNF = 7181");
    {
        // Item 7181 now has status 450 of its own while its order still stands at 200. Sorted by
        // the position its group would come first; it comes last, so the number follows the item's
        // status.
        FiltroPendencia f = base("48");
        f.ordem = "STATUS";
        Agrupamentos a;
        a.PRODUTO = true;
        GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01");
        QStringList linhas;
        for (auto r = suporte::consultar("SELECT CONCAT_WS(':', ITEM, IFNULL(CODPROD, '')) AS L FROM zxtemp_relderec "
                                         "WHERE COMPUTADOR = 'ESTACAO01' ORDER BY ITEM");
             !r.eof(); r.moveNext())
            linhas << r["L"].texto();
        EXPECT_EQ(linhas, (QStringList{"1:7183", "2:7182", "3:", "4:7181"}));
    }

    // the party's state, through its postcode's district and city
    suporte::executar("UPDATE sis_rs_cliente SET IDcep = 2401 WHERE CRS = 7181");
    // The boxes start empty again and only the party is ticked, which gives one row per customer,
    // found below by its code.
    FiltroPendencia f = base("48");
    Agrupamentos a;
    a.RAZAO = true;
    GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01");
    EXPECT_EQ(suporte::consultar("SELECT UF FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO01' AND cRS = 7181")["UF"]
                  .texto(),
              "SP");
    // A customer without a postcode keeps its group with a Null state, so the lookup of the state
    // must not drop the row.
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO01' AND cRS = 7182 AND UF IS NULL"), 1);
}

TEST(GradeEstatistica, TheColumnsByGroupingKey)
{
    struct Caso {
        const char* chave;
        bool matrizFilial;
        QStringList titulos;
    };
    const QStringList PRODUTO{"ITEM", "QTDE", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE"};
    // Keys with PRODUTO start with the five product columns and add one title per further box;
    // matrizFilial appends UF and FILIAL at the end. In the last two rows a key without titles of
    // its own still gives ten columns, the untitled ones blank, so the cells read back keep their
    // places.
    const std::vector<Caso> casos = {
        {"+PRODUTO", false, PRODUTO},
        {"+PRODUTO+NOTA", false, PRODUTO + QStringList{"NOTA ENTRADA"}},
        {"+PRODUTO+NOTA", true, PRODUTO + QStringList{"NOTA ENTRADA", "UF", "FILIAL"}},
        {"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", false,
         PRODUTO +
             QStringList{"NOTA ENTRADA", "SETOR", QString::fromUtf8("SITUAÇÃO DO ITEM"), "CCSP", "STATUS DO PROCESSO"}},
        {"+NOTA+CCSP", false, PRODUTO + QStringList{"NOTA ENTRADA", "SETOR", ""}},
        {"+PRODUTO+EQP", false, PRODUTO + QStringList{"", "", "", "", ""}},
        {"+RAZAO+NOTA", false, QStringList{"ITEM", "QTDE", "", "", "", "", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        QStringList t;
        for (const ColunaPendencia& k : COLUNAS_ESTATISTICA(c.chave, c.matrizFilial)) t << QString::fromUtf8(k.titulo);
        EXPECT_EQ(t, c.titulos) << c.chave << c.matrizFilial;
    }
}

TEST_F(PendenciasAnaliticas, TheStatisticsReadBackShowsOneRowPerGroupOfThisWorkstation)
{
    // A row of another workstation for the very product read below, with a quantity of 9: if the
    // read did not go by workstation, it would show up in the rows or in the total.
    suporte::executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, QTDE, SIT_REG, COMPUTADOR) VALUES "
        "(1, 7183, 9, 'E', 'ESTACAO02')");
    FiltroPendencia f = base("48");
    f.CODPROD = "7183";  // two customer part numbers: one row still
    Agrupamentos a;
    a.PRODUTO = a.NOTA = true;
    ASSERT_EQ(GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01"), 1);
    Estatistica e = LER_ZXTEMP_RELDEREC("ESTACAO01", "TEMPO", "+PRODUTO+NOTA", false);
    EXPECT_EQ(services::grade::celulasDasLinhas(e.linhas),
              (std::vector<QStringList>{{"1", "1", "7183", "MODULO PENDENTE", "PN-503", "000004712 - 05/03/2024"}}));
    EXPECT_EQ(e.total, 1);
    // Read again from the same stored groups, without a new fill: the last argument changes only
    // how they are shown. The note loses its date, and the empty state and the party's name follow
    // as two more cells.
    e = LER_ZXTEMP_RELDEREC("ESTACAO01", "TEMPO", "+PRODUTO+NOTA", true);
    EXPECT_EQ(e.linhas[0].celulas.mid(5), (QStringList{"000004712", "", "CLIENTE PENDENTE LTDA"}));

    // a key without the product columns: the party's name in the seventh column
    f.CODPROD.clear();
    // Clears the product box of the first half; left ticked, it would be part of the new grouping.
    a = {};
    a.RAZAO = a.NOTA = true;
    // Each of the six items came on its own note, so grouping by party and note gives six groups
    // of one item although there are only three parties.
    ASSERT_EQ(GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01"), 6);
    e = LER_ZXTEMP_RELDEREC("ESTACAO01", "NOME", "+RAZAO+NOTA", false);
    ASSERT_EQ(e.linhas.size(), 6u);
    // The row fills ten cells like the layout for this key; all but number, quantity and the
    // party's name at index 6 are blank, the note included.
    EXPECT_EQ(e.linhas[0].celulas, (QStringList{"1", "1", "", "", "", "", "CLIENTE PENDENTE LTDA", "", "", ""}));
    EXPECT_EQ(e.linhas[5].celulas[6], "FILIAL PENDENTE SA");
    EXPECT_EQ(e.total, 6);
}
