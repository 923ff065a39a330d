// The technician bench: its controls, its frame (start-up, clearing, combos, the buttons and
// pages of each action word), the status strip, the idle timer, help, cancel, exit and the
// buttons that open other screens.

#include "KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"
#include "KORVANTE_FRMTECNICO_comum.h"

#include "bancada_status.h"
#include "bancada_verificacoes.h"
#include "services/status_fluxo.h"
#include "service/comum/legendado.h"

#include "core/ABERTURA.h"
#include "core/codigos.h"
#include "core/consultas.h"
#include "core/log_sessao.h"
#include "core/sessao.h"
#include "platform/cores.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/combos.h"
#include "services/portoes.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using namespace bancada;  // the kinds of order

namespace {

// Held as long long because 0x8000000F is 2147483663, above the largest signed 32-bit value;
// definirFundo takes the same type, so the colour is passed on without changing sign.
constexpr long long COR_FACE_BOTAO = 0x8000000F;

}  // namespace

// Builds the window and its controls and reads no order. The first page is chosen later by
// Form_Load, so nothing here may depend on estado_ holding an order.
KORVANTE_FRMTECNICO::KORVANTE_FRMTECNICO() : TelaBancada(QStringLiteral("KORVANTE_FRMTECNICO"))
{
    setWindowTitle(QStringLiteral("PAGINA INICIAL"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
}

// The order of creation matters: a frame comes before the controls that take it as parent, the tab
// pages before their contents, and the event wiring last, because it takes the control pointers as
// they stand at that moment. A control added below the wiring would be bound through a pointer not
// yet set.
void KORVANTE_FRMTECNICO::criarControles()
{
    // --- state labels
    criarOcultosDaBancada({
        {&LBLSPS, "LBLSPS"},
        {&LBLSPS_NEW, "LBLSPS_NEW"},
        {&LBLOS, "LBLOS"},
        {&LBLRMR, "LBLRMR"},
        {&LBLCODPROD, "LBLCODPROD"},
        {&LBLCODIGO, "LBLCODIGO"},
        {&LBLCCSP, "LBLCCSP"},
        {&LBLCS, "LBLCS"},
        {&LBLCOBRA, "LBLCOBRA"},
        {&LBLIBM, "LBLIBM"},
        {&LBLCHK, "LBLCHK"},
        {&LBLPM, "LBLPM"},
        {&LBLNRPEDIDO, "LBLNRPEDIDO"},
        {&LBLDTFIMREP, "LBLDTFIMREP"},
        {&LBLHORAFIMREP, "LBLHORAFIMREP"},
        {&LBLCTRL, "LBLCTRL"},
        {&LBLSTS, "LBLSTS"},
        {&LBLCTR, "LBLCTR"},
        {&LBLSPR, "LBLSPR"},
        {&LBLNDF, "LBLNDF"},
        {&LBLCODPROD_DIV, "LBLCODPROD_DIV"},
        {&LBLIDtOpFiscal, "LBLIDtOpFiscal"},
        {&LBLcNOP_ENTRADA, "LBLcNOP_ENTRADA"},
        {&LBLCODPRODOIP, "LBLCODPRODOIP"},
        {&LBLPARTNUMBEROIP, "LBLPARTNUMBEROIP"},
        {&LBLSITOS, "LBLSITOS"},
        {&LBLSPROD, "LBLSPROD"},
        {&LBLOSMASTER, "LBLOSMASTER"},
        {&LBLSPS_MASTER, "LBLSPS_MASTER"},
        {&LBLIDtRS, "LBLIDtRS"},
        {&LBLCRS, "LBLCRS"},
        {&LBLCMZ, "LBLCMZ"},
        {&LBLNR_NFE, "LBLNR_NFE"},
        {&LBLDT_NFE, "LBLDT_NFE"},
        {&LBLPN_CLIENTE, "LBLPN_CLIENTE"},
        {&LBLPARTN, "LBLPARTN"},
        {&LBLcSetor, "LBLcSetor"},
        {&LBLDM, "LBLDM"},
        {&LBLOSOIP, "LBLOSOIP"},
        {&LBLNR_OIP, "LBLNR_OIP"},
        {&LBLNR_SupTec, "LBLNR_SupTec"},
        {&LBLIDtSupTec, "LBLIDtSupTec"},
        {&LBLPedSERV, "LBLPedSERV"},
        {&LBLIDEstq, "LBLIDEstq"},
        {&LBLcVDA, "LBLcVDA"},
        {&LBLQTDE, "LBLQTDE"},
        {&LBLNRSTP, "LBLNRSTP"},
        {&LBLNIVELATUAL, "LBLNIVELATUAL"},
        {&LBLvPECAORCA, "LBLvPECAORCA"},
    });

    // --- search frame
    FRAOS = legendado(criar<Moldura>("FRAOS", 120, 120, 11760, 1320), "OS");
    // The control's own name keeps the Ç that the member name drops, so a lookup by name has to
    // use the accented form.
    CMBOPSERVICO = criar<Combo>(QStringLiteral("CMBOPSERVIÇO"), 120, 300, 3600, 330, FRAOS);
    // Typing is closed off because MOSTRAR_OBJETOS compares this combo's text with OSE; the user
    // can pick a listed kind but not enter a variant that matches none.
    CMBOPSERVICO->setEditable(false);
    tabela<Opcao>(FRAOS, {{&OPTOS, "OPTOS", 3840, 300, 1000, 300, "OS"},
                          {&OPTCTRLI, "OPTCTRLI", 4920, 300, 1000, 300, "CTRLI"},
                          {&OPTSERIE, "OPTSERIE", 6000, 300, 1000, 300, "SERIE"},
                          {&OPTORDEMPRODUCAO, "OPTORDEMPRODUCAO", 7080, 300, 1000, 300, "OIP"}});
    tabela<Rotulo>(FRAOS, {{&LBLMOS, "LBLMOS", 8280, 300, 2000, 300, "ORDEM DE SERVIÇO"},
                           {&LBLCODTEC, "LBLCODTEC", 10440, 300, 1200, 300},
                           {&LBLMOSTRAOS, "LBLMOSTRAOS", 120, 760, 2400, 330, "ORDEM DE SERVIÇO"}});
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 2640, 740, 2400, 360, FRAOS);
    LBLSERVICO = criar<Rotulo>(QStringLiteral("LBLSERVIÇO"), 5160, 760, 1000, 330, FRAOS);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 6240, 760, 5400, 330, FRAOS);

    // --- stage strip
    FRAMOSTRA = legendado(criar<Moldura>("FRAMOSTRA", 120, 120, 11760, 1320), "STATUS DO PROCESSO");
    // The strip needs at least 18 names in ESTAGIOS_FAIXA_STATUS. Boxes are 600 wide at a step of
    // 640, so the last starts at 120 + 17 * 640 = 11000 and ends at 11600, inside the frame's
    // 11760. LBLMS keeps them in stage order, the order in which MOSTRAR_STATUS hands them on.
    for (int i = 0; i < 18; ++i) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]), 120 + i * 640, 300, 600, 240,
                                  FRAMOSTRA);
        r->setFrameShape(QFrame::Box);
        LBLMS.push_back(r);
    }
    tabela<Rotulo>(FRAMOSTRA, {{&LBLSTATUSPARADO, "LBLSTATUSPARADO", 120, 640, 4800, 300},
                               {&LBLSTATUSMERIDANO, "LBLSTATUSMERIDANO", 5040, 640, 6600, 300}});

    // The grid lies directly on the form and overlaps the area of TABGERAL, which starts at 1560
    // and is 6300 high. MOSTRAR_OBJETOS therefore hides both first and shows the grid on the start
    // page, the tab control on the working pages.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    // --- the tab control
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6300);
    const char* legendas[8] = {"Ordem  Serviço", "Iniciar Reparo", "Laudo Técnico", "OIP",
                               "Fim de Reparo",  "Pedido",         "Ficha Cliente", "SuporteTéc"};
    QWidget* paginas[8];
    // The position of a caption in the list becomes the page's index, so the list must stay in
    // step with the ABA_ constants used to pick pages here, in criarAbasDoReparo and in
    // MOSTRAR_OBJETOS. Moving one caption alone would put frames under the wrong tab.
    for (int i = 0; i < 8; ++i) paginas[i] = TABGERAL->acrescentarAba(QString::fromUtf8(legendas[i]));
    criarAbaOrdem(paginas[ABA_ORDEM]);

    FRAINICIO = criar<Moldura>("FRAINICIO", 60, 60, 11520, 5700, paginas[ABA_INICIO]);
    FRAHELP = legendado(criar<Moldura>("FRAHELP", 120, 240, 11280, 2400, FRAINICIO), "AJUDA");
    auto* ajuda = criar<Rotulo>("LBLMHELP", 120, 300, 11000, 1800, FRAHELP);
    ajuda->setWordWrap(true);
    ajuda->setText(
        QStringLiteral("MARQUE \"TODOS OS ITEMS FORAM CERTIFICADOS\" ABAIXO E TECLE SALVAR PARA REGISTRAR O INICIO DO "
                       "REPARO DESTA ORDEM DE SERVIÇO, OU CANCELAR PARA VOLTAR A PAGINA INICIAL"));
    FRAROHS = legendado(criar<Moldura>("FRAROHS", 120, 2760, 11280, 1200, FRAINICIO), "ROHS");
    Check1 = legendado(criar<Marcador>("Check1", 120, 360, 6000, 330, FRAROHS), "TODOS OS ITEMS FORAM CERTIFICADOS");
    CHKTECNICO =
        legendado(criar<Marcador>("CHKTECNICO", 120, 4080, 6000, 330, FRAINICIO), "TODOS OS ITEMS FORAM CERTIFICADOS");

    FRALAUDO = legendado(criar<Moldura>("FRALAUDO", 60, 60, 11520, 5700, paginas[ABA_LAUDO]), "LAUDO TECNICO");
    const char* checks[4][2] = {
        {"CHK1", "Peça(s) Ausente(s)"}, {"CHK2", "Quebrado(s)"}, {"CHK3", "Carbonizado"}, {"CHK4", "Varias avarias"}};
    // Addresses of the members are kept, not their values, so the loop can create each box and
    // store it in its member. The boxes start at 120, 2920, 5720 and 8520.
    Marcador** membrosChk[4] = {&CHK1, &CHK2, &CHK3, &CHK4};
    for (int i = 0; i < 4; ++i) {
        *membrosChk[i] = criar<Marcador>(QString::fromLatin1(checks[i][0]), 120 + i * 2800, 300, 2700, 330, FRALAUDO);
        (*membrosChk[i])->setText(QString::fromUtf8(checks[i][1]));
    }
    criar<Rotulo>("LBLMSEMCONSERTO", 120, 780, 4000, 285, FRALAUDO)
        ->setText(QStringLiteral("MOTIVO DEVOLUÇÃO SEM CONSERTO"));
    CMBSEMCONSERTO = criar<Combo>("CMBSEMCONSERTO", 120, 1080, 8000, 330, FRALAUDO);
    criar<Rotulo>("LBLMLAUDO", 120, 1560, 4000, 285, FRALAUDO)->setText(QStringLiteral("OBSERVAÇÃO DO TECNICO"));
    TXTLAUDO = criar<CaixaTexto>("TXTLAUDO", 120, 1860, 11200, 360, FRALAUDO);

    FRAOIP =
        legendado(criar<Moldura>("FRAOIP", 60, 60, 11520, 5700, paginas[ABA_OIP]), "ORDEM DE SERVIÇO INTERNA - OIP");
    criar<Rotulo>("LBLMPRODUTOOIP", 120, 300, 3000, 285, FRAOIP)->setText(QStringLiteral("PRODUTO OIP"));
    CMBPRODUTOOIP = criar<Combo>("CMBPRODUTOOIP", 120, 600, 6000, 330, FRAOIP);
    criar<Rotulo>("LBLMCTRLINTERNOOIP", 120, 1080, 3000, 285, FRAOIP)->setText(QStringLiteral("CTRL INTERNO"));
    TXTCTRLINTERNOOIP = criar<CaixaTexto>("TXTCTRLINTERNOOIP", 120, 1380, 2000, 360, FRAOIP);
    criar<Rotulo>("LBLMOBSDEFOIP", 120, 1860, 3000, 285, FRAOIP)->setText(QStringLiteral("DEFEITO / OBSERVAÇÃO"));
    TXTOBSDEFOIP = criar<CaixaTexto>("TXTOBSDEFOIP", 120, 2160, 11200, 360, FRAOIP);
    criar<Rotulo>("LBLMACAO", 120, 2640, 3000, 285, FRAOIP)->setText(QStringLiteral("AÇÃO"));
    CMBACAO = criar<Combo>("CMBACAO", 120, 2940, 4000, 330, FRAOIP);

    // Must follow the creation of the tabs, whose pages it fetches by index, and precede the event
    // wiring, which looks up two labels created there by name.
    criarAbasDoReparo();
    criarBotoes();
    (void)paginas;

    TIM_A = new Temporizador(this);
    TIM_A->setObjectName(QStringLiteral("TIM_A"));
    registrarControle(TIM_A);
    // Taken as milliseconds, one tick comes about every 65.5 seconds. Counting from zero,
    // TIM_A_Timer asks its question on the fifth tick, after roughly five and a half minutes on
    // the start page.
    TIM_A->setInterval(65499);
    TIM_A->Timer = [this] { TIM_A_Timer(); };
    TIM_A->setEnabled(true);

    // events
    using Tela = KORVANTE_FRMTECNICO;
    // One table binds each control to a member function of this screen. The labels
    // LBLMCOBRATECMATR and LBLMDATACOBRA have no member pointer, so they are found by name;
    // renaming either one where it is created means renaming it here too.
    processo::ligar(this, &Eventos::Click,
                    {{OPTOS, &Tela::OPTOS_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {OPTORDEMPRODUCAO, &Tela::OPTORDEMPRODUCAO_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {CHKTECNICO, &Tela::CHKTECNICO_Click},
                     {CMBOPSERVICO, &Tela::CMBOPSERVICO_Click},
                     {CMBSITUACAO, &Tela::CMBSITUACAO_Click},
                     {CMBSOLUCAO, &Tela::CMBSOLUCAO_Click},
                     {CMBSEMCONSERTO, &Tela::CMBSEMCONSERTO_Click},
                     {CMBPRODUTOOIP, &Tela::CMBPRODUTOOIP_Click},
                     {CMBSUPORTE_TECNICO, &Tela::CMBSUPORTE_TECNICO_Click},
                     {Check1, &Tela::Check1_Click},
                     {controleComo<Rotulo>(QStringLiteral("LBLMCOBRATECMATR")), &Tela::LBLMCOBRATECMATR_Click},
                     {controleComo<Rotulo>(QStringLiteral("LBLMDATACOBRA")), &Tela::LBLMDATACOBRA_Click},
                     {BTREPARO, &Tela::BTREPARO_Click},
                     {BTSUPORTE, &Tela::BTSUPORTE_Click},
                     {BTOIP, &Tela::BTOIP_Click},
                     {BtRetirar, &Tela::BtRetirar_Click},
                     {BTESTOQUE, &Tela::BtEstoque_Click},
                     {BTSTP, &Tela::BTSTP_Click},
                     {BTDESCARTE, &Tela::BTDESCARTE_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTPARAR, &Tela::BTPARAR_Click},
                     {BTSOLICITARSUPOTEC, &Tela::BTSOLICITARSUPOTEC_Click},
                     {BTGERAR, &Tela::BTGERAR_Click},
                     {BTAGPECA, &Tela::BTAGPECA_Click},
                     {BTENCERRARPEDIDO, &Tela::BTENCERRARPEDIDO_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BTINICIAR, &Tela::BTINICIAR_Click},
                     {BTORCA, &Tela::BTORCA_Click},
                     {BTDOCTEC, &Tela::BTDOCTEC_Click},
                     {BTLAUDOTECNICO, &Tela::BTLAUDOTECNICO_Click},
                     {BTPRODUCAO, &Tela::BTPRODUCAO_Click},
                     {BTOS, &Tela::BTOS_Click},
                     {BTCTRLETECNICO, &Tela::BTCTRLETECNICO_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBSOLUCAO, &Tela::CMBSOLUCAO_KeyPress},
                                 {CMBSITPRODUTO, &Tela::CMBSITPRODUTO_KeyPress},
                                 {CMBPRODUTOOIP, &Tela::CMBPRODUTOOIP_KeyPress}});
    TXTCTRLINTERNOOIP->LostFocus = [this] { TXTCTRLINTERNOOIP_LostFocus(); };
    TXTSUPORTE_TECNICO->Change = [this] { TXTSUPORTE_TECNICO_Change(); };
}

// Fills the page that shows the order, the first one in front when an order is selected. The value
// labels are kept as members for later updating, while the captions are made by the same table and
// need no member.
void KORVANTE_FRMTECNICO::criarAbaOrdem(QWidget* pagina)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 5700, pagina), "ORDEM DE SERVIÇO");
    // caption and value, left to right, four to a line
    camposLegendados(FRAORDEMSERVICO, {120, 300, 2860, 560, 2800, 240, 285},
                     {{&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", "PRODUTO"},
                      {&LBLTIPOEQUIPA, "LBLTIPOEQUIPA", "EQUIPAMENTO"},
                      {&LBLSETOR, "LBLSETOR", "SETOR"},
                      {&LBLCTRLINTERNO, "LBLCTRLINTERNO", "CTRL INTERNO"},
                      {&LBLSERIE, "LBLSERIE", "SERIE"},
                      {&LBLSERIAL_CLIENTE, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE"},
                      {&LBLNOMECCSP, "LBLNOMECCSP", "CONTA SERVIÇO"},
                      {&LBLCONTASERVICO, "LBLCONTASERVICO", "SERVIÇO"},
                      {&LBLSITITEM, "LBLSITITEM", "SITUAÇÃO DO ITEM"},
                      {&LBLTIPORAZAO, "LBLTIPORAZAO", "TIPO"},
                      {&LBLCLIENTE, "LBLCLIENTE", "RAZÃO SOCIAL"},
                      {&LBLNRFENTRADA, "LBLNRFENTRADA", "FICHA DE ENTRADA"},
                      {&LBLDATAENTRADA, "LBLDATAENTRADA", "DATA ENTRADA"},
                      {&LBLHORAENTRADA, "LBLHORAENTRADA", "HORA ENTRADA"},
                      {&LBLDIAS, "LBLDIAS", "DIAS"},
                      {&LBLFUNCIONARIO_RCBTO, "LBLFUNCIONARIO_RCBTO", "RECEBIDO POR"},
                      {&LBLSTATUS_PRODUTO, "LBLSTATUS_PRODUTO", "SITUAÇÃO DO PRODUTO"},
                      {&LBLSTATUSOS, "LBLSTATUSOS", "SITUAÇÃO DA OS"},
                      {&LBLDATAIREPTEC, "LBLDATAIREPTEC", "INICIO DO REPARO"},
                      {&LBLHORAIREP, "LBLHORAIREP", "HORA INICIO"},
                      {&LBLCTRLEPF, "LBLCTRLEPF", "CTRLEPF"},
                      {&LBLNR_CTRLEPF, "LBLNR_CTRLEPF", "NR CTRLEPF"}});
    // Qt leaves a plain label's background unpainted unless this is on, so a background colour
    // given to the item's situation would not show without it.
    LBLSITITEM->setAutoFillBackground(true);
    // The 22 captioned fields above, four to a line, take rows 0 to 5. The corrected part number
    // goes to row 6, at 300 + 6 * 560 = 3660; a field more than the 24 places of those rows would
    // run into it.
    LBLMOSTRARPNCORRETO =
        legendado(criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 300 + 6 * 560, 2800, 285, FRAORDEMSERVICO), "PN CORRETO");
    LBLPNCORRETO = criar<Rotulo>("LBLPNCORRETO", 2980, 300 + 6 * 560, 2800, 285, FRAORDEMSERVICO);
    tabela<Grade>(FRAORDEMSERVICO, {{&GRIDRELSERVICO, "GRIDRELSERVICO", 120, 3800, 5600, 1800},
                                    {&GRIDFICHATEC, "GRIDFICHATEC", 5800, 3800, 5600, 1800}});
}

