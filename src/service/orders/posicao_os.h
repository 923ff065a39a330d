#pragma once
// What the service-order position screen reads beyond the order and its report: the candidate
// lists of its processes with the action word each row carries, the customer of an order, the
// pending return items a no-repair unit may be related to, the restriction names of an item
// situation, and the next status of the restriction process.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace service {

// The candidate units of a process (324 availability records waiting to return, 322 live orders
// whose item is "OK", 323 orders whose item is "OK" and not finished, 326 orders whose report is
// pending), ordered by order number, each with NR_OS, CTRL_INTERNO, SERIE_PECA, RAZAO_SOCIAL (the
// customer), PARTNUMBER (the customer part number where the list has one), CODIGO and RMR (322
// only); nothing for any other process. Opens and closes the shared connection.
struct CandidatoPosicao {
    QString NR_OS, CTRL_INTERNO, SERIE_PECA, RAZAO_SOCIAL, PARTNUMBER, CODIGO, RMR;  // "" for Null
};
std::optional<std::vector<CandidatoPosicao>> CANDIDATOS_POSICAO(long long PSE);

// The action word a candidate row carries for the process code and the process caption chosen.
QString ACAO_CANDIDATO(long long PSE, const QString& SELECAO);

// A unit of the candidate grid as its line shows it: the order (column 0), internal control,
// the action word or mark (column 2: "EMITIR", "SIM" or empty), serial, customer, part number,
// code (column 7) and, where the list carries it, the RMR (column 9).
struct LinhaCandidato {
    CandidatoPosicao unidade;
    QString acao;
    bool comRmr = true;
    QStringList celulas() const;
};

// The order's customer as read ("" for Null): CRS and TIPO_RS of the order and CMZ of its
// customer register.
struct ClienteOs {
    QString CRS, CMZ, TIPO_RS;
};
// The customer of order NR_OS; nothing when the order does not exist.
std::optional<ClienteOs> CLIENTE_DA_OS(long long NR_OS);

// The customer's return items not yet billed of the part number (class 'CLIENTE', DM 'N', item
// "OK", service 1): of every party under the headquarters code CMZ when the customer's class is
// "MATRIZ" or "FILIAL", else of the party CRS; an empty code finds nothing. NR_OS, CTRL_INTERNO,
// by order number.
struct PendenciaFiscal {
    QString NR_OS, CTRL_INTERNO, SERIE_PECA;
    QString NOTA;  // "number - date" of the entry note
    // Its line of the pending items' grid: order, internal control, serial, note (the customer's
    // column stays empty).
    QStringList celulas() const { return {NR_OS, CTRL_INTERNO, SERIE_PECA, NOTA}; }
};
std::vector<PendenciaFiscal> PENDENCIAS_FISCAIS(const QString& PN_CLIENTE, const QString& TIPO_RS, const QString& CMZ,
                                                const QString& CRS);

// What the position screen says over order NR_OS it shows under a process whose caption names a
// reversal ("06-ESTORNAR", "ESTORNAR RESTRIÇÃO"): the screen records nothing, and the step is
// reversed by the supervisor's maintenance, named with its menu path (the restriction goes with
// the desk's position that wrote it), or there is nothing to reverse. Empty for the other captions.
QString SEM_ESTORNO_NA_POSICAO(const QString& SELECAO, long long NR_OS);

// The restriction names of an item situation, as the register holds them.
QStringList NOMES_RESTRICAO(const QString& SIT_ITEM);

// The restriction process's next status (process 322 only): customers with their own handling
// "S" 310; "DIVERGENTE" 300, "S/C REPARO" 302, "SEM REPARO" 304, "AUSENTE" 306, "S/CONSERTO" with
// the code "12" 334; anything else, and any other process, keeps ATUAL.
QString PROXIMO_STATUS_POSICAO(long long PSE, const QString& IBM, const QString& SITUACAO, const QString& CODIGO,
                               const QString& ATUAL);

}  // namespace service
