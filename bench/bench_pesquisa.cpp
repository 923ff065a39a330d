// The long search, as the user waits for it: the pending report's item-by-item search of every
// pending item (PENDENCIA FISCAL ENTRADA, analytic, in order of the service order), read as its
// rows arrive into the screen's grid (the grid laid out, the strip of the long search over it, the
// rows read and made the report's cells batch by batch, added to the grid and painted). Four
// measures, each against its floor in the same run:
//  - the whole search, from its statement to the painted grid, against a bare program running the
//    same statement (a QSqlQuery loop reading as text the fields the cells are made of, a plain
//    table model holding them and a QTableView painting them beside the grid), side by side in
//    each round, the one that goes first swapping every round: the first search into the grid
//    holding only its title row and into an empty view (goal 1.15), and the same search repeated
//    over the full grid and view (goal 1.15); each side runs its events down to the last (the
//    paint among them) before its clock stops;
//  - the first screenful painted (the grid's visible rows filled and drawn), from the click,
//    against a bare streaming program: the same statement sent through the MariaDB client library
//    and its rows read as the server sends them (use_result), the fields the cells are made of
//    read as text, the first screenful of rows put into a plain table model and its QTableView
//    painted, timed from the click as the program is (goal 1.2), both for a first search into the
//    grid holding its title row and for the search repeated over the grid full of the whole
//    search's rows (the repeat's floor is the bare program's first screenful into its empty view:
//    what the user can be shown at best, whatever was shown before); printed beside them, whether
//    the first screenful stays under a second and the time the bare client takes to its first row
//    (a click and a paint cost more, so that is no floor);
//  - the memory the grid's rows take once the whole search is in (the heap in use after against
//    before) against the bare view's rows (goal 0.5);
//  - Cancelar in the middle of the search: the time until the statement is gone from the server's
//    process list, against a second (goal 1), a bare KILL QUERY of the same statement beside it.
// Run on the volume data set (scripts/bench.sh; TALVEXO_BENCH_BANCO the shape).
// "--only TEXT" keeps the ratios whose name contains TEXT ("--names TEXT" answers whether one does,
// reading nothing); "--once program" (or "--once floor") runs that side's first and repeated
// search once and times nothing, for a profiler (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*umaVez*').

#include "lado_a_lado.h"

#include "receiving/TelaProtocolo.h"
#include "receiving/relatorios_derec.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/pesquisa_tela.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <malloc.h>
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double META = 1.15;          // the whole search against the bare program
constexpr double META_TELA = 1.2;      // the first screenful against the bare streaming program's
constexpr double META_MEMORIA = 0.5;   // the grid's rows against the bare view's
constexpr double META_CANCELAR = 1.0;  // seconds from Cancelar to the statement gone

// The fields the report's cells are made of, in the cells' order (a date and its number, the
// days between two dates: each of its fields read once).
const char* const CAMPOS[] = {"IDRNF",   "NR_OS",      "CODIGO",    "NOME_PRODUTO", "PN_CLIENTE", "SERIE_PECA",
                              "CTRL_INTERNO", "PRNFE", "RMR",       "NR_NFE",       "DT_NFE",     "RAZAO_SOCIAL",
                              "CCSP",    "DM",         "SIT_ITEM",  "OCC",          "NOME_SETOR", "SSERV",
                              "DT_EM",   "RMX",        "NR_FISCAL", "NR_DF",        "DT_DF",      "TIPO_CTRLS",
                              "NR_CTRLS", "NR_ERM",    "DT_FIN",    "STATUS"};

// The heap the program's thread has in use (the rows of both sides are made there).
long long heapEmUso()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

