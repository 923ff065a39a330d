// The technician bench's parts: the temporary order the withdrawal opens, its grid and the grid
// of the parts sold to the order, and the writers of the parts steps (the close of a parts order
// into a sale, on the stock path with its central-stock movement or on the request path with the
// settlement of the technician's requests; the close of the sale on a finish; the purchase request
// for awaited parts).

#include "KORVANTE_FRMTECNICO.h"

#include "service/comum/carga_controles.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/grades_pecas.h"

#include "platform/regras.h"
#include "platform/texto.h"
#include "services/interno.h"

using namespace plataforma;

namespace service {

// ---------------------------------------------------------------------------------------------
// Grids

long long KORVANTE_FRMTECNICO::pedidoTemporario() const
{
    // With no number in PedSERV the result is 0, which callers take as no temporary order:
    // BtAbortar_Click, for one, demands an open withdrawal only when its number is above 0.
    return plataforma::regras::inteiro(estado_.PedSERV).value_or(0);
}

// Shared by both loaders, which call it only when there is at least one line, so the page never
// opens on an empty list.
void KORVANTE_FRMTECNICO::mostrarPedido(const TotaisPedidoOs& totais)
{
    LBLQTDEITEM->setText(texto::textoNumero(totais.quantidade));
    LBLITEM->setText(QString::number(totais.linhas));
    GRIDPEDIDO->setVisible(true);
    const QString& a = estado_.acao;
    // SEL and FINALIZAR leave the withdrawal buttons as they are. In RETIRAR, for example, with
    // BTAGPECA hidden, close and abort appear and exit goes, so the user leaves the withdrawal by
    // one of those two.
    if (a != QLatin1String("SEL") && a != QLatin1String("FINALIZAR")) {
        if (visivel(QStringLiteral("BTAGPECA"))) {
            BTENCERRARPEDIDO->setVisible(false);
        } else {
            // More than display: BtAbortar_Click reads this button's visibility to decide whether
            // to ask for confirmation and whether to give the withdrawn units back to stock.
            BTENCERRARPEDIDO->setVisible(true);
            BtAbortar->setVisible(true);
            BTSAIR->setVisible(false);
        }
    }
    TABGERAL->setTabVisible(ABA_PEDIDO, true);
    FRAPEDIDO->setVisible(true);
    // Last, because the help text is built from the buttons as they were just set above.
    mostrarAjudaRetirada();
}

void KORVANTE_FRMTECNICO::mostrarAjudaRetirada()
{
    if (estado_.acao != QLatin1String("RETIRAR")) return;
    // isVisibleTo tells whether the button would show once the form does, so the answer also holds
    // while the form itself is still hidden.
    const auto mostrado = [this](const QWidget* b) { return b->isVisibleTo(this); };
    LBLMSGTECNICO->setText(AJUDA_RETIRADA({mostrado(BTESTOQUE), mostrado(BTSTP), mostrado(BTDESCARTE),
                                           mostrado(BTENCERRARPEDIDO)}));
    FRAINFORMACAOTEC->setVisible(true);
}

// The same grid serves the sold parts and the temporary order. Its layout and pedido_ are reset
// together, so no item of the previous list outlives its rows.
void KORVANTE_FRMTECNICO::AJUSTAR_GRIDOSVDA_PEDIDO()
{
    trap("K-0088-00853", "AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        AJUSTAR_GRADE_OSVDA_PEDIDO(*GRIDPEDIDO);
        pedido_.clear();
    });
}

// The layout is reset first, then the rows are filled. The page stays hidden for an order with no
// sold parts, while the value label is written in both cases.
void KORVANTE_FRMTECNICO::CARREGAR_GRIDOSVDA_PEDIDO()
{
    trap("K-0088-00854", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this] {
        AJUSTAR_GRIDOSVDA_PEDIDO();
        const TotaisPedidoOs totais = CARREGAR_GRADE_OSVDA_PEDIDO(*GRIDPEDIDO, plataforma::regras::inteiro(estado_.NR_OS).value_or(0));
        pedido_ = totais.itens;
        if (totais.linhas == 0) TABGERAL->setTabVisible(ABA_PEDIDO, false);
        else mostrarPedido(totais);
        LBLvPECA->setText(texto::formatar(totais.valor, QStringLiteral("##,###,##0.00")));
    });
}

