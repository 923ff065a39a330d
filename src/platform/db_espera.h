#pragma once
// The wait for the database server's answer. On the window's thread (the application's) every call
// that goes to the server (a statement, an open, a commit, the check of a connection that idled) is
// sent from a thread beside it, one thread per physical connection, its calls one after the other;
// the window's thread waits for the answer:
// - a moment blocked (most answers come within it, and nothing else runs meanwhile, as before);
// - then serving the windows, so that they repaint and answer the window manager, while no window
//   takes the user's input and nothing the program would do at the next turn of the event loop
//   (its timers, its work for when the user is waited for) runs: the installed MostradorEspera
//   (db.h) holds the windows;
// - after half a second, with the bar that says what the call waits on (the server silent, a lock
//   another session holds, the server still at work, no connection yet: Vigia), with Cancelar when
//   giving up leaves nothing written (Aposta::NadaGravado, or a save inside db::EsperaDesistivel),
//   else the words that say why there is none;
// - until the call's wait (the setting, or a handshake's) is over.
// Cancelar and the wait's end give the call up: the caller lets its session go (desistir,
// db_silencio.cpp). On any other thread a call runs where it is asked, as a bare client's.

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

namespace plataforma::db {
class MostradorEspera;
}

namespace plataforma::db::interno {

enum class Desfecho { Respondeu, Cancelada, Esgotada };

// What giving a call up leaves: nothing written (a read, an open, a statement of a unit of work
// before its commit: the unit rolls back), or, once sent, a write the server may still do (a
// commit, a write outside a unit): that wait offers no Cancelar, and the call is left to the
// server's answer (db_duvida.cpp).
enum class Aposta { NadaGravado, EmDuvida };

struct Pedido;  // one call on its way

// What a call waits on, as it becomes known (a MotivoEspera of db.h): told by the call itself (an
// open the server refused) or by a watch of its own beside it (`vigiar`, started a quarter of a
// second into the wait on a thread of its own, for a wait that may show the bar, and told to end
// by `fim` once the wait is over).
struct Vigia {
    std::atomic<int> motivo{0};
    std::atomic<bool> fim{false};
    std::function<void(Vigia&)> vigiar;
};

// The thread that sends one physical connection's calls.
class Ajudante {
public:
    Ajudante();
    // Ends the thread once its calls are done (an idle one at once).
    ~Ajudante();
    Ajudante(const Ajudante&) = delete;
    Ajudante& operator=(const Ajudante&) = delete;
    // The call under way is given up on: the thread goes on alone until it returns (and then runs
    // `depois`, when given), then runs `soltar` (on the application's thread when there is one)
    // and ends.
    static void abandonar(std::unique_ptr<Ajudante> ajudante, std::function<void()> soltar,
                          std::function<void()> depois = {});
    // Queues a call after the ones under way.
    void enviar(const std::shared_ptr<Pedido>& p);

    struct Estado;

private:
    std::shared_ptr<Estado> e_;
};

// Whether this is the window's thread (the application's).
bool naJanela();
// The display of the waits installed (db::definirMostradorEspera); nullptr: none.
MostradorEspera* mostradorEspera();
// Whether this thread's calls go beside it: the application's thread, with the waiting on.
bool esperaAoLado();
// A physical connection opened on this thread gets its thread beside it (nullptr: none).
std::unique_ptr<Ajudante> novoAjudante();

// Runs `chamada` as the header says, through `ajudante` (nullptr: here, at once), waiting
// `segundos` at most.
Desfecho esperar(Ajudante* ajudante, std::function<void()> chamada, int segundos, Aposta aposta,
                 std::shared_ptr<Vigia> vigia = {});
// The same for a call on a thread of its own, let go when given up on (the stop of a statement):
// waited for `ms` at most, without a bar or Cancelar.
Desfecho esperarAParte(std::function<void()> chamada, qint64 ms);

}  // namespace plataforma::db::interno
