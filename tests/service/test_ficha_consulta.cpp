// The goods-in ticket inquiry driven as its users drive it: opened empty from the desk, the
// technician's panel and the order inquiry; a unit found by control number or serial; the
// correction offered under its process for live orders only; the correction saved with its
// checks (duplicate serial, delivery date, the customer's labels), its all-or-nothing writers and
// its usage-log row.

#include "bancada_teste.h"
#include "support/oficina_fichaconsulta.h"
#include "support/oficina_mesasupervisor.h"

#include "service/intake/KORVANTE_FRMCSTA_FICHAENTRADA.h"
#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCSTA_FICHAENTRADA;
using T = service::KORVANTE_FRMCSTA_FICHAENTRADA;

namespace {

// Both texts must equal the items of CMBSEL, since the tests choose a process by its text and
// esperarInicio compares the whole list, in this order.
const QString ALTERAR = QStringLiteral("ALTERAR FICHA");
const QString CONSULTAR = QStringLiteral("CONSULTAR FICHA");
const QString ENCERRADA = QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA");

// The fixture's helpers drive one open form through the screen test driver. A test opens it with
// abrir, encontrar or alterar; pesquisar works on a form that is already open.
class FichaConsulta : public bancada::Teste {
protected:
    void SetUp() override
    {
        // The base set-up runs before the insert, and IGNORE lets a year that is already there
        // pass. With 2024 and 2026 known, the bad dates tried further down, 31/02/2024 and
        // 15/13/2026, are refused for their day and their month, not for their year.
        bancada::Teste::SetUp();
        // the years the shared date check knows
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E'), ('2026', 'E'), ('2027', 'E')");
    }

    // The inquiry as its openers show it: by name, modally, with nothing handed over.
    static KORVANTE_FRMCSTA_FICHAENTRADA& abrir()
    {
        // Show returns here with the form still open, although it is shown modally, so the next
        // line can take the loaded instance by its type and the test can go on driving it.
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCSTA_FICHAENTRADA")).Show(true);
        return tela<KORVANTE_FRMCSTA_FICHAENTRADA>();
    }

    // A process chosen and a number typed on the search page (internal control, or the serial
    // mode chosen first).
    KORVANTE_FRMCSTA_FICHAENTRADA& encontrar(const QString& processo, const QString& numero, bool serie = false)
    {
        // The process comes before the search: at the start only the result tab is switched on,
        // and choosing a process is what switches on the search tab that pesquisar selects.
        KORVANTE_FRMCSTA_FICHAENTRADA& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        pesquisar(t, numero, serie);
        return t;
    }

    // Expects a process already chosen on the form, so it also serves for a second search after a
    // save, when the screen is back at its start and the process has been chosen again.
    static void pesquisar(KORVANTE_FRMCSTA_FICHAENTRADA& t, const QString& numero, bool serie = false)
    {
        escolherAba(t, QStringLiteral("TABGERAL"), T::ABA_PESQUISAR);
        // The mode is switched before anything is typed, because the serial mode hides TXTNUMERO
        // and takes its text in TXTLETRAS.
        if (serie) clicar(t, QStringLiteral("OPTSERIE"));
        const QString caixa = serie ? QStringLiteral("TXTLETRAS") : QStringLiteral("TXTNUMERO");
        digitar(t, caixa, numero);
        // Key 13 is Enter; typing fills the box and Enter starts the search.
        teclar(t, caixa, 13);
    }

    // The unit found under the correction process, in the editing layout.
    KORVANTE_FRMCSTA_FICHAENTRADA& alterar(const QString& numero)
    {
        // The number must belong to an order that may be corrected: for a cancelled or closed one
        // BtAlterar is not shown, and there is nothing to click.
        KORVANTE_FRMCSTA_FICHAENTRADA& t = encontrar(ALTERAR, numero);
        clicar(t, QStringLiteral("BtAlterar"));
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this method
        // has to return the form.
        EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
        return t;
    }