void KORVANTE_FRMTECNICO::AJUSTAR_GRIDOSVDA_TEMP()
{
    trap("K-0088-00855", "AJUSTAR_GRIDOSVDA_TEMP ", [this] {
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, true);
        pedido_.clear();
    });
}

// Reads the order named by PedSERV, so it has to run after that number is set, either by
// GRAVAR_ZXTEMP_OSVDA or by resuming an open withdrawal.
void KORVANTE_FRMTECNICO::CARREGAR_GRIDOPEDIDO_TEMP()
{
    trap("K-0088-00856", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this] {
        AJUSTAR_GRIDOSVDA_TEMP();
        if (estado_.PedSERV.isEmpty()) return;  // no order opened: the layout only
        const TotaisPedidoOs totais = CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, pedidoTemporario(), true);
        pedido_ = totais.itens;
        if (totais.linhas == 0) {
            TABGERAL->setTabVisible(ABA_PEDIDO, false);
            return;
        }
        mostrarPedido(totais);
        LBLvPECA->setText(texto::formatar(totais.valor, QStringLiteral("##,###,##0.00")));
    });
}

// ---------------------------------------------------------------------------------------------
// Temporary order, parts sale, central-stock journal

void KORVANTE_FRMTECNICO::GRAVAR_ZXTEMP_OSVDA()
{
    trap("K-0088-40157", "GRAVAR_ZXTEMP_OSVDA", [this] {
        // The service:: prefix is needed here and in the writers below: the member of the same
        // name hides the free function. The number kept in PedSERV is what the grid, the close and
        // the abort work on.
        estado_.PedSERV =
            QString::number(service::GRAVAR_ZXTEMP_OSVDA(estado_.NR_OS, TIPO_VENDA_OS.valor(), estado_.CODTEC));
        mostrarEstado();
    });
}

