/*
 * Answers, from a procedure (PRC) and process (PSE) code, what the internal transfer screen lists
 * and which type and destination a send starts from, and reads those lists. Most of the rules are
 * fixed tables keyed by the pair of codes as text, and a pair that a table lacks gives an empty
 * answer, not an error. STATUS_LISTA_RME feeds both LISTAR_RME, which filters by its statuses, and
 * PASSO_QUE_LISTA_RME, which searches it backwards from a status to a step. VIAS_DO_TIPO_RME joins
 * the type, preset and offered-type tables with the database to tell which modes and sends a
 * transfer type belongs to.
 */
#include "listas_rme.h"

#include "codigos.h"
#include "material_rme.h"

#include "exibicao_rmr.h"

#include "services/fluxo_processos.h"
#include "services/interno.h"
#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>
#include <map>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// A stamp of the list: "user - dd/mm/yyyy - hh:mm:ss" and the ending, when the step's user (or
// its code), date and time are all present; else nothing.
QString carimboLista(const Valor& presente, const Valor& nome, const Valor& data, const Valor& hora, const char* fim)
{
    // The caller picks which value proves the step was done. With the user's code as proof, a
    // stamp still appears when the name was not found; with the name itself as proof, a missing
    // name suppresses the whole stamp.
    if (presente.ehNulo() || data.ehNulo() || hora.ehNulo()) return {};
    return nome.texto() + QStringLiteral(" - ") + TEXTO_DATA(data) + QStringLiteral(" - ") + TEXTO_HORA(hora) +
           QLatin1String(fim);
}

}  // namespace

bool LISTA_DE_TRANSFERENCIAS_RME(const QString& PSE)
{
    // The process alone decides, without the procedure. These are the same sixteen processes
    // PASSO_QUE_LISTA_RME walks through, so a new listing step belongs in both places.
    return plataforma::umDe(
        plataforma::Processo::lido(PSE),
        {PSE_CTRLP_RECEBER, PSE_CTRLP_RECEBER_RECUSADO, PSE_EMBALAGEM_RECEBER, PSE_EMBALAGEM_LIBERAR_EXPEDICAO,
         PSE_EMBALAGEM_INFORMAR_VOLUMES, PSE_EMBALAGEM_RECEBER_RECUSADO, PSE_EXPEDICAO_RECEBER,
         PSE_EXPEDICAO_RECEBER_RECUSADO, PSE_ESTOQUE_RECEBER, PSE_ESTOQUE_RECEBER_RECUSADO, PSE_LABORATORIO_RECEBER,
         PSE_LABORATORIO_RECEBER_RECUSADO, PSE_FERRAMENTARIA_RECEBER, PSE_FERRAMENTARIA_RECEBER_RECUSADO,
         PSE_CTRLQ_RECEBER, PSE_CTRLQ_RECEBER_RECUSADO});
}

std::optional<long long> TIPO_DA_LISTA_RME(const QString& PRC, const QString& PSE)
{
    // Where a pair also has a type in PRESET_ENVIO_RME the two tables agree (5, 27 and 6).
    // VIAS_DO_TIPO_RME reads this one first, so a change made in one table alone would make the
    // screen's answers differ.
    static const std::map<std::pair<QString, QString>, long long> TIPOS{
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_EXPEDICAO.texto()}, 1},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_ESTOQUE.texto()}, 11},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_LABORATORIO.texto()}, 5},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_CTRLQ.texto()}, 13},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_FERRAMENTARIA.texto()}, 20},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ATUALIZAR_ESTOQUE.texto()}, 29},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_LABORATORIO.texto()}, 27},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE.texto()}, 6},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLP.texto()}, 25}};
    // The pair must match as exact text; a code written in another way, with a space for instance,
    // finds nothing.
    if (const auto t = TIPOS.find({PRC, PSE}); t != TIPOS.end()) return t->second;
    return std::nullopt;
}

