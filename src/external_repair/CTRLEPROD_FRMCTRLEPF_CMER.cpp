// The maintenance screen of external repair: its controls and its frame (start, identity, the
// combos, the buttons and the pages of each action word, the process choice, the workflow grid).

#include "CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "codigos.h"

#include "manutencao_ctrlepf.h"

#include "core/consultas.h"
#include "services/grade_fluxo_trabalho.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

#include <QFrame>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

// Builds the maintenance screen and decides, from the current action word and process, which
// buttons, combos and pages the user sees. The constructor creates the controls and then binds
// their events; afterwards the handlers move the screen on through irPara with INICIAR and
// ALTERAR, or through escolherProcesso with INFORMAR. State lives in label texts: LBLPSE holds the
// process code that processoEh tests, while LBLOS and LBLNR_ENVIO hold the keys that the load and
// the saves read. MOSTRAR_OBJETOS hides the pages and frames before it shows those of the action,
// so a branch there has to name whatever it wants visible. The search, the load and the writes are
// in the companion source of the same class.
CTRLEPROD_FRMCTRLEPF_CMER::CTRLEPROD_FRMCTRLEPF_CMER() : TelaCtrlepf(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CMER"))
{
    setWindowTitle(QStringLiteral("CENTRAL DE MANUTENÇÃO -CTRLEPF -CONTROLE EXTERNO DE PRODUTOS E FORNECEDORES"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarControles()
{
    // The string beside each pointer is the name under which other code reaches the label:
    // limparRegistro empties "LBLSPS" by name, and the reprint reads "LBLCODIGO" the same way.
    // Pointer and string have to be renamed together.
    ocultos(this, {
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLENTRFORM, "LBLENTRFORM"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLMOSTRAR, "LBLMOSTRAR"},
                      {&LBLSPS_NEW, "LBLSPS_NEW"},
                      {&LBLPrzE, "LBLPrzE"},
                      {&LBLCES, "LBLCES"},
                      {&LBLCTRLEESTORNO, "LBLCTRLEESTORNO"},
                      {&LBLNRCTRLESTORNO, "LBLNRCTRLESTORNO"},
                      {&LBLREGESTORNO, "LBLREGESTORNO"},
                      {&LBLTABELA, "LBLTABELA"},
                      {&LBLCAMPO, "LBLCAMPO"},
                      {&LBLINFORMACAO, "LBLINFORMACAO"},
                      {&LBLPRINTER, "LBLPRINTER"},
                      // the order's and the dispatch's status as loaded (the reversals write only from them) and
                      // the product's own code, which the sheets print
                      {&LBLSPS, "LBLSPS"},
                      {&LBLSPS_ENVIO, "LBLSPS_ENVIO"},
                      {&LBLCODIGO, "LBLCODIGO"},
                  });

    // process choice and search
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1380), "SELECIONE");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    CMBSEL->setEditable(false);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 3000, 330, FRAOPCAO);
    // CONSISTE compares this combo's text with fixed literals such as "NR ENVIO", so free typing
    // would end in its "no search kind" refusal.
    CMBOPCAO->setEditable(false);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 780, 4200, 300, FRAOPCAO);
    FRACONTROLE =
        legendado(criar<Moldura>("FRACONTROLE", 4440, 660, 4200, 660, FRAOPCAO), "INFORME O NUMERO E TECLE ENTER");
    // Positions count from the parent passed last, here FRACONTROLE, not from the screen.
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 260, 2400, 300, FRACONTROLE);
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));

    // The blocks are stacked by hand: FRAOPCAO ends at 60 + 1380 = 1440, where this frame starts,
    // and this one ends at 1980, just above TABGERAL at 2040. A change of one height means moving
    // the blocks below it.
    FRASTATUS_MERIDANO =
        legendado(criar<Moldura>("FRASTATUS_MERIDANO", 120, 1440, 11760, 540), "SPS-STATUS DO PROCESSO MERIDANO");
    LBLSTATUS_MERIDANO = criar<Rotulo>("LBLSTATUS_MERIDANO", 120, 220, 11400, 280, FRASTATUS_MERIDANO);

    TABGERAL = criar<Abas>("TABGERAL", 120, 2040, 11760, 6300);
    // The titles stand in the order of the enum Aba, because pagina() and setTab() take its values
    // as indexes: "OS" is 0 (ABA_OS) and "Resultado" is 9 (ABA_RESULTADO). A new page needs a
    // title and an enumerator at the same place.
    TABGERAL->criarAbas({"OS", "CTRLEPF", "Envio", "Remessa", "Fornecedor", "Posição Orca", "RMA", "Prev For",
                         "Estornar", "Resultado"});
    criarAbaOrdem(TABGERAL->pagina(ABA_OS), false);
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF), false);
    criarAbaEnvio(TABGERAL->pagina(ABA_ENVIO));
    criarAbaRemessa(TABGERAL->pagina(ABA_REMESSA), {"FRACTRELPF_REMESSA_RMX", "FRACTRELPF_REMESSA_NF",
                                                    "FRACTRELPF_REMESSA_RMT", "FRACTRELPF_REMESSA_ERM"});
    // The four frames are fetched back by the names just handed to criarAbaRemessa, so these
    // lookups must follow that call and repeat its names exactly. MOSTRAR_OBJETOS and
    // mostrarRemessa use the pointers without a check.
    FRACTRELPF_REMESSA_RMX = controleComo<Moldura>(QStringLiteral("FRACTRELPF_REMESSA_RMX"));
    FRACTRELPF_REMESSA_NF = controleComo<Moldura>(QStringLiteral("FRACTRELPF_REMESSA_NF"));
    FRACTRELPF_REMESSA_RMT = controleComo<Moldura>(QStringLiteral("FRACTRELPF_REMESSA_RMT"));
    FRACTRELPF_REMESSA_ERM = controleComo<Moldura>(QStringLiteral("FRACTRELPF_REMESSA_ERM"));
    criarAbaFornecedor(TABGERAL->pagina(ABA_FORNECEDOR));
    criarAbaPosicaoCliente(TABGERAL->pagina(ABA_POSICAO_ORCA));
    // RMA and forecasts: this screen maintains neither; their pages stay hidden
    FRARMA_AUTORIZAR = criar<Moldura>("FRARMA_AUTORIZAR", 60, 60, 11520, 2700, TABGERAL->pagina(ABA_RMA));
    // The frames of these two pages must exist although no branch shows them: MOSTRAR_OBJETOS
    // calls setVisible(false) through their pointers on each run.
    FRAPOSICAORMA = criar<Moldura>("FRAPOSICAORMA", 60, 2820, 11520, 2700, TABGERAL->pagina(ABA_RMA));
    criar<Rotulo>("LBLMSITUACAORMA", 120, 240, 3000, 300, FRAPOSICAORMA);
    criar<Combo>("CMBSITUACAORMA", 3240, 240, 4000, 330, FRAPOSICAORMA);
    FRAPREVISAO = criar<Moldura>("FRAPREVISAO", 60, 60, 11520, 5700, TABGERAL->pagina(ABA_PREVISAO));
    criarMolduraEstorno(TABGERAL->pagina(ABA_ESTORNAR), 60, 5700);
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 5700, TABGERAL->pagina(ABA_RESULTADO));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5340, FRARESULTADO);
    GRIDDADOS->setBackColorBkg(0xFFFFFF);

    // The button members are filled through the addresses given here; the returned list is not
    // used, hence the cast to void. An ampersand in a caption marks its Alt shortcut. Which
    // buttons are visible is decided later, in MOSTRAR_BOTOES and in the grid's click.
    const QList<Botao*> barra = criarBarra({
        {&BtAlterar, "BtAlterar", "&Alterar"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BTESTORNAR, "BTESTORNAR", "Estornar"},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir"},
        {&BTEXLUIRITEM, "BTEXLUIRITEM", "Excluir Item Pedido"},
        {&BTANULAR, "BTANULAR", "ANULAR"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BTSAIR, "BTSAIR", "&Sair"},
        {&BTAJUDA, "BTAJUDA", "AJUDA"},
    });
    (void)barra;
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaEnvio(QWidget* pagina)
{
    TABENVIO = criar<Abas>("TABENVIO", 60, 60, 11520, 5700, pagina);
    // Same rule as for the main tabs: the titles follow the enum AbaEnvio, so "OCF" is index 2
    // (ENV_OCF).
    TABENVIO->criarAbas({"Envio", "Mercadoria P/Envio", "OCF"});
    criarMolduraEnvio(TABENVIO->pagina(ENV_ENVIO), 60, 60, 11280, 5160);
    // the item numbers stay in view, as on the viewer's grid of the same dispatch
    GRIDRELENVIO->setFixedCols(1);
    // the item chosen in the grid takes the dispatch frame's place, read only
    LBLITEM_ESCOLHIDO = criar<Rotulo>("LBLITEM_ESCOLHIDO", 60, 60, 11280, 2400, TABENVIO->pagina(ENV_ENVIO));
    LBLITEM_ESCOLHIDO->setFrameShape(QFrame::Box);
    LBLITEM_ESCOLHIDO->setWordWrap(true);
    LBLITEM_ESCOLHIDO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label has the same parent and the same origin (60, 60) as the dispatch frame, so the two
    // would overlap. Whoever shows one has to hide the other, as GRIDRELENVIO_Click and
    // mostrarEnvio do.
    LBLITEM_ESCOLHIDO->setVisible(false);

    FRAENVIAR_FORNECEDOR =
        criar<Moldura>("FRAENVIAR_FORNECEDOR", 60, 60, 11280, 5160, TABENVIO->pagina(ENV_MERCADORIA));
    LBLIDtCTRLEPF = campo(FRAENVIAR_FORNECEDOR, "LBLIDtCTRLEPF", "TIPO", 0, 0, 600);
    FRAFIN_OCF_SEL = legendado(criar<Moldura>("FRAFIN_OCF_SEL", 60, 60, 11280, 5160, TABENVIO->pagina(ENV_OCF)), "OCF");
    LBLNR_OCF = campo(FRAFIN_OCF_SEL, "LBLNR_OCF", "NR OCF", 0, 0);
    LBLOCF = campo(FRAFIN_OCF_SEL, "LBLOCF", "OCF", 1, 0, 5640);
}

