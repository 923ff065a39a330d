// The mail screen as a user goes through it: the mailbox the login opens, reading, archiving and
// deleting, writing a message with each kind of sender, the checks before it is stored, the party
// search and the new contact's address.

#include "correio_teste.h"

#include "desk/SIS_FRMCORREIO.h"
#include "desk/telas.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMCORREIO;

namespace {

// Title expected on the boxes that ask for the subject or the text. The earlier checks, on
// recipient, party and contact, expect an empty title.
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Base of the screen tests. Each test gets a fixture of its own, prepares rows through the
// database helpers, drives the screen through control names and then compares both the screen and
// the tables.
class TelaCorreio : public correio_teste::Correio {
protected:
    // The base fixture is set up first, then the screens of both modules are registered, because
    // the tests fetch them from Registro by type or by name.
    void SetUp() override
    {
        correio_teste::Correio::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // The screen as the main window's mail button shows it.
    SIS_FRMCORREIO& peloBotao()
    {
        // The context is set before the screen is fetched, so that whatever runs while it loads
        // already finds CORREIO there.
        G_CONTEXTO = QStringLiteral("CORREIO");
        return Registro::tela<SIS_FRMCORREIO>();
    }

    // A message being written to TEC BRUNO, with the sender type chosen (none for nullptr).
    SIS_FRMCORREIO& anotando(const char* remetente)
    {
        // The process is chosen before the recipient and the sender type. A caller passes nullptr
        // to reach the checks with no sender type at all, or to choose one later.
        SIS_FRMCORREIO& t = peloBotao();
        escolherTexto(t, "CMBSEL", "ANOTAR MENSAGEM");
        escolherTexto(t, "CMBDESTINATARIO", "TEC BRUNO");
        if (remetente) escolherTexto(t, "CMBTIPO_REMETENTE", QString::fromUtf8(remetente));
        return t;
    }

    // Names of the visible buttons, in the fixed order of the list below and not in screen order,
    // so a whole set can be compared at once. isVisibleTo(&t) asks whether a button would show
    // once the form does, so the answer does not depend on the form being on display.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* b :
             {"BTENVIAR", "BTLER", "BTARQUIVAR", "BTEXCLUIR", "BtImp", "BTCANCELAR", "BTAJUDA", "BtSair"})
            if (t.controle(b)->isVisibleTo(&t)) r << b;
        return r;
    }

    // First column of the first row as text. Tests that need several columns join them in SQL with
    // CONCAT or CONCAT_WS and compare one string.
    static QString valor(const QString& sql, const Parametros& p = {}) { return consultar(sql, p).campo(0).texto(); }
};

// The login of a user with unread mail.
class LoginComCorreio : public TelaCorreio {
protected:
    // Prepares what the login goes through before it reaches the mail: the user's access row, the
    // module's version and the installation. The three messages then separate the conditions of
    // the list: unread for user 11, already read for user 11, and unread for user 12. The first is
    // the one that must appear.
    void SetUp() override
    {
        TelaCorreio::SetUp();
        QString senha = "segredo";
        executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SERV) "
            "VALUES (11, 'ana', ?, 2, '2026-12-10', 'E', 'S')",
            {core::EMBARALHAR_SENHA(senha)});
        // The version comes from the running program, so the row matches it whatever the build.
        executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES (1, 'OFICINA', 'N', 'E')");
        mensagem(11, 925, "1-NORMAL", "NOVA PARA ANA");
        mensagem(11, 926, "2-URGENTE", "LIDA PARA ANA");
        mensagem(12, 925, "1-NORMAL", "NOVA PARA BRUNO");
    }

    // What the mailbox showed while it was open, copied out because the login drives the screen
    // and the test has no hold on it. The -1 values remain if the screen did not open, and no
    // expectation matches them.
    struct Visto {
        QString processo, sel, visao, contagem, aviso;
        QStringList assuntos;
        long long cor = -1;
        int aba = -1;
    };

    // Logs in as ana and returns the picture of the mailbox taken on the way.
    Visto entrar()
    {
        Visto v;
        // The hook is registered before BTOK is clicked, since the mailbox opens during that
        // click. The cast relies on the name given here being that of SIS_FRMCORREIO.
        telas.aoAbrir("SIS_FRMCORREIO", [&v](Form& f) {
            auto& t = static_cast<SIS_FRMCORREIO&>(f);
            v.processo = t.LBLPROCESSO->text();
            v.sel = t.CMBSEL->text();
            v.visao = t.CMBOPCAO->text();
            v.contagem = t.LBLITENSELECIONADOS->text();
            v.aviso = t.LBLAJUDA->text();
            // Row 0 holds the headings, so messages start at row 1. Column 4 is the subject.
            for (int r = 1; r < t.GRIDCORREIO->Rows(); ++r) v.assuntos << t.GRIDCORREIO->TextMatrix(r, 4);
            // CellBackColor reads the current cell, so row and column have to be set first.
            t.GRIDCORREIO->setRow(1);
            t.GRIDCORREIO->setCol(3);
            v.cor = t.GRIDCORREIO->CellBackColor();
            v.aba = t.TABGERAL->Tab();
        });
        Form& l = Registro::telaPorNome("ABERTURA_SENHA");
        digitar(l, "TXTUSUARIO", "ana");
        digitar(l, "TXTSENHA", "segredo");
        clicar(l, "BTOK");
        return v;
    }
};

