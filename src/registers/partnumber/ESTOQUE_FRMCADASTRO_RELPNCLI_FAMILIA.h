#pragma once
// The customer part-number family relation: a product chosen with the product selection panel
// gets one of the families of its part number's rule (inclusion, process 2385); customer part
// numbers are searched, shown, their product's family altered or the part number deleted
// (maintenance 2386), or only looked at (consultation 2387).

#include "TelaFamiliaPn.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA : public TelaFamiliaPn {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA();

    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;

    Abas* TABGERAL;
    Moldura *FRADADOS, *FRARESULTADO, *FRAOPCAO_PESQUISA, *FRACADASTRO;
};

}  // namespace registers
