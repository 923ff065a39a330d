// The external-repair screen: its controls, its frame (start, identity, clearing, combos, the
// buttons and the sections of each action word, the process choice, the pop-up menu), help,
// cancel and exit.

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "codigos.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "ctrlepf.h"
#include "processo/ligacoes.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"

#include <QFrame>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

// Order matters: criarControles fills the control pointers that ligarEventos then reads to attach
// handlers, so swapping the two would connect pointers that are not yet set. No data is touched
// here; the first action word and the context are set in Form_Load.
CTRLEPROD_FRMCTRLEPF::CTRLEPROD_FRMCTRLEPF() : TelaCtrlepf(QStringLiteral("CTRLEPROD_FRMCTRLEPF"))
{
    setWindowTitle(QStringLiteral("CTRLEPF -CONTROLE EXTERNO DE PRODUTO E FORNECEDOR"));
    // The layout is written in these units and px turns them into window units. Form_Load passes
    // the same 12000 by 9000 to posicionar, so a change of size has to be made in both places.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void CTRLEPROD_FRMCTRLEPF::criarControles()
{
    // These labels are never meant to be read by the user: their texts are the screen's working
    // state. LBLPSE, for instance, holds the process code that CARREGAR_COMBO, MOSTRAR_OBJETOS and
    // processoDeEstorno read back and compare.
    ocultos(this, {
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLOUTROFORM, "LBLOUTROFORM"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLSPS_NEW, "LBLSPS_NEW"},
                      {&LBLcMinfo, "LBLcMinfo"},
                      {&LBLPrzE, "LBLPrzE"},
                      {&LBLPRZORCA, "LBLPRZORCA"},
                  });
    // labels the frame clears that no section shows
    for (const char* nome :
         {"LBLCLASSE", "LBLCODCLASSPROD", "LBLDADOSCPRA", "LBLDADOSVENDA", "LBLEQP", "LBLIBM", "LBLIDcRS", "LBLIDtRS"})
        criarOculto<Rotulo>(QString::fromLatin1(nome));

    // process choice and search
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1380), "OPÇÃO DE SELEÇÃO");
    // The choice and search controls are children of FRAOPCAO, so hiding that one frame takes them
    // all off the screen, whatever their own visibility is.
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 3000, 330, FRAOPCAO);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 720, 4200, 300, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setToolTip(
        QStringLiteral("ESTORNO, MANUTENÇÃO E REIMPRESSÃO: CLIQUE COM O BOTÃO DIREITO DO MOUSE SOBRE A TELA"));
    // Nested in FRAOPCAO, so the search row appears only when both frames are visible;
    // MOSTRAR_OBJETOS shows it for the action INFORMAR alone. It has to fit inside its parent:
    // 4440 + 7200 = 11640 of 11760 across, 660 + 660 = 1320 of 1380 down.
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 4440, 660, 7200, 660, FRAOPCAO);
    OPTOS = legendado(criar<Opcao>("OPTOS", 120, 240, 900, 300, FRACONTROLE), "OS");
    OPTSERIE = legendado(criar<Opcao>("OPTSERIE", 1020, 240, 1200, 300, FRACONTROLE), "NR.SERIE");
    OPTCTRLI = legendado(criar<Opcao>("OPTCTRLI", 2220, 240, 1000, 300, FRACONTROLE), "CTRLI");
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 3300, 240, 1900, 300, FRACONTROLE);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 5280, 240, 1800, 300, FRACONTROLE);

    // status strip
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 1440, 11760, 480);
    // A fixed caption that no code refers to again, so no member keeps it. Its Qt parent owns it
    // and deletes it; the same holds for the other plain QLabel captions created below.
    auto* spsTitulo = new QLabel(QStringLiteral("STATUS"), FRAMOSTRA);
    spsTitulo->setGeometry(px(120), px(120), px(900), px(300));
    LBLSPS = criar<Rotulo>("LBLSPS", 1080, 120, 900, 300, FRAMOSTRA);
    LBLSTATUSMERIDANO = criar<Rotulo>("LBLSTATUSMERIDANO", 2040, 120, 9600, 300, FRAMOSTRA);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1980, 11760, 6360);
    // The captions stand in the order of the enum Aba, because its values are used as page indexes
    // (ABA_OS is 0, ABA_INFORMACAO is 8). A page added or moved here must also be changed in the
    // enum, in the array of frames in MOSTRAR_OBJETOS and in the loop count of 9 there.
    TABGERAL->criarAbas(
        {"OS", "CTRLEPF", "Envio", "Remessa", "Fornecedor", "Posição Orca", "RMA", "Prev For", "OCF-CTRLEPF"});
    criarAbaOrdem(TABGERAL->pagina(ABA_OS), true);
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF), true);
    criarAbaEnvio(TABGERAL->pagina(ABA_ENVIO));
    criarAbaRemessa(TABGERAL->pagina(ABA_REMESSA), {"FRACTRELPF_REMESSA_PRENOTA", "FRACTRELPF_REMESSA_NF",
                                                    "FRACTRELPF_REMESSA_CTRLS", "FRACTRELPF_REMESSA_ERM"});
    criarAbaFornecedor(TABGERAL->pagina(ABA_FORNECEDOR));
    criarAbaPosicaoCliente(TABGERAL->pagina(ABA_POSICAO_ORCA));
    criarAbaRma(TABGERAL->pagina(ABA_RMA));
    criarAbaPrevisao(TABGERAL->pagina(ABA_PREVISAO));
    criarAbaInformacao(TABGERAL->pagina(ABA_INFORMACAO));

    // Each row gives the member to fill, the object name and the caption. The letter after &
    // becomes the Alt shortcut, so a new caption must avoid those taken: E, M, R, S, C and I.
    // Visibility is not decided here but in MOSTRAR_BOTOES.
    criarBarra({
        {&BTENVIO, "BTENVIO", "&Enviar"},
        {&BTREMESSA, "BTREMESSA", "Remessa CTRLEPF"},
        {&BTCONSULTAR, "BTCONSULTAR", "Consultar CTRLEPF"},
        {&BTMANUTENCAO, "BTMANUTENÇÃO", "&Manutenção CTRLEPF"},
        {&BTRELATORIO, "BTRELATORIO", "Relatorios CTRLEPF"},
        {&BTDETALHE_CTRLEPF, "BTDETALHE_CTRLEPF", "Detalhe CTRLEPF"},
        {&BTDESPESA_CTRLEPF, "BTDESPESA_CTRLEPF", "Despesa CTRLEPF"},
        {&BTPOSICAOREP, "BTPOSICAOREP", "Posição Reparo"},
        {&BtOrcamento, "BtOrcamento", "Orçamento"},
        {&BTPOSICAOFOR, "BTPOSICAOFOR", "Prev For"},
        {&BTPOSRMA, "BTPOSRMA", "Posição RMA"},
        {&BTAPROVAR, "BTAPROVAR", "Aprovar"},
        {&BtReprov, "BtReprov", "Reprovar"},
        {&BtPrevisao, "BtPrevisao", "Previsão"},
        {&BTCONFPREV, "BTCONFPREV", "Confirmar"},
        {&BTESTORNAR, "BTESTORNAR", "Estornar"},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir"},
        {&BtConcluir, "BtConcluir", "Conclui&r"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BtSair, "BtSair", "Sa&ir"},  // Alt+S is the save's
        {&BTAJUDA, "BTAJUDA", "AJUDA"},
    });

    // The menu entries share one handler: the lambda passes on the context, code and name of the
    // entry picked, and MNU_CTRLSAIDA_Click uses the last two to label its trap. The lambda keeps
    // a pointer to this screen, so the menu must not outlive it.
    MNU_CTRLSAIDA = menuCtrlsaida([this](const char* contexto, const char* codigo,
                                         const char* nome) { MNU_CTRLSAIDA_Click(contexto, codigo, nome); },
                                  "Y-0089-00030", "Y-0089-00031", "Y-0089-00032");
}

