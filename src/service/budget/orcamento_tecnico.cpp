/*
 * Turns an action word of the budget bench into its results: the next status, the workflow and
 * customer texts, and the rows of the budget and its position. The status and text functions only
 * map their arguments; the status has to be known before GRAVAR_OS_ORCA runs, which takes it in
 * SPS_NEW. Both writers follow one order: open the connection, open a unit of work, look for the
 * row under lock, insert or update, commit. Loading is one wide SELECT whose row LER_OS_ORCAMENTO
 * copies into a record by column name. Statements go through G_SQL and G_CONEXAO, which are
 * declared outside these functions.
 */
#include "orcamento_tecnico.h"

#include "service/comum/registros_comum.h"
#include "service/comum/colunas_os.h"
#include "service/comum/valor_lido.h"
#include "service/codigos.h"
#include "service/orders/manutencao_os.h"

#include "core/conexao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/colunas_equipamento.h"
#include "services/portoes.h"
#include "platform/texto.h"

namespace service {

using namespace escrita;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Compares the whole text, case included, so "ORCATEC" does not match "PARAR ORCATEC" and the
// order of the tests below does not matter. The word is read as Latin-1: keep the action words
// plain ASCII, since an accented literal in this UTF-8 source would not match.
bool eh(const QString& t, const char* palavra)
{
    return t == QLatin1String(palavra);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Next status

std::optional<long long> PROXIMO_STATUS_ORCAMENTO(const EntradaStatusOrcamento& e)
{
    // The word decides first, and pOTec or STS is looked at just for the words that depend on it.
    // A "PARAR REPARORCA" gives 223 whatever position the budget holds.
    const QString& a = e.PROCESSO;
    if (eh(a, "PARAR ORCATEC")) return 213;
    if (eh(a, "PARAR REPARORCA")) return 223;
    if (plataforma::texto::umDe(a, {"REINICIAR_ORCA", "INICIAR_ORCA"})) return 210;
    if (plataforma::texto::umDe(a, {"REINICIAR_REPARO", "INICIAR_REPARO"})) return 230;
    // This branch returns in every case, so a ready budget gets a status even without a position:
    // pOTec "6" gives 239, while "7" or an empty text falls to 260, the supervisor's queue.
    if (eh(a, "ORCATEC")) {
        if (em(e.pOTec, {5})) return 264;
        if (em(e.pOTec, {6})) return 239;
        if (em(e.pOTec, {9})) return 240;
        return 260;
    }
    // A finish with any service status other than 24 falls through to the empty result, like an
    // unknown word, and the caller has to read that as no change of status, not as an error.
    if (eh(a, "FINALIZAR") && em(e.STS, {24})) return 400;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The texts a step leaves

std::optional<QString> COMENTARIO_NOVO_FLUXO_ORCAMENTO(const QString& PROCESSO)
{
    if (eh(PROCESSO, "INICIAR_ORCA")) return QStringLiteral("TECNICO INICIANDO O ORÇAMENTO");
    return std::nullopt;
}

// Unlike the status table, this one ends in a default text: a word not tested here, such as
// "INICIAR_REPARO" or "PARAR REPARORCA", takes the waiting-for-part comment. A new action word
// therefore needs its own line above the last return if that text does not suit it.
std::optional<ComentarioFluxo> COMENTARIO_FLUXO_ORCAMENTO(const QString& PROCESSO, const QString& CS)
{
    // The texts go through fromUtf8 because several hold accented letters; "Ç" takes two bytes in
    // UTF-8 and a Latin-1 conversion would split it into two wrong characters.
    auto c = [](const char* t) { return std::optional<ComentarioFluxo>{{QString::fromUtf8(t)}}; };
    if (eh(PROCESSO, "ORCATEC")) return c("ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR");
    // FINALIZAR has to return here even when CS is not 1: falling through would put the default
    // waiting-for-part comment on a finished repair.
    if (eh(PROCESSO, "FINALIZAR")) return em(CS, {1}) ? c("AUDITAR ORÇAMENTO PRONTO") : std::nullopt;
    if (eh(PROCESSO, "PARAR ORCATEC")) return c("OS-AGUARDA O REINICIO DO ORÇAMENTO TECNICO");
    if (eh(PROCESSO, "REINICIAR_ORCA")) return c("ORÇAMENTO -TECNICO EFETUANDO O ORÇAMENTO");
    return c("AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR");
}

std::optional<TextoInfoService> TEXTOS_INFOSERVICE_ORCAMENTO(const QString& PROCESSO, const QString& SPR,
                                                             const QString& CCSP)
{
    // Both conditions must hold, so the account is examined only for a finished repair. With SPR
    // "1", account 30 gets the repair-end note and an empty or other account gets the
    // quality-control note; SPR "3" gives no note at all.
    if (!eh(PROCESSO, "FINALIZAR") || !em(SPR, {1})) return std::nullopt;
    if (em(CCSP, {30}))
        return TextoInfoService{QStringLiteral("AGUARDANDO TERMINO DO REPARO"),
                                QStringLiteral("UNIDADE OIP -LIBERADA")};
    return TextoInfoService{QStringLiteral("AGUARDA CTRLQ"), QStringLiteral("UNIDADE NO CONTROLE DE QUALIDADE")};
}

// ---------------------------------------------------------------------------------------------
// The budget and its position

void GRAVAR_OS_ORCA(const OrcamentoOs& o)
{
    const Valor nrOs = codigo(o.NR_OS);
    // "__:__" is the untouched input mask, not a time. It becomes an empty value here so that the
    // mask itself is not stored as hours.
    const Valor horas = o.HR_TPRV == QLatin1String("__:__") ? Valor() : texto(o.HR_TPRV);
    // The note depends on the flag: a budget saved again as not divergent clears the note stored
    // before, even if the caller still passes its text.
    const Valor nota = o.DIVERGE ? texto(o.OBS_DIVERGE) : Valor();
    const QString diverge = o.DIVERGE ? QStringLiteral("S") : QStringLiteral("N");
    // The declaration order matters: locals are destroyed in reverse, so the unit of work ends
    // while the connection is still open. Swapping these two lines would release the connection
    // first.
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // The lookup stays inside the unit of work, as its lock has to hold until the write below is
    // done. Looking before the unit begins would let two savers of the same order both decide to
    // insert.
    if (!existeComTrava("OS_ORCA", nrOs)) {
        // The moment is taken once, so DT_EM and HR_EM describe the same instant even when the
        // save crosses midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ORCA (NR_OS, DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, "
            "DESCRICAO_SERVICO, pOTec, HR_TPRV, Diverge, OBS_Diverge, CUS, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        // The values are bound by position: twelve values for twelve marks, with SIT_REG as the
        // literal thirteenth column. DESCRICAO_SERVTEC appears twice on purpose, filling first its
        // own column and then DESCRICAO_SERVICO. A column added to the statement needs its value
        // at the same place in this list.
        G_CONEXAO.executar(G_SQL, {nrOs, texto(o.DEFEITO_TECNICO), texto(o.DETALHE_TECNICO), texto(o.DESCRICAO_SERVTEC),
                                   texto(o.DESCRICAO_SERVTEC), codigo(o.pOTec), horas, diverge, nota, usuario(),
                                   momento.dataIso(), momento.horaTexto()});
    } else {
        Atribuicoes a;
        // The next status is set for every action word, outside the test below. A "FINALIZAR" thus
        // changes the status and the record mark but leaves the findings written when the budget
        // was made ready.
        a.add("SPS", codigo(o.SPS_NEW));
        if (eh(o.PROCESSO, "ORCATEC")) {
            // a budget made ready again holds what the technician found this time
            a.add("DEFEITO_TECNICO", texto(o.DEFEITO_TECNICO));
            a.add("DETALHE_TECNICO", texto(o.DETALHE_TECNICO));
            a.add("DESCRICAO_SERVTEC", texto(o.DESCRICAO_SERVTEC));
            // Takes the technician's description again, as the insert does, so making a budget
            // ready once more replaces whatever text DESCRICAO_SERVICO held by then.
            a.add("DESCRICAO_SERVICO", texto(o.DESCRICAO_SERVTEC));
            a.add("pOTec", codigo(o.pOTec));
            a.add("HR_TPRV", horas);
            a.add("Diverge", diverge);
            a.add("OBS_Diverge", nota);
        }
        // The update matches on NR_OS alone, so an existing row with another record mark is
        // brought back to 'E' instead of getting a second row beside it.
        a.literal("SIT_REG = 'E'");
        a.atualizar("OS_ORCA", "NR_OS = ?", nrOs);
    }
    // Reached only when every statement above succeeded; an exception leaves the function without
    // confirming the write.
    unidade.commit();
}

// Maps the action word to three columns, then makes sure the position row exists and stamps it. A
// stop has no columns of its own: on an existing row it just sets SIT_REG, and on an order without
// a position it still creates the row with a start stamp.
void GRAVAR_OS_ORCA_POSICAO(const QString& PROCESSO, const QString& NR_OS)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // Names the user, date and hour columns of one step. The pointers refer to string literals,
    // which live as long as the program; do not point them at temporary text.
    struct Carimbo {
        const char *usuario, *data, *hora;
        bool inicio;  // the budget's start stamp, which a new position holds already
    };
    // Stays empty for a word that stamps nothing, and the code below tests it before use. A
    // restart shares the columns of its start, so on an existing row ITOR and TECROA hold the
    // latest start, not the first.
    std::optional<Carimbo> passo;
    if (plataforma::texto::umDe(PROCESSO, {"INICIAR_ORCA", "REINICIAR_ORCA"}))
        passo = Carimbo{"CF_ITOR", "DT_ITOR", "HR_ITOR", true};
    else if (eh(PROCESSO, "ORCATEC")) passo = Carimbo{"CF_FTOR", "DT_FTOR", "HR_FTOR", false};
    else if (plataforma::texto::umDe(PROCESSO, {"INICIAR_REPARO", "REINICIAR_REPARO"}))
        passo = Carimbo{"CF_TECROA", "DT_TECROA", "HR_TECROA", false};
    else if (eh(PROCESSO, "FINALIZAR")) passo = Carimbo{"CF_TECFOR", "DT_TECFOR", "HR_TECFOR", false};

    const Valor nrOs = codigo(NR_OS);
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // Remembered before the insert, because the test further down must know whether the row was
    // there when the step began.
    const bool nova = !existeComTrava("OS_ORCA_POSICAO", nrOs);
    if (nova) {
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ORCA_POSICAO (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, SIT_REG) "
            "VALUES (?, 1, ?, ?, ?, 'E')");
        // The start stamp goes into a new row whatever the step is. For "ORCATEC" on an order
        // without a position, the insert fills CF_ITOR, DT_ITOR and HR_ITOR, and the update below
        // then fills the FTOR columns with the same moment; for "INICIAR_ORCA" the insert alone is
        // enough.
        G_CONEXAO.executar(G_SQL, {nrOs, usuario(), momento.dataIso(), momento.horaTexto()});
    }
    // a new position already holds the start's stamp; a later step's own stamp follows it
    if (!nova || (passo && !passo->inicio)) {
        Atribuicoes a;
        if (passo) {
            // Without a session user the column is left out, so an earlier user code stays in
            // place while the date and hour are replaced.
            if (!core::SESSAO().CUS.isEmpty()) a.add(passo->usuario, usuario());
            a.add(passo->data, momento.dataIso());
            a.add(passo->hora, momento.horaTexto());
        }
        a.literal("SIT_REG = 'E'");
        a.atualizar("OS_ORCA_POSICAO", "NR_OS = ?", nrOs);
    }
    unidade.commit();
}

// ---------------------------------------------------------------------------------------------
// The order as the budget screens load it

namespace {

// The live order NR_OS with its goods-in ticket, budget (texts, position and its name, hours,
// divergence), budget position and situation, off-table marks, order position with its product
// and order situations and its technician's name, technician's time sheet, the customer and
// received NF-e of the fiscal document of its receipt protocol, call card, restriction, service
// account and service, product with its sector, service data, customer part number and family,
// service record (with its external repair), parts sale, the user who registered it and the
// status text (STATUS_MERIDANO). One row at most: where a joined table holds several rows, the
// latest work period and the lowest keys decide. Empty when no live order has that number.
Recordset CARREGAR_OS_ORCAMENTO(long long NR_OS)
{
    // The expression X.SIT_REG <=> 'E' is MySQL's null-safe equality: 1 for a live row, 0 for any
    // other, Null included. Sorted descending it prefers a live row but still accepts a dead one,
    // so an old code keeps its name. The LEFT JOINs keep an order that has no budget or fiscal
    // document yet. CONTA_E_PRODUTO is spliced between two column lists and must end with its own
    // comma; CODIGO, CS, NOME_SERVICO, cSetor and NOME_CCSP, which the reader below asks for, are
    // not in the literals here.
    core::ConexaoDoEscopo conexao(MERIDANO);
    // a code's text comes from the first live row of its table, so a code held twice never
    // multiplies the order
    G_SQL =
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.DT_EM, "
            "A.HR_EM, "
            "A1.NRFE, O.DEFEITO_TECNICO, O.DETALHE_TECNICO, O.DESCRICAO_SERVTEC, O.HR_TPRV, O.pOTec, "
            "O.DESCRICAO_SERVICO, "
            "O.Diverge, O.OBS_Diverge, O1.SIT_ORCA, O2.FORATABELA, O2.SOFREUQUEIMA, O2.PLSEMCOMPONENTE, "
            "O2.PLDANIFICADA, "
            "O2.PLCOMTROCADISPLAY, O2.PLMEXIDA, O2.OBSERVACAO, "
            "(SELECT X.POSICAO_ORCA FROM os_orca_ptec X WHERE X.pOTec = O.pOTec "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS POSICAO_ORCA, "
            "(SELECT X.SITUACAO FROM os_orca_sitorca X WHERE X.SIT_ORCA = O1.SIT_ORCA LIMIT 1) AS SITUACAO_ORCA, "
            "B.SIT_OS, B.S_PROD, B.SPS, B.CF_TEC, "
            "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = B.CF_TEC "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_TECNICO, "
            "(SELECT X.SITUACAO FROM osztr_sitproduto X WHERE X.S_PROD = B.S_PROD "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITPROD, "
            "(SELECT X.SITUACAO FROM osztr_sitproduto X WHERE X.SIT_OS = B.SIT_OS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITOS, "
            "C.CRS, C.CMZ, NF.NR_DF, NF.DT_DF, "
            "(SELECT X.RAZAO_SOCIAL FROM SIS_RS_CLIENTE X WHERE X.CRS = C.CRS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS RAZAO_SOCIAL, ") +
        colunas::CONTA_E_PRODUTO +
        QStringLiteral(
            "G.NDF, G.CTRLEPF, G.NR_CTRLEPF, ") +
        services::SQL_EQUIPAMENTO_DO_PRODUTO(QStringLiteral("A.CODPROD")) +
        QStringLiteral(
            " AS EQP, "
            "J.PN_CLIENTE, L.PARTN, V.OSVDA, "
            "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = A.CUS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS USUARIO_OS, "
            "Z.STATUS AS STATUS_MERIDANO "
            "FROM OS A "
            "LEFT JOIN OS_FICHAENTRADA A1 ON A1.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ORCA O ON O.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ORCA_POSICAO O1 ON O1.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ORCA_FORATABELA O2 ON O2.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA EF ON EF.RMR = A.RMR "
            "LEFT JOIN FISCAL_ARQLF C ON C.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFE_TERCEIRO NF ON NF.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN "
            "LEFT JOIN OSVDA V ON V.NR_OS = A.NR_OS "
            "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
            "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
            "ORDER BY A1.NRFE, O2.SIT_REG <=> 'E' DESC, B.SIT_REG <=> 'E' DESC, EF.SIT_REG <=> 'E' DESC, EF.NR_FISCAL, "
            "NF.SIT_REG <=> 'E' DESC, D.SIT_REG <=> 'E' DESC, G.SIT_REG <=> 'E' DESC, J.SIT_REG <=> 'E' DESC, "
            "J.cPNCLIENTE, V.OSVDA LIMIT 1");
    // The connection guard ends as this returns, and the caller reads the fields afterwards, so
    // the recordset has to stay readable without the open connection.
    return G_CONEXAO.consultar(G_SQL, {NR_OS});
}

}  // namespace

