// The window while the database server does not answer: a server of the bench's own, with the demo
// installation's rows, stopped for 3 s (SIGSTOP, then SIGCONT) as a user meets a server that hangs,
// while the user searches (Relatorios Derec: PDC01, PENDENCIA FISCAL ENTRADA, Pesquisar), saves
// (CADASTRO DEFEITO: INCLUIR DEFEITO, Salvar) and logs in (demo/demo, Return), on the real screens on
// a virtual display of the bench's own, clicked and typed on through the window server.
//  - "window answers": the longest the window took to answer the window manager's ping (sent every
//    10 ms from a connection of its own, from the click until the action is over), against a tenth
//    of a second (goal 1);
//  - "bar shown": from the click to the bar standing with its Cancelar (the long search's strip, or
//    the wait's bar), against 0.6 s (goal 1);
//    The pause meets the search's statement, the save's check of its idle connection, the save's
//    first read and its row write (the server stopped as each is about to be sent), and the login:
//    a read or a write sent by the window's thread itself holds the window the whole pause;
//  - "Cancelar": Cancelar pressed a second into the wait; with the server paused, from the server
//    going on until no statement of the program runs on it; with the save's table held by another
//    session (its statement would wait on for good), from the click until the statement is gone
//    from the server; against a second (goal 1), with nothing written (the save's rows as before,
//    or it misses);
//  - "recovery": the server killed (SIGKILL, as a crash) while the screen idles, the user's search
//    and save clicked while it is down, the server started again a second later: from the server's
//    first answer (a watch asking it every few milliseconds) to the screen usable again (the action
//    over, no bar, no box), against a second (goal 1), the save written once;
//  - the same search and save without a pause, their statements waited for beside the window,
//    against the same sent by the window's thread itself (db::definirEsperaAoLado(false)), the
//    sides taking turns (goal 1.05 each).

#include "comum.h"

#include "support/servidor_proprio.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "receiving/telas.h"
#include "service/telas.h"

#include "platform/aparencia.h"
#include "platform/controles.h"
#include "platform/db.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

#include <mysql.h>
#include <poll.h>

// The X headers last, and alone: their macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace plataforma;

