/*
 * Builds the RME protocol screen, connects its controls to their handlers and steers its modes.
 * The constructor creates the controls first and wires them afterwards. Form_Load takes the mode
 * from G_CONTEXTO into CONTEXTO_TELA, sets the state "INICIAR" and calls INICIAR_TELA, to which
 * cancelling and a change of mode also return. IDENTIFICAR_FORMULARIO turns the mode into a
 * procedure code and loads the process list for it. Hidden labels such as LBLPROCESSO, LBLPRC and
 * LBLPSE carry the state between methods, so their texts are data that MOSTRAR_BOTOES reads back.
 */
#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "processo/ligacoes.h"

#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/portoes.h"
#include "services/transferencia_rme.h"

#include "platform/cp1252.h"
#include "platform/globais.h"

#include <limits>
#include <map>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

DEREC_FRMPSS_RME::DEREC_FRMPSS_RME() : TelaProtocolo("DEREC_FRMPSS_RME")
{
    setWindowTitle(QStringLiteral("PROTOCOLO RME"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The order is fixed: ligarEventos reads the member pointers that criarControles fills.
    criarControles();
    ligarEventos();
}

// Each table row gives the member that receives the control, its object name, its place and size
// in design units inside the parent, and often a caption. A parent must therefore be created in an
// earlier table than its children. Rows with nullptr make captions that no member keeps and that
// can be reached only by object name.
void DEREC_FRMPSS_RME::criarControles()
{
    // --- top: process choice and number entry, status, help line, type list
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "SELECIONE A OPÇÃO"},
               {&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 6840, 60, 5040, 780, "SPS-STATUS DO PROCESSO MERIDANO"}});
    // Places count from the parent, not from the form: 120 inside a frame that itself starts at
    // 120 puts the list at 240 on the form.
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 4200, 315}});
    // the number's frame stands under the process frame's line, which runs below its caption
    tabela<Moldura>(FRAOPCAO, {{&FRACONTROLE, "FRACONTROLE", 4440, 240, 2040, 480}});
    // The caption ends at 60 + 500 = 560 and the number box runs from 600 to 1980, inside the 2040
    // of their frame. A longer caption needs the box moved with it.
    tabela<Rotulo>(FRACONTROLE, {{&LBLMSELECAO, "LBLMSELECAO", 60, 120, 500, 285, "RME"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 600, 90, 1380, 315}});
    tabela<Rotulo>(FRASTATUS_MERIDANO, {{&LBLSPS, "LBLSPS", 120, 340, 600, 285},
                                        {&LBLSTATUS_MERIDANO, "LBLSTATUS_MERIDANO", 780, 340, 4140, 285}});
    // the help line holds two lines between the process frame and the pages
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 840, 6480, 420}});
    // The line fills the gap between the process frame, which ends at 60 + 780 = 840, and the
    // pages, which start at 1260. Without wrapping, a long help text would stay on one line.
    LBLAJUDA->setWordWrap(true);
    // the type list holds its longest type whole: it starts a little left of the status frame above it
    tabela<Combo>(this, {{&CMBTIPO_RME, "CMBTIPO_RME", 6660, 880, 5220, 315}});

    // --- hidden state
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLENTRFORM, "LBLENTRFORM"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLPRINTER, "LBLPRINTER"},
                   {&LBLIDtRME, "LBLIDtRME"},
                   {&LBLIDtPSS, "LBLIDtPSS"},
                   {&LBLoPSS, "LBLoPSS"},
                   {&LBLdPSS, "LBLdPSS"},
                   {&LBLcDepto, "LBLcDepto"},
                   {&LBLcSetor, "LBLcSetor"},
                   {&LBLIDtENTREGA, "LBLIDtENTREGA"},
                   {&LBLIDtENVIO, "LBLIDtENVIO"},
                   {&LBLSIT_RPP, "LBLSIT_RPP"},
                   {&LBLSIT_LDP, "LBLSIT_LDP"},
                   {&LBLSIT_LNCP, "LBLSIT_LNCP"},
                   {&LBLsRNCP, "LBLsRNCP"},
                   {&LBLRSTR_RI, "LBLRSTR_RI"},
                   {&LBLRSTR_VEN, "LBLRSTR_VEN"},
                   {&LBLGAR, "LBLGAR"},
                   {&LBLSIT_ITEM, "LBLSIT_ITEM"},
                   {&LBLOS, "LBLOS"},
                   {&LBLIDPROD, "LBLIDPROD"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLIDcRS, "LBLIDcRS"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                   {&LBLcDepto_csta, "LBLcDepto_csta"},
                   {&LBLcSetor_csta, "LBLcSetor_csta"},
                   {&LBLCES, "LBLCES"}});
    // The type list starts hidden. Its right edge, 6660 + 5220 = 11880, is that of the status
    // frame above it, 6840 + 5040.
    CMBTIPO_RME->hide();

    // Must run before the loops at the end of this method. It creates most of the lists and the
    // remark boxes they go through, including the lists that come from the search panels.
    criarAbas();

    // --- buttons
    tabela<Botao>(this, {{&BTCONFIRMAR, "BTCONFIRMAR", 120, 8220, 1000, 480, "&Confirmar"},
                         {&BTLIBERAR, "BTLIBERAR", 120, 8220, 1000, 480, "&Liberar "},
                         {&BTRECUSAR, "BTRECUSAR", 1160, 8220, 900, 480, "Recusar"},
                         {&BTESTORNAR, "BTESTORNAR", 1160, 8220, 900, 480, "Estornar"},
                         {&BTREIMPRIMIR, "BTREIMPRIMIR", 2100, 8220, 1000, 480, "Reimprimir"},
                         {&BTPESQUISAR, "BTPESQUISAR", 3140, 8220, 1000, 480, "&Pesquisar"},
                         {&BTETIQUETA, "BTETIQUETA", 4180, 8220, 900, 480, "ETIQUETA"},
                         {&BTESTOQUE, "BTESTOQUE", 2100, 8220, 900, 480, "Estoque"},
                         {&BTLABORATORIO, "BTLABORATORIO", 3040, 8220, 1000, 480, "Laboratorio"},
                         {&BTFERRAMENTARIA, "BTFERRAMENTARIA", 4080, 8220, 800, 480, "Ferra"},
                         {&BTEXPEDICAO, "BTEXPEDICAO", 4920, 8220, 1000, 480, "Expedição"},
                         {&BTCTRLQ, "BTCTRLQ", 5960, 8220, 1000, 480, "Ctrle Qual"},
                         {&BTCTRLP, "BTCTRLP", 7000, 8220, 900, 480, "Ctrl Prod"},
                         {&BTCSTAR_RME, "BTCSTAR_RME", 7940, 8220, 1300, 480, "Detalhar RME"},
                         {&BtAbortar, "BtAbortar", 7940, 8220, 900, 480, "ABORTAR"},
                         {&BTABORTAR2, "BTABORTAR2", 7940, 8220, 900, 480, "Ab&ortar"},
                         {&BTCANCELAR, "BTCANCELAR", 9280, 8220, 800, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 10120, 8220, 800, 480, "AJUDA"},
                         {&BtSair, "BtSair", 10960, 8220, 920, 480, "&Sair"}});

    // --- the pop-up menu
    MNU_RME_EB = menuSuspenso("MNU_RME_EB", "MENU");
    // The three entries hang under the menu made just above, which Form_MouseUp opens. Each one
    // switches the screen to another context.
    MNU_ESTORNAR = menu("MNU_ESTORNAR", "ESTORNAR", MNU_RME_EB);
    MNU_REPARO = menu("MNU_REPARO", QStringLiteral("MANUTENÇÃO"), MNU_RME_EB);
    MNU_REIMPRIMIR = menu("MNU_REIMPRIMIR", "REIMPRIMIR", MNU_RME_EB);

    // the lists offer their entries only: a text outside them is shown, never typed
    for (Combo* lista :
         {CMBSEL, CMBTIPO_RME, CMBDESTINO_PSS, CMBNOME_DEPTO, CMBNOME_SETOR, CMBTIPO_ENTREGA, CMBTIPO_ENVIO, CMBRECUSA,
          CMBPOSICAO_PSS_LNCP, CMBPOSICAO_RPP, CMBPOSICAO_LDP, CMBJUSTIFICATIVA, CMBTIPORAZAO, CMBNOME_SETOR_CSTA,
          CMBORDENAR, CMBFILTRO, CMBDATA, CMBANO, CMBPB})
        lista->setEditable(false);
    // The limit that the caption of the send frame announces is set on the remark boxes of the
    // other steps too, and on the reversal's justification.
    for (CaixaTexto* texto :
         {TXTOBS_ENVIO, TXTOBS_RNCP, TXTOBS_LNCP, TXTOBS_RPP, TXTOBS_EPP, TXTOBS_LDP, TXTJUSTIFICATIVA})
        texto->setMaxLength(255);
}