std::optional<PresetEnvioRme> PRESET_ENVIO_RME(const QString& PRC, const QString& PSE)
{
    struct Preset {
        plataforma::Procedimento prc;
        std::optional<plataforma::Processo> pse;  // none: every process of the procedure
        PresetEnvioRme preset;
    };
    // The order counts, since the first matching row wins. The laboratory's row without a process
    // fits every process of that procedure, so it must stay after the row for its send to quality
    // control; placed before it, that send would lose its type 10 and start with no type.
    static const Preset PRESETS[] = {
        {PRC_RME_CTRLP,
         PSE_CTRLP_ENVIAR_LABORATORIO,
         {5, "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO", 28, "28-RME-CTRLE DE PRODUÇÃO-LABORATORIO"}},
        {PRC_RME_CTRLQ,
         PSE_CTRLQ_ENVIAR_ESTOQUE,
         {6, "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK", 21, "21-RME-CTRLE DE QUALIDADE-EMBALAGEM-ESTOQUE"}},
        {PRC_RME_CTRLQ,
         PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE,
         {6, "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK", 55, "55-RME-CTRLE QUALIDADE-ESTOQUE"}},
        {PRC_RME_CTRLQ,
         PSE_CTRLQ_ENVIAR_LABORATORIO,
         {27, "27-ORDEM DE SERVIÇO GAR P/REPARO ", 51, "51-RME-CTRLE QUALIDADE-LABORATORIO"}},
        {PRC_RME_LABORATORIO,
         PSE_LABORATORIO_ENVIAR_CTRLQ,
         {10, "10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO", 26, "26-RME-LABORATORIO-CTRLE DE PRODUÇÃO"}},
        {PRC_RME_LABORATORIO, std::nullopt, {std::nullopt, {}, 26, "26-RME-LABORATORIO-CTRLE DE PRODUÇÃO"}}};
    for (const Preset& p : PRESETS)
        if (PRC == p.prc.texto() && (!p.pse || PSE == p.pse->texto())) return p.preset;
    // No preset is a normal answer: the caller gets no type and no texts to start from.
    return std::nullopt;
}

std::optional<long long> DESTINO_ENVIO_RME(const QString& PRC, const QString& PSE)
{
    // production control's sends go where their process names (the expedition is destination 6,
    // as quality control's send to it)
    static const std::map<std::pair<QString, QString>, long long> DESTINOS{
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_EXPEDICAO.texto()}, 6},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_ESTOQUE.texto()}, 3},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_LABORATORIO.texto()}, 10},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_CTRLQ.texto()}, 4},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_FERRAMENTARIA.texto()}, 11},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_CTRLP.texto()}, 2},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_ESTOQUE.texto()}, 3},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE.texto()}, 3},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ATUALIZAR_ESTOQUE.texto()}, 6},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_EXPEDICAO.texto()}, 6},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_LABORATORIO.texto()}, 10},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLP.texto()}, 2},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLQ.texto()}, 2},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_ESTOQUE.texto()}, 2},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_FERRAMENTARIA.texto()}, 2}};
    // Sends of the expedition, stock and tool room procedures have no entry here and answer
    // nullopt.
    if (const auto d = DESTINOS.find({PRC, PSE}); d != DESTINOS.end()) return d->second;
    return std::nullopt;
}

