/*
 * Builds the window of the RMR protocol and settles which process it works in. The constructor
 * creates the controls from tables and then binds them to their handlers. Opening, cancelling,
 * closing a detail and the two menu entries all come together in INICIAR_TELA. The mode travels in
 * globals and hidden labels, not in arguments: IDENTIFICAR_FORMULARIO turns G_CONTEXTO into the
 * procedure held in LBLPRC and fills CMBSEL, and CARREGAR_COMBO picks its lists from LBLPROCESSO,
 * LBLPRC and LBLPSE. Code that changes the mode must therefore write these before it calls the
 * step that reads them.
 */
#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include <algorithm>
#include <optional>

#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"

#include "processo/ligacoes.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

}  // namespace

// The panel objects are handed the screen itself at construction, before it has any control; their
// widgets come later, when criarAbaPesquisa has them built on the search page.
DEREC_FRMPSS_RMR::DEREC_FRMPSS_RMR()
    : TelaProtocolo("DEREC_FRMPSS_RMR"),
      paineis(*this, OPCOES_PAINEIS_MANUTENCAO([this] { ATUALIZAR_PESQUISA(); })),
      painel(*this, CODIGO_PAINEL_PRODUTO, VARIANTE_PAINEL_PRODUTO())
{
    setWindowTitle(QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    setFixedSize(px(12000), px(9000));
    // Lets Form_KeyPress see what is typed into the controls, which is where letters are turned
    // into capitals for the whole form.
    keyPreview = true;
    // The controls must exist before the events are bound: ligarEventos passes the control
    // pointers as they stand at that moment and dereferences BTAJUDA directly.
    criarControles();
    ligarEventos();
}

// Each table row gives the address of a member pointer, the control's name and its place, and the
// call leaves the new control in that member. A frame must therefore be created before the table
// that uses it as parent. Places are relative to the parent. Three pairs of buttons share one spot
// (BTREIMPRIMIR and BTIMPRIMIR at 4680, BTCSTAR_RMR and BTFECHAR at 8000, BtAbortar and BTCANCELAR
// at 9340), so if both of a pair are visible one covers the other.
void DEREC_FRMPSS_RMR::criarControles()
{
    // --- top: process choice, number entry, status, help line
    // The status frame is wider than the design gives it, so that its title and the longest status
    // text fit at the forms' font; the frames beside it give up the room. The help line runs over
    // two lines where the window's width cannot hold it, the tabs a little lower to make room.
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 5060, 720, "SELECIONE A OPÇÃO"},
               {&FRACONTROLE, "FRACONTROLE", 5260, 60, 2640, 720, ""},
               {&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 7980, 60, 3900, 720, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 280, 4820, 315}});
    tabela<Rotulo>(FRACONTROLE, {{&LBLMSELECAO, "LBLMSELECAO", 120, 320, 900, 285}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 1080, 280, 1440, 315}});
    tabela<Rotulo>(FRASTATUS_MERIDANO, {{&LBLSPS, "LBLSPS", 120, 320, 600, 285},
                                        {&LBLSTATUS_MERIDANO, "LBLSTATUS_MERIDANO", 780, 320, 3060, 285}});
    // The vertical places are chained: the frames above end at 60 + 720 = 780, where this line
    // starts, and it ends at 780 + 405 = 1185, where TABGERAL starts. The tabs end at 1185 + 6960
    // = 8145, just above the buttons at 8220. A change to one height has to be carried through the
    // others.
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 780, 11760, 405}});
    LBLAJUDA->setWordWrap(true);

    // --- hidden state
    ocultos(this, {{&LBLCFS, "LBLCFS"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLCMER, "LBLCMER"},
                   {&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLRMR, "LBLRMR"},
                   {&LBLIDtRMR, "LBLIDtRMR"},
                   {&LBLIDtPSS, "LBLIDtPSS"},
                   {&LBLdPSS, "LBLdPSS"},
                   {&LBLcDepto, "LBLcDepto"},
                   {&LBLcSetor, "LBLcSetor"},
                   {&LBLIDtENTREGA, "LBLIDtENTREGA"},
                   {&LBLIDtENVIO, "LBLIDtENVIO"},
                   {&LBLSIT_LDP, "LBLSIT_LDP"},
                   {&LBLsRNCP, "LBLsRNCP"},
                   {&LBLSIT_RNCP, "LBLSIT_RNCP"},
                   {&LBLOS, "LBLOS"},
                   {&LBLCCSP, "LBLCCSP"},
                   {&LBLTE, "LBLTE"},
                   {&LBLIDEstq, "LBLIDEstq"},
                   {&LBLnDevMerc, "LBLnDevMerc"},
                   {&LBLNR_FISCAL, "LBLNR_FISCAL"},
                   {&LBLIDF_EM, "LBLIDF_EM"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCTRL, "LBLCTRL"},
                   {&LBLNRCTRL, "LBLNRCTRL"},
                   {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLCES, "LBLCES"}});

    // --- the tabs
    TABGERAL = criar<Abas>("TABGERAL", 120, 1185, 11760, 6960);
    // The order of these titles is what numbers the pages: "PreNota" is pagina(0) and
    // "Estatistica" is pagina(10). A title inserted in the middle shifts each page after it, so
    // the pagina(n) calls below have to move along with it.
    TABGERAL->criarAbas({"PreNota", "Dest/Emit", "Produto(s)", "Envio", "Destino", "Recusa", "Pesquisa", "Resultado",
                         "RelEstoque", "DevMerc", "Estatistica"});
    criarAbaPrenota(TABGERAL->pagina(0));
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRADESTINATARIO, "FRADESTINATARIO", 60, 60, 11520, 6300, ""}});
    tabela<Moldura>(TABGERAL->pagina(2),
                    {{&FRADADOSPRODUTO, "FRADADOSPRODUTO", 60, 60, 11520, 6300, "PRODUTOS DO PROTOCOLO"}});
    tabela<Grade>(FRADADOSPRODUTO, {{&GRIDRELDADOS, "GRIDRELDADOS", 120, 720, 11280, 5040}});
    // the two counts under their captions, as the sister screens show them (the items listed and
    // those marked)
    tabela<Rotulo>(FRADADOSPRODUTO,
                   {{&LBLMFILTROPNCLIENTE, "LBLMFILTROPNCLIENTE", 120, 320, 2000, 285, "FILTRAR PN CLIENTE .:"},
                    {nullptr, "LBLMQTDEITENS", 5220, 320, 1300, 285, "QTDE ITEMS .:"},
                    {&LBLQTDEITENS, "LBLQTDEITENS", 6540, 320, 600, 285},
                    {nullptr, "LBLMQTDEITENS_SEL", 7200, 320, 1600, 285, "QTDE ITEMS SEL.:"},
                    {&LBLQTDEITENS_SEL, "LBLQTDEITENS_SEL", 8820, 320, 600, 285},
                    {&LBLGRIDSEL, "LBLGRIDSEL", 4140, 320, 1000, 285, "Grid Sel"}});
    LBLGRIDSEL->setBackColor(0xFFFFC0);
    tabela<CaixaTexto>(FRADADOSPRODUTO, {{&TXTPARTNUMBER, "TXTPARTNUMBER", 2160, 280, 1900, 315}});
    tabela<Botao>(FRADADOSPRODUTO, {{&BTDESMARCAR, "BTDESMARCAR", 9480, 240, 1800, 400, "Desmarcar Todos"}});
    // This tab and the release tabs have to be built before criarAbaPesquisa, because that method
    // sets the length limit of text boxes created here and there as well as of its own.
    criarAbaEnvio(TABGERAL->pagina(3));
    criarAbasLiberacao(TABGERAL->pagina(4), TABGERAL->pagina(5));
    criarAbaPesquisa(TABGERAL->pagina(6));
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, 11520, 6300, "RESULTADO"}});
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 120, 300, 11280, 5400}});
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5820, 5000, 285},
                                  {&LBLQTDE_REG, "LBLQTDE_REG", 6600, 5820, 4800, 285}});
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRARELESTOQUE, "FRARELESTOQUE", 60, 60, 11520, 6300, "RELAÇÃO ESTOQUE"}});
    tabela<Grade>(FRARELESTOQUE, {{&GRIDRELESTOQUE, "GRIDRELESTOQUE", 120, 300, 11280, 5400}});
    tabela<Moldura>(TABGERAL->pagina(9),
                    {{&FRADevMerc, "FRADevMerc", 60, 60, 11520, 6300, "DevMerc-DFR-Devolução de Documento Fiscal"}});
    // Starts at 3000 to stay clear of the captions criarRotulosDados puts on the same frame. The
    // longer of the two columns has seven rows, the last one at 300 + 6 * 360 = 2460 and ending at
    // 2745.
    tabela<Grade>(FRADevMerc, {{&GRIDRELESTQ, "GRIDRELESTQ", 120, 3000, 11280, 3000}});
    tabela<Moldura>(TABGERAL->pagina(10), {{&FRAESTATISTICA, "FRAESTATISTICA", 60, 60, 11520, 1200, ""},
                                           {&FRADADOS, "FRADADOS", 60, 1320, 11520, 5040, "PROTOCOLO RMR"}});
    // Seven notes of height 480, one every 600: the last starts at 300 + 6 * 600 = 3900 and ends
    // at 4380, within the 5040 of FRADADOS. The frame has room for one more note at this spacing.
    int topo = 300;
    int n = 0;
    for (const char* texto :
         {"1-PROTOCOLO DE RECBIMENTO DE MERCADORIA FISCAL",
          "2-DEREC -APOS O RECEBIMENTO FISCAL ENCAMINHA O PROTOCOLO AO DEPARTAMENTO ESPECIFICO DO PROCESSO",
          "3-CTRLE DE PRODUÇÃO - RECEBE MERCADORIAS PARA A EMISSÃO DE PROCESSOS DE RESTRIÇÃO E CONTROLE DE PRODUÇÃO E "
          "BACKUP",
          "4-LABORATORIO-RECEBE MERCADORIA PARA A APLICAÇÃO DE MÃO DE OBRA TECNICA",
          "5-CTRLE DE QUALIDADE - RECEBE MERCADORIAS PARA PROCESSO DE AUDITORIA",
          "6-ESTOQUE -RECEBE MERCADORIA DE AQUISIÇÃO E RETORNO E DEVOLUÇÃO PARA A ARMAZENAGEM",
          "7-FERRAMENTARIA -RECEBE MERCADORIAS PARA A APLICAÇÃO DE MÃO DE OBRA DE FERRAMENTARIA"}) {
        // The counter goes up inside the name, so the labels are LBLINFO1 to LBLINFO7.
        auto* l = criar<Rotulo>(QStringLiteral("LBLINFO%1").arg(++n), 240, topo, 11040, 480, FRADADOS);
        l->setText(QString::fromUtf8(texto));
        l->setWordWrap(true);
        topo += 600;
    }

    // Has to come after all the tabs, since it hangs its labels on frames from several of them,
    // such as FRAPRENOTA_RMR, FRADESTINATARIO and FRADevMerc.
    criarRotulosDados();

    // --- buttons
    tabela<Botao>(this, {{&BtConcluir, "BtConcluir", 120, 8220, 1100, 480, "Concluir"},
                         {&BTLIBERAR, "BTLIBERAR", 1260, 8220, 1100, 480, "&Liberar "},
                         {&BTRECUSAR, "BTRECUSAR", 2400, 8220, 1100, 480, "Recusar"},
                         {&BTESTORNAR, "BTESTORNAR", 3540, 8220, 1100, 480, "Estornar"},
                         {&BTREIMPRIMIR, "BTREIMPRIMIR", 4680, 8220, 1100, 480, "Reimprimir"},
                         {&BTIMPRIMIR, "BTIMPRIMIR", 4680, 8220, 1100, 480, "&Imprimir"},
                         {&BTIMPRELEST, "BTIMPRELEST", 5820, 8220, 1000, 480, "RELESTQ"},
                         {&BTPESQUISAR, "BTPESQUISAR", 6860, 8220, 1100, 480, "&Pesquisar"},
                         {&BTCSTAR_RMR, "BTCSTAR_RMR", 8000, 8220, 1300, 480, "Detalhar RMR"},
                         {&BTFECHAR, "BTFECHAR", 8000, 8220, 1300, 480, "Fechar Detalhe"},
                         {&BtAbortar, "BtAbortar", 9340, 8220, 800, 480, "ABORTAR"},
                         {&BTCANCELAR, "BTCANCELAR", 9340, 8220, 800, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 10180, 8220, 800, 480, "AJUDA"},
                         {&BTSAIR, "BTSAIR", 11020, 8220, 860, 480, "&Sair"}});

    // --- the pop-up menu
    MNU_RMR = menuSuspenso("MNU_RMR", "MNU_RMR");
    // Both entries hang on MNU_RMR, so that menu is created first. It has no button of its own:
    // Form_MouseUp opens it.
    MNU_ESTORNAR = menu("MNU_ESTORNAR", "ESTORNAR", MNU_RMR);
    MNU_REIMPRIMIR = menu("MNU_REIMPRIMIR", "REIMPRIMIR", MNU_RMR);
}

