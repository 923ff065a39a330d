// The service-order maintenance: the next-status rule, and the screen as the supervisor works it —
// opened from the desk and from the report centre, a process chosen, a number typed and checked,
// the order and its external-repair record shown, a reversal confirmed, declined, refused or
// failing halfway.

#include "bancada_teste.h"

#include "support/oficina_cmerservico.h"

#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/orders/manutencao_os.h"
#include "reports/KORVANTE_FRMGERENCIADOR.h"

#include "services/status_fluxo.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCMER_SERVICO;

namespace {

// ---------------------------------------------------------------------------------------------
// The next-status rule

struct CasoStatus {
    // The process code goes to the rule as a number, while the account, service account and repair
    // position go as text. An empty srep means that no repair position is given. The order
    // situation and product situation are not columns here: the test passes "2" and "3" in every
    // case, so a row that expects "2" and "3", such as 9603, shows a process that hands the loaded
    // situations back unchanged.
    long long pse;
    const char *ccsp, *cs, *srep;
    // expected: status, order situation, product situation, item situation, account
    const char *sps, *sitos, *sprod, *item, *ccspNovo;
};

// The refusals name the order's status with its words, which the installation's rows hold.
class ManutencaoOsStatus : public suporte::Teste {};

// The account returned depends on the service account as well as on the loaded account. Under
// 9600, account 26 with service account 10 becomes 16, while the same 26 with service account 2
// stays 26. Account 13 becomes 19 with service account 1 under 9600, and 16 with service account
// 10 under 9606. When you change one branch of the rule, keep these pairs together, since a single
// row would not show which input decided.
TEST_F(ManutencaoOsStatus, EachReversalGivesTheCodesOfItsProcess)
{
    // the order as loaded: situations "2" and "3"
    const CasoStatus casos[] = {
        {9600, "13", "1", "", "203", "3", "5", "OK", "19"},  // status from the account as loaded
        {9600, "519", "1", "", "201", "3", "5", "OK", "19"},
        {9600, "26", "10", "", "201", "3", "5", "OK", "16"},
        {9600, "26", "2", "", "201", "3", "5", "OK", "26"},
        {9606, "13", "10", "", "203", "3", "5", "OK", "16"},
        {9601, "519", "1", "", "250", "17", "16", "OK", "19"},
        {9602, "716", "16", "", "262", "17", "16", "OK", "16"},
        {9603, "19", "1", "", "203", "2", "3", "", "19"},
        {9607, "519", "1", "2", "251", "17", "16", "OK", "19"},
        {9607, "19", "1", "7", "251", "17", "16", "OK", "19"},
        {9607, "516", "1", "5", "252", "17", "16", "OK", "16"},
        {9607, "316", "1", "9", "253", "17", "16", "OK", "16"},
        {9607, "16", "1", "10", "254", "17", "16", "OK", "16"},
        // the account a return without repair gave back to the unit's own, whatever the return
        {9607, "319", "", "10", "254", "17", "16", "OK", "19"},
        {9607, "311", "", "2", "251", "17", "16", "OK", "11"},
        {9607, "511", "", "2", "251", "17", "16", "OK", "11"},
        {9607, "416", "1", "2", "251", "17", "16", "OK", "16"},
        {9607, "318", "1", "2", "251", "17", "16", "OK", "318"},  // no return gives 318: kept
        {9605, "519", "1", "7", "", "2", "3", "", "519"},  // no reversal: nothing to write
    };
    for (const CasoStatus& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.pse).arg(c.ccsp, c.cs, c.srep).toStdString());
        // The braces fill the first five fields and leave out the sixth, the status the order
        // stands at. That field therefore keeps its default, and the "already at this status"
        // refusal cannot arise here: 9601 yields 250 in this sweep, but is refused in the next
        // test once the order is said to stand at 250.
        const auto p = service::manutencao::ATUALIZAR_STATUS_MERIDANO(
            c.pse, {QString::fromLatin1(c.ccsp), QString::fromLatin1(c.cs), QString::fromLatin1(c.srep), "2", "3"});
        // An empty new status is how the rule says there is nothing to write. The 9605 row expects
        // it together with an empty refusal, so a caller has to tell three results apart: a
        // status, no status with a reason, and no status without one.
        EXPECT_EQ(p.SPS_NEW, QString::fromLatin1(c.sps));
        EXPECT_EQ(p.SITOS, QString::fromLatin1(c.sitos));
        EXPECT_EQ(p.SPROD, QString::fromLatin1(c.sprod));
        // The item situation may also come back empty. For 9603 the status is 203 but the item is
        // "", and the screen tests below show what that means once written: the order reversed by
        // E04 keeps its DIVERGENTE.
        EXPECT_EQ(p.SIT_ITEM_NEW, QString::fromLatin1(c.item));
        EXPECT_EQ(p.CCSP, QString::fromLatin1(c.ccspNovo));
        EXPECT_TRUE(p.recusa.isEmpty()) << p.recusa.toStdString();
    }
}

// A reversal with no status to give the order back is refused, naming why: a repair position no
// return takes to the desk, one the supplier has not given, or the status the order stands at.
TEST_F(ManutencaoOsStatus, AReversalWithNoStatusToGiveBackIsRefused)
{
    // There is no column for the service account, because it is passed as "1" in every case. The
    // sps column feeds the sixth field of the input, the status the order holds before the
    // reversal.
    const struct {
        long long pse;
        const char *ccsp, *srep, *sps, *recusa;
    } casos[] = {
        {9607, "26", "3", "302",
         "ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO: A POSIÇÃO DE REPARO >> 3 NÃO VOLTA À "
         "MESA DO SUPERVISOR"},
        {9607, "716", "", "308",
         "ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO: O FORNECEDOR AINDA NÃO INFORMOU A "
         "POSIÇÃO DE REPARO"},
        {9601, "519", "", "250", "ORDEM DE SERVIÇO - NADA A ESTORNAR: A ORDEM JÁ ESTÁ NO STATUS >> 250-LAUDO SEM REPARO"},
        {9602, "716", "", "262", "ORDEM DE SERVIÇO - NADA A ESTORNAR: A ORDEM JÁ ESTÁ NO STATUS >> 262-AGUARDA SUPERVISOR GARANTIA"},
        {9603, "19", "", "203", "ORDEM DE SERVIÇO - NADA A ESTORNAR: A ORDEM JÁ ESTÁ NO STATUS >> 203-AGUARDA ORÇAMENTO TECNICO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 at %4").arg(c.pse).arg(c.ccsp, c.srep, c.sps).toStdString());
        // The status passed last is what makes three of these cases refusals: 9602 with account
        // 716 would give 262, and the order already stands at 262. The two 9607 cases fail
        // earlier, as repair position 3 leads to no status and an empty position has not been
        // given yet.
        const auto p = service::manutencao::ATUALIZAR_STATUS_MERIDANO(
            c.pse, {QString::fromLatin1(c.ccsp), "1", QString::fromLatin1(c.srep), "2", "3", QString::fromLatin1(c.sps)});
        // The whole sentence is compared, including the code and words of the status, such as
        // "250-LAUDO SEM REPARO". Rewording that status in the installation's rows changes the
        // refusal and fails this line, even with the rule untouched.
        EXPECT_EQ(p.recusa, QString::fromUtf8(c.recusa));
    }
}

// ---------------------------------------------------------------------------------------------
// The screen

QStringList campos(const QString& sql, const Parametros& valores, std::initializer_list<const char*> colunas)
{
    // Reads the first row of the result and gives one "COLUMN=value" text for each requested
    // column, in the order asked, so that a failed comparison names the column. Later rows are
    // ignored, so the query should pick out a single row.
    const db::Recordset rs = consultar(sql, valores);
    QStringList r;
    // No row gives an empty list. Compared with written-out values this fails as it should, but
    // two snapshots taken before and after would match if the row were absent both times.
    if (rs.eof()) return r;
    // A value with no text still leaves its name, as in "StDEV=", which is what the E08 case
    // expects. A missing row and an empty column therefore remain distinguishable.
    for (const char* c : colunas) r << QString::fromLatin1(c) + QLatin1Char('=') + rs[QString::fromLatin1(c)].texto();
    return r;
}

// The process list for the reversal context, compared as a whole, so both the order of the entries
// and their exact words count. E05 and E06 belong to the list although neither reverses anything
// on this screen.
const QStringList ESTORNOS{"E01-ESTORNAR LANÇAMENTO TECNICO",   "E02-ESTORNAR POSIÇÃO LAUDO TECNICO",
                           "E03-ESTORNAR POSIÇÃO GARANTIA",     "E04-ESTORNAR ORÇAMENTO TECNICO",
                           "E05-ESTORNAR ORÇAMENTO SUPERVISOR", "E06-CONSULTAR ORDEM DE SERVIÇO",
                           "E07-ESTORNAR TERCERIZAÇÃO",         "E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO"};
