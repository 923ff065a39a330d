/*
 * Takes back a recorded step of a service order by returning its live rows to an earlier status.
 * CARREGAR_OS_POSICAO and CARREGAR_CTRLEPF read the codes, ATUALIZAR_STATUS_MERIDANO derives from
 * such codes what to write or why to refuse, and ESTORNAR_OS hands that result to the writer of
 * the process. CONFIRMAR_PASSO belongs before ESTORNAR_OS in the same unit of work, because it
 * locks the position and asks the gate again. Statements run directly here share the globals G_SQL
 * and G_CONEXAO and need a live ConexaoDoEscopo; the others go through the services helpers.
 */
#include "manutencao_os.h"
#include "service/codigos.h"

#include "service/bench/bancada_registros.h"
#include "consulta_os.h"
#include "service/comum/registros_comum.h"
#include "service/supervisor/mesa_supervisor.h"

#include "services/consultas_gerais.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/disponibilidade_os.h"
#include "services/retorno_os.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"
#include "services/passos_posteriores.h"
#include "services/portao_os.h"
#include "services/portoes.h"

#include "core/acesso.h"
#include "core/conexao.h"
#include "core/sessao.h"
#include "core/consultas.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace service::manutencao {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

bool em(long long v, std::initializer_list<long long> lista)
{
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// A code of a label as the statement binds it: the whole number, or the text when it is none
// (a column of numbers then refuses it).
Valor codigo(const QString& texto)
{
    if (const auto n = plataforma::regras::inteiro(texto)) return Valor(*n);
    return Valor(texto);
}

// A code column set from a label; left out when the label is empty.
void seCodigo(services::Atribuicoes& a, const char* coluna, const QString& texto)
{
    // An empty label means "no change": an empty field of ProximoEstado leaves the stored value
    // alone instead of clearing it.
    if (!texto.isEmpty()) a.add(coluna, codigo(texto));
}
// Binds the text as it stands, where seCodigo turns digits into a number.
void seTexto(services::Atribuicoes& a, const char* coluna, const QString& texto)
{
    if (!texto.isEmpty()) a.add(coluna, Valor(texto));
}

// Updates the live rows of order NR_OS in TABELA with the assignments, keeping them live.
void atualizar(const char* tabela, services::Atribuicoes a, long long NR_OS)
{
    // Besides keeping the rows live, this assignment keeps the SET list from being empty: with
    // every optional column left out, the statement would not parse without it.
    a.literal(QStringLiteral("SIT_REG = 'E'"));
    Parametros valores = a.valores;
    // Values are bound by position, so the order number comes last: its placeholder stands in the
    // WHERE, after those of the SET list. An account 19 and an item situation OK give 19, OK,
    // NR_OS.
    valores.push_back(NR_OS);
    services::executarMeridano(QStringLiteral("UPDATE %1 SET %2 WHERE NR_OS = ? AND SIT_REG = 'E'")
                                   .arg(QLatin1String(tabela), a.colunas.join(QStringLiteral(", "))),
                               valores);
}

// Removes the live rows of order NR_OS from each table, in order; a row closed before (an earlier
// trip's) stays as it closed.
void remover(std::initializer_list<const char*> tabelas, long long NR_OS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const char* tabela : tabelas) {
        // A placeholder can stand only for a value, so the table name is put into the text; the
        // names are literals of the writers below, not input.
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE NR_OS = ? AND SIT_REG = 'E'").arg(QLatin1String(tabela));
        G_CONEXAO.executar(G_SQL, {NR_OS});
    }
}

// The order and its return-note item: account and item situation.
void gravarOsERetorno(long long NR_OS, const ProximoEstado& p)
{
    services::Atribuicoes a;
    seCodigo(a, "CCSP", p.CCSP);
    seTexto(a, "SIT_ITEM", p.SIT_ITEM_NEW);
    // atualizar works on its own copy of the assignments, so the SIT_REG literal it adds does not
    // reach the list handed to retorno_os::ALTERAR.
    atualizar("OS", a, NR_OS);
    services::retorno_os::ALTERAR(NR_OS, a);
}

// The position's situations and status (and, for the outsourcing position, its return status).
void gravarPosicao(long long NR_OS, const ProximoEstado& p, bool limparDevolucao)
{
    services::Atribuicoes a;
    seCodigo(a, "SIT_OS", p.SITOS);
    seCodigo(a, "S_PROD", p.SPROD);
    // A literal is needed because seCodigo skips empty values and so cannot set a column to Null.
    // Only ESTORNAR_POSICAO_GARANTIA asks for this.
    if (limparDevolucao) a.literal(QStringLiteral("StDEV = NULL"));
    seCodigo(a, "SPS", p.SPS_NEW);
    services::posicao_os::ALTERAR(NR_OS, a);
}

