// The external-repair query: the pending list of the report kinds 130 and 131 with its joins,
// status ranges, date kinds and filters (on its procedure), and the screen as the user works it
// from the main window: process and report, search, export, the date filter's checks, the
// supplier, client and product pickers, the branch picker, the print loop and the demo's rows.

#include "external_repair/CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "external_repair/consulta_ctrlepf.h"
#include "external_repair/telas.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/SIS_SUBFRMFILIAL.h"
#include "dialogs/telas.h"

#include "service/bancada_teste.h"
#include "support/ajuda_relatorios.h"
#include "leitor_xlsx.h"
#include "support/oficina.h"
#include "support/oficina_cstaepf.h"

#include "services/portoes.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"

#include <QFile>
#include <QScopeGuard>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_CSTA;
using external_repair::FiltroConsultaCtrlepf;
// Checks the external-repair query at two levels against records with fixed numbers. Some tests
// fill a FiltroConsultaCtrlepf and call LISTAR_CTRLEPF directly; the others open the screen from
// the main window's menu, drive it with simulated picks, keys and clicks, and read back its grid,
// labels and visible buttons. The screen tests depend on order: process before report, date kind
// before date form, and an expected message or a dialog's answer set up before the action that
// calls for it. Database and globals are shared state that SetUp prepares, so a changed number or
// date in the loaded records moves many expected lists at once.
constexpr auto Pendencia = external_repair::ListaCtrlepf::Pendencia;

namespace {

// Must equal the CMBSEL entry to the letter, since escolherTexto picks by text. Picking it sets
// LBLPSE to 6420.
const QString PROCESSO = QStringLiteral("02-PENDENCIAS CTRLEPF");
const QString FISCAL = QStringLiteral("PENDENCIA FISCAL CTRLEPF");          // 130
const QString FORNECEDOR = QStringLiteral("PENDENCIA FORNECEDOR CTRLEPF");  // 131
// The screen's message for an empty search; the tests of both the pending and the general list
// wait for this text.
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Fixture for the tests on the workshop's records. Its helpers are static and keep no state, so a
// test holds its own reference to the screen that abrir or relatorio returned.
class ConsultaCtrlepf : public oficina::Teste {
protected:
    // The order matters: the base class prepares the database, the query's records are loaded
    // next, and the deletion after that trims them to 8641 to 8647. Session and date come last,
    // before any screen is opened.
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarCstaepf();
        // only the query's records: the lists are compared whole
        executar("DELETE FROM os_ctrlepf WHERE NR_CTRLEPF NOT BETWEEN 8641 AND 8647");
        // Both groups of screens are needed: the query itself is in external_repair, while the
        // product lookup and the branch picker it opens belong to dialogs.
        dialogs::REGISTRAR_TELAS();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("7"), QStringLiteral("TECNICO SETE"));
        // the main window started the day before
        G_DATA_HOJE = QStringLiteral("16/12/2026");
    }

    static CTRLEPROD_FRMCTRLEPF_CSTA& abrir()
    {
        // Goes through the main window's menu instead of constructing the form, so the opening is
        // recorded in telas and the screen gets its context as a user would give it.
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_CTRLEPF_CONSULTA"));
        return tela<CTRLEPROD_FRMCTRLEPF_CSTA>();
    }

    // The screen at the filters of a report of process 6420.
    static CTRLEPROD_FRMCTRLEPF_CSTA& relatorio(const QString& rel = FISCAL)
    {
        auto& t = abrir();
        // The process has to be picked first, because that choice fills CMBOPCAO with the reports
        // it offers.
        escolherTexto(t, "CMBSEL", PROCESSO);
        escolherTexto(t, "CMBOPCAO", rel);
        return t;
    }

    // The records of the list, column 2 of each row.
    static QStringList registros(const CTRLEPROD_FRMCTRLEPF_CSTA& t)
    {
        QStringList r;
        // Row 0 holds the headings, so data starts at 1 and a grid with one row is an empty list.
        // A record joined to two entry notes appears twice here, and the duplicates are kept on
        // purpose.
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) r << t.GRIDDADOS->TextMatrix(l, 2);
        return r;
    }

    // Runs the query without the screen and returns the record number of each row in the order
    // listed. The fixed day, 16/12/2026, is the same one SetUp gives the main window, so results
    // compare with those read from the grid.
    static QStringList listar(const FiltroConsultaCtrlepf& f)
    {
        QStringList r;
        for (const external_repair::LinhaCtrlepf& linha :
             external_repair::LISTAR_CTRLEPF(Pendencia, f, QDate(2026, 12, 16)).linhas)
            r << linha.celulas[2];
        return r;
    }

    static QStringList botoes(const Form& t)
    {
        // The result follows the order of this fixed array and not the layout on screen, so
        // expected lists must name the buttons in the same order. A button missing from the array
        // would go unnoticed by the tests.
        QStringList r;
        for (const char* n : {"BTPESQUISAR", "BTIMPRESSAO", "BTEXCEL", "BTCANCELAR", "BTAJUDA", "BtSair"})
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // The search tab brought to the front (a search leaves the result in front).
    static void aba(CTRLEPROD_FRMCTRLEPF_CSTA& t, int aba = CTRLEPROD_FRMCTRLEPF_CSTA::ABA_PESQUISA)
    {
        // Picks the tab only when another one is in front, so callers may ask for a tab without
        // knowing where the last step left the screen.
        if (t.TABGERAL->Tab() != aba) escolherAba(t, "TABGERAL", aba);
    }

    static void escolherData(CTRLEPROD_FRMCTRLEPF_CSTA& t, const char* tipo, const char* forma)
    {
        aba(t);
        // The kind goes before the form: picking another kind empties CMBDATA, so the reverse
        // order would lose the form just chosen. The texts are decoded as UTF-8 because of names
        // such as "Data Emissão".
        escolherTexto(t, "CMBFILTRO", QString::fromUtf8(tipo));
        escolherTexto(t, "CMBDATA", QString::fromUtf8(forma));
    }
};

// Each report's help asks for Pesquisar only where the button is there to press; where it comes
// after a choice, the help says so.
TEST_F(ConsultaCtrlepf, EachReportsHelpAsksForPesquisarOnlyWhereTheButtonIsShown)
{
    conferirAjudaDosRelatorios(abrir(), PROCESSO, mensagens,
                                       QStringLiteral("INFORME OS PARAMETROS DE PESQUISA - TECLE PESQUISAR "));
}

