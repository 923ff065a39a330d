// The task manager as its users go through it: the start page, a task written step by step with
// the checks before it is stored, the recipient's lists, reading, archiving and deleting with the
// steps another workstation took first, an external action's forced task, the sheets prepared
// for printing, a peer's task about a party, and the screens its buttons open.

#include "tarefas_teste.h"

#include "desk/SIS_FRMGERSERV.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/passo_guardado.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMGERSERV;

namespace {

// Title of the boxes that ask for the task or its text; the two recipient checks expect an empty
// title instead.
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Colours are one number with red in the lowest byte, then green, then blue: 192 + 65280 +
// 12582912 = 12648384, a pale green. VERMELHO swaps the red and green parts.
constexpr long long VERDE = 192 + 256 * 255 + 65536 * 192;
constexpr long long VERMELHO = 255 + 256 * 192 + 65536 * 192;

// Fixture for the task manager. The tests lean on three stored tasks for user 12: 1 is new, 2 is
// read and 3 is archived. The column SPS carries that state as 850, 851 and 852, and a task
// written in a test becomes number 4. The helpers bring the form to a known state or read back
// what it shows, as plain lists that can be compared in one go.
class TelaTarefas : public tarefas_teste::Tarefas {
protected:
    void SetUp() override
    {
        tarefas_teste::Tarefas::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // Hands out the registered form. While it is loaded, repeated calls give the same one, so a
    // test may keep its reference and still call the helpers that fetch it again.
    static SIS_FRMGERSERV& tela() { return Registro::tela<SIS_FRMGERSERV>(); }

    // A new task for BRUNO LIMA, its kind chosen (none for nullptr) and its action.
    static SIS_FRMGERSERV& anotando(const char* tipo = nullptr, const char* acao = nullptr)
    {
        SIS_FRMGERSERV& t = tela();
        // The button comes first because it puts the form into its INCLUIR state, where the
        // recipient can be chosen.
        clicar(t, "BTANOTAR");
        escolherTexto(t, "CMBDESTINATARIO", "BRUNO LIMA");
        if (tipo) escolherTexto(t, QStringLiteral("CMBTIPOSERVIÇO"), QString::fromUtf8(tipo));
        // The action can only follow the kind, since choosing the kind fills this list. The
        // control is looked up by its accented name, while the member is spelt CMBACAO.
        if (acao) escolherTexto(t, QStringLiteral("CMBAÇÃO"), QString::fromUtf8(acao));
        return t;
    }

    // The recipient BRUNO LIMA (user 12) with a view listed.
    static SIS_FRMGERSERV& listando(const char* visao)
    {
        // The login must precede the view, because the lists show the tasks of the user signed in.
        // The login name TEC BRUNO differs from the recipient's name BRUNO LIMA, which lets the
        // printing test tell the two apart.
        entrarComo("12", "TEC BRUNO");
        SIS_FRMGERSERV& t = tela();
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8(visao));
        return t;
    }

    // The row of the list that shows task NR.
    static int linhaDa(const SIS_FRMGERSERV& t, long long nr)
    {
        // Row 0 is the heading and column 7 holds the task's number. A task that is not listed
        // gives -1, which callers pass straight on as a row, so ask only for tasks the view is
        // known to show.
        for (int r = 1; r < t.GRIDGERSERV->Rows(); ++r)
            if (t.GRIDGERSERV->TextMatrix(r, 7) == QString::number(nr)) return r;
        return -1;
    }

    // Names of the visible buttons in the order of the array below, not in their order on the
    // screen; expected lists must follow the array. A new button goes unnoticed until it is added
    // there.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* b : {"BTGERENTE", "BTANOTAR", "BtAlterar", "BTENVIAR", "BTCANCELAR", "BTARQUIVAR", "BtExcluir",
                              "BTLER", "BtImp", "BTAJUDA", "BTSAIR"})
            if (t.controle(b)->isVisibleTo(&t)) r << b;
        return r;
    }

    // Zero-based indexes of the pages that can be reached; which of them is in front is a separate
    // question, answered by Tab().
    static QList<int> abas(const SIS_FRMGERSERV& t)
    {
        QList<int> r;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) r << i;
        return r;
    }

    // Task numbers from top to bottom, so a comparison checks the order as well. A grid holding
    // only its heading gives an empty list.
    static QStringList numerosListados(const SIS_FRMGERSERV& t)
    {
        QStringList r;
        for (int i = 1; i < t.GRIDGERSERV->Rows(); ++i) r << t.GRIDGERSERV->TextMatrix(i, 7);
        return r;
    }

    // First column of the current row as text. The tests that expect a row to be gone count rows
    // with contar instead of reading a value.
    static QString valor(const QString& sql, const Parametros& p = {}) { return consultar(sql, p).campo(0).texto(); }
};

