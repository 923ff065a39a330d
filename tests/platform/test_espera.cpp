// The wait for a database server that does not answer (src/platform/db_espera.h, the program's bar
// db_barra.h), against a server of the test's own frozen as a hung server is: the window's thread
// answers while the statement waits, no window takes the user's input meanwhile, the bar comes with
// Cancelar where giving up leaves nothing written, Cancelar ends the statement on the server and
// rolls the unit back, and what the program does at its next turn (its timers) waits for the end.

#include "support/servidor_proprio.h"
#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/db_barra.h"
#include "platform/eventos.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Conexao;

namespace {

class TelaEspera : public Form {
public:
    TelaEspera() : Form("SIS_FRMESPERA")
    {
        posicionar(0, 0, 9000, 4500);
        TXTNOME = criar<CaixaTexto>("TXTNOME", 120, 120, 3000, 300);
        BTSALVAR = criar<Botao>("BTSALVAR", 120, 600, 1200, 360);
        BTSALVAR->Click = [this] { ++cliques; };
        TIMER = criar<Temporizador>("TIMER");
        TIMER->setInterval(20);
        TIMER->Timer = [this] { ++ticks; };
        // a clock: it only shows, and goes on while a statement waits
        RELOGIO = criar<Temporizador>("RELOGIO");
        RELOGIO->setInterval(20);
        RELOGIO->setDuranteEspera(true);
        RELOGIO->Timer = [this] { ++ticksRelogio; };
    }
    CaixaTexto* TXTNOME;
    Botao* BTSALVAR;
    Temporizador* TIMER;
    Temporizador* RELOGIO;
    int cliques = 0, ticks = 0, ticksRelogio = 0;
};

class Espera : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        ASSERT_TRUE(servidor.iniciado());
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 3);
        db::liberarTudo();
        Conexao adm = Conexao::abrir(servidor.parametros());
        adm.executar("CREATE DATABASE IF NOT EXISTS espera");
        adm.executar("CREATE TABLE IF NOT EXISTS espera.tst (ID INT PRIMARY KEY)");
        adm.fechar();
        p = servidor.parametros();
        p.banco = QStringLiteral("espera");
        db::definirMostradorEspera(&barraEspera());
    }
    void TearDown() override
    {
        servidor.descongelar();
        db::definirMostradorEspera(nullptr);
        db::liberarTudo();
        Teste::TearDown();
    }
    long long linhas()
    {
        return Conexao::abrir(p).consultar("SELECT COUNT(*) FROM tst").campo(0).inteiro();
    }
    // Whether a session of the server still runs a statement on tst (the one given up on).
    bool emCurso()
    {
        return Conexao::abrir(servidor.parametros())
                   .consultar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE '%espera_marca%' "
                              "AND ID <> CONNECTION_ID()")
                   .campo(0)
                   .inteiro() > 0;
    }
    suporte::ServidorProprio servidor;
    db::ParametrosConexao p;
};

// What the test sees while a statement waits, watching from a timer of its own (it turns with the
// windows served): the longest the window's thread went without turning, and the bar as it stood
// the first time the test found it from 0.6 s into the wait on (a loaded machine may start the
// statement, or show its bar, a while after the test began to watch), after a click on the
// screen's button and a key in its box.
struct Vista {
    qint64 maiorPausa = 0;
    bool barra = false, cancelar = false;
    QString texto;
    QElapsedTimer clique;  // since Cancelar was pressed (not started: it was not)
};

// The longest a window's thread may go without turning while a statement waits. A thread held by
// the wait stands the whole wait (three seconds and more in these tests); one that turns may still
// be left unscheduled a few hundred milliseconds on a machine loaded with other builds.
constexpr qint64 PAUSA_MAXIMA_MS = 1000;

// Runs `acao` with the server frozen; `cancelar` presses the bar's Cancelar once seen.
Vista vigiar(TelaEspera& t, bool cancelar, const std::function<void()>& acao)
{
    Vista v;
    QElapsedTimer desde, ultimo;
    QTimer relogio;
    relogio.setInterval(5);
    bool olhou = false;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        v.maiorPausa = std::max(v.maiorPausa, ultimo.restart());
        if (olhou || desde.elapsed() < 600) return;
        auto* faixa = t.findChild<QWidget*>(QStringLiteral("FRAESPERA"));
        // looked for until 2.5 s in, before the shortest wait of these tests ends
        if ((!faixa || !faixa->isVisible()) && desde.elapsed() < 2500) return;
        olhou = true;
        v.barra = faixa && faixa->isVisible();
        if (!faixa) return;
        v.texto = faixa->findChild<QLabel*>()->text();
        auto* botao = faixa->findChild<QPushButton*>(QStringLiteral("BTCANCELARESPERA"));
        v.cancelar = botao && botao->isVisible();
        // the user's input goes nowhere meanwhile
        QTest::mouseClick(t.BTSALVAR, Qt::LeftButton);
        QTest::keyClicks(t.TXTNOME, QStringLiteral("abc"));
        if (cancelar && v.cancelar) {
            v.clique.start();
            QTest::mouseClick(botao, Qt::LeftButton);
        }
    });
    t.show();  // the window that asks (the tests' screens are not shown by their host)
    desde.start();
    ultimo.start();
    relogio.start();
    const auto parar = qScopeGuard([&] { relogio.stop(); });
    acao();
    // (a thread held to the end of the wait never turned the timer: its pause is the whole wait)
    v.maiorPausa = std::max(v.maiorPausa, ultimo.elapsed());
    return v;
}