// One table row per rule of the filter. The expected lists are compared in order and with
// duplicates, so a join that multiplies or drops rows fails as clearly as a wrong condition.
TEST_F(ConsultaCtrlepf, ThePendingListSelectsByStatusRangeDateKindFilterAndOrder)
{
    // filtro receives a filter whose order is already set and may change single fields or replace
    // it whole; the loop below copes with both.
    struct Caso {
        const char* nome;
        std::function<void(FiltroConsultaCtrlepf&)> filtro;
        QStringList esperados;
    };
    // Changes only the report code and leaves the preset order alone, unlike the cases that assign
    // a whole new filter.
    auto f130 = [](FiltroConsultaCtrlepf& f) { f.cREL = "130"; };
    const Caso casos[] = {
        // a record is listed once per entry note of its order; cancelled 8644 never
        {"130", f130, {"8641", "8642", "8643", "8643"}},
        {"131", [](auto& f) { f.cREL = "131"; }, {"8645", "8646", "8647"}},
        {"another code has no range",
         [](auto& f) { f.cREL = "133"; },
         {"8641", "8642", "8643", "8643", "8645", "8646", "8647"}},
        {"entry note in March 2021: the second note of 8643 only",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data NFe Entrada", .FORMA = "MES/ANO", .DATA = "03/2021"}; },
         {"8641", "8643"}},
        {"issue date by day: the record's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "DIA/MES/ANO", .DATA = "10/12/2026"}; },
         {"8642"}},
        {"issue date by month: the record's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "MES/ANO", .DATA = "03/2021"}; },
         {"8643", "8643"}},
        {"issue date by period: the service order's",
         [](auto& f) {
             // Service order and record carry different issue dates, which is what tells these
             // cases apart. 8643 was issued in March 2021 as a record, yet the November 2026
             // period finds it through its service order. The day-30 case below finds it as well,
             // so that order dates from 30/11/2026 and the period includes its last day.
             f = {.cREL = "130",
                  .FILTRO = "Data Emissão",
                  .FORMA = "PERIODO",
                  .INICIO = "01/11/2026",
                  .FIM = "30/11/2026"};
         },
         {"8643", "8643"}},
        // the kinds no combo of the screens offers, on the columns the list's rule gives them
        {"issue date by year: the record's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "ANO", .DATA = "2021"}; },
         {"8643", "8643"}},
        {"issue date by a day of any month: the service order's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "DIA", .DATA = "30"}; },
         {"8643", "8643"}},
        {"issue date by day and year: the service order's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "DIA/ANO", .DATA = "01/2021"}; },
         {"8641"}},
        {"issue date by day and month: the service order's",
         [](auto& f) { f = {.cREL = "130", .FILTRO = "Data Emissão", .FORMA = "DIA/MES", .DATA = "10/12"}; },
         {"8642"}},
        {"remittance NF-e of the day",
         [](auto& f) {
             // A full day must match exactly; 05/12/2026 is the remittance date that the first row
             // shows as "000000555-05/12/2026".
             f = {.cREL = "130", .FILTRO = "Data NFe Renessa", .FORMA = "DIA/MES/ANO", .DATA = "05/12/2026"};
         },
         {"8641"}},
        {"return note by period",
         [](auto& f) {
             // The period covers November 2026 and takes 8645, whose return note is of 20/11/2026,
             // but leaves 8646, whose note is of 05/10/2026 and is found by the month case that
             // follows.
             f = {.cREL = "131",
                  .FILTRO = "Data NFe Retorno",
                  .FORMA = "PERIODO",
                  .INICIO = "01/11/2026",
                  .FIM = "30/11/2026"};
         },
         {"8645"}},
        {"return note by month",
         [](auto& f) { f = {.cREL = "131", .FILTRO = "Data NFe Retorno", .FORMA = "MES/ANO", .DATA = "10/2026"}; },
         {"8646"}},
        {"a typed month that is no month",
         [](auto& f) { f = {.cREL = "131", .FILTRO = "Data NFe Retorno", .FORMA = "MES/ANO", .DATA = "13/2026"}; },
         {}},
        {"a month left untouched adds nothing",
         [](auto& f) { f = {.cREL = "131", .FILTRO = "Data NFe Retorno", .FORMA = "MES/ANO", .DATA = "__/____"}; },
         {"8645", "8646", "8647"}},
        {"a kind without a form adds nothing",
         [](auto& f) { f = {.cREL = "131", .FILTRO = "Data NFe Retorno"}; },
         {"8645", "8646", "8647"}},
        {"supplier with an apostrophe",
         [](auto& f) { f = {.cREL = "130", .FORNECEDOR = "FORNECEDOR D'AGUA LTDA", .cFor = "6672"}; },
         {"8643", "8643"}},
        {"a supplier code without its name applies no filter",
         [](auto& f) { f = {.cREL = "131", .cFor = "6671"}; },
         {"8645", "8646", "8647"}},
        {"client of the receipt",
         [](auto& f) { f = {.cREL = "130", .CLIENTE = "CLIENTE CONSULTA CTRLEPF", .CRS = "6681"}; },
         {"8641"}},
        {"product", [](auto& f) { f = {.cREL = "130", .CODPROD = "6662"}; }, {"8642"}},
        {"status in the range", [](auto& f) { f = {.cREL = "130", .SPS = "380"}; }, {"8642"}},
        {"status outside the range", [](auto& f) { f = {.cREL = "130", .SPS = "385"}; }, {}},
        {"sector of the product",
         [](auto& f) { f = {.cREL = "130", .SETOR = "SETOR CTRLEPF", .cSetor = 66}; },
         {"8641", "8643", "8643"}},
        {"all sectors",
         [](auto& f) { f = {.cREL = "130", .SETOR = "TODOS", .cSetor = 66}; },
         {"8641", "8642", "8643", "8643"}},
        {"serial and internal control both",
         [](auto& f) { f = {.cREL = "130", .SERIE_PECA = "SN-6641", .CTRL_INTERNO = "P006641"}; },
         {"8641"}},
        {"serial of another order",
         [](auto& f) { f = {.cREL = "130", .SERIE_PECA = "SN-6641", .CTRL_INTERNO = "P006642"}; },
         {}},
        {"item situation with an apostrophe", [](auto& f) { f = {.cREL = "130", .SIT_ITEM = "O'K"}; }, {}},
        {"remittance document number", [](auto& f) { f = {.cREL = "130", .DOCFISCAL = "555"}; }, {"8641"}},
        {"entry note number", [](auto& f) { f = {.cREL = "130", .NFE = "1300"}; }, {"8643"}},
        {"a typed order that is no number", [](auto& f) { f = {.cREL = "130", .NR_OS = "12A"}; }, {}},
        {"a typed date that is no date", [](auto& f) { f = {.cREL = "131", .DT_NFR = "31/02/2026"}; }, {}},
        {"return note date", [](auto& f) { f = {.cREL = "131", .DT_NFR = "05/10/2026"}; }, {"8646"}},
        {"ordered by record", [](auto& f) { f = {.cREL = "131", .ORDENAR = "CTRLEPF"}; }, {"8645", "8646", "8647"}},
        {"ordered by product",
         [](auto& f) { f = {.cREL = "130", .ORDENAR = "Produto"}; },
         {"8641", "8643", "8643", "8642"}},
    };
    // Each case starts from a fresh filter, so no condition carries over to the next one.
    for (const Caso& c : casos) {
        // Puts the case's name into any failure message, without which a failing comparison in the
        // loop would not tell which filter was at work.
        SCOPED_TRACE(c.nome);
        FiltroConsultaCtrlepf f;
        f.ORDENAR = QStringLiteral("Ordem Serviço");
        c.filtro(f);
        // A case that writes f = {...} also clears ORDENAR, since a field left out of the braces
        // returns to its default. The order is filled in again here, otherwise the sequence of the
        // rows would not be the one the expected lists assume.
        if (f.ORDENAR.isEmpty()) f.ORDENAR = QStringLiteral("Ordem Serviço");
        QStringList lidos = listar(f);
        if (f.ORDENAR != QLatin1String("Produto")) EXPECT_EQ(lidos, c.esperados);
        else {
            // Two records share the product ALFA and nothing here fixes their order between
            // themselves, so only the size and the last row are checked. The size is asserted
            // first because back() must not be called on an empty list.
            ASSERT_EQ(lidos.size(), c.esperados.size());
            EXPECT_EQ(lidos.back(), c.esperados.back());  // BETA after ALFA
        }
    }

    // a month holds its last day and not the next month's first
    executar("UPDATE os_ctrlepf SET DT_NFR = '2026-10-31' WHERE NR_CTRLEPF = 8646");
    // The two updates place one return note on each side of the boundary: 31/10/2026 has to be in
    // month 10/2026 and 01/11/2026 has to be out. A range that ended on the 30th, or that included
    // the first day of the next month, would fail.
    executar("UPDATE os_ctrlepf SET DT_NFR = '2026-11-01' WHERE NR_CTRLEPF = 8645");
    FiltroConsultaCtrlepf mes{.cREL = "131", .FILTRO = "Data NFe Retorno", .FORMA = "MES/ANO", .DATA = "10/2026"};
    // The braces above leave ORDENAR empty, so it is set separately, as the loop does for its
    // cases.
    mes.ORDENAR = QStringLiteral("Ordem Serviço");
    EXPECT_EQ(listar(mes), QStringList{"8646"});
}

// Compares one row with its documents filled in, 8641, and one that lacks most of them, 8642. The
// cells are checked by position, so adding or moving a column in the list shifts the expected
// values and the indexes used below.
TEST_F(ConsultaCtrlepf, ARowShowsItsDocumentsAndDaysAndEmptyCellsForWhatIsMissing)
{
    FiltroConsultaCtrlepf f;
    f.cREL = QStringLiteral("130");
    f.ORDENAR = QStringLiteral("Ordem Serviço");
    const auto linhas =
        services::grade::celulasDasLinhas(external_repair::LISTAR_CTRLEPF(Pendencia, f, QDate(2026, 12, 16)).linhas);
    // 29 is the item number plus the 28 values expected below. The next assertion guarantees that
    // linhas[1] exists before it is read.
    ASSERT_EQ(external_repair::COLUNAS_CTRLEPF(Pendencia).size(), 29u);
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[0][0], "1");
    EXPECT_EQ(linhas[1][0], "2");
    // mid(1) drops the item number, so index i here is grid column i + 1. Index 1 is the record in
    // column 2, and index 15 is DIAS in column 16.
    const QStringList completo = linhas[0].mid(1);
    const QStringList esperado = {"6641",
                                  "8641",
                                  "PLACA CONSULTA ALFA",
                                  "PN-6661",
                                  "SN-6641",
                                  "P006641",
                                  "SC-6641",
                                  "6641",
                                  "000001234 - 10/03/2021",
                                  "CLIENTE CONSULTA CTRLEPF",
                                  "19",
                                  "OK",
                                  "OC-6601",
                                  "SETOR CTRLEPF",
                                  "381",
                                  "15",
                                  "6651",
                                  "OFICINA BETA",
                                  "6653",
                                  "66401",
                                  "6652",
                                  "000000555-05/12/2026",
                                  "6654",
                                  "6655",
                                  "06/12/2026",
                                  "01/12/2026",
                                  "10",
                                  // the status by its code and its text
                                  "381-AGUARDA NOTA REMESSA CTRLEPF"};
    EXPECT_EQ(completo, esperado);
    const QStringList vazio = linhas[1].mid(1);
    EXPECT_EQ(vazio[1], "8642");
    // 16 minus 10 gives 6: the days run from the record's issue date to the day passed to the
    // query, and the first day is not counted. In the same way the first row's 01/12 gives 15.
    EXPECT_EQ(vazio[15], "6");  // 10/12 to 16/12
    // A missing document must give an empty cell, not a zero or a lone separator. The output adds
    // 1 to turn the index back into the grid column, so a failure at 7 is reported as column 8.
    for (int c : {7, 8, 9, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26}) EXPECT_EQ(vazio[c], "") << c + 1;
}

