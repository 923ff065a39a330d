// The saves the program gave up on that the server may still carry out (a commit, a write outside a
// unit of work, once sent): their sessions are not stopped on the server, which would leave their
// end unknowable, but wait beside the program for the server's own answer, and the program is told
// what became of them (GravacaoEmDuvida, db.h).

#include "db_interno.h"
#include "globais.h"

#include <QCoreApplication>
#include <QEventLoop>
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
    const ParametrosConexao p = f.noServidor;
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

std::shared_ptr<const GravacaoEmDuvida> duvidaConhecida(DestinoGravacao destino)
{
    auto estado = std::make_shared<GravacaoEmDuvida::Estado>();
    estado->pendentes = 0;
    estado->destino = destino;
    return std::make_shared<const GravacaoEmDuvida>(estado);
}

namespace {

AcompanhamentoDuvida g_acompanhamento;

// What the action had in hand when it began to wait: the screens the user works in meanwhile share
// these globals (a shared connection, its statement), and the action goes on with its own.
struct GlobaisDaAcao {
    Conexao conexao = G_CONEXAO;
    bool aberta = G_CONEXAO_ABERTA;
    QString sql = G_SQL;
    Parametros valores = G_SQL_VALORES;
    QString linha = G_LINHA, servidor = G_BANCO_SERVIDOR, usuario = G_BANCO_USUARIO, senha = G_BANCO_SENHA,
            banco = G_BANCO_NOME;
    Recordset consultas[5] = {G_CONSULTA, G_CONSULTA2, G_CONSULTA3, G_CONSULTA4, G_CONSULTA5};
    QString codErro = G_COD_ERRO, procedimento = G_PROCEDIMENTO, ver = G_VER;
    QString formAtual = G_FORM_ATUAL, contexto = G_CONTEXTO, contextoRecebido = G_CONTEXTO_RECEBIDO,
            processo = G_PROCESSO, processoSalvo = G_PROCESSO_SALVO;
    ~GlobaisDaAcao()
    {
        G_CONEXAO = conexao;
        G_CONEXAO_ABERTA = aberta;
        G_SQL = sql;
        G_SQL_VALORES = valores;
        G_LINHA = linha;
        G_BANCO_SERVIDOR = servidor;
        G_BANCO_USUARIO = usuario;
        G_BANCO_SENHA = senha;
        G_BANCO_NOME = banco;
        G_CONSULTA = consultas[0];
        G_CONSULTA2 = consultas[1];
        G_CONSULTA3 = consultas[2];
        G_CONSULTA4 = consultas[3];
        G_CONSULTA5 = consultas[4];
        G_COD_ERRO = codErro;
        G_PROCEDIMENTO = procedimento;
        G_VER = ver;
        G_FORM_ATUAL = formAtual;
        G_CONTEXTO = contexto;
        G_CONTEXTO_RECEBIDO = contextoRecebido;
        G_PROCESSO = processo;
        G_PROCESSO_SALVO = processoSalvo;
    }
};

}  // namespace

bool acompanharNoLugar(const ServidorSemResposta& erro)
{
    const std::shared_ptr<const GravacaoEmDuvida>& duvida = erro.duvida();
    if (!duvida || !g_acompanhamento || !naJanela()) return false;
    const std::function<void(DestinoGravacao)> dizer = g_acompanhamento(erro);
    if (!dizer) return false;
    const auto conhecido = [duvida] { return duvida->destino() != DestinoGravacao::Pendente; };
    {
        const GlobaisDaAcao globais;
        if (!conhecido()) {
            if (MostradorEspera* m = mostradorEspera()) m->aguardarDestino(conhecido);
            // (no display: no window to hold, none takes the user's input meanwhile)
            while (!conhecido())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
        }
    }
    const DestinoGravacao destino = duvida->destino();
    std::fprintf(stderr, "TALVEXO18: the action goes on after the save given up on: %s\n",
                 destino == DestinoGravacao::Gravada ? "it was written" : "it was not written, or is not known to be");
    dizer(destino);
    if (destino == DestinoGravacao::Gravada) return true;
    throw AcaoInterrompida("the save the server had not answered was not done, or is not known to be");
}

}  // namespace interno

void definirAcompanhamentoDuvida(AcompanhamentoDuvida acompanhamento)
{
    interno::g_acompanhamento = std::move(acompanhamento);
}

namespace interno {

}  // namespace interno

}  // namespace plataforma::db
