#pragma once
// The manufacturers' rows and the rows of their lists as the database answers them, for the
// procedures and their tests (the screens read them through the typed readers of fabricante.h).

#include "registers/manufacturer/fabricante.h"

#include "platform/db.h"

namespace registers {

// Active manufacturers whose name matches (cFABR, FABRICANTE, SITE, EMAIL), by code.
plataforma::db::Recordset PESQUISAR_FABRICANTES(const QString& texto, Casamento casamento);
// The active manufacturer with its link and the linked supplier's party detail. The
// manufacturer's own columns read FABR_FABRICANTE, FABR_DT_EM, FABR_DT_ATUA, FABR_DT_UCTO,
// FABR_COD_BARRA, FABR_LC_RVDA, FABR_LC_VDA, FABR_SITE, FABR_EMAIL, FABR_LOGIN and LINK_CRS; the
// supplier's the party's names. Of several links the active one comes first.
plataforma::db::Recordset LER_FABRICANTE(long long cFABR);
// The live suppliers of the supplier search (FiltroFornecedor), in the order of their names.
plataforma::db::Recordset PESQUISAR_FORNECEDORES(const FiltroFornecedor& f);
// The supplier of that code, live or not, with its party detail.
plataforma::db::Recordset LER_FORNECEDOR(const QString& CRS);
// The active contacts of a party; the distributors of the manufacturer's active links; its active
// brands; the categories of its brands' active category links; its active products.
plataforma::db::Recordset LER_CONTATOS(const QString& CRS);
plataforma::db::Recordset LER_DISTRIBUIDORES(long long cFABR);
plataforma::db::Recordset LER_MARCAS(long long cFABR);
plataforma::db::Recordset LER_CATEGORIAS(long long cFABR);
plataforma::db::Recordset LER_PRODUTOS(long long cFABR);

}  // namespace registers
