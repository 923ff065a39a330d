// The database layer against the private server: recordsets, values, errors, the unit of
// work, insert ids and numbering under concurrent workstations.

#include "support/servidor_proprio.h"
#include "support/suporte.h"

#include "platform/mensagem.h"
#include "platform/sistema.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

using namespace plataforma;
using plataforma::db::Conexao;

namespace {

class Db : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        Conexao c = suporte::conexao();
        c.executar(
            "CREATE TABLE IF NOT EXISTS tst_item (ID INT AUTO_INCREMENT PRIMARY KEY, NOME VARCHAR(60), "
            "VALOR DECIMAL(19,4), QTDE INT, DT_EM DATE, HR_EM TIME, CRIADO DATETIME)");
        c.executar("CREATE TABLE IF NOT EXISTS tst_doc (NUMERO INT PRIMARY KEY, ORIGEM VARCHAR(20))");
        c.fechar();
    }
};

TEST_F(Db, RecordsetKeepsEveryRowAfterItsConnectionIsClosedAndReplaced)
{
    suporte::executar("INSERT INTO tst_item (NOME, VALOR, QTDE) VALUES ('a', 1.5, 1), ('b', NULL, 2), ('', 0, NULL)");
    Conexao c = suporte::conexao();
    db::Recordset rs = c.consultar("SELECT NOME, valor, QTDE, NOME AS nome FROM TST_ITEM ORDER BY ID");
    c.fechar();
    // a nested procedure opens and closes its own connection meanwhile
    Conexao outra = suporte::conexao();
    outra.executar("DELETE FROM tst_item");
    outra.fechar();

    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.campo("nome").texto(), "a");
    EXPECT_EQ(rs.campo("VALOR").decimal(), Decimal::dePonto("1.5"));
    EXPECT_EQ(rs.campo("Valor").texto(), "1,5");
    rs.moveNext();
    EXPECT_TRUE(rs.campo("VALOR").ehNulo());
    EXPECT_EQ(rs.campo("VALOR").texto(), "");
    rs.moveNext();
    EXPECT_FALSE(rs.campo("NOME").ehNulo());  // "" is not Null
    EXPECT_TRUE(rs.campo("QTDE").ehNulo());   // Null is not 0
    EXPECT_FALSE(rs.campo("VALOR").ehNulo());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.campo("NOME"), ErroExecucao);
    rs.moveLast();
    EXPECT_EQ(rs.campo("NOME").texto(), "");
    rs.moveFirst();
    EXPECT_EQ(rs.campo("NOME").texto(), "a");
    EXPECT_THROW(rs.campo("NAO_EXISTE"), ErroExecucao);

    db::Recordset vazio = suporte::consultar("SELECT * FROM tst_item");
    EXPECT_TRUE(vazio.eof());
    EXPECT_TRUE(vazio.bof());
    EXPECT_EQ(vazio.recordCount(), 0);
}

TEST_F(Db, FieldsAreFoundByNameWithoutRegardToCaseInEveryCopyOfARecordset)
{
    // a few columns are looked along, more through the table: both ways give the same answers
    for (const int extras : {0, db::Recordset::COLUNAS_SEM_INDICE}) {
        QStringList colunas{"NR_OS", "Situação", "nr_os", "NOME_A", "NOME_AB", ""};
        std::vector<Valor> linha{Valor(1LL),
                                 Valor(QStringLiteral("s")),
                                 Valor(2LL),
                                 Valor(QStringLiteral("a")),
                                 Valor(QStringLiteral("ab")),
                                 Valor(QStringLiteral("vazio"))};
        for (int i = 0; i < extras; ++i) {
            colunas << QStringLiteral("EXTRA_%1").arg(i);
            linha.emplace_back(i);
        }
        const db::Recordset rs(colunas, {linha});
        const db::Recordset copia = rs;
        struct Caso {
            const char* nome;
            int coluna;  // -1: not a field of the recordset
        };
        for (const Caso& k : std::vector<Caso>{{"NR_OS", 0},
                                               {"Nr_Os", 0},  // the first of two same names
                                               {"SITUAÇÃO", 1},
                                               {"situação", 1},
                                               {"SITUACAO", -1},
                                               {"NOME_A", 3},
                                               {"nome_ab", 4},
                                               {"NOME_ABC", -1},
                                               {"NOME", -1}}) {
            const QString texto = QString::fromUtf8(k.nome);
            const QByteArray latin1 = texto.toLatin1();
            // the name as a QString, as a UTF-8 literal and as Latin-1 text: each finds the same
            for (const QAnyStringView nome :
                 {QAnyStringView(texto), QAnyStringView(k.nome), QAnyStringView(QLatin1StringView(latin1))}) {
                for (const db::Recordset* r : {&rs, &copia}) {
                    EXPECT_EQ(r->temCampo(nome), k.coluna >= 0) << k.nome;
                    if (k.coluna >= 0) {
                        EXPECT_EQ(r->campo(nome).texto(), r->campo(k.coluna).texto()) << k.nome;
                        EXPECT_EQ((*r)[nome].texto(), r->campo(k.coluna).texto()) << k.nome;
                    } else {
                        try {
                            r->campo(nome);
                            ADD_FAILURE() << k.nome << " found";
                        } catch (const ErroExecucao& e) {
                            EXPECT_EQ(e.numero(), 3265) << k.nome;
                            EXPECT_TRUE(e.descricao().contains(texto)) << k.nome;
                        }
                    }
                }
            }
        }
        if (extras) {
            EXPECT_EQ(rs.campo("extra_7").inteiro(), 7);
        }
    }
    EXPECT_FALSE(db::Recordset().temCampo("NR_OS"));
    // a result without rows, of more columns than are looked along, still knows them all
    QStringList muitas;
    for (int i = 0; i < db::Recordset::COLUNAS_SEM_INDICE + 3; ++i) muitas << QStringLiteral("COL_%1").arg(i);
    const db::Recordset semLinhas(muitas, std::vector<Valor>{});
    EXPECT_TRUE(semLinhas.eof());
    EXPECT_TRUE(semLinhas.temCampo("col_9"));
    EXPECT_FALSE(semLinhas.temCampo("COL_99"));
    EXPECT_THROW(semLinhas.campo("COL_1"), ErroExecucao);
}

