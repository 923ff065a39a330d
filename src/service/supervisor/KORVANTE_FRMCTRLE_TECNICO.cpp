/*
 * Builds the technician's launcher screen and opens other screens from its buttons. The
 * constructor creates the controls and connects their clicks, and Form_Load then places the
 * window, records its name in G_FORM_ATUAL and asks for the state "INICIAR". MOSTRAR_OBJETOS and
 * MOSTRAR_BOTOES read that state back from the text of LBLPROCESSO, hiding controls first and
 * showing a set again only for "INICIAR". The launch buttons go through lancar, except the stock
 * consultation, which fills in a record for its target screen first. The work of each handler runs
 * inside trap, under an error code and the procedure's name.
 */
#include "KORVANTE_FRMCTRLE_TECNICO.h"

#include "services/listas_relatorio.h"

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"

#include "services/consultas_gerais.h"

#include "platform/controle_grade.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Tab numbers count from zero in the order of the captions given to criarAbas: "Resultado" is the
// eighth caption, so 7. Moving a caption there means changing these constants too.
constexpr int ABA_RESULTADO = 7;
// Also the last tab, and MOSTRAR_OBJETOS uses it as the inclusive end of its loop; a tab added
// after it would not be hidden there.
constexpr int ABA_INFORMACAO = 8;

}  // namespace

KORVANTE_FRMCTRLE_TECNICO::KORVANTE_FRMCTRLE_TECNICO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"))
{
    setWindowTitle(QStringLiteral("CTRLE DO TECNICO - CONTROLE DE PEDIDO ESTOQUE E SERVIÇOS EM ANDAMENTO"));
    setFixedSize(px(12000), px(9000));
    // two rows of buttons: the launchers, then the rest of the launchers with help and exit
    criarBotoes({{&BTCONSULTAESTOQUE, "BTCONSULTAESTOQUE", "Consulta Estoque"},
                 {&BTRELATORIODOTECNICO, "BTRELATORIODOTECNICO", "Reltorio do Técnico"},
                 {&BTCSTTECNICO, "BTCSTTECNICO", "Consulta do Técnico"},
                 {&BTDETPROD, "BTDETPROD", "Ficha de Entrada"},
                 {&BTSTP, "BTSTP", "STP"},
                 {&BTCOMISSAO, "BTCOMISSAO", "Comissão"}});
    criarBotoes({{&BTREPAROPEDIDO, "BTREPAROPEDIDO", "Manutenção Pedido"},
                 {&BTSOLCPRA, "BTSOLCPRA", "&Solicitação de Compra"},
                 {&BtDevolver, "BtDevolver", "&Devolver"},
                 {&BtImp, "BtImp", "Im&primir"},
                 {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                 {&BTCancel, "BTCancel", "&Cancelar"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSair, "BtSair", "Sa&ir"}},
                120, 1120);
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 2220);

    TABGERAL = criar<Abas>("TABGERAL", 120, 3420, 11760, 5400);
    TABGERAL->criarAbas({QStringLiteral("Chamado"), QStringLiteral("Tab 1"), QStringLiteral("Tab 2"),
                         QStringLiteral("Tab 3"), QStringLiteral("Tab 4"), QStringLiteral("Tab 5"),
                         QStringLiteral("Pesquisa"), QStringLiteral("Resultado"), QStringLiteral("Informação")});
    // The frame belongs to a tab page, so it can be seen only when both its own visibility and its
    // tab's allow it. MOSTRAR_OBJETOS therefore handles the two separately.
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 4920, TABGERAL->pagina(ABA_RESULTADO));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 3960, FRARESULTADO);
    criar<Rotulo>("LBLQTDE_REG", 120, 4320, 5000, 285, FRARESULTADO)->setText(QStringLiteral("QTDE  TOTAL"));
    criar<Rotulo>("LBLITENSELECIONADOS", 6000, 4320, 5000, 285, FRARESULTADO)
        ->setText(QStringLiteral("FORAM SELECIONADOS ITEMS"));
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 4920, TABGERAL->pagina(ABA_INFORMACAO));
    criar<Rotulo>("LBLMDADOS", 240, 300, 10000, 285, FRADADOS)->setText(QStringLiteral("CONTROLE DO TÉCNICO"));
    criar<Rotulo>("LBLINFO0", 240, 720, 10000, 285, FRADADOS)
        ->setText(QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO"));

    using Tela = KORVANTE_FRMCTRLE_TECNICO;
    // The list takes the control pointers as they stand now, so the wiring has to come after the
    // controls are created.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTCONSULTAESTOQUE, &Tela::BTCONSULTAESTOQUE_Click},
                     {BTRELATORIODOTECNICO, &Tela::BTRELATORIODOTECNICO_Click},
                     {BTCSTTECNICO, &Tela::BTCSTTECNICO_Click},
                     {BTDETPROD, &Tela::BTDETPROD_Click},
                     {BTSTP, &Tela::BTSTP_Click},
                     {BTCOMISSAO, &Tela::BTCOMISSAO_Click},
                     {BTREPAROPEDIDO, &Tela::BTREPAROPEDIDO_Click},
                     {BTSOLCPRA, &Tela::BTSOLCPRA_Click},
                     {BtDevolver, &Tela::BtDevolver_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BtSair, &Tela::BtSair_Click}});
}

