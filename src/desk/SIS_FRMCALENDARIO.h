#pragma once
// The calendar (form 98, "CALENDARIO"), shown from the agenda's "Calendario" button: today's date
// as digit tiles, the Monday-to-Sunday week grid and the process list; the process 2153 also
// offers a month and a year, whose pick lays the month's days out in the grid (today's day marked
// while its month is shown). The action word
// in LBLPROCESSO is "INICIAR", "SEL" or "INFORMAR".

#include "calendario.h"

#include "processo/TelaProcesso.h"

#include "platform/controles.h"

#include <array>

namespace desk {

class SIS_FRMCALENDARIO : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMCALENDARIO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_DATAATUAL();

    void CMBSEL_Click();
    void CMBMES_Click();
    void CMBANO_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    plataforma::ui::Botao *BTCANCELAR = nullptr, *BTSAIR = nullptr;
    plataforma::ui::Combo *CMBMES = nullptr, *CMBANO = nullptr;
    plataforma::ui::Moldura *FRADADOS = nullptr, *FRADATA = nullptr;
    plataforma::ui::Rotulo *LBLMES = nullptr, *LBLANO = nullptr;
    plataforma::ui::Rotulo *LBLFORMULARIO = nullptr, *LBLVCOD_MS = nullptr;
    // the day cells, row by row (row 0 at the top), Monday to Sunday in each row
    std::array<plataforma::ui::Rotulo*, CELULAS_CALENDARIO> celulas{};
    // LBLDIA0, LBLDIA1, LBLMES0, LBLMES1, LBLANO0 … LBLANO3
    std::array<plataforma::ui::Rotulo*, 8> tiles{};

private:
    int mes_ = 0;  // the month picked, 1 to 12 (0: none)
    QString ano_;  // the year picked
};

}  // namespace desk