// A statement the server does not answer: the window's thread turns meanwhile, the bar stands half a
// second in, on the screen that asked, with the seconds waited, and no click or key reaches the
// screen. Where giving up leaves nothing written (a read, a statement of a unit of work, a row write
// outside a unit, which runs in a unit of its own) Cancelar stands, and stops the wait at once: the
// statement ends on the server once it answers and the unit is rolled back. A commit, or a write
// outside a unit that is no row write, which the server may still do once sent, offers no Cancelar:
// the setting's end gives the wait up, saying so, and the save is left to the server's answer.
TEST_F(Espera, AStatementTheServerDoesNotAnswerWaitsWithTheWindowAnsweringAndItsBar)
{
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);  // the statement itself waits
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    struct Caso {
        const char* nome;
        bool emUnidade;  // a unit of work begun, with a row written, before the server stops
        std::function<void(Conexao&, std::optional<db::UnidadeTrabalho>&)> acao;
        bool cancelar;
        long long linhasDepois;
        bool emDuvida;  // a save the server may still do: done once it answers
    };
    const Caso casos[] = {
        {"a read", false,
         [](Conexao& c, auto&) { c.consultar("SELECT COUNT(*) AS espera_marca FROM tst"); }, true, 0, false},
        {"a statement of a unit of work", true,
         [](Conexao& c, std::optional<db::UnidadeTrabalho>& unidade) {
             c.executar("INSERT INTO tst (ID) SELECT 1 AS espera_marca");
             unidade->commit();
         },
         true, 0, false},
        {"a row write outside a unit", false,
         [](Conexao& c, auto&) { c.executar("INSERT INTO tst (ID) SELECT 2 AS espera_marca"); }, true, 0, false},
        {"the commit of a unit", true,
         [](Conexao&, std::optional<db::UnidadeTrabalho>& unidade) { unidade->commit(); }, false, 1, true},
        {"a write outside a unit that is no row write", false,
         [](Conexao& c, auto&) { c.executar("CREATE TABLE IF NOT EXISTS tst_marca (ID INT) COMMENT 'espera_marca'"); },
         false, 0, true},
    };
    TelaEspera& t = tela<TelaEspera>();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conexao c = Conexao::abrir(p);
        c.executar("DELETE FROM tst");
        c.executar("DROP TABLE IF EXISTS tst_marca");
        std::optional<db::UnidadeTrabalho> unidade;
        if (caso.emUnidade) {
            unidade.emplace();
            c.executar("INSERT INTO tst (ID) VALUES (3)");
        }
        t.cliques = 0;
        t.TXTNOME->setText({});
        servidor.exigirCongelado();
        QElapsedTimer relogio;
        relogio.start();
        bool cancelada = false, esgotada = false, nadaGravado = false;
        std::shared_ptr<const db::GravacaoEmDuvida> duvida;
        testing::internal::CaptureStderr();
        const Vista v = vigiar(t, caso.cancelar, [&] {
            try {
                caso.acao(c, unidade);
            } catch (const db::EsperaCancelada&) {
                cancelada = true;
            } catch (const db::ServidorSemResposta& e) {
                esgotada = true;
                nadaGravado = e.nadaGravado();
                duvida = e.duvida();
            }
        });
        const qint64 esperou = relogio.elapsed();
        const qint64 depoisDoClique = v.clique.isValid() ? v.clique.elapsed() : -1;
        testing::internal::GetCapturedStderr();
        unidade.reset();
        EXPECT_LE(v.maiorPausa, PAUSA_MAXIMA_MS) << "the window's thread stood still";
        EXPECT_TRUE(v.barra) << "no bar half a second in";
        // the seconds waited as the bar stood when found: none, unless the machine's load made it late
        EXPECT_TRUE(v.texto == db::textoEspera(0) || v.texto == db::textoEspera(1) || v.texto == db::textoEspera(2))
            << v.texto.toStdString();
        EXPECT_EQ(v.cancelar, caso.cancelar);
        EXPECT_EQ(t.cliques, 0) << "a click reached the screen";
        EXPECT_EQ(t.TXTNOME->text(), "") << "a key reached the screen";
        EXPECT_EQ(t.findChild<QWidget*>(QStringLiteral("FRAESPERA")), nullptr) << "the bar stayed";
        EXPECT_FALSE(db::UnidadeTrabalho::aberta());
        if (caso.cancelar) {
            EXPECT_TRUE(cancelada);
            // counted from the click, which a loaded machine may make late into the wait
            EXPECT_LT(depoisDoClique, 1500) << "Cancelar did not stop the wait";
        } else {
            EXPECT_TRUE(esgotada);
            EXPECT_FALSE(nadaGravado);
            EXPECT_GE(esperou, 2900) << "given up before the setting's end";
        }
        ASSERT_EQ(duvida != nullptr, caso.emDuvida);
        if (duvida) {
            EXPECT_EQ(duvida->destino(), db::DestinoGravacao::Pendente);
        }
        ASSERT_TRUE(servidor.descongelarEEsperar());
        QCoreApplication::processEvents();  // the program waits for the user again
        EXPECT_TRUE(suporte::ateQue([&] { return !emCurso(); }, 60000)) << "the statement goes on on the server";
        if (duvida) {
            EXPECT_TRUE(suporte::ateQue(
                [&] {
                    QCoreApplication::processEvents();
                    return duvida->destino() != db::DestinoGravacao::Pendente;
                },
                60000))
                << "the server's answer was not told";
            EXPECT_EQ(duvida->destino(), db::DestinoGravacao::Gravada);
        }
        EXPECT_EQ(linhas(), caso.linhasDepois);
    }
}

