// The shipment billing screen as the billing staff reach it: from the main window's "RMX", the
// send process with its refused-protocol block, the customer and the incoming invoice, the units
// listed and marked; its right-click menu; and the clicks it ignores.

#include <QLabel>
#include "rmx_teste.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"

#include "core/ABERTURA.h"

#include "platform/globais.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

// Gives the tests their shared steps; the members are protected because TEST_F derives a class
// from this one for each test. The helpers read GRIDDADOS by position: row 0 is the heading,
// column 0 the mark and column 7 the service order number, so a change in the grid's columns has
// to be followed here.
class TelaRmx : public rmx::Teste {
protected:
    // Clicks the entry on the main window, then fetches the screen from Registro by name. The
    // static_cast is not checked at run time, so the name must remain that of this class. Tests
    // that close the screen with BTSAIR and go on call this again instead of keeping the old
    // reference.
    FATLOG_FRMFATSERV_RMX& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    // The send chosen (no refused protocol in the way).
    FATLOG_FRMFATSERV_RMX& envio()
    {
        // A test that expects a message box while the process is being chosen cannot start from
        // here: it calls abrir(), registers the message, and only then chooses the send itself.
        FATLOG_FRMFATSERV_RMX& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::ENVIO));
        return t;
    }

    // Types the invoice number and then leaves the field, so what the screen does on leaving it
    // has run before the caller reads the grid. The callers choose the customer first.
    static void nota(FATLOG_FRMFATSERV_RMX& t, const char* numero)
    {
        digitar(t, QStringLiteral("TXTNR_NFE"), QString::fromLatin1(numero));
        sairDoCampo(t);
    }

    // Finds a unit's row by its order number, so the tests do not depend on fixed row positions.
    // The scan starts at 1 to skip the heading and returns the first match.
    static int linhaDaOs(const FATLOG_FRMFATSERV_RMX& t, const char* os)
    {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 7) == QLatin1String(os)) return r;
        // ADD_FAILURE records the failure without leaving the function, which the fatal macros
        // cannot do here because they need a void return. The 0 that follows is the heading row,
        // so a later click with it lands where no unit stands.
        ADD_FAILURE() << "unit not listed: " << os;
        return 0;
    }

    // Keeps the grid's own row order and any repeated number, so comparing the result with a
    // literal list also checks the sorting and that no unit is listed twice. A grid with its
    // heading alone gives an empty list.
    static QStringList ordens(const FATLOG_FRMFATSERV_RMX& t)
    {
        QStringList r;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) r << t.GRIDDADOS->TextMatrix(l, 7);
        return r;
    }

    // Uses isVisibleTo instead of isVisible because most tests never show the window: it tells
    // whether the button would appear if the screen were shown. The names come out in the order of
    // the list below, not by position on the screen.
    static QStringList botoesVisiveis(const FATLOG_FRMFATSERV_RMX& t)
    {
        QStringList r;
        for (Botao* b : {t.BTCONFIRMAR, t.BtConcluir, t.BtSalvar, t.BTRECUSAR, t.BTESTORNAR, t.BTREIMPRIMIR,
                         t.BTPESQUISAR, t.BtAbortar, t.BTCANCELAR, t.BTSAIR})
            if (b->isVisibleTo(&t)) r << b->objectName();
        return r;
    }
};

