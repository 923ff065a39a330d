// The customer part-number register and its product selection panel, driven through the window.

#include "cadastro.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "registers/partnumber/ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;
using Recordset = plataforma::db::Recordset;

namespace {

// Title expected with the warnings about the missing product, process type, rule and name and
// about a duplicate. The CEI and length-rule messages are expected without naming a title.
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Holds the steps that the three tests share. Each test opens the window once and keeps the
// reference through several saves, because a finished save puts the window back to its start
// instead of closing it.
class CadastroPnCliente : public cadastro::Teste {
protected:
    ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO& abrir()
    {
        // The window is shown through the registry by its name, and only then fetched as its
        // concrete type, which gives the tests access to members such as painel and CMBPARTN.
        Registro::telaPorNome("ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO").Show(true);
        return tela<ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO>();
    }

    static QStringList botoes(Form& t)
    {
        // The expected lists in the tests are written in the order of the names given here, so
        // reordering these names breaks the comparisons.
        return visiveis(t, {"BtSalvar", "BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"});
    }

    // A product searched in the panel by code.
    static void produto(Form& t, const char* codigo)
    {
        // The box is emptied first so that a code left by an earlier search does not mix with the
        // new one; key 13 is Enter and starts the search. The panel has to be in code mode with
        // nothing chosen, since the box is on view only then.
        redigitar(t, "TXTCODPECA", "");
        digitar(t, "TXTCODPECA", codigo);
        teclar(t, "TXTCODPECA", 13);
    }