// These three repeat entries of the list above letter for letter, because the tests pick a process
// by its displayed text. If an entry is reworded, both places have to change.
const QString TECNICO = QStringLiteral("E01-ESTORNAR LANÇAMENTO TECNICO");
const QString LAUDO = QStringLiteral("E02-ESTORNAR POSIÇÃO LAUDO TECNICO");
const QString TERCERIZACAO_POSICAO = QStringLiteral("E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO");
// The space before the comma is part of the expected message and must stay, since the text is
// compared as the screen says it.
const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// The helpers follow the screen's own order of work: open with a context, choose a process, load a
// number, fill the reversal page, confirm. Expected messages are registered before the key or
// click that brings them up, because the answer has to be ready when the screen asks. A test then
// checks mensagens.consumido() to be sure that what it expected was really said.
class ManutencaoOs : public bancada::Teste {
protected:
    // The screen as an opener shows it with its context.
    KORVANTE_FRMCMER_SERVICO& abrir(const char* contexto = "ESTORNAR")
    {
        // The context has to be in the global before the screen is fetched, as it decides which
        // processes the screen lists while it opens. A test that needs a second context unloads
        // the screen first.
        G_CONTEXTO = QString::fromUtf8(contexto);
        return static_cast<KORVANTE_FRMCMER_SERVICO&>(
            Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")));
    }

    // The process chosen, the number typed and Enter.
    void carregar(KORVANTE_FRMCMER_SERVICO& t, const QString& processo, long long os)
    {
        // The order of these steps matters: choosing the process sets its code and locks the
        // process list, and Enter (key 13) then checks the number against that process. A message
        // the check will give must be registered before this helper is called.
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        digitar(t, QStringLiteral("TXTNUMERO"), QString::number(os));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    // On the reversal page: the reason, the justification and the acknowledgement box.
    void preencher(KORVANTE_FRMCMER_SERVICO& t, const QString& motivo, const QString& justificativa)
    {
        // The acknowledgement box is ticked last, and ticking it is what brings the reverse button
        // into view. An empty reason or justification leaves that field untouched, which lets a
        // test reach the button with one of them missing.
        escolherAba(t, QStringLiteral("TABGERAL"), KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR);
        if (!motivo.isEmpty()) escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), motivo);
        if (!justificativa.isEmpty()) digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), justificativa);
        clicar(t, QStringLiteral("CHKESTORNO"));
    }

    // The question of the process for the typed number, answered.
    void confirmar(const QString& inicio, long long os, int resposta)
    {
        // The question is built from the opening words of the process, the number and a fixed
        // ending. The opening words must end in a space, as in ">>>>> ", because the number is
        // joined on directly: ">>>>> " and 39514 give ">>>>> 39514 ATENÇÃO CONFIRA". The answer
        // passed in is what the screen receives.
        mensagens.esperar(
            inicio + QString::number(os) + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO"), SIM_NAO,
            QStringLiteral("ATENÇÃO"), resposta);
    }

    // What a saved reversal says: the order and the status it stands at, with the text.
    void esperarEstornada(long long os, const char* status)
    {
        // The status is expected with its code and its words, for example "203-AGUARDA ORÇAMENTO
        // TECNICO", so this also checks that the text was looked up for the status the reversal
        // gave.
        mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 ESTORNADA COM SUCESSO - STATUS >> %2")
                              .arg(os)
                              .arg(QString::fromUtf8(status)),
                          INFORMACAO);
    }

    // A reversal of order OS by the process, for the reason, confirmed with the process's question,
    // and what it says once saved.
    void estornar(KORVANTE_FRMCMER_SERVICO& t, const char* processo, long long os, const char* motivo,
                  const char* pergunta, const char* estornada)
    {
        // Both messages are registered in the order the screen gives them, first the question and
        // then the success notice, and the click comes last. Nothing is checked here: the caller
        // has to look at mensagens.consumido() and at the tables.
        carregar(t, QString::fromUtf8(processo), os);
        preencher(t, QString::fromUtf8(motivo), QStringLiteral("CONFERIDO"));
        confirmar(QString::fromUtf8(pergunta), os, RESP_SIM);
        esperarEstornada(os, estornada);
        clicar(t, QStringLiteral("BTESTORNAR"));
    }

    // Gives the captions of the visible pages in page order, so a comparison covers both which
    // pages a process offers and their sequence.
    static QStringList abasVisiveis(const KORVANTE_FRMCMER_SERVICO& t)
    {
        QStringList r;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) r << t.TABGERAL->TabCaption(i);
        return r;
    }

    // Reports only the buttons named in this list, in the order of the list and not of their place
    // on the screen. A button added to the screen stays unnoticed by these tests until its name is
    // added here.
    static QStringList botoesVisiveis(const KORVANTE_FRMCMER_SERVICO& t)
    {
        QStringList r;
        for (const char* b : {"BTOS", "BTCANCELAR", "BTSAIR", "BTESTORNAR", "BTREIMPRIMIR", "BtSalvar"})
            if (t.visivel(QString::fromLatin1(b))) r << QString::fromLatin1(b);
        return r;
    }
};

// E05 names a reversal the screen has none of: what it says over the order the gate admitted, by
// what stands beside the unit. The customer's answer is the sales program's to take back; a budget
// not yet answered goes back whole with the technician's budget (E04); a unit without a budget has
// nothing to reverse. The processes the screen reverses, and the look-up E06, say nothing here.
TEST_F(ManutencaoOs, TheSupervisorsBudgetSaysWhyNothingIsReversedAndWhereItIs)
{
    // REPLACE overwrites rows that already have these keys, so the words quoted in the expected
    // messages are the ones set here, whatever the bench had loaded before.
    executar("REPLACE INTO os_orca_sitorca (SIT_ORCA, SITUACAO) VALUES (1, 'ORÇAMENTO EM ANDAMENTO'), "
             "(2, 'ORÇAMENTO APROVADO PELO CLIENTE'), (3, 'ORÇAMENTO REPROVADO PELO CLIENTE')");
    // The head takes only the order number. The rest of the sentence is appended after the number
    // has been filled in, so the placeholders of the two parts never meet.
    const QString cabeca = QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 - O ORÇAMENTO DO SUPERVISOR TECNICO NÃO SE ESTORNA "
                                          "NESTA TELA: ");
    // Builds the text for a budget the customer has decided, from the answer's words and the
    // process by which the unit goes on. The process differs between the two decided cases:
    // ORÇAMENTO TECNICO at status 230 and STEC ORÇAMENTO TECNICO at 238.
    const auto decidido = [](const char* resposta, const char* processo) {
        return QStringLiteral("O ORÇAMENTO DA UNIDADE JÁ FOI DECIDIDO PELO CLIENTE (%1) - NENHUM ESTORNO DESTE PROGRAMA "
                              "DESFAZ A DECISÃO DO CLIENTE: SÓ O PROGRAMA DE VENDAS A DESFAZ - A UNIDADE SEGUE PELO "
                              "PROCESSO >> %2 - NADA FOI GRAVADO")
            .arg(QString::fromUtf8(resposta), QString::fromUtf8(processo));
    };
    struct Caso {
        long long pse, os, sps, situacao;  // situacao: the budget position's SIT_ORCA
        QString texto;                     // after the head; empty: nothing said
    };
    const long long ORCA = oficina::OS_CMER_ORCAMENTO;
    // The first case shows that the unit's status outweighs the budget's situation: at 230 with
    // situation 1, whose words are ORÇAMENTO EM ANDAMENTO, the message still speaks of an approved
    // budget. At 239 the same situation 1 gives the text for a budget without an answer. The last
    // two cases expect silence, as neither 9605 nor 9600 is the process in question.
    const Caso casos[] = {
        // the repair of the approved budget, whatever the situation reads
        {9604, ORCA, 230, 1, decidido("ORÇAMENTO APROVADO PELO CLIENTE", "ORÇAMENTO TECNICO")},
        {9604, ORCA, 238, 3, decidido("ORÇAMENTO REPROVADO PELO CLIENTE", "STEC ORÇAMENTO TECNICO")},
        {9604, ORCA, 239, 1,
         QStringLiteral("O ORÇAMENTO DA UNIDADE AINDA NÃO TEM A DECISÃO DO CLIENTE - O ORÇAMENTO SE ESTORNA INTEIRO "
                        "PELO SUPERVISOR › ESTORNAR PROCESSOS › E04-ESTORNAR ORÇAMENTO TECNICO - NADA FOI GRAVADO")},
        {9604, oficina::OS_CMER_CONTA13, 240, 0,
         QStringLiteral("A UNIDADE NÃO TEM ORÇAMENTO - NÃO HÁ O QUE ESTORNAR - NADA FOI GRAVADO")},
        {9605, ORCA, 230, 1, {}},
        {9600, ORCA, 220, 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pse << " on " << c.os << " at " << c.sps);
        // Both rows are rewritten in every pass because several cases share one order. Without
        // that, a case would inherit the status or situation left by the one before it.
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {c.sps, c.os});
        executar("UPDATE os_orca_posicao SET SIT_ORCA = ? WHERE NR_OS = ?", {c.situacao, c.os});
        // The rule is asked directly, without opening the screen. An empty string means that it
        // has nothing to say, so the head is added only when a text is expected.
        EXPECT_EQ(service::manutencao::SEM_ESTORNO(c.pse, c.os),
                  c.texto.isEmpty() ? QString() : cabeca.arg(c.os) + c.texto);
    }
}

