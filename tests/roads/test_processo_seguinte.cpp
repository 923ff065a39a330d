// The process that follows a status. Each status row of the installation (ztr_status, db/install)
// names in OUT_PSE the process a unit's workflow row waits for next, and the supervisor desk names
// it to the user where a queue cannot decide a unit ("A UNIDADE AGUARDA O PROCESSO >> 2071-STEC
// LIBERAR LAUDO"). Every process a status names so must take the unit: it has its live catalogue
// row with its caption, its step gate admits a unit at that status, a row of docs/status.md of the
// status names it among the steps (or the family program's processes) that take the record on, and
// where it is a queue of the supervisor desk, the queue lists the status (a status of a record the
// table does not follow, a purchase request's, needs the catalogue row only). The desk's refusal is
// read for every status of the installation and every queue, and the messages of the sources that
// send the user to a process ("TECLE …", "A UNIDADE AGUARDA O PROCESSO …") must name processes the
// catalogue has, with their captions.

#include "support/suporte.h"

#include "tabela_status.h"
#include "tomadores.h"

#include "service/bench/bancada_status.h"
#include "service/supervisor/mesa_supervisor.h"

#include "platform/mensagem.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace estradas::tabela;

// What the step gate of a process answers for a unit at a status: nothing when it admits it, or
// the refusal the user reads.
using Portao = std::function<std::optional<QString>(long long pse, long long sps)>;

// The live caption of a process in the catalogue, under a live procedure; none without one.
std::optional<QString> legenda(long long pse)
{
    const auto rs = suporte::consultar(
        QStringLiteral("SELECT P.SEL FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON "
                       "A.PRC = P.PRC AND A.SIT_REG = 'E' WHERE P.PSE = ? AND P.SIT_REG = 'E' AND P.SEL IS NOT NULL "
                       "AND P.SEL <> '' ORDER BY P.PRC LIMIT 1"),
        {pse});
    if (rs.eof()) return std::nullopt;
    return rs["SEL"].texto();
}

// Why process `pse` does not take a unit at `sps`, one line each; `onde` says who names it.
QStringList conferirProcesso(const Tabela& t, long long pse, long long sps, const QString& onde,
                             const Portao& portao)
{
    QStringList faltas;
    const QString nome = QStringLiteral("%1 names the process %2 for a unit at %3").arg(onde).arg(pse).arg(sps);
    const std::optional<QString> caption = legenda(pse);
    if (!caption)
        faltas << nome + QStringLiteral(", which has no live catalogue row with its caption "
                                        "(meridano_doc_pse_processo under a live procedure)");

    bool linha = false, leva = false, ordem = false;
    for (const Linha& l : t.linhas) {
        if (l.status != QString::number(sps)) continue;
        linha = true;
        ordem = ordem || l.registro == QLatin1String("service order");
        for (const Passo& p : l.esperas)
            if (p.fim.isEmpty() && p.codigos.contains(QString::number(pse))) leva = true;
    }
    // a status no record of the table reaches (a purchase request's) is named with its caption only
    if (linha && !leva)
        faltas << nome + QStringLiteral(", which no row of docs/status.md of %1 names among the steps that take it on")
                             .arg(sps);

    // the service order's step gate, for the statuses of a service order
    if (ordem)
        if (const auto recusa = portao(pse, sps))
            faltas << nome + QStringLiteral(", whose step gate refuses it: \"%1\"").arg(*recusa);

    if (const auto fila = service::STATUS_DA_FILA(QString::number(pse)); fila && !fila->contem(sps)) {
        QStringList lista;
        for (long long s : fila->status) lista << QString::number(s);
        faltas << nome + QStringLiteral(", a queue of the supervisor desk that lists %1 only").arg(lista.join(", "));
    }
    return faltas;
}

