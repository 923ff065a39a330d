// The internal mail's controls: the process frame, the pages of TABGERAL, the buttons, and the
// events wired to their methods.

#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "comum.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "processo/ligacoes.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmcorreio;

// The order matters: ligarEventos wires controls that criarControles has created, and
// AJUSTAR_GRIDCORREIO needs GRIDCORREIO and BtImp to exist.
SIS_FRMCORREIO::SIS_FRMCORREIO() : TelaMensagem(QStringLiteral("SIS_FRMCORREIO"))
{
    setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA MERIDANO"));
    // The tables below are laid out against this width: TABGERAL ends at 120 + 11760 = 11880 and
    // BtSair at 10940 + 940 = 11880, which leaves 120 at the right edge.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
    AJUSTAR_GRIDCORREIO();
}

// Builds the controls from tables. Each entry gives the address of the member that receives the
// control, its object name, its place and, where it has one, its text. A parent must be created
// before its children, as FRAOPCAO is before its two lists.
void SIS_FRMCORREIO::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "CORREIO INTERNO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3000, 315}, {&CMBOPCAO, "CMBOPCAO", 3240, 300, 3240, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6840, 120, 5040, 720}});
    LBLAJUDA->setWordWrap(true);

    // the recipient's code stays beside the name shown
    ocultos(this, {{&LBLcUS_Dest, "LBLcUS_Dest"}});
    // Hidden labels that hold working values between events. CMBTIPO_REMETENTE_Click writes
    // LBLIDtREMT, CMBTIPORAZAO_Click writes LBLIDtRS, and GRIDRAZAO_Click writes LBLCRS, which
    // MOSTRAR_RAZAO reads back together with LBLIDtRS. They carry text, so numbers are converted
    // on the way in and out.
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLOUTROFORN, "LBLOUTROFORN"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLIDtREMT, "LBLIDtREMT"},
                   {&LBLIDcep, "LBLIDcep"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLTIPOCONSULTA, "LBLTIPOCONSULTA"},
                   {&LBLCLASSE, "LBLCLASSE"},
                   {&LBLSPS_MSG, "LBLSPS_MSG"}});

    // Has to run before the loops at the end of this method, which use lists and text boxes that
    // live on the pages.
    criarAbas();

    // The button row starts at 8160, just under TABGERAL, which ends at 960 + 7080 = 8040. BtImp
    // is created visible here and then hidden by AJUSTAR_GRIDCORREIO when the constructor ends; a
    // load that brings messages shows it again.
    tabela<Botao>(this, {{&BTENVIAR, "BTENVIAR", 120, 8160, 1000, 480, "SALVAR"},
                         {&BTLER, "BTLER", 1200, 8160, 1000, 480, "Ler Msg"},
                         {&BTARQUIVAR, "BTARQUIVAR", 2280, 8160, 1000, 480, "Arquivar"},
                         {&BTEXCLUIR, "BTEXCLUIR", 3360, 8160, 1000, 480, "Excluir"},
                         {&BtImp, "BtImp", 4440, 8160, 1000, 480, "Im&primir"},
                         {&BTCANCELAR, "BTCANCELAR", 8880, 8160, 1000, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9960, 8160, 900, 480, "Ajuda"},
                         {&BtSair, "BtSair", 10940, 8160, 940, 480, "&Sair"}});

    // These lists accept only their own entries, which matters where the chosen text is compared
    // with literals or looked up as a code. CMBDESTINATARIO and CMBCIDADE are not among them and
    // keep the mode they were created with.
    for (Combo* lista :
         {CMBSEL, CMBOPCAO, CMBORDENAR, CMBMSGPRONTA, CMBSTATUS_MSG, CMBTIPO_REMETENTE, CMBTIPORAZAO, CMBDOC, CMBFONE})
        lista->setEditable(false);
    // stored texts: no more than their columns hold
    for (CaixaTexto* caixa : {TXTASSUNTOPRI, TXTPESQUISA, TXTDOC}) caixa->setMaxLength(LIMITE_VARCHAR);
}