void CTRLEPROD_FRMCTRLEPF::criarAbaEnvio(QWidget* pagina)
{
    criarMolduraEnvio(pagina, 60, 60, 11520, 5820);
}

void CTRLEPROD_FRMCTRLEPF::criarAbaRma(QWidget* pagina)
{
    TABRMA = criar<Abas>("TABRMA", 60, 60, 11520, 5820, pagina);
    TABRMA->criarAbas({"Autorização Envio", "Troca Produto", "Restituição Credito"});
    FRARMA_AUTORIZAR = criar<Moldura>("FRARMA_AUTORIZAR", 60, 60, 11280, 5280, TABRMA->pagina(0));
    OPTSOLICITA = legendado(criar<Opcao>("OPTSOLICITA", 120, 240, 5000, 300, FRARMA_AUTORIZAR),
                            "FORNECEDOR SOLICITA AUTORIZAÇÃO");
    OPTNAOSOLICITA = legendado(criar<Opcao>("OPTNAOSOLICITA", 120, 600, 5000, 300, FRARMA_AUTORIZAR),
                               "FORNECEDOR NÃO SOLICITA AUTORIZAÇÃO");
    auto* t = new QLabel(QStringLiteral("AUTORIZAÇÃO"), FRARMA_AUTORIZAR);
    t->setGeometry(px(120), px(1000), px(3000), px(240));
    TXTAUTORIZARMA = criar<CaixaTexto>("TXTAUTORIZARMA", 120, 1240, 5460, 300, FRARMA_AUTORIZAR);
    // the authorisation is shown as recorded; it is not entered here
    FRARMA_AUTORIZAR->setEnabled(false);
}

void CTRLEPROD_FRMCTRLEPF::criarAbaPrevisao(QWidget* pagina)
{
    FRAPREVISAO = legendado(criar<Moldura>("FRAPREVISAO", 60, 60, 11520, 5820, pagina), "PREVISÃO DO FORNECEDOR");
    QWidget* f = FRAPREVISAO;
    MSKDT_INFO = mascara(f, "MSKDT_INFO", "DATA INFO:", "##/##/####", 0, 0);
    auto* t = new QLabel(QStringLiteral("INFORMADO POR FUNCIONARIO DO FORNECEDOR"), f);
    t->setGeometry(px(120), px(840), px(5000), px(240));
    TXTFORINFORMOU_PREVISAO = criar<CaixaTexto>("TXTFORINFORMOU_PREVISAO", 120, 1080, 5460, 300, f);
    TXTFORINFORMOU_PREVISAO->setLimiteDigitacao(60);
    auto* meio = new QLabel(QStringLiteral("TIPO DE INFORMAÇÃO:"), f);
    meio->setGeometry(px(120), px(1440), px(3000), px(240));
    CMBMEIO_INFO = criar<Combo>("CMBMEIO_INFO", 120, 1680, 3600, 330, f);
    // With typing switched off, the value can only be one of the list's entries, which
    // CARREGAR_COMBO loads for the action POSICAO FORNECEDOR.
    CMBMEIO_INFO->setEditable(false);
    MSKDT_PRTF = mascara(f, "MSKDT_PRTF", "DATA PREVISTA:", "##/##/####", 2, 2);
    auto* obs = new QLabel(QStringLiteral("OBSERVAÇÃO DO FORNECEDOR"), f);
    obs->setGeometry(px(120), px(2040), px(5000), px(240));
    TXTOBS_PREVFOR = criar<CaixaTextoMultilinha>("TXTOBS_PREVFOR", 120, 2280, 11000, 1500, f);
    TXTOBS_PREVFOR->setLimiteDigitacao(255);
    LBLFCDTHR_PREVFOR = campo(f, "LBLFCDTHR_PREVFOR", "INFORMADO POR  -DATA E HORA", 0, 6, 5640);
    LBLNR_PRTF = campo(f, "LBLNR_PRTF", "NR PREVISÃO", 2, 6);
}

