#pragma once
// The states a later step leaves beside a unit, for the sweeps of the reversals: each builder puts
// a new unit, with the records beside it, where one later step leaves it, writing the rows that
// step writes (the program's own procedures where the step has one, else the family's stand-in of
// db/familia, else the statements the step itself runs). A builder is named by its later step only:
// a sweep runs every reversal over every builder without being told which cases are faulty.
//
// Beside the builders, the checks every case of a reversal ends with:
// - `emDoisLugares`: the unit is both in a list of a step (listagens.h, `quemToma`) and on a live
//   record of a later step;
// - `orfaos`: a live record of a later step that points at a row cancelled or deleted;
// - `Instantaneo`: the rows of the later steps' records beside a unit, to tell "every later row
//   untouched".
//
// The builders and the checks are tables: a sweep of another reversal adds its later steps to them
// (a builder in `construtores`, a record in `registrosPosteriores`, an orphan in `orfaos`), each
// in a section of its own.

#include "listagens.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace estradas::posteriores {

// The unit a builder starts from: its order number, the service account the step before left it
// under and, for the steps that keep the order's status, the status it stands at.
struct Unidade {
    long long NR_OS = 0;
    QString conta;
};

// A later state: the later step that leaves it, and the builder that puts a new unit there.
struct Construtor {
    QString nome;
    std::function<void(const Unidade&)> construir;
    // The status the step leaves is part of what it recorded: the customer's answer puts the unit
    // on the road of the answer, and a live budget beside a unit that stands elsewhere is a step
    // that came before, not after. Such a state is swept at that status only; the others stand
    // wherever a reversal's gate admits the unit, their records being later than any step a
    // reversal of the service order undoes.
    bool statusDoPasso = false;
};

// Every builder, in the order a unit meets the later steps.
const std::vector<Construtor>& construtores();

// ---- the pieces the builders share (a builder of another sweep starts from them too)

// A new unit of the demo's external-road customer (NF-e 16031, product 5501) under account
// `conta` at status `sps`: its order, position, return-invoice line and workflow row, as the
// receipt and the steps before leave them.
void novaUnidade(const Unidade& u, long long sps);
// The unit released for shipping (450) as the supervisor desk releases it: its position, its
// return-invoice line waiting for billing (505) and its availability row.
void liberarParaExpedicao(const Unidade& u);
// The shipment billing's send to packing (1220) of a released unit: the protocol at 470 with its
// item, services, position and workflow row, the return invoice's pre-note linked to it, the unit
// at 474 with its return-invoice line and availability row billed. Answers the protocol.
long long enviarParaEmbalagem(const Unidade& u);
// The unit outsourced and on the external road, the order at `spsOs` (380 while the record waits for
// its dispatch and on it; from the remittance on, the record's own status): its live external-repair record at `spsRegistro`, dispatched (`NR_ENVIO`), remitted
// (`NR_RMT`) as the record's status says, with the supplier's repair position `sREP` when the
// supplier gave one (its budget at 385). Answers the record.
long long registroExterno(const Unidade& u, long long spsOs, long long spsRegistro, const QString& sREP = {});

// The unit's position and its workflow row moved to status SPS, as a step that moved the unit
// since leaves them with the later step's records as they stand: a reversal's gate then admits the
// unit by its status, and what refuses is the reader of the later step.
void porNoStatus(long long NR_OS, long long SPS);

// ---- the checks

// The later steps' records live beside the unit now (by name): what `emDoisLugares` reads again
// after a reversal.
QStringList vivos(long long NR_OS);

// Whether the unit is both where a step's list takes it and on a live record of a later step;
// empty when it is not, else what lists it and the record. A record live before the reversal
// (`vivosAntes`) whose rows it left as they were is live still: the approval a unit's status
// stood for does not end when a reversal moves the status alone.
QString emDoisLugares(const listagens::Listagens& listas, long long NR_OS, const QStringList& vivosAntes = {},
                      const QStringList& mexidos = {});

// A record of a later step beside a unit: what it is, and the rows of it that belong to the unit
// (a statement with the unit's order as its one value, every column of every row).
struct RegistroPosterior {
    QString nome;
    QString linhas;  // SELECT … WHERE … = ? (the order)
    QString vivas;   // the same for the live rows only: a live record of a later step
};
const std::vector<RegistroPosterior>& registrosPosteriores();

// Every live record of a later step that points at a row cancelled or deleted, one line each (the
// orphan and what it points at).
QStringList orfaos();

// The rows of every later step's record beside a unit, taken at one moment.
class Instantaneo {
public:
    explicit Instantaneo(long long NR_OS);
    // the records whose rows differ from the other moment's, by name
    QStringList diferencas(const Instantaneo& depois) const;

private:
    std::map<QString, QString> linhas_;
};

// ---------------------------------------------------------------------------------------------
// The shipment protocol's later steps, for the sweep of the shipment's reversals: the states the
// later steps leave beside a protocol (RMX) billing concluded on the screen, each built by the
// family's stand-in of its step (packing's refusal and receipt, packing's send on to the
// expedition, the expedition's receipt, the NF-e the fiscal program issues from the pre-note), and
// the checks a reversal of the protocol is held to afterwards.
// A later step played on protocol RMX (nothing: the conclusion alone).
struct PassoPosteriorRmx {
    QString nome;
    std::function<void(long long RMX)> fazer;
};
std::vector<PassoPosteriorRmx> passosPosterioresRmx();

// The rows later steps wrote beside protocol RMX, as one text: packing's and the expedition's
// stamps on its position row, a refusal on its header, the NF-e of its pre-note.
QString linhasPosterioresRmx(long long RMX);

// The live records of a later step of protocol RMX left pointing at what a reversal removed: a
// position row, a pre-note link or a workflow row of a protocol that is gone, an NF-e of a
// cancelled pre-note; one line each.
QStringList orfaosRmx(long long RMX);

// The units of `ordens` that billing's list takes again (position 450, free for a shipment) while
// a later step's record of protocol RMX still stands (packing's or the expedition's stamp, a
// pending refusal, the NF-e of its pre-note): one line each.
QStringList emDoisLugaresRmx(long long RMX, const std::vector<long long>& ordens);

}  // namespace estradas::posteriores
