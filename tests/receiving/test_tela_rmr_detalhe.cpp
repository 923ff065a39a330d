// The receipt protocol inquiry on the workshop's protocols 5571 to 5577: its search state, a
// typed protocol and the refused ones, the protocol list, the items by protocol type, the
// sendings with one opened, and the stock relation and goods return.

#include "support/oficina.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RMR_DETALHE.h"
#include "receiving/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"

namespace oficina {
// Declared by hand here, so a change to the loader's parameters must be repeated on this line or
// the test will not link.
void carregarDetalheRmr();  // support/oficina_detalhermr.cpp
}

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_DETALHE;
using suporte::clicar;
using suporte::consultar;
using suporte::digitar;
using suporte::executar;
using suporte::teclar;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

const QString NAO_LOCALIZADO = QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO");
const QString AUSENCIA = QStringLiteral("MERIDANO 18 - AUSENCIA DE INFORMAÇÃO");
// Expected in two situations: a search that finds no protocol, and the opening of 5572 or 5576
// from the number box.
const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
const QString CONSULTA = QStringLiteral("CST00-CONSULTAR PROTOCOLO RMR");
// SetUp writes this text into the process catalogue and the search test picks it in CMBSEL, so
// both must keep using the same constant.
const QString LABORATORIO = QStringLiteral("CST01-CONSULTAR RMR LABORATORIO");

// Fixture for the tests below. SetUp registers the screens and loads the workshop's rows; the
// static helpers then drive the form by control name, as a user would. Nothing is kept in the
// fixture itself: each helper gets the form from the registry or as an argument.
class TelaRmrDetalhe : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        oficina::carregarDetalheRmr();
        // IGNORE lets the insert pass when the loaded data already hold a row for 2024 under the
        // same key. It is the year of the protocols examined here.
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        // the laboratory's sending process offered by the inquiry too
        executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (176, 5570, ?, 'E')",
                 {LABORATORIO});
        suporte::janelaPrincipal("1");
        // The session is read, changed in two fields and stored whole, so its other fields keep
        // their values.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "DEMO";
        s.EMPRESA = "OFICINA MODELO LTDA";
        core::DEFINIR_SESSAO(s);
    }

    static DEREC_FRMPSS_RMR_DETALHE& abrir()
    {
        // The cast is unchecked: the name must stay registered to this very class, and SetUp must
        // have registered the screens first.
        return static_cast<DEREC_FRMPSS_RMR_DETALHE&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_DETALHE"));
    }
    static void numero(DEREC_FRMPSS_RMR_DETALHE& t, const QString& n)
    {
        // Key 13 is Enter, which starts the lookup. digitar adds to the text already in a box, so
        // the number box must be empty before this call.
        digitar(t, "TXTNUMERO", n);
        teclar(t, "TXTNUMERO", 13);
    }
    static DEREC_FRMPSS_RMR_DETALHE& protocolo(const QString& n)
    {
        DEREC_FRMPSS_RMR_DETALHE& t = abrir();
        // The button is hidden in the search state. Where a protocol or a sending is open,
        // clicking it brings the search back with an empty number box, ready for the next number.
        if (t.BTCANCELAR->isVisibleTo(&t)) clicar(t, "BTCANCELAR");
        numero(t, n);
        return t;
    }
    // The period of the workshop's inquiry protocols (March 2024) on the date panel.
    static void periodo(DEREC_FRMPSS_RMR_DETALHE& t, const char* inicio, const char* fim)
    {
        // Both dates are typed as bare digits, day, month, year: "05032024" is 5 March 2024.
        escolherTexto(t, "CMBDATA", "PERIODO");
        digitar(t, "MSKDATAINICIO", QString::fromLatin1(inicio));
        digitar(t, "MSKDATAFIM", QString::fromLatin1(fim));
    }
    static QString envio(int ordem)
    {
        // Sending numbers are looked up, not written into the tests. The offset counts from zero
        // over the live rows in number order: envio(0) is the lowest number, envio(1) the next.
        return consultar(
                   "SELECT nENVIO FROM derec_rmr_posicao WHERE RMR = 5571 AND SIT_REG = 'E' ORDER BY nENVIO "
                   "LIMIT 1 OFFSET ?",
                   {ordem})
            .campo(0)
            .texto();
    }
};

