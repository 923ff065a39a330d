// The service forms launcher on the demo installation, as the main window's "Formularios" shows
// it: its buttons in their places, each one hiding the launcher (which stays loaded) and showing
// its screen modally with what it sets first, and the fiscal document search reset at every
// opening.

#include "support/suporte.h"

#include "desk/KORVANTE_FRMFORMULARIO_SERVICO.h"
#include "desk/telas.h"

#include "fiscal_detail/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal_detail/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::KORVANTE_FRMFORMULARIO_SERVICO;

namespace {

class Lancador : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        // the screens of the areas the desk does not reach stand in as bare screens
        for (const char* nome : {"DEREC_FRMPSS_RMR_DETALHE", "KORVANTE_FRMLAUDO_TECNICO", "COMPRA_FRMSOLICITACOMPRA",
                                 "KORVANTE_FRMORCA_TECNICO", "DEREC_FRMRELATORIOS", "KORVANTE_FRMORDEMSERVIÇO",
                                 "KORVANTE_FRMCTRLE_TECNICO", "KORVANTE_FRMCSTRELEST"}) {
            const QString n = QString::fromUtf8(nome);
            Registro::registrarFabrica(n, [n] { return new Form(n); });
        }
        fiscal_detail::REGISTRAR_TELAS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("1"));
        G_CRS_EMPRESA = QStringLiteral("1");
    }

    KORVANTE_FRMFORMULARIO_SERVICO& abrir()
    {
        clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
        auto& l = static_cast<KORVANTE_FRMFORMULARIO_SERVICO&>(
            *Registro::porNome(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO")));
        l.show();  // as its modal showing does
        return l;
    }
};

TEST_F(Lancador, TheButtonsStandInFourRowsOfFiveAndOnlyTheControlPanelShowsInItsSharedPlace)
{
    KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
    EXPECT_EQ(l.windowTitle(), "FORMULARIOS");
    EXPECT_EQ(l.size(), QSize(px(7890), px(5835)));
    EXPECT_EQ(l.LBLSELECAO->text(), QStringLiteral("FORMULARIOS DO SERVIÇO"));
    EXPECT_EQ(l.LBLPRC->text(), "98594");
    EXPECT_EQ(G_FORM_ATUAL, "FORMULARIO");
    EXPECT_FALSE(l.temControle("LBLAVISO"));
    QStringList visiveis;
    std::set<std::pair<int, int>> lugares;
    for (Botao* b : l.findChildren<Botao*>()) {
        if (!b->isVisibleTo(&l)) continue;
        visiveis << b->objectName();
        lugares.insert({b->x(), b->y()});
    }
    EXPECT_EQ(visiveis.size(), 20);
    EXPECT_EQ(lugares.size(), 20u) << "one button in each place";
    EXPECT_EQ(l.findChildren<Botao*>().size(), 22);
    EXPECT_FALSE(l.BTSUPERVISOR->isVisibleTo(&l));
    EXPECT_FALSE(l.BTLAVANDERIA->isVisibleTo(&l));
    EXPECT_EQ(l.BTCTRLETECNICO->pos(), l.BTSUPERVISOR->pos());
    EXPECT_EQ(l.BTOS->text(), "&Detalhe");
    EXPECT_EQ(l.BTOS->toolTip(), QStringLiteral("PERMITI UMA CONSULTA DETALAHADA DA ORDEM DE SERVIÇO"));
}

TEST_F(Lancador, EachButtonHidesTheLauncherAndShowsItsScreenWithWhatItSetsFirst)
{
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contexto;  // nullptr: the context as the last opener left it
        const char* ocioso;    // nullptr: the idle flag as it was
    };
    const Caso casos[] = {
        {"BTCSTAR_RMR", "DEREC_FRMPSS_RMR_DETALHE", nullptr, nullptr},
        {"BTCSTAR_RMX", "DEREC_FRMPSS_RMX_DETALHE", nullptr, nullptr},
        {"BTLAUDOTECNICO", "KORVANTE_FRMLAUDO_TECNICO", nullptr, nullptr},
        {"BTSOLCPRA", "COMPRA_FRMSOLICITACOMPRA", "", nullptr},
        {"BTCSTAR_RME", "DEREC_FRMPSS_RME", "DETALHAR", "NAO"},
        {"BTORCA", "KORVANTE_FRMORCA_TECNICO", nullptr, nullptr},
        {"BTCSTAGERAL", "KORVANTE_FRMCSTRELEST", "CONSULTAR SERVICO", nullptr},
        {"BTRELTEC", "KORVANTE_FRMCSTRELEST", "RELATORIO TECNICO", nullptr},
        {"BTRELATORIOPECA", "KORVANTE_FRMCSTRELEST", "RELATORIO PECA SERVICO", nullptr},
        {"BTRELATORIOSERV", "DEREC_FRMRELATORIOS", nullptr, nullptr},
        {"BTOS", "KORVANTE_FRMORDEMSERVIÇO", nullptr, nullptr},
        {"BTCTRLETECNICO", "KORVANTE_FRMCTRLE_TECNICO", nullptr, "NAO"},
        {"BTTECNICO", "KORVANTE_FRMTECNICO", nullptr, "NÃO"},
        {"BTDOCTEC", "KORVANTE_FRMDOCTECNICO", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
        telas.limpar();
        G_CONTEXTO = QStringLiteral("ANTES");
        G_OCIOSO = QStringLiteral("SIM");
        bool escondido = false;
        telas.aoAbrir(QString::fromUtf8(c.tela), [&](Form&) { escondido = l.isHidden(); });
        clicar(l, c.botao);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        const auto& a = telas.aberturas()[0];
        EXPECT_EQ(a.tela, QString::fromUtf8(c.tela));
        EXPECT_TRUE(a.modal);
        EXPECT_EQ(a.contexto, c.contexto ? QString::fromUtf8(c.contexto) : QStringLiteral("ANTES"));
        EXPECT_EQ(a.ocioso, c.ocioso ? QString::fromUtf8(c.ocioso) : QStringLiteral("SIM"));
        EXPECT_TRUE(escondido);
        EXPECT_TRUE(Registro::carregada(&l)) << "hidden, not unloaded";
        delete Registro::porNome(QString::fromUtf8(c.tela));
    }
}

TEST_F(Lancador, TheExitAndRmaOnlyHideItAndTheDetailButtonsDoNothing)
{
    for (const char* botao : {"BTSAIR", "BtRMA"}) {
        KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
        telas.limpar();
        clicar(l, botao);
        EXPECT_TRUE(telas.aberturas().empty()) << botao;
        EXPECT_TRUE(l.isHidden()) << botao;
        EXPECT_TRUE(Registro::carregada(&l)) << botao;
    }
    // shown again as it was left: its start does not run again
    G_FORM_ATUAL = QStringLiteral("OUTRA");
    KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
    EXPECT_EQ(G_FORM_ATUAL, "OUTRA");
    telas.limpar();
    for (const char* botao : {"BTDETALHE_FICHAENTRADA", "BTDETALHE_CTRLEPF"}) {
        clicar(l, botao);
        EXPECT_TRUE(telas.aberturas().empty()) << botao;
        EXPECT_TRUE(l.isVisible()) << botao;
    }
}

TEST_F(Lancador, TheFiscalDocumentSearchOpensAtItsStartEveryTime)
{
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
        QString acao;
        telas.aoAbrir("FISCAL_FRMDETALHE_DOCFISCAL",
                      [&](Form& busca) { acao = busca.legenda(QStringLiteral("LBLPROCESSO")); });
        clicar(l, "BTNOTAFISCAL");
        auto& busca = static_cast<fiscal_detail::FISCAL_FRMDETALHE_DOCFISCAL&>(
            *Registro::porNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")));
        // its start ran (the number box emptied) and left it ready for a choice
        EXPECT_EQ(busca.TXTNUMERO->text(), "");
        EXPECT_EQ(acao, busca.LBLPROCESSO->text());
        EXPECT_NE(acao, "");
        // the user leaves something behind; the next opening starts afresh
        busca.TXTNUMERO->setText(QStringLiteral("4711"));
        busca.LBLPROCESSO->setText(QStringLiteral("DETALHAR NFe PROPRIA"));
    }
    long long buscas = 0;
    for (const auto& a : telas.aberturas()) buscas += a.tela == QLatin1String("FISCAL_FRMDETALHE_DOCFISCAL");
    EXPECT_EQ(buscas, 2);
}

}  // namespace

// The launcher opens over the main window that shows it, wherever that window stands.
TEST_F(Lancador, ItOpensCentredOverTheMainWindow)
{
    auto& principal = tela<core::ABERTURA>();
    principal.show();
    principal.move(40, 30);
    const KORVANTE_FRMFORMULARIO_SERVICO& l = abrir();
    const QPoint centro = principal.frameGeometry().center();
    EXPECT_NEAR(l.frameGeometry().center().x(), centro.x(), 3);  // its own frame not yet drawn
    EXPECT_NEAR(l.frameGeometry().center().y(), centro.y(), 3);
}
