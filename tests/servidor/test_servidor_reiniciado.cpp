// The database server killed as a crash kills it and started again while the program works, driven
// through the real screens over the demo installation: during a save, a search, a reversal, the
// login and an idle program. The program stays with what was typed, one box says what happened and
// that nothing was written, the error is recorded once, the next action works once the server is
// back, and the next login on the workstation is not refused. And a commit the server holds: the
// screen that saved waits for the server's answer and cannot save twice.
//
// The harness's server is this executable's own, a durable one (what it answered it committed
// survives the kill), started before the harness makes its schema.

#include "estrada.h"

#include "support/familia.h"
#include "support/servidor_proprio.h"
#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/acesso.h"
#include "core/log_sessao.h"
#include "core/sessao.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/intake/KORVANTE_FRMCADASTRO_DEFEITO.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

suporte::ServidorProprio* g_servidor = nullptr;

// The executable's own server, made the harness's before the harness makes its schema on it.
class ServidorDoExecutavel : public ::testing::Environment {
public:
    void SetUp() override
    {
        servidor_ = std::make_unique<suporte::ServidorProprio>(true);
        if (!servidor_->iniciado()) {
            std::fprintf(stderr, "the executable's own database server did not start\n");
            std::abort();
        }
        const db::ParametrosConexao& p = servidor_->parametros();
        qputenv("TALVEXO_DB_SOCKET", p.servidor.toLocal8Bit());
        qputenv("TALVEXO_DB_USER", p.usuario.toLocal8Bit());
        qputenv("TALVEXO_DB_PASSWORD", p.senha.toLocal8Bit());
        QFile porta(QDir(servidor_->pasta()).filePath(QStringLiteral("port")));
        if (porta.open(QIODevice::ReadOnly)) qputenv("TALVEXO_DB_PORT", porta.readAll().trimmed());
        g_servidor = servidor_.get();
    }
    void TearDown() override
    {
        g_servidor = nullptr;
        servidor_.reset();
    }

private:
    std::unique_ptr<suporte::ServidorProprio> servidor_;
};
// (registered before the harness's own environment, which the tests' main adds)
::testing::Environment* const g_ambiente = ::testing::AddGlobalTestEnvironment(new ServidorDoExecutavel);

// The one box of an action the server could not serve: "A AÇÃO FOI INTERROMPIDA (<motivo>). NADA FOI
// GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO. O ERRO -NR >> <nr> CODIGO <code>
// -<name> FOI REGISTRADO NO SISTEMA." once the server came back in the wait, else kept.
QString interrompida(const QString& motivo, const QString& erro, long long nr)
{
    const QString inicio = QStringLiteral("A AÇÃO FOI INTERROMPIDA (") + motivo +
                           QStringLiteral("). NADA FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO");
    if (nr > 0) return inicio + QStringLiteral(". O ERRO -NR >> %1 %2 FOI REGISTRADO NO SISTEMA.").arg(nr).arg(erro);
    return inicio + QStringLiteral(" QUANDO O BANCO DE DADOS VOLTAR A RESPONDER. O ERRO -") + erro +
           QStringLiteral(" FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE RESPONDER.");
}
const QString PERDIDA = QStringLiteral("A CONEXÃO COM O SERVIDOR DE BANCO DE DADOS FOI PERDIDA");

class Reinicio : public estradas::Estrada {
protected:
    static constexpr int SEGUNDOS = 10;  // the setting: how long the program tries for a server

    void SetUp() override
    {
        ASSERT_NE(g_servidor, nullptr);
        estradas::Estrada::SetUp();
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", SEGUNDOS);
        db::liberarTudo();  // the sessions opened with that wait
        // the module's version is the build's own, so the login does not start the updater
        executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        sistema::definirNomeComputador(QStringLiteral("DEMO01"));  // the demo's workstation
        ui::mostrarEsperaNasLeituras();  // the program's bar, and the screens it holds
        QFile::remove(arquivo(core::ARQUIVO_ERROS_NAO_REGISTRADOS));
        QFile::remove(arquivo(core::ARQUIVO_SESSOES_A_FECHAR));
    }
    void TearDown() override
    {
        if (reinicio_.joinable()) reinicio_.join();
        if (observando_) db::definirObservador(anterior_);
        ui::definirProvedorMensagens(&mensagens);
        ui::mostrarEsperaNasLeituras(false);
        // the server the next test starts from
        if (!respondeServidor()) g_servidor->reiniciar();
        db::liberarTudo();
        estradas::Estrada::TearDown();
    }

