#pragma once
// The service product's row as the database answers it, for the procedures and their tests (the
// screens read it through the typed reader of produto.h).

#include "registers/product/produto.h"

#include "platform/db.h"

namespace registers {

// The product with its service row, the first of its customer part numbers (with its key
// cPNCLIENTE), and the name of every code. No row when the key is no whole number or no
// product has it.
plataforma::db::Recordset LER_PRODUTO(const QString& CODPROD);

}  // namespace registers