// Tabs are nested up to three deep here: TABGERAL holds TABPRENOTA, whose "Fiscal" page holds
// TABFISCAL. The frames made here stay without captions until criarRotulosDados fills them.
void DEREC_FRMPSS_RMR::criarAbaPrenota(QWidget* pagina)
{
    TABPRENOTA = criar<Abas>("TABPRENOTA", 60, 60, 11520, 6360, pagina);
    TABPRENOTA->criarAbas({"RMR", "RMERC", "Prenota Fiscal", "Nota Entrada", "Fiscal", "ArqLF", "Transporte"});
    // Takes the member pointer by reference, so the caller's member receives the new frame; by
    // value it would stay unset and the later use of that frame as a parent would fail. Size and
    // place are fixed for a page of TABPRENOTA. The two frames inside TABFISCAL are created
    // directly instead, because its pages are smaller (11040 by 5160).
    auto moldura = [this](Moldura*& m, const char* nome, QWidget* pai) {
        m = criar<Moldura>(QString::fromLatin1(nome), 60, 60, 11280, 5760, pai);
    };
    moldura(FRAPRENOTA_RMR, "FRAPRENOTA_RMR", TABPRENOTA->pagina(0));
    moldura(FRAPRENOTA_RMERC, "FRAPRENOTA_RMERC", TABPRENOTA->pagina(1));
    // The space above the grid belongs to the five label rows criarRotulosDados adds to this
    // frame: the last starts at 300 + 4 * 360 = 1740 and ends at 2025. A sixth row would end at
    // 2385 and still fit; a seventh would run under the grid.
    GRIDRMERC = criar<Grade>("GRIDRMERC", 120, 2400, 11040, 3200, FRAPRENOTA_RMERC);
    moldura(FRAPRENOTA_PRENOTAFISCAL, "FRAPRENOTA_PRENOTAFISCAL", TABPRENOTA->pagina(2));
    moldura(FRAPRENOTA_NFE, "FRAPRENOTA_NFE", TABPRENOTA->pagina(3));
    TABFISCAL = criar<Abas>("TABFISCAL", 60, 60, 11280, 5760, TABPRENOTA->pagina(4));
    TABFISCAL->criarAbas({"Entrada do Arquivo XML", "Registro NFe"});
    FRAPRENOTA_ENTRADAXML = criar<Moldura>("FRAPRENOTA_ENTRADAXML", 60, 60, 11040, 5160, TABFISCAL->pagina(0));
    FRAPRENOTA_REGNFE = criar<Moldura>("FRAPRENOTA_REGNFE", 60, 60, 11040, 5160, TABFISCAL->pagina(1));
    moldura(FRAPRENOTA_ESCRITAFISCAL, "FRAPRENOTA_ESCRITAFISCAL", TABPRENOTA->pagina(5));
    moldura(FRAPRENOTA_TRANSPORTE, "FRAPRENOTA_TRANSPORTE", TABPRENOTA->pagina(6));
}