// Fills the pages for the finish, the parts order, the customer card and support, then adds the
// frames below the tab control. Each page is fetched from TABGERAL by its ABA_ index, so the tabs
// must already exist.
void KORVANTE_FRMTECNICO::criarAbasDoReparo()
{
    QWidget* fim = TABGERAL->widget(ABA_FIM);
    FRAFIM = legendado(criar<Moldura>("FRAFIM", 60, 60, 11520, 5700, fim), "FIM DE REPARO");
    criar<Rotulo>("LBLMSITUACAO", 120, 300, 3000, 285, FRAFIM)->setText(QStringLiteral("SITUAÇÃO"));
    CMBSITUACAO = criar<Combo>("CMBSITUACAO", 120, 600, 5400, 330, FRAFIM);
    // The finish works with a listed situation, so free text is shut out; the list itself is
    // filled by CARREGAR_COMBO according to the order's status and account.
    CMBSITUACAO->setEditable(false);
    FRACONCLUSAOTECNICA =
        legendado(criar<Moldura>("FRACONCLUSAOTECNICA", 5640, 240, 5760, 2400, FRAFIM), "CONCLUSÃO TECNICA");
    FRAINF1 = criar<Moldura>("FRAINF1", 120, 240, 5520, 900, FRACONCLUSAOTECNICA);
    CMBSOLUCAO = criar<Combo>("CMBSOLUCAO", 120, 360, 5280, 330, FRAINF1);
    LBLMSOLUCAO_SISTEMA = legendado(criar<Rotulo>("LBLMSOLUCAO_SISTEMA", 120, 1260, 5520, 285, FRACONCLUSAOTECNICA),
                                    "SOLUÇÃO DO SISTEMA");
    CMBSITPRODUTO = criar<Combo>("CMBSITPRODUTO", 120, 1620, 5520, 330, FRACONCLUSAOTECNICA);
    FRANDF = legendado(criar<Moldura>("FRANDF", 120, 2000, 5520, 360, FRACONCLUSAOTECNICA), "SEM DEFEITO");
    FRADEFEITOAPRESENTADO =
        legendado(criar<Moldura>("FRADEFEITOAPRESENTADO", 120, 1080, 5400, 1560, FRAFIM), "DEFEITO ENCONTRADO");
    tabela<Opcao>(FRADEFEITOAPRESENTADO,
                  {{&OPTDEFFIXO, "OPTDEFFIXO", 120, 300, 2400, 300, "DEFEITO FIXO"},
                   {&OPTDEFINTERMITENTE, "OPTDEFINTERMITENTE", 2640, 300, 2600, 300, "DEFEITO INTERMITENTE"}});
    TXTDEFEITOENCONTRADO = criar<CaixaTexto>("TXTDEFEITOENCONTRADO", 120, 720, 5160, 600, FRADEFEITOAPRESENTADO);
    criar<Rotulo>("LBLMOBS_CONCLUIR", 120, 2760, 4000, 285, FRAFIM)->setText(QStringLiteral("OBSERVAÇÃO DO REPARO"));
    TXTOBS_CONCLUIR = criar<CaixaTexto>("TXTOBS_CONCLUIR", 120, 3060, 11280, 600, FRAFIM);

    QWidget* pedido = TABGERAL->widget(ABA_PEDIDO);
    FRAPEDIDO = legendado(criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 5700, pedido), "PEDIDO DE PEÇAS");
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, 11280, 4600, FRAPEDIDO);
    GRIDPEDIDO->setFixedCols(1);
    GRIDPEDIDO->setBackColorBkg(0xC0C0C0);
    // A null first entry marks a fixed caption: the label is created under its frame and no member
    // keeps it. The entries with a member are the values that change with the parts order.
    tabela<Rotulo>(FRAPEDIDO, {{nullptr, "LBLMITEM", 120, 5040, 1200, 285, "QTDE ITEMS"},
                               {&LBLITEM, "LBLITEM", 1380, 5040, 900, 285},
                               {nullptr, "LBLMQTDEITEM", 2400, 5040, 1500, 285, "TOTAL DE ITEMS"},
                               {&LBLQTDEITEM, "LBLQTDEITEM", 3960, 5040, 900, 285},
                               {nullptr, "LBLMvPECA", 5040, 5040, 1700, 285, "TOTAL DO PEDIDO"},
                               {&LBLvPECA, "LBLvPECA", 6840, 5040, 2400, 285}});

    QWidget* ficha = TABGERAL->widget(ABA_FICHA_CLIENTE);
    FRACARTAOCOBRA = legendado(criar<Moldura>("FRACARTAOCOBRA", 60, 60, 11520, 5700, ficha), "CARTÃO CLIENTE");
    CHKCOBRAAUSENTE =
        legendado(criar<Marcador>("CHKCOBRAAUSENTE", 120, 300, 3000, 330, FRACARTAOCOBRA), "CARTAO AUSENTE");
    auto* tipo = legendado(criar<Moldura>("FRATPPROD", 120, 720, 5400, 700, FRACARTAOCOBRA), "TIPO DE PRODUTO");
    tabela<Opcao>(tipo, {{&OPTTPPROD_ATM, "OPTTPPROD_ATM", 120, 300, 1600, 300, "ATM"},
                         {&OPTTPPROD_IMPRESSORA, "OPTTPPROD_IMPRESSORA", 1800, 300, 1800, 300, "IMPRESSORA"},
                         {&OPTTPPROD_MICRO, "OPTTPPROD_MICRO", 3720, 300, 1600, 300, "MICRO"}});
    auto* defi = legendado(criar<Moldura>("FRADEFI", 5640, 720, 3000, 700, FRACARTAOCOBRA), "Defeito Intermitente:");
    tabela<Opcao>(defi, {{&OPTCOBRASIM, "OPTCOBRASIM", 120, 300, 1200, 300, "SIM"},
                         {&OPTCOBRANAO, "OPTCOBRANAO", 1440, 300, 1200, 300, "NÃO"}});
    // Creates a caption and, 240 below it, the text box it belongs to, and stores the box in the
    // given member. For TXTNR_CHDO at top 1560 the box stands at 1800 and ends at 2130, clear of
    // the next caption at 2280.
    auto texto = [&](CaixaTexto** membro, const char* nome, const char* legenda, int esquerda, int topo) {
        legendaDe(nome, legenda, esquerda, topo, 2700, 240, FRACARTAOCOBRA);
        *membro = criar<CaixaTexto>(QString::fromLatin1(nome), esquerda, topo + 240, 2700, 330, FRACARTAOCOBRA);
    };
    texto(&TXTNR_CHDO, "TXTNR_CHDO", "NR CHAMADO", 120, 1560);
    texto(&TXTSERIE_EQPTO, "TXTSERIE_EQPTO", "SERIE EQUIPAMENTO", 2940, 1560);
    texto(&TXTCOBRASERIEEQPTO, "TXTCOBRASERIEEQPTO", "SERIE", 5760, 1560);
    texto(&TXTCOBRAFALHA, "TXTCOBRAFALHA", "FALHA", 8580, 1560);
    criar<Rotulo>("LBLMCOBRATECMATR", 120, 2280, 2700, 240, FRACARTAOCOBRA)
        ->setText(QStringLiteral("TECNICO /MATRICULA"));
    TXTTEC_MATR = criar<CaixaTexto>("TXTTEC_MATR", 120, 2520, 2700, 330, FRACARTAOCOBRA);
    // the card's columns hold 255 characters
    for (CaixaTexto* c : {TXTNR_CHDO, TXTSERIE_EQPTO, TXTTEC_MATR}) c->setMaxLength(255);
    criar<Rotulo>("LBLMDATACOBRA", 2940, 2280, 2700, 240, FRACARTAOCOBRA)->setText(QStringLiteral("DATA"));
    MSKCOBRADATA = criar<MascaraEdicao>("MSKCOBRADATA", 2940, 2520, 1500, 330, FRACARTAOCOBRA);
    MSKCOBRADATA->setMaskValue(QStringLiteral("##/##/####"));
    auto* uso =
        legendado(criar<Moldura>("FRAUSOREP", 120, 3000, 11280, 700, FRACARTAOCOBRA), "USO DO REPARADOR/FORNECEDOR");
    const char* usos[5][2] = {{"OPTCOBRAREPARADO", "REPARADO"},
                              {"OPTCOBRASREPARO", "SEM REPARO"},
                              {"OPTCOBRASDEFEITO", "SEM DEFEITO"},
                              {"OPTCOBRACONDICIONAL", "APROVADO CONDICIONALMENTE"},
                              {"OPTCOBRAOUTROS", "OUTROS"}};
    Opcao** membrosUso[5] = {&OPTCOBRAREPARADO, &OPTCOBRASREPARO, &OPTCOBRASDEFEITO, &OPTCOBRACONDICIONAL,
                             &OPTCOBRAOUTROS};
    // each option as wide as its caption needs ("APROVADO CONDICIONALMENTE" the widest), the five
    // across the frame
    const int larguras[5] = {1900, 2000, 2000, 3120, 1800};
    // Each step adds the option's own width and a gap of 60, so the options start at 120, 2080,
    // 4140, 6200 and 9380. The last ends at 11180, within the frame's 11280; a wider caption
    // leaves just 100 to spare. The widths, names and members are matched by index and must be
    // changed together.
    for (int i = 0, x = 120; i < 5; x += larguras[i] + 60, ++i) {
        *membrosUso[i] = criar<Opcao>(QString::fromLatin1(usos[i][0]), x, 300, larguras[i], 300, uso);
        (*membrosUso[i])->setText(QString::fromUtf8(usos[i][1]));
    }
    tabela<Rotulo>(FRACARTAOCOBRA, {{&LBLCOBRAPARTNUMBER, "LBLCOBRAPARTNUMBER", 120, 3840, 5400, 285},
                                    {&LBLCOBRASERVICOEXECUTADO, "LBLCOBRASERVICOEXECUTADO", 120, 4200, 11280, 600}});

    QWidget* suporte = TABGERAL->widget(ABA_SUPORTE);
    FRASUPORTE = legendado(criar<Moldura>("FRASUPORTE", 60, 60, 11520, 5700, suporte), "SUPORTE TECNICO");
    criar<Rotulo>("LBLMSUPORTE", 120, 300, 4000, 285, FRASUPORTE)->setText(QStringLiteral("TIPO DE SUPORTE"));
    CMBSUPORTE_TECNICO = criar<Combo>("CMBSUPORTE_TECNICO", 120, 600, 6000, 330, FRASUPORTE);
    TXTSUPORTE_TECNICO = criar<CaixaTexto>("TXTSUPORTE_TECNICO", 120, 1080, 11280, 1200, FRASUPORTE);

    // the frames below the tab control
    FRAINFORMACAOTEC = criar<Moldura>("FRAINFORMACAOTEC", 120, 7900, 11760, 460);
    LBLMSGTECNICO = criar<Rotulo>("LBLMSGTECNICO", 120, 150, 11500, 285, FRAINFORMACAOTEC);
    // Takes exactly the same rectangle as FRAINFORMACAOTEC, so the two must not be shown together.
    // MOSTRAR_OBJETOS hides both before it draws a state.
    FRADEVSEMCONSERTO = legendado(criar<Moldura>("FRADEVSEMCONSERTO", 120, 7900, 11760, 460), "DEVOLUÇÃO SEM CONSERTO");
}

