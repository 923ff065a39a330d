// The service product register, driven through its window from the main window's menu.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "registers/product/KORVANTE_FRMCADASTRO_PRODUTO.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using registers::KORVANTE_FRMCADASTRO_PRODUTO;
using Recordset = plataforma::db::Recordset;

namespace {

// The tests pick a process by its full text, so these strings must equal the items of CMBSEL,
// accents included. The leading code decides the order in which the list shows them: CPS01, EPS01,
// IPS01.
const QString INCLUSAO = QStringLiteral("IPS01-INCLUIR PRODUTO SERVIÇO");
const QString MANUTENCAO = QStringLiteral("EPS01-MANUTENÇÃO PRODUTO SERVIÇO");
const QString CONSULTA = QStringLiteral("CPS01-CONSULTAR PRODUTO SERVIÇO");
// Title expected with the missing-field warnings that aviso() builds; the other refusals are
// expected without naming a title.
const QString TITULO_AVISO = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");

QString aviso(const QString& campo)
{
    // Puts the field's name into the fixed warning text, so "Tipo de Partn" gives "Informação
    // Obrigatoria Ausente !! Tipo de Partn !! não Foi Informado" and the rest. The odd spacing and
    // punctuation belong to the text compared.
    return "Informação Obrigatoria Ausente !! " + campo +
           " !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada";
}

// Opens the register from the menu and brings it to the state a test needs: incluir() for a new
// product, mostrar() for an existing one. Tests that depend on the caller set the global context
// before either of them, since it takes effect on opening.
class CadastroProduto : public cadastro::Teste {
protected:
    KORVANTE_FRMCADASTRO_PRODUTO& abrir()
    {
        // Opening through the menu and not directly makes the register count as an opening in
        // telas, which the tests read back.
        clicar(tela<core::ABERTURA>(), "MNU_CADEQUIP");
        return tela<KORVANTE_FRMCADASTRO_PRODUTO>();
    }

    static QStringList itens(Form& t, const QString& combo) { return itensCombo(t, combo); }
    static void escolherItem(Form& t, const QString& combo, const QString& texto) { escolherTexto(t, combo, texto); }

    static QStringList abasOferecidas(const Abas* abas)
    {
        QStringList r;
        // The pages stay in the control when they are hidden, so the loop goes over all of them
        // and keeps the captions of those on view, in page order.
        for (int i = 0; i < abas->Tabs(); ++i)
            if (abas->TabVisible(i)) r << abas->TabCaption(i);
        return r;
    }

    static QStringList botoesVisiveis(Form& t)
    {
        // The expected lists follow the order of the names given here.
        return visiveis(t, {"BTAJUDA", "BtAlterar", "BtExcluir", "BTCONSULTA", "BtSalvar", "BTCancel", "BTSAIR"});
    }

    KORVANTE_FRMCADASTRO_PRODUTO& incluir()
    {
        auto& t = abrir();
        escolherItem(t, "CMBSEL", INCLUSAO);
        return t;
    }

    // Everything a new notebook of manufacturer M needs.
    static void preencher(KORVANTE_FRMCADASTRO_PRODUTO& t, const QString& pn)
    {
        // The page is turned before its fields are filled, as the fields are spread over three
        // pages of TABGERAL.
        escolherAba(t, "TABGERAL", 0);
        redigitar(t, "TXTDESCRICAO", "NOTEBOOK NOVO");
        redigitar(t, "TXTNOMEPRODUTO", "NOTEBOOK NOVO TECNICO");
        redigitar(t, "TXTNOMEPROD", "NB NOVO");
        redigitar(t, "TXTPARTNUMBER", pn);
        escolherItem(t, "CMBPARTN", "PADRAO");
        // From here down the order is fixed: manufacturer, brand, equipment, class and model each
        // fill the list of the next one, and choosing an upper level again empties those below it.
        escolherItem(t, "CMBFABRICANTE", "FABRICANTE M");
        escolherItem(t, "CMBMARCA", "ALFA");
        escolherItem(t, "CMBEQUIPAMENTO", "NOTEBOOK");
        escolherItem(t, "CMBCLASSE", "PLACA");
        escolherItem(t, "CMBMODELO", "X1");
        escolherAba(t, "TABGERAL", 1);
        escolherItem(t, "CMBORIGEMPRODUTO", "0 - NACIONAL");
        escolherAba(t, "TABGERAL", 2);
        // The sector follows the department, as a sector is chosen within it.
        escolherItem(t, "CMBNOME_DEPTO", QStringLiteral("LABORATORIO"));
        escolherItem(t, "CMBNOME_SETOR", "LAB NOTEBOOK");
        // Goes back to the first page so that the caller can retype the description or the part
        // number at once.
        escolherAba(t, "TABGERAL", 0);
    }

