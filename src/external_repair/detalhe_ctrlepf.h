#pragma once
// What the external-repair viewer shows of a service order, of its record with the return and of a
// supplier's forecast: the text of each control by its name, in the order the viewer writes them.

#include "rotulos_ctrlepf.h"

#include "platform/db.h"

#include <QString>

#include <optional>

namespace external_repair {

// The unit of service order NR_OS as the viewer shows it (order, customer, product, situations,
// head office and charge, sector, entry date, time and note date, LBLDIAS); nothing when the order
// is not found.
std::optional<RotulosCtrlepf> ROTULOS_OS_DETALHE(long long NR_OS);

// The order's record (record NR_CTRLEPF when not 0, of the records not cancelled): its tabs, and
// apart what its return page shows; whether it has a return (RMR) and an expense.
struct RegistroDetalhe {
    bool encontrado = false;
    RotulosCtrlepf registro, retorno;
    bool temRetorno = false, temDespesa = false;
};
RegistroDetalhe REGISTRO_DETALHE(long long NR_OS, long long NR_CTRLEPF);

// The supplier's forecast NR_PRTF; nothing when it is not found.
std::optional<RotulosCtrlepf> ROTULOS_PREVISAO_DETALHE(long long NR_PRTF);
// Who entered a forecast and when.
QString ENTRADA_PREVISAO(const plataforma::db::Recordset& rs);

}  // namespace external_repair