TEST_F(ManutencaoOs, TheDeskAndTheReportCentreOpenItWithTheirContexts)
{
    // the desk's "ESTORNAR PROCESSOS"
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    auto& mesa = tela<service::KORVANTE_FRMSTECNICO>();
    // The menu choice is registered before the click on the desk's background, since that click is
    // what brings the menu up and needs the choice to be there.
    menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_ESTORNAR"));
    clicarFundo(mesa, 2);
    // This has to be an ASSERT, because the next line takes the last element of the list, and
    // doing so on an empty list is undefined behaviour.
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCMER_SERVICO");
    // porNome finds a screen only while it is open and gives a null pointer otherwise, which the
    // end of this step relies on. The null check must stop the test, as the lines after it follow
    // the pointer.
    auto* t = static_cast<KORVANTE_FRMCMER_SERVICO*>(Registro::porNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->LBLCMER->text(), "ESTORNAR");
    EXPECT_EQ(t->LBLPRC->text(), "39501");
    EXPECT_EQ(itensCombo(*t, QStringLiteral("CMBSEL")), ESTORNOS);
    EXPECT_EQ(G_FORM_ATUAL, "CMER SERVIÇO");
    // the exit re-arms the main window's idle count before the screen closes
    G_OCIOSO = QStringLiteral("NAO");
    clicar(*t, QStringLiteral("BTSAIR"));
    EXPECT_EQ(G_OCIOSO, "SIM");
    // The registry no longer knows the screen after its exit, so the pointer t must not be used
    // beyond this point.
    EXPECT_EQ(Registro::porNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")), nullptr);

    // the report centre's three menus
    struct Caso {
        const char* menu;
        const char* contexto;
        QStringList lista;
    };
    // A menu name and the context it hands over are separate columns because they need not agree:
    // the menu ending in REIMPRESSAO passes REIMPRESSÃO, with its accents. The context has to
    // match exactly for the right list to appear.
    const Caso casos[] = {
        {"MNU_CMESERVIÇO_ESTORNAR", "ESTORNAR", ESTORNOS},
        {"MNU_CMESERVIÇO_MANUTENÇÃO", "MANUTENÇÃO", {"MA-ORDEM DE SERVIÇO", "MB-PRENOTA"}},
        {"MNU_CMESERVIÇO_REIMPRESSAO", "REIMPRESSÃO", {"RA-PRENOTA", "RB-RMR", "RC-RME", "RD-RMERC"}},
    };
    auto& gerenciador = tela<reports::KORVANTE_FRMGERENCIADOR>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        // Clears the recorded openings, so the last one found below can only come from this menu
        // and not from an earlier pass.
        telas.limpar();
        clicar(gerenciador, QString::fromUtf8(c.menu));
        ASSERT_FALSE(telas.aberturas().empty());
        EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCMER_SERVICO");
        EXPECT_EQ(telas.aberturas().back().contexto, QString::fromUtf8(c.contexto));
        auto& s =
            static_cast<KORVANTE_FRMCMER_SERVICO&>(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")));
        EXPECT_EQ(itensCombo(s, QStringLiteral("CMBSEL")), c.lista);
        // Unloads the screen before the next menu is tried. A screen left open would keep the list
        // it loaded for the earlier context.
        s.Unload();
    }
}

TEST_F(ManutencaoOs, EachContextListsItsOwnProcessesAndAnUnknownOneNone)
{
    // These contexts are other names for lists already seen: REPARO gives the same processes as
    // MANUTENÇÃO, and REIMPRIMIR the same as REIMPRESSÃO. Both spellings have to keep working.
    const std::pair<const char*, QStringList> casos[] = {
        {"REPARO", {"MA-ORDEM DE SERVIÇO", "MB-PRENOTA"}},
        {"REIMPRIMIR", {"RA-PRENOTA", "RB-RMR", "RC-RME", "RD-RMERC"}},
    };
    for (const auto& [contexto, lista] : casos) {
        KORVANTE_FRMCMER_SERVICO& t = abrir(contexto);
        EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), lista) << contexto;
        t.Unload();
    }

    // Registered before the screen opens, because the message comes while the process list is
    // being filled. An unknown context thus leaves an open screen with an empty list rather than
    // no screen.
    mensagens.esperar(NADA_LOCALIZADO);
    KORVANTE_FRMCMER_SERVICO& t = abrir("OUTRO");
    EXPECT_TRUE(itensCombo(t, QStringLiteral("CMBSEL")).isEmpty());
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTOS", "BTSAIR"}));
    // Detail opens the inquiry with nothing handed over
    G_CONTEXTO = QStringLiteral("NADA");
    clicar(t, QStringLiteral("BTOS"));
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMORDEMSERVIÇO");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ManutencaoOs, TheNumberTakesDigitsOnlyAndIsResolvedAtEveryEnter)
{
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    escolherTexto(t, QStringLiteral("CMBSEL"), LAUDO);
    EXPECT_EQ(t.LBLPSE->text(), "9601");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    // The process list is locked once a process is chosen, so the number typed next is checked
    // against that process. The cancel button appears at the same moment and is the way back to
    // another choice.
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    // Typing goes key by key through the field's filter: of "1,2a3.p" the comma, the letters and
    // the point are dropped, leaving 123. Setting the text directly, as further down, goes round
    // that filter and stands for a paste.
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("1,2a3.p"));
    EXPECT_EQ(t.TXTNUMERO->text(), "123");

    // an empty field asks for the number and changes nothing
    t.TXTNUMERO->clear();
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // The state is still INFORMAR, so a missing number is caught before any order is looked up. A
    // number that is looked up and not found moves the state to SEL, as the next step shows.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    // a pasted text that is no number: the gate finds nothing, the entry view stays
    t.TXTNUMERO->setText(QStringLiteral("39514A"));
    mensagens.esperar(bancada::NAO_LOCALIZADA, INFORMACAO);
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // A failed look-up leaves "0" as the order number, not an empty text. The other refusals at
    // the number in this document are checked by the same value.
    EXPECT_EQ(t.LBLOS->text(), "0");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(t.visivel(QStringLiteral("FRACONTROLE")));
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));

    // corrected, Enter again loads the order
    t.TXTNUMERO->setText(QString::number(oficina::OS_CMER_RESTRICAO));
    // Enter alone is enough to try again: the process stays chosen after a failed look-up, and
    // neither cancel nor a new choice is needed.
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLOS->text(), "39514");
    EXPECT_TRUE(t.visivel(QStringLiteral("TABGERAL")));
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ManutencaoOs, TheOrderIsShownWithItsPagesStripAndExternalRepair)
{
    // The status texts and the dispatch and remittance rows have to be in place before the number
    // is entered, since the screen reads them while it loads the order.
    oficina::textosDeStatus();
    oficina::carregarRemessaCtrlepf();
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, TERCERIZACAO_POSICAO, oficina::OS_CMER_POSICAO7);
    EXPECT_EQ(abasVisiveis(t), (QStringList{"OS", "CTRLEPF", "Estornar"}));
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCMER_SERVICO::ABA_OS);
    EXPECT_TRUE(t.visivel(QStringLiteral("FRAMOSTRA")));
    EXPECT_FALSE(t.visivel(QStringLiteral("GRIDDADOS")));
    // The reverse button is missing here although the reversal page is offered, because the
    // acknowledgement box has not been ticked yet.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTCANCELAR", "BTSAIR"}));

    // Pairs of a label and the caption it must show. The joined captions do not share one layout:
    // the CTRLEPF's own steps read "name - date-time", while the remittance steps read "name-date
    // - time". Missing parts leave their separators behind, so a user without date and time gives
    // "TECNICO SETE- - ", while a user without a user row gives an empty caption.
    const std::pair<const char*, const char*> esperados[] = {
        {"LBLOS", "39518"},
        {"LBLRMR", "39590"},
        {"LBLNFENTRADA", "77001"},
        {"LBLDTNFENTRADA", "05/12/2026"},
        {"LBLCODIGO", "PN-395"},
        {"LBLPARTN", "PN-RULE-395"},
        {"LBLNOMEPRODUTO", "PLACA MANUTENCAO 395"},
        {"LBLSETOR", "LAB NOTEBOOK"},
        {"LBLCTRLINTERNO", "P039518"},
        {"LBLSERIE", "SN-39518"},
        {"LBLCCSP", "519"},
        {"LBLNOMECCSP", "LAUDO GARANTIA"},
        {"LBLCS", "1"},
        {"LBLCONTASERVICO", "SERVIÇO ORÇADO"},
        {"LBLSITITEM", "DIVERGENTE"},
        {"LBLCLIENTE", "CLIENTE CEM LTDA"},
        {"LBLDATAENTRADA", "07/12/2026"},
        {"LBLHORAENTRADA", "09:15:00"},
        {"LBLFUNCIONARIO_RCBTO", "TECNICO SETE"},
        {"LBLSPROD", "3"},
        {"LBLSITOS", "2"},
        {"LBLSPS", "302"},
        {"LBLSTATUSMERIDANO", "TERCERIZADA NO FORNECEDOR"},
        {"LBLDIAS", "10"},
        {"LBLPARTNUMBER", "PNC-395"},
        {"LBLSERIAL_CLIENTE", "SC-39518"},
        {"LBLCOBRA", "SIM"},
        {"LBLNR_CTRLEPF", "39504"},
        {"LBLIDtCTRLEPF", "1"},
        {"LBLTIPO_CTRLEPF", "TERCERIZAÇÃO"},
        // the external-repair record
        {"LBLFCDTHR_CTRLEPF", "TECNICO SETE - 08/12/2026-10:00:00"},
        {"LBLCONTA_SERFOR", "CONTRATO"},
        {"LBLNR_ENVIO", "39501"},
        {"LBLFCDTHR_CTRLEPF_ENVIO", "TECNICO OITO - 09/12/2026-11:00:00"},
        {"LBLFORNECEDOR", "OFICINA EXTERNA LTDA"},
        {"LBLNR_RMT", "39501"},
        {"LBLFCDTHR_CTRLEPF_REMESSA", "TECNICO SETE - 10/12/2026-08:00:00"},
        {"LBLRMX_RMT", "39530"},
        {"LBLNR_FISCAL_RMT", "39502"},
        {"LBLFCDTHR_RMXEMISSAO_REMESSA", "TECNICO OITO-10/12/2026 - 08:30:00"},
        {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", "TECNICO SETE-10/12/2026 - 09:00:00"},
        {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", ""},  // a user without a user row
        {"LBLNOTA_REMESSA", "88001 - 10/12/2026"},
        {"LBLFCDTHR_NOTAFISCALREMESSA", "TECNICO OITO-10/12/2026 - 10:00:00"},
        {"LBLFCDTHR_REGISTRONF_REMESSA", "TECNICO SETE- - "},  // the user without date and time
        {"LBLFCDTHR_LIBERANF_REMESSA", ""},
        {"LBLNR_CTRLS_RMT", "39540"},
        {"LBLTIPO_CTRLS_RMT", "EM-ENTREGA MATERIAL"},
        {"LBLFCDTHR_CTRLS_RMT", "TECNICO OITO-11/12/2026 - 07:00:00"},
        {"LBLNR_ERM_RMT", "39541"},
        {"LBLFCDTHR_ERM_RMT", "TECNICO SETE-11/12/2026 - 07:30:00"},
        {"LBLDTSAIDA_RMT", "11/12/2026 - 16:45:00"},
        {"LBLsREP", "7"},
        {"LBLPOSICAO_REPARO", "RETORNO SEM CONSERTO"},
        {"LBLRMR_NFRMT", "39591"},
        {"LBLNOTA_RETORNO", "99001"},  // no return date
    };
    for (const auto& [controle, valor] : esperados)
        EXPECT_EQ(t.legenda(QString::fromLatin1(controle)), QString::fromUtf8(valor)) << controle;
    // The days run from the entry on 07/12/2026 to the bench's day, 17/12/2026, which gives 10.
    // The same number is kept in a global, so both the label and the global have to be set when an
    // order loads.
    EXPECT_EQ(G_DIAS_DECORRIDOS, 10);
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 255);
    EXPECT_TRUE(t.visivel(QStringLiteral("LBLMOSTRARPNCORRETO")));
    // the strip follows the stage letters of the status
    const QString letras = services::DESCREVER_STATUS_FLUXO(302);
    const std::map<QChar, long long> cores{{'A', 49152}, {'L', 33023}, {'E', 255}};
    // Uses at() on purpose of strictness: a letter other than A, L or E throws and fails the test,
    // where the [] operator would not even compile on this constant map.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(t.LBLMS[static_cast<size_t>(i)]->BackColor(), cores.at(letras[i])) << i;
    EXPECT_EQ(t.LBLSTATUSPARADO->text(), letras.mid(18, 40));

    // the next order has no dispatch nor remittance: nothing of the first one stays
    clicar(t, QStringLiteral("BTCANCELAR"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // Cancelling leaves the grid with its heading row alone, so one row means an empty grid here
    // and not one order found.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), "STATUS");
    carregar(t, TERCERIZACAO_POSICAO, oficina::OS_CMER_POSICAO3);
    // This order does have an external repair, 39505, but no dispatch. The labels checked next
    // must therefore be blanked by the load itself, or the supplier and notes of the order shown
    // before would appear to belong to this one.
    EXPECT_EQ(t.legenda(QStringLiteral("LBLNR_CTRLEPF")), "39505");
    for (const char* vazio : {"LBLNR_ENVIO", "LBLFORNECEDOR", "LBLRMX_RMT", "LBLNOTA_REMESSA", "LBLNR_CTRLS_RMT",
                              "LBLDTSAIDA_RMT", "LBLRMR_NFRMT", "LBLNOTA_RETORNO"})
        EXPECT_EQ(t.legenda(QString::fromLatin1(vazio)), "") << vazio;
    EXPECT_EQ(t.legenda(QStringLiteral("LBLPOSICAO_REPARO")), "AGUARDANDO PECA");

    // 9601 never offers the external repair; 9605 offers no reversal; a reprint offers its button
    clicar(t, QStringLiteral("BTCANCELAR"));
    // The external repair page is missing because of the process and not for lack of data:
    // os_ctrlepf holds a row for this same order, as the reversal test of the technical report
    // checks.
    carregar(t, LAUDO, oficina::OS_CMER_RESTRICAO);
    EXPECT_EQ(abasVisiveis(t), (QStringList{"OS", "Estornar"}));
    // The reasons offered belong to the chosen process. Under E01 the list holds other entries, so
    // a reason has to be chosen after the process.
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBJUSTIFICATIVA")), (QStringList{"CLIENTE DESISTIU", "LAUDO INDEVIDO"}));
    EXPECT_EQ(t.LBLPNCORRETO->text(), "PN-CERTO");
    clicar(t, QStringLiteral("BTCANCELAR"));
    carregar(t, QStringLiteral("E06-CONSULTAR ORDEM DE SERVIÇO"), oficina::OS_CMER_POSICAO7);
    EXPECT_EQ(abasVisiveis(t), QStringList{"OS"});
    EXPECT_EQ(t.LBLOS->text(), "39518");
    t.Unload();

    KORVANTE_FRMCMER_SERVICO& r = abrir("REIMPRIMIR");
    // In the reprint context the number is not taken as a service order, which is why the order
    // label stays empty. After the reprint button the screen returns to the SEL state without any
    // message.
    carregar(r, QStringLiteral("RA-PRENOTA"), 5001);
    EXPECT_EQ(r.LBLOS->text(), "");
    EXPECT_EQ(botoesVisiveis(r), (QStringList{"BTCANCELAR", "BTSAIR", "BTREIMPRIMIR"}));
    clicar(r, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_EQ(r.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ManutencaoOs, AnOrderWithALiveRestrictionIsHeldBackFromTheTechnicianReversal)
{
    // the unit as the technician's posting left it
    executar("UPDATE os_arquivo_posicao SET SPS = 221 WHERE NR_OS = ?", {oficina::OS_CMER_RESTRICAO});
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    // The number runs straight into the next word, "39514POR", and there are two spaces before
    // "ORDEM". Both belong to the expected text.
    mensagens.esperar(
        QStringLiteral("EXISTE UMA RESTRIÇÃO ASSOCIADA A ESTA  ORDEM DE SERVIÇO OS>>39514POR FAVOR ESTORNE "
                       "PRIMEIRO A RESTRIÇÃO,PARA DEPOIS ESTORNAR O LANÇAMENTO TECNICO ,POR FAVOR VERIFICAR !"),
        INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    carregar(t, TECNICO, oficina::OS_CMER_RESTRICAO);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));
    // An empty product code shows that the refusal comes before the order's data reaches the
    // labels.
    EXPECT_EQ(t.LBLCODIGO->text(), "");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ManutencaoOs, TheTechnicalReportReversalWritesTheOrderItsLogAndClearsItsRows)
{
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, LAUDO, oficina::OS_CMER_RESTRICAO);
    EXPECT_FALSE(t.visivel(QStringLiteral("BTESTORNAR")));
    // The lower case and the apostrophe are deliberate test input: the log must hold CLIENTE
    // D'AGUA, which shows that the text is put in capitals and that a quote mark does not break
    // the statement.
    preencher(t, QStringLiteral("LAUDO INDEVIDO"), QStringLiteral("cliente d'agua"));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTESTORNAR")));
    confirmar(QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DO LAUDO TECNICO  DO SUPERVISOR TECNICO, DA ORDEM DE "
                             "SERVIÇO NR >>>>> "),
              oficina::OS_CMER_RESTRICAO, RESP_SIM);
    esperarEstornada(oficina::OS_CMER_RESTRICAO, "250-LAUDO SEM REPARO");
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());

    // Exactly one log row has to exist before its fields are read, because campos would look only
    // at the first of several.
    ASSERT_EQ(contar("SIS_REG_ESTORNO"), 1);
    const db::Recordset log = consultar("SELECT * FROM SIS_REG_ESTORNO");
    EXPECT_EQ(campos("SELECT * FROM SIS_REG_ESTORNO", {},
                     {"PSE", "CTRL", "NR_CTRL", "CES", "JUSTIFICATIVA", "CUS", "DT_EM", "HR_EM", "SIT_REG"}),
              (QStringList{"PSE=9601", "CTRL=OS", "NR_CTRL=39514", "CES=96011", "JUSTIFICATIVA=CLIENTE D'AGUA", "CUS=7",
                           "DT_EM=17/12/2026", "HR_EM=10:00:00", "SIT_REG=E"}));
    // The screen shows the number of the log row just written, and keeps it even though the rest
    // of the screen has gone back to the start by now.
    EXPECT_EQ(t.LBLREGESTORNO->text(), log["NR_REGEST"].texto());
    EXPECT_EQ(contar("SIS_REG_ESTORNO_DETALHE"), 0);

    const Parametros os{oficina::OS_CMER_RESTRICAO};
    // These are the values the rule gives for 9601, namely status 250 with situations 17 and 16.
    // The test of the rule checks them as a result, and this line checks that they reach the
    // table.
    EXPECT_EQ(
        campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS", "S_PROD", "StDEV", "SIT_REG"}),
        (QStringList{"SPS=250", "SIT_OS=17", "S_PROD=16", "StDEV=5", "SIT_REG=E"}));
    // The account goes from 519 to 19 and the item from DIVERGENTE to OK in both tables. The order
    // and its return-note item must agree, so a reversal that updates just one of them fails here.
    for (const char* tabela : {"OS", "fiscal_lfrelretorno"})
        EXPECT_EQ(campos(QStringLiteral("SELECT * FROM %1 WHERE NR_OS = ?").arg(QLatin1String(tabela)), os,
                         {"CCSP", "SIT_ITEM", "SIT_REG"}),
                  (QStringList{"CCSP=19", "SIT_ITEM=OK", "SIT_REG=E"}))
            << tabela;
    // The live support row is cancelled and not deleted: it moves to 900 with SIT_REG X. The next
    // check tells it apart from a row that was already cancelled at 265, which must not be
    // renumbered.
    EXPECT_EQ(contar("os_arquivo_posicao_stec", "NR_OS = ? AND SPS = 900 AND SIT_REG = 'X' AND STEC = '8'", os), 1);
    EXPECT_EQ(contar("os_arquivo_posicao_stec", "NR_OS = ? AND SPS = 265 AND SIT_REG = 'X'", os), 1)
        << "a cancelled support row stays as it was";
    // the live rows go; a row cancelled before stays as it was
    for (const char* tabela : {"os_arquivo_restricao", "os_arquivo_restricao_posicao", "os_disponivel"}) {
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "NR_OS = ? AND SIT_REG = 'E'", os), 0) << tabela;
        // The restriction tables each hold one row cancelled earlier, which must survive.
        // os_disponivel has none in the bench's data, hence the 0 for that table.
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "NR_OS = ? AND SIT_REG = 'X'", os),
                  QString::fromLatin1(tabela) == QLatin1String("os_disponivel") ? 0 : 1)
            << tabela;
    }
    // The reversal of the technical report leaves the external repair alone. Removing the live
    // rows of os_ctrlepf belongs to E07.
    EXPECT_EQ(contar("os_ctrlepf", "NR_OS = ?", os), 1);

    // back at the start, the process forgotten
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLPSE->text(), "");
    EXPECT_EQ(t.CMBSEL->text(), "");
    EXPECT_TRUE(t.CMBSEL->isEnabled());
}

