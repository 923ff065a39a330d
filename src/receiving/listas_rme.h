#pragma once
// The lists of the internal transfer screen (RME): the transfers waiting for the step a mode's
// process takes, the items of one transfer, and the workflow history of the transfer processes.
// Each opens and closes the shared "MERIDANO" connection, binds every value and answers the
// cells of each row as the grid shows them.

#include "receiving/linha_material_rme.h"
#include "receiving/linha_numerada.h"
#include "receiving/status_rme.h"

#include "platform/decimal.h"
#include "services/fluxo_processos.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace receiving {

// What a list of transfers or material shows when it finds nothing.
inline const QString SEM_ITENS_RME = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

// The statuses the transfers listed for a mode's process wait at; none: every live transfer.
// Under production control and packaging the process is read as a whole number, elsewhere it is
// compared as text.
std::vector<long long> STATUS_LISTA_RME(const QString& PRC, const QString& PSE);

// The receipt (or packing's step) whose list takes a transfer standing at status SPS: its mode's
// procedure and its process, the first in the order of the modes; nothing where no step lists a
// transfer at that status (a transfer cancelled, closed, or stopped at production control).
struct ListaDoPassoRme {
    QString PRC, PSE;
};
std::optional<ListaDoPassoRme> PASSO_QUE_LISTA_RME(long long SPS);

// Whether the list of a process shows transfers (each department's receipt, packing's steps and
// every receipt of a refused transfer) rather than what a send may send.
bool LISTA_DE_TRANSFERENCIAS_RME(const QString& PSE);

// The transfer types a process lists: a destination receipt those of its destination (`destino`,
// the DESTINO column of derec_rme_idtipo), a send those its department may send (`flag`, its column
// "S") to its destination, packaging's steps those it is the passage of (`passagem`); all empty:
// the process lists no type.
struct TiposDoProcessoRme {
    QString flag, destino, passagem;
};
TiposDoProcessoRme TIPOS_DO_PROCESSO_RME(const QString& PRC, const QString& PSE);

// The transfer type (derec_rme_idtipo) a send's list starts from, by the mode's procedure and
// process: production control's sends (1, 11, 5, 13, 20), quality control's stock update (29),
// its send to the laboratory (27) and of audited stock (6), the laboratory's outsourcing (25);
// nothing for any other process. Both compare as text.
std::optional<long long> TIPO_DA_LISTA_RME(const QString& PRC, const QString& PSE);

// What a new transfer of a send is preset with: its type with the type's caption (none: the type
// is left as chosen) and its protocol type with its caption. Nothing for a send that presets none.
struct PresetEnvioRme {
    std::optional<long long> IDtRME;
    QString TIPO_RME;
    long long IDtPSS = 0;
    QString TIPO_PROTOCOLO;
};
std::optional<PresetEnvioRme> PRESET_ENVIO_RME(const QString& PRC, const QString& PSE);
// The destination (dPSS) a send goes to: production control's sends and most of quality
// control's and the laboratory's by their process; nothing for a send whose destination is chosen.
std::optional<long long> DESTINO_ENVIO_RME(const QString& PRC, const QString& PSE);

// The ways back of a transfer of type IDtRME, from the installation's rows: its sends (the live
// catalogue processes of the transfer modes, under their live procedures, whose list takes what
// they may send, LISTA_DO_ENVIO_RME), each with whether it sends the type (its type list offers
// it: the department's column "S" and the destination of its type list; or its new transfer
// starts from it), in the order of mode and process; and the modes whose department the type
// table lets send the type (its columns CTRLP, EXP, ESTQ, CTRLQ, LABO and FERT). An active type
// row only; a type that is no number has none.
ViasRme VIAS_DO_TIPO_RME(const QString& IDtRME);

struct ListaRme {
    std::vector<LinhaNumerada> linhas;  // ten cells per transfer, by its number
    plataforma::Decimal total;          // the sum of the quantities listed
};
// The live transfers at the statuses of the mode's process, by number; only those of type IDtRME
// when it is given (a type that is no number matches nothing). Cells: number, type, origin,
// passage, quantity ("0" when empty), delivery kind, destination, and the send, packaging
// receipt and packaging stamps.
ListaRme LISTAR_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);

// The live items of transfer RME by item number, in the first 19 columns of the item grid (its
// extent "A", where the product key stands under CODPROD and the invoice under NFE).
std::vector<LinhaMaterialRme> LISTAR_ITENS_RME(long long RME);

// The live workflow entries of the transfer processes (430 to 452) by entry number.
std::vector<services::EntradaFluxo> LISTAR_FLUXO_TRABALHO_RME();

}  // namespace receiving
