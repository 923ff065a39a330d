#pragma once
// What of this program takes a record on at a status, read from the code and the installation,
// never from the words of the status's own row: the processes are every live process of the
// installation's catalogue under the procedures the steps of docs/status.md run under (so a
// process of the same screen and procedure counts whether or not a row names it), and what each
// takes is what its code does with the status:
// - the step gate of the service order (services::VALIDAR_OS_PROCESSO), for the processes whose
//   gate has rules of its own, asked for a unit at the status;
// - the supervisor desk's queues, by the statuses each lists (service::STATUS_DA_FILA);
// - the lists of the steps, by the statuses their statements wait at: the transfers and units of
//   the transfer screen, the sendings and protocols of the receipt protocol screen, the units and
//   refused protocols of the shipment billing, the records the dispatch and the remittance list.
// A reversal (a process whose caption says "ESTORN…") is left out: the statuses it may undo are
// no way on. A list that sets no status condition (every live record) takes no status of its own.

#include "tabela_status.h"

#include "platform/mensagem.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace estradas::tomadores {

// A service order of the check's own (its order and position rows made the first time) moved to
// status `sps`; answers its number.
long long unidadeNoStatus(long long sps);
// What the step gate of `pse` answers for the service order `os` typed by its number: nothing when
// it admits it, or the refusal the user reads. The boxes are recorded, and `roteiro` put back after.
std::optional<QString> recusaDoPortao(long long pse, long long os, plataforma::ui::ProvedorMensagens& roteiro);

// One way this program takes the record on: the process with its caption, and how.
struct Tomada {
    long long pse = 0;
    QString legenda;  // the catalogue's caption
    QString como;     // "its step gate admits a unit at 245"
    QString texto() const;
};

// A queue of the supervisor desk: its process and the statuses it lists (none: it lists every
// live order, and its gate decides).
struct Fila {
    long long pse = 0;
    QString legenda;
    std::optional<std::vector<long long>> lista;
};

class Tomadores {
public:
    // The processes of the table's procedures from the installation's catalogue; the boxes a gate
    // shows while it is asked are recorded and `roteiro` (the test's script) is put back after.
    Tomadores(const tabela::Tabela& t, plataforma::ui::ProvedorMensagens& roteiro);

    // What takes `registro` on at `sps`. The gates are asked for the demo's unit `unidade` where
    // it is given (its own account and situation), else for a unit of the check's own moved to
    // the status.
    std::vector<Tomada> doStatus(const QString& registro, long long sps, std::optional<long long> unidade = {});

    // Whether the gate of `pse` admits a unit at `sps` (the demo's `unidade`, or the check's own).
    bool portaoAdmite(long long pse, long long sps, std::optional<long long> unidade = {});
    // Whether the gate of `pse` has rules of its own (any other admits every open order).
    bool temPortao(long long pse) const;
    // The statuses of `dominio` the gate of `pse` admits a unit at.
    std::vector<long long> admitidos(long long pse, const std::vector<long long>& dominio);

    // The desk's queues: the live processes of its procedures.
    const std::vector<Fila>& filas() const { return filas_; }

    // The statuses the check asks about for a record: those of its rows in the table and of the
    // installation's status texts, ascending.
    std::vector<long long> dominio(const QString& registro) const;

private:
    struct Processo {
        long long pse = 0;
        QString prc, tela, legenda;
    };
    std::vector<Processo> processos_;
    std::vector<Fila> filas_;
    std::set<long long> comPortao_;
    std::map<QString, std::set<long long>> dominio_;
    std::map<std::pair<long long, long long>, bool> admite_;  // the check's own unit
    plataforma::ui::ProvedorMensagens& roteiro_;
};

}  // namespace estradas::tomadores