struct CasoEstorno {
    const char* processo;
    long long os;
    const char* motivo;
    const char* pergunta;
    // Expected texts in the "COLUMN=value" form that campos gives, with the columns in the order
    // it is asked for them.
    QStringList posicao;   // SPS, SIT_OS, S_PROD, StDEV
    QStringList ordem;     // CCSP, SIT_ITEM of the order and its return-note item
    // For a table named here, the check wants no live row and exactly one cancelled row left, so
    // the bench's data must contain a cancelled row for that order.
    const char* removida;  // a table that loses the order's live rows (nullptr: none)
    const char* estornada;  // the status the message names, with its text
};

TEST_F(ManutencaoOs, EachProcessWritesWhatItsRuleGives)
{
    // The two E01 cases differ in the loaded account alone: 13 goes back to 203 and 519 to 201,
    // and both end with account 19. E04 leaves the item DIVERGENTE, since its rule returns no item
    // situation. E08 is the one case that expects StDEV empty, where the others expect 5.
    const CasoEstorno casos[] = {
        {"E01-ESTORNAR LANÇAMENTO TECNICO",
         oficina::OS_CMER_CONTA13,
         "LANÇAMENTO INDEVIDO DO TECNICO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=203", "SIT_OS=3", "S_PROD=5", "StDEV=5"},
         {"CCSP=19", "SIT_ITEM=OK"},
         nullptr,
         "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E01-ESTORNAR LANÇAMENTO TECNICO",
         oficina::OS_CMER_CONTA519,
         "LANÇAMENTO INDEVIDO DO TECNICO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=201", "SIT_OS=3", "S_PROD=5", "StDEV=5"},
         {"CCSP=19", "SIT_ITEM=OK"},
         nullptr,
         "201-AGUARDANDO TECNICO"},
        {"E03-ESTORNAR POSIÇÃO GARANTIA",
         oficina::OS_CMER_GARANTIA,
         "GARANTIA INDEVIDA",
         "CONFIRMA O ESTORNO DA POSIÇÃO DE GARANTIA DO SUPERVISOR TECNICO, DA ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=262", "SIT_OS=17", "S_PROD=16", "StDEV=5"},
         {"CCSP=16", "SIT_ITEM=OK"},
         nullptr,
         "262-AGUARDA SUPERVISOR GARANTIA"},
        {"E04-ESTORNAR ORÇAMENTO TECNICO",
         oficina::OS_CMER_ORCAMENTO,
         "ORÇAMENTO INDEVIDO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO , DA ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=203", "SIT_OS=2", "S_PROD=3", "StDEV=5"},
         {"CCSP=19", "SIT_ITEM=DIVERGENTE"},
         "os_orca_foratabela",
         "203-AGUARDA ORÇAMENTO TECNICO"},
        // the outsourcing keeps the order's account and the service record's link
        {"E07-ESTORNAR TERCERIZAÇÃO",
         oficina::OS_CMER_TERCERIZADA,
         "TERCERIZAÇÃO INDEVIDA",
         "CONFIRMA O ESTORNO DA TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=203", "SIT_OS=3", "S_PROD=5", "StDEV=5"},
         {"CCSP=13", "SIT_ITEM=OK"},
         "os_ctrlepf",
         "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO",
         oficina::OS_CMER_POSICAO7,
         "POSIÇÃO DO FORNECEDOR ERRADA",
         "CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=251", "SIT_OS=17", "S_PROD=16", "StDEV="},
         {"CCSP=19", "SIT_ITEM=OK"},
         nullptr,
         "251-CTRLEPF RETORNOU SEM CONSERTO"},
    };
    // One screen serves all the cases, so each pass also shows that the one before it left nothing
    // behind that would disturb the next load.
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    for (const CasoEstorno& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.processo)).arg(c.os).toStdString());
        estornar(t, c.processo, c.os, c.motivo, c.pergunta, c.estornada);
        // Stops at the first case whose messages did not all come. Going on would let a leftover
        // expectation meet the messages of the next case and blur which one failed.
        ASSERT_TRUE(mensagens.consumido());
        const Parametros os{c.os};
        EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS", "S_PROD", "StDEV"}),
                  c.posicao);
        EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"}), c.ordem);
        // Compared with the same expected list as the order above, because the return-note item
        // has to carry the same account and item situation.
        EXPECT_EQ(campos("SELECT * FROM fiscal_lfrelretorno WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"}), c.ordem);
        if (c.removida) {
            // the live rows go; one cancelled before stays
            EXPECT_EQ(contar(QString::fromLatin1(c.removida), "NR_OS = ? AND SIT_REG = 'E'", os), 0);
            EXPECT_EQ(contar(QString::fromLatin1(c.removida), "NR_OS = ? AND SIT_REG = 'X'", os), 1);
        }
        // The count is for this order and live rows only. It can be 1 in every pass because no
        // order appears twice in the table.
        EXPECT_EQ(contar("SIS_REG_ESTORNO", "CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'", os), 1);
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    }
    // The budget and its position are removed outright, with no cancelled row remaining, while
    // os_orca_foratabela keeps the one cancelled earlier.
    EXPECT_EQ(contar("os_orca", "NR_OS = ?", {oficina::OS_CMER_ORCAMENTO}), 0);
    EXPECT_EQ(contar("os_orca_posicao", "NR_OS = ?", {oficina::OS_CMER_ORCAMENTO}), 0);
}

