// The label screen as the user works it: the menu opens it, the processes prepare it, internal
// control labels and loose labels print on the workstation's label printer, and an own exit
// NF-e typed in the document mode shows its document, party, items and volumes and prints its
// invoice volume labels or its customer's 52S labels.

#include "telas_teste.h"

#include "support/oficina.h"
#include "support/grade_que_falha.h"
#include "support/oficina_etiquetas.h"

#include "receiving/DEREC_FRMETIQUETA_DEREC.h"
#include "receiving/telas.h"

#include "fiscal/documentos_fiscais.h"

#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"
#include "platform/impressao.h"

#include <QFontMetrics>
#include <QLabel>

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMETIQUETA_DEREC;
using suporte::clicar;
using suporte::digitar;
using suporte::teclar;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

// Both ways of looking a document up, the loose label's search button and Enter in the document
// mode's number box, are expected to give this same text.
const QString NAO_LOCALIZADA = fiscal::DOCUMENTO_NAO_LOCALIZADO_ARQUIVOS;

// Flattens the first page of a printed document to one string per line. Blank lines stay in the
// list, so an index here is also the line's index on the page; further pages are not looked at.
QStringList linhas(const suporte::ImpressorasTeste::Documento& d)
{
    const auto& p = d.paginas.at(0);
    QStringList r;
    for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
    return r;
}

// Two printers are installed so that a test can tell the one found for the workstation (ZEBRA_ETQ)
// from the current one used when the workstation has none (HP_REL).
class TelaEtiqueta : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarEtiquetas();
        impressoras.instalar({"HP_REL", "ZEBRA_ETQ"});
    }
    DEREC_FRMETIQUETA_DEREC& abrir() { return tela<DEREC_FRMETIQUETA_DEREC>(); }
    // This member hides the function of the same name at file level, so the call inside needs the
    // leading "::" to reach it.
    QStringList linhas(size_t documento) { return ::linhas(impressoras.documentos().at(documento)); }
    // The loose-label process with the invoice looked up.
    DEREC_FRMETIQUETA_DEREC& notaAvulsa(const QString& numero)
    {
        // The process is chosen before anything is typed, because that choice brings up the
        // loose-label tab. The helper stops before BTCONFIRMAR, so a test can still add or change
        // fields ahead of the grid being loaded.
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", "ET04-ETIQUETA NF AVULSA");
        digitar(t, "TXTNR_DF", numero);
        clicar(t, "BTPESQUISA_NF");
        return t;
    }
    // The document mode of a process, with the NF-e typed.
    DEREC_FRMETIQUETA_DEREC& documento(const char* processo, const QString& numero)
    {
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", processo);
        digitar(t, "TXTNUMERO", numero);
        // 13 is the Enter key. It starts the lookup, so a number that is not found gives its
        // message during this call.
        teclar(t, "TXTNUMERO", 13);
        return t;
    }
};

TEST_F(TelaEtiqueta, TheMenuOpensItAtTheTopLeftAndHelpNamesItsTopic)
{
    receiving::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();
    suporte::janelaPrincipal("7", "1", "268");
    clicar(tela<core::ABERTURA>(), "MNUETIQUETA");
    ASSERT_EQ(telas.aberturas().back().tela, "DEREC_FRMETIQUETA_DEREC");
    // The cast to a reference throws if the registered name leads to a form of another type, so
    // the test stops here and does not go on with a wrong object.
    auto& t = dynamic_cast<DEREC_FRMETIQUETA_DEREC&>(Registro::telaPorNome("DEREC_FRMETIQUETA_DEREC"));
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.windowTitle(), "ETIQUETA DEREC");
    // INICIAR is the idle state: no process chosen, tab 7 alone visible and no cancel button.
    // Cancelling a process has to come back to it.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLPRC->text(), "26800");
    EXPECT_EQ(itens(*t.CMBSEL),
              (QStringList{"ET01-ETIQUETA NOTA FISCAL", "ET02-ETIQUETA IBM 52S", "ET03-ETIQUETA VOLUMES",
                           "ET04-ETIQUETA NF AVULSA", "ET06-ETIQUETA CONTROLE INTERNO"}));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{7});
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 6), "VOL NF");
    EXPECT_FALSE(t.visivel("BTCANCELA"));
    clicar(t, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    // The topic travels in a global that is set by the time the help screen has opened, so it is
    // checked after the click.
    EXPECT_EQ(G_TOPICO_AJUDA, QStringLiteral("ENTRADA DE PEÇAS"));
}

