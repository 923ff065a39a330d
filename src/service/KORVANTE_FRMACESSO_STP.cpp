// The parts withdrawal window: frame, the technician's request items with the reduced search, the
// picked item's detail, the checks and the withdrawal into the temporary order, and the temporary
// order's items.

#include "KORVANTE_FRMACESSO_STP.h"

#include "KORVANTE_FRMTECNICO.h"
#include "acesso_descarte.h"
#include "grades_pecas.h"
#include "retirada_stp.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/estoque_os.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Ties the name a method passes to armadilha() to its error code and to a second procedure name.
// The two names may differ, as MOSTRAR_DADOS carries MOSTRAR_ESTOQUE, and the codes follow no
// single pattern, so a new method needs its own row, with the first text spelled exactly as in its
// armadilha() call.
const TelaAcessoPecas::ErroProcedimento ERROS[] = {
    {"Form_Load", "K-0158-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "K-0158-00001", "Form_Load"},
    {"INICIAR_TELA", "K-0158-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "K-0158-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "K-0158-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "K-0158-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "K-0158-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "K-0158-00007", "CONSISTE"},
    {"MOSTRAR_DADOS", "K-0158-00012", "MOSTRAR_ESTOQUE"},
    {"AJUSTAR_GRIDESTOQUE_STP", "K-0158-00015", "AJUSTAR_GRIDESTOQUE_STP"},
    {"CARREGAR_GRIDESTOQUE", "K-0158-00016", "CARREGAR_GRIDESTOQUE"},
    {"GRIDESTOQUE_Click", "K-0158-00017", "GRIDESTOQUE_Click"},
    {"TXTQTDE_Change", "K-0158-00018", "TXTQTDE_Change"},
    {"TXTQTDE_LostFocus", "K-0158-00019", "TXTQTDE_LostFocus"},
    {"TXTQTDE_KeyPress", "K-0158-00020", "TXTQTDE_KeyPress"},
    {"ATUALIZAR_STATUS_MERIDANO", "K-0158-00021", "ATUALIZAR_STATUS_MERIDANO"},
    {"MOSTRAR_VALOR", "K-0158-00022", "MOSTRAR_VALOR"},
    {"BTPESQUISAR_Click", "K-0158-00023", "BTPESQUISAR_Click"},
    {"AJUSTAR_GRIDOSVDA_PEDIDO", "K-0158-00026", "AJUSTAR_GRIDOSVDA_PEDIDO"},
    {"CARREGAR_GRIDOSVDA_PEDIDO", "K-0158-008027", "CARREGAR_GRIDOSVDA_PEDIDO"},
    {"BTAJUDA_Click", "K-0158-00028", "BTAJUDA_Click"},
    {"IDENTIFICAR_OUTROFORMULARIO", "K-0158-00029", "IDENTIFICAR_OUTROFORMULARIO"},
    {"CMBCSTESTOQUE_Click", "K-0158-00030", "CMBCSTESTOQUE_Click"},
    {"LBLMNOME_Click", "K-0158-00031", "LBLMNOMEPRODUTO_Click"},
    {"OPTFIM_Click", "K-0158-00032", "OPTFIM_Click"},
    {"OPTQQPARTE_Click", "K-0158-00033", "OPTQQPARTE_Click"},
    {"OPTCOMECA_Click", "K-0158-00034", "OPTCOMECA_Click"},
    {"TXTPESQUISA_Change", "K-0158-00035", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "K-0158-00036", "TXTPESQUISA_KeyPress"},
    {"LBLLIMPARPESQUISA_Click", "K-0158-00037", "LBLLIMPARPESQUISA_Click"},
    {"LBLMCODIGO_Click", "K-0158-00038", "LBLMNOMEPRODUTO_Click"},
    {"TXTCODIGOESTOQUE_KeyPress", "K-0158-00039", "TXTCODIGOESTOQUE_KeyPress"},
    {"BTCANCELAR_Click", "K-0158-00101", "BtCancelar_Click"},
    {"BTCONFIRMAR_Click", "K-0158-0011", "BTCONFIRMAR_Click"},
    {"BTVOLTAR_Click", "K-0158-00168", "BTVOLTAR_Click"},
    {"CALCULO_VALORESVENDA", "K373020", "CALCULO_VALORESVENDA"},
    {"GRAVAR_OSVDA_ARQPEDIDO", "K373021", "GRAVAR_OSVDA_ARQPEDIDO"},
};

constexpr long long VERMELHO = 255;
const QString TITULO_MENSAGEM = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
const QString MASCARA_VALOR = QStringLiteral("##,###,##0.00");

// An empty or unreadable label gives 0, so callers cannot tell a missing code from a code of 0,
// and lookups then run with key 0.
long long numeroDe(const QLabel* rotulo)
{
    return services::interno::codigoDoTexto(rotulo->text()).value_or(0);
}

// A label takes the column's value; a Null leaves it as it was.
void seHouver(Rotulo* rotulo, const Valor& v)
{
    if (!v.ehNulo()) rotulo->setText(v.texto());
}

QString valor(const Valor& v)
{
    return texto::formatar(v.decimal(), MASCARA_VALOR);
}

// A quantity read from a label (empty or no number: 0).
Decimal quantidadeDe(const QLabel* rotulo)
{
    return texto::lerNumero(rotulo->text()).value_or(Decimal());
}

}  // namespace

KORVANTE_FRMACESSO_STP::KORVANTE_FRMACESSO_STP()
    : TelaAcessoPecas(QStringLiteral("KORVANTE_FRMACESSO_STP"),
                      {QStringLiteral("Pesquisar Produto do Estoque"), QStringLiteral("Pedido"),
                       QStringLiteral("Produto(s)")},
                      158, 1641)
{
    setWindowTitle(QStringLiteral("ACESSO STP"));
    // These labels are storage and not display: they carry values from one method to the next,
    // such as the picked request item (LBLIDpSTP), the status to be saved (LBLSPS_NEW) and the
    // quantity the order already has (LBLQTDESOLICITADA).
    for (auto [membro, nome] : {std::pair{&LBLIDpSTP, "LBLIDpSTP"}, {&LBLQTDESOLICITADA, "LBLQTDESOLICITADA"},
                                {&LBLSPS_NEW, "LBLSPS_NEW"}, {&LBLSIT_ITEM, "LBLSIT_ITEM"},
                                {&LBLCODPROD_DIV, "LBLCODPROD_DIV"}})
        *membro = criarOculto<Rotulo>(QString::fromLatin1(nome));

    FRACOLOR = criar<Moldura>("FRACOLOR", 9540, 120, 2100, 720, FRAOPCAO);
    LBLCOLORVIEW = criar<Rotulo>("LBLCOLORVIEW", 120, 300, 900, 285, FRACOLOR);
    LBLCOLORVIEW->setText(QStringLiteral("C. View"));
    LBLGRIDSEL = criar<Rotulo>("LBLGRIDSEL", 1080, 300, 900, 285, FRACOLOR);
    LBLGRIDSEL->setText(QStringLiteral("Grid Sel"));

    LBLNR_STP = criarCampo(FRAPOSICAOESTOQUE, "LBLNR_STP", "NR STP", 8040, 900, 800);
    LBLDISPONIVEL = criarCampo(FRAPOSICAOESTOQUE, "LBLDISPONIVEL", "SALDO DO ITEM", 120, 1620, 800);
    LBLvAQCPRA = criarCampo(FRAPOSICAOESTOQUE, "LBLvAQCPRA", "VALOR AQUISIÇÃO", 3480, 1620, 1500);
    LBLEMITENTE = criarCampo(FRAPEDIDO, "LBLEMITENTE", "EMITENTE", 5400, 3780, 2400);
    LBLDT_EMISSAO = criar<Rotulo>("LBLDT_EMISSAO", 9600, 3780, 1000, 285, FRAPEDIDO);
    LBLHR_EMISSAO = criar<Rotulo>("LBLHR_EMISSAO", 10620, 3780, 800, 285, FRAPEDIDO);

    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    CMBCSTESTOQUE->Click = [this] { CMBCSTESTOQUE_Click(); };
    TXTCODIGOESTOQUE->KeyPress = [this](int& k) { TXTCODIGOESTOQUE_KeyPress(k); };
    GRIDESTOQUE->Click = [this] { GRIDESTOQUE_Click(); };
}

// The span points at the static table above, so it stays valid however long the caller keeps it.
std::span<const TelaAcessoPecas::ErroProcedimento> KORVANTE_FRMACESSO_STP::erros() const
{
    return ERROS;
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMACESSO_STP::Form_Load()
{
    // The colour frame is set up first, then carregar() does the loading under the window's title.
    armadilha("Form_Load", [this] {
        FRACOLOR->show();
        LBLCOLORVIEW->setBackColor(VERMELHO);
        LBLGRIDSEL->setBackColor(VERMELHO);
        carregar(QStringLiteral("ACESSO STP"));
    });
}

// Acts when the window was opened from the technician's screen and otherwise changes nothing. The
// values are more than display: GRAVAR_OSVDA_ARQPEDIDO() saves LBLTE and LBLcVDA with the
// withdrawal, so a change here changes what is stored.
void KORVANTE_FRMACESSO_STP::IDENTIFICAR_OUTROFORMULARIO()
{
    armadilha("IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (LBLENTRFORM->text() != QLatin1String("TECNICO")) return;
        BTVOLTAR->setText(QStringLiteral("TÉCNICO"));
        LBLcVDA->setText(QStringLiteral("9"));
        LBLTE->setText(QStringLiteral("3"));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
        LBLMPEDIDO->setText(QStringLiteral("NR OSVDA >>"));
    });
}

void KORVANTE_FRMACESSO_STP::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [this] {
        // The combos are filled at the "INICIAR" step alone; refilling them at "SEL" or
        // "ADICIONAR" would throw away the search mode and ordering the user picked.
        if (!em("INICIAR")) return;
        CMBORDEM->Clear();
        for (const char* o : {"CODIGO", "DESCRIÇÃO"}) CMBORDEM->AddItem(QString::fromUtf8(o));
        CMBORDEM->setTextValue(QStringLiteral("DESCRIÇÃO"));
        CMBCSTESTOQUE->Clear();
        for (const char* m : {"DIRETO GRID", "PARTNUMBER", "CODIGO"}) CMBCSTESTOQUE->AddItem(QString::fromUtf8(m));
        CMBCSTESTOQUE->setTextValue(core::BUSCAR_CONFIGURACAO_TEXTO(
            QStringLiteral("confmrd_vendas"), QStringLiteral("SELVDAAUTO"), core::SESSAO().crss()));
        // Runs the consequences of the preset mode at once, so LBLcCSTE and the entry fields agree
        // with the combo before the user touches it.
        CMBCSTESTOQUE_Click();
    });
}

