// Named server locks, the numbering "highest + 1" under them, and lock conflicts.

#include "db_interno.h"

#include <QSqlQuery>

namespace plataforma::db {

using namespace interno;

namespace interno {

// A lock conflict. A deadlock inside a unit of work fails the unit whole: the server rolled its
// transaction back already, so a statement after it would run in the server's autocommit. (A lock
// wait that ran out undid that statement alone; the unit fails when the error leaves it.)
[[noreturn]] void lancarConflito(long numero, const QString& texto)
{
    ConflitoBloqueio erro(numero, texto);
    if (numero == ERRO_IMPASSE && t_unidade.profundidade > 0 && !t_unidade.conflito) {
        t_unidade.conflito = erro;
        t_unidade.desfazer = true;
    }
    throw erro;
}

int esperaBloqueio(int segundos)
{
    return std::max(1, segundos * 5 / 6);
}

void liberarBloqueio(Fisica& f, const QString& nome)
{
    if (f.perdida) return;
    QSqlDatabase bd = f.bd();
    if (!bd.isOpen()) return;
    auto q = std::make_shared<QSqlQuery>(bd);
    // a lost lock is gone with its session anyway; a server that does not answer has the session
    // closed, which lets the lock go (what came before is kept: no Cancelar)
    const Desfecho d = esperar(
        f.ajudante.get(),
        [q, nome] {
            q->prepare("SELECT RELEASE_LOCK(?)");
            q->addBindValue(nome);
            q->exec();
        },
        f.segundos, Aposta::EmDuvida);
    if (d != Desfecho::Respondeu) abandonarSessao(f, false);
}

}  // namespace interno

namespace {

QString nomeDoBloqueio(const Fisica& f, const QString& chave)
{
    return QStringLiteral("talvexo.%1.%2").arg(f.banco, chave.toLower()).left(64);
}

}  // namespace

bool Conexao::bloqueadoPorOutra(const QString& chave) const
{
    Fisica& f = fisica();
    QSqlQuery q = preparar(f, "SELECT COALESCE(IS_USED_LOCK(?) <> CONNECTION_ID(), 0)",
                           {Valor(nomeDoBloqueio(f, chave))}, Aposta::NadaGravado);
    return q.next() && q.value(0).toInt() == 1;
}

void Conexao::bloquear(const QString& chave) const
{
    const Espera espera;
    Fisica& f = fisica();
    const QString nome = nomeDoBloqueio(f, chave);
    QSqlQuery q = preparar(f, "SELECT GET_LOCK(?, ?)",
                           {Valor(nome), Valor(static_cast<long long>(esperaBloqueio(f.segundos)))},
                           Aposta::NadaGravado);
    if (!q.next() || q.value(0).toInt() != 1)
        lancarConflito(ERRO_ESPERA_BLOQUEIO, "Lock wait timeout exceeded while waiting for " + chave);
    if (UnidadeTrabalho::aberta()) t_unidade.bloqueios.emplace_back(estado_->fisica, nome);
    else estado_->bloqueios.push_back(nome);
}

long long Conexao::proximoNumero(const QString& tabela, const QString& coluna, const QString& filtro,
                                 const Parametros& valores) const
{
    identificador(tabela);
    identificador(coluna);
    // The named lock serialises the numbering of one table among all workstations.
    bloquear(tabela);
    const QString onde = filtro.isEmpty() ? QString() : " WHERE " + filtro;
    Recordset rs = consultar("SELECT MAX(" + coluna + ") AS ULTIMO FROM " + tabela + onde, valores);
    // Numbers kept in a text column compare as numbers ("10" after "9"); a text that is no
    // number counts as 0.
    if (rs.campo(0).tipo() == Valor::Tipo::Texto)
        rs = consultar("SELECT MAX(CAST(" + coluna + " AS SIGNED)) AS ULTIMO FROM " + tabela + onde, valores);
    return rs.campo(0).inteiro() + 1;
}

}  // namespace plataforma::db
