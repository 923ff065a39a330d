// The supervisor's budget: its controls, its frame (start-up, identity, clearing, combos, the
// buttons and pages of each action word), the save, help, cancel and exit, the search and the part
// view of the budget's parts.

#include "KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/codigos.h"

#include "service/bench/bancada_fluxo.h"
#include "service/comum/linhas_grade.h"
#include "service/comum/mensagem_os.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "services/combos.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// A value label with its figure to the right (money, days).
Rotulo* aDireita(Rotulo* r)
{
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

}  // namespace

KORVANTE_FRMORCA_SUPERVISORTEC::KORVANTE_FRMORCA_SUPERVISORTEC()
    : TelaOrcamento(QStringLiteral("KORVANTE_FRMORCA_SUPERVISORTEC"))
{
    setWindowTitle(QStringLiteral("OS - ORÇAMENTO SUPERVISOR TÉCNICO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls are made in the constructor because Form_Load already writes into one of them,
    // LBLFORMULARIO.
    criarControles();
}

// Builds the window from top to bottom and wires the events last. The wiring lists take the
// control pointers by value, so a control created after them would be wired through a pointer that
// is not yet set.
void KORVANTE_FRMORCA_SUPERVISORTEC::criarControles()
{
    // The addresses of the pointers are passed, so the call itself can set these members.
    // LIMPAR_CAMPOS empties the terms and amounts among them, since the user can't see a leftover
    // value in a hidden label.
    criarOcultosDoOrcamento({
        {&LBLCODTEC, "LBLCODTEC"},
        {&LBLvSERV, "LBLvSERV"},
        {&LBLvDesc, "LBLvDesc"},
        {&LBLvFat, "LBLvFat"},
        {&LBLTOpfi, "LBLTOpfi"},
        {&LBLfOpfi, "LBLfOpfi"},
        {&LBLOpfi, "LBLOpfi"},
        {&LBLpOPFI, "LBLpOPFI"},
        {&LBLTPAR, "LBLTPAR"},
    });
    criarBusca();
    criarFaixa();

    // The order of these captions has to match the ABA_ constants, because the pages are fetched
    // by index just below and MOSTRAR_OBJETOS enables them by the same index. A caption inserted
    // in the middle shifts the pages after it.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6780);
    for (const char* a :
         {"Ordem de Serviço", "Orçamento", "Orçamento F. Tabela", "Supervisor Tecnico", "Técnico", "CTRLEPF"})
        TABGERAL->acrescentarAba(QString::fromUtf8(a));
    criarAbaOrdem(TABGERAL->pagina(ABA_ORDEM));
    criarAbaOrcamento(TABGERAL->pagina(ABA_ORCAMENTO));
    criarAbaForaTabela(TABGERAL->pagina(ABA_FORA_TABELA));
    criarAbaSupervisor(TABGERAL->pagina(ABA_SUPERVISOR));
    criarAbaTecnico(TABGERAL->pagina(ABA_TECNICO));
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF));

    criarBarra({
        {&BTANULAR, "BTANULAR", "ANULAR"},
        {&BTPECA, "BTPECA", "ESTOQUE"},
        // Alt+S is the save's: the exit beside it answers Alt+I
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BtSair, "BtSair", "Sa&ir"},
        {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA "},
    });

    // events
    using Tela = KORVANTE_FRMORCA_SUPERVISORTEC;
    processo::ligar(this, &Eventos::Click,
                    {{OPTOS, &Tela::OPTOS_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {GRIDPEDIDO, &Tela::GRIDPEDIDO_Click},
                     {BTANULAR, &Tela::BTANULAR_Click},
                     {CMBPRAZO, &Tela::CMBPRAZO_Click},
                     {CMBTIPO_OPFI, &Tela::CMBTIPO_OPFI_Click},
                     {CMBFORMA_OPFI, &Tela::CMBFORMA_OPFI_Click},
                     {CMBOPERACAO_FINANCEIRA, &Tela::CMBOPERACAO_FINANCEIRA_Click},
                     {CMBPARCELA, &Tela::CMBPARCELA_Click},
                     {CMBPRAZO_OPFI, &Tela::CMBPRAZO_OPFI_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {TXTVLMAOOBRA, &Tela::TXTVLMAOOBRA_KeyPress},
                                 {TXTDESCONTO, &Tela::TXTDESCONTO_KeyPress}});
    processo::ligar(this, &Eventos::LostFocus,
                    {{TXTVLMAOOBRA, &Tela::TXTVLMAOOBRA_LostFocus},
                     {TXTDESCONTO, &Tela::TXTDESCONTO_LostFocus},
                     {MSKDT_VCTO, &Tela::MSKDT_VCTO_LostFocus}});
    TXTDESCRSERVTECNICO->Change = [this] { TXTDESCRSERVTECNICO_Change(); };
}

// Lays out the parts, totals and payment page. Several frames share a place on purpose of display:
// the code that shows one has to hide its neighbour, as the comments at those frames tell.
void KORVANTE_FRMORCA_SUPERVISORTEC::criarAbaOrcamento(QWidget* pagina)
{
    FRAORCA = legendado(criar<Moldura>("FRAORCA", 60, 60, 11520, 6180, pagina), "PEÇAS APLICADAS AO ORÇAMENTO");
    auto rotulo = [this](const char* nome, const char* legenda, int esquerda, int topo, int largura, QWidget* pai) {
        return titulo(nome, legenda, esquerda, topo, largura, pai);
    };
    // Every figure made through this helper is right-aligned, so amounts under each other line up;
    // the part's code and description come through it too, by way of acima.
    auto valor = [this](const char* nome, int esquerda, int topo, int largura, QWidget* pai) {
        return aDireita(quadro(nome, esquerda, topo, largura, pai));
    };
    // A value with its caption above it, or, in the totals, at its left.
    auto acima = [&](const char* nomeLegenda, const char* legenda, const char* nome, int esquerda, int topo,
                     int largura, QWidget* pai) {
        // The caption sits at topo and the value 240 units lower: LBLCODIGOPE, called with 300,
        // has its caption at 300 and its value at 540.
        rotulo(nomeLegenda, legenda, esquerda, topo, largura, pai);
        return valor(nome, esquerda, topo + 240, largura, pai);
    };
    // FRATOTALPEDIDO is read when the helper runs, not when it is defined, so it may be written
    // before the frame exists. Its calls, however, must stay below the line that creates the
    // frame.
    auto aoLado = [&](const char* nomeLegenda, const char* legenda, const char* nome, int topo) {
        rotulo(nomeLegenda, legenda, 120, topo, 1400, FRATOTALPEDIDO);
        return valor(nome, 1560, topo, 1680, FRATOTALPEDIDO);
    };
    rotulo("LBLMDESCRSERVICO", "DESCRIÇÃO DO SERVIÇO", 120, 240, 5400, FRAORCA);
    TXTDESCRSERVICO = criar<CaixaTexto>("TXTDESCRSERVICO", 120, 480, 11280, 360, FRAORCA);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 960, 7800, 2400, FRAORCA);

    // Takes exactly the rectangle of GRIDPEDIDO (120, 960, 7800 by 2400), so the two are shown in
    // turn: GRIDPEDIDO_Click puts this frame in the grid's place and BTANULAR_Click puts the grid
    // back.
    FRAITENSELPE = legendado(criar<Moldura>("FRAITENSELPE", 120, 960, 7800, 2400, FRAORCA), "ITEM SELECIONADO");
    LBLCODIGOPE = acima("LBLMCODIGOPE", "CÓDIGO", "LBLCODIGOPE", 120, 300, 1800, FRAITENSELPE);
    LBLDESCRICAOPE = acima("LBLMDESCRICAOPE", "DESCRIÇÃO DA PEÇA", "LBLDESCRICAOPE", 2040, 300, 5600, FRAITENSELPE);
    rotulo("LBLMQTDPE", "QTDE", 120, 960, 1200, FRAITENSELPE);
    TXTQTDPE = criar<CaixaTexto>("TXTQTDPE", 120, 1200, 1200, 360, FRAITENSELPE);
    rotulo("LBLMVALORPE", "VALOR", 1440, 960, 1800, FRAITENSELPE);
    TXTVALORPE = criar<CaixaTexto>("TXTVALORPE", 1440, 1200, 1800, 360, FRAITENSELPE);

    FRATOTALPEDIDO = legendado(criar<Moldura>("FRATOTALPEDIDO", 8040, 960, 3360, 2400, FRAORCA), "TOTAIS");
    LBLVLPECA = aoLado("LBLMVLPECA", "PEÇAS", "LBLVLPECA", 300);
    LBLVLTOTAL = aoLado("LBLMVLTOTAL", "TOTAL", "LBLVLTOTAL", 720);
    LBLVLOCSURCHARGE = aoLado("LBLMVLOCSURCHARGE", "EXCEDENTE OC", "LBLVLOCSURCHARGE", 1140);

    FRAOPFI_OPERACAO = legendado(criar<Moldura>("FRAOPFI_OPERACAO", 120, 3480, 5640, 2580, FRAORCA), "PAGAMENTO");
    rotulo("LBLMTIPO_OPFI", "TIPO DE PAGAMENTO", 120, 240, 5400, FRAOPFI_OPERACAO);
    CMBTIPO_OPFI = criar<Combo>("CMBTIPO_OPFI", 120, 480, 5400, 330, FRAOPFI_OPERACAO);
    rotulo("LBLMFORMA_OPFI", "FORMA DE PAGAMENTO", 120, 900, 5400, FRAOPFI_OPERACAO);
    CMBFORMA_OPFI = criar<Combo>("CMBFORMA_OPFI", 120, 1140, 5400, 330, FRAOPFI_OPERACAO);
    rotulo("LBLMOPERACAO_FINANCEIRA", "COBRANÇA", 120, 1560, 5400, FRAOPFI_OPERACAO);
    CMBOPERACAO_FINANCEIRA = criar<Combo>("CMBOPERACAO_FINANCEIRA", 120, 1800, 5400, 330, FRAOPFI_OPERACAO);

    // Starts at the same corner as FRAOPFI_VENCTO (5880, 3480), so if both were visible one would
    // cover the other. It ends at 3480 + 1500 = 4980, just above FRAOC at 5040, which leaves 60
    // units to grow.
    FRAOPFI_PARCELA =
        legendado(criar<Moldura>("FRAOPFI_PARCELA", 5880, 3480, 5520, 1500, FRAORCA), "FORMA DE PARCELAMENTO");
    tabela<Combo>(FRAOPFI_PARCELA, {{&CMBPARCELA, "CMBPARCELA", 120, 360, 2000, 330},
                                    {&CMBPRAZO_OPFI, "CMBPRAZO_OPFI", 120, 840, 5280, 330}});

    FRAOPFI_VENCTO = legendado(criar<Moldura>("FRAOPFI_VENCTO", 5880, 3480, 2400, 900, FRAORCA), "VENCIMENTO");
    MSKDT_VCTO = criar<MascaraEdicao>("MSKDT_VCTO", 120, 360, 1600, 330, FRAOPFI_VENCTO);
    MSKDT_VCTO->setMaskValue(QStringLiteral("##/##/####"));

    FRAOC = legendado(criar<Moldura>("FRAOC", 5880, 5040, 5520, 1020, FRAORCA), "ORDEM COMPRA");
    rotulo("LBLMVLOC", "VALOR DA ORDEM DE COMPRA", 120, 300, 3000, FRAOC);
    LBLVLOC = valor("LBLVLOC", 3240, 300, 2160, FRAOC);
}

// Labour and discount each have a box to type in and, to its right, a label for the figure. Key
// presses and loss of focus are wired for the boxes; the other amounts on this page have a label
// alone and can't be typed.
void KORVANTE_FRMORCA_SUPERVISORTEC::criarAbaSupervisor(QWidget* pagina)
{
    // Created before the helpers below are called, because they use FRASUPERVISOR as the parent of
    // what they make.
    FRASUPERVISOR = legendado(criar<Moldura>("FRASUPERVISOR", 60, 60, 11520, 6180, pagina), "ORÇAMENTO");
    auto rotulo = [this](const char* nome, const char* legenda, int esquerda, int topo, int largura) {
        return titulo(nome, legenda, esquerda, topo, largura, FRASUPERVISOR);
    };
    auto valor = [this](const char* nome, int esquerda, int topo) {
        return aDireita(quadro(nome, esquerda, topo, 1800, FRASUPERVISOR));
    };
    rotulo("LBLMVLMAOOBRA", "MÃO DE OBRA", 120, 300, 1800);
    TXTVLMAOOBRA = criar<CaixaTexto>("TXTVLMAOOBRA", 120, 540, 1800, 360, FRASUPERVISOR);
    LBLVLMAOOBRA = valor("LBLVLMAOOBRA", 2040, 570);
    rotulo("LBLMVLTERCERIZACAO", "TERCERIZAÇÃO", 4000, 300, 1800);
    LBLVLTERCERIZACAO = valor("LBLVLTERCERIZACAO", 4000, 570);
    rotulo("LBLMVLTOTSERVICO", "TOTAL SERVIÇO", 6000, 300, 1800);
    LBLVLTOTSERVICO = valor("LBLVLTOTSERVICO", 6000, 570);
    rotulo("LBLMDESCONTO", "DESCONTO", 120, 1080, 1800);
    TXTDESCONTO = criar<CaixaTexto>("TXTDESCONTO", 120, 1320, 1800, 360, FRASUPERVISOR);
    LBLvDESCONTO = valor("LBLvDESCONTO", 2040, 1350);
    rotulo("LBLMPRAZO", "PRAZO DE ENTREGA", 120, 1860, 3000);
    CMBPRAZO = criar<Combo>("CMBPRAZO", 120, 2100, 3000, 330, FRASUPERVISOR);
    LBLPrzE = valor("LBLPrzE", 3240, 2100);
    rotulo("LBLMDTPRAZO", "DATA PREVISTA", 5160, 1860, 1800);
    MSKDTPRAZO = criar<MascaraEdicao>("MSKDTPRAZO", 5160, 2100, 1600, 330, FRASUPERVISOR);
    MSKDTPRAZO->setMaskValue(QStringLiteral("##/##/####"));
}

// The boxes here look like entries, but MOSTRAR_OBJETOS disables their frame when an order is
// selected, so the supervisor reads the technician's text without changing it.
void KORVANTE_FRMORCA_SUPERVISORTEC::criarAbaTecnico(QWidget* pagina)
{
    FRATECNICO = legendado(criar<Moldura>("FRATECNICO", 60, 60, 11520, 6180, pagina), "ORÇAMENTO DO TECNICO");
    auto rotulo = [this](const char* nome, const char* legenda, int esquerda, int topo, int largura) {
        return titulo(nome, legenda, esquerda, topo, largura, FRATECNICO);
    };
    rotulo("LBLMDEFEITO", "DEFEITO DETECTADO PELO TECNICO", 120, 300, 5400);
    TXTDEFEITO = criar<CaixaTexto>("TXTDEFEITO", 120, 540, 11280, 360, FRATECNICO);
    rotulo("LBLMDETTECNICO", "DETALHES TÉCNICO", 120, 1020, 5400);
    TXTDETTECNICO = criar<CaixaTexto>("TXTDETTECNICO", 120, 1260, 11280, 360, FRATECNICO);
    rotulo("LBLMDESCRSERVTECNICO", "DESCRIÇÃO DO SERVIÇO TECNICO", 120, 1740, 5400);
    // The one text box of the screen with a Change handler, set at the end of criarControles.
    TXTDESCRSERVTECNICO = criar<CaixaTexto>("TXTDESCRSERVTECNICO", 120, 1980, 11280, 360, FRATECNICO);
    rotulo("LBLMHRT", "HORA TECNICA PREVISTA", 120, 2460, 2400);
    MSKHRT = criar<MascaraEdicao>("MSKHRT", 120, 2700, 1000, 330, FRATECNICO);
    MSKHRT->setMaskValue(QStringLiteral("##:##"));
    rotulo("LBLMPOSICAO_ORCA", "POSIÇÃO DO TÉCNICO(A).:", 2640, 2460, 3000);
    LBLPOSICAO_ORCA = quadro("LBLPOSICAO_ORCA", 2640, 2700, 5400, FRATECNICO);
    rotulo("LBLMTECNICO", "TÉCNICO", 8160, 2460, 3000);
    LBLTECNICO = quadro("LBLTECNICO", 8160, 2700, 3240, FRATECNICO);
}

// A page for reading: MOSTRAR_OBJETOS opens its tab when LBLNR_CTRLEPF holds a number and disables
// the frame.
void KORVANTE_FRMORCA_SUPERVISORTEC::criarAbaCtrlepf(QWidget* pagina)
{
    FRACTRLEPF = legendado(criar<Moldura>("FRACTRLEPF", 60, 60, 11520, 6180, pagina), "TERCERIZAÇÃO");
    titulo("LBLMCTRLEPF", "TIPO", 120, 300, 3000, FRACTRLEPF);
    LBLCTRLEPF = quadro("LBLCTRLEPF", 120, 540, 3000, FRACTRLEPF);
    titulo("LBLMNR_CTRLEPF", "NR CTRLEPF", 3240, 300, 2000, FRACTRLEPF);
    LBLNR_CTRLEPF = quadro("LBLNR_CTRLEPF", 3240, 540, 2000, FRACTRLEPF);
}

// ---------------------------------------------------------------------------------------------
// The frame

void KORVANTE_FRMORCA_SUPERVISORTEC::Form_Load()
{
    trap("K-0084-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("ORÇAMENTO STEC");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // Comes last, when the window has its place and the form's name is set, so the start page
        // opens on a screen that is ready.
        irPara("INICIAR");
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::INICIAR_TELA()
{
    trap("K-0084-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::IDENTIFICAR_FORMULARIO()
{
    trap("K-0084-00001", "IDENTIFICAR_FORMULARIO",
         [this] { identificar(CFS_ORCAMENTO_SUPERVISOR, PSE_ORCAMENTO_SUPERVISOR); });
}

// Empties the screen between two orders. A control or member added to this screen that holds
// something of an order has to be added here too, or its value stays for the next order.
void KORVANTE_FRMORCA_SUPERVISORTEC::LIMPAR_CAMPOS()
{
    trap("K-0084-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCCSP, LBLMOEDA, LBLNOMEPRODUTO, LBLSERIE, LBLCRS, LBLSITOS, LBLTECNICO, LBLpOTec,
                          LBLVLTOTAL, LBLvFat, LBLvPECA, LBLVLPECA, LBLVLTOTSERVICO, LBLVLTERCERIZACAO, LBLPrzE})
            r->clear();
        for (CaixaTexto* t :
             {TXTDESCRSERVTECNICO, TXTDETTECNICO, TXTDEFEITO, TXTDESCONTO, TXTDESCRSERVICO, TXTVLMAOOBRA, TXTOBS})
            t->clear();
        for (Combo* c : {CMBOPERACAO_FINANCEIRA, CMBFORMA_OPFI, CMBTIPO_OPFI}) c->setTextValue(QString());
        // The date box is reset by giving it its own mask again, so ##/##/#### remains in force;
        // MSKDTPRAZO is treated the same way further down.
        MSKDT_VCTO->setMaskValue(MSKDT_VCTO->Mask());
        for (Marcador* m : OP) m->setValue(0);
        // what was chosen or computed for one order never reaches the next: the codes of the terms,
        // the term combos, the deadline and every value
        for (Rotulo* r : {LBLSPS_NEW, LBLTOpfi, LBLfOpfi, LBLOpfi, LBLpOPFI, LBLTPAR, LBLvSERV, LBLvDesc, LBLVLMAOOBRA,
                          LBLvDESCONTO, LBLVLOCSURCHARGE})
            r->clear();
        for (Combo* c : {CMBPRAZO, CMBPRAZO_OPFI, CMBPARCELA}) c->setTextValue(QString());
        MSKDTPRAZO->setMaskValue(MSKDTPRAZO->Mask());
        // calculo_ is a member and not a control, so none of the loops above reaches it; left as
        // it was, it would carry the previous order's calculation.
        calculo_ = {};
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CARREGAR_COMBO()
{
    trap("K-0084-00004", "CARREGAR_COMBO", [this] {
        // The lists are loaded when an order has been selected; under another action word the
        // method does nothing.
        if (!acaoEh("SEL")) return;
        // The payment types are restricted by the column SELR with the value "S"; the delivery
        // terms below are asked for without such a filter. CMBFORMA_OPFI and
        // CMBOPERACAO_FINANCEIRA are not filled at this point.
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_OPFI, QStringLiteral("finztr_opfi_tipo"),
                                              QStringLiteral("TIPO_OPFI"), QStringLiteral("SELR"), QStringLiteral("S"));
        services::CARREGAR_COMBO_TABELA(*CMBPRAZO, QStringLiteral("VENDAZTR_PRAZO_ENTREGA"),
                                        QStringLiteral("PRAZO_ENTREGA"));
    });
}

// The one rule for offering the save, asked again whenever the buttons are shown. CONCLUIR counts
// beside SEL because BtSalvar_Click sets that word before it checks the entries, and a check that
// stops the save leaves it standing. Under SEL a status of 260 gives true and 415 gives false;
// under INICIAR the answer is false whatever the status, and an empty LBLSPS matches neither
// status.
bool KORVANTE_FRMORCA_SUPERVISORTEC::salvarOferecido() const
{
    // the budgets the technician finished for the customer, a board swap's (264) as any other (260)
    return (acaoEh("SEL") || acaoEh("CONCLUIR")) &&
           plataforma::umDe(plataforma::Status::lido(LBLSPS->text()),
                            {SPS_AGUARDA_SUPERVISOR_ORCAMENTO, SPS_ORCAMENTO_TROCA_PLACA});
}

// Save and cancel appear and disappear together, on one reading of the rule.
void KORVANTE_FRMORCA_SUPERVISORTEC::mostrarSalvar()
{
    const bool oferecido = salvarOferecido();
    BtSalvar->setVisible(oferecido);
    BTCANCELAR->setVisible(oferecido);
}

void KORVANTE_FRMORCA_SUPERVISORTEC::MOSTRAR_BOTOES()
{
    trap("K-0084-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->setVisible(true);
        BtSair->setVisible(true);
        // BTANULAR belongs to the part view, which GRIDPEDIDO_Click opens, so a page starts
        // without it.
        for (Botao* b : {BTANULAR, BTPECA}) b->setVisible(false);
        mostrarSalvar();
    });
}

// Hides the frames first and then shows what the action word needs, so nothing of the previous
// page lingers. A word with no branch here, such as CONCLUIR, would leave just the buttons and no
// page. GRIDDADOS is not in the hiding list: INICIAR shows it and SEL hides it, each in its own
// branch.
void KORVANTE_FRMORCA_SUPERVISORTEC::MOSTRAR_OBJETOS()
{
    trap("K-0084-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, TABGERAL, FRAMOSTRA, FRAORDEMSERVICO, FRAORCA,
                                             FRAFORATABELA, FRASUPERVISOR, FRATECNICO, FRACTRLEPF, FRAITENSELPE})
            w->setVisible(false);
        FRAMOSTRA->setTitle(QString());
        // a page the order does not offer keeps its tab, disabled
        TABGERAL->setTabEnabled(ABA_ORDEM, true);
        // Counts on the constants from ABA_ORCAMENTO to ABA_CTRLEPF being consecutive, with
        // ABA_ORDEM outside the range; a new page has to fall within it to be disabled here.
        for (int aba = ABA_ORCAMENTO; aba <= ABA_CTRLEPF; ++aba) TABGERAL->setTabEnabled(aba, false);
        // If the part view was open, GRIDPEDIDO_Click had hidden this grid; without this line the
        // next budget would show neither the grid nor the part.
        GRIDPEDIDO->setVisible(true);

        if (acaoEh("INICIAR")) {
            AJUSTAR_GRIDFLUXO_TRABALHO();
            AJUSTAR_GRIDPEDIDO();
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            GRIDDADOS->setGeometry(px(120), px(2640), px(11760), px(5655));
            // Has to be shown explicitly, because the SEL branch hid it when an order was opened.
            GRIDDADOS->setVisible(true);
            // every return to the start searches by internal control number
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
        } else if (acaoEh("SEL")) {
            GRIDDADOS->setVisible(false);
            TABGERAL->setVisible(true);
            FRAMOSTRA->setVisible(true);
            // the order's page is in front and the help line's place lies under the tabs: the
            // strip's caption says what the budget waits for
            FRAMOSTRA->setTitle(QStringLiteral("INFORME SERVIÇO E PAGAMENTO NA ABA Orçamento E VALORES E PRAZO NA ABA "
                                               "Supervisor Tecnico, DEPOIS TECLE SALVAR"));
            FRAORDEMSERVICO->setVisible(true);
            TABGERAL->setTabEnabled(ABA_ORCAMENTO, true);
            FRAORCA->setVisible(true);
            FRATOTALPEDIDO->setVisible(true);
            FRAOPFI_OPERACAO->setVisible(true);
            // Instalments, due date and purchase order start hidden for each selected order, so a
            // frame opened for the previous one doesn't remain.
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPFI_PARCELA, FRAOPFI_VENCTO, FRAOC})
                w->setVisible(false);
            TABGERAL->setTabEnabled(ABA_SUPERVISOR, true);
            FRASUPERVISOR->setVisible(true);
            FRASUPERVISOR->setEnabled(true);
            TABGERAL->setTabEnabled(ABA_TECNICO, true);
            FRATECNICO->setVisible(true);
            // Disabling a frame disables the controls inside it, which is what makes the
            // technician's page read-only while the supervisor's, enabled above, takes entries.
            FRATECNICO->setEnabled(false);
            const QString ctrlepf = LBLNR_CTRLEPF->text();
            // Both an empty text and "0" stand for no number: with either the tab stays disabled,
            // while "1532" opens it for reading.
            if (!ctrlepf.isEmpty() && ctrlepf != QLatin1String("0")) {
                TABGERAL->setTabEnabled(ABA_CTRLEPF, true);
                FRACTRLEPF->setVisible(true);
                FRACTRLEPF->setEnabled(false);
            }
            // Brings the order's page to the front, whichever tab the previous order was left on.
            TABGERAL->setTab(ABA_ORDEM);
        }
    });
}

