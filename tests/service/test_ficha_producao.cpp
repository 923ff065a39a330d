// The production sheet driven from the supervisor desk and the technician bench: a new sheet's
// number and candidates, a row confirmed and listed, a serial already on the sheet refused, the
// sheet's number taken against a second screen and its abort, the consultation of the user's
// open rows, the print question, typed values refused, and the repair-sheet register's menu.

#include "bancada_teste.h"
#include "support/oficina_laudo.h"

#include "service/technical/KORVANTE_FRMFPRODUCAO_TECNICA.h"
#include "service/technical/KORVANTE_FRMLAUDO_TECNICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/technical/ficha_producao.h"

#include "registers/telas.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMFPRODUCAO_TECNICA;

namespace {

// Fixture whose rows already use sheets 1, 2 and 7, so a sheet opened as NOVA is offered number 8.
// The numbers in the tests depend on that.
class FichaProducao : public bancada::Teste {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it itself, and before the
        // sheet rows are loaded on top.
        bancada::Teste::SetUp();
        oficina::carregarFichasProducao();
    }

    // The sheet as the supervisor desk opens it, for supervisor 9.
    KORVANTE_FRMFPRODUCAO_TECNICA& abrirDaMesa()
    {
        // The user code given here is stored with the sheet: a row confirmed in this session
        // carries 9 in CF_TEC.
        bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        clicar(tela<service::KORVANTE_FRMSTECNICO>(), "BTPRODUCAO");
        return tela<KORVANTE_FRMFPRODUCAO_TECNICA>();
    }

    // The row of an order in a grid (-1 when it is not listed).
    static int linha(const Grade* g, const QString& nr)
    {
        // Row 0 holds the captions, so the search starts at 1 and a found row is always above 0.
        // Callers must rule out -1 before they click.
        for (int l = 1; l < g->Rows(); ++l)
            if (g->TextMatrix(l, 0) == nr) return l;
        return -1;
    }

    // A candidate picked and, when it is accepted, its typed values confirmed.
    static void confirmar(KORVANTE_FRMFPRODUCAO_TECNICA& t, const char* nr, const char* cdef, const char* data,
                          const char* valor)
    {
        // ASSERT_GT needs a void function, and its failure leaves only this helper, not the test
        // that called it. The callers therefore check the table or the screen afterwards.
        const int l = linha(t.GRIDOS, QString::fromLatin1(nr));
        ASSERT_GT(l, 0) << nr;
        // The pick comes first because BTCONFIRMAR stays hidden until a candidate is accepted. All
        // three boxes are then given a value, even an empty one, so a call states the whole input
        // of its row.
        clicarGrade(t, "GRIDOS", l, 0);
        digitar(t, "TXTCDEF", QString::fromLatin1(cdef));
        digitar(t, "TXTDT_NFE", QString::fromLatin1(data));
        digitar(t, "TXTVNFE", QString::fromLatin1(valor));
        clicar(t, "BTCONFIRMAR");
    }
};