// The upper frame lists the sends and the lower one holds the fields of a single send. Rows that
// start with nullptr are plain captions: no member of the class points to them. The 255 characters
// promised in the lower title are enforced in criarAbaPesquisa, not here.
void DEREC_FRMPSS_RMR::criarAbaEnvio(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAENVIO, "FRAENVIO", 60, 60, 11520, 3000, "ENVIOS DO PROTOCOLO"},
                             {&FRAENVIO_DETALHE, "FRAENVIO_DETALHE", 60, 3120, 11520, 3240,
                              "ENVIO - OBSERVAÇÃO MAXIMO 255 CARACTERES"}});
    tabela<Grade>(FRAENVIO, {{&GRIDPOSICAO, "GRIDPOSICAO", 120, 300, 11280, 2580}});
    QWidget* f = FRAENVIO_DETALHE;
    tabela<Rotulo>(f, {{nullptr, "LBLMENVIO", 120, 300, 1100, 285, "ENVIO Nr .:"},
                       {&LBLnENVIO, "LBLnENVIO", 1260, 300, 1400, 285},
                       {nullptr, "LBLMENVIADO", 2800, 300, 1400, 285, "ENVIADO POR .:"},
                       {&LBLFC_DT_HR_ENVIO, "LBLFC_DT_HR_ENVIO", 4260, 300, 7000, 285},
                       {nullptr, "LBLMDESTINO", 120, 720, 1700, 285, "DESTINO .:"},
                       {nullptr, "LBLMDEPTO", 5640, 720, 1500, 285, "DEPARTAMENTO .:"},
                       {nullptr, "LBLMSETOR_ENVIO", 120, 1140, 1700, 285, "SETOR .:"},
                       {nullptr, "LBLMENTREGA", 5640, 1140, 1500, 285, "ENTREGA .:"},
                       {nullptr, "LBLMTIPOENVIO", 120, 1560, 1700, 285, "TIPO ENVIO .:"},
                       {nullptr, "LBLMOBSENVIO", 120, 1980, 1700, 285, "OBSERVAÇÃO .:"}});
    // CARREGAR_COMBO gives the destination, delivery and send type their lists once a sending
    // process is chosen. It loads nothing into the department and sector combos of this group.
    tabela<Combo>(f, {{&CMBDESTINO_PSS, "CMBDESTINO_PSS", 1860, 680, 3600, 315},
                      {&CMBNOME_DEPTO, "CMBNOME_DEPTO", 7200, 680, 4100, 315},
                      {&CMBNOME_SETOR, "CMBNOME_SETOR", 1860, 1100, 3600, 315},
                      {&CMBTIPO_ENTREGA, "CMBTIPO_ENTREGA", 7200, 1100, 4100, 315},
                      {&CMBTIPO_ENVIO, "CMBTIPO_ENVIO", 1860, 1520, 3600, 315}});
    tabela<CaixaTexto>(f, {{&TXTOBS_ENVIO, "TXTOBS_ENVIO", 1860, 1940, 9440, 900}});
}

