// A closed record stays closed. A unit has several records over time of the same kind: positions
// of its service order, availability rows, return-invoice lines, items of the receipt protocols and
// transfers that carried it, the positions of a transfer. Every writer of the receipt protocol's
// and the transfer's steps that updates such records is run on a unit (or a sending, a transfer)
// that has a closed record beside its live one: the live record takes the step, the closed one
// stays as it was, column for column. The writers are those a search of the sources finds: a
// statement of src/receiving that updates one of these tables must be one of the cases here.

#include "support/niveis.h"
#include "support/suporte.h"

#include "core/telas.h"
#include "receiving/efeitos_rme.h"
#include "receiving/estorno_rme.h"
#include "receiving/passos_rmr.h"
#include "receiving/registros_rme.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <set>

using namespace receiving;
using suporte::consultar;
using suporte::executar;

namespace {

// What a closed record holds, every column in one text.
QString registro(const QString& tabela, const QString& condicao)
{
    QStringList linhas;
    for (auto rs = consultar(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabela, condicao)); !rs.eof();
         rs.moveNext()) {
        QStringList c;
        for (int i = 0; i < rs.colunas().size(); ++i) c << rs.campo(i).textoBruto();
        linhas << c.join('|');
    }
    return linhas.join('\n');
}

QString valor(const QString& sql)
{
    const auto rs = consultar(sql);
    return rs.eof() ? QStringLiteral("(none)") : rs.campo(0).texto();
}

// The tables whose records a unit, a sending or a transfer has several of, as the sources name
// them.
const QStringList TABELAS{"DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "DEREC_RME_POSICAO", "DEREC_RME_RELDADOS",
                          "OS_ARQUIVO_POSICAO", "OS_ARQUIVO_SERVICO", "OS_DISPONIVEL",      "FISCAL_LFRELRETORNO"};

// One writer: the source file it is in, the table it updates, how the fixture is laid, what it
// runs, the closed record (a condition on the table) and what the live one must show afterwards.
struct Caso {
    const char* nome;
    const char* arquivo;
    const char* tabela;
    const char* fechado;  // the closed record
    const char* vivo;     // a check on the live record: a statement answering "1"
    std::function<void()> escritor;
};