    static QString arquivo(const QString& nome) { return QDir(pastaInstalacao()).filePath(nome); }

    static bool respondeServidor()
    {
        bool responde = false;
        if (db::perguntarSeResponde(g_servidor->parametros(), [&responde](bool r) { responde = r; })) {
            db::esperarPergunta();
            QCoreApplication::processEvents();
        }
        return responde;
    }

    // The server killed as the first statement that names `padrao` (any, when empty) is about to be
    // sent; started again `depois` ms later from a thread of its own (never, when negative: the test
    // starts it).
    void matarAo(const QString& padrao, int depois = -1)
    {
        auto feito = std::make_shared<std::atomic<bool>>(false);
        const auto anterior = anterior_ = db::definirObservador(nullptr);
        db::definirObservador([this, padrao, depois, feito, anterior](const QString& sql) {
            if (anterior) anterior(sql);
            if (*feito || (!padrao.isEmpty() && !sql.contains(padrao, Qt::CaseInsensitive))) return;
            *feito = true;
            ASSERT_TRUE(g_servidor->matar());
            if (depois >= 0) reiniciarDepois(depois);
        });
        observando_ = true;
    }
    void reiniciarDepois(int ms)
    {
        reinicio_ = std::thread([ms] {
            QThread::msleep(static_cast<unsigned long>(ms));
            g_servidor->reiniciar();
        });
    }
    // The server back, the watch of the statements put back.
    void reiniciar()
    {
        if (reinicio_.joinable()) reinicio_.join();
        if (observando_) db::definirObservador(anterior_);
        observando_ = false;
        if (!respondeServidor()) ASSERT_TRUE(g_servidor->reiniciar());
    }

    // The demo user's main window at the demo's workstation, with its session row open, as the login
    // leaves it.
    long long entrarComSessao()
    {
        janelaDemoNaEstacao();
        core::Sessao s = core::SESSAO();
        const long long nr = core::ABRIR_LOG_USUARIO(1, 11, QStringLiteral("DEMO01"));
        s.NR_LOG = QString::number(nr);
        core::DEFINIR_SESSAO(s);
        return nr;
    }
    static long long sessaoAberta(long long nr)
    {
        return contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'E'", {nr});
    }
    // The user leaves (the main window's Sair), and the next login on the workstation is free.
    void sairELoginLivre(long long nr)
    {
        EXPECT_THROW(Registro::telaSemCarregar<core::ABERTURA>().BTSAIR_Click(), ProgramaEncerrado);
        EXPECT_EQ(contar("meridano_log", "NR_LOG = ? AND SIT_REG = 'F'", {nr}), 1) << "the session row stays open";
        const auto guarda = mensagens.mostradas().size();
        EXPECT_TRUE(core::VERIFICAR_USO_EXCLUSIVO(QStringLiteral("MERIDANO"), 1, QStringLiteral("DEMO01"), 11))
            << "the next login is refused";
        EXPECT_EQ(mensagens.mostradas().size(), guarda);
    }
    static long long errosDoCodigo(const QString& codigo)
    {
        return consultar("SELECT COALESCE(SUM(QTDE), 0) FROM meridano_erro WHERE COD_ERRO = ?", {codigo})
            .campo(0)
            .inteiro();
    }
    static long long ultimoErro(const QString& codigo)
    {
        return consultar("SELECT COALESCE(MAX(NR_ERRO), 0) FROM meridano_erro WHERE COD_ERRO = ?", {codigo})
            .campo(0)
            .inteiro();
    }

    service::KORVANTE_FRMCADASTRO_DEFEITO& defeitoTypado(const QString& nome)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNUCADDEFE"));
        auto& t = tela<service::KORVANTE_FRMCADASTRO_DEFEITO>();
        escolherTexto(t, "CMBSEL", "INCLUIR DEFEITO");
        digitar(t, "TXTDESCRICAO", nome);
        escolherTexto(t, "CMBEQUIPAMENTO", "MONITOR");
        escolherTexto(t, "CMBCLASSE", "1");
        return t;
    }

    std::thread reinicio_;
    std::function<void(const QString&)> anterior_;
    bool observando_ = false;
};

