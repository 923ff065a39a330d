// The task manager's rules at the procedures: the new task's number and columns, the guarded
// read and archive steps, the lists by view and order, one task as the screen shows it, the party
// address from each register, the lists of a new task and the print table kept per workstation.

#include "tarefas_teste.h"

#include "support/outra_estacao.h"

#include "desk/imprcorreio.h"
#include "desk/tarefas.h"

#include "core/passo_guardado.h"

#include "platform/erro.h"

using namespace desk;
using namespace suporte;
using plataforma::Valor;

namespace {

// Checks the task procedures from saving a task to printing it, against the fixture's three tasks
// for recipient 12: task 1 new (850), task 2 read (851) and task 3 archived (852). Those codes
// decide which view lists a task and whether a reading or archiving step may still be written.
// Printing goes through rows stored per workstation in imprcorreio, which the form is then printed
// from. Two tests install a database trigger to force a failing insert and drop it in a
// destructor, so that it goes away however the test ends.
class TarefasProc : public tarefas_teste::Tarefas {
protected:
    // A complete task that can be saved as it is. Tests that need an empty or wrong value start
    // from it and change just that field.
    static NovaTarefa nova(const char* texto = "LIMPAR O ESTOQUE")
    {
        NovaTarefa t;
        t.STATUS = "URGENTE";
        t.NOME_REDATOR = "SUP ANA";
        t.NOME_USUARIO = "BRUNO LIMA";
        t.CF = "12";
        t.TP_SERV = "INTERNO";
        t.ACAO = "SERVIÇO INTERNO";
        t.CODIGO_TAREFA = "2";
        t.TEXTO = QString::fromUtf8(texto);
        t.DT_EM = QDate(2026, 12, 16);
        t.HORA = QTime(9, 30, 5);
        return t;
    }
    // Reads the status straight from the table. It is meant for tasks that exist: where a case
    // expects none, the rows are counted instead.
    static long long sps(long long nr)
    {
        return consultar("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = ?", {nr})["SPS"].inteiro();
    }
};

// Keeps the order of the list, because the tests compare the sorting as well as the tasks found.
QStringList numeros(const std::vector<LinhaTarefa>& linhas)
{
    QStringList r;
    for (const LinhaTarefa& l : linhas) r << l.NR_GERSERV;
    return r;
}

TEST_F(TarefasProc, ANewTaskTakesTheNextNumberAtNewAndStoresEmptyFieldsAsNull)
{
    // The fixture's highest number is 3, so this one becomes 4. The apostrophe, percent sign and
    // underscores mean something in SQL text or patterns and must be stored as typed.
    EXPECT_EQ(INCLUIR_GERSERV(nova("D'AVILA 100% _OK_")), 4);
    auto rs = consultar("SELECT * FROM sis_gerserv WHERE NR_GERSERV = 4");
    // Nobody sets NOME_EMITENTE in nova(): the procedure fills it with the writer's name. The
    // values are compared as raw text, so the date is written year first.
    const std::pair<const char*, const char*> colunas[] = {{"STATUS", "URGENTE"},
                                                           {"NOME_REDATOR", "SUP ANA"},
                                                           {"NOME_EMITENTE", "SUP ANA"},
                                                           {"NOME_USUARIO", "BRUNO LIMA"},
                                                           {"CF", "12"},
                                                           {"DT_EM", "2026-12-16"},
                                                           {"HORA", "09:30:05"},
                                                           {"TP_SERV", "INTERNO"},
                                                           {"ACAO", "SERVIÇO INTERNO"},
                                                           {"CODIGO_TAREFA", "2"},
                                                           {"TEXTO", "D'AVILA 100% _OK_"},
                                                           {"SPS", "850"}};
    for (const auto& [coluna, valor] : colunas) EXPECT_EQ(rs[coluna].textoBruto(), QString::fromUtf8(valor)) << coluna;
    // The raw text alone would also match a date kept as text, so the column's type is checked as
    // well.
    EXPECT_EQ(rs["DT_EM"].tipo(), Valor::Tipo::Data);

    // no priority, kind, action, task or text: Null, never empty texts
    NovaTarefa vazia = nova("");
    vazia.STATUS = vazia.TP_SERV = vazia.ACAO = vazia.CODIGO_TAREFA = "";
    EXPECT_EQ(INCLUIR_GERSERV(vazia), 5);
    rs = consultar("SELECT * FROM sis_gerserv WHERE NR_GERSERV = 5");
    for (const char* nulo : {"STATUS", "TP_SERV", "ACAO", "CODIGO_TAREFA", "TEXTO"})
        EXPECT_TRUE(rs[nulo].ehNulo()) << nulo;
    // Without a priority or a kind the task still starts as new, at 850.
    EXPECT_EQ(rs["SPS"].inteiro(), 850);

    // the highest number deleted is the next one; an empty table starts at 1
    EXCLUIR_GERSERV(5);
    EXPECT_EQ(INCLUIR_GERSERV(nova()), 5);
    executar("DELETE FROM sis_gerserv");
    EXPECT_EQ(INCLUIR_GERSERV(nova()), 1);

    // a recipient code that is no number is refused, not stored as 0 or Null
    NovaTarefa errada = nova();
    errada.CF = "12A";
    EXPECT_THROW(INCLUIR_GERSERV(errada), plataforma::ErroExecucao);
    // The table was emptied above and has received one task since. The refused one did not add a
    // second.
    EXPECT_EQ(contar("sis_gerserv"), 1);
}

TEST_F(TarefasProc, TwoWorkstationsSavingAtOnceGetTwoNumbers)
{
    // Both numbers are compared after the block has ended the other station. The other station is
    // expected to get 4 and this one 5, and the text read at 5 shows that neither save overwrote
    // the other.
    long long primeiro = 0;
    long long segundo = 0;
    {
        suporte::OutraEstacao outra([&] { primeiro = INCLUIR_GERSERV(nova("DA OUTRA")); });
        segundo = INCLUIR_GERSERV(nova("DESTA"));
    }
    EXPECT_EQ(primeiro, 4);
    EXPECT_EQ(segundo, 5);
    EXPECT_EQ(consultar("SELECT TEXTO FROM sis_gerserv WHERE NR_GERSERV = 5")["TEXTO"].texto(), "DESTA");
}

// A number stored by a writer outside the numbering lock is an error, never a save that silently
// did not happen.
TEST_F(TarefasProc, ANumberTakenMeanwhileIsAnErrorAndWritesNothing)
{
    // The trigger turns any new number into 2, which task 2 already has, so the insert meets a
    // number in use just as if another writer had taken it.
    executar("CREATE TRIGGER numero_tomado BEFORE INSERT ON sis_gerserv FOR EACH ROW SET NEW.NR_GERSERV = 2");
    // Drops the trigger even when an exception leaves the test. Left in place, it would go on
    // forcing the number 2 on later inserts into the table.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS numero_tomado"); }
    } remover;
    EXPECT_THROW(INCLUIR_GERSERV(nova()), plataforma::ErroExecucao);
    EXPECT_EQ(contar("sis_gerserv"), 3);
    // Task 2 keeps its own text: the colliding save neither replaced nor changed it.
    EXPECT_EQ(consultar("SELECT TEXTO FROM sis_gerserv WHERE NR_GERSERV = 2")["TEXTO"].texto(), "CONFERIR AS PECAS");
}