// Every reversal is the supervisor's level (2 and up) as his account rows stand when he confirms:
// a user lowered to level 1 or whose row was cancelled since the menu opened the screen is told
// why, after the process's question, and nothing is written; the same reversal by the supervisor
// of a live row of level 2 writes.
TEST_F(ManutencaoOs, AReversalIsRefusedBelowTheSupervisorsLevelAndWrittenAtIt)
{
    // The process code stands beside the menu text because the refusal quotes the code, for
    // example "O ESTORNO (9600)", while the list is chosen by text.
    const struct {
        const char* processo;
        long long pse;
        long long os;
        const char* motivo;
        const char* pergunta;
        const char* estornada;
    } casos[] = {
        {"E01-ESTORNAR LANÇAMENTO TECNICO", 9600, oficina::OS_CMER_CONTA13, "LANÇAMENTO INDEVIDO DO TECNICO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ", "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E02-ESTORNAR POSIÇÃO LAUDO TECNICO", 9601, oficina::OS_CMER_RESTRICAO, "LAUDO INDEVIDO",
         "CONFIRMA O ESTORNO DA POSIÇÃO DO LAUDO TECNICO  DO SUPERVISOR TECNICO, DA ORDEM DE SERVIÇO NR >>>>> ",
         "250-LAUDO SEM REPARO"},
        {"E03-ESTORNAR POSIÇÃO GARANTIA", 9602, oficina::OS_CMER_GARANTIA, "GARANTIA INDEVIDA",
         "CONFIRMA O ESTORNO DA POSIÇÃO DE GARANTIA DO SUPERVISOR TECNICO, DA ORDEM DE SERVIÇO NR >>>>> ",
         "262-AGUARDA SUPERVISOR GARANTIA"},
        {"E04-ESTORNAR ORÇAMENTO TECNICO", 9603, oficina::OS_CMER_ORCAMENTO, "ORÇAMENTO INDEVIDO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO , DA ORDEM DE SERVIÇO NR >>>>> ",
         "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E07-ESTORNAR TERCERIZAÇÃO", 9606, oficina::OS_CMER_TERCERIZADA, "TERCERIZAÇÃO INDEVIDA",
         "CONFIRMA O ESTORNO DA TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ", "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO", 9607, oficina::OS_CMER_POSICAO7, "POSIÇÃO DO FORNECEDOR ERRADA",
         "CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ",
         "251-CTRLEPF RETORNOU SEM CONSERTO"},
    };
    // A cancelled account row counts as level 0, although it still holds level 2. The level is
    // therefore taken from live rows only, and the message has to name 0 in that case.
    const struct {
        const char* quem;
        const char* conta;  // the account rows of the session's user 7 as he confirms
        int nivel;          // the level in force the refusal names
    } abaixo[] = {{"level 1", "UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 1 WHERE CUS = 7", 1},
                  {"cancelled", "UPDATE sisini_acesso SET SIT_REG = 'X', NA_SHA = 2 WHERE CUS = 7", 0}};
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.processo)).arg(c.os).toStdString());
        const Parametros os{c.os};
        // Taken before any attempt, so both refused attempts are compared with the untouched order
        // and the accepted one at the end must differ from it.
        const QStringList antes = campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS"});
        const QStringList ordem = campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"});
        for (const auto& a : abaixo) {
            SCOPED_TRACE(a.quem);
            // Restores the live row at level 2 for the loading step. The change under test comes
            // only after the page is filled in, which shows that the level is read again on
            // confirming and not remembered from the opening.
            executar("UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 2 WHERE CUS = 7");
            carregar(t, QString::fromUtf8(c.processo), c.os);
            preencher(t, QString::fromUtf8(c.motivo), QStringLiteral("CONFERIDO"));
            executar(a.conta);
            confirmar(QString::fromUtf8(c.pergunta), c.os, RESP_SIM);
            // Registered after the question, because the refusal follows the answer Yes. Its three
            // numbers are the process code, the order and the level in force, in that order.
            mensagens.esperar(QStringLiteral("O ESTORNO (%1) DA ORDEM DE SERVIÇO NR %2 CABE A UM USUARIO DE NIVEL DE "
                                             "ACESSO 2 OU ACIMA - O SEU NIVEL EM VIGOR É %3: NADA FOI GRAVADO")
                                  .arg(c.pse)
                                  .arg(c.os)
                                  .arg(a.nivel),
                              EXCLAMACAO);
            clicar(t, QStringLiteral("BTESTORNAR"));
            ASSERT_TRUE(mensagens.consumido());
            // The count has no condition on SIT_REG, so even a cancelled log row would fail it: a
            // refused reversal leaves no trace in the log.
            EXPECT_EQ(contar("SIS_REG_ESTORNO", "CTRL = 'OS' AND NR_CTRL = ?", os), 0);
            EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS"}), antes);
            EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"}), ordem);
            EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        }
        // The last pass above left the account cancelled, so it has to be restored before the
        // reversal that is meant to succeed.
        executar("UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 2 WHERE CUS = 7");
        carregar(t, QString::fromUtf8(c.processo), c.os);
        preencher(t, QString::fromUtf8(c.motivo), QStringLiteral("CONFERIDO"));
        confirmar(QString::fromUtf8(c.pergunta), c.os, RESP_SIM);
        esperarEstornada(c.os, c.estornada);
        clicar(t, QStringLiteral("BTESTORNAR"));
        ASSERT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("SIS_REG_ESTORNO", "CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'", os), 1);
        // The same two columns that had to stay equal after the refusals must now differ. Without
        // this the earlier comparisons could pass on columns that no reversal touches.
        EXPECT_NE(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS"}), antes);
    }
}

