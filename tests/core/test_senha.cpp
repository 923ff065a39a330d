// The password change: from the forms launcher and from the login, the rules of a new login
// name and password, and what the save writes.

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/alteracao_acesso.h"
#include "core/conexao.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"
#include "desk/SIS_FRMRCFI_LOG.h"
#include "desk/telas.h"

#include <QLineEdit>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

// Compared with the message shown on screen, so the doubled blank and the odd punctuation belong
// to the expected value.
const QString NEGADO = "ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !";
const QString TELA = "SIS_FRMATUALIZA_SENHA";
const QString LANCADOR = "KORVANTE_FRMFORMULARIO_SERVIÇO";

// Gives the form in which SISINI_ACESSO.ACESSO holds a password. It calls the program's own
// function, so the fixture rows and the expected rows follow any change in the scrambling.
QString embaralhada(QString senha)
{
    return core::EMBARALHAR_SENHA(senha);
}

// Each test gets this set of accounts and drives the real screens against it. The helpers click
// and type without checking the outcome, so a test must look at telas, mensagens or the tables
// itself.
class Senha : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        // Screens are looked up by name in Registro, so both groups have to be registered before a
        // test asks for one.
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        // João's account: the active row, a cancelled one and a replaced one; Maria's active
        // account; a cancelled account of Pedro.
        const char* conta =
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SERV) "
            "VALUES (?, ?, ?, 2, ?, ?, 'S')";
        // The order of these five inserts matters: contasIniciais() repeats it, and tests address
        // the rows by position, 0 being João's active row and 3 Maria's.
        executar(conta, {7, "joao", embaralhada("segredo"), "2026-12-10", "E"});
        executar(conta, {7, "joao", embaralhada("antiga"), "2026-01-10", "X"});
        executar(conta, {7, "jsilva", embaralhada("outra"), "2025-06-01", "R"});
        executar(conta, {8, "maria", embaralhada("maria123"), "2026-12-01", "E"});
        executar(conta, {9, "pedro", embaralhada("x1y2z3"), "2024-03-01", "X"});
        const char* usuario =
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES (?, ?, ?, ?, 0, ?)";
        // The third and fourth values matter to the rules test: cRS 70 and 80 link the users to
        // SIS_SRS_SUPERVISOR, and IDtRS 3 against 1 decides whether the employee check lets them
        // pass.
        executar(usuario, {7, "JOAO DA SILVA", 70, 3, "E"});
        executar(usuario, {7, "JOAO S. ANTIGO", 70, 3, "X"});
        executar(usuario, {8, "MARIA SOUZA", 80, 1, "E"});
        // The row is filled from the running program's own version numbers, so it agrees with the
        // program under test and needs no edit when the version moves.
        executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES (1, 'OFICINA DEMO', 'N', "
            "'E')");
        // the forms 482 and 594 under the test's own procedures, in place of the installation's
        executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS IN (482, 594)");
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
            "VALUES (48201, 'Cadastro de Senha', 482, 'E'), (59401, 'Formularios de Serviço', 594, 'E')");
        // The numbers 2033 and 48201 come back in the labels LBLPSE and LBLPRC and in the
        // MERIDANO_ERRO row of the failed save, so they change together with those checks.
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (2033, 48201, 'ATUALIZAR SENHA', "
            "'E')");
    }

    // Logs in through the login form. The defaults are João's active credentials; what followed, a
    // main window, the password screen or a refusal, is read from telas and mensagens.
    void entrar(const QString& usuario = "joao", const QString& senha = "segredo")
    {
        Form& l = Registro::telaPorNome("ABERTURA_SENHA");
        digitar(l, "TXTUSUARIO", usuario);
        digitar(l, "TXTSENHA", senha);
        clicar(l, "BTOK");
    }

    // The screen as its openers show it; the test host does not wait for it.
    Form& telaSenha() { return Registro::telaPorNome(TELA); }

    // Sets the text directly, replacing what the box held. digitar() goes through the keyboard
    // handling instead, which is what the tests of refused characters and of the length limit
    // need.
    static void preencher(Form& t, const QString& controle, const QString& texto) { t.definirLegenda(controle, texto); }

    // Step 1 with the current credentials.
    void identificar(Form& t, const QString& usuario = "joao", const QString& senha = "segredo")
    {
        preencher(t, "TXTUSUARIO", usuario);
        preencher(t, "TXTSENHA", senha);
        clicar(t, "BTOK");
    }

    // Step 2 with the new values, then "Atualizar".
    void atualizar(Form& t, const QString& usuario, const QString& senha, const QString& confirmacao)
    {
        // An accepted change ends the program, so the click throws ProgramaEncerrado and the
        // caller must expect it. A refused one returns normally with the screen still in step 2.
        preencher(t, "TXTUSUARIO_NOVO", usuario);
        preencher(t, "TXTSENHA_NOVA", senha);
        preencher(t, "TXTCONFIRMA", confirmacao);
        clicar(t, "BTATUALIZAR");
    }

    // Every account row as "CUS|USUARIO|ACESSO|DT_ATUA|SIT_REG", in insertion order.
    static QStringList contas()
    {
        QStringList r;
        // The query has no ORDER BY. The positions used by the tests rest on the table giving its
        // rows back in the order SetUp() wrote them.
        db::Recordset rs = consultar("SELECT * FROM SISINI_ACESSO");
        for (; !rs.eof(); rs.moveNext()) {
            QStringList v;
            // The column order must stay that of conta(), as the two strings are compared whole.
            for (const char* c : {"CUS", "USUARIO", "ACESSO", "DT_ATUA", "SIT_REG"}) v << rs[c].textoBruto();
            r << v.join('|');
        }
        return r;
    }

    // Builds an expected line in the format of contas(). The password is passed in plain text, as
    // it should be after trimming, and is scrambled here.
    static QString conta(long long cus, const QString& usuario, const QString& senha, const QString& data,
                         const QString& situacao)
    {
        return QStringList{QString::number(cus), usuario, embaralhada(senha), data, situacao}.join('|');
    }

    // Mirrors the inserts of SetUp() line by line. Comparing the whole list also shows that the
    // rows a test did not mean to touch kept their values.
    static QStringList contasIniciais()
    {
        return {conta(7, "joao", "segredo", "2026-12-10", "E"), conta(7, "joao", "antiga", "2026-01-10", "X"),
                conta(7, "jsilva", "outra", "2025-06-01", "R"), conta(8, "maria", "maria123", "2026-12-01", "E"),
                conta(9, "pedro", "x1y2z3", "2024-03-01", "X")};
    }

    // A session is open while its row has SIT_REG 'E'; closing turns it into 'F' and keeps the
    // row, so a count without this condition includes the closed ones.
    static long long sessoesAbertas(long long cus = 7)
    {
        return contar("MERIDANO_LOG", "CUS = ? AND SIT_REG = 'E'", {cus});
    }

    // A new run of the program: every screen gone, the globals as at start.
    void novaExecucao()
    {
        // The database is left alone, so what the previous run saved is what the next login meets.
        // Clearing telas makes the list of opened screens count from zero again.
        Registro::descarregarTudo();
        telas.limpar();
        resetarGlobais();
    }
};

