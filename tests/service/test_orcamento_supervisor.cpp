// The supervisor's budget as the technical supervisor works it: it opens empty from the desk,
// finds an order whose technical budget is ready, shows the order with the technician's budget and
// the budget's parts, computes the values from labour and discount, prepares the delivery term and
// the payment terms, refuses an incomplete conclusion at its first gap, and concludes the budget
// all or nothing: values and terms, the supervisor's stamp, the next status and the workflow row.

#include "bancada_teste.h"

#include "support/oficina_orcamento.h"
#include "support/oficina_orcasupervisor.h"
#include "support/outra_estacao.h"

#include "service/budget/KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/budget/orcamento_supervisor.h"

#include "core/passo_guardado.h"
#include "platform/sistema.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using bancada::NAO_LOCALIZADA;
using service::KORVANTE_FRMORCA_SUPERVISORTEC;

namespace {

// What the conclusion says once saved: the order and the status it took.
QString gravada(long long os)
{
    // The tests compare this text whole, so a changed accent, space or status name in the
    // program's message fails each test that waits for it. Only the order number varies:
    // gravada(8407) puts 8407 where %1 stands.
    return QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> 374-ORCA PRONTO AG INFORMAR")
        .arg(os);
}

// Fixture for the budget screen and its rules. The helpers drive the form as a user would, by
// typing, pressing keys, choosing pages and clicking, while sps and the tests' own queries read
// the database directly. A test can therefore tell what the screen shows from what was really
// stored.
class OrcaSupervisor : public oficina::Teste {
protected:
    // The workshop's fixture is set up first, then the session and the day are laid over it. User
    // 9 is the one whose account row the access tests cancel or lower, and the one the stored
    // stamps are compared with as oficina::SUPERVISOR.
    void SetUp() override
    {
        oficina::Teste::SetUp();
        bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
        // the program started today, 05/03/2024
        G_DATA_HOJE = QStringLiteral("05/03/2024");
        // The two texts and the clock below must name the same day. The deadlines and due dates
        // expected in the tests count from 5 March 2024, and the stamp's time is expected as
        // 10:00:00, so moving one of the three means recomputing those values.
        G_DATA_HOJE_ISO = QStringLiteral("2024-03-05");
        plataforma::sistema::definirRelogio(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        // IGNORE lets the insert pass without an error when the year 2024 is already there, and
        // the existing row is then kept as it is.
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
    }

    // The budget as the supervisor desk's "Orçamento" opens it.
    KORVANTE_FRMORCA_SUPERVISORTEC& abrir()
    {
        // The form is reached through the desk's own button instead of being created directly, so
        // the opening code of both screens runs. The reference returned is good only while the
        // form stays loaded: after BtSair it must not be used again.
        Form& mesa = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO"));
        mesa.Show(false);
        clicar(mesa, "BTORCA");
        return tela<KORVANTE_FRMORCA_SUPERVISORTEC>();
    }

    // Typing alone searches nothing; key 13, Enter, starts the search. The number is read
    // according to the option chosen on the form, which after opening is the internal control, so
    // callers pass values such as P008407 unless they first click another option.
    static void pesquisar(KORVANTE_FRMORCA_SUPERVISORTEC& o, const QString& numero)
    {
        digitar(o, "TXTNUMERO", numero);
        teclar(o, "TXTNUMERO", 13);
    }

    // The order found, its values and delivery term entered on the supervisor's page.
    KORVANTE_FRMORCA_SUPERVISORTEC& orcar(const char* ctrl, const char* maoObra, const char* desconto,
                                          const char* prazo)
    {
        // The steps follow the form's own order: an order must be shown before its pages can be
        // used, and the values are on the supervisor's page while the payment is on the budget
        // page. The helper ends on the budget page without choosing a payment, which is left to
        // the caller.
        KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
        pesquisar(o, QString::fromLatin1(ctrl));
        escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
        digitar(o, "TXTVLMAOOBRA", QString::fromLatin1(maoObra));
        digitar(o, "TXTDESCONTO", QString::fromLatin1(desconto));
        // Leaving the discount box, the last one typed in, makes the form format the text and
        // compute the values: a typed 10 becomes 10,00 and the totals are filled in. The term is
        // chosen only after that.
        sairDoCampo(o);
        escolherTexto(o, "CMBPRAZO", QString::fromLatin1(prazo));
        escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
        return o;
    }

    // Lists the visible buttons in the fixed order of the names below, so that a test can compare
    // the whole set with one equality and also notice a button that should be hidden. A button
    // added to the form goes unnoticed here until its name joins the list.
    static QStringList botoes(const KORVANTE_FRMORCA_SUPERVISORTEC& o)
    {
        QStringList r;
        for (const char* n : {"BTANULAR", "BTPECA", "BtSalvar", "BTCANCELAR", "BtSair", "BTAJUDA"})
            if (o.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // Gives the enabled state of the pages by index, so the position in the list is the page
    // number. The count of 6 is written out: a page added to the form has to be added here and in
    // the lists the tests compare with.
    static QList<bool> abas(const KORVANTE_FRMORCA_SUPERVISORTEC& o)
    {
        QList<bool> r;
        for (int i = 0; i < 6; ++i) r << o.TABGERAL->TabEnabled(i);
        return r;
    }

    // Reads the status from the order's position row and not from the form's label, so it shows
    // whether a save was really committed. The tests expect 260 after a refusal and 374 after a
    // conclusion.
    static long long sps(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }
};

// Checks the state before any search: the order's pages and strip are hidden, the grids hold only
// their caption row, and a click on that row must leave the form in INICIAR. The final check that
// no message was shown covers the whole path from opening to exit.
TEST_F(OrcaSupervisor, OpensEmptyFromTheDeskInTheInternalControlSearchWithHelpAndExit)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMORCA_SUPERVISORTEC");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("ORÇAMENTO STEC"));
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(botoes(o), QStringList({"BtSair", "BTAJUDA"}));
    EXPECT_FALSE(o.visivel("TABGERAL"));
    EXPECT_FALSE(o.visivel("FRAMOSTRA"));
    EXPECT_TRUE(o.visivel("FRAOPCAO"));
    EXPECT_EQ(o.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(o.LBLAJUDA->text(), "INFORME O CTRL INTERNO PXXXXXX - TECLE ENTER");
    EXPECT_EQ(o.LBLCFS->text(), "84");
    EXPECT_EQ(o.LBLPSE->text(), "638");
    EXPECT_EQ(o.LBLSELECAO->text(), "ORCAMENTO STEC");
    EXPECT_EQ(o.LBLPRC->text(), "8401");
    EXPECT_EQ(o.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(o.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(o.GRIDPEDIDO->Rows(), 1);
    // Asserted, not just expected, because the next line reads column 4, and columns count from 0:
    // with fewer than 5 the test has to stop here.
    ASSERT_EQ(o.GRIDPEDIDO->Cols(), 5);
    EXPECT_EQ(o.GRIDPEDIDO->TextMatrix(0, 4), "TOTAL");
    // the term combos are filled for an order shown, never at the start
    EXPECT_EQ(o.CMBTIPO_OPFI->ListCount(), 0);
    EXPECT_EQ(o.CMBPRAZO->ListCount(), 0);

    clicarGrade(o, "GRIDDADOS", 0, 0);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");

    clicar(o, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("ORÇAMENTO"));
    clicar(o, "BtSair");
    // BtSair unloads the form, so from here on the reference o no longer stands for a living
    // screen, and only the register and the message list are asked.
    EXPECT_FALSE(Registro::carregada<KORVANTE_FRMORCA_SUPERVISORTEC>());
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// Tries one refused search for each of the three search options and then a good one on the same
// form. A refusal has to leave the search usable: the order number back at 0, the box empty and
// the options still shown.
TEST_F(OrcaSupervisor, TheSearchTakesOnlyOrdersAt203Or260)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    struct Caso {
        const char* opcao;
        const char* colado;  // pasted, past the key filter
        QString mensagem;
        int estilo;
    };
    // The first case finds an order but refuses its status, and the message names the order number
    // 5410, not the control typed. The other two find nothing: 84A7 has a letter where an order
    // number is wanted, and the series is unknown.
    const Caso casos[] = {
        {"OPTCTRLI", "P005410",
         QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 5410 POR FAVOR "
                        "VERIFIQUE O STATUS > AGUARDANDO ORCAMENTO"),
         OK_SOMENTE},
        {"OPTOS", "84A7", NAO_LOCALIZADA, OK_SOMENTE | INFORMACAO},
        {"OPTSERIE", "SN-S9999", NAO_LOCALIZADA, OK_SOMENTE | INFORMACAO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado);
        clicar(o, QString::fromLatin1(c.opcao));
        o.TXTNUMERO->setText(QString::fromLatin1(c.colado));
        // An expected message is announced before the action that raises it, because the form
        // shows it during the key press. Consumido then tells whether it really came, so a refusal
        // that stays silent fails too.
        mensagens.esperar(c.mensagem, c.estilo);
        teclar(o, "TXTNUMERO", 13);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(o.LBLOS->text(), "0");
        EXPECT_EQ(o.TXTNUMERO->text(), "");
        EXPECT_TRUE(o.visivel("FRAOPCAO"));
        EXPECT_FALSE(o.visivel("TABGERAL"));
    }
    clicar(o, "OPTOS");
    pesquisar(o, "8407");
    EXPECT_EQ(o.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(o.LBLOS->text(), "8407");
}

// Walks one form through three orders. The first has a technician's budget with parts, the second
// a budget without parts, and the third stands at 203 without a budget. Since the form stays
// loaded between them, whatever is not cleared from one order would show up in the next.
TEST_F(OrcaSupervisor, ShowsTheOrderWithTheTechniciansBudgetAndItsLiveParts)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    pesquisar(o, "P008407");
    EXPECT_EQ(o.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(o.visivel("TABGERAL"));
    EXPECT_TRUE(o.visivel("FRAMOSTRA"));
    EXPECT_EQ(abas(o), QList<bool>({true, true, false, true, true, false}));
    EXPECT_EQ(botoes(o), QStringList({"BtSalvar", "BTCANCELAR", "BtSair", "BTAJUDA"}));
    EXPECT_EQ(teclasRepetidas(o), QStringList());
    // the strip's caption sends each entry to the page that holds it: the first page it names
    // after the entry's word
    {
        // The caption is a guide in words, so nothing but this check ties it to the pages. Moving
        // one of these controls to another page, or renaming a page, without changing the caption
        // fails here.
        const QString guia = o.FRAMOSTRA->title();
        const std::pair<const char*, QWidget*> entradas[] = {
            {"SERVIÇO", o.TXTDESCRSERVICO}, {"PAGAMENTO", o.CMBTIPO_OPFI}, {"VALORES", o.TXTVLMAOOBRA},
            {"PRAZO", o.CMBPRAZO}};
        for (auto [palavra, controle] : entradas) {
            // The word is decoded as UTF-8 because SERVIÇO holds a letter outside ASCII, which a
            // Latin-1 reading would turn into two characters and never find. The assertion that
            // follows matters because Qt takes a start of -1 as the last character, so the search
            // below would begin in the wrong place.
            const qsizetype de = guia.indexOf(QString::fromUtf8(palavra));
            ASSERT_GE(de, 0) << palavra;
            int nomeada = -1;
            qsizetype onde = guia.size();
            // Looks for the page caption nearest after the word. The best position starts at the
            // caption's length, which a real match is always below, and a smaller index replaces
            // it. With matches at 30 and 12, for example, the page found at 12 is kept whatever
            // the order of the pages.
            for (int aba = 0; aba < o.TABGERAL->Tabs(); ++aba) {
                const qsizetype i = guia.indexOf(o.TABGERAL->TabCaption(aba), de);
                if (i >= 0 && i < onde) onde = i, nomeada = aba;
            }
            int pagina = -1;
            // The page that really holds the control is found through the widget tree, so a
            // control nested in a frame inside the page counts as well.
            for (int aba = 0; aba < o.TABGERAL->Tabs(); ++aba)
                if (o.TABGERAL->pagina(aba)->isAncestorOf(controle)) pagina = aba;
            EXPECT_EQ(nomeada, pagina) << palavra;
        }
    }
    EXPECT_EQ(o.LBLCCSP->text(), "7");
    EXPECT_EQ(o.LBLSPS->text(), "260");
    EXPECT_EQ(o.LBLSTATUSMERIDANO->text(), QStringLiteral("AGUARDA SUPERVISOR ORÇAMENTO"));
    // the strip: the stages up to the technician's passed, the order at the supervisor's
    ASSERT_EQ(o.LBLMS.size(), 18u);
    // Stages 4, 5 and 6 are the three cases of the strip for status 260: one already passed, the
    // one where the order stands and the next one, not reached yet. Each has its own colour value,
    // so a strip shifted by one stage fails.
    EXPECT_EQ(o.LBLMS[4]->BackColor(), 49152);
    EXPECT_EQ(o.LBLMS[5]->BackColor(), 33023);
    EXPECT_EQ(o.LBLMS[6]->BackColor(), 255);
    EXPECT_EQ(o.LBLSTATUSPARADO->text(), QStringLiteral("AGUARDA S.TEC EMITIR ORÇAMENTO"));
    EXPECT_EQ(o.LBLCODTEC->text(), "7");
    EXPECT_EQ(o.LBLTECNICO->text(), "TECNICO SETE");
    EXPECT_EQ(o.TXTDEFEITO->text(), "FONTE EM CURTO");
    EXPECT_EQ(o.TXTDETTECNICO->text(), "Q3 EM CURTO");
    EXPECT_EQ(o.TXTDESCRSERVTECNICO->text(), "TROCA DO Q3");
    EXPECT_EQ(o.TXTDESCRSERVICO->text(), "TROCA DO Q3");
    EXPECT_EQ(o.MSKHRT->text(), "01:30");
    EXPECT_EQ(o.LBLpOTec->text(), "6");
    EXPECT_EQ(o.LBLPOSICAO_ORCA->text(), "REPARO SIMPLES");
    EXPECT_FALSE(o.FRATECNICO->isEnabled());
    // Three rows are the caption and two parts. The second part's total is 20,00 and the sum of
    // the parts 50,00, which leaves 30,00 for the first, whose single value is shown further down
    // as 15,00.
    ASSERT_EQ(o.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(o.GRIDPEDIDO->TextMatrix(1, 0), "PCA-Q3");
    EXPECT_EQ(o.GRIDPEDIDO->TextMatrix(2, 4), "20,00");
    EXPECT_EQ(o.LBLvPECA->text(), "50,00");
    EXPECT_EQ(o.LBLVLPECA->text(), "50,00") << "the parts listed have their value under PEÇAS";
    // The terms come in the order of their text, not of their days, which is why 120 DIAS stands
    // before 30 DIAS and 5 DIAS.
    EXPECT_EQ(itensCombo(o, "CMBPRAZO"), QStringList({"120 DIAS", "30 DIAS", "5 DIAS", "IMEDIATO"}));
    EXPECT_TRUE(itensCombo(o, "CMBTIPO_OPFI").contains("PARCELADO"));
    EXPECT_FALSE(itensCombo(o, "CMBTIPO_OPFI").contains("NAO OFERECIDO"));
    EXPECT_FALSE(itensCombo(o, "CMBTIPO_OPFI").contains("TIPO ANTIGO"));

    // the part view: the caption row shows nothing; a part is shown read only until ANULAR
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
    clicarGrade(o, "GRIDPEDIDO", 0, 1);
    EXPECT_FALSE(o.visivel("FRAITENSELPE"));
    clicarGrade(o, "GRIDPEDIDO", 1, 1);
    EXPECT_TRUE(o.visivel("FRAITENSELPE"));
    EXPECT_FALSE(o.FRAITENSELPE->isEnabled());
    EXPECT_EQ(o.LBLCODIGOPE->text(), "PCA-Q3");
    EXPECT_EQ(o.TXTVALORPE->text(), "15,00");
    // While a part is shown, save and cancel give way to BTANULAR, so the budget cannot be
    // concluded from the part view. BTANULAR brings back the grid and both buttons.
    EXPECT_EQ(botoes(o), QStringList({"BTANULAR", "BtSair", "BTAJUDA"}));
    clicar(o, "BTANULAR");
    EXPECT_TRUE(o.visivel("GRIDPEDIDO"));
    EXPECT_EQ(botoes(o), QStringList({"BtSalvar", "BTCANCELAR", "BtSair", "BTAJUDA"}));

    // the next orders show their own data only: no parts, hours, position or values of this one
    clicar(o, "BTCANCELAR");
    pesquisar(o, "P008419");
    EXPECT_EQ(o.LBLCCSP->text(), "19");
    // Only the caption row is left, so the two parts of order 8407 are gone. The zeros and the
    // blank hour mask below are needed for the same reason: a part value left over would enter
    // this order's total.
    EXPECT_EQ(o.GRIDPEDIDO->Rows(), 1);
    EXPECT_EQ(o.LBLvPECA->text(), "0,00");
    EXPECT_EQ(o.LBLVLPECA->text(), "0,00");
    EXPECT_EQ(o.MSKHRT->text(), "__:__");
    EXPECT_EQ(o.LBLPOSICAO_ORCA->text(), "TROCA DE PLACA");
    clicar(o, "BTCANCELAR");
    pesquisar(o, "P008403");
    EXPECT_EQ(o.LBLSPS->text(), "203");
    EXPECT_EQ(o.TXTDEFEITO->text(), "");
    EXPECT_EQ(o.TXTDESCRSERVICO->text(), "");
    EXPECT_EQ(o.LBLpOTec->text(), "");
    EXPECT_EQ(o.LBLPOSICAO_ORCA->text(), "");
    // at 203 the technician's budget is not ready: only exit and help
    EXPECT_EQ(botoes(o), QStringList({"BtSair", "BTAJUDA"}));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The page opens because of the row inserted here and has to close again for order 8419, which has
// none. The cleared number then shows 0 and not an empty text, unlike the label beside it.
TEST_F(OrcaSupervisor, TheExternalRepairPageIsOfferedWhenTheOrderHasOne)
{
    executar("INSERT INTO os_arquivo_servico (NR_OS, CTRLEPF, NR_CTRLEPF, SIT_REG) VALUES (8407, 'OS', 77, 'E')");
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    pesquisar(o, "P008407");
    EXPECT_TRUE(o.TABGERAL->TabEnabled(KORVANTE_FRMORCA_SUPERVISORTEC::ABA_CTRLEPF));
    EXPECT_EQ(o.LBLCTRLEPF->text(), "OS");
    EXPECT_EQ(o.LBLNR_CTRLEPF->text(), "77");
    clicar(o, "BTCANCELAR");
    pesquisar(o, "P008419");
    EXPECT_FALSE(o.TABGERAL->TabEnabled(KORVANTE_FRMORCA_SUPERVISORTEC::ABA_CTRLEPF));
    EXPECT_EQ(o.LBLCTRLEPF->text(), "");
    EXPECT_EQ(o.LBLNR_CTRLEPF->text(), "0");
}

// Follows the values from the boxes to the labels. Service is labour plus outsourcing, 100 + 0;
// the total adds the parts and takes off the discount, 100 + 50 - 10 = 140.
TEST_F(OrcaSupervisor, LabourAndDiscountGiveTheBudgetsValues)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008407", "100", "10", "30 DIAS");
    EXPECT_EQ(o.TXTDESCONTO->text(), "10,00");
    // The last label, 150,00, is service plus parts less the purchase order's value, and the
    // discount is not taken off it: 100 + 50 - 0. It therefore differs from the total whenever
    // there is a discount.
    const std::pair<Rotulo*, const char*> valores[] = {
        {o.LBLVLMAOOBRA, "100,00"},     {o.LBLVLTERCERIZACAO, "0,00"}, {o.LBLvSERV, "100,00"},
        {o.LBLVLTOTSERVICO, "100,00"},  {o.LBLVLPECA, "50,00"},        {o.LBLvDesc, "10,00"},
        {o.LBLvDESCONTO, "10,00"},      {o.LBLVLTOTAL, "140,00"},      {o.LBLvFat, "140,00"},
        {o.LBLVLOCSURCHARGE, "150,00"},
    };
    for (const auto& [rotulo, texto] : valores) EXPECT_EQ(rotulo->text(), texto) << rotulo->objectName().toStdString();

    // the boxes take digits and one comma; a discount above service and parts gives a negative total
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    o.TXTDESCONTO->clear();
    // Typed key by key, the point, the second comma and the letter are dropped and the rest is
    // kept in order, which leaves 200,50. The total then becomes 100 + 50 - 200,50 = -50,50: the
    // screen only computes it, and the refusal comes at the conclusion.
    digitar(o, "TXTDESCONTO", "2.00,5,0a");
    EXPECT_EQ(o.TXTDESCONTO->text(), "200,50");
    teclar(o, "TXTDESCONTO", 13);
    EXPECT_EQ(o.controleComFoco(), o.TXTDESCONTO);
    EXPECT_EQ(o.LBLvFat->text(), "-50,50");
    // Enter in the labour box computes and moves on to the delivery term
    teclar(o, "TXTVLMAOOBRA", 13);
    EXPECT_EQ(o.controleComFoco(), o.CMBPRAZO);
    // an empty discount stays empty and counts 0
    o.TXTDESCONTO->clear();
    digitar(o, "TXTDESCONTO", "");
    sairDoCampo(o);
    EXPECT_EQ(o.TXTDESCONTO->text(), "");
    EXPECT_EQ(o.LBLvFat->text(), "150,00");
}

// Deadlines count calendar days from 5 March 2024: 26 days reach 31 March, so 30 give 4 April, and
// 120 give 3 July. IMEDIATO is the exception: it carries the code 999, yet its deadline is today,
// so the code must not be added to the date.
TEST_F(OrcaSupervisor, TheDeliveryTermGivesItsDaysAndDeadline)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    pesquisar(o, "P008407");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"30 DIAS", "30", "04/04/2024"},
        {"IMEDIATO", "999", "05/03/2024"},
        {"120 DIAS", "120", "03/07/2024"},
        {"5 DIAS", "5", "10/03/2024"},
    };
    for (const auto& [prazo, dias, data] : casos) {
        SCOPED_TRACE(prazo);
        escolherTexto(o, "CMBPRAZO", QString::fromLatin1(prazo));
        EXPECT_EQ(o.LBLPrzE->text(), dias);
        EXPECT_EQ(o.MSKDTPRAZO->text(), data);
        EXPECT_FALSE(o.MSKDTPRAZO->isEnabled());
    }
}

// The payment combos form a chain: the type decides which forms, operations and terms are offered,
// and these give the codes that are stored. The cases run on one form without a new search, so
// each choice also has to undo what the one before it left.
TEST_F(OrcaSupervisor, EachPaymentTypePreparesItsFormOperationAndDueDate)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    pesquisar(o, "P008407");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);

    // invoiced: the type's forms; the form's days give the due date (form 1366 none)
    escolherTexto(o, "CMBTIPO_OPFI", "FATURADO");
    EXPECT_EQ(o.LBLTOpfi->text(), "1");
    EXPECT_TRUE(o.CMBFORMA_OPFI->isEnabled());
    EXPECT_TRUE(itensCombo(o, "CMBFORMA_OPFI").contains("FATURA 28 DDL"));
    EXPECT_EQ(itensCombo(o, "CMBOPERACAO_FINANCEIRA"), QStringList({"BOLETO BANCARIO"}));
    // 28 days from 5 March 2024 end on 2 April. The form's text is also copied to the term combo,
    // while the code kept for the form is 1401.
    escolherTexto(o, "CMBFORMA_OPFI", "FATURA 28 DDL");
    EXPECT_EQ(o.LBLfOpfi->text(), "1401");
    EXPECT_EQ(o.MSKDT_VCTO->text(), "02/04/2024");
    EXPECT_EQ(o.CMBPRAZO_OPFI->text(), "FATURA 28 DDL");
    escolherTexto(o, "CMBFORMA_OPFI", "FATURA A VISTA");
    EXPECT_EQ(o.LBLfOpfi->text(), "1366");
    EXPECT_EQ(o.MSKDT_VCTO->text(), "05/03/2024");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "BOLETO BANCARIO");
    EXPECT_EQ(o.LBLOpfi->text(), "42");

