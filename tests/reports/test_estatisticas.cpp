// The production statistics at the procedure: the three classifiers case by case, the collectors
// over the workshop's report rows (selection, grouping by bytes, party), the deadline update, the
// summary rows, the service-report list, the parts-consumption grid and writer, the left-in-month
// collection and the production list.

#include "support/suporte.h"
#include "support/oficina.h"

#include "oficina_relatorios.h"

#include "reports/production/estatisticas.h"
#include "reports/production/lista_producao.h"
#include "reports/production/lista_servico.h"
#include "reports/production/osrelserv.h"

#include "platform/globais.h"

#include <QSet>

using namespace plataforma;
using namespace reports;
using namespace suporte;

namespace {

// Turns a space-separated list of column names into the form ELEVADOS returns. QStringList
// equality goes position by position, so the names in an expected text must stand in the counters'
// own column order.
QStringList lista(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

Valor t(const char* texto)
{
    return texto ? Valor(QString::fromUtf8(texto)) : Valor();
}

// Each step of the classifier raises a total and then narrows it. Class 1, billed, "OK", account
// 19, mark "S" raises QTDENVREP and its _RP share, then QTDENVREPDEV and QTDENVREPDEV_RP for the
// billed row, then _RPGOODOK for the good result and _RPOKSDEF for the mark. A row that meets no
// condition at one step keeps the totals raised so far.
TEST(ClassificacaoEstatisticas, TheMonthEntryCountersARowRaises)
{
    struct Caso {
        Valor CS;
        const char *SIT_FAT, *SIT_ITEM;
        Valor CCSP;
        const char* NDF;
        const char* elevados;
    };
    const Caso casos[] = {
        // billed repair unit without repair: the loss counters only
        {1, "F", "SEM REPARO", 19, nullptr, "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA"},
        {1, "F", "DIVERGENTE", 19, nullptr,
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA QTDENVREPDEV_DIVID"},
        {1, "F", "S/C REPARO", 7, nullptr,
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA QTDENVREPDEV_SCRAP"},
        {1, "F", "S/CONSERTO", 7, nullptr,
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA QTDENVREPDEV_BAD"},
        // account 19 splits by the no-defect mark; a Null mark is not "S"
        {1, "F", "OK", 19, "S",
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPGOODOK QTDENVREPDEV_RPOKSDEF"},
        {1, "F", "OK", 19, nullptr,
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPGOODOK QTDENVREPDEV_RPOK"},
        {t("1"), "F", "OK", 21, nullptr,
         "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPGOODOK QTDENVREPDEV_RPOKORCA"},
        {1, "F", "OK", 7, nullptr, "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPGOODOK"},
        // "ok" in lower case is a result other than "OK"; a Null situation too
        {1, "F", "ok", 19, "S", "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA"},
        {1, "F", nullptr, 19, nullptr, "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPPERDA"},
        // warranty: accounts 4 and 23 split the good units, 18 neither
        {10, "F", "OK", 18, nullptr, "QTDENVREP QTDENVREP_GSV QTDENVREPDEV QTDENVREPDEV_GSV QTDENVREPDEV_GSVGOODOK"},
        {10, "F", "OK", 4, nullptr,
         "QTDENVREP QTDENVREP_GSV QTDENVREPDEV QTDENVREPDEV_GSV QTDENVREPDEV_GSVGOODOK QTDENVREPDEV_GSVNDF"},
        {t("10"), "F", "OK", 23, nullptr,
         "QTDENVREP QTDENVREP_GSV QTDENVREPDEV QTDENVREPDEV_GSV QTDENVREPDEV_GSVGOODOK QTDENVREPDEV_GSVGAR"},
        {10, "F", "DIVERGENTE", 4, nullptr,
         "QTDENVREP QTDENVREP_GSV QTDENVREPDEV QTDENVREPDEV_GSV QTDENVREPDEV_GSVPERDA"},
        // not billed: open, Null or any other state
        {1, "E", "OK", 19, nullptr, "QTDENVREP QTDENVREP_RP QTDENVREPPDTE QTDENVREPPDTE_RECOM"},
        {10, nullptr, "OK", 4, nullptr, "QTDENVREP QTDENVREP_GSV QTDENVREPPDTE QTDENVREPPDTE_GARANTIA"},
        {12, "E", "OK", 19, nullptr, "QTDENVREP QTDENVREPPDTE"},
        {12, "F", "OK", 19, nullptr, "QTDENVREP QTDENVREPDEV"},
        // a Null class or account meets no condition of its step
        {Valor(), "F", "OK", 19, nullptr, "QTDENVREP QTDENVREPDEV"},
        {1, "F", "OK", Valor(), "S", "QTDENVREP QTDENVREP_RP QTDENVREPDEV QTDENVREPDEV_RP QTDENVREPDEV_RPGOODOK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elevados);
        // Filled by position: class, billing state, item situation, account, no-defect mark,
        // deadline flag. The deadline is left Null, as no month-entry counter listed here depends
        // on it.
        const LinhaRetorno l{c.CS, t(c.SIT_FAT), t(c.SIT_ITEM), c.CCSP, t(c.NDF), Valor()};
        EXPECT_EQ(ELEVADOS(CONTADORES(CLASSIFICAR_ENTROUMES(l))), lista(c.elevados));
    }
}

// The deadline flag and the result split the same row independently: "OK" raises the _NPRAZO
// counters, "FP" the _FPRAZO ones, and a Null or unknown flag neither, while the result is still
// counted. "ORCAMENTO" has a counter of its own in class 1, outside the loss total, but in class
// 10 it falls among the losses.
TEST(ClassificacaoEstatisticas, ThePendingExitCountersARowRaises)
{
    struct Caso {
        Valor CS;
        const char* SIT_ITEM;
        Valor CCSP;
        const char *PRAZO, *elevados;
    };
    const Caso casos[] = {
        {1, "ORCAMENTO", 19, "FP", "VQTFS VQTFS_FPRAZO VQTFS_RPFPRAZO VQTFS_RP VQTFS_ORCA"},
        {1, "SEM REPARO", 19, "OK", "VQTFS VQTFS_NPRAZO VQTFS_RPNPRAZO VQTFS_RP VQTFS_RPPERDA VQTFS_SEMREPARO"},
        {1, "DIVERGENTE", 19, "OK", "VQTFS VQTFS_NPRAZO VQTFS_RPNPRAZO VQTFS_RP VQTFS_RPPERDA VQTFS_DIVID"},
        {1, "S/C REPARO", 19, nullptr, "VQTFS VQTFS_RP VQTFS_RPPERDA VQTFS_SCRAP"},
        {1, "S/CONSERTO", 19, "??", "VQTFS VQTFS_RP VQTFS_RPPERDA VQTFS_BAD"},
        {1, "OK", 19, "OK", "VQTFS VQTFS_NPRAZO VQTFS_RPNPRAZO VQTFS_RP VQTFS_RPGOODOK VQTFS_RPOK"},
        {1, "OK", 21, "FP", "VQTFS VQTFS_FPRAZO VQTFS_RPFPRAZO VQTFS_RP VQTFS_RPGOODOK VQTFS_RPOKORCA"},
        {1, nullptr, 21, "FP", "VQTFS VQTFS_FPRAZO VQTFS_RPFPRAZO VQTFS_RP VQTFS_RPPERDA"},
        {10, "OK", 6, "OK", "VQTFS VQTFS_NPRAZO VQTFS_GSVNPRAZO VQTFS_GSV VQTFS_GSVGOODOK"},
        {10, "OK", 4, "FP", "VQTFS VQTFS_FPRAZO VQTFS_GSVFPRAZO VQTFS_GSV VQTFS_GSVGOODOK VQTFS_GSVNDF"},
        {10, "OK", 23, "FP", "VQTFS VQTFS_FPRAZO VQTFS_GSVFPRAZO VQTFS_GSV VQTFS_GSVGOODOK VQTFS_GSVGAR"},
        {10, "ORCAMENTO", 4, "FP", "VQTFS VQTFS_FPRAZO VQTFS_GSVFPRAZO VQTFS_GSV VQTFS_GSVPERDA"},
        // class 12 counts only in the totals and their deadline
        {12, "OK", 4, "FP", "VQTFS VQTFS_FPRAZO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elevados);
        // The billing state and the no-defect mark are Null, yet the counters rise: the classifier
        // does not check that a row is open, so the collector's selection has to.
        const LinhaRetorno l{c.CS, Valor(), t(c.SIT_ITEM), c.CCSP, Valor(), t(c.PRAZO)};
        EXPECT_EQ(ELEVADOS(CONTADORES(CLASSIFICAR_PDTEFALTASAIR(l))), lista(c.elevados));
    }
}

// The situation letter, with the status for "P", picks a group, and the class and result pick
// buckets inside it. First case: "P" at 360 picks group A, so A99 for the row, A00 for class 1,
// A02 for the good result and A03 for the mark "S". The totals do not wait for a group: "P" at 300
// finds none and still raises three of them.
TEST(ClassificacaoEstatisticas, TheForecastTotalsAndTheGroupBuckets)
{
    struct Caso {
        const char* SIT_OS;
        Valor SPS, CS;
        const char* SIT_ITEM;
        Valor CCSP;
        const char *NDF, *elevados;
    };
    const Caso casos[] = {
        {"P", 360, 1, "OK", 19, "S", "VTOTALENTREGA VTOTALEXPEDIR VTOTRECOM A99 A00 A02 A03"},
        {"P", 451, 1, "OK", 19, nullptr, "VTOTALENTREGA VTOTALEXPEDIR VTOTRECOM A99 A00 A02 A04"},
        {"P", 470, 1, "OK", 21, nullptr, "VTOTALENTREGA VTOTALEXPEDIR VTOTRECOM B99 B00 B02 B05"},
        {"P", 275, 1, "ORCAMENTO", 19, nullptr, "VTOTALENTREGA VTOTALEXPEDIR VTOTRECOM C99 C00 C06"},
        // "P" at a status of no list: the totals only
        {"P", 300, 10, "OK", 4, nullptr, "VTOTALENTREGA VTOTALEXPEDIR VTOTGARANTIA"},
        {"N", 0, 1, "DIVERGENTE", 19, nullptr, "VTOTALENTREGA VTOTRECOM D99 D00 D06 D07"},
        {"A", 0, 1, "S/C REPARO", 19, nullptr, "VTOTALENTREGA VTOTRECOM E99 E00 E06 E08"},
        {"L", 0, 1, "S/CONSERTO", 19, nullptr, "VTOTALENTREGA VTOTRECOM F99 F00 F06 F09"},
        {"C", 0, 1, "SEM REPARO", 19, nullptr, "VTOTALENTREGA VTOTRECOM G99 G00 G06 G10"},
        {"R", 0, 1, "OK", 7, nullptr, "VTOTALENTREGA VTOTRECOM K99 K00 K02"},
        // class 12 is a warranty class: its buckets, the further counter for a Null situation
        {"B", 0, 12, nullptr, 19, nullptr, "VTOTALENTREGA VTOTGARANTIA K99 K01 K14"},
        {"B", 0, 12, "OK", 18, nullptr, "VTOTALENTREGA VTOTGARANTIA K99 K01 K11 K13"},
        {"N", 0, 10, "OK", 4, nullptr, "VTOTALENTREGA VTOTGARANTIA D99 D01 D11 D12"},
        // another class, another letter, a Null situation letter
        {"N", 0, 2, "OK", 19, nullptr, "VTOTALENTREGA D99"},
        {"F", 0, 1, "OK", 19, nullptr, "VTOTALENTREGA VTOTRECOM"},
        {"p", 360, 1, "OK", 19, nullptr, "VTOTALENTREGA VTOTRECOM"},
        {nullptr, 360, 1, "OK", 19, nullptr, "VTOTALENTREGA VTOTRECOM"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elevados);
        const LinhaDisponivel l{t(c.SIT_OS), c.SPS, c.CS, t(c.SIT_ITEM), c.CCSP, t(c.NDF)};
        EXPECT_EQ(ELEVADOS(CONTADORES(CLASSIFICAR_PREVISAOSAIDA(l))), lista(c.elevados));
    }
    // 132 columns: the four totals and eight groups of sixteen, L99 first and L14 last
    const std::vector<Contador> colunas = CONTADORES(ContPrevisao{});
    ASSERT_EQ(colunas.size(), 132u);
    // Bucket 99 comes first in a group, so bucket n of the first group stands at 4 + 1 + n: A00 at
    // 5, A14 at 19. K is the eighth group, and K14 falls on 4 + 7 * 16 + 15 = 131, the last index.
    EXPECT_EQ(colunas[4].coluna, "A99");
    EXPECT_EQ(colunas[5].coluna, "A00");
    EXPECT_EQ(colunas[19].coluna, "A14");
    EXPECT_EQ(colunas.back().coluna, "K14");
}

// The counters grid shows every counter the entry, pending and forecast runs count under words, and
// no two counters of one run under the same words.
TEST(ClassificacaoEstatisticas, EveryCounterShownHasItsOwnCaption)
{
    const std::vector<std::vector<Contador>> conjuntos{
        CONTADORES(ContEntrouMes{}), CONTADORES(ContPendente{}), CONTADORES(ContPrevisao{})};
    for (const std::vector<Contador>& conjunto : conjuntos) {
        // A new set for each run: two runs may share a caption, but within one grid two counters
        // with the same words could not be told apart.
        QSet<QString> vistas;
        for (const Contador& c : conjunto) {
            SCOPED_TRACE(c.coluna.toStdString());
            const QString legenda = LEGENDA_CONTADOR(c.coluna);
            // LEGENDA_CONTADOR gives back the column name when it has no words for it, so equality
            // here means a counter without a caption; the underscore check catches a name that was
            // translated only in part.
            EXPECT_NE(legenda, c.coluna);
            EXPECT_FALSE(legenda.contains(QLatin1Char('_')));
            EXPECT_FALSE(vistas.contains(legenda)) << legenda.toStdString();
            vistas.insert(legenda);
        }
    }
    struct Caso {
        const char* coluna;
        const char* legenda;
    };
    // A bucket caption is put together from two parts: for C10, family C gives "SITUAÇÃO P, STATUS
    // 270 A 280" and bucket 10 gives "RECOM SEM REPARO". The list needs its type spelled out,
    // since a range-for cannot deduce one from nested braces.
    for (const Caso& c : std::initializer_list<Caso>{
             {"QTDENVREP_RP", "ENTRARAM NO MES - RECOM"},
             {"VQTFS_RPFPRAZO", "PENDENTES - RECOM FORA DO PRAZO"},
             {"VQTFS_ORCA", "PENDENTES - RECOM EM ORÇAMENTO"},
             {"VTOTALENTREGA", "PREVISTAS PARA SAIR"},
             {"A99", "PREVISTAS SITUAÇÃO P, STATUS 360/451 - TODAS"},
             {"A00", "PREVISTAS SITUAÇÃO P, STATUS 360/451 - RECOM"},
             {"C10", "PREVISTAS SITUAÇÃO P, STATUS 270 A 280 - RECOM SEM REPARO"},
             {"K14", "PREVISTAS SITUAÇÃO R OU B - GARANTIA PERDA"},
             {"D03", "PREVISTAS SITUAÇÃO N - RECOM OK SEM DEFEITO"},
             // not a bucket: no family H, no bucket 15, no other length
             {"H00", "H00"},
             {"A15", "A15"},
             {"A9", "A9"},
             {"VQTSMES", "VQTSMES"}}) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(LEGENDA_CONTADOR(QString::fromUtf8(c.coluna)), QString::fromUtf8(c.legenda));
    }
}

class Estatisticas : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        relatorios::carregarRelatoriosServico();
        // A global shared by the whole test program, so it is set again before each test. It names
        // the same day, 16 March 2026, that the tests pass to ATUALIZAR_PRAZO.
        G_DATA_HOJE = QStringLiteral("16/03/2026");
    }
    static FiltroEstatistica alfa()
    {
        FiltroEstatistica f;
        f.CRS = QString::number(relatorios::CLIENTE_ALFA);
        return f;
    }
    static FiltroEstatistica marco()
    {
        FiltroEstatistica f = alfa();
        f.comData = true;
        f.tipoData = QStringLiteral("MES/ANO");
        f.data = QStringLiteral("03/2026");
        return f;
    }
};

TEST_F(Estatisticas, TheMonthEntryCountsTheLiveItemsOfTheMonthAndKeepsLowerCaseOkApart)
{
    const ContEntrouMes c = RELATORIO_ENTROUMES(marco());
    using E = EntrouMes;
    // The seven items split twice. By class they are five and one, plus one item of a class with
    // no counter of its own; by billing state they are the five returned and the two pending
    // checked below.
    EXPECT_EQ(c[E::QTDENVREP], 7) << "seven live March items; the cancelled and the April one out";
    EXPECT_EQ(c[E::QTDENVREP_RP], 5);
    EXPECT_EQ(c[E::QTDENVREP_GSV], 1);
    EXPECT_EQ(c[E::QTDENVREPDEV], 5);
    EXPECT_EQ(c[E::QTDENVREPDEV_RPGOODOK], 2);
    EXPECT_EQ(c[E::QTDENVREPDEV_RPOKSDEF], 1);
    EXPECT_EQ(c[E::QTDENVREPDEV_RPOK], 1);
    EXPECT_EQ(c[E::QTDENVREPDEV_DIVID], 1);
    EXPECT_EQ(c[E::QTDENVREPDEV_GSVGAR], 1);
    EXPECT_EQ(c[E::QTDENVREPPDTE], 2) << "the open ORCAMENTO and the open \"ok\"";
    EXPECT_EQ(c[E::QTDENVREPPDTE_RECOM], 2);

    // no date: every period (April's and the three warranty items too); the own company's items:
    // none of these
    FiltroEstatistica semData = alfa();
    EXPECT_EQ(RELATORIO_ENTROUMES(semData)[E::QTDENVREP], 11);
    FiltroEstatistica empresa = marco();
    empresa.empresa = true;
    EXPECT_EQ(RELATORIO_ENTROUMES(empresa)[E::QTDENVREP], 0);
    // a product code and an incoming note narrow it; a note that is no number matches nothing
    FiltroEstatistica produto = marco();
    produto.CODIGO = QStringLiteral("P7150");
    produto.NR_NFE = QStringLiteral("4700");
    EXPECT_EQ(RELATORIO_ENTROUMES(produto)[E::QTDENVREP], 7);
    // Not read as 47 and not ignored: text that is no number leaves the selection empty rather
    // than widening it to 7.
    produto.NR_NFE = QStringLiteral("47X");
    EXPECT_EQ(RELATORIO_ENTROUMES(produto)[E::QTDENVREP], 0);
    // the headquarters with its branches: its own items and its branch's
    executar("UPDATE fiscal_lfrelretorno SET CRS = 7191, CMZ = 7191 WHERE IDRNF = 7601");
    // This update and the one before it move two items off the customer, so they come after the
    // counts above. One now belongs to the headquarters itself, the other to a branch that names
    // it in CMZ; the customer code still in the filter does not keep them out.
    executar("UPDATE fiscal_lfrelretorno SET CRS = 7192, CMZ = 7191 WHERE IDRNF = 7602");
    FiltroEstatistica matriz = marco();
    matriz.matrizFilial = true;
    matriz.CMZ = QString::number(relatorios::MATRIZ_ALFA);
    EXPECT_EQ(RELATORIO_ENTROUMES(matriz)[E::QTDENVREP], 2);
    matriz.CMZ.clear();
    EXPECT_EQ(RELATORIO_ENTROUMES(matriz)[E::QTDENVREP], 7) << "no headquarters code: every customer";
}

TEST_F(Estatisticas, TheDeadlineUpdateFlagsTheOpenItemsInOneStatement)
{
    executar("UPDATE fiscal_lfrelretorno SET PRAZO = 'XX' WHERE IDRNF BETWEEN 7601 AND 7609");
    executar("UPDATE fiscal_lfrelretorno SET DT_RCTO = NULL WHERE IDRNF = 7609");
    const long long flagged = ATUALIZAR_PRAZO(alfa(), QDate(2026, 3, 16));
    // Both fiscally open items with a receipt date are flagged. With no days allowed, an item is
    // late from the day after its receipt: the 15th against the 16th gives FP, the 16th itself OK.
    EXPECT_EQ(flagged, 2);
    const auto prazo = [](long long id) {
        return consultar("SELECT PRAZO FROM fiscal_lfrelretorno WHERE IDRNF = ?", {id})["PRAZO"].texto();
    };
    EXPECT_EQ(prazo(7604), "FP") << "received yesterday";
    EXPECT_EQ(prazo(7605), "OK") << "received today";
    EXPECT_EQ(prazo(7609), "XX") << "no receipt date: its flag stays";
    EXPECT_EQ(prazo(7601), "XX") << "billed: not an open item";

    // the filters of the selection: another item situation flags nothing
    executar("UPDATE fiscal_lfrelretorno SET PRAZO = 'XX' WHERE IDRNF BETWEEN 7601 AND 7609");
    FiltroEstatistica f = alfa();
    f.SIT_ITEM = QStringLiteral("ORCAMENTO");
    EXPECT_EQ(ATUALIZAR_PRAZO(f, QDate(2026, 3, 16)), 1);
    EXPECT_EQ(prazo(7605), "XX");
    f.SIT_ITEM = QStringLiteral("TODOS");
    f.CODIGO = QStringLiteral("OUTRO");
    EXPECT_EQ(ATUALIZAR_PRAZO(f, QDate(2026, 3, 16)), 0);
    // a deadline of days: within it, on time
    EXPECT_EQ(ATUALIZAR_PRAZO(alfa(), QDate(2026, 3, 16), 5), 2);
    // 7604 came in on the 15th, so five days reach to the 20th and its FP turns into OK: the flag
    // is worked out anew on each run, not only filled in where it is missing.
    EXPECT_EQ(prazo(7604), "OK");
}

TEST_F(Estatisticas, ThePendingExitCountsTheFiscallyOpenItemsByTheirFlag)
{
    // The collector reads the stored flag and does not work out deadlines itself, so the update
    // has to run first with the same filter; otherwise the _NPRAZO and _FPRAZO counts would show
    // whatever was last stored.
    ATUALIZAR_PRAZO(alfa(), QDate(2026, 3, 16));
    const ContPendente c = RELATORIO_PDTEFALTASAIR(alfa());
    EXPECT_EQ(ELEVADOS(CONTADORES(c)),
              lista("VQTFS VQTFS_NPRAZO VQTFS_FPRAZO VQTFS_RPNPRAZO VQTFS_RPFPRAZO VQTFS_GSVNPRAZO VQTFS_RP VQTFS_GSV "
                    "VQTFS_ORCA VQTFS_RPPERDA VQTFS_GSVGOODOK VQTFS_GSVNDF"));
    EXPECT_EQ(c[Pendente::VQTFS], 3) << "the returned items ('F') count nowhere";
    EXPECT_EQ(c[Pendente::VQTFS_NPRAZO], 2);
    EXPECT_EQ(c[Pendente::VQTFS_FPRAZO], 1);
}

TEST_F(Estatisticas, TheForecastReadsEveryAvailabilityRowButSituation15)
{
    FiltroEstatistica f;
    f.IDtRS = QStringLiteral("10");
    const ContPrevisao c = RELATORIO_PREVISAOSAIDA(f);
    // Three rows, but only two reach a group. The third raises VTOTALEXPEDIR and VTOTGARANTIA, so
    // it is a "P" row of a warranty class, yet no A, B or C warranty bucket is raised: its status
    // is in none of the lists.
    EXPECT_EQ(c.QTD_PREV_ENTREGA, 3);
    EXPECT_EQ(c.QTD_PREV_EXPEDIR, 2);
    EXPECT_EQ(c.QTD_PREV_RECOM, 1);
    EXPECT_EQ(c.QTD_PREV_GARANTIA, 2);
    EXPECT_EQ(ELEVADOS(CONTADORES(c)),
              lista("VTOTALENTREGA VTOTALEXPEDIR VTOTRECOM VTOTGARANTIA A99 A00 A02 A03 K99 K01 K14"));
    // another party type restricts nothing; the product does
    executar(
        "INSERT INTO os_disponivel (NR_OS, IDtRS, CODPROD, SIT_OS, SPS, CS, SIT_REG) VALUES "
        "(7615, 1, 7150, 'N', 0, 1, 'E'), (7616, 10, 10, 'N', 0, 1, 'E')");
    // The two new rows separate the filters. 7615 has the product but party type 1, 7616 has type
    // 10 but another product, so type 10 with the product still gives 3. Setting the type to 1
    // lifts the party condition, and 7615 joins the three.
    f.CODPROD = QString::number(relatorios::PRODUTO_ALFA);
    EXPECT_EQ(RELATORIO_PREVISAOSAIDA(f).QTD_PREV_ENTREGA, 3);
    f.IDtRS = QStringLiteral("1");
    EXPECT_EQ(RELATORIO_PREVISAOSAIDA(f).QTD_PREV_ENTREGA, 4);
}

TEST_F(Estatisticas, TheSummaryRowIsWrittenOnceWithTheItemCounter)
{
    ContEntrouMes c;
    c[EntrouMes::QTDENVREP] = 7;
    c[EntrouMes::QTDENVREPPDTE_GARANTIA] = 3000000000LL;  // wider than 32 bits
    std::int64_t item = 4;
    ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"));
    // The true at the end asks for the item number: the counter goes from 4 to 5 and the row
    // stores 5. On the refusal below it stays at 5, so no number is used up without a row.
    EXPECT_TRUE(GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"), CONTADORES(c), item, true));
    EXPECT_EQ(item, 5);
    EXPECT_FALSE(GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"), CONTADORES(c), item, true))
        << "a row already there: nothing written";
    EXPECT_EQ(item, 5);
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 1);
    const auto r = consultar("SELECT * FROM RELATORIO_SERV_ENTROUMES");
    EXPECT_EQ(r["ITEM"].inteiro(), 5);
    EXPECT_EQ(r["QTDENVREP"].inteiro(), 7);
    EXPECT_EQ(r["QTDENVREPDEV"].inteiro(), 0);
    EXPECT_EQ(r["QTDENVREPPDTE_GARANTIA"].inteiro(), 3000000000LL);

    // the forecast's row: the party's text and all 132 counters, no item column
    ContPrevisao p;
    // balde() takes the position in the group, not the number in the column name: 0 is bucket 99
    // and n + 1 is bucket n, so 'A', 0 is A99 and 'K', 15 is K14.
    p.balde('A', 0) = 1;
    p.balde('K', 15) = 2;
    EXPECT_TRUE(GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_PREVISAO"), CONTADORES(p), item, false,
                                          QStringLiteral("CLIENTE ALFA")));
    const auto previsao = consultar("SELECT * FROM RELATORIO_SERV_PREVISAO");
    EXPECT_EQ(previsao["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    EXPECT_EQ(previsao["A99"].inteiro(), 1);
    EXPECT_EQ(previsao["K14"].inteiro(), 2);
    EXPECT_EQ(previsao["B07"].inteiro(), 0);
}

TEST_F(Estatisticas, TheServiceReportListInEachOrdering)
{
    // By quantity the rows run 1, 2, 3 (ALFA, GAMA, BETA), whereas by product name GAMA, whose
    // name is Null, would come first or last. Under NFE the Null note sorts ahead of 11 and 12.
    executar(
        "INSERT INTO relatorio_servico_lista (NR_OS, NR_NFE, RAZAO_SOCIAL, PARTNUMBER, NOME_PRODUTO, RELATORIO, CS, "
        "QTD, TEMPO) VALUES (NULL, 12, 'BETA', 'PN-2', 'PLACA', 'OK', 1, 3, 'A'), "
        "(7001, NULL, 'ALFA', 'PN-3', 'FONTE', NULL, 10, 1, 'C'), (7002, 11, 'GAMA', 'PN-1', NULL, 'OK', 1, 2, 'B')");
    const auto primeira = [](const char* ordem) {
        QStringList r;
        for (const LinhaRelatorioServico& l : CARREGAR_RELATORIO_SERVICO(QString::fromUtf8(ordem))) r << l.RAZAO_SOCIAL;
        return r.join(',');
    };
    EXPECT_EQ(primeira("PRODUTO"), "ALFA,GAMA,BETA") << "by quantity, not by the product's name";
    EXPECT_EQ(primeira("RAZAO SOCIAL"), "ALFA,BETA,GAMA");
    EXPECT_EQ(primeira("PARTNUMBER"), "GAMA,BETA,ALFA");
    EXPECT_EQ(primeira("NFE"), "ALFA,GAMA,BETA");
    EXPECT_EQ(primeira("TEMPO"), "BETA,GAMA,ALFA");
    std::vector<QStringList> linhas;
    for (const LinhaRelatorioServico& l : CARREGAR_RELATORIO_SERVICO(QStringLiteral("RAZAO SOCIAL")))
        linhas.push_back(l.celulas());
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1].size(), 16);
    EXPECT_EQ(linhas[1][0], QString()) << "a Null order an empty cell";
    EXPECT_EQ(linhas[1][10], QString()) << "VEM";
    EXPECT_EQ(linhas[1][11], "1");
    EXPECT_EQ(linhas[1][15], QString()) << "PRAZO";
    EXPECT_EQ(COLUNAS_RELATORIO_SERVICO().size(), 16u);
}

TEST_F(Estatisticas, ThePartsConsumptionGridTotalsExactlyAndTheWriterStampsTheCompany)
{
    executar(
        "INSERT INTO osrelserv_relatorio_csmopeca (ITEM, CODPROD, C_PECA, NOME_PECA, QTDE_VDA, C_PROD, NR_CTRL, "
        "NR_STP, VTOTCPECA, CRS, NR_OS) VALUES "
        "(2, NULL, 'PC-2', 'CABO', NULL, 'P2', 71, 81, 0.10, 3, 9), (1, 501, 'PC-1', 'PLACA', 2, 'P1', 72, 82, 0.20, "
        "1, 8), "
        "(3, 502, 'PC-3', 'FONTE', 1, 'P3', 73, 83, 1234567.35, 2, 7)");
    // Service orders 7, 8 and 9 put the items in the order 3, 1, 2, which fixes what the indexes
    // below mean: linhas[0] is item 3, linhas[1] item 1 and linhas[2] item 2.
    const ConsumoPecas c = CARREGAR_CSMOPECA(QStringLiteral("NR OS"));
    ASSERT_EQ(c.linhas.size(), 3u);
    // 0.10 + 0.20 + 1234567.35. Neither 0.10 nor 0.20 has an exact binary form, so the sum has to
    // stay in Decimal, and the expected value is built from text for the same reason.
    EXPECT_EQ(c.total, Decimal::dePonto("1234567.65")) << "the exact sum, no binary rounding";
    EXPECT_EQ(c.linhas[0].ITEM, "3") << "by service order";
    EXPECT_EQ(c.linhas[2].C_PECA, QString()) << "a part without its product shows no part code";
    EXPECT_EQ(c.linhas[2].QTDE_VDA, QString()) << "a Null quantity an empty cell";
    EXPECT_EQ(c.linhas[1].celulas()[7], "72");
    EXPECT_EQ(c.linhas[1].celulas().size(), 19);
    EXPECT_EQ(CARREGAR_CSMOPECA(QStringLiteral("PRODUTO")).linhas[0].C_PROD, "P1");
    EXPECT_EQ(CARREGAR_CSMOPECA(QString()).linhas[0].ITEM, "1") << "any other ordering by item";
    EXPECT_EQ(COLUNAS_CSMOPECA().size(), 19u);

    // The writer takes the company from this global and not from the selection, so it has to be
    // set before the first write.
    G_EMPRESA = QStringLiteral("EMPRESA TESTE");
    EcoSelecao e;
    e.SELECAO = QStringLiteral("E-CONSUMO DE PEÇAS");
    e.ESCOLHA = QString::fromUtf8("E03-CONSUMO MEDIO PEÇAS POR PN_CLIENTE");
    e.CMBFILTRO = QStringLiteral("Data Emissão");
    e.CMBDATA = QStringLiteral("PERIODO");
    e.MSKDATAINICIO = QStringLiteral("01/03/2026");
    e.MSKDATAFIM = QStringLiteral("__/__/____");
    e.PECA = QStringLiteral("PC-1");
    e.RAZAO_SOCIAL = QStringLiteral("CLIENTE ALFA");
    GRAVAR_OSRELSERV_RELATORIO1(e);
    e.ESCOLHA = QStringLiteral("E04-OUTRO");
    e.CMBDATA = QStringLiteral("ANO");
    GRAVAR_OSRELSERV_RELATORIO1(e);
    auto r = consultar("SELECT * FROM OSRELSERV_RELATORIO ORDER BY ESCOLHA");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["FILTRO"].texto(), QString::fromUtf8("Data Emissão-PERIODO"));
    EXPECT_EQ(r["OPCAO_FILTRO"].texto(), "INICIO -> 01/03/2026-FIM -> __/__/____");
    EXPECT_EQ(r["C_PECA"].texto(), "PC-1");
    EXPECT_EQ(r["NOME_EMPRESA"].texto(), "EMPRESA TESTE") << "the company on the row written";
    EXPECT_EQ(r["QTDE_TOTREP"].inteiro(), 0);
    EXPECT_FALSE(r["QTDE_TOTREP"].ehNulo());
    r.moveNext();
    EXPECT_TRUE(r["OPCAO_FILTRO"].ehNulo());
    EXPECT_TRUE(r["QTDE_TOTREP"].ehNulo()) << "only the two average reports store it";
    EXPECT_TRUE(r["CRS"].ehNulo());
}

TEST_F(Estatisticas, TheLeftInMonthCollectionEchoesTheSelectionInOneUnit)
{
    FiltroSaiuMes f;
    f.colunaData = QStringLiteral("Data Emissão");
    f.tipoData = QStringLiteral("MES/ANO");
    f.data = QStringLiteral("03/2026");
    f.razaoEscolhida = true;
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    // Two separate objects: f selects the rows, while e is only the text stored with them. Further
    // down f changes to the year 2026 and e does not, so the rows still read MES/ANO and 03/2026.
    EcoSelecao e;
    e.SELECAO = QStringLiteral("A-PRODUÇÃO");
    e.CMBFILTRO = f.colunaData;
    e.CMBDATA = f.tipoData;
    e.MSKDATA = f.data;
    e.RAZAO_SOCIAL = QStringLiteral("CLIENTE ALFA");
    e.TIPO_RS = QStringLiteral("CLIENTE");
    // the returned items' orders have no order row, so no entry date; the year alone reads the
    // items' own date
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 0);
    f.tipoData = QStringLiteral("ANO");
    f.data = QStringLiteral("2026");
    executar("UPDATE fiscal_lfrelretorno SET DT_EM = DT_RCTO WHERE IDRNF BETWEEN 7601 AND 7609");
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 6) << "the returned items, the cancelled one too";
    ASSERT_EQ(contar(QStringLiteral("OSRELSERV_RELATORIO")), 6);
    const auto r = consultar(
        "SELECT DISTINCT SELECAO, FILTRO, OPCAO_FILTRO, TC, CTRL, RAZAO_SOCIAL, CMZ, QTDE FROM "
        "OSRELSERV_RELATORIO");
    EXPECT_EQ(r.recordCount(), 1) << "every row of one collection the same";
    EXPECT_EQ(r["SELECAO"].texto(), QStringLiteral("A-PRODUÇÃO"));
    EXPECT_EQ(r["FILTRO"].texto(), QString::fromUtf8("Data Emissão-MES/ANO"));
    EXPECT_EQ(r["OPCAO_FILTRO"].texto(), "MES/ANO SELECIONADO -> 03/2026");
    EXPECT_EQ(r["TC"].texto(), "S");
    EXPECT_EQ(r["CTRL"].texto(), "OS");
    EXPECT_TRUE(r["CMZ"].ehNulo());
    EXPECT_EQ(r["QTDE"].inteiro(), 0);

    // an order with two position rows is still one item; report 45 asks only that a position
    // below its ceiling exists
    executar(
        "INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) SELECT NR_OS, 200, 'E' FROM fiscal_lfrelretorno "
        "WHERE IDRNF = 7601");
    // A plain join to both position rows would now return item 7601 twice and give 7 instead of 6.
    executar(
        "INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) SELECT NR_OS, 240, 'X' FROM fiscal_lfrelretorno "
        "WHERE IDRNF = 7601");
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 6);
    EXPECT_EQ(contar(QStringLiteral("OSRELSERV_RELATORIO")), 6);
    f.cREL = QStringLiteral("45");
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 1);

    // the status ceiling and the item situation narrow it
    executar("UPDATE fiscal_lfrelretorno SET SPS = 500 WHERE IDRNF IN (7601, 7603)");
    f.cREL = QStringLiteral("46");
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 2);
    // The situation is applied on top of the report's own condition, taking 2 down to 1. That
    // single row is also what the failed run below has to leave in place.
    f.SIT_ITEM = QStringLiteral("DIVERGENTE");
    EXPECT_EQ(RELATORIO_SAIUMES(f, e), 1);