// A name is looked up once and then known by where it stands; another name put in its place
// (the same buffer written over) is looked up afresh, also when it differs only in case, and
// a name that is no column there is still an error.
TEST_F(Db, ANameWrittenWhereAnotherStoodIsLookedUpAfresh)
{
    for (const int extras : {0, db::Recordset::COLUNAS_SEM_INDICE}) {
        QStringList colunas{"AAAAA", "BBBBB", "aaaaa"};
        std::vector<Valor> linha{Valor(QStringLiteral("a")), Valor(QStringLiteral("b")), Valor(QStringLiteral("a2"))};
        for (int i = 0; i < extras; ++i) {
            colunas << QStringLiteral("EXTRA_%1").arg(i);
            linha.emplace_back(i);
        }
        const db::Recordset rs(colunas, {linha, linha});
        char nome[6] = "AAAAA";
        const QLatin1StringView vista(nome, 5);
        QString texto = QStringLiteral("AAAAA");
        const struct {
            const char* escrito;
            const char* esperado;  // nullptr: no such column
        } casos[] = {{"AAAAA", "a"}, {"AAAAA", "a"},     {"BBBBB", "b"}, {"bbbbb", "b"},
                     {"aaaaa", "a"}, {"CCCCC", nullptr}, {"BBBBB", "b"}, {"AAAAA", "a"}};
        for (const auto& c : casos) {
            std::memcpy(nome, c.escrito, 5);
            texto.replace(0, 5, QLatin1StringView(c.escrito));  // the same buffer: the text is not shared
            for (const QAnyStringView n : {QAnyStringView(vista), QAnyStringView(texto)}) {
                if (c.esperado) {
                    EXPECT_EQ(rs.campo(n).texto(), QLatin1String(c.esperado)) << c.escrito << " " << extras;
                } else {
                    EXPECT_FALSE(rs.temCampo(n)) << c.escrito;
                    EXPECT_THROW(rs.campo(n), ErroExecucao) << c.escrito;
                }
            }
        }
    }
}

// Every statement the user may wait on (a read, a save's write) shows the busy cursor while it
// runs, and none leaves it behind, also when it fails.
TEST_F(Db, AStatementShowsTheBusyCursorWhileItRunsAndNeverLeavesItBehind)
{
    ui::mostrarEsperaNasLeituras();
    std::vector<int> formas;  // the override cursor as each statement is sent (-1: none)
    auto anterior = db::definirObservador(nullptr);
    db::definirObservador([&](const QString& sql) {
        if (anterior) anterior(sql);
        const QCursor* c = QGuiApplication::overrideCursor();
        formas.push_back(c ? static_cast<int>(c->shape()) : -1);
    });
    const auto restaurar = qScopeGuard([&] {
        db::definirObservador(anterior);
        ui::mostrarEsperaNasLeituras(false);
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    });
    Conexao c = suporte::conexao();
    c.consultar("SELECT NOME FROM tst_item");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after a read";
    EXPECT_THROW(c.consultar("SELECT NAO_EXISTE FROM tst_item"), ErroBanco);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after a failed read";
    c.executar("DELETE FROM tst_item WHERE ID = ?", {0});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after a write";
    EXPECT_THROW(c.executar("DELETE FROM nao_existe"), ErroBanco);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after a failed write";
    c.fechar();
    EXPECT_EQ(formas, (std::vector<int>(4, Qt::WaitCursor)));
}