    // Finds a product by its customer part number under a process.
    KORVANTE_FRMCADASTRO_PRODUTO& mostrar(const QString& processo, const QString& pn)
    {
        // Leaves the product open for reading when the part number is found. Under maintenance the
        // caller still has to click BtAlterar before changing anything.
        auto& t = abrir();
        escolherItem(t, "CMBSEL", processo);
        digitar(t, "TXTPNCLIENTE", pn);
        teclar(t, "TXTPNCLIENTE", 13);
        return t;
    }
};

TEST_F(CadastroProduto, TheMenuOpensTheRegisterAtItsStartAndInclusionOffersTheManufacturer)
{
    // Set before opening, because the register puts this text into G_FORM_ATUAL when it is left;
    // the last lines of the test check that.
    G_CONTEXTO = "CONTEXTO ANTERIOR";
    auto& t = abrir();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "KORVANTE_FRMCADASTRO_PRODUTO");
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    // The size is given in twips and divided down to pixels; at 15 twips per pixel, for example,
    // it would be 800 by 600.
    EXPECT_EQ(t.size(), QSize(12000 / TWIPS_POR_PIXEL, 9000 / TWIPS_POR_PIXEL));
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE EQUIPAMENTO");
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES ,E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(abasOferecidas(t.TABGERAL), QStringList{QStringLiteral("Informação")});
    // The start page keeps its own index, 4, although it is the only one on view: hiding the
    // others does not renumber them.
    EXPECT_EQ(t.TABGERAL->Tab(), 4);
    EXPECT_EQ(itens(t, "CMBSEL"), (QStringList{CONSULTA, MANUTENCAO, INCLUSAO}));
    EXPECT_EQ(t.legenda("LBLPRC"), "98475");
    // Nothing can be saved, changed or deleted until a process is chosen.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCancel", "BTSAIR"}));
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO EQUIPAMENTO");
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));

    escolherItem(t, "CMBSEL", INCLUSAO);
    EXPECT_EQ(t.legenda("LBLPSE"), "825");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.legenda("LBLAJUDA"), "INFORME OS DADOS E TECLE SALVAR");
    // Choosing the process swaps the start page for the three data pages and turns to the first of
    // them.
    EXPECT_EQ(abasOferecidas(t.TABGERAL), (QStringList{"Detalhes do Produto", "Fiscal", "Outros"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtSalvar", "BTCancel", "BTSAIR"}));
    // Only the top of the cascade is offered at first; the lists below appear as the level above
    // them is chosen.
    EXPECT_TRUE(t.visivel("CMBFABRICANTE"));
    for (const char* oculto : {"LBLcFABR", "CMBMARCA", "CMBEQUIPAMENTO", "CMBCLASSE", "CMBMODELO", "CMBTIPOETIQUETA"})
        EXPECT_FALSE(t.visivel(oculto)) << oculto;
    // the defaults of the lists
    EXPECT_EQ(t.legenda("CMBROHS"), QStringLiteral("NÃO"));
    // The defaults matter because a new product can be saved without touching these lists:
    // RESTRITO is stored as "R", NÃO as "N", and item type "09 – Serviços" as the number 9 shown
    // in its label.
    EXPECT_EQ(t.legenda("CMBDEVOLUCAOMATERIAL"), "RESTRITO");
    EXPECT_EQ(t.legenda("LBLDM"), QStringLiteral("PERMITE CONTROLAR A DEVOLUÇÃO DA MESMA PEÇA"));
    EXPECT_EQ(t.legenda("CMBTIPOITEM"), QStringLiteral("09 – Serviços"));
    EXPECT_EQ(t.legenda("LBLTIPOITEM"), "9");
    EXPECT_EQ(t.legenda("LBLuCOM"), "PC");
    EXPECT_EQ(t.legenda("LBLIDTRIB"), "2");
    EXPECT_EQ(itens(t, "CMBNOME_DEPTO"), QStringList{QStringLiteral("LABORATORIO")});

    // The accented letters are raised too, so ç and ã must not pass through unchanged.
    digitar(t, "TXTDESCRICAO", QStringLiteral("abc ção"));
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), QStringLiteral("ABC ÇÃO"));

    clicar(t, "BTSAIR");
    EXPECT_EQ(G_FORM_ATUAL, "CONTEXTO ANTERIOR");
    // Leaving unloads the register, so the next opening starts with a new window.
    EXPECT_FALSE(Registro::porNome("KORVANTE_FRMCADASTRO_PRODUTO"));
}

TEST_F(CadastroProduto, TheTitleFollowsTheContextItWasOpenedIn)
{
    // Pairs of the global context on opening and the title it must give. A known caller is added
    // to the plain title, and the register's own context counts as no caller.
    const struct {
        const char* contexto;
        const char* titulo;
    } casos[] = {
        {"", "CADASTRO DE EQUIPAMENTO"},
        {"MANUTENÇÃO", "CADASTRO DE EQUIPAMENTO MANUTENÇÃO"},
        {"DEREC", "CADASTRO DE EQUIPAMENTO DEREC"},
        {"CADASTRO EQUIPAMENTO", "CADASTRO DE EQUIPAMENTO"},  // left by the NCM picker
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contexto);
        // The title is settled on opening, so the context is set before abrir().
        G_CONTEXTO = QString::fromUtf8(c.contexto);
        auto& t = abrir();
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(c.titulo));
        // Each round closes the window, otherwise the next one would not open with its own
        // context.
        clicar(t, "BTSAIR");
    }
}