TEST_F(Senha, FromTheLauncherTheSessionIsClosedFirstAndOnlyTheNewPasswordLogsInAfterwards)
{
    entrar();
    ASSERT_TRUE(Registro::carregada<core::ABERTURA>());
    EXPECT_EQ(sessoesAbertas(), 1);
    clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
    Form& lancador = *Registro::porNome(LANCADOR);
    EXPECT_EQ(lancador.windowTitle(), "FORMULARIOS");
    EXPECT_EQ(lancador.legenda("LBLSELECAO"), QString("Formularios de Serviço"));
    EXPECT_EQ(lancador.legenda("LBLPRC"), "59401");
    EXPECT_EQ(G_FORM_ATUAL, "FORMULARIO");

    // Starts at -1 so that a callback that never ran is not mistaken for zero open sessions.
    long long sessoesAoAbrir = -1;
    // The count has to be taken at the moment of opening. Read after the click, it could not tell
    // whether the session was closed before or after the screen appeared.
    telas.aoAbrir(TELA, [&](Form&) { sessoesAoAbrir = sessoesAbertas(); });
    // A marker value: if it arrives unchanged in G_CONTEXTO_RECEBIDO, the launcher did not set a
    // context. The login, by contrast, passes "ATUALIZAR SENHA".
    G_CONTEXTO = "ANTES";
    clicar(lancador, "BTATUALIZAR_SHA");
    ASSERT_EQ(telas.aberturas().back().tela, TELA);
    EXPECT_TRUE(telas.aberturas().back().modal);
    EXPECT_EQ(telas.aberturas().back().contexto, "ANTES");  // the launcher sets no context
    EXPECT_EQ(sessoesAoAbrir, 0);                           // closed before the screen opened

    Form& t = telaSenha();
    EXPECT_EQ(t.windowTitle(), "CADASTRO DE SENHA -MERIDANO 18");
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "ANTES");
    EXPECT_EQ(G_FORM_ATUAL, "CADASTRO SENHA");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(t.legenda("LBLCFS"), "482");
    EXPECT_EQ(t.legenda("LBLSELECAO"), "Cadastro de Senha");
    EXPECT_EQ(t.legenda("LBLPRC"), "48201");
    EXPECT_EQ(t.legenda("LBLPSE"), "2033");
    EXPECT_EQ(t.legenda("LBLSEL"), "ATUALIZAR SENHA");
    EXPECT_EQ(t.legenda("LBLAJUDA"),
              QString("INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA"));
    EXPECT_TRUE(t.visivel("FRASENHATUAL"));
    EXPECT_TRUE(t.visivel("FRAOPCAO"));
    EXPECT_FALSE(t.visivel("FRASENHA"));
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTUSUARIO"));

    digitar(t, "TXTUSUARIO", "joao");
    teclar(t, "TXTUSUARIO", 13);
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTSENHA"));
    digitar(t, "TXTSENHA", "segredo");
    teclar(t, "TXTSENHA", 13);  // Enter runs OK
    EXPECT_FALSE(t.visivel("FRASENHATUAL"));
    EXPECT_TRUE(t.visivel("FRASENHA"));
    EXPECT_EQ(t.legenda("LBLCUS"), "7");
    // CUS 7 has two rows in the user register; the name must come from the active one, not from
    // "JOAO S. ANTIGO".
    EXPECT_EQ(t.legenda("LBLNOME_USUARIO"), "JOAO DA SILVA");
    // Step 2 starts with the current login name filled in and the focus past it, so a user who
    // changes just the password need not touch the name.
    EXPECT_EQ(t.legenda("TXTUSUARIO_NOVO"), "joao");
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTSENHA_NOVA"));
    EXPECT_EQ(G_CUS, "7");

    digitar(t, "TXTSENHA_NOVA", "nova2026");
    teclar(t, "TXTSENHA_NOVA", 13);
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTCONFIRMA"));
    digitar(t, "TXTCONFIRMA", "nova2026");
    // The end of the program reaches the test as an exception, which lets the checks below look at
    // the tables after the save.
    EXPECT_THROW(teclar(t, "TXTCONFIRMA", 13), ProgramaEncerrado);  // Enter saves and ends

    // Only the verified row changed; the cancelled and replaced rows keep their state.
    QStringList esperadas = contasIniciais();
    // Row 0 is updated in place: same CUS and state, new scrambled password, and DT_ATUA moved
    // from 2026-12-10 to the test's current date.
    esperadas[0] = conta(7, "joao", "nova2026", "2026-12-17", "E");
    EXPECT_EQ(contas(), esperadas);
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "CUS = 7 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("SIS_SRS_USUARIO", "CUS = 7 AND SIT_REG = 'X' AND NOME = 'JOAO S. ANTIGO'"), 1);
    // The screen neither closed nor opened a session row.
    EXPECT_EQ(contar("MERIDANO_LOG"), 1);
    EXPECT_EQ(sessoesAbertas(), 0);

    novaExecucao();
    // An expected message has to be announced before the action that shows it.
    mensagens.esperar(NEGADO, EXCLAMACAO, "ATENÇÃO");
    entrar("joao", "segredo");
    EXPECT_TRUE(telas.aberturas().empty());
    // Unloads the refused login form so that the second attempt starts on a new one; the globals
    // stay as the refusal left them.
    Registro::descarregarTudo();
    entrar("joao", "nova2026");
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "ABERTURA");
    EXPECT_EQ(tela<core::ABERTURA>().legenda("LBLCUS"), "7");
}

