// The report centre's production statistics, warranty report and monthly production printout as a
// user goes through them over the workshop's report rows (today 16/03/2026): the counts views of
// reports A02, A04 and A05 with their summary rows, the warranty grid and its printed lists, and
// the monthly production printed in both layouts.

#include "support/oficina.h"
#include "support/suporte.h"

#include "oficina_relatorios.h"
#include "support/outra_estacao.h"

#include "reports/KORVANTE_FRMCSTRELEST.h"
#include "reports/production/estatisticas.h"
#include "reports/telas.h"

#include "core/telas.h"
#include "dialogs/telas.h"
#include "receiving/telas.h"
#include "service/telas.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using reports::KORVANTE_FRMCSTRELEST;

namespace {

// Title expected on the warning boxes; passed to esperar() together with EXCLAMACAO.
const QString ATENCAO = QStringLiteral("ATENÇÃO");
// Message that closes a successful print. It is announced to the message double before the print
// button is clicked, because the box opens during the click.
const QString SUCESSO = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");

// Rebuilds the page's text line by line, in the page's own line order, so that the helpers below
// can search it.
QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// The first line of the page that holds `texto` ("" when none).
QString linhaCom(const ImpressorasTeste::Pagina& p, const QString& texto)
{
    for (const QString& l : linhas(p))
        if (l.contains(texto)) return l;
    return {};
}

// Finds the footer by its page-number caption. The space before ".:" belongs to the printed text,
// and a page without that caption gives an empty string.
QString rodape(const ImpressorasTeste::Pagina& p)
{
    return linhaCom(p, QStringLiteral("Pág .:"));
}

// Shared ground of the statistics tests: registered screens, the service-report rows and a fixed
// date. Its helpers drive the form as a user would, through tabs, combos and typed fields, so a
// test states just its filters and what it expects.
class CentroEstatisticas : public oficina::Teste {
protected:
    void SetUp() override
    {
        // The base class prepares the environment first; the registrations, rows and date below
        // are laid over it.
        oficina::Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        reports::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        service::REGISTRAR_TELAS();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        relatorios::carregarRelatoriosServico();
        // Expected values hang on this date: an order entered on 10/03 shows 6 days to today, and
        // an item dated 15/03 is past its deadline while one of 16/03 is not.
        G_DATA_HOJE = QStringLiteral("16/03/2026");
    }
    // Sets the context before asking the registry for the screen, then picks the process and after
    // it the option. The reference belongs to the registry, and the cast is unchecked: it relies
    // on that name being registered with this very class.
    KORVANTE_FRMCSTRELEST& relatorio(const char* processo, const char* opcao)
    {
        G_CONTEXTO = QStringLiteral("RELATORIO SERVICO");
        auto& t = static_cast<KORVANTE_FRMCSTRELEST&>(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCSTRELEST")));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8(opcao));
        return t;
    }
    // Goes to the search tab first, because after a search the form stands on the result tab.
    static void cliente(KORVANTE_FRMCSTRELEST& t, const char* nome = "CLIENTE ALFA")
    {
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBRAZAOSOCIAL", QString::fromUtf8(nome));
    }
    // Chooses the kind of date before typing the value, which is given as bare digits: "032026"
    // for March 2026. Both arguments are read as Latin-1, so keep them to plain ASCII.
    static void data(KORVANTE_FRMCSTRELEST& t, const char* tipo, const char* valor)
    {
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBDATA", QString::fromLatin1(tipo));
        digitar(t, "MSKDATA", QString::fromLatin1(valor));
    }
    // The counts view as "COLUNA=valor" of the counters that are not zero.
    static QStringList contagem(const KORVANTE_FRMCSTRELEST& t)
    {
        // Starts at row 1 to skip the headings. Zero counters are dropped, so a caller that must
        // know they are listed also checks Rows().
        QStringList r;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 1) != QLatin1String("0"))
                r << t.GRIDDADOS->TextMatrix(l, 0) + QLatin1Char('=') + t.GRIDDADOS->TextMatrix(l, 1);
        return r;
    }
    // What a search without rows leaves: the result tab hidden, and printing, export and the item
    // count out of sight.
    static void semResultado(const KORVANTE_FRMCSTRELEST& t)
    {
        EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
        for (const char* b : {"BTIMPRIMIR", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_FALSE(t.visivel(b)) << b;
    }
};

// The seven units are 7601 to 7607; 7608 is cancelled and 7609 belongs to April. Class 1 gives
// RECOM=5 (7601 to 7605) and class 10 gives GARANTIA=1 (7606), while 7607 of class 12 counts in
// the totals alone. Five are returned and two, 7604 and 7605, are still open, hence FATURADAS=5
// and A FATURAR=2.
TEST_F(CentroEstatisticas, WhatEnteredInTheMonthShowsItsCountsAndWritesOneSummaryRow)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    EXPECT_EQ(t.LBLcREL->text(), "76");
    cliente(t);
    data(t, "MES/ANO", "032026");
    // each counter under what it counts, not its column's name
    const QStringList esperado{"ENTRARAM NO MES=7",
                               "ENTRARAM NO MES - RECOM=5",
                               "ENTRARAM NO MES - GARANTIA=1",
                               "FATURADAS=5",
                               "FATURADAS - RECOM=3",
                               "FATURADAS - RECOM OK=2",
                               "FATURADAS - RECOM OK SEM DEFEITO=1",
                               "FATURADAS - RECOM OK REPARADAS=1",
                               "FATURADAS - RECOM PERDA=1",
                               "FATURADAS - RECOM DIVERGENTE=1",
                               "FATURADAS - GARANTIA=1",
                               "FATURADAS - GARANTIA OK=1",
                               "FATURADAS - GARANTIA OK GAR=1",
                               "A FATURAR=2",
                               "A FATURAR - RECOM=2"};
    // The second round proves that a rerun replaces its result: still one summary row with item 1,
    // and 7 units instead of 14.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        clicar(t, "BTPESQUISAR");
        // the list table is empty: the run's counters instead of the not-found message
        EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_RESULTADO);
        ASSERT_EQ(t.GRIDDADOS->Cols(), 2);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "CONTADOR");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 1), "QTDE");
        // One heading row and 21 counters.
        EXPECT_EQ(t.GRIDDADOS->Rows(), 22) << "every counter of the set, zeros too";
        EXPECT_EQ(contagem(t), esperado);
        // no total under the counts either: the "QTDE  TOTAL" caption would stand over nothing
        for (const char* b : {"LBLITENSELECIONADOS", "LBLQTDE_REG", "BTEXCEL", "BTIMPRIMIR", "BTPESQUISAR"})
            EXPECT_FALSE(t.visivel(b)) << b;
        EXPECT_EQ(t.estado.CHAVE_RELATORIO, "O QUE ENTROU NO MES");
        // ASSERT rather than EXPECT, since the reads below are meaningful just when there is
        // exactly one row.
        ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 1);
        const auto r = consultar("SELECT * FROM RELATORIO_SERV_ENTROUMES");
        EXPECT_EQ(r["ITEM"].inteiro(), 1);
        EXPECT_EQ(r["QTDENVREP"].inteiro(), 7);
        EXPECT_EQ(r["QTDENVREPDEV_DIVID"].inteiro(), 1);
        EXPECT_EQ(r["QTDENVREPDEV_SCRAP"].inteiro(), 0);
        // a filter touched offers the search again
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        // Key 13 is Enter. The search hid its own button, so without this the next round would
        // have nothing to click.
        teclar(t, "TXTNR_NFE", 13);
        EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    }

    // a month with nothing: no counts, the not-found message, the summary row of zeros
    data(t, "MES/ANO", "012025");
    // Announced before the click, as the message appears while the search runs.
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    clicar(t, "BTPESQUISAR");
    // The zeros have replaced the March row, so an empty month does not leave the earlier figures
    // behind.
    EXPECT_EQ(consultar("SELECT QTDENVREP FROM RELATORIO_SERV_ENTROUMES")["QTDENVREP"].inteiro(), 0);
}