TEST_F(TelaEtiqueta, EachProcessPreparesItsTabAndCancelGoesBack)
{
    auto& t = abrir();
    // The rows run in order on one form with no cancel between them. The last repeats ET04 when
    // its party list was already filled by the second row, so a fill that appended would give six
    // entries, not three.
    const struct {
        const char* processo;
        const char* acao;
        QList<int> abas;
        QStringList lista;
    } casos[] = {
        {"ET06-ETIQUETA CONTROLE INTERNO", "ETQ.INTERNA", {0}, {"Controle Interno", "Auditoria Tecnica"}},
        {"ET04-ETIQUETA NF AVULSA", "ETQ.AVULSO", {4}, {"CLIENTE", "EMPRESA", "FORNECEDOR"}},
        {"ET01-ETIQUETA NOTA FISCAL", "INFORMAR", {7}, {}},
        {"ET04-ETIQUETA NF AVULSA", "ETQ.AVULSO", {4}, {"CLIENTE", "EMPRESA", "FORNECEDOR"}},  // not doubled
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        escolherTexto(t, "CMBSEL", c.processo);
        EXPECT_EQ(t.LBLPROCESSO->text(), c.acao);
        EXPECT_EQ(abasVisiveis(*t.TABGERAL), c.abas);
        EXPECT_TRUE(t.visivel("BTCANCELA"));
        if (c.abas == QList<int>{0}) {
            EXPECT_EQ(t.TABGERAL->TabCaption(0), "Etiqueta Interna");
            EXPECT_EQ(itens(*t.CMBTIPO_ETQINTERNA), c.lista);
            // Choosing the process is not enough to offer the print button; the tests that print
            // choose a kind of internal label first.
            EXPECT_FALSE(t.visivel("BTETIQUETA_INTERNA"));
        } else if (c.abas == QList<int>{4}) {
            EXPECT_EQ(itens(*t.CMBTIPORAZAO), c.lista);
        } else {
            EXPECT_TRUE(t.visivel("TXTNUMERO"));
        }
    }
    // These three values show what a cancel clears: the part number and the party code go, while
    // the invoice number stays. The party code is set directly because it is a label, not a box
    // the user types in.
    digitar(t, "TXTPN_CLIENTE", "PN-9");
    digitar(t, "TXTNR_DF", "77");
    t.LBLCRS->setText("5");
    clicar(t, "BTCANCELA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.TXTPN_CLIENTE->text(), "");
    EXPECT_EQ(t.LBLCRS->text(), "");
    // The number kept here matters elsewhere: after a cancel, the loose-label lookup can be run
    // again without typing the invoice number a second time.
    EXPECT_EQ(t.TXTNR_DF->text(), "77");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{7});
}

// Each label takes two consecutive numbers, so the last number is start + 2 x quantity - 1. Start
// 123 with quantity 3 gives 123/124, 125/126 and 127/128, and the message and LBLFIM both end at
// P000128.
TEST_F(TelaEtiqueta, InternalLabelsPrintPairsOfControlNumbersOnTheLabelPrinter)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "ET06-ETIQUETA CONTROLE INTERNO");
    escolherTexto(t, "CMBTIPO_ETQINTERNA", "Controle Interno");
    digitar(t, "TXTINICIO", "12a3");  // the letter never reaches the box
    digitar(t, "TXTQTDE", "3");
    // The expected message is queued before the click because it is shown while the click is being
    // handled; consumido() then confirms that it did appear.
    mensagens.esperar(
        QStringLiteral("3 ETIQUETA(S) DE CONTROLE INTERNO IMPRESSA(S) COM SUCESSO - NUMEROS P000123 A P000128"));
    clicar(t, "BTETIQUETA_INTERNA");
    EXPECT_TRUE(mensagens.consumido());

    EXPECT_EQ(t.LBLPRINT->text(), "ZEBRA_ETQ");
    // This is an ASSERT because the loop below indexes three documents and must not run on fewer.
    // Each label is a document of its own, ended separately.
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(impressoras.documentos()[i].impressora, "ZEBRA_ETQ");
        EXPECT_TRUE(impressoras.documentos()[i].encerrado);
        EXPECT_EQ(impressoras.documentos()[i].paginas[0].linha(2).at(0).fonte, (impressao::Fonte{"Arial", 14, true}));
    }
    EXPECT_EQ(linhas(0), (QStringList{"", "", "4:       P000123                    P000124"}));
    EXPECT_EQ(linhas(2), (QStringList{"", "", "4:       P000127                    P000128"}));
    // The start is emptied after a batch, so a second click cannot print the same numbers again,
    // while the last number stays on show for choosing the next start.
    EXPECT_EQ(t.TXTINICIO->text(), "");
    EXPECT_EQ(t.LBLFIM->text(), "P000128");

    // past six digits, and quantity 0
    const struct {
        // The document counts are running totals: three labels came before, 999999 adds the
        // fourth, and quantity 0 adds none. The six digits are a minimum width, so 999999 + 1
        // shows as P1000000 uncut. With quantity 0 LBLFIM keeps the previous batch's end, so the
        // order of the two rows matters.
        const char *inicio, *qtde;
        size_t documentos;
        const char* fim;
        const char* mensagem;
    } casos[] = {{"999999", "1", 4, "P1000000",
                  "1 ETIQUETA(S) DE CONTROLE INTERNO IMPRESSA(S) COM SUCESSO - NUMEROS P999999 A P1000000"},
                 {"000123", "0", 4, "P1000000", "NENHUMA ETIQUETA FOI IMPRESSA: A QTDE INFORMADA É 0"}};
    for (const auto& c : casos) {
        digitar(t, "TXTINICIO", c.inicio);
        // The quantity is set directly and replaces whatever the box holds, whereas the start goes
        // in as keystrokes through the box's filter.
        t.TXTQTDE->setTextValue(c.qtde);
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        clicar(t, "BTETIQUETA_INTERNA");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(impressoras.documentos().size(), c.documentos);
        EXPECT_EQ(t.LBLFIM->text(), c.fim);
        EXPECT_EQ(t.TXTINICIO->text(), "");
    }
    EXPECT_EQ(linhas(3), (QStringList{"", "", "4:       P999999                    P1000000"}));
}

