#pragma once
// A row of the internal transfer screen's material and item grids (the item-grid layout of the
// shipment and transfer kinds, extent "AB": 37 columns): a unit or stock item a material list
// offers, the item the copy of the marked material puts on the transfer, and a stored item of the
// transfer (which fills the first 19, the extent "A"). The screen keeps the rows its grids show
// and takes the values it saves, checks and prints from them.
//
// The members are named by their column as the material grid heads it; a row may put another
// value in a column, as its layout heads it: quality control's stock items carry their protocol
// under QTD_VOL ("RMR") and their status under SPS, a unit its protocol under SPS ("RMR"); a
// stored item (whose grid heads column 1 "CODPROD" and column 14 "NFE") its product key under NFE
// and its invoice under CODPROD.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace receiving {

struct LinhaMaterialRme {
    QString ITEM;  // 0: the user's mark of a listed row, the item number of an item row
    QString NFE, CODIGO, NOME_PRODUTO, PN_CLIENTE, QTDE;                                       // 1–5
    QString CTRL, NR_CTRL, SERIE, CTRLI, SERIAL_CLIENTE, QTD_VOL, SETOR, SIT_ITEM, CODPROD;    // 6–14
    QString TIPO_RAZAO, RAZAO_SOCIAL, CCSP, SPS;                                               // 15–18
    QString NCM, ORIG, IDPRNF, ETIQUETA, DT_NFE, VALOR_NFE, OCC, NR_OCC, LSTR, ST_DEV, STDEV;  // 19–29
    QString RSTR, PN_DIVERGE, VEM_IBM, NR_LACRE, IBM_52S, ETQ_PROD, STATUS;                    // 30–36

    static constexpr int COLUNAS = 37;
    // The members in the grid's column order.
    static const std::array<QString LinhaMaterialRme::*, COLUNAS> MEMBROS;
    // The first `colunas` cells in the grid's columns (a grid of the extent "A" shows 19).
    QStringList celulas(int colunas = COLUNAS) const;
    // The member's value as a grid of `colunas` columns shows it: empty when its column lies beyond.
    QString mostrado(QString LinhaMaterialRme::*membro, int colunas) const;
};

// The cells of the rows for a grid of `colunas` columns, each row's first ones.
std::vector<QStringList> celulasDasLinhas(const std::vector<LinhaMaterialRme>& linhas, int colunas);

}  // namespace receiving