// Follows one user session from the menu to the workbook and pins what is visible at every stage.
// Each stage relies on the one before, so a failure early on usually brings others after it.
TEST_F(ConsultaCtrlepf, FromTheMainWindowToTheListAndItsWorkbook)
{
    auto& t = abrir();
    EXPECT_EQ(telas.aberturas().back().tela, "CTRLEPROD_FRMCTRLEPF_CSTA");
    EXPECT_EQ(G_CONTEXTO, "CSTA CTRLEPF");
    EXPECT_EQ(t.windowTitle(), "CTRLEPF -CONSULTA DE PROCESSOS");
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.legenda("LBLFORMULARIO"), "CSTA CTRLEPF");
    EXPECT_EQ(t.legenda("LBLPRC"), "30130");
    EXPECT_TRUE(t.visivel("FRADADOS"));
    EXPECT_EQ(t.legenda("LBLMDADOS"), "CONSULTA CTRLEPF");
    EXPECT_FALSE(t.visivel("TABGERAL"));
    // Before a process is chosen there is nothing to search or cancel, so help and exit are all
    // that is offered.
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{"01-ENVIO FORNECEDOR", PROCESSO}));

    escolherTexto(t, "CMBSEL", PROCESSO);
    // The process code is kept in a label, as are the report code in LBLcREL and the status in
    // LBLSPS. The tests read these labels as the screen's state.
    EXPECT_EQ(t.legenda("LBLPSE"), "6420");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"),
              (QStringList{"CONSULTA GERAL CTRLEPF", "CONSULTA GERAL CTRLEPF PAGOS", FISCAL, FORNECEDOR}));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "SELECIONE A CONSULTA DESEJADA");

    escolherTexto(t, "CMBOPCAO", FISCAL);
    EXPECT_EQ(t.legenda("LBLcREL"), "130");
    EXPECT_FALSE(t.visivel("FRADADOS"));
    EXPECT_TRUE(t.visivel("FRADATAS"));
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES));
    // The result tab stays hidden until a search has found rows, and later changes to the filters
    // hide it again. The tests use it as the sign that a list is current.
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"Data Emissão", "Data NFe Entrada", "Data NFe Renessa"}));
    EXPECT_EQ(t.legenda("CMBFILTRO"), "Data Emissão");
    // A date kind is preselected but no form is, so the first search runs without a date condition
    // and lists all four rows of the report.
    EXPECT_EQ(t.legenda("CMBDATA"), "");
    EXPECT_EQ(itensCombo(t, "CMBORDENAR"), (QStringList{"CTRLEPF", "Produto", "Ordem Serviço"}));
    EXPECT_EQ(t.legenda("CMBORDENAR"), "Ordem Serviço");
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), (QStringList{"AGUARDA ENVIO", "AGUARDA NOTA REMESSA", "AGUARDA RETORNO"}));
    EXPECT_TRUE(t.painel.OPTTIPO_SERVICO->isChecked());
    // the own remittance document under its frame's caption, its clearing label inside
    EXPECT_EQ(t.legenda("FRADOCUMENTOFISCAL"), "DOCUMENTO FISCAL -REMESSA");
    EXPECT_EQ(t.legenda("LBLMDOCUMENTO"), "DOCUMENTO FISCAL - PROPRIO");
    // printing waits for a search
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));

    clicar(t, "BTPESQUISAR");
    // The 29 columns are the same number COLUNAS_CTRLEPF gives for the pending list. The headings
    // checked next sit at 16 and 28, which ties the grid to the order of the cells from the query.
    EXPECT_EQ(t.GRIDDADOS->Cols(), 29);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 16), "DIAS");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 28), "STATUS DO PROCESSO");
    EXPECT_EQ(registros(t), (QStringList{"8641", "8642", "8643", "8643"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(4, 0), "4");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 16), "15");  // 01/12 to the main window's day, 16/12
    // The count is of rows, not of records: 8643 has two entry notes, so three records make 4
    // items.
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 4 Items");
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO);
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    // After a search that found rows, Pesquisar gives way to print and export. It comes back once
    // a filter changes, and reiniciada further down tests for that exchange.
    EXPECT_EQ(botoes(t), (QStringList{"BTIMPRESSAO", "BTEXCEL", "BTCANCELAR", "BTAJUDA", "BtSair"}));

    clicar(t, "BTEXCEL");
    // Asserted and not just expected, because documentosAbertos[0] is read on the next line.
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx folha = lerXlsx(documentosAbertos[0]);
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    EXPECT_EQ(folha.texto("B1"), "RELATORIO CTRLEPF");
    EXPECT_EQ(folha.texto("A3"), "ITEM");
    // In the sheet the title is in row 1, the headings in row 3 and the data from row 4 on, so the
    // grid's four rows end at row 7. Column C is grid column 2, the record number.
    EXPECT_EQ(folha.texto("C4"), "8641");
    EXPECT_EQ(folha.texto("C7"), "8643");
    // The export writes a real file, and removing it keeps the test from leaving one behind on
    // each run.
    QFile::remove(documentosAbertos[0]);
    EXPECT_FALSE(t.visivel("BTEXCEL"));

    // a second search numbers from 1 again
    aba(t);
    escolherTexto(t, "CMBORDENAR", "CTRLEPF");
    aba(t, CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    // Choosing a status after the search makes the list out of date, so the result tab is expected
    // to be hidden before Pesquisar is pressed again. Status 380 then leaves 8642 alone, numbered
    // from 1.
    escolherTexto(t, "CMBSTATUS", "AGUARDA ENVIO");
    EXPECT_EQ(t.legenda("LBLSPS"), "380");
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8642"});
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 1 Items");
}

// The fiscal list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(ConsultaCtrlepf, TheFiscalListLongerThanASheetGoesWholeIntoTwoSheets)
{
    // The unfiltered report gives just four rows, so the length comes from ListaLonga, which works
    // on the grid this search has filled.
    auto& t = relatorio();
    clicar(t, "BTPESQUISAR");
    const ListaLonga lista(*t.GRIDDADOS);
    // Passed to exportadaPeloBotao and read afterwards, to check that the sheet still begins with
    // the first row the search found.
    FolhaXlsx inicio;
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("C4"), "8641") << "the search's first row";
}

