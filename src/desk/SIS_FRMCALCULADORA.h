#pragma once
// The desk calculator (form 97, "CALCULADORA"), opened from the main window's menu: an adding
// machine with its keypad, the entry, subtotal and total panels and the paper tape. The
// arithmetic is desk::Calculadora's; the screen shows what it holds after every key.

#include "calculadora.h"

#include "processo/TelaProcesso.h"

#include "platform/controles.h"

#include <array>

namespace desk {

class SIS_FRMCALCULADORA : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMCALCULADORA();

    void Form_Load() override;
    // Digits, "." and ",", the operations, "=" and Enter, and Esc for LIMPA, as their keys.
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();

    void BTCIENTIFICA_Click();
    void BTFINANCEIRA_Click();
    void BTMUDAR_Click();
    void BTSOM_Click();
    void BTVOZ_Click();
    void BTSAIR_Click();

    plataforma::ui::Botao *BTCIENTIFICA = nullptr, *BTFINANCEIRA = nullptr, *BtImp = nullptr, *BTAJUDA = nullptr,
                          *BTSAIR = nullptr;
    plataforma::ui::Moldura *FRA1 = nullptr, *FRASUBTOTAL = nullptr, *FRATOTAL = nullptr;
    plataforma::ui::Rotulo *LBLT = nullptr, *LBLOPERACAO = nullptr, *LBLMSUB = nullptr, *LBLSUBTOTAL = nullptr,
                           *LBLT1 = nullptr, *LBLTOTAL = nullptr;
    plataforma::ui::Botao *BTVOZ = nullptr, *BTSOM = nullptr, *BTMUDAR = nullptr, *BTPORCENTAGEM = nullptr,
                          *BTLIMPA = nullptr, *BTCE = nullptr;
    std::array<plataforma::ui::Botao*, 10> BT{};  // BT0 … BT9
    plataforma::ui::Botao *BTDIVIDIR = nullptr, *BTMULTIPLICAR = nullptr, *BTSUBTRAIR = nullptr, *BTSOMAR = nullptr,
                          *BTPONTO = nullptr, *BTIGUAL = nullptr;
    plataforma::ui::Lista* LSTBOX1 = nullptr;

    // The colour a key is drawn in (a Windows colour value).
    long long corTecla(const plataforma::ui::Botao* tecla) const;

private:
    // A key of the machine in its trap; the notice for a new calculation first when it is due.
    void teclar(const char* codigo, const char* nome, TeclaCalculadora tecla);
    // The displays, panels, print button and tape as the machine holds them.
    void mostrarMaquina();
    void colorir(plataforma::ui::Botao* tecla, long long cor);

    Calculadora maquina_;
};

}  // namespace desk
