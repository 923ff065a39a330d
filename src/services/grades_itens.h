#pragma once
// Layouts of the item grids of notes, shipment protocols (RMX), internal transfer protocols
// (RME) and receipt protocol sendings. A layout clears the grid, sets its column count, leaves
// it with the caption row alone (Rows 1, Row 0) and lays caption, width and alignment of each
// column through the grid's own Col, which it leaves on the last column laid. The callers then
// fill the rows by fixed column index.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// The item grid of notes, shipment and transfer protocols. The extent ("A", "AB", "ABCD")
// gives 19, 37 or 139 columns; another extent leaves Cols as it is and lays columns 0–5 only.
// The kind chooses captions: shipment kinds "RMX-S", "RELRMX", "RMX-S-ITEM" and transfer kinds
// "RME", "RME-X", "RME-S-ITEM" show unit control columns 6–18; every other kind shows the value
// columns. Columns 19–36 are the shipment columns for the shipment kinds and the NF-e detail
// columns for the others; "ABCD" adds the tax columns 37–138. Both texts compare exactly.
void AJUSTAR_GRADE_ITENS(plataforma::ui::ModeloGrade& GRADE, const QString& EXTENSAO, const QString& TIPO);

// The dispatch item grid of a shipment protocol: 19 columns, "ITEM" to "SPS".
void AJUSTAR_GRADE_ITENS_RMX(plataforma::ui::ModeloGrade& GRADE);

// The sending grid of a receipt protocol's items: 14 columns; column 3 is "IDPROD" for a
// protocol of type 12 and "OS" for any other type.
void AJUSTAR_GRADE_ENVIO(plataforma::ui::ModeloGrade& GRADE, long long IDtRMR);

}  // namespace services
