// The external-repair report screen: the lists of its processes on the list engine (records,
// cells, totals), its rules (lists, printed reports, grouping texts), the report table, and the
// screen as the user works it: contexts, process and report, filters, search, export, print,
// statistics.

#include "external_repair/CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "external_repair/consulta_ctrlepf.h"
#include "external_repair/relatorios_ctrlepf.h"
#include "external_repair/telas.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/SIS_SUBFRMFILIAL.h"
#include "dialogs/telas.h"

#include "service/bancada_teste.h"
#include "leitor_xlsx.h"
#include "support/oficina.h"
#include "support/oficina_cstaepf.h"
#include "support/oficina_relatoriosepf.h"

#include "core/sessao.h"
#include "platform/globais.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST;
using external_repair::FiltroConsultaCtrlepf;
using external_repair::ListaCtrlepf;
using Tela = CTRLEPROD_FRMCTRLEPF_CSTRELEST;

namespace {

const QString ENVIO = QStringLiteral("01-ENVIO E REMESSA");
const QString PENDENCIA = QStringLiteral("02-PENDENCIA FORNECEDOR");
const QString GERAL = QStringLiteral("03-GERAL CTRLEPF");
const QString GERENCIA = QStringLiteral("04-GERENCIA CTRLEPF");
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
// The day handed to the list functions directly; SetUp gives the screen the same day as text, and
// the two must stay equal for both paths to count the same days.
const QDate HOJE(2026, 12, 16);

// Shared ground of the tests: a fixed set of records, a fixed day and an open session, plus
// helpers that drive the screen by control name. Expected rows and counts throughout are tied to
// that data.
class RelatoriosCtrlepf : public oficina::Teste {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the two data sets, and only after them the DELETE
        // that cuts the table down to the eight records from 8641 to 8648.
        oficina::Teste::SetUp();
        oficina::carregarCstaepf();
        oficina::carregarRelatoriosEpf();
        // only the report screen's records: the lists are compared whole
        executar("DELETE FROM os_ctrlepf WHERE NR_CTRLEPF NOT BETWEEN 8641 AND 8648");
        // Both modules register their screens, because the report screen can open a picker that
        // belongs to the dialogs, as the headquarters test shows.
        dialogs::REGISTRAR_TELAS();
        external_repair::REGISTRAR_TELAS();
        // The session must be open before a screen is used; the statistics test also reads its
        // workstation name to count temporary rows.
        bancada::abrirSessao(QStringLiteral("7"), QStringLiteral("TECNICO SETE"));
        // The screen counts elapsed days from this text, so a fixed day keeps cells such as the 15
        // days of record 8641 from changing with the real date.
        G_DATA_HOJE = QStringLiteral("16/12/2026");
    }

    // The screen as the workflow opens it, in a context.
    static Tela& abrir(const char* contexto = "RELATORIO CTRLEPF")
    {
        // The context is a global that the screen starts from, so it has to be set before the
        // screen is obtained.
        G_CONTEXTO = QString::fromLatin1(contexto);
        return tela<Tela>();
    }

    // The screen at the filters of a report of a process, the rows ordered by service order.
    static Tela& relatorio(const QString& processo, const QString& rel)
    {
        // The choices go in this order because each fills the next list: the process offers its
        // reports, and the report offers its orderings. The ordering is set last, so that the row
        // order the tests compare is known.
        Tela& t = abrir();
        escolherTexto(t, "CMBSEL", processo);
        escolherTexto(t, "CMBOPCAO", rel);
        escolherTexto(t, "CMBORDENAR", QStringLiteral("Ordem Serviço"));
        return t;
    }

    // Column `coluna` of every row of the grid (2: the record).
    static QStringList coluna(const Tela& t, int coluna = 2)
    {
        // Row 0 holds the headings, so reading starts at 1; a grid with headings alone gives an
        // empty list.
        QStringList r;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) r << t.GRIDDADOS->TextMatrix(l, coluna);
        return r;
    }

    // The cells of one grid row from the first column on; row 0 gives the headings.
    static QStringList linha(const Tela& t, int l)
    {
        QStringList r;
        for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) r << t.GRIDDADOS->TextMatrix(l, c);
        return r;
    }

    // Collects the names of the visible buttons in the fixed order of this list, not by their
    // place on the screen, so comparisons depend on that order. A button missing from the list
    // goes unnoticed.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* n : {"BTESTATISTICA", "BTCANCELAR", "BTPESQUISAR", "BTEXCEL", "BTIMPRESSAO", "BtSair"})
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // Goes to a tab unless it is already the current one. Tests call it after a search, which
    // leaves the screen on the result tab while the filters are on others.
    static void aba(Tela& t, int aba = Tela::ABA_PESQUISA)
    {
        if (t.TABGERAL->Tab() != aba) escolherAba(t, "TABGERAL", aba);
    }

    // Runs a list without the screen and returns its record numbers, sorted so that a case checks
    // which records are chosen and how often, not their order.
    static QStringList registros(ListaCtrlepf lista, const FiltroConsultaCtrlepf& f)
    {
        QStringList r;
        // The management list has the record in column 1, the other lists in column 2.
        const int coluna = lista == ListaCtrlepf::Gerencia ? 1 : 2;
        for (const external_repair::LinhaCtrlepf& l : external_repair::LISTAR_CTRLEPF(lista, f, HOJE).linhas)
            r << l.celulas[coluna];
        std::sort(r.begin(), r.end());
        return r;
    }
};

// ---------------------------------------------------------------------------------------------
// The lists and the rules

