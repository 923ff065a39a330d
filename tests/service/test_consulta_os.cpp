// The service-order inquiry driven as a user drives it: opened from the bench's "&Detalhe", a
// key chosen and a number typed, the list filtered, an order clicked and its tabs read, a 52S
// label searched, and the related screens opened from the list.

#include "bancada_teste.h"
#include "support/grade_que_falha.h"
#include "support/oficina_consultaos.h"

#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"
#include "service/orders/consulta_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/status_fluxo.h"

#include <set>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMORDEMSERVICO;

namespace {

// Drives the service-order inquiry through its controls: the bench's button opens it, a number and
// Enter fill GRIDDADOS, and a click on a row loads that order's labels, tabs and section grids.
// The order of steps matters, because LBLPROCESSO goes from INFORMAR to SEL when an order opens
// and a new search needs INFORMAR again. One control number can list several orders, so a row is
// found by its order number. Boxes are queued in mensagens before the key or click that raises
// them. The last two tests put failing grids in place to check which code an error is reported
// under.
class Consulta : public bancada::Teste {
protected:
    // The inquiry as the bench's "&Detalhe" opens it.
    KORVANTE_FRMORDEMSERVICO& abrirConsulta()
    {
        clicar(abrir(), QStringLiteral("BTOS"));
        return tela<KORVANTE_FRMORDEMSERVICO>();
    }

    // Searches by whichever key is in force, so a caller wanting another key picks it first; on
    // opening it is the internal control number. 13 is the Enter key that starts the search.
    static void pesquisar(KORVANTE_FRMORDEMSERVICO& t, const QString& numero)
    {
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    // The orders the list shows, line by line.
    static QStringList ordens(const KORVANTE_FRMORDEMSERVICO& t)
    {
        QStringList r;
        // Column 1 holds the order in the 27-column list of the number keys. The 12-column list of
        // an exit label has it in column 0, so this helper does not fit there.
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) r << t.GRIDDADOS->TextMatrix(l, 1);
        return r;
    }

    // An order found by its internal control number and clicked in the list.
    KORVANTE_FRMORDEMSERVICO& mostrar(const QString& controle, long long nr)
    {
        // Works on the inquiry already open, so a test calls abrirConsulta before its first
        // mostrar.
        KORVANTE_FRMORDEMSERVICO& t = tela<KORVANTE_FRMORDEMSERVICO>();
        // An order still open from an earlier call leaves the screen in SEL; cancelling brings
        // back INFORMAR, where a number can be searched.
        if (t.LBLPROCESSO->text() != QLatin1String("INFORMAR")) clicar(t, QStringLiteral("BTCANCELAR"));
        pesquisar(t, controle);
        // The list index counts from 0 and the grid's orders from row 1: with 3301 and 3302
        // listed, 3302 has index 1 and sits in row 2. An absent order gives -1 and so 0, the
        // header row, which the next check reports.
        const int linha = static_cast<int>(ordens(t).indexOf(QString::number(nr))) + 1;
        EXPECT_GT(linha, 0) << nr;
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 1);
        return t;
    }

    // Gives the indexes of the tabs on offer. A hidden tab control counts as having none, whatever
    // its single tabs are set to, so an empty set covers both cases.
    static std::set<int> abasVisiveis(const Abas* abas)
    {
        std::set<int> r;
        if (abas->isHidden()) return r;
        for (int k = 0; k < abas->Tabs(); ++k)
            if (abas->TabVisible(k)) r.insert(k);
        return r;
    }

    // The names come back in the order of the array below, so an expected list has to follow that
    // order. BTCHK and BtAlterar are looked for although no test expects them: if one appeared,
    // the comparison would fail.
    static QStringList botoes(const KORVANTE_FRMORDEMSERVICO& t)
    {
        QStringList r;
        for (const char* n : {"BTAJUDA", "BTCANCELAR", "BTSAIR", "BTLAUDOTECNICO", "BTDETALHE_FICHAENTRADA",
                              "BTCSTAR_RMR", "BTCSTAR_RMX", "BTCSTAR_RME", "BTDETALHE_CTRLEPF", "BTCHK", "BtAlterar"})
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }
};

