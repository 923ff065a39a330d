// The technical report screen driven as the technician and the supervisor drive it: a process
// chosen, an internal control number typed and the order with its report loaded; the print of
// one document per copy; the refusals of the entry check; the load of one order after another;
// the number box's key rules; and the day count.

#include "bancada_teste.h"
#include "support/oficina_laudo.h"

#include "service/technical/KORVANTE_FRMLAUDO_TECNICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/technical/laudo_tecnico.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMLAUDO_TECNICO;

namespace {

// Common tail of the entry check's messages. It begins with a space because it is joined to a head
// such as NÃO EXISTE LAUDO.
const QString VERIFIQUE = QStringLiteral(
    " NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");

// Fixture with the report orders the cases count on: 27401 with a report, 27402 without one, 27403
// with sparse data, and 27404 whose report is not live.
class LaudoTecnico : public bancada::Teste {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the report orders are added, and this override would
        // otherwise replace it.
        bancada::Teste::SetUp();
        oficina::carregarLaudoOrdens();
    }

    KORVANTE_FRMLAUDO_TECNICO& abrirDaBancada()
    {
        clicar(bancada::Teste::abrir(), "BTLAUDOTECNICO");
        return tela<KORVANTE_FRMLAUDO_TECNICO>();
    }

    // The process chosen and the number typed into the box, which is then left.
    static void informar(KORVANTE_FRMLAUDO_TECNICO& t, const char* processo, const QString& numero)
    {
        // The process comes first because the frame with the number box is hidden until one is
        // chosen. Leaving the box only formats the number, so 27401 becomes P027401; the order is
        // loaded when the caller then sends Enter.
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        digitar(t, "TXTNUMERO", numero);
        sairDoCampo(t);
    }

    // Joins the lines of all pages with line breaks, so a text is found on whatever page it falls,
    // but never across two lines.
    static QString textoDocumento(const ImpressorasTeste::Documento& d)
    {
        QStringList linhas;
        for (const auto& p : d.paginas)
            for (int l = 0; l < p.linhas(); ++l) linhas << p.texto(l);
        return linhas.join('\n');
    }
};

TEST_F(LaudoTecnico, FromTheBenchAControlNumberLoadsTheOrderAndItsReport)
{
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMLAUDO_TECNICO");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("LAUDO TÉCNICO"));
    EXPECT_EQ(t.LBLCFS->text(), "274");
    EXPECT_EQ(t.LBLSELECAO->text(), "LAUDO TECNICO");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES "));
    // A single row means the captions alone: no order is listed yet.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 2), QStringLiteral("AÇÃO"));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 9), "RMR");
    EXPECT_FALSE(t.visivel("FRACONTROLE"));
    // a header click takes no order
    clicarGrade(t, "GRIDDADOS", 0, 0);
    EXPECT_EQ(t.LBLOS->text(), "");

    escolherTexto(t, "CMBSEL", "IMPRIMIR LAUDO");
    EXPECT_EQ(t.LBLPSE->text(), "1122");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 12648384);
    EXPECT_EQ(t.CMBOPCAO->text(), "LAUDO S/CONSERTO");
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    // Typing goes through the key filter: the first p becomes a capital, the comma is dropped, and
    // so is the p after the digits.
    digitar(t, "TXTNUMERO", "p27,401p");
    EXPECT_EQ(t.TXTNUMERO->text(), "P27401");
    teclar(t, "TXTNUMERO", 8);
    // Setting the text directly skips the key filter, which leaves the formatting on exit to be
    // tested alone: 27401 is padded to six digits and gets its P.
    t.TXTNUMERO->setText("27401");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNUMERO->text(), "P027401");
    // Key 13 is Enter, which runs the lookup and moves the process from INFORMAR to SEL.
    teclar(t, "TXTNUMERO", 13);

    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLOS->text(), "27401");
    EXPECT_TRUE(t.visivel("TABGERAL"));
    // The print process hides the information tab and opens on the order tab. CONSULTAR LAUDO,
    // tested further down, shows that tab and opens on the report.
    EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMLAUDO_TECNICO::ABA_ORDEM));
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMLAUDO_TECNICO::ABA_INFORMACAO));
    EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMLAUDO_TECNICO::ABA_LAUDO));
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMLAUDO_TECNICO::ABA_ORDEM);
    EXPECT_TRUE(t.visivel("BtImp"));
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    EXPECT_EQ(t.TXTLAUDO->text(), "PLACA PRINCIPAL OXIDADA, COMPONENTES FORA DE LINHA");
    EXPECT_EQ(t.CMBSEMCONSERTO->text(), "SEM PECA DE REPOSICAO");
    EXPECT_EQ(t.LBLTECNICO->text(), "TECNICO SETE");
    EXPECT_EQ(t.LBLDATALAUDO->text(), "10/12/2026-16:45:00");
    EXPECT_EQ(t.CHK1->Value(), 1);
    EXPECT_EQ(t.CHK3->Value(), 0);
    EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(t.LBLNR_NFE->text(), "27455");
    EXPECT_EQ(t.LBLDT_NFE->text(), "06/12/2026");
    EXPECT_EQ(t.LBLCOBRA->text(), "SIM");
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P027401");
    EXPECT_EQ(t.LBLFUNCIONARIO_RCBTO->text(), "TECNICO OITO");
    EXPECT_EQ(t.LBLSPS->text(), "240");
    EXPECT_EQ(t.LBLDIAS->text(), "10");  // from the entry on 07/12/2026
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 12648384);
    EXPECT_EQ(t.LBLOSSC->text(), "27401");

    // Cancelling must undo the whole load: the process list is enabled again, the grid replaces
    // the tabs and the order number is emptied.
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES "));
    EXPECT_EQ(t.LBLOS->text(), "");
    clicar(t, "BTSAIR");
    // After the exit the screen is no longer found by its name, so t must not be used past this
    // point.
    EXPECT_EQ(Registro::porNome("KORVANTE_FRMLAUDO_TECNICO"), nullptr);
}

