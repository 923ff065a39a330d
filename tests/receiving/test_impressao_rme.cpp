// The prints of the internal transfer screen, driven with the screen's state: the printer of
// each role taken and named in its question, the dispatch sheet with its page breaks, the stock
// labels with their Code 39 barcodes, the stock sheet, and the reprint.

#include "tela_rme.h"

#include "services/grades_itens.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tela_rme;
using plataforma::impressao::FONTE_CODIGO_BARRAS;
using suporte::ImpressorasTeste;

namespace {

// Passed to mensagens.esperar beside the question built by perguntaProtocolo, so the sheet's
// prompt is checked on both texts.
const QString PROTOCOLO = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
const QString ETIQUETAS =
    QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");

// The wording, doubled R included, is the exact text the tests expect from the screen, with only
// the printer's name varying. Editing it changes what the tests demand.
QString perguntaProtocolo(const QString& impressora)
{
    return QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") + impressora +
           QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RME");
}

// The label counterpart of perguntaProtocolo: the printer's name stands after the arrow, and the
// ending speaks of the label instead of the sheet.
QString perguntaEtiquetas(const QString& impressora)
{
    return QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") +
           impressora + QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA");
}

// Every line of a page as "column:text | …".
QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    // The list keeps the page's line order, so an index into it is a line position on the page;
    // at(0) is the first printed line and back() the last.
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// The texts of a document's runs in one font.
QStringList trechosNaFonte(const ImpressorasTeste::Documento& d, const QString& fonte)
{
    // Pages are walked in order, and the runs inside each page in order, so the result can be
    // compared with a list written in printing order.
    QStringList r;
    for (const auto& p : d.paginas)
        for (const auto& t : p.trechos)
            if (t.fonte.nome == fonte) r << t.texto;
    return r;
}

bool contem(const QStringList& linhas, const QString& texto)
{
    // A substring match on any one line. The text searched for may span several runs if it
    // includes the " | " between them, but it can't span two lines.
    return std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.contains(texto); });
}

// Adds to the screen fixture a workstation with two assigned printers and a builder for transfers.
// SetUp stores the assignment and installs the printers; a test then calls transferencia, queues
// the expected questions in mensagens, and runs IMPRESSAO or the print functions directly.
class ImpressaoRme : public TelaRme {
protected:
    void SetUp() override
    {
        // The base set-up comes first, ahead of the insert. The names in the inserted row are the
        // ones the questions must quote and the documents must be sent to: ZEBRA_ETIQUETA for
        // labels, HP_RELATORIO for sheets.
        TelaRme::SetUp();
        suporte::executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO) "
            "VALUES (3, 'E', 'ZEBRA_ETIQUETA', 'HP_RELATORIO')");
        instalar();
    }

    // The workstation's printers, none of them the default.
    void instalar()
    {
        // Clearing first lets a loop call this once per case and count only that case's documents.
        // OUTRA appears in no column of the row SetUp inserts, so a document sent there fails the
        // printer comparisons.
        impressoras.limpar();
        impressoras.instalar({"HP_RELATORIO", "ZEBRA_ETIQUETA", "OUTRA"}, "OUTRA");
    }

    // A transfer of the mode and process whose item grid holds these stock items (column 7) or,
    // for a service-order send, units.
    DEREC_FRMPSS_RME& transferencia(const char* prc, const char* pse, const char* tipo, int itens)
    {
        // Opens the screen and sets the mode, process and type labels that decide what IMPRESSAO
        // does. The returned reference belongs to that opened screen, so a looping test finishes
        // with it before leaving through BtSair.
        DEREC_FRMPSS_RME& t = abrir();
        t.LBLPRC->setText(prc);
        t.LBLPSE->setText(pse);
        t.LBLIDtRME->setText(tipo);
        t.LBLRME->setText("4121");
        // The grid gets its layout before mostrarItens fills it, and the list of the previous
        // transfer is emptied so its rows don't reappear in this one.
        services::AJUSTAR_GRADE_ITENS(*t.GRIDRELDADOS, "AB", "RME-S-ITEM");
        mostrados.clear();
        for (int l = 1; l <= itens; ++l) {
            receiving::LinhaMaterialRme i;
            i.ITEM = QString::number(l);
            i.NFE = "4455";
            i.CODIGO = "QC-7701";
            i.NOME_PRODUTO = QStringLiteral("PRODUTO %1").arg(l);
            i.PN_CLIENTE = "PN-77";
            i.QTDE = "1";
            i.CTRL = "IDPROD";
            // Control numbers start at 77 for item 1, so they can't be confused with the row
            // number: item 2 has 78 and item 67 has 143.
            i.NR_CTRL = QString::number(76 + l);
            // Item 2 alone has a serial with lower-case letters, which the label and sheet tests
            // expect to see printed unchanged.
            i.SERIE = l == 2 ? "se-78b" : QStringLiteral("SE-%1").arg(76 + l);
            i.CTRLI = QStringLiteral("P0000%1").arg(76 + l);
            i.SIT_ITEM = "OK";
            mostrados.push_back(i);
        }
        mostrarItens(t, mostrados);
        // The counter and its label are set here from the argument, not derived from the grid. A
        // test that shows more rows afterwards leaves both at the old number.
        t.CONTADOR_ITENS = itens;
        t.LBLQTDEITEMS->setText(QString::number(itens));
        return t;
    }
    // the items the transfer shows
    std::vector<receiving::LinhaMaterialRme> mostrados;
};

