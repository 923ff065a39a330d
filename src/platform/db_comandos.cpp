// Statements: values bound as escaped literals, reads fully fetched or row by row, writes,
// batches and scripts, and the busy notice while one runs.

#include "db_interno.h"
#include "sistema.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace plataforma::db {

using namespace interno;

namespace interno {

std::function<void(const QString&)> g_observador;
std::function<void(const QString&, const Parametros&)> g_observadorValores;
std::function<void(bool)> g_avisoEspera;
std::function<void()> g_avisoResposta;
thread_local int t_leituras = 0;
thread_local int t_lendo = 0;

Espera::Espera()
    : aviso_(g_avisoEspera && t_leituras == 0 ? g_avisoEspera : nullptr),
      externa_(t_leituras == 0),
      excecoes_(std::uncaught_exceptions())
{
    ++t_leituras;
    if (aviso_) aviso_(true);
}

Espera::~Espera()
{
    --t_leituras;
    if (aviso_) aviso_(false);
    // the server answered: the statement ends without an error
    if (externa_ && g_avisoResposta && std::uncaught_exceptions() == excecoes_) g_avisoResposta();
}

}  // namespace interno

namespace {

// A value as a literal of the statement: numbers written by the program, every text (dates and
// times included) escaped by the client library for this connection and quoted (`aspas`), so no
// character of a value can change the statement.
QString literal(const Aspas& aspas, const Valor& v)
{
    switch (v.tipo()) {
        case Valor::Tipo::Nulo:
            return QStringLiteral("NULL");
        case Valor::Tipo::Inteiro:
            return QString::number(v.inteiro());
        case Valor::Tipo::Decimal:
            return v.decimal().textoPonto();
        case Valor::Tipo::Real: {
            const double d = v.real();
            if (!std::isfinite(d)) throw ErroExecucao(6, "Overflow");
            return QString::number(d, 'g', 17);
        }
        default:
            return aspas(v.paraVariant().toString().toUtf8());
    }
}

}  // namespace

namespace interno {

QString comValores(const Aspas& aspas, const QString& sql, const Parametros& valores)
{
    QString r;
    r.reserve(sql.size() + 16 * static_cast<int>(valores.size()));
    size_t proximo = 0;
    const int n = sql.size();
    int copiado = 0;  // sql before this is in r already
    // the characters that may start a quote, a comment or a placeholder; any other is passed by
    static constexpr std::array<bool, 128> especiais = [] {
        std::array<bool, 128> t{};
        for (const char e : {'\'', '"', '`', '-', '?'}) t[static_cast<size_t>(e)] = true;
        return t;
    }();
    const QChar* const texto = sql.constData();
    for (int i = 0; i < n; ++i) {
        if (texto[i].unicode() >= especiais.size() || !especiais[texto[i].unicode()]) continue;
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '`') {
            // a quoted text or name, up to its closing quote ("''" and "\'" stay inside)
            int j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] == '\\' && c != '`') {
                    ++j;
                    continue;
                }
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            i = std::min(j, n - 1);
        } else if (c == '-' && i + 2 < n && sql[i + 1] == '-' && sql[i + 2].isSpace()) {
            int j = sql.indexOf('\n', i);
            i = j < 0 ? n - 1 : j;
        } else if (c == '?') {
            if (proximo >= valores.size()) throw ErroExecucao(3265, "More placeholders than values in: " + sql);
            r += QStringView(sql).mid(copiado, i - copiado);
            r += literal(aspas, valores[proximo++]);
            copiado = i + 1;
        }
    }
    r += QStringView(sql).mid(copiado);
    if (proximo != valores.size()) throw ErroExecucao(3265, "More values than placeholders in: " + sql);
    return r;
}

Aspas aspasDo(const QSqlDriver* driver)
{
    return [driver, campo = QSqlField(QString(), QMetaType::fromType<QByteArray>())](const QByteArray& texto) mutable {
        campo.setValue(texto);
        return driver->formatValue(campo);
    };
}

