/*
 * Builds the purchase-request screen, wires its events and rearranges it for each action word.
 * Form_Load keeps the context it was opened with in LBLOUTROFORM and starts at "INICIAR"; from
 * there each INICIAR_TELA goes through prepararTela, which calls the steps defined here.
 * IDENTIFICAR_FORMULARIO turns the context into a procedure and its process list, CARREGAR_COMBO
 * fills the priority lists a word needs, and MOSTRAR_OBJETOS hides everything before opening the
 * pages, panels and buttons of the current word. Labels carry the state from one word to the next,
 * and the fields are emptied only at "INICIAR", so later words build on what earlier ones left.
 */
#include "COMPRA_FRMSOLICITACOMPRA.h"

#include "purchasing/codigos.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "processo/ligacoes.h"

#include "platform/cp1252.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

// The request list stands low in its panel where the supervisor's list and the conclusion place it
// (its foot 8535 twips down): that panel, the tabs and the window are taller than the design's 9000
// twips by as much, and the buttons stand that much lower, under the tabs.
constexpr int ALTURA_RESULTADO = 8640;
// 8640 - 6300 = 2340 twips, where 6300 is the height of an ordinary page panel (A in
// criarControles). The window, the tabs and both button rows grow by this same amount, so changing
// ALTURA_RESULTADO moves them together.
constexpr int ACRESCIMO = ALTURA_RESULTADO - 6300;
// The rows come to 10320 and 10800. The tabs end at 960 + 6900 + 2340 = 10200, which leaves 120
// twips above the first row, and the second row ends at 11220, inside the window's 11340.
constexpr int LINHA_BOTOES_1 = 7980 + ACRESCIMO, LINHA_BOTOES_2 = 8460 + ACRESCIMO;

}  // namespace

const QString COMPRA_FRMSOLICITACOMPRA::AJUDA_ITENS = QStringLiteral(
    "SELECIONANDO ITEMS PARA O PEDIDO DE SOLICITAÇÃO DE COMPRA,TECLE ESTOQUE PARA INCLUIR NOVOS ITEMS , OU DE UM DUPLO "
    "CLICK NO ITEM NA GRID DE PRODUTO PARA ALTERAR O ITEM");
const QString COMPRA_FRMSOLICITACOMPRA::AJUDA_POSICAO =
    QStringLiteral("INFORME A QTDE E O STATUS E A POSIÇÃO TOMADA PELO SUPERVISOR");

