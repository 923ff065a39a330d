/*
 * Builds the window on which parts are searched, chosen and counted, and answers the events its
 * variants have in common. The constructor creates the controls and wires them; carregar then
 * enters the state INICIAR, and SEL is the state in which a choice can be cancelled or confirmed.
 * Handlers pass their body to armadilha, which runs it under the error code that erros() gives for
 * that procedure. What differs between screens is reached through calls such as prepararTela,
 * pesquisarNome, podeConfirmar and MOSTRAR_VALOR. Labels, several of them hidden, carry the codes
 * from one step to the next.
 */
#include "TelaAcessoPecas.h"
#include "pecas_stec.h"

#include "core/consultas.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/conversoes.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

#include <stdexcept>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// abas gives the tab captions in order. The first three tabs are created even from a shorter list,
// with an empty caption for a missing entry, and further entries add tabs after them.
TelaAcessoPecas::TelaAcessoPecas(const QString& nomeTela, const QStringList& abas, long long CFS, long long PSE)
    : TelaProcesso(nomeTela), cfs_(CFS), pse_(PSE)
{
    keyPreview = true;
    setFixedSize(px(12000), px(9000));
    // These labels are not for the user: they hold codes and state as text, which the handlers
    // read back, so removing one breaks the steps that write or read it.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLENTRFORM, "LBLENTRFORM"},
                   {&LBLcVDA, "LBLcVDA"},
                   {&LBLTE, "LBLTE"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLSEL, "LBLSEL"},
                   {&LBLCODPROD, "LBLCODPROD"},
                   {&LBLcCSTE, "LBLcCSTE"},
                   {&LBLCPE, "LBLCPE"},
                   {&LBLCG, "LBLCG"},
                   {&LBLCTVAL, "LBLCTVAL"},
                   {&LBLQMS, "LBLQMS"},
                   {&LBLvPECAMO, "LBLvPECAMO"},
                   {&LBLCODPRODSERV, "LBLCODPRODSERV"},
                   {&LBLCODTEC, "LBLCODTEC"}});

    // the header
    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 60, 11760, 900);
    // In the row below, the caption ends at 120 + 2100 = 2220, where the number starts; the number
    // ends at 2220 + 1080 = 3300, 60 twips before LBLMESTOQUE. Widening either one means moving
    // the rest.
    FRAOPCAO->setTitle(QStringLiteral("SELECIONE A OPÇÃO"));
    // the order caption is wider than its place at the forms' font: the number beside it moves
    // right by 240 twips and gives them up
    tabela<Rotulo>(FRAOPCAO, {{&LBLMPEDIDO, "LBLMPEDIDO", 120, 240, 2100, 285, "PEDIDO DE VENDA NR>>"},
                              {&LBLNRPEDIDO, "LBLNRPEDIDO", 2220, 240, 1080, 285},
                              {nullptr, "LBLMESTOQUE", 3360, 240, 1000, 285, "ESTOQUE .:"},
                              {&LBLESTOQUE, "LBLESTOQUE", 4380, 240, 5000, 285},
                              {&LBLAJUDA, "LBLAJUDA", 120, 540, 11400, 285}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 1020, 11760, 7140);
    // The order of these calls fixes the tab indexes that ABA_PESQUISA, ABA_PEDIDO and
    // ABA_PRODUTOS stand for in abasDoComeco, so a new tab belongs after the third.
    QWidget* abaPesquisa = TABGERAL->acrescentarAba(abas.value(0));
    QWidget* abaPedido = TABGERAL->acrescentarAba(abas.value(1));
    QWidget* abaProdutos = TABGERAL->acrescentarAba(abas.value(2));
    for (int i = 3; i < abas.size(); ++i) TABGERAL->acrescentarAba(abas[i]);

    // tab 0: the search
    tabela<Moldura>(abaPesquisa, {{&FRAPESQUISAR, "FRAPESQUISAR", 60, 60, 11520, 6600, "CONSULTA"}});
    CMBCSTESTOQUE = criar<Combo>("CMBCSTESTOQUE", 120, 300, 2800, 315, FRAPESQUISAR);
    tabela<Rotulo>(FRAPESQUISAR, {{nullptr, "LBLMORDEM", 8520, 60, 1400, 255, "ORDERNAR"}});
    CMBORDEM = criar<Combo>("CMBORDEM", 8520, 300, 2800, 315, FRAPESQUISAR);

    tabela<Moldura>(FRAPESQUISAR,
                    {{&FRACODIGOPECA, "FRACODIGOPECA", 120, 720, 11280, 1100, "INFORME O CODIGO DA PEÇA"}});
    tabela<Rotulo>(FRACODIGOPECA, {{&LBLMCODIGO, "LBLMCODIGO", 120, 300, 4000, 255, "INFORME O CODIGO E TECLE ENTER"}});
    TXTCODIGOESTOQUE = criar<CaixaTexto>("TXTCODIGOESTOQUE", 120, 600, 1215, 315, FRACODIGOPECA);

    // FRAGRID takes the same rectangle as FRACODIGOPECA, so only one of the two should be visible
    // at a time. Both end at 720 + 1100 = 1820, and the grid starts 100 twips lower, at 1920.
    FRAGRID = criar<Moldura>("FRAGRID", 120, 720, 11280, 1100, FRAPESQUISAR);
    // The frame's title is also the state of the name search: it tells whether the list follows
    // each change or waits for Enter. TXTPESQUISA_Change compares it with a constant, so another
    // text here would switch off searching while typing.
    FRAGRID->setTitle(dialogs::BUSCA_GRADE_ENTER);
    tabela<Rotulo>(FRAGRID, {{&LBLMNOME, "LBLMNOME", 120, 300, 3000, 255, "NOME DO PRODUTO"}});
    // the search box gives up 360 twips so that "LIMPAR PESQUISA" fits at the frame's end
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 120, 600, 5640, 315, FRAGRID);
    tabela<Opcao>(FRAGRID, {{&OPTQQPARTE, "OPTQQPARTE", 5880, 600, 1400, 285, "Q.Q PARTE"}});
    // Checked at the start so that one match option is chosen from the outset.
    OPTQQPARTE->setChecked(true);
    tabela<Opcao>(FRAGRID, {{&OPTCOMECA, "OPTCOMECA", 7340, 600, 1200, 285, "COMEÇO"},
                            {&OPTFIM, "OPTFIM", 8640, 600, 900, 285, "FIM"}});
    // The label ends at 9600 + 1560 = 11160, inside the frame's width of 11280.
    tabela<Rotulo>(FRAGRID, {{&LBLLIMPARPESQUISA, "LBLLIMPARPESQUISA", 9600, 600, 1560, 285, "LIMPAR PESQUISA"}});

    GRIDESTOQUE = criar<Grade>("GRIDESTOQUE", 120, 1920, 11280, 4560, FRAPESQUISAR);

    // tab 1: the chosen item and the service order
    tabela<Moldura>(abaPedido, {{&FRAPEDIDO, "FRAPEDIDO", 60, 60, 11520, 6600, "PEDIDO "}});
    tabela<Moldura>(FRAPEDIDO,
                    {{&FRAPOSICAOESTOQUE, "FRAPOSICAOESTOQUE", 120, 240, 11280, 3480, "DADOS DO ITEM SELECIONADO"}});
    LBLCODIGO = criar<Rotulo>("LBLCODIGO", 120, 300, 2400, 450, FRAPOSICAOESTOQUE);
    LBLCODIGO->setFontSize(18);
    LBLCODIGO->setFontBold(true);
    LBLDESCRPECA = criar<Rotulo>("LBLDESCRPECA", 2640, 300, 8500, 450, FRAPOSICAOESTOQUE);
    LBLDESCRPECA->setFontBold(true);
    LBLuCOM = criarCampo(FRAPOSICAOESTOQUE, "LBLuCOM", "UNIDADE", 120, 900, 800);
    LBLuTRIB = criarCampo(FRAPOSICAOESTOQUE, "LBLuTRIB", "UN TRIB", 2760, 900, 800);
    LBLORIG = criarCampo(FRAPOSICAOESTOQUE, "LBLORIG", "orig", 5400, 900, 600);
    LBLCLASSEFISCAL = criarCampo(FRAPOSICAOESTOQUE, "LBLCLASSEFISCAL", "MCM .:", 120, 1260, 1500);
    LBLPARTNUMBER = criarCampo(FRAPOSICAOESTOQUE, "LBLPARTNUMBER", "PARTNUMBER:", 3480, 1260, 2400);
    LBLGARANTIA = criarCampo(FRAPOSICAOESTOQUE, "LBLGARANTIA", "GARANTIA", 7740, 1260, 1800);
    LBLvPECA = criarCampo(FRAPOSICAOESTOQUE, "LBLvPECA", "VALOR UNITARIO", 120, 2700, 1500);
    // a heading wider than the usual 1700 twips at the forms' font
    LBLQTDDISPOQES = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDDISPOQES", "QTDE PERMITIDA  (QES) .:", 3480, 2700, 800, 2160);
    tabela<Rotulo>(FRAPOSICAOESTOQUE, {{nullptr, "LBLMQTDE", 120, 3060, 1700, 285, "QTDE"}});
    // The box starts at 1860 to line up with the values placed by criarCampo at 120: 120 + 1700
    // for the caption + 40 for the gap.
    TXTQTDE = criar<CaixaTexto>("TXTQTDE", 1860, 3030, 1200, 315, FRAPOSICAOESTOQUE);

    LBLVENDA = criarCampo(FRAPEDIDO, "LBLVENDA", "TIPO DE VENDA", 120, 3780, 3000);
    tabela<Moldura>(FRAPEDIDO, {{&FRAORDEMSERVICO, "FRAORDEMSERVICO", 120, 4140, 11280, 1800, "ORDEM DE SERVIÇO"}});
    LBLOS = criarCampo(FRAORDEMSERVICO, "LBLOS", "ORDEM DE SERVIÇO", 120, 300, 1200);
    LBLCTRLINTERNO = criarCampo(FRAORDEMSERVICO, "LBLCTRLINTERNO", "CTRL INTERNO", 3480, 300, 1400);
    LBLSERIE = criarCampo(FRAORDEMSERVICO, "LBLSERIE", "SERIE PEÇA", 7080, 300, 2200);
    // One label holds the three column headings, spaced with blanks to stand over the values
    // placed at 120, 1740 and 4860 below; moving one of those labels means adjusting the blanks.
    criar<Rotulo>("LBLMPRODUTOSERV", 120, 660, 11000, 285, FRAORDEMSERVICO)
        ->setText(
            QStringLiteral("     CODIGO              PN CLIENTE                                              NOME DO "
                           "PRODUTO"));
    tabela<Rotulo>(FRAORDEMSERVICO, {{&LBLcPROD, "LBLcPROD", 120, 960, 1500, 285},
                                     {&LBLPNCLIENTE, "LBLPNCLIENTE", 1740, 960, 3000, 285},
                                     {&LBLPRODUTO, "LBLPRODUTO", 4860, 960, 6300, 285}});
    LBLCLIENTE = criarCampo(FRAORDEMSERVICO, "LBLCLIENTE", "RAZÃO SOCIAL", 120, 1260, 8000);

    // tab 2: the document's items
    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6600, abaProdutos);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 600, 11280, 5760, FRAPRODUTOS);
    GRIDPEDIDO->setBackColorBkg(0x80FF80);
    tabela<Rotulo>(FRAPRODUTOS, {{nullptr, "LBLMITEM", 120, 240, 1500, 285, "TOTAL DE ITEMS"},
                                 {&LBLITEM, "LBLITEM", 1680, 240, 900, 285},
                                 {nullptr, "LBLMQTDEITEM", 2760, 240, 1500, 285, "QTDE ITEMS"},
                                 {&LBLQTDEITEM, "LBLQTDEITEM", 4320, 240, 900, 285}});

    // the buttons
    auto botao = [this](const char* nome, const char* legenda, int esquerda) {
        Botao* b = criar<Botao>(QString::fromLatin1(nome), esquerda, 8280, 1300, 500);
        b->setText(QString::fromUtf8(legenda));
        return b;
    };
    BTAJUDA = botao("BTAJUDA", "AJUDA", 120);
    BTPESQUISAR = botao("BTPESQUISAR", "&Pesquisar", 6060);
    BTCONFIRMAR = botao("BTCONFIRMAR", "Confirmar", 7500);
    BTCANCELAR = botao("BTCANCELAR", "Cancelar", 8940);
    BTVOLTAR = botao("BTVOLTAR", "VOLTAR", 10380);
    // MOSTRAR_BOTOES does not touch this button, so a screen that uses it has to show it itself.
    BTPESQUISAR->hide();

    // The handlers are attached last, so none of them can run on a control pointer that is not yet
    // set while the window is being built. The search combos, the code box, the grid and
    // BTCONFIRMAR get no handler here.
    BTVOLTAR->Click = [this] { BTVOLTAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    LBLMNOME->Click = [this] { LBLMNOME_Click(); };
    LBLMCODIGO->Click = [this] { LBLMCODIGO_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    OPTCOMECA->Click = [this] { OPTCOMECA_Click(); };
    OPTQQPARTE->Click = [this] { OPTQQPARTE_Click(); };
    OPTFIM->Click = [this] { OPTFIM_Click(); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    TXTQTDE->Change = [this] { TXTQTDE_Change(); };
    TXTQTDE->LostFocus = [this] { TXTQTDE_LostFocus(); };
    TXTQTDE->KeyPress = [this](int& k) { TXTQTDE_KeyPress(k); };
}

// Places a caption and its value label on one line and returns the value label. The value starts
// 40 twips after the caption: for LBLQTDDISPOQES that is 3480 + 2160 + 40 = 5680.
Rotulo* TelaAcessoPecas::criarCampo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo,
                                    int largura, int larguraLegenda)
{
    legendaDe(nome, legenda, esquerda, topo, larguraLegenda, 285, pai);
    return criar<Rotulo>(QString::fromLatin1(nome), esquerda + larguraLegenda + 40, topo, largura, 285, pai);
}

// Finds the procedure by the text of its name in erros() and runs the body once under that entry's
// code and name. A name without an entry throws before the body runs, and outside the trap, so a
// handler added here needs its entry in the list of each screen that can reach it.
void TelaAcessoPecas::armadilha(const char* procedimento, const std::function<void()>& corpo)
{
    for (const ErroProcedimento& e : erros()) {
        if (qstrcmp(e.procedimento, procedimento) != 0) continue;
        trap(e.codigo, e.nome, corpo);
        return;
    }
    throw std::logic_error(std::string("no error code for the procedure ") + procedimento);
}

// ---------------------------------------------------------------------------------------------
// Frame

void TelaAcessoPecas::carregar(const QString& nomeLogico)
{
    posicionar(0, 0, 12000, 9000);
    // The globals and the two labels are filled before the state changes, so whatever entering
    // INICIAR runs finds them already set.
    G_FORM_ATUAL = nomeLogico;
    G_OCIOSO = QStringLiteral("NÃO");
    LBLFORMULARIO->setText(G_FORM_ATUAL);
    LBLENTRFORM->setText(G_CONTEXTO);
    irPara("INICIAR");
}

// Typed letters become capitals before they reach a box, for example 'a' (97) becomes 'A' (65).
// The key is changed through the reference, and keyPreview, set in the constructor, is what gives
// the form the key first.
void TelaAcessoPecas::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Closing the window acts as a click on VOLTAR. Cancel is then set whatever that click did, so the
// unload itself is refused and leaving is entirely up to BTVOLTAR_Click.
void TelaAcessoPecas::Form_Unload(int& Cancel)
{
    BTVOLTAR_Click();
    Cancel = 1;
}

void TelaAcessoPecas::INICIAR_TELA()
{
    armadilha("INICIAR_TELA", [this] { prepararTela(); });
}

void TelaAcessoPecas::LIMPAR_CAMPOS()
{
    armadilha("LIMPAR_CAMPOS", [this] {
        // The quantity is emptied only in INICIAR; in any other state a call keeps what the user
        // typed.
        if (em("INICIAR")) TXTQTDE->clear();
    });
}

void TelaAcessoPecas::IDENTIFICAR_FORMULARIO()
{
    armadilha("IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        identificarFormulario(cfs_);
        // The code is shown in LBLPSE, and the selection is looked up from the pse_ member rather
        // than read back from the label.
        LBLPSE->setText(QString::number(pse_));
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(pse_));
    });
}

