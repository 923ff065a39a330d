#pragma once
// The technical report of a service order as the report screen reads and prints it: whether the
// order has a live report, the order with its report and entry data, the day count shown beside
// it, and the printed report.

#include "platform/db.h"

#include <QString>

#include <optional>

namespace service {

// True when the order has a live technical report (SIT_REG 'E'). Opens and closes the shared
// connection.
bool EXISTE_LAUDO_TECNICO(long long NR_OS);

// The order with its goods-in ticket, position, report, entry fiscal document (through the
// receipt protocol), customer, service account, product, sector, part number, the names of the
// user who registered it and of the report's technician, and the status text; no row when the
// order does not exist. Each joined code's text comes from its first live row, so a code held
// twice never multiplies the order.
plataforma::db::Recordset CARREGAR_OS_LAUDO(long long NR_OS);

// The days from the start to today ("dd/mm/yyyy" texts): the entry date, or for a closed order
// (status "999") the entry invoice's date or today without one. No count without a start date.
std::optional<long long> DIAS_LAUDO(const QString& SPS, const QString& DATA_ENTRADA, const QString& DATA_NFE,
                                    const QString& HOJE);

// What the printed report shows, taken from the screen.
struct FolhaLaudo {
    QString empresa;  // the company of the main window, in the page header
    QString tipo;     // the kind of report ("LAUDO S/CONSERTO" …)
    QString os, cliente, pnCliente, codigo, produto, nfe, dataNfe, ctrlInterno, serie, serialCliente;
    QString tecnico, dataLaudo, motivo, laudo;
};

// One copy of the technical report on the current printer: page header with the company, the
// order's identity, the reason and the report text, and the footer "REL_LDSC" "1.01".
void RELATORIO_LD_SEMCONSERTO(const FolhaLaudo& f);

}  // namespace service