TEST_F(RelatoriosCtrlepf, EachListSelectsItsRecordsByItsBandsAndTheFilterTable)
{
    struct Caso {
        const char* nome;
        ListaCtrlepf lista;
        FiltroConsultaCtrlepf f;
        QStringList esperados;
    };
    using L = ListaCtrlepf;
    // Each case sets the report code and, where named, one or two filters; fields left out keep
    // their defaults. Repeated numbers are deliberate: 8643 appears four times, as two part
    // numbers times two entry notes, and 8641 twice. Losing a join or adding a DISTINCT would
    // change these counts. Report 130 of the general list gives eleven rows for seven records,
    // with 8644 the one left out.
    const Caso casos[] = {
        // a record repeats once per joined row (two part numbers of product 6661, two entry notes of 8643)
        {"dispatches 111: live records at 380 to 383",
         L::EnvioRemessa,
         {.cREL = "111"},
         {"8641", "8641", "8642", "8643", "8643", "8643", "8643"}},
        {"dispatches 150: the same band",
         L::EnvioRemessa,
         {.cREL = "150"},
         {"8641", "8641", "8642", "8643", "8643", "8643", "8643"}},
        {"dispatches 113: status 384 alone", L::EnvioRemessa, {.cREL = "113"}, {"8646"}},
        {"dispatches 112: 384 to 398", L::EnvioRemessa, {.cREL = "112"}, {"8645", "8646", "8647", "8648"}},
        {"dispatches: the entry item's customer",
         L::EnvioRemessa,
         {.cREL = "111", .CLIENTE = "CLIENTE SEGUNDO LTDA", .CRS = "6682"},
         {"8642"}},
        {"dispatches: the entry fiscal document, which the list does not join",
         L::EnvioRemessa,
         {.cREL = "111", .NR_FISCAL = "66401"},
         {"8641", "8641"}},
        {"pending 112: live records at 384 to 399", L::Pendencia, {.cREL = "112"}, {"8645", "8646", "8647", "8648"}},
        {"pending: the entry document's customer",
         L::Pendencia,
         {.cREL = "130", .CLIENTE = "CLIENTE CONSULTA CTRLEPF", .CRS = "6681"},
         {"8641", "8641"}},
        {"pending: the shipment protocol", L::Pendencia, {.cREL = "130", .RMX = "6653"}, {"8641", "8641"}},
        {"pending: the remittance", L::Pendencia, {.cREL = "130", .NR_RMT = "6652"}, {"8641", "8641"}},
        {"pending: the entry fiscal document", L::Pendencia, {.cREL = "130", .NR_FISCAL = "66401"}, {"8641", "8641"}},
        {"pending: the own document's date is that document's",
         L::Pendencia,
         {.cREL = "130", .DT_DOCFISCAL = "05/12/2026"},
         {"8641", "8641"}},
        {"pending: an entry date is no own document's date",
         L::Pendencia,
         {.cREL = "130", .DT_DOCFISCAL = "10/03/2021"},
         {}},
        {"general: every record but the cancelled one",
         L::Geral,
         {.cREL = "130"},
         {"8641", "8641", "8642", "8643", "8643", "8643", "8643", "8645", "8646", "8647", "8648"}},
        {"general 121: payment situation 2", L::Geral, {.cREL = "121"}, {"8648"}},
        {"general 135: payment situation 1", L::Geral, {.cREL = "135"}, {"8645"}},
        {"general: the return protocol", L::Geral, {.cREL = "130", .RMR_RET = "6643"}, {}},
        {"general: the billing note's date kind",
         L::Geral,
         {.cREL = "130", .FILTRO = "Data NFe Fatura", .FORMA = "DIA/MES/ANO", .DATA = "10/12/2026"},
         {"8645"}},
        {"management: every record of the supplier, billed or not",
         L::Gerencia,
         {.cREL = "120", .FORNECEDOR = "OFICINA BETA", .cFor = "6671"},
         {"8641", "8641", "8645", "8648"}},
        {"a pasted number out of range matches nothing", L::Pendencia, {.cREL = "112", .NR_ENVIO = "123456789012"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList esperados = c.esperados;
        // The expected numbers are sorted like the result, as text, so a new case may list them in
        // whatever order reads best.
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(registros(c.lista, c.f), esperados);
    }
}

TEST_F(RelatoriosCtrlepf, TheCellsOfTheDispatchGeneralAndManagementLists)
{
    FiltroConsultaCtrlepf f;
    f.cREL = QStringLiteral("111");
    f.NR_CTRLEPF = QStringLiteral("8641");
    const auto envio = external_repair::LISTAR_CTRLEPF(ListaCtrlepf::EnvioRemessa, f, HOJE);
    const auto envioLinhas = services::grade::celulasDasLinhas(envio.linhas);
    // The row count is asserted before the cells are read, since the index below needs the rows to
    // exist; one record gives two rows here through its product's two part numbers.
    ASSERT_EQ(envioLinhas.size(), 2u);
    ASSERT_EQ(external_repair::COLUNAS_CTRLEPF(ListaCtrlepf::EnvioRemessa).size(), 29u);
    // The row is compared whole, by position, so a column added or moved shows up here. The fifth
    // cell is taken from the row itself and its value is left open. The cell with 15 is the days
    // from 01/12/2026 to HOJE, 16/12/2026.
    EXPECT_EQ(envioLinhas[0], (QStringList{"1",
                                            "6641",
                                            "8641",
                                            "PLACA CONSULTA ALFA",
                                            envioLinhas[0][4],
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
                                            "66402",
                                            "6652",
                                            "000000555-05/12/2026",
                                            "ROD-6654",
                                            "6655",
                                            "06/12/2026",
                                            "01/12/2026",
                                            "TROCAR CAPACITOR",
                                            "381-AGUARDA NOTA REMESSA CTRLEPF"}));
    EXPECT_EQ(envio.rmr, "6641");

    // the general list: the supplier's bill and its value; the total takes each record once
    f = {};
    // The filter is emptied first; otherwise the record number 8641 set above would still narrow
    // the general list.
    f.cREL = QStringLiteral("130");
    f.ORDENAR = QStringLiteral("Ordem Serviço");
    const auto geral = external_repair::LISTAR_CTRLEPF(ListaCtrlepf::Geral, f, HOJE);
    ASSERT_EQ(external_repair::COLUNAS_CTRLEPF(ListaCtrlepf::Geral).size(), 34u);
    // Record 8643 fills four of the eleven rows; at 1.000,00 a row it would come to 4.000,00
    // alone, more than the 3.800,00 expected for the whole list.
    EXPECT_EQ(geral.totalFatura, Decimal(3800));
    // Finds a record's first row by its number in column 2 and returns the cells. The number must
    // be in the list, because the search result is dereferenced without a test for the end.
    const auto registro = [&](const char* nr) {
        return std::find_if(geral.linhas.begin(), geral.linhas.end(),
                            [&](const external_repair::LinhaCtrlepf& l) { return l.celulas[2] == QLatin1String(nr); })
            ->celulas;
    };
    const QStringList r8645 = registro("8645");
    // The last seven of the 34 cells, from index 27: the bill's number with its date falls on
    // index 30 and its value on index 31, the cell read for the other two records below.
    EXPECT_EQ(r8645.mid(27),
              (QStringList{"", "", "941", "000004321-10/12/2026", "1.500,00", "", "385-AGUARDA POSICAO CLIENTE"}));
    EXPECT_EQ(registro("8643")[31], "1.000,00");
    // A record without a supplier's bill shows an empty value, not 0,00.
    EXPECT_EQ(registro("8642")[31], "");

    // the management list: the supplier's values beside the customer's billing, the profit of each row
    f = {};
    f.cREL = QStringLiteral("120");
    f.FORNECEDOR = QStringLiteral("OFICINA BETA");
    f.cFor = QStringLiteral("6671");
    f.ORDENAR = QStringLiteral("Ordem Serviço");
    const auto listaGerencia = external_repair::LISTAR_CTRLEPF(ListaCtrlepf::Gerencia, f, HOJE);
    const auto gerencia = services::grade::celulasDasLinhas(listaGerencia.linhas);
    ASSERT_EQ(gerencia.size(), 4u);
    // Ordered by service order, the two rows of 8641 come first, so 8645 is at index 2 and 8648 at
    // index 3.
    const QStringList& g = gerencia[2];
    EXPECT_EQ(g[1], "8645");
    // The supplier's side of the row: 1.600,00 less 100,00 gives the 1.500,00 billed, the same
    // value the general list shows for 8645.
    EXPECT_EQ(g.mid(18, 7), (QStringList{"1.600,00", "100,00", "", "", "", "", "1.500,00"}));
    // The customer's side: 2.000,00 invoiced less the supplier's 1.500,00 leaves the 500,00 of
    // profit in the last cell.
    EXPECT_EQ(g.mid(25), (QStringList{"000004321-10/12/2026", "20/12/2026", "000005555-12/12/2026", "2.000,00",
                                      "10/01/2027", "500,00"}));
    EXPECT_EQ(gerencia[3][1], "8648");
    EXPECT_EQ(gerencia[3][27], "");
    // With no customer's note in cell 27, the supplier's cost stands alone and the profit is
    // negative.
    EXPECT_EQ(gerencia[3][30], "-500,00");
    EXPECT_EQ(gerencia[0][30], "0,00");  // neither billed nor invoiced
    // The list also gives back a billing date, here that of the bill of 8645; the screen keeps it
    // in DT_NFFAT_GERENCIA.
    EXPECT_EQ(listaGerencia.dataFatura, QDate(2026, 12, 10));
}

TEST_F(RelatoriosCtrlepf, TheRulesOfTheProcessesPrintsAndGroupingTexts)
{
    using external_repair::LISTA_PROCESSO_CTRLEPF;
    using external_repair::RELATORIO_IMPRESSO_CTRLEPF;
    // The list follows from process and report together: under 7665, report 120 opens the
    // management list and 135 the general one. A report the process does not know, such as 46, or
    // an unknown process gives Nenhuma.
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7662", "111"), ListaCtrlepf::EnvioRemessa);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7663", "112"), ListaCtrlepf::Pendencia);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7664", "130"), ListaCtrlepf::Geral);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7665", "120"), ListaCtrlepf::Gerencia);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7665", "135"), ListaCtrlepf::Geral);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("7665", "46"), ListaCtrlepf::Nenhuma);
    EXPECT_EQ(LISTA_PROCESSO_CTRLEPF("6420", "130"), ListaCtrlepf::Nenhuma);

    struct Caso {
        const char *pse, *rel, *ordem, *tipo, *impresso;
    };
    // An empty last field means that the selection has no printed report. Grouping by +RAZAO
    // changes the print of 7662 to the _RS one under PADRÃO, but not under GERAL. The same
    // grouping can differ by process: +RAZAO+PRODUTO still prints the plain report under 7662 and
    // nothing under 7663, the case the screen's print test relies on.
    const Caso casos[] = {
        {"7662", "111", "GERAL", "PADRÃO", "RELATORIO_ENVIORMT"},
        {"7662", "111", "+RAZAO", "PADRÃO", "RELATORIO_ENVIORMT_RS"},
        {"7662", "111", "+RAZAO", "GERAL", "RELATORIO_ENVIORMT"},
        {"7662", "111", "+RAZAO+PRODUTO", "PADRÃO", "RELATORIO_ENVIORMT"},
        {"7662", "111", "+CCSF+RAZAO", "PADRÃO", ""},
        {"7662", "111", "+RAZAO+STATUS", "PADRÃO", ""},
        {"7663", "112", "GERAL", "PADRÃO", "RELATORIO_PDCIAFORCTRLEPF_GERAL"},
        {"7663", "112", "+RAZAO", "PADRÃO", "RELATORIO_PDCIAFORCTRLEPF_REPARO_RS"},
        {"7663", "112", "+RAZAO+PRODUTO", "PADRÃO", ""},
        {"7663", "46", "GERAL", "PADRÃO", ""},
        {"7664", "130", "+STATUS", "GERAL", "RELATORIO_CTRLEPF_GERAL"},
        {"7665", "120", "+RAZAO", "PADRÃO", "RELCSTA_PDTECOBRCTRLEPF"},
        {"7665", "121", "GERAL", "PADRÃO", "RELATORIO_FATNFRETNFFAT"},
        {"7665", "135", "GERAL", "PADRÃO", "RELATORIO_CTRLEPFPFAT"},
        {"7665", "112", "GERAL", "PADRÃO", ""},
    };
    // The type is converted from UTF-8 explicitly because of the accent in PADRÃO, which has to
    // match the text the rule compares.
    for (const Caso& c : casos)
        EXPECT_EQ(RELATORIO_IMPRESSO_CTRLEPF(c.pse, c.rel, c.ordem, QString::fromUtf8(c.tipo)), c.impresso)
            << c.pse << " " << c.rel << " " << c.ordem;

    // No grouping gives the word GERAL and not an empty text, and that word is the key the print
    // table above is looked up with. The parts of a longer key keep one fixed order.
    EXPECT_EQ(external_repair::MONTAR_ORDEM_RELATORIO_CTRLEPF(false, false, false, false), "GERAL");
    EXPECT_EQ(external_repair::MONTAR_ORDEM_RELATORIO_CTRLEPF(true, true, true, true), "+CCSF+RAZAO+PRODUTO+STATUS");
    external_repair::AgrupamentosCtrlepf a;
    // The synthetic key differs from the report key here: with nothing marked it is empty, not
    // GERAL.
    EXPECT_EQ(external_repair::MONTAR_AGRUPAMENTO_SINTETICO_CTRLEPF(a), "");
    // STATUS and RAZAO are marked together, and RAZAO still comes first in the key, which follows
    // the builder's order.
    a.STATUS = a.RAZAO = true;
    EXPECT_EQ(external_repair::MONTAR_AGRUPAMENTO_SINTETICO_CTRLEPF(a), "+RAZAO+STATUS");
}

