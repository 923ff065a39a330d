// Logging in and reaching the main window, driven through the real windows.

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/acesso.h"
#include "core/conexao.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"
#include "desk/SIS_FRMRCFI_LOG.h"
#include "desk/telas.h"

#include "platform/globais.h"
#include "platform/presenca.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

const QString NEGADO = "ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !";
const QString SESSAO_ABERTA =
    "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> "
    "ESTACAO01 >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA "
    "REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA "
    "LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO "
    "DE USUARIO AO MESMO PC";

class Login : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        QString senha = "segredo";
        executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SERV) "
            "VALUES (7, 'joao', ?, 2, '2026-12-10', 'E', 'S')",
            {core::EMBARALHAR_SENHA(senha)});
        executar(
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES (7, 'JOAO DA SILVA', 70, 3, 0, "
            "'E')");
        executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES (1, 'OFICINA DEMO', 'N', "
            "'E')");
        // The forms the main window's screens list their processes of at their start (the mail,
        // the agenda, the HR desk, the task manager, the help dialog, the failure reports) are the
        // installation's. The documentation tree of the module the session-release screen walks is
        // the fixture's alone: a subject, its topic, a procedure and its process.
        for (const char* tabela : {"meridano_doc_ast", "meridano_doc_ast_topico", "meridano18_modulo_ast"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG) VALUES "
            "(101, 'ABRIR OS', 30, 10, 11, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (5001, 101, 'ABRIR OS BALCAO', "
            "'E')");
        executar("INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'ORDEM DE SERVICO', 'E')");
        executar("INSERT INTO meridano18_modulo_ast (CMS, AST) VALUES (11, 1)");
        executar(
            "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES (10, 'ABERTURA', 1, 'E')");
    }

    // The release screen walked down to the process that was under way.
    static void escolherProcesso(Form& r)
    {
        escolherTexto(r, "CMBDOC_AST", "ORDEM DE SERVICO");
        escolherTexto(r, "CMBDOC_TOPICO", "ABERTURA");
        escolherTexto(r, "CMBDOC_PROCEDIMENTO", "ABRIR OS");
        escolherTexto(r, "CMBPROCESSOS", "ABRIR OS BALCAO");
    }

    Form& login() { return Registro::telaPorNome("ABERTURA_SENHA"); }

    void entrar(const QString& usuario = "joao", const QString& senha = "segredo")
    {
        Form& l = login();
        digitar(l, "TXTUSUARIO", usuario);
        digitar(l, "TXTSENHA", senha);
        clicar(l, "BTOK");
    }

    QStringList abertas() const
    {
        QStringList r;
        for (const auto& a : telas.aberturas()) r << a.tela;
        return r;
    }

    static long long sessoesAbertas(long long cus = 7)
    {
        return contar("MERIDANO_LOG", "CUS = ? AND SIT_REG = 'E'", {cus});
    }
};

TEST_F(Login, ASeededUserReachesTheMainWindowWithTheSession)
{
    // a cancelled account row of a higher level gives the session nothing
    executar("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG, P_SERV) VALUES (7, 'joao2', 3, 'X', 'S')");
    entrar();
    EXPECT_EQ(abertas(), QStringList({"ABERTURA"}));
    EXPECT_FALSE(Registro::porNome("ABERTURA_SENHA"));  // the login closed itself
    auto& a = tela<core::ABERTURA>();
    EXPECT_EQ(a.windowTitle(), "MERIDANO 18 - SERVIÇO --OFICINA DEMO");
    EXPECT_EQ(a.legenda("LBLUSUARIO"), "JOAO DA SILVA");
    EXPECT_EQ(a.legenda("LBLCUS"), "7");
    EXPECT_EQ(a.legenda("LBLCOMPUTADOR"), "ESTACAO01");
    EXPECT_EQ(a.legenda("LBLcCUMRD"), "0");  // not registered
    EXPECT_EQ(a.legenda("LBLDATA"), "17/12/2026");
    EXPECT_EQ(a.legenda("LBLNASHA"), "2");
    EXPECT_TRUE(a.visivel("MNU_SUPERVISOR_TECNICO"));
    a.Timer1->tick();
    EXPECT_TRUE(a.legenda("LBLHORA").startsWith("10:00:00")) << a.legenda("LBLHORA").toStdString();
    EXPECT_EQ(G_CUS, "7");
    EXPECT_EQ(G_OCIOSO, "SIM");
    EXPECT_EQ(sessoesAbertas(), 1);
    db::Recordset rs = consultar("SELECT * FROM MERIDANO_LOG WHERE SIT_REG = 'E'");
    EXPECT_EQ(a.legenda("LBLNR_LOG"), rs["NR_LOG"].texto());
    EXPECT_EQ(rs["COMPUTADOR"].texto(), "ESTACAO01");

    EXPECT_THROW(clicar(a, "BtSair"), ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 0);
}

