// The dispatch maintenance driven as its users do: the search tab's party, date and product
// panels with the real branch picker and product lookup, the sending's item grid and its reprinted
// protocol sheet, the stock relation and its report, and the reversal of a sending.

#include "support/oficina.h"
#include "support/oficina_cmerpaineis.h"
#include "support/suporte.h"

#include "paineis_teste.h"
#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RMR_CMER.h"
#include "receiving/itens_rmr.h"
#include "receiving/paineis_pesquisa.h"
#include "receiving/telas.h"

#include "services/grades.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/SIS_SUBFRMFILIAL.h"
#include "dialogs/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_CMER;
using suporte::clicar;
using suporte::consultar;
using suporte::contar;
using suporte::digitar;
using suporte::escolherAba;
using suporte::executar;
using suporte::ImpressorasTeste;
using suporte::teclar;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
// Text of the message box a reprint ends with. The reprint tests announce it before the click,
// because the box appears during the click itself.
const QString REIMPRESSO = QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!");
const QString PERGUNTA_LABORATORIO =
    QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? ");

// Fixture for the maintenance screen on a seeded workshop database. Its helpers build on each
// other: abrir brings the screen to a chosen option, mostrar also loads one protocol's sending,
// and envio turns protocol numbers into the sending numbers the lists show. The expected texts
// rely on a clock standing at 17/12/2026 10:00:00.
class TelaCmerPaineis : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base setup runs first, since everything below writes to the database or registers
        // screens.
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        core::INSTALAR_RELATORIO_ERROS();
        dialogs::REGISTRAR_TELAS();  // the real branch picker and product lookup
        oficina::carregar();
        oficina::carregarPaineisManutencao();
        executar("UPDATE confmrd_derec SET DIAS_RMR = '9000'");
        // IGNORE lets the setup go on if a row for 2024 is already there instead of stopping on a
        // duplicate key.
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        // Gives computer 3 the report printer RELATORIOS, one of the two printers installed just
        // below. The tests expect the sheets to come out on it.
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', "
            "'RELATORIOS')");
        // the label printer is the current one: the sheets must take the report printer
        impressoras.instalar({"ETIQUETAS", "RELATORIOS"});
        suporte::janelaPrincipal("1");
        // The current session is copied and put back with two fields changed, so whatever else it
        // holds stays as it was. USUARIO reappears in the sheet's "Enviado Por" line and EMPRESA
        // in its heading.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "DEMO";
        s.EMPRESA = "OFICINA MODELO LTDA";
        core::DEFINIR_SESSAO(s);
    }

    // Returns the screen with the option processo chosen, opening it from the main window's menu
    // if need be. The entrada part completes the menu item's name, so it has an effect only while
    // the screen is not loaded; a later call with another entrada reuses the open screen.
    DEREC_FRMPSS_RMR_CMER& abrir(const char* entrada, const char* processo)
    {
        if (!Registro::carregada<DEREC_FRMPSS_RMR_CMER>())
            clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR_CMER_") + QLatin1String(entrada));
        auto& t = static_cast<DEREC_FRMPSS_RMR_CMER&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_CMER"));
        // A screen left in the middle of a step is cancelled back to INICIAR before an option is
        // chosen. This lets a test call abrir or mostrar repeatedly, as the page break test does
        // in its loop.
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        // The option texts are UTF-8 literals and may hold accents, hence the explicit conversion.
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        return t;
    }
    // The sending of the protocol typed into the number box, and Enter.
    DEREC_FRMPSS_RMR_CMER& mostrar(const char* entrada, const char* processo, int rmr)
    {
        DEREC_FRMPSS_RMR_CMER& t = abrir(entrada, processo);
        digitar(t, "TXTNUMERO", envio(rmr));
        // Key 13 is Enter; it makes the screen look up the number just typed.
        teclar(t, "TXTNUMERO", 13);
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used
        // in a function that returns a reference. A failure here is reported and the test runs on.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        return t;
    }
    // The number of the protocol's first sending, read from the database so that no test has to
    // fix it. MIN yields one row even when nothing matches, so there is a row to read.
    static QString envio(int rmr)
    {
        return valor(QStringLiteral("SELECT MIN(nENVIO) FROM derec_rmr_posicao WHERE RMR = %1").arg(rmr));
    }
    // First column of the first row as text, meant for queries that yield a single cell.
    static QString valor(const QString& sql) { return consultar(sql).campo(0).texto(); }
    // The sendings the result list shows.
    static QStringList listados(const DEREC_FRMPSS_RMR_CMER& t) { return coluna(*t.GRIDDADOS, 0); }
    // Sending numbers in the order of the protocols given. The tests compare this with listados as
    // a whole, so both the order and the absence of further rows are checked.
    static QStringList envios(std::initializer_list<int> rmrs)
    {
        QStringList r;
        for (int rmr : rmrs) r << envio(rmr);
        return r;
    }
};

