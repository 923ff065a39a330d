#pragma once
// The records a supervisor's decision leaves on a service order, written from what the desk holds
// (the loaded order and the decision, as texts): the position, the supervisor's decision row, the
// order and its return-note rows, the receipt protocol's workflow row, the stock-for-sale item of
// a unit taken from stock, the support requests, the restriction with its timeline, the
// availability record and the customer note.
//
// Each writer opens the "MERIDANO" connection, joins the unit of work its caller holds open, and
// closes the connection before it returns. A record kept once per order or per protocol is found
// and written under a lock, so two workstations never add it twice. Dates are today, times the
// clock's, the user the session's; an empty text is stored as Null.

#include "platform/codigo.h"

#include <QString>

namespace service {

struct DecisaoMesa {
    // the order as loaded
    QString NR_OS, RMR, NR_NFE;
    QString DT_NFE;  // "dd/mm/yyyy"
    QString IDtRS, CRS, CMZ;
    plataforma::CodigoLido<plataforma::Servico> CS{"CS"};
    QString CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE, IBM;
    plataforma::CodigoLido<plataforma::Status> SPS{"SPS"};  // the status it was loaded with
    // the decision
    plataforma::CodigoLido<plataforma::Processo> PSE{"PSE"};  // the queue
    plataforma::CodigoLido<plataforma::Status> SPS_NEW{"SPS_NEW"};
    QString SITOS, SPROD, StDev, DM;
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};
    QString SIT_ITEM;    // the return status chosen
    QString CODSTEC;     // the support code of the action
    QString ACAO;        // the action's text as chosen
    QString OBSERVACAO;  // the supervisor's remark
    QString AVALIACAO;   // the evaluation of the technician's report
    QString CFS;         // the desk's form code
    QString FILA;        // the queue's caption
    // the external-repair record
    QString IDtCTRLEPF;     // its type
    QString CTRLS;          // its control kind ("TERZ", "GTER", "RMA", "GRMA")
    QString OBS_ENVIOSTEC;  // the note for the dispatch
};

// The position: product and order situations and return status when given, and the next status
// (an empty one keeps the stored status).
void GRAVAR_OS_ARQUIVO_POSICAO_MESA(const DecisaoMesa& d);
// One decision row of the supervisor (support code, remark, evaluation, queue, status).
void GRAVAR_OS_ARQUIVO_POSICAO_STEC(const DecisaoMesa& d);
// The order: its return mark ('R' unless the loaded mark is "X", then 'N'; 'R' always for the
// queue that blocks a return for time), the account and the
// return status when given, and SIT_REG 'E'.
void GRAVAR_OS_MESA(const DecisaoMesa& d);
// Every return-note row of the order: account, mark and return status when given, SIT_REG 'E'.
void GRAVAR_FISCAL_LFRELRETORNO(const DecisaoMesa& d);
// The unit's own workflow row ('OS') follows the decision as the bench's steps move it: the status
// the position took (none: it stays), the process that follows it and its text
// (services::fluxo_trabalho::MUDAR_STATUS_OS).
void GRAVAR_FLUXO_TRABALHO_OS(const DecisaoMesa& d);

// The receipt protocol's workflow row ('RMR'), one per protocol: inserted with the process that
// follows the next status, or every such row updated. Answers that process (0 when the status
// has none). Nothing is written for an order without a receipt protocol.
long long GRAVAR_FLUXO_TRABALHO_RMR(const DecisaoMesa& d);
// The receipt items and the stock-for-sale item of a unit the order took from stock (its lowest
// linked item): the items take the order and the next status (finished, 999, for the RMA to the
// supplier, code "23", whose unit goes on under its order); the stock item 130 for support code
// "22", 113 for "23".
void GRAVAR_DEREC_RMR_RELDADOS(const DecisaoMesa& d);
// The order's support requests take the support code (nothing without a code).
void ATUALIZAR_OS_STEC_SUPORTE_TECNICO(const DecisaoMesa& d);
// The order's restriction and its timeline, each inserted once.
void GRAVAR_OS_ARQUIVO_RESTRICAO(const DecisaoMesa& d);
void GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(const DecisaoMesa& d);
// The availability record, unless a live one exists.
void GRAVAR_OS_DISPONIVEL(const DecisaoMesa& d);
// A unit released for shipping (450) that the decision takes elsewhere is no longer available to
// leave: its live availability row goes, as a reversal of the decision takes it (a closed row
// stays); the step that releases it again writes a new one. Nothing for any other decision.
void RETIRAR_OS_DISPONIVEL(const DecisaoMesa& d);
// A new external-repair record of the order (supplier account 0, the order's next status, its
// kind and the order as its controlled document). Answers its number, the key of its own insert.
long long GRAVAR_OS_CTRLEPF(const DecisaoMesa& d);
// The customer note of the status the order was loaded with; none where no note is defined.
void GRAVAR_OS_INFOSERVICE(const DecisaoMesa& d);

// What a saved decision says: the order and the status the decision wrote, with its text
// ("ORDEM DE SERVIÇO NR >>>> 28701 GRAVADA COM SUCESSO - STATUS >> 450-LIBERADO P/EXPEDIÇÃO").
QString MSG_DECISAO_GRAVADA(const DecisaoMesa& d);

}  // namespace service
