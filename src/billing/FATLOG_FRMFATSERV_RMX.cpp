/*
 * Builds the RMX protocol window and switches it between its steps. The constructor makes the
 * controls, binds their events and registers the database writers by name. After that a step word
 * (INICIAR, ENVIAR, INFORMAR, RECUSAR, GERAR or SEL) decides which lists are filled and which
 * pages and buttons are visible. The state shared by the steps sits in labels, many of them
 * hidden, and in V; the codes in LBLPRC and LBLPSE pick the branch inside a step. Choosing a
 * process in CMBSEL or a mode in the right-click menu moves the window on to its next step.
 */
#include "FATLOG_FRMFATSERV_RMX.h"
#include "conclusao_rmx.h"
#include "codigos.h"

#include "remessa_rmx.h"

#include "fiscal/totais_prenota.h"

#include "processo/ligacoes.h"

#include "core/consultas.h"
#include "core/log_sessao.h"
#include "core/sessao.h"
#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <stdexcept>
#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

// The start's help line: the choice, and the actions of the right-click menu.
const QString AJUDA_INICIAR_RMX = QStringLiteral(
    "SELECIONE UMA DAS OPÇOES - COM O BOTÃO DIREITO DO MOUSE NA TELA: ESTORNAR RMX, REIMPRIMIR PROTOCOLO OU "
    "ETIQUETAS RMX E MANUTENÇÃO RMX");

// The order matters: controls first, then events, then the writers. The writers go into a map from
// name to call, so that a step can name the table it writes without knowing the method.
// Construction fails with an exception when a name the steps rely on has no writer.
FATLOG_FRMFATSERV_RMX::FATLOG_FRMFATSERV_RMX() : TelaProtocolo("FATLOG_FRMFATSERV_RMX")
{
    setWindowTitle(QStringLiteral("RMX - PROTOCOLO REMESSA MATERIAL PARA EXPEDIÇÃO"));
    // Sizes and positions in this class are twips, 1440 to the inch, which px turns into pixels:
    // 12000 by 9000 is 8.33 by 6.25 inches. The size is fixed because the controls stand at
    // absolute positions and nothing would move them on a resize.
    setFixedSize(px(12000), px(9000));
    // Form_KeyPress turns typed letters into capitals for the whole window, so the form has to get
    // a key before the focused control does.
    keyPreview = true;
    // This has to come before ligarEventos, which reads the control pointers at the moment it
    // runs.
    criarControles();
    ligarEventos();
    // every writer the steps name, by its name
    const std::pair<const char*, void (FATLOG_FRMFATSERV_RMX::*)()> gravadores[] = {
        {"GRAVAR_DEREC_RMX", &FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX},
        {"GRAVAR_DEREC_RMX_RELDADOS", &FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_RELDADOS},
        {"GRAVAR_DEREC_RMX_SERV", &FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_SERV},
        {"GRAVAR_DEREC_RMX_POSICAO", &FATLOG_FRMFATSERV_RMX::GRAVAR_DEREC_RMX_POSICAO},
        {"GRAVAR_FISCAL_ARQLF", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF},
        {"GRAVAR_FISCAL_ARQLF_RFE_PRNF", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_RFE_PRNF},
        {"GRAVAR_FISCAL_ARQLF_REFERENCIA", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_REFERENCIA},
        {"GRAVAR_FISCAL_ARQLF_TRANSP", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP},
        {"GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS},
        {"GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR},
        {"GRAVAR_FISCAL_ARQLF_TRANSP_VOL", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_VOL},
        {"GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES},
        {"GRAVAR_FISCAL_ARQLF_RELNOTA", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_ARQLF_RELNOTA},
        {"GRAVAR_FATLOG_FATFISCAL", &FATLOG_FRMFATSERV_RMX::GRAVAR_FATLOG_FATFISCAL},
        {"GRAVAR_FATLOG_FATFISCAL_RELFAT", &FATLOG_FRMFATSERV_RMX::GRAVAR_FATLOG_FATFISCAL_RELFAT},
        {"CANCELAR_FATLOG_FATFISCAL", &FATLOG_FRMFATSERV_RMX::CANCELAR_FATLOG_FATFISCAL},
        {"GRAVAR_OS_ARQUIVO_POSICAO", &FATLOG_FRMFATSERV_RMX::GRAVAR_OS_ARQUIVO_POSICAO},
        {"GRAVAR_OS_DISPONIVEL", &FATLOG_FRMFATSERV_RMX::GRAVAR_OS_DISPONIVEL},
        {"GRAVAR_FISCAL_LFRELRETORNO", &FATLOG_FRMFATSERV_RMX::GRAVAR_FISCAL_LFRELRETORNO},
        {"GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE", &FATLOG_FRMFATSERV_RMX::GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE},
        {"GRAVAR_IND_INSUMOS", &FATLOG_FRMFATSERV_RMX::GRAVAR_IND_INSUMOS},
        {"GRAVAR_IND_MAODEOBRA", &FATLOG_FRMFATSERV_RMX::GRAVAR_IND_MAODEOBRA},
        {"GRAVAR_REG_ESTORNO", &FATLOG_FRMFATSERV_RMX::GRAVAR_REG_ESTORNO},
        {"GRAVAR_FLUXO_TRABALHO", &FATLOG_FRMFATSERV_RMX::GRAVAR_FLUXO_TRABALHO}};
    // The init capture g copies the method pointer into the lambda, because the array and its
    // structured binding are gone once the constructor ends. The lambda also holds this, so the
    // map must not outlive the window. A name entered twice would keep its last writer.
    for (const auto& [nome, gravador] : gravadores)
        escritores[QString::fromLatin1(nome)] = [this, g = gravador] { (this->*g)(); };
    // Compares the map with the names in ESCRITORES(), so a forgotten entry shows up when the
    // window is created and not halfway through writing a shipment. The check runs one way: a
    // writer registered above but absent from ESCRITORES() raises nothing.
    for (const QString& nome : ESCRITORES())
        if (!escritores.count(nome)) throw std::logic_error("shipment writer without its step: " + nome.toStdString());
}

// Each table entry creates a control under the given parent and stores it in the member whose
// address it carries. A parent therefore has to be made by an earlier call than its children, as
// FRAOPCAO is before CMBSEL. The hidden labels come next, then the tabs, and last the calls that
// move some of those labels onto the pages.
void FATLOG_FRMFATSERV_RMX::criarControles()
{
    // --- top: process choice with the protocol number, the status of a shown protocol, help line
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "SELECIONE A OPÇÃO"},
               {&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 6840, 60, 5040, 780, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 4200, 315}});
    // the number's frame stands under the process frame's line, which runs below its caption
    tabela<Moldura>(FRAOPCAO, {{&FRACONTROLE, "FRACONTROLE", 4440, 240, 2040, 480}});
    // An entry with nullptr has no member. It suits a fixed caption, or a label that is reached
    // later by its name.
    tabela<Rotulo>(FRACONTROLE, {{nullptr, "LBLMRMX", 60, 120, 500, 285, "RMX"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTRMX, "TXTRMX", 600, 90, 1380, 315}});
    tabela<Rotulo>(FRASTATUS_MERIDANO, {{&LBLSTATUS_MERIDANO, "LBLSTATUS_MERIDANO", 120, 340, 4800, 285}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 900, 11760, 480}});
    // The help texts can run longer than one line of 11760 twips, and the label's height of 480
    // leaves room for the wrapped part.
    LBLAJUDA->setWordWrap(true);

    // --- the party: the choice and the chosen party, one in place of the other
    tabela<Moldura>(this, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 120, 1440, 11760, 780, "RAZÃO SOCIAL"},
                           {&FRAMOSTRARRS, "FRAMOSTRARRS", 120, 1440, 11760, 780, "RAZÃO SOCIAL"}});
    tabela<Combo>(FRARAZAOSOCIAL, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 120, 300, 2000, 315},
                                   {&CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL", 2240, 300, 9360, 315}});
    tabela<Rotulo>(FRAMOSTRARRS, {{&LBLTIPORS, "LBLTIPORS", 120, 330, 1200, 285, "DESTINO .:"},
                                  {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 1380, 220, 10260, 500}});

    // --- hidden state
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLOUTROFORM, "LBLOUTROFORM"},
                   {&LBLMDADOS, "LBLMDADOS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLnLOG, "LBLnLOG"},
                   {&LBLCTRLE, "LBLCTRLE"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLIDtRMX, "LBLIDtRMX"},
                   {&LBLIBM, "LBLIBM"},
                   {&LBLNR_NFE, "LBLNR_NFE"},
                   {&LBLDT_NFE, "LBLDT_NFE"},
                   {&LBLCNOP, "LBLCNOP"},
                   {&LBLCCSP, "LBLCCSP"},
                   {&LBLStDev, "LBLStDev"},
                   {&LBLCODPROD, "LBLCODPROD"},
                   {&LBLNR_OCC, "LBLNR_OCC"},
                   {&LBLORDEMCOMPRA, "LBLORDEMCOMPRA"},
                   {&LBLLSTR, "LBLLSTR"},
                   {&LBLRSTR, "LBLRSTR"},
                   {&LBLIDpRNF, "LBLIDpRNF"},
                   {&LBLcDepto, "LBLcDepto"},
                   {&LBLcSetor, "LBLcSetor"},
                   {&LBLPRNF, "LBLPRNF"},
                   {&LBLOFE, "LBLOFE"},
                   {&LBLRMX, "LBLRMX"},
                   {&LBLNR_FISCAL, "LBLNR_FISCAL"},
                   {&LBLNR_FAT, "LBLNR_FAT"},
                   {&LBLTPAR, "LBLTPAR"},
                   {&LBLCFOPS, "LBLCFOPS"},
                   {&LBLcFRETE, "LBLcFRETE"},
                   {&LBLMODFRETE, "LBLMODFRETE"},
                   {&LBLIDtCTRLS, "LBLIDtCTRLS"},
                   {&LBLcTP, "LBLcTP"},
                   {&LBLTTCM, "LBLTTCM"},
                   {&LBLIDtEMB, "LBLIDtEMB"},
                   {&LBLQTD_IPRNF, "LBLQTD_IPRNF"},
                   {&LBLITEMS, "LBLITEMS"},
                   {&LBLNR_INS, "LBLNR_INS"},
                   {&LBLIDtransp, "LBLIDtransp"},
                   {&LBLIDVolume, "LBLIDVolume"}});
    // the rest of the contract, read and written by name by the steps of the pre-note and the
    // conclusion
    for (const char* nome : {"LBLSPS_NEW",
                             "LBLSEMANA",
                             "LBLPSIBM",
                             "LBLUF_Orig",
                             "LBLUF_Dest",
                             "LBLcRT_Emit",
                             "LBLcMunFG",
                             "LBLEMITENTE",
                             "LBLTIPO_RS_Emit",
                             "LBLTIPO_RS_Dest",
                             "LBLDESTINATARIO",
                             "LBLIERG_Dest",
                             "LBLCNPJCPF_Dest",
                             "LBLOpfi",
                             "LBLTIPO_OPFI",
                             "LBLFORMA_OPFI",
                             "LBLOPERACAO_FINANCEIRA",
                             "LBLITEM_OCC",
                             "LBLvVda",
                             "LBLvSERV",
                             "LBLvFat",
                             "LBLCNOPS",
                             "LBLIDtPSS",
                             "LBLIDRMX",
                             "LBLnFat",
                             "LBLNR_RECEITA",
                             "LBLvRECEITA",
                             "LBLvTotFat",
                             "LBLvTotVda",
                             "LBLvTotServ",
                             "LBLFC_DT_HR_EM_RMX",
                             "LBLTIPO_RMX",
                             "LBLNOME_PRENOTA",
                             "LBLIDtPRNF",
                             "LBLTIPO_PRENOTA",
                             "LBLNATUREZA_OPERACAO",
                             "LBLPROTOCOLO",
                             "LBLNOME_RSTR",
                             "LBLSTATUS_DEV",
                             "LBLnLOGRMX",
                             "LBLinfAdCpl",
                             "LBLinfAdFisco",
                             "LBLpIcms",
                             "LBLSIGLATOTPEDIDO",
                             "LBLSIGLATOTVENDA",
                             "LBLfOpfi",
                             "LBLTOpfi",
                             "LBLDT_VCTO",
                             "LBLMOEDA",
                             "LBLcMO",
                             "LBLCFMO",
                             "LBLvTotServVdaNF"})
        criarOculto<Rotulo>(QString::fromLatin1(nome), this);
    // The labels of the fiscal totals come from the fiscal code's own list, so a total added there
    // gets its label here. mostrarTotais looks several of them up by name and needs them to exist
    // by then.
    for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
        criarOculto<Rotulo>(QString::fromLatin1(c.rotulo), this);

    // criarAbas creates the frames, and the three calls after it move existing labels into those
    // frames. Run in another order, they would use frame pointers that are not set yet.
    criarAbas();
    mostrarPrenota();
    mostrarPartes();
    mostrarTotais();
    // the transport codes shown beside their choice
    for (const auto& [rotulo, pai, x, y] :
         {std::tuple{LBLMODFRETE, FRATRANSPORTE, 6760, 780}, std::tuple{LBLcTP, FRATRANSPORTADORA, 7440, 1140}}) {
        // Qt hides a widget when its parent changes and reads its position relative to the new
        // parent, so geometry and show() have to follow. LBLMODFRETE starts at 6760, just where
        // its combo ends (2760 + 4000); LBLcTP starts at 7440, 120 after the carrier's name (2520
        // + 4800).
        rotulo->setParent(pai);
        rotulo->setGeometry(px(x), px(y), px(900), px(285));
        rotulo->show();
    }

    // --- buttons, each in its own place along the bottom
    tabela<Botao>(this, {{&BTCONFIRMAR, "BTCONFIRMAR", 120, 8220, 1000, 480, "&Confirmar"},
                         {&BtConcluir, "BtConcluir", 1180, 8220, 1000, 480, "C&oncluir"},
                         {&BtSalvar, "BtSalvar", 2240, 8220, 1000, 480, "Sal&var"},
                         {&BTRECUSAR, "BTRECUSAR", 3300, 8220, 1000, 480, "Recusar"},
                         {&BTESTORNAR, "BTESTORNAR", 4360, 8220, 1000, 480, "Estornar"},
                         {&BTREIMPRIMIR, "BTREIMPRIMIR", 5420, 8220, 1000, 480, "Reimprimir"},
                         {&BTPESQUISAR, "BTPESQUISAR", 6480, 8220, 1000, 480, "&Pesquisar"},
                         {&BTTRANSPORTE, "BTTRANSPORTE", 7540, 8220, 1100, 480, "Transporte"},
                         {&BtAbortar, "BtAbortar", 8700, 8220, 1000, 480, "ABORTAR"},
                         {&BTCANCELAR, "BTCANCELAR", 9760, 8220, 1000, 480, "Cancelar"},
                         {&BTSAIR, "BTSAIR", 10820, 8220, 1000, 480, "&Sair"}});
    // MOSTRAR_BOTOES neither hides nor shows this button, so its starting state is set here.
    BTTRANSPORTE->hide();

    // --- the right-click menu
    MNU_RMX = menuSuspenso("MNU_RMX", "MENU");
    // The three entries belong to MNU_RMX, which Form_MouseUp opens. They have to exist before
    // ligarEventos, which binds them like any button.
    MNU_RMX_ESTORNAR = menu("MNU_RMX_ESTORNAR", "ESTORNAR", MNU_RMX);
    MNU_RMX_REIMPRIMIR = menu("MNU_RMX_REIMPRIMIR", "REIMPRIMIR", MNU_RMX);
    MNU_RMX_REPARO = menu("MNU_RMX_REPARO", QStringLiteral("MANUTENÇÃO"), MNU_RMX);

    // The user can pick from these lists but not type into them, so a text that is no entry cannot
    // be entered by hand. The loop stands after criarAbas because many of these combos are created
    // there or in criarPesquisa.
    for (Combo* lista :
         {CMBSEL, CMBTIPORAZAO, CMBRAZAOSOCIAL, CMBORDENAR, CMBSITITEM, CMBNOME_DEPTO, CMBNOME_SETOR, CMBTIPO_ENTREGA,
          CMBMODALIDADE_FRETE, CMBTIPO_EMB, CMBNOME_FRETE, CMBRECUSA, CMBJUSTIFICATIVA, CMBTIPO_CTRLS, CMBTIPO_COLETA})
        lista->setEditable(false);
    TXTJUSTIFICATIVA->setMaxLength(255);
}

