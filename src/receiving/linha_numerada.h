#pragma once
// A row of a list whose first cell is the number of the record it shows (a protocol, a sending,
// a transfer): the number is the row's key, which a screen takes the clicked row by, and the other
// cells follow it in the grid's columns.

#include <QString>
#include <QStringList>

namespace receiving {

struct LinhaNumerada {
    QString numero;      // as the first cell shows it
    QStringList demais;  // the cells after it
    QStringList celulas() const { return QStringList{numero} + demais; }
};

}  // namespace receiving