class RegistrosVivos : public suporte::Teste {
public:
    static void carregar()
    {
        // receipt protocol 7700 (type 1) with its sending 1 at the laboratory: the unit 7701 (live
        // item) and a cancelled item of the same sending; unit 7702 waits to be sent; each unit
        // has a closed position beside its live one, and 7701 a closed return-invoice line
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG) VALUES (7700, 1, 49, 'E')");
        executar("INSERT INTO derec_rmr_posicao (nENVIO, RMR, dPSS, SPS, SIT_REG) VALUES (1, 7700, 10, 200, 'E'), "
                 "(2, 7700, 10, 200, 'X')");
        executar(
            "INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) VALUES "
            "(7700, 1, '0', 7701, 1, 1, 200, 'E'), (7700, 2, '0', 7701, 1, 1, 48, 'X'), "
            "(7700, 3, '0', 7702, NULL, 1, 49, 'E'), (7700, 4, '0', 7702, NULL, 1, 47, 'X')");
        executar("INSERT INTO os (NR_OS, RMR, CODPROD, CCSP, SIT_REG) VALUES (7701, 7700, 1, 19, 'E'), "
                 "(7702, 7700, 1, 19, 'E')");
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES "
            "(7701, 7700, 200, 1, 'E'), (7701, 7600, 999, 9, 'F'), (7702, 7700, 49, 1, 'E'), (7702, 7600, 999, 9, 'F')");
        executar("INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, SPS, SIT_REG) VALUES (7701, 7700, 49, 'E'), "
                 "(7701, 7600, 77, 'F')");
        // transfer 7800 carrying 7701, with a closed position and a cancelled item beside its live
        // ones; 7701 has a closed availability and service row
        executar("INSERT INTO derec_rme (RME, IDtRME, SPS, SIT_REG) VALUES (7800, 1, 350, 'E')");
        executar(
            "INSERT INTO derec_rme_posicao (RME, SPS, SIT_LDP, SIT_REG) VALUES (7800, 350, NULL, 'E'), "
            "(7800, 349, '2', 'X')");
        executar(
            "INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, SPS, SIT_REG) VALUES "
            "(7800, 1, 'OS', 7701, 1, 350, 'E'), (7800, 2, 'OS', 7701, 1, 349, 'X')");
        executar(
            "INSERT INTO os_disponivel (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES (7701, 350, 'S', NULL, 7800, 'E'), "
            "(7701, 999, 'P', 'F', 7600, 'F')");
        executar("INSERT INTO os_arquivo_servico (NR_OS, SPS, SIT_REG) VALUES (7701, 350, 'E'), (7701, 999, 'F')");
    }

    static ComandoRmr comando(const char* prc, const char* pse, const char* sps)
    {
        ComandoRmr c;
        c.PRC = prc;
        c.PSE = pse;
        c.IDtRMR = "1";
        c.RMR = "7700";
        c.nENVIO = "1";
        c.SPS = sps;
        c.dPSS = "10";
        return c;
    }
    static TransferenciaRme transferencia(const char* prc, const char* pse)
    {
        TransferenciaRme t;
        t.PRC = prc;
        t.PSE = pse;
        t.RME = "7800";
        t.SPS = "350";
        t.SPS_NEW = "380";
        t.IDtRME = "1";
        t.SIT_LDP = "1";
        return t;
    }
    static EfeitosRme efeitos(const char* prc, const char* pse)
    {
        EfeitosRme e;
        e.PRC = prc;
        e.PSE = pse;
        e.IDtRME = "1";
        e.SPS_NEW = "380";
        e.itens = {{{}, {}, "1", "OS", "7701", {}, {}, {}}};
        return e;
    }
};

