// The heavy searches at volume (the data set scripts/bench.sh loads): the receiving pending
// report, the pending-items inquiry, the service-order inquiry, the supervisor desk's queue, the
// report centre's monthly production, statistics, warranty list and production list (and the
// plans of its set-based writes), the internal mail (mailbox, message, read/archive log, city
// and postal-code lookups, party search), the contacts agenda's search, the task manager (lists,
// one task, its party's address, the recipient's and the task's codes, a workstation's sheets),
// the documentation browser's lists and lookups, the external-repair lists (the query's and the
// report screen's), the direct purchase order screen (an order found by its supplier order,
// its display, items and forecast, the workflow list), the purchase request's stock lookup (its
// searches, register rows, detail and open-request check), the correction register's error log and
// the failure reports (positioning lists, search, one report), the product register's
// classification lookups (manufacturer, brand, model) and a product's record.
// For each one:
//  - every statement it sends is EXPLAINed; a full scan of a large table (a table or index read
//    whole with 1,000 rows or more) fails the run, save the driving table of a list that shows
//    every row of it (and, on the shape where one customer holds most of the items, of a search
//    of that customer's items), and so does a table of any size read whole again for each row of
//    a join of 1,000 rows or more;
//  - the path as the program runs it is timed against the same statements through a bare
//    QSqlQuery loop; the ratio's goal is 1.3.
// Every statement's filters are checked for a function applied to a column an index holds (the
// index then cannot serve it). For the heaviest searches a second floor, the best statements a
// database engineer would write for the same rows (bench/melhores.cpp), is timed too, its rows
// compared with the program's statements' rows; its ratio's goal is 1.2. scripts/bench.sh runs it on
// both shapes of the volume data set.
// Exits 1 when a plan scans a large table, a filter defeats an index, a best statement gives
// other rows or a ratio misses its goal. "--plans-only" checks the plans and times nothing;
// "--statements" prints every statement sent. "--only TEXT" keeps the searches whose name contains TEXT; "--once
// program" (or "--once floor") runs that side of each one once and times nothing, for a profiler
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*umaVez*').

#include "comum.h"
#include "melhores.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "desk/agenda.h"
#include "desk/ajuda.h"
#include "desk/correio.h"
#include "desk/rcfi.h"
#include "desk/documentacao.h"
#include "desk/imprcorreio.h"
#include "desk/manual_processo.h"
#include "desk/dsic.h"
#include "desk/pesquisa_razao.h"
#include "desk/tarefas.h"
#include "external_repair/consulta_ctrlepf.h"
#include "purchasing/compra_direta.h"
#include "purchasing/estoque_solcpra.h"
#include "receiving/relatorios_derec.h"
#include "registers/brand/marca.h"
#include "registers/comum/classificacao.h"
#include "registers/product/produto.h"
#include "reports/pendency/pendencia.h"
#include "reports/producao_mensal.h"
#include "reports/production/defeito.h"
#include "reports/production/estatisticas.h"
#include "reports/production/lista_producao.h"
#include "reports/production/ordem_compra.h"
#include "reports/production/osrelserv.h"
#include "reports/technician_production/ficha_tecnica.h"
#include "reports/warranty/garantia.h"
#include "services/cep.h"
#include "services/consultas_gerais.h"
#include "core/consultas.h"
#include "services/fluxo_processos.h"
#include "services/portoes_cadastro.h"
#include "service/orders/consulta_os.h"
#include "service/orders/consulta_os_leitura.h"
#include "service/supervisor/mesa_supervisor.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace plataforma;

namespace {

constexpr double META = 1.3;          // against the bare loop
constexpr double META_MELHOR = 1.2;   // against the better floor
constexpr long long LINHAS_GRANDES = 1000;

struct Caso {
    const char* nome;
    bool percorreTudo;  // the list shows every row of its driving table
    std::function<void()> caminho;
    bool soPlanos = false;  // a path whose cost is its writes, which the floor does not replay: plans only
};

// The plan rows of one statement that read a large table whole.
QStringList varreduras(const QString& statement, bool percorreTudo)
{
    QSqlDatabase bd = QSqlDatabase::database(QStringLiteral("bench_piso"), false);
    QSqlQuery q(bd);
    if (!q.exec("EXPLAIN " + statement)) {
        std::fprintf(stderr, "EXPLAIN failed: %s\n", qPrintable(q.lastError().text()));
        return {QStringLiteral("EXPLAIN failed")};
    }
    QStringList r;
    // the driving table of the statement, and of each derived table it reads from: a list of
    // every row, or a sum of every row, reads it whole; so does the subquery such a list or sum
    // keeps its rows by when the server reads it once into a keyed table (a semi-join
    // materialized: every row of the driving table is matched against it, which reading it whole
    // once costs no more than looking it up for each of them would). Anywhere else, a subquery
    // read whole is a scan the statement should not make
    QSet<QString> selects;
    // the rows each select has joined so far (the product of its tables' estimates): a table
    // read whole for each of a large number of them (checked row by row, "Range checked for each
    // record", or scanned in a nested loop without a join buffer) is read again for every one,
    // however few rows it holds
    QMap<QString, double> juntadas;
    while (q.next()) {
        const QString tabela = q.value("table").toString();
        const QString tipo = q.value("type").toString();
        const long long linhas = q.value("rows").toLongLong();
        const bool inteira = tipo == QLatin1String("ALL") || tipo == QLatin1String("index");
        const QString select = q.value("id").toString();
        const QString tipoSelect = q.value("select_type").toString();
        const bool primeira = !selects.contains(select) &&
                              (selects.isEmpty() || tipoSelect == QLatin1String("DERIVED") ||
                               tipoSelect == QLatin1String("MATERIALIZED"));
        const bool juntada = juntadas.contains(select);
        const double antes = juntadas.value(select, 1);
        juntadas[select] = antes * static_cast<double>(std::max(linhas, 1LL));
        selects << select;
        const QString extra = q.value("Extra").toString();
        if (inteira && juntada && antes >= LINHAS_GRANDES && !extra.contains(QLatin1String("join buffer"))) {
            r << QStringLiteral("%1 (%2, %3 rows, read again for each of %4 joined rows)")
                     .arg(tabela, tipo)
                     .arg(linhas)
                     .arg(static_cast<long long>(antes));
            continue;
        }
        if (inteira && linhas >= LINHAS_GRANDES && !(primeira && percorreTudo))
            r << QStringLiteral("%1 (%2, %3 rows)").arg(tabela, tipo).arg(linhas);
    }
    return r;
}

// The columns of the statement's tables that an index holds, as "table.column" and "column",
// lower case.
QSet<QString> colunasIndexadas()
{
    static QSet<QString> r;
    if (!r.isEmpty()) return r;
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("bench_piso"), false));
    q.exec(
        "SELECT LOWER(TABLE_NAME), LOWER(COLUMN_NAME) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
        "DATABASE()");
    while (q.next()) r << q.value(0).toString() + '.' + q.value(1).toString();
    return r;
}