void KORVANTE_FRMTECNICO::criarBotoes()
{
    // The returned list is what MOSTRAR_BOTOES runs through to hide the whole bar. A button
    // created outside this table would escape that clearing and stay visible from one state to the
    // next.
    botoesDaBarra_ = criarBarra({
        {&BTINICIAR, "BTINICIAR", "INICIAR"},
        {&BTREPARO, "BTREPARO", "ENCERRAR"},
        {&BTPARAR, "BTPARAR", "PARAR"},
        {&BtRetirar, "BtRetirar", "&Retirar Peça"},
        {&BTSUPORTE, "BTSUPORTE", "Suporte Tecnico"},
        {&BTSOLICITARSUPOTEC, "BTSOLICITARSUPOTEC", "Solicitar Suporte"},
        {&BTOIP, "BTOIP", "OIP"},
        {&BTGERAR, "BTGERAR", "Gerar OSOIP"},
        {&BTAGPECA, "BTAGPECA", "AG.PEÇA"},
        {&BTESTOQUE, "BTESTOQUE", "&Estoque"},
        {&BTSTP, "BTSTP", "STP"},
        {&BTDESCARTE, "BTDESCARTE", "DESCARTE"},
        {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", "&Encerrar Pedido"},
        {&BTCHK, "BTCHK", "CHECKLIST TECNICO"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BtConcluir, "BtConcluir", "Conclui&r"},
        {&BtAbortar, "BtAbortar", "ABORTAR"},
        {&BTPRODUCAO, "BTPRODUCAO", "Produçao"},
        {&BTDOCTEC, "BTDOCTEC", "Doc. Tecnica"},
        {&BTCTRLETECNICO, "BTCTRLETECNICO", "Controle TÉCNICO"},
        {&BTOS, "BTOS", "&Detalhe"},
        {&BTORCA, "BTORCA", "Orçamento"},
        {&BTLAUDOTECNICO, "BTLAUDOTECNICO", "Laudo Tecnico"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BTSAIR, "BTSAIR", "Sa&ir"},  // Alt+S is the save's
        {&BTAJUDA, "BTAJUDA", "Ajuda"},
    });
}

// Sets the window colour through the palette and turns on background filling, without which Qt may
// not paint the palette colour on a child widget. The value goes through cor(), so the colour
// constants can be passed as they are.
void KORVANTE_FRMTECNICO::definirFundo(long long valor)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, cor(valor));
    setPalette(p);
    setAutoFillBackground(true);
}

