// The goods-in ticket driven as the receiving clerk drives it: opened from the main window, a
// process chosen, a unit found and shown read-only, altered and saved; the save's checks
// (duplicate serial, the customer's labels, the accessory checklist), its all-or-nothing writers,
// the photos and the read-only view the order inquiry opens.

#include "bancada_teste.h"
#include "support/oficina_ficha.h"

#include "service/intake/DEREC_FRMFICHA_ENTRADA.h"
#include "service/intake/ficha_entrada.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"
#include "services/status_fluxo.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::DEREC_FRMFICHA_ENTRADA;

namespace {

// These must match the entries of CMBSEL letter for letter, since they are looked up by text. With
// ALTERAR a found unit offers BtAlterar; with CONSULTAR it stays read-only.
const QString ALTERAR = QStringLiteral("ALTERAR FICHA DE ENTRADA");
const QString CONSULTAR = QStringLiteral("CONSULTAR FICHA DE ENTRADA");

// The helpers build on each other: abrir opens the ticket, encontrar adds the process and the
// number, alterar adds the click that unlocks the fields. Each returns the open ticket, so a test
// starts from the stage it needs.
class Ficha : public bancada::Teste {
protected:
    // The ticket as the main window's menu "SERVIÇO › FICHA DE ENTRADA" opens it.
    DEREC_FRMFICHA_ENTRADA& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNUFICHAENTRADA"));
        return tela<DEREC_FRMFICHA_ENTRADA>();
    }

    // A process chosen and a unit typed (in the internal-control mode the screen starts with).
    DEREC_FRMFICHA_ENTRADA& encontrar(const QString& processo, const QString& numero)
    {
        DEREC_FRMFICHA_ENTRADA& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        // The number goes in without letter or zeros: 4711 finds the unit shown as P004711. The
        // search starts with the Enter key (code 13), not with the typing.
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        return t;
    }

    // The unit found under the process that alters the ticket, in the editing layout.
    DEREC_FRMFICHA_ENTRADA& alterar(const QString& numero)
    {
        DEREC_FRMFICHA_ENTRADA& t = encontrar(ALTERAR, numero);
        clicar(t, QStringLiteral("BtAlterar"));
        // EXPECT is used because ASSERT can't stand in a function that returns a value. A failure
        // here is recorded and the test goes on.
        EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
        return t;
    }

    // A page of the ticket's own tabs brought forward.
    static void aba(DEREC_FRMFICHA_ENTRADA& t, int pagina)
    {
        // The inner tabs lie on the ABA_FICHA page of the outer ones, so the outer page is brought
        // forward first.
        escolherAba(t, QStringLiteral("TABGERAL"), DEREC_FRMFICHA_ENTRADA::ABA_FICHA);
        escolherAba(t, QStringLiteral("TABOS"), pagina);
    }

    // Every line of the checklist answered.
    static void responderChecklist(DEREC_FRMFICHA_ENTRADA& t, int ate = 8)
    {
        aba(t, DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO);
        // A smaller count leaves the later lines unanswered: with 5, CMBE6 is the first one open.
        // The product page stays in front afterwards, and a caller may type into it directly.
        for (int i = 1; i <= ate; ++i) escolherTexto(t, QStringLiteral("CMBE%1").arg(i), QStringLiteral("SIM"));
    }

    // Gives the visible buttons in a fixed order. Comparing the whole list catches a button too
    // many as well as one missing; whether a button is enabled is not looked at.
    static QStringList botoes(const DEREC_FRMFICHA_ENTRADA& t)
    {
        QStringList r;
        for (const char* n : {"BTAJUDA", "BtSair", "BtAlterar", "BtSalvar", "BTCANCELAR"})
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // Reads the first field of the first row. No row and a NULL field both come back as "<null>",
    // so a test that expects it needs another check that the row exists.
    static QString valor(const QString& sql, const Parametros& v = {})
    {
        const db::Recordset rs = consultar(sql, v);
        // The test for eof comes first so that the field is read only when there is a row.
        return rs.eof() || rs.campo(0).ehNulo() ? QStringLiteral("<null>") : rs.campo(0).texto();
    }
};

// Follows LBLPROCESSO through its states: SEL while a process is awaited, INFORMAR while a number
// is, and SEL again once the unit is shown.
TEST_F(Ficha, TheClerkChoosesAProcessAndFindsAUnitByItsControlNumber)
{
    DEREC_FRMFICHA_ENTRADA& t = abrir();
    ASSERT_EQ(telas.aberturas().back().tela, "DEREC_FRMFICHA_ENTRADA");
    EXPECT_EQ(telas.aberturas().back().contexto, "FICHA ENTRADA OS");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("FICHA DE ENTRADA - ORDEM DE SERVIÇO"));
    EXPECT_EQ(t.LBLFORMULARIO->text(), "FICHA ENTRADA OS");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << "a process is awaited";
    EXPECT_EQ(t.LBLSELECAO->text(), "FICHA DE ENTRADA");
    EXPECT_EQ(t.LBLPRC->text(), "59301");
    EXPECT_EQ(t.CMBSEL->ListCount(), 2);
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BTCANCELAR"}));
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    // The one row is the heading, whose texts stand in row 0; no unit has been listed yet.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 9), "STATUS DO PROCESSO MERIDANO");
    EXPECT_FALSE(t.visivel("FRACONTROLE"));

