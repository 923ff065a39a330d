#pragma once
// The records of an internal transfer (RME): its header (DEREC_RME), one item row per unit sent
// (DEREC_RME_RELDADOS) and its position row with the stamps of the steps it passes
// (DEREC_RME_POSICAO); and the guarded step that writes them.
//
// A transfer not yet stored (its number "Novo" or empty) is inserted: the header, whose number
// is the key of its own insert, the items numbered from 1, and the position with the send stamp.
// A stored transfer is updated: the header's status, the items' status (for the processes that
// move them) and the step the user completed in its position row; its items are never inserted
// again, and it gets a position row only when it has none (processes 5951 and 5953). An empty
// next status leaves every status as it is. Each writer opens and closes the shared "MERIDANO"
// connection and joins the caller's unit of work; values are bound, an empty field is stored as
// Null and leaves its column as it is in an update.

#include "material_rme.h"

#include "platform/valor.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace receiving {

// One row of the item grid as the writers and the effects read it (its columns by number).
struct ItemRme {
    QString CODIGO;      // product code
    QString PN_CLIENTE;  // customer part number
    QString QTDE;
    QString CTRL;     // the kind of control number of a stored item ("OS", "IDPROD")
    QString NR_CTRL;  // service order, or stock item key
    QString SERIE;    // part serial number
    QString CTRLI;    // internal control number
    QString CODPROD;  // product key of an item being sent
};

// The screen's state the writers read, as text.
struct TransferenciaRme {
    QString PRC, PSE;
    QString RME;      // "Novo" or "" until the header is inserted
    QString SPS;      // the status the screen showed
    QString SPS_NEW;  // the next status ("" leaves every status as it is)
    QString IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE;
    QString dPSS, cDepto, cSetor;
    QString SIT_RPP, SIT_LDP, SIT_LNCP, sRNCP;
    QString OBS_ENVIO, OBS_RPP, OBS_EPP, OBS_LDP, OBS_LNCP, OBS_RNCP;
    std::vector<ItemRme> itens;
    // where the material list the items were marked in found them (a new transfer)
    OrigemMaterialRme ORIGEM;
};

// A transfer not yet stored: its number is "Novo" or empty.
bool RME_NOVA(const QString& RME);

// The kind and number of the control an item is stored with, by the mode and the transfer type:
// quality control stores type "6" by stock key, type "2" without control and type 14 by the
// product code; every other mode stores type 14 by stock key; the rest are service orders.
struct ControleItemRme {
    plataforma::Valor CTRL, NR_CTRL;
};
ControleItemRme CONTROLE_ITEM_RME(const QString& PRC, const QString& IDtRME, const ItemRme& item);
// The kind of control of an item: the one it is stored with, or the one it will be stored with.
QString CTRL_ITEM_RME(const QString& PRC, const QString& IDtRME, const ItemRme& item);

// The header: inserted for a new transfer (answers the key it got), its status set for a stored
// one (answers its number; 0 for a number that is no number).
long long GRAVAR_DEREC_RME(const TransferenciaRme& t);
// The items of a new transfer, numbered 1 … n in grid order (answers n); for a stored one the
// status of its items under the processes 206, 212, 213, 214, 221 and 225 (answers 0).
long long GRAVAR_DEREC_RME_RELDADOS(const TransferenciaRme& t, long long RME, bool nova);
// The position: inserted with the send stamp for a new transfer (and for a stored one under
// 5951 or 5953 that has none); otherwise the step of the mode and process is stamped.
void GRAVAR_DEREC_RME_POSICAO(const TransferenciaRme& t, long long RME, bool nova);

// The writers of a step as one guarded unit of work: a stored transfer is locked and must still
// stand at the status the screen showed (SPS); a new one takes each of its units only while the
// unit still stands where its list found it (EXIGIR_UNIDADES_RME). Otherwise nothing is written,
// the user is told so and the answer is false.
bool PASSO_RME(const TransferenciaRme& t, const std::function<void()>& escritores);
// What a step that saved a transfer says once it is committed, worded as the receipt protocol's
// steps: "RME NR >>>> 4107 GRAVADO COM SUCESSO - STATUS >> 439-…" for a new transfer (`nova`),
// "RME NR >>>> 4101 LIBERADO COM SUCESSO - STATUS >> 999-…" for a stored one; the status is the one
// written on the transfer ("SEM ALTERAÇÃO" when the step wrote none).
QString MSG_PASSO_RME(long long RME, bool nova, std::optional<long long> SPS);
// What a refusal of a transfer says once committed: "RME NR >>>> 4101 RECUSADO COM SUCESSO - STATUS
// >> 288-…", the status the transfer took.
QString MSG_RECUSA_RME(long long RME, std::optional<long long> SPS);
// Every unit of a new transfer (its control number) locked and its live row still at the status
// its list waited at (ORIGEM), in the order of their keys, so that two workstations taking the same units
// lock them alike; a unit another transfer took meanwhile throws core::StatusAlterado. A list
// that waited at no status guards nothing. Only inside a unit of work.
void EXIGIR_UNIDADES_RME(const TransferenciaRme& t);

}  // namespace receiving
