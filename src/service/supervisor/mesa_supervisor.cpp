#include "mesa_supervisor.h"

#include "service/orders/consulta_os_registro.h"

#include "service/comum/colunas_os.h"
#include "service/codigos.h"
#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"
#include "services/colunas_equipamento.h"
#include "services/consultas_gerais.h"
#include "services/meridano.h"
#include "services/portoes.h"
#include "services/transferencia_rme.h"
#include "platform/texto.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <set>
#include <vector>

using namespace plataforma;
using namespace plataforma::db;

namespace service {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS_LISTADA("the supervisor desk's decisions", STATUS_DA_MESA, {"service order", "external repair"});

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// A criterion typed or chosen as a number; an empty one sets no condition and one that is not a
// whole number matches nothing.
void condicaoNumerica(QString& sql, Parametros& valores, const QString& criterio, const char* coluna)
{
    if (criterio.isEmpty()) return;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(coluna));
    const auto n = plataforma::regras::inteiro(criterio);
    valores.push_back(n ? Valor(*n) : Valor());
}

// The order of the desk with everything it shows (first row of one left-joined statement; no row
// when the order does not exist).
Recordset CARREGAR_OS_MESA(long long NR_OS)
{
    // a code's text comes from the first live row of its table, so a code held twice never
    // multiplies the order
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.SPS, B.CF_TEC, "
            "(SELECT X.SITUACAO FROM osztr_sitproduto X WHERE X.S_PROD = B.S_PROD "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITPROD, "
            "(SELECT X.SITUACAO FROM osztr_sitos X WHERE X.SIT_OS = B.SIT_OS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS SITOS, "
            "L.CF_TEC AS CF_LAUDO, L.DT_TEC, L.HR_TEC, L.DETALHE, L.OBSERVACAO, L.CHK1, L.CHK2, L.CHK3, L.CHK4, "
            "F.CRS, F.CMZ, F.IDtRS, F.NR_NFE, F.DT_NFE, "
            "(SELECT X.RAZAO_SOCIAL FROM SIS_RS_CLIENTE X WHERE X.CRS = F.CRS "
            " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS RAZAO_SOCIAL, "
            "(SELECT X.ZUZIV FROM sis_rs_cliente_especifico_zuziv X WHERE X.CRS = F.CRS LIMIT 1) AS ZUZIV, "
            "(SELECT X.IBM FROM sis_rs_cliente_especifico_ibm X WHERE X.CRS = F.CRS LIMIT 1) AS IBM, ") +
            colunas::CONTA_E_PRODUTO +
            QStringLiteral(
                "G.TDA, G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G.CTR, G.NDF, "
                "(SELECT X.NOME_STS FROM osztr_sts X WHERE X.STS = G.STS ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS "
                "NOME_STS, "
                "(SELECT X.NOME_CTR FROM osztr_solucaotecnica X WHERE X.CTR = G.CTR "
                " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_CTR, ") +
            services::SQL_EQUIPAMENTO_DO_PRODUTO(QStringLiteral("A.CODPROD")) +
            QStringLiteral(
                " AS EQP, "
                "J.PN_CLIENTE, PN.PARTN, V.OSVDA, K.PN_DIVERGE, "
                "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = A.CUS ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS "
                "USUARIO_OS, "
                "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = B.CF_TEC "
                " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_TECNICO, "
                "(SELECT X.NOME FROM sis_srs_usuario X WHERE X.CUS = L.CF_TEC "
                " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_TECNICO_LAUDO, "
                "Z.STATUS AS STATUS_MERIDANO "
                "FROM OS A "
                "LEFT JOIN os_fichaentrada A1 ON A1.NR_OS = A.NR_OS "
                "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
                "LEFT JOIN os_laudotecnico L ON L.NR_OS = A.NR_OS "
                "LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS "
                "LEFT JOIN osztr_conta D ON D.CCSP = A.CCSP "
                "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                "LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS "
                "LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD "
                "LEFT JOIN sis_produto_partn PN ON PN.cPARTN = J.cPARTN "
                "LEFT JOIN OSVDA V ON V.NR_OS = A.NR_OS "
                "LEFT JOIN os_arquivo_restricao K ON K.NR_OS = A.NR_OS "
                "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
                "WHERE A.NR_OS = ? "
                "ORDER BY A1.NRFE, B.SIT_REG <=> 'E' DESC, L.SIT_REG <=> 'E' DESC, F.SIT_REG <=> 'E' DESC, "
                "D.SIT_REG <=> 'E' DESC, G.SIT_REG <=> 'E' DESC, J.SIT_REG <=> 'E' DESC, J.cPNCLIENTE, V.OSVDA, "
                "K.SIT_REG <=> 'E' DESC LIMIT 1"),
        {NR_OS});
}

}  // namespace

namespace {

// The accounts a return without repair rewrites.
const QStringList CONTAS_DA_DEVOLUCAO = {"11", "12", "13", "15", "16", "17", "19"};

}  // namespace

QString CONTA_DA_DEVOLUCAO(const QString& CENTENA, const QString& CCSP)
{
    bool conta = false;
    for (const QString& x : CONTAS_DA_DEVOLUCAO) conta = plataforma::sonda::igual("CCSP", CCSP, x) || conta;
    return conta ? CENTENA + CCSP : CCSP;
}

QString CONTA_ANTES_DA_DEVOLUCAO(const QString& CCSP)
{
    const QString conta = CCSP.mid(1);
    const bool devolvida = CCSP.size() == 3 && (CCSP.front() == QLatin1Char('3') || CCSP.front() == QLatin1Char('5'));
    return devolvida && CONTAS_DA_DEVOLUCAO.contains(conta) ? conta : CCSP;
}

bool StatusFila::contem(long long sps) const
{
    return std::find(status.begin(), status.end(), sps) != status.end();
}

bool StatusFila::contem(const QString& sps) const
{
    const auto n = plataforma::regras::inteiro(sps);
    return n && contem(*n);
}

std::optional<StatusFila> STATUS_DA_FILA(const QString& PSE)
{
    // the position statuses of each queue; any other queue lists every live order. The report
    // queue takes every finish of the bench that leaves the unit without repair with its report
    // for the supervisor: the report without repair (250), the unit without repair (415) and the
    // diagnoses, of a swap (247) and the plain one (248), and the units released for shipping (450)
    // that the shipment billing cannot bill as they stand (LER_FILA_MESA keeps only those); the RMA queue the contract units the bench
    // hands to it (241) and those the support queue's answer hands to the RMA to the supplier (267)
    struct Fila {
        const char* pse;
        std::vector<long long> status;
    };
    static const Fila FILAS[] = {
        {"2068", {262}},           {"2069", {265}},      {"2070", {262}}, {"2071", {247, 248, 250, 415, 450}},
        {"2073", {238, 239, 240}}, {"2074", {241, 267}}, {"2075", {251}}, {"2076", {254}},
        {"2077", {252}},           {"2078", {253}},      {"2079", {244}},
    };
    for (const Fila& f : FILAS)
        if (PSE == QLatin1String(f.pse)) return StatusFila{f.status};
    return std::nullopt;
}

