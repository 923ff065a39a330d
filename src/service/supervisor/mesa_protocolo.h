#pragma once
// The hand-over protocol of a new external-repair record: one page identifying the unit and the
// record, with a blank block for each later step of the external repair to be filled in by hand.

#include <QString>

namespace service {

struct ProtocoloCtrlepf {
    QString EMPRESA;  // the page's title
    QString NR_CTRLEPF, IDtCTRLEPF;
    QString NR_OS, CLIENTE, CODIGO, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE, SERIAL_CLIENTE, CCSP, NOME_CCSP,
        SIT_ITEM;
};

// The name of an external-repair type ("" when the type has none).
QString NOME_TIPO_CTRLEPF(const QString& IDtCTRLEPF);

// Prints the protocol on the program's current printer: the record's number, the type with its
// name, the unit, the issuer (the session's user, today and now) and the step blocks; ends the job.
void DOCIMPR_PROTOCOLO_CTRLEPF(const ProtocoloCtrlepf& p);

}  // namespace service