    // a failure on the way leaves the rows of the last collection
    executar(
        "CREATE TRIGGER falha_osrelserv BEFORE INSERT ON OSRELSERV_RELATORIO FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    // Without the situation the selection is two rows again, which gives the count after the
    // failure its meaning: 2 would be a completed run, 0 an emptying that was kept, and 1 shows
    // that the emptying was rolled back together with the insert.
    f.SIT_ITEM.clear();
    EXPECT_THROW(RELATORIO_SAIUMES(f, e), ErroBanco);
    // A trigger is part of the schema and would make later inserts into this table fail.
    // EXPECT_THROW does not end the test when it fails, so this line is still reached.
    executar("DROP TRIGGER falha_osrelserv");
    EXPECT_EQ(contar(QStringLiteral("OSRELSERV_RELATORIO")), 1);
}

TEST_F(Estatisticas, TheProductionListGroupsThisWorkstationsOrdersOnce)
{
    // Each workstation has a leftover row. The list is built for ESTACAO01, so its 9 has to go
    // while the 4 of ESTACAO02 stays.
    executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, QTDE, SIT_REG, COMPUTADOR) VALUES "
        "(1, 10, 4, 'E', 'ESTACAO02'), (1, 10, 9, 'E', 'ESTACAO01')");
    // a second customer part number and a second return-note item repeat order 7101 in the list
    executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7150, 'A2', 'E')");
    // With two part numbers and two return-note items, a plain join would yield order 7101 four
    // times; the quantity of 2 below shows that it is counted once.
    executar(
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, CRS, NR_NFE, DT_NFE, SIT_REG) VALUES "
        "(7199, 7101, 7190, 4712, '2026-03-11', 'E')");
    executar("UPDATE os SET SIT_ITEM = NULL WHERE NR_OS = 7103");
    FiltroListaProducao f;
    f.razaoEscolhida = true;
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    f.caixas.PRODUTO = f.caixas.SITITEM = true;
    // The ticked boxes are the grouping key, product and item situation here, so three orders form
    // two lines: 7101 with 7102, and 7103 under Null.
    EXPECT_EQ(CARREGAR_GRIDPRODUCAO_SINTETICA(f, QStringLiteral("ESTACAO01")), 2);
    auto r = consultar(
        "SELECT ITEM, CODPROD, SIT_ITEM, QTDE, NR_NFE, DT_NFE, PN_CLIENTE, RAZAO_SOCIAL FROM zxtemp_relderec "
        "WHERE COMPUTADOR = 'ESTACAO01' ORDER BY ITEM");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["QTDE"].inteiro(), 2) << "7101 and 7102, each once";
    // Note 4711 of the 10th and part number A1 are taken, not the second set added above, 4712 and
    // A2: columns outside the grouping key show one order's values and are not a total.
    EXPECT_EQ(r["NR_NFE"].inteiro(), 4711) << "the values of the group's first order";
    EXPECT_EQ(r["DT_NFE"].data(), QDate(2026, 3, 10));
    EXPECT_EQ(r["PN_CLIENTE"].texto(), "A1");
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    r.moveNext();
    EXPECT_TRUE(r["SIT_ITEM"].ehNulo()) << "a Null situation is a group of its own";
    EXPECT_EQ(r["QTDE"].inteiro(), 1);
    EXPECT_EQ(consultar("SELECT QTDE FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO02'")["QTDE"].inteiro(), 4)
        << "another workstation's rows untouched";

    // report 75 keeps the orders whose service record is at 1: these have none
    f.cREL = QStringLiteral("75");
    // An empty selection still clears this workstation's lines, so the two from the run before do
    // not stay in the table.
    EXPECT_EQ(CARREGAR_GRIDPRODUCAO_SINTETICA(f, QStringLiteral("ESTACAO01")), 0);
    EXPECT_EQ(contar(QStringLiteral("zxtemp_relderec"), QStringLiteral("COMPUTADOR = 'ESTACAO01'")), 0);
}

