// The pending lists and the technician list at their procedures, over the workshop's pending rows
// (support: oficina_pendencias.h, today 16/03/2026): the status ranges of each list, the rows and
// their cells, the filters (every value bound), the summed form that counts each item once, the
// repair pendency's work table of this workstation, and the two loaders no control reaches.

#include <QRegularExpression>
#include "support/oficina.h"
#include "support/suporte.h"

#include "oficina_pendencias.h"
#include "oficina_relatorios.h"

#include "reports/pendency/linha_sintetica.h"
#include "reports/pendency/pendencia.h"
#include "reports/technician_production/ficha_tecnica.h"

#include "services/grades.h"

#include "core/conexao.h"
#include "platform/db.h"

#include <functional>

using namespace plataforma;
using namespace reports;
using namespace suporte;

namespace {

// Fixed as the day the lists count from, so ages stay constant: a note of 10/03/2026 is 16 - 10 =
// 6 days old, whatever day the test runs.
const QDate HOJE(2026, 3, 16);

// The tests share this fixture. consulta builds a filter, a loader turns it into rows, celulas
// reduces the rows to their cells, and ordens or linhaDe pick out what is compared. Several tests
// update, delete or insert rows and do not undo it, so they count on SetUp running before each
// test.
class Pendencias : public oficina::Teste {
protected:
    void SetUp() override
    {
        // The base prepares first and the pending rows are loaded after it, so each test's own
        // changes come last, on top of both.
        oficina::Teste::SetUp();
        relatorios::carregarPendencias();
    }
    // The consultation of CLIENTE ALFA's items (and the company's, of the same invoice) by report.
    static FiltroPendencia consulta(const char* cREL)
    {
        // Starts from a filter that narrows by report alone. The blank mask in DT_NFE stands for
        // no invoice date: this filter still lists notes of both 01/03 and 10/03, while a typed
        // date there cuts the list.
        FiltroPendencia f;
        f.cREL = QString::fromLatin1(cREL);
        f.perfil = QStringLiteral("A");
        f.NR_NFE.clear();
        f.DT_NFE = QStringLiteral("__/__/____");
        f.ordem = QString::fromUtf8("Ordem de Serviço");
        return f;
    }
    // The orders of the rows (column 1) of the fixture's items (7701… and the warranty units).
    static QString ordens(const std::vector<QStringList>& linhas)
    {
        // Keeps the order of the list and its repeated rows, so the expected strings check sorting
        // and duplicates as well as membership. Rows whose order starts with neither 77 nor 71 are
        // dropped in silence and cannot fail a comparison.
        QStringList r;
        for (const QStringList& l : linhas)
            if (l[1].startsWith(QLatin1String("77")) || l[1].startsWith(QLatin1String("71"))) r << l[1];
        return r.join(QLatin1Char(','));
    }
    // Returns a reference into the vector passed in, so a caller that keeps the reference must
    // also keep the vector. When an order has several rows, the first one is returned.
    static const QStringList& linhaDe(const std::vector<QStringList>& linhas, const char* os)
    {
        for (const QStringList& l : linhas)
            if (l[1] == QLatin1String(os)) return l;
        // Static, so the reference returned after a miss still points at something. ADD_FAILURE
        // marks the test as failed without leaving the function, whereas the fatal FAIL can be
        // used only where nothing is returned.
        static const QStringList nenhuma;
        ADD_FAILURE() << "no row of " << os;
        return nenhuma;
    }
    // The cells of a list's rows, as its grid shows them.
    static std::vector<QStringList> celulas(const std::vector<LinhaPendencia>& linhas)
    {
        return services::grade::celulasDasLinhas(linhas);
    }
    // The repair pendency's work table is shared by workstations and told apart by name, so this
    // name goes to both the writing and the reading call.
    static const char* const ESTACAO;
};
// The SQL texts of the repair test spell this name out, so a change here must be made there too.
const char* const Pendencias::ESTACAO = "ESTACAO01";

TEST_F(Pendencias, EachListKeepsTheStatusRangeOfItsReport)
{
    // Each case holds a call and not a result, so a list is loaded only when the loop reaches it,
    // under its own trace name. The repair cases need this, because each one refills the same work
    // table before reading it.
    struct Caso {
        const char* nome;
        std::function<std::vector<LinhaPendencia>()> lista;
        const char* ordens;
    };
    // The inner function copies only the pointer. That holds because the callers pass string
    // literals, which live as long as the program.
    const auto servico = [](const char* cREL) {
        return [cREL] { return CARREGAR_GRIDPDCIA_SERVICO_1(consulta(cREL), HOJE).linhas; };
    };
    // The repair list takes two steps with the same filter: the first fills this workstation's
    // rows, the second reads them back. Reading without writing first would show what the previous
    // case left.
    const auto reparo = [](const char* cREL) {
        return [cREL] {
            const FiltroPendencia f = consulta(cREL);
            GRAVAR_RELATORIO_PDCIASERVICO(f, QString::fromLatin1(ESTACAO));
            return LER_RELATORIO_PDCIASERVICO(f, QString::fromLatin1(ESTACAO), HOJE).linhas;
        };
    };
    // The expected strings mark both edges of each range. Consultation 37 gives 7707 twice, 7708
    // and 7709, and the two repair reports share out the same orders: 7709 falls below 384, the
    // others from 384 on.
    const Caso casos[] = {
        // 200, 299 and the order without position are outside; 7701 once per part number
        {"consultation 45: 201 to 298", servico("45"), "7102,7103,7701,7701,7705,7706"},
        {"consultation 37: 301 to 398", servico("37"), "7707,7707,7708,7709"},
        {"consultation 48: no range, the order without position too", servico("48"),
         "7101,7102,7103,7701,7701,7702,7703,7704,7705,7706,7707,7707,7708,7709"},
        {"repair 37 stops below 384", reparo("37"), "7709"},
        // the order with two restriction rows shows twice
        {"repair 383: 384 to 399", reparo("383"), "7707,7707,7708"},
        {"earlier grid, report 45", [] { return CARREGAR_GRID_PDCIA_SERVICO(consulta("45"), HOJE).linhas; },
         "7102,7103,7701,7701,7705,7706"},
        {"earlier grid, report 83: above 450", [] { return CARREGAR_GRID_PDCIA_SERVICO(consulta("83"), HOJE).linhas; },
         "7101"},
        {"fiscal grid, process 675: the item's own status up to 299",
         [] {
             // The fiscal grid goes by process and party instead of report, so the report is left
             // empty. Orders 7702 to 7704 and 7707 to 7709 appear here although consultation 45
             // leaves them out, since the item's status and the position's status are separate
             // values. 7101 stays out because its item stands at 600.
             FiltroPendencia f = consulta("");
             f.PSE = QStringLiteral("675");
             f.razaoEscolhida = true;
             f.IDtRS = QStringLiteral("1");
             f.CRS = QStringLiteral("7190");
             return CARREGAR_GRIDPDCIA_FISCAL(f, HOJE);
         },
         "7102,7103,7701,7701,7702,7703,7704,7707,7707,7708,7709"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Loaded once and used for both checks, because calling lista again would repeat the
        // writing in the repair cases.
        const std::vector<LinhaPendencia> linhas = c.lista();
        EXPECT_EQ(ordens(celulas(linhas)), QString::fromLatin1(c.ordens));
        // each row keyed by the order it shows
        for (const LinhaPendencia& l : linhas) EXPECT_EQ(l.NR_OS, l.celulas.value(1));
    }
}

TEST_F(Pendencias, TheConsultationRowsNameThePartyTheInvoiceAndTheDays)
{
    const std::vector<QStringList> linhas = celulas(CARREGAR_GRIDPDCIA_SERVICO_1(consulta("45"), HOJE).linhas);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front().size(), 31) << "extent A";
    // Column 0 is a running number that starts at 1 and has no gaps, so the rows that repeat an
    // order are numbered too.
    for (std::size_t k = 0; k < linhas.size(); ++k) EXPECT_EQ(linhas[k][0], QString::number(k + 1));
    // Rows are looked up by order and not by position, so extra fixture rows do not shift these
    // checks. The references stay valid because linhas is a named variable that lives to the end
    // of the test.
    const QStringList& empresa = linhaDe(linhas, "7705");
    EXPECT_EQ(empresa[5], "EMPRESA");
    EXPECT_EQ(empresa[6], QString::fromUtf8("SERVIÇO INTERNO"));
    const QStringList& filial = linhaDe(linhas, "7706");
    EXPECT_EQ(filial[5], "CLIENTE");
    EXPECT_EQ(filial[6], "ALFA NORTE FILIAL") << "the branch customer by its branch name";
    const QStringList& alfa = linhaDe(linhas, "7102");
    EXPECT_EQ(alfa[6], "CLIENTE ALFA");
    EXPECT_EQ(alfa[13], "000004711");
    EXPECT_EQ(alfa[14], "10/03/2026");
    EXPECT_EQ(alfa[17], "6") << "days to 16/03/2026";
    EXPECT_EQ(alfa[21], "10/03/2026");
    EXPECT_EQ(alfa[30], "LAUDO SEM REPARO") << "the position's status text";
    EXPECT_EQ(alfa[19], "") << "the equipment only for ROZOZUZ";
    // the wide extent adds the exit columns: 7101's control, its type code and its SLA
    FiltroPendencia ab = consulta("46");
    // Profile AB widens the row from 31 to 44 cells, so the exit columns start at index 31, right
    // after the last cell of extent A.
    ab.perfil = QStringLiteral("AB");
    ab.relatorio = QStringLiteral("ROZOZUZ");
    const std::vector<QStringList> largas = celulas(CARREGAR_GRIDPDCIA_SERVICO_1(ab, HOJE).linhas);
    const QStringList& saida = linhaDe(largas, "7101");
    // Fatal on purpose: the checks below index up to 39, which a narrower row would not have.
    ASSERT_EQ(saida.size(), 44);
    EXPECT_EQ(saida[31], "700");
    EXPECT_EQ(saida[33], "000000900");
    EXPECT_EQ(saida[35], "1") << "the exit-control type code";
    EXPECT_EQ(saida[38], "14/03/2026");
    EXPECT_EQ(saida[39], "4");
}

TEST_F(Pendencias, EachFilterNarrowsTheConsultationAndNoTypedTextEntersTheStatement)
{
    // filtro changes one aspect of the plain consultation of report 45, and ordens is what must be
    // left.
    struct Caso {
        const char* nome;
        std::function<void(FiltroPendencia&)> filtro;
        const char* ordens;
    };
    // Without a filter the list is 7102,7103,7701,7701,7705,7706. A case that expects this same
    // string shows that its choice adds no condition, and a case that expects an empty string
    // shows a condition that matches nothing.
    const Caso casos[] = {
        {"a party type alone", [](FiltroPendencia& f) { f.IDtRS = "10"; }, "7705"},
        {"a party name without a type: no party condition",
         [](FiltroPendencia& f) {
             // IDtRS stays unset here, and without the party type the chosen code is ignored
             // instead of being searched among all types.
             f.razaoEscolhida = true;
             f.CRS = "7193";
         },
         "7102,7103,7701,7701,7705,7706"},
        {"the headquarters with its branches",
         [](FiltroPendencia& f) {
             // CRS is filled as well, with the party whose own items are 7102, 7103 and 7701. Only
             // the branch's order comes back, so with matrizFilial set the headquarters code in
             // CMZ decides.
             f.razaoEscolhida = true;
             f.IDtRS = "1";
             f.matrizFilial = true;
             f.CMZ = "7191";
             f.CRS = "7190";
         },
         "7706"},
        {"a party code that is no number matches nothing",
         [](FiltroPendencia& f) {
             // MySQL compares a text with a number by the text's leading digits, so this value
             // would count as 7190 even when bound. The empty result therefore needs the whole
             // text to be checked as a number.
             f.razaoEscolhida = true;
             f.IDtRS = "1";
             f.CRS = "7190 OR 1=1";
         },
         ""},
        {"the invoice number", [](FiltroPendencia& f) { f.NR_NFE = "4711"; }, "7102,7103"},
        {"the invoice date", [](FiltroPendencia& f) { f.DT_NFE = "01/03/2026"; }, "7701,7701,7705,7706"},
        {"the order's entry month",
         [](FiltroPendencia& f) {
             // The six rows all entered in March 2026, so the month keeps the full list. The case
             // shows that the month form is understood, not that it excludes anything.
             f.colunaData = QString::fromUtf8("Data Emissão");
             f.tipoData = "MES/ANO";
             f.data = "03/2026";
         },
         "7102,7103,7701,7701,7705,7706"},
        {"the invoice's day",
         [](FiltroPendencia& f) {
             f.colunaData = "Data NFE";
             f.tipoData = "DIA/MES/ANO";
             f.data = "10/03/2026";
         },
         "7102,7103"},
        {"a partly typed date matches nothing",
         [](FiltroPendencia& f) {
             // An unfinished date must not be dropped like an empty one: without the condition the
             // user would see the full list and take it for the result of the date typed.
             f.colunaData = "Data NFE";
             f.tipoData = "DIA/MES/ANO";
             f.data = "10/03/20__";
         },
         ""},
        {"an empty period binds nothing: no row, no error",
         [](FiltroPendencia& f) {
             // Unlike the blank DT_NFE box, which adds no condition, a period chosen on a date
             // column and left blank gives an empty list.
             f.colunaData = "Data NFE";
             f.tipoData = "PERIODO";
             f.dataInicio = f.dataFim = "__/__/____";
         },
         ""},
        {"another date choice adds nothing",
         [](FiltroPendencia& f) {
             // No row of the fixture belongs to 2020, so a condition built from this choice would
             // empty the list. The unchanged list shows that none is built.
             f.colunaData = "Data Reparo";
             f.tipoData = "ANO";
             f.data = "2020";
         },
         "7102,7103,7701,7701,7705,7706"},
        {"the item situation, TODOS and none", [](FiltroPendencia& f) { f.SIT_ITEM = "TODOS"; },
         "7102,7103,7701,7701,7705,7706"},
        {"an item situation typed", [](FiltroPendencia& f) { f.SIT_ITEM = "OK' OR 'A'='A"; }, ""},
        {"the product", [](FiltroPendencia& f) { f.CODPROD = "7151"; }, "7701,7701"},
        {"one exact status", [](FiltroPendencia& f) { f.SPS = "260"; }, "7705"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh filter for each case, so that no field set by one case reaches the next.
        FiltroPendencia f = consulta("45");
        c.filtro(f);
        EXPECT_EQ(ordens(celulas(CARREGAR_GRIDPDCIA_SERVICO_1(f, HOJE).linhas)), QString::fromLatin1(c.ordens));
    }
}

TEST_F(Pendencias, TheSummedListCountsEachItemOnceByTheTickedGroups)
{
    // linhas holds whole rows as the grid shows them: the row number, the summed quantity, then
    // the cells of the ticked groups. total is the sum over the whole list, which must come to 5
    // however the items are grouped.
    struct Caso {
        const char* nome;
        std::function<void(AgrupamentoSintetico&)> caixas;
        std::vector<QStringList> linhas;
        long long total;
    };
    // report 45: 7102, 7103 (product 7150, CLIENTE ALFA, 10/03), 7701 (7151, two part numbers),
    // 7705 (the company), 7706 (the branch), the last three of 01/03
    const Caso casos[] = {
        {"no box: one total row", [](AgrupamentoSintetico&) {}, {{"1", "5"}}, 5},
        {"product: one row per product, the two-part-number product once",
         [](AgrupamentoSintetico& c) { c.PRODUTO = true; },
         {{"1", "4", "P7150", "PLACA ALFA", "A1"}, {"2", "1", "P7151", "FONTE BETA", "B1"}},
         5},
        {"party alone: one row per party with its state",
         [](AgrupamentoSintetico& c) { c.RAZAO = true; },
         {{"1", "3", "SP", "CLIENTE ALFA"}, {"2", "1", "", "FILIAL ALFA"}, {"3", "1", "", "EMPRESA PROPRIA"}},
         5},
        {"date alone: one row per date",
         [](AgrupamentoSintetico& c) { c.DATA = true; },
         {{"1", "3", "01/03/2026"}, {"2", "2", "10/03/2026"}},
         5},
        {"sector with the item situation, status",
         [](AgrupamentoSintetico& c) { c.SETOR = c.STATUS = true; },
         {{"1", "4", "LAB NOTEBOOK", "OK", "LAUDO SEM REPARO"},
          {"2", "1", "LAB NOTEBOOK", "OK", QString::fromUtf8("AGUARDA SUPERVISOR ORÇAMENTO")}},
         5},
        {"a box without a column groups nothing",
         [](AgrupamentoSintetico& c) { c.SITITEM = c.OCC = true; },
         {{"1", "5"}},
         5},
    };
    // 7705 and 7706 at 250 with the warranty units, 7701 at 260
    executar("UPDATE os_arquivo_posicao SET SPS = 250 WHERE NR_OS = 7706");
    // As loaded, 7705 stands at 260, where the exact status filter finds it. Moving it to 250 puts
    // it in one status group with 7706 and the warranty units.
    executar("UPDATE os_arquivo_posicao SET SPS = 250 WHERE NR_OS = 7705");
    // 260 is still inside 201 to 298, so 7701 stays on the list and only its group changes. The
    // status case then splits the 5 items into 4 and 1.
    executar("UPDATE os_arquivo_posicao SET SPS = 260 WHERE NR_OS = 7701");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroPendencia f = consulta("45");
        f.analitico = false;
        f.sintetico = true;
        // the fixture's invoices of early March
        f.colunaData = QStringLiteral("Data NFE");
        // Both ends count: the notes are dated 01/03 and 10/03, exactly the limits of the period.
        // Leaving out the first day would lose 3 items, leaving out the last day 2.
        f.tipoData = QStringLiteral("PERIODO");
        f.dataInicio = QStringLiteral("01/03/2026");
        f.dataFim = QStringLiteral("10/03/2026");
        c.caixas(f.caixas);
        const ResultadoLista r = CARREGAR_GRIDPDCIA_SERVICO_1(f, HOJE);
        // Compares number, quantity, names and sequence at once, so a change in the sort keys
        // fails here even when the sums are right.
        EXPECT_EQ(celulas(r.linhas), c.linhas);
        EXPECT_EQ(r.total, c.total);
    }
    // nothing matched: no row (the not-found path), also without a box
    FiltroPendencia nada = consulta("45");
    nada.analitico = false;
    nada.sintetico = true;
    nada.NR_NFE = QStringLiteral("1");
    // With no box there is no GROUP BY, and SQL then answers a sum over nothing with one row
    // holding null. The list must not show that row as a result.
    EXPECT_TRUE(CARREGAR_GRIDPDCIA_SERVICO_1(nada, HOJE).linhas.empty());
}

// The summed list looks the names of a party, product, cost account and sector up once per group,
// after summing the items on their keys, and reads only the joins it needs: the rows are those of
// the statement that carried every name through the grouping, on a fixture where each item meets
// two rows (two position rows of its order, two names of its party, two part numbers and two
// service registers of its product).
TEST_F(Pendencias, TheSummedListGivesTheRowsOfTheNamesCarriedThroughTheGrouping)
{
    // rows without an item number fold into one "item" whatever their products and parties: the
    // statement of before showed beside its key the lowest name of any of them, the list now the
    // names of its key; they are set aside here
    executar("DELETE FROM fiscal_lfrelretorno WHERE IDRNF IS NULL");
    // Doubles each position row, so a join on the order meets two rows per item. The plain insert
    // works only while no unique key of the table forbids the copies.
    executar("INSERT INTO os_arquivo_posicao SELECT * FROM os_arquivo_posicao");
    // The second name begins with ZZ and sorts after names such as CLIENTE ALFA, so the lowest
    // name of a party remains its first one while the join still returns two rows.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, RAZAO_SOCIAL) SELECT CRS, CONCAT('ZZ ', RAZAO_SOCIAL) FROM sis_rs_cliente");
    // The offset keeps the copied keys apart from the existing ones. The ZZ prefix again leaves
    // the first part number as the lowest.
    executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, PN_CLIENTE) "
        "SELECT cPNCLIENTE + 100000, CODPROD, CONCAT('ZZ', PN_CLIENTE) FROM sis_produto_pncliente");
    // The equipment with the higher key has the lower name. The statement below takes the lowest
    // of each separately, so product 7150 gets key 7150 together with the name AAA, not PLACA, and
    // the list has to give the same.
    executar(
        "INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (7150, 'PLACA', 'E'), (7159, 'AAA', 'E')");
    executar(
        "INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG) VALUES (7150, 7150, 'E'), (7150, 7159, 'E'), "
        "(7151, 7159, 'E')");
    // the statement as it was, for the report 45 with no other filter
    const auto comoEra = [](const AgrupamentoSintetico& c) {
        // One entry per box, each pair being an expression over the joined tables and its alias.
        // chaves decide the grouping and the sorting, while mostradas are only carried along to be
        // shown.
        struct Grupo {
            bool marcada;
            std::vector<std::pair<const char*, const char*>> chaves, mostradas;
        };
        // The sequence matters: the keys of the ticked groups are joined in this order for ORDER
        // BY, so with RAZAO and PRODUTO ticked the rows sort by party first and by product within
        // it.
        const std::vector<Grupo> grupos = {
            {c.DATA, {{"B.DT_EM", "DT_EM"}}, {}},
            {c.RAZAO, {{"A.CRS", "CRS"}}, {{"R.RAZAO_SOCIAL", "RAZAO_SOCIAL"}, {"UE.UF", "UF"}}},
            {c.PRODUTO,
             {{"A.CODPROD", "CODPROD"}},
             {{"P.CODIGO", "CODIGO"}, {"P.NOME_PRODUTO", "NOME_PRODUTO"}, {"P1.PN_CLIENTE", "PN_CLIENTE"}}},
            {c.PRODUTO_EQP, {{"PS.EQP", "EQP"}}, {{"PS1.NOME_EQP", "NOME_EQP"}}},
            {c.NOTAENTRADA, {{"A.NR_NFE", "NR_NFE"}, {"A.DT_NFE", "DT_NFE"}}, {}},
            {c.CCSP, {{"A.CCSP", "CCSP"}}, {{"K.NOME_CCSP", "NOME_CCSP"}}},
            {c.SETOR, {{"P.cSetor", "cSetor"}, {"A.SIT_ITEM", "SIT_ITEM"}}, {{"S.NOME_SETOR", "NOME_SETOR"}}},
            {c.STATUS, {{"B1.SPS", "SPS"}}, {{"Z.STATUS", "STATUS"}}}};
        // The inner statement reduces the joined rows to one per item. An item of product 7150
        // meets 2 positions, 2 party names, 2 part numbers and 2 service registers, which makes 16
        // rows; MIN keeps its quantity once, where a plain sum would count it 16 times.
        QString item = "SELECT A.IDRNF AS IDITEM, MIN(A.QTDE) AS QTDE";
        QStringList chaves, mostradas;
        for (const Grupo& g : grupos) {
            if (!g.marcada) continue;
            for (const auto& [e, a] : g.chaves) {
                // MIN is needed for the keys too, since the inner statement groups by item alone
                // and a key such as PS.EQP can differ between the joined rows of one item.
                item += QStringLiteral(", MIN(%1) AS %2").arg(e, a);
                chaves << QStringLiteral("I.") + a;
            }
            // The names are reduced twice: once within the item, and again over the items of the
            // group, because the outer statement groups by the keys only. The single arg call
            // fills both places marked %1.
            for (const auto& [e, a] : g.mostradas) {
                item += QStringLiteral(", MIN(%1) AS %2").arg(e, a);
                mostradas << QStringLiteral("MIN(I.%1) AS %1").arg(a);
            }
        }
        // Left joins, so that an item without a name, part number or service register still
        // counts. Each piece of text begins with a space because the pieces are simply appended to
        // one another.
        item +=
            " from fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
            " LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
            " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
            " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
            " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS"
            " LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
            " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
            " LEFT JOIN sis_produto_servico_eqp AS PS1 ON PS1.EQP=PS.EQP"
            " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=B1.SPS";
        // UE.UF is selected only with the RAZAO box, so the chain of joins leading to it is added
        // only then. It starts from R and must therefore come after R's join and before the WHERE.
        if (c.RAZAO)
            item +=
                " LEFT JOIN ZTR_CEP AS UC ON UC.IDcep=R.IDcep LEFT JOIN ZTR_BAIRRO AS UB ON UB.cBAIRRO=UC.cBAIRRO"
                " LEFT JOIN ZTR_CIDADE AS UM ON UM.cMun=UB.cMun LEFT JOIN ZTR_UF AS UE ON UE.cUF=UM.cUF";
        // The strict limits 200 and 299 give the range 201 to 298 of report 45. A condition on B1
        // also removes the items without a position, even though B1 is a left join.
        item += " WHERE A.SIT_REG ='E' AND B1.SPS >200 AND B1.SPS < 299 GROUP BY A.IDRNF";
        QString sql = "SELECT SUM(I.QTDE) AS QTDp";
        for (const QString& x : chaves + mostradas) sql += ", " + x;
        sql += " FROM (" + item + ") AS I";
        // Without a key the outer statement keeps no GROUP BY, and the whole result becomes one
        // total row.
        if (!chaves.isEmpty()) sql += " GROUP BY " + chaves.join(',') + " ORDER BY " + chaves.join(',');
        ResultadoLista r;
        // Nothing else here changes numero or r.total, so both depend on LINHA_SINTETICA advancing
        // them row by row.
        long long numero = 0;
        // Declared before the cursor of the loop, so it is destroyed after the cursor.
        core::ConexaoDoEscopo conexao("MERIDANO");
        for (auto rs = G_CONEXAO.consultar(sql); !rs.eof(); rs.moveNext()) {
            // Without keys an empty selection still returns one row, with a null sum. Stopping
            // here turns it into an empty list.
            if (chaves.isEmpty() && rs["QTDp"].ehNulo()) break;
            // A summed row stands for many items, so the first two fields stay empty and only the
            // cells are compared.
            r.linhas.push_back({{}, {}, LINHA_SINTETICA(rs, c, numero, r.total)});
        }
        return r;
    };
    // The fifth choice is left untouched, so the total without any box is compared as well.
    std::vector<AgrupamentoSintetico> escolhas(5);
    escolhas[0].DATA = escolhas[0].RAZAO = escolhas[0].PRODUTO = escolhas[0].PRODUTO_EQP = escolhas[0].NOTAENTRADA =
        escolhas[0].CCSP = escolhas[0].SETOR = escolhas[0].STATUS = true;
    escolhas[1].PRODUTO = true;
    escolhas[2].RAZAO = escolhas[2].PRODUTO = true;
    escolhas[3].CCSP = escolhas[3].SETOR = escolhas[3].STATUS = escolhas[3].PRODUTO_EQP = true;
    for (const AgrupamentoSintetico& c : escolhas) {
        FiltroPendencia f = consulta("45");
        f.analitico = false;
        f.sintetico = true;
        f.caixas = c;
        const ResultadoLista era = comoEra(c);
        // Two empty lists would be equal, so the comparison means something only if the reference
        // has rows.
        ASSERT_FALSE(era.linhas.empty());
        const ResultadoLista r = CARREGAR_GRIDPDCIA_SERVICO_1(f, HOJE);
        EXPECT_EQ(celulas(r.linhas), celulas(era.linhas));
        EXPECT_EQ(r.total, era.total);
    }
}