TEST_F(Consulta, OpensFromTheBenchInTheListViewWithTheInternalControlKey)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    // The opening is recorded under a name with Ç, while the class name has a plain C.
    EXPECT_EQ(telas.aberturas().back().tela, QStringLiteral("KORVANTE_FRMORDEMSERVIÇO"));
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("DETALHE SERVIÇO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLCFS->text(), "23");
    EXPECT_EQ(t.LBLPSE->text(), QString::number(oficina::PSE_CONSULTA_OS));
    EXPECT_EQ(t.LBLMOSTRARNR->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRARNR->BackColor(), 12648384);
    EXPECT_EQ(t.TabIndex(QStringLiteral("TXTNUMERO")), 0);
    EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
    EXPECT_TRUE(t.OPTTODOS->Value());
    // One row is the header alone: nothing is listed until a number is searched.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 27);
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBOPCAO")),
              QStringList({"CONTROLE INTERNO", "IBM 52S ENTRADA", "IBM 52S SAIDA", "NUMERO DE SERIE", "OS",
                           "SERIAL DO CLIENTE"}));
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BTCANCELAR", "BTSAIR", "BTLAUDOTECNICO", "BTDETALHE_FICHAENTRADA",
                                      "BTCSTAR_RMR", "BTCSTAR_RMX", "BTCSTAR_RME", "BTDETALHE_CTRLEPF"}));
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));
}

TEST_F(Consulta, TheNumberEntryTakesWhatItsKeyAllows)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    struct Caso {
        const char* opcao;
        QString digitado;
        QString fica;
    };
    // a serial as long as its column holds (255): one the goods-in ticket took whole is found whole
    const QString serie = QString("ABCDEFGHIJ").repeated(26);
    // Of P12A3,. the order key keeps the digits, 123; the control key also lets the P stand, P123,
    // and stops at nine characters; the serial key drops the comma and the point but keeps letters
    // and the hyphen. The repeated serial has 26 times 10, 260 characters, and loses the last
    // five.
    const Caso casos[] = {
        {"OPTOS", "P12A3,.", "123"},
        {"OPTCTRLI", "P12A3,.", "P123"},
        {"OPTSERIE", "SN-A1,.x", "SN-A1x"},
        {"OPTCTRLI", "1234567890123", "123456789"},
        {"OPTSERIE", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJXYZ", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJXYZ"},
        {"OPTSERIE", serie, serie.left(255)},
    };
    for (const Caso& c : casos) {
        // The key is chosen before typing because the entry filters by the key in force.
        clicar(t, QString::fromLatin1(c.opcao));
        t.TXTNUMERO->clear();
        digitar(t, QStringLiteral("TXTNUMERO"), c.digitado);
        EXPECT_EQ(t.TXTNUMERO->text(), c.fica) << c.opcao << " " << c.digitado.toStdString();
    }
}

TEST_F(Consulta, AnEmptyOrRefusedNumberLoadsNothing)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    clicar(t, QStringLiteral("OPTSERIE"));
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);

    // a pasted order number that is not all digits: the gate's box and nothing else
    clicar(t, QStringLiteral("OPTOS"));
    // setText puts the letter in without the key filter, which would have dropped it from typed
    // input, so the search itself has to refuse the number.
    t.TXTNUMERO->setText(QStringLiteral("12A"));
    mensagens.esperar(bancada::NAO_LOCALIZADA, INFORMACAO);
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(t.LBLOS->text().isEmpty());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    // no order in hand: the record filter queries nothing and says nothing
    clicar(t, QStringLiteral("OPTPENDENTE"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(Consulta, TheListShowsEveryOrderOfTheControlNumberThatTheFilterLets)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    pesquisar(t, QStringLiteral("33001"));
    // The search alone already puts an order in hand, the first one listed, before any row is
    // clicked.
    EXPECT_EQ(t.LBLOS->text(), "3301");
    EXPECT_EQ(ordens(t), QStringList({"3301", "3302"}));  // never the cancelled 3303
    const QStringList esperado = {"1",
                                  "3301",
                                  "PN-C31",
                                  "PLACA CONSULTA",
                                  "PNC3301",
                                  "CLIENTE",
                                  "CLIENTE CEM LTDA",
                                  "19",
                                  "SN-C1",
                                  "P033001",
                                  "SC-3301",
                                  "OK",
                                  "33001",
                                  "000012345",
                                  "05/12/2026",
                                  "10",
                                  "07/12/2026",
                                  "OC-33001",
                                  "",
                                  "33001",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "TEC REPARANDO OS"};
    // All 27 columns are compared, so a column added or moved in the layout shows up here with its
    // index; 0 is the line's number and 1 the order.
    for (int c = 0; c < 27; ++c) EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, c), esperado[c]) << c;
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "2");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 5), "EMPRESA");

    // The filter buttons list the control number in hand again without a new search: 3302 drops
    // out under OPTPENDENTE and is back under OPTTODOS.
    clicar(t, QStringLiteral("OPTPENDENTE"));
    EXPECT_EQ(ordens(t), QStringList({"3301"}));
    clicar(t, QStringLiteral("OPTTODOS"));
    EXPECT_EQ(ordens(t), QStringList({"3301", "3302"}));
}

