// The receipt protocol inquiry's search panels, driven as its users do with the real branch picker
// and product lookup: the party (a headquarters hands over to the branch picker and the search
// lists the branch's protocols), the date filter's checks and the product search, which does not
// narrow the protocol list.

#include "support/oficina.h"
#include "support/oficina_cmerpaineis.h"
#include "support/suporte.h"

#include "paineis_teste.h"
#include "telas_teste.h"

#include "receiving/paineis_pesquisa.h"
#include "receiving/DEREC_FRMPSS_RMR_DETALHE.h"
#include "receiving/telas.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/SIS_SUBFRMFILIAL.h"
#include "dialogs/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_DETALHE;
using suporte::clicar;
using suporte::digitar;
using suporte::executar;
using suporte::teclar;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

class TelaRmrDetalhePaineis : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();  // the real branch picker and product lookup
        oficina::carregar();
        oficina::carregarPaineisManutencao();
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        // two protocols waiting at 40: 54004 of the branch, 54005 of the headquarters
        executar(
            "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens) "
            "VALUES (54004, 1, 1, 1, 40, 'E', '2024-06-15', '08:00:00', 1, 1), "
            "(54005, 1, 1, 1, 40, 'E', '2024-06-16', '08:00:00', 1, 1)");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES "
            "(54304, 1, 1, 5402, 5401, 'E'), (54305, 1, 1, 5401, 5401, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES "
            "(54004, 54304, 'E'), (54005, 54305, 'E')");
        suporte::janelaPrincipal("1");
    }

    static DEREC_FRMPSS_RMR_DETALHE& abrir()
    {
        return static_cast<DEREC_FRMPSS_RMR_DETALHE&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_DETALHE"));
    }
    static QStringList listados(const DEREC_FRMPSS_RMR_DETALHE& t) { return coluna(*t.GRIDDADOS, 0); }
};

TEST_F(TelaRmrDetalhePaineis, AHeadquartersOpensTheBranchPickerAndTheSearchListsTheBranchsProtocolsOnly)
{
    DEREC_FRMPSS_RMR_DETALHE& t = abrir();
    EXPECT_EQ(itens(*t.CMBTIPORAZAO), (QStringList{"CLIENTE", "EMPRESA"}));
    EXPECT_EQ(t.CMBTIPORAZAO->text(), "CLIENTE");
    // the customers without their branches; the kind alone narrows nothing
    EXPECT_EQ(itens(*t.CMBRAZAOSOCIAL).count("REDE CINQUENTA E QUATRO SA"), 1);
    EXPECT_EQ(t.LBLIDtRS->text(), "");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));

    escolherTexto(t, "CMBRAZAOSOCIAL", "REDE CINQUENTA E QUATRO SA");
    EXPECT_EQ(t.LBLIDtRS->text(), "1");
    EXPECT_EQ(t.LBLIDcRS->text(), "3");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "DETALHE RMR");
    EXPECT_EQ(G_PROCESSO, "INFORMAR");
    auto& f = static_cast<dialogs::SIS_SUBFRMFILIAL&>(*Registro::porNome("SIS_SUBFRMFILIAL"));
    escolherTexto(f, "CMBRAZAO", "FILIAL NORTE");
    clicar(f, "BtConfirma");
    EXPECT_EQ(t.LBLCRS->text(), "5402");
    EXPECT_EQ(t.LBLTIPOCST_RS->text(), "FILIAL");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_TRUE(t.visivel("BTCANCELAR"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), QStringList{"54004"});
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");

    // starting over shows the lists again, no name chosen: no party narrows the next search
    t.TABGERAL->clicarAba(7);
    clicar(t, "LBLTIPORS");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.CMBRAZAOSOCIAL->text(), "");
    EXPECT_EQ(t.LBLCRS->text(), "");
    clicar(t, "LBLMFILTRAR");
    clicar(t, "BTPESQUISAR");
    for (const char* rmr : {"54004", "54005"}) EXPECT_TRUE(listados(t).contains(rmr)) << rmr;
}