TEST_F(TelaRmrDetalhe, ItOpensInTheSearchStateOfTheInquiryProcess)
{
    struct Caso {
        bool processo;    // the inquiry process is in the catalogue
        const char* sel;  // then CMBSEL
        const char* pse;  // and LBLPSE
    };
    // The order of the cases matters: the second takes the process out of the catalogue and
    // nothing in the test puts it back, so the case that needs it has to run first.
    for (const Caso& c : {Caso{true, "CST00-CONSULTAR PROTOCOLO RMR", "5300"}, Caso{false, "SEM PSE", "0"}}) {
        SCOPED_TRACE(c.sel);
        if (!c.processo) executar("UPDATE meridano_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 5300");
        DEREC_FRMPSS_RMR_DETALHE& t = abrir();
        EXPECT_EQ(t.windowTitle(), "CONSULTAR PROTOCOLO - RMR");
        EXPECT_EQ(t.LBLCFS->text(), "557");
        EXPECT_EQ(t.LBLSELECAO->text(), "DETALHE RMR");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
        EXPECT_EQ(t.CMBSEL->text(), c.sel);
        EXPECT_EQ(t.LBLPSE->text(), c.pse);
        // Page 7 holds the search and page 6 the list of protocols found. The pages of a protocol
        // stay hidden until one is opened.
        EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{6, 7}));
        EXPECT_EQ(t.TABGERAL->Tab(), 7);
        EXPECT_EQ(t.CMBTIPORAZAO->text(), "CLIENTE");
        EXPECT_EQ(t.CMBORDENAR->text(), "Nr Protocolo");
        EXPECT_EQ(t.CMBFILTRO->text(), QStringLiteral("Data Emissão"));
        EXPECT_EQ(t.LBLMSELECAO->text(), "RMR");
        EXPECT_TRUE(t.visivel("BtSair"));
        EXPECT_FALSE(t.visivel("BTCANCELAR"));
        EXPECT_FALSE(t.visivel("BTPESQUISAR"));
        EXPECT_FALSE(t.visivel("FRADADOS"));
        EXPECT_TRUE(t.OPTTIPO_SERVICO->Value());
        EXPECT_TRUE(t.OPTBUSCA_PNCLIENTE->Value());
        // the pick-only lists take no typing; a letter in the number box is dropped
        teclar(t, "CMBORDENAR", 'R');
        EXPECT_EQ(t.CMBORDENAR->text(), "Nr Protocolo");
        // Only 5, 7 and 1 get through; the letter, the dot, the comma and the space are dropped.
        digitar(t, "TXTNUMERO", "5a.,7 1");
        EXPECT_EQ(t.TXTNUMERO->text(), "571");
        // no help of its own: the user is told so
        mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                          plataforma::ui::TITULO_NAO_DISPONIVEL);
        clicar(t, "BTAJUDA");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
        // Unloading makes the next case open the screen afresh, so that it reads the catalogue as
        // changed by the update.
        t.Unload();
    }
}

