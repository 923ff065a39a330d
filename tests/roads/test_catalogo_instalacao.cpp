// The process catalogue of an installation without the demo (db/schema and db/install alone):
// every form code a screen names itself by in the sources finds its live procedure, and a
// screen that lists its procedure's processes finds at least one live process; no catalogue
// row is there twice; no code name is declared twice in the sources.

#include "support/niveis.h"
#include "support/suporte.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <vector>

namespace {

const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);

// One form code a screen names itself by: where, and whether the screen lists the processes
// of the procedure it finds.
struct Identidade {
    long long cfs = 0;
    bool comProcessos = false;
    QString arquivo;
};

// A code declared by name, of the plain kind or of its own (`inline constexpr Codigo CFS_X{162};`,
// `inline constexpr plataforma::Formulario CFS_X{162};`, one or several to a declaration) and the
// file that declares it.
struct Declaracao {
    QString nome;
    long long valor = 0;
    QString arquivo;
};

// The code declarations of one source text, comments left out. A `using services::X;` or a name
// given another name's value (`constexpr Codigo A = B;`) declares no code.
std::vector<Declaracao> declaracoesDoTexto(QString texto, const QString& arquivo)
{
    static const QRegularExpression COMENTARIO(QStringLiteral(R"(//[^\n]*)"));
    static const QRegularExpression CODIGOS(QStringLiteral(
        R"x(\bconstexpr\s+(?:plataforma::)?(?:Codigo|Status|Processo|Procedimento|Formulario|Conta|Servico)\s+([^;]+);)x"));
    static const QRegularExpression CODIGO(QStringLiteral(R"x((\w+)\s*\{\s*(\d+)\s*\})x"));
    texto.remove(COMENTARIO);
    std::vector<Declaracao> saida;
    for (auto m = CODIGOS.globalMatch(texto); m.hasNext();)
        for (auto n = CODIGO.globalMatch(m.next().captured(1)); n.hasNext();) {
            const auto c = n.next();
            saida.push_back({c.captured(1), c.captured(2).toLongLong(), arquivo});
        }
    return saida;
}

// Every code declaration of the sources (headers and sources under src), each with its file
// relative to the tree.
std::vector<Declaracao> declaracoesDeCodigos()
{
    std::vector<Declaracao> saida;
    QDirIterator it(RAIZ + "/src", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) throw suporte::FalhaTeste("cannot read " + caminho.toStdString());
        for (Declaracao& d : declaracoesDoTexto(QString::fromUtf8(f.readAll()), QString(caminho).remove(RAIZ + "/")))
            saida.push_back(std::move(d));
    }
    return saida;
}

// The names declared more than once, each with the files that declare it: "NAME: a.h, b.h".
QStringList nomesRepetidos(const std::vector<Declaracao>& declaracoes)
{
    std::map<QString, QStringList> arquivos;
    for (const Declaracao& d : declaracoes) arquivos[d.nome] << d.arquivo;
    QStringList saida;
    for (auto& [nome, onde] : arquivos)
        if (onde.size() > 1) {
            onde.sort();
            saida << nome + QStringLiteral(": ") + onde.join(QStringLiteral(", "));
        }
    return saida;
}

// The named codes of the headers: each area's constants (`inline constexpr Codigo CFS_X{162};`, or
// `inline constexpr auto CFS_RMR = "144";`), so a form code written by name counts as the number.
std::map<QString, long long> codigosNomeados()
{
    static const QRegularExpression CONSTANTE(QStringLiteral(
        R"x(\bconstexpr\s+(?:auto|long long|int|qlonglong|const char\s*\*)\s+(\w+)\s*=\s*"?(\d+)"?\s*;)x"));
    std::map<QString, long long> saida;
    QDirIterator it(RAIZ + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) throw suporte::FalhaTeste("cannot read " + caminho.toStdString());
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = CONSTANTE.globalMatch(texto); m.hasNext();) {
            const auto c = m.next();
            saida.emplace(c.captured(1), c.captured(2).toLongLong());
        }
    }
    for (const Declaracao& d : declaracoesDeCodigos())
        if (d.arquivo.endsWith(QLatin1String(".h"))) saida.emplace(d.nome, d.valor);
    return saida;
}

