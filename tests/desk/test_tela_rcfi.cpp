// The failure report screen and the session-release screen, driven as their users drive them:
// filing a report on the documentation tree, consulting one by its number, answering and
// concluding an open one, searching, and printing the blank sheet; and releasing an open session
// from the login.

#include "rcfi_teste.h"

#include "desk/SIS_FRMRCFI.h"
#include "desk/SIS_FRMRCFI_LOG.h"
#include "desk/telas.h"

#include "core/ABERTURA_SENHA.h"
#include "core/acesso.h"
#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"

#include "platform/impressao.h"

#include <set>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMRCFI;

namespace {

// The %1 takes the number the new report is about to receive, so a test has to know that number
// before it clicks BTCONFIRMAR.
const QString OBRIGADO = QStringLiteral(
    "MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR "
    "DO SEU PROTOCOLO >>> %1- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE "
    "SUPORTE TECNICO DO MERIDANO");
const QString TITULO_AJUDA = QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO");
const QString TITULO_TEMPO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Fixture for the report screen. Without a call to entrar the user is 12, TEC BRUNO, of level 1,
// and the clock stands at 16/12/2026 09:30:00. The data holds six reports, 87 to 92, with 91
// cancelled, so the next number is 93. Many expected lists and counts below rest on these rows.
class TelaRcfi : public rcfi_teste::Rcfi {
protected:
    void SetUp() override
    {
        // The base set-up comes first; both sets of screens are registered before a test body
        // runs, because tela() and the login find their forms by name.
        Rcfi::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // The cast is unchecked: it relies on the name being registered with this very class.
    static SIS_FRMRCFI& tela() { return static_cast<SIS_FRMRCFI&>(Registro::telaPorNome("SIS_FRMRCFI")); }

    // The numbers the list shows.
    static std::set<QString> listados(SIS_FRMRCFI& t)
    {
        // Row 0 is the heading, so reading starts at 1. A set forgets order and repeats, so a
        // report listed twice looks the same as one listed once; a test that cares about repeats
        // must look at Rows().
        std::set<QString> r;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) r.insert(t.GRIDDADOS->TextMatrix(l, 0));
        return r;
    }
    static int linhaDe(SIS_FRMRCFI& t, const QString& rcfi)
    {
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 0) == rcfi) return l;
        // The callers pass this result straight to clicarGrade, so -1 means the test expected a
        // report that the current filter does not list.
        return -1;
    }

    // The tree walked down to a process, as a user files a report.
    static void arvore(SIS_FRMRCFI& t, const char* processo)
    {
        // The order is fixed: each choice fills the combo of the level below, and a caption can be
        // picked only once its level has been filled.
        escolherTexto(t, "CMBDOC_AST", QStringLiteral("ORDEM DE SERVIÇO"));
        escolherTexto(t, "CMBDOC_TOPICO", "ABERTURA");
        escolherTexto(t, "CMBDOC_PROCEDIMENTO", "ABRIR OS");
        // The caption is read as Latin-1, so pass plain ASCII here; an accented letter in a UTF-8
        // source would arrive as two wrong characters.
        escolherTexto(t, "CMBPROCESSOS", QString::fromLatin1(processo));
    }

    // The support user positions report 87 and puts an answer together.
    SIS_FRMRCFI& responder87()
    {
        // The user is changed before the screen is opened, since the screen decides at that point
        // whether BTPOSICAO is offered.
        entrar(11);
        SIS_FRMRCFI& t = tela();
        clicar(t, "BTPOSICAO");
        // No search is needed: entering the positioning step already lists the open reports of
        // type CORRIGIR, and 87 is one of them.
        clicarGrade(t, "GRIDDADOS", linhaDe(t, "87"), 3);
        escolherAba(t, "TABGERAL", 2);
        // Position, solution and justification go from the top down, because each list depends on
        // the choice before it.
        escolherTexto(t, "CMBPOSICAO_TEC", "EM DESENVOLVIMENTO");
        escolherTexto(t, "CMBSOLUCAO_TECNICA", "PROGRAMADO PARA A VERSAO");
        escolherTexto(t, "CMBJUSTIFICATIVA_RCFI", "MELHORIA ACEITA");
        digitar(t, "TXTSOLUCAO", "ENTRA NA VERSAO 18.4");
        // The closing date is left blank for the caller to fill. It is not required: the mail test
        // concludes the report without one.
        return t;
    }
};

TEST_F(TelaRcfi, AReportFiledPastMidnightIsStampedWithTheNewDaysDateAndItsTime)
{
    // the program took its day at the start, the 16th; the clock has gone on past midnight
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 5)));
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTSOLICITAR");
    // Name, date and time are put together when the new report is begun, and both date and time
    // must come from the clock, not from the day held since the start.
    EXPECT_EQ(t.LBLFC_DT_HR_EM_RCFI->text(), "TEC BRUNO - 17/12/2026 - 00:00:05");
    escolherTexto(t, "CMBTIPO_RCFI", "CORRIGIR");
    arvore(t, "ABRIR OS CAMPO");
    digitar(t, "TXTTITULO_RCFI", QStringLiteral("DEPOIS DA MEIA NOITE"));
    digitar(t, "TXTDETALHE_RCFI", "AO GRAVAR A OS");
    // The number is asked for before confirming, as the thank-you message that quotes it has to be
    // expected before the click that raises it.
    const QString rcfi = proximaChave("MERIDANO_RCFI");
    mensagens.esperar(OBRIGADO.arg(rcfi), INFORMACAO, TITULO_AJUDA);
    clicar(t, "BTCONFIRMAR");
    // Date and time must belong to the same moment. A row with the 16th and 00:00:05 would place
    // the report almost a whole day before it was filed.
    EXPECT_EQ(contar("MERIDANO_RCFI", "RCFI = ? AND DT_EM = '2026-12-17' AND HR_EM = '00:00:05'", {rcfi}), 1);
}