// Creates the main tabs, the two nested tab sets and the frame of each page with its controls.
// MOSTRAR_OBJETOS later hides the pages and opens those a step needs, so what is visible after
// this method is not what the user gets.
void FATLOG_FRMFATSERV_RMX::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 2280, 11760, 5820);
    // The position in this list is the page number that the ABA_ constants stand for, from 0 for
    // the pre-note to 9 for the search. A page inserted in the middle shifts the ones after it, so
    // list and constants have to change together.
    TABGERAL->criarAbas({"PreNota", "Dest/Emit", "Produto(s)", "Financeiro", "Total Fiscal", "Transporte", "Industria",
                         "Dados AD", "Resultado", "Pesquisa"});
    // The room inside a page of TABGERAL: 11760 less 240 wide and 5820 less 540 high, the rest
    // going to margins and the tab bar.
    const int L = 11520, A = 5280;

    // 0: the pre-note and its pages
    TABPRENOTA = criar<Abas>("TABPRENOTA", 60, 60, L, A, TABGERAL->pagina(ABA_PRENOTA));
    // The PRENOTA_ constants follow this order, in the same way as the ABA_ constants follow that
    // of TABGERAL.
    TABPRENOTA->criarAbas({QStringLiteral("Emissão "), "Prenota Fiscal", "RMX", "RMX Recusado", "IBM", "Nota Entrada"});
    // The room inside a nested page, which loses another margin and tab bar: 11280 by 4680.
    // TABPRENOTA and TABFIN both use it.
    const int l = L - 240, a = A - 600;
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_EMISSAO),
                    {{&FRAPRENOTA_EMISSAO, "FRAPRENOTA_EMISSAO", 60, 60, l, a, "EMISSÃO"}});
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_FISCAL),
                    {{&FRAPRENOTA_PRENOTAFISCAL, "FRAPRENOTA_PRENOTAFISCAL", 60, 60, l, a, "PRENOTA FISCAL"}});
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_RMX), {{&FRAPRENOTA_RMX, "FRAPRENOTA_RMX", 60, 60, l, a, "RMX"}});
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_RMX_RECUSADO),
                    {{&FRAPRENOTA_RMX_RECUSADO, "FRAPRENOTA_RMX_RECUSADO", 60, 60, l, a, "RMX RECUSADO"}});
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_IBM), {{&FRAPRENOTA_IBM, "FRAPRENOTA_IBM", 60, 60, l, a, "IBM"}});
    tabela<Moldura>(TABPRENOTA->pagina(PRENOTA_NFE),
                    {{&FRAPRENOTA_NFE, "FRAPRENOTA_NFE", 60, 60, l, a, "NOTA ENTRADA"}});
    // the protocol's number after its caption, as the first page shows it ("Novo" for a new send)
    tabela<Rotulo>(FRAPRENOTA_RMX, {{nullptr, "LBLMRMX_PRENOTA", 120, 360, 1800, 285, "RMX Nr .:"},
                                    {nullptr, "LBLNR_RMX_PRENOTA", 1980, 360, 1800, 285},
                                    {nullptr, "LBLMOBS_EM", 120, 780, 4000, 285, "OBSERVAÇÃO DO ENVIO"}});
    tabela<CaixaTexto>(FRAPRENOTA_RMX, {{&TXTOBS_EM, "TXTOBS_EM", 120, 1140, l - 240, 315}});
    TXTOBS_EM->setMaxLength(255);
    tabela<Opcao>(FRAPRENOTA_RMX, {{&OPTNORMAL, "OPTNORMAL", 120, 1620, 1800, 285, "NORMAL"},
                                   {&OPTURGENTE, "OPTURGENTE", 2040, 1620, 1800, 285, "URGENTE"}});
    // A send starts as NORMAL; LIMPAR_CAMPOS goes back to the same choice.
    OPTNORMAL->setChecked(true);
    // MOSTRAR_OBJETOS shows or hides this label by the pre-note's kind, apart from the page it
    // stands on.
    tabela<Rotulo>(FRAPRENOTA_IBM, {{&LBLVEMIBM, "LBLVEMIBM", 120, 360, 3000, 285}});
    tabela<Combo>(FRAPRENOTA_RMX_RECUSADO, {{&CMBRECUSA, "CMBRECUSA", 120, 360, 4000, 315}});
    tabela<Rotulo>(FRAPRENOTA_RMX_RECUSADO,
                   {{nullptr, "LBLMOBS_RECUSA", 120, 840, 4000, 285, "OBSERVAÇÕES DA RECUSA"}});
    tabela<CaixaTexto>(FRAPRENOTA_RMX_RECUSADO, {{&TXTOBS_RECUSA, "TXTOBS_RECUSA", 120, 1200, l - 240, 315}});
    TXTOBS_RECUSA->setMaxLength(255);

    // 1: issuer and recipient
    tabela<Moldura>(TABGERAL->pagina(ABA_DEST_EMIT),
                    {{&FRADESTINATARIO, "FRADESTINATARIO", 60, 60, L, A, "DESTINATARIO / EMITENTE"}});

    // 2: the units and the invoice items
    tabela<Moldura>(TABGERAL->pagina(ABA_PRODUTOS), {{&FRAPRODUTOS, "FRAPRODUTOS", 60, 60, L, A, "PRODUTOS"}});
    tabela<Botao>(FRAPRODUTOS, {{&BTDESMARCAR, "BTDESMARCAR", 120, 240, 3000, 420, "DESMARCAR AS ETIQUETAS"}});
    // The order grid and the detail frame share the lower half: the grid ends at 120 + 7680 = 7800
    // and the frame starts at 11520 - 3600 = 7920, which leaves a gap of 120. Widening one means
    // narrowing the other.
    tabela<Grade>(FRAPRODUTOS, {{&GRIDRELDADOS, "GRIDRELDADOS", 120, 720, L - 240, 1980},
                                {&GRIDPEDIDO, "GRIDPEDIDO", 120, 2820, L - 3840, 2340}});
    tabela<Moldura>(FRAPRODUTOS,
                    {{&FRAPRODUTOSEL, "FRAPRODUTOSEL", L - 3600, 2760, 3480, 2400, "DETALHE DO ITEM SELECIONADO"}});
    // The zero sizes are placeholders; the loop below gives these three labels their place.
    tabela<Rotulo>(FRAPRODUTOSEL, {{&LBLITEMSEL, "LBLITEMSEL", 0, 0, 0, 0},
                                   {&LBLCODIGOSEL, "LBLCODIGOSEL", 0, 0, 0, 0},
                                   {&LBLNOMEPRODUTOSEL, "LBLNOMEPRODUTOSEL", 0, 0, 0, 0}});
    // the item clicked, its product key and the incoming-note relation of the units, each beside
    // its caption
    {
        const std::pair<const char*, Rotulo*> campos[] = {{"ITEM", LBLITEMSEL},
                                                          {"CODIGO", LBLCODIGOSEL},
                                                          {"PRODUTO", LBLNOMEPRODUTOSEL},
                                                          {"CODPROD", LBLCODPROD},
                                                          {"IDpRNF", LBLIDpRNF}};
        // Five rows 300 apart stand at 270, 570, 870, 1170 and 1470. The last ends at 1755, just
        // above the buttons at 1830, so a sixth row would run into them.
        int topo = 270;
        for (const auto& [legenda, valor] : campos) {
            criar<Rotulo>(QStringLiteral("LBLMSEL_") + QString::fromLatin1(legenda), 120, topo, 1020, 285,
                          FRAPRODUTOSEL)
                ->setText(QString::fromLatin1(legenda));
            // LBLCODPROD and LBLIDpRNF were made as hidden state of the form. Moving the label
            // itself, not a copy, keeps the screen in step with whatever a method writes into it.
            valor->setParent(FRAPRODUTOSEL);
            valor->setGeometry(px(1200), px(topo), px(2160), px(285));
            valor->show();
            topo += 300;
        }
    }
    tabela<Botao>(FRAPRODUTOSEL, {{&BTDETALHAR, "BTDETALHAR", 120, 1830, 1500, 420, "Detalhar"},
                                  {&BTANULARSEL, "BTANULARSEL", 1860, 1830, 1500, 420, "Anular"}});
    BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));

    // 3: finance and its pages
    TABFIN = criar<Abas>("TABFIN", 60, 60, L, A, TABGERAL->pagina(ABA_FINANCEIRO));
    // These pages have no named constants: MOSTRAR_OBJETOS opens them as 0, 1 and 2, in this
    // order.
    TABFIN->criarAbas({"Faturamento", "Valores", QStringLiteral("Cobrança")});
    tabela<Moldura>(TABFIN->pagina(0), {{&FRAFIN_RECEITA, "FRAFIN_RECEITA", 60, 60, l, a, "FATURAMENTO"}});
    tabela<Moldura>(TABFIN->pagina(1), {{&FRAFIN_VALORES, "FRAFIN_VALORES", 60, 60, l, a, "VALORES"}});
    tabela<Moldura>(TABFIN->pagina(2), {{&FRAFIN_COBRANCA, "FRAFIN_COBRANCA", 60, 60, l, a, "COBRANÇA"}});

    // 4 to 7: fiscal totals, transport, industrialisation, additional data
    tabela<Moldura>(TABGERAL->pagina(ABA_TOTAL_FISCAL), {{&FRAFISCAL, "FRAFISCAL", 60, 60, L, A, "TOTAL FISCAL"}});
    tabela<Moldura>(TABGERAL->pagina(ABA_TRANSPORTE), {{&FRATRANSPORTE, "FRATRANSPORTE", 60, 60, L, A, "TRANSPORTE"}});
    // the labels' column is wider than the design's 2400 twips, and the boxes beside them stand
    // further right: "EMBALAGEM DOS VOLUME(S) .:" needs 2550 at the forms' font
    tabela<Rotulo>(FRATRANSPORTE, {{nullptr, "LBLMTIPO_ENTREGA", 120, 360, 2580, 285, "TIPO ENTREGA"},
                                   {nullptr, "LBLMMODALIDADE", 120, 780, 2580, 285, "MODALIDADE DE FRETE"},
                                   {nullptr, "LBLMTIPO_EMB", 120, 3480, 2580, 285, "EMBALAGEM DOS VOLUME(S) .:"},
                                   {nullptr, "LBLMQTD_VOL", 120, 3900, 2580, 285, "TOTAL DOS VOLUME(S) .:"}});
    // The boxes start at 2760, which is the caption's 120 + 2580 and a gap of 60, and stand 40
    // higher than their captions so that the text lines up.
    tabela<Combo>(FRATRANSPORTE, {{&CMBTIPO_ENTREGA, "CMBTIPO_ENTREGA", 2760, 320, 4000, 315},
                                  {&CMBMODALIDADE_FRETE, "CMBMODALIDADE_FRETE", 2760, 740, 4000, 315},
                                  {&CMBTIPO_EMB, "CMBTIPO_EMB", 2760, 3440, 4000, 315}});
    tabela<CaixaTexto>(FRATRANSPORTE, {{&TXTQTD_VOL, "TXTQTD_VOL", 2760, 3860, 1200, 315}});
    dialogs::selecionarAoEntrar(TXTQTD_VOL);
    // the carrier block: exit control, freight account with the carrier the freight dialog gives,
    // and the collection
    tabela<Moldura>(FRATRANSPORTE,
                    {{&FRATRANSPORTADORA, "FRATRANSPORTADORA", 120, 1140, 8400, 2220, "TRANSPORTADORA"}});
    tabela<Rotulo>(FRATRANSPORTADORA, {{nullptr, "LBLMTIPO_CTRLS", 120, 320, 2280, 285, "TIPO DE SAIDA"},
                                       {&LBLMFRETE, "LBLMFRETE", 120, 740, 2280, 285, "CONTA FRETE .:"},
                                       {&LBLTRANSPORTADORA, "LBLTRANSPORTADORA", 2520, 1140, 4800, 285}});
    tabela<Combo>(FRATRANSPORTADORA, {{&CMBTIPO_CTRLS, "CMBTIPO_CTRLS", 2520, 280, 4000, 315},
                                      {&CMBNOME_FRETE, "CMBNOME_FRETE", 2520, 700, 4000, 315}});
    tabela<Moldura>(FRATRANSPORTADORA,
                    {{&FRACOLETA, "FRACOLETA", 120, 1500, 8160, 620, "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"}});
    // the collection kinds are long sentences ("03-INFORMAR AO CLIENTE QUE EXISTE COLETA PRONTA
    // NO CTRLSAIDA"): the box takes the frame's width so that each reads whole
    tabela<Combo>(FRACOLETA, {{&CMBTIPO_COLETA, "CMBTIPO_COLETA", 120, 240, 7920, 315}});
    tabela<Grade>(FRATRANSPORTE, {{&GRIDESPECIEVOL, "GRIDESPECIEVOL", 120, 4320, L - 240, 840}});
    tabela<Moldura>(TABGERAL->pagina(ABA_INDUSTRIA),
                    {{&FRAINDUSTRIA, "FRAINDUSTRIA", 60, 60, L, A, "MAO DE OBRA / INSUMOS"}});
    // The input grid runs from 300 to 5100 and so covers the place of the labour grid, 3300 to
    // 5100. That works while the labour grid stays hidden; to show it, the input grid would have
    // to end above 3300.
    tabela<Grade>(FRAINDUSTRIA, {{&GRIDINSUMO, "GRIDINSUMO", 120, 300, L - 240, A - 480},
                                 {&GRIDMAODEOBRA, "GRIDMAODEOBRA", 120, 3300, L - 240, 1800}});
    // no step fills a labour grid: the labour split is written at the conclusion, not listed
    GRIDMAODEOBRA->hide();
    tabela<Moldura>(TABGERAL->pagina(ABA_DADOS_AD),
                    {{&FRADADOSAD, "FRADADOSAD", 60, 60, L, A, "Dados Adicionais-Fisco-Contribuinte"}});

    // 8: the list (material, protocols or workflow)
    tabela<Moldura>(TABGERAL->pagina(ABA_RESULTADO), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, "RESULTADO"}});
    // The grid ends at 300 + 4440 = 4740, which leaves the line at 4860 free for the two counts.
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 120, 300, L - 240, A - 840}});
    // the units listed and those marked, each figure after its own caption
    tabela<Rotulo>(FRARESULTADO, {{nullptr, "LBLMQTDE", 120, A - 420, 1300, 285, "Qtde Items .:"},
                                  {&LBLQTDEMBALA, "LBLQTDEMBALA", 1440, A - 420, 900, 285},
                                  {nullptr, "LBLMQTDE_SEL", 2460, A - 420, 1420, 285, "Selecionados .:"},
                                  {&LBLQTDE_SEL, "LBLQTDE_SEL", 4000, A - 420, 900, 285}});

    // 9: search, reversal or information, one in place of the other
    QWidget* p9 = TABGERAL->pagina(ABA_PESQUISA);
    // The three frames fill the same rectangle. MOSTRAR_OBJETOS hides them all and then shows one,
    // since two visible at once would cover each other.
    tabela<Moldura>(p9, {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, "BUSCA ESPECIFICA"},
                         {&FRAESTORNAR, "FRAESTORNAR", 60, 60, L, A, "ESTORNAR"},
                         {&FRADADOS, "FRADADOS", 60, 60, L, A, "INFORMAÇÃO"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMINFORMACAO", 120, 360, L - 240, 285,
                               "PROTOCOLO RMX - REMESSA DE MATERIAL REPARADO PARA A EMBALAGEM E EXPEDIÇÃO"}});
    // the reason and the justification of a reversal, each under its caption
    tabela<Rotulo>(FRAESTORNAR, {{nullptr, "LBLMMOTIVO", 120, 400, 1560, 285, "MOTIVO"},
                                 {nullptr, "LBLMJUSTIFICATIVA", 120, 820, 1560, 285, "JUSTIFICATIVA"}});
    tabela<Combo>(FRAESTORNAR, {{&CMBJUSTIFICATIVA, "CMBJUSTIFICATIVA", 1800, 360, 6000, 315}});
    tabela<CaixaTexto>(FRAESTORNAR, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 1800, 780, L - 1980, 315}});
    tabela<Marcador>(FRAESTORNAR, {{&CHKESTORNO, "CHKESTORNO", 120, 1200, 6000, 315, services::CIENCIA_ESTORNO}});
    // Takes the frame as its parent, so it has to follow the table that creates FRAPESQUISA.
    criarPesquisa(FRAPESQUISA);
}

