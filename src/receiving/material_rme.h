#pragma once
// The material a department may put on a new internal transfer (RME), and its copy into the
// transfer's item grid.
//
// Two lists fill the screen's material grid, 37 cells a row (the item-grid layout of kind
// "RMX-S" or "RME-X", extent "AB"), column 0 empty for the user's mark: the units that travel
// under their service order, narrowed by the status the mode's process waits at and by the
// search panel; and the stock items quality control inspected. Each opens and closes the shared
// "MERIDANO" connection and binds every value.
//
// The rows marked "SIM" (exactly) are then copied, numbered from 1, as the transfer's items.

#include "receiving/linha_material_rme.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace receiving {

// The search panel and the mode, as the screen holds them (captions and typed texts).
struct FiltroMaterialRme {
    QString PRC, PSE, IDtRME;        // mode, process, transfer type
    QString cSetor_csta;             // sector of the product
    QString IDtRS, IDcRS, CRS, CMZ;  // party type, class, code, headquarters
    QString CODPROD;                 // product
    QString NUMERO;                  // internal control number typed
    QString NR_NFE;                  // incoming invoice number typed
    QString ORDENAR;                 // sort text
};

// The position status the units of a mode's process wait at (texts compared exactly); nothing:
// every active order that passes the search. A transfer taken back puts its units back there.
std::optional<long long> STATUS_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);
// Every status the units a mode's process lists may stand at: the one above first; empty: every
// active order.
std::vector<long long> STATUSES_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);

// Which of the two lists a send's process fills with what it may send (its loader): the units
// that travel under their service order, the stock items quality control inspected, or none (a
// receipt lists transfers; a process without a list of its own). By mode and process as text.
enum class ListaMaterial { NENHUMA, UNIDADES, CTRLQ };
ListaMaterial LISTA_DO_ENVIO_RME(const QString& PRC, const QString& PSE);

// How a new transfer's items are copied from the marked rows of the material list at "CONFIRMAR",
// as the list shows them: service-order units (UNIDADES, the "RMX-S-ITEM" copy), material
// (CTRLQ, the "RME-S-ITEM" copy), or nothing. Every send of production control's copies units;
// quality control's send to the laboratory copies units, or the stock material its search listed
// for transfer type 2; the laboratory's sends copy units and its other processes nothing; every
// other process copies material.
ListaMaterial COPIA_DOS_ITENS_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);
// The status at which a send's list (above) takes an item of the control kind given ("OS" a
// service order's position, "IDPROD" a stock item's inspection row) of transfer type IDtRME;
// nothing where its list takes no item of that kind. A transfer taken back, or reversed, puts its
// items back there.
std::optional<long long> STATUS_DA_LISTA_RME(const QString& PRC, const QString& PSE, const QString& IDtRME,
                                             const QString& CTRL);

// Where a material list found the units it offers, for the guard of the send that takes them:
// each unit's row (TABELA by its key column CHAVE, the key being the item's control number) and
// the statuses the list waited at. A list that waits at no status (every active order) gives none.
struct OrigemMaterialRme {
    QString TABELA, CHAVE;
    std::vector<long long> SPS;
};
// The units' list: their service-order positions at STATUSES_MATERIAL_RME.
OrigemMaterialRme ORIGEM_MATERIAL_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);
// Quality control's stock items: the rows of the list's source table at its status.
OrigemMaterialRme ORIGEM_MATERIAL_CTRLQ_RME(const QString& PSE);

// The active service orders at that status with their return-note item, party, position,
// product, sector, customer order and restriction rows (one row per combination), narrowed by
// the panel: each code label only when it is a number (and not 0 where 0 means none), the typed
// texts as they stand (an invoice number that is no number matches nothing). Sorted by internal
// control number, the return-note item's customer part number or the party's name for the sort
// texts "CTRL INTERNO", "PARTNUMBER" and "RAZAO SOCIAL"; any other text leaves the order to the
// database.
std::vector<LinhaMaterialRme> LISTAR_MATERIAL_RME(const FiltroMaterialRme& filtro);

// The stock items quality control inspected (process 5955: the stock items consumed by service
// orders) at the status the process waits at, with their entry document, supplier and product;
// nothing for a process outside quality control's sends.
std::vector<LinhaMaterialRme> LISTAR_MATERIAL_CTRLQ_RME(const QString& PSE);

// The marked material rows as the items of the transfer: material released by quality control
// with IBM_52S always "SIM" (the item grid's kind "RME-S-ITEM") and its quantities summed (an
// empty one counts one, one that is no number nothing), service-order units
// (`unidadesDeServico`, the kind "RMX-S-ITEM") with every column as it is and their volumes
// (QTD_VOL) summed, rounded to a whole number half to even after each addition (a volume that is
// no number adds nothing). ITEM takes the running item number; `volumes` is what the transfer's
// header counts (its QTDE).
struct ItensCopiadosRme {
    std::vector<LinhaMaterialRme> linhas;
    long long itens = 0;
    plataforma::Decimal volumes;
};
ItensCopiadosRme COPIAR_MATERIAL_MARCADO(const std::vector<LinhaMaterialRme>& marcadas, bool unidadesDeServico);

// The quantities the items carry, summed: an empty quantity counts one (the item writer stores it
// so), one that is no number nothing.
plataforma::Decimal QUANTIDADE_DOS_ITENS_RME(const std::vector<LinhaMaterialRme>& itens);

}  // namespace receiving