long long rss()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// A bare client of the MariaDB library on the bench's server, opened with the program's waits.
class ClienteBare {
public:
    explicit ClienteBare(const plataforma::db::ParametrosConexao& p)
    {
        m_ = mysql_init(nullptr);
        const unsigned int espera = 10, resposta = static_cast<unsigned int>(plataforma::db::segundosSemResposta());
        mysql_optionsv(m_, MYSQL_OPT_CONNECT_TIMEOUT, &espera);
        mysql_optionsv(m_, MYSQL_OPT_READ_TIMEOUT, &resposta);
        mysql_optionsv(m_, MYSQL_OPT_WRITE_TIMEOUT, &resposta);
        mysql_optionsv(m_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        const QByteArray u = p.usuario.toUtf8(), s = p.senha.toUtf8(), b = p.banco.toUtf8(), sock = p.servidor.toLocal8Bit();
        if (!mysql_real_connect(m_, "localhost", u.constData(), s.constData(), b.constData(), 0, sock.constData(), 0)) {
            std::fprintf(stderr, "bare client: %s\n", mysql_error(m_));
            std::exit(2);
        }
        for (const char* ajuste : {"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"})
            mysql_query(m_, ajuste);
    }
    ~ClienteBare() { mysql_close(m_); }
    MYSQL* m() const { return m_; }
    unsigned long id() const { return mysql_thread_id(m_); }

private:
    MYSQL* m_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    const auto argumento = [&](const char* opcao) {
        const qsizetype i = argumentos.indexOf(QLatin1String(opcao));
        return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
    };
    const QString PRIMEIRA = QStringLiteral("whole first search into the grid / bare QTableView program's first");
    const QString REPETIDA = QStringLiteral("whole repeated search into the grid / bare QTableView program's repeat");
    const QString TELA = QStringLiteral(
        "first screenful into an empty grid, from the click / bare streaming QTableView program's first screenful");
    const QString TELA_CHEIA = QStringLiteral(
        "first screenful over a full grid, from the click / bare streaming QTableView program's first screenful");
    const QString MEMORIA = QStringLiteral("grid memory of the whole search / bare QTableView's rows");
    const QString CANCELAR = QStringLiteral("Cancelar to the statement gone from SHOW PROCESSLIST / 1 s");
    const QStringList nomes{PRIMEIRA, REPETIDA, TELA, TELA_CHEIA, MEMORIA, CANCELAR};
    if (argumentos.contains(QStringLiteral("--names"))) {
        const QString pedido = argumento("--names");
        return std::any_of(nomes.begin(), nomes.end(), [&](const QString& n) { return n.contains(pedido); }) ? 0 : 1;
    }
    const QString umaVezLado = argumento("--once");
    if (std::none_of(nomes.begin(), nomes.end(), [](const QString& n) { return bench::pedida(n); })) return 0;

    const plataforma::db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir pasta;
    bench::prepararInstalacao(p, pasta.path());
    const bench::Piso piso(p);
    const QDate hoje(2026, 12, 17);

    receiving::FiltroPendencia filtro;
    filtro.cREL = QStringLiteral("46");
    filtro.ordem = QStringLiteral("TEMPO");
    const auto colunas = receiving::COLUNAS_ANALITICAS(false);

    bench::LadoALado lados;
    auto* grade = lados.grade;
    auto* modelo = lados.modelo;

    // the program as the search button runs it: the grid laid out, the strip over it, the rows read
    // as they arrive, each batch added to the grid, its events (the paint among them) between two
    // batches; `aoLote` sees the grid after each batch
    long long contador = 0;
    // the whole search's rows kept aside (when asked), to fill the grid again before a repeat
    std::vector<plataforma::ui::LinhaGrade>* guardar = nullptr;
    const auto pesquisar = [&](const std::function<void()>& aoLote) {
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        contador = 0;
        plataforma::ui::PesquisaNaTela pesquisa(lados.janela, *grade);
        receiving::LER_PENDENCIAS_ANALITICAS(filtro, hoje, receiving::ListaPendencias::Relatorios,
                                             [&](std::vector<plataforma::ui::LinhaGrade>&& linhas) {
                                                 if (guardar) guardar->insert(guardar->end(), linhas.begin(), linhas.end());
                                                 receiving::TelaProtocolo::acrescentarLinhas(*grade, std::move(linhas),
                                                                                             contador);
                                                 if (aoLote) aoLote();
                                             });
    };
    const auto programa = [&] {
        pesquisar({});
        bench::esvaziarEventos();
    };
    // the statement the search sends (it binds no value: its text is the statement), as the
    // connection is given it
    QStringList statements;
    const auto anterior = plataforma::db::definirObservador([&](const QString& sql) { statements << sql; });
    std::vector<plataforma::ui::LinhaGrade> todas;
    if (bench::pedida(TELA_CHEIA)) guardar = &todas;
    programa();
    guardar = nullptr;
    plataforma::db::definirObservador(anterior);
    if (statements.size() != 1 || !G_SQL_VALORES.empty()) {
        std::printf("the search sent %lld statements\n", static_cast<long long>(statements.size()));
        return 1;
    }
    const QByteArray statement = statements[0].toUtf8();
    std::printf("the whole search: %lld rows in %d columns\n", contador, grade->Cols());
    // the bare program: the same statement, the values the cells are made of read as text
    const auto lerPiso = [&] {
        std::vector<QStringList> r;
        QSqlQuery q(piso.bd());
        q.setForwardOnly(true);
        if (!q.exec(statements[0])) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            std::exit(2);
        }
        std::vector<int> posicoes;
        for (const char* c : CAMPOS) posicoes.push_back(q.record().indexOf(QLatin1String(c)));
        modelo->colunas = static_cast<int>(posicoes.size());
        while (q.next()) {
            QStringList linha;
            linha.reserve(static_cast<qsizetype>(posicoes.size()));
            for (const int i : posicoes) linha << q.value(i).toString();
            r.push_back(std::move(linha));
        }
        return r;
    };
    const auto bare = [&] {
        modelo->trocar(lerPiso());
        bench::esvaziarEventos();
    };