    escolherTexto(t, "CMBSEL", ALTERAR);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLPSE->text(), "486");
    EXPECT_EQ(t.LBLOPSELECIONADA->text(), ALTERAR);
    // Once chosen, the process is locked, so it can't change under a unit already found.
    // Cancelling or saving releases the list.
    EXPECT_FALSE(t.habilitado("CMBSEL"));
    EXPECT_TRUE(t.OPTCTRLI->Value());
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 12648384);
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);

    digitar(t, "TXTNUMERO", "4711");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    // LBLDIAS counts from the invoice's date to the tests' fixed day, 17/12/2026: from 05/03/2024
    // that is 730 days to 05/03/2026 and 287 more, 1017. Counted from the entry date, 01/12/2026,
    // it would be 16.
    const std::pair<QLabel*, const char*> mostrados[] = {
        {t.LBLOS, "1001"},
        {t.LBLRMR, "900"},
        {t.LBLCODPROD, "10"},
        {t.LBLcPROD, "PN-T1"},
        {t.LBLNOMEPRODUTO, "PLACA DE SERVICO T1"},
        {t.LBLCTRLINTERNO, "P004711"},
        {t.LBLSERIE, "SN-A1"},
        {t.LBLCLIENTE, "CLIENTE CEM LTDA"},
        {t.LBLCRS, "100"},
        {t.LBLTIPO_RS, "CLIENTE"},
        {t.LBLNR_NFE, "1234"},
        {t.LBLDT_NFE, "05/03/2024"},
        {t.LBLDATAENTRADA, "01/12/2026"},
        {t.LBLDIAS, "1017"},  // from the invoice's date
        {t.LBLNOMECCSP, "GARANTIA"},
        {t.LBLSPS, "201"},
        {t.LBLSTATUSMERIDANO, "AGUARDANDO TECNICO"},
        {t.LBLNRFENTRADA, "9001"},
        {t.LBLCODIGODEFEITO, "1"},
        {t.LBLCOBRA, "NÃO"},
    };
    for (const auto& [rotulo, texto] : mostrados) EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << texto;
    EXPECT_EQ(t.CMBDEFEITO->text(), "NAO IMPRIME");
    EXPECT_EQ(t.TXTDEFEITOMENCIONADO->text(), "NAO IMPRIME NADA");
    EXPECT_EQ(t.TXTOBSERVENTRADA->text(), "CAIXA AMASSADA");
    EXPECT_EQ(t.CMBTIPOSERV->text(), "NORMAL");
    EXPECT_TRUE(t.OPTINTERMITENTE->Value());
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 12648384);

    // the stage strip of status 201
    EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    // The first 18 characters are one letter for each stage label and the next 40 are the text
    // beside them. The expected letters come from the function itself, so this pins how the screen
    // paints them, not which letters status 201 has.
    const QString fluxo = services::DESCREVER_STATUS_FLUXO(201);
    for (int i = 0; i < 18; ++i) {
        const QChar letra = fluxo[i];
        EXPECT_EQ(t.LBLMS[static_cast<size_t>(i)]->BackColor(), letra == 'E'   ? 0xFF
                                                                : letra == 'A' ? 0xC000
                                                                               : 33023)
            << i;
    }
    EXPECT_EQ(t.LBLSTATUSPARADO->text(), fluxo.mid(18, 40));

    // read-only, with Alterar for the process that alters the ticket
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BtAlterar", "BTCANCELAR"}));
    EXPECT_FALSE(t.habilitado("FRAFICHAENTRADA"));
    EXPECT_FALSE(t.habilitado("FRADEFEITO"));
    EXPECT_FALSE(t.habilitado("TXTOBSERVENTRADA"));
    EXPECT_EQ(t.TABGERAL->Tab(), DEREC_FRMFICHA_ENTRADA::ABA_ORDEM);
    EXPECT_FALSE(t.visivel("FRAIBM")) << "not a flagged customer";
    EXPECT_FALSE(t.visivel("PCTPRODUTO")) << "the photo's file is missing";

    // a process that only shows the ticket offers no Alterar
    clicar(t, "BTCANCELAR");
    // Cancelling unlocks the process list, which lets the same open form be used for a second
    // process.
    EXPECT_TRUE(t.habilitado("CMBSEL"));
    EXPECT_EQ(t.LBLOPSELECIONADA->text(), "") << "no process is chosen at the start";
    escolherTexto(t, "CMBSEL", CONSULTAR);
    digitar(t, "TXTNUMERO", "4711");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLOS->text(), "1001");
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BTCANCELAR"}));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The three key kinds filter typing differently, and changing the kind empties the box, so no text
// filtered for one kind is searched as another.
TEST_F(Ficha, TheNumberFieldFollowsTheKeyKindAndAsksForAMissingNumber)
{
    DEREC_FRMFICHA_ENTRADA& t = abrir();
    escolherTexto(t, "CMBSEL", CONSULTAR);
    // The small p becomes P and the second one is dropped, as are the comma, the point and the x,
    // which leaves P47.
    digitar(t, "TXTNUMERO", "pP4,7.x");
    EXPECT_EQ(t.TXTNUMERO->text(), "P47") << "one P, digits";
    clicar(t, "OPTOS");
    EXPECT_EQ(t.LBLCTRL->text(), "OS");
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    // An order number takes digits alone: 10a0P1 loses both the a and the P and becomes 1001.
    digitar(t, "TXTNUMERO", "10a0P1");
    EXPECT_EQ(t.TXTNUMERO->text(), "1001");
    clicar(t, "OPTSERIE");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 16777152);
    // A serial is put in upper case and keeps its hyphen and its P, but the point is dropped.
    digitar(t, "TXTNUMERO", "sn-p1.");
    EXPECT_EQ(t.TXTNUMERO->text(), "SN-P1") << "a serial may carry a P";

    t.TXTNUMERO->clear();
    // The message is announced before the key that brings it up, because the box appears while
    // that key is being handled.
    mensagens.esperar("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO");
    teclar(t, "TXTNUMERO", 13);
    clicar(t, "OPTOS");
    mensagens.esperar("FAVOR INFORMAR O NUMERO DA OS");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    // a closed order is refused by the gate of the process that alters the ticket
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", ALTERAR);
    // Moving the order's position to 601 closes it; the same unit could be altered while it stood
    // at 201.
    executar("UPDATE os_arquivo_posicao SET SPS = 601 WHERE NR_OS = 1001");
    mensagens.esperar("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA");
    digitar(t, "TXTNUMERO", "4711");
    teclar(t, "TXTNUMERO", 13);
    // The refused unit is not shown, but the number typed stays in the box for the clerk to
    // correct.
    EXPECT_EQ(t.LBLOS->text(), "0");
    EXPECT_TRUE(t.visivel("FRACONTROLE"));
    EXPECT_EQ(t.TXTNUMERO->text(), "4711");
}

