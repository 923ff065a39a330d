// The texts of the codes the screens show beside their words. A unit's situation codes: every code
// the program writes into a position's order situation (SIT_OS) or product situation (S_PROD), and
// every code the demo's units hold, has its row in the code table the screens show beside it
// (osztr_sitos, osztr_sitproduto) among the installation's rows. And every other code table a
// screen reads words from (a statement that looks a record's code up in it: "JOIN osztr_sts S ON
// S.STS = A.STS", "(SELECT R.NOME_RSTR FROM os_arquivo_restricao_rstr R WHERE R.RSTR = K.RSTR)"):
// each code the program writes into the record's column (a literal of its statements, the
// desk's restrictions) and each code the installation's and the demo's rows hold there has its
// row, so that no screen shows a code with an empty text box beside it.

#include "support/suporte.h"

#include "leitura_sql.h"
#include "tabela_status.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <map>
#include <set>
#include <tuple>

namespace {

using estradas::tabela::lerArquivo;
using estradas::tabela::RAIZ;

// The codes a text holds: every number in quotes or standing alone.
void numerosDe(const QString& texto, std::set<QString>& codigos)
{
    static const QRegularExpression NUMERO(QStringLiteral(R"x(\b(\d+)\b)x"));
    for (auto m = NUMERO.globalMatch(texto); m.hasNext();) codigos.insert(QString::number(m.next().captured(1).toLongLong()));
}

// The top-level items of a brace-enclosed list, `texto` from its opening brace: each item's text,
// split at the commas outside any bracket and string.
QStringList itens(const QString& texto, qsizetype inicio)
{
    QStringList r;
    int profundidade = 0;
    bool emTexto = false;
    QString atual;
    for (qsizetype i = inicio; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (emTexto) {
            atual += c;
            if (c == QLatin1Char('\\')) atual += texto[++i];
            else if (c == QLatin1Char('"')) emTexto = false;
            continue;
        }
        if (c == QLatin1Char('"')) emTexto = true;
        if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
            if (++profundidade == 1) continue;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) {
            if (--profundidade == 0) {
                if (!atual.trimmed().isEmpty()) r << atual.trimmed();
                return r;
            }
        } else if (c == QLatin1Char(',') && profundidade == 1) {
            r << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    return r;
}

struct Escritos {
    std::map<QString, QStringList> sitos, sprod;  // code: who writes it
};

Escritos escritosDasFontes()
{
    Escritos e;
    auto anotar = [](std::map<QString, QStringList>& m, const QString& texto, const QString& quem) {
        std::set<QString> codigos;
        numerosDe(texto, codigos);
        for (const QString& c : codigos) m[c] << quem;
    };
    // the statements' literal situations on the position ("SIT_OS = 7", "S_PROD = 1")
    static const QRegularExpression LITERAL(QStringLiteral(R"x("[^"]*\b(SIT_OS|S_PROD)\s*=\s*'?(\d+)'?)x"));
    for (const char* arquivo :
         {"src/service/bench/bancada_registros.cpp", "src/billing/estorno_rmx.cpp", "src/billing/registros_rmx.cpp"}) {
        const QString texto = lerArquivo(RAIZ + "/" + arquivo);
        for (auto m = LITERAL.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            (a.captured(1) == QLatin1String("SIT_OS") ? e.sitos : e.sprod)[a.captured(2)] << QString::fromLatin1(arquivo);
        }
    }
    // the positions the program inserts: INSERT INTO os_arquivo_posicao (…, SIT_OS, S_PROD, …) VALUES (…)
    {
        static const QRegularExpression JUNCAO(QStringLiteral(R"x("\s*")x"));
        static const QRegularExpression INSERCAO(
            QStringLiteral(R"x(INSERT\s+INTO\s+os_arquivo_posicao\s*\(([^)]*)\)\s*VALUES\s*\(([^)]*)\))x"),
            QRegularExpression::CaseInsensitiveOption);
        const QString arquivo = QStringLiteral("src/service/bench/bancada_registros.cpp");
        const QString texto = lerArquivo(RAIZ + "/" + arquivo).remove(JUNCAO);
        for (auto m = INSERCAO.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            const QStringList colunas = a.captured(1).split(QLatin1Char(','));
            const QStringList valores = a.captured(2).split(QLatin1Char(','));
            for (qsizetype i = 0; i < colunas.size() && i < valores.size(); ++i) {
                const QString coluna = colunas[i].trimmed().toUpper(), valor = valores[i].trimmed().remove(QLatin1Char('\''));
                if (valor.isEmpty() || !valor[0].isDigit()) continue;
                if (coluna == QLatin1String("SIT_OS")) e.sitos[valor] << arquivo;
                if (coluna == QLatin1String("S_PROD")) e.sprod[valor] << arquivo;
            }
        }
    }
    // the bench's rule: Decisao{status, order situation, product situation}
    {
        static const QRegularExpression DECISAO(QStringLiteral(R"x(Decisao\{\s*\d+\s*,\s*(\d+)\s*,\s*(\d+)\s*\})x"));
        const QString texto = lerArquivo(RAIZ + "/src/service/bench/bancada_status.cpp");
        for (auto m = DECISAO.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            e.sitos[a.captured(1)] << QStringLiteral("the bench's rule");
            e.sprod[a.captured(2)] << QStringLiteral("the bench's rule");
        }
    }
    // the order maintenance's rule: situacoes("order", "product")
    {
        static const QRegularExpression SITUACOES(QStringLiteral(R"x(situacoes\("(\d+)",\s*"(\d+)"\))x"));
        const QString texto = lerArquivo(RAIZ + "/src/service/orders/manutencao_os.cpp");
        for (auto m = SITUACOES.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            e.sitos[a.captured(1)] << QStringLiteral("the order maintenance's rule");
            e.sprod[a.captured(2)] << QStringLiteral("the order maintenance's rule");
        }
    }
    // the supervisor desk's decision table: {queue, condition, status, order situation, product
    // situation, …}
    {
        const QString texto = lerArquivo(RAIZ + "/src/service/supervisor/mesa_supervisor.cpp");
        const qsizetype inicio = texto.indexOf(QStringLiteral("std::vector<Linha> LINHAS = {"));
        if (inicio >= 0) {
            const qsizetype lista = texto.indexOf(QLatin1Char('{'), inicio);
            for (const QString& linha : itens(texto, lista)) {
                const qsizetype abre = linha.indexOf(QLatin1Char('{'));
                if (abre < 0) continue;
                const QStringList campos = itens(linha, abre);
                if (campos.size() < 5) continue;
                anotar(e.sitos, campos[3], QStringLiteral("the supervisor desk's table"));
                anotar(e.sprod, campos[4], QStringLiteral("the supervisor desk's table"));
            }
        }
    }
    return e;
}

class TextosCodigos : public suporte::Teste {};

// Every situation code the program writes or the demo's units hold has its text, and so has
// every status the demo's records stand at.
TEST_F(TextosCodigos, EverySituationCodeWrittenOrHeldHasItsText)
{
    const Escritos escritos = escritosDasFontes();
    // the reading of the sources finds what it must, or the check checks nothing
    EXPECT_TRUE(escritos.sitos.count("7") && escritos.sitos.count("17") && escritos.sitos.count("3"));
    EXPECT_TRUE(escritos.sprod.count("1") && escritos.sprod.count("3") && escritos.sprod.count("5"));
    EXPECT_GE(escritos.sitos.size(), 6u) << "the supervisor desk's table was not read";

    std::map<QString, QStringList> sitos = escritos.sitos, sprod = escritos.sprod;
    suporte::carregarDemo();
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT DISTINCT CAST(SIT_OS AS CHAR) AS C FROM os_arquivo_posicao WHERE SIT_OS IS NOT NULL"));
         !rs.eof(); rs.moveNext())
        sitos[rs["C"].texto()] << QStringLiteral("the demo's units");
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT DISTINCT CAST(S_PROD AS CHAR) AS C FROM os_arquivo_posicao WHERE S_PROD IS NOT NULL"));
         !rs.eof(); rs.moveNext())
        sprod[rs["C"].texto()] << QStringLiteral("the demo's units");

    // the installation's rows alone: the demo adds none of these texts
    const struct {
        const char* tabela;
        const char* coluna;
        const std::map<QString, QStringList>& codigos;
    } tabelas[] = {{"osztr_sitos", "SIT_OS", sitos}, {"osztr_sitproduto", "S_PROD", sprod}};
    QStringList faltam;
    for (const auto& t : tabelas) {
        for (const auto& [codigo, quem] : t.codigos) {
            const auto rs = suporte::consultar(
                QStringLiteral("SELECT COUNT(*) AS N, MIN(SITUACAO) AS T FROM %1 WHERE %2 = ? AND SIT_REG = 'E'")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.coluna)),
                {codigo});
            if (rs["N"].inteiro() != 1 || rs["T"].texto().trimmed().isEmpty())
                faltam << QStringLiteral("%1 %2 has %3 live rows with a text in %4, and %5 write(s) or hold(s) it")
                              .arg(QLatin1String(t.coluna), codigo)
                              .arg(rs["N"].inteiro())
                              .arg(QLatin1String(t.tabela), quem.join(QStringLiteral(", ")));
        }
    }
    // the statuses the demo's protocols, units and external-repair records stand at
    for (const char* tabela : {"derec_rmr", "os_arquivo_posicao", "os_ctrlepf"})
        for (auto rs = suporte::consultar(QStringLiteral("SELECT DISTINCT T.SPS FROM %1 T WHERE T.SPS IS NOT NULL AND NOT "
                                                         "EXISTS (SELECT 1 FROM ztr_status Z WHERE Z.SPS = T.SPS)")
                                              .arg(QLatin1String(tabela)));
             !rs.eof(); rs.moveNext())
            faltam << QStringLiteral("SPS %1 has no ztr_status row, and the demo's %2 holds it")
                          .arg(rs["SPS"].texto(), QLatin1String(tabela));
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// A table's name as the database knows it: the statements write them in any case.
QString nomeTabela(const QString& t)
{
    return t.toUpper().remove(QLatin1Char('`'));
}