// Builds the nine pages. A page is addressed by its position in the caption list, so a caption
// inserted or moved there shifts the numbers given to pagina() below.
void DEREC_FRMPSS_RME::criarAbas()
{
    // The pages end at 1260 + 6840 = 8100, which leaves 120 units above the button row at 8220.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1260, 11760, 6840);
    TABGERAL->criarAbas(
        {" RME", "Envio", "Depto/Setor", "Produto(s)", "Recusa", "Passagem", "Destino", "Resultado", "Pesquisa"});
    // Width and height shared by the frames that fill a page. Placed at 60, such a frame ends at
    // 11580 of 11760 across and at 6300 of 6840 down, the rest of the height being left for the
    // tab strip.
    const int L = 11520, A = 6240;

    // 0: the transfer
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPRENOTA_RME, "FRAPRENOTA_RME", 60, 60, L, A, "RME"}});
    tabela<Rotulo>(FRAPRENOTA_RME, {{nullptr, "LBLMRME", 120, 360, 1800, 285, "RME Nr .:"},
                                    {&LBLRME, "LBLRME", 1980, 360, 2000, 285},
                                    {nullptr, "LBLMTIPO_RME", 120, 780, 1800, 285, "TIPO RME .:"},
                                    {&LBLTIPO_RME, "LBLTIPO_RME", 1980, 780, 9300, 285},
                                    {nullptr, "LBLMTIPO_PROTOCOLO", 120, 1200, 1800, 285, "PROTOCOLO .:"},
                                    {&LBLTIPO_PROTOCOLO, "LBLTIPO_PROTOCOLO", 1980, 1200, 9300, 285},
                                    {nullptr, "LBLMEMISSAO", 120, 1620, 1800, 285, "EMISSÃO .:"},
                                    {&LBLFC_DT_HR_EM_RME, "LBLFC_DT_HR_EM_RME", 1980, 1620, 9300, 285}});

    // 1: the send
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAENVIO_DETALHE, "FRAENVIO_DETALHE", 60, 60, L, 4800,
                                           "ENVIO - OBSERVAÇÃO MAXIMO 255 CARACTERES"}});
    // The warning belongs to the page and not to the frame: the frame ends at 60 + 4800 = 4860 and
    // the text starts at 5000. That is why this frame does not take the full height A.
    tabela<Rotulo>(TABGERAL->pagina(1), {{&LBLMSG_ENVIO, "LBLMSG_ENVIO", 120, 5000, L - 120, 600,
                                          "CONFIRA O DESTINO, O DEPARTAMENTO E O SETOR ANTES DE LIBERAR O ENVIO"}});
    QWidget* f = FRAENVIO_DETALHE;
    tabela<Rotulo>(f, {{nullptr, "LBLMENVIO", 120, 360, 1700, 285, "ENVIO Nr .:"},
                       {&LBLnENVIO, "LBLnENVIO", 1860, 360, 1400, 285},
                       {nullptr, "LBLMENVIADO", 3400, 360, 1500, 285, "ENVIADO POR .:"},
                       {&LBLFC_DT_HR_ENVIO, "LBLFC_DT_HR_ENVIO", 4960, 360, 6400, 285},
                       {nullptr, "LBLMDESTINO", 120, 780, 1700, 285, "DESTINO .:"},
                       {nullptr, "LBLMDEPTO", 5640, 780, 1500, 285, "DEPARTAMENTO .:"},
                       {nullptr, "LBLMSETOR_ENVIO", 120, 1200, 1700, 285, "SETOR .:"},
                       {nullptr, "LBLMENTREGA", 5640, 1200, 1500, 285, "ENTREGA .:"},
                       {nullptr, "LBLMTIPOENVIO", 120, 1620, 1700, 285, "TIPO ENVIO .:"},
                       {nullptr, "LBLMOBSENVIO", 120, 2040, 1700, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(f, {{&CMBDESTINO_PSS, "CMBDESTINO_PSS", 1860, 740, 3600, 315},
                      {&CMBNOME_DEPTO, "CMBNOME_DEPTO", 7200, 740, 4100, 315},
                      {&CMBNOME_SETOR, "CMBNOME_SETOR", 1860, 1160, 3600, 315},
                      {&CMBTIPO_ENTREGA, "CMBTIPO_ENTREGA", 7200, 1160, 4100, 315},
                      {&CMBTIPO_ENVIO, "CMBTIPO_ENVIO", 1860, 1580, 3600, 315}});
    tabela<CaixaTexto>(f, {{&TXTOBS_ENVIO, "TXTOBS_ENVIO", 1860, 2000, 9440, 900}});

    // 2: where the material comes from, passes through and goes to
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRADEPTO_SETOR, "FRADEPTO_SETOR", 60, 60, L, A, "DEPARTAMENTO / SETOR"}});
    tabela<Rotulo>(FRADEPTO_SETOR, {{nullptr, "LBLMEMISSOR", 120, 360, 1800, 285, "EMISSOR"},
                                    {&LBLEMISSOR_DEPTO_SETOR, "LBLEMISSOR_DEPTO_SETOR", 1980, 360, 9300, 285},
                                    {nullptr, "LBLMPASSAGEM", 120, 780, 1800, 285, "PASSAGEM"},
                                    {&LBLPASSAGEM_DEPTO_SETOR, "LBLPASSAGEM_DEPTO_SETOR", 1980, 780, 9300, 285},
                                    {nullptr, "LBLMDESTINATARIO", 120, 1200, 1800, 285, "DESTINO"},
                                    {&LBLDESTINO_DEPTO_SETOR, "LBLDESTINO_DEPTO_SETOR", 1980, 1200, 9300, 285}});

    // 3: the items
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPRODUTOS, "FRAPRODUTOS", 60, 60, L, A, "PRODUTOS DO PROTOCOLO"}});
    // The grid ends at 300 + 5400 = 5700, just above the totals at 5820. A taller grid would cover
    // them.
    tabela<Grade>(FRAPRODUTOS, {{&GRIDRELDADOS, "GRIDRELDADOS", 120, 300, 11280, 5400}});
    tabela<Rotulo>(FRAPRODUTOS, {{nullptr, "LBLMITEMS", 120, 5820, 1600, 285, "TOTAL DE ITEMS"},
                                 {&LBLITEMS, "LBLITEMS", 1780, 5820, 1200, 285},
                                 {nullptr, "LBLMQTDEITEMS", 3100, 5820, 1500, 285, "QTDE ITEMS"},
                                 {&LBLQTDEITEMS, "LBLQTDEITEMS", 4660, 5820, 1200, 285}});
    for (Rotulo* r : {LBLITEMS, LBLQTDEITEMS})
        r->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));

    // 4: refusal, and the receipt of a refused transfer
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRARECUSA, "FRARECUSA", 60, 60, L, A, "RECUSA"}});
    // The page serves two steps. The refusal takes the upper part, down to 740 + 900 = 1640, and
    // the receipt of the refused material starts at 2100.
    tabela<Rotulo>(FRARECUSA, {{nullptr, "LBLMRECUSA", 120, 360, 1800, 285, "MOTIVO .:"},
                               {&LBLFC_DT_HR_RNCP, "LBLFC_DT_HR_RNCP", 6120, 360, 5200, 285},
                               {nullptr, "LBLMOBS_RNCP", 120, 780, 1800, 285, "OBSERVAÇÃO .:"},
                               {nullptr, "LBLMPOSICAO_LNCP", 120, 2100, 1800, 285, "RECEBIMENTO .:"},
                               {nullptr, "LBLMOBS_LNCP", 120, 2520, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRARECUSA, {{&CMBRECUSA, "CMBRECUSA", 1980, 320, 4000, 315},
                              {&CMBPOSICAO_PSS_LNCP, "CMBPOSICAO_PSS_LNCP", 1980, 2060, 4000, 315}});
    tabela<CaixaTexto>(FRARECUSA, {{&TXTOBS_RNCP, "TXTOBS_RNCP", 1980, 740, 9300, 900},
                                   {&TXTOBS_LNCP, "TXTOBS_LNCP", 1980, 2480, 9300, 900}});

    // 5: the passage through packaging
    TABPASSAGEM = criar<Abas>("TABPASSAGEM", 60, 60, L, A, TABGERAL->pagina(5));
    // A second set of pages sits inside page 5, which is passed as its parent. Its page 0 takes
    // the receipt of the packaging and its page 1 the release, so the two numberings must not be
    // mixed up.
    TABPASSAGEM->criarAbas({"Recebimento do Protocolo/Origem", QStringLiteral("Liberação do Protocolo -P/Destino")});
    tabela<Moldura>(TABPASSAGEM->pagina(0),
                    {{&FRAPRENOTA_PASSAGEM, "FRAPRENOTA_PASSAGEM", 60, 60, 11280, 5640, "RECEBIMENTO DA EMBALAGEM"}});
    tabela<Rotulo>(FRAPRENOTA_PASSAGEM, {{nullptr, "LBLMPOSICAO_RPP", 120, 360, 1800, 285, "POSIÇÃO .:"},
                                         {&LBLFC_DT_HR_EM_RPP, "LBLFC_DT_HR_EM_RPP", 6120, 360, 5000, 285},
                                         {nullptr, "LBLMOBS_RPP", 120, 780, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRAPRENOTA_PASSAGEM, {{&CMBPOSICAO_RPP, "CMBPOSICAO_RPP", 1980, 320, 4000, 315}});
    tabela<CaixaTexto>(FRAPRENOTA_PASSAGEM, {{&TXTOBS_RPP, "TXTOBS_RPP", 1980, 740, 9100, 900}});
    tabela<Moldura>(TABPASSAGEM->pagina(1), {{&FRAPRENOTA_PASSAGEM_RECEBER_OK, "FRAPRENOTA_PASSAGEM_RECEBER_OK", 60, 60,
                                              11280, 5640, "LIBERAÇÃO DA EMBALAGEM"}});
    tabela<Rotulo>(FRAPRENOTA_PASSAGEM_RECEBER_OK, {{&LBLFC_DT_HR_EM_EPP, "LBLFC_DT_HR_EM_EPP", 6120, 360, 5000, 285},
                                                    {nullptr, "LBLMOBS_EPP", 120, 780, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<CaixaTexto>(FRAPRENOTA_PASSAGEM_RECEBER_OK, {{&TXTOBS_EPP, "TXTOBS_EPP", 1980, 740, 9100, 900}});
    // The confirmation box stands only on the release page, beside the date text that starts at
    // 6120; 120 + 5800 = 5920 keeps them apart.
    tabela<Marcador>(FRAPRENOTA_PASSAGEM_RECEBER_OK,
                     {{&CHKOK, "CHKOK", 120, 360, 5800, 285, "TODOS OS ITEMS FORAM CERTIFICADOS"}});

    // 6: the receipt at the destination
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRAPRENOTA_DESTINO, "FRAPRENOTA_DESTINO", 60, 60, L, A, "DESTINO"}});
    tabela<Rotulo>(FRAPRENOTA_DESTINO, {{nullptr, "LBLMPOSICAO_LDP", 120, 360, 1800, 285, "POSIÇÃO .:"},
                                        {&LBLFC_DT_HR_EM_LDP, "LBLFC_DT_HR_EM_LDP", 6120, 360, 5200, 285},
                                        {nullptr, "LBLMOBS_LDP", 120, 780, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRAPRENOTA_DESTINO, {{&CMBPOSICAO_LDP, "CMBPOSICAO_LDP", 1980, 320, 4000, 315}});
    tabela<CaixaTexto>(FRAPRENOTA_DESTINO, {{&TXTOBS_LDP, "TXTOBS_LDP", 1980, 740, 9300, 900}});

    // 7: the list, and the reversal
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, "RESULTADO"},
                                          {&FRAESTORNAR, "FRAESTORNAR", 60, 60, L, 1800, "ESTORNAR"}});
    // Only the list frame holds the grid. The reversal frame starts at the same point, 60, 60, so
    // with both visible at these sizes its 1800 units lie over the top of the list.
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 120, 300, 11280, 5340}});
    tabela<Rotulo>(FRARESULTADO,
                   {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5760, 6000, 285, "FORAM SELECIONADOS ITEMS"}});
    tabela<Botao>(FRARESULTADO, {{&BTMARCAR, "BTMARCAR", 9480, 5700, 1800, 400, "MARCAR TODOS"}});
    tabela<Combo>(FRAESTORNAR, {{&CMBJUSTIFICATIVA, "CMBJUSTIFICATIVA", 120, 360, 5000, 315}});
    tabela<Marcador>(FRAESTORNAR, {{&CHKESTORNO, "CHKESTORNO", 120, 1320, 5000, 285, services::CIENCIA_ESTORNO}});
    tabela<CaixaTexto>(FRAESTORNAR, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 5280, 360, 6000, 900}});

    // 8: the search
    criarPesquisa(TABGERAL->pagina(8));
}

