// The correction register as a user goes through it, opened by name as the help dialog's "DSIC"
// button opens it (nothing handed over): browsing the error log, opening a request from an error,
// calling a request up to close it with its error, opening a request for a documented process,
// printing the error list, and the help button.

#include "dsic_teste.h"

#include "support/outra_estacao.h"

#include "desk/SIS_FRMDSIC.h"
#include "desk/telas.h"

#include "core/passo_guardado.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"

#include "platform/db.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMDSIC;

namespace {

// Drives the correction register form against a real database and a test printer, checking the
// widgets, the stored rows and the printed lines. The usual path picks a process in CMBSEL,
// searches to fill GRIDERRO, picks an error and saves, which stores a request in meridano_dsic and
// links it in meridano_erro. Other paths call a request up by number or start one from a
// documented process. The data starts with two requests, so the next one stored gets number 14.
// Messages are announced with mensagens.esperar before the click that raises them.
class TelaDsic : public dsic_teste::Dsic {
protected:
    void SetUp() override
    {
        dsic_teste::Dsic::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        // Gives the print tests one installed printer to write to; its documents are read back
        // through impressoras.
        impressoras.instalar({QStringLiteral("HP")});
    }

    // The help dialog's "DSIC": the register by name, shown modally.
    SIS_FRMDSIC& pelaAjuda()
    {
        // The registry hands back a plain Form&; the static_cast below holds because this name is
        // registered for SIS_FRMDSIC.
        Form& f = Registro::telaPorNome(QStringLiteral("SIS_FRMDSIC"));
        // Although shown as modal, the call comes back with the form still open, so the tests can
        // go on driving it.
        f.Show(true);
        return static_cast<SIS_FRMDSIC&>(f);
    }

    // The result follows the order of this fixed list, not the layout on the screen, so expected
    // lists must be written in the same order. A button missing from the list is not reported.
    // isVisibleTo judges visibility relative to the form, so a button hidden on purpose is told
    // apart from one whose window is not on display.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* b : {"BTPESQUISAR", "BTIMPRIMIR", "BtSalvar", "BtConcluir", "BTPDS", "BTREIMPRIMIR",
                              "BTGERARDSIC", "BTCANCELAR", "BTAJUDA", "BTSAIR"})
            if (t.controle(b)->isVisibleTo(&t)) r << b;
        return r;
    }
    // Gives the zero-based indexes of the visible tabs in ascending order, without changing which
    // tab is current.
    static QList<int> abas(const SIS_FRMDSIC& t)
    {
        QList<int> r;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) r << i;
        return r;
    }
    // Starts at row 1 because row 0 holds the headings; a grid with headings alone gives an empty
    // list.
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
    // Finds the error by its number in column 0 rather than by a fixed row, so filters and
    // ordering don't matter to the caller. With 5, 6 and 8 listed, "6" has index 1 and so row 2. A
    // missing number gives -1 + 1 = 0, which the assertion catches before the heading row is
    // clicked; that assertion leaves this helper, not the calling test.
    static void clicarErro(SIS_FRMDSIC& t, const char* nr)
    {
        const int linha = static_cast<int>(coluna(*t.GRIDERRO, 0).indexOf(QString::fromLatin1(nr))) + 1;
        ASSERT_GT(linha, 0) << nr;
        clicarGrade(t, "GRIDERRO", linha, 2);
    }
    // Process 5454, the module filter (when given), the search, and error 5 picked.
    void erroEscolhido(SIS_FRMDSIC& t, bool comModulo = true)
    {
        escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC");
        // Skipping the module still lists error 5, but the new request then has no module, which
        // the save check relies on.
        if (comModulo) escolherTexto(t, "CMBMODULOMERIDANO", QStringLiteral("SERVIÇO"));
        clicar(t, "BTPESQUISAR");
        clicarErro(t, "5");
    }
    // Joins the lines of all pages into one list, so tests can look for a line without knowing its
    // page. Each line is text made of numbered pieces, several of them separated by " | ".
    static QStringList linhasImpressas(const ImpressorasTeste::Documento& d)
    {
        QStringList r;
        for (const auto& p : d.paginas)
            for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
        return r;
    }
};