// The page's lines as text, top to bottom. Each piece of a line carries a number and a colon in
// front, with bars between pieces, as in "6:054201 | 15:PLACA DE SERVICO CINQUENTA"; the
// expectations below are written in that form.
QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// The sheet's own pages: a page the device began because a line no longer fitted the paper goes
// on the page before it.
std::vector<QStringList> paginasDaFolha(const ImpressorasTeste::Documento& d)
{
    std::vector<QStringList> r;
    for (const auto& p : d.paginas) {
        // Pages A, A continued and B give two entries, the first holding the lines of both A
        // pages. The empty check keeps back() from being called on an empty vector if the very
        // first page were marked as a continuation.
        if (p.continuacao && !r.empty()) r.back() << linhas(p);
        else r.push_back(linhas(p));
    }
    return r;
}

// The first printed piece containing the text, in page order, or nullptr if there is none. It is
// used where the font matters, which the plain lines do not show. The pointer leads into d, so the
// document must outlive it.
const ImpressorasTeste::Trecho* trecho(const ImpressorasTeste::Documento& d, const QString& texto)
{
    for (const auto& p : d.paginas)
        for (const auto& t : p.trechos)
            if (t.texto.contains(texto)) return &t;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The sending's items and its protocol sheet

TEST_F(TelaCmerPaineis, TheSendingsItemsAreListedAndItsProtocolSheetReprintedOnTheReportPrinter)
{
    DEREC_FRMPSS_RMR_CMER& t = mostrar("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO", 54001);
    const QString n = envio(54001);
    // A reference to the live grid, not a copy: it shows whatever the screen puts there later.
    const Grade& g = *t.GRIDRELDADOS;
    ASSERT_EQ(g.Cols(), 14);
    EXPECT_EQ(g.TextMatrix(0, 3), "OS");
    EXPECT_EQ(g.TextMatrix(0, 8), "PARTNUMBER");
    EXPECT_EQ(g.TextMatrix(0, 13), "STATUS DO PROCESSO MERIDANO");
    // Rows counts the heading, so 4 means three items; the two counters checked further down agree
    // with that.
    ASSERT_EQ(g.Rows(), 4);
    // The whole first row is collected and compared at once, so a shifted column shows up in the
    // failure with its neighbours.
    QStringList primeira;
    for (int c = 0; c < 14; ++c) primeira << g.TextMatrix(1, c);
    EXPECT_EQ(primeira,
              (QStringList{n, "001", "000", "54201", "P054201", "SN-54201", "LAB NOTEBOOK", "OK", "PN-54-SERV",
                           "SV5401", "PLACA DE SERVICO CINQUENTA", "", "SC-54201", "ENVIADO AO LABORATORIO"}));
    EXPECT_EQ(t.LBLQTDEITENS->text(), "3");
    EXPECT_EQ(t.LBLQTDEITENS_SEL->text(), "3");

    ASSERT_TRUE(t.visivel("BTREIMPRIMIR"));
    mensagens.esperar(REIMPRESSO);
    clicar(t, "BTREIMPRIMIR");
    // The button goes away once the sheet is printed, so a second reprint needs the sending to be
    // shown again.
    EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "RELATORIOS");
    ASSERT_EQ(d.paginas.size(), 1u);
    const QStringList l = linhas(d.paginas[0]);
    // Date and time of printing from the test clock, which is why they can be part of an exact
    // line.
    const QString hoje = QStringLiteral(" Data .: 17/12/2026 Hora .: 10:00:00");
    EXPECT_TRUE(l.contains(
        QStringLiteral("0:ENVIO .:") + n +
        QStringLiteral(" Nr Fiscal .:54301     RMR .: 54001    Setor .: LAB NOTEBOOK    Qtde Items .: 3") + hoje))
        << l.join('\n').toStdString();
    EXPECT_TRUE(
        l.contains(QStringLiteral("0:OFICINA MODELO LTDA     RMR .: 54001    Setor .: LAB NOTEBOOKData .: 17/12/2026 "
                                  "Hora .: 10:00:00")));
    const auto* titulo = trecho(d, QStringLiteral("        RMR     Destino -> 10-LABORATORIO    Envio .:  ") + n);
    ASSERT_TRUE(titulo);
    EXPECT_EQ(titulo->fonte.tamanho, 18);
    EXPECT_TRUE(titulo->fonte.negrito);
    EXPECT_EQ(trecho(d, "Cliente >>.:REDE CINQUENTA E QUATRO SA")->fonte.tamanho, 14);
    // Order 54202 is printed with six digits, hence the leading zero; the same holds for 054201
    // below.
    const auto item = trecho(d, "054202");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fonte.tamanho, 8);
    // filter matches substrings, so the line may go on after these columns; the size of 1 shows
    // the item is not printed twice.
    EXPECT_EQ(l.filter(QStringLiteral("6:054201 | 15:PLACA DE SERVICO CINQUENTA | 63:PN-54-SERV")).size(), 1);
    EXPECT_TRUE(l.contains(QStringLiteral("0:Enviado Por .:DEMO-17/12/2026-10:00:00")));
    EXPECT_EQ(l.filter("REL_RMR_ENVIO_SERV").size(), 1);
    EXPECT_EQ(l.filter(QStringLiteral("Pág .: 1")).size(), 1);
    // The sheet carries no mark telling a reprint from the first print.
    EXPECT_EQ(l.filter(QStringLiteral("REIMPRESSÃO")).size(), 0);
}