// An error kept at this workstation while the database did not answer is recorded once the login
// reaches it; one the error log refuses stays kept, and the login goes on either way.
TEST_F(Login, TheLoginRecordsTheErrorsKeptWhileTheDatabaseWasDown)
{
    const QString arquivo = QDir(pastaInstalacao()).filePath(core::ARQUIVO_ERROS_NAO_REGISTRADOS);
    const auto guardado = [](const char* data) {
        return QByteArray(R"({"COD_ERRO":"K-0088-00012","PSE":"175","PRC":"2003","ERRO":"BtSalvar_Click",)"
                          R"("CMS":11,"CUS":7,"cCUMRD":0,"COMPUTADOR":"ESTACAO01","USUARIO":"JOAO DA SILVA",)"
                          R"("DT_EM":")") +
               data + R"(","HR_EM":"18:00:00"})" + "\n";
    };
    struct Caso {
        const char* nome;
        QByteArray linha;
        bool gravado;
    };
    for (const Caso& c : {Caso{"a date the error log refuses", guardado("2026-12-99"), false},
                          Caso{"an error the error log takes", guardado("2026-12-16"), true}}) {
        SCOPED_TRACE(c.nome);
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.linha);
        }
        testing::internal::CaptureStderr();
        entrar();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(abertas(), QStringList({"ABERTURA"}));  // the login went on
        EXPECT_EQ(sessoesAbertas(), 1);
        EXPECT_EQ(contar("meridano_erro", "COD_ERRO = 'K-0088-00012' AND DT_EM = '2026-12-16' AND QTDE = 1"),
                  c.gravado ? 1 : 0);
        EXPECT_EQ(contar("meridano_erro_reldetalhe", "USUARIO = 'JOAO DA SILVA' AND HR_EM = '18:00:00'"),
                  c.gravado ? 1 : 0);
        EXPECT_EQ(QFile::exists(arquivo), !c.gravado);
        tela<core::ABERTURA>().close();
        telas.limpar();
    }
    QFile::remove(arquivo);
}

TEST_F(Login, TheCloseBoxAndTheExitMenuCloseTheSessionToo)
{
    entrar();
    tela<core::ABERTURA>().close();
    EXPECT_EQ(sessoesAbertas(), 0);
    EXPECT_FALSE(Registro::carregada<core::ABERTURA>());

    executar("UPDATE MERIDANO_LOG SET SIT_REG = 'F'");
    entrar();
    EXPECT_EQ(sessoesAbertas(), 1);
    EXPECT_THROW(clicar(tela<core::ABERTURA>(), "MNU_SAIR"), ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 0);
}

// One login on two workstations: each closes its own session row as it leaves, by its Sair, its
// exit menu or its close box, and the other workstation's stays open.
TEST_F(Login, EachWorkstationClosesItsOwnSessionOnly)
{
    const auto saidas = {"BtSair", "MNU_SAIR", "fechar"};
    for (const char* saida : saidas) {
        SCOPED_TRACE(saida);
        entrar();
        // the same login open on another workstation as well (a later login there, which this
        // workstation, still running, knows nothing of)
        executar("DELETE FROM MERIDANO_LOG WHERE NR_LOG = 8800");
        executar(
            "INSERT INTO MERIDANO_LOG (NR_LOG, CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, SIT_REG) "
            "VALUES (8800, 7, 11, 'ESTACAO02', 'MERIDANO', '2026-12-17', 'E')");
        EXPECT_EQ(sessoesAbertas(), 2);
        auto& a = tela<core::ABERTURA>();
        if (QLatin1String(saida) == QLatin1String("fechar")) a.close();
        else EXPECT_THROW(clicar(a, saida), ProgramaEncerrado);
        EXPECT_EQ(contar("MERIDANO_LOG", "CUS = 7 AND SIT_REG = 'E' AND COMPUTADOR = 'ESTACAO01'"), 0);
        EXPECT_EQ(contar("MERIDANO_LOG", "NR_LOG = 8800 AND SIT_REG = 'E'"), 1) << "the other workstation's";
        if (Registro::carregada<core::ABERTURA>()) tela<core::ABERTURA>().close();
        telas.limpar();
    }
}

TEST_F(Login, RefusalsKeepTheWindowOpen)
{
    Form& l = login();
    mensagens.esperar("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA MERIDANO");
    teclar(l, "TXTSENHA", 13);    // Enter in the password box with an empty user box
    teclar(l, "TXTUSUARIO", 13);  // Enter in an empty user box: nothing

    digitar(l, "TXTUSUARIO", "joao");
    mensagens.esperar("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA MERIDANO");
    clicar(l, "BTOK");

    digitar(l, "TXTSENHA", "errada");
    mensagens.esperar(NEGADO, EXCLAMACAO, "ATENÇÃO");
    clicar(l, "BTOK");
    EXPECT_EQ(l.legenda("TXTSENHA"), "");
    EXPECT_EQ(l.legenda("TXTUSUARIO"), "joao");
    EXPECT_EQ(l.controleComFoco(), l.controle("TXTSENHA"));

    digitar(l, "TXTSENHA", "1,5.");
    EXPECT_EQ(l.legenda("TXTSENHA"), "15");

    executar("UPDATE SISINI_ACESSO SET P_SERV = 'N'");
    l.definirLegenda("TXTSENHA", "segredo");
    mensagens.esperar(
        " ACESSO NÃO PERMITIDO AO MODULO DEREC-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO "
        "SISTEMA");
    teclar(l, "TXTSENHA", 13);  // Enter runs OK
    EXPECT_TRUE(telas.aberturas().empty());
    EXPECT_TRUE(Registro::porNome("ABERTURA_SENHA"));
    EXPECT_EQ(sessoesAbertas(), 0);
}

