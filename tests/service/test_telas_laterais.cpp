// The service area's side screens: the service-call hub, the commercial management screen, the
// internal statistics chooser and the commission query, driven from their openers.

#include "support/oficina.h"
#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/telas.h"
#include "service/side/KORVANTE_FRMCHAMADO.h"
#include "service/side/KORVANTE_FRMCOMISSAO.h"
#include "service/side/KORVANTE_FRMGESTAOCOMERCIAL.h"
#include "service/side/KORVANTE_FRMSERVICO_INTERNO.h"
#include "service/side/comissao.h"
#include "service/side/servico_interno.h"
#include "reports/telas.h"
#include "service/telas.h"

#include <QFontMetrics>
#include <QLabel>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

// Drives the service side screens the way a user reaches them, by clicking an opener's button or
// menu, then reads back captions, visible controls, lists and the G_ globals the screens write.
// Each test starts from the main window that SetUp leaves open; the static helpers turn a screen's
// state into string lists, so that one comparison covers contents and order together. Two tests
// show their screen straight from the registry, and three leave the screens aside and call the
// service functions with tables of cases.
class TelasLaterais : public Teste {
protected:
    // The order counts: the base set-up runs first, the screens of the three modules are
    // registered and the workshop data loaded, and the main window comes last. That window does
    // not appear in abertas(), which is why the hub test can expect a single opening after its
    // first click.
    void SetUp() override
    {
        Teste::SetUp();
        reports::REGISTRAR_TELAS();
        service::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        janelaPrincipal("7");
    }

    // Copies the texts in list order, including those of a hidden combo, so the result stays valid
    // when a later choice refills the list.
    static QStringList itens(Form& t, const QString& combo)
    {
        auto* c = t.controleComo<QComboBox>(combo);
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }

    // Chooses by text rather than by position. findText gives -1 when nothing matches exactly, and
    // the throw then names the item and the combo instead of passing -1 on as a choice.
    static void escolherItem(Form& t, const QString& combo, const QString& texto)
    {
        const int i = t.controleComo<QComboBox>(combo)->findText(texto);
        if (i < 0) throw FalhaTeste("no item " + texto.toStdString() + " in " + combo.toStdString());
        escolher(t, combo, i);
    }

    // Keeps the order of the names passed in, not the order on the screen, so an expected list
    // must follow the order of the argument.
    static QStringList visiveis(Form& t, std::initializer_list<const char*> nomes)
    {
        QStringList r;
        for (const char* n : nomes)
            if (t.visivel(n)) r << n;
        return r;
    }

    // Leaves out hidden pages, so a position in this list is not a tab index: the hub offers one
    // page here while its current index is 8.
    static QStringList abasOferecidas(const Abas* abas)
    {
        QStringList r;
        for (int i = 0; i < abas->Tabs(); ++i)
            if (abas->TabVisible(i)) r << abas->TabCaption(i);
        return r;
    }

    // Each opening becomes "screen|context", oldest first, so last() is the latest one. Closing a
    // screen does not have to remove its entry, so this tells what was opened, not what is open
    // now.
    QStringList abertas() const
    {
        QStringList r;
        for (const auto& a : telas.aberturas()) r << a.tela + "|" + a.contexto;
        return r;
    }
};