TEST_F(TelaRcfi, AUserFilesAReportOnTheProcessOfTheDocumentationTree)
{
    SIS_FRMRCFI& t = tela();
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"CONSULTAR RCFI", "POSICIONAR RCFI", "SOLICITAR RCFI"}));
    EXPECT_FALSE(t.visivel("BTPOSICAO"));  // level 1
    EXPECT_EQ(t.TABGERAL->Tab(), 8);

    clicar(t, "BTSOLICITAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SOLICITAR");
    // A new report has no number yet; "Novo" stands in its place and the number comes with the
    // saving.
    EXPECT_EQ(t.LBLRCFI->text(), "Novo");
    EXPECT_EQ(t.LBLFC_DT_HR_EM_RCFI->text(), "TEC BRUNO - 16/12/2026 - 09:30:00");
    EXPECT_EQ(itensCombo(t, "CMBTIPO_RCFI"), QStringList({"CORRIGIR", "IMPLANTAR", "ORIENTAR"}));
    EXPECT_FALSE(t.visivel("FRAPESQUISA_RCFI"));
    escolherTexto(t, "CMBTIPO_RCFI", "CORRIGIR");
    // the running module, fixed
    EXPECT_EQ(t.CMBMODULO->text(), QStringLiteral("SERVIÇO"));
    EXPECT_FALSE(t.habilitado("CMBMODULO"));
    EXPECT_EQ(t.LBLcMS_RCFI->text(), "11");
    EXPECT_EQ(itensCombo(t, "CMBDOC_AST"), QStringList({"CADASTROS", QStringLiteral("ORDEM DE SERVIÇO")}));

    // the gathering topic lists the procedure the link table ties to the subject
    escolherTexto(t, "CMBDOC_AST", "CADASTROS");
    escolherTexto(t, "CMBDOC_TOPICO", "GERAL");
    EXPECT_EQ(itensCombo(t, "CMBDOC_PROCEDIMENTO"), QStringList({"CONSULTAR OS"}));
    // another subject hides the levels under it
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_FALSE(t.visivel("FRAPROCEDIMENTO"));
    escolherTexto(t, "CMBDOC_TOPICO", "ABERTURA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "ABRIR OS");
    EXPECT_EQ(itensCombo(t, "CMBPROCESSOS"), QStringList({"ABRIR OS BALCAO", "ABRIR OS CAMPO"}));
    // The tab for title and detail and the confirm button stay away until the last level is
    // chosen. Picking the process sets its code, 5002, moves to tab 1 and shows the button.
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    escolherTexto(t, "CMBPROCESSOS", "ABRIR OS CAMPO");
    EXPECT_EQ(t.LBLPSE_RCFI->text(), "5002");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));

    digitar(t, "TXTTITULO_RCFI", QStringLiteral("CAMPO D'ÁGUA NÃO GRAVA"));
    // 13 is the Enter key; in the title box it moves on to the detail.
    teclar(t, "TXTTITULO_RCFI", 13);
    EXPECT_EQ(t.controleComFoco(), t.TXTDETALHE_RCFI);
    mensagens.esperar(
        "Informação Obrigatoria Ausente !! Detalhe do RCFI !! não Foi Informado * Informação "
        "Obrigatoria!,Por Favor Informe a Informação Solicitada",
        OK_SOMENTE | EXCLAMACAO, "Erro de Validação - Anote o Erro .: 001 - Usuario");
    clicar(t, "BTCONFIRMAR");
    // Still the six reports of the fixture: the refusal came before anything was written.
    EXPECT_EQ(contar("MERIDANO_RCFI"), 6);

    digitar(t, "TXTDETALHE_RCFI", "AO GRAVAR A OS");
    clicar(t, "OPTPRI_SUPERALTA");
    // 93 follows 92, the highest number in the fixture. The attempt refused above has used up no
    // number.
    mensagens.esperar(OBRIGADO.arg(93), INFORMACAO, TITULO_AJUDA);
    clicar(t, "BTCONFIRMAR");
    // The whole row is checked at once. The title carries an apostrophe and accents on purpose, to
    // show that it reaches the table unchanged, and pTecSis must be null because nobody has
    // answered yet. CFS and IDtRCFI are 224 and 1 from this screen, against 483 and 4 from the
    // session release.
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "RCFI = 93 AND IDtRCFI = 1 AND CMS = 11 AND CFS = 224 AND PSE = 5002 AND PRI = 'SUPER ALTA' AND "
                     "TITULO_RCFI = ? AND DETALHE_RCFI = 'AO GRAVAR A OS' AND CUS = 12 AND DT_EM = '2026-12-16' AND "
                     "HR_EM = '09:30:00' AND SPS = 970 AND SIT_REG = 'E' AND pTecSis IS NULL",
                     {QStringLiteral("CAMPO D'ÁGUA NÃO GRAVA")}),
              1);

    // back at the start, a new report begins from nothing
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.TXTTITULO_RCFI->text(), "");
    EXPECT_EQ(t.TXTDETALHE_RCFI->text(), "");
    // SUPER ALTA was chosen for the report just filed, so finding BAIXA set shows that the
    // priority is reset too and does not pass on to the next report.
    EXPECT_TRUE(t.OPTPRI_BAIXA->Value());
    for (Rotulo* r : {t.LBLRCFI, t.LBLIDtRCFI, t.LBLPSE_RCFI, t.LBLSPS_NEW})
        EXPECT_EQ(r->text(), "") << r->objectName().toStdString();
    clicar(t, "BTSOLICITAR");
    // The subjects are filled by the choice of a report type, so a report just begun offers none,
    // even though the previous one had them listed.
    EXPECT_EQ(t.CMBDOC_AST->ListCount(), 0);
}