// Of the four rows, 7611 (situation 15) is not forecast, which leaves 3. Two of them have
// situation P: 7612 at status 360 fills the 360/451 group that starts with A99, and 7613 at status
// 300 stays out of it. 7614, with situation B and no item situation, lands in K99, K01 and the
// loss counter K14.
TEST_F(CentroEstatisticas, TheExitForecastWritesItsTotalsAndEveryBucketIncludingA99AndK14)
{
    // Clears availability rows from outside this scenario, which would otherwise enter the exact
    // counts.
    executar("DELETE FROM os_disponivel WHERE NR_OS NOT BETWEEN 7611 AND 7614");
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A04-PRODUÇÃO PREVISAO DE SAIR");
    // The first search has no customer and is answered with a message; the second, after the
    // choice, does the counting.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME O CLIENTE QUE DESEJA SELECIONAR NA PESQUISA"));
    clicar(t, "BTPESQUISAR");
    cliente(t);
    clicar(t, "BTPESQUISAR");
    // each counter under the words of what it counts (VTOTALENTREGA, VTOTALEXPEDIR, VTOTRECOM,
    // VTOTGARANTIA, A99, A00, A02, A03, K99, K01, K14)
    EXPECT_EQ(contagem(t), (QStringList{QString::fromUtf8("PREVISTAS PARA SAIR=3"),
                                        QString::fromUtf8("PREVISTAS - A EXPEDIR (SITUAÇÃO P)=2"),
                                        QString::fromUtf8("PREVISTAS - RECOM=1"),
                                        QString::fromUtf8("PREVISTAS - GARANTIA=2"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO P, STATUS 360/451 - TODAS=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO P, STATUS 360/451 - RECOM=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO P, STATUS 360/451 - RECOM OK=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO P, STATUS 360/451 - RECOM OK SEM DEFEITO=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO R OU B - TODAS=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO R OU B - GARANTIA=1"),
                                        QString::fromUtf8("PREVISTAS SITUAÇÃO R OU B - GARANTIA PERDA=1")}));
    // One heading row and 132 counters, zeros included.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 133);
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_PREVISAO")), 1);
    const auto r = consultar("SELECT * FROM RELATORIO_SERV_PREVISAO");
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    EXPECT_EQ(r["VTOTALENTREGA"].inteiro(), 3);
    EXPECT_EQ(r["VTOTALEXPEDIR"].inteiro(), 2);
    EXPECT_EQ(r["A99"].inteiro(), 1);
    EXPECT_EQ(r["K14"].inteiro(), 1);
    // A bucket with no units is stored as 0 in the summary row.
    EXPECT_EQ(r["C05"].inteiro(), 0);
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, QString::fromUtf8("PREVISÃO DE SAIDA"));
}

