// A long search read as its rows arrive (db::Conexao::lerAosPoucos) against the private server:
// the same fields as a read row by row, the first rows handed over while the statement still
// runs with the program's events turning, Cancelar stopping it on the server with the rows read
// kept, and the session answering the next search at once.

#include "support/suporte.h"

#include "platform/grade.h"
#include "platform/pesquisa_tela.h"
#include "platform/sistema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <malloc.h>
#include <optional>
#include <thread>

using namespace plataforma;
using plataforma::db::Conexao;
using plataforma::db::FimLeitura;

namespace {

class Leitura : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        suporte::executar(
            "CREATE TABLE IF NOT EXISTS tst_tipos (ID INT PRIMARY KEY, NOME VARCHAR(60), CODIGO VARCHAR(20) "
            "COLLATE utf8mb4_bin, OBS TEXT, LETRA CHAR(3), VALOR DECIMAL(19,4), TAXA DOUBLE, QTDE INT, GRANDE BIGINT, "
            "POSITIVO INT UNSIGNED, PEQUENO TINYINT, DT_EM DATE, HR_EM TIME, CRIADO DATETIME, ANO YEAR)");
    }

    // The statement's rows as each reading gives them: every field's Null, text and value (its
    // kind and text).
    using Campos = std::vector<std::vector<std::string>>;
    static std::string campo(const db::LinhaLida& l, int i)
    {
        const Valor v = l.valor(i);
        return std::to_string(l.nulo(i)) + "|" + l.texto(i).toStdString() + "|" +
               std::to_string(static_cast<int>(v.tipo())) + "|" + v.texto().toStdString() + "|" +
               v.textoBruto().toStdString();
    }
    static Campos porPercorrer(Conexao& c, const QString& sql)
    {
        Campos r;
        int n = 0;
        c.percorrer(
            sql, {}, [&](const db::ColunasLidas& colunas) { n = colunas.quantas(); },
            [&](const db::LinhaLida& l) {
                r.emplace_back();
                for (int i = 0; i < n; ++i) r.back().push_back(campo(l, i));
            });
        return r;
    }
    static Campos aosPoucos(Conexao& c, const QString& sql, int* lotes = nullptr)
    {
        Campos r;
        int n = 0;
        const FimLeitura fim = c.lerAosPoucos(
            sql, {}, [&](const db::ColunasLidas& colunas) { n = colunas.quantas(); },
            [&](const db::LinhaLida& l) {
                r.emplace_back();
                for (int i = 0; i < n; ++i) r.back().push_back(campo(l, i));
            },
            [&] {
                if (lotes) ++*lotes;
            });
        EXPECT_EQ(fim, FimLeitura::Completa);
        return r;
    }
    static long long emCurso(const QString& marca)
    {
        return suporte::consultar("SELECT COUNT(*) AS N FROM information_schema.PROCESSLIST WHERE INFO LIKE ? AND "
                                  "ID <> CONNECTION_ID()",
                                  {QStringLiteral("%") + marca + QStringLiteral("%")})
                   .campo(0)
                   .inteiro();
    }
};

// Every kind of column the program reads, Nulls, empty texts and the server's own expressions read
// as a row-by-row read gives them: the same Null, text and value in every field.
TEST_F(Leitura, EveryFieldReadsAsARowByRowReadGivesIt)
{
    suporte::executar(
        "INSERT INTO tst_tipos VALUES (1, 'Ação Ω', 'ABC-1', 'linha\\nduas', 'X', 12.5, 0.25, 7, 9000000000, 4000000000, "
        "-3, '2024-03-01', '08:05:09', '2024-03-01 10:11:12', 2024), "
        "(2, '', '', '', '', 0, 0, 0, 0, 0, 0, '0999-01-02', '-01:00:00', '2024-12-31 23:59:59', 1999), "
        "(3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    const QString sql = QStringLiteral(
        "SELECT T.*, CONCAT(NOME, '-', QTDE) AS JUNTO, COUNT(*) OVER () AS QUANTOS, VALOR * 2 AS DOBRO, "
        "SUM(QTDE) OVER () AS SOMA, NULL AS NADA, DATE_ADD(DT_EM, INTERVAL 1 DAY) AS AMANHA, "
        "CAST(QTDE AS CHAR) AS TEXTO_QTDE FROM tst_tipos AS T ORDER BY ID");
    Conexao c = suporte::conexao();
    const Campos esperado = porPercorrer(c, sql);
    ASSERT_EQ(esperado.size(), 3u);
    const Campos lido = aosPoucos(c, sql);
    ASSERT_EQ(lido.size(), esperado.size());
    for (size_t l = 0; l < lido.size(); ++l)
        for (size_t k = 0; k < lido[l].size(); ++k)
            EXPECT_EQ(lido[l][k], esperado[l][k]) << "row " << l << ", column " << k;
}