// Captions repeat between procedures: the process picked from the tree is the chosen procedure's,
// on the report screen and on the session release alike, even where the other procedure's row of
// that caption comes first in the table.
TEST_F(TelaRcfi, AProcessPickedFromTheTreeIsTheChosenProceduresWhereACaptionRepeats)
{
    // Row 5002 is removed and put back after 4002, so that two procedures, 102 and 101, share the
    // caption ABRIR OS CAMPO and the wrong one is met first.
    executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 5002");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(4002, 102, 'ABRIR OS CAMPO', 'E'), (5002, 101, 'ABRIR OS CAMPO', 'E')");
    // This is the lookup by caption alone, and it yields 4002. If it gave 5002, the expectations
    // below would pass even for a screen that ignores the procedure, so the test stops here in
    // that case.
    ASSERT_EQ(consultar("SELECT PSE FROM meridano_doc_pse_processo WHERE SEL = 'ABRIR OS CAMPO' AND SIT_REG = 'E' "
                        "LIMIT 1")["PSE"]
                  .texto(),
              "4002")
        << "the other procedure's row must come first for the case to mean anything";

    SIS_FRMRCFI& t = tela();
    clicar(t, "BTSOLICITAR");
    escolherTexto(t, "CMBTIPO_RCFI", "CORRIGIR");
    arvore(t, "ABRIR OS CAMPO");
    EXPECT_EQ(t.LBLPSE_RCFI->text(), "5002");

    // The login is not used here, so the test itself puts the user and the module into the labels
    // before INICIAR_TELA starts the screen.
    auto& r = static_cast<desk::SIS_FRMRCFI_LOG&>(Registro::telaPorNome("SIS_FRMRCFI_LOG"));
    r.LBLCUS->setText("12");
    r.LBLCMS->setText("11");
    r.INICIAR_TELA();
    escolherTexto(r, "CMBDOC_AST", QStringLiteral("ORDEM DE SERVIÇO"));
    escolherTexto(r, "CMBDOC_TOPICO", "ABERTURA");
    escolherTexto(r, "CMBDOC_PROCEDIMENTO", "ABRIR OS");
    escolherTexto(r, "CMBPROCESSOS", "ABRIR OS CAMPO");
    EXPECT_EQ(r.LBLPSE->text(), "5002");
}

TEST_F(TelaRcfi, ARefilledLevelOfTheTreeShowsNoChoiceTheUserDidNotMake)
{
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTSOLICITAR");
    escolherTexto(t, "CMBTIPO_RCFI", "CORRIGIR");
    EXPECT_EQ(t.CMBDOC_AST->text(), "") << "the subjects are offered, none chosen";
    arvore(t, "ABRIR OS CAMPO");
    digitar(t, "TXTTITULO_RCFI", "NAO GRAVA");
    // The report is now complete for process 5002. Only the change of subject that follows can
    // make the confirmation fail.
    digitar(t, "TXTDETALHE_RCFI", "AO GRAVAR A OS");

    // another subject: its topics are offered, none of them chosen, so the report cannot be
    // filed on the process of the subject left behind
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBDOC_AST", "CADASTROS");
    EXPECT_EQ(t.CMBDOC_TOPICO->text(), "");
    // An empty text alone could also mean an empty combo. The count shows that the topics of the
    // new subject are there and merely not chosen.
    EXPECT_GT(t.CMBDOC_TOPICO->ListCount(), 0);
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Topico do Sistema !! não Foi Informado * "
                                     "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO,
                      QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(t, "BTCONFIRMAR");
    // No seventh row: the process left over from the earlier subject was not enough to file the
    // report.
    EXPECT_EQ(contar("MERIDANO_RCFI"), 6);

    // likewise the procedures of a topic chosen again
    escolherTexto(t, "CMBDOC_TOPICO", "GERAL");
    EXPECT_EQ(t.CMBDOC_PROCEDIMENTO->text(), "");
    EXPECT_GT(t.CMBDOC_PROCEDIMENTO->ListCount(), 0);
}