TEST_F(TelaCmerPaineis, TheItemsUnitComesFromTheStockBookForTypes8And12Only)
{
    // A further customer part number for product 54502 doubles the rows of the stock sending in
    // the cases below: its units 54601 and 54602 with two part numbers each make 2 x 2 = 4 rows.
    executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (54502, 'PN-54-ESTQ-2', 'E')");
    // One type and protocol with the cells and row count the query must give. The type is set on
    // the filter independently of the protocol, so the same sending 54001 can be read as type 1, 5
    // or 12.
    struct Caso {
        const char* tipo;
        int rmr;
        QStringList celulas;  // columns 3, 4, 7, 12 of the first row
        size_t linhas;
    };
    const Caso casos[] = {
        {"1", 54001, {"54201", "P054201", "OK", "SC-54201"}, 3},
        // a purchase's items read the service order, without its situation and customer serial
        {"5", 54001, {"54201", "P054201", "", ""}, 3},
        // items with an order show it, the unit's data from the stock book (none here)
        {"12", 54001, {"54201", "", "", ""}, 3},
        // stock items: their key, the unit's data; two part numbers give two rows each
        {"12", 54002, {"54601", "P054601", "", ""}, 4},
        {"8", 54002, {"54601", "P054601", "", ""}, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.rmr));
        // A fresh filter for each case, so no field carries over from the one before.
        receiving::FiltroItensRmr f;
        f.visao = receiving::FiltroItensRmr::Visao::MANUTENCAO;
        f.PSE = "9421";
        f.PRC = "97599";
        f.IDtRMR = c.tipo;
        f.nENVIO = envio(c.rmr);
        // This local name hides the helper function linhas within the loop; here it holds grid
        // rows as cell texts, not printed lines.
        const auto linhas = services::grade::celulasDasLinhas(receiving::LISTAR_ITENS_RMR(f));
        // Stops the test on a wrong count, since the next lines index the first row and would read
        // past an empty result.
        ASSERT_EQ(linhas.size(), c.linhas);
        EXPECT_EQ((QStringList{linhas[0][3], linhas[0][4], linhas[0][7], linhas[0][12]}), c.celulas);
        EXPECT_EQ(linhas[0][0], f.nENVIO);
    }

    // the layout heads the third column by the type
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    // Index 3 counts from zero. Type 12 heads the column IDPROD, while type 8 keeps OS although
    // its rows above carry the stock unit's key.
    for (const auto& [tipo, titulo] : {std::pair{"12", "IDPROD"}, {"8", "OS"}, {"5", "OS"}}) {
        // The type is written straight into the label and the layout called by hand, so the
        // heading is tested without loading a sending of each type.
        t.LBLIDtRMR->setText(tipo);
        t.AJUSTAR_GRIDRELRMR();
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 3), titulo) << tipo;
    }
}