void CTRLEPROD_FRMCTRLEPF::criarAbaInformacao(QWidget* pagina)
{
    // This page is shared by three blocks that MOSTRAR_OBJETOS turns on and off: this identity
    // frame for the opening and search actions, FRAOCF, and the reversal frame, which is shown
    // only when a reversal process has a unit selected.
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 900, pagina);
    LBLMDADOS = criar<Rotulo>("LBLMDADOS", 120, 300, 11000, 400, FRADADOS);
    FRAOCF = legendado(criar<Moldura>("FRAOCF", 60, 1020, 5640, 4800, pagina), "OCF");
    LBLNR_OCF = campo(FRAOCF, "LBLNR_OCF", "NR OCF", 0, 0);
    // The returned pointer is not kept; the frame owns the grid, and other code would have to find
    // it by its object name.
    criar<Grade>("GRIDPCX", 120, 960, 5400, 3600, FRAOCF);
    // Given the same top, 1020, and height, 4800, as FRAOCF, so that the two blocks line up on the
    // page.
    criarMolduraEstorno(pagina, 1020, 4800, true);
}

void CTRLEPROD_FRMCTRLEPF::ligarEventos()
{
    using Tela = CTRLEPROD_FRMCTRLEPF;
    // One table ties each control to its Click method. A button that is in the bar but not in this
    // table does nothing when pressed, so before MOSTRAR_BOTOES is made to show another button,
    // that button needs a row here.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {OPTOS, &Tela::OPTOS_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTPOSICAOREP, &Tela::BTPOSICAOREP_Click},
                     {BtOrcamento, &Tela::BtOrcamento_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTPOSRMA, &Tela::BTPOSRMA_Click},
                     {BTPOSICAOFOR, &Tela::BTPOSICAOFOR_Click},
                     {BTAPROVAR, &Tela::BTAPROVAR_Click},
                     {BtReprov, &Tela::BtReprov_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtPrevisao, &Tela::BtPrevisao_Click},
                     {BTREMESSA, &Tela::BTREMESSA_Click},
                     {BTRELATORIO, &Tela::BTRELATORIO_Click},
                     {BTCONSULTAR, &Tela::BTCONSULTAR_Click},
                     {BTENVIO, &Tela::BtEnvio_Click},
                     {BTDETALHE_CTRLEPF, &Tela::BTDETALHE_CTRLEPF_Click},
                     {BTMANUTENCAO, &Tela::BTMANUTENCAO_Click},
                     {CMBPOSICAO_REPARO, &Tela::CMBPOSICAO_REPARO_Click},
                     {CMBPRAZO, &Tela::CMBPRAZO_Click},
                     {CMBPRAZOVAL, &Tela::CMBPRAZOVAL_Click},
                     {CMBSITUACAO_ORCA, &Tela::CMBSITUACAO_ORCA_Click},
                     {CMBMEIO_INFO, &Tela::CMBMEIO_INFO_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click}});
    processo::ligar(this, &Eventos::LostFocus, {{TXTvORCA, &Tela::TXTvORCA_LostFocus}});
    // Key handlers are connected separately because their signature differs: TXTNUMERO_KeyPress
    // takes the key code by reference and can therefore change it, while the Click methods take no
    // argument.
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}});
    ligarCampos();
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF::Form_Load()
{
    // The pattern of the handlers in this class: the body is a lambda that trap runs under the
    // handler's own code and name. A new handler needs a code of its own, otherwise a failure
    // would be reported under another method's identity.
    trap("Y-0089-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_OCIOSO = QStringLiteral("NAO");
        LBLFORMULARIO->setText(QStringLiteral("CTRL EPF"));
        // the desk opens the screen with no context of its own: a context that neither names the
        // screen's own procedure nor a family of its pop-up menu (one an earlier screen left
        // behind) counts as none, and the processes of the empty context are offered
        LBLOUTROFORM->setText(CONTEXTO_DA_ABERTURA(G_CONTEXTO));
        contextoSemProcessos_.reset();
        // Comes after LBLOUTROFORM has been filled, because the processes offered at the opening
        // depend on the context in it. MNU_CTRLSAIDA_Click keeps the same order.
        irPara("INICIAR");
        setTabIndex(TXTNUMERO, 0);
    });
}

void CTRLEPROD_FRMCTRLEPF::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right button, the one the tooltip of LBLAJUDA tells the user to click with;
    // the other buttons are ignored.
    if (Button == 2) PopupMenu(MNU_CTRLSAIDA);
}