// A save whose server is killed as its row is about to be written, and started again while the
// error report waits for it: one box says the connection was lost, nothing was written and the
// error was recorded (the number the log gave it); the screen keeps what was typed; Salvar again
// writes the defect once; the user leaves and the next login is free.
TEST_F(Reinicio, ASaveWhoseServerIsKilledWritesNothingAndIsDoneOnceTheServerIsBack)
{
    const long long nr = entrarComSessao();
    auto& t = defeitoTypado(QStringLiteral("queda do servidor"));
    CaixasVistas caixas(true);
    ui::definirProvedorMensagens(&caixas);
    matarAo(QStringLiteral("INSERT INTO os_defeito"), 500);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(clicar(t, "BtSalvar")) << "the program ended";
    testing::internal::GetCapturedStderr();
    reiniciar();
    ui::definirProvedorMensagens(&mensagens);
    const long long numero = ultimoErro(QStringLiteral("K-0074-00019"));
    EXPECT_GT(numero, 0) << "the error was not recorded once the server was back";
    EXPECT_EQ(caixas.textos(),
              QStringList{interrompida(PERDIDA, QStringLiteral("CODIGO K-0074-00019 -GRAVAR_DEFEITO"), numero)});
    EXPECT_EQ(contar("os_defeito", "NOME_DEFEITO = 'QUEDA DO SERVIDOR'"), 0) << "half a save was kept";
    EXPECT_EQ(t.TXTDESCRICAO->text(), "QUEDA DO SERVIDOR") << "what was typed was lost";
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(sessaoAberta(nr), 1);

    clicar(t, "BtSalvar");
    EXPECT_EQ(contar("os_defeito", "NOME_DEFEITO = 'QUEDA DO SERVIDOR'"), 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(errosDoCodigo(QStringLiteral("K-0074-00019")), 1) << "the error is counted once";
    sairELoginLivre(nr);
}

// A search whose server is killed as it asks its rows, the server started again only after the
// box: one box says the search was interrupted with nothing written, and its error is kept at the
// workstation; the filters stay as chosen, the same search runs once the server is back, and the
// kept error is recorded then, once.
TEST_F(Reinicio, ASearchWhoseServerIsKilledIsInterruptedAndListsItsRowsOnceTheServerIsBack)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
    db::liberarTudo();
    const long long nr = entrarComSessao();
    Form& relatorios = Registro::telaPorNome(QStringLiteral("DEREC_FRMRELATORIOS"));
    escolherTexto(relatorios, "CMBSEL", "PDC01-PENDENCIA FISCAL DE SERVIÇO");
    escolherTexto(relatorios, "CMBOPCAO", "PENDENCIA FISCAL ENTRADA");
    CaixasVistas caixas(true);
    ui::definirProvedorMensagens(&caixas);
    matarAo(QString());
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(clicar(relatorios, "BTPESQUISAR")) << "the program ended";
    testing::internal::GetCapturedStderr();
    ui::definirProvedorMensagens(&mensagens);
    ASSERT_EQ(caixas.vistas.size(), 1u) << "one box for the one event: " << caixas.textos().join('\n').toStdString();
    EXPECT_TRUE(caixas.vistas[0].texto.startsWith(QStringLiteral("A AÇÃO FOI INTERROMPIDA (")))
        << caixas.vistas[0].texto.toStdString();
    EXPECT_TRUE(caixas.vistas[0].texto.contains(QStringLiteral(
        "). NADA FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO QUANDO O BANCO DE DADOS VOLTAR A "
        "RESPONDER. O ERRO -CODIGO ")))
        << caixas.vistas[0].texto.toStdString();
    EXPECT_TRUE(QFile::exists(arquivo(core::ARQUIVO_ERROS_NAO_REGISTRADOS))) << "the error was not kept";
    EXPECT_EQ(relatorios.legenda("CMBOPCAO"), "PENDENCIA FISCAL ENTRADA");
    // the error's code, as the box names it
    const QString codigo = caixas.vistas[0].texto.section(QStringLiteral("O ERRO -CODIGO "), 1).section(' ', 0, 0);

    reiniciar();
    QThread::msleep(1100);  // the user comes back a moment later
    clicar(relatorios, "BTPESQUISAR");  // (a box would fail the test: none is scripted)
    EXPECT_TRUE(ateQue([&] {
        QCoreApplication::processEvents();
        return !QFile::exists(arquivo(core::ARQUIVO_ERROS_NAO_REGISTRADOS));
    })) << "the kept error was not recorded once the server answered";
    EXPECT_EQ(errosDoCodigo(codigo), 1) << "the error is counted once";
    EXPECT_EQ(sessaoAberta(nr), 1);
    sairELoginLivre(nr);
}