namespace {

constexpr double PARADA_MAXIMA = 0.1;  // seconds the window may take to answer
constexpr double BARRA_MAXIMA = 0.6;   // seconds from the click to the bar
constexpr double PARADA_NO_SERVIDOR = 1.0;  // seconds from the server going on to the statement ended
constexpr double META_PAR = 1.05;
constexpr int PAUSA_MS = 3000;
constexpr int CANCELAR_MS = 1000;

double agora()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Pings a window as a window manager does (_NET_WM_PING), from a thread and a connection of its
// own, one ping at a time every 10 ms, and keeps the longest answer (a ping still unanswered when
// the watch ends counts as long as it waited).
class Sonda {
public:
    explicit Sonda(const std::string& tela) : x_(XOpenDisplay(tela.c_str()))
    {
        if (!x_) return;
        raiz_ = DefaultRootWindow(x_);
        // the answer goes to the root window for whoever watches its structure (a window manager)
        XSelectInput(x_, raiz_, StructureNotifyMask);
        protocolos_ = XInternAtom(x_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(x_, "_NET_WM_PING", False);
        fio_ = std::thread([this] { rodar(); });
    }
    ~Sonda()
    {
        fim_ = true;
        if (fio_.joinable()) fio_.join();
        if (x_) XCloseDisplay(x_);
    }
    bool pronta() const { return x_ != nullptr; }
    void comecar(unsigned long janela)
    {
        const std::lock_guard<std::mutex> trava(m_);
        alvo_ = janela;
        maior_ = 0;
        respostas_ = 0;
        enviado_ = 0;
    }
    // The longest answer since comecar(), and how many answers came.
    std::pair<double, int> parar()
    {
        const std::lock_guard<std::mutex> trava(m_);
        if (enviado_ > 0) maior_ = std::max(maior_, agora() - enviado_);
        alvo_ = 0;
        return {maior_, respostas_};
    }

private:
    void rodar()
    {
        long serie = 0;
        while (!fim_) {
            unsigned long alvo = 0;
            {
                const std::lock_guard<std::mutex> trava(m_);
                alvo = alvo_;
            }
            if (!alvo) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = alvo;
            e.xclient.message_type = protocolos_;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(ping_);
            e.xclient.data.l[1] = ++serie;
            e.xclient.data.l[2] = static_cast<long>(alvo);
            {
                const std::lock_guard<std::mutex> trava(m_);
                enviado_ = agora();
            }
            XSendEvent(x_, alvo, False, NoEventMask, &e);
            XFlush(x_);
            bool respondeu = false;
            while (!respondeu && !fim_) {
                while (XPending(x_)) {
                    XEvent r;
                    XNextEvent(x_, &r);
                    if (r.type == ClientMessage && static_cast<Atom>(r.xclient.data.l[0]) == ping_ &&
                        r.xclient.data.l[1] == serie)
                        respondeu = true;
                }
                if (respondeu) break;
                {
                    const std::lock_guard<std::mutex> trava(m_);
                    if (alvo_ != alvo) break;
                }
                pollfd p{ConnectionNumber(x_), POLLIN, 0};
                poll(&p, 1, 2);
            }
            {
                const std::lock_guard<std::mutex> trava(m_);
                if (respondeu && alvo_ == alvo) {
                    maior_ = std::max(maior_, agora() - enviado_);
                    ++respostas_;
                }
                enviado_ = 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Display* x_;
    Window raiz_ = 0;
    Atom protocolos_ = 0, ping_ = 0;
    std::thread fio_;
    std::atomic<bool> fim_{false};
    std::mutex m_;
    unsigned long alvo_ = 0;
    double maior_ = 0, enviado_ = 0;
    int respostas_ = 0;
};

// The user's hand on the window server (the test extension): the pointer, its button, the keys.
class Mao {
public:
    explicit Mao(const std::string& tela) : x_(XOpenDisplay(tela.c_str())) {}
    ~Mao()
    {
        if (x_) XCloseDisplay(x_);
    }
    void clicar(QPoint p)
    {
        XTestFakeMotionEvent(x_, -1, p.x(), p.y(), CurrentTime);
        XTestFakeButtonEvent(x_, 1, True, CurrentTime);
        XTestFakeButtonEvent(x_, 1, False, CurrentTime);
        XSync(x_, False);
    }
    void teclar(const char* tecla)
    {
        const KeyCode codigo = XKeysymToKeycode(x_, XStringToKeysym(tecla));
        XTestFakeKeyEvent(x_, codigo, True, CurrentTime);
        XTestFakeKeyEvent(x_, codigo, False, CurrentTime);
        XSync(x_, False);
    }

private:
    Display* x_;
};

// The number a query of one count answers (-1: none).
long long contar(MYSQL* m, const char* sql)
{
    if (mysql_query(m, sql) != 0) return -1;
    MYSQL_RES* r = mysql_store_result(m);
    if (!r) return -1;
    MYSQL_ROW linha = mysql_fetch_row(r);
    const long long n = linha && linha[0] ? std::atoll(linha[0]) : -1;
    mysql_free_result(r);
    return n;
}

// How many sessions of the program (not the watch's own, nor a stop of a statement) run a statement
// on the server.
long long emCurso(MYSQL* m)
{
    return contar(m, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND = 'Query' AND "
                     "ID <> CONNECTION_ID() AND INFO NOT LIKE 'KILL%'");
}

QPoint centro(QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

// What one paused action gave.
struct Vista {
    double janela = -1;    // the longest answer to the ping
    int respostas = 0;
    double barra = -1;     // from the click to the bar with its Cancelar
    double parada = -1;    // from the server going on to no statement of the program on it
    bool nadaGravado = true;
    bool terminou = false;
};

// The bar standing (the long search's strip or the wait's) with its Cancelar, on the window.
QPushButton* cancelarDaBarra(QWidget* janela)
{
    for (const char* nome : {"BTCANCELARESPERA", "BTCANCELARPESQUISA"}) {
        auto* b = janela->findChild<QPushButton*>(QString::fromLatin1(nome));
        if (b && b->isVisible() && b->isEnabled() && b->parentWidget()->isVisible()) return b;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString JANELA = QStringLiteral(
        "window answers while the server is paused 3 s: the longest answer to the window manager's ping at the "
        "search, the save and the login / 0.1 s");
    const QString BARRA = QStringLiteral("bar shown while the server is paused: from the click to the bar with "
                                         "Cancelar at the search and the save / 0.6 s");
    const QString CANCELAR = QStringLiteral(
        "Cancelar while the server is paused: from the server going on to the statement ended there, nothing "
        "written / 1 s");
    const QString RECUPERACAO = QStringLiteral(
        "recovery after the server is killed and started again: from its first answer to the screen usable again "
        "at the search and the save / 1 s");
    const QString PESQUISA = QStringLiteral(
        "the search without a pause: its statements waited for beside the window / the same sent by the window's "
        "thread itself");
    const QString GRAVACAO = QStringLiteral(
        "the save without a pause: its statements waited for beside the window / the same sent by the window's "
        "thread itself");
    const QStringList nomes{JANELA, BARRA, CANCELAR, RECUPERACAO, PESQUISA, GRAVACAO};
    {
        QCoreApplication n(argc, argv);
        const QStringList a = QCoreApplication::arguments();
        if (a.contains(QStringLiteral("--names"))) {
            const qsizetype i = a.indexOf(QStringLiteral("--names"));
            const QString pedido = i + 1 < a.size() ? a[i + 1] : QString();
            return std::any_of(nomes.begin(), nomes.end(), [&](const QString& x) { return x.contains(pedido); }) ? 0 : 1;
        }
        if (std::none_of(nomes.begin(), nomes.end(), [](const QString& x) { return bench::pedida(x); })) return 0;
    }
    bench::TelaVirtual tela;
    if (!tela.usar(JANELA)) return 1;
    QApplication app(argc, argv);
    ui::prepararAparencia();
    ui::mostrarEsperaNasLeituras();

    // the server of the bench's own, with the demo installation
    suporte::ServidorProprio servidor;
    if (!servidor.iniciado()) {
        std::printf("ratio %s: the bench's own server did not start   MISSED\n", qPrintable(JANELA));
        return 1;
    }
    {
        const QString raiz = QStringLiteral(TALVEXO_SOURCE_DIR);
        QStringList arquivos;
        for (const char* pasta : {"db/schema", "db/install", "db/demo"})
            for (const QString& f : QDir(raiz + '/' + QLatin1String(pasta)).entryList({"*.sql"}, QDir::Files, QDir::Name))
                arquivos << QStringLiteral("'%1/%2/%3'").arg(raiz, QLatin1String(pasta), f);
        const QString carga = QStringLiteral("'%1/scripts/db.sh' load '%2' meridano %3 >/dev/null")
                                  .arg(raiz, servidor.pasta(), arquivos.join(' '));
        if (std::system(carga.toLocal8Bit().constData()) != 0) {
            std::printf("ratio %s: the demo rows did not load   MISSED\n", qPrintable(JANELA));
            return 1;
        }
    }
    db::ParametrosConexao p = servidor.parametros();
    p.banco = QStringLiteral("meridano");
    {
        // the module's version is the build's own, so the login does not start the updater
        db::Conexao c = db::Conexao::abrir(p);
        c.executar("DELETE FROM meridano18_modulo_renovadr WHERE CMS = 11");
        c.executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) "
                   "VALUES (11, ?, ?, ?, CURDATE(), CURTIME(), 'E')",
                   {Valor(static_cast<long long>(sistema::versaoMajor())), Valor(static_cast<long long>(sistema::versaoMinor())),
                    Valor(static_cast<long long>(sistema::versaoRevisao()))});
        c.fechar();
    }
    QTemporaryDir instalacao;
    bench::prepararInstalacao(p, instalacao.path(), true);
    sistema::definirNomeComputador(QStringLiteral("DEMO01"));
    receiving::REGISTRAR_TELAS();
    service::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();
    bench::publicarSessao(QStringLiteral("1"), QStringLiteral("DEMO01"));

    Sonda sonda(tela.nome);
    Mao mao(tela.nome);
    MYSQL* vigia = mysql_init(nullptr);
    const QByteArray usuario = p.usuario.toUtf8(), senha = p.senha.toUtf8(), soquete = p.servidor.toUtf8();
    // (the bench's server is killed and started again by the recovery's measure)
    if (!sonda.pronta() || !mysql_real_connect(vigia, nullptr, usuario.constData(), senha.constData(), "meridano", 0,
                                               soquete.constData(), 0)) {
        std::printf("ratio %s: no watch of the window or of the server   MISSED\n", qPrintable(JANELA));
        return 1;
    }

    // The boxes after an action are answered (OK) once they stand.
    QTimer caixas;
    caixas.setInterval(20);
    QObject::connect(&caixas, &QTimer::timeout, [] {
        if (auto* c = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) c->accept();
    });
    caixas.start();
    const auto servir = [](int ms) {
        for (QDeadlineTimer prazo(ms); !prazo.hasExpired();) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };

    // One action with the server paused: the click (or the key) at `gatilho`, through the window
    // server; Cancelar pressed a second in; the server going on 3 s in; the watch of the server
    // until nothing of the program runs on it; the action over once the window stands without bar
    // nor box.
    // How the wait is met: the server paused before the click, paused as the first statement naming
    // a text is about to be sent (any statement: an empty text), or the save's table held by another
    // session (LOCK TABLES), the server going on.
    struct Pausa {
        enum { Antes, NoComando, TabelaPresa } como = Antes;
        QString comando;
    };
    const auto pausada = [&](QWidget& janela, const std::function<void()>& gatilho, const char* gravadas,
                             Pausa pausa = {}) {
        Vista v;
        const long long antes = gravadas ? contar(vigia, gravadas) : 0;
        std::atomic<double> clique{0}, barra{0};
        std::atomic<bool> fimDaAcao{false};
        std::atomic<int> cancelarX{-1}, cancelarY{-1};
        // the bar, seen from the window's own thread (the window served while it waits)
        QTimer olho;
        olho.setInterval(5);
        QObject::connect(&olho, &QTimer::timeout, [&] {
            if (clique == 0 || barra != 0) return;
            if (QPushButton* b = cancelarDaBarra(&janela)) {
                barra = agora();
                const QPoint c = centro(b);
                cancelarX = c.x();
                cancelarY = c.y();
            }
        });
        olho.start();
        sonda.comecar(janela.winId());
        std::function<void(const QString&)> observador;
        if (pausa.como == Pausa::Antes) servidor.congelar();
        if (pausa.como == Pausa::NoComando) {
            // the server stopped as the statement goes (the window's thread waits a moment for the stop)
            auto feito = std::make_shared<bool>(false);
            observador = db::definirObservador([&servidor, feito, comando = pausa.comando](const QString& sql) {
                if (*feito || !sql.contains(comando, Qt::CaseInsensitive)) return;
                *feito = true;
                ::kill(servidor.pid(), SIGSTOP);
                for (int i = 0; i < 50 && !servidor.parado(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
        }
        if (pausa.como == Pausa::TabelaPresa) mysql_query(vigia, "LOCK TABLES os_defeito WRITE");
        clique = agora();
        std::thread roteiro([&] {
            const double t0 = clique.load();
            while (agora() < t0 + CANCELAR_MS / 1000.0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (cancelarX >= 0) mao.clicar(QPoint(cancelarX, cancelarY));
            const double tCancelar = agora();
            if (pausa.como == Pausa::TabelaPresa) {
                // the statement would wait for the table for good: gone only once Cancelar ended it there
                while (agora() < tCancelar + 10) {
                    if (emCurso(vigia) == 0) {
                        v.parada = agora() - tCancelar;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                mysql_query(vigia, "UNLOCK TABLES");
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                if (gravadas) v.nadaGravado = contar(vigia, gravadas) == antes;
                fimDaAcao = true;
                return;
            }
            while (agora() < t0 + PAUSA_MS / 1000.0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            servidor.descongelar();
            const double tc = agora();
            while (agora() < tc + 10) {
                const long long n = emCurso(vigia);
                if (n == 0) {
                    v.parada = agora() - tc;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            if (gravadas) v.nadaGravado = contar(vigia, gravadas) == antes;
            fimDaAcao = true;
        });
        gatilho();
        // the action's handler ran in the click's turn of the event loop; the watch goes on until
        // the server's watch is over
        while (!fimDaAcao) servir(20);
        roteiro.join();
        if (pausa.como == Pausa::NoComando) db::definirObservador(observador);
        servir(300);
        v.terminou = !cancelarDaBarra(&janela) && !QApplication::activeModalWidget();
        std::tie(v.janela, v.respostas) = sonda.parar();
        olho.stop();
        if (barra != 0) v.barra = barra - clique;
        return v;
    };
    // The click through the window server, and the handler it sets off run before this returns.
    const auto clicarAgora = [&](QWidget* w) {
        mao.clicar(centro(w));
        servir(50);
    };

    bool ok = true;
    std::vector<std::pair<const char*, Vista>> vistas;

    // the search
    ui::Form& relatorios = ui::Registro::telaPorNome(QStringLiteral("DEREC_FRMRELATORIOS"));
    relatorios.move(0, 0);
    relatorios.Show(false);
    if (!bench::escolher(relatorios, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO")) ||
        !bench::escolher(relatorios, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA")))
        return 2;
    servir(1500);  // the connection idles past its check, as the user's would
    auto* pesquisar = qobject_cast<QAbstractButton*>(relatorios.controle(QStringLiteral("BTPESQUISAR")));
    vistas.emplace_back("search", pausada(relatorios, [&] { clicarAgora(pesquisar); }, nullptr));

    // the save
    ui::Form& defeito = ui::Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCADASTRO_DEFEITO"));
    relatorios.Hide();
    defeito.move(0, 0);
    defeito.Show(false);
    int numero = 0;
    const auto preencher = [&] {
        if (!bench::escolher(defeito, "CMBSEL", QStringLiteral("INCLUIR DEFEITO")) ||
            !bench::escolher(defeito, "CMBEQUIPAMENTO", QStringLiteral("MONITOR")) ||
            !bench::escolher(defeito, "CMBCLASSE", QStringLiteral("1")))
            return false;
        defeito.controleComo<QLineEdit>(QStringLiteral("TXTDESCRICAO"))->setText(QStringLiteral("BANCADA %1").arg(++numero));
        return true;
    };
    if (!preencher()) return 2;
    servir(1500);
    auto* salvar = qobject_cast<QAbstractButton*>(defeito.controle(QStringLiteral("BtSalvar")));
    vistas.emplace_back("save, its idle connection's check",
                        pausada(defeito, [&] { clicarAgora(salvar); }, "SELECT COUNT(*) FROM os_defeito"));
    // the save's first read, then its row write, met by the pause as each is sent
    for (const auto& [nome, comando] : {std::pair{"save, its first read", QString()},
                                        std::pair{"save, its row write", QStringLiteral("INSERT INTO os_defeito")}}) {
        if (!preencher()) return 2;
        servir(300);
        vistas.emplace_back(nome, pausada(defeito, [&] { clicarAgora(salvar); }, "SELECT COUNT(*) FROM os_defeito",
                                          Pausa{Pausa::NoComando, comando}));
    }
    if (!preencher()) return 2;
    servir(300);
    vistas.emplace_back("save, its table held by another session",
                        pausada(defeito, [&] { clicarAgora(salvar); }, "SELECT COUNT(*) FROM os_defeito",
                                Pausa{Pausa::TabelaPresa, {}}));
    defeito.Hide();

    // the login
    ui::Form& login = ui::Registro::telaPorNome(QStringLiteral("ABERTURA_SENHA"));
    login.move(0, 0);
    login.Show(false);
    servir(300);
    auto* caixaUsuario = login.controleComo<QLineEdit>(QStringLiteral("TXTUSUARIO"));
    auto* caixaSenha = login.controleComo<QLineEdit>(QStringLiteral("TXTSENHA"));
    mao.clicar(centro(caixaUsuario));
    for (const char* t : {"d", "e", "m", "o"}) mao.teclar(t);
    mao.clicar(centro(caixaSenha));
    for (const char* t : {"d", "e", "m", "o"}) mao.teclar(t);
    servir(1500);
    vistas.emplace_back("login", pausada(login, [&] { mao.teclar("Return"); servir(50); }, nullptr));
    login.Hide();

    double janela = 0, barra = 0, parada = 0;
    bool nadaGravado = true, completas = true;
    for (const auto& [nome, v] : vistas) {
        std::printf("%s: the window answered the ping within %.3f s (%d answers), the bar with Cancelar %.3f s after "
                    "the click, the statement ended on the server %.3f s after Cancelar (the table held) or after the "
                    "server went on (paused %.1f s), %s, %s\n",
                    nome, v.janela, v.respostas, v.barra, v.parada, PAUSA_MS / 1000.0,
                    v.nadaGravado ? "nothing written" : "ROWS WRITTEN", v.terminou ? "the action over" : "NOT OVER");
        janela = std::max(janela, v.janela);
        if (std::string(nome) != "login") barra = std::max(barra, v.barra < 0 ? 99.0 : v.barra);
        parada = std::max(parada, v.parada < 0 ? 99.0 : v.parada);
        nadaGravado = nadaGravado && v.nadaGravado;
        completas = completas && v.terminou && v.respostas > 0;
    }
    if (bench::pedida(JANELA))
        ok = bench::relatar(JANELA, {janela, PARADA_MAXIMA, completas ? janela / PARADA_MAXIMA : 99}, 1.0) && ok;
    if (bench::pedida(BARRA)) ok = bench::relatar(BARRA, {barra, BARRA_MAXIMA, barra / BARRA_MAXIMA}, 1.0) && ok;
    if (bench::pedida(CANCELAR))
        ok = bench::relatar(CANCELAR, {parada, PARADA_NO_SERVIDOR, nadaGravado ? parada / PARADA_NO_SERVIDOR : 99}, 1.0) &&
             ok;
    std::fflush(stdout);

    // The recovery: the server killed while the screen idles, the user's action clicked while it is
    // down (the program waits for it with the bar), the server started again a second later.
    const auto vigiar = [&] {
        if (vigia) mysql_close(vigia);
        vigia = mysql_init(nullptr);
        return mysql_real_connect(vigia, nullptr, usuario.constData(), senha.constData(), "meridano", 0,
                                  soquete.constData(), 0) != nullptr;
    };
    if (bench::pedida(RECUPERACAO)) {
        const auto recuperar = [&](ui::Form& tela, QAbstractButton* botao, const char* gravadas) -> double {
            tela.Show(false);
            const long long antes = gravadas ? contar(vigia, gravadas) : 0;
            servir(1500);  // the connections idle past their check, as the user's would
            if (!servidor.matar()) return 99;
            std::atomic<double> primeira{0};
            std::atomic<bool> comecou{false};
            const auto observador = db::definirObservador([&comecou](const QString&) { comecou = true; });
            std::thread roteiro([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                // the server asked every few milliseconds from before it starts until it first answers
                std::thread guarda([&] {
                    mysql_thread_init();
                    for (const double ate = agora() + 120; agora() < ate;) {
                        MYSQL* m = mysql_init(nullptr);
                        const unsigned espera = 1;
                        mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &espera);
                        const bool ok = mysql_real_connect(m, nullptr, usuario.constData(), senha.constData(), nullptr,
                                                           0, soquete.constData(), 0) &&
                                        mysql_query(m, "SELECT 1") == 0;
                        if (ok) {
                            primeira = agora();
                            mysql_free_result(mysql_store_result(m));
                        }
                        mysql_close(m);
                        if (ok) break;
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    }
                    mysql_thread_end();
                });
                servidor.reiniciar();
                guarda.join();
            });
            mao.clicar(centro(botao));
            double fim = 0;
            for (const double ate = agora() + 120; agora() < ate;) {
                servir(5);
                // back here, the handler is over: the screen usable once no bar nor box stands
                if (comecou && primeira > 0 && !cancelarDaBarra(&tela) && !QApplication::activeModalWidget() &&
                    !tela.findChild<QWidget*>(QStringLiteral("FRAESPERA"))) {
                    fim = agora();
                    break;
                }
            }
            roteiro.join();
            db::definirObservador(observador);
            tela.Hide();
            if (!vigiar()) return 99;
            const long long gravadasAgora = gravadas ? contar(vigia, gravadas) : 0;
            const double r = fim > 0 ? fim - primeira : 99;
            std::printf("recovery at the %s: the screen usable %.3f s after the server's first answer%s\n",
                        gravadas ? "save" : "search", r,
                        gravadas && gravadasAgora != antes + 1 ? ", THE SAVE NOT WRITTEN ONCE" : "");
            return gravadas && gravadasAgora != antes + 1 ? 99 : r;
        };
        relatorios.Show(false);
        if (!bench::escolher(relatorios, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO")) ||
            !bench::escolher(relatorios, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA")))
            return 2;
        double recuperacao = recuperar(relatorios, pesquisar, nullptr);
        if (!preencher()) return 2;
        recuperacao = std::max(recuperacao, recuperar(defeito, salvar, "SELECT COUNT(*) FROM os_defeito"));
        ok = bench::relatar(RECUPERACAO, {recuperacao, 1.0, recuperacao / 1.0}, 1.0) && ok;
    }

    // without a pause: the same actions with their statements waited for beside the window, and sent
    // by the window's thread itself
    const auto lados = [&](const std::function<void()>& acao) {
        return bench::medir(
            [&] {
                db::definirEsperaAoLado(true);
                acao();
            },
            [&] {
                db::definirEsperaAoLado(false);
                acao();
                db::definirEsperaAoLado(true);
            },
            31);
    };
    if (bench::pedida(PESQUISA)) {
        relatorios.Show(false);
        const bench::Medida m = lados([&] {
            pesquisar->click();
            servir(0);
        });
        relatorios.Hide();
        ok = bench::relatar(PESQUISA, m, META_PAR) && ok;
    }
    if (bench::pedida(GRAVACAO)) {
        defeito.Show(false);
        const long long antes = contar(vigia, "SELECT COUNT(*) FROM os_defeito");
        int salvas = 0;
        const bench::Medida m = lados([&] {
            if (!preencher()) std::abort();
            salvar->click();
            servir(0);
            ++salvas;
        });
        defeito.Hide();
        const long long gravadas = contar(vigia, "SELECT COUNT(*) FROM os_defeito") - antes;
        if (gravadas != salvas) {
            std::printf("ratio %s: %d saves wrote %lld rows   MISSED\n", qPrintable(GRAVACAO), salvas, gravadas);
            ok = false;
        } else {
            ok = bench::relatar(GRAVACAO, m, META_PAR) && ok;
        }
    }
    mysql_close(vigia);
    ui::Registro::descarregarTudo();
    db::liberarTudo();
    return ok ? 0 : 1;
}
