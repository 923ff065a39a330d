// The service-warranty report at the procedure: its filters case by case over the workshop's
// warranty units (support: oficina_relatorios.h) and the rows a join repeats.

#include "support/oficina.h"
#include "support/suporte.h"

#include "oficina_relatorios.h"

#include "reports/warranty/garantia.h"

#include "services/grades.h"

#include <map>

using namespace plataforma;
using namespace reports;
using namespace suporte;

namespace {

// Checks the rows and cells that CARREGAR_GARANTIA_SERVICO gives for a filter, with 16/03/2026
// passed as the report's date so results don't move with the clock. SetUp loads the shared units
// and then bends two of them, so that 7101, 7102 and 7103 differ in account, customer, invoice
// date, situation and own date. Tests fill a FiltroGarantia and read the result through celulas,
// or through ordens when just the order numbers matter. Cells are addressed by position: 1 is the
// order's number, 27 the label.
class Garantia : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        relatorios::carregarRelatoriosServico();
        // 7102 of account 416, of the headquarters' branch, its customer invoice of 11/03
        executar(
            "UPDATE fiscal_lfrelretorno SET CCSP = 416, CRS = 7192, CMZ = 7191, DT_NFE = '2026-03-11', "
            "SIT_ITEM = 'DIVERGENTE' WHERE IDRNF = 7102");
        // Puts the item's own date in another year than its order's entry, so the date cases can
        // tell which of the two a filter reads.
        executar("UPDATE fiscal_lfrelretorno SET DT_EM = '2025-12-30' WHERE IDRNF = 7103");
    }
    static std::vector<QStringList> celulas(const FiltroGarantia& f)
    {
        return services::grade::celulasDasLinhas(CARREGAR_GARANTIA_SERVICO(f, QDate(2026, 3, 16)));
    }
    // Keeps the report's row order and its repeats, so a caller can check sorting as well as
    // selection.
    static QStringList ordens(const FiltroGarantia& f)
    {
        QStringList r;
        for (const QStringList& l : celulas(f)) r << l[1];
        return r;
    }
};

