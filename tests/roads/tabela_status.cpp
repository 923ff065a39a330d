/*
 * Reads the Markdown status document into a `Tabela` and checks that its rows agree with each
 * other. `lerTabela` goes line by line, recognises each table by its heading row and hands the
 * step cells to `lerPassos`; checks that need the whole table run after the last line. Malformed
 * content is collected in `erros` with parsing carried on, so one run reports many mistakes, while
 * an unreadable file throws. `fimFalso` and `levaAdiante` judge steps already parsed and are not
 * part of the reading.
 */
#include "tabela_status.h"

#include "support/suporte.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace estradas::tabela {

const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);
const QString SETA = QStringLiteral(" › ");

namespace {

const QString VAZIO = QStringLiteral("—");
// A heading row is recognised by these exact words in this order, and `lerTabela` then reads cells
// by index. Renaming or moving a column means changing the document, this list and the indexes
// together.
const QStringList COLUNAS = {"status", "record", "text", "written by", "waited for by", "family program", "gap"};
const QStringList TIPOS_LACUNA = {"unwritten", "no-catalogue", "no-stand-in", "stranded"};
const QStringList COLUNAS_TELAS = {"screen", "opened from", "context"};
const QStringList COLUNAS_ESTRADA = {"step", "menu path", "written by", "record", "from", "to"};

QStringList celulas(const QString& linha)
{
    // One outer bar is removed on each side and no more, so empty cells keep their place: "| a | |
    // b |" gives "a", "" and "b". A bar inside a cell's text would split it.
    QString t = linha.trimmed();
    if (t.startsWith('|')) t.remove(0, 1);
    if (t.endsWith('|')) t.chop(1);
    QStringList c = t.split('|');
    for (QString& x : c) x = x.trimmed();
    return c;
}

QStringList lista(const QString& texto)
{
    // Blank items are dropped: "380, 385," gives 380 and 385.
    QStringList saida;
    for (const QString& x : texto.split(',', Qt::SkipEmptyParts))
        if (!x.trimmed().isEmpty()) saida << x.trimmed();
    return saida;
}

}  // namespace

QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw suporte::FalhaTeste("cannot read " + caminho.toStdString());
    return QString::fromUtf8(f.readAll());
}

bool vazio(const QString& c)
{
    return c.isEmpty() || c == VAZIO;
}

const QStringList TIPOS_FIM = {QStringLiteral("shipped"), QStringLiteral("closed"), QStringLiteral("cancelled"),
                               QStringLiteral("family")};

// Gives the reasons an end is not acceptable, joined in one text. Empty means the end holds, or
// that the step is no end at all.
QString fimFalso(const Passo& p)
{
    if (p.fim.isEmpty()) return {};
    QStringList motivos;
    // The kind is what precedes the colon, and a colon must be there for "family" and for no other
    // kind: "family" alone and "shipped: x" are both refused.
    const QString tipo = p.tipoFim.section(':', 0, 0).trimmed();
    if (p.tipoFim.isEmpty())
        motivos << QStringLiteral(
            "an end of no kind: the mark names where the unit leaves this program, \"end (shipped): …\", "
            "\"end (closed): …\", \"end (cancelled): …\" or \"end (family: <a program README.md names>): …\"");
    else if (!TIPOS_FIM.contains(tipo) || (tipo == QLatin1String("family")) != p.tipoFim.contains(':'))
        motivos << QStringLiteral("\"%1\" is no kind of end (%2; a family program as \"family: <program>\")")
                       .arg(p.tipoFim, TIPOS_FIM.join(", "));
    else if (tipo == QLatin1String("family")) {
        // Read once, at the first end that names a family program; if the file cannot be read,
        // `lerArquivo` throws from here.
        static const QString LEIAME = lerArquivo(RAIZ + "/README.md");
        const QString programa = p.tipoFim.section(':', 1).trimmed();
        if (programa.isEmpty() || !LEIAME.contains(programa, Qt::CaseInsensitive))
            motivos << QStringLiteral("\"%1\" is no program of the family that README.md names").arg(programa);
    }
    // the words of a unit that waits for ever
    static const QList<QRegularExpression> PARADA = [] {
        // The gaps in the longer patterns may not cross a comma, so that the words matched belong
        // to one clause: "nothing here moves it" matches, "nothing here, the desk moves it" does
        // not.
        QList<QRegularExpression> r;
        for (const char* padrao :
             {R"(\bnothing\b(?:(?!,).){0,40}\b(?:moves|takes|to move)\b)", R"(\bnothing of this program\b)",
              R"(\bno (?:list|queue|screen|step|process|audit|receipt|mode)s?\b(?:(?!,).)*\b(?:takes|lists|offers|moves|issues|follows)\b)",
              R"(\b(?:offered|listed|taken) by no\b)", R"(\bno screen\b)", R"(\bwaits here\b)", R"(\bfor ever\b)",
              R"(\bwith no processes\b)"})
            r << QRegularExpression(QString::fromLatin1(padrao), QRegularExpression::CaseInsensitiveOption);
        return r;
    }();
    for (const QRegularExpression& e : PARADA)
        if (const auto m = e.match(p.fim); m.hasMatch()) {
            motivos << QStringLiteral("the end says that nothing moves the unit on (\"%1\"): the unit waits there, "
                                      "it does not leave: name its way on, or its gap (\"stranded: …\")")
                           .arg(m.captured());
            // One such phrase is enough to refuse the end; it may still be reported together with
            // a wrong kind.
            break;
        }
    return motivos.join(QStringLiteral("; "));
}