// The values are not copied: the state labels made in criarControles are moved onto the page, and
// what a step writes into them is at once what the user reads. A label has one parent, so a value
// placed here cannot also be placed on another page.
void FATLOG_FRMFATSERV_RMX::mostrarPrenota()
{
    // the pre-note's own state labels, shown on its first page with their captions
    // the pre-note's kind by its code (the remittance's page names it so too), its name beside
    const std::pair<const char*, const char*> campos[] = {{"TIPO DE PRENOTA", "LBLPRNF"},
                                                          {"NOME PRENOTA", "LBLNOME_PRENOTA"},
                                                          {"OFE", "LBLOFE"},
                                                          {"CFOP", "LBLCFOPS"},
                                                          {"NATUREZA OPERAÇÃO", "LBLNATUREZA_OPERACAO"},
                                                          {"NF SAÍDA", "LBLNR_FISCAL"},
                                                          {"RMX", "LBLRMX"},
                                                          {"TIPO RMX", "LBLTIPO_RMX"},
                                                          {"EMITIDO POR", "LBLFC_DT_HR_EM_RMX"}};
    // Nine rows 360 apart end at 360 + 8 * 360 + 285 = 3525, well inside the frame's 4680.
    int topo = 360;
    for (const auto& [legenda, nome] : campos) {
        // nome + 3 skips the prefix LBL, so LBLPRNF gets a caption named LBLMP_PRNF. A name in the
        // table must therefore start with those three letters.
        criar<Rotulo>(QStringLiteral("LBLMP_") + QString::fromLatin1(nome + 3), 120, topo, 2400, 285,
                      FRAPRENOTA_EMISSAO)
            ->setText(QString::fromUtf8(legenda));
        // Finds the label by its name, so a name in the table has to match one created in
        // criarControles.
        Rotulo* valor = controleComo<Rotulo>(QString::fromLatin1(nome));
        valor->setParent(FRAPRENOTA_EMISSAO);
        valor->setGeometry(px(2640), px(topo), px(8400), px(285));
        valor->show();
        topo += 360;
    }
    // the pre-note's fiscal kind and what decided it, and the customer's incoming invoice
    const int largura = 11520 - 240 - 240;
    // One column as wide as the frame, with 2400 for the captions. The position of NATUREZA SAÍDA
    // as second row is used again just below.
    mostrarRotulos(FRAPRENOTA_PRENOTAFISCAL,
                   {{"TIPO DE PRENOTA FISCAL", "LBLTIPO_PRENOTA"},
                    {"NATUREZA SAÍDA", "LBLCNOPS"},
                    {"TIPO PROTOCOLO", "LBLPROTOCOLO"},
                    {"STATUS DEVOLUÇÃO", "LBLSTATUS_DEV"},
                    {"RESTRIÇÃO", "LBLNOME_RSTR"}},
                   1, largura, 2400);
    // the exit nature's code, and its words beside it in the rest of the value's width
    {
        // Repeats the sums of mostrarRotulos for the second row: x = 2640, y = 720, and a value
        // width of 11040 - 2400 - 120 = 8520. The code takes 900 of it, and the words start at
        // 3660 with the remaining 7500. Moving that row or changing the caption width above means
        // changing this line too.
        const int x = 120 + 2400 + 120, y = 360 + 360, codigo = 900, valor = largura - 2400 - 120;
        controleComo<Rotulo>(QStringLiteral("LBLCNOPS"))->setGeometry(px(x), px(y), px(codigo), px(285));
        // Unlike the labels around it, this one is created here and has no hidden life before, so
        // code that uses it has to run after mostrarPrenota.
        LBLNATUREZA_SAIDA = criar<Rotulo>(QStringLiteral("LBLNATUREZA_SAIDA"), x + codigo + 120, y,
                                          valor - codigo - 120, 285, FRAPRENOTA_PRENOTAFISCAL);
    }
    mostrarRotulos(FRAPRENOTA_NFE, {{"NF ENTRADA", "LBLNR_NFE"}, {"DATA NF ENTRADA", "LBLDT_NFE"}}, 1, largura, 2400);
}