// The first rows are handed over while the statement still runs on the server (its last rows come
// seconds later), in batches, with the program's events turning meanwhile; every row comes, in
// the statement's order.
TEST_F(Leitura, TheFirstRowsAreHandedOverWhileTheStatementStillRuns)
{
    const QString marca = QStringLiteral("primeiras_%1").arg(QCoreApplication::applicationPid());
    // a hundred rows at once, then one every hundredth of a second; rows of a few thousand characters
    // (the server sends what it has each time its buffer of 16 kB fills)
    const QString sql = QStringLiteral(
        "SELECT seq AS N, REPEAT('x', 4000) AS LARGO, SLEEP(IF(seq > 100, 0.01, 0)) AS %1 FROM seq_1_to_250").arg(marca);
    Conexao c = suporte::conexao();
    std::vector<long long> numeros;
    long long emCursoNoPrimeiroLote = -1;
    int lotes = 0, eventos = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        ++eventos;
        EXPECT_TRUE(db::lendoAosPoucos());
        EXPECT_EQ(db::linhasLidas(), static_cast<long long>(numeros.size()));
    });
    relogio.start(20);
    int n = -1;
    const FimLeitura fim = c.lerAosPoucos(
        sql, {}, [&](const db::ColunasLidas& colunas) { n = colunas["N"]; },
        [&](const db::LinhaLida& l) { numeros.push_back(l.valor(n).inteiro()); },
        [&] {
            if (++lotes == 1) emCursoNoPrimeiroLote = emCurso(marca);
        });
    relogio.stop();
    EXPECT_EQ(fim, FimLeitura::Completa);
    ASSERT_EQ(numeros.size(), 250u);
    for (size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(numeros[i], static_cast<long long>(i + 1));
    EXPECT_EQ(emCursoNoPrimeiroLote, 1) << "the first rows came after the statement's end";
    EXPECT_GT(lotes, 2);
    EXPECT_GT(eventos, 10) << "the program's events waited for the rows";
    EXPECT_FALSE(db::lendoAosPoucos());
}

// Cancelar in the middle: the statement leaves the server at once, no row comes after it, the rows
// handed over stay, and the same session answers the next search at once; a Cancelar as the last
// rows came (the statement already over on the server) leaves the next search whole too.
TEST_F(Leitura, CancelarStopsTheStatementOnTheServerAndTheNextSearchAnswers)
{
    const QString marca = QStringLiteral("cancelada_%1").arg(QCoreApplication::applicationPid());
    const QString sql =
        QStringLiteral("SELECT seq AS N, REPEAT('x', 4000) AS LARGO, SLEEP(0.01) AS %1 FROM seq_1_to_100000").arg(marca);
    Conexao c = suporte::conexao();
    long long linhas = 0, depoisDoCancelar = 0;
    bool cancelou = false;
    QElapsedTimer relogio;
    const FimLeitura fim = c.lerAosPoucos(
        sql, {}, [](const db::ColunasLidas&) {},
        [&](const db::LinhaLida&) {
            ++linhas;
            if (cancelou) ++depoisDoCancelar;
        },
        [&] {
            if (linhas >= 20 && !cancelou) {
                cancelou = true;
                relogio.start();
                db::cancelarLeitura();
            }
        });
    const qint64 ate = relogio.elapsed();
    EXPECT_EQ(fim, FimLeitura::Cancelada);
    EXPECT_TRUE(cancelou);
    EXPECT_EQ(depoisDoCancelar, 0);
    EXPECT_GE(linhas, 20);
    EXPECT_LT(linhas, 1000);
    EXPECT_TRUE(suporte::ateQue([&] { return emCurso(marca) == 0; })) << "the statement goes on on the server";
    EXPECT_LT(ate, 3000) << "the read waited for the statement's end";

    // the next search answers at once, whole
    QElapsedTimer proxima;
    proxima.start();
    EXPECT_EQ(aosPoucos(c, QStringLiteral("SELECT seq FROM seq_1_to_5000")).size(), 5000u);
    EXPECT_LT(proxima.elapsed(), 2000);

    // a Cancelar once every row was sent
    for (int vez = 0; vez < 5; ++vez) {
        const FimLeitura f = c.lerAosPoucos(
            QStringLiteral("SELECT seq FROM seq_1_to_3"), {}, [](const db::ColunasLidas&) {},
            [](const db::LinhaLida&) {}, [] { db::cancelarLeitura(); });
        EXPECT_EQ(f, FimLeitura::Cancelada);
        EXPECT_EQ(aosPoucos(c, QStringLiteral("SELECT seq, SLEEP(0.001) FROM seq_1_to_50")).size(), 50u) << vez;
    }
}

