#pragma once
// The protocol sheets of a shipment protocol (RMX) that travel to packing and expedition: the
// billing screen's sending protocol, its reprint of a remittance protocol and the remittance's
// own sheet share one frame, told once here and configured as data (ModeloFolhaRmx). The frame:
// the page header and the receipt stub, the title between rules of stars, the party block at 14
// points, the item list with its page breaks (after 66 rows on the first page and 79 on each
// later one, or earlier where the paper is full), the closing block (on a page of its own past
// 68 lines, or where the paper cannot hold it) with its checks and signature lines, and the page
// footers numbered 1, 2, 3 … Each sheet prints one document on the program's current printer
// from what the caller hands it, runs no query and writes nothing.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace receiving {

// One row of the item list: the cells after the running item number, each at its column. A row
// not printed is still numbered and counted (its number is skipped).
struct LinhaFolhaRmx {
    bool impressa = true;
    std::vector<std::pair<int, QString>> celulas;
};

struct FolhaRmx {
    QString RMX, DESTINATARIO, QTD_IPRNF, FC_DT_HR_EM_RMX;
    QString IDtEMB, TIPO_EMB, QTD_VOL;        // the packing block of a grouped packing ("2")
    QString MODO = QStringLiteral("NORMAL");  // the footers' mode
    // The party block at 14 points: each line its pieces (print column, text), in order.
    std::vector<std::vector<std::pair<int, QString>>> partes;
    std::vector<LinhaFolhaRmx> linhas;
};

struct ModeloFolhaRmx {
    QString titulo;                                  // before the protocol number
    bool linhaAntesDaLista = false;                  // an empty line above the list's first rule
    std::vector<std::pair<int, QString>> cabecalho;  // the list's column headings
    bool linhaFechada = true;                        // each row ends its line (else the next row does)
    QString rodapeQuebra;                            // the footer of a page the list leaves
    QString rodapeFechamento;                        // the footer of the page the closing block leaves
    QString rodapeFinal;                             // the last page's footer
    QStringList verificacoes;                        // the check notes at 12 points
    bool totalItens = false;                         // "Total De Items >> " with the quantity
    bool linhasAntesDoEmitente = false;              // an empty line after the checks and at 10 points
    bool embalagem = false;                          // the packing block, for a grouped packing
    int linhasFechamento = 24;                       // the closing block's height in the list's lines
};

void IMPRIMIR_FOLHA_RMX(const ModeloFolhaRmx& modelo, const FolhaRmx& folha);

// The frame of the remittance to a supplier ("RMX - REMESSA P/FORNECEDOR", footer
// "DIP-0010-RMX_RMT"): its title, column headings, checks and packing block, each row ending its
// line. The billing reprint and the external-repair remittance both print on it.
ModeloFolhaRmx MODELO_FOLHA_REMESSA_FORNECEDOR();

}  // namespace receiving