TEST_F(TelaCmerPaineis, ALongSendingBreaksItsSheetWhereTheLinesRunOut)
{
    // On A4 the stub and the title block leave room for 50 rows of the list on the first page
    // (fewer than the line count's 66): the sheet breaks its page there itself.
    struct Caso {
        int itens;
        size_t paginas;
        int naPrimeira;     // item lines of the first page
        bool fechamentoSo;  // the second page holds the closing block alone
    };
    // With 50 items the first page is exactly full and the second has 50 - 50 = 0 item lines, just
    // the closing block. With 66 and 67, on either side of the line count's limit, 16 and 17 items
    // move to the second page.
    const Caso casos[] = {{50, 2, 50, true}, {66, 2, 50, false}, {67, 2, 50, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        // Puts the sending back to its three seeded items, so the cases do not add up; the loop
        // then fills items 4 to c.itens, which is 47 rows for the first case.
        executar("DELETE FROM derec_rmr_reldados WHERE RMR = 54001 AND ITEM > 3");
        for (int i = 4; i <= c.itens; ++i)
            executar(
                "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) "
                "VALUES (54001, ?, '0', 54201, ?, 1, 200, 'E')",
                {i, envio(54001)});
        DEREC_FRMPSS_RMR_CMER& t = mostrar("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO", 54001);
        EXPECT_EQ(t.LBLQTDEITENS_SEL->text(), QString::number(c.itens));
        mensagens.esperar(REIMPRESSO);
        clicar(t, "BTREIMPRIMIR");
        // Continuation pages are folded into the page they continue, so this counts the breaks the
        // sheet makes itself. The raw page count compared further down must be the same, or the
        // device would have broken a page too.
        const auto paginas = paginasDaFolha(impressoras.ultimo());
        ASSERT_EQ(paginas.size(), c.paginas);
        EXPECT_EQ(impressoras.ultimo().paginas.size(), c.paginas);  // no line carried past a page's foot
        const QStringList &um = paginas[0], &dois = paginas[1];
        // The dashes at 140 occur once in each item line, which makes them a way to count items
        // whatever their other columns hold.
        EXPECT_EQ(um.filter("140:------").size(), c.naPrimeira);
        EXPECT_EQ(um.filter(QStringLiteral("Pág .: 1")).size(), 1);
        EXPECT_EQ(um.filter("RMR_ENVIO_SERV").size(), 1);
        EXPECT_EQ(dois.filter("140:------").size(), c.itens - c.naPrimeira);
        // With the closing block alone there is no item line, and taking element 0 of an empty
        // list would be out of range.
        if (!c.fechamentoSo) {
            // The added items all repeat order 54201, so the item number is what proves the order:
            // the second page must go on with 51, neither skipping nor repeating one.
            EXPECT_TRUE(
                dois.filter("140:------")[0].startsWith(QStringLiteral("0: %1  | 6:054201").arg(c.naPrimeira + 1)));
        }
        // The closing block must stand once and on the last page, also when items share that page.
        EXPECT_EQ(dois.filter("Conferir o PN CLIENTE").size(), 1);
        EXPECT_EQ(dois.filter(QStringLiteral("REL_RMR_ENVIO_SERV")).size(), 1);
        EXPECT_EQ(dois.filter(QStringLiteral("Pág .: 2")).size(), 1);
    }
}

// ---------------------------------------------------------------------------------------------
// The stock relation and the product panel

TEST_F(TelaCmerPaineis, APurchasesStockUnitsArePrintedOnceAndAProductNarrowsTheSearch)
{
    DEREC_FRMPSS_RMR_CMER& t = mostrar("ESTORNAR", "ES01-ESTORNAR ENVIO RMR", 54002);
    EXPECT_EQ(t.LBLIDtRMR->text(), "8");
    // the invoice's items on the items tab; the units marked active on "RelEstoque"
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 5), "PN CLIENTE");
    // Stops here if the tab is hidden, as the grid and the print button checked next belong to it.
    ASSERT_TRUE(t.TABGERAL->TabVisible(8));
    EXPECT_EQ(coluna(*t.GRIDRELESTOQUE, 0), (QStringList{"54601", "54602"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    ASSERT_TRUE(t.visivel("BTIMPRELEST"));
    clicar(t, "BTIMPRELEST");
    EXPECT_FALSE(t.visivel("BTIMPRELEST"));
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "RELATORIOS");
    const QStringList l = linhas(d.paginas.at(0));
    EXPECT_EQ(l.filter(QStringLiteral("RMR - RELESTQ >>>>>>  54002")).size(), 1);
    EXPECT_TRUE(l.contains(QStringLiteral("0:Foram selecionados >> 2 Items")));
    // One dashed line for each of the two units, so neither is printed twice.
    EXPECT_EQ(l.filter("137:------").size(), 2);
    EXPECT_EQ(l.filter(QStringLiteral("7:54601 | 16:ES5402 | 25:MODULO DE ESTOQUE CINQUENTA")).size(), 1);

    // the search tab: a stock product sought under the service products is not found
    clicar(t, "BTCANCELAR");
    // Cancelling went back to the start, so the option is chosen anew to fill the search list.
    // Sending 54001 must be in that list now, or its absence after the product search would prove
    // nothing.
    escolherTexto(t, "CMBSEL", "ES01-ESTORNAR ENVIO RMR");
    EXPECT_TRUE(listados(t).contains(envio(54001)));
    // a stock product is found among the stock products only; the search lists its sendings only
    paineis_teste::produtoPorTipo(mensagens, t, t.painel);
    clicar(t, "BTPESQUISAR");
    // Compared as a whole list: 54002 is there and 54001 has gone.
    EXPECT_EQ(listados(t), envios({54002}));
    EXPECT_EQ(t.TABGERAL->Tab(), 6);
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
}

TEST_F(TelaCmerPaineis, TheProductLookupsChoiceFillsThePanel)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    clicar(t, "BTCSTPRODUTO");
    // The lookup was opened by the click and is fetched from the registry by its name; porNome
    // gives nullptr for a screen that is not loaded.
    auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(*Registro::porNome("SIS_FRMACESSO_CSTPRODUTO"));
    EXPECT_EQ(telas.aberturas().back().contexto, "CMER RMR RECEBIMENTO");
    digitar(d, "TXTPESQUISA", "PLACA DE SERVICO CINQUENTA");
    teclar(d, "TXTPESQUISA", 13);
    // Heading plus one product, so row 1 clicked below can be no other.
    ASSERT_EQ(d.GRIDESTOQUE->Rows(), 2);
    suporte::clicarGrade(d, "GRIDESTOQUE", 1, 3);
    clicar(d, "BTCONFIRMAR");
    // Confirming unloads the lookup, so d must not be used from here on.
    EXPECT_EQ(Registro::porNome("SIS_FRMACESSO_CSTPRODUTO"), nullptr);
    EXPECT_EQ(t.LBLCODPROD->text(), "54501");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "SV5401");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    // The chosen product's frame takes the place of the one offering the choice.
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    clicar(t, "BTPESQUISAR");
    // the released sending of 54003 is finished: not listed
    EXPECT_EQ(listados(t), envios({54001}));
}