TEST_F(Login, AnOpenSessionOnThisComputerLeadsToTheReleaseScreen)
{
    executar(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, SIT_REG) "
        "VALUES (7, 11, 'ESTACAO01', 'MERIDANO', '2026-12-16', 'E')");
    mensagens.esperar(SESSAO_ABERTA);
    entrar();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMRCFI_LOG");
    EXPECT_FALSE(telas.aberturas()[0].modal);
    EXPECT_FALSE(Registro::porNome("ABERTURA_SENHA"));
    EXPECT_FALSE(Registro::carregada<core::ABERTURA>());

    Form& r = Registro::telaPorNome("SIS_FRMRCFI_LOG");
    EXPECT_EQ(r.legenda("LBLCUS"), "7");
    EXPECT_EQ(r.legenda("LBLCMS"), "11");
    EXPECT_EQ(G_OCIOSO, "NÃO");
    EXPECT_FALSE(r.visivel("BTCONFIRMAR"));
    escolherProcesso(r);
    digitar(r, "TXTDETALHE_ASSUNTO", "FALTOU ENERGIA D'ÁGUA");
    EXPECT_FALSE(r.visivel("BTCONFIRMAR"));
    escolherAba(r, "TABGERAL", 2);
    clicar(r, "CHKVER");
    EXPECT_TRUE(r.visivel("BTCONFIRMAR"));
    mensagens.esperar(
        "Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
        "Sistema,Anote o Seu Protocolo >>> 1- A Sua Solicitação Foi Encaminhada a Equipe de Suporte "
        "Técnico MERIDANO,Desejando Acompanhar o Processo Utilize o Formulario RCFI",
        INFORMACAO, "CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO");
    EXPECT_THROW(clicar(r, "BTCONFIRMAR"), ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 0);
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "IDtRCFI = 4 AND CMS = 11 AND CFS = 483 AND PSE = 5001 AND PRI = 'BAIXA' AND "
                     "TITULO_RCFI = 'LOG ABERTO' AND DETALHE_RCFI = ? AND CUS = 7 AND SPS = 970",
                     {QString("FALTOU ENERGIA D'ÁGUA")}),
              1);
}

TEST_F(Login, TheReleaseIsAllOrNothing)
{
    executar(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (7, 11, 'ESTACAO01', 'MERIDANO', "
        "'E')");
    mensagens.esperar(SESSAO_ABERTA);
    entrar();
    Form& r = Registro::telaPorNome("SIS_FRMRCFI_LOG");
    escolherProcesso(r);
    digitar(r, "TXTDETALHE_ASSUNTO", "FALTOU ENERGIA");
    escolherAba(r, "TABGERAL", 2);
    clicar(r, "CHKVER");
    // the second write, the release of the session rows, fails
    executar(
        "CREATE TRIGGER sessao_presa BEFORE UPDATE ON MERIDANO_LOG FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sessao presa'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS sessao_presa"); }
    } remover;
    mensagens.esperarRelatorioErro(1, "S-0483-00003", "BTCONFIRMAR_Click");
    EXPECT_THROW(clicar(r, "BTCONFIRMAR"), ProgramaEncerrado);
    EXPECT_EQ(contar("MERIDANO_RCFI"), 0);  // no report row
    EXPECT_EQ(sessoesAbertas(), 1);         // the session row still open
    EXPECT_EQ(contar("MERIDANO_ERRO", "COD_ERRO = 'S-0483-00003'"), 1);
}

TEST_F(Login, ReadingTheSessionBeforeTheMainWindowStartsItAsReadingItsLabelsDid)
{
    G_CUS = "7";
    EXPECT_FALSE(core::SESSAO_ABERTA());
    EXPECT_EQ(core::SESSAO().USUARIO, "JOAO DA SILVA");
    EXPECT_TRUE(Registro::carregada<core::ABERTURA>());
    EXPECT_EQ(core::SESSAO().CUS, "7");
    EXPECT_EQ(core::SESSAO().nivel(), 2);
    EXPECT_EQ(tela<core::ABERTURA>().legenda("LBLNR_LOG"), core::SESSAO().NR_LOG);
    EXPECT_EQ(sessoesAbertas(), 1);
    tela<core::ABERTURA>().close();
    EXPECT_FALSE(core::SESSAO_ABERTA());  // gone with the main window
}

