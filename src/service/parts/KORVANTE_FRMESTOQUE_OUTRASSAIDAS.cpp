/*
 * Takes parts out of stock against an existing service order, by way of a temporary order that
 * becomes a sale only when it is closed. The user picks a process, looks up the service order,
 * writes a justification and asks for the withdrawal, which creates the temporary order and opens
 * the stock screen to pick parts. From there the order is either closed into a sale or discarded.
 * Labels hold the state between steps: LBLPSE the process, LBLPROCESSO the stage, LBLOS the
 * service order and LBLPedSERV the temporary order. The stage must be written before the redraw,
 * because the redraw and the checks branch on it.
 */
#include "KORVANTE_FRMESTOQUE_OUTRASSAIDAS.h"

#include "service/codigos.h"

#include "documentos_pecas.h"
#include "grades_pecas.h"
#include "outras_saidas.h"

#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/fluxo_processos.h"
#include "services/grades.h"
#include "services/interno.h"
#include "services/portao_os.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Empty or unreadable text counts as 0, so callers need no check of their own: with no process
// chosen, LBLPSE gives 0 and the comparisons with a process code simply fail.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

// The refusal mark: CONSISTE leaves it in G_VER when a check fails, and BtRetirar_Click stops if
// it finds it there.
const QString VER = QStringLiteral("VER");

}  // namespace