// ---------------------------------------------------------------------------------------------
// The party and date panels

TEST_F(TelaCmerPaineis, AHeadquartersChosenOpensTheBranchPickerAndTheBranchComesBack)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    auto* tipo = t.controleComo<Combo>("CMBTIPORAZAO");
    EXPECT_EQ(itens(*tipo), (QStringList{"CLIENTE", "EMPRESA", "FORNECEDOR"}));
    // No kind of party is chosen at first, while the order and the date filter checked next do
    // have a starting value.
    EXPECT_EQ(tipo->text(), "");
    EXPECT_EQ(t.legenda("CMBORDENAR"), "Nr Protocolo");
    EXPECT_EQ(t.legenda("CMBFILTRO"), QStringLiteral("Data Emissão"));
    escolherTexto(t, "CMBTIPORAZAO", "CLIENTE");
    // the kind narrows the search at once; the branches are not listed
    EXPECT_EQ(t.LBLIDtRS->text(), "1");
    // A count of exactly 1 shows the headquarters is offered once, not again for its branches.
    EXPECT_EQ(itens(*t.CMBRAZAOSOCIAL).count("REDE CINQUENTA E QUATRO SA"), 1);
    // Choosing a party that has branches opens the branch picker from within the selection, so it
    // is already the last opening recorded on the next line.
    escolherTexto(t, "CMBRAZAOSOCIAL", "REDE CINQUENTA E QUATRO SA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "CMER RMR RECEBIMENTO");
    auto& f = static_cast<dialogs::SIS_SUBFRMFILIAL&>(*Registro::porNome("SIS_SUBFRMFILIAL"));
    escolherTexto(f, "CMBRAZAO", "FILIAL NORTE");
    clicar(f, "BtConfirma");
    // The branch's own code, not that of the headquarters chosen in the list; the search below
    // therefore finds the sending of 54002 alone.
    EXPECT_EQ(t.LBLCRS->text(), "5402");
    EXPECT_EQ(t.legenda("LBLTIPOCST_RS"), "FILIAL");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), envios({54002}));

    // start over: the name emptied, the kind's type still narrowing
    escolherTexto(t, "CMBSEL", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    // The panel is looked at on its own tab after the option is chosen again; the frame showing
    // the chosen party must be gone.
    escolherAba(t, "TABGERAL", 7);
    EXPECT_FALSE(t.visivel("FRAMOSTRARRS"));
}