TEST_F(Consulta, TheCustomerSerialAndThe52SEntryLabelFindTheirOrders)
{
    // The entry label hangs on the goods-in ticket, and the ticket leads to the order: ENT-3301 to
    // ticket 33001 to order 3301. The second pair is built the same way but its ticket is
    // cancelled, so a search that skipped the ticket's status would find 3302.
    executar("INSERT INTO os_fichaentrada (NRFE, NR_OS, SIT_REG) VALUES (33001, 3301, 'E'), (33002, 3302, 'X')");
    executar("INSERT INTO os_fichaentrada_ibm (NRFE, IBM_52S) VALUES (33001, 'ENT-3301'), (33002, 'ENT-3302')");
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    struct Caso {
        const char* chave;
        const char* digitado;  // Enter in the label entry
        QStringList ordens;
        const char* titulo;  // the search frame's instruction
    };
    const Caso casos[] = {
        {"SERIAL DO CLIENTE", "", {}, "INFORME O SERIAL DO CLIENTE E TECLE ENTER"},  // nothing at all
        {"SERIAL DO CLIENTE", "SC-3301", {"3301"}, "INFORME O SERIAL DO CLIENTE E TECLE ENTER"},
        {"IBM 52S ENTRADA", "ENT-3301", {"3301"}, "INFORME A IBM 52S E TECLE ENTER"},
        {"IBM 52S ENTRADA", "ENT-3302", {}, "INFORME A IBM 52S E TECLE ENTER"},  // a cancelled ticket's label
    };
    // The cases share one screen and their order counts: the last one expects an empty list right
    // after a search that found 3301, so a result left standing would fail it.
    for (const Caso& c : casos) {
        escolherTexto(t, QStringLiteral("CMBOPCAO"), QString::fromLatin1(c.chave));
        EXPECT_EQ(t.FRAOPCAO->title(), QString::fromLatin1(c.titulo));
        digitar(t, QStringLiteral("TXT52S"), QString::fromLatin1(c.digitado));
        teclar(t, QStringLiteral("TXT52S"), 13);
        EXPECT_EQ(ordens(t), c.ordens) << c.chave << " " << c.digitado;
    }
    // the number keys keep the last label key's instruction
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("OS"));
    EXPECT_EQ(t.FRAOPCAO->title(), "INFORME A IBM 52S E TECLE ENTER");
    EXPECT_EQ(t.LBLMOSTRARNR->text(), "ORDEM DE SERVIÇO");
    pesquisar(t, QStringLiteral("3301"));
    EXPECT_EQ(ordens(t), QStringList({"3301"}));
    // No box was queued in this test, so the empty customer serial of the first case must pass in
    // silence, unlike an empty serial number, which asks for one.
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(Consulta, EachOrderOffersTheTabsOfWhatItHas)
{
    // The screen is opened once and all the cases run on it, which lets what one order left behind
    // show up in the next.
    abrirConsulta();
    struct Caso {
        long long nr;
        const char* controle;
        std::set<int> gerais, laboratorio, saida;
    };
    // a status-200 order after a closed one: nothing of the closed one decides a tab
    const Caso casos[] = {
        // no inspection: the packing tab waits for quality control
        {oficina::OS_CONSULTA, "33001", {0, 1, 2, 3, 7, 8}, {0, 1}, {0}},
        {oficina::OS_CONSULTA_FECHADA, "33001", {0, 2, 4, 6, 7, 8}, {}, {0, 2, 3, 5}},
        {oficina::OS_CONSULTA_200, "33004", {0}, {}, {}},
    };
    for (const Caso& c : casos) {
        KORVANTE_FRMORDEMSERVICO& t = mostrar(QString::fromLatin1(c.controle), c.nr);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(t.LBLOS->text(), QString::number(c.nr));
        EXPECT_EQ(abasVisiveis(t.TABGERAL), c.gerais) << c.nr;
        EXPECT_EQ(abasVisiveis(t.TABLABORATORIO), c.laboratorio) << c.nr;
        EXPECT_EQ(abasVisiveis(t.TABSAIDA), c.saida) << c.nr;
        // With an order open, the nine buttons of the list view shrink to three: the related
        // screens are reached from the list, not from an open order.
        EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BTCANCELAR", "BTSAIR"}));
    }
    // The screen still holds the last case, the status-200 order. Invoice, packing and audit have
    // to be blank although orders that had such data were shown just before.
    KORVANTE_FRMORDEMSERVICO& t = tela<KORVANTE_FRMORDEMSERVICO>();
    EXPECT_TRUE(t.LBLNR_FISCAL->text().isEmpty());
    EXPECT_TRUE(t.LBLFCDTHR_EMBALAGEM->text().isEmpty());
    EXPECT_TRUE(t.LBLFCDTHR_AUDITORIA->text().isEmpty());
    EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "ENVIADO AO LABORATORIO");
    EXPECT_EQ(t.LBLSITITEM->text(), "PENDENTE");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 0x8000000F);
}

