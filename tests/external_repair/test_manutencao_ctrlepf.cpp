// The maintenance screen of external repair, opened from the main window's "SERVIÇO › CTRLEPF":
// the alteration of the supplier's position, the reversals with their log, the item removal and
// the reprint.

#include "ctrlepf_teste.h"

#include "support/caixas_gravadas.h"
#include "support/oficina_cmerepf.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "external_repair/envio_ctrlepf.h"
#include "external_repair/manutencao_ctrlepf.h"
#include "core/passo_guardado.h"
#include "external_repair/ctrlepf.h"
#include "support/outra_estacao.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_CMER;

namespace {

// Beginning of the refusal a reversal gives when the status stands in its way. The tests append
// the status caption to it, for example SEM_ESTORNO + "REMESSA CTRLEPF", and compare the whole
// text, so the trailing "> " has to stay as it is.
const QString SEM_ESTORNO =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");

// Drives the maintenance screen the way a user does. A test opens it with abrir, loads a record
// with buscar, acts on the controls and then reads the outcome from both the widgets and the
// database. The helpers return or take the screen by reference and keep no state of their own, so
// what carries over between steps is the screen, the tables and the expected messages.
class ManutencaoCtrlepf : public ctrlepf::Teste {
protected:
    // This override replaces the base's SetUp, so the base has to be called explicitly and first.
    // The external repair rows are loaded after it and the screens are registered last, before any
    // test asks Registro for one by name.
    void SetUp() override
    {
        ctrlepf::Teste::SetUp();
        oficina::carregarCmerCtrlepf();
        core::REGISTRAR_TELAS();
    }

    // The screen as a "SERVIÇO › CTRLEPF" entry opens it, with the process chosen.
    CTRLEPROD_FRMCTRLEPF_CMER& abrir(const char* menu, const char* processo)
    {
        // The menu click comes before the lookup because the entry decides the context and the
        // processes CMBSEL offers, and a process outside that list could not be chosen below. The
        // static_cast is not checked at run time, so the name asked of Registro and the class must
        // be changed together.
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(menu));
        auto& t = static_cast<CTRLEPROD_FRMCTRLEPF_CMER&>(Registro::telaPorNome("CTRLEPROD_FRMCTRLEPF_CMER"));
        // The process captions hold accented letters in UTF-8, so they go through fromUtf8. With
        // fromLatin1 the two bytes of the "Ç" in "ORÇAMENTO" would become two characters and the
        // text would match no entry. The menu names are plain ASCII, where both conversions agree.
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        return t;
    }

    // Dispatch 66's second unit (record 8602) chosen for an alteration: order 6601 searched,
    // "Alterar", the dispatch's grid and a click on its second row.
    CTRLEPROD_FRMCTRLEPF_CMER& escolherSegundoItem(const char* modo)
    {
        // MODO is a process caption of the maintenance menu, M01 or M02 in the callers. The
        // process has to be chosen before the search, and the search has to load the order before
        // "Alterar" can be clicked.
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", modo);
        buscar(t, "ORDEM DE SERVIÇO", QStringLiteral("6601"));
        clicar(t, "BtAlterar");
        t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO);
        // Three rows are the heading and the two units of the dispatch, so the click below on row
        // 2 lands on the second unit, record 8602. With another number of units the helper would
        // choose something else, which is why it checks the count itself.
        EXPECT_EQ(t.GRIDRELENVIO->Rows(), 3);
        EXPECT_EQ(t.GRIDRELENVIO->FixedCols(), 1) << "the item numbers stay in view";
        clicarGrade(t, "GRIDRELENVIO", 2, 2);
        return t;
    }

    // The number searched by a search kind ("" keeps the preset one).
    static void buscar(CTRLEPROD_FRMCTRLEPF_CMER& t, const char* opcao, const QString& numero)
    {
        // An empty string skips the choice and leaves whatever kind the process preset, such as
        // "NR ENVIO" for E01. The first character is read directly, so a null pointer may not be
        // passed. Key 13 is Enter, and it is what starts the search once the number is typed.
        if (*opcao) escolherTexto(t, "CMBOPCAO", QString::fromUtf8(opcao));
        digitar(t, "TXTNUMERO", numero);
        teclar(t, "TXTNUMERO", 13);
    }

    // Fills in what a reversal asks for: the reason from the list, the free text and the tick in
    // CHKESTORNO. The tick comes last and the reversal itself is left to the caller, who first
    // declares the message expected and then clicks BTESTORNAR.
    static void justificar(CTRLEPROD_FRMCTRLEPF_CMER& t, const char* motivo, const char* justificativa)
    {
        t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR);
        escolherTexto(t, "CMBJUSTIFICATIVA", QString::fromUtf8(motivo));
        digitar(t, "TXTJUSTIFICATIVA", QString::fromUtf8(justificativa));
        clicar(t, "CHKESTORNO");
    }

    // A masked box emptied with Backspace and typed again.
    static void redigitar(CTRLEPROD_FRMCTRLEPF_CMER& t, const char* campo, const QString& texto)
    {
        const QString nome = QString::fromLatin1(campo);
        // The count is taken once, before the first key. An emptied mask still has its full
        // length, "__/__/____" being ten characters, so a loop that ran until the text was empty
        // would never end. A date box therefore gets ten Backspaces, separators included, and key
        // 8 is Backspace.
        for (qsizetype i = t.legenda(nome).size(); i > 0; --i) teclar(t, nome, 8);
        digitar(t, nome, texto);
    }

    // Reads one column of the record with this NR_CTRLEPF. The call has to be qualified: this
    // declaration hides the base's function of the same name, and an unqualified call would find
    // itself and recurse without end.
    static Valor coluna(long long registro, const char* nome) { return ctrlepf::Teste::coluna(registro, nome); }

    // A reversal of the budget whose write on TABELA (at QUANDO) the server refuses leaves nothing,
    // and reports under the code of what failed.
    void estornoQueFalha(const char* tabela, const char* quando, const char* codigo, const char* nome)
    {
        // Opening, search and justification are all done before the trigger exists, so the first
        // write the server refuses is one made by the click on BTESTORNAR. TABELA and QUANDO
        // choose how far the reversal gets: a refused log detail stops it earlier than a refused
        // update of the record.
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E02-ESTORNAR ORÇAMENTO");
        buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_ORCADA));
        justificar(t, "ORÇAMENTO LANÇADO ERRADO", "ERRO");
        // A BEFORE trigger that signals SQLSTATE '45000', the state for user-defined errors, makes
        // the server reject the statement for each row it touches. Table and event are part of the
        // statement's grammar and cannot be bound as parameters, so they are put into the text.
        executar(QStringLiteral("CREATE TRIGGER registro_preso BEFORE %1 ON %2 FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'registro preso'")
                     .arg(QLatin1String(quando), QLatin1String(tabela)));
        // Drops the trigger on every way out of this function, an exception that escapes included.
        // A trigger left behind would refuse the same writes for whatever used the table next.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS registro_preso"); }
        } remover;
        mensagens.esperarRelatorioErro(1, QLatin1String(codigo), QString::fromUtf8(nome));
        // The reported failure ends the program, which the tests see as the exception
        // ProgramaEncerrado. The four checks after it show that the reversal is a single unit: no
        // log heading, no log detail, the order still at 385 and the budget's sREP still 6,
        // whichever of the writes was refused.
        EXPECT_THROW(clicar(t, "BTESTORNAR"), ProgramaEncerrado);
        EXPECT_EQ(contar("sis_reg_estorno", "PSE BETWEEN 9654 AND 9660"), 0);
        EXPECT_EQ(contar("sis_reg_estorno_detalhe", "TABELA = 'OS_CTRLEPF'"), 0);
        EXPECT_EQ(posicao(oficina::OS_CTRLEPF_ORCADA), 385);
        EXPECT_EQ(coluna(8102, "sREP").inteiro(), 6);
    }
};

// ---------------------------------------------------------------------------------------------
// Frame

TEST_F(ManutencaoCtrlepf, EachMenuEntryOffersTheProcessesOfItsContext)
{
    // One screen class serves the three menu entries. What tells them apart is the context label
    // and the list of processes, compared whole and in order, so a process added, renamed or moved
    // has to be entered here too.
    const struct {
        const char* menu;
        const char* contexto;
        QStringList processos;
    } casos[] = {
        {"MNU_CTRLEPF_MANUTENCAO",
         "REPARO",
         {"M01-ALTERAR ENVIO", "M02-ALTERAR REMESSA", "M03-ALTERAR POSIÇÃO FORNECEDOR"}},
        {"MNU_CTRLEPF_ESTORNO",
         "ESTORNAR",
         {"E01-ESTORNAR ENVIO", "E02-ESTORNAR ORÇAMENTO", "E03-ESTORNAR POSIÇÃO REPARO",
          "E04-ESTORNAR POSIÇÃO CLIENTE"}},
        {"MNU_CTRLEPF_REIMPRESSAO",
         "REIMPRIMIR",
         {"R01-REIMPRIMIR PROTOCOLO CTRLEPF", "R02-REIMPRIMIR CONTROLE DE ENVIO"}},
    };
    for (const auto& c : casos) {
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(c.menu));
        auto& t = static_cast<CTRLEPROD_FRMCTRLEPF_CMER&>(Registro::telaPorNome("CTRLEPROD_FRMCTRLEPF_CMER"));
        EXPECT_EQ(t.windowTitle(),
                  QStringLiteral("CENTRAL DE MANUTENÇÃO -CTRLEPF -CONTROLE EXTERNO DE PRODUTOS E FORNECEDORES"));
        EXPECT_EQ(t.LBLENTRFORM->text(), c.contexto);
        EXPECT_EQ(t.LBLPRC->text(), "30304");
        EXPECT_EQ(itensCombo(t, "CMBSEL"), c.processos) << c.menu;
        EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_CMER::ABA_RESULTADO);
        // the user's own workflow entries of process 175
        EXPECT_EQ(t.GRIDDADOS->Cols(), 10);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 9), "STATUS DO PROCESSO MERIDANO");
        // Heading plus two entries. This stops the test rather than only recording a failure,
        // because the checks below read rows 1 and 2 of the grid.
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3) << c.menu;
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1002");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "1003");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "P004712");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 8), "000001234-05/03/2024") << "the entry invoice, nine digits";
        // Leaves the screen before the next round, so that the next menu entry opens it again and
        // its labels, list and grid are those of that entry.
        clicar(t, "BTSAIR");
    }
}

