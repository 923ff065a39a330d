#pragma once
// The printouts of an internal transfer (RME): the dispatch sheet that goes with the material,
// the stock sheet of what quality control sends to the stock, and one stock label per item with
// two Code 39 barcodes; and which of them a mode and process print. Each printout prints one
// document on the program's current printer (the caller has taken the printer of its role) and
// ends it; none reads the database.

#include "linha_material_rme.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace receiving {

// What the sheets print of the screen, as it stands: the labels' and lists' texts, the screen's
// item counter and the rows the item grid shows (rows 1 … n), with the number of columns the grid
// shows of them: a value whose column the grid does not show prints empty.
struct FolhaRme {
    QString EMPRESA;                       // the company name of the page header
    QString RME;                           // the transfer's number
    QString TIPO_RME;                      // the type list's text
    QString EMISSOR;                       // the route's issuer
    QString DESTINO, DEPARTAMENTO, SETOR;  // the destination lists' texts
    QString QTDE_ITEMS;                    // the total shown beside the items
    QString EMITIDO;                       // the issue stamp
    long long CONTADOR_ITENS = 0;
    std::vector<LinhaMaterialRme> itens;
    int colunas = LinhaMaterialRme::COLUNAS;
};

// The dispatch sheet "RME - RELATORIO DE ENVIO": a receipt block, the title block, one line per
// item row whose invoice (NFE) or whose unit (NR_CTRL) holds text (skipped rows still take their
// number and line) with page
// breaks after 66 rows on the first page and 79 on the others, or earlier where the paper is
// full, and the closing checks (on a page of their own when the paper cannot hold them).
void RELATORIO_REL_RME_ENVIO(const FolhaRme& folha);
// The stock sheet "RME - ESTOQUE": the same list without the situation column, rows skipped by
// the product code (CODIGO) and the unit, and the packaging's and the stock's receipt lines.
void RELATORIO_REL_RME_ENVIO_ESTOQUE(const FolhaRme& folha);
// The stock label of one item row as a grid of `colunas` columns shows it: the product code and
// name, the line "CODIGO.: … CTRLI.: … SERIE.: …" twice, and the barcodes "*IDPROD" + control
// number + "*" and "*" + serial + "*".
void IMPRIMIR_ETIQUETA_ESTOQUE(const LinhaMaterialRme& item, int colunas = LinhaMaterialRme::COLUNAS);

// What the print dispatch prints for a mode, process and transfer type.
enum class FolhaRmeImpressa { NENHUMA, ENVIO, ESTOQUE };
struct ImpressaoRme {
    bool etiquetas = false;  // the labels first (asked)
    FolhaRmeImpressa folha = FolhaRmeImpressa::NENHUMA;
    bool perguntar = true;     // the sheet only after a Yes
    bool reimpressao = false;  // the reprint's message afterwards
};
// Production control's send to the laboratory (97601, 209) and the laboratory's sends (97606,
// 226 to 229): the dispatch sheet. Quality control (97605): labels first for 5950, 5952, 5954
// and 5955, then the stock sheet for types "2" and "6", else the dispatch sheet. Another context
// (97699): the dispatch sheet without a question, then the reprint's message. Nothing otherwise.
ImpressaoRme IMPRESSAO_DO_PROCESSO_RME(const QString& PRC, const QString& PSE, const QString& IDtRME);

// What the user is told when the printout of a transfer fails after the transfer was saved: it is
// saved, and printed again from the screen's pop-up menu ("REIMPRIMIR", process "RI01-REIMPRIMIR
// RME") with its number.
QString MSG_RME_GRAVADO_SEM_IMPRESSAO(const QString& RME);

}  // namespace receiving
