#pragma once
// What the two windows on a technician's own parts-request items share: the parts write-off window
// (KORVANTE_FRMACESSO_DESCARTE) and the parts withdrawal window (KORVANTE_FRMACESSO_STP). Both list
// the live items at 112 of the logged-in user's requests on tab 0 (every search kind lists the same
// items; the kind decides only when the list is emptied and reloaded), show the clicked item with
// its part and the service order on tab 1, and the document's items on tab 2 after a confirmation.
// The colour legend, the item's hidden labels and the document header's labels are theirs too.

#include "TelaAcessoPecas.h"
#include "grades_pecas.h"

namespace service {

// A stock move refused while an item is written: nothing of the item stays, and nothing
// recomputes the product's balance, so the message does not promise it.
inline constexpr const char* FALHA_ESTOQUE_ITEM =
    "HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR ,O ITEM VAI SER EXCLUIDO";

class TelaItensStp : public TelaAcessoPecas {
    Q_OBJECT
public:
    void Form_Load() override;
    // Opened from the bench ("TECNICO"): the back button's caption, the service-order sale type, the
    // repair stock and the order's caption.
    void IDENTIFICAR_OUTROFORMULARIO() override;
    // Back to the bench, which reloads its grid of what the window wrote, and the window hidden.
    void BTVOLTAR_Click() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void pesquisarNome() override;

    void BTPESQUISAR_Click();
    void CMBCSTESTOQUE_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void GRIDESTOQUE_Click();
    void AJUSTAR_GRIDESTOQUE_STP();
    void CARREGAR_GRIDESTOQUE();
    // The document's items on tab 2, loaded after a confirmation.
    virtual void CARREGAR_GRIDOSVDA_PEDIDO() = 0;

    plataforma::ui::Rotulo *LBLIDpSTP, *LBLNR_STP, *LBLDISPONIVEL, *LBLvAQCPRA, *LBLQTDESOLICITADA, *LBLSPS_NEW,
        *LBLEMITENTE, *LBLDT_EMISSAO, *LBLHR_EMISSAO, *LBLCOLORVIEW, *LBLGRIDSEL;
    plataforma::ui::Moldura* FRACOLOR;

protected:
    TelaItensStp(const QString& nomeTela, const QString& nomeLogico, const QStringList& abas, long long CFS,
                 long long PSE);

    // Whether a list that finds no item enables and shows the grid all the same.
    virtual bool gradeVaziaHabilitada() const { return true; }
    // What the window does more when it is opened from the bench.
    virtual void identificarNaBancada() {}
    // The bench's grid that shows what the window wrote, reloaded.
    virtual void recarregarBancada() = 0;
    // The clicked request item (LBLIDpSTP) with its part in their labels, and the repair stock;
    // false when the item is no longer live (its labels keep what they held).
    bool mostrarItem();
    // The header of the document the window works on: its type, issuer, date and time.
    void mostrarCabecalho(const std::optional<CabecalhoPecas>& cabecalho);
    // The totals of the document's grid and its tab: shown with the items, hidden and emptied without.
    void mostrarTotais(long long linhas, const plataforma::Decimal& quantidade);
    long long numeroDe(const QLabel* rotulo) const;

private:
    QString nomeLogico_;
    // The request items the stock grid lists.
    std::vector<LinhaPecasOs> itensStp_;
};

}  // namespace service