// The login sends the user to the password screen instead of the main window, so the change has to
// work with no session row to close and without the launcher's preparation.
TEST_F(Senha, FromTheLoginWhenThePasswordExpiresTodayNoSessionIsEverOpened)
{
    executar("INSERT INTO CONFMRD_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES (1, 'N', 'S', 30, 'E')");
    // With the term PRZ_VS of 30 days, 2026-11-17 plus 30 days is 2026-12-17, today in this test:
    // the last date at which the password is found expired rather than still running.
    executar("UPDATE SISINI_ACESSO SET DT_ATUA = '2026-11-17' WHERE CUS = 7 AND SIT_REG = 'E'");
    entrar();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, TELA);
    Form& t = telaSenha();
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "ATUALIZAR SENHA");
    identificar(t);
    EXPECT_THROW(atualizar(t, "joao", "  nova2026 ", "  nova2026 "), ProgramaEncerrado);
    EXPECT_EQ(contas()[0], conta(7, "joao", "nova2026", "2026-12-17", "E"));  // stored without the blanks
    EXPECT_EQ(contar("MERIDANO_LOG"), 0);

    novaExecucao();
    // The save set DT_ATUA to 2026-12-17, so the 30 days now run to 2027-01-16 and the login no
    // longer diverts.
    entrar("joao", "nova2026");  // changed today: straight to the main window, no question
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "ABERTURA");
}