TEST_F(TelaRmx, OpensFromTheMainWindowAndSwitchesByItsRightClickMenu)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("RMX - PROTOCOLO REMESSA MATERIAL PARA EXPEDIÇÃO"));
    EXPECT_EQ(t.legenda("LBLPRC"), "97701");
    EXPECT_EQ(t.legenda("LBLMDADOS"), QStringLiteral("FATURAMENTO SERVIÇO-RMX"));
    // The parentheses around the braced list keep its comma from being read as a separator of
    // macro arguments; the one-entry lists further down do without them.
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")),
              (QStringList{QString::fromUtf8(rmx::ENVIO), QString::fromUtf8(rmx::RECUSADO)}));
    EXPECT_EQ(botoesVisiveis(t), QStringList{"BTSAIR"});
    // Opening leaves one 'E' row under the procedure that LBLPRC shows. The switch below brings
    // the count to two and leaving the screen brings it to zero, so the exit has to settle both
    // rows and not just the latest one.
    EXPECT_EQ(contar("zxtemp_log", "PRC = 97701 AND SIT_REG = 'E'"), 1);

    // The choice is registered before the right click (button 2) that opens the menu, because the
    // menu takes its answer while that click is being handled.
    menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_ESTORNAR"));
    clicarFundo(t, 2);
    EXPECT_EQ(t.legenda("LBLPRC"), "97799");
    EXPECT_EQ(t.legenda("LBLOUTROFORM"), "ESTORNAR");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{"9236-ESTORNAR RMX"});
    EXPECT_EQ(contar("zxtemp_log", "SIT_REG = 'E'"), 2);  // a new form-log row at every start
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9236-ESTORNAR RMX"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(contar("zxtemp_log_PSE"), 0);  // no process log under the maintenance procedure

    // a protocol number takes digits only
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("abç12"));
    // The letters, the non-ASCII ç among them, are dropped while the digits typed after them stay,
    // so a refused key does not spoil the rest of the entry.
    EXPECT_EQ(t.legenda("TXTRMX"), QStringLiteral("12"));

    clicar(t, QStringLiteral("BTSAIR"));
    EXPECT_EQ(contar("zxtemp_log", "SIT_REG = 'E'"), 0);
}