// Saves in a fixed order: set the word, check the entries, calculate, write, report. The check may
// end it early, with nothing written.
void KORVANTE_FRMORCA_SUPERVISORTEC::BtSalvar_Click()
{
    trap("K-0084-00103", "BtSalvar_Click", [this] {
        // Set before the check and the writers, so that they run under the word of the conclusion
        // and not under SEL.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        // CONSISTE answers through the global G_VER and not by a return value, so the test has to
        // follow at once, before another call can change it.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // what is stored is what the entries give now, whatever was typed since the last calculation
        CALCULAR_ORCAMENTO();
        // The order number and the new status are copied into locals, so the closing message
        // doesn't depend on the labels; LBLSPS_NEW, for one, is emptied by LIMPAR_CAMPOS.
        const QString os = LBLOS->text();
        QString novo;
        const bool gravado = gravarPasso([this, &novo](bool) {
            // Runs first because it settles the status: LBLSPS_NEW is read right after it, and the
            // four writers come later in the same step.
            ATUALIZAR_STATUSMERIDANO();
            // novo is captured by reference, as the message that uses it is built after the step
            // has ended.
            novo = LBLSPS_NEW->text();
            GRAVAR_OS_ORCA();
            GRAVAR_OS_ORCA_POSICAO();
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_FLUXO_TRABALHO();
        });
        // the save says what it wrote: the order and the status it took
        if (gravado) mensagem(registros::mensagemOsGravada(os, "GRAVADA", novo, {}), INFORMACAO);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::BTCANCELAR_Click()
{
    trap("K-0084-00101", "BTCancelar_Click", [this] { voltarAoInicio(); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::BtSair_Click()
{
    trap("K-0084-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::BTAJUDA_Click()
{
    trap("K-0084-00100", "BTAJUDA_Click", [this] { abrirAjuda(); });
}

// ---------------------------------------------------------------------------------------------
// Search and the part view

void KORVANTE_FRMORCA_SUPERVISORTEC::OPTOS_Click()
{
    trap("K-0084-00027", "OPTOS_Click", [this] { escolherBusca(ModoNumero::OS); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::OPTCTRLI_Click()
{
    // Also called directly by MOSTRAR_OBJETOS when this option is already chosen on returning to
    // the start, so it must work without a real click behind it.
    trap("K-0084-00026", "OPTCTRLI_Click", [this] { escolherBusca(ModoNumero::CTRLI); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::OPTSERIE_Click()
{
    trap("K-0084-00025", "OPTSERIE_Click", [this] { escolherBusca(ModoNumero::SERIE); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference, so a change teclaDoNumero makes to the key reaches the
    // caller; captured by value, it would be lost.
    trap("K-0084-00024", "TXTNUMERO_KeyPress", [this, &KeyAscii] { teclaDoNumero(KeyAscii); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRIDDADOS_Click()
{
    trap("K-0084-00017", "GRIDDADOS_Click", [this] { escolherDaLista(); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRIDPEDIDO_Click()
{
    trap("K-0084-00018", "GRIDPEDIDO_Click", [this] {
        // the caption row, or a grid without parts, shows nothing
        if (GRIDPEDIDO->Rows() <= 1 || GRIDPEDIDO->MouseRow() == 0) return;
        // The part is taken from the list pecas_ by the grid's row, not from the text of the
        // cells, so the columns can change without touching this handler. A row that has no part
        // gives null and the click is ignored.
        const LinhaOrcaPeca* peca = linhas::daLinha(pecas_, GRIDPEDIDO->Row());
        if (!peca) return;
        BTANULAR->setVisible(true);
        // While a part is shown, save, cancel and stock are out of reach, which leaves BTANULAR as
        // the way back to the list.
        for (Botao* b : {BTCANCELAR, BTPECA, BtSalvar}) b->setVisible(false);
        LBLCODIGOPE->setText(peca->CODIGO);
        LBLDESCRICAOPE->setText(peca->NOME_PRODUTO);
        TXTQTDPE->setText(peca->QTDE);
        TXTVALORPE->setText(peca->UNITARIO);
        GRIDPEDIDO->setVisible(false);
        FRAITENSELPE->setVisible(true);
        // The quantity and value sit in text boxes, but with the frame disabled they can't be
        // edited: this is a view of the part and nothing is written back.
        FRAITENSELPE->setEnabled(false);
    });
}

// Undoes what GRIDPEDIDO_Click did: the frame gives its place back to the grid and the hidden
// buttons are reconsidered.
void KORVANTE_FRMORCA_SUPERVISORTEC::BTANULAR_Click()
{
    trap("K-0084-00006", "BTANULAR_Click", [this] {
        BTANULAR->setVisible(false);
        FRAITENSELPE->setVisible(false);
        GRIDPEDIDO->setVisible(true);
        // Asks the rule again instead of simply showing the buttons; otherwise, closing the part
        // view would offer the save on a budget whose status doesn't allow it.
        mostrarSalvar();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    // The layout is made by a free function outside this class, which receives the grid; this
    // method supplies GRIDDADOS, the list the start page shows, and is called there before the
    // grid becomes visible.
    trap("K-0084-00012", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS); });
}

}  // namespace service