// The form codes of the sources, written as numbers or by name: those handed to the frame's
// identity by form code (each code of the argument, as a variant's "A ? 372 : 300"), and those a
// screen puts in its form-code label and then looks its procedure up by.
std::map<long long, Identidade> identidadesDasTelas()
{
    static const QRegularExpression IDENTIDADE(QStringLiteral(R"(\bidentificar(Por)?Formulario\(([^;]*?)\);)"));
    static const QRegularExpression ROTULO(QStringLiteral(R"(LBLCFS->setText\(([^;]*?)\);)"));
    static const QRegularExpression CODIGO(QStringLiteral(R"(\b(\d+|[A-Z][A-Z0-9_]+)\b)"));
    const std::map<QString, long long> nomes = codigosNomeados();
    std::map<long long, Identidade> saida;
    auto anotar = [&saida](long long cfs, bool comProcessos, const QString& arquivo) {
        Identidade& i = saida[cfs];
        if (i.arquivo.isEmpty()) i = {cfs, comProcessos, arquivo};
        i.comProcessos = i.comProcessos || comProcessos;
    };
    // every code of an argument: a number as it stands, a name by its constant
    auto codigos = [&nomes](const QString& argumento) {
        std::vector<long long> v;
        for (auto n = CODIGO.globalMatch(argumento); n.hasNext();) {
            const QString c = n.next().captured(1);
            if (c.front().isDigit()) v.push_back(c.toLongLong());
            else if (const auto i = nomes.find(c); i != nomes.end()) v.push_back(i->second);
        }
        return v;
    };
    QDirIterator it(RAIZ + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) throw suporte::FalhaTeste("cannot read " + caminho.toStdString());
        const QString texto = QString::fromUtf8(f.readAll());
        const QString arquivo = QString(caminho).remove(RAIZ + "/");
        if (arquivo == QLatin1String("src/processo/TelaProcesso.cpp")) continue;  // the frame itself
        for (auto m = IDENTIDADE.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            for (long long cfs : codigos(a.captured(2))) anotar(cfs, !a.captured(1).isEmpty(), arquivo);
        }
        if (!texto.contains(QLatin1String("BUSCAR_PROCEDIMENTO_POR_FORMULARIO"))) continue;
        for (auto m = ROTULO.globalMatch(texto); m.hasNext();)
            for (long long cfs : codigos(m.next().captured(1))) anotar(cfs, false, arquivo);
    }
    return saida;
}

// What the installation lacks for those form codes: the procedure the frame finds (the first
// live one of the form, as its lookup takes it) and, for a process list, a live process of it.
QStringList faltas(const std::map<long long, Identidade>& identidades)
{
    QStringList f;
    for (const auto& [cfs, i] : identidades) {
        auto rs = suporte::consultar(QStringLiteral("SELECT PRC FROM meridano_doc_ast_procedimento WHERE CFS = ? AND "
                                                    "SIT_REG = 'E' LIMIT 1"),
                                     {cfs});
        if (rs.eof()) {
            f << QStringLiteral("form %1 (%2): no live procedure in meridano_doc_ast_procedimento")
                     .arg(cfs)
                     .arg(i.arquivo);
            continue;
        }
        if (!i.comProcessos) continue;
        const long long prc = rs["PRC"].inteiro();
        if (suporte::contar(QStringLiteral("meridano_doc_pse_processo"), QStringLiteral("PRC = ? AND SIT_REG = 'E'"),
                            {prc}) == 0)
            f << QStringLiteral("form %1 (%2): its procedure %3 has no live process in meridano_doc_pse_processo")
                     .arg(cfs)
                     .arg(i.arquivo)
                     .arg(prc);
    }
    return f;
}

class CatalogoInstalacao : public suporte::Teste {};

TEST_F(CatalogoInstalacao, EveryFormAScreenNamesItselfByHasItsProcedureAndProcesses)
{
    const auto identidades = identidadesDasTelas();
    // the search itself: the frame's screens of several areas are among them
    ASSERT_GT(identidades.size(), 40u) << "few form codes read from the sources: the search is broken";
    for (long long cfs : {23LL, 87LL, 144LL, 162LL, 301LL, 395LL, 479LL})
        EXPECT_TRUE(identidades.count(cfs)) << "form " << cfs << " not read from the sources";
    const QStringList f = faltas(identidades);
    EXPECT_TRUE(f.isEmpty()) << f.join('\n').toStdString();
}