// Each round here leaves the screen as the next one finds it. The search that is refused matters
// as much as the one that works, because it must leave the earlier list untouched.
TEST_F(ConsultaCtrlepf, TheDateFilterChecksItsBoxesAndNarrowsTheList)
{
    auto& t = relatorio();
    escolherData(t, "Data NFe Entrada", "MES/ANO");
    EXPECT_EQ(t.legenda("LBLMDATA"), "MES/ANO");
    EXPECT_EQ(t.legenda("MSKDATA"), "__/____");
    // Queued before the click, since the message is raised while the click is being handled. The
    // form is chosen and the box still shows its empty mask, so the screen asks for the date and
    // does not search without one. Called directly, the query takes the same empty mask as no
    // condition.
    mensagens.esperar("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", INFORMACAO, TITULO);
    clicar(t, "BTPESQUISAR");
    // Digits alone are typed and the mask supplies the slash, so this reads 03/2021. The expected
    // list has 8643 once, because only its second entry note falls in that month.
    digitar(t, "MSKDATA", "032021");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), (QStringList{"8641", "8643"}));

    // month 13: the validator's message, nothing listed again
    escolherData(t, "Data NFe Entrada", "MES/ANO");
    digitar(t, "MSKDATA", "132021");
    mensagens.esperar("O MES INFORMADO NÃO E VALIDO ");
    clicar(t, "BTPESQUISAR");
    // The list of the previous search is still in the grid, which shows that the refusal came
    // before anything was read or cleared.
    EXPECT_EQ(registros(t), (QStringList{"8641", "8643"}));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // a period needs its end
    escolherData(t, "Data Emissão", "PERIODO");
    // A period swaps the single date box for a start and an end box.
    EXPECT_TRUE(t.visivel("MSKDATAINICIO"));
    EXPECT_FALSE(t.visivel("MSKDATA"));
    digitar(t, "MSKDATAINICIO", "01112026");
    teclar(t, "MSKDATAINICIO", 'A');  // letters go nowhere
    EXPECT_EQ(t.legenda("MSKDATAINICIO"), "01/11/2026");
    mensagens.esperar("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", INFORMACAO, TITULO);
    // The start is filled in and the end is not, so the search stops at the message. The same
    // click succeeds once the end has been typed.
    clicar(t, "BTPESQUISAR");
    digitar(t, "MSKDATAFIM", "30112026");
    clicar(t, "BTPESQUISAR");
    // the issue date of a period is the service order's
    EXPECT_EQ(registros(t), (QStringList{"8643", "8643"}));

    // another kind empties the form: no date condition until one is picked
    aba(t);
    escolherTexto(t, "CMBFILTRO", "Data NFe Renessa");
    EXPECT_EQ(t.legenda("CMBDATA"), "");
    EXPECT_FALSE(t.visivel("MSKDATAINICIO"));

    // report 131: the return note's date
    escolherTexto(t, "CMBOPCAO", FORNECEDOR);
    // The supplier's report drops the entry note's date and offers the return note's. The product
    // order is gone as well, so the combos must be refilled when the report changes.
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"Data Emissão", "Data NFe Renessa", "Data NFe Retorno"}));
    EXPECT_EQ(itensCombo(t, "CMBORDENAR"), (QStringList{"CTRLEPF", "Ordem Serviço"}));
    EXPECT_EQ(itensCombo(t, "CMBSTATUS").size(), 6);
    escolherData(t, "Data NFe Retorno", "DIA/MES/ANO");
    EXPECT_EQ(t.legenda("LBLMDATA"), "DATA(DIA)");
    digitar(t, "MSKDATA", "20112026");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8645"});
}

// A product search that finds nothing says so and withdraws the result shown, as a product found
// does: the print and the export wait for a new search.
TEST_F(ConsultaCtrlepf, AProductSearchThatFindsNothingWithdrawsTheResult)
{
    // A search comes first so that there is a result to withdraw; without it the button check at
    // the end would prove nothing.
    auto& t = relatorio();
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTEXCEL"));
    aba(t);
    digitar(t, "TXTCODPECA", "NAO-EXISTE");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"));
    // 13 is the Enter key, which starts the product lookup from the typed code.
    teclar(t, "TXTCODPECA", 13);
    // Confirms that the expected message was really shown; the buttons alone would not tell a
    // lookup that failed silently from one that told the user.
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    // The frame for entering a product stays open and LBLCODPROD stays empty, so the next search
    // has no product condition.
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    EXPECT_EQ(t.legenda("LBLCODPROD"), "");
}

// Takes supplier, client and product in turn, undoing the first two so that each list is narrowed
// by one filter alone. The last part checks that Cancelar and a change of report both drop
// whatever was chosen.
TEST_F(ConsultaCtrlepf, ThePickersNarrowTheListAndAreUndoneByAClickOrByANewReport)
{
    auto& t = relatorio();
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTEXCEL"));

    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    // The name is for the user, while the code in LBLcFor is the key. The query wants both: a code
    // without its name applies no filter.
    EXPECT_EQ(t.legenda("LBLcFor"), "6671");
    EXPECT_EQ(t.legenda("LBLFORNECEDOR"), "OFICINA BETA");
    EXPECT_EQ(t.LBLFORNECEDOR->FontSize(), 14);
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    // This supplier has no branches to choose from, so the branch picker must not have opened on
    // the way.
    EXPECT_TRUE(telas.aberturas().back().tela != "SIS_SUBFRMFILIAL");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8641"});
    aba(t);
    clicar(t, "LBLFORNECEDOR");
    // Clicking the shown name undoes the choice, and the frame with the combo returns in place of
    // the one with the name.
    EXPECT_EQ(t.legenda("LBLcFor"), "");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));

    // the client's choice offers the search and withdraws the export of the list found without it
    escolherTexto(t, "CMBCLIENTE", "CLIENTE CONSULTA CTRLEPF");
    EXPECT_EQ(t.legenda("LBLCRS"), "6681");
    EXPECT_EQ(t.LBLCLIENTE->FontSize(), 12);
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8641"});
    aba(t);
    clicar(t, "LBLCLIENTE");
    EXPECT_EQ(t.legenda("LBLCRS"), "");

    // the product confirmed in the lookup
    telas.aoAbrir("SIS_FRMACESSO_CSTPRODUTO", [](Form& f) {
        auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(f);
        digitar(d, "TXTPESQUISA", "placa consulta beta");
        teclar(d, "TXTPESQUISA", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "BTCONFIRMAR");
    });
    clicar(t, "BTCSTPRODUTO");
    // The lookup is a screen of its own, so the context has to be the query's again once it has
    // closed.
    EXPECT_EQ(G_CONTEXTO, "CSTA CTRLEPF");
    // 6662 is the key the filter uses and PL-6662 the code the user reads; mixing them up would
    // find nothing.
    EXPECT_EQ(t.legenda("LBLCODPROD"), "6662");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "PL-6662");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8642"});

    // the type and the supplier chosen again, then Cancelar and a new report: no earlier filter
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "FORNECEDOR D'AGUA LTDA");
    EXPECT_EQ(t.legenda("LBLcFor"), "6672");
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    escolherTexto(t, "CMBSTATUS", "AGUARDA ENVIO");
    escolherTexto(t, "CMBSETOR", "SETOR CTRLEPF");
    // Four choices are pending at this point: the product, the supplier, the status and the
    // sector. Cancelar returns to the choice of process, and the same report is then opened again
    // to see whether any of them survived.
    clicar(t, "BTCANCELAR");
    EXPECT_TRUE(t.visivel("FRADADOS"));
    escolherTexto(t, "CMBSEL", PROCESSO);
    escolherTexto(t, "CMBOPCAO", FISCAL);
    // These labels are the filter's keys, so text left in one would narrow the next search without
    // the user seeing why.
    for (const char* rotulo : {"LBLcFor", "LBLFORNECEDOR", "LBLCRS", "LBLCODPROD", "LBLSPS", "LBLIDtCTRLEPF"})
        EXPECT_EQ(t.legenda(rotulo), "") << rotulo;
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    // The sector is held in an optional member besides its combo, so clearing the controls would
    // not be enough.
    EXPECT_FALSE(t.cSetor.has_value());
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), (QStringList{"8641", "8642", "8643", "8643"}));

    // another report drops the filters too
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    // This time the report changes without Cancelar. If supplier 6671 stayed on, the list below
    // would not hold all three records.
    escolherTexto(t, "CMBOPCAO", FORNECEDOR);
    EXPECT_EQ(t.legenda("LBLcFor"), "");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), (QStringList{"8645", "8646", "8647"}));
}

// A supplier with branches opens a picker while its name is being chosen in the combo. The three
// cases are taking a branch, keeping the headquarters and cancelling, and the last two must end
// with the same code.
TEST_F(ConsultaCtrlepf, AHeadquartersOpensTheBranchPickerWhereABranchReplacesItAndMatrizKeepsIt)
{
    struct Caso {
        const char* opcao;
        const char* escolha;  // nullptr: the picker's own list stays unused
        const char* cFor;
        const char* nome;
        QStringList lista;
    };
    // Branch and headquarters have separate codes, 6674 and 6673, and a record each, 8647 and
    // 8646. The list found therefore shows which code reached the query, beyond what the label
    // says.
    const Caso casos[] = {
        {"OPTFILIAL", "REDE OFICINAS FILIAL SUL", "6674", "REDE OFICINAS FILIAL SUL", {"8647"}},
        {"OPTMATRIZ", nullptr, "6673", "REDE OFICINAS", {"8646"}},
        {nullptr, nullptr, "6673", "REDE OFICINAS", {"8646"}},  // cancelled
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao ? c.opcao : "BTCANCELA");
        auto& t = relatorio(FORNECEDOR);
        // Declared before the callback that fills it by reference. It starts empty, so the
        // comparison below also proves that the picker opened.
        QStringList listadas;
        telas.aoAbrir("SIS_SUBFRMFILIAL", [&](Form& f) {
            auto& p = static_cast<dialogs::SIS_SUBFRMFILIAL&>(f);
            listadas = itensCombo(p, "CMBRAZAO");
            // Leaves the callback at once, since after a cancel there is no option left to click
            // or confirm.
            if (!c.opcao) return clicar(p, "BTCANCELA");
            clicar(p, c.opcao);
            if (c.escolha) escolherTexto(p, "CMBRAZAO", c.escolha);
            clicar(p, "BtConfirma");
        });
        escolherTexto(t, "CMBFORNECEDOR", "REDE OFICINAS");
        EXPECT_EQ(listadas, QStringList{"REDE OFICINAS FILIAL SUL"});
        EXPECT_EQ(t.legenda("LBLcFor"), c.cFor);
        EXPECT_EQ(t.legenda("LBLFORNECEDOR"), c.nome);
        // The headquarters' name stays in its own label even when a branch has replaced it as the
        // filter.
        EXPECT_EQ(t.legenda("LBLMATRIZ_FOR"), "REDE OFICINAS");
        EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
        clicar(t, "BTPESQUISAR");
        EXPECT_EQ(registros(t), c.lista);
        // Closes the screen so that the next case begins from the menu with no supplier chosen.
        clicar(t, "BtSair");
    }
}

