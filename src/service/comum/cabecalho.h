#pragma once
// The head of a service order as every order record of the service screens reads it: the order
// and its goods-in ticket, the unit (product, part numbers, internal control, serials, defect
// mode, item status), the customer, the service account with its service, the product's sector
// and the position's product and order statuses. Each record derives from it and adds its own
// members; the statements name these columns as the members, and the procedures read them with
// lido::cabecalhoOs and lido::registroOs (cabecalho_os.h).

#include <QString>

#include <optional>

namespace service {

struct CabecalhoOs {
    using Texto = std::optional<QString>;
    Texto NR_OS, RMR, NRFE;
    Texto CODPROD, CODIGO, NOME_PRODUTO, PARTN, EQP, PN_CLIENTE, cSetor, NOME_SETOR;
    Texto CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, DM, SIT_ITEM;
    Texto CRS, CMZ, RAZAO_SOCIAL, IBM;
    Texto NOME_CCSP, CS, NOME_SERVICO;
    Texto S_PROD, SIT_OS;
};

}  // namespace service