// Fills two pages: the release at the destination and the refusal. The two position combos depend
// on the process: CARREGAR_COMBO loads CMBPOSICAO_LDP for the five release processes and
// CMBPOSICAO_PSS_RNCP for the receipt of a refused protocol.
void DEREC_FRMPSS_RMR::criarAbasLiberacao(QWidget* destino, QWidget* recusa)
{
    tabela<Moldura>(destino,
                    {{&FRAPRENOTA_DESTINO, "FRAPRENOTA_DESTINO", 60, 60, 11520, 6300, "LIBERAÇÃO DO DESTINO"}});
    tabela<Moldura>(FRAPRENOTA_DESTINO, {{&FRADADOS_RMX_RECUSA, "FRADADOS_RMX_RECUSA", 120, 1800, 11280, 1200}});
    tabela<Rotulo>(FRAPRENOTA_DESTINO, {{nullptr, "LBLMPOSICAO_LDP", 120, 340, 1800, 285, "POSIÇÃO .:"},
                                        {&LBLFC_DT_HR_EM_LDP, "LBLFC_DT_HR_EM_LDP", 6120, 340, 5200, 285},
                                        {nullptr, "LBLMOBS_LDP", 120, 760, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRAPRENOTA_DESTINO, {{&CMBPOSICAO_LDP, "CMBPOSICAO_LDP", 1980, 300, 4000, 315}});
    tabela<CaixaTexto>(FRAPRENOTA_DESTINO, {{&TXTOBS_LDP, "TXTOBS_LDP", 1980, 720, 9300, 900}});
    tabela<Combo>(FRADADOS_RMX_RECUSA, {{&CMBMOTIVORECUSA, "CMBMOTIVORECUSA", 120, 300, 5000, 315}});
    // The frame starts out of sight and takes CMBMOTIVORECUSA with it, since hiding a parent
    // widget hides its children too. To bring the combo up, the frame has to be shown.
    FRADADOS_RMX_RECUSA->hide();

    tabela<Moldura>(recusa, {{&FRARECUSA, "FRARECUSA", 60, 60, 11520, 6300, "RECUSA"}});
    tabela<Moldura>(FRARECUSA,
                    {{&FRARECUSA_RECEBE, "FRARECUSA_RECEBE", 120, 300, 11280, 2400, "RECEBER PROTOCOLO RECUSADO"},
                     {&FRARECUSA_NC, "FRARECUSA_NC", 120, 2820, 11280, 3300, "MOTIVO DA RECUSA"}});
    tabela<Rotulo>(FRARECUSA_RECEBE, {{nullptr, "LBLMPOSICAO_RNCP", 120, 340, 1800, 285, "POSIÇÃO .:"},
                                      {nullptr, "LBLMOBS_LRCNP", 120, 760, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRARECUSA_RECEBE, {{&CMBPOSICAO_PSS_RNCP, "CMBPOSICAO_PSS_RNCP", 1980, 300, 4000, 315}});
    tabela<CaixaTexto>(FRARECUSA_RECEBE, {{&TXTOBS_LRCNP, "TXTOBS_LRCNP", 1980, 720, 9180, 900}});
    tabela<Rotulo>(FRARECUSA_NC, {{nullptr, "LBLMRECUSA", 120, 340, 1800, 285, "MOTIVO .:"},
                                  {&LBLFC_DT_HR_RNCP, "LBLFC_DT_HR_RNCP", 6120, 340, 5000, 285},
                                  {nullptr, "LBLMOBS_RNCP", 120, 760, 1800, 285, "OBSERVAÇÃO .:"}});
    tabela<Combo>(FRARECUSA_NC, {{&CMBRECUSA, "CMBRECUSA", 1980, 300, 4000, 315}});
    tabela<CaixaTexto>(FRARECUSA_NC, {{&TXTOBS_RNCP, "TXTOBS_RNCP", 1980, 720, 9180, 900}});
}

// The reversal frame and the search frame both start at 60, 60 on this one page, so they overlap
// and the screen must show one at a time. Most of the search fields belong to the two panel
// objects, paineis and painel. The screen keeps copies of their pointers under its own names, so
// that its code can reach them like controls of its own.
void DEREC_FRMPSS_RMR::criarAbaPesquisa(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAESTORNAR, "FRAESTORNAR", 60, 60, 11520, 1500, "ESTORNAR"},
                             {&FRAPESQUISA, "FRAPESQUISA", 60, 60, 11520, 6300, "PESQUISA DETALHADA"}});
    tabela<Combo>(FRAESTORNAR, {{&CMBJUSTIFICATIVA, "CMBJUSTIFICATIVA", 120, 300, 5000, 315}});
    tabela<CaixaTexto>(FRAESTORNAR, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 5280, 300, 6000, 600}});
    tabela<Marcador>(FRAESTORNAR, {{&CHKESTORNO, "CHKESTORNO", 120, 1020, 8000, 315, services::CIENCIA_ESTORNO}});
    // what is typed fits the columns it goes to
    for (CaixaTexto* texto : {TXTOBS_ENVIO, TXTOBS_LDP, TXTOBS_LRCNP, TXTOBS_RNCP, TXTJUSTIFICATIVA})
        texto->setMaxLength(255);

    QWidget* p = FRAPESQUISA;
    // the party, product and date panels
    paineis.criarParte(p, 120, 240);
    // These are copies of plain pointers, so they are taken only after criarParte has been called
    // to build the controls. The same order holds for painel.criar and paineis.criarDatas below; a
    // copy taken earlier would not follow the panel's later change.
    FRARAZAOSOCIAL = paineis.FRARAZAOSOCIAL;
    FRAMOSTRARRS = paineis.FRAMOSTRARRS;
    CMBTIPORAZAO = paineis.CMBTIPORAZAO;
    CMBRAZAOSOCIAL = paineis.CMBRAZAOSOCIAL;
    LBLRAZAOSOCIAL = paineis.LBLRAZAOSOCIAL;
    LBLTIPORS = paineis.LBLTIPORS;
    // Both frames have exactly the same place and size. One takes the number and date of an
    // incoming note, the other displays a note already chosen in LBLDF, so one stands in for the
    // other instead of appearing beside it.
    tabela<Moldura>(p,
                    {{&FRANOTAENTRADA, "FRANOTAENTRADA", 120, 1800, 5640, 800, ""},
                     {&FRANOTAENTRADA_SELECIONADA, "FRANOTAENTRADA_SELECIONADA", 120, 1800, 5640, 800, "NOTA FISCAL"}});
    painel.criar(p, 5880, 240, 5520);
    FRAPRODUTO = painel.FRAPRODUTO;
    FRAPRODUTO_SELECIONADO = painel.FRAPRODUTO_SELECIONADO;
    OPTTIPO_SERVICO = painel.OPTTIPO_SERVICO;
    OPTTIPO_COMERCIO = painel.OPTTIPO_COMERCIO;
    OPTBUSCA_CODIGO = painel.OPTBUSCA_CODIGO;
    OPTBUSCA_PNCLIENTE = painel.OPTBUSCA_PNCLIENTE;
    OPTBUSCA_NOME = painel.OPTBUSCA_NOME;
    LBLMCSTPNPRODUTO = painel.LBLMCSTPNPRODUTO;
    TXTPNCLIENTE = painel.TXTPNCLIENTE;
    TXTCODPECA = painel.TXTCODPECA;
    BTCSTPRODUTO = painel.BTCSTPRODUTO;
    BTAPAGADOR = painel.BTAPAGADOR;
    LBLCODPROD = painel.LBLCODPROD;
    LBLCODIGO = painel.LBLCODIGO;
    LBLPRODUTO = painel.LBLPRODUTO;
    LBLPNCLIENTE = painel.LBLPNCLIENTE;
    // a product found offers the search again
    painel.CARREGAR_FAMILIA = [this] { BTPESQUISAR->show(); };

    tabela<Rotulo>(FRANOTAENTRADA, {{&LBLMDOCTERCEIRO, "LBLMDOCTERCEIRO", 120, 160, 5400, 285,
                                     "NFE-Nota de Entrada- NFe Saida-Terceiros"},
                                    {nullptr, "LBLMNR_NFE", 120, 480, 800, 285, "NR .:"},
                                    {nullptr, "LBLMDT_NFE", 2900, 480, 900, 285, "DATA .:"}});
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNR_NFE, "TXTNR_NFE", 960, 440, 1800, 315}});
    tabela<Mascara>(FRANOTAENTRADA, {{&MSKDT_NFE, "MSKDT_NFE", 3840, 440, 1500, 315}});
    tabela<Rotulo>(FRANOTAENTRADA_SELECIONADA, {{&LBLDF, "LBLDF", 120, 300, 5400, 500}});

    tabela<Rotulo>(p, {{nullptr, "LBLMTIPO_RMR", 120, 2660, 1300, 285, "Tipo RMR .:"},
                       {&LBLMSETOR, "LBLMSETOR", 5880, 2660, 1300, 285, "Setor .:"},
                       {nullptr, "LBLMORDENAR", 120, 3140, 1300, 285, "Ordenar .:"}});
    tabela<Combo>(p, {{&CMBTIPO_RMR, "CMBTIPO_RMR", 1500, 2620, 4140, 315},
                      {&CMBNOME_SETOR_CSTA, "CMBNOME_SETOR_CSTA", 7260, 2620, 4140, 315},
                      {&CMBORDENAR, "CMBORDENAR", 1500, 3100, 3000, 315}});
    MSKDT_NFE->setMaskValue("##/##/####");
    // The date panel is built apart from the party panel so that it can sit lower down: the row of
    // CMBORDENAR ends at 3100 + 315 = 3415, and the dates begin at 3600.
    paineis.criarDatas(p, 120, 3600);
    FRADATAS = paineis.FRADATAS;
    LBLMFILTRAR = paineis.LBLMFILTRAR;
    LBLMSEL = paineis.LBLMSEL;
    LBLMDATA = paineis.LBLMDATA;
    LBLINICIO = paineis.LBLINICIO;
    LBLFIM = paineis.LBLFIM;
    CMBFILTRO = paineis.CMBFILTRO;
    CMBDATA = paineis.CMBDATA;
    CMBANO = paineis.CMBANO;
    CMBPB = paineis.CMBPB;
    MSKDATA = paineis.MSKDATA;
    MSKDATAINICIO = paineis.MSKDATAINICIO;
    MSKDATAFIM = paineis.MSKDATAFIM;
}