    // A relation searched by its part number and opened under a process.
    static void abrirRelacao(Form& t, const QString& processo, const char* pn)
    {
        // The process comes first because it decides which buttons the opened relation offers. Row
        // 1 is the first data row of the grid, so the part number passed must bring the wanted
        // relation to the top of the list.
        escolherTexto(t, "CMBSEL", processo);
        digitar(t, "TXTPESQUISA", pn);
        teclar(t, "TXTPESQUISA", 13);
        clicarGrade(t, "GRIDDADOS", 1, 0);
    }
};

TEST_F(CadastroPnCliente, ThePanelFindsAProductByCodeNameOrPartNumberOrThroughTheLookup)
{
    auto& t = abrir();
    auto& p = t.painel;
    // Inclusion starts with the panel searching: the search frame is on view, the chosen-product
    // frame is not, and the choice between trade and service is locked on stock. The code box is
    // shown and the shared name and part-number box is hidden.
    escolherTexto(t, "CMBSEL", "IPC01-INCLUIR PN CLIENTE");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    EXPECT_FALSE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.habilitado("FRACOMSERV"));
    EXPECT_EQ(t.legenda("FRAPRODUTO"), "ESTOQUE");
    EXPECT_TRUE(t.visivel("TXTCODPECA") && !t.visivel("TXTPNCLIENTE"));
    // a product whose code, name and part number are longer than a short box would take
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(94609, 'PLACA-MAE-4609-REV-B', 'PLACA MAE DE REPOSICAO PARA NOTEBOOK 4609', 'E', 'E')");
    // The part number hangs on the product through CODPROD 94609 and has no rule (cPARTN is NULL),
    // so finding it also shows that the search does not need one. The lengths are 20 characters
    // for the code, 41 for the name and 28 for the part number.
    executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) "
        "VALUES (94609, 94609, 'E', NULL, 'PN-CLIENTE-4609-REVISAO-B-01', 'PLACA DE REPOSICAO', 'E')");

    // One search of the panel: the mode to click, the box that mode uses, the text typed and the
    // outcome. A row has either an expected code or an expected message, not both.
    struct Busca {
        const char* opcao;
        const char* caixa;
        const char* texto;
        const char* codigo;  // nullptr: nothing found, with the message
        QString mensagem;
    };
    // Texts typed in lower case must find values stored in upper case. The order matters at the
    // end: the last row searches by part number and finds nothing, which leaves the panel in that
    // mode with its search frame open for the steps after the loop.
    const Busca buscas[] = {
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "460001", "460001", {}},
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "placa-mae-4609-rev-b", "PLACA-MAE-4609-REV-B", {}},
        {"OPTBUSCA_NOME", "TXTPNCLIENTE", "placa mae de reposicao para notebook 4609", "PLACA-MAE-4609-REV-B", {}},
        {"OPTBUSCA_PNCLIENTE", "TXTPNCLIENTE", "pn-cliente-4609-revisao-b-01", "PLACA-MAE-4609-REV-B", {}},
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "999999", nullptr,
         QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")},
        {"OPTBUSCA_CODIGO", "TXTCODPECA", "460004", nullptr,  // a deleted product
         QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")},
        {"OPTBUSCA_NOME", "TXTPNCLIENTE", "monitor de video ibm", "460002", {}},
        {"OPTBUSCA_NOME", "TXTPNCLIENTE", "monitor", nullptr,  // the whole name only
         QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")},
        {"OPTBUSCA_PNCLIENTE", "TXTPNCLIENTE", "livre-02", "460002", {}},  // a deleted part number still finds it
        {"OPTBUSCA_PNCLIENTE", "TXTPNCLIENTE", "abc00000003", nullptr,     // a service product
         QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS")},
    };
    for (const Busca& b : buscas) {
        SCOPED_TRACE(b.texto);
        // A hit swaps the search frame for the chosen product, so the panel has to be cleared
        // before the next mode can be clicked. After a miss the frame is still there and nothing
        // needs clearing.
        if (p.escolhido()) clicar(t, "BTAPAGADOR");
        clicar(t, b.opcao);
        if (b.codigo) {
            EXPECT_EQ(t.visivel("TXTCODPECA"), QLatin1String(b.caixa) == "TXTCODPECA");
        }
        // The message has to be announced before the Enter key that raises it.
        if (!b.mensagem.isEmpty()) mensagens.esperar(b.mensagem);
        // The whole text is replaced, because a miss does not pass through the clearing button and
        // may leave its text in the box.
        redigitar(t, b.caixa, b.texto);
        teclar(t, b.caixa, 13);
        EXPECT_EQ(p.escolhido(), b.codigo != nullptr);
        if (b.codigo) {
            EXPECT_EQ(t.legenda("LBLCODIGO"), b.codigo);
        }
    }
    // the part number typed without its punctuation; the product's labels and fonts
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    // No mode is clicked here; the part-number mode is left over from the last search of the
    // table. The box drops the point and the comma and raises the letters, so the thirteen
    // characters typed become the eleven of ABC00000001.
    redigitar(t, "TXTPNCLIENTE", "abc.0000,0001");
    EXPECT_EQ(t.legenda("TXTPNCLIENTE"), "ABC00000001");
    teclar(t, "TXTPNCLIENTE", 13);
    // LBLCODPROD shows the product's key, 4601, while LBLCODIGO shows the code users type, 460001.
    // The saves store the key.
    EXPECT_EQ(t.legenda("LBLCODPROD"), "4601");
    EXPECT_EQ(t.legenda("LBLPRODUTO"), "PLACA MAE IBM");
    // The two labels do not share one scale that shrinks with length: the 13-character name gets
    // size 20 and the shorter 11-character part number gets 18.
    EXPECT_EQ(p.LBLPRODUTO->FontSize(), 20);    // 13 characters
    EXPECT_EQ(p.LBLPNCLIENTE->FontSize(), 18);  // 11 characters

    EXPECT_TRUE(t.legenda("LBLMPRODUTO_SELECIONADO").contains("NOME DO PRODUTO"));

    // the clearing takes the chosen product away and what was typed to find it, and keeps the
    // search mode
    clicar(t, "BTAPAGADOR");
    // Both text boxes are emptied although only the part-number box was used, so nothing old shows
    // up when the mode is changed later.
    EXPECT_EQ(t.legenda("LBLCODPROD"), "");
    EXPECT_EQ(t.legenda("TXTPNCLIENTE"), "");
    EXPECT_EQ(t.legenda("TXTCODPECA"), "");
    EXPECT_TRUE(p.OPTBUSCA_PNCLIENTE->isChecked());
    // the lookup's product fills the panel
    telas.aoAbrir("SIS_FRMACESSO_CSTPRODUTO", [](Form& f) {
        // The hook receives the base Form; the cast holds because the hook is registered under
        // this dialog's name. It runs during the click on BTCSTPRODUTO below, so it must be in
        // place before that click and must confirm the dialog itself.
        auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(f);
        EXPECT_TRUE(d.marcado("OPTTIPO_COMERCIO"));
        // the register relates part numbers to stock products only, as its own panel
        EXPECT_FALSE(d.habilitado("FRACOMSERV"));
        digitar(d, "TXTPESQUISA", "suporte para placa");
        teclar(d, "TXTPESQUISA", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "BTCONFIRMAR");
    });
    clicar(t, "BTCSTPRODUTO");
    // The lookup leaves the register's context text in the global. The text is compared letter by
    // letter, so its spelling counts.
    EXPECT_EQ(G_CONTEXTO, "CADASTRO REL PN_CLIENTE/PADARO");
    // Confirming unloads the dialog; a dialog that was merely hidden would still be found by name.
    EXPECT_FALSE(Registro::porNome("SIS_FRMACESSO_CSTPRODUTO"));
    EXPECT_EQ(t.legenda("LBLCODPROD"), "2003");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "PL-2003");
    EXPECT_EQ(t.legenda("LBLPRODUTO"), "SUPORTE PARA PLACA");
    EXPECT_TRUE(p.escolhido());
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
}