// The checks run in a fixed order, the number before the quantity, and both come before the
// printer is looked up. That is why LBLPRINT is still empty after the two refusals.
TEST_F(TelaEtiqueta, InternalLabelsNeedANumberAndAQuantityAndAuditPrintsNothing)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "ET06-ETIQUETA CONTROLE INTERNO");
    escolherTexto(t, "CMBTIPO_ETQINTERNA", "Controle Interno");
    digitar(t, "TXTQTDE", "2");
    mensagens.esperar("Informe o Numero");
    clicar(t, "BTETIQUETA_INTERNA");
    digitar(t, "TXTINICIO", "5");
    t.TXTQTDE->setTextValue("");
    mensagens.esperar("Informe a Qtde");
    clicar(t, "BTETIQUETA_INTERNA");
    EXPECT_EQ(t.LBLPRINT->text(), "");
    EXPECT_TRUE(impressoras.documentos().empty());
    // a count past the most one batch prints starts nothing, and says the most and what it counts:
    // labels of two numbers each (1000 print P000001 to P002000), as the box's caption says too
    EXPECT_EQ(t.legenda("LBLMQTDE_ETIQUETAS"), "ETIQUETAS (CADA ETIQUETA COM DOIS NUMEROS)");
    t.TXTQTDE->setTextValue("1001");
    mensagens.esperar(QStringLiteral("A QTDE INFORMADA >> 1001 PASSA DO MAXIMO DE 1000 ETIQUETAS DE DOIS NUMEROS CADA "
                                     "(2000 NUMEROS DE CONTROLE INTERNO) POR IMPRESSÃO. INFORME ATE 1000 E IMPRIMA O "
                                     "RESTANTE EM OUTRA IMPRESSÃO."));
    clicar(t, "BTETIQUETA_INTERNA");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(impressoras.documentos().empty());
    // A refused quantity keeps the start, so the user has only the quantity to correct. Quantity 0
    // differs: it counts as a finished batch of no labels and clears the start.
    EXPECT_EQ(t.TXTINICIO->text(), "5");
    t.TXTQTDE->setTextValue("");

    // the audit kind checks, takes the printer, clears the start and prints nothing; a
    // workstation without a printer row prints on the current printer
    core::Sessao s = core::SESSAO();
    // The session is read as a copy, changed in this one field and written back, so its other
    // fields keep their values. The label printer depends on this workstation number.
    s.cCUMRD = QString::number(oficina::ETQ_ESTACAO_SEM_IMPRESSORA);
    core::DEFINIR_SESSAO(s);
    escolherTexto(t, "CMBTIPO_ETQINTERNA", "Auditoria Tecnica");
    digitar(t, "TXTQTDE", "2");
    clicar(t, "BTETIQUETA_INTERNA");
    // INDISPONIVEL is only what the screen shows when the workstation has no printer row. It does
    // not stop printing: the next batch goes to HP_REL.
    EXPECT_EQ(t.LBLPRINT->text(), "INDISPONIVEL");
    EXPECT_EQ(t.TXTINICIO->text(), "");
    EXPECT_TRUE(impressoras.documentos().empty());
    escolherTexto(t, "CMBTIPO_ETQINTERNA", "Controle Interno");
    digitar(t, "TXTINICIO", "7");
    t.TXTQTDE->setTextValue("1");
    mensagens.esperar(
        QStringLiteral("1 ETIQUETA(S) DE CONTROLE INTERNO IMPRESSA(S) COM SUCESSO - NUMEROS P000007 A P000008"));
    clicar(t, "BTETIQUETA_INTERNA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_EQ(impressoras.documentos()[0].impressora, "HP_REL");
}