TEST_F(TelaDsic, OpenedFromTheHelpDialogItStartsAtItsInformationPage)
{
    SIS_FRMDSIC& t = pelaAjuda();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMDSIC");
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.windowTitle(), "SUPERVISOR GERAL");
    EXPECT_EQ(G_FORM_ATUAL, "DSIC");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLCFS->text(), "479");
    EXPECT_EQ(t.LBLPRC->text(), "98479");
    EXPECT_EQ(itensCombo(t, "CMBSEL"),
              (QStringList{QStringLiteral("CES00-DOCUMENTAÇÃO"), "CES01-CONSULTAR ERROS", "CES02-GERAR DSIC",
                           "DSIC01-CONSULTAR PROTOCOLO", "DSIC02-CONSULTAR", "DSIC03-CONSULTAR",
                           "DSIC04-REIMPRIMIR PROTOCOLO", "PDS01-GERAR DSIC"}));
    // At the start no search, save or print is offered; the three remaining buttons lead to a new
    // request, the help or the way out.
    EXPECT_EQ(botoes(t), (QStringList{"BTGERARDSIC", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(abas(t), QList<int>{8});
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"));
    // Low priority is the preset, so a request saved without touching the options is stored with
    // status 946.
    EXPECT_TRUE(t.OPTPRI_BAIXA->Value());
}

TEST_F(TelaDsic, BrowsingTheLogListsTheOpenErrorsAndShowsThePickedOneWithItsOccurrences)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "PESQUISAR");
    EXPECT_EQ(abas(t), (QList<int>{0, 1}));
    EXPECT_EQ(t.LBLOPERACAO->text(), QStringLiteral("CONTROLE DE CORREÇOES DO SISTEMA MERIDANO"));
    EXPECT_EQ(t.CMBORDENAR->text(), "DATA EMISSAO");

    // a search that finds nothing
    digitar(t, "TXTCODIGOERRO", "NADA");
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    // One row is the headings alone: the failed search leaves no error to click, and the disabled
    // grid and hidden tab 2 keep the user out of it.
    EXPECT_EQ(t.GRIDERRO->Rows(), 1);
    EXPECT_FALSE(t.GRIDERRO->isEnabled());
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));

    t.TXTCODIGOERRO->clear();
    clicar(t, "BTPESQUISAR");
    // Error 7 is absent because it is closed; the occurrence view in the next test does list it.
    EXPECT_EQ(coluna(*t.GRIDERRO, 0), (QStringList{"5", "6", "8"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(botoes(t), (QStringList{"BTIMPRIMIR", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));

    // a filter changed: the search is offered again, the list and its print are taken away
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBMODULOMERIDANO", QStringLiteral("SERVIÇO"));
    // The chosen caption sets a hidden code label, and the forms list is refilled to match the
    // module.
    EXPECT_EQ(t.LBLCODCMS->text(), "11");
    EXPECT_EQ(itensCombo(t, "CMBFORMULARIO"), (QStringList{"BANCADA TECNICA", "CORREIO INTERNO"}));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_TRUE(botoes(t).contains("BTPESQUISAR"));
    EXPECT_FALSE(botoes(t).contains("BTIMPRIMIR"));
    clicar(t, "BTPESQUISAR");
    // Error 8 drops out, which shows that the module filter reached the query and not just the
    // screen.
    EXPECT_EQ(coluna(*t.GRIDERRO, 0), (QStringList{"5", "6"}));

    clicarErro(t, "5");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_ERRO");
    EXPECT_EQ(t.TABGERAL->Tab(), 4);
    // Picking an error hides both the filter page and the list, and the frames are disabled, so
    // the filters can't change under the error shown.
    EXPECT_EQ(abas(t), (QList<int>{1, 4}));
    EXPECT_FALSE(t.FRAOPCAO->isEnabled());
    EXPECT_FALSE(t.FRADADOS_GERAIS->isEnabled());
    EXPECT_EQ(t.LBLNR_ERRO->text(), "5");
    EXPECT_EQ(t.LBLCOD_ERRO->text(), "S-0479-00052");
    EXPECT_EQ(t.LBLERRO->text(), "CARREGAR_GRIDERRO");
    EXPECT_EQ(t.LBLQTDE->text(), "3");
    EXPECT_EQ(t.LBLSTATUS_ERRO->text(), "975-ERRO DE SISTEMA");
    EXPECT_EQ(t.LBLFCEMISSAO->text(), "TEC BRUNO-01/12/2026-08:15:00");
    EXPECT_EQ(t.MSKDATAEMISSAO->text(), "01/12/2026");
    EXPECT_EQ(t.CMBFORMULARIO->text(), "CORREIO INTERNO");
    EXPECT_EQ(t.CMBPROCESSOS->text(), "CONSULTAR MENSAGENS");
    // Four rows are the headings plus three occurrences, agreeing with the quantity of 3 in
    // LBLQTDE.
    EXPECT_EQ(t.GRIDDETALHE_ERRO->Rows(), 4);
    EXPECT_EQ(t.GRIDDETALHE_ERRO->TextMatrix(0, 12), "STATUS");
    EXPECT_EQ(coluna(*t.GRIDDETALHE_ERRO, 0), (QStringList{"5", "5", "5"}));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTAJUDA", "BTSAIR"}));

    // cancel: the filters emptied, the date of the error shown kept
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLCODCMS->text(), "");
    EXPECT_EQ(t.CMBMODULOMERIDANO->text(), "");
    EXPECT_EQ(t.MSKDATAEMISSAO->text(), "01/12/2026");
    EXPECT_EQ(abas(t), QList<int>{8});
}

TEST_F(TelaDsic, TheOccurrenceViewRefusesAHalfTypedDateAndListsTheOccurrencesOfADay)
{
    executar("INSERT INTO meridano_anos (ANO) VALUES (2026)");
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS");
    digitar(t, "MSKDATAEMISSAO", "0");
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO "));
    // The loading method is called directly instead of through a button. With a half-typed date it
    // has to stop before laying out the headings, which is why an empty heading cell proves that
    // nothing ran.
    t.CARREGAR_GRIDERRO_DETALHADO();
    EXPECT_EQ(t.GRIDERRO->TextMatrix(0, 1), "");  // nothing laid out, nothing loaded

    digitar(t, "MSKDATAEMISSAO", "2/12/2026");
    // The missing leading zero is filled in by the field. This is an assertion because the list
    // below depends on the complete date.
    ASSERT_EQ(t.MSKDATAEMISSAO->text(), "02/12/2026");
    t.CARREGAR_GRIDERRO_DETALHADO();
    EXPECT_EQ(t.GRIDERRO->TextMatrix(0, 1), QStringLiteral("DATA EMISSÃO"));
    QStringList erros = coluna(*t.GRIDERRO, 0);
    // Sorted first, so the comparison doesn't depend on the order in which the rows come back.
    erros.sort();
    // Error 5 has three occurrences in all but appears once, as the day narrows the list to single
    // occurrences.
    EXPECT_EQ(erros, (QStringList{"5", "7"}));  // the closed error's occurrence too
    // This view writes the bare count, while the ordinary search writes a whole sentence into the
    // same label.
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "2");
    EXPECT_TRUE(t.GRIDERRO->isEnabled());
}

TEST_F(TelaDsic, ARequestOpenedFromAnErrorIsStoredLinkedToItAndPrintedAfterwards)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC");
    EXPECT_EQ(t.CMBOPCAO->text(), QStringLiteral("CES-CORREÇÃO DE ERROS DO SISTEMA MERIDANO"));
    // The kind's code is stored with the request as IDtDSIC: 1 for corrections here, 3 for the PDS
    // requests further down.
    EXPECT_EQ(t.LBLIDtDSIC->text(), "1");
    escolherTexto(t, "CMBMODULOMERIDANO", QStringLiteral("SERVIÇO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(botoes(t).contains("BTIMPRIMIR"));  // no list print under 5454
    clicarErro(t, "5");
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    EXPECT_EQ(abas(t), (QList<int>{1, 3, 4}));
    EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");
    // Under the correction kind the title is built from the error: its code, a hyphen and the name
    // of the failed procedure.
    EXPECT_EQ(t.TXTTITULO->text(), "S-0479-00052-CARREGAR_GRIDERRO");
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));

    digitar(t, "TXTDETALHE_DSIC", "A GRADE NAO CARREGA");
    mensagens.esperar(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
    clicar(t, "BtSalvar");

    // Two requests exist and the highest number is 13, so the new one must be found under 14.
    const auto rs = consultar("SELECT * FROM meridano_dsic WHERE NR_DSIC = 14");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["IDtDSIC"].texto(), "1");
    // The priority is carried by the status: 946 for low, and in the later tests 947 for medium
    // and 948 for high.
    EXPECT_EQ(rs["SPS"].texto(), "946");
    // The module code behind the caption chosen in the filter, the same 11 that LBLCODCMS shows
    // when browsing.
    EXPECT_EQ(rs["CMS"].texto(), "11");
    EXPECT_EQ(rs["PSE"].texto(), "4890");
    EXPECT_EQ(rs["PRC"].texto(), "98111");
    EXPECT_EQ(rs["TITULO_DSIC"].texto(), "S-0479-00052-CARREGAR_GRIDERRO");
    EXPECT_EQ(rs["DESCRICAO_DSIC"].texto(), "A GRADE NAO CARREGA");
    EXPECT_EQ(rs["CUS"].texto(), "11");
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(contar("meridano_dsic"), 3);
    // The link has two halves that must change together: the error's status goes from 975 to 976,
    // and the error takes the request's number.
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', NR_DSIC) FROM meridano_erro WHERE NR_ERRO = 5"), "976/14");

    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const QStringList l = linhasImpressas(impressoras.ultimo());
    // On failure the stream prints every line of the document, so a changed layout can be read
    // from the test output.
    EXPECT_TRUE(l.contains(QStringLiteral("0:CORREÇOES DE ERROS DO SISTEMA MERIDANO - NR ERRO >> 5")))
        << l.join("\n").toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("5:DSIC-SISTEMA MERIDANO18  | 58:14")));
    EXPECT_TRUE(l.contains(QStringLiteral("0:PRIORIDADE-> BAIXA")));
    EXPECT_TRUE(l.contains(QStringLiteral("0:FORMULARIO DO SISTEMA .:111-CORREIO INTERNO")));
    EXPECT_TRUE(l.contains(QStringLiteral("0:A GRADE NAO CARREGA")));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaDsic, AnErrorPickedUnderAnotherKindIsShownWithTheNewRequestAndLeavesItsTitle)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC");
    clicar(t, "BTPESQUISAR");  // the grid loaded under the correction kind
    // The kind is changed after the grid was loaded under corrections, so the click on an error
    // meets a grid that belongs to a different kind.
    for (const char* tipo : {"RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA",
                             "PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA"}) {
        SCOPED_TRACE(tipo);
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8(tipo));
        // Set after the kind is chosen and before the error is clicked. Under corrections the
        // click would replace it with the error's code and name; under these two kinds it must
        // survive.
        t.TXTTITULO->setText(QStringLiteral("TITULO DO USUARIO"));
        ASSERT_TRUE(t.TABGERAL->TabVisible(2));  // the grid loaded earlier stays
        escolherAba(t, "TABGERAL", 2);
        clicarErro(t, "5");
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_ERRO");
        EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");
        EXPECT_EQ(abas(t), (QList<int>{1, 3, 4}));  // the picked error beside the request
        EXPECT_EQ(t.TABGERAL->Tab(), 3);
        EXPECT_EQ(t.LBLNR_ERRO->text(), "5");
        EXPECT_EQ(t.TXTTITULO->text(), "TITULO DO USUARIO");
        // back to the search as the user would go: cancel, the process again, the grid again
        clicar(t, "BTCANCELAR");
        // Reloads the grid under the correction kind, so the next round starts from the same state
        // as the first.
        escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC");
        clicar(t, "BTPESQUISAR");
    }
}

