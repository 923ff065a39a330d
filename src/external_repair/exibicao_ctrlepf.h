#pragma once
// What the external-repair screens show of a unit, of its live record and of a dispatch, written
// into the screen's controls by their names (the workflow screen and the maintenance screen name
// them alike) from the labels the procedures answer (rotulos_ctrlepf.h). A control the screen does
// not have is left out.

#include "rotulos_ctrlepf.h"

#include "platform/ui.h"

#include <QString>

namespace external_repair {

// The unit of service order NR_OS (LER_OS_UNIDADE's first row): order, receipt, product, customer,
// account, situations (the order's status text also in LBLSTATUS_MERIDANO); the item situation's
// colour and the correct part number shown for "DIVERGENTE"; LBLDIAS the days since the entry
// date (0 without one). An order not found: "NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS -
// FAVOR INFORMAR AO SUPERVISOR", G_VER "VER" and false; nothing is changed.
bool EXIBIR_OS_CTRLEPF(plataforma::ui::Form& tela, long long NR_OS);

// The live record of service order NR_OS (ROTULOS_REGISTRO_CTRLEPF); nothing without one.
void EXIBIR_REGISTRO_CTRLEPF(plataforma::ui::Form& tela, long long NR_OS, const QString& DIAS);
// The dispatch NR_ENVIO (ROTULOS_ENVIO_CTRLEPF); nothing when it is not found.
void EXIBIR_ENVIO_CTRLEPF(plataforma::ui::Form& tela, long long NR_ENVIO);

// The dispatch contents grid GRIDRELENVIO: laid out with its ten columns, then one row per live
// record of dispatch NR_ENVIO (none for 0). Answers the item rows.
int CARREGAR_GRID_ENVIO_DETALHE(plataforma::ui::Form& tela, long long NR_ENVIO);

// The supplier's delivery term picked in CMBPRAZO: LBLPrzE its days ("999" for "IMEDIATO"),
// MSKDTPRAZO today plus those days, then disabled. An empty term changes nothing.
void ESCOLHER_PRAZO_CTRLEPF(plataforma::ui::Form& tela);

}  // namespace external_repair