void CTRLEPROD_FRMCTRLEPF::IDENTIFICAR_FORMULARIO()
{
    // identificarCtrlepf does the work; this screen only supplies its trap code, the label to
    // write to and its own identity values. A change to what the screen calls itself belongs in
    // this list.
    identificarCtrlepf(
        "Y-0089-00001", LBLMDADOS,
        {CFS_CTRLEPF, CONTEXTO_PROPRIO, "CTRLEPF-CONTROLE EXTERNO DE PRODUTOS NO FORNECEDOR", "CMER-TERCERIZACAO",
         PRC_CTRLEPF, PRC_CMER_TERCERIZACAO});
}

void CTRLEPROD_FRMCTRLEPF::INICIAR_TELA()
{
    iniciarTela("Y-0089-00002");
}

void CTRLEPROD_FRMCTRLEPF::LIMPAR_CAMPOS()
{
    // Empties what belongs to a unit but leaves the process labels alone: LBLPSE, LBLPROCESSO and
    // LBLOUTROFORM are not in the lists, so the chosen process and context survive. It must run
    // before a unit is loaded, never between loading and display, since LBLSPS, LBLIDtCTRLEPF and
    // LBLcCSF are cleared and MOSTRAR_BOTOES decides by them.
    trap("Y-0089-00003", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* t :
             {TXTAUTORIZARMA, TXTCLIENTEINFORMOU, TXTDOCUMENTO, TXTFORINFORMOU_PREVISAO, TXTFORNECEDOR_INFORMOU,
              TXTNUMERO, TXTvDESC, TXTvDESCONTO, TXTvFrete, TXTvORCA, TXTvOUTROS, TXTJUSTIFICATIVA})
            t->clear();
        for (CaixaTextoMultilinha* t : {TXTDESCRICAO_SERVOFICINA, TXTOBS_PREVFOR, TXTOBSORCAMENTO}) t->clear();
        // These labels are addressed by object name at run time, so the compiler cannot notice a
        // misspelt or renamed one. A label added for unit data has to be listed here too, or the
        // previous unit's text would stay beside the next one's.
        static const char* const rotulos[] = {
            "LBLcCSF", "LBLCCSP", "LBLcFor", "LBLCLASSE", "LBLCLIENTE", "LBLcMinfo", "LBLCMZ", "LBLCOBRA",
            "LBLCODCLASSPROD", "LBLCODIGO", "LBLCODPROD", "LBLCONTA_SERFOR", "LBLCONTASERVICO", "LBLCRS", "LBLCS",
            "LBLCTRLINTERNO", "LBLDADOSCPRA", "LBLDADOSVENDA", "LBLDT_NFE", "LBLDIAS", "LBLDM", "LBLDTSAIDA_RMT",
            "LBLEQP", "LBLFORNECEDOR", "LBLFUNCIONARIO_RCBTO", "LBLIBM", "LBLIDcRS", "LBLIDtCTRLEPF", "LBLIDtRS",
            "LBLNOMECCSP", "LBLNOMEPRODUTO", "LBLNOTA_REMESSA", "LBLNR_CTRLEPF", "LBLNR_CTRLS_RMT", "LBLNR_ENVIO",
            "LBLNR_ERM_RMT", "LBLNR_FISCAL_RMT", "LBLNR_PRTF", "LBLNR_RMT", "LBLNRFENTRADA", "LBLOS", "LBLPARTN",
            "LBLPN_CLIENTE", "LBLPNCORRETO", "LBLPrzE", "LBLPRZORCA", "LBLRMR", "LBLRMX_RMT", "LBLSERIAL_CLIENTE",
            "LBLSERIE", "LBLSETOR", "LBLcSetor", "LBLSITITEM", "LBLSITORCA", "LBLSITOS", "LBLSPROD", "LBLSPS",
            "LBLSPS_NEW", "LBLSPS_TERZ", "LBLsREP", "LBLSTATUS_PRODUTO", "LBLSTATUS_TERZ", "LBLTIPO_CTRLEPF",
            "LBLTIPO_CTRLS_RMT", "LBLTIPOEQUIPA", "LBLTIPO_RS", "LBLvFATURA", "LBLvSERV", "LBLvTerz",
            // the unit's other labels and the stamps, so that nothing of an earlier unit stays
            "LBLNR_NFE", "LBLHORAENTRADA", "LBLSTATUSOS", "LBLSTATUSMERIDANO", "LBLFCDTHR_CTRLEPF",
            "LBLFCDTHR_CTRLEPF_ENVIO", "LBLFCDTHR_IPFOR", "LBLFCDTHR_IPCLI", "LBLFCDTHR_PREVFOR"};
        for (const char* r : rotulos) definirLegenda(QString::fromLatin1(r), QString());
        for (Combo* c : {CMBMEIO_INFO, CMBPOSICAO_REPARO, CMBPRAZO, CMBPRAZOVAL, CMBSITUACAO_ORCA})
            c->setTextValue(QString());
        // Each masked box gets its own mask back rather than an empty text, so that date and time
        // boxes keep their different patterns; MSKDT_INFO, for example, returns to "##/##/####".
        for (MascaraEdicao* m : {MSKDT_POS, MSKHR_POS, MSKDTPRAZO, MSKDT_ORCA, MSKHR_ORCA, MSKDTVALIDA, MSKDT_PCLI,
                                 MSKHR_PCLI, MSKDT_PRTF, MSKDT_INFO})
            m->setMaskValue(m->Mask());
        CHKESTORNO->setValue(0);
    });
}

