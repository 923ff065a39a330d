#pragma once
// The technical budget of a service order: the next status of the budget bench's steps, the
// workflow comments and customer notes those steps leave, the writers of the budget (OS_ORCA) and
// of its position (OS_ORCA_POSICAO), and the order with its budget as the budget screens load it.
// The other records of a step (position, history, time sheet, service record, technical report,
// workflow row, notes) are the bench's writers of bancada_registros.
//
// Each writer opens the "MERIDANO" connection and closes and releases it before it returns, and
// joins the caller's unit of work. The budget and its position are kept once per order: each is
// looked for with the order's row locked and inserted or updated. Texts are stored as typed (Null
// when empty), codes that are no whole number as Null; dates are today and times the clock's; the
// user is the session's.

#include "service/bench/bancada_registros.h"

#include <QString>

#include <optional>

namespace service {

// --- next status

struct EntradaStatusOrcamento {
    QString PROCESSO;  // the action word
    QString pOTec;     // the technician's budget position (os_orca_ptec)
    QString STS;       // the service status of a finished repair ("24")
};
// The decision table of the budget bench: a start or restart of the budget 210, of the repair
// 230; a stop 213 or 223; the budget ready by position (5 → 264, 6 → 239, 9 → 240, any other or
// none → 260); the repair finished with service status 24 → 400. Nothing for any other step: the
// next status stays the order's own.
std::optional<long long> PROXIMO_STATUS_ORCAMENTO(const EntradaStatusOrcamento& e);

// --- the texts a step leaves

// The comment of a workflow row the step creates: "TECNICO INICIANDO O ORÇAMENTO" for the
// budget's start, none for any other step.
std::optional<QString> COMENTARIO_NOVO_FLUXO_ORCAMENTO(const QString& PROCESSO);
// The comment an existing workflow row takes; nothing keeps the stored one (a finish whose
// service code CS is not 1).
std::optional<ComentarioFluxo> COMENTARIO_FLUXO_ORCAMENTO(const QString& PROCESSO, const QString& CS);
// The customer note of a step: only a finished repair of repair situation 1 has one, by its
// service account (30 the internal production unit, any other quality control).
std::optional<TextoInfoService> TEXTOS_INFOSERVICE_ORCAMENTO(const QString& PROCESSO, const QString& SPR,
                                                             const QString& CCSP);

// --- the budget and its position

struct OrcamentoOs {
    QString PROCESSO;  // "ORCATEC" (the budget ready) or "FINALIZAR" (the repair finished)
    QString NR_OS;
    QString DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC;
    QString pOTec;
    QString HR_TPRV;  // the hour box as shown: "__:__" (or "") is none
    bool DIVERGE = false;
    QString OBS_DIVERGE;
    QString SPS_NEW;  // the next status
};
// The order's budget: inserted with the technician's findings (the description in both
// description columns, the divergence "S"/"N" with its note only when divergent), or updated with
// the next status; an update of a budget made ready again ("ORCATEC") also takes the technician's
// findings. The supervisor's columns are never written here.
void GRAVAR_OS_ORCA(const OrcamentoOs& o);

// The budget's position: SIT_ORCA 1 with the budget's start stamp when the order has none, and
// the stamp of the step (the budget's start or restart ITOR, ready FTOR, the repair's start or
// restart TECROA, its finish TECFOR); the user column is left out when there is no user.
void GRAVAR_OS_ORCA_POSICAO(const QString& PROCESSO, const QString& NR_OS);

// The budget under way on order NR_OS thrown away (the bench's ABORTAR): the order goes back to
// the budget bench's queue (203), where a technician starts its budget again, and its budget rows
// (the budget, its off-table marks and its position) are deleted, as the reversal of the
// technician's budget does. The caller runs it as a guarded step of the order at 210.
void EXCLUIR_ORCAMENTO_EM_ANDAMENTO(long long NR_OS);

// --- the order as the budget screens load it

// The order as the budget screens show it (nothing for Null).
struct OsOrcamento {
    using Texto = std::optional<QString>;
    // the order, its product, customer and position
    Texto NR_OS, RMR, NR_DF, DT_DF, CODPROD, CODIGO, PARTN, EQP, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, CS,
        NOME_SERVICO, DM, SIT_ITEM, CRS, CMZ, RAZAO_SOCIAL, DT_EM, HR_EM, USUARIO_OS, NRFE, NDF, OSVDA;
    Texto cSetor, NOME_SETOR, CCSP, NOME_CCSP, S_PROD, SITPROD, SIT_OS, SITOS, SPS, STATUS_MERIDANO;
    // the budget: the technician's findings, position, hours and divergence, the external repair
    Texto DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVICO, DESCRICAO_SERVTEC, SIT_ORCA, SITUACAO_ORCA, pOTec,
        POSICAO_ORCA, HR_TPRV, CF_TEC, NOME_TECNICO, CTRLEPF, NR_CTRLEPF;
    bool DIVERGE = false;  // Diverge "S"
    QString OBS_Diverge;   // empty for Null
    // the off-table marks ("X") and note, shown only for an off-table budget (FORATABELA "S")
    bool FORATABELA = false;
    bool MARCAS_FORA_TABELA[5] = {};  // burnt, moved, missing component, damaged, display changed
    QString OBSERVACAO;
    long long DIAS_DESDE_ENTRADA = 0;  // whole days from DT_EM to today (0 without a date)
};
// The live order as a record, read in one statement (the first row where a joined table holds
// several: the latest work period, then the lowest keys); nothing when no live order has that number.
std::optional<OsOrcamento> LER_OS_ORCAMENTO(long long NR_OS);

}  // namespace service