TEST_F(Garantia, EachFilterNarrowsTheReturnedUnits)
{
    // ordens is the expected list joined by commas in the report's order; an empty string expects
    // no unit.
    struct Caso {
        const char* nome;
        std::function<void(FiltroGarantia&)> filtro;
        const char* ordens;
    };
    const Caso casos[] = {
        {"the customer", [](FiltroGarantia&) {}, "7101,7103"},
        {"account variant 97 (416)",
         [](FiltroGarantia& f) {
             // The loop below presets the customer, and 7102 now carries customer 7192. Without
             // clearing this flag the customer condition would hide 7102 and the account variant
             // would have nothing to show.
             f.razaoEscolhida = false;
             f.cREL = "97";
         },
         "7102"},
        {"another variant: every account", [](FiltroGarantia& f) { f.cREL = "95"; }, "7101,7103"},
        {"the headquarters with its branches",
         [](FiltroGarantia& f) {
             // CRS still holds CLIENTE_ALFA here and the customer flag stays set, yet 7102 of
             // customer 7192 is expected: with matrizFilial the match goes by CMZ 7191 instead.
             f.matrizFilial = true;
             f.CMZ = "7191";
         },
         "7102"},
        {"the order's entry month",
         [](FiltroGarantia& f) {
             // 7103 is expected for 03/2026 although its own DT_EM is 30/12/2025, so with MES/ANO
             // this date kind reads the order's entry. The ANO case below finds 7103 under 2025,
             // hence by the item's date.
             f.razaoEscolhida = false;
             f.colunaData = "Data Emissão";
             f.tipoData = "MES/ANO";
             f.data = "03/2026";
         },
         "7101,7102,7103"},
        {"the year alone: the item's own date",
         [](FiltroGarantia& f) {
             f.razaoEscolhida = false;
             f.colunaData = "Data Emissão";
             f.tipoData = "ANO";
             f.data = "2025";
         },
         "7103"},
        {"the invoice's day",
         [](FiltroGarantia& f) {
             f.razaoEscolhida = false;
             f.colunaData = "Data NFE";
             f.tipoData = "DIA/MES/ANO";
             f.data = "11/03/2026";
         },
         "7102"},
        {"a partly typed date matches nothing",
         [](FiltroGarantia& f) {
             // A date with some digits typed still counts as a condition and excludes the whole
             // list, whereas the untouched mask "__/__/____" in the next case sets none.
             f.colunaData = "Data NFE";
             f.tipoData = "DIA/MES/ANO";
             f.data = "10/03/20__";
         },
         ""},
        {"an empty date box: no date condition",
         [](FiltroGarantia& f) {
             f.colunaData = "Data NFE";
             f.tipoData = "DIA/MES/ANO";
             f.data = "__/__/____";
         },
         "7101,7103"},
        {"another date kind: no date condition",
         [](FiltroGarantia& f) {
             // No date of 7101 or 7103 falls in 01/2020, so listing both shows that the date is
             // ignored for this kind.
             f.colunaData = "NF SAIDA";
             f.tipoData = "MES/ANO";
             f.data = "01/2020";
         },
         "7101,7103"},
        {"the customer invoice and its date",
         [](FiltroGarantia& f) {
             // The number 4711 is shared with 7101 and 7103, whose invoices are of 10/03/2026; the
             // date 11/03/2026 is what leaves 7102 alone.
             f.razaoEscolhida = false;
             f.NR_NFE = "4711";
             f.DT_NFE = "11/03/2026";
         },
         "7102"},
        {"an invoice number that is no number", [](FiltroGarantia& f) { f.NR_NFE = "47A"; }, ""},
        {"the item situation",
         [](FiltroGarantia& f) {
             f.razaoEscolhida = false;
             f.SIT_ITEM = "DIVERGENTE";
         },
         "7102"},
        {"\"TODOS\"", [](FiltroGarantia& f) { f.SIT_ITEM = "TODOS"; }, "7101,7103"},
        {"the product and the purchase order",
         [](FiltroGarantia& f) {
             f.CODPROD = "7150";
             f.NR_OCC = "7170";
         },
         "7101,7103"},
        {"another purchase order", [](FiltroGarantia& f) { f.NR_OCC = "7171"; }, ""},
        {"ordered by the item's own date", [](FiltroGarantia& f) { f.ordem = "EMISSÃO"; }, "7103,7101"},
    };
    // The defaults come first so that a case can override them, and the product is filled in last,
    // just where the case left it empty.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroGarantia f;
        f.razaoEscolhida = true;
        f.IDtRS = "1";
        f.CRS = QString::number(relatorios::CLIENTE_ALFA);
        f.ordem = QString::fromUtf8("ORDEM SERVIÇO");
        c.filtro(f);
        // the units of CLIENTE ALFA and its group only: the statistics' items have no customer invoice
        f.CODPROD = f.CODPROD.isEmpty() ? QStringLiteral("7150") : f.CODPROD;
        // Orders from 7600 up belong to the statistics' data and are dropped after the query;
        // removal keeps the others in sequence, so "7103,7101" still proves the sorting.
        QStringList o = ordens(f);
        o.removeIf([](const QString& os) { return os.toLongLong() >= 7600; });
        EXPECT_EQ(o.join(','), QString::fromLatin1(c.ordens));
    }
}

