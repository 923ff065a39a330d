// The product lookup, opened from screens that carry the openers' captions and controls.

#include "comum.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/abridores.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace testes;
using dialogs::SIS_FRMACESSO_CSTPRODUTO;
using PreparoConsulta = dialogs::PreparoConsultaProduto;

namespace {

const QString ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
// The blank at the end belongs to the text the lookup shows; without it the expected message would
// not match.
const QString NADA_NA_PESQUISA = "NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ";
const QString NENHUM_REGISTRO = "NÃO FOI SELECIONADO NENHUM REGISTRO !";

// Fixture of the lookup tests. abrir presses the opener's own button and hands back the lookup
// that this opened, pesquisar runs a search in it and produtos reads the result. The references
// point at registered screens, so they must not be used once the lookup has closed or
// Registro::descarregarTudo has run.
class ConsultaProduto : public Dialogos {
protected:
    // The opener presses its product search button; the lookup stands open over it.
    SIS_FRMACESSO_CSTPRODUTO& abrir(TelaAbridora& a)
    {
        clicar(a, "BTCSTPRODUTO");
        return consulta();
    }
    // The default opener has a caption without a set-up of its own, so a test that names no opener
    // sees the lookup's plain defaults: stock kind 1 and an empty LBLOPERACAO.
    SIS_FRMACESSO_CSTPRODUTO& abrir(const QString& abridora_ = "KORVANTE_FRMSTECNICO")
    {
        return abrir(abridora(abridora_));
    }
    static SIS_FRMACESSO_CSTPRODUTO& consulta()
    {
        return dialogo<SIS_FRMACESSO_CSTPRODUTO>("SIS_FRMACESSO_CSTPRODUTO");
    }
    // Asks porNome, which gives null for a screen that is not open; telaPorNome would not do here,
    // as it is the call that brings a screen up.
    static bool aberta() { return Registro::porNome("SIS_FRMACESSO_CSTPRODUTO") != nullptr; }

    // The box is cleared first because digitar adds to the text already there. The search itself
    // runs on Enter, key code 13.
    static void pesquisar(SIS_FRMACESSO_CSTPRODUTO& d, const QString& texto)
    {
        d.TXTPESQUISA->clear();
        digitar(d, "TXTPESQUISA", texto);
        teclar(d, "TXTPESQUISA", 13);
    }
    // Column 0 holds the CODPROD. A product fills one row for each of its customer part numbers,
    // so 2001 with PNC-A, PNC-B and PNC-C is read three times.
    static QStringList produtos(const SIS_FRMACESSO_CSTPRODUTO& d) { return coluna(*d.GRIDESTOQUE, 0); }
};

// Fixes the state the lookup opens in when its opener imposes nothing. Other tests lean on these
// defaults, above all the name search, the match on any part of the name, the order by description
// and OPTGERAL.
TEST_F(ConsultaProduto, OpensOnTheSearchTabWithTheNameSearchByDescription)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMACESSO_CSTPRODUTO");
    // The context recorded for the opening is the opener's LBLFORMULARIO caption, not its screen
    // name KORVANTE_FRMSTECNICO.
    EXPECT_EQ(telas.aberturas()[0].contexto, "SUPERVISOR TECNICO");
    EXPECT_TRUE(telas.aberturas()[0].modal);

    EXPECT_EQ(d.windowTitle(), "CONSULTA DE PRODUTOS");
    EXPECT_TRUE(d.TABGERAL->TabVisible(0));
    EXPECT_FALSE(d.TABGERAL->TabVisible(1));
    EXPECT_FALSE(d.TABGERAL->TabVisible(2));
    EXPECT_EQ(d.TABGERAL->Tab(), 0);
    EXPECT_EQ(d.legenda("CMBCSTESTOQUE"), "DIRETO GRID");
    EXPECT_EQ(itens(*d.CMBCSTESTOQUE).size(), 19);  // the kinds offered here, "PESQUISA" is not
    EXPECT_FALSE(itens(*d.CMBCSTESTOQUE).contains("PESQUISA"));
    EXPECT_EQ(d.legenda("CMBORDEM"), "DESCRIÇÃO");
    EXPECT_EQ(d.legenda("CmbProducao"), "");
    EXPECT_EQ(itens(*d.CmbProducao), QStringList({"LINHA GABINETES", "LINHA PLACAS", "TODOS"}));
    EXPECT_TRUE(d.visivel("FRAGRID"));
    for (const char* area : {"FRAPROCURA", "FRACODIGOPECA", "FRAPNCLIENTE"}) EXPECT_FALSE(d.visivel(area)) << area;
    EXPECT_EQ(d.legenda("LBLMNOME"), "NOME DO PRODUTO");
    EXPECT_EQ(d.legenda("FRAGRID"), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    EXPECT_TRUE(d.marcado("OPTQQPARTE"));
    EXPECT_TRUE(d.marcado("OPTGERAL"));
    EXPECT_FALSE(d.visivel("BTCONFIRMAR"));
    EXPECT_FALSE(d.visivel("BTPESQUISAR"));
    for (const char* b : {"BtSair", "BTVOLTAR", "BTAJUDA"}) EXPECT_TRUE(d.visivel(b)) << b;
    EXPECT_EQ(d.legenda("LBLOPERACAO"), "");
    EXPECT_EQ(d.legenda("LBLTE"), "1");
    EXPECT_EQ(d.legenda("LBLESTOQUE"), "ESTOQUE DE VENDA");
    EXPECT_EQ(d.legenda("LBLCFS"), "228");
    EXPECT_EQ(d.legenda("LBLPSE"), "304");
    EXPECT_EQ(G_OCIOSO, "NÃO");

    // the product tab stands hidden: its controls cannot be reached
    EXPECT_THROW(clicar(d, "OPTTIPO_SERVICO"), FalhaTeste);
    // no help of its own: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    // The expected message is announced before this click; consumido then proves that it really
    // appeared, and the lookup must still be open afterwards.
    clicar(d, "BTAJUDA");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(aberta());
}

TEST_F(ConsultaProduto, TheNameSearchListsActiveProductsByMatchModeOneRowPerCustomerPartNumber)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    digitar(d, "TXTPESQUISA", "pla,ca");
    EXPECT_EQ(d.TXTPESQUISA->text(), "PLACA");  // upper case, the comma refused
    struct Caso {
        const char* opcao;
        QStringList produtos;
        QStringList partNumbers;
    };
    // The three modes applied to PLACA: "PLACA MAE ATX" (2001) begins with it, "SUPORTE PARA
    // PLACA" (2003) ends with it, and 2002 only contains it, so it is listed by OPTQQPARTE alone.
    // The rows stand in order of description, which is why 2002 comes first and 2003 last.
    const Caso casos[] = {
        {"OPTQQPARTE", {"2002", "2001", "2001", "2001", "2003"}, {"", "PNC-A", "PNC-B", "PNC-C", ""}},
        {"OPTCOMECA", {"2001", "2001", "2001"}, {"PNC-A", "PNC-B", "PNC-C"}},
        {"OPTFIM", {"2003"}, {""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        // The typed text stays in the box through the whole loop; only the match mode changes, and
        // Enter searches again with it.
        clicar(d, c.opcao);
        teclar(d, "TXTPESQUISA", 13);
        EXPECT_EQ(produtos(d), c.produtos);
        EXPECT_EQ(coluna(*d.GRIDESTOQUE, 2), c.partNumbers);
        EXPECT_EQ(d.qtdeLinhas(), c.produtos.size());
        EXPECT_EQ(d.GRIDESTOQUE->Row(), c.produtos.size());  // the last row loaded is current
    }
    EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(0, 3), "DESCRIÇÃO DO PRODUTO");
    EXPECT_EQ(d.GRIDESTOQUE->ColWidth(3), 6000);
    // Row 1 is 2003 here because OPTFIM ran last and left a single row. Another order of the cases
    // would put another product in it.
    EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(1, 3), "SUPORTE PARA PLACA");