// A reversal whose server is killed at its first statement: one box, nothing written (no reversal
// logged, the sending and the unit where they stood); the screen keeps what was typed, and the same
// Estornar once the server is back does the reversal.
TEST_F(Reinicio, AReversalWhoseServerIsKilledWritesNothingAndIsDoneOnceTheServerIsBack)
{
    constexpr long long RMR = 91951, OS = 91951;
    entrarComoDemo();
    passoFamilia(QStringLiteral("receber_unidade"),
                 {{"RMR", RMR}, {"OS", OS}, {"NFE", 16051}, {"CLIENTE", 1601}, {"PRODUTO", 5501}, {"VALOR", 900},
                  {"CONTA", 19}});
    enviarAoLaboratorio(RMR);
    ASSERT_FALSE(HasFatalFailure());
    const long long envio = envioDoProtocolo(RMR);
    const long long nr = entrarComSessao();
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
    auto& t = static_cast<receiving::DEREC_FRMPSS_RMR&>(*Registro::porNome(QStringLiteral("DEREC_FRMPSS_RMR")));
    clicar(t, QStringLiteral("MNU_ESTORNAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ES01-ESTORNAR ENVIO RMR"));
    digitar(t, QStringLiteral("TXTNUMERO"), QString::number(RMR));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(t, QStringLiteral("TABGERAL"), 6);  // the reversal's page
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ENVIO INDEVIDO"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("enviado ao laboratorio por engano"));
    clicar(t, QStringLiteral("CHKESTORNO"));

    CaixasVistas caixas(true);
    ui::definirProvedorMensagens(&caixas);
    matarAo(QString(), 500);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(clicar(t, QStringLiteral("BTESTORNAR"))) << "the program ended";
    testing::internal::GetCapturedStderr();
    reiniciar();
    ui::definirProvedorMensagens(&mensagens);
    ASSERT_FALSE(caixas.vistas.empty());
    const CaixaMensagem& ultima = caixas.vistas.back();
    EXPECT_TRUE(ultima.texto.startsWith(QStringLiteral("A AÇÃO FOI INTERROMPIDA (") + PERDIDA +
                                        QStringLiteral("). NADA FOI GRAVADO. A TELA CONTINUA ABERTA")))
        << caixas.textos().join('\n').toStdString();
    EXPECT_EQ(contar("sis_reg_estorno", "CTRL = 'RMR' AND NR_CTRL = ?", {RMR}), 0) << "a reversal was logged";
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envio})["SPS"].inteiro(), 200);
    EXPECT_EQ(posicao(OS), 200);
    EXPECT_EQ(t.legenda("TXTJUSTIFICATIVA"), "ENVIADO AO LABORATORIO POR ENGANO") << "what was typed was lost";

    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RMR ? "), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> %1 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS %2 >> "
                                     "49-AGUARDANDO ENVIO")
                          .arg(envio)
                          .arg(OS));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("sis_reg_estorno", "CTRL = 'RMR' AND NR_CTRL = ?", {RMR}), 1);
    EXPECT_EQ(posicao(OS), 49);
    sairELoginLivre(nr);
}

