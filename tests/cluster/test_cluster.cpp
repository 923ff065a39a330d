// Two workstations on two nodes of a three-node cluster (scripts/galera.sh; scripts/test.sh starts it
// beside the harness's server and loads the schema, the installation and the demo rows on node 1):
// numbers drawn at the same moment are never given twice, the last free unit picked at the same
// moment is picked once and the free balance never goes below zero, a check that only reads its row
// passes on one node of two at once, and a node killed in the middle of a save leaves nothing of the
// save while the workstation goes on on another node. Each workstation's connection names the three
// nodes, its own first, as a site's connection files do.

#include "support/suporte.h"

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/sistema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <thread>

using namespace plataforma;
using plataforma::db::Conexao;

namespace {

struct Cluster {
    QString pasta;
    QStringList nos;  // host:port of nodes 1 to 3
    QString senha;
    QString banco;
    bool pronto() const { return nos.size() == 3; }
};

const Cluster& cluster()
{
    static const Cluster c = [] {
        Cluster r;
        r.pasta = qEnvironmentVariable("TALVEXO_CLUSTER_DIR");
        r.nos = qEnvironmentVariable("TALVEXO_CLUSTER_SERVERS").split(QLatin1Char(','), Qt::SkipEmptyParts);
        r.senha = qEnvironmentVariable("TALVEXO_CLUSTER_PASSWORD");
        r.banco = qEnvironmentVariable("TALVEXO_CLUSTER_SCHEMA", QStringLiteral("talvexo_cluster"));
        return r;
    }();
    return c;
}

// A workstation whose connection files name the three nodes, node `primeiro` (1 to 3) first.
db::ParametrosConexao estacaoNo(int primeiro)
{
    const Cluster& c = cluster();
    QStringList lista;
    for (int k = 0; k < 3; ++k) lista << c.nos[(primeiro - 1 + k) % 3];
    return {lista.join(QStringLiteral(", ")), QStringLiteral("talvexo"), c.senha, c.banco};
}

// One node alone (to read what it holds).
db::ParametrosConexao soNo(int n)
{
    const Cluster& c = cluster();
    return {c.nos[n - 1], QStringLiteral("talvexo"), c.senha, c.banco};
}

long long lerNo(int n, const QString& sql, const Parametros& valores = {})
{
    Conexao c = Conexao::abrir(soNo(n));
    const long long v = c.consultar(sql, valores).campo(0).inteiro();
    c.fechar();
    return v;
}

void galera(const QString& comando, int no)
{
    const QString linha = QStringLiteral("'%1' %2 '%3' %4 >/dev/null 2>&1")
                              .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/galera.sh"), comando, cluster().pasta)
                              .arg(no);
    ASSERT_EQ(std::system(linha.toLocal8Bit().constData()), 0) << linha.toStdString();
}

// The node's own view of the cluster ("Primary", "non-Primary"), as its administrator reads it
// (SHOW STATUS answers on a node without quorum, where the family's statements do not); empty
// when the node does not answer at all.
QString estadoNo(int n)
{
    const QString linha =
        QStringLiteral("'%1' sql '%2' %3 mysql \"SHOW STATUS LIKE 'wsrep_cluster_status'\" 2>/dev/null")
            .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/galera.sh"), cluster().pasta)
            .arg(n);
    QString saida;
    if (FILE* f = popen(linha.toLocal8Bit().constData(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, f)) saida += QString::fromLocal8Bit(buf);
        pclose(f);
    }
    if (saida.contains(QLatin1String("non-Primary"))) return QStringLiteral("non-Primary");
    if (saida.contains(QLatin1String("Primary"))) return QStringLiteral("Primary");
    return {};
}

bool responde(int n)
{
    try {
        lerNo(n, QStringLiteral("SELECT COUNT(*) FROM TALVEXO_TRAVA"));
        db::liberarTudo();
        return true;
    } catch (const ErroExecucao&) {
        db::liberarTudo();
        return false;
    }
}

// Runs an action's work as the program's error trap runs it: from its start again after a lock
// conflict (a deadlock, a commit the cluster's certification refused, a drawn number taken), four
// times in all; what it answers is how many times it ran. A conflict past the fourth reaches the
// test as the user's box would say nothing was saved.
int comoAcao(const std::function<void(int tentativa)>& corpo)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            corpo(tentativa);
            return tentativa;
        } catch (const db::ConflitoBloqueio&) {
            db::UnidadeTrabalho::desfazerTudo();
            if (tentativa == 4) throw;
            std::this_thread::sleep_for(
                std::chrono::milliseconds(60 * tentativa + QRandomGenerator::global()->bounded(60)));
        }
    }
}