    // a new type starts the chain over: no form, operation or term code of the previous one
    escolherTexto(o, "CMBTIPO_OPFI", "A VISTA");
    EXPECT_EQ(o.LBLfOpfi->text(), "");
    EXPECT_EQ(o.LBLOpfi->text(), "");
    EXPECT_EQ(o.LBLpOPFI->text(), "");
    EXPECT_EQ(o.LBLTPAR->text(), "1");
    // The form combo shows a text here but is locked and has no code behind it, as the empty
    // LBLfOpfi above shows. That is why a cash budget is stored with a null fOPFI.
    EXPECT_EQ(o.CMBFORMA_OPFI->text(), "A VISTA");
    EXPECT_FALSE(o.CMBFORMA_OPFI->isEnabled());
    EXPECT_EQ(itensCombo(o, "CMBOPERACAO_FINANCEIRA"), QStringList({"DINHEIRO ESPECIE"}));
    EXPECT_EQ(o.MSKDT_VCTO->text(), "05/03/2024");
    EXPECT_FALSE(o.FRAOPFI_VENCTO->isEnabled());

    // instalments: their frame instead of the due date, 2 instalments first
    escolherTexto(o, "CMBTIPO_OPFI", "PARCELADO");
    EXPECT_TRUE(o.visivel("FRAOPFI_PARCELA"));
    EXPECT_FALSE(o.visivel("FRAOPFI_VENCTO"));
    EXPECT_EQ(o.MSKDT_VCTO->text(), "__/__/____");
    EXPECT_EQ(o.LBLTPAR->text(), "2");
    // The terms offered depend on the number of instalments: with 2 they have two dates, such as
    // 30/60, and after 4 PARCELA is chosen a term with four dates can be picked. The number
    // therefore has to be chosen before the term.
    EXPECT_EQ(itensCombo(o, "CMBPRAZO_OPFI"), QStringList({"28/56", "30/60"}));
    EXPECT_EQ(itensCombo(o, "CMBOPERACAO_FINANCEIRA"), QStringList({"PARCELADO"}));
    escolherTexto(o, "CMBPARCELA", "4 PARCELA");
    EXPECT_EQ(o.LBLTPAR->text(), "4");
    escolherTexto(o, "CMBPRAZO_OPFI", "30/60/90/120");
    EXPECT_EQ(o.LBLpOPFI->text(), "54");

