// The own outgoing NF-e detail as the fiscal document search opens it: the pages and frames the
// document's data selects, its labels, the instalment grid, the selected item and the issuer and
// addressee buttons; a second opening shows nothing of the first document.

#include "docfiscal.h"

#include "fiscal_detail/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_SUBFRMNFe_PROPRIO_SAIDA;

namespace {

// What the user saw on the detail screen before leaving it.
struct Vista {
    // Everything here is copied out as plain values while the screen is open, so a test can check
    // it after the form has been left.
    QString titulo;
    QStringList paginas;
    QStringList paginasFinanceiro;
    // Keyed by control name. Tests read it with at(), so a label missing from the screen throws
    // instead of comparing as an empty text.
    std::map<QString, QString> rotulos;
    // A colour number with red in its lowest byte, so 255 is pure red.
    long long fundoNFe = 0;
    QStringList parcelas;
    bool molduraColeta = false;
};

// Fixture for documents 567 and 568, which the tests reach as NF-e numbers 1234 and 1235. SetUp
// gives billing, transport, items and a purchase order to 567 alone, so whatever 568 shows of
// these would be left over from an earlier opening.
class NfeProprioSaida : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        // Runs first because the two updates below change rows 567 and 568, which are not inserted
        // here; on absent rows they would change nothing and raise no error.
        docfiscal::Teste::SetUp();
        using suporte::executar;
        executar("UPDATE fiscal_arqlf SET tpAmb = '1', SPS = 572 WHERE NR_FISCAL = 567");
        executar("UPDATE fiscal_arqlf SET tpAmb = '2', SPS = 699 WHERE NR_FISCAL = 568");
        // REPLACE overwrites a status row already stored under the same key, where a plain INSERT
        // would fail on the duplicate.
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (572, 'EXPEDIDA', 'E'), (699, 'REJEITADA', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, ORDEM_COMPRA, ITEM, SIT_REG) VALUES (567, 'PO-77', 7, 'E')");
        // Two rows with quantities 2 and 1, which give the expected item count 2 and total
        // quantity 3.
        executar(
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, cPROD, xProd, qCom, vProd) VALUES "
            "(567, 1, 'P-1', 'PLACA MAE', 2, 300), (567, 2, 'P-2', 'FONTE', 1, 50)");
        executar("INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete) VALUES (41, 567, 0)");
        executar("INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS) VALUES (41, 3)");
        // Start of the chain that leads from the document to its instalments: NR_FISCAL 567 to
        // NR_FAT 81, to nFat 91, to NR_RECEITA 501, to the three fatura rows. A key changed in one
        // insert has to change in the next one too.
        executar("INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, SIT_REG) VALUES (81, 1, 567, 'E')");
        executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat) VALUES (81, 91)");
        executar(
            "INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, NR_RECEITA) VALUES (91, 4321, '2026-11-30', "
            "501)");
        executar("INSERT INTO fin_receita (NR_RECEITA, nFAT, vRECEITA, SIT_REG) VALUES (501, 91, 1600, 'E')");
        // The third instalment carries SIT_REG 'X' and must stay out of the grid, so the expected
        // list ends at 002.
        executar(
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, vFATURA, SIT_REG) VALUES "
            "(7001, 501, 1, 800, 'E'), (7002, 501, 2, 800, 'E'), (7003, 501, 3, 800, 'X')");
    }

    // Opens the document of that NF-e number from the search and keeps what its screen showed.
    Vista ver(const char* nrDf, const std::function<void(FISCAL_SUBFRMNFe_PROPRIO_SAIDA&)>& alem = {})
    {
        Vista v;
        // Registered before the number is entered below, since that is what opens the screen. The
        // captures by reference hold because the handler runs before this method returns.
        telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [&v, &alem](Form& f) {
            auto& t = static_cast<FISCAL_SUBFRMNFe_PROPRIO_SAIDA&>(f);
            v.titulo = t.windowTitle();
            // Hidden pages are skipped, so a position in the resulting list need not equal the
            // page's index in the tab control.
            for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
                if (t.TABGERAL->TabVisible(i)) v.paginas << t.TABGERAL->TabCaption(i);
            for (int i = 0; i < t.TABFIN->Tabs(); ++i)
                if (t.TABFIN->TabVisible(i)) v.paginasFinanceiro << t.TABFIN->TabCaption(i);
            for (const QString& c : t.nomesControles())
                if (c.startsWith(QLatin1String("LBL"))) v.rotulos[c] = t.legenda(c);
            v.fundoNFe = t.corFundoNFe();
            v.parcelas = docfiscal::Teste::coluna(*t.GRIDPAGAMENTO, 0);
            // isHidden reads the frame's own state. isVisible would also be false whenever the
            // frame's page is not the one in front.
            v.molduraColeta = !t.molduras.at("FRACOLETA")->isHidden();
            // Runs after the snapshot, so nothing the test clicks here alters the returned Vista.
            // The default argument is an empty function, which tests false and is skipped.
            if (alem) alem(t);
            suporte::clicar(t, "BtSair");
        });
        numero(abrir(), QString::fromLatin1(nrDf));
        return v;
    }
};

