// The service customer register, driven through its window from the main window's menu.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "registers/customer/KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using registers::KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV;

namespace {

// The combo entry the searching tests pick; the test over the three processes spells the same text
// out in its own list.
const QString CONSULTA = QStringLiteral("CRS01-CONSULTAR CLIENTE");

// Adds no setup of its own: the inherited SetUp has already registered the screens, loaded the
// workshop and opened the main window's session before abrir() clicks the menu.
class CadastroCliente : public cadastro::Teste {
protected:
    // Goes through the main window's menu instead of showing the form directly, so the menu entry
    // is exercised by each test. The reference is good only while the window is open; after Sair
    // or a close, call abrir() again.
    KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV& abrir()
    {
        clicar(tela<core::ABERTURA>(), "MNU_CADCLISERV");
        return tela<KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV>();
    }

    // The result keeps the order of this list, so expectations must name the buttons in that
    // order. A button that is not listed here goes unnoticed.
    static QStringList botoes(Form& t)
    {
        return visiveis(t, {"BTAJUDA", "BtSalvar", "BTCancel", "BTSAIR", "BtAlterar", "BtExcluir", "BtImp", "BtLocal",
                            "BTCONSULTA", "BTPESQUISAR"});
    }

    // Leaves the results in the grid, ready for clicarGrade(). The process is chosen before the
    // text is typed, the box is emptied first, and Enter (13) is what runs the search.
    KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV& pesquisar(const QString& processo, const QString& texto)
    {
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", processo);
        redigitar(t, "TXTPESQUISA", texto);
        teclar(t, "TXTPESQUISA", 13);
        return t;
    }
};

TEST_F(CadastroCliente, TheMenuOpensItWithTheProcessListOnlyAndEitherExitGivesTheIdleExitBack)
{
    // Set beforehand so that both changes can be seen: opening turns it to NÃO and leaving puts
    // SIM back.
    G_OCIOSO = "SIM";
    auto& t = abrir();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CADASTRO DE CLIENTES -PARAMETROS DE SERVIÇO"));
    EXPECT_EQ(G_FORM_ATUAL, "CTRLSERV");
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));
    EXPECT_EQ(t.legenda("LBLCFS"), "227");
    EXPECT_EQ(t.legenda("LBLPRC"), "98227");
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    EXPECT_TRUE(t.visivel("CMBSEL"));
    EXPECT_FALSE(t.visivel("FRAGRID"));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    // The heading before a search has six columns; a search replaces it with eight.
    EXPECT_EQ(linha(t, "GRIDDADOS", 0),
              (QStringList{"CODIGO", QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("TIPO RAZÃO"), "TELEFONE",
                           "CONTATO PRINCIPAL", "CIDADE"}));
    // The expected height is written in twips and divided down to the pixels that the widget
    // reports.
    EXPECT_EQ(t.controle("GRIDDADOS")->height(), 5655 / TWIPS_POR_PIXEL);

    // the help takes "CADASTRO CLIENTE" as its context
    clicar(t, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "CADASTRO CLIENTE");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO CLIENTE");
    delete Registro::porNome("SIS_FRMAJUDA");

    // the window's close box gives the idle exit back, as Sair does
    t.close();
    EXPECT_FALSE(Registro::porNome("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"));
    EXPECT_EQ(G_OCIOSO, "SIM");
    // Opened a second time because the close box has already ended the first window; Sair needs
    // its own round from NÃO to SIM.
    auto& t2 = abrir();
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));
    clicar(t2, "BTSAIR");
    EXPECT_EQ(G_OCIOSO, "SIM");
}

TEST_F(CadastroCliente, EveryProcessSearchesTheActiveCustomersByName)
{
    for (const char* processo :
         {"IRS01-CADASTRAR RAZÃO SOCIAL CLIENTE", "CRS01-CONSULTAR CLIENTE", "ARS01-ALTERAR CLIENTE"}) {
        SCOPED_TRACE(processo);
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BTCancel"}));  // nothing is saved in this version
        EXPECT_EQ(t.legenda("CMBOPCAO"), "DIRETO GRID");
        EXPECT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{"DIRETO GRID", "OUTROS"}));
        EXPECT_TRUE(t.visivel("FRAGRID"));
        EXPECT_FALSE(t.visivel("FRAORDEN"));
        // Sair is hidden while a process is chosen, so BTCancel has to come first to bring it
        // back.
        clicar(t, "BTCancel");
        clicar(t, "BTSAIR");
    }
}

