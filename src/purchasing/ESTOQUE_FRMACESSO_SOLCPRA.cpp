/*
 * Lets the user find a part in stock, or name an unregistered one, and add it with a quantity to a
 * purchase request. The action text in LBLPROCESSO drives the screen: INICIAR searches on tab 0,
 * SEL shows the picked part on tab 1. The search handlers leave their criteria in controls and
 * hidden labels, from which CARREGAR_GRIDESTOQUE builds one filter; the lines read are kept in
 * linhasEstoque so that a click can be traced back to its line. A pick goes into LBLCODPROD and
 * passes through INICIAR_TELA to the detail. Confirming runs CONSISTE and then the write, and
 * these report refusal through the global G_VER, which holds "VER" when the item was not accepted.
 */
#include "ESTOQUE_FRMACESSO_SOLCPRA.h"

#include "purchasing/codigos.h"

#include "estoque_solcpra.h"
#include "solicitacao.h"

#include "service/parts/acesso_estoque.h"

#include "dialogs/consulta_produto.h"

#include "services/combos.h"
#include "services/grades.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "processo/ligacoes.h"
#include "processo/linhas.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

// Compared with G_CONTEXTO in IDENTIFICAR_OUTROFORMULARIO: under this text the stock kind is taken
// from the request form.
const QString CONTEXTO_SOLICITACAO = QStringLiteral("SOLICITA COMPRA");
const QString NENHUM_REGISTRO = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");

// Shared by the searches that find nothing, so that they report it with the same text, icon and
// title.
void nadaSelecionado()
{
    mensagem(NENHUM_REGISTRO, INFORMACAO, TITULO_AVISO);
}

// Where a typed name is looked for, by the match option chosen (none: no name condition).
registers::Casamento casamento(const Opcao& qualquerParte, const Opcao& comeco, const Opcao& fim)
{
    // The options are tested in this order and the first one set decides. Both name searches, over
    // the stock and over a register, use this function and so match alike.
    if (qualquerParte.Value()) return registers::Casamento::QualquerParte;
    if (comeco.Value()) return registers::Casamento::Comeco;
    if (fim.Value()) return registers::Casamento::Fim;
    return registers::Casamento::Nenhum;
}

}  // namespace

ESTOQUE_FRMACESSO_SOLCPRA::ESTOQUE_FRMACESSO_SOLCPRA() : TelaSolicitacao("ESTOQUE_FRMACESSO_SOLCPRA")
{
    setWindowTitle(QStringLiteral("ESTOQUE DE PRODUTOS"));
    setFixedSize(px(12000), px(9000));
    // With keyPreview the form receives a key before the control in focus does, which lets
    // Form_KeyPress change it to a capital for the text boxes.
    keyPreview = true;
    criarControles();
    // Binding follows creation because the binding tables copy the control pointers. It also means
    // that a value set while the controls are built, such as the initial OPTQQPARTE, does not run
    // a handler of this screen.
    ligarEventos();
}

void ESTOQUE_FRMACESSO_SOLCPRA::criarControles()
{
    // BTAJUDA and BtAbortar are given the same place (3300, 60), so one of the two has to stay
    // hidden.
    tabela<Botao>(this, {{&BTVOLTAR, "BTVOLTAR", 120, 60, 1000, 1000, "SCPRA"},
                         {&BTCANCELAR, "BTCANCELAR", 1180, 60, 1000, 1000, "Cancelar"},
                         {&BTCONFIRMAR, "BTCONFIRMAR", 2240, 60, 1000, 1000, "Confirmar"},
                         {&BTAJUDA, "BTAJUDA", 3300, 60, 1000, 1000, "AJUDA"},
                         {&BtAbortar, "BtAbortar", 3300, 60, 1000, 1000, "ABORTAR"}});
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BtAbortar->hide();  // the request is cancelled on the request screen, not here

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 4420, 20, 7460, 1100, "SELECIONE A OPÇÃO"}});
    tabela<Rotulo>(FRAOPCAO, {{nullptr, "LBLMESTOQUE", 120, 280, 1200, 285, "ESTOQUE .:"},
                              {&LBLSEL, "LBLSEL", 3980, 280, 3360, 285},
                              {&LBLAJUDA, "LBLAJUDA", 120, 600, 7220, 480}});
    LBLAJUDA->setWordWrap(true);
    // wide enough for the longest stock kind ("ESTOQUE DE REPARO")
    tabela<Combo>(FRAOPCAO, {{&CMBESTOQUE, "CMBESTOQUE", 1380, 240, 2500, 315}});
    CMBESTOQUE->setEditable(false);

    // These labels hold state, not display. LBLPROCESSO carries the action, LBLTE the stock kind's
    // code used by the filter, LBLNRPEDIDO the number of the request the item is written to, and
    // LBLSPS_NEW the status for a new item. They hold text, so codes are converted with
    // QString::number on the way in and parsed again where a number is needed.
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLENTRFORM, "LBLENTRFORM"},
                       {&LBLNRPEDIDO, "LBLNRPEDIDO"},
                       {&LBLTE, "LBLTE"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLSPS_NEW, "LBLSPS_NEW"}});
    CMBSEL = criarOculto<Combo>("CMBSEL", FRAOPCAO);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1140, 11760, 7740);
    TABGERAL->criarAbas({"Pesquisar", "Estoque", QStringLiteral("+ INFORMAÇOES")});
    // The pages the two calls fill exist only after criarAbas: tab 0 belongs to the first and tab
    // 1 to the second.
    criarPesquisa();
    criarDetalhe();
}