COMPRA_FRMSOLICITACOMPRA::COMPRA_FRMSOLICITACOMPRA() : TelaSolicitacao("COMPRA_FRMSOLICITACOMPRA")
{
    setWindowTitle(QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    setFixedSize(px(12000), px(9000 + ACRESCIMO));
    keyPreview = true;
    // The controls must exist before ligarEventos, which writes the handlers through their member
    // pointers.
    criarControles();
    ligarEventos();
}

void COMPRA_FRMSOLICITACOMPRA::criarControles()
{
    // the option panel as narrow as its process list (CMBOPCAO stays hidden), so that the help
    // line beside it holds its longest help whole, in the 8-point type the item list gives it
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 4500, 780, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3900, 315}, {&CMBOPCAO, "CMBOPCAO", 4080, 300, 300, 315}});
    CMBOPCAO->hide();
    // the longest help (four lines and more) whole, from the top down to the tabs
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 4740, 0, 7140, 950}});
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBLAJUDA->setFontSize(7);

    // State rather than display: these labels hold the action word, the identity codes and the
    // context the screen was opened with, and other methods read them back as text.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLOUTROFORM, "LBLOUTROFORM"},
                   {&LBLNIVELATUAL, "LBLNIVELATUAL"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 6900 + ACRESCIMO);
    // The page numbers used by mostrarPagina and setTab are positions in this list, counted from
    // 0, so inserting a name in the middle shifts every number after it. MOSTRAR_OBJETOS offers
    // pages 0, 1, 2, 6, 7 and 8 and none of 3 to 5.
    TABGERAL->criarAbas({"SCpra", "Produtos", QStringLiteral("Posição"), "Compra", "Recebimento", "Estoque", "Pesquisa",
                         "Resultado", QStringLiteral("Informação")});
    const int L = 11520, A = 6300;

    // 0: the request header
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPEDIDOCPRA, "FRAPEDIDOCPRA", 60, 60, L, A, "SOLICITAÇÃO DE COMPRA"}});
    QWidget* p = FRAPEDIDOCPRA;
    tabela<Rotulo>(p, {{nullptr, "LBLMSCPRA", 120, 320, 1500, 285, "SCPRA"},
                       {&LBLnScpra, "LBLnScpra", 1680, 320, 1500, 285},
                       {&LBLFC_DT_HR_EM_SCPRA, "LBLFC_DT_HR_EM_SCPRA", 3300, 320, 8000, 285},
                       {nullptr, "LBLMTIPOSCPRA", 120, 720, 2400, 285, "TIPO DE SCPRA"},
                       {&LBLIDtSCPRA, "LBLIDtSCPRA", 2580, 720, 700, 285},
                       {&LBLTIPOSCPRA, "LBLTIPOSCPRA", 3400, 720, 7800, 285},
                       {nullptr, "LBLMDEPARTAMENTO", 120, 1120, 2400, 285, "DEPARTAMENTO"},
                       {&LBLDOE, "LBLDOE", 2580, 1120, 700, 285},
                       {&LBLDEPARTAMENTO, "LBLDEPARTAMENTO", 3400, 1120, 7800, 285},
                       {nullptr, "LBLMSOLICITANTE", 120, 1520, 2400, 285, "SOLICITANTE"},
                       {&LBLCFSCPRA, "LBLCFSCPRA", 2580, 1520, 700, 285},
                       {&LBLCOMPRADOR, "LBLCOMPRADOR", 3400, 1520, 7800, 285},
                       {nullptr, "LBLMTIPOESTOQUE", 120, 1920, 2400, 285, "TIPO DE ESTOQUE"},
                       {&LBLCODESTQ, "LBLCODESTQ", 2580, 1920, 700, 285},
                       {&LBLTIPODEESTOQUE, "LBLTIPODEESTOQUE", 3400, 1920, 7800, 285},
                       {nullptr, "LBLMSTATUSPEDIDO", 120, 2360, 2400, 285, "STATUS DO PEDIDO"},
                       {nullptr, "LBLMJUSTIFICATIVA", 120, 2840, 11000, 285,
                        "JUSTIFICATIVA PARA COMPRA DOS ITENS -maximo de 255 caracters"}});
    tabela<Combo>(p, {{&CMBSTATUSSCPRA, "CMBSTATUSSCPRA", 2580, 2320, 3000, 315},
                      {&CMBTIPOSCPRA, "CMBTIPOSCPRA", 5800, 2320, 3000, 315}});
    // The request type is fixed by IDENTIFICAR_OUTROFORMULARIO and shown in LBLTIPOSCPRA, so its
    // combo stays out of sight.
    CMBTIPOSCPRA->hide();
    tabela<CaixaTextoMultilinha>(p, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 120, 3200, 11200, 1800}});
    // Keeps typing to the 255 characters the caption above the box announces.
    TXTJUSTIFICATIVA->setLimiteDigitacao(255);

    // 1: the items and the maintenance of one item
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAPRODUTOS, "FRAPRODUTOS", 60, 60, L, 3900, "PRODUTOS"},
                                          {&FRAREPARO, "FRAREPARO", 60, 4020, L, 2340, "MANUTENÇÃO DO PEDIDO"}});
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, L - 240, 3060, FRAPRODUTOS);
    tabela<Rotulo>(FRAPRODUTOS, {{nullptr, "LBLMQTDEITEM", 120, 3480, 1600, 285, "QTDE ITEMS"},
                                 {&LBLQTDEITEM, "LBLQTDEITEM", 1780, 3480, 1400, 285},
                                 {nullptr, "LBLMITEMS", 3400, 3480, 2000, 285, "TOTAL DE ITEMS"},
                                 {&LBLITEMS, "LBLITEMS", 5460, 3480, 1400, 285}});
    tabela<Rotulo>(FRAREPARO, {{nullptr, "LBLMITEM", 120, 300, 800, 285, "ITEM"},
                               {&LBLITEM, "LBLITEM", 120, 600, 800, 285},
                               {nullptr, "LBLMCODIGO", 1000, 300, 1200, 285, "CODIGO"},
                               {&LBLCODIGO, "LBLCODIGO", 1000, 600, 1200, 285},
                               {&LBLCODPROD, "LBLCODPROD", 2300, 600, 900, 285},
                               {nullptr, "LBLMNOMEPRODUTO", 3300, 300, 4000, 285, "DESCRIÇÃO DO PRODUTO"},
                               {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", 3300, 600, 5200, 285},
                               {nullptr, "LBLMQTDE", 8600, 300, 1000, 285, "QTDE"},
                               {&LBLQTDE, "LBLQTDE", 8600, 600, 1000, 285}});
    // Kept as a holder of the product code and not shown. Both "POSICIONAR" and "REPARO" hand it
    // to mostrarItemDaGrade, although it sits in the maintenance panel, so it has to exist
    // whichever of the two panels is open.
    LBLCODPROD->hide();
    tabela<Moldura>(FRAREPARO, {{&FRAALTERAR, "FRAALTERAR", 120, 960, 5400, 1260, ""},
                                {&FRAMSG, "FRAMSG", 5640, 960, 5700, 1260, ""}});
    tabela<Rotulo>(FRAALTERAR, {{nullptr, "LBLMSTATUS_ITEM", 120, 300, 2700, 285, "STATUS DA SOLICITAÇÃO .:"},
                                {nullptr, "LBLMQTDENOVA", 120, 760, 2700, 285, "QTDE"}});
    tabela<Combo>(FRAALTERAR, {{&CMBSTATUS_ITEM, "CMBSTATUS_ITEM", 2880, 260, 2300, 315}});
    tabela<CaixaTexto>(FRAALTERAR, {{&TXTQTDENOVA, "TXTQTDENOVA", 2880, 720, 1400, 315}});
    tabela<Rotulo>(FRAMSG,
                   {{&LBLAJUDAALTERAR, "LBLAJUDAALTERAR", 120, 240, 5460, 960,
                     "TECLE EXCLUIR ITEM - PARA EXCLUIR O ITEM DO PEDIDO , OU TECLE ALTERAR ITEM ,PARA ALTERAR A "
                     "QTDE DO PEDIDO , OU TECLE ANULAR PARA CANCELAR TODA ESTA OPERAÇÃO"}});
    LBLAJUDAALTERAR->setWordWrap(true);

    // 2: the supervisor's position on one item
    tabela<Moldura>(TABGERAL->pagina(2),
                    {{&FRAPOSICAO_COMPRAS, "FRAPOSICAO_COMPRAS", 60, 60, L, A, "DADOS DO ITEM SELECIONADO"}});
    QWidget* q = FRAPOSICAO_COMPRAS;
    tabela<Rotulo>(q,
                   {{nullptr, "LBLMITEMSEL", 120, 300, 800, 285, "ITEM"},
                    {&LBLITEMSEL, "LBLITEMSEL", 120, 600, 800, 285},
                    {nullptr, "LBLMCODIGOPECA", 1000, 300, 1400, 285, "CODIGO"},
                    {&LBLCODIGOPECA, "LBLCODIGOPECA", 1000, 600, 1400, 285},
                    {nullptr, "LBLMNOMEPECA", 2500, 300, 5000, 285, "DESCRIÇÃO"},
                    {&LBLNOMEPECA, "LBLNOMEPECA", 2500, 600, 6000, 285},
                    {nullptr, "LBLMQTDSCPRA", 8600, 300, 1600, 285, "QTDE-SCPRA"},
                    {&LBLQTDSCPRA, "LBLQTDSCPRA", 8600, 600, 1600, 285},
                    {nullptr, "LBLMPOSICAO", 120, 2700, 11200, 855,
                     "TECLE APROVAR PARA APROVAR A SOLICITAÇÃO ,OU TECLE REPROVAR A SOLICITACAO ,SE DESEJAR VER MAIS "
                     "INFORMAÇOES SOBRE O ITEM TECLE NO BOTAO DE ESTOQUE PARA REALIZAR AS CONSULTAS"}});
    // This label was created without a member, so it is fetched again by its name; renaming it in
    // the table above means renaming it here.
    controleComo<Rotulo>("LBLMPOSICAO")->setWordWrap(true);
    tabela<Moldura>(q, {{&FRASOLITACPRA, "FRASOLITACPRA", 120, 1000, 6400, 1500, "INFORME A QTDE DESEJADA "}});
    // Being a child of the position panel, this button appears and disappears with it.
    // MOSTRAR_BOTOES neither hides nor shows it.
    criarQuantidadeEPrioridade();
    // the stock of the part in hand, which the position page's help offers
    tabela<Botao>(q, {{&BTCSTESTOQUE, "BTCSTESTOQUE", 6700, 1100, 1400, 480, "ESTOQUE"}});

    // 6: the number search
    TABPESQUISA = criar<Abas>("TABPESQUISA", 60, 60, L, A, TABGERAL->pagina(6));
    TABPESQUISA->criarAbas({"Pesquisar", "Datas", "Produto"});
    tabela<Moldura>(TABPESQUISA->pagina(0), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L - 240, A - 720, "PESQUISA"}});
    tabela<Moldura>(FRAPESQUISA, {{&FRACONTROLE, "FRACONTROLE", 120, 300, 3600, 900, "SCPRA"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 120, 360, 3000, 315}});
    TXTNUMERO->setLimiteDigitacao(11);

    // 7: the request list
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, ALTURA_RESULTADO, "RESULTADO"}});
    // This is only the starting geometry: "SUPERVISOR" and "CONCLUIR" each set the top and the
    // height of the grid themselves, because each would otherwise find it where the other left it.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 1200, L - 240, A - 1320, FRARESULTADO);

    // 8: the mode title
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 1400, ""}});
    tabela<Rotulo>(FRADADOS, {{&LBLMDADOS, "LBLMDADOS", 240, 500, L - 480, 400}});
    LBLMDADOS->setAlignment(Qt::AlignCenter);

    // Two pairs share a shortcut: BtSalvar and BTSTATUSCOMPRA on Alt+S, BtReprovar and BtConcluir
    // on Alt+R. No word in MOSTRAR_BOTOES shows both buttons of a pair, and a new combination
    // should keep it that way, since Qt treats a shortcut held by two visible buttons as
    // ambiguous.
    tabela<Botao>(this, {{&BtSalvar, "BtSalvar", 120, LINHA_BOTOES_1, 1260, 420, "&Salvar"},
                         {&BTESTOQUE, "BTESTOQUE", 1420, LINHA_BOTOES_1, 1260, 420, "ESTOQUE"},
                         {&BtAlterar, "BtAlterar", 2720, LINHA_BOTOES_1, 1260, 420, "Alterar Item"},
                         {&BtExcluir, "BtExcluir", 4020, LINHA_BOTOES_1, 1260, 420, "Excluir Item"},
                         {&BTCONFIRMAR, "BTCONFIRMAR", 5320, LINHA_BOTOES_1, 1260, 420, "Confirmar"},
                         {&BTANULAR, "BTANULAR", 6620, LINHA_BOTOES_1, 1260, 420, "ANULAR"},
                         {&BTAPROVAR, "BTAPROVAR", 7920, LINHA_BOTOES_1, 1260, 420, "Apro&var"},
                         {&BtReprovar, "BtReprovar", 9220, LINHA_BOTOES_1, 1260, 420, "&Reprovar"},
                         {&BtConcluir, "BtConcluir", 10520, LINHA_BOTOES_1, 1360, 420, "Conclui&r"},
                         {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", 120, LINHA_BOTOES_2, 2000, 420, "&Encerrar Pedido"},
                         {&BtAbortar, "BtAbortar", 2160, LINHA_BOTOES_2, 1260, 420, "ABORTAR"},
                         {&BTIMPRIMIR, "BTIMPRIMIR", 3460, LINHA_BOTOES_2, 1260, 420, "Im&primir"},
                         {&BTSTATUSCOMPRA, "BTSTATUSCOMPRA", 4760, LINHA_BOTOES_2, 2000, 420, "&STATUS Compra"},
                         {&BTCANCELAR, "BTCANCELAR", 7920, LINHA_BOTOES_2, 1260, 420, "&Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9220, LINHA_BOTOES_2, 1260, 420, "A&JUDA"},
                         {&BTSAIR, "BTSAIR", 10520, LINHA_BOTOES_2, 1360, 420, "Sa&ir"}});

    // The menu is not attached to a control; Form_MouseUp opens it. Its entries get their handlers
    // here, where they are created, and not in ligarEventos.
    MNU_SCPRA = menuSuspenso(QStringLiteral("MNU_SCPRA"), QStringLiteral("MNU_SCPRA"));
    menu(QStringLiteral("MNU_SCPRA_ESTORNAR"), QStringLiteral("ESTORNAR"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_ESTORNAR_Click();
    };
    menu(QStringLiteral("MNU_SCPRA_REPARO"), QStringLiteral("MANUTENÇÃO"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_REPARO_Click();
    };
    menu(QStringLiteral("MNU_SCPRA_REIMPRIMIR"), QStringLiteral("REIMPRIMIR"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_REIMPRIMIR_Click();
    };

    // The user can pick from these lists but not type into them, so code that sets a text does it
    // through setTextValue.
    for (Combo* c : {CMBSEL, CMBSTATUSSCPRA, CMBSTATUS_ITEM, CMBTIPOSCPRA}) c->setEditable(false);
}

void COMPRA_FRMSOLICITACOMPRA::ligarEventos()
{
    using Tela = COMPRA_FRMSOLICITACOMPRA;
    // Each entry assigns the control's single Click function, so a later assignment to the same
    // control replaces the handler instead of adding one. Every control named here is dereferenced
    // at once and must already have been created.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {GRIDPEDIDO, &Tela::GRIDPEDIDO_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTSTATUSCOMPRA, &Tela::BTSTATUSCOMPRA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTESTOQUE, &Tela::BTESTOQUE_Click},
                     {BTCSTESTOQUE, &Tela::BTCSTESTOQUE_Click},
                     {BtAlterar, &Tela::BtAlterar_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BtExcluir, &Tela::BtExcluir_Click},
                     {BTANULAR, &Tela::BTANULAR_Click},
                     {BTENCERRARPEDIDO, &Tela::BTENCERRARPEDIDO_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {BTIMPRIMIR, &Tela::BTIMPRIMIR_Click},
                     {BTAPROVAR, &Tela::BTAPROVAR_Click},
                     {BtReprovar, &Tela::BtReprovar_Click}});
    // The handler gets the key by reference and can change it or set it to 0 to drop it.
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}});
}

