// The manufacturer register, driven through its window: opened from the product register's
// pop-up menu, an inclusion, a consultation with the supplier, its contacts, distributors and
// lists, and a maintenance that links a supplier and refuses a deletion.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "registers/manufacturer/ESTOQUE_FRMCADASTRO_FABRICANTE.h"
#include "registers/product/KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "platform/cifra.h"

#include <QFile>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using registers::ESTOQUE_FRMCADASTRO_FABRICANTE;
using Recordset = plataforma::db::Recordset;

namespace {

// CMBSEL is set by its full text, so these three must match the window's items letter for letter,
// code prefix and accents included; the first test compares them with the combo's content.
const QString INCLUSAO = QStringLiteral("IFB01-INCLUIR FABRICANTE");
const QString CONSULTA = QStringLiteral("CFB01-CONSULTAR FABRICANTE");
const QString MANUTENCAO = QStringLiteral("EFB01-MANUTENÇÃO FABRICANTE");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Compared with what the window shows, so the odd spacing around the comma and the wording belong
// to the expected text.
const QString NOME_REPETIDO = QStringLiteral(
    "EXISTE NO SISTEMA OUTRO FABRICANTE CADASTRADO COM ESTE MESMO NOME,POR FAVOR VERIFIQUE SE O FABRICANTE QUE VOCE "
    "DESEJA CADASTRAR ,JA NÃO SE ENCONTRA SE CADASTRADO");

// Fixture for the manufacturer window. It adds a password key to the common register set-up,
// helpers that open the window or bring up a record, and a helper that fills in an inclusion. The
// tests expect each message before the action that raises it, then check the window by control
// name and the tables by query.
class CadastroFabricante : public cadastro::Teste {
protected:
    // The base set-up runs first, then a key is created at the path cifra::arquivoChave() gives.
    // Saving a password needs that key, which is why the test for a missing key has to remove the
    // file again.
    void SetUp() override
    {
        cadastro::Teste::SetUp();
        chave = cifra::criarChave(cifra::arquivoChave());
    }

    // Shows the window by its registered name, without going through the product register, and
    // returns it as its own type so that tests can reach members such as TABGERAL and TABINFO.
    ESTOQUE_FRMCADASTRO_FABRICANTE& abrir()
    {
        Registro::telaPorNome("ESTOQUE_FRMCADASTRO_FABRICANTE").Show(true);
        return tela<ESTOQUE_FRMCADASTRO_FABRICANTE>();
    }

    // The expected lists in the tests follow the order of names written here, so changing this
    // order means changing them too.
    static QStringList botoesVisiveis(Form& t)
    {
        return visiveis(t, {"BTAJUDA", "BtSalvar", "BtAlterar", "BtExcluir", "BTCancel", "BtSair"});
    }

    // Finds a manufacturer under a process and opens it.
    ESTOQUE_FRMCADASTRO_FABRICANTE& mostrar(const QString& processo, const QString& nome, int linhaGrade = 1)
    {
        // The process is chosen first because the search and the buttons offered depend on it. The
        // name is searched when Enter (13) is pressed, not while it is typed.
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", processo);
        digitar(t, "TXTPESQUISA", nome);
        teclar(t, "TXTPESQUISA", 13);
        // Row 0 holds the headings and opens nothing, so the default row 1 is the first
        // manufacturer found.
        duploCliqueGrade(t, "GRIDDADOS", linhaGrade, 1);
        return t;
    }

    // The data of a new manufacturer, with the margins given.
    static void preencher(ESTOQUE_FRMCADASTRO_FABRICANTE& t, const QString& venda, const QString& revenda)
    {
        // The name and bar code are on tab 0, the margins and password on tab 1, so each tab is
        // brought forward before its boxes are typed in. The boxes turn text into capitals: "nova
        // fab" is later looked up as NOVA FAB.
        escolherAba(t, "TABGERAL", 0);
        redigitar(t, "TXTNOMEFORN", "nova fab");
        redigitar(t, "TXTCODIGOBARRA", "123");
        escolherAba(t, "TABGERAL", 1);
        redigitar(t, "TXTLUCROVDA", venda);
        redigitar(t, "TXTLUCROREVDA", revenda);
        redigitar(t, "TXTSENHA", "segredo");
    }