// Each entry of the right-click menu shows its mode: the help names it and what to choose, not
// only the list of processes changing under it.
TEST_F(TelaRmx, EachRightClickEntryNamesTheModeItSwitchedTo)
{
    // The modo texts carry accents and are decoded as UTF-8 below, whereas the item names are
    // plain ASCII and can go through fromLatin1. Reading modo as Latin-1 would garble words such
    // as REIMPRESSÃO.
    const struct {
        const char* item;
        const char* modo;
        QStringList processos;
    } casos[] = {
        {"MNU_RMX_ESTORNAR", "MODO ESTORNAR RMX: SELECIONE O PROCESSO DE ESTORNO NA LISTA E INFORME O PROTOCOLO RMX",
         {"9236-ESTORNAR RMX"}},
        {"MNU_RMX_REIMPRIMIR",
         "MODO REIMPRIMIR RMX: SELECIONE NA LISTA A REIMPRESSÃO DO PROTOCOLO OU DAS ETIQUETAS E INFORME O PROTOCOLO RMX",
         {"3381-REIMPRIMIR PROTOCOLO RMX", "3382-REIMPRIMIR ETIQUETAS RMX"}},
        {"MNU_RMX_REPARO",
         "MODO MANUTENÇÃO RMX: SELECIONE O PROCESSO DE MANUTENÇÃO NA LISTA E INFORME O PROTOCOLO RMX",
         {QStringLiteral("3383-MANUTENÇÃO RMX")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        FATLOG_FRMFATSERV_RMX& t = abrir();
        // Checked before the switch so that the later comparison proves a change, and so that the
        // mode of the previous pass is seen not to carry over to a newly opened screen.
        EXPECT_EQ(t.legenda("LBLAJUDA"), billing::AJUDA_INICIAR_RMX);
        menus.escolher(QStringLiteral("MNU_RMX"), QString::fromLatin1(c.item));
        clicarFundo(t, 2);
        // The tail is common to the three modes, so the table holds only what differs. It tells
        // the user to leave and open the screen again to get back to sending, as the loop itself
        // does between its cases.
        EXPECT_EQ(t.legenda("LBLAJUDA"), QString::fromUtf8(c.modo) +
                                             QStringLiteral(" - PARA ENVIAR MATERIAL, SAIA E ABRA O RMX DE NOVO PELO MENU"));
        EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), c.processos);
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

TEST_F(TelaRmx, AProtocolRefusedBeforeTodayBlocksTheSendAndOneOfTodayOnlyWarns)
{
    // The refusal dates are computed from the application's current day, so the cases keep their
    // meaning whatever day the test runs.
    const QDate hoje = sistema::hoje();
    const QString bloqueio =
        QStringLiteral("POR FAVOR RECEBA O RMX RECUSADO ,PARA DEPOIS EFETUAR NOVA REMESSA , RMX RECUSADO >");
    const QString aviso = QStringLiteral(
        "EXISTE RMX RECUSADO NO SISTEMA ,POR FAVOR RECEBA O RMX PARA O SISTEMA NÃO BLOQUEAR ,APOS 1 DIA O SISTEMA "
        "BLOQUEIA A EMISSÃO E SO LIBERA APOS A DEFINIÇÃO DO RMX RECUSADO,POR FAVOR VERIFIQUE , RMX RECUSADO >");
    // comeca tells whether the send begins in spite of the message: false for the block, true for
    // the mere warning.
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, QDate>> recusados;
        QString mensagem;
        bool comeca;
    };
    // The first case inserts 811 of today before 810 of yesterday and expects the block to name
    // 810. A check that stopped at the first row would only warn about 811 and let the send begin.
    const Caso casos[] = {
        {"today's listed first, yesterday's blocks", {{811, hoje}, {810, hoje.addDays(-1)}}, bloqueio + "810", false},
        {"only today's", {{811, hoje}}, aviso + "811", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs the table to itself: yesterday's 810 left over from the first case would
        // block the second one too.
        executar("DELETE FROM DEREC_RMX");
        for (const auto& [numero, data] : c.recusados)
            executar("INSERT INTO DEREC_RMX (RMX, CUS, SPS, DT_RRNC, SIT_REG) VALUES (?, 7, 473, ?, 'E')",
                     {numero, data});
        FATLOG_FRMFATSERV_RMX& t = abrir();
        // Registered before the choice, since the box comes up while the choice is being handled.
        mensagens.esperar(c.mensagem);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::ENVIO));
        // The process number is set in both cases, so it does not tell a blocked send from a begun
        // one; the customer frame on the next line does.
        EXPECT_EQ(t.legenda("LBLPSE"), "1220");
        EXPECT_EQ(t.FRARAZAOSOCIAL->isVisibleTo(&t), c.comeca);
        if (c.comeca) {
            EXPECT_EQ(t.CMBNOME_DEPTO->text(), QStringLiteral("EXPEDIÇÃO"));
            EXPECT_EQ(itensCombo(t, QStringLiteral("CMBNOME_SETOR")), (QStringList{"EXPEDIÇÃO A", "EXPEDIÇÃO B"}));
            // Once the send has begun the process list is locked. The test that moves on to
            // another process clicks BTCANCELAR first.
            EXPECT_FALSE(t.CMBSEL->isEnabled());
        }
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

// The department and sector caption stands over both combos, each word over its own combo, in
// the font the label is drawn in.
TEST_F(TelaRmx, TheDepartmentAndSectorCaptionNamesEachComboAboveIt)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    // This test measures positions and text widths, not only state, so the window is really shown
    // before anything is read.
    t.show();
    Rotulo* legenda = t.LBLMSETOR;
    // where a word of the caption starts, in the window's coordinates
    const auto inicio = [legenda](const QString& palavra) {
        // The start of a word is the left edge of the drawn text plus the width of the characters
        // before it. Font metrics are read at each call, so the result follows a change of font
        // size. If the word is missing, i is -1 and left(-1) gives the whole text, but the
        // expectation has already recorded the failure.
        const int i = static_cast<int>(legenda->text().indexOf(palavra));
        EXPECT_GE(i, 0) << palavra.toStdString();
        return legenda->mapTo(legenda->window(), areaDoTexto(*legenda).topLeft()).x() +
               legenda->fontMetrics().horizontalAdvance(legenda->text().left(i));
    };
    // A word counts as standing over a combo when it starts within the combo's left quarter: for a
    // combo at x 100 and 200 wide, from 100 up to but not including 150. Merely overlapping the
    // combo is not enough.
    const auto sobre = [&t](QWidget* combo, int x) {
        const int esquerda = combo->mapTo(&t, QPoint(0, 0)).x();
        return x >= esquerda && x < esquerda + combo->width() / 4;
    };
    // 0.0 keeps the font size the screen gave the label; 12.0 sets another, so an alignment that
    // holds at one size only is caught.
    for (double pontos : {0.0, 12.0}) {
        SCOPED_TRACE(pontos);
        if (pontos > 0) legenda->setFontSize(pontos);
        EXPECT_TRUE(sobre(t.CMBNOME_DEPTO, inicio(QStringLiteral("DEPARTAMENTO"))));
        EXPECT_TRUE(sobre(t.CMBNOME_SETOR, inicio(QStringLiteral("SETOR"))));
        // The caption must also fit its area whole; otherwise its end could be cut off although
        // the computed word positions are right.
        EXPECT_LE(legenda->fontMetrics().horizontalAdvance(legenda->text()), areaDoTexto(*legenda).width());
    }
    clicar(t, QStringLiteral("BTSAIR"));
}

// The item situation chosen before the incoming invoice searches nothing: the list is of one
// invoice, which the entry then searches with the situation chosen. A search cancelled leaves no
// count behind for the refused protocols' list.
TEST_F(TelaRmx, TheItemSituationWaitsForTheInvoiceAndACancelledSearchLeavesNoCount)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    escolherTexto(t, QStringLiteral("CMBSITITEM"), QStringLiteral("OK"));
    EXPECT_TRUE(mensagens.mostradas().empty()) << "no search, and no box, before the invoice";
    // One row means the heading alone, that is, no unit listed.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "0");
    nota(t, "1234");
    EXPECT_EQ(ordens(t), (QStringList{"6001", "6002", "6003", "6004"}));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6001"), 0);
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "4");
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "1");
    // each count after a caption of its own, on its row: no caption stands over two figures
    const auto antes = [&t](const char* figura) {
        const QWidget* f = t.controle(QString::fromLatin1(figura));
        const QLabel* perto = nullptr;
        // Picks the nearest label to the left: same top, ending before the figure begins, with the
        // greatest right edge. If the other figure stood nearer than a caption, its number would
        // come back instead of the caption's text; if nothing stands there, an empty string does.
        // Either way the comparison fails.
        for (const QLabel* l : t.FRARESULTADO->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l != f && l->geometry().top() == f->geometry().top() && l->geometry().right() < f->geometry().left() &&
                (!perto || l->geometry().right() > perto->geometry().right()))
                perto = l;
        return perto ? perto->text() : QString();
    };
    EXPECT_EQ(antes("LBLQTDEMBALA"), "Qtde Items .:");
    EXPECT_EQ(antes("LBLQTDE_SEL"), "Selecionados .:");

    // The counts are 4 and 1 at this point, so finding both at 0 in the next process shows that
    // the cancel, or the new choice, really cleared them.
    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::RECUSADO));
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "0");
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "0");
}

