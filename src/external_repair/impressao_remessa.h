#pragma once
// The printouts of a remittance: the product label of each unit (supplier's label name, the
// unit's internal control number twice as a barcode, the protocol number, the product and the
// customer part number), one print job per label on the current printer.

#include <QString>

#include <vector>

namespace external_repair {

// What one product label prints.
struct EtiquetaRemessa {
    QString ETIQUETA;      // the supplier's label name
    QString RMX;           // the shipment protocol
    QString CTRL_INTERNO;  // the unit's internal control number
    QString NOME_PRODUTO;
    QString PN_CLIENTE;
};

void IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(const EtiquetaRemessa& etiqueta);

// The protocol sheet of a remittance ("DIP-0010-RMX_RMT"): the top block, one row per unit with
// a page break after 66 rows on the first page and 79 on the others, the check instructions,
// the packing block of a grouped packing and the signature lines; one print job.
struct LinhaProtocolo {
    QString OS, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE;
};
struct ProtocoloRemessa {
    QString RMX, DESTINATARIO, QTD_IPRNF, NR_RMT, TIPO_RMX, NR_FISCAL, IDtEMB, TIPO_EMB, QTD_VOL, FC_DT_HR_EM_RMX;
    QString MODO = QStringLiteral("NORMAL");  // the footer's mode
    std::vector<LinhaProtocolo> linhas;
};
void DOCIMPR_RMX_RMT(const ProtocoloRemessa& protocolo);

}  // namespace external_repair