TEST_F(RelatoriosCtrlepf, TheReportTableInItsTwoLayouts)
{
    // The second layout has six columns more than the 16 of NORMAL, and a layout name other than
    // NORMAL is enough to get it: OUTRA works as DETALHADA does below.
    EXPECT_EQ(external_repair::COLUNAS_ZRELATORIO_CTRLEPF("NORMAL").size(), 16u);
    const auto outra = external_repair::COLUNAS_ZRELATORIO_CTRLEPF("OUTRA");
    ASSERT_EQ(outra.size(), 22u);
    // Column 16, the first of the additional ones, has an empty heading although its cells are
    // filled, as the detailed row below shows.
    EXPECT_STREQ(outra[16].titulo, "");
    const auto normal = services::grade::celulasDasLinhas(external_repair::LISTAR_ZRELATORIO_CTRLEPF("NORMAL", HOJE));
    ASSERT_EQ(normal.size(), 2u);
    // The last cell is the days elapsed up to HOJE, 15 in this row; in the next row the count is
    // -2, so a date two days ahead is not cut to zero.
    EXPECT_EQ(normal[0],
              (QStringList{"EPF", "8641", "OS", "6641", "OFICINA BETA", "PN-OS-1", "PLACA OS", "P006641", "SN-6641",
                           "6651", "6652", "OFICINA BETA", "000000555 - 05/12/2026", "45-06/12/2026", "", "15"}));
    // another document has no customer; an unknown product neither name nor part number; a date ahead
    EXPECT_EQ(normal[1], (QStringList{"", "8642", "NF", "9999", "", "", "", "", "", "6656", "", "OUTRO FORNECEDOR", "",
                                      "", "000000088 - 07/12/2026", "-2"}));
    const auto detalhada =
        services::grade::celulasDasLinhas(external_repair::LISTAR_ZRELATORIO_CTRLEPF("DETALHADA", HOJE));
    // From index 16 on come the six additional cells; the value appears as 120,5, without padding
    // to two decimals.
    EXPECT_EQ(detalhada[0].mid(16), (QStringList{"REPARO EM CONTRATO", "20/12/2026", "120,5", "000000077", "", ""}));
}