// A reader's failure (a field the result has not) ends the read with that failure, with the
// statement stopped on the server; a statement the server refuses is its error; both leave the
// connection answering.
TEST_F(Leitura, FailuresEndTheReadAndLeaveTheConnectionAnswering)
{
    const QString marca = QStringLiteral("falha_%1").arg(QCoreApplication::applicationPid());
    Conexao c = suporte::conexao();
    try {
        c.lerAosPoucos(
            QStringLiteral("SELECT seq AS N, REPEAT('x', 4000), SLEEP(0.01) AS %1 FROM seq_1_to_100000").arg(marca), {},
            [](const db::ColunasLidas& colunas) { (void)colunas["N"]; },
            [](const db::LinhaLida& l) { (void)l.texto(5); }, [] {});
        ADD_FAILURE() << "the reader's failure was lost";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 3265);
    }
    EXPECT_TRUE(suporte::ateQue([&] { return emCurso(marca) == 0; }));
    try {
        c.lerAosPoucos(QStringLiteral("SELECT * FROM tabela_que_nao_existe"), {}, [](const db::ColunasLidas&) {},
                       [](const db::LinhaLida&) {}, [] {});
        ADD_FAILURE() << "no error";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.numero(), 1146);
    }
    EXPECT_EQ(aosPoucos(c, QStringLiteral("SELECT 1")).size(), 1u);
    EXPECT_EQ(c.consultar("SELECT 2").campo(0).inteiro(), 2);
}

// A long search that sends nothing for the read timeout is a read the user comes back from: it is
// stopped on the server, and the next search answers at once.
TEST_F(Leitura, ALongSearchThatReachesTheReadTimeoutIsStoppedAndTheNextOneAnswers)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    db::liberarTudo();
    const auto restaurar = qScopeGuard([] { db::liberarTudo(); });
    const QString marca = QStringLiteral("esgotada_%1").arg(QCoreApplication::applicationPid());
    Conexao c = suporte::conexao();
    testing::internal::CaptureStderr();
    try {
        c.lerAosPoucos(QStringLiteral("SELECT SLEEP(30) AS %1").arg(marca), {}, [](const db::ColunasLidas&) {},
                       [](const db::LinhaLida&) {}, [] {});
        ADD_FAILURE() << "no timeout";
    } catch (const db::ServidorSemResposta& e) {
        EXPECT_TRUE(e.leitura());
    }
    testing::internal::GetCapturedStderr();
    QElapsedTimer espera;
    espera.start();
    while (emCurso(marca) > 0 && espera.elapsed() < 5000) QThread::msleep(20);
    EXPECT_TRUE(suporte::ateQue([&] { return emCurso(marca) == 0; }));
    EXPECT_EQ(aosPoucos(c, QStringLiteral("SELECT 3")).size(), 1u);
}

// Inside a unit of work the search reads on the unit's session and sees what the unit wrote.
TEST_F(Leitura, InsideAUnitOfWorkTheSearchSeesWhatTheUnitWrote)
{
    Conexao c = suporte::conexao();
    db::UnidadeTrabalho unidade;
    c.executar("INSERT INTO tst_tipos (ID, NOME) VALUES (10, 'DA UNIDADE')");
    int lotes = 0;
    const Campos lido = aosPoucos(c, QStringLiteral("SELECT NOME FROM tst_tipos WHERE ID = 10"), &lotes);
    ASSERT_EQ(lido.size(), 1u);
    EXPECT_EQ(lido[0][0].find("DA UNIDADE") != std::string::npos, true);
    EXPECT_EQ(lotes, 1);
}