// ---------------------------------------------------------------------------------------------
// frame

void COMPRA_FRMSOLICITACOMPRA::Form_Load()
{
    trap("P-0030-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("SOLICITA COMPRA");
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        // The context is copied into a label so that the screen keeps the one it was opened with,
        // even if the global changes later. It must be in place before irPara, because the
        // "INICIAR" run reads it in IDENTIFICAR_FORMULARIO.
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void COMPRA_FRMSOLICITACOMPRA::INICIAR_TELA()
{
    // With the default arguments, "SEL" is the only word that brings up a record and "INICIAR" the
    // only one that empties the fields. That is why "NOVO" still finds the type, department and
    // stock codes written during "INICIAR".
    trap("P-0030-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("P-0030-00043", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        CMBTIPOSCPRA->hide();
        LBLTIPOSCPRA->show();
        setWindowTitle(QStringLiteral("TECNICO - SOLICITAÇÃO DE COMPRA"));
        // These three codes are written after LIMPAR_CAMPOS has emptied their labels; in the
        // opposite order they would be lost. Their names are looked up only when "NOVO" shows the
        // header.
        LBLIDtSCPRA->setText(SCPRA_TECNICO.texto());
        LBLDOE->setText(DOE_LABORATORIO.texto());
        LBLCODESTQ->setText(TE_REPARO.texto());
    });
}

// Takes the place of the base class's identity by form code: here the procedure follows from the
// context in LBLOUTROFORM, and its name is then looked up from its code. LBLPRC must therefore be
// set before both LBLSELECAO and the process list.
void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_FORMULARIO()
{
    trap("P-0030-00001", "IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        LBLCFS->setText(CFS_SOLICITACAO.texto());
        const QString contexto = LBLOUTROFORM->text();
        // Only the first five characters count here, so any context starting with "SCPRA" is taken
        // as a request. "ANALISE SCPRA" starts with "ANALI" and goes on to the next test, which,
        // like the one after it, needs the whole text to match.
        if (contexto.left(5) == QLatin1String("SCPRA")) {
            LBLPRC->setText(PRC_SOLICITACAO.texto());
            LBLMDADOS->setText(QStringLiteral("SOLICITAÇÃO DE COMPRA"));
        } else if (contexto == QLatin1String("ANALISE SCPRA")) {
            LBLPRC->setText(PRC_ANALISE_SOLICITACAO.texto());
            LBLMDADOS->setText(QStringLiteral("ANALISE DE SOLICITAÇÃO DE COMPRA"));
        } else if (contexto == QLatin1String("STATUS COMPRA")) {
            LBLPRC->setText(PRC_STATUS_COMPRA.texto());
            LBLMDADOS->setText(QStringLiteral("STATUS DE COMPRA"));
        } else {
            LBLPRC->setText(PRC_CMER_SCPRA.texto());
            LBLMDADOS->setText(QStringLiteral("CMER-SPRA"));
        }
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        // The title doubles as the mark of the fallback branch, so its text there and in this test
        // must stay identical. That branch filters the list by the context as well as by the
        // procedure; the others use the procedure alone.
        if (LBLMDADOS->text() == QLatin1String("CMER-SPRA"))
            services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLOUTROFORM, "PRC",
                                                     *LBLPRC);
        else carregarProcessos();
    });
}