// Builds the search page from two shared panels and the screen's own frames. The panels are held
// by unique pointers, and their controls are copied into members of the screen so that its methods
// can use them like controls made here. The copies own nothing and are valid only after the
// panel's create call.
void DEREC_FRMPSS_RME::criarPesquisa(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, 11520, 6240, "PESQUISA DETALHADA"}});
    QWidget* p = FRAPESQUISA;
    // the party and date panels the receiving screens share
    paineis = std::make_unique<PaineisPesquisaRmr>(*this, OPCOES_PAINEIS_RME([this] { HABILITAR_PESQUISA(); }));
    // Only the party part is created here. The date controls of the same panel object come with
    // criarDatas further down, so their pointers must not be copied yet.
    paineis->criarParte(p, 120, 240);
    FRARAZAOSOCIAL = paineis->FRARAZAOSOCIAL;
    FRAMOSTRARRS = paineis->FRAMOSTRARRS;
    CMBTIPORAZAO = paineis->CMBTIPORAZAO;
    CMBRAZAOSOCIAL = paineis->CMBRAZAOSOCIAL;
    LBLRAZAOSOCIAL = paineis->LBLRAZAOSOCIAL;

    tabela<Moldura>(p,
                    {{&FRANOTAENTRADA, "FRANOTAENTRADA", 120, 1800, 5640, 780},
                     {&FRANOTAENTRADA_SELECIONADA, "FRANOTAENTRADA_SELECIONADA", 120, 1800, 5640, 780, "NOTA FISCAL"},
                     {&FRAIDPROD, "FRAIDPROD", 120, 2640, 5640, 700, "IDPROD"}});
    // the caption is wider than the design gives it, the box after it (the frame holds both)
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNR_NFE, "TXTNR_NFE", 3480, 300, 1800, 315}});
    // The caption ends at 120 + 3300 = 3420 and the box runs from 3480 to 5280, within the frame's
    // 5640. The frame for a selected invoice has the same place and size as this one, so only one
    // of the two can be seen at a time.
    tabela<Rotulo>(FRANOTAENTRADA,
                   {{nullptr, "LBLMNR_NFE", 120, 340, 3300, 285, "NFE-Nota de Entrada- NFe Saida-Terceiros"}});
    // the sector filter and the ordering, each in its frame
    tabela<Moldura>(p, {{&FRASETOR, "FRASETOR", 5880, 1800, 5520, 700, "Setor"},
                        {&FRAOPCAO_CSTA, "FRAOPCAO_CSTA", 5880, 2560, 5520, 700, "Opcoes de Consulta"}});
    tabela<Rotulo>(FRASETOR, {{nullptr, "LBLMSETOR", 120, 340, 1300, 285, "Setor .:"}});
    tabela<Combo>(FRASETOR, {{&CMBNOME_SETOR_CSTA, "CMBNOME_SETOR_CSTA", 1500, 300, 3900, 315}});
    tabela<Rotulo>(FRAOPCAO_CSTA, {{nullptr, "LBLMORDENAR", 120, 340, 1300, 285, "Ordenar Por"}});
    tabela<Combo>(FRAOPCAO_CSTA, {{&CMBORDENAR, "CMBORDENAR", 1500, 300, 3900, 315}});

    // the product panel the registers and the receiving screens share, across the page
    produto = std::make_unique<registers::PainelProduto>(
        *this, [](int sequencia) { return QStringLiteral("D-0141-%1").arg(600 + sequencia, 5, 10, QLatin1Char('0')); },
        // the part-number search makes its box the first stop of the Tab order
        [] {
            // The variant is built in a lambda that is called on the spot, which allows one field
            // to be changed before the panel receives it.
            registers::PainelProduto::Variante v = VARIANTE_PAINEL_PRODUTO(true);
            v.nomeLimparCodigo = "LBLMCSTCODIGO_Click";
            return v;
        }());
    // The panel numbers its traps through the first lambda: a sequence of 7 gives 607, padded to
    // five digits as D-0141-00607. This keeps them apart from the codes the methods below use,
    // which end at 00154. The panel itself starts at 3400, below the frame that ends at 2640 + 700
    // = 3340.
    produto->criar(p, 120, 3400, 11280);
    // a product found offers the search again
    produto->aoEscolher = [this] { HABILITAR_PESQUISA(); };
    // The pointers are taken after criar has made the controls; copied earlier, they would not
    // point to them.
    FRAPRODUTO = produto->FRAPRODUTO;
    FRAPRODUTO_SELECIONADO = produto->FRAPRODUTO_SELECIONADO;
    OPTTIPO_COMERCIO = produto->OPTTIPO_COMERCIO;
    OPTTIPO_SERVICO = produto->OPTTIPO_SERVICO;
    OPTBUSCA_CODIGO = produto->OPTBUSCA_CODIGO;
    OPTBUSCA_NOME = produto->OPTBUSCA_NOME;
    OPTBUSCA_PNCLIENTE = produto->OPTBUSCA_PNCLIENTE;
    TXTCODPECA = produto->TXTCODPECA;
    TXTPNCLIENTE = produto->TXTPNCLIENTE;
    LBLMCSTCODIGO = produto->LBLMCSTCODIGO;
    LBLMCSTPNPRODUTO = produto->LBLMCSTPNPRODUTO;
    BTCSTPRODUTO = produto->BTCSTPRODUTO;
    BTAPAGADOR = produto->BTAPAGADOR;
    LBLCODPROD = produto->LBLCODPROD;
    LBLCODIGO = produto->LBLCODIGO;
    LBLPRODUTO = produto->LBLPRODUTO;
    LBLPNCLIENTE = produto->LBLPNCLIENTE;

    paineis->criarDatas(p, 120, 4920);
    FRADATAS = paineis->FRADATAS;
    // no list of this screen reads a date: the date filter is not offered
    FRADATAS->hide();
    // The date controls exist although their frame is hidden, and their pointers are still needed:
    // criarControles calls setEditable on these four lists.
    CMBFILTRO = paineis->CMBFILTRO;
    CMBDATA = paineis->CMBDATA;
    CMBANO = paineis->CMBANO;
    CMBPB = paineis->CMBPB;
    LBLMDATA = paineis->LBLMDATA;
    LBLINICIO = paineis->LBLINICIO;
    LBLFIM = paineis->LBLFIM;
    MSKDATA = paineis->MSKDATA;
    MSKDATAINICIO = paineis->MSKDATAINICIO;
    MSKDATAFIM = paineis->MSKDATAFIM;
}