void CTRLEPROD_FRMCTRLEPF::CARREGAR_COMBO()
{
    trap("Y-0089-00004", "CARREGAR_COMBO", [this] {
        using namespace services;
        // Only the lists used by the current action are loaded; for any action not tested here the
        // combos keep what they had. The three supplier position steps share one set because they
        // fill in the same supplier fields.
        if (passoDaPosicao()) {
            carregarPosicoesReparo();
            // MOSTRAR_OBJETOS preselects "15 DIAS" in this combo and "10 DIAS" in CMBPRAZOVAL by
            // their text, so a change of wording in these tables has to be matched there.
            CARREGAR_COMBO_TABELA(*CMBPRAZO, QStringLiteral("VENDAZTR_PRAZO_ENTREGA"), QStringLiteral("PRAZO_ENTREGA"));
            CARREGAR_COMBO_TABELA(*CMBPRAZOVAL, QStringLiteral("VENDAZTR_VALPEDIDO"), QStringLiteral("VAL_PEDIDO"));
        } else if (acaoEh("SEL")) {
            // For a process that needs a reversal reason, the list takes the rows of ZTR_ESTORNO
            // whose PSE equals the code in LBLPSE, so each process offers its own reasons. LBLPSE
            // must therefore be set before this runs. Changing a position needs only the delivery
            // terms, and other processes load nothing here.
            if (MOTIVO_DE_ESTORNO(LBLPSE->text()))
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                             QStringLiteral("PSE"), *LBLPSE);
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ALTERAR_POSICAO)
                CARREGAR_COMBO_TABELA(*CMBPRAZO, QStringLiteral("VENDAZTR_PRAZO_ENTREGA"),
                                      QStringLiteral("PRAZO_ENTREGA"));
        } else if (acaoEh("RMA")) {
            // Emptied first so that coming back to this action does not add the entry a second
            // time. The text added must stay identical to the one MOSTRAR_OBJETOS selects for RMA.
            CMBOPCAO->Clear();
            CMBOPCAO->AddItem(QStringLiteral("SOLICITAR AUTORIZAÇÃO"));
        } else if (acaoEh("POSICAO FORNECEDOR")) {
            CARREGAR_COMBO_TABELA(*CMBMEIO_INFO, QStringLiteral("ztr_meioinfo"), QStringLiteral("MEIO_INFO"));
        }
    });
}

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_BOTOES()
{
    trap("Y-0089-00005", "MOSTRAR_BOTOES", [this] {
        // Everything in the bar except BTAJUDA is hidden first, and each case below then shows
        // what it allows. A button left out of this list would stay visible from an earlier
        // action, so a new one must be added here even if only one case uses it.
        for (Botao* b : {BTCONFPREV,        BtSalvar,     BTCANCELAR,  BtConcluir,   BtPrevisao,
                         BTAPROVAR,         BtReprov,     BtOrcamento, BtSair,       BTREMESSA,
                         BTCONSULTAR,       BTMANUTENCAO, BTRELATORIO, BTPOSICAOFOR, BTDETALHE_CTRLEPF,
                         BTDESPESA_CTRLEPF, BTPOSICAOREP, BTPOSRMA,    BTENVIO,      BTESTORNAR,
                         BTREIMPRIMIR})
            b->setVisible(false);
        if (acaoEh("INICIAR")) {
            // the record's expenses have no screen in this system: their button stays hidden
            for (Botao* b : {BtSair, BTREMESSA, BTCONSULTAR, BTMANUTENCAO, BTRELATORIO, BTDETALHE_CTRLEPF, BTENVIO})
                b->setVisible(true);
            // Leaves before the cancel button is shown: the opening state is where cancel leads,
            // so there is nothing to go back to.
            return;
        }
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(true);
        // For the entry steps this method offers only exit and cancel; it never shows BtSalvar,
        // BtConcluir or BtPrevisao. From here on a unit is selected, and its type, status and
        // account pick the buttons.
        if (!acaoEh("SEL")) return;
        const QString tipo = LBLIDtCTRLEPF->text();
        const QString sps = LBLSPS->text();
        if (tipoReparo()) {
            if (plataforma::Status::lido(sps) == SPS_AGUARDA_POSICAO_FORNECEDOR) {
                const QString conta = LBLcCSF->text();
                // The account decides how the supplier answers. With a contract or as workshop
                // work, the repair position is recorded directly; without a contract a budget
                // comes first. So CONTA_SEM_CONTRATO shows BtOrcamento and BTPOSICAOFOR but not
                // BTPOSICAOREP, and an account that is none of the three gets only the forecast
                // button.
                BTPOSICAOREP->setVisible(umDe(plataforma::Conta::lido(conta), {CONTA_COM_CONTRATO, CONTA_OFICINA}));
                BtOrcamento->setVisible(plataforma::Conta::lido(conta) == CONTA_SEM_CONTRATO);
                BTPOSICAOFOR->setVisible(true);
            } else if (plataforma::Status::lido(sps) == SPS_AGUARDA_POSICAO_CLIENTE) {
                BTAPROVAR->setVisible(true);
                BtReprov->setVisible(true);
            } else if (umDe(plataforma::Status::lido(sps),
                            {SPS_ORCAMENTO_APROVADO, SPS_ORCAMENTO_REPROVADO, SPS_AGUARDA_PECA_FORNECEDOR})) {
                BTPOSICAOFOR->setVisible(true);
                // after the customer approved its budget the supplier may still not repair the unit:
                // its position says so, and nothing is owed
                if (plataforma::Status::lido(sps) == SPS_ORCAMENTO_APROVADO &&
                    plataforma::Conta::lido(LBLcCSF->text()) == CONTA_SEM_CONTRATO)
                    BTPOSICAOREP->setVisible(true);
            }
        } else if (plataforma::Codigo::lido(tipo) == TIPO_RMA) {
            // The RMA has its own table of statuses and must not be merged with the repair one:
            // here approve and refuse belong to SPS_AGUARDA_PECA_FORNECEDOR, while in a repair
            // they belong to SPS_AGUARDA_POSICAO_CLIENTE, where an RMA gets the forecast button
            // instead.
            if (plataforma::Status::lido(sps) == SPS_AGUARDA_POSICAO_FORNECEDOR) {
                // the supplier's answer to the RMA: its warranty granted or refused
                BTPOSRMA->setVisible(true);
                BTPOSICAOFOR->setVisible(true);
            } else if (umDe(plataforma::Status::lido(sps),
                            {SPS_AGUARDA_POSICAO_CLIENTE, SPS_POSICAO_TIPO3_391, SPS_POSICAO_TIPO3_392})) {
                BTPOSICAOFOR->setVisible(true);
            } else if (plataforma::Status::lido(sps) == SPS_AGUARDA_PECA_FORNECEDOR) {
                BTAPROVAR->setVisible(true);
                BtReprov->setVisible(true);
            }
        }
    });
}

