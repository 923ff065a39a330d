// The unit of work: one transaction per physical connection, committed together.

#include "db_interno.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace plataforma::db {

using namespace interno;

namespace interno {

thread_local Unidade t_unidade;
thread_local long long t_gravacoes = 0;

void participar(const std::shared_ptr<Fisica>& f)
{
    if (t_unidade.profundidade == 0 || f->emTransacao) return;
    QSqlDatabase bd = f->bd();
    const Cronometro tempo(f->segundos);
    if (!pedir(*f, f->segundos, Aposta::NadaGravado, [bd]() mutable { return bd.transaction(); }))
        lancar(bd.lastError(), f.get(), nullptr, &tempo);
    f->emTransacao = true;
    t_unidade.participantes.push_back(f);
}

void exigirUnidadeSemConflito()
{
    if (t_unidade.profundidade > 0 && t_unidade.conflito) throw *t_unidade.conflito;
}

bool bloqueiaNaUnidade(const Fisica& f)
{
    return std::any_of(t_unidade.bloqueios.begin(), t_unidade.bloqueios.end(),
                       [&f](const auto& b) { return b.first.get() == &f; });
}

void abandonarUnidade()
{
    if (t_unidade.profundidade == 0) return;
    t_unidade.desfazer = true;
    for (auto& f : t_unidade.participantes)
        if (!f->perdida) abandonarSessao(*f, false);
    for (auto& [f, nome] : t_unidade.bloqueios)
        if (!f->perdida) abandonarSessao(*f, false);
}

}  // namespace interno

namespace {

void encerrarUnidade(bool confirmar)
{
    auto participantes = std::move(t_unidade.participantes);
    auto bloqueios = std::move(t_unidade.bloqueios);
    t_unidade = Unidade{};
    // the end of a transaction is waited on as a statement is (the busy notice)
    std::optional<Espera> espera;
    if (std::any_of(participantes.begin(), participantes.end(),
                    [](const auto& f) { return f->emTransacao && !f->perdida; }))
        espera.emplace();
    QSqlError falha;
    Fisica* fFalha = nullptr;
    std::optional<Cronometro> tempoFalha;  // how long the statement that failed waited
    // a session of the unit found lost at its commit: before it was sent (its transaction gone with
    // it), or under the commit (whether the server did it cannot be known)
    enum class Perda { Nenhuma, AntesDoCommit, NoCommit } perda = Perda::Nenhuma;
    QString textoPerda;
    long numeroPerda = 0;
    // a commit or rollback given up on (the server did not answer it): the unit's other sessions
    // are given up alike, none waited for again; after a commit the server may still do (a save in
    // doubt), they follow its answer, committing only once it was done
    std::exception_ptr desistencia;
    std::shared_ptr<const GravacaoEmDuvida> duvida;
    DaUnidade unidade;
    for (auto& f : participantes) {
        if (!f->emTransacao) continue;
        if (duvida) {
            f->emTransacao = false;
            seguirDuvida(*f, *duvida, true);
            continue;
        }
        if (desistencia) {
            f->emTransacao = false;
            if (!f->perdida) abandonarSessao(*f, false);
            continue;
        }
        // a lost session took its transaction with it: nothing to roll back or to commit, nor to
        // wait for
        if (f->perdida) {
            f->emTransacao = false;
            if (confirmar && !fFalha && perda == Perda::Nenhuma) {
                perda = Perda::AntesDoCommit;
                numeroPerda = 2006;
                textoPerda = QStringLiteral("MySQL server has gone away");
                confirmar = false;
            }
            continue;
        }
        QSqlDatabase bd = f->bd();
        // the commit waits for the server as any statement does: a server that stopped answering
        // then is one that did not answer, not a dropped connection; once sent, a commit is not
        // taken back (no Cancelar), and its session awaits the server's answer
        const Cronometro tempo(f->segundos);
        bool ok = false;
        try {
            if (confirmar)
                ok = pedirGravacao(
                    *f, f->segundos, [bd]() mutable { return bd.commit(); },
                    [bd](bool ok) mutable { return destinoDe(ok, ok ? QSqlError() : bd.lastError()); }, &unidade);
            else ok = pedir(*f, f->segundos, Aposta::NadaGravado, [bd]() mutable { return bd.rollback(); });
        } catch (const ServidorSemResposta& e) {
            f->emTransacao = false;
            desistencia = std::current_exception();
            duvida = e.duvida();
            continue;
        } catch (...) {
            f->emTransacao = false;
            desistencia = std::current_exception();
            continue;
        }
        f->emTransacao = false;
        if (ok && confirmar) unidade.antesGravada = true;
        if (!ok && !fFalha && perda == Perda::Nenhuma) {
            const QSqlError e = bd.lastError();
            const unsigned numero = e.nativeErrorCode().toUInt();
            if (sessaoPerdida(numero) && !tempo.esgotado()) {
                f->perdida = true;
                suspeitarDoServidor(f->parametros);
                // a rollback lost with its session is done all the same (the server keeps nothing of
                // a transaction whose session it lost)
                if (!confirmar) continue;
                perda = Perda::NoCommit;
                numeroPerda = static_cast<long>(numero);
                textoPerda = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
                confirmar = false;  // roll back what is left
                continue;
            }
            falha = e;
            fFalha = f.get();
            tempoFalha = tempo;
            confirmar = false;  // roll back what is left
        }
    }
    for (auto& [f, nome] : bloqueios) {
        if (!desistencia) liberarBloqueio(*f, nome);
        else if (duvida) seguirDuvida(*f, *duvida, false);
        else if (!f->perdida) abandonarSessao(*f, false);
    }
    if (duvida) encerrarDuvida(*duvida);
    if (desistencia) std::rethrow_exception(desistencia);
    if (perda != Perda::Nenhuma) {
        std::fprintf(stderr, "TALVEXO18: the connection to the database server was lost at a commit (%ld: %s)\n",
                     numeroPerda, textoPerda.toLocal8Bit().constData());
        // nothing of it kept, unless an earlier session of the unit committed; lost under its commit,
        // what the server did with it cannot be known
        if (perda == Perda::AntesDoCommit && !unidade.antesGravada)
            throw ConexaoPerdida(numeroPerda, textoPerda, false, true);
        throw ConexaoPerdida(numeroPerda, textoPerda, false, false,
                             duvidaConhecida(perda == Perda::AntesDoCommit ? DestinoGravacao::EmParte
                                                                           : DestinoGravacao::Desconhecido));
    }
    if (fFalha) lancar(falha, fFalha, nullptr, tempoFalha ? &*tempoFalha : nullptr);
}

}  // namespace