bool levaAdiante(const Passo& p)
{
    // An end leads on only if `fimFalso` finds nothing against it; a step of a screen or of a
    // family program passes without further check.
    if (!p.fim.isEmpty()) return fimFalso(p).isEmpty();
    return true;
}

std::vector<Passo> lerPassos(const QString& celula, int numero, QStringList& erros, bool adiante)
{
    // "ABC (12, 13) < 11" gives screen ABC, codes 12 and 13 from the catalogue, and 11 as the
    // status it moves from. Square brackets give the codes without the catalogue mark, and both
    // the codes and the origin may be left out.
    static const QRegularExpression PASSO(
        QStringLiteral(R"(^([A-Z][A-Z0-9_]*)(?: ([(\[])([0-9, ]+)[)\]])?(?: < ([0-9, ]+))?$)"));
    // The lower-case first letter tells a family program from a screen: "packing [receber_rmx]
    // (470)" gives the program, its step and code 470.
    static const QRegularExpression FAMILIA(
        QStringLiteral(R"(^([a-z][^\[\]]*?) \[([a-z0-9_]+)\](?: \(([0-9, ]+)\))?$)"));
    // The kind is optional here so that "end: …" still parses; `fimFalso` then reports the missing
    // kind with a fuller message than "not a step".
    static const QRegularExpression FIM(QStringLiteral(R"(^end(?: \(([^()]*)\))?: (\S.*)$)"));
    std::vector<Passo> saida;
    if (vazio(celula)) return saida;
    // The separator is a semicolon and a space, so the words of an end cannot contain that pair
    // without being cut into another entry.
    for (const QString& entrada : celula.split(QStringLiteral("; "))) {
        // Family programs and ends are accepted in the "waited for by" cell alone; among the
        // writers they fall through to the screen pattern and are reported.
        if (adiante) {
            if (const auto f = FAMILIA.match(entrada.trimmed()); f.hasMatch()) {
                Passo p;
                p.familia = f.captured(1);
                p.passoFamilia = f.captured(2);
                p.codigos = lista(f.captured(3));
                saida.push_back(p);
                continue;
            }
            if (const auto f = FIM.match(entrada.trimmed()); f.hasMatch()) {
                Passo p;
                p.tipoFim = f.captured(1).trimmed();
                p.fim = f.captured(2);
                saida.push_back(p);
                continue;
            }
        }
        const auto m = PASSO.match(entrada.trimmed());
        if (!m.hasMatch()) {
            erros << QStringLiteral("line %1: not a step: \"%2\"").arg(numero).arg(entrada);
            continue;
        }
        Passo p;
        p.tela = m.captured(1);
        p.doCatalogo = m.captured(2) == QLatin1String("(");
        p.codigos = lista(m.captured(3));
        p.de = lista(m.captured(4));
        saida.push_back(p);
    }
    return saida;
}

