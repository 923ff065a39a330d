// The service manager launcher: its start state, and what each button and menu entry opens with
// which context.

#include "support/oficina.h"
#include "support/suporte.h"

#include "core/telas.h"
#include "purchasing/telas.h"
#include "receiving/telas.h"
#include "reports/KORVANTE_FRMGERENCIADOR.h"
#include "reports/telas.h"
#include "service/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using reports::KORVANTE_FRMGERENCIADOR;

namespace {

// Drives the launcher as a user would, by buttons, the pop-up menu and the process box, and checks
// what it shows and opens. SetUp registers the screens of five modules and loads the workshop's
// data before abrir looks the launcher up by name and shows it. The tests then read the harness's
// recorders: telas holds the screens opened with their context, menus the pop-ups shown, mensagens
// the notices expected. G_CONTEXTO is shared global state, so it is set before each opening that
// depends on it.
class Gerenciador : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        reports::REGISTRAR_TELAS();
        purchasing::REGISTRAR_TELAS();
        service::REGISTRAR_TELAS();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
    }

    // The context is set before Show, so the launcher loads under SUPERVISOR. The reference
    // returned is to the loaded screen and is good until that screen is unloaded.
    KORVANTE_FRMGERENCIADOR& abrir()
    {
        G_CONTEXTO = QStringLiteral("SUPERVISOR");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMGERENCIADOR")).Show(true);
        return tela<KORVANTE_FRMGERENCIADOR>();
    }
};

TEST_F(Gerenciador, OpensWithTheStartButtonsTheProcessesAndAnEmptyElevenColumnGrid)
{
    KORVANTE_FRMGERENCIADOR& g = abrir();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("GERENCIADOR GERAL DE SERVIÇO"));
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("GERENCIADOR SERVIÇO"));
    EXPECT_EQ(g.LBLCFS->text(), "312");
    EXPECT_EQ(itensCombo(g, "CMBSEL"),
              (QStringList{QStringLiteral("MANUTENÇÃO DE SERVIÇO"), QStringLiteral("RELATORIOS DE SERVIÇO")}));
    EXPECT_EQ(g.LBLAJUDA->text(), QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));

    // The names are compared through fromUtf8 because some contain accented letters, such as
    // BTCSTSERVIÇO.
    const std::pair<const char*, bool> botoes[] = {
        {"BTESTATISTICA", true},   {"BTRELSERVICO", true},    {"BTRELTEC", true},
        {"BTRELATORIOPECA", true}, {"BTRELATORIOSERV", true}, {"BTCSTSERVIÇO", true},
        {"BTSOLCPRA", true},       {"BTPOSICAOOS", true},     {"BTAJUDA", true},
        {"BTSAIR", true},          {"BTCANCELAR", true},      {"BtSalvar", false},
        {"BtAlterar", false},      {"BtImp", false},          {"BTLIBERAR", false},
        {"BtConcluir", false},     {"BTCONFIRMAR", false},    {"BTCANCELARINSPEÇÃO", false}};
    for (const auto& [nome, visivel] : botoes) EXPECT_EQ(g.visivel(QString::fromUtf8(nome)), visivel) << nome;
    for (const char* nome : {"CMBOPCAO", "FRACONTROLE"}) EXPECT_FALSE(g.visivel(nome)) << nome;

    // Tabs 0 and 1 are hidden, which leaves tab 2 as the current one.
    EXPECT_EQ(g.TABGERAL->Tab(), 2);
    EXPECT_FALSE(g.TABGERAL->TabVisible(0));
    EXPECT_FALSE(g.TABGERAL->TabVisible(1));
    EXPECT_EQ(g.GRIDDADOS->Cols(), 11);
    // The single row is the heading row, so the grid holds no data yet.
    EXPECT_EQ(g.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(0, 0), "NR OS");
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("TÉCNICO"));
    EXPECT_EQ(g.GRIDDADOS->TextMatrix(0, 10), "TEMPO");
    EXPECT_EQ(g.GRIDDADOS->ColWidth(1), 5500);

    // a process chosen: its code, and the start run again (the number entry emptied)
    g.TXTNUMERO->setText("123");
    // The number typed just before gives the restart something to clear. The code expected, 31211,
    // begins with the 312 that LBLCFS shows.
    escolherTexto(g, "CMBSEL", QStringLiteral("RELATORIOS DE SERVIÇO"));
    EXPECT_EQ(g.LBLPSE->text(), "31211");
    EXPECT_EQ(g.TXTNUMERO->text(), QString());
    EXPECT_EQ(g.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(Gerenciador, EachButtonAndMenuEntryOpensItsScreenWithItsContext)
{
    // Exactly one of controle and menu is set in each case, and the loop picks the button click or
    // the pop-up by testing controle.
    struct Caso {
        const char* controle;
        const char* menu;  // the pop-up entry chosen (nullptr: a button)
        const char* tela;
        const char* contexto;         // what G_CONTEXTO holds when the screen opens
        const char* aviso = nullptr;  // what the opened screen tells on its own load
    };
    const Caso casos[] = {
        {"BTESTATISTICA", nullptr, "KORVANTE_FRMCSTRELEST", "ESTATISTICA"},
        {"BTRELSERVICO", nullptr, "KORVANTE_FRMCSTRELEST", "RELATORIO SERVICO"},
        {"BTRELTEC", nullptr, "KORVANTE_FRMCSTRELEST", "RELATORIO TECNICO"},
        {"BTRELATORIOPECA", nullptr, "KORVANTE_FRMCSTRELEST", "RELATORIO PECA SERVICO"},
        {"BTCSTSERVIÇO", nullptr, "KORVANTE_FRMCSTRELEST", "CONSULTAR SERVICO"},
        {"BTSOLCPRA", nullptr, "COMPRA_FRMSOLICITACOMPRA", "SUPERVISOR TECNICO"},
        {"BTRELATORIOSERV", nullptr, "DEREC_FRMRELATORIOS", "ANTES"},
        {"BTPOSICAOOS", nullptr, "KORVANTE_FRMPOSICAOOS", "ANTES"},
        {"BTAJUDA", nullptr, "SIS_FRMAJUDA", "ANTES"},
        {nullptr, "MNU_CMESERVIÇO_ESTORNAR", "KORVANTE_FRMCMER_SERVICO", "ESTORNAR"},
        {nullptr, "MNU_CMESERVIÇO_MANUTENÇÃO", "KORVANTE_FRMCMER_SERVICO", "MANUTENÇÃO"},
        {nullptr, "MNU_CMESERVIÇO_REIMPRESSAO", "KORVANTE_FRMCMER_SERVICO", "REIMPRESSÃO"},
        {nullptr, "MNU_CMESERVIÇO_CONTRATO", "KORVANTE_FRMCONTRATO", "ANTES"},
        {nullptr, "MNU_CMESERVIÇO_GESTOR", "KORVANTE_FRMGESTAOCOMERCIAL", "GESTOR SERVIÇO"},
    };
    // One launcher serves all the cases, so a case that left it in another state would disturb the
    // next; the last checks of the loop guard against that.
    KORVANTE_FRMGERENCIADOR& g = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle ? c.controle : c.menu);
        // Empties the record of openings, so that front() below is the first screen this case
        // opened and not one from an earlier case.
        telas.limpar();
        G_CONTEXTO = QStringLiteral("ANTES");
        G_CONTEXTO_RECEBIDO = QStringLiteral("ANTES");  // what the help screen hands back on its load
        if (c.aviso) mensagens.esperar(QString::fromUtf8(c.aviso), OK_SOMENTE, QStringLiteral("MERIDANO 18.0"));
        if (c.controle) {
            clicar(g, QString::fromUtf8(c.controle));
        } else {
            // The choice is handed over before the click, since the pop-up takes its answer while
            // it is being shown. Button 2 is the click that brings the menu up.
            menus.escolher(QStringLiteral("MNU_CMESERVIÇO"), QString::fromUtf8(c.menu));
            clicarFundo(g, 2);
        }
        // Stops the test when nothing opened, as front() on an empty record is undefined.
        ASSERT_FALSE(telas.aberturas().empty());
        EXPECT_EQ(telas.aberturas().front().tela, QString::fromUtf8(c.tela));
        EXPECT_EQ(telas.aberturas().front().contexto, QString::fromUtf8(c.contexto));
        EXPECT_TRUE(telas.aberturas().front().modal);
        // Several cases share a screen, so it is unloaded for the next one to load it anew with
        // its own context.
        Registro::telaPorNome(QString::fromUtf8(c.tela)).Unload();
        // returning leaves the launcher as it was
        EXPECT_EQ(g.LBLPROCESSO->text(), "INICIAR");
        EXPECT_TRUE(g.visivel("BTRELSERVICO"));
    }
}