// The order's live technical-support escalations are cancelled.
void cancelarSuporte(long long NR_OS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Status and closing mark change in one statement, while the WHERE still finds the rows live;
    // closing them first would leave a second update nothing to match. Escalations closed earlier
    // keep their own status.
    G_SQL =
        QStringLiteral("UPDATE OS_ARQUIVO_POSICAO_STEC SET SPS = 900, SIT_REG = 'X' WHERE NR_OS = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {NR_OS});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The processes

bool EH_ESTORNO(long long PSE)
{
    // This list has effects beyond the test: CONFIRMAR_PASSO asks for the supervisor's level only
    // for these processes, and RESOLVE_ORDEM builds on it. A process added here also needs its
    // question in PERGUNTA_ESTORNO, its case in ATUALIZAR_STATUS_MERIDANO and the right writer in
    // ESTORNAR_OS.
    return em(PSE, {9600, 9601, 9602, 9603, 9606, 9607});
}

bool RESOLVE_ORDEM(long long PSE)
{
    return EH_ESTORNO(PSE) || PSE == 9604 || PSE == 9605;
}

bool MOSTRA_CTRLEPF(long long PSE)
{
    // These are the reversals without 9601. The list stands on its own, so a change to EH_ESTORNO
    // does not carry over.
    return em(PSE, {9600, 9602, 9603, 9606, 9607});
}

bool EH_REIMPRESSAO(const QString& SEL)
{
    return plataforma::texto::umDe(SEL, {"RD-RMERC", "RC-RME", "RB-RMR", "RA-PRENOTA"});
}

QString PERGUNTA_ESTORNO(long long PSE)
{
    // Each text ends in an open ">>>>> " for the order number to follow. The six cases match
    // EH_ESTORNO one for one.
    switch (PSE) {
        case 9600:
            return QStringLiteral("CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ");
        case 9601:
            return QStringLiteral(
                "CONFIRMA O ESTORNO DA POSIÇÃO DO LAUDO TECNICO  DO SUPERVISOR TECNICO, DA ORDEM DE "
                "SERVIÇO NR >>>>> ");
        case 9602:
            return QStringLiteral(
                "CONFIRMA O ESTORNO DA POSIÇÃO DE GARANTIA DO SUPERVISOR TECNICO, DA ORDEM DE SERVIÇO "
                "NR >>>>> ");
        case 9603:
            return QStringLiteral("CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO , DA ORDEM DE SERVIÇO NR >>>>> ");
        case 9606:
            return QStringLiteral("CONFIRMA O ESTORNO DA TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ");
        case 9607:
            return QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ");
        default:
            return {};
    }
}

QString SEM_ESTORNO(long long PSE, long long NR_OS)
{
    namespace posteriores = services::posteriores;
    // Other processes leave before any read. An empty answer means only that there is nothing to
    // explain, not that the reversal is allowed.
    if (PSE != PSE_ESTORNO_ORCAMENTO_SUPERVISOR.valor()) return {};
    // the supervisor's conclusion is no step of its own to take back: once the customer answered,
    // the answer is the sales program's; before, the budget goes back whole with the technician's
    const QString os =
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 - O ORÇAMENTO DO SUPERVISOR TECNICO NÃO SE ESTORNA NESTA TELA: ")
            .arg(NR_OS);
    // The customer's answer is tested first: once it exists, the step to take back is the one it
    // names, even though live budget rows may still be there and would lead to the last text
    // below.
    if (const auto decidido = posteriores::ORCAMENTO_DECIDIDO(NR_OS))
        return os + decidido->passo + QStringLiteral(" - ") + decidido->primeiro + QStringLiteral(" - NADA FOI GRAVADO");
    // Tests only whether a live budget exists, in the budget table or in its position table; one
    // row from either is enough, hence UNION ALL with LIMIT 1. Each half has its own placeholder,
    // so the order number is bound twice.
    const Recordset orcamento = services::consultarMeridano(
        QStringLiteral("SELECT O.NR_OS FROM os_orca O WHERE O.NR_OS = ? AND O.SIT_REG = 'E' UNION ALL "
                       "SELECT P.NR_OS FROM os_orca_posicao P WHERE P.NR_OS = ? AND P.SIT_REG = 'E' LIMIT 1"),
        {NR_OS, NR_OS});
    if (orcamento.eof())
        return os + QStringLiteral("A UNIDADE NÃO TEM ORÇAMENTO - NÃO HÁ O QUE ESTORNAR - NADA FOI GRAVADO");
    // What remains is a live budget without an answer. The text points to the technician's budget
    // reversal, whose writer ESTORNAR_ORCA_TECNICO removes the budget tables together.
    return os + QStringLiteral("O ORÇAMENTO DA UNIDADE AINDA NÃO TEM A DECISÃO DO CLIENTE - O ORÇAMENTO SE ESTORNA "
                               "INTEIRO PELO ") +
           posteriores::ESTORNO_DA_OS(PSE_ESTORNO_ORCAMENTO_TECNICO.valor()) + QStringLiteral(" - NADA FOI GRAVADO");
}

// ---------------------------------------------------------------------------------------------
// The reasons and the restriction

std::vector<MotivoEstorno> LISTAR_MOTIVOS_ESTORNO(long long PSE)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT STATUS, CES FROM ZTR_ESTORNO WHERE PSE = ? AND SIT_REG = 'E' AND STATUS IS NOT NULL "
        "ORDER BY STATUS, CES");
    std::vector<MotivoEstorno> motivos;
    // A reason without a code is still listed, with CES 0, so 0 in the list can stand for "no
    // code".
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PSE}); !rs.eof(); rs.moveNext())
        motivos.push_back({rs["STATUS"].texto(), rs["CES"].ehNulo() ? 0 : rs["CES"].inteiro()});
    return motivos;
}