// Ten entries in two columns make five per column, which is why the issuer's five come first. With
// an eleventh, a column would hold six, and the recipient's first entry would move into the
// issuer's column unless the new one is the issuer's.
void FATLOG_FRMFATSERV_RMX::mostrarPartes()
{
    // the issuer's column, then the recipient's
    mostrarRotulos(FRADESTINATARIO,
                   {{"TIPO EMITENTE", "LBLTIPO_RS_Emit"},
                    {"EMITENTE", "LBLEMITENTE"},
                    {"UF EMITENTE", "LBLUF_Orig"},
                    {"MUNICÍPIO (IBGE)", "LBLcMunFG"},
                    {"REGIME TRIBUTÁRIO (CRT)", "LBLcRT_Emit"},
                    {"TIPO DESTINATÁRIO", "LBLTIPO_RS_Dest"},
                    {"DESTINATÁRIO", "LBLDESTINATARIO"},
                    {"UF DESTINATÁRIO", "LBLUF_Dest"},
                    {"CNPJ / CPF", "LBLCNPJCPF_Dest"},
                    {"IE / RG", "LBLIERG_Dest"}},
                   2, 5520, 2400);
}

// Creates the captions but expects the value labels to exist already. The rows per column are
// rounded up: 22 entries in 3 columns give (22 + 2) / 3 = 8, so the columns hold 8, 8 and 6.
// Column and caption widths are in twips. The caption's name is built from the value's, so
// LBLNR_FAT gets LBLMF_NR_FAT.
void FATLOG_FRMFATSERV_RMX::mostrarRotulos(QWidget* moldura,
                                           std::initializer_list<std::pair<const char*, const char*>> campos,
                                           int colunas, int largura, int legendaLargura)
{
    // each value label beside its caption, column after column of the frame
    const int porColuna = static_cast<int>((campos.size() + colunas - 1) / colunas);
    // Without a caption width, the caption takes 11/20 of the column. For 3480 that is 1914, and
    // the value keeps 3480 - 1914 - 120 = 1446. Multiplying before dividing keeps the integer
    // result from losing more than a fraction.
    const int legenda = legendaLargura > 0 ? legendaLargura : largura * 11 / 20, valor = largura - legenda - 120;
    int i = 0;
    for (const auto& [texto, nome] : campos) {
        // Whole division gives the column and the remainder the row. With 8 rows per column of
        // 3480, the tenth entry (i = 9) is column 1, row 1: x = 120 + 3720 = 3840 and y = 720.
        const int x = 120 + (i / porColuna) * (largura + 240), y = 360 + (i % porColuna) * 360;
        criar<Rotulo>(QStringLiteral("LBLMF_") + QString::fromLatin1(nome + 3), x, y, legenda, 285, moldura)
            ->setText(QString::fromUtf8(texto));
        Rotulo* r = controleComo<Rotulo>(QString::fromLatin1(nome));
        // The change of parent hides the label and makes its position relative to the frame, hence
        // the geometry and the show() after it.
        r->setParent(moldura);
        r->setGeometry(px(x + legenda + 120), px(y), px(valor), px(285));
        r->show();
        ++i;
    }
}