// Tab 0: the stock options, the production kind, the ordering, the query kind with its four
// search frames one over the other, the grid, and the part the register lacks.
void ESTOQUE_FRMACESSO_SOLCPRA::criarPesquisa()
{
    const int L = 11520;
    tabela<Moldura>(TABGERAL->pagina(0),
                    {{&FRAPESQUISAR, "FRAPESQUISAR", 60, 60, L, 5640, "PESQUISAR"},
                     {&FRACODIGO999999, "FRACODIGO999999", 60, 5760, L, 1380, "PRODUTO NÃO CADASTRADO"}});
    QWidget* p = FRAPESQUISAR;
    tabela<Moldura>(p, {{&FRAESTOQUE, "FRAESTOQUE", 120, 200, 2400, 600, "ESTOQUE"}});
    tabela<Opcao>(FRAESTOQUE, {{&OPTATUAL, "OPTATUAL", 120, 260, 1000, 285, "Atual"},
                               {&OPTGERAL, "OPTGERAL", 1200, 260, 1000, 285, "Geral"}});
    tabela<Rotulo>(p, {{nullptr, "LBLMPRODUCAO", 2640, 360, 1300, 285, "PRODUÇÃO .:"},
                       {nullptr, "LBLMORDEM", 6240, 360, 1000, 285, "ORDEM .:"},
                       {nullptr, "LBLMCONSULTA", 120, 1040, 1300, 285, "CONSULTA .:"}});
    tabela<Combo>(p, {{&CmbProducao, "CmbProducao", 3960, 320, 2160, 315},
                      {&CMBORDEM, "CMBORDEM", 7260, 320, 2700, 315},
                      {&CMBCSTESTOQUE, "CMBCSTESTOQUE", 1440, 1000, 2580, 315}});
    for (Combo* c : {CmbProducao, CMBORDEM, CMBCSTESTOQUE}) c->setEditable(false);
    ocultos(p, {{&LBLCPE, "LBLCPE"}, {&LBLCODPROCURA, "LBLCODPROCURA"}});

    // One rectangle serves the four search frames, so two of them shown together would cover each
    // other; CMBCSTESTOQUE_Click hides them before it shows one. The right edge, 4140 + 7260 =
    // 11400, is also that of the grid below.
    const int X = 4140, Y = 860, W = 7260, H = 1100;
    tabela<Moldura>(p, {{&FRAPROCURA, "FRAPROCURA", X, Y, W, H, "INFORME O GRUPO"},
                        {&FRACODIGOPECA, "FRACODIGOPECA", X, Y, W, H, "INFORME O CODIGO E TECLE ENTER "},
                        {&FRAPNCLIENTE, "FRAPNCLIENTE", X, Y, W, H, "PARTNUMBER DO CLIENTE"},
                        {&FRAGRID, "FRAGRID", X, Y, W, H, "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"}});
    // a register name is picked from the list or typed and confirmed with Enter
    tabela<Combo>(FRAPROCURA, {{&CMBPROCURAR, "CMBPROCURAR", 120, 480, 6900, 315}});
    tabela<Rotulo>(FRACODIGOPECA, {{&LBLMCODIGO, "LBLMCODIGO", 120, 520, 1700, 285, "CODIGO"}});
    tabela<CaixaTexto>(FRACODIGOPECA, {{&TXTCODIGOESTOQUE, "TXTCODIGOESTOQUE", 1900, 480, 1215, 315}});
    // a stock code or part number as long as its column holds (255)
    TXTCODIGOESTOQUE->setLimiteDigitacao(255);
    tabela<Combo>(FRAPNCLIENTE, {{&CMBPARTN, "CMBPARTN", 120, 480, 3300, 315}});
    tabela<CaixaTexto>(FRAPNCLIENTE, {{&TXTPNCLIENTE, "TXTPNCLIENTE", 3540, 480, 3480, 315}});
    ocultos(FRAPNCLIENTE, {{&LBLcPARTN, "LBLcPARTN"}});
    tabela<Rotulo>(FRAGRID, {{&LBLMNOME, "LBLMNOME", 120, 300, 2100, 255, "NOME DO PRODUTO"},
                             {&LBLLIMPARPESQUISA, "LBLLIMPARPESQUISA", 5280, 700, 1860, 285, "LIMPAR PESQUISA"}});
    tabela<Opcao>(FRAGRID, {{&OPTQQPARTE, "OPTQQPARTE", 2340, 260, 1500, 285, "Q.Q PARTE"},
                            {&OPTCOMECA, "OPTCOMECA", 3960, 260, 1300, 285, "COMEÇO"},
                            {&OPTFIM, "OPTFIM", 5400, 260, 900, 285, "FIM"}});
    // Starts the name search with a match on any part of the name; with no option set, casamento
    // would return Nenhum.
    OPTQQPARTE->setValue(true);
    tabela<CaixaTexto>(FRAGRID, {{&TXTPESQUISA, "TXTPESQUISA", 120, 660, 5040, 315}});
    for (QWidget* w : std::initializer_list<QWidget*>{FRAPROCURA, FRACODIGOPECA, FRAPNCLIENTE, FRAGRID}) w->hide();

    // The grid is 11520 - 240 = 11280 wide and starts at 120, which leaves 120 free on either side
    // of the frame.
    GRIDESTOQUE = criar<Grade>("GRIDESTOQUE", 120, 2100, L - 240, 3420, p);
    GRIDESTOQUE->setFixedCols(1);

    tabela<Rotulo>(FRACODIGO999999,
                   {{nullptr, "LBLMCADASTRAR", 120, 300, 11000, 285,
                     "INFORME O NOME DO PRODUTO QUE DESEJA SOLICITAR A COMPRA - MAXIMO 100 CARACTERES"}});
    tabela<CaixaTexto>(FRACODIGO999999, {{&TXTCADASTRAR, "TXTCADASTRAR", 120, 720, 8000, 315}});
    // The same limit the label above announces to the user.
    TXTCADASTRAR->setLimiteDigitacao(100);
    tabela<Botao>(FRACODIGO999999, {{&BTCADE, "BTCADE", 8300, 640, 1400, 480, "OK"},
                                    {&BTNAOCAD, "BTNAOCAD", 9800, 640, 1400, 480, "Cancelar"}});
    BTNAOCAD->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
}