namespace {

// The live orders of the queue with the grid's columns (NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE,
// IDtRS, RAZAO_SOCIAL, CCSP, SERIE_PECA, CTRL_INTERNO, SERIAL_CLIENTE, SIT_ITEM, RMR, NR_NFE,
// DT_NFE, DT_EM, STATUS), into G_SQL with its values. A criterion that is not a number matches
// nothing.
Parametros MONTAR_FILA_MESA(const FiltroFila& filtro)
{
    QString sql = QStringLiteral(
        "SELECT A.NR_OS, A.RMR, A.CTRL_INTERNO, A.SERIE_PECA, A.CODPROD, A.SIT_ITEM, A.SERIAL_CLIENTE, A.DT_EM, "
        "A.CCSP, K.RSTR, C.SPS, C.StDEV, F.CRS, F.CMZ, F.IDtRS, F.NR_NFE, F.DT_NFE, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, "
        "R.RAZAO_SOCIAL, Z.STATUS "
        "FROM OS A "
        "LEFT JOIN OS_ARQUIVO_RESTRICAO K ON K.NR_OS = A.NR_OS "
        "LEFT JOIN os_arquivo_posicao C ON C.NR_OS = A.NR_OS "
        "LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = F.CRS "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = C.SPS "
        "WHERE A.SIT_REG = 'E'");
    Parametros valores;
    if (const auto fila = STATUS_DA_FILA(filtro.PSE)) {
        QStringList marcas;
        for (long long sps : fila->status) {
            marcas << QStringLiteral("?");
            valores.push_back(sps);
        }
        sql += QStringLiteral(" AND C.SPS IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    condicaoNumerica(sql, valores, filtro.CRS, "R.CRS");
    condicaoNumerica(sql, valores, filtro.NR_NFE, "F.NR_NFE");
    if (!filtro.DT_NFE.isEmpty()) {
        sql += QStringLiteral(" AND F.DT_NFE = ?");
        valores.push_back(filtro.DT_NFE);
    }
    condicaoNumerica(sql, valores, filtro.CODPROD, "P.CODPROD");
    condicaoNumerica(sql, valores, filtro.cSetor, "P.cSetor");
    condicaoNumerica(sql, valores, filtro.cDepto, "P.cDepto");
    if (filtro.ORDENAR == QStringLiteral("Razão Social")) sql += QStringLiteral(" ORDER BY R.RAZAO_SOCIAL, A.NR_OS");
    else if (filtro.ORDENAR == QStringLiteral("Ordem de Serviço")) sql += QStringLiteral(" ORDER BY A.NR_OS");
    else if (filtro.ORDENAR == QStringLiteral("PN Cliente")) sql += QStringLiteral(" ORDER BY P1.PN_CLIENTE, A.NR_OS");
    G_SQL = sql;
    return valores;
}

}  // namespace

std::optional<QString> STATUS_POSICAO_OS(long long NR_OS)
{
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? ORDER BY SIT_REG <=> 'E' DESC LIMIT 1"),
        {NR_OS});
    if (rs.eof()) return std::nullopt;
    return rs["SPS"].texto();
}

std::optional<QString> MESTRE_FORA_DE_SITUACAO(long long NR_OS)
{
    Valor mestre;
    Valor status;
    QString situacao;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral("SELECT NR_OIP FROM OS WHERE NR_OS = ? LIMIT 1");
        Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_OS});
        if (rs.eof() || rs["NR_OIP"].ehNulo()) return std::nullopt;
        mestre = rs["NR_OIP"];
        G_SQL = QStringLiteral(
            "SELECT A.SIT_OS, B.SPS FROM OS A LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
            "WHERE A.NR_OS = ? LIMIT 1");
        Recordset m = G_CONEXAO.consultar(G_SQL, {mestre});
        if (m.eof() || m["SIT_OS"].texto() == QLatin1String("E")) return std::nullopt;
        status = m["SPS"];
    }
    return services::BUSCAR_DESCRICAO_STATUS(MERIDANO, status.ehNulo() ? 0 : status.inteiro());
}

// ---------------------------------------------------------------------------------------------
// The decision table

namespace {

using Saida = std::function<QString(const Decisao&)>;

Saida c(const char* valor)
{
    return [v = QString::fromUtf8(valor)](const Decisao&) { return v; };
}

// A number as the catalogue holds it: none for an empty or non-numeric text.
std::optional<long long> numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto);
}

bool codigoEm(const Decisao& d, std::initializer_list<long long> codigos)
{
    const auto n = numero(d.CODSTEC);
    bool achado = false;
    for (long long x : codigos) achado = plataforma::sonda::igual("CODSTEC", n, x) || achado;
    return achado;
}

// The return accounts: the old account with a hundreds digit in front; other accounts keep theirs.
Saida remapear(const char* centena)
{
    return [centena](const Decisao& d) { return CONTA_DA_DEVOLUCAO(QLatin1String(centena), d.CCSP.texto()); };
}

struct Linha {
    std::optional<plataforma::Processo> fila;  // none: a queue without rows of its own
    std::function<bool(const Decisao&)> condicao;
    Saida sps, sitos, sprod, stdev, dm, ccsp, sititem;  // empty: unchanged
};

std::function<bool(const Decisao&)> acao(std::initializer_list<const char*> textos)
{
    QStringList t;
    for (const char* x : textos) t << QString::fromUtf8(x);
    return [t](const Decisao& d) {
        bool achado = false;
        for (const QString& x : t) achado = plataforma::sonda::igual("PROCESSOSTEC", d.PROCESSOSTEC, x) || achado;
        return achado;
    };
}

std::function<bool(const Decisao&)> codigoTexto(std::initializer_list<const char*> codigos)
{
    QStringList t;
    for (const char* x : codigos) t << QString::fromLatin1(x);
    return [t](const Decisao& d) {
        bool achado = false;
        for (const QString& x : t) achado = plataforma::sonda::igual("CODSTEC", d.CODSTEC, x) || achado;
        return achado;
    };
}

