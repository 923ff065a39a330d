// The error report: the error log, the session row, the two messages and the end of the
// program, from a screen's error trap.

#include "support/servidor_proprio.h"
#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/acesso.h"
#include "core/conexao.h"
#include "core/log_sessao.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QScopeGuard>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace core;

namespace {

// A working screen with the process and procedure labels its error trap passes on.
class TelaFalha : public Form {
public:
    explicit TelaFalha(const QString& nome = "SIS_FRMFALHA") : Form(nome)
    {
        LBLPSE = criar<Rotulo>("LBLPSE");
        LBLPRC = criar<Rotulo>("LBLPRC");
        LBLPSE->hide();
        LBLPRC->hide();
        LBLPSE->setText("175");
        LBLPRC->setText("2003");
        BtSalvar = criar<Botao>("BtSalvar");
        BtSalvar->Click = [this] {
            ui::trap(this, codigo, "BtSalvar_Click", [this] {
                if (antes) antes();
                if (falhar) throw ErroExecucao(13, "Type mismatch");
            });
        };
    }
    Rotulo* LBLPSE;
    Rotulo* LBLPRC;
    Botao* BtSalvar;
    QString codigo = "K-0088-00012";
    std::function<void()> antes;
    bool falhar = true;  // the handler's own error after `antes`
};

// The login window as far as the report reads it.
class TelaLogin : public TelaFalha {
public:
    TelaLogin() : TelaFalha("ABERTURA_SENHA")
    {
        LBLPRC->setText("99711");
        LBLPSE->setText("9917");
        LBLCUS = criar<Rotulo>("LBLCUS");
        LBLcCUMRD = criar<Rotulo>("LBLcCUMRD");
        LBLCOMPUTADOR = criar<Rotulo>("LBLCOMPUTADOR");
        codigo = "K-0018-00165";
    }
    Rotulo* LBLCUS;
    Rotulo* LBLcCUMRD;
    Rotulo* LBLCOMPUTADOR;
};

// A screen opened before the main window (password change, session release).
class TelaSenha : public TelaFalha {
public:
    TelaSenha() : TelaFalha("SIS_FRMATUALIZA_SENHA") { codigo = "S-0482-00015"; }
};

// A screen without identity labels.
class TelaSemRotulos : public Form {
public:
    TelaSemRotulos() : Form("SIS_FRMSEMROTULOS")
    {
        BtOk = criar<Botao>("BtOk");
        BtOk->Click = [this] { trap("", "", [] { throw ErroExecucao(91, "Object variable not set"); }); };
    }
    Botao* BtOk;
};

const QString TITULO1 = QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO");
const QString TITULO2 = QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO");
const QString SILENCIO = QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 30 SEGUNDOS");

class RelatorioErro : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        INSTALAR_RELATORIO_ERROS();
        suporte::executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7, 'JOÃO D''ÁVILA', 'E')");
        suporte::executar("INSERT INTO meridano_computador (cCUMRD, COMPUTADOR, SIT_REG) VALUES (5, 'ESTACAO01', 'E')");
    }

    // The main window as its start leaves it, with the user's open session row.
    long long janelaPrincipal(const QString& cus = "7")
    {
        suporte::janelaPrincipal(cus, "0", "5");
        return ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    }

    void esperarMensagens(long long nr, const QString& codigo, const QString& nome)
    {
        mensagens.esperarRelatorioErro(nr, codigo, nome);
    }

    // The two boxes of an error that could not be recorded (the database unreachable).
    void esperarNaoRegistrado(const QString& codigo, const QString& nome)
    {
        const QString dados = QStringLiteral("CODIGO %1 -%2").arg(codigo, nome);
        mensagens.esperar(MENSAGEM_ERRO_NAO_REGISTRADO_1(dados), OK_SOMENTE | CRITICO,
                          QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO"));
        mensagens.esperar(MENSAGEM_ERRO_NAO_REGISTRADO_2(dados), OK_SOMENTE | CRITICO,
                          QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
    }

    static QString arquivoPendentes()
    {
        return QDir(suporte::pastaInstalacao()).filePath(ARQUIVO_ERROS_NAO_REGISTRADOS);
    }

    // A search the server did not answer, whose error the silent server could not record either:
    // the user reads its one box and the screen stays open, the error kept at the workstation.
    TelaFalha& erroGuardadoDeUmaLeituraSemResposta()
    {
        janelaPrincipal();
        QFile::remove(arquivoPendentes());
        for (const char* arquivo : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI"})
            suporte::escreverIni(arquivo, suporte::servidor().socket, suporte::servidor().usuario,
                                 suporte::servidor().senha, "schema_que_nao_existe", "dados");
        TelaFalha& t = tela<TelaFalha>();
        t.antes = [] { throw db::ServidorSemResposta(30, true); };
        const QString dados = QStringLiteral("CODIGO K-0088-00012 -BtSalvar_Click");
        mensagens.esperar(MENSAGEM_ACAO_INTERROMPIDA(SILENCIO, dados, false), OK_SOMENTE | EXCLAMACAO,
                          QStringLiteral("ATENÇÃO"));
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(suporte::clicar(t, "BtSalvar")) << "the program ended";
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(suporte::contar("meridano_erro"), 0);
        return t;
    }

    // The click on the failing button ends in one box, `caixa` (exclamation, "ATENÇÃO"), and the
    // program goes on with the screen open.
    void voltarATelaCom(TelaFalha& t, const QString& caixa)
    {
        mensagens.esperar(caixa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(suporte::clicar(t, "BtSalvar")) << "the program ended";
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(Registro::carregada(&t));
    }
    // The box of an action (a read or a save) the server did not answer within a second, its error
    // recorded as the first.
    static QString interrompida()
    {
        return QStringLiteral("A AÇÃO FOI INTERROMPIDA (O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 1 SEGUNDOS). NADA "
                              "FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO. O ERRO -NR >> 1 "
                              "CODIGO K-0088-00012 -BtSalvar_Click FOI REGISTRADO NO SISTEMA.");
    }

    void TearDown() override
    {
        QFile::remove(arquivoPendentes());
        suporte::Teste::TearDown();
    }

    // Clicks the failing button and checks that the program ended.
    template <class T>
    void falhar(T& t, const QString& botao = "BtSalvar")
    {
        EXPECT_THROW(suporte::clicar(t, botao), ProgramaEncerrado);
        EXPECT_TRUE(mensagens.consumido());
    }

    static long long ultimoErro()
    {
        return suporte::consultar("SELECT MAX(NR_ERRO) AS N FROM meridano_erro").campo(0).inteiro();
    }

    // The main row as "COD_ERRO|PSE|PRC|CMS|ERRO|QTDE|CUS|DT_EM|HR_EM|SPS|SIT_REG".
    static std::string linhaErro(long long nr)
    {
        db::Recordset r = suporte::consultar("SELECT * FROM meridano_erro WHERE NR_ERRO = ?", {nr});
        if (r.eof()) return "sem linha";
        QStringList v;
        for (const char* c :
             {"COD_ERRO", "PSE", "PRC", "CMS", "ERRO", "QTDE", "CUS", "DT_EM", "HR_EM", "SPS", "SIT_REG"})
            v << r[c].textoBruto();
        return v.join('|').toStdString();
    }

    // The detail rows as "cCUMRD|COMPUTADOR|CUS|USUARIO|DT_EM|HR_EM|SIT_REG".
    static std::vector<std::string> detalhes(long long nr)
    {
        db::Recordset r =
            suporte::consultar("SELECT * FROM meridano_erro_reldetalhe WHERE NR_ERRO = ? ORDER BY HR_EM", {nr});
        std::vector<std::string> linhas;
        for (; !r.eof(); r.moveNext()) {
            QStringList v;
            for (const char* c : {"cCUMRD", "COMPUTADOR", "CUS", "USUARIO", "DT_EM", "HR_EM", "SIT_REG"})
                v << r[c].textoBruto();
            linhas.push_back(v.join('|').toStdString());
        }
        return linhas;
    }
};

TEST_F(RelatorioErro, AnErrorIsCountedPerOpenCodeAndEndsTheProgram)
{
    const long long sessao = janelaPrincipal();
    const long long outraSessao = ABRIR_LOG_USUARIO(8, 11, "ESTACAO02");
    TelaFalha& t = tela<TelaFalha>();

    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");
    falhar(t);
    const long long nr = ultimoErro();
    ASSERT_EQ(nr, 1);
    EXPECT_EQ(linhaErro(nr), "K-0088-00012|175|2003|11|BtSalvar_Click|1|7|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(nr), std::vector<std::string>{"5|ESTACAO01|7|JOÃO D'ÁVILA|2026-12-17|10:00:00|E"});
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'F' AND DT_FECHA = '2026-12-17'", {sessao}), 1);
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {outraSessao}), 1);
    EXPECT_TRUE(G_CONEXAO.nada());

    // the same code while its row is open: counted, with a detail row of its own
    sistema::avancarRelogio(60);
    mensagens.limpar();
    esperarMensagens(nr, "K-0088-00012", "BtSalvar_Click");
    falhar(t);
    EXPECT_EQ(linhaErro(nr), "K-0088-00012|175|2003|11|BtSalvar_Click|2|7|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(nr).size(), 2);
    EXPECT_EQ(suporte::contar("meridano_erro"), 1);

    // once the browser linked or closed the row, the code opens a new one
    long long anterior = nr;
    for (int sps : {976, 999}) {
        suporte::executar("UPDATE meridano_erro SET SPS = ? WHERE NR_ERRO = ?", {sps, anterior});
        sistema::avancarRelogio(60);
        mensagens.limpar();
        esperarMensagens(anterior + 1, "K-0088-00012", "BtSalvar_Click");
        falhar(t);
        ASSERT_EQ(ultimoErro(), anterior + 1) << sps;
        EXPECT_TRUE(QString::fromStdString(linhaErro(anterior + 1)).contains("|BtSalvar_Click|1|")) << sps;
        EXPECT_EQ(detalhes(anterior + 1).size(), 1);
        anterior = ultimoErro();
    }
}

TEST_F(RelatorioErro, TheCountGrowsInTheDatabaseWithoutA16BitLimit)
{
    janelaPrincipal();
    suporte::executar(
        "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, QTDE, SPS, SIT_REG) VALUES (40, 'K-0088-00012', 32767, 975, "
        "'E')");
    esperarMensagens(40, "K-0088-00012", "BtSalvar_Click");
    falhar(tela<TelaFalha>());
    EXPECT_EQ(suporte::consultar("SELECT QTDE FROM meridano_erro WHERE NR_ERRO = 40").campo(0).inteiro(), 32768);
}

// Another workstation reports the same code, or the error-log browser links its row, between this
// report's read of the open row and its count: no occurrence is lost, and a linked row is not
// counted in.
TEST_F(RelatorioErro, AnotherWorkstationsReportMeanwhileIsNotLostAndALinkedRowIsLeftAlone)
{
    struct Caso {
        const char* entreLeituraEContagem;
        const char* linha40;  // "QTDE|SPS" of the open row afterwards
        long long nrMostrado;
    };
    const Caso casos[] = {
        {"UPDATE meridano_erro SET QTDE = QTDE + 1 WHERE NR_ERRO = 40", "7|975", 40},
        {"UPDATE meridano_erro SET SPS = 976 WHERE NR_ERRO = 40", "5|976", 41},
    };
    janelaPrincipal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entreLeituraEContagem);
        suporte::executar("DELETE FROM meridano_erro");
        suporte::executar("DELETE FROM meridano_erro_reldetalhe");
        suporte::executar(
            "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, QTDE, SPS, SIT_REG) VALUES (40, 'K-0088-00012', 5, 975, 'E')");
        suporte::executar("ALTER TABLE meridano_erro AUTO_INCREMENT = 41");
        bool feito = false;
        std::function<void(const QString&)> anterior;
        anterior = db::definirObservador([&](const QString& sql) {
            if (anterior) anterior(sql);
            if (feito || !sql.startsWith(QLatin1String("UPDATE MERIDANO_ERRO SET QTDE"))) return;
            feito = true;
            suporte::executar(QString::fromLatin1(c.entreLeituraEContagem));
        });
        const auto restaurar = qScopeGuard([&] { db::definirObservador(anterior); });
        mensagens.limpar();
        esperarMensagens(c.nrMostrado, "K-0088-00012", "BtSalvar_Click");
        falhar(tela<TelaFalha>());
        EXPECT_TRUE(feito);
        const db::Recordset r = suporte::consultar("SELECT QTDE, SPS FROM meridano_erro WHERE NR_ERRO = 40");
        EXPECT_EQ(r.campo(0).textoBruto() + "|" + r.campo(1).textoBruto(), QString::fromLatin1(c.linha40));
        EXPECT_EQ(detalhes(c.nrMostrado).size(), 1u);
    }
}

TEST_F(RelatorioErro, AnEmptyCodeIsLoggedAs999999AndNeverReused)
{
    janelaPrincipal();
    TelaFalha& t = tela<TelaFalha>();
    t.codigo = "";
    t.LBLPSE->setText("");  // an empty process caption is written as 1
    for (long long nr : {1, 2}) {
        mensagens.limpar();
        esperarMensagens(nr, "999999", "BtSalvar_Click");
        falhar(t);
        EXPECT_EQ(G_COD_ERRO, "999999");
        EXPECT_EQ(linhaErro(nr), "999999|1|2003|11|BtSalvar_Click|1|7|2026-12-17|10:00:00|975|E");
    }

    // a trap that stores neither code nor name, on a screen without identity labels
    mensagens.limpar();
    esperarMensagens(3, "999999", "");
    falhar(tela<TelaSemRotulos>(), "BtOk");
    EXPECT_EQ(linhaErro(3), "999999|1|1|11||1|7|2026-12-17|10:00:00|975|E");
}

TEST_F(RelatorioErro, StartUpPhaseReadsTheLoginWindowAndClosesNoSession)
{
    const long long sessao = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");  // left open by an earlier run
    TelaLogin& login = tela<TelaLogin>();

    // before a user is identified
    esperarMensagens(1, "K-0018-00165", "BtSalvar_Click");
    falhar(login);
    EXPECT_EQ(linhaErro(1), "K-0018-00165|9917|99711|11|BtSalvar_Click|1|0|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(1), std::vector<std::string>{"0|ESTACAO01|0|SENHA-NAO ID|2026-12-17|10:00:00|E"});

    // with the user and the workstation filled in by the login
    login.LBLCUS->setText("7");
    login.LBLcCUMRD->setText("5");
    login.LBLCOMPUTADOR->setText("ESTACAO01");
    login.codigo = "K-0018-00001";
    mensagens.limpar();
    esperarMensagens(2, "K-0018-00001", "BtSalvar_Click");
    falhar(login);
    EXPECT_EQ(detalhes(2), std::vector<std::string>{"5|ESTACAO01|7|JOÃO D'ÁVILA|2026-12-17|10:00:00|E"});
    EXPECT_TRUE(QString::fromStdString(linhaErro(2)).contains("|11|BtSalvar_Click|1|7|"));

    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1);
    EXPECT_FALSE(Registro::carregada<ABERTURA>());  // the report never loads the main window
}

TEST_F(RelatorioErro, AScreenOpenedBeforeTheMainWindowUsesTheLoggedInUser)
{
    const long long sessao = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    G_CUS = "7";
    TelaSenha& t = tela<TelaSenha>();
    t.LBLPRC->setText("2001");
    t.LBLPSE->setText("2033");
    esperarMensagens(1, "S-0482-00015", "BtSalvar_Click");
    falhar(t);
    EXPECT_EQ(linhaErro(1), "S-0482-00015|2033|2001|11|BtSalvar_Click|1|7|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(1), std::vector<std::string>{"5|ESTACAO01|7|JOÃO D'ÁVILA|2026-12-17|10:00:00|E"});
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1);
    EXPECT_FALSE(Registro::carregada<ABERTURA>());

    G_CUS = "";
    sistema::definirNomeComputador("NAOREGISTRADO");
    mensagens.limpar();
    esperarMensagens(1, "S-0482-00015", "BtSalvar_Click");
    falhar(t);
    EXPECT_EQ(detalhes(1).back(), "0|NAOREGISTRADO|0|USUARIO-NAO ID|2026-12-17|10:00:00|E");
}

TEST_F(RelatorioErro, EmptyMainWindowLabelsGiveTheUnidentifiedValues)
{
    const long long sessao = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    ABERTURA& a = Registro::telaSemCarregar<ABERTURA>();
    a.LBLCMS->setText("11");
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");
    falhar(tela<TelaFalha>());
    EXPECT_EQ(detalhes(1), std::vector<std::string>{"0|NÃO IDENTIFICADO|0|USUARIO-NAO ID|2026-12-17|10:00:00|E"});
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1);
}