// Each table row is one mode, process and type with the answers to give and the documents that
// must result. A row with two zeros queues no question and expects no document.
TEST_F(ImpressaoRme, EachModeAsksAndPrintsWhatItsProcessPrints)
{
    // Both answers must differ from 0, because the table uses 0 for a question that is not asked
    // and the ifs below test for that.
    const int SIM = plataforma::ui::RESP_SIM;
    const int NAO = plataforma::ui::RESP_NAO;
    const struct {
        const char *prc, *pse, *tipo;
        int etiquetas;           // the label question's answer; 0 not asked
        int protocolo;           // the sheet question's answer; 0 not asked
        QStringList documentos;  // printer: first run of the document
    } casos[] = {
        {"97601", "209", "5", 0, NAO, {}},
        {"97601", "209", "5", 0, SIM, {"HP_RELATORIO:RME - RELATORIO DE ENVIO"}},
        {"97601", "208", "11", 0, 0, {}},
        {"97606", "227", "10", 0, SIM, {"HP_RELATORIO:RME - RELATORIO DE ENVIO"}},
        {"97606", "225", "5", 0, 0, {}},
        {"97605", "5951", "1", 0, SIM, {"HP_RELATORIO:RME - RELATORIO DE ENVIO"}},
        {"97605", "5952", "2", NAO, SIM, {"HP_RELATORIO:RME - ESTOQUE"}},
        {"97605", "5954", "6", SIM, NAO, {"ZEBRA_ETIQUETA:*IDPROD77*", "ZEBRA_ETIQUETA:*IDPROD78*"}},
        {"97605",
         "5950",
         "1",
         SIM,
         SIM,
         {"ZEBRA_ETIQUETA:*IDPROD77*", "ZEBRA_ETIQUETA:*IDPROD78*", "HP_RELATORIO:RME - RELATORIO DE ENVIO"}},
        {"97604", "221", "6", 0, 0, {}},
        {"97602", "213", "1", 0, 0, {}},
        {"97607", "1541", "14", 0, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.prc) + "/" + c.pse + " " + std::to_string(c.etiquetas) +
                     std::to_string(c.protocolo));
        // Drops the documents of the previous case; otherwise the list compared at the end of this
        // one would include them.
        instalar();
        DEREC_FRMPSS_RME& t = transferencia(c.prc, c.pse, c.tipo, 2);
        // The label question is queued ahead of the sheet question, the order in which the screen
        // asks them when a process prints both.
        if (c.etiquetas)
            mensagens.esperar(perguntaEtiquetas("ZEBRA_ETIQUETA"), plataforma::ui::SIM_NAO, ETIQUETAS, c.etiquetas);
        if (c.protocolo)
            mensagens.esperar(perguntaProtocolo("HP_RELATORIO"), plataforma::ui::SIM_NAO, PROTOCOLO, c.protocolo);
        t.IMPRESSAO();
        // Catches a question that was expected but never asked, which the document list alone
        // would miss when the answer was no.
        EXPECT_TRUE(mensagens.consumido());
        QStringList documentos;
        // Each document is reduced to its printer and its identifying run. The sheet title "RME -
        // ESTOQUE -  >>>>>>  4121" is cut at the arrows to "RME - ESTOQUE"; a label is known by
        // its first barcode, such as "*IDPROD77*", which has no arrows and stays whole.
        for (const auto& d : impressoras.documentos()) {
            EXPECT_TRUE(d.encerrado);
            QString primeiro;
            for (const auto& tr : d.paginas.at(0).trechos) {
                const QString texto = tr.texto.trimmed();
                // A run opening with two asterisks is passed over, so only a text with a single
                // leading asterisk counts as a barcode. If no run qualifies, the name stays empty
                // and the comparison fails.
                if (texto.startsWith("RME -") || (texto.startsWith("*") && !texto.startsWith("**"))) {
                    primeiro = texto.section(QStringLiteral(" -  >>>>>>"), 0, 0);
                    break;
                }
            }
            documentos << d.impressora + ":" + primeiro;
        }
        // Compares order as well as content: for process 5950 both labels must come out before the
        // sheet.
        EXPECT_EQ(documentos, c.documentos);
        // the printer named in the question stays the screen's and the program's
        if (c.protocolo) {
            // Checked whenever the sheet question was asked, also when it was answered no and when
            // labels went to the other printer just before.
            EXPECT_EQ(t.LBLPRINTER->text(), "HP_RELATORIO");
        }
        // Leaves this screen before the next case opens its own.
        clicar(t, "BtSair");
    }
}