    // nothing found: the message, and the list stays empty
    mensagens.esperar(NADA_NA_PESQUISA);
    pesquisar(d, "teclado");
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);

    // the search while typing: every change reloads the list
    clicar(d, "LBLMNOME");
    EXPECT_EQ(d.legenda("FRAGRID"), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    // The loop above left the match at the end of the name switched on, so the match on any part
    // is restored before the next search.
    clicar(d, "OPTQQPARTE");
    d.TXTPESQUISA->clear();
    digitar(d, "TXTPESQUISA", "gab");
    EXPECT_EQ(produtos(d), QStringList({"2006"}));
    clicar(d, "LBLLIMPARPESQUISA");
    EXPECT_EQ(d.TXTPESQUISA->text(), "");
    EXPECT_EQ(produtos(d), QStringList({"2006"}));  // the list stays
    // The same label switches the search while typing on and off, so this second click brings back
    // the caption for searching on Enter.
    clicar(d, "LBLMNOME");
    EXPECT_EQ(d.legenda("FRAGRID"), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
}

// Takes one list of five rows and changes a single setting at a time, so each difference in the
// result comes from the order, the stock option or the stock kind.
TEST_F(ConsultaProduto, OrderStockOptionAndStockKindNarrowOrSortTheList)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    pesquisar(d, "placa");
    struct Caso {
        const char* ordem;
        QStringList produtos;
    };
    // By price 2002 comes first and 2001 last; by code the rows run from 2001 to 2003. Both cases
    // keep all five rows, as the order must sort and not filter, and the three rows of 2001 stay
    // together.
    const Caso casos[] = {
        {"PREÇO", {"2002", "2003", "2001", "2001", "2001"}},
        {"CODIGO", {"2001", "2001", "2001", "2002", "2003"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        escolherTexto(d, "CMBORDEM", QString::fromUtf8(c.ordem));
        // Enter is pressed after every choice of order, so this does not show that choosing an
        // order reloads the list by itself.
        teclar(d, "TXTPESQUISA", 13);
        EXPECT_EQ(produtos(d), c.produtos);
    }
    // No Enter follows here: the click alone must cut the five rows to the three of 2001, since
    // 2002 and 2003 have nothing on the shelf in this stock kind.
    clicar(d, "OPTATUAL");  // reloads: only what is on the shelf of stock kind 1
    EXPECT_EQ(produtos(d), QStringList({"2001", "2001", "2001"}));
    clicar(d, "OPTGERAL");
    EXPECT_EQ(produtos(d).size(), 5);

    // the external-repair report searches stock kind 3
    clicar(d, "BtSair");
    // The first lookup is closed before another opener brings it up again, and from here on only r
    // may be used, not d.
    SIS_FRMACESSO_CSTPRODUTO& r = abrir("CTRLEPROD_FRMCTRLEPF_CSTRELEST");
    EXPECT_EQ(r.legenda("LBLESTOQUE"), "ESTOQUE DE REPARO");
    pesquisar(r, "placa");
    // The stock kind changes which products are listed, not just their quantities: in kind 3 the
    // same search no longer gives 2002. OPTATUAL then drops 2003 as well and leaves 2001.
    EXPECT_EQ(produtos(r), QStringList({"2001", "2001", "2001", "2003"}));
    clicar(r, "OPTATUAL");
    EXPECT_EQ(produtos(r), QStringList({"2001", "2001", "2001"}));
}

TEST_F(ConsultaProduto, ARowChosenShowsTheProductTabAndPesquisarStartsAgain)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    // the product key and the part-number key stay in view while their grids scroll sideways
    EXPECT_EQ(d.GRIDESTOQUE->FixedCols(), 1);
    EXPECT_EQ(d.GRIDPNCLIENTE->FixedCols(), 1);
    // The five rows found are the map for the row numbers below: row 1 is 2002, rows 2 to 4 are
    // 2001 with PNC-A, PNC-B and PNC-C, and row 5 is 2003. Row 0 is the header.
    pesquisar(d, "placa");
    clicarGrade(d, "GRIDESTOQUE", 0, 3);  // the header row chooses nothing
    EXPECT_EQ(d.TABGERAL->Tab(), 0);
    clicarGrade(d, "GRIDESTOQUE", 2, 3);  // PLACA MAE ATX with PNC-A
    EXPECT_FALSE(d.TABGERAL->TabVisible(0));
    EXPECT_TRUE(d.TABGERAL->TabVisible(1));
    EXPECT_EQ(d.TABGERAL->Tab(), 1);
    EXPECT_TRUE(d.visivel("BTCONFIRMAR"));
    EXPECT_TRUE(d.visivel("BTPESQUISAR"));
    const std::pair<const char*, const char*> rotulos[] = {
        {"LBLCODPROD", "2001"},
        {"LBLCODIGO", "PL-2001"},
        {"LBLPRODUTO", "PLACA MAE ATX"},
        {"LBLPNCLIENTE", "PNC-A"},
        {"LBLCLASSEFISCAL", "84718000"},
        {"LBLNCM", "84718000"},
        {"LBLFABRICANTE", "FABRICANTE PLACAS"},
        {"LBLMARCA", "MARCA PLACAX"},
        {"LBLuCOM", "UN"},
        {"LBLuTRIB", "UN"},
        {"LBLQTD_ATUAL", "5"},
        {"LBLSPE", "1"},
        {"LBLSTATUS_SITPECA", "DISPONIVEL"},
    };
    for (auto [rotulo, valor] : rotulos) EXPECT_EQ(d.legenda(rotulo), QString::fromUtf8(valor)) << rotulo;
    // The name "PLACA MAE ATX" has 13 characters, well within the 30 that are shown at 18 points.
    EXPECT_EQ(d.LBLPRODUTO->FontSize(), 18);
    // The grid on the product tab lists every customer part number of the product, though the row
    // picked stood for PNC-A alone.
    EXPECT_EQ(coluna(*d.GRIDPNCLIENTE, 2), QStringList({"PNC-A", "PNC-B", "PNC-C"}));
    EXPECT_EQ(coluna(*d.GRIDPNCLIENTE, 1), QStringList({"PN CLIENTE CEM", "PN CLIENTE CEM", "PN CLIENTE OUTRO"}));
    EXPECT_EQ(coluna(*d.GRIDPNCLIENTE, 4), QStringList({"PL-2001", "PL-2001", "PL-2001"}));

    // Starting again must empty the product labels as well as change the tab; a key left in
    // LBLCODPROD would still count as a choice.
    clicar(d, "BTPESQUISAR");
    EXPECT_EQ(d.TABGERAL->Tab(), 0);
    EXPECT_FALSE(d.TABGERAL->TabVisible(1));
    EXPECT_EQ(d.legenda("LBLCODPROD"), "");
    EXPECT_EQ(d.legenda("LBLCODIGO"), "");
    EXPECT_EQ(d.legenda("CMBCSTESTOQUE"), "DIRETO GRID");
    EXPECT_EQ(d.legenda("CMBORDEM"), "DESCRIÇÃO");
    EXPECT_FALSE(d.visivel("BTCONFIRMAR"));

    // a product without a counter row has quantity 0, without part numbers an empty grid
    pesquisar(d, "placa");
    clicarGrade(d, "GRIDESTOQUE", 1, 0);  // the fixed CODPROD column picks its row as well
    EXPECT_EQ(d.legenda("LBLCODPROD"), "2002");
    EXPECT_EQ(d.legenda("LBLQTD_ATUAL"), "0");
    EXPECT_EQ(d.legenda("LBLPNCLIENTE"), "");
    // One row means the header alone, so the part numbers of 2001 shown before are gone.
    EXPECT_EQ(d.GRIDPNCLIENTE->Rows(), 1);
    EXPECT_EQ(d.GRIDPNCLIENTE->TextMatrix(0, 3), "NOME PN CLIENTE");
}

// Traces the size steps of the product name: up to 30 characters 18 points, 31 to 51 characters 12
// points, 52 to 100 characters 10 points. Beyond 100 nothing is set, so the result depends on the
// product shown before.
TEST_F(ConsultaProduto, TheProductNameIsShownSmallerTheLongerItIs)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    struct Caso {
        int caracteres;
        double pontos;
    };
    // a name longer than 100 characters keeps the size the last one had
    const Caso casos[] = {{30, 18}, {31, 12}, {51, 12}, {52, 10}, {100, 10}, {101, 10}, {1, 18}, {101, 18}};
    // The order of the cases matters, and one lookup stays open for all of them. The first name of
    // 101 characters follows one of 100 and keeps 10 points; the second follows one of a single
    // character and keeps 18.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caracteres);
        executar("UPDATE sis_produto SET NOME_PRODUTO = ? WHERE CODPROD = 2006", {QString(c.caracteres, 'G')});
        // The product is searched by CODPROD because its name changes in each round. The kind has
        // to be chosen again every time, since BTPESQUISAR at the end of the round puts the combo
        // back on "DIRETO GRID".
        escolherTexto(d, "CMBCSTESTOQUE", "CODPROD");
        digitar(d, "TXTCODIGOESTOQUE", "2006");
        teclar(d, "TXTCODIGOESTOQUE", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        EXPECT_EQ(d.LBLPRODUTO->text().size(), c.caracteres);
        EXPECT_EQ(d.LBLPRODUTO->FontSize(), c.pontos);
        clicar(d, "BTPESQUISAR");
    }
}