TEST_F(FichaProducao, FromTheDeskANewSheetListsTheCandidatesAndConfirmWritesItsRow)
{
    KORVANTE_FRMFPRODUCAO_TECNICA& t = abrirDaMesa();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("PRODUÇÃO"));
    EXPECT_EQ(t.LBLPRC->text(), "17301");
    EXPECT_EQ(t.LBLMDADOS->text(), QStringLiteral("GESTÃO DE PRODUÇÃO TÉCNICA"));
    EXPECT_EQ(t.LBLOUTROFORM->text(), "FICHA PRODUCAO");

    // NOVA puts the screen in process NOVO and offers 8, one above the highest loaded sheet, 7.
    // Nothing is written yet.
    escolherTexto(t, "CMBSEL", "NOVA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "NOVO");
    EXPECT_EQ(t.LBLNRFICHA->text(), "8");
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    const Grade* g = t.GRIDOS;
    ASSERT_EQ(g->Rows(), 4);  // the header and three candidates
    // These two orders must not be offered, and -1 is how linha reports that. A listed order would
    // give 1 to 3.
    EXPECT_EQ(linha(g, "27414"), -1);
    EXPECT_EQ(linha(g, "27415"), -1);
    struct Caso {
        const char* nr;
        const char* produto;
        const char* tecnico;
    };
    // The three candidates cover the forms of the technician column: a name, the word
    // Descadastrado, and blank. The product of 27412 is blank as well.
    const Caso casos[] = {
        {"27411", "NOTEBOOK LAUDO", "TECNICO SETE"}, {"27412", "", "Descadastrado"}, {"27413", "NOTEBOOK LAUDO", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nr);
        const int l = linha(g, QString::fromLatin1(c.nr));
        ASSERT_GT(l, 0);
        EXPECT_EQ(g->TextMatrix(l, 2), c.produto);
        EXPECT_EQ(g->TextMatrix(l, 6), c.tecnico);
        EXPECT_EQ(g->TextMatrix(l, 4), "07/12/2026");
        // Column 10 is a day count: from 07/12/2026 in column 4 to 17/12/2026, the date the
        // confirmed row later carries in DT_EM, is 10 days.
        EXPECT_EQ(g->TextMatrix(l, 10), "10");
    }

    // The row needs no check here, because the loop above has already asserted that 27411 is
    // listed.
    clicarGrade(t, "GRIDOS", linha(g, "27411"), 0);
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    EXPECT_EQ(t.LBLSERIE->text(), "SN-FP-1");
    EXPECT_EQ(t.CMBRAZAOSOCIAL->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(t.LBLCODIGO_TECNICO->text(), "T07");
    // The values are typed in the local form: day before month, and a comma before the decimals.
    digitar(t, "TXTCDEF", "12");
    digitar(t, "TXTDT_NFE", "05/03/2024");
    digitar(t, "TXTVNFE", "150,50");
    clicar(t, "BTCONFIRMAR");

    // The row is read back from the table, so the checks below cover what was saved and not merely
    // what the screen shows.
    const auto rs = consultar(
        "SELECT NR_FICHA, SIT_FICHA, SIT_REG, DT_NFE, DT_EM, CF_TEC, CDEF, vNFE, CODIGO_TECNICO, "
        "DIAS, CRS, ESPECIE_RS, CODIGO, NOME_PRODUTO, NR_NFE FROM os_fichaproducao WHERE NR_OS = 27411");
    // Fatal on purpose: the field checks below need a row to read.
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["NR_FICHA"].inteiro(), 8);
    EXPECT_EQ(rs["SIT_FICHA"].texto(), "A");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_EQ(rs["DT_NFE"].texto(), "05/03/2024");
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["CF_TEC"].inteiro(), 9);
    EXPECT_EQ(rs["CDEF"].inteiro(), 12);
    // The amount is kept as a number and not as the typed text, so 150,50 comes back without its
    // last zero.
    EXPECT_EQ(rs["vNFE"].texto(), "150,5");
    EXPECT_EQ(rs["CODIGO_TECNICO"].texto(), "T07");
    EXPECT_EQ(rs["DIAS"].inteiro(), 10);
    EXPECT_EQ(rs["CRS"].inteiro(), 100);
    EXPECT_EQ(rs["ESPECIE_RS"].texto(), "CLIENTE");
    EXPECT_EQ(rs["CODIGO"].texto(), "PRD-274");
    EXPECT_EQ(rs["NOME_PRODUTO"].texto(), "NOTEBOOK LAUDO");
    EXPECT_EQ(rs["NR_NFE"].inteiro(), 1234);
    // The header plus the one confirmed order.
    ASSERT_EQ(t.GRIDFICHA->Rows(), 2);
    EXPECT_EQ(t.GRIDFICHA->TextMatrix(1, 0), "27411");
    EXPECT_EQ(t.GRIDFICHA->TextMatrix(1, 10), "05/03/2024");
    // Once the sheet holds a row, the exit button gives way to abort and conclude.
    EXPECT_TRUE(t.visivel("BtAbortar"));
    EXPECT_FALSE(t.visivel("BTSAIR"));
    EXPECT_TRUE(t.visivel("BtConcluir"));

    // another unit with the same serial is refused
    mensagens.esperar(QStringLiteral("ESTA OS JA FOI SELECIONADA ,FAVOR VERIFICAR"));
    // The refusal comes at the pick and not at the confirmation, so the message has to be
    // announced before this click. Order 27411 already put the serial on the sheet, and
    // BTCONFIRMAR stays hidden.
    clicarGrade(t, "GRIDOS", linha(g, "27412"), 0);
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    // a second order joins the sheet with no invoice typed
    confirmar(t, "27413", "", "", "");
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 8"), 2);
    // An empty date box is stored as null, not as an empty text.
    EXPECT_TRUE(consultar("SELECT DT_NFE FROM os_fichaproducao WHERE NR_OS = 27413")["DT_NFE"].ehNulo());
    EXPECT_EQ(t.GRIDFICHA->Rows(), 3);
    // the writer overwrites the row of an order already on the sheet, keeping an invoice not given
    service::LinhaFichaProducao l;
    // The writer is called without the screen, with just the sheet, the order and the defect code
    // set. It returns the sheet number it used. The count stays at 2, which shows an update and
    // not an insert: CDEF goes from 12 to 7, while DT_NFE, left unset here, keeps 05/03/2024.
    l.NR_FICHA = 8;
    l.NR_OS = 27411;
    l.CDEF = Valor(7);
    EXPECT_EQ(service::GRAVAR_FICHAPRODUCAO(l), 8);
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 8"), 2);
    EXPECT_EQ(consultar("SELECT CDEF FROM os_fichaproducao WHERE NR_OS = 27411")["CDEF"].inteiro(), 7);
    EXPECT_EQ(consultar("SELECT DT_NFE FROM os_fichaproducao WHERE NR_OS = 27411")["DT_NFE"].texto(), "05/03/2024");

    // Concluding takes the screen back to its start but leaves SIT_FICHA at A in both rows.
    clicar(t, "BtConcluir");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 8 AND SIT_FICHA = 'A'"), 2);
}