TEST_F(LoginComCorreio, UnreadMailOpensTheMailboxOfNewMessagesFirst)
{
    const Visto v = entrar();
    // Stops the test here if nothing was opened, because the next line reads element 0.
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMCORREIO");
    EXPECT_EQ(v.processo, "CONSULTAR");
    EXPECT_EQ(v.sel, "CONSULTAR MENSAGENS");
    EXPECT_EQ(v.visao, "MENSAGEM MOVAS");
    EXPECT_EQ(v.assuntos, QStringList({"NOVA PARA ANA"}));
    // Colours are red + 256 * green + 65536 * blue, so pure green is 65280.
    EXPECT_EQ(v.cor, 0 + 256 * 255);  // (0, 255, 0): "1-NORMAL"
    EXPECT_EQ(v.contagem, "Foram selecionados >> 1 Items");
    EXPECT_EQ(v.aviso, "TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER");
    EXPECT_EQ(v.aba, 5);
}

TEST_F(LoginComCorreio, WithoutTheConsultationProcessInTheCatalogueTheMailboxStillOpens)
{
    // The catalogue row supplies the text in CMBSEL, which falls back to "SEM PSE" without it. The
    // process label and the list do not depend on that row, so unread mail is still shown.
    executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 4890");
    const Visto v = entrar();
    EXPECT_EQ(v.processo, "CONSULTAR");
    EXPECT_EQ(v.sel, "SEM PSE");
    EXPECT_EQ(v.assuntos, QStringList({"NOVA PARA ANA"}));
}

TEST_F(TelaCorreio, TheMailButtonWithoutNewMailShowsTheStartPage)
{
    // A message exists but with status 926, already read. Having mail is therefore not enough to
    // open the list: it takes an unread one.
    mensagem(11, 926, "1-NORMAL", "LIDA");
    SIS_FRMCORREIO& t = peloBotao();
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 8);
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA");
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair"}));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"ANOTAR MENSAGEM", "CONSULTAR MENSAGENS", "REPARAR"}));
}

TEST_F(TelaCorreio, TheMailboxFollowsTheViewAndTheOrderChosen)
{
    // Stored with ZECA first and BIA second, the reverse of the order expected below, so a list in
    // plain insertion order would fail.
    mensagem(11, 925, "1-NORMAL", "DE ZECA", "ZECA");
    mensagem(11, 925, "2-URGENTE", "DE BIA", "BIA");
    // Gives each row a writer's name equal to its sender's name, since the ordering by EMITENTE
    // reads NOME_REDATOR, as the later update shows.
    executar("UPDATE sis_correio SET NOME_REDATOR = NOME_EMITENTE");
    SIS_FRMCORREIO& t = peloBotao();
    // Reads the grid again at each call, so the same lambda serves before and after every change
    // of order.
    auto assuntos = [&t] {
        QStringList r;
        for (int i = 1; i < t.GRIDCORREIO->Rows(); ++i) r << t.GRIDCORREIO->TextMatrix(i, 4);
        return r;
    };
    EXPECT_EQ(assuntos(), QStringList({"DE BIA", "DE ZECA"}));
    EXPECT_EQ(botoes(t), QStringList({"BtImp", "BTCANCELAR", "BTAJUDA", "BtSair"}));  // a list to print
    // Row 1 is "DE BIA", the urgent one. The login test reads the colour in column 3 and this one
    // in column 7, so the colour is not confined to a single cell.
    t.GRIDCORREIO->setRow(1);
    t.GRIDCORREIO->setCol(7);
    EXPECT_EQ(t.GRIDCORREIO->CellBackColor(), 128 + 256 * 255 + 65536 * 255);  // "2-URGENTE"
    escolherTexto(t, "CMBORDENAR", "EMISSÃO");
    escolherTexto(t, "CMBORDENAR", "EMITENTE");  // the writer's name, at once
    EXPECT_EQ(assuntos(), QStringList({"DE BIA", "DE ZECA"}));
    // Only the writer's name changes and the sender's name stays ZECA. "DE ZECA" can move ahead of
    // BIA only if the sort uses NOME_REDATOR, and only if choosing the order already selected runs
    // the query again.
    executar("UPDATE sis_correio SET NOME_REDATOR = 'A' WHERE ASSUNTO = 'DE ZECA'");
    escolherTexto(t, "CMBORDENAR", "EMITENTE");
    EXPECT_EQ(assuntos(), QStringList({"DE ZECA", "DE BIA"}));

    // an empty view counts nothing and says why it is empty
    escolherTexto(t, "CMBOPCAO", "MENSAGEM ARQUIVADAS");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 0 Items");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM ARQUIVADA NO MOMENTO"));
    // One row means the headings alone.
    EXPECT_EQ(t.GRIDCORREIO->Rows(), 1);
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BTAJUDA", "BtSair"}));  // nothing listed to print
}