// The position and G_FORM_ATUAL are set before irPara, so the screen is already placed and named
// when it enters its state.
void KORVANTE_FRMCTRLE_TECNICO::Form_Load()
{
    trap("K-0163-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CTRLE DO TECNICO");
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCTRLE_TECNICO::INICIAR_TELA()
{
    trap("K-0163-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCTRLE_TECNICO::IDENTIFICAR_FORMULARIO()
{
    // 163 is the form's number, the same one carried by the K-0163 error codes.
    trap("K-0163-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(163); });
}

// Hiding comes before the state test, so a state other than "INICIAR" ends with the listed buttons
// hidden. The comparison is exact, including case.
void KORVANTE_FRMCTRLE_TECNICO::MOSTRAR_BOTOES()
{
    trap("K-0163-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BtImp, BTPESQUISAR, BTCancel, BTSTP, BTSOLCPRA, BTRELATORIODOTECNICO,
                         BTCONSULTAESTOQUE, BTCSTTECNICO, BTCOMISSAO, BTREPAROPEDIDO, BtDevolver})
            b->hide();
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        for (Botao* b : {BtSair, BTDETPROD, BtDevolver, BTSTP, BTSOLCPRA, BTRELATORIODOTECNICO, BTCONSULTAESTOQUE,
                         BTCSTTECNICO, BTCOMISSAO, BTREPAROPEDIDO})
            b->show();
    });
}

// Works in two passes: everything back to hidden, then what "INICIAR" needs. Leaving early on
// another state shows the tab control with no tab visible.
void KORVANTE_FRMCTRLE_TECNICO::MOSTRAR_OBJETOS()
{
    trap("K-0163-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // The list type is spelled out because the elements are pointers to different classes,
        // from which a bare braced list could not deduce a common type.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRARESULTADO, FRADADOS})
            w->hide();
        TABGERAL->show();
        for (int aba = 0; aba <= ABA_INFORMACAO; ++aba) TABGERAL->setTabVisible(aba, false);
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O RELATORIO QUE DESEJA PESQUISAR"));
        // Both the tab and FRADADOS were hidden above, so both must be shown again before the page
        // has anything to display.
        TABGERAL->setTabVisible(ABA_INFORMACAO, true);
        FRADADOS->show();
        TABGERAL->setTab(ABA_INFORMACAO);
    });
}

// The message appears only when guardarProcessoEscolhido() returns true; otherwise the click ends
// silently.
void KORVANTE_FRMCTRLE_TECNICO::CMBSEL_Click()
{
    trap("K-0163-00009", "CMBSEL_Click", [this] {
        // the technician's reports the list names are closed in this program (their buttons open
        // the report centre, which says the same): the choice says so
        if (guardarProcessoEscolhido()) mensagem(services::MSG_REESTRUTURACAO_RELATORIO);
    });
}