// The open items are 7604 (15/03), 7605 (16/03) and 7609 (02/04). With today at 16/03, just 7604
// is late: an item dated today is still in time. By class that gives RECOM=2, one of them late,
// and GARANTIA=1 in time.
TEST_F(CentroEstatisticas, WhatIsPendingToLeaveFlagsTheDeadlineFirstAndCountsTheOpenItemsOnly)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A05-PRODUÇÃO FALTA SAIR - PENDENTE");
    cliente(t);
    clicar(t, "BTPESQUISAR");
    // VQTFS, _NPRAZO, _FPRAZO, _RPNPRAZO, _RPFPRAZO, _GSVNPRAZO, _RP, _GSV, _ORCA, _RPPERDA,
    // _GSVGOODOK, _GSVNDF under their words
    EXPECT_EQ(contagem(t), (QStringList{"PENDENTES DE SAIDA=3", "PENDENTES - NO PRAZO=2", "PENDENTES - FORA DO PRAZO=1",
                                        "PENDENTES - RECOM NO PRAZO=1", "PENDENTES - RECOM FORA DO PRAZO=1",
                                        "PENDENTES - GARANTIA NO PRAZO=1", "PENDENTES - RECOM=2",
                                        "PENDENTES - GARANTIA=1", QString::fromUtf8("PENDENTES - RECOM EM ORÇAMENTO=1"),
                                        "PENDENTES - RECOM PERDA=1", "PENDENTES - GARANTIA OK=1",
                                        "PENDENTES - GARANTIA OK NDF=1"}))
        << "the returned items ('F') count nowhere";
    // The search also writes to the items: FP marks one past its deadline and OK one within it.
    // The deadline counters agree with these marks.
    EXPECT_EQ(consultar("SELECT PRAZO FROM fiscal_lfrelretorno WHERE IDRNF = 7604")["PRAZO"].texto(), "FP");
    EXPECT_EQ(consultar("SELECT PRAZO FROM fiscal_lfrelretorno WHERE IDRNF = 7605")["PRAZO"].texto(), "OK");
    const auto r = consultar("SELECT * FROM RELATORIO_SERV_PENDTE");
    EXPECT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["ITEM"].inteiro(), 1);
    EXPECT_EQ(r["VQTFS_FPRAZO"].inteiro(), 1);
}