bool CTRLEPROD_FRMCTRLEPF::tipoReparo() const
{
    // Reads the type from the label each time, so the answer is only meaningful once a unit is
    // loaded. False does not prove an RMA: mostrarUnidade sends everything else to the RMA tab,
    // whereas MOSTRAR_BOTOES checks TIPO_RMA explicitly. A further type would thus show the RMA
    // tab with only exit and cancel.
    return umDe(plataforma::Codigo::lido(LBLIDtCTRLEPF->text()), {TIPO_TERCERIZACAO, TIPO_GARANTIA_TERCERIZACAO});
}

bool CTRLEPROD_FRMCTRLEPF::passoDaPosicao() const
{
    // These are exact action words, written without accents, that irPara must receive in the same
    // spelling. CARREGAR_COMBO and MOSTRAR_OBJETOS both rely on this test, so a word added here
    // gets both the lists and the supplier tab.
    return acaoEh("POSICAO REPARO") || acaoEh("ORCAMENTO") || acaoEh("POSICAO FORRMA");
}

bool CTRLEPROD_FRMCTRLEPF::processoDeEstorno() const
{
    return umDe(plataforma::Processo::lido(LBLPSE->text()),
                {PSE_ESTORNAR_ORCAMENTO, PSE_ESTORNAR_POSICAO_REPARO, PSE_ESTORNAR_POSICAO_CLIENTE});
}

void CTRLEPROD_FRMCTRLEPF::mostrarAbaFornecedor(int aba, QWidget* moldura, bool habilitada)
{
    TABFORNECEDOR->setTabVisible(aba, true);
    moldura->setVisible(true);
    // False means "leave as it is", not "disable": the frame keeps whatever enabled state it
    // already had. Code that wants a page locked has to lock the frame itself.
    if (habilitada) moldura->setEnabled(true);
}

void CTRLEPROD_FRMCTRLEPF::mostrarUnidade()
{
    // Only adds tabs and hides none, so it relies on MOSTRAR_OBJETOS having hidden all pages
    // beforehand; otherwise the tabs of a repair and of an RMA could stand side by side.
    if (tipoReparo()) {
        mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
        mostrarAba(TABGERAL, ABA_CTRLEPF, {FRACTRELPF_TERZ});
    } else {
        mostrarAba(TABGERAL, ABA_RMA, {FRARMA_AUTORIZAR});
    }
}