// The code tables: those the code tables' schema declares, those whose name says they are one (a
// "ZTR" in it) and those the installation's rows fill.
std::set<QString> tabelasDeCodigos()
{
    std::set<QString> r;
    static const QRegularExpression CRIA(QStringLiteral(R"x(CREATE\s+TABLE\s+`?(\w+))x"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression INSERE(QStringLiteral(R"x((?:INSERT(?:\s+IGNORE)?|REPLACE)\s+INTO\s+`?(\w+))x"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QFileInfo& f : QDir(RAIZ + "/db/schema").entryInfoList({"*.sql"}, QDir::Files)) {
        const bool codigos = f.fileName().contains(QLatin1String("code_tables"));
        for (auto m = CRIA.globalMatch(lerArquivo(f.filePath())); m.hasNext();) {
            const QString t = nomeTabela(m.next().captured(1));
            if (codigos || t.contains(QLatin1String("ZTR"))) r.insert(t);
        }
    }
    for (const QFileInfo& f : QDir(RAIZ + "/db/install").entryInfoList({"*.sql"}, QDir::Files))
        for (auto m = INSERE.globalMatch(lerArquivo(f.filePath())); m.hasNext();) r.insert(nomeTabela(m.next().captured(1)));
    return r;
}

// A code table's key column looked up from a record's column.
struct Busca {
    QString tabela, chave;
    bool operator<(const Busca& o) const { return std::tie(tabela, chave) < std::tie(o.tabela, o.chave); }
};
struct Coluna {
    QString tabela, coluna;
    bool operator<(const Coluna& o) const { return std::tie(tabela, coluna) < std::tie(o.tabela, o.coluna); }
};

// A look-up of a record's column in a code table: a file that makes it, and the code table's
// columns the statements that make it read (its words, and what else they take with them).
struct Leitura {
    QString onde;
    std::set<QString> colunas;
};

struct LidoDasFontes {
    std::map<Busca, std::map<Coluna, Leitura>> buscas;      // code table: the record columns, as they are looked up
    std::map<Coluna, std::map<QString, QString>> escritos;  // record column: the literal codes written, with the file
};

// The values of an INSERT's list, split at its commas outside brackets and strings.
QStringList valoresDe(const QString& lista)
{
    QStringList r;
    QString atual;
    int nivel = 0;
    bool texto = false;
    for (const QChar c : lista) {
        if (c == QLatin1Char('\'')) texto = !texto;
        if (!texto && c == QLatin1Char('(')) ++nivel;
        if (!texto && c == QLatin1Char(')')) --nivel;
        if (!texto && nivel == 0 && c == QLatin1Char(',')) {
            r << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    r << atual.trimmed();
    return r;
}

// A literal code: a number, quoted or not ("0" and "" are no code).
QString codigoLiteral(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) v = v.mid(1, v.size() - 2);
    static const QRegularExpression NUMERO(QStringLiteral(R"x(^\d+$)x"));
    if (!NUMERO.match(v).hasMatch()) return {};
    const QString c = QString::number(v.toLongLong());
    return c == QLatin1String("0") ? QString() : c;
}

LidoDasFontes lerFontes(const std::set<QString>& codigos)
{
    LidoDasFontes r;
    static const QRegularExpression IGUAL(QStringLiteral(R"x(\b(\w+)\.`?(\w+)`?\s*=\s*(\w+)\.`?(\w+)`?)x"));
    static const QRegularExpression INSERCAO(
        QStringLiteral(R"x(^(?:INSERT(?:\s+IGNORE)?|REPLACE)\s+INTO\s+`?(\w+)`?\s*\(([^)]*)\)\s*VALUES\s*\((.*)\))x"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression ATRIBUICAO(QStringLiteral(R"x((?:\b(\w+)\.)?`?\b(\w+)`?\s*=\s*('?\d+'?)(?=\s*(?:,|$|WHERE\b)))x"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression FRAGMENTO(QStringLiteral(R"x(^\s*(\w+)\s*=\s*('?\d+'?)\s*$)x"));
    std::vector<std::tuple<QString, QString, QString>> fragmentos;  // column, code, file
    QDirIterator it(RAIZ + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString arquivo = QDir(RAIZ).relativeFilePath(caminho);
        const leitura_sql::Fonte fonte = leitura_sql::lerFonte(lerArquivo(caminho));
        for (const leitura_sql::Trecho& t : fonte.trechos) {
            // a code looked up: the aliases of the text's SELECTs, sub-selects included
            if (t.texto.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
                std::map<QString, QString> apelidos;
                for (const leitura_sql::Consulta& c : leitura_sql::lerConsultas(t.texto))
                    for (const leitura_sql::Tabela& tb : c.tabelas) {
                        if (tb.dada()) continue;
                        apelidos[tb.nome] = tb.nome;
                        if (!tb.apelido.isEmpty()) apelidos[tb.apelido] = tb.nome;
                    }
                // the columns the text reads of a table by its alias ("B.CST_ICMS")
                const auto lidas = [&t](const QString& apelido) {
                    std::set<QString> r;
                    const QRegularExpression COLUNA(QStringLiteral(R"x(\b%1\.`?(\w+))x").arg(QRegularExpression::escape(apelido)),
                                                    QRegularExpression::CaseInsensitiveOption);
                    for (auto m = COLUNA.globalMatch(t.texto); m.hasNext();) r.insert(m.next().captured(1).toUpper());
                    return r;
                };
                const auto buscar = [&](const Coluna& codigo, const Coluna& registro, const QString& apelido) {
                    Leitura& l = r.buscas[{codigo.tabela, codigo.coluna}][registro];
                    if (l.onde.isEmpty()) l.onde = arquivo;
                    for (const QString& c : lidas(apelido)) l.colunas.insert(c);
                };
                for (auto m = IGUAL.globalMatch(t.texto); m.hasNext();) {
                    const auto a = m.next();
                    const auto t1 = apelidos.find(a.captured(1).toUpper()), t2 = apelidos.find(a.captured(3).toUpper());
                    if (t1 == apelidos.end() || t2 == apelidos.end()) continue;
                    const Coluna c1{t1->second, a.captured(2).toUpper()}, c2{t2->second, a.captured(4).toUpper()};
                    const bool codigo1 = codigos.count(c1.tabela), codigo2 = codigos.count(c2.tabela);
                    if (codigo1 && !codigo2) buscar(c1, c2, a.captured(1));
                    if (codigo2 && !codigo1) buscar(c2, c1, a.captured(3));
                }
            }
            // a code written: a literal in an INSERT's values or an UPDATE's assignments
            for (const leitura_sql::Comando& c : leitura_sql::lerComandos(t.texto)) {
                if (const auto m = INSERCAO.match(c.texto); m.hasMatch()) {
                    const QStringList colunas = m.captured(2).split(QLatin1Char(','));
                    const QStringList valores = valoresDe(m.captured(3));
                    for (qsizetype i = 0; i < colunas.size() && i < valores.size(); ++i)
                        if (const QString v = codigoLiteral(valores[i]); !v.isEmpty())
                            r.escritos[{nomeTabela(m.captured(1)), nomeTabela(colunas[i].trimmed())}].emplace(v, arquivo);
                }
                if (c.verbo != QLatin1String("UPDATE")) continue;
                const qsizetype set = c.texto.indexOf(QLatin1String(" SET "), 0, Qt::CaseInsensitive);
                if (set < 0) continue;
                for (auto m = ATRIBUICAO.globalMatch(c.texto, set); m.hasNext();) {
                    const auto a = m.next();
                    const QString v = codigoLiteral(a.captured(3));
                    if (v.isEmpty()) continue;
                    for (const leitura_sql::Tabela& tb : c.tabelas)
                        if (tb.altera && (a.captured(1).isEmpty() || a.captured(1).toUpper() == tb.apelido ||
                                          a.captured(1).toUpper() == tb.nome))
                            r.escritos[{tb.nome, a.captured(2).toUpper()}].emplace(v, arquivo);
                }
            }
            // an assignment handed to a writer by itself ("S_PROD = 1")
            if (const auto m = FRAGMENTO.match(t.texto); m.hasMatch())
                if (const QString v = codigoLiteral(m.captured(2)); !v.isEmpty())
                    fragmentos.emplace_back(m.captured(1).toUpper(), v, arquivo);
        }
    }
    // a fragment writes the column of that name of every record a code table names it for
    for (const auto& [busca, colunas] : r.buscas)
        for (const auto& [coluna, leitura] : colunas)
            for (const auto& [nome, v, arquivo] : fragmentos)
                if (nome == coluna.coluna) r.escritos[coluna].emplace(v, arquivo);
    return r;
}

// The codes a code table has no words for in the design: the screens show the code alone
// (docs/decisions.md, "Codes shown beside their words").
struct SemPalavras {
    const char* tabela;
    const char* codigo;
};
constexpr SemPalavras SEM_PALAVRAS[] = {
    // the restriction's situation the supervisor desk writes for a customer without the
    // customer-specific handling: 3 for the support code 19, 9 for any other
    {"OS_ARQUIVO_RESTRICAO_SITRSTR", "3"},
    {"OS_ARQUIVO_RESTRICAO_SITRSTR", "9"},
    // the ICMS tax situation of a remittance's items under the normal regime: which tax
    // situation an id stands for is the installation's fiscal table's
    {"FISCALZTR_CST_ICMS", "14"},
};

bool semPalavras(const QString& tabela, const QString& codigo)
{
    for (const SemPalavras& s : SEM_PALAVRAS)
        if (tabela == QLatin1String(s.tabela) && codigo == QLatin1String(s.codigo)) return true;
    return false;
}

// The count a statement answers.
long long numero(const QString& sql, const plataforma::Parametros& valores = {})
{
    return suporte::consultar(sql, valores).campo(0).inteiro();
}

// The key a code table is looked up by: its primary key, or its first column.
QString chaveDe(const QString& tabela)
{
    const auto rs = suporte::consultar(
        // (an invisible column is the server's surrogate key, never the code's)
        QStringLiteral("SELECT COLUMN_NAME AS C FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                       "UPPER(TABLE_NAME) = ? AND EXTRA NOT LIKE '%INVISIBLE%' "
                       "ORDER BY COLUMN_KEY = 'PRI' DESC, ORDINAL_POSITION LIMIT 1"),
        {tabela});
    return rs.eof() ? QString() : rs["C"].texto().toUpper();
}

bool existeTabela(const QString& tabela, const QString& coluna)
{
    return numero(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                          "DATABASE() AND UPPER(TABLE_NAME) = ? AND UPPER(COLUMN_NAME) = ?"),
                           {tabela, coluna}) > 0;
}

// The text columns of a table.
std::set<QString> colunasDeTexto(const QString& tabela)
{
    std::set<QString> r;
    for (auto rs = suporte::consultar(
             QStringLiteral("SELECT COLUMN_NAME AS C FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                            "AND UPPER(TABLE_NAME) = ? AND DATA_TYPE IN ('char', 'varchar', 'tinytext', 'text', "
                            "'mediumtext', 'longtext')"),
             {tabela});
         !rs.eof(); rs.moveNext())
        r.insert(rs["C"].texto().toUpper());
    return r;
}

// A code's words in its table: the text columns the look-up reads of it beside its key, or, where
// it names none, every text column of the row but the key and the row's state.
QStringList palavrasDe(const Busca& b, const Leitura& l)
{
    const std::set<QString> texto = colunasDeTexto(b.tabela);
    QStringList r;
    for (const QString& c : l.colunas)
        if (c != b.chave && c != QLatin1String("SIT_REG") && texto.count(c)) r << c;
    if (r.isEmpty())
        for (const QString& c : texto)
            if (c != b.chave && c != QLatin1String("SIT_REG")) r << c;
    return r;
}

// The condition that a row of the table has words in one of those columns.
QString comPalavras(const QString& apelido, const QStringList& palavras)
{
    QStringList r;
    for (const QString& c : palavras) r << QStringLiteral("TRIM(COALESCE(%1.%2, '')) <> ''").arg(apelido, c);
    return r.isEmpty() ? QStringLiteral("FALSE") : QLatin1Char('(') + r.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool temPalavras(const Busca& b, const QStringList& palavras, const QString& codigo)
{
    return numero(QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE CAST(T.%2 AS CHAR) = ? AND %3")
                      .arg(b.tabela, b.chave, comPalavras(QStringLiteral("T"), palavras)),
                  {codigo}) > 0;
}

// The codes the desk's restriction writer raises, and the situations it gives them.
std::map<Coluna, std::map<QString, QString>> restricoesDaMesa()
{
    std::map<Coluna, std::map<QString, QString>> r;
    const QString arquivo = QStringLiteral("src/service/supervisor/mesa_registros.cpp");
    const QString texto = lerArquivo(RAIZ + "/" + arquivo);
    static const QRegularExpression RESTRICAO(QStringLiteral(R"x(Restricao\{[^,]*,\s*(\d+)\s*,)x"));
    static const QRegularExpression SITUACAO(QStringLiteral(R"x(Situacao\{[^,]*,[^,]*,\s*(\d+)\s*\})x"));
    for (auto m = RESTRICAO.globalMatch(texto); m.hasNext();)
        r[{"OS_ARQUIVO_RESTRICAO", "RSTR"}].emplace(m.next().captured(1), arquivo);
    for (auto m = SITUACAO.globalMatch(texto); m.hasNext();)
        r[{"OS_ARQUIVO_RESTRICAO", "SIT_RSTR"}].emplace(m.next().captured(1), arquivo);
    return r;
}

// The processes the technician's bench writes into the unit's service history: the step each of
// its buttons records (its process codes, service/codigos.h).
std::map<Coluna, std::map<QString, QString>> processosDaBancada()
{
    std::map<Coluna, std::map<QString, QString>> r;
    const QString arquivo = QStringLiteral("src/service/codigos.h");
    static const QRegularExpression PROCESSO(QStringLiteral(R"x(Processo\s+PSE_BANCADA_\w+\{(\d+)\})x"));
    for (auto m = PROCESSO.globalMatch(lerArquivo(RAIZ + "/" + arquivo)); m.hasNext();)
        r[{"OS_ARQUIVO_SERVICO_RELDETALHE", "PSE"}].emplace(m.next().captured(1), arquivo);
    return r;
}

// Every code a screen shows beside its words has its row, with its words in the columns the
// screen reads of it: each code the program writes into a record's column that a screen looks up
// in a code table, and each one the installation's and the demo's rows hold there. A code written
// has its row among the installation's rows where the installation fills the table.
TEST_F(TextosCodigos, EveryCodeAScreenLooksUpInACodeTableHasItsRow)
{
    const std::set<QString> codigos = tabelasDeCodigos();
    LidoDasFontes lido = lerFontes(codigos);
    for (const auto& [coluna, escritos] : restricoesDaMesa()) lido.escritos[coluna].insert(escritos.begin(), escritos.end());
    for (const auto& [coluna, escritos] : processosDaBancada())
        lido.escritos[coluna].insert(escritos.begin(), escritos.end());
    // the reading finds what it must, or the check checks nothing
    ASSERT_TRUE((lido.buscas.count(Busca{"OSZTR_STS", "STS"})));
    ASSERT_TRUE((lido.buscas.count(Busca{"OS_ARQUIVO_RESTRICAO_RSTR", "RSTR"})));
    ASSERT_TRUE((lido.buscas.count(Busca{"OS_ARQUIVO_RESTRICAO_SITRSTR", "SIT_RSTR"})));
    EXPECT_TRUE((lido.escritos[Coluna{"DEREC_RMX_RELDADOS", "DEVM"}].count("11"))) << "an INSERT's literal was not read";
    EXPECT_TRUE((lido.escritos[Coluna{"OS_ARQUIVO_POSICAO", "S_PROD"}].count("1"))) << "a writer's fragment was not read";
    EXPECT_EQ((lido.escritos[Coluna{"OS_ARQUIVO_RESTRICAO", "RSTR"}].size()), 3u) << "the desk's restrictions were not read";
    EXPECT_EQ((lido.escritos[Coluna{"OS_ARQUIVO_SERVICO_RELDETALHE", "PSE"}].size()), 5u)
        << "the bench's processes were not read";

    // each look-up by the code table's key, of a record column the schema has
    struct Par {
        Busca busca;
        Coluna coluna;
        QString onde;
        QStringList palavras;  // the code table's columns that hold its words
    };
    std::vector<Par> pares;
    for (const auto& [busca, colunas] : lido.buscas) {
        if (chaveDe(busca.tabela) != busca.chave) continue;
        for (const auto& [coluna, leitura] : colunas)
            if (existeTabela(coluna.tabela, coluna.coluna))
                pares.push_back({busca, coluna, leitura.onde, palavrasDe(busca, leitura)});
    }
    ASSERT_GE(pares.size(), 40u);
    // the words are read where the screens read them: the history's process text, the workflow's
    // process caption, the ICMS situation's code
    const auto palavrasLidas = [&](const char* tabela, const char* coluna) {
        QStringList r;
        for (const Par& p : pares)
            if (p.busca.tabela == QLatin1String(tabela) && p.coluna.coluna == QLatin1String(coluna)) r << p.palavras;
        return r;
    };
    EXPECT_TRUE(palavrasLidas("MERIDANO_DOC_PSE_PROCESSO", "PSE").contains(QStringLiteral("PROCESSO")));
    EXPECT_TRUE(palavrasLidas("MERIDANO_DOC_PSE_PROCESSO", "PSE").contains(QStringLiteral("SEL")));
    EXPECT_TRUE(palavrasLidas("FISCALZTR_CST_ICMS", "IDCSTICMS").contains(QStringLiteral("CST_ICMS")));

    QStringList faltam;
    const auto faltar = [&](const Par& p, const QString& codigo, const QString& quem) {
        if (semPalavras(p.busca.tabela, codigo)) return;
        faltam << QStringLiteral("%1 %2 has no row with words (%7) in %3 (%4 looks %5.%1 up there), and %6")
                      .arg(p.coluna.coluna, codigo, p.busca.tabela, p.onde, p.coluna.tabela, quem,
                           p.palavras.join(QStringLiteral(", ")));
    };
    // the codes written, among the installation's rows where it fills the table
    std::set<QString> daInstalacao;
    for (const Par& p : pares)
        if (numero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(p.busca.tabela)) > 0)
            daInstalacao.insert(p.busca.tabela);
    const auto escritos = [&](bool instalacao) {
        for (const Par& p : pares) {
            if (daInstalacao.count(p.busca.tabela) != static_cast<size_t>(instalacao)) continue;
            const auto e = lido.escritos.find(p.coluna);
            if (e == lido.escritos.end()) continue;
            for (const auto& [codigo, arquivo] : e->second)
                if (!temPalavras(p.busca, p.palavras, codigo)) faltar(p, codigo, arquivo + QStringLiteral(" writes it"));
        }
    };
    escritos(true);
    suporte::carregarDemo();
    escritos(false);
    // the codes the installation's and the demo's rows hold
    for (const Par& p : pares)
        for (auto rs = suporte::consultar(
                 QStringLiteral("SELECT DISTINCT CAST(R.%2 AS CHAR) AS C FROM %1 R WHERE R.%2 IS NOT NULL AND "
                                "TRIM(R.%2) NOT IN ('', '0') AND NOT EXISTS (SELECT 1 FROM %3 T WHERE T.%4 = R.%2 "
                                "AND %5)")
                     .arg(p.coluna.tabela, p.coluna.coluna, p.busca.tabela, p.busca.chave,
                          comPalavras(QStringLiteral("T"), p.palavras)));
             !rs.eof(); rs.moveNext())
            faltar(p, rs["C"].texto(), QStringLiteral("the installation's or the demo's rows hold it"));
    faltam.removeDuplicates();
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
    // a code the design gives no words for is still one the program writes or holds
    for (const SemPalavras& s : SEM_PALAVRAS) {
        bool achado = false;
        for (const Par& p : pares)
            if (p.busca.tabela == QLatin1String(s.tabela)) {
                const auto e = lido.escritos.find(p.coluna);
                achado = achado || (e != lido.escritos.end() && e->second.count(QString::fromLatin1(s.codigo))) ||
                         numero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(%2 AS CHAR) = ?")
                                             .arg(p.coluna.tabela, p.coluna.coluna),
                                         {QString::fromLatin1(s.codigo)}) > 0;
            }
        EXPECT_TRUE(achado) << s.tabela << " " << s.codigo << " is no longer written or held";
    }
}

}  // namespace
