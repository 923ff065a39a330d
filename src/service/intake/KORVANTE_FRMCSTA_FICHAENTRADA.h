#pragma once
// The goods-in ticket inquiry: whoever opens it (the supervisor desk, the technician's panel, the
// order inquiry) finds a unit himself by its internal control number, order number or serial and
// sees its order and goods-in ticket; under the process that corrects the ticket (486) a live
// order's serial, ticket and customer labels may be corrected. It is the goods-in ticket screen
// under form 288, with tabs that are switched on and off instead of hidden, the search and the
// workflow grid on pages of their own, the serial typed into a box of its own, and the save's
// own checks and usage-log row.

#include "DEREC_FRMFICHA_ENTRADA.h"

namespace service {

class KORVANTE_FRMCSTA_FICHAENTRADA : public DEREC_FRMFICHA_ENTRADA {
    Q_OBJECT
public:
    KORVANTE_FRMCSTA_FICHAENTRADA();

    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void OPTSERIE_Click() override;
    void OPTCTRLI_Click() override;
    void TXT52S_LostFocus() override;
    void TXTLETRAS_KeyPress(int& KeyAscii);

    static constexpr int ABA_RESULTADO = 3, ABA_PESQUISAR = 4;

    Moldura *FRARESULTADO, *FRAPESQUISA, *FRARAZAOSOCIAL;
    // the serial's box, under the number box (which the serial mode hides)
    CaixaTexto* TXTLETRAS;

protected:
    bool podeAlterar() const override;
    QString numeroDigitado() const override;
    void consistirGravacao() override;
    void gravar() override;
    // The inquiry's error log knows the cancel, save and registered-defect handlers by their own
    // names, where the goods-in ticket stores "BtCancelar_Click", "BTSALVAR_Click" and "BTDEF_Click ".
    QString nomeGravado(const char* procedimento) const override;

private:
    // The order page's fields placed and captioned as the inquiry shows them.
    void disporPaginaOrdem();
};

}  // namespace service