// Covers an empty result in both layouts, the pending list and the general one, on a single
// screen, so the second part also tests the change from one to the other.
TEST_F(ConsultaCtrlepf, NothingFoundHidesTheResultOfEitherList)
{
    auto& t = relatorio(FORNECEDOR);
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    // Order 6641 exists but belongs to 8641, whose status 381 is in the fiscal range. Under the
    // supplier's report the two conditions exclude each other and nothing is found.
    digitar(t, "TXTNR_OS", "6641");
    mensagens.esperar(NADA, EXCLAMACAO, "ATENÇÃO");
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    // One row is the heading alone: the grid is cleared as well as hidden.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));

    // report 133 offers its search once a date form is picked; nothing billed that day
    escolherTexto(t, "CMBOPCAO", "CONSULTA GERAL CTRLEPF");
    // The general list does not offer its search until a date form is chosen, unlike the two
    // pending reports, which may be searched without any date.
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    aba(t, CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    EXPECT_TRUE(t.visivel("FRANOTA_RETORNO"));
    EXPECT_TRUE(t.visivel("FRANOTAFISCAL_FATURA"));
    escolherData(t, "Data NFe Fatura", "DIA/MES/ANO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    digitar(t, "MSKDATA", "01122026");
    mensagens.esperar(NADA, EXCLAMACAO, "ATENÇÃO");
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    // The general list has 34 columns when it finds rows, so 29 here means that the empty search
    // has put the grid back to the pending layout.
    EXPECT_EQ(t.GRIDDADOS->Cols(), 29);  // laid out as the pending list again
    EXPECT_TRUE(mensagens.consumido());
}

// The invoice belongs to the record, while the rows come from a join. The total must therefore
// count a record once however many rows it has.
TEST_F(ConsultaCtrlepf, TheGeneralListsTheRecordsNotCancelledAndTotalsEachBilledRecordOnce)
{
    // two billed and paid records; the second is listed once per entry-note item of its order
    executar("UPDATE os_ctrlepf SET SIT_PAG = 1, vFATURA = 1750 WHERE NR_CTRLEPF IN (8641, 8643)");
    // Two records at 1750 make 3.500,00. Adding up the rows would count 8643 twice and give
    // 5.250,00. The total is the same for both reports because the other records have no invoice
    // value to add.
    const struct {
        const char* relatorio;
        QStringList registros;
        const char* total;
    } casos[] = {
        {"CONSULTA GERAL CTRLEPF", {"8641", "8642", "8643", "8643", "8645", "8646", "8647"}, "3.500,00"},
        {"CONSULTA GERAL CTRLEPF PAGOS", {"8641", "8643", "8643"}, "3.500,00"},
    };
    for (const auto& c : casos) {
        auto& t = relatorio(QString::fromUtf8(c.relatorio));
        // A form must be chosen to get the search button, so a period from 2021 to 2026 is used,
        // wide enough to hold all the records.
        escolherData(t, "Data Emissão", "PERIODO");
        digitar(t, "MSKDATAINICIO", "01012021");
        digitar(t, "MSKDATAFIM", "31122026");
        clicar(t, "BTPESQUISAR");
        // Asserted because the cells read next are in columns 31 and 33, which the 29-column
        // layout does not have.
        ASSERT_EQ(t.GRIDDADOS->Cols(), 34) << c.relatorio;
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 31), "VL. FATURA");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 33), "STATUS DO PROCESSO");
        EXPECT_EQ(registros(t), c.registros) << c.relatorio;
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
        EXPECT_EQ(t.legenda("LBLVALORFATURA"), QString::fromLatin1(c.total)) << c.relatorio;
        // The item count keeps the repeated rows, 7 and 3, though the total does not.
        EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"),
                  QStringLiteral("Foram selecionados >> %1 Items").arg(c.registros.size()));
        EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO);
        EXPECT_TRUE(t.visivel("BTEXCEL"));
        clicar(t, "BtSair");
    }
}

// The general list's invoice value in the money mask (cents rounded half away from zero, the
// thousands grouped, no sign once a value rounds to zero) and its return note in nine digits
// (more when it has more; a number below zero keeps its sign before the zeros).
TEST_F(ConsultaCtrlepf, TheGeneralListShowsTheValueInTheMoneyMaskAndTheNotesInNineDigits)
{
    const auto titulos = external_repair::COLUNAS_CTRLEPF(external_repair::ListaCtrlepf::Geral);
    // Finds a column by its heading, so this test survives a change in the order of the columns.
    // An unknown heading is recorded as a failure and yields index 0, which lets the test go on to
    // its end.
    const auto coluna = [&](const char* titulo) {
        for (size_t i = 0; i < titulos.size(); ++i)
            if (QString::fromUtf8(titulos[i].titulo) == QString::fromUtf8(titulo)) return static_cast<qsizetype>(i);
        ADD_FAILURE() << titulo;
        return qsizetype{0};
    };
    const qsizetype fatura = coluna("VL. FATURA"), retorno = coluna("NOTA RETORNO");
    // 0.005 rounds up to 0,01 and 0.0049 down to 0,00, with signs mirrored below zero; -0.0049
    // becomes 0,00 without a sign, and 999.995 carries into the thousands. The value ending in
    // 345.6789 needs decimal arithmetic: the nearest double ends in 345.671875 and would show ,67,
    // not ,68. In the notes, -5 gives a sign and nine digits, and ten digits are not cut.
    const struct {
        const char* vFATURA;
        const char* NR_NFR;
        const char* valor;
        const char* nota;
    } casos[] = {
        {"0", "0", "0,00", "000000000-05/12/2026"},
        {"0.0049", "7", "0,00", "000000007-05/12/2026"},
        {"0.005", "123456789", "0,01", "123456789-05/12/2026"},
        {"-0.0049", "1234567890", "0,00", "1234567890-05/12/2026"},
        {"-0.005", "-5", "-0,01", "-000000005-05/12/2026"},
        {"999.995", "42", "1.000,00", "000000042-05/12/2026"},
        {"-1234.5", "42", "-1.234,50", "000000042-05/12/2026"},
        {"1234567.891", "42", "1.234.567,89", "000000042-05/12/2026"},
        {"123456789012345.6789", "42", "123.456.789.012.345,68", "000000042-05/12/2026"},
        {"NULL", "NULL", "", ""},
    };
    FiltroConsultaCtrlepf f;
    f.cREL = QStringLiteral("133");
    // Ordering by record puts 8641, the one being changed, in the first row, where the loop looks
    // for it.
    f.ORDENAR = QStringLiteral("CTRLEPF");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vFATURA);
        // The values go into the statement without quotes, so the last case can write NULL itself.
        // They come from the table above, not from outside.
        executar(QStringLiteral("UPDATE os_ctrlepf SET vFATURA = %1, NR_NFR = %2, DT_NFR = '2026-12-05' "
                                "WHERE NR_CTRLEPF = 8641")
                     .arg(QString::fromLatin1(c.vFATURA), QString::fromLatin1(c.NR_NFR)));
        const auto r = external_repair::LISTAR_CTRLEPF(external_repair::ListaCtrlepf::Geral, f, QDate(2026, 12, 16));
        ASSERT_FALSE(r.linhas.empty());
        // Makes sure that the row about to be read is the updated one; otherwise a change in the
        // order would show up as wrong money.
        ASSERT_EQ(r.linhas[0].celulas[2], "8641");
        EXPECT_EQ(r.linhas[0].celulas[fatura], QString::fromLatin1(c.valor));
        EXPECT_EQ(r.linhas[0].celulas[retorno], QString::fromLatin1(c.nota));
    }
}