TEST_F(TelaDsic, SavingChecksFirstAndTheLinkIsGuardedAgainstAnotherWorkstation)
{
    SIS_FRMDSIC& t = pelaAjuda();
    // without the module filter the new request has no module
    erroEscolhido(t, false);
    digitar(t, "TXTDETALHE_DSIC", "DETALHE");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME O MODULO DO SISTEMA MERIDANO"));
    clicar(t, "BtSalvar");
    // The form stays in its generating state, so the user can complete the request instead of
    // starting again.
    EXPECT_EQ(t.LBLPROCESSO->text(), "GERAR");
    EXPECT_EQ(contar("meridano_dsic"), 2);

    // another workstation linked error 5 after it was shown: nothing stored, nothing printed
    clicar(t, "BTCANCELAR");
    erroEscolhido(t);
    digitar(t, "TXTDETALHE_DSIC", "DETALHE");
    // Changes the row behind the form's back: the screen still holds error 5 as unlinked, while
    // the table already ties it to request 13. The save has to compare with the table and not with
    // what it showed.
    executar("UPDATE meridano_erro SET SPS = 976, NR_DSIC = 13 WHERE NR_ERRO = 5");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(contar("meridano_dsic"), 2);
    // Still 13, so the other workstation's link was not overwritten; the unchanged count of 2
    // shows that no unlinked request was left behind either.
    EXPECT_EQ(valor("SELECT NR_DSIC FROM meridano_erro WHERE NR_ERRO = 5"), "13");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");
    // The typed details stay on the form after the refusal, so the user's text is not lost.
    EXPECT_EQ(t.TXTDETALHE_DSIC->text(), "DETALHE");
}