// A commit the server did not answer within the setting is not stopped on the server: its session
// waits for the server's own answer, and the program is told once what became of the save, at a turn
// of the event loop outside any wait. Done once the server runs again: written. Stopped there by
// another session's KILL QUERY while it waited for a backup's lock: the server's error says nothing
// was kept. Its session ended from elsewhere with no answer: whether the server did it cannot be
// known. Done only once the server runs again after the client library's own wait for an answer
// (the setting's and ten seconds more) was over: still written, since the session given up on
// waits for the server's word that long. A unit across two databases keeps the second session's part only once the first one's
// commit was done, so the save is whole or not at all.
TEST_F(Espera, ACommitGivenUpOnIsToldWhatTheServerMadeOfIt)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
    db::liberarTudo();  // the sessions opened with that wait
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);  // the statements themselves wait
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    db::ParametrosConexao p2 = p;
    p2.banco = QStringLiteral("espera2");
    {
        Conexao adm = Conexao::abrir(servidor.parametros());
        adm.executar("CREATE DATABASE IF NOT EXISTS espera2");
        adm.executar("CREATE TABLE IF NOT EXISTS espera2.tst (ID INT PRIMARY KEY)");
    }
    enum class Fim { Retoma, RetomaTarde, ParadaPorOutra, SessaoEncerrada };
    struct Caso {
        const char* nome;
        bool duasBases;  // the unit writes espera and espera2
        Fim fim;
        db::DestinoGravacao destino;
        long long linhas;  // in each database written, once the destino is known
    };
    const Caso casos[] = {
        {"the server runs again", false, Fim::Retoma, db::DestinoGravacao::Gravada, 1},
        {"another session stops the commit", false, Fim::ParadaPorOutra, db::DestinoGravacao::NaoGravada, 0},
        {"its session is ended without an answer", false, Fim::SessaoEncerrada, db::DestinoGravacao::Desconhecido, 0},
        {"the server runs again after the client's own wait", false, Fim::RetomaTarde, db::DestinoGravacao::Gravada, 1},
        {"two databases, the server runs again", true, Fim::Retoma, db::DestinoGravacao::Gravada, 1},
        {"two databases, another session stops the first commit", true, Fim::ParadaPorOutra,
         db::DestinoGravacao::NaoGravada, 0},
    };
    const auto contar = [](const db::ParametrosConexao& q) {
        return Conexao::abrir(q).consultar("SELECT COUNT(*) FROM tst").campo(0).inteiro();
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conexao c = Conexao::abrir(p), c2 = Conexao::abrir(p2);
        c.executar("DELETE FROM tst");
        c2.executar("DELETE FROM tst");
        Conexao adm = Conexao::abrir(servidor.parametros());
        std::optional<db::UnidadeTrabalho> unidade;
        unidade.emplace();
        c.executar("INSERT INTO tst (ID) VALUES (1)");
        if (caso.duasBases) c2.executar("INSERT INTO tst (ID) VALUES (2)");
        // a backup's lock holds the commit in the server until it is let go
        const bool travada = caso.fim == Fim::ParadaPorOutra || caso.fim == Fim::SessaoEncerrada;
        if (travada) adm.executar("FLUSH TABLES WITH READ LOCK");
        servidor.exigirCongelado();
        // counted from the commit sent, not from the stop, which a loaded machine may take seconds over
        QElapsedTimer congelado;
        congelado.start();
        std::shared_ptr<const db::GravacaoEmDuvida> duvida;
        testing::internal::CaptureStderr();
        try {
            unidade->commit();
            ADD_FAILURE() << "the frozen server answered";
        } catch (const db::ServidorSemResposta& e) {
            duvida = e.duvida();
        }
        unidade.reset();
        ASSERT_NE(duvida, nullptr) << "no save in doubt";
        std::vector<db::DestinoGravacao> avisos;
        bool avisoNaEspera = false;
        duvida->aoSaber([&](db::DestinoGravacao d) {
            avisos.push_back(d);
            avisoNaEspera = avisoNaEspera || db::esperandoResposta();
        });
        if (caso.fim == Fim::RetomaTarde) {
            // past the client's own wait (2 s + 10 s) for the commit's answer
            while (congelado.elapsed() < 14000) {
                QCoreApplication::processEvents();
                QThread::msleep(50);
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(duvida->destino(), db::DestinoGravacao::Pendente) << "told before the server answered it";
        }
        ASSERT_TRUE(servidor.descongelarEEsperar());
        QCoreApplication::processEvents();  // the program waits for the user again
        if (travada) {
            EXPECT_EQ(duvida->destino(), db::DestinoGravacao::Pendente) << "told before the server answered it";
            // the session waiting in its commit, as another workstation's operator finds it
            const long long sessao =
                adm.consultar("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO = 'COMMIT'").campo(0).inteiro();
            ASSERT_GT(sessao, 0) << "the commit was stopped on the server";
            adm.executar(QStringLiteral("KILL %1 %2")
                             .arg(caso.fim == Fim::ParadaPorOutra ? QStringLiteral("QUERY") : QStringLiteral("CONNECTION"))
                             .arg(sessao));
        }
        EXPECT_TRUE(suporte::ateQue(
            [&] {
                QCoreApplication::processEvents();
                return !avisos.empty();
            },
            60000))
            << "the server's answer was not told";
        testing::internal::GetCapturedStderr();
        if (travada) adm.executar("UNLOCK TABLES");
        EXPECT_EQ(duvida->destino(), caso.destino);
        EXPECT_EQ(avisos, std::vector<db::DestinoGravacao>{caso.destino});
        EXPECT_FALSE(avisoNaEspera) << "told while a statement waited";
        EXPECT_EQ(contar(p), caso.linhas);
        if (caso.duasBases) {
            EXPECT_EQ(contar(p2), caso.linhas) << "the unit was kept in part";
        }
        // told once only, and an aviso asked for afterwards is told at once
        QCoreApplication::processEvents();
        EXPECT_EQ(avisos.size(), 1u);
        std::optional<db::DestinoGravacao> depois;
        duvida->aoSaber([&](db::DestinoGravacao d) { depois = d; });
        QCoreApplication::processEvents();
        EXPECT_EQ(depois, caso.destino);
    }
}