Tabela lerTabela(const QString& texto)
{
    Tabela t;
    // Which table the current row belongs to. A heading row sets it and the first line not
    // starting with a bar resets it, so a blank line ends a table.
    enum { FORA, REGISTROS, STATUS, TELAS, ESTRADA } onde = FORA;
    int numero = 0;
    QString titulo;
    for (const QString& linha : texto.split('\n')) {
        ++numero;
        if (linha.startsWith(QLatin1String("### "))) titulo = linha.mid(4).trimmed();
        if (!linha.startsWith('|')) {
            onde = FORA;
            continue;
        }
        const QStringList c = celulas(linha);
        if (c == QStringList{"record", "tables"}) {
            onde = REGISTROS;
            continue;
        }
        if (c == COLUNAS) {
            onde = STATUS;
            continue;
        }
        if (c == COLUNAS_TELAS) {
            onde = TELAS;
            continue;
        }
        if (c == COLUNAS_ESTRADA) {
            onde = ESTRADA;
            // The error does not stop the road from being added: the rows that follow go to
            // `estradas.back()`, which must exist.
            if (titulo.isEmpty()) t.erros << QStringLiteral("line %1: a road without its \"### \" title").arg(numero);
            t.estradas.push_back({titulo, {}});
            // A title serves one road, so a second road table under the same title is reported as
            // having none.
            titulo.clear();
            continue;
        }
        // Must come before the row checks, or "|---|---|" would be taken for data. The empty-cell
        // mark is a longer dash and is not removed here.
        if (QString(linha).remove('|').remove('-').trimmed().isEmpty()) continue;  // the rule under a heading
        if (onde == TELAS || onde == ESTRADA) {
            const qsizetype esperadas = onde == TELAS ? COLUNAS_TELAS.size() : COLUNAS_ESTRADA.size();
            // The size is tested first, so the first two cells exist when they are looked at.
            // Those two are compulsory; the later ones may be empty.
            if (c.size() != esperadas || std::any_of(c.begin(), c.begin() + 2, vazio)) {
                t.erros << QStringLiteral("line %1: not a row of its table").arg(numero);
                continue;
            }
            if (onde == TELAS) t.aberturas.push_back({numero, c[0], c[1], vazio(c[2]) ? QString() : c[2]});
            else t.estradas.back().passos.push_back({numero, c[0], c[1], c[2], c[3], c[4], c[5]});
        } else if (onde == REGISTROS && c.size() == 2) {
            // Keys are stored in upper case, so a lookup must use upper case too. A table listed
            // under two records keeps the last.
            for (const QString& tabela : lista(c[1])) t.registroDaTabela[tabela.toUpper()] = c[0];
        } else if (onde == STATUS) {
            if (c.size() != COLUNAS.size()) {
                t.erros << QStringLiteral("line %1: %2 cells, not %3").arg(numero).arg(c.size()).arg(COLUNAS.size());
                continue;
            }
            Linha l;
            l.numero = numero;
            l.status = c[0];
            l.registro = c[1];
            l.texto = vazio(c[2]) ? QString() : c[2];
            l.escritores = lerPassos(c[3], numero, t.erros);
            l.esperas = lerPassos(c[4], numero, t.erros, true);
            if (!vazio(c[5]))
                for (const QString& entrada : c[5].split(QStringLiteral("; "))) {
                    static const QRegularExpression FAMILIA(QStringLiteral(R"(^(.+?) \[([a-z0-9_]+)\]$)"));
                    const auto m = FAMILIA.match(entrada.trimmed());
                    if (m.hasMatch()) {
                        Passo f;
                        f.familia = m.captured(1);
                        f.passoFamilia = m.captured(2);
                        l.familias.push_back(f);
                    } else {
                        t.erros << QStringLiteral("line %1: not a family program with its step: \"%2\"")
                                       .arg(numero)
                                       .arg(entrada);
                    }
                }
            if (!vazio(c[6]))
                for (const QString& item : c[6].split(QStringLiteral("; "))) {
                    // Split at the first colon, so the reason may hold others: "stranded: waits:
                    // no list" has kind "stranded" and reason "waits: no list". A kind repeated in
                    // one cell keeps its last reason.
                    const qsizetype dois = item.indexOf(':');
                    const QString tipo = item.left(dois).trimmed();
                    if (dois < 0 || !TIPOS_LACUNA.contains(tipo) || item.mid(dois + 1).trimmed().isEmpty())
                        t.erros << QStringLiteral("line %1: a gap is \"kind: reason\", kind one of %2: \"%3\"")
                                       .arg(numero)
                                       .arg(TIPOS_LACUNA.join(", "), item);
                    else l.lacunas[tipo] = item.mid(dois + 1).trimmed();
                }
            static const QRegularExpression NUMERO(QStringLiteral("^[0-9]+$"));
            if (!NUMERO.match(l.status).hasMatch()) t.erros << QStringLiteral("line %1: no status code").arg(numero);
            // A row with a bad step, gap or status code is kept, so the checks across rows still
            // see it and do not report it as missing as well.
            t.linhas.push_back(l);
        }
    }
    if (t.linhas.empty()) t.erros << QStringLiteral("no status table");
    std::set<QString> registros;
    for (const auto& [tabela, registro] : t.registroDaTabela) registros.insert(registro);
    // The key is status and record together: the same code may stand under two records, but not
    // twice under one.
    std::set<std::pair<QString, QString>> vistos;
    for (const Linha& l : t.linhas) {
        if (!registros.count(l.registro)) t.erros << l.nome() + ": no such record in the records table";
        if (!vistos.insert({l.status, l.registro}).second) t.erros << l.nome() + ": a second row of that status";
    }
    // A second pass, because a step may come from a status whose row is further down; `vistos` has
    // to be complete first. The origin is looked for under the row's own record.
    for (const Linha& l : t.linhas)
        for (const Passo& p : l.escritores)
            for (const QString& de : p.de)
                if (!vistos.count({de, l.registro}))
                    t.erros << l.nome() + ": " + p.tela + " moves it from " + de + ", which has no row of that record";
    return t;
}

Tabela tabelaDoProjeto()
{
    Tabela t = lerTabela(lerArquivo(RAIZ + "/docs/status.md"));
    // EXPECT marks the test failed and goes on, so the caller still receives the table, with
    // whatever could be read.
    EXPECT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    return t;
}

}  // namespace estradas::tabela