TEST_F(Login, LeavingTheReleaseScreenWritesNothing)
{
    executar(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (7, 11, 'ESTACAO01', 'MERIDANO', "
        "'E')");
    mensagens.esperar(SESSAO_ABERTA);
    entrar();
    Form& r = Registro::telaPorNome("SIS_FRMRCFI_LOG");
    EXPECT_THROW(clicar(r, "BtSair"), ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 1);
    EXPECT_EQ(contar("MERIDANO_RCFI"), 0);
}

TEST_F(Login, ALoginOnAnotherComputerClosesTheOldSessionAndGoesOn)
{
    executar(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (7, 11, 'OUTRAPC', 'MERIDANO', "
        "'E')");
    entrar();
    EXPECT_EQ(abertas(), QStringList({"ABERTURA"}));
    EXPECT_EQ(contar("MERIDANO_LOG", "COMPUTADOR = 'OUTRAPC' AND SIT_REG = 'F'"), 1);
    EXPECT_EQ(sessoesAbertas(), 1);
}

TEST_F(Login, ANewerRegisteredVersionStartsTheUpdaterAndEnds)
{
    executar("UPDATE meridano18_modulo_renovadr SET REV = REV + 1");
    mensagens.esperar(
        "O Sistema Meridano Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao "
        "Do Sistema ,O Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a "
        "Atualização e Remota e Depende de Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel "
        "de AJUDA ,Apos a Atualização ,Acesse Novamente o SITEMA MERIDANO , Aguarde a ATUALIZAÇÃO SERA "
        "INICIALIZADA!!!!!");
    EXPECT_THROW(entrar(), ProgramaEncerrado);
    ASSERT_EQ(programasIniciados.size(), 1u);
    EXPECT_EQ(programasIniciados[0], sistema::caminho("Aplicativo\\RENOVADR18.EXE"));
    EXPECT_TRUE(programasIniciados[0].endsWith("Aplicativo/RENOVADR18.EXE"));
    EXPECT_EQ(contar("meridano18_modulo_renovadr_ad",
                     "CMS = 11 AND CF_EM = 7 AND cCUMRD = 0 AND MAIOR IS NULL AND SPS = 896 AND SIT_REG = 'E' "
                     "AND DT_EM = '2026-12-17'"),
              1);
    EXPECT_EQ(contar("MERIDANO_LOG"), 0);
    EXPECT_EQ(G_CUS, "");
}

TEST_F(Login, AnOlderRegisteredVersionIsReplacedAndTheLoginGoesOn)
{
    executar("UPDATE meridano18_modulo_renovadr SET REV = REV - 1");
    const QString anterior =
        QString("%1.%2.%3").arg(sistema::versaoMajor()).arg(sistema::versaoMinor()).arg(sistema::versaoRevisao() - 1);
    mensagens.esperar("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - MERIDANO18 Versão Anterior >> " +
                      anterior + " Nova Versao " + sistema::versaoTexto());
    entrar();
    EXPECT_EQ(abertas(), QStringList({"ABERTURA"}));
    EXPECT_EQ(contar("meridano18_modulo_renovadr", "REV = ? AND CF_ATUA = 7", {sistema::versaoRevisao()}), 1);
}

TEST_F(Login, PasswordAgeAgainstTheValidityPeriod)
{
    executar("INSERT INTO CONFMRD_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'N', 'S', 30, 'E')");
    struct Caso {
        int dias;
        int pergunta;
        int resposta;
        const char* tela;
        bool bloqueado;
    };
    const Caso casos[] = {
        {27, -1, 0, "ABERTURA", false},
        {28, 2, RESP_NAO, "ABERTURA", false},
        {29, 1, RESP_SIM, "SIS_FRMATUALIZA_SENHA", false},
        {30, -1, 0, "SIS_FRMATUALIZA_SENHA", false},
        {31, -1, 0, nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        executar("UPDATE SISINI_ACESSO SET DT_ATUA = ?", {QDate(2026, 12, 17).addDays(-c.dias)});
        executar("UPDATE SIS_SRS_USUARIO SET SPS = NULL");
        executar("UPDATE MERIDANO_LOG SET SIT_REG = 'F'");
        Registro::descarregarTudo();
        telas.limpar();
        G_CONTEXTO.clear();
        if (c.pergunta >= 0)
            mensagens.esperar(QString("FALTA MENOS DE %1 DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?")
                                  .arg(c.pergunta),
                              SIM_NAO, "ATENÇÃO !", c.resposta);
        // An expired password says so: a login that stops without a word leaves the user typing
        // the same password again and again.
        if (c.bloqueado) mensagens.esperar(core::MSG_SENHA_VENCIDA, EXCLAMACAO, "ATENÇÃO");
        entrar();
        if (c.tela) {
            EXPECT_EQ(abertas(), QStringList({c.tela}));
            EXPECT_FALSE(Registro::porNome("ABERTURA_SENHA"));
        } else {
            EXPECT_TRUE(abertas().isEmpty());
            EXPECT_TRUE(Registro::porNome("ABERTURA_SENHA"));  // left open for another try
        }
        if (QString(c.tela ? c.tela : "") == "SIS_FRMATUALIZA_SENHA") {
            EXPECT_EQ(telas.aberturas()[0].contexto, "ATUALIZAR SENHA");
        }
        EXPECT_EQ(contar("SIS_SRS_USUARIO", "SPS = 858"), c.bloqueado ? 1 : 0);
    }
}

// With the workstation control on, the login reads the workstation by the name it runs under (here
// from TALVEXO_COMPUTADOR, as two workstations of one machine are told apart) and lets the user
// through only where that workstation's permission names him, his department or his sector; an
// unregistered workstation is let through after its message.
TEST_F(Login, TheWorkstationControlReadsTheWorkstationByItsName)
{
    executar("INSERT INTO CONFMRD_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'S', 'N', 30, 'E')");
    executar(
        "INSERT INTO MERIDANO_COMPUTADOR (cCUMRD, COMPUTADOR, IDtCUMRD, SIT_REG) VALUES (1, 'ESTACAO01', 1, 'E'), "
        "(2, 'ESTACAO02', 1, 'E'), (3, 'ESTACAO03', 3, 'E'), (4, 'ESTACAO04', 2, 'E'), (5, 'ESTACAO05', 0, 'E')");
    executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_USUARIO (cCUMRD, CUS) VALUES (1, 7), (2, 8)");
    executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUMRD, SETOR) VALUES (3, '21')");
    executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_DEPTO (cCUMRD, DOE) VALUES (4, '20')");
    const QString recusa = QStringLiteral(
        "POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , %1 NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA "
        "CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC");
    const QString naoLocalizado = QStringLiteral(
        "Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste "
        "PC,CADADSTRO NÃO LOCALIZADO");
    struct Caso {
        const char* estacao;
        const char* setor;  // the user's employee sector row; nullptr: none
        QString mensagem;
        bool entra;
    };
    const Caso casos[] = {
        {"ESTACAO01", nullptr, {}, true},                         // his own workstation
        {"ESTACAO02", nullptr, recusa.arg("-USUARIO-"), false},   // another user's workstation
        {"ESTACAO03", nullptr, recusa.arg("SETOR DO USUARIO"), false},  // no employee sector row
        {"ESTACAO03", "22", recusa.arg("SETOR DO USUARIO"), false},     // another sector
        {"ESTACAO03", "21", {}, true},                                  // his sector
        // two live sector rows name no sector of his, in either order
        {"ESTACAO03", "21,22", recusa.arg("SETOR DO USUARIO"), false},
        {"ESTACAO03", "22,21", recusa.arg("SETOR DO USUARIO"), false},
        {"ESTACAO04", "21,22", recusa.arg("DEPTO DO USUARIO"), false},
        {"ESTACAO04", "22", recusa.arg("DEPTO DO USUARIO"), false},     // another department
        {"ESTACAO04", "21", {}, true},                                  // his department
        {"ESTACAO05", nullptr, {}, true},                               // a workstation free for all
        {"ESTACAO09", nullptr, naoLocalizado, true},                    // not registered: let through
    };
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, DOE, SIT_REG) VALUES ('21', '20', 'E'), "
        "('22', '30', 'E')");
    const QByteArray antes = qgetenv("TALVEXO_COMPUTADOR");
    struct Restaurar {
        QByteArray valor;
        ~Restaurar()
        {
            qputenv("TALVEXO_COMPUTADOR", valor);
            sistema::definirNomeComputador(QStringLiteral("ESTACAO01"));
        }
    } restaurar{antes};
    sistema::definirNomeComputador({});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estacao) + " " + (c.setor ? c.setor : "-"));
        executar("DELETE FROM SIS_RS_FUNCIONARIO_SETOR");
        if (c.setor)
            for (const QString& setor : QString::fromLatin1(c.setor).split(QLatin1Char(',')))
                executar("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (70, ?, 'E')", {setor});
        executar("UPDATE MERIDANO_LOG SET SIT_REG = 'F'");
        Registro::descarregarTudo();
        telas.limpar();
        qputenv("TALVEXO_COMPUTADOR", c.estacao);
        if (!c.mensagem.isEmpty()) mensagens.esperar(c.mensagem);
        entrar();
        EXPECT_TRUE(mensagens.consumido());
        if (c.entra) {
            EXPECT_EQ(abertas(), QStringList({"ABERTURA"}));
            EXPECT_EQ(tela<core::ABERTURA>().legenda("LBLCOMPUTADOR"), c.estacao);
        } else {
            EXPECT_TRUE(abertas().isEmpty());
            EXPECT_TRUE(Registro::porNome("ABERTURA_SENHA"));
            EXPECT_EQ(sessoesAbertas(), 0);
        }
    }
}

