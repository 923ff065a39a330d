// The technical budget bench: its controls, its frame (start-up, identity, clearing, combos, the
// buttons, tabs and captions of each action word and status), help, cancel, exit and the return
// to the technician bench.

#include "KORVANTE_FRMORCA_TECNICO.h"
#include "service/codigos.h"

#include "service/bench/KORVANTE_FRMTECNICO.h"

#include "service/bench/bancada_fluxo.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "services/combos.h"
#include "services/status_fluxo.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// Construction only builds and wires the controls. What depends on the session or on an order
// waits for Form_Load and the state changes, so nothing here may read an order's labels.
KORVANTE_FRMORCA_TECNICO::KORVANTE_FRMORCA_TECNICO() : TelaOrcamento(QStringLiteral("KORVANTE_FRMORCA_TECNICO"))
{
    setWindowTitle(QStringLiteral("OS - ORÇAMENTO TÉCNICO"));
    // The size is given in the same units as every control position below and goes through px.
    // Form_Load passes the same 12000 by 9000 to posicionar, so a change of size has to be made in
    // both places.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
}

// Builds from the outside in: hidden labels, search, strip, tab control, pages, buttons, and the
// events last. The control pointers have no initial value in the class, so an event line moved
// above the creation of its control would use a pointer that points nowhere.
void KORVANTE_FRMORCA_TECNICO::criarControles()
{
    // These labels serve as the screen's variables rather than as display. CARREGAR_COMBO, for
    // one, writes LBLSPR and then passes it on as the filter of a list.
    criarOcultosDoOrcamento({
        {&LBLSITUACAO, "LBLSITUACAO"},
        {&LBLSTS, "LBLSTS"},
        {&LBLSPR, "LBLSPR"},
        {&LBLCTR, "LBLCTR"},
        {&LBLSIT_ORCA, "LBLSIT_ORCA"},
    });
    criarBusca();
    criarFaixa();

    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6780);
    // The position in this list is the page number used by the ABA_ constants: "Iniciar Reparo" is
    // entry 2 and so ABA_REPARO. Inserting or moving a caption means renumbering the constants
    // too. That same caption is only a starting value, since MOSTRAR_OBJETOS replaces it with the
    // words of the current state.
    const char* abas[6] = {"Ordem de Serviço", "Orçamento do Técnico", "Iniciar Reparo", "Orçamento Fora Tabela",
                           "Pedido",           "Laudo Técnico"};
    for (const char* a : abas) TABGERAL->acrescentarAba(QString::fromUtf8(a));
    // The pages can be filled only after the loop above has added them, because pagina is asked
    // for each one by its number.
    criarAbaOrdem(TABGERAL->pagina(ABA_ORDEM));
    criarAbasDoOrcamento();
    criarBotoes();

    // events
    using Tela = KORVANTE_FRMORCA_TECNICO;
    // Each pair ties one control to a method of this class. A new button needs its entry here as
    // well as its creation in criarBotoes; without it, this table gives the button no handler.
    processo::ligar(this, &Eventos::Click,
                    {{OPTOS, &Tela::OPTOS_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {CMBPOSICAO_ORCA, &Tela::CMBPOSICAO_ORCA_Click},
                     {CMBSOLUCAO, &Tela::CMBSOLUCAO_Click},
                     {OPTDIV, &Tela::OPTDIV_Click},
                     {OPTOK, &Tela::OPTOK_Click},
                     {BTINICIAR, &Tela::BTINICIAR_Click},
                     {BTPARAR, &Tela::BTPARAR_Click},
                     {BTREPARO, &Tela::BTREPARO_Click},
                     {BtRetirar, &Tela::BtRetirar_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTVOLTAR, &Tela::BTVOLTAR_Click}});
    // A combo can stand in both tables: CMBSOLUCAO answers to a click and to a key, each through
    // its own method.
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBPOSICAO_ORCA, &Tela::CMBPOSICAO_ORCA_KeyPress},
                                 {CMBSOLUCAO, &Tela::CMBSOLUCAO_KeyPress},
                                 {CMBSITPRODUTO, &Tela::CMBSITPRODUTO_KeyPress}});
    // The hour field's two events are set directly on the control, one for each change of its
    // content and one for when the technician leaves it.
    MSKHRT->Change = [this] { MSKHRT_Change(); };
    MSKHRT->LostFocus = [this] { MSKHRT_LostFocus(); };
}