    // The key made in SetUp, kept so that a test can decrypt the stored password and compare it
    // with the text typed.
    QByteArray chave;
};

// Follows the path a user takes from the opening window, then checks the starting state, the state
// after choosing inclusion, the name check, and how cancel and exit leave things.
TEST_F(CadastroFabricante, TheProductRegistersMenuOpensItAndInclusionStartsWithTodayAndTheSupplierSearch)
{
    clicar(tela<core::ABERTURA>(), "MNU_CADEQUIP");
    auto& produtos = tela<registers::KORVANTE_FRMCADASTRO_PRODUTO>();
    // The menu choice is set up before the click that brings the menu up, because the menu is
    // answered while that click is being handled. Button 2 is the right mouse button.
    menus.escolher("MNU_FRMCADEQUIPAMENTO", "MNU_FRMCADEQUIP_FABRICANTE");
    clicarFundo(produtos, 2);
    // An assertion that stops the test, since index 1 is read next: entry 0 is the product
    // register and entry 1 the manufacturer window opened from it.
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas()[1].tela, "ESTOQUE_FRMCADASTRO_FABRICANTE");
    EXPECT_TRUE(telas.aberturas()[1].modal);

    auto& t = tela<ESTOQUE_FRMCADASTRO_FABRICANTE>();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE FABRICANTE");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO FABRICANTE");
    EXPECT_EQ(t.legenda("LBLPRC"), "98024");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{CONSULTA, MANUTENCAO, INCLUSAO}));
    EXPECT_EQ(t.legenda("LBLAJUDA"),
              QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGA AS ORIENTAÇÕES DA TELA DE AJUDA"));
    // Before a process is chosen there is nothing to save, alter or cancel, so help and exit are
    // the two buttons shown.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_EQ(linha(t, "GRIDDADOS", 0), (QStringList{"CODIGO", "FABRICANTE", "SITE", "EMAIL"}));

    escolherTexto(t, "CMBSEL", INCLUSAO);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtSalvar", "BTCancel", "BtSair"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "INFORME OS DADOS DO FABRICANTE  E TECLE SALVAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    // The third tab holds the lists of related products, brands and categories, which a
    // manufacturer not yet saved cannot have. The consultation test opens it.
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_TRUE(t.visivel("FRAOPCSTRAZAO"));
    EXPECT_TRUE(t.visivel("FRAGRIDFOR"));
    EXPECT_TRUE(t.marcado("OPTPESQ_NOME"));
    EXPECT_EQ(t.legenda("CMBTIPORAZAO"), "FORNECEDOR");
    EXPECT_FALSE(t.habilitado("CMBTIPORAZAO"));
    EXPECT_EQ(t.TabIndex("TXTNOMEFORN"), 0);
    // The three dates begin as the current day, so this fixed value holds while the test clock
    // stands at it. The control's name is added to the failure text because the loop shares one
    // check.
    for (const char* data : {"LblDtCadastro", "LBLDTULTIMOCONT", "LBLDTATUALIZA"})
        EXPECT_EQ(t.legenda(data), "17/12/2026") << data;

    // a name an active manufacturer has is refused when the box is left
    mensagens.esperar(NOME_REPETIDO);
    digitar(t, "TXTNOMEFORN", "acme");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTNOMEFORN"), "");
    // the deleted manufacturer's name is free
    digitar(t, "TXTNOMEFORN", "acme antiga");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTNOMEFORN"), "ACME ANTIGA");

    clicar(t, "BTCancel");
    EXPECT_EQ(t.legenda("TXTNOMEFORN"), "");
    EXPECT_EQ(t.legenda("LBLPSE"), "834");
    clicar(t, "BtSair");
    // Exit removes the window from the register of open ones, so porNome finds none. telaPorNome,
    // used in abrir, is the call that gets a window to show.
    EXPECT_FALSE(Registro::porNome("ESTOQUE_FRMCADASTRO_FABRICANTE"));
}