// Hides the tabs and frames first and then shows what the current step needs: the search page at
// "INICIAR", the picked item at "SEL", and the search beside the temporary order's items at
// "ADICIONAR". At any other step the tabs stay hidden.
void KORVANTE_FRMACESSO_STP::MOSTRAR_OBJETOS()
{
    armadilha("MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Switched off for every step; "ADICIONAR" turns it on again below, while after "INICIAR"
        // it waits for CARREGAR_GRIDESTOQUE() or BTPESQUISAR_Click().
        GRIDESTOQUE->setEnabled(false);
        TABGERAL->hide();
        for (int aba : {ABA_PESQUISA, ABA_PEDIDO, ABA_PRODUTOS}) TABGERAL->setTabVisible(aba, false);
        FRAPESQUISAR->show();
        FRAPEDIDO->hide();
        FRAPRODUTOS->hide();
        if (em("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(
                QStringLiteral("ACESSO AO ESTOQUE -SELECIONE AS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            GRIDESTOQUE->show();
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (em("SEL")) {
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            FRAPEDIDO->show();
            FRAPEDIDO->setEnabled(true);
            TABGERAL->setTab(ABA_PEDIDO);
        } else if (em("ADICIONAR")) {
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            GRIDESTOQUE->show();
            // Runs the combo's handler again so the entry fields of the chosen mode come back and
            // the last search text is cleared for the next part.
            CMBCSTESTOQUE_Click();
            GRIDESTOQUE->setEnabled(true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            FRAPRODUTOS->show();
            // Must follow the two lines that show the products tab and frame: it decides from the
            // rows found whether they stay visible, and hides both when the order has no items.
            CARREGAR_GRIDOSVDA_PEDIDO();
            TABGERAL->show();
            TABGERAL->setTab(ABA_PESQUISA);
        }
    });
}

// Order matters: the pending pick is cancelled, then the technician's grid is reloaded so that
// parts withdrawn here appear there, and the window hides last.
void KORVANTE_FRMACESSO_STP::BTVOLTAR_Click()
{
    armadilha("BTVOLTAR_Click", [this] {
        BTCANCELAR_Click();
        Registro::tela<KORVANTE_FRMTECNICO>().CARREGAR_GRIDOPEDIDO_TEMP();
        Hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The reduced search: every search lists the technician's request items

void KORVANTE_FRMACESSO_STP::CMBCSTESTOQUE_Click()
{
    // Applies a search mode: stores its code in LBLcCSTE, lays the grid out again and swaps the
    // entry fields. It is also called directly by CARREGAR_COMBO() and MOSTRAR_OBJETOS(), so it
    // must work without a real click; an empty combo text is ignored.
    armadilha("CMBCSTESTOQUE_Click", [this] {
        const QString nome = CMBCSTESTOQUE->Text();
        if (nome.isEmpty()) return;
        LBLcCSTE->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"), QStringLiteral("NOME_CONSULTA"), QStringLiteral("cCSTE"))));
        AJUSTAR_GRIDESTOQUE_STP();
        FRACODIGOPECA->hide();
        // Both entry frames are hidden before the new mode is applied, so the field of the former
        // mode does not linger; a mode for which MODO_PESQUISA_DESCARTE() gives no entry leaves
        // both hidden.
        FRAGRID->hide();
        TXTPESQUISA->clear();
        if (const ModoPesquisa* modo = MODO_PESQUISA_DESCARTE(nome)) mostrarEntrada(*modo, nome);
    });
}

// Loads the list in "DIRETO GRID" mode alone; in the other modes it is loaded by Enter in
// TXTCODIGOESTOQUE.
void KORVANTE_FRMACESSO_STP::pesquisarNome()
{
    if (CMBCSTESTOQUE->Text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
}

void KORVANTE_FRMACESSO_STP::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    armadilha("TXTCODIGOESTOQUE_KeyPress", [&] {
        // 13 is the Enter key. The typed code is not handed to the load, which lists the same
        // request items whatever was typed.
        if (KeyAscii == 13) CARREGAR_GRIDESTOQUE();
    });
}

// Goes back from a picked item to the search page. The buttons are hidden because nothing is
// picked there, and the grid is enabled for a new choice; LBLPROCESSO is left as it was.
void KORVANTE_FRMACESSO_STP::BTPESQUISAR_Click()
{
    armadilha("BTPESQUISAR_Click", [this] {
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        for (Botao* b : {BTCONFIRMAR, BTPESQUISAR, BTCANCELAR}) b->hide();
        GRIDESTOQUE->setEnabled(true);
        TXTPESQUISA->clear();
        AJUSTAR_GRIDESTOQUE_STP();
    });
}

// ---------------------------------------------------------------------------------------------
// The request items and the picked one

void KORVANTE_FRMACESSO_STP::AJUSTAR_GRIDESTOQUE_STP()
{
    armadilha("AJUSTAR_GRIDESTOQUE_STP", [this] { AJUSTAR_GRADE_ESTOQUE_STP(*GRIDESTOQUE, true); });
}

void KORVANTE_FRMACESSO_STP::CARREGAR_GRIDESTOQUE()
{
    armadilha("CARREGAR_GRIDESTOQUE", [this] {
        const QString ordem = CMBORDEM->Text();
        // The rows are chosen by the session's cus() and not by any search field; the combo
        // affects nothing but their order, and a text other than the two known ones gives NENHUMA.
        CARREGAR_GRADE_ESTOQUE_STP(*GRIDESTOQUE, core::SESSAO().cus(), true,
                                   ordem == QStringLiteral("DESCRIÇÃO") ? OrdemEstoqueStp::NOME
                                   : ordem == QLatin1String("CODIGO")  ? OrdemEstoqueStp::CODIGO
                                                                      : OrdemEstoqueStp::NENHUMA);
        GRIDESTOQUE->setEnabled(true);
        GRIDESTOQUE->show();
    });
}

void KORVANTE_FRMACESSO_STP::GRIDESTOQUE_Click()
{
    armadilha("GRIDESTOQUE_Click", [this] {
        // the caption row, or a grid without items, picks nothing
        const int linha = GRIDESTOQUE->Row();
        // Two tests are needed: Row() is 0 when no item row is current, while MouseRow() catches a
        // click on the captions when Row() still points at an item chosen earlier.
        if (linha == 0 || GRIDESTOQUE->MouseRow() == 0) return;
        // Column 9 holds the request item's key, so this index has to move with the grid's layout
        // if a column is added before it.
        LBLIDpSTP->setText(GRIDESTOQUE->TextMatrix(linha, 9));
        // The step is set before INICIAR_TELA(), since the screen is laid out according to it.
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// Works as a chain in which later steps read labels filled by earlier ones: the request item gives
// the part, the part gives the sale index and values, then come the service order, the temporary
// order's header and the quantity the service allows. Moving a step up makes it read the values of
// the previous pick.
void KORVANTE_FRMACESSO_STP::MOSTRAR_DADOS()
{
    armadilha("MOSTRAR_DADOS", [this] {
        const db::Recordset item = ITEM_STP_DESCARTE(numeroDe(LBLIDpSTP));
        if (!item.eof()) {
            LBLNR_STP->setText(item["NR_STP"].texto());
            seHouver(LBLCODPROD, item["CODPROD"]);
            // A Null balance is shown as 0, and CONSISTE() then refuses any quantity.
            LBLDISPONIVEL->setText(item["QTD_SALDO"].ehNulo() ? QStringLiteral("0")
                                                              : texto::textoNumero(item["QTD_SALDO"].decimal()));
        }
        // The part is looked up through LBLCODPROD, which the block above has just filled. The
        // test below asks for the request item too, so a code left in the label does not bring up
        // details when the item was not found.
        const db::Recordset p = DETALHE_PECA(numeroDe(LBLCODPROD));
        if (!item.eof() && !p.eof()) {
            seHouver(LBLCODIGO, p["CODIGO"]);
            if (!p["NOME_PRODUTO"].ehNulo()) mostrarNome(p["NOME_PRODUTO"].texto());
            seHouver(LBLCPE, p["cPE"]);
            LBLuCOM->setText(p["uCOM"].texto());
            LBLuTRIB->setText(p["uTRIB"].texto());
            LBLCLASSEFISCAL->setText(p["NCM"].texto());
            LBLORIG->setText(p["ORIG"].texto());
            LBLPARTNUMBER->setText(p["PARTNUMBER"].texto());
            LBLCG->setText(p["CG"].ehNulo() ? QStringLiteral("0") : p["CG"].texto());
            LBLGARANTIA->setText(p["GARANTIA"].texto());
            LBLCTVAL->setText(p["CT_VAL"].texto());
            LBLvAQCPRA->setText(valor(p["vAQCPRA"]));
        }
        // the sale index of the installation, by the part's category or brand in modes 2 and 3
        INDICE_VENDA = p.eof() ? Decimal()
                               : INDICE_VENDA_PECA(core::SESSAO().crss(), p["cCATEG"].texto(), p["cMAR"].texto());
        // Reads INDICE_VENDA, so it has to come after the assignment above.
        CALCULO_VALORESVENDA();
        LBLTE->setText(QStringLiteral("3"));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
        // Without a service order LBLQTDDISPOQES is not filled here; CONSISTE() reads an empty one
        // as 0, leaves no remainder and refuses the withdrawal.
        if (LBLOS->text().isEmpty()) return;

        if (mostrarOrdemServico().eof()) return;

        // the order in hand is the bench's temporary order: its header; the movement code stays
        const db::Recordset pedido = CABECALHO_DOCUMENTO_PECAS(DocumentoDasPecas::PEDIDO_TEMP, numeroDe(LBLNRPEDIDO));
        if (!pedido.eof()) {
            LBLVENDA->setText(pedido["TIPO_VDA"].texto());
            LBLEMITENTE->setText(pedido["NOME"].texto());
            LBLDT_EMISSAO->setText(pedido["DT_EM"].ehNulo()
                                       ? QString()
                                       : pedido["DT_EM"].data().toString(QStringLiteral("dd/MM/yyyy")));
            LBLHR_EMISSAO->setText(pedido["HR_EM"].ehNulo()
                                       ? QString()
                                       : pedido["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss")));
        }
        if (!LBLCODPROD->text().isEmpty() && !LBLCODPRODSERV->text().isEmpty()) {
            // For a divergent item the allowance is looked up under LBLCODPROD_DIV instead of the
            // product in LBLCODPRODSERV. The result is the total for the order; CONSISTE()
            // subtracts what has already been taken.
            const bool divergente = LBLSIT_ITEM->text() == QLatin1String("DIVERGENTE");
            LBLQTDDISPOQES->setText(texto::textoNumero(
                QTDE_PERMITIDA_QES(numeroDe(LBLCODPROD), numeroDe(divergente ? LBLCODPROD_DIV : LBLCODPRODSERV))));
        }
    });
}

// The values do not depend on the quantity: they are taken anew at the pick and at the
// confirmation.
void KORVANTE_FRMACESSO_STP::MOSTRAR_VALOR()
{
    armadilha("MOSTRAR_VALOR", [] {});
}

// ---------------------------------------------------------------------------------------------
// Checks and the withdrawal

void KORVANTE_FRMACESSO_STP::CONSISTE()
{
    // Runs the checks from the typed number outwards: a whole positive quantity, the request
    // item's balance, what the service order may still take, and last the stock. A refusal sets
    // G_VER to "VER", and BTCONFIRMAR_Click() stops on it.
    armadilha("CONSISTE", [this] {
        // Cleared first, so a refusal from an earlier attempt does not block this one. Steps other
        // than "BAIXAR_STP" pass with the flag empty.
        G_VER.clear();
        if (!em("BAIXAR_STP")) return;
        // Serves the first two checks, where the number itself has to be typed again; the later
        // refusals leave the typed quantity in the field.
        auto recusar = [this](const QString& texto) {
            mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM);
            TXTQTDE->clear();
            SetFocus(TXTQTDE);
            G_VER = QStringLiteral("VER");
        };
        // units are whole parts
        const std::optional<Decimal> qtde = quantidade();
        // A fraction is caught by rounding: 1.5 rounded to no decimals differs from 1.5, while 2
        // stays 2. An empty or unreadable quantity fails the first test, zero and negatives the
        // second.
        if (!qtde || *qtde <= Decimal() || qtde->arredondado(0) != *qtde)
            return recusar(QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO"));
        const Decimal saldo = quantidadeDe(LBLDISPONIVEL);
        // The whole balance may be taken: with 3 left, 3 passes and 4 is refused.
        if (saldo <= Decimal() || *qtde > saldo)
            return recusar(QStringLiteral("Não Ha Quantidade Disponivel para Retirar o Produto "));

        const Decimal solicitada = QTDE_PECA_NA_OS(numeroDe(LBLOS), numeroDe(LBLCODPROD));
        LBLQTDESOLICITADA->setText(texto::textoNumero(solicitada));
        // With 4 allowed and 3 already on the order, resto is 1: one more piece passes and 2 are
        // refused further down. With 4 already there resto is 0, and the next test refuses any
        // quantity.
        const Decimal resto = quantidadeDe(LBLQTDDISPOQES) - solicitada;
        if (resto <= Decimal()) {
            mensagem(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS ") +
                         LBLQTDESOLICITADA->text() + QStringLiteral("  QTDE DISPONIVEL DE SERVIÇO QES >> ") +
                         LBLQTDDISPOQES->text() + QStringLiteral(" E A JA SOLICITADA E >> ") +
                         LBLQTDESOLICITADA->text() + QStringLiteral(" SALDO JA UTILIZADO"),
                     OK_SOMENTE | INFORMACAO, QStringLiteral("ERRO DE VALIDAÇÃO"));
            G_VER = QStringLiteral("VER");
            return;
        }
        // resto is above 0 here, so when it is a whole number a single piece always fits and only
        // larger quantities need comparing.
        if (*qtde > Decimal(1) && *qtde > resto) {
            // more than the order may still take is never withdrawn here, whatever the answer
            mensagem(QStringLiteral("A QTDE SOLICITADA >> ") + TXTQTDE->text() + QStringLiteral("  QTDE RETIRADA <>>") +
                         LBLQTDESOLICITADA->text() +
                         QStringLiteral("  POR FAVOR VERIFIQUE-NÃO FOI LIBERADO A SOLICITAÇÃO  ,DESEJA MESMO SOLICITAR "
                                        "ESTA QTDE DE PEÇA ?"),
                     SIM_NAO, TITULO_SUPERVISOR);
            G_VER = QStringLiteral("VER");
            return;
        }
        // Asked last, once the quantity has passed the checks made on this screen.
        if (!services::VERIFICAR_QTDE_STP_DISPONIVEL(numeroDe(LBLCODPROD), *qtde, numeroDe(LBLNR_STP)))
            G_VER = QStringLiteral("VER");
    });
}

void KORVANTE_FRMACESSO_STP::CALCULO_VALORESVENDA()
{
    armadilha("CALCULO_VALORESVENDA", [this] {
        // a part priced in another currency is valued at face value
        const ValoresPeca v = CALCULAR_VALORES_PECA(numeroDe(LBLCODPROD), Decimal(1), G_MOEDA_PADRAO, INDICE_VENDA);
        // The members, not the labels, are what gets saved. A Null value shows as "0,00" on the
        // label but stays Null in the member, so the two must not be swapped.
        VALOR_CUSTO = v.custo;
        VALOR_UNITARIO_VENDA = v.venda;
        LBLvPECA->setText(VALOR_CUSTO.ehNulo() ? QStringLiteral("0,00") : valor(VALOR_CUSTO));
        LBLvPECAMO->setText(VALOR_UNITARIO_VENDA.ehNulo() ? QStringLiteral("0,00") : valor(VALOR_UNITARIO_VENDA));
    });
}

// The status travels through the hidden label, and GRAVAR_OSVDA_ARQPEDIDO() reads it back as the
// number 999.
void KORVANTE_FRMACESSO_STP::ATUALIZAR_STATUS_MERIDANO()
{
    armadilha("ATUALIZAR_STATUS_MERIDANO", [this] { LBLSPS_NEW->setText(QStringLiteral("999")); });
}

void KORVANTE_FRMACESSO_STP::BTCONFIRMAR_Click()
{
    armadilha("BTCONFIRMAR_Click", [this] {
        // Must come before CONSISTE(), which checks nothing at any other step. After a refusal the
        // step stays in place, so the user can correct the quantity and confirm again.
        LBLPROCESSO->setText(QStringLiteral("BAIXAR_STP"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Values are worked out again right before saving and not taken over from the moment of
        // the pick.
        CALCULO_VALORESVENDA();
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_OSVDA_ARQPEDIDO();
    });
}

// The temporary order's item and the stock move, in one unit of work.
void KORVANTE_FRMACESSO_STP::GRAVAR_OSVDA_ARQPEDIDO()
{
    // Collects the withdrawal from the labels and the two value members, then leaves the writing
    // to GRAVAR_RETIRADA_STP(). It does not repeat the checks, so it must be reached through
    // BTCONFIRMAR_Click().
    armadilha("GRAVAR_OSVDA_ARQPEDIDO", [this] {
        RetiradaStp r;
        r.PedServ = numeroDe(LBLNRPEDIDO);
        r.NR_STP = numeroDe(LBLNR_STP);
        r.IDpSTP = numeroDe(LBLIDpSTP);
        r.CODPROD = numeroDe(LBLCODPROD);
        // CONSISTE() has already required a whole positive quantity, so on the normal path the
        // zero fallback is not used.
        r.QTDE = quantidade().value_or(Decimal());
        r.vCPECA = VALOR_CUSTO;
        r.vUnCom = VALOR_UNITARIO_VENDA;
        // Set again here so that the status read on the next line is the intended one even if the
        // caller did not set it.
        ATUALIZAR_STATUS_MERIDANO();
        r.SPS = numeroDe(LBLSPS_NEW);
        r.TE = LBLTE->text();
        r.cVDA = numeroDe(LBLcVDA);
        // On this result the method leaves before the step changes, so the picked item stays on
        // screen after the message. Any other result goes on to "ADICIONAR".
        if (GRAVAR_RETIRADA_STP(r) == ResultadoRetirada::ESTOQUE_RECUSADO) {
            mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR ,O ITEM VAI "
                                    "SER EXCLUIDO E O PRODUTO TERA SEU SALDO ATUALIZADO"));
            return;
        }
        // Brings back the search page with the order's items beside it, so another part can be
        // withdrawn at once.
        LBLPROCESSO->setText(QStringLiteral("ADICIONAR"));
        INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The temporary order's items

void KORVANTE_FRMACESSO_STP::AJUSTAR_GRIDOSVDA_PEDIDO()
{
    armadilha("AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        // The tab is hidden while the grid is laid out; CARREGAR_GRIDOSVDA_PEDIDO() shows it again
        // when there are rows.
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, true);
    });
}

// Lays out and fills the temporary order's grid, then lets the row count decide whether the
// products tab and frame are visible.
void KORVANTE_FRMACESSO_STP::CARREGAR_GRIDOSVDA_PEDIDO()
{
    armadilha("CARREGAR_GRIDOSVDA_PEDIDO", [this] {
        // Comes before the load because it hides the tab; called afterwards, it would undo the
        // visibility set below.
        AJUSTAR_GRIDOSVDA_PEDIDO();
        const TotaisPedidoOs totais = CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, numeroDe(LBLNRPEDIDO), true);
        const bool itens = totais.linhas > 0;
        TABGERAL->setTabVisible(ABA_PRODUTOS, itens);
        FRAPRODUTOS->setVisible(itens);
        GRIDPEDIDO->setVisible(true);
        // With no rows the count and the total are blank and not "0", so figures from a former
        // order do not remain.
        LBLITEM->setText(itens ? QString::number(totais.linhas) : QString());
        LBLQTDEITEM->setText(itens ? texto::textoNumero(totais.quantidade) : QString());
    });
}

}  // namespace service