// The login whose server is killed as it checks the password: one box, the login window keeps the
// user's name, and Enter once the server is back opens the main window with the session row open;
// the user leaves and the next login is free.
TEST_F(Reinicio, ALoginWhoseServerIsKilledGoesOnOnceTheServerIsBack)
{
    Form& l = Registro::telaPorNome(QStringLiteral("ABERTURA_SENHA"));
    digitar(l, "TXTUSUARIO", QStringLiteral("demo"));
    digitar(l, "TXTSENHA", QStringLiteral("demo"));
    CaixasVistas caixas(true);
    ui::definirProvedorMensagens(&caixas);
    matarAo(QString(), 500);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(clicar(l, "BTOK")) << "the program ended";
    testing::internal::GetCapturedStderr();
    reiniciar();
    ui::definirProvedorMensagens(&mensagens);
    ASSERT_EQ(caixas.vistas.size(), 1u) << caixas.textos().join('\n').toStdString();
    EXPECT_TRUE(caixas.vistas[0].texto.startsWith(QStringLiteral("A AÇÃO FOI INTERROMPIDA (") + PERDIDA +
                                                  QStringLiteral("). NADA FOI GRAVADO. A TELA CONTINUA ABERTA")))
        << caixas.vistas[0].texto.toStdString();
    EXPECT_EQ(contar("meridano_log", "SIT_REG = 'E'"), 0) << "a session row was opened";
    ASSERT_TRUE(Registro::porNome(QStringLiteral("ABERTURA_SENHA"))) << "the login window closed";
    EXPECT_EQ(l.legenda("TXTUSUARIO"), "demo") << "what was typed was lost";
    EXPECT_EQ(l.legenda("TXTSENHA"), "demo");

    clicar(l, "BTOK");
    ASSERT_TRUE(Registro::porNome(QStringLiteral("ABERTURA"))) << "the main window did not open";
    const long long nr = core::SESSAO().nrLog();
    EXPECT_EQ(sessaoAberta(nr), 1);
    EXPECT_THROW(Registro::telaSemCarregar<core::ABERTURA>().BTSAIR_Click(), ProgramaEncerrado);
    EXPECT_EQ(contar("meridano_log", "SIT_REG = 'E'"), 0);
    EXPECT_TRUE(core::VERIFICAR_USO_EXCLUSIVO(QStringLiteral("MERIDANO"), 1, QStringLiteral("DEMO01"), 11));
}

// An idle program whose server is killed and started again: the next action (a screen opened from
// the menu, which reads its list) finds its connection gone, opens another while the server comes
// back (the bar standing meanwhile) and works, with no box; the user leaves and the next login is
// free. Left by the user while the server is still down, the program ends as asked and the session
// row's close is kept: the next login on the workstation closes it and is not refused.
TEST_F(Reinicio, AnIdleProgramWorksOnOnceTheServerIsBackAndItsSessionRowIsClosed)
{
    {
        SCOPED_TRACE("the server back while the next action waits for it");
        const long long nr = entrarComSessao();
        ASSERT_TRUE(g_servidor->matar());
        QThread::msleep(1100);  // the program idles past its connections' check
        reiniciarDepois(800);
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNUCADDEFE"));
        reiniciar();
        EXPECT_TRUE(mensagens.mostradas().empty()) << "a box came";
        auto& t = tela<service::KORVANTE_FRMCADASTRO_DEFEITO>();
        EXPECT_GT(t.GRIDCADASTRO->Rows(), 1) << "the list was not read";
        EXPECT_EQ(sessaoAberta(nr), 1);
        sairELoginLivre(nr);
    }
    {
        SCOPED_TRACE("the user leaves while the server is down");
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
        db::liberarTudo();
        const long long nr = entrarComSessao();
        ASSERT_TRUE(g_servidor->matar());
        QThread::msleep(1100);
        testing::internal::CaptureStderr();
        EXPECT_THROW(Registro::telaSemCarregar<core::ABERTURA>().BTSAIR_Click(), ProgramaEncerrado)
            << "the program did not end as the user asked";
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(QFile::exists(arquivo(core::ARQUIVO_SESSOES_A_FECHAR))) << "the close was not kept";
        reiniciar();
        EXPECT_EQ(sessaoAberta(nr), 1);
        sistema::avancarRelogio(3600);  // the next login, an hour later
        EXPECT_TRUE(core::VERIFICAR_USO_EXCLUSIVO(QStringLiteral("MERIDANO"), 1, QStringLiteral("DEMO01"), 11))
            << "the next login is refused";
        const db::Recordset r = consultar("SELECT SIT_REG, HR_FECHA FROM meridano_log WHERE NR_LOG = ?", {nr});
        EXPECT_EQ(r["SIT_REG"].texto(), "F");
        EXPECT_EQ(r["HR_FECHA"].texto().left(8), "10:00:00") << "closed at the moment the user left";
        EXPECT_FALSE(QFile::exists(arquivo(core::ARQUIVO_SESSOES_A_FECHAR)));
    }
}