TEST_F(RelatorioErro, FromInsideNestedScreensTheFailingScreenIsReported)
{
    janelaPrincipal();
    TelaFalha& externa = tela<TelaFalha>();
    TelaSenha& interna = tela<TelaSenha>();
    interna.LBLPSE->setText("2033");
    interna.LBLPRC->setText("2001");
    bool depois = false;
    externa.antes = [&] {
        interna.Show(true);
        depois = true;  // never reached: the program ended inside the inner screen
    };
    telas.aoAbrir("SIS_FRMATUALIZA_SENHA", [](Form& f) { suporte::clicar(f, "BtSalvar"); });
    esperarMensagens(1, "S-0482-00015", "BtSalvar_Click");
    falhar(externa);
    EXPECT_FALSE(depois);
    EXPECT_EQ(suporte::contar("meridano_erro"), 1);
    EXPECT_TRUE(QString::fromStdString(linhaErro(1)).startsWith("S-0482-00015|2033|2001|"));
}

TEST_F(RelatorioErro, TheOpenUnitOfWorkIsRolledBackBeforeTheReport)
{
    janelaPrincipal();
    TelaFalha& t = tela<TelaFalha>();
    std::unique_ptr<db::UnidadeTrabalho> unidade;
    t.antes = [&] {
        unidade = std::make_unique<db::UnidadeTrabalho>();
        db::Conexao c = suporte::conexao();
        c.executar("INSERT INTO sis_correio (cUS_Dest, ASSUNTO, SPS, SIT_REG) VALUES (7, 'MEIO FEITO', 925, 'E')");
        c.fechar();
    };
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");
    falhar(t);
    EXPECT_FALSE(db::UnidadeTrabalho::aberta());
    unidade.reset();
    EXPECT_EQ(suporte::contar("sis_correio"), 0);
    EXPECT_EQ(suporte::contar("meridano_erro"), 1);  // the report's own rows stay
    EXPECT_EQ(suporte::contar("meridano_erro_reldetalhe"), 1);
}