void TelaAcessoPecas::MOSTRAR_BOTOES()
{
    armadilha("MOSTRAR_BOTOES", [this] {
        // All three are hidden first, so a button shown for the previous state does not stay;
        // VOLTAR then comes back in every state, and the other two depend on SEL.
        for (Botao* b : {BTCANCELAR, BTCONFIRMAR, BTVOLTAR}) b->hide();
        BTVOLTAR->show();
        if (em("SEL")) {
            BTCANCELAR->show();
            BTCONFIRMAR->setVisible(podeConfirmar());
        }
        // the quantity is typed only where Confirmar takes it: a consultation shows the part's
        // quantity box, greyed
        TXTQTDE->setEnabled(podeConfirmar());
    });
}

void TelaAcessoPecas::BTCANCELAR_Click()
{
    // Cancelling drops the choice by going back to the first state, not by closing the window.
    armadilha("BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void TelaAcessoPecas::mostrarAjuda()
{
    Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
}

void TelaAcessoPecas::BTAJUDA_Click()
{
    armadilha("BTAJUDA_Click", [this] { mostrarAjuda(); });
}

// ---------------------------------------------------------------------------------------------
// The search block

void TelaAcessoPecas::mostrarEntrada(const ModoPesquisa& modo, const QString& nome)
{
    // A mode without a label of its own shows the name of the search kind beside the box.
    const QString rotulo = modo.rotulo ? QString::fromUtf8(modo.rotulo) : nome;
    switch (modo.entrada) {
        case EntradaPesquisa::CODIGO:
            FRACODIGOPECA->show();
            FRACODIGOPECA->setTitle(QString::fromUtf8(modo.titulo));
            LBLMCODIGO->setText(rotulo);
            TXTCODIGOESTOQUE->clear();
            // Puts the box first in the tab order, since it is the entry this mode asks for.
            setTabIndex(TXTCODIGOESTOQUE, 0);
            if (modo.largura > 0) {
                // a product code or part number as long as its column holds (255)
                TXTCODIGOESTOQUE->setLimiteDigitacao(255);
                TXTCODIGOESTOQUE->resize(px(modo.largura), TXTCODIGOESTOQUE->height());
            }
            break;
        // The name box is not emptied in this case, unlike the code box above.
        case EntradaPesquisa::NOME:
            FRAGRID->show();
            LBLMNOME->setText(rotulo);
            setTabIndex(TXTPESQUISA, 0);
            break;
        // These kinds show nothing here. The list of a register kind is already shown by the
        // panel's escolherModo, and a part-number frame is left to the screen.
        case EntradaPesquisa::NENHUMA:
        case EntradaPesquisa::REGISTRO:
        case EntradaPesquisa::PART_NUMBER:
            break;
    }
}

// Switches the name search between waiting for Enter and following the typing, by exchanging the
// title text that TXTPESQUISA_Change tests.
void TelaAcessoPecas::LBLMNOME_Click()
{
    armadilha("LBLMNOME_Click", [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void TelaAcessoPecas::LBLMCODIGO_Click()
{
    armadilha("LBLMCODIGO_Click", [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void TelaAcessoPecas::LBLLIMPARPESQUISA_Click()
{
    armadilha("LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

// The match options are read by the loaders when they build the name condition.
void TelaAcessoPecas::OPTCOMECA_Click()
{
    // The empty body still goes through armadilha, so this handler too needs its entry in erros().
    armadilha("OPTCOMECA_Click", [] {});
}

void TelaAcessoPecas::OPTQQPARTE_Click()
{
    armadilha("OPTQQPARTE_Click", [] {});
}

void TelaAcessoPecas::OPTFIM_Click()
{
    armadilha("OPTFIM_Click", [] {});
}

void TelaAcessoPecas::TXTPESQUISA_Change()
{
    armadilha("TXTPESQUISA_Change", [this] {
        // Emptying the box starts no search, so LIMPAR PESQUISA, or a change of kind that clears
        // the name, leaves the lines on the grid until something else loads it.
        if (FRAGRID->title() == dialogs::BUSCA_GRADE_DETALHADA && !TXTPESQUISA->text().isEmpty()) pesquisarNome();
    });
}

void TelaAcessoPecas::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference because the body changes it; a copy would let the comma
    // through.
    armadilha("TXTPESQUISA_KeyPress", [&] {
        if (KeyAscii == 44) KeyAscii = 0;
        // Enter searches whichever title the frame shows, so it also repeats a search already made
        // while typing.
        if (KeyAscii == 13 && !TXTPESQUISA->text().isEmpty()) pesquisarNome();
    });
}

// ---------------------------------------------------------------------------------------------
// The quantity

void TelaAcessoPecas::TXTQTDE_KeyPress(int& KeyAscii)
{
    armadilha("TXTQTDE_KeyPress", [&] {
        // Enter refreshes the value and leaves KeyAscii as it is; the other keys pass through the
        // filter below.
        if (KeyAscii == 13) {
            MOSTRAR_VALOR();
            return;
        }
        // Backspace (8) has to be let through explicitly, otherwise the last line would drop it
        // and a digit could not be erased.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        // A comma passes only while VERIFICAR_SEM_VIRGULA accepts the text already in the box.
        // This filter sees single keys, so whether the whole text is a quantity is decided in
        // quantidade().
        if (KeyAscii == 44 && services::VERIFICAR_SEM_VIRGULA(TXTQTDE->text())) return;
        KeyAscii = 0;
    });
}

void TelaAcessoPecas::TXTQTDE_Change()
{
    armadilha("TXTQTDE_Change", [this] { MOSTRAR_VALOR(); });
}

void TelaAcessoPecas::TXTQTDE_LostFocus()
{
    armadilha("TXTQTDE_LostFocus", [this] { MOSTRAR_VALOR(); });
}

// Empty when the text is not a value the column takes, so callers must test it before use;
// quantidadeGravada is the variant for callers that cannot go on without a number.
std::optional<Decimal> TelaAcessoPecas::quantidade() const
{
    // a count of parts is whole: the temporary order's and the request's QTDE, DECIMAL(19,4), as
    // whole units
    return plataforma::regras::valorDigitado(TXTQTDE->text(), plataforma::regras::colunaDecimal(15, 0));
}

// Throws ValorRecusado with the text as typed when there is no valid quantity, so a writer that
// calls this stops before it stores anything built on it.
Decimal TelaAcessoPecas::quantidadeGravada() const
{
    if (const std::optional<Decimal> q = quantidade()) return *q;
    throw plataforma::regras::ValorRecusado(TXTQTDE->text());
}

// Picks the message for a quantity already refused; it does not test whether the quantity is
// valid. With "7" it still answers MSG_QTDE_PECA, so call it only after a refusal.
QString TelaAcessoPecas::recusaQuantidade(bool peloInicio) const
{
    const QString t = TXTQTDE->text().trimmed();
    bool nada = false;
    if (peloInicio) {
        // the leading digits read 0 when there are none or all are zeros
        nada = true;
        // The loop stops at the first character that is not a digit or at the first digit above
        // zero. "0,5" reads 0 and then meets the comma, so it counts as nothing typed; "05"
        // reaches the 5 and does not.
        for (qsizetype i = 0; i < t.size() && t[i].isDigit() && nada; ++i) nada = t[i] == u'0';
    } else {
        const std::optional<Decimal> valor = texto::lerNumero(t);
        // In this reading, text that lerNumero cannot read is not "nothing": it gets the message
        // that quotes it, while an empty box or a zero gets the request for a quantity.
        nada = t.isEmpty() || (valor && valor->zero());
    }
    return nada ? QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO") : MSG_QTDE_PECA(TXTQTDE->text());
}

// LBLOS is both input and output: its text is the order to look up, and the number found is
// written back. Without an order the refusal is raised, the labels keep their contents and the
// result is empty, so callers must test it before going on.
std::optional<OsPecas> TelaAcessoPecas::mostrarOrdemServico()
{
    // Text that is not a whole number is looked up as order 0 rather than stopping here.
    const std::optional<OsPecas> os = OS_PECAS(plataforma::regras::inteiro(LBLOS->text()).value_or(0));
    if (!os) {
        RECUSAR_OS_AUSENTE();
        return os;
    }
    const QString vazio;
    LBLOS->setText(os->NR_OS.value_or(vazio));
    LBLCODPRODSERV->setText(os->CODPROD.value_or(vazio));
    LBLcPROD->setText(os->CODIGO.value_or(vazio));
    LBLPNCLIENTE->setText(os->PN_CLIENTE.value_or(vazio));
    LBLPRODUTO->setText(os->NOME_PRODUTO.value_or(vazio));
    LBLCTRLINTERNO->setText(os->CTRL_INTERNO.value_or(vazio));
    LBLCLIENTE->setText(os->RAZAO_SOCIAL.value_or(vazio));
    // a serial or a technician the order lacks leaves what was shown
    if (os->SERIE_PECA) LBLSERIE->setText(*os->SERIE_PECA);
    if (os->CF_TEC) LBLCODTEC->setText(*os->CF_TEC);
    return os;
}

// Shows the chosen part by walking a table that pairs each label with a field; a new text field
// needs just one more pair. A field the part lacks empties its label, so nothing of the part shown
// before remains.
void TelaAcessoPecas::mostrarPeca(const PecaEstoque& p)
{
    using P = PecaEstoque;
    LBLCODIGO->setText(p.CODIGO.value_or(QString()));
    mostrarNome(p.NOME_PRODUTO.value_or(QString()));
    const std::pair<Rotulo*, std::optional<QString> P::*> textos[] = {{LBLuCOM, &P::uCOM},
                                                                      {LBLORIG, &P::ORIG},
                                                                      {LBLuTRIB, &P::uTRIB},
                                                                      {LBLCLASSEFISCAL, &P::NCM},
                                                                      {LBLPARTNUMBER, &P::PARTNUMBER},
                                                                      {LBLCPE, &P::cPE},
                                                                      {LBLGARANTIA, &P::GARANTIA},
                                                                      {LBLCG, &P::CG},
                                                                      {LBLCTVAL, &P::CT_VAL}};
    for (auto [rotulo, campo] : textos) rotulo->setText((p.*campo).value_or(QString()));
}

// The caller supplies the labels, and all seven in r must be set, since each is written without a
// test. A missing counter shows "0", not an empty label as in mostrarPeca.
void TelaAcessoPecas::mostrarContadores(const PecaEstoque& p, const RotulosContadores& r)
{
    using P = PecaEstoque;
    const std::pair<Rotulo*, std::optional<QString> P::*> contadores[] = {
        {r.atual, &P::QTD_ATUAL}, {r.reparo, &P::QTD_ER},  {r.pedido, &P::QTD_PEDIDO}, {r.stp, &P::QTD_STP},
        {r.saldo, &P::QTD_SALDO}, {r.minimo, &P::QTD_MIN}, {r.maximo, &P::QTD_MAX}};
    for (auto [rotulo, campo] : contadores) rotulo->setText((p.*campo).value_or(QStringLiteral("0")));
}

void TelaAcessoPecas::mostrarEmissao(const CabecalhoPecas& venda, Rotulo* emitente, Rotulo* data, Rotulo* hora)
{
    emitente->setText(venda.NOME);
    data->setText(venda.DT_EM);
    hora->setText(venda.HR_EM);
}

// Puts the tabs back to the state before any search: the tab control and its three common tabs are
// hidden and the grid disabled. Tabs added beyond the third are not touched, so a screen that has
// them must hide them itself.
void TelaAcessoPecas::abasDoComeco()
{
    GRIDESTOQUE->setEnabled(false);
    TABGERAL->hide();
    for (int aba : {ABA_PESQUISA, ABA_PEDIDO, ABA_PRODUTOS}) TABGERAL->setTabVisible(aba, false);
    // The search frame is left shown inside its hidden tab and appears with it; the other two
    // frames have to be shown explicitly along with their tabs.
    FRAPESQUISAR->show();
    FRAPEDIDO->hide();
    FRAPRODUTOS->hide();
}

void TelaAcessoPecas::mostrarNome(const QString& nome)
{
    LBLDESCRPECA->setText(nome);
    // The font size is worked out from the length of the name and the label's current size, so the
    // size left by one name is the input for the next.
    LBLDESCRPECA->setFontSize(dialogs::TAMANHO_FONTE_NOME(static_cast<int>(nome.size()), LBLDESCRPECA->FontSize()));
}

}  // namespace service