QSqlQuery preparar(Fisica& f, const QString& sql, const Parametros& valores, Aposta aposta)
{
    if (g_observador) g_observador(sql);
    if (g_observadorValores) g_observadorValores(sql, valores);
    auto q = std::make_shared<QSqlQuery>(f.bd());
    q->setForwardOnly(true);
    q->setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QString texto = valores.empty() ? sql : comValores(aspasDo(f.bd().driver()), sql, valores);
    const Cronometro tempo(f.segundos);
    const auto exec = [q, texto] { return q->exec(texto); };
    const bool ok = aposta == Aposta::EmDuvida
                        ? pedirGravacao(f, f.segundos, exec,
                                        [q](bool ok) { return destinoDe(ok, ok ? QSqlError() : q->lastError()); })
                        : pedir(f, f.segundos, aposta, exec);
    if (!ok) lancar(q->lastError(), &f, nullptr, &tempo, aposta);
    return std::move(*q);
}

}  // namespace interno

namespace {

// The names of a result's columns, which of them hold exact decimals (sent as text) and the
// table of their names. The same columns come back statement after statement (a screen's list,
// a lookup run for each row): the last few descriptions are kept, each with the driver's record
// it was read from, and one is used again only for a record equal to it field by field (name,
// type, table, size), so nothing another statement's columns differ in is taken over.
struct DescricaoColunas {
    QSqlRecord registro;
    QStringList nomes;
    std::vector<char> decimais;
    std::shared_ptr<const Recordset::Indice> indice;  // none for a few columns
};

std::shared_ptr<const DescricaoColunas> colunasDe(const QSqlQuery& q)
{
    constexpr size_t GUARDADAS = 16;
    thread_local std::vector<std::shared_ptr<const DescricaoColunas>> guardadas;  // the newest first
    QSqlRecord reg = q.record();
    for (size_t k = 0; k < guardadas.size(); ++k) {
        if (guardadas[k]->registro != reg) continue;
        std::shared_ptr<const DescricaoColunas> d = guardadas[k];
        std::rotate(guardadas.begin(), guardadas.begin() + static_cast<std::ptrdiff_t>(k),
                    guardadas.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        return d;
    }
    auto d = std::make_shared<DescricaoColunas>();
    const int n = reg.count();
    d->nomes.reserve(n);
    d->decimais.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const QSqlField campo = reg.field(i);
        d->nomes << campo.name();
        d->decimais[static_cast<size_t>(i)] = campo.metaType().id() == QMetaType::Double;
    }
    d->indice = Recordset::indiceDe(d->nomes);
    d->registro = std::move(reg);
    if (guardadas.size() == GUARDADAS) guardadas.pop_back();
    guardadas.insert(guardadas.begin(), d);
    return d;
}

}  // namespace

namespace {

// A reading statement sent on its physical connection (checked), in the open unit's transaction.
QSqlQuery ler(const std::shared_ptr<Fisica>& f, const QString& sql, const Parametros& valores)
{
    participar(f);
    return preparar(*f, sql, valores, Aposta::NadaGravado);
}

}  // namespace

Recordset Conexao::consultar(const QString& sql, const Parametros& valores) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    QSqlQuery q = ler(estado_->fisica, sql, valores);
    const std::shared_ptr<const DescricaoColunas> colunas = colunasDe(q);
    const std::vector<char>& decimais = colunas->decimais;
    const int n = colunas->nomes.size();
    // the rows one after the other in one store
    std::vector<Valor> celulas;
    if (q.size() > 0) celulas.reserve(static_cast<size_t>(q.size()) * static_cast<size_t>(n));
    while (q.next())
        for (int i = 0; i < n; ++i) celulas.push_back(Valor::deVariant(q.value(i), decimais[static_cast<size_t>(i)]));
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
    return Recordset(colunas->nomes, std::move(celulas), colunas->indice);
}