TEST_F(CadastroProduto, TheCascadeOffersEachLevelFromTheOneChosenAbove)
{
    auto& t = incluir();
    mensagens.esperar("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA");
    // The manufacturer is accepted and its key shown, but with no brand to offer the next list
    // stays hidden and the cascade ends there.
    escolherItem(t, "CMBFABRICANTE", "FABRICANTE SEM MARCA");
    EXPECT_EQ(t.legenda("LBLcFABR"), "3");
    EXPECT_FALSE(t.visivel("CMBMARCA"));

    escolherItem(t, "CMBFABRICANTE", "FABRICANTE M");
    EXPECT_EQ(t.legenda("LBLIDF"), "0M");
    EXPECT_EQ(itens(t, "CMBMARCA"), (QStringList{"ALFA", "BETA", "GAMA"}));
    // The name alone does not identify a brand, so the key must be looked up within the chosen
    // manufacturer; taking the first ALFA in the table could give another maker's.
    escolherItem(t, "CMBMARCA", "ALFA");
    EXPECT_EQ(t.legenda("LBLcMAR"), "20") << "M's brand of that name";
    EXPECT_EQ(itens(t, "CMBEQUIPAMENTO"), (QStringList{"NOTEBOOK", "MONITOR"}));

    mensagens.esperar("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO");
    // MONITOR keeps its key 6 although it has no class; only the levels below it are withheld.
    escolherItem(t, "CMBEQUIPAMENTO", "MONITOR");
    EXPECT_EQ(t.legenda("LBLEQP"), "6");
    EXPECT_FALSE(t.visivel("CMBCLASSE"));
    EXPECT_FALSE(t.visivel("CMBMODELO"));

    escolherItem(t, "CMBEQUIPAMENTO", "NOTEBOOK");
    EXPECT_EQ(itens(t, "CMBCLASSE"), (QStringList{"PLACA", "BATERIA"}));
    // As with the brand, the class name is looked up within the chosen equipment.
    escolherItem(t, "CMBCLASSE", "PLACA");
    EXPECT_EQ(t.legenda("LBLCLPROD"), "2") << "the notebook's class of that name";
    EXPECT_EQ(itens(t, "CMBMODELO"), (QStringList{"X1", "X2"}));
    escolherItem(t, "CMBMODELO", "X1");
    EXPECT_EQ(t.legenda("LBLcMODE"), "2");

    // another brand clears every level below it
    mensagens.esperar(
        QStringLiteral("POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA "));
    // GAMA has no equipment, and the values chosen under ALFA must go as well. Keys left in the
    // labels would otherwise be saved with a brand they do not belong to.
    escolherItem(t, "CMBMARCA", "GAMA");
    for (const char* vazio : {"LBLEQP", "LBLCLPROD", "LBLcMODE", "CMBEQUIPAMENTO", "CMBCLASSE", "CMBMODELO"})
        EXPECT_EQ(t.legenda(vazio), "") << vazio;
    EXPECT_FALSE(t.visivel("CMBEQUIPAMENTO"));
    escolherItem(t, "CMBMARCA", "BETA");
    EXPECT_EQ(itens(t, "CMBEQUIPAMENTO"), QStringList{"IMPRESSORA"});

    mensagens.esperar(QStringLiteral("Fabricante Não Cadastrado !"));
    // Typed text is checked when the focus leaves the box. A name that is not found is reported,
    // emptied, and the box becomes the first in the tab order.
    digitar(t, "CMBFABRICANTE", "XYZ");
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("CMBFABRICANTE"), "");
    EXPECT_EQ(t.TabIndex("CMBFABRICANTE"), 0);
}