// Puts the amounts calculated elsewhere on the fiscal, finance and additional-data pages by moving
// their labels there. It calculates nothing itself.
void FATLOG_FRMFATSERV_RMX::mostrarTotais()
{
    // Three columns of 3480 with gaps of 240 end at 120 + 3 * 3480 + 2 * 240 = 11040, inside the
    // frame's 11520. The entries run down a column before going to the next, so the order here is
    // the reading order on the screen.
    mostrarRotulos(FRAFISCAL,
                   {{"PRODUTOS", "LBLvTotPROD"},
                    {"FRETE", "LBLvTotFRETE"},
                    {"SEGURO", "LBLvTotSEGURO"},
                    {"OUTRAS DESPESAS", "LBLvTotOUTROS"},
                    {"DESCONTO", "LBLvTotDESC"},
                    {"BASE ICMS", "LBLvTotBCICMS"},
                    {"ICMS", "LBLvTotICMS"},
                    {"BASE ICMS ST", "LBLvTotBCIST"},
                    {"ICMS ST", "LBLvTotIST"},
                    {"ICMS DESONERADO", "LBLvTotICMSDESON"},
                    {"IPI", "LBLvTotIPI"},
                    {"IMPOSTO IMPORTAÇÃO", "LBLvTotIIMPORT"},
                    {"BASE PIS", "LBLvTotBCPIS"},
                    {"PIS", "LBLvTotPIS"},
                    {"PIS ST", "LBLvTotPISST"},
                    {"BASE COFINS", "LBLvTotBCCOFINS"},
                    {"COFINS", "LBLvTotCOFINS"},
                    {"COFINS ST", "LBLvTotCOFINSST"},
                    {"TRIBUTOS ABATIDOS", "LBLvTotABTTRIB"},
                    {"TRIBUTOS", "LBLvTotTRIB"},
                    {"SERVIÇOS E VENDAS", "LBLvTotServVdaNF"},
                    {"TOTAL DA NOTA", "LBLvTotNF"}},
                   3, 3480);
    // With no caption width given, a column of 5000 splits into 2750 for the caption and 2130 for
    // the value.
    mostrarRotulos(FRAFIN_RECEITA,
                   {{"MOEDA", "LBLSIGLATOTPEDIDO"},
                    {"SERVIÇOS", "LBLvTotServ"},
                    {"VENDAS", "LBLvTotVda"},
                    {"FATURADO", "LBLvTotFat"},
                    {"RECEITA", "LBLvRECEITA"},
                    {"NR FATURAMENTO", "LBLNR_FAT"},
                    {"NR FATURA", "LBLnFat"},
                    {"NR RECEITA", "LBLNR_RECEITA"}},
                   1, 5000);
    mostrarRotulos(FRAFIN_VALORES,
                   {{"MOEDA", "LBLSIGLATOTVENDA"},
                    {"VALOR FATURADO", "LBLvFat"},
                    {"VALOR VENDA", "LBLvVda"},
                    {"VALOR SERVIÇO", "LBLvSERV"}},
                   1, 5000);
    mostrarRotulos(FRAFIN_COBRANCA,
                   {{"FORMA DE PAGAMENTO", "LBLFORMA_OPFI"},
                    {"TIPO", "LBLTIPO_OPFI"},
                    {"OPERAÇÃO FINANCEIRA", "LBLOPERACAO_FINANCEIRA"},
                    {"PARCELAS", "LBLTPAR"},
                    {"ITEM DO PEDIDO", "LBLITEM_OCC"},
                    {"VENCIMENTO", "LBLDT_VCTO"},
                    {"MOEDA", "LBLMOEDA"}},
                   1, 8000);
    // the two texts of the invoice, each under its caption, as wide as the frame
    const int largura = 11520 - 240;
    criar<Rotulo>("LBLMINFADFISCO", 120, 300, 6000, 285, FRADADOSAD)->setText(QStringLiteral("INTERESSE DO FISCO"));
    criar<Rotulo>("LBLMINFADCPL", 120, 2520, 6000, 285, FRADADOSAD)
        ->setText(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"));
    // Each text box is 1800 high: the first ends at 2400, above the second caption at 2520, and
    // the second ends at 4620.
    for (const auto& [nome, topo] : {std::pair{"LBLinfAdFisco", 600}, std::pair{"LBLinfAdCpl", 2820}}) {
        Rotulo* r = controleComo<Rotulo>(QString::fromLatin1(nome));
        r->setParent(FRADADOSAD);
        r->setGeometry(px(120), px(topo), px(largura), px(1800));
        r->setWordWrap(true);
        // Qt centres a label's text vertically by default, and a short text would then float in
        // the middle of a box this high.
        r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        r->show();
    }
}

// Lays out the search page: the incoming invoice at the top left, the filters, and the row of
// boxes that search for one unit. The entry of the invoice and the invoice chosen are two frames
// in the same place, of which one is meant to be visible at a time.
void FATLOG_FRMFATSERV_RMX::criarPesquisa(QWidget* f)
{
    // the incoming invoice: its entry and, once found, the invoice chosen
    tabela<Moldura>(f, {{&FRANOTAENTRADA, "FRANOTAENTRADA", 120, 300, 5400, 1020, ""},
                        {&FRANOTAENTRADA_SELECIONADA, "FRANOTAENTRADA_SELECIONADA", 120, 300, 5400, 1020,
                         "NOTA FISCAL DE ENTRADA"}});
    tabela<Rotulo>(FRANOTAENTRADA,
                   {{&LBLMDOCTERCEIRO, "LBLMDOCTERCEIRO", 120, 240, 5100, 285, "NOTA FISCAL DE ENTRADA - NR / DATA"}});
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNR_NFE, "TXTNR_NFE", 120, 600, 2400, 315}});
    tabela<MascaraEdicao>(FRANOTAENTRADA, {{&MSKDT_NFE, "MSKDT_NFE", 2640, 600, 1500, 315}});
    // A blank in this mask is not an empty text, so code that tests for a missing date has to
    // allow for the mask's own characters.
    MSKDT_NFE->setMaskValue(QStringLiteral("##/##/####"));
    tabela<Rotulo>(FRANOTAENTRADA_SELECIONADA, {{&LBLDF, "LBLDF", 120, 480, 5100, 285}});

    tabela<Rotulo>(f, {{&LBLMORDENAR, "LBLMORDENAR", 5760, 300, 2000, 285, "Ordenar Por"},
                       {nullptr, "LBLMSITITEM", 8400, 300, 2000, 285, "SIT ITEM "},
                       {&LBLMSETOR, "LBLMSETOR", 120, 1500, 11000, 285},
                       {nullptr, "LBLMCTRLI", 120, 2400, 2400, 285, "CTRLI"},
                       {nullptr, "LBLMSERIE", 2760, 2400, 3000, 285, "SERIE"},
                       {nullptr, "LBLMPN_CLIENTE", 6000, 2400, 3000, 285, "PN CLIENTE"}});
    tabela<Combo>(f, {{&CMBORDENAR, "CMBORDENAR", 5760, 620, 2400, 315},
                      {&CMBSITITEM, "CMBSITITEM", 8400, 620, 2400, 315},
                      {&CMBNOME_DEPTO, "CMBNOME_DEPTO", 120, 1860, 5400, 315},
                      {&CMBNOME_SETOR, "CMBNOME_SETOR", 5760, 1860, 5400, 315}});
    // one caption over both combos, each word over its own
    LBLMSETOR->setLegendasSobre({{QStringLiteral("DEPARTAMENTO"), CMBNOME_DEPTO}, {QStringLiteral("SETOR"), CMBNOME_SETOR}});
    // According to their hints these three boxes start a search on Enter, so their work hangs on
    // the key events bound in ligarEventos and not on BTPESQUISAR.
    tabela<CaixaTexto>(f, {{&TXTNUMERO, "TXTNUMERO", 120, 2760, 2400, 315},
                           {&TXTSERIE, "TXTSERIE", 2760, 2760, 3000, 315},
                           {&TXTPN_CLIENTE, "TXTPN_CLIENTE", 6000, 2760, 3000, 315}});
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O CTRLI  DO PRODUTO E TECLE ENTER"));
    TXTSERIE->setToolTip(QStringLiteral("INFORME O NUMERO DE SERIE   DO PRODUTO E TECLE ENTER"));
    TXTPN_CLIENTE->setToolTip(QStringLiteral("INFORME O PARTNUMBER DO PRODUTO E TECLE ENTER"));
}