    // The result follows the order of the names listed here, not the layout on the screen, so an
    // expected list must keep that order. A button outside these five goes unreported.
    static QStringList botoes(const KORVANTE_FRMCSTA_FICHAENTRADA& t)
    {
        QStringList r;
        for (const char* n : {"BTAJUDA", "BtSair", "BtAlterar", "BtSalvar", "BTCANCELAR"})
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    // Gives the indexes of the tabs a user could select, in ascending order; the current tab is a
    // separate question, asked with Tab(). An empty list means that no page can be changed to.
    static QList<int> abasLigadas(const KORVANTE_FRMCSTA_FICHAENTRADA& t)
    {
        QList<int> r;
        for (int aba = 0; aba < t.TABGERAL->Tabs(); ++aba)
            if (t.TABGERAL->abaLigada(aba)) r << aba;
        return r;
    }

    // Reads the first column of the first row only. A query without rows and a Null column both
    // give "<null>", so a test that must tell them apart counts the rows as well.
    static QString valor(const QString& sql, const Parametros& v = {})
    {
        const db::Recordset rs = consultar(sql, v);
        // The end-of-set test stands first so that the field is not read when the query found no
        // row.
        return rs.eof() || rs.campo(0).ehNulo() ? QStringLiteral("<null>") : rs.campo(0).texto();
    }

    // The screen as it starts: the process frame, the empty workflow grid, cancel, exit and help.
    static void esperarInicio(KORVANTE_FRMCSTA_FICHAENTRADA& t)
    {
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(t.LBLFORMULARIO->text(), "CSTA FICHA ENTRADA OS");
        EXPECT_EQ(t.LBLCFS->text(), "288");
        EXPECT_TRUE(t.visivel("FRAOPCAO"));
        EXPECT_TRUE(t.habilitado("CMBSEL"));
        EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({ALTERAR, CONSULTAR}));
        EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA"));
        EXPECT_EQ(t.TABGERAL->Tab(), T::ABA_RESULTADO);
        EXPECT_EQ(t.TABGERAL->TabCaption(T::ABA_RESULTADO), "Resultado");
        EXPECT_EQ(abasLigadas(t), QList<int>({T::ABA_RESULTADO}));
        EXPECT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
        // Fatal, because the loops below read columns 0 to 9. It ends only this helper: the
        // calling test goes on with its next line.
        ASSERT_EQ(t.GRIDDADOS->Cols(), 10);
        // One row is the header alone, so the list holds no order yet.
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        QStringList cabecalhos;
        for (int c = 0; c < 10; ++c) cabecalhos << t.GRIDDADOS->TextMatrix(0, c);
        EXPECT_EQ(cabecalhos,
                  QStringList({"NR OS", "PN CLIENTE", "PRODUTO", "CTRLI", "SERIE/MATRICULA", "TECNICO", "COMENTARIO",
                               "RAZAO SOCIAL", "NOTA ENTRADA", "STATUS DO PROCESSO MERIDANO"}));
        QList<int> alinhamentos;
        for (int c = 0; c < 10; ++c) alinhamentos << t.GRIDDADOS->ColAlignment(c);
        // With parentheses this is ten values of 1, one per column; braces would make a list of
        // the two numbers 10 and 1.
        EXPECT_EQ(alinhamentos, QList<int>(10, 1)) << "every column of the workflow list is left-aligned";
        EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BTCANCELAR"}));
        EXPECT_FALSE(t.visivel("FRAORDEMSERVICO"));
        EXPECT_FALSE(t.visivel("FRACONTROLE"));
    }
};

// ---------------------------------------------------------------------------------------------
// Opening and finding

TEST_F(FichaConsulta, ItStartsEmptyFromEachOpener)
{
    // Each opener is a name for the failure trace and the clicks that lead to the inquiry. The
    // checks after the clicks are the same for both, so a further opener needs only a further
    // entry.
    struct Abridor {
        const char* nome;
        std::function<void()> abrir;
    };
    const Abridor abridores[] = {
        {"order inquiry",
         [this] {
             // The base class has to be named: the fixture's own abrir hides the inherited one and
             // would open the inquiry directly instead of going through the order screen.
             clicar(bancada::Teste::abrir(), QStringLiteral("BTOS"));
             clicar(tela<service::KORVANTE_FRMORDEMSERVICO>(), QStringLiteral("BTDETALHE_FICHAENTRADA"));
         }},
        {"technician's panel",
         [] {
             Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")).Show(true);
             clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")), QStringLiteral("BTDETPROD"));
         }},
    };
    for (const Abridor& a : abridores) {
        SCOPED_TRACE(a.nome);
        // whatever an earlier screen left behind
        G_CONTEXTO = QStringLiteral("ORDEM SERVICO");
        // The opener runs with the stale context already in place, so the start checks below also
        // show that the inquiry does not begin in another screen's context.
        a.abrir();
        KORVANTE_FRMCSTA_FICHAENTRADA& t = tela<KORVANTE_FRMCSTA_FICHAENTRADA>();
        EXPECT_EQ(t.windowTitle(), QStringLiteral("FICHA DE ENTRADA - ORDEM DE SERVIÇO"));
        EXPECT_EQ(t.legenda("BTMOSTRAR52S"), "Mostrar ETIQUETA 52S");
        esperarInicio(t);
        EXPECT_EQ(t.LBLOS->text(), "");
        clicar(t, "BTAJUDA");
        EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
        // The help screen is unloaded by hand before the test goes back to the inquiry and leaves
        // it through its own button.
        Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Unload();
        clicar(t, "BtSair");
        // Leaving must unload the form and not merely hide it; otherwise the next opener would
        // find the previous round's instance, with its state.
        EXPECT_FALSE(Registro::carregada<KORVANTE_FRMCSTA_FICHAENTRADA>());
    }
}

TEST_F(FichaConsulta, ItStartsEmptyFromTheSupervisorDesk)
{
    // The desk's records and the session of user 9 are in place before the menu is clicked, as
    // this path starts at the main menu and passes through the supervisor's screen.
    oficina::carregarMesaSupervisorRegistros();
    bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("BTDETPROD"));
    esperarInicio(tela<KORVANTE_FRMCSTA_FICHAENTRADA>());
}

