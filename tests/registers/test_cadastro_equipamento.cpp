// The equipment type, product class and brand-link registers, driven through their windows.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "registers/equipment/KORVANTE_FRMCADASTRO_EQPTO.h"
#include "registers/equipment/KORVANTE_FRMCADASTRO_EQPTO_CLASSE.h"
#include "registers/equipment/KORVANTE_FRMCADASTRO_RELEQP_MARCA.h"
#include "registers/product/KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "registers/comum/classificacao.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;
using Recordset = plataforma::db::Recordset;

namespace {

// The title expected on the link register's information messages; other messages here name their
// own title or take the default of esperar().
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// These tests open each register directly by name; only the first one goes through the product
// window's menu.
class CadastroEquipamento : public cadastro::Teste {
protected:
    // The name decides which window is shown, while T only decides the type of the reference
    // returned, so the two must belong to the same form.
    template <class T>
    T& abrir(const char* nome)
    {
        Registro::telaPorNome(nome).Show(true);
        return tela<T>();
    }

    // The control is looked for first, so a window that has no BtAlterar is not asked whether it
    // is visible. The order of the list is the order expectations must use.
    static QStringList botoes(Form& t)
    {
        return t.temControle("BtAlterar") ? visiveis(t, {"BtSalvar", "BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"})
                                          : visiveis(t, {"BtSalvar", "BtExcluir", "BTCANCELAR", "BTSAIR"});
    }

    // Tabs() also counts hidden tabs, so each one is checked for visibility before its caption is
    // taken.
    static QStringList abasOferecidas(const Abas* abas)
    {
        QStringList r;
        for (int i = 0; i < abas->Tabs(); ++i)
            if (abas->TabVisible(i)) r << abas->TabCaption(i);
        return r;
    }
};

TEST_F(CadastroEquipamento, TheProductRegistersMenuOpensTheThreeRegisters)
{
    clicar(tela<core::ABERTURA>(), "MNU_CADEQUIP");
    auto& produtos = tela<KORVANTE_FRMCADASTRO_PRODUTO>();
    const std::pair<const char*, const char*> entradas[] = {
        {"MNU_FRMCADEQUIP_EQUIPAMENTO", "KORVANTE_FRMCADASTRO_EQPTO"},
        {"MNU_FRMCADEQUIP_CLASSEPROD", "KORVANTE_FRMCADASTRO_EQPTO_CLASSE"},
        {"MNURELMARCAEQPTO", "KORVANTE_FRMCADASTRO_RELEQP_MARCA"},
    };
    for (auto [item, nome] : entradas) {
        SCOPED_TRACE(nome);
        // The log of openings is emptied in each round, so that a size of 1 and entry 0 speak of
        // this register alone.
        telas.limpar();
        // The menu answer is prepared first, because the click on the background below is what
        // asks for it.
        menus.escolher("MNU_FRMCADEQUIPAMENTO", item);
        clicarFundo(produtos, 2);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, nome);
        EXPECT_TRUE(telas.aberturas()[0].modal);
        Form& t = *Registro::porNome(nome);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_EQ(itensCombo(t, "CMBSEL").size(), 3);
        // Each register is closed before the next round clicks the product window's background
        // again.
        clicar(t, "BTSAIR");
    }
}

