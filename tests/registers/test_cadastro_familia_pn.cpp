// The customer part-number family relation and the repair sheet, driven through their windows.

#include "cadastro.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "registers/partnumber/ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA.h"
#include "registers/partnumber/KORVANTE_FRMCADASTRO_FICHADEREPARO.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;
using Recordset = plataforma::db::Recordset;

namespace {

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Shown when the product already has the family being saved.
const QString JA_EXISTE = QStringLiteral(
    "POR FAVOR VERIFICAR JA EXISTE UMA FAMILIA ASSOCIADA A ESTE CODIGO -DESEJANDO ALTERAR UTILIZE O PROCESSO CORRETO "
    "!!!!");

// Fixture for two windows that share the part-number panel and the search grid: the family
// relation and the repair sheet. Its helpers take a plain Form and reach controls by name, so they
// serve both.
class CadastroFamiliaPn : public cadastro::Teste {
protected:
    // The context is set before the window is shown, because the window reads it on opening and
    // displays it in LBLENTRFORM. T must be the type registered under the given name.
    template <class T>
    T& abrir(const char* nome, const char* contexto = "CADASTRO EQUIPAMENTO")
    {
        G_CONTEXTO = QString::fromUtf8(contexto);
        Registro::telaPorNome(nome).Show(true);
        return tela<T>();
    }

    static QStringList botoes(Form& t)
    {
        QStringList r;
        for (const char* b : {"BtSalvar", "BtAlterar", "BtExcluir", "BtImp", "BTCANCELAR", "BTSAIR"})
            if (t.temControle(b) && t.visivel(b)) r << b;
        return r;
    }

    // A customer part number found by the panel (its search mode is preset to part numbers).
    static void pn(Form& t, const char* numero)
    {
        // Replaces the text rather than adding to it, as the box may still hold the number of an
        // earlier search.
        redigitar(t, "TXTPNCLIENTE", numero);
        teclar(t, "TXTPNCLIENTE", 13);
    }

    static void abrirPn(Form& t, const QString& processo, const char* numero)
    {
        escolherTexto(t, "CMBSEL", processo);
        // Types without clearing, so the search box must be empty beforehand. The tests call this
        // after a cancel or a save, or on a fresh window.
        digitar(t, "TXTPESQUISA", numero);
        teclar(t, "TXTPESQUISA", 13);
        // Row 0 is the heading; a single click on row 1 opens the first part number found.
        clicarGrade(t, "GRIDDADOS", 1, 0);
    }