// A search repeated over a full grid: the rows the grid drops as it is laid out afresh are freed
// neither before the new statement is handed to the server nor on the program's thread, and are
// gone when the read returns; with no long search to follow (or one inside a unit of work, read
// on the unit's session) they go at the next turn of the event loop, on the program's thread.
// Watched by the heap the rows take (20 MB) and by a work left after theirs.
TEST_F(Leitura, TheRowsAGridDropsAreFreedBesideTheNextSearchOnceItIsSent)
{
    const auto heap = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<long long>(m.uordblks + m.hblkhd);
    };
    constexpr long long MB = 1024 * 1024;
    const QString sql = QStringLiteral("SELECT seq AS N FROM seq_1_to_20");
    struct Caso {
        const char* nome;
        bool leitura;  // a long search follows
        bool naUnidade;
    };
    for (const Caso& caso : {Caso{"a long search follows", true, false}, Caso{"nothing follows", false, false},
                             Caso{"the search reads inside a unit of work", true, true}}) {
        SCOPED_TRACE(caso.nome);
        ui::ModeloGrade grade;
        grade.setCols(2);
        grade.setRows(102);
        for (int l = 1; l < 102; ++l) grade.setTextMatrix(l, 1, QString(200 * 1024, QLatin1Char('x')));
        grade.setTextMatrix(101, 0, QStringLiteral("velha"));
        const std::vector<ui::LinhaGrade> retiradas = grade.retirarLinhas(101);
        ASSERT_EQ(retiradas.size(), 102u);
        EXPECT_EQ(retiradas[101].texto(0), QStringLiteral("velha"));
        EXPECT_TRUE(retiradas[100].vazia());
        EXPECT_EQ(grade.Rows(), 101);
        EXPECT_EQ(grade.TextMatrix(100, 1).size(), 200 * 1024);
        const long long cheia = heap();
        ui::cortarLinhas(grade, 1);
        EXPECT_EQ(grade.Rows(), 1);
        EXPECT_GT(heap(), cheia - 10 * MB) << "freed at once";
        // a work left after the grid's: it runs once the grid's rows are freed
        std::atomic<int> feitas{0};
        std::thread::id onde;
        db::depoisDoProximoEnvio([&] {
            onde = std::this_thread::get_id();
            ++feitas;
        });
        int noEnvio = -1;
        long long heapNoEnvio = 0;
        const auto anterior = db::definirObservador([&](const QString& s) {
            if (s != sql) return;
            noEnvio = feitas;
            heapNoEnvio = heap();
        });
        const auto restaurar = qScopeGuard([&] { db::definirObservador(anterior); });
        if (caso.leitura) {
            Conexao c = suporte::conexao();
            std::optional<db::UnidadeTrabalho> unidade;
            if (caso.naUnidade) unidade.emplace();
            long long linhas = 0;
            c.lerAosPoucos(sql, {}, [](const db::ColunasLidas&) {}, [&](const db::LinhaLida&) { ++linhas; }, {});
            EXPECT_EQ(linhas, 20);
            EXPECT_EQ(noEnvio, 0) << "done before the statement went";
            EXPECT_GT(heapNoEnvio, cheia - 10 * MB) << "the rows freed before the statement went";
        }
        if (!caso.leitura || caso.naUnidade) {
            EXPECT_EQ(feitas, 0);
            EXPECT_GT(heap(), cheia - 10 * MB);
            QCoreApplication::processEvents();
            EXPECT_EQ(feitas, 1);
            EXPECT_EQ(onde, std::this_thread::get_id());
        } else {
            EXPECT_EQ(feitas, 1) << "not over when the read returned";
            EXPECT_NE(onde, std::this_thread::get_id()) << "done on the program's thread";
        }
        EXPECT_LT(heap(), cheia - 10 * MB) << "the rows were not freed";
        QCoreApplication::processEvents();
        EXPECT_EQ(feitas, 1);
    }
}

}  // namespace
