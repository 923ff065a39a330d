// The wait for the server's answer (db_espera.h): the thread beside the window's that sends a
// connection's calls, and the window's thread waiting for them.

#include "db_espera.h"

#include "db.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace plataforma::db {

namespace {

// The window's thread waits for an answer spinning at first (an answer of a server near by comes
// in a fraction of a millisecond, sooner than a sleeping thread wakes), then blocked, then serving
// the windows; the thread beside spins a while for its connection's next call (a save's
// statements come one right after the other) before it sleeps.
constexpr qint64 GIRO_NS = 1'000'000;
constexpr qint64 BLOQUEIO_MS = 40;
constexpr qint64 GIRO_OCIOSO_NS = 500'000;
// The bar comes up once a call has waited this long; what it waits on is watched from a little
// before, so that the bar comes with its words; while it stands its words are looked at this often.
constexpr qint64 BARRA_MS = 500;
constexpr qint64 VIGIA_MS = 250;
constexpr qint64 PALAVRAS_MS = 250;

std::atomic<bool> g_aoLado{true};
MostradorEspera* g_mostrador = nullptr;
thread_local int t_esperando = 0;  // waits serving the windows on this thread (nested ones included)
thread_local std::vector<std::function<void()>> t_adiados;  // what waits for the end of the outermost

inline void pausa()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// What the program had held for the end of a wait goes to the next turn of the event loop.
void soltarAdiados()
{
    auto adiados = std::move(t_adiados);
    t_adiados.clear();
    QCoreApplication* app = QCoreApplication::instance();
    for (std::function<void()>& f : adiados) {
        if (app) QTimer::singleShot(0, app, std::move(f));
        else f();
    }
}

}  // namespace

namespace interno {

// One call on its way: run by the thread beside, waited for by the window's.
struct Pedido {
    std::function<void()> chamada;
    std::atomic<bool> feito{false};
    std::mutex m;
    std::condition_variable cv;
    std::function<void()> acordar;  // the window's thread serving meanwhile (under m)

    void rodar()
    {
        try {
            chamada();
        } catch (...) {
            // the calls answer by their results; nothing crosses the thread
        }
        chamada = nullptr;  // what it holds goes here, before the answer is told
        {
            const std::lock_guard<std::mutex> trava(m);
            feito.store(true, std::memory_order_release);
            if (acordar) acordar();
        }
        cv.notify_all();
    }
};

struct Ajudante::Estado {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::shared_ptr<Pedido>> fila;
    std::atomic<int> pendentes{0};
    bool parar = false;
    std::function<void()> soltar;  // once given up on
    std::thread fio;

    void rodar()
    {
        for (;;) {
            std::shared_ptr<Pedido> p;
            QElapsedTimer ocioso;
            ocioso.start();
            while (pendentes.load(std::memory_order_acquire) == 0 && ocioso.nsecsElapsed() < GIRO_OCIOSO_NS) pausa();
            {
                std::unique_lock<std::mutex> trava(m);
                cv.wait(trava, [this] { return !fila.empty() || parar; });
                if (fila.empty()) break;
                p = std::move(fila.front());
                fila.pop_front();
                pendentes.fetch_sub(1, std::memory_order_relaxed);
            }
            p->rodar();
        }
        if (!soltar) return;
        // the driver's objects go on the application's thread; with the program ending they are
        // left as they are
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(soltar), Qt::QueuedConnection);
        else new std::function<void()>(std::move(soltar));
    }
};

Ajudante::Ajudante() : e_(std::make_shared<Estado>())
{
    e_->fio = std::thread([e = e_] { e->rodar(); });
}

Ajudante::~Ajudante()
{
    if (!e_) return;
    {
        const std::lock_guard<std::mutex> trava(e_->m);
        e_->parar = true;
    }
    e_->cv.notify_all();
    e_->fio.join();
}

void Ajudante::abandonar(std::unique_ptr<Ajudante> a, std::function<void()> soltar, std::function<void()> depois)
{
    if (!a) return;
    std::shared_ptr<Estado> e = std::move(a->e_);
    {
        const std::lock_guard<std::mutex> trava(e->m);
        if (depois) {
            auto p = std::make_shared<Pedido>();
            p->chamada = std::move(depois);
            e->fila.push_back(std::move(p));
            e->pendentes.fetch_add(1, std::memory_order_release);
        }
        e->parar = true;
        e->soltar = std::move(soltar);
    }
    e->cv.notify_all();
    e->fio.detach();
}