// A desk screen the user writes in (a mail, a task): it leaves the idle flag as it finds it.
class TelaRedacao : public Form {
public:
    TelaRedacao() : Form("SIS_FRMREDACAO") { TXTTEXTO = criar<CaixaTextoMultilinha>("TXTTEXTO"); }
    CaixaTextoMultilinha* TXTTEXTO;
};

void clicarEm(QWidget* w)
{
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &clique);
}

// The idle exit counts from the user's latest input in any window of the program, once a minute:
// left alone for five minutes the program warns; a click in another screen restarts the count; a
// screen that holds the user (the idle flag "NAO") and a screen holding typed, unsaved text (a
// mail being written) keep the program from leaving however long the user is away.
TEST_F(Login, TheIdleExitCountsFromTheUsersLatestInputAndNeverEndsTypedWork)
{
    entrar();
    auto& a = tela<core::ABERTURA>();
    struct Caso {
        const char* nome;
        std::function<void(TelaRedacao&)> antes;  // as the user leaves
        int minutos;                              // away, the idle timer ticking once a minute
        int cliqueNoMinuto;                       // a click in the mail screen then (0: none)
        bool avisa;
        int contados;  // CONTADOR_OCIOSO after the last tick (-1: never counted)
    };
    const Caso casos[] = {
        {"four minutes away", [](TelaRedacao&) {}, 4, 0, false, 4},
        {"five minutes away", [](TelaRedacao&) {}, 5, 0, true, 5},
        {"a click in the mail four minutes in", [](TelaRedacao&) {}, 6, 4, false, 2},
        {"a screen that holds the user", [](TelaRedacao&) { G_OCIOSO = "NAO"; }, 30, 0, false, -1},
        {"a mail being written", [](TelaRedacao& m) { digitar(m, "TXTTEXTO", "PREZADO JOAO"); }, 30, 0, false, -1},
        {"a mail written and sent (its box emptied)",
         [](TelaRedacao& m) {
             digitar(m, "TXTTEXTO", "PREZADO JOAO");
             m.TXTTEXTO->setTextValue(QString());
         },
         5, 0, true, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        a.ATUALIZAR_TELAABERTA();  // leaving a screen: the flag "SIM" and the count afresh
        a.CONTADOR_OCIOSO = -1;
        TelaRedacao& mail = tela<TelaRedacao>();
        c.antes(mail);
        for (int minuto = 1; minuto <= c.minutos; ++minuto) {
            sistema::avancarRelogio(60);
            if (minuto == c.cliqueNoMinuto) clicarEm(mail.TXTTEXTO->viewport());
            a.TIM_A->tick();
        }
        EXPECT_EQ(ui::avisoSaidaAberto(), c.avisa);
        EXPECT_EQ(a.CONTADOR_OCIOSO, c.contados);
        EXPECT_FALSE(temPendente());
        ui::registrarEntrada();  // the user is back: a warning closes
        delete &mail;
    }
    EXPECT_EQ(sessoesAbertas(), 1);
}

// The warning counts a minute down; any input in any window cancels it and the count starts
// afresh; once the minute is over without input the session row is closed and the program ends.
TEST_F(Login, TheIdleWarningCountsAMinuteDownThenTheProgramEnds)
{
    entrar();
    auto& a = tela<core::ABERTURA>();
    sistema::avancarRelogio(5 * 60);
    a.TIM_A->tick();
    ASSERT_TRUE(ui::avisoSaidaAberto());
    sistema::avancarRelogio(59);
    ui::tickAvisoSaida();
    EXPECT_TRUE(ui::avisoSaidaAberto());
    clicarEm(&a);
    EXPECT_FALSE(ui::avisoSaidaAberto());
    sistema::avancarRelogio(60);
    ui::tickAvisoSaida();
    a.TIM_A->tick();  // a minute after the click
    EXPECT_FALSE(ui::avisoSaidaAberto());
    EXPECT_FALSE(temPendente());
    EXPECT_EQ(sessoesAbertas(), 1);

    sistema::avancarRelogio(4 * 60);
    a.TIM_A->tick();
    ASSERT_TRUE(ui::avisoSaidaAberto());
    sistema::avancarRelogio(60);
    ui::tickAvisoSaida();
    EXPECT_THROW(relancarPendente(), ProgramaEncerrado);
    EXPECT_EQ(a.CONTADOR_OCIOSO, 99);
    EXPECT_EQ(sessoesAbertas(), 0);
}

TEST_F(Login, TheMarqueeRotatesTheCaption)
{
    executar("UPDATE meridano18_instalacao SET LETREIRO = 'S', MENSAGEM_LETREIRO = 'BOM DIA'");
    entrar();
    auto& a = tela<core::ABERTURA>();
    const QString inicial = ">>>>>10:00:00.....BOM DIA>>>>>";
    EXPECT_EQ(a.windowTitle(), inicial);
    for (int i = 0; i < 3; ++i) a.Timer1->tick();
    EXPECT_EQ(a.windowTitle(), inicial.mid(3) + inicial.left(3));
    QString um = "x";
    EXPECT_EQ(core::ABERTURA::ScrollText(um), "x");
}

// The clock goes on while a statement waits for the server (the window served meanwhile): it
// only shows, where the idle exit and the kept errors' timer wait for the end of the wait.
TEST_F(Login, TheClockGoesOnWhileAStatementWaitsForTheServer)
{
    entrar();
    auto& a = tela<core::ABERTURA>();
    ASSERT_TRUE(a.Timer1->enabled());
    const QString antes = a.LBLHORA->text();
    QString naEspera;
    bool esperando = false;
    QTimer::singleShot(200, [] { sistema::avancarRelogio(3600); });
    QTimer::singleShot(700, [&] {
        esperando = plataforma::db::esperandoResposta();
        naEspera = a.LBLHORA->text();
    });
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.executar(QStringLiteral("DO SLEEP(1)"));
    }
    ASSERT_TRUE(esperando) << "the statement did not wait";
    EXPECT_NE(naEspera, antes);
    EXPECT_EQ(naEspera, QLocale::system().toString(sistema::agora().time(), "hh:mm:ss AP"));
}

