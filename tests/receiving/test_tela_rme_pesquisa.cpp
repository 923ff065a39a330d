// The search page of the internal transfer screen: the party panel with the real branch picker,
// the sector filter, and the search running the list loader of the department and the process.

#include "tela_rme.h"

#include "support/oficina_cmerpaineis.h"

#include "receiving/listas_rme.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/SIS_SUBFRMFILIAL.h"
#include "dialogs/telas.h"

using namespace tela_rme;

namespace {

class TelaRmePesquisa : public TelaRme {
protected:
    void SetUp() override
    {
        TelaRme::SetUp();
        dialogs::REGISTRAR_TELAS();  // the real branch picker
        oficina::carregarPaineisManutencao();
    }
};

TEST_F(TelaRmePesquisa, TheChosenPartyNarrowsTheMaterialAndAHeadquartersHandsOverItsBranch)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    clicar(t, "BTLABORATORIO");
    suporte::escolherAba(t, "TABGERAL", 8);
    EXPECT_EQ(t.CMBTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(t.LBLIDtRS->text(), "1");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE SETE TRES");
    EXPECT_EQ(t.LBLCRS->text(), "7300");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 7), QStringList{"7301"}) << "the branch's unit is not the customer's";
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));

    // back to the choice; a headquarters opens the branch picker, whose branch comes back
    suporte::escolherAba(t, "TABGERAL", 8);
    clicar(t, "LBLRAZAOSOCIAL");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_TRUE(t.LBLCRS->text().isEmpty());
    escolherTexto(t, "CMBRAZAOSOCIAL", "REDE CINQUENTA E QUATRO SA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "DEREC-RME");
    auto& f = static_cast<dialogs::SIS_SUBFRMFILIAL&>(*Registro::porNome("SIS_SUBFRMFILIAL"));
    escolherTexto(f, "CMBRAZAO", "FILIAL NORTE");
    clicar(f, "BtConfirma");
    EXPECT_EQ(t.LBLCRS->text(), "5402");
    EXPECT_EQ(t.LBLTIPOCST_RS->text(), "FILIAL");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "FILIAL NORTE");
    mensagens.esperar(receiving::SEM_ITENS_RME);
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaRmePesquisa, TheProductFoundNarrowsTheMaterialAndTheLookupHandsItsChoiceBack)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    clicar(t, "BTLABORATORIO");
    suporte::escolherAba(t, "TABGERAL", 8);
    // the send searches service products by name or part number
    EXPECT_TRUE(t.OPTTIPO_SERVICO->isChecked());
    clicar(t, "OPTBUSCA_NOME");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"));
    digitar(t, "TXTPNCLIENTE", "FONTE DE ALIMENTACAO 77");
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_TRUE(mensagens.consumido()) << "a stock product is not a service product";
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    t.TXTPNCLIENTE->clear();
    digitar(t, "TXTPNCLIENTE", "NOTEBOOK SETE");
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(t.LBLCODPROD->text(), "7702");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 7), QStringList{"7301"});

    // the eraser drops the product; the lookup's choice comes back into the panel
    suporte::escolherAba(t, "TABGERAL", 8);
    clicar(t, "BTAPAGADOR");
    EXPECT_TRUE(t.LBLCODPROD->text().isEmpty());
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(telas.aberturas().back().contexto, "DEREC-RME");
    auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(*Registro::porNome("SIS_FRMACESSO_CSTPRODUTO"));
    digitar(d, "TXTPESQUISA", "DESKTOP SETE");
    teclar(d, "TXTPESQUISA", 13);
    ASSERT_EQ(d.GRIDESTOQUE->Rows(), 2);
    suporte::clicarGrade(d, "GRIDESTOQUE", 1, 3);
    clicar(d, "BTCONFIRMAR");
    EXPECT_EQ(t.LBLCODPROD->text(), "7703");
    EXPECT_EQ(t.LBLCODIGO->text(), "SV-7703");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 7), QStringList{"7302"});
}

TEST_F(TelaRmePesquisa, TheSectorFilterIsTheSearchsOwn)
{
    DEREC_FRMPSS_RME& t = abrir();
    // the laboratory's send lists no unit of its own
    mensagens.esperar(receiving::SEM_ITENS_RME);
    processo(t, "LB02-ENVIAR MATERIAL P/CTRLP");
    suporte::escolherAba(t, "TABGERAL", 8);
    EXPECT_EQ(itens(*t.CMBNOME_SETOR_CSTA), (QStringList{"LAB DESKTOP", "LAB NOTEBOOK"}));
    t.LBLcSetor->setText("51");
    escolherTexto(t, "CMBNOME_SETOR_CSTA", "LAB NOTEBOOK");
    EXPECT_EQ(t.LBLcSetor_csta->text(), "21");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "LBLMSETOR");
    EXPECT_TRUE(t.CMBNOME_SETOR_CSTA->text().isEmpty());
    EXPECT_TRUE(t.LBLcSetor_csta->text().isEmpty());
    EXPECT_EQ(t.LBLcSetor->text(), "51") << "the send's sector is not the filter's";
}