void Ajudante::enviar(const std::shared_ptr<Pedido>& p)
{
    Estado& e = *e_;
    {
        const std::lock_guard<std::mutex> trava(e.m);
        e.fila.push_back(p);
        e.pendentes.fetch_add(1, std::memory_order_release);
    }
    e.cv.notify_one();
}

namespace {

// The windows served while the call waits: they repaint and answer, the installed display holds
// their input (the bar's aside) and shows the bar once the call has waited BARRA_MS.
Desfecho servir(Pedido& p, const QElapsedTimer& desde, qint64 prazo, bool cancelavel, bool comBarra,
                const std::shared_ptr<Vigia>& vigia)
{
    QEventLoop laco;
    QObject receptor;
    {
        const std::lock_guard<std::mutex> trava(p.m);
        if (p.feito.load(std::memory_order_acquire)) return Desfecho::Respondeu;
        p.acordar = [&receptor, &laco] {
            QMetaObject::invokeMethod(&receptor, [&laco] { laco.quit(); }, Qt::QueuedConnection);
        };
    }
    ++t_esperando;
    MostradorEspera* mostrador = g_mostrador;
    if (mostrador) mostrador->comecar();
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(&relogio, &QTimer::timeout, &laco, &QEventLoop::quit);
    bool cancelada = false, barra = false, vigiando = false;
    Desfecho d = Desfecho::Respondeu;
    for (;;) {
        if (p.feito.load(std::memory_order_acquire)) break;
        const qint64 t = desde.elapsed();
        // (watched only where a bar can tell it)
        if (vigia && vigia->vigiar && comBarra && mostrador && !vigiando && t >= VIGIA_MS) {
            vigiando = true;
            // a thread of its own, let go: a server that does not answer may keep it a while
            std::thread([vigia] { vigia->vigiar(*vigia); }).detach();
        }
        if (cancelada) {
            d = Desfecho::Cancelada;
            break;
        }
        if (t >= prazo) {
            d = Desfecho::Esgotada;
            break;
        }
        if (mostrador && comBarra && !barra && t >= BARRA_MS) {
            barra = true;
            std::function<void()> cancelar;
            if (cancelavel)
                cancelar = [&cancelada, &laco] {
                    cancelada = true;
                    laco.quit();
                };
            mostrador->mostrar(cancelar);
        }
        if (barra)
            mostrador->atualizar(static_cast<int>(t / 1000),
                                 static_cast<MotivoEspera>(vigia ? vigia->motivo.load() : 0));
        qint64 proximo = prazo - t;
        if (barra) proximo = std::min(PALAVRAS_MS, 1000 - t % 1000);
        else if (comBarra && mostrador) proximo = (vigia && !vigiando && t < VIGIA_MS ? VIGIA_MS : BARRA_MS) - t;
        relogio.start(static_cast<int>(std::max<qint64>(1, std::min(proximo, prazo - t))));
        laco.exec(barra ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    relogio.stop();
    if (vigia) vigia->fim = true;
    {
        const std::lock_guard<std::mutex> trava(p.m);
        p.acordar = nullptr;
    }
    if (mostrador) mostrador->terminar(d == Desfecho::Respondeu);
    if (--t_esperando == 0) soltarAdiados();
    return d;
}

Desfecho aguardar(Pedido& p, const QElapsedTimer& desde, qint64 prazo, bool cancelavel, bool comBarra,
                  const std::shared_ptr<Vigia>& vigia)
{
    for (unsigned i = 0;; ++i) {
        if (p.feito.load(std::memory_order_acquire)) return Desfecho::Respondeu;
        if ((i & 63) == 0 && desde.nsecsElapsed() >= GIRO_NS) break;
        pausa();
    }
    {
        std::unique_lock<std::mutex> trava(p.m);
        const qint64 resta = std::min(BLOQUEIO_MS, prazo) - desde.elapsed();
        if (p.cv.wait_for(trava, std::chrono::milliseconds(std::max<qint64>(0, resta)),
                          [&p] { return p.feito.load(std::memory_order_acquire); }))
            return Desfecho::Respondeu;
    }
    return servir(p, desde, prazo, cancelavel, comBarra, vigia);
}

}  // namespace

MostradorEspera* mostradorEspera()
{
    return g_mostrador;
}

bool naJanela()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool esperaAoLado()
{
    return g_aoLado.load(std::memory_order_relaxed) && naJanela();
}

std::unique_ptr<Ajudante> novoAjudante()
{
    // (whatever definirEsperaAoLado says now: it decides call by call)
    return naJanela() ? std::make_unique<Ajudante>() : nullptr;
}

namespace {

// The call sent by `enviar` (from the moment it is sent) and waited for as aguardar() does; here at
// once when this thread's calls do not go beside it.
Desfecho enviarEAguardar(std::function<void()> chamada,
                         const std::function<void(const std::shared_ptr<Pedido>&)>& enviar,
                         qint64 prazo, bool cancelavel, bool comBarra, const std::shared_ptr<Vigia>& vigia = {})
{
    if (!esperaAoLado()) {
        chamada();
        return Desfecho::Respondeu;
    }
    QElapsedTimer desde;
    desde.start();
    auto p = std::make_shared<Pedido>();
    p->chamada = std::move(chamada);
    enviar(p);
    if (prazo <= 0) return Desfecho::Esgotada;
    const Desfecho d = aguardar(*p, desde, prazo, cancelavel, comBarra, vigia);
    if (vigia) vigia->fim = true;
    return d;
}

}  // namespace

namespace {
thread_local int t_desistiveis = 0;
}  // namespace

bool gravacaoDesistivel()
{
    return t_desistiveis > 0;
}

Desfecho esperar(Ajudante* ajudante, std::function<void()> chamada, int segundos, Aposta aposta,
                 std::shared_ptr<Vigia> vigia)
{
    if (!ajudante) {
        chamada();
        return Desfecho::Respondeu;
    }
    // a save the server may still carry out is given up on only at the wait's end, save where the
    // program lets the user give it up (EsperaDesistivel: it is then left in doubt as at that end)
    const bool cancelavel = aposta == Aposta::NadaGravado || gravacaoDesistivel();
    return enviarEAguardar(
        std::move(chamada), [ajudante](const std::shared_ptr<Pedido>& p) { ajudante->enviar(p); }, segundos * 1000LL,
        cancelavel, true, vigia);
}


Desfecho esperarAParte(std::function<void()> chamada, qint64 ms)
{
    return enviarEAguardar(
        std::move(chamada), [](const std::shared_ptr<Pedido>& p) { std::thread([p] { p->rodar(); }).detach(); }, ms,
        false, false);
}

}  // namespace interno

void definirMostradorEspera(MostradorEspera* mostrador)
{
    g_mostrador = mostrador;
}

bool definirEsperaAoLado(bool aoLado)
{
    return g_aoLado.exchange(aoLado);
}

bool esperandoResposta()
{
    return t_esperando > 0;
}

void depoisDaEspera(std::function<void()> f)
{
    if (!f) return;
    if (t_esperando == 0) {
        f();
        return;
    }
    t_adiados.push_back(std::move(f));
}

EsperaDesistivel::EsperaDesistivel()
{
    ++interno::t_desistiveis;
}

EsperaDesistivel::~EsperaDesistivel()
{
    --interno::t_desistiveis;
}

QString textoEspera(int segundos, MotivoEspera motivo)
{
    switch (motivo) {
        case MotivoEspera::Bloqueio:
            return QStringLiteral("O REGISTRO ESTÁ EM USO EM OUTRA ESTAÇÃO: AGUARDANDO A LIBERAÇÃO: %1 s").arg(segundos);
        case MotivoEspera::Trabalhando:
            return QStringLiteral("O SERVIDOR DE BANCO DE DADOS RESPONDE E AINDA ESTÁ TRABALHANDO: %1 s").arg(segundos);
        case MotivoEspera::SemConexao:
            return QStringLiteral("SEM CONEXÃO COM O SERVIDOR DE BANCO DE DADOS: TENTANDO CONECTAR DE NOVO: %1 s")
                .arg(segundos);
        case MotivoEspera::SemResposta:
            break;
    }
    return QStringLiteral("O SERVIDOR DE BANCO DE DADOS AINDA NÃO RESPONDEU: %1 s").arg(segundos);
}

QString textoSemCancelar()
{
    return QStringLiteral("SEM CANCELAR: A GRAVAÇÃO JÁ FOI ENVIADA AO SERVIDOR");
}

QString mensagemEsperaCancelada()
{
    return QStringLiteral(
        "A ESPERA PELO SERVIDOR DE BANCO DE DADOS FOI CANCELADA. NADA FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO "
        "PODE SER FEITA DE NOVO.");
}

}  // namespace plataforma::db
