// The saves the program gave up on that the server may still carry out (a commit, a write outside a
// unit of work, once sent): their sessions are not stopped on the server, which would leave their
// end unknowable, but wait beside the program for the server's own answer, and the program is told
// what became of them (GravacaoEmDuvida, db.h).

#include "db_interno.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QTimer>

#include <cstdio>

#include <mysql.h>
#include <ma_pvio.h>

namespace plataforma::db {

using namespace interno;

// What the program knows of one save in doubt; kept and told on the program's thread.
struct GravacaoEmDuvida::Estado {
    std::shared_ptr<RespostaGravacao> resposta;  // the call given up on
    int pendentes = 1;                           // the sessions whose answer is still awaited
    bool antesGravada = false;                   // an earlier session of the unit committed
    int gravadas = 0, naoGravadas = 0;
    bool desconhecido = false;
    DestinoGravacao destino = DestinoGravacao::Pendente;
    std::vector<std::function<void(DestinoGravacao)>> avisos;
};

namespace {

// The destino told at the next turn of the event loop outside a wait (at once without one).
void contar(DestinoGravacao d, std::function<void(DestinoGravacao)> aviso)
{
    auto dizer = [d, aviso = std::move(aviso)]() mutable { depoisDaEspera([d, aviso] { aviso(d); }); };
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, std::move(dizer));
    else aviso(d);
}

// What was awaited of the save is in: its destino is known.
void concluir(GravacaoEmDuvida::Estado& e)
{
    if (--e.pendentes > 0) return;
    if (e.desconhecido) e.destino = DestinoGravacao::Desconhecido;
    else if (e.naoGravadas == 0) e.destino = DestinoGravacao::Gravada;
    else if (e.gravadas == 0 && !e.antesGravada) e.destino = DestinoGravacao::NaoGravada;
    else e.destino = DestinoGravacao::EmParte;
    std::fprintf(stderr, "TALVEXO18: the database server answered the save given up on: %s\n",
                 e.destino == DestinoGravacao::Gravada      ? "written"
                 : e.destino == DestinoGravacao::NaoGravada ? "not written"
                 : e.destino == DestinoGravacao::EmParte    ? "written in part"
                                                            : "its session ended without an answer");
    for (auto& aviso : std::exchange(e.avisos, {})) contar(e.destino, std::move(aviso));
}

// One session of the save answered (or ended).
void contarSessao(GravacaoEmDuvida::Estado& e, DestinoGravacao d)
{
    if (d == DestinoGravacao::Gravada) ++e.gravadas;
    else if (d == DestinoGravacao::NaoGravada) ++e.naoGravadas;
    else e.desconhecido = true;
    concluir(e);
}

// The session of `f` is the program's no longer: the next statement opens another. Its driver
// connection is handed back, to be let go once its thread is done with it.
std::function<void()> largar(Fisica& f)
{
    QSqlDatabase bd = std::exchange(f.conexao, QSqlDatabase());
    const QString nome = std::exchange(f.nome, QString());
    f.leituras.clear();
    f.perdida = true;
    f.sessao = 0;
    return [bd = std::move(bd), nome]() mutable {
        if (bd.isValid()) bd.close();
        bd = QSqlDatabase();
        if (!nome.isEmpty()) QSqlDatabase::removeDatabase(nome);
    };
}

}  // namespace

DestinoGravacao GravacaoEmDuvida::destino() const
{
    return estado_->destino;
}

void GravacaoEmDuvida::aoSaber(std::function<void(DestinoGravacao)> aviso) const
{
    if (!aviso) return;
    if (estado_->destino != DestinoGravacao::Pendente) contar(estado_->destino, std::move(aviso));
    else estado_->avisos.push_back(std::move(aviso));
}