// Shared by the buttons that only need a context and a screen name. BTSTP, for example, passes
// "TECNICO" and "KORVANTE_FRMSTPECA": G_CONTEXTO becomes "TECNICO", then that screen is shown.
void KORVANTE_FRMCTRLE_TECNICO::lancar(const char* codigo, const char* procedimento, const char* contexto,
                                       const char* tela)
{
    trap(codigo, procedimento, [&] {
        // The test is for null, not for empty text: an empty string would overwrite G_CONTEXTO,
        // while nullptr leaves it alone. The assignment precedes Show so that the context is in
        // place when the screen opens.
        if (contexto) G_CONTEXTO = QString::fromLatin1(contexto);
        // The screen is looked up by its text name, so a misspelling is not caught at compile
        // time.
        Registro::telaPorNome(QString::fromLatin1(tela)).Show(true);
    });
}

// Does not use lancar because the target also needs an EntregaAcessoEstoque record, not just a
// context.
void KORVANTE_FRMCTRLE_TECNICO::BTCONSULTAESTOQUE_Click()
{
    trap("K-0163-00003", "BTCONSULTAESTOQUE_Click", [] {
        G_CONTEXTO = QStringLiteral("CONTROLE TECNICO");
        // a consultation: no order, no service order, nothing picked back
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = QStringLiteral("CONTROLE TECNICO");
        entrega.OPERACAO = QStringLiteral("CONTROLE TECNICO");
        // Must run before Show, which is modal and returns only when the screen is closed. The
        // class here and the name in the next call have to denote the same screen.
        Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>().prepararAbertura(entrega);
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE")).Show(true);
    });
}

// Opens the same screen as BTCSTTECNICO_Click; only the context text tells the two launches apart.
void KORVANTE_FRMCTRLE_TECNICO::BTRELATORIODOTECNICO_Click()
{
    lancar("K-0163-00006", "BTRELATORIODOTECNICO_Click", "RELATORIO DO TECNICO", "KORVANTE_FRMCSTRELEST");
}

void KORVANTE_FRMCTRLE_TECNICO::BTCSTTECNICO_Click()
{
    lancar("K-0163-00004", "BTCSTTECNICO_Click", "CSTA DO TECNICO", "KORVANTE_FRMCSTRELEST");
}

// Passes no context, so the screen opens with whatever G_CONTEXTO last held.
void KORVANTE_FRMCTRLE_TECNICO::BTDETPROD_Click()
{
    lancar("K-0163-00005", "BTDETPROD_Click", nullptr, "KORVANTE_FRMCSTA_FICHAENTRADA");
}

void KORVANTE_FRMCTRLE_TECNICO::BTSTP_Click()
{
    lancar("K-0163-00009", "BTSTP_Click", "TECNICO", "KORVANTE_FRMSTPECA");
}

void KORVANTE_FRMCTRLE_TECNICO::BTCOMISSAO_Click()
{
    lancar("K-0163-00002", "BTCOMISSAO_Click", nullptr, "KORVANTE_FRMCOMISSAO");
}

void KORVANTE_FRMCTRLE_TECNICO::BTREPAROPEDIDO_Click()
{
    lancar("K-0163-00007", "BTREPAROPEDIDO_Click", "TECNICO", "KORVANTE_FRMCMER_PECASERVICO_TECNICO");
}

void KORVANTE_FRMCTRLE_TECNICO::BTSOLCPRA_Click()
{
    lancar("K-0163-00008", "BTSOLCPRA_Click ", "TECNICO", "COMPRA_FRMSOLICITACOMPRA");
}

void KORVANTE_FRMCTRLE_TECNICO::BtDevolver_Click()
{
    lancar("K-0163-00011", "BtDevolver_Click", "CTRL TECNICO", "KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO");
}

void KORVANTE_FRMCTRLE_TECNICO::BTAJUDA_Click()
{
    lancar("K-0163-00100", "BTAJUDA_Click", nullptr, "SIS_FRMAJUDA");
}

void KORVANTE_FRMCTRLE_TECNICO::BtSair_Click()
{
    trap("K-0163-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
