#pragma once
// Loaders of the item grids of a fiscal document and of a shipment protocol. Each lays its grid
// out, reads through the shared "MERIDANO" connection (opened and closed here, also when a
// statement fails) and writes one row per record, items in the order of the number in ITEM.
// A Null field gives an empty cell unless said otherwise.

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// The NF-e item grid: the 139-column layout ("ABCD", "RELNOTA") and one row per item of the
// document, with its import data, CST codes, the product's SPED item type and the status text.
// Amounts go through their mask and then CONVERTER_DECIMAL_PONTO ("1234.50"); values shown as
// read keep the decimal comma ("2,5"); a Null GTIN shows "SEM GTIN". Returns the rows written.
long long CARREGAR_GRADE_ITENS_NOTA(plataforma::ui::ModeloGrade& GRADE, long long NR_FISCAL);

// An item of a shipment's note as its item grid shows it: its key IDpRNF, the texts a pick of the
// row shows, its quantity qCom (none when Null) and the row's 37 cells.
struct ItemNotaRmx {
    QString IDpRNF, ITEM, CODIGO, NOME_PRODUTO;
    std::optional<plataforma::Decimal> qCom;
    QStringList texto;
    QStringList celulas() const { return texto; }
};

// The items of a shipment's note, items in the order of the number in ITEM, with the product
// register's code and name; masked amounts keep the comma ("1.234,50").
std::vector<ItemNotaRmx> LER_ITENS_NOTA_RMX(long long NR_FISCAL);
// The 37-column layout ("AB", "RMX") and one row per item below the caption row, in the list's
// order. Returns the exact sum of the items' quantities qCom.
plataforma::Decimal ESCREVER_GRADE_ITENS_NOTA_RMX(plataforma::ui::ModeloGrade& GRADE,
                                                  const std::vector<ItemNotaRmx>& itens);
// The item grid of a shipment's note: its items read and written. Returns the exact sum of the
// items' quantities qCom.
plataforma::Decimal CARREGAR_GRADE_ITENS_NOTA_RMX(plataforma::ui::ModeloGrade& GRADE, long long NR_FISCAL);

// The dispatch item grid of a shipment protocol (AJUSTAR_GRADE_ITENS_RMX), one row per item
// row of the protocol, sub-items of an item in their order. A protocol without items shows
// "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL". Returns the rows written.
long long CARREGAR_GRADE_ITENS_RMX(plataforma::ui::ModeloGrade& GRADE, long long RMX);

}  // namespace services