// Creates the pages and fills them by index. Pages 6 and 7 receive no controls here.
void SIS_FRMCORREIO::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 7080);
    // The position of a title is the page's number, and that number is written out elsewhere:
    // CMBTIPO_REMETENTE_Click opens pages 1, 2 and 4 by it. A title put in the middle would shift
    // every page after it, so a new one belongs at the end.
    TABGERAL->criarAbas({"Correio", QStringLiteral("Razão Social"), "Mensagem", "Nova Msg ", "Contato", "Mensagem(s)",
                         "Tab 6", "Tab 7", QStringLiteral("Informação")});
    // a few tabs at a time: every one of them in sight, never behind scroll arrows
    TABGERAL->setUsesScrollButtons(false);
    // Width of a full-width frame. A control inside such a frame starts at 120 and takes L - 240 =
    // 11280, so it ends at 11400 and leaves 120 on the right as well.
    const int L = 11520;

    // 0: the selected message's header
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRACORREIO, "FRACORREIO", 60, 60, L, 3300, "MENSAGEM SELECIONADA"}});
    // An entry with nullptr is a fixed caption: no member keeps it, and it can only be reached by
    // its object name. The entries with a member are the values. LBLNR_MSG and LBLPOSICAO_MSG are
    // filled by the double click on the mailbox grid.
    tabela<Rotulo>(FRACORREIO, {{nullptr, "LBLMNR_MSG", 120, 330, 1900, 285, "MENSAGEM Nº .:"},
                                {&LBLNR_MSG, "LBLNR_MSG", 2100, 330, 1400, 285},
                                {&LBLPOSICAO_MSG, "LBLPOSICAO_MSG", 3600, 330, 1600, 285},
                                {nullptr, "LBLMSTATUS_MSG", 5400, 330, 1500, 285, "PRIORIDADE .:"},
                                {&LBLSTATUS_MSG, "LBLSTATUS_MSG", 7000, 330, 4300, 285},
                                {nullptr, "LBLMTIPO_REMETENTE", 120, 750, 1900, 285, "REMETENTE .:"},
                                {&LBLTIPO_REMETENTE, "LBLTIPO_REMETENTE", 2100, 750, 3200, 285},
                                {nullptr, "LBLMcUS_Dest", 5400, 750, 1560, 285, "DESTINATARIO .:"},
                                {&LBLNOME_DEST, "LBLNOME_DEST", 7000, 750, 4300, 285},
                                {nullptr, "LBLMASSUNTO", 120, 1170, 1900, 285, "ASSUNTO .:"},
                                {&LBLASSUNTO, "LBLASSUNTO", 2100, 1170, 9200, 285},
                                {nullptr, "LBLMNOME_REDATOR", 120, 1590, 1900, 285, "REDATOR .:"},
                                {&LBLNOME_REDATOR, "LBLNOME_REDATOR", 2100, 1590, 9200, 285},
                                {nullptr, "LBLMNOME_EMITENTE", 120, 2010, 1900, 285, "EMITENTE .:"},
                                {&LBLNOME_EMITENTE, "LBLNOME_EMITENTE", 2100, 2010, 9200, 285},
                                {nullptr, "LBLMFCEMISSAO", 120, 2430, 3600, 285, "EMITIDO POR - DATA E HORA"},
                                {&LBLFCEMISSAO_CORREIO, "LBLFCEMISSAO_CORREIO", 120, 2790, 11200, 285}});

    // 1: the sender party: the party picked above, the search below
    QWidget* p1 = TABGERAL->pagina(1);
    // FRAGRID, FRADOC and FRATELEFONE share one rectangle, so only one of them may be visible at a
    // time; SELECIONAR_OPCAO_PESQUISA picks which. The title of FRAGRID is more than a caption: it
    // holds the search mode, and TXTPESQUISA_Change compares it with MODO_DIGITACAO, so any other
    // title turns the search while typing off.
    tabela<Moldura>(p1, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 60, 60, L, 2520, "RAZÃO SOCIAL"},
                         {&FRAOPCSTRAZAO, "FRAOPCSTRAZAO", 60, 2640, 3600, 1380, "OPÇOES  CONSUTA"},
                         {&FRAGRID, "FRAGRID", 3720, 2640, 7860, 1380, MODO_ENTER},
                         {&FRADOC, "FRADOC", 3720, 2640, 7860, 1380, ""},
                         {&FRATELEFONE, "FRATELEFONE", 3720, 2640, 7860, 1380, ""}});
    // MOSTRAR_RAZAO fills these values and LIMPAR_CLIENTE empties them, except for LBLRAZAOSOCIAL
    // and LBLTIPORAZAO, which it leaves alone. A new value label here normally needs a line in
    // both methods.
    tabela<Rotulo>(FRARAZAOSOCIAL, {{nullptr, "LBLMRAZAO", 120, 300, 1500, 285, "RAZÃO SOCIAL .:"},
                                    {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 1680, 300, 6000, 285},
                                    {&LBLTIPORAZAO, "LBLTIPORAZAO", 7800, 300, 3600, 285},
                                    {nullptr, "LBLMENDERECO", 120, 720, 1500, 285, "ENDEREÇO .:"},
                                    {&LBLENDERECO, "LBLENDERECO", 1680, 720, 5400, 285},
                                    {nullptr, "LBLMNUMERO", 7200, 720, 600, 285, "Nº .:"},
                                    {&LBLNUMERO, "LBLNUMERO", 7860, 720, 1200, 285},
                                    {&LBLCOMPLEMENTO, "LBLCOMPLEMENTO", 9120, 720, 2280, 285},
                                    {nullptr, "LBLMBAIRRO", 120, 1140, 1500, 285, "BAIRRO .:"},
                                    {&LBLBAIRRO, "LBLBAIRRO", 1680, 1140, 3600, 285},
                                    {nullptr, "LBLMCIDADE", 5400, 1140, 1000, 285, "CIDADE .:"},
                                    {&LBLCIDADE, "LBLCIDADE", 6480, 1140, 3000, 285},
                                    {&LBLCEP, "LBLCEP", 9600, 1140, 1800, 285},
                                    {nullptr, "LBLMTELEFONE", 120, 1560, 1500, 285, "FONE .:"},
                                    {&LBLddd, "LBLddd", 1680, 1560, 600, 285},
                                    {&LBLTELEFONE, "LBLTELEFONE", 2340, 1560, 2000, 285},
                                    {nullptr, "LBLMemail", 4440, 1560, 1000, 285, "E-MAIL .:"},
                                    {&LBLemail, "LBLemail", 5520, 1560, 5880, 285},
                                    {nullptr, "LBLMCONTATO", 120, 1980, 1500, 285, "CONTATO .:"},
                                    {&LBLCONTATO_PRINCIPAL, "LBLCONTATO_PRINCIPAL", 1680, 1980, 4000, 285},
                                    {nullptr, "LBLMDOCUMENTO", 5800, 1980, 1400, 285, "DOCUMENTO .:"},
                                    {&LBLCNPJCPF, "LBLCNPJCPF", 7260, 1980, 2000, 285},
                                    {&LBLIERG, "LBLIERG", 9360, 1980, 2040, 285}});
    // This label works as a button: its click starts the choice of another party. The cursor and
    // the tooltip are the only signs of that.
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setToolTip(QStringLiteral("CLIQUE PARA SELECIONAR OUTRA RAZÃO SOCIAL"));
    // Created empty; CMBTIPO_REMETENTE_Click fills it each time the sender is a party.
    tabela<Combo>(FRAOPCSTRAZAO, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 120, 300, 3360, 315}});
    tabela<Opcao>(FRAOPCSTRAZAO, {{&OPTPESQ_NOME, "OPTPESQ_NOME", 120, 780, 900, 285, "NOME"},
                                  {&OPTPESQ_DOCUMENTO, "OPTPESQ_DOCUMENTO", 1080, 780, 1500, 285, "DOCUMENTO"},
                                  {&OPTPESQFONE, "OPTPESQFONE", 2640, 780, 840, 285, "FONE"}});
    // Search by name is the starting choice. The option's Click handler is attached later, in
    // ligarEventos, so setting the value here cannot run the search set-up on a half-built screen.
    OPTPESQ_NOME->setValue(true);
    // Both labels react to a click: the first switches the search mode, the second empties the
    // search text.
    tabela<Rotulo>(FRAGRID, {{&LBLMNOMECLIENTE, "LBLMNOMECLIENTE", 120, 330, 1400, 285, "RAZÃO SOCIAL"},
                             {&LBLLIMPARPESQUISA, "LBLLIMPARPESQUISA", 6180, 330, 1560, 285, "LIMPAR PESQUISA"}});
    tabela<CaixaTexto>(FRAGRID, {{&TXTPESQUISA, "TXTPESQUISA", 1560, 300, 4500, 315}});
    // Where the typed text must match in the name: anywhere, at the start or at the end. These
    // options have FRAGRID as parent, apart from the search kinds in FRAOPCSTRAZAO, and each set
    // has its own default.
    tabela<Opcao>(FRAGRID, {{&OPTQQPARTE, "OPTQQPARTE", 1560, 780, 1300, 285, "Q.Q PARTE"},
                            {&OPTCOMECA, "OPTCOMECA", 3000, 780, 1300, 285, "COMEÇO"},
                            {&OPTFIM, "OPTFIM", 4440, 780, 900, 285, "FIM"}});
    OPTQQPARTE->setValue(true);
    tabela<Combo>(FRADOC, {{&CMBDOC, "CMBDOC", 120, 300, 1200, 315}});
    tabela<Rotulo>(FRADOC, {{&LBLMDOC, "LBLMDOC", 1440, 330, 4800, 285, "INFORME O DOCUMENTO"}});
    // The two masks and the plain box below lie on the same spot, and CMBDOC_Click shows the one
    // that fits the document kind.
    tabela<MascaraEdicao>(FRADOC,
                          {{&MSKCNPJ, "MSKCNPJ", 120, 780, 2400, 315}, {&MSKCPF, "MSKCPF", 120, 780, 2400, 315}});
    tabela<CaixaTexto>(FRADOC, {{&TXTDOC, "TXTDOC", 120, 780, 2400, 315}});
    // The CNPJ mask takes 2 + 3 + 3 + 4 + 2 = 14 digits and the CPF mask 3 + 3 + 3 + 2 = 11.
    // Whether a mask is still blank is tested against its textoVazio(), not against an empty
    // string.
    MSKCNPJ->setMaskValue(QStringLiteral("##.###.###/####-##"));
    MSKCPF->setMaskValue(QStringLiteral("###.###.###-##"));
    tabela<Combo>(FRATELEFONE, {{&CMBFONE, "CMBFONE", 120, 300, 1800, 315}});
    // CMBFONE_Click compares the chosen text with these same words. A kind added here without a
    // branch there would keep the previous prompt.
    for (const char* k : {"CELULAR", "RESIDENCIAL", "COMERCIAL"}) CMBFONE->AddItem(u(k));
    tabela<Rotulo>(FRATELEFONE, {{&LBLMTEL, "LBLMTEL", 2040, 330, 4800, 285, "INFORME O TELEFONE E TECLE ENTER"}});
    tabela<MascaraEdicao>(FRATELEFONE, {{&MSKFONE, "MSKFONE", 120, 780, 1500, 315}});
    MSKFONE->setMaskValue(u(MASCARA_TEL));
    GRIDRAZAO = criar<Grade>("GRIDRAZAO", 60, 4080, L, 2400, p1);
    // Leaves FRAGRID as the visible one of the three stacked frames, in step with the default
    // search by name.
    for (QWidget* w : {static_cast<QWidget*>(FRADOC), static_cast<QWidget*>(FRATELEFONE)}) w->hide();

    // 2: subject and text
    QWidget* p2 = TABGERAL->pagina(2);
    // The three frames of this page are handled as a set: CMBTIPO_REMETENTE_Click names all of
    // them whenever it prepares page 2, so a new frame here must be added there too.
    tabela<Moldura>(p2, {{&FRAREDACAO, "FRAREDACAO", 60, 60, 7800, 900, "REDIGIR MENSAGEM"},
                         {&FRAMSGPRONTA, "FRAMSGPRONTA", 7920, 60, 3660, 900, "PRINCIPAIS MENSAGENS"},
                         {&FRAMENSAGEM, "FRAMENSAGEM", 60, 1020, L, 5400, "MENSAGEM"}});
    tabela<Rotulo>(FRAREDACAO, {{nullptr, "LBLMASSUNTOPRI", 120, 390, 2000, 285, "ASSUNTO PRINCIPAL"}});
    tabela<CaixaTexto>(FRAREDACAO, {{&TXTASSUNTOPRI, "TXTASSUNTOPRI", 2160, 360, 5520, 315}});
    tabela<Combo>(FRAMSGPRONTA, {{&CMBMSGPRONTA, "CMBMSGPRONTA", 120, 360, 3420, 315}});
    // The message text gets its limit from limitarAoTexto in ligarEventos, while the one-line
    // subject above gets its own from setMaxLength in criarControles.
    tabela<CaixaTextoMultilinha>(FRAMENSAGEM, {{&TXTASSUNTO, "TXTASSUNTO", 120, 300, L - 240, 4980}});

    // 3: the new message: priority, recipient, sender type
    QWidget* p3 = TABGERAL->pagina(3);
    // FRAUSUARIO, with the list, and FRAUSUARIO_SEL, with the recipient already chosen, occupy the
    // same place and take turns. LBLDESTINATARIO_Click goes from the second back to the first.
    tabela<Moldura>(p3, {{&FRAANOTAR, "FRAANOTAR", 60, 60, 6000, 1000, "NOVA MENSAGEM"},
                         {&FRAUSUARIO, "FRAUSUARIO", 60, 1140, 6000, 1000, "USUARIO-DESTINATARIO"},
                         {&FRAUSUARIO_SEL, "FRAUSUARIO_SEL", 60, 1140, 6000, 1000, "USUARIO-DESTINATARIO"},
                         {&FRAANOTAR_MSG, "FRAANOTAR_MSG", 60, 2220, 6000, 1000, "MENSAGEM"}});
    tabela<Rotulo>(FRAANOTAR, {{nullptr, "LBLMSTATUS", 120, 450, 1500, 285, "PRIORIDADE .:"}});
    tabela<Combo>(FRAANOTAR, {{&CMBSTATUS_MSG, "CMBSTATUS_MSG", 1680, 420, 3000, 315}});
    tabela<Combo>(FRAUSUARIO, {{&CMBDESTINATARIO, "CMBDESTINATARIO", 120, 420, 5700, 315}});
    tabela<Rotulo>(FRAUSUARIO_SEL, {{&LBLDESTINATARIO, "LBLDESTINATARIO", 120, 450, 3900, 285},
                                    {&LBLCUS, "LBLCUS", 4140, 450, 800, 285},
                                    {&LBLsMSG, "LBLsMSG", 5040, 450, 800, 285}});
    // Another label that acts as a button; its click is wired in ligarEventos.
    LBLDESTINATARIO->setCursor(Qt::PointingHandCursor);
    LBLDESTINATARIO->setToolTip(QStringLiteral("CLIQUE PARA ESCOLHER OUTRO DESTINATARIO"));
    tabela<Rotulo>(FRAANOTAR_MSG, {{nullptr, "LBLMREMETENTE", 120, 450, 1500, 285, "REMETENTE .:"}});
    tabela<Combo>(FRAANOTAR_MSG, {{&CMBTIPO_REMETENTE, "CMBTIPO_REMETENTE", 1680, 420, 4140, 315}});

    // 4: the new contact and its address
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRACONTATO, "FRACONTATO", 60, 60, L, 2400, "Contato"}});
    tabela<Rotulo>(FRACONTATO, {{nullptr, "LBLMCIDADE_NOVO", 120, 1590, 1500, 285, "CIDADE .:"}});
    criarContatoNovo(FRACONTATO, {"LBLMCONTATO_NOVO", "LBLMCEP", "LBLMTEL_NOVO", "LBLMFAX"});
    // not in the original design: a text box the start empties
    TXTREDACAO = criarOculto<CaixaTexto>("TXTREDACAO", FRACONTATO);

    // 5: the mailbox
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRAMSG_CORREIO, "FRAMSG_CORREIO", 60, 60, L, 6480, ""}});
    tabela<Rotulo>(FRAMSG_CORREIO, {{nullptr, "LBLMORDENAR", 120, 330, 1500, 285, "ORDENAR POR .:"},
                                    {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 4300, 330, 4000, 285}});
    tabela<Combo>(FRAMSG_CORREIO, {{&CMBORDENAR, "CMBORDENAR", 1680, 300, 2400, 315}});
    // Only the empty grid is made here. Its columns and titles come from AJUSTAR_GRIDCORREIO, at
    // the end of the constructor. Its place is relative to the frame: 720 + 5640 = 6360, inside
    // the frame's height of 6480.
    GRIDCORREIO = criar<Grade>("GRIDCORREIO", 120, 720, L - 240, 5640, FRAMSG_CORREIO);
    // There is no count to show before a load; CARREGAR_GRIDCORREIO shows the label once messages
    // were found.
    LBLITENSELECIONADOS->hide();

    // 8: the start page
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 6480, "CORREIO INTERNO MERIDANO"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLINFORMACAO", 240, 480, L - 480, 1500,
                               "ESCOLHA NA LISTA ACIMA: CONSULTAR, PARA LER AS SUAS MENSAGENS; ANOTAR, PARA ESCREVER "
                               "UMA MENSAGEM A OUTRO USUARIO DO SISTEMA."}});
    // The label was created without a member, so it is fetched by object name; the string must
    // stay equal to the one in the table above.
    controleComo<Rotulo>("LBLINFORMACAO")->setWordWrap(true);
}