// A row in the list is no proof that the product still exists. The click reads the product again,
// and when that finds nothing the confirmation has to be refused with the opener left as it was.
TEST_F(ConsultaProduto, ConfirmingWithoutAProductRefusesAndAProductGoneMeanwhileIsNoChoice)
{
    TelaAbridora& a = abridora("DEREC_FRMRELATORIOS");
    SIS_FRMACESSO_CSTPRODUTO& d = abrir(a);
    pesquisar(d, "placa");
    // The change comes after the search on purpose: the list still shows 2003 in its row 5, while
    // the table no longer offers it as active.
    executar("UPDATE sis_produto SET SIT_REG = 'X' WHERE CODPROD = 2003");  // cancelled meanwhile
    clicarGrade(d, "GRIDESTOQUE", 5, 3);
    EXPECT_EQ(d.TABGERAL->Tab(), 1);
    EXPECT_EQ(d.legenda("LBLCODPROD"), "");  // not a bare key handed back
    mensagens.esperar("NÃO FOI SELECIONADO UM ITEM !", INFORMACAO, ATENCAO);
    clicar(d, "BTCONFIRMAR");
    // After the refusal G_VER stands at "VER", the lookup stays open for another choice, and the
    // opener still shows its search frame with no product key.
    EXPECT_EQ(G_VER, "VER");
    EXPECT_TRUE(aberta());
    EXPECT_EQ(a.legenda("LBLCODPROD"), "");
    EXPECT_TRUE(a.visivel("FRAPRODUTO"));
}