const std::vector<Linha>& tabela()
{
    static const auto negar = acao({"05-NEGAR GARANTIA GSA", "06-NEGAR GARANTIA GVDA"});
    static const std::vector<Linha> LINHAS = {
        {PSE_STEC_GARANTIA, acao({"03-CONFIRMAR GARANTIA GSA"}), c("403"), {}, c("9"), c("4"), {}, c("316"), {}},
        {PSE_STEC_GARANTIA, acao({"07-UNIDADE NÃO APRESENTOU DEFEITO"}), c("402"), {}, {}, c("3"), {}, c("416"), c("")},
        {PSE_STEC_GARANTIA,
         [](const Decisao& d) { return negar(d) && codigoEm(d, {7}); },
         c("450"),
         [](const Decisao& d) {
             return QString::fromLatin1(plataforma::sonda::igual("IBM", d.IBM, QStringLiteral("S")) ? "6" : "11");
         },
         c("18"),
         c("12"),
         {},
         c("716"),
         {}},
        {PSE_STEC_GARANTIA, negar, {}, {}, c("18"), c("12"), {}, c("716"), {}},
        // back to purchasing for a return of goods bought (22): the order is finished; an RMA to the
        // supplier in warranty (23) waits for the laboratory's send to production control with its
        // new external-repair record
        {PSE_STEC_RMA, codigoTexto({"22"}), c("999"), {}, {}, {}, {}, {}, {}},
        {PSE_STEC_RMA, codigoTexto({"23"}), c("256"), {}, {}, {}, {}, {}, {}},
        {PSE_STEC_SUPORTE, codigoTexto({"29"}), c("266"), {}, {}, {}, {}, {}, {}},
        {PSE_STEC_SUPORTE, codigoTexto({"23"}), c("267"), {}, {}, {}, {}, {}, {}},
        {std::nullopt,
         acao({"02-DEVOLVER S/CONSERTO"}),
         c("257"),
         c("5"),
         {},
         c("10"),
         c("R"),
         remapear("5"),
         c("S/CONSERTO")},
        // the unit goes straight to billing without repair: its return status is 11 ("DEVOLUÇÃO
        // MATERIAL SEM REPARO"), the one with which the shipment billing gives an item "SEM
        // REPARO" its pre-note; without it the unit could never be billed
        {std::nullopt,
         acao({"11-DEVOLVER SEM REPARO"}),
         c("450"),
         c("5"),
         {},
         c("11"),
         c("R"),
         c("511"),
         c("SEM REPARO")},
        {std::nullopt,
         acao({"10-DEVOLVER S/C REPARO"}),
         c("257"),
         c("5"),
         {},
         c("6"),
         c("R"),
         remapear("3"),
         c("S/C REPARO")},
        {std::nullopt,
         acao({"10-DESCARTAR OIP-UNIDADE S/CONSERTO"}),
         c("912"),
         c("15"),
         c("17"),
         {},
         {},
         {},
         c("S/CONSERTO")},
        {std::nullopt, acao({"01-RETRABALHO TECNICO"}), c("234"), c("3"), c("5"), {}, {}, {}, c("OK")},
        {std::nullopt, acao({"08-TERCERIZAR SERVIÇO"}), c("256"), c("4"), c("15"), {}, {}, {}, {}},
        {std::nullopt,
         acao({"DEVOLVER SEM REPARO-ORÇAMENTO"}),
         c("257"),
         c("5"),
         {},
         [](const Decisao& d) {
             return codigoEm(d, {4, 5, 6, 19}) ? QStringLiteral("10") : d.StDev;
         },
         c("R"),
         remapear("5"),
         c("SEM REPARO")},
    };
    return LINHAS;
}

}  // namespace

EscolhaAcao ESCOLHA_DA_ACAO(const QString& STEC)
{
    static const struct {
        std::initializer_list<Codigo> codigos;
        bool terceiriza;
        const char* sts;
        const char* guia;
        bool devolucao;
    } REGRAS[] = {
        {{Codigo{27}, STEC_TERCERIZAR_CONTA_CLIENTE}, true, nullptr, nullptr, false},
        {{Codigo{26}, Codigo{20}, Codigo{19}}, false, "25", nullptr, false},
        {{STEC_DMA},
         false,
         "35",
         "ENTREGUE O PRODUTO AO DEPTO DE COMPRAS ,INFORMANDO QUE O PRODUTO NÃO PASSOU NOS TESTES DE QUALIDADE E "
         "SOLICITE A EMISSÃO DO PEDIDO DE DEVOLUÇÃO DE MERCADORIA ADQUIRIDA-DMA",
         false},
        {{STEC_RMA_FORNECEDOR},
         false,
         "35",
         "ENTREGUE O PRODUTO AO CTRLP ,PARA FNALIZAR OS PROCESSOS DE RMA PARA O ENVIO AO FORNECEDOR EM GARANTIA",
         false},
        {{Codigo{24}},
         false,
         "35",
         "O PROCESSO VOLTARA AO TECNICO -PARA O INICIO DO PROCESSO DE ORÇAMENTO - AO FORNECEDOR",
         false},
        {{Codigo{25}}, false, "35", "O PROCESSO VOLTARA AO TECNICO -PARA O INICIO DO PROCESSO DE REPARO", false},
        {{Codigo{28}}, false, "36", "O PROCESSO SERA ENTREGUE AO CTRLProdução - RSTR-P/FINALIZAR O PROCESSO", false},
        {{Codigo{29}},
         false,
         nullptr,
         "O PROCESSO FICARA PARADO NO LABORATORIO AGUARDANDO O RETORNO DO DEPTO TECNICO DO CLIENTE",
         false},
        {{STEC_DEVOLVER}, false, nullptr, nullptr, true},
    };
    for (const auto& r : REGRAS)
        // compared as the text the catalogue gives: another spelling of a code is another code
        for (const Codigo c : r.codigos)
            if (STEC == c.texto())
                return {r.terceiriza, r.sts ? QString::fromLatin1(r.sts) : QString(),
                        r.guia ? QString::fromUtf8(r.guia) : QString(), r.devolucao};
    return {};
}

ExigenciaDecisao EXIGENCIA_DA_DECISAO(const QString& PROCESSOSTEC, const QString& STS, const QString& CODSTEC)
{
    if (PROCESSOSTEC == QStringLiteral("08-TERCERIZAR SERVIÇO")) return ExigenciaDecisao::NADA;
    const auto sts = plataforma::regras::inteiro(STS);
    if (sts && *sts == STS_COM_MESTRE.valor()) return ExigenciaDecisao::MESTRE_E_AVALIACAO;
    return plataforma::Codigo::lido(CODSTEC) == STEC_DEVOLVER ? ExigenciaDecisao::DEVOLUCAO : ExigenciaDecisao::NADA;
}

bool TERCEIRIZACAO_RMA(const QString& CCSP)
{
    const long long conta = plataforma::regras::inteiro(CCSP).value_or(0);
    return conta == 18 || conta == 2;
}

std::optional<QString> STEC_DA_TERCEIRIZACAO(const QString& CCSP)
{
    const auto conta = plataforma::regras::inteiro(CCSP);
    // the customers' accounts 2 to 9
    bool cliente = false;
    for (long long n = 2; n < 10; ++n) cliente = plataforma::sonda::igual("CCSP", conta, n) || cliente;
    if (cliente) return STEC_TERCERIZAR_CONTA_CLIENTE.texto();
    if (plataforma::sonda::igual("CCSP", CCSP, QStringLiteral("19"))) return STEC_TERCERIZAR_CONTA_19.texto();
    return std::nullopt;
}

QString TIPO_CTRLEPF_DA_TERCEIRIZACAO(bool rma, const QString& CTRLS)
{
    if (rma || CTRLS == QLatin1String("GRMA")) return QStringLiteral("3");
    return CTRLS == QLatin1String("GTER") ? QStringLiteral("2") : QStringLiteral("1");
}

