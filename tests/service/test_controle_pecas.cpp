// The supervisor parts control: the screen from the supervisor desk through the stock search and the
// part's detail to the authorised quantities of a part per service product, the links to the
// neighbouring screens, the search builder's conditions of this screen and the demo installation.

#include "bancada_teste.h"

#include "dialogs/telas.h"
#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"
#include "service/parts/acesso_estoque.h"
#include "service/supervisor/controle_pecas.h"
#include "support/oficina_controlepecas.h"
#include "support/oficina_outrassaidas.h"
#include "support/oficina_pecastec.h"

#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

using Tela = service::KORVANTE_FRMCTRLE_PECA_SUPERVISOR;

// The entries are picked by their full text, so these must match the list exactly. After the
// choice the process label reads CTRLQTDE for the first and CONSULTAR for the second.
const QString CTRLQTDE = QStringLiteral("01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO");
const QString CONSULTA = QStringLiteral("02-CONSULTA PEÇAS AGUARDANDO");
// Raised together with TITULO_NADA when a stock search or a code lookup lists nothing.
const QString NADA = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");
const QString TITULO_NADA = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString SEM_PRODUTO = QStringLiteral("POR FAVOR INFORME O CODIGO DO PRODUTO");
const QString SEM_QTDE = QStringLiteral("POR FAVOR INFORME A QTDE QUE DESEJA LIBERAR PARA RETIRADA DE SERVIÇO");
const QString PERGUNTA_EXCLUIR = QStringLiteral("Confirma a Exclusão do item ?");
// botoesVisiveis() walks this list, so the expected lists in the tests must name their buttons in
// this order, and a button left out of it is never noticed.
const QStringList BOTOES = {"BtSair",       "BTOUTRASSAIDAS", "BTREPAROPEDIDO", "BtDevolver",
                            "BTCSTESTOQUE", "BTURGENCIA",     "BTPESQUISAR",    "BtSalvar",
                            "BtAlterar",    "BtExcluir",      "BTCANCELAR"};

// The rows of a grid's column, header left out.
QStringList coluna(const ModeloGrade& g, int c)
{
    // Row 0 is the header. A grid without data still has one row and gives an empty list here.
    QStringList r;
    for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
    return r;
}

// Adds the parts of this screen to the bench fixture, along with helpers that work the screen as a
// user would: choose, type, press Enter and click a grid row.
class ControlePecas : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        // Runs after the base set-up, as these rows go on top of what it prepares.
        oficina::carregarControlePecas();
    }

    // The screen as the supervisor desk opens it.
    Tela& abrirTela() { return tela<Tela>(); }

    // The screen at the quantity-control process.
    Tela& controlar()
    {
        // Choosing the process triggers the screen's own handling, so the caller gets it with the
        // search tab open and its presets (line, kind and order) already filled.
        Tela& t = abrirTela();
        escolherTexto(t, "CMBSEL", CTRLQTDE);
        return t;
    }

    // A name search of the direct grid (the kind chosen first when another one is shown).
    static void pesquisarNome(Tela& t, const QString& nome)
    {
        // Choosing a kind empties the grid, so the kind is only touched when a different one is
        // shown.
        if (t.CMBCSTESTOQUE->text() != QLatin1String("DIRETO GRID")) escolherTexto(t, "CMBCSTESTOQUE", "DIRETO GRID");
        // A second search would otherwise start from the name typed for the first.
        t.TXTPESQUISA->clear();
        digitar(t, "TXTPESQUISA", nome);
        teclar(t, "TXTPESQUISA", 13);
    }

    // The part of that name picked in the stock grid.
    static void escolherPeca(Tela& t, const QString& nome)
    {
        pesquisarNome(t, nome);
        // indexOf counts from 0 and gives -1 for an absent name. Adding 1 skips the header, so the
        // first data row becomes 1 and a missing name becomes 0, which the check below refuses.
        // The name has to match the whole cell.
        const int linha = static_cast<int>(coluna(*t.GRIDESTOQUE, 1).indexOf(nome)) + 1;
        // A failed ASSERT leaves only this helper; the calling test goes on with no part picked.
        ASSERT_GE(linha, 1) << nome.toStdString();
        clicarGrade(t, "GRIDESTOQUE", linha, 1);
    }

    static QStringList botoesVisiveis(Tela& t)
    {
        QStringList r;
        for (const QString& b : BOTOES)
            if (t.visivel(b)) r << b;
        return r;
    }

    // The live pairs of a part: "C_PROD=QMS" in key order.
    static QStringList pares(long long codprod)
    {
        // Only live rows count, each as its own entry: product 3055 with quantity 2 gives
        // "3055=2", and a doubled pair would appear twice instead of being hidden.
        QStringList r;
        for (db::Recordset rs = consultar("SELECT C_PROD, QMS FROM sis_produto_estoque_qes WHERE SIT_REG = 'E' AND "
                                          "CODPROD = ? ORDER BY C_PROD, QMS",
                                          {codprod});
             !rs.eof(); rs.moveNext())
            r << rs["C_PROD"].texto() + "=" + texto::textoNumero(rs["QMS"].decimal());
        return r;
    }
};