// Runs the searches that share the one code box, TXTCODIGOESTOQUE, through found, unknown and
// cancelled products, and checks what the box accepts.
TEST_F(ConsultaProduto, CodeSearches)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    escolherTexto(d, "CMBCSTESTOQUE", "CODIGO");
    EXPECT_TRUE(d.visivel("FRACODIGOPECA"));
    EXPECT_FALSE(d.visivel("FRAGRID"));
    EXPECT_EQ(d.legenda("FRACODIGOPECA"), "INFORME O CODIGO E TECLE ENTER ");
    EXPECT_EQ(d.legenda("LBLMCODIGO"), "CODIGO");
    // as many characters are typed as a product code holds (255), no more; a pasted code stays
    // whole, cut it would be another code
    digitar(d, "TXTCODIGOESTOQUE", QString(256, QLatin1Char('7')));
    EXPECT_EQ(d.TXTCODIGOESTOQUE->text(), QString(255, QLatin1Char('7')));
    d.TXTCODIGOESTOQUE->clear();
    colar(d, "TXTCODIGOESTOQUE", QString(256, QLatin1Char('8')));
    EXPECT_EQ(d.TXTCODIGOESTOQUE->text(), QString(256, QLatin1Char('8')));
    d.TXTCODIGOESTOQUE->clear();

    struct Caso {
        const char* consulta;
        const char* digitado;
        const char* mensagem;  // nullptr: none
        QStringList produtos;
    };
    // A code that no product has and the code of a cancelled product end in different messages:
    // "pl-9999" selects no record, while "pl-2004" is known but leaves the list empty. For CODPROD
    // the letters are dropped while typing, so "2x0a03" becomes 2003. The part number "oem-2001"
    // leads to product 2001 and so to its three rows.
    const Caso casos[] = {
        {"CODIGO", "pl-2001", nullptr, {"2001", "2001", "2001"}},
        {"CODIGO", "pl-9999", "NÃO FOI SELECIONADO NENHUM REGISTRO !", {}},
        {"CODIGO", "999999", "NÃO FOI SELECIONADO NENHUM REGISTRO !", {}},
        {"CODIGO", "pl-2004", "NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ", {}},  // cancelled
        {"CODPROD", "2x0a03", nullptr, {"2003"}},                                  // digits only
        {"PARTNUMBER", "oem-2001", nullptr, {"2001", "2001", "2001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + " " + c.digitado);
        escolherTexto(d, "CMBCSTESTOQUE", c.consulta);
        digitar(d, "TXTCODIGOESTOQUE", c.digitado);
        if (c.mensagem) {
            const QString m = QString::fromUtf8(c.mensagem);
            // The two messages also differ in kind and title, so the text in the table decides
            // which form is expected. It must equal NENHUM_REGISTRO exactly, or the wrong form is
            // announced.
            if (m == NENHUM_REGISTRO) mensagens.esperar(m, INFORMACAO, ATENCAO);
            else mensagens.esperar(m);
        }
        teclar(d, "TXTCODIGOESTOQUE", 13);
        EXPECT_EQ(produtos(d), c.produtos);
        // The grid keeps its seven product columns when the search finds nothing too.
        EXPECT_EQ(d.GRIDESTOQUE->Cols(), 7);
    }
    // This holds because PARTNUMBER is the last case; a case added after it would leave the box at
    // the width of its own kind.
    EXPECT_EQ(d.TXTCODIGOESTOQUE->width(), px(3375));  // the part-number box is the wide one
}

// Choosing a kind must do two things that pull apart: prepare the kind's box as the next stop of
// the Tab key, and yet not move the cursor there.
TEST_F(ConsultaProduto, AKindChosenInItsComboMakesItsBoxTheFirstTabStopAndLeavesTheFocusInTheCombo)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    // opened on the name search: the cursor waits in the name box
    EXPECT_EQ(d.controleComFoco(), d.TXTPESQUISA);
    struct Caso {
        const char* consulta;
        const char* caixa;
    };
    // The cases alternate between the two boxes, so the first tab stop has to move each time and
    // no case can pass on what the one before it left.
    const Caso casos[] = {
        {"CODIGO", "TXTCODIGOESTOQUE"},   {"DG-GRUPO", "TXTPESQUISA"}, {"PARTNUMBER", "TXTCODIGOESTOQUE"},
        {"DIRETO GRID", "TXTPESQUISA"},   {"CODPROD", "TXTCODIGOESTOQUE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.consulta);
        // every arrow key on the kinds chooses one: the focus stays where the user goes on choosing
        escolherTexto(d, "CMBCSTESTOQUE", c.consulta);
        EXPECT_EQ(d.controleComFoco(), d.CMBCSTESTOQUE);
        EXPECT_EQ(d.TabIndex(c.caixa), 0);
    }
}

// Follows the part-number search from its refusals to a hit, and then shows that the product found
// goes on limiting later searches until another part number replaces it.
TEST_F(ConsultaProduto, PartNumberSearchFindsOneProductAndLaterSearchesKeepToIt)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    escolherTexto(d, "CMBCSTESTOQUE", "PN CLIENTE");
    EXPECT_TRUE(d.visivel("FRAPNCLIENTE"));
    EXPECT_EQ(itens(*d.CMBPARTN), QStringList({"PN CLIENTE CEM", "PN CLIENTE OUTRO"}));

    mensagens.esperar("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR");
    // The two refusals have an order: with both entries missing the part number is asked for
    // first, and only when one is typed does the missing PARTN come up.
    teclar(d, "TXTPNCLIENTE", 13);
    digitar(d, "TXTPNCLIENTE", "pn.c-c");
    EXPECT_EQ(d.TXTPNCLIENTE->text(), "PNC-C");  // the point refused
    mensagens.esperar("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR");
    teclar(d, "TXTPNCLIENTE", 13);

    // Taken before the choice, so that the index 0 checked further down proves a change and not a
    // state that was there all along.
    EXPECT_NE(d.TabIndex("TXTPNCLIENTE"), 0);
    // The choice puts the key in LBLcPARTN and empties the part-number box, so the "PNC-C" typed
    // before is gone and the number has to be typed again.
    escolherTexto(d, "CMBPARTN", "PN CLIENTE CEM");
    EXPECT_EQ(d.legenda("LBLcPARTN"), QString::number(oficina::PARTN_CLIENTE));
    EXPECT_EQ(d.TXTPNCLIENTE->text(), "");
    EXPECT_EQ(d.TabIndex("TXTPNCLIENTE"), 0);  // the part number is the first stop of the Tab key
    digitar(d, "TXTPNCLIENTE", "pnc-c");  // a part number of the other kind
    mensagens.esperar(NENHUM_REGISTRO, INFORMACAO, ATENCAO);
    teclar(d, "TXTPNCLIENTE", 13);
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);

    // PNC-C belongs to this PARTN, so the same number that failed above is found now. It
    // identifies product 2001, and the list then shows all three rows of that product, not just
    // the one with PNC-C.
    escolherTexto(d, "CMBPARTN", "PN CLIENTE OUTRO");
    digitar(d, "TXTPNCLIENTE", "pnc-c");
    teclar(d, "TXTPNCLIENTE", 13);
    EXPECT_EQ(d.legenda("LBLCODPROD"), "2001");
    EXPECT_EQ(produtos(d), QStringList({"2001", "2001", "2001"}));

    // until Pesquisar, every search of this opening lists only that product
    escolherTexto(d, "CMBCSTESTOQUE", "DIRETO GRID");
    // Without the product kept from before, this search gives five rows, with 2002 and 2003 among
    // them.
    pesquisar(d, "placa");
    EXPECT_EQ(produtos(d), QStringList({"2001", "2001", "2001"}));

    // a supplier's part number: any product type, any kind
    escolherTexto(d, "CMBCSTESTOQUE", "PN FORNECEDOR");
    EXPECT_EQ(itens(*d.CMBPARTN), QStringList({"PN FORNECEDOR UM"}));
    escolherTexto(d, "CMBPARTN", "PN FORNECEDOR UM");
    digitar(d, "TXTPNCLIENTE", "pnf-9");
    teclar(d, "TXTPNCLIENTE", 13);
    // A new part-number search replaces the product kept: 2001 gives way to 2003, with no click on
    // BTPESQUISAR in between.
    EXPECT_EQ(d.legenda("LBLCODPROD"), "2003");
    EXPECT_EQ(produtos(d), QStringList({"2003"}));
}