// Alters the serial, the defect and the date on three pages, then reads the tables back to see
// that one save stored them together.
TEST_F(Ficha, TheSaveStoresTheNewSerialTheDefectAndTheSchedule)
{
    // This adds a choice with a key other than the 1 the ticket already has, so a save that kept
    // the old defect would be noticed.
    executar("INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES (6, 'NAO LIGA', 1, 2, 'E')");
    DEREC_FRMFICHA_ENTRADA& t = alterar("4711");
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BtSalvar", "BTCANCELAR"}));
    EXPECT_EQ(t.LBLAJUDA->text(), "ALTERANDO OS DADOS DA FICHA DE ENTRADA'");

    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO);
    digitar(t, "TXTSERIE", "sn-new");
    EXPECT_TRUE(t.visivel("FRAENTRADA"));
    EXPECT_EQ(t.LBLMENTRADA->text(), "OUTROS EQUIPAMENTOS") << "product 10 has no class";
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_DEFEITO);
    escolherTexto(t, "CMBDEFEITO", "NAO LIGA");
    EXPECT_EQ(t.LBLCODIGODEFEITO->text(), "6");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_AGENDAMENTO);
    escolherTexto(t, "CMBTIPOSERV", "AGENDADO");
    EXPECT_EQ(t.MSKDATAENTREGA->text(), "24/12/2026") << "a week from today";
    clicar(t, "BTAGENDADO");
    // Picking another day than the proposed 24/12 shows that the stored date is the one chosen and
    // not the default.
    clicarData(t, "CALEND", QDate(2026, 12, 28));
    EXPECT_EQ(t.MSKDATAENTREGA->text(), "28/12/2026");
    EXPECT_FALSE(t.visivel("CALEND"));

    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.mostradas().empty());
    // The serial is held in two tables, OS and fiscal_lfrelretorno, and the save has to change
    // both or they would disagree about the unit.
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), "SN-NEW");
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM fiscal_lfrelretorno WHERE NR_OS = 1001"), "SN-NEW");
    // The ticket that exists is updated in place; a second row for the order would mean the save
    // had inserted one.
    EXPECT_EQ(contar("os_fichaentrada", "NR_OS = 1001"), 1);
    const db::Recordset f = consultar("SELECT * FROM os_fichaentrada WHERE NRFE = 9001");
    EXPECT_EQ(f["CDEF"].inteiro(), 6);
    EXPECT_EQ(f["TP_SERV"].texto(), "AGENDADO");
    EXPECT_EQ(f["PRAZO_AGSERV"].texto(), "AGENDADO");
    EXPECT_EQ(f["DT_PASV"].data(), QDate(2026, 12, 28));
    EXPECT_EQ(f["OBS_FENTRADA"].texto(), "CAIXA AMASSADA");
    EXPECT_EQ(f["SIT_REG"].texto(), "E");

    // back at the start, the process list offered again
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(t.habilitado("CMBSEL"));
    EXPECT_EQ(t.CMBSEL->text(), "");
    EXPECT_EQ(t.LBLOPSELECIONADA->text(), "") << "the caption beside an empty process list";
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BTCANCELAR"}));
}