TEST_F(TelaRmrDetalhePaineis, TheDateFilterRefusesAWrongDayAndAnUnfinishedPeriodAndNarrowsTheList)
{
    DEREC_FRMPSS_RMR_DETALHE& t = abrir();
    paineis_teste::periodoErradoOuIncompleto(mensagens, t, t.paineis, "15062024", [&t] { return listados(t); });
    // the search page stays in front
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    digitar(t, "MSKDATAFIM", "15062024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), QStringList{"54004"});
    // on the NF-e date column: neither protocol has a third party's NF-e
    t.TABGERAL->clicarAba(7);
    escolherTexto(t, "CMBFILTRO", "Data NFE");
    escolherTexto(t, "CMBDATA", "PERIODO");
    digitar(t, "MSKDATAINICIO", "15062024");
    digitar(t, "MSKDATAFIM", "16062024");
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(listados(t).isEmpty());
}

TEST_F(TelaRmrDetalhePaineis, TheProductIsSoughtByItsKindAndTheLookupsChoiceFillsThePanelWithoutNarrowingTheList)
{
    DEREC_FRMPSS_RMR_DETALHE& t = abrir();
    // a stock product is found among the stock products only
    paineis_teste::produtoPorTipo(mensagens, t, t.painel);
    clicar(t, "BTAPAGADOR");

    // the lookup dialog, among the service products
    clicar(t, "OPTTIPO_SERVICO");
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(telas.aberturas().back().contexto, "DETALHE RMR");
    auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(*Registro::porNome("SIS_FRMACESSO_CSTPRODUTO"));
    digitar(d, "TXTPESQUISA", "PLACA DE SERVICO CINQUENTA");
    teclar(d, "TXTPESQUISA", 13);
    suporte::clicarGrade(d, "GRIDESTOQUE", 1, 3);
    clicar(d, "BTCONFIRMAR");
    EXPECT_EQ(t.LBLCODPROD->text(), "54501");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "SV5401");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    // neither protocol has an item of that product: both are listed all the same
    clicar(t, "BTPESQUISAR");
    for (const char* rmr : {"54004", "54005"}) EXPECT_TRUE(listados(t).contains(rmr)) << rmr;
}


// The date handlers of the inquiry and of the dispatch maintenance report under their own names;
// the receipt screen's copy of the same panel keeps the names that screen stores.
TEST_F(TelaRmrDetalhePaineis, TheDateHandlersReportUnderTheNamesEachScreenStores)
{
    using Opcoes = receiving::PaineisPesquisaRmr::Opcoes (*)(std::function<void()>);
    const struct {
        const char* tela;
        Opcoes opcoes;
        const char *filtroTecla, *anoTecla, *inicio;
    } casos[] = {
        {"inquiry", receiving::OPCOES_PAINEIS_DETALHE, "CMBFILTRO_KeyPress", "CMBANO_KeyPress", "LBLINICIO_Click"},
        {"dispatch maintenance", receiving::OPCOES_PAINEIS_CMER, "CMBFILTRO_KeyPress", "CMBANO_KeyPress",
         "LBLINICIO_Click"},
        {"receipt", receiving::OPCOES_PAINEIS_MANUTENCAO, "CMBFILTRO_Click", "CMBANO_Click", "LBLINICIO_Click "}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        Form tela(QStringLiteral("TELA_DATAS"));
        const receiving::PaineisPesquisaRmr paineis(tela, c.opcoes([] {}));
        const struct {
            const char *codigo, *nomeDoPainel, *guardado;
        } nomes[] = {{"F-0248-00532", "CMBFILTRO_Click", c.filtroTecla},
                     {"F-0248-00536", "CMBANO_Click", c.anoTecla},
                     {"F-0248-00542", "LBLINICIO_Click ", c.inicio},
                     {"F-0248-00531", "CMBFILTRO_Click", "CMBFILTRO_Click"}};
        for (const auto& n : nomes)
            EXPECT_EQ(paineis.registroDoErro(n.codigo, n.nomeDoPainel),
                      std::make_pair(QString::fromLatin1(n.codigo), QString::fromLatin1(n.guardado)));
    }
}

}  // namespace