// Opens a screen by its registered name and counts it as open for as long as Show runs.
// TIM_A_Timer reads that count to hold back the idle question, so screens opened from the bench
// should go through here. The name is resolved at each press, which lets whatever screen is
// registered under it answer.
void KORVANTE_FRMTECNICO::mostrarModal(const QString& nome)
{
    // The count is lowered by the destructor, so it also comes down when Show leaves by an
    // exception. A counter left at 1 would silence the idle timer for the rest of the screen's
    // life. Being a count and not a flag, it also stands nested openings.
    struct Aberto {
        int& n;
        explicit Aberto(int& contador) : n(contador) { ++n; }
        ~Aberto() { --n; }
    } aberto(modaisAbertos_);
    Registro::telaPorNome(nome).Show(true);
}

// ---------------------------------------------------------------------------------------------
// The state's display

namespace {

using Campo = QString EstadoBancada::*;

}  // namespace

// Copies the state to the labels, in that direction alone: estado_ holds the values and the labels
// mirror them. Code that changes a field has to call this afterwards, or the label keeps the old
// text. A value written straight to one of these labels is lost at the next call.
void KORVANTE_FRMTECNICO::mostrarEstado()
{
    // Each row pairs a label with a pointer to a text member of the state, so one loop serves them
    // all. A new text field needs a row here; fields of a code type do not fit the pointer type
    // and are set one by one below.
    const std::pair<Rotulo*, Campo> rotulos[] = {
        {LBLPROCESSO, &EstadoBancada::acao},
        {LBLCTRL, &EstadoBancada::CTRL},
        {LBLOS, &EstadoBancada::NR_OS},
        {LBLRMR, &EstadoBancada::RMR},
        {LBLCODPROD, &EstadoBancada::CODPROD},
        {LBLPN_CLIENTE, &EstadoBancada::PN_CLIENTE},
        {LBLCTRLINTERNO, &EstadoBancada::CTRLINTERNO},
        {LBLSERIE, &EstadoBancada::SERIE},
        {LBLDM, &EstadoBancada::DM},
        {LBLSITITEM, &EstadoBancada::SIT_ITEM},
        {LBLPNCORRETO, &EstadoBancada::PN_DIVERGE},
        {LBLCODPROD_DIV, &EstadoBancada::CODPROD_DIV},
        {LBLPM, &EstadoBancada::PM},
        {LBLNOMECCSP, &EstadoBancada::NOME_CCSP},
        {LBLIDtRS, &EstadoBancada::IDtRS},
        {LBLCRS, &EstadoBancada::CRS},
        {LBLCMZ, &EstadoBancada::CMZ},
        {LBLNR_NFE, &EstadoBancada::NR_NFE},
        {LBLDT_NFE, &EstadoBancada::DT_NFE},
        {LBLIDtOpFiscal, &EstadoBancada::IDtOpFiscal},
        {LBLIBM, &EstadoBancada::IBM},
        {LBLCHK, &EstadoBancada::CHK},
        {LBLCOBRA, &EstadoBancada::COBRA},
        {LBLCODTEC, &EstadoBancada::CODTEC},
        {LBLCTR, &EstadoBancada::CTR},
        {LBLNDF, &EstadoBancada::NDF},
        {LBLSITOS, &EstadoBancada::SITOS},
        {LBLSPROD, &EstadoBancada::SPROD},
        {LBLOSMASTER, &EstadoBancada::OSMASTER},
        {LBLNRPEDIDO, &EstadoBancada::NRPEDIDO},
        {LBLPedSERV, &EstadoBancada::PedSERV},
        {LBLIDEstq, &EstadoBancada::IDEstq},
        {LBLcVDA, &EstadoBancada::cVDA},
        {LBLNIVELATUAL, &EstadoBancada::NIVELATUAL},
        {LBLCODPRODOIP, &EstadoBancada::CODPRODOIP},
        {LBLOSOIP, &EstadoBancada::OSOIP},
        {LBLNR_OIP, &EstadoBancada::NR_OIP},
        {LBLIDtSupTec, &EstadoBancada::IDtSupTec},
        {LBLNR_SupTec, &EstadoBancada::NR_SupTec},
    };
    for (const auto& [rotulo, campo] : rotulos) rotulo->setText(estado_.*campo);
    // the codes, as their text ("" for none)
    LBLPSE->setText(estado_.PSE.texto());
    LBLCCSP->setText(estado_.CCSP.texto());
    LBLCS->setText(estado_.CS.texto());
    LBLSTS->setText(estado_.STS.texto());
    LBLSPR->setText(estado_.SPR.texto());
    LBLSPS->setText(estado_.SPS.texto());
    LBLSPS_NEW->setText(estado_.SPS_NEW.texto());
    LBLSPS_MASTER->setText(estado_.SPS_MASTER.texto());
}