std::optional<long long> BUSCAR_RESTRICAO_ATIVA(long long NR_OS)
{
    // The number that comes back equals NR_OS, because the WHERE fixes it; what the caller learns
    // is whether a live restriction exists.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_OS FROM os_arquivo_restricao WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1"), {NR_OS});
    if (rs.eof()) return std::nullopt;
    return rs["NR_OS"].inteiro();
}

// ---------------------------------------------------------------------------------------------
// The loaders

namespace {

Recordset LER_OS_POSICAO(long long NR_OS)
{
    // Only the order itself is required. The other tables are LEFT JOINs, so a missing position,
    // ticket or customer gives Null columns instead of losing the order. The joins do not filter
    // on SIT_REG; the ORDER BY merely prefers live rows, so a closed one can still be shown when
    // no live one exists. Moving such a test into the WHERE would drop orders that lack the row.
    // LIMIT 1 keeps the first combination, so the sort decides what the screen shows.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.CUS, A.DT_EM, A.HR_EM, FE.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B1.SITUACAO AS SITPROD, B2.SITUACAO AS "
            "SITOS, "
            "NT.NR_DF, NT.DT_DF, CL.RAZAO_SOCIAL, D.NOME_CCSP, D1.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, "
            "F.NOME_SETOR, J.PN_CLIENTE, L.PARTN, U.NOME AS USUARIO, E.NR_CTRLEPF, E.IDtCTRLEPF, E1.TIPO_CTRLEPF, "
            "Z.STATUS, R.PN_DIVERGE, RR.CMZ "
            "FROM OS A "
            "LEFT JOIN OS_FICHAENTRADA FE ON FE.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA FA ON FA.RMR = A.RMR "
            "LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = FA.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFE_TERCEIRO NT ON NT.NR_FISCAL = FA.NR_FISCAL "
            "LEFT JOIN sis_rs_cliente CL ON CL.CRS = FL.CRS "
            "LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP "
            "LEFT JOIN osztr_servico D1 ON D1.CS = D.CS "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PARTN L ON L.cPARTN = J.cPARTN "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
            "LEFT JOIN OS_CTRLEPF E ON E.NR_OS = A.NR_OS "
            "LEFT JOIN os_ctrlepf_idtipo E1 ON E1.IDtCTRLEPF = E.IDtCTRLEPF "
            "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
            "LEFT JOIN os_arquivo_restricao R ON R.NR_OS = A.NR_OS "
            "LEFT JOIN fiscal_lfrelretorno RR ON RR.NR_OS = A.NR_OS "
            "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
            "ORDER BY FE.SIT_REG = 'E' DESC, FE.NRFE DESC, B.SIT_REG = 'E' DESC, FA.SIT_REG = 'E' DESC, "
            "FA.NR_FISCAL DESC, NT.SIT_REG = 'E' DESC, D.SIT_REG = 'E' DESC, D1.SIT_REG = 'E' DESC, "
            "F.SIT_REG = 'E' DESC, J.SIT_REG = 'E' DESC, J.cPNCLIENTE DESC, E.SIT_REG = 'E' DESC, E.NR_CTRLEPF DESC, "
            "R.SIT_REG = 'E' DESC, R.RSTR DESC, RR.SIT_REG = 'E' DESC, RR.NR_FISCAL DESC "
            "LIMIT 1"),
        {NR_OS});
}