// Follows one warranty search from the typed invoice to the grid and the printed list, then
// repeats it with enough items for a second page, with an incomplete date and with an empty month.
// The steps build on one another: the refused search is recognised by the 40 rows that the second
// print left in the grid.
TEST_F(CentroEstatisticas, TheWarrantyReportListsTheCustomersInvoiceAndPrintsItsPartyAndInvoiceList)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("G-GARANTIA DE SERVIÇO", "GS01-GARANTIA DE SERVIÇO");
    EXPECT_EQ(t.CMBRELATORIO->text(), QString::fromUtf8("PADRÃO"));
    cliente(t);
    digitar(t, "TXTNR_NFE", QStringLiteral("4711"));
    // Leaving the field sets off the check of the typed number, so the next assertion sees whether
    // it was kept or cleared.
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_NFE->text(), "4711") << "the customer's NF-e is in the fiscal book";
    digitar(t, "MSKDT_NFE", QStringLiteral("10032026"));
    clicar(t, "BTPESQUISAR");
    const Grade& g = *t.GRIDDADOS;
    ASSERT_EQ(g.Cols(), 31);
    // The headings and the orders 7101, 7102 and 7103.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 9), "NOTA ENTRADA");
    EXPECT_EQ(g.TextMatrix(1, 1), "7101");
    // The invoice number is padded to nine digits and joined to its date.
    EXPECT_EQ(g.TextMatrix(1, 9), "000004711 - 10/03/2026");
    EXPECT_EQ(g.TextMatrix(1, 27), "52SA1BRCE2407C0001");
    EXPECT_EQ(g.TextMatrix(1, 18), "RMX -> 700");
    EXPECT_EQ(g.TextMatrix(1, 20), "000000900-14/03/2026");
    // 10/03/2026 to 14/03/2026. Orders 7102 and 7103 have no exit, and the check on row 2 below
    // shows the cell empty in that case.
    EXPECT_EQ(g.TextMatrix(1, 26), "4") << "from the order's entry to the exit protocol's finish";
    // 10/03/2026 to the fixed today, 16/03/2026.
    EXPECT_EQ(g.TextMatrix(1, 17), "6") << "days to today";
    EXPECT_EQ(g.TextMatrix(1, 29), "12/03/2026");
    EXPECT_EQ(g.TextMatrix(2, 27), QString()) << "no checklist line, no label";
    EXPECT_EQ(g.TextMatrix(2, 26), QString());
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_RESULTADO);
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_TRUE(t.visivel(b)) << b;

    impressoras.instalar({"LASER"});
    // The printer, the answer to its dialog and the closing message are all prepared before the
    // click, which runs the whole print before it returns.
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    // The filters used, customer and invoice, form the key that selects the printed layout.
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "+RAZAO+NOTA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.documentos().front();
    // Three items fit on one page; the ASSERT guards the access to the first page below.
    ASSERT_EQ(d.paginas.size(), 1u);
    const auto& p = d.paginas.front();
    EXPECT_EQ(p.formato.orientacao, impressao::PAISAGEM);
    EXPECT_FALSE(linhaCom(p, QStringLiteral("RAZAO SOCIAL .:CLIENTE ALFA")).isEmpty());
    EXPECT_FALSE(linhaCom(p, QStringLiteral("NOTA FISCAL .:4711-10/03/2026")).isEmpty());
    const QString titulos = linhaCom(p, QStringLiteral("0:Item"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("136:CCSP"))) << titulos.toStdString();
    const QString primeira = linhaCom(p, QStringLiteral("0: 1 "));
    // In these lines the number before a colon is the position across the page, so this is order
    // 7101, padded to six digits, at position 6.
    EXPECT_TRUE(primeira.contains(QStringLiteral("6:007101"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("138:19"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("123:000004711… |"))) << "the invoice number, its date cut off";
    EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:0051-RDPDFISCALRSNF"))) << rodape(p).toStdString();
    EXPECT_TRUE(rodape(p).contains(QStringLiteral("Pág .: 1 ")));
    // the body keeps the bold of the title block through the change of font
    for (const auto& r : p.trechos)
        if (r.texto.contains(QStringLiteral("007101"))) {
            EXPECT_TRUE(r.fonte.negrito);
        }

    // 39 items: the 39th opens page 2 after the footer of page 1
    executar(
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, TIPO_RS, IDtRS, CRS, CODPROD, NR_NFE, DT_NFE, CCSP, SIT_REG) "
        "SELECT 7200 + seq, 7200 + seq, 'CLIENTE', 1, 7190, 7150, 4711, '2026-03-10', 19, 'E' FROM seq_1_to_36");
    // Back to the search tab and Enter in a filter, which offers the search button again after the
    // last run hid it.
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    teclar(t, "TXTNR_NFE", 13);
    clicar(t, "BTPESQUISAR");
    // The 3 warranty units, the 36 new items and the heading row. seq_1_to_36 is a number table of
    // MariaDB's Sequence engine.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 40);
    // The second print opens the dialog again and needs an answer of its own.
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    const auto& d2 = impressoras.documentos().back();
    ASSERT_EQ(d2.paginas.size(), 2u);
    EXPECT_FALSE(linhaCom(d2.paginas[0], QStringLiteral("0: 38 ")).isEmpty());
    // Checked from both sides: 38 is on the first page and 39 is not, so a change of the page
    // length in either direction fails.
    EXPECT_TRUE(linhaCom(d2.paginas[0], QStringLiteral("0: 39 ")).isEmpty());
    EXPECT_TRUE(rodape(d2.paginas[0]).contains(QStringLiteral("Pág .: 1 ")));
    EXPECT_FALSE(linhaCom(d2.paginas[1], QStringLiteral("0: 39 ")).isEmpty());
    EXPECT_FALSE(linhaCom(d2.paginas[1], QStringLiteral("0:Item")).isEmpty()) << "the headings again";
    EXPECT_TRUE(rodape(d2.paginas[1]).contains(QStringLiteral("Pág .: 2 ")));

    // a partly typed date: told on leaving the box, and the request check refuses the search
    data(t, "DIA/MES/ANO", "1003");
    // Three boxes in a fixed order: the missing year on leaving the field, then the refusal of the
    // date, then the year again. They appear during the click, after data() has finished typing.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR O ANO"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR O ANO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // The grid still holds the 39 items of the previous search, which shows that the refused one
    // did not even clear it.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 40) << "nothing ran";

    // a month with nothing: the message, the result withdrawn
    data(t, "MES/ANO", "012025");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
                      ATENCAO);
    clicar(t, "BTPESQUISAR");
    semResultado(t);
    // The rows are gone down to the headings, while the 31 columns of the layout stay.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 31);
}

// Searches by month alone, which fills the grid but has no printed layout. The refusal has to come
// before the printer dialog, so a user does not choose a printer for nothing.
TEST_F(CentroEstatisticas, AWarrantySelectionWithoutItsListSaysSoBeforeThePrinterDialog)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("G-GARANTIA DE SERVIÇO", "GS01-GARANTIA DE SERVIÇO");
    data(t, "MES/ANO", "032026");
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Rows(), 4) << "the orders entered in March";
    // the frame's refusal and which filters its sheet prints by, in one box
    mensagens.esperar(
        QString::fromUtf8("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO\nPARA IMPRIMIR A GARANTIA DE SERVIÇO "
                          "PESQUISE POR CLIENTE, NOTA FISCAL OU PRODUTO (SEM OUTROS FILTROS)"));
    clicar(t, "BTIMPRIMIR");
    // Confirms that the expected box really appeared; the checks below would also hold if the
    // click had done nothing.
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "GERAL");
    // No dialog was opened, so no printer answer is prepared in this test.
    EXPECT_EQ(impressoras.dialogosMostrados(), 0);
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
}