// Binds each control to its handler, menu entries included. A new control needs a row here besides
// its row in the layout tables, and it must have been created before this runs.
void DEREC_FRMPSS_RME::ligarEventos()
{
    using Tela = DEREC_FRMPSS_RME;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCSTAR_RME, &Tela::BTCSTAR_RME_Click},
                     {MNU_ESTORNAR, &Tela::MNU_ESTORNAR_Click},
                     {MNU_REPARO, &Tela::MNU_REPARO_Click},
                     {MNU_REIMPRIMIR, &Tela::MNU_REIMPRIMIR_Click},
                     {CMBNOME_SETOR_CSTA, &Tela::CMBNOME_SETOR_CSTA_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {CHKOK, &Tela::CHKOK_Click},
                     {CMBRECUSA, &Tela::CMBRECUSA_Click},
                     {CMBPOSICAO_PSS_LNCP, &Tela::CMBPOSICAO_PSS_LNCP_Click},
                     {CMBNOME_DEPTO, &Tela::CMBNOME_DEPTO_Click},
                     {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_Click},
                     {CMBTIPO_ENTREGA, &Tela::CMBTIPO_ENTREGA_Click},
                     {CMBTIPO_ENVIO, &Tela::CMBTIPO_ENVIO_Click},
                     {CMBTIPO_RME, &Tela::CMBTIPO_RME_Click},
                     {CMBPOSICAO_RPP, &Tela::CMBPOSICAO_RPP_Click},
                     {CMBPOSICAO_LDP, &Tela::CMBPOSICAO_LDP_Click},
                     {CMBDESTINO_PSS, &Tela::CMBDESTINO_PSS_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTMARCAR, &Tela::BTMARCAR_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {BTEXPEDICAO, &Tela::BTEXPEDICAO_Click},
                     {BTESTOQUE, &Tela::BTESTOQUE_Click},
                     {BTLABORATORIO, &Tela::BTLABORATORIO_Click},
                     {BTCTRLQ, &Tela::BTCTRLQ_Click},
                     {BTFERRAMENTARIA, &Tela::BTFERRAMENTARIA_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BTRECUSAR, &Tela::BTRECUSAR_Click},
                     {BTLIBERAR, &Tela::BTLIBERAR_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click}});
    // Key handlers stand in a table of their own because they receive the key by reference and can
    // change or drop it.
    processo::ligarTeclas(this, {{CMBSEL, &Tela::CMBSEL_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBRECUSA, &Tela::CMBRECUSA_KeyPress},
                                 {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_KeyPress}});
    // No member keeps this caption, so it is looked up by its object name. If the name in
    // criarPesquisa is changed without this one, findChild returns null and the assignment fails
    // while the screen is being built.
    findChild<Rotulo*>("LBLMSETOR")->Click = [this] { LBLMSETOR_Click(); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void DEREC_FRMPSS_RME::Form_Load()
{
    trap("D-0141-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("DEREC-RME");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        G_OCIOSO = QStringLiteral("NAO");
        // Keeps the context the screen was opened with. trocarContexto later overwrites G_CONTEXTO
        // and CONTEXTO_TELA but leaves this copy alone.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLENTRFORM->setText(G_CONTEXTO);
        // the mode is the screen's own from here on: a dialog that changes the context does
        // not change it
        CONTEXTO_TELA = G_CONTEXTO;
        // The state is set before the screen is prepared, as in BTCANCELAR_Click, because the
        // buttons are chosen from this text.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

// Derives the procedure code from the mode, shows its name and fills the process list. The code
// must be in LBLPRC before the list is loaded, since both loaders take that label as their filter.
void DEREC_FRMPSS_RME::IDENTIFICAR_FORMULARIO()
{
    trap("D-0141-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_RME.texto());
        static const std::pair<const char*, plataforma::Procedimento> MODOS[] = {
            {"CTRLE PRODUCAO", PRC_RME_CTRLP},        {"EMBALAGEM", PRC_RME_EMBALAGEM},
            {"EXPEDICAO", PRC_RME_EXPEDICAO},         {"ESTOQUE", PRC_RME_ESTOQUE},
            {"CTRL QUALIDADE", PRC_RME_CTRLQ},        {"LABORATORIO", PRC_RME_LABORATORIO},
            {"FERRAMENTARIA", PRC_RME_FERRAMENTARIA}, {"DETALHAR", PRC_RME_DETALHE}};
        // The default for a context that the table does not hold, among them "ESTORNAR", "REPARO"
        // and "REIMPRIMIR" from the pop-up menu.
        plataforma::Procedimento prc = PRC_RME_MANUTENCAO;
        for (const auto& [contexto, codigo] : MODOS)
            if (CONTEXTO_TELA == QLatin1String(contexto)) {
                // The text must match exactly, capitals and spaces included. "EXPEDICAO" gives
                // PRC_RME_EXPEDICAO, while "Expedicao" would fall through to the default.
                prc = codigo;
                break;
            }
        LBLPRC->setText(prc.texto());
        // Only the maintenance list filters by this label, so only there does it have to follow
        // the current mode. In the other modes it keeps its earlier text.
        if (prc == PRC_RME_MANUTENCAO) LBLENTRFORM->setText(CONTEXTO_TELA);
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(prc.valor()));
        // Several contexts share the maintenance code, so the code alone cannot tell their lists
        // apart and the context is added as a filter. "REPARO" loads by context and code,
        // "ESTOQUE" by code only.
        if (prc == PRC_RME_MANUTENCAO)
            services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLENTRFORM, "PRC",
                                                     *LBLPRC);
        else services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
    });
}

