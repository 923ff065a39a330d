#pragma once
// The rows of the shipment screen's lists as the screen keeps them: the grids are written from
// these rows, and every step reads the units and items it works on from them, by name, never
// from the grid's cells.
//
// A unit row has the 37 cells of the unit layout "AB" (services/grades_itens.h): the available
// material (column 0 the send's mark "SIM"), the units chosen for a send (column 0 their item,
// column 34 the label mark "SIM") and the units of a recorded protocol. An item row has the
// cells of the pre-note item layout "RELNOTA"; a volume row the transport panel's volume cells.

#include <QString>
#include <QStringList>

#include <vector>

namespace billing {

// The columns of a unit row the steps read.
namespace coluna_unidade {
inline constexpr int MARCA = 0;  // "SIM": marked for the send (the material list)
inline constexpr int CODIGO = 2;
inline constexpr int NOME_PRODUTO = 3;
inline constexpr int PN_CLIENTE = 4;
inline constexpr int NR_OS = 7;
inline constexpr int SERIE = 8;
inline constexpr int CTRLI = 9;
inline constexpr int SERIAL_CLIENTE = 10;
inline constexpr int SIT_ITEM = 13;
inline constexpr int CODPROD = 14;
inline constexpr int CCSP = 17;
inline constexpr int NCM = 19;
inline constexpr int ORIG = 20;
inline constexpr int IDpRnf = 21;
inline constexpr int vNFE = 24;
inline constexpr int StDev = 29;
inline constexpr int RSTR = 30;
inline constexpr int PN_DIVERGE = 31;
inline constexpr int ETIQUETA = 34;       // "SIM": a label to print (the chosen units)
inline constexpr int TIPO_ETIQUETA = 35;  // the product's label kind ("BATERY": a battery)
}  // namespace coluna_unidade

// The columns of an item row the steps read.
namespace coluna_item_nota {
inline constexpr int ITEM = 0;
inline constexpr int CODIGO = 2;
inline constexpr int NOME_PRODUTO = 3;
inline constexpr int CODPROD = 21;
}  // namespace coluna_item_nota

inline const QString MARCA_SIM = QStringLiteral("SIM");

// A row of one of the lists: its cells from column 0, as the grid shows them.
struct LinhaRmx {
    QStringList textos;
    const QStringList& celulas() const { return textos; }
    // The cell of a column; empty past the row's cells.
    QString celula(int coluna) const { return textos.value(coluna); }
    // A cell written, the row grown to hold it.
    void definir(int coluna, const QString& texto)
    {
        while (textos.size() <= coluna) textos << QString();
        textos[coluna] = texto;
    }
};
using LinhasRmx = std::vector<LinhaRmx>;

// A unit row marked for the send (column 0 "SIM"), and one whose label is to be printed
// (column 34 "SIM").
inline bool MARCADA(const LinhaRmx& l)
{
    return l.celula(coluna_unidade::MARCA) == MARCA_SIM;
}
inline bool COM_ETIQUETA(const LinhaRmx& l)
{
    return l.celula(coluna_unidade::ETIQUETA) == MARCA_SIM;
}

}  // namespace billing