// The tables pair a control pointer with a method. The pointers are read when the table is built,
// so a control or menu entry created afterwards stays unbound. Some of these handlers are also
// called straight from the code, such as LBLDF_Click and CMBTIPORAZAO_Click, and so cannot count
// on a real click.
void FATLOG_FRMFATSERV_RMX::ligarEventos()
{
    using Tela = FATLOG_FRMFATSERV_RMX;
    // Labels take clicks here as well as buttons, lists and grids: the captions and shown values
    // of the search, such as LBLRAZAOSOCIAL and LBLDF, have handlers of their own.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {MNU_RMX_ESTORNAR, &Tela::MNU_RMX_ESTORNAR_Click},
                     {MNU_RMX_REIMPRIMIR, &Tela::MNU_RMX_REIMPRIMIR_Click},
                     {MNU_RMX_REPARO, &Tela::MNU_RMX_REPARO_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {LBLTIPORS, &Tela::LBLTIPORS_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {LBLMDOCTERCEIRO, &Tela::LBLMDOCTERCEIRO_Click},
                     {LBLDF, &Tela::LBLDF_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {LBLMORDENAR, &Tela::LBLMORDENAR_Click},
                     {CMBSITITEM, &Tela::CMBSITITEM_Click},
                     {CMBNOME_DEPTO, &Tela::CMBNOME_DEPTO_Click},
                     {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_Click},
                     {LBLMSETOR, &Tela::LBLMSETOR_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {GRIDPEDIDO, &Tela::GRIDPEDIDO_Click},
                     {GRIDRELDADOS, &Tela::GRIDRELDADOS_Click},
                     {BTDETALHAR, &Tela::BTDETALHAR_Click},
                     {BTANULARSEL, &Tela::BTANULARSEL_Click},
                     {CMBTIPO_EMB, &Tela::CMBTIPO_EMB_Click},
                     {CMBNOME_FRETE, &Tela::CMBNOME_FRETE_Click},
                     {CMBMODALIDADE_FRETE, &Tela::CMBMODALIDADE_FRETE_Click},
                     {CMBTIPO_CTRLS, &Tela::CMBTIPO_CTRLS_Click},
                     {CMBTIPO_COLETA, &Tela::CMBTIPO_COLETA_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {BTTRANSPORTE, &Tela::BTTRANSPORTE_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {CMBTIPO_ENTREGA, &Tela::CMBTIPO_ENTREGA_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {CMBRECUSA, &Tela::CMBRECUSA_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTDESMARCAR, &Tela::BTDESMARCAR_Click}});
    // These three fields also have a key handler below, so an entry can be dealt with both while
    // typing and on leaving the field.
    processo::ligar(this, &Eventos::LostFocus,
                    {{TXTNR_NFE, &Tela::TXTNR_NFE_LostFocus},
                     {MSKDT_NFE, &Tela::MSKDT_NFE_LostFocus},
                     {TXTQTD_VOL, &Tela::TXTQTD_VOL_LostFocus}});
    // A key handler gets the key code by reference: it may change it, or set it to 0 to drop the
    // key, as CMBSEL_KeyPress does.
    processo::ligarTeclas(this, {{CMBSEL, &Tela::CMBSEL_KeyPress},
                                 {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_KeyPress},
                                 {TXTNR_NFE, &Tela::TXTNR_NFE_KeyPress},
                                 {MSKDT_NFE, &Tela::MSKDT_NFE_KeyPress},
                                 {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {TXTSERIE, &Tela::TXTSERIE_KeyPress},
                                 {TXTPN_CLIENTE, &Tela::TXTPN_CLIENTE_KeyPress},
                                 {TXTQTD_VOL, &Tela::TXTQTD_VOL_KeyPress},
                                 {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_KeyPress},
                                 {TXTRMX, &Tela::TXTRMX_KeyPress}});
}

// ---------------------------------------------------------------------------------------------
// Start and identity

void FATLOG_FRMFATSERV_RMX::Form_Load()
{
    // The steps and most handlers run their body as a lambda inside trap, under a code and the
    // method's name. A return in such a body leaves the lambda alone, so anything written after
    // the trap call would still run.
    trap("L-0243-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("FATLOG-RMX-SERV");
        G_OCIOSO = QStringLiteral("NAO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // The context says who opened the window or which mode the menu chose. It is copied into
        // LBLOUTROFORM because the later steps read the label and not the global.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLOUTROFORM->setText(G_CONTEXTO);
        // The first step comes last, since the INICIAR step already reads the context label filled
        // above.
        irPara("INICIAR");
    });
}

// CMBSEL_Click puts the new step word into LBLPROCESSO before it calls this, so that the screen is
// prepared for the step just chosen.
void FATLOG_FRMFATSERV_RMX::INICIAR_TELA()
{
    trap("L-0243-00002", "INICIAR_TELA", [this] { prepararTela({"GERAR", "SEL"}); });
}

// The context selects one of two procedures. FATSERV-RMX is the sending of material; any other
// text, an empty one or the menu's ESTORNAR, REIMPRIMIR and REPARO included, leads to the CMER
// procedure. Much of the later branching compares LBLPRC with these two codes.
void FATLOG_FRMFATSERV_RMX::IDENTIFICAR_FORMULARIO()
{
    trap("L-0243-00001", "IDENTIFICAR_FORMULARIO", [this] {
        // The same number stands in the middle of this window's trap codes (L-0243-...).
        V.CODIGO_FORMULARIO = 243;
        if (LBLOUTROFORM->text() == QLatin1String("FATSERV-RMX")) {
            LBLPRC->setText(PRC_FATURAMENTO_RMX.texto());
            LBLMDADOS->setText(QStringLiteral("FATURAMENTO SERVIÇO-RMX"));
        } else {
            LBLPRC->setText(PRC_CMER_FATURAMENTO_RMX.texto());
            LBLMDADOS->setText(QStringLiteral("CMER-FATSERV-RMX"));
        }
        // Reads the procedure back from LBLPRC, so the branch above has to have filled it. The
        // process list below is filtered by the same label.
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        const QString tabelaPse = QStringLiteral("meridano_doc_pse_processo");
        if (LBLMDADOS->text() == QLatin1String("CMER-FATSERV-RMX"))
            services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, tabelaPse, QStringLiteral("SEL"), *LBLOUTROFORM,
                                                     QStringLiteral("PRC"), *LBLPRC);
        else
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, tabelaPse, QStringLiteral("SEL"), QStringLiteral("PRC"),
                                                *LBLPRC);
        const core::Sessao& s = core::SESSAO();
        // The log number stays in LBLnLOG because CMBSEL_Click opens the log of a chosen process
        // under it.
        LBLnLOG->setText(QString::number(
            core::ABRIR_LOG_FORMULARIO(s.nrLog(), s.ccumrd(), s.cms(), LBLPRC->text().toLongLong(), s.cus())));
    });
}

// Removes what an earlier protocol left in the entry fields, the state labels and V, so that the
// next one cannot be written with old keys. LBLPRC, LBLPSE and LBLPROCESSO are not in its lists:
// they say where the program is, not which shipment it holds. A new state label that belongs to
// one shipment should be added here.
void FATLOG_FRMFATSERV_RMX::LIMPAR_CAMPOS()
{
    trap("L-0243-00003", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* t : {TXTNR_NFE, TXTNUMERO, TXTSERIE, TXTRMX, TXTPN_CLIENTE, TXTOBS_RECUSA, TXTOBS_EM,
                              TXTQTD_VOL, TXTJUSTIFICATIVA})
            t->clear();
        OPTNORMAL->setChecked(true);
        // a reversal starts without a reason and unarmed
        CMBJUSTIFICATIVA->setTextValue(QString());
        CHKESTORNO->setValue(0);
        // the keys of the shipment written last are not the next one's
        for (Rotulo* r : {LBLIDtransp, LBLIDVolume, LBLNR_INS}) r->clear();
        // nor the invoice and receivable of a protocol shown before
        for (const char* r : {"LBLnFat", "LBLNR_RECEITA"}) definirLegenda(QString::fromLatin1(r), QString());
        CMBNOME_SETOR->setTextValue(QString());
        CMBSITITEM->setTextValue(QString());
        for (Rotulo* r : {LBLNR_FAT, LBLNR_FISCAL, LBLNR_OCC, LBLCRS, LBLCMZ, LBLIDtRS, LBLcSetor, LBLPRNF, LBLCODPROD,
                          LBLTPAR, LBLCCSP, LBLCFOPS, LBLcFRETE, LBLORDEMCOMPRA})
            r->clear();
        // Runs the handler of the chosen invoice's label directly, as if the user had clicked it.
        LBLDF_Click();
        // V holds working values next to the labels, among them FATURAR and COBRAR, which decide
        // whether the finance pages open. What a step needs from V has to be set after this reset.
        V.limpar();
        // the counts of a list searched before belong to that list
        LBLQTDEMBALA->setText(QStringLiteral("0"));
        LBLQTDE_SEL->setText(QStringLiteral("0"));
    });
}

// Fills the lists that the current step offers. MOSTRAR_OBJETOS preselects a department by its
// name in the ENVIAR step and counts on the department list loaded here. In a step with no branch
// here the lists stay as they are.
void FATLOG_FRMFATSERV_RMX::CARREGAR_COMBO()
{
    trap("L-0243-00004", "CARREGAR_COMBO", [this] {
        if (acaoEh("ENVIAR")) {
            listaFixa(*CMBTIPORAZAO, {"CLIENTE", "EMPRESA"}, "CLIENTE");
            // CLIENTE was selected by the code and not by the user, so the handler is called by
            // hand to let the rest of the screen follow that choice.
            CMBTIPORAZAO_Click();
            // Lists the departments marked S in SEL_SERV and not the whole table.
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                  QStringLiteral("NOME_DEPTO"), QStringLiteral("SEL_SERV"),
                                                  QStringLiteral("S"));
            services::CARREGAR_COMBO_TABELA(*CMBTIPO_ENTREGA, QStringLiteral("ztr_protocolo_envio_tipoentrega"),
                                            QStringLiteral("TIPO_ENTREGA"));
            // The condition of the items is offered for the process that sends to packing, with OK
            // preselected. For another process the list is not loaded.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM) {
                services::CARREGAR_COMBO_TABELA(*CMBSITITEM, QStringLiteral("OSZTR_SITITEM"),
                                                QStringLiteral("SIT_ITEM"));
                CMBSITITEM->setTextValue(QStringLiteral("OK"));
            }
            // Puts the invoice number first in the tab order, as the search for the units starts
            // from it.
            setTabIndex(TXTNR_NFE, 0);
            listaFixa(*CMBORDENAR,
                      {"Ordem de Serviço", "PN Cliente", "Razão Social", "Nr da NF Entrada", "Data Disponivel"},
                      "Ordem de Serviço");
            services::CARREGAR_COMBO_TABELA(*CMBMODALIDADE_FRETE, QStringLiteral("SIS_TRANSPORTE_MODFRETE"),
                                            QStringLiteral("MODALIDADE_FRETE"));
            services::CARREGAR_COMBO_TABELA(*CMBTIPO_EMB, QStringLiteral("derec_embalagem_idtipo"),
                                            QStringLiteral("TIPO_EMB"));
        } else if (acaoEh("SEL") && plataforma::Procedimento::lido(LBLPRC->text()) == PRC_FATURAMENTO_RMX) {
            // The list is emptied first because this step can be entered again, and the two
            // decisions would then appear twice. The blank text afterwards makes the user decide,
            // instead of accepting a default.
            CMBRECUSA->Clear();
            for (const QString& decisao : {RECUSA_RECEBER, RECUSA_RENVIAR}) CMBRECUSA->AddItem(decisao);
            CMBRECUSA->setTextValue(QString());
        } else if (acaoEh("INFORMAR") && plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_ESTORNAR_ENVIO) {
            // The reasons are loaded while the protocol number is still being asked for, so they
            // are ready when the SEL step opens the reversal page. They are limited to those of
            // the process in LBLPSE.
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"),
                                                   QStringLiteral("STATUS"), QStringLiteral("PSE"), *LBLPSE);
        }
    });
}