TEST_F(TelaRmx, TheCustomerAndItsInvoiceListTheUnitsOnceAndTheMarksKeepOneAccount)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "CLIENTE ALFA S/A");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisibleTo(&t));

    nota(t, "1234");
    EXPECT_EQ(t.legenda("LBLDF"), "1234-01/12/2026");
    EXPECT_EQ(ordens(t), (QStringList{"6001", "6002", "6003", "6004"}));
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "4");
    // The search brings the result page forward; the full-invoice test therefore goes back to
    // ABA_PESQUISA before it fills a filter.
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_RESULTADO);

    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6001"), 0);
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "1");
    EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));
    // The first unit marked sets the account: 6001 belongs to 19, so 6003 of account 26 is
    // refused. The message names the unit, its internal control number and both accounts.
    mensagens.esperar(
        QStringLiteral("SELECIONE PRODUTOS ,SOMENTE DE MESMA CONTA  - A ORDEM DE SERVIÇO NR >> 6003 (CTRL "
                       "INTERNO >> P006003) É DA CONTA DE SERVIÇO >> 26 E AS MARCADAS DA CONTA DE SERVIÇO "
                       ">> 19 ,POR FAVOR ENVIE AS UNIDADES DE CADA CONTA EM SEU PROPRIO PROTOCOLO RMX"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6003"), 0);
    // The refusal must leave both sides as they were: no mark on 6003, and the earlier mark on
    // 6001 still standing.
    EXPECT_TRUE(t.GRIDDADOS->TextMatrix(linhaDaOs(t, "6003"), 0).isEmpty());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(linhaDaOs(t, "6001"), 0), "SIM");

    // a click on the heading row marks nothing
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 0, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "SEL");
}