    // fixed due dates: 30 and 7 days, locked, the operation the type itself
    for (const auto& [tipo, data] : {std::pair{"BOLETO 30", "04/04/2024"}, {"BOLETO 7", "12/03/2024"}}) {
        SCOPED_TRACE(tipo);
        escolherTexto(o, "CMBTIPO_OPFI", QString::fromLatin1(tipo));
        EXPECT_TRUE(o.visivel("FRAOPFI_VENCTO"));
        EXPECT_EQ(o.MSKDT_VCTO->text(), data);
        EXPECT_FALSE(o.MSKDT_VCTO->isEnabled());
        EXPECT_EQ(o.CMBOPERACAO_FINANCEIRA->text(), tipo);
        EXPECT_FALSE(o.CMBOPERACAO_FINANCEIRA->isEnabled());
        EXPECT_EQ(o.LBLTPAR->text(), "1");
    }

    // any other type: today, typed over; a date that does not exist is refused where it is typed
    escolherTexto(o, "CMBTIPO_OPFI", "DEPOSITO");
    EXPECT_TRUE(o.MSKDT_VCTO->isEnabled());
    EXPECT_TRUE(o.FRAOPFI_VENCTO->isEnabled());
    EXPECT_EQ(itensCombo(o, "CMBOPERACAO_FINANCEIRA"), QStringList({"DEPOSITO"}));
    digitar(o, "MSKDT_VCTO", "");
    // The text is set straight into the mask, which accepts the shape dd/mm/yyyy. February has no
    // day 31, so the check on leaving the field has to refuse it, set G_VER to VER and bring the
    // focus back.
    o.MSKDT_VCTO->setTextValue("31/02/2024");
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    sairDoCampo(o);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(o.controleComFoco(), o.MSKDT_VCTO);
}

// Follows one save through its four tables: the budget's values, the position's stamp, the order's
// status and the workflow row. It then checks that the form is cleared for the next order.
TEST_F(OrcaSupervisor, ACashConclusionStoresTheBudgetAndMovesAccount7To374)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008407", "100", "10", "30 DIAS");
    escolherTexto(o, "CMBTIPO_OPFI", "A VISTA");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "DINHEIRO ESPECIE");
    mensagens.esperar(gravada(8407), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());

    const db::Recordset orca = consultar("SELECT * FROM os_orca WHERE NR_OS = 8407");
    const std::pair<const char*, Decimal> valores[] = {
        {"vSERV", Decimal(100)}, {"vDESC", Decimal(10)}, {"vPECA", Decimal(50)},
        {"vFAT", Decimal(140)},  {"vTERZ", Decimal(0)},
    };
    // Both sides are decimals, so the amounts are compared as values and not as texts: a stored
    // 140.00 equals 140.
    for (const auto& [coluna, valor] : valores) EXPECT_EQ(orca[coluna].decimal(), valor) << coluna;
    EXPECT_EQ(orca["PrzE"].inteiro(), 30);
    EXPECT_EQ(orca["Tpar"].inteiro(), 1);
    EXPECT_EQ(orca["OPFI"].inteiro(), 41);
    EXPECT_TRUE(orca["fOPFI"].ehNulo());
    EXPECT_TRUE(orca["pOPFI"].ehNulo());
    EXPECT_EQ(orca["DT_VCTO"].data(), QDate(2024, 3, 5));
    EXPECT_EQ(orca["DEFEITO_TECNICO"].texto(), "FONTE EM CURTO");
    EXPECT_EQ(orca["DESCRICAO_SERVICO"].texto(), "TROCA DO Q3");
    // The budget row keeps 260, the status at which it was concluded, while the order itself moves
    // on to 374, as checked further down.
    EXPECT_EQ(orca["SPS"].inteiro(), 260);

    const db::Recordset posicao = consultar("SELECT * FROM os_orca_posicao WHERE NR_OS = 8407");
    EXPECT_EQ(posicao["SIT_ORCA"].inteiro(), 1);
    EXPECT_EQ(posicao["CF_STEC"].inteiro(), oficina::SUPERVISOR);
    EXPECT_EQ(posicao["DT_ORCA"].data(), QDate(2024, 3, 5));
    EXPECT_EQ(posicao["HR_ORCA"].texto(), "10:00:00");
    // These two columns hold the technician who began and who ended the budget. The supervisor's
    // stamp must leave them alone, because the check on who may conclude compares the user with
    // them.
    EXPECT_EQ(posicao["CF_ITOR"].inteiro(), 7);
    EXPECT_EQ(posicao["CF_FTOR"].inteiro(), 7);

    EXPECT_EQ(sps(8407), 374);
    const db::Recordset fluxo = consultar("SELECT * FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = 8407");
    EXPECT_EQ(fluxo["COMENTARIO"].texto(), "ORCA PRONTO -AG INFORMAR");
    EXPECT_EQ(fluxo["SPS"].inteiro(), 374);
    EXPECT_EQ(fluxo["PSE"].inteiro(), 640);
    EXPECT_EQ(fluxo["CFS"].inteiro(), 544);
    EXPECT_EQ(fluxo["CUS"].inteiro(), 7);
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 8407"), 0);

    // back to the search, cleared
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(o.visivel("FRAOPCAO"));
    EXPECT_EQ(o.TXTVLMAOOBRA->text(), "");
    EXPECT_EQ(o.LBLOpfi->text(), "");
    EXPECT_EQ(o.LBLPrzE->text(), "");
}

