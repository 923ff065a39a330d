#pragma once
// The parts withdrawal window ("ACESSO STP", form 158, process 1641): a technician at the bench
// takes parts that stock has reserved for his approved parts requests (items at 112) into the
// bench's temporary parts order of the service order. He lists his request items, clicks one, sees
// its part, balance and authorised quantity with the service order and the order's header, types
// a whole quantity and confirms; the window then lists the temporary order's items. One instance,
// hidden and kept loaded when the technician goes back to the bench (closing the window is going
// back).
//
// The bench's "STP" opens it: "TECNICO" in G_CONTEXTO, INICIAR_TELA run, then the temporary order
// in LBLNRPEDIDO, the service order in LBLOS, the unit's labels and its situation written.

#include "TelaItensStp.h"

namespace service {

class KORVANTE_FRMACESSO_STP : public TelaItensStp {
    Q_OBJECT
public:
    KORVANTE_FRMACESSO_STP();

    void MOSTRAR_DADOS() override;
    void MOSTRAR_VALOR() override;
    void CONSISTE();

    void BTCONFIRMAR_Click();

    // --- the withdrawal
    void CALCULO_VALORESVENDA();
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_OSVDA_ARQPEDIDO();
    // --- grids
    Q_INVOKABLE void AJUSTAR_GRIDOSVDA_PEDIDO();
    Q_INVOKABLE void CARREGAR_GRIDOSVDA_PEDIDO() override;

    plataforma::ui::Rotulo *LBLSIT_ITEM, *LBLCODPROD_DIV;
    // What "NR OSVDA >>" reads from the bench: the parts sale takes its number only when the bench
    // closes the order, so "NOVO", never the temporary order's number (LBLNRPEDIDO, kept hidden).
    plataforma::ui::Rotulo* LBLNR_OSVDA;

    // The values of the picked part: the sale index, the unit cost and the unit sale value (Null
    // without a price).
    plataforma::Decimal INDICE_VENDA;
    plataforma::Valor VALOR_CUSTO;
    plataforma::Valor VALOR_UNITARIO_VENDA;

protected:
    std::span<const ErroProcedimento> erros() const override;
    void identificarNaBancada() override;
    // a search that lists no item leaves the grid enabled or not, as it stood
    bool gradeVaziaHabilitada() const override { return false; }
    void recarregarBancada() override;
};

}  // namespace service
