#pragma once
// The shipment's pre-invoice (the return invoice's pre-note): its header with its totals, the
// customer's references and the NF-e the invoice refers to, and its transport group. The header,
// reference and transport rows go through the pre-note writers of src/fiscal (prenota_saida.h);
// what differs for a shipment is here. Each runs on the caller's unit of work.

#include "envio_rmx.h"
#include "linhas_rmx.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

// 1220: the header (an amount total that is empty or zero is Null, the FCP and destination-state
// totals 0; payment "0" only for a cash payment of pre-note 20 or 7; same state "1", else "2"),
// linked to the protocol; answers NR_FISCAL. 1221: the live header at the step's status (kept
// when the rule gives none), cancelled for a receipt; answers 0. Nothing without a pre-invoice.
long long GRAVAR_FISCAL_ARQLF(const EnvioRmx& e);
// 1220: the additional-data texts of the pre-invoice NR_FISCAL (composed once its number is
// known); nothing when both are empty.
void GRAVAR_FISCAL_ARQLF_DADOSAD(const EnvioRmx& e, long long NR_FISCAL);
// 1221: the live items of the pre-invoice at the step's status and state (one cancelled before keeps its own).
void GRAVAR_FISCAL_ARQLF_RELNOTA(const EnvioRmx& e);
// 1221: the protocol's link to the pre-invoice cancelled (no step runs it).
void GRAVAR_FISCAL_ARQLF_ARQSAIDA(const EnvioRmx& e);

// The customer's reference row: the incoming NF-e, its date, the purchase order, its item and
// the customer's part number.
void GRAVAR_FISCAL_ARQLF_RFE_PRNF(const EnvioRmx& e);
// The NF-e the return invoice refers to (the customer's incoming NF-e by its access key): a new
// reference row, or the pre-invoice's live one updated (a missing value leaves its column);
// nothing when the incoming invoice is not live.
void GRAVAR_FISCAL_ARQLF_REFERENCIA(const EnvioRmx& e);

// The transport group, each writer taking over what the pre-invoice already has. The keys are
// answered for LBLIDtransp and LBLIDVolume; a volume writer without a transport key adds
// "PRENOTA ESTA SEM O ARQUIVO DE TRANSPORTE" to the messages shown after the step.
long long GRAVAR_FISCAL_ARQLF_TRANSP(const EnvioRmx& e);
void GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(const EnvioRmx& e);
void GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(const EnvioRmx& e);
long long GRAVAR_FISCAL_ARQLF_TRANSP_VOL(const EnvioRmx& e, QStringList& avisos);
void GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(const EnvioRmx& e, QStringList& avisos);

// The code of a transport list's text in its code table (the first row of that text); nothing
// when no row has it (code 0 is a code: the sender's freight).
std::optional<long long> CODIGO_TRANSPORTE(const QString& TABELA, const QString& CAMPO_TEXTO,
                                           const QString& CAMPO_CODIGO, const QString& TEXTO);

// The live volume rows of a transport group as the panel's grid shows them: volume, group,
// quantity ("0,00" when none), species, brand, numbering, net and gross weights.
LinhasRmx LISTAR_VOLUMES_RMX(long long IDtransp);

inline const QString MSG_PRENOTA_SEM_TRANSPORTE = QStringLiteral("PRENOTA ESTA SEM O ARQUIVO DE TRANSPORTE");

}  // namespace billing