// A summed list by note names each note as every pending list does: its number in nine digits,
// " - " and its date; two notes of one number on two dates are two groups.
TEST_F(Pendencias, TheSummedListNamesEachNoteByItsNineDigitsAndDate)
{
    executar("UPDATE fiscal_lfrelretorno SET NR_NFE = 4711, DT_NFE = '2024-03-01' WHERE NR_NFE IS NOT NULL");
    // one item the detailed list shows moved to the next day: its note is another
    const auto listados = CARREGAR_GRIDPDCIA_SERVICO_1(consulta("45"), HOJE).linhas;
    // The orders are taken from the detailed list, so the item moved to the next day is sure to be
    // one that the summed list counts. From here on this name hides the fixture's helper ordens.
    QStringList ordens;
    for (const LinhaPendencia& l : listados)
        if (!l.NR_OS.isEmpty()) ordens << l.NR_OS;
    // Fatal, because an empty list would make the IN () below invalid SQL, and a single row could
    // not give two notes.
    ASSERT_GT(ordens.size(), 1);
    // ORDER BY with LIMIT 1 changes a single row, the one with the lowest order. The other notes
    // keep 01/03, so number 4711 exists on two dates.
    executar(QStringLiteral("UPDATE fiscal_lfrelretorno SET DT_NFE = '2024-03-02' WHERE NR_NFE = 4711 AND NR_OS IN "
                            "(%1) ORDER BY NR_OS LIMIT 1")
                 .arg(ordens.join(',')));
    FiltroPendencia f = consulta("45");
    f.analitico = false;
    f.sintetico = true;
    f.caixas.NOTAENTRADA = true;
    const ResultadoLista r = CARREGAR_GRIDPDCIA_SERVICO_1(f, HOJE);
    // The column is found by its heading, so the test does not depend on how many columns stand
    // before it. This works because the cells of a row follow the sequence of these columns.
    const auto colunas = COLUNAS_SINTETICAS_PENDENCIA(f.caixas, false);
    int nota = -1;
    for (size_t c = 0; c < colunas.size(); ++c)
        if (QString::fromUtf8(colunas[c].titulo) == QLatin1String("NOTA ENTRADA")) nota = static_cast<int>(c);
    // Fatal, since -1 would otherwise be used as an index into the cells.
    ASSERT_GE(nota, 0);
    QStringList notas;
    for (const LinhaPendencia& l : r.linhas) notas << l.celulas[nota];
    EXPECT_TRUE(notas.contains("000004711 - 01/03/2024")) << notas.join(", ").toStdString();
    EXPECT_TRUE(notas.contains("000004711 - 02/03/2024")) << notas.join(", ").toStdString();
    // An empty cell is allowed because items without an invoice number were left out of the update
    // above. Any other cell must match from start to end, as 000004711 - 01/03/2024 does.
    for (const QString& n : notas)
        EXPECT_TRUE(n.isEmpty() || QRegularExpression(QStringLiteral("^\\d{9} - \\d{2}/\\d{2}/\\d{4}$")).match(n).hasMatch())
            << n.toStdString();
}