// Rows used as they come give what the recordset of the same statement holds, row by row and
// field by field; the busy cursor stays up for the whole read; a statement inside the loop runs
// on the same connection; a failure in the loop or in the statement reaches the caller and the
// connection reads on.
TEST_F(Db, RowsReadAsTheyComeAreTheRecordsetsRows)
{
    suporte::executar(
        "INSERT INTO tst_item (NOME, VALOR, QTDE, DT_EM) VALUES ('a', 1.5, 1, '2026-01-05'), "
        "('b', NULL, 2, NULL), ('', 0, 3, '2024-02-29'), ('fora', 9, 0, NULL)");
    const QString sql = "SELECT ID, NOME, VALOR, QTDE, DT_EM, NOME AS nome FROM tst_item WHERE QTDE >= ? ORDER BY ID";
    Conexao c = suporte::conexao();
    db::Recordset rs = c.consultar(sql, {1});
    ASSERT_EQ(rs.recordCount(), 3);
    ui::mostrarEsperaNasLeituras();
    const auto restaurar = qScopeGuard([] {
        ui::mostrarEsperaNasLeituras(false);
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    });
    int vistas = 0;
    c.percorrer(sql, {1}, [&](const db::Recordset& linha) {
        ASSERT_FALSE(rs.eof());
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "busy while the rows come";
        EXPECT_EQ(linha.recordCount(), 1);
        EXPECT_EQ(linha.colunas(), rs.colunas());
        for (int i = 0; i < rs.colunas().size(); ++i) {
            EXPECT_EQ(linha.campo(i).tipo(), rs.campo(i).tipo()) << vistas << " " << i;
            EXPECT_EQ(linha.campo(i).texto(), rs.campo(i).texto()) << vistas << " " << i;
        }
        for (const char* nome : {"NOME", "nome", "VALOR", "DT_EM", "QTDE"})
            EXPECT_EQ(linha[nome].texto(), rs[nome].texto()) << vistas << " " << nome;
        // another statement on the same connection while the rows come
        EXPECT_EQ(c.consultar("SELECT COUNT(*) AS N FROM tst_item")["N"].inteiro(), 4);
        rs.moveNext();
        ++vistas;
    });
    EXPECT_EQ(vistas, 3);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after the read";

    c.percorrer(sql, {99}, [&](const db::Recordset&) { ADD_FAILURE() << "no row"; });
    EXPECT_THROW(c.percorrer("SELECT NAO_EXISTE FROM tst_item", {}, [](const db::Recordset&) {}), ErroBanco);
    int antes = 0;
    EXPECT_THROW(c.percorrer(sql, {1},
                             [&](const db::Recordset& linha) {
                                 if (++antes == 2) throw ErroExecucao(13, "Type mismatch");
                                 EXPECT_EQ(linha["NOME"].texto(), "a");
                             }),
                 ErroExecucao);
    EXPECT_EQ(antes, 2) << "the rows after a failure are not read";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "after a failed read";
    EXPECT_EQ(c.consultar("SELECT COUNT(*) AS N FROM tst_item")["N"].inteiro(), 4);
    c.fechar();
}

TEST_F(Db, DecimalsDatesAndTimesTravelExactly)
{
    suporte::executar("INSERT INTO tst_item (VALOR, DT_EM, HR_EM, CRIADO) VALUES (?, ?, ?, ?)",
                      {Decimal::dePonto("0.1") + Decimal::dePonto("0.2"), QDate(2024, 2, 29), QTime(23, 59, 58),
                       QDateTime(QDate(2026, 12, 17), QTime(8, 5, 0))});
    suporte::executar("UPDATE tst_item SET VALOR = VALOR * 3");
    db::Recordset rs = suporte::consultar("SELECT VALOR, DT_EM, HR_EM, CRIADO FROM tst_item");
    EXPECT_EQ(rs.campo("VALOR").decimal(), Decimal::dePonto("0.9"));
    EXPECT_EQ(rs.campo("VALOR").textoBruto(), "0.9000");
    EXPECT_EQ(rs.campo("DT_EM").data(), QDate(2024, 2, 29));
    EXPECT_EQ(rs.campo("DT_EM").texto(), "29/02/2024");
    EXPECT_EQ(rs.campo("HR_EM").hora(), QTime(23, 59, 58));
    EXPECT_EQ(rs.campo("CRIADO").texto(), "17/12/2026 08:05:00");
}

// The columns of one statement are known again for the next with the same columns; one that
// names them alike but differs in type, order or number is read as it is, also after more
// column sets than are kept have come between.
TEST_F(Db, EachResultKeepsItsOwnColumnsWhenOthersNameThemAlike)
{
    suporte::executar("INSERT INTO tst_item (VALOR, QTDE) VALUES (?, ?)", {Decimal::dePonto("1.5"), Valor(7LL)});
    using Tipo = Valor::Tipo;
    struct Caso {
        const char* sql;
        QStringList colunas;
        std::vector<Tipo> tipos;
    };
    const std::vector<Caso> casos{
        {"SELECT VALOR AS V, QTDE AS Q FROM tst_item", {"V", "Q"}, {Tipo::Decimal, Tipo::Inteiro}},
        {"SELECT 'abc' AS V, QTDE AS Q FROM tst_item", {"V", "Q"}, {Tipo::Texto, Tipo::Inteiro}},
        {"SELECT QTDE AS V, VALOR AS Q FROM tst_item", {"V", "Q"}, {Tipo::Inteiro, Tipo::Decimal}},
        {"SELECT QTDE AS Q, VALOR AS V FROM tst_item", {"Q", "V"}, {Tipo::Inteiro, Tipo::Decimal}},
        {"SELECT VALOR AS V FROM tst_item", {"V"}, {Tipo::Decimal}},
        {"SELECT VALOR AS V, QTDE AS Q, 'x' AS V FROM tst_item", {"V", "Q", "V"},
         {Tipo::Decimal, Tipo::Inteiro, Tipo::Texto}},
    };
    const auto conferir = [](const Caso& k, bool emLinhas) {
        SCOPED_TRACE(k.sql);
        std::vector<db::Recordset> lidos;
        const Conexao c = suporte::conexao();
        if (emLinhas)
            c.percorrer(k.sql, {}, [&](const db::Recordset& r) { lidos.push_back(r); });
        else
            lidos.push_back(c.consultar(k.sql, {}));
        ASSERT_EQ(lidos.size(), 1u);
        EXPECT_EQ(lidos[0].colunas(), k.colunas);
        for (size_t i = 0; i < k.tipos.size(); ++i) EXPECT_EQ(lidos[0].campo(static_cast<int>(i)).tipo(), k.tipos[i]);
        EXPECT_EQ(lidos[0].campo("V").tipo(), k.tipos[static_cast<size_t>(k.colunas.indexOf("V"))]);
    };
    for (const bool emLinhas : {false, true})
        for (int volta = 0; volta < 2; ++volta)
            for (const Caso& k : casos) conferir(k, emLinhas);
    // more column sets than are kept, then the first ones again
    for (int i = 0; i < 40; ++i) suporte::consultar(QStringLiteral("SELECT QTDE AS C%1 FROM tst_item").arg(i));
    for (const Caso& k : casos) conferir(k, false);
}