// Each entry of "SERVIÇO › CTRLEPF" leaves its family in the context; the supervisor desk's "CTRL
// EPF" opens the external-repair screen in its own all the same: its maintenance, not the family
// the last entry left.
TEST_F(ManutencaoCtrlepf, TheDeskOpensTheExternalRepairScreenInItsOwnContextAfterAnyEntry)
{
    // Runs the desk's opening after each of the three families in turn. A context left over from
    // one entry would show in the label, the process number or the list of the other screen: 30199
    // is expected there, against 30304 on the maintenance opened by the menu.
    for (const char* menu : {"MNU_CTRLEPF_ESTORNO", "MNU_CTRLEPF_MANUTENCAO", "MNU_CTRLEPF_REIMPRESSAO"}) {
        SCOPED_TRACE(menu);
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(menu));
        clicar(Registro::telaPorNome("CTRLEPROD_FRMCTRLEPF_CMER"), "BTSAIR");
        // The base's abrir, which opens the other external repair screen, must be named in full:
        // the fixture's own abrir, with a menu and a process, hides it.
        external_repair::CTRLEPROD_FRMCTRLEPF& t = ctrlepf::Teste::abrir();
        EXPECT_EQ(t.LBLOUTROFORM->text().toStdString(), "");
        EXPECT_EQ(t.LBLPRC->text().toStdString(), "30199");
        EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList{"MANUTENÇÃO CTRLEPF"});
        clicar(t, "BtSair");
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// ---------------------------------------------------------------------------------------------
// Alteration

TEST_F(ManutencaoCtrlepf, TheSupplierPositionWithoutRepairZeroesTheValuesOfTheLiveRecordOnly)
{
    // Order OS_CTRLEPF_REPARO has two records, 8100, already closed, and 8101, the live one. The
    // test follows one alteration from the empty search kind to the saved columns and checks at
    // the end that the closed record was not written along with the live one.
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{"ORDEM DE SERVIÇO", "NR CTRLEPF"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "") << "the search kind waits for the user";
    EXPECT_EQ(t.LBLMOSTRAR->text(), "");
    buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_REPARO));
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "8101");
    EXPECT_EQ(t.LBLNR_ENVIO->text(), "57");
    EXPECT_TRUE(t.BtAlterar->isVisibleTo(&t));
    clicar(t, "BtAlterar");
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_FORNECEDOR);
    // The chosen caption is translated into its code, shown in LBLsREP, and the same 2 is what the
    // save stores in sREP further down.
    escolherTexto(t, "CMBPOSICAO_REPARO", "SEM CONSERTO");
    EXPECT_EQ(t.LBLsREP->text(), "2");
    digitar(t, "TXTFORNECEDOR_INFORMOU", "MARIA");
    // Only the digits are typed, as the mask supplies the separators: 16122026 stands for
    // 16/12/2026 and, below, 143000 for 14:30:00.
    redigitar(t, "MSKDT_POS", "16122026");
    redigitar(t, "MSKHR_POS", "1430");
    // Choosing a deadline in days fills the date box and locks it, and the save stores both, 15 in
    // PrzE and 01/01/2027 in DT_PRZ. Mind when changing these values that 16/12/2026 plus 15 days
    // is 31/12/2026, so the date expected is not simply the position typed above plus the
    // deadline.
    escolherTexto(t, "CMBPRAZO", "15 DIAS");
    EXPECT_EQ(t.MSKDTPRAZO->text(), "01/01/2027");
    EXPECT_FALSE(t.MSKDTPRAZO->isEnabled());
    // a half-typed time is no time
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A HORA DE POSIÇÃO DO FORNECEDOR"), OK_SOMENTE | INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    // sREP still null shows that the refused save wrote none of the position, although the
    // position itself was filled in correctly. The same screen then takes the corrected hour and
    // saves without a new search.
    EXPECT_TRUE(coluna(8101, "sREP").ehNulo());
    redigitar(t, "MSKHR_POS", "143000");
    clicar(t, "BtSalvar");

    // With no repair there is nothing to charge, so each of the amounts is written as zero and
    // SIT_PAG becomes 9. A budget position, tested further down, leaves SIT_PAG null instead.
    for (const char* c : {"vSERV", "vDESCONTO", "vTERZ", "vFRETE", "vOUTROS", "vDESC", "vFATURA"})
        EXPECT_EQ(coluna(8101, c).decimal(), Decimal(0)) << c;
    EXPECT_EQ(coluna(8101, "SIT_PAG").texto(), "9");
    EXPECT_EQ(coluna(8101, "sREP").inteiro(), 2);
    EXPECT_EQ(coluna(8101, "PrzE").inteiro(), 15);
    EXPECT_EQ(coluna(8101, "DT_PRZ").data(), QDate(2027, 1, 1));
    EXPECT_EQ(coluna(8101, "HR_POS").hora(), QTime(14, 30));
    EXPECT_EQ(coluna(8101, "FORNECEDOR_INFORMOU").texto(), "MARIA");
    EXPECT_EQ(coluna(8101, "CF_IPFOR").inteiro(), 7);
    EXPECT_TRUE(coluna(8101, "DESCRICAO_SERVOFICINA").ehNulo());
    EXPECT_EQ(coluna(8101, "SPS").inteiro(), 384) << "the alteration writes no status";
    EXPECT_TRUE(coluna(8100, "sREP").ehNulo()) << "the closed record stays";
    EXPECT_TRUE(coluna(8100, "SIT_PAG").ehNulo());
    // Back at "INICIAR", the screen holds no alteration in progress: the save has finished it, and
    // the next one begins with a new choice and search.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// Another workstation's alteration of the same order, as its save writes it: the supplier's
// informant on the live record, guarded on what that workstation had read.
void outraEstacaoAltera(long long nrOs)
{
    // Fills in only the position and the informant. The hour and the deadline are left out, which
    // is what lets the test tell this save from the screen's own: after it HR_POS and PrzE are
    // still null.
    external_repair::PassoCtrlepf p;
    p.PROCESSO = QStringLiteral("ALTERAR");
    p.NR_OS = nrOs;
    p.sREP = QStringLiteral("2");
    p.FORNECEDOR_INFORMOU = QStringLiteral("JOSE");
    // The stamp is read immediately before the write, so this save passes its own guard. The
    // screen under test keeps the stamp of its earlier load, which no longer matches once this
    // write is in.
    p.CARIMBO = external_repair::CARIMBO_CTRLEPF(nrOs);
    external_repair::GRAVAR_OS_CTRLEPF(p);
}

// The alteration writes the values the screen loaded, so it writes only while the order's
// records still stand as the load read them: a save of another workstation in between, committed
// or still being written, refuses it with nothing written; an untouched record is saved.
TEST_F(ManutencaoCtrlepf, TheAlterationWritesOnlyWhileTheRecordStandsAsTheScreenShowedIt)
{
    // The flag aoMesmoTempo matters only where outra is true. The first case is the control:
    // without it a guard that refused every save would pass the other two.
    const struct {
        const char* caso;
        bool outra, aoMesmoTempo;
    } casos[] = {
        {"unchanged since the load", false, false},
        {"another workstation saved it after the load", true, false},
        {"another workstation is saving it while this one saves", true, true},
    };
    const long long os = oficina::OS_CTRLEPF_REPARO;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each round works on the same record, so the columns written by the round before are
        // emptied first. Otherwise the 14:30 saved by the first case would still be in HR_POS when
        // the second expects null there.
        executar("UPDATE os_ctrlepf SET sREP = NULL, FORNECEDOR_INFORMOU = NULL, HR_POS = NULL, PrzE = NULL "
                 "WHERE NR_CTRLEPF = 8101");
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR");
        buscar(t, "ORDEM DE SERVIÇO", QString::number(os));
        clicar(t, "BtAlterar");
        t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_FORNECEDOR);
        escolherTexto(t, "CMBPOSICAO_REPARO", "SEM CONSERTO");
        digitar(t, "TXTFORNECEDOR_INFORMOU", "MARIA");
        redigitar(t, "MSKDT_POS", "16122026");
        redigitar(t, "MSKHR_POS", "143000");
        escolherTexto(t, "CMBPRAZO", "15 DIAS");
        // Without another workstation the save goes through, and all three values are those typed
        // on this screen. They are the same columns the other branch inspects, so the two outcomes
        // can be compared directly.
        if (!c.outra) {
            clicar(t, "BtSalvar");
            EXPECT_EQ(coluna(8101, "FORNECEDOR_INFORMOU").texto(), "MARIA");
            EXPECT_EQ(coluna(8101, "HR_POS").hora(), QTime(14, 30));
            EXPECT_EQ(coluna(8101, "PrzE").inteiro(), 15);
        } else {
            // The message is declared before the click, since the box appears during it. Its text
            // comes from the program's own function for this order, so the test follows a change
            // of wording but still requires that exact box.
            mensagens.esperar(external_repair::MSG_CTRLEPF_ALTERADO(os), OK_SOMENTE | EXCLAMACAO,
                              QStringLiteral("ATENÇÃO"));
            // The first function is the other workstation's save, the second this screen's click.
            // With the flag false the one is finished before the other begins; with true they
            // overlap, so the guard has to hold against a write not yet committed and not just
            // against a value already visible.
            suporte::aoRedor(c.aoMesmoTempo, [&] { outraEstacaoAltera(os); }, [&] { clicar(t, "BtSalvar"); });
            EXPECT_TRUE(mensagens.consumido());
            // the other workstation's save alone
            EXPECT_EQ(coluna(8101, "FORNECEDOR_INFORMOU").texto(), "JOSE");
            EXPECT_TRUE(coluna(8101, "HR_POS").ehNulo());
            EXPECT_TRUE(coluna(8101, "PrzE").ehNulo());
        }
        // Both savers write 2 here, so this holds in all the cases and says nothing about who won.
        // The informant, MARIA or JOSE, does that.
        EXPECT_EQ(coluna(8101, "sREP").inteiro(), 2);
        // A refused save also ends at "INICIAR". The user has to search the order again, which
        // loads the record as the other workstation left it.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        clicar(t, "BTSAIR");
    }
}

