#pragma once
// The totals of a remittance's pre-note: summed from its staged note lines while the remittance
// is assembled (the screen shows them and the conclusion writes them on the pre-note header),
// read back from the header when a concluded remittance is shown.

#include "fiscal/totais_prenota.h"

#include "platform/decimal.h"
#include "services/grades.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace external_repair {

// The totals and their label table are the pre-note's own, shared with the shipment billing.
using fiscal::CAMPOS_TOTAIS_PRENOTA;
using fiscal::CampoTotal;
using fiscal::TotaisPrenota;

// The sums over the live staged lines of work id IDRMX (a Null amount adds nothing): the
// taxes paid are IPI + ICMS-ST + COFINS + ICMS + PIS, the relieved amount is the relieved ICMS,
// the note is products + ICMS-ST + freight + insurance + other costs - discount; no import tax.
TotaisPrenota SOMAR_TOTAIS_PRENOTA(long long IDRMX);

// The totals stored on the pre-note header NR_FISCAL (a Null column reads 0).
TotaisPrenota LER_TOTAIS_PRENOTA(long long NR_FISCAL);

// A volume group as the transport page's grid lists it: volume, transport, quantity ("0,00" when
// Null), kind, brand, numbering, net and gross weight.
struct VolumeTransporte {
    QString IDvolume, IDtransp, QTD_VOL, ESPECIE_VOL, MARCA, nVOL, PESO_LIQUIDO, PESO_BRUTO;
    QStringList celulas() const;
};
// The live volume groups of the transport row IDTRANSP (FISCAL_ARQLF_TRANSP_VOL), by key.
std::vector<VolumeTransporte> VOLUMES_TRANSPORTE(long long IDTRANSP);
// The transport page's volume grid: its eight columns.
std::span<const services::grade::Coluna> COLUNAS_VOLUMES_TRANSPORTE();

}  // namespace external_repair