// Extends the order page of the base class. The base call has to come first, because
// FRAORDEMSERVICO, the parent of the two grids added below, is not created in this class.
void KORVANTE_FRMORCA_TECNICO::criarAbaOrdem(QWidget* pagina)
{
    TelaOrcamento::criarAbaOrdem(pagina);
    LBLSITUACAO_ORCA = valor("LBLSITUACAO_ORCA", "ORÇAMENTO", 7800, 2880, 3440);
    // The grids stand side by side: the first runs from 120 to 5720, the second from 5800 to
    // 11400. Widening one means moving or narrowing the other.
    tabela<Grade>(FRAORDEMSERVICO, {{&GRIDRELSERVICO, "GRIDRELSERVICO", 120, 4380, 5600, 1680},
                                    {&GRIDFICHATEC, "GRIDFICHATEC", 5800, 4380, 5600, 1680}});
}

// Fills pages 1 to 5 of the tab control, leaving page 3 to the base class. Positions are relative
// to the parent given last, so a top of 540 inside FRATECNICO is counted from that frame and not
// from the window.
void KORVANTE_FRMORCA_TECNICO::criarAbasDoOrcamento()
{
    auto rotulo = [this](const char* nome, const char* legenda, int esquerda, int topo, int largura, QWidget* pai) {
        return titulo(nome, legenda, esquerda, topo, largura, pai);
    };

    // page 1: the technician's budget
    FRATECNICO = legendado(criar<Moldura>("FRATECNICO", 60, 60, 11520, 6180, TABGERAL->pagina(ABA_TECNICO)),
                           "Orçamento do Técnico");
    auto* tec = FRATECNICO;
    rotulo("LBLMDEFEITO", "DEFEITO DETECTADO PELO TECNICO", 120, 300, 5400, tec);
    TXTDEFEITO = criar<CaixaTexto>("TXTDEFEITO", 120, 540, 11280, 360, tec);
    rotulo("LBLMDETALHE_TECNICO", "DETALHES TÉCNICO", 120, 1020, 5400, tec);
    TXTDETALHE_TECNICO = criar<CaixaTexto>("TXTDETALHE_TECNICO", 120, 1260, 11280, 360, tec);
    rotulo("LBLMDESCRICAO_SERVTEC", "DESCRIÇÃO DO SERVIÇO TECNICO", 120, 1740, 5400, tec);
    TXTDESCRICAO_SERVTEC = criar<CaixaTexto>("TXTDESCRICAO_SERVTEC", 120, 1980, 11280, 360, tec);
    rotulo("LBLMHRT", "HORA TECNICA PREVISTA", 120, 2460, 2400, tec);
    // The expected hours are typed as two digits, a colon and two digits. LIMPAR_CAMPOS leaves
    // this field alone; it is reset when MOSTRAR_OBJETOS enters ORCATEC.
    MSKHRT = criar<MascaraEdicao>("MSKHRT", 120, 2700, 1000, 330, tec);
    MSKHRT->setMaskValue(QStringLiteral("##:##"));
    rotulo("LBLMPOSICAO_ORCA", "POSIÇÃO DO TÉCNICO(A).:", 2640, 2460, 3000, tec);
    CMBPOSICAO_ORCA = criar<Combo>("CMBPOSICAO_ORCA", 2640, 2700, 5400, 330, tec);
    // The two options answer one question, whether the unit matches the order. Their click
    // handlers decide whether the divergence note below them is seen.
    tabela<Opcao>(tec, {{&OPTDIV, "OPTDIV", 120, 3240, 3000, 300, "PRODUTO DIVERGENTE"},
                        {&OPTOK, "OPTOK", 3240, 3240, 3000, 300, "PRODUTO ESTA CORRETO"}});
    TXTDIVERGENCIA = criar<CaixaTexto>("TXTDIVERGENCIA", 120, 3660, 11280, 360, tec);
    // The note starts hidden because it has a meaning only once "PRODUTO DIVERGENTE" is chosen.
    TXTDIVERGENCIA->setVisible(false);

    // page 2: the start's notes and the repair's closing data
    QWidget* reparo = TABGERAL->pagina(ABA_REPARO);
    FRAHELP = legendado(criar<Moldura>("FRAHELP", 60, 60, 11520, 2400, reparo), "AJUDA");
    // Builds a wrapped text line inside FRAHELP. The caller gives top and height, which must not
    // run into the next note: the long one ends at 300 + 1200 = 1500, just above the next at 1560.
    auto nota = [&](const char* nome, const char* texto, int topo, int altura) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), 120, topo, 11200, altura, FRAHELP);
        r->setWordWrap(true);
        r->setText(QString::fromUtf8(texto));
    };
    nota("LBLMHELP",
         "IMPORTANTE - PARA A  CORRETA VISÃO DOS RELATORIOS GERENCIAIS O SISTEMA NÃO PERMITE A ABERTURA DE 3 OU MAIS "
         "UNIDADES POR UM MESMO TECNICO ,BEM COMO O TEMPO DE FECHAMENTO NÃO PODE SER INFERIOR A 5 MINUTOS - PORTANTO "
         "INFORME O INICIO DO REPARO SEMPRE AO INICIO DO PROCEDIMENTO TECNICO E O FIM DO REPARO AO TERMINO DO "
         "PROCEDIMENTO ,PARA A CORRETA LEITURA DA HORA TECNICA.  ",
         300, 1200);
    nota("LBLMCANCELAR", "TECLE CANCELAR  PARA CANCELAR A OPERAÇÃO", 1560, 300);
    nota("LBLMINICIAR", "TECLE INICIAR PARA DAR INICIO AO SERVIÇO ", 1920, 300);

    // Shares page 2 with FRAHELP, starting at 2520 below that frame's end at 2460. The states use
    // one or the other: a start or restart shows FRAHELP, FINALIZAR shows FRAFIN.
    FRAFIN = legendado(criar<Moldura>("FRAFIN", 60, 2520, 11520, 3720, reparo), "DADOS DE FECHAMENTO");
    rotulo("LBLMDEFEITOENCONTRADO", "DEFEITO ENCONTRADO", 120, 300, 5400, FRAFIN);
    TXTDEFEITOENCONTRADO = criar<CaixaTexto>("TXTDEFEITOENCONTRADO", 120, 540, 5400, 360, FRAFIN);
    tabela<Opcao>(FRAFIN, {{&OPTDEFINTERMITENTE, "OPTDEFINTERMITENTE", 120, 1020, 2600, 300, "DEFEITO INTERMITENTE"},
                           {&OPTDEFFIXO, "OPTDEFFIXO", 2840, 1020, 2600, 300, "DEFEITO FIXO -SOLIDO"}});
    FRAINF1 = legendado(criar<Moldura>("FRAINF1", 5640, 240, 5760, 1200, FRAFIN), "SOLUÇOES COMUNS DO SISTEMA");
    tabela<Combo>(FRAINF1, {{&CMBSOLUCAO, "CMBSOLUCAO", 120, 360, 5520, 330},
                            {&CMBSITPRODUTO, "CMBSITPRODUTO", 120, 780, 5520, 330}});
    // Created hidden, and no state in MOSTRAR_OBJETOS shows it.
    CMBSITPRODUTO->setVisible(false);
    // chosen from their lists only: a typed initial chooses the entry it begins, as in every list
    for (Combo* lista : {CMBSOLUCAO, CMBSITPRODUTO}) lista->setEditable(false);
    rotulo("LBLMOBS_CONCLUIR", "DESCRIÇÃO DO SERVIÇO EFETUADO", 120, 1560, 5400, FRAFIN);
    TXTOBS_CONCLUIR = criar<CaixaTexto>("TXTOBS_CONCLUIR", 120, 1800, 11280, 360, FRAFIN);

    criarAbaForaTabela(TABGERAL->pagina(ABA_FORA_TABELA));

    // page 4: the budget's parts
    FRAPEDIDO = criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 6180, TABGERAL->pagina(ABA_PEDIDO));
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, 11280, 5600, FRAPEDIDO);

    // page 5: the technical report
    FRALAUDO = legendado(criar<Moldura>("FRALAUDO", 60, 60, 11520, 6180, TABGERAL->pagina(ABA_LAUDO)), "LAUDO TECNICO");
    // Control names and captions go in step with the array of member addresses below. An entry
    // moved in one array alone would put a caption on the wrong member.
    const char* checks[4][2] = {
        {"CHK1", "Peça(s) Ausente(s)"}, {"CHK2", "Quebrado(s)"}, {"CHK3", "Carbonizado"}, {"CHK4", "Varias avarias"}};
    Marcador** membrosChk[4] = {&CHK1, &CHK2, &CHK3, &CHK4};
    // The boxes are spaced 2800 apart, at 120, 2920, 5720 and 8520. The last ends at 8520 + 2700 =
    // 11220, inside the frame's 11520, so a fifth would not fit on this row.
    for (int i = 0; i < 4; ++i)
        *membrosChk[i] = legendado(
            criar<Marcador>(QString::fromLatin1(checks[i][0]), 120 + i * 2800, 300, 2700, 330, FRALAUDO), checks[i][1]);
    rotulo("LBLMSEMCONSERTO", "MOTIVO DEVOLUÇÃO SEM CONSERTO", 120, 780, 5400, FRALAUDO);
    CMBSEMCONSERTO = criar<Combo>("CMBSEMCONSERTO", 120, 1020, 8000, 330, FRALAUDO);
    rotulo("LBLMLAUDO", "LAUDO", 120, 1500, 5400, FRALAUDO);
    TXTLAUDO = criar<CaixaTexto>("TXTLAUDO", 120, 1740, 11280, 360, FRALAUDO);
}