// The lookup fills the carrier, the party and the number of volumes. Confirming turns that number
// into grid rows, one per volume, and printing makes one document per row: 3 volumes, 3 rows, 3
// documents.
TEST_F(TelaEtiqueta, LooseLabelsFromTheLookedUpInvoice)
{
    auto& t = notaAvulsa("1234");
    EXPECT_EQ(t.TXTTRANSPORTADORA->text(), "TRANSPORTADORA ETIQUETA LTDA");
    EXPECT_EQ(t.LBLcTP->text(), "26801");
    EXPECT_EQ(t.TXTQTDEVOL->text(), "3");
    EXPECT_EQ(t.TXTRAZAOSOCIAL->text(), "CLIENTE ALFA S/A");
    EXPECT_EQ(t.LBLCRS->text(), "26810");
    // The part number is typed after the lookup, which does not supply it. It adds a ninth line to
    // the label; without it the label ends at the line with the invoice number.
    digitar(t, "TXTPN_CLIENTE", "PN-9");
    clicar(t, "BTCONFIRMAR");
    // the help names the button that prints them, the one shown
    EXPECT_EQ(t.LBLAJUDA->text(), "Tecle Vol Avulso Para Imprimir a Etiqueta");
    EXPECT_TRUE(t.visivel("BTETIQUETA_NFAVULSA"));
    EXPECT_EQ(t.legenda("BTETIQUETA_NFAVULSA"), "Vol Avulso");

    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{4, 7}));
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    // The input frame is locked once the grid is loaded, so the fields cannot drift away from the
    // rows about to be printed.
    EXPECT_FALSE(t.FRAETIQUETA_AVULSA->isEnabled());
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 5), (QStringList{"003", "003", "003"}));
    // Volume and total are both padded to three digits, which fits the limit of 999 volumes in one
    // printing.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 6), (QStringList{"001/003", "002/003", "003/003"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), (QStringList{"PN-9", "PN-9", "PN-9"}));

    mensagens.esperar("ETIQUETA IMPRESSA COM SUCESSO!!!!");
    clicar(t, "BTETIQUETA_NFAVULSA");
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    EXPECT_EQ(impressoras.documentos()[1].impressora, "ZEBRA_ETQ");
    EXPECT_EQ(linhas(1), (QStringList{"", "2:CLIENTE ALFA S/A", "", "", "2:TRANSPORTADORA ETIQUETA LTDA", "",
                                      "2:NFe.:1234 | 12:002/003", "", "4:PN CLIENTE .:PN-9"}));
    // The line with the number holds two pieces of text in sizes 12 and 30. They must share one
    // base, or the large volume count would not stand level with the small invoice number.
    const auto linha = impressoras.documentos()[1].paginas[0].linha(6);
    EXPECT_EQ(linha.at(0).fonte.tamanho, 12);
    EXPECT_EQ(linha.at(1).fonte.tamanho, 30);
    EXPECT_EQ(linha.at(0).base, linha.at(1).base);
    // printed: the button is gone, and the help names the ways on the screen offers
    EXPECT_FALSE(t.visivel("BTETIQUETA_NFAVULSA"));
    EXPECT_EQ(t.LBLAJUDA->text(), "ETIQUETAS IMPRESSAS - TECLE Cancelar PARA IMPRIMIR OUTRAS OU Sair");
    EXPECT_TRUE(t.visivel("BTCANCELA"));
    EXPECT_TRUE(t.visivel("BTSAIR"));
}

TEST_F(TelaEtiqueta, LooseLabelsOfAChosenPartyAndCarrier)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "ET04-ETIQUETA NF AVULSA");
    // The type sets the id in LBLIDtRS (1, 4 or 10) and the party is then chosen from the list.
    // The company's row has a list name that differs from its full name, and the full name is what
    // the box shows and the label prints.
    const struct {
        const char *tipo, *nome, *crs, *idtrs, *razao;
    } casos[] = {{"CLIENTE", "CLIENTE ALFA S/A", "26810", "1", "CLIENTE ALFA S/A"},
                 {"FORNECEDOR", "FORNECEDOR GAMA LTDA", "26820", "4", "FORNECEDOR GAMA LTDA"},
                 {"EMPRESA", "EMPRESA DELTA", "26830", "10", "EMPRESA DELTA COMERCIO LTDA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        escolherTexto(t, "CMBTIPORAZAO", c.tipo);
        EXPECT_EQ(t.LBLIDtRS->text(), c.idtrs);
        escolherTexto(t, "CMBRAZAOSOCIAL", c.nome);
        EXPECT_EQ(t.LBLCRS->text(), c.crs);
        EXPECT_EQ(t.LBLCMZ->text(), c.crs);
        EXPECT_EQ(t.TXTRAZAOSOCIAL->text(), c.razao);
    }
    // Clicking the caption takes the type filter off but leaves the party list filled. The company
    // chosen last also stays, since its name is on the label printed at the end.
    clicar(t, "LBLTIPORS");
    EXPECT_EQ(t.CMBTIPORAZAO->text(), "");
    EXPECT_EQ(t.LBLIDtRS->text(), "");
    EXPECT_FALSE(itens(*t.CMBRAZAOSOCIAL).isEmpty());

    escolherTexto(t, "CMBTRANSPORTADORA", "TRANSPORTES RAPIDOS");
    EXPECT_EQ(t.LBLcTP->text(), "500");
    EXPECT_EQ(t.TXTTRANSPORTADORA->text(), "TRANSPORTES RAPIDOS");
    // The box drops the letter, so P55 becomes 55. Enter on a number given by hand is then enough
    // to offer the confirm button; this test does not use the invoice lookup.
    digitar(t, "TXTNR_DF", "P55");
    EXPECT_EQ(t.TXTNR_DF->text(), "55");
    teclar(t, "TXTNR_DF", 13);
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    // a quantity that is not a whole number of at least 1, or past the volumes a label numbers,
    // loads nothing
    for (const char* qtde : {"", "0", "2,5", "3x", "1000"}) {
        SCOPED_TRACE(qtde);
        // Setting the text directly gets "2,5" and "3x" into the box whatever its key filter does,
        // so it is the check on confirming that has to refuse them.
        t.TXTQTDEVOL->setTextValue(qtde);
        // The wrapping compares the characters; a plain == between two const char* would compare
        // addresses. Only 1000 is a valid whole number over the limit, so it alone gets the
        // message naming the maximum.
        mensagens.esperar(QLatin1String(qtde) == QLatin1String("1000")
                              ? QStringLiteral("A QTDE INFORMADA >> 1000 PASSA DO MAXIMO DE 999 VOLUMES POR IMPRESSÃO. "
                                               "INFORME ATE 999 E IMPRIMA O RESTANTE EM OUTRA IMPRESSÃO.")
                              : QStringLiteral("Informe a Qtde"));
        clicar(t, "BTCONFIRMAR");
        // One row means the heading alone. The frame stays open too, so the quantity can be
        // corrected in place.
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_TRUE(t.FRAETIQUETA_AVULSA->isEnabled());
    }
    t.TXTQTDEVOL->setTextValue("1");
    clicar(t, "BTCONFIRMAR");
    mensagens.esperar("ETIQUETA IMPRESSA COM SUCESSO!!!!");
    clicar(t, "BTETIQUETA_NFAVULSA");
    EXPECT_EQ(linhas(0), (QStringList{"", "2:EMPRESA DELTA COMERCIO LTDA", "", "", "2:TRANSPORTES RAPIDOS", "",
                                      "2:NFe.:55 | 12:001/001"}));
}

