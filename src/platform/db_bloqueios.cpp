// The program's locks (a named server lock, and inside a unit of work a row of TALVEXO_TRAVA written
// in it), the numbering "highest + 1" under them, and lock conflicts.

#include "db_interno.h"

#include <QSqlQuery>

#include <algorithm>

namespace plataforma::db {

using namespace interno;

namespace interno {

namespace {

// The numbers drawn outside any unit of work, with the logical connection that drew them (the last
// few: a connection dropped unclosed leaves its own behind).
struct SorteioFora {
    const void* dono;
    QString numero;
};
thread_local std::vector<SorteioFora> t_sorteiosFora;
constexpr size_t SORTEIOS_FORA = 16;

}  // namespace

// A lock conflict. A deadlock inside a unit of work fails the unit whole: the server rolled its
// transaction back already, so a statement after it would run in the server's autocommit. A number
// the unit drew that another workstation's commit took first fails it whole too: nothing of the
// unit can be kept under that number. (A lock wait that ran out undid that statement alone; the
// unit fails when the error leaves it.)
[[noreturn]] void lancarConflito(long numero, const QString& texto)
{
    ConflitoBloqueio erro(numero, texto);
    if ((numero == ERRO_IMPASSE || numero == ERRO_CHAVE_DUPLICADA) && t_unidade.profundidade > 0 &&
        !t_unidade.conflito) {
        t_unidade.conflito = erro;
        t_unidade.desfazer = true;
    }
    throw erro;
}

}  // namespace interno

QString ValorNaoCabe::coluna() const
{
    // "... for column 'X' at row 1"
    static const QLatin1StringView INICIO("for column '");
    const QString texto = descricao();
    const qsizetype i = texto.indexOf(INICIO);
    if (i < 0) return {};
    const qsizetype de = i + INICIO.size();
    const qsizetype ate = texto.indexOf(QLatin1Char('\''), de);
    return ate < 0 ? QString() : texto.mid(de, ate - de);
}

namespace interno {

bool numeroSorteado(const QString& texto)
{
    // "Duplicate entry '12-3' for key 'NR_DOC'": the key's values, joined by "-"
    static const QLatin1StringView INICIO("Duplicate entry '");
    const qsizetype i = texto.indexOf(INICIO);
    if (i < 0) return false;
    const qsizetype de = i + INICIO.size();
    const qsizetype ate = texto.indexOf(QLatin1StringView("' for key"), de);
    if (ate < 0) return false;
    const QStringList partes = texto.mid(de, ate - de).split(QLatin1Char('-'));
    const auto sorteado = [&partes](const QString& numero) { return partes.contains(numero); };
    if (t_unidade.profundidade > 0 && std::any_of(t_unidade.sorteios.begin(), t_unidade.sorteios.end(), sorteado))
        return true;
    return std::any_of(t_sorteiosFora.begin(), t_sorteiosFora.end(),
                       [&sorteado](const SorteioFora& s) { return sorteado(s.numero); });
}

void esquecerSorteios(const void* dono)
{
    std::erase_if(t_sorteiosFora, [dono](const SorteioFora& s) { return s.dono == dono; });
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

// A lock is taken two ways at once. The named server lock serialises the key among the sessions of
// one server (on a cluster, of one node: each node keeps its own), outside a unit of work too
// (held until the logical connection closes), and bloqueadoPorOutra sees it. Inside a unit, its row
// of TALVEXO_TRAVA is also written in the unit's transaction, after the named lock (so one server
// never waits on the row): on a cluster the later of two commits on two nodes that wrote the row is
// refused by the cluster's certification (1213, a deadlock: the action runs again). Outside a unit
// nothing holds the key across the nodes (the unique keys of the numbered columns still refuse a
// number given twice).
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
    if (!UnidadeTrabalho::aberta()) {
        estado_->bloqueios.push_back(nome);
        return;
    }
    t_unidade.bloqueios.emplace_back(estado_->fisica, nome);
    certificar(chave);
}

void Conexao::certificar(const QString& chave) const
{
    if (!UnidadeTrabalho::aberta()) return;
    const Espera espera;
    Fisica& f = fisica();
    participar(estado_->fisica);
    // VEZES counts the takes: every take changes the row (an unchanged row is no write to certify)
    preparar(f, "INSERT INTO TALVEXO_TRAVA (CHAVE, VEZES) VALUES (?, 1) ON DUPLICATE KEY UPDATE VEZES = VEZES + 1",
             {Valor(chave.toLower().left(64))}, Aposta::NadaGravado);
}

long long Conexao::proximoNumero(const QString& tabela, const QString& coluna, const QString& filtro,
                                 const Parametros& valores) const
{
    identificador(tabela);
    identificador(coluna);
    // The lock serialises the numbering of one table among all workstations.
    bloquear(tabela);
    const QString onde = filtro.isEmpty() ? QString() : " WHERE " + filtro;
    Recordset rs = consultar("SELECT MAX(" + coluna + ") AS ULTIMO FROM " + tabela + onde, valores);
    // Numbers kept in a text column compare as numbers ("10" after "9"); a text that is no
    // number counts as 0.
    if (rs.campo(0).tipo() == Valor::Tipo::Texto)
        rs = consultar("SELECT MAX(CAST(" + coluna + " AS SIGNED)) AS ULTIMO FROM " + tabela + onde, valores);
    const long long numero = rs.campo(0).inteiro() + 1;
    // a duplicate key on it is another workstation's commit that took it first (numeroSorteado)
    if (UnidadeTrabalho::aberta()) {
        t_unidade.sorteios.push_back(QString::number(numero));
    } else {
        if (t_sorteiosFora.size() == SORTEIOS_FORA) t_sorteiosFora.erase(t_sorteiosFora.begin());
        t_sorteiosFora.push_back({estado_.get(), QString::number(numero)});
    }
    return numero;
}

}  // namespace plataforma::db