TEST_F(Senha, ANewLoginNameKeepsThePasswordAndMayNotBeAnotherActiveAccountsName)
{
    Form& t = telaSenha();
    identificar(t);
    // Three spellings of Maria's name: the comparison ignores case and surrounding blanks, so none
    // of them counts as a different name.
    for (const char* nome : {"maria", "MARIA", "maria "}) {
        SCOPED_TRACE(nome);
        mensagens.esperar(core::MSG_USUARIO_JA_EXISTE);
        // The current password is kept on purpose. Together with the unchanged name "joao" it
        // would be refused as not permitted; with another name the pair is new, which leaves the
        // name as the one thing that can fail here.
        atualizar(t, nome, "segredo", "segredo");
        EXPECT_EQ(G_VER, "VER");
        EXPECT_TRUE(t.visivel("FRASENHA"));
        EXPECT_EQ(t.legenda("TXTUSUARIO_NOVO"), nome);  // what he typed stays
    }
    EXPECT_EQ(contas(), contasIniciais());

    // Only a cancelled account holds "pedro": the name is free.
    EXPECT_THROW(atualizar(t, "pedro", "segredo", "segredo"), ProgramaEncerrado);
    QStringList esperadas = contasIniciais();
    // Changing just the name also renews DT_ATUA, although the password stays the same.
    esperadas[0] = conta(7, "pedro", "segredo", "2026-12-17", "E");
    EXPECT_EQ(contas(), esperadas);

    novaExecucao();
    mensagens.esperar(NEGADO, EXCLAMACAO, "ATENÇÃO");
    entrar("joao", "segredo");
    Registro::descarregarTudo();
    entrar("pedro", "segredo");
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(tela<core::ABERTURA>().legenda("LBLCUS"), "7");
}

TEST_F(Senha, KeepingTheOwnNameIsNoConflictEvenWhenAnotherAccountSharesIt)
{
    // Two active accounts already share a name: the owner may still change his password.
    executar("UPDATE SISINI_ACESSO SET USUARIO = 'joao' WHERE CUS = 8");
    Form& t = telaSenha();
    identificar(t);
    // Both accounts now answer to "joao", so the password has to pick the account: "segredo"
    // belongs to CUS 7, "maria123" to CUS 8. The test stops here otherwise, as the rest would
    // exercise the wrong one.
    ASSERT_EQ(t.legenda("LBLCUS"), "7");
    EXPECT_THROW(atualizar(t, "joao", "nova2026", "nova2026"), ProgramaEncerrado);
    EXPECT_EQ(contas()[0], conta(7, "joao", "nova2026", "2026-12-17", "E"));
    // Shows that the update does not go by login name, which would have overwritten Maria's
    // password too.
    EXPECT_EQ(contas()[3], conta(8, "joao", "maria123", "2026-12-01", "E"));
}