TEST_F(FichaConsulta, TheCorrectionProcessSearchesByControlNumberOrBySerial)
{
    // One form goes through both search modes and must reach the same order, 2882, first by its
    // control number P028802 and then by its serial SN-2882. The detailed checks of what is shown
    // follow the second search.
    KORVANTE_FRMCSTA_FICHAENTRADA& t = abrir();
    escolherTexto(t, "CMBSEL", ALTERAR);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLPSE->text(), "486");
    // The choice locks the process list. To choose again the user has to cancel, as the second
    // half of this test does, or complete a save.
    EXPECT_FALSE(t.habilitado("CMBSEL"));
    EXPECT_EQ(abasLigadas(t), QList<int>({T::ABA_RESULTADO, T::ABA_PESQUISAR}));
    EXPECT_EQ(t.TABGERAL->Tab(), T::ABA_RESULTADO);
    // The driver itself refuses a tab that is switched off by throwing FalhaTeste, so a helper
    // that gets to a page also proves the page was open to the user.
    EXPECT_THROW(escolherAba(t, "TABGERAL", T::ABA_ORDEM), FalhaTeste) << "a switched-off tab";

    escolherAba(t, "TABGERAL", T::ABA_PESQUISAR);
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 12648384);
    EXPECT_EQ(t.TabIndex(QStringLiteral("TXTNUMERO")), 0);
    digitar(t, "TXTNUMERO", "pp");
    EXPECT_EQ(t.TXTNUMERO->text(), "P") << "one P until Backspace";
    teclar(t, "TXTNUMERO", 8);
    // Traced by key: Backspace has removed the first P, so a P is accepted again and turned into a
    // capital, the digits 028802 follow, and the letter, the comma and the point are dropped.
    digitar(t, "TXTNUMERO", "p028802a,.");
    EXPECT_EQ(t.TXTNUMERO->text(), "P028802");
    digitar(t, "TXTNUMERO", "99");
    EXPECT_EQ(t.TXTNUMERO->text(), "P02880299") << "nine characters at most";
    // Sets the whole text at once, removing the 99 typed just above; with it the box would hold a
    // different control number and the search would not be for this unit.
    t.TXTNUMERO->setText("P028802");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLOS->text(), QString::number(oficina::OS_CLIENTE_43));

    // the serial mode: its own box takes letters, Enter on it searches or asks for the serial
    clicar(t, "BTCANCELAR");
    // Cancelling has put the screen back at its start, with the process list unlocked and the
    // search tab switched off, so both choices are made again.
    escolherTexto(t, "CMBSEL", ALTERAR);
    escolherAba(t, "TABGERAL", T::ABA_PESQUISAR);
    clicar(t, "OPTSERIE");
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "NUMERO DE SERIE");
    EXPECT_FALSE(t.visivel("TXTNUMERO"));
    EXPECT_EQ(t.controleComFoco(), t.TXTLETRAS);
    // An expected message is announced before the action that raises it, because the message
    // appears while the key is being handled.
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"));
    teclar(t, "TXTLETRAS", 13);
    // The refusal leaves the search open in the same mode, so the serial can be typed at once
    // without choosing the process again.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    digitar(t, "TXTLETRAS", "sn-2882");
    EXPECT_EQ(t.TXTLETRAS->text(), "SN-2882");
    teclar(t, "TXTLETRAS", 13);

    // the order of customer 43 with its ticket
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLAJUDA->text(), "FICHA DE ENTRADA");
    // Pairs of label and expected text. The text is also the failure message, which tells the rows
    // of the loop apart.
    const std::pair<QLabel*, const char*> mostrados[] = {
        {t.LBLOS, "2882"},
        {t.LBLcPROD, "PN-T1"},
        {t.LBLNOMEPRODUTO, "PLACA DE SERVICO T1"},
        {t.LBLCTRLINTERNO, "P028802"},
        {t.LBLSERIE, "SN-2882"},
        {t.LBLCLIENTE, "CLIENTE QUARENTA E TRES"},
        {t.LBLCRS, "43"},
        {t.LBLNR_NFE, "2882"},
        {t.LBLDT_NFE, "16/12/2026"},
        {t.LBLDIAS, "1"},
        {t.LBLNRFENTRADA, "2882"},
        {t.LBLIBM, ""},
    };
    for (const auto& [rotulo, texto] : mostrados) EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << texto;
    // the order page's captions; the ticket's product key, equipment, party type, billing flag and
    // customer code are not shown here
    const std::pair<const char*, const char*> legendas[] = {
        {"LBLMOS", "ORDEM DE SERVIÇO"},
        {"LBLMRMR", "RMR .:"},
        {"LBLMNR_NFE", "NOTA FISCAL ENTRADA"},
        {"LBLMcPROD", "CODIGO"},
        {"LBLMPARTN", "PARTN"},
        {"LBLMNOMEPRODUTO", "PRODUTO"},
        {"LBLMPN_CLIENTE", "PN CLIENTE"},
        {"LBLMSETOR", "SETOR/DEPTO"},
        {"LBLMCTRLINTERNO", "CTRL INTERNO"},
        {"LBLMSERIE", "SERIE PECA"},
        {"LBLMNOMECCSP", "CCSP .:"},
        {"LBLMCONTASERVICO", "CODIGO DO SERVIÇO"},
        {"LBLMDM", "DM"},
        {"LBLMSITITEM", "SITUAÇÃO DO ITEM .:"},
        {"LBLMCLIENTE", "RAZÃO SOCIAL"},
        {"LBLMDATAENTRADA", "INFORMAÇOES DA ENTRADA"},
        {"LBLMSTATUS_PRODUTO", "Sprod .:"},
        {"LBLMSTATUSOS", "SITOS .:"},
        {"LBLMNRFENTRADA", "FICHA ENTRADA .:"},
        {"LBLMTEMPO", "TEMPO"},
        {"LBLMDIAS", "DIAS"},
    };
    for (const auto& [nome, legenda] : legendas) {
        // Control names are plain ASCII, while the captions hold letters such as Ç and Ã in UTF-8.
        // Read as Latin-1, each of those letters would become two characters and the comparison
        // would fail.
        EXPECT_EQ(t.legenda(QString::fromLatin1(nome)), QString::fromUtf8(legenda)) << nome;
        EXPECT_TRUE(t.visivel(QString::fromLatin1(nome))) << nome;
    }
    // Hidden is not the same as empty: LBLCRS is in this list and yet its text was checked above
    // as 43. The form keeps values in labels it does not show, so text and visibility are checked
    // separately.
    for (const char* nome : {"LBLMDT_NFE", "LBLMHORAENTRADA", "LBLMFUNCIONARIO_RCBTO", "LBLCODPROD", "LBLTIPOEQUIPA",
                             "LBLTIPO_RS", "LBLCOBRA", "LBLCRS"})
        EXPECT_FALSE(t.visivel(QString::fromLatin1(nome))) << nome;
    for (const char* nome : {"LBLDT_NFE", "LBLHORAENTRADA", "LBLFUNCIONARIO_RCBTO"})
        EXPECT_TRUE(t.visivel(QString::fromLatin1(nome))) << nome;
    EXPECT_EQ(t.TXTFILIALITAUTEC->text(), "FIL-43") << "from the ticket row";
    EXPECT_EQ(t.TXTCLIITAUTEC->text(), "CLI-43");
    EXPECT_EQ(t.CMBTIPOSERV->text(), "NORMAL");
    EXPECT_EQ(t.TABGERAL->Tab(), T::ABA_ORDEM);
    // Once a unit is found the result and search pages are switched off, so another search has to
    // go through cancel or a save.
    EXPECT_EQ(abasLigadas(t), QList<int>({T::ABA_ORDEM, T::ABA_FICHA}));
    EXPECT_TRUE(t.visivel("FRAORDEMSERVICO"));
    EXPECT_FALSE(t.visivel("FRAMOSTRA"));
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BtAlterar", "BTCANCELAR"}));
    // TABOS lies on the ticket page, so the outer tab is brought forward before an inner page is
    // chosen.
    escolherAba(t, "TABGERAL", T::ABA_FICHA);
    escolherAba(t, "TABOS", T::ABA_ETIQUETA);
    EXPECT_TRUE(t.visivel("FRAITAUTEC"));
    EXPECT_FALSE(t.habilitado("FRAITAUTEC")) << "read-only before Alterar";
    EXPECT_FALSE(t.habilitado("FRAFICHAENTRADA"));
}