// The steps no control of the screen reaches, run as the screen's own: the service-report list
// with rows, the parts-consumption grid, the closed reports, the left-in-month collection and the
// production list.
TEST_F(CentroEstatisticas, TheStepsNoControlReachesShowAndWriteWhatTheyRead)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    executar(
        "INSERT INTO relatorio_servico_lista (NR_OS, NR_NFE, RAZAO_SOCIAL, QTD) VALUES (7001, 11, 'ALFA', 2), "
        "(7002, 12, 'BETA', 1)");
    t.CARREGAR_GRIDRELATORIO_SERVICO();
    EXPECT_EQ(t.GRIDDADOS->Cols(), 16);
    // Two inserted rows and the headings.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 15), "PRAZO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "ALFA");
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    EXPECT_FALSE(t.visivel("LBLQTDE_REG")) << "the list has no total";

    // The first call meets an empty table: a warning, the headings alone and no print button. The
    // same method is called again below, once rows exist.
    mensagens.esperar(QStringLiteral("NÃOFOI SELECIONADO NENHUM REGISTRO!!!"), EXCLAMACAO, ATENCAO);
    t.CARREGAR_GRIDCSMOPECA();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_TRUE(t.visivel("LBLAJUDA"));
    executar(
        "INSERT INTO osrelserv_relatorio_csmopeca (ITEM, C_PROD, NR_CTRL, NR_STP, VTOTCPECA) VALUES "
        "(1, 'P1', 71, 81, 0.10), (2, 'P1', 72, 82, 0.20), (3, 'P2', 73, 83, 1234567.35)");
    t.CARREGAR_GRIDCSMOPECA();
    EXPECT_EQ(t.GRIDDADOS->Cols(), 19);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Valor Total >> 1.234.567,65");
    // 0.10 + 0.20 + 1,234,567.35 must give exactly 1,234,567.65. Cents such as 0.10 have no exact
    // binary form, so the total is compared as a Decimal.
    EXPECT_EQ(t.estado.VALOR_TOTAL_RELATORIO, Decimal::dePonto("1234567.65"));

    mensagens.esperar(QString::fromUtf8("EM MANUTENÇÃO"));
    t.GERAR_RELATORIO_CONSUMO_TOTAL_PECA();

    // the production list: this workstation's groups, the grid cleared to its header row
    cliente(t);
    t.CHKAGRP_PRODUTO->setValue(1);
    // The groups go to a work table and not to the grid, which ends with its headings alone. The
    // table is shared, hence the filter by this workstation's name.
    t.CARREGAR_GRIDPRODUCAO_SINTETICA();
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(consultar("SELECT QTDE FROM zxtemp_relderec WHERE COMPUTADOR = 'ESTACAO01'")["QTDE"].inteiro(), 3);

    // the left-in-month collection: the returned items of CLIENTE ALFA, the item counter
    t.RELATORIO_SAIUMES();
    EXPECT_EQ(t.estado.CONT_ITEM, 6);
    // The collection stores the option chosen on the screen, here the A02 text, and not a name of
    // its own.
    EXPECT_EQ(consultar("SELECT DISTINCT ESCOLHA FROM OSRELSERV_RELATORIO")["ESCOLHA"].texto(),
              QString::fromUtf8("A02-PRODUÇÃO O QUE ENTROU NO MES"));
    // a row that cannot be written: reported under the writer's own code, the last rows kept
    executar(
        "CREATE TRIGGER falha_osrelserv_tela BEFORE INSERT ON OSRELSERV_RELATORIO FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'linha presa'");
    {
        // Drops the trigger when the block ends, also if an exception leaves it. A trigger is a
        // schema change that a rollback does not undo, so one left behind would break later
        // inserts into this table.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS falha_osrelserv_tela"); }
        } remover;
        mensagens.esperarRelatorioErro(1, "K-0226-00079", "GRAVAR_OSRELSERV_RELATORIO");
        // The error report ends in ProgramaEncerrado, which the test must catch to go on.
        EXPECT_THROW(t.RELATORIO_SAIUMES(), plataforma::ProgramaEncerrado);
    }
    // The six rows of the earlier run are still there: the failed run took back its clearing of
    // the table along with its inserts.
    EXPECT_EQ(contar(QStringLiteral("OSRELSERV_RELATORIO")), 6);
    t.AJUSTAR_GRIDOSRELSERVICO();
    EXPECT_EQ(t.GRIDDADOS->Cols(), 16);
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
}

// April holds one unit, 7609, of class 10 and still open. It appears in the total and in the open
// warranty counter, and the class 1 counter is 0, so nothing of March is carried over.
TEST_F(CentroEstatisticas, EachRunOfAStatisticLeavesOneRowWithItsOwnCountsAndA03StoresZeros)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    cliente(t);
    data(t, "MES/ANO", "032026");
    clicar(t, "BTPESQUISAR");
    data(t, "MES/ANO", "042026");
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 1);
    const auto abril = consultar("SELECT * FROM RELATORIO_SERV_ENTROUMES");
    EXPECT_EQ(abril["ITEM"].inteiro(), 1);
    EXPECT_EQ(abril["QTDENVREP"].inteiro(), 1) << "April's one unit";
    EXPECT_EQ(abril["QTDENVREPPDTE_GARANTIA"].inteiro(), 1);
    EXPECT_EQ(abril["QTDENVREP_RP"].inteiro(), 0);

    // A03: no count, a row of zeros numbered on from the item counter, the not-found message
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A03-PRODUÇÃO O QUE SAIU NO MES/PERIODO"));
    // Set by hand to show where the numbering comes from: A03 stores the next number, 5, where A02
    // above stored 1.
    t.estado.CONT_ITEM = 4;
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "SAIU NO MES");
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_SAIUMES")), 1);
    const auto saiu = consultar("SELECT * FROM RELATORIO_SERV_SAIUMES");
    EXPECT_EQ(saiu["ITEM"].inteiro(), 5);
    EXPECT_EQ(saiu["VQTSMES"].inteiro(), 0);
    // Tested for null apart from its value, to tell a stored zero from a column left unfilled.
    EXPECT_FALSE(saiu["VQTSMES_GSVPERDA"].ehNulo());
    EXPECT_EQ(saiu["VQTSMES_GSVPERDA"].inteiro(), 0);
}