// A budget is accepted only with its description. The amount typed in TXTvORCA ends up in the
// column vSERV, and SIT_PAG is left null, unlike the position without repair, which sets it to 9.
TEST_F(ManutencaoCtrlepf, ABudgetPositionNeedsItsValueAndStoresItAsTheService)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR");
    buscar(t, "NR CTRLEPF", QStringLiteral("8104"));
    EXPECT_EQ(t.LBLOS->text(), "6204") << "a record number loads the record's order";
    clicar(t, "BtAlterar");
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_FORNECEDOR);
    escolherTexto(t, "CMBPOSICAO_REPARO", "ORÇAMENTO ENVIADO");
    digitar(t, "TXTFORNECEDOR_INFORMOU", "JOAO");
    redigitar(t, "MSKDT_POS", "16122026");
    redigitar(t, "MSKHR_POS", "143000");
    // Here the deadline is typed as a date rather than chosen in days, so what is stored in DT_PRZ
    // is this very date, 20/12/2026.
    redigitar(t, "MSKDTPRAZO", "20122026");
    t.TABFORNECEDOR->setTab(CTRLEPROD_FRMCTRLEPF_CMER::FOR_DESPESAS);
    // The keys go in one at a time to show the filter at work. After "1234,5" the second comma and
    // the point are discarded and the final 0 is taken, which leaves "1234,50": one decimal comma
    // at most, and no thousands point typed by hand.
    for (int k : {'1', '2', '3', '4', ',', '5', ',', '.', '0'}) teclar(t, "TXTvORCA", k);
    EXPECT_EQ(t.TXTvORCA->text(), "1234,50");
    // The thousands point is added only when the field is left, turning "1234,50" into "1.234,50".
    // The save has to read that formatted text back as 1234.5, which the check on vSERV confirms.
    sairDoCampo(t);
    EXPECT_EQ(t.TXTvORCA->text(), "1.234,50");
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A DESCRIÇÃO DO SERVIÇO DA OFICINA"), OK_SOMENTE | INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    t.TABFORNECEDOR->setTab(CTRLEPROD_FRMCTRLEPF_CMER::FOR_DESCRICAO);
    // The apostrophes are deliberate test data. The text has to reach the column unchanged, so the
    // save may not let them end a string in its SQL. "VALOR D'OUTRO" in the budget reversal checks
    // the same for the log.
    digitar(t, "TXTDESCRICAO_SERVOFICINA", "TROCA DO 'MODULO'");
    clicar(t, "BtSalvar");
    EXPECT_EQ(coluna(8104, "vSERV").decimal(), Decimal::dePonto("1234.5"));
    EXPECT_TRUE(coluna(8104, "SIT_PAG").ehNulo());
    EXPECT_EQ(coluna(8104, "DESCRICAO_SERVOFICINA").texto(), "TROCA DO 'MODULO'");
    EXPECT_EQ(coluna(8104, "DT_PRZ").data(), QDate(2026, 12, 20));
}

// ---------------------------------------------------------------------------------------------
// Reversals

TEST_F(ManutencaoCtrlepf, TheBudgetReversalLogsAndClearsTheBudgetInOneUnit)
{
    // Follows one reversal through its three effects, which have to happen together: the log
    // heading and details are written, the budget columns of record 8102 are emptied, and record
    // and order both go back to 384, the order coming from 385.
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E02-ESTORNAR ORÇAMENTO");
    buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_ORCADA));
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR));
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_REMESSA));
    EXPECT_FALSE(t.BTESTORNAR->isVisibleTo(&t));
    // without a justification nothing is written
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR);
    // A reason from the list and the tick are not enough, because the free text is required as
    // well. The refusal keeps what was filled in, so adding the text and clicking again completes
    // the reversal.
    escolherTexto(t, "CMBJUSTIFICATIVA", "ORÇAMENTO LANÇADO ERRADO");
    clicar(t, "CHKESTORNO");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A JUSTIFICATIVA DO ESTORNO"));
    clicar(t, "BTESTORNAR");
    EXPECT_EQ(contar("sis_reg_estorno", "PSE BETWEEN 9654 AND 9660"), 0);
    digitar(t, "TXTJUSTIFICATIVA", "VALOR D'OUTRO");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());

    // The log heading is found by its process code: 9658 stands for this reversal, as 9657 does
    // for the dispatch's. CTRL and NR_CTRL say what was reversed, here a record and its number,
    // while CES holds the code of the reason chosen.
    db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE PSE = 9658");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["CTRL"].texto(), "CTRLEPF");
    EXPECT_EQ(log["NR_CTRL"].inteiro(), 8102);
    EXPECT_EQ(log["CES"].inteiro(), 1);
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "VALOR D'OUTRO");
    EXPECT_EQ(t.LBLREGESTORNO->text(), log["NR_REGEST"].texto()) << "the log's key is its own insert's";
    // The details hang on the heading by NR_REGEST, and each names a table, a column and the value
    // it had. This is where the budget can still be read once the record itself has been emptied.
    db::Recordset detalhe = consultar("SELECT * FROM sis_reg_estorno_detalhe WHERE NR_REGEST = ?", {log["NR_REGEST"]});
    ASSERT_FALSE(detalhe.eof());
    EXPECT_EQ(detalhe["TABELA"].texto(), "OS_CTRLEPF");
    EXPECT_EQ(detalhe["CAMPO"].texto(), "NR_CTRLEPF");
    EXPECT_EQ(detalhe["INFORMACAO"].texto(), "8102");
    // INFORMACAO is text, so the amount is compared with its four decimals, '925.0000'. Written as
    // '925' it would not be found.
    EXPECT_EQ(contar("sis_reg_estorno_detalhe", "NR_REGEST = ? AND CAMPO = 'vFATURA' AND INFORMACAO = '925.0000'",
                     {log["NR_REGEST"]}),
              1)
        << "the supplier's budget the reversal cleared is kept in its log";
    // The columns go back to null, not to zero, which is what sets a position never given apart
    // from one given without charge.
    for (const char* c : {"sREP", "vSERV", "vFATURA", "SIT_ORCA", "OBSORCAMENTO", "DT_VAL", "FORNECEDOR_INFORMOU"})
        EXPECT_TRUE(coluna(8102, c).ehNulo()) << c;
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 384);
    EXPECT_EQ(posicao(oficina::OS_CTRLEPF_ORCADA), 384);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// The refusal comes at the search, before anything can be filled in: the message is shown, the
// reversal tab stays hidden and no log is written. The cases cover the ways in, by order, by
// record and by the dispatch number that E01 presets when the search kind is left empty.
TEST_F(ManutencaoCtrlepf, ReversalsTheOrderOrTheDispatchDoNotAdmitAreRefused)
{
    const struct {
        const char* processo;
        const char* opcao;
        long long numero;
        QString mensagem;
    } casos[] = {
        // the customer has not answered the budget yet: the order's gate
        {"E04-ESTORNAR POSIÇÃO CLIENTE", "ORDEM DE SERVIÇO", oficina::OS_CTRLEPF_ORCADA,
         QStringLiteral("ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O "
                        "PROCESSO CORRETO")},
        // no supplier position to undo
        {"E03-ESTORNAR POSIÇÃO REPARO", "ORDEM DE SERVIÇO", oficina::OS_CTRLEPF_SEM_CONTRATO,
         SEM_ESTORNO + "AGUARDA POSICAO FORNECEDOR"},
        {"E03-ESTORNAR POSIÇÃO REPARO", "NR CTRLEPF", 8104, SEM_ESTORNO + "AGUARDA POSICAO FORNECEDOR"},
        // the dispatch has gone on into a remittance
        {"E01-ESTORNAR ENVIO", "", oficina::ENVIO_CMER, SEM_ESTORNO + "REMESSA CTRLEPF"},
    };
    // Puts dispatch 66 at 383, the status whose caption the last case expects in the message. The
    // other cases rely on the data as loaded.
    executar("UPDATE os_ctrlepf_envio SET SPS = 383 WHERE NR_ENVIO = 66");
    for (const auto& c : casos) {
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", c.processo);
        mensagens.esperar(c.mensagem);
        buscar(t, c.opcao, QString::number(c.numero));
        EXPECT_TRUE(mensagens.consumido()) << c.processo << " " << c.opcao;
        EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR)) << c.processo;
        clicar(t, "BTSAIR");
        // Empties the message queue between rounds, so that a box that failed to appear in one
        // case does not stay expected in the next and blur which of them went wrong.
        mensagens.limpar();
    }
    EXPECT_EQ(contar("sis_reg_estorno", "PSE BETWEEN 9654 AND 9660"), 0);
}