// The opener's caption selects a row of settings: the operation, the stock kind, whether the
// opener's type is taken over, and whether the user may change it. Each case gives the opener's
// state first and the expected state of the lookup after it.
TEST_F(ConsultaProduto, TheSetUpFollowsTheOpeningContext)
{
    struct Caso {
        const char* abridora;
        bool servico;           // the opener's type option
        const char* teAbridor;  // nullptr: as the opener's own type click left it
        const char* operacao;
        const char* te;
        bool servicoNaConsulta;
        bool tipoLivre;
        const char* estoque;
    };
    // In the first case the opener's service click sets its LBLTE to 3, yet the lookup shows 1:
    // this set-up fixes the kind itself and takes only the type, hence "PRODUTOS DE SERVIÇO". For
    // CTRLEPROD_FRMCTRLEPF_CSTA the service type is not taken, so kind 3 shows as "ESTOQUE DE
    // REPARO". The family register passes its own kind on, even 7, which has no stock name and
    // gives "NÃO OBTIDO-STR".
    const Caso casos[] = {
        {"DEREC_FRMRELATORIOS", true, nullptr, "RELATORIOS DEREC", "1", true, true, "PRODUTOS DE SERVIÇO"},
        {"DEREC_FRMRELATORIOS", false, nullptr, "RELATORIOS DEREC", "1", false, true, "ESTOQUE DE VENDA"},
        {"CTRLEPROD_FRMCTRLEPF_CSTA", true, nullptr, "CSTA CTRLEPF", "3", false, true, "ESTOQUE DE REPARO"},
        {"CTRLEPROD_FRMCTRLEPF_CSTRELEST", false, nullptr, "RELATORIO CTRLEPF", "3", false, false, "ESTOQUE DE REPARO"},
        {"CTRLEPROD_FRMCTRLEPF_ENVIO", true, nullptr, "ENVIO-CTRLEPF", "1", true, false, "PRODUTOS DE SERVIÇO"},
        {"ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA", true, nullptr, "CADASTRO RELPNFAMILIA", "3", true, false,
         "PRODUTOS DE SERVIÇO"},
        // nothing chosen on the register yet: its stock kind is empty and so is the stock shown
        {"ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA", false, "", "CADASTRO RELPNFAMILIA", "", false, false, ""},
        {"ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA", false, "7", "CADASTRO RELPNFAMILIA", "7", false, false,
         "NÃO OBTIDO-STR"},
        {"KORVANTE_FRMSTECNICO", true, nullptr, "", "1", false, true, "ESTOQUE DE VENDA"},
        {"DEREC_FRMPSS_RMR_DETALHE", false, nullptr, "", "1", false, true, "ESTOQUE DE VENDA"},
        // a screen whose product filter has the type options, given a write-back of its own: the
        // lookup starts on the filter's type, which the user may still change
        {"DEREC_FRMPSS_RMR", true, nullptr, "RMR RECBTO", "1", true, true, "PRODUTOS DE SERVIÇO"},
        {"DEREC_FRMPSS_RMR", false, nullptr, "RMR RECBTO", "1", false, true, "ESTOQUE DE VENDA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.abridora) + (c.servico ? " SERVIÇO" : " COMERCIO"));
        TelaAbridora& a = abridora(c.abridora);
        // The type goes first, because selecting it writes LBLTE through the opener's Click; an
        // explicit kind set before it would be overwritten. Both must be in place before the
        // lookup opens.
        if (c.servico) a.OPTTIPO_SERVICO->setChecked(true);
        if (c.teAbridor) a.LBLTE->setText(QString::fromUtf8(c.teAbridor));
        SIS_FRMACESSO_CSTPRODUTO& d = abrir(a);
        EXPECT_EQ(d.legenda("LBLOPERACAO"), QString::fromUtf8(c.operacao));
        EXPECT_EQ(d.legenda("LBLTE"), QString::fromUtf8(c.te));
        EXPECT_EQ(d.marcado("OPTTIPO_SERVICO"), c.servicoNaConsulta);
        // the type's caption comes with a type the set-up selects
        const PreparoConsulta* preparo = dialogs::PREPARO_CONSULTA_PRODUTO(a.legenda("LBLFORMULARIO"));
        // PREPARO_CONSULTA_PRODUTO can give null for a caption without a set-up, so the pointer is
        // tested before it is read.
        const bool tomado = preparo && preparo->tipoDoAbridor;
        // Three outcomes: a service type shows "PRODUTO", a commerce type taken from the opener
        // shows "ESTOQUE", and where no type is taken the frame keeps the caption it was built
        // with.
        EXPECT_EQ(d.legenda("FRAPRODUTO"), c.servicoNaConsulta ? "PRODUTO"
                                           : tomado            ? "ESTOQUE"
                                                               : "DADOS DO ITEM SELECIONADO");
        EXPECT_EQ(d.habilitado("FRACOMSERV"), c.tipoLivre);
        EXPECT_EQ(d.legenda("LBLESTOQUE"), QString::fromUtf8(c.estoque));
        // The next case needs a newly built opener. DEREC_FRMRELATORIOS comes twice, and the
        // second case, which expects commerce, never unchecks the service option set by the first.
        Registro::descarregarTudo();
    }

    // a context that differs by a trailing blank is no context of the table
    TelaAbridora& a = abridora("DEREC_FRMRELATORIOS");
    a.LBLFORMULARIO->setText("RELATORIO DEREC ");
    a.OPTTIPO_SERVICO->setChecked(true);
    // The caption is compared exactly, with no trimming: the one extra blank leaves LBLOPERACAO
    // empty, as for an opener without a set-up.
    EXPECT_EQ(abrir(a).legenda("LBLOPERACAO"), "");
}

// Separates a type the user picked from one the set-up takes from the opener. The difference shows
// only after BTPESQUISAR, which prepares the lookup again.
TEST_F(ConsultaProduto, ATypeChosenInTheDialogStaysOnlyWhereTheOpenerImposesNone)
{
    struct Caso {
        const char* abridora;
        bool servicoDepois;
    };
    for (const Caso& c : {Caso{"KORVANTE_FRMSTECNICO", true}, Caso{"DEREC_FRMRELATORIOS", false},
                          Caso{"DEREC_FRMPSS_RMR", false}}) {
        SCOPED_TRACE(c.abridora);
        SIS_FRMACESSO_CSTPRODUTO& d = abrir(c.abridora);
        pesquisar(d, "placa");
        // The type options stand on the product tab, which is hidden at first, so a row has to be
        // chosen before the option can be clicked.
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "OPTTIPO_SERVICO");
        // Here the set-up is applied again. The two DEREC openers still have commerce selected, so
        // the user's service type is lost; KORVANTE_FRMSTECNICO imposes no type and the choice
        // survives.
        clicar(d, "BTPESQUISAR");
        EXPECT_EQ(d.marcado("OPTTIPO_SERVICO"), c.servicoDepois);
        EXPECT_EQ(d.legenda("LBLESTOQUE"), c.servicoDepois ? "PRODUTOS DE SERVIÇO" : "ESTOQUE DE VENDA");
        Registro::descarregarTudo();
    }
}