// Under the first process a search needs a supplier and then a document number. Both checks are
// met one after the other, each stopping the search with its own message.
TEST_F(ConsultaCtrlepf, TheSearchChecksTheProcessAndTheSupplierProcessNeedsItsDocument)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "01-ENVIO FORNECEDOR");
    escolherTexto(t, "CMBOPCAO", FISCAL);
    // The missing supplier is reported first although the document is missing too, so one click
    // raises one message. The second click, with the supplier given, gets to the next check.
    mensagens.esperar("POR FAVOR INFORME O FORNECEDOR");
    clicar(t, "BTPESQUISAR");
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    mensagens.esperar("POR FAVOR INFORME O NUMERO DA NOTA FISCAL DE SAIDA");
    clicar(t, "BTPESQUISAR");
    // The two refused searches must not have brought up a result.
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    digitar(t, "TXTDOCFISCAL", "555");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8641"});
    // the status list is the pending process's only
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), QStringList{});
}

// The printing routine is looked up by report code in listasImpressas, so the test swaps entries
// there to count the runs. BTIMPRESSAO_Click is called directly, without regard to whether the
// button is shown at that moment.
TEST_F(ConsultaCtrlepf, PrintingRunsTheKindsListOncePerCopyAndSaysSoOnlyWhenItPrinted)
{
    auto& t = relatorio();
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTIMPRESSAO"));
    // Printer and dialog answers are simulated; the name given here is the one the answers below
    // refer to.
    impressoras.instalar({"LASER"});

    // a kind without a printed list: nothing printed, said so, no success message
    auto lista = t.listasImpressas.extract(QStringLiteral("130"));
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO");
    t.BTIMPRESSAO_Click();
    // The order of the printed heading is worked out even though nothing prints. With a supplier
    // alone it is RAZAO; with the document number added further down it becomes RAZAO+NOTA.
    EXPECT_EQ(t.G_ORDEM_RELATORIO, "RAZAO");
    EXPECT_TRUE(impressoras.documentos().empty());

    int impressas = 0;
    t.listasImpressas[QStringLiteral("130")] = [&] { ++impressas; };
    // A cancelled dialog must leave the counter at 0 and raise no message, since none is expected
    // here.
    impressoras.cancelarDialogo();
    t.BTIMPRESSAO_Click();
    EXPECT_EQ(impressas, 0);

    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    digitar(t, "TXTDOCFISCAL", "555");
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar("Relatorios de Consulta Impressos Com Sucesso !!!!");
    t.BTIMPRESSAO_Click();
    // Two copies chosen in the dialog mean that the list's routine runs twice.
    EXPECT_EQ(impressas, 2);
    EXPECT_EQ(t.G_ORDEM_RELATORIO, "RAZAO+NOTA");
    // A successful print withdraws the button, so printing again takes another search.
    EXPECT_FALSE(t.visivel("BTIMPRESSAO"));

    // the kind's own list back: a search offers it
    t.listasImpressas.insert(std::move(lista));
    escolherTexto(t, "CMBSTATUS", "AGUARDA NOTA REMESSA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(registros(t), QStringList{"8641"});
    EXPECT_TRUE(t.visivel("BTIMPRESSAO"));
}

// The list on screen, the tab and the buttons as a search leaves them (Imprimir offered).
static void pesquisado(CTRLEPROD_FRMCTRLEPF_CSTA& t)
{
    // A screen that has already been searched shows no Pesquisar button, and neither does a
    // general list without a date form. This brings the button back, so the helper works from
    // either state and can be called repeatedly in a loop.
    if (!t.visivel("BTPESQUISAR")) {
        // Enter in the serial asks for a search (the pending report offers none before a filter)
        if (t.TABGERAL->Tab() != CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES)
            escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
        // Enter in an empty serial field asks for a new search without adding a filter.
        teclar(t, "TXTSERIE_PECA", 13);
    }
    // Puts an empty routine under 130, so a report that found its list would draw nothing.
    t.listasImpressas[QStringLiteral("130")] = [] {};
    clicar(t, "BTPESQUISAR");
    // An ASSERT inside a helper ends the helper and not the test that called it, so a failure here
    // is followed by whatever the caller does next.
    ASSERT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO));
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    // Leaves the details tab in front, where most of the fields under test are. A test that works
    // on the search tab has to switch back itself.
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
}

// The reset: Pesquisar offered again, the print, the export and the result withdrawn.
static bool reiniciada(const CTRLEPROD_FRMCTRLEPF_CSTA& t)
{
    // All four conditions are needed. Right after pesquisado this is false, because the search has
    // replaced Pesquisar with the print button and shown the result tab, so a true value comes
    // from the action in between.
    return t.visivel("BTPESQUISAR") && !t.visivel("BTIMPRESSAO") && !t.visivel("BTEXCEL") &&
           !t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CSTA::ABA_RESULTADO);
}

// Two tables: the keys each field accepts, then what Enter does in it.
TEST_F(ConsultaCtrlepf, TheDetailFieldsTakeTheirKeysAndEnterAsksForANewSearch)
{
    auto& t = relatorio();
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
    // The number fields drop letters and punctuation as they are typed: "12a,5" leaves 125. The
    // serial keeps its letters and loses the punctuation, giving 12a5. The internal control loses
    // even its leading P, so P12 becomes 12.
    const struct {
        const char* campo;
        const char* teclas;
        const char* fica;
    } teclas[] = {
        {"TXTNR_OS", "12a,5", "125"},       {"TXTSERIE_PECA", "12a,5.", "12a5"}, {"TXTCTRL_INTERNO", "P12", "12"},
        {"TXTSERIAL_CLIENTE", "9-9", "99"}, {"TXTNR_FISCAL", "1.2", "12"},       {"TXTRMX", "x7", "7"},
        {"TXTNR_RMT", "4,4", "44"},         {"TXTDOCFISCAL", " 5", "5"},
    };
    for (const auto& c : teclas) {
        digitar(t, c.campo, QString::fromLatin1(c.teclas));
        EXPECT_EQ(t.legenda(c.campo), QString::fromLatin1(c.fica)) << c.campo;
        // Emptied so that the text does not act as a filter in the searches that follow.
        t.controleComo<CaixaTexto>(c.campo)->clear();
    }

    // Enter in an empty field: every field but the internal control's asks for a new search
    const struct {
        const char* campo;
        bool reinicia;
    } enter[] = {{"TXTNR_OS", true},    {"TXTCTRL_INTERNO", false}, {"TXTSERIE_PECA", true}, {"TXTNR_FISCAL", true},
                 {"TXTNR_ENVIO", true}, {"TXTNR_RMT", true},        {"MSKDT_NFE", true},     {"TXTDOCFISCAL", true}};
    for (const auto& c : enter) {
        // A new search before each field gives Enter something to withdraw; otherwise the reset of
        // one field would still be in effect for the next.
        pesquisado(t);
        teclar(t, c.campo, 13);
        EXPECT_EQ(reiniciada(t), c.reinicia) << c.campo;
    }
    // Enter in the period's start: the reset, then the end
    escolherData(t, "Data Emissão", "PERIODO");
    // No date has been typed, so Enter in the empty start box must still move the focus on to the
    // end box.
    teclar(t, "MSKDATAINICIO", 13);
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAFIM);
}