// Plain TEST without the fixture: the layouts depend on the boxes and the grid name alone, so no
// rows are loaded.
TEST(PendenciasGrade, TheSummaryAndDetailedLayoutsByTheTickedBoxes)
{
    // Joins the headings into one string, so a single comparison covers their number, text and
    // sequence.
    const auto titulos = [](const std::vector<ColunaProducao>& colunas) {
        QStringList r;
        for (const ColunaProducao& c : colunas) r << QString::fromUtf8(c.titulo);
        return r.join('|');
    };
    struct Caso {
        const char* nome;
        std::function<void(AgrupamentoSintetico&)> caixas;
        bool matrizFilial;
        const char* titulos;
    };
    // Boxes and columns are not one to one. RAZAO and SETOR bring two columns each, PRODUTO three
    // and the other five one each, so all eight boxes give 2 + 2 + 2 + 3 + 5 = 14 columns with
    // ITEM and QTDE. The item situation comes with SETOR, while the SITITEM box adds nothing.
    const Caso casos[] = {
        {"no box", [](AgrupamentoSintetico&) {}, false, "ITEM|QTDE"},
        {"all eight",
         [](AgrupamentoSintetico& c) {
             c.DATA = c.RAZAO = c.PRODUTO = c.PRODUTO_EQP = c.NOTAENTRADA = c.CCSP = c.SETOR = c.STATUS = true;
         },
         false,
         "ITEM|QTDE|DATA|UF|RAZÃO SOCIAL|CODIGO|DESCRICAO PRODUTO|PN CLIENTE|EQUIPAMENTO-COMODITY|NOTA ENTRADA|CCSP|"
         "SETOR|SITUAÇÃO DO ITEM|STATUS DO PROCESSO"},
        {"the headquarters with its branches", [](AgrupamentoSintetico& c) { c.RAZAO = true; }, true,
         "ITEM|QTDE|UF|FILIAL"},
        {"the sector alone", [](AgrupamentoSintetico& c) { c.SETOR = true; }, false,
         "ITEM|QTDE|SETOR|SITUAÇÃO DO ITEM"},
        {"boxes without a column", [](AgrupamentoSintetico& c) { c.SITITEM = c.NFFAT = c.NFS = c.OCC = true; }, false,
         "ITEM|QTDE"},
        {"product and equipment", [](AgrupamentoSintetico& c) { c.PRODUTO = c.PRODUTO_EQP = true; }, false,
         "ITEM|QTDE|CODIGO|DESCRICAO PRODUTO|PN CLIENTE|EQUIPAMENTO-COMODITY"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AgrupamentoSintetico a;
        c.caixas(a);
        EXPECT_EQ(titulos(COLUNAS_SINTETICAS_PENDENCIA(a, c.matrizFilial)), QString::fromUtf8(c.titulos));
    }
    EXPECT_EQ(COLUNAS_DETALHADAS_PENDENCIA(QStringLiteral("NORMAL")).size(), 21u);
    EXPECT_EQ(QString::fromUtf8(COLUNAS_DETALHADAS_PENDENCIA(QStringLiteral("NORMAL")).back().titulo),
              "STATUS MERIDANO");
    const auto larga = COLUNAS_DETALHADAS_PENDENCIA(QStringLiteral("DETALHADA"));
    // Fatal, because the checks below read the columns at 21 and 22.
    ASSERT_EQ(larga.size(), 23u);
    EXPECT_EQ(QString::fromUtf8(larga[21].titulo), QString::fromUtf8("SITUAÇÃO PRODUTO"));
    EXPECT_EQ(QString::fromUtf8(larga[22].titulo), "") << "the wide layout's last column has no heading";
    EXPECT_EQ(larga[22].largura, ui::ModeloGrade::LARGURA_PADRAO) << "nor a width of its own";
    EXPECT_EQ(larga[22].alinhamento, services::grade::SEM_ALINHAMENTO) << "nor an alignment of its own";
    EXPECT_EQ(COLUNAS_DETALHADAS_PENDENCIA(QStringLiteral("detalhada")).size(), 21u) << "compared exactly";
    EXPECT_EQ(COLUNAS_PDCIA_FISCAL(QStringLiteral("DETALHADA")).size(), 31u);
    EXPECT_EQ(QString::fromUtf8(COLUNAS_PDCIA_FISCAL(QStringLiteral("DETALHADA"))[30].titulo), "PROTOCOLO VEM");
}

TEST_F(Pendencias, TheRepairPendencyRefillsThisWorkstationsRowsInOneUnit)
{
    // One old row for another workstation and one for this one: the first must survive the refill,
    // the second must be gone after it.
    executar(
        "INSERT INTO relatorio_pdciaservico (NR_OS, QTDE, SIT_REG, COMPUTADOR) VALUES (1, 1, 'E', 'ESTACAO02'), "
        "(2, 1, 'E', 'ESTACAO01')");
    FiltroPendencia f = consulta("383");
    f.razaoEscolhida = true;
    f.IDtRS = QStringLiteral("1");
    f.CRS = QStringLiteral("7190");
    // The result counts the orders written, not the rows shown later: 7707 is stored once, and its
    // two restrictions appear only on reading.
    EXPECT_EQ(GRAVAR_RELATORIO_PDCIASERVICO(f, QString::fromLatin1(ESTACAO)), 2);
    // Sorted inside GROUP_CONCAT so that the text is stable. Order 2 is missing from it, which
    // shows that this workstation's old rows were removed before the new ones came in.
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(NR_OS ORDER BY NR_OS) AS L FROM relatorio_pdciaservico WHERE "
                        "COMPUTADOR = 'ESTACAO01'")["L"]
                  .texto(),
              "7707,7708");
    EXPECT_EQ(
        consultar("SELECT COUNT(*) AS N FROM relatorio_pdciaservico WHERE COMPUTADOR = 'ESTACAO02'")["N"].inteiro(), 1)
        << "another workstation's rows untouched";

    const std::vector<QStringList> linhas = celulas(LER_RELATORIO_PDCIASERVICO(f, QString::fromLatin1(ESTACAO), HOJE).linhas);
    // Two stored orders become three rows, since 7707 is repeated for each of its restrictions.
    // Fatal because the rows are indexed below.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0][1], "7707");
    EXPECT_EQ(linhas[1][1], "7707");
    // each restriction row with its divergent part number, in the database's order
    QStringList restricoes{linhas[0][27] + '=' + linhas[0][28], linhas[1][27] + '=' + linhas[1][28]};
    restricoes.sort();
    EXPECT_EQ(restricoes.join('|'), "FALTA PECA=|PN DIVERGENTE=PN-X");
    EXPECT_EQ(linhas[2][10], "SC-7708") << "SERIAL CLIENTE";
    EXPECT_EQ(linhas[2][22], "3") << "SIT OS";
    EXPECT_EQ(linhas[2][17], "15");

    // summed: the twice-restricted order counted once
    FiltroPendencia s = f;
    // Only the reading changes form. The work table still holds the rows written above, so nothing
    // is written again.
    s.analitico = false;
    s.sintetico = true;
    s.caixas.PRODUTO = true;
    const ResultadoLista soma = LER_RELATORIO_PDCIASERVICO(s, QString::fromLatin1(ESTACAO), HOJE);
    ASSERT_EQ(soma.linhas.size(), 2u);
    // Only the number, the quantity and the product code are compared, and the product's names are
    // left open.
    EXPECT_EQ(soma.linhas[0].celulas.mid(0, 3), QStringList({"1", "1", "P7150"}));
    EXPECT_EQ(soma.linhas[1].celulas.mid(0, 3), QStringList({"2", "1", "P7151"}));
    EXPECT_EQ(soma.total, 2);

    // a failure on the way leaves this workstation's rows as they were
    executar(
        "CREATE TRIGGER falha_pdciaservico BEFORE INSERT ON relatorio_pdciaservico FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    // Report 48 has no status range, so there are rows to insert and the trigger fires. The error
    // must reach the caller as ErroBanco instead of being swallowed.
    EXPECT_THROW(GRAVAR_RELATORIO_PDCIASERVICO(consulta("48"), QString::fromLatin1(ESTACAO)), ErroBanco);
    // Dropped before the count, so that the trigger does not outlive this test and fail later
    // inserts.
    executar("DROP TRIGGER falha_pdciaservico");
    // The two rows of the earlier refill are still there, so the removal of old rows and the
    // insertion of new ones have to succeed or be undone together.
    EXPECT_EQ(
        consultar("SELECT COUNT(*) AS N FROM relatorio_pdciaservico WHERE COMPUTADOR = 'ESTACAO01'")["N"].inteiro(), 2);
}