TEST_F(TelaRcfi, AModuleMissingFromTheRegisterOffersNoSubjects)
{
    // With the module's row gone the screen has no code to look up subjects by: it shows a fixed
    // text as the module name, leaves the code label empty and lists nothing.
    executar("DELETE FROM meridano18_modulo WHERE CMS = 11");
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTSOLICITAR");
    escolherTexto(t, "CMBTIPO_RCFI", "ORIENTAR");
    EXPECT_EQ(t.CMBMODULO->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_FALSE(t.habilitado("CMBMODULO"));
    EXPECT_EQ(t.LBLcMS_RCFI->text(), "");
    EXPECT_EQ(t.CMBDOC_AST->ListCount(), 0);
}

TEST_F(TelaRcfi, AReportIsFoundByItsNumberAndShownWhole)
{
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTCSTA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 6);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_EQ(t.TabIndex("TXTNUMERO"), 0);
    teclar(t, "TXTNUMERO", 13);  // nothing typed: nothing happens
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR")) << "the search offers its button";

    // The number box keeps digits only: from "8a,7." the letter, the comma and the full stop are
    // dropped and 87 remains.
    digitar(t, "TXTNUMERO", "8a,7.");
    EXPECT_EQ(t.TXTNUMERO->text(), "87");
    clicar(t, "BTPESQUISAR");  // as Enter in the number box
    // "SEL" marks a report opened by its number. One opened from the list gives "SEL_POSICAO"
    // instead, whoever the user is.
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLRCFI->text(), "87");
    EXPECT_EQ(t.CMBTIPO_RCFI->text(), "CORRIGIR");
    EXPECT_EQ(t.CMBMODULO->text(), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.CMBDOC_AST->text(), QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_EQ(t.LBLAST->text(), "1");
    EXPECT_EQ(t.CMBDOC_TOPICO->text(), "ABERTURA");
    EXPECT_EQ(t.CMBDOC_PROCEDIMENTO->text(), "ABRIR OS");
    EXPECT_EQ(t.CMBPROCESSOS->text(), "ABRIR OS BALCAO");
    EXPECT_EQ(t.LBLPSE_RCFI->text(), "5001");
    EXPECT_EQ(t.TXTTITULO_RCFI->text(), "TELA TRAVOU");
    EXPECT_EQ(t.TXTDETALHE_RCFI->text(), "AO ABRIR A OS");
    EXPECT_TRUE(t.OPTPRI_SUPERALTA->Value());
    EXPECT_EQ(t.LBLFC_DT_HR_EM_RCFI->text(), "TEC BRUNO - 10/12/2026 - 14:05:09");
    EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    EXPECT_EQ(t.LBLSPS->text(), "970");
    EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "RCFI REGISTRADA");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    for (int aba : {1, 2}) EXPECT_TRUE(t.TABGERAL->TabVisible(aba)) << aba;
    // The search tab and the list tab, 6 and 7, are closed as well while the report is shown.
    for (int aba : {3, 4, 5, 6, 7, 8}) EXPECT_FALSE(t.TABGERAL->TabVisible(aba)) << aba;
    // consulting, the answer is shown but not open
    EXPECT_FALSE(t.habilitado("FRASOLUCAO"));
    EXPECT_FALSE(t.visivel("BtConcluir"));

    // Going back to the start and in again makes sure that the failed search is judged on a fresh
    // step, with report 87 already shown once.
    clicar(t, "BtCancelar");
    clicar(t, "BTCSTA");
    digitar(t, "TXTNUMERO", "999999");
    mensagens.esperar(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);
    EXPECT_EQ(t.TABGERAL->Tab(), 6);  // the search stays on screen
    // Report 87 was on screen a moment ago; a failed search must not leave its number behind.
    EXPECT_EQ(t.LBLRCFI->text(), "");
}

// The support team's commands follow the level of the user's live account row only.
TEST_F(TelaRcfi, OnlyALiveSupportLevelPositionsReports)
{
    struct Caso {
        const char* sql;
        long long cus;
        bool suporte;
    };
    // The cases run in this order on the same database, and each statement adds to the ones
    // before. The third gives user 12 a second access row of level 5, but a cancelled one, which
    // must not lift the live level 1. The fourth cancels the row of user 11 and the fifth deletes
    // it. SELECT 1 changes nothing.
    const Caso casos[] = {
        {"SELECT 1", 11, true},
        {"SELECT 1", 12, false},                                                          // a lower level
        {"INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (12, 'b5', 5, 'X')", 12, false},
        {"UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE CUS = 11", 11, false},              // cancelled
        {"DELETE FROM SISINI_ACESSO WHERE CUS = 11", 11, false},                            // no access row
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        executar(c.sql);
        entrar(c.cus);
        SIS_FRMRCFI& t = tela();
        // The expected level is 5 for user 11 while the row is live, 1 for user 12, whose
        // cancelled row is ignored, and 0 for user 11 once no live row is left.
        EXPECT_EQ(t.LBLSHNA->text(), c.suporte ? "5" : (c.cus == 12 ? "1" : "0"));
        EXPECT_EQ(t.visivel("BTPOSICAO"), c.suporte);
        // The level is settled when the screen opens, so it is unloaded to make the next pass
        // start with the new user and the changed rows.
        t.Unload();
    }
}