TEST_F(Consulta, TheOrderShowsItsRecordStripAndSections)
{
    // The inspection goes in before the order is opened, since its sections are loaded by the
    // click on the row.
    executar("INSERT INTO ctrlqp_arquivo_ctrlq (NR_ICQ, TIPO_ICQ) VALUES (33001, 'FINAL')");
    // Item 1 has the verdict 'A', item 2 a lower-case 'a' and item 3 is cancelled. The grid then
    // has two lines, APROVADA and REPROVADA: the case of the letter decides the verdict, and a
    // comparison that ignores case would turn the second into an approval.
    executar(
        "INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, NR_OS, PICQ, CF_CQ, DT_CQ, HR_CQ, OBS, SIT_REG) "
        "VALUES (33001, 1, 3301, 'A', 3301, '2026-12-15', '16:00:00', 'SEM RISCOS', 'E'), "
        "(33001, 2, 3301, 'a', NULL, NULL, NULL, NULL, 'E'), (33001, 3, 3301, 'A', 3301, NULL, NULL, NULL, 'X')");
    abrirConsulta();
    KORVANTE_FRMORDEMSERVICO& t = mostrar(QStringLiteral("33001"), oficina::OS_CONSULTA);
    // Some values are written differently here than in the list: LBLNR_NFE reads 12345 where
    // column 13 of the list shows 000012345.
    const std::pair<QLabel*, const char*> rotulos[] = {
        {t.LBLCTRLINTERNO, "P033001"},
        {t.LBLNR_NFE, "12345"},
        {t.LBLDT_NFE, "05/12/2026"},
        {t.LBLDIAS, "10"},
        {t.LBLCOBRA, "SIM"},
        {t.LBLIBM, "N"},
        {t.LBLHORAENTRADA, "08:15:00"},
        {t.LBLFUNCIONARIO_RCBTO, "TECNICO SETE"},
        {t.LBLSTATUSMERIDANO, "TEC REPARANDO OS"},
        {t.LBLTDA, "FIXO"},
        {t.LBLDEFEITOENCONTRADO, "NAO LIGA"},
        {t.LBLNOMETECNICO, "TECNICO OITO"},
        {t.LBLNRPEDIDO, "33001"},
        {t.LBLFC_DT_HR_RSTR, "TECNICO OITO - 09/12/2026 - 10:00:00"},
        {t.LBLCP_IBM, "CP1"},  // the customer process of this order's purchase-order item
        {t.LBLPSIBM, "PROCESSO UM"},
        {t.LBLNR_CTRLEPF, "33001"},
        {t.LBLFCDTHR_CTRLEPF, "TECNICO SETE - 10/12/2026-15:30:00"},
        {t.LBLFCDTHR_EMBALAGEM, "TECNICO SETE-16/12/2026 - 14:03:09"},
        {t.LBLNR_FISCAL, "33001"},
        {t.LBLNR_OCC, "33001"},
        {t.LBLOCC, "OC-33001"},
        {t.LBLIBM52S, "52SAB12345BRCE2409C001"},
    };
    for (const auto& [r, texto] : rotulos)
        EXPECT_EQ(r->text(), QString::fromUtf8(texto)) << r->objectName().toStdString();
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 12648384);
    EXPECT_TRUE(t.visivel(QStringLiteral("FRAIBM_52S_SAIDA")));

    // the strip follows the status's stage letters
    const QString letras = services::DESCREVER_STATUS_FLUXO(211);
    // The letters come from the same service the program uses, so this checks that the strip
    // agrees with it, not which letters status 211 has. A letter outside the map makes at() throw,
    // which fails the test.
    const std::map<QChar, long long> cores = {{'A', 49152}, {'L', 33023}, {'E', 255}};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(t.LBLMS[static_cast<size_t>(k)]->BackColor(), cores.at(letras[k])) << k;

    // grids: live items only, the verdict as text
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "PLACA CONSULTA");
    // The header and two live items. The assertion stops the test here if lines are missing,
    // before the cells below are read.
    ASSERT_EQ(t.GRIDCTRLQ->Rows(), 3);
    EXPECT_EQ(t.GRIDCTRLQ->TextMatrix(1, 2), "APROVADA");
    EXPECT_EQ(t.GRIDCTRLQ->TextMatrix(1, 3), "AUDITORA CONSULTA");
    EXPECT_EQ(t.GRIDCTRLQ->TextMatrix(1, 5), "16:00:00");
    EXPECT_EQ(t.GRIDCTRLQ->TextMatrix(2, 2), "REPROVADA");
    ASSERT_EQ(t.GRIDRME->Rows(), 2);  // transfer items of other kinds are not listed
    EXPECT_EQ(t.GRIDRME->TextMatrix(1, 0), "33001");

    // a closed order opens without a box, its days counted from its invoice
    mostrar(QStringLiteral("33001"), oficina::OS_CONSULTA_FECHADA);
    EXPECT_EQ(t.LBLDIAS->text(), "7");
    EXPECT_EQ(t.LBLCOBRA->text(), "NÃO");
    EXPECT_EQ(t.LBLFCDTHR_AUDITORIA->text(), "AUDITORA CONSULTA-11/12/2026 - 10:20:30");
    EXPECT_EQ(t.GRIDOSDISPONIVEL->TextMatrix(1, 1), "12/12/2026 - 11:30:00");
    EXPECT_EQ(t.GRIDOSDISPONIVEL->TextMatrix(1, 2), "DEVOLVER AO CLIENTE");
    // Order 3301 had filled this label and LBLTDA; for the closed order both have to be emptied,
    // not left as they were.
    EXPECT_TRUE(t.LBLIBM52S->text().isEmpty());
    EXPECT_TRUE(t.LBLTDA->text().isEmpty());
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(Consulta, ATypedExitLabelListsItsCheckListLinesAndOpensOnlyAnOrdersLine)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("IBM 52S SAIDA"));
    EXPECT_EQ(t.FRAOPCAO->title(), "INFORME A IBM 52S E TECLE ENTER");
    // An empty label entry is answered with a box here, while the same Enter under SERIAL DO
    // CLIENTE says nothing.
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DA ETIQUETA 52S"));
    teclar(t, QStringLiteral("TXT52S"), 13);

    // another type letter finds the same lines
    digitar(t, QStringLiteral("TXT52S"), QStringLiteral("52SAB12345BRCE2409X001"));
    teclar(t, QStringLiteral("TXT52S"), 13);
    // The typed label is taken apart by position: after 52S come the seven characters AB12345,
    // then BRCE, then 2409, whose last two digits end up in WEK_52S. The X after them does not
    // narrow the search: order 3301's own label has a C there.
    EXPECT_EQ(t.PN_52S, "AB12345");
    EXPECT_EQ(t.WEK_52S, "09");
    // The header and two check-list lines. The same grid is laid out anew for this list, with 12
    // columns instead of 27, and column 0 tells the lines apart: 77 belongs to another document,
    // 3301 is an order.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 12);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "77");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "3301");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 11), "CEI-1");

    // the header and a line of another document open nothing
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 0, 0);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));
    // Row 2 carries an order number, so this click opens the order just as a click in the list of
    // a number search does.
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 2, 0);
    EXPECT_TRUE(t.visivel(QStringLiteral("TABGERAL")));
    EXPECT_EQ(t.LBLOS->text(), "3301");
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P033001");
}