TiposDoProcessoRme TIPOS_DO_PROCESSO_RME(const QString& PRC, const QString& PSE)
{
    // The transfer types a process lists: by the destination alone (the destination receipts) …
    const std::map<QString, const char*> RECEBIMENTOS{{PSE_CTRLP_RECEBER.texto(), "CTRLP"},
                                                      {PSE_EXPEDICAO_RECEBER.texto(), "EXPEDIÇÃO"},
                                                      {PSE_ESTOQUE_RECEBER.texto(), "ESTOQUE"},
                                                      {PSE_LABORATORIO_RECEBER.texto(), "LABORATORIO"},
                                                      {PSE_FERRAMENTARIA_RECEBER.texto(), "FERRAMENTARIA"},
                                                      {PSE_CTRLQ_RECEBER.texto(), "CTRLE QUALIDADE"}};
    // … or by the sending department's flag and the destination (the sends).
    struct Envio {
        // The flag is the name of a column of the type table, which VIAS_DO_TIPO_RME puts into its
        // SQL text as it stands. It must therefore remain a literal from this table and never come
        // from the screen or the database.
        const char* flag;
        // Compared with the column DESTINO, so its spelling is part of the condition.
        const char* destino;
    };
    const std::map<std::pair<QString, QString>, Envio> ENVIOS{
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_EXPEDICAO.texto()}, {"CTRLP", "EXPEDICAO"}},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_ESTOQUE.texto()}, {"CTRLP", "ESTOQUE"}},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_LABORATORIO.texto()}, {"CTRLP", "LABORATORIO"}},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_CTRLQ.texto()}, {"CTRLP", "CTRLE QUALIDADE"}},
        {{PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_FERRAMENTARIA.texto()}, {"CTRLP", "FERRAMENTARIA"}},
        {{PRC_RME_EXPEDICAO.texto(), PSE_EXPEDICAO_ENVIAR_CTRLP.texto()}, {"EXP", "CTRLP"}},
        {{PRC_RME_EXPEDICAO.texto(), PSE_EXPEDICAO_ENVIAR_CTRLQ.texto()}, {"EXP", "CTRLE QUALIDADE"}},
        {{PRC_RME_ESTOQUE.texto(), PSE_ESTOQUE_ENVIAR_LABORATORIO.texto()}, {"ESTQ", "LABORATORIO"}},
        {{PRC_RME_ESTOQUE.texto(), PSE_ESTOQUE_ENVIAR_CTRLQ.texto()}, {"ESTQ", "CTRLE QUALIDADE"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_CTRLP.texto()}, {"CTRLQ", "CTRLP"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_ESTOQUE.texto()}, {"CTRLQ", "ESTOQUE"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ATUALIZAR_ESTOQUE.texto()}, {"CTRLQ", "LABORATORIO"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE.texto()}, {"CTRLQ", "ESTOQUE"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_EXPEDICAO.texto()}, {"CTRLQ", "EXPEDIÇÃO"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_LABORATORIO.texto()}, {"CTRLQ", "LABORATORIO"}},
        {{PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_FERRAMENTARIA.texto()}, {"CTRLQ", "FERRAMENTARIA"}},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLP.texto()}, {"LABO", "CTRLP"}},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLQ.texto()}, {"LABO", "CTRLE QUALIDADE"}},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_ESTOQUE.texto()}, {"LABO", "ESTOQUE"}},
        {{PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_FERRAMENTARIA.texto()}, {"LABO", "FERRAMENTARIA"}},
        {{PRC_RME_FERRAMENTARIA.texto(), PSE_FERRAMENTARIA_ENVIAR_LABORATORIO.texto()}, {"FERT", "LABORATORIO"}},
        {{PRC_RME_FERRAMENTARIA.texto(), PSE_FERRAMENTARIA_ENVIAR_CTRLP.texto()}, {"FERT", "CTRLP"}},
        {{PRC_RME_FERRAMENTARIA.texto(), PSE_FERRAMENTARIA_ENVIAR_CTRLQ.texto()}, {"FERT", "CTRLE QUALIDADE"}},
        {{PRC_RME_FERRAMENTARIA.texto(), PSE_FERRAMENTARIA_ENVIAR_ESTOQUE.texto()}, {"FERT", "ESTOQUE"}}};
    // Receipts are found by process alone, whatever the procedure, and leave the flag empty. The
    // destination goes through fromUtf8 because some names carry accents; read as Latin-1,
    // "EXPEDIÇÃO" would come out garbled and match no type.
    if (const auto r = RECEBIMENTOS.find(PSE); r != RECEBIMENTOS.end()) return {{}, QString::fromUtf8(r->second), {}};
    if (const auto e = ENVIOS.find({PRC, PSE}); e != ENVIOS.end())
        return {QLatin1String(e->second.flag), QString::fromUtf8(e->second.destino), {}};
    // Packing's steps fill only the third field, with neither flag nor destination. Its receipt of
    // a refused transfer is not among them and falls through to the empty answer.
    if (PRC == PRC_RME_EMBALAGEM.texto() &&
        QStringList{PSE_EMBALAGEM_RECEBER.texto(), PSE_EMBALAGEM_LIBERAR_EXPEDICAO.texto(),
                    PSE_EMBALAGEM_INFORMAR_VOLUMES.texto()}
            .contains(PSE))
        return {{}, {}, QStringLiteral("EMBALAGEM")};
    // Three empty fields mean the process offers no type list; VIAS_DO_TIPO_RME then skips its
    // query.
    return {};
}