TEST_F(CadastroEquipamento, TypesAreIncludedByAnActiveNameAndGuardedWhenDeleted)
{
    // Leaves the name IMPRESSORA held only by a deleted row, so the first inclusion below must be
    // accepted: only active rows block a name.
    executar("UPDATE sis_produto_servico_eqp SET SIT_REG = 'X' WHERE EQP = 7");  // a deleted IMPRESSORA
    auto& t = abrir<KORVANTE_FRMCADASTRO_EQPTO>("KORVANTE_FRMCADASTRO_EQPTO");
    EXPECT_EQ(t.windowTitle(), "EQUIPAMENTO-COMMODITY");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO EQUIPAMENTO");
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{"Resultado"});
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));

    escolherTexto(t, "CMBSEL", "IEQ01-INCLUIR EQUIPAMENTO");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.legenda("LBLEQP"), "NOVO");
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    digitar(t, "TXTDESCRICAO", "impressora");
    // BtSalvar appears only once a description has been typed.
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTCANCELAR", "BTSAIR"}));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // The name was typed in lower case and is stored in capitals; the status filter leaves out the
    // deleted row 7.
    Recordset rs = consultar("SELECT * FROM sis_produto_servico_eqp WHERE NOME_EQP = 'IMPRESSORA' AND SIT_REG = 'E'");
    ASSERT_EQ(rs.recordCount(), 1);
    // The same 7 that SetUp gave to the main window's session. The exact date and time below hold
    // only with a clock that stands still during the test.
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["HR_EM"].texto(), "10:00:00");

    escolherTexto(t, "CMBSEL", "IEQ01-INCLUIR EQUIPAMENTO");
    digitar(t, "TXTDESCRICAO", "impressora");
    // Now an active IMPRESSORA exists, the one just saved, so the same name is refused and the
    // window stays in INCLUIR with its text.
    mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE ESTA NOME_EQP CADASTRADO COM ESTE NOME");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    redigitar(t, "TXTDESCRICAO", "");
    mensagens.esperar(QStringLiteral("É Obrigatório a Descrição do Equipamento !"), INFORMACAO,
                      QStringLiteral("Atenção"));
    clicar(t, "BtSalvar");
    // One deleted row plus the one saved above: neither refused save added a row.
    EXPECT_EQ(contar("sis_produto_servico_eqp", "NOME_EQP = 'IMPRESSORA'"), 2);

    // NOTEBOOK, which an active service product uses, is not deleted after either answer
    escolherTexto(t, "CMBSEL", "EEQ01-MANUTENÇÃO EQUIPAMENTO");
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{"Resultado"});
    teclar(t, "TXTPESQUISA", 13);  // nothing typed: no search
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    digitar(t, "TXTPESQUISA", "note.book");  // the full stop is not taken
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "NOTEBOOK");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linha(t, "GRIDDADOS", 1), (QStringList{"5", "NOTEBOOK"}));
    // The total leaves the heading out: two grid rows, one item.
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 1 Items");
    clicarGrade(t, "GRIDDADOS", 0, 1);  // the heading selects nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    clicarGrade(t, "GRIDDADOS", 1, 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "NOTEBOOK");
    // Choosing a row only shows it; the fields stay locked until BtAlterar is clicked.
    EXPECT_FALSE(t.habilitado("FRACADASTRO"));
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    const QString emUso = QStringLiteral(
        "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE CODIGO DE EQUIPAMENTO ,POR FAVOR ALTERE A "
        "CATEGORIA  "
        "PRIMEIRO DO PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA");
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        // The question, with the answer to give, and then the refusal are both announced before
        // the click, in the order in which they appear.
        mensagens.esperar("DESEJA REALMENTE EXLUIR ESTA NOME_EQP ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), resposta);
        mensagens.esperar(emUso);
        clicar(t, "BtExcluir");
        // Counting only status E shows that the row is not just present but still active.
        EXPECT_EQ(contar("sis_produto_servico_eqp", "EQP = 5 AND SIT_REG = 'E'"), 1);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    }

    // a change refuses another active type's name and keeps its own
    clicar(t, "BtAlterar");
    // MONITOR is another active type, so this save is refused. The window stays in editing, which
    // lets the next name be typed and saved without choosing the row again.
    redigitar(t, "TXTDESCRICAO", "monitor");
    mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE ESTA NOME_EQP CADASTRADO COM ESTE NOME");
    clicar(t, "BtSalvar");
    redigitar(t, "TXTDESCRICAO", "notebook gamer");
    clicar(t, "BtSalvar");
    // Read back by code 5, because the name is what changed: the same row was updated and no new
    // one was needed.
    EXPECT_EQ(consultar("SELECT NOME_EQP, CUS FROM sis_produto_servico_eqp WHERE EQP = 5")["NOME_EQP"].texto(),
              "NOTEBOOK GAMER");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("CMBSEL"), "");
}