TEST_F(LaudoTecnico, TheStartShowsNoProcessAsChosen)
{
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    EXPECT_EQ(t.LBLOPSELECIONADA->text(), "");
    // a process chosen, the order shown, then each way back to the start
    for (const char* volta : {"BTCANCELAR", "after the order"}) {
        SCOPED_TRACE(volta);
        escolherTexto(t, "CMBSEL", "IMPRIMIR LAUDO");
        EXPECT_EQ(t.LBLOPSELECIONADA->text(), "IMPRIMIR LAUDO");
        // Wrapped so that the contents are compared; two plain char pointers would compare
        // addresses.
        if (QLatin1String(volta) != QLatin1String("BTCANCELAR")) {
            digitar(t, "TXTNUMERO", "P027401");
            teclar(t, "TXTNUMERO", 13);
            ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
        }
        clicar(t, "BTCANCELAR");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(t.CMBSEL->text(), "");
        EXPECT_EQ(t.LBLOPSELECIONADA->text(), "") << "the caption beside an empty process list";
    }
}

TEST_F(LaudoTecnico, PrintingGivesOneDocumentPerCopyAndACancelledDialogNone)
{
    impressoras.instalar({"HP_RELATORIO"});
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    informar(t, "IMPRIMIR LAUDO", "27401");
    teclar(t, "TXTNUMERO", 13);

    // No message is announced for the cancelled dialog, and the print button stays so that the
    // user can try again.
    impressoras.cancelarDialogo();
    clicar(t, "BtImp");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_TRUE(t.visivel("BtImp"));

    // Two copies are expected as two separate documents, not as one document with twice the pages.
    impressoras.responderDialogo("HP_RELATORIO", 2);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BtImp");
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        EXPECT_EQ(d.impressora, "HP_RELATORIO");
        // Every copy is checked for its full content, so a second document that came out empty or
        // cut short would be noticed.
        const QString texto = textoDocumento(d);
        EXPECT_TRUE(texto.contains("PLACA PRINCIPAL OXIDADA, COMPONENTES FORA DE LINHA")) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO      > 27401")));
        EXPECT_TRUE(texto.contains("SEM PECA DE REPOSICAO"));
        EXPECT_TRUE(texto.contains("CLIENTE CEM LTDA"));
        EXPECT_TRUE(texto.contains("0:REL_LDSC")) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Versão.:1.01")));
    }
    // A finished print hides the button, unlike the cancelled dialog above.
    EXPECT_FALSE(t.visivel("BtImp"));
}