TEST_F(TelaEtiqueta, AnInvoiceThatIsNotFoundChangesNothing)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "ET04-ETIQUETA NF AVULSA");
    digitar(t, "TXTQTDEVOL", "5");
    // The second number has 12 digits and is beyond a 32-bit integer (at most 2147483647). It has
    // to end as an ordinary "not found", not as a conversion error.
    const struct {
        const char *numero, *mensagem;
    } casos[] = {{"9999", nullptr}, {"123456789012", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        t.TXTNR_DF->setTextValue(c.numero);  // pasted
        mensagens.esperar(NAO_LOCALIZADA);
        clicar(t, "BTPESQUISA_NF");
        EXPECT_EQ(G_VER, "VER");
        // The quantity typed before the search is the witness that a failed lookup writes nothing
        // into the fields.
        EXPECT_EQ(t.TXTQTDEVOL->text(), "5");
        EXPECT_EQ(t.TXTRAZAOSOCIAL->text(), "");
    }
    // another party's entry NF-e of the same number is never taken
    escolherTexto(t, "CMBTIPORAZAO", "CLIENTE");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE BETA 52S LTDA");
    t.TXTNR_DF->setTextValue("1234");
    mensagens.esperar(NAO_LOCALIZADA);
    clicar(t, "BTPESQUISA_NF");
    EXPECT_EQ(t.TXTQTDEVOL->text(), "5");
    // the check finds a cancelled document that the lookup does not take
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE ALFA S/A");
    suporte::executar("UPDATE fiscal_arqlf SET SIT_REG = 'X' WHERE NR_FISCAL = 567");
    mensagens.esperar(
        QStringLiteral("O SISTEMA NÃO LOCALIZOU OS DADOS DO ARQUIVO COM OS PARAMETROS INFORMADO ,POR FAVOR "
                       "INFORME AO SUPERVISOR DE SISTEMA A FALHA OCORRIDA"));
    clicar(t, "BTPESQUISA_NF");
    EXPECT_EQ(t.TXTQTDEVOL->text(), "5");
    // a document without its party's type names no party
    suporte::executar("UPDATE fiscal_arqlf SET SIT_REG = 'E', IDtRS = NULL WHERE NR_FISCAL = 567");
    // The cancel leaves 1234 in the number box, so the search below runs on it again without
    // retyping.
    clicar(t, "BTCANCELA");
    escolherTexto(t, "CMBSEL", "ET04-ETIQUETA NF AVULSA");
    clicar(t, "BTPESQUISA_NF");
    // The document is still taken: its 3 volumes arrive, and only the party's name is replaced by
    // the notice.
    EXPECT_EQ(t.TXTQTDEVOL->text(), "3");
    EXPECT_EQ(t.TXTRAZAOSOCIAL->text(), QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO"));
}

TEST_F(TelaEtiqueta, TheDocumentModeShowsTheDocumentAndPrintsItsVolumeLabels)
{
    // The loose-label mode is entered first, with its confirm button showing. Otherwise the later
    // check that the document mode hides that button would pass on a form that had never shown it.
    EXPECT_TRUE(notaAvulsa("1234").visivel("BTCONFIRMAR"));
    auto& t = documento("ET01-ETIQUETA NOTA FISCAL", "1234");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLNR_FISCAL->text(), "567");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{1, 2, 5}));
    EXPECT_EQ(t.LBLNR_DF->text(), "001234");
    EXPECT_EQ(t.LBLDT_DF->text(), "15/12/2026");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "CLIENTE ALFA S/A");
    EXPECT_EQ(t.LBLCNPJCPF->text(), "12.345.678/0001-90");
    EXPECT_EQ(t.LBLIERG->text(), "111.222.333.444");
    EXPECT_EQ(t.LBLIBM->text(), "NAO");
    EXPECT_EQ(t.LBLTRANSPORTADORA->text(), "TRANSPORTADORA ETIQUETA LTDA");
    // This flag decides what a row of the volume grid stands for. With "S" there is one row per
    // volume, here 1 to 3; with "N" there is one per service order, here 5001.
    EXPECT_EQ(t.VOLUME_POR_NOTA, "S");
    EXPECT_EQ(t.TIPO_SAIDA, QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.GRIDPEDIDO->Cols(), 25);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 11), "1.234,50");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 9), "12,3457");
    EXPECT_EQ(coluna(*t.GRIDESPECIEVOL, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.GRIDESPECIEVOL->ForeColor(), 255LL * 65536);
    EXPECT_TRUE(t.visivel("BTETQNOTAFISCAL"));
    EXPECT_FALSE(t.visivel("BTIBM"));
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));  // the loose label's buttons stay with the loose label

    clicar(t, "BTETQNOTAFISCAL");
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    // The code joins the NR_FISCAL value and the invoice number, each padded to six digits, then
    // an A, the volume and the total in three digits each: 567, 1234, volume 1 of 3. The asterisks
    // are the start and stop characters of Code 39.
    EXPECT_EQ(linhas(0).at(2), "2:*000567-001234A001003*");
    EXPECT_EQ(linhas(2).at(2), "2:*000567-001234A003003*");
    // The readable count on the same label is not padded, so the third volume reads 3/3 where the
    // code has 003003.
    EXPECT_EQ(linhas(2).at(6), "2:001234 | 22:3/3");
    EXPECT_EQ(impressoras.documentos()[0].paginas[0].linha(2).at(0).fonte,
              (impressao::Fonte{"C39HrP24DhTt", 38, false}));

    // packing by service order
    suporte::executar("UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 1 WHERE IDvolume = 26871");
    // The document has to be opened afresh, because the packing is read from the database when it
    // loads.
    clicar(t, "BTCANCELA");
    auto& d = documento("ET03-ETIQUETA VOLUMES", "1234");
    EXPECT_EQ(d.VOLUME_POR_NOTA, "N");
    EXPECT_EQ(coluna(*d.GRIDESPECIEVOL, 0), QStringList{"5001"});
    clicar(d, "BTETQNOTAFISCAL");
    ASSERT_EQ(impressoras.documentos().size(), 4u);
    // For a service order the parts change places: the invoice number first, then the NR_FISCAL
    // value, then the order padded to six digits. One order makes one label, so the total goes
    // from 3 to 4.
    EXPECT_EQ(linhas(3).at(2), "2:*001234-000567-005001*");
}