TEST_F(Senha, RefusedNewValuesKeepTheUserInStepTwoAndWriteNothing)
{
    // The circumflex on the A is part of the expected title. The refusal in step 1 uses "ATENÇÃO",
    // so the two texts cannot share a constant.
    const QString aviso = "ATENÇÂO";
    struct Caso {
        const char* usuario;
        const char* senha;
        const char* confirmacao;
        QString mensagem;
        int estilo;
        QString titulo;
        const char* foco;  // where the focus goes, nullptr: not moved
    };
    // The first three rows are checked by the screen, with a title and a focus move: empty
    // password, empty confirmation, then a comparison that respects case ("abc" is not "ABC"). The
    // others come from the access rules: "jo" and "ab" are too short, " 1234 " is trimmed to the
    // weak "1234", and "JOAO" with " segredo " still equals the current pair.
    const Caso casos[] = {
        {"joao", "", "", "FAVOR INFORMAR A SENHA !", EXCLAMACAO, aviso, "TXTSENHA_NOVA"},
        {"joao", "abc123", "", "FAVOR CONFIRMAR A SENHA !", EXCLAMACAO, aviso, "TXTCONFIRMA"},
        {"joao", "abc", "ABC", "A SENHA DIGITADA NAO CONFERE !", EXCLAMACAO, aviso, "TXTCONFIRMA"},
        {"jo", "abc123", "abc123", core::MSG_USUARIO_INVALIDO, OK_SOMENTE, {}, nullptr},
        {"joao", "ab", "ab", core::MSG_SENHA_INVALIDA, OK_SOMENTE, {}, nullptr},
        {"joao", "segredo", "segredo", core::MSG_SENHA_NAO_PERMITIDA, OK_SOMENTE, {}, nullptr},
        {"JOAO", " segredo ", " segredo ", core::MSG_SENHA_NAO_PERMITIDA, OK_SOMENTE, {}, nullptr},
        {"joao", " 1234 ", " 1234 ", core::MSG_SENHA_FRACA, OK_SOMENTE, {}, nullptr},
        {"joao", "0000", "0000", core::MSG_SENHA_FRACA, OK_SOMENTE, {}, nullptr},
        {"joao", "1111", "1111", core::MSG_SENHA_FRACA, OK_SOMENTE, {}, nullptr},
        {"joao", "9999", "9999", core::MSG_SENHA_FRACA, OK_SOMENTE, {}, nullptr},
    };
    Form& t = telaSenha();
    identificar(t);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/" + c.senha + "/" + c.confirmacao);
        // Parks the focus on a box that no row names as its target, so finding it on the expected
        // box proves the screen moved it. Rows with nullptr leave the focus unchecked.
        t.SetFocus(t.controle("TXTUSUARIO_NOVO"));
        mensagens.esperar(c.mensagem, c.estilo, c.titulo);
        atualizar(t, c.usuario, c.senha, c.confirmacao);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_TRUE(t.visivel("FRASENHA"));
        // The box keeps the text as typed, blanks included: " 1234 " stays so even though the rule
        // judged "1234".
        EXPECT_EQ(t.legenda("TXTSENHA_NOVA"), c.senha);
        if (c.foco) {
            EXPECT_EQ(t.controleComFoco(), t.controle(c.foco));
        }
    }
    EXPECT_EQ(contas(), contasIniciais());
    EXPECT_EQ(G_CONEXAO.nada(), true);  // the rules released the shared connection
}