// A key pasted into the search box is searched whole, as pasted: a key of another kind
// ("P" before the order number) or one longer than the box types is not found, never cut or
// stripped into the number of another order.
TEST_F(FichaConsulta, APastedKeyIsSearchedWholeAndNeverBecomesAnotherOrder)
{
    // The adjacent literals join into one text, so the blanks at the line breaks are part of the
    // message.
    const QString naoLocalizada = QStringLiteral(
        "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR "
        "FAVOR "
        "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
        "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
        "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");
    const QString os = QString::number(oficina::OS_CLIENTE_43);
    struct Caso {
        QString colado;
        bool encontra;
    };
    // With order 2882 the two refused keys are chosen to hit it if they were altered. "P2882"
    // without its letter is 2882, and "00000288212" cut to nine characters is "000002882", the
    // same number.
    const Caso casos[] = {
        {os, true},
        {QStringLiteral("P") + os, false},                             // letters are not dropped
        {QStringLiteral("00000") + os + QStringLiteral("12"), false},  // eleven digits are not cut to nine
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado.toStdString());
        KORVANTE_FRMCSTA_FICHAENTRADA& t = abrir();
        escolherTexto(t, "CMBSEL", ALTERAR);
        escolherAba(t, "TABGERAL", T::ABA_PESQUISAR);
        // The order-number mode is needed here: in the mode the page opens with, the bare number
        // would be searched as a control number.
        clicar(t, "OPTOS");
        ASSERT_EQ(t.LBLMOSTRAOS->text(), "ORDEM DE SERVIÇO");
        // Pasting goes past the filter that drops or limits characters as they are typed, so the
        // box can hold a text that could not be entered key by key.
        colar(t, "TXTNUMERO", c.colado);
        EXPECT_EQ(t.TXTNUMERO->text(), c.colado);
        if (!c.encontra) mensagens.esperar(naoLocalizada, OK_SOMENTE | INFORMACAO);
        teclar(t, "TXTNUMERO", 13);
        EXPECT_TRUE(mensagens.consumido());
        // A failed search leaves "0" in the label, unlike the empty text of a form that has just
        // been opened.
        EXPECT_EQ(t.LBLOS->text(), c.encontra ? os : QStringLiteral("0"));
        // The form is closed in each round, so the next round starts again with an unlocked
        // process list.
        clicar(t, "BtSair");
    }
}