TEST_F(TelaRmrDetalhe, ATypedProtocolIsShownAndTheNextOneKeepsNothingOfIt)
{
    DEREC_FRMPSS_RMR_DETALHE& t = protocolo("5571");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(abasVisiveis(*t.TABFISCAL), (QList<int>{0}));
    EXPECT_TRUE(t.visivel("BTCANCELAR"));
    EXPECT_EQ(t.legenda("LBLTIPO_RMR"), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_RMR"), "DEMO - 05/03/2024 - 14:07:09");
    EXPECT_EQ(t.LBLSPS->text(), "40");
    EXPECT_EQ(t.LBLSTATUS_MERIDANO->text(), "AGUARDANDO ENVIO LABORATORIO");
    // The label pads the NF-e number with zeros to nine digits; the protocol list shows the same
    // number as 4512, and the search takes it in that form.
    EXPECT_EQ(t.legenda("LBLNR_NFE"), "000004512");
    EXPECT_EQ(t.legenda("LBLDT_NFE"), "04/03/2024");
    EXPECT_EQ(t.legenda("LBLTIPO_RS_EMIT"), "CLIENTE");
    EXPECT_EQ(t.legenda("LBLEMITENTE"), "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "OFICINA MODELO LTDA");
    EXPECT_EQ(t.LBLTE->text(), "0");

    // the own-issued protocol: its own document page, no third-party NF-e, the sides swapped
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    // The expectation must be set before the number is entered, because the message comes up while
    // Enter is being handled. 5571, which has two items, opened without it.
    mensagens.esperar(SEM_ITENS);
    numero(t, "5572");
    EXPECT_EQ(t.LBLRMR->text(), "5572");
    EXPECT_EQ(t.legenda("LBLNR_NFE"), "");
    EXPECT_EQ(t.legenda("LBLDT_NFE"), "");
    // "0" and empty mean different things in this label: 5572 has a document that is not a third
    // party's, while 5576 further down has no entry document and leaves it blank.
    EXPECT_EQ(t.LBLIDF_EM->text(), "0");
    EXPECT_EQ(abasVisiveis(*t.TABFISCAL), (QList<int>{0, 1}));
    EXPECT_EQ(t.TABFISCAL->TabCaption(1), "Documento Fiscal");
    EXPECT_EQ(t.legenda("LBLEMITENTE"), "OFICINA MODELO LTDA");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.legenda("LBLIDcRS"), "1");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_RMR"), "OPERADOR DOIS - 08/03/2024 - 09:00:00");

    // a protocol without an entry document after one with it: nothing of the other stays
    clicar(t, "BTCANCELAR");
    mensagens.esperar(SEM_ITENS);
    numero(t, "5576");
    EXPECT_EQ(t.LBLIDF_EM->text(), "");
    // The previous protocol, 5572, had filled the issuer and the recipient, so a label the screen
    // failed to reset would show up here; the streamed name tells which one.
    for (const char* vazio : {"LBLEMITENTE", "LBLDESTINATARIO", "LBLTIPO_RS_EMIT", "LBLTIPO_RS_Dest", "LBLNR_FISCAL"})
        EXPECT_EQ(t.legenda(vazio), "") << vazio;
}

TEST_F(TelaRmrDetalhe, ANumberThatNamesNoLiveProtocolIsRefusedAndChangesNothing)
{
    DEREC_FRMPSS_RMR_DETALHE& t = abrir();
    struct Caso {
        const char* texto;
        bool colado;  // pasted: the box's own key filter never saw it
    };
    // 5573 exists but is cancelled. 99999999999 and 2147483648 do not fit a signed 32-bit integer,
    // the latter by just one, and "12a" is not a number at all.
    for (const Caso& c : {Caso{"5573", false}, Caso{"99999999999", false}, Caso{"55990", false}, Caso{"12a", true},
                          Caso{"2147483648", true}}) {
        SCOPED_TRACE(c.texto);
        mensagens.esperar(NAO_LOCALIZADO, INFORMACAO, AUSENCIA);
        // setText goes round the key filter. Typed, "12a" would arrive as 12 and the case would
        // test another input.
        if (c.colado) t.TXTNUMERO->setText(QString::fromLatin1(c.texto));
        else digitar(t, "TXTNUMERO", QString::fromLatin1(c.texto));
        teclar(t, "TXTNUMERO", 13);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{6, 7}));
        EXPECT_EQ(t.TABGERAL->Tab(), 7);
        EXPECT_FALSE(t.visivel("FRASTATUS_MERIDANO"));
        // Without this the next number would be added to the refused one. After the last case it
        // also leaves the box empty for the check below the loop.
        t.TXTNUMERO->clear();
    }
    // Enter in the empty box: no message, nothing changes
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{6, 7}));
}