// Each grid of the document mode reports a failing layout under the layout's own code, not the
// loader's that lays it out first.
TEST_F(TelaEtiqueta, AGridLayoutThatFailsIsReportedUnderItsOwnCode)
{
    // The document is loaded with the form's own working grids first, so that each failure below
    // comes from the single grid swapped in.
    auto& t = documento("ET01-ETIQUETA NOTA FISCAL", "1234");
    core::INSTALAR_RELATORIO_ERROS();
    struct Caso {
        // The address of the form's pointer is kept, not the grid itself, so that the loop can put
        // another grid in its place and restore the original.
        Grade** grade;
        void (DEREC_FRMETIQUETA_DEREC::*carga)();
        const char* codigo;
        const char* nome;
    } casos[] = {
        {&t.GRIDPEDIDO, &DEREC_FRMETIQUETA_DEREC::CARREGAR_GRIDPEDIDO, "D-0268-00034", "AJUSTAR_GRIDPEDIDO"},
        {&t.GRIDESPECIEVOL, &DEREC_FRMETIQUETA_DEREC::CARREGAR_GRIDESPECIEVOL, "D-0268-00036",
         "AJUSTAR_GRIDESPECIEVOL"},
    };
    // Reports are numbered from 1, so the two cases expect 1 and 2. A second report from the
    // loader for the same failure would upset the count.
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The failing grid lives for one pass of the loop. The form's own pointer has to be
        // restored before the pass ends, or the form would be left pointing at a destroyed object.
        suporte::GradeDeTelaQueFalha falha;
        Grade* propria = *c.grade;
        *c.grade = &falha;
        mensagens.esperarRelatorioErro(++nr, QLatin1String(c.codigo), QLatin1String(c.nome));
        // The report's stderr output is kept out of the test log. GoogleTest allows one stderr
        // capture at a time, so this one must be closed before the next pass opens another.
        testing::internal::CaptureStderr();
        EXPECT_THROW((t.*c.carga)(), plataforma::ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        *c.grade = propria;
        EXPECT_TRUE(mensagens.consumido());
    }
}