// A reversal puts the unit back in the queue of the status it returns to, as the step forward to
// that status leaves the workflow: the status, the process that follows it and its text; a unit
// without a workflow row gets one; a reversal that gives no status leaves the workflow alone.
TEST_F(ManutencaoOs, AReversalPutsTheUnitBackInTheQueueOfItsStatus)
{
    // The two queues are set here so the expected process is known: status 203 leads to process
    // 637 and 201 to 175. Both differ from the processes in the workflow rows inserted below, 638
    // and 1009, so an unchanged row cannot pass.
    executar("UPDATE ztr_status SET OUT_PSE = 637 WHERE SPS = 203");
    executar("UPDATE ztr_status SET OUT_PSE = 175 WHERE SPS = 201");
    // The existing rows belong to user 8 and carry their own CFS. After the reversal the user must
    // be 7, the one in session, while CFS stays 544 or 88: the row is updated in place and keeps
    // what the reversal does not decide.
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, "
        "SPS, SIT_REG) VALUES "
        "('OS', 39516, 4, 544, 'ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR', 'NORMAL', 638, 8, '2026-12-10', "
        "'10:00:00', 260, 'E'), "
        "('OS', 39512, 4, 88, 'OS-AGUARDA SUPORTE TECNICO', 'NORMAL', 1009, 8, '2026-12-10', '11:00:00', 265, 'E'), "
        "('OS', 39519, 4, 89, 'TERCERIZADA', 'NORMAL', 652, 8, '2026-12-10', '12:00:00', 302, 'E')");
    struct Caso {
        const char* processo;
        long long os;
        const char* motivo;
        const char* pergunta;
        QStringList fluxo;      // SPS, PSE, COMENTARIO, CUS, CFS
        const char* estornada;  // the status the message names
    };
    // For the unit without a workflow row the CFS expected is 395, as there is no earlier value to
    // keep. Its status, process and text are the same as in the E04 case, because both go back to
    // 203.
    const Caso casos[] = {
        {"E04-ESTORNAR ORÇAMENTO TECNICO",
         oficina::OS_CMER_ORCAMENTO,
         "ORÇAMENTO INDEVIDO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO , DA ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=203", "PSE=637", "COMENTARIO=AGUARDA ORÇAMENTO TECNICO", "CUS=7", "CFS=544"},
         "203-AGUARDA ORÇAMENTO TECNICO"},
        {"E01-ESTORNAR LANÇAMENTO TECNICO",
         oficina::OS_CMER_CONTA519,
         "LANÇAMENTO INDEVIDO DO TECNICO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=201", "PSE=175", "COMENTARIO=AGUARDANDO TECNICO", "CUS=7", "CFS=88"},
         "201-AGUARDANDO TECNICO"},
        // no workflow row yet: one is made at the status
        {"E01-ESTORNAR LANÇAMENTO TECNICO",
         oficina::OS_CMER_CONTA13,
         "LANÇAMENTO INDEVIDO DO TECNICO",
         "CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> ",
         {"SPS=203", "PSE=637", "COMENTARIO=AGUARDA ORÇAMENTO TECNICO", "CUS=7", "CFS=395"},
         "203-AGUARDA ORÇAMENTO TECNICO"},
    };
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.processo)).arg(c.os).toStdString());
        estornar(t, c.processo, c.os, c.motivo, c.pergunta, c.estornada);
        ASSERT_TRUE(mensagens.consumido());
        // One row must remain for the order, whether it was updated or newly made. A second row
        // would put the unit in two queues.
        EXPECT_EQ(contar("fluxo_trabalho", "CTRL = 'OS' AND NR_CTRL = ?", {c.os}), 1);
        EXPECT_EQ(campos("SELECT * FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ?", {c.os},
                         {"SPS", "PSE", "COMENTARIO", "CUS", "CFS"}),
                  c.fluxo);
    }
}