// --- frame, states and the save check

TEST_F(ControlePecas, TheDeskOpensTheScreenAtTheProcessChoiceWithOnlyItsLinks)
{
    // Starts from the supervisor desk's button, so the link is tested along with the screen.
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), "BtAguarda");
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCTRLE_PECA_SUPERVISOR");
    Tela& t = abrirTela();
    EXPECT_EQ(G_FORM_ATUAL, "CTRLE PECA SUPERVISOR");
    EXPECT_EQ(t.LBLPRC->text(), "30501");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{CTRLQTDE, CONSULTA}));
    EXPECT_TRUE(t.visivel("FRAOPCAO"));
    EXPECT_TRUE(t.visivel("FRADADOS"));
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
    EXPECT_FALSE(t.visivel("TABGERAL"));
    // Before a process is chosen only the exit and the four links show; saving, changing and
    // deleting are not on offer yet.
    EXPECT_EQ(botoesVisiveis(t),
              (QStringList{"BtSair", "BTOUTRASSAIDAS", "BTREPAROPEDIDO", "BtDevolver", "BTCSTESTOQUE"}));
    EXPECT_EQ(t.BtDevolver->text(), "&Devolver");
    // The stock code shown here is the number that opens the stock name in the next label.
    EXPECT_EQ(t.LBLTE->text(), "3");
    EXPECT_EQ(t.LBLESTOQUE->text(), "03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO");
}

TEST_F(ControlePecas, TheQuantityProcessPresetsTheSearchAndAnyOtherLeavesOnlyTheExit)
{
    Tela& t = controlar();
    EXPECT_EQ(t.LBLPROCESSO->text(), "CTRLQTDE");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PESQUISA));
    // The control tab stays hidden until a part is picked, as the quantities belong to a part.
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_CONTROLE));
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_PESQUISA);
    EXPECT_EQ(t.CmbProducao->text(), "NORMAL");
    EXPECT_EQ(t.LBLCPE->text(), "3710");
    EXPECT_EQ(t.CMBCSTESTOQUE->text(), "DIRETO GRID");
    EXPECT_FALSE(itensCombo(t, "CMBCSTESTOQUE").contains("SERIE"));
    EXPECT_TRUE(t.OPTGERAL->isChecked());
    EXPECT_EQ(t.CMBORDEM->text(), "DESCRIÇÃO");
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1) << "the stock grid holds its header only";
    EXPECT_EQ(t.GRIDESTOQUE->TextMatrix(0, 1), "DESCRIÇÃO DA PEÇA");
    EXPECT_TRUE(t.visivel("FRAGRID"));
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BtSair", "BTCANCELAR"}));

    // a new pair without a service product is refused and writes nothing
    escolherPeca(t, "CABO CP305 FLAT");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BtSair", "BTCANCELAR"}));
    escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
    EXPECT_EQ(t.GRIDCTRLQMS->Rows(), 1) << "a part without pairs";
    // The count is taken beforehand so that the check does not depend on how many pairs the loaded
    // data holds.
    const long long antes = contar("sis_produto_estoque_qes");
    mensagens.esperar(SEM_PRODUTO);
    clicar(t, "BTNOVOQMS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_CONTROLE);
    EXPECT_TRUE(t.OPTBUSCA_NOME->isChecked());
    EXPECT_TRUE(t.visivel("FRAGRID_PRODUTO")) << "the name search laid out";
    EXPECT_EQ(t.GRIDPRODUTO->Rows(), 1);
    // Neither a service product nor a quantity has been entered, and only the product message is
    // expected, so the product is checked first.
    clicar(t, "BtSalvar");
    EXPECT_EQ(G_VER, "VER");
    // A refused save keeps the process at INCLUIR, so the user can complete the entry and save
    // again.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(contar("sis_produto_estoque_qes"), antes);

    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // The consultation leaves nothing but the exit: both the choice frame and the tabs are hidden.
    escolherTexto(t, "CMBSEL", CONSULTA);
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONSULTAR");
    EXPECT_EQ(botoesVisiveis(t), QStringList{"BtSair"});
    EXPECT_FALSE(t.visivel("FRAOPCAO"));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_TRUE(mensagens.consumido());
}

