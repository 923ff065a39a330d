// The parts withdrawal window: frame, the technician's request items with the reduced search, the
// picked item's detail, the checks and the withdrawal into the temporary order, and the temporary
// order's items.

#include "KORVANTE_FRMACESSO_STP.h"
#include "pecas_stec.h"

#include "service/codigos.h"
#include "documentos_pecas.h"

#include "service/bench/KORVANTE_FRMTECNICO.h"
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

// The first text in a row is the name the methods below hand to armadilha, so a method and its row
// are renamed together. The third text is not a copy of the first: MOSTRAR_DADOS, for example,
// carries "MOSTRAR_ESTOQUE".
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

const QString TITULO_MENSAGEM = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
const QString MASCARA_VALOR = QStringLiteral("##,###,##0.00");

// Formats an amount with two decimal places. The callers test for Null first and write "0,00"
// themselves.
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

// The base class builds the common window from the tab titles and the two process codes. Only what
// this window adds is created here: two hidden labels, the order number label and the confirm
// handler.
KORVANTE_FRMACESSO_STP::KORVANTE_FRMACESSO_STP()
    : TelaItensStp(
          QStringLiteral("KORVANTE_FRMACESSO_STP"), QStringLiteral("ACESSO STP"),
          {QStringLiteral("Pesquisar Produto do Estoque"), QStringLiteral("Pedido"), QStringLiteral("Produto(s)")},
          CFS_ACESSO_STP.valor(), PSE_ACESSO_STP.valor())
{
    setWindowTitle(QStringLiteral("ACESSO STP"));
    // These two labels hold state and are not shown. MOSTRAR_DADOS reads them to decide which
    // product's allowance applies to the picked part.
    LBLSIT_ITEM = criarOculto<Rotulo>(QStringLiteral("LBLSIT_ITEM"));
    LBLCODPROD_DIV = criarOculto<Rotulo>(QStringLiteral("LBLCODPROD_DIV"));
    // where the order number stands
    LBLNR_OSVDA = criar<Rotulo>(QStringLiteral("LBLNR_OSVDA"), 2220, 240, 1080, 285, FRAOPCAO);
    // Stays hidden until identificarNaBancada writes "NOVO" in it and shows it.
    LBLNR_OSVDA->hide();
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
}