TEST_F(FichaConsulta, AlterarIsOfferedOnlyUnderTheCorrectionProcessForALiveOrder)
{
    struct Caso {
        // A reference is enough, since the rows bind to the constants at the top of the namespace,
        // which outlive the table.
        const QString& processo;
        const char* numero;
        const char* os;      // LBLOS after the search
        const char* recusa;  // the gate's message, nullptr: found
        bool alterar;
    };
    const Caso casos[] = {
        {ALTERAR, "4711", "1001", nullptr, true},
        {CONSULTAR, "4711", "1001", nullptr, false},
        {ALTERAR, "4719", "1009", nullptr, false},  // a cancelled order is shown, not corrected
        {ALTERAR, "28801", "0", "ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Announced before encontrar, which both opens the form and runs the search that raises
        // the message.
        if (c.recusa) mensagens.esperar(QString::fromUtf8(c.recusa));
        KORVANTE_FRMCSTA_FICHAENTRADA& t = encontrar(c.processo, QString::fromLatin1(c.numero));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLOS->text(), c.os);
        // SEL stands after a refused search too, so this label alone does not tell a found order
        // from a refused one; LBLOS does, with "0" for the refusal.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(t.visivel("BtAlterar"), c.alterar);
        if (c.recusa) {
            EXPECT_TRUE(t.visivel("FRACONTROLE")) << "the search stays";
            EXPECT_EQ(t.LBLSERIE->text(), "") << "no ticket loaded";
        } else {
            // QLatin1String makes this a comparison of texts and not of two pointers. Only order
            // 1001 brings a ticket here; the cancelled 1009 is found and shown with an empty
            // ticket number.
            EXPECT_EQ(t.LBLNRFENTRADA->text(), c.os == QLatin1String("1001") ? "9001" : "");
        }
        clicar(t, "BtSair");
    }
}

// ---------------------------------------------------------------------------------------------
// The correction

TEST_F(FichaConsulta, TheCorrectionIsSavedWithItsUsageLogRow)
{
    KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("4711");
    EXPECT_EQ(t.TABGERAL->Tab(), T::ABA_FICHA) << "the ticket's page comes forward";
    // While a correction is open none of the outer pages can be changed to, but the inner pages of
    // TABOS can still be selected, as the following steps do.
    EXPECT_TRUE(abasLigadas(t).isEmpty());
    EXPECT_EQ(botoes(t), QStringList({"BTAJUDA", "BtSair", "BtSalvar", "BTCANCELAR"}));
    EXPECT_EQ(t.LBLAJUDA->text(), "ALTERANDO OS DADOS DA FICHA DE ENTRADA'");

    escolherAba(t, "TABOS", T::ABA_PRODUTO);
    EXPECT_FALSE(t.visivel("TXTSERIAL_CLIENTE"));
    // This box starts empty, the present serial being shown in LBLSERIE, so what is typed is the
    // whole new serial. Left empty, it means that the serial stays as it is.
    digitar(t, "TXTSERIE", "sn-new");
    escolherAba(t, "TABOS", T::ABA_OBSERVACAO);
    // Typing adds to the text already in a box, so the stored remark is cleared first; otherwise
    // the saved text would begin with the old one.
    t.TXTOBSERVENTRADA->clear();
    digitar(t, "TXTOBSERVENTRADA", "tampa riscada");
    escolherAba(t, "TABOS", T::ABA_DEFEITO);
    escolherTexto(t, "CMBDEFEITO", "TELA AZUL");
    EXPECT_EQ(t.LBLCODIGODEFEITO->text(), "2");
    escolherAba(t, "TABOS", T::ABA_AGENDAMENTO);
    // The service type is chosen before the date: the date button and calendar below belong to a
    // scheduled service, and the saved row must hold both the type and the day.
    escolherTexto(t, "CMBTIPOSERV", "AGENDADO");
    clicar(t, "BTAGENDADO");
    clicarData(t, "CALEND", QDate(2026, 12, 28));
    EXPECT_EQ(t.MSKDATAENTREGA->text(), "28/12/2026");
    EXPECT_EQ(t.controleComFoco(), t.MSKDATAENTREGA);
    clicar(t, "BtSalvar");

    EXPECT_TRUE(mensagens.mostradas().empty());
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), "SN-NEW");
    EXPECT_EQ(valor("SELECT SERIAL_CLIENTE FROM OS WHERE NR_OS = 1001"), "SC-1001");
    // The serial is kept in two tables, the order and its fiscal return record, and one save has
    // to change both.
    EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS = 1001 AND SERIE_PECA = 'SN-NEW'"), 1);
    const db::Recordset f = consultar("SELECT * FROM os_fichaentrada WHERE NRFE = 9001");
    EXPECT_EQ(f["TP_SERV"].texto(), "AGENDADO");
    EXPECT_EQ(f["PRAZO_AGSERV"].texto(), "AGENDADO");
    EXPECT_EQ(f["DT_PASV"].data(), QDate(2026, 12, 28));
    EXPECT_EQ(f["CDEF"].inteiro(), 2);
    EXPECT_EQ(f["OBS_FENTRADA"].texto(), "TAMPA RISCADA");
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE",
                     "FORMULARIO = 'CSTA FICHA ENTRADA OS' AND CUS = 7 AND ACAO LIKE '%1001%SN-A1%SN-NEW%'"),
              1);
    // The count above looks for one row with the order, the old serial and the new one in that
    // sequence; this one, without the text, shows that the save logged nothing else for the form.
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE", "FORMULARIO = 'CSTA FICHA ENTRADA OS'"), 1);
    esperarInicio(t);

    // found again: the stored delivery date and defect are shown
    escolherTexto(t, "CMBSEL", ALTERAR);
    // The form is still open and back at its start, so the search runs on it directly and what it
    // shows comes from the saved rows.
    pesquisar(t, QStringLiteral("4711"));
    EXPECT_EQ(t.MSKDATAENTREGA->text(), "28/12/2026");
    EXPECT_EQ(t.CMBDEFEITO->text(), "TELA AZUL");
    EXPECT_EQ(t.LBLSERIE->text(), "SN-NEW");
}

