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

// The columns of the item grid of the shipment and transfer kinds, as the writers, checks and
// printouts read them by number.
namespace coluna_item {
inline constexpr int ITEM = 0;
inline constexpr int CODPROD = 1;  // "NFE" in the kinds of items being sent
inline constexpr int CODIGO = 2;
inline constexpr int NOME_PRODUTO = 3;
inline constexpr int PN_CLIENTE = 4;
inline constexpr int QTDE = 5;
inline constexpr int CTRL = 6;
inline constexpr int NR_CTRL = 7;
inline constexpr int SERIE = 8;
inline constexpr int CTRLI = 9;
inline constexpr int SERIAL_CLIENTE = 10;
inline constexpr int QTD_VOL = 11;
inline constexpr int SETOR = 12;
inline constexpr int SIT_ITEM = 13;
inline constexpr int NFE = 14;  // the product key CODPROD in the kinds of items being sent
inline constexpr int TIPO_RAZAO = 15;
inline constexpr int RAZAO_SOCIAL = 16;
inline constexpr int CCSP = 17;
inline constexpr int SPS = 18;
}  // namespace coluna_item

// The columns of the material list the items of a new transfer are marked in.
namespace coluna_material {
inline constexpr int MARCA = 0;  // "SIM" on a marked row
inline constexpr int NR_OS = 7;
inline constexpr int ETIQUETA = 22;  // the customer's label kind ("IBM": units carry the 52S label)
inline constexpr int IBM_52S = 34;   // the unit's 52S label
}  // namespace coluna_material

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