void KORVANTE_FRMORCA_TECNICO::criarBotoes()
{
    // The returned list is what MOSTRAR_BOTOES hides before it shows a state's buttons. An entry
    // with nullptr has no member, so no state can name it to show it. The "&" in a caption marks
    // its Alt key, which should stay unique among the buttons seen together.
    botoesDaBarra_ = criarBarra({
        {&BTINICIAR, "BTINICIAR", "INICIAR"},
        {&BTREPARO, "BTREPARO", "ENCERRAR", "PERMITE FINALIZAR O SERVIÇO"},
        {&BTPARAR, "BTPARAR", "PARAR",
         "PERMITE PARAR O REPARO DA ORDEM DE SERVIÇO ,PARA POSTERIORMENTE RETORNAR AO SERVIÇO"},
        {&BtRetirar, "BtRetirar", "&Retirar Peça", "PERMITE SOLICITAR PEÇA PARA A APLICAÇÃO NO PRODUTO EM REPARO"},
        {&BTSUPORTE, "BTSUPORTE", "Suporte Tecnico"},
        {&BTESTOQUE, "BTESTOQUE", "&Estoque"},
        {&BTSTP, "BTSTP", "STP"},
        {&BTDESCARTE, "BTDESCARTE", "DESCARTE"},
        {&BtAbortar, "BtAbortar", "ABORTAR"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {nullptr, "BTCONFIRMAR", "Confirmar"},
        {nullptr, "BTANULAR", "ANULAR"},
        {nullptr, "BTALTERARITEM", "ALTERAR ITEM"},
        {nullptr, "BTEXCLUIRITEN", "Excluir iten"},
        {nullptr, "BTPECA", "ESTOQUE"},
        {&BTVOLTAR, "BTVOLTAR", "Orçamento"},
        {nullptr, "BTTECNICO", "TECNICO"},
        {nullptr, "BTAGPECA", "AG.PEÇA"},
        {nullptr, "BTOIP", "OIP"},
        {nullptr, "BTGERAR", "Gerar OSOIP"},
        {nullptr, "BTENCERRARPEDIDO", "&Encerrar Pedido"},
        {nullptr, "BtConcluir", "Conclui&r"},
        {nullptr, "BtAlterar", "&Alterar"},
        {nullptr, "BtExcluir", "&Excluir"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BTSAIR, "BTSAIR", "Sa&ir"},  // Alt+S is the save's
        {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA "},
    });
}

// ---------------------------------------------------------------------------------------------
// The frame

void KORVANTE_FRMORCA_TECNICO::Form_Load()
{
    // Handlers hand their body to trap with a code and a name. The code is what tells one from
    // another, so a new handler needs one of its own.
    trap("K-0544-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("ORCA TECNICO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        G_OCIOSO = QStringLiteral("NAO");
        // Comes last because entering a state rebuilds the screen, and the form's name and
        // position should be settled by then.
        irPara("INICIAR");
    });
}

void KORVANTE_FRMORCA_TECNICO::INICIAR_TELA()
{
    trap("K-0544-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMORCA_TECNICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0544-00001", "IDENTIFICAR_FORMULARIO",
         [this] { identificar(CFS_ORCAMENTO_TECNICO, PSE_ORCAMENTO_TECNICO); });
}

// Empties what belongs to one order. LBLSPS, the status that MOSTRAR_BOTOES and MOSTRAR_OBJETOS
// read, is not among the labels cleared here, and neither is LBLPROCESSO with the action word.
void KORVANTE_FRMORCA_TECNICO::LIMPAR_CAMPOS()
{
    trap("K-0544-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCCSP, LBLMOEDA, LBLNOMEPRODUTO, LBLSERIE, LBLCRS, LBLSITOS, LBLpOTec, LBLvPECA})
            r->clear();
        for (CaixaTexto* t : {TXTDESCRICAO_SERVTEC, TXTDETALHE_TECNICO, TXTDEFEITO, TXTDIVERGENCIA, TXTOBS}) t->clear();
        // Empties the chosen text but keeps the list's entries; clear() on a Qt combo box would
        // remove the entries as well.
        CMBPOSICAO_ORCA->setTextValue(QString());
        for (Marcador* m : OP) m->setValue(0);
        // what a step was given belongs to the order it was taken on: none of it reaches the next
        for (Rotulo* r : {LBLSPS_NEW, LBLSITUACAO, LBLSTS, LBLSPR, LBLNDF, LBLCTR}) r->clear();
        for (CaixaTexto* t : {TXTDEFEITOENCONTRADO, TXTOBS_CONCLUIR, TXTLAUDO}) t->clear();
        for (Combo* c : {CMBSOLUCAO, CMBSEMCONSERTO}) c->setTextValue(QString());
        for (Marcador* m : {CHK1, CHK2, CHK3, CHK4}) m->setValue(0);
        // Qt refuses to uncheck the chosen button of an exclusive group. With OPTDEFFIXO chosen,
        // setting it to false would leave it chosen, so exclusivity is lifted for the moment. It
        // has to be put back, or both kinds of defect could be chosen together.
        for (Opcao* o : {OPTDEFFIXO, OPTDEFINTERMITENTE}) {
            o->setAutoExclusive(false);
            o->setValue(false);
            o->setAutoExclusive(true);
        }
    });
}