// Works in three stages: the type's own row gives the modes, the process table gives the candidate
// sends, and each candidate is then tested against the type.
ViasRme VIAS_DO_TIPO_RME(const QString& IDtRME)
{
    ViasRme vias;
    const auto tipo = plataforma::regras::inteiro(IDtRME);
    // An empty or non-numeric type ends here with no modes and no sends, before any query.
    if (!tipo) return vias;
    // the department of each mode by its column of the type table
    static const std::pair<const char*, plataforma::Procedimento> COLUNAS[] = {
        {"CTRLP", PRC_RME_CTRLP}, {"EXP", PRC_RME_EXPEDICAO},    {"ESTQ", PRC_RME_ESTOQUE},
        {"CTRLQ", PRC_RME_CTRLQ}, {"LABO", PRC_RME_LABORATORIO}, {"FERT", PRC_RME_FERRAMENTARIA}};
    const Recordset linha = services::consultarMeridano(
        QStringLiteral("SELECT CTRLP, EXP, ESTQ, CTRLQ, LABO, FERT FROM derec_rme_idtipo WHERE IDtRME = ? AND "
                       "SIT_REG = 'E' LIMIT 1"),
        {*tipo});
    // A type that does not exist or is not live gives the same empty answer, and the process table
    // is not read.
    if (linha.eof()) return vias;
    // Only an exact "S" turns a mode on. The modes come out in the order of COLUNAS, not in that
    // of the table's columns.
    for (const auto& [coluna, modo] : COLUNAS)
        if (linha[coluna].texto() == QLatin1String("S")) vias.modos << modo.texto();

    // The pairs are copied out first so that the block can end, and with it the scope of the
    // MERIDANO_DOC connection, before the loop below queries MERIDANO through the service.
    std::vector<std::pair<QString, QString>> processos;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
        G_SQL = QStringLiteral(
            "SELECT P.PRC, P.PSE FROM meridano_doc_pse_processo P "
            "JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC AND A.SIT_REG = 'E' "
            "WHERE P.SIT_REG = 'E' AND P.PRC BETWEEN ? AND ? ORDER BY P.PRC, P.PSE");
        // The range includes both ends, so a department's procedure is seen only if its code lies
        // between production control's and the tool room's.
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PRC_RME_CTRLP.valor(), PRC_RME_FERRAMENTARIA.valor()});
             !rs.eof(); rs.moveNext())
            processos.emplace_back(rs["PRC"].texto(), rs["PSE"].texto());
    }
    for (const auto& [prc, pse] : processos) {
        // A process that has no material list is not a send, so it is left out altogether.
        if (LISTA_DO_ENVIO_RME(prc, pse) == ListaMaterial::NENHUMA) continue;
        EnvioRme envio{prc, pse, false};
        // the type its new transfer starts from, or one its type list offers
        std::optional<long long> preset = TIPO_DA_LISTA_RME(prc, pse);
        // The preset may itself hold no type, as in the laboratory's general row; `preset` then
        // stays empty and only the offered types can still match.
        if (!preset)
            if (const auto p = PRESET_ENVIO_RME(prc, pse)) preset = p->IDtRME;
        // Both sides are optionals, and two empty ones would compare equal. The check at the top
        // guarantees that `tipo` holds a number, so a missing preset gives false here.
        envio.tipo = preset == tipo;
        const TiposDoProcessoRme oferecidos = TIPOS_DO_PROCESSO_RME(prc, pse);
        // Asked only when the starting type did not match, which saves a query per send already
        // settled. For type 11, production control's send to stock is true by the table alone; for
        // another type the query looks for a live row of that type with CTRLP = 'S' and DESTINO =
        // 'ESTOQUE'.
        if (!envio.tipo && !oferecidos.flag.isEmpty())
            envio.tipo = !services::consultarMeridano(
                              QStringLiteral("SELECT 1 FROM derec_rme_idtipo WHERE IDtRME = ? AND SIT_REG = 'E' AND "
                                             "%1 = 'S' AND DESTINO = ? LIMIT 1")
                                  .arg(oferecidos.flag),
                              {*tipo, oferecidos.destino})
                              .eof();
        // Sends that do not fit the type are added too, with `tipo` false, so the caller must read
        // that field and not take presence in the list as a yes.
        vias.envios.push_back(envio);
    }
    return vias;
}