TEST_F(CadastroFabricante, SavingANewManufacturerStoresItsCodeMarginsAndEncryptedPassword)
{
    // The existing codes are cleared and two are set so that the next one is predictable. The
    // highest, 1X, is on the lower cFABR and 1W on the higher, so the expected 1Y shows that the
    // code follows the highest one; taking the last record's 1W would give 1X, which is in use.
    executar("UPDATE sis_produto_fabr SET IDFABR = NULL");
    executar("UPDATE sis_produto_fabr SET IDFABR = '1X' WHERE cFABR = 2401");
    executar("UPDATE sis_produto_fabr SET IDFABR = '1W' WHERE cFABR = 2403");
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", INCLUSAO);
    // nothing typed: only the name's warning
    mensagens.esperar(QStringLiteral("É Obrigatório Informar o Nome do Fabricante !"), INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");

    // Two commas make "1,2,3" no number. The save is refused and the process stays INCLUIR with
    // the other boxes still filled, so the next step retypes just this margin.
    preencher(t, "1,2,3", "30");
    mensagens.esperar(QStringLiteral("O VALOR INFORMADO NO CAMPO L.VENDA % NÃO E UM NUMERO VALIDO"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");

    redigitar(t, "TXTLUCROVDA", "12,5");
    mensagens.esperar(QStringLiteral("E-MAIL INVÁLIDO"));
    // The check runs when the box is left. An address it refuses is wiped, so the next one is
    // typed into an empty box.
    digitar(t, "TXTEMail", "a@b");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("TXTEMail"), "");
    // another manufacturer's e-mail, even a deleted one's, only warns
    mensagens.esperar("O NUMERO DO EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO FABRICANTE");
    digitar(t, "TXTEMail", "antiga,@acme.com");
    teclar(t, "TXTEMail", 13);  // Enter goes on to the next field
    EXPECT_EQ(t.legenda("TXTEMail"), "ANTIGA@ACME.COM");
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTPAGINA"));

    // The warning about the shared e-mail does not block the save: the window returns to INICIAR
    // with empty boxes and the address is stored below.
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("TXTNOMEFORN"), "");
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr WHERE FABRICANTE = 'NOVA FAB'");
    // Stops here if the row is missing or doubled, because the checks below read its fields.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["IDFABR"].texto(), "1Y");
    // The decimal comma typed as 12,5 must reach the table as the number 12.5; the comparison is
    // between decimals, so the way it is written out does not matter.
    EXPECT_EQ(rs["LC_VDA"].decimal(), Decimal::dePonto("12.5"));
    EXPECT_EQ(rs["LC_RVDA"].decimal(), Decimal(30));
    EXPECT_EQ(rs["COD_BARRA"].texto(), "123");
    EXPECT_EQ(rs["EMAIL"].texto(), "ANTIGA@ACME.COM");
    // A box left empty is stored as null, not as an empty string.
    EXPECT_TRUE(rs["SITE"].ehNulo());
    // The prefix marks an encrypted value. Decrypting with the fixture's key must give SEGREDO,
    // the typed password in capitals; value_or turns a failed decryption into "?", so it shows up
    // as a plain mismatch.
    EXPECT_TRUE(rs["SENHA"].texto().startsWith("enc1:"));
    EXPECT_EQ(cifra::decifrar(rs["SENHA"].texto(), chave).value_or("?"), "SEGREDO");
    // No supplier was picked, so the save must not create a link row for the new manufacturer.
    EXPECT_EQ(contar("sis_produto_fabr_fornecedor", "cFABR = ?", {rs["cFABR"]}), 0);
}

TEST_F(CadastroFabricante, AnExhaustedCodeSpaceStopsTheInclusionWithItsMessage)
{
    // One row at ZZ is enough, as the next code follows the highest one and two characters leave
    // nothing after ZZ.
    executar("UPDATE sis_produto_fabr SET IDFABR = 'ZZ' WHERE cFABR = 2401");
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", INCLUSAO);
    preencher(t, "10", "20");
    mensagens.esperar(QStringLiteral("FAVOR ENTRAR EM CONTATO COM A VRAQ E SOLICITAR UMA NOVA CODIFICAÇÃO"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(contar("sis_produto_fabr", "FABRICANTE = 'NOVA FAB'"), 0);
    // A refused save keeps the process and the typed data, so the user does not have to enter the
    // manufacturer again.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.legenda("TXTNOMEFORN"), "NOVA FAB");
}

TEST_F(CadastroFabricante, WithoutAKeyThePasswordIsLeftOutWithAPlainMessage)
{
    // SetUp has already made the key, so it is removed here, before the window is opened and the
    // password saved.
    QFile::remove(cifra::arquivoChave());
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", INCLUSAO);
    preencher(t, "10", "20");
    mensagens.esperar(
        QStringLiteral("A SENHA INFORMADA NÃO FOI GRAVADA: ESTA INSTALAÇÃO NÃO TEM A CHAVE QUE PROTEGE "
                       "AS SENHAS. OS DEMAIS DADOS FORAM GRAVADOS."));
    clicar(t, "BtSalvar");
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr WHERE FABRICANTE = 'NOVA FAB'");
    ASSERT_EQ(rs.recordCount(), 1);
    // Without a key the rest of the record is stored but the password column stays null. It must
    // not fall back to holding the readable text.
    EXPECT_TRUE(rs["SENHA"].ehNulo());
}

// Walks through a whole consultation: the search on Enter, the search while typing, the record
// with its supplier, and the lists that hang from it. The later steps rely on the grid the earlier
// ones leave, so their order matters.
TEST_F(CadastroFabricante, AConsultationListsByCodeAndShowsTheManufacturerWithItsSupplierBranch)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", CONSULTA);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");
    EXPECT_EQ(t.legenda("CMBOPCAO"), "DIRETO GRID");
    EXPECT_EQ(t.legenda("CMBPESQUISARPOR"), "RAZAO SOCIAL");
    EXPECT_EQ(t.legenda("FRAGRID"), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCancel", "BtSair"}));

    digitar(t, "TXTPESQUISA", "ac");  // nothing until Enter
    // A count of 1 means an empty result, since the heading row is counted.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    duploCliqueGrade(t, "GRIDDADOS", 0, 1);  // the heading row opens nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");
    teclar(t, "TXTPESQUISA", 13);
    // The rows come in code order, so ACME (2401) is in row 2. The deleted ACME ANTIGA also
    // matches "ac" but is not listed.
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), (QStringList{"2001", "2401"}));
    EXPECT_EQ(linha(t, "GRIDDADOS", 2), (QStringList{"2401", "ACME", "WWW.ACME.COM", "VENDAS@ACME.COM"}));

    redigitar(t, "TXTPESQUISA", "d'a");  // a quote is a character of the name
    teclar(t, "TXTPESQUISA", 13);
    // The search finds nothing and clears the two earlier rows. A quote put unescaped into the SQL
    // would end the string and make the query fail instead.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);

    // the search as the user types; clearing leaves the grid as it was
    clicar(t, "LBLMNOMEFABRICANTE");
    EXPECT_EQ(t.legenda("FRAGRID"), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    // No Enter follows: in this mode typing alone searches. The third letter narrows the list from
    // 2001 and 2401 to 2401.
    redigitar(t, "TXTPESQUISA", "acm");
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), QStringList{"2401"});
    clicar(t, "LBLLIMPARPESQUISA");
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "");
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), QStringList{"2401"});

    // The last search left ACME alone in the grid, so it is now in row 1.
    duploCliqueGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCancel", "BtSair"}));
    // A consulted record is read-only, and the process cannot be switched while it is open; cancel
    // leads back.
    EXPECT_FALSE(t.habilitado("FRADADOS"));
    EXPECT_FALSE(t.habilitado("CMBSEL"));
    EXPECT_FALSE(t.visivel("FRAOPCSTRAZAO"));
    // Each pair is a control and the text expected in it. The supplier is the linked branch 2411,
    // not the head office 2410, so its address and CNPJ ending 0002-76 are the ones shown. Margins
    // appear with a comma and two decimals, as in 12,50.
    const std::pair<const char*, const char*> esperados[] = {
        {"TXTNOMEFORN", "ACME"},
        {"TXTCODIGOBARRA", "789"},
        {"TXTLUCROREVDA", "12,50"},
        {"TXTLUCROVDA", "30,00"},
        {"TXTPAGINA", "WWW.ACME.COM"},
        {"TXTEMail", "VENDAS@ACME.COM"},
        {"TXTLOGIN", "ACMELOGIN"},
        {"TXTSENHA", ""},
        {"LblDtCadastro", "10/01/2024"},
        {"LBLDTATUALIZA", "01/02/2024"},
        {"LBLCRS", "2411"},
        {"LBLRAZAOSOCIAL", "ACME FILIAL SUL"},
        {"LBLTIPORAZAO", "FORNECEDOR"},
        {"LBLENDERECO", "RUA DAS FLORES"},
        {"LBLNUMERO", "200"},
        {"LBLBAIRRO", "CENTRO"},
        {"LBLCIDADE", "SAO PAULO"},
        {"LBLUFDESTINO", "SP"},
        {"LBLddd", "11"},
        {"LBLCEP", "01001-000"},
        {"LBLTELEFONE", "5555-6666"},
        {"LBLemail", "SUL@ACMEDIST.COM"},
        {"LBLCLASSE", "J"},
        {"LBLCNPJCPF", "12.345.678/0002-76"},
        {"LBLIERG", ""},
        {"LBLCONTATO_PRINCIPAL", "PEDRO"},
        {"MSKCNPJ", "12.345.678/0002-76"},
    };
    for (auto [controle, valor] : esperados) EXPECT_EQ(t.legenda(controle), QString::fromUtf8(valor)) << controle;
    // The class of the supplier shown is also put in a global. J goes with a supplier identified
    // by a CNPJ.
    EXPECT_EQ(G_CLASSE_RS, "J");
    EXPECT_TRUE(t.visivel("LBLCNPJCPF"));
    // the class is held beside the supplier, not shown with its detail
    for (const char* oculto : {"LBLCLASSE", "LBLMCLASSE"}) EXPECT_FALSE(t.visivel(oculto)) << oculto;

    // the supplier's contacts and the distributors of the active links
    escolherAba(t, "TABGERAL", 1);
    EXPECT_EQ(coluna(t, "GRIDCONTATO", 1), (QStringList{"ANA", "BRUNO", "CARLA"}));
    EXPECT_EQ(linha(t, "GRIDCONTATO", 1), (QStringList{"1", "ANA", "1111", "9111", "ANA@ACMEDIST.COM", "COMERCIAL",
                                                       "GERENTE", "02/05/1980", "03/01/2024", "01/01/2023"}));
    // Contact data that is missing gives empty cells, not a placeholder or a zero date.
    EXPECT_EQ(linha(t, "GRIDCONTATO", 2), (QStringList{"2", "BRUNO", "", "", "", "", "", "", "", ""}));
    // The count leaves out the heading row: three contacts, four grid rows.
    EXPECT_EQ(t.legenda("LBLITGCONTATO"), "3 ITENS SELECIONADOS");
    EXPECT_TRUE(t.visivel("LBLITGCONTATO"));
    t.TABINFO->setTab(1);
    // The second row is expected although it has no name: a distributor without one is kept in the
    // list, not skipped.
    EXPECT_EQ(coluna(t, "GRIDDISTRIBUIDOR", 0), (QStringList{"DISTRIBUIDORA NORTE", ""}));
    t.TABINFO->setTab(2);
    EXPECT_EQ(linhas(t, "GRIDREVENDA"), 1);

    // the lists of "Outras Informaçoes", once a consultation has filled the choice
    escolherAba(t, "TABGERAL", 2);
    EXPECT_EQ(itensCombo(t, "CMBOUTRASINFORMACAO"),
              (QStringList{QStringLiteral("RELAÇÃO FABRICANTE CATEGORIA"), QStringLiteral("RELAÇÃO FABRICANTE MARCA"),
                           QStringLiteral("RELAÇÃO FABRICANTE PRODUTO")}));
    escolherTexto(t, "CMBOUTRASINFORMACAO", QStringLiteral("RELAÇÃO FABRICANTE PRODUTO"));
    // Each choice shows the frame of its own list and hides that of the others, so a list is
    // checked after it has been chosen.
    EXPECT_TRUE(t.visivel("FRAEQUIPAMENTO"));
    EXPECT_FALSE(t.visivel("FRAMARCA"));
    // The product kind is shown as a word, and a product whose kind has no word keeps its row with
    // an empty cell.
    EXPECT_EQ(coluna(t, "GRIDPRODUTO", 2), (QStringList{"ESTOQUE", QStringLiteral("SERVIÇO"), "N.INFORMADO", ""}));
    EXPECT_EQ(linha(t, "GRIDPRODUTO", 1), (QStringList{"2401", "AC-1", "ESTOQUE", "NOTEBOOK ACME", "ACMEBOOK"}));
    escolherTexto(t, "CMBOUTRASINFORMACAO", QStringLiteral("RELAÇÃO FABRICANTE MARCA"));
    EXPECT_FALSE(t.visivel("FRAEQUIPAMENTO"));
    EXPECT_EQ(linha(t, "GRIDMARCA", 1),
              (QStringList{"2401", "ACMEBOOK", "INFORMATICA", "WWW.ACMEBOOK.COM", "NOTEBOOKS"}));
    EXPECT_EQ(coluna(t, "GRIDMARCA", 1), (QStringList{"ACMEBOOK", "D'ALFA"}));
    escolherTexto(t, "CMBOUTRASINFORMACAO", QStringLiteral("RELAÇÃO FABRICANTE CATEGORIA"));
    // the category through ACMEBOOK and through the cancelled brand, not through BRAVO's brand
    EXPECT_EQ(coluna(t, "GRIDCATEGORIA", 1), (QStringList{"PORTATEIS", "PORTATEIS"}));
    EXPECT_EQ(linha(t, "GRIDCATEGORIA", 1),
              (QStringList{"2401", "PORTATEIS", "S", "N", "N", "S", "N", "7", "15", "35", "S", "N", "2"}));

    clicar(t, "BTCancel");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLcFABR"), "");
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
}