// Goes the whole way from a service type on the opener to the labels written back, with a type
// that the user may not change.
TEST_F(ConsultaProduto, TheDispatchWithAServiceProductGetsItsFourLabelsAndFrames)
{
    TelaAbridora& a = abridora("CTRLEPROD_FRMCTRLEPF_ENVIO");
    a.OPTTIPO_SERVICO->setChecked(true);
    SIS_FRMACESSO_CSTPRODUTO& d = abrir(a);
    EXPECT_EQ(d.legenda("LBLESTOQUE"), "PRODUTOS DE SERVIÇO");
    pesquisar(d, "placa");
    // The service type searches other products: "placa" now gives only 2005, which the searches of
    // the commerce type do not list.
    EXPECT_EQ(produtos(d), QStringList({"2005"}));
    clicarGrade(d, "GRIDESTOQUE", 1, 3);
    EXPECT_THROW(clicar(d, "OPTTIPO_COMERCIO"), FalhaTeste);  // the type is the dispatch's
    clicar(d, "BTCONFIRMAR");
    EXPECT_FALSE(aberta());
    // From here on only the opener is read, because the lookup has closed. The four labels must be
    // filled and the search frame must have given way to the one with the selected product.
    EXPECT_EQ(a.legenda("LBLCODIGO"), "PL-2005");
    EXPECT_EQ(a.legenda("LBLCODPROD"), "2005");
    EXPECT_EQ(a.legenda("LBLPRODUTO"), "PLACA DE SERVICO");
    EXPECT_EQ(a.legenda("LBLPNCLIENTE"), "PNS-1");
    EXPECT_FALSE(a.visivel("FRAPRODUTO"));
    EXPECT_TRUE(a.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_TRUE(a.visivel("BTPESQUISAR"));
}

// Compares confirming with leaving. The lookup writes back only when it is confirmed and the
// opener's caption has a write-back; confirming over KORVANTE_FRMSTECNICO closes it just as BtSair
// does.
TEST_F(ConsultaProduto, EachOpenerGetsWhatItsKeySaysAndLeavingWritesNothing)
{
    struct Caso {
        const char* abridora;
        const char* botao;
        bool escreve;
        bool pesquisarVisivel;
    };
    const Caso casos[] = {
        {"DEREC_FRMRELATORIOS", "BTCONFIRMAR", true, true},   // the pending reports offer their search
        {"CTRLEPROD_FRMCTRLEPF_CSTRELEST", "BTCONFIRMAR", true, true},
        {"KORVANTE_FRMCSTRELEST", "BTCONFIRMAR", true, true},   // the report centre offers its search
        {"DEREC_FRMPSS_RMR", "BTCONFIRMAR", true, true},        // the receipt protocol's product filter
        {"KORVANTE_FRMSTECNICO", "BTCONFIRMAR", false, false},  // no key at all
        {"DEREC_FRMRELATORIOS", "BtSair", false, false},
        {"DEREC_FRMRELATORIOS", "BTVOLTAR", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.abridora) + " " + c.botao);
        TelaAbridora& a = abridora(c.abridora);
        // A mark to tell two blanks apart: product 2003 has no customer part number, so writing
        // back must replace "ANTERIOR" with an empty text, while leaving must keep it.
        a.LBLPNCLIENTE->setText("ANTERIOR");
        SIS_FRMACESSO_CSTPRODUTO& d = abrir(a);
        pesquisar(d, "placa");
        clicarGrade(d, "GRIDESTOQUE", d.GRIDESTOQUE->Rows() - 1, 3);  // 2003, without a customer part number
        clicar(d, c.botao);
        EXPECT_FALSE(aberta());
        EXPECT_EQ(a.legenda("LBLCODPROD"), c.escreve ? "2003" : "");
        EXPECT_EQ(a.legenda("LBLCODIGO"), c.escreve ? "PL-2003" : "");
        EXPECT_EQ(a.legenda("LBLPRODUTO"), c.escreve ? "SUPORTE PARA PLACA" : "");
        EXPECT_EQ(a.legenda("LBLPNCLIENTE"), c.escreve ? "" : "ANTERIOR");
        EXPECT_EQ(a.visivel("FRAPRODUTO"), !c.escreve);
        EXPECT_EQ(a.visivel("FRAPRODUTO_SELECIONADO"), c.escreve);
        // The opener hides this button when it is built, so seeing it proves that it was shown
        // again on the way back.
        EXPECT_EQ(a.visivel("BTPESQUISAR"), c.pesquisarVisivel);
        EXPECT_TRUE(a.familiasCarregadas.isEmpty());
        // DEREC_FRMRELATORIOS is used three times; without unloading it, the labels written in the
        // first case would still be there when the two ways of leaving are checked.
        Registro::descarregarTudo();
    }
}