std::optional<OsOrcamento> LER_OS_ORCAMENTO(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_ORCAMENTO(NR_OS);
    // Each pair ties a column name or alias of the SELECT to a member, so renaming an alias there
    // means changing it here too. Only the optional texts go through this table; flags, marks,
    // notes and the day count need converting and are filled one by one below.
    std::optional<OsOrcamento> o =
        lido::registro<OsOrcamento>(rs, {{"NR_OS", &OsOrcamento::NR_OS},
                                         {"RMR", &OsOrcamento::RMR},
                                         {"NR_DF", &OsOrcamento::NR_DF},
                                         {"DT_DF", &OsOrcamento::DT_DF},
                                         {"CODPROD", &OsOrcamento::CODPROD},
                                         {"CODIGO", &OsOrcamento::CODIGO},
                                         {"PARTN", &OsOrcamento::PARTN},
                                         {"EQP", &OsOrcamento::EQP},
                                         {"NOME_PRODUTO", &OsOrcamento::NOME_PRODUTO},
                                         {"PN_CLIENTE", &OsOrcamento::PN_CLIENTE},
                                         {"CTRL_INTERNO", &OsOrcamento::CTRL_INTERNO},
                                         {"SERIE_PECA", &OsOrcamento::SERIE_PECA},
                                         {"CS", &OsOrcamento::CS},
                                         {"NOME_SERVICO", &OsOrcamento::NOME_SERVICO},
                                         {"DM", &OsOrcamento::DM},
                                         {"SIT_ITEM", &OsOrcamento::SIT_ITEM},
                                         {"CRS", &OsOrcamento::CRS},
                                         {"CMZ", &OsOrcamento::CMZ},
                                         {"RAZAO_SOCIAL", &OsOrcamento::RAZAO_SOCIAL},
                                         {"DT_EM", &OsOrcamento::DT_EM},
                                         {"HR_EM", &OsOrcamento::HR_EM},
                                         {"USUARIO_OS", &OsOrcamento::USUARIO_OS},
                                         {"NRFE", &OsOrcamento::NRFE},
                                         {"NDF", &OsOrcamento::NDF},
                                         {"OSVDA", &OsOrcamento::OSVDA},
                                         {"cSetor", &OsOrcamento::cSetor},
                                         {"NOME_SETOR", &OsOrcamento::NOME_SETOR},
                                         {"CCSP", &OsOrcamento::CCSP},
                                         {"NOME_CCSP", &OsOrcamento::NOME_CCSP},
                                         {"S_PROD", &OsOrcamento::S_PROD},
                                         {"SITPROD", &OsOrcamento::SITPROD},
                                         {"SIT_OS", &OsOrcamento::SIT_OS},
                                         {"SITOS", &OsOrcamento::SITOS},
                                         {"SPS", &OsOrcamento::SPS},
                                         {"STATUS_MERIDANO", &OsOrcamento::STATUS_MERIDANO},
                                         {"DEFEITO_TECNICO", &OsOrcamento::DEFEITO_TECNICO},
                                         {"DETALHE_TECNICO", &OsOrcamento::DETALHE_TECNICO},
                                         {"DESCRICAO_SERVICO", &OsOrcamento::DESCRICAO_SERVICO},
                                         {"DESCRICAO_SERVTEC", &OsOrcamento::DESCRICAO_SERVTEC},
                                         {"SIT_ORCA", &OsOrcamento::SIT_ORCA},
                                         {"SITUACAO_ORCA", &OsOrcamento::SITUACAO_ORCA},
                                         {"pOTec", &OsOrcamento::pOTec},
                                         {"POSICAO_ORCA", &OsOrcamento::POSICAO_ORCA},
                                         {"HR_TPRV", &OsOrcamento::HR_TPRV},
                                         {"CF_TEC", &OsOrcamento::CF_TEC},
                                         {"NOME_TECNICO", &OsOrcamento::NOME_TECNICO},
                                         {"CTRLEPF", &OsOrcamento::CTRLEPF},
                                         {"NR_CTRLEPF", &OsOrcamento::NR_CTRLEPF}});
    // Without a row there is nothing to convert, and the lines below dereference the record, so
    // this return must stay ahead of them.
    if (!o) return o;
    // Only an exact "S" counts as true; any other stored text reads as not divergent. FORATABELA
    // follows the same rule, and the marks do so with "X".
    o->DIVERGE = rs["Diverge"].texto() == QLatin1String("S");
    o->OBS_Diverge = rs["OBS_Diverge"].texto();
    o->FORATABELA = rs["FORATABELA"].texto() == QLatin1String("S");
    // The position in this list is the index in MARCAS_FORA_TABELA, so an "X" in PLMEXIDA sets
    // element 1. The order differs from that of the SELECT, which does no harm as the fields are
    // read by name; reordering this list would move the marks on the screens.
    const char* const marcas[5] = {"SOFREUQUEIMA", "PLMEXIDA", "PLSEMCOMPONENTE", "PLDANIFICADA", "PLCOMTROCADISPLAY"};
    for (int i = 0; i < 5; ++i)
        o->MARCAS_FORA_TABELA[i] = rs[QString::fromLatin1(marcas[i])].texto() == QLatin1String("X");
    o->OBSERVACAO = rs["OBSERVACAO"].texto();
    // A missing entry date gives 0, the same as an order entered today; a caller that must tell
    // them apart has to look at DT_EM.
    o->DIAS_DESDE_ENTRADA = services::portoes::diasDesde(rs["DT_EM"], plataforma::regras::hoje()).value_or(0);
    return o;
}

// ---------------------------------------------------------------------------------------------
// The budget thrown away

void EXCLUIR_ORCAMENTO_EM_ANDAMENTO(long long NR_OS)
{
    // Only the target status, 203, is filled in; the deletions and the move itself are left to the
    // shared reversal. No status is tested and no unit of work is opened here, so the guard at 210
    // rests wholly with the caller: called for an order further on, this would request the same
    // reversal.
    manutencao::ProximoEstado volta;
    volta.SPS_NEW = SPS_AGUARDA_ORCAMENTO.texto();
    manutencao::ESTORNAR_ORCA_TECNICO(NR_OS, volta);
}

}  // namespace service
