#pragma once
// What the technician bench reads of the order it shows: the order with everything shown about
// it in one row and the master order of an internal production order (the parts grids are in
// grades_pecas). Each opens the "MERIDANO" connection and closes and releases it before it
// returns; every value is bound.

#include "service/comum/cabecalho.h"
#include <QString>

#include <optional>

namespace service {

// The order the technician bench shows, every column in its shown form (nothing for Null).
struct OsBancada : CabecalhoOs {
    using Texto = std::optional<QString>;
    // the order and its product
    Texto PM;
    Texto PN_DIVERGE;
    // the service account (CCSP 45 is a stock product) and its service
    std::optional<long long> CCSP;
    // the incoming note and its customer
    Texto IDtRS, NR_NFE, DT_NFE, IDtOpFiscal, ZUZIV;
    // the entry and the goods-in ticket
    Texto DT_EM, HR_EM, FUNCIONARIO_RCBTO;
    std::optional<long long> DIAS_DESDE_ENTRADA;  // whole days from DT_EM to today
    // the position: technician and statuses with their texts
    Texto CF_TEC, STATUS_PRODUTO, STATUS_OS, SPS, STATUS_MERIDANO;
    // the service record
    Texto OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NOME_STS, CTR, NOME_CTR, NDF, CTRLEPF, NR_CTRLEPF;
    Texto DT_ITEC, HR_ITEC;  // the latest technician work period's start
    // the call card
    Texto TPPROD, NR_CHDO, SERIE_EQPTO, TEC_MATR, DATA_FICHA, USO_REP;
};

// The master order of an internal production order: its number and its position status.
struct OsMestre {
    std::optional<QString> NR_OS, SPS;
};

// The live order NR_OS with its goods-in ticket, position and its situation texts, technician
// work period, incoming-note item and that note's customer with the customer's specific flags
// and service billing, call card, restriction, service account and service, product with its
// service data, sector, customer part number and family, service record with the names of its
// situation and solution, the users who registered it and who work on it, and the status text
// (STATUS_MERIDANO). One row at most: where the joins give several, the latest technician work
// period decides (then the lowest keys). The situation name is that of the order's own account
// (then a live row, then the lowest account); the solution name that of a live row first.
// Nothing when the order is not live.
std::optional<OsBancada> LER_OS_BANCADA(long long NR_OS);

// The ordering order of the internal production order NR_OIP (OS_REL_OIP): its number (NR_OS)
// and its position status (SPS); the first link row (live first, then in key order). Nothing when
// the order is no production order.
std::optional<OsMestre> LER_OS_MESTRE(long long NR_OIP);

}  // namespace service