// A summary row holds its counts as whole numbers, as the counts are: a unit counted is never a
// fraction of one, and the family's other programs read these rows.
TEST_F(CentroEstatisticas, EverySummaryRowHoldsWholeNumbers)
{
    // Pairs a summary table with the counter list that names its columns.
    struct Caso {
        const char* tabela;
        std::vector<reports::Contador> contadores;
    };
    const Caso casos[] = {
        {"RELATORIO_SERV_ENTROUMES", reports::CONTADORES(reports::ContEntrouMes{})},
        {"RELATORIO_SERV_PENDTE", reports::CONTADORES(reports::ContPendente{})},
        {"RELATORIO_SERV_SAIUMES", reports::CONTADORES(reports::ContSaiuMes{})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QString::fromLatin1(c.tabela);
        // Emptied first, so the SELECT below reads the row written in this round.
        reports::ESVAZIAR_ESTATISTICA(tabela);
        std::vector<reports::Contador> contadores = c.contadores;
        // Gives each counter its own value, 2 for the first, 3 for the second and so on, so two
        // columns swapped in the writer show up as a mismatch.
        for (std::size_t i = 0; i < contadores.size(); ++i) contadores[i].valor = static_cast<std::int64_t>(i + 2);
        std::int64_t item = 0;
        ASSERT_TRUE(reports::GRAVAR_RESUMO_ESTATISTICA(tabela, contadores, item, true));
        const auto r = consultar("SELECT * FROM " + tabela);
        for (const reports::Contador& k : contadores) {
            // Checks the type as read from the database, since a decimal column could hold the
            // same number and still not be whole by type.
            EXPECT_EQ(r[k.coluna].tipo(), Valor::Tipo::Inteiro) << k.coluna.toStdString();
            EXPECT_EQ(r[k.coluna].texto(), QString::number(k.valor)) << k.coluna.toStdString();
        }
    }
}

// Two workstations run A02 at once: the other has written its whole row and holds its unit open;
// this one's search waits for it and then leaves its own whole row.
TEST_F(CentroEstatisticas, TwoWorkstationsRunningTheSameStatisticEachLeaveAWholeRow)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    cliente(t);
    data(t, "MES/ANO", "032026");
    // Declared outside the block because the other station's lambda writes them by reference; they
    // are read after the block has ended. The -1 cannot be mistaken for a count.
    bool outraEscreveu = false;
    long long outraQtde = -1;
    {
        suporte::OutraEstacao outra([&] {
            // Same order as in a real run: empty the table, count, write the summary.
            reports::ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"));
            reports::FiltroEstatistica f;
            f.comData = true;
            f.tipoData = QStringLiteral("MES/ANO");
            // The filter takes the month with its slash, whereas the screen's field is typed as
            // digits.
            f.data = QStringLiteral("04/2026");
            f.CRS = QString::number(relatorios::CLIENTE_ALFA);
            std::int64_t item = 0;
            outraEscreveu =
                reports::GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"),
                                                   reports::CONTADORES(reports::RELATORIO_ENTROUMES(f)), item, true);
            // Read inside the lambda, where the other station still sees its own row; afterwards
            // this station's row takes its place.
            outraQtde = consultar("SELECT QTDENVREP FROM RELATORIO_SERV_ENTROUMES")["QTDENVREP"].inteiro();
        });
        clicar(t, "BTPESQUISAR");
    }
    EXPECT_TRUE(outraEscreveu);
    EXPECT_EQ(outraQtde, 1) << "the other's April row";
    // One row is left, with March's 7. Two rows, or a count of 8, would mean that the runs had
    // mixed.
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 1);
    EXPECT_EQ(consultar("SELECT QTDENVREP FROM RELATORIO_SERV_ENTROUMES")["QTDENVREP"].inteiro(), 7)
        << "this workstation's March counts, whole";
}

// The statistic's lock is held from its driver to the commit of its summary row, and the search
// writes all of it or nothing: a failing summary row leaves the previous run's row.
TEST_F(CentroEstatisticas, AStatisticsDriverAndWriterAreOneUnitUnderItsLock)
{
    // IS_USED_LOCK gives the id of the connection that holds the lock, or NULL when it is free, so
    // "not null" means locked.
    const auto travada = [] {
        // the lock's name as the connection layer forms it (at most 64 characters)
        return !consultar(
                    "SELECT IS_USED_LOCK(LEFT(CONCAT('talvexo.', DATABASE(), '.estatistica.relatorio_serv_entroumes'), "
                    "64)) AS T")["T"]
                    .ehNulo();
    };
    {
        // The outer unit keeps both steps uncommitted, so the lock can be looked at between them.
        db::UnidadeTrabalho unidade;
        // Emptying the table is also what takes the lock, as the next check shows.
        reports::ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"));
        EXPECT_TRUE(travada());
        std::int64_t item = 0;
        reports::GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"),
                                           reports::CONTADORES(reports::ContEntrouMes{}), item, true);
        EXPECT_TRUE(travada()) << "still held while the row is not committed";
        unidade.commit();
    }
    // The commit has released it; another station can now run the statistic.
    EXPECT_FALSE(travada());

    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    cliente(t);
    data(t, "MES/ANO", "032026");
    // Leaves the March row, with 7 units, that the failing run below must not destroy.
    clicar(t, "BTPESQUISAR");
    executar(
        "CREATE TRIGGER resumo_preso BEFORE INSERT ON RELATORIO_SERV_ENTROUMES FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'resumo preso'");
    // Declared once the trigger exists, so that it is dropped however the test ends, also after a
    // failed ASSERT.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS resumo_preso"); }
    } remover;
    data(t, "MES/ANO", "042026");
    mensagens.esperarRelatorioErro(1, "K-0226-00026", "GRAVAR_RELATORIO_SERV_ENTROUMES");
    EXPECT_THROW(clicar(t, "BTPESQUISAR"), plataforma::ProgramaEncerrado);
    ASSERT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 1);
    // The April run had already emptied the table when its insert failed; the March count shows
    // that the deletion was taken back too.
    EXPECT_EQ(consultar("SELECT QTDENVREP FROM RELATORIO_SERV_ENTROUMES")["QTDENVREP"].inteiro(), 7)
        << "the March row of the last whole run";
    // The failed run releases the lock as well, so the next search does not wait for it.
    EXPECT_FALSE(travada());
}