// Binds each control to a method of this class, one table per kind of event. A control created in
// criarControles does nothing on a click until it has a row here. The controls borrowed from
// paineis and painel have no row in these tables.
void DEREC_FRMPSS_RMR::ligarEventos()
{
    using Tela = DEREC_FRMPSS_RMR;
    // Some rows bind labels, not buttons: LBLMSETOR, LBLMDOCTERCEIRO, LBLDF, LBLGRIDSEL and
    // LBLMFILTROPNCLIENTE react to a click, so these captions cannot be treated as mere
    // decoration. The two menu entries go through the same table.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTCSTAR_RMR, &Tela::BTCSTAR_RMR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BTFECHAR, &Tela::BTFECHAR_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTLIBERAR, &Tela::BTLIBERAR_Click},
                     {BTRECUSAR, &Tela::BTRECUSAR_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {MNU_ESTORNAR, &Tela::MNU_ESTORNAR_Click},
                     {MNU_REIMPRIMIR, &Tela::MNU_REIMPRIMIR_Click},
                     {CMBTIPO_RMR, &Tela::CMBTIPO_RMR_Click},
                     {CMBNOME_SETOR_CSTA, &Tela::CMBNOME_SETOR_CSTA_Click},
                     {LBLMSETOR, &Tela::LBLMSETOR_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {LBLMDOCTERCEIRO, &Tela::LBLMDOCTERCEIRO_Click},
                     {LBLDF, &Tela::LBLDF_Click},
                     {GRIDRELESTOQUE, &Tela::GRIDRELESTOQUE_Click},
                     {BTIMPRELEST, &Tela::BTIMPRELEST_Click},
                     {BTIMPRIMIR, &Tela::BTIMPRIMIR_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {CMBDESTINO_PSS, &Tela::CMBDESTINO_PSS_Click},
                     {CMBNOME_DEPTO, &Tela::CMBNOME_DEPTO_Click},
                     {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_Click},
                     {GRIDRELDADOS, &Tela::GRIDRELDADOS_Click},
                     {BTDESMARCAR, &Tela::BTDESMARCAR_Click},
                     {LBLGRIDSEL, &Tela::LBLGRIDSEL_Click},
                     {LBLMFILTROPNCLIENTE, &Tela::LBLMFILTROPNCLIENTE_Click},
                     {CMBRECUSA, &Tela::CMBRECUSA_Click},
                     {CMBPOSICAO_PSS_RNCP, &Tela::CMBPOSICAO_PSS_RNCP_Click},
                     {CMBPOSICAO_LDP, &Tela::CMBPOSICAO_LDP_Click},
                     {CMBTIPO_ENTREGA, &Tela::CMBTIPO_ENTREGA_Click},
                     {CMBTIPO_ENVIO, &Tela::CMBTIPO_ENVIO_Click}});
    processo::ligar(this, &Eventos::LostFocus,
                    {{TXTNR_NFE, &Tela::TXTNR_NFE_LostFocus}, {MSKDT_NFE, &Tela::MSKDT_NFE_LostFocus}});
    // Key handlers receive the key code by reference and may change it: CMBSEL_KeyPress sets it to
    // 0 to drop the key.
    processo::ligarTeclas(this, {{CMBSEL, &Tela::CMBSEL_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBORDENAR, &Tela::CMBORDENAR_KeyPress},
                                 {TXTNR_NFE, &Tela::TXTNR_NFE_KeyPress},
                                 {MSKDT_NFE, &Tela::MSKDT_NFE_KeyPress},
                                 {TXTPARTNUMBER, &Tela::TXTPARTNUMBER_KeyPress}});
    BTAJUDA->Click = [] { plataforma::ui::avisarNaoDisponivel(); };  // no help of its own: said so
}

// The captions the display fills, on the frames of the protocol's tabs.
void DEREC_FRMPSS_RMR::criarRotulosDados()
{
    // a column of "caption .:" and value pairs on a frame
    auto coluna = [this](QWidget* pai, int x, std::initializer_list<std::pair<const char*, const char*>> pares) {
        // Rows step by 360 from 300, and each pair takes one row whether or not it has a caption.
        // A pair without a caption leaves the left side blank, which puts a description right
        // under its code: LBLTIPO_RMERC appears below LBLIDtRMERC.
        int y = 300;
        for (auto [nome, legenda] : pares) {
            // The caption's name is derived from the value's by replacing the leading "LBL" with
            // "LBLT_": mid(3) turns "LBLTIPO_RMR" into "TIPO_RMR", and the caption becomes
            // "LBLT_TIPO_RMR". Names passed in must therefore start with those three letters. The
            // caption text is read as UTF-8 because it may hold accents, as in "EMISSÃO"; the
            // names are plain ASCII.
            if (legenda)
                criar<Rotulo>(QStringLiteral("LBLT_") + QString::fromLatin1(nome).mid(3), x, y, 1800, 285, pai)
                    ->setText(QString::fromUtf8(legenda));
            // The pointer to the value label is not kept in a member, so the object name is the
            // only handle given to it here. A change of spelling or of case in a name, as in
            // "LBLSitRMERC", changes that handle.
            criar<Rotulo>(QString::fromLatin1(nome), x + 1860, y, 3600, 285, pai);
            y += 360;
        }
    };
    coluna(
        FRAPRENOTA_RMR, 120,
        {{"LBLTIPO_RMR", "TIPO RMR .:"}, {"LBLTIPO_PROTOCOLO", "PROTOCOLO .:"}, {"LBLFC_DT_HR_EM_RMR", "EMISSÃO .:"}});
    coluna(FRAPRENOTA_RMERC, 120,
           {{"LBLIDtRMERC", "TIPO RMERC .:"},
            {"LBLTIPO_RMERC", nullptr},
            {"LBLSitRMERC", "SITUAÇÃO .:"},
            {"LBLSITUACAO_RMERC", nullptr},
            {"LBLDT_HR_EM_RMERC", "RECEBIMENTO .:"}});
    coluna(FRAPRENOTA_PRENOTAFISCAL, 120,
           {{"LBLPRNF", "PRENOTA .:"},
            {"LBLNOME_PRENOTA", nullptr},
            {"LBLIDtPRNF", "TIPO PRENOTA .:"},
            {"LBLTIPO_PRENOTA", nullptr},
            {"LBLCNOP", "NAT. OPERAÇÃO .:"},
            {"LBLNATUREZA_OPERACAO", nullptr}});
    coluna(FRAPRENOTA_NFE, 120, {{"LBLNR_NFE", "NF-e .:"}, {"LBLDT_NFE", "DATA NF-e .:"}});
    coluna(FRAPRENOTA_ENTRADAXML, 120, {{"LBLVNRXML", "ENTRADA XML .:"}, {"LBLFC_DT_HR_XML", "REGISTRO .:"}});
    coluna(FRAPRENOTA_REGNFE, 120, {{"LBLDATA_EMISSAO", "EMISSÃO .:"}, {"LBLHORA_EMISSAO", "HORA .:"}});
    coluna(FRAPRENOTA_ESCRITAFISCAL, 120,
           {{"LBLTpNf", "TIPO NF .:"},
            {"LBLIDENTIFICAO_EMISSOR", "EMISSOR .:"},
            {"LBLOFE", "OFE .:"},
            {"LBLOPERACAO_ESPECIFICA", nullptr},
            {"LBLIDtOFE", "TIPO OFE .:"},
            {"LBLTIPO_OFE", nullptr},
            {"LBLTLDF", "LIVRO .:"},
            {"LBLLDF", nullptr},
            {"LBLIDsitdf", "SITUAÇÃO .:"},
            {"LBLSITUACAODOCFISCAL", nullptr}});
    // Second column of the same frame. The first ends at 120 + 1860 + 3600 = 5580, so 5760 leaves
    // a gap, and this one ends at 5760 + 5460 = 11220, inside the frame's 11280. A third column
    // would not fit.
    coluna(FRAPRENOTA_ESCRITAFISCAL, 5760,
           {{"LBLDT_LDF", "DATA LIVRO .:"},
            {"LBLDT_VDF", "VALIDADE .:"},
            {"LBLdSaiEnt", "ENTRADA .:"},
            {"LBLhSaiEnt", "HORA .:"},
            {"LBLIDmDF", "MODELO .:"},
            {"LBLMDF", nullptr},
            {"LBLMODELO_FISCAL", nullptr}});
    coluna(FRAPRENOTA_TRANSPORTE, 120,
           {{"LBLIDtransp", "TRANSPORTE .:"},
            {"LBLMODFRETE", "MODALIDADE .:"},
            {"LBLMODALIDADE_FRETE", nullptr},
            {"LBLcFRETE", "FRETE .:"},
            {"LBLNOME_FRETE", nullptr},
            {"LBLcTP", "TRANSPORTADORA .:"},
            {"LBLTRANSPORTADORA", nullptr}});
    coluna(FRADESTINATARIO, 120,
           {{"LBLTIPO_RS_EMIT", "EMITENTE .:"},
            {"LBLEMITENTE", nullptr},
            {"LBLTIPO_RS_Dest", "DESTINATARIO .:"},
            {"LBLDESTINATARIO", nullptr}});
    coluna(FRADevMerc, 120,
           {{"LBLIDeDevMerc", "ESPECIE .:"},
            {"LBLESPECIE_DEVMERC", nullptr},
            {"LBLIDtDevMerc", "TIPO .:"},
            {"LBLTIPO_DEVMERC", nullptr},
            {"LBLmDevMerc", "MOTIVO .:"},
            {"LBLMOTIVO_DevMerc", nullptr}});
    coluna(FRADevMerc, 5760,
           {{"LBLTP_DEV", "DEVOLUÇÃO .:"},
            {"LBLTIPO_DEV", nullptr},
            {"LBLsEmbDevMerc", "EMBALAGEM .:"},
            {"LBLSITUACAO_EMBDevMerc", nullptr},
            {"LBLaDevMerc", "AÇÃO .:"},
            {"LBLACAO_DevMerc", nullptr},
            {"LBLNOME_ESTOQUE", "ESTOQUE .:"}});
}

// ---------------------------------------------------------------------------------------------
// The frame

void DEREC_FRMPSS_RMR::Form_Load()
{
    trap("D-0144-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("RMR RECBTO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // Keeps the context the screen was opened with. The menu handlers later overwrite
        // G_CONTEXTO with "CMER", after which the global no longer tells how the form was entered.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        // INICIAR_TELA does not set the stage itself, so the caller writes it first: "INICIAR"
        // here and on cancel, "FECHAR" when a detail is closed.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

// The single way back to a fresh screen. It passes the two stage names "SEL" and "SEL_DET" to
// prepararTela, which does the work.
void DEREC_FRMPSS_RMR::INICIAR_TELA()
{
    trap("D-0144-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_DET"}); });
}