TEST_F(CadastroEquipamento, ClassesTakeTheTypeTheComboNamesAndUniqueNames)
{
    // The class window keeps the type as text in a combo and its code in LBLEQP. The steps below
    // check that saving goes by the text on show and not by a code left from an earlier choice.
    auto& t = abrir<KORVANTE_FRMCADASTRO_EQPTO_CLASSE>("KORVANTE_FRMCADASTRO_EQPTO_CLASSE");
    EXPECT_EQ(t.windowTitle(), "CLASSE -SUBCOMMODITY");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO CLASSEPROD");
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{QStringLiteral("Informção")});

    escolherTexto(t, "CMBSEL", "ICP01-INCLUIR CLASSE PRODUTO");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "NOVO");
    EXPECT_EQ(itensCombo(t, "CMBNOME_EQP"), (QStringList{"IMPRESSORA", "MONITOR", "NOTEBOOK"}));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    digitar(t, "TXTDESCRICAO", "linha pro");
    sairDoCampo(t);
    EXPECT_TRUE(t.visivel("BtSalvar"));

    // a type typed but not in the list, and none at all, are refused with the type's message
    digitar(t, "CMBNOME_EQP", "TABLET");
    mensagens.esperar("POR FAVOR INFORME O NOME_EQP ", INFORMACAO);
    clicar(t, "BtSalvar");
    // Sets the combo's text directly, without picking an entry, which leaves it with no type at
    // all.
    t.controleComo<Combo>("CMBNOME_EQP")->setTextValue({});
    mensagens.esperar("POR FAVOR INFORME O NOME_EQP ", INFORMACAO);
    clicar(t, "BtSalvar");
    // a type picked earlier does not stand for the text typed after it
    escolherTexto(t, "CMBNOME_EQP", "MONITOR");
    // Picking MONITOR fills in code 6. Putting TABLET over it must still be refused, or the class
    // would be saved under a type the user no longer sees.
    EXPECT_EQ(t.legenda("LBLEQP"), "6");
    t.controleComo<Combo>("CMBNOME_EQP")->setTextValue("TABLET");
    mensagens.esperar("POR FAVOR INFORME O NOME_EQP ", INFORMACAO);
    clicar(t, "BtSalvar");
    // All three attempts, with an unknown type, an empty one and a replaced one, must have stored
    // nothing.
    EXPECT_EQ(contar("sis_produto_servico_eqp_classeprod", "CLASSE_PRODUTO = 'LINHA PRO'"), 0);

    escolherTexto(t, "CMBNOME_EQP", "NOTEBOOK");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_servico_eqp_classeprod WHERE CLASSE_PRODUTO = 'LINHA PRO'");
    ASSERT_EQ(rs.recordCount(), 1);
    // Code 5 belongs to NOTEBOOK, the name picked in the combo.
    EXPECT_EQ(rs["EQP"].inteiro(), 5);
    EXPECT_EQ(rs["CUS"].inteiro(), 7);

    // a name another type's class holds
    escolherTexto(t, "CMBSEL", "ICP01-INCLUIR CLASSE PRODUTO");
    digitar(t, "TXTDESCRICAO", "placa");
    escolherTexto(t, "CMBNOME_EQP", "MONITOR");
    // The class name must be unique across types: PLACA is refused under MONITOR although no class
    // of that type holds it.
    mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE GRUPO CADASTRADO COM ESTE NOME");
    clicar(t, "BtSalvar");
    // Type 6 has no class at all at this point, so zero proves that the refused one was not
    // stored. It also makes the later move of LINHA PRO to type 6 visible.
    EXPECT_EQ(contar("sis_produto_servico_eqp_classeprod", "EQP = 6"), 0);

    // the search lists the type as "code-name" in the chosen order
    escolherTexto(t, "CMBSEL", "ECP01-MANUTENÇÃO CLASSE PRODUTO");
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{"Pesquisar"});
    EXPECT_EQ(t.legenda("CMBOPCAO"), "Texto");
    EXPECT_EQ(t.legenda("CMBORDENAR"), "Codigo");
    EXPECT_TRUE(t.visivel("FRAGRID"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("Descrição"));
    digitar(t, "TXTPESQUISA", "a");
    teclar(t, "TXTPESQUISA", 13);
    // The letter is matched anywhere in the name and without regard to case. LINHA PRO is the
    // class saved above, while both PLACA rows were already in the loaded data, since the
    // inclusion was refused.
    EXPECT_EQ(coluna(t, "GRIDDADOS", 1), (QStringList{"BATERIA", "LINHA PRO", "PLACA", "PLACA"}));
    EXPECT_EQ(linha(t, "GRIDDADOS", 2)[2], "5-NOTEBOOK");
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 4 Items");

    // BATERIA, used by product 51, is not deleted; LINHA PRO moves to another type
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    // The grid shows "5-NOTEBOOK", but the combo receives the name alone, as its own entries are
    // written.
    EXPECT_EQ(t.legenda("CMBNOME_EQP"), "NOTEBOOK");
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    // Even the answer Sim ends in a refusal, as long as a product uses the class.
    mensagens.esperar("Deseja Realmente Excluir essa Classe de Produto ?", SIM_NAO, QStringLiteral("ATENÇÃO !"),
                      RESP_SIM);
    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA CLASSE DE PRODUTO ,POR "
                       "FAVOR EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR O GRUPO"));
    clicar(t, "BtExcluir");
    EXPECT_EQ(contar("sis_produto_servico_eqp_classeprod", "CLPROD = 3 AND SIT_REG = 'E'"), 1);

    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "ECP01-MANUTENÇÃO CLASSE PRODUTO");
    digitar(t, "TXTPESQUISA", "linha");
    teclar(t, "TXTPESQUISA", 13);
    // Only LINHA PRO contains "linha", so it is row 1 whatever the order.
    clicarGrade(t, "GRIDDADOS", 1, 0);
    clicar(t, "BtAlterar");
    EXPECT_TRUE(t.habilitado("FRACADASTRO"));
    escolherTexto(t, "CMBNOME_EQP", "MONITOR");
    clicar(t, "BtSalvar");
    // The class had type 5 when it was saved; finding it under 6 shows that the change replaced
    // its type.
    EXPECT_EQ(contar("sis_produto_servico_eqp_classeprod", "CLASSE_PRODUTO = 'LINHA PRO' AND EQP = 6"), 1);
}