// The table has static storage, so the span stays valid after the call returns.
std::span<const TelaAcessoPecas::ErroProcedimento> KORVANTE_FRMACESSO_STP::erros() const
{
    return ERROS;
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMACESSO_STP::identificarNaBancada()
{
    // Only the label is hidden; its text stays in use. MOSTRAR_DADOS, GRAVAR_OSVDA_ARQPEDIDO and
    // CARREGAR_GRIDOSVDA_PEDIDO read the temporary order's number from it.
    LBLNRPEDIDO->hide();
    LBLNR_OSVDA->setText(QStringLiteral("NOVO"));
    LBLNR_OSVDA->show();
}

// The bench keeps its own grid of the same temporary order, so it has to be reloaded for the items
// withdrawn here to appear there.
void KORVANTE_FRMACESSO_STP::recarregarBancada()
{
    Registro::tela<KORVANTE_FRMTECNICO>().CARREGAR_GRIDOPEDIDO_TEMP();
}

// Works from the part outwards: the item, its sale index and values, then the service order, the
// order's header and the allowance. Each later stage is skipped when what it depends on is absent.
void KORVANTE_FRMACESSO_STP::MOSTRAR_DADOS()
{
    armadilha("MOSTRAR_DADOS", [this] {
        mostrarItem();
        // Without a part record the index becomes a zero Decimal. A missing category or brand is
        // passed on as an empty text.
        const std::optional<PecaEstoque> p = PECA_ESTOQUE(numeroDe(LBLCODPROD));
        // the sale index of the installation, by the part's category or brand in modes 2 and 3
        INDICE_VENDA =
            !p ? Decimal()
               : INDICE_VENDA_PECA(core::SESSAO().crss(), p->cCATEG.value_or(QString()), p->cMAR.value_or(QString()));
        // Has to follow the assignment of INDICE_VENDA, which it uses for the sale value.
        CALCULO_VALORESVENDA();
        // Without a service order the part and its values are still shown, but there is no header
        // or allowance to look up.
        if (LBLOS->text().isEmpty()) return;

        if (!mostrarOrdemServico()) return;

        // the order in hand is the bench's temporary order: its header; the movement code stays
        mostrarCabecalho(DOCUMENTO_PECAS(DocumentoDasPecas::PEDIDO_TEMP, numeroDe(LBLNRPEDIDO)));
        // The allowance belongs to a pair, the part and the product of the unit under repair, so
        // both numbers must be present.
        if (!LBLCODPROD->text().isEmpty() && !LBLCODPRODSERV->text().isEmpty()) {
            // For an item marked "DIVERGENTE" the allowance is looked up with the product in
            // LBLCODPROD_DIV instead of the one in LBLCODPRODSERV. CONSISTE later subtracts from
            // this result what the order has already taken.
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
    armadilha("CONSISTE", [this] {
        // G_VER carries the verdict: empty lets the withdrawal go on, "VER" stops it. It is
        // emptied first so that an earlier refusal does not block this attempt.
        G_VER.clear();
        if (!em("BAIXAR_STP")) return;
        // A refusal of the typed quantity empties the field and puts the cursor back in it. The
        // refusals further down leave the text as typed.
        auto recusar = [this](const QString& texto) {
            mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM);
            TXTQTDE->clear();
            SetFocus(TXTQTDE);
            G_VER = QStringLiteral("VER");
        };
        // units are whole parts
        const std::optional<Decimal> qtde = quantidade();
        if (!qtde || *qtde <= Decimal()) return recusar(MSG_QTDE_PECA(TXTQTDE->text()));
        // An empty balance label counts as 0 and is refused. With a balance of 3, a quantity of 3
        // passes and 4 is refused.
        const Decimal saldo = quantidadeDe(LBLDISPONIVEL);
        if (saldo <= Decimal() || *qtde > saldo)
            return recusar(QStringLiteral("Não Ha Quantidade Disponivel para Retirar o Produto "));

        // what the order already took is its parts sales: a closed withdrawal's temporary order,
        // left open on this road, is one of them already
        const Decimal solicitada = services::BUSCAR_QTDE_PEDIDO_OS(numeroDe(LBLOS), numeroDe(LBLCODPROD));
        // Written before the comparisons because both messages below quote the quantity from this
        // label.
        LBLQTDESOLICITADA->setText(texto::textoNumero(solicitada));
        // What the order may still take: 5 authorised and 3 already taken leave 2.
        const Decimal resto = quantidadeDe(LBLQTDDISPOQES) - solicitada;
        if (resto <= Decimal()) {
            mensagem(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS ") +
                         LBLQTDESOLICITADA->text() + QStringLiteral("  ") +
                         QTDE_PERMITIDA_QES_TEXTO(LBLQTDDISPOQES->text()) + QStringLiteral(" E A JA SOLICITADA E >> ") +
                         LBLQTDESOLICITADA->text() + QStringLiteral(" SALDO JA UTILIZADO"),
                     OK_SOMENTE | INFORMACAO, QStringLiteral("ERRO DE VALIDAÇÃO"));
            G_VER = QStringLiteral("VER");
            return;
        }
        // With 2 left, a quantity of 2 passes and 3 is refused. A quantity of 1 is not compared:
        // the balance is above 0 at this point, so with whole counts at least one unit is left.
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
        // Comes last and looks at the request itself: the part, the typed quantity and the request
        // number. This method adds no message of its own when the answer is no.
        if (!services::VERIFICAR_QTDE_STP_DISPONIVEL(numeroDe(LBLCODPROD), *qtde, numeroDe(LBLNR_STP)))
            G_VER = QStringLiteral("VER");
    });
}

// Asks for the values of a quantity of 1, which makes them unit values. It depends on INDICE_VENDA
// as MOSTRAR_DADOS left it.
void KORVANTE_FRMACESSO_STP::CALCULO_VALORESVENDA()
{
    armadilha("CALCULO_VALORESVENDA", [this] {
        // a part priced in another currency is valued at face value
        const ValoresPeca v = CALCULAR_VALORES_PECA(numeroDe(LBLCODPROD), Decimal(1), G_MOEDA_PADRAO, INDICE_VENDA);
        // The members keep the values as returned, Null included; the two-place rounding for
        // display touches only the labels.
        VALOR_CUSTO = v.custo;
        VALOR_UNITARIO_VENDA = v.venda;
        // A part without a price shows "0,00" while VALOR_CUSTO stays Null, so the item is written
        // with no cost rather than a cost of zero.
        LBLvPECA->setText(VALOR_CUSTO.ehNulo() ? QStringLiteral("0,00") : valor(VALOR_CUSTO));
        LBLvPECAMO->setText(VALOR_UNITARIO_VENDA.ehNulo() ? QStringLiteral("0,00") : valor(VALOR_UNITARIO_VENDA));
    });
}

// Puts the closed status in LBLSPS_NEW, from which GRAVAR_OSVDA_ARQPEDIDO reads it back as a
// number.
void KORVANTE_FRMACESSO_STP::ATUALIZAR_STATUS_MERIDANO()
{
    armadilha("ATUALIZAR_STATUS_MERIDANO", [this] { LBLSPS_NEW->setText(SPS_ENCERRADO.texto()); });
}

// Check, values, status and write, in that order; a refusal by CONSISTE ends the run before
// anything is calculated or written.
void KORVANTE_FRMACESSO_STP::BTCONFIRMAR_Click()
{
    armadilha("BTCONFIRMAR_Click", [this] {
        // Must come before CONSISTE, which returns at once under another process word with G_VER
        // empty, and the withdrawal would then go on unchecked.
        LBLPROCESSO->setText(QStringLiteral("BAIXAR_STP"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CALCULO_VALORESVENDA();
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_OSVDA_ARQPEDIDO();
    });
}

// The temporary order's item and the stock move, in one unit of work.
void KORVANTE_FRMACESSO_STP::GRAVAR_OSVDA_ARQPEDIDO()
{
    armadilha("GRAVAR_OSVDA_ARQPEDIDO", [this] {
        // The labels are the source of the record: each number is read back from the text the
        // window holds at this moment.
        RetiradaStp r;
        r.PedServ = numeroDe(LBLNRPEDIDO);
        r.NR_STP = numeroDe(LBLNR_STP);
        r.IDpSTP = numeroDe(LBLIDpSTP);
        r.CODPROD = numeroDe(LBLCODPROD);
        r.QTDE = quantidadeGravada();
        // the item's value is the part's value as the window shows it (two places)
        r.vCPECA = VALOR_CUSTO.ehNulo()
                       ? Valor()
                       : Valor(VALOR_CUSTO.decimal().arredondado(2, Arredondamento::MetadeAcima));
        r.vUnCom = VALOR_UNITARIO_VENDA;
        // Set again just before it is read, so the status written does not depend on what the
        // caller did.
        ATUALIZAR_STATUS_MERIDANO();
        r.SPS = numeroDe(LBLSPS_NEW);
        r.TE = LBLTE->text();
        r.cVDA = numeroDe(LBLcVDA);
        QString recusa;
        const ResultadoRetirada resultado = GRAVAR_RETIRADA_STP(r, &recusa);
        // refused, or the units taken meanwhile (by another workstation): the message says which
        if (resultado != ResultadoRetirada::GRAVADA) {
            mensagem(recusa, OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM);
            return;
        }
        // Reached only after a successful write; a refusal returns above and leaves the window on
        // the item.
        irPara("ADICIONAR");
    });
}

// ---------------------------------------------------------------------------------------------
// The temporary order's items

void KORVANTE_FRMACESSO_STP::AJUSTAR_GRIDOSVDA_PEDIDO()
{
    armadilha("AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        // Laying out the order's grid also takes the product tab away.
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, true);
    });
}

// Lays the grid out before filling it, then passes the row count and the quantity returned by the
// fill to the totals display.
void KORVANTE_FRMACESSO_STP::CARREGAR_GRIDOSVDA_PEDIDO()
{
    armadilha("CARREGAR_GRIDOSVDA_PEDIDO", [this] {
        AJUSTAR_GRIDOSVDA_PEDIDO();
        const TotaisPedidoOs t = CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, numeroDe(LBLNRPEDIDO), true);
        mostrarTotais(t.linhas, t.quantidade);
    });
}

}  // namespace service