// Hides the buttons first and then shows those that are valid in any case for the step. Confirm,
// conclude, save and reverse are hidden here and not shown again, so code that wants one of them
// must show it after this method has run.
void FATLOG_FRMFATSERV_RMX::MOSTRAR_BOTOES()
{
    trap("L-0243-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BTCONFIRMAR, BTSAIR, BtConcluir, BtAbortar, BTRECUSAR, BtSalvar, BTPESQUISAR,
                         BTESTORNAR, BTREIMPRIMIR})
            b->hide();
        if (acaoEh("INICIAR")) {
            BTSAIR->show();
        } else if (acaoEh("GERAR")) {
            // While a shipment is being generated there is Abort and Cancel but no Exit, unlike in
            // the other steps.
            BtAbortar->show();
            BTCANCELAR->show();
        } else {
            // Reprinting needs a protocol on the screen, which is the case in the SEL step. While
            // the number is still being asked for (INFORMAR), the button stays hidden.
            if (acaoEh("SEL") && (plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_PROTOCOLO_RMX ||
                                  plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_ETIQUETAS_RMX))
                BTREIMPRIMIR->show();
            BTCANCELAR->show();
            BTSAIR->show();
        }
    });
}

// Switches a page and the frames that go with it together. MOSTRAR_OBJETOS hides both, so a tab
// made visible alone would open empty, and a frame shown alone would stay behind a hidden tab.
void FATLOG_FRMFATSERV_RMX::pagina(Abas& abas, int aba, std::initializer_list<QWidget*> molduras, bool mostrar)
{
    abas.setTabVisible(aba, mostrar);
    for (QWidget* m : molduras) m->setVisible(mostrar);
}

// Starts from a screen with the pages and frames hidden and then opens what the current step
// needs, so a branch does not have to know which step came before. Besides showing, some branches
// also load grids and set defaults. A new frame or page has to join the hiding at the top, or it
// will stay visible in the steps after its own.
void FATLOG_FRMFATSERV_RMX::MOSTRAR_OBJETOS()
{
    trap("L-0243-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(FRASTATUS_MERIDANO),
                           static_cast<QWidget*>(FRACONTROLE), static_cast<QWidget*>(LBLAJUDA)})
            w->hide();
        // The ENVIAR step locks this list, so it has to be released before another step begins.
        CMBSEL->setEnabled(true);
        TABGERAL->show();
        for (int a = 0; a < TABGERAL->Tabs(); ++a) TABGERAL->setTabVisible(a, false);
        TABPRENOTA->hide();
        TABFIN->hide();
        for (int a = 0; a < TABPRENOTA->Tabs(); ++a) TABPRENOTA->setTabVisible(a, false);
        for (int a = 0; a < TABFIN->Tabs(); ++a) TABFIN->setTabVisible(a, false);
        for (QWidget* m : {FRADESTINATARIO,
                           FRAPRODUTOS,
                           FRAPRODUTOSEL,
                           FRAFISCAL,
                           FRATRANSPORTE,
                           FRAINDUSTRIA,
                           FRADADOSAD,
                           FRARESULTADO,
                           FRAPESQUISA,
                           FRAESTORNAR,
                           FRADADOS,
                           FRAPRENOTA_EMISSAO,
                           FRAPRENOTA_PRENOTAFISCAL,
                           FRAPRENOTA_RMX,
                           FRAPRENOTA_RMX_RECUSADO,
                           FRAPRENOTA_IBM,
                           FRAPRENOTA_NFE,
                           FRAFIN_RECEITA,
                           FRAFIN_VALORES,
                           FRAFIN_COBRANCA,
                           FRARAZAOSOCIAL,
                           FRAMOSTRARRS,
                           FRATRANSPORTADORA,
                           FRACOLETA})
            m->hide();
        // Hiding the frame around them is not enough: in Qt they would come back when the frame is
        // shown. Hidden on their own, they stay so until they are shown by name.
        for (QWidget* w : {static_cast<QWidget*>(LBLMFRETE), static_cast<QWidget*>(CMBNOME_FRETE),
                           static_cast<QWidget*>(LBLTRANSPORTADORA)})
            w->hide();
        // the detail of an incoming-note item opens no screen in this version
        BTDETALHAR->hide();

        const bool ibm = LBLIBM->text() == QLatin1String("S");
        // The kind of pre-note (LBLPRNF) and LBLOFE decide two things below: whether the industry
        // page opens and whether LBLVEMIBM is shown.
        const PaginasPrenotaRmx paginas = PAGINAS_PRENOTA_RMX(LBLPRNF->text(), LBLOFE->text());
        // Shared by GERAR and SEL. Charging depends on invoicing: with FATURAR other than SIM no
        // finance page opens, even if COBRAR is SIM. With FATURAR SIM and COBRAR not SIM, the
        // first two pages open without the third.
        auto financeiro = [this] {
            if (V.FATURAR != QLatin1String("SIM")) return;
            pagina(*TABGERAL, ABA_FINANCEIRO, {TABFIN});
            pagina(*TABFIN, 0, {FRAFIN_RECEITA});
            pagina(*TABFIN, 1, {FRAFIN_VALORES});
            if (V.COBRAR == QLatin1String("SIM")) pagina(*TABFIN, 2, {FRAFIN_COBRANCA});
        };
        // GERAR and SEL open the pre-note through this one block, so a shipment being made and one
        // already stored show the same pages. The IBM page is added when LBLIBM holds S.
        auto prenota = [&] {
            pagina(*TABGERAL, ABA_PRENOTA, {TABPRENOTA});
            pagina(*TABPRENOTA, PRENOTA_EMISSAO, {FRAPRENOTA_EMISSAO});
            pagina(*TABPRENOTA, PRENOTA_FISCAL, {FRAPRENOTA_PRENOTAFISCAL});
            pagina(*TABPRENOTA, PRENOTA_RMX, {FRAPRENOTA_RMX});
            // LBLRMX itself sits on the first page and cannot stand on two, so this page has a
            // label of its own with a copy. The copy is taken now: a number written into LBLRMX
            // later does not reach it.
            definirLegenda(QStringLiteral("LBLNR_RMX_PRENOTA"), LBLRMX->text());
            if (ibm) {
                pagina(*TABPRENOTA, PRENOTA_IBM, {FRAPRENOTA_IBM});
                LBLVEMIBM->setVisible(paginas.vemIbm);
            }
            pagina(*TABPRENOTA, PRENOTA_NFE, {FRAPRENOTA_NFE});
            // The tab is selected after the pages are made visible, because hiding and showing
            // pages can change which one is current.
            TABPRENOTA->setTab(PRENOTA_EMISSAO);
        };

        if (acaoEh("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            // a mode the right-click menu chose says so: its list alone would change without a sign
            const QString modo = services::AJUDA_MODO_MENU(LBLOUTROFORM->text(), MODOS_RMX);
            // An empty text means that no menu mode is active, and the general help line is used.
            LBLAJUDA->setText(modo.isEmpty() ? AJUDA_INICIAR_RMX : modo);
            // The same page serves for information, search and reversal, so a step that opens it
            // also sets its caption; otherwise the word of an earlier step would remain.
            TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Informação"));
            pagina(*TABGERAL, ABA_PESQUISA, {FRADADOS});
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (acaoEh("ENVIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(
                QStringLiteral("SELECIONE A NOTA FISCAL DE ENTRADA E O CLIENTE ,MARQUE OS PRODUTOS QUE "
                               "DESEJA ENVIAR PARA EMBALAGEM COM UM DUPLO CLICK NA GRID"));
            // The process cannot be changed while units are being picked. The way out is Cancel,
            // which returns to INICIAR and releases the list.
            CMBSEL->setEnabled(false);
            TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Pesquisar"));
            // FRARAZAOSOCIAL stands on the form above the tabs and not on this page, but it is
            // shown along with it because the search needs the customer.
            pagina(*TABGERAL, ABA_PESQUISA, {FRAPESQUISA, FRARAZAOSOCIAL});
            // The laboratory is the default department. Its code goes into LBLcDepto first,
            // because the lookup of the name below reads the code from that label.
            LBLcDepto->setText(CDEPTO_LABORATORIO.texto());
            CMBNOME_DEPTO->setTextValue(
                core::BUSCAR_TEXTO_POR_CODIGO(LBLcDepto, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                              QStringLiteral("cDepto"), QStringLiteral("NOME_DEPTO")));
            // The name was set by the code, so the handler is called to do what a choice by the
            // user would do.
            CMBNOME_DEPTO_Click();
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (acaoEh("INFORMAR")) {
            FRAOPCAO->show();
            FRACONTROLE->show();
            TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Informação"));
            pagina(*TABGERAL, ABA_PESQUISA, {FRADADOS});
            TABGERAL->setTab(ABA_PESQUISA);
            TXTRMX->clear();
            // Focus works on a visible field, so it comes after both frames around the number have
            // been shown.
            SetFocus(TXTRMX);
        } else if (acaoEh("RECUSAR")) {
            FRAOPCAO->show();
            pagina(*TABGERAL, ABA_RESULTADO, {FRARESULTADO});
            CARREGAR_GRIDRME();
            TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Pesquisar"));
            pagina(*TABGERAL, ABA_PESQUISA, {FRAPESQUISA, FRARAZAOSOCIAL});
            FRACONTROLE->show();
            // From here on the step is SEL, so that a protocol chosen in the list is handled as
            // one to be shown. The SEL branch below does not run in this pass, as the chain has
            // already been decided, and the buttons were set while the step was still RECUSAR.
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            TABGERAL->setTab(ABA_RESULTADO);
        } else if (acaoEh("GERAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            // "Concluir" waits for the delivery type: the line says so
            LBLAJUDA->setText(AJUDA_CONCLUSAO_RMX(false));
            prenota();
            pagina(*TABGERAL, ABA_DEST_EMIT, {FRADESTINATARIO});
            pagina(*TABGERAL, ABA_PRODUTOS, {FRAPRODUTOS});
            CARREGAR_GRIDRELDADOS_SELECIONADOS();
            // Units and order items are both loaded before the additional texts are generated
            // below, as those texts take in the total and the units.
            CARREGAR_GRIDPEDIDO();
            // the texts once more, with this shipment's invoice total and units
            gerarDadosAdicionais(false);
            financeiro();
            pagina(*TABGERAL, ABA_TOTAL_FISCAL, {FRAFISCAL});
            pagina(*TABGERAL, ABA_TRANSPORTE, {FRATRANSPORTE});
            // Called once the transport frame is visible, to set the fields inside it for this
            // shipment.
            MOSTRAR_OBJETOS_TRANSPORTE();
            if (paginas.industria) {
                pagina(*TABGERAL, ABA_INDUSTRIA, {FRAINDUSTRIA});
                // the inputs' headings, without the inputs of a shipment concluded before
                AJUSTAR_GRIDINSUMO();
            }
            pagina(*TABGERAL, ABA_DADOS_AD, {FRADADOSAD});
            TABPRENOTA->setTab(PRENOTA_EMISSAO);
            // Opening the other pages must not decide where the user lands: a new shipment starts
            // at the first page of the pre-note.
            TABGERAL->setTab(ABA_PRENOTA);
        } else if (acaoEh("SEL")) {
            // The SEL step shows the status frame in place of the process choice, as a protocol is
            // already selected.
            FRASTATUS_MERIDANO->show();
            // a concluded protocol shows the delivery kind it stored (MOSTRAR_DADOS)
            if (plataforma::Procedimento::lido(LBLPRC->text()) != PRC_CMER_FATURAMENTO_RMX) {
                // The code and the text of the delivery type are set as a pair, because the code
                // is kept in V and not read from the list.
                V.CODIGO_TIPO_ENTREGA = 1;
                CMBTIPO_ENTREGA->setTextValue(QStringLiteral("1-EM MÃOS"));
            }
            prenota();
            // a refused protocol is settled on its own page: the decision and its remarks, which
            // the help line names (the design left it hidden there)
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO) {
                pagina(*TABPRENOTA, PRENOTA_RMX_RECUSADO, {FRAPRENOTA_RMX_RECUSADO});
                LBLAJUDA->setText(AJUDA_RMX_RECUSADO);
                LBLAJUDA->show();
            }
            pagina(*TABGERAL, ABA_DEST_EMIT, {FRADESTINATARIO});
            pagina(*TABGERAL, ABA_PRODUTOS, {FRAPRODUTOS});
            CARREGAR_GRIDRELDADOS();
            // Shipments to a customer or to a company load their items from the service side;
            // other kinds use the normal loader.
            if (plataforma::Codigo::lido(LBLIDtRMX->text()) == RMX_CLIENTE ||
                plataforma::Codigo::lido(LBLIDtRMX->text()) == RMX_EMPRESA)
                CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
            else CARREGAR_GRIDDEREC_RMX_RELDADOS_NORMAL();
            financeiro();
            pagina(*TABGERAL, ABA_TOTAL_FISCAL, {FRAFISCAL});
            pagina(*TABGERAL, ABA_TRANSPORTE, {FRATRANSPORTE});
            // In this procedure the transport data are those stored with the protocol, so they are
            // read back and not asked for.
            if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CMER_FATURAMENTO_RMX)
                MOSTRAR_TRANSPORTE_GRAVADO();
            // The reversal page opens next to the protocol, while the pre-note is selected below:
            // the user sees what is to be reversed before giving the reason.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_ESTORNAR_ENVIO) {
                TABGERAL->setTabCaption(ABA_PESQUISA, QStringLiteral("Estornar"));
                pagina(*TABGERAL, ABA_PESQUISA, {FRAESTORNAR});
            }
            TABPRENOTA->setTab(PRENOTA_EMISSAO);
            TABGERAL->setTab(ABA_PRENOTA);
        }
        // a reprint says what to type and what it prints
        if (const auto ajuda = AJUDA_REIMPRESSAO_RMX(LBLPSE->text(), LBLPROCESSO->text())) {
            // Placed after the branches, so the reprint text replaces whatever help line the step
            // has set.
            LBLAJUDA->setText(*ajuda);
            LBLAJUDA->show();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Process choice, cancel, exit, menu, keys

void FATLOG_FRMFATSERV_RMX::CMBSEL_Click()
{
    // In the sending procedure a choice starts work at once: it opens a log, sets the step and
    // prepares the screen. In the CMER procedure it goes to INFORMAR, where the user types the
    // number of an existing protocol.
    trap("L-0243-00009", "CMBSEL_Click", [this] {
        // A false result ends the handler before a log is closed or opened.
        if (!guardarProcessoEscolhido()) return;
        if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_FATURAMENTO_RMX) {
            const long long cus = core::SESSAO().cus();
            // The log of the process chosen before is closed first, so that two process logs of
            // this window are not open together.
            LBLCTRLE->setText(QString::number(core::FECHAR_LOG(QStringLiteral("FORMULARIO_PSE"), cus)));
            // The new log hangs under the window's own log, so LBLnLOG must have been filled by
            // IDENTIFICAR_FORMULARIO.
            V.NR_LOG_PROCESSO =
                core::ABRIR_LOG_PROCESSO(LBLnLOG->text().toLongLong(), LBLPSE->text().toLongLong(), cus);
            // A process other than these two leaves the step word as it was.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM)
                LBLPROCESSO->setText(QStringLiteral("ENVIAR"));
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO)
                LBLPROCESSO->setText(QStringLiteral("RECUSAR"));
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM) {
                if (const auto recusado = BUSCAR_RMX_RECUSADO(cus)) {
                    const QDate hoje = sistema::hoje();
                    const QString numero = QString::number(recusado->RMX);
                    // The comparison is by calendar day, not by 24 hours. A refusal on the 10th
                    // gives a warning to a send on the 10th, even late in the evening, and stops
                    // one on the 11th, even just after midnight.
                    if (recusado->DT_RRNC != hoje) {
                        // a refusal of an earlier day blocks every new send until it is dealt with
                        mensagem(QStringLiteral("POR FAVOR RECEBA O RMX RECUSADO ,PARA DEPOIS EFETUAR NOVA REMESSA , "
                                                "RMX RECUSADO >") +
                                 numero);
                        // Leaves before INICIAR_TELA, so the sending pages do not open. With a
                        // refusal of the same day there is no return, and the send goes on after
                        // the message.
                        return;
                    }
                    mensagem(QStringLiteral("EXISTE RMX RECUSADO NO SISTEMA ,POR FAVOR RECEBA O RMX PARA O SISTEMA NÃO "
                                            "BLOQUEAR ,APOS 1 DIA O SISTEMA BLOQUEIA A EMISSÃO E SO LIBERA APOS A "
                                            "DEFINIÇÃO DO RMX RECUSADO,POR FAVOR VERIFIQUE , RMX RECUSADO >") +
                             numero);
                }
            }
            INICIAR_TELA();
        } else {
            // No process log is opened on this path, unlike in the sending procedure above.
            irPara("INFORMAR");
        }
    });
}