TEST_F(TelaRmx, ACustomerWhoseRegistrationForbidsBillingIsNotTaken)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    // The buttons, icon and title are given here as well as the text, so the expectation describes
    // the whole box.
    mensagens.esperar(
        QStringLiteral("POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM "
                       "O FATURAMENTO "),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Atenção !"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE BLOQUEADO LTDA"));
    // After the refusal the customer frame is still open and neither code nor name has been taken,
    // so another customer can be chosen at once.
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
    EXPECT_TRUE(t.legenda("LBLCRS").isEmpty());
    EXPECT_TRUE(t.legenda("LBLRAZAOSOCIAL").isEmpty());
}

// A customer whose register lacks its person class would get a pre-note with an empty CNPJ/CPF
// and IE: it is not taken, and the message names the register to fill.
TEST_F(TelaRmx, ACustomerWithoutItsPersonClassIsNotTakenForAPreNoteWithoutDocument)
{
    executar("UPDATE sis_rs_cliente SET CLASSE = NULL WHERE CRS = 300");
    FATLOG_FRMFATSERV_RMX& t = envio();
    mensagens.esperar(
        QStringLiteral("O CLIENTE NÃO TEM CLASSE DE PESSOA: A PRENOTA SAIRIA SEM CNPJ/CPF E SEM IE - POR FAVOR "
                       "PROVIDENCIE NO CADASTRO DE CLIENTES O CADASTRO FISCAL DO CLIENTE (CLASSE F-FISICA OU "
                       "J-JURIDICA, CNPJ/CPF E IE/RG) PARA PROSSEGUIR COM O FATURAMENTO"),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Atenção !"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(&t));
    EXPECT_TRUE(t.legenda("LBLCRS").isEmpty());
    EXPECT_TRUE(t.legenda("LBLRAZAOSOCIAL").isEmpty());

    // its register filled, the same customer is taken
    executar("UPDATE sis_rs_cliente SET CLASSE = 'J' WHERE CRS = 300");
    // The same customer is chosen again on the screen that is already open, so the refusal must
    // leave the choice usable and the corrected class has to be seen without reopening.
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    EXPECT_EQ(t.legenda("LBLCRS"), "300");
}

// The full-invoice rule ("F=NOTA CHEIA") counts the invoice's units that can leave with the marked
// ones, not the rows a search filter left listed: a filter of the internal control, the serial or
// the item situation that hides 6002 does not let 6001 leave alone. A scrapped unit of the invoice
// (6005, return status 6) cannot leave with them, and is still left out.
TEST_F(TelaRmx, TheFullInvoiceRuleCountsTheInvoicesUnitsWhateverTheSearchFilter)
{
    // Gives each unit a serial of its own, 6001 becoming S6001, so the serial filter can single it
    // out. Unit 6005 is inserted afterwards and brings its serial with it.
    executar("UPDATE OS_DISPONIVEL SET SERIE_PECA = CONCAT('S', NR_OS)");
    // Sets 6002 apart from 6001 by its situation, so that the filter on OK hides it.
    executar("UPDATE OS_DISPONIVEL SET SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 6002");
    executar(
        "INSERT INTO OS_DISPONIVEL (NR_OS, IDtRS, CRS, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, NR_NFE, "
        "SIT_ITEM, SRE, SIT_REG) VALUES (6005, 1, 300, 19, 10, 'PN-T1', 'P006005', 'S6005', 1234, 'OK', 'S', 'E')");
    // Unit 6005 has the same account 19 and invoice 1234 as 6001, and gets a purchase order line
    // below; its return status 6 is what sets it apart. The expected message accordingly names
    // 6002 and not 6005.
    executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV) VALUES (6005, 450, 6)");
    executar("INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, IDpRnf, NR_NFE, DT_NFE) VALUES (6005, 1, 6105, 1234, "
             "'2026-12-01')");
    executar("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, ITEM) VALUES (71, 6005, 1)");
    // One text serves the three filters. It names 6002 twice: first as missing from the selection,
    // then as not listed by the search, so the user learns to clear the filters before trying to
    // mark it.
    const QString RECUSA = QStringLiteral(
        "A Seleção de Item,Para Esta Razão Social Deve Incluir Todos os Items da Nota Fiscal (F=NOTA CHEIA) , Por "
        "Favor Verifique os Items Selecionados  e Faça a Seleção Correta - FALTAM NA SELEÇÃO A(S) ORDEM(NS) DE "
        "SERVIÇO NR >> 6002 (CTRL INTERNO >> P006002) ,DA CONTA DE SERVIÇO >> 19 E DO STATUS DE DEVOLUÇÃO >> 1 DAS "
        "MARCADAS ,POR FAVOR MARQUE-A(S) TAMBEM: AS UNIDADES DA NOTA QUE NÃO PODEM SEGUIR COM AS MARCADAS (OUTRA "
        "CONTA, OUTRO STATUS DE DEVOLUÇÃO, OUTRO PRODUTO OU OUTRA ORDEM DE COMPRA) SEGUEM EM SEU PROPRIO PROTOCOLO "
        "RMX - A PESQUISA NÃO LISTA A(S) ORDEM(NS) DE SERVIÇO NR >> 6002: LIMPE OS FILTROS DA PESQUISA E PESQUISE "
        "DE NOVO PARA MARCÁ-LA(S)");
    struct Caso {
        const char* nome;
        // The filters are triggered differently, hence a function for each case: the text boxes
        // search on Enter (key 13), the situation combo on the choice itself.
        std::function<void(FATLOG_FRMFATSERV_RMX&)> filtro;
    };
    const std::vector<Caso> casos = {
        {"internal control",
         [](FATLOG_FRMFATSERV_RMX& t) {
             digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("6001"));
             teclar(t, QStringLiteral("TXTNUMERO"), 13);
         }},
        {"serial",
         [](FATLOG_FRMFATSERV_RMX& t) {
             digitar(t, QStringLiteral("TXTSERIE"), QStringLiteral("S6001"));
             teclar(t, QStringLiteral("TXTSERIE"), 13);
         }},
        {"item situation",
         [](FATLOG_FRMFATSERV_RMX& t) { escolherTexto(t, QStringLiteral("CMBSITITEM"), QStringLiteral("OK")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FATLOG_FRMFATSERV_RMX& t = envio();
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
        nota(t, "1234");
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        c.filtro(t);
        // Guards the premise of the case: with 6002 still in the list, the refusal would not show
        // that hidden units are counted. ASSERT ends the test here because the remaining steps
        // would prove nothing.
        ASSERT_FALSE(ordens(t).contains("6002"));
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6001"), 0);
        mensagens.esperar(RECUSA, OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 195"));
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        // Confirms that the expected box really came up; the button checked next remains visible
        // so that the selection can still be corrected.
        EXPECT_TRUE(mensagens.consumido()) << "6001 was let leave without 6002 of its invoice";
        EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

TEST_F(TelaRmx, AnotherPartyForgetsTheSettingsAndTheListOfTheFormer)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    // Inserted while the screen is open but before the customer is chosen, so the S read below
    // shows that the setting is fetched with the choice.
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (CRS, IBM) VALUES (300, 'S')");
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    nota(t, "1234");
    // The settings are seen filled before the party changes; without that, finding them empty
    // later would not show that they had been cleared.
    EXPECT_EQ(t.V.TFC_CLIENTE, 2);
    EXPECT_EQ(t.legenda("LBLIBM"), "S");
    ASSERT_EQ(ordens(t).size(), 4);

    // under billing type 2 a unit without a purchase order is refused
    mensagens.esperar(
        QStringLiteral("POR FAVOR VERIFIQUE ,ESTA SEM ORDEM DE COMPRA ASSOCIADA  - A ORDEM DE SERVIÇO NR >> "
                       "6004 (CTRL INTERNO >> P006004) NÃO PODE SEGUIR SEM A ORDEM DE COMPRA DO CLIENTE "
                       ",DESMARQUE-A PARA ENVIAR AS DEMAIS"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6004"), 0);
    EXPECT_TRUE(t.GRIDDADOS->TextMatrix(linhaDaOs(t, "6004"), 0).isEmpty());

    // Clicking the displayed name starts the choice of party again; the party type is then set
    // before the name is picked.
    clicar(t, QStringLiteral("LBLRAZAOSOCIAL"));
    escolherTexto(t, QStringLiteral("CMBTIPORAZAO"), QStringLiteral("EMPRESA"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("OFICINA MODELO"));
    EXPECT_EQ(t.legenda("LBLIDtRMX"), "2");
    // The company must not inherit the customer's values: a 2 left here is the billing type under
    // which unit 6004 was refused just above.
    EXPECT_EQ(t.V.TFC_CLIENTE, 0);
    EXPECT_EQ(t.V.OPFISCAL_CLIENTE, 0);
    EXPECT_TRUE(t.V.TENF_CLIENTE.isEmpty());
    EXPECT_TRUE(t.legenda("LBLIBM").isEmpty());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // the customer's units are gone
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "0");
}

TEST_F(TelaRmx, ASectorFiltersUntilItsDepartmentIsChosenAgain)
{
    FATLOG_FRMFATSERV_RMX& t = envio();
    // No department is chosen beforehand, because beginning the send already fills it in.
    escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("EXPEDIÇÃO B"));
    EXPECT_EQ(t.legenda("LBLcSetor"), "42");
    EXPECT_TRUE(t.BTPESQUISAR->isVisibleTo(&t));
    // The department chosen is the one already in place, so a choice that repeats the current text
    // still has to be handled: it drops sector 42 and keeps department 4.
    escolherTexto(t, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("EXPEDIÇÃO"));
    EXPECT_TRUE(t.legenda("LBLcSetor").isEmpty());
    EXPECT_EQ(t.legenda("LBLcDepto"), "4");

    // every key typed reaches the boxes in upper case
    digitar(t, QStringLiteral("TXTSERIE"), QStringLiteral("abç"));
    // The ç becomes Ç, so the conversion to upper case has to cover accented letters and not just
    // A to Z.
    EXPECT_EQ(t.legenda("TXTSERIE"), QStringLiteral("ABÇ"));
}

TEST_F(TelaRmx, TheRefusedProtocolListIgnoresAClickOnItsHeading)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::RECUSADO));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    // The same grid serves both processes with different columns: column 0 is headed RMX here,
    // whereas in the send it is headed SEL and holds the marks.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "RMX");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 0, 0);
    // A click that took row 0 for a protocol would find the heading's own text there. The empty
    // TXTRMX and the unchanged LBLPROCESSO show that nothing was picked.
    EXPECT_TRUE(t.legenda("TXTRMX").isEmpty());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
}

}  // namespace
