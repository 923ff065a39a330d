// The idle exit after a screen that holds the user: however the screen closes (its close box or
// Alt+F4, which reach it as a close event, or its exit button), the idle exit is back as the user
// is back at the main window, and a workstation then left alone logs its user out. The demo user
// logs in through the real login window, and every screen is the real one, opened as the user
// opens it.

#include "estrada.h"

#include "core/ABERTURA.h"

#include "platform/globais.h"
#include "platform/presenca.h"
#include "platform/sistema.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

using namespace estradas;
using plataforma::ui::Form;
using plataforma::ui::Registro;
namespace sistema = plataforma::sistema;
namespace ui = plataforma::ui;

class Ociosidade : public Estrada {
protected:
    void SetUp() override
    {
        Estrada::SetUp();
        // the version row the demo command writes from the build
        suporte::executar("DELETE FROM meridano18_modulo_renovadr WHERE CMS = 11");
        suporte::executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        sistema::definirNomeComputador(QStringLiteral("DEMO01"));
        Form& login = Registro::telaPorNome(QStringLiteral("ABERTURA_SENHA"));
        suporte::digitar(login, "TXTUSUARIO", "demo");
        suporte::digitar(login, "TXTSENHA", "demo");
        suporte::clicar(login, "BTOK");
        ASSERT_TRUE(Registro::carregada<core::ABERTURA>());
        ASSERT_EQ(G_OCIOSO, "SIM");
    }

    static core::ABERTURA& principal() { return Registro::tela<core::ABERTURA>(); }

    // The screen that name stands for, loaded (the test fails when it is not).
    static Form& aberta(const char* nome)
    {
        Form* f = Registro::porNome(QString::fromUtf8(nome));
        if (!f) throw suporte::FalhaTeste(std::string(nome) + " is not open");
        return *f;
    }

    // Its exit button, "Sair", whichever way the screen spells its name.
    static void sair(Form& tela)
    {
        for (const QString& nome : tela.nomesControles())
            if (nome.compare(QLatin1String("BTSAIR"), Qt::CaseInsensitive) == 0) return suporte::clicar(tela, nome);
        throw suporte::FalhaTeste(tela.nomeTela().toStdString() + " has no exit button");
    }

    // The window's close box (or Alt+F4): the close event the window server sends it.
    static void fecharPelaCaixa(Form& tela)
    {
        QCloseEvent fechar;
        QCoreApplication::sendEvent(&tela, &fechar);
        ui::relancarPendente();
    }

    // The user away as long as the idle exit waits, the idle timer ticking once a minute: whether
    // it warns that the program ends. The user comes back (the warning closes).
    static bool avisaNaAusencia()
    {
        for (int minuto = 0; minuto < core::ABERTURA::MINUTOS_SEM_USO; ++minuto) {
            sistema::avancarRelogio(60);
            principal().TIM_A->tick();
        }
        const bool avisou = ui::avisoSaidaAberto();
        ui::registrarEntrada();
        return avisou;
    }

    // The screen open, holding the user: the idle exit is off however long the user is away. The
    // screen left by its close box or by its exit button: the idle exit is back.
    static void deixar(const char* nome, bool pelaCaixa)
    {
        Form& tela = aberta(nome);
        EXPECT_NE(G_OCIOSO, "SIM");
        EXPECT_FALSE(avisaNaAusencia()) << "the idle exit is off while the screen holds the user";
        if (pelaCaixa) fecharPelaCaixa(tela);
        else sair(tela);
        EXPECT_FALSE(Registro::porNome(QString::fromUtf8(nome)));
        EXPECT_EQ(G_OCIOSO, "SIM");
        EXPECT_TRUE(avisaNaAusencia());
    }

    static long long sessoesAbertas() { return suporte::contar("MERIDANO_LOG", "CUS = 1 AND SIT_REG = 'E'"); }
};

// Closed by its close box, the bench gives the idle exit back: five minutes later the warning
// counts its minute down and the program ends, the session row closed.
TEST_F(Ociosidade, TheBenchClosedByItsCloseBoxLeavesTheIdleExitToLogTheUserOut)
{
    suporte::clicar(principal(), "MNU_TECNICO");
    Form& bancada = aberta("KORVANTE_FRMTECNICO");
    EXPECT_NE(G_OCIOSO, "SIM");
    fecharPelaCaixa(bancada);
    EXPECT_FALSE(Registro::porNome(QStringLiteral("KORVANTE_FRMTECNICO")));
    EXPECT_EQ(G_OCIOSO, "SIM");

    sistema::avancarRelogio(core::ABERTURA::MINUTOS_SEM_USO * 60);
    principal().TIM_A->tick();
    ASSERT_TRUE(ui::avisoSaidaAberto());
    ASSERT_EQ(sessoesAbertas(), 1);
    sistema::avancarRelogio(core::ABERTURA::SEGUNDOS_AVISO_SAIDA);
    ui::tickAvisoSaida();
    EXPECT_THROW(ui::relancarPendente(), plataforma::ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 0);
}

// The screens the main window's menu stops the idle exit for as it opens them (its flag "NAO"):
// left by their close box or by their exit button, the idle exit counts again.
TEST_F(Ociosidade, EveryScreenTheMenuHoldsTheUserForGivesTheIdleExitBack)
{
    struct Caso {
        const char* menu;
        const char* tela;
    };
    const Caso casos[] = {
        {"MNUCHAMADO", "KORVANTE_FRMCHAMADO"},
        {"MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO"},
        {"MNU_TECNICO", "KORVANTE_FRMTECNICO"},
        {"MNU_BTEC_DOC", "KORVANTE_FRMDOCTECNICO"},
        {"MNU_SERV_INTERNO", "KORVANTE_FRMSERVICO_INTERNO"},
    };
    for (const Caso& c : casos) {
        for (bool pelaCaixa : {true, false}) {
            SCOPED_TRACE(std::string(c.menu) + (pelaCaixa ? " closed by its close box" : " left by its exit button"));
            suporte::clicar(principal(), c.menu);
            deixar(c.tela, pelaCaixa);
        }
    }
    EXPECT_EQ(sessoesAbertas(), 1);
}

