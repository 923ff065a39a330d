// The status chain: docs/status.md read together with the installation's rows (db/schema and
// db/install, no demo row) and with the sources. Each row's missing pieces must be the gaps the
// row names, no more and no fewer: a list waiting for a status that neither a step of this
// program nor a named program of the family writes, a process code without its catalogue rows,
// a status written without its text, a family program without its stand-in step file. The
// sources' literal statuses and the next-status rules' answers must have their rows, and
// docs/status.dot must be what scripts/status-dot.py draws from the table. Last, the central
// stock's delivery of a parts request (db/familia/entregar_pecas.sql) played over the demo.

#include "support/familia.h"
#include "support/suporte.h"

#include "service/parts/KORVANTE_FRMSTPECA.h"
#include "service/telas.h"
#include "services/estoque_os.h"

#include "platform/globais.h"

#include <gtest/gtest-spi.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);
const QString VAZIO = QStringLiteral("—");
const QStringList COLUNAS = {"status", "record", "text", "written by", "waited for by", "family program", "gap"};
const QStringList TIPOS_LACUNA = {"unwritten", "no-catalogue", "no-text", "no-stand-in"};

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

// One entry of a "written by" or "waited for by" cell.
struct Passo {
    QString tela;
    QStringList codigos;
    bool doCatalogo = false;  // "(…)": processes the screen offers from the catalogue
    QStringList de;           // "< …": the statuses the step moves the record from
};

struct Linha {
    int numero = 0;  // line of docs/status.md
    QString status, registro, texto;
    std::vector<Passo> escritores, esperas;
    QString familia, passoFamilia;
    std::map<QString, QString> lacunas;  // kind -> reason

    QString nome() const { return status + " (" + registro + ", line " + QString::number(numero) + ")"; }
};

struct Tabela {
    std::vector<Linha> linhas;
    std::map<QString, QString> registroDaTabela;  // upper-case table name -> record
    QStringList erros;                            // what could not be read
};

QStringList celulas(const QString& linha)
{
    QString t = linha.trimmed();
    if (t.startsWith('|')) t.remove(0, 1);
    if (t.endsWith('|')) t.chop(1);
    QStringList c = t.split('|');
    for (QString& x : c) x = x.trimmed();
    return c;
}

QStringList lista(const QString& texto)
{
    QStringList saida;
    for (const QString& x : texto.split(',', Qt::SkipEmptyParts))
        if (!x.trimmed().isEmpty()) saida << x.trimmed();
    return saida;
}