// The check runs when the field loses the focus. A number that is found withdraws the old list,
// and a refused one leaves it, because the filter has not changed.
TEST_F(ConsultaCtrlepf, LeavingANumberChecksItAndANumberOutOfRangeIsNotFound)
{
    auto& t = relatorio();
    // Twenty digits go beyond any 64-bit integer, the largest of which is 18446744073709551615.
    // Such a number has to end as not found, without wrapping round to some other record.
    const QString muitoGrande = QStringLiteral("99999999999999999999");
    // fica is the text left in the field. The remittance, sending and RMX fields are emptied on
    // refusal, while the record's own number stays as typed so that it can be corrected.
    const struct {
        const char* campo;
        QString numero;
        const char* documento;  // the gate's not-found message; none: found
        const char* fica;
    } casos[] = {
        {"TXTNR_RMT", "6652", nullptr, "6652"},
        {"TXTNR_RMT", "6659", "RMT", ""},
        {"TXTNR_ENVIO", "6651", nullptr, "6651"},
        {"TXTNR_ENVIO", muitoGrande, "ENVIO", ""},
        {"TXTRMX", "6653", "RMX", ""},
        {"TXTRMX", muitoGrande, "RMX", ""},
        {"TXTNR_CTRLEPF", "8641", nullptr, "8641"},
        {"TXTNR_CTRLEPF", "8699", "CTRLEPF", "8699"},
        {"TXTNR_CTRLEPF", muitoGrande, "CTRLEPF", "99999999999999999999"},
    };
    for (const auto& c : casos) {
        pesquisado(t);
        digitar(t, c.campo, c.numero);
        if (c.documento)
            mensagens.esperar(services::portoes::naoLocalizado(QString::fromLatin1(c.documento)), INFORMACAO);
        // Leaving the field is what triggers the lookup, so the message has to be expected before
        // this step.
        sairDoCampo(t);
        EXPECT_EQ(t.legenda(c.campo), QString::fromLatin1(c.fica)) << c.campo << " " << c.numero.toStdString();
        // a number found asks for a new search; one refused leaves the list as it was
        EXPECT_EQ(reiniciada(t), c.documento == nullptr) << c.campo << " " << c.numero.toStdString();
        // For the record number the focus returns to the field as well, which goes with its text
        // being kept.
        if (QString::fromLatin1(c.campo) == QLatin1String("TXTNR_CTRLEPF") && c.documento) {
            EXPECT_EQ(t.controleComFoco(), t.TXTNR_CTRLEPF);
        }
        // The record number survives its refusal, so it is cleared by hand before the next case
        // searches.
        t.controleComo<CaixaTexto>(c.campo)->clear();
    }

    // an order number that is no number of any order: the gate's message, the field emptied
    pesquisado(t);
    digitar(t, "TXTNR_OS", muitoGrande);
    mensagens.esperar(
        "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR "
        "FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR "
        "ORDEM DE SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE "
        "SERVIÇOS FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)",
        INFORMACAO);
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTNR_OS"), "");
    // left empty, the order number is no filter: a new search
    pesquisado(t);
    // Leaving the field empty raises no message: a blank order means no condition, and the list
    // must be found again.
    digitar(t, "TXTNR_OS", "");
    sairDoCampo(t);
    EXPECT_TRUE(reiniciada(t));

    // the own document: in the book, the list stays; a number out of range is not in it
    pesquisado(t);
    digitar(t, "TXTDOCFISCAL", "555");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTDOCFISCAL"), "555");
    // The own document differs from the numbers above: one that is found leaves the list in place
    // and does not ask for a new search.
    EXPECT_FALSE(reiniciada(t));
    t.TXTDOCFISCAL->clear();
    digitar(t, "TXTDOCFISCAL", muitoGrande);
    // Two messages follow one another for a single refusal, and they are expected in this order.
    mensagens.esperar("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
    mensagens.esperar("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTDOCFISCAL"), "");
}

// Leaving a date box withdraws the result whether the date was refused, accepted or left blank. A
// refused date is wiped as well.
TEST_F(ConsultaCtrlepf, ADateThatIsNoDateIsRefusedAndEveryDateLeftAsksForANewSearch)
{
    // each of the four document dates: the validator's text, then the screen's, the box reset
    // (the return and billing notes are on the general list's filters)
    const struct {
        const char* relatorio;
        const char* caixa;
    } caixas[] = {{"CONSULTA GERAL CTRLEPF", "MSKDT_NFR"},
                  {"CONSULTA GERAL CTRLEPF", "MSKDT_NFFAT"},
                  {"PENDENCIA FISCAL CTRLEPF", "MSKDTDOCFISCAL"},
                  {"PENDENCIA FISCAL CTRLEPF", "MSKDT_NFE"}};
    // Both dates are the 31st of February, in an ordinary year and in 2024, a leap year, so
    // neither may be accepted. With four boxes this makes eight rounds, each with its report
    // chosen anew.
    for (const auto& [rel, caixa] : caixas)
        for (const char* data : {"31022026", "31022024"}) {
            auto& t = relatorio(QString::fromUtf8(rel));
            // On the general list no date form has been chosen, so pesquisado gets its search
            // button through Enter in the serial field.
            pesquisado(t);
            // the user puts the cursor at the start of the box the screen has reset
            t.controleComo<MascaraEdicao>(caixa)->setCursorPosition(0);
            digitar(t, caixa, QString::fromLatin1(data));
            mensagens.esperar("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
            mensagens.esperar("POR FAVOR INFORME A DATA CORRETA");
            sairDoCampo(t);
            // The empty mask shows that the refused date is gone and cannot slip into the next
            // search as a filter.
            EXPECT_EQ(t.legenda(caixa), "__/__/____") << caixa << " " << data;
            EXPECT_TRUE(reiniciada(t)) << caixa << " " << data;
            EXPECT_TRUE(mensagens.consumido()) << caixa << " " << data;
        }
    auto& t = relatorio();
    // A blank box and a real date both pass without a message and both ask for a new search.
    for (const char* data : {"", "28022026"}) {
        pesquisado(t);
        t.MSKDTDOCFISCAL->setCursorPosition(0);
        digitar(t, "MSKDTDOCFISCAL", QString::fromLatin1(data));
        sairDoCampo(t);
        EXPECT_TRUE(reiniciada(t)) << data;
    }
    // The accepted date stays in the box after the loop, so it was the list that was withdrawn and
    // not the filter.
    EXPECT_EQ(t.legenda("MSKDTDOCFISCAL"), "28/02/2026");
}

// A pick writes a code into a label, and clicking the caption of that pick empties both. Each of
// the two actions has its own search beforehand, so each is seen to withdraw a result.
TEST_F(ConsultaCtrlepf, ThePicksFillTheirCodesAndThePicksAndCaptionClearsAskForANewSearch)
{
    auto& t = relatorio();
    const struct {
        const char* combo;
        const char* texto;
        const char* codigo;
        const char* valor;
        const char* legenda;  // the caption a click on which clears the pick; none: no caption clear
    } picks[] = {
        {"CMBCONTA_SERFOR", "CONTRATO", "LBLcCSF", "1", "LBLMcCSF"},
        {"CMBSTATUS", "AGUARDA NOTA REMESSA", "LBLSPS", "381", "LBLMSPS"},
        {"CMBSETOR", "TODOS", "LBLSETSERV", "0", nullptr},
    };
    for (const auto& p : picks) {
        pesquisado(t);
        escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF_CSTA::ABA_DETALHES);
        escolherTexto(t, p.combo, QString::fromUtf8(p.texto));
        EXPECT_EQ(t.legenda(p.codigo), QString::fromLatin1(p.valor)) << p.combo;
        EXPECT_TRUE(reiniciada(t)) << p.combo;
        if (!p.legenda) continue;
        // The pick has already withdrawn the result, so another search is needed before the click
        // on the caption can be tested.
        pesquisado(t);
        clicar(t, p.legenda);
        EXPECT_EQ(t.legenda(p.codigo), "") << p.legenda;
        EXPECT_EQ(t.legenda(p.combo), "") << p.legenda;
        EXPECT_TRUE(reiniciada(t)) << p.legenda;
    }

    // the documents' captions clear number and date together
    const struct {
        const char* legenda;
        const char* numero;
        const char* data;
    } documentos[] = {{"LBLMDOCTERCEIRO", "TXTNFE", "MSKDT_NFE"}, {"LBLMDOCUMENTO", "TXTDOCFISCAL", "MSKDTDOCFISCAL"}};
    for (const auto& d : documentos) {
        pesquisado(t);
        // Set directly instead of typed, so no lookup or date check gets in the way and the
        // caption click is the sole cause of the clearing.
        t.controleComo<CaixaTexto>(d.numero)->setText("77");
        t.controleComo<MascaraEdicao>(d.data)->setTextValue("01/12/2026");
        clicar(t, d.legenda);
        EXPECT_EQ(t.legenda(d.numero), "") << d.legenda;
        EXPECT_EQ(t.legenda(d.data), "__/__/____") << d.legenda;
        EXPECT_TRUE(reiniciada(t)) << d.legenda;
    }

    // the codes go with the choices of the report
    escolherTexto(t, "CMBCONTA_SERFOR", "CONTRATO");
    // A choice is pending here, and changing the report has to empty its code along with the
    // sector's.
    escolherTexto(t, "CMBOPCAO", FORNECEDOR);
    EXPECT_EQ(t.legenda("LBLcCSF"), "");
    EXPECT_EQ(t.legenda("LBLSETSERV"), "");
}