TEST_F(CadastroEquipamento, LinksAreIncludedOncePerPairAndCancelledUnderMaintenance)
{
    auto& t = abrir<KORVANTE_FRMCADASTRO_RELEQP_MARCA>("KORVANTE_FRMCADASTRO_RELEQP_MARCA");
    EXPECT_EQ(t.windowTitle(), "RELACAO FABRICANTE MARCA-EQUIPAMENTO-COMODITE");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO RELCATEGFABR");
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{QStringLiteral("Informação")});
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});

    // The manufacturer comes before the brand because the brand combo is filled from it. Any
    // message the save will bring up must be announced before the call. It works on t, so it
    // cannot be used once that window is closed.
    auto incluir = [&](const char* fabricante, const char* marca, const char* tipo) {
        escolherTexto(t, "CMBSEL", "IRM01-INCLUIR RELAÇÃO MARCA/EQUIPAMENTO");
        escolherTexto(t, "CMBFABRICANTE", fabricante);
        escolherTexto(t, "CMBMARCA", QString::fromUtf8(marca));
        escolherTexto(t, "CMBEQUIPAMENTO", tipo);
        clicar(t, "BtSalvar");
    };
    // the brand is looked up among the chosen manufacturer's: M's ALFA, not N's
    escolherTexto(t, "CMBSEL", "IRM01-INCLUIR RELAÇÃO MARCA/EQUIPAMENTO");
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
    escolherTexto(t, "CMBFABRICANTE", "FABRICANTE M");
    EXPECT_EQ(itensCombo(t, "CMBMARCA"), (QStringList{"ALFA", "BETA", "GAMA"}));
    escolherTexto(t, "CMBMARCA", "ALFA");
    EXPECT_EQ(t.legenda("LBLcMAR"), "20");
    // a text that names no brand of the manufacturer is refused
    t.controleComo<Combo>("CMBMARCA")->setTextValue("ACMEBOOK");
    escolherTexto(t, "CMBEQUIPAMENTO", "IMPRESSORA");
    // BtSalvar is offered although the brand's text fits no brand of this manufacturer; the text
    // is checked only when saving.
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTSAIR"}));
    // the two buttons shown together answer Alt keys of their own
    auto letraAlt = [&](const char* botao) {
        const QString c = t.controleComo<Botao>(QString::fromLatin1(botao))->text();
        const qsizetype i = c.indexOf(QLatin1Char('&'));
        return i < 0 ? QChar() : c.at(i + 1).toUpper();
    };
    // Two captions without any '&' would give equal null characters and fail here too.
    EXPECT_NE(letraAlt("BtSalvar"), letraAlt("BTSAIR"));
    mensagens.esperar("POR FAVOR INFORME A MARCA DO FABRICANTE !", INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // After the refusal the focus goes to the field that has to be corrected.
    EXPECT_EQ(t.controleComFoco(), t.controle("CMBMARCA"));

    // Counts every link, cancelled ones included, as the starting point for the total checked
    // after the reopening.
    const long long antes = contar("sis_produto_fabr_marca_eqp");
    incluir("ACME", "ACMEBOOK", "IMPRESSORA");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // The codes of the saved link are emptied, so none of them can pass into the next one.
    for (const char* rotulo : {"LBLcFABR", "LBLcMAR", "LBLEQP"}) EXPECT_EQ(t.legenda(rotulo), "") << rotulo;
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr_marca_eqp WHERE cMAR = 2401 AND EQP = 7");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_GT(rs["IDrFME"].inteiro(), 4);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    // The brand's link to MONITOR is cancelled, so that type is not in the list.
    EXPECT_EQ(LISTAR_EQUIPAMENTOS_MARCA(2401), QStringList{"IMPRESSORA"});  // what the product register offers

    // the pair again, and a pair that exists only cancelled
    for (const char* tipo : {"IMPRESSORA", "MONITOR"}) {
        SCOPED_TRACE(tipo);
        // Unlike a type's name, which is free again once its row is deleted, a pair stays taken
        // even when its link is cancelled.
        mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE ESTA RELACAO  CADASTRADA !", INFORMACAO, TITULO_AVISO);
        incluir("ACME", "ACMEBOOK", tipo);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    }
    // Closes the window behind t, so the next link is entered step by step on t2 instead of
    // through incluir().
    clicar(t, "BTSAIR");
    auto& t2 = abrir<KORVANTE_FRMCADASTRO_RELEQP_MARCA>("KORVANTE_FRMCADASTRO_RELEQP_MARCA");
    escolherTexto(t2, "CMBSEL", "IRM01-INCLUIR RELAÇÃO MARCA/EQUIPAMENTO");
    escolherTexto(t2, "CMBFABRICANTE", "ACME");
    // A brand with an apostrophe must pass through the lookup and the save as plain text.
    escolherTexto(t2, "CMBMARCA", "D'ALFA");
    escolherTexto(t2, "CMBEQUIPAMENTO", "NOTEBOOK");
    clicar(t2, "BtSalvar");
    // Two links were added, ACMEBOOK with IMPRESSORA and D'ALFA with NOTEBOOK; the refused pairs
    // added none.
    EXPECT_EQ(contar("sis_produto_fabr_marca_eqp"), antes + 2);

    // under maintenance a link is found by its brand and cancelled
    escolherTexto(t2, "CMBSEL", "ERM01-MANUTENÇÃO RELAÇÃO MARCA/EQUIPAMENTO");
    EXPECT_EQ(abasOferecidas(t2.TABGERAL), QStringList{"Pesquisar"});
    EXPECT_EQ(t2.legenda("CMBOPCAO"), "MARCA");
    EXPECT_EQ(t2.legenda("LBLMNOMECLIENTE"), "MARCA");
    digitar(t2, "TXTPESQUISA", "acmebook");
    teclar(t2, "TXTPESQUISA", 13);
    ASSERT_EQ(linhas(t2, "GRIDDADOS"), 2);
    // Column 0 is skipped with mid(1); the rest is manufacturer, brand, type code and type name.
    EXPECT_EQ(linha(t2, "GRIDDADOS", 1).mid(1), (QStringList{"ACME", "ACMEBOOK", "7", "IMPRESSORA"}));
    EXPECT_EQ(t2.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 1 Items");
    clicarGrade(t2, "GRIDDADOS", 1, 2);
    EXPECT_EQ(t2.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t2.legenda("CMBFABRICANTE"), "ACME");
    EXPECT_EQ(t2.legenda("CMBMARCA"), "ACMEBOOK");
    EXPECT_EQ(t2.legenda("CMBEQUIPAMENTO"), "IMPRESSORA");
    EXPECT_FALSE(t2.habilitado("FRACADASTRO"));
    // A link offers no change: it can only be cancelled and included anew as another pair.
    EXPECT_EQ(botoes(t2), (QStringList{"BtExcluir", "BTCANCELAR", "BTSAIR"}));
    mensagens.esperar(QStringLiteral("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE MARCA/EQUIPAMENTO ?"), SIM_NAO,
                      QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t2, "BtExcluir");
    EXPECT_EQ(t2.legenda("LBLPROCESSO"), "INICIAR");
    // Excluding keeps the row and turns its status to X; the check below shows that the type is
    // then no longer offered for the brand.
    EXPECT_EQ(contar("sis_produto_fabr_marca_eqp", "cMAR = 2401 AND EQP = 7 AND SIT_REG = 'X'"), 1);
    EXPECT_TRUE(LISTAR_EQUIPAMENTOS_MARCA(2401).isEmpty());

    // the order by name of the field, and a quote searched as a character
    escolherTexto(t2, "CMBSEL", "CRM01-CONSULTAR RELAÇÃO MARCA/EQUIPAMENTO");
    // Choosing the field changes what the text is compared with, and the label beside the box
    // follows it.
    escolherTexto(t2, "CMBOPCAO", "EQUIPAMENTO");
    EXPECT_EQ(t2.legenda("LBLMNOMECLIENTE"), "EQUIPAMENTO");
    escolherTexto(t2, "CMBORDENAR", QStringLiteral("Descrição"));
    digitar(t2, "TXTPESQUISA", "o");
    teclar(t2, "TXTPESQUISA", 13);
    // Column 4 holds the type's name, which is both the field searched and the order chosen; a
    // type appears once for each of its links.
    EXPECT_EQ(coluna(t2, "GRIDDADOS", 4), (QStringList{"IMPRESSORA", "IMPRESSORA", "MONITOR", "NOTEBOOK", "NOTEBOOK"}));
    escolherTexto(t2, "CMBOPCAO", "MARCA");
    digitar(t2, "TXTPESQUISA", "d'a");
    teclar(t2, "TXTPESQUISA", 13);
    // Column 2 is the brand, the field searched again after the change of option.
    EXPECT_EQ(coluna(t2, "GRIDDADOS", 2), QStringList{"D'ALFA"});
}

}  // namespace