// A refusal clears the password, keeps the name and leaves LBLCUS at "0", so the same screen can
// be tried again without reopening it. The last attempt relies on that and succeeds after five
// refusals.
TEST_F(Senha, StepOneAsksForTheCurrentCredentialsAsOftenAsNeeded)
{
    Form& t = telaSenha();
    mensagens.esperar("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA MERIDANO");
    clicar(t, "BTOK");
    preencher(t, "TXTUSUARIO", "joao");
    mensagens.esperar("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA MERIDANO");
    clicar(t, "BTOK");

    // a wrong password, a cancelled row's password, a cancelled account
    const std::pair<const char*, const char*> recusas[] = {{"joao", "errada"}, {"joao", "antiga"}, {"pedro", "x1y2z3"}};
    for (const auto& [usuario, senha] : recusas) {
        SCOPED_TRACE(usuario + std::string("/") + senha);
        // The same message answers a wrong password, the password of a cancelled row and the right
        // password of a cancelled account.
        mensagens.esperar(NEGADO, EXCLAMACAO, "ATENÇÃO");
        identificar(t, usuario, senha);
        EXPECT_EQ(t.legenda("TXTSENHA"), "");
        EXPECT_EQ(t.legenda("TXTUSUARIO"), usuario);
        EXPECT_EQ(t.controleComFoco(), t.controle("TXTSENHA"));
        EXPECT_TRUE(t.visivel("FRASENHATUAL"));
        EXPECT_FALSE(t.visivel("FRASENHA"));
        EXPECT_EQ(t.legenda("LBLCUS"), "0");
    }
    identificar(t, "maria", "maria123");  // any account holder may change his own password here
    EXPECT_TRUE(t.visivel("FRASENHA"));
    EXPECT_EQ(t.legenda("LBLNOME_USUARIO"), "MARIA SOUZA");
    EXPECT_EQ(G_CUS, "8");
}