// Cancelar in a screen's action: the trap says nothing was saved and that the action can be done
// again, the handler ends there and the program goes on; the screen's timer and the work for the next
// turn of the event loop did not run while the statement waited, and run once after it. A timer
// marked to (a clock) ticks meanwhile.
TEST_F(Espera, CancelarEndsTheActionWithItsBoxAndTheTimersWaitForTheEndOfTheWait)
{
    // a wait long enough that the test's Cancelar comes before its end, however loaded the machine
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 30);
    db::liberarTudo();
    TelaEspera& t = tela<TelaEspera>();
    bool depois = false, adiado = false, adiadoNaEspera = false;
    int ticksNaEspera = -1, relogioNaEspera = -1;
    t.BTSALVAR->Click = [&] {
        trap(&t, "K-9999-00002", "BTSALVAR_Click", [&] {
            db::UnidadeTrabalho unidade;
            Conexao c = Conexao::abrir(p);
            c.executar("INSERT INTO tst (ID) VALUES (7)");
            depois = true;
            unidade.commit();
        });
    };
    Conexao::abrir(p).executar("DELETE FROM tst");
    t.show();  // the window that asks (the tests' screens are not shown by their host)
    t.TIMER->setEnabled(true);
    t.RELOGIO->setEnabled(true);
    mensagens.esperar(db::mensagemEsperaCancelada(), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    servidor.exigirCongelado();
    // Cancelar pressed once the bar offers it and the clock has ticked ten times (0.2 s of ticks),
    // or 25 s in: a clock that stands still is then seen so
    QTimer olho;
    olho.setInterval(20);
    QElapsedTimer desde;
    desde.start();
    QObject::connect(&olho, &QTimer::timeout, [&] {
        auto* botao = t.findChild<QPushButton*>(QStringLiteral("BTCANCELARESPERA"));
        if ((!botao || t.ticksRelogio < 10 || desde.elapsed() < 700) && desde.elapsed() < 25000) return;
        olho.stop();
        ticksNaEspera = t.ticks;
        relogioNaEspera = t.ticksRelogio;
        db::depoisDaEspera([&] { adiado = true; });
        adiadoNaEspera = adiado;
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
    });
    olho.start();
    t.ticks = 0;
    t.ticksRelogio = 0;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(fronteira([&] { t.BTSALVAR->click(); })) << "the program did not go on";
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(depois);
    EXPECT_EQ(ticksNaEspera, 0) << "the screen's timer ran while the statement waited";
    EXPECT_GE(relogioNaEspera, 10) << "the clock stood still while the statement waited";
    EXPECT_FALSE(adiadoNaEspera);
    EXPECT_FALSE(temPendente());
    EXPECT_TRUE(suporte::ateQue(
        [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return adiado && t.ticks >= 1;
        },
        30000))
        << "the timer or the work for the next turn did not run after the wait";
    EXPECT_TRUE(adiado);
    EXPECT_GE(t.ticks, 1);
    t.TIMER->setEnabled(false);
    t.RELOGIO->setEnabled(false);
    ASSERT_TRUE(servidor.descongelarEEsperar());
    QCoreApplication::processEvents();
    EXPECT_TRUE(suporte::ateQue([&] { return linhas() == 0 && !emCurso(); }, 60000)) << "the unit's write was kept";
}

}  // namespace