    // Reads the family from the product's own row, so a test sees what was stored and not what the
    // window shows. The product must exist.
    static long long familiaDoProduto(long long codprod)
    {
        return consultar("SELECT cFamProd FROM sis_produto WHERE CODPROD = ?", {codprod})["cFamProd"].inteiro();
    }
};

// Runs inclusion, maintenance, consultation and deletion on part number 4601 in one go; each stage
// relies on the family stored by the one before.
TEST_F(CadastroFamiliaPn, AProductGetsAFamilyOfItsPartNumbersRuleIntoItselfAndItsPartNumbers)
{
    auto& t = abrir<ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA>("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA");
    EXPECT_EQ(t.legenda("LBLENTRFORM"), "CADASTRO EQUIPAMENTO");
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));
    // at the top left, 12000 x 9000 twips
    EXPECT_EQ(t.geometry(), QRect(0, 0, px(12000), px(9000)));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    escolherTexto(t, "CMBSEL", "IRF01-INCLUIR FAMILIA DO PN");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_TRUE(t.marcado("OPTBUSCA_PNCLIENTE"));
    EXPECT_FALSE(t.visivel("FRAFAMILIA"));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    // The lower-case number finds ABC00000001. Its rule, IBM (4601), then decides which families
    // are offered.
    pn(t, "abc00000001");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "460001");
    EXPECT_EQ(t.legenda("LBLPARTN"), "IBM");
    EXPECT_EQ(t.legenda("LBLcPARTN"), "4601");
    EXPECT_TRUE(t.visivel("FRAFAMILIA"));
    // the rule's active families only
    EXPECT_EQ(itensCombo(t, "CMBNOME_FAMILIA"), (QStringList{"FAMILIA GERAL", "FAMILIA IBM"}));
    // a name typed, not a family of the list
    t.cmbFamilia->setTextValue("FAMILIA INVENTADA");
    mensagens.esperar(QStringLiteral("É Obrigatório Informar a Familia !"), INFORMACAO, TITULO_AVISO);
    // The button stays hidden until a family is chosen, so the test shows it by hand to reach the
    // check that the save makes itself.
    t.BtSalvar->show();
    clicar(t, "BtSalvar");
    // the same name under another rule is not this rule's family
    escolherTexto(t, "CMBNOME_FAMILIA", "FAMILIA GERAL");
    // Two families may share a name under different rules. The code must be 4602, the one under
    // this part number's rule.
    EXPECT_EQ(t.legenda("LBLcFamProd"), "4602");
    EXPECT_EQ(t.legenda("LBLFAMILIA"), "G10");
    EXPECT_TRUE(t.visivel("BtSalvar"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // The family is written in two places, the product and its active part number; both must hold
    // 4602.
    EXPECT_EQ(familiaDoProduto(4601), 4602);
    EXPECT_EQ(contar("sis_produto_pncliente", "CODPROD = 4601 AND SIT_REG = 'E' AND cFamProd = 4602"), 1);
    for (const char* c : {"LBLCODPROD", "LBLcPARTN", "LBLcFamProd", "LBLPARTN", "CMBNOME_FAMILIA"})
        EXPECT_EQ(t.legenda(c), "") << c;

    // the same family again
    escolherTexto(t, "CMBSEL", "IRF01-INCLUIR FAMILIA DO PN");
    pn(t, "ABC00000001");
    escolherTexto(t, "CMBNOME_FAMILIA", "FAMILIA GERAL");
    // Product 4601 already has family 4602, so choosing it again is refused and the process stays
    // INCLUIR.
    mensagens.esperar(JA_EXISTE, INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    // without a product: the panel back in its search
    clicar(t, "BTAPAGADOR");
    mensagens.esperar(QStringLiteral("CES-010-Item de Cadastro Obrigatorio -É Obrigatório Informar o PN CLIENTE  !"),
                      INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // a part number without a rule offers no family
    pn(t, "MON-01");
    EXPECT_EQ(t.legenda("LBLcPARTN"), "");
    EXPECT_TRUE(itensCombo(t, "CMBNOME_FAMILIA").isEmpty());
    clicar(t, "BTCANCELAR");

    // maintenance: shown with the product's family, altered, deleted
    abrirPn(t, QStringLiteral("ERF01-MANUTENÇÃO FAMILIA DO PN"), "ABC");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("LBLcPNCLIENTE"), "4601");
    EXPECT_EQ(t.legenda("CMBNOME_FAMILIA"), "FAMILIA GERAL");
    EXPECT_EQ(t.legenda("LBLFAMILIA"), "G10");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO") && t.visivel("FRAFAMILIA"));
    // The record opens locked; BtAlterar comes first, and then the family can be changed.
    EXPECT_FALSE(t.habilitado("FRACADASTRO"));
    clicar(t, "BtAlterar");
    escolherTexto(t, "CMBNOME_FAMILIA", "FAMILIA IBM");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(familiaDoProduto(4601), 4603);
    EXPECT_EQ(contar("sis_produto_pncliente", "cPNCLIENTE = 4601 AND cFamProd = 4603"), 1);

    // the list shows the part numbers of services too; a consultation offers no change
    escolherTexto(t, "CMBSEL", "CRF01-CONSULTAR FAMILIA DO PN");
    digitar(t, "TXTPESQUISA", "ABC");
    teclar(t, "TXTPESQUISA", 13);
    // 4603 belongs to a service. The repair sheet's list, searched with the same text, leaves it
    // out.
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), (QStringList{"4601", "4603"}));
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "CONSULTANDO OS DADOS DO PARTN SELECIONADO");
    clicar(t, "BTCANCELAR");

    abrirPn(t, QStringLiteral("ERF01-MANUTENÇÃO FAMILIA DO PN"), "ABC00000001");
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // The part number is marked X in its main table and in the IBM one under the same code, so the
    // two stay in step.
    EXPECT_EQ(contar("sis_produto_pncliente", "cPNCLIENTE = 4601 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("sis_produto_pncliente_ibm", "cPNCLIENTE = 4601 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(familiaDoProduto(4601), 4603);  // the product keeps its family
}

TEST_F(CadastroFamiliaPn, TheLookupWritesIntoTheScreenThatOpenedIt)
{
    auto& t = abrir<KORVANTE_FRMCADASTRO_FICHADEREPARO>("KORVANTE_FRMCADASTRO_FICHADEREPARO", "PRODUCAO TECNICO");
    escolherTexto(t, "CMBSEL", "IFR01-INCLUIR FICHA DE REPARO");
    // The steps are registered before the button is clicked, since they run while the lookup is
    // open. Confirming there must fill the repair sheet that opened it.
    telas.aoAbrir("SIS_FRMACESSO_CSTPRODUTO", [](Form& f) {
        // The cast holds because the handler is registered under this very window's name.
        auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(f);
        EXPECT_EQ(d.legenda("LBLTE"), "");  // the sheet's own stock kind: no kind option chosen yet
        EXPECT_TRUE(d.marcado("OPTTIPO_COMERCIO"));
        digitar(d, "TXTPESQUISA", "suporte para placa");
        teclar(d, "TXTPESQUISA", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "BTCONFIRMAR");
    });
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(t.legenda("LBLCODPROD"), "2003");
    EXPECT_EQ(t.legenda("LBLPRODUTO"), "SUPORTE PARA PLACA");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO") && t.visivel("FRAFAMILIA") && t.visivel("BtSalvar"));
    // the family relation, not loaded, was not touched
    EXPECT_FALSE(Registro::porNome("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA"));
}

// Takes product 4601 through inclusion, consultation and repair. The inclusion stores family 4603,
// which the consultation then shows and the repair changes to 4602.
TEST_F(CadastroFamiliaPn, TheRepairSheetListsStockPartNumbersAndEditsTheFamilyInTheRepairProcess)
{
    auto& t = abrir<KORVANTE_FRMCADASTRO_FICHADEREPARO>("KORVANTE_FRMCADASTRO_FICHADEREPARO", "PRODUCAO TECNICO");
    EXPECT_EQ(t.windowTitle(), "CADASTRO DA  FICHA DE REPARO");
    EXPECT_EQ(t.legenda("LBLENTRFORM"), "PRODUCAO TECNICO");
    EXPECT_EQ(t.geometry(), QRect(0, 0, px(12000), px(9000)));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));

    // inclusion
    escolherTexto(t, "CMBSEL", "IFR01-INCLUIR FICHA DE REPARO");
    EXPECT_TRUE(t.marcado("OPTTIPO_COMERCIO"));
    // The stock kind is preset to commerce and its frame disabled, so the user cannot switch it
    // here.
    EXPECT_FALSE(t.habilitado("FRATC"));
    pn(t, "ABC00000001");
    EXPECT_EQ(t.legenda("LBLcFamProd"), "");
    escolherTexto(t, "CMBFAMILIA", "FAMILIA IBM");
    clicar(t, "BtSalvar");
    EXPECT_EQ(familiaDoProduto(4601), 4603);

    // consultation: stock products only, the print button after a search with rows, no change
    escolherTexto(t, "CMBSEL", "CFR01-CONSULTAR FICHA DE REPARO");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");
    // Printing is offered once a search has found rows: hidden at first, shown after ABC, hidden
    // again after NADA.
    EXPECT_FALSE(t.visivel("BtImp"));
    digitar(t, "TXTPESQUISA", "ABC");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), QStringList{"4601"});
    EXPECT_TRUE(t.visivel("BtImp"));
    // prints nothing, and says so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    clicar(t, "BtImp");
    // Makes sure the notice really appeared; a click that did nothing at all would otherwise go
    // unnoticed.
    EXPECT_TRUE(mensagens.consumido());
    redigitar(t, "TXTPESQUISA", "NADA");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_FALSE(t.visivel("BtImp"));
    // The search for NADA left no rows, so ABC is searched again to have a record to open.
    redigitar(t, "TXTPESQUISA", "ABC");
    teclar(t, "TXTPESQUISA", 13);
    clicarGrade(t, "GRIDDADOS", 1, 0);
    // Opening a record also takes the print button away, as it goes with the list.
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "CONSULTANDO OS DADOS DO PARTN SELECIONADO");
    // the record shows its product strip and the product's family
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO") && t.visivel("FRAFAMILIA"));
    EXPECT_EQ(t.legenda("CMBFAMILIA"), "FAMILIA IBM");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "460001");
    clicar(t, "BTCANCELAR");

    // repair: the families loaded, the one chosen stored; then the part number retired
    abrirPn(t, QStringLiteral("RFR01-REPARAR FICHA DE REPARO"), "ABC00000001");
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(itensCombo(t, "CMBFAMILIA"), (QStringList{"FAMILIA GERAL", "FAMILIA IBM"}));
    clicar(t, "BtAlterar");
    EXPECT_TRUE(t.habilitado("FRACADSTRO"));
    escolherTexto(t, "CMBFAMILIA", "FAMILIA GERAL");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // The repair process writes the family into the product just as the inclusion does: 4603
    // becomes 4602.
    EXPECT_EQ(familiaDoProduto(4601), 4602);
    // Saving returned the window to INICIAR, so the process is chosen and the part number found
    // again before it can be deleted.
    abrirPn(t, QStringLiteral("RFR01-REPARAR FICHA DE REPARO"), "ABC00000001");
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(contar("sis_produto_pncliente", "cPNCLIENTE = 4601 AND SIT_REG = 'X'"), 1);
}

}  // namespace
