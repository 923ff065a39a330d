#pragma once
// The stock windows' reads as rows and the item writer that merges into a row read, for the
// procedures that build the windows' records from them (acesso_estoque.h answers the records
// the screens show).

#include "acesso_estoque.h"

#include "platform/db.h"

namespace service {

// The active product with its stock attributes, counters, price, currency, production kind,
// warranty, units, origin, limits and technical control (one row; empty when none): CODIGO,
// NOME_PRODUTO, uCOM, ORIG, uTRIB, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_STP, QTD_SALDO, NCM,
// PARTNUMBER, cPE, cMAR, cCATEG, CG, GARANTIA, CT_VAL, CEM, PRECO_VDA, PRECO_RVDA, vAQCPRA, QMS,
// BSTP, CPPN, ATP, LPO, QES, CLSTP, QTD_LSTP, QTD_MIN, QTD_MAX. `soVivo` false: the product in
// whatever state it stands.
plataforma::db::Recordset DETALHE_PECA(long long CODPROD, bool soVivo = true);

// The service order with the unit's product, its first customer part number and rule, the
// position's technician and the customer of the receipt's inbound document (one row; empty
// when the order is not found): NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, CF_TEC, CODIGO,
// NOME_PRODUTO, PN_CLIENTE, PARTN, RAZAO_SOCIAL.
plataforma::db::Recordset DADOS_OS_PECAS(long long NR_OS);

// The header of the document the parts go to (one live row; empty when none): IDtVDA (for a sale
// its cVDA, else its IDtVDA), TIPO_VDA, NOME (the issuer), DT_EM, HR_EM.
plataforma::db::Recordset CABECALHO_DOCUMENTO_PECAS(DocumentoDasPecas documento, long long numero);
// The issuer as the windows show it: "NOME-DD/MM/YYYY-HH:MM:SS", shorter as the values lack.
QString EMITENTE_DOCUMENTO(const plataforma::db::Recordset& cabecalho);

// The quantity added to the temporary order's live item `existente` (a row with its IDpPedServ;
// its quantities that hold a value are raised, the rest kept) or, when it is empty, a new item
// numbered under the numbering lock. Runs on the connection the caller holds open.
void ACRESCENTAR_ITEM_PEDIDO_TEMP(const plataforma::db::Recordset& existente, const AcrescimoPedidoTemp& item);

}  // namespace service