Recordset LER_CTRLEPF(long long NR_OS)
{
    // The remittance leads to the later steps: RM.RMX finds the shipment protocol and the outgoing
    // fiscal document, the document finds the NF-e and the exit control, and the control finds its
    // protocol. While NR_RMT is Null, the columns of all these are Null too. The WHERE shuts out
    // 'X', so a record that is closed in another way loads when no live one exists; a Null SIT_REG
    // fails the comparison and is left out as well.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.SPS, A.sREP, A.NR_ENVIO, A.NR_RMT, A.RMR, A.NR_NFR, A.DT_NFR, "
            "A.CUS, A.DT_EM, A.HR_EM, T.TIPO_CTRLEPF, C.CONTA_SERFOR, P.POSICAO_REPARO, Z.STATUS, "
            "EN.CUS AS CUS_ENVIO, EN.DT_EM AS DT_ENVIO, EN.HR_EM AS HR_ENVIO, "
            "RM.RMX, RM.CUS AS CUS_RMT, RM.DT_EM AS DT_RMT, RM.HR_EM AS HR_RMT, FO.RAZAO_SOCIAL AS FORNECEDOR, "
            "X.DT_EM AS DT_RMX, X.HR_EM AS HR_RMX, XP.DT_RPP, XP.HR_RPP, XP.DT_EPP, XP.HR_EPP, "
            "FS.NR_FISCAL, N.NR_DF, N.DT_DF, N.DT_EM AS DT_NFE, N.HR_EM AS HR_NFE, N.DT_RNF, N.HR_RNF, N.DT_LNF, "
            "N.HR_LNF, CI.NR_CTRLS, CS.NR_ERM, CS.DT_EM AS DT_CTRLS, CS.HR_EM AS HR_CTRLS, CT.TIPO_CTRLS, CP.DT_FIN, "
            "CP.HR_FIN, CP.DT_EM AS DT_ERM, CP.HR_EM AS HR_ERM, "
            "U1.NOME AS NOME_CTRLEPF, U2.NOME AS NOME_ENVIO, U3.NOME AS NOME_RMT, U4.NOME AS NOME_RMX, "
            "U5.NOME AS NOME_RPP, U6.NOME AS NOME_EPP, U7.NOME AS NOME_NFE, U8.NOME AS NOME_RNF, U9.NOME AS NOME_LNF, "
            "U10.NOME AS NOME_CTRLS, U11.NOME AS NOME_ERM "
            "FROM OS_CTRLEPF A "
            "LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
            "LEFT JOIN os_ctrlepf_ztrccsf C ON C.cCSF = A.cCSF "
            "LEFT JOIN os_ctrlepf_ztrposreparo P ON P.sREP = A.sREP "
            "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
            "LEFT JOIN OS_CTRLEPF_ENVIO EN ON EN.NR_ENVIO = A.NR_ENVIO "
            "LEFT JOIN OS_CTRLEPF_RMT RM ON RM.NR_RMT = A.NR_RMT "
            "LEFT JOIN SIS_RS_FORNECEDOR FO ON FO.CRS = RM.cFOR "
            "LEFT JOIN DEREC_RMX X ON X.RMX = RM.RMX "
            "LEFT JOIN DEREC_RMX_POSICAO XP ON XP.RMX = X.RMX "
            "LEFT JOIN FISCAL_ARQLF_ARQSAIDA FS ON FS.RMX = RM.RMX "
            "LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = FS.NR_FISCAL "
            "LEFT JOIN derec_ctrls_arqpedido CI ON CI.NR_FISCAL = FS.NR_FISCAL "
            "LEFT JOIN derec_ctrls CS ON CS.NR_CTRLS = CI.NR_CTRLS "
            "LEFT JOIN derec_ctrls_protocolo CP ON CP.NR_ERM = CS.NR_ERM "
            "LEFT JOIN derec_ctrls_idtipo CT ON CT.IDtCTRLS = CS.IDtCTRLS "
            "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = A.CUS "
            "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = EN.CUS "
            "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = RM.CUS "
            "LEFT JOIN sis_srs_usuario U4 ON U4.CUS = X.CUS "
            "LEFT JOIN sis_srs_usuario U5 ON U5.CUS = XP.CF_RPP "
            "LEFT JOIN sis_srs_usuario U6 ON U6.CUS = XP.CF_EPP "
            "LEFT JOIN sis_srs_usuario U7 ON U7.CUS = N.CUS "
            "LEFT JOIN sis_srs_usuario U8 ON U8.CUS = N.CF_RNF "
            "LEFT JOIN sis_srs_usuario U9 ON U9.CUS = N.CF_LNF "
            "LEFT JOIN sis_srs_usuario U10 ON U10.CUS = CS.CUS "
            "LEFT JOIN sis_srs_usuario U11 ON U11.CUS = CP.CUS "
            "WHERE A.NR_OS = ? AND A.SIT_REG <> 'X' "
            "ORDER BY A.SIT_REG = 'E' DESC, A.NR_CTRLEPF DESC, XP.SIT_REG = 'E' DESC, FS.SIT_REG = 'E' DESC, "
            "FS.NR_FISCAL DESC, N.SIT_REG = 'E' DESC, CI.NR_CTRLS DESC, FO.SIT_REG = 'E' DESC "
            "LIMIT 1"),
        {NR_OS});
}

QString hora(const Valor& v)
{
    // Null gives an empty text rather than "00:00:00", so a missing time cannot be read as
    // midnight.
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

// A number with its date: "number - dd/mm/yyyy", the number alone without a date.
QString comData(const Valor& numero, const Valor& data)
{
    // The number decides: a date without a number yields nothing. Number 4711 with 2 March 2021
    // gives "4711 - 02/03/2021".
    if (numero.ehNulo()) return {};
    if (data.ehNulo()) return numero.texto();
    return numero.texto() + QStringLiteral(" - ") + services::portoes::textoData(data);
}

// A step of the external-repair record, its dispatch and its remittance: "name - date-time" when
// its user code, date and time are all there.
QString etapaCodigo(const Recordset& rs, const char* cus, const char* data, const char* h, const char* nome)
{
    const Valor& c = rs[QLatin1String(cus)];
    const Valor& d = rs[QLatin1String(data)];
    const Valor& t = rs[QLatin1String(h)];
    // The user code is tested, not the name, so a code that matches no user still reaches
    // LINHA_ETAPA, with a Null name.
    if (c.ehNulo() || d.ehNulo() || t.ehNulo()) return {};
    return consulta::LINHA_ETAPA(rs[QLatin1String(nome)], d, t, QStringLiteral(" - "), QStringLiteral("-"));
}

// The later steps: "name-date - time" when the user's name is found.
QString etapaNome(const Recordset& rs, const char* nome, const char* data, const char* h)
{
    const Valor& n = rs[QLatin1String(nome)];
    // Here the name alone decides: a step whose user is not found is left out, while a Null date
    // or time is passed on as it is.
    if (n.ehNulo()) return {};
    return consulta::LINHA_ETAPA(n, rs[QLatin1String(data)], rs[QLatin1String(h)], QStringLiteral("-"),
                                 QStringLiteral(" - "));
}

}  // namespace