// ---------------------------------------------------------------------------------------------
// The screen

TEST_F(RelatoriosCtrlepf, ItStartsInTheContextItWasOpenedWithAndTheStatisticsContextStays)
{
    // One opening of the screen: the context given, then the process code, window title, data
    // caption and processes it must start with.
    struct Caso {
        const char* contexto;
        const char* prc;
        const char* titulo;
        const char* dados;
        QStringList processos;
    };
    // The consultation context offers the dispatch process alone, while the report context offers
    // the four processes.
    const Caso casos[] = {
        {"CSTA CTRLEPF", "88296", "Consultar Ctrle de produtos em Fornecedor", "CONSULTAR CTRLEPF", {ENVIO}},
        {"RELATORIO CTRLEPF",
         "88398",
         "Relatorio CTRLEPF",
         "RELATORIO DE CTRLEPF",
         {ENVIO, PENDENCIA, GERAL, GERENCIA}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contexto);
        // The screen is opened again for each context and closed at the end of the loop, so that a
        // case starts from a fresh opening and not from the state of the one before.
        Tela& t = abrir(c.contexto);
        EXPECT_EQ(t.pos(), QPoint(0, 0));
        EXPECT_EQ(t.legenda("LBLOUTROFORM"), c.contexto);
        EXPECT_EQ(t.legenda("LBLPRC"), c.prc);
        EXPECT_EQ(t.windowTitle(), c.titulo);
        EXPECT_EQ(t.LBLMDADOS->text(), c.dados);
        EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_INFORMACAO);
        EXPECT_EQ(itensCombo(t, "CMBSEL"), c.processos);
        // Before a process is chosen there is nothing to cancel or search, so the statistics and
        // exit buttons are the ones shown.
        EXPECT_EQ(botoes(t), (QStringList{"BTESTATISTICA", "BtSair"}));
        clicar(t, "BtSair");
    }

    Tela& t = abrir();
    // The statistics button changes the context of the screen already open: code, title and
    // processes are replaced without a new opening.
    clicar(t, "BTESTATISTICA");
    EXPECT_EQ(t.legenda("LBLPRC"), "88497");
    EXPECT_EQ(t.windowTitle(), "Estatísticas de CTRLEPF");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{PENDENCIA, GERAL}));
    // A process is chosen first so that Cancelar has something to undo. Cancelling returns the
    // screen to its start but keeps the statistics context, not the report context it was opened
    // in.
    escolherTexto(t, "CMBSEL", PENDENCIA);
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.legenda("LBLOUTROFORM"), "ESTAT CTRLEPF");
    EXPECT_EQ(t.legenda("LBLPRC"), "88497");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // no help of its own: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    clicar(t, "BTAJUDA");
    // The expectation has to be set before the click that raises the message; here it is checked
    // that it was used and that no second message followed.
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(mensagens.mostradas().size(), 1u);
}