bool FILA_PROPRIA(const QString& PSE)
{
    return plataforma::umDe(plataforma::Processo::lido(PSE), {PSE_STEC_GARANTIA, PSE_STEC_RMA, PSE_STEC_SUPORTE});
}

void ATUALIZAR_STATUS_MERIDANO(Decisao& d)
{
    if (d.PROCESSO == QLatin1String("INCLUIR_RMA")) {
        d.SPS_NEW = plataforma::Status{256};
        return;
    }
    if (d.PROCESSO != QLatin1String("CONCLUIR") && d.PROCESSO != QLatin1String("CONCLUIR_OSI")) return;
    d.SPS_NEW = d.SPS;
    d.StDev.clear();
    for (const Linha& l : tabela()) {
        const bool fila = l.fila ? d.PSE == *l.fila : !FILA_PROPRIA(d.PSE.texto());
        if (!fila || !l.condicao(d)) continue;
        const Decisao antes = d;
        auto aplicar = [&antes](const Saida& s, auto& alvo) {
            if (!s) return;
            // the table gives a code as its text: read as the field's kind
            if constexpr (std::is_same_v<std::decay_t<decltype(alvo)>, QString>) alvo = s(antes);
            else alvo.ler(s(antes));
        };
        aplicar(l.sps, d.SPS_NEW);
        aplicar(l.sitos, d.SITOS);
        aplicar(l.sprod, d.SPROD);
        aplicar(l.stdev, d.StDev);
        aplicar(l.dm, d.DM);
        aplicar(l.ccsp, d.CCSP);
        aplicar(l.sititem, d.SITITEM);
        return;
    }
}

std::vector<long long> STATUS_DA_MESA()
{
    std::set<long long> todos = {256};
    for (const Linha& l : tabela())
        if (l.sps)
            if (const auto n = numero(l.sps(Decisao{}))) todos.insert(*n);
    return {todos.begin(), todos.end()};
}

}  // namespace service

namespace service {

namespace {

// A code as the order's labels hold it: compared as exact text where the rules quote it, as a
// number where they write it bare (an empty or non-numeric text is no number).
struct Codigos {
    QStringList textos;
    std::vector<long long> numeros;
    bool qualquer = false;
    bool contem(const char* campo, const QString& v) const
    {
        if (qualquer) return true;
        bool achado = false;
        for (const QString& t : textos) achado = plataforma::sonda::igual(campo, v, t) || achado;
        const auto n = plataforma::regras::inteiro(v);
        for (long long x : numeros) achado = plataforma::sonda::igual(campo, n, x) || achado;
        return achado;
    }
};

using Botao = bool BotoesDecisao::*;

struct LinhaBotoes {
    Codigos status;
    std::vector<Botao> botoes;
};

// The decision buttons of the queues that decide by account: the first group whose account
// matches applies, with every row of it whose status matches.
struct GrupoConta {
    Codigos conta;
    std::vector<LinhaBotoes> linhas;
};

const std::vector<GrupoConta>& gruposDeConta()
{
    using B = BotoesDecisao;
    static const Codigos TODOS{{}, {}, true};
    static const std::vector<GrupoConta> G = {
        {{{"11", "19", "24", "25"}, {}},
         {{{{}, {201, 202, 205, 211, 212, 213, 235, 250}}, {&B::concluir}},
          {{{}, {201, 213, 220, 248}}, {&B::terceiriza}}}},
        {{{"2"}, {18}}, {{{{}, {1}}, {&B::concluir, &B::rma}}, {{{}, {37}}, {&B::concluir}}}},
        {{{"3"}, {}}, {{{{"31", "43"}, {24, 25, 30}}, {&B::concluir}}}},
        {{{"9"}, {}}, {{{{"50"}, {}}, {&B::concluir}}}},
        {{{"16", "23"}, {}}, {{TODOS, {&B::concluir}}}},
        {{{"13"}, {}}, {{{{}, {1}}, {&B::concluir, &B::alterar}}}},
        {{{}, {30}}, {{{{}, {250}}, {&B::concluir}}}},
        {{{}, {8}}, {{{{}, {201}}, {&B::terceiriza}}}},
    };
    return G;
}

bool ehNumero(const char* campo, const QString& v, long long n)
{
    return plataforma::sonda::igual(campo, plataforma::regras::inteiro(v), n);
}

// The rows of a catalogue column as a list shows them: live rows, in the column's order.
std::vector<QString> listaDoCatalogo(const QString& sql, const Parametros& valores = {})
{
    std::vector<QString> itens;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext())
        if (!rs.campo(0).ehNulo()) itens.push_back(rs.campo(0).texto());
    return itens;
}

}  // namespace

BotoesDecisao BOTOES_DA_DECISAO(const QString& PSE, const QString& CS, const QString& CCSP, const QString& SPS)
{
    BotoesDecisao b;
    if (CS.isEmpty()) return b;
    if (ehNumero("CS", CS, 12) && ehNumero("CCSP", CCSP, 18)) {
        if (ehNumero("SPS", SPS, 201) || ehNumero("SPS", SPS, 340)) b.rma = true;
        else if (ehNumero("SPS", SPS, 232)) b.concluir = true;
    }
    if (plataforma::Processo::lido(PSE) == PSE_STEC_TERCERIZAR) {
        b.terceiriza = true;
        return b;
    }
    // a queue decides every unit it lists, whatever its account: the units of a status wait for
    // the queue that lists it (a unit back from the outside workshop after its budget was refused,
    // 254, of account 19 as of any other)
    if (const auto fila = STATUS_DA_FILA(PSE); fila && fila->contem(SPS)) b.concluir = true;
    // the queues without account rows decide the units they list only: a unit typed at another
    // status (one under repair, or shipped already) is no decision of theirs
    if (plataforma::umDe(plataforma::Processo::lido(PSE),
                         {PSE_STEC_LIBERAR_LAUDO, PSE_STEC_CONTRATO_GERAL, PSE_STEC_RMA, PSE_STEC_CTRLEPF_SEM_CONSERTO,
                          PSE_STEC_GARANTIA_FORNECEDOR}))
        return b;
    for (const GrupoConta& g : gruposDeConta()) {
        if (!g.conta.contem("CCSP", CCSP)) continue;
        for (const LinhaBotoes& l : g.linhas)
            if (!l.status.qualquer && l.status.contem("SPS", SPS))
                for (Botao m : l.botoes) b.*m = true;
        break;
    }
    return b;
}