// Two openers with the same caption are loaded at once. The result has to reach the screen the
// lookup was opened from, so a choice of target by caption alone would fail here.
TEST_F(ConsultaProduto, TheRepairSheetIsWrittenAndReloadsItsFamiliesTheFamilyRegisterIsUntouched)
{
    TelaAbridora& familia = abridora("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA");
    TelaAbridora& ficha = abridora("KORVANTE_FRMCADASTRO_FICHADEREPARO");
    familia.OPTTIPO_SERVICO->setChecked(true);  // the family register would search services
    // Commerce is already selected when the screen is built, before its Click is wired, so LBLTE
    // is still empty. Going to service and back makes the commerce click run and sets the stock
    // kind to 1.
    ficha.OPTTIPO_SERVICO->setChecked(true);
    ficha.OPTTIPO_COMERCIO->setChecked(true);  // the repair sheet asks for stock: kind 1
    SIS_FRMACESSO_CSTPRODUTO& d = abrir(ficha);
    EXPECT_EQ(d.legenda("LBLTE"), "1");
    EXPECT_TRUE(d.marcado("OPTTIPO_COMERCIO"));
    // The user cannot change the type here: it was taken from the sheet and its frame is disabled.
    EXPECT_FALSE(d.habilitado("FRACOMSERV"));

    escolherTexto(d, "CMBCSTESTOQUE", "PN CLIENTE");
    escolherTexto(d, "CMBPARTN", "PN CLIENTE CEM");
    digitar(d, "TXTPNCLIENTE", "pnc-b");
    teclar(d, "TXTPNCLIENTE", 13);
    clicarGrade(d, "GRIDESTOQUE", 2, 3);
    clicar(d, "BTCONFIRMAR");

    EXPECT_EQ(ficha.legenda("LBLCODPROD"), "2001");
    EXPECT_EQ(ficha.legenda("LBLCODIGO"), "PL-2001");
    EXPECT_EQ(ficha.legenda("LBLPRODUTO"), "PLACA MAE ATX");
    EXPECT_EQ(ficha.legenda("LBLPNCLIENTE"), "PNC-A");
    // This key is also the "2031" in the entry checked below: CARREGAR_FAMILIA reads LBLcPARTN, so
    // the label has to be written before the families are reloaded.
    EXPECT_EQ(ficha.legenda("LBLcPARTN"), QString::number(oficina::PARTN_CLIENTE));
    EXPECT_FALSE(ficha.visivel("FRAPRODUTO"));
    for (const char* c : {"FRAPRODUTO_SELECIONADO", "BtSalvar", "FRAFAMILIA"}) EXPECT_TRUE(ficha.visivel(c)) << c;
    // its families were reloaded last, for the kind now in its label, with the frame shown
    EXPECT_EQ(ficha.familiasCarregadas, QStringList({"2031 visivel"}));

    // The family register was set to service and never opened a lookup, so its labels, frames and
    // record of reloads must all be as they were built.
    EXPECT_EQ(familia.legenda("LBLCODPROD"), "");
    EXPECT_TRUE(familia.familiasCarregadas.isEmpty());
    EXPECT_FALSE(familia.visivel("FRAFAMILIA"));
    EXPECT_TRUE(familia.visivel("FRAPRODUTO"));
}