// Changes the action word and the labels without going through irPara, so no page change is
// started. MOSTRAR_BOTOES relies on this to turn "SEL" into "INICIO" in the middle of a drawing;
// calling irPara there would start a second one.
void KORVANTE_FRMTECNICO::emPasso(const QString& palavra)
{
    estado_.acao = palavra;
    mostrarEstado();
}

// ---------------------------------------------------------------------------------------------
// The frame

void KORVANTE_FRMTECNICO::Form_Load()
{
    // The module, form and idle globals are set before irPara, so the start page is prepared with
    // this screen already named as the current one. The form label takes its text from
    // G_FORM_ATUAL and must follow that assignment.
    trap("K-0088-00000", "Form_Load", [this] {
        G_MODULO_FORM = core::CMS_ABERTURA.texto();
        G_CODIGO_FORM = CFS_BANCADA.texto();
        posicionar(0, 0, 12000, 9000);
        G_OCIOSO = QStringLiteral("NÃO");
        G_FORM_ATUAL = QStringLiteral("TECNICO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMTECNICO::INICIAR_TELA()
{
    // The word is copied into the state before prepararTela, since clearing, combos, buttons and
    // pages here all branch on estado_.acao and not on acao(). In the other order they would work
    // on the word of the page just left.
    trap("K-0088-00002", "INICIAR_TELA", [this] {
        // the page the frame went to (irPara) is the word of the state from here on
        estado_.acao = acao();
        prepararTela();
    });
}

void KORVANTE_FRMTECNICO::IDENTIFICAR_FORMULARIO()
{
    // Puts the process back to the bench's own code and shows it before the form is identified.
    // The start of a repair later replaces it with PSE_BANCADA_INICIO, in BTINICIAR_Click or in
    // MOSTRAR_BOTOES.
    trap("K-0088-00001", "IDENTIFICAR_FORMULARIO", [this] {
        estado_.PSE = PSE_BANCADA;
        mostrarEstado();
        identificarFormulario(CFS_BANCADA.valor());
    });
}

void KORVANTE_FRMTECNICO::LIMPAR_CAMPOS()
{
    // Clears what must not pass from one page to the next. The technician's code goes only on
    // "INICIAR", so that it survives the steps within an order; MOSTRAR_OBJETOS then fills it
    // again from the session.
    trap("K-0088-00003", "LIMPAR_CAMPOS", [this] {
        EstadoBancada& e = estado_;
        if (e.acao == QLatin1String("INICIAR")) {
            definirFundo(COR_FACE_BOTAO);
            e.CODTEC.clear();
        }
        // This is a chosen list, not a reset of the whole state: NR_OS, SPS and NRPEDIDO, for
        // example, keep their values. A new field that must not outlive its page has to be added
        // here.
        for (QString* v : {&e.IDtRS, &e.CRS, &e.CMZ, &e.CODPROD, &e.CODPRODOIP, &e.PN_CLIENTE, &e.SERIE, &e.CTR})
            v->clear();
        e.CCSP = {};
        e.STS = {};
        // Carries the cleared fields to their labels. LBLCODIGO and LBLDIAS have no field in the
        // state, so mostrarEstado does not reach them and they are emptied directly below.
        mostrarEstado();
        for (Rotulo* r : {LBLCODIGO, LBLDIAS}) r->clear();
        for (CaixaTexto* t : {TXTNUMERO, TXTOBS_CONCLUIR, TXTDEFEITOENCONTRADO, TXTLAUDO}) t->clear();
        CONTADOR_P = 0;
        for (Marcador* m : {CHKTECNICO, CHK1, CHK2, CHK3, CHK4, CHKCOBRAAUSENTE}) m->setValue(0);
    });
}

void KORVANTE_FRMTECNICO::CARREGAR_COMBO()
{
    // Fills the lists of the page named by the action word; a word without a branch leaves every
    // combo as it was. It has to run before the buttons and pages are drawn for "FINALIZAR",
    // because both look at how many situations CMBSITUACAO holds.
    trap("K-0088-00004", "CARREGAR_COMBO", [this] {
        const QString a = estado_.acao;
        if (a == QLatin1String("INICIAR")) {
            CMBOPSERVICO->Clear();
            for (const QString& tipo : {OSE, OSI, ATE}) CMBOPSERVICO->AddItem(tipo);
            // OSE is chosen as the default and the handler is called directly, so its work is done
            // for that kind without waiting for the user to touch the combo.
            CMBOPSERVICO->setTextValue(OSE);
            CMBOPSERVICO_Click();
        } else if (a == QLatin1String("INCLUIR_OIP")) {
            // The products offered depend on the CODPROD of the loaded order, so that must be in
            // the state by now. The entries of an earlier internal order are emptied with it;
            // otherwise a second one could start with the first one's product or control number.
            CARREGAR_COMBO_PRODUTO_OIP(*CMBPRODUTOOIP, estado_.CODPROD);
            TXTCTRLINTERNOOIP->clear();
            TXTOBSDEFOIP->clear();
            LBLPARTNUMBEROIP->clear();
            estado_.CODPRODOIP.clear();
            mostrarEstado();
            CMBACAO->Clear();
            CMBACAO->AddItem(QStringLiteral("AGUARDAR O REPARO"));
            CMBACAO->AddItem(QStringLiteral("SUBSTITUIR POR OUTRA"));
        } else if (a == QLatin1String("FINALIZAR")) {
            CMBSITUACAO->setEnabled(true);
            // A unit back from these tests gets two fixed results in place of the situations of
            // its service account, so the account is not consulted in this branch.
            if (estado_.SPS == SPS_TESTES_CTRLEPF) {
                CMBSITUACAO->Clear();
                CMBSITUACAO->AddItem(TESTE_CTRLEPF_OK);
                CMBSITUACAO->AddItem(TESTE_CTRLEPF_REPROVADO);
                // no result is taken until the technician chooses one
                CMBSITUACAO->setListIndex(-1);
            } else {
                // The list is narrowed to the situations of the order's service account. An
                // account with none leaves it empty, a case MOSTRAR_BOTOES and prepararFinalizacao
                // detect through ListCount() == 0 and answer by pointing to support.
                services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSITUACAO, QStringLiteral("OSZTR_STS"),
                                                       QStringLiteral("NOME_STS"), QStringLiteral("CCSP"),
                                                       estado_.CCSP.texto());
                // One test decides both controls: either the product's situation is asked for or
                // the system's solution label is shown, never both. The visibility is set in both
                // directions, so the choice made for the previous order does not linger.
                const bool produtoPronto = PEDE_SITUACAO_PRODUTO(estado_.CCSP);
                LBLMSOLUCAO_SISTEMA->setVisible(!produtoPronto);
                CMBSITPRODUTO->setVisible(produtoPronto);
                if (produtoPronto) {
                    CMBSITPRODUTO->Clear();
                    CMBSITPRODUTO->AddItem(QStringLiteral("UNIDADE ESTA PRONTA"));
                    CMBSITPRODUTO->AddItem(QStringLiteral("UNIDADE AG.REPARO"));
                }
            }
        } else if (a == QLatin1String("SUPORTE")) {
            services::CARREGAR_COMBO_TABELA(*CMBSUPORTE_TECNICO, QStringLiteral("os_stec_suporte_tecnico_idTipo"),
                                            QStringLiteral("SUPORTE_TECNICO"));
        }
    });
}

void KORVANTE_FRMTECNICO::MOSTRAR_BOTOES()
{
    // Hides the whole bar, then shows what the action word and the status allow, so each branch
    // has to name all the buttons it wants. A word with no branch leaves the bar empty.
    trap("K-0088-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : botoesDaBarra_) b->setVisible(false);
        // A missing status counts as status 0, so the checks below work on a code instead of an
        // empty text. The labels are refreshed at once to agree with the state.
        if (estado_.SPS.vazio()) {
            estado_.SPS = plataforma::Status{0};
            mostrarEstado();
        }
        // A copy of the word, which matters in the "SEL" branch: emPasso changes estado_.acao
        // there while this text still says "SEL".
        const QString a = estado_.acao;
        const QString sps = estado_.SPS.texto();
        // the buttons a page shows only later keep their place, so a press never lands on another
        // button: the start's "INICIAR" on the certification's tick and the support request on a
        // refusal; the support request's "Salvar" once its text is typed
        const bool inicio = a == QLatin1String("INICIO") || (a == QLatin1String("SEL") && SPS_FILA_TECNICO.contem(sps));
        // A selected order whose status is in SPS_FILA_TECNICO counts as a start already, since
        // the branch below turns it into one. Every other word passes an empty list, which
        // replaces any places reserved for the page before.
        if (inicio) reservarNaBarra({BTINICIAR, BTSUPORTE});
        else if (a == QLatin1String("FINALIZAR")) reservarNaBarra({BTSUPORTE});
        else if (a == QLatin1String("SUPORTE")) reservarNaBarra({BtSalvar});
        else reservarNaBarra({});
        auto mostrar = [](std::initializer_list<Botao*> botoes) {
            for (Botao* b : botoes) b->setVisible(true);
        };
        if (a == QLatin1String("INICIAR")) {
            mostrar({BTPRODUCAO, BTDOCTEC, BTCTRLETECNICO, BTOS, BTORCA, BTLAUDOTECNICO, BTSAIR});
        } else if (a == QLatin1String("REINICIAR")) {
            mostrar({BTPRODUCAO, BTDOCTEC, BTCTRLETECNICO, BTOS, BTSAIR});
        } else if (a == QLatin1String("SEL")) {
            if (SPS_FILA_TECNICO.contem(sps)) {
                // a unit in the technician's queue opens straight into work: the start's word and
                // process, drawn once for "INICIO"
                estado_.PSE = PSE_BANCADA_INICIO;
                // Must come before mostrarSuporteSeRecusado, which asks for the decision on the
                // word in the state and would otherwise ask about "SEL". It also makes
                // MOSTRAR_OBJETOS, which reads the word after the buttons, draw the start's pages.
                // The return below keeps the buttons of an ordinary selection from being added.
                emPasso(QStringLiteral("INICIO"));
                mostrar({BtSalvar, BTCANCELAR, BTSAIR});
                mostrarSuporteSeRecusado();
                return;
            }
            mostrar({BTCANCELAR});
            // A unit under repair can be finished, stopped, have parts withdrawn or go to support,
            // and with PM at "S" can also get an internal order. A unit to be taken up again gets
            // BTINICIAR instead. With any other status just BTCANCELAR and BTSAIR remain.
            if (SPS_EM_REPARO.contem(sps)) {
                mostrar({BTREPARO, BTPARAR, BtRetirar, BTSUPORTE});
                if (estado_.PM == QLatin1String("S")) mostrar({BTOIP});
            } else if (SPS_A_REINICIAR(sps)) {
                mostrar({BTINICIAR});
            }
            mostrar({BTSAIR});
        } else if (a == QLatin1String("INICIO")) {
            mostrar({BtSalvar, BTCANCELAR, BTSAIR});
            mostrarSuporteSeRecusado();
        } else if (a == QLatin1String("FINALIZAR")) {
            mostrar({BtSalvar, BTCANCELAR, BTSAIR});
            // an account without finish situations: the page offers the way on at once
            if (CMBSITUACAO->ListCount() == 0) mostrarSuporteSeRecusado();
            // The checklist needs all three conditions: IBM at "S", CHK at "S" and a status other
            // than SPS_BANCADA_ULTIMO. An empty flag counts as no.
            if (estado_.IBM == QLatin1String("S") && estado_.SPS != SPS_BANCADA_ULTIMO &&
                estado_.CHK == QLatin1String("S")) {
                BTCHK->setText(QStringLiteral("CHECKLIST TÉCNICO"));
                mostrar({BTCHK});
            }
        } else if (a == QLatin1String("SUPORTE")) {
            // BtSalvar is left out although its place was reserved above: it appears later, when
            // the request has a text, without moving the buttons beside it.
            mostrar({BTSOLICITARSUPOTEC, BTCANCELAR, BTSAIR});
        } else if (a == QLatin1String("RETIRAR")) {
            // While parts are being withdrawn, neither BTCANCELAR nor BTSAIR is offered; beside
            // the three part buttons the bar shows only BtAbortar.
            mostrar({BTESTOQUE, BTSTP, BTDESCARTE, BtAbortar});
        } else if (a == QLatin1String("INCLUIR_OIP")) {
            mostrar({BTSAIR, BTGERAR, BTCANCELAR});
        }
    });
}

// Adds the button and never hides it: the clearing at the top of MOSTRAR_BOTOES does that. It
// works on the word in estado_.acao, so the caller must have set the word of the step it asks
// about. An empty RECUSA means the step is allowed and nothing changes.
void KORVANTE_FRMTECNICO::mostrarSuporteSeRecusado()
{
    // a step the rule refuses: the support request is the way on its refusal names
    if (!decisaoDeStatus(estado_.acao).RECUSA.isEmpty()) BTSUPORTE->setVisible(true);
}

void KORVANTE_FRMTECNICO::MOSTRAR_OBJETOS()
{
    trap("K-0088-00006", "MOSTRAR_OBJETOS", [this] {
        // The buttons go first because this call may change the word from "SEL" to "INICIO". The
        // word is read further down, after it, so bar and pages agree; read earlier, it would give
        // the start's buttons over the selection's pages.
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOS, FRAMOSTRA, FRAINICIO, FRAROHS, FRAHELP,
                                                          FRAINFORMACAOTEC, FRACONCLUSAOTECNICA, FRADEVSEMCONSERTO})
            w->setVisible(false);
        TABGERAL->setVisible(false);
        // All eight tabs are hidden one by one, so each state lists just the pages it needs. A
        // ninth page would have to raise this limit too, or it would stay visible in every state.
        for (int i = 0; i < 8; ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRALAUDO, FRAOIP, FRAFIM, FRAPEDIDO, FRACARTAOCOBRA, FRASUPORTE})
            w->setVisible(false);
        GRIDDADOS->setVisible(false);
        LBLMSGTECNICO->clear();  // each state names its own open step

        // Shows a tab and, when a frame is given, shows and enables that frame, undoing any
        // earlier hiding or disabling. With a null frame the frame's own state is left untouched,
        // as "RETIRAR" does with the order's page.
        auto pagina = [this](int aba, QWidget* moldura) {
            TABGERAL->setTabVisible(aba, true);
            if (moldura) {
                moldura->setVisible(true);
                moldura->setEnabled(true);
            }
        };
        const QString a = estado_.acao;
        if (a == QLatin1String("INICIAR") || a == QLatin1String("REINICIAR")) {
            definirFundo(COR_FACE_BOTAO);
            // Each drawing of the start page begins a new idle count. This also ends the pause
            // that some buttons set with the value 100.
            CONTADOR_OCIOSO = 0;
            CMBOPSERVICO->setTextValue(OSE);
            OPTCTRLI->setVisible(true);
            // The search starts on CTRLI either way. If the option is already on, setting it again
            // would change nothing, so its handler is called directly.
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
            FRAOS->setVisible(true);
            // The technician's code is taken again from the session's user on each return to the
            // start page, after LIMPAR_CAMPOS emptied it.
            estado_.CODTEC = core::SESSAO().CUS;
            mostrarEstado();
            setWindowTitle(QStringLiteral("PAGINA INICIAL"));
            CARREGAR_GRIDFLUXO_TRABALHO();
            GRIDDADOS->setGeometry(px(120), px(2640), px(11760), px(5655));
            GRIDDADOS->setVisible(true);
            if (a == QLatin1String("REINICIAR")) TXTNUMERO->clear();
            SetFocus(TXTNUMERO);
        } else if (a == QLatin1String("SEL")) {
            TABGERAL->setVisible(true);
            FRAMOSTRA->setVisible(true);
            // The hints on the next step and the loading of the parts order apply to orders of the
            // kind OSE; for the other kinds the pages are shown without them.
            if (CMBOPSERVICO->text() == OSE) {
                // the step the loaded unit waits for, named by the button that takes it
                const QString status = estado_.SPS.texto();
                if (SPS_EM_REPARO.contem(status)) {
                    LBLMSGTECNICO->setText(
                        QStringLiteral("UNIDADE EM REPARO: TECLE ENCERRAR PARA FINALIZAR O REPARO "
                                       "OU PARAR PARA INTERROMPE-LO"));
                    FRAINFORMACAOTEC->setVisible(true);
                } else if (SPS_A_REINICIAR(status)) {
                    LBLMSGTECNICO->setText(
                        QStringLiteral("TECLE INICIAR E DEPOIS SALVAR PARA REGISTRAR O REINICIO DO "
                                       "REPARO DESTA ORDEM DE SERVIÇO"));
                    FRAINFORMACAOTEC->setVisible(true);
                }
                // These statuses show the frame whether or not a hint was written above. The label
                // was emptied at the top of the method, so no hint from an earlier state can
                // appear in it.
                if (plataforma::umDe(estado_.SPS, {SPS_TEC_REPARANDO_OS, SPS_TECNICO_PAROU, SPS_SOLUCAO_SUPERVISOR})) {
                    FRAINFORMACAOTEC->setVisible(true);
                } else if (estado_.SPS == SPS_AGUARDA_PECA) {
                    // For a unit waiting for parts the parts order is loaded as soon as the order
                    // is selected; at the finish, prepararFinalizacao loads it whenever the order
                    // has a parts-sale number.
                    GRIDPEDIDO->setVisible(true);
                    CARREGAR_GRIDOSVDA_PEDIDO();
                }
            }
            pagina(ABA_ORDEM, FRAORDEMSERVICO);
            pagina(ABA_PEDIDO, FRAPEDIDO);
            GRIDPEDIDO->setVisible(true);
            TABGERAL->setTab(ABA_ORDEM);
        } else if (a == QLatin1String("INCLUIR_OIP")) {
            FRAMOSTRA->setVisible(true);
            TABGERAL->setVisible(true);
            pagina(ABA_ORDEM, FRAORDEMSERVICO);
            pagina(ABA_OIP, FRAOIP);
            TABGERAL->setTab(ABA_OIP);
        } else if (a == QLatin1String("INICIO")) {
            FRAMOSTRA->setVisible(true);
            FRAHELP->setVisible(true);
            TABGERAL->setVisible(true);
            pagina(ABA_ORDEM, FRAORDEMSERVICO);
            pagina(ABA_INICIO, FRAINICIO);
            TABGERAL->setTab(ABA_ORDEM);
            // the order's page is in front: the start's instruction stands on the other page, so
            // the line under the pages says where Salvar waits
            LBLMSGTECNICO->setText(QStringLiteral("CONFIRA A ORDEM DE SERVIÇO, NA ABA INICIAR REPARO MARQUE OS ITEMS "
                                                  "CERTIFICADOS E TECLE SALVAR PARA INICIAR O REPARO"));
            FRAINFORMACAOTEC->setVisible(true);
        } else if (a == QLatin1String("FINALIZAR")) {
            FRAMOSTRA->setVisible(true);
            FRAINFORMACAOTEC->setVisible(true);
            TABGERAL->setVisible(true);
            pagina(ABA_ORDEM, FRAORDEMSERVICO);
            pagina(ABA_FIM, FRAFIM);
            // The customer card is offered only when COBRA is "SIM"; other orders finish without
            // that page, which stays hidden from the clearing above.
            if (estado_.COBRA == QLatin1String("SIM")) pagina(ABA_FICHA_CLIENTE, FRACARTAOCOBRA);
            // Needs CMBSITUACAO already filled by CARREGAR_COMBO, because it preselects an entry
            // and tests for an empty list. It may also bring up the parts page, so the finish page
            // is put in front after it.
            prepararFinalizacao();
            TABGERAL->setTab(ABA_FIM);
        } else if (a == QLatin1String("SUPORTE")) {
            TABGERAL->setVisible(true);
            FRAMOSTRA->setVisible(true);
            pagina(ABA_ORDEM, FRAORDEMSERVICO);
            pagina(ABA_SUPORTE, FRASUPORTE);
            TABGERAL->setTab(ABA_SUPORTE);
        } else if (a == QLatin1String("RETIRAR")) {
            TABGERAL->setVisible(true);
            FRAMOSTRA->setVisible(true);
            // a withdrawal taken up again or a new one: no write-off of it seen yet
            estado_.DESCARTE_GRAVADO = false;
            // A number other than zero is a withdrawal being taken up again: 4512 is put into
            // PedSERV as "4512" and no new one is begun. Zero goes to GRAVAR_ZXTEMP_OSVDA. Either
            // way this comes before the grid is adjusted, so that step finds the withdrawal
            // settled.
            if (retiradaRetomada_ != 0) {
                estado_.PedSERV = QString::number(retiradaRetomada_);
                mostrarEstado();
            } else {
                GRAVAR_ZXTEMP_OSVDA();
            }
            AJUSTAR_GRIDOSVDA_TEMP();
            pagina(ABA_ORDEM, nullptr);
            TABGERAL->setTab(ABA_ORDEM);
            mostrarAjudaRetirada();
        }
    });
}