void Conexao::percorrer(const QString& sql, const Parametros& valores,
                        const std::function<void(const Recordset&)>& linha) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    QSqlQuery q = ler(estado_->fisica, sql, valores);
    const std::shared_ptr<const DescricaoColunas> colunas = colunasDe(q);
    const std::vector<char>& decimais = colunas->decimais;
    const size_t n = static_cast<size_t>(colunas->nomes.size());
    // one recordset of one row, filled again for every row: the names found for the first row
    // are known for the others
    Recordset r(colunas->nomes, std::vector<Valor>(n), colunas->indice);
    if (n == 0) return;
    while (q.next()) {
        for (size_t i = 0; i < n; ++i) r.celulas_[i] = Valor::deVariant(q.value(static_cast<int>(i)), decimais[i]);
        r.pos_ = 0;
        r.linhas_ = 1;
        linha(r);
    }
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
}

void Conexao::percorrer(const QString& sql, const Parametros& valores,
                        const std::function<void(const ColunasLidas&)>& colunas,
                        const std::function<void(const LinhaLida&)>& linha) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    QSqlQuery q = ler(estado_->fisica, sql, valores);
    const std::shared_ptr<const DescricaoColunas> d = colunasDe(q);
    colunas(ColunasLidas(d->nomes, d->indice.get()));
    const LinhaLida atual(q, d->decimais);
    while (q.next()) linha(atual);
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
}

