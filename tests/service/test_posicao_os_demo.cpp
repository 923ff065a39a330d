// The demo installation's service-order position screen: the demo user opens the report centre
// from the supervisor desk, its "Posição OS", prints the no-repair report of a demo order and is
// told that the other demo order has no report.

#include "bancada_teste.h"

#include "service/orders/KORVANTE_FRMPOSICAOOS.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMPOSICAOOS;

namespace {

// Every test in this fixture starts from the base set-up, then the demo data, then an open session
// for user "1", so a test body can go straight to clicking menus.
class PosicaoDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(PosicaoDemo, TheDemoUserPrintsTheNoRepairReportOfADemoOrder)
{
    // The order of the clicks matters: each one opens the screen that the next line looks up. The
    // third screen is fetched by its name through Registro, so its class needs no include here.
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(tela<service::KORVANTE_FRMSTECNICO>(), QStringLiteral("BTGERENTE"));
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMGERENCIADOR")), QStringLiteral("BTPOSICAOOS"));
    KORVANTE_FRMPOSICAOOS& t = tela<KORVANTE_FRMPOSICAOOS>();
    EXPECT_EQ(t.LBLSELECAO->text(), "POSICAO OS");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("IMPRIMIR LAUDO SEM CONSERTO"));

    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("887620"));
    sairDoCampo(t);
    // The expected message is registered before key 13 (Enter), because the search that raises it
    // runs inside that key press.
    mensagens.esperar(
        QStringLiteral("NÃO EXISTE LAUDO NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR "
                       "VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // A refused order must leave the details tab hidden.
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));

    t.TXTNUMERO->clear();
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("887610"));
    sairDoCampo(t);
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // The typed number carries one more digit than the order shown: 887610 gives 88761.
    EXPECT_EQ(t.LBLOS->text(), "88761");
    EXPECT_EQ(t.CHK3->Value(), 1);
    EXPECT_EQ(t.LBLDIAS->text(), "12");

    // The printer and the dialog answer must be in place before BtImp is clicked, as printing
    // happens within the click.
    impressoras.instalar({"DEMO_RELATORIO"});
    impressoras.responderDialogo("DEMO_RELATORIO", 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, QStringLiteral("BtImp"));
    // ASSERT stops the test here unless exactly one document was printed.
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