// The date frame under its caption; its handlers report under the codes and names the error log
// knows for this screen, the kind and year combos' key handlers under their own names.
TEST_F(RelatoriosCtrlepf, TheDateFilterIsCaptionedTempoAndReportsUnderTheScreensCodesAndNames)
{
    Tela& t = relatorio(ENVIO, "ENVIO REMESSA FORNECEDOR");
    EXPECT_EQ(t.legenda("FRADATAS"), "Tempo");
    EXPECT_EQ(t.legenda("LBLMFILTRAR"), "Filtrar Por Data");
    EXPECT_EQ(t.legenda("LBLMSEL"), "Opcoes de Filtro ");
    // The first pair is the code and name the date frame's handler gives, the second pair what
    // this screen must put in the error log instead.
    const struct {
        const char *codigo, *nome, *codigoGuardado, *nomeGuardado;
    } casos[] = {{"F-0248-00531", "CMBFILTRO_Click", "Y-0302-00018", "CMBFILTRO_Click"},
                 {"F-0248-00532", "CMBFILTRO_Click", "Y-0302-00019", "CMBFILTRO_KeyPress"},
                 {"F-0248-00533", "CMBDATA_Click", "Y-0302-00016", "CMBDATA_Click"},
                 {"F-0248-00534", "CMBDATA_KeyPress", "Y-0302-00017", "CMBDATA_KeyPress"},
                 {"F-0248-00536", "CMBANO_Click", "Y-0302-00020", "CMBANO_KeyPress"},
                 {"F-0248-00546", "MSKDATAINICIO_KeyPress", "Y-0302-00074", "MSKDATAINICIO_KeyPress"}};
    // The first two rows give the same handler name, CMBFILTRO_Click, and differ in code alone,
    // yet map to a Click and a KeyPress; the lookup therefore cannot go by name. CMBANO_Click
    // likewise becomes CMBANO_KeyPress.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nomeGuardado);
        EXPECT_EQ(t.paineis.registroDoErro(c.codigo, c.nome),
                  std::make_pair(QString::fromLatin1(c.codigoGuardado), QString::fromLatin1(c.nomeGuardado)));
    }
}

TEST_F(RelatoriosCtrlepf, TheDispatchListItsStatusesItsSearchAndItsWorkbook)
{
    Tela& t = abrir();
    // The process fills the report list and the report then fills statuses, date kinds and
    // orderings, so the checks follow the choices in that order.
    escolherTexto(t, "CMBSEL", ENVIO);
    EXPECT_EQ(t.legenda("LBLPSE"), "7662");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{"ENVIO POR FORNECEDOR", "ENVIO REMESSA FORNECEDOR"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "SELECIONE O RELATORIO DESEJADO");
    escolherTexto(t, "CMBOPCAO", "ENVIO REMESSA FORNECEDOR");
    EXPECT_EQ(t.legenda("LBLcREL"), "111");
    EXPECT_EQ(t.legenda("LBLAJUDA"), "ITENS ENVIADOS AOS FORNECEDORES");
    // Report 111 covers the band from 380 to 383, and its status combo offers the waits of the
    // dispatch stage.
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), (QStringList{"AGUARDA ENVIO", "AGUARDA NOTA REMESSA", "AGUARDA RETORNO"}));
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"Data Emissão", "Data NFe Renessa"}));
    EXPECT_EQ(itensCombo(t, "CMBORDENAR"), (QStringList{"Nr NFe Saida", "Data Emissão", "Ordem Serviço"}));
    // The first ordering is taken by default, which is why the search is already offered below
    // without a further choice.
    EXPECT_EQ(t.legenda("CMBORDENAR"), "Nr NFe Saida");
    EXPECT_EQ(t.legenda("CMBGRID"), "NORMAL");
    EXPECT_EQ(t.legenda("CMBRELATORIO"), "PADRÃO");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_DETALHES));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTPESQUISAR", "BtSair"}));

    // The ordering is changed before the search to get a known row order, with the repeated rows
    // of a record next to each other.
    escolherTexto(t, "CMBORDENAR", "Ordem Serviço");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 29);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 27), "OBSERVAÇÃO DE REPARO");
    EXPECT_EQ(coluna(t), (QStringList{"8641", "8641", "8642", "8643", "8643", "8643", "8643"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), "000001234 - 10/03/2021");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 16), "15");  // 01/12 to the main window's day, 16/12
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 7 Items");
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_RESULTADO);
    // On the result tab the search button gives way to export and print; to search again the tests
    // go back to a filter tab.
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTEXCEL", "BTIMPRESSAO", "BtSair"}));

    clicar(t, "BTEXCEL");
    // The export leaves the path of its workbook in documentosAbertos. The size is asserted
    // because the next lines read the first entry.
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx folha = lerXlsx(documentosAbertos[0]);
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    // The sheet has the title in row 1 and the headings in row 3, so grid row 1 is sheet row 4 and
    // its record, grid column 2, falls in column C.
    EXPECT_EQ(folha.texto("B1"), "RELATORIO CTRLEPF");
    EXPECT_EQ(folha.texto("A3"), "ITEM");
    EXPECT_EQ(folha.texto("C4"), "8641");
    // The workbook is a real file on disk, so the test removes it once read.
    QFile::remove(documentosAbertos[0]);
    // One export uses up the offer: the button is hidden afterwards.
    EXPECT_FALSE(t.visivel("BTEXCEL"));
}

// The dispatch list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(RelatoriosCtrlepf, TheDispatchListLongerThanASheetGoesWholeIntoTwoSheets)
{
    Tela& t = relatorio(ENVIO, "ENVIO REMESSA FORNECEDOR");
    clicar(t, "BTPESQUISAR");
    // The long list is made from the grid the search has just filled, so the search must come
    // first.
    const ListaLonga lista(*t.GRIDDADOS);
    FolhaXlsx inicio;
    // The helper presses the export button, checks the sheets and fills inicio with the opening
    // one; the cell check after it would mean nothing if this had failed, hence the assertion.
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("C4"), "8641") << "the search's first row";
}

