#pragma once
// The service-order inquiry's section reads as rows, for the procedures that build the order's
// record from them (consulta_os_registro.h answers the record the screen shows). Each read opens
// the "MERIDANO" connection and closes it before it returns; every value is bound.

#include "platform/db.h"

namespace service::consulta {

// --- the order and its sections (one row each; an empty recordset when there is none)

// The order whatever its SIT_REG, with ticket, position and its texts, restriction, return note
// and customer, account, product, sector, part-number rule, opening user and status text.
plataforma::db::Recordset CARREGAR_OS_CONSULTA(long long NR_OS);
// The return note with its purchase order, the order's purchase-order item and the lastro.
plataforma::db::Recordset CARREGAR_OS_DETALHE(long long NR_OS);
// The live order's service record, technician and parts sale.
plataforma::db::Recordset CARREGAR_OS_LABORATORIO(long long NR_OS);
// The position's quality-control approval (user NOME, DT_CQA, HR_CQA).
plataforma::db::Recordset CARREGAR_OS_CTRLQ(long long NR_OS);
// The order's restriction (its kind and situation with their names, its observation), its steps
// (the customer informed, the processing among them), impact report, return note's purchase
// order and the customer process of that purchase order's item of this order.
plataforma::db::Recordset CARREGAR_OS_RESTRICAO(long long NR_OS);
// The order's external-repair record that is not cancelled.
plataforma::db::Recordset CARREGAR_OS_CTRLEPF(long long NR_OS);
// The supplier's budget on the external-repair record NR_CTRLEPF: its value, situation and
// text, who entered it and when, and the customer's answer.
plataforma::db::Recordset CARREGAR_ORCAMENTO_CTRLEPF(long long NR_CTRLEPF);
// The position's packing step (NOME, DT_EMB, HR_EMB).
plataforma::db::Recordset CARREGAR_OS_EMBALAGEM(long long NR_OS);
// The order's exit documents: pre-note, shipment protocol and its steps, NF-e and its steps,
// expedition, exit control and its protocol.
plataforma::db::Recordset CARREGAR_OS_SAIDA(long long NR_OS);

}  // namespace service::consulta
