#pragma once
// The product label of a unit that leaves under a shipment protocol (RMX): the party's label
// text, the unit's internal control number twice as a Code 39 barcode, the protocol with the
// inbound invoice (or the remittance's note), the product, the part number in large type and, by
// kind, the unit's serial and a status line. One layout, its kinds told apart by a table; each
// label is one print job on the program's current printer (the caller has taken the label
// printer). An empty control number prints "**" as text where the barcode would stand.

#include <QString>

namespace receiving {

enum class EtiquetaProdutoRmx {
    Ok,             // a repaired unit: no status line
    SemGarantia,    // warranty refused, no repair
    Restricao,      // leaving unrepaired: the situation (or its 52S word) as the status
    DivergenteOk,   // a divergent unit repaired: the correct part number in large type
    DivergenteBad,  // a divergent unit not repaired
    Remessa,        // a unit remitted to a supplier
};

struct DadosEtiquetaProdutoRmx {
    QString ETIQUETA;      // the party's label text
    QString CTRL_INTERNO;  // the unit's internal control number (the barcodes)
    QString RMX;           // the shipment protocol
    QString NFE;           // the inbound invoice the unit came with
    QString NOME_PRODUTO;
    QString PN_CLIENTE;
    QString SERIE, SERIAL_CLIENTE;
    QString PN_CORRETO;  // the correct part number of a divergent unit
    QString SITUACAO;    // the shipment's item situation
    bool IBM = false;    // the customer asks for 52S labels
};

void IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaProdutoRmx tipo, const DadosEtiquetaProdutoRmx& dados);

// The word of the restriction label's status line: the 52S words of the unrepaired situations
// ("BAD", "SCRAP", "CANCEL"), otherwise the situation itself.
QString STATUS_RESTRICAO_RMX(const QString& SITUACAO, bool IBM);

}  // namespace receiving