TEST_F(NfeProprioSaida, TheDocumentFoundShowsItsPagesLabelsAndInstalments)
{
    const Vista v = ver("1234");
    EXPECT_EQ(v.titulo, QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA"));
    EXPECT_EQ(v.paginas, QStringList({"Nota Fiscal", "PreNota", "Dest Emit", "Produto(s)", "Total Fiscal", "Financeiro",
                                      "Transporte", "Dados AD", "Ctrl E/S"}));
    // Captions are compared exactly, including the blank that ends "Valores " and the double blank
    // in "Ordem  de Compra".
    EXPECT_EQ(v.paginasFinanceiro,
              QStringList({"Faturamento", "Valores ", "Pagamento", "Detalhe Pagamento", "Ordem  de Compra"}));
    EXPECT_EQ(v.rotulos.at("LBLNR_FISCAL"), "567");
    // The number is padded to six digits: 1234 becomes 001234.
    EXPECT_EQ(v.rotulos.at("LBLNR_DF"), "001234");
    EXPECT_EQ(v.rotulos.at("LBLAMBIENTE"), " 1-PRODUÇÃO");
    EXPECT_EQ(v.rotulos.at("LBLvDesc"), "0.00");
    EXPECT_EQ(v.rotulos.at("LBLORDEMCOMPRA"), "PO-77 - ITEM 007");
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), "CLIENTE ALFA S/A");
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Emit"), "EMPRESA");
    EXPECT_EQ(v.rotulos.at("LBLITEM"), "2");
    EXPECT_EQ(v.rotulos.at("LBLQTDEITEM"), "3");
    EXPECT_EQ(v.parcelas, QStringList({"001", "002"}));
    EXPECT_NE(v.fundoNFe, 255);
    EXPECT_TRUE(v.molduraColeta);  // exit control of kind 3: the collection frame
}

TEST_F(NfeProprioSaida, ASecondOpeningShowsOnlyTheSecondDocument)
{
    // The result is dropped on purpose: this opening exists to leave labels, pages and grid rows
    // behind that the second one must not show.
    ver("1234");
    const Vista v = ver("1235");
    EXPECT_EQ(v.rotulos.at("LBLNR_FISCAL"), "568");
    EXPECT_EQ(v.rotulos.at("LBLNR_DF"), "001235");
    EXPECT_EQ(v.rotulos.at("LBLAMBIENTE"), " 2-HOMOLOGAÇÃO");
    // 568 has no purchase order row, so "PO-77 - ITEM 007" appearing here would come from the
    // first opening.
    EXPECT_EQ(v.rotulos.at("LBLORDEMCOMPRA"), "");
    EXPECT_EQ(v.rotulos.at("LBLnFat"), "0");
    EXPECT_EQ(v.fundoNFe, 255);  // status 699: the NF-e frame in red
    // The same pages as for 567 except "Financeiro", as no billing is linked to 568.
    EXPECT_EQ(v.paginas, QStringList({"Nota Fiscal", "PreNota", "Dest Emit", "Produto(s)", "Total Fiscal", "Transporte",
                                      "Dados AD", "Ctrl E/S"}));
    EXPECT_FALSE(v.parcelas.contains("001"));
}

TEST_F(NfeProprioSaida, AnItemClickedIsDetailedUntilAnnulled)
{
    bool mostrada = false, anulada = false;
    QString item, nome, nomeNaGrade, depois, chave;
    ver("1234", [&](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
        suporte::escolherAba(t, "TABGERAL", 3);
        // Row 0 holds the headings, so row 1 is the first item.
        suporte::clicarGrade(t, "GRIDPEDIDO", 1, 0);
        mostrada = !t.molduras.at("FRAPRODUTOSEL")->isHidden();
        item = t.legenda("LBLITEMSEL");
        nome = t.legenda("LBLNOMEPRODUTOSEL");
        // The expected name is taken from the clicked row itself, so the test does not depend on
        // how the product name is composed.
        nomeNaGrade = t.GRIDPEDIDO->TextMatrix(1, 3);
        suporte::clicar(t, "BTANULARSEL");
        anulada = t.molduras.at("FRAPRODUTOSEL")->isHidden();
        // Joining the three labels lets one comparison with an empty text prove that each of them
        // was cleared.
        depois = t.legenda("LBLITEMSEL") + t.legenda("LBLCODIGOSEL") + t.legenda("LBLNOMEPRODUTOSEL");
        chave = t.legenda("LBLIDpRNF");
    });
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(item, "1");
    EXPECT_EQ(nome, nomeNaGrade);
    EXPECT_TRUE(anulada);
    EXPECT_EQ(depois, "");
    (void)chave;  // the hidden item key stays until the next click replaces it
}