TEST_F(TelaCmerPaineis, TheDateFilterChecksWhatIsTypedAndNarrowsTheSearch)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    // The lambda reads the list at the moment the shared scenario calls it, so each check sees the
    // current rows and not a copy taken beforehand.
    paineis_teste::periodoErradoOuIncompleto(mensagens, t, t.paineis, "10062024", [&t] { return listados(t); });
    // Dates are typed as bare digits, day first: 11062024 stands for 11/06/2024.
    digitar(t, "MSKDATAFIM", "11062024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), envios({54001, 54002}));
}

// ---------------------------------------------------------------------------------------------
// The reversal

class TelaCmerEstorno : public TelaCmerPaineis {
protected:
    // The laboratory's released sending of 54003 on the reversal tab, its reason and
    // justification given and the box ticked.
    DEREC_FRMPSS_RMR_CMER& preparar(const char* processo, const char* motivo, const char* justificativa)
    {
        // A nullptr for motivo or justificativa means that the user gives none. The steps below
        // then skip that input, which is how the refusal cases are set up.
        DEREC_FRMPSS_RMR_CMER& t = mostrar("ESTORNAR", processo, 54003);
        escolherAba(t, "TABGERAL", 10);
        if (motivo) escolherTexto(t, "CMBJUSTIFICATIVA", QString::fromUtf8(motivo));
        // Emptied even when no text follows, because the justification outlives a restart of the
        // screen and an earlier one would otherwise count as given.
        t.TXTJUSTIFICATIVA->clear();
        if (justificativa) digitar(t, "TXTJUSTIFICATIVA", QString::fromUtf8(justificativa));
        // the box clicked into its ticked state (it may stand ticked from before)
        for (int i = 0; i < 2 && !t.visivel("BTESTORNAR"); ++i) clicar(t, "CHKESTORNO");
        return t;
    }
    static QString posicao() { return valor("SELECT SPS FROM derec_rmr_posicao WHERE RMR = 54003"); }
    static QString itensRmr()
    {
        // The items' statuses joined in item order, for example "999,999,999,999" for the four
        // items before a reversal. ORDER BY matters, as without it the order of the values is not
        // guaranteed.
        return valor("SELECT GROUP_CONCAT(SPS ORDER BY ITEM) FROM derec_rmr_reldados WHERE RMR = 54003");
    }
};