TEST_F(TelaTarefas, TheScreenOpensOnItsInformationPageWithTheViewsOffered)
{
    janelaPrincipal("11");
    clicar(Registro::tela<core::ABERTURA>(), "BTGERSERV");
    // back() on an empty list is undefined, so the test has to stop here if no screen was opened.
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMGERSERV");
    SIS_FRMGERSERV& t = tela();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));
    EXPECT_EQ(G_FORM_ATUAL, "GERSERV");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLCFS->text(), "222");
    // Page 8 is the information page, the only one reachable before a view or a new task is
    // chosen.
    EXPECT_EQ(abas(t), QList<int>({8}));
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLDADOS3"), "3-ABERTURA DE CHAMADO PARA ATENDIMENTO");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"GERENCIAR TAREFAS"}));
    EXPECT_TRUE(t.CMBOPCAO->isVisibleTo(&t));
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"), QStringList({"SERVIÇO NOVO", "SERVIÇO LIDOS", "SERVIÇO ARQUIVADO",
                                                      "SERVIÇO ANDAMENTO", "SERVIÇO PENDENTE"}));
    EXPECT_EQ(botoes(t), QStringList({"BTANOTAR", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    // a process chosen changes nothing
    escolherTexto(t, "CMBSEL", "GERENCIAR TAREFAS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.LBLPSE->text().isEmpty());
}

TEST_F(TelaTarefas, ANewTaskIsStoredAsWrittenAndLeavesNothingForTheNext)
{
    SIS_FRMGERSERV& t = tela();
    clicar(t, "BTANOTAR");
    EXPECT_EQ(abas(t), QList<int>({1, 2}));
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(botoes(t), QStringList({"BTENVIAR", "BTCANCELAR", "BTAJUDA"}));
    // CARLOS DIAS is offered although he has no code; that is noticed only when the task is sent.
    EXPECT_EQ(itensCombo(t, "CMBDESTINATARIO"), QStringList({"BRUNO LIMA", "CARLOS DIAS", "SUP ANA"}));
    EXPECT_EQ(itensCombo(t, "CMBTAREFA"), QStringList({"CONFERIR ESTOQUE", "LIMPEZA", "RETIRAR PEDIDO DE COMPRA"}));
    EXPECT_EQ(t.CMBPRESTA->text(), "FUNCIONARIO");
    EXPECT_FALSE(t.FRAREDACAO->isVisibleTo(&t));

    escolherTexto(t, "CMBDESTINATARIO", "BRUNO LIMA");
    EXPECT_EQ(t.LBLCODUSER->text(), "12");
    // Choosing the kind fills the list of actions and brings up the frame for writing, hidden
    // until now.
    escolherTexto(t, QStringLiteral("CMBTIPOSERVIÇO"), "INTERNO");
    EXPECT_TRUE(t.FRAREDACAO->isVisibleTo(&t));
    // The blank at the end of "ENTRAR CONTATO " belongs to the entry, and a test that selects it
    // has to write it too.
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBAÇÃO")), QStringList({"SERVIÇO INTERNO", "ENTRAR CONTATO ", "OUTROS"}));
    escolherTexto(t, QStringLiteral("CMBAÇÃO"), QStringLiteral("SERVIÇO INTERNO"));
    EXPECT_EQ(abas(t), QList<int>({0, 1, 2}));  // the instruction beside the task
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(t.FRASERVICOINTERNO->title(), QStringLiteral("SERVIÇO INTERNO"));
    clicar(t, "OPTSTATUSU");
    // The task and its text are on page 1, while the form still stands on page 2.
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBTAREFA", "LIMPEZA");
    EXPECT_EQ(t.LBLCODTAREFA->text(), "2");
    // Typed in small letters on purpose: the row read back below holds capitals.
    digitar(t, "TXTASSUNTO", "limpar a bancada 3");
    clicar(t, "BTENVIAR");

    auto rs = consultar("SELECT * FROM sis_gerserv WHERE NR_GERSERV = 4");
    // Without a row the column checks below would have nothing to read, so the test ends here.
    ASSERT_FALSE(rs.eof());
    // Column and expected content, compared as raw stored text: the date stands as 2026-12-16, not
    // in the day-first form the screen uses. SPS 850 makes it a new task for its recipient.
    const std::pair<const char*, const char*> colunas[] = {{"STATUS", "URGENTE"},
                                                           {"NOME_REDATOR", "SUP ANA"},
                                                           {"NOME_EMITENTE", "SUP ANA"},
                                                           {"NOME_USUARIO", "BRUNO LIMA"},
                                                           {"CF", "12"},
                                                           {"DT_EM", "2026-12-16"},
                                                           {"HORA", "09:30:00"},
                                                           {"TP_SERV", "INTERNO"},
                                                           {"ACAO", "SERVIÇO INTERNO"},
                                                           {"CODIGO_TAREFA", "2"},
                                                           {"TEXTO", "LIMPAR A BANCADA 3"},
                                                           {"SPS", "850"}};
    for (const auto& [coluna, esperado] : colunas)
        EXPECT_EQ(rs[coluna].textoBruto(), QString::fromUtf8(esperado)) << coluna;
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // The form keeps the stored task's number even though it has gone back to its start state.
    EXPECT_EQ(t.NR_GERSERV_ATUAL, 4);

    // the next task starts empty: no priority, action, task or text of the last one
    clicar(t, "BTANOTAR");
    EXPECT_FALSE(t.OPTSTATUSU->Value());
    EXPECT_EQ(t.CMBACAO->ListCount(), 0);
    EXPECT_TRUE(t.CMBTAREFA->text().isEmpty());
    EXPECT_TRUE(t.LBLCODTAREFA->text().isEmpty());
    EXPECT_TRUE(t.TXTASSUNTO->text().isEmpty());
    EXPECT_TRUE(t.CMBDESTINATARIO->text().isEmpty());
}

// Each of the first four cases supplies one thing more than the one before, so the message shows
// which check comes first. The last one reaches the text check by way of a forced task.
TEST_F(TelaTarefas, TheChecksBeforeStoringInTheirOrder)
{
    using Preparo = std::function<void(SIS_FRMGERSERV&)>;
    // A case prepares the form, then names the message with its style and title, and the control
    // and page that the refusal must leave in front.
    struct Caso {
        const char* nome;
        Preparo preparo;
        const char* texto;
        int estilo;
        QString titulo;
        const char* foco;
        int aba;
    };
    const Caso casos[] = {
        {"no recipient",
         [](SIS_FRMGERSERV& t) { clicar(t, "BTANOTAR"); },
         "FAVOR INFORMAR O DESTINATARIO",
         OK_SOMENTE,
         {},
         "CMBDESTINATARIO",
         2},
        {"a recipient without a code",
         [](SIS_FRMGERSERV& t) {
             clicar(t, "BTANOTAR");
             // He can be picked by name but brings no code, so the first check passes and the
             // second one stops the task.
             escolherTexto(t, "CMBDESTINATARIO", "CARLOS DIAS");
         },
         "FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO",
         OK_SOMENTE,
         {},
         "CMBDESTINATARIO",
         2},
        {"no task", [](SIS_FRMGERSERV&) { anotando(); }, "FAVOR INFORMAR A TAREFA  !", INFORMACAO, ATENCAO, "CMBTAREFA",
         1},
        {"no text",
         [](SIS_FRMGERSERV& t) {
             // With the recipient and the task given, only the text is left to complain about.
             anotando();
             escolherAba(t, "TABGERAL", 1);
             escolherTexto(t, "CMBTAREFA", "LIMPEZA");
         },
         "FAVOR INFORMAR A MENSAGEM  !", INFORMACAO, ATENCAO, "TXTASSUNTO", 1},
        // the order's frame hides the text: the check brings it forward
        {"an order pickup without its text",
         [](SIS_FRMGERSERV& t) {
             anotando("EXTERNO", "RETIRAR PEDIDO DE COMPRA");
             // Choosing this object fills in the task by itself and moves the focus to the order
             // number on page 2, so the refusal has to change the page to reach the text.
             escolherTexto(t, "CMBSERVSEL", "PEDIDO COMPRA");
         },
         "FAVOR INFORMAR A MENSAGEM  !", INFORMACAO, ATENCAO, "TXTASSUNTO", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SIS_FRMGERSERV& t = tela();
        c.preparo(t);
        // The box opens inside the click, so its text, style and title are announced first;
        // consumido() then tells whether it really came.
        mensagens.esperar(QString::fromUtf8(c.texto), c.estilo, c.titulo);
        clicar(t, "BTENVIAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        // A refusal leaves the form in INCLUIR, with the entries still there to be completed.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
        // The focus is used as a pointer from here on, so a missing one has to end the test.
        ASSERT_TRUE(t.controleComFoco());
        EXPECT_EQ(t.controleComFoco()->objectName(), c.foco);
        // Focus alone is not enough: the user must be able to type there, so the control also has
        // to be visible, enabled and on the page in front.
        EXPECT_TRUE(t.controleComFoco()->isVisibleTo(&t));
        EXPECT_TRUE(t.controleComFoco()->isEnabled());
        EXPECT_EQ(t.TABGERAL->Tab(), c.aba);
        // Still the three tasks of the fixture: the refused one was not written.
        EXPECT_EQ(contar("sis_gerserv"), 3);
        // The next case must begin with an unloaded form and no message left over, or entries from
        // this one could satisfy its checks.
        t.Unload();
        mensagens.limpar();
    }

    // recipient, task and text pass without a kind or an action
    SIS_FRMGERSERV& t = anotando();
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBTAREFA", "CONFERIR ESTOQUE");
    digitar(t, "TXTASSUNTO", "SEM TIPO");
    clicar(t, "BTENVIAR");
    // CONCAT_WS drops NULL arguments, so without the IFNULLs this row would read just "1". The
    // dashes show that kind, action and priority were stored as NULL; the 1 is the code of
    // CONFERIR ESTOQUE.
    EXPECT_EQ(
        valor("SELECT CONCAT_WS('|', IFNULL(TP_SERV, '-'), IFNULL(ACAO, '-'), IFNULL(STATUS, '-'), CODIGO_TAREFA) "
              "FROM sis_gerserv WHERE NR_GERSERV = 4"),
        "-|-|-|1");
}

TEST_F(TelaTarefas, TheRecipientReadsAndArchivesATask)
{
    SIS_FRMGERSERV& t = listando("SERVIÇO NOVO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(abas(t), QList<int>({5}));
    EXPECT_EQ(numerosListados(t), QStringList({"1"}));
    EXPECT_EQ(t.GRIDGERSERV->TextMatrix(1, 5), "NOVA MENSAGEM");
    EXPECT_EQ(t.LBLTELA->BackColor(), VERDE);
    EXPECT_EQ(t.LBLTELA->text(), "TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER");
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BtImp", "BTAJUDA"}));

    // A double click only previews: the message frame takes the place of the writing frame, and
    // BTLER joins the buttons.
    duploCliqueGrade(t, "GRIDGERSERV", 1, 0);
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_TRUE(t.FRAMSG->isVisibleTo(&t));
    EXPECT_FALSE(t.FRAANOTAR->isVisibleTo(&t));
    EXPECT_EQ(QStringList({t.LBLEMITENTE->text(), t.LBLASSUNTO->text(), t.LBLDATA->text(), t.LBLHORA->text(),
                           t.LBLREDATOR->text()}),
              QStringList({"SUP ANA", "SERVIÇO INTERNO", "15/12/2026", "08:00:00", "SUP ANA"}));
    // From this view a new task cannot be archived or deleted yet; those buttons follow once it
    // has been read.
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BTLER", "BtImp", "BTAJUDA"}));
    EXPECT_EQ(valor("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 1"), "850");  // a look is no reading

    // Reading is what moves the task from 850 to 851 and loads the whole of it into the form used
    // for writing.
    clicar(t, "BTLER");
    EXPECT_EQ(valor("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 1"), "851");
    EXPECT_EQ(t.LBLPROCESSO->text(), "LER");
    EXPECT_EQ(abas(t), QList<int>({1, 2}));
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_FALSE(t.FRAMSG->isVisibleTo(&t));
    EXPECT_EQ(t.CMBDESTINATARIO->text(), "BRUNO LIMA");
    EXPECT_EQ(t.CMBACAO->text(), QStringLiteral("SERVIÇO INTERNO"));
    EXPECT_TRUE(t.OPTSTATUSU->Value());
    EXPECT_EQ(t.CMBTAREFA->text(), "LIMPEZA");
    EXPECT_EQ(t.TXTASSUNTO->text(), "LIMPAR A BANCADA");
    // The writing form is reused for reading, so its frames are disabled to keep the stored task
    // from being edited.
    for (QWidget* w : std::initializer_list<QWidget*>{t.FRAANOTAR, t.FRAREDACAO, t.FRAASSUNTO})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BTARQUIVAR", "BtExcluir", "BtImp", "BTAJUDA"}));

    clicar(t, "BTARQUIVAR");
    EXPECT_EQ(valor("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 1"), "852");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    escolherTexto(t, "CMBOPCAO", "SERVIÇO PENDENTE");
    // Task 1 has just gone to 852 and left this list, which puts task 2 in row 1 for the double
    // click below.
    EXPECT_EQ(numerosListados(t), QStringList({"2"}));

    // archived from the list of read tasks, without reading it
    duploCliqueGrade(t, "GRIDGERSERV", 1, 0);
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BTARQUIVAR", "BtExcluir", "BTLER", "BtImp", "BTAJUDA"}));
    clicar(t, "BTARQUIVAR");
    EXPECT_EQ(valor("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 2"), "852");
}

// Both answers are tried on task 3, and the form returns to its start state either way.
TEST_F(TelaTarefas, AnArchivedTaskIsDeletedOnlyWhenConfirmed)
{
    struct Caso {
        int resposta;
        long long restam;
    };
    // No has to come before Yes: the second pass needs the row that the first one left in place.
    for (const Caso& c : {Caso{RESP_NAO, 1}, Caso{RESP_SIM, 0}}) {
        SCOPED_TRACE(c.resposta);
        SIS_FRMGERSERV& t = listando("SERVIÇO ARQUIVADO");
        ASSERT_EQ(numerosListados(t), QStringList({"3"}));
        duploCliqueGrade(t, "GRIDGERSERV", 1, 0);
        EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BtExcluir", "BTLER", "BtImp", "BTAJUDA"}));
        mensagens.esperar(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), SIM_NAO, QStringLiteral("ATENÇÃO"),
                          c.resposta);
        clicar(t, "BtExcluir");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("sis_gerserv", "NR_GERSERV = 3"), c.restam);
        // Tasks 1 and 2 must survive in both passes: 2 + 1 = 3 rows after No and 2 + 0 = 2 after
        // Yes.
        EXPECT_EQ(contar("sis_gerserv"), 2 + c.restam);
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        t.Unload();
        mensagens.limpar();
    }
}

TEST_F(TelaTarefas, AViewWithoutTasksSaysSoInRed)
{
    // This user has no tasks in the fixture's data, so the view comes up empty.
    entrarComo("13", "TEC CARLA");
    SIS_FRMGERSERV& t = tela();
    escolherTexto(t, "CMBOPCAO", "SERVIÇO NOVO");
    // Only the heading is left, so the count of an empty list is 1 and not 0.
    EXPECT_EQ(t.GRIDGERSERV->Rows(), 1);
    EXPECT_EQ(t.LBLTELA->BackColor(), VERMELHO);
    EXPECT_EQ(t.LBLTELA->text(), QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"));
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BTAJUDA"}));
    // With no tasks the heading is the only row to hit, and a double click on it must not open a
    // preview.
    duploCliqueGrade(t, "GRIDGERSERV", 0, 0);
    EXPECT_FALSE(t.FRAMSG->isVisibleTo(&t));

    // "SERVIÇO ANDAMENTO" keeps the line's text, only its colour tells
    escolherTexto(t, "CMBOPCAO", "SERVIÇO ANDAMENTO");
    EXPECT_EQ(t.LBLTELA->text(), QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"));
}

// Each step is written only if the task still has the status it was loaded with. The tests change
// the row between loading and clicking, then check that the other workstation's result stands.
TEST_F(TelaTarefas, AStepAnotherWorkstationTookFirstWritesNothing)
{
    struct Caso {
        const char* nome;
        const char* botao;
        const char* outra;  // what the other workstation did after the list was loaded
        // Status the row must still have afterwards, which is the one the other workstation set.
        long long depois;   // 0: gone
        const char* palavra;
    };
    // The first case is the subtle one: 851 is a status that may be archived, yet the step is
    // refused because the list was loaded with 850. Comparing with the loaded status, not just
    // with a permitted one, is what is tested here.
    const Caso casos[] = {
        {"read elsewhere, archived here", "BTARQUIVAR", "UPDATE sis_gerserv SET SPS = 851 WHERE NR_GERSERV = 1", 851,
         "INICIAR"},
        {"archived elsewhere, archived here", "BTARQUIVAR", "UPDATE sis_gerserv SET SPS = 852 WHERE NR_GERSERV = 1",
         852, "INICIAR"},
        {"archived elsewhere, read here", "BTLER", "UPDATE sis_gerserv SET SPS = 852 WHERE NR_GERSERV = 1", 852,
         "INFORMAR"},
        {"deleted elsewhere, archived here", "BTARQUIVAR", "DELETE FROM sis_gerserv WHERE NR_GERSERV = 1", 0,
         "INICIAR"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM sis_gerserv WHERE NR_GERSERV = 1");
        // The cases before may have changed or deleted task 1, so it is put back as new each time,
        // before the list is loaded.
        tarefa(1, 850, "URGENTE", "LIMPAR A BANCADA");
        SIS_FRMGERSERV& t = listando("SERVIÇO ANDAMENTO");
        // This view lists the tasks in all three states, so the row is looked up by number and not
        // assumed.
        duploCliqueGrade(t, "GRIDGERSERV", linhaDa(t, 1), 0);
        // It must happen after the selection and before the button: any earlier and the form would
        // load the changed row and find nothing amiss.
        executar(c.outra);
        mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(t, c.botao);
        EXPECT_TRUE(mensagens.consumido());
        if (c.depois) {
            EXPECT_EQ(valor("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 1"), QString::number(c.depois));
        } else {
            EXPECT_EQ(contar("sis_gerserv", "NR_GERSERV = 1"), 0);
        }
        // A refused archiving sends the form back to its start, whereas a refused reading stays
        // with the list.
        EXPECT_EQ(t.LBLPROCESSO->text(), c.palavra);
        t.Unload();
        mensagens.limpar();
    }
}

TEST_F(TelaTarefas, AnExternalActionsObjectShapesTheTask)
{
    SIS_FRMGERSERV& t = anotando("EXTERNO", "RETIRAR PEDIDO DE COMPRA");
    EXPECT_EQ(itensCombo(t, "CMBSERVSEL"), QStringList({"PEDIDO COMPRA", "FORNECEDOR", "FABRICANTE"}));
    // The page with the task stays hidden until an object is chosen, because the object may decide
    // the task.
    EXPECT_EQ(abas(t), QList<int>({2}));

    escolherTexto(t, "CMBSERVSEL", "PEDIDO COMPRA");
    EXPECT_EQ(t.CMBTAREFA->text(), "RETIRAR PEDIDO DE COMPRA");
    EXPECT_EQ(t.LBLCODTAREFA->text(), "3");
    // The object dictates the task, so the user may not change it while this object is selected.
    EXPECT_FALSE(t.CMBTAREFA->isEnabled());
    EXPECT_TRUE(t.FRAPEDIDO->isVisibleTo(&t));
    EXPECT_EQ(t.controleComFoco(), t.TXTPEDIDO);
    EXPECT_TRUE(t.TXTPEDIDO->text().isEmpty());
    // This field turns its input into capitals as well: "p 4711" becomes "P 4711".
    digitar(t, "TXTPEDIDO", "p 4711");
    teclar(t, "TXTPEDIDO", 13);  // Enter does nothing here
    EXPECT_EQ(t.TXTPEDIDO->text(), "P 4711");

    // a supplier as the object: the party frame in front, its kind set
    escolherTexto(t, "CMBSERVSEL", "FORNECEDOR");
    EXPECT_EQ(abas(t), QList<int>({0, 1, 2}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
    EXPECT_EQ(t.CMBTIPO->text(), "FORNECEDOR");
    EXPECT_FALSE(t.FRAPEDIDO->isVisibleTo(&t));
    // The order number belonged to the previous object and must not be stored with a supplier.
    EXPECT_TRUE(t.TXTPEDIDO->text().isEmpty());

    // another action frees the task the object forced
    escolherAba(t, "TABGERAL", 2);
    escolherTexto(t, QStringLiteral("CMBAÇÃO"), "OUTROS");
    EXPECT_TRUE(t.CMBTAREFA->isEnabled());
    EXPECT_TRUE(t.CMBTAREFA->text().isEmpty());
    EXPECT_EQ(t.FRASERVICOINTERNO->title(), "OUTROS");
    EXPECT_FALSE(t.CMBSERVSEL->isVisibleTo(&t));

    // the forced task is stored with its code
    escolherTexto(t, QStringLiteral("CMBAÇÃO"), "ENTREGAR/RETIRAR RMA");
    escolherTexto(t, "CMBSERVSEL", "RMA");
    // The forced name has no catalogue entry, so its code is 0. That still counts as a task: the
    // check that follows asks for the text.
    EXPECT_EQ(t.LBLCODTAREFA->text(), "0");  // not in the catalogue
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), INFORMACAO, ATENCAO);
    // The first sending is refused and brings the text field forward, which lets the text be typed
    // without changing the page; the second one stores the task.
    clicar(t, "BTENVIAR");
    digitar(t, "TXTASSUNTO", "RMA DO CLIENTE");
    clicar(t, "BTENVIAR");
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', TP_SERV, ACAO, CODIGO_TAREFA, TEXTO) FROM sis_gerserv WHERE NR_GERSERV = 4"),
              "EXTERNO|ENTREGAR/RETIRAR RMA|0|RMA DO CLIENTE");
}

TEST_F(TelaTarefas, PrintingPreparesThisWorkstationsSheetsOnly)
{
    // Sheets are kept per workstation. Row 90 belongs to another one and has to survive every
    // printing here; row 91 is an old one of this workstation and is replaced once printing is
    // confirmed.
    executar(
        "INSERT INTO imprcorreio (NR_MSG, ASSUNTO, COMPUTADOR) VALUES (90, 'DA OUTRA', 'ESTACAO02'), "
        "(91, 'ANTIGA DESTA', 'ESTACAO01')");
    // Reads this workstation's sheets as one string each. Missing status values show as dashes,
    // but a NULL date or time is skipped by CONCAT_WS, so the old sheet reads "91|-|-" with
    // nothing after it.
    auto folhas = [] {
        QStringList r;
        for (auto rs =
                 consultar("SELECT CONCAT_WS('|', NR_MSG, IFNULL(STATUS, '-'), IFNULL(SIT_SERV, '-'), DT_EM, HORA) "
                           "AS L FROM imprcorreio WHERE COMPUTADOR = 'ESTACAO01'");
             !rs.eof(); rs.moveNext())
            r << rs["L"].texto();
        return r;
    };
    const QString pergunta = QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?");

    // No: nothing changes, the button goes
    SIS_FRMGERSERV& t = listando("SERVIÇO ANDAMENTO");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_NAO);
    clicar(t, "BtImp");
    EXPECT_FALSE(t.BtImp->isVisibleTo(&t));
    // The old sheet is still there, so the clearing must wait for the answer.
    EXPECT_EQ(folhas(), QStringList({"91|-|-"}));

    // the list: one sheet a listed task, in its order
    escolherTexto(t, "CMBOPCAO", "SERVIÇO ANDAMENTO");
    const QStringList listados = numerosListados(t);
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    clicar(t, "BtImp");
    QStringList esperadas;
    // Sheets from the list carry each task's own date and time; task 1, for example, gives
    // "1|URGENTE|E|2026-12-15|08:00:00".
    for (const QString& nr : listados)
        esperadas << nr + (nr == "1" ? "|URGENTE|E" : nr == "2" ? "|NORMAL|-" : "|IMEDIATO|-") + "|2026-12-15|08:00:00";
    EXPECT_EQ(folhas(), esperadas);
    EXPECT_EQ(valor("SELECT ASSUNTO FROM imprcorreio WHERE COMPUTADOR = 'ESTACAO02'"), "DA OUTRA");
    // and the sheet is printed: one block a task, in the list's order
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    QStringList tarefas;
    for (const auto& pg : impressoras.ultimo().paginas)
        for (int i = 0; i < pg.linhas(); ++i)
            if (pg.texto(i).startsWith(QLatin1String("0:TAREFA .:"))) tarefas << pg.texto(i).section(':', 3).trimmed();
    EXPECT_EQ(tarefas, listados);
    EXPECT_TRUE(impressoras.ultimo().paginas[0].texto(0).startsWith(QStringLiteral("0:FORMULÁRIO DE TAREFAS")));

    // the task shown: one sheet, dated the day and time of printing
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(10, 15, 0)));
    duploCliqueGrade(t, "GRIDGERSERV", linhaDa(t, 2), 0);
    // Once the task is opened, the same print button prepares that task alone instead of the list.
    clicar(t, "BTLER");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    clicar(t, "BtImp");
    // The sheets of the list are gone: each confirmed printing replaces what this workstation had
    // prepared before.
    EXPECT_EQ(folhas(), QStringList({"2|NORMAL|-|2026-12-16|10:15:00"}));
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    QStringList folha;
    for (int i = 0; i < impressoras.ultimo().paginas[0].linhas(); ++i)
        folha << impressoras.ultimo().paginas[0].texto(i);
    EXPECT_TRUE(folha.contains("0:TAREFA .: | 24:2")) << folha.join('\n').toStdString();
    EXPECT_TRUE(folha.contains("0:DESTINATARIO .: | 24:BRUNO LIMA")) << folha.join('\n').toStdString();
    // the task's writer and date are its own; who prints it, and when, is said as such
    EXPECT_TRUE(folha.contains("0:REDATOR .: | 24:SUP ANA")) << folha.join('\n').toStdString();
    EXPECT_TRUE(folha.contains("0:EMITENTE .: | 24:SUP ANA")) << folha.join('\n').toStdString();
    EXPECT_TRUE(folha.contains("0:DATA / HORA .: | 24:15/12/2026  08:00:00")) << folha.join('\n').toStdString();
    EXPECT_TRUE(folha.contains("0:IMPRESSO POR .: | 24:TEC BRUNO  EM 16/12/2026  10:15:00"))
        << folha.join('\n').toStdString();
    EXPECT_TRUE(folha.contains("0:CONFERIR AS PECAS")) << folha.join('\n').toStdString();
    // The prepared row and the paper differ on purpose: NOME_REDATOR in the row is the user
    // printing, TEC BRUNO, while the paper names SUP ANA as the task's writer.
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', CF, NOME_REDATOR, NOME_USUARIO, ASSUNTO, TEXTO) FROM imprcorreio "
                    "WHERE COMPUTADOR = 'ESTACAO01'"),
              QStringLiteral("12|TEC BRUNO|BRUNO LIMA|SERVIÇO INTERNO|CONFERIR AS PECAS"));
    EXPECT_EQ(contar("imprcorreio", "COMPUTADOR = 'ESTACAO02'"), 1);
}

TEST_F(TelaTarefas, APeersTaskAboutAPartyShowsItsAddress)
{
    // Party written into the task, and the details the form must then show for it.
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* razao;
        // Null for the employee and the manufacturer, whose details have to appear without this
        // value.
        Valor crs;
        QStringList esperado;  // address, district, city, e-mail, mobile
    };
    const Caso casos[] = {
        {"supplier",
         "FORNECEDOR",
         "ALFA PECAS",
         400,
         {"AV DAS PECAS", "DISTRITO", "CAMPINAS", "PECAS@ALFA.COM", "98888.4040"}},
        {"employee",
         "FUNCIONARIO",
         "BRUNO LIMA",
         Valor(),
         {"RUA DAS FLORES", "CENTRO", "CAMPINAS", "BRUNO@OFICINA.COM", "99999.1111"}},
        {"carrier",
         "TRANSPORTADORA",
         "TRANS RAPIDO",
         500,
         {"RODOVIA 1", "INDUSTRIAL", "CAMPINAS", "FRETE@RAPIDO.COM", "97777.5050"}},
        {"manufacturer: its e-mail only", "FABRICANTE", "ACME", Valor(), {"", "", "", "SUPORTE@ACME.COM", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // One task serves all the cases. Task 2 is already read, which makes it row 1 of the view
        // opened next.
        executar("UPDATE sis_gerserv SET TIPO_RS = ?, RAZAO_SOCIAL = ?, CRS = ? WHERE NR_GERSERV = 2",
                 {c.tipo, c.razao, c.crs});
        SIS_FRMGERSERV& t = listando("SERVIÇO LIDOS");
        duploCliqueGrade(t, "GRIDGERSERV", 1, 0);
        clicar(t, "BTLER");
        // Page 0 is offered because the task names a party, but page 2 stays in front, so it has
        // to be chosen before looking at the details.
        EXPECT_EQ(abas(t), QList<int>({0, 1, 2}));
        EXPECT_EQ(t.TABGERAL->Tab(), 2);
        escolherAba(t, "TABGERAL", 0);
        EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
        EXPECT_FALSE(t.FRARAZAOSOCIAL->isEnabled());
        // The frame for contacts typed by hand is the alternative to this one and stays hidden for
        // registered parties.
        EXPECT_FALSE(t.FRACONTATO->isVisibleTo(&t));
        EXPECT_EQ(t.CMBTIPO->text(), c.tipo);
        EXPECT_EQ(t.CMBRAZAOSOCIAL->text(), c.razao);
        EXPECT_EQ(QStringList({t.LBLENDERECO->text(), t.LBLBAIRRO->text(), t.LBLCIDADE->text(), t.LBLemail->text(),
                               t.LBLCELULAR->text()}),
                  c.esperado);
        t.Unload();
    }

    // a contact typed by hand
    executar(
        "UPDATE sis_gerserv SET TIPO_RS = 'NOVO', RAZAO_SOCIAL = 'JOSE DA SILVA', ENDERECO = 'RUA DOIS', "
        "FONE = '3232.7777', CIDADE = 'CAMPINAS', UF = 'SP' WHERE NR_GERSERV = 2");
    // Here the address comes from the task's own columns. CRS is still null from the last case,
    // since the update above does not set it.
    SIS_FRMGERSERV& t = listando("SERVIÇO LIDOS");
    duploCliqueGrade(t, "GRIDGERSERV", 1, 0);
    clicar(t, "BTLER");
    escolherAba(t, "TABGERAL", 0);
    EXPECT_TRUE(t.FRACONTATO->isVisibleTo(&t));
    EXPECT_FALSE(t.FRACONTATO->isEnabled());
    EXPECT_EQ(QStringList({t.TXTCONTATO->text(), t.TXTENDERECO->text(), t.MSKTEL->text(), t.CMBCIDADE->text(),
                           t.LBLUF->text()}),
              QStringList({"JOSE DA SILVA", "RUA DOIS", "3232.7777", "CAMPINAS", "SP"}));
}

TEST_F(TelaTarefas, TheButtonsOpenTheirScreens)
{
    // A button, the screen it must open and the context it hands over.
    struct Caso {
        const char* controle;
        const char* tela;
        const char* contexto;  // nullptr: nothing handed over
    };
    const Caso casos[] = {
        {"BtCliente", "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV", "GERSERV"},
        {"BTFABRICANTE", "ESTOQUE_FRMCADASTRO_FABRICANTE", "GERSERV"},
        {"BTFORNECEDOR", "SIS_FRMCADASTRO_FORNECEDOR", "GERSERV"},
        {"BTTAREFA", "SIS_FRMCADASTRO_TAREFA", nullptr},
        {"BTAJUDA", "SIS_FRMAJUDA", nullptr},
    };
    // the help dialog's form and its status lookup, which it lists at its start
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9989, 98012, 'STATUS', 'E')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        // This action offers all the buttons tried here except BTTAREFA, which is on page 1.
        SIS_FRMGERSERV& t = anotando("INTERNO", "ENTRAR CONTATO ");
        if (QLatin1String(c.controle) == QLatin1String("BTTAREFA")) escolherAba(t, "TABGERAL", 1);
        // Marker values: a button that hands nothing over must leave "ANTES" in place, while the
        // others set the context to GERSERV and empty the process.
        G_CONTEXTO = "ANTES";
        G_PROCESSO = "ANTES";
        // Forgets the screens opened so far, so that exactly one entry, the one from this click,
        // is left to check.
        telas.limpar();
        clicar(t, c.controle);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, c.tela);
        EXPECT_TRUE(telas.aberturas()[0].modal);
        EXPECT_EQ(telas.aberturas()[0].contexto, c.contexto ? c.contexto : "ANTES");
        if (c.contexto) {
            EXPECT_EQ(telas.aberturas()[0].processo, "");
        }
        // The opened screen is removed as well as the form, so that no instance of it is carried
        // into the next case.
        delete Registro::porNome(c.tela);
        t.Unload();
    }

    // the pop-up menu on the window's background
    SIS_FRMGERSERV& t = tela();
    telas.limpar();
    // The choice is lined up before the click, because the menu is answered while the click is
    // being handled.
    menus.escolher("MNU_FRMCADTAREFA", "MNUCAD_TAREFA_GERSERV");
    clicarFundo(t, 2);
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMCADASTRO_TAREFA");
}

}  // namespace