TEST_F(Senha, AFullStopCanNeverBeTyped)
{
    Form& t = telaSenha();
    for (const char* caixa : {"TXTUSUARIO", "TXTSENHA"}) {
        digitar(t, caixa, "a.b.");
        EXPECT_EQ(t.legenda(caixa), "ab") << caixa;
    }
    // Step 2 has to be reached before its boxes are typed in. The credentials set here replace the
    // "ab" left in both boxes above.
    identificar(t);
    for (const char* caixa : {"TXTUSUARIO_NOVO", "TXTSENHA_NOVA", "TXTCONFIRMA"}) {
        // The name box arrives filled with "joao" from step 1 and would otherwise mix with the
        // typed text.
        preencher(t, caixa, "");
        // The comma survives, which shows that the full stop is dropped by itself and not together
        // with other punctuation.
        digitar(t, caixa, ".x.y,");
        EXPECT_EQ(t.legenda(caixa), "xy,") << caixa;
    }
    // the new login name holds at most 20 characters
    preencher(t, "TXTUSUARIO_NOVO", "");
    // Of the 26 letters typed, the box takes the 20 from a to t and ignores the rest.
    digitar(t, "TXTUSUARIO_NOVO", "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(t.legenda("TXTUSUARIO_NOVO"), "abcdefghijklmnopqrst");
}

TEST_F(Senha, EveryWayOutEndsTheProgramWithoutWriting)
{
    struct Caso {
        const char* saida;
        bool passo2;
    };
    const Caso casos[] = {{"BTCANCEL", false}, {"BtSair", false}, {"BTCANCELAR", true},
                          {"BtSair", true},    {nullptr, false},  {nullptr, true}};  // nullptr: the close box
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.saida ? c.saida : "close box") + (c.passo2 ? " in step 2" : " in step 1"));
        // The previous case ended the program, so the next one needs new screens and fresh
        // globals.
        novaExecucao();
        Form& t = telaSenha();
        if (c.passo2) {
            identificar(t);
            // The new values are complete and acceptable, so an exit that saved by mistake would
            // show up in contas().
            preencher(t, "TXTSENHA_NOVA", "nova2026");
            preencher(t, "TXTCONFIRMA", "nova2026");
        }
        if (c.saida) {
            EXPECT_THROW(clicar(t, c.saida), ProgramaEncerrado);
        } else {
            // The close box is handled inside Qt's event processing, where the exception is held
            // back instead of reaching the caller; relancarPendente() throws it afterwards. The
            // buttons throw straight from the click.
            t.close();
            EXPECT_THROW(relancarPendente(), ProgramaEncerrado);
        }
        EXPECT_EQ(contas(), contasIniciais());
    }
    for (const char* botao : {"BTCANCEL", "BTCANCELAR"})
        EXPECT_EQ(telaSenha().controle(botao)->toolTip(), QString("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
}

// The launcher closes the session before it opens the password screen, and cancelling does not
// bring it back: the row stays as 'F' with its closing date.
TEST_F(Senha, CancellingAfterTheLauncherLeavesTheSessionClosed)
{
    entrar();
    clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
    clicar(*Registro::porNome(LANCADOR), "BTATUALIZAR_SHA");
    EXPECT_THROW(clicar(telaSenha(), "BTCANCEL"), ProgramaEncerrado);
    EXPECT_EQ(sessoesAbertas(), 0);
    EXPECT_EQ(contar("MERIDANO_LOG", "SIT_REG = 'F' AND DT_FECHA = '2026-12-17'"), 1);
    EXPECT_EQ(contas(), contasIniciais());
}

TEST_F(Senha, TheLaunchersExitHidesItAndKeepsItLoaded)
{
    entrar();
    clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
    Form& lancador = *Registro::porNome(LANCADOR);
    EXPECT_EQ(lancador.legenda("BTATUALIZAR_SHA"), "&ATUALIZAR SENHA");
    // A Qt window that was never shown also reports isHidden(), so without this call the check
    // after BTSAIR would prove nothing.
    lancador.show();
    clicar(lancador, "BTSAIR");
    EXPECT_TRUE(lancador.isHidden());
    EXPECT_TRUE(Registro::carregada(&lancador)) << "the forms button shows it again as it was left";
    EXPECT_EQ(sessoesAbertas(), 1);  // back at the main window, the session as it was
    EXPECT_TRUE(Registro::carregada<core::ABERTURA>());
}

TEST_F(Senha, TheLaunchersDocumentationButtonHidesItAndShowsTheLibrary)
{
    entrar();
    clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
    Form& lancador = *Registro::porNome(LANCADOR);
    EXPECT_EQ(lancador.legenda("BTDOCTEC"), "Doc. Tecnica");
    bool escondido = false;
    // Sampled while the library opens: looking after the click would not show which of the two
    // came first.
    telas.aoAbrir("KORVANTE_FRMDOCTECNICO", [&](Form&) { escondido = lancador.isHidden(); });
    clicar(lancador, "BTDOCTEC");
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMDOCTECNICO");
    EXPECT_TRUE(telas.aberturas().back().modal);
    EXPECT_TRUE(escondido) << "the launcher hides itself first";
    EXPECT_TRUE(Registro::carregada(&lancador)) << "hidden, not unloaded";
}

TEST_F(Senha, TheLaunchersProtocolInquiriesHideItAndShowTheirScreens)
{
    // the receipt protocol inquiry belongs to the receiving area, not linked here: a stand-in
    Registro::registrarFabrica("DEREC_FRMPSS_RMR_DETALHE", [] { return new Form("DEREC_FRMPSS_RMR_DETALHE"); });
    entrar();
    struct Caso {
        const char* botao;
        const char* legenda;
        const char* destino;
    };
    for (auto [botao, legenda, destino] : {Caso{"BTCSTAR_RMR", "Detalhar RMR", "DEREC_FRMPSS_RMR_DETALHE"},
                                           Caso{"BTCSTAR_RMX", "Detalhar RMX", "DEREC_FRMPSS_RMX_DETALHE"}}) {
        clicar(tela<core::ABERTURA>(), "BTFORMULARIOS");
        Form& lancador = *Registro::porNome(LANCADOR);
        EXPECT_EQ(lancador.legenda(botao), legenda);
        bool escondido = false;
        telas.aoAbrir(destino, [&](Form&) { escondido = lancador.isHidden(); });
        clicar(lancador, botao);
        EXPECT_EQ(telas.aberturas().back().tela, destino);
        EXPECT_TRUE(telas.aberturas().back().modal) << botao;
        EXPECT_TRUE(escondido) << botao;
        // Both screens are unloaded so that the second pass starts from the main window with a new
        // launcher rather than the hidden one of the first pass.
        Registro::porNome(destino)->Unload();
        lancador.Unload();
    }
}

TEST_F(Senha, ASaveThatFailsHalfwayWritesNeitherRow)
{
    Form& t = telaSenha();
    // Step 1 must come before the table is renamed, as it reads the user's name from that table.
    identificar(t);
    // The user register disappears between the two steps: the account row is written first,
    // then the user's record fails.
    executar("RENAME TABLE sis_srs_usuario TO sis_srs_usuario_fora");
    // Gives the table its name back when the test leaves the scope, also after a failed assertion
    // or an exception, so later tests find it again.
    struct Volta {
        ~Volta() { executar("RENAME TABLE sis_srs_usuario_fora TO sis_srs_usuario"); }
    } volta;
    // The part common to both messages: the error code also stored in MERIDANO_ERRO, and the
    // routine that failed.
    const QString dados = "1 CODIGO S-0482-00016 -GRAVAR_SIS_SRS_USUARIO";
    mensagens.esperar("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> " + dados + QString(51, '#') +
                          " ERRO DE SISTEMA " + QString(46, '#') + QString(10, '!') + QString(39, '?') + "!",
                      OK_SOMENTE | CRITICO, "CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO");
    mensagens.esperar("O SISTEMA MERIDANO VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> " + dados +
                          "- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                          "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                          "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA MERIDANO !",
                      OK_SOMENTE | CRITICO, "CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO");
    EXPECT_THROW(atualizar(t, "joao", "nova2026", "nova2026"), ProgramaEncerrado);
    // The account row had already been written when the second write failed, so finding it
    // unchanged shows that the first write was undone.
    EXPECT_EQ(contas(), contasIniciais());
    // The error record outlives the undone save, and carries the process and procedure the screen
    // was showing.
    EXPECT_EQ(contar("MERIDANO_ERRO", "COD_ERRO = 'S-0482-00016' AND PSE = '2033' AND PRC = '48201'"), 1);
}

// The rules by themselves, in the modes this screen does not use as well.
TEST_F(Senha, AccessChangeRulesByMode)
{
    // Through cRS, user 7 (70) is an active supervisor, while user 8 (80) has just a cancelled
    // supervisor row.
    executar("INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (70, 'E'), (80, 'X')");
    struct Caso {
        int modo;
        const char* senha;
        const char* usuario;
        long long cus;
        int nivel;
        QString mensagem;  // empty: allowed
    };
    // In mode 2031 the checks build on each other: user 99 has no account; user 8 has one but
    // IDtRS 1, so levels 2 and 3 both stop at the employee check; user 7 with IDtRS 3 passes both.
    const Caso casos[] = {
        // a login name in use by another active account, an account's own name and password
        {2030, "abc123", "maria", 10, 0, core::MSG_USUARIO_JA_EXISTE},
        {2030, "abc123", "novo", 10, 0, {}},
        {2030, "segredo", "joao", 7, 0, core::MSG_SENHA_NAO_PERMITIDA},
        {2032, "abc123", "maria", 7, 0, core::MSG_USUARIO_JA_EXISTE},
        {2032, "ab ", "joao", 7, 0, {}},  // three characters as typed, "ab" once trimmed
        // access levels
        {2031, "", "", 99, 2, core::MSG_SEM_CADASTRO_SENHA},
        {2031, "", "", 7, 2, {}},
        {2031, "", "", 8, 2, core::MSG_NAO_FUNCIONARIO},
        {2031, "", "", 8, 3, core::MSG_NAO_FUNCIONARIO},
        {2031, "", "", 7, 3, {}},
        {2031, "", "", 7, 1, {}},
        {2031, "1234", "", 7, 1, core::MSG_SENHA_FRACA},
        {2031, " 1234", "", 7, 1, {}},  // not trimmed in this mode
        // any other mode: only the trivial passwords
        {9999, "0000", "", 0, 0, core::MSG_SENHA_FRACA},
        {9999, "x", "", 0, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(
            QString("%1 '%2' '%3' %4 %5").arg(c.modo).arg(c.senha, c.usuario).arg(c.cus).arg(c.nivel).toStdString());
        // An allowed case announces no message, and the result must be true exactly when the
        // message is empty.
        if (!c.mensagem.isEmpty()) mensagens.esperar(c.mensagem);
        EXPECT_EQ(core::VALIDAR_ALTERACAO_ACESSO(c.modo, c.senha, c.usuario, c.cus, c.nivel), c.mensagem.isEmpty());
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
    }

    // a supervisor whose register row is cancelled is no supervisor
    executar("UPDATE SIS_SRS_USUARIO SET IDtRS = 3 WHERE CUS = 8");
    // With IDtRS now 3, user 8 gets past the employee check that stopped him in the table above
    // and reaches the supervisor check, where his 'X' row does not count.
    mensagens.esperar(core::MSG_SEM_CADASTRO_SUPERVISOR);
    EXPECT_FALSE(core::VALIDAR_ALTERACAO_ACESSO(2031, "", "", 8, 3));
}

}  // namespace