void KORVANTE_FRMTECNICO::prepararFinalizacao()
{
    // The clock is read once, so the date and time shown for the finish belong to the same
    // instant. Two readings around midnight could pair the old date with a time of the new day.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // the finish's observation is typed for this finish: an earlier one stored on the order is
    // not written again unseen
    TXTOBS_CONCLUIR->clear();
    if (estado_.SPS == SPS_TESTES_CTRLEPF) {
        FRAINFORMACAOTEC->setVisible(true);
        LBLMSGTECNICO->setText(
            QStringLiteral("INFORME A POSIÇÃO TECNICA DOS TESTES REALIZADOS NOS PRODUTOS RETORNADOS "
                           "DO PROCESSO DE CTRLEPF"));
        // The test results take their own short path: no situation is preselected, no parts order
        // is loaded and the finish date and time labels are not filled. CARREGAR_COMBO has left
        // the combo without a choice, and running on would undo that.
        return;
    }
    // The preselection applies to the accounts named by COMECA_PRONTA_REPARADA. The handler is
    // then called for every account, so what depends on the situation matches the combo even if
    // the technician never touches it.
    if (COMECA_PRONTA_REPARADA(estado_.CCSP)) CMBSITUACAO->setTextValue(QStringLiteral("UNIDADE PRONTA-REPARADA"));
    CMBSITUACAO_Click();
    if (CMBSITUACAO->ListCount() == 0)
        LBLMSGTECNICO->setText(
            QStringLiteral("A CONTA DE SERVIÇO NÃO TEM SITUAÇÃO DE FIM DE REPARO: TECLE SUPORTE TECNICO PARA LEVAR A "
                           "UNIDADE AO SUPERVISOR TECNICO"));
    // An empty parts-sale number becomes "0" in the state and on its label, meaning no parts
    // order. With "0" the block below is skipped; with "731" the parts are loaded and their page
    // is added to the finish.
    if (estado_.NRPEDIDO.isEmpty()) {
        estado_.NRPEDIDO = QStringLiteral("0");
        mostrarEstado();
    }
    // a parts-sale number that is no number counts as none
    if (plataforma::regras::inteiro(estado_.NRPEDIDO).value_or(0) != 0) {
        CARREGAR_GRIDOSVDA_PEDIDO();
        TABGERAL->setTabVisible(ABA_PEDIDO, true);
        FRAPEDIDO->setVisible(true);
    }
    LBLDTFIMREP->setText(momento.dataTexto());
    LBLHORAFIMREP->setText(momento.horaTexto());
}