TEST_F(Login, UnreadMailOpensTheMailScreenFirst)
{
    executar("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 925, 'E')");
    // while it stands, the main window's clock and idle exit already run
    bool relogio = false, ociosidade = false;
    telas.aoAbrir("SIS_FRMCORREIO", [&](Form&) {
        auto* a = qobject_cast<core::ABERTURA*>(Registro::porNome("ABERTURA"));
        ASSERT_TRUE(a);
        relogio = a->Timer1->enabled();
        ociosidade = a->TIM_A->enabled();
    });
    entrar();
    // shown from the main window's start, before the main window itself
    EXPECT_EQ(abertas(), QStringList({"SIS_FRMCORREIO", "ABERTURA"}));
    EXPECT_EQ(telas.aberturas()[0].contexto, "ABERTURA");
    EXPECT_TRUE(relogio);
    EXPECT_TRUE(ociosidade);
}

TEST_F(Login, ATeamOneUserSeesThePictureWindowFirst)
{
    executar("UPDATE SIS_SRS_USUARIO SET cTIME = 1");
    entrar();
    EXPECT_EQ(abertas(), QStringList({"ABERTURA_FIGURA", "ABERTURA"}));
}

}  // namespace

namespace {

class Menus : public Login {
protected:
    void SetUp() override
    {
        Login::SetUp();
        entrar();
        telas.limpar();
    }
};

TEST_F(Menus, EveryMenuItemAndToolbarButtonShowsItsScreenWithItsContext)
{
    struct Caso {
        const char* controle;
        const char* tela;
        const char* contexto;
        const char* ocioso;
    };
    // contexto/ocioso: as the screen finds them when it is shown; nullptr: left as it was
    const Caso casos[] = {
        {"MNUCHAMADO", "KORVANTE_FRMCHAMADO", "CHAMADO TECNICO", "NAO"},
        {"MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO", nullptr, "NAO"},
        {"MNU_TECNICO", "KORVANTE_FRMTECNICO", nullptr, "NÃO"},
        {"MNU_BTEC_DOC", "KORVANTE_FRMDOCTECNICO", nullptr, "NAO"},
        {"MNU_RMR", "DEREC_FRMPSS_RMR", "SERVICO", nullptr},
        {"MNU_RMR_CMER_ESTORNAR", "DEREC_FRMPSS_RMR_CMER", "ESTORNAR", nullptr},
        {"MNU_RMR_CMER_REIMPRIMIR", "DEREC_FRMPSS_RMR_CMER", "REIMPRIMIR", nullptr},
        {"MNU_RME", "DEREC_FRMPSS_RME", "LABORATORIO", "NAO"},
        {"MNU_RMX", "FATLOG_FRMFATSERV_RMX", "FATSERV-RMX", "NAO"},
        {"MNU_SERV_INTERNO", "KORVANTE_FRMSERVICO_INTERNO", nullptr, "NAO"},
        {"MNUGESTOR", "KORVANTE_FRMGESTAOCOMERCIAL", nullptr, nullptr},
        {"MNUETIQUETA", "DEREC_FRMETIQUETA_DEREC", nullptr, nullptr},
        {"MNUFICHAENTRADA", "DEREC_FRMFICHA_ENTRADA", "FICHA ENTRADA OS", nullptr},
        {"MNU_RELCADSERV", "SIS_FRMCSTA_CADASTRO_SERVICO", nullptr, nullptr},
        {"MNUCADDEFE", "KORVANTE_FRMCADASTRO_DEFEITO", nullptr, nullptr},
        {"MNU_CADCLISERV", "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV", nullptr, "NÃO"},
        {"MNU_CADEQUIP", "KORVANTE_FRMCADASTRO_PRODUTO", nullptr, "NÃO"},
        {"MNUCSTACAD", "SIS_FRMCSTRELEST_CADASTRO_SERVICO", "CSTA", "NAO"},
        {"MNURELCAD", "SIS_FRMCSTRELEST_CADASTRO_SERVICO", "REL", "NAO"},
        {"MNU_CALCULADORA", "SIS_FRMCALCULADORA", nullptr, nullptr},
        {"MNU_AJUDA", "SIS_FRMAJUDA", nullptr, nullptr},
        {"BTVERSAO", "KORVANTE_FRMINFO", nullptr, nullptr},
        {"BTFORMULARIOS", "KORVANTE_FRMFORMULARIO_SERVIÇO", nullptr, nullptr},
        {"BTCTRAL_RH", "ADM_FRMRH_CENTRAL", nullptr, nullptr},
        {"BTCORREIO", "SIS_FRMCORREIO", "CORREIO", nullptr},
        {"BTGERSERV", "SIS_FRMGERSERV", nullptr, nullptr},
        {"BTRCFI", "SIS_FRMRCFI", nullptr, "NÃO"},
        {"BTAGENDA", "SIS_FRMAGENDA", nullptr, nullptr},
    };
    auto& a = tela<core::ABERTURA>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        telas.limpar();
        G_OCIOSO = "SIM";
        G_CONTEXTO = "ANTES";
        G_CONTEXTO_RECEBIDO = "ANTES";
        clicar(a, c.controle);
        if (!c.tela) {
            EXPECT_TRUE(telas.aberturas().empty());
            EXPECT_EQ(G_OCIOSO, c.ocioso);
            continue;
        }
        ASSERT_EQ(telas.aberturas().size(), 1u);
        const auto& aberta = telas.aberturas()[0];
        EXPECT_EQ(aberta.tela, c.tela);
        EXPECT_TRUE(aberta.modal);
        EXPECT_EQ(aberta.contexto, c.contexto ? c.contexto : "ANTES");
        EXPECT_EQ(aberta.ocioso, c.ocioso ? c.ocioso : "SIM");
        delete Registro::porNome(c.tela);
    }
}