TEST_F(TelaRmrDetalhe, TheSearchListsTheProcesssProtocolsAndARowOpensOne)
{
    DEREC_FRMPSS_RMR_DETALHE& t = abrir();
    escolherTexto(t, "CMBSEL", LABORATORIO);
    EXPECT_EQ(t.LBLPSE->text(), "176");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    // a date mode chosen offers the search; the month of the inquiry's protocols
    periodo(t, "01032024", "31032024");
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 6);
    // The list page hides the search button, which is why each later search first goes back to
    // page 7.
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    // the laboratory's types in statuses 36 to 49, live: not 5573 (cancelled), 5574 (status 38),
    // 5575 (41), 5576 (a type no laboratory takes), 5577 (50)
    const QStringList marco = coluna(*t.GRIDDADOS, 0);
    for (const char* rmr : {"5571", "5572"}) EXPECT_TRUE(marco.contains(rmr)) << rmr;
    for (const char* rmr : {"5573", "5574", "5575", "5576", "5577"}) EXPECT_FALSE(marco.contains(rmr)) << rmr;
    // the days of 5571 and 5572 only
    t.TABGERAL->clicarAba(7);
    periodo(t, "05032024", "09032024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5571", "5572"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    // Row 0 holds the titles, so row 1 is the first protocol, 5571, with its party in column 3 and
    // its NF-e number in column 4.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "4512");
    // a period that holds none of them lists nothing
    t.TABGERAL->clicarAba(7);
    periodo(t, "01042024", "30042024");
    mensagens.esperar(SEM_ITENS);
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).isEmpty());

    // the NF-e number narrows the list of the party chosen; one that no document has lists nothing
    t.TABGERAL->clicarAba(7);
    clicar(t, "LBLMFILTRAR");
    // The letter is dropped, leaving 4512, the NF-e of 5571.
    digitar(t, "TXTNR_NFE", "45x12");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE TESTE LTDA");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"5571"});
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");
    t.TABGERAL->clicarAba(7);
    // The box kept 4512 through the last search, so the typed 9 makes 45129.
    digitar(t, "TXTNR_NFE", "9");
    EXPECT_EQ(t.TXTNR_NFE->text(), "45129");
    clicar(t, "LBLMFILTRAR");
    mensagens.esperar(SEM_ITENS);
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).isEmpty());
    EXPECT_FALSE(t.LBLITENSELECIONADOS->isVisibleTo(&t));

    // under the inquiry's process: the title row opens nothing, a row opens its protocol
    escolherTexto(t, "CMBSEL", CONSULTA);
    // Cleared first, or the number typed below would be added to 45129.
    t.TXTNR_NFE->clear();
    t.TABGERAL->clicarAba(7);
    digitar(t, "TXTNR_NFE", "4512");
    clicar(t, "LBLMFILTRAR");
    clicar(t, "BTPESQUISAR");
    // An ASSERT, since the clicks that follow need 5571 to be in row 1.
    ASSERT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"5571"});
    suporte::clicarGrade(t, "GRIDDADOS", 0, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    suporte::clicarGrade(t, "GRIDDADOS", 1, 2);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLRMR->text(), "5571");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
}