// Finds the procedure and loads its processes into CMBSEL. "DETALHAR" and "CMER" each impose a
// fixed procedure; any other context derives it from the form's code and the session's module. In
// that last case the module may give the form several procedures, and then processosDoFormulario
// keeps the processes of them all.
void DEREC_FRMPSS_RMR::IDENTIFICAR_FORMULARIO()
{
    trap("D-0144-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_RMR.texto());
        // Emptied on each pass because CMBSEL_Click searches this list whatever the context.
        // Entries left from an earlier pass could move LBLPRC away from the fixed procedure of
        // "DETALHAR" or "CMER".
        processosDoFormulario.clear();
        if (G_CONTEXTO == QLatin1String("DETALHAR")) {
            LBLPRC->setText(PRC_RMR_DETALHE.texto());
            LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(PRC_RMR_DETALHE.valor()));
        } else if (G_CONTEXTO == QLatin1String("CMER")) {
            LBLPRC->setText(PRC_RMR_MANUTENCAO.texto());
            LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(PRC_RMR_MANUTENCAO.valor()));
        } else {
            LBLSELECAO->setText(
                services::BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(Valor(LBLCFS->text()), core::SESSAO().cms()));
            // Works back from the name just placed in LBLSELECAO to its number, so the two labels
            // have to be written in this order.
            LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
            auto processos = PROCESSOS_DO_FORMULARIO(CFS_RMR.valor(), core::SESSAO().cms());
            // Asks whether the processes belong to more than one procedure by comparing each with
            // the first. Procedures 20, 20, 21 give true; 20, 20, 20 give false. An empty list
            // also gives false, and front() is not reached then because the test runs only for
            // existing elements.
            const bool varios = std::any_of(processos.begin(), processos.end(),
                                            [&](const ProcessoRmr& p) { return p.PRC != processos.front().PRC; });
            // The list is kept only when there is a real choice between procedures. Otherwise it
            // stays empty, and that emptiness is what sends the loading below to the filter by
            // LBLPRC.
            if (varios) processosDoFormulario = std::move(processos);
        }
        if (LBLPRC->text().isEmpty()) return;
        // For maintenance the processes are narrowed by LBLCMER as well as by procedure. The menu
        // handlers put "ESTORNAR" or "REIMPRIMIR" there before they restart the screen.
        if (G_CONTEXTO == QLatin1String("CMER")) {
            services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLCMER, "PRC",
                                                     *LBLPRC);
        } else if (!processosDoFormulario.empty()) {
            // AddItem appends, so without this a restart of the screen would list each process
            // twice.
            CMBSEL->Clear();
            for (const ProcessoRmr& p : processosDoFormulario) CMBSEL->AddItem(p.SEL);
            services::interno::esvaziarCombo(*CMBSEL);
        } else {
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
        }
    });
}