// The expected order number tells two refusals apart. When the order exists but its report does
// not suit the process, LBLOS keeps the order, as with 27402; when nothing is found, it shows 0.
TEST_F(LaudoTecnico, TheEntryCheckRefusesWhatHasNoLiveReportAndEveryNumberUnder1120)
{
    struct Caso {
        const char* processo;
        const char* numero;
        bool colado;  // pasted rather than typed
        QString mensagem;
        const char* os;
    };
    // CADASTRAR LAUDO is refused both ways: 27401 because it has a report and 27402 because it has
    // none.
    const Caso casos[] = {
        {"IMPRIMIR LAUDO", "27402", false, QStringLiteral("NÃO EXISTE LAUDO") + VERIFIQUE, "27402"},
        {"CONSULTAR LAUDO", "27404", false, QStringLiteral("NÃO EXISTE LAUDO") + VERIFIQUE, "27404"},  // not live
        {"CADASTRAR LAUDO", "27401", false, QStringLiteral("JA EXISTE LAUDO") + VERIFIQUE, "27401"},
        {"CADASTRAR LAUDO", "27402", false, QStringLiteral("NÃO EXISTE LAUDO") + VERIFIQUE, "27402"},
        {"IMPRIMIR LAUDO", "99999", false, bancada::NAO_LOCALIZADA, "0"},
        {"IMPRIMIR LAUDO", "274.01", true, bancada::NAO_LOCALIZADA, "0"},
    };
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // The process list is disabled once a process is chosen, so each case goes back to the
        // start before it chooses its own.
        clicar(t, "BTCANCELAR");
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        // A pasted text does not pass through the key filter, so 274.01 reaches the lookup with
        // its point.
        if (c.colado) t.TXTNUMERO->setText(QString::fromLatin1(c.numero));
        else digitar(t, "TXTNUMERO", QString::fromLatin1(c.numero));
        sairDoCampo(t);
        // The two refusals also differ in kind: a number not found is shown as information, the
        // others as a plain OK box.
        mensagens.esperar(c.mensagem, c.mensagem == bancada::NAO_LOCALIZADA ? INFORMACAO : OK_SOMENTE);
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(t.LBLOS->text(), c.os);
        EXPECT_FALSE(t.visivel("TABGERAL"));
        // The number box stays on view after a refusal, so another number can be typed.
        EXPECT_TRUE(t.visivel("FRACONTROLE"));
    }
}

// Orders are loaded one after another on the same screen. The second has many blank fields, so any
// control the load skipped would still show a value of the first.
TEST_F(LaudoTecnico, EachLoadWritesEveryControlSoNothingOfThePreviousOrderStays)
{
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    informar(t, "CONSULTAR LAUDO", "27401");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMLAUDO_TECNICO::ABA_LAUDO);
    EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMLAUDO_TECNICO::ABA_INFORMACAO));
    EXPECT_EQ(t.LBLOPCAO->text(), "LAUDO S/CONSERTO");
    EXPECT_TRUE(t.visivel("LBLOPCAO"));
    EXPECT_FALSE(t.visivel("BtImp"));
    EXPECT_EQ(t.LBLCODTEC->text(), "7");
    EXPECT_EQ(t.LBLCCSP->text(), "19");
    EXPECT_EQ(t.LBLNOMECCSP->text(), "GARANTIA");
    // The label's own colour is taken from a freshly built screen, so the test needs no fixed
    // value for it.
    const long long corPropria = service::KORVANTE_FRMLAUDO_TECNICO().LBLSITITEM->BackColor();
    // Order 27401 must have coloured the label first, or finding the own colour again after 27403
    // would prove nothing.
    ASSERT_EQ(t.LBLSITITEM->BackColor(), 12648384);

    // the start shows the order grid alone, without the strip of the order shown before
    clicar(t, "BTCANCELAR");
    EXPECT_FALSE(t.visivel("FRAMOSTRA"));
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    // the print process shows no report kind, not even the one chosen for the order before
    informar(t, "IMPRIMIR LAUDO", "27401");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    EXPECT_FALSE(t.visivel("LBLOPCAO"));

    // an order with no entry document, no technician on its position and another situation
    clicar(t, "BTCANCELAR");
    informar(t, "CONSULTAR LAUDO", "27403");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLOS->text(), "27403");
    EXPECT_EQ(t.LBLSITITEM->text(), "S/C REPARO");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), corPropria);
    // The position has no technician, so the code is blank, yet LBLTECNICO below still shows a
    // name: the two are filled independently.
    EXPECT_EQ(t.LBLCODTEC->text(), "");
    // Labels such as LBLCLIENTE and LBLNR_NFE have a value for 27401, so here they must be emptied
    // and not just left alone.
    for (Rotulo* r : {t.LBLCLIENTE, t.LBLCRS, t.LBLCMZ, t.LBLCOBRA, t.LBLNR_NFE, t.LBLDT_NFE})
        EXPECT_EQ(r->text(), "") << r->objectName().toStdString();
    EXPECT_EQ(t.LBLTECNICO->text(), "TECNICO OITO");
    EXPECT_EQ(t.TXTLAUDO->text(), "CARCACA CARBONIZADA");
    EXPECT_EQ(t.CHK1->Value(), 0);
    EXPECT_EQ(t.CHK3->Value(), 1);
    EXPECT_EQ(t.LBLDIAS->text(), "2");
}