// Two halves over the same dispatch, 57. First one of its records is in a remittance and the whole
// reversal is refused, with no partial undoing of the others. Then that record is moved elsewhere
// and the remaining two, 8106 and 8107, are taken back along with the dispatch itself.
TEST_F(ManutencaoCtrlepf, TheDispatchReversalTakesEveryUnitBackAndDeletesTheDispatch)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO");
    EXPECT_EQ(t.CMBOPCAO->text(), "NR ENVIO");
    EXPECT_TRUE(t.TXTNUMERO->isVisibleTo(&t));
    // record 8101 of the dispatch is at the supplier, in remittance 71: the dispatch stays whole
    const QString antes = core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_ENVIO"), 57) +
                          core::CARIMBO_REGISTRO(QStringLiteral("ctrlepf_envio_ocf"), QStringLiteral("NR_ENVIO"), 57);
    mensagens.esperar(QStringLiteral(
        "ENVIO CTRLEPF NR >>>> 57 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE TOCOU: O CTRLEPF 8101 (OS 6201) "
        "ESTÁ NA REMESSA 71 (RMX 3003) - ESTORNE PRIMEIRO A REMESSA (SUPERVISOR › CTRL EPF › Remessa CTRLEPF › "
        "ESTORNAR › 9665-ESTORNAR REMESSA CTRLEPF) - NADA FOI GRAVADO"));
    buscar(t, "", QString::number(oficina::ENVIO_CTRLEPF));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR));
    // The stamps of the records and of the order links, joined into one text before the search,
    // are taken again and compared. Equal stamps cover the rows of both tables at once, without
    // listing their columns.
    EXPECT_EQ(core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_ENVIO"), 57) +
                  core::CARIMBO_REGISTRO(QStringLiteral("ctrlepf_envio_ocf"), QStringLiteral("NR_ENVIO"), 57),
              antes);
    t.Unload();

    // with that record on another dispatch, the two waiting for their remittance go back
    executar("UPDATE os_ctrlepf SET NR_ENVIO = 58 WHERE NR_CTRLEPF = 8101");
    // The screen is opened anew after the Unload, so this search starts without anything the
    // refused one may have left. An accepted dispatch goes straight to its own tab, with the
    // heading and one row for each of the two units.
    CTRLEPROD_FRMCTRLEPF_CMER& u = abrir("MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO");
    buscar(u, "", QString::number(oficina::ENVIO_CTRLEPF));
    EXPECT_EQ(u.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO);
    EXPECT_EQ(u.LBLNR_OCF->text(), "4401");
    EXPECT_EQ(u.LBLSTATUS_MERIDANO->text(), "ENVIADO CTRLEPF");
    ASSERT_EQ(u.GRIDRELENVIO->Rows(), 3);
    EXPECT_EQ(u.GRIDRELENVIO->TextMatrix(1, 2), "8106");
    justificar(u, "ENVIO ERRADO", "FORNECEDOR ERRADO");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(u, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());

    // Each record loses its dispatch and returns to 380 with cCSF at 0, and the orders checked
    // below follow to the same status. Record and order are separate rows, so either could be left
    // behind if only one were updated.
    for (long long registro : {8106, 8107}) {
        EXPECT_TRUE(coluna(registro, "NR_ENVIO").ehNulo()) << registro;
        EXPECT_EQ(coluna(registro, "SPS").inteiro(), 380) << registro;
        EXPECT_EQ(coluna(registro, "cCSF").inteiro(), 0) << registro;
    }
    for (long long os : {6206, 6207}) EXPECT_EQ(posicao(os), 380) << os;
    EXPECT_EQ(coluna(8101, "SPS").inteiro(), 384) << "the record at the supplier is not touched";
    // Nothing that hung on the dispatch may survive it: its own row, order 4401 created for it,
    // that order's forecasts and the link between the two are all expected to be gone.
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 57"), 0);
    EXPECT_EQ(contar("fin_ocf", "NR_OCF = 4401"), 0);
    EXPECT_EQ(contar("fin_ocf_previsao", "NR_OCF = 4401"), 0);
    EXPECT_EQ(contar("ctrlepf_envio_ocf", "NR_ENVIO = 57"), 0) << "no link left to an order that is gone";
    // Reversing a dispatch is logged once under the dispatch, CTRL "ENVIO" and number 57, and not
    // under the numbers of the records it held. A search of the log by record number would not
    // find it in this heading.
    db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE PSE = 9657");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["CTRL"].texto(), "ENVIO");
    EXPECT_EQ(log["NR_CTRL"].inteiro(), 57);
    EXPECT_EQ(log["CES"].inteiro(), 65);
}

// Two reversals one after the other on the screen: the second starts from an empty justification
// and stores what was typed for it alone, under its own reason.
TEST_F(ManutencaoCtrlepf, TheNextReversalStartsWithoutTheLastOnesJustification)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E02-ESTORNAR ORÇAMENTO");
    buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_ORCADA));
    justificar(t, "ORÇAMENTO LANÇADO ERRADO", "VALOR ERRADO");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, "BTESTORNAR");
    ASSERT_TRUE(mensagens.consumido());

    // The process is changed on the open screen, without leaving it. Opening it again would give
    // empty boxes anyway and hide a justification carried over from the first reversal.
    escolherTexto(t, "CMBSEL", QStringLiteral("E01-ESTORNAR ENVIO"));
    buscar(t, "", QString::number(oficina::ENVIO_CMER));
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR);
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "");
    justificar(t, "ENVIO ERRADO", "FORNECEDOR ERRADO");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());

    // Ordered by the log's key, so the first row is the budget's reversal and the second the
    // dispatch's. The count is asserted because both rows are read below.
    const db::Recordset log = consultar("SELECT PSE, CES, JUSTIFICATIVA FROM sis_reg_estorno ORDER BY NR_REGEST");
    ASSERT_EQ(log.recordCount(), 2);
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "VALOR ERRADO");
    // The recordset is const, so a copy is advanced to the second row while the original stays on
    // the first.
    db::Recordset segundo = log;
    segundo.moveNext();
    EXPECT_EQ(segundo["PSE"].inteiro(), 9657);
    EXPECT_EQ(segundo["CES"].inteiro(), 65);
    EXPECT_EQ(segundo["JUSTIFICATIVA"].texto(), "FORNECEDOR ERRADO");
}

// An RMA's dispatch reversed: its records and units wait again for the RMA dispatch (381), which
// lists them, not for the outsourcing dispatch's (380), which takes no RMA.
TEST_F(ManutencaoCtrlepf, AnRmaDispatchReversedWaitsForTheRmaDispatchAgain)
{
    // Turns the records of dispatch 66 into RMAs while the rest of the data stays the same, so the
    // kind in the column CTRLEPF is the one thing that can make the reversal choose 381 instead of
    // 380.
    executar("UPDATE os_ctrlepf SET CTRLEPF = 'RMA' WHERE NR_ENVIO = 66");
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO");
    buscar(t, "", QString::number(oficina::ENVIO_CMER));
    justificar(t, "ENVIO ERRADO", "ERA UMA RMA");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());
    for (long long os : {6601, 6602}) {
        EXPECT_EQ(posicao(os), 381) << os;
        // In this data the record number is the order's plus 2000: 6601 has record 8601 and 6602
        // has 8602. The loop relies on that to check both with one variable.
        EXPECT_EQ(coluna(os + 2000, "SPS").inteiro(), 381) << os;
        EXPECT_TRUE(coluna(os + 2000, "NR_ENVIO").ehNulo()) << os;
    }
    external_repair::FiltroEnvio rma;
    rma.PSE = QStringLiteral("650");
    QStringList listadas;
    // Asks the program's own list of units to be sent, so 381 is proved to be a status that list
    // picks up and not merely a number in a column. Other units may be listed as well, hence the
    // check that both are contained rather than an exact comparison.
    for (const external_repair::UnidadeAEnviar& u : external_repair::UNIDADES_A_ENVIAR(rma)) listadas << u.NR_CTRLEPF;
    EXPECT_TRUE(listadas.contains("8601") && listadas.contains("8602")) << listadas.join(',').toStdString();
}

// The dispatch has to come from the record found, not from what the screen shows. Order 6601 leads
// to record 8601 and record 8602 is given directly, and both belong to dispatch 66.
TEST_F(ManutencaoCtrlepf, ADispatchReversalFoundByOrderOrRecordTakesThatRecordsDispatch)
{
    const struct {
        const char* opcao;
        long long numero;
    } casos[] = {{"ORDEM DE SERVIÇO", 6601}, {"NR CTRLEPF", 8602}};
    for (const auto& c : casos) {
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO");
        // an earlier search of the screen left another dispatch
        t.LBLNR_ENVIO->setText(QString::number(oficina::ENVIO_CTRLEPF));
        // The label was set to 57 just before. If the load trusted it, dispatch 57 would be shown
        // and could then be reversed in place of 66.
        buscar(t, c.opcao, QString::number(c.numero));
        EXPECT_EQ(t.LBLNR_ENVIO->text(), "66") << c.opcao;
        EXPECT_EQ(t.GRIDRELENVIO->Rows(), 3) << c.opcao;
        clicar(t, "BTSAIR");
    }
}

TEST_F(ManutencaoCtrlepf, AReversalThatFailsAfterItsLogLeavesNothing)
{
    // The refused statement is the update of the record itself. The log written before it has to
    // disappear too, which the helper checks in both log tables.
    estornoQueFalha("os_ctrlepf", "UPDATE", "Y-0304-00043", "ESTORNAR_ORÇAMENTO");
}

// A detail row of the log that the server refuses is reported under this screen's detail code.
TEST_F(ManutencaoCtrlepf, AFailingDetailRowOfTheLogReportsUnderTheScreensCode)
{
    // The same reversal stopped while the log is being written. The code and the name expected are
    // those of the logging step, not of the budget reversal that called it.
    estornoQueFalha("sis_reg_estorno_detalhe", "INSERT", "Y-0304-00015", "GRAVAR_REG_ESTORNO");
}

// The dispatch grid laid out by its own step: a layout that fails is reported under that step's
// code and stored name, not under the loader's.
TEST_F(ManutencaoCtrlepf, AFailingDispatchGridLayoutReportsTheLayoutsOwnCode)
{
    // The search runs with a working grid, and the failing one is put in place only afterwards,
    // because it is "Alterar" that fills the dispatch grid. The blank at the end of the expected
    // name belongs to the name and has to be kept for the comparison to succeed.
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M01-ALTERAR ENVIO");
    buscar(t, "ORDEM DE SERVIÇO", QStringLiteral("6601"));
    ctrlepf::GradeQueFalhaNaTela falha(t.GRIDRELENVIO);
    mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0304-00035"),
                                   QStringLiteral("AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE "));
    // Collects what the failing step writes to the error stream, so that it does not mix with the
    // test's output. The text itself is not inspected; the expected report is what is checked.
    testing::internal::CaptureStderr();
    EXPECT_THROW(clicar(t, "BtAlterar"), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mensagens.consumido());
}

