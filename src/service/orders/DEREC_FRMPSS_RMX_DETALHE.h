#pragma once
// The shipment protocol inquiry (screen "DEREC_FRMPSS_RMX_DETALHE", form 556, logical name
// "CSTAR RMX"): the user types a protocol number and presses Enter; once the shipment protocol
// gate lets process 5320 show it, the screen shows the header, the fiscal document and party,
// the position strip and the items. It writes nothing.

#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"

#include <array>

namespace service {

class DEREC_FRMPSS_RMX_DETALHE : public TelaDeProcessos {
    Q_OBJECT
public:
    DEREC_FRMPSS_RMX_DETALHE();

    void Form_Load() override;
    void INICIAR_TELA() override;
    Q_INVOKABLE void BTCANCELAR_Click();
    Q_INVOKABLE void CARREGAR_GRIDPRODUTO();

    plataforma::ui::Moldura *FRACONTROLE, *FRADADOS, *FRASTATUS_MERIDANO;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Abas *TABGERAL, *TABRMX, *TABESTOQUE;
    plataforma::ui::Grade* GRIDPEDIDO;
    // position strip: boxes 2 to 9 are the stages 11 to 18 of the flow
    std::array<plataforma::ui::Rotulo*, 9> CAIXAS{};
    plataforma::ui::Rotulo *LBLSTATUS, *LBLSTATUSPARADO, *LBLSPS;
    // header, fiscal document and party
    plataforma::ui::Rotulo *LBLRMX, *LBLTIPO_RMX, *LBLIDtRMX, *LBLTIPORS, *LBLRAZAOSOCIAL, *LBLIDtRS, *LBLCRS, *LBLCMZ,
        *LBLIBM, *LBLNR_FISCAL, *LBLNOTAFISCAL;
    plataforma::ui::Botao *BTCANCELAR, *BTAJUDA, *BTSAIR;

    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTAJUDA_Click();
    void BTSAIR_Click();
    void CMBSEL_Click();

private:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void criarEntrada();
    void criarExibicao();

    std::vector<QWidget*> molduras_;  // every frame a tab holds
};

}  // namespace service