// One serial is refused and three are accepted, which marks out when another order counts as open
// and shows that a unit is not compared with itself.
TEST_F(Ficha, ASerialThatAnOpenOrderCarriesIsRefused)
{
    struct Caso {
        const char* serie;
        const char* recusa;  // nullptr: saved
    };
    // The refusal names the order and the control number that hold the serial, here 1011 and
    // P004721, so the clerk can look them up.
    const Caso casos[] = {
        {"SN-DUP",
         "JA EXISTE UMA ORDEM DE SERVIÇOS COM ESTE MESMO NUMERO DE SERIE EM ABERTO- POR FAVOR VERIFIQUE >OS "
         "1011 CTRLINTERNO P004721"},
        {"SN-A5", nullptr},   // order 1005 stands at 600
        {"SN-A10", nullptr},  // order 1010 has no position
        {"SN-A1", nullptr},   // the unit's own serial typed back
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serie);
        // An accepted case changes the order's serial, so it is put back for each pass. The last
        // case needs it, as it types the unit's own SN-A1 again.
        executar("UPDATE OS SET SERIE_PECA = 'SN-A1' WHERE NR_OS = 1001");
        DEREC_FRMFICHA_ENTRADA& t = alterar("4711");
        aba(t, DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO);
        digitar(t, "TXTSERIE", QString::fromLatin1(c.serie));
        if (c.recusa) mensagens.esperar(QString::fromUtf8(c.recusa));
        clicar(t, "BtSalvar");
        if (c.recusa) {
            // A refused save leaves the process at ENCERRAR, with the save button still offered,
            // instead of going back to SEL.
            EXPECT_EQ(t.LBLPROCESSO->text(), "ENCERRAR");
            EXPECT_TRUE(t.visivel("BtSalvar")) << "the clerk corrects and saves again";
            EXPECT_EQ(t.controleComFoco(), t.TXTSERIE);
            EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), "SN-A1");
            clicar(t, "BTCANCELAR");
        } else {
            EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
            EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), QString::fromLatin1(c.serie));
        }
    }
}

// A box the save writes to a column of 255 characters takes no more: a longer paste is cut where
// it is pasted and the clerk told, and the save stores what the box holds (a longer text failed
// the save's statement and ended the program).
TEST_F(Ficha, ATextLongerThanItsColumnIsCutWhereItIsPastedAndSaved)
{
    // The limit is tried on two tables, the order's and the customer labels', and the third case
    // needs a flagged customer's unit because the TXT52S box belongs to that frame.
    struct Caso {
        const char* numero;
        const char* caixa;
        int aba;
        const char* coluna;  // what the save stored, read back
    };
    const Caso casos[] = {
        {"4711", "TXTSERIE", DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO, "SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"},
        {"4711", "TXTSERIAL_CLIENTE", DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO,
         "SELECT SERIAL_CLIENTE FROM OS WHERE NR_OS = 1001"},
        {"4723", "TXT52S", DEREC_FRMFICHA_ENTRADA::ABA_ETIQUETA,
         "SELECT IBM_52S FROM os_fichaentrada_ibm WHERE NRFE = 9002 AND SIT_REG = 'E'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        DEREC_FRMFICHA_ENTRADA& t = alterar(QString::fromLatin1(c.numero));
        // LBLIBM holds S for the flagged customer's unit, whose checklist would stop the save if
        // left open. Unit 4711 has no class and so no line to answer.
        if (t.LBLIBM->text() == QLatin1String("S")) responderChecklist(t);
        aba(t, c.aba);
        // The box is emptied first, so the paste starts at its first character and the 255 kept
        // are those of the pasted text alone.
        t.definirLegenda(QString::fromLatin1(c.caixa), QString());
        mensagens.esperar(ui::mensagemTextoCortado(255), OK_SOMENTE | EXCLAMACAO, TITULO_TEXTO_CORTADO);
        // a 52S text that passes its checks, then letters past the column
        const QString texto = QStringLiteral("XXX1234567BRXXXXXXM") + QString(300, QChar('A'));
        // The text has 319 characters: 19 that form a valid 52S label and 300 letters A. The box
        // keeps the 19 and the first 236 letters, 255 in all, so the label's checks still pass.
        colar(t, QString::fromLatin1(c.caixa), texto);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.caixa)), texto.left(255));
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << "saved, back at the start";
        EXPECT_EQ(valor(QString::fromLatin1(c.coluna)), texto.left(255));
        // Closing the ticket makes the next case open it anew, with nothing left from the unit
        // before.
        t.Unload();
    }
}

// Emptiness means different things by field: an empty serial box means no change, while an emptied
// observation is stored as NULL.
TEST_F(Ficha, AnEmptySerialBoxChangesNeitherSerial)
{
    DEREC_FRMFICHA_ENTRADA& t = alterar("4711");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_OBSERVACAO);
    t.TXTOBSERVENTRADA->clear();
    clicar(t, "BtSalvar");
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), "SN-A1");
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM fiscal_lfrelretorno WHERE NR_OS = 1001"), "SN-A1");
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NRFE = 9001"), "<null>");
    // This also shows that the ticket's row is still there, which the "<null>" above could not
    // tell.
    EXPECT_EQ(valor("SELECT CDEF FROM os_fichaentrada WHERE NRFE = 9001"), "1") << "the defect shown is kept";
}