// The statuses in which a transfer waits for the step: 97601 with 206 gives 350, 97602 with 215
// gives 454 and 459. An empty answer does not mean that nothing waits; LISTAR_RME takes it as no
// status condition.
std::vector<long long> STATUS_LISTA_RME(const QString& PRC, const QString& PSE)
{
    using Statuses = std::vector<long long>;
    // The first two procedures compare the process as a number, the others below as exact text. A
    // process that is no number equals none of the numbers and gives the empty list.
    const auto numero = plataforma::regras::inteiro(PSE);
    if (PRC == QLatin1String("97601")) {
        if (numero == 206) return {350};
        if (numero == 212) return {349};
        return {};
    }
    if (PRC == QLatin1String("97602")) {
        if (numero == 213) return {451};
        // the volumes of what packing received, then the forward of what it told
        if (numero == 215) return {454, 459};
        if (numero == 214) return {497, 499};
        if (numero == 216) return {498};
        return {};
    }
    // each receipt lists what was sent to it; each receipt of a refused transfer what was refused
    // back to its department
    static const std::map<std::pair<QString, QString>, Statuses> POR_TEXTO{
        {{"97603", "217"}, {500}}, {{"97603", "220"}, {648}}, {{"97604", "799"}, {125}},  {{"97604", "801"}, {125}},
        {{"97604", "221"}, {144}}, {{"97604", "224"}, {120}}, {{"97605", "5950"}, {439}}, {{"97605", "5959"}, {438}},
        {{"97606", "225"}, {289}}, {{"97606", "230"}, {288}}, {{"97607", "1541"}, {290}}, {{"97607", "1546"}, {291}}};
    const auto s = POR_TEXTO.find({PRC, PSE});
    // An unknown pair gives an empty list, which a search for a status simply never matches.
    return s == POR_TEXTO.end() ? Statuses{} : s->second;
}

// The reverse of STATUS_LISTA_RME: from a transfer's status to the mode and process whose list
// shows it. It keeps no statuses of its own, so a status changed there is followed here without
// further work.
std::optional<ListaDoPassoRme> PASSO_QUE_LISTA_RME(long long SPS)
{
    // the steps that list transfers, mode by mode
    static const std::pair<plataforma::Procedimento, plataforma::Processo> PASSOS[] = {
        {PRC_RME_CTRLP, PSE_CTRLP_RECEBER},
        {PRC_RME_CTRLP, PSE_CTRLP_RECEBER_RECUSADO},
        {PRC_RME_EMBALAGEM, PSE_EMBALAGEM_RECEBER},
        {PRC_RME_EMBALAGEM, PSE_EMBALAGEM_INFORMAR_VOLUMES},
        {PRC_RME_EMBALAGEM, PSE_EMBALAGEM_LIBERAR_EXPEDICAO},
        {PRC_RME_EMBALAGEM, PSE_EMBALAGEM_RECEBER_RECUSADO},
        {PRC_RME_EXPEDICAO, PSE_EXPEDICAO_RECEBER},
        {PRC_RME_EXPEDICAO, PSE_EXPEDICAO_RECEBER_RECUSADO},
        {PRC_RME_ESTOQUE, PSE_ESTOQUE_RECEBER},
        {PRC_RME_ESTOQUE, PSE_ESTOQUE_RECEBER_RECUSADO},
        {PRC_RME_CTRLQ, PSE_CTRLQ_RECEBER},
        {PRC_RME_CTRLQ, PSE_CTRLQ_RECEBER_RECUSADO},
        {PRC_RME_LABORATORIO, PSE_LABORATORIO_RECEBER},
        {PRC_RME_LABORATORIO, PSE_LABORATORIO_RECEBER_RECUSADO},
        {PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_RECEBER},
        {PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_RECEBER_RECUSADO}};
    // The first step whose list holds the status wins, so the order of PASSOS would decide if two
    // steps shared one. A status in none of the lists, such as 999, ends in nullopt.
    for (const auto& [prc, pse] : PASSOS) {
        const std::vector<long long> lista = STATUS_LISTA_RME(prc.texto(), pse.texto());
        if (std::find(lista.begin(), lista.end(), SPS) != lista.end()) return ListaDoPassoRme{prc.texto(), pse.texto()};
    }
    return std::nullopt;
}