void CTRLEPROD_FRMCTRLEPF_CMER::ligarEventos()
{
    // Binding dereferences the control pointers, so it can run only once criarControles has set
    // them.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    // The key goes on by reference, so the handler can change what the box receives.
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    CMBPRAZO->Click = [this] { CMBPRAZO_Click(); };
    // The chosen repair position is turned into its sREP code in LBLsREP. BtSalvar_Click saves
    // that code, not the combo's text, and also uses it to decide which value goes into vSERV.
    CMBPOSICAO_REPARO->Click = [this] {
        trap("Y-0304-00009", "CMBPOSICAO_REPARO_Click", [this] {
            codigoDaEscolha(*CMBPOSICAO_REPARO, LBLsREP, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO", "sREP");
        });
    };
    TXTvORCA->KeyPress = [this](int& k) { TXTvORCA_KeyPress(k); };
    TXTvORCA->LostFocus = [this] { TXTvORCA_LostFocus(); };
    GRIDRELENVIO->Click = [this] { GRIDRELENVIO_Click(); };
    BTEXLUIRITEM->Click = [this] { BTEXLUIRITEM_Click(); };
    BTANULAR->Click = [this] { BTANULAR_Click(); };
    CMBJUSTIFICATIVA->Click = [this] { CMBJUSTIFICATIVA_Click(); };
    CHKESTORNO->Click = [this] { CHKESTORNO_Click(); };
    BTESTORNAR->Click = [this] { BTESTORNAR_Click(); };
    BTREIMPRIMIR->Click = [this] { BTREIMPRIMIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BtSair_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF_CMER::Form_Load()
{
    trap("Y-0304-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("CMER CTRLEPF"));
        // IDENTIFICAR_FORMULARIO reads G_CONTEXTO_RECEBIDO, not G_CONTEXTO, so the copy has to be
        // taken before the screen starts to identify itself.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        irPara("INICIAR");
        setTabIndex(TXTNUMERO, 0);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::IDENTIFICAR_FORMULARIO()
{
    trap("Y-0304-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(304);
        // LBLENTRFORM is passed to the loader just below as the filter of the process list, so it
        // must hold the opening context first.
        LBLENTRFORM->setText(G_CONTEXTO_RECEBIDO);
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, QStringLiteral("meridano_doc_pse_processo"),
                                                 QStringLiteral("SEL"), *LBLENTRFORM, QStringLiteral("PRC"), *LBLPRC);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::INICIAR_TELA()
{
    iniciarTela("Y-0304-00002");
}

void CTRLEPROD_FRMCTRLEPF_CMER::LIMPAR_CAMPOS()
{
    trap("Y-0304-00003", "LIMPAR_CAMPOS", [this] {
        CHKESTORNO->setValue(0);
        // a reversal's justification and reason are its own: the next one starts from none
        TXTJUSTIFICATIVA->clear();
        // The CES code is derived from the chosen reason and goes into the reversal's log. Left in
        // place, it could be logged for a reason that was never chosen in the new search.
        LBLCES->setText(QString());
        TXTNUMERO->clear();
        LBLCODPROD->setText(QString());
        // An empty LBLOS also acts as a stop: MOSTRAR_DADOS returns at once when its key is empty.
        LBLOS->setText(QString());
    });
}

// True when the process now in LBLPSE is one of those listed. The label is read again on each
// call, so the answer follows a new choice without any cached state.
bool CTRLEPROD_FRMCTRLEPF_CMER::processoEh(std::initializer_list<plataforma::Processo> codigos) const
{
    return plataforma::umDe(plataforma::Processo::lido(LBLPSE->text()), codigos);
}

// Fills the combos that belong to the current action word. The choice lists for a found record are
// loaded in SEL, the search kinds in INFORMAR, and the repair positions not before ALTERAR.
void CTRLEPROD_FRMCTRLEPF_CMER::CARREGAR_COMBO()
{
    trap("Y-0304-00004", "CARREGAR_COMBO", [this] {
        using namespace services;
        if (acaoEh("SEL")) {
            if (processoEh({PSE_REIMPRIMIR_FICHA, PSE_ESTORNAR_ENVIO, PSE_ESTORNAR_ORCAMENTO,
                            PSE_ESTORNAR_POSICAO_REPARO, PSE_ESTORNAR_POSICAO_CLIENTE}))
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                             QStringLiteral("PSE"), *LBLPSE);
            else if (processoEh({PSE_ALTERAR_POSICAO}))
                CARREGAR_COMBO_TABELA(*CMBPRAZO, QStringLiteral("VENDAZTR_PRAZO_ENTREGA"),
                                      QStringLiteral("PRAZO_ENTREGA"));
        } else if (acaoEh("INFORMAR")) {
            // INFORMAR can be entered many times in one session; without the Clear the search
            // kinds would pile up.
            CMBOPCAO->Clear();
            // Searching by dispatch number is offered for the dispatch reversal alone, because
            // MOSTRAR_DADOS loads the other processes by order. For that process the list reads NR
            // ENVIO, ORDEM DE SERVIÇO, NR CTRLEPF; for the others, just the last two.
            if (processoEh({PSE_ESTORNAR_ENVIO})) CMBOPCAO->AddItem(QStringLiteral("NR ENVIO"));
            CMBOPCAO->AddItem(QStringLiteral("ORDEM DE SERVIÇO"));
            CMBOPCAO->AddItem(QStringLiteral("NR CTRLEPF"));
            // no search kind is chosen until the user (or the dispatch reversal's preset) picks one
            CMBOPCAO->setTextValue(QString());
        } else if (acaoEh("ALTERAR")) {
            // LBLcCSF comes with the loaded record and limparRegistro empties it, so an empty text
            // means there is no record to load repair positions for.
            if (!LBLcCSF->text().isEmpty()) carregarPosicoesReparo();
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_BOTOES()
{
    trap("Y-0304-00005", "MOSTRAR_BOTOES", [this] {
        // Hiding comes first, so the branches below state only what they show. BTESTORNAR,
        // BTEXLUIRITEM and BTANULAR appear in none of them; GRIDRELENVIO_Click shows the last two
        // once an item is chosen.
        for (Botao* b : {BtAlterar, BTCANCELAR, BTEXLUIRITEM, BTESTORNAR, BTREIMPRIMIR, BtSalvar, BTANULAR})
            b->setVisible(false);
        BTSAIR->setVisible(true);
        // At the start there is nothing to cancel, so BTSAIR stays alone.
        if (acaoEh("INICIAR")) return;
        BTCANCELAR->setVisible(true);
        if (acaoEh("SEL")) {
            // In SEL the process decides: PSE_ALTERAR_POSICAO gives BtAlterar, the two reprints
            // give BTREIMPRIMIR, and a reversal is left with BTCANCELAR and BTSAIR.
            BtAlterar->setVisible(processoEh({PSE_ALTERAR_POSICAO}));
            BTREIMPRIMIR->setVisible(processoEh({PSE_REIMPRIMIR_PROTOCOLO_CTRLEPF, PSE_REIMPRIMIR_FICHA}));
        } else if (acaoEh("ALTERAR")) {
            BtSalvar->setVisible(true);
        }
    });
}

// Shows the dispatch page for both SEL and ALTERAR. MOSTRAR_OBJETOS has hidden the tab header as
// well as the frame, so both are switched on again. The grid is reloaded from LBLNR_ENVIO, which
// the load must have filled before.
void CTRLEPROD_FRMCTRLEPF_CMER::mostrarEnvio()
{
    mostrarAba(TABGERAL, ABA_ENVIO, {TABENVIO});
    TABENVIO->setTabVisible(ENV_ENVIO, true);
    FRAENVIO->setVisible(true);
    LBLITEM_ESCOLHIDO->setVisible(false);
    CARREGAR_GRIDENVIO_DETALHE();
    TABENVIO->setTab(ENV_ENVIO);
}

void CTRLEPROD_FRMCTRLEPF_CMER::mostrarRemessa()
{
    mostrarAba(TABGERAL, ABA_REMESSA, {TABREMESSA});
    // The array position is the page index, so this order must match the name list given to
    // criarAbaRemessa: 0 is RMX, 1 NF, 2 RMT, 3 ERM. The loop's bound of 4 goes with the array's
    // length.
    Moldura* const molduras[] = {FRACTRELPF_REMESSA_RMX, FRACTRELPF_REMESSA_NF, FRACTRELPF_REMESSA_RMT,
                                 FRACTRELPF_REMESSA_ERM};
    for (int i = 0; i < 4; ++i) {
        TABREMESSA->setTabVisible(i, true);
        molduras[i]->setVisible(true);
    }
    TABREMESSA->setTab(0);
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_OBJETOS()
{
    trap("Y-0304-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Three layers are hidden in turn: the containers, the tab headers, then the frames
        // inside. In Qt a child that was hidden explicitly stays hidden when its parent is shown,
        // so the branches below have to show all the layers they need.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACONTROLE, FRASTATUS_MERIDANO,
                                                          TABGERAL, TABENVIO, TABREMESSA, TABFORNECEDOR})
            w->setVisible(false);
        for (Abas* abas : {TABGERAL, TABENVIO, TABREMESSA, TABFORNECEDOR})
            for (int i = 0; i < abas->count(); ++i) abas->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAORDEMSERVICO,
                                                          FRACTRELPF_TERZ,
                                                          FRAENVIO,
                                                          FRAENVIAR_FORNECEDOR,
                                                          FRAFIN_OCF_SEL,
                                                          FRACTRELPF_REMESSA_RMX,
                                                          FRACTRELPF_REMESSA_NF,
                                                          FRACTRELPF_REMESSA_RMT,
                                                          FRACTRELPF_REMESSA_ERM,
                                                          FRAFORNECEDOR_POSICAO,
                                                          FRAFORNECEDOR_ORCA,
                                                          FRAFORNECEDOR_DESCRSERV,
                                                          FRAFORNECEDOR_DESPESASTERZ,
                                                          FRAPOSICAOCLIENTE,
                                                          FRARMA_AUTORIZAR,
                                                          FRAPOSICAORMA,
                                                          FRAPREVISAO,
                                                          FRAESTORNAR,
                                                          FRARESULTADO,
                                                          LBLITEM_ESCOLHIDO})
            w->setVisible(false);

        if (acaoEh("INICIAR") || acaoEh("INFORMAR")) {
            FRAOPCAO->setVisible(true);
            // The frame is enabled again on each pass through INICIAR or INFORMAR, so that a
            // process can be chosen whatever state the frame was left in.
            FRAOPCAO->setEnabled(true);
            if (acaoEh("INICIAR")) {
                LBLAJUDA->setVisible(true);
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            } else {
                FRACONTROLE->setVisible(true);
            }
            TABGERAL->setVisible(true);
            mostrarAba(TABGERAL, ABA_RESULTADO, {FRARESULTADO});
            CARREGAR_GRIDFLUXO_TRABALHO();
            // Both words show the work list, but INICIAR stops here: the search kind is
            // meaningless until a process has been chosen.
            if (acaoEh("INICIAR")) {
                TABGERAL->setTab(ABA_RESULTADO);
                return;
            }
            // CARREGAR_COMBO leaves the search kind empty in INFORMAR, so this preset has to come
            // after it or it would be wiped.
            if (processoEh({PSE_ESTORNAR_ENVIO})) CMBOPCAO->setTextValue(QStringLiteral("NR ENVIO"));
            CMBOPCAO->setVisible(true);
            // Called directly so that the preset has the effect of a user's click. For a dispatch
            // reversal it puts the focus on TXTNUMERO; for the other processes the text is
            // normally still empty and the handler returns at once.
            CMBOPCAO_Click();
        } else if (acaoEh("SEL")) {
            FRASTATUS_MERIDANO->setVisible(true);
            TABGERAL->setVisible(true);
            // The tests that follow are cumulative, not exclusive. PSE_REIMPRIMIR_FICHA, for
            // example, gets OS and CTRLEPF here, then the dispatch and OCF pages below;
            // PSE_ESTORNAR_ENVIO skips this one and gets dispatch, OCF and Estornar.
            if (processoEh({PSE_ALTERAR_POSICAO, PSE_REIMPRIMIR_PROTOCOLO_CTRLEPF, PSE_REIMPRIMIR_FICHA})) {
                mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
                mostrarAba(TABGERAL, ABA_CTRLEPF, {FRACTRELPF_TERZ});
            }
            if (processoEh({PSE_REIMPRIMIR_FICHA, PSE_ESTORNAR_ENVIO})) {
                mostrarEnvio();
                TABENVIO->setTabVisible(ENV_OCF, true);
                FRAFIN_OCF_SEL->setVisible(true);
            }
            if (processoEh({PSE_ALTERAR_POSICAO, PSE_ESTORNAR_ORCAMENTO, PSE_ESTORNAR_POSICAO_REPARO,
                            PSE_ESTORNAR_POSICAO_CLIENTE}))
                mostrarRemessa();
            if (processoEh({PSE_ESTORNAR_POSICAO_CLIENTE})) {
                mostrarAba(TABGERAL, ABA_POSICAO_ORCA, {FRAPOSICAOCLIENTE});
                // The customer's decision is shown here to be read, not edited: this process
                // undoes it as a whole.
                FRAPOSICAOCLIENTE->setEnabled(false);
            }
            if (processoEh({PSE_ESTORNAR_ENVIO, PSE_ESTORNAR_ORCAMENTO, PSE_ESTORNAR_POSICAO_REPARO,
                            PSE_ESTORNAR_POSICAO_CLIENTE}))
                mostrarAba(TABGERAL, ABA_ESTORNAR, {FRAESTORNAR});
            // The tab is selected last, once its page and header have been made visible.
            if (processoEh({PSE_ESTORNAR_ENVIO})) TABGERAL->setTab(ABA_ENVIO);
        } else if (acaoEh("ALTERAR")) {
            FRASTATUS_MERIDANO->setVisible(true);
            TABGERAL->setVisible(true);
            mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
            mostrarAba(TABGERAL, ABA_CTRLEPF, {FRACTRELPF_TERZ});
            if (processoEh({PSE_ALTERAR_POSICAO})) {
                mostrarEnvio();
                mostrarRemessa();
                mostrarAba(TABGERAL, ABA_FORNECEDOR, {TABFORNECEDOR});
                // FRAFORNECEDOR_ORCA is not in this list, so it keeps the hidden state given
                // above. A tab and its frame are paired here because both must be shown.
                const std::pair<int, Moldura*> abas[] = {{FOR_POSICAO, FRAFORNECEDOR_POSICAO},
                                                         {FOR_DESCRICAO, FRAFORNECEDOR_DESCRSERV},
                                                         {FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ}};
                for (const auto& [aba, moldura] : abas) {
                    TABFORNECEDOR->setTabVisible(aba, true);
                    moldura->setVisible(true);
                    moldura->setEnabled(true);
                }
                TABFORNECEDOR->setTab(FOR_POSICAO);
            }
            TABGERAL->setTab(ABA_OS);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CMBSEL_Click()
{
    trap("Y-0304-00027", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    // the technician's work list, laid as the bench lays it
    trap("Y-0304-00045", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { services::AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("Y-0304-00046", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        std::vector<QStringList> linhas;
        // The list is the one of the signed-in user, taken by the session's cus, with one grid row
        // per entry.
        for (const EntradaFluxoTrabalho& e : FLUXO_TRABALHO_CTRLEPF(core::SESSAO().cus())) linhas.push_back(e.celulas());
        // Writing starts at row 1 because row 0 carries the headings laid by the adjustment above.
        GRIDDADOS->escreverLinhas(1, std::move(linhas));
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTAJUDA_Click()
{
    trap("Y-0304-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTCANCELAR_Click()
{
    // Cancelling writes nothing. The reversal, the reprint and the save also end with this handler
    // to bring the screen back to its start.
    trap("Y-0304-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BtSair_Click()
{
    trap("Y-0304-00102", "BtSair_Click", [this] { Unload(); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BtAlterar_Click()
{
    trap("Y-0304-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

// QString::toLongLong gives 0 for an empty or non-numeric text, so an order that was not loaded
// reads as 0 instead of failing. Callers that need a real order have to rule out 0 themselves.
long long CTRLEPROD_FRMCTRLEPF_CMER::numeroOs() const
{
    return LBLOS->text().toLongLong();
}
// Like numeroOs, this gives 0 while no dispatch is in the label, for instance right after
// limparRegistro.
long long CTRLEPROD_FRMCTRLEPF_CMER::numeroEnvio() const
{
    return LBLNR_ENVIO->text().toLongLong();
}

}  // namespace external_repair