TEST_F(Db, DatesAndTimesReadTheSameWithAndWithoutBoundValues)
{
    suporte::executar("INSERT INTO tst_item (QTDE, DT_EM, HR_EM, CRIADO) VALUES (1, ?, ?, ?)",
                      {QString("2026-12-17"), QString("10:00:00"), QString("2026-12-17 10:00:00")});
    for (bool comValores : {false, true}) {
        SCOPED_TRACE(comValores);
        db::Recordset rs = comValores ? suporte::consultar("SELECT * FROM tst_item WHERE QTDE = ?", {1})
                                      : suporte::consultar("SELECT * FROM tst_item WHERE QTDE = 1");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.campo("DT_EM").textoBruto(), "2026-12-17");
        EXPECT_EQ(rs.campo("HR_EM").hora(), QTime(10, 0, 0));
        EXPECT_EQ(rs.campo("CRIADO").textoBruto(), "2026-12-17 10:00:00");
    }
}

TEST_F(Db, BoundValuesAreDataNeverStatementText)
{
    const QString perigoso = "O'Brien'); DELETE FROM tst_item; --";
    suporte::executar("INSERT INTO tst_item (NOME) VALUES ('fica')");
    suporte::executar("INSERT INTO tst_item (NOME) VALUES (?)", {perigoso});
    EXPECT_EQ(suporte::contar("tst_item"), 2);
    EXPECT_EQ(suporte::contar("tst_item", "NOME = ?", {perigoso}), 1);
    // quotes, backslashes and placeholders inside values and inside the statement's own texts
    const QString textos[] = {"a\\'b", "\\", "x' OR '1'='1", "?", "ção \"aspas\" `crase`", QString()};
    for (const QString& t : textos) {
        suporte::executar("DELETE FROM tst_item");
        suporte::executar("INSERT INTO tst_item (NOME, QTDE) VALUES (?, ?)", {t, 5});
        db::Recordset rs =
            suporte::consultar("SELECT NOME, '?' AS Q, \"?'\" AS Q2 FROM tst_item -- ?\n WHERE QTDE = ?", {5});
        ASSERT_EQ(rs.recordCount(), 1) << t.toStdString();
        EXPECT_EQ(rs.campo("NOME").texto(), t);
        EXPECT_EQ(rs.campo("Q").texto(), "?");
        EXPECT_EQ(rs.campo("Q2").texto(), "?'");
    }
    EXPECT_THROW(suporte::executar("SELECT ?, ?", {1}), ErroExecucao);
    EXPECT_THROW(suporte::executar("SELECT ?", {1, 2}), ErroExecucao);
    EXPECT_THROW(db::identificador("tst_item; DROP TABLE x"), ErroExecucao);
    EXPECT_THROW(suporte::contar("tst_item WHERE 1=1"), ErroExecucao);
}

TEST_F(Db, FailuresAreRuntimeErrors)
{
    Conexao nada;
    try {
        nada.executar("SELECT 1");
        FAIL() << "a statement on nothing must fail";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 91);
    }
    Conexao c = suporte::conexao();
    try {
        c.consultar("SELECT * FROM tabela_que_nao_existe");
        FAIL();
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.numero(), 1146);
    }
    // strict mode: a text where a number belongs fails loudly
    EXPECT_THROW(c.executar("INSERT INTO tst_item (QTDE) VALUES (?)", {QString("abc")}), ErroBanco);
    c.fechar();
    try {
        c.executar("SELECT 1");
        FAIL();
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 3704);
    }
    db::ParametrosConexao p = suporte::parametros();
    p.senha += "x";
    EXPECT_THROW(Conexao::abrir(p), ErroBanco);
    p = suporte::parametros();
    p.banco = "schema_que_nao_existe";
    EXPECT_THROW(Conexao::abrir(p), ErroBanco);
}

// A script goes to the server as one text: statements run in order, the first that fails stops
// the rest with its own error, and a semicolon inside a value is data.
TEST_F(Db, AScriptRunsInOrderAndStopsAtItsFirstFailure)
{
    Conexao c = suporte::conexao();
    c.executarScript(
        "INSERT INTO tst_doc VALUES (1, 'a;');\n-- a comment line\nINSERT INTO tst_doc VALUES (2, 'b');\n");
    EXPECT_EQ(suporte::contar("tst_doc"), 2);
    try {
        c.executarLote({"INSERT INTO tst_doc VALUES (3, 'c')", "INSERT INTO tst_doc VALUES (1, 'repetido')",
                        "INSERT INTO tst_doc VALUES (4, 'd')"});
        FAIL() << "a repeated key must fail the script";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.numero(), 1062);
    }
    EXPECT_EQ(suporte::contar("tst_doc", "NUMERO = 3"), 1);
    EXPECT_EQ(suporte::contar("tst_doc", "NUMERO = 4"), 0);
    // the connection stays usable after the failure
    EXPECT_EQ(c.consultar("SELECT ORIGEM FROM tst_doc WHERE NUMERO = 1").campo(0).texto(), QStringLiteral("a;"));
    c.fechar();
}