TEST_F(TelaDsic, AFailureWhileLinkingTheErrorLeavesNoRequestAndPrintsNothing)
{
    SIS_FRMDSIC& t = pelaAjuda();
    erroEscolhido(t);
    digitar(t, "TXTDETALHE_DSIC", "DETALHE");
    core::INSTALAR_RELATORIO_ERROS();
    // Makes the database itself refuse any update of meridano_erro, so the failure strikes at the
    // linking step. SQLSTATE 45000 is the general code for an error raised by user code.
    executar(
        "CREATE TRIGGER erro_preso BEFORE UPDATE ON meridano_erro FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erro preso'");
    // A trigger belongs to the schema and outlives the test's rows, so it is dropped from a
    // destructor, which runs even when an assertion returns early or an exception passes through.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS erro_preso"); }
    } remover;
    // The failure is itself logged as an error, under the next free number, 9.
    mensagens.esperarRelatorioErro(9, "S224004", "GRAVAR_MERIDANO_ERRO");
    // The exception stands for the end of the program, letting the test carry on and inspect what
    // was stored.
    EXPECT_THROW(clicar(t, "BtSalvar"), ProgramaEncerrado);
    // The refused statement was the update of the error, yet no new request remains, so the two
    // writes stand or fall together.
    EXPECT_EQ(contar("meridano_dsic"), 2);
    EXPECT_EQ(valor("SELECT SPS FROM meridano_erro WHERE NR_ERRO = 5"), "975");
    EXPECT_TRUE(impressoras.documentos().empty());
}