TEST_F(FichaConsulta, TheSerialAndTheDeliveryDateAreCheckedBeforeAnythingIsWritten)
{
    // The message names the order that holds the serial, so the row it comes from, 1011, must be
    // the open one and not one of the closed orders.
    const QString duplicada = QStringLiteral(
        "JA EXISTE UMA ORDEM DE SERVIÇOS COM ESTE MESMO NUMERO DE SERIE EM ABERTO- POR FAVOR VERIFIQUE >OS 1011 "
        "CTRLINTERNO P004721");
    // Each row types a serial or a date, not both, so a refusal can come from one check only.
    struct Caso {
        const char* serie;
        const char* data;     // typed into the delivery date with "AGENDADO" (nullptr: none)
        const char* recusa;   // nullptr: saved
        const char* gravada;  // the order's serial afterwards
    };
    const Caso casos[] = {
        {"SN-DUP", nullptr, "dup", "SN-A1"},     // open at 599
        {"SN-A5", nullptr, nullptr, "SN-A5"},    // closed at 600
        {"SN-A10", nullptr, nullptr, "SN-A10"},  // no position row
        {"", "31/02/2024", "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA", "SN-A1"},
        {"", "15/13/2026", "O MES INFORMADO NÃO E VALIDO ", "SN-A1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serie);
        // The serial is put back in each round, because the accepted rows change it: after SN-A5
        // is saved, the next round would otherwise start from SN-A5 and the last column would no
        // longer hold.
        executar("UPDATE OS SET SERIE_PECA = 'SN-A1' WHERE NR_OS = 1001");
        KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("4711");
        escolherAba(t, "TABOS", T::ABA_PRODUTO);
        if (*c.serie) digitar(t, "TXTSERIE", QString::fromLatin1(c.serie));
        if (c.data) {
            escolherAba(t, "TABOS", T::ABA_AGENDAMENTO);
            escolherTexto(t, "CMBTIPOSERV", "AGENDADO");
            // Set directly in the masked box, since the calendar offers only days that exist and
            // could not produce 31/02 or a month 13.
            t.MSKDATAENTREGA->setTextValue(QString::fromLatin1(c.data));
            // Another page is brought forward before saving. No message is expected from leaving
            // the date, so it is the save that checks it and takes the focus back to it.
            escolherAba(t, "TABOS", T::ABA_DEFEITO);
        }
        if (c.recusa) mensagens.esperar(qstrcmp(c.recusa, "dup") == 0 ? duplicada : QString::fromUtf8(c.recusa));
        clicar(t, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1001"), c.gravada);
        if (c.recusa) {
            // After a refusal the form stays in the correction with the save button still offered,
            // so the user can change the value and save again.
            EXPECT_EQ(t.LBLPROCESSO->text(), "ENCERRAR");
            EXPECT_TRUE(t.visivel("BtSalvar"));
            // Checked for the refused serial as well as for the refused dates: the ticket must
            // keep its type whichever check stopped the save.
            EXPECT_EQ(valor("SELECT TP_SERV FROM os_fichaentrada WHERE NRFE = 9001"), "NORMAL");
            // The cast gives both branches one type; the two controls are of different classes,
            // and the conditional needs a common pointer type.
            EXPECT_EQ(t.controleComFoco(), c.data ? static_cast<QWidget*>(t.MSKDATAENTREGA) : t.TXTSERIE);
        } else {
            EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        }
        clicar(t, "BtSair");
    }
    // Of the five rows, SN-A5 and SN-A10 are saved and three are refused, which leaves two log
    // rows. The reset at the top of the loop goes straight to the table and logs nothing.
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE", "FORMULARIO = 'CSTA FICHA ENTRADA OS'"), 2) << "one per saved change";
}

TEST_F(FichaConsulta, AFlaggedOrderWithoutALiveTicketGetsANewTicketAndItsLabelRow)
{
    // This order has no ticket number, so the same save button must insert a ticket where the
    // other tests update one.
    KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("28803");
    EXPECT_EQ(t.LBLIBM->text(), "S");
    EXPECT_EQ(t.LBLNRFENTRADA->text(), "");
    EXPECT_FALSE(t.OPTBOA->isChecked() || t.OPTRUIM->isChecked()) << "no stored condition selects neither";
    EXPECT_EQ(t.legenda("LBLMDEFEITO"), "Defeito:");
    EXPECT_EQ(t.legenda("LBLMDEFEITOIBM"), QStringLiteral("Descrição/codigo do defeito"));
    escolherAba(t, "TABOS", T::ABA_OBSERVACAO);
    digitar(t, "TXTOBSERVENTRADA", "sem bandeja");
    escolherAba(t, "TABOS", T::ABA_DEFEITO);
    escolherTexto(t, "CMBDEFEITO", "NAO IMPRIME");
    digitar(t, "TXTDEFEITOMENCIONADO", "papel enrosca");

    // the 52S label is asked for unless it is marked absent
    escolherAba(t, "TABOS", T::ABA_ETIQUETA);
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR A ETIQUETA 52S DO EQUIPAMENTO"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.TXT52S);
    EXPECT_EQ(contar("os_fichaentrada", "NR_OS = 2883"), 0);

    // leaving the box while the label still counts as present checks the yellow label
    mensagens.esperar(QStringLiteral("POR FAVOR - INFORME O CAMPO REF DA ETIQUETA AMARELA"));
    clicar(t, "OPTAUSENTE");
    EXPECT_EQ(t.controleComFoco(), t.TXTREF);
    digitar(t, "TXTREF", "r-9");
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    const db::Recordset f = consultar("SELECT * FROM os_fichaentrada WHERE NR_OS = 2883");
    // Fatal, since the lines below read fields of this row and use its number to find the label
    // row.
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_EQ(f["SIT_REG"].texto(), "E");
    EXPECT_EQ(f["RMR"].inteiro(), 902);
    EXPECT_EQ(f["OBS_FENTRADA"].texto(), "SEM BANDEJA");
    EXPECT_EQ(f["CDEF"].inteiro(), 1);
    EXPECT_EQ(f["OBS_DEFMENCIONADO"].texto(), "PAPEL ENROSCA");
    // The ticket number is given during the save, so it is taken from the row just read; this also
    // proves that the label row hangs on the new ticket.
    const db::Recordset i = consultar("SELECT * FROM os_fichaentrada_ibm WHERE NRFE = ?", {f["NRFE"].inteiro()});
    ASSERT_EQ(i.recordCount(), 1);
    EXPECT_EQ(i["CDI_REF"].texto(), "R-9");
    // Neither condition was clicked in this test, and the label row is still stored with RUIM.
    EXPECT_EQ(i["CDI_TIPO"].texto(), "RUIM");
    EXPECT_TRUE(i["IBM_52S"].ehNulo());
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 2883"), "SN-2883") << "no serial typed";
    // A new ticket with its label row, but without a change of serial, leaves no usage-log row.
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE"), 0);
}

TEST_F(FichaConsulta, AnOrderWhoseOnlyTicketIsCancelledGetsANewLiveOne)
{
    // The row is added before the form is opened, so the search meets an order whose one ticket
    // has the state X; a live ticket has E.
    executar(
        "INSERT INTO os_fichaentrada (NRFE, NR_OS, RMR, OBS_FENTRADA, SIT_REG) VALUES "
        "(2890, 1002, 900, 'CANCELADA', 'X')");
    KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("4712");
    EXPECT_EQ(t.LBLNRFENTRADA->text(), "");
    escolherAba(t, "TABOS", T::ABA_OBSERVACAO);
    digitar(t, "TXTOBSERVENTRADA", "nova");
    clicar(t, "BtSalvar");
    // The order now has two tickets and valor reads only the first row, so the state is part of
    // the condition.
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NR_OS = 1002 AND SIT_REG = 'E'"), "NOVA");
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NRFE = 2890"), "CANCELADA");
    EXPECT_EQ(valor("SELECT SIT_REG FROM os_fichaentrada WHERE NRFE = 2890"), "X");
}

TEST_F(FichaConsulta, Customer43sBranchAndClientAreSavedOnTheTicket)
{
    KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("28802");
    escolherAba(t, "TABOS", T::ABA_ETIQUETA);
    EXPECT_TRUE(t.habilitado("FRAITAUTEC"));
    t.TXTFILIALITAUTEC->clear();
    digitar(t, "TXTFILIALITAUTEC", "fil-99");
    clicar(t, "BtSalvar");
    EXPECT_EQ(valor("SELECT FILIAL_CLI FROM os_fichaentrada WHERE NRFE = 2882"), "FIL-99");
    // The client box was not touched, and its value must come through the save unchanged.
    EXPECT_EQ(valor("SELECT CLIENTE_CLI FROM os_fichaentrada WHERE NRFE = 2882"), "CLI-43");
}

// ---------------------------------------------------------------------------------------------
// The customer's labels and a failed save

TEST_F(FichaConsulta, LeavingThe52SBoxChecksTheYellowLabelUnlessTheLabelIsAbsent)
{
    struct Caso {
        const char* opcao;
        const char* mensagem;  // nullptr: none
    };
    const Caso casos[] = {
        {"OPTOK", "POR FAVOR - INFORME O CAMPO REF DA ETIQUETA AMARELA"},
        {"OPTAUSENTE", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("4723");
        escolherAba(t, "TABOS", T::ABA_ETIQUETA);
        clicar(t, QString::fromLatin1(c.opcao));
        // The check concerns the REF box, so it is emptied in both rounds; the label option is
        // then the only thing that decides whether a message comes.
        t.TXTREF->clear();
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem));
        digitar(t, "TXT52S", "z");
        // Typing alone does not start the check. It runs when the focus leaves the box, so the
        // test leaves it explicitly.
        sairDoCampo(t);
        EXPECT_TRUE(mensagens.consumido());
        // The line above shows that the announced message came; the count shows that no other one
        // did, which is the whole point of the round without a message.
        EXPECT_EQ(mensagens.mostradas().size(), c.mensagem ? 1u : 0u);
        if (c.mensagem) {
            // The refusal empties the 52S box and moves the user to the REF box, so the label has
            // to be entered again after REF is filled in.
            EXPECT_EQ(t.TXT52S->text(), "");
            EXPECT_EQ(t.controleComFoco(), t.TXTREF);
        } else {
            EXPECT_EQ(t.TXT52S->text(), "XXX7654321BRXXXXXXCZ");
        }
        clicar(t, "BtSair");
        // The messages shown pile up across rounds, and the second round expects none, so the list
        // is emptied here.
        mensagens.limpar();
    }
}

TEST_F(FichaConsulta, AFailureInTheLastWriterLeavesNoneOfTheSavesRows)
{
    KORVANTE_FRMCSTA_FICHAENTRADA& t = alterar("4723");
    escolherAba(t, "TABOS", T::ABA_PRODUTO);
    digitar(t, "TXTSERIE", "SN-TROCA");
    escolherAba(t, "TABOS", T::ABA_OBSERVACAO);
    digitar(t, "TXTOBSERVENTRADA", "RISCO NA TAMPA");
    // Made after the form has loaded the order, so that only the save meets the failure. It needs
    // a name: an unnamed object would be destroyed at the end of this line, before the click.
    const bancada::FalhaAoAtualizar falha("os_fichaentrada_ibm");
    mensagens.esperarRelatorioErro(1, "K-0288-00103", "BtSalvar_Click");
    // The error is reported under the name of the button's handler and then ends the program,
    // which the test sees as this exception.
    EXPECT_THROW(clicar(t, "BtSalvar"), ProgramaEncerrado);
    // The label table is written last, so the serial, the fiscal record and the ticket had their
    // turn before the failure; finding the old values here means those writes were undone with it.
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM OS WHERE NR_OS = 1013"), "SN-IBM13");
    EXPECT_EQ(valor("SELECT SERIE_PECA FROM fiscal_lfrelretorno WHERE NR_OS = 1013"), "SN-IBM13");
    EXPECT_EQ(valor("SELECT OBS_FENTRADA FROM os_fichaentrada WHERE NRFE = 9002"), "<null>");
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE"), 0);
}

// ---------------------------------------------------------------------------------------------
// The demo installation

class FichaConsultaDemo : public suporte::Teste {
protected:
    // Based on the general fixture and not on the bench's, so these tests see the demo's records.
    // They are loaded before the session of user 1 is opened.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(FichaConsultaDemo, TheDemoUserFindsAndCorrectsTheDemoOrdersFromTheDesk)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("BTDETPROD"));
    KORVANTE_FRMCSTA_FICHAENTRADA& t = tela<KORVANTE_FRMCSTA_FICHAENTRADA>();
    EXPECT_EQ(t.LBLSELECAO->text(), "CSTA FICHA ENTRADA");
    // Works on the one open form and needs it at its start, which holds in each round because a
    // save brings it back there.
    auto buscar = [&t](const char* processo, const char* ctrl) {
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromLatin1(processo));
        escolherAba(t, QStringLiteral("TABGERAL"), T::ABA_PESQUISAR);
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(ctrl));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    };
    struct Caso {
        const char* ctrl;
        const char* cliente;
        bool etiquetas;  // the customer-specific frames
        bool filial;     // customer 43's branch and client
    };
    // The control numbers are typed without their P, while the orders are stored with it, as the
    // query at the end of the loop shows: 593001 finds P593001.
    const Caso casos[] = {
        {"593001", "CLIENTE FICHA DEMO LTDA", false, false},
        {"593002", "CLIENTE ETIQUETA DEMO SA", true, false},
        {"288002", "CLIENTE QUARENTA E TRES DEMO", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ctrl);
        buscar("ALTERAR FICHA", c.ctrl);
        ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(t.LBLCLIENTE->text(), c.cliente);
        EXPECT_EQ(t.visivel("FRAIBM"), c.etiquetas);
        EXPECT_EQ(t.visivel("FRAITAUTEC"), c.filial);
        clicar(t, "BtAlterar");
        escolherAba(t, "TABOS", T::ABA_OBSERVACAO);
        t.TXTOBSERVENTRADA->clear();
        digitar(t, "TXTOBSERVENTRADA", "conferida na demonstracao");
        clicar(t, "BtSalvar");
        EXPECT_TRUE(mensagens.mostradas().empty());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        // Every round saves the same remark, so the count is limited to the order of this round;
        // without that condition the second round would find two rows.
        EXPECT_EQ(contar("os_fichaentrada",
                         "OBS_FENTRADA = 'CONFERIDA NA DEMONSTRACAO' "
                         "AND NR_OS = (SELECT NR_OS FROM OS WHERE CTRL_INTERNO = ?)",
                         {QStringLiteral("P") + QString::fromLatin1(c.ctrl)}),
                  1);
    }

    // the order closed at 601 is refused; the serial mode finds a unit by its serial
    mensagens.esperar(QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA"));
    buscar("ALTERAR FICHA", "288001");
    EXPECT_TRUE(mensagens.consumido());
    // The refused search leaves the process locked, so the test cancels before it chooses the
    // inquiry process.
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "CONSULTAR FICHA");
    escolherAba(t, "TABGERAL", T::ABA_PESQUISAR);
    clicar(t, "OPTSERIE");
    digitar(t, "TXTLETRAS", "demo-fe-01");
    teclar(t, "TXTLETRAS", 13);
    // The serial, typed in small letters, leads to the first demo order. Under the inquiry process
    // it is shown without the button to correct it, although the same order was corrected above.
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P593001");
    EXPECT_FALSE(t.visivel("BtAlterar"));
}

}  // namespace
