// The texts of a unit's situation codes: every code the program writes into a position's order
// situation (SIT_OS) or product situation (S_PROD), and every code the demo's units hold, has its
// row in the code table the screens show beside it (osztr_sitos, osztr_sitproduto) among the
// installation's rows, so that no screen shows a code with an empty text box beside it. What the
// program writes is read from its sources: the literal situations its statements set on the
// position, the situations its next-status rules give (the bench's, the order maintenance's and
// the supervisor desk's decision table).

#include "support/suporte.h"

#include "tabela_status.h"

#include <QRegularExpression>

#include <map>
#include <set>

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

}  // namespace
