#pragma once
// The service module's forms launcher (screen name "KORVANTE_FRMFORMULARIO_SERVIÇO"). This
// version has its password button, its technical documentation button, the receipt and shipment
// protocol inquiries, the fiscal document search and its exit button; the
// launcher says plainly that its other forms are not available yet.

#include "platform/controles.h"
#include "platform/ui.h"

namespace desk {

class KORVANTE_FRMFORMULARIO_SERVICO : public plataforma::ui::Form {
    Q_OBJECT
public:
    KORVANTE_FRMFORMULARIO_SERVICO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void MOSTRAR_OBJETOS();
    void BTATUALIZAR_SHA_Click();
    void BTDOCTEC_Click();
    void BTCSTAR_RMR_Click();
    void BTCSTAR_RMX_Click();
    void BTRELATORIOSERV_Click();
    void BTNOTAFISCAL_Click();
    void BTSAIR_Click();

    plataforma::ui::Rotulo* LBLSELECAO;   // title strip: the documented procedure of form 594
    plataforma::ui::Rotulo* LBLAVISO;
    plataforma::ui::Botao* BTATUALIZAR_SHA;
    plataforma::ui::Botao* BTDOCTEC;
    plataforma::ui::Botao *BTCSTAR_RMR, *BTCSTAR_RMX;
    plataforma::ui::Botao* BTRELATORIOSERV;  // the receiving pending reports
    plataforma::ui::Botao* BTNOTAFISCAL;     // the fiscal document search
    plataforma::ui::Botao* BTSAIR;
    // identity and state
    plataforma::ui::Rotulo* LBLPROCESSO;
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLPSE;   // never filled

private:
    // Hides the launcher and shows the screen modally (the handler's own code and name).
    void mostrarConsulta(const char* codigo, const char* procedimento, const char* tela);
};

}  // namespace desk
