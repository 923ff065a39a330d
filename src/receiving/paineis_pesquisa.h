#pragma once
// What the protocol screens of the receiving area carry on their search page and on their page
// "RelEstoque": the stock relation grid of the protocol shown and the offer of the search button
// once a search condition changed. The party, date and product panels of the search page plug
// in here too; each screen names the frames they live in (FRARAZAOSOCIAL / FRAMOSTRARRS,
// FRADATAS, FRAPRODUTO / FRAPRODUTO_SELECIONADO) and keeps their results in its own controls.

#include "platform/controle_grade.h"
#include "platform/ui.h"

namespace receiving::paineis {

// How a screen's copy of the stock relation differs.
struct OpcoesRelacaoEstoque {
    // The screen has the print button BTIMPRELEST ("RELESTQ"): it is shown with the count when
    // rows were listed and hidden with it when none were.
    bool botaoImpressao = false;
};

// The stock relation grid laid out afresh: IDPROD, CODIGO, DESCRICAO PRODUTO, CTRLI, SERIE, the
// title row only.
void AJUSTAR_GRIDRELESTOQUE(plataforma::ui::Grade& grade);

// The stock relation of the protocol the screen shows (its label LBLRMR) in the stock book of
// its stock type (label LBLTE: "1" the sales stock, "3" the service stock), in the grid the
// caller has just laid out (AJUSTAR_GRIDRELESTOQUE): one row per live unit by item, each counted in `contador` (set to 0 first). The count is
// written into LBLITENSELECIONADOS ("Foram selecionados >> n Items") and shown;
// "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" and the count hidden when there is none.
// Without a protocol, or for another stock type, only the layout: no query, nothing else
// changes. The screen needs the controls LBLRMR, LBLTE, LBLITENSELECIONADOS (and BTIMPRELEST
// with `botaoImpressao`). No error trap: a failure goes to the caller's.
void CARREGAR_GRIDRELESTOQUE(plataforma::ui::Form& tela, plataforma::ui::Grade& grade, long long& contador,
                             const OpcoesRelacaoEstoque& opcoes);

// A search condition changed: the search button BTPESQUISAR is offered again and, with
// `comCancelar`, the cancel button BTCANCELAR too. Reads nothing, searches nothing.
void ATUALIZAR_PESQUISA(plataforma::ui::Form& tela, bool comCancelar);

}  // namespace receiving::paineis