// With the database down the error cannot be recorded: the messages say so (never "already
// recorded" with the number 0), the error is kept in the installation folder, and the next report
// that reaches the database records it first, then its own.
TEST_F(RelatorioErro, WithTheDatabaseDownTheErrorIsKeptAtTheWorkstationUntilItCanBeRecorded)
{
    ABERTURA& a = Registro::telaSemCarregar<ABERTURA>();
    a.LBLCUS->setText("7");
    a.LBLCMS->setText("11");
    const QString pendentes = arquivoPendentes();
    QFile::remove(pendentes);
    for (const char* arquivo : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI"})
        suporte::escreverIni(arquivo, suporte::servidor().socket, suporte::servidor().usuario,
                             suporte::servidor().senha, "schema_que_nao_existe", "dados");
    TelaFalha& t = tela<TelaFalha>();
    struct Caso {
        const char* codigo;
    };
    for (const Caso& c : {Caso{"K-0088-00012"}, Caso{"K-0088-00013"}}) {
        t.codigo = QString::fromLatin1(c.codigo);
        mensagens.limpar();
        esperarNaoRegistrado(t.codigo, "BtSalvar_Click");
        testing::internal::CaptureStderr();
        falhar(t);
        const std::string erro = testing::internal::GetCapturedStderr();
        EXPECT_NE(erro.find("error log"), std::string::npos) << erro;
        EXPECT_TRUE(G_CONEXAO.nada());
    }
    EXPECT_EQ(suporte::contar("meridano_erro"), 0);
    QFile arquivo(pendentes);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll().count('\n'), 2);
    arquivo.close();
    // readable by the workstation's user only, as the installation folder's other files
    struct stat modo {};
    ASSERT_EQ(::stat(QFile::encodeName(pendentes).constData(), &modo), 0);
    EXPECT_EQ(modo.st_mode & 0777, 0600u);

    // the database is back: the kept errors are recorded, then the new one
    suporte::escreverInisPadrao();
    sistema::avancarRelogio(60);
    t.codigo = "K-0088-00014";
    mensagens.limpar();
    esperarMensagens(3, "K-0088-00014", "BtSalvar_Click");
    falhar(t);
    // as they happened: their codes, their time, one occurrence each
    EXPECT_TRUE(QString::fromStdString(linhaErro(1)).startsWith("K-0088-00012|175|2003|")) << linhaErro(1);
    EXPECT_TRUE(QString::fromStdString(linhaErro(2)).startsWith("K-0088-00013|175|2003|")) << linhaErro(2);
    EXPECT_TRUE(QString::fromStdString(linhaErro(1)).contains("|BtSalvar_Click|1|")) << linhaErro(1);
    EXPECT_TRUE(QString::fromStdString(linhaErro(1)).contains("|2026-12-17|10:00:00|")) << linhaErro(1);
    EXPECT_EQ(detalhes(1).size(), 1u);
    EXPECT_EQ(detalhes(2).size(), 1u);
    EXPECT_FALSE(QFile::exists(pendentes));
}