TEST_F(CadastroFabricante, AManufacturerGoneMeanwhileSendsTheScreenBack)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", CONSULTA);
    digitar(t, "TXTPESQUISA", "BRAVO");
    teclar(t, "TXTPESQUISA", 13);
    // Changed behind the window's back, after the search has filled the grid. Row 1 still shows
    // BRAVO, so the double click has to read the record again to notice that it is gone.
    executar("UPDATE sis_produto_fabr SET SIT_REG = 'X' WHERE cFABR = 2403");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
    duploCliqueGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtSair"}));
}

// Takes BRAVO from having no supplier to 2410, then tries 2411, which belongs to ACME, and ends
// with 2412. Each step starts from the link the one before it stored.
TEST_F(CadastroFabricante, MaintenanceLinksOneSupplierAndRefusesADeletionWhileABrandIsActive)
{
    // Put straight into the table so that the save further down can be shown to leave it
    // untouched. It is compared as text and never decrypted.
    executar("UPDATE sis_produto_fabr SET SENHA = 'enc1:GUARDADA' WHERE cFABR = 2403");
    auto& t = mostrar(MANUTENCAO, "BRAVO");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtAlterar", "BtExcluir", "BTCancel", "BtSair"}));
    // BRAVO has no supplier yet: the code shows 0 and the supplier's frame stays hidden.
    EXPECT_EQ(t.legenda("LBLCRS"), "0");
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(linhas(t, "GRIDCONTATO"), 1);  // party 0 has no contacts

    // the deletion is refused after either answer while BRAVO LINE is active
    const QString marcas = QStringLiteral(
        "EXISTE NO SISTEMA CODIGOS  DE MARCAS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O PRODUTO "
        "PARA DEPOIS EXCLUIR O FABRICANTE");
    // Each round expects the question and then the refusal, in that order. The brand check does
    // not depend on the answer, so a No gets the refusal as well, and the record stays active (E)
    // both times.
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        mensagens.esperar("Deseja Realmente Excluir esse FABRICANTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), resposta);
        mensagens.esperar(marcas);
        clicar(t, "BtExcluir");
        EXPECT_EQ(contar("sis_produto_fabr", "cFABR = 2403 AND SIT_REG = 'E'"), 1);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    }

    clicar(t, "BtAlterar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "ALTERAR");
    // Exit is not offered during an alteration; the way out is to save or cancel.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtSalvar", "BTCancel"}));
    EXPECT_TRUE(t.visivel("FRAOPCSTRAZAO"));
    EXPECT_TRUE(t.visivel("TABINFO"));
    for (int aba = 0; aba < 3; ++aba) EXPECT_FALSE(t.TABINFO->TabVisible(aba));

    // the supplier found by its CNPJ
    clicar(t, "OPTPESQ_DOCUMENTO");
    EXPECT_EQ(itensCombo(t, "CMBDOC"), (QStringList{"CNPJ", "CPF", "RG", "IE"}));
    EXPECT_EQ(t.legenda("CMBDOC"), "CPF");
    EXPECT_EQ(t.legenda("LBLMDOC"), "INFORME O CPF E TECLE ENTER");
    // CPF is preselected although CNPJ is first in the list, so the document kind has to be
    // changed before a company's number is typed.
    escolherTexto(t, "CMBDOC", "CNPJ");
    mensagens.esperar(
        QStringLiteral("FAVOR INFORMAR O NUMERO DO CNPJ OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO "
                       "CADASTRO"));
    // Enter on the empty box gives the message instead of searching.
    teclar(t, "MSKCNPJ", 13);
    // Only digits are typed. The box adds the punctuation, turning 12345678000195 into
    // 12.345.678/0001-95, the form shown in the grid.
    digitar(t, "MSKCNPJ", "12345678000195");
    EXPECT_EQ(t.legenda("MSKCNPJ"), "12.345.678/0001-95");
    teclar(t, "MSKCNPJ", 13);
    ASSERT_EQ(linhas(t, "GRIDRAZAO"), 2);
    EXPECT_EQ(linha(t, "GRIDRAZAO", 1),
              (QStringList{"2410", "ACME DISTRIBUIDORA LTDA", "FORNECEDOR", "11-3333-4444", "JOANA",
                           "SAO PAULO - CENTRO", "SAO PAULO-SP", "CNPJ -> 12.345.678/0001-95-IE -> 111.222.333.444"}));
    // A single click picks a supplier, unlike the manufacturer grid, where a double click opens
    // the record. The pick fills the labels and hides the search.
    clicarGrade(t, "GRIDRAZAO", 1, 1);
    EXPECT_EQ(t.legenda("LBLCRS"), "2410");
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "ACME DISTRIBUIDORA LTDA");
    EXPECT_EQ(t.legenda("LBLCOMPLEMENTO"), "SALA 2");
    EXPECT_FALSE(t.visivel("FRAOPCSTRAZAO"));
    EXPECT_EQ(t.legenda("LBLCLASSE"), "J");
    EXPECT_FALSE(t.visivel("LBLCLASSE"));

    // empty login and password boxes keep what is stored
    escolherAba(t, "TABGERAL", 1);
    EXPECT_EQ(t.legenda("TXTLOGIN"), "BRAVOLOGIN");
    redigitar(t, "TXTLOGIN", "");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr_fornecedor WHERE cFABR = 2403");
    // Exactly one link row, active and holding 2410, takes the place of the missing supplier.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["CRS"].inteiro(), 2410);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    Recordset fabricante = consultar("SELECT * FROM sis_produto_fabr WHERE cFABR = 2403");
    EXPECT_EQ(fabricante["LOGIN"].texto(), "BRAVOLOGIN");
    EXPECT_EQ(fabricante["SENHA"].texto(), "enc1:GUARDADA");
    EXPECT_EQ(fabricante["IDFABR"].texto(), "AD");

    // another supplier: back to the search from the picked name; ACME's branch is refused
    clicar(t, "BtSair");
    // The exit closed the first window, so t is not used from here on and a new reference is taken
    // from the window opened again.
    auto& t2 = mostrar(MANUTENCAO, "BRAVO");
    EXPECT_TRUE(t2.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t2.legenda("LBLRAZAOSOCIAL"), "ACME DISTRIBUIDORA LTDA");
    // the picked name tells how to drop the pick
    EXPECT_EQ(t2.controleComo<Rotulo>("LBLRAZAOSOCIAL")->toolTip(),
              QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    clicar(t2, "BtAlterar");
    // With a supplier already linked, the alteration starts without the search. Clicking the
    // supplier's name empties the code and brings the search back.
    EXPECT_FALSE(t2.visivel("FRAOPCSTRAZAO"));
    clicar(t2, "LBLRAZAOSOCIAL");
    EXPECT_TRUE(t2.visivel("FRAGRIDFOR"));
    EXPECT_EQ(t2.legenda("LBLCRS"), "");
    digitar(t2, "TXTPESQUISAFOR", "acme");
    teclar(t2, "TXTPESQUISAFOR", 13);
    ASSERT_EQ(linhas(t2, "GRIDRAZAO"), 3);
    // The two suppliers found may come in either order, so the branch's row is located by its code
    // before it is clicked.
    const int filial = t2.controleComo<Grade>("GRIDRAZAO")->TextMatrix(1, 0) == "2411" ? 1 : 2;
    EXPECT_EQ(linha(t2, "GRIDRAZAO", filial)[1], "ACME FILIAL SUL");
    clicarGrade(t2, "GRIDRAZAO", filial, 1);
    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA OUTRO FABRICANTE CADASTRADO COM ESTE FORNECEDOR -PORTANTO A "
                       "RELAÇÃO DE FORNECEDOR SELECIONADA NÃO E VALIDA"));
    clicar(t2, "BtSalvar");
    // The refused save stays in ALTERAR, so another supplier can be picked without starting over.
    EXPECT_EQ(t2.legenda("LBLPROCESSO"), "ALTERAR");

    clicar(t2, "LBLRAZAOSOCIAL");
    clicar(t2, "OPTPESQFONE");
    EXPECT_EQ(t2.legenda("CMBFONE"), "COMERCIAL");
    EXPECT_FALSE(t2.habilitado("CMBFONE"));
    EXPECT_EQ(t2.legenda("LBLMTEL"), "INFORME O FONE COMERCIAL E TECLE ENTER");
    // Typed without the area code: 33334444 finds the supplier the grid shows as 11-3333-4444.
    digitar(t2, "MSKTEL", "33334444");
    teclar(t2, "MSKTEL", 13);
    EXPECT_EQ(coluna(t2, "GRIDRAZAO", 0), QStringList{"2410"});  // the phone search compares FONE

    clicar(t2, "OPTPESQ_NOME");
    digitar(t2, "TXTPESQUISAFOR", "omega");
    teclar(t2, "TXTPESQUISAFOR", 13);
    // For a person the last column gives CPF and RG where a company has CNPJ and IE. The same two
    // labels below show either pair.
    EXPECT_EQ(linha(t2, "GRIDRAZAO", 1)[7], "CPF -> 123.456.789-09-RG -> 12.345.678-9");
    clicarGrade(t2, "GRIDRAZAO", 1, 1);
    EXPECT_EQ(t2.legenda("LBLCNPJCPF"), "123.456.789-09");
    EXPECT_EQ(t2.legenda("LBLIERG"), "12.345.678-9");
    EXPECT_EQ(t2.legenda("LBLCIDADE"), "RIO DE JANEIRO");
    EXPECT_EQ(t2.legenda("LBLddd"), "");
    clicar(t2, "BtSalvar");
    rs = consultar("SELECT * FROM sis_produto_fabr_fornecedor WHERE cFABR = 2403");
    // Still one row: changing the supplier replaces the link. A second active row would leave the
    // manufacturer with two suppliers.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["CRS"].inteiro(), 2412);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
}