// Why a status that is no end names no process that follows it (`outPse` 0: none): the steps of
// this program (or the family program's processes) that take it on in the rows of docs/status.md
// that name no end. Empty where it names one, where every row of it is an end, and where only
// reversals or programs of the family by no process of this installation take it on (the process
// that follows it is none of this program's).
QStringList conferirSaida(const Tabela& t, long long sps, const QString& texto, long long outPse)
{
    if (outPse != 0) return {};
    QStringList passos;
    for (const Linha& l : t.linhas) {
        if (l.status != QString::number(sps)) continue;
        if (std::any_of(l.esperas.begin(), l.esperas.end(), [](const Passo& p) { return !p.fim.isEmpty(); })) continue;
        for (const Passo& p : l.esperas) {
            if (p.codigos.isEmpty()) continue;
            // a reversal's list of what it may undo is no way on
            if (!p.tela.isEmpty() && std::all_of(p.codigos.begin(), p.codigos.end(), [](const QString& c) {
                    const auto l = legenda(c.toLongLong());
                    return l && l->contains(QStringLiteral("ESTORN"));
                }))
                continue;
            passos << QStringLiteral("%1 (%2, line %3)")
                          .arg(p.tela.isEmpty() ? p.familia + " [" + p.passoFamilia + "] (" + p.codigos.join(", ") + ")"
                                                : p.tela + " (" + p.codigos.join(", ") + ")",
                               l.registro)
                          .arg(l.numero);
        }
    }
    if (passos.isEmpty()) return {};
    return {QStringLiteral("the status %1-%2 names no process that follows it (OUT_PSE, which the workflow row waits "
                           "for), and it is no end: %3 take it on")
                .arg(sps)
                .arg(texto, passos.join(QStringLiteral("; ")))};
}

// The installation's statuses that are no end and name no process that follows them.
QStringList saidasQueFaltam(const Tabela& t)
{
    QStringList faltas;
    for (auto rs = suporte::consultar(
             QStringLiteral("SELECT SPS, STATUS, COALESCE(OUT_PSE, 0) AS OUT_PSE FROM ztr_status WHERE SIT_REG = 'E' ORDER BY SPS"));
         !rs.eof(); rs.moveNext())
        faltas << conferirSaida(t, rs["SPS"].inteiro(), rs["STATUS"].texto(), rs["OUT_PSE"].inteiro());
    return faltas;
}

class ProcessoSeguinte : public suporte::Teste {
protected:
    // A unit typed by its number, at the status given, on the step gate of the process.
    std::optional<QString> portao(long long pse, long long sps)
    {
        return estradas::tomadores::recusaDoPortao(pse, estradas::tomadores::unidadeNoStatus(sps), mensagens);
    }

    Portao portaoDoTeste()
    {
        return [this](long long pse, long long sps) { return portao(pse, sps); };
    }
};

