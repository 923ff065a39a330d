// A party, a product or a code looked up by its name is its live row. A register keeps a withdrawn
// row beside the live one of the same name (a customer registered again, a code replaced): a
// lookup that reads the first row of the name without the live filter finds the withdrawn one
// when its key sorts first, and the screen then narrows a search to a party nothing belongs to
// ("NÃO FOI LOCALIZADO NENHUM REGISTRO") or writes a code no longer in force.
//
// The scan reads every SELECT the sources of src/ build, through the one reader of their SQL
// (tools/leitura_sql: lerConsultas over the texts each function builds, TEXTOS_MONTADOS), and finds
// each one that compares a text column of a register (a table with SIT_REG that is no record table
// of a unit or document and no work table) with a bound value: "RAZAO_SOCIAL = ?",
// "B.PN_CLIENTE = ?" in a table it names, or in a table given to it ("FROM %1 WHERE RAZAO_SOCIAL =
// ?"), or a column and a table both given ("FROM %2 WHERE %3 = ?"). That SELECT must keep to the
// live rows of that table (its SIT_REG, by its alias where it has one). The shared lookup of a code
// by its text (core::BUSCAR_CODIGO_POR_TEXTO) is such a SELECT: every table a call of it names has
// SIT_REG.

#include "escritas.h"
#include "leitura_sql.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

using namespace registros;

// Comparisons of a register's text column with a value that are no lookup of it by its name,
// each with the reason: the file, its function ("" any) and the column.
struct NaoBusca {
    const char* arquivo;
    const char* funcao;
    const char* coluna;
    const char* motivo;
};
const NaoBusca NAO_BUSCAS[] = {
    {"src/receiving/relatorios_derec.cpp", "", "CS",
     "a search filter: the units of the cost accounts of a service, its withdrawn accounts too (a unit keeps the "
     "account it came under)"},
    {"src/registers/manufacturer/fabricante.cpp", "EMAIL_DE_OUTRO_FABRICANTE", "EMAIL",
     "no lookup: the e-mail warning counts a deleted manufacturer's e-mail too, as the register's rule says"},
    {"src/service/technical/doc_tecnico.cpp", "BUSCAR_DOCUMENTO", "NOME",
     "the technical documents' tables the file's tabela() gives keep no SIT_REG: one document per name and code"},
    {"src/service/technical/doc_tecnico.cpp", "BUSCAR_DOCSOFTWARE", "CODIGO_SOFTWARE",
     "the technical library keeps one row per software code, no twin beside it: the register shows it as it is"},
    {"src/service/technical/doc_tecnico.cpp", "GRAVAR_DOCSOFTWARE", "CODIGO_SOFTWARE",
     "the save finds the one row of the software code, withdrawn or not, and brings it back in force"},
};

bool naoBusca(const TextoMontado& t, const QString& coluna)
{
    return std::any_of(std::begin(NAO_BUSCAS), std::end(NAO_BUSCAS), [&](const NaoBusca& n) {
        return t.arquivo == QLatin1String(n.arquivo) && (!*n.funcao || t.funcao == QLatin1String(n.funcao)) &&
               coluna == QLatin1String(n.coluna);
    });
}

// The registers: the tables with SIT_REG that are no record tables and no work tables (those
// TABELAS_FORA names as a work table).
const std::set<QString>& CADASTROS()
{
    static const std::set<QString> cadastros = [] {
        std::set<QString> c;
        for (const QString& t : ESQUEMA().comSitReg) {
            if (ESQUEMA().registros.count(t)) continue;
            const bool trabalho = std::any_of(TABELAS_FORA().begin(), TABELAS_FORA().end(), [&](const TabelaFora& f) {
                return QString::fromUtf8(f.tabelaOuArquivo).compare(t, Qt::CaseInsensitive) == 0 &&
                       QString::fromUtf8(f.motivo).startsWith(QLatin1String("a work table"));
            });
            if (!trabalho) c.insert(t);
        }
        return c;
    }();
    return cadastros;
}

bool colunaDeTexto(const QString& tabela, const QString& coluna)
{
    const auto t = ESQUEMA().tipos.find(tabela);
    if (t == ESQUEMA().tipos.end() || coluna == QLatin1String("SIT_REG")) return false;
    const auto c = t->second.find(coluna);
    if (c == t->second.end()) return false;
    return c->second == QLatin1String("VARCHAR") || c->second == QLatin1String("CHAR") ||
           c->second.endsWith(QLatin1String("TEXT"));
}

// The live rows of a table given to a SELECT: SIT_REG named unqualified, or a condition left to
// code (WHERE %0, AND %4: the callers' own).
bool vivoDado(const leitura_sql::Consulta& c)
{
    static const QRegularExpression VIVO(
        QStringLiteral(
            R"x((?<![\w.])SIT_REG\b|\b(?:WHERE|AND|OR)\s+%\d+\s*(?:$|\)|AND\b|OR\b|ORDER\b|GROUP\b|LIMIT\b|FOR\b))x"),
        QRegularExpression::CaseInsensitiveOption);
    return VIVO.match(c.texto).hasMatch();
}

// A function whose SELECT compares a column it is given of a table it is given: a lookup of a
// register where a call of it (or of a function that hands it on) names a register.
bool dadaPorCadastro(const TextoMontado& t)
{
    for (const ChamadaNomeada& c : CHAMADAS_DE(t.funcao))
        for (const QString& l : c.literais)
            if (CADASTROS().count(l.toUpper())) return true;
    return false;
}