TEST_F(CadastroFabricante, ASupplierSearchWithoutResultSaysSo)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", INCLUSAO);
    // No message is expected before this Enter, as an empty box starts no search.
    teclar(t, "TXTPESQUISAFOR", 13);          // nothing typed: no search
    digitar(t, "TXTPESQUISAFOR", "extinta");  // a cancelled supplier is never listed
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
    teclar(t, "TXTPESQUISAFOR", 13);
    EXPECT_EQ(linhas(t, "GRIDRAZAO"), 1);
    clicarGrade(t, "GRIDRAZAO", 0, 0);  // the heading picks nothing
    EXPECT_EQ(t.legenda("LBLCRS"), "");
}

TEST_F(CadastroFabricante, ADeletionAllowedAndConfirmedMarksTheManufacturer)
{
    // Cancelling BRAVO's brands removes the reason for the refusal seen in the maintenance test,
    // so the question is the one message expected.
    executar("UPDATE sis_produto_fabr_marca SET SIT_REG = 'X' WHERE cFABR = 2403");
    auto& t = mostrar(MANUTENCAO, "BRAVO");
    mensagens.esperar("Deseja Realmente Excluir esse FABRICANTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    // Deleting marks the row with X and keeps it in the table.
    EXPECT_EQ(contar("sis_produto_fabr", "cFABR = 2403 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
}

}  // namespace