// --- the stock search

TEST_F(ControlePecas, TheDirectGridListsTheRepairStockByNameAndBalance)
{
    Tela& t = controlar();
    pesquisarNome(t, "CABO CP305");
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), (QStringList{"CABO CP305 FLAT", "CABO CP305 SEM REPARO"}))
        << "the part outside the repair stock is not listed";
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 2), (QStringList{"4", "0"})) << "available is the repair stock";
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 5), (QStringList{"3051", "3053"}));

    clicar(t, "OPTATUAL");
    // Only parts with a balance remain: the one with 4 stays and the one with 0 drops out. No
    // Enter is needed, as the option repeats the search by itself.
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), QStringList{"CABO CP305 FLAT"}) << "Atual lists again at once";
    // Parts without balance are wanted again in the searches below.
    clicar(t, "OPTGERAL");

    // every production line, then a part of another line: the searches keep to its line
    escolherTexto(t, "CmbProducao", "TODOS");
    EXPECT_EQ(t.LBLCPE->text(), "0");
    escolherPeca(t, "CABO CP305 DE PLACA");
    // Picking a part moves the screen to the part's own production line. The next search for the
    // same name therefore lists this part alone and no longer the two of the NORMAL line.
    EXPECT_EQ(t.LBLCPE->text(), "2001");
    EXPECT_EQ(t.CmbProducao->text(), "LINHA PLACAS");
    pesquisarNome(t, "CABO CP305");
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), QStringList{"CABO CP305 DE PLACA"});
    // Without this the cases below would look in LINHA PLACAS and miss CABO CP305 FLAT.
    escolherTexto(t, "CmbProducao", "NORMAL");

    // the typed pattern characters match themselves
    struct Caso {
        const char* texto;
        int linhas;
    };
    // In an SQL LIKE pattern "_" matches any one character and "%" any run of them. Passed on
    // unescaped, "CP305_FLAT" and "CABO%FLAT" would both find CABO CP305 FLAT; taken literally
    // they find nothing. The backslash is tried because it often serves as the escape character
    // itself.
    const Caso casos[] = {{"CP305 FLAT", 1}, {"CP305_FLAT", 0}, {"CABO%FLAT", 0}, {"\\", 0}};
    for (const Caso& c : casos) {
        // Expected for the empty results only. One queued for a search that finds rows would never
        // be used up, and the check after the loop would fail.
        if (c.linhas == 0) mensagens.esperar(NADA, OK_SOMENTE | INFORMACAO, TITULO_NADA);
        pesquisarNome(t, QString::fromLatin1(c.texto));
        EXPECT_EQ(t.GRIDESTOQUE->Rows() - 1, c.linhas) << c.texto;
    }
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ControlePecas, TheTitleListAndThePartNumberLeadToTheirParts)
{
    Tela& t = controlar();
    // This kind works in two steps: the search lists titles, and a click on a title replaces them
    // with the parts under it.
    escolherTexto(t, "CMBCSTESTOQUE", "DG-TITULO");
    EXPECT_EQ(t.LBLMNOME->text(), "NOME DO TITULO");
    clicar(t, "OPTCOMECA");
    digitar(t, "TXTPESQUISA", "CP305");
    teclar(t, "TXTPESQUISA", 13);
    ASSERT_EQ(t.GRIDESTOQUE->Rows(), 2);
    EXPECT_EQ(t.GRIDESTOQUE->TextMatrix(1, 0), "DUPLO GRIDCK-SELECIONA PRODUTOS");
    EXPECT_EQ(t.GRIDESTOQUE->TextMatrix(1, 1), "TITULO");
    // This is the key of the title, although a part has the same number. The click below leads to
    // BATERIA CP305, part 3052, and not to part 3051.
    EXPECT_EQ(t.GRIDESTOQUE->TextMatrix(1, 2), "3051");
    // CellBackColor reads the current cell, so row and column have to be set first. 65280 is
    // 0x00FF00, the green byte alone.
    t.GRIDESTOQUE->setRow(1);
    t.GRIDESTOQUE->setCol(3);
    EXPECT_EQ(t.GRIDESTOQUE->CellBackColor(), 65280) << "green";
    clicarGrade(t, "GRIDESTOQUE", 1, 3);
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), QStringList{"BATERIA CP305"});

    escolherTexto(t, "CMBCSTESTOQUE", "PN CLIENTE");
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1) << "a new kind empties the grid";
    // Enter on an empty part number gives this message instead of running a search.
    mensagens.esperar("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR");
    teclar(t, "TXTPNCLIENTE", 13);
    // The chosen entry leaves its key in LBLcPARTN, and the customer's part number is then looked
    // up with this entry selected.
    escolherTexto(t, "CMBPARTN", "CP305 REGRA");
    EXPECT_EQ(t.LBLcPARTN->text(), "3051");
    digitar(t, "TXTPNCLIENTE", "PN-B100");
    teclar(t, "TXTPNCLIENTE", 13);
    // The part's own number is PN-BAT305, as the detail test shows, so it is reached here through
    // the customer's number and not through its own.
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), QStringList{"BATERIA CP305"});
    EXPECT_TRUE(mensagens.consumido());
}