// The number shown after NOVA is only a proposal; the first confirmation settles it. Both screens
// show 8, the first to confirm keeps it and the other moves to 9, so the order of the two
// confirmations below decides the expected numbers.
TEST_F(FichaProducao, TheAbortDeletesOnlyItsSheetWhileASecondScreenTakesTheNextNumber)
{
    KORVANTE_FRMFPRODUCAO_TECNICA& t = abrirDaMesa();
    escolherTexto(t, "CMBSEL", "NOVA");
    ASSERT_EQ(t.LBLNRFICHA->text(), "8");
    // a second screen draws the same number and confirms first
    KORVANTE_FRMFPRODUCAO_TECNICA outra;
    // This screen is built directly and not opened from the desk, so its load routine has to be
    // called by hand.
    outra.Form_Load();
    escolherTexto(outra, "CMBSEL", "NOVA");
    ASSERT_EQ(outra.LBLNRFICHA->text(), "8");
    confirmar(outra, "27413", "", "", "");
    confirmar(t, "27411", "", "", "");
    EXPECT_EQ(outra.LBLNRFICHA->text(), "8");
    // The label follows the number really taken, which must match the stored row, or the user
    // would go on working with the number of the other screen's sheet.
    EXPECT_EQ(t.LBLNRFICHA->text(), "9");
    EXPECT_EQ(consultar("SELECT NR_FICHA FROM os_fichaproducao WHERE NR_OS = 27411")["NR_FICHA"].inteiro(), 9);

    // Cancel deletes nothing
    mensagens.esperar(QStringLiteral("ATENÇÃO O SUA FICHA DE PRODUÇAO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                      QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    // Even with the Cancel answer the screen returns to INICIAR; only the row of sheet 9 shows
    // that nothing was deleted.
    clicar(t, "BtAbortar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 9"), 1);

    mensagens.esperar(QStringLiteral("ATENÇÃO O SUA FICHA DE PRODUÇAO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                      QStringLiteral("ATENÇÃO"), RESP_OK);
    // The screen holding sheet 8 is the one aborted, so its row goes, while sheet 9 and the three
    // rows loaded by the fixture stay.
    clicar(outra, "BtAbortar");
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 8"), 0);
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 9"), 1);
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA IN (1, 2, 7)"), 3);
}

// Each case has one bad value and leaves the other two boxes empty, so the message can come from
// that box alone. One screen serves all the cases, which works because a refusal keeps the process
// and the confirm button.
TEST_F(FichaProducao, ABadTypedValueIsNamedAndNothingIsWritten)
{
    struct Caso {
        const char* cdef;
        const char* data;
        const char* valor;
        const char* mensagem;
    };
    // 31/02/2024 has the right shape but is no calendar day, even in a leap year. The last amount
    // has 20 digits, while DECIMAL(19,4) leaves 15 before the decimals.
    const Caso casos[] = {
        {"1A", "", "", "CODIGO DO DEFEITO INVALIDO"},
        {"", "31/02/2024", "", "DATA DA NOTA FISCAL INVALIDA"},
        {"", "", "CEM", "VALOR DA NOTA FISCAL INVALIDO"},
        // a typed amount: no exponent, no point but the thousands', within DECIMAL(19,4)
        {"", "", "1e3", "VALOR DA NOTA FISCAL INVALIDO"},
        {"", "", "150.5", "VALOR DA NOTA FISCAL INVALIDO"},
        {"", "", "99999999999999999999", "VALOR DA NOTA FISCAL INVALIDO"},
    };
    KORVANTE_FRMFPRODUCAO_TECNICA& t = abrirDaMesa();
    escolherTexto(t, "CMBSEL", "NOVA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        confirmar(t, "27411", c.cdef, c.data, c.valor);
        EXPECT_EQ(t.LBLPROCESSO->text(), "NOVO");
        EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    }
    // One count after the loop is enough: a row written by any of the cases would still be there.
    EXPECT_EQ(contar("os_fichaproducao", "NR_OS = 27411"), 0);
}

// The same screen class serves the desk and the bench; the title, the process number and the
// selection caption depend on where it was opened. From the desk it shows 17301, from here 17302.
TEST_F(FichaProducao, FromTheBenchTheConsultationListsTheUsersOpenRowsAndThePrintQuestion)
{
    clicar(bancada::Teste::abrir(), "BTPRODUCAO");
    auto& t = tela<KORVANTE_FRMFPRODUCAO_TECNICA>();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CTRLE DO TECNICO-PRODUÇÃO"));
    EXPECT_EQ(t.LBLPRC->text(), "17302");
    EXPECT_EQ(t.LBLSELECAO->text(), "CTRLE TECNICO PRODUCAO");
    // its start names this screen, on its information page: no other screen's hint, no "Tab 8"
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("FICHA DE PRODUÇÃO TECNICA - SELECIONE UMA DAS OPÇOES"));
    EXPECT_EQ(t.TABGERAL->Tab(), 8);
    EXPECT_EQ(t.TABGERAL->TabCaption(8), QStringLiteral("Informação"));

    escolherTexto(t, "CMBSEL", "CONSULTAR");
    ASSERT_EQ(t.GRIDFICHA->Rows(), 2);  // sheet 7 only: sheet 2 is closed, sheet 1 is user 8's
    EXPECT_EQ(t.GRIDFICHA->TextMatrix(1, 0), "27423");
    // The caption ends in a space, which the comparison includes.
    EXPECT_EQ(t.GRIDFICHA->TextMatrix(0, 11), "VALOR NF ");

    mensagens.esperar(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), SIM_NAO, QStringLiteral("Atenção"),
                      RESP_SIM);
    // Answering yes keeps the consultation open, so the question can be asked again below.
    clicar(t, "BtImp");
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONSULTAR");
    mensagens.esperar(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), SIM_NAO, QStringLiteral("Atenção"),
                      RESP_NAO);
    mensagens.esperar(QStringLiteral("NODULO DE RELATORIO ABORTADO"), INFORMACAO);
    // Answering no brings a second message after the question, so two are announced for this one
    // click, in that order.
    clicar(t, "BtImp");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.visivel("GRIDFICHA"));  // the controls stay as they were

    // the right button's menu opens the repair-sheet register with the bench's context
    registers::REGISTRAR_TELAS();
    // The menu choice is set before the click because the menu is answered while the click is
    // handled. The screens are registered first so that the register can be opened by its name.
    menus.escolher(QStringLiteral("MNU_FPTEC"), QStringLiteral("MNU_CADFICHAREPARO"));
    clicarFundo(t, 2);
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCADASTRO_FICHADEREPARO");
    EXPECT_EQ(Registro::telaPorNome("KORVANTE_FRMCADASTRO_FICHADEREPARO").legenda("LBLENTRFORM"), "PRODUCAO TECNICO");
}

