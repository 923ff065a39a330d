#pragma once
// The service-order maintenance: the reversal of a recorded step of a service order (the
// technician's posting, the supervisor's technical-report and warranty positions, the
// technician's budget, the outsourcing and its position). The reasons of a process, the
// restriction check, the two loaders of the order and its external-repair record, the next-status
// rule and the four writers. The screen runs the re-check, the log row and the writer of a
// reversal in one unit of work (KORVANTE_FRMCMER_SERVICO::BTESTORNAR_Click).

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace service::manutencao {

// --- the processes

// The six reversals (each with its question and writer) and the two processes that only
// resolve the typed number through the gate.
bool EH_ESTORNO(long long PSE);      // 9600-9603, 9606, 9607
bool RESOLVE_ORDEM(long long PSE);   // the reversals, 9604 and 9605
bool MOSTRA_CTRLEPF(long long PSE);  // 9600, 9602, 9603, 9606, 9607
// The reprint processes of the list (their button is offered, it prints nothing).
bool EH_REIMPRESSAO(const QString& SEL);
// The first part of the question asked before the reversal of PSE ("" for no reversal).
QString PERGUNTA_ESTORNO(long long PSE);
// What the screen says once the gate admitted order NR_OS under a process of its list that names
// a reversal and has none here (9604, the supervisor's budget): why nothing is reversed and where
// the step is taken back, or that no step of this program takes it back. Empty for a process the
// screen reverses, and for one that names no reversal (9605, the order looked up).
QString SEM_ESTORNO(long long PSE, long long NR_OS);

// --- the reasons

struct MotivoEstorno {
    QString STATUS;  // the text the list shows
    long long CES;   // its code
};
// The live reasons of process PSE, in the order of their texts (Null texts left out).
std::vector<MotivoEstorno> LISTAR_MOTIVOS_ESTORNO(long long PSE);

// --- the restriction check of 9600 and 9603

// The order of the live restriction of order NR_OS; nothing when it has none.
std::optional<long long> BUSCAR_RESTRICAO_ATIVA(long long NR_OS);

// --- the loaders (one read-only statement each; a join that gives several rows puts the live
// rows first, then the newest)

// The live order NR_OS as the maintenance screen shows it: every text as read ("" for Null), the
// dates as "dd/mm/yyyy" and the time as "HH:mm:ss".
struct OsPosicao {
    QString NR_OS, RMR, NR_DF, CODIGO, PARTN, NOME_PRODUTO, NOME_SETOR, CTRL_INTERNO, SERIE_PECA, CCSP, NOME_CCSP, CS,
        NOME_SERVICO, DM, SIT_ITEM, RAZAO_SOCIAL, USUARIO, S_PROD, SITPROD, SIT_OS, SITOS, SPS, STATUS, NRFE,
        TIPO_CTRLEPF, PN_CLIENTE, SERIAL_CLIENTE, PN_DIVERGE;
    QString DT_DF, DT_EM, HR_EM;
    QString NR_CTRLEPF, IDtCTRLEPF;  // "0" when the order has no external-repair record
    std::optional<long long> CMZ;    // the return note's charge flag (1: charged)
    std::optional<QDate> ENTRADA;    // the entry date
};
// The live order NR_OS (SIT_REG 'E') with its ticket, position and texts, entry document and
// customer, account and service, product, sector, part numbers, receiving user, external-repair
// record (whatever its SIT_REG), status text, restriction and return note. Nothing when there is
// no such order.
std::optional<OsPosicao> CARREGAR_OS_POSICAO(long long NR_OS);

// The external-repair record of an order as the maintenance screen shows it: every text as read
// ("" for Null); a step is "name - date - time" (empty when the step has not been recorded).
struct CtrlepfOs {
    QString NR_CTRLEPF, IDtCTRLEPF, TIPO_CTRLEPF, CONTA_SERFOR, STATUS, NR_ENVIO, FORNECEDOR, NR_RMT, RMX, NR_FISCAL,
        NR_CTRLS, TIPO_CTRLS, NR_ERM, sREP, POSICAO_REPARO, RMR;
    bool temTipo = false;                           // the record names its type (IDtCTRLEPF not Null)
    QString ETAPA_CTRLEPF, ETAPA_ENVIO, ETAPA_RMT;  // "name - date-time" with its user code
    QString ETAPA_RMX, ETAPA_RPP, ETAPA_EPP, ETAPA_NFE, ETAPA_RNF, ETAPA_LNF, ETAPA_CTRLS, ETAPA_ERM;
    QString NOTA_REMESSA, NOTA_RETORNO;  // "number - dd/mm/yyyy", the number alone without a date
    QString SAIDA;                       // "dd/mm/yyyy - HH:mm:ss" of the protocol's end
};
// The external-repair record of order NR_OS that is not cancelled, with its type, supplier
// account, repair position, status text, dispatch batch, remittance with supplier, shipment
// protocol and position, fiscal document and own NF-e, exit control with its protocol and type,
// and the user name of every step. Nothing when there is none.
std::optional<CtrlepfOs> CARREGAR_CTRLEPF(long long NR_OS);

// --- the next-status rule

// What the loaders left for the rule to read (SPS: the status the order stands at).
struct EstadoEstorno {
    QString CCSP, CS, sREP, SITOS, SPROD, SPS;
};
// The codes a reversal writes; an empty one is not written. `recusa`: the reversal has no status
// to give the order back (a repair position no return takes, or the status it stands at already),
// and this is what the user reads; nothing is written.
struct ProximoEstado {
    QString SPS_NEW, SITOS, SPROD, SIT_ITEM_NEW, CCSP;
    QString recusa;
};
// The budget bench's units (account 13) and the technician's budget go back to the budget bench's
// queue (203), where the laboratory's release puts them.
ProximoEstado ATUALIZAR_STATUS_MERIDANO(long long PSE, const EstadoEstorno& e);

// --- the reversal

// Inside the unit of work the reversal runs in: locks the live position of order NR_OS, asks the
// user's level again (a reversal is the supervisor's, level 2 and up, as his live account rows
// stand now) and the gate with the process and the key kind (each shows its own message on a
// refusal). True when both still admit the step on that same order.
bool CONFIRMAR_PASSO(long long PSE, const QString& TIPO_CHAVE, long long NR_OS);

// The four writers: every update touches the live rows of the order and keeps them live, and
// leaves out a column whose value is empty; a removal takes every live row of the order. A writer that
// gives the order a status puts its workflow rows back in that status's queue, as the step
// forward to it would.
void ESTORNAR_POSICAO_OS_STECNICO(long long NR_OS, const ProximoEstado& p);  // 9600, 9601, 9602
void ESTORNAR_POSICAO_GARANTIA(long long NR_OS, const ProximoEstado& p);     // 9607
void ESTORNAR_TERCERIZACAO(long long NR_OS, const ProximoEstado& p);         // 9606
void ESTORNAR_ORCA_TECNICO(long long NR_OS, const ProximoEstado& p);         // 9603
// The writer of reversal PSE (the four above by process: 9603, 9606, 9607, the others the
// technician's and the supervisor's positions), under its own error code and name. It asks the
// supervisor's level again: a user below it is told so and the action stops
// (plataforma::AcaoInterrompida), its unit of work rolled back.
void ESTORNAR_OS(long long PSE, long long NR_OS, const ProximoEstado& p);

// What a saved reversal says: the order and the status it stands at now, the reversal's own or,
// when the reversal gives none, the status it was loaded with ("ORDEM DE SERVIÇO NR >>>> 39514
// ESTORNADA COM SUCESSO - STATUS >> 250-…").
QString MSG_ESTORNO_GRAVADO(long long NR_OS, const QString& SPS_NEW, const QString& SPS);

}  // namespace service::manutencao