// A loopback port nothing listens on: a server there refuses the session at once.
int portaSemServidor()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

// The connection files may name several servers, separated by commas (the nodes of a cluster; here
// two ways to the one server, its socket and its loopback port): the first that takes the session
// is used, one that refuses it is passed over at once, and a kept connection lost on one is opened
// again on the next.
TEST_F(Db, AListOfServersOpensOnTheFirstThatTakesTheSessionAndALostOneOnTheNext)
{
    const int antes = db::definirVerificacaoAposOcioso(0);
    const QString soquete = suporte::servidor().socket;
    const QString tcp = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);
    const QString morto = QStringLiteral("127.0.0.1:%1").arg(portaSemServidor());
    const QString outroMorto = QStringLiteral("127.0.0.1:%1").arg(portaSemServidor());
    // how the session reached the server: its socket (localhost) or the loopback address
    const auto via = [](const Conexao& c) {
        const QString host =
            c.consultar("SELECT HOST FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()").campo(0).texto();
        return host.startsWith(QLatin1String("127.0.0.1")) ? QStringLiteral("tcp") : QStringLiteral("socket");
    };
    struct Caso {
        const char* nome;
        QString servidores;
        QString via;
    };
    const Caso casos[] = {
        {"one server", soquete, "socket"},
        {"the first of two", tcp + ", " + soquete, "tcp"},
        {"one refusing, passed over", morto + "," + soquete, "socket"},
        {"two refusing, then one", morto + ", " + outroMorto + ", " + tcp, "tcp"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::ParametrosConexao p = suporte::parametros();
        p.servidor = c.servidores;
        QElapsedTimer tempo;
        tempo.start();
        Conexao a = Conexao::abrir(p);
        EXPECT_EQ(via(a), c.via);
        EXPECT_LT(tempo.elapsed(), 2000) << "a server that refuses is passed over at once";
        a.fechar();
        db::liberarTudo();
    }
    db::ParametrosConexao p = suporte::parametros();
    p.servidor = soquete + "," + tcp;
    Conexao a = Conexao::abrir(p);
    ASSERT_EQ(via(a), "socket");
    suporte::executar("KILL ?", {a.consultar("SELECT CONNECTION_ID()").campo(0).inteiro()});
    EXPECT_EQ(via(a), "tcp") << "the server the session was lost on is tried last";
    a.executar("INSERT INTO tst_item (NOME) VALUES ('no outro')");
    EXPECT_EQ(suporte::contar("tst_item", "NOME = 'no outro'"), 1);
    a.fechar();
    db::liberarTudo();
    db::definirVerificacaoAposOcioso(antes);
}

// The server dropped a kept connection (a restart, a timeout): the next statement opens it again
// and runs, on the same logical connection or a new one, also when it is the first statement of a
// unit of work (a save as the first action after a restart); once the session holds part of the
// unit the unit fails whole instead, and after it the next statement works again.
TEST_F(Db, AKeptConnectionTheServerDroppedIsOpenedAgainUntilItHoldsPartOfAUnitOfWork)
{
    const int antes = db::definirVerificacaoAposOcioso(0);
    db::ParametrosConexao p = suporte::parametros();
    p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);  // a connection of its own
    auto derrubar = [](const Conexao& c) {
        const long long id = c.consultar("SELECT CONNECTION_ID()").campo(0).inteiro();
        suporte::executar("KILL ?", {id});
    };
    struct Caso {
        const char* nome;
        bool novaLogica;  // the next statement on a connection opened afresh, else on the same one
    };
    for (const Caso& c : {Caso{"same logical connection", false}, Caso{"opened again", true}}) {
        SCOPED_TRACE(c.nome);
        Conexao a = Conexao::abrir(p);
        derrubar(a);
        Conexao b = c.novaLogica ? Conexao::abrir(p) : a;
        b.executar("INSERT INTO tst_item (NOME) VALUES ('depois da queda')");
        EXPECT_EQ(suporte::contar("tst_item", "NOME = 'depois da queda'"), 1);
        suporte::executar("DELETE FROM tst_item");

        // the first save after the drop
        Conexao d = Conexao::abrir(p);
        derrubar(d);
        Conexao e = c.novaLogica ? Conexao::abrir(p) : d;
        {
            db::UnidadeTrabalho unidade;
            e.executar("INSERT INTO tst_item (NOME) VALUES ('primeiro da unidade')");
            e.executar("INSERT INTO tst_item (NOME) VALUES ('segundo da unidade')");
            unidade.commit();
        }
        EXPECT_EQ(suporte::contar("tst_item", "NOME LIKE '%da unidade'"), 2);
        suporte::executar("DELETE FROM tst_item");
    }
    try {
        db::UnidadeTrabalho unidade;
        Conexao a = Conexao::abrir(p);
        a.executar("INSERT INTO tst_item (NOME) VALUES ('na unidade')");
        derrubar(a);
        a.executar("INSERT INTO tst_item (NOME) VALUES ('depois, na unidade')");
        unidade.commit();
        ADD_FAILURE() << "a unit whose session was lost must fail";
    } catch (const ErroBanco&) {
    }
    EXPECT_EQ(suporte::contar("tst_item"), 0);
    EXPECT_EQ(Conexao::abrir(p).consultar("SELECT 7").campo(0).inteiro(), 7);
    db::definirVerificacaoAposOcioso(antes);
}