// An order whose one ticket is cancelled counts as having none: the save adds a row and leaves the
// cancelled one alone.
TEST_F(Ficha, TheFirstSaveOfAnOrderWithoutATicketStoresWhatWasTyped)
{
    // The cancelled ticket carries a text of its own, so it would show if the screen loaded that
    // row or the save wrote over it.
    executar("INSERT INTO os_fichaentrada (NR_OS, RMR, OBS_FENTRADA, SIT_REG) VALUES (1002, 900, 'CANCELADA', 'X')");
    DEREC_FRMFICHA_ENTRADA& t = alterar("4712");
    EXPECT_EQ(t.LBLNRFENTRADA->text(), "") << "the cancelled ticket is not shown";
    EXPECT_EQ(t.TXTOBSERVENTRADA->text(), "") << "nothing of the unit shown before";
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_OBSERVACAO);
    digitar(t, "TXTOBSERVENTRADA", "sem cabo");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_DEFEITO);
    escolherTexto(t, "CMBDEFEITO", "TELA AZUL");
    digitar(t, "TXTDEFEITOMENCIONADO", "desliga sozinho");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_AGENDAMENTO);
    escolherTexto(t, "CMBTIPOSERV", "NORMAL");
    EXPECT_FALSE(t.visivel("BTAGENDADO"));
    clicar(t, "BtSalvar");

    const db::Recordset f = consultar("SELECT * FROM os_fichaentrada WHERE NR_OS = 1002 AND SIT_REG = 'E'");
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_GT(f["NRFE"].inteiro(), oficina::FICHA_1013) << "the key of its own insert";
    EXPECT_EQ(f["RMR"].inteiro(), 900);
    EXPECT_EQ(f["OBS_FENTRADA"].texto(), "SEM CABO");
    EXPECT_EQ(f["CDEF"].inteiro(), 2);
    EXPECT_EQ(f["OBS_DEFMENCIONADO"].texto(), "DESLIGA SOZINHO");
    EXPECT_EQ(f["TP_SERV"].texto(), "NORMAL");
    // No date was picked: a NORMAL service also gets the proposed one, seven days after the tests'
    // 17/12/2026.
    EXPECT_EQ(f["DT_PASV"].data(), QDate(2026, 12, 24));
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NR_OS = 1002 AND SIT_REG = 'X'"), "CANCELADA");
}

// The screen finds and unlocks a cancelled order like another one, so it is the save that must
// leave its row untouched.
TEST_F(Ficha, ACancelledOrderIsNotMadeActiveAgain)
{
    DEREC_FRMFICHA_ENTRADA& t = alterar("4719");  // order 1009, cancelled
    EXPECT_EQ(t.LBLOS->text(), "1009");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO);
    digitar(t, "TXTSERIE", "SN-NOVA");
    clicar(t, "BtSalvar");
    // Both columns are read because either could go wrong alone: the state turned back to active,
    // or the new serial written to a cancelled order.
    const db::Recordset os = consultar("SELECT SERIE_PECA, SIT_REG FROM OS WHERE NR_OS = 1009");
    EXPECT_EQ(os["SIT_REG"].texto(), "X");
    EXPECT_EQ(os["SERIE_PECA"].texto(), "SN-A9");
}

TEST_F(Ficha, AServiceDateThatIsNoDateIsRefused)
{
    DEREC_FRMFICHA_ENTRADA& t = alterar("4711");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_AGENDAMENTO);
    escolherTexto(t, "CMBTIPOSERV", "AGENDADO");
    // The text is set directly and fills the mask completely, so the refusal must come from the
    // calendar, as February has no 31st, and not from missing digits.
    t.MSKDATAENTREGA->setTextValue("31/02/2027");
    mensagens.esperar(QStringLiteral("A DATA DO SERVIÇO INFORMADA NÃO E UMA DATA VALIDA - FAVOR VERIFICAR"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAENTREGA);
    // AGENDADO was already chosen on the screen, so NORMAL in the table shows that the check runs
    // before anything of the ticket is written.
    EXPECT_EQ(valor("SELECT TP_SERV FROM os_fichaentrada WHERE NRFE = 9001"), "NORMAL");
}

// --- the flagged customer's unit (customer 200, a class-2 printer)

TEST_F(Ficha, AFlaggedCustomersUnitShowsItsLabelsAndChecksThe52SLabel)
{
    DEREC_FRMFICHA_ENTRADA& t = encontrar(ALTERAR, "4723");
    EXPECT_EQ(t.LBLIBM->text(), "S");
    EXPECT_EQ(t.LBLCOBRA->text(), "SIM");
    EXPECT_EQ(t.LBLNR_NFE->text(), "4321");
    EXPECT_EQ(t.LBLDIAS->text(), "7");
    EXPECT_EQ(t.LBLCODCLASSPROD->text(), "2");
    // The stored label ends in C and the one typed later in M, so the two can't be mistaken for
    // each other.
    EXPECT_EQ(t.TXT52S->text(), "XXX7654321BRXXXXXXC");
    EXPECT_EQ(t.TXTREF->text(), "R-1");
    EXPECT_EQ(t.MSKBOD->text(), "2024/05");
    EXPECT_TRUE(t.OPTBOA->Value()) << "the stored condition";
    EXPECT_TRUE(t.CHKRECEBIDA->Value());
    EXPECT_EQ(t.MSKDATAENTREGA->text(), "24/12/2026") << "the stored service date";
    EXPECT_TRUE(t.visivel("FRAIBM"));
    EXPECT_FALSE(t.habilitado("FRAIBM")) << "read-only before Alterar";
    EXPECT_FALSE(t.visivel("BTMOSTRAR52S"));

    clicar(t, "BtAlterar");
    EXPECT_TRUE(t.habilitado("FRAIBM"));
    EXPECT_EQ(t.LBLMENTRADA->text(), "IMPRESSORA JATO TINTA");
    EXPECT_TRUE(t.visivel("CMBE8"));
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_ETIQUETA);
    // The typed text has small letters and a comma in the middle; both are put right while typing,
    // before the label's own check runs.
    t.TXT52S->clear();
    digitar(t, "TXT52S", "XXX1234567BRxx,xxxxM");
    EXPECT_EQ(t.TXT52S->text(), "XXX1234567BRXXXXXXM") << "upper case, no comma";
    // The label is checked when the box loses focus, not at each key. The part number shown is its
    // 4th to 10th characters, 1234567.
    sairDoCampo(t);
    EXPECT_EQ(t.LBLPNIBM->text(), "1234567");
    EXPECT_EQ(t.TXT52S->text(), "XXX1234567BRXXXXXXM");

    // the yellow label must be complete first
    t.TXTREF->clear();
    // A lone Z is no valid label, yet the message is about the empty REF: the yellow label is
    // checked before the 52S text. The box is emptied and the focus goes to the field to fill in.
    mensagens.esperar("POR FAVOR - INFORME O CAMPO REF DA ETIQUETA AMARELA");
    digitar(t, "TXT52S", "Z");
    sairDoCampo(t);
    EXPECT_EQ(t.TXT52S->text(), "");
    EXPECT_EQ(t.controleComFoco(), t.TXTREF);
}