// Only two action words load anything; in every other state the lists keep what they had.
void KORVANTE_FRMORCA_TECNICO::CARREGAR_COMBO()
{
    trap("K-0544-00004", "CARREGAR_COMBO", [this] {
        if (eh(acao(), "ORCATEC")) {
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_ORCA, QStringLiteral("os_orca_ptec"),
                                            QStringLiteral("POSICAO_ORCA"));
        } else if (eh(acao(), "FINALIZAR")) {
            // Finishing a repair fixes its outcome here, before the technician has chosen
            // anything: the situation text, the two codes and the "N" are written into the labels.
            // LIMPAR_CAMPOS empties these same labels, so a clearing run after this would lose the
            // outcome.
            LBLSITUACAO->setText(QStringLiteral("UNIDADE PRONTA-REPARADA"));
            LBLSTS->setText(STS_ORCAMENTO_REPARADA.texto());
            LBLSPR->setText(SPR_REPARADO.texto());
            LBLNDF->setText(QStringLiteral("N"));
            FRAINF1->setTitle(QStringLiteral("SOLUÇOES COMUNS DO SISTEMA"));
            // The list is filtered by the number in LBLSPR, so that label must be written first.
            // Loaded before it, the list would be filtered by an empty or an earlier value.
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSOLUCAO, QStringLiteral("OSZTR_SOLUCAOTECNICA"),
                                                   QStringLiteral("NOME_CTR"), QStringLiteral("SPR"), *LBLSPR);
        }
    });
}

