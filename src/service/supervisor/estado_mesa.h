#pragma once
// The supervisor desk's state: the order as it was loaded, the decision being taken on it and
// the word the desk is in, as values. The desk's handlers fill it (the load, the action chosen,
// the shortcuts, the save), the rules below take it whole with the word in it, and the desk's
// one display writes its state labels from it; no step reads one of them back.
//
// The customer, product, sector and department filters of the search page stay the labels the
// branch picker and the product panel write by name; an order's load shows its own codes there
// too (the display of the record loaded, MOSTRAR_DADOS).

#include "mesa_registros.h"
#include "mesa_supervisor.h"

#include <QString>

namespace service {

struct EstadoMesa {
    QString acao;  // the desk's word the step runs in ("SEL", "CONCLUIR", "CONCLUIR_OSI", "INCLUIR_RMA" …)
    // the order loaded, as read (the texts the protocol prints)
    OsMesa os;
    // what the writers take: the unit, the customer, the account and service, the status loaded
    // and the one the decision writes, the queue, the action's code and the choices
    DecisaoMesa decisao;
    QString PROCESSOSTEC;  // the chosen action's process text
    QString STS;           // the report's support status ("0" without one)
    QString NR_CTRLEPF;    // the order's external-repair record ("0": none)
    QString NR_ENVIO;      // its dispatch
    QString TIPO_RS;       // the order's party kind as the desk shows it ("CLIENTE" once loaded)
    QString BUSCA;         // the kind of number the lookup takes, as its caption shows it
};

// The state of an order just loaded: its codes read as codes of their kind (the process, account,
// service and statuses of `decisao`), the others as the desk shows them (an empty text for Null,
// the customer handling "N", the account's service only with an account, the support status
// "0", the party kind "CLIENTE"), and nothing of a decision started on another order (next
// status, return status, action, process, external-repair kind).
void TOMAR_OS(EstadoMesa& estado, const OsMesa& os);

// The external-repair record and dispatch of the order's history (HISTORICO_CTRLEPF).
void TOMAR_HISTORICO(EstadoMesa& estado, const std::vector<std::pair<QString, QString>>& historico);

// The status rule's input from the state, its word `estado.acao`.
Decisao DECISAO_DO_ESTADO(const EstadoMesa& estado);
// The decision's next status worked out on the state (ATUALIZAR_STATUS_MERIDANO): the next
// status, the order's and product's situations, the return status, the defect mark and the account.
void ATUALIZAR_STATUS_DA_MESA(EstadoMesa& estado);

// The external-repair record an outsourcing or an RMA to the supplier creates: its control kind by
// the serial (a second RMA or outsourcing within an earlier return's warranty is "GRMA"/"GTER"),
// its type, no dispatch yet.
void PREPARAR_REGISTRO_EXTERNO(EstadoMesa& estado, bool rma);

}  // namespace service