// A save the server did not answer (frozen): the boxes say that the server did not answer, and the
// error is kept at the workstation as any error that could not be recorded.
TEST_F(RelatorioErro, AServerThatDidNotAnswerIsNamedInTheBoxes)
{
    ABERTURA& a = Registro::telaSemCarregar<ABERTURA>();
    a.LBLCUS->setText("7");
    a.LBLCMS->setText("11");
    QFile::remove(arquivoPendentes());
    for (const char* arquivo : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI"})
        suporte::escreverIni(arquivo, suporte::servidor().socket, suporte::servidor().usuario,
                             suporte::servidor().senha, "schema_que_nao_existe", "dados");
    TelaFalha& t = tela<TelaFalha>();
    t.antes = [] { throw db::ServidorSemResposta(30); };
    const QString dados = QStringLiteral("CODIGO K-0088-00012 -BtSalvar_Click");
    mensagens.esperar(MENSAGEM_ERRO_NAO_REGISTRADO_1(dados, QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO "
                                                                           "RESPONDEU EM 30 SEGUNDOS")),
                      OK_SOMENTE | CRITICO, TITULO1);
    mensagens.esperar(MENSAGEM_ERRO_NAO_REGISTRADO_2(dados), OK_SOMENTE | CRITICO, TITULO2);
    testing::internal::CaptureStderr();
    falhar(t);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(MENSAGEM_ERRO_NAO_REGISTRADO_1(dados).endsWith("(SEM ACESSO AO BANCO DE DADOS)"));
    EXPECT_TRUE(QFile::exists(arquivoPendentes()));
}

// A save the server does not answer within the setting (its unit of work's statement working far
// longer, stopped on the server): one box says nothing was saved and the error was recorded, the
// unit rolled back, the screen and the program stay, the session row open; the save done again
// works.
TEST_F(RelatorioErro, ASaveThatReachesTheReadTimeoutWritesNothingAndTheScreenStaysOpen)
{
    const long long sessao = janelaPrincipal();
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    db::liberarTudo();
    const auto restaurar = qScopeGuard([] { db::liberarTudo(); });
    TelaFalha& t = tela<TelaFalha>();
    bool lento = true, salvou = false;
    t.antes = [&] {
        db::UnidadeTrabalho unidade;
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.executar(
            QStringLiteral("INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES (9901, 'TESTE', 1, 1, 'E')"));
        if (lento) G_CONEXAO.executar(QStringLiteral("DO SLEEP(30)"));
        unidade.commit();
        salvou = true;
    };
    voltarATelaCom(t, interrompida());
    EXPECT_FALSE(salvou);
    EXPECT_EQ(suporte::contar("os_defeito", "CDEF = 9901"), 0) << "the unit's write was kept";
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1);

    lento = false;  // the screen's own error after it ends the test's program
    mensagens.limpar();
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");  // counted with the first
    falhar(t);
    EXPECT_TRUE(salvou);
    EXPECT_EQ(suporte::contar("os_defeito", "CDEF = 9901"), 1);
}

// A search that reaches the read timeout (a statement working far longer than the setting, stopped
// on the server): the user reads the registered error and comes back to the screen, still open with
// the session row open, and the next search answers; when the program does end, the session row is
// closed.
TEST_F(RelatorioErro, ASearchThatReachesTheReadTimeoutIsRegisteredAndTheScreenStaysOpen)
{
    const long long sessao = janelaPrincipal();
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    db::liberarTudo();
    const auto restaurar = qScopeGuard([] { db::liberarTudo(); });
    TelaFalha& t = tela<TelaFalha>();
    bool pesquisou = false;
    t.antes = [&] {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.consultar(QStringLiteral("SELECT SLEEP(30) AS PESQUISA_LENTA"));
        pesquisou = true;
    };
    // one box for the one event: what became of the read and of its error, and what the user can do
    voltarATelaCom(t, interrompida());
    EXPECT_FALSE(pesquisou);
    EXPECT_EQ(linhaErro(1), "K-0088-00012|175|2003|11|BtSalvar_Click - ERRO 2013: O SERVIDOR DE BANCO DE DADOS NÃO "
                            "RESPONDEU EM 1 SEGUNDOS|1|7|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(1).size(), 1);
    EXPECT_FALSE(QFile::exists(arquivoPendentes()));
    EXPECT_TRUE(Registro::carregada(&t));
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1);

    // the next search answers, at once
    t.antes = [&] {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.consultar(QStringLiteral("SELECT 1 AS PESQUISA"));
        pesquisou = true;
    };
    mensagens.limpar();
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");  // the screen's own error, after its search
    falhar(t);
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(suporte::contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'F'", {sessao}), 1)
        << "the program ended with its session row open";
}

// A search the server did not answer, whose error could not be recorded either (the server silent):
// the error is kept at the workstation, and the database's next answer records it, without waiting
// for another error, with the user the register names (it could not be read when it was kept).
TEST_F(RelatorioErro, AnErrorKeptWhileTheServerWasSilentIsRecordedAtTheNextAnswerWithItsUser)
{
    TelaFalha& t = erroGuardadoDeUmaLeituraSemResposta();
    ASSERT_TRUE(QFile::exists(arquivoPendentes()));
    const QString silencio = SILENCIO;

    // the server answers the screen's next read: the kept error is recorded, no other error needed
    suporte::escreverInisPadrao();
    {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.consultar(QStringLiteral("SELECT 1 AS PESQUISA"));
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(arquivoPendentes()));
    ASSERT_EQ(suporte::contar("meridano_erro"), 1);
    EXPECT_EQ(linhaErro(1), "K-0088-00012|175|2003|11|BtSalvar_Click - ERRO 2013: " + silencio.toStdString() +
                                "|1|7|2026-12-17|10:00:00|975|E");
    EXPECT_EQ(detalhes(1), std::vector<std::string>{"5|ESTACAO01|7|JOÃO D'ÁVILA|2026-12-17|10:00:00|E"});
    EXPECT_TRUE(Registro::carregada(&t));
}

// A server that takes connections and answers nothing: a socket listening, whose connections
// the system takes and no one serves.
class ServidorMudo {
public:
    ServidorMudo()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
            ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
            return;
        porta_ = ntohs(endereco.sin_port);
    }
    ~ServidorMudo()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    // "127.0.0.1:port" (empty: it could not listen)
    QString servidor() const { return porta_ ? QStringLiteral("127.0.0.1:%1").arg(porta_) : QString(); }

private:
    int fd_ = -1;
    int porta_ = 0;
};