TEST_F(TelasLaterais, TheHubOpensTheServiceInquiryAndSwitchesToTheCallDetail)
{
    clicar(tela<core::ABERTURA>(), "MNUCHAMADO");
    auto& h = tela<service::KORVANTE_FRMCHAMADO>();
    EXPECT_EQ(abertas(), QStringList{"KORVANTE_FRMCHAMADO|CHAMADO TECNICO"});
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Chamado Técnico de Serviço"));
    EXPECT_EQ(h.pos(), QPoint(0, 0));
    EXPECT_EQ(h.legenda("LBLMDADOS"), QStringLiteral("CHAMADO TÉCNICO"));
    EXPECT_EQ(h.legenda("LBLAJUDA"), "SELECIONE O RELATORIO QUE DESEJA PESQUISAR");
    EXPECT_EQ(abasOferecidas(h.TABGERAL), QStringList{QStringLiteral("Informação")});
    EXPECT_EQ(h.TABGERAL->Tab(), 8);
    // Named once because the same twelve buttons are checked again after the switch to the detail,
    // where the two call buttons must be gone.
    const auto botoes = {"BTCSTAR_CHAMADO", "BTDETALHE_CHAMADO", "BtSair",     "BTAJUDA",
                         "BTATENDIMENTO",   "btconcluir",        "BTCONFPREV", "BtSalvar",
                         "BTCancelar",      "BtAlterar",         "BtExcluir",  "BtImp"};
    EXPECT_EQ(visiveis(h, botoes), (QStringList{"BTCSTAR_CHAMADO", "BTDETALHE_CHAMADO", "BtSair", "BTAJUDA"}));
    EXPECT_EQ(h.legenda("BTCSTAR_CHAMADO"), "Cstar Chamado");
    EXPECT_EQ(h.legenda("LBLSELECAO"), "CHAMADO TECNICO");
    EXPECT_EQ(itens(h, "CMBSEL"), (QStringList{"CCH01-CONSULTAR CHAMADO", "ICH01-INCLUIR CHAMADO"}));
    EXPECT_EQ(G_FORM_ATUAL, "CHAMADO");

    // a choice has no step here: the list is read again, and the help says so and where to go on
    escolherItem(h, "CMBSEL", "ICH01-INCLUIR CHAMADO");
    EXPECT_EQ(h.legenda("LBLPSE"), "1622");
    EXPECT_EQ(h.legenda("CMBSEL"), "");
    EXPECT_EQ(h.legenda("LBLAJUDA"),
              QStringLiteral("ICH01-INCLUIR CHAMADO NÃO TEM PASSOS NESTE PROGRAMA - PARA CONSULTAR TECLE Cstar Chamado"));

    clicar(h, "BTCSTAR_CHAMADO");
    // An ASSERT, because the next line indexes the second entry: the hub is the first opening and
    // the inquiry the second.
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(abertas()[1], "KORVANTE_FRMCSTRELEST|CSTA CHAMADO");
    Form& centro = Registro::telaPorNome("KORVANTE_FRMCSTRELEST");
    EXPECT_EQ(centro.windowTitle(), QStringLiteral("Consultar Serviço"));
    // The context given at the opening, the part after the bar in abertas(), is also what the
    // opened screen shows in this label.
    EXPECT_EQ(centro.legenda("LBLOUTROFORM"), "CSTA CHAMADO");
    EXPECT_EQ(centro.legenda("LBLPRC"), "90302");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("RELATORIO SERVIÇO"));
    // The inquiry is closed before going on, and the hub below it must still carry its first
    // title: opening the inquiry does not change the hub's mode.
    clicar(centro, "BtSair");
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Chamado Técnico de Serviço"));

    // No second screen is opened for the detail. The same form changes its title, heading, process
    // number, list and buttons, so h stays the reference to use.
    clicar(h, "BTDETALHE_CHAMADO");
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Detalhe do Chamado Técnico de Serviço"));
    EXPECT_EQ(h.legenda("LBLMDADOS"), "DETALHE DO CHAMADO");
    EXPECT_EQ(h.legenda("LBLPRC"), "90330");
    EXPECT_EQ(itens(h, "CMBSEL"), QStringList{"DCH01-DETALHE DO CHAMADO"});
    EXPECT_EQ(visiveis(h, botoes), (QStringList{"BtSair", "BTAJUDA"}));
    // The earlier choice left its own message in the help line; the switch must put the general
    // prompt back.
    EXPECT_EQ(h.legenda("LBLAJUDA"), "SELECIONE O RELATORIO QUE DESEJA PESQUISAR");
    escolherItem(h, "CMBSEL", "DCH01-DETALHE DO CHAMADO");
    EXPECT_EQ(h.legenda("LBLAJUDA"),
              QStringLiteral("DCH01-DETALHE DO CHAMADO NÃO TEM PASSOS NESTE PROGRAMA - TECLE Sair PARA VOLTAR"));

    clicar(h, "BTAJUDA");
    EXPECT_TRUE(abertas().last().startsWith("SIS_FRMAJUDA|"));
    EXPECT_EQ(G_TOPICO_AJUDA, "CHAMADO");
    // Leaving takes the form out of the registry, so h is not read after this click.
    clicar(h, "BtSair");
    EXPECT_FALSE(Registro::porNome("KORVANTE_FRMCHAMADO"));
    EXPECT_EQ(G_OCIOSO, "NAO");
}