// The DG kinds work in two steps: a search lists groups, titles, brands, models or makers in a
// grid of four columns, and a click on one of them turns the grid into the list of its products.
TEST_F(ConsultaProduto, ClassifiedPickListsAreColouredByKindAndARowListsItsProducts)
{
    struct Caso {
        const char* consulta;
        const char* opcao;
        const char* texto;
        QStringList nomes;
        const char* palavra;
        long long cor;
        const char* prompt;
    };
    // The first case shows the match at the start of the name: "pl" gives PLACAS and PLASTICOS but
    // not the group CABOS PL. The two titles are expected with VIDEO before REDE, so that list is
    // not sorted by name.
    const Caso casos[] = {
        {"DG-GRUPO", "OPTCOMECA", "pl", {"PLACAS", "PLASTICOS"}, "GRUPO", 65535, "NOME DO GRUPO"},
        {"DG-TITULO", "OPTQQPARTE", "placas", {"PLACAS DE VIDEO", "PLACAS DE REDE"}, "TITULO", 65280, "NOME DO TITULO"},
        {"DG-MARCA", "OPTFIM", "placax", {"MARCA PLACAX"}, "MARCA", 16777088, "NOME DA MARCA"},
        {"DG-MODELO",
         "OPTQQPARTE",
         "placa",
         {"MODELO PLACA SERVICO"},
         "MODELO",
         ModeloGrade::COR_PADRAO,
         "NOME DO MODELO"},
        {"DG-FABRICANTE",
         "OPTQQPARTE",
         "placas",
         {"FABRICANTE PLACAS"},
         "FABRICANTE",
         ModeloGrade::COR_PADRAO,
         "NOME DO FABRICANTE"},
    };
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.consulta);
        escolherTexto(d, "CMBCSTESTOQUE", c.consulta);
        EXPECT_EQ(d.legenda("LBLMNOME"), QString::fromUtf8(c.prompt));
        clicar(d, c.opcao);
        pesquisar(d, c.texto);
        EXPECT_EQ(d.GRIDESTOQUE->Cols(), 4);
        EXPECT_EQ(coluna(*d.GRIDESTOQUE, 3), c.nomes);
        for (int l = 1; l < d.GRIDESTOQUE->Rows(); ++l) {
            EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(l, 0), "DUPLO GRIDCK-SELECIONA PRODUTOS");
            EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(l, 1), QString::fromUtf8(c.palavra));
            for (int col = 0; col < 4; ++col) {  // the fixed first column too
                // CellBackColor speaks for the current cell, so row and column are moved first;
                // otherwise one cell would be checked again and again.
                d.GRIDESTOQUE->setRow(l);
                d.GRIDESTOQUE->setCol(col);
                EXPECT_EQ(d.GRIDESTOQUE->CellBackColor(), c.cor) << l << "," << col;
            }
        }
    }

    // choosing a kind always empties the list; a click on a group lists its products
    escolherTexto(d, "CMBCSTESTOQUE", "DG-GRUPO");
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);
    EXPECT_EQ(d.GRIDESTOQUE->Cols(), 7);
    // The cases above left the match on any part of the name switched on. With it "pl" would find
    // CABOS PL too, and row 1 need not be PLACAS.
    clicar(d, "OPTCOMECA");
    pesquisar(d, "pl");
    clicarGrade(d, "GRIDESTOQUE", 1, 3);  // PLACAS
    EXPECT_EQ(d.legenda("LBLCODPROCURA"), QString::number(oficina::GRUPO_PLACAS));
    // The products come from the group's key and not from the word searched: 2003 has PLACA in its
    // name but is not in this group. The lookup stays on the search tab, as no product is chosen
    // yet.
    EXPECT_EQ(produtos(d), QStringList({"2002", "2001", "2001", "2001"}));
    EXPECT_EQ(d.TABGERAL->Tab(), 0);

    mensagens.esperar(NENHUM_REGISTRO, INFORMACAO, ATENCAO);
    // The kind is still DG-GRUPO, so an empty result brings the message about no record selected,
    // not the one the product name search uses.
    pesquisar(d, "zz");
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);
}

// Chains the filters in one opening: a classification, the stock option and the production line
// narrow the list together, and each one is lifted again before the next is tried.
TEST_F(ConsultaProduto, ClassificationListsNarrowTheProductsAndTheProductionLineToo)
{
    SIS_FRMACESSO_CSTPRODUTO& d = abrir();
    escolherTexto(d, "CMBCSTESTOQUE", "GRUPO");
    EXPECT_TRUE(d.visivel("FRAPROCURA"));
    EXPECT_EQ(d.legenda("FRAPROCURA"), "INFORME O GRUPO");
    EXPECT_EQ(itens(*d.CMBPROCURAR), QStringList({"CABOS PL", "PLACAS", "PLASTICOS", "SUPORTES"}));
    escolherTexto(d, "CMBPROCURAR", "PLACAS");
    // This 2001 is the key of the group PLACAS. It only happens to equal the code of product 2001,
    // and the production line and the sales table below use the same number as well.
    EXPECT_EQ(d.legenda("LBLCODPROCURA"), "2001");
    EXPECT_EQ(produtos(d), QStringList({"2002", "2001", "2001", "2001"}));
    clicar(d, "OPTATUAL");
    EXPECT_EQ(produtos(d), QStringList({"2001", "2001", "2001"}));
    // Put back so that the next lists are not cut by the stock option too.
    clicar(d, "OPTGERAL");

    // the production line narrows the list again as soon as it is chosen
    escolherTexto(d, "CmbProducao", "LINHA PLACAS");
    EXPECT_EQ(d.legenda("LBLCPE"), "2001");
    // Both filters hold at once: of the products in the group PLACAS, 2002 is not in this line and
    // drops out.
    EXPECT_EQ(produtos(d), QStringList({"2001", "2001", "2001"}));
    escolherTexto(d, "CmbProducao", "TODOS");
    EXPECT_EQ(d.legenda("LBLCPE"), "0");
    EXPECT_EQ(produtos(d), QStringList({"2002", "2001", "2001", "2001"}));

    // a sales table is looked up but narrows nothing
    escolherTexto(d, "CMBCSTESTOQUE", "TABELA");
    escolherTexto(d, "CMBPROCURAR", "TABELA PLACAS");
    EXPECT_EQ(d.legenda("LBLCODPROCURA"), "2001");
    // These are all the active commerce products that the tests list, with 2006 and 2003 beside
    // the group's own, which shows that the table's key is not used as a filter.
    EXPECT_EQ(produtos(d), QStringList({"2002", "2006", "2001", "2001", "2001", "2003"}));

    // a name without a register row keeps the (empty) key, which finds nothing
    escolherTexto(d, "CMBCSTESTOQUE", "GRUPO");
    digitar(d, "CMBPROCURAR", "nenhum");
    mensagens.esperar(NADA_NA_PESQUISA);
    // Changing the kind dropped the table's key, and the unknown name sets no new one. An empty
    // key must find nothing; taken as no filter, it would list every product.
    teclar(d, "CMBPROCURAR", 13);
    EXPECT_EQ(d.legenda("LBLCODPROCURA"), "");
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);

    // typing into the consultation kind is refused
    digitar(d, "CMBCSTESTOQUE", "x");
    EXPECT_EQ(d.legenda("CMBCSTESTOQUE"), "GRUPO");
}

}  // namespace