// Reads the live transfers waiting for the step, one line each, and adds up their quantities along
// the way. Both filters are optional: without statuses and without a type every live transfer is
// listed.
ListaRme LISTAR_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    // The values are bound by position, so they must be added in the order their marks enter the
    // SQL: the statuses first, then the type.
    Parametros valores;
    // The joins are all LEFT joins, so a transfer with no position row, type or user name still
    // appears, with those cells empty.
    QString sql = QStringLiteral(
        "SELECT A.RME, A.QTDE, A.DT_EM, A.HR_EM, B.CF_RPP, B.DT_RPP, B.HR_RPP, B.CF_EPP, B.DT_EPP, B.HR_EPP, "
        "C.TIPO_ENTREGA, E1.ORIGEM_PSS, E2.PASSAGEM_PSS, E3.DESTINO_PSS, F.TIPO_RME, "
        "U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP "
        "FROM DEREC_RME A "
        "LEFT JOIN DEREC_RME_POSICAO B ON B.RME = A.RME "
        "LEFT JOIN ztr_protocolo_envio_tipoentrega C ON C.IDtENTREGA = B.IDtEntrega "
        "LEFT JOIN ztr_protocolo_idtipo E ON E.IDtPSS = A.IDtPSS "
        "LEFT JOIN ztr_protocolo_origem E1 ON E1.oPSS = E.oPSS "
        "LEFT JOIN ztr_protocolo_passagem E2 ON E2.psPSS = E.psPSS "
        "LEFT JOIN ztr_protocolo_destino E3 ON E3.dPSS = E.dPSS "
        "LEFT JOIN DEREC_RME_IDTIPO F ON F.IDtRME = A.IDtRME "
        "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = B.CF_EVP "
        "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = B.CF_RPP "
        "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = B.CF_EPP "
        "WHERE A.SIT_REG = 'E'");
    if (const std::vector<long long> statuses = STATUS_LISTA_RME(PRC, PSE); !statuses.empty()) {
        QStringList marcas;
        // One mark per status: for 454 and 459 the condition becomes "A.SPS IN (?, ?)".
        for (long long sps : statuses) {
            marcas << QStringLiteral("?");
            valores.push_back(sps);
        }
        sql += QStringLiteral(" AND A.SPS IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    if (!IDtRME.isEmpty()) {
        sql += QStringLiteral(" AND A.IDtRME = ?");
        // A type that is not a number becomes Null, and a comparison with Null is never true, so
        // such a filter lists nothing instead of everything.
        valores.push_back(plataforma::regras::chaveDeBusca(IDtRME));
    }
    // one row per transfer: of several position rows the live one with the send first
    sql += QStringLiteral(" ORDER BY A.RME, (B.SIT_REG = 'E') DESC");
    ListaRme lista;
    QString anterior;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        const QString rme = rs["RME"].texto();
        // The joins repeat a transfer that has several position rows. The ordering by RME puts the
        // repeats side by side, which is what lets one remembered number filter them out. It also
        // protects the total: a transfer of quantity 5 with two position rows adds 5, not 10.
        if (rme == anterior) continue;
        anterior = rme;
        const Valor& qtde = rs["QTDE"];
        // A Null quantity adds nothing to the total, and its cell shows "0".
        if (!qtde.ehNulo()) lista.total = lista.total + qtde.decimal();
        // The cells follow the grid's columns after the number. The send stamp takes its date and
        // time from the transfer itself and depends on the sender's name, while the other two come
        // from the position row and depend on the user's code; only those two end in " - ".
        lista.linhas.push_back(
            {rme,
             {rs["TIPO_RME"].texto(), rs["ORIGEM_PSS"].texto(), rs["PASSAGEM_PSS"].texto(),
              qtde.ehNulo() ? QStringLiteral("0") : qtde.texto(), rs["TIPO_ENTREGA"].texto(), rs["DESTINO_PSS"].texto(),
              carimboLista(rs["USUARIO_EVP"], rs["USUARIO_EVP"], rs["DT_EM"], rs["HR_EM"], ""),
              carimboLista(rs["CF_RPP"], rs["USUARIO_RPP"], rs["DT_RPP"], rs["HR_RPP"], " - "),
              carimboLista(rs["CF_EPP"], rs["USUARIO_EPP"], rs["DT_EPP"], rs["HR_EPP"], " - ")}});
    }
    return lista;
}