// An error kept while the server was silent is recorded by the main window's timer as soon as the
// database answers again, with no statement of the user's: while the server stays silent the
// timer's ask waits beside the window, which answers at once, and the error stays kept.
TEST_F(RelatorioErro, AnErrorKeptIsRecordedOnTheMainWindowsTimerOnceTheDatabaseAnswersAgain)
{
    TelaFalha& t = erroGuardadoDeUmaLeituraSemResposta();
    ASSERT_TRUE(QFile::exists(arquivoPendentes()));
    ABERTURA& a = Registro::tela<ABERTURA>();
    const auto respondida = [] {
        db::esperarPergunta();
        // the answer, then the recording it schedules
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    ServidorMudo mudo;
    ASSERT_FALSE(mudo.servidor().isEmpty());
    suporte::escreverInisPadrao();
    suporte::escreverIni("MERIDANO18_DOC.INI", mudo.servidor(), suporte::servidor().usuario, suporte::servidor().senha,
                         suporte::schema(), "dados");
    // a wait long enough to tell from a machine's load: a window that waited stands the five seconds
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 5);
    QElapsedTimer tick;
    tick.start();
    a.TIM_ERROS_GUARDADOS->tick();
    EXPECT_LT(tick.elapsed(), 2500) << "the window waited for the silent server";
    respondida();
    EXPECT_TRUE(QFile::exists(arquivoPendentes()));

    // the database answers again: the next tick has the kept error recorded
    suporte::escreverInisPadrao();
    a.TIM_ERROS_GUARDADOS->tick();
    respondida();
    EXPECT_FALSE(QFile::exists(arquivoPendentes()));
    ASSERT_EQ(suporte::contar("meridano_erro"), 1);
    EXPECT_EQ(linhaErro(1), "K-0088-00012|175|2003|11|BtSalvar_Click - ERRO 2013: " + SILENCIO.toStdString() +
                                "|1|7|2026-12-17|10:00:00|975|E");
    EXPECT_TRUE(Registro::carregada(&t));
    // nothing kept: the timer asks nothing
    EXPECT_FALSE(TENTAR_ERROS_GUARDADOS());
}

// The scripted boxes, and what happens while the first box stands (the user has not closed it yet:
// the window's timers and the database's answers go on).
class CaixaQueFica : public suporte::RoteiroMensagens {
public:
    std::function<void()> enquanto;
    int mostrar(const CaixaMensagem& c) override
    {
        const int resposta = RoteiroMensagens::mostrar(c);
        if (const auto acao = std::exchange(enquanto, nullptr)) acao();
        return resposta;
    }
};