// The production list joins an order's service and availability rows only where a filter reads
// them, and takes each order once however many of those rows it has: report 75 asks for a service
// record at 1, the availability date filters by any of the order's availability rows.
TEST_F(Estatisticas, TheProductionListReadsTheServiceAndAvailabilityRowsItsFiltersAskFor)
{
    // Each order tests one shape: 7101 has two records at 1 and may count once, 7102 has one at 1
    // beside one at 0 and still qualifies, and 7103 has only a 0. Report 75 therefore gives 2.
    executar(
        "INSERT INTO os_arquivo_servico (NR_OS, STS, SIT_REG) VALUES (7101, 1, 'E'), (7101, 1, 'E'), "
        "(7102, 1, 'E'), (7102, 0, 'E'), (7103, 0, 'E')");
    // 7101 has two March dates, 7102 one in April and 7103 no row at all. Report 75 with April
    // leaves 7102 alone; the cases without an availability filter must not lose 7103 for lack of a
    // row.
    executar(
        "INSERT INTO os_disponivel (NR_OS, DT_DISPO, SIT_REG) VALUES (7101, '2026-03-15', 'E'), "
        "(7101, '2026-03-16', 'E'), (7102, '2026-04-02', 'E')");
    // Inside this test the name hides the file's lista(). An empty column with the untouched mask
    // stands for no date filter: that case counts all three orders.
    const auto lista = [](const char* cREL, const char* coluna, const char* mes) {
        FiltroListaProducao f;
        f.cREL = QString::fromLatin1(cREL);
        f.colunaData = QString::fromUtf8(coluna);
        f.tipoData = QStringLiteral("MES/ANO");
        f.data = QString::fromLatin1(mes);
        f.razaoEscolhida = true;
        f.CRS = QString::number(relatorios::CLIENTE_ALFA);
        f.caixas.SITITEM = true;
        return f;
    };
    const struct {
        const char* nome;
        FiltroListaProducao f;
        long long ordens;
    } casos[] = {
        {"no service or availability filter", lista("", "", "__/____"), 3},
        {"report 75: a service record at 1", lista("75", "", "__/____"), 2},
        {"availability in March", lista("", "Data Dispo", "03/2026"), 1},
        {"availability in April", lista("", "Data Dispo", "04/2026"), 1},
        {"report 75 and availability in April", lista("75", "Data Dispo", "04/2026"), 1},
        {"report 75 and availability in May", lista("75", "Data Dispo", "05/2026"), 0},
        {"the order's entry in March", lista("", "EMISSÃO", "03/2026"), 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The result is not used, as it counts lines, that is groups, and the cases expect orders.
        // Each run replaces the workstation's rows, so the sum belongs to this case alone.
        CARREGAR_GRIDPRODUCAO_SINTETICA(c.f, QStringLiteral("ESTACAO01"));
        // SUM over no rows is Null; COALESCE makes the May case a 0.
        EXPECT_EQ(
            consultar("SELECT COALESCE(SUM(QTDE), 0) AS N FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO01'")["N"]
                .inteiro(),
            c.ordens);
    }
}

}  // namespace