// The code lookup takes the live product only: a cancelled one found by its code became the part
// shown, whose authorised quantities the screen goes on to maintain.
TEST_F(ControlePecas, TheCodeLookupFindsOnlyALiveProduct)
{
    Tela& t = controlar();
    escolherTexto(t, "CMBCSTESTOQUE", "CODIGO");
    // Marks the part with code CP-CSR as cancelled. Its row still exists, so only the condition on
    // SIT_REG can keep the lookup from finding it.
    executar("UPDATE sis_produto SET SIT_REG = 'X' WHERE CODPROD = 3053");
    mensagens.esperar(NADA, OK_SOMENTE | INFORMACAO, TITULO_NADA);
    digitar(t, "TXTCODIGOESTOQUE", "CP-CSR");
    teclar(t, "TXTCODIGOESTOQUE", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLCODPROD->text(), "") << "the cancelled product is no part of the screen";
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1);

    t.TXTCODIGOESTOQUE->clear();
    digitar(t, "TXTCODIGOESTOQUE", "CP-CAB");
    teclar(t, "TXTCODIGOESTOQUE", 13);
    // A live code selects the part at once, without a click in the grid, and also lists it as the
    // only row.
    EXPECT_EQ(t.LBLCODPROD->text(), "3051");
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 5), QStringList{"3051"});
}

TEST_F(ControlePecas, TheSearchBuilderKeepsThisScreensKindConditionsAndOrders)
{
    // One search as the builder receives it: modo is the kind, chave the chosen register entry,
    // codigo the typed code and ordem the sort order. Fields that a kind does not need stay empty.
    struct Caso {
        const char* modo;
        const char* chave;
        const char* codigo;
        const char* ordem;
        QStringList esperadas;  // the codes listed among this file's parts
    };
    // The two stock orders give exactly opposite lists for these parts: 3051, 3053, 3052 with the
    // larger balance first and 3052, 3053, 3051 with the smaller first.
    const Caso casos[] = {
        {"GRUPO", "", "", "DESCRIÇÃO", {}},  // a register kind without a chosen entry lists nothing
        {"TITULO", "3051", "", "DESCRIÇÃO", {"3052"}},
        {"CODPROD", "", "3051", "DESCRIÇÃO", {"3051"}},
        {"CODIGO", "", "CP-CSR", "DESCRIÇÃO", {"3053"}},
        {"DESCRIÇÃO", "", "", "ESTOQUE MAIOR", {"3051", "3053", "3052"}},
        {"DESCRIÇÃO", "", "", "ESTOQUE MENOR", {"3052", "3053", "3051"}},
        {"DESCRIÇÃO", "", "", "PREÇO", {"3052", "3053", "3051"}},
    };
    // Other loaded parts may be listed too, so the comparison is narrowed to these. No case
    // expects 3054, so a filter that let it through would fail.
    const QStringList nossas = {"3051", "3052", "3053", "3054"};
    for (const Caso& c : casos) {
        service::FiltroEstoque f;
        // Selects the search conditions of this screen; TE and CPE below repeat the stock and line
        // codes that it shows after the quantity process is chosen.
        f.modos = service::MODO_PESQUISA_CONTROLE_PECAS;
        f.TE = "3";
        f.CPE = "3710";
        f.modo = QString::fromUtf8(c.modo);
        f.chave = QString::fromLatin1(c.chave);
        f.codigo = QString::fromLatin1(c.codigo);
        f.ordem = QString::fromUtf8(c.ordem);
        // The builder fills a plain grid model, so its conditions and orders can be checked
        // without opening the screen.
        ModeloGrade g;
        service::CARREGAR_GRADE_ESTOQUE_SERVICO(g, f);
        QStringList listadas;
        // Column 5 holds the CODPROD of the part, compared as text.
        for (const QString& codprod : coluna(g, 5))
            if (nossas.contains(codprod)) listadas << codprod;
        EXPECT_EQ(listadas, c.esperadas) << c.modo << " " << c.ordem;
    }
}

// --- the part's detail and its authorised quantities