std::vector<Passo> lerPassos(const QString& celula, int numero, QStringList& erros)
{
    static const QRegularExpression PASSO(
        QStringLiteral(R"(^([A-Z][A-Z0-9_]*)(?: ([(\[])([0-9, ]+)[)\]])?(?: < ([0-9, ]+))?$)"));
    std::vector<Passo> saida;
    if (vazio(celula)) return saida;
    for (const QString& entrada : celula.split(QStringLiteral("; "))) {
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
    enum { FORA, REGISTROS, STATUS } onde = FORA;
    int numero = 0;
    for (const QString& linha : texto.split('\n')) {
        ++numero;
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
        if (QString(linha).remove('|').remove('-').trimmed().isEmpty()) continue;  // the rule under a heading
        if (onde == REGISTROS && c.size() == 2) {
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
            l.esperas = lerPassos(c[4], numero, t.erros);
            if (!vazio(c[5])) {
                static const QRegularExpression FAMILIA(QStringLiteral(R"(^(.+?) \[([a-z0-9_]+)\]$)"));
                const auto m = FAMILIA.match(c[5]);
                if (m.hasMatch()) {
                    l.familia = m.captured(1);
                    l.passoFamilia = m.captured(2);
                } else {
                    t.erros
                        << QStringLiteral("line %1: not a family program with its step: \"%2\"").arg(numero).arg(c[5]);
                }
            }
            if (!vazio(c[6]))
                for (const QString& item : c[6].split(QStringLiteral("; "))) {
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
            t.linhas.push_back(l);
        }
    }
    if (t.linhas.empty()) t.erros << QStringLiteral("no status table");
    std::set<QString> registros;
    for (const auto& [tabela, registro] : t.registroDaTabela) registros.insert(registro);
    std::set<std::pair<QString, QString>> vistos;
    for (const Linha& l : t.linhas) {
        if (!registros.count(l.registro)) t.erros << l.nome() + ": no such record in the records table";
        if (!vistos.insert({l.status, l.registro}).second) t.erros << l.nome() + ": a second row of that status";
    }
    for (const Linha& l : t.linhas)
        for (const Passo& p : l.escritores)
            for (const QString& de : p.de)
                if (!vistos.count({de, l.registro}))
                    t.erros << l.nome() + ": " + p.tela + " moves it from " + de + ", which has no row of that record";
    return t;
}

// What the installation lacks for one row, by gap kind.
std::map<QString, QString> faltas(const Linha& l)
{
    std::map<QString, QString> f;
    const bool escrito = !l.escritores.empty() || !l.familia.isEmpty();
    if (!l.esperas.empty() && !escrito)
        f["unwritten"] = QStringLiteral(
            "a list waits for it and neither a step of this program nor a program of the "
            "family writes it");

    QStringList semCatalogo;
    for (const auto* passos : {&l.escritores, &l.esperas})
        for (const Passo& p : *passos) {
            if (!p.doCatalogo) continue;
            for (const QString& codigo : p.codigos) {
                const auto rs = suporte::consultar(
                    QStringLiteral("SELECT COUNT(*) AS N FROM meridano_doc_pse_processo P WHERE P.PSE = ? AND "
                                   "P.SIT_REG = 'E' AND EXISTS (SELECT 1 FROM meridano_doc_ast_procedimento A "
                                   "WHERE A.PRC = P.PRC AND A.SIT_REG = 'E')"),
                    {codigo.toLongLong()});
                if (rs["N"].inteiro() == 0) semCatalogo << p.tela + " " + codigo;
            }
        }
    if (!semCatalogo.isEmpty())
        f["no-catalogue"] = QStringLiteral(
                                "no live catalogue row (meridano_doc_pse_processo with its procedure in "
                                "meridano_doc_ast_procedimento) for ") +
                            semCatalogo.join(", ");

    if (escrito &&
        suporte::contar(QStringLiteral("ztr_status"), QStringLiteral("SPS = ?"), {l.status.toLongLong()}) == 0)
        f["no-text"] = QStringLiteral("no ztr_status row");

    if (!l.passoFamilia.isEmpty() && !QFile::exists(RAIZ + "/db/familia/" + l.passoFamilia + ".sql"))
        f["no-stand-in"] = QStringLiteral("no db/familia/") + l.passoFamilia + QStringLiteral(".sql");
    return f;
}

// The differences between what a row lacks and the gaps it names.
QStringList conferir(const Linha& l)
{
    QStringList erros;
    const auto f = faltas(l);
    for (const auto& [tipo, motivo] : f)
        if (!l.lacunas.count(tipo)) erros << l.nome() + ": " + tipo + ": " + motivo;
    for (const auto& [tipo, motivo] : l.lacunas)
        if (!f.count(tipo))
            erros << l.nome() + ": the gap \"" + tipo + "\" is closed now: take it out of docs/status.md";

    if (!l.texto.isEmpty()) {
        const auto rs =
            suporte::consultar(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = ?"), {l.status.toLongLong()});
        if (!rs.eof() && rs["STATUS"].texto() != l.texto)
            erros << l.nome() + ": the installation's text is \"" + rs["STATUS"].texto() + "\", the table's \"" +
                         l.texto + "\"";
    }
    return erros;
}

Tabela tabelaDoProjeto()
{
    Tabela t = lerTabela(lerArquivo(RAIZ + "/docs/status.md"));
    EXPECT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    return t;
}

class CadeiaStatus : public suporte::Teste {};

TEST_F(CadeiaStatus, EachRowFindsInTheInstallationWhatItSaysItHas)
{
    const Tabela t = tabelaDoProjeto();
    QStringList erros;
    for (const Linha& l : t.linhas) erros << conferir(l);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The checks themselves, on rows of their own over installation rows a test adds.
TEST_F(CadeiaStatus, TheChecksNameWhatIsMissing)
{
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) "
        "VALUES (91001, 'PROCEDIMENTO DE TESTE', 901, 11, 'E'), (91002, 'PROCEDIMENTO INATIVO', 902, 11, 'X')");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(91011, 91001, 'T01-PASSO', 'E'), (91012, 91002, 'T02-PASSO', 'E'), (91013, 91001, 'T03-PASSO', 'X')");
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (9101, 'STATUS DE TESTE', 'E')");

    const QString cabecalho = QStringLiteral(
        "| record | tables |\n|---|---|\n| test record | TESTE_T |\n\n"
        "| status | record | text | written by | waited for by | family program | gap "
        "|\n|---|---|---|---|---|---|---|\n");
    struct Caso {
        const char* linha;
        QStringList esperado;  // the start of each complaint, in order
    };
    const Caso casos[] = {
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | TELA_B (91011) | — | — |", {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A [77] | TELA_B (91012) | — | — |",
         {"9101 (test record, line 7): no-catalogue: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91013) | — | — | — |",
         {"9101 (test record, line 7): no-catalogue: "}},
        {"| 9102 | test record | — | TELA_A (91011) | — | — | — |", {"9102 (test record, line 7): no-text: "}},
        {"| 9102 | test record | — | — | TELA_B (91011) | — | — |", {"9102 (test record, line 7): unwritten: "}},
        {"| 9102 | test record | — | — | TELA_B (91011) | — | unwritten: nothing writes it |", {}},
        {"| 9101 | test record | — | — | TELA_B (91011) | stock program [entregar_pecas] | — |", {}},
        {"| 9101 | test record | — | — | TELA_B (91011) | stock program [passo_que_nao_existe] | — |",
         {"9101 (test record, line 7): no-stand-in: "}},
        {"| 9101 | test record | — | TELA_A (91011) | — | — | no-text: not there yet |",
         {"9101 (test record, line 7): the gap \"no-text\" is closed now"}},
        {"| 9101 | test record | OUTRO TEXTO | TELA_A (91011) | — | — | — |",
         {"9101 (test record, line 7): the installation's text is \"STATUS DE TESTE\""}},
    };
    for (const Caso& caso : casos) {
        const Tabela t = lerTabela(cabecalho + QString::fromUtf8(caso.linha) + "\n");
        ASSERT_TRUE(t.erros.isEmpty()) << caso.linha << "\n" << t.erros.join('\n').toStdString();
        ASSERT_EQ(t.linhas.size(), 1u);
        const QStringList erros = conferir(t.linhas[0]);
        ASSERT_EQ(erros.size(), caso.esperado.size()) << caso.linha << "\n" << erros.join('\n').toStdString();
        for (qsizetype i = 0; i < erros.size(); ++i)
            EXPECT_TRUE(erros[i].startsWith(caso.esperado[i])) << caso.linha << "\n" << erros[i].toStdString();
    }

    // what the reader refuses
    const char* ruins[] = {
        "| 9101 | test record | — | tela minuscula (1) | — | — | — |",
        "| 9101 | other record | — | — | — | — | — |",
        "| 9101 | test record | — | — | — | a program without its step | — |",
        "| 9101 | test record | — | — | — | — | missing: a kind the test has not |",
        "| 9101 | test record | — | TELA_A (1) < 9999 | — | — | — |",
        "| 9101 | test record | — | — | — |",
    };
    for (const char* ruim : ruins)
        EXPECT_FALSE(lerTabela(cabecalho + QString::fromUtf8(ruim) + "\n").erros.isEmpty()) << ruim;
}

// A literal status that the sources set on a table of a record has its row.
TEST(CadeiaStatusCodigo, EveryLiteralStatusTheSourcesSetHasItsRow)
{
    const Tabela t = tabelaDoProjeto();
    std::set<std::pair<QString, QString>> linhas;
    for (const Linha& l : t.linhas) linhas.insert({l.status, l.registro});

    static const QRegularExpression ATUALIZACAO(
        QStringLiteral(R"(UPDATE\s+([A-Za-z_][A-Za-z0-9_]*)\s+(?:[A-Za-z]\s+)?SET\s+[^"]*?\bSPS\s*=\s*([0-9]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList faltam;
    int vistas = 0;
    QDirIterator it(RAIZ + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString texto = lerArquivo(arquivo);
        for (auto m = ATUALIZACAO.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            const auto registro = t.registroDaTabela.find(a.captured(1).toUpper());
            if (registro == t.registroDaTabela.end()) continue;
            ++vistas;
            if (!linhas.count({a.captured(2), registro->second}))
                faltam << QStringLiteral("%1 sets %2 on %3 (%4): no row of that status")
                              .arg(QString(arquivo).remove(RAIZ + "/"), a.captured(2), a.captured(1), registro->second);
        }
    }
    EXPECT_GT(vistas, 0) << "no statement of the sources sets a status of a record: the search is broken";
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// Every status a next-status rule answers has its row in one of the records the rule's step
// writes. The rules are read from their sources: the numbers they return, the values of their
// tables and the branches of their conditions (a status computed from another, as the bench's
// stop that adds 10, is not seen).
TEST(CadeiaStatusCodigo, EveryStatusTheNextStatusRulesAnswerHasItsRow)
{
    const Tabela t = tabelaDoProjeto();
    std::set<std::pair<QString, QString>> linhas;
    for (const Linha& l : t.linhas) linhas.insert({l.status, l.registro});

    struct Regra {
        const char* arquivo;
        const char* funcao;  // the rule's body, or nullptr for the whole file
        QStringList registros;
    };
    const Regra regras[] = {
        {"src/service/bench/bancada_status.cpp", nullptr, {"service order", "parts order"}},
        {"src/receiving/status_rmr.cpp", nullptr, {"receipt protocol", "service order"}},
        {"src/receiving/status_rme.cpp", nullptr, {"transfer protocol", "service order", "external repair"}},
        {"src/external_repair/ctrlepf.cpp", "ATUALIZAR_STATUS_MERIDANO", {"external repair"}},
        {"src/external_repair/envio_ctrlepf.cpp", "STATUS_ENVIO", {"external repair"}},
        {"src/external_repair/remessa_ctrlepf.cpp", "STATUS_REMESSA", {"external repair", "shipment protocol"}},
        {"src/external_repair/estornos_ctrlepf.cpp", "STATUS_DO_ESTORNO", {"external repair"}},
    };
    static const QList<QRegularExpression> RESPOSTAS = {
        QRegularExpression(QStringLiteral(R"x(\bstatus\(([^;]*?)\)\s*[;:])x")),
        QRegularExpression(QStringLiteral(R"x(Decisao\{(\d+))x")),
        QRegularExpression(QStringLiteral(R"x(return (\d+);)x")),
        QRegularExpression(QStringLiteral(R"x(Status\((\d+)\))x")),
        QRegularExpression(QStringLiteral(R"x(\{"[^"]*",\s*(\d+)\})x")),
        QRegularExpression(QStringLiteral(R"x(\?\s*(?:Status\()?(\d+)\)?\s*:\s*(?:Status\()?(\d+))x")),
        QRegularExpression(QStringLiteral(R"x(QStringLiteral\("(\d+)"\))x")),
        QRegularExpression(QStringLiteral(R"x(\{"\d+",\s*"(\d+)"\})x")),
    };
    static const QRegularExpression NUMERO(QStringLiteral(R"x(\d+)x"));
    QStringList faltam;
    for (const Regra& r : regras) {
        QString texto = lerArquivo(RAIZ + "/" + r.arquivo);
        if (r.funcao) {
            const auto inicio =
                QRegularExpression(QStringLiteral(R"x(\n[^\n]*\b%1\([^;{]*\)\s*\{)x").arg(QLatin1String(r.funcao)))
                    .match(texto);
            ASSERT_TRUE(inicio.hasMatch()) << r.arquivo << ": no " << r.funcao;
            texto = texto.mid(inicio.capturedStart(),
                              texto.indexOf("\n}\n", inicio.capturedEnd()) - inicio.capturedStart());
        }
        std::set<long long> respostas;
        for (const QRegularExpression& padrao : RESPOSTAS)
            for (auto m = padrao.globalMatch(texto); m.hasNext();) {
                const auto a = m.next();
                for (int g = 1; g <= a.lastCapturedIndex(); ++g)
                    for (auto n = NUMERO.globalMatch(a.captured(g)); n.hasNext();)
                        if (const long long v = n.next().captured().toLongLong(); v >= 30) respostas.insert(v);
            }
        EXPECT_FALSE(respostas.empty()) << r.arquivo << ": no status read from the rule";
        for (const long long s : respostas) {
            bool tem = false;
            for (const QString& registro : r.registros) tem = tem || linhas.count({QString::number(s), registro});
            if (!tem)
                faltam << QStringLiteral("%1 answers %2: no row of it for %3")
                              .arg(QLatin1String(r.arquivo))
                              .arg(s)
                              .arg(r.registros.join(", "));
        }
    }
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// docs/status.dot is what scripts/status-dot.py makes of the table (the script's --stdout
// needs no Graphviz; the script itself writes the .dot and the .svg).
TEST(CadeiaStatusDesenho, ThePictureIsWhatTheScriptMakesOfTheTable)
{
    const QByteArray comando = ("python3 '" + RAIZ + "/scripts/status-dot.py' --stdout").toUtf8();
    FILE* saida = popen(comando.constData(), "r");
    ASSERT_NE(saida, nullptr);
    QByteArray texto;
    char bloco[4096];
    for (size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;) texto.append(bloco, static_cast<qsizetype>(n));
    ASSERT_EQ(pclose(saida), 0) << "scripts/status-dot.py --stdout failed";
    EXPECT_EQ(QString::fromUtf8(texto), lerArquivo(RAIZ + "/docs/status.dot"))
        << "docs/status.dot is not what the table makes: run scripts/status-dot.py and commit docs/status.dot and "
           "docs/status.svg";
}

// The central stock's delivery of a parts request (db/familia/entregar_pecas.sql): the request's
// items reach the technician's "PEÇAS EM MEU PODER" on the parts-request screen, and the units
// handed over are the ones the withdrawal against the request counts.
class EntregaPecas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        service::REGISTRAR_TELAS();
        suporte::janelaPrincipal(QStringLiteral("1"));
    }

    // The technician's parts in his keeping, as the parts-request screen lists them: request and
    // part code of each line.
    QStringList pecasEmMeuPoder()
    {
        G_CONTEXTO = QStringLiteral("TECNICO");
        plataforma::ui::Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTPECA")).Show(true);
        auto& s = plataforma::ui::tela<service::KORVANTE_FRMSTPECA>();
        suporte::escolherTexto(s, QStringLiteral("CMBSEL"), QStringLiteral("PEÇAS EM MEU PODER"));
        EXPECT_EQ(s.LBLPROCESSO->text(), "CONSULTAR");
        QStringList linhas;
        for (int l = 1; l < s.GRIDDADOS->Rows(); ++l)
            linhas << s.GRIDDADOS->TextMatrix(l, 3) + " " + s.GRIDDADOS->TextMatrix(l, 1);
        suporte::clicar(s, QStringLiteral("BTSAIR"));
        return linhas;
    }
};

TEST_F(EntregaPecas, ADeliveredRequestIsInTheTechniciansKeeping)
{
    // a request of the demo technician (user 1) concluded at 120: two fuses and one capacitor
    suporte::executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(88790, 10, 1, '2026-12-20', '10:00:00', 120, 'E')");
    suporte::executar(
        "INSERT INTO osvda_stp_arqpedido (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES (88790, 1, 88502, 2, 0, 0, 0, 0, 120, 'E'), "
        "(88790, 2, 88501, 1, 0, 0, 0, 0, 120, 'E')");
    const long long livresAntes = suporte::contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SPS = 105");
    const QStringList antes = pecasEmMeuPoder();
    EXPECT_FALSE(antes.join(',').contains("88790")) << antes.join(',').toStdString();
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "NR_STP = 88790"), 0);

    suporte::passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", plataforma::Valor(88790)}});

    const QStringList depois = pecasEmMeuPoder();
    EXPECT_TRUE(depois.contains("88790 PC-88502")) << depois.join(',').toStdString();
    EXPECT_TRUE(depois.contains("88790 PC-88501")) << depois.join(',').toStdString();
    EXPECT_EQ(suporte::contar("osvda_stp_arqpedido",
                              "NR_STP = 88790 AND SPS = 112 AND QTD_SALDO = QTDE AND "
                              "QTD_SPE = QTDE"),
              2);
    EXPECT_EQ(suporte::contar("osvda_stp", "NR_STP = 88790 AND SPS = 120"), 1) << "the request stays open";
    EXPECT_TRUE(services::VERIFICAR_QTDE_STP_DISPONIVEL(88502, plataforma::Decimal(2), 88790));
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SPS = 105"), livresAntes - 2);

    // delivered once: a second play finds nothing at 120, says so and hands out no more units
    EXPECT_TRUE(suporte::passoFamiliaRecusado(QStringLiteral("entregar_pecas"), {{"STP", plataforma::Valor(88790)}})
                    .contains(QStringLiteral("has no item waiting to be delivered")));
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "NR_STP = 88790 AND SPS = 112"), 3);
}

}  // namespace