// Reached at the start, on cancelling and on each change of context, so what it prepares must suit
// a fresh screen as well as one already in use.
void DEREC_FRMPSS_RME::INICIAR_TELA()
{
    trap("D-0141-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// Empties the inputs and keys of the transfer last handled. LBLPROCESSO, LBLPRC and LBLPSE are
// left alone: they hold the screen's state, not the record's data.
void DEREC_FRMPSS_RME::LIMPAR_CAMPOS()
{
    trap("D-0141-00003", "LIMPAR_CAMPOS", [this] {
        // Assigning empty braces puts the whole value back to its default, so no part of the
        // previous material's origin survives.
        origemMaterial = {};
        TXTNUMERO->clear();
        TXTCODPECA->clear();
        for (Rotulo* r : {LBLCODPROD, LBLPNCLIENTE, LBLDESTINO_DEPTO_SETOR, LBLIDtRME, LBLCMZ, LBLCRS, LBLcDepto,
                          LBLcDepto_csta, LBLcSetor, LBLcSetor_csta})
            r->clear();
        // a count of marked rows belongs to the list it counted
        LBLITENSELECIONADOS->hide();
    });
}

// Chooses the buttons from LBLPROCESSO, LBLPRC and LBLPSE, which must be up to date before the
// call. At the start it offers exit and detail, later exit and cancel, plus reprinting where the
// process allows it.
void DEREC_FRMPSS_RME::MOSTRAR_BOTOES()
{
    trap("D-0141-00005", "MOSTRAR_BOTOES", [this] {
        // Hiding everything first makes the result independent of what was visible before. It also
        // matters because buttons share places: BTCONFIRMAR and BTLIBERAR both stand at 120,
        // BTRECUSAR and BTESTORNAR at 1160. A button added to the screen has to join this list, or
        // it stays visible in every state.
        for (Botao* b : {BTCANCELAR, BTCONFIRMAR, BtSair, BTLIBERAR, BtAbortar, BTRECUSAR, BTABORTAR2, BTCSTAR_RME,
                         BTETIQUETA, BTPESQUISAR, BTESTOQUE, BTLABORATORIO, BTFERRAMENTARIA, BTEXPEDICAO, BTCTRLQ,
                         BTCTRLP, BTREIMPRIMIR, BTESTORNAR})
            b->hide();
        const QString processo = LBLPROCESSO->text();
        BtSair->show();
        if (processo == QLatin1String("INICIAR")) {
            BTCSTAR_RME->show();
            // Only the production control mode offers the five department buttons at the start.
            // The code is read back from the label that IDENTIFICAR_FORMULARIO filled.
            if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RME_CTRLP)
                for (Botao* b : {BTESTOQUE, BTLABORATORIO, BTFERRAMENTARIA, BTEXPEDICAO, BTCTRLQ}) b->show();
            // Leaving here keeps the cancel button hidden at the start, where there is nothing to
            // cancel.
            return;
        }
        BTCANCELAR->show();
        const QString pse = LBLPSE->text();
        // Both conditions are needed. A reprint process that has not reached the state "SEL" shows
        // only exit and cancel, and so does another process in "SEL".
        if (processo == QLatin1String("SEL") &&
            umDe(plataforma::Processo::lido(pse),
                 {PSE_RME_REIMPRIMIR, PSE_RME_REIMPRIMIR_2, PSE_RME_REIMPRIMIR_3, PSE_RME_REIMPRIMIR_4}))
            BTREIMPRIMIR->show();
    });
}

void DEREC_FRMPSS_RME::CMBSEL_Click()
{
    trap("D-0141-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

void DEREC_FRMPSS_RME::CMBSEL_KeyPress(int& KeyAscii)
{
    // Setting the key to 0 drops it, so typing in the list has no effect and an entry has to be
    // picked.
    trap("D-0141-00010", "CMBSEL_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RME::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("D-0141-00011", "TXTNUMERO_KeyPress", [&] {
        // Enter confirms the number: CONSISTE is handed over as the step for escolherRegistro to
        // run. The return leaves the key at 13 and skips the digit filter below.
        if (KeyAscii == 13) {
            escolherRegistro([this] { CONSISTE(); });
            return;
        }
        // Backspace, code 8, and the digits pass unchanged and anything else becomes 0. Typing 7
        // gives code 55 and is kept, typing A gives 65 and is dropped.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

// Goes back to the start of the current mode. CONTEXTO_TELA is not touched, so a screen switched
// to "DETALHAR" is still in that mode after cancelling.
void DEREC_FRMPSS_RME::BTCANCELAR_Click()
{
    trap("D-0141-00101", "BTCANCELAR_Click", [this] {
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RME::BtSair_Click()
{
    trap("D-0141-00102", "BtSair_Click", [this] { Unload(); });
}

void DEREC_FRMPSS_RME::BTAJUDA_Click()
{
    // the screen has no help of its own: the user is told so
    plataforma::ui::avisarNaoDisponivel();
}

// Switches the running screen to another mode without reopening it. The global context and the
// screen's own copy are set together, because IDENTIFICAR_FORMULARIO reads only the copy. It has
// no trap of its own and is called inside the trap of each handler below.
void DEREC_FRMPSS_RME::trocarContexto(const char* contexto)
{
    G_CONTEXTO = QLatin1String(contexto);
    CONTEXTO_TELA = G_CONTEXTO;
    INICIAR_TELA();
}

void DEREC_FRMPSS_RME::BTCSTAR_RME_Click()
{
    // This context is in the table of IDENTIFICAR_FORMULARIO and selects PRC_RME_DETALHE, so the
    // list is then filtered by that code alone.
    trap("D-0141-00154", "BTCSTAR_RME_Click", [this] { trocarContexto("DETALHAR"); });
}

void DEREC_FRMPSS_RME::MNU_ESTORNAR_Click()
{
    // This context is not in the table. The screen takes the maintenance code, and the text
    // "ESTORNAR" itself goes to LBLENTRFORM to filter the process list, so it must match what that
    // filter expects. The next two handlers work the same way.
    trap("D-0141-00085", "MNU_ESTORNAR_Click", [this] { trocarContexto("ESTORNAR"); });
}

void DEREC_FRMPSS_RME::MNU_REPARO_Click()
{
    trap("D-0141-00087", "MNU_REPARO_Click", [this] { trocarContexto("REPARO"); });
}

void DEREC_FRMPSS_RME::MNU_REIMPRIMIR_Click()
{
    trap("D-0141-00086", "MNU_REIMPRIMIR_Click", [this] { trocarContexto("REIMPRIMIR"); });
}

// Turns typed letters into capitals for the whole form, so a typed "a", code 97, arrives as 65. It
// depends on keyPreview, set in the constructor, which lets the form see keys meant for the
// control in focus.
void DEREC_FRMPSS_RME::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void DEREC_FRMPSS_RME::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right mouse button; releasing another one does nothing. The menu opened here
    // is the one criarControles built.
    if (Button == 2) PopupMenu(MNU_RME_EB);
}

}  // namespace receiving