TEST_F(TelaRcfi, TheSupportTeamAnswersAnOpenReportAndConcludesIt)
{
    entrar(11);
    SIS_FRMRCFI& t = tela();
    ASSERT_TRUE(t.visivel("BTPOSICAO"));
    clicar(t, "BTPOSICAO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICIONAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    // the open reports of the type "Corrigir" (the cancelled 91 is not among them)
    EXPECT_EQ(listados(t), std::set<QString>({"87"}));
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    clicar(t, "OPTTODOS");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("FRARESULTADO_SELECIONADO"));
    clicar(t, "BTPESQUISAR");
    // Report 89 is missing because its status is 999, and 91 because it is cancelled; the other
    // four count as open. Choosing an option does not refresh the list by itself, the search
    // button has to follow.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "88", "90", "92"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    clicar(t, "OPTCES");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), std::set<QString>({"90"}));
    clicar(t, "OPTUSUARIO");
    EXPECT_TRUE(t.visivel("FRARESULTADO_SELECIONADO"));
    clicar(t, "Option3");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), std::set<QString>({"92"}));
    clicar(t, "OPTUSUARIO_TODOS");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(listados(t), std::set<QString>({"87", "88", "90", "92"}));
    // The last filter before picking is CORRIGIR again, the one the step began with, and 87 is in
    // it.
    clicar(t, "OPTUSUARIO_CORRIGIR");
    clicar(t, "BTPESQUISAR");

    // Any cell of the row will do: the tests click in columns 0, 3 and 5 and reach the report each
    // time.
    clicarGrade(t, "GRIDDADOS", linhaDe(t, "87"), 5);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_POSICAO");
    EXPECT_EQ(t.TXTTITULO_RCFI->text(), "TELA TRAVOU");
    // In this step the report itself is locked and the answer is open, the reverse of filing one.
    // The support team can answer but not rewrite what the user reported.
    EXPECT_FALSE(t.habilitado("FRARCFI"));
    EXPECT_FALSE(t.habilitado("FRASOLICITA"));
    EXPECT_TRUE(t.habilitado("FRASOLUCAO"));
    escolherAba(t, "TABGERAL", 2);
    escolherTexto(t, "CMBPOSICAO_TEC", "EM DESENVOLVIMENTO");
    EXPECT_EQ(t.LBLpTecSis->text(), "2");
    // The solutions belong to the position chosen: these two go with position 2, while RESOLVIDO
    // further down offers a different one.
    EXPECT_EQ(itensCombo(t, "CMBSOLUCAO_TECNICA"), QStringList({"PROGRAMADO PARA A VERSAO", "RECUSADO"}));
    escolherTexto(t, "CMBSOLUCAO_TECNICA", "PROGRAMADO PARA A VERSAO");
    EXPECT_EQ(itensCombo(t, "CMBJUSTIFICATIVA_RCFI"), QStringList({"MELHORIA ACEITA", "PEDIDO DE VARIOS USUARIOS"}));
    EXPECT_FALSE(t.visivel("BtConcluir"));
    escolherTexto(t, "CMBJUSTIFICATIVA_RCFI", "MELHORIA ACEITA");
    EXPECT_EQ(t.LBLjRCFI->text(), "200");
    // BtConcluir appears with the justification, the last of the three choices, and goes away
    // again when the position is changed.
    EXPECT_TRUE(t.visivel("BtConcluir"));

    // another position begins the answer again: no solution, no justification, no "Concluir"
    escolherTexto(t, "CMBPOSICAO_TEC", "RESOLVIDO");
    EXPECT_EQ(t.LBLsTecSis->text(), "");
    EXPECT_EQ(t.LBLjRCFI->text(), "");
    EXPECT_EQ(t.CMBSOLUCAO_TECNICA->text(), "");
    EXPECT_EQ(t.CMBJUSTIFICATIVA_RCFI->ListCount(), 0);
    EXPECT_FALSE(t.visivel("BtConcluir"));
    EXPECT_EQ(itensCombo(t, "CMBSOLUCAO_TECNICA"), QStringList({"CORRIGIDO NA VERSAO"}));

    escolherTexto(t, "CMBPOSICAO_TEC", "EM DESENVOLVIMENTO");
    escolherTexto(t, "CMBSOLUCAO_TECNICA", "PROGRAMADO PARA A VERSAO");
    escolherTexto(t, "CMBJUSTIFICATIVA_RCFI", "MELHORIA ACEITA");
    digitar(t, "TXTSOLUCAO", "ENTRA NA VERSAO 18.4");
    // Only the digits are typed, day first, and the mask supplies the separators: 05032024 becomes
    // 05/03/2024 and is stored as 2024-03-05.
    digitar(t, "MSKDT_FIM", "05032024");
    clicar(t, "BtConcluir");
    // Concluding moves the status from 970 to 971 and stores the codes of the three choices
    // together with the text. jRCFI is compared as text, the other codes as numbers.
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "RCFI = 87 AND SPS = 971 AND pTecSis = 2 AND sTecSis = 20 AND jRCFI = '200' AND "
                     "DT_FIM = '2024-03-05' AND SOLUCAO = 'ENTRA NA VERSAO 18.4' AND SIT_REG = 'E'"),
              1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLSPS_NEW->text(), "");
    // concluded, it leaves the positioning list
    clicar(t, "BTPOSICAO");
    // 87 was the only open report of type CORRIGIR, and its status 971 no longer counts as open,
    // so the list is empty.
    EXPECT_EQ(listados(t), std::set<QString>());
}

TEST_F(TelaRcfi, AnImpossibleClosingDateIsToldAndNothingIsWritten)
{
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    // One case for each way to fail: a day that February does not have, a date without its year,
    // and a real date whose year, 1999, is refused.
    const Caso casos[] = {{"31022024", "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"},
                          {"0503", "POR FAVOR INFORMAR O ANO"},
                          {"05031999", "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        SIS_FRMRCFI& t = responder87();
        digitar(t, "MSKDT_FIM", QString::fromLatin1(c.digitado));
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        clicar(t, "BtConcluir");
        // Checked inside the loop, so that a message that does not come is reported under the date
        // that should have raised it.
        EXPECT_TRUE(mensagens.consumido());
        // The row must be exactly as before, with status 970 and no answer, although the whole
        // answer was already filled in on the screen.
        EXPECT_EQ(contar("MERIDANO_RCFI", "RCFI = 87 AND SPS = 970 AND pTecSis IS NULL AND SOLUCAO IS NULL"), 1);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_POSICAO");  // the answer stays to be mended
        // Each pass opens the screen anew, as responder87 starts from the login and expects
        // nothing of the previous answer to be left.
        Registro::descarregarTudo();
    }
}

TEST_F(TelaRcfi, ConcludingWithTheUsersBoxTickedMailsTheWriterOfTheReport)
{
    // The unticked pass comes first and concludes the report, so every pass empties the mail table
    // and puts 87 back to status 970 with no answer. Without that, the second pass would not find
    // 87 in the positioning list.
    for (bool marcado : {false, true}) {
        SCOPED_TRACE(marcado);
        executar("DELETE FROM sis_correio");
        executar(
            "UPDATE MERIDANO_RCFI SET SPS = 970, pTecSis = NULL, sTecSis = NULL, jRCFI = NULL, SOLUCAO = NULL "
            "WHERE RCFI = 87");
        SIS_FRMRCFI& t = responder87();
        EXPECT_FALSE(t.visivel("CHKCORREIO_SUPERVISOR")) << "a box that sends nothing is not offered";
        if (marcado) clicar(t, "CHKCORREIO_USUARIO");
        clicar(t, "BtConcluir");
        EXPECT_EQ(contar("MERIDANO_RCFI", "RCFI = 87 AND SPS = 971"), 1);
        if (!marcado) {
            EXPECT_EQ(contar("sis_correio"), 0);
        } else {
            // The columns are joined into one string so that a single comparison covers them all.
            // CONCAT_WS skips nulls, so a missing value would shorten the string and show up as a
            // difference.
            const auto rs = consultar(
                "SELECT CONCAT_WS('|', cUS_Dest, CUS, NOME_REDATOR, ASSUNTO, SPS, SIT_REG) AS L, "
                "TEXTO FROM sis_correio");
            ASSERT_FALSE(rs.eof());
            // The recipient, 12, is the user who filed the report and 11 is the support user who
            // concluded it; the subject is made of the report's number and title.
            EXPECT_EQ(rs["L"].texto(), QStringLiteral("12|11|SUP ANA|RCFI Nº 87 - TELA TRAVOU|925|E"));
            EXPECT_TRUE(rs["TEXTO"].texto().contains("ENTRA NA VERSAO 18.4"));
        }
        Registro::descarregarTudo();
    }
}

TEST_F(TelaRcfi, AProcessCodeOfTwoProceduresListsItsReportOnce)
{
    // Process code 5001 now stands under two procedures, so joining reports to processes by code
    // alone would bring report 87 twice.
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (5001, 103, 'OUTRO', 'E')");
    entrar(11);
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTPOSICAO");
    // Two rows are the heading and one report. The count is taken from the grid because listados
    // would hide a repeat, and the test stops here if it is wrong, since the next steps rely on
    // row 1.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2) << "report 87, once";
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "87");
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.CMBPROCESSOS->text(), "ABRIR OS BALCAO") << "the code's first procedure";
}