// Another account's budget goes to the customer too (374), and the order without a workflow row
// gets its first.
TEST_F(OrcaSupervisor, AnotherAccountsBudgetGoesToTheCustomerAndGetsItsFirstWorkflowRow)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008419", "80", "0", "IMEDIATO");
    // This type fixes its own operation, so none is chosen and the conclusion does not ask for
    // one. The operation's code stays null in the stored budget, and the due date is 30 days from
    // 5 March.
    escolherTexto(o, "CMBTIPO_OPFI", "BOLETO 30");
    mensagens.esperar(gravada(8419), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    const db::Recordset orca = consultar("SELECT * FROM os_orca WHERE NR_OS = 8419");
    EXPECT_EQ(orca["vFAT"].decimal(), Decimal(80));
    EXPECT_EQ(orca["vPECA"].decimal(), Decimal(0));
    EXPECT_EQ(orca["PrzE"].inteiro(), 999);
    EXPECT_EQ(orca["DT_VCTO"].data(), QDate(2024, 4, 4));
    EXPECT_TRUE(orca["OPFI"].ehNulo());
    EXPECT_EQ(sps(8419), 374);
    const db::Recordset fluxo = consultar("SELECT * FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = 8419");
    // With no row the columns read below would have nothing to give, so the test stops here if the
    // workflow row was not created.
    ASSERT_FALSE(fluxo.eof());
    EXPECT_EQ(fluxo["CFS"].inteiro(), 84);
    EXPECT_TRUE(fluxo["COMENTARIO"].ehNulo());
    // the row waits where the unit went: the customer's answer
    EXPECT_EQ(fluxo["SPS"].inteiro(), 374);
    EXPECT_EQ(fluxo["PSE"].inteiro(), 640);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// The cases build on each other: each is refused for one gap, and its correction leads to the
// next. Their order is the order in which the save checks the fields, so a check added or moved in
// the program needs its case at the same place here.
TEST_F(OrcaSupervisor, AnIncompleteConclusionIsRefusedAtItsFirstGapAndWritesNothing)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = abrir();
    pesquisar(o, "P008407");
    // Order 8407 comes with both texts filled from the technician's budget, so they are emptied to
    // make the first two gaps.
    o.TXTDEFEITO->clear();
    o.TXTDESCRSERVICO->clear();
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
    const QString ATENCAO = QStringLiteral("ATENÇÃO !");
    // A null foco means that the focus is not checked in that case, not that it must be nowhere.
    // The corrections capture the form by reference and run only after the refusal has been
    // checked, not while the table is built.
    struct Caso {
        const char* mensagem;
        int estilo;
        QString titulo;
        QWidget* foco;
        std::function<void()> corrigir;
    };
    // Several corrections set the text directly, which does not compute the totals; that leaves
    // the last gap, closed by CALCULAR_ORCAMENTO. The term takes two steps, since its text and its
    // days are checked separately. An empty discount is refused here although it counts as 0 in
    // the values, so 0,00 has to be written.
    const Caso casos[] = {
        {"FAVOR INFORMAR O DEFEITO DETECTADO PELO TECNICO",
         OK_SOMENTE,
         {},
         nullptr,
         [&] { o.TXTDEFEITO->setText("FONTE EM CURTO"); }},
        {"FAVOR INFORMAR A DESCRIÇÃO DO SERVIÇO",
         OK_SOMENTE,
         {},
         o.TXTDESCRSERVICO,
         [&] { digitar(o, "TXTDESCRSERVICO", "TROCA DO Q3 E FUSIVEL"); }},
        {"FAVOR INFORMAR O VALOR DA MÃO DE OBRA", OK_SOMENTE, {}, nullptr, [&] { o.TXTVLMAOOBRA->setText("100"); }},
        // a term written without being chosen has no days yet
        {"FAVOR INFORMAR O PRAZO DE ENTREGA", OK_SOMENTE, {}, nullptr, [&] { o.CMBPRAZO->setTextValue("30 DIAS"); }},
        {"FAVOR INFORMAR O PRAZO DE ENTREGA", OK_SOMENTE, {}, nullptr, [&] { o.LBLPrzE->setText("30"); }},
        {"FAVOR INFORMAR O VALOR DE DESCONTO", OK_SOMENTE, {}, nullptr, [&] { o.TXTDESCONTO->setText("0,00"); }},
        {"FAVOR INFORMAR O TIPO DE PAGAMENTO !", OK_SOMENTE | INFORMACAO, ATENCAO, o.CMBTIPO_OPFI,
         [&] { escolherTexto(o, "CMBTIPO_OPFI", "FATURADO"); }},
        {"FAVOR INFORMAR A FORMA DE PAGAMENTO !", OK_SOMENTE | INFORMACAO, ATENCAO, o.CMBFORMA_OPFI,
         [&] { escolherTexto(o, "CMBFORMA_OPFI", "FATURA 28 DDL"); }},
        {"FAVOR INFORMAR A COBRANÇA !", OK_SOMENTE | INFORMACAO, ATENCAO, o.CMBOPERACAO_FINANCEIRA,
         [&] { escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "BOLETO BANCARIO"); }},
        {"FAVOR FINALIZAR O ORÇAMENTO !", OK_SOMENTE | INFORMACAO,
         QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"), nullptr, [&] { o.CALCULAR_ORCAMENTO(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        mensagens.esperar(QString::fromUtf8(c.mensagem), c.estilo, c.titulo);
        clicar(o, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        // A refusal leaves the form in CONCLUIR with its data, so the user can correct it and save
        // again without a new search.
        EXPECT_EQ(o.LBLPROCESSO->text(), "CONCLUIR");
        if (c.foco) {
            EXPECT_EQ(o.controleComFoco(), c.foco);
        }
        // Counting the row whose total is still null proves two things at once: the budget exists
        // and the refused save put no value in it. A count of 0 would mean that it was written or
        // has vanished.
        EXPECT_EQ(contar("os_orca", "NR_OS = 8407 AND vFAT IS NULL"), 1);
        EXPECT_EQ(sps(8407), 260);
        c.corrigir();
    }
    mensagens.esperar(gravada(8407), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_EQ(sps(8407), 374);
    const db::Recordset orca = consultar("SELECT * FROM os_orca WHERE NR_OS = 8407");
    // Labour 100 plus parts 50 less a discount of 0. The due date below comes from the chosen
    // form, 28 days after 5 March.
    EXPECT_EQ(orca["vFAT"].decimal(), Decimal(150));
    EXPECT_EQ(orca["fOPFI"].inteiro(), 1401);
    EXPECT_EQ(orca["DT_VCTO"].data(), QDate(2024, 4, 2));
    // the supervisor's description is the one stored only when the budget is created
    EXPECT_EQ(orca["DESCRICAO_SERVICO"].texto(), "TROCA DO Q3");
}

// A discount above the service and the parts would store a negative total: the conclusion is
// refused and nothing is written; a discount of the whole value is taken.
TEST_F(OrcaSupervisor, ADiscountAboveWhatItDiscountsIsRefused)
{
    // The limit is the total itself: it may reach zero but not fall below it. 12 - 20 gives -8 and
    // is refused, 12 - 12 gives 0 and passes, and 12 + 50 - 62,01 misses by a single cent. With no
    // labour and no parts even 0,01 is too much.
    for (const auto& [maoObra, pecas, desconto, acima] : {std::tuple{"12", "", "20", true},
                                                          {"12", "", "12", false},
                                                          {"12", "50,00", "62,01", true},
                                                          {"12", "50,00", "62", false},
                                                          {"", "", "0,01", true}}) {
        const service::ValoresOrcamento v = service::CALCULAR_VALORES_ORCAMENTO(maoObra, "", pecas, desconto, "");
        EXPECT_EQ(service::DESCONTO_ACIMA_DO_ORCAMENTO(v), acima) << maoObra << " " << pecas << " " << desconto;
    }

    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008419", "12", "20", "IMEDIATO");
    escolherTexto(o, "CMBTIPO_OPFI", "BOLETO 30");
    mensagens.esperar(QStringLiteral("O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DO ORÇAMENTO"));
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "VER");
    EXPECT_TRUE(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 8419")["vFAT"].ehNulo());
    EXPECT_EQ(contar("fluxo_trabalho", "CTRL = 'OS' AND NR_CTRL = 8419"), 0);

    // The text is changed without leaving the box, and the stored total is still the new one, 12 -
    // 12 = 0. The save therefore computes from the boxes as they stand and does not trust the
    // labels filled earlier.
    o.TXTDESCONTO->setText("12,00");
    mensagens.esperar(gravada(8419), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_EQ(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 8419")["vFAT"].decimal(), Decimal(0));
}

// A labour value pasted as "12a" is neither 12 nor 0: leaving the box and the save both tell the
// value message with the focus on the box, and nothing is written until it is a number.
TEST_F(OrcaSupervisor, APastedLabourThatIsNoNumberIsRefusedAndNothingIsStored)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008419", "100", "10", "IMEDIATO");
    escolherTexto(o, "CMBTIPO_OPFI", "BOLETO 30");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    o.TXTVLMAOOBRA->clear();
    colar(o, "TXTVLMAOOBRA", QStringLiteral("12a"));
    // One click brings the message twice, because it first takes the focus out of the box and then
    // runs the save. Both have to be announced, so the same line stands here two times on purpose.
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO);
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(o.controleComFoco(), o.TXTVLMAOOBRA);
    // The refused text stays as it was pasted, so the user sees what to correct. Cutting it to 12
    // would store a value nobody entered.
    EXPECT_EQ(o.TXTVLMAOOBRA->text(), "12a");
    EXPECT_TRUE(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 8419")["vFAT"].ehNulo());
    EXPECT_EQ(contar("fluxo_trabalho", "CTRL = 'OS' AND NR_CTRL = 8419"), 0);

    o.TXTVLMAOOBRA->setText("12,00");
    mensagens.esperar(gravada(8419), INFORMACAO);
    clicar(o, "BtSalvar");
    // Labour 12 less the discount of 10 typed at the start; order 8419 has no parts.
    EXPECT_EQ(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 8419")["vFAT"].decimal(), Decimal(2));
}

// Makes the workflow write fail and checks that the budget's values, the stamp and the status are
// all rolled back with it. These have to share one transaction: a write moved out of it would
// survive the failure and be found by the last three checks.
TEST_F(OrcaSupervisor, AConclusionIsAllOrNothingAndOnlyWhileTheOrderStandsAt260)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008407", "100", "10", "30 DIAS");
    escolherTexto(o, "CMBTIPO_OPFI", "A VISTA");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "DINHEIRO ESPECIE");
    // Both triggers are needed because the workflow is written either by an update, when the order
    // already has its row, or by an insert when it has none. Blocking both makes the failure
    // independent of the order's data.
    for (const char* momento : {"INSERT", "UPDATE"})
        executar(QStringLiteral("CREATE TRIGGER fluxo_supervisor_preso_%1 BEFORE %1 ON fluxo_trabalho FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fluxo preso'")
                     .arg(QString::fromLatin1(momento)));
    // Creating a trigger commits in MySQL and no rollback takes it away, so it has to be dropped
    // by hand. The destructor does this however the test ends, even after a failed check or an
    // exception; otherwise the triggers would stop the workflow writes of later tests.
    struct Remover {
        ~Remover()
        {
            executar("DROP TRIGGER IF EXISTS fluxo_supervisor_preso_INSERT");
            executar("DROP TRIGGER IF EXISTS fluxo_supervisor_preso_UPDATE");
        }
    } remover;
    mensagens.esperarRelatorioErro(1, "K-0084-00048", "GRAVAR_FLUXO_TRABALHO");
    // A database error is not an ordinary refusal: it is reported with its code and then ends the
    // program, which the tests see as this exception. The form must not be used afterwards, so the
    // checks below read the database only.
    EXPECT_THROW(clicar(o, "BtSalvar"), ProgramaEncerrado);
    EXPECT_EQ(sps(8407), 260);
    EXPECT_EQ(contar("os_orca", "NR_OS = 8407 AND vFAT IS NULL"), 1);
    EXPECT_EQ(contar("os_orca_posicao", "NR_OS = 8407 AND CF_STEC IS NULL"), 1);
}

TEST_F(OrcaSupervisor, AnOrderAnotherWorkstationMovedIsNotConcludedAgain)
{
    KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008407", "100", "10", "30 DIAS");
    escolherTexto(o, "CMBTIPO_OPFI", "A VISTA");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "DINHEIRO ESPECIE");
    // The status changes after the form has read the order and before the save, so the screen
    // still holds 260. The save has to compare with the database and not with its own label, or it
    // would conclude the order a second time.
    executar("UPDATE os_arquivo_posicao SET SPS = 374 WHERE NR_OS = 8407");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("os_orca", "NR_OS = 8407 AND vFAT IS NULL"), 1);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// Two supervisors conclude the budget of an order whose account keeps its status: the second save
// finds the budget changed since its screen read it and is refused with the guard's message.
TEST_F(OrcaSupervisor, TheSecondOfTwoSavesOfOneBudgetIsRefusedWhenTheStatusDoesNotMove)
{
    struct Caso {
        // Names the case in the trace, so a failure tells which of the two writes slipped through.
        const char* nome;
        const char* outra;  // what the other workstation wrote meanwhile
    };
    const Caso casos[] = {
        {"another supervisor's conclusion", "UPDATE os_orca SET vSERV = 55, vFAT = 55 WHERE NR_OS = 8419"},
        {"the technician's texts", "UPDATE os_orca SET DEFEITO_TECNICO = 'OUTRO' WHERE NR_OS = 8419"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008419", "80", "0", "IMEDIATO");
        escolherTexto(o, "CMBTIPO_OPFI", "BOLETO 30");
        // CONCAT_WS leaves out null columns, so before any conclusion this text holds the
        // technician's defect alone, and after the first case's write it is 55, 55 and the defect
        // joined by bars.
        const QString antes =
            consultar("SELECT CONCAT_WS('|', vSERV, vFAT, DEFEITO_TECNICO) FROM os_orca WHERE NR_OS = 8419")
                .campo(0)
                .textoBruto();
        executar(QString::fromLatin1(c.outra));
        const QString outra =
            consultar("SELECT CONCAT_WS('|', vSERV, vFAT, DEFEITO_TECNICO) FROM os_orca WHERE NR_OS = 8419")
                .campo(0)
                .textoBruto();
        // Makes sure that the other workstation's write really changed the row. An update to the
        // values already there would leave nothing for the guard to notice, and the test would
        // prove nothing.
        EXPECT_NE(outra, antes);
        mensagens.limpar();
        mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(o, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        // the other save stands, nothing of this one was written
        EXPECT_EQ(consultar("SELECT CONCAT_WS('|', vSERV, vFAT, DEFEITO_TECNICO) FROM os_orca WHERE NR_OS = 8419")
                      .campo(0)
                      .textoBruto(),
                  outra);
        // The stamp, the workflow row and the status are checked as well as the budget, since a
        // save refused halfway could have left one of them behind. The status alone shows nothing
        // of the conflict: it stands at 260 the whole time.
        EXPECT_EQ(contar("os_orca_posicao", "NR_OS = 8419 AND CF_STEC IS NOT NULL"), 0);
        EXPECT_EQ(contar("fluxo_trabalho", "CTRL = 'OS' AND NR_CTRL = 8419"), 0);
        EXPECT_EQ(sps(8419), 260);
        EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    }
}

// ---------------------------------------------------------------------------------------------
// The rules

TEST_F(OrcaSupervisor, TheValuesAreExactDecimalsOfTheTextsShown)
{
    struct Caso {
        const char *maoObra, *terceirizacao, *pecas, *desconto, *oc;
        const char *servico, *total, *excedente;
    };
    // The point groups thousands and the comma starts the decimals, so 1.234,5 is 1234.5. 0,10 +
    // 0,20 has to be exactly 0.3, which binary floating point does not give. In the last case a
    // purchase order of 120 leaves 150 - 120 = 30, while the total stays 150.
    const Caso casos[] = {
        {"100", "", "50,00", "10", "", "100", "140", "150"},
        {"1.234,5", "", "0,00", "", "", "1234.5", "1234.5", "1234.5"},
        {"0,10", "0,20", "0,00", "", "", "0.3", "0.3", "0.3"},
        {"100", "", "50,00", "200,5", "", "100", "-50.5", "150"},
        {"100", "", "50,00", "", "120,00", "100", "150", "30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.maoObra);
        const auto v = service::CALCULAR_VALORES_ORCAMENTO(c.maoObra, c.terceirizacao, c.pecas, c.desconto, c.oc);
        EXPECT_EQ(v.SERVICO, Decimal::dePonto(c.servico));
        EXPECT_EQ(v.TOTAL, Decimal::dePonto(c.total));
        EXPECT_EQ(v.EXCEDENTE_OC, Decimal::dePonto(c.excedente));
    }
}

TEST_F(OrcaSupervisor, ATypedValueThatIsNoNumberIsRefusedNeverTakenAsZeroOrItsDigits)
{
    // labour, outsourcing, parts, discount, purchase-order value: one of them no number
    const std::array<const char*, 5> casos[] = {
        {"ABC", "", "", "", ""},          {"12a", "", "50,00", "", ""}, {"100", "", "", "1O", ""},
        {"100", "", "", "", "1.2.3,4,5"}, {"100", "x", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c[0]) + "|" + c[1] + "|" + c[3] + "|" + c[4]);
        EXPECT_THROW(service::CALCULAR_VALORES_ORCAMENTO(c[0], c[1], c[2], c[3], c[4]),
                     plataforma::regras::ValorRecusado);
    }
}

TEST_F(OrcaSupervisor, TheDeliveryTermTextGivesItsDays)
{
    // The text gives two numbers: the code that is stored and the days added to today. They differ
    // only for IMEDIATO, stored as 999 with 0 days; a text without a number, such as A COMBINAR,
    // gives 0 for both, which the conclusion treats as no term.
    const std::tuple<const char*, long long, long long> casos[] = {
        {"IMEDIATO", 999, 0}, {"30 DIAS", 30, 30}, {"120 DIAS", 120, 120}, {"5 DIAS", 5, 5}, {"A COMBINAR", 0, 0},
    };
    for (const auto& [texto, przE, dias] : casos) {
        const auto p = service::LER_PRAZO_ENTREGA(QString::fromLatin1(texto));
        EXPECT_EQ(p.PrzE, przE) << texto;
        EXPECT_EQ(p.DIAS, dias) << texto;
    }
}

// The budget goes to the customer whatever the order's account; an order without one is refused,
// saying what to do.
TEST_F(OrcaSupervisor, EveryAccountsBudgetMovesTo374AndAnOrderWithoutOneIsRefused)
{
    // An empty account and 7A are the two ways of having no usable account, and neither may fall
    // back to 374 by default.
    const std::pair<const char*, std::optional<long long>> casos[] = {
        {"7", 374}, {"13", 374}, {"19", 374}, {"21", 374}, {"", std::nullopt}, {"7A", std::nullopt},
    };
    for (const auto& [conta, sps] : casos) {
        EXPECT_EQ(service::PROXIMO_STATUS_SUPERVISOR(conta), sps) << conta;
        const auto recusa = service::RECUSA_CONCLUSAO_SUPERVISOR(QString::fromLatin1(conta), QStringLiteral("260"));
        // The next status and the refusal have to agree: an account without a next status must be
        // refused, and one with it must not. If they drifted apart, a budget could pass the check
        // and then have no status to go to.
        EXPECT_EQ(recusa.has_value(), !sps.has_value()) << conta;
        if (recusa) {
            EXPECT_TRUE(recusa->contains(QStringLiteral("NADA FOI GRAVADO"))) << recusa->toStdString();
        }
    }
}

TEST_F(OrcaSupervisor, TheOutsourcingChecksUseTheOrdersNewestLiveExternalRepair)
{
    // For 8407 the newest repair, 9102, stands at 380 and the older one at 387. For 8419 the
    // newest row, 9105, is marked X and does not count, so 9104 at 387 decides. Taking the oldest
    // row, or one marked X, would reverse the results below.
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, SPS, SIT_REG) VALUES (9101, 8407, 387, 'E'), "
        "(9102, 8407, 380, 'E'), (9103, 8419, 380, 'E'), (9104, 8419, 387, 'E'), (9105, 8419, 380, 'X')");
    struct Caso {
        long long os;
        const char *servico, *terceirizacao;
        const char* mensagem;  // none: passes
    };
    // Without an outsourcing value the repair's status does not matter. With 500,00 the limit is
    // 20%, that is 100,00, and a service of exactly 100,00 is still refused. At 600,00 that rule
    // passes and the status decides: 387 is refused and 380 goes through. The value rule is tested
    // first, as the third case shows.
    const Caso casos[] = {
        {8419, "100,00", "", nullptr},
        {8419, "100,00", "0,00", nullptr},
        {8419, "100,00", "500,00", "O Valor de Serviço não Poderá ser Menor ou \rIgual a 20% do Vl. da Tercerização !"},
        {8419, "600,00", "500,00",
         "FAVOR PROVIDENCIAR O TERMINO DO ORÇAMENTO DA TERCERIZAÇÃO PARA PROSSEGUIR COM O ORÇAMENTO"},
        {8407, "600,00", "500,00", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.os);
        const auto r = service::VERIFICAR_TERCEIRIZACAO(c.os, c.servico, c.terceirizacao);
        EXPECT_EQ(r ? r->MENSAGEM : QString(), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
}

// Calls the writers directly, without the form, for an order that has no budget row yet. The first
// call creates the row and the second updates it, which shows what is fixed at creation and what
// each conclusion replaces.
TEST_F(OrcaSupervisor, AConclusionWithoutABudgetCreatesItAndStoresItsValuesAndEveryPaymentColumn)
{
    service::ConclusaoOrcamento c;
    c.NR_OS = QStringLiteral("8403");
    c.DEFEITO_TECNICO = QStringLiteral("SEM IMAGEM");
    c.DESCRICAO_SERVTEC = QStringLiteral("TROCA DO LCD");
    // The quotes inside the text have to arrive in the table unchanged, which fails if the text is
    // pasted into the SQL statement instead of being bound or escaped.
    c.DESCRICAO_SERVICO = QStringLiteral("TROCA DO LCD 'ORIGINAL'");
    // An untouched mask reads as underscores and not as an empty text, so the writer has to turn
    // it into null. The blank due date further down follows the same rule.
    c.HR_TPRV = QStringLiteral("__:__");
    c.vSERV = Decimal(200);
    c.vFAT = Decimal(200);
    c.PrzE = QStringLiteral("30");
    c.fOPFI = QStringLiteral("1401");
    c.Tpar = QStringLiteral("1");
    c.DT_VCTO = QStringLiteral("02/04/2024");
    service::GRAVAR_OS_ORCA_SUPERVISOR(c);
    db::Recordset orca = consultar("SELECT * FROM os_orca WHERE NR_OS = 8403");
    EXPECT_EQ(orca["OTEC"].texto(), "SIM");
    EXPECT_EQ(orca["SIT_ORCA"].texto(), "E");
    EXPECT_EQ(orca["CF_ETEC"].inteiro(), oficina::SUPERVISOR);
    EXPECT_EQ(orca["DESCRICAO_SERVICO"].texto(), "TROCA DO LCD 'ORIGINAL'");
    EXPECT_TRUE(orca["HR_TPRV"].ehNulo());
    EXPECT_EQ(orca["vFAT"].decimal(), Decimal(200));
    EXPECT_EQ(orca["fOPFI"].inteiro(), 1401);
    EXPECT_TRUE(orca["vTERZ"].ehNulo());

    // a later conclusion of another type leaves no code of this one
    c.fOPFI.clear();
    c.OPFI = QStringLiteral("41");
    c.DT_VCTO = QStringLiteral("__/__/____");
    c.DESCRICAO_SERVICO = QStringLiteral("OUTRA");
    service::GRAVAR_OS_ORCA_SUPERVISOR(c);
    orca = consultar("SELECT * FROM os_orca WHERE NR_OS = 8403");
    EXPECT_TRUE(orca["fOPFI"].ehNulo());
    EXPECT_EQ(orca["OPFI"].inteiro(), 41);
    EXPECT_TRUE(orca["DT_VCTO"].ehNulo());
    EXPECT_EQ(orca["DESCRICAO_SERVICO"].texto(), "TROCA DO LCD 'ORIGINAL'");
    EXPECT_EQ(contar("os_orca", "NR_OS = 8403"), 1);

    service::GRAVAR_OS_ORCA_POSICAO_SUPERVISOR(QStringLiteral("8403"));
    const db::Recordset posicao = consultar("SELECT * FROM os_orca_posicao WHERE NR_OS = 8403");
    EXPECT_EQ(posicao["SIT_ORCA"].inteiro(), 1);
    EXPECT_EQ(posicao["CF_STEC"].inteiro(), oficina::SUPERVISOR);
    // No technician worked on this budget, so the supervisor's stamp must not fill the
    // technician's columns with a code of its own.
    EXPECT_TRUE(posicao["CF_ITOR"].ehNulo());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The demo installation

class OrcaSupervisorDemo : public suporte::Teste {
protected:
    // Builds on the general fixture and not on the workshop's, so the data are those of the demo
    // installation and the day is not fixed here. Tests on it should not expect particular dates,
    // as the ones below do not.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(OrcaSupervisorDemo, TheDemoUserConcludesABudgetFromTheSupervisorDesk)
{
    clicar(tela<core::ABERTURA>(), "MNU_SUPERVISOR_TECNICO");
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), "BTORCA");
    KORVANTE_FRMORCA_SUPERVISORTEC& o = tela<KORVANTE_FRMORCA_SUPERVISORTEC>();
    EXPECT_EQ(o.LBLSELECAO->text(), "ORCAMENTO STEC");

    // The control is looked up and not cut into an order number: P882620 is order 88262 and
    // P882610 is order 88261. This first order is only shown and cancelled, which also proves that
    // the second search starts clean.
    digitar(o, "TXTNUMERO", "P882620");
    teclar(o, "TXTNUMERO", 13);
    EXPECT_EQ(o.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
    clicar(o, "BTCANCELAR");

    digitar(o, "TXTNUMERO", "P882610");
    teclar(o, "TXTNUMERO", 13);
    EXPECT_EQ(o.LBLvPECA->text(), "50,00");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    digitar(o, "TXTVLMAOOBRA", "120");
    digitar(o, "TXTDESCONTO", "5");
    sairDoCampo(o);
    escolherTexto(o, "CMBPRAZO", "10 DIAS");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
    escolherTexto(o, "CMBTIPO_OPFI", "FATURADO");
    escolherTexto(o, "CMBFORMA_OPFI", "FATURA 28 DDL");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "BOLETO BANCARIO");
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88261 GRAVADA COM SUCESSO - STATUS >> 374-ORCA PRONTO AG INFORMAR"),
        INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 88261")["SPS"].inteiro(), 374);
    // Labour 120 plus parts 50 less the discount of 5.
    EXPECT_EQ(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 88261")["vFAT"].decimal(), Decimal(165));
}

// A budget of an account other than 7 and 13 (P882620, account 19, at 260) goes to the customer
// as theirs do: "Salvar" stores the priced budget, moves the unit to 374 and says so; the demo's
// budget of account 7 says it as well.
TEST_F(OrcaSupervisorDemo, ABudgetOfAnyAccountGoesToTheCustomerAndTheSaveSaysSo)
{
    clicar(tela<core::ABERTURA>(), "MNU_SUPERVISOR_TECNICO");
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), "BTORCA");
    KORVANTE_FRMORCA_SUPERVISORTEC& o = tela<KORVANTE_FRMORCA_SUPERVISORTEC>();
    digitar(o, "TXTNUMERO", "P882620");
    teclar(o, "TXTNUMERO", 13);
    // Stops the test before anything is saved if the search opened another order, since the checks
    // at the end read order 88262.
    ASSERT_EQ(o.LBLOS->text(), "88262");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    digitar(o, "TXTVLMAOOBRA", "120");
    digitar(o, "TXTDESCONTO", "0");
    sairDoCampo(o);
    escolherTexto(o, "CMBPRAZO", "10 DIAS");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
    escolherTexto(o, "CMBTIPO_OPFI", "FATURADO");
    escolherTexto(o, "CMBFORMA_OPFI", "FATURA 28 DDL");
    escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "BOLETO BANCARIO");
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88262 GRAVADA COM SUCESSO - STATUS >> 374-ORCA PRONTO AG INFORMAR"),
        INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido()) << "the save says nothing";
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 88262")["SPS"].inteiro(), 374);
    EXPECT_EQ(consultar("SELECT vFAT FROM os_orca WHERE NR_OS = 88262")["vFAT"].decimal(), Decimal(120));
}