// Tab 1: the picked product's detail and its quantity.
void ESTOQUE_FRMACESSO_SOLCPRA::criarDetalhe()
{
    tabela<Moldura>(TABGERAL->pagina(1),
                    {{&FRADADOS, "FRADADOS", 60, 60, 11520, 3660, "DADOS DO PRODUTO SELECIONADO"},
                     {&FRASOLITACPRA, "FRASOLITACPRA", 60, 3840, 6400, 1500, "INFORME A QTDE DESEJADA"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMCODIGOPROD", 120, 300, 1300, 285, "CODIGO .:"},
                              {&LBLCODIGO, "LBLCODIGO", 1440, 300, 3000, 285},
                              {&LBLDESCRPECA, "LBLDESCRPECA", 120, 660, 11280, 900},
                              {nullptr, "LBLMuCOM", 120, 1680, 2700, 285, "UNIDADE COMERCIAL .:"},
                              {&LBLuCOM, "LBLuCOM", 2880, 1680, 1200, 285},
                              {nullptr, "LBLMCLASSEFISCAL", 4320, 1680, 3000, 285, "CLASSIFICAÇÃO FISCAL .:"},
                              {&LBLCLASSEFISCAL, "LBLCLASSEFISCAL", 7380, 1680, 2000, 285},
                              {nullptr, "LBLMPARTNUMBER", 120, 2100, 4000, 285, "PART NUMBER          CODIGO EAN"},
                              {&LBLPARTNUMBER, "LBLPARTNUMBER", 120, 2400, 4000, 285},
                              // the warranty's code and its text, each under its word
                              {nullptr, "LBLMCG", 4320, 2100, 900, 285, "CODIGO"},
                              {nullptr, "LBLMGARANTIA", 5280, 2100, 2400, 285, "GARANTIA"},
                              {&LBLCG, "LBLCG", 4320, 2400, 900, 285},
                              {&LBLGARANTIA, "LBLGARANTIA", 5280, 2400, 2400, 285},
                              {nullptr, "LBLMSITUACAO_PECA", 7800, 2100, 3600, 285, "SITUAÇÃO DO PRODUTO"},
                              {&LBLSITUACAO_PECA, "LBLSITUACAO_PECA", 7800, 2400, 3600, 285},
                              // the quantities under one heading line, each word over its column
                              {nullptr, "LBLMQTDESTOQUE", 120, 2880, 1800, 285, "ESTOQUE"},
                              {nullptr, "LBLMQTDPEDIDO", 2040, 2880, 1800, 285, "PEDIDO"},
                              {nullptr, "LBLMQTDRSVDA", 3960, 2880, 1800, 285, "RESERVA"},
                              // the counter in assembly, named by what it counts
                              {nullptr, "LBLMQTDMTGE", 5880, 2880, 1800, 285, "MONTAGEM"},
                              {nullptr, "LBLMQTDSALDO", 7800, 2880, 1800, 285, "SALDO ATUAL"},
                              {&LBLQTDESTOQUE, "LBLQTDESTOQUE", 120, 3180, 1800, 285},
                              // the quantity on order under its heading, as its three neighbours
                              {&LBLQTDPEDIDO, "LBLQTDPEDIDO", 2040, 3180, 1800, 285},
                              {&LBLQTDRSVDA, "LBLQTDRSVDA", 3960, 3180, 1800, 285},
                              {&LBLQTDMTGE, "LBLQTDMTGE", 5880, 3180, 1800, 285},
                              {&LBLQTDSALDO, "LBLQTDSALDO", 7800, 3180, 1800, 285}});
    LBLDESCRPECA->setWordWrap(true);
    // The internal code of the pick, kept apart from the stock code shown in LBLCODIGO. CONSISTE
    // takes an empty text here as nothing picked.
    ocultos(FRADADOS, {{&LBLCODPROD, "LBLCODPROD"}});
    criarQuantidadeEPrioridade();
}

// Connects the controls to their handlers in three groups. The key handlers take the key by
// reference and swallow it by setting it to 0. Change reacts to the text itself, so code that sets
// TXTQTDE or TXTPESQUISA has to reckon with their handlers running.
void ESTOQUE_FRMACESSO_SOLCPRA::ligarEventos()
{
    using Tela = ESTOQUE_FRMACESSO_SOLCPRA;
    processo::ligar(this, &Eventos::Click,
                    {{BTVOLTAR, &Tela::BTVOLTAR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCADE, &Tela::BTCADE_Click},
                     {BTNAOCAD, &Tela::BTNAOCAD_Click},
                     {CMBESTOQUE, &Tela::CMBESTOQUE_Click},
                     {CmbProducao, &Tela::CmbProducao_Click},
                     {CMBCSTESTOQUE, &Tela::CMBCSTESTOQUE_Click},
                     {CMBORDEM, &Tela::CMBORDEM_Click},
                     {CMBPROCURAR, &Tela::CMBPROCURAR_Click},
                     {CMBPARTN, &Tela::CMBPARTN_Click},
                     {OPTGERAL, &Tela::OPTGERAL_Click},
                     {OPTATUAL, &Tela::OPTATUAL_Click},
                     {OPTQQPARTE, &Tela::OPTQQPARTE_Click},
                     {OPTCOMECA, &Tela::OPTCOMECA_Click},
                     {OPTFIM, &Tela::OPTFIM_Click},
                     {LBLMNOME, &Tela::LBLMNOME_Click},
                     {LBLMCODIGO, &Tela::LBLMCODIGO_Click},
                     {LBLLIMPARPESQUISA, &Tela::LBLLIMPARPESQUISA_Click},
                     {GRIDESTOQUE, &Tela::GRIDESTOQUE_Click}});
    processo::ligarTeclas(this, {{TXTPESQUISA, &Tela::TXTPESQUISA_KeyPress},
                                 {TXTCODIGOESTOQUE, &Tela::TXTCODIGOESTOQUE_KeyPress},
                                 {TXTPNCLIENTE, &Tela::TXTPNCLIENTE_KeyPress},
                                 {CMBCSTESTOQUE, &Tela::CMBCSTESTOQUE_KeyPress},
                                 {CMBPROCURAR, &Tela::CMBPROCURAR_KeyPress}});
    processo::ligar(this, &Eventos::Change,
                    {{TXTQTDE, &Tela::TXTQTDE_Change}, {TXTPESQUISA, &Tela::TXTPESQUISA_Change}});
}

// ---------------------------------------------------------------------------------------------
// frame

void ESTOQUE_FRMACESSO_SOLCPRA::Form_Load()
{
    trap("E-0459-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("ACESSO ESTOQUE SOLCPRA");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        G_OCIOSO = QStringLiteral("NÃO");
        // The action must be set before INICIAR_TELA, because LIMPAR_CAMPOS and CARREGAR_COMBO do
        // nothing under an action other than INICIAR.
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        LBLENTRFORM->setText(G_CONTEXTO);
        INICIAR_TELA();
    });
}

// Cancel = 1 refuses the unload, and BTVOLTAR_Click hides the form in its place. If the return is
// itself refused, because a pending item could not be included, the form simply stays open. Once
// the form is hidden, Cancel is left alone and an unload can go through.
void ESTOQUE_FRMACESSO_SOLCPRA::Form_Unload(int& Cancel)
{
    // the close box of a lookup on display acts as the return button: the lookup stays loaded
    if (isHidden()) return;
    Cancel = 1;
    BTVOLTAR_Click();
}