std::vector<LinhaMaterialRme> LISTAR_ITENS_RME(long long RME)
{
    std::vector<LinhaMaterialRme> linhas;
    // The order of the selected columns is a contract with the loop below, which copies them by
    // position: the 19 fields fill the first 19 members of the row. A column added or moved here
    // shifts every value after it into the wrong cell. Where the item's own product, serial or
    // control number is Null, COALESCE takes the service order's.
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT A.ITEM, COALESCE(A.CODPROD, O.CODPROD) AS CODPROD, P.CODIGO, P.NOME_PRODUTO, "
                            "A.PN_CLIENTE, A.QTDE, "
                            "A.CTRL, A.NR_CTRL, COALESCE(A.SERIE_PECA, O.SERIE_PECA) AS SERIE_PECA, "
                            "COALESCE(A.CTRL_INTERNO, O.CTRL_INTERNO) AS CTRL_INTERNO, A.SERIAL_CLIENTE, A.QTD_VOL, "
                            "A.cSetor, A.SIT_ITEM, "
                            "A.NR_DF, T.TIPO_RS, R.RAZAO_SOCIAL, A.CCSP, A.SPS "
                            "FROM DEREC_RME_RELDADOS A "
                            // a service order's row may carry the order alone: its product and numbers are the order's
                            "LEFT JOIN OS O ON A.CTRL = 'OS' AND O.NR_OS = A.NR_CTRL "
                            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = COALESCE(A.CODPROD, O.CODPROD) "
                            "LEFT JOIN sis_rs_idtipo T ON T.IDtRS = A.IDtRS "
                            "LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS "
                            "WHERE A.SIT_REG = 'E' AND A.RME = ? ORDER BY A.ITEM"),
             {RME});
         !rs.eof(); rs.moveNext()) {
        // the fields in the grid's columns (its kind heads column 1 "CODPROD" and 14 "NFE")
        LinhaMaterialRme i;
        // The position decides, not the name: the product key, second in the SELECT, lands in the
        // member NFE, and NR_DF, at position 14, lands in CODPROD. `at` throws if the query ever
        // returns more columns than the row has members.
        for (int c = 0; c < rs.colunas().size(); ++c)
            i.*LinhaMaterialRme::MEMBROS.at(static_cast<std::size_t>(c)) = rs.campo(c).texto();
        linhas.push_back(std::move(i));
    }
    return linhas;
}

std::vector<services::EntradaFluxo> LISTAR_FLUXO_TRABALHO_RME()
{
    // The two codes are fixed, so the same flow is asked for whatever procedure and process the
    // screen is in.
    return services::LISTAR_FLUXO_PROCESSOS(430, 452);
}

}  // namespace receiving
