#pragma once
// The repair sheet register, opened from the technician's production sheet: a product chosen with
// the product selection panel gets one of the families of its part number's rule (process 2385);
// customer part numbers of stock products are searched and looked at (2386) or, in the repair
// process (2387), their product's family altered or the part number retired.

#include "TelaFamiliaPn.h"

namespace registers {

class KORVANTE_FRMCADASTRO_FICHADEREPARO : public TelaFamiliaPn {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_FICHADEREPARO();

    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;
    void BtImp_Click();
    // The repair sheet prints nothing.
    Q_INVOKABLE void IMPRESSAO();

    Moldura *FRACADSTRO, *FRAPESQUISAR;
    Rotulo* LBLOUTROFORM;
    Botao* BtImp;

protected:
    void depoisDaPesquisa(long long linhas) override;
};

}  // namespace registers