namespace {

// The caption of a process of the catalogue; the code itself without a live row.
QString legendaProcesso(long long PSE)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral("SELECT SEL FROM meridano_doc_pse_processo WHERE PSE = ? AND SIT_REG = 'E' LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {PSE});
    return rs.eof() || rs["SEL"].ehNulo() ? QString::number(PSE) : rs["SEL"].texto();
}

const char* const FILAS_DA_MESA[] = {"2068", "2069", "2070", "2071", "2072", "2073",
                                     "2074", "2075", "2076", "2077", "2078", "2079"};

// The other queues of the desk that list the status, by their captions. A unit released for
// shipping waits for the billing: the report queue takes only the units the billing's refusal
// sends it, by its own message.
QStringList outrasFilas(const QString& PSE, const QString& SPS)
{
    QStringList filas;
    if (SPS == SPS_LIBERADO_EXPEDICAO.texto()) return filas;
    for (const char* f : FILAS_DA_MESA) {
        const auto fila = STATUS_DA_FILA(QLatin1String(f));
        if (PSE != QLatin1String(f) && fila && fila->contem(SPS))
            filas << legendaProcesso(QString::fromLatin1(f).toLongLong());
    }
    return filas;
}

QString naOutraFila(const QStringList& filas)
{
    return QStringLiteral(" ,POR FAVOR DECIDA A UNIDADE NA FILA >> ") + filas.join(QStringLiteral(" OU "));
}

// Where a unit the queue cannot decide goes on: the process that lists the transfer it travels on
// (a transfer refused back waits for its origin's receipt, its units where the send left them),
// another queue that lists its status, the process its status waits for when that is no queue of
// the desk, or no decision of the supervisor.
QString ondeSegue(const QString& PSE, const QString& SPS, const QString& NR_OS)
{
    const auto os = plataforma::regras::inteiro(NR_OS);
    const long long daTransferencia = os ? services::PROCESSO_DA_RME_DA_UNIDADE(*os) : 0;
    if (daTransferencia == 0)
        if (const QStringList filas = outrasFilas(PSE, SPS); !filas.isEmpty()) return naOutraFila(filas);
    const auto sps = plataforma::regras::inteiro(SPS);
    const long long processo = daTransferencia ? daTransferencia : sps ? services::BUSCAR_PSE_SAIDA_STATUS(*sps) : 0;
    bool daMesa = false;
    for (const char* f : FILAS_DA_MESA) daMesa = daMesa || QString::number(processo) == QLatin1String(f);
    if (processo != 0 && !daMesa)
        return QStringLiteral(" ,A UNIDADE AGUARDA O PROCESSO >> %1-%2 ,NÃO UMA DECISÃO DO SUPERVISOR")
            .arg(processo)
            .arg(legendaProcesso(processo));
    return QStringLiteral(
        " ,NENHUMA OUTRA FILA DO SUPERVISOR DECIDE ESTE STATUS: A UNIDADE SEGUE PELO PASSO QUE O "
        "AGUARDA");
}

}  // namespace

QString RECUSA_SEM_DECISAO(const QString& PSE, const QString& CCSP, const QString& SPS, const QString& NR_OS)
{
    return QStringLiteral(
               "ESTA ORDEM DE SERVIÇO NÃO TEM DECISÃO NA FILA >> %1 ,A CONTA DE SERVIÇO >> %2 NO STATUS >> %3 "
               "NÃO TEM AÇÃO NESTA FILA ,NADA FOI GRAVADO")
               .arg(legendaProcesso(PSE.toLongLong()), CCSP, services::STATUS_COM_TEXTO(SPS)) +
           ondeSegue(PSE, SPS, NR_OS);
}

QString RECUSA_SEM_ACAO(const QString& PSE, const QString& CCSP, const QString& SPS, const QString& NR_OS)
{
    return QStringLiteral("A FILA >> %1 NÃO TEM AÇÃO PARA A CONTA DE SERVIÇO >> %2 NO STATUS >> %3 ,NADA FOI GRAVADO")
               .arg(legendaProcesso(PSE.toLongLong()), CCSP, services::STATUS_COM_TEXTO(SPS)) +
           ondeSegue(PSE, SPS, NR_OS);
}

std::optional<QString> RECUSA_SEM_PROXIMO_STATUS(const Decisao& d, const QString& ACAO)
{
    if (!d.SPS_NEW.vazio() && !(d.SPS_NEW == d.SPS)) return std::nullopt;
    // a unit the billing could not bill is decided again where it stands, released for shipping:
    // the decision gives it the account and return status it is billed by
    if (d.SPS_NEW == SPS_LIBERADO_EXPEDICAO && d.PSE == PSE_STEC_LIBERAR_LAUDO) return std::nullopt;
    return QStringLiteral(
               "A AÇÃO >> %1 NÃO DA O PROXIMO STATUS A ORDEM DE SERVIÇO NA FILA >> %2 (STATUS >> %3) ,NADA "
               "FOI GRAVADO ,POR FAVOR ESCOLHA OUTRA AÇÃO DA LISTA")
               .arg(ACAO, d.PSE.entregarA(legendaProcesso), services::STATUS_COM_TEXTO(d.SPS.texto())) +
           (outrasFilas(d.PSE.texto(), d.SPS.texto()).isEmpty()
                ? QString()
                : naOutraFila(outrasFilas(d.PSE.texto(), d.SPS.texto())));
}

std::vector<QString> ACOES_DA_FILA(const QString& PSE, const QString& CCSP, const QString& IBM)
{
    const auto fixa = [](std::initializer_list<const char*> itens) {
        std::vector<QString> r;
        for (const char* i : itens) r.push_back(QString::fromUtf8(i));
        return r;
    };
    if (plataforma::Processo::lido(PSE) == PSE_STEC_CTRLEPF_SEM_CONSERTO)
        return fixa(
            {"CTRLEPF-DEVOLVER S/CONSERTO", "CTRLEPF-DEVOLVER S/C REPARO", "CTRLEPF-ENCAMINHAR P/OUTRO FORNECEDOR"});
    if (plataforma::Processo::lido(PSE) == PSE_STEC_SUPORTE) {
        // an answer is saved by the support code of its action in the catalogue: the answers
        // without an action, or whose code the support queue's rows give no next status, could
        // never be saved, and are not offered
        std::vector<QString> respostas;
        for (const QString& solucao :
             listaDoCatalogo(QStringLiteral("SELECT SOLUCAO_TECNICA FROM os_stec_suporte_tecnico_solucao "
                                            "WHERE SIT_REG = 'E' ORDER BY SOLUCAO_TECNICA"))) {
            const auto acao = BUSCAR_ACAO_STEC(solucao);
            if (!acao) continue;
            Decisao d;
            d.PROCESSO = QStringLiteral("CONCLUIR");
            d.PSE.ler(PSE);
            d.PROCESSOSTEC = acao->PROCESSO;
            d.CODSTEC = acao->STEC;
            ATUALIZAR_STATUS_MERIDANO(d);
            if (!d.SPS_NEW.vazio()) respostas.push_back(solucao);
        }
        return respostas;
    }
    if (plataforma::Processo::lido(PSE) == PSE_STEC_GARANTIA) {
        // the account as a number: one that is not a number matches nothing
        const auto conta = plataforma::texto::lerNumero(CCSP);
        return listaDoCatalogo(
            QStringLiteral("SELECT NOME_STEC FROM OSZTR_STSTEC WHERE CCSP = ? AND SIT_REG = 'E' ORDER BY NOME_STEC"),
            {conta ? Valor(*conta) : Valor()});
    }
    const bool ibm = IBM == QLatin1String("S");
    // a unit back from the outside workshop unrepaired (its budget refused), or repaired and failed on
    // the bench, goes back to the customer without repair as the queue of units back without repair
    // (2075) offers it: of the customer's own handling (to production control for its technical
    // report) and straight to billing, whatever the customer
    const QString devolver = QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO");
    const QString devolverSc = QStringLiteral("DEVOLVER S/C REPARO CTRATO SERVIÇO");
    if (plataforma::Processo::lido(PSE) == PSE_STEC_GARANTIA_FORNECEDOR) {
        std::vector<QString> acoes = fixa({"ENVIAR P/FORNECEDOR EM GARANTIA", "RETRABALHO TECNICO-CTRATO SERVIÇO"});
        if (ibm) acoes.push_back(devolverSc);
        acoes.push_back(devolver);
        return acoes;
    }
    std::vector<QString> acoes = {ibm ? devolverSc : devolver, QStringLiteral("TERCERIZAR SERVIÇO-CTRATO SERVIÇO"),
                                  QStringLiteral("RETRABALHO TECNICO-CTRATO SERVIÇO")};
    if (ibm && plataforma::Processo::lido(PSE) == PSE_STEC_CTRLEPF_ORCA_REPROVADO)
        acoes.insert(acoes.begin() + 1, devolver);
    for (const QString& a : ACOES_GERAIS_DA_CONTA(CCSP))
        if (std::find(acoes.begin(), acoes.end(), a) == acoes.end()) acoes.push_back(a);
    // the RMA queue decides by the RMA codes: it offers the catalogue's actions of those codes, of
    // every account or of the unit's
    if (plataforma::Processo::lido(PSE) == PSE_STEC_RMA) {
        const auto conta = plataforma::texto::lerNumero(CCSP);
        for (const QString& a :
             listaDoCatalogo(QStringLiteral("SELECT NOME_STEC FROM OSZTR_STSTEC WHERE STEC IN (?, ?) AND SIT_REG = 'E' "
                                            "AND (CCSP IS NULL OR CCSP = ?) ORDER BY NOME_STEC"),
                             {STEC_DMA.texto(), STEC_RMA_FORNECEDOR.texto(), conta ? Valor(*conta) : Valor()}))
            if (std::find(acoes.begin(), acoes.end(), a) == acoes.end()) acoes.push_back(a);
    }
    return acoes;
}