TEST_F(TelaDsic, ARequestCalledUpByItsNumberIsClosedWithItsErrorAndTheNextFailureOpensANewError)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "DSIC01-CONSULTAR PROTOCOLO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.FRACONTROLE->isVisibleTo(&t));

    // only digits are taken; a number no request has is refused and emptied
    digitar(t, "TXTNUMERO", "9a9");
    // The letter is dropped while typing and the digits around it close up.
    EXPECT_EQ(t.TXTNUMERO->text(), "99");
    mensagens.esperar(QStringLiteral(" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.TXTNUMERO->text(), "");

    digitar(t, "TXTNUMERO", "12");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    // Request 12 is linked to error 6, so the error's page is shown beside the request's own.
    EXPECT_EQ(abas(t), (QList<int>{1, 3, 4}));
    EXPECT_EQ(t.LBLAJUDA->text(), "DSIC-CONSULTA DO PROTOCOLO");
    EXPECT_EQ(t.LBLNR_ERRO->text(), "6");
    EXPECT_EQ(t.LBLCOD_ERRO->text(), "K-0088-00004");
    // Request 12 is stored with status 947, which the form turns back into the medium option.
    EXPECT_TRUE(t.OPTPRI_MEDIA->Value());
    EXPECT_EQ(t.TXTDETALHE_DSIC->text(), "A BANCADA NAO GRAVA");
    EXPECT_EQ(t.LBLFCEMDTHR_DSIC->text(), "TEC BRUNO-06/12/2026-10:00:00");
    EXPECT_EQ(t.LBLFCEMISSAO->text(), "SUP ANA-05/12/2026-10:20:30");
    EXPECT_EQ(t.CMBPOSICAO_PDS->text(), "60%-AGUARDA TESTES");
    EXPECT_EQ(t.LBLIDPSE->text(), "7");
    EXPECT_EQ(t.CMBMODULOMERIDANO->text(), QStringLiteral("SERVIÇO"));
    // The position box stays hidden until the details are edited, which the next step does.
    EXPECT_FALSE(t.CHKFIN->isVisibleTo(&t));

    // the details edited offer the position; the position closes the request and its error
    digitar(t, "TXTDETALHE_DSIC", "VISTO - ");
    clicar(t, "CHKFIN");
    EXPECT_EQ(t.TABGERAL->Tab(), 6);
    EXPECT_EQ(itensCombo(t, "CMBPOSICAO_DSIC"),
              (QStringList{QStringLiteral("ADICIONAR POSIÇÃO DSIC"), QStringLiteral("ENCERRAR POSIÇÃO DSIC")}));
    EXPECT_EQ(botoes(t), (QStringList{"BtConcluir", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    escolherTexto(t, "CMBPOSICAO_DSIC", QStringLiteral("ENCERRAR POSIÇÃO DSIC"));
    digitar(t, "TXTPOSICAO_DSIC", "CORRIGIDO NA VERSAO 18.2");
    clicar(t, "BtConcluir");

    // Joining the columns into one string checks a whole row at once; a second position row would
    // also have to be explained here, as the query has no filter.
    EXPECT_EQ(
        valor("SELECT CONCAT(NR_DSIC, '/', POSICAO_DSIC, '/', CUS, '/', DT_EM) FROM meridano_dsic_pds_arqposicao"),
        "12/CORRIGIDO NA VERSAO 18.2/11/2026-12-16");
    // Closing sets 999 on the request and, in the following check, on its linked error as well.
    // The edited details are saved in the same step.
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', DESCRICAO_DSIC) FROM meridano_dsic WHERE NR_DSIC = 12"),
              "999/VISTO - A BANCADA NAO GRAVA");
    EXPECT_EQ(valor("SELECT SPS FROM meridano_erro WHERE NR_ERRO = 6"), "999");
    // The process status shown in CMBPOSICAO_PDS is written back to the documented process, with
    // the day of the save.
    const auto p = consultar("SELECT IDPSE, DATA FROM meridano_doc_pse_processo WHERE PSE = 8801");
    EXPECT_EQ(p["IDPSE"].texto(), "7");
    EXPECT_EQ(p["DATA"].data(), QDate(2026, 12, 16));
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLIDPSE->text(), "");

    // the error closed, the next failure of that code opens a new row
    G_COD_ERRO = QStringLiteral("K-0088-00004");
    G_PROCEDIMENTO = QStringLiteral("GRAVAR_BANCADA");
    mensagens.esperarRelatorioErro(9, "K-0088-00004", "GRAVAR_BANCADA");
    EXPECT_THROW(core::REGISTRAR_ERRO(QStringLiteral("8801"), QStringLiteral("88101")), ProgramaEncerrado);
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', QTDE) FROM meridano_erro WHERE NR_ERRO = 9 AND COD_ERRO = 'K-0088-00004'"),
              "975/1");
    // The closed error's count stays at 1; the new failure is counted on row 9 alone.
    EXPECT_EQ(valor("SELECT QTDE FROM meridano_erro WHERE NR_ERRO = 6"), "1");
}

TEST_F(TelaDsic, APositionLowersTheRequestsPriorityWhenTheUserChoosesALowerOne)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "DSIC01-CONSULTAR PROTOCOLO");
    digitar(t, "TXTNUMERO", "12");
    teclar(t, "TXTNUMERO", 13);
    // the request stands at 947: its options show "MEDIA"; the user lowers it to "BAIXA"
    ASSERT_TRUE(t.OPTPRI_MEDIA->Value());
    clicar(t, "OPTPRI_BAIXA");
    digitar(t, "TXTDETALHE_DSIC", "REVISTO - ");
    clicar(t, "CHKFIN");
    escolherTexto(t, "CMBPOSICAO_DSIC", QStringLiteral("ADICIONAR POSIÇÃO DSIC"));
    digitar(t, "TXTPOSICAO_DSIC", "PODE ESPERAR A PROXIMA VERSAO");
    clicar(t, "BtConcluir");

    // The request goes from 947 to 946, so adding a position also saves the priority chosen on the
    // form.
    EXPECT_EQ(valor("SELECT SPS FROM meridano_dsic WHERE NR_DSIC = 12"), "946");
    EXPECT_EQ(valor("SELECT POSICAO_DSIC FROM meridano_dsic_pds_arqposicao WHERE NR_DSIC = 12"),
              "PODE ESPERAR A PROXIMA VERSAO");
    // a position that does not close leaves the linked error where it stood
    EXPECT_EQ(valor("SELECT SPS FROM meridano_erro WHERE NR_ERRO = 6"), "976");
}