// The dispatch reversal's load reads the dispatch itself: a read the server refuses is reported
// under the load's code and name.
TEST_F(ManutencaoCtrlepf, AFailingDispatchLoadReportsTheLoadsCode)
{
    // Without this the search would stop at the refusal about record 8101 and its remittance, and
    // never reach the load that is to fail. Moving the record to dispatch 58 makes dispatch 57
    // reversible.
    executar("UPDATE os_ctrlepf SET NR_ENVIO = 58 WHERE NR_CTRLEPF = 8101");
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO");
    core::INSTALAR_RELATORIO_ERROS();
    // The refusal of fin_ocf begins after the screen is open and lasts while this object lives, so
    // the opening is not disturbed. The failure comes from the search, before any reversal has
    // been asked for.
    const ctrlepf::BancoRecusa recusa("fin_ocf", nullptr);
    mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0304-00012"), QStringLiteral("MOSTRAR_DADOS"));
    EXPECT_THROW(buscar(t, "", QString::number(oficina::ENVIO_CTRLEPF)), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
}

// ---------------------------------------------------------------------------------------------
// Search

TEST_F(ManutencaoCtrlepf, ANumberBeyondThirtyTwoBitsIsNotFound)
{
    // Shared tail of the message. Each case puts the kind searched in front of it, "ENVIO" or
    // "CTRLEPF", and the blank at its start separates the two.
    const QString naoLocalizado = QStringLiteral(
        " NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
        "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
    const struct {
        const char* processo;
        const char* opcao;
        QString mensagem;
    } casos[] = {
        // 4294967353 is dispatch 57 and record 57 cut to 32 bits
        {"E01-ESTORNAR ENVIO", "", "ENVIO" + naoLocalizado},
        {"E02-ESTORNAR ORÇAMENTO", "NR CTRLEPF", "CTRLEPF" + naoLocalizado},
    };
    // Gives the cut number something to hit. 4294967353 is 4294967296 + 57, so a 32-bit conversion
    // would leave 57. Dispatch 57 is in the data already, but record 57 is not, and without this
    // row the second case would find nothing even with the number cut.
    executar("INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, SIT_REG) VALUES (57, 6202, 'F')");
    for (const auto& c : casos) {
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_ESTORNO", c.processo);
        mensagens.esperar(c.mensagem, OK_SOMENTE | INFORMACAO);
        buscar(t, c.opcao, QStringLiteral("4294967353"));
        EXPECT_TRUE(mensagens.consumido()) << c.processo;
        // The screen stays at "SEL", ready for another number, and the status frame stays hidden,
        // so nothing on it suggests that a record was loaded.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_FALSE(t.FRASTATUS_MERIDANO->isVisibleTo(&t));
        clicar(t, "BTSAIR");
    }
}

// A number searched with no search kind chosen, or one no record has, loads no record: the user is
// told, no record section is shown and nothing offers "Alterar".
TEST_F(ManutencaoCtrlepf, ASearchThatFindsNoRecordOffersNoAlteration)
{
    const struct {
        const char* opcao;
        QString mensagem;
        int icone;
    } casos[] = {
        {"", QStringLiteral("POR FAVOR ESCOLHA O TIPO DE PESQUISA ANTES DE INFORMAR O NUMERO - NENHUM REGISTRO FOI "
                            "CARREGADO"),
         OK_SOMENTE},
        {"NR CTRLEPF",
         QStringLiteral("CTRLEPF NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
                        "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "),
         OK_SOMENTE | INFORMACAO},
    };
    for (const auto& c : casos) {
        // An empty name would make the trace of the first case useless, so it gets a description
        // in its place.
        SCOPED_TRACE(*c.opcao ? c.opcao : "no search kind");
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M02-ALTERAR REMESSA");
        // The alteration processes preset no search kind, unlike E01. That is what makes the first
        // case reachable at all: buscar leaves the box alone and the number is entered with no
        // kind to apply it to.
        EXPECT_EQ(t.CMBOPCAO->text(), "");
        mensagens.esperar(c.mensagem, c.icone);
        buscar(t, c.opcao, QStringLiteral("99999"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_FALSE(t.BtAlterar->isVisibleTo(&t));
        EXPECT_FALSE(t.FRASTATUS_MERIDANO->isVisibleTo(&t));
        clicar(t, "BTSAIR");
    }
}

// Fills the supplier page with a first order, abandons the alteration and loads order 1002 on the
// same screen. Each value checked was set by the first load or by the deadline chosen, so whatever
// remains would be taken for the second order's data.
TEST_F(ManutencaoCtrlepf, EveryLoadStartsFromEmptyRecordSections)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR");
    buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_REPARO));
    clicar(t, "BtAlterar");
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_FORNECEDOR);
    escolherTexto(t, "CMBPRAZO", "15 DIAS");
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "M03-ALTERAR POSIÇÃO FORNECEDOR");
    // an order without a live record
    buscar(t, "ORDEM DE SERVIÇO", QStringLiteral("1002"));
    EXPECT_EQ(t.LBLOS->text(), "1002");
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "");
    EXPECT_EQ(t.LBLNR_ENVIO->text(), "");
    EXPECT_EQ(t.LBLPrzE->text(), "");
    EXPECT_EQ(t.legenda("LBLFORNECEDOR"), "");
    // An empty masked date shows its placeholders, not an empty string. The box must also be
    // usable again, since choosing "15 DIAS" had locked it.
    EXPECT_EQ(t.MSKDTPRAZO->text(), "__/__/____");
    EXPECT_TRUE(t.MSKDTPRAZO->isEnabled());
}

// The record's remittance page names, beside the protocol's issue, who at the packaging received
// the protocol (its receipt, RPP), by the user's name with what there is of the date and time; the
// protocol's sending to the packaging (EVP) is no receipt. And the load leaves the days since the
// unit's entry for the screens that take the unit from here.
TEST_F(ManutencaoCtrlepf, TheRemittancePageNamesWhoAtThePackagingReceivedTheProtocol)
{
    // The cases build on each other and may not be reordered. They update the same row, RMX 3003:
    // the first reads it before any receipt, the second adds user and date, the third adds the
    // hour. Without the hour the line still ends in its separator, "17/12/2026 - ".
    const struct {
        const char* caso;
        const char* recebimento;  // the receipt's columns; nullptr: none
        const char* linha;
    } casos[] = {
        {"sent to the packaging, not received", nullptr, ""},
        {"received, without its time", "CF_RPP = 7, DT_RPP = '2026-12-17'", "TECNICO SETE-17/12/2026 - "},
        {"received", "CF_RPP = 7, DT_RPP = '2026-12-17', HR_RPP = '08:15:00'", "TECNICO SETE-17/12/2026 - 08:15:00"},
    };
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.recebimento)
            executar(QStringLiteral("UPDATE derec_rmx_posicao SET %1 WHERE RMX = 3003").arg(QLatin1String(c.recebimento)));
        // Set to -1 before each search so that the comparison with LBLDIAS proves this load wrote
        // the value, and not an earlier one whose result is still there.
        G_DIAS_DECORRIDOS = -1;
        escolherTexto(t, "CMBSEL", "M03-ALTERAR POSIÇÃO FORNECEDOR");
        buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_REPARO));
        ASSERT_EQ(t.LBLRMX_RMT->text(), "3003");
        EXPECT_EQ(t.legenda("LBLFCDTHR_RMXEMBALAGEM_REMESSA"), QString::fromUtf8(c.linha));
        // The issue line is the same in the three cases. It stands beside the receipt line, so a
        // load that mixed up the two steps, or their users, would show here.
        EXPECT_EQ(t.legenda("LBLFCDTHR_RMXEMISSAO_REMESSA"), "TECNICO OITO-16/12/2026 - 09:00:00");
        EXPECT_EQ(QString::number(G_DIAS_DECORRIDOS), t.legenda("LBLDIAS"));
        clicar(t, "BTCANCELAR");
    }
}

// ---------------------------------------------------------------------------------------------
// Item removal

TEST_F(ManutencaoCtrlepf, RemovingAnItemFromTheRemittanceDeletesOnlyThatRecordsRows)
{
    // remittance 76 concluded: its dispatch, records and units wait for its invoice
    executar("UPDATE os_ctrlepf SET SPS = 383 WHERE NR_RMT = 76");
    // The orders and the dispatch are moved to the same status as the records, since the removal
    // later has to change the unit taken out and leave the other one at 383.
    executar("UPDATE os_arquivo_posicao SET SPS = 383 WHERE NR_OS IN (6601, 6602)");
    executar("UPDATE os_ctrlepf_envio SET SPS = 383 WHERE NR_ENVIO = 66");
    CTRLEPROD_FRMCTRLEPF_CMER& t = escolherSegundoItem("M02-ALTERAR REMESSA");
    // The click on the grid keeps the record and the order of the row, which the removal works on.
    // At the same time the screen trades its dispatch frame for the line naming the chosen item
    // and withdraws "Alterar".
    EXPECT_EQ(t.itemEscolhido.NR_CTRLEPF, 8602);
    EXPECT_EQ(t.itemEscolhido.NR_CTRLE, 6602);
    EXPECT_FALSE(t.FRAENVIO->isVisibleTo(&t));
    EXPECT_TRUE(t.LBLITEM_ESCOLHIDO->isVisibleTo(&t));
    EXPECT_FALSE(t.BtAlterar->isVisibleTo(&t));
    // The status caption is read from the table and put in place of %1, so the expected message
    // follows the installation's own wording for 380. The rest of the text has to match exactly,
    // process name included.
    mensagens.esperar(QStringLiteral("M02-ALTERAR REMESSA GRAVADO COM SUCESSO - CTRLEPF NR >>>> 8602 FORA DO ENVIO NR "
                                     ">>>> 66 - STATUS >> 380-%1 - ORDEM DE SERVIÇO >> 6602")
                          .arg(consultar("SELECT STATUS FROM ztr_status WHERE SPS = 380")["STATUS"].texto()));
    clicar(t, "BTEXLUIRITEM");
    EXPECT_TRUE(mensagens.consumido());
    // out of its dispatch and its remittance, waiting for a new dispatch with its order
    EXPECT_TRUE(coluna(8602, "NR_ENVIO").ehNulo());
    EXPECT_TRUE(coluna(8602, "NR_RMT").ehNulo());
    EXPECT_EQ(coluna(8602, "SPS").inteiro(), 380);
    EXPECT_EQ(posicao(6602), 380);
    EXPECT_EQ(coluna(8601, "SPS").inteiro(), 383) << "the other record stays in the remittance";
    ASSERT_EQ(t.GRIDRELENVIO->Rows(), 2) << "the dispatch's grid no longer lists the unit taken out";
    EXPECT_EQ(t.GRIDRELENVIO->TextMatrix(1, 2), "8601");
    // One row is left for the remittance, and the next check shows that it is 8601's. Both are
    // needed: the count alone would also be satisfied if the wrong record had been removed.
    EXPECT_EQ(contar("os_ctrlepf_rmt_pedido_reldados", "NR_RMT = 76"), 1);
    EXPECT_EQ(contar("os_ctrlepf_rmt_pedido_reldados", "NR_CTRLEPF = 8601"), 1);
    // The removal ends back in the "REPARO" context with its buttons hidden, so a second click
    // cannot act on an item that is no longer in the grid.
    EXPECT_EQ(t.LBLPROCESSO->text(), "REPARO");
    EXPECT_FALSE(t.BTEXLUIRITEM->isVisibleTo(&t));
    EXPECT_FALSE(t.BTANULAR->isVisibleTo(&t));
}