TEST_F(ProcessoSeguinte, EveryProcessAStatusOfTheInstallationNamesTakesTheUnit)
{
    const Tabela t = tabelaDoProjeto();
    QStringList faltas;
    int vistos = 0;
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT SPS, STATUS, OUT_PSE FROM ztr_status WHERE SIT_REG = 'E' AND OUT_PSE IS NOT NULL AND OUT_PSE <> 0 "
             "ORDER BY SPS"));
         !rs.eof(); rs.moveNext()) {
        ++vistos;
        faltas << conferirProcesso(t, rs["OUT_PSE"].inteiro(), rs["SPS"].inteiro(),
                                   QStringLiteral("the status %1-%2 (OUT_PSE)").arg(rs["SPS"].texto(), rs["STATUS"].texto()),
                                   portaoDoTeste());
    }
    EXPECT_GT(vistos, 20) << "the installation's status rows name hardly any process: the search is broken";
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// A status that is no end names the process that follows it: the process the unit's workflow row
// waits for and the desk names to the user.
TEST_F(ProcessoSeguinte, EveryStatusThatIsNoEndNamesTheProcessThatFollowsIt)
{
    const QStringList faltas = saidasQueFaltam(tabelaDoProjeto());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// The bench's finish enters the unit in the quality-control file exactly where its next status
// waits for quality control's audit (a process of the audit procedure follows it), for every
// status of the installation: not at a finish that leaves the unit to the supervisor or to
// production control.
TEST_F(ProcessoSeguinte, TheBenchEntersInTheQualityControlFileOnlyAUnitThatGoesToTheAudit)
{
    QStringList faltas;
    int auditadas = 0;
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT Z.SPS, Z.STATUS, P.PRC FROM ztr_status Z "
             "LEFT JOIN meridano_doc_pse_processo P ON P.PSE = Z.OUT_PSE AND P.SIT_REG = 'E' "
             "WHERE Z.SIT_REG = 'E' ORDER BY Z.SPS"));
         !rs.eof(); rs.moveNext()) {
        const bool auditoria = !rs["PRC"].ehNulo() && rs["PRC"].inteiro() == 11801;
        auditadas += auditoria;
        if (service::VAI_AO_CTRLQ(plataforma::Status::lido(rs["SPS"].texto())) != auditoria)
            faltas << QStringLiteral("%1-%2: %3").arg(rs["SPS"].texto(), rs["STATUS"].texto(),
                                                       auditoria ? QStringLiteral("waits for the audit, not entered")
                                                                 : QStringLiteral("entered, but no audit follows it"));
    }
    EXPECT_GT(auditadas, 3) << "the installation names hardly any status the audit follows: the search is broken";
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// The supervisor desk's refusal of a unit no queue of it decides names the process its status
// waits for, with the catalogue's caption, for every status of the installation in every queue.
TEST_F(ProcessoSeguinte, TheProcessTheDesksRefusalNamesTakesTheUnit)
{
    const Tabela t = tabelaDoProjeto();
    // the desk's queues: the processes of its form in the catalogue
    QStringList filas;
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
             "WHERE A.CFS = 87 AND P.SIT_REG = 'E' AND A.SIT_REG = 'E' ORDER BY P.PSE"));
         !rs.eof(); rs.moveNext())
        filas << rs["PSE"].texto();
    ASSERT_FALSE(filas.isEmpty());
    static const QRegularExpression PROCESSO(
        QStringLiteral(R"(A UNIDADE AGUARDA O PROCESSO >> (\d+)-(.*) ,NÃO UMA DECISÃO)"));
    std::set<QString> faltas;
    int nomeados = 0;
    for (auto rs = suporte::consultar(QStringLiteral("SELECT SPS FROM ztr_status WHERE SIT_REG = 'E' ORDER BY SPS"));
         !rs.eof(); rs.moveNext()) {
        const QString sps = rs["SPS"].texto();
        for (const QString& fila : filas) {
            const QString recusa = service::RECUSA_SEM_DECISAO(fila, QStringLiteral("19"), sps);
            const auto m = PROCESSO.match(recusa);
            if (!m.hasMatch()) continue;
            ++nomeados;
            const long long pse = m.captured(1).toLongLong();
            const QString onde = QStringLiteral("the desk's refusal (\"…PROCESSO >> %1-%2…\")").arg(m.captured(1), m.captured(2));
            if (legenda(pse) != m.captured(2))
                faltas.insert(onde + QStringLiteral(" for a unit at %1 shows no caption of the catalogue").arg(sps));
            for (const QString& f : conferirProcesso(t, pse, sps.toLongLong(), onde, portaoDoTeste())) faltas.insert(f);
        }
    }
    EXPECT_GT(nomeados, 0) << "the desk's refusal names no process for any status: the search is broken";
    QStringList lista(faltas.begin(), faltas.end());
    EXPECT_TRUE(lista.isEmpty()) << lista.join('\n').toStdString();
}