// The screens that stop the idle exit themselves as they start (the internal transfer, the
// shipment billing, the registers and their inquiries, the failure reports, the budget bench the
// forms launcher opens): left by their close box or by their exit button, the idle exit counts
// again.
TEST_F(Ociosidade, EveryScreenThatHoldsTheUserByItselfGivesTheIdleExitBack)
{
    struct Caso {
        const char* caminho[2];  // the main window's menu item or button, then the launcher's button
        const char* tela;
    };
    const Caso casos[] = {
        {{"MNU_RME"}, "DEREC_FRMPSS_RME"},
        {{"MNU_RMX"}, "FATLOG_FRMFATSERV_RMX"},
        {{"MNU_CADCLISERV"}, "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"},
        {{"MNU_CADEQUIP"}, "KORVANTE_FRMCADASTRO_PRODUTO"},
        {{"MNUCSTACAD"}, "SIS_FRMCSTRELEST_CADASTRO_SERVICO"},
        {{"MNU_RELCADSERV"}, "SIS_FRMCSTA_CADASTRO_SERVICO"},
        {{"BTRCFI"}, "SIS_FRMRCFI"},
        {{"BTFORMULARIOS", "BTORCA"}, "KORVANTE_FRMORCA_TECNICO"},
    };
    for (const Caso& c : casos) {
        for (bool pelaCaixa : {true, false}) {
            SCOPED_TRACE(std::string(c.tela) + (pelaCaixa ? " closed by its close box" : " left by its exit button"));
            suporte::clicar(principal(), c.caminho[0]);
            if (c.caminho[1]) suporte::clicar(aberta("KORVANTE_FRMFORMULARIO_SERVIÇO"), c.caminho[1]);
            deixar(c.tela, pelaCaixa);
        }
    }
    EXPECT_EQ(sessoesAbertas(), 1);
}

// A screen that holds the user and opens another one that does (the bench's budget and control
// panel, the forms launcher's control panel): the one over it closed, the idle exit stays off while
// the screen under it still holds the user, and comes back once that one is left too.
TEST_F(Ociosidade, AScreenOpenedOverOneThatHoldsTheUserLeavesTheIdleExitOffUntilBothAreLeft)
{
    struct Caso {
        const char* abrir;      // the main window's menu item or button
        const char* debaixo;    // the screen it opens
        const char* botao;      // the button of that screen that opens the next
        const char* porCima;    // the screen the button opens
        bool debaixoSegura;     // whether the screen under it holds the user
    };
    const Caso casos[] = {
        {"MNU_TECNICO", "KORVANTE_FRMTECNICO", "BTORCA", "KORVANTE_FRMORCA_TECNICO", true},
        {"MNU_TECNICO", "KORVANTE_FRMTECNICO", "BTCTRLETECNICO", "KORVANTE_FRMCTRLE_TECNICO", true},
        {"BTFORMULARIOS", "KORVANTE_FRMFORMULARIO_SERVIÇO", "BTCTRLETECNICO", "KORVANTE_FRMCTRLE_TECNICO", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.debaixo) + " > " + c.porCima);
        suporte::clicar(principal(), c.abrir);
        suporte::clicar(aberta(c.debaixo), c.botao);
        fecharPelaCaixa(aberta(c.porCima));
        EXPECT_EQ(G_OCIOSO == "SIM", !c.debaixoSegura);
        EXPECT_EQ(avisaNaAusencia(), !c.debaixoSegura);
        if (Form* debaixo = Registro::porNome(QString::fromUtf8(c.debaixo)); debaixo && c.debaixoSegura) {
            fecharPelaCaixa(*debaixo);
            EXPECT_EQ(G_OCIOSO, "SIM");
            EXPECT_TRUE(avisaNaAusencia());
        }
        delete Registro::porNome(QString::fromUtf8(c.debaixo));  // the launcher stays loaded, hidden
    }
}

// The shipment billing's screen row closes as the screen closes, by its close box too, with the
// time it closed at; opened again and left by its exit button, the row closed before keeps its
// time.
TEST_F(Ociosidade, TheShipmentBillingsScreenRowClosesAsTheScreenClosesWithThatTime)
{
    suporte::clicar(principal(), "MNU_RMX");
    const QString linha = aberta("FATLOG_FRMFATSERV_RMX").legenda(QStringLiteral("LBLnLOG"));
    ASSERT_EQ(suporte::contar("zxtemp_log", "nLOG = ? AND SIT_REG = 'E'", {linha}), 1);
    sistema::avancarRelogio(90);
    const QString fechou = sistema::agora().toString(QStringLiteral("HH:mm:ss"));
    fecharPelaCaixa(aberta("FATLOG_FRMFATSERV_RMX"));
    sistema::avancarRelogio(600);
    suporte::clicar(principal(), "MNU_RMX");
    sair(aberta("FATLOG_FRMFATSERV_RMX"));
    const auto rs = suporte::consultar("SELECT SIT_REG, HR_FECHA FROM zxtemp_log WHERE nLOG = ?", {linha});
    EXPECT_EQ(rs["SIT_REG"].texto(), "F");
    EXPECT_EQ(rs["HR_FECHA"].texto(), fechou);
    EXPECT_EQ(suporte::contar("zxtemp_log", "SIT_REG = 'E'"), 0);
}

}  // namespace
