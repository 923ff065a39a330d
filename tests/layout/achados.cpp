/*
 * Holds layout findings against an area's allow-list: relatar drops repeated keys, writes the
 * report and returns what the list lacks, and mensagemFalha turns that into text. The checks of an
 * area share one list file, so daVerificacao picks the entries that belong to the check at hand,
 * both for a rewrite and for spotting entries no longer found. Lists are read from disk on each
 * call and rewritten only when the environment asks for it.
 */
#include "achados.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <map>
#include <set>

namespace layout {

namespace {

// The macro must be a string literal, since it is joined to the path at compile time. A rewrite
// therefore changes the list in the source folder.
QString arquivoPermitidos(const QString& area)
{
    return QStringLiteral(TALVEXO_SOURCE_DIR "/tests/layout/permitidos/") + area + QStringLiteral(".txt");
}

// The entries of an area's allow-list (comments and blank lines left out), in file order.
QStringList lerPermitidos(const QString& area)
{
    QStringList r;
    QFile f(arquivoPermitidos(area));
    // A list that cannot be opened reads as empty, so the area's findings all count as new.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) r << l;
    }
    return r;
}

// Whether an allow-list entry is of the kinds that check reports: the printouts' (impresso,
// valor), the controls that do nothing (inerte), the close boxes (fecho), the help lines one step
// beyond the walk (ajuda), and the screens' (every other kind, the help lines among them).
bool daVerificacao(const QString& verificacao, const QString& chave)
{
    const QString tipo = chave.section(QLatin1Char(' '), 0, 0);
    const bool impresso = tipo == IMPRESSO || tipo == VALOR;
    if (verificacao == QLatin1String("impressos")) return impresso;
    if (verificacao == QLatin1String("inertes")) return tipo == QLatin1String("inerte");
    if (verificacao == QLatin1String("fechos")) return tipo == QLatin1String("fecho");
    if (verificacao == QLatin1String("ajudas")) return tipo == QLatin1String("ajuda");
    // Any other check name ends here. An "ajuda" entry passes too, so it belongs both to "ajudas"
    // and to the screens' check.
    return !impresso && tipo != QLatin1String("inerte") && tipo != QLatin1String("fecho");
}

// Replaces this check's entries with the present findings and keeps the other checks' entries.
// Comments added by hand are lost, since lerPermitidos skips them and only the fixed heading is
// written back.
void gravarPermitidos(const QString& verificacao, const QString& area, const std::vector<Achado>& achados)
{
    QStringList entradas;
    for (const QString& e : lerPermitidos(area))
        if (!daVerificacao(verificacao, e)) entradas << e;
    for (const Achado& a : achados) entradas << a.chave();
    entradas.removeDuplicates();
    entradas.sort();
    // QSaveFile replaces the target only at commit(), so a write that fails leaves the old list
    // whole.
    QSaveFile f(arquivoPermitidos(area));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream s(&f);
    s << "# Layout findings of the area " << area
      << " not fixed yet: reported by the layout check, not failing it.\n"
         "# Fixing a finding, take its line out. See tests/layout/README.md.\n";
    for (const QString& e : entradas) s << e << '\n';
    s.flush();
    f.commit();
}

}  // namespace

bool permitidoEmAlgumaArea(const Achado& achado)
{
    const QDir pasta(QStringLiteral(TALVEXO_SOURCE_DIR "/tests/layout/permitidos"));
    // chopped(4) takes off ".txt", turning the file name back into the area that lerPermitidos
    // expects.
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.txt")}, QDir::Files))
        if (lerPermitidos(arquivo.chopped(4)).contains(achado.chave())) return true;
    return false;
}

QString arquivoRelatorio(const QString& verificacao, const QString& area)
{
    return QStringLiteral(TALVEXO_LAYOUT_RELATORIO "/") + verificacao + QLatin1Char('-') + area +
           QStringLiteral(".txt");
}

std::vector<Achado> relatar(const QString& verificacao, const QString& area, const std::vector<Achado>& todos)
{
    // one finding per key: the first state it was seen in
    std::vector<Achado> achados;
    std::set<QString> chaves;
    for (const Achado& a : todos)
        if (chaves.insert(a.chave()).second) achados.push_back(a);

    const QStringList lista = lerPermitidos(area);
    const std::set<QString> permitidos(lista.begin(), lista.end());
    std::vector<Achado> novos;
    // The pointers refer into achados, which must not change while this map is in use.
    std::map<QString, std::vector<const Achado*>> porTela;
    std::map<QString, int> porTipo;
    for (const Achado& a : achados) {
        porTela[a.tela].push_back(&a);
        ++porTipo[a.tipo];
        if (!permitidos.count(a.chave())) novos.push_back(a);
    }
    QStringList resolvidos;
    for (const QString& e : lista)
        if (daVerificacao(verificacao, e) && !chaves.count(e)) resolvidos << e;

    QDir().mkpath(QStringLiteral(TALVEXO_LAYOUT_RELATORIO));
    QSaveFile f(arquivoRelatorio(verificacao, area));
    // Without a writable report the findings are still compared and returned.
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream s(&f);
        s << "Layout check (" << verificacao << ") of the area " << area << ": " << achados.size() << " findings, "
          << novos.size() << " not in the allow-list\n";
        for (const auto& [tipo, n] : porTipo) s << "  " << tipo << ": " << n << '\n';
        s << "Allow-list: " << arquivoPermitidos(area) << "\n\n";
        for (const auto& [tela, lista] : porTela) {
            s << tela << " (" << lista.size() << ")\n";
            for (const Achado* a : lista)
                s << "  " << (permitidos.count(a->chave()) ? "[permitido] " : "[NOVO]      ") << a->tipo << ' '
                  << a->controle << " -- " << a->detalhe << " (" << a->estado << ")\n";
            s << '\n';
        }
        if (!resolvidos.isEmpty()) {
            s << "In the allow-list but no longer found (take them out):\n";
            for (const QString& e : resolvidos) s << "  " << e << '\n';
        }
        s.flush();
        f.commit();
    }
    // Comes after the report, whose marks thus show the list as it was before the rewrite. All of
    // achados is passed, not just novos, or entries still found would drop out of the list; the
    // empty answer leaves the caller nothing to fail on.
    if (qEnvironmentVariable("TALVEXO_LAYOUT_PERMITIR") == QLatin1String("1")) {
        gravarPermitidos(verificacao, area, achados);
        return {};
    }
    return novos;
}

std::string mensagemFalha(const QString& verificacao, const QString& area, const std::vector<Achado>& novos)
{
    // The first arg() fills %1; the call with three texts fills %2 to %4 in one pass, so a percent
    // sign in one text is not taken for a place of the next.
    QString m = QStringLiteral("%1 layout findings (%2) in the area %3 that its allow-list does not hold; report: %4\n")
                    .arg(novos.size())
                    .arg(verificacao, area, arquivoRelatorio(verificacao, area));
    int n = 0;
    for (const Achado& a : novos) {
        // Lists 40 findings at most: the 41st adds only the ellipsis, while the heading still
        // gives the full count.
        if (++n > 40) {
            m += QStringLiteral("  …\n");
            break;
        }
        m += QStringLiteral("  %1 -- %2 (%3)\n").arg(a.chave(), a.detalhe, a.estado);
    }
    return m.toStdString();
}

}  // namespace layout