TEST_F(TelaRmrDetalhe, TheItemsFollowTheProtocolsType)
{
    DEREC_FRMPSS_RMR_DETALHE& t = protocolo("5571");
    Grade& itens = *t.GRIDRELDADOS;
    EXPECT_EQ(itens.Cols(), 13);
    EXPECT_EQ(itens.TextMatrix(0, 3), "OS");
    EXPECT_EQ(coluna(itens, 0), (QStringList{"01", "02"}));
    EXPECT_EQ(coluna(itens, 3), (QStringList{"5571", "5572"}));
    EXPECT_EQ(coluna(itens, 2), (QStringList{envio(0), envio(1)}));
    EXPECT_EQ(coluna(itens, 8), (QStringList{"PN-100", "PN-300"}));
    EXPECT_EQ(coluna(itens, 11), (QStringList{"SEM TAMPA", ""}));
    EXPECT_EQ(t.LBLQTDEITENS->text(), "2");
    // the part-number filter, "," and "." dropped
    t.TABGERAL->clicarAba(2);
    digitar(t, "TXTPARTNUMBER", "PN-3.0,0");
    teclar(t, "TXTPARTNUMBER", 13);
    EXPECT_EQ(coluna(itens, 8), QStringList{"PN-300"});
    // The filtered items have a count of their own: one of the two matches.
    EXPECT_EQ(t.LBLQTDEITENS_SEL->text(), "1");
    EXPECT_FALSE(abasVisiveis(*t.TABGERAL).contains(8));

    struct Caso {
        const char* rmr;
        int colunas;
        const char* titulo3;
        QStringList coluna0;
        QStringList coluna3;
        QString quantidade;
        QStringList estoque;  // CTRLI of the stock relation
        const char* te;
        bool devmerc;
    };
    // The last entry must stay 5575, because the checks after the loop read the grid and labels it
    // leaves behind.
    const Caso casos[] = {
        // a purchase: the invoice's live items, one row per part number, the sales stock
        {"5574", 6, "CODIGO", {"1", "1", "2"}, {"MD-557", "MD-557", "NB-100"}, "3", {"P55741", "P55742"}, "1", false},
        // a goods return: its stock items, the service stock and the return itself
        {"5575", 13, "IDPROD", {"03"}, {}, "1", {"P55751"}, "3", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rmr);
        t.TXTPARTNUMBER->clear();
        // The result is dropped: t and itens are still valid because the registry hands back the
        // form that is already open.
        protocolo(c.rmr);
        EXPECT_EQ(itens.Cols(), c.colunas);
        EXPECT_EQ(itens.TextMatrix(0, 3), c.titulo3);
        EXPECT_EQ(coluna(itens, 0), c.coluna0);
        // An empty list means "not compared": the stock unit's number of 5575 is read from the
        // database after the loop instead.
        if (!c.coluna3.isEmpty()) {
            EXPECT_EQ(coluna(itens, 3), c.coluna3);
        }
        EXPECT_EQ(t.LBLQTDEITENS->text(), c.quantidade);
        EXPECT_EQ(t.LBLTE->text(), c.te);
        EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(8));
        EXPECT_EQ(abasVisiveis(*t.TABGERAL).contains(9), c.devmerc);
        EXPECT_EQ(coluna(*t.GRIDRELESTOQUE, 3), c.estoque);
        // The same label counts protocols after a search and stock units here: two for 5574, one
        // for 5575.
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(),
                  QStringLiteral("Foram selecionados >> %1 Items").arg(c.estoque.size()));
    }
    // the goods return's item: its stock unit, item 03 subitem 007; the return's labels
    EXPECT_EQ(itens.TextMatrix(1, 1), "007");
    EXPECT_EQ(itens.TextMatrix(1, 3),
              consultar("SELECT IDPROD FROM fiscal_lfrelestqserv WHERE RMR = 5575").campo(0).texto());
    EXPECT_EQ(t.legenda("LBLnDevMerc"), "5575");
    EXPECT_EQ(t.legenda("LBLNOME_ESTOQUE"), QStringLiteral("ESTOQUE DE REPARO"));

    // a purchase of the use stock: the page without a reload
    executar("UPDATE compra SET TE = 2 WHERE RMR = 5574");
    protocolo("5574");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(8));
    // Two rows are the titles and P55751, left from 5575. A reload for 5574 in the loop had given
    // two units, hence three rows.
    EXPECT_EQ(t.GRIDRELESTOQUE->Rows(), 2) << "the grid is left as the last load laid it";
}

