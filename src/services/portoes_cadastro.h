#pragma once
// Gates on parties and supplier orders: before billing a customer, acting on a supplier's
// purchase registration or changing a supplier order, the screen asks whether the record's
// status allows the step. A refusal shows its message and answers false; the gates do not touch
// G_VER. Each opens the "MERIDANO" connection and closes and releases it before it returns.

namespace services {

// The active customer may be billed: registration status "823" to "830", compared as text.
bool VERIFICAR_CADASTRO_CLIENTE_FATURAMENTO(long long CRS);

// The supplier's purchase registration allows the process (1330 new registration, 1332, 1025
// quotation, 1333 notify, 1334 withdraw the notification, 152); a supplier without one passes.
bool VERIFICAR_CADASTRO_FORNECEDOR_COMPRA(long long CRS, long long PSE);

// The supplier order exists, is neither deleted ('X') nor reversed ('Z'), and its purchasing
// status allows the process (1353, 1354, 1356, 1357, 1359).
bool VERIFICAR_ORDEM_COMPRA_FORNECEDOR(long long NR_OCF, long long PSE);

}  // namespace services
