#pragma once
// Where the steps' own lists take a unit, asked of the code of the steps, not read from
// docs/status.md: the step gates of service orders that have a rule of their own
// (services::PROCESSO_TEM_PORTAO) and admit the unit's order, the supervisor desk's queues that
// list its status (service::STATUS_DA_FILA), and, for its live external-repair record, the
// dispatch's lists of the records to send (651 for an outsourcing, 650 for an RMA, as
// services::STATUS_AGUARDA_ENVIO hands each kind over) and the remittance's list of the dispatches
// to ship. The steps asked are the processes that take a record on somewhere in the table's
// "waited for by" cells (a side process, the entry ticket's correction, takes no unit onward) and
// that a live procedure of the catalogue offers; the reversals (context "ESTORNAR") are none.
//
// What no list of this program takes may still go on through a program of the family or be at
// an end of the road: those are read from the status's row of docs/status.md (`familiaOuFim`).

#include "tabela_status.h"

#include "platform/mensagem.h"

#include <QString>
#include <QStringList>

namespace estradas::listagens {

class Listagens {
public:
    // The catalogue's processes read once from the installation's rows the test stands on; the
    // gates' boxes are kept aside and the test's script (`roteiro`) put back after them.
    explicit Listagens(plataforma::ui::ProvedorMensagens& roteiro);

    // The lists that take order NR_OS as it stands now, one "process (what lists it)" each.
    QStringList quemToma(long long NR_OS) const;
    // Whether the row of status SPS of `registro` names a program of the family that takes it on,
    // or an end of the road of a kind.
    bool familiaOuFim(const QString& registro, long long SPS) const;

private:
    plataforma::ui::ProvedorMensagens& roteiro_;
    QList<long long> portoes_, filas_;
    tabela::Tabela tabela_;
};

}  // namespace estradas::listagens