// A party, the type or the product chosen or undone changes what the list and its printed heading
// read: the list found before is withdrawn with its print and export.
TEST_F(ConsultaCtrlepf, ChoosingOrUndoingAPartyTheTypeOrTheProductAsksForANewSearch)
{
    auto& t = relatorio();
    using Tela = CTRLEPROD_FRMCTRLEPF_CSTA;
    // Each case pairs a choice with the control that undoes it and the label holding the key, so a
    // new filter of this sort can be covered by adding one line.
    const struct {
        const char* desfazer;  // the control whose click undoes the choice
        const char* chave;     // the filter key the choice writes and the click empties
        int abaDaEscolha;
        std::function<void(Tela&)> escolher;
    } casos[] = {
        {"LBLFORNECEDOR", "LBLcFor", Tela::ABA_PESQUISA,
         [](Tela& t) { escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA"); }},
        {"LBLCLIENTE", "LBLCRS", Tela::ABA_PESQUISA,
         [](Tela& t) { escolherTexto(t, "CMBCLIENTE", "CLIENTE CONSULTA CTRLEPF"); }},
        {"LBLMIDtCTRLEPF", "LBLIDtCTRLEPF", Tela::ABA_DETALHES,
         [](Tela& t) { escolherTexto(t, "CMBTIPO_CTRLEPF", QStringLiteral("TERCERIZAÇÃO")); }},
        {"BTAPAGADOR", "LBLCODPROD", Tela::ABA_PESQUISA,
         [](Tela& t) {
             // The product type is switched before the code is typed, because the screen opens
             // with the service type selected.
             clicar(t, "OPTTIPO_COMERCIO");
             digitar(t, "TXTCODPECA", "PL-6662");
             teclar(t, "TXTCODPECA", 13);
         }},
    };
    for (const auto& c : casos) {
        pesquisado(t);
        // pesquisado ends on the details tab, while supplier, client and product are chosen on the
        // search tab.
        aba(t, c.abaDaEscolha);
        c.escolher(t);
        // Without this check, the empty key expected after the undo would also pass if the choice
        // had written nothing.
        EXPECT_NE(t.legenda(c.chave), "") << c.desfazer;
        EXPECT_TRUE(reiniciada(t)) << c.desfazer;
        // The choice is still in force during this second search, so it is the undo that makes the
        // list out of date.
        pesquisado(t);
        aba(t, c.abaDaEscolha);
        clicar(t, c.desfazer);
        EXPECT_EQ(t.legenda(c.chave), "") << c.desfazer;
        EXPECT_TRUE(reiniciada(t)) << c.desfazer;
    }
}

// A separate fixture on the general test base: it loads the demo's data instead of the workshop's
// records, so none of the record numbers used above apply here.
class ConsultaCtrlepfDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        dialogs::REGISTRAR_TELAS();
        external_repair::REGISTRAR_TELAS();
        // The demo user differs from the technician above in what is offered: CMBSEL has one
        // process for this user, against two for the other.
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(ConsultaCtrlepfDemo, TheDemoUserListsThePendingRecordsOfBothKinds)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_CTRLEPF_CONSULTA"));
    auto& t = tela<CTRLEPROD_FRMCTRLEPF_CSTA>();
    // Asserted because the next step picks by position, and the first entry has to be the pending
    // process.
    ASSERT_EQ(itensCombo(t, "CMBSEL").size(), 1);
    escolher(t, "CMBSEL", 0);
    EXPECT_EQ(t.legenda("LBLPSE"), "6420");
    ASSERT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{"CONSULTA GERAL CTRLEPF", "CONSULTA GERAL CTRLEPF PAGOS",
                                                      "PENDENCIA FISCAL CTRLEPF", "PENDENCIA FORNECEDOR CTRLEPF"}));
    // mid(2) skips the two general lists and leaves the two pending reports. The list is a copy
    // taken before the loop, so choosing a report inside it does not disturb the iteration.
    for (const QString& rel : itensCombo(t, "CMBOPCAO").mid(2)) {
        SCOPED_TRACE(rel.toStdString());
        escolherTexto(t, "CMBOPCAO", rel);
        EXPECT_FALSE(itensCombo(t, "CMBSTATUS").isEmpty());
        EXPECT_FALSE(itensCombo(t, "CMBFORNECEDOR").isEmpty());
        clicar(t, "BTPESQUISAR");
        // the demo's units of the kind (column CTRLI), among the others of the range
        QStringList unidades;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) unidades << t.GRIDDADOS->TextMatrix(l, 6);
        const bool fiscal = t.legenda("LBLcREL") == QLatin1String("130");
        // u[5] is the sixth character, the digit that tells the units apart: 1 and 2 belong to the
        // fiscal report, 3 and 4 to the supplier's. Under 130, P889930 gives true == false, so it
        // must be absent; under 131 it gives false == false, so it must be listed. Other units may
        // appear as well.
        for (const char* u : {"P889910", "P889920", "P889930", "P889940"})
            EXPECT_EQ(unidades.contains(QString::fromLatin1(u)), fiscal == (u[5] <= '2')) << u;
    }

    // the general list: every demo unit of the month
    escolherTexto(t, "CMBOPCAO", "CONSULTA GERAL CTRLEPF");
    // The form alone is chosen and the date kind stays as the report preselected it.
    escolherTexto(t, "CMBDATA", "PERIODO");
    digitar(t, "MSKDATAINICIO", "01122026");
    digitar(t, "MSKDATAFIM", "31122026");
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Cols(), 34);
    QStringList unidades;
    // Column 6 holds the unit in the general layout too, so the same reading works although the
    // grid now has 34 columns.
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) unidades << t.GRIDDADOS->TextMatrix(l, 6);
    for (const char* u : {"P889910", "P889920", "P889930", "P889940"})
        EXPECT_TRUE(unidades.contains(QString::fromLatin1(u))) << u;
}

TEST_F(ConsultaCtrlepfDemo, TheDemoUserPrintsTheGeneralListOfTheMonth)
{
    impressoras.instalar({QStringLiteral("LASER")});
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_CTRLEPF_CONSULTA"));
    auto& t = tela<CTRLEPROD_FRMCTRLEPF_CSTA>();
    escolher(t, "CMBSEL", 0);
    escolherTexto(t, "CMBOPCAO", "CONSULTA GERAL CTRLEPF");
    escolherTexto(t, "CMBDATA", "PERIODO");
    digitar(t, "MSKDATAINICIO", "01122026");
    digitar(t, "MSKDATAFIM", "31122026");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    // Printer and number of copies are answered in advance, because the dialog comes up while the
    // click is being handled. One copy must give exactly one document.
    impressoras.responderDialogo(QStringLiteral("LASER"), 1);
    mensagens.esperar("Relatorios de Consulta Impressos Com Sucesso !!!!");
    clicar(t, "BTIMPRESSAO");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    // The document has to be closed, not merely filled with pages.
    EXPECT_TRUE(d.encerrado);
    QStringList texto;
    // Gathers the lines of all pages, so a unit is found wherever the page breaks fall.
    for (const auto& p : d.paginas)
        for (int n = 0; n < p.linhas(); ++n) texto << p.texto(n);
    const QString tudo = texto.join(QLatin1Char('\n'));
    // The heading names Data Emissão although the test did not choose it, which confirms the
    // preselected date kind, and it repeats both ends of the period.
    EXPECT_TRUE(tudo.contains(QStringLiteral("1:Filtro.: Data Emissão Periodo-Inicio 01/12/2026 Fin 31/12/2026")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("Consulta .:GERAL - Ordenadas Por .: Ordem Serviço")));
    // every demo unit of the month under the list's columns, the footer of the general list
    for (const char* u : {"P889910", "P889920", "P889930", "P889940"})
        EXPECT_TRUE(tudo.contains(QStringLiteral("| 94:") + QLatin1String(u) + QStringLiteral(" |"))) << u;
    // The last line gathered is the footer of the last page. Only its beginning is compared, so
    // whatever follows the page label is left open.
    EXPECT_TRUE(texto.last().startsWith(QStringLiteral("0:0089-CSTCTRLEPFGERF | 30:Versão.:1.01 | 195:Pág .: ")));
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace

namespace {

// The pending list whose read fails is reported under the name the error log knows, its leading
// apostrophe included.
TEST_F(ConsultaCtrlepf, AFailingPendingListIsReportedUnderTheNameTheErrorLogKnows)
{
    auto& t = relatorio();
    std::vector<std::pair<QString, QString>> relatados;
    // Replaces the error reporter with one that copies the two globals at the moment of the
    // report, since a later step could overwrite them.
    definirRelatorErro([&](Form*, const ErroExecucao&) { relatados.emplace_back(G_COD_ERRO, G_PROCEDIMENTO); });
    // Renaming the table makes the query's read fail for real, without any change to the code
    // under test.
    executar("RENAME TABLE os_ctrlepf TO os_ctrlepf_fora");
    // The destructor gives the table its name back on every way out of the test, including the
    // early return of a failed ASSERT. Otherwise the tests that follow would find no os_ctrlepf.
    struct Volta {
        ~Volta() { executar("RENAME TABLE os_ctrlepf_fora TO os_ctrlepf"); }
    } volta;
    // Called directly and not through Pesquisar, so the failure comes from this one procedure.
    t.CARREGAR_GRIDPDCIA_CTRLEPF();
    // back() needs at least one report. The last one is compared, so an earlier report on the way
    // would not matter.
    ASSERT_FALSE(relatados.empty());
    EXPECT_EQ(relatados.back(), std::make_pair(QStringLiteral("Y-0301-00034"), QStringLiteral("'CARREGAR_GRIDPDCIA_CTRLEPF")));
}

}  // namespace