std::optional<AcaoStec> BUSCAR_ACAO_STEC(const QString& NOME_STEC)
{
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT STEC, PROCESSO FROM OSZTR_STSTEC WHERE NOME_STEC = ? AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1"),
        {NOME_STEC});
    if (rs.eof()) return std::nullopt;
    return AcaoStec{rs["STEC"].texto(), rs["PROCESSO"].texto()};
}

std::vector<QString> ACOES_GERAIS_DA_CONTA(const QString& CCSP)
{
    const auto conta = plataforma::regras::inteiro(CCSP);
    if (!conta) return {};
    std::vector<QString> acoes;
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT NOME_STEC, STEC, PROCESSO FROM OSZTR_STSTEC WHERE CCSP = ? AND SIT_REG = 'E' "
                            "AND NOME_STEC IS NOT NULL ORDER BY NOME_STEC"),
             {*conta});
         !rs.eof(); rs.moveNext()) {
        Decisao d;
        d.PROCESSOSTEC = rs["PROCESSO"].texto();
        d.CODSTEC = rs["STEC"].texto();
        for (const Linha& l : tabela())
            if (!l.fila && l.sps && l.condicao(d)) {
                acoes.push_back(rs["NOME_STEC"].texto());
                break;
            }
    }
    return acoes;
}

}  // namespace service