// A unit taken out of a dispatch packed one volume per unit leaves it with its volume: the dispatch
// still counts as many volumes as units, which the remittance asks of it; the message says so.
TEST_F(ManutencaoCtrlepf, RemovingAnItemFromADispatchPackedPerUnitTakesItsVolumeAlong)
{
    // dispatch 66 waits for its remittance with its two units, one volume each
    executar("UPDATE os_ctrlepf SET NR_RMT = NULL WHERE NR_ENVIO = 66");
    // Two units and two volumes, with IDtEMB at 1 for one volume per unit. Taking one unit out has
    // to bring QTD_VOL from 2 to 1, and the message then ends with the new count, which the
    // removal from the remittance above does not mention.
    executar("UPDATE os_ctrlepf_envio SET IDtEMB = 1, QTD_VOL = 2 WHERE NR_ENVIO = 66");
    CTRLEPROD_FRMCTRLEPF_CMER& t = escolherSegundoItem("M01-ALTERAR ENVIO");
    ASSERT_EQ(t.itemEscolhido.NR_CTRLEPF, 8602);
    mensagens.esperar(QStringLiteral("M01-ALTERAR ENVIO GRAVADO COM SUCESSO - CTRLEPF NR >>>> 8602 FORA DO ENVIO NR "
                                     ">>>> 66 - STATUS >> 380-%1 - ORDEM DE SERVIÇO >> 6602 - O ENVIO FICA COM 1 "
                                     "VOLUME(S)")
                          .arg(consultar("SELECT STATUS FROM ztr_status WHERE SPS = 380")["STATUS"].texto()));
    clicar(t, "BTEXLUIRITEM");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(coluna(8602, "NR_ENVIO").ehNulo());
    EXPECT_EQ(coluna(8601, "NR_ENVIO").inteiro(), 66);
    // the dispatch's grid lists the units it holds now: the one taken out is gone from it
    ASSERT_EQ(t.GRIDRELENVIO->Rows(), 2);
    EXPECT_EQ(t.GRIDRELENVIO->TextMatrix(1, 2), "8601");
    // The choice is reset to 0 along with the reloaded grid. Kept at 8602, it would name a record
    // that the dispatch no longer holds.
    EXPECT_EQ(t.itemEscolhido.NR_CTRLEPF, 0) << "no unit of the grid is chosen any longer";
    const db::Recordset envio = consultar("SELECT SPS, QTD_VOL FROM os_ctrlepf_envio WHERE NR_ENVIO = 66");
    EXPECT_EQ(envio["QTD_VOL"].inteiro(), 1);
    EXPECT_EQ(envio["SPS"].inteiro(), 382) << "it still waits for its remittance";
}

// Removing the only unit would leave an empty dispatch, so the click on it is refused with a
// pointer to the reversal, and the removal button does not appear.
TEST_F(ManutencaoCtrlepf, ASingleItemDispatchRefusesTheRemovalAndAnEmptyGridChoosesNothing)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_MANUTENCAO", "M01-ALTERAR ENVIO");
    buscar(t, "ORDEM DE SERVIÇO", QStringLiteral("6601"));
    // Done between the search and "Alterar": the grid is filled by that click, so it already shows
    // the dispatch with a single unit, heading and one row.
    executar("UPDATE os_ctrlepf SET NR_ENVIO = NULL WHERE NR_CTRLEPF = 8602");
    clicar(t, "BtAlterar");
    t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO);
    ASSERT_EQ(t.GRIDRELENVIO->Rows(), 2);
    mensagens.esperar(
        QStringLiteral("ESTE ITEM DO PEDIDO NÃO PODE SER EXCLUIDO , A SUA EXCLUSAO ,IMPLICA NA EXCLUSAO "
                       "DO PEDIDO , SE DESEJA EXCLUIR O PEDIDO ,UTLIZE O PROCESSO DE ESTORNO"));
    clicarGrade(t, "GRIDRELENVIO", 1, 2);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(t.BTEXLUIRITEM->isVisibleTo(&t));
    // Cuts the grid down to its heading. A click there is on row 0, which is no unit, so the
    // choice has to remain 0 and no message is expected.
    t.GRIDRELENVIO->setRows(1);
    clicarGrade(t, "GRIDRELENVIO", 0, 2);
    EXPECT_EQ(t.itemEscolhido.NR_CTRLEPF, 0);
}

// ---------------------------------------------------------------------------------------------
// Reprint

TEST_F(ManutencaoCtrlepf, EachSheetIsReprintedOnTheReportPrinter)
{
    // Each case lists fragments the printed sheet must contain, fragments it must not, and the
    // name in its footer. The first two print the same sheet for different orders, so between them
    // they show that the request for a prior budget appears for one and the order line for the
    // other, never both.
    const struct {
        const char* processo;
        long long os;
        QString pergunta;
        QStringList presentes, ausentes;
        const char* rodape;
    } casos[] = {
        {"R02-REIMPRIMIR CONTROLE DE ENVIO",
         oficina::OS_CTRLEPF_ORCADA,
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                        "CONTROLE DE ENVIO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO CONTROLE DE ENVIO"),
         // account 3: a prior budget is asked for
         {" CONTROLE ENVIO UNIDADES A TERCEIROS >>>> 58", "NR CTRLEPF : 8102-",
          "Prezado Fornecedor-favor nos enviar um orçamento previo"},
         {"Nr .: OS-ORDEM DE SERVIÇO"},
         "RELENVIO"},
        {"R02-REIMPRIMIR CONTROLE DE ENVIO",
         oficina::OS_CTRLEPF_REPARO,
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                        "CONTROLE DE ENVIO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO CONTROLE DE ENVIO"),
         {"Fornecedor >>.:FORNECEDOR REPAROS LTDA", "Nr .: OS-ORDEM DE SERVIÇO :6201"},
         {"orçamento previo"},
         "RELENVIO"},
        {"R01-REIMPRIMIR PROTOCOLO CTRLEPF",
         oficina::OS_CTRLEPF_REPARO,
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                        "PROTOCOLO CTRLEPF- APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO "),
         {"PROTOCOLO CTRLEPF -  >>>>>>  8101", "OS >> 6201", " >>>><<<<- LANÇAMENTO DA DESPESA >>>><<<< "},
         {"CONTROLE ENVIO"},
         "PRC_CTRLEPF"},
    };
    for (const auto& c : casos) {
        impressoras.limpar();
        // Two printers are installed so that the choice means something: the sheet has to come out
        // on LASER-DEREC although the label printer is listed first.
        impressoras.instalar({"ETIQ-EXP", "LASER-DEREC"});
        CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_REIMPRESSAO", c.processo);
        buscar(t, "ORDEM DE SERVIÇO", QString::number(c.os));
        ASSERT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t)) << c.processo;
        // Two boxes are expected in this order, the question before printing, answered yes, and
        // the confirmation after it. The question differs between the two kinds of sheet.
        mensagens.esperar(c.pergunta, SIM_NAO,
                          QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), RESP_SIM);
        mensagens.esperar(
            QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!-Evite Reimpressão - Salve a Natureza!!!!!!"));
        clicar(t, "BTREIMPRIMIR");
        EXPECT_TRUE(mensagens.consumido()) << c.processo;
        ASSERT_EQ(impressoras.documentos().size(), 1u) << c.processo;
        const auto& folha = impressoras.documentos()[0];
        EXPECT_EQ(folha.impressora, "LASER-DEREC");
        ASSERT_EQ(folha.paginas.size(), 1u) << c.processo;
        const auto& pagina = folha.paginas[0];
        QStringList linhas;
        for (int i = 0; i < pagina.linhas(); ++i) linhas << pagina.texto(i);
        // The lines are joined with line breaks, so a fragment is found only within a single line
        // and never by accident across the end of one and the start of the next.
        const QString todo = linhas.join(u'\n');
        for (const QString& texto : c.presentes) EXPECT_TRUE(todo.contains(texto)) << texto.toStdString();
        for (const QString& texto : c.ausentes) EXPECT_FALSE(todo.contains(texto)) << texto.toStdString();
        EXPECT_TRUE(linhas.last().contains(QLatin1String(c.rodape))) << linhas.last().toStdString();
        // The footer is the last line of the page, and on a reprint it carries the mark
        // "REIMPRESSÃO" besides the name of the sheet.
        EXPECT_TRUE(linhas.last().contains(QStringLiteral("REIMPRESSÃO"))) << linhas.last().toStdString();
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        // After printing, the button is withdrawn and the screen returns to its start, so another
        // copy needs a new search.
        EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
        clicar(t, "BTSAIR");
    }
}