// One workstation's rounds of a race: each round waits for `inicio`, runs `acao(i, tentativa)` as
// the program's trap runs an action (a failure past the trap's tries is the test's, named by the
// workstation's node) and waits for `fim`.
void rodadasDaEstacao(int lado, int rodadas, std::barrier<>& inicio, std::barrier<>& fim, std::atomic<int>& falhas,
                      const std::function<void(int i, int tentativa)>& acao)
{
    for (int i = 0; i < rodadas; ++i) {
        inicio.arrive_and_wait();
        try {
            comoAcao([&](int tentativa) { acao(i, tentativa); });
        } catch (const std::exception& e) {
            ++falhas;
            ADD_FAILURE() << "node " << lado + 1 << ": " << e.what();
        }
        fim.arrive_and_wait();
    }
    db::liberarTudo();
}

class Galera : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("TALVEXO_CLUSTER_FALHOU"))
            FAIL() << "the cluster did not start (scripts/galera.sh)";
        if (!cluster().pronto()) GTEST_SKIP() << "no cluster (scripts/test.sh starts one with scripts/galera.sh)";
        for (int n = 1; n <= 3; ++n)
            if (!responde(n)) galera(QStringLiteral("revive"), n);
    }
    void TearDown() override { db::liberarTudo(); }
};

