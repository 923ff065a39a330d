#pragma once
// The labels of a shipment's units: which labels each unit gets and in which order (the label
// run's plan, decided from the shipment's item situation, return status and the customer's 52S
// flag), the product status labels, the customer 52S label, the battery label and its born-on
// sheet, and the customer FRU label (built, run by no event). Every label is one print job on
// the program's current printer; the screen has taken the label printer before.

#include <QString>

#include <vector>

namespace billing {

enum class EtiquetaRmx {
    ProdutoOk,
    ProdutoSemGarantia,
    ProdutoRestricao,
    ProdutoDivergenteOk,
    ProdutoDivergenteBad,
    Ibm52S,
    Bateria,     // three copies, each its own job
    BateriaBod,  // the born-on sheet
};

// What the run reads of a unit row: its print mark (column 34) and its label kind (column 35).
struct LinhaEtiquetaRmx {
    QString PRINT, ETQ_PROD;
};
struct PassoEtiquetaRmx {
    int linha;  // the unit row of the grid, from 1
    EtiquetaRmx etiqueta;
    bool operator==(const PassoEtiquetaRmx&) const = default;
};
// The first pass (every marked unit's product label and its 52S labels, row by row), whether the
// battery question is asked (the last unit that reached the battery test was a battery), and the
// battery pass that follows a Yes (each marked battery's label and born-on sheet). Texts are
// compared exactly.
struct PlanoEtiquetasRmx {
    std::vector<PassoEtiquetaRmx> primeira;
    bool perguntarBateria = false;
    std::vector<PassoEtiquetaRmx> bateria;
};
PlanoEtiquetasRmx PLANO_ETIQUETAS_RMX(const std::vector<LinhaEtiquetaRmx>& linhas, const QString& SITITEM,
                                      const QString& StDev, const QString& IBM);

// The battery question's title and text.
extern const QString TITULO_ETIQUETA_RMX;
extern const QString PERGUNTA_BATERIA_RMX;

// --- the labels of one unit
struct UnidadeEtiquetaRmx {
    QString NFE, NOME_PRODUTO, PN_CLIENTE, NR_OS, SERIE, CTRLI, SERIAL_CLIENTE, PN_DIVERGE;
};
// The shipment's values every product label prints.
struct EnvioEtiquetaRmx {
    QString ETIQUETA;  // the customer's label text
    QString RMX, SITITEM;
    bool IBM = false;
};
// A product status label (a kind of ProdutoOk … ProdutoDivergenteBad).
void IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx tipo, const UnidadeEtiquetaRmx& unidade, const EnvioEtiquetaRmx& envio);

// The customer 52S label of the unit's service order (its part number the divergent one when the
// situation is exactly "DIVERGENTE").
void IMPRIMIR_ETIQUETA_52S_RMX(const QString& NR_OS, const QString& SITITEM);

// The battery of a service order: its born-on month ("yyyy/mm" as entered on the goods-in
// ticket's customer data; empty when the order is not live or has none) and its charge period in
// months (8 when the product gives none).
struct BateriaRmx {
    QString BOD;
    long long PRZ_CARGA = 8;
};
BateriaRmx LER_BATERIA_RMX(const QString& NR_OS);
// "01 MAIO 2023" and the last day of use ("31 DEZEMBRO 2023" for 8 months), both empty without a
// born-on month.
QString TEXTO_CARGA_BATERIA_RMX(const BateriaRmx& b);
QString TEXTO_USO_BATERIA_RMX(const BateriaRmx& b);
void IMPRIMIR_ETIQUETA_BATERIA_RMX(const QString& NR_OS);
void IMPRIMIR_ETIQUETA_BATERIA_BOD_RMX(const QString& NR_OS);

// The customer FRU label: part number, today's date, origin, quantity, country of manufacture,
// purchase order and RID, the part number, origin, order and RID also in the barcode font when
// one is named.
struct EtiquetaFruRmx {
    QString PN, FONTE, ORIGEM, QTDE, FABRICACAO, PO, RID;
};
void IMPRIMIR_ETIQUETA_FRU_RMX(const EtiquetaFruRmx& e);

}  // namespace billing
