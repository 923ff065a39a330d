#pragma once
// The diary of appointments (form 220, "DIARIO"), shown from the agenda's "AG.DIARIA" button: the
// frame of a screen of the system (its identity, process list and help line), an empty grid and
// the buttons "AJUDA" and "&Sair". It has one state, "INICIAR", and does no data work.

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace desk {

class SIS_FRMDIARIO : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMDIARIO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();

    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    plataforma::ui::Botao *BTANOTAR = nullptr, *BtAlterar = nullptr, *BTENVIAR = nullptr, *BTCANCELAR = nullptr,
                          *BTARQUIVAR = nullptr, *BtExcluir = nullptr, *BTLER = nullptr, *BtImp = nullptr,
                          *BTAJUDA = nullptr, *BTSAIR = nullptr;
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    plataforma::ui::Grade* GRIDAGENDA = nullptr;
    plataforma::ui::Rotulo *LBLFORMULARIO = nullptr, *LBLVCOD_MS = nullptr, *LBLCODVDA = nullptr;
};

}  // namespace desk