TEST_F(ControlePecas, APickedPartShowsItsDetailAndItsAuthorisedQuantities)
{
    Tela& t = controlar();
    escolherPeca(t, "BATERIA CP305");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLCODPROD->text(), "3052");
    EXPECT_EQ(t.LBLCODIGO->text(), "CP-BAT");
    EXPECT_EQ(t.LBLDESCRPECA->text(), "BATERIA CP305");
    EXPECT_EQ(t.LBLDESCRPECA->FontSize(), 18);
    EXPECT_EQ(t.LBLCLASSEFISCAL->text(), "85076000");
    EXPECT_EQ(t.LBLPARTNUMBER->text(), "PN-BAT305");
    // A part without balance shows "0" in these totals, not an empty label.
    for (const Rotulo* r : {t.LBLQTDESTOQSERV, t.LBLQTDSTP, t.LblEstoqueTOTAL, t.LBLPEDIDOTOTAL, t.LblSaldoTOTAL})
        EXPECT_EQ(r->text(), "0") << r->objectName().toStdString();
    EXPECT_EQ(t.LBLTE->text(), "3");
    EXPECT_EQ(t.LBLCPE->text(), "3710");
    EXPECT_EQ(t.CmbProducao->text(), "NORMAL");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_CONTROLE));
    // Picking a part alone offers neither change nor deletion; those come with a pair picked in
    // the control tab.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BtSair", "BTCANCELAR"}));
    ASSERT_EQ(t.GRIDCTRLQMS->Rows(), 2);
    // The columns are the quantity, the service product's code, the customer's part number and the
    // description.
    EXPECT_EQ((QStringList{t.GRIDCTRLQMS->TextMatrix(1, 0), t.GRIDCTRLQMS->TextMatrix(1, 1),
                           t.GRIDCTRLQMS->TextMatrix(1, 2), t.GRIDCTRLQMS->TextMatrix(1, 3)}),
              (QStringList{"2", "3055", "PN-CP305", "IMPRESSORA TERMICA CP305"}));

    // a pick shows the pair, disabled, with the change and deletion
    escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
    clicarGrade(t, "GRIDCTRLQMS", 1, 3);
    EXPECT_EQ(t.TXTQMS->text(), "2");
    EXPECT_EQ(t.LBLC_PROD->text(), "3055");
    EXPECT_EQ(t.LBLPRODUTO->text(), "IMPRESSORA TERMICA CP305");
    EXPECT_EQ(t.LBLNCM->text(), "84433299");
    // The pair is only displayed at this point. The quantity opens for editing with BtAlterar,
    // while the product stays locked even then.
    EXPECT_FALSE(t.habilitado("FRAPRODUTO_SELECIONADO"));
    EXPECT_TRUE(t.visivel("BtAlterar"));
    EXPECT_TRUE(t.visivel("BtExcluir"));
    // This button only leaves the pair and brings its grid back, unlike BTCANCELAR, which returns
    // the screen to the process choice.
    clicar(t, "BTCANCELARQMS");
    EXPECT_TRUE(t.visivel("GRIDCTRLQMS"));
    EXPECT_FALSE(t.visivel("BtAlterar"));
}