TEST_F(Db, HostAndPortReachTheServerToo)
{
    db::ParametrosConexao p = suporte::parametros();
    p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);
    Conexao c = Conexao::abrir(p);
    EXPECT_EQ(c.consultar("SELECT DATABASE() AS B").campo("B").texto(), suporte::schema());
    c.fechar();
}

TEST_F(Db, InsertIdIsTheKeyOfThisConnectionsInsert)
{
    Conexao a = suporte::conexao();
    a.executar("INSERT INTO tst_item (NOME) VALUES ('primeiro')");
    const long long id1 = a.ultimoIdInserido();
    Conexao b = suporte::conexao();
    b.executar("INSERT INTO tst_item (NOME) VALUES ('segundo')");
    EXPECT_EQ(b.ultimoIdInserido(), id1 + 1);
    EXPECT_EQ(a.ultimoIdInserido(), id1);  // another insert does not change what this one got
    a.fechar();
    b.fechar();
}

TEST_F(Db, UnitOfWorkIsAllOrNothingAcrossLogicalOpens)
{
    try {
        db::UnidadeTrabalho u;
        Conexao a = suporte::conexao();
        a.executar("INSERT INTO tst_item (NOME) VALUES ('passo 1')");
        a.fechar();
        Conexao b = suporte::conexao();
        b.executar("INSERT INTO tst_item (QTDE) VALUES ('não é número')");  // fails
        b.fechar();
        u.commit();
        FAIL();
    } catch (const ErroBanco&) {
    }
    EXPECT_EQ(suporte::contar("tst_item"), 0);

    {
        db::UnidadeTrabalho externa;
        {
            db::UnidadeTrabalho interna;  // re-entrant: one transaction
            suporte::executar("INSERT INTO tst_item (NOME) VALUES ('x')");
            interna.commit();
        }
        suporte::executar("INSERT INTO tst_item (NOME) VALUES ('y')");
        EXPECT_TRUE(db::UnidadeTrabalho::aberta());
        externa.commit();
    }
    EXPECT_FALSE(db::UnidadeTrabalho::aberta());
    EXPECT_EQ(suporte::contar("tst_item"), 2);

    {
        db::UnidadeTrabalho externa;
        suporte::executar("INSERT INTO tst_item (NOME) VALUES ('z')");
        {
            db::UnidadeTrabalho interna;  // left without commit: the whole unit is undone
            suporte::executar("INSERT INTO tst_item (NOME) VALUES ('w')");
        }
        EXPECT_THROW(externa.commit(), ErroExecucao);
    }
    EXPECT_EQ(suporte::contar("tst_item"), 2);
}

TEST_F(Db, InsideAUnitOfWorkNestedOpensShareItsWritesAndACloseCommitsNothing)
{
    db::ParametrosConexao p = suporte::parametros();
    p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);
    Conexao outraEstacao = Conexao::abrir(p);
    auto vistos = [&] {
        return outraEstacao.consultar("SELECT COUNT(*) FROM tst_item WHERE QTDE = 2").campo(0).inteiro();
    };
    {
        db::UnidadeTrabalho u;
        Conexao passo = suporte::conexao();
        passo.executar("INSERT INTO tst_item (NOME, QTDE) VALUES ('do passo', 1)");
        {
            // a procedure the step calls opens its own logical connection: it sees the step's row
            Conexao resumo = suporte::conexao();
            EXPECT_EQ(resumo.consultar("SELECT COUNT(*) FROM tst_item").campo(0).inteiro(), 1);
            resumo.executar("UPDATE tst_item SET QTDE = 2");
            resumo.fechar();
        }
        EXPECT_EQ(passo.consultar("SELECT QTDE FROM tst_item").campo(0).inteiro(), 2);
        passo.fechar();
        // every logical connection is closed, and still nothing is committed
        EXPECT_EQ(vistos(), 0);
        u.commit();
    }
    EXPECT_EQ(vistos(), 1);
    outraEstacao.fechar();
}

TEST_F(Db, TwoWorkstationsNumberingOneTableNeverShareANumber)
{
    constexpr int POR_ESTACAO = 40;
    std::atomic<int> falhas{0};
    auto estacao = [&](const QString& nome, bool comUnidade) {
        try {
            for (int i = 0; i < POR_ESTACAO; ++i) {
                std::optional<db::UnidadeTrabalho> u;
                if (comUnidade) u.emplace();
                Conexao c = Conexao::abrir(suporte::parametros());
                long long n = c.proximoNumero("tst_doc", "NUMERO");
                c.executar("INSERT INTO tst_doc (NUMERO, ORIGEM) VALUES (?, ?)", {n, nome});
                if (u) u->commit();
                c.fechar();
            }
        } catch (const std::exception& e) {
            ++falhas;
            ADD_FAILURE() << nome.toStdString() << ": " << e.what();
        }
        db::liberarTudo();
    };
    std::thread a(estacao, QString("A"), false);
    std::thread b(estacao, QString("B"), true);
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(suporte::contar("tst_doc"), 2 * POR_ESTACAO);
    db::Recordset rs = suporte::consultar("SELECT MIN(NUMERO) AS A, MAX(NUMERO) AS B FROM tst_doc");
    EXPECT_EQ(rs.campo("A").inteiro(), 1);
    EXPECT_EQ(rs.campo("B").inteiro(), 2 * POR_ESTACAO);
}

