// The bench's save after the database server was stopped and started under the open screen: the
// first Salvar writes the step and says so, as the saves of the other screens do. The server is one
// of the test's own, holding a copy of this executable's schema as the fixture left it, so that it
// can be stopped without the other test executables that share the harness's server.

#include "bancada_teste.h"

#include "platform/db.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMTECNICO;

namespace {

QString aspas(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

bool rodar(const QString& comando)
{
    return std::system(comando.toLocal8Bit().constData()) == 0;
}

class ServidorProprio {
public:
    ServidorProprio() : pasta_(QDir::temp().filePath(QStringLiteral("talvexo-reinicio-XXXXXX")))
    {
        pasta_.setAutoRemove(true);
        if (!pasta_.isValid() || !iniciar()) return;
        QFile credenciais(pasta_.filePath(QStringLiteral("credentials")));
        if (!credenciais.open(QIODevice::ReadOnly)) return;
        parametros_ = {pasta_.filePath(QStringLiteral("mysqld.sock")), QStringLiteral("talvexo"),
                       QString::fromLatin1(credenciais.readAll().trimmed()), suporte::schema()};
        // this executable's schema, as the fixture left it
        const Servidor& h = suporte::servidor();
        const QString cliente =
            QStringLiteral("mariadb --no-defaults --protocol=socket --socket=%1 -u\"$(id -un)\"")
                .arg(aspas(parametros_.servidor));
        copiado_ = rodar(QStringLiteral("%1 -e %2").arg(cliente, aspas("CREATE DATABASE `" + parametros_.banco + "`"))) &&
                   rodar(QStringLiteral("MYSQL_PWD=%1 mariadb-dump --no-defaults --protocol=socket --socket=%2 -u%3 "
                                        "--single-transaction --routines %4 | %5 %4")
                             .arg(aspas(h.senha), aspas(h.socket), aspas(h.usuario), aspas(parametros_.banco), cliente));
    }
    ~ServidorProprio() { parar(); }
    ServidorProprio(const ServidorProprio&) = delete;
    ServidorProprio& operator=(const ServidorProprio&) = delete;

    bool pronto() const { return copiado_; }
    const db::ParametrosConexao& parametros() const { return parametros_; }
    bool iniciar() { return rodar(QStringLiteral("%1 start %2 --fast >/dev/null 2>&1").arg(script(), aspas(pasta_.path()))); }
    bool parar() { return rodar(QStringLiteral("%1 stop %2 >/dev/null 2>&1").arg(script(), aspas(pasta_.path()))); }

    // The program's connection files name this server.
    void usarNoPrograma() const
    {
        const QString dados = QDir(suporte::pastaInstalacao()).filePath(QStringLiteral("dados"));
        for (const char* arq : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI", "MERIDANO18_CONFMRD.INI",
                                "MERIDANO18_IMPR.INI", "MERIDANO18_CEP.INI", "MERIDANO18_SPED.INI", "MERIDANO18_ZTR.INI",
                                "FINANCEIRO.INI"})
            suporte::escreverIni(QString::fromLatin1(arq), parametros_.servidor, parametros_.usuario, parametros_.senha,
                                 parametros_.banco, dados);
    }

    db::Recordset consultar(const QString& sql, const Parametros& valores = {}) const
    {
        db::Conexao c = db::Conexao::abrir(parametros_);
        db::Recordset rs = c.consultar(sql, valores);
        c.fechar();
        return rs;
    }

private:
    static QString script() { return aspas(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/db.sh")); }

    QTemporaryDir pasta_;
    db::ParametrosConexao parametros_;
    bool copiado_ = false;
};

class Reinicio : public bancada::Teste {
protected:
    void TearDown() override
    {
        suporte::escreverInisPadrao();
        bancada::Teste::TearDown();
    }
};

TEST_F(Reinicio, TheFirstSaveAfterTheServerRestartedWritesTheStepAndSaysSo)
{
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    ServidorProprio servidor;
    ASSERT_TRUE(servidor.pronto());
    servidor.usarNoPrograma();
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004713");
    ASSERT_TRUE(servidor.parar());
    ASSERT_TRUE(servidor.iniciar());
    clicar(b, "BTINICIAR");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    certificar(b);
    // the status's text as the program reads it, from the server it works on
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 1003 GRAVADA COM SUCESSO - STATUS >> 211-") +
                          servidor.consultar("SELECT STATUS FROM ztr_status WHERE SPS = 211")["STATUS"].texto(),
                      INFORMACAO);
    clicar(b, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(servidor.consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1003")["SPS"].inteiro(), 211);
    EXPECT_EQ(servidor.consultar("SELECT COUNT(*) AS N FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1003 "
                                 "AND DT_FTEC IS NULL")["N"]
                  .inteiro(),
              1)
        << "the start's period";
    EXPECT_EQ(b.LBLPROCESSO->text(), "REINICIAR");
}

}  // namespace