// The filters of one statement (WHERE, ON, HAVING) that apply a function to a column an index
// holds: the index then cannot serve the condition. A day of any month ("DAY(col)"), or of any
// year (with "MONTH(col)" beside it on the same column), has no range to be written as, and is
// let through.
QStringList funcoesEmIndices(const QString& statement)
{
    // the tables under their aliases
    QMap<QString, QString> tabelas;
    static const QRegularExpression tabela(QStringLiteral(R"((?:FROM|JOIN)\s+(\w+)(?:\s+(?:AS\s+)?(\w+))?)"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto m = tabela.globalMatch(statement); m.hasNext();) {
        const auto t = m.next();
        const QString nome = t.captured(1).toLower();
        tabelas[nome] = nome;
        const QString alias = t.captured(2).toLower();
        static const QSet<QString> palavras{"where", "on",    "left",  "join",  "inner",
                                            "group", "order", "limit", "union", "set"};
        if (!alias.isEmpty() && !palavras.contains(alias)) tabelas[alias] = nome;
    }
    static const QRegularExpression funcao(
        QStringLiteral(
            R"(\b(YEAR|MONTH|DAY|DATE|DAYOFMONTH|DATE_FORMAT|LEFT|RIGHT|SUBSTRING|SUBSTR|MID|UPPER|LOWER|TRIM|LTRIM|RTRIM|CAST|CONVERT|IFNULL|COALESCE|CONCAT|ABS|ROUND|FLOOR)\s*\(\s*(?:(\w+)\.)?(\w+)\s*[,)])"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression palavra(
        QStringLiteral(R"(\b(SELECT|FROM|JOIN|WHERE|ON|HAVING|GROUP\s+BY|ORDER\s+BY)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const QSet<QString> indexadas = colunasIndexadas();
    QStringList r;
    for (auto m = funcao.globalMatch(statement); m.hasNext();) {
        const auto f = m.next();
        // the clause it stands in: the last keyword before it
        QString clausula;
        for (auto k = palavra.globalMatch(statement.left(f.capturedStart())); k.hasNext();)
            clausula = k.next().captured(1).toUpper();
        if (clausula != QLatin1String("WHERE") && clausula != QLatin1String("ON") &&
            clausula != QLatin1String("HAVING"))
            continue;
        const QString nome = f.captured(1).toUpper(), qualificador = f.captured(2).toLower(),
                      coluna = f.captured(3).toLower();
        const QString chamada = f.captured(0).chopped(1) + ')';
        if (nome == QLatin1String("DAY")) continue;
        if (nome == QLatin1String("MONTH") &&
            statement.contains(QRegularExpression(
                QStringLiteral(R"(\bDAY\s*\(\s*)") +
                    QRegularExpression::escape(f.captured(0).mid(f.captured(0).indexOf('(') + 1).chopped(1).trimmed()) +
                    QStringLiteral(R"(\s*\))"),
                QRegularExpression::CaseInsensitiveOption)))
            continue;
        bool indexada = false;
        if (!qualificador.isEmpty()) {
            indexada = indexadas.contains(tabelas.value(qualificador, qualificador) + '.' + coluna);
        } else {
            for (const QString& t : tabelas) indexada = indexada || indexadas.contains(t + '.' + coluna);
        }
        if (indexada) r << chamada;
    }
    r.removeDuplicates();
    return r;
}

// The writes with a condition a path sends (UPDATE, DELETE … WHERE, INSERT … SELECT), as the
// server received them: their plans are checked like a search's.
QStringList escritasDe(const db::ParametrosConexao& p, const std::function<void()>& caminho)
{
    QStringList r;
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bench_escritas"));
        bd.setHostName(QStringLiteral("localhost"));
        bd.setConnectOptions("UNIX_SOCKET=" + p.servidor);
        bd.setDatabaseName(p.banco);
        bd.setUserName(p.usuario);
        bd.setPassword(p.senha);
        if (!bd.open()) {
            std::fprintf(stderr, "cannot open the log connection: %s\n", qPrintable(bd.lastError().text()));
            std::exit(2);
        }
        QSqlQuery q(bd);
        q.exec("SELECT GET_LOCK('bench_general_log', 3600)");  // one capture at a time (bench::statementsDe)
        q.exec("SET GLOBAL log_output = 'TABLE'");
        q.exec("TRUNCATE TABLE mysql.general_log");
        q.exec("SET GLOBAL general_log = 1");
        caminho();
        q.exec("SET GLOBAL general_log = 0");
        q.exec(
            "SELECT argument FROM mysql.general_log WHERE command_type = 'Query' AND thread_id <> CONNECTION_ID() "
            "AND user_host LIKE CONCAT(SUBSTRING_INDEX(USER(), '@', 1), '[%') ORDER BY event_time");
        while (q.next()) {
            const QString s = QString::fromUtf8(q.value(0).toByteArray()).trimmed();
            const bool atualiza = s.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive) ||
                                  s.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
            const bool insereSelecao = s.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) &&
                                       s.contains(QLatin1String(" SELECT "), Qt::CaseInsensitive);
            if ((atualiza && s.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive)) || insereSelecao) r << s;
        }
        QSqlQuery(bd).exec("TRUNCATE TABLE mysql.general_log");
        QSqlQuery(bd).exec("SELECT RELEASE_LOCK('bench_general_log')");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_escritas"));
    return r;
}

// One run of one side, under its own name so a profiler can count it alone.
__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

QString argumento(const QString& opcao)
{
    const QStringList a = QCoreApplication::arguments();
    const qsizetype i = a.indexOf(opcao);
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool soPlanos = QCoreApplication::arguments().contains(QStringLiteral("--plans-only"));
    const QString so = bench::pedido();
    const QString umaVezLado = argumento(QStringLiteral("--once"));
    const bool mostrar = QCoreApplication::arguments().contains(QStringLiteral("--statements"));
    const db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir pasta;
    bench::prepararInstalacao(p, pasta.path());
    const bench::Piso piso(p);
    const QDate hoje(2026, 12, 17);
    // the index check sees what it is there for: a month filter written with date functions, and
    // lets a day of any year through
    if (funcoesEmIndices("SELECT A.IDRNF FROM fiscal_lfrelretorno AS A WHERE A.SIT_REG = 'E' AND YEAR(A.DT_NFE) = 2026 "
                         "AND MONTH(A.DT_NFE) = 6") != QStringList{"YEAR(A.DT_NFE)", "MONTH(A.DT_NFE)"} ||
        !funcoesEmIndices(
             "SELECT A.IDRNF FROM fiscal_lfrelretorno AS A WHERE DAY(A.DT_NFE) = 5 AND MONTH(A.DT_NFE) = 3")
             .isEmpty()) {
        std::fprintf(stderr, "the check of functions on indexed columns does not see them\n");
        return 2;
    }

    // the shape where the bench's one customer (1,000,007) holds most of the items: a search of
    // that customer's items reads its driving table whole, as a list of every row does (an index
    // would read more than the table)
    bool clienteGrande = false;
    {
        QSqlQuery q(piso.bd());
        q.exec("SELECT SUM(CRS = 1000007) / COUNT(*) FROM fiscal_lfrelretorno");
        clienteGrande = q.next() && q.value(0).toDouble() >= 0.5;
    }
    const auto percorre = [clienteGrande](const Caso& c) {
        return c.percorreTudo || (clienteGrande && QString::fromUtf8(c.nome).contains(QLatin1String("one customer")));
    };

    std::vector<Caso> casos;
    casos.push_back({"pending report search (PENDENCIA FISCAL ENTRADA, analytic, TEMPO)", true, [&] {
                         receiving::FiltroPendencia f;
                         f.cREL = QStringLiteral("46");
                         f.ordem = QStringLiteral("TEMPO");
                         const auto linhas = receiving::CARREGAR_PENDENCIAS_ANALITICAS(f, hoje);
                         if (linhas.empty()) std::fprintf(stderr, "the pending report found nothing\n");
                     }});
    casos.push_back({"pending report summed by customer and product (PENDENCIA FISCAL ENTRADA)", true, [&] {
                         receiving::FiltroPendencia f;
                         f.cREL = QStringLiteral("46");
                         receiving::Agrupamentos a;
                         a.RAZAO = a.PRODUTO = true;
                         if (receiving::CARREGAR_PENDENCIAS_SINTETICAS(f, a).linhas.empty())
                             std::fprintf(stderr, "the summed pending report found nothing\n");
                     }});
    casos.push_back(
        {"pending report search of a month (PENDENCIA FISCAL ENTRADA, MES/ANO of the entry note)", false, [&] {
             receiving::FiltroPendencia f;
             f.cREL = QStringLiteral("46");
             f.ordem = QStringLiteral("TEMPO");
             f.filtroData = QStringLiteral("NF ENTRADA");
             f.modoData = QStringLiteral("MES/ANO");
             f.data = QStringLiteral("06/2026");
             receiving::CARREGAR_PENDENCIAS_ANALITICAS(f, hoje);
         }});
    casos.push_back({"pending-items inquiry of one customer", false, [&] {
                         receiving::FiltroPendencia f;
                         f.cREL = QStringLiteral("46");
                         f.IDtRS = QStringLiteral("1");
                         f.CRS = QStringLiteral("1000007");
                         f.razaoEscolhida = true;
                         f.ordem = QStringLiteral("TEMPO");
                         receiving::CARREGAR_PENDENCIAS_ANALITICAS(f, hoje, receiving::ListaPendencias::Inquerito);
                     }});
    casos.push_back({"service-order inquiry (list by internal control, then the order's record)", false, [&] {
                         service::consulta::FiltroLista f{service::consulta::ChaveLista::CONTROLE_INTERNO,
                                                          QStringLiteral("P012345")};
                         service::consulta::LER_LISTA_OS(f, hoje);
                         const long long os = 1012345;
                         service::consulta::CARREGAR_OS_CONSULTA(os);
                         service::consulta::CARREGAR_OS_DETALHE(os);
                         service::consulta::CARREGAR_OS_LABORATORIO(os);
                         service::consulta::CARREGAR_OS_RESTRICAO(os);
                         service::consulta::CARREGAR_OS_CTRLEPF(os);
                         service::consulta::CARREGAR_ORCAMENTO_CTRLEPF(os);
                         service::consulta::CARREGAR_OS_SAIDA(os);
                     }});
    casos.push_back({"supervisor desk queue (2071)", false, [&] {
                         service::FiltroFila f;
                         f.PSE = QStringLiteral("2071");
                         f.ORDENAR = QStringLiteral("Ordem de Serviço");
                         service::LER_FILA_MESA(f);
                     }});

    const auto producao = [] {
        reports::FiltroProducao f;
        f.cREL = QStringLiteral("75");
        f.colunaData = QStringLiteral("Data Dispo");
        f.tipoData = QStringLiteral("MES/ANO");
        f.data = QStringLiteral("06/2026");
        f.dataInicio = f.dataFim = QStringLiteral("__/__/____");
        return f;
    };
    casos.push_back({"monthly production of a month and of a fortnight (analytic)", false, [&] {
                         reports::FiltroProducao f = producao();
                         if (reports::RELATORIO_PRODUCAOMENSAL(f).linhas.empty())
                             std::fprintf(stderr, "the monthly production found nothing\n");
                         f.tipoData = QStringLiteral("PERIODO");
                         f.dataInicio = QStringLiteral("01/06/2026");
                         f.dataFim = QStringLiteral("15/06/2026");
                         reports::RELATORIO_PRODUCAOMENSAL(f);
                     }});
    // the summed list is made of every row of the month's selection, its statement's driving table
    casos.push_back({"monthly production of a month summed by date and equipment", true, [&] {
                         reports::FiltroProducao f = producao();
                         f.forma = reports::FormaRelatorio::Sintetica;
                         f.caixas.DATA = f.caixas.PRODUTO_EQP = true;
                         if (reports::RELATORIO_PRODUCAOMENSAL(f).linhas.empty())
                             std::fprintf(stderr, "the summed production found nothing\n");
                     }});

    // the report centre's statistics: each a short grouped answer of the rows its filters select
    casos.push_back({"report centre: what entered in a month (A02), counted", false, [] {
                         reports::FiltroEstatistica f;
                         f.comData = true;
                         f.tipoData = QStringLiteral("MES/ANO");
                         f.data = QStringLiteral("06/2026");
                         if (reports::RELATORIO_ENTROUMES(f)[reports::EntrouMes::QTDENVREP] == 0)
                             std::fprintf(stderr, "the month entry counted nothing\n");
                     }});
    casos.push_back({"report centre: what is pending to leave (A05), counted", false, [] {
                         if (reports::RELATORIO_PDTEFALTASAIR({})[reports::Pendente::VQTFS] == 0)
                             std::fprintf(stderr, "the pending exit counted nothing\n");
                     }});
    casos.push_back({"report centre: the exit forecast (A04)", false, [] {
                         if (reports::RELATORIO_PREVISAOSAIDA({}).QTD_PREV_ENTREGA == 0)
                             std::fprintf(stderr, "the exit forecast counted nothing\n");
                     }});
    // the warranty list of one customer, and of a month of customer invoices
    casos.push_back({"report centre: one customer's warranty list and a month's", false, [&] {
                         reports::FiltroGarantia f;
                         f.razaoEscolhida = true;
                         f.IDtRS = QStringLiteral("1");
                         f.CRS = QStringLiteral("1000007");
                         f.ordem = QString::fromUtf8("ORDEM SERVIÇO");
                         if (reports::CARREGAR_GARANTIA_SERVICO(f, hoje).empty())
                             std::fprintf(stderr, "the warranty list found nothing\n");
                         reports::FiltroGarantia mes;
                         mes.colunaData = QStringLiteral("Data NFE");
                         mes.tipoData = QStringLiteral("MES/ANO");
                         mes.data = QStringLiteral("06/2026");
                         reports::CARREGAR_GARANTIA_SERVICO(mes, hoje);
                         mes.colunaData = QString::fromUtf8("Data Emissão");
                         reports::CARREGAR_GARANTIA_SERVICO(mes, hoje);
                     }});
    // the defect report of one customer and the product report of the open purchase orders: a few
    // reads and the lines they write
    casos.push_back({"report centre: one customer's defect report and the open orders' product report", false,
                     [&] {
                         reports::FiltroDefeito f;
                         f.TIPO_RS = QStringLiteral("CLIENTE");
                         f.CRS = QStringLiteral("1000007");
                         std::int64_t item = 0;
                         reports::RELATORIO_DEFEITO(f, hoje, item);
                         reports::GERAR_RELATORIO_PRODUTO();
                     },
                     true});
    // the production list of a month condensed by item situation (one group: few rows written)
    casos.push_back({"report centre: the production list of a month condensed", false, [] {
                         reports::FiltroListaProducao f;
                         f.colunaData = QString::fromUtf8("EMISSÃO");
                         f.tipoData = QStringLiteral("MES/ANO");
                         f.data = QStringLiteral("06/2026");
                         f.caixas.SITITEM = true;
                         if (reports::CARREGAR_GRIDPRODUCAO_SINTETICA(f, QStringLiteral("BENCH")) == 0)
                             std::fprintf(stderr, "the production list found nothing\n");
                     }});

    // the pending lists: one customer's items being repaired (detailed, then summed by product), the
    // repair pendency read back from this workstation's rows, and one technician's month
    const auto pendencia = [] {
        reports::FiltroPendencia f;
        f.cREL = QStringLiteral("45");
        f.perfil = QStringLiteral("AB");
        f.razaoEscolhida = true;
        f.IDtRS = QStringLiteral("1");
        f.CRS = QStringLiteral("1000007");
        f.DT_NFE = QStringLiteral("__/__/____");
        f.ordem = QString::fromUtf8("Ordem de Serviço");
        return f;
    };
    casos.push_back({"report centre: one customer's items being repaired, listed and summed", false, [&] {
                         reports::FiltroPendencia f = pendencia();
                         if (reports::CARREGAR_GRIDPDCIA_SERVICO_1(f, hoje).linhas.empty())
                             std::fprintf(stderr, "the service consultation found nothing\n");
                         f.analitico = false;
                         f.sintetico = true;
                         f.caixas.PRODUTO = f.caixas.RAZAO = true;
                         reports::CARREGAR_GRIDPDCIA_SERVICO_1(f, hoje);
                     }});
    // the consultation without a filter: every item whose order stands in repair (a range of the
    // position's status drives it), listed, and summed by product
    const auto emReparo = [] {
        reports::FiltroPendencia f;
        f.cREL = QStringLiteral("45");
        f.perfil = QStringLiteral("A");
        f.DT_NFE = QStringLiteral("__/__/____");
        return f;
    };
    casos.push_back({"report centre: every item being repaired, listed", true, [&] {
                         if (reports::CARREGAR_GRIDPDCIA_SERVICO_1(emReparo(), hoje).linhas.empty())
                             std::fprintf(stderr, "the whole consultation found nothing\n");
                     }});
    casos.push_back({"report centre: every item being repaired, summed by product", true, [&] {
                         reports::FiltroPendencia f = emReparo();
                         f.analitico = false;
                         f.sintetico = true;
                         f.caixas.PRODUTO = true;
                         reports::CARREGAR_GRIDPDCIA_SERVICO_1(f, hoje);
                     }});
    casos.push_back({"report centre: the repair pendency of one customer read back", false, [&] {
                         reports::FiltroPendencia f = pendencia();
                         f.cREL = QStringLiteral("83");
                         reports::LER_RELATORIO_PDCIASERVICO(f, QStringLiteral("BENCH"), hoje);
                         f.analitico = false;
                         f.sintetico = true;
                         f.caixas.DATA = true;
                         reports::LER_RELATORIO_PDCIASERVICO(f, QStringLiteral("BENCH"), hoje);
                     }});
    casos.push_back({"report centre: one technician's sessions of a month", false, [] {
                         reports::FiltroPendencia f;
                         f.CF_TEC = QStringLiteral("1007");
                         f.colunaData = QStringLiteral("Data Reparo");
                         f.tipoData = QStringLiteral("MES/ANO");
                         f.data = QStringLiteral("06/2026");
                         if (reports::CARREGAR_GRIDFICHATECNICA(f).empty())
                             std::fprintf(stderr, "the technician list found nothing\n");
                     }});

    casos.push_back({"internal mail: mailbox views, one message, its log, the address lookups", false, [&] {
                         for (const QString& visao : desk::VISOES_CORREIO())
                             desk::CARREGAR_CAIXA_CORREIO({QStringLiteral("1007"), {}, visao, QStringLiteral("NOME")});
                         desk::CARREGAR_CAIXA_CORREIO({QStringLiteral("1007"), QStringLiteral("1000007"),
                                                       QStringLiteral("TODAS MENSAGEM"), QStringLiteral("EMISSÃO")});
                         desk::BUSCAR_MENSAGEM_CORREIO(1000007);
                         desk::BUSCAR_UF_DDD_CIDADE(QStringLiteral("CIDADE VOLUME 77"));
                         services::BUSCAR_ENDERECO_CEP(QStringLiteral("50077-000"));
                     }});
    casos.push_back(
        {"contacts agenda: a user's contacts by part of a name, one contact, its postal code (20 times)", false, [&] {
             for (int vez = 0; vez < 20; ++vez) {
                 desk::PESQUISAR_AGENDA(1007, QStringLiteral("VOLUME 12"));
                 desk::BUSCAR_CONTATO_AGENDA(1000007, 1007);
                 services::BUSCAR_ENDERECO_CEP(QStringLiteral("50077-000"));
             }
         }});
    // a few milliseconds of work: twenty searches a round, so the machine's noise does not decide
    casos.push_back({"internal mail: party search by telephone and document (20 times)", false, [&] {
                         for (int vez = 0; vez < 20; ++vez) {
                             for (const char* tipo : {"CLIENTE", "FORNECEDOR"}) {
                                 desk::FiltroRazao f;
                                 f.tipoRazao = QString::fromLatin1(tipo);
                                 f.pesquisa = desk::PesquisaRazao::Telefone;
                                 f.telefone = QStringLiteral("3232.1000");
                                 desk::PESQUISAR_RAZAO(f);
                             }
                             desk::BUSCAR_RAZAO_CORREIO(QStringLiteral("1"), 1000007);
                         }
                     }});

    // a few milliseconds of work: ten rounds a run
    casos.push_back(
        {"task manager: lists of every view and order, one task, its party, codes, sheets (10 times)", false, [&] {
             for (int vez = 0; vez < 10; ++vez) {
                 for (const QString& visao : desk::VISOES_GERSERV())
                     for (const QString& ordem : desk::ORDENS_GERSERV())
                         desk::CARREGAR_LISTA_GERSERV({QStringLiteral("1007"), visao, ordem});
                 desk::BUSCAR_GERSERV(1000007);
                 desk::BUSCAR_RAZAO_GERSERV(QStringLiteral("CLIENTE"), QStringLiteral("1000007"), {});
                 desk::BUSCAR_RAZAO_GERSERV(QStringLiteral("FORNECEDOR"), QStringLiteral("1000007"), {});
                 desk::BUSCAR_RAZAO_GERSERV(QStringLiteral("FUNCIONARIO"), {}, QStringLiteral("FUNCIONARIO VOLUME 7"));
                 desk::BUSCAR_RAZAO_GERSERV(QStringLiteral("FABRICANTE"), {}, QStringLiteral("FABRICANTE VOLUME 7"));
                 desk::BUSCAR_RAZAO_GERSERV(QStringLiteral("TRANSPORTADORA"), {},
                                            QStringLiteral("TRANSPORTADORA VOLUME 7"));
                 desk::BUSCAR_CF_FUNCIONARIO(QStringLiteral("FUNCIONARIO VOLUME 7"));
                 desk::BUSCAR_CODIGO_TAREFA(QStringLiteral("TAREFA VOLUME 7"));
                 desk::LER_IMPRCORREIO(QStringLiteral("ESTACAO7"));
             }
         }});

    // the help system: the documentation browser's lists and count, the lookups of its tree and
    // the status lookup
    casos.push_back({"documentation browser: every active process with its tree, and the count by status", true, [] {
                         desk::CARREGAR_PROCESSOS_DOC({});
                         desk::CONTAR_STATUS_PROCESSOS();
                     }});
    casos.push_back(
        {"documentation browser: the processes of one subject, topic, procedure, form, module, status", false, [] {
             const QString v = QStringLiteral("1000123");
             for (QString desk::FiltroProcessos::*campo :
                  {&desk::FiltroProcessos::AST, &desk::FiltroProcessos::TOP, &desk::FiltroProcessos::PRC,
                   &desk::FiltroProcessos::PSE, &desk::FiltroProcessos::CFS}) {
                 desk::FiltroProcessos f;
                 f.*campo = campo == &desk::FiltroProcessos::AST ? QStringLiteral("1000012") : v;
                 desk::CARREGAR_PROCESSOS_DOC(f);
             }
             desk::FiltroProcessos modulo;
             modulo.CMS = QStringLiteral("11");
             modulo.PRC = v;
             desk::CARREGAR_PROCESSOS_DOC(modulo);
             desk::FiltroProcessos status;
             status.IDPSE = QStringLiteral("7");
             status.TOP = QStringLiteral("1000040");
             desk::CARREGAR_PROCESSOS_DOC(status);
         }});
    casos.push_back({"documentation browser: every active form", true, [] { desk::CARREGAR_FORMULARIOS_DOC({}); }});
    // a few milliseconds of lookups: twenty rounds, so the machine's noise does not decide
    casos.push_back(
        {"documentation browser: the forms of one module and one form, the tree's lookups (20 times)", false, [] {
             for (int vez = 0; vez < 20; ++vez) {
                 desk::CARREGAR_FORMULARIOS_DOC({{}, QStringLiteral("7")});
                 desk::CARREGAR_FORMULARIOS_DOC({QStringLiteral("1000077"), {}});
                 services::BUSCAR_CODIGO_ASSUNTO(QStringLiteral("ASSUNTO VOLUME 7"));
                 services::BUSCAR_CODIGO_TOPICO(QStringLiteral("TOPICO VOLUME 77"));
                 core::BUSCAR_PRC_POR_PROCEDIMENTO(QStringLiteral("PROCEDIMENTO VOLUME 777"));
                 services::BUSCAR_PSE_POR_SELECAO(QStringLiteral("PROCESSO VOLUME 7777"));
                 services::BUSCAR_CODIGO_FORMULARIO(QStringLiteral("FORMULARIO VOLUME 777"));
                 desk::BUSCAR_STATUS_SPS(250);
             }
         }});

    // the process manual: the tree level by level, a process's reports and a report's
    // print definitions (twenty rounds of quick lookups), and the forms' update level
    casos.push_back(
        {"process manual: the tree's lists, a process's reports, a report's print definitions (20 times)", false, [] {
             for (int vez = 0; vez < 20; ++vez) {
                 desk::TOPICOS_DO_ASSUNTO(1000012);
                 desk::PROCEDIMENTOS_DO_TOPICO(1000123);
                 desk::PROCESSOS_DO_PROCEDIMENTO(1001234);
                 desk::RELATORIOS_DO_PROCESSO(1012345);
                 desk::ESPECIFICACOES_DO_RELATORIO(1000077);
                 desk::BUSCAR_ESPECIFICACAO(1000077, QStringLiteral("ESPECIFICACAO 1"));
             }
         }});
    casos.push_back({"process manual: the forms' update level (every form)", true, [] {
                         desk::ESTATISTICA_MERIDANO18();
                         desk::NOMES_MODULOS();
                     }});

    // the external-repair lists: the query's general list of a month and its pending list, the
    // report screen's dispatches and management list of one supplier; a few milliseconds each,
    // so ten searches a round
    const auto ctrlepf = [&](external_repair::ListaCtrlepf lista, const external_repair::FiltroConsultaCtrlepf& f) {
        return [&hoje, lista, f] {
            for (int vez = 0; vez < 10; ++vez) external_repair::LISTAR_CTRLEPF(lista, f, hoje);
        };
    };
    {
        using external_repair::ListaCtrlepf;
        external_repair::FiltroConsultaCtrlepf geral;
        geral.cREL = QStringLiteral("133");
        geral.FILTRO = QStringLiteral("Data Emissão");
        geral.FORMA = QStringLiteral("MES/ANO");
        geral.DATA = QStringLiteral("11/2026");
        geral.ORDENAR = QStringLiteral("Ordem Serviço");
        casos.push_back({"external-repair query: general list (133) of a month (10 times)", false,
                         ctrlepf(ListaCtrlepf::Geral, geral)});
        external_repair::FiltroConsultaCtrlepf pendencia;
        pendencia.cREL = QStringLiteral("130");
        pendencia.ORDENAR = QStringLiteral("Ordem Serviço");
        casos.push_back({"external-repair query: pending list (130), no filter (10 times)", true,
                         ctrlepf(ListaCtrlepf::Pendencia, pendencia)});
        external_repair::FiltroConsultaCtrlepf fornecedor;
        fornecedor.cREL = QStringLiteral("111");
        fornecedor.FORNECEDOR = QStringLiteral("OFICINA BETA DEMO");
        fornecedor.cFor = QStringLiteral("88970");  // the demo's partner workshop
        fornecedor.ORDENAR = QStringLiteral("Ordem Serviço");
        casos.push_back({"external-repair report screen: one supplier's dispatches (111, 10 times)", false,
                         ctrlepf(ListaCtrlepf::EnvioRemessa, fornecedor)});
        fornecedor.cREL = QStringLiteral("120");
        casos.push_back({"external-repair report screen: one supplier's management list (120, 10 times)", false,
                         ctrlepf(ListaCtrlepf::Gerencia, fornecedor)});
    }

    // the failure reports: the positioning lists of the open reports, the search by filing month
    // with a status, a party or a subject, by a closing day of any year and a day of any month,
    // and one report looked up and shown; a few milliseconds each, so five rounds
    casos.push_back({"failure reports: positioning lists, searches, one report (5 times)", false, [] {
                         for (int vez = 0; vez < 5; ++vez) {
                             desk::FiltroRcfi posicao;
                             posicao.posicionar = true;
                             desk::LISTAR_RCFI(posicao);
                             posicao.tipo = desk::TipoListaRcfi::Todos;
                             desk::LISTAR_RCFI(posicao);
                             desk::FiltroRcfi mes;
                             mes.colunaData = QStringLiteral("Data Emissão");
                             mes.tipoData = QStringLiteral("MES/ANO");
                             mes.data = QStringLiteral("11/2026");
                             desk::FiltroRcfi f = mes;
                             f.status = {QStringLiteral("RCFI CONCLUIDA"), QStringLiteral("999")};
                             desk::LISTAR_RCFI(f);
                             f = mes;
                             f.razao = {QStringLiteral("EQUIPE VOLUME"), QStringLiteral("1000007")};
                             desk::LISTAR_RCFI(f);
                             f = mes;
                             f.assunto = {QStringLiteral("SISTEMA MERIDANO"), QStringLiteral("1")};
                             desk::LISTAR_RCFI(f);
                             desk::FiltroRcfi dia;
                             dia.colunaData = QStringLiteral("Data Fechamento");
                             dia.tipoData = QStringLiteral("DIA/MES");
                             dia.data = QStringLiteral("05/03");
                             desk::LISTAR_RCFI(dia);
                             dia.colunaData = QStringLiteral("Data Emissão");
                             dia.tipoData = QStringLiteral("DIA/ANO");
                             dia.data = QStringLiteral("10/2026");
                             desk::LISTAR_RCFI(dia);
                             desk::EXISTE_RCFI(QStringLiteral("1050000"));
                             desk::BUSCAR_RCFI(QStringLiteral("1050000"));
                         }
                     }});

    // the correction register: the summary of the open errors unfiltered and under each filter, the
    // occurrences of one day, one error with its occurrences, one request with its linked error,
    // the request by number and the open request of a process; a few milliseconds, twenty rounds
    casos.push_back(
        {"correction register: open errors by filter, one day's occurrences, an error, a request (20 times)", false,
         [&] {
             for (int vez = 0; vez < 20; ++vez) {
                 desk::FiltroErros f;
                 f.ORDEM = QStringLiteral("DATA EMISSAO");
                 if (desk::CARREGAR_RESUMO_ERROS(f).empty()) std::fprintf(stderr, "no open error\n");
                 f.CMS = QStringLiteral("11");
                 f.CFS = QStringLiteral("111");
                 f.CUS = QStringLiteral("1050");
                 f.ERRO = QStringLiteral("PROCEDIMENTO_50");
                 f.ORDEM = QStringLiteral("ERRO");
                 desk::CARREGAR_RESUMO_ERROS(f);
                 desk::FiltroErros dia;
                 dia.DATA = QStringLiteral("01/06/2026");
                 dia.CUS = QStringLiteral("1050");
                 desk::CARREGAR_OCORRENCIAS_ERROS(dia);
                 desk::BUSCAR_ERRO_DSIC(QStringLiteral("1000050"));
                 desk::CARREGAR_OCORRENCIAS_DO_ERRO(QStringLiteral("1000050"));
                 desk::BUSCAR_SOLICITACAO_DSIC(QStringLiteral("1000007"));
                 desk::BUSCAR_DSIC_NUMERO(QStringLiteral("1000007"));
                 desk::BUSCAR_DSIC_PROCESSO(QStringLiteral("100007"), QStringLiteral("2"));
             }
         }});

    // the direct purchase order screen: the start's workflow list of process 162; an order found
    // by its supplier order's number and checked for the reversal, then shown with its items and
    // the order's own instalments
    casos.push_back(
        {"direct purchase order: the workflow list", false, [] {
             if (services::LISTAR_FLUXO_PROCESSOS(purchasing::PSE_FLUXO_OCF.valor(), purchasing::PSE_FLUXO_OCF.valor())
                     .empty())
                 std::fprintf(stderr, "the workflow list is empty\n");
         }});
    casos.push_back({"direct purchase order: an order by its supplier order, its items and forecast", false, [] {
                         const auto ocf = purchasing::BUSCAR_OCF_POR_PCFOR(1012340);
                         if (!ocf) std::fprintf(stderr, "the supplier order names no order\n");
                         services::VERIFICAR_ORDEM_COMPRA_FORNECEDOR(ocf.value_or(0),
                                                                     purchasing::PSE_ESTORNAR_OCF.valor());
                         if (!purchasing::BUSCAR_ORDEM_COMPRA(ocf.value_or(0))) std::fprintf(stderr, "no order\n");
                         purchasing::BUSCAR_ITENS_PCFOR(1012340);
                         if (purchasing::BUSCAR_PREVISAO_OCF(ocf.value_or(0)).linhas.empty())
                             std::fprintf(stderr, "no forecast row\n");
                     }});

    // the purchase request's stock lookup over the repair stock's 20,000 parts: the searches by a
    // register's code (group, title, category, manufacturer, brand, model), by a code, a product
    // key and a part number, by a customer's and a supplier's part number, the register rows of a
    // "DG-" kind, the code check, a picked part's detail and its open request; and the name
    // searched anywhere, which reads every part's name
    casos.push_back(
        {"purchase request stock lookup: the searches by code and register, the detail and the open request (5 times)",
         false, [] {
             for (int vez = 0; vez < 5; ++vez) {
                 purchasing::FiltroEstoqueSolcpra f{"3", "88373", false, false, {}, {}, {}, {},
                                                    registers::Casamento::QualquerParte, QStringLiteral("DESCRIÇÃO")};
                 const std::pair<const char*, const char*> registros[] = {
                     {"GRUPO", "2000007"},   {"TITULO", "2000003"}, {"FABRICANTE", "17"},
                     {"MARCA", "17"},        {"MODELO", "17"},      {"DG-TITULO", "2000003"},
                     {"PN CLIENTE", "2012345"}};
                 for (const auto& [consulta, chave] : registros) {
                     f.consulta = QString::fromLatin1(consulta);
                     f.codProcura = QString::fromLatin1(chave);
                     if (purchasing::LER_ESTOQUE_SOLCPRA(f).empty()) std::fprintf(stderr, "%s listed nothing\n", consulta);
                 }
                 f.codProcura.clear();
                 const std::pair<const char*, const char*> codigos[] = {
                     {"CODIGO", "E12345"}, {"CODPROD", "2012345"}, {"PARTNUMBER", "PNE-12345"}};
                 for (const auto& [consulta, codigo] : codigos) {
                     f.consulta = QString::fromLatin1(consulta);
                     f.codigo = QString::fromLatin1(codigo);
                     if (purchasing::LER_ESTOQUE_SOLCPRA(f).size() != 1) std::fprintf(stderr, "%s: not one part\n", consulta);
                 }
                 if (!purchasing::EXISTE_PECA_ESTOQUE(QStringLiteral("E12345"))) std::fprintf(stderr, "no part E12345\n");
                 service::BUSCAR_PRODUTO_PN_ESTOQUE(QStringLiteral("PN CLIENTE"), QStringLiteral("PNC-12345"),
                                                    QStringLiteral("10"));
                 service::BUSCAR_PRODUTO_PN_ESTOQUE(QStringLiteral("PN FORNECEDOR"), QStringLiteral("PNF-12345"), {});
                 purchasing::LER_REGISTROS_SOLCPRA(QStringLiteral("DG-TITULO"), QStringLiteral("VOLUME 1"),
                                                   registers::Casamento::QualquerParte);
                 if (!purchasing::BUSCAR_PRODUTO_SOLCPRA(2012345)) std::fprintf(stderr, "no part 2012345\n");
                 if (!purchasing::SOLICITACAO_ABERTA_DA_PECA(QStringLiteral("E12340")))
                     std::fprintf(stderr, "no open request of E12340\n");
                 purchasing::SOLICITACAO_ABERTA_DO_NOME(QStringLiteral("PECA VOLUME 12340"));
             }
         }});
    casos.push_back({"purchase request stock lookup: a name searched anywhere in the repair stock", true, [] {
                         purchasing::FiltroEstoqueSolcpra f{"3",
                                                            "88373",
                                                            false,
                                                            false,
                                                            QStringLiteral("DIRETO GRID"),
                                                            {},
                                                            {},
                                                            QStringLiteral("VOLUME 12"),
                                                            registers::Casamento::QualquerParte,
                                                            QStringLiteral("DESCRIÇÃO")};
                         if (purchasing::LER_ESTOQUE_SOLCPRA(f).empty()) std::fprintf(stderr, "no name found\n");
                     }});

    // the product register's classification over 1,000 manufacturers with a brand each and 20,000
    // models: a manufacturer by its name, its brands, a brand by its name among them and alone, a
    // model by its name among the brand's and alone, the search kinds' codes, and a product's
    // record with its model's name
    casos.push_back({"product register: the manufacturer, brand and model lookups and a product's record (20 times)",
                     false, [] {
                         for (int vez = 0; vez < 20; ++vez) {
                             const auto f = registers::BUSCAR_FABRICANTE(QStringLiteral("FABRICANTE VOLUME 500"));
                             if (!f) std::fprintf(stderr, "no manufacturer 500\n");
                             const long long cFABR = f ? f->CFABR : 0;
                             if (registers::LISTAR_MARCAS_FABRICANTE(cFABR).isEmpty())
                                 std::fprintf(stderr, "the manufacturer has no brand\n");
                             const auto cMAR = registers::BUSCAR_MARCA(QStringLiteral("MARCA VOLUME 500"), cFABR);
                             if (!cMAR) std::fprintf(stderr, "no brand 500\n");
                             registers::MARCA_COM_NOME(QStringLiteral("MARCA VOLUME 500"), std::nullopt);
                             if (!registers::BUSCAR_MODELO(QStringLiteral("MODELO VOLUME 12500"), cMAR.value_or(0)))
                                 std::fprintf(stderr, "no model 12500 of brand 500\n");
                             registers::BUSCAR_CODIGO_PESQUISA(QStringLiteral("MODELO"), QStringLiteral("MODELO VOLUME 12500"));
                             registers::BUSCAR_CODIGO_PESQUISA(QStringLiteral("FABRICANTE"),
                                                               QStringLiteral("FABRICANTE VOLUME 500"));
                             if (!registers::BUSCAR_PRODUTO(QStringLiteral("2012345")))
                                 std::fprintf(stderr, "no product 2012345\n");
                         }
                     }});

    // the set-based writes of the report centre: their plans only (the floor times reads)
    std::vector<Caso> escritas;
    escritas.push_back(
        {"report centre: the deadline update of the open items", false, [&] { reports::ATUALIZAR_PRAZO({}, hoje); }});
    escritas.push_back({"report centre: the left-in-month collection of a month", false, [] {
                            reports::FiltroSaiuMes f;
                            f.colunaData = QString::fromUtf8("Data Emissão");
                            f.tipoData = QStringLiteral("MES/ANO");
                            f.data = QStringLiteral("06/2026");
                            reports::RELATORIO_SAIUMES(f, {});
                        }});

    escritas.push_back({"report centre: the repair pendency's fill of one customer's items", false, [&] {
                            reports::FiltroPendencia f = pendencia();
                            f.cREL = QStringLiteral("83");
                            reports::GRAVAR_RELATORIO_PDCIASERVICO(f, QStringLiteral("BENCH"));
                        }});

    bool ok = true;
    for (const Caso& c : escritas) {
        if (!QString::fromUtf8(c.nome).contains(so)) continue;
        const QStringList statements = escritasDe(p, c.caminho);
        if (statements.isEmpty()) {
            std::printf("%s: no write seen\n", c.nome);
            ok = false;
            continue;
        }
        for (const QString& s : statements) {
            const QStringList v = varreduras(s, percorre(c));
            if (v.isEmpty()) continue;
            ok = false;
            std::printf("FULL SCAN in %s: %s\n   %s\n", c.nome, qPrintable(v.join(", ")), qPrintable(s.left(300)));
        }
        std::printf("%s: %lld writes, plans checked\n", c.nome, static_cast<long long>(statements.size()));
    }
    for (const Caso& c : casos) {
        if (!QString::fromUtf8(c.nome).contains(so)) continue;
        // the program waits for the user between two searches: a search the server did not answer
        // in time leaves the next one free to ask it again
        QCoreApplication::processEvents();
        QString falha;
        const QStringList statements = bench::statementsDe(p, c.caminho, &falha);
        if (!falha.isEmpty()) {
            std::printf("FAILED %s: %s\n", c.nome, qPrintable(falha));
            ok = false;
        }
        if (statements.isEmpty()) {
            std::printf("%s: no statement seen\n", c.nome);
            ok = false;
            continue;
        }
        for (const QString& s : statements) {
            if (mostrar) std::printf("-- %s\n%s;\n", c.nome, qPrintable(s));
            if (const QStringList f = funcoesEmIndices(s); !f.isEmpty()) {
                ok = false;
                std::printf("FUNCTION ON AN INDEXED COLUMN in %s: %s\n   %s\n", c.nome, qPrintable(f.join(", ")),
                            qPrintable(s.left(300)));
            }
            const QStringList v = varreduras(s, percorre(c));
            if (v.isEmpty()) continue;
            ok = false;
            std::printf("FULL SCAN in %s: %s\n   %s\n", c.nome, qPrintable(v.join(", ")), qPrintable(s.left(300)));
        }
        // the better floor: the statements a database engineer would write for the same rows
        // (the program's own where none is written), their rows compared with the program's
        QStringList melhores = statements;
        const auto escrito = bench::melhores().find(QString::fromUtf8(c.nome));
        const bool comMelhor = escrito != bench::melhores().end();
        if (comMelhor) {
            if (escrito->second.size() != statements.size()) {
                ok = false;
                std::printf("BEST STATEMENTS of %s: %lld written, the program sends %lld\n", c.nome,
                            static_cast<long long>(escrito->second.size()), static_cast<long long>(statements.size()));
                continue;
            }
            for (qsizetype i = 0; i < statements.size(); ++i)
                if (!escrito->second[i].isEmpty()) melhores[i] = escrito->second[i];
            const std::vector<QStringList> dele = piso.linhas(statements), meu = piso.linhas(melhores);
            for (size_t i = 0; i < dele.size(); ++i) {
                if (dele[i] == meu[i]) continue;
                ok = false;
                std::printf("BEST STATEMENT %lld of %s gives other rows: %lld rows, the program's %lld\n",
                            static_cast<long long>(i) + 1, c.nome, static_cast<long long>(meu[i].size()),
                            static_cast<long long>(dele[i].size()));
            }
            for (const QString& s : melhores)
                if (const QStringList v = varreduras(s, percorre(c)); !v.isEmpty())
                    std::printf("(the best statement of %s reads whole: %s)\n", c.nome, qPrintable(v.join(", ")));
        }
        if (soPlanos || c.soPlanos || !falha.isEmpty()) continue;
        long long linhas = 0;
        if (!umaVezLado.isEmpty()) {
            umaVez(umaVezLado == QLatin1String("floor")
                       ? std::function<void()>([&] { linhas = piso.rodar(statements); })
                       : c.caminho);
            continue;
        }
        // the quick searches take more rounds: their ratio then holds against a busy machine
        std::vector<std::function<void()>> pisos{[&] { linhas = piso.rodar(statements); }};
        if (comMelhor) pisos.push_back([&] { piso.rodar(melhores); });
        std::vector<double> metas{META};
        if (comMelhor) metas.push_back(META_MELHOR);
        const std::vector<bench::Medida> m = bench::medir(pisos, c.caminho, c.percorreTudo ? 11 : 15, metas);
        std::printf("%s: %lld rows in %lld statements\n", c.nome, linhas, static_cast<long long>(statements.size()));
        ok = bench::relatar(QString::fromUtf8(c.nome) + " / bare QSqlQuery", m[0], META) && ok;
        if (comMelhor) ok = bench::relatar(QString::fromUtf8(c.nome) + " / best statement", m[1], META_MELHOR) && ok;
    }
    db::liberarTudo();
    std::printf(ok ? "volume plans and ratios: within their goals\n" : "volume plans or ratios: MISSED\n");
    return ok ? 0 : 1;
}