TEST_F(TelaCmerEstorno, TheLaboratorysReleaseIsReversedWithOneLogRowAndTheSendingBackAt200)
{
    DEREC_FRMPSS_RMR_CMER& t =
        preparar("ES02-ESTORNAR LIBERACAO LABORATORIO", "LIBERACAO INDEVIDA", "ENVIADO POR ENGANO");
    // The reason chosen is turned into its code, which must turn up again as CES in the log row.
    EXPECT_EQ(t.LBLCES->text(), "3");
    // Announced in the order the boxes appear: first the question, answered Yes, then the success
    // message with the sending's number.
    mensagens.esperar(PERGUNTA_LABORATORIO, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + t.LBLnENVIO->text() +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO"));
    clicar(t, "BTESTORNAR");
    const auto log = consultar("SELECT * FROM sis_reg_estorno");
    ASSERT_EQ(log.recordCount(), 1);
    // Column names with the text each must hold. The date and time come from the test clock, and
    // JUSTIFICATIVA is the text typed in preparar.
    const std::pair<const char*, QString> colunas[] = {{"PSE", "9407"},
                                                       {"CTRL", "RMR"},
                                                       {"NR_CTRL", "54003"},
                                                       {"CES", "3"},
                                                       {"JUSTIFICATIVA", "ENVIADO POR ENGANO"},
                                                       {"CUS", "1"},
                                                       {"DT_EM", "17/12/2026"},
                                                       {"HR_EM", "10:00:00"},
                                                       {"SIT_REG", "E"}};
    for (const auto& [c, v] : colunas) EXPECT_EQ(log[QLatin1String(c)].texto(), v) << c;
    // The log number is compared with the stored row instead of a fixed value, so the test does
    // not depend on the numbering.
    EXPECT_EQ(t.LBLREGESTORNO->text(), log["NR_REGEST"].texto());
    EXPECT_EQ(contar("sis_reg_estorno_detalhe"), 0);
    // the position and every live item row; the cancelled one keeps its own status; the release
    // stamps stay
    EXPECT_EQ(posicao(), "200");
    // Items 1, 2 and 4 go back to 200. Before the reversal all four read 999, so the cancelled
    // third item cannot be recognised by SPS alone.
    EXPECT_EQ(itensRmr(), "200,200,999,200");
    EXPECT_EQ(valor("SELECT DT_LDP FROM derec_rmr_posicao WHERE RMR = 54003"), "14/06/2024");
    // A successful reversal takes the screen back to the start by itself.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // reason, justification and tick survive the restart
    escolherTexto(t, "CMBSEL", "ES02-ESTORNAR LIBERACAO LABORATORIO");
    EXPECT_EQ(t.LBLCES->text(), "3");
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "ENVIADO POR ENGANO");
    EXPECT_EQ(t.CHKESTORNO->Value(), 1);
}

TEST_F(TelaCmerEstorno, RefusalsAndOtherProcessesChangeNoStatus)
{
    // One attempt that must leave the data alone. With mensagem set, that box is awaited in the
    // style estilo; with nullptr the question is awaited and answered with resposta.
    struct Caso {
        const char* nome;
        const char* processo;
        const char* motivo;
        const char* justificativa;
        const char* mensagem;  // a refusal; nullptr: the question
        int resposta;
        int estilo;  // the refusal's box
        const char* depois;  // the step the screen stands at afterwards
    };
    const Caso casos[] = {
        {"no reason", "ES02-ESTORNAR LIBERACAO LABORATORIO", nullptr, "X", "POR FAVOR INFORMAR O MOTIVO DO ESTORNO", 0,
         OK_SOMENTE, "CONCLUIR"},
        {"no justification", "ES02-ESTORNAR LIBERACAO LABORATORIO", "LIBERACAO INDEVIDA", nullptr,
         "POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO", 0, OK_SOMENTE, "CONCLUIR"},
        {"answered No", "ES02-ESTORNAR LIBERACAO LABORATORIO", "LIBERACAO INDEVIDA", "X", nullptr, RESP_NAO, 0,
         "INICIAR"},
        // a released sending is no longer the send's to undo: refused before the question
        {"the send of a released sending", "ES01-ESTORNAR ENVIO RMR", "ENVIO INDEVIDO", "X",
         "O RMR NR 54003 NÃO TEM ENVIO AGUARDANDO O DESTINO: O ESTORNO DO ENVIO (ES01) DESFAZ UM ENVIO QUE O DESTINO "
         "AINDA NÃO LIBEROU NEM RECUSOU. NADA FOI GRAVADO - UMA LIBERAÇÃO DO LABORATORIO SE ESTORNA PELA "
         "ES02-ESTORNAR LIBERACAO LABORATORIO",
         0, EXCLAMACAO, "INICIAR"},
    };
    // The cases share one screen and one protocol. That works because none of them may change a
    // status: each finds the sending at 999 as the one before left it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the log so that the count of 0 below speaks for this case alone.
        executar("DELETE FROM sis_reg_estorno");
        DEREC_FRMPSS_RMR_CMER& t = preparar(c.processo, c.motivo, c.justificativa);
        // A reason's code also survives a restart, so skipping the choice is not enough to have
        // none; the label is emptied by hand.
        if (!c.motivo) t.LBLCES->clear();
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem), c.estilo);
        else if (QString::fromUtf8(c.processo).startsWith("ES02"))
            mensagens.esperar(PERGUNTA_LABORATORIO, SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        else
            mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RMR ? "), SIM_NAO, QStringLiteral("ATENÇÃO"),
                              c.resposta);
        clicar(t, "BTESTORNAR");
        // The two missing inputs leave the screen at CONCLUIR, where they can still be given;
        // answering No or being refused outright leads back to INICIAR.
        EXPECT_EQ(t.LBLPROCESSO->text(), c.depois);
        // a reason not chosen puts its list first in the tab order
        if (!c.motivo) EXPECT_EQ(t.TabIndex("CMBJUSTIFICATIVA"), 0);
        EXPECT_EQ(contar("sis_reg_estorno"), 0);
        // Both the sending and its items are checked, since the status is kept in two tables.
        EXPECT_EQ(posicao(), "999");
        EXPECT_EQ(itensRmr(), "999,999,999,999");
    }
}