// ---------------------------------------------------------------------------------------------
// Status strip, idle timer, help, cancel and exit

void KORVANTE_FRMTECNICO::MOSTRAR_STATUS()
{
    trap("K-0088-00034", "MOSTRAR_STATUS", [this] {
        // The stage boxes are passed in the order they were created, which is that of
        // ESTAGIOS_FAIXA_STATUS, together with the order's current status. The strip shows the
        // status held in the state, so it has to be called again when that changes.
        services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO, estado_.SPS);
    });
}

void KORVANTE_FRMTECNICO::TIM_A_Timer()
{
    // Asks an idle user whether to close the system. The count is kept in CONTADOR_OCIOSO and has
    // three meanings: 0 to 4 counts ticks, 99 means ask now, and 100 means paused.
    trap("K-0088-00040", "TIM_A_Timer", [this] {
        // no tick counts while a screen opened from here, or the question itself, is in front
        if (modaisAbertos_ > 0) return;
        // Idle time is counted on the start page alone; on any other word, "REINICIAR" included,
        // the tick ends here and the count stays where it was.
        if (estado_.acao != QLatin1String("INICIAR")) return;
        // From 0, four ticks bring the counter to 4; the fifth finds it above 3 and sets 99, which
        // lets the question through. A value of 100 is left alone, and anything else outside the
        // range also becomes 99.
        if (CONTADOR_OCIOSO >= 0 && CONTADOR_OCIOSO <= 3) ++CONTADOR_OCIOSO;
        else if (CONTADOR_OCIOSO == 100) return;
        else CONTADOR_OCIOSO = 99;
        if (CONTADOR_OCIOSO != 99) return;
        int resposta;
        {
            // The timer goes on ticking while the message waits for an answer. Counting the
            // message as an open window makes those ticks return early; without it a second
            // question could open over the first. The inner block ends the count as soon as the
            // answer is there.
            struct Aberto {
                int& n;
                explicit Aberto(int& contador) : n(contador) { ++n; }
                ~Aberto() { --n; }
            } aberto(modaisAbertos_);
            resposta = mensagem(
                QStringLiteral("ATENÇÃO !!!!!!!! Acesso Ocioso do Sistema !!!! O Sistema Detectou que o "
                               "Mesmo Ficou um Bom Tempo Sem Utilização"),
                SIM_NAO, QStringLiteral("Atenção Tecle SIM P/ENCERRAR o Sistema e NÃO Para CONTINUAR UTILIZANDO"));
        }
        // After a NÃO the counter stays at 99, so the next tick on the start page asks again
        // unless something has reset it, as a new drawing of the page does.
        if (resposta != RESP_SIM) return;
        // the user ends the program here as from the main window: the session closes with it,
        // or the next login would find it open and lock the user out
        core::FECHAR_LOG_USUARIO(QStringLiteral("MERIDANO"), core::SESSAO().cus(), core::SESSAO().COMPUTADOR);
        sistema::encerrarPrograma();
    });
}