// A commit the server holds (a backup's BACKUP STAGE BLOCK_COMMIT, from another session) past the
// setting: the first box says it is not known yet whether the save was done and that the screen
// waits; while it waits its Salvar takes no click (a user's click on it saves nothing); once the
// backup lets the commit go the second box says it was done, in the words the rows call for, and the
// screen shows what it wrote (its list with the new defect, the form emptied) as after a save that
// answered at once: the defect is written once.
TEST_F(Reinicio, ACommitInDoubtHoldsTheScreenAndIsNotWrittenTwice)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
    db::liberarTudo();
    entrarComSessao();
    auto& t = defeitoTypado(QStringLiteral("retido no backup"));
    t.show();  // the window the user clicks on
    db::Conexao backup = db::Conexao::abrir(g_servidor->parametros());
    int insercoes = 0;
    const auto anterior = anterior_ = db::definirObservador(nullptr);
    db::definirObservador([&, anterior](const QString& sql) {
        if (anterior) anterior(sql);
        if (sql.contains(QStringLiteral("INSERT INTO os_defeito"), Qt::CaseInsensitive)) ++insercoes;
    });
    observando_ = true;
    long long linhasNaResposta = -1;
    bool salvarAceitouClique = true;
    CaixasVistas caixas(true);
    caixas.aoMostrar = [&](size_t numero, const CaixaMensagem&) {
        if (numero == 0) {
            // the screen waits: its Salvar takes no click, and a click on it writes nothing
            QTimer::singleShot(300, [&] {
                salvarAceitouClique = t.BtSalvar->isEnabled();
                QTest::mouseClick(t.BtSalvar, Qt::LeftButton);
                backup.executar(QStringLiteral("BACKUP STAGE END"));
            });
        } else if (numero == 1) {
            linhasNaResposta = contar("os_defeito", "NOME_DEFEITO = 'RETIDO NO BACKUP'");
        }
    };
    ui::definirProvedorMensagens(&caixas);
    backup.executar(QStringLiteral("BACKUP STAGE START"));
    backup.executar(QStringLiteral("BACKUP STAGE BLOCK_COMMIT"));
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(clicar(t, "BtSalvar")) << "the program ended";
    testing::internal::GetCapturedStderr();
    ui::definirProvedorMensagens(&mensagens);
    ASSERT_GE(caixas.vistas.size(), 2u) << caixas.textos().join('\n').toStdString();
    EXPECT_TRUE(caixas.vistas[0].texto.startsWith(QStringLiteral(
        "A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 2 SEGUNDOS). "
        "AINDA NÃO SE SABE SE ELA FOI FEITA: A TELA AGUARDA A RESPOSTA DO SERVIDOR, SEM GRAVAR DE NOVO, E MOSTRARÁ O QUE "
        "FOI GRAVADO.")))
        << caixas.vistas[0].texto.toStdString();
    EXPECT_FALSE(salvarAceitouClique) << "Salvar took a click while the save was in doubt";
    EXPECT_EQ(insercoes, 1) << "a second save was sent";
    // the second box in the words the rows then call for
    const QString feita = QStringLiteral(" FOI FEITA. NÃO É PRECISO FAZER A AÇÃO DE NOVO.");
    const QString naoFeita = QStringLiteral(" NÃO FOI FEITA: NADA FOI GRAVADO. A AÇÃO PODE SER FEITA DE NOVO.");
    EXPECT_TRUE(caixas.vistas[1].texto.startsWith(
        QStringLiteral("O SERVIDOR DE BANCO DE DADOS RESPONDEU: A GRAVAÇÃO QUE FICOU SEM RESPOSTA (ERRO -")))
        << caixas.vistas[1].texto.toStdString();
    EXPECT_TRUE(caixas.vistas[1].texto.endsWith(linhasNaResposta == 1 ? feita : naoFeita))
        << linhasNaResposta << " row(s): " << caixas.vistas[1].texto.toStdString();
    EXPECT_EQ(linhasNaResposta, 1);
    // the screen shows what it wrote, as after a save that answered at once
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_FALSE(t.visivel("BtSalvar")) << "the save can be done again";
    EXPECT_TRUE(t.visivel("GRIDCADASTRO"));
    bool listada = false;
    for (int l = 1; l < t.GRIDCADASTRO->Rows(); ++l) listada = listada || t.GRIDCADASTRO->TextMatrix(l, 1) == "RETIDO NO BACKUP";
    EXPECT_TRUE(listada) << "the list does not show what was written";
    EXPECT_EQ(contar("os_defeito", "NOME_DEFEITO = 'RETIDO NO BACKUP'"), 1);
    t.hide();
}

}  // namespace
