/*
 * Reads the program's own sources and SQL schema as text and works out which function writes which
 * record table. ESQUEMA takes the tables from the schema files and FONTES splits the sources into
 * functions and string literals; VARREDURA joins the two. A statement that names its table is
 * recorded directly, and one built for a table it is given is traced through its function, its
 * file and its callers. The results are built on first use and kept in function-local statics, so
 * the references and pointers handed around stay valid. The remaining functions answer queries
 * over the same sources.
 */
#include "escritas.h"

#include "leitura_sql.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace registros {

namespace {

// Initialised at program start, so the functions that read it must not be called from the static
// initialisers of another source file.
const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);

// A file that can't be opened gives an empty text, the same as an empty file. The callers then
// find no tables, functions or owners in it and raise no error of their own.
QString ler(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// An entry is either a table, compared without regard to case, or a schema file, compared exactly,
// which takes out all tables created in it. The tables stay in Esquema::tabelas and are only kept
// out of registros, so the scan still recognises their names.
const std::vector<TabelaFora>& TABELAS_FORA()
{
    static const std::vector<TabelaFora> fora{
        {"02_configuration.sql", "the settings: one row in force per setting"},
        {"03_parties.sql", "the party registers: one row per party"},
        {"03_parties_family.sql", "the party registers: one row per party"},
        {"04_products.sql", "the product registers: one row per code, withdrawn by 'X'"},
        {"04_products_family.sql", "the product registers and each product's stock counters: one row per product"},
        {"14_code_tables.sql", "the code tables: one row per code"},
        {"FISCAL_LFRELESTQVDA", "a stock book: one row per unit, 'F' a unit written off, which a reversal takes back"},
        {"FISCAL_LFRELESTQSERV", "a stock book: one row per unit, 'F' a unit written off, which a reversal takes back"},
        {"FISCAL_LFRELESTQCONSUMO",
         "a stock book: one row per unit, 'F' a unit written off, which a reversal takes back"},
        {"FISCAL_LFRELESTQATIVO",
         "a stock book: one row per unit, 'F' a unit written off, which a reversal takes back"},
        {"FISCAL_LFRELESTQMPRIMA",
         "a stock book: one row per unit, 'F' a unit written off, which a reversal takes back"},
        {"OS_DEFEITO", "the defect catalogue: one row per defect code"},
        {"DOCSOFTWARE", "the technical library: one row per software code"},
        {"SIS_SRS_USUARIO", "the user register: one row per user"},
        {"SISINI_ACESSO", "the users' access settings: one row per user and access"},
        {"MERIDANO18_MODULO_RENOVADR", "the module's version row: one per module"},
        {"MERIDANO_DOC_PSE_PROCESSO", "the process catalogue: one row per process"},
        {"RELATORIO_PDCIASERVICO", "a work table the pending report empties and fills for its workstation"},
        {"RELATORIO_SERVICO", "a work table the defect report empties and fills"},
        {"ZXTEMP_RELDEREC", "a work table the receiving reports empty and fill for their workstation"},
        {"ZXTEMP_RMX", "a work table the shipment screen fills for its work id, cancels and empties whole"},
        {"ZXTEMP_RMX_FAT", "a work table the shipment screen fills for its work id, cancels and empties whole"},
        {"ZXTEMP_RMX_CTRLEPF", "a work table the remittance screen fills for its work id, cancels and empties whole"},
    };
    return fora;
}

// Consulted only when the function's own body names no table, so a table literal added there makes
// its entry idle. Names are looked up as written and must be in capitals. The five
// FISCAL_LFRELESTQ books are also in TABELAS_FORA: the first entry therefore records no write, but
// keeps the statement from being reported as one without a table.
const std::vector<TabelasDeclaradas>& TABELAS_DECLARADAS()
{
    static const std::vector<TabelasDeclaradas> declaradas{
        {"src/services/movimento_estoque.cpp",
         "MOVIMENTAR_ESTOQUE_PRODUTO",
         {"FISCAL_LFRELESTQVDA", "FISCAL_LFRELESTQCONSUMO", "FISCAL_LFRELESTQSERV", "FISCAL_LFRELESTQATIVO",
          "FISCAL_LFRELESTQMPRIMA"},
         "the book of the stock kind moved, as services::ESTOQUE_DO_TIPO names it"},
        {"src/services/pedidos_venda.cpp",
         "ESTORNAR_ITEM_PEDIDO",
         {"VENDA_PEDIDO", "VENDA_RSVDA_PEDIDO", "OSVDA_ARQPEDIDO", "OSVDA_STP_PEDIDO", "ESTOQUE_OSPE_PEDIDO"},
         "the item row of the order's kind, as linhaItem of the same file names it"},
    };
    return declaradas;
}

// Copies the owners out of the CMake list into this module's own type. The file paths in it are
// compared with Fonte::arquivo, so they have to be relative to the source root, as in
// "src/services/x.cpp".
const std::vector<Dono>& DONOS()
{
    static const std::vector<Dono> donos = [] {
        std::vector<Dono> v;
        for (const leitura_sql::Dono& d : leitura_sql::lerDonos(ler(RAIZ + "/cmake/donos_de_registros.cmake")))
            v.push_back({d.tabela, d.arquivo});
        return v;
    }();
    return donos;
}

// Works in three steps whose order matters: read all schema files, fill in the tables made LIKE
// another, then pick the record tables. A record table is one that has a SIT_REG column and is not
// excluded by TABELAS_FORA.
const Esquema& ESQUEMA()
{
    static const Esquema esquema = [] {
        Esquema e;
        static const QRegularExpression CRIAR(
            QStringLiteral(R"x(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?`?(\w+)`?\s*\()x"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression SIT_REG(
            QStringLiteral(R"x(^\s*`?SIT_REG`?\s)x"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        // Takes the first two words of a line as a column's name and type, so the schema must keep
        // one column to a line. A line such as "PRIMARY KEY (ID)" fits the pattern as well, which
        // is why the key and constraint words are filtered out below.
        static const QRegularExpression COLUNA(QStringLiteral(R"x(^\s*`?(\w+)`?\s+(\w+))x"),
                                               QRegularExpression::MultilineOption);
        static const QRegularExpression COMO(
            QStringLiteral(R"x(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?`?(\w+)`?\s+LIKE\s+`?(\w+))x"),
            QRegularExpression::CaseInsensitiveOption);
        // Resolved only after all files are read, because the directory iterator promises no order
        // and the model may stand in a file read later.
        std::vector<std::pair<QString, QString>> copias;  // a table made LIKE another
        QDirIterator it(RAIZ + "/db/schema", {"*.sql"}, QDir::Files);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString nome = QFileInfo(caminho).fileName();
            const QString texto = ler(caminho);
            for (auto m = CRIAR.globalMatch(texto); m.hasNext();) {
                const auto c = m.next();
                const QString tabela = c.captured(1).toUpper();
                // The body runs from the opening parenthesis to the next semicolon, or to the end
                // of the text when there is none.
                const qsizetype fim = texto.indexOf(QLatin1Char(';'), c.capturedEnd());
                const QString corpo = texto.mid(c.capturedEnd(), fim < 0 ? -1 : fim - c.capturedEnd());
                e.tabelas.insert(tabela);
                e.arquivo[tabela] = nome;
                if (SIT_REG.match(corpo).hasMatch()) e.comSitReg.insert(tabela);
                for (auto k = COLUNA.globalMatch(corpo); k.hasNext();) {
                    // This m is the column's match and hides the table's match of the outer loop.
                    const auto m = k.next();
                    const QString coluna = m.captured(1).toUpper();
                    if (!QStringList{"PRIMARY", "KEY", "UNIQUE", "INDEX", "CONSTRAINT", "FOREIGN", "FULLTEXT", "CHECK"}
                             .contains(coluna)) {
                        e.colunas[tabela].insert(coluna);
                        e.tipos[tabela][coluna] = m.captured(2).toUpper();
                    }
                }
            }
            for (auto m = COMO.globalMatch(texto); m.hasNext();) {
                const auto c = m.next();
                const QString tabela = c.captured(1).toUpper();
                e.tabelas.insert(tabela);
                // The copy belongs to the file that creates it, not to its model's file, so an
                // exclusion by file name follows the copy's own file.
                e.arquivo[tabela] = nome;
                copias.push_back({tabela, c.captured(2).toUpper()});
            }
        }
        // A copy has no column list to read, so without this step it would seem to lack SIT_REG
        // and would drop out of the record tables.
        for (const auto& [tabela, modelo] : copias) {
            if (e.comSitReg.count(modelo)) e.comSitReg.insert(tabela);
            if (e.colunas.count(modelo)) e.colunas[tabela] = e.colunas.at(modelo);
            if (e.tipos.count(modelo)) e.tipos[tabela] = e.tipos.at(modelo);
        }
        // Runs after the copies are filled in, so that they are judged like the others. Tables
        // enter comSitReg only after their file is noted in arquivo, so the at() below finds its
        // key.
        for (const QString& t : e.comSitReg) {
            const bool fora = std::any_of(TABELAS_FORA().begin(), TABELAS_FORA().end(), [&](const TabelaFora& f) {
                const QString chave = QString::fromUtf8(f.tabelaOuArquivo);
                return chave.compare(t, Qt::CaseInsensitive) == 0 || chave == e.arquivo.at(t);
            });
            if (!fora) e.registros.insert(t);
        }
        return e;
    }();
    return esquema;
}

namespace {

// A source as the scan reads it (leitura_sql::lerFonte, the one reading every check of the record
// tables shares): the code with comments blanked and the insides of string literals blanked (so
// that braces and parentheses in texts count for nothing), its strings (adjacent literals joined,
// as the compiler joins them), and the bodies of its functions.
struct Funcao {
    QString nome;
    // The position of the opening brace; fim is that of the closing one. The head with the name
    // and the parameters lies before it and so outside the span.
    qsizetype inicio;
    qsizetype fim;
    bool membro = false;  // defined as a class's member ("Atribuicoes::atualizar")
    // One entry per parameter in order. An entry is empty when the parameter's text does not end
    // in a word, and "()" gives a single empty entry.
    QStringList parametros;
};
using Literal = leitura_sql::Trecho;
// Positions are shared: a place found in codigo is used to count lines in original and to compare
// with the literals' spans. Blanking must therefore keep the length of the text.
struct Fonte {
    QString arquivo;
    QString original;
    QString codigo;
    std::vector<Literal> literais;
    std::vector<Funcao> funcoes;
};

// The bodies of the functions at namespace level (a class's members defined inside it count
// as well); a lambda is part of the function it is written in.
void acharFuncoes(Fonte& f)
{
    // Espaco is a scope in which functions are looked for (a namespace, an extern block or a
    // class), Dados an initialiser or enum at that level, and Dentro a brace inside a function or
    // inside data.
    enum class Tipo { Espaco, Funcao, Dados, Dentro };
    struct Aberta {
        Tipo tipo;
        QString nome;
        qsizetype inicio;
        bool membro = false;
        QStringList parametros;
        bool classe = false;
    };
    std::vector<Aberta> pilha;
    const QString& c = f.codigo;
    // Start of the text not yet assigned to a declaration. It moves past each semicolon at the
    // outer level and past each brace, so the text from here to an opening brace is that brace's
    // head.
    qsizetype ultimo = 0;
    int parenteses = 0;
    static const QRegularExpression NOME(QStringLiteral(R"x(([A-Za-z_][\w:]*)\s*\()x"));
    // No parenthesis may follow the keyword, so a function that returns a struct is not taken for
    // the struct itself.
    static const QRegularExpression CLASSE(
        QStringLiteral(R"x(^(template\s*<[^{]*>\s*)?(class|struct|union)\b[^(]*$)x"));
    for (qsizetype i = 0; i < c.size(); ++i) {
        // True while only namespaces and classes are open, and also with nothing open at all.
        // Inside a function it is false, which is why the braces of a lambda don't start a
        // function of their own.
        const bool fora =
            std::all_of(pilha.begin(), pilha.end(), [](const Aberta& a) { return a.tipo == Tipo::Espaco; });
        const QChar ch = c[i];
        if (fora && ch == QLatin1Char('(')) ++parenteses;
        if (fora && ch == QLatin1Char(')')) --parenteses;
        // Braces inside a parameter list, as in a default value "= {}", must not be taken for the
        // start of a body.
        if (fora && parenteses > 0) continue;
        if (ch == QLatin1Char('{')) {
            if (fora) {
                const QString cabeca = c.mid(ultimo, i - ultimo).trimmed();
                // Data is the assumption until the head proves otherwise, as with a table written
                // "const int x[] = {".
                Aberta a{Tipo::Dados, {}, i};
                if (QRegularExpression(QStringLiteral(R"x(\bnamespace\b|^extern\b)x")).match(cabeca).hasMatch()) {
                    a.tipo = Tipo::Espaco;
                } else if (CLASSE.match(cabeca).hasMatch()) {
                    a.tipo = Tipo::Espaco;
                    a.classe = true;
                } else if (cabeca.contains(QLatin1Char('(')) && !cabeca.endsWith(QLatin1Char('=')) &&
                           !cabeca.startsWith(QLatin1String("enum"))) {
                    a.tipo = Tipo::Funcao;
                    // The first name followed by a parenthesis. From "void
                    // Atribuicoes::atualizar(int id)" it takes "Atribuicoes::atualizar"; the name
                    // kept is "atualizar", and the qualifier marks it as a member.
                    const auto m = NOME.match(cabeca);
                    const QString qualificado = m.hasMatch() ? m.captured(1) : QStringLiteral("?");
                    a.nome = qualificado.section(QStringLiteral("::"), -1);
                    a.membro = qualificado.contains(QStringLiteral("::")) ||
                               std::any_of(pilha.begin(), pilha.end(), [](const Aberta& e) { return e.classe; });
                    // the parameters' names: the last word of each, before a default value
                    const qsizetype abre = cabeca.indexOf(QLatin1Char('('), m.capturedStart());
                    // Depth inside nested brackets, so that only outer commas separate. "(const
                    // std::map<int, QString>& m, int n = 0)" splits into two pieces, not three,
                    // and these are then reduced to "m" and "n".
                    int nivel = 0;
                    QString atual;
                    for (qsizetype k = abre + 1; k < cabeca.size(); ++k) {
                        const QChar q = cabeca[k];
                        if (q == QLatin1Char('(') || q == QLatin1Char('<') || q == QLatin1Char('{')) ++nivel;
                        // The depth goes down only on a closing character, because the test before
                        // it is evaluated first. A closing one met at depth 0 ends the parameter
                        // list.
                        if ((q == QLatin1Char(')') || q == QLatin1Char('>') || q == QLatin1Char('}')) && nivel-- == 0) {
                            a.parametros << atual;
                            break;
                        }
                        if (q == QLatin1Char(',') && nivel == 0) {
                            a.parametros << atual;
                            atual.clear();
                        } else {
                            atual += q;
                        }
                    }
                    for (QString& p : a.parametros) {
                        // The default value goes first; otherwise its last word would be taken for
                        // the parameter's name.
                        p = p.section(QLatin1Char('='), 0, 0).trimmed();
                        static const QRegularExpression ULTIMA(QStringLiteral(R"x((\w+)\s*(\[\s*\])?$)x"));
                        const auto u = ULTIMA.match(p);
                        p = u.hasMatch() ? u.captured(1) : QString();
                    }
                }
                pilha.push_back(a);
            } else {
                pilha.push_back({Tipo::Dentro, {}, i});
            }
            ultimo = i + 1;
        } else if (ch == QLatin1Char('}')) {
            // A closing brace without an open one is passed over instead of popping an empty
            // stack.
            if (!pilha.empty()) {
                const Aberta a = pilha.back();
                pilha.pop_back();
                // Recorded on closing, when both ends are known.
                if (a.tipo == Tipo::Funcao) f.funcoes.push_back({a.nome, a.inicio, i, a.membro, a.parametros});
            }
            ultimo = i + 1;
        } else if (fora && ch == QLatin1Char(';')) {
            ultimo = i + 1;
        }
    }
}

// Functions don't overlap, since whatever opens inside one is Dentro, so the first span that holds
// the position is the only one. A position outside all bodies, such as a declaration or a
// definition's head, gives nullptr. The pointer leads into f.funcoes and lives as long as f.
const Funcao* funcaoEm(const Fonte& f, qsizetype posicao)
{
    for (const Funcao& fn : f.funcoes)
        if (fn.inicio <= posicao && posicao <= fn.fim) return &fn;
    return nullptr;
}

int linhaDe(const Fonte& f, qsizetype posicao)
{
    return static_cast<int>(f.original.left(posicao).count(QLatin1Char('\n'))) + 1;
}

// The tables the literals between two positions name, whole ("OSVDA_STP", not a word of a
// statement): record tables, and whether any table of the schema is named at all.
struct Nomeadas {
    // Empty with algumaTabela true means that only tables outside the records are named. The scan
    // treats that as an answer and stops searching, whereas no table at all sends it on to the
    // callers.
    std::set<QString> registros;
    bool algumaTabela = false;
};
// Looks at the literals that start between the two positions, both included. A literal counts only
// if its whole text, in capitals, is a table's name.
Nomeadas nomeadas(const Fonte& f, qsizetype de, qsizetype ate)
{
    Nomeadas n;
    const Literal* anterior = nullptr;
    for (const Literal& l : f.literais) {
        // Remembered before any of the skips below, so that antes is really the neighbouring
        // literal, even one outside the range or one that names no table.
        const Literal* antes = anterior;
        anterior = &l;
        if (l.inicio < de || l.inicio > ate) continue;
        const QString nome = l.texto.toUpper();
        if (!ESQUEMA().tabelas.count(nome)) continue;
        // a column of the table the literal before it names ({"OSVDA_ARQPEDIDO", "OSVDA"}: the table
        // and its order-number column) is no table of its own
        if (antes && f.codigo.mid(antes->fim, l.inicio - antes->fim).trimmed() == QLatin1String(",")) {
            const auto c = ESQUEMA().colunas.find(antes->texto.toUpper());
            if (c != ESQUEMA().colunas.end() && c->second.count(nome)) continue;
        }
        n.algumaTabela = true;
        if (ESQUEMA().registros.count(nome)) n.registros.insert(nome);
    }
    return n;
}

const std::vector<Fonte>& FONTES()
{
    static const std::vector<Fonte> fontes = [] {
        std::vector<Fonte> v;
        QDirIterator it(RAIZ + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList caminhos;
        while (it.hasNext()) caminhos << it.next();
        // Sorted because the iterator promises no order; the results and the reports then come out
        // alike on different machines.
        caminhos.sort();
        for (const QString& caminho : caminhos) {
            Fonte f;
            // Leaves a path such as "src/services/x.cpp", the form used by the declared tables,
            // the owners and the include search.
            f.arquivo = QString(caminho).remove(RAIZ + "/");
            leitura_sql::Fonte lida = leitura_sql::lerFonte(ler(caminho));
            f.original = std::move(lida.original);
            f.codigo = std::move(lida.codigo);
            f.literais = std::move(lida.trechos);
            acharFuncoes(f);
            v.push_back(std::move(f));
        }
        return v;
    }();
    return fontes;
}

// A statement built for a table it is given.
struct Dinamica {
    // Points into FONTES, whose vector doesn't change once built.
    const Fonte* fonte;
    qsizetype posicao;
    QString texto;
};

// The calls of a function by its name (its own definition aside): the calling function and
// the span of the call's arguments. A function its file's header does not declare is called in
// its own file only; one it declares, in that file and in the files that include the header. A
// member is called through its object as well ("a.atualizar(…)").
struct Chamada {
    const Fonte* fonte;
    const Funcao* chamador;
    // The position where the called name starts; ate is that of the parenthesis that closes the
    // call, or the end of the text if none does.
    qsizetype de;
    qsizetype ate;
};
const Fonte* fonteDe(const QString& arquivo);
// The headers a source reaches through its includes, itself among them.
const std::set<QString>& alcancados(const Fonte& f);

std::vector<Chamada> chamadas(const Fonte& origem, const Funcao& funcao)
{
    const QString& nome = funcao.nome;
    const QString cabecalho = origem.arquivo.endsWith(QLatin1String(".cpp"))
                                  ? origem.arquivo.left(origem.arquivo.size() - 4) + QStringLiteral(".h")
                                  : origem.arquivo;
    // Null when the source has no header beside it. The function then counts as private to its
    // file, and no other file is searched.
    const Fonte* h = fonteDe(cabecalho);
    const QRegularExpression declarada(QStringLiteral(R"x(\b%1\s*\()x").arg(QRegularExpression::escape(nome)));
    const bool publica = h && declarada.match(h->codigo).hasMatch();
    // For a plain function the pattern refuses a name after a dot or an arrow, since that is some
    // object's method. For a member those forms are allowed. A name qualified with "::" passes in
    // both.
    const QRegularExpression chamada(
        (funcao.membro ? QStringLiteral(R"x((?<![\w])%1\s*\()x") : QStringLiteral(R"x((?<![\w.])(?<!->)%1\s*\()x"))
            .arg(QRegularExpression::escape(nome)));
    std::vector<Chamada> v;
    for (const Fonte& f : FONTES()) {
        if (&f != &origem && !(publica && alcancados(f).count(cabecalho))) continue;
        // a file with a function of that name of its own calls its own
        if (&f != &origem &&
            std::any_of(f.funcoes.begin(), f.funcoes.end(), [&](const Funcao& g) { return g.nome == nome; }))
            continue;
        for (auto m = chamada.globalMatch(f.codigo); m.hasNext();) {
            const auto c = m.next();
            const Funcao* chamador = funcaoEm(f, c.capturedStart());
            // Drops matches outside a body, which are declarations and the heads of definitions,
            // and calls from a function of the same name in the same file, so recursion and
            // overloads don't count as callers.
            if (!chamador || (chamador->nome == nome && &f == &origem)) continue;
            int nivel = 0;
            // Starts on the opening parenthesis that the pattern ended with, so the depth is 1
            // after the first step and returns to 0 at its partner.
            qsizetype j = c.capturedEnd() - 1;
            for (; j < f.codigo.size(); ++j) {
                if (f.codigo[j] == QLatin1Char('(')) ++nivel;
                if (f.codigo[j] == QLatin1Char(')') && --nivel == 0) break;
            }
            v.push_back({&f, chamador, c.capturedStart(), j});
        }
    }
    return v;
}

// Follows includes from file to file and remembers the answer per file. The returned reference
// stays good while other files are added, because a std::map doesn't move its entries.
const std::set<QString>& alcancados(const Fonte& f)
{
    static std::map<QString, std::set<QString>> memoria;
    if (const auto i = memoria.find(f.arquivo); i != memoria.end()) return i->second;
    std::set<QString>& r = memoria[f.arquivo];
    static const QRegularExpression INCLUI(QStringLiteral(R"x(^\s*#\s*include\s*"([^"]+)")x"),
                                           QRegularExpression::MultilineOption);
    std::vector<const Fonte*> pendentes{&f};
    r.insert(f.arquivo);
    while (!pendentes.empty()) {
        const Fonte* atual = pendentes.back();
        pendentes.pop_back();
        const QString pasta = atual->arquivo.section(QLatin1Char('/'), 0, -2);
        // Uses the original text: in codigo the insides of the quotes are blanked and the included
        // path would be lost.
        for (auto m = INCLUI.globalMatch(atual->original); m.hasNext();) {
            const QString incluido = m.next().captured(1);
            // Tries the path from src first and then from the including file's folder; the first
            // one loaded wins. An include that matches neither, such as one of a library, is
            // ignored.
            for (const QString& candidato : {QStringLiteral("src/") + incluido, pasta + QLatin1Char('/') + incluido}) {
                const Fonte* alvo = fonteDe(QDir::cleanPath(candidato));
                if (!alvo) continue;
                // Only a file seen for the first time is queued, so headers that include each
                // other don't keep the loop running.
                if (r.insert(alvo->arquivo).second) pendentes.push_back(alvo);
                break;
            }
        }
    }
    return r;
}

// Compares the whole relative path and gives nullptr for anything not loaded from src, which the
// callers take to mean that there is no such source.
const Fonte* fonteDe(const QString& arquivo)
{
    for (const Fonte& f : FONTES())
        if (f.arquivo == arquivo) return &f;
    return nullptr;
}

// The functions that call the owners' writers (a writer: a function of an owner's source with
// statements of its own), and then those that call, in their own file, a function that does.
std::vector<Delegacao> delegacoes(const std::vector<Escrita>& escritas)
{
    std::map<QString, std::set<QString>> escritores;  // namespace -> the owner's writers
    std::map<QString, QString> arquivoDoEspaco;
    for (const Dono& d : DONOS()) {
        // The owner's namespace is taken to be its file's base name: "src/x/ordens.cpp" gives
        // "ordens", and calls are then looked for as "ordens::name(".
        const QString espaco = d.arquivo.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        arquivoDoEspaco[espaco] = d.arquivo;
        for (const Escrita& e : escritas)
            if (e.arquivo == d.arquivo) escritores[espaco].insert(e.funcao);
    }
    // Without owners the list of names in the pattern below would be empty, and it would then
    // match calls qualified by any name.
    if (arquivoDoEspaco.empty()) return {};
    QStringList espacos;
    for (const auto& [espaco, arquivo] : arquivoDoEspaco) espacos << QRegularExpression::escape(espaco);
    const QRegularExpression CHAMADA(QStringLiteral(R"x(\b(%1)::(\w+)\s*\()x").arg(espacos.join(u'|')));
    std::vector<Delegacao> v;
    for (const Fonte& f : FONTES()) {
        if (std::any_of(DONOS().begin(), DONOS().end(), [&](const Dono& d) { return d.arquivo == f.arquivo; }))
            continue;
        // each function of the file with the owners' writers it reaches
        std::map<const Funcao*, std::set<std::pair<QString, QString>>> alcanca;
        // First the direct calls: a body that contains "espaco::name(" counts when that name is
        // among the owner's functions found writing.
        for (const Funcao& fn : f.funcoes) {
            const QString corpo = f.codigo.mid(fn.inicio, fn.fim - fn.inicio);
            for (auto m = CHAMADA.globalMatch(corpo); m.hasNext();) {
                const auto c = m.next();
                if (escritores[c.captured(1)].count(c.captured(2)))
                    alcanca[&fn].insert({arquivoDoEspaco[c.captured(1)], c.captured(2)});
            }
        }
        // Passes the writers on to callers within the file until a pass adds nothing. Suppose c
        // calls b, b calls a, a calls the owner, and they stand in the order c, b, a: the first
        // pass reaches b, the second c, and the third ends it. The sets only grow and are limited,
        // so the loop stops.
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (const Funcao& fn : f.funcoes) {
                const QString corpo = f.codigo.mid(fn.inicio, fn.fim - fn.inicio);
                for (const Funcao& g : f.funcoes) {
                    if (&g == &fn || !alcanca.count(&g)) continue;
                    const QRegularExpression chama(
                        QStringLiteral(R"x((?<![\w.:])(?<!->)%1\s*\()x").arg(QRegularExpression::escape(g.nome)));
                    if (!chama.match(corpo).hasMatch()) continue;
                    // The size before the insertion tells whether it added anything; merely
                    // finding the call again must not set mudou, or the loop would not end.
                    const auto antes = alcanca[&fn].size();
                    const auto deG = alcanca[&g];
                    alcanca[&fn].insert(deG.begin(), deG.end());
                    mudou = mudou || alcanca[&fn].size() != antes;
                }
            }
        }
        for (const auto& [fn, donos] : alcanca)
            for (const auto& [arquivo, funcao] : donos) v.push_back({f.arquivo, fn->nome, arquivo, funcao});
    }
    return v;
}

}  // namespace

// Runs in a fixed order: statements that name their tables, then those built for a given table,
// then the delegations, which need the finished list of writes, and last the sorting. A statement
// whose table can't be settled goes to semTabela rather than being dropped.
const Varredura& VARREDURA()
{
    static const Varredura varredura = [] {
        Varredura r;
        std::vector<Dinamica> dinamicas;
        for (const Fonte& f : FONTES()) {
            for (const Literal& l : f.literais) {
                // every table each statement writes, wherever it stands in it (leitura_sql.h)
                bool dada = false;
                for (const leitura_sql::Comando& c : leitura_sql::lerComandos(l.texto)) {
                    for (const leitura_sql::Tabela& t : c.tabelas) {
                        if (!t.escreve()) continue;
                        // Only noted here and queued once after the loop, so a text with several
                        // given tables is traced a single time.
                        if (t.dada()) {
                            dada = true;
                        } else if (ESQUEMA().registros.count(t.nome)) {
                            const Funcao* fn = funcaoEm(f, l.inicio);
                            // The position within the statement is mapped back to the source, so
                            // the line is the one the table's name stands on, even when the text
                            // is joined from several literals. A text outside any function gets an
                            // empty function name.
                            r.escritas.push_back({f.arquivo, linhaDe(f, leitura_sql::naFonte(l, c.inicio + t.posicao)),
                                                  fn ? fn->nome : QString(), t.nome, c.texto});
                        }
                    }
                }
                if (dada) dinamicas.push_back({&f, l.inicio, l.texto});
            }
        }
        for (const Dinamica& d : dinamicas) {
            const Fonte& f = *d.fonte;
            const Funcao* fn = funcaoEm(f, d.posicao);
            const int linha = linhaDe(f, d.posicao);
            const auto semTabela = [&] {
                r.semTabela << QStringLiteral("%1:%2: %3").arg(f.arquivo).arg(linha).arg(d.texto.simplified());
            };
            // Outside a function there is no body and no caller to search for the table.
            if (!fn) {
                semTabela();
                continue;
            }
            const auto escrever = [&](const Fonte& onde, const Funcao& quem, int emLinha,
                                      const std::set<QString>& tabelas) {
                // One write per table, under the function and line passed in, which may be those
                // of a caller. An empty set records nothing.
                for (const QString& t : tabelas) r.escritas.push_back({onde.arquivo, emLinha, quem.nome, t, d.texto});
            };
            // The nearest evidence comes first: tables named in the function's own body. All
            // record tables named there count, since the scan can't tell which of them ends up in
            // the text.
            const Nomeadas proprias = nomeadas(f, fn->inicio, fn->fim);
            if (proprias.algumaTabela) {
                escrever(f, *fn, linha, proprias.registros);
                continue;
            }
            const auto declarada =
                std::find_if(TABELAS_DECLARADAS().begin(), TABELAS_DECLARADAS().end(), [&](const TabelasDeclaradas& t) {
                    return f.arquivo == QLatin1String(t.arquivo) && fn->nome == QLatin1String(t.funcao);
                });
            if (declarada != TABELAS_DECLARADAS().end()) {
                std::set<QString> tabelas;
                for (const char* t : declarada->tabelas)
                    if (ESQUEMA().registros.count(QString::fromLatin1(t))) tabelas.insert(QString::fromLatin1(t));
                escrever(f, *fn, linha, tabelas);
                continue;
            }
            // a helper: each call of it names its tables; else the helper's file does (a catalogue
            // of tables it reads); else the calling function does (or, a helper itself, its callers)
            const Nomeadas doArquivo = nomeadas(f, 0, f.codigo.size());
            bool catalogo = false, alguma = false;
            // A work list of helpers with their distance from the statement's function. It grows
            // while it is walked, hence the loop by index.
            std::vector<std::pair<std::pair<const Fonte*, const Funcao*>, int>> auxiliares{{{&f, fn}, 0}};
            std::set<std::pair<const Fonte*, const Funcao*>> vistos{{&f, fn}};
            for (size_t k = 0; k < auxiliares.size(); ++k) {
                // Copied, not referenced: the push_back below may move the vector's storage while
                // the pair is still in use.
                const auto [auxiliar, profundidade] = auxiliares[k];
                for (const Chamada& c : chamadas(*auxiliar.first, *auxiliar.second)) {
                    // Set for any call found, however it is settled. If it stays false, nothing
                    // calls the function, and the decision after the loop rests on its file alone.
                    alguma = true;
                    const Nomeadas nosArgumentos = nomeadas(*c.fonte, c.de, c.ate);
                    if (nosArgumentos.algumaTabela) {
                        // The write is charged to the caller and to the line of the call, because
                        // that is where the table is chosen.
                        escrever(*c.fonte, *c.chamador, linhaDe(*c.fonte, c.de), nosArgumentos.registros);
                        continue;
                    }
                    // a caller that hands on a table it was given (its parameter as the first
                    // argument, where the helpers take their table) is a helper too
                    QString primeiro;
                    {
                        int nivel = 0;
                        for (qsizetype k = c.de; k < c.ate; ++k) {
                            const QChar q = c.fonte->codigo[k];
                            if (q == QLatin1Char('(') || q == QLatin1Char('{') || q == QLatin1Char('<')) {
                                if (nivel++ == 0 && q == QLatin1Char('(')) continue;
                            }
                            if (q == QLatin1Char(')') || q == QLatin1Char('}') || q == QLatin1Char('>')) --nivel;
                            if (q == QLatin1Char(',') && nivel == 1) break;
                            primeiro += q;
                        }
                    }
                    // Unnamed parameters are skipped, as an empty name would reduce the pattern to
                    // a bare word boundary. A name followed by a dot, an arrow or a bracket only
                    // supplies a part of itself and doesn't match.
                    const bool repassa = std::any_of(
                        c.chamador->parametros.begin(), c.chamador->parametros.end(), [&](const QString& p) {
                            return !p.isEmpty() &&
                                   QRegularExpression(QStringLiteral("\\b%1\\b(?!\\s*(\\.|->|\\[))").arg(p))
                                       .match(primeiro)
                                       .hasMatch();
                        });
                    if (repassa) {
                        // Callers are followed at most three steps away from the function that
                        // holds the statement, and vistos keeps helpers that call each other from
                        // being visited again.
                        if (profundidade < 3 && vistos.insert({c.fonte, c.chamador}).second)
                            auxiliares.push_back({{c.fonte, c.chamador}, profundidade + 1});
                        continue;
                    }
                    // a member called through an object names its table or is another class's
                    if (auxiliar.second->membro) continue;
                    // The call itself names nothing, so the tables named anywhere in the caller's
                    // body are taken instead, as was done for the function itself.
                    const Nomeadas noChamador = nomeadas(*c.fonte, c.chamador->inicio, c.chamador->fim);
                    if (noChamador.algumaTabela) {
                        escrever(*c.fonte, *c.chamador, linhaDe(*c.fonte, c.de), noChamador.registros);
                    } else if (doArquivo.algumaTabela) {
                        // Only noted, so that several such callers don't record the file's tables
                        // repeatedly; the write is added once after the loop.
                        catalogo = true;
                    } else {
                        r.semTabela << QStringLiteral("%1:%2: %3 (called by %4)")
                                           .arg(f.arquivo)
                                           .arg(linha)
                                           .arg(d.texto.simplified(), c.chamador->nome);
                    }
                }
            }
            // A catalogue's tables are charged to the helper itself, at the statement's line. The
            // same holds for a helper without callers whose file names tables; with neither
            // callers nor tables, the statement is reported.
            if (catalogo || (!alguma && doArquivo.algumaTabela)) escrever(f, *fn, linha, doArquivo.registros);
            else if (!alguma) semTabela();
        }
        r.delegacoes = delegacoes(r.escritas);
        // Sorting must come before the removal below, which only compares neighbours, and both
        // must use the same four fields. The statement's text is not among them, so two statements
        // on one line that write the same table from the same function become one entry.
        std::sort(r.escritas.begin(), r.escritas.end(), [](const Escrita& a, const Escrita& b) {
            return std::tie(a.arquivo, a.linha, a.funcao, a.tabela) < std::tie(b.arquivo, b.linha, b.funcao, b.tabela);
        });
        r.escritas.erase(std::unique(r.escritas.begin(), r.escritas.end(),
                                     [](const Escrita& a, const Escrita& b) {
                                         return std::tie(a.arquivo, a.linha, a.funcao, a.tabela) ==
                                                std::tie(b.arquivo, b.linha, b.funcao, b.tabela);
                                     }),
                         r.escritas.end());
        return r;
    }();
    return varredura;
}

// Hands the stored sources back to leitura_sql in its own type, so that texts put together in
// several steps can be checked without reading the files again.
const std::vector<TextoMontado>& TEXTOS_MONTADOS()
{
    static const std::vector<TextoMontado> textos = [] {
        std::vector<TextoMontado> v;
        for (const Fonte& f : FONTES()) {
            std::vector<std::pair<qsizetype, qsizetype>> corpos;
            // The end is one past the closing brace, so the span takes in the whole body.
            for (const Funcao& fn : f.funcoes) corpos.push_back({fn.inicio, fn.fim + 1});
            leitura_sql::Fonte lida;
            lida.original = f.original;
            lida.codigo = f.codigo;
            lida.trechos = f.literais;
            for (const leitura_sql::Montagem& m : leitura_sql::textosMontados(lida, corpos)) {
                const Funcao* fn = funcaoEm(f, m.inicio);
                // The last member turns a position in the assembled text into a source line when
                // asked. It holds the source by reference, since FONTES keeps it, but copies m,
                // which is gone once the loop ends.
                v.push_back({f.arquivo, fn ? fn->nome : QString(), m.texto,
                             [&f, m](qsizetype p) { return linhaDe(f, leitura_sql::naFonte(m, p)); }});
            }
        }
        return v;
    }();
    return textos;
}

// Searches all sources afresh on each call, by name alone: unlike chamadas it doesn't ask which
// header declares the function. A qualifier belongs to the match, so "services::gravar(" is
// reported from "services" on. Names directly after a dot are left out.
std::vector<ChamadaNomeada> CHAMADAS_DE(const QString& nome)
{
    std::vector<ChamadaNomeada> v;
    const QRegularExpression chamada(
        QStringLiteral(R"x((?<![\w.])(?:\w+::)*%1\s*\()x").arg(QRegularExpression::escape(nome)));
    for (const Fonte& f : FONTES()) {
        for (auto m = chamada.globalMatch(f.codigo); m.hasNext();) {
            const auto c = m.next();
            const Funcao* fn = funcaoEm(f, c.capturedStart());
            if (!fn || fn->nome == nome) continue;  // a declaration, or the function itself
            int nivel = 0;
            // Begins on the opening parenthesis and stops on the one that closes it. Parentheses
            // inside texts can't upset the count, because codigo has them blanked.
            qsizetype fim = c.capturedEnd() - 1;
            for (; fim < f.codigo.size(); ++fim) {
                if (f.codigo[fim] == QLatin1Char('(')) ++nivel;
                if (f.codigo[fim] == QLatin1Char(')') && --nivel == 0) break;
            }
            ChamadaNomeada n{f.arquivo,
                             linhaDe(f, c.capturedStart()),
                             fn->nome,
                             {},
                             f.codigo.mid(c.capturedStart(), fim - c.capturedStart() + 1)};
            // Gathers the literals between the name and the closing parenthesis, including those
            // inside nested calls, in the order they stand. The call's own text comes from codigo,
            // so this list is the only place where their words appear.
            for (const Literal& l : f.literais)
                if (l.inicio > c.capturedStart() && l.inicio < fim) n.literais << l.texto;
            v.push_back(n);
        }
    }
    return v;
}

// The text runs from brace to brace, both included, and the line is that of the opening brace, not
// of the name. Being cut from codigo, it has comments and the insides of strings blanked.
std::vector<CorpoDeFuncao> CORPOS_DAS_FUNCOES()
{
    std::vector<CorpoDeFuncao> v;
    for (const Fonte& f : FONTES())
        for (const Funcao& fn : f.funcoes)
            v.push_back({f.arquivo, fn.nome, linhaDe(f, fn.inicio), f.codigo.mid(fn.inicio, fn.fim - fn.inicio + 1)});
    return v;
}

// Joins the tables the function writes itself with those of the owners' writers it reaches.
// Functions are matched by file and name, so overloads in one file share one answer, and an
// unknown name gives an empty set.
std::set<QString> TABELAS_DA_FUNCAO(const QString& arquivo, const QString& funcao)
{
    std::set<QString> t;
    for (const Escrita& e : VARREDURA().escritas)
        if (e.arquivo == arquivo && e.funcao == funcao) t.insert(e.tabela);
    for (const Delegacao& d : VARREDURA().delegacoes)
        if (d.arquivo == arquivo && d.funcao == funcao)
            for (const Escrita& e : VARREDURA().escritas)
                if (e.arquivo == d.donoArquivo && e.funcao == d.donoFuncao) t.insert(e.tabela);
    return t;
}

}  // namespace registros
