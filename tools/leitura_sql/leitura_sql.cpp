#include "leitura_sql.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace leitura_sql {

// ---------------------------------------------------------------------------------------------
// The source

namespace {

bool letraDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

}  // namespace

Fonte lerFonte(const QString& t)
{
    Fonte f;
    f.original = t;
    QString out = t;
    const qsizetype n = t.size();
    const auto apagar = [&](qsizetype de, qsizetype ate) {
        for (qsizetype k = de; k < ate && k < n; ++k)
            if (out[k] != QLatin1Char('\n')) out[k] = QLatin1Char(' ');
    };
    int linha = 1;
    qsizetype contadas = 0;  // the lines are counted up to here
    const auto linhaEm = [&](qsizetype p) {
        for (; contadas < p; ++contadas)
            if (t[contadas] == QLatin1Char('\n')) ++linha;
        return linha;
    };
    // a literal joins the one before when only white space (or a comment) stands between them
    // (`texto` starts at `primeiro` in the source)
    const auto guardar = [&](qsizetype inicio, qsizetype fim, qsizetype primeiro, const QString& texto) {
        if (!f.trechos.empty()) {
            Trecho& ultimo = f.trechos.back();
            bool junto = true;
            for (qsizetype k = ultimo.fim; k < inicio && junto; ++k) junto = out[k].isSpace();
            if (junto) {
                ultimo.pedacos.push_back({ultimo.texto.size(), primeiro});
                ultimo.texto += texto;
                ultimo.fim = fim;
                return;
            }
        }
        f.trechos.push_back({inicio, fim, linhaEm(inicio), texto, {{0, primeiro}}});
    };
    static const QRegularExpression BRUTO(QStringLiteral(R"x(^R"([^(\s]*)\()x"));
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('/')) {
            qsizetype j = t.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            apagar(i, j);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && t[i + 1] == QLatin1Char('*')) {
            qsizetype j = t.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            apagar(i, j);
            i = j;
        } else if (c == QLatin1Char('R') && i + 1 < n && t[i + 1] == QLatin1Char('"') &&
                   (i == 0 || !letraDeNome(t[i - 1]))) {
            const auto m = BRUTO.match(t.mid(i, 40));
            if (!m.hasMatch()) {
                ++i;
                continue;
            }
            const QString fecho = QLatin1Char(')') + m.captured(1) + QLatin1Char('"');
            qsizetype j = t.indexOf(fecho, i + m.capturedLength());
            if (j < 0) j = n;
            guardar(i, j + fecho.size(), i + m.capturedLength(),
                    t.mid(i + m.capturedLength(), j - i - m.capturedLength()));
            apagar(i + 1, j + fecho.size() - 1);
            i = j + fecho.size();
        } else if (c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            QString s;
            while (j < n && t[j] != QLatin1Char('"') && t[j] != QLatin1Char('\n')) {
                if (t[j] == QLatin1Char('\\') && j + 1 < n) {
                    s += t.mid(j, 2);
                    j += 2;
                    continue;
                }
                s += t[j];
                ++j;
            }
            apagar(i + 1, j);
            guardar(i, j + 1, i + 1, s);
            i = j + 1;
        } else if (c == QLatin1Char('\'')) {
            // a digit separator (1'000) is no literal
            if (i > 0 && t[i - 1].isLetterOrNumber() && i + 1 < n && t[i + 1].isLetterOrNumber()) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && t[j] != QLatin1Char('\'') && t[j] != QLatin1Char('\n'))
                j += t[j] == QLatin1Char('\\') ? 2 : 1;
            apagar(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    f.codigo = out;
    return f;
}

int linhaDe(const Fonte& f, qsizetype posicao)
{
    return static_cast<int>(QStringView(f.original).left(posicao).count(QLatin1Char('\n'))) + 1;
}

qsizetype naFonte(const Trecho& t, qsizetype posicaoNoTexto)
{
    // the escapes are kept as written: within a literal the text is the source's, character for character
    auto p = t.pedacos.begin();
    for (auto k = t.pedacos.begin(); k != t.pedacos.end(); ++k)
        if (k->first <= posicaoNoTexto) p = k;
    return p == t.pedacos.end() ? t.inicio : p->second + (posicaoNoTexto - p->first);
}

QString textoDaLinha(const Fonte& f, int linha)
{
    qsizetype inicio = 0;
    for (int l = 1; l < linha && inicio >= 0; ++l) {
        inicio = f.original.indexOf(QLatin1Char('\n'), inicio);
        if (inicio >= 0) ++inicio;
    }
    if (inicio < 0) return {};
    qsizetype fim = f.original.indexOf(QLatin1Char('\n'), inicio);
    if (fim < 0) fim = f.original.size();
    return f.original.mid(inicio, fim - inicio).trimmed();
}

// ---------------------------------------------------------------------------------------------
// The statements

namespace {

enum class Tipo { Palavra, Identificador, Marcador, Valor, Texto, Sinal };

struct Token {
    Tipo tipo;
    QString texto;  // a word upper case; an identifier without its backticks, upper case
    qsizetype posicao;
    int pai = -1;  // the parenthesis it stands in (its token's index), -1 at the top
};

std::vector<Token> tokens(const QString& s)
{
    std::vector<Token> v;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\') && i + 1 < n && QStringLiteral("ntr").contains(s[i + 1])) {
            i += 2;  // a line break or tab written as an escape of the literal
        } else if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'') || (c == QLatin1Char('\\') && i + 1 < n && s[i + 1] == QLatin1Char('"'))) {
            // a text of the statement: '…' (with '' and \' inside), or \"…\"
            const bool aspas = c == QLatin1Char('\\');
            qsizetype j = i + (aspas ? 2 : 1);
            while (j < n) {
                if (aspas && s[j] == QLatin1Char('\\') && j + 1 < n && s[j + 1] == QLatin1Char('"')) {
                    j += 2;
                    break;
                }
                if (!aspas && s[j] == QLatin1Char('\\')) {
                    j += 2;
                    continue;
                }
                if (!aspas && s[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            v.push_back({Tipo::Texto, s.mid(i, j - i), i});
            i = j;
        } else if (c == QLatin1Char('`')) {
            qsizetype j = s.indexOf(QLatin1Char('`'), i + 1);
            if (j < 0) j = n;
            v.push_back({Tipo::Identificador, s.mid(i + 1, j - i - 1).toUpper(), i});
            i = j + 1;
        } else if (c == QLatin1Char('%') && i + 1 < n && s[i + 1].isDigit()) {
            qsizetype j = i + 1;
            while (j < n && s[j].isDigit()) ++j;
            v.push_back({Tipo::Marcador, s.mid(i, j - i), i});
            i = j;
        } else if (c == QLatin1Char('?')) {
            v.push_back({Tipo::Valor, QStringLiteral("?"), i});
            ++i;
        } else if (letraDeNome(c) || c == QLatin1Char('$')) {
            qsizetype j = i;
            while (j < n && (letraDeNome(s[j]) || s[j] == QLatin1Char('$'))) ++j;
            v.push_back({Tipo::Palavra, s.mid(i, j - i).toUpper(), i});
            i = j;
        } else {
            v.push_back({Tipo::Sinal, QString(c), i});
            ++i;
        }
    }
    std::vector<int> abertos;
    for (int k = 0; k < static_cast<int>(v.size()); ++k) {
        v[k].pai = abertos.empty() ? -1 : abertos.back();
        if (v[k].tipo == Tipo::Sinal && v[k].texto == QLatin1String("(")) abertos.push_back(k);
        if (v[k].tipo == Tipo::Sinal && v[k].texto == QLatin1String(")") && !abertos.empty()) {
            abertos.pop_back();
            v[k].pai = abertos.empty() ? -1 : abertos.back();
        }
    }
    return v;
}

// The words that end a name's place in a table list: no alias is one of them.
const std::set<QString>& RESERVADAS()
{
    static const std::set<QString> r{
        "SET",   "WHERE",  "ON",    "USING",  "JOIN",  "INNER",    "LEFT",  "RIGHT",   "OUTER",     "CROSS",
        "FULL",  "NATURAL", "STRAIGHT_JOIN", "ORDER", "GROUP", "LIMIT", "HAVING", "UNION", "EXCEPT", "INTERSECT",
        "FOR",   "LOCK",   "WINDOW", "INTO",  "VALUES", "VALUE",  "SELECT", "PARTITION", "USE",     "FORCE",
        "IGNORE", "FROM",  "AS",    "AND",    "OR",    "NOT",    "RETURNING", "DUPLICATE", "LOW_PRIORITY",
        "QUICK", "DELAYED", "HIGH_PRIORITY", "WITH", "DEFAULT"};
    return r;
}

bool ehJuncao(const QString& p)
{
    static const std::set<QString> j{"JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "CROSS", "FULL", "NATURAL",
                                     "STRAIGHT_JOIN"};
    return j.count(p) > 0;
}

// The reading of one statement's tokens.
class Leitor {
public:
    Leitor(const QString& texto, std::vector<Token> t, int de, int ate)
        : texto_(texto), t_(std::move(t)), de_(de), ate_(ate)
    {
    }

    Comando ler();
    Consulta lerConsulta();

private:
    const QString& texto_;
    std::vector<Token> t_;
    int de_, ate_;  // the statement's tokens [de_, ate_)
    std::vector<Tabela> tabelas_;
    std::set<int> consumidos_;  // the FROMs read by the statement's own form

    bool eh(int i, const char* palavra) const
    {
        return i < ate_ && t_[i].tipo == Tipo::Palavra && t_[i].texto == QLatin1String(palavra);
    }
    bool sinal(int i, const char* s) const
    {
        return i < ate_ && t_[i].tipo == Tipo::Sinal && t_[i].texto == QLatin1String(s);
    }
    // past the parenthesis that opens at i
    int fecho(int i) const
    {
        int nivel = 0;
        for (int k = i; k < ate_; ++k) {
            if (sinal(k, "(")) ++nivel;
            if (sinal(k, ")") && --nivel == 0) return k + 1;
        }
        return ate_;
    }
    // the end of the expression that starts at i: a word of the list set, or a parenthesis that
    // closes the one it stands in, at its own level
    int fimDaExpressao(int i, const std::set<QString>& ate) const
    {
        const int pai = i < ate_ ? t_[i].pai : -1;
        for (int k = i; k < ate_; ++k) {
            if (sinal(k, "(")) {
                k = fecho(k) - 1;
                continue;
            }
            if (sinal(k, ")") || sinal(k, ";")) return k;
            if (t_[k].pai == pai && t_[k].tipo == Tipo::Palavra && ate.count(t_[k].texto)) return k;
        }
        return ate_;
    }

    // A table list (FROM a AS x JOIN b y ON … , c): its tables are added; answers where it ends.
    int lista(int i, std::vector<int>* achadas = nullptr);
    // the name at i, as a table: the name, its place, past it
    int nome(int i, Tabela& t);
    int apelido(int i, Tabela& t);
    void atribuicoes(int i, int fim, const std::vector<int>& alvos);
    Tabela* porApelido(const QString& a, const std::vector<int>& entre);
    void filtros();
};

int Leitor::nome(int i, Tabela& t)
{
    if (i >= ate_) {
        t.nome.clear();  // the text ends where the table should be: code gives it
        t.posicao = texto_.size();
        return i;
    }
    t.posicao = t_[i].posicao;
    if (t_[i].tipo == Tipo::Marcador) {
        t.nome = t_[i].texto;
        return i + 1;
    }
    t.nome = t_[i].texto;
    ++i;
    // a table named with its schema (meridano.os_disponivel): the table's own name
    while (sinal(i, ".") && i + 1 < ate_ && (t_[i + 1].tipo == Tipo::Palavra || t_[i + 1].tipo == Tipo::Identificador ||
                                             t_[i + 1].tipo == Tipo::Marcador)) {
        t.nome = t_[i + 1].texto;
        i += 2;
    }
    return i;
}

int Leitor::apelido(int i, Tabela& t)
{
    if (eh(i, "AS") && i + 1 < ate_) {
        t.apelido = t_[i + 1].texto;
        return i + 2;
    }
    if (i < ate_ && (t_[i].tipo == Tipo::Identificador ||
                     (t_[i].tipo == Tipo::Palavra && !RESERVADAS().count(t_[i].texto)))) {
        t.apelido = t_[i].texto;
        return i + 1;
    }
    return i;
}

int Leitor::lista(int i, std::vector<int>* achadas)
{
    while (true) {
        if (sinal(i, "(")) {
            const int f = fecho(i);
            if (!eh(i + 1, "SELECT") && !eh(i + 1, "WITH")) {
                // a parenthesised join: its tables belong to this list
                const int ateAntes = ate_;
                ate_ = f - 1;
                lista(i + 1, achadas);
                ate_ = ateAntes;
            }
            i = f;
            Tabela derivada;  // a derived table's alias names no table of the schema
            i = apelido(i, derivada);
        } else if (i >= ate_ || t_[i].tipo == Tipo::Marcador || t_[i].tipo == Tipo::Identificador ||
                   (t_[i].tipo == Tipo::Palavra && !RESERVADAS().count(t_[i].texto))) {
            Tabela t;
            i = nome(i, t);
            if (!t.nome.isEmpty()) i = apelido(i, t);
            tabelas_.push_back(t);
            if (achadas) achadas->push_back(static_cast<int>(tabelas_.size()) - 1);
            if (t.nome.isEmpty()) return i;
            // index hints: USE INDEX (…), FORCE KEY (…), IGNORE INDEX FOR JOIN (…)
            while ((eh(i, "USE") || eh(i, "FORCE") || eh(i, "IGNORE")) && (eh(i + 1, "INDEX") || eh(i + 1, "KEY"))) {
                i += 2;
                while (i < ate_ && !sinal(i, "(")) ++i;
                i = fecho(i);
            }
        } else {
            return i;
        }
        // what joins the next table, or the end of the list
        while (true) {
            if (eh(i, "ON")) {
                static const std::set<QString> FIM_DO_ON{"JOIN",  "INNER", "LEFT",   "RIGHT", "CROSS",  "FULL",
                                                         "NATURAL", "STRAIGHT_JOIN", "SET", "WHERE", "GROUP",
                                                         "ORDER", "LIMIT", "HAVING", "UNION", "WINDOW", "FOR",
                                                         "LOCK",  "INTO",  "VALUES", "USING", "RETURNING"};
                i = fimDaExpressao(i + 1, FIM_DO_ON);
                continue;
            }
            if (eh(i, "USING") && sinal(i + 1, "(")) {
                i = fecho(i + 1);
                continue;
            }
            break;
        }
        if (sinal(i, ",")) {
            ++i;
            continue;
        }
        if (i < ate_ && t_[i].tipo == Tipo::Palavra && ehJuncao(t_[i].texto)) {
            while (i < ate_ && t_[i].tipo == Tipo::Palavra && ehJuncao(t_[i].texto) && !eh(i, "JOIN") &&
                   !eh(i, "STRAIGHT_JOIN"))
                ++i;
            if (eh(i, "JOIN") || eh(i, "STRAIGHT_JOIN")) ++i;
            continue;
        }
        return i;
    }
}

Tabela* Leitor::porApelido(const QString& a, const std::vector<int>& entre)
{
    for (int k : entre)
        if (tabelas_[k].apelido == a) return &tabelas_[k];
    for (int k : entre)
        if (tabelas_[k].apelido.isEmpty() && tabelas_[k].nome == a) return &tabelas_[k];
    return nullptr;
}

void Leitor::atribuicoes(int i, int fim, const std::vector<int>& alvos)
{
    // each assignment of the list, up to a comma of its own level
    const int pai = i < ate_ ? t_[i].pai : -1;
    while (i < fim) {
        int j = i;
        while (j < fim && !(sinal(j, ",") && t_[j].pai == pai)) {
            if (sinal(j, "(")) j = fecho(j) - 1;
            ++j;
        }
        const bool qualificada = j - i >= 3 && sinal(i + 1, ".") &&
                                 (t_[i].tipo == Tipo::Palavra || t_[i].tipo == Tipo::Identificador);
        // what the assignment writes, as written: the text before its "=" (a placeholder whole)
        int igual = i;
        while (igual < j && !sinal(igual, "=")) ++igual;
        const qsizetype ate = igual < j ? t_[igual].posicao
                                           : (j - 1 >= i ? t_[j - 1].posicao + t_[j - 1].texto.size() : t_[i].posicao);
        const QString escrita = texto_.mid(t_[i].posicao, ate - t_[i].posicao).simplified();
        Tabela* alvo = qualificada ? porApelido(t_[i].texto, alvos) : nullptr;
        if (qualificada && alvo) {
            alvo->altera = true;
            alvo->colunas << escrita;
        } else if (i < fim) {
            // unqualified, or qualified by a name the list does not hold: every table of the list
            for (int k : alvos) {
                tabelas_[k].altera = true;
                tabelas_[k].colunas << escrita;
                if (alvos.size() > 1) tabelas_[k].semQualificar = true;
            }
        }
        i = j + 1;
    }
}

void Leitor::filtros()
{
    // a table's live filter: its alias's (or name's) SIT_REG anywhere in the statement, or a bare
    // SIT_REG in its own part of the statement (its parenthesis) where it is that part's only table
    for (Tabela& t : tabelas_) {
        if (t.dada()) continue;
        const QString chave = t.apelido.isEmpty() ? t.nome : t.apelido;
        int onde = -1;
        for (int k = de_; k < ate_; ++k) {
            if (t_[k].posicao == t.posicao) onde = k;
            if (k + 2 < ate_ && t_[k].texto == chave && sinal(k + 1, ".") && t_[k + 2].texto == QLatin1String("SIT_REG"))
                t.filtroVivo = true;
        }
        if (t.filtroVivo || onde < 0) continue;
        const int pai = t_[onde].pai;
        // (the table an INSERT fills stands beside its SELECT, in no part of it)
        const int sozinha = std::count_if(tabelas_.begin(), tabelas_.end(), [&](const Tabela& u) {
            if (u.insere) return false;
            for (int k = de_; k < ate_; ++k)
                if (t_[k].posicao == u.posicao) return t_[k].pai == pai;
            return false;
        });
        if (sozinha != 1) continue;
        for (int k = de_; k < ate_; ++k)
            if (t_[k].pai == pai && t_[k].texto == QLatin1String("SIT_REG") && !sinal(k - 1, ".")) t.filtroVivo = true;
    }
}

Comando Leitor::ler()
{
    Comando c;
    c.verbo = t_[de_].texto;
    c.inicio = t_[de_].posicao;
    const qsizetype fim = ate_ < static_cast<int>(t_.size()) ? t_[ate_].posicao : texto_.size();
    c.texto = texto_.mid(c.inicio, fim - c.inicio).simplified();
    int i = de_ + 1;
    static const std::set<QString> FIM_DO_SET{"WHERE", "ORDER", "LIMIT", "RETURNING"};
    if (c.verbo == QLatin1String("UPDATE")) {
        while (eh(i, "LOW_PRIORITY") || eh(i, "IGNORE")) ++i;
        std::vector<int> alvos;
        i = lista(i, &alvos);
        if (eh(i, "SET") && i + 1 < ate_) {
            atribuicoes(i + 1, fimDaExpressao(i + 1, FIM_DO_SET), alvos);
        } else {
            // the assignments come after, from code: as a placeholder of them
            for (int k : alvos) {
                tabelas_[k].altera = true;
                if (alvos.size() > 1) tabelas_[k].semQualificar = true;
            }
        }
    } else if (c.verbo == QLatin1String("DELETE")) {
        while (eh(i, "LOW_PRIORITY") || eh(i, "QUICK") || eh(i, "IGNORE")) ++i;
        std::vector<int> alvos, referidas;
        if (eh(i, "FROM")) {
            consumidos_.insert(i);
            i = lista(i + 1, &alvos);
            if (eh(i, "USING")) {
                // DELETE FROM a, b USING t a JOIN u b: the first list names what the second holds
                std::vector<int> nomes = alvos;
                alvos.clear();
                i = lista(i + 1, &referidas);
                for (int k : nomes) {
                    Tabela* r = porApelido(tabelas_[k].nome, referidas);
                    if (r) {
                        r->apaga = true;
                        tabelas_[k].nome = QStringLiteral("\x01");  // a name of the list, no table of its own
                    } else {
                        tabelas_[k].apaga = true;
                    }
                }
            } else {
                for (int k : alvos) tabelas_[k].apaga = true;
            }
        } else {
            // DELETE d, e FROM t d JOIN u e …: the aliases before FROM are deleted
            std::vector<std::pair<QString, qsizetype>> nomes;
            while (i < ate_ && !eh(i, "FROM")) {
                if (t_[i].tipo == Tipo::Palavra || t_[i].tipo == Tipo::Identificador || t_[i].tipo == Tipo::Marcador)
                    if (!sinal(i - 1, ".")) nomes.push_back({t_[i].texto, t_[i].posicao});
                ++i;
            }
            if (eh(i, "FROM")) {
                consumidos_.insert(i);
                i = lista(i + 1, &referidas);
            }
            for (const auto& [n, p] : nomes) {
                Tabela* r = porApelido(n, referidas);
                // an alias the list does not hold, where code gives a table of the list: that table
                if (!r)
                    for (int k : referidas)
                        if (tabelas_[k].dada()) r = &tabelas_[k];
                if (r) {
                    r->apaga = true;
                } else {
                    Tabela t;  // a table deleted by its name (DELETE OS_X FROM OS_X JOIN …), or given by code
                    t.nome = n;
                    t.posicao = p;
                    t.apaga = true;
                    tabelas_.push_back(t);
                }
            }
            if (nomes.empty()) {
                Tabela t;  // "DELETE " and then code
                t.posicao = texto_.size();
                t.apaga = true;
                tabelas_.push_back(t);
            }
        }
    } else {  // INSERT, REPLACE
        while (eh(i, "LOW_PRIORITY") || eh(i, "DELAYED") || eh(i, "HIGH_PRIORITY") || eh(i, "IGNORE")) ++i;
        if (eh(i, "INTO")) ++i;
        Tabela t;
        i = nome(i, t);
        t.insere = true;
        t.apaga = c.verbo == QLatin1String("REPLACE");
        tabelas_.push_back(t);
        const int alvo = static_cast<int>(tabelas_.size()) - 1;
        for (int k = i; k + 3 < ate_; ++k)
            if (t_[k].pai == -1 && eh(k, "ON") && eh(k + 1, "DUPLICATE") && eh(k + 2, "KEY") && eh(k + 3, "UPDATE")) {
                std::vector<int> alvos{alvo};
                atribuicoes(k + 4, fimDaExpressao(k + 4, FIM_DO_SET), alvos);
                break;
            }
    }
    // the tables it reads: every FROM of its subqueries and of an INSERT … SELECT
    for (int k = de_ + 1; k < ate_; ++k)
        if (eh(k, "FROM") && !consumidos_.count(k)) lista(k + 1);
    tabelas_.erase(std::remove_if(tabelas_.begin(), tabelas_.end(),
                                  [](const Tabela& t) { return t.nome == QLatin1String("\x01"); }),
                   tabelas_.end());
    // a table named twice at one place (read again by a later FROM) is one
    std::vector<Tabela> unicas;
    for (const Tabela& t : tabelas_) {
        auto igual = std::find_if(unicas.begin(), unicas.end(), [&](const Tabela& u) { return u.posicao == t.posicao; });
        if (igual == unicas.end()) unicas.push_back(t);
    }
    tabelas_ = std::move(unicas);
    filtros();
    std::sort(tabelas_.begin(), tabelas_.end(), [](const Tabela& a, const Tabela& b) { return a.posicao < b.posicao; });
    c.tabelas = tabelas_;
    return c;
}

Consulta Leitor::lerConsulta()
{
    Consulta c;
    c.inicio = t_[de_].posicao;
    const qsizetype fim = ate_ < static_cast<int>(t_.size()) ? t_[ate_].posicao : texto_.size();
    c.texto = texto_.mid(c.inicio, fim - c.inicio).simplified();
    const int nivel = t_[de_].pai;
    // a token of the SELECT's own: in no sub-select of it (a parenthesis opened by SELECT or WITH)
    const auto propria = [&](int k) {
        for (int a = t_[k].pai; a != nivel && a >= 0; a = t_[a].pai)
            if (eh(a + 1, "SELECT") || eh(a + 1, "WITH")) return false;
        return true;
    };
    // its own FROMs, at its own level (a FROM inside a function, EXTRACT(… FROM …), is none)
    for (int k = de_ + 1; k < ate_; ++k)
        if (eh(k, "FROM") && t_[k].pai == nivel) lista(k + 1);
    std::vector<Tabela> unicas;
    for (const Tabela& t : tabelas_)
        if (std::none_of(unicas.begin(), unicas.end(), [&](const Tabela& u) { return u.posicao == t.posicao; }))
            unicas.push_back(t);
    tabelas_ = std::move(unicas);
    filtros();
    // a table code gives, by its alias: that alias's SIT_REG; the SELECT's only table: a SIT_REG of
    // its own anywhere in it, inside a function too (COALESCE(SIT_REG, 'E') = 'E')
    for (Tabela& t : tabelas_)
        for (int k = de_; k + 2 < ate_; ++k)
            if (t.dada() && !t.apelido.isEmpty() && t_[k].texto == t.apelido && sinal(k + 1, ".") &&
                t_[k + 2].texto == QLatin1String("SIT_REG"))
                t.filtroVivo = true;
    if (tabelas_.size() == 1)
        for (int k = de_; k < ate_; ++k)
            if (t_[k].texto == QLatin1String("SIT_REG") && !sinal(k - 1, ".") && propria(k))
                tabelas_[0].filtroVivo = true;
    c.tabelas = tabelas_;
    // the columns compared with a bound value: [alias.]column = ?, LIKE ?
    const auto nomeDeColuna = [&](int k) {
        return k >= de_ && k < ate_ &&
               (t_[k].tipo == Tipo::Palavra || t_[k].tipo == Tipo::Identificador || t_[k].tipo == Tipo::Marcador);
    };
    for (int k = de_ + 1; k + 1 < ate_; ++k) {
        if (!(sinal(k, "=") || eh(k, "LIKE")) || t_[k + 1].tipo != Tipo::Valor || !propria(k)) continue;
        // "<>", "<=", ">=", "!=" are no equality
        if (sinal(k - 1, "<") || sinal(k - 1, ">") || sinal(k - 1, "!")) continue;
        if (eh(k - 1, "NOT")) continue;
        const int col = k - 1;
        if (!nomeDeColuna(col)) continue;
        Comparacao m;
        m.coluna = t_[col].texto;
        m.posicao = t_[col].posicao;
        m.valor = static_cast<int>(
            std::count_if(t_.begin(), t_.begin() + k + 1, [](const Token& x) { return x.tipo == Tipo::Valor; }));
        if (sinal(col - 1, ".") && nomeDeColuna(col - 2)) {
            m.tabela = t_[col - 2].texto;
            m.posicao = t_[col - 2].posicao;
        }
        c.comparacoes.push_back(m);
    }
    return c;
}

}  // namespace

std::vector<Consulta> lerConsultas(const QString& texto)
{
    const std::vector<Token> t = tokens(texto);
    const int n = static_cast<int>(t.size());
    const auto palavra = [&](int k, const char* p) {
        return k >= 0 && k < n && t[k].tipo == Tipo::Palavra && t[k].texto == QLatin1String(p);
    };
    std::vector<Consulta> v;
    for (int k = 0; k < n; ++k) {
        if (!palavra(k, "SELECT")) continue;
        // it ends at a ";" of its level, the parenthesis that closes the one it stands in, the UNION
        // that joins another, or a statement that starts at its level
        int fim = k + 1;
        for (int nivel = 0; fim < n; ++fim) {
            const bool sinal = t[fim].tipo == Tipo::Sinal;
            if (sinal && t[fim].texto == QLatin1String("(")) ++nivel;
            if (sinal && t[fim].texto == QLatin1String(")") && nivel-- == 0) break;
            if (nivel != 0) continue;
            if (sinal && t[fim].texto == QLatin1String(";")) break;
            if (palavra(fim, "UNION") || palavra(fim, "EXCEPT") || palavra(fim, "INTERSECT") ||
                palavra(fim, "SELECT") || palavra(fim, "INSERT") || palavra(fim, "DELETE") || palavra(fim, "REPLACE"))
                break;
            if (palavra(fim, "UPDATE") && !palavra(fim - 1, "FOR") && !palavra(fim - 1, "KEY") &&
                !palavra(fim - 1, "ON"))
                break;
        }
        v.push_back(Leitor(texto, t, k, fim).lerConsulta());
    }
    return v;
}

std::vector<Montagem> textosMontados(const Fonte& f, const std::vector<std::pair<qsizetype, qsizetype>>& limites)
{
    const auto espaco = [&](qsizetype p) -> int {
        for (int k = 0; k < static_cast<int>(limites.size()); ++k)
            if (limites[k].first <= p && p < limites[k].second) return k;
        return -1;
    };
    // the code between two strings that gives nothing: the wrappers of a literal, the operators
    static const QRegularExpression NADA(QStringLiteral(
        R"x(^(?:\s|\+|\(|\)|QStringLiteral|QLatin1String|QString|QStringView|QByteArrayLiteral|u8|\bu\b|\bL\b)*$)x"));
    std::vector<Montagem> v;
    int ultimoEspaco = -2;
    const Trecho* anterior = nullptr;
    for (const Trecho& t : f.trechos) {
        const int e = espaco(t.inicio);
        bool junta = false;
        QString entre = QStringLiteral(" ");
        if (anterior && !v.empty()) {
            const QString codigo = f.codigo.mid(anterior->fim, t.inicio - anterior->fim);
            const bool outraInstrucao = codigo.contains(QLatin1Char(';')) || codigo.contains(QLatin1Char('{')) ||
                                        codigo.contains(QLatin1Char('}'));
            junta = e == ultimoEspaco && (e >= 0 || !outraInstrucao);
            if (!outraInstrucao && !NADA.match(codigo).hasMatch()) entre = QStringLiteral(" %0 ");
        }
        if (!junta) v.push_back({t.inicio, t.linha, {}, {}});
        Montagem& m = v.back();
        if (!m.texto.isEmpty()) m.texto += entre;
        for (const auto& [noTexto, naFonteDe] : t.pedacos) m.pedacos.push_back({m.texto.size() + noTexto, naFonteDe});
        m.texto += t.texto;
        anterior = &t;
        ultimoEspaco = e;
    }
    return v;
}

qsizetype naFonte(const Montagem& m, qsizetype posicaoNoTexto)
{
    auto p = m.pedacos.begin();
    for (auto k = m.pedacos.begin(); k != m.pedacos.end(); ++k)
        if (k->first <= posicaoNoTexto) p = k;
    return p == m.pedacos.end() ? m.inicio : p->second + (posicaoNoTexto - p->first);
}

std::vector<Comando> lerComandos(const QString& texto)
{
    const std::vector<Token> t = tokens(texto);
    const int n = static_cast<int>(t.size());
    const auto palavra = [&](int k, const char* p) {
        return k >= 0 && k < n && t[k].tipo == Tipo::Palavra && t[k].texto == QLatin1String(p);
    };
    const auto inicia = [&](int k) {
        if (t[k].tipo != Tipo::Palavra) return false;
        const QString& p = t[k].texto;
        if (p == QLatin1String("UPDATE"))
            // FOR UPDATE, ON DUPLICATE KEY UPDATE, ON UPDATE CASCADE
            return !palavra(k - 1, "FOR") && !palavra(k - 1, "KEY") && !palavra(k - 1, "ON");
        if (p == QLatin1String("DELETE")) return !palavra(k - 1, "ON");
        if (p == QLatin1String("INSERT") || p == QLatin1String("REPLACE"))
            // the functions INSERT(…) and REPLACE(…) are no statements
            return !(k + 1 < n && t[k + 1].tipo == Tipo::Sinal && t[k + 1].texto == QLatin1String("("));
        return false;
    };
    std::vector<Comando> v;
    for (int k = 0; k < n; ++k) {
        if (!inicia(k)) continue;
        // the statement ends at a ";" of its level, a parenthesis that closes the one it stands in, or
        // the next statement of its level
        int fim = k + 1;
        for (int nivel = 0; fim < n; ++fim) {
            const bool sinal = t[fim].tipo == Tipo::Sinal;
            if (sinal && t[fim].texto == QLatin1String("(")) ++nivel;
            if (sinal && t[fim].texto == QLatin1String(")") && nivel-- == 0) break;
            if (nivel == 0 && ((sinal && t[fim].texto == QLatin1String(";")) || inicia(fim))) break;
        }
        v.push_back(Leitor(texto, t, k, fim).ler());
        k = fim - 1;
    }
    return v;
}

std::vector<Entrega> tabelasEntregues(const Fonte& f, const QString& funcao)
{
    std::vector<Entrega> v;
    const QRegularExpression chamada(
        QStringLiteral(R"x((?<![\w.])%1\s*\(\s*(?:(?:QStringLiteral|QLatin1String|u8)\s*\(\s*)?)x")
            .arg(QRegularExpression::escape(funcao)));
    for (auto m = chamada.globalMatch(f.codigo); m.hasNext();) {
        const auto c = m.next();
        const auto trecho = std::find_if(f.trechos.begin(), f.trechos.end(),
                                         [&](const Trecho& t) { return t.inicio == c.capturedEnd(); });
        if (trecho != f.trechos.end()) v.push_back({c.capturedStart(), trecho->texto.toUpper()});
    }
    return v;
}

std::vector<Dono> lerDonos(const QString& texto)
{
    std::vector<Dono> v;
    static const QRegularExpression ENTRADA(QStringLiteral(R"x(^\s*([A-Za-z0-9_]+)=(\S+)\s*$)x"),
                                            QRegularExpression::MultilineOption);
    for (auto m = ENTRADA.globalMatch(texto); m.hasNext();) {
        const auto e = m.next();
        v.push_back({e.captured(1).toUpper(), e.captured(2)});
    }
    return v;
}

}  // namespace leitura_sql