TEST_F(TelasLaterais, BothOpenersGiveOneCommercialScreen)
{
    // A marker set before the click. The main menu's opener passes on whatever context is already
    // there, so the opening must be recorded with "ANTES"; the second opener sets its own.
    G_CONTEXTO = "ANTES";
    clicar(tela<core::ABERTURA>(), "MNUGESTOR");
    // The whole check of the screen, run once per opener. It ends by leaving the screen, so the
    // second run has to find everything in its initial state again; only the recorded context may
    // differ.
    auto verificar = [this](const char* contexto) {
        auto& g = tela<service::KORVANTE_FRMGESTAOCOMERCIAL>();
        EXPECT_EQ(abertas().last(), QString("KORVANTE_FRMGESTAOCOMERCIAL|") + contexto);
        EXPECT_EQ(g.windowTitle(), QStringLiteral("GESTAO COMERCIAL DE SERVIÇO"));
        EXPECT_EQ(g.legenda("LBLAJUDA"), QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGA A TELA DE AJUDA"));
        EXPECT_EQ(g.TABGERAL->TabCaption(g.TABGERAL->Tab()), "Pesquisa");
        EXPECT_EQ(g.TABGERAL->TabCaption(7), "Resultado ");
        // the "Resultado " page: the grid above its two count labels, all inside the page (the
        // design's Top 2640 would run the 5655-high grid past the page's foot and over the labels)
        g.show();  // the pages take their size from the shown tab control
        g.TABGERAL->clicarAba(7);
        QWidget* resultado = g.TABGERAL->pagina(7);
        // isVisibleTo asks whether the frame would show if the page did, so an explicit hide
        // anywhere between the two fails it.
        EXPECT_TRUE(g.FRARESULTADO->isVisibleTo(resultado));
        EXPECT_EQ(g.GRIDDADOS->parentWidget(), g.FRARESULTADO);
        EXPECT_EQ(g.legenda("LBLITENSELECIONADOS"), "FORAM SELECIONADOS ITEMS");
        EXPECT_EQ(g.legenda("LBLQTDE_REG"), "QTDE  TOTAL");
        // geometry() is in the parent's coordinates, so it can be held against the parent's own
        // rect(). The parent check on the grid above is what gives the same comparison its meaning
        // for the grid below.
        EXPECT_TRUE(resultado->rect().contains(g.FRARESULTADO->geometry()));
        for (QWidget* w : std::initializer_list<QWidget*>{g.GRIDDADOS, g.LBLITENSELECIONADOS, g.LBLQTDE_REG})
            EXPECT_TRUE(g.FRARESULTADO->rect().contains(w->geometry())) << w->objectName().toStdString();
        // bottom() is the last pixel row inside the rectangle: a grid at y 0 with height 100 has
        // bottom 99, and a label starting at 100 passes.
        EXPECT_LE(g.GRIDDADOS->geometry().bottom(), g.LBLITENSELECIONADOS->y()) << "the labels below the grid";
        // The grid may be cut down to make room for the labels, but only within these two bounds,
        // taken from design measures through px().
        EXPECT_GE(g.GRIDDADOS->height(), px(4800));
        EXPECT_LE(g.GRIDDADOS->height(), px(5655));
        // the "Informação" page: its heading and the four fixed lines
        g.TABGERAL->clicarAba(8);
        EXPECT_EQ(g.TABGERAL->TabCaption(8), QStringLiteral("Informação"));
        EXPECT_TRUE(g.FRADADOS->isVisibleTo(g.TABGERAL->pagina(8)));
        EXPECT_EQ(g.legenda("LBLMDADOS"), QStringLiteral("GESTAO COMERCIAL DE SERVIÇO"));
        QStringList linhas;
        // Collects the labels in child order, without the heading and the blank ones. The
        // comparison counts repeats, so the text expected twice must stand in two labels.
        for (const QLabel* l : g.FRADADOS->findChildren<QLabel*>())
            if (l != g.LBLMDADOS && !l->text().isEmpty()) linhas << l->text();
        EXPECT_EQ(linhas, (QStringList{
                              QStringLiteral("1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS "
                                             "PENDENTE DE DEVOLUÇÃO FISCAL"),
                              QStringLiteral("2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL "
                                             ",DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE"),
                              QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO"),
                              QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO")}));
        g.TABGERAL->clicarAba(0);
        EXPECT_EQ(g.GRIDDADOS->Rows(), 2);  // empty
        EXPECT_EQ(visiveis(g, {"BtImp", "BTAJUDA", "BtSair", "BtConfirmar", "BtSalvar", "BTCancelar", "BtAlterar",
                               "btconcluir"}),
                  (QStringList{"BTAJUDA", "BtSair"}));
        EXPECT_EQ(itens(g, "CMBSEL"), (QStringList{"GCS01-PENDENCIA FISCAL", "GCS02-GERENCIA FISCAL"}));
        EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("GESTAO COMERCIAL SERVIÇO"));
        // AJUDA opens the help dialog the help line sends the user to
        clicar(g, "BTAJUDA");
        EXPECT_TRUE(abertas().last().startsWith("SIS_FRMAJUDA|"));
        // a choice has no step here: the help says so, and where the customer's pending items are
        const struct {
            const char* processo;
            const char* pse;
            QString ajuda;
        } escolhas[] = {
            {"GCS02-GERENCIA FISCAL", "3162",
             QStringLiteral("GCS02-GERENCIA FISCAL NÃO TEM PASSOS NESTE PROGRAMA - TECLE Sair PARA VOLTAR")},
            {"GCS01-PENDENCIA FISCAL", "3161",
             QStringLiteral("GCS01-PENDENCIA FISCAL NÃO TEM PASSOS NESTE PROGRAMA - CONSULTE EM SUPERVISOR › "
                            "Gerenciador › Relatorios Derec")},
        };
        for (const auto& e : escolhas) {
            escolherItem(g, "CMBSEL", e.processo);
            EXPECT_EQ(g.legenda("LBLPSE"), e.pse);
            EXPECT_EQ(g.legenda("CMBSEL"), "");
            EXPECT_EQ(g.legenda("LBLAJUDA"), e.ajuda);
        }
        clicar(g, "BtSair");
    };
    verificar("ANTES");

    // The second opener sits on another form, reached through the registry by name instead of
    // through the main menu.
    Form& gerenciador = Registro::telaPorNome("KORVANTE_FRMGERENCIADOR");
    clicar(gerenciador, QStringLiteral("MNU_CMESERVIÇO_GESTOR"));
    // The temporary byte array lives until the call returns, which is long enough for the lambda
    // to use the pointer; it must not keep it.
    verificar(QStringLiteral("GESTOR SERVIÇO").toUtf8().constData());
}

TEST_F(TelasLaterais, TheStatisticsChooserOffersAProcesssStatisticsAndItsFilters)
{
    clicar(tela<core::ABERTURA>(), "MNU_SERV_INTERNO");
    auto& s = tela<service::KORVANTE_FRMSERVICO_INTERNO>();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("SERVIÇO INTERNO"));
    EXPECT_EQ(s.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES DE ESTATISTICA"));
    // Six processes: the punctuality one, the financial one and the four without a statistic that
    // are walked through further down.
    EXPECT_EQ(itens(s, "CMBSEL").size(), 6);
    EXPECT_TRUE(s.visivel("GRIDDADOS"));
    EXPECT_FALSE(s.visivel("CMBOPCAO"));
    const auto botoes = {"BTPESQUISAR", "BtCancelar", "BTSAIR", "BTAJUDA", "BTGRAFICO", "BTSALVAR", "BTIMPRIMIR"};
    EXPECT_EQ(visiveis(s, botoes), (QStringList{"BTSAIR", "BTAJUDA"}));

    // Choosing goes in two steps. The process fills and shows the second list and brings up
    // Cancelar; only a statistic chosen there brings up the filters.
    escolherItem(s, "CMBSEL", service::PROCESSO_PONTUALIDADE);
    EXPECT_EQ(s.legenda("LBLPSE"), "4502");
    EXPECT_EQ(s.legenda("CMBSEL"), service::PROCESSO_PONTUALIDADE);  // kept
    EXPECT_EQ(s.legenda("LBLAJUDA"), "SELECIONE UMA ESTATISTICA");
    EXPECT_EQ(itens(s, "CMBOPCAO"), QStringList{service::ESTATISTICA_PONTUALIDADE});
    EXPECT_EQ(visiveis(s, botoes), (QStringList{"BtCancelar", "BTSAIR", "BTAJUDA"}));

    // The second choice swaps the view: the list and the grid give way to the filter and
    // information frames.
    escolherItem(s, "CMBOPCAO", service::ESTATISTICA_PONTUALIDADE);
    EXPECT_TRUE(s.visivel("FRAPESQUISA"));
    EXPECT_TRUE(s.visivel("FRAINFORMACAO"));
    EXPECT_FALSE(s.visivel("CMBOPCAO"));
    EXPECT_FALSE(s.visivel("GRIDDADOS"));
    EXPECT_TRUE(s.legenda("LBLMSGINFO").startsWith("ESTATISTICA DE PONTUALIDADE- ESTA ESTATISTICA DEMONSTRA"));
    // the list is hidden; nothing is computed here: the filters are greyed and the help says so,
    // with the way back
    EXPECT_EQ(s.legenda("LBLAJUDA"), QStringLiteral("A ESTATISTICA ") + service::ESTATISTICA_PONTUALIDADE +
                                         QStringLiteral(" NÃO É CALCULADA NESTE PROGRAMA - TECLE Cancelar PARA "
                                                        "ESCOLHER OUTRA"));
    EXPECT_FALSE(s.FRAPESQUISA->isEnabled());
    EXPECT_FALSE(s.visivel("BTPESQUISAR"));

    // the punctuality index's check, as a search would run it (the filters are greyed, so their
    // values come from the code and the focus stays where it is)
    s.CMBRAZAOSOCIAL->setTextValue("TODOS OS CLIENTES");
    // The message has to be announced before CONSISTE runs, since it is raised inside that call.
    mensagens.esperar("POR FAVOR DEFINA O PARTNUMBER QUE DESEJA PESQUISAR");
    s.CONSISTE();
    // G_VER carries the outcome: "VER" after a refusal, empty once the check passes, so a later
    // pass must clear what an earlier refusal left.
    EXPECT_EQ(G_VER, "VER");
    EXPECT_NE(s.controleComFoco(), s.TXTPESQUISA);
    s.TXTPESQUISA->setText("PN-500");
    s.CONSISTE();
    EXPECT_EQ(G_VER, "");

    // Cancelar returns to the first step with the full list and a blank choice, but the process
    // number stays at that of the last process chosen.
    clicar(s, "BtCancelar");
    EXPECT_EQ(s.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(s.legenda("CMBSEL"), "");
    EXPECT_EQ(itens(s, "CMBSEL").size(), 6);
    EXPECT_EQ(s.legenda("LBLPSE"), "4502");

    // a monthly statistic of the financial process shows the month, this month at first
    escolherItem(s, "CMBSEL", "ESF-FINANCEIRA");
    EXPECT_EQ(itens(s, "CMBOPCAO").size(), 9);
    escolherItem(s, "CMBOPCAO", "FATURAMENTO MES ATUAL");
    EXPECT_TRUE(s.visivel("FRAPERIODO"));
    EXPECT_FALSE(s.FRAPESQUISA->isEnabled());
    EXPECT_EQ(s.legenda("LBLAJUDA"), service::MSG_ESTATISTICA_NAO_CALCULADA(QStringLiteral("FATURAMENTO MES ATUAL")));
    EXPECT_EQ(s.legenda("TXTANO"), "2026");
    EXPECT_EQ(s.legenda("CMBMES"), "DEZEMBRO");
    // Month first, then year: "12" and "2026" give "122026".
    EXPECT_EQ(G_MES_ANO, "122026");
    EXPECT_TRUE(s.visivel("FRAINFORMACAO"));
    EXPECT_EQ(s.legenda("LBLMSGINFO"), "") << "the punctuality index's text, chosen before, describes another statistic";
    clicar(s, "BtCancelar");
    escolherItem(s, "CMBSEL", "ESF-FINANCEIRA");
    escolherItem(s, "CMBOPCAO", "FATURAMENTO VENDEDOR");
    EXPECT_TRUE(s.visivel("FRAVENDEDOR"));
    EXPECT_EQ(s.FRAVENDEDOR->title(), "VENDEDOR");
    EXPECT_TRUE(itens(s, "CMBVENDEDOR").contains("TECNICO SETE"));
    // The month frame belonged to the statistic chosen before the cancel and must not stay on for
    // this one.
    EXPECT_FALSE(s.visivel("FRAPERIODO"));

    // the processes without a statistic here say so instead of an empty list, and Cancelar leads back
    for (const char* processo : {"ESP-CONSUMO PEÇAS", "EST-TECNICO", "ESQ-CONTROLE DE QUALIDADE-CTRLQ", "ESG-GLOBAL"}) {
        SCOPED_TRACE(processo);
        clicar(s, "BtCancelar");
        escolherItem(s, "CMBSEL", QString::fromUtf8(processo));
        EXPECT_EQ(s.legenda("LBLPROCESSO"), "INFORMAR");
        EXPECT_FALSE(s.visivel("CMBOPCAO")) << "an empty list";
        EXPECT_EQ(s.legenda("LBLAJUDA"), service::MSG_SEM_ESTATISTICA(QString::fromUtf8(processo)));
        // The line above ties the help to the shared function; this one pins the wording itself,
        // so a change inside the function is noticed too.
        EXPECT_EQ(s.legenda("LBLAJUDA"),
                  QStringLiteral("NÃO HA ESTATISTICA DISPONIVEL PARA %1 NESTA TELA - TECLE Cancelar PARA ESCOLHER "
                                 "OUTRA OPÇÃO")
                      .arg(QString::fromUtf8(processo)));
        EXPECT_TRUE(s.visivel("BtCancelar"));
    }
    clicar(s, "BTSAIR");
}

// Whatever process and statistic is chosen, the help line stands whole in its two rows: the
// name it carries (up to "ESR01-INDICE DE PONTUALIDADE DE PRAZO ENTREGA") leaves the way back
// in sight.
TEST_F(TelasLaterais, TheStatisticsHelpStandsWholeForEveryChoice)
{
    clicar(tela<core::ABERTURA>(), "MNU_SERV_INTERNO");
    auto& s = tela<service::KORVANTE_FRMSERVICO_INTERNO>();
    auto* ajuda = s.controleComo<QLabel>(QStringLiteral("LBLAJUDA"));
    // Measures the text wrapped at the label's width with practically no limit on height, then
    // compares the space needed with the space there is. The width matters as well: word wrap
    // cannot break a single word that is wider than the label. The text is read at each call, so
    // one lambda serves every choice.
    const auto inteira = [ajuda] {
        const QRect area = ajuda->contentsRect();
        const QRect ocupa = QFontMetrics(ajuda->font()).boundingRect(QRect(0, 0, area.width(), 100000),
                                                                      Qt::TextWordWrap, ajuda->text());
        return ocupa.height() <= area.height() && ocupa.width() <= area.width();
    };
    int vistas = 0;
    // The loop runs over a copy of the list, so the refills caused by choosing and cancelling do
    // not disturb it.
    for (const QString& processo : itens(s, "CMBSEL")) {
        SCOPED_TRACE(processo.toStdString());
        escolherItem(s, "CMBSEL", processo);
        EXPECT_TRUE(inteira()) << ajuda->text().toStdString();
        // Taken before any statistic is chosen. For the four processes without statistics it is
        // empty, and only the help shown after the process choice is measured.
        const QStringList estatisticas = itens(s, "CMBOPCAO");
        for (const QString& estatistica : estatisticas) {
            escolherItem(s, "CMBOPCAO", estatistica);
            EXPECT_TRUE(inteira()) << ajuda->text().toStdString();
            ++vistas;
            // A chosen statistic hides its list, so the next one can be reached only by cancelling
            // and choosing the process again.
            clicar(s, "BtCancelar");
            escolherItem(s, "CMBSEL", processo);
        }
        clicar(s, "BtCancelar");
    }
    // Without this count, empty lists would let the test pass with nothing measured. Nine
    // financial statistics, one for punctuality and none for the other four make 10.
    EXPECT_EQ(vistas, 10) << "the financial statistics and the punctuality index";
}

TEST_F(TelasLaterais, TheMonthConversionFollowsItsFields)
{
    // Blank fields take today's date: 15/03/2025 gives 2025, MARÇO and "032025". A month name sets
    // the number, so DEZEMBRO gives "12" and, with 2023, "122023". A text that is no month name,
    // such as "03", stays in its field while the month globals keep their values: the 07 already
    // there with 2024 gives "072024".
    const struct {
        const char* hoje;
        const char* ano;
        const char* mes;
        const char* anoDepois;
        const char* mesDepois;
        // Named like the global it is compared with: c.G_MES is the expected value, plain G_MES
        // what the conversion wrote.
        const char* G_MES;
        const char* extenso;
        const char* mesAno;
    } casos[] = {
        {"15/03/2025", "", "", "2025", "MARÇO", "03", "MARÇO", "032025"},
        {"15/03/2025", "2023", "DEZEMBRO", "2023", "DEZEMBRO", "12", "DEZEMBRO", "122023"},
        {"15/03/2025", "2024", "03", "2024", "03", "07", "JULHO", "072024"},  // no month name: kept
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        G_DATA_HOJE = c.hoje;
        // Set again for each case, because the last one depends on it: with the "12" left by the
        // case before, it would give "122024" instead of "072024".
        G_MES = "07";
        G_MES_EXTENSO = "JULHO";
        // Local copies that can be written to, since the conversion fills blank fields through its
        // arguments.
        QString ano = c.ano, mes = QString::fromUtf8(c.mes);
        service::CONVERTE_MES(ano, mes);
        EXPECT_EQ(ano, c.anoDepois);
        EXPECT_EQ(mes, QString::fromUtf8(c.mesDepois));
        EXPECT_EQ(G_ANO, c.anoDepois);
        EXPECT_EQ(G_MES, c.G_MES);
        EXPECT_EQ(G_MES_EXTENSO, QString::fromUtf8(c.extenso));
        EXPECT_EQ(G_MES_ANO, c.mesAno);
    }
}

TEST_F(TelasLaterais, ThePunctualityIndexNeedsAPartNumberOrACustomer)
{
    using R = service::RecusaServicoInterno;
    const QString P = service::PROCESSO_PONTUALIDADE, E = service::ESTATISTICA_PONTUALIDADE;
    const struct {
        QString processo, estatistica, razao, pn, cliente;
        R recusa;
    } casos[] = {
        {P, E, "TODOS OS CLIENTES", "", "", R::PartNumber},
        {P, E, "TODOS OS CLIENTES", "PN-1", "", R::Nenhuma},
        {P, E, "CLIENTE CEM LTDA", "", "", R::Cliente},
        {P, E, "CLIENTE CEM LTDA", "", "100", R::Nenhuma},
        {P, E, "", "", "", R::Cliente},
        {P, "OUTRA", "TODOS OS CLIENTES", "", "", R::Nenhuma},
        {QStringLiteral("ESP-CONSUMO PEÇAS"), E, "TODOS OS CLIENTES", "", "", R::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.processo + "/" + c.razao + "/" + c.pn).toStdString());
        EXPECT_EQ(service::VERIFICAR_FILTROS_ESTATISTICA(c.processo, c.estatistica, c.razao, c.pn, c.cliente),
                  c.recusa);
    }
}

// The commission query and the statistics chooser carry the window's rule `Line1`: across the
// whole window, under every button of the top row and over the process frame.
TEST_F(TelasLaterais, TheSideScreensDrawTheirRuleUnderTheButtonRow)
{
    // An aggregate on purpose of lifetime: the button lists live as long as the local array casos,
    // so the loop reads them in place by reference. A Caso copied out of the test would not take
    // its names along.
    struct Caso {
        const char* tela;
        const char* quadro;
        std::initializer_list<const char*> botoes;
    };
    const Caso casos[] = {
        {"KORVANTE_FRMCOMISSAO", "FRAOPCAO", {"BTCancelar", "BTAJUDA", "BtSair"}},
        {"KORVANTE_FRMSERVICO_INTERNO", "FRASELECAO",
         {"BTPESQUISAR", "BtCancelar", "BTSAIR", "BTAJUDA", "BTGRAFICO", "BTSALVAR", "BTIMPRIMIR"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        Form& t = Registro::telaPorNome(QString::fromLatin1(c.tela));
        t.Show(true);
        // The checks below all need the control, so the test stops here if it is not there.
        ASSERT_TRUE(t.temControle(QStringLiteral("Line1")));
        const QWidget* regua = t.controle(QStringLiteral("Line1"));
        EXPECT_TRUE(t.visivel("Line1"));
        EXPECT_EQ(regua->x(), 0);
        EXPECT_EQ(regua->width(), t.width());
        // These positions are relative to each control's parent, so the comparison holds only
        // while the rule, the buttons and the frame sit in the same container.
        for (const char* b : c.botoes) EXPECT_GE(regua->y(), t.controle(QString::fromLatin1(b))->geometry().bottom()) << b;
        EXPECT_LE(regua->geometry().bottom(), t.controle(QString::fromLatin1(c.quadro))->y());
        // Each screen is unloaded before the next is shown, and t is not used afterwards.
        t.Unload();
    }
}

TEST_F(TelasLaterais, TheCommissionQueryOpensAndItsLoaderWritesEveryCell)
{
    // as the supervisor desk's "Comissão" button opens it
    Registro::telaPorNome("KORVANTE_FRMCOMISSAO").Show(true);
    auto& c = tela<service::KORVANTE_FRMCOMISSAO>();
    EXPECT_EQ(c.windowTitle(), "COMISSAO");
    EXPECT_EQ(c.legenda("LBLFORMULARIO"), QStringLiteral("COMISSAO SERVIÇO"));
    EXPECT_EQ(itens(c, "CMBSEL"), (QStringList{"COMISSAO", "PENDENCIA"}));
    // Cancelar is hidden on opening, before a choice has been made.
    EXPECT_EQ(visiveis(c, {"BTCancelar", "BTAJUDA", "BtSair"}), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_FALSE(c.visivel("TABGERAL"));

    // the loader, over rows as a commission query would give them
    c.AJUSTAR_GRIDDADOS();
    // Nine fields and a leading column 0, so a field's grid column is its position in the
    // recordset plus one: VALOR_Comissao, at index 3, is read from column 4, and SIT_COMISSAO, at
    // index 8, from column 9.
    EXPECT_EQ(c.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(0, 9), QStringLiteral("POSIÇÃO"));
    const QStringList colunas = {"DT_EM",          "NR_OS",         "nVDA",
                                 "VALOR_Comissao", "VALOR_Imposto", "VALOR_TotalComissao",
                                 "vPAGO",          "DT_Pago",       "SIT_COMISSAO"};
    // The loader takes no argument; it reads the global G_CONSULTA, which therefore has to be
    // replaced before each call.
    auto carregar = [&](std::vector<std::vector<Valor>> linhas) {
        G_CONSULTA = db::Recordset(colunas, std::move(linhas));
        c.CARREGA_GRIDDADOS();
    };
    const Decimal cem(100);
    // Three rows with different gaps: a nearly full one, one that is Null except for an unknown
    // status, and one with a Null tax and a Null status.
    carregar(
        {{QDate(2026, 12, 1), 1001, 55, Decimal::dePonto("1234.5"), Decimal(10), cem, Valor(), Valor(), "E"},
         {Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), "Z"},
         {QDate(2026, 12, 3), 1003, 57, cem, Valor(), Decimal::dePonto("50.25"), cem, QDate(2026, 12, 10), Valor()}});
    // Three rows plus the header. An ASSERT, because the cells read next go up to row 3.
    ASSERT_EQ(c.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(1, 1), "01/12/2026");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(1, 4), "1.234,50");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(1, 9), "EMITIDA");
    // An unknown code asks for a look, while the Null status of the third row leaves its cell
    // blank.
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(2, 9), "VERIFICAR");
    // A Null amount shows as blank, not as a zero.
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(2, 4), "");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(3, 5), "");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(3, 9), "");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(3, 8), "10/12/2026");
    // Adds up VALOR_TotalComissao, with Null counting as nothing: 100 + 0 + 50.25 = 150.25.
    // Summing VALOR_Comissao instead would give 1334.50.
    EXPECT_EQ(c.totalComissao, Decimal::dePonto("150.25"));

    // the pending option of the commission process; a Null date leaves nothing of the last load
    c.CMBSEL->setTextValue("COMISSAO");
    c.CMBOPCAO->setTextValue("PENDENTE");
    carregar({{Valor(), 2001, Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), "E"},
              {Valor(), 2002, Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), "X"}});
    ASSERT_EQ(c.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(1, 1), "");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(1, 9), "EMITIDO");
    EXPECT_EQ(c.GRIDDADOS->TextMatrix(2, 9), "ESTORNADA");
    // The total starts again with each load; otherwise the 150.25 of the first would still be
    // here.
    EXPECT_EQ(c.totalComissao, Decimal(0));

    carregar({});
    EXPECT_EQ(c.GRIDDADOS->Rows(), 1);  // the header alone
}

TEST_F(TelasLaterais, TheStatusTextsOfACommission)
{
    // The flag selects the wording for pending commissions, and only E and F change with it. Codes
    // are case-sensitive, so "e" is unknown and gives VERIFICAR, while Null gives an empty text in
    // both wordings.
    const struct {
        Valor sit;
        const char* texto;
        const char* pendente;
    } casos[] = {{"E", "EMITIDA", "EMITIDO"},
                 {"F", "FATURADA", "FATURADO"},
                 {"P", "PENDENTE", "PENDENTE"},
                 {"L", "ENCERRADA", "ENCERRADA"},
                 {"X", "ESTORNADA", "ESTORNADA"},
                 {"e", "VERIFICAR", "VERIFICAR"},
                 {Valor(), "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(service::TEXTO_SITUACAO_COMISSAO(c.sit, false), c.texto);
        EXPECT_EQ(service::TEXTO_SITUACAO_COMISSAO(c.sit, true), c.pendente);
    }
}

}  // namespace