// Clears the number typed, some notes and the identifiers of the party and the protocol type.
// LBLPRC, LBLPSE, LBLPROCESSO and LBLCMER are left alone, so clearing the fields does not change
// the process the screen is in.
void DEREC_FRMPSS_RMR::LIMPAR_CAMPOS()
{
    trap("D-0144-00003", "LIMPAR_CAMPOS", [this] {
        TXTNUMERO->clear();
        LBLcSetor->clear();
        TXTOBS_ENVIO->clear();
        TXTOBS_RNCP->clear();
        TXTNR_NFE->clear();
        LBLCRS->clear();
        LBLCMZ->clear();
        LBLIDtRS->clear();
        LBLIDtRMR->clear();
    });
}

// Loads lists in two stages, told apart by LBLPROCESSO. "INFORMAR" prepares the search: reversal
// reasons, party types, orderings, date columns, and the protocol types and sectors that suit the
// mode. "SEL" prepares the step itself: destination and delivery for a send, or the position for a
// release or a refused receipt. With any other stage no list changes.
void DEREC_FRMPSS_RMR::CARREGAR_COMBO()
{
    trap("D-0144-00004", "CARREGAR_COMBO", [this] {
        const QString processo = LBLPROCESSO->text();
        const QString pse = LBLPSE->text();
        const QString prc = LBLPRC->text();
        if (processo == QLatin1String("INFORMAR")) {
            // the reasons of the reversal process chosen
            if (plataforma::Processo::lido(pse) == PSE_RMR_ESTORNAR_ENVIO || modoEstorno())
                services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, "ZTR_ESTORNO", "STATUS", "PSE", *LBLPSE);
            paineis.oferecerTipos({"CLIENTE", "EMPRESA", "FORNECEDOR"}, "CLIENTE");
            listaFixa(
                *CMBORDENAR,
                {"Rmr", "Data de Emissão", "Data da NF Entrada", "Nr da NF Entrada", "Razão Social", "Nr Protocolo"},
                "Nr Protocolo");
            paineis.oferecerColunas({"Data Emissão", "Data NFE"}, "Data Emissão");

            // the protocol types that may go where the mode sends or releases
            // the send option of the sending mode, or the release mode's procedure: the column of the
            // types it may take, and the department whose sectors it lists
            struct Destino {
                // Name of the column in derec_rmr_idtipo that must hold "S" for a type to be
                // offered. A send to the laboratory uses "LABO", so CMBTIPO_RMR lists the types
                // marked "S" in that column.
                const char* flag;
                // Without a value the sector combo is not loaded and LBLcDepto keeps its content.
                std::optional<Codigo> departamento;
            };
            // Static because destino ends up pointing into one of these tables; they are built
            // once and outlive each call.
            static const std::pair<plataforma::Processo, Destino> OPCOES[] = {
                {PSE_RMR_ENVIAR_LABORATORIO, {"LABO", std::nullopt}},
                {PSE_RMR_ENVIAR_ESTOQUE, {"ESTQ", std::nullopt}},
                {PSE_RMR_ENVIAR_CTRLQ, {"CTRLQ", CDEPTO_CTRLQ}},
                {PSE_RMR_ENVIAR_CTRLP, {"CTRLP", CDEPTO_CTRLP}},
                {PSE_RMR_ENVIAR_FERRAMENTARIA, {"FERR", std::nullopt}}};
            static const std::pair<plataforma::Procedimento, Destino> PROCEDIMENTOS[] = {
                {PRC_RMR_LIBERAR_CTRLP, {"CTRLP", std::nullopt}},
                {PRC_RMR_LIBERAR_ESTOQUE, {"ESTQ", std::nullopt}},
                {PRC_RMR_LIBERAR_CTRLQ, {"CTRLQ", std::nullopt}},
                {PRC_RMR_LIBERAR_LABORATORIO, {"LABO", CDEPTO_LABORATORIO}},
                {PRC_RMR_LIBERAR_FERRAMENTARIA, {"FERR", std::nullopt}}};
            const Destino* destino = nullptr;
            // Searches either table: the type of the key decides whether the text is read as a
            // Processo or as a Procedimento. The binding must stay a reference, because the
            // address of d is kept after the loop; with a copy, destino would point to a variable
            // that no longer exists. No match leaves destino null and both loads below are
            // skipped.
            const auto achar = [&destino](const QString& texto, const auto& tabela) {
                for (const auto& [codigo, d] : tabela)
                    if (std::decay_t<decltype(codigo)>::lido(texto) == codigo) destino = &d;
            };
            // Sending is one procedure with five options, so there the process decides; the
            // releases have a procedure each. A send with PSE_RMR_ENVIAR_CTRLQ gives "CTRLQ" plus
            // the sectors of CDEPTO_CTRLQ, while PRC_RMR_LIBERAR_ESTOQUE gives "ESTQ" and no
            // sectors.
            if (plataforma::Procedimento::lido(prc) == PRC_RMR_ENVIO) achar(pse, OPCOES);
            else achar(prc, PROCEDIMENTOS);
            if (destino)
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_RMR, "derec_rmr_idtipo", "TIPO_RMR",
                                                      QLatin1String(destino->flag), "S");
            if (destino && destino->departamento) {
                // The department goes into the label first because the sector query right after it
                // takes its filter value from that label.
                LBLcDepto->setText(destino->departamento->texto());
                services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_SETOR_CSTA, "sis_rs_empresa_diretoria_depto_setor",
                                                       "NOME_SETOR", "cDepto", *LBLcDepto);
            }
        } else if (processo == QLatin1String("SEL")) {
            if (umDe(plataforma::Processo::lido(pse),
                     {PSE_RMR_ENVIAR_LABORATORIO, PSE_RMR_ENVIAR_ESTOQUE, PSE_RMR_ENVIAR_CTRLQ, PSE_RMR_ENVIAR_CTRLP,
                      PSE_RMR_ENVIAR_FERRAMENTARIA})) {
                // only 179 locks the destination; a lock left by it does not outlive its sending
                CMBDESTINO_PSS->setEnabled(true);
                // The laboratory send offers three fixed destinations instead of the whole table.
                // The combo is shared by the five sends, so it is cleared first; otherwise the
                // entries of a previous choice would stay above these.
                if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_LABORATORIO) {
                    CMBDESTINO_PSS->Clear();
                    for (const QString& t : {QStringLiteral("2-CONTROLE PRODUÇÃO"), QStringLiteral("10-LABORATORIO"),
                                             QStringLiteral("11-FERRAMENTARIA")})
                        CMBDESTINO_PSS->AddItem(t);
                } else if (plataforma::Processo::lido(pse) == PSE_RMR_ENVIAR_CTRLP) {
                    // Here there is nothing to choose: the text is set and the combo locked. It is
                    // spelled exactly like the matching entry of the laboratory's list, number and
                    // dash included, so a change to one should be made in the other.
                    CMBDESTINO_PSS->setTextValue(QStringLiteral("2-CONTROLE PRODUÇÃO"));
                    CMBDESTINO_PSS->setEnabled(false);
                } else {
                    services::CARREGAR_COMBO_TABELA(*CMBDESTINO_PSS, "ztr_protocolo_destino", "DESTINO_PSS");
                }
                services::CARREGAR_COMBO_TABELA(*CMBTIPO_ENTREGA, "ztr_protocolo_envio_tipoentrega", "TIPO_ENTREGA");
                services::CARREGAR_COMBO_TABELA(*CMBTIPO_ENVIO, "ztr_protocolo_envio", "TIPO_ENVIO");
            } else if (plataforma::Processo::lido(pse) == PSE_RMR_RECEBER_RECUSADO) {
                services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_PSS_RNCP, "ztr_protocolo_posicao_rnc", "POSICAO_PSS_RNCP");
            } else if (umDe(plataforma::Processo::lido(pse),
                            {PSE_RMR_LIBERAR_CTRLP, PSE_RMR_LIBERAR_LABORATORIO, PSE_RMR_LIBERAR_FERRAMENTARIA,
                             PSE_RMR_LIBERAR_CTRLQ, PSE_RMR_LIBERAR_ESTOQUE})) {
                services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_LDP, "ztr_protocolo_destino_posicao", "POSICAO_LDP");
            }
        }
    });
}

