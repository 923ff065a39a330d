#pragma once
// The shipment items of an NF-e's protocol as the detail screens list and print them: the
// commerce shipment grid (the stock units sold under the sales the protocol's items carry) and
// the product report of the items shown in the shipment grid.

#include "fiscal/grades_nfe.h"
#include "fiscal/nfe_proprio_saida.h"

#include <QString>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The 8-column commerce layout ("ITEM", "IDpVDA", "CODPROD", "NOME DO PRODUTO", "PN CLIENTE",
// "NR VDA", "SERIE PECA", "CTRLE INTERNO") and one row per stock-sale row of every item of the
// protocol, in item order. A protocol number that is empty or no whole number, or a protocol
// without such rows, shows "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" and leaves the header
// alone. Returns the rows written (G_QTDE_LINHAS too).
void AJUSTAR_GRADE_ITENS_COMERCIO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_ITENS_COMERCIO(plataforma::ui::ModeloGrade& GRADE, const QString& RMX,
                                        const PassoDeAjuste& ajuste = {});

// Where the product report reads its line from the grid (columns; -1 prints nothing there).
struct ColunasRelatorioProdutos {
    int os, nome, pn, ctrli, serie, situacao;
};

// What the product report prints above its lines, and which layout its grid holds.
struct RelatorioProdutos {
    QString empresa;   // page header
    QString emitente;  // "Cliente >>.:"
    QString NR_DF;     // printed with nine digits
    QString dhEmi;
    QString NR_FISCAL;
    QString tpNF;              // "0": the receipt protocol's line; otherwise the shipment's
    QString protocolo;         // RMX (or RMR for an inbound document)
    bool comercio = false;     // the grid holds the commerce layout
    bool recebimento = false;  // the grid holds a receipt protocol's sending layout
    QString rodape = QStringLiteral("RELPROD");
    // A grid read by its own column map: the header ends with "Nr Fiscal .:" and the fiscal
    // number at column 15, without the protocol's line.
    std::optional<ColunasRelatorioProdutos> colunas;
};

// One print document of the report on the current printer: portrait, the header block, one
// line per grid row whose second column is not empty (the item number counts every row), 66
// rows on the first page and 79 on the next ones or fewer where the paper is full, each row on
// one line (a long cell cut before the next column), and the closing footer. With the shipment
// layout the lines read the service order (col. 7), name (3), customer part number (4), CTRLI
// (9), serial (8) and item situation (13); with the commerce layout CTRLI is the internal
// control (col. 7), the serial the part's serial (col. 6), and nothing stands under "OS" and
// "Sit Item". With a receipt protocol's sending layout (a received note) the header ends with the
// fiscal number, without the protocol's line, and the lines read the service order or stock unit
// (col. 3), name (10), customer part number (8), CTRLI (4), serial (5), customer serial (6) and item
// situation (7).
void IMPRIMIR_RELATORIO_PRODUTOS(const RelatorioProdutos& r, const plataforma::ui::ModeloGrade& GRADE);

// The fiscal document sheet (FFD) of an own NF-e, one print document on the current printer,
// from the labels of its detail screen (by name), the company name, the instalment grid
// (columns 1 to 6 and 13) and the item grid (columns 0, 1, 2, 3, 5, 9, 10, 11): portrait, the
// identification blocks, the collection and exit-control blocks of an outgoing document, and
// the items, paged as the product report, under the footer "DPS-011-FFD-PROPRIO".
//
// The inbound variant (an own NF-e of tpNF "0", `entrada`) prints the goods receipt's block
// ("RMERC-Recebimento de Mercadoria … RMR .: "), the purchase order of LBLOCF, the receipt's
// issuer line, the period and CFOP the record load kept after "ANO/MES " ("##/##") and
// "CFOP .: ", no billing line, and the inbound item grid's columns 0, 1, 2, 4, 8, 9, 11 and 24.
// With `pagina` the sheet numbers its pages on that counter (set to 0 at the start).
struct VarianteFfd {
    bool entrada = false;
    QString AAMM;
    QString CFOP;
    long long* pagina = nullptr;
};
void IMPRIMIR_FFD_PROPRIO(const RotulosNFe& rotulos, const QString& empresa,
                          const plataforma::ui::ModeloGrade& pagamento, const plataforma::ui::ModeloGrade& itens,
                          const VarianteFfd& variante = {});

// The fiscal-book sheet (FAEF) of an own NF-e, one landscape A4 print document on the current
// printer: the labels of its detail screen (by name), the document's totals ("Frete.:0,00" for
// an empty one), its items and its fiscal-book entries read by its fiscal number, and the
// settlement of the entries' ICMS, IPI, PIS and COFINS as "DEBITO" for an outgoing document,
// "CREDITO" otherwise, under the footer "FarlfDet01"; an inbound document (tpNF "0") names its
// goods receipt's protocol (LBLRMR) on its posting line. Without a fiscal number it closes the
// job after the posting lines.
// `pagina` is the number its footer carries.
void IMPRIMIR_FAEF(const RotulosNFe& rotulos, const QString& empresa, long long pagina = 1);

// The received NF-e's sheets, from the labels of its detail screen (by name) with the fiscal-book
// period under "AAMM_AEF". The FFD: portrait, the goods receipt, pre-note, XML entry and
// fiscal-book blocks, then the item grid's columns 0, 1, 2, 4, 8, 9, 11 and 24 paged as the
// product report, under the footer "DPS-012-FFD-TERCEIRO". The FAEF: the own NF-e's sheet with the
// goods receipt's line ("RMR .: "), the settlement always "CREDITO", the XML entry's user, date and
// time, under the footer "FarlfDet02".
void IMPRIMIR_FFD_TERCEIRO(const RotulosNFe& rotulos, const QString& empresa, const plataforma::ui::ModeloGrade& itens);
void IMPRIMIR_FAEF_TERCEIRO(const RotulosNFe& rotulos, const QString& empresa);

}  // namespace fiscal