TEST_F(CadastroCliente, TheSearchListsActiveCustomersInEightColumnsAndARowShowsTheCustomer)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", CONSULTA);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");
    teclar(t, "TXTPESQUISA", 13);  // nothing typed: no search
    digitar(t, "TXTPESQUISA", "sil,va");
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "silva");  // lower case stays; the comma is not taken
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);          // typing searches nothing
    teclar(t, "TXTPESQUISA", 13);
    // The row count includes the heading: four customers and one heading make 5, while coluna()
    // skips the fixed row and gives just the four codes.
    ASSERT_EQ(linhas(t, "GRIDDADOS"), 5);
    EXPECT_EQ(linha(t, "GRIDDADOS", 0),
              (QStringList{"CODIGO", QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("TIPO RAZÃO"), "TELEFONE",
                           "CONTATO PRINCIPAL", "CIDADE-BAIRRO", "ESTADO/UF", "DOCUMENTO"}));
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), (QStringList{"2701", "2702", "2703", "2704"}));
    EXPECT_EQ(linha(t, "GRIDDADOS", 1),
              (QStringList{"2701", "COMERCIO SILVA LTDA", "CLIENTE", "11-3333-1111", "RITA", "SAO PAULO - CENTRO",
                           "SAO PAULO-SP", "CNPJ -> 11.444.777/0001-61-IE -> 123.456.789"}));
    EXPECT_EQ(linha(t, "GRIDDADOS", 2)[1], "SILVA FILIAL NORTE");
    // The labels stay when a document is empty, so a company without IE still ends in "-IE -> ".
    // Companies show CNPJ and IE, persons CPF and RG.
    EXPECT_EQ(linha(t, "GRIDDADOS", 2)[7], "CNPJ -> 11.444.777/0002-42-IE -> ");
    EXPECT_EQ(linha(t, "GRIDDADOS", 3)[7], "CPF -> 529.982.247-25-RG -> 11.222.333-4");
    EXPECT_EQ(linha(t, "GRIDDADOS", 4)[3], "9999-0000");
    EXPECT_EQ(linha(t, "GRIDDADOS", 4)[7], "");  // no class: a person without CPF

    // the match options and the clearing label search nothing
    clicar(t, "OPTCOMECA");
    clicar(t, "LBLLIMPARPESQUISA");
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "");
    // Clearing the text leaves the earlier results standing: still four customers and the heading.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 5);
    digitar(t, "TXTPESQUISA", "silva");
    const QString nada = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");
    // The expected message is announced before the key that brings it up.
    mensagens.esperar(nada);
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);  // none begins with it
    clicar(t, "OPTQQPARTE");
    redigitar(t, "TXTPESQUISA", "inativa");  // only 'A' customers are listed
    mensagens.esperar(nada);
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    clicarGrade(t, "GRIDDADOS", 0, 0);  // the heading chooses nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");

    // The last search left only the heading, so the list has to be filled again before a row can
    // be clicked.
    redigitar(t, "TXTPESQUISA", "silva");
    clicar(t, "OPTQQPARTE");
    teclar(t, "TXTPESQUISA", 13);
    // Row 0 is the heading, so row 2 is the second customer, 2702.
    clicarGrade(t, "GRIDDADOS", 2, 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLCRS"), "2702");
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BTCancel", "BTSAIR"}));
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    // The customer's frame is shown but disabled: the data can be read, not edited.
    EXPECT_FALSE(t.habilitado("FRARAZAOSOCIAL"));
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    EXPECT_EQ(t.TABGERAL->TabCaption(t.TABGERAL->Tab()), "Dados do Cliente");
    const std::pair<const char*, const char*> esperados[] = {
        {"LBLRAZAOSOCIAL", "SILVA FILIAL NORTE"},
        {"LBLTIPORAZAO", "CLIENTE"},
        {"LBLENDERECO", "AV ATLANTICA"},
        {"LBLBAIRRO", "COPACABANA"},
        {"LBLCIDADE", "RIO DE JANEIRO"},
        {"LBLUFDESTINO", "RJ"},
        {"LBLCEP", "22010-000"},
        {"LBLddd", ""},
        {"LBLCLASSE", "J"},
        {"LBLCNPJCPF", "11.444.777/0002-42"},
        {"LBLIERG", ""},
    };
    // The label's name is added to the failure text, since the pairs all share this one check.
    for (auto [rotulo, valor] : esperados) EXPECT_EQ(t.legenda(rotulo), valor) << rotulo;
    // A global that follows the chosen customer's class: J here, F for the person below, and "0"
    // for the customer without class.
    EXPECT_EQ(G_CLASSE_RS, "J");

    clicar(t, "BTCancel");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLCRS"), "");
    EXPECT_EQ(t.legenda("CMBSEL"), "");
    EXPECT_EQ(t.legenda("LBLENDERECO"), "");

    // a person, and a customer without class, whose documents hide
    auto& t2 = pesquisar(CONSULTA, "silva");
    // The window was cancelled, not closed, before pesquisar() went through the menu again; row 3
    // is customer 2703.
    clicarGrade(t2, "GRIDDADOS", 3, 1);
    EXPECT_EQ(t2.legenda("LBLCNPJCPF"), "529.982.247-25");
    EXPECT_EQ(t2.legenda("LBLIERG"), "11.222.333-4");
    EXPECT_EQ(G_CLASSE_RS, "F");
    // Cancelling returns the window to its start before the next process is chosen.
    clicar(t2, "BTCancel");
    escolherTexto(t2, "CMBSEL", CONSULTA);
    redigitar(t2, "TXTPESQUISA", "maria");
    teclar(t2, "TXTPESQUISA", 13);
    clicarGrade(t2, "GRIDDADOS", 1, 1);
    EXPECT_FALSE(t2.visivel("LBLCNPJCPF"));
    EXPECT_FALSE(t2.visivel("LBLIERG"));
    EXPECT_EQ(G_CLASSE_RS, "0");
}

TEST_F(CadastroCliente, KeysAreUpperCasedOnlyWhileNoControlHasTheFocus)
{
    auto& t = abrir();
    int tecla = 'a';
    // The focus has to leave the fields first, because the form's key handler changes the letter
    // only then.
    sairDoCampo(t);
    // The key code goes in as a variable because the handler writes its answer back into it: 'a'
    // comes out as 'A'.
    t.Form_KeyPress(tecla);
    EXPECT_EQ(tecla, 'A');
    escolherTexto(t, "CMBSEL", CONSULTA);
    // With the focus in the search box the same handler must leave letters alone, accented ones
    // included.
    digitar(t, "TXTPESQUISA", QStringLiteral("ação"));
    EXPECT_EQ(t.legenda("TXTPESQUISA"), QStringLiteral("ação"));
}

}  // namespace
