#pragma once
// The parts write-off window ("ACESSO DESCARTE", form 597, process 1642): a technician writes
// quantities of the items of his own parts requests (held at 112) off against the parts sale of
// the service order on the bench. He lists his open request items, clicks one, sees its part, the
// service order and the sale, types a quantity and confirms; the window then lists the sale's
// items. One instance, hidden and kept loaded when the technician goes back to the bench.
//
// The bench's "DESCARTE" opens it: "TECNICO" in G_CONTEXTO, the service order in LBLOS and its
// live parts sale in LBLNRPEDIDO.

#include "TelaItensStp.h"

namespace service {

class KORVANTE_FRMACESSO_DESCARTE : public TelaItensStp {
    Q_OBJECT
public:
    KORVANTE_FRMACESSO_DESCARTE();

    void MOSTRAR_DADOS() override;
    void MOSTRAR_VALOR() override;
    void CONSISTE();

    void BTCONFIRMAR_Click();

    // --- the write-off
    void CALCULO_VALORESVENDA();
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_DESCARTE();
    // --- grids
    void AJUSTAR_GRIDOSVDA_PEDIDO();
    void CARREGAR_GRIDOSVDA_PEDIDO() override;
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();

    plataforma::ui::Rotulo* LBLIDpOSVDA;

    // The unit value of the part being written off (Null without a price).
    plataforma::Valor VALOR_ITEM;

    static constexpr int ABAS = 9;

protected:
    std::span<const ErroProcedimento> erros() const override;
    void identificarNaBancada() override;
    void recarregarBancada() override;
};

}  // namespace service