namespace {

// The supervisor's gate of budget 8407 (its technician 7, of party 700 here), for each kind of
// user and each state of his account rows: his live level must reach the supervisor's (2) and he
// must be another person than the technician who began or ended the budget.
TEST_F(OrcaSupervisor, OnlyASupervisorOtherThanTheBudgetsTechnicianConcludesIt)
{
    // Gives the technician a party number that a second user code can share, so that the rule can
    // be tested for the person and not only for the code.
    executar("UPDATE sis_srs_usuario SET cRS = 700, IDtRS = 3 WHERE CUS = 7");
    // 71 a second user code of the technician's party; 72 a technician of level 1; 73 another
    // supervisor of level 3; 74 a supervisor whose row was cancelled; 75 one whose row was deleted
    // (none stands); 76 one whose supervisor's row was replaced by a level-1 row; 77 one whose
    // level-1 row was replaced by a supervisor's
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (71, 'TECNICO SETE B', 700, 3, "
             "'E'), (72, 'TECNICO', 72, 3, 'E'), (73, 'OUTRO SUPERVISOR', 73, 3, 'E'), (74, 'S74', 74, 3, 'E'), "
             "(75, 'S75', 75, 3, 'E'), (76, 'S76', 76, 3, 'E'), (77, 'S77', 77, 3, 'E')");
    // An access level counts only while its row is live, marked E. Users 76 and 77 have one dead
    // and one live row with the levels exchanged, so taking the highest level, or the dead row,
    // gives the wrong answer for one of them.
    executar("INSERT INTO sisini_acesso (CUS, NA_SHA, SIT_REG) VALUES (71, 2, 'E'), (72, 1, 'E'), (73, 3, 'E'), "
             "(74, 2, 'X'), (76, 2, 'X'), (76, 1, 'E'), (77, 1, 'X'), (77, 2, 'E')");
    // Builds the refusal with the level in force. It is 0 for a user with no live row, whether the
    // row is marked X or is not there at all.
    const auto nivel = [](int n) {
        return QStringLiteral("A CONCLUSÃO DO ORÇAMENTO DA OS 8407 PELO SUPERVISOR TECNICO CABE A UM USUARIO DE NIVEL DE "
                              "ACESSO 2 OU ACIMA - O SEU NIVEL EM VIGOR É %1: NADA FOI GRAVADO")
            .arg(n);
    };
    const QString proprio = QStringLiteral(
        "O ORÇAMENTO DA OS 8407 FOI FEITO PELO TECNICO 7-TECNICO SETE: A CONCLUSÃO DO ORÇAMENTO DA OS 8407 PELO "
        "SUPERVISOR TECNICO CABE A OUTRA PESSOA QUE NÃO O TECNICO DO ORÇAMENTO: NADA FOI GRAVADO");
    // The first two cases have a sufficient level and are refused for being the technician's own
    // person, so level and identity are separate conditions. An empty recusa means that the user
    // may conclude.
    const struct {
        const char* quem;
        long long cus;
        QString recusa;
    } casos[] = {
        {"the budget's technician, of the supervisor's level", 7, proprio},
        {"a second user code of his party", 71, proprio},
        {"a technician of level 1", 72, nivel(1)},
        {"another supervisor", 73, ""},
        {"the desk's supervisor", 9, ""},
        {"a supervisor whose row was cancelled", 74, nivel(0)},
        {"a supervisor without a row", 75, nivel(0)},
        {"a supervisor's row replaced by a level-1 row", 76, nivel(1)},
        {"a level-1 row replaced by a supervisor's", 77, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(service::RECUSA_SUPERVISOR_ORCAMENTO("8407", c.cus).value_or(QString()), c.recusa) << c.quem;
    // the technician who only began it counts as he who ended it
    executar("UPDATE os_orca_posicao SET CF_FTOR = 72 WHERE NR_OS = 8407");
    // Technician 7 is now only the one who began the budget, while 72 ended it. User 71 shares the
    // party of 7 and is still refused, and the message names technician 7, so both columns have to
    // be compared.
    EXPECT_EQ(service::RECUSA_SUPERVISOR_ORCAMENTO("8407", 71).value_or(QString()), proprio);
}

// A supervisor whose account row was cancelled or lowered to level 1 since the desk's menu was
// shown concludes nothing: the screen's check refuses before anything is written. And where the
// check passed and another workstation changes the row before the stamp's writer runs (committed
// first, or still writing while it reads), the writer asks again and the guarded step writes
// nothing.
TEST_F(OrcaSupervisor, ASupervisorWhoseAccountFellSinceTheCheckConcludesNothing)
{
    // The level is the one the refusal must name: a cancelled row leaves 0 and a lowered one
    // leaves 1, which shows that the account is read again at that moment.
    const struct {
        const char* nome;
        const char* mudanca;
        int nivel;
    } mudancas[] = {{"cancelled", "UPDATE sisini_acesso SET SIT_REG = 'X' WHERE CUS = 9", 0},
                    {"lowered", "UPDATE sisini_acesso SET NA_SHA = 1 WHERE CUS = 9", 1}};
    const auto recusa = [](int nivel) {
        return QStringLiteral("A CONCLUSÃO DO ORÇAMENTO DA OS 8407 PELO SUPERVISOR TECNICO CABE A UM USUARIO DE NIVEL "
                              "DE ACESSO 2 OU ACIMA - O SEU NIVEL EM VIGOR É %1: NADA FOI GRAVADO")
            .arg(nivel);
    };
    // Shared by the screen part and the writer part, so both are held to the same result: status,
    // values and stamp all untouched.
    const auto nadaGravado = [this] {
        EXPECT_EQ(sps(8407), 260);
        EXPECT_EQ(contar("os_orca", "NR_OS = 8407 AND vFAT IS NULL"), 1);
        EXPECT_EQ(contar("os_orca_posicao", "NR_OS = 8407 AND CF_STEC IS NULL"), 1);
    };
    for (const auto& m : mudancas) {
        SCOPED_TRACE(m.nome);
        // on the screen
        executar("UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 2 WHERE CUS = 9");
        // The account is put back to level 2 first, because the round before left it cancelled or
        // lowered. The form is then filled in completely, so the account is the one thing left to
        // refuse.
        KORVANTE_FRMORCA_SUPERVISORTEC& o = orcar("P008407", "100", "10", "30 DIAS");
        escolherTexto(o, "CMBTIPO_OPFI", "A VISTA");
        escolherTexto(o, "CMBOPERACAO_FINANCEIRA", "DINHEIRO ESPECIE");
        executar(m.mudanca);
        mensagens.esperar(recusa(m.nivel), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(o, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        nadaGravado();
        clicar(o, "BtSair");
        // between the check and the writer
        for (const bool aoMesmoTempo : {false, true}) {
            SCOPED_TRACE(aoMesmoTempo ? "at the same moment" : "before");
            executar("UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 2 WHERE CUS = 9");
            // The first check must pass here, or the refusal below would prove nothing about the
            // second one, inside the writer.
            ASSERT_FALSE(service::RECUSA_SUPERVISOR_ORCAMENTO("8407", 9));
            // Starts as true so that the check below can succeed only if the guarded step ran and
            // returned false itself.
            bool gravado = true;
            mensagens.esperar(recusa(m.nivel), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            suporte::aoRedor(aoMesmoTempo, [&] { executar(m.mudanca); }, [&] {
                // The writer runs inside the guarded step because its refusal has to become a
                // message and a false result, with the writes undone, instead of ending the
                // program as a database error does.
                gravado = core::PASSO_GUARDADO([] { service::GRAVAR_OS_ORCA_POSICAO_SUPERVISOR("8407"); });
            });
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_FALSE(gravado);
            nadaGravado();
        }
    }
}

}  // namespace