// The demo installation: the demo user reaches both screens from the bench and the desk.
class LaudoEFichaDemo : public suporte::Teste {
protected:
    // This fixture derives from the general test base and not from the bench one, so it loads the
    // demo data and opens the session itself.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(LaudoEFichaDemo, TheDemoUserPrintsAReportAndFillsAProductionSheet)
{
    impressoras.instalar({"HP_RELATORIO"});
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), "BTLAUDOTECNICO");
    auto& laudo = tela<service::KORVANTE_FRMLAUDO_TECNICO>();
    escolherTexto(laudo, "CMBSEL", "IMPRIMIR LAUDO");
    // The box takes the internal control number, 887410, which is not the order number: the lookup
    // answers with order 88741.
    digitar(laudo, "TXTNUMERO", "887410");
    sairDoCampo(laudo);
    teclar(laudo, "TXTNUMERO", 13);
    EXPECT_EQ(laudo.LBLOS->text(), "88741");
    EXPECT_EQ(laudo.CMBSEMCONSERTO->text(), "SEM PECA DE REPOSICAO");
    // The printer, the dialog's answer and the final message are all prepared before the click
    // that uses them. One copy is asked for, hence one document.
    impressoras.responderDialogo("HP_RELATORIO", 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(laudo, "BtImp");
    EXPECT_EQ(impressoras.documentos().size(), 1u);
    clicar(laudo, "BTSAIR");

    clicar(tela<service::KORVANTE_FRMTECNICO>(), "BTPRODUCAO");
    auto& ficha = tela<KORVANTE_FRMFPRODUCAO_TECNICA>();
    escolherTexto(ficha, "CMBSEL", "CONSULTAR");
    EXPECT_EQ(ficha.GRIDFICHA->Rows(), 2);
    clicar(ficha, "BTSAIR");

    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(tela<service::KORVANTE_FRMSTECNICO>(), "BTPRODUCAO");
    auto& mesa = tela<KORVANTE_FRMFPRODUCAO_TECNICA>();
    escolherTexto(mesa, "CMBSEL", "NOVA");
    // The number offered depends on the loaded rows: 2 with the demo data, against 8 with the
    // fixture above.
    EXPECT_EQ(mesa.LBLNRFICHA->text(), "2");
    ASSERT_EQ(mesa.GRIDOS->Rows(), 4);
    // The candidate is taken by position and not by number, so the last check relies on 88751
    // being listed first. No value is typed, as all three boxes may stay empty.
    clicarGrade(mesa, "GRIDOS", 1, 0);
    clicar(mesa, "BTCONFIRMAR");
    EXPECT_EQ(contar("os_fichaproducao", "NR_FICHA = 2 AND NR_OS = 88751"), 1);
}

}  // namespace