// Declining is an ordinary way out: a single box is expected, without the confirmation that
// follows a print, no document reaches a printer, and the screen still returns to its start.
TEST_F(ManutencaoCtrlepf, AnsweringNoPrintsNothing)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t = abrir("MNU_CTRLEPF_REIMPRESSAO", "R01-REIMPRIMIR PROTOCOLO CTRLEPF");
    buscar(t, "ORDEM DE SERVIÇO", QString::number(oficina::OS_CTRLEPF_REPARO));
    mensagens.esperar(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
                                     "IMPRESSÃO DO PROTOCOLO CTRLEPF- APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                     "PROTOCOLO "),
                      SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
                      RESP_NAO);
    clicar(t, "BTREIMPRIMIR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The demo installation

namespace {

// Works on the demo data instead of the rows the other fixture loads, so it derives from the
// general test base. Tests built on it use order and record numbers of that data, and they depend
// on those rows keeping the status they have there.
class ManutencaoCtrlepfDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // The data is loaded before the session is opened, so the session's user 1 is opened over
        // the demo's tables. The screens are registered here as well, because this base is not the
        // one used above.
        carregarDemo();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // The maintenance opened from the main window's menu entry, the process and the search kind
    // chosen; the number searched (Enter) when one is given.
    CTRLEPROD_FRMCTRLEPF_CMER& buscarPeloMenu(const char* menu, const char* processo, const char* opcao,
                                              const QString& numero = {})
    {
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(menu));
        auto& t = static_cast<CTRLEPROD_FRMCTRLEPF_CMER&>(Registro::telaPorNome("CTRLEPROD_FRMCTRLEPF_CMER"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8(opcao));
        // Leaving the number out stops just before the search. A test can then replace the message
        // provider first and record the box that the search itself brings up.
        if (!numero.isEmpty()) {
            digitar(t, "TXTNUMERO", numero);
            teclar(t, "TXTNUMERO", 13);
        }
        return t;
    }
};

// The check every screen that reaches a reversal asks, over the record as a later step left it:
// it names what acted and what to undo first, or where the unit goes on, by the installation's
// own captions; where no reversal here takes the step back it says so, and names who acts next.
// A stale step (the receiving desk's send once it was made) or a bare status is never named.
TEST_F(ManutencaoCtrlepfDemo, AReversalOverALaterStepNamesItsWayOn)
{
    // One moment in the life of a unit, described by what the later steps left in the tables. The
    // check must mention each text in diz and none in naoDiz, the latter being advice that would
    // mislead at that moment.
    struct Caso {
        const char* quem;
        const char* pse;
        long long spsEnvio;
        const char* registro;      // the record's columns as the later steps left them
        const char* rmr;           // the receipt protocol's status (nullptr: no return yet)
        const char* envioRmr;      // its sending's status (nullptr: not sent yet)
        QStringList diz, naoDiz;
    };
    const QString remessa = QStringLiteral("SUPERVISOR › CTRL EPF › Remessa CTRLEPF › ESTORNAR › 9665-ESTORNAR "
                                           "REMESSA CTRLEPF");
    const QString semEstorno = QStringLiteral("NENHUM ESTORNO DESTE PROGRAMA DESFAZ O QUE O FORNECEDOR DEU DEPOIS DA "
                                              "POSIÇÃO DO CLIENTE: A UNIDADE VOLTA DO FORNECEDOR COM A SUA NOTA DE "
                                              "RETORNO, QUE O PROGRAMA DE RECEBIMENTO REGISTRA");
    const Caso casos[] = {
        {"the dispatch, once remitted", "9657", 383, "SPS = 383, NR_RMT = 77901", nullptr, nullptr,
         {"ESTÁ NA REMESSA 77901", remessa}, {"VERIFIQUE O STATUS"}},
        {"the supplier's budget, its no repair given after the approval", "9658", 383,
         "SPS = 387, sREP = 7, SIT_ORCA = '1'", nullptr, nullptr,
         {"E O FORNECEDOR JÁ SEGUIU DEPOIS DELA (387-SEM CONSERTO FORNECEDOR)", semEstorno}, {"SEGUE PELO PASSO"}},
        {"the supplier's position, its no repair given after the approval", "9659", 383,
         "SPS = 387, sREP = 7, SIT_ORCA = '1'", nullptr, nullptr, {semEstorno}, {"SEGUE PELO PASSO"}},
        {"the customer's position, the supplier's no repair given after it", "9660", 383,
         "SPS = 387, sREP = 7, SIT_ORCA = '1'", nullptr, nullptr,
         {"POSIÇÃO DO CLIENTE DA ORDEM DE SERVIÇO NR >>>> 88963", "(OS 88963)",
          "E O FORNECEDOR JÁ SEGUIU DEPOIS DELA (387-SEM CONSERTO FORNECEDOR)", semEstorno},
         {"VERIFIQUE O STATUS", "SEGUE PELO PASSO"}},
        {"the customer's position, the unit back from the supplier", "9660", 383,
         "SPS = 388, sREP = 6, SIT_ORCA = '1', RMR = 77911, NR_NFR = 7791", "47", nullptr,
         {"RMR 77911 (RMR › RC00-ENVIAR MATERIAL LABORATORIO)"}, {}},
        {"the customer's position, the returned unit sent to the laboratory", "9660", 383,
         "SPS = 200, sREP = 6, SIT_ORCA = '1', RMR = 77911, NR_NFR = 7791", "999", "200",
         {"RMR 77911 (RMR › LB02-LIBERAR MATERIAL LABORATORIO)"}, {"RC00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        // Each round builds the same numbers again, so the rows of the round before are deleted
        // first. The demo's own records of order 88963 go as well, which leaves record 77801 as
        // the only one the check can find for it.
        executar("DELETE FROM os_ctrlepf WHERE NR_OS = 88963 OR NR_CTRLEPF = 77801");
        executar("DELETE FROM os_ctrlepf_envio WHERE NR_ENVIO = 77701");
        executar("DELETE FROM os_ctrlepf_rmt WHERE NR_RMT = 77901");
        executar("DELETE FROM derec_rmr WHERE RMR = 77911");
        executar("DELETE FROM derec_rmr_posicao WHERE RMR = 77911");
        executar("INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, SPS, SIT_REG) VALUES (77701, 1, ?, 'E')",
                 {c.spsEnvio});
        executar("INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, SPS, SIT_REG) VALUES (77901, 77951, 383, 'E')");
        executar("INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, CTRLEPF, cCSF, NR_OS, NR_ENVIO, SPS, SIT_REG) VALUES "
                 "(77801, 1, 'TERZ', 3, 88963, 77701, 382, 'E')");
        // The record is inserted as a dispatched one, at 382, and then moved on to the case's
        // state. The columns differ from case to case, so they are put into the statement as text
        // rather than bound.
        executar(QStringLiteral("UPDATE os_ctrlepf SET %1 WHERE NR_CTRLEPF = 77801").arg(QString::fromLatin1(c.registro)));
        // A null pointer means the step has not happened, and then no row is inserted. The two are
        // separate: a receipt protocol may exist without having been sent on, as in the case that
        // expects RC00 to be named.
        if (c.rmr)
            executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG) VALUES (77911, 3, ?, 'E')",
                     {QString::fromLatin1(c.rmr)});
        if (c.envioRmr)
            executar("INSERT INTO derec_rmr_posicao (RMR, SPS, SIT_REG) VALUES (77911, ?, 'E')",
                     {QString::fromLatin1(c.envioRmr)});
        suporte::CaixasGravadas caixas;
        // The boxes are recorded instead of being compared with an exact expectation, because only
        // parts of the text matter here. The usual provider is put back right after the call,
        // since the recorder is local to this round and the provider keeps a pointer to it.
        definirProvedorMensagens(&caixas);
        const bool admitido = external_repair::VERIFICAR_ESTORNO_CTRLEPF(QString::fromLatin1(c.pse), 88963, 77701);
        definirProvedorMensagens(&mensagens);
        EXPECT_FALSE(admitido);
        // Exactly one box, asserted because its text is read next. A check that refused without a
        // word, or explained itself in two boxes, would fail here.
        ASSERT_EQ(caixas.vistas.size(), 1u);
        const QString disse = caixas.vistas.front().texto;
        for (const QString& d : c.diz) EXPECT_TRUE(disse.contains(d)) << disse.toStdString() << "\nnames no: " << d.toStdString();
        for (const QString& d : c.naoDiz) EXPECT_FALSE(disse.contains(d)) << disse.toStdString();
        EXPECT_TRUE(disse.endsWith(QStringLiteral(" - NADA FOI GRAVADO"))) << disse.toStdString();
    }
}

// The customer's reversal (E04) over a decision the supplier has followed since (the no repair
// after the approval, 388 to 387): by either search kind the screen names what acted and that no
// reversal here takes it back, as E02 and E03 do at that moment, never the bare status alone.
TEST_F(ManutencaoCtrlepfDemo, TheCustomersReversalAfterTheSuppliersNoRepairNamesWhatActed)
{
    // the supplier's position "RETORNO SEM CONSERTO" on the approved budget of 88964, as its save
    // leaves the record and the unit
    executar("UPDATE os_ctrlepf SET sREP = 7, SPS = 387 WHERE NR_OS = 88964 AND SIT_REG = 'E'");
    executar("UPDATE os_arquivo_posicao SET SPS = 387 WHERE NR_OS = 88964 AND SIT_REG = 'E'");
    // The record number is read from the demo data rather than written down, and serves both as
    // the number searched and in the message expected.
    const QString registro = consultar("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = 88964 AND SIT_REG = 'E'")
                                 ["NR_CTRLEPF"].texto();
    const struct {
        const char* processo;
        const char* opcao;
        QString numero;
        QString comeco;  // what the reversal would undo
    } casos[] = {
        {"E04-ESTORNAR POSIÇÃO CLIENTE", "ORDEM DE SERVIÇO", QStringLiteral("88964"),
         QStringLiteral("POSIÇÃO DO CLIENTE DA ORDEM DE SERVIÇO NR >>>> 88964")},
        {"E04-ESTORNAR POSIÇÃO CLIENTE", "NR CTRLEPF", registro,
         QStringLiteral("POSIÇÃO DO CLIENTE DA ORDEM DE SERVIÇO NR >>>> 88964")},
        // the supplier's reversals at the same moment, by the same words
        {"E02-ESTORNAR ORÇAMENTO", "ORDEM DE SERVIÇO", QStringLiteral("88964"),
         QStringLiteral("POSIÇÃO DO FORNECEDOR DA ORDEM DE SERVIÇO NR >>>> 88964")},
        {"E03-ESTORNAR POSIÇÃO REPARO", "NR CTRLEPF", registro,
         QStringLiteral("POSIÇÃO DO FORNECEDOR DA ORDEM DE SERVIÇO NR >>>> 88964")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " " + c.opcao);
        // Opened without a number so that the recorder is in place before Enter. The search is
        // then done by hand below, and the refusal is the one box recorded.
        CTRLEPROD_FRMCTRLEPF_CMER& t = buscarPeloMenu("MNU_CTRLEPF_ESTORNO", c.processo, c.opcao);
        suporte::CaixasGravadas caixas;
        definirProvedorMensagens(&caixas);
        digitar(t, "TXTNUMERO", c.numero);
        teclar(t, "TXTNUMERO", 13);
        definirProvedorMensagens(&mensagens);
        ASSERT_EQ(caixas.vistas.size(), 1u);
        const QString disse = caixas.vistas.front().texto;
        // The opening words name what the chosen process would have undone, the customer's
        // position for E04 and the supplier's for E02 and E03. The explanation after them is the
        // same for all four cases.
        EXPECT_TRUE(disse.startsWith(c.comeco)) << disse.toStdString();
        for (const QString& d :
             {QStringLiteral("O CTRLEPF %1 (OS 88964) JÁ TEM A POSIÇÃO DO CLIENTE SOBRE O ORÇAMENTO").arg(registro),
              QStringLiteral("E O FORNECEDOR JÁ SEGUIU DEPOIS DELA (387-SEM CONSERTO FORNECEDOR)"),
              QStringLiteral("NENHUM ESTORNO DESTE PROGRAMA DESFAZ O QUE O FORNECEDOR DEU DEPOIS DA POSIÇÃO DO CLIENTE")})
            EXPECT_TRUE(disse.contains(d)) << disse.toStdString() << "\nnames no: " << d.toStdString();
        EXPECT_FALSE(disse.contains(QStringLiteral("VERIFIQUE O STATUS"))) << disse.toStdString();
        EXPECT_TRUE(disse.endsWith(QStringLiteral(" - NADA FOI GRAVADO"))) << disse.toStdString();
        EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR));
        clicar(t, "BTSAIR");
    }
    EXPECT_EQ(contar("sis_reg_estorno", "PSE BETWEEN 9654 AND 9660"), 0);
}