// Follows one sheet from the screen's labels and grid to the printed lines, with three extra rows
// after the two normal ones: one lacking most values, one empty, and one with overlong texts.
TEST_F(ImpressaoRme, TheDispatchSheetOfProductionControlsSend)
{
    DEREC_FRMPSS_RME& t = transferencia("97601", "209", "5", 2);
    t.CMBTIPO_RME->setTextValue("5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO");
    t.LBLEMISSOR_DEPTO_SETOR->setText("Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR");
    t.CMBDESTINO_PSS->setTextValue("LABORATORIO");
    t.CMBNOME_DEPTO->setTextValue("LABORATORIO INTERNO");
    t.CMBNOME_SETOR->setTextValue("GERAL");
    t.LBLFC_DT_HR_EM_RME->setText(AGORA);
    // a unit without its invoice number prints; an empty row takes its number and prints nothing
    receiving::LinhaMaterialRme semNota;
    // Only the control number and the name are filled in; this row becomes number 3 on the sheet.
    semNota.NR_CTRL = "79";
    semNota.NOME_PRODUTO = "SEM NOTA";
    mostrados.push_back(semNota);
    mostrados.emplace_back();
    // a name and a part number longer than their columns: cut, and the cut marked
    receiving::LinhaMaterialRme longo = mostrados.front();
    // The row is a copy of item 1, so it needs a control number of its own for the search by "6:81
    // |" further down to find it and not the original.
    longo.NR_CTRL = "81";
    longo.NOME_PRODUTO = QStringLiteral("PLACA CONTROLADORA DE POTENCIA TRIFASICA COM DISSIPADOR");
    longo.PN_CLIENTE = QStringLiteral("PN-CLIENTE-0000000000000000077");
    mostrados.push_back(longo);
    // The grid is filled again from the whole list, because adding to mostrados alone doesn't
    // change what the screen shows.
    mostrarItens(t, mostrados);
    mensagens.esperar(perguntaProtocolo("HP_RELATORIO"), plataforma::ui::SIM_NAO, PROTOCOLO, plataforma::ui::RESP_SIM);
    t.IMPRESSAO();
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    ASSERT_EQ(d.paginas.size(), 1u);
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_TRUE(contem(l, "Destino .: LABORATORIO"));
    EXPECT_TRUE(contem(l, "RME .:4121    Setor .: GERAL    Qtde Items .: 2 Data .: 17/12/2026 Hora .: 10:00:00"));
    EXPECT_TRUE(contem(l, "0:                         RME - RELATORIO DE ENVIO -  >>>>>>  4121"));
    // These are compared as whole lines, since QStringList::contains needs an exact match, unlike
    // contem. Nothing else may stand on the same line.
    for (const char* linha : {"0:TIPO RME .: 5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO",
                              "0:ORIGEM .: Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR", "0:DESTINO .: LABORATORIO",
                              "0:DEPARTAMENTO .: LABORATORIO INTERNO", "0:SETOR .: GERAL"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(linha))) << linha;
    // the item rows: OS at 6, name at 15, part number at 65, internal control at 85, serial at 95,
    // situation at 120, the tick at 137
    const auto item = std::find_if(l.begin(), l.end(), [](const QString& s) { return s.contains("6:77 |"); });
    // Stops the test before the iterator is dereferenced if the row was not printed.
    ASSERT_NE(item, l.end());
    EXPECT_EQ(*item, "0: 1  | 6:77 | 15:PRODUTO 1 | 65:PN-77 | 85:P000077 | 95:SE-77 | 120:OK | 137:------");
    EXPECT_TRUE(contem(l, "6:78 |"));
    EXPECT_TRUE(contem(l, "0: 3  | 6:79 | 15:SEM NOTA")) << "the unit without an invoice";
    EXPECT_FALSE(contem(l, "0: 4  |")) << "the empty row";
    const auto longa = std::find_if(l.begin(), l.end(), [](const QString& s) { return s.contains("6:81 |"); });
    ASSERT_NE(longa, l.end());
    // The empty row used up number 4, so the row after it is 5 although it is the fourth one
    // printed.
    EXPECT_TRUE(longa->startsWith("0: 5  |")) << longa->toStdString();
    // An empty string is the passing result; comparing strings instead of a bool makes a failure
    // show what the helper returned.
    EXPECT_EQ(suporte::corteSemMarca(*longa, 15, longo.NOME_PRODUTO, 40), QString());
    EXPECT_EQ(suporte::corteSemMarca(*longa, 65, longo.PN_CLIENTE, 25), QString());
    // The total is the transfer's own count, set to 2 by transferencia, and not the number of
    // printed rows, which is four here.
    EXPECT_TRUE(contem(l, "20:Total De Items >> 2"));
    EXPECT_TRUE(contem(l, "Emitido Por .:" + AGORA));
    EXPECT_TRUE(contem(l, "REL_RME_ENVIO"));
    // That footer belongs to a page break inside the list, so a sheet that fits on one page must
    // not have it.
    EXPECT_FALSE(contem(l, "RMX_ENVIO"));
}