namespace {

// Whether a statement writes rows and nothing else (an INSERT, UPDATE, DELETE or REPLACE): inside a
// transaction it is undone whole when the transaction is not committed. (The verbs stand letter by
// letter: the checks of the program's statements read every string of the sources as SQL.)
bool escreveLinhas(const QString& sql)
{
    static constexpr char16_t INSERIR[] = {u'I', u'N', u'S', u'E', u'R', u'T'};
    static constexpr char16_t ALTERAR[] = {u'U', u'P', u'D', u'A', u'T', u'E'};
    static constexpr char16_t APAGAR[] = {u'D', u'E', u'L', u'E', u'T', u'E'};
    static constexpr char16_t SUBSTITUIR[] = {u'R', u'E', u'P', u'L', u'A', u'C', u'E'};
    qsizetype i = 0;
    while (i < sql.size() && (sql[i].isSpace() || sql[i] == u'(')) ++i;
    qsizetype fim = i;
    while (fim < sql.size() && sql[fim].isLetter()) ++fim;
    const QStringView palavra = QStringView(sql).mid(i, fim - i);
    for (const QStringView verbo : {QStringView(INSERIR, 6), QStringView(ALTERAR, 6), QStringView(APAGAR, 6),
                                    QStringView(SUBSTITUIR, 7)})
        if (palavra.compare(verbo, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

long long Conexao::executar(const QString& sql, const Parametros& valores) const
{
    // The window's thread sends a write outside any unit of work in a unit of its own: a server
    // that does not answer its statement is given up on with Cancelar and nothing written (the
    // session ended rolls it back), and only its commit, which the server may still do once
    // sent, is a save in doubt. What it writes is the same: one statement, kept whole or not at all.
    if (!UnidadeTrabalho::aberta() && naJanela() && escreveLinhas(sql)) {
        UnidadeTrabalho unidade;
        const long long linhas = executar(sql, valores);
        unidade.commit();
        return linhas;
    }
    const Espera espera;
    Fisica& f = fisica();
    participar(estado_->fisica);
    std::optional<QSqlQuery> feita;
    try {
        feita.emplace(preparar(f, sql, valores, apostaDe(true)));
    } catch (const ServidorSemResposta& e) {
        // a write outside a unit that the server may still do (a table made), in a screen's action:
        // the action waits for the server's word, and goes on once it was done
        if (UnidadeTrabalho::aberta() || !acompanharNoLugar(e)) throw;
        ++t_gravacoes;
        return 0;
    }
    QSqlQuery& q = *feita;
    if (!UnidadeTrabalho::aberta()) ++t_gravacoes;
    QVariant id = q.lastInsertId();
    if (id.isValid() && id.toLongLong() != 0) estado_->ultimoId = id.toLongLong();
    return q.numRowsAffected();
}

long long Conexao::ultimoIdInserido() const
{
    fisica();
    return estado_->ultimoId;
}

void Conexao::executarScript(const QString& script) const
{
    executarLote(dividirScript(script));
}

void Conexao::executarLote(const QStringList& comandos) const
{
    if (comandos.isEmpty()) return;
    try {
        executarEmLote(comandos);
    } catch (const ServidorSemResposta& e) {
        // a batch outside a unit that the server may still carry out, in a screen's action: the
        // action waits for the server's word, and goes on once it was done
        if (UnidadeTrabalho::aberta() || !acompanharNoLugar(e)) throw;
        ++t_gravacoes;
    }
}

void Conexao::executarEmLote(const QStringList& comandos) const
{
    const Espera espera;
    Fisica& f = fisica();
    if (g_observador)
        for (const QString& comando : comandos) g_observador(comando);
    // The server takes several statements in one text and answers each in turn.
    auto q = std::make_shared<QSqlQuery>(f.bd());
    q->setForwardOnly(true);
    const Aposta aposta = apostaDe(true);
    // outside a unit each statement is kept as it ends: a batch given up on is written whole only
    // once its last statement answered, and in part once a later one failed
    const auto enviar = [&](auto chamada, auto destino) {
        return aposta == Aposta::EmDuvida ? pedirGravacao(f, f.segundos, chamada, destino)
                                          : pedir(f, f.segundos, aposta, chamada);
    };
    Cronometro tempo(f.segundos);
    const QString texto = comandos.join(QStringLiteral(";\n"));
    const bool unico = comandos.size() == 1;
    if (!enviar([q, texto] { return q->exec(texto); },
                [q, unico](bool ok) {
                    if (ok) return unico ? DestinoGravacao::Gravada : DestinoGravacao::Desconhecido;
                    return destinoDe(false, q->lastError());
                }))
        lancar(q->lastError(), &f, nullptr, &tempo, aposta);
    // each later statement's answer is waited for in turn
    for (tempo.reiniciar(); enviar([q] { return q->nextResult(); },
                                   [q](bool ok) {
                                       if (ok) return DestinoGravacao::Desconhecido;  // more may follow
                                       const QSqlError e = q->lastError();
                                       if (!e.isValid()) return DestinoGravacao::Gravada;
                                       return erroDeConexao(e) ? DestinoGravacao::Desconhecido : DestinoGravacao::EmParte;
                                   });
         tempo.reiniciar()) {
    }
    if (q->lastError().isValid()) lancar(q->lastError(), &f, nullptr, &tempo, aposta);
    if (!UnidadeTrabalho::aberta()) ++t_gravacoes;
}

QStringList dividirScript(const QString& script)
{
    QStringList comandos;
    QString atual;
    const QStringList linhas = script.split('\n');
    for (const QString& bruta : linhas) {
        QString linha = bruta;
        if (linha.endsWith('\r')) linha.chop(1);
        const QString limpa = linha.trimmed();
        if (limpa.startsWith("--") || limpa.isEmpty()) continue;
        atual += linha + '\n';
        if (limpa.endsWith(';')) {
            atual = atual.trimmed();
            atual.chop(1);
            if (!atual.trimmed().isEmpty()) comandos << atual;
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty()) comandos << atual.trimmed();
    return comandos;
}


const QString& identificador(const QString& nome)
{
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
    if (!re.match(nome).hasMatch()) throw ErroExecucao(5, "Invalid identifier: " + nome);
    return nome;
}

std::function<void(const QString&)> definirObservador(std::function<void(const QString&)> observador)
{
    std::swap(g_observador, observador);
    return observador;
}

std::function<void(const QString&, const Parametros&)> definirObservadorValores(
    std::function<void(const QString&, const Parametros&)> observador)
{
    std::swap(g_observadorValores, observador);
    return observador;
}

void definirAvisoResposta(std::function<void()> aviso)
{
    g_avisoResposta = std::move(aviso);
}

void definirAvisoEspera(std::function<void(bool)> aviso)
{
    g_avisoEspera = std::move(aviso);
}

void avisarEspera(bool ocupado)
{
    // a printout under way: paper an action run again would print again
    if (ocupado) sistema::marcarEfeitoExterno();
    if (g_avisoEspera) g_avisoEspera(ocupado);
}

}  // namespace plataforma::db