TEST_F(TelaCorreio, ReadingAndArchivingMoveTheStatusAndWriteTheLog)
{
    // The status codes followed here are 925 for unread, 926 for read and 928 for archived. The
    // message goes through all three, and sis_correio_arqposicao keeps the moment of each step in
    // a single row.
    const long long nr = mensagem(11, 925, "1-NORMAL", "LER ISTO");
    SIS_FRMCORREIO& t = peloBotao();
    ASSERT_EQ(t.LBLPROCESSO->text(), "CONSULTAR");
    // The double click loads the message and moves the process from CONSULTAR to SEL, which is
    // what brings out the read, archive and delete buttons.
    duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLNR_MSG->text(), QString::number(nr));
    EXPECT_EQ(t.LBLASSUNTO->text(), "LER ISTO");
    EXPECT_EQ(t.LBLFCEMISSAO_CORREIO->text(), "TEC BRUNO-15/12/2026-08:00:00");
    EXPECT_EQ(botoes(t),
              QStringList({"BTLER", "BTARQUIVAR", "BTEXCLUIR", "BtImp", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    // printing a message is not offered yet, and the button says so without changing anything
    mensagens.esperar("AGUARDE EM BREVE -PROXIMAS VERSOES");
    clicar(t, "BtImp");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLNOME_DEST->text(), "SUP ANA") << "the recipient by name";
    EXPECT_EQ(t.LBLcUS_Dest->text(), "11");
    EXPECT_EQ(valor("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr}), "925");  // showing is not reading

    clicar(t, "BTLER");
    EXPECT_EQ(t.LBLPROCESSO->text(), "LER");
    // BTLER is gone once the message has been read, while archiving and deleting remain.
    EXPECT_EQ(botoes(t), QStringList({"BTARQUIVAR", "BTEXCLUIR", "BtImp", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(t.TXTASSUNTO->text(), "TEXTO");
    // drawn readable (not greyed) and unchangeable, under the caption of a message read
    EXPECT_TRUE(t.FRAMENSAGEM->isEnabled());
    EXPECT_TRUE(t.TXTASSUNTO->isEnabled());
    EXPECT_TRUE(t.TXTASSUNTO->isReadOnly());
    EXPECT_EQ(t.FRAREDACAO->title(), "MENSAGEM SELECIONADA");
    EXPECT_EQ(valor("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr}), "926");
    // GROUP_CONCAT would put a second log row after a comma, so this equality also proves that the
    // reading wrote one row.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONCAT_WS('|', DT_LER, HR_LER, SIT_REG)) FROM sis_correio_arqposicao "
                    "WHERE NR_MSG = ?",
                    {nr}),
              "2026-12-16|09:30:00|E");

    // read again later: the first reading stays; then archived
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(9, 45, 0)));
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "CONSULTAR MENSAGENS");
    // The message is now 926 and has left the view of unread ones, so it has to be looked for
    // among those read.
    escolherTexto(t, "CMBOPCAO", "MENSAGEM LIDAS");
    duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
    clicar(t, "BTLER");
    EXPECT_EQ(contar("sis_correio_arqposicao"), 1);
    EXPECT_EQ(valor("SELECT HR_LER FROM sis_correio_arqposicao WHERE NR_MSG = ?", {nr}), "09:30:00");
    clicar(t, "BTARQUIVAR");
    EXPECT_EQ(valor("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr}), "928");
    // Archiving fills DT_ARQ and HR_ARQ in the row the reading created and leaves the reading time
    // alone. CONCAT_WS skips nulls, so a missing date would shorten the string and fail.
    EXPECT_EQ(
        valor("SELECT CONCAT_WS('|', DT_LER, HR_LER, DT_ARQ, HR_ARQ) FROM sis_correio_arqposicao WHERE NR_MSG = ?",
              {nr}),
        "2026-12-16|09:30:00|2026-12-16|09:45:00");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");  // opened by the button and no new mail left
    EXPECT_TRUE(t.LBLNR_MSG->text().isEmpty());
}

TEST_F(TelaCorreio, PastMidnightTheLogAndANewMessageTakeTheNewDaysDateWithItsTime)
{
    // the program took its day at the start, the 16th; the clock has gone on past midnight
    G_DATA_HOJE = QStringLiteral("16/12/2026");
    // Both forms of the program's day stay on the 16th while the clock reads the 17th. Taking the
    // date from here and the time from the clock would give 2026-12-16 00:00:05, almost a day too
    // early.
    G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 5)));
    const long long lida = mensagem(11, 925, "1-NORMAL", "LER DEPOIS DA MEIA NOITE");
    const long long arquivada = mensagem(11, 925, "1-NORMAL", "ARQUIVAR SEM LER");
    SIS_FRMCORREIO& t = peloBotao();
    // Opens a message by its number. The row is found through its subject, because two messages
    // are listed and their order is not assumed.
    const auto abrir = [&](long long nr) {
        escolherTexto(t, "CMBSEL", "CONSULTAR MENSAGENS");
        escolherTexto(t, "CMBOPCAO", "MENSAGEM MOVAS");
        for (int r = 1; r < t.GRIDCORREIO->Rows(); ++r)
            if (t.GRIDCORREIO->TextMatrix(r, 4) ==
                valor("SELECT ASSUNTO FROM sis_correio WHERE NR_MSG = ?", {nr})) {
                duploCliqueGrade(t, "GRIDCORREIO", r, 0);
                return;
            }
        // FAIL returns from the lambda alone. The test goes on, and its later expectations may
        // fail as a consequence.
        FAIL() << "message " << nr << " not listed";
    };
    abrir(lida);
    clicar(t, "BTLER");
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', DT_LER, HR_LER) FROM sis_correio_arqposicao WHERE NR_MSG = ?", {lida}),
              "2026-12-17|00:00:05");
    clicar(t, "BTCANCELAR");
    // Moves the clock from 00:00:05 to 00:00:10, so the stamps of the reading and of the archiving
    // can be told apart.
    sistema::avancarRelogio(5);
    abrir(arquivada);
    clicar(t, "BTARQUIVAR");
    // archived with no reading logged: the archiving moment is the first logging
    EXPECT_EQ(
        valor("SELECT CONCAT_WS('|', DT_LER, HR_LER) FROM sis_correio_arqposicao WHERE NR_MSG = ?", {arquivada}),
        "2026-12-17|00:00:10");

    SIS_FRMCORREIO& a = anotando("USUARIO SELECIONADO");
    digitar(a, "TXTASSUNTOPRI", "NOVA DEPOIS DA MEIA NOITE");
    digitar(a, "TXTASSUNTO", "TEXTO");
    // The number is worked out before the click, since the insert uses up that key. The clock has
    // not moved since the archiving, hence 00:00:10 again below.
    mensagens.esperar(QStringLiteral("MENSAGEM Nº %1 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA")
                          .arg(proximaChave("sis_correio")));
    clicar(a, "BTENVIAR");
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', DT_EM, HR_EM) FROM sis_correio WHERE ASSUNTO = 'NOVA DEPOIS DA MEIA NOITE'"),
              "2026-12-17|00:00:10");
}

