// The demo installation's budget bench: the demo user opens it from the technician bench, finds a
// unit at each status it works on, and takes units through a budget and a repair.

#include "orcamento_teste.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMORCA_TECNICO;

namespace {

// Each test starts with the demo data loaded and a session open for the demo user, so the order
// numbers and client used below come from that load and not from the tests.
class OrcamentoDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // Reaches the form by the same clicks a user makes, the menu and then the bench button, so a
    // broken link on that path fails here too. The returned reference is the open form, which the
    // tests reuse for several units.
    KORVANTE_FRMORCA_TECNICO& abrirOrcamento()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
        clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTORCA"));
        return tela<KORVANTE_FRMORCA_TECNICO>();
    }

    static void pesquisar(KORVANTE_FRMORCA_TECNICO& o, const QString& numero)
    {
        // The number has to be in the field before the key press, which is what sets off the
        // search.
        digitar(o, QStringLiteral("TXTNUMERO"), numero);
        teclar(o, QStringLiteral("TXTNUMERO"), 13);
    }

    // Reads the status from the table and not from the screen, so a test sees what a save really
    // stored.
    static long long sps(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }
};

TEST_F(OrcamentoDemo, TheDemoUserFindsAUnitAtEachStatusOfTheBudgetFlow)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    EXPECT_EQ(o.LBLSELECAO->text(), "ORCAMENTO TECNICO");
    // Each control number holds its order number between a letter and a closing zero: P882030 is
    // order 88203. The second value is the step the form offers; SEL means the user chooses it.
    const std::pair<const char*, const char*> casos[] = {
        {"P882030", "INICIAR_ORCA"},     {"P882100", "SEL"},
        {"P882130", "REINICIAR_ORCA"},   {"P882200", "INICIAR_REPARO"},
        {"P882230", "REINICIAR_REPARO"}, {"P882300", "SEL"},
    };
    for (const auto& [ctrl, acao] : casos) {
        SCOPED_TRACE(ctrl);
        pesquisar(o, QString::fromLatin1(ctrl));
        EXPECT_EQ(o.LBLPROCESSO->text(), acao);
        EXPECT_EQ(o.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
        EXPECT_EQ(o.LBLNR_NFE->text(), "4321");
        // The same form serves all six searches, so each pass leaves the unit before the next one
        // is typed.
        clicar(o, QStringLiteral("BTCANCELAR"));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(OrcamentoDemo, TheDemoUserBudgetsAUnitAndFinishesARepair)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P882030");
    // The expected message is registered before the click that raises it, here and at each save
    // below.
    mensagens.esperar(bancada::gravada(88203, 210), INFORMACAO);
    clicar(o, "BTINICIAR");
    EXPECT_EQ(sps(88203), 210);

    pesquisar(o, "P882100");
    clicar(o, "BTREPARO");
    digitar(o, "TXTDEFEITO", "PLACA QUEIMADA");
    // The position decides the status: this one leads to 264, where others would give another
    // number.
    escolher(o, "CMBPOSICAO_ORCA", o.CMBPOSICAO_ORCA->findText("TROCA DE PLACA"));
    digitar(o, "MSKHRT", "0130");
    digitar(o, "TXTDETALHE_TECNICO", "REGULADOR U3 EM CURTO");
    digitar(o, "TXTDESCRICAO_SERVTEC", "TROCA DA PLACA");
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88210 GRAVADA COM SUCESSO - STATUS >> 264-ORÇAMENTO PRONTO - TROCA DE PLACA"),
        INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_EQ(sps(88210), 264);

    pesquisar(o, "P882200");
    mensagens.esperar(bancada::gravada(88220, 230), INFORMACAO);
    clicar(o, "BTINICIAR");
    EXPECT_EQ(sps(88220), 230);

    pesquisar(o, "P882300");
    clicar(o, "BTREPARO");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_TECNICO::ABA_REPARO);
    escolher(o, "CMBSOLUCAO", o.CMBSOLUCAO->findText("TROCA DE CAPACITOR"));
    digitar(o, "TXTDEFEITOENCONTRADO", "CONECTOR OXIDADO");
    digitar(o, "TXTOBS_CONCLUIR", "CONECTOR J3 TROCADO E TESTADO");
    mensagens.esperar(bancada::gravada(88230, 400), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_EQ(sps(88230), 400);
    // Finishing the repair also leaves one service note for the order.
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 88230"), 1);
    EXPECT_TRUE(mensagens.consumido()) << "each save says what it wrote";
}

}  // namespace