// For a customer flagged as 52S the same print button makes different labels: one 52S label per
// service order row in place of the invoice volume labels. The flag also brings up the two
// template buttons.
TEST_F(TelaEtiqueta, TheDocumentModeOfA52SCustomerPrintsIts52SLabels)
{
    auto& t = documento("ET01-ETIQUETA NOTA FISCAL", "2468");
    EXPECT_EQ(t.LBLIBM->text(), "S");
    EXPECT_EQ(t.LBLCNPJCPF->text(), "529.982.247-25");  // a person: the CPF under the caption "CNPJ"
    EXPECT_EQ(t.LBLSITITEM->text(), "OK");
    EXPECT_EQ(coluna(*t.GRIDESPECIEVOL, 0), (QStringList{"5001", "5002"}));
    EXPECT_TRUE(t.visivel("BTIBM"));
    EXPECT_TRUE(t.visivel("BTIBMNF"));
    clicar(t, "BTETQNOTAFISCAL");
    // One label for each of the orders 5001 and 5002. The second one's part number contains an
    // underscore, which the basic Code 39 character set does not have.
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_EQ(linhas(0).at(2), "2:*52S1234567BRCE2412C1*");
    EXPECT_EQ(linhas(0).at(9), "2:*52S1234567BRCE2412C1*");
    // a part number Code 39 cannot carry prints as text, without an error
    EXPECT_EQ(linhas(1).at(2), "2:*52SPN_9BRCE2413D2*");

    // the template buttons: no engine installed tells so and prints nothing
    mensagens.esperar(QStringLiteral("MODELO DE ETIQUETA NÃO DISPONIVEL NESTA INSTALAÇÃO: ") + G_LINHA +
                      "/ETIQUETAS/IBM/RELIBM52S.RPT");
    clicar(t, "BTIBM");
    suporte::MotorModelosTeste motor;
    // The engine is a local object registered through a plain pointer. It has to be unregistered
    // before the test ends, or later template printing would use a pointer to an object that is
    // gone.
    impressao::definirMotorModelos(&motor);
    clicar(t, "BTIBMNF");
    impressao::definirMotorModelos(nullptr);
    ASSERT_EQ(motor.pedidos.size(), 1u);
    EXPECT_EQ(motor.pedidos[0].ReportFileName, G_LINHA + "/ETIQUETAS/IBM/RELIBM52SNF.RPT");
    // A template goes to the engine and not through the recorded printers, so the count stays at
    // the two labels printed before.
    EXPECT_EQ(impressoras.documentos().size(), 2u);

    // an item that is not "OK" prints nothing
    suporte::executar("UPDATE derec_rmx_reldados SET SIT_ITEM = 'DIVERGENTE' WHERE RMX = 26851");
    // The item's state is read when the document loads, so the change takes effect only after a
    // cancel and a new lookup.
    clicar(t, "BTCANCELA");
    auto& d = documento("ET01-ETIQUETA NOTA FISCAL", "2468");
    clicar(d, "BTETQNOTAFISCAL");
    EXPECT_EQ(impressoras.documentos().size(), 2u);
}

TEST_F(TelaEtiqueta, TheDocumentModeTellsANumberItDoesNotFind)
{
    const struct {
        const char *processo, *numero;
    } casos[] = {{"ET01-ETIQUETA NOTA FISCAL", "9999"}, {"ET02-ETIQUETA IBM 52S", "123456789012"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", c.processo);
        t.TXTNUMERO->setTextValue(c.numero);
        mensagens.esperar(NAO_LOCALIZADA);
        teclar(t, "TXTNUMERO", 13);
        // The screen stays in INFORMAR, ready for another number; SEL is reached only once a
        // document has been loaded.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    }
    // a party kind without a main table: the 52S flag of the customer shown before is not kept
    auto& t = documento("ET01-ETIQUETA NOTA FISCAL", "2468");
    // The 52S button is seen on show first, so that its absence after the next document proves the
    // flag was reset.
    EXPECT_TRUE(t.visivel("BTIBM"));
    clicar(t, "BTCANCELA");
    suporte::executar("UPDATE fiscal_arqlf SET IDtRS = 10 WHERE NR_FISCAL = 567");
    mensagens.esperar("NAO HA DADOS NA TABELA !");
    // The returned reference is not needed: the helper works on the same form that t already
    // refers to.
    documento("ET01-ETIQUETA NOTA FISCAL", "1234");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "");  // as the cancel left it
    // The missing party table does not block the document. It opens with an empty name and can
    // still print its volume labels.
    EXPECT_TRUE(t.visivel("BTETQNOTAFISCAL"));
    EXPECT_FALSE(t.visivel("BTIBM"));
    clicar(t, "BTETQNOTAFISCAL");
    EXPECT_EQ(impressoras.documentos().size(), 3u);  // invoice volume labels, not 52S ones
}

// The demo installation: each label kind of the menu's screen works on its rows.
class TelaEtiquetaDemo : public suporte::Teste {
protected:
    // The screens are registered here because the test starts from the menu and fetches the form
    // by name. The one printer installed is the one the label screen is expected to find for this
    // workstation.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1", "1", "1");
        core::Sessao s = core::SESSAO();
        s.cRSS = "1";
        core::DEFINIR_SESSAO(s);
        impressoras.instalar({"ETIQUETAS"});
    }
};