TEST_F(RelatoriosCtrlepf, TheFiltersWithdrawTheResultAndARestartOrAnotherReportDropsThem)
{
    Tela& t = relatorio(ENVIO, "ENVIO REMESSA FORNECEDOR");
    clicar(t, "BTPESQUISAR");
    // The result tab must be there first, or its absence after the filter change would prove
    // nothing.
    ASSERT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));

    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    // The combo shows the name, while the code kept in the label is what the search filters by.
    EXPECT_EQ(t.legenda("LBLcFor"), "6671");
    EXPECT_EQ(t.LBLFORNECEDOR->FontSize(), 14);
    // Once a supplier is chosen its name is shown in place of the combo, and grouping by supplier
    // is no longer offered. The result on screen no longer matches the filters, so its tab goes
    // away and the search comes back.
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("CHKAGRP_RAZAO"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTPESQUISAR", "BtSair"}));
    clicar(t, "BTPESQUISAR");
    // Of the seven rows found before, the two of record 8641 belong to this supplier.
    EXPECT_EQ(coluna(t), (QStringList{"8641", "8641"}));

    // a dispatch number pasted past the key filter, too long for any document
    aba(t, Tela::ABA_DETALHES);
    // The text is set directly because typing would pass through the key filter. The change alone
    // withdraws the result, before the field is left.
    t.TXTNR_ENVIO->setText(QStringLiteral("123456789012"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));
    // The protocol is looked up when the field loses the focus, so the focus is put there first
    // and then taken away.
    t.moverFoco(t.TXTNR_ENVIO);
    mensagens.esperar(
        "ENVIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO "
        "ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ",
        INFORMACAO);
    sairDoCampo(t);
    // A dispatch number not found is emptied, unlike the remittance number, which the detail
    // fields test shows kept.
    EXPECT_EQ(t.TXTNR_ENVIO->text(), "");

    // the status, the type, a typed order and a date, then Cancelar and a new report: nothing applies
    escolherTexto(t, "CMBSTATUS", "AGUARDA ENVIO");
    EXPECT_EQ(t.legenda("LBLSPS"), "380");
    digitar(t, "TXTNR_OS", "6642");
    // The search is not run with these filters; they are there to be dropped. Cancelar goes back
    // to the first tab, and process and report have to be chosen anew.
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_INFORMACAO);
    escolherTexto(t, "CMBSEL", ENVIO);
    escolherTexto(t, "CMBOPCAO", "ENVIO REMESSA FORNECEDOR");
    for (const char* c : {"LBLcFor", "LBLFORNECEDOR", "LBLSPS", "TXTNR_OS", "CMBFORNECEDOR", "CMBSTATUS"})
        EXPECT_EQ(t.legenda(c), "") << c;
    // The supplier combo and its grouping box are back in view, undoing the exchange made when the
    // supplier was chosen.
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_TRUE(t.visivel("CHKAGRP_RAZAO"));
    escolherTexto(t, "CMBORDENAR", "Ordem Serviço");
    clicar(t, "BTPESQUISAR");
    // Seven rows again, as in the first search, show that none of the dropped filters still
    // reaches the query behind empty fields.
    EXPECT_EQ(coluna(t).size(), 7);

    // another report drops them too
    aba(t);
    escolherTexto(t, "CMBCLIENTE", "CLIENTE SEGUNDO LTDA");
    EXPECT_EQ(t.legenda("LBLCRS"), "6682");
    EXPECT_TRUE(t.visivel("FRACLIENTE_SEL"));
    // Changing the report is enough to drop the customer, both the code and the frame with its
    // name, without passing through Cancelar.
    escolherTexto(t, "CMBOPCAO", "ENVIO POR FORNECEDOR");
    EXPECT_EQ(t.legenda("LBLCRS"), "");
    EXPECT_TRUE(t.visivel("FRACLIENTE"));
}

TEST_F(RelatoriosCtrlepf, TheGeneralListItsTotalAndTheManagementListItsProfit)
{
    Tela& t = relatorio(GERAL, "PENDENCIA FISCAL CTRLEPF");
    // report 130 offers the return statuses; the search waits for a filter
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), (QStringList{"AGUARDA PECA", "AGUARDA POSICAO CLIENTE"}));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));  // the ordering chosen asked for it
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 34);
    // Eleven rows stand for seven records because of the joins; the missing 8644 is the cancelled
    // record that the general list leaves out.
    EXPECT_EQ(coluna(t).size(), 11);
    EXPECT_FALSE(coluna(t).contains("8644"));
    // The same total the list function gives above, formatted, with each record counted once
    // however many rows it has.
    EXPECT_EQ(t.legenda("LBLVALORFATURA"), "3.800,00");

    // the management report needs the supplier
    escolherTexto(t, "CMBSEL", GERENCIA);
    escolherTexto(t, "CMBOPCAO", "GERENCIA FATURAMENTO");
    EXPECT_FALSE(t.visivel("CMBSTATUS"));
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"Data Emissão", "Data NFe Renessa", "Data NFe Fatura"}));
    escolherTexto(t, "CMBORDENAR", "Ordem Serviço");
    // The message has to be expected before the click, because the search raises it at once when
    // the supplier is missing.
    mensagens.esperar(
        "Informação Obrigatoria Ausente !! Nome do Fornecedor !! não Foi Informado * Informação "
        "Obrigatoria!,Por Favor Informe a Informação Solicitada",
        EXCLAMACAO, "Erro de Validação - Anote o Erro .: 001 - Usuario");
    clicar(t, "BTPESQUISAR");
    // The supplier combo is on the search tab, so the test goes there before choosing and
    // searching again.
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 31);
    // The record is read from column 1 in this list, not from the default column 2.
    EXPECT_EQ(coluna(t, 1), (QStringList{"8641", "8641", "8645", "8648"}));
    EXPECT_EQ(coluna(t, 30), (QStringList{"0,00", "0,00", "500,00", "-500,00"}));
    // The process change has to clear the 3.800,00 left by the general list, or the old total
    // would stand beside the management rows.
    EXPECT_EQ(t.legenda("LBLVALORFATURA"), "");  // only the general list writes it
    // The bill's date goes to the screen's own field and leaves the filter mask empty; written
    // into the mask, it would narrow the next search.
    EXPECT_EQ(t.legenda("MSKDT_NFFAT"), "__/__/____");
    EXPECT_EQ(t.DT_NFFAT_GERENCIA, "10/12/2026");
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 4 Items");

    // nothing found
    aba(t, Tela::ABA_DETALHES);
    // This service order has no record of the chosen supplier in the management list, so the
    // filters together find nothing.
    digitar(t, "TXTNR_OS", "6646");
    mensagens.esperar(NADA, EXCLAMACAO, "ATENÇÃO");
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    // One row means the headings alone: the earlier four rows are removed and do not stay in the
    // hidden grid.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTPESQUISAR", "BtSair"}));
}