// Two workstations on nodes 1 and 2 save a new task, each drawing the next task number (highest + 1,
// under the numbering's lock) and inserting it; the nodes' named locks are their own, so both draw
// the same number: at the same moment, round after round (the cluster refuses the later commit),
// or one drawing while the other saves whole (its insert then meets the other's number, committed).
// Either way the save that lost runs again and takes the next number: no number is given twice, no
// save is lost and none fails past the trap's tries.
TEST_F(Galera, TwoWorkstationsOnTwoNodesNeverDrawOneNumberTwice)
{
    constexpr int RODADAS = 12;
    const auto salvar = [](const db::ParametrosConexao& p, const QString& quem,
                           const std::function<void(int tentativa)>& entreSorteioEGravacao) {
        return comoAcao([&](int tentativa) {
            db::UnidadeTrabalho unidade;
            Conexao c = Conexao::abrir(p);
            const long long n = c.proximoNumero(QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV"));
            entreSorteioEGravacao(tentativa);
            c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO, STATUS) VALUES (?, ?, 'A')", {n, quem});
            unidade.commit();
            c.fechar();
        });
    };
    struct Caso {
        const char* nome;
        bool aoMesmoTempo;
    };
    for (const Caso& caso : {Caso{"at the same moment", true}, Caso{"one draws while the other saves", false}}) {
        SCOPED_TRACE(caso.nome);
        const long long antes = lerNo(1, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV"));
        std::barrier juntos(2);
        std::atomic<int> repetidas{0}, falhas{0};
        auto estacao = [&](int no, const QString& quem) {
            const db::ParametrosConexao p = estacaoNo(no);
            for (int i = 0; i < RODADAS; ++i) {
                juntos.arrive_and_wait();
                try {
                    int vezes = 1;
                    if (caso.aoMesmoTempo) {
                        vezes = salvar(p, quem, [](int) {});
                    } else if (no == 2) {
                        // drawn, then the other saves whole before this one inserts (its first try)
                        vezes = salvar(p, quem, [&](int tentativa) {
                            if (tentativa > 1) return;
                            juntos.arrive_and_wait();
                            juntos.arrive_and_wait();
                        });
                    } else {
                        juntos.arrive_and_wait();
                        vezes = salvar(p, quem, [](int) {});
                        juntos.arrive_and_wait();
                    }
                    repetidas += vezes - 1;
                } catch (const std::exception& e) {
                    ++falhas;
                    ADD_FAILURE() << quem.toStdString() << ": " << e.what();
                    if (!caso.aoMesmoTempo && no == 1) juntos.arrive_and_wait();
                }
            }
            db::liberarTudo();
        };
        std::thread a(estacao, 1, QStringLiteral("GALERA NO 1"));
        std::thread b(estacao, 2, QStringLiteral("GALERA NO 2"));
        a.join();
        b.join();
        EXPECT_EQ(falhas.load(), 0);
        for (int n = 1; n <= 3; ++n) {
            if (!responde(n)) continue;
            SCOPED_TRACE(n);
            EXPECT_EQ(lerNo(n, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV")), antes + 2 * RODADAS);
            EXPECT_EQ(lerNo(n, QStringLiteral("SELECT COUNT(DISTINCT NR_GERSERV) FROM SIS_GERSERV")),
                      antes + 2 * RODADAS);
        }
        std::fprintf(stderr, "%s: saves run again after a conflict: %d of %d\n", caso.nome, repetidas.load(),
                     2 * RODADAS);
    }
}

// The last free unit of a product, picked at the same moment on nodes 1 and 2: both read a free
// balance of one under the row's lock (each node's own), both raise the ordered quantity; the
// cluster refuses the later commit, and that pick, run again, reads the balance the first left
// (causal reads) and takes nothing. One pick per round, the free balance never below zero.
TEST_F(Galera, TheLastFreeUnitPickedOnTwoNodesAtOnceIsPickedOnce)
{
    constexpr int RODADAS = 8;
    constexpr long long CODPROD = 990771;
    {
        Conexao c = Conexao::abrir(soNo(1));
        c.executar("DELETE FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ?", {CODPROD});
        c.executar(
            "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_PEDIDO, QTD_RSVA, SIT_REG) "
            "VALUES (?, 0, 0, 0, 'E')",
            {CODPROD});
        c.fechar();
    }
    // each round: node 1 makes one unit free again, both pick, both have read before either
    // writes, the round ends
    std::barrier inicio(3), lido(2), fim(3);
    std::atomic<int> falhas{0};
    int pegas[2][RODADAS] = {};
    auto estacao = [&](int lado) {
        const db::ParametrosConexao p = estacaoNo(lado + 1);
        rodadasDaEstacao(lado, RODADAS, inicio, fim, falhas, [&](int i, int tentativa) {
            db::UnidadeTrabalho unidade;
            Conexao c = Conexao::abrir(p);
            const db::Recordset rs = c.consultar(
                "SELECT COALESCE(QTD_ATUAL, 0) - (COALESCE(QTD_PEDIDO, 0) + COALESCE(QTD_RSVA, 0)) AS LIVRE "
                "FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? FOR UPDATE",
                {CODPROD});
            // both have read before either writes (the first try only)
            if (tentativa == 1) lido.arrive_and_wait();
            if (rs.eof() || rs.campo(0).decimal() < Decimal::dePonto("1")) return;
            c.executar(
                "UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_PEDIDO = COALESCE(QTD_PEDIDO, 0) + 1 "
                "WHERE CODPROD = ?",
                {CODPROD});
            unidade.commit();
            c.fechar();
            pegas[lado][i] = 1;
        });
    };
    std::thread a(estacao, 0);
    std::thread b(estacao, 1);
    for (int i = 0; i < RODADAS; ++i) {
        {
            Conexao c = Conexao::abrir(soNo(1));
            c.executar("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_ATUAL = ? WHERE CODPROD = ?", {i + 1, CODPROD});
            c.fechar();
        }
        inicio.arrive_and_wait();
        fim.arrive_and_wait();
    }
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    for (int i = 0; i < RODADAS; ++i) EXPECT_EQ(pegas[0][i] + pegas[1][i], 1) << "round " << i;
    EXPECT_EQ(lerNo(1, QStringLiteral("SELECT QTD_PEDIDO FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ?"), {CODPROD}),
              RODADAS)
        << "the free balance went below zero";
    db::liberarTudo();
}

// A check that locks a row only to read it (the order's, before the unit's availability row is
// inserted once) holds on its own node: both nodes read the row, both find no availability row.
// The check certifies the row it read (the key's row of the program's locks, written in the unit):
// the cluster refuses the later commit, whose action runs again and finds the row the other saved.
TEST_F(Galera, ACheckThatOnlyReadsItsRowHoldsAcrossTwoNodes)
{
    constexpr int RODADAS = 6;
    constexpr long long PRIMEIRA_OS = 990801;
    {
        Conexao c = Conexao::abrir(soNo(1));
        c.executar("DELETE FROM OS_DISPONIVEL WHERE NR_OS BETWEEN ? AND ?", {PRIMEIRA_OS, PRIMEIRA_OS + RODADAS});
        c.fechar();
    }
    std::barrier inicio(2), lido(2), fim(2);
    std::atomic<int> falhas{0};
    int gravadas[2][RODADAS] = {};
    auto estacao = [&](int lado) {
        const db::ParametrosConexao p = estacaoNo(lado + 1);
        rodadasDaEstacao(lado, RODADAS, inicio, fim, falhas, [&](int i, int tentativa) {
            const long long os = PRIMEIRA_OS + i;
            db::UnidadeTrabalho unidade;
            Conexao c = Conexao::abrir(p);
            c.consultar("SELECT NR_OS FROM OS WHERE NR_OS = ? FOR UPDATE", {os});
            c.certificar(QStringLiteral("guarda.os.%1").arg(os));
            const bool existe =
                !c.consultar("SELECT 1 FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'", {os}).eof();
            // both have checked before either writes (the first try only)
            if (tentativa == 1) lido.arrive_and_wait();
            if (existe) return;
            c.executar("INSERT INTO OS_DISPONIVEL (NR_OS, SIT_REG) VALUES (?, 'E')", {os});
            unidade.commit();
            c.fechar();
            gravadas[lado][i] = 1;
        });
    };
    std::thread a(estacao, 0);
    std::thread b(estacao, 1);
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    for (int i = 0; i < RODADAS; ++i) {
        EXPECT_EQ(gravadas[0][i] + gravadas[1][i], 1) << "round " << i;
        EXPECT_EQ(lerNo(1, QStringLiteral("SELECT COUNT(*) FROM OS_DISPONIVEL WHERE NR_OS = ?"), {PRIMEIRA_OS + i}), 1)
            << "round " << i;
    }
    db::liberarTudo();
}

// A workstation on node 2 saves two rows in one unit of work; node 2 is killed between them. The
// save fails as one the lost server cut (nothing written, the screen kept: the error says so), no
// node holds its first row, and the same workstation's next save goes on on node 3 at once.
TEST_F(Galera, ANodeKilledInTheMiddleOfASaveLeavesNothingAndTheWorkstationGoesOnOnAnother)
{
    const db::ParametrosConexao p = estacaoNo(2);
    const auto contar = [](int no, const char* nome) {
        return lerNo(no, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV WHERE NOME_USUARIO = ?"), {QString(nome)});
    };
    std::optional<db::ConexaoPerdida> perdida;
    std::thread estacao([&] {
        Conexao c = Conexao::abrir(p);
        const long long no = c.consultar("SELECT @@port").campo(0).inteiro();
        EXPECT_EQ(QStringLiteral("127.0.0.1:%1").arg(no), cluster().nos[1]) << "the workstation starts on its node";
        try {
            db::UnidadeTrabalho unidade;
            c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO) VALUES (990001, 'CORTADA')");
            galera(QStringLiteral("kill"), 2);
            c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO) VALUES (990002, 'CORTADA')");
            unidade.commit();
            ADD_FAILURE() << "the save went on past its lost node";
        } catch (const db::ConexaoPerdida& e) {
            perdida = e;
        }
        // the next save, on the same workstation
        db::UnidadeTrabalho unidade;
        c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO) VALUES (990003, 'DEPOIS')");
        unidade.commit();
        EXPECT_EQ(QStringLiteral("127.0.0.1:%1").arg(c.consultar("SELECT @@port").campo(0).inteiro()), cluster().nos[2])
            << "it goes on on the next node of its list";
        c.fechar();
        db::liberarTudo();
    });
    estacao.join();
    ASSERT_TRUE(perdida.has_value());
    EXPECT_TRUE(perdida->nadaGravado()) << "a save cut before its commit wrote nothing";
    for (int no : {1, 3}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(contar(no, "CORTADA"), 0);
        EXPECT_EQ(contar(no, "DEPOIS"), 1);
    }
    galera(QStringLiteral("revive"), 2);
    EXPECT_EQ(contar(2, "CORTADA"), 0) << "the node that came back holds nothing of the cut save";
    EXPECT_EQ(contar(2, "DEPOIS"), 1) << "and what the others saved meanwhile";
}

// Nodes 2 and 3 lost: node 1 alone has no quorum and refuses the family's statements (1047). A
// connection that names node 1 alone meets it as a lost server (nothing written, the box of a lost
// connection, not a system error); one that names the three finds none to open on and says it
// took no connection once the setting's seconds are over. Node 1 made the cluster's primary
// component again, the others rejoin it.
TEST_F(Galera, ANodeWithoutQuorumIsMetAsALostServer)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 3);
    // whatever the case finds, the cluster is whole again after it: node 1 its primary component,
    // the others joining it (so that a failure here is this case's alone)
    struct Refazer {
        ~Refazer()
        {
            std::system(
                QStringLiteral("'%1' sql '%2' 1 mysql \"SET GLOBAL wsrep_provider_options = 'pc.bootstrap=YES'\" "
                               ">/dev/null 2>&1")
                    .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/galera.sh"), cluster().pasta)
                    .toLocal8Bit()
                    .constData());
            for (int n = 2; n <= 3; ++n)
                if (!responde(n))
                    std::system(QStringLiteral("'%1' revive '%2' %3 >/dev/null 2>&1")
                                    .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/galera.sh"), cluster().pasta)
                                    .arg(n)
                                    .toLocal8Bit()
                                    .constData());
            sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 30);
        }
    } refazer;
    galera(QStringLiteral("kill"), 2);
    galera(QStringLiteral("kill"), 3);
    // node 1 sees them gone once their silence passes the cluster's suspicion (a few seconds; more
    // on a loaded machine): its own status says when
    QElapsedTimer espera;
    espera.start();
    while (estadoNo(1) != QLatin1String("non-Primary") && espera.elapsed() < 60000)
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_EQ(estadoNo(1), QStringLiteral("non-Primary")) << "node 1 alone never lost its quorum";
    std::optional<db::ConexaoPerdida> so, lista;
    std::thread estacao([&] {
        try {
            Conexao c = Conexao::abrir(soNo(1));
            db::UnidadeTrabalho unidade;
            c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO) VALUES (990011, 'SEM QUORUM')");
            unidade.commit();
            ADD_FAILURE() << "a node without quorum took a save";
        } catch (const db::ConexaoPerdida& e) {
            so = e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not met as a lost server: " << e.what();
        }
        db::liberarTudo();
        try {
            Conexao c = Conexao::abrir(estacaoNo(1));
            c.consultar("SELECT COUNT(*) FROM SIS_GERSERV");
            ADD_FAILURE() << "a connection opened where no node has the quorum";
        } catch (const db::ConexaoPerdida& e) {
            lista = e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not met as a lost server: " << e.what();
        }
        db::liberarTudo();
    });
    estacao.join();
    ASSERT_TRUE(so.has_value());
    EXPECT_EQ(so->numero(), 1047);
    EXPECT_TRUE(so->nadaGravado());
    ASSERT_TRUE(lista.has_value());
    EXPECT_TRUE(lista->nadaGravado());
    // the cluster whole again: node 1 its primary component, the others joining it
    {
        Conexao c = Conexao::abrir(soNo(1));
        c.executar("SET GLOBAL wsrep_provider_options = 'pc.bootstrap=YES'");
        c.fechar();
    }
    galera(QStringLiteral("revive"), 2);
    galera(QStringLiteral("revive"), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(responde(n)) << n;
    EXPECT_EQ(lerNo(3, QStringLiteral("SELECT COUNT(*) FROM SIS_GERSERV WHERE NOME_USUARIO = 'SEM QUORUM'")), 0);
}