// A reprint prints the record of a trip that is over too: the order's newest record not cancelled
// (91841's, closed by the laboratory's release), or the record searched by its number (88993, of
// order 88326, closed with its remittance), each on the record's page, never an empty page.
TEST_F(ManutencaoCtrlepfDemo, AReprintShowsTheRecordOfATripThatIsOver)
{
    // The number 88993 is used in both roles on purpose. As a record it belongs to order 88326; as
    // an order it has record 88977. A search that confused the two kinds would load a real record,
    // but the wrong one, and the labels checked below would show it.
    const struct {
        const char* processo;
        const char* opcao;
        const char* numero;
        const char* registro;
        const char* os;
    } casos[] = {
        {"R01-REIMPRIMIR PROTOCOLO CTRLEPF", "ORDEM DE SERVIÇO", "91841", "88994", "91841"},
        {"R01-REIMPRIMIR PROTOCOLO CTRLEPF", "NR CTRLEPF", "88993", "88993", "88326"},
        {"R02-REIMPRIMIR CONTROLE DE ENVIO", "NR CTRLEPF", "88993", "88993", "88326"},
        // a live record as before
        {"R01-REIMPRIMIR PROTOCOLO CTRLEPF", "ORDEM DE SERVIÇO", "88993", "88977", "88993"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " " + c.numero);
        // Confirms that the demo data still holds this pair of record and order. If it changed,
        // the failure would be reported here as a missing premise and not as a fault of the
        // screen.
        ASSERT_FALSE(consultar("SELECT 1 FROM os_ctrlepf WHERE NR_CTRLEPF = ? AND NR_OS = ?",
                               {QString::fromLatin1(c.registro), QString::fromLatin1(c.os)})
                         .eof());
        CTRLEPROD_FRMCTRLEPF_CMER& t =
            buscarPeloMenu("MNU_CTRLEPF_REIMPRESSAO", c.processo, c.opcao, QString::fromLatin1(c.numero));
        EXPECT_EQ(t.LBLOS->text(), c.os);
        EXPECT_EQ(t.LBLNR_CTRLEPF->text(), c.registro);
        // The type and the status filled in show that the record's page was loaded, and not just
        // the two numbers in the heading.
        EXPECT_FALSE(t.LBLTIPO_CTRLEPF->text().isEmpty());
        EXPECT_FALSE(t.LBLSTATUS_TERZ->text().isEmpty());
        EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
        clicar(t, "BTSAIR");
    }
}

// The remittance's page of the alteration shows the record's remittance (8838 of the demo's
// concluded remittance, its protocol and invoice steps), not an empty page.
TEST_F(ManutencaoCtrlepfDemo, TheAlterationsRemittancePageShowsTheRecordsRemittance)
{
    CTRLEPROD_FRMCTRLEPF_CMER& t =
        buscarPeloMenu("MNU_CTRLEPF_MANUTENCAO", "M02-ALTERAR REMESSA", "ORDEM DE SERVIÇO", QStringLiteral("88937"));
    // The same page is checked twice on the same screen, right after the search and again once
    // "Alterar" was clicked, because that click changes the state of the screen and could hide or
    // empty what the search had shown.
    for (const char* passo : {"SEL", "ALTERAR"}) {
        SCOPED_TRACE(passo);
        if (QLatin1String(passo) == QLatin1String("ALTERAR")) clicar(t, "BtAlterar");
        ASSERT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_CMER::ABA_REMESSA));
        t.TABGERAL->setTab(CTRLEPROD_FRMCTRLEPF_CMER::ABA_REMESSA);
        // All the inner pages of the remittance tab have to be reachable, whichever of them is in
        // front, so the loop goes by the number of tabs and needs no change when one is added.
        for (int i = 0; i < t.TABREMESSA->count(); ++i) EXPECT_TRUE(t.TABREMESSA->TabVisible(i)) << i;
        EXPECT_TRUE(t.LBLNR_RMT->isVisibleTo(&t));
        EXPECT_EQ(t.LBLNR_RMT->text(), "8838");
        EXPECT_EQ(t.LBLRMX_RMT->text(), "88380");
        EXPECT_TRUE(t.LBLRMX_RMT->isVisibleTo(&t));
    }
}

// Goes through one process of each family, plus the three supplier-side reversals, with demo
// records that admit the step. It stops before any change is made: what counts is that the record
// loads and that the tab or button needed to go on is there.
TEST_F(ManutencaoCtrlepfDemo, TheDemoUserReachesEveryProcessWithARecordToWorkOn)
{
    const struct {
        const char* menu;
        const char* processo;
        const char* opcao;
        const char* numero;
        // Null for the reversals, which are recognised by their tab being visible. Their button
        // appears only after the justification has been ticked.
        const char* botao;  // what the loaded record offers
        int aba;
    } casos[] = {
        {"MNU_CTRLEPF_MANUTENCAO", "M03-ALTERAR POSIÇÃO FORNECEDOR", "ORDEM DE SERVIÇO", "88961", "BtAlterar",
         CTRLEPROD_FRMCTRLEPF_CMER::ABA_OS},
        {"MNU_CTRLEPF_ESTORNO", "E01-ESTORNAR ENVIO", "", "8894", nullptr, CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR},
        {"MNU_CTRLEPF_ESTORNO", "E02-ESTORNAR ORÇAMENTO", "ORDEM DE SERVIÇO", "88963", nullptr,
         CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR},
        {"MNU_CTRLEPF_ESTORNO", "E03-ESTORNAR POSIÇÃO REPARO", "ORDEM DE SERVIÇO", "88966", nullptr,
         CTRLEPROD_FRMCTRLEPF_CMER::ABA_ESTORNAR},
        {"MNU_CTRLEPF_REIMPRESSAO", "R02-REIMPRIMIR CONTROLE DE ENVIO", "ORDEM DE SERVIÇO", "88963", "BTREIMPRIMIR",
         CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO},
    };
    for (const auto& c : casos) {
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(c.menu));
        auto& t = static_cast<CTRLEPROD_FRMCTRLEPF_CMER&>(Registro::telaPorNome("CTRLEPROD_FRMCTRLEPF_CMER"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        if (*c.opcao) escolherTexto(t, "CMBOPCAO", QString::fromUtf8(c.opcao));
        digitar(t, "TXTNUMERO", QString::fromLatin1(c.numero));
        teclar(t, "TXTNUMERO", 13);
        // The state is still "SEL" after a successful load, as it is after a search that found
        // nothing. The visible status frame is what tells the two apart.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << c.processo;
        EXPECT_TRUE(t.FRASTATUS_MERIDANO->isVisibleTo(&t)) << c.processo;
        EXPECT_TRUE(t.TABGERAL->TabVisible(c.aba)) << c.processo;
        if (c.botao) {
            EXPECT_TRUE(t.visivel(QString::fromLatin1(c.botao))) << c.processo;
        }
        clicar(t, "BTSAIR");
    }
}

}  // namespace