std::optional<OsPosicao> CARREGAR_OS_POSICAO(long long NR_OS)
{
    const Recordset rs = LER_OS_POSICAO(NR_OS);
    if (rs.eof()) return std::nullopt;
    OsPosicao o;
    // Each pair ties a text field to its column by pointer to member, so one loop fills them all.
    // A new plain text field needs a line here and its column in the SELECT list of
    // LER_OS_POSICAO, under the same name. Fields with a format or a Null rule of their own are
    // set one by one after the loop.
    const std::pair<QString OsPosicao::*, const char*> colunas[] = {
        {&OsPosicao::NR_OS, "NR_OS"},
        {&OsPosicao::RMR, "RMR"},
        {&OsPosicao::NR_DF, "NR_DF"},
        {&OsPosicao::CODIGO, "CODIGO"},
        {&OsPosicao::PARTN, "PARTN"},
        {&OsPosicao::NOME_PRODUTO, "NOME_PRODUTO"},
        {&OsPosicao::NOME_SETOR, "NOME_SETOR"},
        {&OsPosicao::CTRL_INTERNO, "CTRL_INTERNO"},
        {&OsPosicao::SERIE_PECA, "SERIE_PECA"},
        {&OsPosicao::CCSP, "CCSP"},
        {&OsPosicao::NOME_CCSP, "NOME_CCSP"},
        {&OsPosicao::CS, "CS"},
        {&OsPosicao::NOME_SERVICO, "NOME_SERVICO"},
        {&OsPosicao::DM, "DM"},
        {&OsPosicao::SIT_ITEM, "SIT_ITEM"},
        {&OsPosicao::RAZAO_SOCIAL, "RAZAO_SOCIAL"},
        {&OsPosicao::USUARIO, "USUARIO"},
        {&OsPosicao::S_PROD, "S_PROD"},
        {&OsPosicao::SITPROD, "SITPROD"},
        {&OsPosicao::SIT_OS, "SIT_OS"},
        {&OsPosicao::SITOS, "SITOS"},
        {&OsPosicao::SPS, "SPS"},
        {&OsPosicao::STATUS, "STATUS"},
        {&OsPosicao::NRFE, "NRFE"},
        {&OsPosicao::TIPO_CTRLEPF, "TIPO_CTRLEPF"},
        {&OsPosicao::PN_CLIENTE, "PN_CLIENTE"},
        {&OsPosicao::SERIAL_CLIENTE, "SERIAL_CLIENTE"},
        {&OsPosicao::PN_DIVERGE, "PN_DIVERGE"},
    };
    for (const auto& [m, c] : colunas) o.*m = rs[QLatin1String(c)].texto();
    o.DT_DF = services::portoes::textoData(rs["DT_DF"]);
    o.DT_EM = services::portoes::textoData(rs["DT_EM"]);
    o.HR_EM = hora(rs["HR_EM"]);
    // Null becomes "0" in these two fields, while the plain ones become "", so a test for a
    // missing external-repair record has to compare with "0".
    o.NR_CTRLEPF = rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : rs["NR_CTRLEPF"].texto();
    o.IDtCTRLEPF = rs["IDtCTRLEPF"].ehNulo() ? QStringLiteral("0") : rs["IDtCTRLEPF"].texto();
    // CMZ and ENTRADA stay unset on Null, which keeps an unknown flag apart from a flag of 0.
    if (!rs["CMZ"].ehNulo()) o.CMZ = rs["CMZ"].inteiro();
    if (!rs["DT_EM"].ehNulo()) o.ENTRADA = rs["DT_EM"].data();
    return o;
}