// PN-A adds up to 3 because "pn-a" of 7504 joins 7501 and 7502: the grouping ignores case. PN-B
// has its one unit. 7505 of customer 7199 and 7506 of the own company are left out, so two lines
// remain.
TEST_F(CentroEstatisticas, TheDefectReportWritesItsLinesAndTellsOfTheRestructuring)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("J-DEFEITO DE ENTRADA", "G04-RELATORIO DEFEITO - ENTRADA");
    cliente(t);
    // Starts the item counter from zero, as the lines are read back in ITEM order.
    t.estado.CONT_ITEM = 0;
    mensagens.esperar(QStringLiteral("AGUARDA A RESTRUTURACAO DO RELATORIO PARA A NOVA VERSAO -EM BREVE"));
    clicar(t, "BTPESQUISAR");
    auto r = consultar("SELECT PARTNUMBER, QTDE, RAZAO_SOCIAL, CMZ FROM RELATORIO_SERVICO ORDER BY ITEM");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["PARTNUMBER"].texto(), "PN-A");
    EXPECT_EQ(r["QTDE"].inteiro(), 3);
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    // The service records have no head office; this one comes from the older customer table.
    EXPECT_EQ(r["CMZ"].inteiro(), relatorios::MATRIZ_ALFA);
    r.moveNext();
    EXPECT_EQ(r["QTDE"].inteiro(), 1);
    EXPECT_FALSE(t.visivel("BTPESQUISAR")) << "the same search is not run twice";
}

// Covers the work-table grid without and with rows, then the counting step run by itself, then the
// restart of the form.
TEST_F(CentroEstatisticas, TheWorkTablesGridTheMonthEntrysCountAloneAndTheRestart)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A02-PRODUÇÃO O QUE ENTROU NO MES");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    t.CARREGAR_GRIDOSRELSERVICO();
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2) << "the title row and the one the layout leaves";
    executar(
        "INSERT INTO OSRELSERV_RELATORIO (NR_CTRL, NR_NFE, RAZAO_SOCIAL, PARTNUMBER, RELATORIO, CCSP, SPS, DM) VALUES "
        "(NULL, 4711, 'CLIENTE ALFA', NULL, 'PADRÃO', 19, 600, 'N'), (7101, 4712, 'CLIENTE ALFA', 'A1', NULL, NULL, "
        "NULL, NULL), (7102, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    t.CARREGAR_GRIDOSRELSERVICO();
    const Grade& g = *t.GRIDDADOS;
    ASSERT_EQ(g.Rows(), 4);
    ASSERT_EQ(g.Cols(), 16);
    // Counts the sightings of order 7101. The checks inside the loop depend on finding the row, so
    // without this they would pass unnoticed if it were missing.
    int comNumero = 0;
    // The rows are recognised by order or invoice number and not by position, so the test does not
    // depend on the order they are listed in.
    for (int l = 1; l < g.Rows(); ++l) {
        for (int c : {9, 10, 11, 15}) EXPECT_EQ(g.TextMatrix(l, c), QString()) << l << "," << c;
        if (g.TextMatrix(l, 0) == QLatin1String("7101")) {
            ++comNumero;
            EXPECT_EQ(g.TextMatrix(l, 3), "A1");
            EXPECT_EQ(g.TextMatrix(l, 12), QString());
        }
        if (g.TextMatrix(l, 1) == QLatin1String("4711")) {
            // A NULL order number is shown as an empty cell and not as 0.
            EXPECT_EQ(g.TextMatrix(l, 0), QString());
            EXPECT_EQ(g.TextMatrix(l, 7), QString::fromUtf8("PADRÃO"));
            EXPECT_EQ(g.TextMatrix(l, 13), "600");
        }
    }
    EXPECT_EQ(comNumero, 1);
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");

    // the month entry's count alone adds to the counters, zeroes nothing, writes nothing
    cliente(t);
    data(t, "MES/ANO", "032026");
    // A starting value that the data could not produce: 100 + 7 = 107 shows that the step adds to
    // the counters instead of resetting them.
    t.CONT_ENTROUMES[reports::EntrouMes::QTDENVREP] = 100;
    t.GERAR_RELATORIO_09();
    EXPECT_EQ(t.CONT_ENTROUMES[reports::EntrouMes::QTDENVREP], 107);
    EXPECT_EQ(contar(QStringLiteral("RELATORIO_SERV_ENTROUMES")), 0);

    t.REINICIAR_RELATORIO();
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
}

