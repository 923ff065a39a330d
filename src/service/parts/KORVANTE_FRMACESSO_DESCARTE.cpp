// The parts write-off window: frame and checks, the request item's detail, the balance grid of the
// technician's open request items with its reduced search, the write-off and the parts sale's
// grids.

#include "KORVANTE_FRMACESSO_DESCARTE.h"
#include "pecas_stec.h"

#include "service/codigos.h"
#include "documentos_pecas.h"

#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "acesso_descarte.h"
#include "grades_pecas.h"

#include "core/consultas.h"
#include "dialogs/autorizacao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/estoque_os.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The first text of each row is the name a procedure passes to armadilha, followed by its error
// code and a second name that can differ, as GRAVAR_DESCARTE goes with GRAVAR_OSVDA_ARQPEDIDO. A
// new guarded procedure needs a row here under exactly the name it passes.
const TelaAcessoPecas::ErroProcedimento ERROS[] = {
    {"Form_Load", "K-0597-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "K-0597-00001", "Form_Load"},
    {"INICIAR_TELA", "K-0597-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "K-0597-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "K-0597-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "K-0597-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "K-0597-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "K-0597-00007", "CONSISTE"},
    {"MOSTRAR_DADOS", "K-0597-00012", "MOSTRAR_DADOS"},
    {"AJUSTAR_GRIDESTOQUE_STP", "K-0597-00015", "AJUSTAR_GRIDESTOQUE_STP"},
    {"CARREGAR_GRIDESTOQUE", "K-0597-00016", "CARREGAR_GRIDESTOQUE"},
    {"GRIDESTOQUE_Click", "K-0597-00017", "GRIDESTOQUE_Click"},
    {"TXTQTDE_Change", "K-0597-00018", "TXTQTDE_Change"},
    {"TXTQTDE_LostFocus", "K-0597-00019", "TXTQTDE_LostFocus"},
    {"TXTQTDE_KeyPress", "K-0597-00020", "TXTQTDE_KeyPress"},
    {"ATUALIZAR_STATUS_MERIDANO", "K-0597-00021", "ATUALIZAR_STATUS_MERIDANO"},
    {"MOSTRAR_VALOR", "K-0597-00022", "MOSTRAR_VALOR"},
    {"BTPESQUISAR_Click", "K-0597-00023", "BTPESQUISAR_Click"},
    {"GRAVAR_DESCARTE", "K-0597-00024", "GRAVAR_OSVDA_ARQPEDIDO"},
    {"CALCULO_VALORESVENDA", "K-0597-00025", "CALCULO_VALORESVENDA"},
    {"AJUSTAR_GRIDOSVDA_PEDIDO", "K-0597-00026", "AJUSTAR_GRIDOSVDA_PEDIDO"},
    {"CARREGAR_GRIDOSVDA_PEDIDO", "K-0597-008027", "CARREGAR_GRIDOSVDA_PEDIDO"},
    {"BTAJUDA_Click", "K-0597-00028", "BTAJUDA_Click"},
    {"IDENTIFICAR_OUTROFORMULARIO", "K-0597-00029", "IDENTIFICAR_OUTROFORMULARIO"},
    {"CMBCSTESTOQUE_Click", "K-0597-00030", "CMBCSTESTOQUE_Click"},
    {"LBLMNOME_Click", "K-0597-00031", "LBLMNOMEPRODUTO_Click"},
    {"OPTFIM_Click", "K-0597-00032", "OPTFIM_Click"},
    {"OPTQQPARTE_Click", "K-0597-00033", "OPTQQPARTE_Click"},
    {"OPTCOMECA_Click", "K-0597-00034", "OPTCOMECA_Click"},
    {"TXTPESQUISA_Change", "K-0597-00035", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "K-0597-00036", "TXTPESQUISA_KeyPress"},
    {"LBLLIMPARPESQUISA_Click", "K-0597-00037", "LBLLIMPARPESQUISA_Click"},
    {"LBLMCODIGO_Click", "K-0597-00038", "LBLMNOMEPRODUTO_Click"},
    {"TXTCODIGOESTOQUE_KeyPress", "K-0597-00039", "TXTCODIGOESTOQUE_KeyPress"},
    {"AJUSTAR_GRIDPEDIDO", "K-0597-00040", "AJUSTAR_GRIDOSVDA_PEDIDO"},
    {"CARREGAR_GRIDPEDIDO", "K-0597-008041", "CARREGAR_GRIDPEDIDO"},
    {"BTCANCELAR_Click", "K-0597-00101", "BtCancelar_Click"},
    {"BTCONFIRMAR_Click", "K-0597-00111", "BTCONFIRMAR_Click"},
    {"BTVOLTAR_Click", "K-0597-00168", "BTVOLTAR_Click"},
};

const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");

// Formats with two decimal places. Null has to be dealt with by the caller, as
// CALCULO_VALORESVENDA does by showing an empty label instead.
QString valor(const Valor& v)
{
    return texto::formatar(v.decimal(), QStringLiteral("##,###,##0.00"));
}

}  // namespace

// The nine captions handed to the base must stay equal in number to ABAS, which bounds the loop
// that hides the pages from index 3 on. Only the search, order and product pages are left for use.
KORVANTE_FRMACESSO_DESCARTE::KORVANTE_FRMACESSO_DESCARTE()
    : TelaItensStp(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"), QStringLiteral("ACESSO DESCARTE"),
                   {QStringLiteral("Pesquisar"), QStringLiteral("Pedido"), QStringLiteral("Produto(s)"),
                    QStringLiteral("STP"), QStringLiteral("OS"), QStringLiteral("Tab 5"), QStringLiteral("Tab 6"),
                    QStringLiteral("Tab 7"), QStringLiteral("Tab 8")},
                   CFS_ACESSO_DESCARTE.valor(), PSE_ACESSO_DESCARTE.valor())
{
    setWindowTitle(QStringLiteral("ESTOQUE DE PRODUTOS-DESCARTE"));
    // the way back to the bench, as laid out (opened from the bench it reads "TÉCNICO")
    BTVOLTAR->setText(QStringLiteral("Técnico"));
    GRIDPEDIDO->setFixedCols(1);
    // Keeps the key of the sale item that GRAVAR_DESCARTE wrote last; it is never shown.
    LBLIDpOSVDA = criarOculto<Rotulo>(QStringLiteral("LBLIDpOSVDA"));
    // the pages laid out for other uses stay hidden
    for (int aba = 3; aba < ABAS; ++aba) TABGERAL->setTabVisible(aba, false);

    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
}

// The span points at the file's constant table, which lives as long as the program, so the base
// may hold on to it.
std::span<const TelaAcessoPecas::ErroProcedimento> KORVANTE_FRMACESSO_DESCARTE::erros() const
{
    return ERROS;
}

// ---------------------------------------------------------------------------------------------
// Frame

// The write-off's own process when it is opened from the bench.
void KORVANTE_FRMACESSO_DESCARTE::identificarNaBancada()
{
    LBLPSE->setText(PSE_ACESSO_ESTOQUE.texto());
}

// Makes the bench window reload its own parts sale grid. The method called has the same name as
// one of this class but belongs to the other window.
void KORVANTE_FRMACESSO_DESCARTE::recarregarBancada()
{
    Registro::tela<KORVANTE_FRMTECNICO>().CARREGAR_GRIDOSVDA_PEDIDO();
}

void KORVANTE_FRMACESSO_DESCARTE::MOSTRAR_DADOS()
{
    // Fills the panel in stages, and each stage needs the one before: the request item, its
    // service order, then the parts sale. A stage that finds nothing ends the method. The
    // permitted quantity written last into LBLQTDDISPOQES is what CONSISTE later measures a
    // write-off against.
    armadilha("MOSTRAR_DADOS", [this] {
        if (!mostrarItem()) return;
        if (LBLOS->text().isEmpty()) return;

        if (!mostrarOrdemServico()) return;

        const std::optional<CabecalhoPecas> venda = DOCUMENTO_PECAS(DocumentoDasPecas::VENDA_OS, numeroDe(LBLNRPEDIDO));
        // a sale without a type code is a service order's parts sale
        if (venda) LBLcVDA->setText(venda->IDtVDA.value_or(TIPO_VENDA_OS.texto()));
        // Called even when no sale was found, with the empty optional passed on; only the type
        // code above depends on there being one.
        mostrarCabecalho(venda);
        if (!LBLCODPROD->text().isEmpty() && !LBLCODPRODSERV->text().isEmpty())
            LBLQTDDISPOQES->setText(
                texto::textoNumero(QTDE_PERMITIDA_QES(numeroDe(LBLCODPROD), numeroDe(LBLCODPRODSERV))));
    });
}

// The write-off computes no value from the quantity: the part's unit value is taken anew at the
// confirmation.
void KORVANTE_FRMACESSO_DESCARTE::MOSTRAR_VALOR()
{
    // Also makes sure that the value of an item handled earlier is not carried over to this one.
    armadilha("MOSTRAR_VALOR", [this] { VALOR_ITEM = Valor(); });
}

// ---------------------------------------------------------------------------------------------
// Checks and the write-off

void KORVANTE_FRMACESSO_DESCARTE::CONSISTE()
{
    // The verdict travels in the global G_VER: empty lets the write-off go on, "VER" stops it. It
    // is cleared first so that an earlier refusal does not block this attempt.
    armadilha("CONSISTE", [this] {
        G_VER.clear();
        const std::optional<Decimal> qtde = quantidade();
        // An unreadable or missing quantity is treated like zero and negative ones: the box is
        // emptied and gets the focus back for a new entry.
        if (!qtde || *qtde <= Decimal()) {
            mensagem(recusaQuantidade(false), OK_SOMENTE | INFORMACAO,
                     QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            TXTQTDE->clear();
            SetFocus(TXTQTDE);
            G_VER = QStringLiteral("VER");
            return;
        }
        // A balance label that holds no number counts as 0, so any positive quantity is then
        // refused.
        const Decimal saldo = texto::lerNumero(LBLDISPONIVEL->text()).value_or(Decimal());
        if (*qtde > saldo) {
            // the quantity typed and the item's balance, by the panel's word for it
            mensagem(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA: A QTDE INFORMADA >> %1 E MAIOR QUE O "
                                    "SALDO DO ITEM >> %2")
                         .arg(texto::textoNumero(*qtde), texto::textoNumero(std::max(saldo, Decimal()))));
            G_VER = QStringLiteral("VER");
            return;
        }
        // Asked again at each confirmation instead of being taken from the panel, so that
        // quantities requested for this order and part since the panel was filled are counted.
        const Decimal solicitada = services::BUSCAR_QTDE_PEDIDO_OS(numeroDe(LBLOS), numeroDe(LBLCODPROD));
        LBLQTDESOLICITADA->setText(texto::textoNumero(solicitada));
        // What the order may still take. With 5 permitted and 3 already requested this is 2: a
        // quantity of 2 passes without a question, while 3 needs the supervisor. It can be zero or
        // negative.
        const Decimal resto = texto::lerNumero(LBLQTDDISPOQES->text()).value_or(Decimal()) - solicitada;
        // the panel's permitted quantity and the technical control's maximum, each by its own word
        const QString fim = QStringLiteral(" SENDO QUE ") + MAXIMO_CONTROLE_QMS_TEXTO(LBLQMS->text()) +
                            QStringLiteral(" E A JA SOLICITADA E >> ") + LBLQTDESOLICITADA->text() +
                            QStringLiteral(" ,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
        // A write-off past what the order may still take is asked for, as the question's title
        // says, of the technical supervisor: Sim opens his release, and only a release writes it.
        const auto solicitarAoSupervisor = [this](const QString& pergunta) {
            // The release dialog opens only after Sim, because || stops at the first true operand.
            // Answering no and not obtaining the release both end in "VER"; a release leaves G_VER
            // empty and the write-off continues.
            if (mensagem(pergunta, SIM_NAO, TITULO_SUPERVISOR) != RESP_SIM ||
                !dialogs::PEDIR_AUTORIZACAO(QStringLiteral("SUPERVISOR")))
                G_VER = QStringLiteral("VER");
        };
        // With nothing left, even a quantity of 1 needs the release. The return afterwards keeps
        // the second question from being asked as well.
        if (resto <= Decimal()) {
            solicitarAoSupervisor(
                QStringLiteral("NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS ") +
                texto::textoNumero(solicitada) + QStringLiteral("  ") + QTDE_PERMITIDA_QES_TEXTO(LBLQTDDISPOQES->text()) +
                fim);
            return;
        }
        // Here resto is above zero. A quantity of 1 or less raises no question, even if resto is a
        // fraction such as 0.5.
        if (*qtde > Decimal(1) && *qtde > resto)
            solicitarAoSupervisor(QStringLiteral("A QTDE SOLICITADA >> ") + TXTQTDE->text() +
                                  QStringLiteral("  E MAIOR QUE A  QTDE AUTORIZADA >> ") + texto::textoNumero(resto) +
                                  fim);
    });
}

void KORVANTE_FRMACESSO_DESCARTE::CALCULO_VALORESVENDA()
{
    // Only the cost is used, so the part is priced with an exchange rate of 1 and a sale index of
    // 0. The result is per unit; the quantity plays no part in it.
    armadilha("CALCULO_VALORESVENDA", [this] {
        // the part's unit cost as the stock access window computes it
        const ValoresPeca v = CALCULAR_VALORES_PECA(numeroDe(LBLCODPROD), Decimal(1), G_MOEDA_PADRAO, Decimal());
        // Rounds half up to two places, so 12.345 becomes 12.35. A part without a price stays Null
        // and does not turn into zero, and GRAVAR_DESCARTE passes that Null on.
        VALOR_ITEM = v.custo.ehNulo() ? Valor() : Valor(v.custo.decimal().arredondado(2, Arredondamento::MetadeAcima));
        LBLvPECA->setText(VALOR_ITEM.ehNulo() ? QString() : valor(VALOR_ITEM));
    });
}

void KORVANTE_FRMACESSO_DESCARTE::ATUALIZAR_STATUS_MERIDANO()
{
    // Only sets the label; GRAVAR_DESCARTE reads the status back from it, so this has to run
    // before the write.
    armadilha("ATUALIZAR_STATUS_MERIDANO", [this] { LBLSPS_NEW->setText(SPS_ENCERRADO.texto()); });
}

void KORVANTE_FRMACESSO_DESCARTE::BTCONFIRMAR_Click()
{
    // The order matters: CONSISTE may stop everything through G_VER, and the value and status
    // steps fill VALOR_ITEM and LBLSPS_NEW, which GRAVAR_DESCARTE then copies.
    armadilha("BTCONFIRMAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CALCULO_VALORESVENDA();
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_DESCARTE();
    });
}

void KORVANTE_FRMACESSO_DESCARTE::GRAVAR_DESCARTE()
{
    // Gathers the write-off from the labels and from VALOR_ITEM, then turns each outcome into a
    // message. Only a successful write moves the window to another step; after a refusal the item
    // stays on screen.
    armadilha("GRAVAR_DESCARTE", [this] {
        Descarte d;
        d.OSVDA = numeroDe(LBLNRPEDIDO);
        d.IDpSTP = numeroDe(LBLIDpSTP);
        d.QTDE = quantidadeGravada();
        d.vCPECA = VALOR_ITEM;
        d.SPS = numeroDe(LBLSPS_NEW);
        d.TE = LBLTE->text();
        d.cVDA = numeroDe(LBLcVDA);
        long long chave = 0;
        QString recusa;
        // The qualifier is needed: inside the class the plain name means this member, which takes
        // no arguments and hides the free function that does the writing.
        switch (service::GRAVAR_DESCARTE(d, &chave, &recusa)) {
            case ResultadoDescarte::GRAVADO:
                LBLIDpOSVDA->setText(QString::number(chave));
                // The window changes step before the message appears, so the user reads the
                // confirmation over the new state and not over the item just written off.
                irPara("ADICIONAR");
                // once committed, what the write-off wrote: the sale item and the request item
                mensagem(DESCREVER_DESCARTE(chave, d.IDpSTP), INFORMACAO);
                break;
            case ResultadoDescarte::RECUSADO:
                mensagem(recusa, OK_SOMENTE | INFORMACAO,
                         QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
                break;
            case ResultadoDescarte::SEM_SALDO:
                // the item's balance as the write-off read it under its lock
                mensagem(recusa.isEmpty() ? QStringLiteral("NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA") : recusa);
                break;
            case ResultadoDescarte::ESTOQUE_RECUSADO:
                // The text constant is a UTF-8 char string, hence the explicit conversion that
                // keeps its accents.
                mensagem(QString::fromUtf8(FALHA_ESTOQUE_ITEM));
                break;
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The parts sale's grids

void KORVANTE_FRMACESSO_DESCARTE::AJUSTAR_GRIDOSVDA_PEDIDO()
{
    // Lays the grid out for the items of one sale and hides the product page meanwhile.
    // AJUSTAR_GRIDPEDIDO lays out the same GRIDPEDIDO differently, so each loader has to call its
    // own layout first.
    armadilha("AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        AJUSTAR_GRADE_OSVDA_PEDIDO(*GRIDPEDIDO);
    });
}

void KORVANTE_FRMACESSO_DESCARTE::CARREGAR_GRIDOSVDA_PEDIDO()
{
    armadilha("CARREGAR_GRIDOSVDA_PEDIDO", [this] {
        AJUSTAR_GRIDOSVDA_PEDIDO();
        // Lists by the number of the parts sale, whereas CARREGAR_GRIDPEDIDO lists by the service
        // order. Both hand their line count and quantity to mostrarTotais.
        const TotaisPedidoOs t = CARREGAR_GRADE_OSVDA_PEDIDO_VENDA(*GRIDPEDIDO, LBLNRPEDIDO->text());
        mostrarTotais(t.linhas, t.quantidade);
    });
}

void KORVANTE_FRMACESSO_DESCARTE::AJUSTAR_GRIDPEDIDO()
{
    armadilha("AJUSTAR_GRIDPEDIDO", [this] {
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        AJUSTAR_GRADE_VENDAS_OS(*GRIDPEDIDO);
    });
}

void KORVANTE_FRMACESSO_DESCARTE::CARREGAR_GRIDPEDIDO()
{
    // Shows the sales of the service order in LBLOS in the grid that otherwise holds the items of
    // one sale, replacing whatever was listed there.
    armadilha("CARREGAR_GRIDPEDIDO", [this] {
        AJUSTAR_GRIDPEDIDO();
        const TotaisPedidoOs t = CARREGAR_GRADE_VENDAS_OS(*GRIDPEDIDO, LBLOS->text());
        mostrarTotais(t.linhas, t.quantidade);
    });
}

}  // namespace service