std::optional<CtrlepfOs> CARREGAR_CTRLEPF(long long NR_OS)
{
    const Recordset rs = LER_CTRLEPF(NR_OS);
    if (rs.eof()) return std::nullopt;
    CtrlepfOs c;
    const std::pair<QString CtrlepfOs::*, const char*> colunas[] = {
        {&CtrlepfOs::NR_CTRLEPF, "NR_CTRLEPF"},
        {&CtrlepfOs::IDtCTRLEPF, "IDtCTRLEPF"},
        {&CtrlepfOs::TIPO_CTRLEPF, "TIPO_CTRLEPF"},
        {&CtrlepfOs::CONTA_SERFOR, "CONTA_SERFOR"},
        {&CtrlepfOs::STATUS, "STATUS"},
        {&CtrlepfOs::NR_ENVIO, "NR_ENVIO"},
        {&CtrlepfOs::FORNECEDOR, "FORNECEDOR"},
        {&CtrlepfOs::NR_RMT, "NR_RMT"},
        {&CtrlepfOs::RMX, "RMX"},
        {&CtrlepfOs::NR_FISCAL, "NR_FISCAL"},
        {&CtrlepfOs::NR_CTRLS, "NR_CTRLS"},
        {&CtrlepfOs::TIPO_CTRLS, "TIPO_CTRLS"},
        {&CtrlepfOs::NR_ERM, "NR_ERM"},
        {&CtrlepfOs::sREP, "sREP"},
        {&CtrlepfOs::POSICAO_REPARO, "POSICAO_REPARO"},
        {&CtrlepfOs::RMR, "RMR"},
    };
    for (const auto& [m, col] : colunas) c.*m = rs[QLatin1String(col)].texto();
    c.temTipo = !rs["IDtCTRLEPF"].ehNulo();
    // The first three steps are judged by their stored user code, the later ones by the user's
    // name, so the two helpers are not interchangeable: they differ in separators and in when they
    // answer empty.
    c.ETAPA_CTRLEPF = etapaCodigo(rs, "CUS", "DT_EM", "HR_EM", "NOME_CTRLEPF");
    c.ETAPA_ENVIO = etapaCodigo(rs, "CUS_ENVIO", "DT_ENVIO", "HR_ENVIO", "NOME_ENVIO");
    c.ETAPA_RMT = etapaCodigo(rs, "CUS_RMT", "DT_RMT", "HR_RMT", "NOME_RMT");
    c.ETAPA_RMX = etapaNome(rs, "NOME_RMX", "DT_RMX", "HR_RMX");
    c.ETAPA_RPP = etapaNome(rs, "NOME_RPP", "DT_RPP", "HR_RPP");
    c.ETAPA_EPP = etapaNome(rs, "NOME_EPP", "DT_EPP", "HR_EPP");
    c.ETAPA_NFE = etapaNome(rs, "NOME_NFE", "DT_NFE", "HR_NFE");
    c.ETAPA_RNF = etapaNome(rs, "NOME_RNF", "DT_RNF", "HR_RNF");
    c.ETAPA_LNF = etapaNome(rs, "NOME_LNF", "DT_LNF", "HR_LNF");
    c.ETAPA_CTRLS = etapaNome(rs, "NOME_CTRLS", "DT_CTRLS", "HR_CTRLS");
    c.ETAPA_ERM = etapaNome(rs, "NOME_ERM", "DT_ERM", "HR_ERM");
    // This note is the NF-e reached through the remittance, while the return note's number and
    // date are stored on the external-repair record itself. Either can therefore be present
    // without the other.
    c.NOTA_REMESSA = comData(rs["NR_DF"], rs["DT_DF"]);
    c.NOTA_RETORNO = comData(rs["NR_NFR"], rs["DT_NFR"]);
    if (!rs["DT_FIN"].ehNulo())
        c.SAIDA = services::portoes::textoData(rs["DT_FIN"]) + QStringLiteral(" - ") + hora(rs["HR_FIN"]);
    return c;
}

// ---------------------------------------------------------------------------------------------
// The next-status rule

ProximoEstado ATUALIZAR_STATUS_MERIDANO(long long PSE, const EstadoEstorno& e)
{
    // the situations and the account stay as loaded unless the process sets them
    ProximoEstado p{{}, e.SITOS, e.SPROD, {}, e.CCSP};
    // p was filled by position, in the order of the struct's fields. They are all QString, so
    // reordering them in the struct would still compile and silently mix up the codes. This helper
    // moves the three situations together; a process that does not call it leaves SIT_ITEM
    // unwritten.
    const auto situacoes = [&p](const char* sitos, const char* sprod) {
        p.SITOS = QString::fromLatin1(sitos);
        p.SPROD = QString::fromLatin1(sprod);
        p.SIT_ITEM_NEW = QStringLiteral("OK");
    };
    switch (PSE) {
        case 9600:
        case 9606:
            // the status is decided by the account as loaded, before the account changes
            p.SPS_NEW = e.CCSP == QLatin1String("13") ? QStringLiteral("203") : QStringLiteral("201");
            situacoes("3", "5");
            // Example: loaded account 13 and service 10 give status 203, situations 3 and 5, and
            // account 16. With a service other than 1 or 10 the loaded account stays.
            if (e.CS == QLatin1String("1")) p.CCSP = QStringLiteral("19");
            else if (e.CS == QLatin1String("10")) p.CCSP = QStringLiteral("16");
            break;
        case 9601:
            p.SPS_NEW = QStringLiteral("250");
            situacoes("17", "16");
            p.CCSP = QStringLiteral("19");
            break;
        case 9602:
            p.SPS_NEW = QStringLiteral("262");
            situacoes("17", "16");
            p.CCSP = QStringLiteral("16");
            break;
        // Sets the status alone. The situations and the account in p are still the loaded values,
        // and ESTORNAR_ORCA_TECNICO does not pass them on.
        case 9603:
            p.SPS_NEW = QStringLiteral("203");
            break;
        case 9607:
            // The supplier's repair position picks the status: 2 and 7 give 251, 5 gives 252, 9
            // gives 253 and 10 gives 254. An empty position and an unlisted one each get their own
            // refusal and no status; position 3, for example, is named in the second text.
            if (plataforma::texto::umDe(e.sREP, {"2", "7"})) p.SPS_NEW = QStringLiteral("251");
            else if (e.sREP == QLatin1String("5")) p.SPS_NEW = QStringLiteral("252");
            else if (e.sREP == QLatin1String("9")) p.SPS_NEW = QStringLiteral("253");
            else if (e.sREP == QLatin1String("10")) p.SPS_NEW = QStringLiteral("254");
            else if (e.sREP.isEmpty())
                p.recusa = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO: O "
                                          "FORNECEDOR AINDA NÃO INFORMOU A POSIÇÃO DE REPARO");
            else
                p.recusa = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO: A "
                                          "POSIÇÃO DE REPARO >> %1 NÃO VOLTA À MESA DO SUPERVISOR")
                               .arg(e.sREP);
            // This runs after a refusal too, so p then carries situations and an account but no
            // status. The writers do not read recusa, so the caller has to stop on it before
            // calling them.
            situacoes("17", "16");
            // the unit comes back from the return without repair the desk decided (308 follows the
            // return of the customer's own handling): its own account again
            p.CCSP = CONTA_ANTES_DA_DEVOLUCAO(e.CCSP);
            // Account 416 is not kept when the call above answers it: the unit goes to 16 instead.
            if (p.CCSP == QLatin1String("416")) p.CCSP = QStringLiteral("16");
            break;
        default:
            break;
    }
    // An earlier refusal keeps its own text, and a process that gives no status is not refused
    // here. Example: 9601 gives 250, so an order already at 250 has nothing to reverse. The
    // comparison is between texts, so e.SPS has to hold the plain digits.
    if (p.recusa.isEmpty() && !p.SPS_NEW.isEmpty() && p.SPS_NEW == e.SPS)
        p.recusa = QStringLiteral("ORDEM DE SERVIÇO - NADA A ESTORNAR: A ORDEM JÁ ESTÁ NO STATUS >> %1")
                       .arg(services::STATUS_COM_TEXTO(e.SPS));
    return p;
}