void FATLOG_FRMFATSERV_RMX::CMBSEL_KeyPress(int& KeyAscii)
{
    // Setting the code to 0 drops the key, so typing cannot change the process and the choice is
    // made from the list.
    trap("L-0243-00014", "CMBSEL_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void FATLOG_FRMFATSERV_RMX::BTCANCELAR_Click()
{
    // Cancel does not go one step back but returns to the start, from whatever step it is pressed
    // in.
    trap("L-0243-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void FATLOG_FRMFATSERV_RMX::BTSAIR_Click()
{
    // Closing the logs is left to Form_Unload.
    trap("L-0243-00102", "BTSAIR_Click", [this] { Unload(); });
}

// Closes the process log before the window's log, the inner one first. Cancel is left as it came
// in, so this handler does not stop the window from closing.
void FATLOG_FRMFATSERV_RMX::Form_Unload(int& Cancel)
{
    (void)Cancel;
    trap("L-0243-00103", "Form_Unload", [this] {
        const long long cus = core::SESSAO().cus();
        LBLCTRLE->setText(QString::number(core::FECHAR_LOG(QStringLiteral("FORMULARIO_PSE"), cus)));
        LBLCTRLE->setText(QString::number(core::FECHAR_LOG(QStringLiteral("FORMULARIO"), cus)));
    });
}

// The global and the label have to change together: Form_Load copies one into the other just once,
// and later steps read the label. Both are set before the move to INICIAR, whose help line depends
// on the label.
void FATLOG_FRMFATSERV_RMX::trocarContexto(const char* contexto)
{
    G_CONTEXTO = QString::fromUtf8(contexto);
    LBLOUTROFORM->setText(G_CONTEXTO);
    irPara("INICIAR");
}

// The three menu entries change the mode of this window and open no other. Their words differ from
// FATSERV-RMX, so IDENTIFICAR_FORMULARIO takes them to the CMER procedure.
void FATLOG_FRMFATSERV_RMX::MNU_RMX_ESTORNAR_Click()
{
    trap("L-0243-00071", "MNU_RMX_ESTORNAR_Click", [this] { trocarContexto("ESTORNAR"); });
}

void FATLOG_FRMFATSERV_RMX::MNU_RMX_REIMPRIMIR_Click()
{
    trap("L-0243-00079", "MNU_RMX_REIMPRIMIR_Click", [this] { trocarContexto("REIMPRIMIR"); });
}

void FATLOG_FRMFATSERV_RMX::MNU_RMX_REPARO_Click()
{
    trap("L-0243-00072", "MNU_RMX_REPARO_Click", [this] { trocarContexto("REPARO"); });
}

// Uses the cp1252 table and not plain ASCII, so that accented letters of Portuguese are turned
// into capitals too. It runs for fields of this window because keyPreview is on.
void FATLOG_FRMFATSERV_RMX::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Button 2 is the right one, as the help line of the start tells the user; other buttons do
// nothing here.
void FATLOG_FRMFATSERV_RMX::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_RMX);
}

}  // namespace billing