TEST_F(TelaRmePesquisa, TheSearchRunsTheLoaderOfTheDepartmentAndTheProcess)
{
    const struct {
        const char *prc, *pse, *tipo;
        const char* lista;   // "RME" the transfer list, "MATERIAL" a material list, "" none
        bool vazia = false;  // a list with nothing to list says so
    } casos[] = {{"97606", "225", "", "RME"},
                 {"97602", "213", "", "RME"},
                 {"97699", "9440", "", "RME"},
                 {"97601", "209", "", "MATERIAL"},
                 {"97606", "226", "", "MATERIAL"},
                 {"97605", "5950", "", "RME", true},
                 // every receipt lists its transfers again, also where it is a mode that sends material
                 {"97601", "206", "", "RME"},
                 {"97601", "212", "", "RME"},
                 {"97606", "230", "", "RME", true},
                 {"97605", "5959", "", "RME", true},
                 {"97605", "5951", "", ""},
                 {"97605", "5956", "5", "MATERIAL", true}};
    DEREC_FRMPSS_RME& t = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.prc) + "/" + c.pse);
        t.LBLPRC->setText(c.prc);
        t.LBLPSE->setText(c.pse);
        t.LBLIDtRME->setText(c.tipo);
        t.GRIDDADOS->setRows(1);
        t.GRIDDADOS->setCols(1);
        t.GRIDDADOS->setTextMatrix(0, 0, "ANTES");
        t.BTPESQUISAR->show();
        const QString lista = QString::fromLatin1(c.lista);
        if (c.vazia) mensagens.esperar(receiving::SEM_ITENS_RME);
        clicar(t, "BTPESQUISAR");
        EXPECT_TRUE(mensagens.consumido());
        const QString cabecalho = t.GRIDDADOS->TextMatrix(0, 0);
        if (lista == "RME") EXPECT_EQ(cabecalho, "RME");
        else if (lista.isEmpty()) EXPECT_EQ(cabecalho, "ANTES");
        else EXPECT_TRUE(cabecalho != "RME" && cabecalho != "ANTES") << cabecalho.toStdString();
        EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    }
}

// What the search page shows a user: the sector filter in its frame "Setor", the ordering in
// "Opcoes de Consulta" under "Ordenar Por", and the part-number search (the send's own) making its
// box the first stop of the Tab order; under the items of a new transfer their two counts.
TEST_F(TelaRmePesquisa, TheSearchPageAndTheItemsShowTheirCaptions)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    clicar(t, "BTLABORATORIO");
    suporte::escolherAba(t, "TABGERAL", 8);
    const auto moldura = [&](const char* controle) {
        auto* m = qobject_cast<Moldura*>(t.findChild<QWidget*>(QLatin1String(controle))->parentWidget());
        return m ? m->title() : QString();
    };
    const struct {
        const char *controle, *moldura;
    } casos[] = {{"CMBNOME_SETOR_CSTA", "Setor"}, {"LBLMSETOR", "Setor"},
                 {"CMBORDENAR", "Opcoes de Consulta"}, {"LBLMORDENAR", "Opcoes de Consulta"}};
    for (const auto& c : casos) EXPECT_EQ(moldura(c.controle), QString::fromUtf8(c.moldura)) << c.controle;
    EXPECT_TRUE(t.visivel("FRASETOR"));
    EXPECT_TRUE(t.visivel("FRAOPCAO_CSTA"));
    EXPECT_EQ(t.findChild<Rotulo*>("LBLMORDENAR")->text(), "Ordenar Por");
    EXPECT_TRUE(t.OPTBUSCA_PNCLIENTE->isChecked());
    EXPECT_EQ(t.TabIndex("TXTPNCLIENTE"), 0);

    suporte::escolherAba(t, "TABGERAL", 7);
    suporte::clicarGrade(t, "GRIDDADOS", 1, 0);
    clicar(t, "BTCONFIRMAR");
    suporte::escolherAba(t, "TABGERAL", 3);
    EXPECT_EQ(t.findChild<Rotulo*>("LBLMITEMS")->text(), "TOTAL DE ITEMS");
    EXPECT_EQ(t.findChild<Rotulo*>("LBLMQTDEITEMS")->text(), "QTDE ITEMS");
    EXPECT_EQ(t.LBLITEMS->text(), "1");
}

}  // namespace
