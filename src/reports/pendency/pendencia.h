#pragma once
// The report centre's pending lists: the live return-note items of the customers still open at a
// stage of the service flow, with their order, position, product, party, purchase order, fiscal
// documents and exit controls.
//
// - the service consultation (process 675): one statement over the items;
// - the repair pendency (process 7252): this workstation's rows of the work table
//   relatorio_pdciaservico refilled from the items in one unit of work, then read back with the
//   restriction, exit-control and equipment data;
// - the earlier service pendency grid and the fiscal pendency grid, which no control reaches.
// The three service lists' detailed rows may be read as they arrive (a `LoteLinhas`).
//
// Detailed lists keep one row per joined combination (an item with two restriction rows shows
// twice); summed lists count each item once (LISTA_SINTETICA). DIAS is counted to `hoje`.

#include "filtro_pendencia.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// The service consultation: detailed rows in the 31 or 44 columns of the service-order report
// grid (by `perfil`), or the summed rows.
// Given `lote`, the detailed rows are read as they arrive and handed to it (none answered).
ResultadoLista CARREGAR_GRIDPDCIA_SERVICO_1(const FiltroPendencia& f, const QDate& hoje,
                                          const LoteLinhas* lote = nullptr);

// The repair pendency's fill: this workstation's rows of relatorio_pdciaservico replaced by one
// row per selected item, in one unit of work (a failure leaves the earlier rows). Returns the
// rows written.
long long GRAVAR_RELATORIO_PDCIASERVICO(const FiltroPendencia& f, const QString& computador);
// The repair pendency read back from this workstation's rows: detailed or summed.
ResultadoLista LER_RELATORIO_PDCIASERVICO(const FiltroPendencia& f, const QString& computador, const QDate& hoje,
                                          const LoteLinhas* lote = nullptr);

// The earlier service pendency grid: report "46" and the others have their own column lists.
ResultadoLista CARREGAR_GRID_PDCIA_SERVICO(const FiltroPendencia& f, const QDate& hoje,
                                          const LoteLinhas* lote = nullptr);

// The fiscal pendency grid (29 or 31 columns by `grid`), the same rows in either form, each with
// its return-note item and order.
std::vector<LinhaPendencia> CARREGAR_GRIDPDCIA_FISCAL(const FiltroPendencia& f, const QDate& hoje);

}  // namespace reports