TEST_F(TelaRcfi, AReportConcludedAtAnotherWorkstationMeanwhileIsNotConcludedAgain)
{
    SIS_FRMRCFI& t = responder87();
    // The table is changed behind the screen's back, after the answer was put together from a
    // report still at status 970.
    executar("UPDATE MERIDANO_RCFI SET SPS = 999, pTecSis = 1 WHERE RCFI = 87");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BtConcluir");
    // The other workstation's status and position are kept, and nothing of this answer is written,
    // not even the fields the other side had left null.
    EXPECT_EQ(
        contar("MERIDANO_RCFI", "RCFI = 87 AND SPS = 999 AND pTecSis = 1 AND sTecSis IS NULL AND SOLUCAO IS NULL"), 1);
    // Unlike a bad date, which leaves the answer on screen to be corrected, this refusal goes back
    // to the start, because the report shown is out of date.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRcfi, OnlyTheSupportTeamPositionsAndAnswers)
{
    SIS_FRMRCFI& t = tela();  // user 12, level 1
    // the choice says whose step it is
    mensagens.esperar(desk::MSG_POSICIONAR_SO_SUPORTE);
    // The combo is a second way into the step. Hiding the button does not close it, so the choice
    // itself has to be refused.
    escolherTexto(t, "CMBSEL", "POSICIONAR RCFI");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_FALSE(t.visivel("BTPOSICAO"));
    // a report opened from the search list: shown, its answer closed
    clicar(t, "BTCSTA");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // This click takes the period filter off, so the search lists 87 without a date being given.
    clicar(t, "LBLMFILTRAR");
    clicar(t, "BTPESQUISAR");
    clicarGrade(t, "GRIDDADOS", linhaDe(t, "87"), 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_POSICAO");
    EXPECT_FALSE(t.habilitado("FRASOLUCAO"));
}

TEST_F(TelaRcfi, TheSearchListsTheReportsOfThePeriodThePartyAndTheStatusChosen)
{
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTCSTA");
    EXPECT_EQ(t.CMBFILTRO->text(), QStringLiteral("Data Emissão"));
    EXPECT_EQ(itensCombo(t, "CMBDATA"),
              QStringList({"ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"}));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    escolherTexto(t, "CMBDATA", "MES/ANO");
    // The mask follows the kind of period: month and year need six digits, and the box shows
    // underscores until they are typed.
    EXPECT_EQ(t.MSKDATA->Mask(), "##/####");
    EXPECT_EQ(t.MSKDATA->text(), "__/____");
    EXPECT_EQ(t.LBLMDATA->text(), "MES/ANO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    mensagens.esperar("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", INFORMACAO, TITULO_TEMPO);
    clicar(t, "BTPESQUISAR");
    // The refused search opens no list tab, so no result can be mistaken for an answer to it.
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));

    // The x does not fit a mask of digits and is dropped, which leaves 12/2026.
    digitar(t, "MSKDATA", "12x2026");
    EXPECT_EQ(t.MSKDATA->text(), "12/2026");
    clicar(t, "BTPESQUISAR");
    // These are the reports of December 2026. 88 and 90 fall outside the month, as the unfiltered
    // list at the end contains them, and the cancelled 91 appears in neither.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "89", "92"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    for (int aba : {0, 6}) EXPECT_TRUE(t.TABGERAL->TabVisible(aba)) << aba;

    // a party: the reports of its users
    escolherAba(t, "TABGERAL", 6);
    escolherTexto(t, "CMBTIPORAZAO", "FUNCIONARIO");
    EXPECT_EQ(itensCombo(t, "CMBRAZAOSOCIAL"), QStringList({"EQUIPE TECNICA", "SUPORTE MERIDANO"}));
    escolherTexto(t, "CMBRAZAOSOCIAL", "EQUIPE TECNICA");
    // Once a name is chosen, a label takes the place of the combo; clicking that label later gives
    // the choice back.
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "EQUIPE TECNICA");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));  // the earlier list out of sight
    clicar(t, "BTPESQUISAR");
    // The month still applies and the party is added to it: 89 drops out, as its user does not
    // belong to EQUIPE TECNICA.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "92"}));

    // the filters stay when the search is entered again; the period starts over
    clicar(t, "BtCancelar");
    clicar(t, "BTCSTA");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "EQUIPE TECNICA");
    EXPECT_EQ(t.CMBDATA->text(), "");
    escolherTexto(t, "CMBSTATUS", "RCFI REGISTRADA");
    EXPECT_EQ(t.LBLSPS->text(), "970");
    clicar(t, "BTPESQUISAR");
    // The period has been taken off, so 90 joins 87 and 92: all three are of the party kept from
    // before and have status 970.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "90", "92"}));

    // a report shown writes its own status into the strip; back at the start the filter's is there again
    escolherAba(t, "TABGERAL", 6);
    // A search by number passes over the filters: 89 is found although the party still chosen
    // excludes it from the list.
    digitar(t, "TXTNUMERO", "89");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "999");
    clicar(t, "BtCancelar");
    clicar(t, "BTCSTA");
    EXPECT_EQ(t.LBLSPS->text(), "970");
    clicar(t, "LBLMSEL");
    clicar(t, "BTPESQUISAR");
    // The same three as before 89 was shown, so the search goes by the filter's 970 and not by the
    // 999 that the report wrote into the same label.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "90", "92"}));

    // cleared, they narrow no more
    escolherAba(t, "TABGERAL", 6);
    clicar(t, "LBLMSPS");
    EXPECT_EQ(t.LBLSPS->text(), "");
    clicar(t, "LBLRAZAOSOCIAL");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.LBLCRS->text(), "");
    // The kind of party is still FUNCIONARIO, so both of its names are offered again.
    EXPECT_EQ(t.CMBRAZAOSOCIAL->ListCount(), 2);  // the names again
    clicar(t, "BTPESQUISAR");
    // With no period, party or status left, every report but the cancelled 91 is listed.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "88", "89", "90", "92"}));
}