namespace {

// Another workstation holding a row (a statement of its own, FOR UPDATE, in a unit of work on a thread
// of its own, with connections of its own) until it is let go: its unit then rolls back.
class LinhaPresa {
public:
    LinhaPresa(const db::ParametrosConexao& p, const QString& sql)
        : fio_([this, p, sql] {
              try {
                  db::UnidadeTrabalho unidade;
                  Conexao::abrir(p).consultar(sql);
                  pronta_ = true;
                  while (!soltar_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
              } catch (const std::exception& e) {
                  ADD_FAILURE() << "the other workstation: " << e.what();
              }
              pronta_ = true;
              db::liberarTudo();
          })
    {
        while (!pronta_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LinhaPresa()
    {
        soltar_ = true;
        fio_.join();
    }
    LinhaPresa(const LinhaPresa&) = delete;
    LinhaPresa& operator=(const LinhaPresa&) = delete;

private:
    std::atomic<bool> pronta_{false}, soltar_{false};
    std::thread fio_;
};

// The bar's words without the seconds they end with (": N s"), and those seconds (-1: none).
QString semSegundos(const QString& palavras)
{
    const qsizetype fim = palavras.lastIndexOf(QStringLiteral(": "));
    return fim < 0 ? palavras : palavras.left(fim);
}
int segundosDitos(const QString& palavras)
{
    const qsizetype fim = palavras.lastIndexOf(QStringLiteral(": "));
    if (fim < 0 || !palavras.endsWith(QStringLiteral(" s"))) return -1;
    bool ok = false;
    const int n = palavras.mid(fim + 2, palavras.size() - fim - 4).toInt(&ok);
    return ok ? n : -1;
}

// Whether a session other than this one runs a statement whose text holds `marca`, on `servidor`.
bool statementEmCurso(const db::ParametrosConexao& servidor, const QString& marca)
{
    return Conexao::abrir(servidor)
               .consultar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE INFO LIKE ? AND "
                          "ID <> CONNECTION_ID()",
                          {QStringLiteral("%") + marca + QStringLiteral("%")})
               .campo(0)
               .inteiro() > 0;
}

// Cancelar ends the statement on the server, not only the wait: a statement that would go on running
// (a long SLEEP, an update waiting for a row another session holds) is gone from the server at once
// after the click (within a few seconds however loaded the machine, where of itself it would run a
// minute, or wait the setting's 30 s for the row), and nothing of it is written.
TEST_F(Espera, CancelarEndsAStatementThatKeepsRunningOnTheServerAtOnce)
{
    // the row waited for as long as the setting says: far longer than the test's look
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 30);
    db::liberarTudo();
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    struct Caso {
        const char* nome;
        bool linhaPresa;  // another session holds the row the statement updates
        std::function<void(Conexao&)> acao;
    };
    const Caso casos[] = {
        {"a long SLEEP", false, [](Conexao& c) { c.consultar("SELECT SLEEP(60) AS espera_marca_longa"); }},
        {"an update of a row another session holds", true,
         [](Conexao& c) {
             db::UnidadeTrabalho unidade;
             c.executar("UPDATE tst SET ID = 1 WHERE ID = 1 AND 'espera_marca_longa' <> ''");
             unidade.commit();
         }},
    };
    TelaEspera& t = tela<TelaEspera>();
    Conexao::abrir(p).executar("DELETE FROM tst");
    Conexao::abrir(p).executar("INSERT INTO tst (ID) VALUES (1)");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::optional<LinhaPresa> presa;
        if (caso.linhaPresa) presa.emplace(p, QStringLiteral("SELECT ID FROM tst WHERE ID = 1 FOR UPDATE"));
        Conexao c = Conexao::abrir(p);
        bool cancelada = false;
        testing::internal::CaptureStderr();
        const Vista v = vigiar(t, true, [&] {
            try {
                caso.acao(c);
            } catch (const db::EsperaCancelada&) {
                cancelada = true;
            }
        });
        ASSERT_TRUE(v.clique.isValid()) << "no Cancelar to press";
        EXPECT_TRUE(cancelada);
        qint64 ate = -1;
        while (v.clique.elapsed() < 20000) {
            if (!statementEmCurso(servidor.parametros(), QStringLiteral("espera_marca_longa"))) {
                ate = v.clique.elapsed();
                break;
            }
            QThread::msleep(10);
        }
        testing::internal::GetCapturedStderr();
        EXPECT_GE(ate, 0) << "the statement goes on on the server";
        EXPECT_LE(ate, 5000) << "the statement ended on the server " << ate << " ms after Cancelar";
        presa.reset();
        QCoreApplication::processEvents();  // the program waits for the user again
    }
}

// What the bar says while a statement waits, as the words stand a second into the wait (or as soon
// after as they name what the wait waits on: a loaded machine may take a while over finding it),
// and the strip's size, which its words never change: the server that does not answer, a row another
// workstation holds (the server answers), the server at work on a long statement, a commit a backup
// holds (no Cancelar: the words say why), an open while the server takes no connection. The strip
// covers neither of the screen's controls.
TEST_F(Espera, TheBarSaysWhatTheWaitWaitsOnAndKeepsItsPlaceAndSize)
{
    // a wait that outlasts the test's look however loaded the machine
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 10);
    db::liberarTudo();
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    enum class Antes { Nada, Congelar, PrenderLinha, Backup, Matar };
    struct Caso {
        const char* nome;
        Antes antes;
        std::function<void(Conexao&)> acao;
        const char* palavras;  // at one second (a later look may say more seconds)
        bool cancelar;
    };
    const Caso casos[] = {
        {"a server that does not answer", Antes::Congelar, [](Conexao& c) { c.consultar("SELECT 1 FROM tst"); },
         "O SERVIDOR DE BANCO DE DADOS AINDA NÃO RESPONDEU: 1 s", true},
        {"a row another workstation holds", Antes::PrenderLinha,
         [](Conexao& c) {
             db::UnidadeTrabalho unidade;
             c.executar("UPDATE tst SET ID = 1 WHERE ID = 1");
             unidade.commit();
         },
         "O REGISTRO ESTÁ EM USO EM OUTRA ESTAÇÃO: AGUARDANDO A LIBERAÇÃO: 1 s", true},
        {"the server at work", Antes::Nada, [](Conexao& c) { c.consultar("SELECT SLEEP(20)"); },
         "O SERVIDOR DE BANCO DE DADOS RESPONDE E AINDA ESTÁ TRABALHANDO: 1 s", true},
        {"a commit a backup holds", Antes::Backup,
         [](Conexao& c) {
             db::UnidadeTrabalho unidade;
             c.executar("INSERT INTO tst (ID) VALUES (5)");
             c.executar("DO 0");
             unidade.commit();
         },
         "O SERVIDOR DE BANCO DE DADOS RESPONDE E AINDA ESTÁ TRABALHANDO: 1 s", false},
        {"a server that takes no connection", Antes::Matar,
         [&](Conexao&) { Conexao::abrir(p).consultar("SELECT 1"); },
         "SEM CONEXÃO COM O SERVIDOR DE BANCO DE DADOS: TENTANDO CONECTAR DE NOVO: 1 s", true},
    };
    TelaEspera& t = tela<TelaEspera>();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conexao::abrir(p).executar("DELETE FROM tst");
        Conexao::abrir(p).executar("INSERT INTO tst (ID) VALUES (1)");
        Conexao adm = Conexao::abrir(servidor.parametros());
        std::optional<LinhaPresa> presa;
        Conexao c = Conexao::abrir(p);
        c.consultar("SELECT 1");
        if (caso.antes == Antes::PrenderLinha) presa.emplace(p, QStringLiteral("SELECT ID FROM tst WHERE ID = 1 FOR UPDATE"));
        QString palavras, semCancelar;
        bool comCancelar = false, tamanhoMudou = false, cobre = false, dentro = true;
        QRect lugar;
        QTimer olho;
        olho.setInterval(20);
        QElapsedTimer desde;
        QObject::connect(&olho, &QTimer::timeout, [&] {
            auto* faixa = t.findChild<QWidget*>(QStringLiteral("FRAESPERA"));
            if (!faixa) return;
            dentro = dentro && !faixa->isWindow();
            if (lugar.isNull()) lugar = faixa->geometry();
            tamanhoMudou = tamanhoMudou || faixa->geometry() != lugar;
            for (QWidget* controle : {static_cast<QWidget*>(t.BTSALVAR), static_cast<QWidget*>(t.TXTNOME)})
                cobre = cobre || faixa->geometry().intersects(controle->geometry());
            if (palavras.isEmpty() && desde.elapsed() >= 1300) {
                const QString agora = faixa->findChild<QLabel*>(QStringLiteral("LBLESPERA"))->text();
                if (semSegundos(agora) != semSegundos(QString::fromUtf8(caso.palavras)) && desde.elapsed() < 8000) return;
                palavras = agora;
                auto* botao = faixa->findChild<QPushButton*>(QStringLiteral("BTCANCELARESPERA"));
                comCancelar = botao && botao->isVisible();
                auto* razao = faixa->findChild<QLabel*>(QStringLiteral("LBLSEMCANCELAR"));
                if (razao && razao->isVisible()) semCancelar = razao->text();
                if (comCancelar) QTest::mouseClick(botao, Qt::LeftButton);
            }
        });
        if (caso.antes == Antes::Backup) {
            adm.executar("BACKUP STAGE START");
            adm.executar("BACKUP STAGE BLOCK_COMMIT");
        }
        if (caso.antes == Antes::Congelar) servidor.exigirCongelado();
        if (caso.antes == Antes::Matar) {
            db::liberarTudo();
            ASSERT_TRUE(servidor.matar());
        }
        t.show();
        desde.start();
        olho.start();
        testing::internal::CaptureStderr();
        try {
            caso.acao(c);
        } catch (const db::EsperaCancelada&) {
        } catch (const db::ServidorIndisponivel&) {
        }
        testing::internal::GetCapturedStderr();
        olho.stop();
        presa.reset();
        if (caso.antes == Antes::Congelar) ASSERT_TRUE(servidor.descongelarEEsperar());
        if (caso.antes == Antes::Backup) adm.executar("BACKUP STAGE END");
        if (caso.antes == Antes::Matar) ASSERT_TRUE(servidor.reiniciar());
        QCoreApplication::processEvents();  // the program waits for the user again
        db::liberarTudo();
        EXPECT_EQ(semSegundos(palavras), semSegundos(QString::fromUtf8(caso.palavras))) << palavras.toStdString();
        // the seconds waited as they stood when looked at: one, or more on a loaded machine
        EXPECT_GE(segundosDitos(palavras), 1) << palavras.toStdString();
        EXPECT_LE(segundosDitos(palavras), 8) << palavras.toStdString();
        EXPECT_EQ(comCancelar, caso.cancelar);
        EXPECT_EQ(semCancelar, caso.cancelar ? QString() : QStringLiteral("SEM CANCELAR: A GRAVAÇÃO JÁ FOI ENVIADA AO SERVIDOR"));
        EXPECT_TRUE(dentro) << "the strip stood outside a screen with room for it";
        EXPECT_FALSE(lugar.isNull()) << "no strip";
        EXPECT_FALSE(tamanhoMudou) << "the strip moved or grew while it stood";
        EXPECT_FALSE(cobre) << "the strip covers a control of the screen";
    }
}