// The user and the moment a step shows beside its date and time boxes: the same reading of the
// clock as the boxes, so that they never disagree across midnight or a second's change.
QString CTRLEPROD_FRMCTRLEPF::carimbo(const plataforma::regras::Momento& momento) const
{
    // Joins user, date and time with hyphens. The time is on the 24-hour clock with leading zeros:
    // five minutes and seven seconds past nine in the morning ends the stamp with "-09:05:07".
    return core::SESSAO().USUARIO + QStringLiteral("-") + momento.dataTexto() + QStringLiteral("-") +
           momento.hora.toString(QStringLiteral("HH:mm:ss"));
}

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_OBJETOS()
{
    trap("Y-0089-00006", "MOSTRAR_OBJETOS", [this] {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        // Must come before the sections below, because mostrarAjudaDaUnidade builds its help line
        // from the buttons that are visible at that moment.
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRACONTROLE, FRAMOSTRA})
            w->setVisible(false);
        TABGERAL->setVisible(true);
        // Matched to the tabs by position, in the order of the enum Aba. The null entry is
        // ABA_RMA: its tab is hidden like the others, but FRARMA_AUTORIZAR keeps its own
        // visibility, which is why the loop tests the pointer.
        QWidget* molduras[] = {FRAORDEMSERVICO,   FRACTRELPF_TERZ, FRAENVIO,    TABREMESSA, TABFORNECEDOR,
                               FRAPOSICAOCLIENTE, nullptr,         FRAPREVISAO, FRAESTORNAR};
        for (int i = 0; i < 9; ++i) {
            TABGERAL->setTabVisible(i, false);
            if (molduras[i]) molduras[i]->setVisible(false);
        }
        QWidget* fornecedor[] = {FRAFORNECEDOR_POSICAO, FRAFORNECEDOR_ORCA, FRAFORNECEDOR_DESCRSERV,
                                 FRAFORNECEDOR_DESPESASTERZ};
        for (int i = 0; i < 4; ++i) {
            TABFORNECEDOR->setTabVisible(i, false);
            fornecedor[i]->setVisible(false);
        }
        FRADADOS->setVisible(false);
        FRAOCF->setVisible(false);
        // Puts back what an earlier action changed: mostrarAjudaDaUnidade widens this label over
        // the place of the search row, and a reversal renames the information tab. Without the
        // reset, the next action would start with both.
        LBLAJUDA->setGeometry(px(120), px(720), px(4200), px(300));
        abrirValorOrcamento();
        TABGERAL->setTabCaption(ABA_INFORMACAO, QStringLiteral("Informação"));

        const QString hoje = momento.dataTexto();
        const QString agora = momento.hora.toString(QStringLiteral("HH:mm:ss"));
        const QString sps = LBLSPS->text();
        // Wider than its name: it is also true once the customer has approved or refused. It marks
        // the statuses in which the supplier's position and budget pages are worth showing.
        const bool aguardaCliente =
            umDe(plataforma::Status::lido(sps),
                 {SPS_AGUARDA_POSICAO_CLIENTE, SPS_ORCAMENTO_APROVADO, SPS_ORCAMENTO_REPROVADO});
        // Description and expenses are passed with false, so they are shown without being enabled.
        // The expenses page is optional: consulting a unit in maintenance asks for it, while a
        // forecast asks for it only after the customer has decided, so SPS_ORCAMENTO_APROVADO
        // shows it and SPS_AGUARDA_POSICAO_CLIENTE does not.
        const auto abasFornecedor = [&](bool despesas) {
            mostrarAba(TABGERAL, ABA_FORNECEDOR, {TABFORNECEDOR});
            mostrarAbaFornecedor(FOR_POSICAO, FRAFORNECEDOR_POSICAO);
            mostrarAbaFornecedor(FOR_ORCAMENTO, FRAFORNECEDOR_ORCA);
            mostrarAbaFornecedor(FOR_DESCRICAO, FRAFORNECEDOR_DESCRSERV, false);
            if (despesas) mostrarAbaFornecedor(FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ, false);
        };

        if (acaoEh("INICIAR") || acaoEh("INFORMAR") || acaoEh("RMA")) {
            FRAOPCAO->setVisible(true);
            FRAOPCAO->setEnabled(true);
            if (acaoEh("INICIAR")) LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            if (acaoEh("INFORMAR")) FRACONTROLE->setVisible(true);
            if (acaoEh("RMA")) {
                CMBOPCAO->setVisible(true);
                CMBOPCAO->setTextValue(QStringLiteral("SOLICITAR AUTORIZAÇÃO"));
                // There is a single option for this action, so it is selected for the user and the
                // combo is locked.
                CMBOPCAO->setEnabled(false);
            }
            mostrarAba(TABGERAL, ABA_INFORMACAO, {FRADADOS});
            if (acaoEh("INFORMAR")) {
                OPTCTRLI->setValue(true);
                // Called outright after the value is set, so that the search row is prepared for
                // the internal control number just as if the user had clicked the option, without
                // depending on setValue to raise the event.
                OPTCTRLI_Click();
                setTabIndex(TXTNUMERO, 0);
            }
            TABGERAL->setTab(ABA_INFORMACAO);
        } else if (acaoEh("SEL")) {
            FRAMOSTRA->setVisible(true);
            mostrarUnidade();
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_MANUTENCAO && tipoReparo()) {
                mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
                CARREGAR_GRIDCTRLEPFENVIO_DETALHE();
                mostrarAba(TABGERAL, ABA_REMESSA, {TABREMESSA});
                if (aguardaCliente) abasFornecedor(true);
            }
            if (processoDeEstorno()) {
                // the reversal of a step: its reason, justification and confirmation
                TABGERAL->setTabCaption(ABA_INFORMACAO, QStringLiteral("Estornar"));
                // Shows only the reversal frame: FRADADOS and FRAOCF, which live on the same page,
                // were hidden above and stay so.
                mostrarAba(TABGERAL, ABA_INFORMACAO, {FRAESTORNAR});
            }
            TABGERAL->setTab(ABA_OS);
            if (CMBSEL->text() == QLatin1String("TERCERIZAR")) {
                LBLPROCESSO->setText(QStringLiteral("ENVIO"));
                FRAENVIO->setVisible(true);
            } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_MANUTENCAO) {
                LBLPROCESSO->setText(QStringLiteral("REPARAR"));
                if (LBLTIPO_CTRLEPF->text() == QStringLiteral("TERCERIZAÇÃO")) TABREMESSA->setVisible(true);
            }
            // Runs after the tabs are settled and brings back FRAOPCAO, which was hidden at the
            // start of this method.
            mostrarAjudaDaUnidade();
        } else if (passoDaPosicao()) {
            FRAMOSTRA->setVisible(true);
            mostrarUnidade();
            mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
            mostrarAba(TABGERAL, ABA_REMESSA, {TABREMESSA});
            mostrarAba(TABGERAL, ABA_FORNECEDOR, {TABFORNECEDOR});
            mostrarAbaFornecedor(FOR_POSICAO, FRAFORNECEDOR_POSICAO);
            MSKDT_ORCA->setTextValue(hoje);
            CMBPOSICAO_REPARO->setEnabled(true);
            // The step starts from defaults the user may change: 15 days for delivery here and 10
            // days for validity below, with today and the current time in the date and time boxes.
            // Each selection is followed by a direct call to its Click method, so the fields that
            // depend on it end up as they would after a choice by hand.
            CMBPRAZO->setTextValue(QStringLiteral("15 DIAS"));
            CMBPRAZO_Click();
            MSKDT_POS->setTextValue(hoje);
            MSKHR_POS->setTextValue(agora);
            MSKHR_ORCA->setTextValue(agora);
            CMBPRAZOVAL->setTextValue(QStringLiteral("10 DIAS"));
            CMBPRAZOVAL_Click();
            LBLFCDTHR_IPFOR->setText(carimbo(momento));
            CMBSITUACAO_ORCA_Click();
            mostrarAbaFornecedor(FOR_DESCRICAO, FRAFORNECEDOR_DESCRSERV, false);
            TABFORNECEDOR->setTab(FOR_POSICAO);
            TABGERAL->setTab(ABA_FORNECEDOR);
            mostrarAjudaDaUnidade();
        } else if (acaoEh("POSICAO FORNECEDOR")) {
            FRAMOSTRA->setVisible(true);
            mostrarUnidade();
            if (tipoReparo()) {
                mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
                CARREGAR_GRIDCTRLEPFENVIO_DETALHE();
                mostrarAba(TABGERAL, ABA_REMESSA, {TABREMESSA});
                if (aguardaCliente) abasFornecedor(plataforma::Status::lido(sps) != SPS_AGUARDA_POSICAO_CLIENTE);
            }
            mostrarAba(TABGERAL, ABA_PREVISAO, {FRAPREVISAO});
            // Only the date of the information defaults to today. The supplier's forecast date,
            // MSKDT_PRTF, gets no default here, so that today is not taken for a promised date.
            MSKDT_INFO->setTextValue(hoje);
            LBLFCDTHR_PREVFOR->setText(carimbo(momento));
            setTabIndex(TXTOBS_PREVFOR, 0);
            TABGERAL->setTab(ABA_PREVISAO);
            mostrarAjudaDaUnidade();
        }
    });
}