namespace service {

namespace {

// A step line: the user's name, the date and the time. Form A needs the date, the time and the
// user's code, form B only the user's name (a missing date or time leaves its piece empty).
QString passoA(const Recordset& rs, const char* prefixo)
{
    const QString p = QLatin1String(prefixo);
    if (rs[p + QStringLiteral("_CUS")].ehNulo() || rs[p + QStringLiteral("_DT")].ehNulo() ||
        rs[p + QStringLiteral("_HR")].ehNulo())
        return {};
    return rs[p + QStringLiteral("_NOME")].texto() + QStringLiteral(" - ") + rs[p + QStringLiteral("_DT")].texto() +
           QLatin1Char('-') + rs[p + QStringLiteral("_HR")].texto();
}

QString passoB(const Recordset& rs, const char* prefixo)
{
    const QString p = QLatin1String(prefixo);
    if (rs[p + QStringLiteral("_NOME")].ehNulo()) return {};
    return rs[p + QStringLiteral("_NOME")].texto() + QLatin1Char('-') + rs[p + QStringLiteral("_DT")].texto() +
           QStringLiteral(" - ") + rs[p + QStringLiteral("_HR")].texto();
}

// A number with its date behind it when it has one.
QString comData(const Valor& numero, const Valor& data)
{
    if (numero.ehNulo()) return {};
    return data.ehNulo() ? numero.texto() : numero.texto() + QStringLiteral(" - ") + data.texto();
}

// The user's name of a step's user code, and the step's code, date and time, under one prefix.
QString passo(const char* prefixo, const char* cus, const char* dt, const char* hr)
{
    return QStringLiteral(
               "%2 AS %1_CUS, %3 AS %1_DT, %4 AS %1_HR, (SELECT U.NOME FROM sis_srs_usuario U WHERE U.CUS = %2 "
               "ORDER BY U.SIT_REG <=> 'E' DESC LIMIT 1) AS %1_NOME, ")
        .arg(QLatin1String(prefixo), QLatin1String(cus), QLatin1String(dt), QLatin1String(hr));
}

}  // namespace

std::vector<std::pair<QString, QString>> HISTORICO_CTRLEPF(long long NR_OS)
{
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
                    "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.SPS, A.cCSF, A.sREP, A.NR_ENVIO, A.NR_RMT, A.RMR, "
                    "A.NR_NFR, A.DT_NFR, T.TIPO_CTRLEPF, C.CONTA_SERFOR, R.POSICAO_REPARO, M.cFOR, M.RMX, "
                    "F.RAZAO_SOCIAL AS FORNECEDOR, S.NR_FISCAL, N.NR_DF, N.DT_DF, CT.NR_CTRLS, CS.NR_ERM, "
                    "TC.TIPO_CTRLS, PR.DT_FIN, PR.HR_FIN, Z.STATUS, ") +
                passo("REG", "A.CUS", "A.DT_EM", "A.HR_EM") + passo("ENV", "E.CUS", "E.DT_EM", "E.HR_EM") +
                passo("RMT", "M.CUS", "M.DT_EM", "M.HR_EM") + passo("RMX", "X.CUS", "X.DT_EM", "X.HR_EM") +
                passo("RPP", "XP.CF_RPP", "XP.DT_RPP", "XP.HR_RPP") +
                passo("EPP", "XP.CF_EPP", "XP.DT_EPP", "XP.HR_EPP") + passo("NFE", "N.CUS", "N.DT_EM", "N.HR_EM") +
                passo("RNF", "N.CF_RNF", "N.DT_RNF", "N.HR_RNF") + passo("LNF", "N.CF_LNF", "N.DT_LNF", "N.HR_LNF") +
                passo("CTS", "CS.CUS", "CS.DT_EM", "CS.HR_EM") + passo("ERM", "PR.CUS", "PR.DT_EM", "PR.HR_EM") +
                QStringLiteral(
                    "1 AS FIM FROM OS_CTRLEPF A "
                    "LEFT JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = A.IDtCTRLEPF "
                    "LEFT JOIN os_ctrlepf_ztrccsf C ON C.cCSF = A.cCSF "
                    "LEFT JOIN os_ctrlepf_ztrposreparo R ON R.sREP = A.sREP "
                    "LEFT JOIN OS_CTRLEPF_ENVIO E ON E.NR_ENVIO = A.NR_ENVIO "
                    "LEFT JOIN os_ctrlepf_rmt M ON M.NR_RMT = A.NR_RMT "
                    "LEFT JOIN sis_rs_fornecedor F ON F.cRS = M.cFOR "
                    "LEFT JOIN derec_rmx X ON X.RMX = M.RMX "
                    "LEFT JOIN derec_rmx_posicao XP ON XP.RMX = X.RMX "
                    "LEFT JOIN fiscal_arqlf_arqsaida S ON S.RMX = M.RMX "
                    "LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL "
                    "LEFT JOIN derec_ctrls_arqpedido CT ON CT.NR_FISCAL = S.NR_FISCAL "
                    "LEFT JOIN derec_ctrls CS ON CS.NR_CTRLS = CT.NR_CTRLS "
                    "LEFT JOIN derec_ctrls_protocolo PR ON PR.NR_ERM = CS.NR_ERM "
                    "LEFT JOIN derec_ctrls_idtipo TC ON TC.IDtCTRLS = CS.IDtCTRLS "
                    "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                    "WHERE (A.SIT_REG IS NULL OR A.SIT_REG <> 'X') AND A.NR_OS = ? "
                    "ORDER BY A.NR_CTRLEPF DESC LIMIT 1");
        rs = G_CONEXAO.consultar(G_SQL, {NR_OS});
    }
    const bool ha = !rs.eof();
    auto v = [&](const char* coluna) { return ha ? rs[QLatin1String(coluna)].texto() : QString(); };
    // a code's text is shown only with its code
    auto comCodigo = [&](const char* codigo, const char* texto) {
        return ha && !rs[QLatin1String(codigo)].ehNulo() ? rs[QLatin1String(texto)].texto() : QString();
    };
    auto a = [&](const char* p) { return ha ? passoA(rs, p) : QString(); };
    auto b = [&](const char* p) { return ha ? passoB(rs, p) : QString(); };
    QString saida;
    if (ha && !rs["DT_FIN"].ehNulo()) saida = rs["DT_FIN"].texto() + QStringLiteral(" - ") + rs["HR_FIN"].texto();
    // the supplier's budget on the record, as the inquiry shows it
    const std::optional<consulta::OrcamentoCtrlepf> orcamento =
        ha && !rs["NR_CTRLEPF"].ehNulo() ? consulta::LER_ORCAMENTO_CTRLEPF(rs["NR_CTRLEPF"].inteiro()) : std::nullopt;
    const auto doOrcamento = [&orcamento](QString consulta::OrcamentoCtrlepf::*membro) {
        return orcamento ? (*orcamento).*membro : QString();
    };
    return {
        {QStringLiteral("LBLNR_CTRLEPF"),
         ha && !rs["NR_CTRLEPF"].ehNulo() ? rs["NR_CTRLEPF"].texto() : QStringLiteral("0")},
        {QStringLiteral("LBLIDtCTRLEPF"), v("IDtCTRLEPF")},
        {QStringLiteral("LBLTIPO_CTRLEPF"), comCodigo("IDtCTRLEPF", "TIPO_CTRLEPF")},
        {QStringLiteral("LBLFCDTHR_CTRLEPF"), a("REG")},
        {QStringLiteral("LBLcCSF"), v("cCSF")},
        {QStringLiteral("LBLCONTA_SERFOR"), comCodigo("cCSF", "CONTA_SERFOR")},
        {QStringLiteral("LBLSPS_TERZ"), v("SPS")},
        {QStringLiteral("LBLSTATUS_TERZ"), comCodigo("SPS", "STATUS")},
        {QStringLiteral("LBLNR_ENVIO"), v("NR_ENVIO")},
        {QStringLiteral("LBLFCDTHR_CTRLEPF_ENVIO"), a("ENV")},
        {QStringLiteral("LBLcFor"), v("cFOR")},
        {QStringLiteral("LBLFORNECEDOR"), comCodigo("cFOR", "FORNECEDOR")},
        {QStringLiteral("LBLNR_RMT"), v("NR_RMT")},
        {QStringLiteral("LBLFCDTHR_CTRLEPF_REMESSA"), a("RMT")},
        {QStringLiteral("LBLRMX_RMT"), v("RMX")},
        {QStringLiteral("LBLNR_FISCAL_RMT"), v("NR_FISCAL")},
        {QStringLiteral("LBLFCDTHR_RMXEMISSAO_REMESSA"), b("RMX")},
        {QStringLiteral("LBLFCDTHR_RMXEMBALAGEM_REMESSA"), b("RPP")},
        {QStringLiteral("LBLFCDTHR_RMXEMBALAEXP_REMESSA"), b("EPP")},
        {QStringLiteral("LBLNOTA_REMESSA"), ha ? comData(rs["NR_DF"], rs["DT_DF"]) : QString()},
        {QStringLiteral("LBLFCDTHR_NOTAFISCALREMESSA"), b("NFE")},
        {QStringLiteral("LBLFCDTHR_REGISTRONF_REMESSA"), b("RNF")},
        {QStringLiteral("LBLFCDTHR_LIBERANF_REMESSA"), b("LNF")},
        {QStringLiteral("LBLNR_CTRLS_RMT"), v("NR_CTRLS")},
        {QStringLiteral("LBLTIPO_CTRLS_RMT"), v("TIPO_CTRLS")},
        {QStringLiteral("LBLFCDTHR_CTRLS_RMT"), b("CTS")},
        {QStringLiteral("LBLNR_ERM_RMT"), v("NR_ERM")},
        {QStringLiteral("LBLFCDTHR_ERM_RMT"), b("ERM")},
        {QStringLiteral("LBLDTSAIDA_RMT"), saida},
        {QStringLiteral("LBLsREP"), v("sREP")},
        {QStringLiteral("LBLPOSICAO_REPARO"), comCodigo("sREP", "POSICAO_REPARO")},
        {QStringLiteral("LBLRMR_NFRMT"), v("RMR")},
        {QStringLiteral("LBLNOTA_RETORNO"), ha ? comData(rs["NR_NFR"], rs["DT_NFR"]) : QString()},
        {QStringLiteral("LBLVLORCA"), doOrcamento(&consulta::OrcamentoCtrlepf::VALOR)},
        {QStringLiteral("LBLSTATUSORCA"), doOrcamento(&consulta::OrcamentoCtrlepf::SITUACAO)},
        {QStringLiteral("LBLFCDTHR_CTRLEPF_ORCA"), doOrcamento(&consulta::OrcamentoCtrlepf::ETAPA)},
    };
}