TEST_F(LaudoTecnico, TheNumberBoxFormatsOnlyAnInternalControlNumber)
{
    struct Caso {
        const char* opcao;
        const char* digitado;
        const char* resultado;
        bool recusado;
    };
    // A control number is padded to six digits, so 45 gives P000045. One already in that form is
    // unchanged, and seven digits are kept whole, not cut. A lone P has no number: it is refused
    // but left in the box. The other two kinds keep 45 as typed.
    const Caso casos[] = {
        {"OPTCTRLI", "45", "P000045", false},
        {"OPTCTRLI", "P000045", "P000045", false},
        {"OPTCTRLI", "1234567", "P1234567", false},
        {"OPTCTRLI", "P", "P", true},
        {"OPTOS", "45", "45", false},
        {"OPTSERIE", "45", "45", false},
    };
    KORVANTE_FRMLAUDO_TECNICO& t = abrirDaBancada();
    escolherTexto(t, "CMBSEL", "CONSULTAR LAUDO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + " " + c.digitado);
        // The option is clicked only when the kind changes. The cases are grouped by kind, so the
        // check on the leftover 123 runs once per change and not for every case.
        if (!t.controleComo<Opcao>(QString::fromLatin1(c.opcao))->isChecked()) {
            t.TXTNUMERO->setText(QStringLiteral("123"));
            clicar(t, QString::fromLatin1(c.opcao));
            // a new kind empties the box, but the serial option keeps it
            EXPECT_EQ(t.TXTNUMERO->text(), qstrcmp(c.opcao, "OPTSERIE") == 0 ? "123" : "");
        }
        // The serial option keeps 123, which must not mix with the value typed next.
        t.TXTNUMERO->clear();
        teclar(t, "TXTNUMERO", 8);
        digitar(t, "TXTNUMERO", QString::fromLatin1(c.digitado));
        // The message is announced only for the refused case and before the box is left, since
        // leaving it is what triggers the check.
        if (c.recusado) mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO"));
        sairDoCampo(t);
        EXPECT_EQ(t.TXTNUMERO->text(), c.resultado);
    }
    // Enter on an empty box names the missing number of the kind
    clicar(t, "OPTOS");
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
    teclar(t, "TXTNUMERO", 13);
    clicar(t, "OPTCTRLI");
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"));
    teclar(t, "TXTNUMERO", 13);
    // Neither refusal moves the process on: the screen still waits for a number.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
}

// The current date is passed in as 17/12/2026, so the results do not depend on the day the test
// runs.
TEST_F(LaudoTecnico, TheDayCountStartsAtTheEntryOrForAClosedOrderAtTheInvoice)
{
    struct Caso {
        const char* sps;
        const char* entrada;
        const char* nfe;
        // Optional, so that a count that cannot be made differs from a count of 0 days.
        std::optional<long long> dias;
    };
    // With 240 the count starts at the entry: 7 to 17 gives 10, and the invoice date is ignored.
    // With 999 it starts at the invoice, also 10, where the entry would give 1; without an invoice
    // it is 0. An entry three days ahead gives -3. A blank entry gives no value, even with an
    // invoice date present.
    const Caso casos[] = {
        {"240", "07/12/2026", "01/12/2026", 10}, {"999", "16/12/2026", "07/12/2026", 10}, {"999", "16/12/2026", "", 0},
        {"240", "20/12/2026", "", -3},           {"240", "", "07/12/2026", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sps) + " " + c.entrada + " " + c.nfe);
        EXPECT_EQ(service::DIAS_LAUDO(c.sps, c.entrada, c.nfe, QStringLiteral("17/12/2026")), c.dias);
    }
}

TEST_F(LaudoTecnico, TheSupervisorDeskOpensTheReportScreen)
{
    // The session belongs to supervisor 9, while the report names TECNICO SETE: the technician
    // shown comes from the order's report and not from the user who opened the screen.
    bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(tela<service::KORVANTE_FRMSTECNICO>(), "BTLAUDO");
    auto& t = tela<KORVANTE_FRMLAUDO_TECNICO>();
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    informar(t, "IMPRIMIR LAUDO", "27401");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLTECNICO->text(), "TECNICO SETE");
}

}  // namespace