// Empties the entries and the request's labels but leaves LBLPROCESSO and LBLOUTROFORM alone: the
// first still drives the run in progress, and the second is read by IDENTIFICAR_FORMULARIO
// immediately afterwards.
void COMPRA_FRMSOLICITACOMPRA::LIMPAR_CAMPOS()
{
    trap("P-0030-00003", "LIMPAR_CAMPOS", [this] {
        CMBSEL->setTextValue(QString());
        for (Rotulo* r :
             {LBLnScpra,       LBLCFSCPRA, LBLCODESTQ,  LBLCODIGO,   LBLCODIGOPECA, LBLCODPROD,       LBLCOMPRADOR,
              LBLDEPARTAMENTO, LBLDOE,     LBLIDtSCPRA, LBLITEM,     LBLITEMS,      LBLITEMSEL,       LBLNOMEPECA,
              LBLNOMEPRODUTO,  LBLQTDE,    LBLQTDEITEM, LBLQTDSCPRA, LBLSPS_NEW,    LBLTIPODEESTOQUE, LBLTIPOSCPRA})
            r->setText(QString());
        for (Combo* c : {CMBSTATUS, CMBSTATUS_ITEM, CMBTIPOSCPRA}) c->setTextValue(QString());
        for (CaixaTexto* t : {TXTNUMERO, TXTQTDE, TXTQTDENOVA}) t->setText(QString());
        TXTJUSTIFICATIVA->setText(QString());
        SPS_CARREGADO.clear();
    });
}