// Checks both sides of each limit: 56 items still leave room for the closing block, 57 to 66 push
// it to a second page, and 67 is the first length that splits the list itself.
TEST_F(ImpressaoRme, SixtySevenItemsEndTheFirstPageWithItsFooter)
{
    const struct {
        int itens;
        size_t paginas;
        bool quebraDaLista;     // a "RMX_ENVIO" footer ends page 1
        bool fechamentoAParte;  // the list ends past line 68: "RMX_RME_ESTOQUE" and a page of its own
    } casos[] = {{56, 1, false, false}, {57, 2, false, true},  {66, 2, false, true},
                 {67, 2, true, false},  {145, 3, true, false}, {146, 3, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        // a report printer whose page holds the sheet's 78 lines of the list
        instalar();
        // The tall page keeps the paper from running out first, so the breaks seen here come from
        // the sheet's line count alone. The A4 test below covers the opposite case.
        impressoras.definirPagina(11906, 40000);
        DEREC_FRMPSS_RME& t = transferencia("97699", "9415", "5", c.itens);
        // This process reports success with a notice and asks no printer question, so no answer is
        // queued.
        mensagens.esperar("Documento Reimpresso Com Sucesso !!!");
        t.IMPRESSAO();
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const auto& d = impressoras.ultimo();
        ASSERT_EQ(d.paginas.size(), c.paginas);
        const QStringList primeira = linhas(d.paginas[0]);
        EXPECT_EQ(contem(primeira, "RMX_ENVIO"), c.quebraDaLista);
        EXPECT_EQ(contem(primeira, "RMX_RME_ESTOQUE"), c.fechamentoAParte);
        if (c.itens == 67) {
            // Row 66 carries control number 142 and must be the last one on page 1; row 67, with
            // 143, opens the list on page 2.
            EXPECT_TRUE(contem(primeira, QStringLiteral("6:%1 |").arg(76 + 66)));
            const QStringList segunda = linhas(d.paginas[1]);
            // the rule, the headings and the rule again, then row 67
            EXPECT_TRUE(segunda.at(0).startsWith("1:---")) << segunda.at(0).toStdString();
            EXPECT_TRUE(segunda.at(1).startsWith("0:Item | 6:OS | 15:Nome do Produto"));
            EXPECT_TRUE(segunda.at(2).startsWith("1:---"));
            EXPECT_TRUE(segunda.at(3).startsWith("0: 67  | 6:143 |")) << segunda.at(3).toStdString();
        }
        // the closing footer shows the number of its own page
        const QStringList ultima = linhas(d.paginas.back());
        EXPECT_TRUE(contem(ultima, "REL_RME_ENVIO"));
        EXPECT_TRUE(contem(ultima, QStringLiteral("Pág .: %1").arg(c.paginas)));
        clicar(t, "BtSair");
    }
}

TEST_F(ImpressaoRme, OnA4ALongSheetBreaksWhereThePaperIsFull)
{
    // The receipt block and the title block leave the first A4 page fewer lines than the line
    // count's 66 rows: the sheet breaks there itself (no line carried past a page's foot), every
    // row once and in order, and its closing block on the last page.
    const QRegularExpression numero(QStringLiteral("^0: (\\d+) "));
    // Both sheets go through the same checks, called directly with a FolhaRme, so neither the
    // screen nor its questions take part.
    const struct {
        void (*imprimir)(const receiving::FolhaRme&);
        const char* rodape;
    } folhas[] = {{receiving::RELATORIO_REL_RME_ENVIO, "REL_RME_ENVIO"},
                  {receiving::RELATORIO_REL_RME_ENVIO_ESTOQUE, "REL_RME_ESTOQUE"}};
    // every length around the first page's foot, and one of three pages
    std::vector<int> comprimentos{150};
    // Trying each length from 40 to 70 makes the page's foot fall at every point of the list and
    // of the closing block, where a lost or repeated row is most likely.
    for (int n = 40; n <= 70; ++n) comprimentos.push_back(n);
    for (const auto& folha : folhas) {
        for (int n : comprimentos) {
            SCOPED_TRACE(std::string(folha.rodape) + " " + std::to_string(n));
            impressoras.limpar();
            receiving::FolhaRme f;
            f.RME = QStringLiteral("4121");
            f.EMITIDO = QStringLiteral("DEMO");
            for (int l = 1; l <= n; ++l)
                f.itens.push_back({QString::number(l), "4455", "QC-7701", QStringLiteral("PRODUTO %1").arg(l), "PN-77",
                                   "1", "IDPROD", QString::number(76 + l), QStringLiteral("SE-%1").arg(76 + l),
                                   QStringLiteral("P0000%1").arg(76 + l)});
            folha.imprimir(f);
            const auto& d = impressoras.ultimo();
            QList<int> itens, esperados;
            for (size_t k = 0; k < d.paginas.size(); ++k) {
                // A page marked as a continuation would mean that a line ran past the foot and was
                // carried over, instead of the sheet breaking by itself.
                EXPECT_FALSE(d.paginas[k].continuacao) << "page " << k + 1;
                const QStringList l = linhas(d.paginas[k]);
                // Item rows are picked out by "0: " followed by digits and a space, as in "0: 67
                // |". Headings such as "0:Item" have no space after the colon and don't match.
                for (const QString& t : l)
                    if (const auto m = numero.match(t); m.hasMatch()) itens << m.captured(1).toInt();
                // The page number must be on the very last line, so nothing may be printed after a
                // footer, and pages count from 1.
                EXPECT_TRUE(l.back().contains(QStringLiteral("Pág .: %1").arg(k + 1))) << l.back().toStdString();
            }
            for (int i = 1; i <= n; ++i) esperados << i;
            // One list comparison detects a missing row, a repeated row and a wrong order.
            EXPECT_EQ(itens, esperados);
            const QStringList ultima = linhas(d.paginas.back());
            EXPECT_TRUE(contem(ultima, "Emitido Por .:DEMO"));
            EXPECT_TRUE(contem(ultima, folha.rodape));
        }
    }
}

// With both questions answered yes, two items give three documents: one label each, then a single
// sheet.
TEST_F(ImpressaoRme, QualityControlsLabelsCarryTwoBarcodesAndTheStockSheetFollows)
{
    DEREC_FRMPSS_RME& t = transferencia("97605", "5954", "6", 2);
    t.LBLFC_DT_HR_EM_RME->setText(AGORA);
    mensagens.esperar(perguntaEtiquetas("ZEBRA_ETIQUETA"), plataforma::ui::SIM_NAO, ETIQUETAS,
                      plataforma::ui::RESP_SIM);
    mensagens.esperar(perguntaProtocolo("HP_RELATORIO"), plataforma::ui::SIM_NAO, PROTOCOLO, plataforma::ui::RESP_SIM);
    t.IMPRESSAO();
    const auto& docs = impressoras.documentos();
    ASSERT_EQ(docs.size(), 3u);
    // The control barcode joins CTRL and NR_CTRL between asterisks, the Code 39 start and stop
    // marks, and precedes the serial's. The second label keeps "se-78b" in lower case.
    EXPECT_EQ(trechosNaFonte(docs[0], FONTE_CODIGO_BARRAS), (QStringList{"*IDPROD77*", "*SE-77*"}));
    EXPECT_EQ(trechosNaFonte(docs[1], FONTE_CODIGO_BARRAS), (QStringList{"*IDPROD78*", "*se-78b*"}));
    const QStringList etiqueta = linhas(docs[0].paginas.at(0));
    EXPECT_EQ(etiqueta.at(0), "4:QC-7701");
    EXPECT_EQ(etiqueta.at(1), "2:*IDPROD77*");
    // The readable line is printed twice on the label, so a plain contains would not notice one of
    // them missing.
    EXPECT_EQ(etiqueta.count("4:CODIGO.: QC-7701      CTRLI.: P000077     SERIE.: SE-77"), 2);
    EXPECT_TRUE(etiqueta.contains("4:PRODUTO 1"));
    // The serial's barcode shares its line with the product code, which starts at column 2.
    EXPECT_TRUE(etiqueta.contains("2:QC-7701 | 14:*SE-77*"));
    for (const auto& tr : docs[0].paginas[0].trechos)
        if (tr.fonte.nome == FONTE_CODIGO_BARRAS) {
            EXPECT_EQ(tr.fonte, (plataforma::impressao::Fonte{FONTE_CODIGO_BARRAS, 38, false}));
        }

    // the stock sheet: no situation column, the packaging's and the stock's receipt lines
    EXPECT_EQ(docs[2].impressora, "HP_RELATORIO");
    const QStringList folha = linhas(docs[2].paginas.at(0));
    EXPECT_TRUE(contem(folha, "0:                         RME - ESTOQUE -  >>>>>>  4121"));
    EXPECT_TRUE(
        contem(folha, "0:Item | 6:IDPROD | 15:Nome do Produto | 65:PN CLIENTE | 85:CTRLI | 95:NR SERIE | 137:Visto"));
    EXPECT_TRUE(contem(folha, "6:78 | 15:PRODUTO 2 | 65:PN-77 | 85:P000078 | 95:se-78b | 137:------"));
    EXPECT_TRUE(contem(folha, "Embalagem-Recebido Por .:"));
    EXPECT_TRUE(contem(folha, "Estoque-Recebido Por .:"));
    EXPECT_TRUE(contem(folha, "REL_RME_ESTOQUE"));
    EXPECT_FALSE(contem(folha, "SIT ITEM"));
}

TEST_F(ImpressaoRme, WithoutAPrinterTheLabelsOfOneActionAreOnePdf)
{
    suporte::SistemaSemImpressoras sistema;
    // The provider is replaced for the whole program and points to a local object, so it has to be
    // put back before this test ends.
    plataforma::impressao::definirProvedor(&sistema);
    DEREC_FRMPSS_RME& t = transferencia("97605", "5952", "2", 3);
    // The accented letter and the # are outside the Code 39 symbols. Only the third label is
    // affected; the other two keep their barcodes.
    mostrados[2].SERIE = QStringLiteral("SÉRIE#3");  // no Code 39 symbol: its text instead
    mostrarItens(t, mostrados);
    mensagens.esperar(perguntaEtiquetas("ZEBRA_ETIQUETA"), plataforma::ui::SIM_NAO, ETIQUETAS,
                      plataforma::ui::RESP_SIM);
    mensagens.esperar(perguntaProtocolo("HP_RELATORIO"), plataforma::ui::SIM_NAO, PROTOCOLO, plataforma::ui::RESP_NAO);
    testing::internal::CaptureStderr();
    t.IMPRESSAO();
    const std::string avisos = testing::internal::GetCapturedStderr();
    // Restored ahead of the assertions, because a failing ASSERT returns at once and would leave
    // the program pointing at the destroyed local provider.
    plataforma::impressao::definirProvedor(&impressoras);
    // The captured output is compared in full, so exactly one warning is allowed; the lower-case
    // serial of item 2 must not cause another.
    EXPECT_EQ(avisos, "TALVEXO18: \"*SÉRIE#3*\" cannot be printed as a Code 39 barcode; printed as text\n");
    ASSERT_EQ(documentosAbertos.size(), 1u);
    // Three labels make three pages of the one PDF. The sheet was answered no, so it adds no
    // document.
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 3);
    QFile::remove(documentosAbertos[0]);
}

}  // namespace