void ESTOQUE_FRMACESSO_SOLCPRA::Form_KeyPress(int& KeyAscii)
{
    // The key is replaced through the reference by its Windows-1252 capital, so 'a' (97) arrives
    // in the box as 'A' (65).
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void ESTOQUE_FRMACESSO_SOLCPRA::INICIAR_TELA()
{
    trap("E-0459-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// The lines build on one another: LBLSELECAO receives the procedure of this form, and the next
// line reads it back to find the code for LBLPRC. LBLPSE is set here too, and MOSTRAR_OBJETOS
// later looks up the selection text by it.
void ESTOQUE_FRMACESSO_SOLCPRA::IDENTIFICAR_FORMULARIO()
{
    trap("E-0459-00001", "IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        LBLCFS->setText(CFS_ACESSO_ESTOQUE_SOLCPRA.texto());
        LBLPSE->setText(PSE_INCLUIR_ITENS_ESTOQUE.texto());
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(CFS_ACESSO_ESTOQUE_SOLCPRA.valor()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(PSE_INCLUIR_ITENS_ESTOQUE.valor()));
    });
}

// Takes the stock kind over from the request form, whose labels are addressed by name; renaming
// LBLCODESTQ or LBLTIPODEESTOQUE there has to be followed here. The code is copied first and
// CMBESTOQUE_Click then looks it up again by the kind's name. When the name is empty, that handler
// returns at once and the copied code stands. Under another context the method changes nothing.
void ESTOQUE_FRMACESSO_SOLCPRA::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("E-0459-00015", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (G_CONTEXTO != CONTEXTO_SOLICITACAO) return;
        BTVOLTAR->setText(QStringLiteral("SCPRA"));
        LBLENTRFORM->setText(G_CONTEXTO);
        Form& pedido = Registro::telaPorNome(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"));
        LBLTE->setText(pedido.legenda(QStringLiteral("LBLCODESTQ")));
        CMBESTOQUE->setTextValue(pedido.legenda(QStringLiteral("LBLTIPODEESTOQUE")));
        CMBESTOQUE_Click();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::LIMPAR_CAMPOS()
{
    trap("E-0459-00003", "LIMPAR_CAMPOS", [this] {
        // Under SEL this must not clear: the pick in LBLCODPROD has just been made and the detail
        // still needs it.
        if (!emAcao("INICIAR")) return;
        TXTQTDE->setText(QString());
        TXTPESQUISA->setText(QString());
        // nothing of the last pick stays (docs/areas/purchasing.md, "A fresh start")
        for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLDESCRPECA}) r->setText(QString());
        nomeEscolhido.clear();
        // Cleared together with LBLCODPROD, since MOSTRAR_DADOS falls back on this value when a
        // product is not found; left filled, it could bring back a pick from an earlier round.
        codprodMostrado.clear();
        CMBPROCURAR->Clear();
    });
}

// Fills the lists and sets the starting choices under INICIAR. A choice set by setTextValue is
// followed by an explicit call of its click handler where something depends on it: the production
// code for CmbProducao, the search frame for CMBCSTESTOQUE.
void ESTOQUE_FRMACESSO_SOLCPRA::CARREGAR_COMBO()
{
    trap("E-0459-0004", "CARREGAR_COMBO", [this] {
        if (!emAcao("INICIAR")) return;
        services::CARREGAR_COMBO_TODOS(*CmbProducao, "sis_produto_estoqueztr_producao", "NOME_PRODUCAO");
        CmbProducao->setTextValue(QStringLiteral("NORMAL"));
        // With CMBPROCURAR empty, as LIMPAR_CAMPOS leaves it, this call finds the production code
        // and reads no stock.
        CmbProducao_Click();
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBCSTESTOQUE, "ESTOQUEZTR_CONSULTA", "NOME_CONSULTA", "P_VDA", "S");
        CMBCSTESTOQUE->setTextValue(QStringLiteral("DIRETO GRID"));
        OPTGERAL->setValue(true);
        CMBCSTESTOQUE_Click();
        // The list is emptied before it is filled, as this runs again on each return to INICIAR
        // and the entries would otherwise pile up.
        CMBORDEM->Clear();
        for (const char* o :
             {"CODIGO", "CODPROD", "DESCRIÇÃO", "ESTOQUE MAIOR", "ESTOQUE MENOR", "FABRICANTE", "PREÇO"})
            CMBORDEM->AddItem(QString::fromUtf8(o));
        // The text has to be spelled like its entry in the list above, accents included; it also
        // goes into the filter as the ordering.
        CMBORDEM->setTextValue(QStringLiteral("DESCRIÇÃO"));
        carregarPrioridades(CMBSTATUS);
        CMBSTATUS->setTextValue(QStringLiteral("NORMAL"));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_BOTOES()
{
    trap("E-0459-0005", "MOSTRAR_BOTOES", [this] {
        // BTCONFIRMAR is hidden here and not shown again in this method: it appears when TXTQTDE
        // changes, so a part just picked offers no confirmation until a quantity is typed.
        for (Botao* b : {BTCANCELAR, BTVOLTAR, BTCONFIRMAR}) b->hide();
        BTVOLTAR->show();
        if (emAcao("SEL")) BTCANCELAR->show();
        BTAJUDA->show();
    });
}

// Starts from everything switched off and then opens what the action needs. Under SEL the three
// tabs are usable, the detail shows and the focus goes to the quantity; otherwise tab 0 alone is
// usable, so the detail cannot be reached without a pick.
void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_OBJETOS()
{
    trap("E-0459-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRADADOS, FRACODIGO999999}) w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->ligarAba(i, false);
        FRAOPCAO->show();
        // Disabling the frame disables the controls inside it as well, so the stock kind can be
        // read here but not changed by the user.
        FRAOPCAO->setEnabled(false);
        LBLAJUDA->show();
        if (emAcao("SEL")) {
            LBLAJUDA->setText(QStringLiteral("CONSULTANDO DADOS SELECIONADO"));
            for (int i = 0; i < 3; ++i) TABGERAL->ligarAba(i, true);
            FRADADOS->show();
            TABGERAL->setTab(1);
            SetFocus(TXTQTDE);
        } else {
            LBLAJUDA->setText(
                QStringLiteral("CONSULTA DO ESTOQUE -SELECIONE AS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            // Without a process code there is nothing to look up, and LBLSEL keeps its text.
            if (!LBLPSE->text().isEmpty())
                LBLSEL->setText(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLPSE->text(), "meridano_doc_pse_processo", "PSE", "SEL"));
            TABGERAL->ligarAba(0, true);
            GRIDESTOQUE->show();
            CMBPROCURAR->setEnabled(true);
            TABGERAL->setTab(0);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// the stock kind, the production kind, the ordering and the stock options

void ESTOQUE_FRMACESSO_SOLCPRA::CMBESTOQUE_Click()
{
    trap("E-0459-00013", "CMBESTOQUE_Click", [this] {
        // An empty name leaves LBLTE as it was, which keeps a code copied from the request form.
        if (CMBESTOQUE->text().isEmpty()) return;
        LBLTE->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBESTOQUE->text(), "ESTOQUEZTR_TIPO",
                                                                     "NOME_ESTOQUE", "TE", core::Linhas::SemSituacao)));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CmbProducao_Click()
{
    trap("E-0459-00036", "CMBPRODUCAO_Click", [this] {
        if (CmbProducao->text().isEmpty()) return;
        // "TODOS" names no production kind: its code is 0, and the stock grid applies none
        LBLCPE->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CmbProducao->text(), "sis_produto_estoqueztr_producao", "NOME_PRODUCAO", "CPE")));
        // A register name already chosen is searched again under the new production kind; without
        // one, the kind is applied at the next search.
        if (!CMBPROCURAR->text().isEmpty()) CMBPROCURAR_Click();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBORDEM_Click()
{
    trap("E-0459-00014", "CMBORDEM_Click", [this] {
        if (CMBORDEM->text().isEmpty()) return;
        // The reload goes through CMBPROCURAR_Click, which returns when no register name is
        // chosen. In that case the new ordering waits for the next search, where
        // CARREGAR_GRIDESTOQUE reads CMBORDEM.
        CMBPROCURAR_Click();
    });
}

// RECARREGAR_COM_OPCAO decides from the query kind and the criteria filled in so far whether the
// grid is read again. This handler passes no stock option on, as CARREGAR_GRIDESTOQUE takes it
// from OPTATUAL.
void ESTOQUE_FRMACESSO_SOLCPRA::OPTGERAL_Click()
{
    trap("E-0459-00034", "OPTGERAL_Click", [this] {
        if (RECARREGAR_COM_OPCAO(CMBCSTESTOQUE->text(), LBLCODPROCURA->text(), TXTCODIGOESTOQUE->text(),
                                 TXTPESQUISA->text()))
            CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::OPTATUAL_Click()
{
    trap("E-0459-00035", "OPTATUAL_Click", [this] {
        if (RECARREGAR_COM_OPCAO(CMBCSTESTOQUE->text(), LBLCODPROCURA->text(), TXTCODIGOESTOQUE->text(),
                                 TXTPESQUISA->text()))
            CARREGAR_GRIDESTOQUE();
    });
}

// ---------------------------------------------------------------------------------------------
// the query kind and its search frames

void ESTOQUE_FRMACESSO_SOLCPRA::CMBCSTESTOQUE_Click()
{
    trap("E-0459-00018", "CMBCSTESTOQUE_Click", [this] {
        const QString nome = CMBCSTESTOQUE->text();
        if (nome.isEmpty()) return;
        // The lines listed under the former kind are dropped first, so that a click cannot pick
        // one of them under the new kind.
        AJUSTAR_GRIDESTOQUE();
        for (Moldura* m : {FRACODIGOPECA, FRAPROCURA, FRAPNCLIENTE, FRAGRID}) m->hide();
        // A code found under the former kind means something else in another register, so it must
        // not reach the next filter.
        LBLCODPROCURA->setText(QString());
        // This can run TXTPESQUISA_Change, which returns on an empty text, so clearing the box
        // starts no search.
        TXTPESQUISA->setText(QString());
        TXTPNCLIENTE->setText(QString());
        const ConsultaSolcpra* c = CONSULTA_SOLCPRA(nome);
        // A kind without a definition leaves the four search frames hidden.
        if (!c) return;
        const QString legenda = QString::fromUtf8(c->legenda);
        switch (c->quadro) {
            case QuadroConsulta::NENHUM:
                break;
            case QuadroConsulta::REGISTRO:
                // The frame appears only if the kind has a register behind it, since its list is
                // filled from that register's table and name column.
                if (const dialogs::RegistroClassificacao* r = dialogs::REGISTRO_CLASSIFICACAO(nome)) {
                    FRAPROCURA->setTitle(legenda);
                    FRAPROCURA->show();
                    CMBPROCURAR->Clear();
                    services::CARREGAR_COMBO_TABELA(*CMBPROCURAR, r->tabela, r->nome);
                }
                break;
            case QuadroConsulta::CODIGO:
                FRACODIGOPECA->setTitle(legenda);
                FRACODIGOPECA->show();
                LBLMCODIGO->setText(nome);
                TXTCODIGOESTOQUE->setText(QString());
                // The width of the code box comes from the definition of the kind; the height is
                // kept.
                TXTCODIGOESTOQUE->resize(px(c->largura), TXTCODIGOESTOQUE->height());
                setTabIndex(TXTCODIGOESTOQUE, 0);
                break;
            case QuadroConsulta::NOME:
                FRAGRID->show();
                LBLMNOME->setText(legenda);
                setTabIndex(TXTPESQUISA, 0);
                break;
            case QuadroConsulta::PART_NUMBER:
                FRAPNCLIENTE->setTitle(legenda);
                FRAPNCLIENTE->show();
                // The list is limited to the entries whose IDtRS is the one of this query kind.
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN", "IDtRS",
                                                      QString::number(c->idtrs));
                break;
        }
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBCSTESTOQUE_KeyPress(int& KeyAscii)
{
    // the kind is picked from the list only
    trap("E-0459-00039", "CMBCSTESTOQUE_Click", [&KeyAscii] { KeyAscii = 0; });
}

// Turns the chosen register name into its code and leaves it in LBLCODPROCURA, where
// CARREGAR_GRIDESTOQUE picks it up as a criterion. Besides the list itself, the Enter key, the
// production kind and the ordering come through here to repeat the search.
void ESTOQUE_FRMACESSO_SOLCPRA::CMBPROCURAR_Click()
{
    trap("E-0459-00027", "CMBPROCURAR_Click", [this] {
        if (CMBPROCURAR->text().isEmpty()) return;
        // a name no entry has keeps the code chosen before
        if (const auto codigo = dialogs::BUSCAR_CODIGO_CLASSIFICACAO(CMBCSTESTOQUE->text(), CMBPROCURAR->text()))
            LBLCODPROCURA->setText(*codigo);
        CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBPROCURAR_KeyPress(int& KeyAscii)
{
    trap("E-0459-00028", "CMBPROCURAR_Click", [this, &KeyAscii] {
        if (KeyAscii != 13) return;
        // 13 is Enter. It is swallowed before the search so that the combo does not handle it too.
        KeyAscii = 0;
        CMBPROCURAR_Click();
    });
}

// Two routes to the stock. Under "DIRETO GRID" the typed name searches the stock itself; under the
// other kinds it lists the matching register entries, and a click on one of those then reads the
// stock of its code.
void ESTOQUE_FRMACESSO_SOLCPRA::pesquisarNome()
{
    if (CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
    else CARREGAR_GRIDDBGRID();
}

void ESTOQUE_FRMACESSO_SOLCPRA::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("E-0459-00024", "TXTPESQUISA_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 44) KeyAscii = 0;  // no comma in a name searched
        if (KeyAscii != 13) return;
        if (!TXTPESQUISA->text().isEmpty()) pesquisarNome();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::TXTPESQUISA_Change()
{
    trap("E-0459-00023", "TXTPESQUISA_Change", [this] {
        // The title of the frame is the switch between the two ways of searching: under
        // BUSCA_AO_DIGITAR each change of the text searches, under another title the search waits
        // for Enter. LBLMNOME_Click and LBLMCODIGO_Click change the mode by changing the title, so
        // its text is not mere decoration.
        if (FRAGRID->title() != BUSCA_AO_DIGITAR || TXTPESQUISA->text().isEmpty()) return;
        pesquisarNome();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::LBLMNOME_Click()
{
    trap("E-0459-00019", "LBLMNOME_Click",
         [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::LBLMCODIGO_Click()
{
    // the code frame's label switches the name frame's search, shown the next time a name is searched
    trap("E-0459-00029", "LBLMCODIGO_Click",
         [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::LBLLIMPARPESQUISA_Click()
{
    trap("E-0459-00025", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->setText(QString()); });
}

// The match options take effect at the next search.
void ESTOQUE_FRMACESSO_SOLCPRA::OPTQQPARTE_Click()
{
    trap("E-0459-00021", "OPTQQPARTE_Click", [] {});
}

void ESTOQUE_FRMACESSO_SOLCPRA::OPTCOMECA_Click()
{
    trap("E-0459-00022", "OPTCOMECA_Click", [] {});
}

void ESTOQUE_FRMACESSO_SOLCPRA::OPTFIM_Click()
{
    trap("E-0459-00020", "OPTFIM_Click", [] {});
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBPARTN_Click()
{
    trap("E-0459-00040", "CMBPARTN_Click", [this] {
        if (CMBPARTN->text().isEmpty()) return;
        const ConsultaSolcpra* c = CONSULTA_SOLCPRA(CMBCSTESTOQUE->text());
        // The kind's own idtrs applies while a part number query is in force; otherwise, or with
        // an unknown kind, 1 is used.
        const int idtrs = c && c->quadro == QuadroConsulta::PART_NUMBER ? c->idtrs : 1;
        // A name without a code empties the label, so the code of an earlier choice is not used
        // with the new name.
        LBLcPARTN->setText(dialogs::BUSCAR_CODIGO_PARTN(CMBPARTN->text(), idtrs).value_or(QString()));
        TXTPNCLIENTE->setText(QString());
        setTabIndex(TXTPNCLIENTE, 0);
    });
}

// Checks on Enter that both the number and its PARTN are given, then resolves them to a product.
// The product's code goes into LBLCODPROCURA, so the grid is read by the same path as the other
// searches.
void ESTOQUE_FRMACESSO_SOLCPRA::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap("E-0459-00026", "TXTPNCLIENTE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;  // neither a comma nor a point in a part number
        if (KeyAscii != 13) return;
        if (TXTPNCLIENTE->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"));
            return;
        }
        if (CMBPARTN->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"));
            return;
        }
        const auto produto =
            service::BUSCAR_PRODUTO_PN_ESTOQUE(CMBCSTESTOQUE->text(), TXTPNCLIENTE->text(), LBLcPARTN->text());
        if (!produto) {
            nadaSelecionado();
            // Renewing the layout also drops the lines of the search before, so what was listed
            // cannot be picked after a failed one.
            AJUSTAR_GRIDESTOQUE();
            return;
        }
        LBLCODPROCURA->setText(QString::number(*produto));
        CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    trap("E-0459-00030", "TXTCODIGOESTOQUE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii != 13) return;
        // The two checks below are for the "CODIGO" kind; other kinds that use this box go
        // straight to the search.
        if (CMBCSTESTOQUE->text() == QLatin1String("CODIGO")) {
            // The code for an unregistered part is not searched: it opens the frame where its name
            // is typed, and BTCADE_Click makes the pick from there.
            if (TXTCODIGOESTOQUE->text().trimmed() == CODIGO_PRODUTO_LIVRE) {
                TXTCADASTRAR->setText(QString());
                FRACODIGO999999->show();
                SetFocus(TXTCADASTRAR);
                return;
            }
            if (!EXISTE_PECA_ESTOQUE(TXTCODIGOESTOQUE->text())) {
                nadaSelecionado();
                AJUSTAR_GRIDESTOQUE();
                return;
            }
        }
        CARREGAR_GRIDESTOQUE();
    });
}

// ---------------------------------------------------------------------------------------------
// the grid

void ESTOQUE_FRMACESSO_SOLCPRA::AJUSTAR_GRIDESTOQUE()
{
    trap("E-0459-00031", "AJUSTAR_GRIDESTOQUE", [this] {
        // The lines and the grid must change together, because GRIDESTOQUE_Click finds the line by
        // the row number; old lines under a new layout would give the wrong part.
        linhasEstoque.clear();
        services::grade::iniciarLayout(*GRIDESTOQUE, static_cast<int>(COLUNAS_ESTOQUE_SOLCPRA.size()), true);
        services::grade::disporColunas(*GRIDESTOQUE, COLUNAS_ESTOQUE_SOLCPRA, false);
        GRIDESTOQUE->setCol(0);
    });
}

// Collects the criteria from the screen at the moment of the search, so the handlers need only
// leave their values in the controls before they call it. When nothing is found the grid is left
// with its headings and linhasEstoque is empty, since the layout was renewed first.
void ESTOQUE_FRMACESSO_SOLCPRA::CARREGAR_GRIDESTOQUE()
{
    trap("E-0459-00032", "CARREGAR_GRIDESTOQUE", [this] {
        AJUSTAR_GRIDESTOQUE();
        FiltroEstoqueSolcpra f;
        f.TE = LBLTE->text();
        f.CPE = LBLCPE->text();
        f.producaoTodos = CmbProducao->text() == QLatin1String("TODOS");
        f.atual = OPTATUAL->Value();
        f.consulta = CMBCSTESTOQUE->text();
        f.codProcura = LBLCODPROCURA->text();
        f.codigo = TXTCODIGOESTOQUE->text();
        f.pesquisa = TXTPESQUISA->text();
        f.casamento = casamento(*OPTQQPARTE, *OPTCOMECA, *OPTFIM);
        f.ordem = CMBORDEM->text();
        std::vector<service::LinhaEstoque> linhas = LER_ESTOQUE_SOLCPRA(f);
        if (linhas.empty()) {
            nadaSelecionado();
            return;
        }
        // The lines are moved into the member before they are written, so the grid shows exactly
        // the set a later click is resolved against.
        linhasEstoque = std::move(linhas);
        service::ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, linhasEstoque);
    });
}

// Lays the same grid out for register entries instead of stock lines, and empties the same list of
// lines for the same reason.
void ESTOQUE_FRMACESSO_SOLCPRA::AJUSTAR_GRIDDBGRID()
{
    trap("E-0459-00037", "AJUSTAR_GRIDDBGRID", [this] {
        linhasEstoque.clear();
        service::AJUSTAR_GRADE_OPCOES_ESTOQUE(*GRIDESTOQUE);
    });
}

// Lists register entries that match the typed name, in the grid the stock also uses. A click tells
// the two sorts of line apart by their opcao field.
void ESTOQUE_FRMACESSO_SOLCPRA::CARREGAR_GRIDDBGRID()
{
    trap("E-0459-00038", "CARREGAR_GRIDDBGRID", [this] {
        AJUSTAR_GRIDDBGRID();
        std::vector<service::LinhaEstoque> linhas = LER_REGISTROS_SOLCPRA(CMBCSTESTOQUE->text(), TXTPESQUISA->text(),
                                                                          casamento(*OPTQQPARTE, *OPTCOMECA, *OPTFIM));
        if (linhas.empty()) {
            nadaSelecionado();
            return;
        }
        linhasEstoque = std::move(linhas);
        service::ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, linhasEstoque);
        GRIDESTOQUE->setEnabled(true);
    });
}

// Resolves the clicked row to a line of linhasEstoque and goes one of two ways: a register entry
// reads the stock of its code and stays on the search tab, while a stock line becomes the pick and
// moves the screen to SEL.
void ESTOQUE_FRMACESSO_SOLCPRA::GRIDESTOQUE_Click()
{
    trap("E-0459-00033", "GRIDESTOQUE_Click", [this] {
        // a click on the header row chooses nothing
        const service::LinhaEstoque* linha = processo::linhaDaGrade(linhasEstoque, GRIDESTOQUE->Row());
        // MouseRow is tested besides Row because the current row can still name a data line when
        // the click fell on the headings. A line without a key is passed over as well.
        if (!linha || GRIDESTOQUE->MouseRow() == 0 || linha->chave.isEmpty()) return;
        if (linha->opcao) {
            // a register entry: the stock of its code, under the "DG-" kind in force
            LBLCODPROCURA->setText(linha->chave);
            CARREGAR_GRIDESTOQUE();
            return;
        }
        LBLCODPROD->setText(linha->chave);
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        TXTQTDE->clear();  // a quantity is typed for the part picked, never kept from the last
        // The hide has to follow the clear: a change of TXTQTDE runs TXTQTDE_Change, which shows
        // the button.
        BTCONFIRMAR->hide();
        INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// the picked product

void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_DADOS()
{
    trap("E-0459-00012", "MOSTRAR_DADOS", [this] {
        // A part named by hand has its code, name and description set by BTCADE_Click, so there is
        // no product to look up.
        if (LBLCODPROD->text() == CODIGO_PRODUTO_LIVRE) {
            codprodMostrado = LBLCODPROD->text();  // the typed name stays
            return;
        }
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        // a product gone or withdrawn meanwhile leaves the detail as it was, and the pick with it:
        // a confirmation writes the part the detail shows, never another under its code and name
        const std::optional<ProdutoSolcpra> p =
            codprod ? BUSCAR_PRODUTO_SOLCPRA(*codprod) : std::optional<ProdutoSolcpra>();
        if (!p) {
            // Puts the label back to the product still on display. With 120 shown and 345 picked
            // but not found, the pick returns to 120; with nothing shown before, it becomes empty
            // and CONSISTE refuses the confirmation.
            LBLCODPROD->setText(codprodMostrado);
            return;
        }
        // Recorded once the product has been found, so this always names what the detail shows.
        codprodMostrado = LBLCODPROD->text();
        LBLCODIGO->setText(p->CODIGO);
        // the size goes by the name, the label shows the description
        LBLDESCRPECA->setFontSize(
            dialogs::TAMANHO_FONTE_NOME(static_cast<int>(p->NOME_PRODUTO.size()), LBLDESCRPECA->FontSize()));
        LBLDESCRPECA->setText(p->DESCRICAO_PRODUTO);
        // The name is kept apart from the label, which holds the description; the messages about
        // the item use the name.
        nomeEscolhido = p->NOME_PRODUTO;
        LBLCPE->setText(p->CPE);
        LBLuCOM->setText(p->uCOM);
        LBLCLASSEFISCAL->setText(p->NCM);
        LBLPARTNUMBER->setText(p->PARTNUMBER);
        LBLCG->setText(p->CG);
        LBLGARANTIA->setText(p->GARANTIA);
        LBLSITUACAO_PECA->setText(p->SITUACAO);
        LBLQTDESTOQUE->setText(p->QTD_ATUAL);
        LBLQTDPEDIDO->setText(p->QTD_PEDIDO);
        LBLQTDRSVDA->setText(p->QTD_RSVA);
        LBLQTDMTGE->setText(p->QTD_MTGE);
        LBLQTDSALDO->setText(p->QTD_SALDO);
    });
}

// Makes a pick out of a typed name. Both code labels receive the code for an unregistered part, by
// which MOSTRAR_DADOS, CONSISTE and the write recognise the case. A blank name only returns the
// focus to the box.
void ESTOQUE_FRMACESSO_SOLCPRA::BTCADE_Click()
{
    trap("E-0459-00002", "BTCADE_Click", [this] {
        if (TXTCADASTRAR->text().trimmed().isEmpty()) {
            SetFocus(TXTCADASTRAR);
            return;
        }
        LBLCODIGO->setText(CODIGO_PRODUTO_LIVRE);
        LBLCODPROD->setText(CODIGO_PRODUTO_LIVRE);
        // The trimmed name goes into this label because the check for an open request and the
        // item's NOME_PECA are both taken from it.
        LBLDESCRPECA->setText(TXTCADASTRAR->text().trimmed());
        nomeEscolhido = LBLDESCRPECA->text();
        FRACODIGO999999->hide();
        // the part is picked: on to its quantity on the stock tab
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        TXTQTDE->clear();
        // After the clear, as in GRIDESTOQUE_Click, since the clear can bring the button back.
        BTCONFIRMAR->hide();
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTNAOCAD_Click()
{
    trap("E-0459-00011", "BTNAOCAD_Click", [this] {
        FRACODIGO999999->hide();
        TXTCODIGOESTOQUE->setText(QString());
        SetFocus(TXTCODIGOESTOQUE);
    });
}

// ---------------------------------------------------------------------------------------------
// the item

void ESTOQUE_FRMACESSO_SOLCPRA::TXTQTDE_Change()
{
    // Any change brings the button up, even one that empties the box; whether the quantity is
    // acceptable is decided in CONSISTE.
    trap("E-0459-00043", "TXTQTDE_Change", [this] { BTCONFIRMAR->show(); });
}

// Answers through G_VER: empty means the item may be written, "VER" means it was refused. The
// checks go from the pick to the quantity to a request already open, and the first that fails ends
// the method, so the open requests are consulted only for an item that is otherwise complete.
void ESTOQUE_FRMACESSO_SOLCPRA::CONSISTE()
{
    trap("E-0459-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (LBLCODPROD->text().isEmpty()) {
            mensagem(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), INFORMACAO, TITULO_AVISO);
            G_VER = QStringLiteral("VER");
            return;
        }
        if (quantidadeRecusada()) {
            G_VER = QStringLiteral("VER");
            return;
        }
        // a part that a request raised from service already asks for is not asked for again
        const std::optional<QString> aberta = LBLCODPROD->text() == CODIGO_PRODUTO_LIVRE
                                                  ? SOLICITACAO_ABERTA_DO_NOME(LBLDESCRPECA->text())
                                                  : SOLICITACAO_ABERTA_DA_PECA(LBLCODIGO->text());
        if (aberta) {
            mensagem(AVISO_SOLICITACAO_ABERTA(*aberta));
            G_VER = QStringLiteral("VER");
        }
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::GRAVAR_COMPRA_SCPRA_ARQPEDIDO()
{
    // the item number is counted within the request: without a request nothing can be written,
    // and the screen keeps the pick and the quantity (G_VER tells the confirmation so)
    G_VER = QStringLiteral("VER");
    trap("E-0459-00042", "GRAVAR_COMPRA_SCPRA_PEDIDO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLNRPEDIDO->text());
        if (!numero) {
            mensagem(QStringLiteral("NÃO FOI INFORMADO O NÚMERO DA SOLICITAÇÃO DE COMPRA !"), INFORMACAO, TITULO_AVISO);
            return;
        }
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto qtde = QUANTIDADE_PEDIDA(TXTQTDE->text());
        if (!codprod || !qtde) return;
        // This must come before the item is filled, because it puts into LBLSPS_NEW the status
        // that item.SPS reads a few lines below.
        ATUALIZAR_STATUS_MERIDANO();
        NovoItem item;
        item.NR_SCPRA = *numero;
        item.CODPROD = *codprod;
        // A typed name is sent along for an unregistered part; for a registered one the field
        // stays as NovoItem initialises it.
        if (LBLCODPROD->text() == CODIGO_PRODUTO_LIVRE) item.NOME_PECA = LBLDESCRPECA->text();
        item.C_PECA = LBLCODIGO->text();
        item.QTDE = *qtde;
        item.PRIORIDADE = CMBSTATUS->text();
        item.SPS = LBLSPS_NEW->text().toLongLong();
        QString aberta, recusa;
        ItemGravado gravado;
        // A result of 0 means that nothing was written, and the out parameters tell why: recusa
        // holds a ready text for a refusal, otherwise aberta identifies the open request. On
        // success gravado describes what was stored.
        if (GRAVAR_ITEM_ESTOQUE_SOLCPRA(item, &aberta, &gravado, &recusa) == 0) {
            // the request not the user's to maintain, its item past the analysis, or a part raised
            // from service since the check: the screen keeps the pick and the quantity
            if (!recusa.isEmpty()) mensagem(recusa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            else mensagem(AVISO_SOLICITACAO_ABERTA(aberta));
            return;
        }
        G_VER.clear();
        // once committed, what the confirmation wrote
        mensagem(DESCREVER_ITEM_GRAVADO(*numero, gravado, LBLCODIGO->text(), nomeEscolhido), INFORMACAO, TITULO_AVISO);
    });
}

// The new item's status, by the requester's access level.
void ESTOQUE_FRMACESSO_SOLCPRA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("E-0459-00044", "ATUALIZAR_STATUS_MERIDANO ", [this] {
        LBLSPS_NEW->setText(
            purchasing::ATUALIZAR_STATUS_MERIDANO(PSE_SOLICITAR.texto(), {}, core::SESSAO().NASHA, 0, {}));
    });
}

// Checks and writes the item, and returns whether the screen may move on. G_VER is read twice,
// since the write sets it anew after the check has cleared it. Outside the process for including
// stock items nothing is written and the answer is still true.
bool ESTOQUE_FRMACESSO_SOLCPRA::incluirItem()
{
    CONSISTE();
    if (G_VER == QLatin1String("VER")) return false;
    if (noProcesso(PSE_INCLUIR_ITENS_ESTOQUE)) {
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        if (G_VER == QLatin1String("VER")) return false;  // not written: the screen keeps what was typed
    }
    return true;
}

// True when a part is picked and its quantity box is not blank. The quantity is not validated
// here; this only tells whether leaving would lose something typed.
bool ESTOQUE_FRMACESSO_SOLCPRA::itemPorIncluir() const
{
    return emAcao("SEL") && !TXTQTDE->text().trimmed().isEmpty();
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTCONFIRMAR_Click()
{
    trap("E-0459-00008", "BTCONFIRMAR_Click", [this] {
        // Success uses the cancel handler to return to INICIAR, which clears the pick and the
        // quantity for the next part. After a refusal the screen stays under SEL with its
        // contents.
        if (incluirItem()) BTCANCELAR_Click();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTCANCELAR_Click()
{
    trap("E-0459-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

// The condition relies on its order: the question is asked only if an item is pending, and
// incluirItem runs only after a yes. Answering no goes on and lets the quantity be dropped, and a
// yes with a successful write goes on in the same way.
void ESTOQUE_FRMACESSO_SOLCPRA::BTVOLTAR_Click()
{
    trap("E-0459-00012", "BTVOLTAR_Click", [this] {
        // a quantity typed and not confirmed is not dropped without a word: the user chooses
        if (itemPorIncluir() &&
            mensagem(QStringLiteral("O ITEM ") + LBLCODIGO->text() + QStringLiteral(" - ") + nomeEscolhido +
                         QStringLiteral(" COM A QTDE ") + TXTQTDE->text().trimmed() +
                         QStringLiteral(" AINDA NÃO FOI INCLUIDO NA SOLICITAÇÃO (TECLE Confirmar PARA INCLUIR). "
                                        "DESEJA INCLUI-LO ANTES DE VOLTAR ?"),
                     SIM_NAO | EXCLAMACAO, TITULO_AVISO) == RESP_SIM &&
            !incluirItem())
            return;  // refused: the lookup stays, with what was typed
        BTCANCELAR_Click();
        // The callback may be unset, so it is tested before the call. It runs after the return to
        // INICIAR and before the form is hidden.
        if (noProcesso(PSE_INCLUIR_ITENS_ESTOQUE) && aoVoltar) aoVoltar();
        // The form is hidden, not unloaded, so it can be shown again; Form_Unload relies on this
        // hidden state to let a real unload pass.
        Hide();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTAJUDA_Click()
{
    trap("E-0459-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

}  // namespace purchasing
