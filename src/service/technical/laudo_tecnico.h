#pragma once
// The technical report of a service order as the report screen, the position screen and the
// supervisor desk's report viewer read and print it: whether the order has a live report, the
// order with its report and entry data, the report alone, the day count shown beside it, and the
// printed no-repair report.

#include "service/comum/cabecalho.h"
#include "platform/db.h"

#include <QString>

#include <optional>

namespace service {

// True when the order has a live technical report (SIT_REG 'E'). Opens and closes the shared
// connection.
bool EXISTE_LAUDO_TECNICO(long long NR_OS);

// The order with its report as the report screens show it: each column's text as read (dates
// "dd/mm/yyyy"), nothing for Null.
struct OsLaudo : CabecalhoOs {
    std::optional<QString> NR_DF, DT_DF, CCSP, DT_EM, HR_EM, USUARIO_OS, CF_TEC, SITPROD, SITOS, SPS, STATUS_MERIDANO,
        NDF, TECNICO_LAUDO, RSTR, OBSERVACAO, DETALHE, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4;
};
// The order with its goods-in ticket, position, report, entry fiscal document (through the
// receipt protocol), customer, service account, product, sector, part number, the names of the
// user who registered it and of the report's technician, the status text, NDF of the service
// record and RSTR of the order's newest live restriction; nothing when the order does not exist.
// Each joined code's text comes from its first live row, so a code held twice never multiplies the
// order; of several reports the live one comes first, then the newest (DT_TEC, HR_TEC).
std::optional<OsLaudo> CARREGAR_OS_LAUDO(long long NR_OS);

// The order's technical report as the report viewer shows it: each text as read, nothing for Null.
struct LaudoTecnico {
    std::optional<QString> NR_OS, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO;
};
// The order's technical report, the live one first, then the newest; nothing when the order has
// none. Opens and closes the shared connection.
std::optional<LaudoTecnico> LER_LAUDO_TECNICO(long long NR_OS);

// The days from the start to today ("dd/mm/yyyy" texts): the entry date, or for a closed order
// (status "999") the entry invoice's date or today without one. No count without a start date.
std::optional<long long> DIAS_LAUDO(const QString& SPS, const QString& DATA_ENTRADA, const QString& DATA_NFE,
                                    const QString& HOJE);
// The position screen's count: always from the entry date; a closed order (status "999") without
// one counts from today. No count for an open order without an entry date.
std::optional<long long> DIAS_DESDE_ENTRADA(const QString& SPS, const QString& DATA_ENTRADA, const QString& HOJE);

// What the printed report shows, taken from the screen.
struct FolhaLaudo {
    QString empresa;  // the company of the main window, in the page header
    QString tipo;     // the kind of report ("LAUDO S/CONSERTO" …)
    QString os, cliente, pnCliente, codigo, produto, nfe, dataNfe, ctrlInterno, serie, serialCliente;
    QString tecnico, dataLaudo, motivo, laudo;
    QString rstr;                  // the order's restriction code: the title of an informative report
    bool comSerialCliente = true;  // the "Serial Cliente" line (the position screen prints none)
};

// The title line of the report: "LAUDO S/CONSERTO" gives the no-repair title, any other kind the
// title of the restriction code ("3"/"4" scrap, "7"/"8" cancel); empty for any other code.
QString TITULO_LAUDO(const QString& tipo, const QString& rstr, const QString& os);

// One copy of the no-repair report on the current printer (A4 portrait, one page): the narrow
// page header with the company, the title between two rules of asterisks, the customer, product,
// invoice and identity lines, the technician's detail and the report text, and the footer
// "REL_LDSC" "1.01", page 1. Bold stays on from the first rule to the end.
void RELATORIO_LD_SEMCONSERTO(const FolhaLaudo& f);

}  // namespace service