TEST_F(TelaDsic, APositionGivenAtOnceToANewRequestIsStoredOnlyOnceBothChecksPass)
{
    SIS_FRMDSIC& t = pelaAjuda();
    erroEscolhido(t);
    // High priority is chosen before saving and shows up below as status 948.
    clicar(t, "OPTPRI_ALTA");
    digitar(t, "TXTDETALHE_DSIC", "DETALHE");
    clicar(t, "CHKFIN");
    EXPECT_EQ(t.CMBPOSICAO_DSIC->text(), "") << "the kind of position is the user's to choose";
    // The two checks run in a fixed order: the text of the position first, then its kind. Each
    // click meets exactly one of them, and neither may leave anything stored.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO DSIC"));
    clicar(t, "BtConcluir");
    digitar(t, "TXTPOSICAO_DSIC", "RECEBIDO");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO DSIC"));
    clicar(t, "BtConcluir");
    // The request, its position and the link are all checked, since a save that wrote the request
    // before checking the position would leave a part behind.
    EXPECT_EQ(contar("meridano_dsic"), 2);
    EXPECT_EQ(contar("meridano_dsic_pds_arqposicao"), 0);
    EXPECT_EQ(valor("SELECT SPS FROM meridano_erro WHERE NR_ERRO = 5"), "975");
    EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");

    escolherTexto(t, "CMBPOSICAO_DSIC", QStringLiteral("ADICIONAR POSIÇÃO DSIC"));
    clicar(t, "BtConcluir");
    // With both checks passed, one click stores the new request, its first position and the link
    // to error 5, all under number 14.
    EXPECT_EQ(valor("SELECT CONCAT(IDtDSIC, '/', SPS, '/', DESCRICAO_DSIC) FROM meridano_dsic WHERE NR_DSIC = 14"),
              "1/948/DETALHE");
    EXPECT_EQ(valor("SELECT CONCAT(NR_DSIC, '/', POSICAO_DSIC) FROM meridano_dsic_pds_arqposicao"), "14/RECEBIDO");
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', NR_DSIC) FROM meridano_erro WHERE NR_ERRO = 5"), "976/14");
    // Saving through the position button does not print, unlike BtSalvar.
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // the next request starts from the first priority again
    EXPECT_TRUE(t.OPTPRI_BAIXA->Value());
}