TEST_F(Ficha, TheChecklistOfTheUnitsClassMustBeAnsweredBeforeTheSave)
{
    DEREC_FRMFICHA_ENTRADA& t = alterar("4723");
    // A class-2 printer has eight lines, so five answers leave the sixth as the first one open.
    responderChecklist(t, 5);
    // Another page is brought forward, so the save has to lead the clerk back to the unanswered
    // line on a page that is not in front.
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_ORDEM);
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM OS MANUAIS DO EQUIPAMENTO  !"),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÂO"));
    clicar(t, "BtSalvar");
    // CMBE counts from 0, so CMBE[5] is the control named CMBE6.
    EXPECT_EQ(t.controleComFoco(), t.CMBE[5]);
    EXPECT_EQ(t.LBLPROCESSO->text(), "ENCERRAR");
    EXPECT_EQ(valor("SELECT TP_SERV FROM os_fichaentrada WHERE NRFE = 9002"), "AGENDADO");

    // answered ("NÃO" is an answer), the customer-specific row is saved with the ticket's
    responderChecklist(t);
    escolherTexto(t, "CMBE8", QStringLiteral("NÃO"));
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_ETIQUETA);
    t.TXTREF->setText("R-2");
    clicar(t, "OPTRUIM");
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    // The ticket already had its label row, so a count of one means the save updated that row and
    // did not add another.
    const db::Recordset i = consultar("SELECT * FROM os_fichaentrada_ibm WHERE NRFE = 9002");
    ASSERT_EQ(i.recordCount(), 1);
    EXPECT_EQ(i["CDI_REF"].texto(), "R-2");
    EXPECT_EQ(i["CDI_TIPO"].texto(), "RUIM");
    EXPECT_EQ(i["CDI_RECPCAO"].texto(), "S");
    EXPECT_EQ(i["BOD"].texto(), "2024/05");
}

// The serial and the observation are changed as well, so a partial save would leave a trace in the
// other tables.
TEST_F(Ficha, AFailureInTheLastWriterLeavesEveryRowAsItWas)
{
    DEREC_FRMFICHA_ENTRADA& t = alterar("4723");
    responderChecklist(t);
    // The box is on the product page, which responderChecklist has left in front.
    digitar(t, "TXTSERIE", "SN-TROCA");
    aba(t, DEREC_FRMFICHA_ENTRADA::ABA_OBSERVACAO);
    digitar(t, "TXTOBSERVENTRADA", "RISCO NA TAMPA");
    // The failure is held by a named object that lives to the end of the test; a temporary would
    // be gone before the click on Save.
    const bancada::FalhaAoAtualizar falha("os_fichaentrada_ibm");
    mensagens.esperarRelatorioErro(1, "D-0593-00103", "BTSALVAR_Click");
    // A database error is not handed to the clerk for correction: the report is shown and the
    // program ends, which the tests see as this exception.
    EXPECT_THROW(clicar(t, "BtSalvar"), ProgramaEncerrado);
    // The order, the fiscal row and the ticket must all have their old values, so writes made
    // before the failing one may not survive it.
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1013"), "SN-IBM13");
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM fiscal_lfrelretorno WHERE NR_OS = 1013"), "SN-IBM13");
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NRFE = 9002"), "<null>");
}

// --- photos and the view from the order inquiry

TEST_F(Ficha, TheProductsPhotosAreShownFromTheInstallationsFolder)
{
    const QString pasta = QDir(pastaInstalacao()).filePath(QStringLiteral("dados/FOTOS/PRODUTO"));
    // mkpath also creates the folders above A, PRODUTO included. The product's second photo has
    // the same file name, inside A.
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/A")));
    // Declared before any file is written, so a failing ASSERT further down still gets the folder
    // removed.
    struct Remover {
        QString p;
        ~Remover() { QDir(p).removeRecursively(); }
    } remover{QDir(pastaInstalacao()).filePath(QStringLiteral("dados/FOTOS"))};
    // A new QImage of a given size has undefined pixels, so it is filled before it is saved.
    QImage imagem(20, 10, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(pasta + QStringLiteral("/PLACA_T1.png")));
    // This file exists but can't be decoded, which tells an unreadable photo from a missing one:
    // the missing one is left out without a message.
    QFile estragada(pasta + QStringLiteral("/A/PLACA_T1.png"));
    ASSERT_TRUE(estragada.open(QIODevice::WriteOnly));
    estragada.write("isto nao e uma imagem");
    estragada.close();

    // The message names the file inside A alone, so a problem with the second photo must not keep
    // the first from being shown.
    mensagens.esperar(QStringLiteral("NÃO FOI POSSÍVEL ABRIR A FOTO DO PRODUTO: ") +
                      QDir::toNativeSeparators(pasta + QStringLiteral("/A/PLACA_T1.png")));
    DEREC_FRMFICHA_ENTRADA& t = encontrar(CONSULTAR, "4711");
    escolherAba(t, "TABGERAL", DEREC_FRMFICHA_ENTRADA::ABA_FOTO);
    EXPECT_TRUE(t.visivel("PCTPRODUTO"));
    EXPECT_EQ(t.PCTPRODUTO->arquivo(), QDir::toNativeSeparators(pasta + QStringLiteral("/PLACA_T1.png")));
    EXPECT_FALSE(t.visivel("PCTPRODUTOA")) << "an unreadable photo is reported and not shown";
}