// Loads the priorities into the combo that belongs to the word: the request's for "NOVO" and
// "ALTERAR", the item's for "REPARO", the supervisor's for "SEL". "POSICIONAR" has no branch and
// works with the list as "SEL" left it. "REPARO" gets no "NORMAL" default because MOSTRAR_OBJETOS
// passes its combo to mostrarItemDaGrade in the same run.
void COMPRA_FRMSOLICITACOMPRA::CARREGAR_COMBO()
{
    trap("P-0030-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("NOVO") || emAcao("ALTERAR")) {
            carregarPrioridades(CMBSTATUSSCPRA);
            CMBSTATUSSCPRA->setTextValue(QStringLiteral("NORMAL"));
        } else if (emAcao("REPARO")) {
            carregarPrioridades(CMBSTATUS_ITEM);
        } else if (emAcao("SEL")) {
            carregarPrioridades(CMBSTATUS);
            CMBSTATUS->setTextValue(QStringLiteral("NORMAL"));
        }
    });
}

// Starts from a clean slate by hiding all the buttons in the list, then shows those of the current
// word, so nothing is carried over from the previous one. BTAJUDA stays visible for every word. A
// new button has to be added to the hiding list too, or it would remain visible in every state.
void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_BOTOES()
{
    trap("P-0030-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        for (Botao* b : {BTANULAR, BTCANCELAR, BTENCERRARPEDIDO, BTESTOQUE, BtExcluir, BTIMPRIMIR, BTSAIR, BtAbortar,
                         BtSalvar, BtConcluir, BTSTATUSCOMPRA, BtAlterar, BTCONFIRMAR, BTAPROVAR, BtReprovar})
            b->hide();
        const QString a = acao();
        std::vector<Botao*> mostrar;
        if (a == QLatin1String("INICIAR")) mostrar = {BTSAIR, BTSTATUSCOMPRA};
        else if (a == QLatin1String("NOVO")) mostrar = {BTSAIR, BTCANCELAR, BtSalvar};
        else if (a == QLatin1String("INCLUIR")) mostrar = {BtAbortar, BTESTOQUE};
        else if (a == QLatin1String("CONCLUIR")) mostrar = {BTENCERRARPEDIDO, BTESTOQUE, BtAbortar};
        else if (a == QLatin1String("SUPERVISOR")) mostrar = {BTSAIR, BTCANCELAR};
        else if (a == QLatin1String("POSICIONAR")) mostrar = {BTAPROVAR, BtReprovar, BTANULAR, BTSAIR};
        else if (a == QLatin1String("REPARO")) {
            mostrar = {BtAlterar, BtExcluir, BTANULAR, BTSAIR};
            BtAlterar->setToolTip(QStringLiteral("ALTERA O PEDIDO SELECIONADO"));
            BtExcluir->setToolTip(QStringLiteral("EXLUI O PEDIDO SELECIONADO"));
        } else mostrar = {BTCANCELAR, BTSAIR};
        for (Botao* b : mostrar) b->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA::mostrarPagina(int pagina)
{
    TABGERAL->setTabVisible(pagina, true);
}