TEST_F(TelaDsic, APdsRequestForADocumentedProcessIsGeneratedOnceAndUnprintedWhenAsked)
{
    SIS_FRMDSIC& t = pelaAjuda();
    // The same steps run twice: the first round stores the request, the second must find it and
    // refuse.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        clicar(t, "BTGERARDSIC");
        EXPECT_EQ(t.LBLPSE->text(), "5457");
        EXPECT_EQ(t.LBLPROCESSO->text(), "PDS");
        EXPECT_EQ(t.TABGERAL->Tab(), 1);
        escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
        EXPECT_EQ(t.LBLAST->text(), "2");
        escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
        escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
        EXPECT_EQ(itensCombo(t, "CMBPROCESSOS"),
                  (QStringList{"BANCADA DO TECNICO", QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO")}));
        escolherTexto(t, "CMBPROCESSOS", QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO"));
        EXPECT_EQ(t.LBLPSE_CSTA->text(), "7004");
        EXPECT_EQ(t.TABGERAL->Tab(), 3);
        EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");
        EXPECT_EQ(t.LBLIDtDSIC->text(), "3");
        EXPECT_EQ(t.TXTTITULO->text(), QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO"));
        EXPECT_EQ(t.LBLFCEMDTHR_DSIC->text(), "SUP ANA-16/12/2026-09:30:00");
        EXPECT_EQ(botoes(t), (QStringList{"BTPDS", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
        escolherTexto(t, "CMBPOSICAO_PDS", "100%-DOCUMENTADO");
        // The percentage caption stands for code 11, which ends up in the process row as IDPSE.
        EXPECT_EQ(t.LBLIDPSE->text(), "11");
        if (vez == 0) {
            // the printing is switched off on the pickers' page
            escolherAba(t, "TABGERAL", 1);
            clicar(t, "CHECKDSIC");
            mensagens.esperar(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
        } else {
            // The number in the message is the request stored in the first round.
            mensagens.esperar(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> 14"));
        }
        clicar(t, "BTPDS");
        // A refused request stays on the form, so it is cancelled here; after a successful one the
        // loop starts over without cancelling.
        if (vez == 1) clicar(t, "BTCANCELAR");
    }
    EXPECT_EQ(contar("meridano_dsic"), 3);
    // CONCAT gives NULL as soon as one argument is NULL, so the empty module is turned into the
    // word NULO to keep the rest of the row readable.
    EXPECT_EQ(valor("SELECT CONCAT(IDtDSIC, '/', PSE, '/', PRC, '/', SPS, '/', TITULO_DSIC, '/', "
                    "COALESCE(CMS, 'NULO')) FROM meridano_dsic WHERE NR_DSIC = 14"),
              QStringLiteral("3/7004/88101/946/PDS-ENVIAR PEÇAS AO TECNICO/NULO"));
    const auto p = consultar("SELECT IDPSE, DATA FROM meridano_doc_pse_processo WHERE PSE = 7004");
    EXPECT_EQ(p["IDPSE"].texto(), "11");
    EXPECT_EQ(p["DATA"].data(), QDate(2026, 12, 16));
    EXPECT_TRUE(impressoras.documentos().empty());
}

// A PDS request's process is the chosen procedure's where its caption also names a process of
// another procedure that comes first in the table: the request, its duplicate check and the
// process status written all belong to the process the user picked.
TEST_F(TelaDsic, APdsRequestIsForTheChosenProceduresProcessWhereACaptionRepeats)
{
    // The original row is replaced so that 4004, with the same caption but another procedure,
    // comes before 7004. A lookup by caption alone would land on 4004.
    executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 7004");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES "
        "(4004, 98111, 'PDS-ENVIAR PEÇAS AO TECNICO', 1, 'E'), (7004, 88101, 'PDS-ENVIAR PEÇAS AO TECNICO', 1, 'E')");
    SIS_FRMDSIC& t = pelaAjuda();
    clicar(t, "BTGERARDSIC");
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    escolherTexto(t, "CMBPROCESSOS", QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO"));
    EXPECT_EQ(t.LBLPSE_CSTA->text(), "7004");
    escolherTexto(t, "CMBPOSICAO_PDS", "100%-DOCUMENTADO");
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "CHECKDSIC");
    mensagens.esperar(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
    clicar(t, "BTPDS");
    EXPECT_EQ(valor("SELECT CONCAT(PSE, '/', PRC) FROM meridano_dsic WHERE NR_DSIC = 14"), "7004/88101");
    // Puts both processes into one string: 4004 keeps its status 1 while 7004 moves to 11, so a
    // write to the wrong process shows up at once.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONCAT(PSE, ':', IDPSE) ORDER BY PSE) FROM meridano_doc_pse_processo "
                    "WHERE PSE IN (4004, 7004)"),
              "4004:1,7004:11");
}

TEST_F(TelaDsic, AListEmptiedOrRefilledTakesItsHiddenCodeAlongSoNoSearchOrSaveUsesAnEarlierChoice)
{
    SIS_FRMDSIC& t = pelaAjuda();
    // the search process picked again: its filter lists are refilled and show no choice, and the
    // search filters by none of the earlier ones
    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS");
    escolherTexto(t, "CMBMODULOMERIDANO", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBFORMULARIO", "CORREIO INTERNO");
    escolherTexto(t, "CMBUSUARIO", "TEC BRUNO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDERRO, 0), QStringList{"5"});
    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "PESQUISAR");
    // Each list is paired with the label holding its hidden code. Both must be empty, because a
    // cleared caption with a code left behind would still narrow the next search.
    for (auto [lista, codigo] : {std::pair{t.CMBMODULOMERIDANO, t.LBLCODCMS}, std::pair{t.CMBFORMULARIO, t.LBLCODCFS},
                                 std::pair{t.CMBUSUARIO, t.LBLCODUSUARIO}}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        EXPECT_EQ(lista->text(), "");
        EXPECT_EQ(codigo->text(), "");
    }
    EXPECT_EQ(itensCombo(t, "CMBFORMULARIO"), QStringList{}) << "the forms hang on the module";
    clicar(t, "BTPESQUISAR");
    // All three open errors are back; a leftover module, form or user code would have shortened
    // the list.
    EXPECT_EQ(coluna(*t.GRIDERRO, 0), (QStringList{"5", "6", "8"}));

    // a PDS request's process picked, then another subject: the lists below it are emptied with
    // their codes, and the save asks for the process instead of storing the one no longer shown
    clicar(t, "BTCANCELAR");
    clicar(t, "BTGERARDSIC");
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    escolherTexto(t, "CMBPROCESSOS", QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO"));
    escolherTexto(t, "CMBPOSICAO_PDS", "100%-DOCUMENTADO");
    ASSERT_EQ(t.LBLPSE_CSTA->text(), "7004");
    escolherAba(t, "TABGERAL", 1);
    // Changing the subject at the top refills the topics and empties the two lists below, which
    // hung on the old topic.
    escolherTexto(t, "CMBDOC_AST", "SISTEMA MERIDANO");
    EXPECT_EQ(itensCombo(t, "CMBDOC_TOPICO"), QStringList{"CORREIO"});
    EXPECT_EQ(itensCombo(t, "CMBDOC_PROCEDIMENTO"), QStringList{});
    EXPECT_EQ(itensCombo(t, "CMBPROCESSOS"), QStringList{});
    // The three codes are joined, so the comparison holds just when all of them are empty.
    EXPECT_EQ(t.LBLTOP->text() + t.LBLPRC_CSTA->text() + t.LBLPSE_CSTA->text(), "");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME O PROCESSO"));
    clicar(t, "BTPDS");
    EXPECT_EQ(contar("meridano_dsic"), 2);
    // Still the starting status 1, although a position was chosen before the subject changed: the
    // refused save touched neither table.
    EXPECT_EQ(valor("SELECT IDPSE FROM meridano_doc_pse_processo WHERE PSE = 7004"), "1");
}

// Two workstations open a PDS request for the same process at once: the other one checked first
// and stores its request a moment later; this one waits for it, then finds it, tells the user and
// stores nothing.
TEST_F(TelaDsic, TwoWorkstationsOpeningAPdsRequestForOneProcessStoreOneRequest)
{
    SIS_FRMDSIC& t = pelaAjuda();
    clicar(t, "BTGERARDSIC");
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    escolherTexto(t, "CMBPROCESSOS", QStringLiteral("PDS-ENVIAR PEÇAS AO TECNICO"));
    escolherTexto(t, "CMBPOSICAO_PDS", "100%-DOCUMENTADO");
    {
        // The first function takes the lock for process 7004 and kind 3, and nullopt says that no
        // request exists yet. The second stores the other station's request while this form's save
        // is waiting. The inner block ends the other station's part before the tables are checked.
        OutraEstacao outra(
            [] { EXPECT_EQ(desk::BLOQUEAR_DSIC_PROCESSO(QStringLiteral("7004"), QStringLiteral("3")), std::nullopt); },
            [] {
                // its own connection: this workstation is inside the shared one
                db::Conexao c = db::Conexao::abrir(parametros());
                c.executar(
                    "INSERT INTO meridano_dsic (IDtDSIC, PSE, PRC, TITULO_DSIC, SPS, SIT_REG) VALUES "
                    "(3, 7004, 88101, 'DA OUTRA ESTACAO', 946, 'E')");
                c.fechar();
            });
        // The form reports number 14, which the other station has just taken, so its check must
        // have read the table after the wait.
        mensagens.esperar(QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> 14"));
        clicar(t, "BTPDS");
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM meridano_dsic WHERE PSE = 7004 AND IDtDSIC = 3"), "1");
    EXPECT_EQ(contar("meridano_dsic"), 3);
    // The refused save also leaves the process status alone, even though 100% was chosen on the
    // form.
    EXPECT_EQ(valor("SELECT IDPSE FROM meridano_doc_pse_processo WHERE PSE = 7004"), "1");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLNR_DSIC->text(), "NOVO");
}

TEST_F(TelaDsic, TheErrorListIsPrintedFromTheGridAndAReprintTakesTheRequestShown)
{
    SIS_FRMDSIC& t = pelaAjuda();
    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS");
    clicar(t, "BTPESQUISAR");
    mensagens.esperar(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"));
    clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.SELECAO_RELATORIO, "GERAL");
    EXPECT_FALSE(botoes(t).contains("BTIMPRIMIR"));
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const QStringList l = linhasImpressas(impressoras.ultimo());
    EXPECT_TRUE(l.contains(QStringLiteral("0:Foram selecionados >> 3 Items"))) << l.join("\n").toStdString();
    QStringList codigos;
    // Keeps the lines that begin an error entry and skips the heading, which starts with "0:Nr".
    // section(" | ", 1, 1) then takes the second piece, so a line starting "0:5 | 10:S-0479-00052"
    // would give "10:S-0479-00052".
    for (const QString& s : l)
        if (s.startsWith(QLatin1String("0:")) && s.contains(QLatin1String(" | 10:")) &&
            !s.startsWith(QLatin1String("0:Nr")))
            codigos << s.section(QStringLiteral(" | "), 1, 1);
    EXPECT_EQ(codigos, (QStringList{"10:S-0479-00052", "10:K-0088-00004", "10:D-0144-00003"}));

    // 5456 reprints the request called up
    clicar(t, "BTCANCELAR");
    // Forgets the printed list, so the count of one document below belongs to the reprint alone.
    impressoras.limpar();
    escolherTexto(t, "CMBSEL", "DSIC04-REIMPRIMIR PROTOCOLO");
    digitar(t, "TXTNUMERO", "12");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLAJUDA->text(), "REIMPRIMIR PROTOCOLO");
    mensagens.esperar(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
    clicar(t, "BTREIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const QStringList r = linhasImpressas(impressoras.ultimo());
    EXPECT_TRUE(r.contains(QStringLiteral("5:DSIC-SISTEMA MERIDANO18  | 58:12"))) << r.join("\n").toStdString();
    // The reprint takes its priority from the stored status 947, not from the form's low preset.
    EXPECT_TRUE(r.contains(QStringLiteral("0:PRIORIDADE-> MEDIA")));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaDsic, TheHelpButtonOpensTheHelpDialogUnlessItStandsOpenBeneath)
{
    SIS_FRMDSIC& t = pelaAjuda();
    // the help dialog's form and its status lookup, which it lists at its start
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (9989, 98012, 'STATUS', 'E')");
    clicar(t, "BTAJUDA");
    // The first opening is the register itself, shown by pelaAjuda; the help dialog is the second.
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas()[1].tela, "SIS_FRMAJUDA");

    // opened from the help dialog, which is on display beneath: nothing more opens
    Form& ajuda = Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA"));
    // A plain show puts the dialog on display without adding to the recorded openings, so the
    // count can stay at 2 if the button opens nothing.
    ajuda.show();
    clicar(t, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().size(), 2u);
    // Hidden again so that the dialog is not left on display when the test ends.
    ajuda.hide();
}

}  // namespace
