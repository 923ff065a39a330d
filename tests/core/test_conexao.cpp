// The connection opener and its INI files, against the private server.

#include "support/suporte.h"

#include "core/conexao.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>

using namespace plataforma;
using core::ABRIR_CONEXAO;
using core::EMBARALHAR_SENHA;

namespace {

class Conexao : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // a file that names no server taking connections is tried for a second, not the default 30
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
        db::liberarTudo();
    }
    void TearDown() override
    {
        db::liberarTudo();
        suporte::Teste::TearDown();
    }
    // Writes MERIDANO18.INI line by line, exactly as given (CR LF line ends).
    void escrever(const QStringList& linhas, bool quebraFinal = true)
    {
        QFile f(QDir(suporte::pastaInstalacao()).filePath("MERIDANO18.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray b;
        for (int i = 0; i < linhas.size(); ++i) {
            for (QChar ch : linhas[i]) b += static_cast<char>(cp1252::codigo(ch));
            if (i + 1 < linhas.size() || quebraFinal) b += "\r\n";
        }
        f.write(b);
    }
    QString senhaArquivo() const
    {
        QString s = suporte::servidor().senha;
        return "Senha =" + EMBARALHAR_SENHA(s);
    }
    QStringList padrao(const QString& pasta = "F:\\DADOS") const
    {
        return {"Servidor = " + suporte::servidor().socket, "usuario=" + suporte::servidor().usuario, senhaArquivo(),
                "Banco =" + suporte::schema(), pasta};
    }
    // The next statement on G_CONEXAO raises a runtime error.
    static void proximoComandoFalha() { EXPECT_THROW(G_CONEXAO.consultar("SELECT 1"), ErroExecucao); }
    static QString bancoConectado() { return G_CONEXAO.consultar("SELECT DATABASE() AS B").campo("B").texto(); }
};

TEST_F(Conexao, StandardFileConnectsAndKeepsItsFolderLine)
{
    escrever(padrao());
    ABRIR_CONEXAO("MERIDANO");
    ASSERT_TRUE(G_CONEXAO_ABERTA);
    EXPECT_EQ(bancoConectado(), suporte::schema());
    EXPECT_EQ(G_LINHA, "F:\\DADOS");
    EXPECT_EQ(G_BANCO_SERVIDOR, suporte::servidor().socket);
    EXPECT_EQ(G_BANCO_USUARIO, suporte::servidor().usuario);
    EXPECT_EQ(G_BANCO_SENHA, suporte::servidor().senha);  // unscrambled
    core::FECHAR_CONEXAO();
    EXPECT_TRUE(G_CONEXAO.nada());
    proximoComandoFalha();
}

TEST_F(Conexao, EveryLogicalNameReadsItsOwnFile)
{
    struct Caso {
        const char* nome;
        const char* arquivo;
    };
    const Caso casos[] = {{"MERIDANO", "MERIDANO18.INI"},           {"MERIDANO_LOG", "MERIDANO18_LOG.INI"},
                          {"IMPRESSAO", "MERIDANO18_IMPR.INI"},     {"CEP", "MERIDANO18_CEP.INI"},
                          {"MERIDANO18_CEP", "MERIDANO18_CEP.INI"}, {"MERIDANO_DOC", "MERIDANO18_DOC.INI"},
                          {"MERIDANO_IMPR", "MERIDANO18_IMPR.INI"}, {"MERIDANO_CONFMRD", "MERIDANO18_CONFMRD.INI"},
                          {"CONFMRD", "MERIDANO18_CONFMRD.INI"},    {"MERIDANO_SPED", "MERIDANO18_SPED.INI"},
                          {"MERIDANO_ZTR", "MERIDANO18_ZTR.INI"},   {"FINANCEIRO", "FINANCEIRO.INI"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(core::ARQUIVO_CONEXAO(c.nome), c.arquivo);
        // each file ends with its own folder line, so G_LINHA tells which one was read
        suporte::escreverIni(c.arquivo, suporte::servidor().socket, suporte::servidor().usuario,
                             suporte::servidor().senha, suporte::schema(), QString("PASTA_") + c.arquivo);
        ABRIR_CONEXAO(c.nome);
        EXPECT_TRUE(G_CONEXAO_ABERTA) << c.nome;
        EXPECT_EQ(G_LINHA, QString("PASTA_") + c.arquivo);
        core::FECHAR_CONEXAO();
    }
}

TEST_F(Conexao, ValuesAreTakenFromTheirFixedColumns)
{
    // a host written from column 10 loses its first two characters
    QStringList l = padrao();
    l[0] = "Servidor=" + suporte::servidor().socket;
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_FALSE(G_CONEXAO_ABERTA);
    EXPECT_EQ(G_BANCO_SERVIDOR, suporte::servidor().socket.mid(2));
    proximoComandoFalha();

    // host:port at column 12 connects too
    l[0] = QStringLiteral("Servidor = 127.0.0.1:%1").arg(suporte::servidor().porta);
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_TRUE(G_CONEXAO_ABERTA);
    core::FECHAR_CONEXAO();
}

TEST_F(Conexao, KeysAreCaseSensitiveAndLaterLinesWin)
{
    escrever(padrao());
    ABRIR_CONEXAO("MERIDANO");
    ASSERT_TRUE(G_CONEXAO_ABERTA);
    core::FECHAR_CONEXAO();

    QStringList l = padrao();
    l[1] = "Usuario=operador";                    // not recognised: the previous user stays
    l.insert(3, "Banco =schema_que_nao_existe");  // the second "Banco" line wins
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(G_BANCO_USUARIO, suporte::servidor().usuario);
    EXPECT_EQ(G_BANCO_NOME, suporte::schema());
    ASSERT_TRUE(G_CONEXAO_ABERTA);
    EXPECT_EQ(bancoConectado(), suporte::schema());
    core::FECHAR_CONEXAO();

    l = padrao();
    l[1] = "usuario=operador";
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(G_BANCO_USUARIO, "operador");
    EXPECT_FALSE(G_CONEXAO_ABERTA);  // no such account on the server
}

TEST_F(Conexao, AFileWithoutServerUsesTheServerOfTheFileReadBefore)
{
    ABRIR_CONEXAO("MERIDANO_DOC");  // standard file: sets the server
    ASSERT_TRUE(G_CONEXAO_ABERTA);
    core::FECHAR_CONEXAO();
    QStringList l = padrao();
    l.removeFirst();
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_TRUE(G_CONEXAO_ABERTA);
    EXPECT_EQ(bancoConectado(), suporte::schema());
    core::FECHAR_CONEXAO();
}

TEST_F(Conexao, TheLastLineReadStaysInGLinha)
{
    QStringList l = padrao();
    l.removeLast();
    l.move(2, 3);  // the file ends with its "Senha" line
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_TRUE(G_CONEXAO_ABERTA);
    EXPECT_EQ(G_LINHA, senhaArquivo());
    core::FECHAR_CONEXAO();

    l = padrao();
    l << "";  // a file that ends with an empty line
    escrever(l);
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(G_LINHA, "");
    core::FECHAR_CONEXAO();

    escrever(padrao("/srv/kaldo"), false);  // no line end after the folder
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(G_LINHA, "/srv/kaldo");
    core::FECHAR_CONEXAO();
}

TEST_F(Conexao, FailuresOnlyClearTheFlagAndTheNextStatementRaises)
{
    QFile::remove(QDir(suporte::pastaInstalacao()).filePath("MERIDANO18_ZTR.INI"));
    QStringList senhaErrada = padrao();
    {
        QString s = suporte::servidor().senha + "errada";
        senhaErrada[2] = "Senha =" + EMBARALHAR_SENHA(s);
    }
    QStringList bancoErrado = padrao();
    bancoErrado[3] = "Banco =schema_que_nao_existe";
    QStringList senhaCurta = padrao();
    senhaCurta[2] = "Senha";

    struct Caso {
        const char* nome;
        QStringList arquivo;
        const char* logico;
    };
    const Caso casos[] = {{"missing file", {}, "MERIDANO_ZTR"},
                          {"wrong password", senhaErrada, "MERIDANO"},
                          {"unknown schema", bancoErrado, "MERIDANO"},
                          {"short Senha line", senhaCurta, "MERIDANO"}};
    for (const Caso& c : casos) {
        if (!c.arquivo.isEmpty()) escrever(c.arquivo);
        G_CONEXAO = {};
        ABRIR_CONEXAO(c.logico);
        EXPECT_FALSE(G_CONEXAO_ABERTA) << c.nome;
        proximoComandoFalha();
    }
    EXPECT_TRUE(mensagens.mostradas().empty());  // never a message
}

TEST_F(Conexao, UnknownNameReadsNoFileAndLeavesTheConnectionAsItWas)
{
    escrever(padrao("PASTA_ANTES"));
    ABRIR_CONEXAO("MERIDANO");
    core::FECHAR_CONEXAO();
    ABRIR_CONEXAO("meridano");
    EXPECT_FALSE(G_CONEXAO_ABERTA);
    EXPECT_EQ(G_LINHA, "PASTA_ANTES");  // no file was read
    EXPECT_TRUE(G_CONEXAO.nada());
    proximoComandoFalha();
}

TEST_F(Conexao, TheFileIsReadAfreshOnEveryCall)
{
    escrever(padrao("PRIMEIRA"));
    ABRIR_CONEXAO("MERIDANO");
    core::FECHAR_CONEXAO();
    escrever(padrao("SEGUNDA"));
    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(G_LINHA, "SEGUNDA");
    core::FECHAR_CONEXAO();
}

TEST_F(Conexao, TheSameFileReadAgainSetsWhatItsLinesGiveAndLeavesTheRest)
{
    // a file without a server line, read twice with the values changed in between: each read
    // sets the user, password, schema and last line again and leaves the server alone
    QStringList l = padrao("PASTA");
    l.removeFirst();
    escrever(l);
    for (const QString& servidorAntes : {suporte::servidor().socket, QStringLiteral("/nao/existe/mysqld.sock")}) {
        G_BANCO_SERVIDOR = servidorAntes;
        G_BANCO_USUARIO = G_BANCO_SENHA = G_BANCO_NOME = G_LINHA = QStringLiteral("trocado");
        ABRIR_CONEXAO("MERIDANO");
        EXPECT_EQ(G_BANCO_SERVIDOR, servidorAntes);
        EXPECT_EQ(G_BANCO_USUARIO, suporte::servidor().usuario);
        EXPECT_EQ(G_BANCO_SENHA, suporte::servidor().senha);
        EXPECT_EQ(G_BANCO_NOME, suporte::schema());
        EXPECT_EQ(G_LINHA, "PASTA");
        EXPECT_EQ(G_CONEXAO_ABERTA, servidorAntes == suporte::servidor().socket);
        core::FECHAR_CONEXAO();
    }
    // a short "Senha" line after the same text read whole fails again
    l[1] = "Senha";
    escrever(l);
    for (int vez = 0; vez < 2; ++vez) {
        ABRIR_CONEXAO("MERIDANO");
        EXPECT_FALSE(G_CONEXAO_ABERTA) << vez;
    }
}

TEST(EmbaralharSenha, IsItsOwnInverseTrimsTheCallerAndStaysInOneByte)
{
    const QString casos[] = {"abc", "Senha#2024", "ação é ÿ€", "~!@#$%^&*()_+{}|:\"<>?", "a b  c", QString(60, 'z')};
    for (const QString& original : casos) {
        QString t = original;
        QString embaralhada = EMBARALHAR_SENHA(t);
        EXPECT_EQ(embaralhada.size(), original.size());
        EXPECT_NE(embaralhada, original);
        for (QChar ch : embaralhada) {
            int c = cp1252::codigo(ch);
            EXPECT_GE(c, 32) << "no control codes in a connection file";
            EXPECT_LE(c, 255);
        }
        QString volta = embaralhada;
        EXPECT_EQ(EMBARALHAR_SENHA(volta), original);
    }
    QString comBrancos = "  abc ";
    QString r = EMBARALHAR_SENHA(comBrancos);
    EXPECT_EQ(comBrancos, "abc");
    EXPECT_EQ(r.size(), 3);
    QString vazio;
    EXPECT_EQ(EMBARALHAR_SENHA(vazio), "");
}

}  // namespace

namespace {

// An open that failed leaves the shared connection "nothing" with the server's reason, which the next
// statement on it names: a server that takes no connection (no server at the socket, tried for the
// setting's seconds) fails it as one that sent nothing, naming the socket, so the error report lets the
// user go on; a login the server refused (a database it does not have) is runtime error 91 naming the
// server's words. The next good open forgets it.
TEST_F(Conexao, AFailedOpenKeepsTheServersReasonForTheNextStatement)
{
    struct Caso {
        const char* nome;
        int linha;
        QString texto;  // the line the file holds there
        long numero;
        QString inicio, contem;
        bool nadaGravado;
    };
    const QString socket = QDir(suporte::pastaInstalacao()).filePath("nenhum.sock");
    const Caso casos[] = {
        {"no server at the socket", 0, "Servidor = " + socket, 2002,
         QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO ACEITOU A CONEXÃO EM 1 SEGUNDOS ("), socket, true},
        {"a database the server does not have", 3, QStringLiteral("Banco =schema_que_nao_existe"), 91,
         QStringLiteral("Object variable or With block variable not set (the connection was not opened: "),
         QStringLiteral("schema_que_nao_existe"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList l = padrao();
        l[c.linha] = c.texto;
        escrever(l);
        testing::internal::CaptureStderr();
        ABRIR_CONEXAO("MERIDANO");
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(G_CONEXAO_ABERTA);
        EXPECT_TRUE(G_CONEXAO.nada());
        try {
            G_CONEXAO.consultar("SELECT 1");
            ADD_FAILURE() << "a statement ran on a failed connection";
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.numero(), c.numero);
            EXPECT_TRUE(e.descricao().startsWith(c.inicio)) << qPrintable(e.descricao());
            EXPECT_TRUE(e.descricao().contains(c.contem)) << qPrintable(e.descricao());
            const auto* indisponivel = dynamic_cast<const db::ServidorIndisponivel*>(&e);
            EXPECT_EQ(indisponivel && indisponivel->nadaGravado(), c.nadaGravado);
        }
        QCoreApplication::processEvents();  // the user's next action
        // the next good open forgets it
        escrever(padrao());
        ABRIR_CONEXAO("MERIDANO");
        EXPECT_TRUE(G_CONEXAO_ABERTA);
        core::FECHAR_CONEXAO();
    }
}

}  // namespace