TEST_F(RelatoriosCtrlepf, TheSyntheticStatisticsCountThisWorkstationsItemsByGroup)
{
    // A row of another workstation is planted in the shared temporary table, with a quantity of 9
    // that would show in the groups if the statistics failed to separate workstations.
    executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, QTDE, SIT_REG, COMPUTADOR) VALUES (1, 6661, 9, 'E', 'OUTRA')");
    Tela& t = relatorio(PENDENCIA, "PENDENCIA GERAL FORNECEDOR");
    aba(t);
    // The synthetic mode opens its own tab and replaces the date kinds of the process with two of
    // its own.
    clicar(t, "OPTSINTETICO");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_SINTETICO));
    EXPECT_TRUE(t.visivel("FRAAGRUPAMENTO"));
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"EMISSÃO", "NF ENTRADA"}));
    // These groupings are not offered for this process, so their boxes must stay hidden even with
    // the grouping frame in view.
    for (const char* sem :
         {"CHKAGRP_NFFAT", "CHKAGRP_NFS", "CHKAGRP_CCSF", "CHKAGRP_ENVIO", "CHKAGRP_REMESSA", "CHKAGRP_NFR"})
        EXPECT_FALSE(t.visivel(sem)) << sem;

    escolherAba(t, "TABGERAL", Tela::ABA_SINTETICO);
    // At least one grouping is marked before the search; the key +PRODUTO is built from the marked
    // boxes and sets the columns of the grid.
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.CHAVE_AGRUPAMENTO, "+PRODUTO");
    // The four rows are the headings and three groups, and the row reads below need them.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    // product 6661: three items, each once although the product has two part numbers
    EXPECT_EQ(linha(t, 1), (QStringList{"1", "3", "PL-6661", "PLACA CONSULTA ALFA", "PN-6661"}));
    EXPECT_EQ(linha(t, 2), (QStringList{"2", "1", "PL-6662", "PLACA CONSULTA BETA", ""}));
    EXPECT_EQ(linha(t, 3), (QStringList{"3", "1", "", "", ""}));  // the item without product
    // The first count is of groups and the second of items: 3 + 1 + 1 = 5. An item without product
    // forms a group of its own, so the total stays complete.
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 3 Items");
    EXPECT_EQ(t.legenda("LBLQTDETOTAL"), "Qtde Total de Registros >> 5");
    EXPECT_TRUE(t.visivel("BTIMPRESSAO"));
    // The three groups are written to the temporary table under this workstation's name, and the
    // planted row of the other one is neither counted nor deleted.
    EXPECT_EQ(contar("zxtemp_relderec", "COMPUTADOR = ?", {core::SESSAO().COMPUTADOR}), 3);
    EXPECT_EQ(contar("zxtemp_relderec", "COMPUTADOR = 'OUTRA'"), 1);

    aba(t, Tela::ABA_SINTETICO);
    // A click turns the box off again, so the next search groups by RAZAO alone and not by both.
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "CHKAGRP_RAZAO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(linha(t, 0), (QStringList{"ITEM", "QTDE", "UF", "RAZÃO SOCIAL"}));
    // The same five items, now as 4 + 1; the grid has other headings and the name in the last
    // column.
    EXPECT_EQ(linha(t, 1), (QStringList{"1", "4", "", "CLIENTE CONSULTA CTRLEPF"}));
    EXPECT_EQ(linha(t, 2), (QStringList{"2", "1", "", "CLIENTE SEGUNDO LTDA"}));

    // a chosen customer narrows the items
    aba(t);
    escolherTexto(t, "CMBCLIENTE", "CLIENTE SEGUNDO LTDA");
    clicar(t, "BTPESQUISAR");
    // Column 1 holds the quantity in this mode: the second customer's single item is what remains.
    EXPECT_EQ(coluna(t, 1), QStringList{"1"});

    // back to the analytic mode: the process's date kinds and no groupings
    aba(t);
    // Going back must also restore the date kinds, since those of the synthetic mode do not exist
    // for the analytic lists.
    clicar(t, "OPTANALITICO");
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_SINTETICO));
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{"Data Emissão", "Data NFe Renessa"}));
}

TEST_F(RelatoriosCtrlepf, ThePrintRunsTheSelectionsReportAndSaysSoWhenThereIsNone)
{
    // A printer has to be installed before printing; the first attempt below still prints nothing,
    // because its selection has no report.
    impressoras.instalar({"LASER"});
    Tela& t = relatorio(PENDENCIA, "PENDENCIA GERAL FORNECEDOR");
    // no printed report for a supplier with a product: said at once, the print stays offered
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    digitar(t, "TXTCODPECA", "6663");
    // The key after the code triggers the product lookup, which fills LBLCODPROD; the search
    // filters by that label.
    teclar(t, "TXTCODPECA", 13);
    EXPECT_EQ(t.legenda("LBLCODPROD"), "6663");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(t), QStringList{"8648"});
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    mensagens.esperar("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO");
    clicar(t, "BTIMPRESSAO");
    // The key is built from supplier and product. Under process 7663 with report 112 it has no
    // printed report, which gives the message instead of a print job.
    EXPECT_EQ(t.CHAVE_RELATORIO, "+RAZAO+PRODUTO");
    EXPECT_TRUE(t.visivel("BTIMPRESSAO"));

    // the product cleared asks for a new search; a code not found leaves no product behind
    aba(t);
    clicar(t, "BTAPAGADOR");
    EXPECT_FALSE(t.visivel("BTIMPRESSAO"));
    EXPECT_EQ(t.legenda("TXTCODPECA"), "6663") << "this screen's eraser keeps the typed code";
    // The code is put straight into the label to stand for a product found earlier. Without it the
    // label would already be empty, and the check after the failed lookup would prove nothing.
    t.painel.LBLCODPROD->setText(QStringLiteral("6663"));
    digitar(t, "TXTCODPECA", "9999");
    mensagens.esperar("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS");
    teclar(t, "TXTCODPECA", 13);
    EXPECT_EQ(t.legenda("LBLCODPROD"), "");

    // by supplier: its report, one document per copy
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(t), (QStringList{"8645", "8648"}));
    // The answers to the printer dialog and to the closing message are prepared before the click
    // that asks for them; the 2 is the number of copies.
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar("Relatorios Impressos Com Sucesso !!!!");
    clicar(t, "BTIMPRESSAO");
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFORCTRLEPF_REPARO_RS");
    // Two copies give two separate documents, not one document of two pages; the loop checks that
    // both were closed with one page.
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        EXPECT_TRUE(d.encerrado);
        EXPECT_EQ(d.paginas.size(), 1u);
    }
    // After a successful print the button goes away, whereas the refused print above left it in
    // view.
    EXPECT_FALSE(t.visivel("BTIMPRESSAO"));
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(RelatoriosCtrlepf, TheReportTableInTheLayoutPickedIsNotPrinted)
{
    Tela& t = relatorio(ENVIO, "ENVIO REMESSA FORNECEDOR");
    clicar(t, "BTPESQUISAR");
    // The layout combo is worked from the search tab, so the test leaves the result tab first.
    aba(t);
    // Picking the layout loads the report table into the grid at once, without a click on the
    // search, and takes the place of the seven rows just found.
    escolherTexto(t, "CMBGRID", "DETALHADA");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 22);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 21), "STATUS DE ENVIO");
    // In this table the record is in column 1, and its two rows are those of the report table, not
    // of the dispatch list.
    EXPECT_EQ(coluna(t, 1), (QStringList{"8641", "8642"}));
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 2 Items");
    EXPECT_FALSE(t.visivel("BTIMPRESSAO"));
    // The search stays offered on the result tab here, unlike after an ordinary search, where
    // export and print take its place.
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_RESULTADO);
}