TEST_F(Garantia, AProductWithTwoPartNumbersListsTwiceAndTheLabelNeedsAllItsParts)
{
    // A second part number for product 7150 doubles the rows of the units that use it: 2 units by
    // 2 part numbers give the 4 rows expected below.
    executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7150, 'A2', 'E')");
    FiltroGarantia f;
    f.razaoEscolhida = true;
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    f.NR_NFE = QStringLiteral("4711");
    f.ordem = QString::fromUtf8("ORDEM SERVIÇO");
    const auto garantia = CARREGAR_GARANTIA_SERVICO(f, QDate(2026, 3, 16));
    for (const LinhaGarantia& l : garantia) {  // the row's keys are the item's and its order's cells
        EXPECT_EQ(l.IDRNF, l.celulas().at(0));
        EXPECT_EQ(l.NR_OS, l.celulas().at(1));
        EXPECT_EQ(l.celulas().size(), 31);
    }
    const auto linhas = services::grade::celulasDasLinhas(garantia);
    ASSERT_EQ(linhas.size(), 4u) << "one row per joined combination: 7101 and 7103 twice each";
    QStringList etiquetas;
    for (const QStringList& l : linhas)
        if (l[1] == QLatin1String("7101")) etiquetas << l[27];
    // The order of the two repeated rows of 7101 is not part of the check, so the labels are
    // sorted before comparing. They differ in the part number alone, A1 against A2.
    etiquetas.sort();
    EXPECT_EQ(etiquetas, (QStringList{"52SA1BRCE2407C0001", "52SA2BRCE2407C0001"}));
    // TP supplies the "C" between "2407" and "0001". The first row belongs to 7101, as the list is
    // sorted by order number.
    executar("UPDATE chklist_detalhe SET TP = NULL WHERE NR_CTRL = 7101");
    EXPECT_EQ(celulas(f).front()[27], QString()) << "a part missing: no label";
}

// The warranty list writes a missing value of the item's cells as the family's list does: the
// entry note's number as nine zeros; a unit with no shipment protocol shows no shipment caption.
TEST_F(Garantia, AnItemWithoutExitOrInvoiceNumberStillWritesThoseCells)
{
    // Only the number goes; DT_NFE stays, which is why the cell expected below still ends in
    // 10/03/2026.
    executar("UPDATE fiscal_lfrelretorno SET NR_NFE = NULL WHERE IDRNF = 7103");
    FiltroGarantia f;
    f.razaoEscolhida = true;
    f.IDtRS = "1";
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    f.CODPROD = QStringLiteral("7150");
    f.ordem = QString::fromUtf8("ORDEM SERVIÇO");
    std::map<QString, QStringList> porOrdem;
    for (const QStringList& l : celulas(f)) porOrdem[l[1]] = l;
    // Must stop the test here: operator[] below would insert an empty list for an absent order,
    // and indexing its cells would run out of range.
    ASSERT_TRUE(porOrdem.count("7101") && porOrdem.count("7103"));
    const QStringList &saiu = porOrdem["7101"], &semSaida = porOrdem["7103"];
    EXPECT_EQ(saiu[9], "000004711 - 10/03/2026");
    EXPECT_EQ(saiu[18], "RMX -> 700");
    EXPECT_EQ(saiu[20], "000000900-14/03/2026");
    EXPECT_EQ(semSaida[9], "000000000 - 10/03/2026") << "the invoice's date without its number";
    EXPECT_EQ(semSaida[18], "") << "no shipment protocol: no bare caption";
    EXPECT_EQ(semSaida[20], "") << "no exit document";
}

// The checklist rows are read by the order's number: each of the order's rows gives its line with
// its label, a row of a number no order of the list has gives none.
TEST_F(Garantia, EachChecklistRowOfTheOrderGivesItsLine)
{
    // The first row adds a second label to 7101, built from ANO, WEK, TP and SEQ: 25, 11, C and
    // 0002 end it in "2511C0002". The second row names 7199, which must not bring a line of its
    // own.
    executar(
        "INSERT INTO chklist_detalhe (CTRL, NR_CTRL, ANO, WEK, TP, SEQ, SIT_REG) VALUES "
        "('OS', 7101, '25', '11', 'C', '0002', 'E'), ('OS', 7199, '25', '12', 'C', '0003', 'E')");
    FiltroGarantia f;
    f.razaoEscolhida = true;
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    f.NR_NFE = QStringLiteral("4711");
    f.ordem = QString::fromUtf8("ORDEM SERVIÇO");
    QStringList linhas;
    for (const QStringList& l : celulas(f)) linhas << l[1] + " " + l[27];
    linhas.sort();
    // 7103 has no checklist row but keeps its line, with an empty label after the space.
    EXPECT_EQ(linhas, (QStringList{"7101 52SA1BRCE2407C0001", "7101 52SA1BRCE2511C0002", "7103 "}));
}

}  // namespace
