// The heavy searches at volume (the data set scripts/bench.sh loads): the receiving pending
// report, the pending-items inquiry, the service-order inquiry, the supervisor desk's queue, the
// report centre's monthly production, the internal mail (mailbox, message, read/archive log, city
// and postal-code lookups, party search), the contacts agenda's search, the external-repair
// lists (the query's and the report screen's) and the failure reports (positioning lists, search,
// one report).
// For each one:
//  - every statement it sends is EXPLAINed; a full scan of a large table (a table or index read
//    whole with 1,000 rows or more) fails the run, save the driving table of a list that shows
//    every row of it;
//  - the path as the program runs it is timed against the same statements through a bare
//    QSqlQuery loop; the ratio's goal is 1.3.
// Exits 1 when a plan scans a large table or a ratio misses its goal. "--plans-only" checks the
// plans and times nothing. "--only TEXT" keeps the searches whose name contains TEXT; "--once
// program" (or "--once floor") runs that side of each one once and times nothing, for a profiler
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*umaVez*').

#include "comum.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "desk/agenda.h"
#include "desk/correio.h"
#include "desk/rcfi.h"
#include "desk/pesquisa_razao.h"
#include "external_repair/consulta_ctrlepf.h"
#include "receiving/relatorios_derec.h"
#include "reports/producao_mensal.h"
#include "services/cep.h"
#include "service/consulta_os.h"
#include "service/mesa_supervisor.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace plataforma;

namespace {

constexpr double META = 1.3;
constexpr long long LINHAS_GRANDES = 1000;

struct Caso {
    const char* nome;
    bool percorreTudo;  // the list shows every row of its driving table
    std::function<void()> caminho;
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
    bool primeira = true;
    while (q.next()) {
        const QString tabela = q.value("table").toString();
        const QString tipo = q.value("type").toString();
        const long long linhas = q.value("rows").toLongLong();
        const bool inteira = tipo == QLatin1String("ALL") || tipo == QLatin1String("index");
        if (inteira && linhas >= LINHAS_GRANDES && !(primeira && percorreTudo))
            r << QStringLiteral("%1 (%2, %3 rows)").arg(tabela, tipo).arg(linhas);
        primeira = false;
    }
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
    const QString so = argumento(QStringLiteral("--only"));
    const QString umaVezLado = argumento(QStringLiteral("--once"));
    const db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir pasta;
    bench::prepararInstalacao(p, pasta.path());
    const bench::Piso piso(p);
    const QDate hoje(2026, 12, 17);

    std::vector<Caso> casos;
    casos.push_back({"pending report search (PENDENCIA FISCAL ENTRADA, analytic, TEMPO)", true, [&] {
                         receiving::FiltroPendencia f;
                         f.cREL = QStringLiteral("46");
                         f.ordem = QStringLiteral("TEMPO");
                         const auto linhas = receiving::CARREGAR_PENDENCIAS_ANALITICAS(f, hoje);
                         if (linhas.empty()) std::fprintf(stderr, "the pending report found nothing\n");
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
                         ui::ModeloGrade grade;
                         service::consulta::FiltroLista f{service::consulta::ChaveLista::CONTROLE_INTERNO, QStringLiteral("P012345")};
                         service::consulta::CARREGAR_LISTA_OS(grade, f, hoje);
                         const long long os = 1012345;
                         service::consulta::CARREGAR_OS_CONSULTA(os);
                         service::consulta::CARREGAR_OS_DETALHE(os);
                         service::consulta::CARREGAR_OS_LABORATORIO(os);
                         service::consulta::CARREGAR_OS_RESTRICAO(os);
                         service::consulta::CARREGAR_OS_CTRLEPF(os);
                         service::consulta::CARREGAR_OS_SAIDA(os);
                     }});
    casos.push_back({"supervisor desk queue (2071)", false, [&] {
                         service::FiltroFila f;
                         f.PSE = QStringLiteral("2071");
                         f.ORDENAR = QStringLiteral("Ordem de Serviço");
                         service::CARREGAR_FILA_MESA(f);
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

    casos.push_back({"internal mail: mailbox views, one message, its log, the address lookups", false, [&] {
                         for (const QString& visao : desk::VISOES_CORREIO())
                             desk::CARREGAR_CAIXA_CORREIO({QStringLiteral("1007"), {}, visao, QStringLiteral("NOME")});
                         desk::CARREGAR_CAIXA_CORREIO({QStringLiteral("1007"), QStringLiteral("1000007"),
                                                       QStringLiteral("TODAS MENSAGEM"), QStringLiteral("EMISSÃO")});
                         desk::BUSCAR_MENSAGEM_CORREIO(1000007);
                         desk::BUSCAR_UF_DDD_CIDADE(QStringLiteral("CIDADE VOLUME 77"));
                         services::BUSCAR_ENDERECO_CEP(QStringLiteral("50077-000"));
                     }});
    casos.push_back({"contacts agenda: a user's contacts by part of a name, one contact, its postal code (20 times)",
                     false, [&] {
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
        casos.push_back({"external-repair query: general list (133) of a month (10 times)", false, ctrlepf(ListaCtrlepf::Geral, geral)});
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
                             f.assunto = {QStringLiteral("SISTEMA"), QStringLiteral("902")};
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

    bool ok = true;
    for (const Caso& c : casos) {
        if (!QString::fromUtf8(c.nome).contains(so)) continue;
        const QStringList statements = bench::statementsDe(p, c.caminho);
        if (statements.isEmpty()) {
            std::printf("%s: no statement seen\n", c.nome);
            ok = false;
            continue;
        }
        for (const QString& s : statements) {
            const QStringList v = varreduras(s, c.percorreTudo);
            if (v.isEmpty()) continue;
            ok = false;
            std::printf("FULL SCAN in %s: %s\n   %s\n", c.nome, qPrintable(v.join(", ")), qPrintable(s.left(300)));
        }
        if (soPlanos) continue;
        long long linhas = 0;
        if (!umaVezLado.isEmpty()) {
            umaVez(umaVezLado == QLatin1String("floor") ? std::function<void()>([&] { linhas = piso.rodar(statements); })
                                                       : c.caminho);
            continue;
        }
        // the quick searches take more rounds: their median then holds against a busy machine
        const bench::Medida m = bench::medir(c.caminho, [&] { linhas = piso.rodar(statements); }, c.percorreTudo ? 5 : 15);
        std::printf("%s: %lld rows in %lld statements\n", c.nome, linhas, static_cast<long long>(statements.size()));
        ok = bench::relatar(QString::fromUtf8(c.nome) + " / bare QSqlQuery", m, META) && ok;
    }
    db::liberarTudo();
    std::printf(ok ? "volume plans and ratios: within their goals\n" : "volume plans or ratios: MISSED\n");
    return ok ? 0 : 1;
}