// Starts each time from one live pair, 3055 with 2, and saves through the new-pair button. Whether
// a row is updated or created depends on the product found, not on the button that began the
// entry.
TEST_F(ControlePecas, SavingAPairUpdatesItsLiveRowOrCreatesOne)
{
    struct Caso {
        const char* opcao;    // the search option of the service product
        const char* entrada;  // its entry
        const char* valor;
        const char* qtde;
        QStringList esperados;
    };
    // The first two cases reach product 3055 by its code and by its customer number, so its
    // quantity goes from 2 to 3 and from 2 to 7. The third finds 3056, which has no pair yet, so a
    // row is added and 3055 keeps its 2. It has to stay last, because its row is read again after
    // the loop.
    const Caso casos[] = {
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "CPT1", "3", {"3055=3"}},  // the pair exists: no second row
        {"OPTBUSCA_PNCLIENTE", "TXTPN_CLIENTE", "PN-CP305", "7", {"3055=7"}},
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "CPT2", "4", {"3055=2", "3056=4"}},  // a new pair
    };
    for (const Caso& c : casos) {
        // Resets the part to a single pair, so no case sees what the one before it saved.
        executar("DELETE FROM sis_produto_estoque_qes WHERE CODPROD = 3052");
        executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3052, '3055', 2, 'E')");
        Tela& t = controlar();
        escolherPeca(t, "BATERIA CP305");
        // what a picked pair left behind is not taken over by a new one
        escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
        // Picks a pair and cancels on purpose, to load the product and quantity fields with values
        // that the new pair must not inherit.
        clicarGrade(t, "GRIDCTRLQMS", 1, 0);
        clicar(t, "BTCANCELARQMS");
        escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
        clicar(t, "BTNOVOQMS");
        EXPECT_TRUE(t.LBLC_PROD->text().isEmpty());
        EXPECT_TRUE(t.TXTQMS->text().isEmpty());
        EXPECT_TRUE(t.LBLPRODUTO->text().isEmpty());
        clicar(t, QString::fromLatin1(c.opcao));
        digitar(t, QString::fromLatin1(c.entrada), QString::fromLatin1(c.valor));
        teclar(t, QString::fromLatin1(c.entrada), 13);
        EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO")) << c.valor;
        // Of these products only CPT2 offers the photo button.
        EXPECT_EQ(t.visivel("BTFOTO"), QLatin1String(c.valor) == "CPT2") << "the photo flag";
        EXPECT_EQ(t.LBLAJUDA->text(), "VERIFIQUE SE OS DADOS DO PRODUTO ESTAO CORRETOS ");
        digitar(t, "TXTQMS", QString::fromLatin1(c.qtde));
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR") << c.valor;
        EXPECT_EQ(pares(oficina::PECA_BATERIA), c.esperados) << c.valor;
        // Closes the screen so that the next turn opens its own; t refers to the closed one and is
        // not used again.
        tela<Tela>().Unload();
    }
    // a new pair records who made it and when
    db::Recordset novo =
        consultar("SELECT CUS, DT_EM FROM sis_produto_estoque_qes WHERE CODPROD = 3052 AND C_PROD = '3056'");
    // The fields below can only be read if the third case really created its row.
    ASSERT_FALSE(novo.eof());
    EXPECT_EQ(novo["CUS"].texto(), "7");
    EXPECT_EQ(novo["DT_EM"].data(), QDate(2026, 12, 17));
}