// An error kept because the server was silent is recorded once the server answers while its box
// still stands (a user may leave it open for minutes), not once the box is closed: a search and a
// save whose unit of work rolled back, each told in one box (nothing was written and the screen
// stays open, the session row too), and a write the server may still have done, whose two boxes
// end the program.
TEST_F(RelatorioErro, AKeptErrorIsRecordedWhenTheServerAnswersWhileItsBoxStands)
{
    const QString dados = QStringLiteral("CODIGO K-0088-00012 -BtSalvar_Click");
    struct Caso {
        const char* nome;
        bool leitura;
        bool nadaGravado;
        std::vector<CaixaMensagem> caixas;  // in order
    };
    const Caso casos[] = {
        {"a search",
         true,
         true,
         {{MENSAGEM_ACAO_INTERROMPIDA(SILENCIO, dados, false), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO")}}},
        {"a save rolled back",
         false,
         true,
         {{MENSAGEM_ACAO_INTERROMPIDA(SILENCIO, dados, false), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO")}}},
        {"a write the server may have done",
         false,
         false,
         {{MENSAGEM_ERRO_NAO_REGISTRADO_1(dados, SILENCIO), OK_SOMENTE | CRITICO, TITULO1},
          {MENSAGEM_ERRO_NAO_REGISTRADO_2(dados), OK_SOMENTE | CRITICO, TITULO2}}},
    };
    janelaPrincipal();
    ABERTURA& a = Registro::tela<ABERTURA>();
    for (const Caso& c : casos) {  // the write last: its boxes end the program
        SCOPED_TRACE(c.nome);
        suporte::executar("DELETE FROM meridano_erro_reldetalhe");
        suporte::executar("DELETE FROM meridano_erro");
        QFile::remove(arquivoPendentes());
        for (const char* arquivo : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI"})
            suporte::escreverIni(arquivo, suporte::servidor().socket, suporte::servidor().usuario,
                                 suporte::servidor().senha, "schema_que_nao_existe", "dados");
        TelaFalha& t = tela<TelaFalha>();
        const bool leitura = c.leitura, nadaGravado = c.nadaGravado;
        t.antes = [leitura, nadaGravado] { throw db::ServidorSemResposta(30, leitura, nadaGravado); };
        CaixaQueFica caixas;
        for (const CaixaMensagem& caixa : c.caixas) caixas.esperar(caixa.texto, caixa.estilo, caixa.titulo);
        bool guardadoAntes = false, registradoComACaixa = false;
        caixas.enquanto = [&] {
            guardadoAntes = QFile::exists(arquivoPendentes()) && suporte::contar("meridano_erro") == 0;
            // the server answers again; the window's timer asks, and the box's own loop turns
            suporte::escreverInisPadrao();
            a.TIM_ERROS_GUARDADOS->tick();
            db::esperarPergunta();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            registradoComACaixa = !QFile::exists(arquivoPendentes()) && suporte::contar("meridano_erro") == 1;
        };
        ui::definirProvedorMensagens(&caixas);
        testing::internal::CaptureStderr();
        if (c.nadaGravado) EXPECT_NO_THROW(suporte::clicar(t, "BtSalvar")) << "the program ended";
        else EXPECT_THROW(suporte::clicar(t, "BtSalvar"), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        ui::definirProvedorMensagens(&mensagens);
        EXPECT_TRUE(caixas.consumido()) << "the boxes shown: " << caixas.mostradas().size();
        EXPECT_TRUE(guardadoAntes) << "the error was not kept when its box came";
        EXPECT_TRUE(registradoComACaixa) << "the kept error waited for its box to be closed";
        EXPECT_EQ(suporte::contar("meridano_erro", "COD_ERRO = 'K-0088-00012' AND ERRO = ?",
                                  {QStringLiteral("BtSalvar_Click - ERRO 2013: ") + SILENCIO}),
                  1);
    }
}

// The database's next answer may come with a long search, read as its rows arrive while the window
// goes on answering: the kept error is recorded once that search is over, not left waiting for
// another statement (another screen opened, over a minute later).
TEST_F(RelatorioErro, AnErrorKeptIsRecordedAfterTheLongSearchThatBroughtTheNextAnswer)
{
    erroGuardadoDeUmaLeituraSemResposta();
    ASSERT_TRUE(QFile::exists(arquivoPendentes()));

    // the server is back: the screen's next search is a long one, and nothing follows it
    suporte::escreverInisPadrao();
    long long linhas = 0;
    {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        EXPECT_EQ(G_CONEXAO.lerAosPoucos(
                      QStringLiteral("SELECT seq AS N FROM seq_1_to_20000"), {}, [](const db::ColunasLidas&) {},
                      [&linhas](const db::LinhaLida&) { ++linhas; }, {}),
                  db::FimLeitura::Completa);
    }
    ASSERT_EQ(linhas, 20000);
    // the window waits for the user: its events turn, and no statement is sent meanwhile
    for (QDeadlineTimer prazo(60000); QFile::exists(arquivoPendentes()) && !prazo.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(QFile::exists(arquivoPendentes())) << "the kept error waits for another statement";
    EXPECT_EQ(suporte::contar("meridano_erro"), 1);
}

// The report of a save the server did not answer, against a server of the test's own that is
// frozen as a hung server is: the session row, the error log and the save's table stand on it.
class RelatorioErroServidorParado : public RelatorioErro {
protected:
    void SetUp() override
    {
        RelatorioErro::SetUp();
        ASSERT_TRUE(servidor.iniciado());
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
        db::liberarTudo();  // the connections wait as long as the setting says
        p = servidor.parametros();
        p.banco = QStringLiteral("meridano");
        {
            db::Conexao adm = db::Conexao::abrir(servidor.parametros());
            adm.executar("CREATE DATABASE IF NOT EXISTS meridano");
        }
        db::Conexao c = db::Conexao::abrir(p);
        for (const char* tabela :
             {"meridano_log", "meridano_erro", "meridano_erro_reldetalhe", "sis_srs_usuario", "os_defeito"})
            c.executar(suporte::consultar(QStringLiteral("SHOW CREATE TABLE %1").arg(QLatin1String(tabela))).campo(1).texto());
        c.executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7, 'JOÃO D''ÁVILA', 'E')");
        for (const char* arquivo : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI"})
            suporte::escreverIni(arquivo, p.servidor, p.usuario, p.senha, p.banco, "dados");
        antes = db::definirVerificacaoAposOcioso(3600 * 1000);  // the save's own statements meet the pause
    }
    void TearDown() override
    {
        servidor.descongelar();
        db::definirVerificacaoAposOcioso(antes);
        db::liberarTudo();
        RelatorioErro::TearDown();
    }
    long long contarAqui(const QString& tabela, const QString& condicao, const Parametros& valores = {})
    {
        return db::Conexao::abrir(p)
            .consultar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao), valores)
            .campo(0)
            .inteiro();
    }
    suporte::ServidorProprio servidor;
    db::ParametrosConexao p;
    int antes = 0;
};

// A save the server did not answer within the setting, with the server frozen. A row write outside a
// unit of work runs in a unit of its own, so giving it up wrote nothing, and a save whose connection
// had to be opened (its session given up on before) sent nothing: one box says so, and the program,
// the screen and the session row stay. A commit the server may still do: one box says it is not known
// yet and that the screen waits for the answer; the action waits where it stands, and once the server
// answers a second box says what became of it, in the words the rows the test reads then call for:
// written (the action then goes on, as after a commit answered at once), or not (another session
// stopped the commit while it waited for a backup's lock: the action stops there). The user then
// leaves as usual, and the next login on the workstation is not refused.
TEST_F(RelatorioErroServidorParado, ASaveTheServerDidNotAnswerKeepsTheProgramAndTellsWhatBecameOfIt)
{
    enum class Fim { Retoma, ParadaPorOutra };
    enum class Pausa { Commit, Escrita, Abertura };  // what of the save meets the pause
    struct Caso {
        const char* nome;
        Pausa pausa;
        Fim fim;
    };
    const Caso casos[] = {
        {"a commit the server does once it runs again", Pausa::Commit, Fim::Retoma},
        {"a commit another session stops", Pausa::Commit, Fim::ParadaPorOutra},
        {"a row write outside a unit", Pausa::Escrita, Fim::Retoma},
        {"the open of the save's connection", Pausa::Abertura, Fim::Retoma},
    };
    const QString guardado = QStringLiteral("O ERRO -CODIGO K-0088-00012 -BtSalvar_Click FICOU GUARDADO NESTA ESTAÇÃO E "
                                            "SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE RESPONDER.");
    const QString nadaGravado = QStringLiteral(
        "A AÇÃO FOI INTERROMPIDA (O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 2 SEGUNDOS). NADA FOI GRAVADO. A TELA "
        "CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO QUANDO O BANCO DE DADOS VOLTAR A RESPONDER. ") + guardado;
    const QString emEspera = QStringLiteral(
        "A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 2 SEGUNDOS). "
        "AINDA NÃO SE SABE SE ELA FOI FEITA: A TELA AGUARDA A RESPOSTA DO SERVIDOR, SEM GRAVAR DE NOVO, E MOSTRARÁ O QUE "
        "FOI GRAVADO. ") + guardado;
    const QString respondeu =
        QStringLiteral("O SERVIDOR DE BANCO DE DADOS RESPONDEU: A GRAVAÇÃO QUE FICOU SEM RESPOSTA (ERRO -CODIGO "
                       "K-0088-00012 -BtSalvar_Click) ");
    const QString feita = respondeu + QStringLiteral("FOI FEITA. NÃO É PRECISO FAZER A AÇÃO DE NOVO.");
    const QString naoFeita = respondeu + QStringLiteral("NÃO FOI FEITA: NADA FOI GRAVADO. A AÇÃO PODE SER FEITA DE NOVO.");
    const QString defeito =
        QStringLiteral("INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES (9901, 'TESTE', 1, 1, 'E')");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // another workstation's session (the program's own sessions are kept per parameter set)
        db::Conexao adm = db::Conexao::abrir(servidor.parametros());
        adm.executar("DELETE FROM meridano.os_defeito");
        adm.executar("DELETE FROM meridano.meridano_log");
        QFile::remove(arquivoPendentes());
        const long long sessao = janelaPrincipal();
        TelaFalha& t = tela<TelaFalha>();
        t.falhar = false;
        bool salvou = false;
        t.antes = [&] {
            if (caso.pausa == Pausa::Abertura) {
                db::liberarTudo();  // the program's sessions given up on: the next statement opens one
                servidor.exigirCongelado();
            }
            ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
            if (caso.pausa != Pausa::Commit) {
                if (caso.pausa == Pausa::Escrita) servidor.exigirCongelado();
                G_CONEXAO.executar(defeito);
            } else {
                db::UnidadeTrabalho unidade;
                G_CONEXAO.executar(defeito);
                // a backup's lock holds the commit in the server until it is let go
                if (caso.fim == Fim::ParadaPorOutra) adm.executar("FLUSH TABLES WITH READ LOCK");
                servidor.exigirCongelado();
                unidade.commit();
            }
            salvou = true;
        };
        // the rows the test reads as each box stands
        std::vector<long long> linhasNaCaixa;
        suporte::CaixasVistas caixas;
        caixas.aoMostrar = [&](size_t numero, const CaixaMensagem&) {
            if (numero == 0 && caso.pausa == Pausa::Commit) {
                // the server runs again while the first box stands; the action waits meanwhile
                ASSERT_TRUE(servidor.descongelarEEsperar());
                if (caso.fim == Fim::ParadaPorOutra) {
                    // another workstation's operator stops the commit that waits for the backup's lock
                    const long long emEspera =
                        adm.consultar("SELECT ID FROM information_schema.PROCESSLIST WHERE INFO = 'COMMIT'").campo(0).inteiro();
                    ASSERT_GT(emEspera, 0) << "the commit was stopped on the server";
                    adm.executar(QStringLiteral("KILL QUERY %1").arg(emEspera));
                }
            }
            // (the server stays frozen under the one box of the other cases)
            if (caso.pausa == Pausa::Commit) linhasNaCaixa.push_back(contarAqui("os_defeito", "CDEF = 9901"));
        };
        ui::definirProvedorMensagens(&caixas);
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(suporte::clicar(t, "BtSalvar")) << "the program ended";
        testing::internal::GetCapturedStderr();
        ui::definirProvedorMensagens(&mensagens);
        if (caso.fim == Fim::ParadaPorOutra) adm.executar("UNLOCK TABLES");
        EXPECT_TRUE(Registro::carregada(&t)) << "the screen closed";
        if (caso.pausa == Pausa::Commit) {
            ASSERT_EQ(caixas.vistas.size(), 2u) << "the first box, and the second once the server answered";
            EXPECT_EQ(caixas.vistas[0].texto, emEspera);
            EXPECT_EQ(caixas.vistas[0].estilo, OK_SOMENTE | EXCLAMACAO);
            // the second box in the words the rows then call for
            const long long linhas = linhasNaCaixa[1];
            EXPECT_EQ(caixas.vistas[1].texto, linhas == 1 ? feita : naoFeita) << linhas << " row(s) written";
            EXPECT_EQ(caixas.vistas[1].estilo, OK_SOMENTE | (linhas == 1 ? INFORMACAO : EXCLAMACAO));
            EXPECT_EQ(linhas, caso.fim == Fim::Retoma ? 1 : 0);
            EXPECT_EQ(salvou, linhas == 1) << "the action goes on once the save was done, and only then";
        } else {
            ASSERT_TRUE(servidor.descongelarEEsperar());
            ASSERT_EQ(caixas.vistas.size(), 1u) << "one box for the one event";
            EXPECT_EQ(caixas.vistas[0].texto, nadaGravado);
            EXPECT_FALSE(salvou);
            EXPECT_EQ(contarAqui("os_defeito", "CDEF = 9901"), 0) << "the save was kept";
        }
        EXPECT_EQ(contarAqui("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {sessao}), 1)
            << "the session row did not stay open with the program";

        // the user leaves, and logs in again on this workstation
        EXPECT_THROW(Registro::telaSemCarregar<ABERTURA>().BTSAIR_Click(), ProgramaEncerrado);
        EXPECT_EQ(contarAqui("meridano_log", "NR_LOG = ? AND SIT_REG = 'F'", {sessao}), 1);
        mensagens.limpar();
        EXPECT_TRUE(VERIFICAR_USO_EXCLUSIVO(QStringLiteral("MERIDANO"), 7, QStringLiteral("ESTACAO01"), 11))
            << "the next login is refused";
        EXPECT_TRUE(mensagens.mostradas().empty());
    }
}

// A backup that holds every commit (BACKUP STAGE BLOCK_COMMIT) past the setting meets the save's
// commit and then the report's own record of the error: both are in doubt, and the error is kept at
// the workstation meanwhile, while the action waits for the server's answer. The kept error is not
// recorded again while its record may still be written; once the server does both commits, the user
// is told the save was written, the action goes on, and the kept error goes: it is counted once.
TEST_F(RelatorioErroServidorParado, AnErrorWhoseRecordTheServerDidLaterIsCountedOnce)
{
    db::Conexao adm = db::Conexao::abrir(servidor.parametros());
    for (const char* tabela : {"os_defeito", "meridano_erro", "meridano_erro_reldetalhe"})
        adm.executar(QStringLiteral("DELETE FROM meridano.%1").arg(QLatin1String(tabela)));
    QFile::remove(arquivoPendentes());
    janelaPrincipal();
    TelaFalha& t = tela<TelaFalha>();
    t.falhar = false;
    bool salvou = false;
    t.antes = [&] {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // (the backup's session takes no part in the save's unit)
        adm.executar("BACKUP STAGE START");
        adm.executar("BACKUP STAGE BLOCK_COMMIT");
        db::UnidadeTrabalho unidade;
        G_CONEXAO.executar(
            "INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES (9901, 'TESTE', 1, 1, 'E')");
        unidade.commit();
        salvou = true;
    };
    bool guardado = false;
    int registradosNaEspera = -1;
    suporte::CaixasVistas caixas;
    caixas.aoMostrar = [&](size_t numero, const CaixaMensagem&) {
        if (numero != 0) return;
        guardado = QFile::exists(arquivoPendentes());
        registradosNaEspera = REGISTRAR_ERROS_GUARDADOS();
        adm.executar("BACKUP STAGE END");
    };
    ui::definirProvedorMensagens(&caixas);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(suporte::clicar(t, "BtSalvar")) << "the program ended";
    ui::definirProvedorMensagens(&mensagens);
    EXPECT_TRUE(guardado) << "the error was not kept";
    EXPECT_EQ(registradosNaEspera, 0) << "recorded again while its record may still be written";
    ASSERT_EQ(caixas.vistas.size(), 2u);
    EXPECT_TRUE(caixas.vistas[1].texto.endsWith(QStringLiteral(") FOI FEITA. NÃO É PRECISO FAZER A AÇÃO DE NOVO.")))
        << caixas.vistas[1].texto.toStdString();
    EXPECT_TRUE(salvou) << "the action did not go on once the save was done";
    EXPECT_TRUE(suporte::ateQue(
        [&] {
            QCoreApplication::processEvents();
            return !QFile::exists(arquivoPendentes());
        },
        60000))
        << "the error stays kept though its record was written";
    REGISTRAR_ERROS_GUARDADOS();
    testing::internal::GetCapturedStderr();
    const db::Conexao c = db::Conexao::abrir(p);
    EXPECT_EQ(c.consultar("SELECT COALESCE(SUM(QTDE), 0) FROM meridano_erro WHERE COD_ERRO = 'K-0088-00012'")
                  .campo(0)
                  .inteiro(),
              1)
        << "the error was counted twice";
    EXPECT_EQ(c.consultar("SELECT COUNT(*) FROM meridano_erro_reldetalhe").campo(0).inteiro(), 1);
    EXPECT_EQ(contarAqui("os_defeito", "CDEF = 9901"), 1);
}

// One error kept at the workstation, as a report that could not reach the database leaves it.
QByteArray linhaGuardada(const char* codigo, const char* hora)
{
    return QByteArray(R"({"COD_ERRO":")") + codigo +
           R"(","PSE":"175","PRC":"2003","ERRO":"BtSalvar_Click","CMS":11,"CUS":7,"cCUMRD":5,)"
           R"("COMPUTADOR":"ESTACAO01","USUARIO":"JOÃO D'ÁVILA","DT_EM":"2026-12-16","HR_EM":")" +
           hora + "\"}\n";
}

// The kept errors are recorded as the report records them, oldest first, and leave the file; what
// could not be recorded or read stays in it as it stood, and nothing is thrown.
TEST_F(RelatorioErro, TheKeptErrorsAreRecordedAndLeaveTheFileOnlyWhenTheyCanBe)
{
    const QByteArray dano = "{\"COD_ERRO\":\"K-0088-000";  // a line cut short
    struct Caso {
        const char* nome;
        std::optional<QByteArray> arquivo;  // nothing: no file
        bool bancoRecusa;
        int gravados;
        std::vector<std::string> linhas;  // "COD_ERRO|...|SIT_REG" of the rows, by number
        std::optional<QByteArray> resta;  // what the file holds afterwards; nothing: no file
    };
    const QByteArray dois = linhaGuardada("K-0088-00012", "09:30:00") + linhaGuardada("K-0088-00013", "09:31:00");
    const std::string l1 = "K-0088-00012|175|2003|11|BtSalvar_Click|1|7|2026-12-16|09:30:00|975|E";
    const std::string l2 = "K-0088-00013|175|2003|11|BtSalvar_Click|1|7|2026-12-16|09:31:00|975|E";
    const Caso casos[] = {
        {"no file", std::nullopt, false, 0, {}, std::nullopt},
        {"two kept errors", dois, false, 2, {l1, l2}, std::nullopt},
        {"a damaged line",
         linhaGuardada("K-0088-00012", "09:30:00") + dano + "\n" + linhaGuardada("K-0088-00013", "09:31:00"),
         false,
         2,
         {l1, l2},
         dano + "\n"},
        {"the database refusing", dois, true, 0, {}, dois},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        suporte::executar("DELETE FROM meridano_erro_reldetalhe");
        suporte::executar("DELETE FROM meridano_erro");
        suporte::executar("ALTER TABLE meridano_erro AUTO_INCREMENT = 1");
        QFile::remove(arquivoPendentes());
        if (c.arquivo) {
            QFile f(arquivoPendentes());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.arquivo);
        }
        if (c.bancoRecusa)
            suporte::escreverIni("MERIDANO18_DOC.INI", suporte::servidor().socket, suporte::servidor().usuario,
                                 suporte::servidor().senha, "schema_que_nao_existe", "dados");
        else suporte::escreverInisPadrao();
        testing::internal::CaptureStderr();
        int gravados = -1;
        EXPECT_NO_THROW(gravados = REGISTRAR_ERROS_GUARDADOS());
        testing::internal::GetCapturedStderr();
        suporte::escreverInisPadrao();
        EXPECT_EQ(gravados, c.gravados);
        EXPECT_EQ(suporte::contar("meridano_erro"), static_cast<long long>(c.linhas.size()));
        for (size_t i = 0; i < c.linhas.size(); ++i) {
            EXPECT_EQ(linhaErro(static_cast<long long>(i) + 1), c.linhas[i]);
            const QStringList v = QString::fromStdString(c.linhas[i]).split('|');  // DT_EM, HR_EM
            EXPECT_EQ(
                detalhes(static_cast<long long>(i) + 1),
                std::vector<std::string>{("5|ESTACAO01|7|JOÃO D'ÁVILA|" + v[7] + "|" + v[8] + "|E").toStdString()});
        }
        EXPECT_TRUE(G_CONEXAO.nada());
        QFile f(arquivoPendentes());
        if (!c.resta) {
            EXPECT_FALSE(f.exists());
        } else {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), *c.resta);
        }
    }
}

// A database error's own message goes to the log beside the procedure's name.
TEST_F(RelatorioErro, ADatabaseErrorIsLoggedWithTheServersOwnMessage)
{
    janelaPrincipal();
    TelaFalha& t = tela<TelaFalha>();
    t.antes = [] { throw ErroBanco(1205, QStringLiteral("Lock wait timeout exceeded; try restarting transaction")); };
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");
    falhar(t);
    EXPECT_EQ(linhaErro(1),
              "K-0088-00012|175|2003|11|BtSalvar_Click - ERRO 1205: Lock wait timeout exceeded; try "
              "restarting transaction|1|7|2026-12-17|10:00:00|975|E");
}

TEST_F(RelatorioErro, WhatHappenedIsWrittenToStandardErrorWithoutSecrets)
{
    janelaPrincipal();
    TelaFalha& t = tela<TelaFalha>();
    esperarMensagens(1, "K-0088-00012", "BtSalvar_Click");
    testing::internal::CaptureStderr();
    falhar(t);
    const QString erro = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(erro.contains("K-0088-00012")) << qPrintable(erro);
    EXPECT_TRUE(erro.contains("BtSalvar_Click"));
    EXPECT_TRUE(erro.contains("13"));
    EXPECT_TRUE(erro.contains("Type mismatch"));
    EXPECT_FALSE(erro.contains(suporte::servidor().senha));
}

}  // namespace

namespace {

// The program's start with no server taking connections (every connection file names a server that
// is not running): it tries for the setting's seconds, then one box says the server took no
// connection in that time and nothing was written, and the user is asked whether to try again (no:
// the program ends, as the user chose); the report's line names the client's own reason (the socket
// it could not reach).
TEST_F(RelatorioErro, WithTheServerUnreachableTheLoginsReportLineNamesTheServersReason)
{
    core::REGISTRAR_TELAS();
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
    const QString parado = QDir(suporte::pastaInstalacao()).filePath("servidor-parado.sock");
    const QString pasta = QDir(suporte::pastaInstalacao()).filePath("dados");
    for (const char* arq : {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI", "MERIDANO18_CONFMRD.INI"})
        suporte::escreverIni(arq, parado, suporte::servidor().usuario, suporte::servidor().senha, suporte::schema(),
                             pasta);
    mensagens.esperar(QStringLiteral("A AÇÃO FOI INTERROMPIDA (O SERVIDOR DE BANCO DE DADOS NÃO ACEITOU A CONEXÃO EM 1 "
                                     "SEGUNDOS). NADA FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO "
                                     "QUANDO O BANCO DE DADOS VOLTAR A RESPONDER. O ERRO -CODIGO K-0018-00001 "
                                     "-IDENTIFICAR_FORMULARIO FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA "
                                     "ASSIM QUE ELE RESPONDER."),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    mensagens.esperar(QStringLiteral("A TELA DE ACESSO DO SISTEMA MERIDANO NÃO PÔDE SER ABERTA SEM O SERVIDOR DE BANCO "
                                     "DE DADOS. DESEJA TENTAR DE NOVO?"),
                      SIM_NAO | EXCLAMACAO, QStringLiteral("ATENÇÃO"), RESP_NAO);
    testing::internal::CaptureStderr();
    EXPECT_THROW(ABRIR_ACESSO(), ProgramaEncerrado);
    const QString erro = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(mensagens.consumido());
    const QString linha = erro.section(QStringLiteral("runtime error"), 1, 1).section('\n', 0, 0);
    EXPECT_TRUE(linha.startsWith(" 2002 in IDENTIFICAR_FORMULARIO (code K-0018-00001)")) << qPrintable(erro);
    EXPECT_TRUE(linha.contains(parado)) << qPrintable(linha);  // the client's own words name the socket
    EXPECT_FALSE(erro.contains(suporte::servidor().senha));
    EXPECT_TRUE(QFile::exists(arquivoPendentes())) << "the error was not kept";
}
}  // namespace