// The purchase request opened from the manager offers the supervisor the maintenance of a request
// and the supervisor's position, from the installation's catalogue under the supervisor's context.
TEST_F(Gerenciador, ThePurchaseRequestOffersTheSupervisorItsProcesses)
{
    KORVANTE_FRMGERENCIADOR& g = abrir();
    // Drops whatever opening the launcher on its own has recorded.
    telas.limpar();
    clicar(g, "BTSOLCPRA");
    // Looks the form up after the click, when the button has already set the context its process
    // list depends on.
    Form& s = Registro::telaPorNome(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"));
    EXPECT_EQ(itensCombo(s, "CMBSEL"), (QStringList{QStringLiteral("SCPRA - MANUTENÇÃO DO PEDIDO"),
                                                    QStringLiteral("SCPRA - POSIÇÃO DO SUPERVISOR")}));
    s.Unload();
}

TEST_F(Gerenciador, TheLoanEntryOnlyTellsItsNoticePamcDoesNothingAndALeftClickShowsNoMenu)
{
    KORVANTE_FRMGERENCIADOR& g = abrir();
    telas.limpar();
    // Button 1 is the left click; the same call with 2 shows the menu further down.
    clicarFundo(g, 1);
    EXPECT_TRUE(menus.mostrados().empty());

    // The notice must be announced before the click that raises it.
    mensagens.esperar(
        QStringLiteral("EM IMPLANTAÇÃO -VIDE PROXIMAS VERSOES-PAGINA P/CONTROLAR O EMPRESTIMO DE "
                       "EQUIPAMENTO EN QUANTO E REPARADO OEQUIPAMENTO DO CLIENTE"));
    menus.escolher(QStringLiteral("MNU_CMESERVIÇO"), QStringLiteral("MNU_CMESERVIÇO_EMPRESTIMOREP"));
    clicarFundo(g, 2);
    menus.escolher(QStringLiteral("MNU_CMESERVIÇO"), QStringLiteral("MNU_CMESERVIÇO_PAMC"));
    clicarFundo(g, 2);
    // Both pop-ups did appear, so the empty record of openings below comes from the two entries
    // themselves and not from a menu that failed to show.
    EXPECT_EQ(menus.mostrados().size(), 2u);
    EXPECT_TRUE(telas.aberturas().empty());

    // The exit button unloads the launcher, so g must not be used after this click.
    clicar(g, "BTSAIR");
    EXPECT_FALSE(Registro::carregada<KORVANTE_FRMGERENCIADOR>());
}

}  // namespace