TEST_F(TelaRcfi, ThePeriodFieldsCheckTheDatesTyped)
{
    SIS_FRMRCFI& t = tela();
    clicar(t, "BTCSTA");
    escolherTexto(t, "CMBDATA", "PERIODO");
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAINICIO);
    digitar(t, "MSKDATAINICIO", "01122026");
    teclar(t, "MSKDATAINICIO", 13);  // Enter goes on to the end date
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAFIM);
    mensagens.esperar("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", INFORMACAO, TITULO_TEMPO);
    clicar(t, "BTPESQUISAR");
    // The focus returns to the box that is missing its date, so the user can type it at once.
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAFIM);

    digitar(t, "MSKDATAFIM", "31022026");
    // The two messages are queued in the order they appear, before the field is left, because
    // leaving it is what sets off the date check.
    mensagens.esperar("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    mensagens.esperar("POR FAVOR INFORME A DATA CORRETA");
    sairDoCampo(t);
    // In a period a date that fails the check is wiped, while the single-day box below keeps it.
    EXPECT_EQ(t.MSKDATAFIM->text(), "__/__/____");
    digitar(t, "MSKDATAFIM", "10122026");
    sairDoCampo(t);
    clicar(t, "BTPESQUISAR");
    // The end date counts as part of the period: report 87 is dated 10/12/2026, the very day typed
    // as the end.
    EXPECT_EQ(listados(t), std::set<QString>({"87", "89", "92"}));

    // a single day keeps what was typed after the date check's message
    escolherAba(t, "TABGERAL", 6);
    escolherTexto(t, "CMBDATA", "DIA/MES/ANO");
    EXPECT_EQ(t.LBLMDATA->text(), "DATA(DIA)");
    digitar(t, "MSKDATA", "31022024");
    mensagens.esperar("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    mensagens.esperar("POR FAVOR INFORME A DATA CORRETA");
    sairDoCampo(t);
    EXPECT_EQ(t.MSKDATA->text(), "31/02/2024");
    clicar(t, "LBLMDATA");
    // Clicking the caption of the date box empties it but keeps the kind of period, so the full
    // mask is still there.
    EXPECT_EQ(t.MSKDATA->text(), "__/__/____");
    // "Filtrar Por Data" takes the kind of period back
    clicar(t, "LBLMFILTRAR");
    EXPECT_EQ(t.CMBDATA->text(), "");
    EXPECT_FALSE(t.visivel("MSKDATA"));
}

TEST_F(TelaRcfi, TheBlankSheetPrintsOnTheCurrentPrinter)
{
    impressoras.instalar({"LASER SALA", "LASER SUPORTE"});
    // The current printer is the second one installed, so a sheet sent simply to the first would
    // be noticed.
    impressao::definirImpressoraAtual("LASER SUPORTE");
    SIS_FRMRCFI& t = tela();
    mensagens.esperar("Relatorio Impresso Com Sucesso");
    clicar(t, "BTRCFIOFF");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_EQ(impressoras.documentos()[0].impressora, "LASER SUPORTE");
    EXPECT_EQ(impressoras.documentos()[0].paginas.size(), 1u);
    // The sheet goes straight to the printer, without asking the user to choose one.
    EXPECT_EQ(impressoras.dialogosMostrados(), 0);
}

// ---------------------------------------------------------------------------------------------
// The session-release screen, reached from the login

class LiberacaoLog : public rcfi_teste::Rcfi {
protected:
    void SetUp() override
    {
        Rcfi::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        sistema::definirNomeComputador("PC-07");
        QString senha = "segredo";
        // The table holds the password scrambled, while the test types it plain at the login.
        executar("UPDATE SISINI_ACESSO SET ACESSO = ? WHERE CUS = 12", {core::EMBARALHAR_SENHA(senha)});
        // The version is taken from the running program, so the row agrees with it whatever
        // version is built.
        executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
                 {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES (1, 'OFICINA', 'N', 'E')");
        // The two rows differ in workstation and in kind, so that releasing must close more than
        // the row of this computer. Only PC-07 is the name this test runs under.
        executar(
            "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, SIT_REG) VALUES "
            "(12, 11, 'PC-07', 'MERIDANO', '2026-12-15', 'E'), (12, 11, 'PC-09', 'CMER', '2026-12-15', 'E')");
    }
    void TearDown() override
    {
        // The computer name is cleared so that PC-07 does not carry over into the tests that
        // follow.
        sistema::definirNomeComputador({});
        Rcfi::TearDown();
    }
};

TEST_F(LiberacaoLog, AnInterruptedUseIsReportedOnItsProcessAndTheSessionRowsAreClosed)
{
    Form& l = Registro::telaPorNome("ABERTURA_SENHA");
    digitar(l, "TXTUSUARIO", "bruno");
    digitar(l, "TXTSENHA", "segredo");
    mensagens.esperar(QStringLiteral(
        "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> "
        "PC-07 >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA "
        "REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA "
        "LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO "
        "SIMULTANEO "
        "DE USUARIO AO MESMO PC"));
    clicar(l, "BTOK");
    // Exactly one screen was opened, the release screen. The test stops if there is none, because
    // the next line reads the first entry.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    ASSERT_EQ(telas.aberturas()[0].tela, "SIS_FRMRCFI_LOG");
    auto& r = static_cast<desk::SIS_FRMRCFI_LOG&>(Registro::telaPorNome("SIS_FRMRCFI_LOG"));
    // Before anything is chosen the screen already carries a process code, 2023; picking a
    // procedure empties it and picking a process puts in the chosen one.
    EXPECT_EQ(r.LBLPSE->text(), "2023");
    EXPECT_EQ(r.LBLSEL->text(), "RCFI LOG");
    EXPECT_EQ(r.LBLAJUDA->text(), "AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");
    EXPECT_EQ(itensCombo(r, "CMBDOC_AST"), QStringList({"CADASTROS", QStringLiteral("ORDEM DE SERVIÇO")}));
    EXPECT_EQ(r.CMBDOC_AST->text(), "") << "the subjects are offered, none chosen";
    EXPECT_FALSE(r.visivel("FRATOPICO"));
    EXPECT_FALSE(r.visivel("BTCONFIRMAR"));

    escolherTexto(r, "CMBDOC_AST", QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_EQ(itensCombo(r, "CMBDOC_TOPICO"), QStringList({"ABERTURA", "FECHAMENTO"}));
    escolherTexto(r, "CMBDOC_TOPICO", "ABERTURA");
    EXPECT_EQ(r.LBLTOP->text(), "10");
    EXPECT_EQ(itensCombo(r, "CMBDOC_PROCEDIMENTO"), QStringList({"ABRIR OS", "SEM PROCESSO"}));
    // a procedure without processes says so and leaves the user at that level
    mensagens.esperar("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");
    escolherTexto(r, "CMBDOC_PROCEDIMENTO", "SEM PROCESSO");
    EXPECT_EQ(r.LBLPSE->text(), "");  // emptied by the procedure's choice
    escolherTexto(r, "CMBDOC_PROCEDIMENTO", "ABRIR OS");
    EXPECT_FALSE(r.TABGERAL->TabVisible(1));
    escolherTexto(r, "CMBPROCESSOS", "ABRIR OS BALCAO");
    EXPECT_EQ(r.LBLPSE->text(), "5001");
    EXPECT_EQ(r.TABGERAL->Tab(), 1);
    EXPECT_FALSE(r.TABGERAL->TabVisible(2));

    digitar(r, "TXTDETALHE_ASSUNTO", "FALTOU ENERGIA D'ÁGUA");
    // Each step opens the next: the process opens tab 1, the typed text opens tab 2, and ticking
    // CHKVER there brings the confirm button.
    EXPECT_TRUE(r.TABGERAL->TabVisible(2));
    EXPECT_FALSE(r.visivel("BTCONFIRMAR"));
    clicar(r, "OPTPRI_ALTA");
    escolherAba(r, "TABGERAL", 2);
    clicar(r, "CHKVER");
    EXPECT_TRUE(r.visivel("BTCONFIRMAR"));
    // This screen has its own thank-you text, different from OBRIGADO. The number is 93 again
    // because this test too starts from fresh data.
    mensagens.esperar(
        "Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
        "Sistema,Anote o Seu Protocolo >>> 93- A Sua Solicitação Foi Encaminhada a Equipe de Suporte "
        "Técnico MERIDANO,Desejando Acompanhar o Processo Utilize o Formulario RCFI",
        INFORMACAO, TITULO_AJUDA);
    // Confirming ends the program, which the tests see as an exception. The report and the session
    // rows must therefore be written before the end, and the checks below read them afterwards.
    EXPECT_THROW(clicar(r, "BTCONFIRMAR"), ProgramaEncerrado);
    // The title is set by the screen: the user types only the detail and picks the priority, here
    // ALTA.
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "RCFI = 93 AND IDtRCFI = 4 AND CMS = 11 AND CFS = 483 AND PSE = 5001 AND "
                     "PRI = 'ALTA' AND TITULO_RCFI = 'LOG ABERTO' AND DETALHE_RCFI = ? AND CUS = 12 AND "
                     "DT_EM = '2026-12-16' AND SPS = 970",
                     {QStringLiteral("FALTOU ENERGIA D'ÁGUA")}),
              1);
    // every open session row of the user, of any kind and workstation
    EXPECT_EQ(contar("MERIDANO_LOG", "CUS = 12 AND SIT_REG = 'E'"), 0);
    // The first count alone would also be zero if the rows had been deleted. This one shows that
    // both are still there, marked F and dated with the day of the release.
    EXPECT_EQ(contar("MERIDANO_LOG", "CUS = 12 AND SIT_REG = 'F' AND DT_FECHA = '2026-12-16'"), 2);
}

}  // namespace