TEST_F(ManutencaoOs, TheReversalNeedsAReasonWithACodeAndAJustification)
{
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, TECNICO, oficina::OS_CMER_CONTA13);
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBJUSTIFICATIVA")),
              (QStringList{"LANÇAMENTO INDEVIDO DO TECNICO", "MOTIVO SEM CODIGO"}));
    // The box is ticked without a reason, so the button can be pressed and the check behind it is
    // reached. No question is registered in this test: the missing fields have to be reported
    // before the screen asks for confirmation.
    preencher(t, {}, QStringLiteral("SEM MOTIVO"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_EQ(t.TabIndex(QStringLiteral("CMBJUSTIFICATIVA")), 0);

    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("MOTIVO SEM CODIGO"));
    // A reason whose row has no code shows as 0 and counts as no reason, so the same message
    // returns although an entry is selected. The log needs the code, as its CES column shows in
    // the test of the technical report.
    EXPECT_EQ(t.LBLCES->text(), "0");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
    clicar(t, QStringLiteral("BTESTORNAR"));

    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("LANÇAMENTO INDEVIDO DO TECNICO"));
    EXPECT_EQ(t.LBLCES->text(), "96001");
    // The justification is checked after the reason, so it can be tested alone only now that a
    // reason with a code, 96001, has been chosen.
    t.TXTJUSTIFICATIVA->clear();
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_EQ(t.controleComFoco(), t.TXTJUSTIFICATIVA);
    // The screen stays at CONCLUIR with the order loaded, so the supervisor can complete the field
    // and press again. Answering No, by contrast, sends the screen back to the start.
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");

    // typing in the reason list changes nothing
    t.CMBJUSTIFICATIVA->setListIndex(-1);
    digitar(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("X"));
    EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), "");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::OS_CMER_CONTA13}, {"SPS"}),
              QStringList{"SPS=221"});
}

TEST_F(ManutencaoOs, AnsweringNoWritesNothing)
{
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, TECNICO, oficina::OS_CMER_CONTA13);
    preencher(t, QStringLiteral("LANÇAMENTO INDEVIDO DO TECNICO"), QStringLiteral("ENGANO"));
    confirmar(QStringLiteral("CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> "),
              oficina::OS_CMER_CONTA13, RESP_NAO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::OS_CMER_CONTA13}, {"SPS", "SIT_OS"}),
              (QStringList{"SPS=221", "SIT_OS=2"}));
    // Declining ends the operation just as saving does: the order is unloaded and has to be
    // entered again to try once more.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// Removes a trigger a test installed, also when the test fails.
struct Gatilho {
    // The name is put straight into the DROP statement and only the pointer is kept, so it has to
    // be a valid trigger name that outlives the object, such as a literal. IF EXISTS keeps the
    // clean-up from failing when the trigger is already gone.
    const char* nome;
    ~Gatilho() { executar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(nome))); }
};

TEST_F(ManutencaoOs, AFailureInTheWritersLastStatementLeavesNothing)
{
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, LAUDO, oficina::OS_CMER_RESTRICAO);
    preencher(t, QStringLiteral("LAUDO INDEVIDO"), QStringLiteral("FALHA"));
    // Installed after the page is filled in, so loading the order is not affected. The trigger
    // makes the delete fail with SQLSTATE 45000, and it fires because this order has rows in that
    // table.
    executar(
        "CREATE TRIGGER linha_presa BEFORE DELETE ON os_arquivo_restricao_posicao FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'linha presa'");
    // Declared right after the trigger is made, so its destructor drops the trigger however the
    // test ends. A trigger left in place would break later reversals that delete from this table.
    Gatilho remover{"linha_presa"};
    confirmar(QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DO LAUDO TECNICO  DO SUPERVISOR TECNICO, DA ORDEM DE "
                             "SERVIÇO NR >>>>> "),
              oficina::OS_CMER_RESTRICAO, RESP_SIM);
    // The failure comes after the answer Yes, so the error report is registered after the
    // question. A database error in the writer ends the program, which the bench presents as the
    // ProgramaEncerrado exception.
    mensagens.esperarRelatorioErro(1, "K-0395-00035", "ESTORNAR_POSICAO_OS_STECNICO");
    EXPECT_THROW(clicar(t, QStringLiteral("BTESTORNAR")), ProgramaEncerrado);

    const Parametros os{oficina::OS_CMER_RESTRICAO};
    // The writes that came before the failed delete must be undone with it: no log, the status
    // still 257, the account still 519. This holds only while all the writer's statements stay in
    // one transaction.
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS"}),
              (QStringList{"SPS=257", "SIT_OS=2"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"}),
              (QStringList{"CCSP=519", "SIT_ITEM=DIVERGENTE"}));
    EXPECT_EQ(contar("os_arquivo_posicao_stec", "NR_OS = ? AND SIT_REG = 'E'", os), 1);
    // Two rows are the live restriction and the one cancelled earlier, the same pair the
    // successful reversal splits into removed and kept.
    EXPECT_EQ(contar("os_arquivo_restricao", "NR_OS = ?", os), 2);
    EXPECT_EQ(contar("os_disponivel", "NR_OS = ?", os), 1);
}

TEST_F(ManutencaoOs, APositionMovedByAnotherWorkstationIsRefusedByTheGate)
{
    // The refusal ends with the words of status 402, so the status texts have to be loaded before
    // the screen gives it.
    oficina::textosDeStatus();
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, TECNICO, oficina::OS_CMER_CONTA13);
    preencher(t, QStringLiteral("LANÇAMENTO INDEVIDO DO TECNICO"), QStringLiteral("OUTRA ESTACAO"));
    // the supervisor positions the order meanwhile
    executar("UPDATE os_arquivo_posicao SET SPS = 402 WHERE NR_OS = ?", {oficina::OS_CMER_CONTA13});
    // The question still comes, since the screen asks before it looks at the order again. The
    // check at the number passed at 221, and only its repetition after the answer notices the 402.
    confirmar(QStringLiteral("CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR >>>>> "),
              oficina::OS_CMER_CONTA13, RESP_SIM);
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE "
                       "UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> ") +
            oficina::textoStatus(402),
        INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    // The status must be 402, the value written meanwhile, and not the 221 that was loaded: the
    // refused reversal may neither apply its own status nor put the old one back.
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::OS_CMER_CONTA13}, {"SPS", "SIT_OS"}),
              (QStringList{"SPS=402", "SIT_OS=2"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", {oficina::OS_CMER_CONTA13}, {"CCSP", "SIT_ITEM"}),
              (QStringList{"CCSP=13", "SIT_ITEM=DIVERGENTE"}));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// The outsourcing position of a unit whose repair position no return takes to the desk: the
// reversal is refused, naming the position, and nothing is written (its log, its position, its
// order and its workflow row as they were).
TEST_F(ManutencaoOs, AReversalWithNoStatusToGiveBackIsRefusedWritingNothing)
{
    const long long os = oficina::OS_CMER_POSICAO3;
    // The workflow row is added so that there is something to compare. Without it that part of the
    // snapshot would be empty before and after, and a row changed by mistake could not be noticed.
    executar("INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, "
             "SPS, SIT_REG) VALUES ('OS', ?, 4, 89, 'TERCERIZADA', 'NORMAL', 652, 8, '2026-12-10', '12:00:00', 302, 'E')",
             {os});
    // Joins the position, the order and the workflow into one list, so a single comparison covers
    // the three tables. It captures the order number by value and reads the tables anew at each
    // call.
    const auto antes = [os] {
        return campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {os}, {"SPS", "SIT_OS", "S_PROD", "StDEV"}) +
               campos("SELECT * FROM OS WHERE NR_OS = ?", {os}, {"CCSP", "SIT_ITEM"}) +
               campos("SELECT * FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ?", {os}, {"SPS", "PSE"});
    };
    const QStringList estado = antes();
    KORVANTE_FRMCMER_SERVICO& t = abrir();
    carregar(t, TERCERIZACAO_POSICAO, os);
    preencher(t, QStringLiteral("POSIÇÃO DO FORNECEDOR ERRADA"), QStringLiteral("CONFERIDO"));
    confirmar(QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> "), os,
              RESP_SIM);
    // Repair position 3 passes the check at the number, as the order loads and the page can be
    // filled in. It is the rule for the next status that refuses it, after the confirmation.
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO: A POSIÇÃO "
                                     "DE REPARO >> 3 NÃO VOLTA À MESA DO SUPERVISOR"),
                      INFORMACAO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(contar("SIS_REG_ESTORNO_DETALHE"), 0);
    EXPECT_EQ(antes(), estado);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

}  // namespace