TEST_F(TelaCmerEstorno, AReasonNoLongerRegisteredLeavesNoCodeBehind)
{
    DEREC_FRMPSS_RMR_CMER& t = preparar("ES02-ESTORNAR LIBERACAO LABORATORIO", "LIBERACAO INDEVIDA", "X");
    EXPECT_EQ(t.LBLCES->text(), "3");
    // The list was filled before this delete and still offers the text, so the user can pick a
    // reason whose row has gone.
    executar("DELETE FROM ztr_estorno WHERE STATUS = 'SETOR ERRADO'");
    escolherTexto(t, "CMBJUSTIFICATIVA", "SETOR ERRADO");
    // The failed lookup must clear the code 3 of the earlier choice; if it stayed, the reversal
    // would be logged under a reason not chosen.
    EXPECT_EQ(t.LBLCES->text(), "");
    mensagens.esperar("POR FAVOR INFORMAR O MOTIVO DO ESTORNO");
    clicar(t, "BTESTORNAR");
    // The refusal puts the focus on the reason list, where the user has to act.
    EXPECT_EQ(t.controleComFoco(), t.CMBJUSTIFICATIVA);
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
}

TEST_F(TelaCmerEstorno, AFailingItemUpdateLeavesNoLogRowAndTheSendingAsItWas)
{
    // The sending is loaded and filled in before the trigger exists, so the failure can come only
    // from the reversal's own update.
    DEREC_FRMPSS_RMR_CMER& t = preparar("ES02-ESTORNAR LIBERACAO LABORATORIO", "LIBERACAO INDEVIDA", "X");
    // MySQL raises the error before a row is updated, which makes the item update fail while the
    // reversal is under way.
    executar(
        "CREATE TRIGGER itens_presos_cmer BEFORE UPDATE ON derec_rmr_reldados FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'itens presos'");
    // Drops the trigger when the test is left in any way, by a failed ASSERT or an exception too.
    // A trigger left behind would block item updates in whatever uses this database next.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS itens_presos_cmer"); }
    } remover;
    mensagens.esperar(PERGUNTA_LABORATORIO, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    // The expected report is announced before the click, like a message box; the click then ends
    // the program, which reaches the test as the exception ProgramaEncerrado.
    mensagens.esperarRelatorioErro(1, "D-0479-00002", "BTESTORNAR_Click");
    EXPECT_THROW(clicar(t, "BTESTORNAR"), plataforma::ProgramaEncerrado);
    // Checked from the database after the failure: whichever write came first, neither a log row
    // nor a changed position may remain.
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
    EXPECT_EQ(posicao(), "999");
}

}  // namespace