TEST_F(Pendencias, TheLoadersNoControlReachesSelectEveryColumnTheirRowsRead)
{
    // These writes give a value to each joined column read below. A column the loader failed to
    // select, or one it took from the wrong table, would then show up as a wrong cell.
    executar("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (7150, 'PLACA', 'E')");
    executar("INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG) VALUES (7150, 7150, 'E')");
    executar("UPDATE fin_occ SET DT_VAL = '2026-12-31' WHERE NR_OCC = 7170");
    executar("UPDATE fiscal_lfrelretorno SET SERIAL_CLIENTE = 'SC-A7101' WHERE IDRNF = 7101");
    executar("INSERT INTO derec_rmx_reldados (RMX, OS_UTIL) VALUES (701, 7101)");
    FiltroPendencia f = consulta("46");
    f.perfil = QStringLiteral("AB");
    const std::vector<QStringList> linhas = celulas(CARREGAR_GRID_PDCIA_SERVICO(f, HOJE).linhas);
    const QStringList& l = linhaDe(linhas, "7101");
    // Fatal, as the cells up to 31 are read next.
    ASSERT_EQ(l.size(), 44);
    EXPECT_EQ(l[10], "SC-A7101") << "SERIAL CLIENTE";
    EXPECT_EQ(l[19], "PLACA") << "EQUIPAMENTO";
    EXPECT_EQ(l[26], "31/12/2026") << "DT VALOC";
    EXPECT_EQ(l[16], "600") << "the item's own status";
    EXPECT_EQ(l[31], "701") << "the shipment protocol's item of the order";
    // the internal transfer's items of the order, the order kept there as text: each a row of
    // the order (a text that reads another number is another order's)
    executar("INSERT INTO derec_rme_reldados (RME, OS_UTIL) VALUES (801, ' 07101'), (802, '7101 '), (803, '71010')");
    // The texts ' 07101' and '7101 ' both read as the number 7101, and '71010' does not. The order
    // therefore shows twice; a comparison as text would miss the one with the leading zero.
    long long transferidas = 0;
    for (const QStringList& linha : celulas(CARREGAR_GRID_PDCIA_SERVICO(f, HOJE).linhas)) transferidas += linha[1] == "7101";
    EXPECT_EQ(transferidas, 2);

    FiltroPendencia fiscal = consulta("");
    fiscal.PSE = QStringLiteral("675");
    // OUTRA is a name with no layout of its own and must behave like NORMAL, with 29 cells where
    // DETALHADA has 31.
    for (const char* grid : {"NORMAL", "DETALHADA", "OUTRA"}) {
        SCOPED_TRACE(grid);
        fiscal.grid = QString::fromLatin1(grid);
        const std::vector<LinhaPendencia> linhas = CARREGAR_GRIDPDCIA_FISCAL(fiscal, HOJE);
        // each row keyed by its item and order
        for (const LinhaPendencia& l : linhas) {
            // Unlike the other lists, column 0 holds the item's key here and not a running number.
            EXPECT_EQ(l.IDRNF, l.celulas.value(0));
            EXPECT_EQ(l.NR_OS, l.celulas.value(1));
        }
        const std::vector<QStringList> r = celulas(linhas);
        const QStringList& item = linhaDe(r, "7102");
        EXPECT_EQ(item.size(), fiscal.grid == QLatin1String("DETALHADA") ? 31 : 29);
        EXPECT_EQ(item[0], "7102") << "the item's key";
        EXPECT_EQ(item[9], "000004711 - 10/03/2026");
        EXPECT_EQ(item[28], "");
    }
    // the grid leaves a missing invoice number and a missing exit empty
    executar("UPDATE fiscal_lfrelretorno SET NR_NFE = NULL WHERE IDRNF = 7102");
    fiscal.grid = QStringLiteral("NORMAL");
    // Copied, not bound by reference: linhaDe returns a reference into a temporary vector that is
    // gone once this statement ends.
    const QStringList item = linhaDe(celulas(CARREGAR_GRIDPDCIA_FISCAL(fiscal, HOJE)), "7102");
    // Only the number is left out. The separator and the date remain, and no row of nine zeros
    // stands in for a missing number.
    EXPECT_EQ(item[9], " - 10/03/2026");
    EXPECT_EQ(item[18], "") << "no exit";
    EXPECT_EQ(item[20], "") << "no exit document";
    EXPECT_EQ(COLUNAS_PDCIA_FISCAL(QStringLiteral("OUTRA")).size(), 29u);
}