TEST_F(ControlePecas, AChangeOrADeletionActsOnThePickedPair)
{
    Tela& t = controlar();
    // A save, a deletion or a cancel takes the screen back to its start, so part and pair have to
    // be picked anew before the next action.
    auto escolherPar = [&] {
        escolherPeca(t, "BATERIA CP305");
        escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
        clicarGrade(t, "GRIDCTRLQMS", 1, 1);
    };
    escolherPar();
    clicar(t, "BtAlterar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
    EXPECT_TRUE(t.habilitado("FRAQTDEQMS"));
    EXPECT_FALSE(t.habilitado("FRAPRODUTO_SELECIONADO"));
    t.TXTQMS->clear();
    digitar(t, "TXTQMS", "5X");
    // The entry drops the letter as it is typed, so the save sees a plain 5.
    EXPECT_EQ(t.TXTQMS->text(), "5") << "the quantity takes digits only";
    clicar(t, "BtSalvar");
    EXPECT_EQ(pares(oficina::PECA_BATERIA), QStringList{"3055=5"});

    // an empty quantity, a pasted one that is no number, or digits beyond any count are refused
    for (const char* recusada : {"", "12a", "99999999999999999999"}) {
        SCOPED_TRACE(recusada);
        escolherTexto(t, "CMBSEL", CTRLQTDE);
        escolherPar();
        clicar(t, "BtAlterar");
        t.TXTQMS->clear();
        // Pasting gets round the filter on single keys, which is how "12a" reaches the save. The
        // twenty nines pass as digits, but exceed even a 64-bit integer, whose largest unsigned
        // value is about 1.8 x 10^19.
        colar(t, "TXTQMS", QString::fromLatin1(recusada));
        mensagens.esperar(SEM_QTDE);
        clicar(t, "BtSalvar");
        // The refusal leaves the change open, and the stored quantity stays at the 5 saved before
        // the loop.
        EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
        EXPECT_EQ(pares(oficina::PECA_BATERIA), QStringList{"3055=5"});
        // Abandons the refused change, so the next turn can begin again from the process choice.
        clicar(t, "BTCANCELAR");
    }

    // The refusal has to come first: once the answer is yes the part's only pair is gone, and
    // nothing would be left to pick for the other answer.
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        escolherTexto(t, "CMBSEL", CTRLQTDE);
        escolherPar();
        mensagens.esperar(PERGUNTA_EXCLUIR, SIM_NAO, "ATENÇÃO", resposta);
        clicar(t, "BtExcluir");
        // Either answer ends the action and returns the screen to its start.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(pares(oficina::PECA_BATERIA), resposta == RESP_SIM ? QStringList{} : QStringList{"3055=5"});
    }
    // pares() sees live rows only and would also be empty if the row had merely been marked. This
    // count has no condition on SIT_REG, so it proves that the row is gone.
    EXPECT_EQ(contar("sis_produto_estoque_qes", "CODPROD = 3052"), 0) << "deleted, not marked";
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ControlePecas, TheServiceProductSearchReportsWhatItDoesNotFind)
{
    Tela& t = controlar();
    escolherPeca(t, "BATERIA CP305");
    escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
    clicar(t, "BTNOVOQMS");
    struct Caso {
        const char* opcao;
        const char* entrada;
        const char* valor;
        const char* mensagem;
    };
    // Besides the empty entries, the values do exist in the stock: CP-CAB is the code of part 3051
    // and PN-B100 leads to part 3052. Neither is a service product, so this search must not accept
    // them.
    const Caso casos[] = {
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "", "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"},
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "CP-CAB", "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"},
        {"OPTBUSCA_PNCLIENTE", "TXTPN_CLIENTE", "",
         "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"},
        {"OPTBUSCA_PNCLIENTE", "TXTPN_CLIENTE", "PN-B100",
         "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"},
    };
    for (const Caso& c : casos) {
        clicar(t, QString::fromLatin1(c.opcao));
        digitar(t, QString::fromLatin1(c.entrada), QString::fromLatin1(c.valor));
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        teclar(t, QString::fromLatin1(c.entrada), 13);
        EXPECT_TRUE(t.LBLC_PROD->text().isEmpty()) << c.valor;
        // After a failed search the search frame stays in view, ready for another attempt.
        EXPECT_TRUE(t.visivel("FRAPRODUTO")) << c.valor;
    }

    // by name: the list, a pick, the eraser
    clicar(t, "OPTBUSCA_NOME");
    digitar(t, "TXTPESQUISA_PROD", "CP305");
    teclar(t, "TXTPESQUISA_PROD", 13);
    EXPECT_EQ(coluna(*t.GRIDPRODUTO, 3), (QStringList{"IMPRESSORA LASER CP305", "IMPRESSORA TERMICA CP305"}));
    // The list is in order of description, with the laser printer first, so row 2 is the thermal
    // printer, product 3055.
    clicarGrade(t, "GRIDPRODUTO", 2, 3);
    EXPECT_EQ(t.LBLC_PROD->text(), "3055");
    EXPECT_EQ(t.LBLPNCLIENTE->text(), "PN-CP305");
    // The eraser drops the chosen product and brings back the search frame, from which the next
    // search is typed directly.
    clicar(t, "BTAPAGADOR");
    EXPECT_TRUE(t.LBLC_PROD->text().isEmpty());
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    mensagens.esperar("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");
    digitar(t, "TXTPESQUISA_PROD", "CP999");
    teclar(t, "TXTPESQUISA_PROD", 13);
    // A search without a result also clears the two rows of the previous one, leaving the header.
    EXPECT_EQ(t.GRIDPRODUTO->Rows(), 1);
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ControlePecas, TheProductLookupHandsItsChoiceBack)
{
    Tela& t = controlar();
    escolherPeca(t, "BATERIA CP305");
    escolherAba(t, "TABGERAL", Tela::ABA_CONTROLE);
    clicar(t, "BTNOVOQMS");
    dialogs::REGISTRAR_TELAS();  // the real lookup before the pending screens of core
    // The actions are set before the button is clicked, because the lookup is worked through while
    // it opens. Once the click returns, its choice is expected to be in the screen already.
    telas.aoAbrir("SIS_FRMACESSO_CSTPRODUTO", [](Form& d) {
        EXPECT_TRUE(d.marcado("OPTTIPO_SERVICO")) << "the screen's service type";
        // the screen shows a service product only: the lookup's type cannot be switched to stock
        EXPECT_FALSE(d.habilitado("FRACOMSERV"));
        digitar(d, "TXTPESQUISA", "IMPRESSORA LASER CP305");
        teclar(d, "TXTPESQUISA", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "BTCONFIRMAR");
    });
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(G_CONTEXTO, "CTRLE PECA SUPERVISOR");
    // The lookup hands back the service product only: its number and code fill the pair's fields,
    // while the part being maintained is left alone.
    EXPECT_EQ(t.LBLC_PROD->text(), "3056");
    EXPECT_EQ(t.LBLCODIGO_PRODSERV->text(), "CPT2");
    EXPECT_EQ(t.LBLCODPROD->text(), "3052") << "the part stays";
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    // the photo flag offers the photos; without a file no picture shows
    clicar(t, "BTFOTO");
    EXPECT_TRUE(t.visivel("FRAFOTO"));
    EXPECT_FALSE(t.visivel("PCTPRODUTO"));
    digitar(t, "TXTQMS", "1");
    clicar(t, "BtSalvar");
    // A product taken from the lookup goes through the same save as a typed one: 3056 is added
    // with 1 and the existing pair keeps its 2.
    EXPECT_EQ(pares(oficina::PECA_BATERIA), (QStringList{"3055=2", "3056=1"}));
}

