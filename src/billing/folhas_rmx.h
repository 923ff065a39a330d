#pragma once
// The protocol sheets of a shipment: the sending protocol of a service shipment (kinds 1 and 2)
// that travels to packing and expedition, and the reprint of a remittance protocol (kind 3). Both
// are configurations of the shipment protocol's one sheet frame (receiving/folha_rmx.h) and print
// what the screen shows; neither runs a query.

#include "linhas_rmx.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

struct FolhaEnvioRmx {
    QString RMX, DESTINATARIO, QTD_IPRNF, NR_NFE, DT_NFE, TIPO_RMX, NR_FISCAL, NR_FAT, ORDEMCOMPRA, StDev,
        FC_DT_HR_EM_RMX;
    QString TFC;                        // the customer's billing type ("FOC" prints the purchase order)
    QString IDtEMB, TIPO_EMB, QTD_VOL;  // the packing of the pre-invoice (the remittance's packing block)
    LinhasRmx linhas;                   // the unit rows the grid shows, as the screen keeps them
};

// The return-type line of a return status ("1" … "12", compared exactly); empty for any other.
QString LINHA_STDEV_RMX(const QString& StDev);
// What follows "Nr Fiscal .:": the pre-invoice, the billing number and, for a "FOC" customer, the
// purchase order.
QString TEXTO_NR_FISCAL_RMX(const FolhaEnvioRmx& f);

// The sending protocol ("REL_RMX_ENVIO_SERV"): rows whose column 1 is empty are numbered, counted
// and not printed.
void RELATORIO_REL_RMX_ENVIO_SERV(const FolhaEnvioRmx& f);
// The remittance protocol's reprint ("DIP-0010-RMX_RMT") from the short unit layout: service order
// (column 5), product, part number, internal control number (6) and serial (7).
void DOCIMPR_RMX_RMT(const FolhaEnvioRmx& f);

// The packing of a pre-invoice as its transport volume row has it: the packing code, its text and
// the grouped volume count; empty texts without a row.
struct EmbalagemRmx {
    QString IDtEMB, TIPO_EMB, QTD_VOL;
};
EmbalagemRmx LER_EMBALAGEM_RMX(long long NR_FISCAL);

// The help line of a reprint (protocol 3381, labels 3382) by the screen's action word: the number
// to type (INFORMAR), then what the shown protocol's reprint prints (SEL); nothing for another
// process or word.
std::optional<QString> AJUDA_REIMPRESSAO_RMX(const QString& PSE, const QString& acao);

}  // namespace billing