TEST_F(Consulta, TheButtonsOpenTheRelatedScreensAndTheListStays)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    // The search is enough and no row is clicked: opening an order would hide the buttons this
    // test presses.
    pesquisar(t, QStringLiteral("33001"));
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contextoAntes;
        const char* contextoAberto;
        const char* prc;        // the procedure the opened screen chose ("" not read)
        const char* formAtual;  // what the opened screen left in G_FORM_ATUAL ("" not read)
    };
    const Caso casos[] = {
        {"BTCSTAR_RME", "DEREC_FRMPSS_RME", "EMBALAGEM", "DETALHAR", "97902", "DEREC-RME"},
        {"BTCSTAR_RMR", "DEREC_FRMPSS_RMR", "EMBALAGEM", "DETALHAR", "97901", "RMR RECBTO"},
        {"BTCSTAR_RMX", "DEREC_FRMPSS_RMX_DETALHE", "", "", "", "CSTAR RMX"},
        {"BTDETALHE_CTRLEPF", "CTRLEPROD_FRMCTRLEPF_DETALHE", "", "", "", "CTRL EPF-DETALHE"},
        {"BTDETALHE_FICHAENTRADA", "KORVANTE_FRMCSTA_FICHAENTRADA", "", "", "", ""},
        {"BTLAUDOTECNICO", "KORVANTE_FRMLAUDO_TECNICO", "", "", "", ""},
    };
    for (const Caso& c : casos) {
        // The context is global and is not put back, so a case that names none runs under whatever
        // the cases before it left.
        if (*c.contextoAntes) G_CONTEXTO = QString::fromLatin1(c.contextoAntes);
        // Taken just before the click: a case without contextoAberto expects its screen to open
        // under the context as it stands here.
        const QString contexto = G_CONTEXTO;
        clicar(t, QString::fromLatin1(c.botao));
        EXPECT_EQ(telas.aberturas().back().tela, QString::fromLatin1(c.tela));
        EXPECT_EQ(telas.aberturas().back().contexto,
                  *c.contextoAberto ? QString::fromLatin1(c.contextoAberto) : contexto);
        Form& aberta = Registro::telaPorNome(QString::fromLatin1(c.tela));
        if (*c.prc) {
            EXPECT_EQ(aberta.legenda(QStringLiteral("LBLPRC")), QString::fromLatin1(c.prc)) << c.botao;
        }
        if (*c.formAtual) {
            EXPECT_EQ(G_FORM_ATUAL, QString::fromUtf8(c.formAtual)) << c.botao;
        }
        // Each screen is closed before the next button is pressed, and aberta is not used after
        // this.
        aberta.Unload();
        // the inquiry shows the same order and list
        EXPECT_EQ(t.LBLOS->text(), "3301");
        EXPECT_EQ(ordens(t), QStringList({"3301", "3302"}));
    }
}