// The library's two items without a screen of their own say where a model's bulletins and schemes
// are looked up, and open nothing.
TEST_F(Menus, TheLibrarysBulletinAndSchemeItemsSayWhereTheirDocumentsAre)
{
    auto& a = tela<core::ABERTURA>();
    for (const auto& [item, texto] : {std::pair{"MNU_BTEC_BITTEC", core::MSG_MENU_BIT_TECNICA},
                                      std::pair{"MNU_BTEC_ESQUEMAS", core::MSG_MENU_ESQUEMA_ELETRICO}}) {
        SCOPED_TRACE(item);
        telas.limpar();
        mensagens.esperar(texto, INFORMACAO);
        clicar(a, item);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(telas.aberturas().empty());
        EXPECT_TRUE(texto.contains(QStringLiteral("BIBLIOTECA › DOCUMENTOS")));
    }
}

// The SERVIÇO menu names its entries by what they open: the register's list and inquiry stand under
// CADASTRO as the menu bar's design puts them, and the pending-items inquiry beside them is named by
// its pending items, not by the register's report (it read "RELATORIOS CADASTRO SERVICO").
TEST_F(Menus, TheServiceMenuNamesThePendingItemsApartFromTheRegistersReport)
{
    auto& a = tela<core::ABERTURA>();
    const auto item = [&](const char* nome) { return a.findChild<ItemMenu*>(QString::fromLatin1(nome)); };
    ASSERT_TRUE(item("MNU_RELCADSERV") && item("MNURELCAD") && item("MNUCSTACAD") && item("MNU_CADASTRO"));
    EXPECT_EQ(item("MNU_RELCADSERV")->text(), "PENDENCIAS DE CLIENTE");
    EXPECT_EQ(item("MNURELCAD")->text(), "RELATORIO DE CADASTRO");
    EXPECT_EQ(item("MNUCSTACAD")->text(), "CONSULTA DE CADASTRO");
    const QList<QAction*> cadastro = item("MNU_CADASTRO")->submenu()->actions();
    EXPECT_TRUE(cadastro.contains(item("MNURELCAD")) && cadastro.contains(item("MNUCSTACAD")));
    EXPECT_FALSE(cadastro.contains(item("MNU_RELCADSERV")));
    // no entry of the menu bar is named like a register report but the register's own
    for (ItemMenu* i : a.findChildren<ItemMenu*>())
        if (i != item("MNURELCAD")) EXPECT_FALSE(i->text().contains("CADASTRO SERVICO")) << i->objectName().toStdString();
}