// ---------------------------------------------------------------------------------------------
// The reversal

namespace {

// The unit back in the queue of the status the reversal returns it to, as the step forward to
// that status leaves it: every "OS" workflow row of the order takes the status, the process that
// follows it and the status's text as its comment (a row is made when the order has none). The
// reversal's log row keeps what was undone. No status: the workflow stays as it is.
void voltarAoFluxo(long long NR_OS, const QString& SPS_NEW)
{
    if (SPS_NEW.isEmpty()) return;
    PassoFluxoOs p;
    p.NR_OS = QString::number(NR_OS);
    // The writers call this after gravarPosicao, when the position already has the new status, so
    // both fields carry the target and neither carries the status being left.
    p.SPS = SPS_NEW;
    p.SPS_NEW = SPS_NEW;
    p.CFS = QStringLiteral("395");
    const QString texto = core::BUSCAR_TEXTO_POR_CODIGO(SPS_NEW, QStringLiteral("ZTR_STATUS"), QStringLiteral("SPS"),
                                                        QStringLiteral("STATUS"));
    // The lookup can answer one of two marker texts instead of a status text. Neither may end up
    // as a comment, so both comment fields then stay unset and the step is written without them.
    if (texto != core::NAO_OBTIDO_STR && texto != core::VERIFICAR_CAMPO_NULO) {
        p.COMENTARIO_NOVO = texto;
        p.COMENTARIO = ComentarioFluxo{texto};
    }
    GRAVAR_PASSO_FLUXO_TRABALHO(p);
}

}  // namespace

namespace {

// Every reversal of this screen takes back a step the supervisor decided or reviewed (his report's
// and warranty's positions, the outsourcing, the technician's work he judged) and is reached from
// his screens only: his level (2, the menu's), read again as the account rows stand now.
QString recusaDoNivel(long long PSE, long long NR_OS)
{
    // An empty answer means the level is enough; otherwise it is the message to show.
    // CONFIRMAR_PASSO and ESTORNAR_OS share it, so both name the step alike, as in "O ESTORNO
    // (9601) DA ORDEM DE SERVIÇO NR 39514".
    return core::RECUSA_NIVEL_ACESSO(core::SESSAO().cus(), 2,
                                     QStringLiteral("O ESTORNO (%1) DA ORDEM DE SERVIÇO NR %2").arg(PSE).arg(NR_OS));
}

}  // namespace

bool CONFIRMAR_PASSO(long long PSE, const QString& TIPO_CHAVE, long long NR_OS)
{
    {
        // The inner block ends this connection scope before the level and the gate are asked.
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // The statement is run for its lock, not for the SPS it reads: a second reversal of the
        // same order waits here until the first one's transaction ends. This relies on the
        // caller's open transaction; without one the lock would end with the statement.
        G_SQL = QStringLiteral("SELECT SPS FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ? AND SIT_REG = 'E' FOR UPDATE");
        G_CONEXAO.consultar(G_SQL, {NR_OS});
    }
    // 9604 and 9605 only resolve an order, so they skip the level question and go straight to the
    // gate.
    if (EH_ESTORNO(PSE)) {
        if (const QString recusa = recusaDoNivel(PSE, NR_OS); !recusa.isEmpty()) {
            plataforma::ui::mensagem(recusa, plataforma::ui::EXCLAMACAO);
            return false;
        }
    }
    QString numero = QString::number(NR_OS);
    // The key may lead to another order than the one on the screen. Comparing the gate's answer
    // with NR_OS refuses that case, so the writer does not run on an order the user did not
    // confirm.
    return services::VALIDAR_OS_PROCESSO(PSE, TIPO_CHAVE, numero) == NR_OS;
}