namespace interno {

void RespostaGravacao::responder(DestinoGravacao d)
{
    {
        const std::lock_guard<std::mutex> trava(m_);
        destino_ = d;
    }
    cv_.notify_all();
}

DestinoGravacao RespostaGravacao::esperar()
{
    std::unique_lock<std::mutex> trava(m_);
    cv_.wait(trava, [this] { return destino_ != DestinoGravacao::Pendente; });
    return destino_;
}

DestinoGravacao RespostaGravacao::destino()
{
    const std::lock_guard<std::mutex> trava(m_);
    return destino_;
}

DestinoGravacao destinoDe(bool ok, const QSqlError& erro)
{
    if (ok) return DestinoGravacao::Gravada;
    return erroDeConexao(erro) ? DestinoGravacao::Desconhecido : DestinoGravacao::NaoGravada;
}

MYSQL* clienteDe(const QSqlDatabase& bd)
{
    if (!bd.isValid() || !bd.driver()) return nullptr;
    const QVariant h = bd.driver()->handle();
    // (the driver's handle is typed by the client's own struct: its name is not the typedef's)
    if (!h.isValid() || h.metaType() != QMetaType::fromType<MYSQL*>()) return nullptr;
    return *static_cast<MYSQL* const*>(h.constData());
}

void definirEsperaDoCliente(MYSQL* cliente, int segundos)
{
    // the session's own wait, which the client reads before every answer it waits for (setting the
    // option after the session opened changes nothing)
    MARIADB_PVIO* pvio = cliente ? cliente->net.pvio : nullptr;
    if (pvio && pvio->methods && pvio->methods->set_timeout)
        pvio->methods->set_timeout(pvio, PVIO_READ_TIMEOUT, segundos);
}

void desistirEmDuvida(Fisica& f, const std::shared_ptr<RespostaGravacao>& resposta, int segundos,
                      const DaUnidade* unidade)
{
    std::fprintf(stderr,
                 "TALVEXO18: the database server did not answer a save in %d s; its answer is awaited\n", segundos);
    auto estado = std::make_shared<GravacaoEmDuvida::Estado>();
    estado->resposta = resposta;
    if (unidade) {
        // the unit's other sessions are counted before its destino can be known
        estado->antesGravada = unidade->antesGravada;
        ++estado->pendentes;
    }
    const ParametrosConexao p = f.parametros;
    std::function<void()> soltar = largar(f);
    if (f.ajudante)
        Ajudante::abandonar(std::move(f.ajudante), [estado, resposta, soltar = std::move(soltar)] {
            soltar();
            contarSessao(*estado, resposta->destino());
        });
    else {
        soltar();
        contarSessao(*estado, resposta->destino());
    }
    // a server that answers another session is no silent one (the save waits on something of its
    // own, a lock another holds); one that does not is asked no more in this action
    if (!perguntarAoLado(p, segundos)) marcarSemResposta(p, segundos);
    throw ServidorSemResposta(segundos, std::make_shared<const GravacaoEmDuvida>(estado));
}

void seguirDuvida(Fisica& f, const GravacaoEmDuvida& duvida, bool participante)
{
    const std::shared_ptr<GravacaoEmDuvida::Estado> estado = duvida.estado();
    if (f.perdida || !f.ajudante) {
        // its part of the unit is gone with its session (or ends with it now)
        if (!f.perdida) abandonarSessao(f, false);
        if (participante) {
            ++estado->pendentes;
            contarSessao(*estado, DestinoGravacao::NaoGravada);
        }
        return;
    }
    const std::shared_ptr<RespostaGravacao> primeira = estado->resposta;
    auto resposta = std::make_shared<RespostaGravacao>();
    QSqlDatabase bd = f.bd();
    MYSQL* cliente = clienteDe(bd);
    if (participante) ++estado->pendentes;
    std::function<void()> soltar = largar(f);
    Ajudante::abandonar(
        std::move(f.ajudante),
        [estado, resposta, participante, soltar = std::move(soltar)] {
            soltar();
            if (participante) contarSessao(*estado, resposta->destino());
        },
        [primeira, resposta, bd, cliente, participante]() mutable {
            const bool confirmar = primeira->esperar() == DestinoGravacao::Gravada;
            if (!participante || !confirmar) {
                // ending the session rolls back what it held
                resposta->responder(DestinoGravacao::NaoGravada);
                return;
            }
            definirEsperaDoCliente(cliente, SEGUNDOS_PELA_RESPOSTA);
            const bool ok = bd.commit();
            resposta->responder(destinoDe(ok, ok ? QSqlError() : bd.lastError()));
        });
}

void encerrarDuvida(const GravacaoEmDuvida& duvida)
{
    concluir(*duvida.estado());
}

}  // namespace interno

}  // namespace plataforma::db
