#pragma once
// The service-order inquiry's record as the screen shows it: the order and each section of its
// tabs, read by the statements of consulta_os.h and converted once here. Every text is in its
// shown form (nothing for Null; dates "dd/mm/yyyy", times "hh:mm:ss"); a step is one line
// "name<sep>dd/mm/yyyy<sep>hh:mm:ss", empty where the inquiry shows none.

#include "service/comum/cabecalho.h"
#include <QString>

#include <optional>

namespace service::consulta {

using Texto = std::optional<QString>;

// The order on the tab "OS" with its product, customer, account and position texts.
struct OsConsulta : CabecalhoOs {
    Texto NR_NFE, USUARIO_OS, PN_DIVERGE;
    Texto CCSP;
    Texto SITPROD, SITOS, SPS, STATUS_MERIDANO;
    QString DT_NFE, DT_EM, HR_EM;
};
std::optional<OsConsulta> LER_OS_CONSULTA(long long NR_OS);

// The laboratory tab: the service record, its technician and parts sale.
struct OsLaboratorio {
    QString TDA;  // the defect kind as stored ("S" fixed, "I" intermittent)
    Texto OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NOME_STS, CTR, NOME_CTR, TECNICO, OSVDA;
};
std::optional<OsLaboratorio> LER_OS_LABORATORIO(long long NR_OS);

// The restriction tab: its steps (by the user's code, or for TRI and PRI by the user's name, as
// "name - date - time", empty without that user, date or time) and its documents; the kind and
// situation of the restriction as "code - name" (the code alone without its name, empty without
// the code), its observation, the customer's information and the processing with their texts,
// and the impact report's kind, loss and action plan.
struct OsRestricao {
    QString RSTR, SVEM, IVEM, ERI, TRI, PRI, IROC, PROC;
    Texto VEM_IBM, NR_LACRE, NR_RI, NR_OCC, OCC, LSTR, CP_IBM, PS_IBM, SPGIBM, SI_IBM;
    QString DT_PVEM;
    QString RESTRICAO, SITUACAO;
    Texto OBS_RSTR, CONTATO, CANAL_INFO, MSG_INFO, POS_CLI, OBS_PROC, TIPO_IMPACTO, DESCRICAO_PERDA, PLANO_ACAO;
};
std::optional<OsRestricao> LER_OS_RESTRICAO(long long NR_OS);

// The external-repair tab: the record, its registering step ("name - date-time", empty without
// date, time or user) and its account and status texts.
struct OsCtrlepf {
    Texto NR_CTRLEPF, IDtCTRLEPF, TIPO_CTRLEPF, cCSF, CONTA_SERFOR, SPS, STATUS;
    QString ETAPA;
};
std::optional<OsCtrlepf> LER_OS_CTRLEPF(long long NR_OS);

// The supplier's budget on the external-repair record NR_CTRLEPF as the supervisor desk's and
// the inquiry's budget pages show it: the value to invoice ("###,###,##0.00"), the situation as
// "code - text", who entered it ("name - dd/mm/yyyy - hh:mm:ss", empty without the user, date or
// time), the supplier's service text and observation, and the customer's answer as "answer -
// dd/mm/yyyy - hh:mm:ss" (empty without an answer). Nothing when the record does not exist or
// holds no budget yet (no situation, value or budget date).
struct OrcamentoCtrlepf {
    QString VALOR, SITUACAO, ETAPA, POSICAO_CLIENTE;
    Texto DESCRICAO, OBSERVACAO;
};
std::optional<OrcamentoCtrlepf> LER_ORCAMENTO_CTRLEPF(long long NR_CTRLEPF);

// The quality-control approval and the packing step as "name-date - time" (empty without the
// user's name); nothing without the position's row.
std::optional<QString> LER_ETAPA_CTRLQ(long long NR_OS);
std::optional<QString> LER_ETAPA_EMBALAGEM(long long NR_OS);

// The exit tab: the documents and each step as "name-date - time" (empty without the user's name).
struct OsSaida {
    Texto NR_FISCAL, RMX, NR_CTRLS, TIPO_CTRLS, NR_ERM;
    QString ETAPA_RMX, ETAPA_RPP, ETAPA_EPP, ETAPA_LDP, ETAPA_SPRNF, ETAPA_ENF, ETAPA_RNF, ETAPA_LNF, ETAPA_CTRLS,
        ETAPA_ERM;
    Texto NOTA_FISCAL;  // "number - dd/mm/yyyy"; nothing without the exit document
    QString SAIDA;      // "dd/mm/yyyy - hh:mm:ss", empty without the finishing date
};
std::optional<OsSaida> LER_OS_SAIDA(long long NR_OS);

// The detail tab: the return note's purchase order, its item and the lastro.
struct OsDetalhe {
    Texto NR_OCC, OCC, ITEM, SPGIBM, PS_IBM, LSTR;
};
std::optional<OsDetalhe> LER_OS_DETALHE(long long NR_OS);

}  // namespace service::consulta
