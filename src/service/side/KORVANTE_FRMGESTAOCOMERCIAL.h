#pragma once
// The commercial management screen of the service area: identifies itself, offers the
// processes of its procedure and shows its (empty) result grid with its two count labels, and its
// information page. Its search pages carry no work.

#include "TelaDeProcessos.h"

#include "platform/controles.h"
#include "platform/controle_grade.h"

namespace service {

class KORVANTE_FRMGESTAOCOMERCIAL : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMGESTAOCOMERCIAL();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    plataforma::ui::Botao *BtImp, *BTAJUDA, *BtSair, *BtConfirmar, *BtSalvar, *BTCancelar, *BtAlterar, *btconcluir;
    plataforma::ui::Abas* TABGERAL;
    // the "Resultado " page: the grid and its count labels
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG;
    // the "Informação" page: its heading and fixed lines
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Rotulo* LBLMDADOS;

    static constexpr int ABA_RESULTADO = 7, ABA_INFORMACAO = 8;
};

}  // namespace service