// Cancelar pressed, the next try of the same server, still silent, waits as long as the setting says
// (not the ten seconds of a handshake) and says so: the figure the user knows.
TEST_F(Espera, AfterCancelarTheNextTryOfASilentServerWaitsTheSettingAndSaysItsFigure)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 12);
    db::liberarTudo();
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    TelaEspera& t = tela<TelaEspera>();
    Conexao c = Conexao::abrir(p);
    c.consultar("SELECT 1");
    servidor.exigirCongelado();
    testing::internal::CaptureStderr();
    const Vista v = vigiar(t, true, [&] { EXPECT_THROW(c.consultar("SELECT 1 FROM tst"), db::EsperaCancelada); });
    EXPECT_TRUE(v.clique.isValid());
    QCoreApplication::processEvents();  // the user's next action
    QElapsedTimer relogio;
    relogio.start();
    QString motivo;
    try {
        c.consultar("SELECT 2 FROM tst");
        ADD_FAILURE() << "the frozen server answered";
    } catch (const db::ServidorIndisponivel& e) {
        motivo = e.motivo();
    }
    const qint64 esperou = relogio.elapsed();
    testing::internal::GetCapturedStderr();
    EXPECT_GE(esperou, 11500) << "given up before the setting's end";
    // (a handshake's ten seconds and then the setting's would be 22)
    EXPECT_LT(esperou, 20000);
    EXPECT_EQ(motivo, QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 12 SEGUNDOS"));
}