// Runs on the stock path only. It must come before GRAVAR_ESTOQUE_CENTRAL_SAIDA, GRAVAR_OSVDA and
// ENCERRAR_ZXTEMP_OSVDA, which all read the IDEstq it stores.
void KORVANTE_FRMTECNICO::GRAVAR_ESTOQUE_CENTRAL()
{
    trap("K-0088-04970", "GRAVAR_ESTOQUE_CENTRAL", [this] {
        estado_.IDEstq = QString::number(
            service::GRAVAR_ESTOQUE_CENTRAL(DocumentoEstoque::VENDA_OS, estado_.CODTEC, estado_.NRPEDIDO));
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::GRAVAR_ESTOQUE_CENTRAL_SAIDA()
{
    trap("K-0088-04972", "GRAVAR_ESTOQUE_CENTRAL_SAIDA ", [this] {
        service::GRAVAR_ESTOQUE_CENTRAL_SAIDA(DocumentoEstoque::VENDA_OS, estado_.IDEstq, estado_.NRPEDIDO);
    });
}

// The action word picks one of two jobs: on FINALIZAR it closes the order's existing sale and
// leaves NRPEDIDO alone; otherwise, as in the close of a parts order, it writes a sale and keeps
// its number for the steps that follow.
void KORVANTE_FRMTECNICO::GRAVAR_OSVDA()
{
    trap("K-0088-40169", "GRAVAR_OSVDA", [this] {
        EstadoBancada& e = estado_;
        if (e.acao == QLatin1String("FINALIZAR")) {
            ENCERRAR_OSVDA_OS(e.NR_OS);
            return;
        }
        e.NRPEDIDO =
            QString::number(service::GRAVAR_OSVDA(VendaPecasOs{e.NR_OS, e.IDEstq, e.CODTEC, e.SPS_NEW.texto()}));
        mostrarEstado();
    });
}

// Needs the NRPEDIDO that GRAVAR_OSVDA has just stored. The copied items stay in itensVendidos_,
// where the request path picks them up for settlement.
void KORVANTE_FRMTECNICO::GRAVAR_OSVDA_ARQPEDIDO()
{
    trap("K-0088-40170", "GRAVAR_OSVDA_ARQPEDIDO", [this] {
        itensVendidos_ = COPIAR_ITENS_ZXTEMP_OSVDA(pedidoTemporario(), DocumentoPecas::VENDA_OS,
                                                   plataforma::regras::chaveDeBusca(estado_.NRPEDIDO),
                                                   plataforma::regras::chaveDeBusca(estado_.SPS_NEW.texto()));
    });
}

// Called on the stock path only, after the items have been copied to the sale.
void KORVANTE_FRMTECNICO::ENCERRAR_ZXTEMP_OSVDA()
{
    trap("K-0088-40166", "BTENCERRARPEDIDO_Click", [this] {
        service::ENCERRAR_ZXTEMP_OSVDA(pedidoTemporario(), estado_.IDEstq, estado_.cVDA, estado_.NRPEDIDO);
    });
}

// ---------------------------------------------------------------------------------------------
// Settling the technician's parts requests

void KORVANTE_FRMTECNICO::GRAVAR_OSVDA_STP_ARQPEDIDO()
{
    trap("K-0088-40163", "GRAVAR_OSVDA_STP_ARQPEDIDO", [this] {
        ATUALIZAR_STATUS_MERIDANO(estado_.acao);
        // Settles what GRAVAR_OSVDA_ARQPEDIDO left in itensVendidos_; run before it, this would
        // work on the items of an earlier close or on none.
        LIQUIDAR_ITENS_STP(itensVendidos_, plataforma::regras::chaveDeBusca(estado_.SPS_NEW.texto()));
    });
}

// A false result makes BTENCERRARPEDIDO_Click throw BaixaRecusada, which undoes the whole close
// and restores the earlier state.
bool KORVANTE_FRMTECNICO::BAIXAR_ESTOQUE_PECAS_STP()
{
    // Starts as false so that only a write-off that ran and reported success counts as done.
    bool baixou = false;
    trap("K-0088-00145", "BTENCERRARPEDIDO_Click", [this, &baixou] {
        const long long pedServ = pedidoTemporario();
        baixou = BAIXAR_ESTOQUE_ITENS_STP(pedServ, ITENS_ZXTEMP_OSVDA(pedServ),
                                          plataforma::regras::inteiro(estado_.NRPEDIDO).value_or(0));
    });
    return baixou;
}

// ---------------------------------------------------------------------------------------------
// The purchase request for awaited parts

void KORVANTE_FRMTECNICO::GRAVAR_ESTOQUE_SCPRA()
{
    // The number is held in a member because the items are written by a separate step,
    // GRAVAR_ESTOQUE_SCPRA_PEDIDO, which BTAGPECA_Click runs next in the same unit of work.
    trap("K-0088-04512", "GRAVAR_ESTOQUE_SCPRA",
         [this] { numeroSolicitacaoCompra_ = service::GRAVAR_ESTOQUE_SCPRA(estado_.NR_OS, estado_.CODTEC); });
}

void KORVANTE_FRMTECNICO::GRAVAR_ESTOQUE_SCPRA_PEDIDO()
{
    trap("K-0088-04513", "GRAVAR_ESTOQUE_SCPRA_PEDIDO", [this] {
        // without a header of its own the request gets no items
        if (numeroSolicitacaoCompra_ == 0) return;
        service::GRAVAR_ESTOQUE_SCPRA_PEDIDO(numeroSolicitacaoCompra_, estado_.NRPEDIDO);
    });
}

}  // namespace service