// A grid whose columns cannot be set out: the control fails as a layout sets a column's width
// or alignment (the transfers' list keeps the two columns a grid starts with, so a grid that
// fails only on a change of their count would not fail there).
class GradeQueFalhaNasColunas : public ModeloGrade {
protected:
    void colunaMudou(int) override { throw ErroExecucao(9, QStringLiteral("Subscript out of range")); }
};

// The section lists of an order lay their grid out first: a layout that fails is reported under
// the layout's own code and name, the loader's statement failing under the loader's.
TEST_F(Consulta, AFailingSectionListLayoutIsReportedUnderItsOwnCode)
{
    using Carregar = int (*)(ModeloGrade&, long long);
    // Each list has two pairs of code and name, one for the loader and one for its layout. In
    // these cases the layout's number comes right before the loader's, such as K-0023-00857 and
    // K-0023-00858 for quality control, so mixing them up is easy.
    struct Caso {
        const char* nome;
        Carregar carregar;
        const char* tabela;  // the loader's table, taken away for the statement's failure
        const char* carga;
        const char* cargaNome;
        const char* layout;
        const char* layoutNome;
    };
    const Caso casos[] = {
        {"quality control", service::consulta::CARREGAR_GRIDCTRLQ, "ctrlqp_arquivo_ctrlq_detalhe", "K-0023-00858",
         "CARREGAR_GRIDCTRLQ", "K-0023-00857", "AJUSTAR_GRIDCTRLQ"},
        {"availability", service::consulta::CARREGAR_GRIDOSDISPONIVEL, "os_disponivel", "K-0023-00862",
         "CARREGAR_GRIDOSDISPONIVEL", "K-0023-00861", "AJUSTAR_GRIDOSDISPONIVEL"},
        {"transfers", service::consulta::CARREGAR_GRIDRME_OS, "derec_rme_reldados", "K-0023-00864",
         "CARREGAR_GRIDRME_OS", "K-0023-00863", "AJUSTAR_GRIDRME_OS"},
        // the parts grid keeps the bench's codes
        {"parts", service::consulta::CARREGAR_GRIDOSVDA_ARQPEDIDO, "osvda_arqpedido", "K-0088-00854",
         "CARREGAR_GRIDOSVDA_ARQPEDIDO", "K-0088-00853", "AJUSTAR_GRIDOSVDA_PEDIDO"},
    };
    for (const Caso& c : casos) {
        // One thing fails at a time: first the grid, with the table in place, then the statement,
        // with a working grid and the table renamed away.
        for (const bool gradeFalha : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (gradeFalha ? " layout" : " statement"));
            QString codigo, procedimento;
            // The reporter copies both globals at the moment of the report, so the checks see what
            // was in force then. Both strings start empty in each pass, so a pass in which nothing
            // is reported fails as well.
            definirRelatorErro([&](Form*, const ErroExecucao&) {
                codigo = G_COD_ERRO;
                procedimento = G_PROCEDIMENTO;
            });
            const QString tabela = QString::fromLatin1(c.tabela);
            if (!gradeFalha) executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(tabela));
            // Renames the table back when the pass ends, even by an exception; otherwise the
            // passes and tests that follow would miss it. In the grid's pass the name is empty and
            // nothing is renamed.
            struct Restaurar {
                QString tabela;
                ~Restaurar()
                {
                    if (!tabela.isEmpty()) executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(tabela));
                }
            } restaurar{gradeFalha ? QString() : tabela};
            GradeQueFalhaNasColunas falha;
            ModeloGrade normal;
            // Both passes run under the loader's code. The first one can report K-0023-00857
            // instead of K-0023-00858 only if the layout sets its own code and name before it
            // touches the columns.
            trap(nullptr, QString::fromLatin1(c.carga), QString::fromLatin1(c.cargaNome), [&] {
                c.carregar(gradeFalha ? static_cast<ModeloGrade&>(falha) : normal, 3301);
            });
            EXPECT_EQ(codigo, QString::fromLatin1(gradeFalha ? c.layout : c.carga));
            EXPECT_EQ(procedimento, QString::fromLatin1(gradeFalha ? c.layoutNome : c.cargaNome));
        }
    }
}

// The exit label's list reports its layout's failure under the layout's code.
TEST_F(Consulta, AFailingExitLabelListLayoutIsReportedUnderItsOwnCode)
{
    KORVANTE_FRMORDEMSERVICO& t = abrirConsulta();
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("IBM 52S SAIDA"));
    digitar(t, QStringLiteral("TXT52S"), QStringLiteral("52SAB12345BRCE2409X001"));
    GradeDeTelaQueFalha falha;
    // The failing grid goes in after the key is chosen and the label typed, so that Enter is the
    // one step that meets it. The screen's own grid is kept to be put back.
    Grade* propria = t.GRIDDADOS;
    t.GRIDDADOS = &falha;
    mensagens.esperarRelatorioErro(1, QStringLiteral("K-0023-00859"), QStringLiteral("AJUSTAR_GRID52S"));
    // The reported error ends the program, which reaches the test as this exception. EXPECT_THROW
    // catches it, so the lines below still run.
    EXPECT_THROW(teclar(t, QStringLiteral("TXT52S"), 13), ProgramaEncerrado);
    // falha is a local of this test, so the screen must not keep pointing at it once the test
    // returns.
    t.GRIDDADOS = propria;
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