// Works by hiding everything and then showing what the state allows, so a button that no branch
// names stays hidden. The action word picks the branch, and under SEL the order's status picks
// further.
void KORVANTE_FRMORCA_TECNICO::MOSTRAR_BOTOES()
{
    trap("K-0544-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : botoesDaBarra_) b->setVisible(false);
        const QString a = acao();
        // Estoque, STP and DESCARTE carry no action on the budget bench (the budget takes no part
        // from the stock here): they are not offered, in any state
        auto mostrar = [](std::initializer_list<Botao*> botoes) {
            for (Botao* b : botoes) b->setVisible(true);
        };
        // The label's text is turned into a status once, and the lists below are compared with
        // that value rather than with text.
        const auto sps = plataforma::Status::lido(LBLSPS->text());
        auto status = [&](std::initializer_list<plataforma::Status> lista) { return plataforma::umDe(sps, lista); };
        if (eh(a, "INICIAR")) {
            mostrar({BTSAIR});
        } else if (eh(a, "SEL")) {
            // Work that is waiting or stopped can only be started; work in progress can be
            // finished, stopped, given a part or sent to support. For example,
            // SPS_ORCAMENTO_PARADO gives INICIAR, Cancelar and Sair, while SPS_REPARO_ORCAMENTO
            // gives ENCERRAR, PARAR, Retirar Peça and Suporte Tecnico with the same last two.
            if (status(
                    {SPS_AGUARDA_ORCAMENTO, SPS_ORCAMENTO_APROVADO_AGUARDA_REPARO, SPS_ORCAMENTO_PARADO, SPS_REPARO_ORCAMENTO_PARADO}))
                mostrar({BTINICIAR});
            else if (status({SPS_ORCAMENTO_EM_ANDAMENTO, SPS_REPARO_ORCAMENTO}))
                mostrar({BTREPARO, BTPARAR, BtRetirar, BTSUPORTE});
            // Stands outside the status test, so an order whose status is in neither list can
            // still be left or cancelled.
            mostrar({BTCANCELAR, BTSAIR});
        } else if (eh(a, "FINALIZAR") || eh(a, "ORCATEC")) {
            mostrar({BtSalvar, BTCANCELAR, BTSAIR});
        } else if (eh(a, "RETIRAR")) {
            // While a part is being withdrawn the bar offers neither cancel nor exit; ABORTAR is
            // the one way out it shows.
            mostrar({BtAbortar});
        } else {
            // Any action word without a branch of its own lands here, so a new state can be left
            // even before it gets its buttons.
            mostrar({BTSAIR, BTCANCELAR});
        }
    });
}

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_OBJETOS()
{
    // Brings the screen to a bare state first, then lets the action word add to it. Branches
    // therefore only show things, and a frame added to the screen must also be added to the hiding
    // lists, or it would remain from the state before.
    trap("K-0544-00006", "MOSTRAR_OBJETOS", [this] {
        // Has to run before the branches below, because a start state rewrites the action word.
        // The buttons must be chosen while it still reads SEL.
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRAMOSTRA, TABGERAL, GRIDDADOS})
            w->setVisible(false);
        FRAMOSTRA->setTitle(QString());
        // This alone does not bring the grid into view: its frame FRAPEDIDO is hidden just below,
        // and Qt does not show a child of a hidden parent.
        GRIDPEDIDO->setVisible(true);
        TABGERAL->setTabVisible(ABA_ORDEM, true);
        // Relies on the page numbers running without a gap from ABA_TECNICO to ABA_LAUDO, 1 to 5.
        // Page 0, the order itself, keeps its tab in every state.
        for (int aba = ABA_TECNICO; aba <= ABA_LAUDO; ++aba) TABGERAL->setTabVisible(aba, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAORDEMSERVICO, FRATECNICO, FRAHELP, FRAFIN, FRAFORATABELA,
                                                          FRAPEDIDO, FRALAUDO})
            w->setVisible(false);

        // the order's page and the strip above it
        auto ordem = [this] {
            FRAMOSTRA->setVisible(true);
            TABGERAL->setVisible(true);
            FRAORDEMSERVICO->setVisible(true);
        };
        // the budget's page, read only unless the budget is being written
        auto orcamento = [this](bool habilitado) {
            // The tab and its frame are hidden separately above, so both must be shown here.
            // Disabling the frame disables all fields inside it, which makes the whole page read
            // only in one call.
            TABGERAL->setTabVisible(ABA_TECNICO, true);
            FRATECNICO->setVisible(true);
            FRATECNICO->setEnabled(habilitado);
        };
        // the start page of a budget or of a repair, with its word; the strip's caption says
        // what the state waits for, in the start page's own words (that page is not in front)
        auto inicio = [&](const char* legenda, const char* palavra, bool reparo) {
            ordem();
            FRAMOSTRA->setTitle(QStringLiteral("TECLE INICIAR PARA DAR INICIO AO SERVIÇO OU CANCELAR PARA CANCELAR A "
                                               "OPERAÇÃO"));
            // A repair follows a budget already written, so its text is shown for reading; at the
            // start of a budget there is none to show.
            if (reparo) orcamento(false);
            TABGERAL->setTabVisible(ABA_REPARO, true);
            TABGERAL->setTabCaption(ABA_REPARO, QString::fromUtf8(legenda));
            FRAHELP->setVisible(true);
            // Replaces SEL with the word that tells which start is meant, such as
            // REINICIAR_REPARO. Had MOSTRAR_BOTOES run after this, it would no longer find SEL,
            // and the INICIAR button would be missing.
            LBLPROCESSO->setText(QString::fromLatin1(palavra));
            TABGERAL->setTab(ABA_ORDEM);
        };

        // The word is copied before any branch runs, so the rewriting done by inicio does not
        // disturb the comparisons.
        const QString a = acao();
        const QString sps = LBLSPS->text();
        // The search state shows the options and the work flow grid without the tabs. At its end
        // an option that is already chosen has its handler called directly, since setting it again
        // would change nothing.
        if (eh(a, "INICIAR")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            AJUSTAR_GRIDFLUXO_TRABALHO();
            GRIDDADOS->setGeometry(px(120), px(2640), px(11760), px(5655));
            GRIDDADOS->setVisible(true);
            // every return to the start searches by internal control number
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
        } else if (eh(a, "SEL")) {
            // The status selects both the caption and the next action word. With
            // SPS_REPARO_ORCAMENTO_PARADO the tab reads "REINICIO DE REPARO DO ORÇAMENTO", the
            // word becomes REINICIAR_REPARO and the budget page opens read only.
            if (plataforma::Status::lido(sps) == SPS_AGUARDA_ORCAMENTO) {
                inicio("INICIO DE ORÇAMENTO TÉCNICO", "INICIAR_ORCA", false);
            } else if (plataforma::Status::lido(sps) == SPS_ORCAMENTO_PARADO) {
                inicio("REINICIO DE ORÇAMENTO TÉCNICO", "REINICIAR_ORCA", false);
            } else if (plataforma::Status::lido(sps) == SPS_ORCAMENTO_APROVADO_AGUARDA_REPARO) {
                inicio("INICIO DE REPARO DO ORÇAMENTO ", "INICIAR_REPARO", true);
            } else if (plataforma::Status::lido(sps) == SPS_REPARO_ORCAMENTO_PARADO) {
                inicio("REINICIO DE REPARO DO ORÇAMENTO ", "REINICIAR_REPARO", true);
            } else {
                // Here the action word stays SEL, unlike in the four starts above. The budget page
                // is added only during a repair.
                ordem();
                if (plataforma::Status::lido(sps) == SPS_REPARO_ORCAMENTO) orcamento(false);
                FRAMOSTRA->setTitle(QStringLiteral("TECLE ENCERRAR PARA FINALIZAR O SERVIÇO, PARAR PARA INTERROMPE-LO, "
                                                   "RETIRAR PEÇA OU SUPORTE TECNICO"));
                TABGERAL->setTab(ABA_ORDEM);
            }
        } else if (eh(a, "FINALIZAR")) {
            ordem();
            orcamento(false);
            TABGERAL->setTabVisible(ABA_REPARO, true);
            // The same tab carried a start or restart caption under SEL, so it has to be renamed
            // for the closing data.
            TABGERAL->setTabCaption(ABA_REPARO, QStringLiteral("FIM DE REPARO ORÇAMENTO"));
            FRAFIN->setVisible(true);
            // Opens on the budget page, read only, so the closing data stand one tab further on.
            TABGERAL->setTab(ABA_TECNICO);
        } else if (eh(a, "ORCATEC")) {
            ordem();
            orcamento(true);
            // Entering this state empties the budget fields, so a second rebuild while the word is
            // still ORCATEC would wipe out what the technician has typed.
            for (CaixaTexto* t : {TXTDEFEITO, TXTDIVERGENCIA, TXTDESCRICAO_SERVTEC, TXTDETALHE_TECNICO}) t->clear();
            MSKHRT->setMaskValue(MSKHRT->Mask());
            TABGERAL->setTab(ABA_TECNICO);
        } else if (eh(a, "RETIRAR")) {
            // Does not go through ordem(), so FRAORDEMSERVICO stays hidden while its tab is in
            // front.
            TABGERAL->setVisible(true);
            FRAMOSTRA->setVisible(true);
            TABGERAL->setTab(ABA_ORDEM);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Help, cancel, exit and the return to the technician bench

void KORVANTE_FRMORCA_TECNICO::BTAJUDA_Click()
{
    trap("K-0544-00100", "BTAJUDA_Click", [this] { abrirAjuda(); });
}

void KORVANTE_FRMORCA_TECNICO::BTCANCELAR_Click()
{
    // The name given to trap is spelled differently from the method, here and in the exit below,
    // so search by the code when tracing a message back.
    trap("K-0544-00101", "BTCancelar_Click", [this] { voltarAoInicio(); });
}

void KORVANTE_FRMORCA_TECNICO::BTSAIR_Click()
{
    trap("K-0544-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMORCA_TECNICO::BTVOLTAR_Click()
{
    trap("K-0544-00014", "BTVOLTAR_Click", [this] {
        // The return works only when this screen was opened with the context "TECNICO"; otherwise
        // the click does nothing and the screen stays open.
        if (G_CONTEXTO_RECEBIDO != QLatin1String("TECNICO")) return;
        // This screen is closed before the other is touched, and the line after it uses no member
        // of this one. Keep it so if more steps are added.
        Unload();
        // Runs the technician bench's own cancel, the same handler as a click on its button.
        Registro::tela<KORVANTE_FRMTECNICO>().BTCANCELAR_Click();
    });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    // The layout is a shared routine that works on the grid it is given; changing the columns
    // there may affect other screens that use it.
    trap("K-0544-00038", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS); });
}

}  // namespace service