void ESTORNAR_POSICAO_OS_STECNICO(long long NR_OS, const ProximoEstado& p)
{
    // Account and item come first, then the position. StDEV keeps its value here, unlike in
    // ESTORNAR_POSICAO_GARANTIA.
    gravarOsERetorno(NR_OS, p);
    gravarPosicao(NR_OS, p, false);
    cancelarSuporte(NR_OS);
    services::disponibilidade_os::EXCLUIR(NR_OS);
    // The restriction goes together with its position rows, so BUSCAR_RESTRICAO_ATIVA finds
    // nothing for this order afterwards.
    remover({"OS_ARQUIVO_RESTRICAO", "OS_ARQUIVO_RESTRICAO_POSICAO"}, NR_OS);
    voltarAoFluxo(NR_OS, p.SPS_NEW);
}

void ESTORNAR_POSICAO_GARANTIA(long long NR_OS, const ProximoEstado& p)
{
    // The true clears StDEV, so the return status of the position taken back does not stay on the
    // order.
    gravarPosicao(NR_OS, p, true);
    cancelarSuporte(NR_OS);
    gravarOsERetorno(NR_OS, p);
    services::disponibilidade_os::EXCLUIR(NR_OS);
    remover({"OS_ARQUIVO_RESTRICAO", "OS_ARQUIVO_RESTRICAO_POSICAO"}, NR_OS);
    voltarAoFluxo(NR_OS, p.SPS_NEW);
}

void ESTORNAR_TERCERIZACAO(long long NR_OS, const ProximoEstado& p)
{
    gravarPosicao(NR_OS, p, false);
    // the account stays as it is: only the item situation goes back to "OK"
    ProximoEstado item;
    // CCSP is empty in this fresh ProximoEstado, so seCodigo leaves the column out, although the
    // rule may have worked out an account in p for 9606.
    item.SIT_ITEM_NEW = QStringLiteral("OK");
    gravarOsERetorno(NR_OS, item);
    // The external-repair record goes because the outsourcing itself is taken back.
    // ESTORNAR_POSICAO_GARANTIA undoes only the position that followed it and does not remove the
    // record.
    services::registro_ctrlepf::EXCLUIR(NR_OS);
    voltarAoFluxo(NR_OS, p.SPS_NEW);
}

void ESTORNAR_ORCA_TECNICO(long long NR_OS, const ProximoEstado& p)
{
    // Copying only the status keeps the loaded situations in p out of the update, so values read
    // earlier cannot overwrite the stored ones.
    ProximoEstado status;
    status.SPS_NEW = p.SPS_NEW;
    gravarPosicao(NR_OS, status, false);
    // The three tables are cleared together, so no part of the budget stays live and SEM_ESTORNO
    // then finds none for the order.
    remover({"OS_ORCA", "OS_ORCA_FORATABELA", "OS_ORCA_POSICAO"}, NR_OS);
    voltarAoFluxo(NR_OS, p.SPS_NEW);
}

void ESTORNAR_OS(long long PSE, long long NR_OS, const ProximoEstado& p)
{
    using plataforma::passoComCodigo;
    // the supervisor's level, asked again by the writer (CONFIRMAR_PASSO asks it first): a caller
    // that skipped the confirmation is told and stopped, its unit of work rolled back
    if (const QString recusa = recusaDoNivel(PSE, NR_OS); !recusa.isEmpty()) {
        plataforma::ui::mensagem(recusa, plataforma::ui::EXCLAMACAO);
        throw plataforma::AcaoInterrompida("the reversal needs the supervisor's level");
    }
    // The first three branches name their process and the last takes whatever is left, meant for
    // 9600, 9601 and 9602. The caller must therefore pass only processes that EH_ESTORNO accepts:
    // 9605, a mere lookup, would also end in the last branch and write.
    if (PSE == PSE_ESTORNO_ORCAMENTO_TECNICO.valor())
        passoComCodigo("K-0395-00036", "ESTORNAR_ORCA_TECNICO", [&] { ESTORNAR_ORCA_TECNICO(NR_OS, p); });
    else if (PSE == PSE_ESTORNO_TERCEIRIZACAO.valor())
        passoComCodigo("K-0395-00034", "ESTORNAR_TERCERIZACAO", [&] { ESTORNAR_TERCERIZACAO(NR_OS, p); });
    else if (PSE == PSE_ESTORNO_POSICAO_TERCEIRIZACAO.valor())
        passoComCodigo("K-0395-00035", "ESTORNAR_POSICAO_GARANTIA", [&] { ESTORNAR_POSICAO_GARANTIA(NR_OS, p); });
    else
        passoComCodigo("K-0395-00035", "ESTORNAR_POSICAO_OS_STECNICO", [&] { ESTORNAR_POSICAO_OS_STECNICO(NR_OS, p); });
}

QString MSG_ESTORNO_GRAVADO(long long NR_OS, const QString& SPS_NEW, const QString& SPS)
{
    // SPS is the status from before the reversal, so the caller has to keep the loaded value until
    // this message is built instead of reading the order again.
    return registros::mensagemOsGravada(QString::number(NR_OS), "ESTORNADA", SPS_NEW, SPS);
}

}  // namespace service::manutencao