TEST_F(TarefasProc, ReadingAndArchivingWriteOnlyWhileTheTaskStandsAtTheStatusShown)
{
    struct Caso {
        const char* nome;
        long long nr;
        const char* acao;
        Valor mostrado;
        bool gravado;
        long long depois;  // 0: the task is gone
    };
    // LER leads to 851 and ARQUIVAR to 852, but only if the status shown to the user is still the
    // stored one. Task 1 stands at 850, so archiving it with 851 shown writes nothing and it stays
    // at 850. An archived task may be read again, from 852 back to 851.
    const Caso casos[] = {
        {"new task read", 1, "LER", 850, true, 851},
        {"archived task read again", 3, "LER", 852, true, 851},
        {"read task archived", 2, "ARQUIVAR", 851, true, 852},
        {"archived elsewhere after it was listed", 1, "ARQUIVAR", 851, false, 850},
        {"read elsewhere after it was listed", 1, "LER", 852, false, 850},
        {"deleted elsewhere", 7, "ARQUIVAR", 850, false, 0},
        {"no status step", 1, "INCLUIR", 850, false, 850},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the three tasks back to 850, 851 and 852 before each case, since the earlier cases
        // move them.
        executar("UPDATE sis_gerserv SET SPS = CASE NR_GERSERV WHEN 1 THEN 850 WHEN 2 THEN 851 ELSE 852 END");
        mensagens.limpar();
        // A refused step tells the user that the status has changed. INCLUIR is no status step and
        // is turned down without a message, so none is expected for it.
        if (!c.gravado && QLatin1String(c.acao) != QLatin1String("INCLUIR"))
            mensagens.esperar(core::MSG_STATUS_ALTERADO, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                              QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(GRAVAR_STATUS_GERSERV(c.nr, c.acao, c.mostrado), c.gravado);
        // Holds if the message expected above has been shown. In the cases that expect none there
        // is nothing left to wait for.
        EXPECT_TRUE(mensagens.consumido());
        if (c.depois) {
            EXPECT_EQ(sps(c.nr), c.depois);
        } else {
            // Task 7 is not in the table to begin with. The step must not create it either.
            EXPECT_EQ(contar("sis_gerserv", "NR_GERSERV = ?", {c.nr}), 0);
        }
    }
}

TEST_F(TarefasProc, TheListsShowTheUsersTasksOfTheViewInTheOrderChosen)
{
    // a row as the grid shows it: an archived task has no situation text
    QMap<QString, QStringList> porNumero;
    // Rows are looked up by task number here, so these checks do not depend on the sorting tested
    // below.
    for (const LinhaTarefa& l : CARREGAR_LISTA_GERSERV({"12", "SERVIÇO ANDAMENTO", "NOME"}))
        porNumero[l.NR_GERSERV] = l.celulas();
    EXPECT_EQ(porNumero["1"], QStringList({"URGENTE", "SUP ANA", "15/12/2026", "08:00:00", "SERVIÇO INTERNO",
                                           "NOVA MENSAGEM", "SUP ANA", "1"}));
    EXPECT_EQ(porNumero["2"][5], "MSG LIDA");
    EXPECT_EQ(porNumero["3"][5], "");

    // issuer, writer and date each in another order
    tarefa(4, 850, "NORMAL", "QUARTA", 12, "D");
    tarefa(5, 850, "NORMAL", "DE OUTRO", 13);
    // ELT picks the value at the position of the task number: task 1 gets issuer B, writer C and
    // 14 December, task 2 gets C, A and the 12th. Each column thus sorts the tasks differently,
    // and the result tells which one was used.
    executar(
        "UPDATE sis_gerserv SET NOME_EMITENTE = ELT(NR_GERSERV, 'B', 'C', 'A', 'D'), "
        "NOME_REDATOR = ELT(NR_GERSERV, 'C', 'A', 'B', 'D'), "
        "DT_EM = ELT(NR_GERSERV, '2026-12-14', '2026-12-12', '2026-12-15', '2026-12-13') WHERE CF = 12");
    struct Caso {
        const char* visao;
        const char* ordem;
        QStringList esperadas;
    };
    // NOME sorts by NOME_EMITENTE and EMITENTE by NOME_REDATOR: among the pending tasks the
    // issuers B, C, D give 1, 2, 4, and the writers A, C, D give 2, 1, 4. EMISSÃO runs from the
    // oldest date on. Pending means new or read, without the archived task 3, and an unknown view
    // lists all of the user's tasks.
    const Caso casos[] = {
        {"SERVIÇO NOVO", "NOME", {"1", "4"}},
        {"SERVIÇO LIDOS", "NOME", {"2"}},
        {"SERVIÇO ARQUIVADO", "NOME", {"3"}},
        {"SERVIÇO PENDENTE", "NOME", {"1", "2", "4"}},
        {"SERVIÇO PENDENTE", "EMITENTE", {"2", "1", "4"}},
        {"SERVIÇO PENDENTE", "EMISSÃO", {"2", "4", "1"}},
        {"SERVIÇO ANDAMENTO", "NOME", {"3", "1", "2", "4"}},
        {"OUTRA VISAO", "EMISSÃO", {"2", "4", "1", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.visao) + " / " + c.ordem);
        EXPECT_EQ(numeros(CARREGAR_LISTA_GERSERV({"12", QString::fromUtf8(c.visao), QString::fromUtf8(c.ordem)})),
                  c.esperadas);
    }
    // only the user's own tasks, and none without a user
    EXPECT_EQ(numeros(CARREGAR_LISTA_GERSERV({"13", "SERVIÇO ANDAMENTO", "NOME"})), QStringList({"5"}));
    EXPECT_TRUE(CARREGAR_LISTA_GERSERV({"", "SERVIÇO ANDAMENTO", "NOME"}).empty());
    // A user code that is no number gives an empty list. Put into the SQL as typed, this text
    // would be true for all rows and show the tasks of other users.
    EXPECT_TRUE(CARREGAR_LISTA_GERSERV({"12 OR 1=1", "SERVIÇO ANDAMENTO", "NOME"}).empty());
}

TEST_F(TarefasProc, TheStatusLineAndTheButtonsOfEachView)
{
    struct Caso {
        const char* visao;
        const char* comTarefas;
        const char* vazia;
        BotoesDaVisao botoes;
    };
    // A button without a value is not the same as one set to false: the view of new tasks gives
    // none for excluding and archiving, while the archived view turns archiving off. The ANDAMENTO
    // view and unknown views have no status line and all three buttons on.
    const Caso casos[] = {
        {"SERVIÇO NOVO",
         "TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
         "GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO",
         {true, std::nullopt, std::nullopt}},
        {"SERVIÇO LIDOS",
         "TEM MENSAGEM LIDAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
         "GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO",
         {true, true, true}},
        {"SERVIÇO ARQUIVADO",
         "TEM MENSAGEM ARQUIVADAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
         "GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO",
         {true, true, false}},
        {"SERVIÇO ANDAMENTO", "", "", {true, true, true}},
        {"SERVIÇO PENDENTE",
         "TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
         "GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO",
         {true, true, true}},
        {"OUTRA", "", "", {true, true, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.visao);
        const QString v = QString::fromUtf8(c.visao);
        EXPECT_EQ(AVISO_LISTA_COM_TAREFAS(v), QString::fromUtf8(c.comTarefas));
        EXPECT_EQ(AVISO_LISTA_VAZIA(v), QString::fromUtf8(c.vazia));
        const BotoesDaVisao b = BOTOES_DA_VISAO(v);
        EXPECT_EQ(b.ver, c.botoes.ver);
        EXPECT_EQ(b.excluir, c.botoes.excluir);
        EXPECT_EQ(b.arquivar, c.botoes.arquivar);
    }
    EXPECT_EQ(VISOES_GERSERV(), QStringList({"SERVIÇO NOVO", "SERVIÇO LIDOS", "SERVIÇO ARQUIVADO", "SERVIÇO ANDAMENTO",
                                             "SERVIÇO PENDENTE"}));
    EXPECT_EQ(ORDENS_GERSERV(), QStringList({"NOME", "EMITENTE", "EMISSÃO"}));
}

TEST_F(TarefasProc, ATaskShownKeepsWhatItsNullColumnsLeaveAndNamesItsTaskByTheTextCode)
{
    // a task of this program: no party; its code names a cancelled catalogue task
    executar("UPDATE sis_gerserv SET CODIGO_TAREFA = '9', TEXTO = '' WHERE NR_GERSERV = 2");
    auto t = BUSCAR_GERSERV(2);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NOME_TAREFA, QString("ANTIGA"));
    // An empty text in the column is read like a missing one: there is no value, not an empty
    // string.
    EXPECT_FALSE(t->TEXTO);
    EXPECT_FALSE(t->temParte);
    EXPECT_FALSE(t->parteRegistrada);
    // Fails if a single one of the four has a value.
    EXPECT_FALSE(t->CONTATO || t->FONE || t->FAX || t->CEP);
    EXPECT_EQ(t->SPS.inteiro(), 851);
    EXPECT_EQ(QStringList({t->STATUS, t->NOME_REDATOR, t->DT_EM, t->HORA, t->CF, t->NOME_USUARIO, t->TP_SERV, t->ACAO,
                           t->CODIGO_TAREFA}),
              QStringList({"NORMAL", "SUP ANA", "15/12/2026", "08:00:00", "12", "BRUNO LIMA", "INTERNO",
                           "SERVIÇO INTERNO", "9"}));

    // Null columns: emptied or left, a code without a catalogue row names nothing
    executar(
        "UPDATE sis_gerserv SET STATUS = NULL, NOME_REDATOR = NULL, CODIGO_TAREFA = '77', TIPO_RS = 'NOVO', "
        "RAZAO_SOCIAL = 'JOSE DA SILVA', FONE = '3232.0000', CIDADE = 'CAMPINAS' WHERE NR_GERSERV = 1");
    t = BUSCAR_GERSERV(1);
    ASSERT_TRUE(t);
    // Status and writer come back as empty texts when Null, whereas the task name below has no
    // value at all, so a caller can tell that there is nothing to show.
    EXPECT_EQ(t->STATUS, "");
    EXPECT_EQ(t->NOME_REDATOR, "");
    EXPECT_FALSE(t->NOME_TAREFA);
    EXPECT_EQ(t->TEXTO, QString("LIMPAR A BANCADA"));
    EXPECT_TRUE(t->temParte);
    EXPECT_FALSE(t->parteRegistrada);
    // For a party without a register the contact is the name held in RAZAO_SOCIAL.
    EXPECT_EQ(t->CONTATO, QString("JOSE DA SILVA"));
    EXPECT_EQ(t->FONE, QString("3232.0000"));
    EXPECT_FALSE(t->FAX);
    EXPECT_EQ(t->CIDADE, "CAMPINAS");

    // a registered party
    executar(
        "UPDATE sis_gerserv SET TIPO_RS = 'FORNECEDOR', ESPECIE_RS = 'MATRIZ', RAZAO_SOCIAL = 'ALFA PECAS', "
        "CRS = 400 WHERE NR_GERSERV = 3");
    t = BUSCAR_GERSERV(3);
    ASSERT_TRUE(t);
    // A kind with a register, here FORNECEDOR, makes the party a registered one, and its code is
    // handed over as text.
    EXPECT_TRUE(t->parteRegistrada);
    EXPECT_EQ(QStringList({t->TIPO_RS, t->ESPECIE_RS, t->RAZAO_SOCIAL, t->CRS}),
              QStringList({"FORNECEDOR", "MATRIZ", "ALFA PECAS", "400"}));

    EXPECT_FALSE(BUSCAR_GERSERV(99));
}

TEST_F(TarefasProc, APartysAddressComesFromItsOwnRegister)
{
    struct Caso {
        const char* tipo;
        const char* crs;
        const char* nome;
        QStringList esperado;  // address, number, district, city, phone, mobile, state, e-mail; empty: none
        bool soEmail;
    };
    // Suppliers and clients are found by code, the other kinds by name. A missing or unknown key,
    // a code that is no number and an unknown kind give no address. An empty expected list stands
    // for that.
    const Caso casos[] = {
        {"FORNECEDOR",
         "400",
         "",
         {"AV DAS PECAS", "400", "DISTRITO", "CAMPINAS", "4040.4040", "98888.4040", "SP", "PECAS@ALFA.COM"},
         false},
        {"FUNCIONARIO",
         "",
         "BRUNO LIMA",
         {"RUA DAS FLORES", "10", "CENTRO", "CAMPINAS", "3232.5000", "99999.1111", "SP", "BRUNO@OFICINA.COM"},
         false},
        {"TRANSPORTADORA",
         "",
         "TRANS RAPIDO",
         {"RODOVIA 1", "KM 5", "INDUSTRIAL", "CAMPINAS", "3030.5050", "97777.5050", "SP", "FRETE@RAPIDO.COM"},
         false},
        // the manufacturer register keeps no address: its e-mail only
        {"FABRICANTE", "", "ACME", {"", "", "", "", "", "", "", "SUPORTE@ACME.COM"}, true},
        {"CLIENTE", "301", "", {}, false},
        {"FORNECEDOR", "", "", {}, false},
        {"FORNECEDOR", "400 OR 1=1", "", {}, false},
        {"FUNCIONARIO", "", "NINGUEM", {}, false},
        {"OUTRO", "400", "ACME", {}, false},
    };
    // Client 300 gets an address for the check after the loop. Client 301 stays without one, as
    // its case expects.
    executar("INSERT INTO cliente (CRS, ENDERECO, NUMERO, CIDADE) VALUES (300, 'RUA UM', '1', 'CAMPINAS')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.crs + " " + c.nome);
        const auto e = BUSCAR_RAZAO_GERSERV(c.tipo, c.crs, QString::fromUtf8(c.nome));
        // Stops the test if a result is there when none is expected, or the other way round, since
        // the lines below read through it.
        ASSERT_EQ(e.has_value(), !c.esperado.isEmpty());
        if (!e) continue;
        EXPECT_EQ(QStringList({e->ENDERECO, e->NUMERO, e->BAIRRO, e->CIDADE, e->FONE, e->CELULAR, e->UF, e->EMAIL}),
                  c.esperado);
        EXPECT_EQ(e->soEmail, c.soEmail);
        EXPECT_EQ(e->temCelular, !c.soEmail);
        // the manufacturer's site login and password are never read
        EXPECT_FALSE(G_SQL.contains("*"));
        EXPECT_FALSE(G_SQL.contains("SENHA"));
    }
    const auto cliente = BUSCAR_RAZAO_GERSERV("CLIENTE", "300", "");
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->ENDERECO, "RUA UM");
}