void KORVANTE_FRMTECNICO::BTAJUDA_Click()
{
    trap("K-0088-00100", "BTAJUDA_Click", [this] { mostrarModal(QStringLiteral("SIS_FRMAJUDA")); });
}

void KORVANTE_FRMTECNICO::BTCANCELAR_Click()
{
    // Cancelling is just a return to the start page, whose preparation clears the fields; this
    // handler records nothing itself.
    trap("K-0088-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMTECNICO::BtSair_Click()
{
    trap("K-0088-00102", "BTSAIR_Click", [this] {
        // The opening screen is updated first, while this one is still loaded; Unload comes last,
        // with no use of the screen's members after it.
        tela<core::ABERTURA>().ATUALIZAR_TELAABERTA();
        Unload();
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons that change the action word or open another screen

void KORVANTE_FRMTECNICO::BTINICIAR_Click()
{
    trap("K-0088-00134", "BTINICIAR_Click", [this] {
        // The start's process is set before the page change, so the "INICIO" page is prepared
        // under it. MOSTRAR_BOTOES sets the same process and word for a unit picked straight from
        // the queue.
        estado_.PSE = PSE_BANCADA_INICIO;
        mostrarEstado();
        irPara("INICIO");
    });
}

void KORVANTE_FRMTECNICO::BTORCA_Click()
{
    trap("K-0088-00142", "BTORCA_Click", [this] {
        // The value 100 pauses the idle count beyond the opened screen's own life: mostrarModal
        // holds the timer back while it is open, and 100 keeps it still afterwards, until the
        // start page is drawn again and sets 0.
        CONTADOR_OCIOSO = 100;
        G_OCIOSO = QStringLiteral("NAO");
        mostrarModal(QStringLiteral("KORVANTE_FRMORCA_TECNICO"));
    });
}

void KORVANTE_FRMTECNICO::BTDOCTEC_Click()
{
    trap("K-0088-00143", "BTDOCTEC_Click", [this] {
        CONTADOR_OCIOSO = 100;
        mostrarModal(QStringLiteral("KORVANTE_FRMDOCTECNICO"));
    });
}

void KORVANTE_FRMTECNICO::BTLAUDOTECNICO_Click()
{
    // The idle counter is not touched here. The count stops while the screen is open and goes on
    // from the same value once it closes.
    trap("K-0088-00146", "BTLAUDOTECNICO_Click", [this] { mostrarModal(QStringLiteral("KORVANTE_FRMLAUDO_TECNICO")); });
}

void KORVANTE_FRMTECNICO::BTPRODUCAO_Click()
{
    trap("K-0088-00140", "BTPRODUCAO_Click", [this] {
        // Set before opening, since the target chooses by it: the pending registration of this
        // screen lists an identity under exactly "PRODUCAO TECNICO". A different spelling on
        // either side would no longer match.
        G_CONTEXTO = QStringLiteral("PRODUCAO TECNICO");
        mostrarModal(QStringLiteral("KORVANTE_FRMFPRODUCAO_TECNICA"));
    });
}

void KORVANTE_FRMTECNICO::BTOS_Click()
{
    // The name is looked up with its Ç, so it must be registered in exactly this spelling.
    trap("K-0088-00149", "BTOS_Click", [this] { mostrarModal(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO")); });
}

void KORVANTE_FRMTECNICO::BTCTRLETECNICO_Click()
{
    trap("K-0088-00151", "BTCTRLETECNICO_Click", [this] {
        CONTADOR_OCIOSO = 100;
        G_OCIOSO = QStringLiteral("NAO");
        // Unless another factory was registered first, this name leads to the launcher panel that
        // REGISTRAR_TELAS_PENDENTES_BANCADA supplies, so that registration must have run before
        // the button is pressed.
        mostrarModal(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"));
    });
}

}  // namespace service
