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

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Conexao;

namespace {

class TelaEspera : public Form {
public:
    TelaEspera() : Form("SIS_FRMESPERA")
    {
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
// 0.6 s into the wait, after a click on the screen's button and a key in its box.
struct Vista {
    qint64 maiorPausa = 0;
    bool barra = false, cancelar = false;
    QString texto;
};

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
        olhou = true;
        auto* faixa = t.findChild<QWidget*>(QStringLiteral("FRAESPERA"));
        v.barra = faixa && faixa->isVisible();
        if (!faixa) return;
        v.texto = faixa->findChild<QLabel*>()->text();
        auto* botao = faixa->findChild<QPushButton*>(QStringLiteral("BTCANCELARESPERA"));
        v.cancelar = botao && botao->isVisible();
        // the user's input goes nowhere meanwhile
        QTest::mouseClick(t.BTSALVAR, Qt::LeftButton);
        QTest::keyClicks(t.TXTNOME, QStringLiteral("abc"));
        if (cancelar && v.cancelar) QTest::mouseClick(botao, Qt::LeftButton);
    });
    t.show();  // the window that asks (the tests' screens are not shown by their host)
    desde.start();
    ultimo.start();
    relogio.start();
    const auto parar = qScopeGuard([&] { relogio.stop(); });
    acao();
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
        testing::internal::GetCapturedStderr();
        unidade.reset();
        EXPECT_LE(v.maiorPausa, 100) << "the window's thread stood still";
        EXPECT_TRUE(v.barra) << "no bar half a second in";
        EXPECT_EQ(v.texto, db::textoEspera(0));
        EXPECT_EQ(v.cancelar, caso.cancelar);
        EXPECT_EQ(t.cliques, 0) << "a click reached the screen";
        EXPECT_EQ(t.TXTNOME->text(), "") << "a key reached the screen";
        EXPECT_EQ(t.findChild<QWidget*>(QStringLiteral("FRAESPERA")), nullptr) << "the bar stayed";
        EXPECT_FALSE(db::UnidadeTrabalho::aberta());
        if (caso.cancelar) {
            EXPECT_TRUE(cancelada);
            EXPECT_LT(esperou, 2000) << "Cancelar did not stop the wait";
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
        EXPECT_TRUE(suporte::ateQue([&] { return !emCurso(); }, 5000)) << "the statement goes on on the server";
        if (duvida) {
            EXPECT_TRUE(suporte::ateQue([&] {
                QCoreApplication::processEvents();
                return duvida->destino() != db::DestinoGravacao::Pendente;
            })) << "the server's answer was not told";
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
        QElapsedTimer congelado;
        congelado.start();
        servidor.exigirCongelado();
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
        EXPECT_TRUE(suporte::ateQue([&] {
            QCoreApplication::processEvents();
            return !avisos.empty();
        })) << "the server's answer was not told";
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
    QTimer::singleShot(700, [&] {
        ticksNaEspera = t.ticks;
        relogioNaEspera = t.ticksRelogio;
        db::depoisDaEspera([&] { adiado = true; });
        adiadoNaEspera = adiado;
        auto* botao = t.findChild<QPushButton*>(QStringLiteral("BTCANCELARESPERA"));
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
    });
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
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(adiado);
    EXPECT_GE(t.ticks, 1);
    t.TIMER->setEnabled(false);
    t.RELOGIO->setEnabled(false);
    ASSERT_TRUE(servidor.descongelarEEsperar());
    QCoreApplication::processEvents();
    EXPECT_TRUE(suporte::ateQue([&] { return linhas() == 0 && !emCurso(); }, 5000)) << "the unit's write was kept";
}

}  // namespace