// The photo's name comes from a database column and is joined to a folder, so a name that leads
// elsewhere must give no path at all.
TEST_F(Ficha, APhotoNameCannotLeadOutOfThePhotoFolder)
{
    // The names climb with either kind of slash, start at the root or carry a drive letter.
    for (const char* nome : {"../../MERIDANO18.INI", "/etc/passwd", "..\\..\\MERIDANO18.INI", "C:\\FOTO.PNG"}) {
        SCOPED_TRACE(nome);
        executar("UPDATE OS_PRODUTO SET FOTO = ? WHERE C_PROD = '10'", {QString::fromLatin1(nome)});
        const auto fotos = service::ficha::BUSCAR_FOTOS_PRODUTO(QStringLiteral("10"));
        EXPECT_FALSE(fotos[0].caminho);
        EXPECT_FALSE(fotos[1].caminho);
    }
    // A subfolder is allowed, so a slash in the name is not by itself a reason to refuse it.
    executar("UPDATE OS_PRODUTO SET FOTO = 'SUB/FOTO.PNG' WHERE C_PROD = '10'");
    const auto fotos = service::ficha::BUSCAR_FOTOS_PRODUTO(QStringLiteral("10"));
    ASSERT_TRUE(fotos[0].caminho);
    EXPECT_TRUE(fotos[0].caminho->endsWith(QDir::toNativeSeparators("FOTOS/PRODUTO/SUB/FOTO.PNG")));
    // A path is given even though no such file was created; whether it exists is told separately
    // by existe.
    EXPECT_FALSE(fotos[0].existe);
}

TEST_F(Ficha, OpenedFromTheOrderInquiryItShowsThatOrderReadOnly)
{
    // No number is typed in this test: the ticket takes the order from LBLOS of the inquiry, which
    // is therefore filled in before the ticket is shown.
    Form& consulta = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO"));
    consulta.definirLegenda(QStringLiteral("LBLOS"), QStringLiteral("1013"));
    // The context has to be set before Show, since it makes the ticket open in its MOSTRAR state
    // instead of asking for a process.
    G_CONTEXTO = QStringLiteral("ORDEM SERVICO");
    Registro::telaPorNome(QStringLiteral("DEREC_FRMFICHA_ENTRADA")).Show(true);
    auto& t = tela<DEREC_FRMFICHA_ENTRADA>();
    EXPECT_EQ(t.LBLPROCESSO->text(), "MOSTRAR");
    EXPECT_EQ(t.LBLOS->text(), "1013");
    EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE DUZENTOS SA");
    EXPECT_EQ(t.LBLNRFENTRADA->text(), "9002");
    // Neither Alterar nor Sair is offered, and the frame for choosing a process is hidden, so this
    // view can't be turned into an alteration.
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA"}));
    EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    EXPECT_FALSE(t.habilitado("FRAFICHAENTRADA"));
    EXPECT_FALSE(t.visivel("FRAOPCAO"));
}