UnidadeTrabalho::UnidadeTrabalho()
{
    ++t_unidade.profundidade;
}

UnidadeTrabalho::~UnidadeTrabalho()
{
    if (encerrada_ || t_unidade.profundidade == 0) return;  // ended by commit() or desfazerTudo()
    if (!confirmada_) t_unidade.desfazer = true;
    if (--t_unidade.profundidade == 0) {
        try {
            encerrarUnidade(false);
        } catch (...) {
            // rolling back: nothing more to do
        }
    }
}

void UnidadeTrabalho::commit()
{
    if (confirmada_ || t_unidade.profundidade == 0) return;
    confirmada_ = true;
    if (t_unidade.profundidade > 1) return;
    encerrada_ = true;
    --t_unidade.profundidade;
    bool confirmar = !t_unidade.desfazer;
    const std::optional<ConflitoBloqueio> conflito = t_unidade.conflito;
    try {
        encerrarUnidade(confirmar);
    } catch (const ServidorSemResposta& e) {
        // a commit the server did not answer, in a screen's action: the action waits where it stands
        // for the server's word, and goes on, as after a commit answered at once, once it was done
        if (!confirmar || !e.duvida() || !acompanharNoLugar(e)) throw;
    }
    if (conflito) throw *conflito;
    if (!confirmar) throw ErroExecucao(3219, "The unit of work was rolled back by an inner failure");
    ++t_gravacoes;
}

bool UnidadeTrabalho::aberta()
{
    return t_unidade.profundidade > 0;
}

void UnidadeTrabalho::desfazerTudo()
{
    if (t_unidade.profundidade == 0) return;
    try {
        encerrarUnidade(false);
    } catch (...) {
    }
}

long long gravacoesConfirmadas()
{
    return t_gravacoes;
}

}  // namespace plataforma::db
