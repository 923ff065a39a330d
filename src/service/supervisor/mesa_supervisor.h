#pragma once
// The technical supervisor desk's reads and its decision rule: the order as the desk shows it,
// the orders of a work queue, the position status of a picked order, the master-order check of a
// decision, and the decision table that turns a queue and a chosen action into the order's next
// status and codes.

#include "service/comum/cabecalho.h"

#include "platform/codigo.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace service {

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
// The order of the desk, read in one left-joined statement; nothing when the order does not exist.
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

// An order of the queue as its grid line shows it: its place in the list (column 0), then the
// order, code, name, customer part number, party kind ("CLIENTE" for 1, "EMPRESA" for 10), party,
// account, serial, internal control, customer serial, item situation, RMR, the note's number in
// nine digits and date, the days since the entry and the status.
struct LinhaFilaMesa {
    long long ITEM = 0;
    QString NR_OS;
    QStringList texto;  // the cells from column 1 on, the order first
    QStringList celulas() const { return QStringList{QString::number(ITEM)} + texto; }
};
// The live orders of the queue as grid lines, in order. A criterion that is not a number matches
// nothing.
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
    plataforma::CodigoLido<plataforma::Processo> PSE{"PSE"};  // the queue
    QString PROCESSOSTEC;  // process text of the chosen action
    QString CODSTEC;       // support code of the chosen action
    QString IBM;           // customer-specific handling "S"/"N"
    plataforma::CodigoLido<plataforma::Status> SPS{"SPS"};  // the order's status
    // out (in: the order's loaded values)
    plataforma::CodigoLido<plataforma::Status> SPS_NEW{"SPS_NEW"};
    QString SITOS;
    QString SPROD;
    QString StDev;
    QString DM;
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};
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

// The account a return without repair gives a unit: its own with the hundreds digit CENTENA in
// front ("3" for a return of the customer's own handling, "5" for the others) for the accounts
// 11, 12, 13, 15, 16, 17 and 19; any other account keeps its own. And the other way: the unit's
// own account of an account a return gave it; any other account is its own.
QString CONTA_DA_DEVOLUCAO(const QString& CENTENA, const QString& CCSP);
QString CONTA_ANTES_DA_DEVOLUCAO(const QString& CCSP);

// Every status the decision table can write, ascending: each row's own status and the one of
// "INCLUIR_RMA" (the installation needs a status row, with its queue, for each).
std::vector<long long> STATUS_DA_MESA();

// What choosing an action of support code STEC (compared as text) does on the desk: "Terceriza"
// takes the place of "Salvar" (27, 13); the service status becomes STS (25 for 26, 20 and 19; 35
// or 36 with the guidance of 22 to 28); GUIA is the guidance shown (29 shows its guidance and
// keeps the status); 7 asks for the return status. Any other code does nothing more.
struct EscolhaAcao {
    bool terceiriza = false;
    QString STS;   // empty: unchanged
    QString GUIA;  // empty: none
    bool devolucao = false;
};
EscolhaAcao ESCOLHA_DA_ACAO(const QString& STEC);

// What a decision needs besides its action, from the chosen process text, the report's service
// status and the support code: nothing for an outsourcing ("08-TERCERIZAR SERVIÇO"); with status 5
// the master order in situation and the evaluation; otherwise, with support code 7, the return
// status.
enum class ExigenciaDecisao { NADA, MESTRE_E_AVALIACAO, DEVOLUCAO };
ExigenciaDecisao EXIGENCIA_DA_DECISAO(const QString& PROCESSOSTEC, const QString& STS, const QString& CODSTEC);

// The outsourcing a unit's service account makes: an RMA to the supplier for accounts 18 and 2
// (else an outsourcing), and the support code the "Terceriza" shortcut gives: 13 for accounts 2
// to 9, 14 for the account written "19", none (the chosen code stays) for any other.
bool TERCEIRIZACAO_RMA(const QString& CCSP);
std::optional<QString> STEC_DA_TERCEIRIZACAO(const QString& CCSP);
// The type of the external-repair record an outsourcing creates: 3 for an RMA or a control kind
// "GRMA", 2 for "GTER", 1 otherwise.
QString TIPO_CTRLEPF_DA_TERCEIRIZACAO(bool rma, const QString& CTRLS);

}  // namespace service

namespace service {

// The position statuses a queue lists, ascending; none for a queue whose list sets no status
// condition (the outsourcing queue, whose unit is typed, among them).
struct StatusFila {
    std::vector<long long> status;
    bool contem(long long sps) const;
    bool contem(const QString& sps) const;
};
std::optional<StatusFila> STATUS_DA_FILA(const QString& PSE);

// The decision buttons the desk shows for an order picked in a queue: nothing without a service
// code; the outsourcing queue its shortcut; "Concluir" for a unit at a status the queue lists,
// whatever its account; for a unit typed at another status, the rows of the account groups that
// name that status (the first group that holds the account). A unit of service 12 and account 18
// shows the RMA at 201 or 340, else "Concluir" at 232, in every queue.
struct BotoesDecisao {
    bool concluir = false, terceiriza = false, rma = false, alterar = false;
    bool nenhum() const { return !concluir && !terceiriza && !rma && !alterar; }
};
BotoesDecisao BOTOES_DA_DECISAO(const QString& PSE, const QString& CS, const QString& CCSP, const QString& SPS);

// The actions a decision of the queue offers, in the order the list shows them: the external
// repair's three for 2075, the catalogue's technical-support solutions that can be saved for 2069
// (those whose action's support code gives the unit its next status), the account's
// own actions for 2070, the supplier's-warranty two for 2079 with the return without repair (of
// the customer's own handling too, IBM "S"), and for every other queue the general list (its
// return by the customer's handling, IBM "S"; the queue of refused supplier budgets, 2076, offers
// a customer with its own handling the plain return as well) with the account's actions that the
// general rows decide, and in the RMA queue (2074) the catalogue's actions of its codes (22, 23)
// of every account or of the unit's.
std::vector<QString> ACOES_DA_FILA(const QString& PSE, const QString& CCSP, const QString& IBM);

// What the desk says where it cannot decide a unit (nothing is written): no decision of the queue
// for the unit's account and status (at the pick), no action for its account (at "Concluir"), an
// action that gives the unit no next status or the one it stands at (at "Salvar"). Each names the
// queue, the unit's account and status, and where the unit goes on: the process that lists the
// transfer the unit NR_OS travels on (services::PROCESSO_DA_RME_DA_UNIDADE), else the other queues
// that list its status, else the process its status waits for, else that it waits for no decision
// of the supervisor.
QString RECUSA_SEM_DECISAO(const QString& PSE, const QString& CCSP, const QString& SPS, const QString& NR_OS = {});
QString RECUSA_SEM_ACAO(const QString& PSE, const QString& CCSP, const QString& SPS, const QString& NR_OS = {});
// Nothing when the decision gives a next status other than the unit's own.
std::optional<QString> RECUSA_SEM_PROXIMO_STATUS(const Decisao& d, const QString& ACAO);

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
// position, remittance note, exit control and exit protocol, the supplier's position, the
// supplier's budget (consulta::LER_ORCAMENTO_CTRLEPF) and the return. A step shows its user's
// name with its date and time. Without a live record every label
// is empty and LBLNR_CTRLEPF "0".
std::vector<std::pair<QString, QString>> HISTORICO_CTRLEPF(long long NR_OS);

}  // namespace service
