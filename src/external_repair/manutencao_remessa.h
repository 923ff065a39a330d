#pragma once
// The maintenance of a concluded remittance: the protocol with its pre-note and remittance
// record as the screen shows them, its items for the reprints, and its reversal.

#include "remessa_ctrlepf.h"

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace external_repair {

// The live shipment protocol RMX with what its reprints and reversal need: its kind, its
// pre-note (number, supplier, its own transport row with its freight mode, packing and volumes),
// its live remittance record, the supplier's label text and the protocol's own quantity. encontrado false: no live
// protocol. With the pre-note: the party's customer-specific flag (IBM), the nature of its operation code (Null CNOP:
// temNatureza false) and the value of the first receivable billing it (vRECEITA, Null without one).
struct ProtocoloMantido {
    bool encontrado = false;
    QString RMX, SPS, IDtRMX, TIPO_RMX, NR_FISCAL, IDtRS, CRS, CNOP, PRNF, OFE, QTD_IPRNF, IDtEMB, TIPO_EMB, QTD_VOL,
        IDtransp, NR_RMT, DESTINATARIO, ETIQUETA, FC_DT_HR_EM_RMX, IBM, NATUREZA_OPERACAO;
    // the transport of its own pre-note (its transport row and that row's exit control)
    TransporteRemessa transporte;
    // the words of the pre-note's kind and of its specific operation, empty where their code
    // tables hold none
    QString NOME_PRENOTA, OPERACAO_ESPECIFICA;
    // the protocol's process (IDtPSS) and the pre-note's own document data: its type (IDtPRNF),
    // participant, issuer identification, model, situation, series, book entry kind (TLDF, with
    // its book's words LDF), book and validity dates ("yyyy-mm-dd"); each code beside the words
    // the remittance's note shows for it (CodigoDaNota, none for another code). Empty where the
    // protocol or its pre-note holds none.
    QString IDtPSS, TIPO_PROTOCOLO, IDtPRNF, cPART, IDF_EM, IDENTIFICA_EMITENTE, IDmDF, ModDocFiscal, IDsitdf,
        SITUACAODOCFISCAL, SERIE, TLDF, LDF, DT_LDF, DT_VDF;
    bool temNatureza = false;
    plataforma::Valor vRECEITA;
};
ProtocoloMantido LER_PROTOCOLO_REMESSA(long long RMX);

// An item of a live shipment protocol, with its service order (part serial, internal control,
// customer serial, service account, receipt, the divergent part number of its restriction),
// product (code, name, NCM, origin, its sector's name), status text and the party of the
// protocol's pre-note: its kind ("CLIENTE", "SUBCLIENTE", "FORNECEDOR", "EMPRESA") and the name of
// the customer row of its code (the branch name of a branch row). The entry invoice's date
// "dd/mm/yyyy" and value "##,###,##0.00".
struct ItemProtocolo {
    QString ITEM, NR_NFE, CODIGO, NOME_PRODUTO, PN_CLIENTE, QTDE, OS_ADECLI, SERIE_PECA, CTRL_INTERNO,
        SERIAL_CLIENTE, QTD_VOL, SIT_ITEM, CODPROD, CCSP, RMR, NCM, ORIG, IDpRnf, NR_OCC, LSTR, STATUS;
    QString SETOR, TIPO_RAZAO, RAZAO, DT_NFE, vNFE, PN_DIVERGE;
    // the item as the remittance's related-data grid lists it: each at its grid column (the 37
    // columns of the grid's "AB"/"RELRMX" layout, blank where the protocol writes nothing)
    QStringList celulas() const;
};
// The protocol RMX's items in item order.
std::vector<ItemProtocolo> ITENS_PROTOCOLO(long long RMX);

// Whether the reversal PSE of the live shipment protocol RMX may undo its remittance: for an
// external-repair remittance, while no later step has acted on its records (the invoice issued,
// a position of the supplier or the customer, the return note: RECUSA_POSTERIOR, whose message it
// shows before answering false); any other protocol passes (its gate is the protocol's).
bool VERIFICAR_ESTORNO_REMESSA(const QString& PSE, long long RMX);

// The reversal of a remittance, in one unit of work: the log row ("RMX", the protocol) with one
// detail row per live item naming a service order; the pre-note and its items cancelled (900,
// 'X'); the protocol's header, items and NF-e items deleted; for an external-repair protocol
// (kind 3 under 9665) the positions and live records of the items' service orders, and the
// dispatches of the remittance, back at 382, the records without the remittance's number and
// date, and the remittance record cancelled (900, 'X').
// Steps whose key is missing (no pre-note, no remittance record) are skipped. A later step that
// acted on the remittance's records since (RECUSA_POSTERIOR) refuses it all (core::StatusAlterado,
// with that message). Its first statement
// requires the protocol to stand still at the status the screen read (core::EXIGIR_STATUS): a
// protocol another workstation reversed or moved meanwhile rolls everything back
// (core::StatusAlterado). Runs inside core::PASSO_GUARDADO.
struct EstornoRemessa {
    QString PSE, IDtRMX, CES, JUSTIFICATIVA;
    QString SPS;  // the protocol's status as the screen read it
    long long RMX = 0, NR_FISCAL = 0, NR_RMT = 0;
    std::vector<long long> ordens;  // the service orders of the items, as loaded
};
void ESTORNAR_REMESSA(const EstornoRemessa& estorno);

}  // namespace external_repair