std::optional<OsMesa> LER_OS_MESA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_MESA(NR_OS);
    std::optional<OsMesa> o = lido::registroOs<OsMesa>(rs, {{"NR_NFE", &OsMesa::NR_NFE},
                                                            {"DT_NFE", &OsMesa::DT_NFE},
                                                            {"IDtRS", &OsMesa::IDtRS},
                                                            {"DT_EM", &OsMesa::DT_EM},
                                                            {"HR_EM", &OsMesa::HR_EM},
                                                            {"USUARIO_OS", &OsMesa::USUARIO_OS},
                                                            {"OBS_DEFAPRESENTADO", &OsMesa::OBS_DEFAPRESENTADO},
                                                            {"OBS_CONCLUIR", &OsMesa::OBS_CONCLUIR},
                                                            {"NDF", &OsMesa::NDF},
                                                            {"OSVDA", &OsMesa::OSVDA},
                                                            {"ZUZIV", &OsMesa::ZUZIV},
                                                            {"PN_DIVERGE", &OsMesa::PN_DIVERGE},
                                                            {"NOME_TECNICO_LAUDO", &OsMesa::NOME_TECNICO_LAUDO},
                                                            {"OBSERVACAO", &OsMesa::OBSERVACAO},
                                                            {"CCSP", &OsMesa::CCSP},
                                                            {"CF_TEC", &OsMesa::CF_TEC},
                                                            {"NOME_TECNICO", &OsMesa::NOME_TECNICO},
                                                            {"SITPROD", &OsMesa::SITPROD},
                                                            {"SITOS", &OsMesa::SITOS},
                                                            {"SPS", &OsMesa::SPS},
                                                            {"STATUS_MERIDANO", &OsMesa::STATUS_MERIDANO},
                                                            {"STS", &OsMesa::STS},
                                                            {"NOME_STS", &OsMesa::NOME_STS},
                                                            {"CTR", &OsMesa::CTR},
                                                            {"NOME_CTR", &OsMesa::NOME_CTR}});
    if (!o) return o;
    const QString tda = rs["TDA"].texto();
    o->TDA = tda == QLatin1String("S")   ? QStringLiteral("FIXO")
             : tda == QLatin1String("I") ? QStringLiteral("INTERMITENTE")
                                         : QString();
    o->DETALHE = rs["DETALHE"].texto();
    if (!rs["DT_TEC"].ehNulo()) o->DATA_LAUDO = rs["DT_TEC"].texto() + QLatin1Char('-') + rs["HR_TEC"].texto();
    for (int i = 0; i < 4; ++i) o->CHK[i] = rs[QStringLiteral("CHK%1").arg(i + 1)].texto() == QLatin1String("S");
    o->DIAS_DESDE_ENTRADA = services::portoes::diasDesde(rs["DT_EM"], plataforma::regras::hoje());
    return o;
}

std::vector<LinhaFilaMesa> LER_FILA_MESA(const FiltroFila& filtro)
{
    std::vector<LinhaFilaMesa> linhas;
    const QDate hoje = plataforma::regras::hoje();
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Parametros valores = MONTAR_FILA_MESA(filtro);
    // a long queue: each row becomes its line as it comes, its fields read by where they stand
    enum {
        NR_OS,
        CODIGO,
        NOME_PRODUTO,
        PN_CLIENTE,
        IDtRS,
        RAZAO_SOCIAL,
        CCSP,
        SERIE_PECA,
        CTRL_INTERNO,
        SERIAL_CLIENTE,
        SIT_ITEM,
        RMR,
        NR_NFE,
        DT_NFE,
        DT_EM,
        STATUS,
        SPS,
        StDEV,
        CAMPOS
    };
    static const char* const NOMES[CAMPOS] = {
        "NR_OS",        "CODIGO",         "NOME_PRODUTO", "PN_CLIENTE", "IDtRS",  "RAZAO_SOCIAL", "CCSP",  "SERIE_PECA",
        "CTRL_INTERNO", "SERIAL_CLIENTE", "SIT_ITEM",     "RMR",        "NR_NFE", "DT_NFE",       "DT_EM", "STATUS",
        "SPS",          "StDEV"};
    int p[CAMPOS];
    G_CONEXAO.percorrer(
        G_SQL, valores,
        [&](const plataforma::db::ColunasLidas& c) {
            for (int i = 0; i < CAMPOS; ++i) p[i] = c[NOMES[i]];
        },
        [&](const plataforma::db::LinhaLida& rs) {
            // a unit released for shipping waits here only while the billing cannot bill it
            const Valor sps = rs.valor(p[SPS]);
            if (!sps.ehNulo() && sps.inteiro() == SPS_LIBERADO_EXPEDICAO.valor()) {
                const Valor conta = rs.valor(p[CCSP]);
                const Valor stdev = rs.valor(p[StDEV]);
                if (!services::SEM_PRENOTA_DE_RETORNO(conta.ehNulo() ? 0 : conta.inteiro(), rs.texto(p[SIT_ITEM]),
                                                      stdev.ehNulo() ? 0 : stdev.inteiro()))
                    return;
            }
            const Valor tipo = rs.valor(p[IDtRS]);
            const Valor nota = rs.valor(p[NR_NFE]);
            const QString nfe =
                nota.ehNulo() ? QString() : QStringLiteral("%1").arg(nota.inteiro(), 9, 10, QLatin1Char('0'));
            const auto dias = services::portoes::diasDesde(rs.valor(p[DT_EM]), hoje);
            const QString os = rs.texto(p[NR_OS]);
            LinhaFilaMesa l{static_cast<long long>(linhas.size()) + 1, os, {}};
            l.texto = {
                os,
                rs.texto(p[CODIGO]),
                rs.texto(p[NOME_PRODUTO]),
                rs.texto(p[PN_CLIENTE]),
                tipo.ehNulo()                                       ? QString()
                : tipo.inteiro() == services::IDTRS_CLIENTE.valor() ? QStringLiteral("CLIENTE")
                : tipo.inteiro() == services::IDTRS_EMPRESA.valor() ? QStringLiteral("EMPRESA")
                                                                    : QString(),
                rs.texto(p[RAZAO_SOCIAL]),
                rs.texto(p[CCSP]),
                rs.texto(p[SERIE_PECA]),
                rs.texto(p[CTRL_INTERNO]),
                rs.texto(p[SERIAL_CLIENTE]),
                rs.texto(p[SIT_ITEM]),
                rs.texto(p[RMR]),
                nfe,
                rs.texto(p[DT_NFE]),
                dias ? QString::number(*dias) : QString(),
                rs.texto(p[STATUS]),
            };
            linhas.push_back(std::move(l));
        });
    return linhas;
}

}  // namespace service