TEST_F(CadastroPnCliente, ARelationIsCheckedAgainstItsRuleAndSavedWithItsProcessTypeTogether)
{
    auto& t = abrir();
    EXPECT_EQ(t.windowTitle(), "PARTNUMBER CLIENTE");
    // Fills what belongs to the relation itself and leaves the product, the process type and the
    // CEI to the caller, so a test can leave out one of them and see which check answers. Choosing
    // the process again starts a new inclusion.
    auto incluir = [&](const char* pn, const char* nome, const char* regra) {
        escolherTexto(t, "CMBSEL", "IPC01-INCLUIR PN CLIENTE");
        redigitar(t, "TXTDESCRICAO", pn);
        redigitar(t, "TXTNOMEPRODCLI", nome);
        escolherTexto(t, "CMBPARTN", regra);
    };
    incluir("abc.1234,5678", "placa do monitor", "IBM");
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "ABC12345678");
    EXPECT_TRUE(t.visivel("FRAIBM"));
    // The process types are offered as soon as a rule that validates is chosen, before there is a
    // product.
    EXPECT_EQ(itensCombo(t, "CMBTIPOPROCESSO"), (QStringList{"REPARO DE TELA", "TROCA DE PLACA"}));
    sairDoCampo(t);
    // Salvar without a product: the panel is still searching
    mensagens.esperar("POR FAVOR INFORME O O CODIGO DA PECA!", INFORMACAO, TITULO_AVISO);
    // A refused Salvar stops at its first failing check. The process type and the CEI are missing
    // here as well, but only the product is reported; the next clicks then meet the type, the CEI
    // and the length, one after another.
    clicar(t, "BtSalvar");
    produto(t, "460002");
    mensagens.esperar(QStringLiteral("É Obrigatório INFORMAR O TIPO DE PROCESSO IBM!"), INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // The missing field is moved to the front of the tab order. The CEI refusal below is checked
    // by the focus instead.
    EXPECT_EQ(t.TabIndex("CMBTIPOPROCESSO"), 0);
    escolherTexto(t, "CMBTIPOPROCESSO", "REPARO DE TELA");
    EXPECT_EQ(t.legenda("LBLTP"), "RT");
    mensagens.esperar("POR FAVOR CADASTRE O CEI IBM");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTCEI"));
    digitar(t, "TXTCEI", "b");
    // Ten characters, one short of the eleven that the rule IBM demands; the message quotes both
    // numbers.
    redigitar(t, "TXTDESCRICAO", "ABC1234567");
    mensagens.esperar(
        "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA TAMANHO DE CARACTERES "
        "-TAMANHO CORRETO -> 11 POREM O INFORMADO FOI DE ->10");
    clicar(t, "BtSalvar");
    // None of the refusals may have written a row. The filter names the rule because this product
    // already has a relation, MON-01, that carries no rule.
    EXPECT_EQ(contar("sis_produto_pncliente", "CODPROD = 4602 AND SIT_REG = 'E' AND cPARTN = 4601"), 0);
    redigitar(t, "TXTDESCRICAO", "ABC12345678");
    clicar(t, "BtSalvar");
    // No message confirms a save; the return to INICIAR is the sign that it went through.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_pncliente WHERE PN_CLIENTE = 'ABC12345678'");
    ASSERT_EQ(rs.recordCount(), 1);
    const long long chave = rs["cPNCLIENTE"].inteiro();
    // The key is only required to be above 4604, so the test does not depend on the exact number
    // the database hands out.
    EXPECT_GT(chave, 4604);
    EXPECT_EQ(rs["TC"].texto(), "E");
    EXPECT_EQ(rs["CODPROD"].inteiro(), 4602);
    EXPECT_EQ(rs["cPARTN"].inteiro(), 4601);
    EXPECT_EQ(rs["NOME_PNCLIENTE"].texto(), "PLACA DO MONITOR");
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    // The process type is kept in a second table under the relation's key, and the same Salvar
    // must write both. REPARO DE TELA is key 4602 there, and the "b" typed as CEI arrives as "B".
    Recordset ibm = consultar("SELECT * FROM sis_produto_pncliente_ibm WHERE cPNCLIENTE = ?", {chave});
    ASSERT_EQ(ibm.recordCount(), 1);
    EXPECT_EQ(ibm["cTPIBM"].inteiro(), 4602);
    EXPECT_EQ(ibm["CEI"].texto(), "B");
    EXPECT_EQ(ibm["SIT_REG"].texto(), "E");
    // the start empties the keys, the rule and the type
    for (const char* c : {"LBLCODPROD", "LBLcPARTN", "LBLcTPIBM", "LBLcPNCLIENTE", "CMBPARTN", "CMBTIPOPROCESSO"})
        EXPECT_EQ(t.legenda(c), "") << c;

    // the same product and rule again, and checks in their order
    const QString duplicada = QStringLiteral(
        "POR FAVOR VERIFICAR JA EXISTE PN_CLIENTE CADASTRADO COM ESTE CODIGO E PARTN CLIENTE,O SISTEMA PERMITE SOMENTE "
        "UMA RELAÇÃO DE PN CLIENTE POR CODIGO E PARTN DE PRODUTO, E OU SEJA VC PODE TER VARIOS PN CLIENTE ASSOCIADO AO "
        "CODIGO ,MAIS SOMENTE UM POR CLIENTE !!!!");
    // The part number and the name are new, but product 460002 already has a relation under IBM
    // from the save above. The pair of product and rule decides, not the part number.
    incluir("ABC87654321", "OUTRA", "IBM");
    produto(t, "460002");
    escolherTexto(t, "CMBTIPOPROCESSO", "TROCA DE PLACA");
    digitar(t, "TXTCEI", "C");
    mensagens.esperar(duplicada, INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // a rule typed, not picked
    t.CMBPARTN->setTextValue("IBX");
    // Text that matches no item of the list does not count as a rule, even though the box is not
    // empty.
    mensagens.esperar("POR FAVOR INFORME O PARTN !", INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // The rule is still the unknown "IBX", yet only the name is reported, so the name is checked
    // before the rule.
    redigitar(t, "TXTNOMEPRODCLI", "");
    mensagens.esperar(QStringLiteral("É Obrigatório a Descrição do NOME DO PN_CLIENTE  !"), INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // under a rule without validation nothing of the process type is asked or written
    redigitar(t, "TXTNOMEPRODCLI", "monitor livre");
    escolherTexto(t, "CMBPARTN", "LIVRE");
    EXPECT_FALSE(t.visivel("FRAIBM"));
    // Eight characters pass here, since the length of eleven belongs to the rule IBM. The product
    // may also have this relation beside the one under IBM because the rule differs.
    redigitar(t, "TXTDESCRICAO", "QUALQUER");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    rs = consultar("SELECT cPNCLIENTE FROM sis_produto_pncliente WHERE PN_CLIENTE = 'QUALQUER' AND cPARTN = 4602");
    ASSERT_EQ(rs.recordCount(), 1);
    // The type and the CEI "C" entered for the refused relation must not slip into this save.
    EXPECT_EQ(contar("sis_produto_pncliente_ibm", "cPNCLIENTE = ?", {rs["cPNCLIENTE"].inteiro()}), 0);
}

TEST_F(CadastroPnCliente, ARelationIsListedShownChangedAndDeletedWithItsProcessType)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", QStringLiteral("EPC01-MANUTENÇÃO PN CLIENTE"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "REPARAR");
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));  // the exit is never hidden
    EXPECT_EQ(t.legenda("LBLMNOME"), "PN CLIENTE");
    digitar(t, "TXTPESQUISA", "0000");
    teclar(t, "TXTPESQUISA", 13);
    // stock products only: the service product's part number is not listed
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), QStringList{"4601"});
    // The columns are the relation's key, its rule, the part number, the customer's name for it,
    // the product's code and the product's name.
    EXPECT_EQ(linha(t, "GRIDDADOS", 1),
              (QStringList{"4601", "IBM", "ABC00000001", "PLACA MAE DO CLIENTE IBM", "460001", "PLACA MAE IBM"}));
    escolherTexto(t, "CMBOPCAO", "NOME PRODUTO");
    // A fragment of the name is enough for this list, while the product panel demands the whole
    // name.
    digitar(t, "TXTPESQUISA", "monitor");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), QStringList{"4602"});  // the deleted 4604 is not listed

    // shown: its product in the chosen-product frame, its process type
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    // The relation is opened for reading only; BtAlterar starts the change.
    EXPECT_FALSE(t.habilitado("FRACADSTRO"));
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "MON-01");
    EXPECT_EQ(t.legenda("CMBPARTN"), "");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "460002");
    EXPECT_EQ(t.legenda("LBLPRODUTO"), "MONITOR DE VIDEO IBM");

    // a relation without process-type record changed to the rule "IBM": the record is created
    clicar(t, "BtAlterar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "ALTERAR");
    escolherTexto(t, "CMBPARTN", "IBM");
    escolherTexto(t, "CMBTIPOPROCESSO", "TROCA DE PLACA");
    digitar(t, "TXTCEI", "d");
    // the change is checked against the rule too
    mensagens.esperar(
        "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA TAMANHO DE CARACTERES "
        "-TAMANHO CORRETO -> 11 POREM O INFORMADO FOI DE ->6");
    clicar(t, "BtSalvar");
    // MON-01 has six characters, so the part number must change along with the rule. ABC00000002
    // has the eleven required.
    redigitar(t, "TXTDESCRICAO", "ABC00000002");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // Read by the key and not by the part number, to show that the same row 4602 was changed and
    // no new one added.
    Recordset rs = consultar("SELECT * FROM sis_produto_pncliente WHERE cPNCLIENTE = 4602");
    EXPECT_EQ(rs["PN_CLIENTE"].texto(), "ABC00000002");
    EXPECT_EQ(rs["cPARTN"].inteiro(), 4601);
    EXPECT_EQ(rs["CODPROD"].inteiro(), 4602);
    Recordset ibm = consultar("SELECT * FROM sis_produto_pncliente_ibm WHERE cPNCLIENTE = 4602");
    ASSERT_EQ(ibm.recordCount(), 1);
    EXPECT_EQ(ibm["cTPIBM"].inteiro(), 4601);
    EXPECT_EQ(ibm["CEI"].texto(), "D");

    // another product of the same rule as an existing relation: refused; the product changed through the panel
    abrirRelacao(t, QStringLiteral("EPC01-MANUTENÇÃO PN CLIENTE"), "ABC00000002");
    // The stored type key 4601 is turned back into its name and its short code TP.
    EXPECT_EQ(t.legenda("CMBTIPOPROCESSO"), "TROCA DE PLACA");
    EXPECT_EQ(t.legenda("LBLTP"), "TP");
    clicar(t, "BtAlterar");
    // The search box is out of view while a product is chosen, so the panel is cleared before
    // another product is searched.
    clicar(t, "BTAPAGADOR");
    // Product 460001 already has relation 4601 under the rule IBM, so moving relation 4602 to it
    // would give that product two relations under one rule.
    produto(t, "460001");
    mensagens.esperar(
        QStringLiteral("POR FAVOR VERIFICAR JA EXISTE PN_CLIENTE CADASTRADO COM ESTE CODIGO E PARTN CLIENTE,O SISTEMA "
                       "PERMITE SOMENTE UMA RELAÇÃO DE PN CLIENTE POR CODIGO E PARTN DE PRODUTO, E OU SEJA VC PODE "
                       "TER VARIOS PN CLIENTE ASSOCIADO AO CODIGO ,MAIS SOMENTE UM POR CLIENTE !!!!"),
        INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    clicar(t, "BTCANCELAR");

    // deleted with its process-type record; under consultation no change is offered
    abrirRelacao(t, QStringLiteral("CPC01-CONSULTAR PN CLIENTE"), "ABC00000001");
    // The same click on a row offered BtAlterar and BtExcluir under maintenance; here the process
    // chosen withholds them.
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "CONSULTANDO OS DADOS DO PARTN SELECIONADO");
    clicar(t, "BTCANCELAR");
    abrirRelacao(t, QStringLiteral("EPC01-MANUTENÇÃO PN CLIENTE"), "ABC00000001");
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_NAO);
    // Answering No keeps the relation open, so the second BtExcluir can follow without searching
    // it again.
    clicar(t, "BtExcluir");
    EXPECT_EQ(contar("sis_produto_pncliente", "cPNCLIENTE = 4601 AND SIT_REG = 'E'"), 1);
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // Deleting marks the rows with 'X' and keeps them in both tables. This is why searches have to
    // look at SIT_REG.
    EXPECT_EQ(contar("sis_produto_pncliente", "cPNCLIENTE = 4601 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("sis_produto_pncliente_ibm", "cPNCLIENTE = 4601 AND SIT_REG = 'X'"), 1);
}

}  // namespace