// All label kinds run on one form, one after another, so the printed documents add up and the
// total is checked once at the end.
TEST_F(TelaEtiquetaDemo, EachLabelKindWorksOnTheDemoRows)
{
    clicar(tela<core::ABERTURA>(), "MNUETIQUETA");
    auto& t = dynamic_cast<DEREC_FRMETIQUETA_DEREC&>(Registro::telaPorNome("DEREC_FRMETIQUETA_DEREC"));

    escolherTexto(t, "CMBSEL", "ET06-ETIQUETA CONTROLE INTERNO");
    escolherTexto(t, "CMBTIPO_ETQINTERNA", "Controle Interno");
    digitar(t, "TXTINICIO", "1");
    digitar(t, "TXTQTDE", "1");
    QWidget* palavra = t.controle(QStringLiteral("LBLMPRINT"));
    // isVisibleTo asks whether the caption would show if the form did, so the answer does not
    // depend on the form's window being on the screen.
    EXPECT_FALSE(palavra->isVisibleTo(&t)) << "no printer taken yet: no word over nothing";
    mensagens.esperar(
        QStringLiteral("1 ETIQUETA(S) DE CONTROLE INTERNO IMPRESSA(S) COM SUCESSO - NUMEROS P000001 A P000002"));
    clicar(t, "BTETIQUETA_INTERNA");
    EXPECT_EQ(t.LBLPRINT->text(), "ETIQUETAS");
    // the printer's name stands after its word, on its row of the process frame
    EXPECT_TRUE(palavra->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLMPRINT"), "IMPRESSORA .:");
    EXPECT_EQ(palavra->y(), t.LBLPRINT->y());
    EXPECT_LE(palavra->x() + palavra->width(), t.LBLPRINT->x());
    // both whole, the name the longest the printer lookup gives too
    const auto* rotulo = static_cast<const QLabel*>(palavra);
    // The width of the text in its own font is compared with the room inside the label, because a
    // QLabel cuts off text that is too long without any error.
    EXPECT_LE(QFontMetrics(rotulo->font()).horizontalAdvance(rotulo->text()), rotulo->contentsRect().width());
    for (const char* nome : {"ETIQUETAS", "INDISPONIVEL"})
        EXPECT_LE(QFontMetrics(t.LBLPRINT->font()).horizontalAdvance(QString::fromLatin1(nome)),
                  t.LBLPRINT->contentsRect().width())
            << nome;

    escolherTexto(t, "CMBSEL", "ET04-ETIQUETA NF AVULSA");
    digitar(t, "TXTNR_DF", "1234");
    clicar(t, "BTPESQUISA_NF");
    EXPECT_EQ(t.TXTRAZAOSOCIAL->text(), "CLIENTE ALFA S/A");
    clicar(t, "BTCONFIRMAR");
    mensagens.esperar("ETIQUETA IMPRESSA COM SUCESSO!!!!");
    clicar(t, "BTETIQUETA_NFAVULSA");

    clicar(t, "BTCANCELA");
    escolherTexto(t, "CMBSEL", "ET01-ETIQUETA NOTA FISCAL");
    digitar(t, "TXTNUMERO", "1234");
    teclar(t, "TXTNUMERO", 13);
    // Four rows are the heading and the invoice's three volumes.
    EXPECT_EQ(t.GRIDESPECIEVOL->Rows(), 4);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 23), "00");

    clicar(t, "BTETQNOTAFISCAL");

    clicar(t, "BTCANCELA");
    escolherTexto(t, "CMBSEL", "ET01-ETIQUETA NOTA FISCAL");
    digitar(t, "TXTNUMERO", "2468");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(t.visivel("BTIBM"));
    clicar(t, "BTETQNOTAFISCAL");
    // The total is kept as a sum by kind: 1 internal label, 3 loose ones, 3 invoice volumes and 2
    // of the 52S customer. The last document is therefore the second 52S label.
    ASSERT_EQ(impressoras.documentos().size(), 1u + 3u + 3u + 2u);
    EXPECT_EQ(linhas(impressoras.documentos().back()).at(2), "2:*52S7654321BRCE2413D2*");
}

}  // namespace