// Every menu handler that opens a screen reports a failure under a code of its own, so the error
// log tells which handler failed (the department items share one handler and its code).
TEST_F(Menus, EachMenuItemReportsAFailureUnderItsOwnCode)
{
    auto& a = tela<core::ABERTURA>();
    QString codigo, manipulador;
    definirRelatorErro([&](Form*, const ErroExecucao&) {
        codigo = G_COD_ERRO;
        manipulador = G_PROCEDIMENTO;
    });
    std::map<QString, QString> manipuladorDoCodigo;
    // the items that open no screen and say so
    const std::map<QString, QString> caixas{{QStringLiteral("MNU_BTEC_BITTEC"), core::MSG_MENU_BIT_TECNICA},
                                            {QStringLiteral("MNU_BTEC_ESQUEMAS"), core::MSG_MENU_ESQUEMA_ELETRICO}};
    int itens = 0;
    for (ItemMenu* item : a.findChildren<ItemMenu*>()) {
        if (!item->Click || item->objectName().isEmpty()) continue;
        SCOPED_TRACE(item->objectName().toStdString());
        telas.limpar();
        codigo.clear();
        if (const auto c = caixas.find(item->objectName()); c != caixas.end()) mensagens.esperar(c->second, INFORMACAO);
        try {
            item->Click();
        } catch (const std::exception&) {
            continue;  // an item that ends the program
        }
        if (codigo.isEmpty()) {  // it opened its screen (or nothing): make the opening fail
            if (telas.aberturas().empty()) continue;
            const QString aberta = telas.aberturas()[0].tela;
            delete Registro::porNome(aberta);
            telas.limpar();
            telas.aoAbrir(aberta, [](Form&) { throw ErroExecucao(5, QStringLiteral("Invalid procedure call")); });
            item->Click();
            delete Registro::porNome(aberta);
        }
        ASSERT_FALSE(codigo.isEmpty());
        const auto [outro, novo] = manipuladorDoCodigo.emplace(codigo, manipulador);
        EXPECT_EQ(outro->second, manipulador)
            << codigo.toStdString() << " is also the code of " << outro->second.toStdString();
        ++itens;
    }
    EXPECT_GE(itens, 20);
}

TEST_F(Menus, AccessLevelsShowAndHideTheSupervisorAndManagerMenus)
{
    auto& a = tela<core::ABERTURA>();
    struct Caso {
        const char* sql;
        bool visiveis;
    };
    // only the live account row counts: a cancelled or unmarked row of a higher level shows nothing
    const Caso casos[] = {{"UPDATE SISINI_ACESSO SET NA_SHA = 1", false},
                          {"UPDATE SISINI_ACESSO SET NA_SHA = NULL", false},
                          {"INSERT INTO SISINI_ACESSO (CUS, NA_SHA, SIT_REG) VALUES (7, 3, 'X')", false},
                          {"INSERT INTO SISINI_ACESSO (CUS, NA_SHA) VALUES (7, 3)", false},
                          {"DELETE FROM SISINI_ACESSO WHERE SIT_REG = 'E'", false},
                          {"INSERT INTO SISINI_ACESSO (CUS, NA_SHA, SIT_REG) VALUES (7, 2, 'E')", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        executar(c.sql);
        // leaving the technician bench re-arms the idle exit and sets the menus again
        a.CONTADOR_OCIOSO = 3;
        clicar(a, "MNU_TECNICO");
        EXPECT_EQ(G_OCIOSO, "NÃO");
        clicar(*Registro::porNome("KORVANTE_FRMTECNICO"), "BtSair");
        EXPECT_EQ(G_OCIOSO, "SIM");
        EXPECT_EQ(a.CONTADOR_OCIOSO, 0);
        EXPECT_EQ(a.visivel("MNU_SUPERVISOR_TECNICO"), c.visiveis);
        EXPECT_EQ(a.visivel("MNUGESTOR"), c.visiveis);
    }
}

TEST_F(Menus, PendingScreensKeepWhatTheirNeighboursRelyOn)
{
    auto& a = tela<core::ABERTURA>();
    clicar(a, "MNU_RMX");
    Form& rmx = *Registro::porNome("FATLOG_FRMFATSERV_RMX");
    EXPECT_EQ(rmx.legenda("LBLPRC"), "97701");
    EXPECT_EQ(rmx.windowTitle(), "FATURAMENTO SERVIÇO-RMX");
    EXPECT_EQ(rmx.legenda("LBLOUTROFORM"), "FATSERV-RMX");
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "FATSERV-RMX");
    EXPECT_EQ(contar("zxtemp_log", "NR_LOG = ? AND PRC = 97701 AND SIT_REG = 'E'", {a.legenda("LBLNR_LOG")}),
              1);  // its usage row
    EXPECT_EQ(rmx.legenda("LBLnLOG"), consultar("SELECT nLOG FROM zxtemp_log")["nLOG"].texto());
    clicar(rmx, "BtSair");

    clicar(a, "MNU_CADCLISERV");
    EXPECT_EQ(G_FORM_ATUAL, "CTRLSERV");
    clicar(*Registro::porNome("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"), "BtSair");
    EXPECT_EQ(G_OCIOSO, "SIM");

    G_FORM_ATUAL = "ABERTURA";
    G_CONTEXTO = "X";
    clicar(a, "MNUCADDEFE");
    clicar(*Registro::porNome("KORVANTE_FRMCADASTRO_DEFEITO"), "BtSair");
    EXPECT_EQ(G_FORM_ATUAL, "X");  // its exit puts the received context back
}

}  // namespace