// Calls the sheet and the label directly with the same item and varies only the number of grid
// columns.
TEST_F(ImpressaoRme, TheSheetsAndTheLabelPrintOnlyTheColumnsTheGridShows)
{
    // A row's value whose column the item grid does not show prints empty, on the sheets and on
    // the label alike: the row's situation is column 13, its internal control 9, its serial 8.
    receiving::LinhaMaterialRme item;
    item.ITEM = "1";
    item.NFE = "4455";
    item.CODIGO = "QC-7701";
    item.NOME_PRODUTO = "PRODUTO 1";
    item.NR_CTRL = "77";
    item.SERIE = "SE-77";
    item.CTRLI = "P000077";
    // A text that occurs nowhere else on the sheet, since contem would also accept a plain "OK"
    // inside another word.
    item.SIT_ITEM = "SITOK";
    const struct {
        // Columns count from 0, so a value prints when its column is below this number: 14 shows
        // column 13, 13 hides it, 9 still shows the serial at 8, and 8 hides that too.
        int colunas;
        bool situacao, controle, serie;
    } casos[] = {{37, true, true, true}, {14, true, true, true}, {13, false, true, true},
                 {9, false, false, true}, {8, false, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colunas);
        receiving::FolhaRme f;
        f.RME = QStringLiteral("4121");
        f.itens = {item};
        f.colunas = c.colunas;
        impressoras.limpar();
        receiving::RELATORIO_REL_RME_ENVIO(f);
        const QStringList folha = linhas(impressoras.ultimo().paginas.front());
        EXPECT_EQ(contem(folha, "SITOK"), c.situacao);
        EXPECT_EQ(contem(folha, "P000077"), c.controle);
        EXPECT_EQ(contem(folha, "SE-77"), c.serie);
        // The name must remain at each width tested, which shows that narrowing the grid blanks
        // single values and doesn't drop the row.
        EXPECT_TRUE(contem(folha, "PRODUTO 1"));
        impressoras.limpar();
        // The label takes the column count as an argument, while the sheet reads it from the
        // FolhaRme; both must reach the same result.
        receiving::IMPRIMIR_ETIQUETA_ESTOQUE(item, c.colunas);
        const QStringList etiqueta = linhas(impressoras.ultimo().paginas.front());
        EXPECT_EQ(contem(etiqueta, "CTRLI.: P000077"), c.controle);
        EXPECT_EQ(contem(etiqueta, "SERIE.: SE-77"), c.serie);
        EXPECT_TRUE(contem(etiqueta, "CODIGO.: QC-7701"));
    }
}