TEST_F(Ficha, TheHelpButtonOfTheTicketTheRegisterAndTheLibraryShowsTheHelpScreen)
{
    const std::pair<const char*, const char*> telasDoMenu[] = {{"MNUFICHAENTRADA", "DEREC_FRMFICHA_ENTRADA"},
                                                               {"MNUCADDEFE", "KORVANTE_FRMCADASTRO_DEFEITO"},
                                                               {"MNU_BTEC_DOC", "KORVANTE_FRMDOCTECNICO"}};
    for (const auto& [menu, nome] : telasDoMenu) {
        SCOPED_TRACE(nome);
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(menu));
        Form& t = *Registro::porNome(QString::fromLatin1(nome));
        // These are copies taken before the click; comparing the globals with themselves
        // afterwards would prove nothing.
        const QString contexto = G_CONTEXTO, formulario = G_FORM_ATUAL;
        clicar(t, QStringLiteral("BTAJUDA"));
        ASSERT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
        EXPECT_TRUE(telas.aberturas().back().modal);
        EXPECT_EQ(G_CONTEXTO, contexto) << "the help screen chooses its topic itself";
        EXPECT_EQ(G_FORM_ATUAL, formulario);
        // The help screen is destroyed after each pass, so the next menu entry starts without one
        // already open.
        delete Registro::porNome(QStringLiteral("SIS_FRMAJUDA"));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// --- the rules

TEST(FichaRegras, TheChecklistOfEachClass)
{
    using service::ficha::CONSISTIR_CHECKLIST;
    using service::ficha::LAYOUT_CHECKLIST;
    // linhas is the number of lines shown and obrigatorias how many of them, from the first on,
    // need an answer. They differ for classes 10 and 14, which show lines but require none.
    struct Caso {
        const char* classe;
        const char* titulo;  // nullptr: kept
        int linhas;
        int obrigatorias;
    };
    // The class is compared as text, so "01" is not class 1 and falls under OUTROS EQUIPAMENTOS,
    // like an unknown or an empty class. Class 11 gives no title, which leaves the caption as it
    // was.
    const Caso casos[] = {{"1", "MONITOR DE VIDEO", 5, 5},
                          {"2", "IMPRESSORA JATO TINTA", 8, 8},
                          {"3", "IMPRESSORA MATRICIAL", 8, 8},
                          {"4", "IMPRESSORA LASER JET", 4, 4},
                          {"5", "APARELHOS DE FAX", 4, 4},
                          {"6", "MICROCOMPUTADOR", 3, 3},
                          {"7", "NOTEBOOK", 5, 5},
                          {"8", "M.ESCREVER", 5, 5},
                          {"10", "PERIFERICOS DE REDE", 2, 0},
                          {"11", nullptr, 0, 0},
                          {"14", "IMPRESSORA 40 COLUNAS ", 4, 0},
                          {"9", "OUTROS EQUIPAMENTOS", 0, 0},
                          {"01", "OUTROS EQUIPAMENTOS", 0, 0},
                          {"", "OUTROS EQUIPAMENTOS", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        const auto layout = LAYOUT_CHECKLIST(QString::fromLatin1(c.classe));
        EXPECT_EQ(layout.titulo.has_value(), c.titulo != nullptr);
        if (c.titulo) {
            EXPECT_EQ(*layout.titulo, QString::fromUtf8(c.titulo));
        }
        EXPECT_EQ(static_cast<int>(layout.legendas.size()), c.linhas);
        // There are eight answers whatever the class, and NÃO in each must pass, because the check
        // asks for an answer and not for a yes.
        std::array<QString, 8> respostas;
        respostas.fill(QStringLiteral("NÃO"));
        EXPECT_FALSE(CONSISTIR_CHECKLIST(QString::fromLatin1(c.classe), respostas));
        // the first required line unanswered is the one reported
        for (int falta = 1; falta <= 8; ++falta) {
            // Exactly one line is emptied in a fresh copy. For class 4, with four required lines,
            // gaps 1 to 4 are reported and gaps 5 to 8 accepted.
            auto r = respostas;
            r[static_cast<size_t>(falta - 1)].clear();
            const auto f = CONSISTIR_CHECKLIST(QString::fromLatin1(c.classe), r);
            EXPECT_EQ(f.has_value(), falta <= c.obrigatorias) << falta;
            if (f) {
                // linha counts from 1, like the CMBE1 to CMBE8 names, while the array of answers
                // counts from 0.
                EXPECT_EQ(f->linha, falta);
            }
        }
    }
}

TEST(FichaRegras, The52SLabelByVariant)
{
    using service::ficha::Variante52S;
    using service::ficha::VERIFICAR_ETIQUETA_52S;
    const QString PAIS = QStringLiteral("ETIQUETA IBM52S INVALIDA - PAIS INVALIDO");
    const QString LETRA = QStringLiteral("ETIQUETA IBM52S INVALIDA - LETRA INVALIDA");
    // mensagem points to one of the two texts above, or is null when the label is accepted.
    // esvaziar is separate because a refused label is not always cleared from its box.
    struct Caso {
        const char* etiqueta;
        Variante52S variante;
        const QString* mensagem;
        bool esvaziar;
    };
    // The country is the 11th and 12th characters and the letter the 19th. US is refused by two
    // variants, but PARTNUMBER_NOTA empties the box and PADRAO keeps it; OUTRO_FORNECEDOR lets US
    // pass and looks at the letter. A small z or a label one character short fails on the letter.
    // The empty label fails on the country, which PADRAO therefore checks first.
    const Caso casos[] = {
        {"XXX1234567BRXXXXXXM", Variante52S::PARTNUMBER_NOTA, nullptr, false},
        {"XXX1234567USXXXXXXM", Variante52S::PARTNUMBER_NOTA, &PAIS, true},
        {"XXX1234567USXXXXXXM", Variante52S::PADRAO, &PAIS, false},
        {"XXX1234567USXXXXXXC", Variante52S::OUTRO_FORNECEDOR, nullptr, false},
        {"XXX1234567USXXXXXXZ", Variante52S::OUTRO_FORNECEDOR, &LETRA, true},
        {"XXX1234567BRXXXXXXz", Variante52S::PADRAO, &LETRA, true},
        {"XXX1234567BRXXXXXX", Variante52S::PADRAO, &LETRA, true},  // 18 characters
        {"", Variante52S::PADRAO, &PAIS, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        const auto v = VERIFICAR_ETIQUETA_52S(QString::fromLatin1(c.etiqueta), c.variante);
        // The part number is cut out even when the label is refused. An empty label gives an empty
        // one, as mid past the end returns no text.
        EXPECT_EQ(v.PN, QString::fromLatin1(c.etiqueta).mid(3, 7));
        EXPECT_EQ(v.mensagem.has_value(), c.mensagem != nullptr);
        // Both sides are tested before the texts are compared, so a wrong result is reported by
        // the line above instead of reading an empty optional.
        if (c.mensagem && v.mensagem) {
            EXPECT_EQ(*v.mensagem, *c.mensagem);
        }
        EXPECT_EQ(v.esvaziar, c.esvaziar);
    }
}

}  // namespace