// Switches the procedure when needed, then moves on to the "INFORMAR" stage. The switch comes
// first because CARREGAR_COMBO reads LBLPRC in that stage to choose the protocol types. When the
// form has a single procedure the list is empty and the loop does nothing.
void DEREC_FRMPSS_RMR::CMBSEL_Click()
{
    trap("D-0144-00009", "CMBSEL_Click", [this] {
        // the process chosen names the mode when the form holds several procedures
        for (const ProcessoRmr& p : processosDoFormulario) {
            // Passes over entries with another text, and also the one whose procedure is already
            // in LBLPRC, which spares the lookup of its name.
            if (p.SEL != CMBSEL->text() || LBLPRC->text() == QString::number(p.PRC)) continue;
            LBLPRC->setText(QString::number(p.PRC));
            LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(p.PRC));
        }
        escolherProcesso({}, "INFORMAR");
    });
}

// Setting the code to 0 discards the key, so the text can only come from the list. CMBSEL_Click
// depends on this, as it finds the procedure by comparing the whole text.
void DEREC_FRMPSS_RMR::CMBSEL_KeyPress(int& KeyAscii)
{
    trap("D-0144-00011", "CMBSEL_KeyPress", [&] { KeyAscii = 0; });
}

// The conversion goes by the Windows-1252 code page, so accented letters are covered too: "ã"
// (227) becomes "Ã" (195).
void DEREC_FRMPSS_RMR::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Button 2 is the right button; other buttons are ignored.
void DEREC_FRMPSS_RMR::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_RMR);
}

// Turns the screen to maintenance for reversals. The context and LBLCMER are both written before
// the restart, since IDENTIFICAR_FORMULARIO takes the maintenance procedure from the first and
// filters the processes by the second. G_CONTEXTO is global, so the new value lasts beyond this
// handler.
void DEREC_FRMPSS_RMR::MNU_ESTORNAR_Click()
{
    trap("D-0144-00085", "MNU_ESTORNAR_Click", [this] {
        G_CONTEXTO = QStringLiteral("CMER");
        LBLCMER->setText("ESTORNAR");
        INICIAR_TELA();
    });
}

// Same route as the reversal entry; only the value in LBLCMER differs, and with it the processes
// offered in CMBSEL.
void DEREC_FRMPSS_RMR::MNU_REIMPRIMIR_Click()
{
    trap("D-0144-00086", "MNU_REIMPRIMIR_Click", [this] {
        G_CONTEXTO = QStringLiteral("CMER");
        LBLCMER->setText("REIMPRIMIR");
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RMR::BTCANCELAR_Click()
{
    trap("D-0144-00101", "BTCancelar_Click ", [this] {
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RMR::BtSair_Click()
{
    trap("D-0144-00102", "BtSair_Click ", [this] { Unload(); });
}

// Differs from cancelling only in the stage it leaves in LBLPROCESSO, "FECHAR" instead of
// "INICIAR", so the restart can tell the closing of a detail from a fresh start.
void DEREC_FRMPSS_RMR::BTFECHAR_Click()
{
    trap("D-0144-00100", "BTFECHAR_Click", [this] {
        LBLPROCESSO->setText("FECHAR");
        INICIAR_TELA();
    });
}

}  // namespace receiving