// The lookups by name found without their live filter: "file:line function: TABLE.COLUMN -- text".
QStringList buscasSemFiltroVivo()
{
    QStringList achados;
    for (const TextoMontado& t : TEXTOS_MONTADOS()) {
        for (const leitura_sql::Consulta& c : leitura_sql::lerConsultas(t.texto)) {
            const auto achar = [&](const leitura_sql::Comparacao& m, const QString& tabela) {
                achados << QStringLiteral("%1:%2 %3: %4.%5 -- %6")
                               .arg(t.arquivo)
                               .arg(t.linha(c.inicio))
                               .arg(t.funcao, tabela, m.coluna, c.texto.left(200));
            };
            for (const leitura_sql::Comparacao& m : c.comparacoes) {
                if (naoBusca(t, m.coluna)) continue;
                const bool dadaColuna = m.coluna.startsWith(QLatin1Char('%'));
                // the tables the column may be of: its alias's; unqualified, the named ones that
                // have it, or else the tables given
                std::vector<const leitura_sql::Tabela*> suas;
                for (const leitura_sql::Tabela& x : c.tabelas)
                    if (!m.tabela.isEmpty() ? (x.apelido == m.tabela || (x.apelido.isEmpty() && x.nome == m.tabela))
                                            : !x.dada() && ESQUEMA().colunas.count(x.nome) &&
                                                  ESQUEMA().colunas.at(x.nome).count(m.coluna))
                        suas.push_back(&x);
                if (suas.empty() && m.tabela.isEmpty())
                    for (const leitura_sql::Tabela& x : c.tabelas)
                        if (x.dada()) suas.push_back(&x);
                for (const leitura_sql::Tabela* x : suas) {
                    if (x->filtroVivo) continue;
                    if (!x->dada()) {
                        if (CADASTROS().count(x->nome) && colunaDeTexto(x->nome, m.coluna)) achar(m, x->nome);
                        continue;
                    }
                    // a table given: a register's text column, or a column given by a caller that names a register
                    if (vivoDado(c)) continue;
                    const bool busca = dadaColuna
                                           ? dadaPorCadastro(t)
                                           : std::any_of(CADASTROS().begin(), CADASTROS().end(),
                                                         [&](const QString& r) { return colunaDeTexto(r, m.coluna); });
                    if (busca) achar(m, QStringLiteral("(a table given)"));
                }
            }
        }
    }
    return achados;
}

TEST(BuscasPorNome, EveryLookupOfAPartyAProductOrACodeByItsNameReadsTheLiveRow)
{
    // the scan stands on the schema's columns and the sources' statements
    ASSERT_TRUE(colunaDeTexto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("RAZAO_SOCIAL")));
    ASSERT_FALSE(colunaDeTexto(QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("CRS")));
    ASSERT_TRUE(CADASTROS().count(QStringLiteral("SIS_PRODUTO")));
    ASSERT_FALSE(CADASTROS().count(QStringLiteral("OS_ARQUIVO_POSICAO")));
    ASSERT_GT(TEXTOS_MONTADOS().size(), 1000u);
    const QStringList achados = buscasSemFiltroVivo();
    EXPECT_TRUE(achados.isEmpty()) << achados.size() << " lookups by name that may read a withdrawn row:\n"
                                   << achados.join('\n').toStdString();
    // each exception still names a statement of its file
    for (const NaoBusca& n : NAO_BUSCAS)
        EXPECT_TRUE(std::any_of(TEXTOS_MONTADOS().begin(), TEXTOS_MONTADOS().end(),
                                [&](const TextoMontado& t) {
                                    return t.arquivo == QLatin1String(n.arquivo) &&
                                           t.texto.contains(QLatin1String(n.coluna));
                                }))
            << n.arquivo << " " << n.coluna << ": no such statement any more";
}

// The shared lookup of a code by its text keeps to the live rows of the table it is given: a call
// names a table with SIT_REG and reads its live rows, or one without and says so
// (core::Linhas::SemSituacao), where the live filter would name a column the table lacks.
TEST(BuscasPorNome, TheSharedLookupOfACodeByItsTextReadsTheLiveRowsOfATableThatHasThem)
{
    QStringList erradas;
    int chamadas = 0;
    // each call, or where a call names no table (a helper of its file that hands on the table it is
    // given), each call of that helper
    std::vector<ChamadaNomeada> pendentes = CHAMADAS_DE(QStringLiteral("BUSCAR_CODIGO_POR_TEXTO"));
    for (std::size_t k = 0; k < pendentes.size(); ++k) {
        const ChamadaNomeada c = pendentes[k];
        const auto tabela = std::find_if(c.literais.begin(), c.literais.end(),
                                         [](const QString& l) { return ESQUEMA().tabelas.count(l.toUpper()) > 0; });
        if (tabela == c.literais.end()) {
            if (k < 500)
                for (const ChamadaNomeada& d : CHAMADAS_DE(c.funcao))
                    if (d.arquivo == c.arquivo) pendentes.push_back(d);
            continue;
        }
        ++chamadas;
        const bool vivas = ESQUEMA().comSitReg.count(tabela->toUpper()) > 0;
        const bool todas = c.codigo.contains(QLatin1String("Linhas::SemSituacao"));
        if (vivas == todas)
            erradas << QStringLiteral("%1:%2 %3 %4")
                           .arg(c.arquivo)
                           .arg(c.linha)
                           .arg(*tabela, vivas ? QStringLiteral("has SIT_REG: its live rows")
                                               : QStringLiteral("has no SIT_REG: Linhas::SemSituacao"));
    }
    EXPECT_GT(chamadas, 50);
    EXPECT_TRUE(erradas.isEmpty()) << "calls of the lookup of a code by its text that read the wrong rows:\n"
                                   << erradas.join('\n').toStdString();
}

}  // namespace