TEST_F(TarefasProc, TheListsOfANewTask)
{
    struct Caso {
        const char* escolha;
        QStringList acoes;
        QStringList objetos;
    };
    // One text is given to both functions. A kind of service leads to actions and has no objects,
    // while an action leads to objects and gets just OUTROS as its list of actions. The space at
    // the end of "ENTRAR CONTATO " is part of the value.
    const Caso casos[] = {
        {"INTERNO", {"SERVIÇO INTERNO", "ENTRAR CONTATO ", "OUTROS"}, {}},
        {"EXTERNO", {"RETIRAR PEDIDO DE COMPRA", "ENTREGAR/RETIRAR RMA", "OUTROS"}, {}},
        {"MISTO", {"OUTROS"}, {}},
        {"", {}, {}},
        {"RETIRAR PEDIDO DE COMPRA", {"OUTROS"}, {"PEDIDO COMPRA", "FORNECEDOR", "FABRICANTE"}},
        {"ENTREGAR/RETIRAR RMA", {"OUTROS"}, {"RMA", "FORNECEDOR", "FABRICANTE"}},
        {"OUTROS", {"OUTROS"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        EXPECT_EQ(ACOES_DO_TIPO_SERVICO(QString::fromUtf8(c.escolha)), c.acoes);
        EXPECT_EQ(OBJETOS_DA_ACAO(QString::fromUtf8(c.escolha)), c.objetos);
    }
    EXPECT_EQ(TIPOS_PRESTADOR_GERSERV(), QStringList({"FUNCIONARIO", "PRESTADOR SERVIÇO", "TRANSPORTADORA"}));
    EXPECT_EQ(TIPOS_RAZAO_GERSERV(), QStringList({"CLIENTE", "FORNECEDOR", "FABRICANTE", "FUNCIONARIO"}));

    // the recipient's code: the live employee of the name, else one withdrawn; Null is no code
    EXPECT_EQ(BUSCAR_CF_FUNCIONARIO("BRUNO LIMA"), QString("12"));
    EXPECT_EQ(BUSCAR_CF_FUNCIONARIO("ANTIGO"), QString("14"));
    // The withdrawn namesake has the lower code, 10, so a lookup that ignored the state could
    // return it instead of 12.
    executar("INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, SIT_REG) VALUES ('BRUNO LIMA', 10, 'X')");
    EXPECT_EQ(BUSCAR_CF_FUNCIONARIO("BRUNO LIMA"), QString("12")) << "not its withdrawn twin, read first";
    // Two different answers: an employee without a code gives an empty text, and a name that
    // matches no employee gives no value. Part of a name is not enough to match.
    EXPECT_EQ(BUSCAR_CF_FUNCIONARIO("CARLOS DIAS"), QString(""));
    EXPECT_FALSE(BUSCAR_CF_FUNCIONARIO("BRUNO"));
    // the catalogue code as text; "0" for a name not in it
    EXPECT_EQ(BUSCAR_CODIGO_TAREFA("LIMPEZA"), "2");
    EXPECT_EQ(BUSCAR_CODIGO_TAREFA("ANTIGA"), "9");
    EXPECT_EQ(BUSCAR_CODIGO_TAREFA("ENTREGAR/RETIRAR RMA"), "0");
    // The code is not a number, so it comes back whole only if it is handled as text all the way.
    executar("INSERT INTO sis_tarefa (COD_TAREFA, NOME_TAREFA, SIT_REG) VALUES ('A7', 'CODIGO EM TEXTO', 'E')");
    EXPECT_EQ(BUSCAR_CODIGO_TAREFA("CODIGO EM TEXTO"), "A7");
}

TEST_F(TarefasProc, ThePrintTableKeepsEachWorkstationsRowsApart)
{
    auto linha = [](long long nr, const char* assunto) {
        LinhaImprCorreio l;
        l.NR_MSG = nr;
        l.ASSUNTO = assunto;
        return l;
    };
    auto nrs = [](const QString& computador) {
        QStringList r;
        for (const LinhaImprCorreio& l : LER_IMPRCORREIO(computador)) r << l.NR_MSG.texto();
        return r;
    };
    // The other workstation's row is stored first, so that each save for ESTACAO01 has something
    // it could wrongly remove.
    GRAVAR_IMPRCORREIO("ESTACAO02", {linha(90, "DA OUTRA")});
    GRAVAR_IMPRCORREIO("ESTACAO01", {linha(3, "C"), linha(1, "A"), linha(2, "B")});
    // The rows come back in the order they were saved, 3, 1, 2, and not sorted by number.
    EXPECT_EQ(nrs("ESTACAO01"), QStringList({"3", "1", "2"}));
    // A save replaces the workstation's former rows instead of adding to them.
    GRAVAR_IMPRCORREIO("ESTACAO01", {linha(7, "NOVA")});
    EXPECT_EQ(nrs("ESTACAO01"), QStringList({"7"}));
    EXPECT_EQ(nrs("ESTACAO02"), QStringList({"90"}));

    // all or nothing: a failing row leaves the workstation's earlier sheet
    executar(
        "CREATE TRIGGER linha_presa BEFORE INSERT ON imprcorreio FOR EACH ROW BEGIN "
        "IF NEW.NR_MSG = 9 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'linha presa'; END IF; END");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS linha_presa"); }
    } remover;
    EXPECT_THROW(GRAVAR_IMPRCORREIO("ESTACAO01", {linha(8, "X"), linha(9, "Y")}), plataforma::ErroExecucao);
    EXPECT_EQ(nrs("ESTACAO01"), QStringList({"7"}));
    // Rows are kept apart by workstation name, so a save without one is refused.
    EXPECT_THROW(GRAVAR_IMPRCORREIO("", {linha(8, "X")}), plataforma::ErroExecucao);
    // Row 7 of ESTACAO01 and row 90 of ESTACAO02: neither refused save left anything.
    EXPECT_EQ(contar("imprcorreio"), 2);
}

// A task whose text runs over several pages: every page has the sheet's heading and its footer
// with its own number, and every line of the text is printed once, in order.
TEST_F(TarefasProc, ALongTaskGoesOnOverPagesEachWithItsHeadingAndFooter)
{
    LinhaImprCorreio l;
    l.NR_MSG = 5;
    l.STATUS = "URGENTE";
    l.NOME_EMITENTE = "SUP ANA";
    l.DT_EM = QDate(2026, 12, 16);
    l.HORA = "09:30:05";
    l.ASSUNTO = "SERVIÇO INTERNO";
    l.NOME_REDATOR = "SUP ANA";
    l.NOME_USUARIO = "BRUNO LIMA";
    QStringList texto;
    // Numbered lines, so that one lost, repeated or out of place at a page break shows in the
    // comparison at the end. With 150 of them the text needs at least three pages.
    for (int i = 1; i <= 150; ++i) texto << QStringLiteral("LINHA %1 DO TEXTO").arg(i);
    l.TEXTO = texto.join('\n');
    GRAVAR_IMPRCORREIO("ESTACAO01", {l});
    ASSERT_EQ(IMPRIMIR_FORMULARIO_TAREFAS("ESTACAO01"), 1);
    const auto& doc = impressoras.ultimo();
    ASSERT_GE(doc.paginas.size(), 3u);
    QStringList impressas;
    for (size_t n = 0; n < doc.paginas.size(); ++n) {
        const auto& pg = doc.paginas[n];
        SCOPED_TRACE(n + 1);
        EXPECT_FALSE(pg.continuacao) << "no line runs past the page's end";
        EXPECT_TRUE(pg.texto(0).startsWith(QStringLiteral("0:FORMULÁRIO DE TAREFAS"))) << pg.texto(0).toStdString();
        const QString rodape = pg.texto(pg.linhas() - 1);
        // The space after the number belongs to the search: without it page 1 would also match a
        // footer of page 10.
        EXPECT_TRUE(rodape.contains(QStringLiteral("Pág .: %1 ").arg(n + 1))) << rodape.toStdString();
        // Picks the lines of the task's text and leaves out headings and footers. mid(2) cuts off
        // the "0:" of the column, and trimming removes any padding around the text.
        for (int i = 0; i < pg.linhas(); ++i)
            if (pg.texto(i).startsWith(QLatin1String("0:LINHA "))) impressas << pg.texto(i).mid(2).trimmed();
    }
    EXPECT_EQ(impressas, texto);
}

TEST_F(TarefasProc, TheSheetRowsOfAListAndOfTheTaskShown)
{
    const auto linhas = CARREGAR_LISTA_GERSERV({"12", "SERVIÇO ANDAMENTO", "NOME"});
    const auto folhas = LINHAS_IMPRESSAO_LISTA(linhas);
    ASSERT_EQ(folhas.size(), 3u);
    // Sheet rows are in the order of the list, so both are read with the same index.
    for (size_t i = 0; i < folhas.size(); ++i) {
        const LinhaImprCorreio& f = folhas[i];
        SCOPED_TRACE(linhas[i].NR_GERSERV.toStdString());
        EXPECT_EQ(f.NR_MSG.texto(), linhas[i].NR_GERSERV);
        EXPECT_EQ(f.STATUS.texto(), linhas[i].STATUS);
        EXPECT_EQ(f.NOME_EMITENTE.texto(), "SUP ANA");
        // The grid shows this date as 15/12/2026, but the sheet row carries it as a date, whose
        // raw form is year first.
        EXPECT_EQ(f.DT_EM.textoBruto(), "2026-12-15");
        EXPECT_EQ(f.HORA.texto(), "08:00:00");
        EXPECT_EQ(f.ASSUNTO.texto(), "SERVIÇO INTERNO");
        // Of the three tasks only the new one, task 1, carries the mark E. The read and the
        // archived one have an empty text here.
        EXPECT_EQ(f.SIT_SERV.texto(), linhas[i].NR_GERSERV == "1" ? "E" : "");
        // A sheet made from the list has no recipient code, text or user name. Those are filled in
        // when a single task is printed, as below.
        EXPECT_TRUE(f.CF.ehNulo() && f.TEXTO.ehNulo() && f.NOME_USUARIO.ehNulo());
    }

    TarefaImpressa t;
    t.NR_GERSERV = 2;
    t.NOME_REDATOR = "TEC BRUNO";
    t.CF = "12";
    t.TEXTO = "CONFERIR AS PECAS";
    t.NOME_USUARIO = "BRUNO LIMA";
    t.dia = QDate(2026, 12, 16);
    t.hora = QTime(10, 5, 0);
    const LinhaImprCorreio f = LINHA_IMPRESSAO_TAREFA(t);
    EXPECT_EQ(f.NR_MSG.inteiro(), 2);
    EXPECT_TRUE(f.STATUS.ehNulo());  // no priority chosen: not written
    EXPECT_TRUE(f.ASSUNTO.ehNulo());
    // The writer's name is not copied to the issuer here, unlike in INCLUIR_GERSERV, which fills
    // both from it.
    EXPECT_TRUE(f.NOME_EMITENTE.ehNulo());
    EXPECT_EQ(f.DT_EM.textoBruto(), "2026-12-16");
    // The code is given as the text "12" and arrives in the row as a number.
    EXPECT_EQ(f.CF.inteiro(), 12);
}

}  // namespace