TEST_F(TelaCorreio, AReadingIsAllOrNothing)
{
    const long long nr = mensagem(11, 925, "1-NORMAL", "LER ISTO");
    SIS_FRMCORREIO& t = peloBotao();
    duploCliqueGrade(t, "GRIDCORREIO", 1, 0);

    // another workstation read it meanwhile: told so, nothing written
    executar("UPDATE sis_correio SET SPS = 928 WHERE NR_MSG = ?", {nr});
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BTLER");
    EXPECT_EQ(valor("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr}), "928");
    EXPECT_EQ(contar("sis_correio_arqposicao"), 0);

    // the log cannot be written: the status stays as it was
    executar("UPDATE sis_correio SET SPS = 925 WHERE NR_MSG = ?", {nr});
    // The list is chosen again and the message reopened, so that this attempt starts from a screen
    // in step with the restored status.
    escolherTexto(t, "CMBSEL", "CONSULTAR MENSAGENS");
    duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
    // With the report installed, the database error raised inside the click ends in an error
    // report and ProgramaEncerrado, both of which are expected below.
    core::INSTALAR_RELATORIO_ERROS();
    // Makes the log insert fail on the server, and nothing else. The reading then has one write
    // that could succeed and one that cannot.
    executar(
        "CREATE TRIGGER log_preso BEFORE INSERT ON sis_correio_arqposicao FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'log preso'");
    // Drops the trigger when the test leaves this scope, by whatever path. Left behind, it would
    // break the log in later tests that use the same database.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS log_preso"); }
    } remover;
    mensagens.esperarRelatorioErro(1, "S-0111-00008", "BTLER_Click ");
    EXPECT_THROW(clicar(t, "BTLER"), ProgramaEncerrado);
    // The status change and the log row stand or fall together: neither may remain when one of
    // them fails.
    EXPECT_EQ(valor("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr}), "925");
    EXPECT_EQ(contar("sis_correio_arqposicao"), 0);
}

TEST_F(TelaCorreio, DeletingMarksTheMessageOnlyWhenConfirmed)
{
    // One round per answer to the confirmation, with the SIT_REG expected afterwards. A deleted
    // message is marked X and its row stays in the table.
    struct Caso {
        int resposta;
        const char* situacao;
    };
    const Caso casos[] = {{RESP_NAO, "E"}, {RESP_SIM, "X"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Clears the previous round's rows, so that row 1 is the message just created.
        executar("DELETE FROM sis_correio");
        const long long arquivada = mensagem(11, 925, "1-NORMAL", "A ARQUIVAR", "AAA");
        const long long nr = mensagem(11, 925, "1-NORMAL", "B EXCLUIR", "BBB");
        SIS_FRMCORREIO& t = peloBotao();
        // an archive first leaves its status behind on the screen
        duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
        ASSERT_EQ(t.LBLNR_MSG->text(), QString::number(arquivada));
        clicar(t, "BTARQUIVAR");
        // The second message is still unread, so the screen goes back to the list and not to the
        // start page, and that message moves up to row 1.
        ASSERT_EQ(t.LBLPROCESSO->text(), "CONSULTAR");
        duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
        ASSERT_EQ(t.LBLNR_MSG->text(), QString::number(nr));
        mensagens.esperar("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?", SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        clicar(t, "BTEXCLUIR");
        // The status must still be 925. If the deletion reused the status left by the archiving,
        // the result would be 928X instead of 925X.
        EXPECT_EQ(valor("SELECT CONCAT(SPS, SIT_REG) FROM sis_correio WHERE NR_MSG = ?", {nr}),
                  QStringLiteral("925") + c.situacao);
        // Unloaded so that the next round starts from a newly loaded screen, without this one's
        // process or selection.
        t.Unload();
    }
}

TEST_F(TelaCorreio, AMessageToAnotherUserIsStoredAsWritten)
{
    SIS_FRMCORREIO& t = anotando(nullptr);
    EXPECT_EQ(botoes(t), QStringList({"BTENVIAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(itensCombo(t, "CMBDESTINATARIO"), QStringList({"SUP ANA", "TEC BRUNO"}));
    // Choosing the recipient by name puts the user code in this label, and that code is what is
    // stored as cUS_Dest.
    EXPECT_EQ(t.LBLCUS->text(), "12");
    escolherTexto(t, "CMBSTATUS_MSG", "2-URGENTE");
    EXPECT_EQ(t.LBLsMSG->text(), "2");
    escolherTexto(t, "CMBTIPO_REMETENTE", "USUARIO SELECIONADO");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    // a subject longer than its column is cut at the box, never refused by the database
    // a paste longer than the subject holds is cut at its 255 characters, and the user is told
    mensagens.esperar(ui::mensagemTextoCortado(255), ui::OK_SOMENTE | ui::EXCLAMACAO, ui::TITULO_TEXTO_CORTADO);
    // Of the 300 characters pasted, 255 stay and 45 are dropped. The box is cleared afterwards so
    // that the real subject starts empty.
    colar(t, "TXTASSUNTOPRI", QString(300, 'A'));
    EXPECT_EQ(t.TXTASSUNTOPRI->text().size(), 255);
    t.TXTASSUNTOPRI->clear();
    // The apostrophe here and the backslash in the text below would break or alter an SQL command
    // built by joining strings. Both must reach the table as typed.
    digitar(t, "TXTASSUNTOPRI", "CLIENTE D'AVILA");
    digitar(t, "TXTASSUNTO", "ver c:\\pasta");
    // the writer is told the number, recipient and status stored
    mensagens.esperar(QStringLiteral("MENSAGEM Nº %1 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA")
                          .arg(proximaChave("sis_correio")));
    clicar(t, "BTENVIAR");
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(contar("sis_correio"), 1);
    auto rs = consultar("SELECT * FROM sis_correio");
    EXPECT_EQ(rs["cUS_Dest"].inteiro(), 12);
    // The sender type decides IDtREMT: 1 for a selected user, 2 for a party and 3 for a new
    // contact, as the later tests confirm.
    EXPECT_EQ(rs["IDtREMT"].inteiro(), 1);
    // The writer is the user logged in, code 11. NOME_EMITENTE takes the selected user, who in
    // this test is also the recipient.
    EXPECT_EQ(rs["NOME_REDATOR"].texto(), "SUP ANA");
    EXPECT_EQ(rs["NOME_EMITENTE"].texto(), "TEC BRUNO");
    EXPECT_EQ(rs["ASSUNTO"].texto(), "CLIENTE D'AVILA");
    EXPECT_EQ(rs["TEXTO"].texto(), "VER C:\\PASTA");  // typed on the screen: upper case
    EXPECT_EQ(rs["sMSG"].inteiro(), 2);
    EXPECT_EQ(rs["CUS"].inteiro(), 11);
    EXPECT_EQ(rs["SPS"].inteiro(), 925);
    EXPECT_EQ(rs["DT_EM"].textoBruto(), "2026-12-16");
    EXPECT_EQ(rs["HR_EM"].texto(), "09:30:00");
    // A selected user brings no address, so these columns hold NULL, not zero or an empty string.
    for (const char* nulo : {"IDcep", "NUMERO", "COMPLEMENTO"}) EXPECT_TRUE(rs[nulo].ehNulo()) << nulo;
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaCorreio, TheChecksBeforeStoringInTheirOrder)
{
    using Preparo = std::function<void(SIS_FRMCORREIO&)>;
    // One row per check: the sender type and the preparation that lead to it, the box expected,
    // and the control and page that must come forward. Each preparation satisfies the checks
    // before its own and leaves that one unmet, which is what fixes the order.
    struct Caso {
        const char* nome;
        const char* remetente;
        Preparo preparo;
        const char* texto;
        int estilo;
        QString titulo;
        const char* foco;
        int aba;
    };
    const Preparo nada = [](SIS_FRMCORREIO&) {};
    const Caso casos[] = {
        {"no recipient",
         nullptr,
         [](SIS_FRMCORREIO& t) { clicar(t, "LBLDESTINATARIO"); },
         "FAVOR INFORMAR O DESTINATARIO",
         OK_SOMENTE,
         {},
         "CMBDESTINATARIO",
         3},
        {"a recipient typed, not chosen",
         nullptr,
         [](SIS_FRMCORREIO& t) {
             // anotando has already chosen TEC BRUNO, and a click on the label undoes that. Typing
             // the name back restores the text but not the code, so the screen has to tell the two
             // situations apart.
             clicar(t, "LBLDESTINATARIO");
             digitar(t, "CMBDESTINATARIO", "TEC BRUNO");
         },
         "FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO",
         OK_SOMENTE,
         {},
         "CMBDESTINATARIO",
         3},
        {"a party without its type",
         "RAZÃO SOCIAL",
         nada,
         "FAVOR INFORMAR O TIPO DA RAZAO SOCIAL",
         OK_SOMENTE,
         {},
         "CMBTIPORAZAO",
         1},
        {"a party type without the party",
         "RAZÃO SOCIAL",
         [](SIS_FRMCORREIO& t) { escolherTexto(t, "CMBTIPORAZAO", "CLIENTE"); },
         "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE",
         OK_SOMENTE,
         {},
         "TXTPESQUISA",
         1},
        {"a contact without its name",
         "NOVO CONTATO",
         nada,
         "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE",
         OK_SOMENTE,
         {},
         "TXTCONTATO",
         4},
        {"a contact without its telephone",
         "NOVO CONTATO",
         [](SIS_FRMCORREIO& t) { digitar(t, "TXTCONTATO", "JOANA"); },
         "FAVOR INFORMAR O TELEFONE PARA CONTATO",
         OK_SOMENTE,
         {},
         "MSKTEL",
         4},
        {"no sender type and no subject: its page comes forward", nullptr, nada,
         "FAVOR INFORMAR O ASSUNTO PRINCIPAL  !", INFORMACAO, ATENCAO, "TXTASSUNTOPRI", 2},
        {"no subject", "USUARIO SELECIONADO", nada, "FAVOR INFORMAR O ASSUNTO PRINCIPAL  !", INFORMACAO, ATENCAO,
         "TXTASSUNTOPRI", 2},
        {"no text", "USUARIO SELECIONADO", [](SIS_FRMCORREIO& t) { digitar(t, "TXTASSUNTOPRI", "ASSUNTO"); },
         "FAVOR INFORMAR A MENSAGEM  !", INFORMACAO, ATENCAO, "TXTASSUNTO", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SIS_FRMCORREIO& t = anotando(c.remetente);
        c.preparo(t);
        // Registered before the click, because the box comes up while BTENVIAR is being handled.
        mensagens.esperar(QString::fromUtf8(c.texto), c.estilo, c.titulo);
        clicar(t, "BTENVIAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        // A refused message stays in INCLUIR, so the user can complete it and send again.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
        // Ends the test if no control has the focus, since the lines below use the pointer.
        ASSERT_TRUE(t.controleComFoco());
        EXPECT_EQ(t.controleComFoco()->objectName(), c.foco);
        EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        EXPECT_TRUE(t.controleComFoco()->isVisibleTo(&t));
        EXPECT_EQ(contar("sis_correio"), 0);
        t.Unload();
        // Drops any expectation a failed case left unmet, so it does not spill over into the next
        // one.
        mensagens.limpar();
    }
}

TEST_F(TelaCorreio, APartySenderIsFoundPickedAndChosenAgain)
{
    SIS_FRMCORREIO& t = anotando("RAZÃO SOCIAL");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_EQ(itensCombo(t, "CMBTIPORAZAO"), QStringList({"CLIENTE", "FORNECEDOR", "FABRICANTE", "FUNCIONARIO"}));
    // The party type has to come before the search: without it, sending is refused. CLIENTE sets
    // type 1.
    escolherTexto(t, "CMBTIPORAZAO", "CLIENTE");
    EXPECT_EQ(t.LBLIDtRS->text(), "1");
    digitar(t, "TXTPESQUISA", "alfa");
    // Key 13 is Enter, which starts the search from any of the search boxes in this test.
    teclar(t, "TXTPESQUISA", 13);
    // Headings plus three parties. ASSERT stops the test before cells are read from rows that may
    // not exist.
    ASSERT_EQ(t.GRIDRAZAO->Rows(), 4);
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(1, 0), "300");
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(2, 1), "ALFA CAMPINAS");
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(2, 3), "19-3232.2000");
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(2, 7), "CNPJ -> 11.111.111/0002-22-IE -> 222.222");

    // by telephone: the customer's TELEFONE
    clicar(t, "OPTPESQFONE");
    EXPECT_TRUE(t.FRATELEFONE->isVisibleTo(&t));
    EXPECT_EQ(t.LBLMTEL->text(), "INFORME O FONE COMERCIAL E TECLE ENTER");
    digitar(t, "MSKFONE", "32321000");
    teclar(t, "MSKFONE", 13);
    ASSERT_EQ(t.GRIDRAZAO->Rows(), 2);
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(1, 0), "300");

    // by CNPJ, typed in its mask: a party the family's programs stored as bare digits too
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, SIT_REG) VALUES "
        "(310, 1, 3, 310, 'GAMA DIGITOS SA', 'J', '22222222000122', 'E')");
    clicar(t, "OPTPESQ_DOCUMENTO");
    for (const char* cnpj : {"11111111000222", "22222222000122"}) {
        // Choosing the document type again empties the mask, so the second number is not typed
        // over the first.
        escolherTexto(t, "CMBDOC", "CNPJ");  // an empty mask
        digitar(t, "MSKCNPJ", cnpj);
        teclar(t, "MSKCNPJ", 13);
        ASSERT_EQ(t.GRIDRAZAO->Rows(), 2) << cnpj;
        // Party 301 has its CNPJ stored with punctuation and party 310 as bare digits. The same
        // masked entry has to find both.
        EXPECT_EQ(t.GRIDRAZAO->TextMatrix(1, 0), QString::fromLatin1(cnpj[0] == '1' ? "301" : "310"));
    }
    EXPECT_TRUE(mensagens.consumido());

    clicar(t, "OPTPESQFONE");
    digitar(t, "MSKFONE", "32321000");
    teclar(t, "MSKFONE", 13);
    // Picking a row fills the party's code, name and document and sets G_CLASSE_RS, then hides the
    // search controls.
    clicarGrade(t, "GRIDRAZAO", 1, 1);
    EXPECT_EQ(t.LBLCRS->text(), "300");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "ALFA COMERCIO LTDA");
    EXPECT_EQ(t.LBLCNPJCPF->text(), "11.111.111/0001-11");
    EXPECT_EQ(G_CLASSE_RS, "J");
    for (const char* oculto : {"GRIDRAZAO", "FRAOPCSTRAZAO", "FRATELEFONE"}) EXPECT_FALSE(t.visivel(oculto)) << oculto;

    // a click on the name brings the search back, the message still being written
    clicar(t, "LBLRAZAOSOCIAL");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SELECIONANDO RAZAO");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_TRUE(t.FRAGRID->isVisibleTo(&t));
    EXPECT_TRUE(t.FRAOPCSTRAZAO->isVisibleTo(&t));
    // The code is emptied along with the return to the search, so the party given up does not stay
    // chosen.
    EXPECT_TRUE(t.LBLCRS->text().isEmpty());
    EXPECT_EQ(botoes(t), QStringList({"BTENVIAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    digitar(t, "TXTPESQUISA", "campinas");  // the search reads the legal name, not the branch's
    mensagens.esperar("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(t.GRIDRAZAO->Rows(), 1);
    // Removes "campinas" from the box before the next name is typed.
    clicar(t, "LBLLIMPARPESQUISA");
    digitar(t, "TXTPESQUISA", "beta");
    teclar(t, "TXTPESQUISA", 13);
    clicarGrade(t, "GRIDRAZAO", 1, 1);
    EXPECT_EQ(t.LBLCRS->text(), "302");
    // The class follows the party picked: J for 300 before, F for 302 now.
    EXPECT_EQ(G_CLASSE_RS, "F");
    // The subject and the text are on page 2, while the party search is on page 1.
    suporte::escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTASSUNTOPRI", "POSICAO");
    digitar(t, "TXTASSUNTO", "LIGAR");
    mensagens.esperar(QStringLiteral("MENSAGEM Nº %1 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA")
                          .arg(proximaChave("sis_correio")));
    clicar(t, "BTENVIAR");
    EXPECT_EQ(valor("SELECT CONCAT(IDtREMT, '|', cUS_Dest) FROM sis_correio"), "2|12");
}

TEST_F(TelaCorreio, ANewContactsAddressComesFromItsCityAndPostalCode)
{
    SIS_FRMCORREIO& t = anotando("NOVO CONTATO");
    EXPECT_EQ(t.TABGERAL->Tab(), 4);
    EXPECT_TRUE(t.TABGERAL->TabVisible(2));
    digitar(t, "TXTDDD", "019");
    // The name has an accent and an apostrophe, and the lookup of its state must cope with both.
    // Choosing the city fills the state and leaves the area code typed by the user.
    escolherTexto(t, "CMBCIDADE", "SANTA BÁRBARA D'OESTE");
    EXPECT_EQ(t.LBLUF->text(), "SP");
    EXPECT_EQ(t.TXTDDD->text(), "019");

    digitar(t, "TXTENDERECO", "RUA TYPED");
    teclar(t, "MSKCEP", 13);  // an empty box looks nothing up
    EXPECT_EQ(t.TXTENDERECO->text(), "RUA TYPED");
    EXPECT_EQ(t.LBLUF->text(), "SP");
    digitar(t, "MSKCEP", "99999999");
    teclar(t, "MSKCEP", 13);
    EXPECT_EQ(t.TXTENDERECO->text(), "RUA TYPED");  // unknown code: the typed address stays
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);

    // Puts back the blank mask and moves the cursor to its start, so the eight digits fill it from
    // the first position: 13000000 becomes 13000-000.
    t.MSKCEP->setTextValue(t.MSKCEP->textoVazio());
    t.MSKCEP->setCursorPosition(0);
    digitar(t, "MSKCEP", "13000000");
    EXPECT_EQ(t.MSKCEP->text(), "13000-000");
    teclar(t, "MSKCEP", 13);
    // A known code replaces what was there: the street typed, the city chosen and the area code,
    // from "019" to "19". The focus then goes to the number, which the code cannot supply.
    EXPECT_EQ(t.TXTENDERECO->text(), "RUA BARAO DE JAGUARA");
    EXPECT_EQ(t.TXTBAIRRO->text(), "CENTRO");
    EXPECT_EQ(t.CMBCIDADE->text(), "CAMPINAS");
    EXPECT_EQ(t.LBLUF->text(), "SP");
    EXPECT_EQ(t.TXTDDD->text(), "19");
    EXPECT_EQ(t.LBLIDcep->text(), "70");
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);

    digitar(t, "TXTNUMERO", "12");
    // Name and telephone are both required of a new contact, so they are filled before sending.
    digitar(t, "TXTCONTATO", "JOANA");
    digitar(t, "MSKTEL", "32320000");
    suporte::escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTASSUNTOPRI", "VISITA");
    digitar(t, "TXTASSUNTO", "AGENDAR");
    mensagens.esperar(QStringLiteral("MENSAGEM Nº %1 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA")
                          .arg(proximaChave("sis_correio")));
    clicar(t, "BTENVIAR");
    // Type 3 for a contact, the 70 from LBLIDcep and the number typed. A NULL among them would be
    // skipped by CONCAT_WS and leave fewer than three parts.
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', IDtREMT, IDcep, NUMERO) FROM sis_correio"), "3|70|12");
}

}  // namespace