// Connects the controls to their methods. The tables take the pointers as they are at this moment,
// so each control must already exist.
void SIS_FRMCORREIO::ligarEventos()
{
    limitarAoTexto(TXTASSUNTO);
    using Tela = SIS_FRMCORREIO;
    // One pair per control, all for a single click. GRIDRAZAO picks its party here with one click,
    // while the mailbox grid needs a double click and is wired apart, below.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {CMBMSGPRONTA, &Tela::CMBMSGPRONTA_Click},
                     {CMBDESTINATARIO, &Tela::CMBDESTINATARIO_Click},
                     {CMBSTATUS_MSG, &Tela::CMBSTATUS_MSG_Click},
                     {CMBTIPO_REMETENTE, &Tela::CMBTIPO_REMETENTE_Click},
                     {CMBCIDADE, &Tela::CMBCIDADE_Click},
                     {LBLDESTINATARIO, &Tela::LBLDESTINATARIO_Click},
                     {BTENVIAR, &Tela::BTENVIAR_Click},
                     {BTLER, &Tela::BTLER_Click},
                     {BTARQUIVAR, &Tela::BTARQUIVAR_Click},
                     {BTEXCLUIR, &Tela::BTEXCLUIR_Click},
                     {BtImp, &Tela::BtImp_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {CMBDOC, &Tela::CMBDOC_Click},
                     {CMBFONE, &Tela::CMBFONE_Click},
                     {LBLMNOMECLIENTE, &Tela::LBLMNOMECLIENTE_Click},
                     {LBLLIMPARPESQUISA, &Tela::LBLLIMPARPESQUISA_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {GRIDRAZAO, &Tela::GRIDRAZAO_Click}});
    processo::ligar(this, &Eventos::DblClick, {{GRIDCORREIO, &Tela::GRIDCORREIO_DblClick}});
    processo::ligar(this, &Eventos::Change, {{TXTPESQUISA, &Tela::TXTPESQUISA_Change}});
    // Key handlers take the key by reference, so they can change it: a handler that sets it to 0
    // discards the key.
    processo::ligarTeclas(this, {{MSKCEP, &Tela::MSKCEP_KeyPress}, {TXTPESQUISA, &Tela::TXTPESQUISA_KeyPress}});

    // Builds the handler for one search option. All three options run the same method and differ
    // only in the code and name passed to trap. The two pointers are copied into the returned
    // lambda and stay valid because the callers pass string literals.
    auto opcao = [this](const char* codigo, const char* nome) {
        return [this, codigo, nome] { trap(codigo, nome, [this] { SELECIONAR_OPCAO_PESQUISA(); }); };
    };
    OPTPESQ_NOME->Click = opcao("P029051", "OPTPESQ_NOME_Click ");
    OPTPESQ_DOCUMENTO->Click = opcao("P029050", "OPTPESQ_DOCUMENTO_Click ");
    OPTPESQFONE->Click = opcao("P029052", "OPTPESQFONE_Click");
    // The four inputs share one key handler, which receives the input itself along with the code
    // and name for trap. The lambdas capture this and read the member when the key arrives.
    TXTDOC->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(TXTDOC, "P029059", "TXTDOC_KeyPress", k); };
    MSKCPF->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKCPF, "P029062", "MSKCPF_KeyPress", k); };
    MSKCNPJ->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKCNPJ, "P029063", "MSKCNPJ_KeyPress", k); };
    MSKFONE->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKFONE, "P029061", "MSKTEL_KeyPress", k); };
}

}  // namespace desk