// The check over rows a case takes out of the installation: it names the form and what is gone.
TEST_F(CatalogoInstalacao, TheCheckNamesTheFormWhoseRowsAreGone)
{
    const std::map<long long, Identidade> identidades = {
        {395, {395, true, QStringLiteral("a.cpp")}},
        {12, {12, true, QStringLiteral("b.cpp")}},
        {97, {97, false, QStringLiteral("c.cpp")}},
    };
    ASSERT_TRUE(faltas(identidades).isEmpty()) << faltas(identidades).join('\n').toStdString();

    struct Caso {
        const char* oQueSai;
        const char* esperado;
    };
    const Caso casos[] = {
        {"DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 395", "form 395 (a.cpp): no live procedure"},
        {"UPDATE meridano_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 97", "form 97 (c.cpp): no live procedure"},
        {"UPDATE meridano_doc_pse_processo SET SIT_REG = 'X' WHERE PRC IN (SELECT PRC FROM "
         "meridano_doc_ast_procedimento "
         "WHERE CFS = 12)",
         "form 12 (b.cpp): its procedure"},
        {"DELETE FROM meridano_doc_pse_processo WHERE PRC IN (SELECT PRC FROM meridano_doc_ast_procedimento WHERE CFS "
         "= 395)",
         "form 395 (a.cpp): its procedure"},
    };
    for (const Caso& caso : casos) {
        suporte::comecarDoNivel();
        suporte::executar(QString::fromUtf8(caso.oQueSai));
        const QStringList f = faltas(identidades);
        ASSERT_EQ(f.size(), 1) << caso.oQueSai << "\n" << f.join('\n').toStdString();
        EXPECT_TRUE(f[0].startsWith(QString::fromUtf8(caso.esperado))) << caso.oQueSai << "\n" << f[0].toStdString();
    }
}

// A code has one name and a name one declaration: a code that several areas decide by is
// declared in services/codigos.h and the areas take it by `using`.
TEST_F(CatalogoInstalacao, EachCodeNameIsDeclaredOnce)
{
    const std::vector<Declaracao> declaracoes = declaracoesDeCodigos();
    ASSERT_GT(declaracoes.size(), 400u) << "few code declarations read from the sources: the search is broken";
    const QStringList repetidos = nomesRepetidos(declaracoes);
    EXPECT_TRUE(repetidos.isEmpty()) << repetidos.join('\n').toStdString();
}

// The check over sources a case writes: it names the name and both files, and takes a `using`, a
// name given another's value and a commented example for no declaration.
TEST_F(CatalogoInstalacao, TheCodeCheckNamesTheNameDeclaredTwiceAndBothFiles)
{
    const QString comum = QStringLiteral("inline constexpr Codigo SPS_X{450};\ninline constexpr Codigo A{1}, B{2};\n");
    struct Caso {
        const char* nome;
        const char* outro;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"the same name and code in two areas",
         "inline constexpr plataforma::Codigo SPS_X{450};",
         {"SPS_X: src/a/codigos.h, src/b/codigos.h"}},
        {"the same name for another code",
         "inline constexpr Codigo SPS_X{388};",
         {"SPS_X: src/a/codigos.h, src/b/codigos.h"}},
        {"the same name as a code of its kind",
         "inline constexpr plataforma::Status SPS_X{450};",
         {"SPS_X: src/a/codigos.h, src/b/codigos.h"}},
        {"a name among several of one declaration",
         "constexpr Codigo C{3}, B{2};",
         {"B: src/a/codigos.h, src/b/codigos.h"}},
        {"a using", "using services::SPS_X;", {}},
        {"a name for another's value", "constexpr Codigo Y = SPS_X;", {}},
        {"a commented example", "// inline constexpr plataforma::Codigo SPS_X{450};", {}},
        {"another name for the same code", "inline constexpr Codigo SPS_Y{450};", {}},
    };
    for (const Caso& c : casos) {
        std::vector<Declaracao> d = declaracoesDoTexto(comum, QStringLiteral("src/a/codigos.h"));
        for (Declaracao& outra : declaracoesDoTexto(QString::fromUtf8(c.outro), QStringLiteral("src/b/codigos.h")))
            d.push_back(std::move(outra));
        EXPECT_EQ(nomesRepetidos(d), c.esperado) << c.nome;
    }
}