// The schema, the installation and the demo rows, loaded on node 1, stand whole on every node:
// every table of the schema has a primary key (the nodes refuse writes to a table without one) and
// each table's checksum is the same on the three.
TEST_F(Galera, TheDemoLoadedOnOneNodeStandsWholeOnEveryNode)
{
    Conexao um = Conexao::abrir(soNo(1));
    EXPECT_EQ(um.consultar("SELECT COUNT(*) FROM information_schema.TABLES T WHERE T.TABLE_SCHEMA = DATABASE() AND "
                           "NOT EXISTS (SELECT 1 FROM information_schema.STATISTICS S WHERE S.TABLE_SCHEMA = "
                           "T.TABLE_SCHEMA AND S.TABLE_NAME = T.TABLE_NAME AND S.INDEX_NAME = 'PRIMARY')")
                  .campo(0)
                  .inteiro(),
              0);
    QStringList tabelas;
    for (db::Recordset rs = um.consultar(
             "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME");
         !rs.eof(); rs.moveNext())
        tabelas << rs.campo(0).texto();
    um.fechar();
    ASSERT_GT(tabelas.size(), 600);
    EXPECT_GT(lerNo(1, QStringLiteral("SELECT COUNT(*) FROM OS")), 100) << "the demo rows were loaded";
    const auto somas = [&](int no) {
        Conexao c = Conexao::abrir(soNo(no));
        c.consultar("SELECT COUNT(*) FROM TALVEXO_TRAVA");  // (a causal read: the node applied all before it)
        QStringList r;
        for (db::Recordset rs = c.consultar("CHECKSUM TABLE " + tabelas.join(QStringLiteral(", ")) + " EXTENDED");
             !rs.eof(); rs.moveNext())
            r << rs.campo(0).texto() + "=" + rs.campo(1).texto();
        c.fechar();
        return r;
    };
    // a table's rows, each as its values' text, in one order
    const auto linhas = [](int no, const QString& tabela) {
        Conexao c = Conexao::abrir(soNo(no));
        QStringList r;
        for (db::Recordset rs = c.consultar("SELECT * FROM " + db::identificador(tabela)); !rs.eof(); rs.moveNext()) {
            QStringList v;
            for (int i = 0; i < rs.colunas().size(); ++i)
                v << (rs.campo(i).ehNulo() ? QStringLiteral("\u2400") : rs.campo(i).textoBruto());
            r << v.join(QChar(0x1F));
        }
        c.fechar();
        r.sort();
        return r;
    };
    const QStringList primeiro = somas(1);
    ASSERT_EQ(primeiro.size(), tabelas.size());
    for (int no : {2, 3}) {
        const QStringList outro = somas(no);
        QStringList diferentes;
        // a checksum that differs is looked at row by row: the same rows were seen to sum apart, load
        // after load, on the node that loaded them
        for (qsizetype i = 0; i < primeiro.size(); ++i)
            if ((i >= outro.size() || outro[i] != primeiro[i]) && linhas(1, tabelas[i]) != linhas(no, tabelas[i]))
                diferentes << tabelas[i];
        EXPECT_TRUE(diferentes.isEmpty()) << "node " << no << " holds other rows than node 1 in "
                                          << diferentes.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