namespace {

// The demo installation: the demo user opens the maintenance from the desk and finds an order at
// each step a reversal takes back.
class ManutencaoOsDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the demo data, then the session, which is opened as
        // user 1. That number is the one the reversal log must show as CUS at the end of the first
        // demo test.
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // The maintenance from the main window: SUPERVISOR, then the desk's "ESTORNAR PROCESSOS".
    KORVANTE_FRMCMER_SERVICO& pelaMesa()
    {
        // Returns the screen the desk opened, in its reversal context. The tests keep this one
        // screen for all their steps and use cancel to get back to the choice of a process.
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        auto& mesa = tela<service::KORVANTE_FRMSTECNICO>();
        menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_ESTORNAR"));
        clicarFundo(mesa, 2);
        return static_cast<KORVANTE_FRMCMER_SERVICO&>(
            Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_SERVICO")));
    }
};

TEST_F(ManutencaoOsDemo, TheDemoUserReversesAStepFromTheDesk)
{
    auto& t = pelaMesa();

    // One order for each process that reverses. E05 and E06 are left out, as they reverse nothing,
    // and 39566 is missing because it is the unit that must be refused further down.
    const std::pair<const char*, long long> casos[] = {
        {"E01-ESTORNAR LANÇAMENTO TECNICO", 39561}, {"E02-ESTORNAR POSIÇÃO LAUDO TECNICO", 39562},
        {"E03-ESTORNAR POSIÇÃO GARANTIA", 39563},   {"E04-ESTORNAR ORÇAMENTO TECNICO", 39564},
        {"E07-ESTORNAR TERCERIZAÇÃO", 39565},       {"E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO", 39567},
    };
    for (const auto& [processo, os] : casos) {
        SCOPED_TRACE(processo);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTNUMERO"), QString::number(os));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        // Stops here if the order did not load, since the labels and pages checked next would then
        // describe no order.
        ASSERT_EQ(t.LBLOS->text(), QString::number(os));
        EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
        EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR));
        // Without a reason in the list the reversal could not be completed, as a reason with a
        // code is required. The demo data must therefore hold reasons for each of these processes.
        EXPECT_GT(t.CMBJUSTIFICATIVA->ListCount(), 0);
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
    // Loading and cancelling six orders must not bring up a single message. An order that no
    // longer stands at the step its process takes back would show itself here by its refusal.
    EXPECT_TRUE(mensagens.mostradas().empty());

    // the unit still at the supplier is taken back by neither the desk's report position (its record
    // waits for the supplier's return) nor the outsourcing's position, and nothing is written
    const QString noFornecedor = QStringLiteral(
        "ORDEM DE SERVIÇO NR >>>> 39566 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE TOCOU: O CTRLEPF NR >>>> %1 DA "
        "UNIDADE (384-AGUARDA POSICAO FORNECEDOR) ESTÁ COM O FORNECEDOR - A UNIDADE SEGUE PELO PROCESSO >> MANUTENÇÃO "
        "CTRLEPF - NADA FOI GRAVADO")
                                     .arg(consultar("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = 39566")["NR_CTRLEPF"]
                                              .texto());
    // The same unit is refused for two different reasons: E02 because its external repair is still
    // with the supplier, E08 because of the status at which it waits. Each text has to come from
    // the process chosen.
    const std::pair<const char*, QString> recusas[] = {
        {"E02-ESTORNAR POSIÇÃO LAUDO TECNICO", noFornecedor},
        {"E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO",
         QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO >> AGUARDA POSICAO FORNECEDOR")},
    };
    for (const auto& [processo, recusa] : recusas) {
        SCOPED_TRACE(processo);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("39566"));
        mensagens.esperar(recusa, INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO"));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        // The refusal comes at the number, so no order is loaded and the reversal page is never
        // reached.
        EXPECT_EQ(t.LBLOS->text(), "0");
        EXPECT_TRUE(mensagens.consumido());
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 39566", {}, {"SPS", "SIT_OS", "S_PROD"}),
              (QStringList{"SPS=384", "SIT_OS=4", "S_PROD=15"}));

    // the outsourcing position of the unit back without repair is taken back
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO"));
    // 39567 was already loaded and cancelled in the loop above, so this also shows that looking at
    // an order leaves it fit for its reversal.
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("39567"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(t, QStringLiteral("TABGERAL"), KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR);
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("POSIÇÃO DO FORNECEDOR ERRADA"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("FORNECEDOR INFORMOU ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> 39567 "
                                     "ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO"),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 39567 ESTORNADA COM SUCESSO - STATUS >> 251-CTRLEPF "
                                     "RETORNOU SEM CONSERTO"),
                      INFORMACAO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    // The values match the row of the rule for 9607 with a return without repair: status 251 with
    // situations 17 and 16.
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 39567", {}, {"SPS", "SIT_OS", "S_PROD"}),
              (QStringList{"SPS=251", "SIT_OS=17", "S_PROD=16"}));
    // The log is looked up by process, order, reason code and user together, so a row written with
    // the wrong reason or under another user is not counted.
    EXPECT_EQ(contar("SIS_REG_ESTORNO", "PSE = 9607 AND NR_CTRL = 39567 AND CES = 96071 AND CUS = 1"), 1);
    EXPECT_EQ(contar("SIS_REG_ESTORNO", "NR_CTRL = 39566"), 0);
}

}  // namespace

namespace {

// The demo's units on the customer's answer to their budget, as the supervisor meets them from the
// desk: E01 refuses the unit at 220 at its number, saying that the answer is the sales program's to
// take back and where the unit goes on; E05 shows the unit at 230 and says why it reverses nothing.
// Nothing is written.
TEST_F(ManutencaoOsDemo, TheCustomersAnswerToABudgetIsTakenBackByNoReversalOfThisProgram)
{
    auto& t = pelaMesa();
    // Takes the state of both units and the size of the reversal log as one list. The budget is
    // counted by its live rows, so cancelling it would show just as deleting it would.
    const auto linhas = [] {
        QStringList r;
        for (const long long os : {88220, 88230})
            r << campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {os}, {"SPS"})
              << QString::number(contar("os_orca", "NR_OS = ? AND SIT_REG = 'E'", {os}))
              << campos("SELECT * FROM os_orca_posicao WHERE NR_OS = ?", {os}, {"SIT_ORCA", "SIT_REG"})
              << campos("SELECT * FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ?", {os}, {"SPS", "PSE"});
        return r << QString::number(contar("SIS_REG_ESTORNO"));
    };
    // Taken before the first number is entered, so anything written by either of the two attempts
    // would show in the final comparison.
    const QStringList antes = linhas();
    const QString decidido = QStringLiteral(
        "O ORÇAMENTO DA UNIDADE JÁ FOI DECIDIDO PELO CLIENTE (ORÇAMENTO APROVADO PELO CLIENTE) - NENHUM ESTORNO DESTE "
        "PROGRAMA DESFAZ A DECISÃO DO CLIENTE: SÓ O PROGRAMA DE VENDAS A DESFAZ - A UNIDADE SEGUE PELO PROCESSO >> "
        "ORÇAMENTO TECNICO - NADA FOI GRAVADO");

    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("E01-ESTORNAR LANÇAMENTO TECNICO"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88220"));
    // The same sentence about the customer's decision follows a different head in each process:
    // here the general rule that a reversal only undoes what no later step has touched, and
    // further down the words of E05.
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88220 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE "
                                     "TOCOU: ") +
                          decidido,
                      INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.consumido());
    // E01 refuses the unit before loading it, so the number stays 0 and the reversal page stays
    // hidden. The E05 step below ends differently, with a message of the same kind but the order
    // loaded.
    EXPECT_EQ(t.LBLOS->text(), "0");
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR));
    clicar(t, QStringLiteral("BTCANCELAR"));

    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("E05-ESTORNAR ORÇAMENTO SUPERVISOR"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88230"));
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88230 - O ORÇAMENTO DO SUPERVISOR TECNICO NÃO SE ESTORNA "
                                     "NESTA TELA: ") +
                          decidido,
                      INFORMACAO);
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.consumido());
    // Here the message does not stop the load: the order is shown at its status 230 with the order
    // page, and only the reversal page is withheld. This makes E05 a look at the order with an
    // explanation.
    EXPECT_EQ(t.LBLOS->text(), "88230");
    EXPECT_EQ(t.LBLSPS->text(), "230");
    EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMCMER_SERVICO::ABA_OS));
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR));
    EXPECT_EQ(linhas(), antes);
}

}  // namespace