std::vector<Caso> casos()
{
    return {
        {"the refusal of a sending: its items and its units' positions", "src/receiving/passos_rmr.cpp",
         "DEREC_RMR_RELDADOS", "RMR = 7700 AND ITEM = 2",
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 30",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "2";
             c.sRNCP = "1";
             ASSERT_TRUE(RECUSAR_ENVIO_RMR(c).gravado);
         }},
        {"the refusal of a sending: the closed position", "src/receiving/passos_rmr.cpp", "OS_ARQUIVO_POSICAO",
         "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 30",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "2";
             c.sRNCP = "1";
             ASSERT_TRUE(RECUSAR_ENVIO_RMR(c).gravado);
         }},
        {"the release of a sending: the unit's return-invoice line", "src/receiving/passos_rmr.cpp",
         "FISCAL_LFRELRETORNO", "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM fiscal_lfrelretorno WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 505",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "1";
             ASSERT_TRUE(LIBERAR_ENVIO_RMR(c).gravado);
         }},
        {"the release of a sending: its items", "src/receiving/passos_rmr.cpp", "DEREC_RMR_RELDADOS",
         "RMR = 7700 AND ITEM = 2",
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 999",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "1";
             ASSERT_TRUE(LIBERAR_ENVIO_RMR(c).gravado);
         }},
        {"the reversal of a laboratory release: the sending's items", "src/receiving/passos_rmr.cpp",
         "DEREC_RMR_RELDADOS", "RMR = 7700 AND ITEM = 2",
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 200",
         [] {
             executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
             executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE RMR = 7700 AND ITEM = 1");
             ASSERT_TRUE(ESTORNAR_RMR(RegistrosVivos::comando("97599", "9407", "999"), {}, "x").gravado);
         }},
        {"the taking back of a refused sending, held: its items and units", "src/receiving/passos_rmr.cpp",
         "OS_ARQUIVO_POSICAO", "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 49",
         [] {
             executar("UPDATE derec_rmr_posicao SET SPS = 30 WHERE nENVIO = 1");
             executar("UPDATE os_arquivo_posicao SET SPS = 30 WHERE NR_OS = 7701 AND SIT_REG = 'E'");
             ComandoRmr c = RegistrosVivos::comando("97501", "182", "30");
             c.SIT_RNCP = "2";
             ASSERT_TRUE(ENVIAR_RMR(c).gravado);
             EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 2"), "48");
         }},
        {"the reversal of a send: its items and units", "src/receiving/passos_rmr.cpp", "DEREC_RMR_RELDADOS",
         "RMR = 7700 AND ITEM = 2",
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 49 AND nENVIO IS NULL",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97599", "9236", "49");
             c.nENVIO.clear();
             ASSERT_TRUE(ESTORNAR_RMR(c, {}, "x").gravado);
             EXPECT_EQ(registro("os_arquivo_posicao", "NR_OS = 7701 AND SIT_REG = 'F'").section('|', 2, 2), "999");
         }},
        {"the send of a protocol: the unit's items and positions", "src/receiving/passos_rmr.cpp",
         "OS_ARQUIVO_POSICAO", "NR_OS = 7702 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7702 AND SIT_REG = 'E' AND SPS = 200",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97501", "176", "49");
             c.nENVIO.clear();
             c.marcados = {"7702"};
             c.QTDE = 1;
             ASSERT_TRUE(ENVIAR_RMR(c).gravado);
             EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', COALESCE(nENVIO, '-')) FROM derec_rmr_reldados "
                             "WHERE RMR = 7700 AND ITEM = 4"),
                       "47:-");
         }},
        {"the reversal of a send: a sending cancelled before", "src/receiving/passos_rmr.cpp", "DEREC_RMR_POSICAO",
         "nENVIO = 2", "SELECT COUNT(*) = 1 FROM derec_rmr_posicao WHERE nENVIO = 1 AND SPS = 900 AND SIT_REG = 'X'",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97599", "9236", "49");
             c.nENVIO.clear();
             ASSERT_TRUE(ESTORNAR_RMR(c, {}, "x").gravado);
         }},
        {"a transfer's step: its position", "src/receiving/registros_rme.cpp", "DEREC_RME_POSICAO",
         "RME = 7800 AND SIT_REG = 'X'",
         "SELECT COUNT(*) = 1 FROM derec_rme_posicao WHERE RME = 7800 AND SIT_REG = 'E' AND SPS = 380",
         [] { GRAVAR_DEREC_RME_POSICAO(RegistrosVivos::transferencia("97601", "206"), 7800, false); }},
        {"a transfer's step: its items", "src/receiving/registros_rme.cpp", "DEREC_RME_RELDADOS",
         "RME = 7800 AND SIT_REG = 'X'",
         "SELECT COUNT(*) = 1 FROM derec_rme_reldados WHERE RME = 7800 AND SIT_REG = 'E' AND SPS = 380",
         [] { GRAVAR_DEREC_RME_RELDADOS(RegistrosVivos::transferencia("97601", "206"), 7800, false); }},
        {"a transfer's effects: the units' positions", "src/receiving/efeitos_rme.cpp", "OS_ARQUIVO_POSICAO",
         "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 380",
         [] {
             TrabalhoRme w;
             receiving::GRAVAR_OS_ARQUIVO_POSICAO(RegistrosVivos::efeitos("97601", "206"), w);
         }},
        {"a transfer's effects: the units' availability", "src/receiving/efeitos_rme.cpp", "OS_DISPONIVEL",
         "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SEXP = 'R'",
         [] {
             TrabalhoRme w;
             GRAVAR_OS_DISPONIVEL(RegistrosVivos::efeitos("97602", "214"), {}, w);
         }},
        {"a transfer marked not conforming: the units' positions, service and availability",
         "src/receiving/efeitos_rme.cpp", "OS_ARQUIVO_SERVICO", "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 3 FROM (SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' UNION ALL "
         "SELECT SPS FROM os_arquivo_servico WHERE NR_OS = 7701 AND SIT_REG = 'E' UNION ALL SELECT SPS FROM "
         "os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'E') S WHERE SPS = 360",
         [] {
             ATUALIZAR_NAOCONFORME(7800, "1");
             EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'F'"), "999");
             EXPECT_EQ(valor("SELECT SPS FROM os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'F'"), "999");
         }},
        {"the reversal of a transfer: the units' positions", "src/receiving/estorno_rme.cpp", "OS_ARQUIVO_POSICAO",
         "NR_OS = 7701 AND SIT_REG = 'F'",
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 330",
         [] { ESTORNAR_RME("7800", "330", {{{}, {}, "1", "OS", "7701", {}, {}, {}}}); }},
        {"the reversal of a transfer: its items", "src/receiving/estorno_rme.cpp",
         "DEREC_RME_RELDADOS", "RME = 7800 AND ITEM = 2",
         "SELECT COUNT(*) = 1 FROM derec_rme_reldados WHERE RME = 7800 AND ITEM = 1 AND SPS = 900",
         [] {
             ESTORNAR_RME("7800", "330", {{{}, {}, "1", "OS", "7701", {}, {}, {}}});
             EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'F'"), "999");
             EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E'"), "330");
         }},
    };
}