// With a unit shown the process frame stays, its help line naming the steps the unit's buttons
// offer (or what the step in hand asks): the design hid the frame and left the screen without a
// word of what to press.
void CTRLEPROD_FRMCTRLEPF::mostrarAjudaDaUnidade()
{
    QStringList botoes;
    // isVisibleTo asks whether the button would show once this window does. Plain isVisible is
    // false for every child while the window itself is hidden, which would leave the list empty.
    // BtReprov is not listed because MOSTRAR_BOTOES shows it only together with BTAPROVAR.
    for (Botao* b : {BTPOSICAOREP, BtOrcamento, BTPOSRMA, BTAPROVAR, BTPOSICAOFOR})
        if (b->isVisibleTo(this)) botoes << b->objectName();
    FRAOPCAO->setVisible(true);
    FRAOPCAO->setEnabled(true);
    // the number frame is hidden: the line takes the frame's width, on two lines
    LBLAJUDA->setGeometry(px(120), px(660), px(11520), px(600));
    LBLAJUDA->setText(AJUDA_DA_UNIDADE(acao(), processoDeEstorno(), botoes));
}

void CTRLEPROD_FRMCTRLEPF::CMBSEL_Click()
{
    trap("Y-0089-00009", "CMBSEL_Click", [this] {
        // Pairs a process with the action word it leads to; INFORMAR, the search for a unit, is
        // the one given for the rest. The words must match the acaoEh tests in CARREGAR_COMBO and
        // MOSTRAR_OBJETOS letter for letter, or the screen would open no section.
        escolherProcesso({{PSE_OFICINA, "OFICINA"}, {PSE_RMA, "RMA"}}, "INFORMAR");
    });
}

void CTRLEPROD_FRMCTRLEPF::BTAJUDA_Click()
{
    // the help opens on the outsourcing topic, not on the one an earlier screen left
    G_CONTEXTO_RECEBIDO = QLatin1String(TOPICO_AJUDA_CTRLEPF);
    // The null context means that none is passed along, so the topic has to be in
    // G_CONTEXTO_RECEBIDO before this call.
    abrirTela("Y-0089-00100", "BTAJUDA_Click", "SIS_FRMAJUDA", nullptr);
}

void CTRLEPROD_FRMCTRLEPF::BTCANCELAR_Click()
{
    // Goes back to the opening state without touching LBLOUTROFORM, so a user who was in the
    // reversal family stays in it.
    trap("Y-0089-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void CTRLEPROD_FRMCTRLEPF::BtSair_Click()
{
    trap("Y-0089-00102", "BtSair_Click", [this] { Unload(); });
}

void CTRLEPROD_FRMCTRLEPF::MNU_CTRLSAIDA_Click(const char* contexto, const char* codigo, const char* nome)
{
    // The pop-up entries differ only in these three arguments. The context switches the family of
    // processes, and irPara then restarts the screen, dropping the action in progress. Unlike
    // Form_Load, the context is taken unfiltered, since it comes from the menu itself and not from
    // an earlier screen.
    trap(codigo, nome, [this, contexto] {
        G_CONTEXTO = QString::fromLatin1(contexto);
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

}  // namespace external_repair