TEST_F(Db, NextNumberCanCountWithinADocument)
{
    suporte::executar("INSERT INTO tst_doc (NUMERO, ORIGEM) VALUES (10, 'A'), (11, 'A'), (500, 'B')");
    Conexao c = suporte::conexao();
    EXPECT_EQ(c.proximoNumero("tst_doc", "NUMERO", "ORIGEM = ?", {QString("A")}), 12);
    EXPECT_EQ(c.proximoNumero("tst_doc", "NUMERO", "ORIGEM = ?", {QString("C")}), 1);
    EXPECT_THROW(c.proximoNumero("tst_doc; DROP TABLE tst_doc", "NUMERO"), ErroExecucao);
    c.fechar();
}

// A result read by position shows each field as a recordset's field shows it (a text as it
// came, Null apart from "", whole numbers, exact decimals with a comma, dates, times), its columns
// found by name once (without regard to case, the first of two same-named ones), an unknown name
// refused before any row.
TEST_F(Db, ARowReadByPositionShowsEachFieldAsARecordsetDoes)
{
    suporte::executar(
        "INSERT INTO tst_item (NOME, VALOR, QTDE, DT_EM, HR_EM, CRIADO) VALUES "
        "('Ação', 1.5, 7, '2024-03-01', '08:05:09', '2024-03-01 10:11:12'), ('', NULL, NULL, NULL, NULL, NULL), "
        "(NULL, 0, -3, '0999-01-02', NULL, NULL)");
    const QString sql = QStringLiteral(
        "SELECT NOME, VALOR, QTDE, DT_EM, HR_EM, CRIADO, ID AS nome FROM tst_item ORDER BY ID");
    const db::Recordset esperado = suporte::consultar(sql);
    Conexao c = suporte::conexao();
    std::vector<int> posicoes;
    std::vector<QStringList> textos;
    std::vector<std::vector<bool>> nulos;
    c.percorrer(
        sql, {},
        [&](const db::ColunasLidas& colunas) {
            for (const char* nome : {"nome", "VALOR", "Qtde", "DT_EM", "HR_EM", "CRIADO"}) posicoes.push_back(colunas[nome]);
            EXPECT_EQ(colunas.quantas(), 7);
            EXPECT_THROW(colunas["NAO_EXISTE"], ErroExecucao);
        },
        [&](const db::LinhaLida& linha) {
            QStringList t;
            std::vector<bool> n;
            for (const int p : posicoes) {
                t << linha.texto(p);
                n.push_back(linha.nulo(p));
                EXPECT_EQ(linha.valor(p).texto(), t.last());
            }
            textos.push_back(t);
            nulos.push_back(n);
        });
    c.fechar();
    EXPECT_EQ(posicoes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    db::Recordset r = esperado;
    ASSERT_EQ(textos.size(), 3u);
    for (size_t l = 0; l < textos.size(); ++l, r.moveNext()) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(textos[l][k], r.campo(k).texto()) << "row " << l << ", column " << k;
            EXPECT_EQ(nulos[l][k], r.campo(k).ehNulo()) << "row " << l << ", column " << k;
        }
    }
    EXPECT_EQ(textos[0], (QStringList{"Ação", "1,5", "7", "01/03/2024", "08:05:09", "01/03/2024 10:11:12"}));
    EXPECT_EQ(textos[1][0], "");
    EXPECT_FALSE(nulos[1][0]) << "an empty text is no Null";
}

