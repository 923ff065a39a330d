// The demo installation's receipt protocol inquiry: the demo user looks up the protocols the
// demo holds by a customer and by a branch, opens a refused sending, sees a purchase's invoice
// items and its stock relation, and a goods return.

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RMR_DETALHE.h"
#include "receiving/telas.h"

#include "dialogs/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_DETALHE;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaRmrDetalheDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
    }
    static void numero(DEREC_FRMPSS_RMR_DETALHE& t, const char* n)
    {
        if (t.BTCANCELAR->isVisibleTo(&t)) suporte::clicar(t, "BTCANCELAR");
        suporte::digitar(t, "TXTNUMERO", QString::fromLatin1(n));
        suporte::teclar(t, "TXTNUMERO", 13);
    }
};

TEST_F(TelaRmrDetalheDemo, TheDemoProtocolsCanBeLookedUp)
{
    auto& t = static_cast<DEREC_FRMPSS_RMR_DETALHE&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_DETALHE"));
    EXPECT_EQ(t.CMBSEL->text(), "CST00-CONSULTAR PROTOCOLO RMR");
    // a customer chosen lists its protocols
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE TESTE LTDA");
    suporte::clicar(t, "BTPESQUISAR");
    QStringList listados = coluna(*t.GRIDDADOS, 0);
    for (const char* rmr : {"5001", "5571"}) EXPECT_TRUE(listados.contains(rmr)) << rmr;
    EXPECT_FALSE(listados.contains("5002"));
    // a headquarters hands over to the branch picker; the branch's protocol is listed
    t.TABGERAL->clicarAba(7);
    suporte::clicar(t, "LBLTIPORS");
    escolherTexto(t, "CMBRAZAOSOCIAL", "REDE CINQUENTA E QUATRO SA");
    auto& f = *Registro::porNome("SIS_SUBFRMFILIAL");
    escolherTexto(f, "CMBRAZAO", "FILIAL NORTE");
    suporte::clicar(f, "BtConfirma");
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"54004"});

    numero(t, "5571");
    EXPECT_EQ(t.legenda("LBLNR_NFE"), "000004512");
    EXPECT_EQ(coluna(*t.GRIDPOSICAO, 7), (QStringList{"ENVIADO AO LABORATORIO", "RMR RECUSADO"}));
    t.TABGERAL->clicarAba(3);
    suporte::clicarGrade(t, "GRIDPOSICAO", 2, 1);
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(5));
    EXPECT_EQ(t.legenda("CMBRECUSA"), "MATERIAL DIVERGENTE");

    numero(t, "5008");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 1), "CODPROD");
    EXPECT_GT(t.GRIDRELDADOS->Rows(), 1);
    // its purchase went to the resale stock: the stock relation page lists the five units
    EXPECT_EQ(t.legenda("LBLTE"), "1");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(8));
    EXPECT_EQ(coluna(*t.GRIDRELESTOQUE, 0), (QStringList{"7011", "7012", "7013", "7014", "7015"}));
    EXPECT_EQ(t.GRIDRELESTOQUE->TextMatrix(5, 2), "NOTEBOOK X");
    numero(t, "5012");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(9));
    EXPECT_EQ(t.legenda("LBLnDevMerc"), "1");
}

}  // namespace