TEST_F(NfeProprioSaida, TheIssuerAndAddresseeButtonsOpenThePartyDetail)
{
    for (const char* botao : {"BTDESTINATARIO", "BTEMITENTE"}) {
        // Set anew in each pass and before ver, because the party screen opens inside the click on
        // the button. Its own exit button closes it again so that the click can return.
        telas.aoAbrir("FISCAL_SUBFRMDETALHE_RAZAO", [](Form& d) { suporte::clicar(d, "BTSAIR"); });
        ver("1234", [botao](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
            suporte::escolherAba(t, "TABGERAL", 2);
            suporte::clicar(t, QString::fromLatin1(botao));
        });
        // The party screen is the last one opened, after the search and the note, so it stands at
        // the back of the list.
        EXPECT_EQ(telas.aberturas().back().tela, "FISCAL_SUBFRMDETALHE_RAZAO");
        EXPECT_EQ(telas.aberturas().back().contexto, QString::fromLatin1(botao) == "BTDESTINATARIO"
                                                         ? "DESTINATARIO-NFe PROPRIO-SAIDA"
                                                         : "EMITENTE-NFe PROPRIO-SAIDA");
    }
}

TEST_F(NfeProprioSaida, ThePrintButtonsPrintTheirCopiesAndACancelPrintsNothing)
{
    impressoras.instalar({"LASER"});
    ver("1234", [this](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
        // the issuing program's buttons show with the document
        EXPECT_TRUE(t.visivel("BTDANFE"));
        EXPECT_TRUE(t.visivel("BTXML"));
        EXPECT_TRUE(t.visivel("BTPDF"));
        // cancelled dialogs: nothing printed, nothing said
        impressoras.cancelarDialogo();
        suporte::clicar(t, "BTFFD");
        impressoras.cancelarDialogo();
        suporte::clicar(t, "BTRPROD");
        // Checked after both cancelled clicks, so one empty list covers the two buttons.
        EXPECT_TRUE(impressoras.documentos().empty());

        // Two copies are asked for and two separate documents are expected, one per copy. The
        // dialog answer and the expected message are both set up before the click that uses them.
        impressoras.responderDialogo("LASER", 2);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(t, "BTFFD");
        // ASSERT returns from this lambda only, so ver still clicks BtSair after a failure. It
        // also guards the reads of the last document and its first page further down.
        ASSERT_EQ(impressoras.documentos().size(), 2u);
        for (const auto& d : impressoras.documentos()) {
            EXPECT_EQ(d.impressora, "LASER");
            EXPECT_EQ(d.paginas.front().formato.orientacao, impressao::RETRATO);
            EXPECT_TRUE(d.encerrado);
        }
        // under the page header and the rule of asterisks, the title with the NF-e number
        EXPECT_TRUE(impressoras.ultimo().paginas.front().texto(2).startsWith(
            QStringLiteral("0:   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 001234  -  ")));

        // Drops the two FFD documents, so the count of 1 below belongs to BTFEF alone.
        impressoras.limpar();
        mensagens.esperar(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"));
        suporte::clicar(t, "BTFEF");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        EXPECT_EQ(impressoras.ultimo().paginas.front().formato.orientacao, impressao::PAISAGEM);
    });
}

TEST_F(NfeProprioSaida, WithoutADocumentNumberTheScreenStaysAtItsStart)
{
    // a context other than the search's: "SEL" without a number copied
    G_CONTEXTO = QStringLiteral("OUTRA TELA");
    // Fetches the screen by name without going through the search, so ver and its handler take no
    // part.
    Form& t = Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"));
    auto& n = static_cast<FISCAL_SUBFRMNFe_PROPRIO_SAIDA&>(t);
    EXPECT_EQ(n.LBLPROCESSO->text(), "INICIAR");
    for (int i = 0; i < n.TABGERAL->Tabs(); ++i) EXPECT_FALSE(n.TABGERAL->TabVisible(i)) << i;
    EXPECT_TRUE(n.visivel("BtSair"));
    EXPECT_TRUE(n.visivel("BTAJUDA"));
    EXPECT_FALSE(n.visivel("BTFFD"));
    // Nothing clicks BtSair on this path, so the test unloads the screen itself.
    t.Unload();
}

// The industry page: the labour grid stands over the inputs grid, about a third as high, and
// where no cell of it stands it is light yellow; the inputs grid keeps the grids' own colour.
TEST_F(NfeProprioSaida, TheLabourGridIsLightYellowWhereNoCellStands)
{
    long long labour = 0, inputs = 0;
    int alturaLabour = 0, alturaInputs = 0, baseLabour = 0, topoInputs = 0;
    ver("1234", [&](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
        labour = t.GRIDMAODEOBRA->BackColorBkg();
        inputs = t.GRIDINSUMO->BackColorBkg();
        alturaLabour = t.GRIDMAODEOBRA->height();
        alturaInputs = t.GRIDINSUMO->height();
        baseLabour = t.GRIDMAODEOBRA->geometry().bottom();
        topoInputs = t.GRIDINSUMO->y();
    });
    // Blue is the highest byte: 0xC0 is blue 192, followed by green 255 and red 255.
    EXPECT_EQ(labour, 0xC0FFFF);  // RGB (255, 255, 192)
    EXPECT_EQ(inputs, plataforma::ui::Grade().BackColorBkg());
    EXPECT_LT(baseLabour, topoInputs);
    // Looser than the third described above: any height under half passes, so small layout changes
    // do not break the test.
    EXPECT_LT(alturaLabour * 2, alturaInputs);
}

// The transport page shows the carrier by its code and name inside the transport frame, unless
// the freight mode is 9 (no transport), which keeps the frame and all in it hidden.
TEST_F(NfeProprioSaida, TheTransportFrameShowsTheCarriersCodeBesideItsName)
{
    suporte::executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (87501, 'TRANSPORTES DEMO', 'E')");
    struct Caso {
        int modFrete;
        bool quadro;
    };
    for (const Caso c : {Caso{1, true}, Caso{9, false}}) {
        suporte::executar(
            QStringLiteral("UPDATE FISCAL_ARQLF_TRANSP SET ModFrete = %1, cTP = 87501 WHERE IDTransp = 41").arg(c.modFrete));
        bool codigoVisto = false, nomeVisto = false, quadro = false;
        QString codigo, nome;
        ver("1234", [&](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
            // Visibility is asked relative to this frame, so the answer does not depend on which
            // page is in front, yet a hidden frame between it and the label still counts.
            QWidget* pagina = t.molduras.at(QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS"));
            quadro = !t.molduras.at(QStringLiteral("FRATRANSPORTADORA"))->isHidden();
            codigoVisto = t.controle(QStringLiteral("LBLcTP"))->isVisibleTo(pagina);
            nomeVisto = t.controle(QStringLiteral("LBLTRANSPORTADORA"))->isVisibleTo(pagina);
            codigo = t.legenda(QStringLiteral("LBLcTP"));
            nome = t.legenda(QStringLiteral("LBLTRANSPORTADORA"));
        });
        EXPECT_EQ(quadro, c.quadro) << c.modFrete;
        EXPECT_EQ(codigoVisto, c.quadro) << c.modFrete;
        EXPECT_EQ(nomeVisto, c.quadro) << c.modFrete;
        // Both texts are expected in the mode 9 pass too: the labels are filled and merely hidden
        // with their frame.
        EXPECT_EQ(codigo, "87501") << c.modFrete;
        EXPECT_EQ(nome, "TRANSPORTES DEMO") << c.modFrete;
    }
}

}  // namespace

namespace {

// The billing page: the billing number, under its caption "NR FAT.:", stands in the frame of
// what it billed, over the grid.
TEST_F(NfeProprioSaida, TheBillingNumberStandsOverTheGridOfWhatItBilled)
{
    // Set at the end of the handler. Without it the test would pass with no check made if the
    // screen did not open.
    bool visto = false;
    ver("1234", [&](FISCAL_SUBFRMNFe_PROPRIO_SAIDA& t) {
        QWidget* quadro = t.molduras.at(QStringLiteral("FRAPRENOTA_RELFAT"));
        // Inside this lambda the name hides the fixture's numero(), which enters the document
        // number in the search.
        QWidget* numero = t.controle(QStringLiteral("LBLNR_FAT"));
        QWidget* legenda = t.controle(QStringLiteral("LBLMNR_FAT"));
        // The shared parent also makes the position check below meaningful, as widget coordinates
        // are relative to the parent.
        EXPECT_EQ(numero->parentWidget(), quadro);
        EXPECT_EQ(legenda->parentWidget(), quadro);
        EXPECT_EQ(t.GRIDRELFAT->parentWidget(), quadro);
        EXPECT_TRUE(numero->isVisibleTo(quadro));
        // 81 is NR_FAT from the fixture's chain, not nFat, which is 91.
        EXPECT_EQ(t.legenda(QStringLiteral("LBLNR_FAT")), "81");
        EXPECT_EQ(t.legenda(QStringLiteral("LBLMNR_FAT")), "NR FAT.:");
        EXPECT_LT(numero->geometry().bottom(), t.GRIDRELFAT->y());
        visto = true;
    });
    EXPECT_TRUE(visto);
}

}  // namespace