TEST_F(RelatoriosCtrlepf, TheDetailFieldsKeysChecksAndCaptionLabels)
{
    Tela& t = relatorio(GERAL, "PENDENCIA FISCAL CTRLEPF");
    aba(t, Tela::ABA_DETALHES);
    // The serial number field drops commas and points as they are typed but keeps letters and the
    // hyphen; the remittance field below keeps digits alone, so 6a5,2. becomes 652.
    digitar(t, "TXTSERIE_PECA", "SN-6,6.41");
    EXPECT_EQ(t.TXTSERIE_PECA->text(), "SN-6641");
    // The field is emptied so that the serial number does not filter the searches made later in
    // this test.
    t.TXTSERIE_PECA->clear();
    digitar(t, "TXTNR_RMT", "6a5,2.");
    EXPECT_EQ(t.TXTNR_RMT->text(), "652");
    // a remittance not found: its message, the number kept and the focus back
    mensagens.esperar(
        "RMT NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO "
        "ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ",
        INFORMACAO);
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_RMT->text(), "652");
    // The focus returns to the field with the wrong number still in it, so the user can correct
    // it.
    EXPECT_EQ(t.controleComFoco(), t.TXTNR_RMT);
    // The number must be emptied before the focus moves on, or leaving the field would run the
    // same check and raise the message again.
    t.TXTNR_RMT->clear();

    // a date its month does not have
    digitar(t, "MSKDT_NFR", "31022026");
    mensagens.esperar("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    mensagens.esperar("POR FAVOR INFORME A DATA CORRETA");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("MSKDT_NFR"), "__/__/____");

    // every service account, the supplier's account and its caption
    aba(t);
    // TODAS is a choice with no code behind it: the label stays empty, and so nothing is filtered
    // by service account.
    escolherTexto(t, "CMBNOME_CCSP", "TODAS");
    EXPECT_EQ(t.legenda("LBLCCSP"), "");
    escolherTexto(t, "CMBCONTA_SERFOR", "CONTRATO");
    EXPECT_EQ(t.legenda("LBLcCSF"), "1");
    // The key is built by a direct call, so it can be checked without printing.
    t.IDENTIFICAR_RELATORIO();
    EXPECT_EQ(t.CHAVE_RELATORIO, "+CCSF");
    clicar(t, "BTPESQUISAR");
    // Record 8643 is in the unfiltered general list, so its absence shows that the supplier's
    // account reached the query.
    EXPECT_FALSE(coluna(t).contains("8643"));
    aba(t);
    // The caption works as an eraser: a click clears the code and the choice, and since a filter
    // changed, the result is withdrawn as well.
    clicar(t, "LBLMcCSF");
    EXPECT_EQ(t.legenda("LBLcCSF"), "");
    EXPECT_EQ(t.legenda("CMBCONTA_SERFOR"), "");
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));

    // the own fiscal document: not in the book, two messages and the number emptied
    digitar(t, "TXTDOCFISCAL", "999");
    mensagens.esperar("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
    mensagens.esperar("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTDOCFISCAL->text(), "");
}

TEST_F(RelatoriosCtrlepf, AHeadquartersSupplierOpensTheBranchPickerAndTheBranchChosenFilters)
{
    Tela& t = relatorio(GERAL, "PENDENCIA FISCAL CTRLEPF");
    aba(t);
    QStringList listadas;
    // The handler is registered before the supplier is chosen, because the picker opens during
    // that choice and is worked while it is open.
    telas.aoAbrir("SIS_SUBFRMFILIAL", [&](Form& f) {
        // The cast relies on the name given to aoAbrir: under that name the form opened is this
        // picker's class.
        auto& p = static_cast<dialogs::SIS_SUBFRMFILIAL&>(f);
        // The names are read before the branch option is clicked, so they are those offered when
        // the picker opens: the branch and not the headquarters itself.
        listadas = itensCombo(p, "CMBRAZAO");
        clicar(p, "OPTFILIAL");
        escolherTexto(p, "CMBRAZAO", "REDE OFICINAS FILIAL SUL");
        clicar(p, "BtConfirma");
    });
    escolherTexto(t, "CMBFORNECEDOR", "REDE OFICINAS");
    EXPECT_EQ(listadas, QStringList{"REDE OFICINAS FILIAL SUL"});
    // The branch's code, 6674, replaces the one of the name chosen in the combo, while 6673 stays
    // as the headquarters code. Filtering by the headquarters instead would miss record 8647.
    EXPECT_EQ(t.legenda("LBLcFor"), "6674");
    EXPECT_EQ(t.legenda("LBLFORNECEDOR"), "REDE OFICINAS FILIAL SUL");
    EXPECT_EQ(t.legenda("LBLCMZFOR"), "6673");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(t), QStringList{"8647"});

    // a party of no headquarters code, then a name that finds no party: nothing of the earlier one stays
    aba(t);
    // A click on the name shown gives the combo back for another choice.
    clicar(t, "LBLFORNECEDOR");
    escolherTexto(t, "CMBFORNECEDOR", "OFICINA BETA");
    // This supplier has no headquarters code, so the 6673 of the earlier choice must be emptied
    // and not carried over.
    EXPECT_EQ(t.legenda("LBLCMZFOR"), "");
    clicar(t, "LBLFORNECEDOR");
    // The name is in the combo but leads to no party. The five labels are emptied together, since
    // a code left from OFICINA BETA would go on filtering under a blank name, and the combo
    // remains in view for another choice.
    escolherTexto(t, "CMBFORNECEDOR", "FILIAL AVULSA");
    for (const char* r : {"LBLcFor", "LBLIDcRSFOR", "LBLCMZFOR", "LBLMATRIZ_FOR", "LBLFORNECEDOR"})
        EXPECT_EQ(t.legenda(r), "") << r;
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
}

}  // namespace
