#pragma once
// The technician production list: one technician's work sessions on service orders, with the
// unit, its product, the customer's return note, the customer and the start, finish and length
// of each session, in the 20 columns of the repair-time grid. A session is listed once per
// customer part number of its product (the list keeps one row per joined combination). The
// summary form lists the same rows.

#include "reports/pendency/filtro_pendencia.h"

#include <QStringList>

#include <vector>

namespace reports {

// A session as the grid shows it: its place in the list (from 1), the unit, its product and the
// customer's part number, the customer's kind and name, the account, the unit's serials and
// controls, the receipt protocol, the return note ("nnnnnnnnn - dd/mm/yyyy"), the sector, the
// technician, the start and the finish ("dd/mm/yyyy - hh:mm:ss"), the length, the equipment type
// and the product class.
struct SessaoTecnico {
    long long ITEM = 0;
    QString NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, TIPO_RS, RAZAO_SOCIAL, CCSP, SERIE_PECA, CTRL_INTERNO,
        SERIAL_CLIENTE, RMR, NOTA, NOME_SETOR, TECNICO, INICIO, FIM, TOT_HORA, NOME_EQP, CLASSE_PRODUTO;
    // the grid's twenty cells, in that order
    QStringList celulas() const;
};

// The sessions that pass the filters, ordered by service order and then by the session's finish
// (one not finished yet last; then by its start), so that a sheet printed twice lists its rows
// alike ("Data Reparo" filters the session's finish date).
std::vector<SessaoTecnico> CARREGAR_GRIDFICHATECNICA(const FiltroPendencia& f);

}  // namespace reports
