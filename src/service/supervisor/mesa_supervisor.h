#pragma once
// The technical supervisor desk's reads and its decision rule: the order as the desk shows it,
// the orders of a work queue, the position status of a picked order, the master-order check of a
// decision, and the decision table that turns a queue and a chosen action into the order's next
// status and codes.

#include "service/comum/cabecalho_os.h"
#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace service {

// The order of the desk with everything it shows (first row of one left-joined statement; no row
// when the order does not exist).
plataforma::db::Recordset CARREGAR_OS_MESA(long long NR_OS);

// The order of the desk in its shown form (nothing for Null).
struct OsMesa : CabecalhoOs {
    using Texto = std::optional<QString>;
    Texto NR_NFE, DT_NFE, IDtRS, DT_EM, HR_EM, USUARIO_OS, OBS_DEFAPRESENTADO, OBS_CONCLUIR, NDF, OSVDA, ZUZIV,
        PN_DIVERGE, NOME_TECNICO_LAUDO, OBSERVACAO;
    Texto CCSP, CF_TEC, NOME_TECNICO, SITPROD, SITOS, SPS, STATUS_MERIDANO, STS, NOME_STS, CTR, NOME_CTR;
    QString TDA;                                  // "FIXO" for S, "INTERMITENTE" for I, else empty
    QString DETALHE;                              // the no-repair detail, empty for Null
    QString DATA_LAUDO;                           // "dd/mm/yyyy-hh:mm:ss" of the report, empty without its date
    bool CHK[4] = {};                             // the report's marks CHK1..CHK4 "S"
    std::optional<long long> DIAS_DESDE_ENTRADA;  // whole days from DT_EM to today
};
// CARREGAR_OS_MESA's row as a record; nothing when the order does not exist.
std::optional<OsMesa> LER_OS_MESA(long long NR_OS);

// The criteria of a work queue as the desk's search panel holds them (empty: no condition).
struct FiltroFila {
    QString PSE;     // the queue: selects the position status
    QString CRS;     // party of the return note
    QString NR_NFE;  // return-note number
    QString DT_NFE;  // return-note date "yyyy-mm-dd"
    QString CODPROD;
    QString cSetor;
    QString cDepto;
    QString ORDENAR;  // "Razão Social", "Ordem de Serviço", "PN Cliente"; any other: no order
};

// The live orders of the queue with the grid's columns (NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE,
// IDtRS, RAZAO_SOCIAL, CCSP, SERIE_PECA, CTRL_INTERNO, SERIAL_CLIENTE, SIT_ITEM, RMR, NR_NFE,
// DT_NFE, DT_EM, STATUS). A criterion that is not a number matches nothing.
plataforma::db::Recordset CARREGAR_FILA_MESA(const FiltroFila& filtro);

// An order of the queue as its grid line shows it, from the second column on: the order, code,
// name, customer part number, party kind ("CLIENTE" for 1, "EMPRESA" for 10), party, account,
// serial, internal control, customer serial, item situation, RMR, the note's number in nine
// digits and date, the days since the entry and the status.
using LinhaFilaMesa = std::vector<QString>;
// CARREGAR_FILA_MESA's rows as grid lines, in order.
std::vector<LinhaFilaMesa> LER_FILA_MESA(const FiltroFila& filtro);

// The position status of the order (none without a position row).
std::optional<QString> STATUS_POSICAO_OS(long long NR_OS);

// The status text of the order's master order when it has one that is not in situation 'E';
// none when the order names no master or the master does not exist.
std::optional<QString> MESTRE_FORA_DE_SITUACAO(long long NR_OS);

// What the decision table reads and writes, as the desk's labels hold it.
struct Decisao {
    // in
    QString PROCESSO;      // the screen's state
    QString PSE;           // the queue
    QString PROCESSOSTEC;  // process text of the chosen action
    QString CODSTEC;       // support code of the chosen action
    QString IBM;           // customer-specific handling "S"/"N"
    QString SPS;           // the order's status
    // out (in: the order's loaded values)
    QString SPS_NEW;
    QString SITOS;
    QString SPROD;
    QString StDev;
    QString DM;
    QString CCSP;
    QString SITITEM;
};

// True for the queues whose decisions have rows of their own in the decision table (support,
// warranty and RMA); every other queue decides by the general rows.
bool FILA_PROPRIA(const QString& PSE);

// The supervisor's decision table. "INCLUIR_RMA" gives 256 and nothing else; any state other than
// "CONCLUIR"/"CONCLUIR_OSI" changes nothing. A decision starts from the order's own status (so an
// action the table gives no status keeps the order where it is) and an empty return status, then
// applies the first row of its queue and action.
void ATUALIZAR_STATUS_MERIDANO(Decisao& d);

// Every status the decision table can write, ascending: each row's own status and the one of
// "INCLUIR_RMA" (the installation needs a status row, with its queue, for each).
std::vector<long long> STATUS_DA_MESA();

}  // namespace service

namespace service {

// The supervisor's action of that name in the catalogue OSZTR_STSTEC (first row, any record
// state): its support code STEC and process text PROCESSO; none without a row.
struct AcaoStec {
    QString STEC;
    QString PROCESSO;
};
std::optional<AcaoStec> BUSCAR_ACAO_STEC(const QString& NOME_STEC);

// The catalogue's live actions of the account (a whole number; none for any other text) that a
// general queue decides, its process being one of the general rows that give a status, by name:
// a general queue offers them after its own list (an internal production unit its discard).
std::vector<QString> ACOES_GERAIS_DA_CONTA(const QString& CCSP);

}  // namespace service

#include <utility>
#include <vector>

namespace service {

// The labels of the external-repair page for the order's newest live record (SIT_REG other than
// 'X'), each with its text: the record, its dispatch, remittance, shipment protocol and its
// position, remittance note, exit control and exit protocol, the supplier's position and the
// return. A step shows its user's name with its date and time. Without a live record every label
// is empty and LBLNR_CTRLEPF "0".
std::vector<std::pair<QString, QString>> HISTORICO_CTRLEPF(long long NR_OS);

}  // namespace service