// A row of the catalogue is there once: a procedure code, a process of a procedure under one
// context word and one selection text, a report, a report of a process, a status text.
TEST_F(CatalogoInstalacao, NoCatalogueRowIsThereTwice)
{
    const char* consultas[] = {
        "SELECT CONCAT('procedure ', PRC) AS R FROM meridano_doc_ast_procedimento GROUP BY PRC HAVING COUNT(*) > 1",
        "SELECT CONCAT('process ', PSE, ' of ', PRC, ' ', SEL, ' [', IFNULL(CMER, 'null'), ']') AS R "
        "FROM meridano_doc_pse_processo GROUP BY PSE, PRC, SEL, CMER HAVING COUNT(*) > 1",
        "SELECT CONCAT('report ', cREL) AS R FROM meridano_doc_relatorio GROUP BY cREL HAVING COUNT(*) > 1",
        "SELECT CONCAT('report ', cREL, ' of process ', PSE) AS R FROM meridano_doc_relatorio_pse GROUP BY PSE, cREL "
        "HAVING COUNT(*) > 1",
        "SELECT CONCAT('form ', CFS) AS R FROM meridano18_formulario GROUP BY CFS HAVING COUNT(*) > 1",
        "SELECT CONCAT('module ', CMS) AS R FROM meridano18_modulo GROUP BY CMS HAVING COUNT(*) > 1",
        "SELECT CONCAT('topic ', TOP) AS R FROM meridano_doc_ast_topico GROUP BY TOP HAVING COUNT(*) > 1",
        "SELECT CONCAT('subject ', AST) AS R FROM meridano_doc_ast GROUP BY AST HAVING COUNT(*) > 1",
        "SELECT CONCAT('external-repair status ', SPS) AS R FROM ztr_status_ctrlepf GROUP BY SPS HAVING COUNT(*) > 1",
    };
    QStringList vezes;
    for (const char* sql : consultas)
        for (auto rs = suporte::consultar(QString::fromUtf8(sql)); !rs.eof(); rs.moveNext()) vezes << rs["R"].texto();
    EXPECT_TRUE(vezes.isEmpty()) << vezes.join('\n').toStdString();
    EXPECT_GT(suporte::contar(QStringLiteral("meridano_doc_pse_processo")), 250) << "not the installation's catalogue";
}

}  // namespace

// A report code is one row of the report register, so the name the installation gives it is the
// name every process that lists it shows. The pending reports share their codes across the
// receiving's inquiry (7804), the pending-items process (2804) and the report centre (7252): each
// is offered under the name of what it lists, whichever installation file wrote its row first.
TEST_F(CatalogoInstalacao, ThePendingReportsAreOfferedUnderTheNamesOfWhatTheyList)
{
    struct Caso {
        long long pse;
        long long crel;
        const char* nome;
    };
    const Caso casos[] = {
        {7804, 45, "PENDENCIA DE REPARO"},      {7804, 46, "PENDENCIA FISCAL ENTRADA"},
        {7804, 47, "PENDENCIA FISCAL SAIDA"},   {7804, 48, "PENDENCIA GERAL"},
        {2804, 45, "PENDENCIA DE REPARO"},      {2804, 48, "PENDENCIA GERAL"},
        {7252, 45, "PENDENCIA DE REPARO"},
    };
    for (const Caso& c : casos) {
        auto rs = suporte::consultar(QStringLiteral("SELECT R.RELATORIO FROM meridano_doc_relatorio_pse P"
                                                    " JOIN meridano_doc_relatorio R ON R.cREL = P.cREL"
                                                    " WHERE P.PSE = ? AND P.cREL = ? AND P.SIT_REG = 'E'"
                                                    " AND R.SIT_REG = 'E'"),
                                     {c.pse, c.crel});
        ASSERT_FALSE(rs.eof()) << "process " << c.pse << " does not list report " << c.crel;
        QStringList nomes;
        for (; !rs.eof(); rs.moveNext()) nomes << rs["RELATORIO"].texto();
        EXPECT_EQ(nomes, QStringList{QString::fromUtf8(c.nome)}) << "process " << c.pse << ", report " << c.crel;
    }
}