// Rebuilds the whole screen for the current word: buttons first, then every page and panel hidden,
// then the branch of the word opens its own. A branch only states what it shows and whether that
// is enabled. Hiding does not reset the enabled state, so a panel whose branch does not set it
// keeps the state an earlier word gave it.
void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_OBJETOS()
{
    trap("P-0030-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRACONTROLE, LBLAJUDA}) w->hide();
        TABGERAL->show();
        // The 9 is the number of names given to criarAbas; a page added there needs this limit
        // raised, or it would not be hidden between words.
        for (int i = 0; i < 9; ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAPEDIDOCPRA, FRAPRODUTOS, FRAREPARO, FRAALTERAR, FRAPOSICAO_COMPRAS,
                                             TABPESQUISA, FRAPESQUISA, FRACONTROLE, FRARESULTADO, FRADADOS})
            w->hide();
        const QString a = acao();
        // the help line in the design's small type, but in 8-point while a new request is entered
        LBLAJUDA->setFontSize(a == QLatin1String("NOVO") ? 8 : 7);
        // The help line was hidden above, so it appears only for the words that call this.
        // "SUPERVISOR" does not, and leaves the space empty.
        const auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setText(texto);
            LBLAJUDA->show();
        };
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            // "POSICIONAR" and "REPARO" disable the process frame so that no other process is
            // chosen while one item is being handled. Within this method only "INICIAR" and
            // "SUPERVISOR" enable it again.
            FRAOPCAO->setEnabled(true);
            ajuda(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
            mostrarPagina(8);
            FRADADOS->show();
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            ajuda(QStringLiteral("Informe o Numero da Solicitação de Compra e Tecle ENTER"));
            mostrarPagina(6);
            TABPESQUISA->show();
            TABPESQUISA->setTabVisible(0, true);
            TABPESQUISA->setTab(0);
            FRAPESQUISA->show();
            FRACONTROLE->show();
            TABGERAL->setTab(6);
            SetFocus(TXTNUMERO);
        } else if (a == QLatin1String("NOVO")) {
            // The clock is read once and both texts come from that reading, so a request opened
            // around midnight cannot pair one day's date with the next day's time.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            FRAOPCAO->show();
            mostrarPagina(0);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(true);
            const core::Sessao& s = core::SESSAO();
            LBLCOMPRADOR->setText(s.USUARIO);
            LBLCFSCPRA->setText(s.CUS);
            // Each name is looked up only when its code is present; with an empty code the name
            // label keeps its text. The codes come from the "INICIAR" run.
            if (!LBLCODESTQ->text().isEmpty())
                LBLTIPODEESTOQUE->setText(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLCODESTQ->text(), "ESTOQUEZTR_TIPO", "TE", "NOME_ESTOQUE"));
            if (!LBLIDtSCPRA->text().isEmpty())
                LBLTIPOSCPRA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLIDtSCPRA->text(), "COMPRA_SCPRA_IDTIPO",
                                                                    "IDtSCPRA", "TIPO_SCPRA"));
            if (!LBLDOE->text().isEmpty())
                LBLDEPARTAMENTO->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLDOE->text(), "sis_rs_empresa_diretoria_depto",
                                                                       "DOE", "NOME_DEPTO"));
            LBLFC_DT_HR_EM_SCPRA->setText(s.USUARIO + QStringLiteral(" - ") + momento.dataTexto() +
                                          QStringLiteral(" - ") + momento.horaTexto());
            // Stands where the number would be, since the request is generated only when the user
            // saves it, as the help below says.
            LBLnScpra->setText(QStringLiteral("NOVO"));
            ajuda(
                QStringLiteral("INFORME A JUSTIFICATIVA DO PEDIDO , O STATUS DO PEDIDO E TECLE SALVAR PARA GERAR O "
                               "PEDIDO , OU TECLE CANCELAR PARA CANCELAR O PROCESSO ,OU TECLE SAIR PARA SAIR DO "
                               "FORMULARIO"));
            TABGERAL->setTab(0);
        } else if (a == QLatin1String("INCLUIR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_ITENS);
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(false);
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            TABGERAL->setTab(1);
            // Entering this state does what pressing the stock button does, without waiting for
            // the user. It comes last so that the pages are already arranged when the handler
            // runs, and a change to that handler also affects every entry into "INCLUIR".
            BTESTOQUE_Click();
        } else if (a == QLatin1String("POSICIONAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(false);
            ajuda(AJUDA_POSICAO);
            mostrarPagina(0);
            mostrarPagina(2);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(true);
            FRAPOSICAO_COMPRAS->show();
            FRAPOSICAO_COMPRAS->setEnabled(true);
            mostrarItemDaGrade({LBLITEMSEL, LBLCODIGOPECA, LBLCODPROD, LBLNOMEPECA, LBLQTDSCPRA, CMBSTATUS});
            // The supervisor's quantity starts as the requested one: a request for 10 puts "10" in
            // the box, to be confirmed or changed. mostrarItemDaGrade has to fill LBLQTDSCPRA
            // first.
            TXTQTDE->setText(LBLQTDSCPRA->text());
            TABGERAL->setTab(2);
        } else if (a == QLatin1String("REPARO")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(false);
            ajuda(
                QStringLiteral("TECLE ALTERAR PARA ALTERAR O PEDIDO ,INCLUIR NOVOS ITEMS E ALTERAR ITEMS ATUAIS, OU "
                               "TECLE EXCLUIR PARA EXCLUIR TODO O PEDIDO ,OU SAIR PARA SAIR DESTA OPÇÃO"));
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(false);
            FRAREPARO->show();
            FRAREPARO->setEnabled(true);
            FRAALTERAR->show();
            // The panel is visible but locked, so the item's status and quantity can be read here
            // but not edited until the panel is enabled.
            FRAALTERAR->setEnabled(false);
            mostrarItemDaGrade({LBLITEM, LBLCODIGO, LBLCODPROD, LBLNOMEPRODUTO, LBLQTDE, CMBSTATUS_ITEM});
            // The new quantity starts from the current one, which mostrarItemDaGrade has just
            // written to LBLQTDE.
            TXTQTDENOVA->setText(LBLQTDE->text());
            TABGERAL->setTab(1);
        } else if (a == QLatin1String("SUPERVISOR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            mostrarPagina(6);
            mostrarPagina(7);
            TABPESQUISA->show();
            TABPESQUISA->setTabVisible(0, true);
            FRAPESQUISA->show();
            FRACONTROLE->show();
            FRARESULTADO->show();
            // the supervisor's list low and tall in its panel, under the number entry's height
            setTop(*GRIDDADOS, 2640);
            // The grid ends at 2640 + 5655 = 8295, inside the 8640 of FRARESULTADO.
            setHeight(*GRIDDADOS, 5655);
            GRIDDADOS->show();
            CARREGAR_GRIDSCPRA();
            TABGERAL->setTab(7);
            SetFocus(TXTNUMERO);
        } else if (a == QLatin1String("SEL")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("DE UM DUPLO CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"));
            // the request shown (read-only header) and its items, whatever the process
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            // The header is enabled only when LBLPSE holds PSE_ANALISAR; for any other process it
            // can be read but not changed.
            FRAPEDIDOCPRA->setEnabled(noProcesso(PSE_ANALISAR));
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            if (!noProcesso(PSE_ANALISAR)) FRAPEDIDOCPRA->setEnabled(false);
            // Printing is offered only with something to print: more than one grid row, since a
            // single row would be just the captions, and items held in memory. MOSTRAR_BOTOES has
            // no word that shows this button, so the test must come after that call, which hides
            // it.
            if (GRIDPEDIDO->Rows() > 1 && !itens.empty()) BTIMPRIMIR->show();
            TABGERAL->setTab(1);
        } else if (a == QLatin1String("CONCLUIR")) {
            // the three steps the state offers, as the item list's help names them (the design
            // left the line hidden here)
            ajuda(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE "
                                 "ENCERRAR PARA ENCERRAR O PEDIDO ATUAL ,CASO QUEIRA ABORTAR O PROCESSO , TECLE "
                                 "ABORTAR."));
            mostrarPagina(0);
            mostrarPagina(7);
            FRAPEDIDOCPRA->show();
            FRARESULTADO->show();
            // the list a short strip at the foot of its panel
            setTop(*GRIDDADOS, 7560);
            // The strip ends at 7560 + 975 = 8535, leaving 105 twips to the foot of the panel.
            // This is the lowest point the grid reaches and what ALTURA_RESULTADO must cover.
            setHeight(*GRIDDADOS, 975);
            GRIDDADOS->show();
            GRIDDADOS->setEnabled(true);
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::Form_KeyPress(int& KeyAscii)
{
    // The key is replaced in place through the reference, so whatever handles it next receives the
    // converted character.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void COMPRA_FRMSOLICITACOMPRA::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right mouse button. The menu is the one built in criarControles, offered
    // whatever the current action word is.
    if (Button == 2) PopupMenu(MNU_SCPRA);
}

}  // namespace purchasing