// Builds every control first and connects the handlers last, since the connections dereference the
// pointers that the creation helpers fill in. Positions are in the form's own units; px turns them
// into pixels where Qt is called directly.
KORVANTE_FRMESTOQUE_OUTRASSAIDAS::KORVANTE_FRMESTOQUE_OUTRASSAIDAS()
    : TelaChaveOs(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS"))
{
    setWindowTitle(QStringLiteral("OUTRAS SAIDAS DO ESTOQUE"));
    setFixedSize(px(12000), px(9000));
    criarBotoes({{&BtSair, "BtSair", "&Sair"},
                 {&BtRetirar, "BtRetirar", "&Retirar Peça"},
                 {&BtAbortar, "BtAbortar", "ABORTAR"},
                 {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", "&Encerrar Pedido"},
                 {&BTESTOQUE, "BTESTOQUE", "ESTOQUE"},
                 {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BTAJUDA, "BTAJUDA", "Ajuda"}});
    BTENCERRARPEDIDO->setToolTip(QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));

    // the process frame holds the key block
    criarQuadroProcessos(QStringLiteral("FRAOPCAO"), QStringLiteral("SELECIONE"), 120, 1140);
    // Only the height changes, from 1140 to 1440 units, to make room for the key block. The other
    // three values are read back from the widget and are already pixels, so they must not go
    // through px again.
    FRAOPCAO->setGeometry(FRAOPCAO->x(), FRAOPCAO->y(), FRAOPCAO->width(), px(1440));
    // the key block under the frame's line, which runs below its caption, the help line under it
    LBLAJUDA->setGeometry(px(120), px(1140), px(11400), px(285));
    criarQuadroChaveOs(FRAOPCAO, 5040, 240);
    // These labels are working storage that the user does not see. The handlers pass the sale
    // type, the temporary order and the numbers of the closed sale to each other through them, so
    // removing one breaks a later step.
    ocultos(FRAOPCAO, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCODVDA, "LBLCODVDA"},
                       {&LBLPedSERV, "LBLPedSERV"},
                       {&LBLIDestq, "LBLIDestq"},
                       {&LBLNRPEDIDO, "LBLNRPEDIDO"},
                       {&LBLCODIGOPECA, "LBLCODIGOPECA"}});

    // The tabs are addressed by position through the ABA_ constants, so the order of the three
    // acrescentarAba calls must stay in step with them.
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11760, 6240);
    QWidget* venda = TABGERAL->acrescentarAba(QStringLiteral("Pedido Venda Serviço"));
    QWidget* pecas = TABGERAL->acrescentarAba(QStringLiteral("Pedido Peças"));
    QWidget* ordem = TABGERAL->acrescentarAba(QStringLiteral("Ordem de Serviço"));

    // tab 0: the sale to be made and the justification
    tabela<Moldura>(venda, {{&FRAPEDIDO_OUTROS, "FRAPEDIDO_OUTROS", 60, 60, 11520, 5700, "PEDIDO "}});
    // Each entry gives the member to fill, the object name, the left edge, the width and an
    // optional caption. Fixed captions pass nullptr because no code needs them later. Positions
    // are set by hand: the first caption runs from 120 to 1720 and its value starts at 1800, so
    // widening one entry means moving those after it.
    linha(FRAPEDIDO_OUTROS, 300,
          {{nullptr, "LBLMPEDIDO", 120, 1600, "PEDIDO"},
           {&LBLPEDIDO, "LBLPEDIDO", 1800, 1500},
           {nullptr, "LBLMEMITENTE", 3600, 1200, "EMITENTE"},
           {&LBLFCDTHR_EMISSAO, "LBLFCDTHR_EMISSAO", 4860, 6000}});
    linha(FRAPEDIDO_OUTROS, 720,
          {{nullptr, "LBLMVENDA", 120, 1600, "TIPO DE VENDA"},
           {&LBLcVDA, "LBLcVDA", 1800, 500},
           {&LBLVENDA, "LBLVENDA", 2400, 6000}});
    linha(FRAPEDIDO_OUTROS, 1140,
          {{nullptr, "LBLMESTOQUE", 120, 1600, "TIPO DE ESTOQUE"},
           {&LBLTE, "LBLTE", 1800, 500},
           {&LBLTIPOESTOQUE, "LBLTIPOESTOQUE", 2400, 6000}});
    tabela<Moldura>(FRAPEDIDO_OUTROS, {{&FRAPEDIDO_JUSTIFICATIVA, "FRAPEDIDO_JUSTIFICATIVA", 120, 1680, 11280, 3800,
                                        "INFORME A JUSTIFICATIVA DO SUPERVISOR"}});
    linha(FRAPEDIDO_JUSTIFICATIVA, 300, {{nullptr, "LBLMJUSTIFICATIVA", 120, 2000, "JUSTIFICATIVA"}});
    TXTOBSERVACAO = criar<CaixaTextoMultilinha>("TXTOBSERVACAO", 120, 600, 11000, 2900, FRAPEDIDO_JUSTIFICATIVA);
    TXTOBSERVACAO->setLimiteDigitacao(255);

    // tab 1: the items of the temporary order
    FRAPEDIDO = criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 5700, pecas);
    linha(FRAPEDIDO, 240,
          {{nullptr, "LBLMITEM", 120, 1500, "TOTAL DE ITEMS"},
           {&LBLITEM, "LBLITEM", 1680, 1000},
           {nullptr, "LBLMQTDEITEM", 3000, 1500, "QTDE ITEMS"},
           {&LBLQTDEITEM, "LBLQTDEITEM", 4560, 1000},
           {nullptr, "LBLMvPECA", 6000, 1000, "VALOR"},
           {&LBLvPECA, "LBLvPECA", 7080, 1800}});
    // One grid serves two loaders, CARREGAR_GRIDOPEDIDO_TEMP for the temporary order and
    // CARREGAR_GRIDPEDIDO for the closed sale. Each has its own column set-up, which must match
    // the rows put in.
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 600, 11175, 4935, FRAPEDIDO);

    // tab 2: the service order
    tabela<Moldura>(ordem, {{&FRAORDEMSERVICO, "FRAORDEMSERVICO", 60, 60, 11520, 5700, "DADOS DA OS"}});
    linha(FRAORDEMSERVICO, 240,
          {{nullptr, "LBLMENTRADA", 120, 11000,
            "    INFORMAÇOES DA ENTRADA - ORDEM DE SERVIÇO     NOTA FISCAL ENTRADA"}});
    linha(FRAORDEMSERVICO, 540,
          {{&LBLOS, "LBLOS", 120, 1200},
           {nullptr, "LBLMRMR", 1380, 700, "RMR .:"},
           {&LBLRMR, "LBLRMR", 2100, 1000},
           {&LBLDATAENTRADA, "LBLDATAENTRADA", 3180, 1200},
           {&LBLHORAENTRADA, "LBLHORAENTRADA", 4440, 1000},
           {&LBLFUNCIONARIO_RCBTO, "LBLFUNCIONARIO_RCBTO", 5520, 2400},
           {&LBLNR_NFE, "LBLNR_NFE", 8040, 1400},
           {&LBLDT_NFE, "LBLDT_NFE", 9540, 1400}});
    linha(FRAORDEMSERVICO, 900,
          {{nullptr, "LBLMCABECALHO", 120, 11000,
            "   CTRL INTERNO      SERIE PECA  FABRICANTE         SERIAL CLIENTE            SETOR/DEPTO"}});
    linha(FRAORDEMSERVICO, 1200,
          {{&LBLCTRLINTERNO, "LBLCTRLINTERNO", 120, 1500},
           {&LBLSERIE, "LBLSERIE", 1680, 1900},
           {&LBLSERIAL_CLIENTE, "LBLSERIAL_CLIENTE", 5000, 2400},
           {&LBLSETOR, "LBLSETOR", 7500, 3000}});
    linha(FRAORDEMSERVICO, 1560,
          {{nullptr, "LBLMCODIGO", 120, 900, "CODIGO"},
           {&LBLCODPROD, "LBLCODPROD", 1080, 800},
           {&LBLCODIGO, "LBLCODIGO", 1940, 1500},
           {nullptr, "LBLMPARTN", 3540, 700, "PARTN"},
           {&LBLPARTN, "LBLPARTN", 4300, 1500},
           {nullptr, "LBLMPN_CLIENTE", 5900, 1200, "PN CLIENTE"},
           {&LBLPN_CLIENTE, "LBLPN_CLIENTE", 7160, 1800},
           {&LBLTIPOEQUIPA, "LBLTIPOEQUIPA", 9060, 1500}});
    linha(FRAORDEMSERVICO, 1920,
          {{nullptr, "LBLMPRODUTO", 120, 900, "PRODUTO"}, {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", 1080, 8000}});
    linha(FRAORDEMSERVICO, 2280,
          {{&LBLTIPORAZAO, "LBLTIPORAZAO", 120, 900},
           {nullptr, "LBLMCLIENTE", 1080, 1400, "RAZÃO SOCIAL"},
           {&LBLCLIENTE, "LBLCLIENTE", 2520, 5000},
           {&LBLIDtRS, "LBLIDtRS", 7600, 500},
           {&LBLCRS, "LBLCRS", 8160, 1000},
           {&LBLCMZ, "LBLCMZ", 9240, 600},
           {&LBLCOBRA, "LBLCOBRA", 9900, 400},
           {&LBLIBM, "LBLIBM", 10380, 400}});
    linha(FRAORDEMSERVICO, 2640,
          {{nullptr, "LBLMCCSP", 120, 900, "CCSP .:"},
           {&LBLCCSP, "LBLCCSP", 1080, 600},
           {&LBLNOMECCSP, "LBLNOMECCSP", 1740, 3600},
           {nullptr, "LBLMCS", 5400, 2000, "CODIGO DO SERVIÇO"},
           {&LBLCS, "LBLCS", 7440, 600},
           {&LBLCONTASERVICO, "LBLCONTASERVICO", 8100, 3000}});
    linha(FRAORDEMSERVICO, 3000,
          {{nullptr, "LBLMSITOS", 120, 900, "SITOS .:"},
           {&LBLSITOS, "LBLSITOS", 1080, 600},
           {&LBLSTATUSOS, "LBLSTATUSOS", 1740, 3600},
           {nullptr, "LBLMSPROD", 5400, 900, "Sprod .:"},
           {&LBLSPROD, "LBLSPROD", 6360, 600},
           {&LBLSTATUS_PRODUTO, "LBLSTATUS_PRODUTO", 7020, 3600}});
    linha(FRAORDEMSERVICO, 3360,
          {{nullptr, "LBLMSITITEM", 120, 2000, "SITUAÇÃO DO ITEM .:"},
           {&LBLSITITEM, "LBLSITITEM", 2160, 1500},
           {&LBLMOSTRARPNCORRETO, "LBLMOSTRARPNCORRETO", 3780, 4400, "ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"},
           {&LBLPNCORRETO, "LBLPNCORRETO", 8280, 2400}});
    linha(FRAORDEMSERVICO, 3720,
          {{nullptr, "LBLMNRFENTRADA", 120, 1800, "FICHA ENTRADA .:"},
           {&LBLNRFENTRADA, "LBLNRFENTRADA", 1980, 1000},
           {nullptr, "LBLMDM", 3120, 400, "DM"},
           {&LBLDM, "LBLDM", 3600, 800},
           {&LBLCTRLEPF, "LBLCTRLEPF", 4560, 1000},
           {&LBLNR_CTRLEPF, "LBLNR_CTRLEPF", 5640, 1000},
           {&LBLCODTEC, "LBLCODTEC", 6720, 600}});
    linha(FRAORDEMSERVICO, 4080,
          {{nullptr, "LBLMTEMPO", 120, 900, "TEMPO"},
           {nullptr, "LBLMDIAS", 2160, 600, "DIAS"},
           {&LBLDIAS, "LBLDIAS", 1080, 1000}});
    // The warning and the correct part number stay out of sight until MOSTRAR_DADOS finds an order
    // whose item status is DIVERGENTE.
    for (Rotulo* r : {LBLMOSTRARPNCORRETO, LBLPNCORRETO}) r->hide();

    // It takes the same place as TABGERAL, both at 120, 2640 and 11760 wide. MOSTRAR_OBJETOS hides
    // both and then shows one of them, depending on the stage.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    OPTOS->Click = [this] { OPTOS_Click(); };
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    // The key goes by reference so that the handler can change or swallow it before the text box
    // uses it.
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    TXTOBSERVACAO->Change = [this] { TXTOBSERVACAO_Change(); };
    BtRetirar->Click = [this] { BtRetirar_Click(); };
    BTESTOQUE->Click = [this] { BTESTOQUE_Click(); };
    BTENCERRARPEDIDO->Click = [this] { BTENCERRARPEDIDO_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTDETALHADO->Click = [this] { BTDETALHADO_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::Form_Load()
{
    // The body runs as a lambda inside trap, as in the other handlers here, so a return in it
    // leaves only the lambda. The code and the name passed along identify the handler.
    trap("K-0374-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("OUTRAS SAIDAS");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

// Without an open temporary order the screen closes with no question. With one, any answer but OK
// sets Cancel to 1 and keeps both the screen and the order; OK discards the order before the
// screen goes.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::Form_Unload(int& Cancel)
{
    trap("K-0374-00104", "Form_Unload", [&] {
        // an open temporary order is thrown away, or the screen stays
        if (!pedidoAberto()) return;
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK) {
            Cancel = 1;
            return;
        }
        descartarPedido();
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::INICIAR_TELA()
{
    trap("K-0374-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::IDENTIFICAR_FORMULARIO()
{
    trap("K-0374-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_OUTRAS_SAIDAS.valor());
        // a process of the catalogue that the screen cannot carry to its end is not offered
        for (int i = CMBSEL->count() - 1; i >= 0; --i)
            if (!SAIDA_OFERECIDA(services::BUSCAR_PSE_POR_SELECAO(CMBSEL->itemText(i), LBLPRC->text())))
                CMBSEL->removeItem(i);
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::LIMPAR_CAMPOS()
{
    // the number typed stays for the next lookup
    trap("K-0374-00003", "LIMPAR_CAMPOS", [this] { TXTOBSERVACAO->clear(); });
}

// The base class expects this step, but this screen has nothing to load in it.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CARREGAR_COMBO()
{
    trap("K-0374-00004", "CARREGAR_COMBO", [] {});
}

// Returns to the bare state where only BtSair can be used. The other buttons come back one by one
// as the work advances: BtRetirar when the justification changes, BtAbortar after the stock
// screen, BTENCERRARPEDIDO once items are listed.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::MOSTRAR_BOTOES()
{
    trap("K-0374-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTESTOQUE, BtRetirar, BtAbortar, BtSalvar, BTENCERRARPEDIDO, BTCANCELAR}) b->hide();
        BtSair->show();
    });
}

// Hides everything first and then shows what the current stage needs, so nothing is left over from
// the stage before. A stage with no branch here ends with the frames, the tabs and the flow grid
// hidden.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::MOSTRAR_OBJETOS()
{
    trap("K-0374-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACONTROLE, GRIDDADOS, TABGERAL,
                                             FRAPEDIDO_OUTROS, FRAPEDIDO_JUSTIFICATIVA, FRAPEDIDO, FRAORDEMSERVICO})
            w->hide();
        // Tabs have a visibility of their own, apart from the frames inside them, so both must be
        // reset here and both shown again below. The parts tab is not brought back here:
        // CARREGAR_GRIDOPEDIDO_TEMP does that when it finds lines.
        for (int aba : {ABA_VENDA, ABA_PECAS, ABA_OS}) TABGERAL->setTabVisible(aba, false);
        // while a temporary order is open its process and order stay as they are
        FRAOPCAO->setEnabled(!pedidoAberto());
        auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setText(texto);
            LBLAJUDA->show();
        };
        auto fluxo = [this] {
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            AJUSTAR_GRIDFLUXO_TRABALHO();
        };
        if (em("INICIAR")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            fluxo();
        } else if (em("CTRLI")) {
            FRAOPCAO->show();
            FRACONTROLE->show();
            FRACONTROLE->setEnabled(true);
            fluxo();
            OPTCTRLI->setChecked(true);
            // Called directly so that the key mode is applied without relying on setChecked to
            // raise the click.
            OPTCTRLI_Click();
            SetFocus(TXTNUMERO);
        } else if (em("SEL") || em("RETIRAR")) {
            // SEL and RETIRAR share one layout and differ only in the help text, so the
            // justification stays in view while the parts are being withdrawn.
            FRAOPCAO->show();
            ajuda(em("RETIRAR") ? QStringLiteral("PEDIDO DE PEÇAS") : QStringLiteral("INFORME A JUSTIFICATIVA"));
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_VENDA, true);
            FRAPEDIDO_OUTROS->show();
            FRAPEDIDO_JUSTIFICATIVA->show();
            // The service order tab belongs only to the withdrawal for a closed order; other
            // processes see just the sale tab.
            if (plataforma::Processo::lido(LBLPSE->text()) == PROCESSO_SAIDA_OS_ENCERRADA) {
                TABGERAL->setTabVisible(ABA_OS, true);
                FRAORDEMSERVICO->show();
            }
            TABGERAL->setTab(ABA_VENDA);
        }
    });
}

// Does a different job in each stage. In SEL it turns the number typed into a service order and
// leaves it in LBLOS; in RETIRAR it decides whether that order may have parts withdrawn. Other
// stages only clear G_VER.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CONSISTE()
{
    trap("K-0374-00007", "CONSISTE", [this] {
        // Cleared on entry so that a refusal from an earlier attempt cannot block this one.
        G_VER.clear();
        if (em("SEL")) {
            LBLOS->clear();
            // The lookup works on a local copy, so TXTNUMERO keeps what the user typed whatever
            // happens to the copy.
            QString numero = TXTNUMERO->text();
            // The lookup depends on the process and on the kind of key in LBLCTRL, since the same
            // digits can be tried as different keys. The number returned is what the later steps
            // use, not the text typed.
            LBLOS->setText(QString::number(services::VALIDAR_OS_PROCESSO(numeroDe(LBLPSE), LBLCTRL->text(), numero)));
        } else if (em("RETIRAR")) {
            auto recusar = [](const QString& texto) {
                mensagem(texto);
                G_VER = VER;
            };
            // Checked before the service order, so an empty number gets its own message and the
            // order is not looked up at all.
            if (TXTNUMERO->text().isEmpty()) {
                recusar(QStringLiteral("POR FAVOR INFORME O NUMERO PARA PODER PROSSEGUIR"));
                return;
            }
            // Only LIBERADA leaves G_VER empty and lets the withdrawal go on. The other two
            // outcomes show their message and set the mark; a new outcome must call recusar as
            // well if it is to stop the withdrawal.
            switch (VERIFICAR_RETIRADA_OS(LBLOS->text())) {
                case RetiradaOs::NAO_LOCALIZADA:
                    recusar(QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADO"));
                    break;
                case RetiradaOs::PAGINA_TECNICO:
                    recusar(QStringLiteral("POR FAVOR UTILIZE O PEDIDO VIA PAGINA DO TECNICO"));
                    break;
                case RetiradaOs::LIBERADA:
                    break;
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The process and the service order

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CMBSEL_Click()
{
    trap("K-0374-00009", "CMBSEL_Click", [this] {
        // If no process could be stored, everything stays as it was, including the service order
        // already on the screen.
        if (!guardarProcessoEscolhido()) return;
        // a new choice never works on the order of an earlier lookup
        LBLOS->clear();
        const long long pse = numeroDe(LBLPSE);
        // The closed-order process skips straight to the number lookup and fixes the sale type.
        // For other processes the stage is left as it stands, and the redraw below follows it.
        if (pse == PROCESSO_SAIDA_OS_ENCERRADA.valor()) {
            LBLPROCESSO->setText(QStringLiteral("CTRLI"));
            LBLCODVDA->setText(TIPO_VENDA_OS.texto());
        }
        INICIAR_TELA();
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::OPTOS_Click()
{
    // The three key options differ only in the ModoNumero they hand to escolherChave, which does
    // the shared work.
    trap("", "OPTOS_Click", [this] { escolherChave(ModoNumero::OS); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::OPTCTRLI_Click()
{
    trap("K-0374-00023", "OPTCTRLI_Click", [this] { escolherChave(ModoNumero::CTRLI); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::OPTSERIE_Click()
{
    trap("", "OPTSERIE_Click", [this] {
        escolherChave(ModoNumero::SERIE);
        // In the INICIAR stage the number box is hidden along with FRACONTROLE, so the focus moves
        // only in the other stages.
        if (!em("INICIAR")) SetFocus(TXTNUMERO);
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0374-00025", "TXTNUMERO_KeyPress", [&] {
        // The lookup starts only when the filter returns true; for other keys the handler ends
        // here. CONSISTE is handed over as a callback so that the shared lookup can run this
        // screen's own check at the right point.
        if (!filtrarTeclaNumero(KeyAscii)) return;
        escolherRegistro([this] { CONSISTE(); });
    });
}

// Fills the sale and service order tabs from one read of the order in LBLOS. An empty LBLOS does
// nothing, and an order that cannot be read is refused before any label changes.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::MOSTRAR_DADOS()
{
    trap("K-0374-00026", "MOSTRAR_DADOS", [this] {
        // The clock is read once, so the days elapsed and the issue stamp come from the same
        // moment even around midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        if (LBLOS->text().isEmpty()) return;
        const std::optional<OsSaida> os = DADOS_OS_SAIDA(numeroDe(LBLOS));
        if (!os) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        using O = OsSaida;
        // Takes a pointer to the field, so one line can pair a label with a column. A Null writes
        // the fallback, which is empty unless given: a missing CF_TEC shows "0" and a missing
        // ZUZIV shows "N".
        auto lido = [&](Rotulo* r, std::optional<QString> O::*campo, const char* nulo = "") {
            r->setText(((*os).*campo).value_or(QString::fromLatin1(nulo)));
        };
        // a Null leaves the label as it was
        auto seHouver = [&](Rotulo* r, std::optional<QString> O::*campo) {
            if ((*os).*campo) r->setText(*((*os).*campo));
        };
        lido(LBLOS, &O::NR_OS);
        lido(LBLRMR, &O::RMR);
        lido(LBLNR_NFE, &O::NR_DF);
        LBLDT_NFE->setText(os->DT_DF);
        seHouver(LBLCODPROD, &O::CODPROD);
        seHouver(LBLCODIGO, &O::CODIGO);
        seHouver(LBLPARTN, &O::PARTN);
        seHouver(LBLTIPOEQUIPA, &O::EQP);
        lido(LBLNOMEPRODUTO, &O::NOME_PRODUTO);
        lido(LBLPN_CLIENTE, &O::PN_CLIENTE);
        if (os->cSetor) lido(LBLSETOR, &O::NOME_SETOR);
        lido(LBLCTRLINTERNO, &O::CTRL_INTERNO);
        lido(LBLSERIE, &O::SERIE_PECA);
        lido(LBLSERIAL_CLIENTE, &O::SERIAL_CLIENTE);
        if (os->CCSP) {
            lido(LBLCCSP, &O::CCSP);
            lido(LBLNOMECCSP, &O::NOME_CCSP);
        }
        lido(LBLCS, &O::CS);
        lido(LBLCONTASERVICO, &O::NOME_SERVICO);
        lido(LBLDM, &O::DM);
        lido(LBLSITITEM, &O::SIT_ITEM);
        LBLDATAENTRADA->setText(os->DT_EM);
        LBLHORAENTRADA->setText(os->HR_EM);
        seHouver(LBLFUNCIONARIO_RCBTO, &O::USUARIO_OS);
        lido(LBLCODTEC, &O::CF_TEC, "0");
        lido(LBLSPROD, &O::S_PROD);
        // The description appears only together with its code, so a missing status code blanks
        // both labels. The order status below works the same way.
        LBLSTATUS_PRODUTO->setText(os->S_PROD ? os->SITPROD.value_or(QString()) : QString());
        lido(LBLSITOS, &O::SIT_OS);
        LBLSTATUSOS->setText(os->SIT_OS ? os->SITOS.value_or(QString()) : QString());
        lido(LBLNRFENTRADA, &O::NRFE);
        lido(LBLCTRLEPF, &O::CTRLEPF);
        // Without a control the number reads "0"; with a control whose number is Null it is empty.
        LBLNR_CTRLEPF->setText(os->CTRLEPF ? os->NR_CTRLEPF.value_or(QString()) : QStringLiteral("0"));
        lido(LBLCOBRA, &O::ZUZIV, "N");
        lido(LBLIBM, &O::IBM, "N");
        lido(LBLPNCORRETO, &O::PN_DIVERGE);
        // a stock unit has no customer: the party of the last order shown stays
        if (os->nCCSP == CCSP_ESTOQUE.valor()) {
            LBLCLIENTE->setText(QStringLiteral("PRODUTO DO ESTOQUE"));
        } else {
            lido(LBLCLIENTE, &O::RAZAO_SOCIAL);
            LBLTIPORAZAO->setText(QStringLiteral("CLIENTE"));
            lido(LBLIDtRS, &O::IDtRS, "0");
            lido(LBLCRS, &O::CRS, "0");
            lido(LBLCMZ, &O::CMZ);
        }
        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(0xFF);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(0xC0FFC0);
        // Set in both directions on each load, so the warning raised for one order goes away when
        // the next one is not divergent.
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);
        const QDate entrada = os->ENTRADA;
        // Whole days from entry to today: an entry ten days ago gives 10 and one made today gives
        // 0. An invalid entry date also gives 0, so LBLDIAS alone does not tell the two apart.
        G_DIAS_DECORRIDOS = entrada.isValid() ? entrada.daysTo(momento.data) : 0;
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));
        LBLFCDTHR_EMISSAO->setText(core::SESSAO().USUARIO + QStringLiteral("-") +
                                   momento.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-") +
                                   momento.horaTexto());
        // No order exists yet at this point; the temporary one is created by BtRetirar_Click.
        LBLPEDIDO->setText(QStringLiteral("Novo"));
        LBLTIPOESTOQUE->setText(TelaAcessoPecas::ESTOQUE_REPARO);
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        // Must come before the next statement, which looks up the description of the sale type by
        // the code in LBLcVDA.
        if (numeroDe(LBLPSE) == PROCESSO_SAIDA_OS_ENCERRADA.valor()) LBLcVDA->setText(TIPO_VENDA_OS.texto());
        LBLVENDA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLcVDA, QStringLiteral("vendaztr_idtipo"),
                                                        QStringLiteral("cVDA"), QStringLiteral("TIPO_VDA")));
    });
}

// ---------------------------------------------------------------------------------------------
// The temporary order

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::TXTOBSERVACAO_Change()
{
    trap("K088096", "GRAVAR_ESTOQUE_CENTRAL_SAIDA ", [this] {
        // one temporary order at a time
        if (!pedidoAberto()) BtRetirar->show();
    });
}

// The order of the steps matters. The stage is set first because CONSISTE branches on it, and a
// refusal ends here with nothing created. The temporary order must exist before the redraw, which
// locks the process frame while an order is open, and before the stock screen, which receives its
// number.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BtRetirar_Click()
{
    trap("K088030", "BtRetirar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("RETIRAR"));
        CONSISTE();
        if (G_VER == VER) return;
        GRAVAR_ZXTEMP_OSVDA();
        AJUSTAR_GRIDOSVDA_TEMP();
        INICIAR_TELA();
        BTESTOQUE_Click();
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::GRAVAR_ZXTEMP_OSVDA()
{
    trap("K088018", "GRAVAR_OSVDA", [this] {
        // The service:: prefix is needed: this method has the same name as the function that
        // writes the order, and without it the name would resolve to the method itself. The number
        // returned marks the order as open for the rest of the screen.
        LBLPedSERV->setText(
            QString::number(service::GRAVAR_ZXTEMP_OSVDA(LBLOS->text(), TIPO_VENDA_OS.valor(), core::SESSAO().CUS)));
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BTESTOQUE_Click()
{
    trap("K088009", "BtEstoque_Click", [this] {
        // The stage is kept in G_PROCESSO and then set to INICIAR. That also matters to
        // CARREGAR_GRIDOPEDIDO_TEMP, which leaves the buttons alone in SEL and FINALIZAR but
        // offers to close the order in other stages.
        G_PROCESSO = LBLPROCESSO->text();
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        G_CONTEXTO = QStringLiteral("OUTRAS SAIDA");
        const long long pse = numeroDe(LBLPSE);
        // Either of two processes counts as the closed-order exit. The result sets both the
        // operation name and whether this screen is passed as the caller, so the two stay
        // consistent.
        const bool vendaEncerrada = plataforma::Processo::lido(LBLPSE->text()) == PSE_BANCADA_RETIRAR ||
                                    pse == PROCESSO_SAIDA_OS_ENCERRADA.valor();
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = QStringLiteral("S.TECNICO");
        entrega.OPERACAO = vendaEncerrada ? QStringLiteral("OSVDA-ENCERRADA") : QStringLiteral("OSPE-S.TEC");
        entrega.cVDA = LBLcVDA->text();
        entrega.NRPEDIDO = LBLPedSERV->text();
        entrega.OS = LBLOS->text();
        entrega.IBM = LBLIBM->text();
        // only the closed-order exit lists what was picked
        entrega.chamador = vendaEncerrada ? this : nullptr;
        // The hand-over is given before Show, so the stock screen opens already knowing the order,
        // the sale type and the operation.
        Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>().prepararAbertura(entrega);
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE")).Show(true);
        // A temporary order now exists, even if no part was picked, so the way out offered is to
        // abort it rather than to leave.
        BtAbortar->show();
        BtSair->hide();
    });
}

// Turns the temporary order into a sale. The two result labels are emptied first, so if the
// closing yields nothing they stay blank instead of showing an earlier sale.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BTENCERRARPEDIDO_Click()
{
    trap("K088006", "BTENCERRARPEDIDO_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        LBLIDestq->clear();
        LBLNRPEDIDO->clear();
        const auto encerrada = ENCERRAR_PEDIDO_SAIDA(numeroDe(LBLPedSERV), LBLcVDA->text());
        if (encerrada) {
            LBLIDestq->setText(QString::number(encerrada->IDestq));
            LBLNRPEDIDO->setText(QString::number(encerrada->OSVDA));
        }
        // closed here or elsewhere, the order is no longer open
        LBLPedSERV->clear();
        // Runs after LBLPedSERV is cleared, because the redraw unlocks the process frame only when
        // no order is open.
        BTCANCELAR_Click();
        // once committed, the sale the exit became: its service order, status and parts
        if (encerrada) mensagem(DESCREVER_VENDA_PECAS(encerrada->OSVDA), INFORMACAO);
    });
}

// Shared by the abort button and Form_Unload, which ask the user beforehand; this method asks
// nothing. Clearing the label afterwards means that leaving the screen later neither asks again
// nor aborts the same order twice.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::descartarPedido()
{
    if (pedidoAberto()) ABORTAR_PEDIDO_SAIDA(numeroDe(LBLPedSERV));
    LBLPedSERV->clear();
}

// An order with nothing listed is dropped without a question, because the message is reached only
// when BTENCERRARPEDIDO is visible. After the discard the screen returns to its first stage.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BtAbortar_Click()
{
    trap("K-0374-00002", "BtAbortar_Click", [this] {
        // an order with items listed is thrown away only when the user confirms
        if (visivel(QStringLiteral("BTENCERRARPEDIDO")) &&
            mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        descartarPedido();
        BTCANCELAR_Click();
    });
}

// Only takes the screen back to its first stage; it does not discard an open order. The closing
// and abort handlers therefore clear LBLPedSERV before calling it.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BTCANCELAR_Click()
{
    trap("K-0374-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BtSair_Click()
{
    trap("K-0374-00008", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BTAJUDA_Click()
{
    trap("K-0374-00100", "BTAJUDA_Click", [] { avisarNaoDisponivel(); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::BTDETALHADO_Click()
{
    trap("K-0374-00105", "BTDETALHADO_Click", [] { avisarNaoDisponivel(); });
}

// ---------------------------------------------------------------------------------------------
// Grids

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0374-00031", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { services::AJUSTAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0374-00032", "CARREGAR_GRIDFLUXO_TRABALHO",
         [this] { services::CARREGAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS, 176, 179); });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0374-00018", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_PEDIDO_SAIDA(*GRIDPEDIDO); });
}

// Lists the sale whose number is in LBLNRPEDIDO, which is filled only by a successful closing.
// With no rows the grid and the buttons keep the visibility they had.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CARREGAR_GRIDPEDIDO()
{
    trap("K-0374-00019", "CARREGAR_GRIDPEDIDO", [this] {
        if (CARREGAR_GRADE_PEDIDO_SAIDA(*GRIDPEDIDO, CMBSEL->text(), numeroDe(LBLNRPEDIDO)) == 0) return;
        for (QWidget* w : std::initializer_list<QWidget*>{GRIDPEDIDO, BTENCERRARPEDIDO, BTESTOQUE}) w->show();
    });
}

void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::AJUSTAR_GRIDOSVDA_TEMP()
{
    trap("K088059", "AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        // The parts tab is hidden while its grid is empty; CARREGAR_GRIDOPEDIDO_TEMP shows it
        // again once there are lines.
        TABGERAL->setTabVisible(ABA_PECAS, false);
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, false);
    });
}

// Reloads the items of the temporary order together with their totals, and is what makes closing
// possible: BTENCERRARPEDIDO is shown here only after at least one line has been found.
void KORVANTE_FRMESTOQUE_OUTRASSAIDAS::CARREGAR_GRIDOPEDIDO_TEMP()
{
    trap("K088060", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this] {
        // Both totals go back to zero before anything else, so an empty or missing order does not
        // keep the amounts of the one before.
        VALOR_TOTAL_CPECA = Decimal();
        VALOR_TOTAL_PRODUTO = Decimal();
        // without an open order there is nothing to list
        if (!pedidoAberto()) {
            AJUSTAR_GRIDOSVDA_TEMP();
            return;
        }
        TABGERAL->setTabVisible(ABA_PECAS, false);
        const TotaisPedidoOs totais = CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, numeroDe(LBLPedSERV), false);
        VALOR_TOTAL_CPECA = totais.valor;
        // Only the sale total is rounded, to four places, so 12.34567 becomes 12.3457. The other
        // total is kept as the grid loader returned it.
        VALOR_TOTAL_PRODUTO = totais.venda.arredondado(4);
        // An order with no lines stops here, with the tab still hidden and no offer to close it.
        if (totais.linhas == 0) return;
        LBLQTDEITEM->setText(texto::textoNumero(totais.quantidade));
        LBLITEM->setText(QString::number(totais.linhas));
        GRIDPEDIDO->show();
        if (!em("SEL") && !em("FINALIZAR")) {
            BTENCERRARPEDIDO->show();
            BtAbortar->show();
            BtSair->hide();
        }
        // Shown last, when the grid and the counts are already filled.
        TABGERAL->setTabVisible(ABA_PECAS, true);
        FRAPEDIDO->show();
        LBLvPECA->setText(texto::formatar(VALOR_TOTAL_CPECA, QStringLiteral("##,###,##0.00")));
    });
}

}  // namespace service