TEST_F(RegistrosVivos, EachWriterTouchesTheLiveRecordOnly)
{
    core::REGISTRAR_TELAS();  // the writers stamp the session's user
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nome);
        // each writer from the same rows
        suporte::comecarDoNivel();
        carregar();
        suporte::janelaPrincipal(QStringLiteral("1"));
        const QString antes = registro(QLatin1String(c.tabela), QLatin1String(c.fechado));
        ASSERT_FALSE(antes.isEmpty()) << "the fixture has the closed record";
        c.escritor();
        EXPECT_EQ(registro(QLatin1String(c.tabela), QLatin1String(c.fechado)), antes) << "the closed record was written";
        EXPECT_EQ(valor(QLatin1String(c.vivo)), "1") << "the live record did not take the step";
    }
}

// Every statement of src/receiving that updates one of these tables lies in a file whose writers
// of that table have their case above (a new writer of a unit's records is found, and must be
// tried on a closed record).
TEST(RegistrosVivosFontes, EveryWriterOfTheseTablesHasItsCase)
{
    std::set<std::pair<QString, QString>> cobertos;
    for (const Caso& c : casos()) cobertos.insert({QLatin1String(c.arquivo), QLatin1String(c.tabela)});
    // a table is written by an UPDATE statement, by a status helper given its name, or by a
    // statement built for each table of a list
    const QString nomes = TABELAS.join('|');
    const QList<QRegularExpression> escritas{
        QRegularExpression(QStringLiteral(R"x(UPDATE\s+(%1)\b)x").arg(nomes), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"x(\b(?:status\w*|ATUALIZAR_STATUS_REGISTRO)\((?:QStringLiteral\()?"(%1)")x").arg(nomes),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(
            QStringLiteral(R"x(for \(const char\* tabela : \{[^}]*"(%1)"[^}]*\}\) \{\s*G_SQL = QStringLiteral\(\s*"UPDATE)x")
                .arg(nomes),
            QRegularExpression::CaseInsensitiveOption)};
    const QString raiz = QStringLiteral(TALVEXO_SOURCE_DIR);
    QStringList faltam;
    QDirIterator it(raiz + "/src/receiving", {"*.cpp"}, QDir::Files);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString arquivo = QString(caminho).remove(raiz + "/");
        // the reports read and never write
        if (arquivo.contains(QLatin1String("relatorios_derec"))) continue;
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const QRegularExpression& escrita : escritas)
            for (auto m = escrita.globalMatch(texto); m.hasNext();) {
                const QString tabela = m.next().captured(1).toUpper();
                if (!cobertos.count({arquivo, tabela})) faltam << arquivo + ": " + tabela;
            }
    }
    faltam.removeDuplicates();
    EXPECT_TRUE(faltam.isEmpty()) << "writers with no case of a closed record:\n" << faltam.join('\n').toStdString();
}

}  // namespace
