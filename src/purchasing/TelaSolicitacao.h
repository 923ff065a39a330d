#pragma once
// The base of the two screens of a purchase request's items, the request screen and the stock
// lookup that adds its items: the item's quantity and priority on the frame FRASOLITACPRA, the
// list of priorities, and the refusal of a quantity that is not one.

#include "purchasing/controles_tela.h"

#include "processo/TelaProcesso.h"

namespace purchasing {

class TelaSolicitacao : public processo::TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;
    // the request screen starts its stock lookup at a word of its own
    using TelaProcesso::irPara;

    Moldura* FRASOLITACPRA = nullptr;  // placed by each screen
    CaixaTexto* TXTQTDE = nullptr;
    Combo* CMBSTATUS = nullptr;  // the item's priority

protected:
    // The captions, the quantity box and the priority list on FRASOLITACPRA.
    void criarQuantidadeEPrioridade();
    // The priorities, from the lowest, into `lista`.
    static void carregarPrioridades(Combo* lista);
    // True when TXTQTDE (or `caixa`) holds no quantity: the user was told what the box holds
    // (RECUSA_QUANTIDADE_PEDIDA) and the box has the focus.
    bool quantidadeRecusada();
    bool quantidadeRecusada(CaixaTexto& caixa);
};

}  // namespace purchasing