TEST_F(TelaRmrDetalhe, TheSendingsListOneOpensWithItsReleaseOrRefusalAndClosesBackToTheList)
{
    DEREC_FRMPSS_RMR_DETALHE& t = protocolo("5571");
    Grade& envios = *t.GRIDPOSICAO;
    EXPECT_EQ(envios.FixedCols(), 1);
    EXPECT_EQ(coluna(envios, 0), (QStringList{envio(0), envio(1)})) << "the cancelled one is not listed";
    EXPECT_EQ(coluna(envios, 2), (QStringList{"10-LABORATORIO / LAB NOTEBOOK", "10-LABORATORIO / LAB DESKTOP"}));
    EXPECT_EQ(coluna(envios, 3), (QStringList{"06/03/2024-10:00:00 - 1", "06/03/2024-10:30:00 - 1"}));
    EXPECT_EQ(coluna(envios, 4), (QStringList{"1", "1"})) << "no quantity reads 1";
    // The list ends with the user's number where an opened sending shows the name: "- 2" here,
    // OPERADOR DOIS below. The second sending was refused, so it has no release.
    EXPECT_EQ(coluna(envios, 6), (QStringList{"07/03/2024-11:00:00 - 2", ""}));
    EXPECT_EQ(coluna(envios, 7), (QStringList{"ENVIADO AO LABORATORIO", "RMR RECUSADO"}));

    // the user looks at the transport page, then opens the first sending by its number
    t.TABPRENOTA->clicarAba(6);
    t.TABGERAL->clicarAba(3);
    suporte::clicarGrade(t, "GRIDPOSICAO", 0, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << "the title row opens nothing";
    suporte::clicarGrade(t, "GRIDPOSICAO", 1, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL_ENVIO");
    EXPECT_EQ(t.LBLnENVIO->text(), envio(0));
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    // An opened sending adds pages 4 and 10 to the protocol's four; a refused one also shows page
    // 5.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 4, 10}));
    EXPECT_EQ(t.TABPRENOTA->Tab(), 6) << "the nested strip keeps its page";
    EXPECT_TRUE(t.visivel("FRAENVIO_DETALHE"));
    EXPECT_FALSE(t.visivel("FRAENVIO"));
    // The label read 40 for the protocol; with a sending open it reads 200.
    EXPECT_EQ(t.LBLSPS->text(), "200");
    EXPECT_EQ(t.legenda("CMBDESTINO_PSS"), "10-LABORATORIO");
    EXPECT_EQ(t.legenda("CMBNOME_SETOR"), "LAB NOTEBOOK");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EVP"), "DEMO - 06/03/2024 - 10:00:00");
    EXPECT_EQ(t.legenda("TXTOBS_EVP"), "LEVAR AO LAB");
    EXPECT_EQ(t.LBLFC_DT_HR_LDP->text(), "OPERADOR DOIS - 07/03/2024 - 11:00:00");
    EXPECT_EQ(t.legenda("TXTOBS_LDP"), "CONFERIDO");

    clicar(t, "BTFECHAR");
    // Closing a sending leaves its own state, neither SEL nor INFORMAR: the protocol stays open on
    // its sendings, whereas "Cancelar" gives it up.
    EXPECT_EQ(t.LBLPROCESSO->text(), "FECHAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(t.visivel("FRAENVIO"));
    EXPECT_FALSE(t.visivel("FRAENVIO_DETALHE"));

    // the refused sending: its refusal page
    suporte::clicarGrade(t, "GRIDPOSICAO", 2, 3);
    EXPECT_EQ(t.RECUSA_REGISTRADA, "SIM");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(5));
    EXPECT_EQ(t.legenda("CMBRECUSA"), "MATERIAL DIVERGENTE");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_RNCP"), "OPERADOR DOIS - 07/03/2024 - 15:00:00");
    EXPECT_EQ(t.legenda("TXTOBS_RNCP"), "FALTOU ACESSORIO");
    // The first sending had filled this label, so an empty text shows that its release was not
    // carried over to the refused one.
    EXPECT_EQ(t.LBLFC_DT_HR_LDP->text(), "");

    // "Cancelar" from a sending: the search again, for a protocol
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLMSELECAO->text(), "RMR");
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    EXPECT_EQ(t.LBLnENVIO->text(), "");
}

}  // namespace