TEST_F(Pendencias, TheTechnicianListShowsTheSessionsFinishedInThePeriod)
{
    // data serves the single-date kinds and inicio with fim the period, and each case leaves the
    // fields it does not use empty.
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* data;
        const char* inicio;
        const char* fim;
        const char* ordens;
    };
    // Order 7101 has two sessions, one on the first and one on the last day of May, 7102 one on
    // 30/04, and 7103 shows only where no date condition applies. The session of 31/05 is at
    // 14:00, so an upper limit read as midnight of that day would lose it.
    const Caso casos[] = {
        {"May: both ends, the April and the unfinished sessions out", "MES/ANO", "05/2026", "", "", "7101,7101"},
        {"a period of May, both days included", "PERIODO", "", "01/05/2026", "31/05/2026", "7101,7101"},
        {"one day", "DIA/MES/ANO", "30/04/2026", "", "", "7102"},
        {"an empty month box: no date condition", "MES/ANO", "__/____", "", "", "7101,7101,7102,7103"},
        {"a kind without date rule: every session", "ANO", "2020", "", "", "7101,7101,7102,7103"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built from an empty filter instead of consulta, since this list needs just the
        // technician and the date choice, with no report or profile.
        FiltroPendencia f;
        f.CF_TEC = QString::number(relatorios::TEC_BETO);
        f.colunaData = QStringLiteral("Data Reparo");
        f.tipoData = QString::fromLatin1(c.tipo);
        f.data = QString::fromLatin1(c.data);
        f.dataInicio = QString::fromLatin1(c.inicio);
        f.dataFim = QString::fromLatin1(c.fim);
        QStringList os;
        for (const SessaoTecnico& s : CARREGAR_GRIDFICHATECNICA(f)) os << s.NR_OS;
        EXPECT_EQ(os.join(','), QString::fromLatin1(c.ordens));
    }
    FiltroPendencia maio;
    maio.CF_TEC = QString::number(relatorios::TEC_BETO);
    maio.colunaData = QStringLiteral("Data Reparo");
    maio.tipoData = QStringLiteral("MES/ANO");
    maio.data = QStringLiteral("05/2026");
    const std::vector<SessaoTecnico> sessoes = CARREGAR_GRIDFICHATECNICA(maio);
    // Fatal because both sessions are indexed below.
    ASSERT_EQ(sessoes.size(), 2u);
    const QStringList linha = sessoes[0].celulas();
    ASSERT_EQ(linha.size(), 20);
    EXPECT_EQ(linha[0], "1");
    EXPECT_EQ(sessoes[1].ITEM, 2) << "numbered in the list's order";
    // Sorted, so that the check does not depend on which of the order's two sessions the list puts
    // first.
    QStringList inicios{sessoes[0].INICIO, sessoes[1].INICIO};
    inicios.sort();
    EXPECT_EQ(inicios.join('|'), "01/05/2026 - 08:00:00|31/05/2026 - 14:00:00");
    EXPECT_EQ(linha[14], "TEC BETO");
    EXPECT_EQ(linha[6], "CLIENTE ALFA");
    EXPECT_EQ(linha[12], "000004711 - 10/03/2026");
    // the party filters through the return note
    maio.razaoEscolhida = true;
    // No party type is set, and yet the other party's code empties the list. The pending
    // consultation, by contrast, ignores a code without a type.
    maio.CRS = QStringLiteral("7192");
    EXPECT_TRUE(CARREGAR_GRIDFICHATECNICA(maio).empty());
}

}  // namespace