// The server killed, as a crash kills it: a statement on its lost session says the connection was
// lost and what it left written (a read, or a statement of a unit of work, nothing: the unit rolls
// back; a commit whose session another session ended, whether it was done is not known), and once
// the server is started again the same connection works (opened again). An open while the server
// takes no connection waits for it, for the setting's seconds, and goes on once it does; one that
// finds none in that time says so, and the rest of the action gets the same at once.
TEST_F(Espera, AServerKilledAndStartedAgainIsMetWithNothingWrittenAndTheConnectionOpenedAgain)
{
    const int antes = db::definirVerificacaoAposOcioso(3600 * 1000);  // the statements themselves meet the loss
    const auto restaurar = qScopeGuard([antes] { db::definirVerificacaoAposOcioso(antes); });
    enum class Queda { Servidor, Sessao };
    struct Caso {
        const char* nome;
        Queda queda;
        bool emUnidade;  // a unit begun, a row written, before the loss
        std::function<void(Conexao&, std::optional<db::UnidadeTrabalho>&)> acao;
        bool leitura, nadaGravado;
        std::optional<db::DestinoGravacao> destino;
    };
    const Caso casos[] = {
        {"a read", Queda::Servidor, false, [](Conexao& c, auto&) { c.consultar("SELECT * FROM tst"); }, true, true, {}},
        {"a statement of a unit", Queda::Servidor, true,
         [](Conexao& c, std::optional<db::UnidadeTrabalho>& u) {
             c.executar("INSERT INTO tst (ID) VALUES (2)");
             u->commit();
         },
         false, true, {}},
        {"a row write outside a unit", Queda::Servidor, false,
         [](Conexao& c, auto&) { c.executar("INSERT INTO tst (ID) VALUES (2)"); }, false, true, {}},
        {"a commit whose session was ended", Queda::Sessao, true,
         [](Conexao&, std::optional<db::UnidadeTrabalho>& u) { u->commit(); }, false, false,
         db::DestinoGravacao::Desconhecido},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conexao c = Conexao::abrir(p);
        c.executar("DELETE FROM tst");
        std::optional<db::UnidadeTrabalho> unidade;
        if (caso.emUnidade) {
            unidade.emplace();
            c.executar("INSERT INTO tst (ID) VALUES (1)");
        }
        if (caso.queda == Queda::Servidor) {
            ASSERT_TRUE(servidor.matar());
        } else {
            const long long sessao = c.consultar("SELECT CONNECTION_ID()").campo(0).inteiro();
            Conexao outra = Conexao::abrir(servidor.parametros());
            outra.executar(QStringLiteral("KILL CONNECTION %1").arg(sessao));
        }
        std::optional<db::ConexaoPerdida> erro;
        testing::internal::CaptureStderr();
        try {
            caso.acao(c, unidade);
            ADD_FAILURE() << "the lost session answered";
        } catch (const db::ConexaoPerdida& e) {
            erro = e;
        }
        unidade.reset();
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(erro);
        EXPECT_EQ(erro->motivo(), QStringLiteral("A CONEXÃO COM O SERVIDOR DE BANCO DE DADOS FOI PERDIDA"));
        EXPECT_EQ(erro->leitura(), caso.leitura);
        EXPECT_EQ(erro->nadaGravado(), caso.nadaGravado);
        EXPECT_EQ(erro->duvida() ? std::optional(erro->duvida()->destino()) : std::nullopt, caso.destino);
        if (caso.queda == Queda::Servidor) ASSERT_TRUE(servidor.reiniciar());
        QCoreApplication::processEvents();  // the program waits for the user again
        EXPECT_EQ(c.consultar("SELECT COUNT(*) FROM tst").campo(0).inteiro(), 0) << "half the save was kept";
    }

    TelaEspera& t = tela<TelaEspera>();
    {
        SCOPED_TRACE("an open while the server is started again");
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 20);
        db::liberarTudo();
        ASSERT_TRUE(servidor.matar());
        std::thread reinicio([&] {
            // (longer than the window's thread may stand: one held by the open stands all of it)
            QThread::msleep(2500);
            servidor.reiniciar();
        });
        long long n = -1;
        QString palavras;
        const Vista v = vigiar(t, false, [&] { n = Conexao::abrir(p).consultar("SELECT 7").campo(0).inteiro(); });
        reinicio.join();
        EXPECT_EQ(n, 7);
        EXPECT_TRUE(v.barra);
        EXPECT_TRUE(v.cancelar);
        EXPECT_LE(v.maiorPausa, PAUSA_MAXIMA_MS) << "the window's thread stood still";
    }
    {
        SCOPED_TRACE("an open while the server stays down");
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
        db::liberarTudo();
        ASSERT_TRUE(servidor.matar());
        testing::internal::CaptureStderr();
        QElapsedTimer relogio;
        relogio.start();
        std::optional<db::ConexaoPerdida> erro;
        try {
            Conexao::abrir(p);
        } catch (const db::ConexaoPerdida& e) {
            erro = e;
        }
        EXPECT_GE(relogio.elapsed(), 1800) << "given up before the setting's end";
        ASSERT_TRUE(erro);
        EXPECT_EQ(erro->motivo(), QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO ACEITOU A CONEXÃO EM 2 SEGUNDOS"));
        EXPECT_TRUE(erro->nadaGravado());
        // the rest of the action (the error report's writes) does not wait for it again
        relogio.restart();
        EXPECT_THROW(Conexao::abrir(servidor.parametros()), db::ConexaoPerdida);
        // (well under the setting's two seconds it would wait again)
        EXPECT_LT(relogio.elapsed(), 1000);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(servidor.reiniciar());
        QCoreApplication::processEvents();
        EXPECT_EQ(Conexao::abrir(p).consultar("SELECT 8").campo(0).inteiro(), 8);
    }
}

}  // namespace