// The messages of the sources that send the user to a process: a text that says "TECLE …" or "A
// UNIDADE AGUARDA O PROCESSO …" names processes by the catalogue's captions ("RC00-ENVIAR
// MATERIAL LABORATORIO", "STEC SUPORTE TECNICO"); the process it names from a status, with
// placeholders, is the desk's, which the case above reads for every status.
TEST_F(ProcessoSeguinte, EveryMessageThatSendsTheUserToAProcessNamesOneOfTheCatalogue)
{
    // the installation's captions
    QStringList legendas;
    for (auto rs = suporte::consultar(QStringLiteral(
             "SELECT DISTINCT P.SEL FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON "
             "A.PRC = P.PRC AND A.SIT_REG = 'E' WHERE P.SIT_REG = 'E' AND P.SEL IS NOT NULL"));
         !rs.eof(); rs.moveNext())
        legendas << rs["SEL"].texto();
    ASSERT_FALSE(legendas.isEmpty());

    // a run of string literals, joined as the compiler joins them
    static const QRegularExpression LITERAIS(QStringLiteral(R"x(("(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*))x"));
    static const QRegularExpression PARTE(QStringLiteral(R"x("((?:[^"\\\n]|\\.)*)")x"));
    // a process named by its caption's code: "RC00-ENVIAR …", "1220-ENVIAR …"
    static const QRegularExpression CODIGO(QStringLiteral(R"x(\b((?:[A-Z]{1,4}\d{2}|\d{3,4})-[A-ZÀ-Ü][A-ZÀ-Ü0-9 /.]*[A-ZÀ-Ü0-9]))x"));
    QStringList faltas;
    int mensagens = 0;
    QDirIterator it(RAIZ + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString fonte = lerArquivo(arquivo);
        const QString nome = QString(arquivo).remove(RAIZ + QStringLiteral("/"));
        for (auto m = LITERAIS.globalMatch(fonte); m.hasNext();) {
            QString texto;
            for (auto p = PARTE.globalMatch(m.next().captured(1)); p.hasNext();) texto += p.next().captured(1);
            const bool aguarda = texto.contains(QStringLiteral("A UNIDADE AGUARDA O PROCESSO"));
            if (!aguarda && !texto.contains(QStringLiteral("TECLE"))) continue;
            ++mensagens;
            // from a status: the desk's own, read above for every status
            if (aguarda && texto.contains(QStringLiteral("%1"))) {
                if (!nome.endsWith(QStringLiteral("service/supervisor/mesa_supervisor.cpp")))
                    faltas << nome + QStringLiteral(": \"") + texto +
                                  QStringLiteral("\" names the process of a status: read its outcome for every status "
                                                 "in this test, as the desk's");
                continue;
            }
            bool nomeia = false;
            for (const QString& l : legendas)
                if (l.size() >= 10 && texto.contains(l)) nomeia = true;
            for (auto c = CODIGO.globalMatch(texto); c.hasNext();) {
                const QString citado = c.next().captured(1);
                bool tem = false;
                for (const QString& l : legendas)
                    if (l.size() >= 6 && citado.startsWith(l)) tem = true;
                if (!tem)
                    faltas << nome + QStringLiteral(": \"") + texto + QStringLiteral("\" names \"") + citado +
                                  QStringLiteral("\", no caption of the catalogue");
                nomeia = true;
            }
            if (aguarda && !nomeia)
                faltas << nome + QStringLiteral(": \"") + texto +
                              QStringLiteral("\" says the unit waits for a process and names none of the catalogue");
        }
    }
    EXPECT_GT(mensagens, 20) << "no message of the sources says \"TECLE\": the search is broken";
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// The check itself, over rows of the test's own: a process without its catalogue row, one no
// row of the table names, one whose gate refuses the status and a queue that does not list it.
TEST_F(ProcessoSeguinte, TheCheckNamesWhatDoesNotTakeTheUnit)
{
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
        "(91001, 'PROCEDIMENTO DE TESTE', 901, 11, 'E')");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (91011, 91001, 'T01-PASSO', 'E'), "
        "(91012, 91001, 'T02-INATIVO', 'X')");
    const Tabela t = lerTabela(QStringLiteral(
        "| record | tables |\n|---|---|\n| service order | OS |\n| test record | TESTE_T |\n\n"
        "| status | record | text | written by | waited for by | family program | gap |\n"
        "|---|---|---|---|---|---|---|\n"
        "| 9101 | service order | — | TELA_A [1] | TELA_B (91011) | — | — |\n"
        "| 9102 | test record | — | TELA_A [1] | quality-control program [passar_ctrlq] (91011) | — | — |\n"
        "| 9103 | service order | — | TELA_A [1] | TELA_B (91012, 2071) | — | — |\n"));
    ASSERT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    // the test's gate refuses a unit at 9103
    const Portao portao = [](long long, long long sps) -> std::optional<QString> {
        if (sps == 9103) return QStringLiteral("NÃO ESTA APTA");
        return std::nullopt;
    };
    struct Caso {
        long long pse, sps;
        QStringList faltas;  // what each fault says after "x names the process P for a unit at S"
    };
    const Caso casos[] = {
        {91011, 9101, {}},
        {91011, 9102, {}},  // a family program's process, on a record without the service order's gate
        {91011, 9104, {}},  // a status of no record of the table
        {91012, 9104, {", which has no live catalogue row"}},
        {91012, 9103, {", which has no live catalogue row", ", whose step gate refuses it: \"NÃO ESTA APTA\""}},
        {91011, 9103, {", which no row of docs/status.md of 9103 names", ", whose step gate refuses it"}},
        {2071, 9103, {", whose step gate refuses it", ", a queue of the supervisor desk that lists 247, 248, 250, 415, 450 only"}},
    };
    for (const Caso& c : casos) {
        const QStringList faltas = conferirProcesso(t, c.pse, c.sps, QStringLiteral("x"), portao);
        ASSERT_EQ(faltas.size(), c.faltas.size()) << c.pse << " at " << c.sps << "\n" << faltas.join('\n').toStdString();
        for (qsizetype i = 0; i < faltas.size(); ++i)
            EXPECT_TRUE(faltas[i].startsWith(QStringLiteral("x names the process %1 for a unit at %2").arg(c.pse).arg(c.sps) +
                                             c.faltas[i]))
                << faltas[i].toStdString();
    }
}

// The check of the process that follows a status, over rows of the test's own: a status no end
// of which names none, and one whose only ways on are a reversal, the family's program by no
// process of the installation, or an end; then the installation's own status 247 with its
// process taken out.
TEST_F(ProcessoSeguinte, TheCheckNamesAStatusThatIsNoEndAndNamesNoProcess)
{
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
        "(91001, 'PROCEDIMENTO DE TESTE', 901, 11, 'E')");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (91011, 91001, 'T01-PASSO', 'E'), "
        "(91013, 91001, 'E01-ESTORNAR PASSO', 'E')");
    const QString cabecalho = QStringLiteral(
        "| record | tables |\n|---|---|\n| service order | OS |\n| test record | TESTE_T |\n\n"
        "| status | record | text | written by | waited for by | family program | gap |\n"
        "|---|---|---|---|---|---|---|\n");
    struct Caso {
        const char* linhas;
        long long outPse;
        const char* falta;  // the start of the one fault after "the status 9101-TESTE names no process …: "
    };
    const Caso casos[] = {
        {"| 9101 | service order | — | TELA_A [1] | TELA_B (91011) | — | — |", 0, "TELA_B (91011) (service order, line 8)"},
        {"| 9101 | service order | — | TELA_A [1] | TELA_B (91011) | — | — |", 91011, nullptr},
        {"| 9101 | service order | — | TELA_A [1] | quality-control program [passar_ctrlq] (91011) | — | — |", 0,
         "quality-control program [passar_ctrlq] (91011) (service order, line 8)"},
        {"| 9101 | service order | — | TELA_A [1] | TELA_B (91013); receiving program [retorno_fornecedor] | — | — |", 0,
         nullptr},
        {"| 9101 | service order | — | TELA_A [1] | TELA_B (91011); end (closed): kept | — | — |", 0, nullptr},
        // one record's row that is no end is enough
        {"| 9101 | service order | — | TELA_A [1] | end (closed): kept | — | — |\n"
         "| 9101 | test record | — | TELA_A [1] | TELA_C (91011) | — | — |",
         0, "TELA_C (91011) (test record, line 9)"},
    };
    for (const Caso& c : casos) {
        const Tabela t = lerTabela(cabecalho + QString::fromUtf8(c.linhas) + "\n");
        ASSERT_TRUE(t.erros.isEmpty()) << c.linhas << "\n" << t.erros.join('\n').toStdString();
        const QStringList faltas = conferirSaida(t, 9101, QStringLiteral("TESTE"), c.outPse);
        ASSERT_EQ(faltas.size(), c.falta ? 1 : 0) << c.linhas << "\n" << faltas.join('\n').toStdString();
        if (c.falta) {
            EXPECT_TRUE(faltas[0].startsWith(
                QStringLiteral("the status 9101-TESTE names no process that follows it (OUT_PSE, which the workflow "
                               "row waits for), and it is no end: ") +
                QString::fromUtf8(c.falta)))
                << faltas[0].toStdString();
        }
    }

    suporte::executar("UPDATE ztr_status SET OUT_PSE = NULL WHERE SPS = 247");
    const QStringList faltas = saidasQueFaltam(tabelaDoProjeto());
    ASSERT_EQ(faltas.size(), 1) << faltas.join('\n').toStdString();
    EXPECT_TRUE(faltas[0].startsWith(QStringLiteral("the status 247-S.TEC DIAGNOSTICO TROCA names no process that follows "
                                                    "it (OUT_PSE, which the workflow row waits for), and it is no end: "
                                                    "KORVANTE_FRMSTECNICO (2071) (service order, line ")))
        << faltas[0].toStdString();
}

}  // namespace