// --- links

TEST_F(ControlePecas, TheLinksOpenTheirScreensAndTheScreenStandsAsBefore)
{
    // One link button with the screen it must open and the context that screen must find.
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contexto;  // nullptr: the context is left as it was
    };
    const Caso casos[] = {
        {"BTOUTRASSAIDAS", "KORVANTE_FRMESTOQUE_OUTRASSAIDAS", nullptr},
        {"BtDevolver", "KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC", "CTRL TECNICO"},
        {"BTREPAROPEDIDO", "KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO", "SUPERVISOR TECNICO"},
        {"BTCSTESTOQUE", "KORVANTE_FRMACESSO_ESTOQUE", "SERVIÇO"},
    };
    // Loads the data of the neighbouring screens before any link is followed.
    oficina::carregarOutrasSaidas();
    oficina::carregarPecasStec();
    Tela& t = abrirTela();
    // Starts as true, so the check after the loop also fails if the stock screen never opened and
    // the hook never ran.
    bool confirmar = true;
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& j) {
        confirmar = static_cast<service::KORVANTE_FRMACESSO_ESTOQUE&>(j).visivel("BTCONFIRMAR");
    });
    for (const Caso& c : casos) {
        // Set again on each turn, so a context left by the previous link cannot pass for one set
        // by this link. It also serves as the expected value for the link that changes nothing.
        G_CONTEXTO = QStringLiteral("ANTES");
        clicar(t, QString::fromLatin1(c.botao));
        ASSERT_FALSE(telas.aberturas().empty());
        EXPECT_EQ(telas.aberturas().back().tela, QString::fromLatin1(c.tela));
        // Read from the record of the opening, so it is the context the opened screen was given,
        // whatever happened to the global afterwards.
        EXPECT_EQ(telas.aberturas().back().contexto, c.contexto ? QString::fromUtf8(c.contexto) : "ANTES") << c.botao;
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_TRUE(t.visivel(QString::fromLatin1(c.botao)));
    }
    EXPECT_FALSE(confirmar) << "the consultation confirms nothing";
    // The stock screen is opened for consultation, so no order number is passed to it.
    EXPECT_EQ(tela<service::KORVANTE_FRMACESSO_ESTOQUE>().LBLNRPEDIDO->text(), "");
}

// --- the demo installation

class ControlePecasDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        // This fixture builds on the general test base and not on the bench, so it opens its own
        // session, as the demo user.
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(ControlePecasDemo, TheSupervisorSeesTheDemoPartsAuthorisedQuantity)
{
    // Filled only inside the hook below. If one of the screens does not open, it stays empty and
    // the final comparison fails.
    QStringList par;
    // Both hooks must be in place before the menu click, since one opening leads to the next: the
    // menu opens the desk, its hook clicks through to the parts control, and the second hook does
    // the search there.
    telas.aoAbrir("KORVANTE_FRMSTECNICO", [](Form& f) { clicar(f, "BtAguarda"); });
    telas.aoAbrir("KORVANTE_FRMCTRLE_PECA_SUPERVISOR", [&par](Form& f) {
        auto& t = static_cast<Tela&>(f);
        escolherTexto(t, "CMBSEL", CTRLQTDE);
        digitar(t, "TXTPESQUISA", "CAPACITOR");
        teclar(t, "TXTPESQUISA", 13);
        // An ASSERT inside a lambda leaves only the lambda, so after a failure the test still runs
        // on to the comparison at its end.
        ASSERT_GE(t.GRIDESTOQUE->Rows(), 2);
        clicarGrade(t, "GRIDESTOQUE", 1, 1);
        // The header and one row: the part picked has exactly one authorised pair in the demo
        // data.
        ASSERT_EQ(t.GRIDCTRLQMS->Rows(), 2);
        par = QStringList{t.GRIDCTRLQMS->TextMatrix(1, 0), t.GRIDCTRLQMS->TextMatrix(1, 1)};
        clicar(t, "BtSair");
    });
    // Starts the whole chain. Both screens have been opened and worked by the time the result is
    // compared.
    clicar(tela<core::ABERTURA>(), "MNU_SUPERVISOR_TECNICO");
    EXPECT_EQ(par, (QStringList{"2", "88010"}));
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
