#pragma once
// The service orders' workflow list as the bench, the budget screens, the intake sheet, the
// external repair and the process manual show it: its layout of 10 columns, "NR OS" … "STATUS DO
// PROCESSO MERIDANO".

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// The list's layout: emptied down to the caption row, its 10 columns laid, the first cell current.
// "SERIE/MATRICULA" is centred, or left-aligned as every other column when TUDO_A_ESQUERDA.
void AJUSTAR_GRADE_FLUXO_TRABALHO(plataforma::ui::ModeloGrade& GRADE, bool TUDO_A_ESQUERDA = false);

}  // namespace services