    if (!umaVezLado.isEmpty()) {
        const bool doPiso = umaVezLado == QLatin1String("floor");
        grade->setRows(1);
        modelo->trocar({});
        bench::esvaziarEventos();
        bench::umaVez([&] {
            doPiso ? bare() : programa();
            doPiso ? bare() : programa();
        });
        plataforma::db::liberarTudo();
        return 0;
    }

    bool ok = true;
    const bool grande = contador > 200000;  // the big shape: fewer rounds of the whole search

    // the first screenful: the rows the grid shows filled and drawn, then the search stopped (the
    // rest is no part of the measure)
    const int visiveis = grade->viewport()->height() / std::max(1, grade->rowHeight(0));
    ClienteBare cliente(p);
    const auto estaNoServidor = [&](const QByteArray& texto) {
        QSqlQuery q(piso.bd());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO = ?"));
        q.addBindValue(QString::fromUtf8(texto));
        return q.exec() && q.next() && q.value(0).toInt() > 0;
    };
    // the bare client's statement stopped from another session, what the server had sent read past
    const auto pararCliente = [&](MYSQL_RES* r) {
        QSqlQuery q(piso.bd());
        q.exec(QStringLiteral("KILL QUERY %1").arg(cliente.id()));
        while (mysql_fetch_row(r)) {}
        mysql_free_result(r);
        for (int i = 0; i < 2; ++i)
            if (mysql_query(cliente.m(), "DO 0") == 0 || mysql_errno(cliente.m()) != 1317) break;
    };
    if (bench::pedida(TELA) || bench::pedida(TELA_CHEIA) || bench::pedida(CANCELAR)) {
        lados.esvaziar();
        const auto primeiraTela = [&] {
            QElapsedTimer relogio;
            relogio.start();
            double segundos = 0;
            pesquisar([&] {
                if (segundos > 0 || contador < visiveis) return;
                grade->viewport()->repaint();
                segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
                plataforma::db::cancelarLeitura();
            });
            if (segundos == 0) segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;  // fewer rows than that
            bench::esvaziarEventos();
            return segundos;
        };
        // the bare streaming program: the statement sent, its rows read as they come, the first
        // screenful's fields read as text into the model and the view painted; the rest stopped
        std::vector<double> linhasCliente;
        const auto primeiraTelaPiso = [&] {
            QElapsedTimer relogio;
            relogio.start();
            if (mysql_real_query(cliente.m(), statement.constData(), static_cast<unsigned long>(statement.size()))) {
                std::fprintf(stderr, "bare client: %s\n", mysql_error(cliente.m()));
                std::exit(2);
            }
            MYSQL_RES* r = mysql_use_result(cliente.m());
            const unsigned n = mysql_num_fields(r);
            const MYSQL_FIELD* campos = mysql_fetch_fields(r);
            std::vector<int> posicoes;
            for (const char* c : CAMPOS)
                for (unsigned i = 0; i < n; ++i)
                    if (qstricmp(campos[i].name, c) == 0) {
                        posicoes.push_back(static_cast<int>(i));
                        break;
                    }
            std::vector<QStringList> linhas;
            linhas.reserve(static_cast<size_t>(visiveis));
            while (static_cast<int>(linhas.size()) < visiveis) {
                const MYSQL_ROW linha = mysql_fetch_row(r);
                if (!linha) break;
                if (linhas.empty()) linhasCliente.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
                const unsigned long* tamanhos = mysql_fetch_lengths(r);
                QStringList textos;
                textos.reserve(static_cast<qsizetype>(posicoes.size()));
                for (const int i : posicoes)
                    textos << (linha[i] ? QString::fromUtf8(linha[i], static_cast<qsizetype>(tamanhos[i])) : QString());
                linhas.push_back(std::move(textos));
            }
            modelo->colunas = static_cast<int>(posicoes.size());
            modelo->trocar(std::move(linhas));
            lados.vista->viewport()->repaint();
            const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
            pararCliente(r);
            bench::esvaziarEventos();
            return segundos;
        };
        // the grid full of the whole search's rows again (off the clock), its events run
        const auto encherGrade = [&] {
            lados.esvaziar();
            receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
            std::vector<plataforma::ui::LinhaGrade> copia(todas);
            contador = 0;
            receiving::TelaProtocolo::acrescentarLinhas(*grade, std::move(copia), contador);
            bench::esvaziarEventos();
        };
        const auto medirTela = [&](const QString& nome, bool cheia) {
            if (!bench::pedida(nome)) return;
            std::vector<double> telas, telasPiso, razoes;
            linhasCliente.clear();
            for (int rodada = -1; rodada < (grande ? 5 : 11); ++rodada) {  // the first a warm-up
                double a = 0, b = 0;
                const auto antes = [&] {
                    if (cheia) encherGrade();
                    else lados.esvaziar();
                    modelo->trocar({});
                    bench::esvaziarEventos();
                };
                if (rodada % 2 == 0) {
                    antes();
                    a = primeiraTela();
                    antes();
                    b = primeiraTelaPiso();
                } else {
                    antes();
                    b = primeiraTelaPiso();
                    antes();
                    a = primeiraTela();
                }
                if (rodada < 0) continue;
                telas.push_back(a);
                telasPiso.push_back(b);
                razoes.push_back(a / b);
            }
            const bench::Medida m{bench::mediana(telas), bench::mediana(telasPiso), bench::mediaCentral(razoes)};
            std::printf("the first screenful%s: %d rows, %.4f s from the click (under a second: %s), the bare streaming "
                        "program's %.4f s; the bare client's first row: %.4f s\n",
                        cheia ? " over the full grid" : "", visiveis, m.programa, m.programa < 1.0 ? "yes" : "no",
                        m.piso, bench::mediana(linhasCliente));
            ok = bench::relatar(nome, m, META_TELA) && ok;
        };
        medirTela(TELA, false);
        if (bench::pedida(TELA_CHEIA)) {
            std::printf("the grid filled before each repeat: %lld rows\n", static_cast<long long>(todas.size()));
            medirTela(TELA_CHEIA, true);
            std::vector<plataforma::ui::LinhaGrade>().swap(todas);
        }

        // Cancelar in the middle: from the user's stop to the statement gone from the server
        if (bench::pedida(CANCELAR)) {
            std::vector<double> programaC, bareC;
            for (int rodada = 0; rodada < 5; ++rodada) {
                lados.esvaziar();
                double segundos = 0;
                pesquisar([&] {
                    if (segundos > 0 || contador < 5 * visiveis) return;
                    QElapsedTimer relogio;
                    relogio.start();
                    plataforma::db::cancelarLeitura();
                    while (estaNoServidor(statement) && relogio.elapsed() < 10000) {}
                    segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
                });
                programaC.push_back(segundos);
                mysql_real_query(cliente.m(), statement.constData(), static_cast<unsigned long>(statement.size()));
                MYSQL_RES* r = mysql_use_result(cliente.m());
                mysql_fetch_row(r);
                QElapsedTimer relogio;
                relogio.start();
                QSqlQuery(piso.bd()).exec(QStringLiteral("KILL QUERY %1").arg(cliente.id()));
                while (estaNoServidor(statement) && relogio.elapsed() < 10000) {}
                bareC.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e9);
                pararCliente(r);
            }
            const double s = bench::mediana(programaC);
            std::printf("Cancelar: the statement gone from the server in %.4f s (a bare KILL QUERY: %.4f s)\n", s,
                        bench::mediana(bareC));
            ok = bench::relatar(CANCELAR, {s, 1.0, s / 1.0}, META_CANCELAR) && ok;
        }
    }

    // the memory of the whole search's rows, each side filled alone into its empty grid or view
    if (bench::pedida(MEMORIA)) {
        lados.esvaziar();
        const long long antesPrograma = heapEmUso(), rssAntes = rss();
        programa();
        const long long doPrograma = heapEmUso() - antesPrograma, rssPrograma = rss() - rssAntes;
        const size_t textos = grade->bytesTextos();
        lados.esvaziar();
        const long long antesPiso = heapEmUso(), rssAntesPiso = rss();
        bare();
        const long long doPiso = heapEmUso() - antesPiso, rssPiso = rss() - rssAntesPiso;
        std::printf("the grid's rows: %lld rows, %.1f MB on the heap (its texts %.1f MB; resident %+.1f MB), the bare "
                    "view's %.1f MB (resident %+.1f MB)\n",
                    contador, doPrograma / 1e6, textos / 1e6, rssPrograma / 1e6, doPiso / 1e6, rssPiso / 1e6);
        const double razao = static_cast<double>(doPrograma) / static_cast<double>(std::max(1LL, doPiso));
        ok = bench::relatar(MEMORIA, {doPrograma / 1e6, doPiso / 1e6, razao}, META_MEMORIA, "MB") && ok;
        lados.esvaziar();
    }

    // the whole search; on the big shape the first search alone (the repeat over half a million
    // rows says what the shapes of 100,000 items say, in four times their time)
    if (bench::pedida(PRIMEIRA) || (bench::pedida(REPETIDA) && !grande)) {
        programa();
        bare();
        const bench::PrimeiraERepetida m = bench::medirPrimeiraERepetida(
            grande ? 5 : 9, [&] { lados.esvaziar(); }, [&] { return bench::segundos(programa); },
            [&] { return bench::segundos(bare); }, META, grande ? 3 : 5, !grande);
        if (grande) {
            if (bench::pedida(PRIMEIRA)) ok = bench::relatar(PRIMEIRA, m.primeira, META) && ok;
            std::printf("(the repeated search is timed on the shapes of 100,000 items)\n");
        } else {
            ok = bench::relatar(PRIMEIRA, REPETIDA, m, META) && ok;
        }
    }
    plataforma::db::liberarTudo();
    return ok ? 0 : 1;
}