// Adds enough units to fill more than one printed page. Orders 7701 to 7760 overlap the 7701 to
// 7709 of carregarPendencias(), which this fixture does not load.
class ProducaoImpressa : public CentroEstatisticas {
protected:
    void SetUp() override
    {
        CentroEstatisticas::SetUp();
        // sixty units of CLIENTE ALFA available in March 2026, equipment NOTEBOOK
        executar("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (7150, 'NOTEBOOK ALFA', 'E')");
        // Links product 7150 to the equipment, whose key is also 7150; the summed list takes its
        // equipment name through this row.
        executar("INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG) VALUES (7150, 7150, 'E')");
        executar(
            "INSERT INTO os (NR_OS, CODPROD, CCSP, SIT_ITEM, DT_EM, SIT_REG) "
            "SELECT 7700 + seq, 7150, 19, 'OK', '2026-03-01', 'E' FROM seq_1_to_60");
        executar("INSERT INTO os_arquivo_servico (NR_OS, STS, SIT_REG) SELECT 7700 + seq, 1, 'E' FROM seq_1_to_60");
        // Available on 05/03/2026 with quantity 1 each: inside the month the tests search, and
        // adding up to 60.
        executar(
            "INSERT INTO os_disponivel (NR_OS, DT_DISPO, QTDE, PPS, SIT_REG) "
            "SELECT 7700 + seq, '2026-03-05', 1, 'S', 'E' FROM seq_1_to_60");
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CODPROD, NR_NFE, DT_NFE, SIT_REG) "
            "SELECT 7700 + seq, 7700 + seq, 1, 7190, 7150, 4711, '2026-03-01', 'E' FROM seq_1_to_60");
    }
};

// All sixty units in the detailed layout: 1 to 58 on the first page and the rest on the second, in
// a single print job.
TEST_F(ProducaoImpressa, TheBillingLayoutOnA4LandscapeWith58RowsOnTheFirstPage)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A01-PRODUÇÃO MENSAL/PERIODO");
    escolherTexto(t, "CMBRELATORIO", QStringLiteral("FATURAMENTO"));
    data(t, "MES/ANO", "032026");
    clicar(t, "BTPESQUISAR");
    // Sixty units and the headings.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 61);
    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), 1u) << "one job";
    const auto& d = impressoras.documentos().front();
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[0].formato.orientacao, impressao::PAISAGEM);
    EXPECT_EQ(d.paginas[0].formato.papel, impressao::PAPEL_A4);
    const auto& p1 = d.paginas[0];
    const QString titulos = linhaCom(p1, QStringLiteral("0:Item"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("160:NF SAIDA"))) << titulos.toStdString();
    EXPECT_TRUE(titulos.contains(QStringLiteral("250:STATUS")));
    EXPECT_FALSE(linhaCom(p1, QStringLiteral("0: 58 ")).isEmpty());
    // Together with the line above and the one below, this fixes the break exactly between 58 and
    // 59.
    EXPECT_TRUE(linhaCom(p1, QStringLiteral("0: 59 ")).isEmpty());
    EXPECT_FALSE(linhaCom(d.paginas[1], QStringLiteral("0: 59 ")).isEmpty());
    EXPECT_TRUE(linhaCom(p1, QStringLiteral("0: 1 ")).contains(QStringLiteral("6:007701")));
    const QString relatorio = linhaCom(p1, QStringLiteral("Relatorio .: FATURAMENTO-GERAL"));
    EXPECT_FALSE(relatorio.isEmpty());
    // Both pages carry this layout's own footer code, different from the one of the warranty list.
    for (const auto& p : d.paginas) EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:0052-RDPDFGERALRSPR")));
    EXPECT_TRUE(rodape(d.paginas[1]).contains(QStringLiteral("Pág .: 2 ")));
    // the rows at Arial 6, bold kept from the title block
    for (const auto& r : p1.trechos)
        if (r.texto.contains(QStringLiteral("007701"))) {
            EXPECT_EQ(r.fonte.tamanho, 6);
            EXPECT_TRUE(r.fonte.negrito);
        }
}

// The sixty units share one equipment, so the summed list closes up into a single line with
// quantity 60.
TEST_F(ProducaoImpressa, TheSummedListByEquipmentPrintsTheEquipmentNameAndClosesWithItsOwnCode)
{
    KORVANTE_FRMCSTRELEST& t = relatorio("A-PRODUÇÃO", "A01-PRODUÇÃO MENSAL/PERIODO");
    clicar(t, "OPTSINTETICO");
    // The grouping box is ticked after the switch to the summed list; together they give the key
    // "+EQP", which decides the columns and the printed sheet.
    clicar(t, "CHKAGRP_PRODUTO_EQP");
    data(t, "MES/ANO", "032026");
    clicar(t, "BTPESQUISAR");
    // The headings and one group.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 2), "EQUIPAMENTO-COMODITY");
    EXPECT_EQ(t.estado.CHAVE_SINTETICO, "+EQP");
    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    const auto& p = impressoras.documentos().front().paginas.front();
    const QString titulos = linhaCom(p, QStringLiteral("30:EQP-COMMODITY"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("160:QTDE"))) << titulos.toStdString();
    const QString linha = linhaCom(p, QStringLiteral("30:NOTEBOOK ALFA"));
    // The sum of sixty units of quantity 1, printed under the QTDE heading at position 160.
    EXPECT_TRUE(linha.contains(QStringLiteral("160:60"))) << linha.toStdString();
    EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:0000-RFPS001"))) << rodape(p).toStdString();
}

}  // namespace