TEST_F(CadastroProduto, SavingANewProductWritesItsThreeRowsInOneGoAndStartsAgain)
{
    auto& t = incluir();
    preencher(t, "PN-777");
    escolherAba(t, "TABGERAL", 2);
    // Typed with a decimal comma, as the user does; it must reach the database as 1.5.
    digitar(t, "TXTPESOLIQUIDO", "1,5");
    clicar(t, "BtSalvar");  // no message confirms it

    // The code is given by the register: 50000 and 50001 exist already, so the new product gets
    // 50002. TC 'S' keeps the stock products out of the query.
    Recordset p = consultar("SELECT * FROM sis_produto WHERE TC = 'S' AND CODIGO = '50002'");
    ASSERT_EQ(p.recordCount(), 1);
    // The key ties the three rows together; the service row and the part-number row are looked up
    // by it below.
    const long long codprod = p["CODPROD"].inteiro();
    EXPECT_EQ(p["COD_ITEM"].texto(), "50002");
    EXPECT_EQ(p["DESCRICAO_PRODUTO"].texto(), "NOTEBOOK NOVO");
    EXPECT_EQ(p["cDepto"].inteiro(), 4);
    // The keys stored are those the cascade showed for the chosen names: manufacturer 2, brand 20
    // and model 2.
    EXPECT_EQ(p["cFABR"].inteiro(), 2);
    EXPECT_EQ(p["cMAR"].inteiro(), 20);
    EXPECT_EQ(p["cMODE"].inteiro(), 2);
    EXPECT_EQ(p["cSetor"].inteiro(), 21);
    EXPECT_EQ(p["IduCOM"].inteiro(), 2);
    EXPECT_EQ(p["IdTITEN"].inteiro(), 9);
    EXPECT_EQ(p["orig"].inteiro(), 0);
    EXPECT_EQ(p["ROHS"].texto(), "N");
    EXPECT_EQ(p["PESO_LIQUIDO"].decimal(), Decimal::dePonto("1.5"));
    // CHK stays null on inclusion; the alteration test finds "N" there after a change.
    EXPECT_TRUE(p["CHK"].ehNulo());
    EXPECT_EQ(p["CUS"].inteiro(), 7);
    // Exact values can be compared because the tests run against a fixed clock.
    EXPECT_EQ(p["DT_EM"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(p["HR_EM"].texto(), "10:00:00");
    EXPECT_EQ(p["SIT_REG"].texto(), "E");
    Recordset s = consultar("SELECT * FROM sis_produto_servico WHERE CODPROD = ?", {codprod});
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s["EQP"].inteiro(), 5);
    EXPECT_EQ(s["CLPROD"].inteiro(), 2);
    EXPECT_EQ(s["DM"].texto(), "R");
    EXPECT_EQ(s["PM"].texto(), "N");
    // Nobody chose a label in this test, so the normal one with a quantity of 1 is the default
    // that gets stored.
    EXPECT_EQ(s["ETQ_PROD"].texto(), "NORMAL");
    EXPECT_EQ(s["QTD_ETQPROD"].inteiro(), 1);
    Recordset n = consultar("SELECT * FROM sis_produto_pncliente WHERE CODPROD = ?", {codprod});
    ASSERT_EQ(n.recordCount(), 1);
    EXPECT_EQ(n["PN_CLIENTE"].texto(), "PN-777");
    // Scheme PADRAO is key 1; the test of the entry checks stores ESPECIAL as key 2.
    EXPECT_EQ(n["cPARTN"].inteiro(), 1);
    EXPECT_EQ(n["TC"].texto(), "S");

    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLCODPROD"), "");
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE EQUIPAMENTO");

    // the same customer part number for another product
    escolherItem(t, "CMBSEL", INCLUSAO);
    // All the fields are filled again because the save emptied them. Only the part number repeats,
    // so it alone can cause the refusal.
    preencher(t, "PN-777");
    mensagens.esperar("FAVOR VERIFICAR PARTNUMBER JA EXISTE");
    clicar(t, "BtSalvar");
    // The underscore stands for one character, so the pattern covers 50000 to 50009. Three rows
    // are the two that existed and the one saved above.
    EXPECT_EQ(contar("sis_produto", "TC = 'S' AND CODIGO LIKE '5000_'"), 3);
    // A refusal keeps the inclusion open, so the user can correct the field without filling in the
    // rest again.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
}

TEST_F(CadastroProduto, TheEntryChecksRefuseWithTheFieldsMessage)
{
    auto& t = incluir();
    mensagens.esperar(aviso(QStringLiteral("Descrição do Produto")), OK_SOMENTE | EXCLAMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");  // everything empty: only the first warning

    preencher(t, "PN-888");
    // The slash is refused in the description but the apostrophe is allowed. The query at the end
    // of the test shows that D'AGUA reaches the database whole.
    redigitar(t, "TXTDESCRICAO", "A/B");
    mensagens.esperar("FAVOR VERIFICAR CARACTER ESPECIAL NO CAMPO NOME PRODUTO - PRODUTO CARACTER /");
    clicar(t, "BtSalvar");
    redigitar(t, "TXTDESCRICAO", "D'AGUA");

    escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTPESOBRUTO", "ABC");
    mensagens.esperar(QStringLiteral("O VALOR INFORMADO NO CAMPO PESO BRUTO NÃO E UM NUMERO VALIDO"));
    clicar(t, "BtSalvar");
    // A weight that is no number gets the focus, so the user can type it again at once.
    EXPECT_EQ(t.controleComFoco(), t.TXTPESOBRUTO);
    redigitar(t, "TXTPESOBRUTO", "2");

    // a special label needs its quantity
    clicar(t, "OPTETQ_ESPECIAL");
    // The special option sets the label type by itself and locks the list, which leaves only the
    // quantity to be given.
    EXPECT_EQ(t.legenda("CMBTIPOETIQUETA"), "BATERIA");
    EXPECT_FALSE(t.habilitado("CMBTIPOETIQUETA"));
    mensagens.esperar("POR FAVOR INFORMAR A QTDE DE ETIQUETAS DO PRODUTO");
    clicar(t, "BtSalvar");
    digitar(t, "TXTQTDE_ETQ", "2X");  // the box takes digits only
    EXPECT_EQ(t.legenda("TXTQTDE_ETQ"), "2");

    // a scheme typed that no active scheme carries: the warning and the scheme's own message
    escolherAba(t, "TABGERAL", 0);
    // The text is set without picking an item, so the box is filled while no scheme stands behind
    // it.
    t.CMBPARTN->setTextValue("INEXISTENTE");
    // One Salvar raises both messages here, which differs from the other refusals of this test, so
    // both have to be announced before the click.
    mensagens.esperar(aviso("Tipo de Partn"), OK_SOMENTE | EXCLAMACAO, TITULO_AVISO);
    mensagens.esperar("FAVOR INFORMAR O TIPO DE PARTNUMBER UTILIZADO");
    clicar(t, "BtSalvar");
    // Still the two products that existed before: none of the refusals wrote anything.
    EXPECT_EQ(contar("sis_produto", "TC = 'S' AND CODIGO LIKE '5000_'"), 2);

    escolherItem(t, "CMBPARTN", "ESPECIAL");
    clicar(t, "BtSalvar");
    // The inner joins give a row only if the product, its service data and its part number were
    // all written. The values are the corrected ones, and the quantity typed as "2X" is stored as
    // 2.
    Recordset p = consultar(
        "SELECT P.DESCRICAO_PRODUTO, P.PESO_BRUTO, S.ETQ_PROD, S.QTD_ETQPROD, N.cPARTN "
        "FROM sis_produto P JOIN sis_produto_servico S ON S.CODPROD = P.CODPROD "
        "JOIN sis_produto_pncliente N ON N.CODPROD = P.CODPROD WHERE N.PN_CLIENTE = 'PN-888'");
    ASSERT_EQ(p.recordCount(), 1);
    EXPECT_EQ(p["DESCRICAO_PRODUTO"].texto(), "D'AGUA");
    EXPECT_EQ(p["PESO_BRUTO"].inteiro(), 2);
    EXPECT_EQ(p["ETQ_PROD"].texto(), "BATERIA");
    EXPECT_EQ(p["QTD_ETQPROD"].inteiro(), 2);
    EXPECT_EQ(p["cPARTN"].inteiro(), 2);
}

// Makes the last of the three inserts fail and checks that the first two do not survive it.
TEST_F(CadastroProduto, AFailureInTheThirdWriterLeavesNoProduct)
{
    // Turns the database failure into an error report followed by the end of the program, which
    // the two expectations below depend on.
    core::INSTALAR_RELATORIO_ERROS();
    auto& t = incluir();
    preencher(t, "PN-999");
    // Counted beforehand because the table already has rows; only a difference would show a
    // leftover.
    const long long servicos = contar("sis_produto_servico");
    // The product and service tables are not touched by the trigger, so their inserts go through
    // and the failure comes at the part number.
    executar(
        "CREATE TRIGGER pn_falha BEFORE INSERT ON sis_produto_pncliente FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'pn falha'");
    struct Remover {
        // The trigger belongs to the schema and would make later part-number inserts fail. The
        // destructor drops it even when an assertion or an exception ends the test early.
        ~Remover() { executar("DROP TRIGGER IF EXISTS pn_falha"); }
    } remover;
    // The report must name the procedure that failed, here the one that writes the part number.
    mensagens.esperarRelatorioErro(1, "K-0075-00026", "GRAVAR_SIS_PRODUTO_PNCLIENTE");
    // The end of the program reaches the test as this exception, thrown out of the click.
    EXPECT_THROW(clicar(t, "BtSalvar"), ProgramaEncerrado);
    // Had the writers committed one by one, the product and its service row would still be there;
    // their absence shows that the three share one transaction.
    EXPECT_EQ(contar("sis_produto", "TC = 'S' AND CODIGO LIKE '5000_'"), 2);
    EXPECT_EQ(contar("sis_produto_servico"), servicos);
}

TEST_F(CadastroProduto, ACustomerPartNumberOpensItsProductReadOnly)
{
    auto& t = mostrar(CONSULTA, "PN-100");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLCODPROD"), "51");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "50001");
    EXPECT_EQ(t.legenda("TXTPARTNUMBER"), "PN-100");
    EXPECT_EQ(t.legenda("CMBPARTN"), "ESPECIAL");
    EXPECT_EQ(t.legenda("CMBFABRICANTE"), "FABRICANTE M");
    EXPECT_EQ(t.legenda("CMBMARCA"), "ALFA");
    EXPECT_EQ(t.legenda("CMBCLASSE"), "BATERIA");
    EXPECT_EQ(t.legenda("TXTvPRODUTO"), "1.234,50");
    EXPECT_EQ(t.legenda("CMBTIPOETIQUETA"), "BATERIA");
    EXPECT_EQ(t.legenda("TXTQTDE_ETQ"), "2");
    // The option follows from the stored label type: BATERIA marks the special one, NORMAL the
    // normal one.
    EXPECT_TRUE(t.marcado("OPTETQ_ESPECIAL"));
    EXPECT_EQ(t.legenda("CMBROHS"), QStringLiteral("NÃO"));
    EXPECT_EQ(t.legenda("LBLSFRP"), "R");
    EXPECT_EQ(t.legenda("LBLREGISTROFISCAL"), "COM REGISTRO FISCAL");
    EXPECT_EQ(t.legenda("LBLDATAEMISSAO"), "06/03/2024");
    EXPECT_EQ(t.legenda("LBLUSUARIO"), "TECNICO SETE");
    // The frames are disabled as a whole, which blocks the fields inside them without touching
    // each field.
    EXPECT_FALSE(t.FRAFORMACODIGO->isEnabled());
    EXPECT_FALSE(t.FRADETALHE->isEnabled());
    EXPECT_FALSE(t.FRAOPCAO->isEnabled());
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCONSULTA", "BTCancel", "BTSAIR"}));
    // The typing helper throws when a control cannot take input, so the exception is the proof
    // that the field is locked.
    EXPECT_THROW(digitar(t, "TXTDESCRICAO", "X"), FalhaTeste);
    // the fiscal pages are turned over and read, and take nothing: no Salvar would store it
    escolherAba(t, "TABGERAL", 1);
    // Disabling the whole tab control would also stop the pages from being turned, so the lock has
    // to sit on their contents.
    for (int aba : {0, 1, 2}) {
        escolherAba(t, "TABFISCAL", aba);
        EXPECT_EQ(t.TABFISCAL->Tab(), aba);
    }
    EXPECT_EQ(t.legenda("TXTvPRODUTO"), "1.234,50");
    EXPECT_THROW(clicar(t, "BTCLASSEFISCAL"), FalhaTeste);
    escolherAba(t, "TABFISCAL", 1);
    EXPECT_THROW(digitar(t, "TXTvPRODUTO", "9"), FalhaTeste);
    escolherAba(t, "TABFISCAL", 0);
    EXPECT_THROW(digitar(t, "TXTNVE", "X"), FalhaTeste);
    // The register itself is the one opening counted.
    EXPECT_TRUE(telas.aberturas().size() == 1u) << "the NCM picker opened";
    escolherAba(t, "TABGERAL", 0);

    // a new query: neither the product nor the search shows until a process is chosen again
    clicar(t, "BTCONSULTA");
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_TRUE(t.FRAOPCAO->isEnabled());
    // A new query falls back to the grid search; choosing a process sets the search to the part
    // number again, as checked below.
    EXPECT_EQ(t.legenda("CMBCSTESTOQUE"), "DIRETO GRID");

    // a retired part number still finds its product; an unknown one does not
    escolherItem(t, "CMBSEL", CONSULTA);
    EXPECT_EQ(t.legenda("CMBCSTESTOQUE"), "PN CLIENTE");
    // PN-101 belongs to product 51 as well, so either number leads to the same product.
    digitar(t, "TXTPNCLIENTE", "PN-101");
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(t.legenda("LBLCODPROD"), "51");
    clicar(t, "BTCancel");
    escolherItem(t, "CMBSEL", CONSULTA);
    digitar(t, "TXTPNCLIENTE", "PN-404");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE INFORMADO"));
    teclar(t, "TXTPNCLIENTE", 13);
    // After a miss the register still waits for a search in the process chosen.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
}

TEST_F(CadastroProduto, TheNameSearchListsOneRowPerPartNumber)
{
    auto& t = abrir();
    escolherItem(t, "CMBSEL", CONSULTA);
    EXPECT_EQ(t.legenda("CMBCSTESTOQUE"), "PN CLIENTE");
    // The process starts with the part-number search, so the grid search has to be chosen before
    // its box is used.
    escolherItem(t, "CMBCSTESTOQUE", "DIRETO GRID");
    digitar(t, "TXTPESQUISA", "NOTEBOOK ALFA");
    // Rows counts the title row, so 1 means an empty grid and the 4 below means three results.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // Enter mode: typing alone loads nothing
    teclar(t, "TXTPESQUISA", 13);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 3 Items");
    // The caption ends in a zero, not the letter O, and is compared exactly.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), "CLASSE DO PRODUT0");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "NOTEBOOK ALFA BATERIA");  // ordered by name
    // The grid has a row for each part number, so a product with two of them takes two rows and
    // the count below the grid is not a count of products.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 3), "PN-500");

    clicarGrade(t, "GRIDDADOS", 0, 2);  // the title row opens nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    clicarGrade(t, "GRIDDADOS", 3, 2);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    // Clicking a row opens its product just as the part-number search does, in the state SEL.
    EXPECT_EQ(t.legenda("LBLCODIGO"), "50000");
    EXPECT_EQ(t.legenda("CMBTIPOETIQUETA"), "NORMAL");
    EXPECT_TRUE(t.marcado("OPTETQ_NORMAL"));
}

TEST_F(CadastroProduto, AlteringChecksThePartNumberAgainstOtherProductsAndWritesTheRowShown)
{
    auto& t = mostrar(MANUTENCAO, "PN-100");
    // Maintenance offers the change and the deletion, where consultation offers only a new query.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BtAlterar", "BtExcluir", "BTCancel", "BTSAIR"}));
    clicar(t, "BtAlterar");
    EXPECT_EQ(t.legenda("LBLAJUDA"), "EDIT OS DADOS E TECLE SALVAR");
    // the pages the product was shown on read-only take input again
    for (QWidget* w : std::initializer_list<QWidget*>{t.FRAFORMACODIGO, t.FRADETALHE, t.FRAFISCAL, t.FRAFISCAL_servico,
                                                      t.FRASPED})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    escolherAba(t, "TABGERAL", 2);
    EXPECT_TRUE(t.visivel("TXTQTDE_ETQ"));  // the special label's quantity can be changed
    redigitar(t, "TXTQTDE_ETQ", "4");
    digitar(t, "TXTDETALHE", "BATERIA DE 6 CELULAS");
    escolherAba(t, "TABGERAL", 0);

    // PN-500 belongs to product 50000, so product 51 may not take it; PN-200 below is free.
    redigitar(t, "TXTPARTNUMBER", "PN-500");
    mensagens.esperar("FAVOR VERIFICAR PARTNUMBER JA EXISTE");
    clicar(t, "BtSalvar");

    redigitar(t, "TXTPARTNUMBER", "PN-200");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // Product 51 has two part-number rows. The search by PN-100 opened row 510, so only that one
    // may take the new number; row 511 must keep PN-101. An update by product key alone would
    // overwrite both.
    EXPECT_EQ(consultar("SELECT PN_CLIENTE FROM sis_produto_pncliente WHERE cPNCLIENTE = 510").campo(0).texto(),
              "PN-200");
    EXPECT_EQ(consultar("SELECT PN_CLIENTE FROM sis_produto_pncliente WHERE cPNCLIENTE = 511").campo(0).texto(),
              "PN-101");
    Recordset p = consultar(
        "SELECT P.APLICACAO_DETALHE, P.CHK, P.cMAR, S.QTD_ETQPROD FROM sis_produto P "
        "JOIN sis_produto_servico S ON S.CODPROD = P.CODPROD WHERE P.CODPROD = 51");
    EXPECT_EQ(p["APLICACAO_DETALHE"].texto(), "BATERIA DE 6 CELULAS");
    EXPECT_EQ(p["CHK"].texto(), "N");
    // The brand was not chosen again, so the save must write back the key loaded with the product
    // and not an empty one.
    EXPECT_EQ(p["cMAR"].inteiro(), 20);
    EXPECT_EQ(p["QTD_ETQPROD"].inteiro(), 4);
}

TEST_F(CadastroProduto, ExcluirRetiresTheProductAndItsPartNumbersOnYesOnly)
{
    auto& t = mostrar(MANUTENCAO, "PN-100");
    mensagens.esperar("Deseja Realmente Excluir esse Produto ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_NAO);
    clicar(t, "BtExcluir");
    // Answering No also returns the register to its start, although nothing was deleted. The
    // product therefore has to be searched again before the second try.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(contar("sis_produto", "CODPROD = 51 AND SIT_REG = 'E'"), 1);

    escolherItem(t, "CMBSEL", MANUTENCAO);
    digitar(t, "TXTPNCLIENTE", "PN-100");
    teclar(t, "TXTPNCLIENTE", 13);
    mensagens.esperar("Deseja Realmente Excluir esse Produto ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    // The row stays in the table marked 'X', and both of the product's part numbers are marked
    // with it.
    EXPECT_EQ(contar("sis_produto", "CODPROD = 51 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("sis_produto_pncliente", "CODPROD = 51 AND SIT_REG = 'X'"), 2);
}

TEST_F(CadastroProduto, ARightClickOnTheBackgroundOffersTheRelatedRegisters)
{
    auto& t = abrir();
    // Button 1 is the left one and must not open the menu; button 2 is the right one.
    clicarFundo(t, 1);
    EXPECT_TRUE(menus.mostrados().empty());
    // The choice is prepared before the click, because the menu has to be answered while it is
    // open.
    menus.escolher("MNU_FRMCADEQUIPAMENTO", "MNU_FRMCADEQUIP_FABRICANTE");
    clicarFundo(t, 2);
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_FRMCADEQUIPAMENTO"});
    // The first opening is the register itself, the second the manufacturer register called from
    // the menu.
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas()[1].tela, "ESTOQUE_FRMCADASTRO_FABRICANTE");
    EXPECT_TRUE(telas.aberturas()[1].modal);
    menus.escolher("MNU_FRMCADEQUIPAMENTO", "MNU_FRMCADEQUIP_RELCSTA");  // does nothing
    clicarFundo(t, 2);
    // The count stays at two because this menu item opens no screen.
    EXPECT_EQ(telas.aberturas().size(), 2u);
}

TEST_F(CadastroProduto, TheNcmPickerFillsTheClassificationThatTheNextSaveStores)
{
    auto& t = incluir();
    preencher(t, "PN-321");
    escolherAba(t, "TABGERAL", 1);
    // The classification button sits on the third page of the fiscal tabs, which lie inside the
    // second page of TABGERAL, so both have to be turned.
    escolherAba(t, "TABFISCAL", 2);
    // Gives the picker a classification to find; without this row the search by code would have no
    // result to confirm.
    executar("INSERT INTO fiscalztr_ncm (NCM, NOME_CLASSEFISCAL, EX) VALUES ('84713012', 'MAQUINAS PORTATEIS', '01')");
    QString tituloDoSeletor;
    telas.aoAbrir("FISCAL_SUBFRMCLASSEFISCAL", [&](Form& seletor) {
        // The title is copied while the picker is open, since it is gone by the time the click
        // returns. This is why the hook captures by reference.
        tituloDoSeletor = seletor.windowTitle();
        // the user looks the code up and confirms the classification found
        digitar(seletor, "TXTCODIGO", "84713012");
        teclar(seletor, "TXTCODIGO", 13);
        EXPECT_EQ(seletor.legenda("TXTNOME"), "MAQUINAS PORTATEIS");
        clicar(seletor, "BTCONFIRMAR");
    });
    clicar(t, "BTCLASSEFISCAL");
    EXPECT_EQ(tituloDoSeletor, QStringLiteral("CADASTRO EQUIPAMENTO - CLASSIFICAÇÃO FISCAL NCM "));
    EXPECT_EQ(t.legenda("LBLCLASSEFISCAL"), "84713012");
    // The genre is the first two digits of the classification: 84713012 gives 84. The EX value
    // comes from the row found.
    EXPECT_EQ(t.legenda("LBLGENERO"), "84");
    EXPECT_EQ(t.legenda("LBLEXTIPI"), "01");
    // The picker leaves this text in the global context, and a register opened afterwards must
    // still show its plain title; the title test has a case for that.
    EXPECT_EQ(G_CONTEXTO, "CADASTRO EQUIPAMENTO");
    EXPECT_FALSE(Registro::porNome("FISCAL_SUBFRMCLASSEFISCAL"));

    // Salvar is clicked with the fiscal page in front, so a save does not depend on being back on
    // the first page.
    clicar(t, "BtSalvar");
    Recordset p = consultar("SELECT NCM, GENERO, EXTIPI FROM sis_produto WHERE CODIGO = '50002' AND TC = 'S'");
    EXPECT_EQ(p["NCM"].texto(), "84713012");
    EXPECT_EQ(p["GENERO"].texto(), "84");
    EXPECT_EQ(p["EXTIPI"].texto(), "01");
}

TEST_F(CadastroProduto, TheCallersContextDecidesHowASaveEnds)
{
    // a service-table caller gets its action word back and the screen closes
    G_CONTEXTO = QStringLiteral("TABELA SERVIÇO");
    // The action word the calling screen was working under; after the save the register must hand
    // it back in LBLPROCESSO in place of INICIAR.
    G_PROCESSO = "ALTERAR";
    auto& t = incluir();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CADASTRO EQUIPAMENTO - TABELA SERVIÇO"));
    preencher(t, "PN-T1S");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "ALTERAR");
    // For this caller the save also closes the screen, without a click on BTSAIR.
    EXPECT_FALSE(Registro::porNome("KORVANTE_FRMCADASTRO_PRODUTO"));

    // a caller creating a service order keeps the screen with the new code
    G_CONTEXTO = "CRIAR OSNF";
    // The first window closed itself after its save, so this one is newly opened and reads the new
    // context.
    auto& u = incluir();
    preencher(u, "PN-OSNF");
    clicar(u, "BtSalvar");
    // The state stays INCLUIR and the fields stay filled, where a save without a caller would
    // empty them and go back to INICIAR.
    EXPECT_EQ(u.legenda("LBLPROCESSO"), "INCLUIR");
    // One code further than in the first half of the test, whose save had already taken 50002.
    EXPECT_EQ(u.legenda("LBLCODIGO"), "50003");
    EXPECT_EQ(u.legenda("TXTPARTNUMBER"), "PN-OSNF");
}

}  // namespace