// A frozen server (it takes connections and answers nothing): the statement waits no longer than
// the setting, with the busy cursor up, and fails with the error that says the server does not
// answer, whether it is a unit's first statement, one inside a unit begun, or the unit's commit;
// the rest of the action (the error report's writes) gets the same error at once instead of waiting
// again; once the program waits for the user again and the server answers, the same connection
// works.
TEST_F(Db, AStatementToAFrozenServerEndsWithinTheSettingSayingTheServerDoesNotAnswer)
{
    suporte::ServidorProprio servidor;
    ASSERT_TRUE(servidor.iniciado());
    const auto descongelar = qScopeGuard([&] { servidor.descongelar(); });
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
    ASSERT_EQ(db::segundosSemResposta(), 2);
    Conexao c = Conexao::abrir(servidor.parametros());
    ASSERT_EQ(c.consultar("SELECT 1").campo(0).inteiro(), 1);

    std::vector<bool> avisos;  // the busy notice (the busy cursor) raised and lowered
    db::definirAvisoEspera([&](bool ocupado) { avisos.push_back(ocupado); });
    const auto restaurar = qScopeGuard([] { db::definirAvisoEspera(nullptr); });
    auto semResposta = [](const std::function<void()>& acao) {
        try {
            acao();
        } catch (const db::ServidorSemResposta& e) {
            EXPECT_EQ(e.numero(), 2013);
            EXPECT_EQ(e.descricao(), QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 2 SEGUNDOS"));
            return;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "another error: " << e.what();
            return;
        }
        ADD_FAILURE() << "the frozen server answered";
    };
    struct Caso {
        const char* nome;
        std::function<void()> acao;  // what meets the frozen server (exigirCongelado freezes it)
        std::vector<bool> avisos;    // the busy notice: up while each statement waits, no more after
    };
    const Caso casos[] = {
        {"a unit's first statement",
         [&] {
             servidor.exigirCongelado();
             db::UnidadeTrabalho unidade;
             c.executar("DO SLEEP(0)");
             unidade.commit();
         },
         {true, false}},
        {"a statement of a unit begun",
         [&] {
             db::UnidadeTrabalho unidade;
             c.executar("DO 1");
             servidor.exigirCongelado();
             c.executar("DO SLEEP(0)");
             unidade.commit();
         },
         {true, false, true, false}},
        {"the unit's commit",
         [&] {
             db::UnidadeTrabalho unidade;
             c.executar("DO 1");
             servidor.exigirCongelado();
             unidade.commit();
         },
         {true, false, true, false}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        avisos.clear();
        testing::internal::CaptureStderr();
        semResposta(caso.acao);
        EXPECT_EQ(avisos, caso.avisos) << "busy while it waits, and no more after it";
        // the same action asks that server no more: neither a new connection nor the one it has
        avisos.clear();
        semResposta([&] { Conexao::abrir(servidor.parametros()); });
        semResposta([&] { c.consultar("SELECT 2"); });
        const std::string saida = testing::internal::GetCapturedStderr();
        EXPECT_NE(saida.find("did not answer"), std::string::npos) << saida;
        EXPECT_FALSE(db::UnidadeTrabalho::aberta());

        ASSERT_TRUE(servidor.descongelarEEsperar()) << "the server does not answer once sent on";
        QCoreApplication::processEvents();  // the program waits for the user again
        EXPECT_EQ(c.consultar("SELECT 3").campo(0).inteiro(), 3);
    }
}

// A statement the program gave up on at the read timeout does not go on running on the server (a
// user who tries again would stack them up there): it is stopped, and the next statement of the
// program works on a session of its own.
TEST_F(Db, AStatementGivenUpOnAtTheReadTimeoutIsStoppedOnTheServer)
{
    ASSERT_GT(suporte::servidor().porta, 0);
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    // a physical connection of its own (through the port), opened with that wait
    db::liberarTudo();
    const db::ParametrosConexao p{QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta),
                                  suporte::servidor().usuario, suporte::servidor().senha, suporte::schema()};
    Conexao c = Conexao::abrir(p);
    // a statement that works for minutes and never looks at its client (a SLEEP ends by itself
    // once the server sees its client gone)
    const QString lenta = QStringLiteral("SELECT COUNT(*) AS abandonada_%1 FROM seq_1_to_100000 AS a, seq_1_to_100000 AS b")
                              .arg(QCoreApplication::applicationPid());
    testing::internal::CaptureStderr();
    EXPECT_THROW(c.consultar(lenta), db::ServidorSemResposta);
    testing::internal::GetCapturedStderr();

    const auto emCurso = [&] {
        return suporte::consultar("SELECT COUNT(*) AS N FROM information_schema.PROCESSLIST WHERE INFO = ?", {lenta})
            .campo(0)
            .inteiro();
    };
    // the server takes a moment to end the statement it was told to stop
    QElapsedTimer espera;
    espera.start();
    while (emCurso() > 0 && espera.elapsed() < 10000) QThread::msleep(50);
    EXPECT_EQ(emCurso(), 0) << "the statement goes on running on the server";

    QCoreApplication::processEvents();  // the program waits for the user again
    EXPECT_EQ(Conexao::abrir(p).consultar("SELECT 7").campo(0).inteiro(), 7);
    db::liberarTudo();  // no later test gets a connection with this test's wait
}

// A server that answered the stop of a statement given up on is no silent server: the rest of the
// same action (the error report's writes, a search tried again) reaches it at once, on a session of
// its own, and the read that timed out says it was a read, which the user comes back from.
TEST_F(Db, AServerThatStoppedTheStatementGivenUpOnAnswersTheRestOfTheAction)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    db::liberarTudo();
    const auto restaurar = qScopeGuard([] { db::liberarTudo(); });
    Conexao c = suporte::conexao();
    const QString lenta = QStringLiteral("SELECT SLEEP(30) AS lenta_%1").arg(QCoreApplication::applicationPid());
    testing::internal::CaptureStderr();
    try {
        c.consultar(lenta);
        ADD_FAILURE() << "the statement did not time out";
    } catch (const db::ServidorSemResposta& e) {
        EXPECT_TRUE(e.leitura()) << "a read outside a unit of work";
    }
    // a write that timed out is no read to come back from
    try {
        db::UnidadeTrabalho unidade;
        c.executar("DO SLEEP(30)");
        ADD_FAILURE() << "the statement did not time out";
    } catch (const db::ServidorSemResposta& e) {
        EXPECT_FALSE(e.leitura());
    }
    testing::internal::GetCapturedStderr();
    // no turn of the event loop in between: still the same action
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(c.consultar("SELECT 8").campo(0).inteiro(), 8);
    EXPECT_EQ(suporte::conexao().executar("INSERT INTO tst_item (NOME) VALUES ('depois')"), 1);
    EXPECT_LT(relogio.elapsed(), 1000) << "the server is waited for again";
}

// The harness empties what a test wrote: this pair runs in order within the executable.
TEST_F(Db, ResetA_WritesRows)
{
    suporte::executar("INSERT INTO tst_item (NOME) VALUES ('sobra')");
    EXPECT_EQ(suporte::contar("tst_item"), 1);
    // a table the installation fills
    EXPECT_EQ(suporte::contar("derec_ctrls_idtipo"), 3);
    suporte::executar("DELETE FROM DEREC_CTRLS_IDTIPO");
}

TEST_F(Db, ResetB_FindsTheTableEmptyAndNumberingFromOne)
{
    EXPECT_EQ(suporte::contar("tst_item"), 0);
    EXPECT_EQ(suporte::contar("derec_ctrls_idtipo"), 3);  // the installation's rows are back
    Conexao c = suporte::conexao();
    c.executar("INSERT INTO tst_item (NOME) VALUES ('novo')");
    EXPECT_EQ(c.ultimoIdInserido(), 1);
    c.fechar();
}

}  // namespace
