// The remittance screen: the way in from the external-repair screen, the choice of supplier and
// dispatches with their marking rules, the remittance data shown on "ENVIAR" with the staged note
// items, the abort; and the rules and the staging as procedures.

#include "dialogs/telas.h"
#include "ctrlepf_teste.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "external_repair/conclusao_remessa.h"
#include "external_repair/consulta_ctrlepf.h"
#include "external_repair/ctrlepf.h"
#include "external_repair/leitura_ctrlepf.h"
#include "external_repair/manutencao_remessa.h"
#include "external_repair/prenota_remessa.h"
#include "external_repair/impressao_remessa.h"
#include "external_repair/remessa_ctrlepf.h"

#include "core/passo_guardado.h"
#include "services/reparo_externo.h"
#include "support/outra_estacao.h"
#include "platform/erro.h"
#include "platform/sistema.h"

#include <optional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
using external_repair::RemessaConcluida;

namespace {

// Fixture for the remittance screen: its helpers work the screen through control names and visible
// texts, and read its grids back as lists of strings. The base's coluna is re-exported because the
// static coluna declared further down would otherwise hide it, and the tests need both: coluna(r,
// "NR_RMT") reads a stored record's field, coluna(*t.GRIDENVIO, 1) reads a grid column.
class Remessa : public ctrlepf::Teste {
protected:
    using ctrlepf::Teste::coluna;

    // The screen as the external-repair screen's "Remessa CTRLEPF" opens it.
    CTRLEPROD_FRMCTRLEPF_REMESSA& abrirRemessa()
    {
        // The remittance screen is reached by its button on the external-repair screen, not
        // created directly, so whatever that screen hands over on the way in is part of what the
        // tests exercise. The lookup has to follow the click, since the click is what opens the
        // screen.
        external_repair::CTRLEPROD_FRMCTRLEPF& controle = abrir();
        clicar(controle, QStringLiteral("BTREMESSA"));
        return tela<CTRLEPROD_FRMCTRLEPF_REMESSA>();
    }

    // The remittance process chosen and the supplier taken.
    CTRLEPROD_FRMCTRLEPF_REMESSA& abrirFornecedor(const char* fornecedor)
    {
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
        escolherFornecedor(t, fornecedor);
        return t;
    }

    // The process chosen again (its set-up starts over) and the supplier taken.
    static void escolherFornecedor(CTRLEPROD_FRMCTRLEPF_REMESSA& t, const char* fornecedor)
    {
        // The order matters: choosing the process restarts the set-up, so a supplier taken earlier
        // would be lost. Choosing the process again also drops the marks of a previous case, which
        // is why the table-driven tests can call this in a loop on one open screen.
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
        // Marking leaves the screen on the result page and "ENVIAR" leaves it on the pre-note
        // page, so the search page holding the supplier list is brought forward before the list is
        // used.
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QString::fromUtf8(fornecedor));
    }

    // Finds the first grid row whose column 1 holds the dispatch number. Row 0 is the header, so
    // the search starts at 1 and a result of 0 means "not listed".
    static int linhaDoEnvio(const CTRLEPROD_FRMCTRLEPF_REMESSA& t, const char* envio)
    {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 1) == QLatin1String(envio)) return r;
        // ADD_FAILURE marks the test failed but lets it run on. The fatal assertions cannot be
        // used here, because they return without a value and this function returns an int. The
        // caller then works with row 0, the header, so a later failure in the same test may only
        // follow from this one.
        ADD_FAILURE() << "dispatch not listed: " << envio;
        return 0;
    }

    // Clicks the dispatch's row, which toggles its mark: a second call with the same number takes
    // the mark away again. The result page is brought forward first, and only when another page is
    // showing, so that consecutive marks do not switch pages between them.
    void marcar(CTRLEPROD_FRMCTRLEPF_REMESSA& t, const char* envio)
    {
        if (t.TABGERAL->Tab() != CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_RESULTADO)
            escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_RESULTADO);
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDoEnvio(t, envio), 1);
    }

    // The marked dispatches are those whose first cell reads "ENVIAR". They come back in grid
    // order, not in the order of the clicks, so an expected list has to follow the grid.
    static QStringList marcados(const CTRLEPROD_FRMCTRLEPF_REMESSA& t)
    {
        QStringList r;
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 0) == QLatin1String("ENVIAR")) r << t.GRIDDADOS->TextMatrix(l, 1);
        return r;
    }

    // Reads one column of a grid from top to bottom without its header row, so an empty grid gives
    // an empty list and the list's size is the number of data rows.
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }

    // The dispatch numbers in the grid, one entry for each number even if it stands on several
    // rows. The first occurrence is the one kept, so the order of the grid is still checked by the
    // comparison.
    static QStringList listados(const CTRLEPROD_FRMCTRLEPF_REMESSA& t)
    {
        QStringList r = coluna(*t.GRIDDADOS, 1);
        r.removeDuplicates();
        return r;
    }
};

// ---------------------------------------------------------------------------------------------
// The screen

TEST_F(Remessa, OpensFromTheExternalRepairScreenOnTheRemittanceProcedure)
{
    // Checks the state the screen opens in, before a process is chosen: "ENVIAR" is hidden because
    // nothing is marked, and the process list offers the single remittance process. The
    // maintenance processes are reached by the pop-up menu, which other tests use.
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    EXPECT_EQ(t.windowTitle(), "CONTROLE DE REMESSA");
    EXPECT_EQ(t.legenda("LBLPRC"), "30103");
    EXPECT_EQ(t.legenda("LBLCFS"), "85");
    EXPECT_EQ(t.legenda("LBLMDADOS"), "CTRLEPF-REMESSA");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{"653-REMESSA CTRLEPF"});
    EXPECT_TRUE(t.BTSAIR->isVisibleTo(&t));
    EXPECT_FALSE(t.BTENVIO->isVisibleTo(&t));
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    EXPECT_EQ(t.TABGERAL->TabCaption(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA), "Informação");

    // the process lists the waiting dispatches of every supplier of the first type
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
    // Choosing the process moves the screen to "INFORMAR", the state in which dispatches are
    // marked. The operation codes 37 and 3 are filled in at this step, before there is a supplier
    // or a mark.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(t.legenda("LBLPSE"), "653");
    EXPECT_EQ(t.CMBTIPO_CTRLEPF->text(), "TERCERIZAÇÃO");
    EXPECT_EQ(t.legenda("LBLOFE"), "37");
    EXPECT_EQ(t.legenda("LBLCNOP"), "3");
    EXPECT_EQ(listados(t), (QStringList{"57", "58", "60", "61", "62", "63", "64"}));
    EXPECT_TRUE(t.BTCANCELAR->isVisibleTo(&t));
}

// Taking a supplier filters the list that the process loaded: of 57, 58, 60, 61, 62, 63 and 64 the
// four dispatches of OFICINA BETA remain. The test then undoes the choice by clicking the name.
TEST_F(Remessa, TheSupplierNarrowsTheListAndShowsItsName)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    EXPECT_EQ(t.legenda("LBLCRS"), "960");
    EXPECT_EQ(t.legenda("LBLETIQUETA"), "OFICINA BETA - SP");
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "OFICINA BETA");
    // The font size follows the length of the name. "OFICINA BETA" has 12 characters, which falls
    // in the band of up to 19 that TAMANHO_FONTE_RAZAO gives 14 points.
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);
    // Visibility is asked relative to the search page itself, not to the whole form. The supplier
    // choice has brought the result page forward, and a frame on a page in the background would
    // count as hidden when seen from the form.
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisibleTo(t.TABGERAL->pagina(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA)));
    EXPECT_EQ(listados(t), (QStringList{"60", "61", "62", "64"}));
    // The row is looked up by dispatch number, so the column checks that follow don't depend on
    // where the filter happens to place dispatch 60.
    const int l60 = linhaDoEnvio(t, "60");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 3), "OFICINA BETA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 5), "TERCERIZAÇÃO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 9), "POR CONTA DO DESTINATARIO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 13), "01-NORMAL");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 14), "2");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l60, 17), "TRANSPORTES RAPIDOS");

    // the name clicked: the supplier is chosen again
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    // A click on the shown name clears the supplier code and brings the choice list back in its
    // place, which is how a user corrects a wrong supplier without restarting the process.
    clicar(t, QStringLiteral("LBLRAZAOSOCIAL"));
    EXPECT_EQ(t.legenda("LBLCRS"), "");
    EXPECT_TRUE(t.FRARAZAOSOCIAL->isVisibleTo(t.TABGERAL->pagina(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA)));
}

// Dispatches can travel in one remittance only if they agree on type, transport and packing. When
// a newly clicked dispatch disagrees, the screen tells the user and keeps the new mark, dropping
// the earlier one, so the marked set stays consistent after each click.
TEST_F(Remessa, MarkingKeepsOneTypeOneTransportAndOnePackingTogether)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> cliques;
        std::vector<const char*> mensagens;
        QStringList ficam;
        const char* volumes;
    };
    // The expected volumes are the sum over the marked dispatches: 60 has 2 and 61 has 1, so both
    // give 3, and unmarking 60 leaves 1. Dispatch 62 differs from 60 in freight mode and 64
    // differs in packing; in those two rows the first click is discarded with a message and the
    // volume count falls back to that of the second dispatch.
    const Caso casos[] = {
        {"two of the same transport", {"60", "61"}, {}, {"60", "61"}, "3"},
        {"unmarked again", {"60", "61", "60"}, {}, {"61"}, "1"},
        {"another freight mode: the earlier mark goes",
         {"60", "62"},
         {"SELECIONE ENVIO COM OS MESMOS TIPO DE DADOS DE TRANSPORTE-MODALIDADE DE TRANSPORTE DIFERENTE"},
         {"62"},
         "1"},
        {"another packing: the earlier mark goes",
         {"60", "64"},
         {"Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido"},
         {"64"},
         "1"},
    };
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starting the process over clears the marks the previous row of the table left behind.
        // Without it the clicks of one case would toggle or clash with those of the one before.
        escolherFornecedor(t, "OFICINA BETA");
        // The messages are announced before the clicks because the boxes appear during the clicks.
        // The check after the loop then proves that the announced boxes were all shown.
        for (const char* m : c.mensagens) mensagens.esperar(QString::fromUtf8(m));
        for (const char* e : c.cliques) marcar(t, e);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(marcados(t), c.ficam);
        EXPECT_EQ(t.legenda("LBLQTD_VOL"), c.volumes);
        EXPECT_EQ(t.BTENVIO->isVisibleTo(&t), !c.ficam.isEmpty());
        // The detail of a dispatch can be shown for a single dispatch, so its button needs exactly
        // one mark, while "ENVIAR" needs at least one. With 60 and 61 marked the first is hidden
        // and the second is there.
        EXPECT_EQ(t.BTMOSTRARENVIO->isVisibleTo(&t), c.ficam.size() == 1);
    }
}

// The codes the remittance will use for packing, exit control, collection, freight mode and
// carrier are taken from the marked row. Later steps read them from these labels, so a wrong
// column here would end up in the pre-note's transport.
TEST_F(Remessa, TheCodesOfTheMarkedDispatchComeFromItsRow)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "60");
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "60");
    EXPECT_EQ(t.legenda("LBLIDtEMB"), "1");
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "2");
    EXPECT_EQ(t.legenda("LBLTTCM"), "1");
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "1");
    EXPECT_EQ(t.legenda("LBLcTP"), "500");
}

// Marks and unmarks the same dispatch. Both buttons have to disappear with the last mark, or the
// screen could go on to stage a remittance that holds no dispatch.
TEST_F(Remessa, UnmarkingTheLastDispatchTakesEnviarAway)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "61");
    ASSERT_TRUE(t.BTENVIO->isVisibleTo(&t));
    marcar(t, "61");
    EXPECT_FALSE(t.BTENVIO->isVisibleTo(&t));
    EXPECT_FALSE(t.BTMOSTRARENVIO->isVisibleTo(&t));
}

// Dispatches may be marked before a supplier is chosen, since the process lists those of several
// suppliers. The supplier is therefore checked again at "ENVIAR", and the refusal has to leave
// both the database and the marks as they were.
TEST_F(Remessa, EnviarWithoutSupplierIsRefused)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
    marcar(t, "61");
    // the refusal names the page where the supplier is chosen, as its tab reads, and brings it forward
    ASSERT_EQ(t.TABGERAL->TabCaption(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA), "Informação");
    mensagens.esperar(QStringLiteral("POR FAVOR SELECIONE O FORNECEDOR QUE DESEJA ENVIAR ESTA REMESSA DE MATERIAL - "
                                     "ABA Informação > RAZÃO SOCIAL"));
    clicar(t, QStringLiteral("BTENVIO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    EXPECT_TRUE(t.visivel(QStringLiteral("CMBRAZAOSOCIAL")));
    // The refusal comes before the staging: no work line exists, and the mark on 61 is kept, so
    // the user only has to add the supplier and press the button again.
    EXPECT_EQ(contar("zxtemp_rmx_ctrlepf"), 0);
    EXPECT_EQ(marcados(t), QStringList{"61"});
}

// The supplier chosen after the marks: the dispatches it lists stay marked and "ENVIAR" goes on.
TEST_F(Remessa, TheDispatchesMarkedBeforeTheSupplierStayMarked)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
    // The marks are made here on the unfiltered list. Taking the supplier rebuilds the grid with
    // fewer rows, so the marks must be carried over by dispatch and not by row position.
    marcar(t, "60");
    marcar(t, "61");
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("OFICINA BETA"));
    EXPECT_EQ(marcados(t), (QStringList{"60", "61"}));
    // The volume total is the sum for the dispatches still marked after the list was narrowed: 2
    // for dispatch 60 plus 1 for 61.
    EXPECT_EQ(t.legenda("LBLQTD_VOL"), "3");
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "60");
    ASSERT_TRUE(t.BTENVIO->isVisibleTo(&t));
    clicar(t, QStringLiteral("BTENVIO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_GT(contar("zxtemp_rmx_ctrlepf"), 0);
}

// Follows "ENVIAR" through what it leaves on the screen and in the work table, up to the choice of
// the delivery kind that opens the conclusion. Both suppliers run on one screen, so the second
// round also shows that the grids and totals of the first don't linger.
TEST_F(Remessa, EnviarShowsTheRemittanceDataAndStagesOneLinePerProduct)
{
    struct Caso {
        const char* fornecedor;
        std::vector<const char*> envios;
        QStringList ordens;
        const char* cfop;
        const char* cProd;
    };
    // The first supplier is in the issuer's own state and gets CFOP 5915; the second is in another
    // state and gets 6915. They also differ in the product code on the staged line, MB-100 against
    // the part number PN-B1. The three units of 60 and 61 give quantity 3 and value 300, the
    // single unit of 63 gives 1 and 100.
    const Caso casos[] = {
        {"OFICINA BETA", {"60", "61"}, {"6260", "6261", "6262"}, "5915", "MB-100"},
        {"OFICINA RJ", {"63"}, {"6264"}, "6915", "PN-B1"},
    };
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fornecedor);
        escolherFornecedor(t, c.fornecedor);
        for (const char* e : c.envios) marcar(t, e);
        clicar(t, QStringLiteral("BTENVIO"));
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
        EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PRENOTA);
        EXPECT_EQ(t.legenda("LBLAJUDA"),
                  "TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU TECLE ABORTAR PARA DESISTIR DA REMESSA");
        EXPECT_TRUE(t.BtAbortar->isVisibleTo(&t));
        EXPECT_FALSE(t.BTCANCELAR->isVisibleTo(&t));
        EXPECT_FALSE(t.BtConcluir->isVisibleTo(&t));
        // beside the help line, the choice that offers "Concluir"
        EXPECT_TRUE(t.LBLFALTA->isVisibleTo(&t));
        EXPECT_EQ(t.legenda("LBLFALTA"), "FALTA ESCOLHER: PreNota > RMX > TIPO DE ENTREGA");
        // the defaults of the note
        EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "Novo");
        EXPECT_EQ(t.legenda("LBLRMX"), "Novo");
        EXPECT_EQ(t.legenda("LBLNR_RMT"), "NOVA");
        EXPECT_EQ(t.legenda("LBLPRNF"), "18");
        EXPECT_EQ(t.legenda("LBLNOME_PRENOTA"), "PRENOTA REMESSA CTRLEPF");
        EXPECT_EQ(t.legenda("LBLOPERACAO_ESPECIFICA"), "REMESSA PARA CONSERTO");
        EXPECT_EQ(t.legenda("LBLTIPO_RMX"), "REMESSA CTRLEPF");
        // The book date is the day of the test clock. The validity date below is 1830 days later:
        // five years to 2031-12-17 take 1826 days because 2028 is a leap year, and the other four
        // days lead to 2031-12-21.
        EXPECT_EQ(t.legenda("LBLDT_LDF"), "2026-12-17");
        EXPECT_EQ(t.legenda("LBLDT_VDF"), "2031-12-21");  // 1830 days on
        EXPECT_EQ(t.legenda("LBLcRT"), "3");
        EXPECT_EQ(t.legenda("LBLUF_Orig"), "SP");
        EXPECT_EQ(t.legenda("LBLIDtRS"), "4");
        // every unit once, the cancelled record left out, though the product has two part numbers
        EXPECT_EQ(coluna(*t.GRIDENVIO, 1), c.ordens);
        // The two grids list the same units from the same dispatches but in different columns, so
        // comparing both with one list shows that neither repeats a unit nor takes in a cancelled
        // one.
        EXPECT_EQ(coluna(*t.GRIDRELDADOS, 5), c.ordens);
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 4), "PN-B1");
        // the item grid's columns at their widths, the product's texts to the left
        const struct {
            const char* titulo;
            int largura, alinhamento;
        } colunas[] = {{"ITEM", 900, 4},          {"SUBITEM", 900, 1},      {"CODIGO", 900, 1},
                       {"NOME DO PRODUTO", 3500, 1}, {"PN CLIENTE", 1400, 1}, {"OSADECLI", 1200, 4},
                       {"CTRLI ADECLI", 1400, 4},  {"SERIE ADECLI", 1500, 4}, {"CODPROD", 1800, 4},
                       {"ORDEM COMPRA-OCF", 2500, 4}, {"ITEM-OCF", 2500, 4}};
        // The column count is asserted fatally because the loop below reads the headers by index.
        // With another layout it would report eleven confusing differences instead of this single
        // one.
        ASSERT_EQ(t.GRIDRELDADOS->Cols(), 11);
        for (int col = 0; col < 11; ++col) {
            SCOPED_TRACE(colunas[col].titulo);
            EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, col), QString::fromUtf8(colunas[col].titulo));
            EXPECT_EQ(t.GRIDRELDADOS->ColWidth(col), colunas[col].largura);
            EXPECT_EQ(t.GRIDRELDADOS->ColAlignment(col), colunas[col].alinhamento);
        }
        // This grid holds one row for each dispatch, not for each unit: two rows for 60 and 61
        // even though they carry three units.
        EXPECT_EQ(coluna(*t.GRIDREMESSA, 1).size(), static_cast<qsizetype>(c.envios.size()));
        // one staged line of the product with all its units
        const long long id = t.legenda("LBLIDRMX").toLongLong();
        // The label holds the number of this staging run, which ties the work lines to the screen.
        // Zero or an empty label would make the queries below look for a run that does not exist,
        // hence the fatal assertion.
        ASSERT_GT(id, 0);
        EXPECT_EQ(contar("zxtemp_rmx_ctrlepf", "IDrmx = ?", {id}), 1);
        db::Recordset linha = consultar("SELECT * FROM zxtemp_rmx_ctrlepf WHERE IDrmx = ?", {id});
        const QString n = QString::number(c.ordens.size());
        EXPECT_EQ(linha["Item"].textoBruto(), "1");
        EXPECT_EQ(linha["qCom"].decimal(), Decimal(c.ordens.size()));
        EXPECT_EQ(linha["qTrib"].decimal(), Decimal(c.ordens.size()));
        // The staged amounts come from the product's sending value of 100 for one unit: three
        // units make a vProd of 300 while vUnCom stays at 100.
        EXPECT_EQ(linha["vProd"].decimal(), Decimal(100 * c.ordens.size()));
        EXPECT_EQ(linha["vNF"].decimal(), Decimal(100 * c.ordens.size()));
        EXPECT_EQ(linha["vUnCom"].decimal(), Decimal(100));
        EXPECT_EQ(linha["CFOP"].textoBruto(), c.cfop);
        EXPECT_EQ(linha["cPROD"].textoBruto(), c.cProd);
        EXPECT_EQ(linha["IDcstICMS"].textoBruto(), "14");
        EXPECT_EQ(linha["IDcstPIS"].textoBruto(), "8");
        EXPECT_EQ(linha["IDcstCOFINS"].textoBruto(), "8");
        EXPECT_EQ(linha["OP_CTRL"].textoBruto(), "REMESSA");
        EXPECT_EQ(linha["SIT_REG"].textoBruto(), "E");
        // LBLITEMS counts the lines of the note and LBLQTD_IPRNF its units. The three units are
        // one product, so the first is 1 and the second 3. The volumes, shown below, also come to
        // 3 because this packing uses one volume for each unit.
        EXPECT_EQ(t.legenda("LBLITEMS"), "1");
        EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), n);
        EXPECT_EQ(t.legenda("LBLQTD_VOL"), n);
        // The header row plus the one staged line.
        EXPECT_EQ(t.GRIDPEDIDO->Rows(), 2);
        // the note item grid in its whole layout, and the totals of the note
        const QString total = n + QStringLiteral("00,00");
        EXPECT_EQ(t.GRIDPEDIDO->Cols(), 45);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 23), "ICMS");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 25), "ICMS");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 44), "vFAT");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), "MODULO BETA");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "PN-B1") << "the product's first part number, once";
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), n);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 9), "100,0000");
        // The expected text is the unit count followed by "00,00", since a unit is worth 100: a
        // count of 3 gives "300,00" and a count of 1 gives "100,00". That works for counts below
        // 10, where no thousands separator appears.
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 11), total);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 14), "") << "no freight on the line";
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 36), c.cfop);
        EXPECT_EQ(t.legenda("LBLvTotPROD"), total);
        EXPECT_EQ(t.legenda("LBLvTotNF"), total);
        // On the screen a total of zero reads "0,00". The conclusion writes the same totals to the
        // pre-note as Null, so the two representations are checked in different tests.
        for (const char* zero : {"LBLvTotICMS", "LBLvTotFRETE", "LBLvTotTRIB", "LBLvTotIIMPORT", "LBLvTotDESC"})
            EXPECT_EQ(t.legenda(QString::fromLatin1(zero)), "0,00") << zero;
        // the pages without contents of their own: the finance page's two tabs and the additional
        // data are offered, the divergent-name frame stays hidden
        EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_FINANCEIRO));
        EXPECT_TRUE(t.TABFIN->TabVisible(0) && t.TABFIN->TabVisible(1));
        EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_DADOSAD));
        // A frame counts as visible only while its page is in front, so each page is opened before
        // its frames are checked.
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_DADOSAD);
        EXPECT_TRUE(t.FRADADOSAD->isVisibleTo(&t));
        EXPECT_FALSE(t.FRADIVERGENTE->isVisibleTo(&t));
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_FINANCEIRO);
        EXPECT_TRUE(t.FRAFIN_CTRLEPF->isVisibleTo(&t));
        // Back to the pre-note page, which carries the inner tabs used next. The third of them
        // holds the delivery kind.
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PRENOTA);

        // the delivery kind offers the conclusion
        escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
        // The delivery kind moves the screen from "SEL" to "CONCLUIR". The reminder of what is
        // still to be chosen and the conclude button take turns: one is seen exactly when the
        // other is hidden.
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONCLUIR");
        EXPECT_EQ(t.legenda("LBLIDtENTREGA"), "1");
        EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));
        EXPECT_FALSE(t.LBLFALTA->isVisibleTo(&t)) << "nothing is open once the delivery kind is chosen";
    }
}

// On "ENVIAR", the remittance grid's layout and the staging of the note's lines are reported under
// their own codes, not under their loaders' ("Y-0085-00024", "Y-0085-00063"); the refused staging
// leaves no line.
TEST_F(Remessa, TheRemittanceLayoutAndTheStagingAreReportedUnderTheirOwnCodes)
{
    // A case fails either a grid layout or a table insert, so one of grade and tabela is set and
    // the other is null. The grid is a pointer to member because the screen is opened anew for
    // each case and its address is not known when the table is written.
    struct Caso {
        const char* nome;
        Grade* CTRLEPROD_FRMCTRLEPF_REMESSA::*grade;  // the grid that cannot be laid out, or
        const char* tabela;                           // the table whose insert is refused
        const char* codigo;
        const char* procedimento;
    };
    const Caso casos[] = {
        {"the remittance grid", &CTRLEPROD_FRMCTRLEPF_REMESSA::GRIDREMESSA, nullptr, "Y-0085-00023",
         "AJUSTAR_GRIDREMESSA"},
        {"the note's lines", nullptr, "zxtemp_rmx_ctrlepf", "Y-0085-00037", "GRAVAR_zxtemp_rmx_ctrlepf"},
    };
    // Without the error report installed a failure would not arrive as the numbered report this
    // test waits for.
    core::INSTALAR_RELATORIO_ERROS();
    // Reports are numbered in sequence over the whole test, so the second case must expect number
    // 2 even though it runs on a fresh screen.
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
        marcar(t, "60");
        marcar(t, "61");
        // Counted before the failure and compared afterwards, so the check holds whatever lines
        // earlier steps left in the work table.
        const long long linhas = contar("zxtemp_rmx_ctrlepf");
        {
            // Both faults live in optionals inside this block. The chosen one is set up just
            // before the click and is taken back when the block ends, so the row count afterwards
            // and the next case run against a working grid and table.
            std::optional<ctrlepf::GradeQueFalhaNaTela> grade;
            std::optional<ctrlepf::BancoRecusa> recusa;
            if (c.grade) grade.emplace(t.*c.grade);
            else recusa.emplace(c.tabela, "INSERT");
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
            EXPECT_THROW(clicar(t, QStringLiteral("BTENVIO")), ProgramaEncerrado);
        }
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_rmx_ctrlepf"), linhas);
        // The reported failure ends the handler halfway and leaves the screen in an undefined
        // step. It is unloaded, and leftover expectations are cleared, so that the next case opens
        // its screen from the start.
        t.Unload();
        mensagens.limpar();
    }
}

// The transport page is driven by two codes. The freight mode decides whether a carrier is shown
// at all, and the exit control decides whether the collection frame is added.
TEST_F(Remessa, TheTransportPageFollowsTheFreightModeAndTheExitControl)
{
    struct Caso {
        const char* modalidade;
        const char* saida;
        bool transportadora, coleta, contaFrete, codigo;
        const char* nome;
    };
    // Mode 1 shows the carrier, its code and the freight account; exit control 3 adds the
    // collection frame to that, control 2 does not. Mode 9 hides them and replaces the carrier's
    // name with the text for goods fetched at the counter.
    const Caso casos[] = {
        {"1", "2", true, false, true, true, "TRANSPORTES RAPIDOS"},
        {"1", "3", true, true, true, true, "TRANSPORTES RAPIDOS"},
        {"9", "1", false, false, false, false, "RETIRA NO LOCAL"},
    };
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "60");
    clicar(t, QStringLiteral("BTENVIO"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modalidade + std::string("/") + c.saida);
        // The codes are written straight into the labels and MOSTRAR_OBJETOS is asked to lay the
        // page out again, so the combinations can be tested without a dispatch for each. The
        // carrier's name has to be set in every round because mode 9 overwrites it.
        t.LBLMODFRETE->setText(QString::fromLatin1(c.modalidade));
        t.LBLIDtCTRLS->setText(QString::fromLatin1(c.saida));
        t.LBLTRANSPORTADORA->setText(QStringLiteral("TRANSPORTES RAPIDOS"));
        t.MOSTRAR_OBJETOS();
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
        EXPECT_TRUE(t.FRAEXIBIR_TRANSPORTE_CTRLS->isVisibleTo(&t));
        EXPECT_EQ(t.FRATRANSPORTADORA->isVisibleTo(&t), c.transportadora);
        EXPECT_EQ(t.FRACOLETA->isVisibleTo(&t), c.coleta);
        EXPECT_EQ(t.LBLMFRETE->isVisibleTo(&t), c.contaFrete);
        EXPECT_EQ(t.LBLcTP->isVisibleTo(&t), c.codigo);
        EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), c.nome);
        // the carrier's name is seen with or without the carrier block ("RETIRA NO LOCAL")
        EXPECT_TRUE(t.LBLTRANSPORTADORA->isVisibleTo(&t));
        EXPECT_EQ(t.legenda("LBLMFRETE"), "CONTA FRETE .:");
    }
    EXPECT_EQ(t.GRIDESPECIEVOL->Rows(), 1) << "no transport row before the conclusion";
}

// The abort asks before it acts. Cancel must leave the process and the staged line as they were;
// OK takes the screen back to its start and turns the line's SIT_REG from 'E' to 'X'. The line is
// cancelled, not deleted, which is why readers of the work table have to filter on that column.
TEST_F(Remessa, AbortCancelsTheStagedLinesAfterItsQuestion)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "61");
    clicar(t, QStringLiteral("BTENVIO"));
    // The run's number is kept before the abort, since the query after it needs the number even if
    // the screen has reset its labels by then.
    const long long id = t.legenda("LBLIDRMX").toLongLong();
    const QString pergunta =
        QStringLiteral("ATENÇÃO O SEU PROCESSO DE ENVIO DE MATERIAL PARA EMBALAGEM  SERÁ TOTALMENTE EXCLUÍDO");

    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(t, QStringLiteral("BtAbortar"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(contar("zxtemp_rmx_ctrlepf", "IDrmx = ? AND SIT_REG = 'E'", {id}), 1);

    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(t, QStringLiteral("BtAbortar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(contar("zxtemp_rmx_ctrlepf", "IDrmx = ? AND SIT_REG = 'X'", {id}), 1);
}

// The detail view takes over the fiscal page and hides the list of dispatches. "BTCANCELAR" has to
// bring both grids back, otherwise the user would return to the start of the process with nothing
// to mark.
TEST_F(Remessa, TheDispatchDetailShowsItsUnitsAndCancelBringsTheGridsBack)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "60");
    clicar(t, QStringLiteral("BTMOSTRARENVIO"));
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_FISCAL);
    // Column 0 is a running number that starts at 1 and column 1 the service order: dispatch 60
    // holds orders 6260 and 6261, the latter being its second unit.
    EXPECT_EQ(coluna(*t.GRIDENVIO, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(*t.GRIDENVIO, 1), (QStringList{"6260", "6261"}));
    EXPECT_EQ(t.legenda("LBLNOMEFORNECEDOR"), "OFICINA BETA");
    EXPECT_FALSE(t.GRIDDADOS->Visible());
    EXPECT_TRUE(t.BTANULAR->isVisibleTo(&t));

    clicar(t, QStringLiteral("BTCANCELAR"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_TRUE(t.GRIDDADOS->Visible());
    EXPECT_TRUE(t.GRIDREMESSA->Visible());
}

// ---------------------------------------------------------------------------------------------
// Rules and staging

TEST(RegrasRemessa, VolumesAgainstNoteItems)
{
    // The three inputs are texts, as the screen's labels hold them, and an empty expected message
    // means the combination is accepted.
    struct Caso {
        const char *emb, *vol, *itens, *mensagem;
    };
    // a refusal names the counts and the one way to set a dispatch's volumes again
    const char* porUnidade =
        "Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - 2 VOLUME(S) DOS ENVIOS PARA 3 "
        "ITEM(NS) DA NOTA, UM VOLUME POR ITEM - OS VOLUMES DE UM ENVIO SÓ SE CORRIGEM COM O ESTORNO DO ENVIO "
        "(SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › ESTORNO › E01-ESTORNAR ENVIO) E UM NOVO ENVIO DAS SUAS "
        "UNIDADES (SUPERVISOR › CTRL EPF › Enviar)";
    const char* agrupada =
        "Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - 10 VOLUME(S) DOS ENVIOS PARA 9 "
        "ITEM(NS) DA NOTA, NO MÁXIMO UM VOLUME POR ITEM - OS VOLUMES DE UM ENVIO SÓ SE CORRIGEM COM O ESTORNO DO "
        "ENVIO (SUPERVISOR › CTRL EPF › Manutenção CTRLEPF › ESTORNO › E01-ESTORNAR ENVIO) E UM NOVO ENVIO DAS "
        "SUAS UNIDADES (SUPERVISOR › CTRL EPF › Enviar)";
    // Packing 1 needs exactly one volume for each item, so 2 volumes for 3 items are refused.
    // Packing 2 allows fewer volumes than items but not more. The rows with 9 and 10 make sure the
    // counts are compared as numbers: compared as text "10" sorts before "9", and both results
    // would be reversed. An empty packing or volume count is asked for before the counts are
    // compared.
    const Caso casos[] = {
        {"1", "3", "3", ""},
        {"1", "2", "3", porUnidade},
        {"2", "2", "3", ""},
        {"2", "10", "9", agrupada},
        {"2", "9", "10", ""},
        {"", "3", "3", "Por Favor Informe o Tipo de Embalagem "},
        {"1", "", "3", "Por Favor Informe a Qtde de Volume "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.emb, c.vol, c.itens).toStdString());
        EXPECT_EQ(external_repair::CONFERIR_VOLUMES(c.emb, c.vol, c.itens), QString::fromUtf8(c.mensagem));
    }
}

// What the remittance still waits for before "Concluir" is offered: only the remittance's own
// process, with its dispatches shown and no delivery kind chosen yet.
TEST(RegrasRemessa, TheChoiceStillOpenBeforeTheConclusion)
{
    struct Caso {
        const char *prc, *pse, *processo;
        bool aberta;
    };
    const Caso casos[] = {
        {"30103", "653", "SEL", true},        // dispatches shown, the delivery kind still open
        {"30103", "653", "CONCLUIR", false},  // the delivery kind chosen: "Concluir" is there
        {"30103", "653", "INFORMAR", false},  // the dispatches are being marked: the help line says so
        {"30103", "653", "INICIAR", false},
        {"30196", "9665", "SEL", false},      // the maintenance has no "Concluir"
        {"30196", "9663", "SEL", false},
        {"30103", "", "SEL", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.prc, c.pse, c.processo).toStdString());
        // The result is either the reminder text or an empty string, and the screen shows the
        // reminder for as long as it is not empty. The procedure, the process and the step must
        // all match for the text to appear.
        const QString falta = external_repair::ESCOLHA_PENDENTE_REMESSA(c.prc, c.pse, c.processo);
        EXPECT_EQ(falta, c.aberta ? QStringLiteral("FALTA ESCOLHER: PreNota > RMX > TIPO DE ENTREGA") : QString());
    }
}

TEST(RegrasRemessa, StatusTypeFontAndFiscalColumns)
{
    using namespace external_repair;
    // The status belongs to the step and the process together. 470 goes on the documents the
    // conclusion creates, 383 on the dispatches, records and unit positions it moves, and 382 is
    // what a reversal puts back on them.
    EXPECT_EQ(STATUS_REMESSA("CONCLUIR", "653").SPS, "470");
    EXPECT_EQ(STATUS_REMESSA("AT.ESPECIFICO", "653").SPS, "383");
    EXPECT_EQ(STATUS_REMESSA("ESTORNAR", "9665").SPS, "382");
    // the step under a process that does not take it, or a step that moves nothing: refused
    for (const auto& [processo, pse] : {std::pair{"AT.ESPECIFICO", "654"}, std::pair{"CONCLUIR", "9665"},
                                        std::pair{"ESTORNAR", "653"}, std::pair{"SEL", "653"}}) {
        // A refused combination yields an empty status and a text saying that nothing was written.
        // A caller has to test for the empty status before it stores anything.
        const ProximoStatus p = STATUS_REMESSA(processo, pse);
        EXPECT_TRUE(p.SPS.isEmpty()) << processo << " " << pse;
        EXPECT_TRUE(p.recusa.contains(QStringLiteral("NADA FOI GRAVADO"))) << processo << " " << pse;
    }

    // The operation codes depend on the type of external repair. A type without an operation of
    // its own, "0" here, gives empty codes rather than a default one.
    EXPECT_EQ(OPERACAO_DO_TIPO("2").OFE, "34");
    EXPECT_EQ(OPERACAO_DO_TIPO("3").CNOP, "53");
    EXPECT_TRUE(OPERACAO_DO_TIPO("0").OFE.isEmpty());

    // The pairs sit on both sides of each limit: up to 19 characters take 14 points, 20 to 39 take
    // 12, 40 to 49 take 10, and from 50 on the name is set in 8, so a long company name still fits
    // its label.
    const std::pair<int, int> fontes[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    for (auto [n, pontos] : fontes) EXPECT_EQ(TAMANHO_FONTE_RAZAO(n), pontos) << n;

    struct Caso {
        const char *tipo, *crt, *orig, *dest, *cfop, *icms, *pis;
    };
    // Equal states give CFOP 5915, different ones 6915. The ICMS code follows the tax regime:
    // regime 3 gives 14, regimes 1 and 2 give 5, and regime 4 leaves it empty while the other
    // codes remain. Type 3 has no fiscal codes here, so each of its columns is empty. PIS and
    // COFINS share one expected value.
    const Caso casos[] = {
        {"1", "3", "SP", "SP", "5915", "14", "8"}, {"2", "1", "SP", "RJ", "6915", "5", "8"},
        {"1", "2", "SP", "SP", "5915", "5", "8"},  {"1", "4", "SP", "SP", "5915", "", "8"},
        {"3", "3", "SP", "SP", "", "", ""},
    };
    for (const Caso& c : casos) {
        const FiscalLinha f = FISCAL_DA_LINHA(c.tipo, c.crt, c.orig, c.dest);
        EXPECT_EQ(f.CFOP, c.cfop) << c.tipo << c.crt;
        EXPECT_EQ(f.IDcstICMS, c.icms) << c.tipo << c.crt;
        EXPECT_EQ(f.IDcstPis, c.pis) << c.tipo << c.crt;
        EXPECT_EQ(f.IDcstCofins, c.pis) << c.tipo << c.crt;
    }
}

// Calls the staging directly with a hand-made list of units to check the grouping by product, the
// texts joined in from the contributor table, and what happens to an unknown order, to a product
// without a value and to an empty list.
TEST_F(Remessa, StagingLinesByProductWithTheirContributorData)
{
    using namespace external_repair;
    // The additional text is stored per pre-note kind, product and supplier. This row matches kind
    // 18, product 26900 and supplier 960, so the line of that product picks it up and the line of
    // 26901 does not.
    executar(
        "INSERT INTO ctrlepf_dadosad_contribuinte (PRNF, CODPROD, cFOR, infAdCompl, PN_CLIENTE, SIT_REG) VALUES "
        "(18, 26900, 960, 'GARANTIA', 'PN-B1', 'E')");
    const ContextoRemessa contexto{"960", "S", "SP", "SP", "3", "1"};
    // Product 26900 appears three times and ends in one line. Order 999999 does not exist and is
    // not counted, so the quantity is 2 and the value 200. The matching units are not neighbours
    // in the list, which shows that the grouping goes by product and not by adjacent rows.
    const std::vector<UnidadeRemessa> unidades = {
        {"MB-100", "PN-B1", "6260", "26900", "OC-1", "1"},
        {"MS-200", "PN-S1", "6265", "26901", "", ""},
        {"MB-100", "PN-B2", "999999", "26900", "", ""},  // no such order: left out
        {"MB-100", "PN-B2", "6261", "26900", "", ""},
    };
    const long long id = GRAVAR_ZXTEMP_RMX_CTRLEPF(unidades, contexto);
    // Ordered by Item, because the checks below step through the lines and rely on the product met
    // first being item 1.
    db::Recordset rs = consultar("SELECT * FROM zxtemp_rmx_ctrlepf WHERE IDrmx = ? ORDER BY Item", {id});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CODPROD"].textoBruto(), "26900");
    EXPECT_EQ(rs["qCom"].decimal(), Decimal(2));
    EXPECT_EQ(rs["vProd"].decimal(), Decimal(200));
    // Texts that differ between units of one product come from its first unit: part number PN-B1,
    // purchase order OC-1 and its item 1, although the later unit brings PN-B2 and no purchase
    // order.
    EXPECT_EQ(rs["cPROD"].textoBruto(), "PN-B1");
    EXPECT_EQ(rs["PN_CLIENTE"].textoBruto(), "PN-B1");
    EXPECT_EQ(rs["XPED"].textoBruto(), "OC-1");
    EXPECT_EQ(rs["NitemPed"].textoBruto(), "1");
    // The additional text is put together from the customer's part number and the contributor's
    // text, joined by a hyphen.
    EXPECT_EQ(rs["infAdProd"].textoBruto(), "PN CLIENTE.:PN-B1-GARANTIA");
    rs.moveNext();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["Item"].textoBruto(), "2");
    EXPECT_EQ(rs["CODPROD"].textoBruto(), "26901");
    EXPECT_TRUE(rs["vProd"].ehNulo()) << "a product without service value passes with Null values";
    EXPECT_TRUE(rs["vUnCom"].ehNulo());
    EXPECT_EQ(rs["infAdProd"].textoBruto(), "") << "no contributor row for this product";
    rs.moveNext();
    EXPECT_TRUE(rs.eof());

    // each run its own work id; no unit, no run
    const long long outro = GRAVAR_ZXTEMP_RMX_CTRLEPF(unidades, contexto);
    // The second run takes the next number even though its input is the same, so two stagings
    // never share lines. An empty list takes no number and returns 0, which callers can tell from
    // a real run since those are positive.
    EXPECT_EQ(outro, id + 1);
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX_CTRLEPF({}, contexto), 0);

    // Names the product that has no sending value. A code that is not in the product table, like
    // 123456, is not reported, so an empty answer does not prove that the products exist.
    EXPECT_EQ(PRODUTO_SEM_VALOR_ENVIO({"26900", "26901"}), "26901");
    EXPECT_EQ(PRODUTO_SEM_VALOR_ENVIO({"26900", "123456"}), "");
}

// Checks the sums shown as the note's totals against rows inserted by hand, with Null in many
// columns and one cancelled line whose large amounts would stand out at once if it were counted.
TEST_F(Remessa, PreNoteTotalsSumTheLiveStagedLines)
{
    using namespace external_repair;
    // work id 990001: two live lines and one discarded by an abort
    executar(
        "INSERT INTO zxtemp_rmx_ctrlepf (IDrmx, Item, vProd, vFrete, vSeguro, vDesc, vOutros, vBC_ICMS, vICMS, "
        "vBC_IST, vIST, vDesonICMS, vBC_PIS, vPIS, vPISST, vBC_COFINS, vCOFINS, vCOFINSST, vIPI, SIT_REG) VALUES "
        "(990001, 1, 100.00, 7.50, 2.00, 10.00, 5.00, 100.00, 18.00, 20.00, 3.60, 1.25, 100.00, 1.65, NULL, "
        "100.00, 7.60, NULL, 4.00, 'E'), "
        "(990001, 2, 50.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.10, NULL, NULL, "
        "0.20, NULL, 'E'), "
        "(990001, 3, 1000.00, 1000.00, NULL, NULL, NULL, NULL, 1000.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, 'X')");
    const TotaisPrenota t = SOMAR_TOTAIS_PRENOTA(990001);
    struct Caso {
        const char* nome;
        Decimal TotaisPrenota::*valor;
        Decimal esperado;
    };
    // Null counts as zero and the cancelled line's 1000 is left out, so the products give 100 + 50
    // = 150. The note is 150 + 3.60 + 7.50 + 2 + 5 - 10 = 158.10, and the taxes are 4 + 3.60 +
    // 7.60 + 18 + 1.65 = 34.85. The relieved amount is kept apart and does not reduce the note.
    const Caso casos[] = {
        {"products", &TotaisPrenota::vProd, Decimal(150)},
        {"freight", &TotaisPrenota::vFrete, Decimal::dePonto("7.5")},
        {"ICMS", &TotaisPrenota::vICMS, Decimal(18)},
        {"PIS ST", &TotaisPrenota::vPisST, Decimal::dePonto("0.1")},
        // products + ICMS-ST + freight + insurance + other costs - discount
        {"note", &TotaisPrenota::vNF, Decimal::dePonto("158.1")},
        // IPI + ICMS-ST + COFINS + ICMS + PIS
        {"taxes", &TotaisPrenota::vTrib, Decimal::dePonto("34.85")},
        {"relieved", &TotaisPrenota::vAbtTrib, Decimal::dePonto("1.25")},
        {"import", &TotaisPrenota::vIImport, Decimal(0)},
    };
    for (const Caso& c : casos) EXPECT_EQ(t.*c.valor, c.esperado) << c.nome;
    // A run without lines gives zero totals instead of an error or a Null.
    EXPECT_EQ(SOMAR_TOTAIS_PRENOTA(990002).vNF, Decimal(0)) << "no line, no total";
}

}  // namespace

namespace {

// The remittance's protocol sheet: a name, a part number and a serial longer than their columns are
// cut there, and the cut marked.
TEST_F(Remessa, TheProtocolSheetCutsAValueLongerThanItsColumnWithTheMark)
{
    impressoras.instalar({"LASER-DEREC"});
    external_repair::ProtocoloRemessa p;
    p.RMX = p.NR_RMT = p.NR_FISCAL = QStringLiteral("731");
    p.DESTINATARIO = QStringLiteral("OFICINA BETA");
    p.TIPO_RMX = QStringLiteral("REMESSA");
    p.QTD_IPRNF = QStringLiteral("1");
    // The name has 60 characters against a column of 40, and the part number and the serial
    // likewise exceed their columns of 25 and 10, so one printed line shows the three cuts
    // together.
    const QString nome = QStringLiteral("MODULO BETA DE CONTROLE DE POTENCIA TRIFASICA COM DISSIPADOR");
    p.linhas.push_back({QStringLiteral("6260"), nome, QStringLiteral("PN-BETA-0000000000000000001"),
                        QStringLiteral("P006260"), QStringLiteral("SN-BETA-000000001")});
    external_repair::DOCIMPR_RMX_RMT(p);
    QString linha;
    // The recorded page gives each text with its column in front. The unit's line is the one with
    // the order number, padded to six digits, at column 6.
    for (const auto& pagina : impressoras.ultimo().paginas)
        for (int l = 1; l <= pagina.linhas(); ++l)
            if (pagina.texto(l).contains("6:006260")) linha = pagina.texto(l);
    // The helper is given the column's start, the full value and the column's width. An empty
    // result means the cut was found with its mark; otherwise the result describes what was wrong.
    EXPECT_EQ(corteSemMarca(linha, 15, nome, 40), QString());
    EXPECT_EQ(corteSemMarca(linha, 73, p.linhas[0].PN_CLIENTE, 25), QString());
    EXPECT_EQ(corteSemMarca(linha, 103, p.linhas[0].SERIE, 10), QString());
}

// Adds to the screen fixture what the conclusion needs: a screen brought to the point where
// "Concluir" is offered, and the sequence of boxes the conclusion shows. These run in a fixed
// order: the confirmation, the report of the saved numbers, the label question and the protocol
// question.
class ConclusaoRemessa : public Remessa {
protected:
    // Dispatches 60 and 61 of OFICINA BETA in "SEL", the delivery kind chosen.
    CTRLEPROD_FRMCTRLEPF_REMESSA& prepararConclusao()
    {
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
        marcar(t, "60");
        marcar(t, "61");
        clicar(t, QStringLiteral("BTENVIO"));
        escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
        return t;
    }

    // Reads the SPS of one row. Table and key column are put into the statement's text because
    // names cannot be bound as parameters; they are constants of the tests, and only the key's
    // value is bound.
    static long long status(const char* tabela, const char* chave, long long valor)
    {
        return consultar(QStringLiteral("SELECT SPS FROM %1 WHERE %2 = ?")
                             .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave)),
                         {valor})["SPS"]
            .inteiro();
    }

    const QString confirma = QStringLiteral("CONFIRMA A REMESSA DESTE MATERIAL ?");

    // The keys the conclusion is about to draw, with its question answered yes and its report of
    // what it wrote expected: the remittance, the status of its dispatches, the protocol and the
    // pre-note the fiscal program issues the invoice from.
    struct Chaves {
        QString remessa, protocolo, prenota;
    };
    Chaves esperarGravacao()
    {
        // The numbers are predicted from the next key of each table and then expected in the
        // report. Call this right before the conclusion: a row inserted into one of the three
        // tables in between would shift a number and the expected text would no longer match.
        const Chaves c{proximaChave(QStringLiteral("os_ctrlepf_rmt")), proximaChave(QStringLiteral("derec_rmx")),
                       proximaChave(QStringLiteral("fiscal_arqlf"))};
        mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        mensagens.esperar(QStringLiteral("REMESSA CTRLEPF NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> 383-REMESSA "
                                         "CTRLEPF - RMX >> %2 - PRENOTA >> %3")
                              .arg(c.remessa, c.protocolo, c.prenota));
        return c;
    }

    // Announces the two printing questions with the answers to give, the labels first and the
    // protocol second. RESP_NAO skips that printout without touching the saved remittance, so
    // tests that are not about printing answer no to both.
    void esperarImpressao(int etiquetas, int protocolo)
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA "
                           "-> ETIQ-EXP - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            SIM_NAO,
            QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS "
                           "ETIQUETAS"),
            etiquetas);
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA LASER-DEREC "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO RMX"),
            SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), protocolo);
    }
};

// Follows one successful conclusion through the printouts and the tables it writes: the protocol,
// the pre-note with its transport, the remittance record and the status of the dispatches, records
// and positions. Records that must not move are checked as well.
TEST_F(ConclusaoRemessa, WritesProtocolPreNoteRemittanceAndMovesTheDispatches)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    // The staging run's number is read while the remittance is still on the screen, because the
    // conclusion takes the screen back to its start.
    const long long id = t.legenda("LBLIDRMX").toLongLong();
    // the conclusion says what it wrote before the printing
    const auto [remessa, protocoloNovo, prenota] = esperarGravacao();
    esperarImpressao(RESP_SIM, RESP_SIM);
    // the user answers the questions a while after ENVIAR showed the remittance
    sistema::avancarRelogio(41);
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    // three labels, each a print job of its own, then the protocol
    ASSERT_EQ(impressoras.documentos().size(), 4u);
    // One label is printed for each of the three units, each as a separate job of a single page on
    // the label printer. The fourth document, at index 3, is the protocol.
    for (int i = 0; i < 3; ++i) {
        const auto& etiqueta = impressoras.documentos()[static_cast<std::size_t>(i)];
        EXPECT_EQ(etiqueta.impressora, "ETIQ-EXP");
        EXPECT_EQ(etiqueta.paginas.size(), 1u);
    }
    const auto& primeira = impressoras.documentos()[0].paginas[0];
    QStringList etiqueta;
    for (int l = 0; l <= primeira.linhas(); ++l) etiqueta << primeira.texto(l);
    const QString numero = consultar("SELECT MAX(RMX) AS R FROM derec_rmx")["R"].textoBruto();
    EXPECT_EQ(etiqueta.join(QLatin1Char('/')),
              QStringLiteral("/2:OFICINA BETA - SP | 14:*P6260*//2:RMX  | 8:%1 | 17:REMESSA DE MATERIAL PARA "
                             "FORNECEDOR.: //2:MODULO BETA//2:*P6260* | 18:PN-B1/")
                  .arg(numero));
    // The order number between asterisks is printed in a Code 39 font, where the asterisks are the
    // start and stop signs. In another font the line would be readable but could not be scanned.
    EXPECT_EQ(primeira.linha(1).at(1).fonte.nome, "C39HrP24DhTt");
    const auto& protocolo = impressoras.documentos()[3];
    EXPECT_EQ(protocolo.impressora, "LASER-DEREC");
    QString folha;
    for (const auto& pagina : protocolo.paginas)
        for (int l = 1; l <= pagina.linhas(); ++l) folha += pagina.texto(l) + QLatin1Char('\n');
    EXPECT_TRUE(folha.contains(QStringLiteral("Fornecedor >>.:OFICINA BETA"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("006260"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("DIP-0010-RMX_RMT"))) << folha.toStdString();
    // the moment the protocol is printed with is the one stored on it, which its reprint shows;
    // every row the conclusion stamps holds that one moment
    const QString emitido = external_repair::LER_PROTOCOLO_REMESSA(numero.toLongLong()).FC_DT_HR_EM_RMX;
    EXPECT_TRUE(emitido.endsWith(consultar("SELECT HR_EM FROM derec_rmx WHERE RMX = ?", {numero})["HR_EM"].texto()));
    EXPECT_TRUE(folha.contains(emitido)) << emitido.toStdString() << "\n" << folha.toStdString();
    // UNION gathers the times of the protocol, its position and the remittance record, and the
    // distinct count must be 1. If the writers read the clock for themselves, the values could
    // fall on different seconds and the reprint would differ from the first printout.
    EXPECT_EQ(consultar("SELECT COUNT(DISTINCT H) AS N FROM (SELECT HR_EM AS H FROM derec_rmx WHERE RMX = ? UNION "
                        "SELECT HR_EVP FROM derec_rmx_posicao WHERE RMX = ? UNION "
                        "SELECT HR_EM FROM os_ctrlepf_rmt WHERE RMX = ?) AS X",
                        {numero, numero, numero})["N"]
                  .inteiro(),
              1);

    // the protocol
    db::Recordset rmx = consultar("SELECT * FROM derec_rmx WHERE IDtRMX = 3 AND SPS = 470");
    ASSERT_FALSE(rmx.eof());
    const long long nrRmx = rmx["RMX"].inteiro();
    // QTD_I counts the lines of the note and QTD_TotI the units: one product, three units.
    EXPECT_EQ(rmx["QTD_I"].inteiro(), 1);
    EXPECT_EQ(rmx["QTD_TotI"].decimal(), Decimal(3));
    EXPECT_EQ(rmx["IDtPSS"].inteiro(), 31);
    EXPECT_EQ(rmx["CUS"].inteiro(), 7);
    EXPECT_EQ(contar("derec_rmx_reldados", "RMX = ? AND SPS = 470 AND QTDE = 1 AND RE = 2 AND VOL_TOTAL = 3", {nrRmx}),
              3);
    // The units are numbered by SUBITEM in the order of the dispatches. The list is aggregated in
    // that order, so a swapped pair would show in the text.
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(OS_ADECLI ORDER BY SUBITEM) AS O FROM derec_rmx_reldados WHERE RMX = ?",
                        {nrRmx})["O"]
                  .textoBruto(),
              "6260,6261,6262");
    EXPECT_EQ(contar("derec_rmx_posicao", "RMX = ? AND IDtENTREGA = 1 AND IDtENVIO = 1 AND CF_EVP = 7 AND SPS = 470",
                     {nrRmx}),
              1);
    db::Recordset item = consultar("SELECT * FROM derec_rmx_arqpedido WHERE RMX = ?", {nrRmx});
    ASSERT_FALSE(item.eof());
    EXPECT_EQ(item["CFOP"].textoBruto(), "5915");
    EXPECT_EQ(item["qCom"].decimal(), Decimal(3));

    // the pre-note with its transport
    db::Recordset nota = consultar(
        "SELECT F.* FROM fiscal_arqlf AS F JOIN fiscal_arqlf_arqsaida AS L "
        "ON L.NR_FISCAL = F.NR_FISCAL WHERE L.RMX = ?",
        {nrRmx});
    ASSERT_FALSE(nota.eof());
    const long long nrFiscal = nota["NR_FISCAL"].inteiro();
    EXPECT_EQ(nota["PRNF"].inteiro(), 18);
    EXPECT_EQ(nota["OFE"].inteiro(), 37);
    EXPECT_EQ(nota["id"].textoBruto(), "NFe");
    EXPECT_EQ(nota["CRS"].inteiro(), 960);
    EXPECT_EQ(nota["idDest"].inteiro(), 1);
    EXPECT_EQ(nota["vTotProd"].decimal(), Decimal(300));
    EXPECT_EQ(nota["vTotNF"].decimal(), Decimal(300));
    // Zero totals are stored as Null in the pre-note, unlike on the screen, where they read
    // "0,00". A reader of these columns has to expect Null.
    for (const char* nulo : {"vTotFRETE", "vTotICMS", "vTotTRIB", "vTotABTTRIB", "vTotCofins", "vTotIIMPORT"})
        EXPECT_TRUE(nota[nulo].ehNulo()) << nulo << ": a zero total is written as Null";
    EXPECT_EQ(nota["SPS"].inteiro(), 470);
    db::Recordset transp = consultar("SELECT * FROM fiscal_arqlf_transp WHERE NR_FISCAL = ?", {nrFiscal});
    ASSERT_FALSE(transp.eof());
    const long long idTransp = transp["IDTransp"].inteiro();
    EXPECT_EQ(transp["ModFrete"].inteiro(), 1);
    EXPECT_EQ(transp["cTP"].inteiro(), 500);
    EXPECT_EQ(
        contar("fiscal_arqlf_transp_portador", "IDTransp = ? AND TRANSPORTADOR = 'TRANSPORTES RAPIDOS'", {idTransp}),
        1);
    // Exit control, collection kind, packing and the total of 3 volumes come from the marked
    // dispatches and hang from the transport row by its IDTransp, not from the note itself.
    EXPECT_EQ(contar("fiscal_arqlf_transp_ctrls", "IDTransp = ? AND IDtCTRLS = 2 AND TTCM = 1", {idTransp}), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol", "IDtransp = ? AND IDtEMB = 1 AND QTD_VOL = 3", {idTransp}), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol_lacres"), 0) << "a normal packing numbers no volume";

    // the remittance record and its reference
    db::Recordset rmt = consultar("SELECT * FROM os_ctrlepf_rmt WHERE RMX = ?", {nrRmx});
    ASSERT_FALSE(rmt.eof());
    const long long nrRmt = rmt["NR_RMT"].inteiro();
    EXPECT_EQ(rmt["SPS"].inteiro(), 470);
    EXPECT_EQ(rmt["cFOR"].inteiro(), 960);
    // The pre-note points back to the remittance by a reference row of kind 'NR RMT'. The columns
    // that describe a purchase order don't apply to it and stay Null.
    EXPECT_EQ(contar("fiscal_arqlf_ref_prnf",
                     "NR_FISCAL = ? AND CTRL = 'NR RMT' AND NR_CTRL = ? AND DT_CTRL IS NULL AND ORDEM_COMPRA IS NULL "
                     "AND ITEM IS NULL AND PN_CLIENTE IS NULL AND SIT_REG = 'E'",
                     {nrFiscal, nrRmt}),
              1);

    // dispatches, live records and positions at 383; the cancelled record and the rest untouched
    for (long long envio : {60, 61}) EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", envio), 383) << envio;
    // Dispatch 62 belongs to the same supplier but was not marked, so it keeps its waiting status.
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 62), 382);
    // Records 8260 to 8262 belong to orders 6260 to 6262: in this data a record's number is its
    // order's plus 2000. Each one takes the status and the number of the new remittance.
    for (long long r : {8260, 8261, 8262}) {
        EXPECT_EQ(status("os_ctrlepf", "NR_CTRLEPF", r), 383) << r;
        EXPECT_EQ(coluna(r, "NR_RMT").inteiro(), nrRmt) << r;
    }
    // The cancelled record and its unit's position must stay where they were. An update that goes
    // by dispatch without looking at the record's state would move them too.
    EXPECT_EQ(status("os_ctrlepf", "NR_CTRLEPF", 8269), 382);
    EXPECT_TRUE(coluna(8269, "NR_RMT").ehNulo());
    for (long long os : {6260, 6261, 6262}) EXPECT_EQ(posicao(os), 383) << os;
    EXPECT_EQ(posicao(6269), 382);
    EXPECT_EQ(contar("zxtemp_rmx_ctrlepf", "IDrmx = ? AND SIT_REG = 'E'", {id}), 1) << "the staged lines stay";
}

// "No" to the confirmation is not a plain return: it leads on to the question that aborts the
// remittance. With that cancelled as well, the screen still offers the conclusion, and neither a
// protocol nor a moved dispatch exists.
TEST_F(ConclusaoRemessa, NoToTheConfirmationLeadsToTheAbortQuestion)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_NAO);
    mensagens.esperar(
        QStringLiteral("ATENÇÃO O SEU PROCESSO DE ENVIO DE MATERIAL PARA EMBALAGEM  SERÁ TOTALMENTE EXCLUÍDO"),
        OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));
    EXPECT_EQ(contar("derec_rmx", "IDtRMX = 3 AND SPS = 470"), 0);
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 382);
}

// The observation takes the 255 characters its caption ("OBSERVAÇÃO- maximo 255 caracteres")
// promises: a longer text pasted in is cut there with the user told, and the protocol, its
// position and the remittance record keep what the box shows.
TEST_F(ConclusaoRemessa, TheObservationHoldsWhatItsCaptionPromises)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    // The notice about the cut text is expected before the text goes in, because the box appears
    // while the text is being inserted. Of the 300 characters pasted, 255 stay.
    mensagens.esperar(ui::mensagemTextoCortado(255), OK_SOMENTE | EXCLAMACAO, ui::TITULO_TEXTO_CORTADO);
    t.moverFoco(t.TXTOBS_EM);
    t.TXTOBS_EM->insertPlainText(QString(300, QLatin1Char('C')));
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(t.TXTOBS_EM->text().size(), 255);
    const auto [remessa, protocolo, prenota] = esperarGravacao();
    // Both printouts are declined, since this test is about the stored text.
    esperarImpressao(RESP_NAO, RESP_NAO);
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    const QString guardada(255, QLatin1Char('C'));
    EXPECT_EQ(consultar("SELECT OBSERVACAO FROM derec_rmx WHERE RMX = ?", {protocolo})["OBSERVACAO"].texto(), guardada);
    // The same observation is stored in three tables. Checking each against the 255 characters
    // shows that no column cuts it shorter than the box does.
    EXPECT_EQ(consultar("SELECT OBS_EVP FROM derec_rmx_posicao WHERE RMX = ?", {protocolo})["OBS_EVP"].texto(),
              guardada);
    EXPECT_EQ(consultar("SELECT OBSERVACAO FROM os_ctrlepf_rmt WHERE NR_RMT = ?", {remessa})["OBSERVACAO"].texto(),
              guardada);
}

// The conclusion's first label failing, after the remittance is saved: the label's code.
TEST_F(ConclusaoRemessa, AFailingLabelAfterTheSaveIsReportedUnderTheLabelsCode)
{
    core::INSTALAR_RELATORIO_ERROS();
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    // The printing is made to fail both when a new page starts and when text is written, so the
    // first label fails whichever of the two it does first.
    impressoras.falharNovaPagina();
    impressoras.falharEscrita();
    const auto [remessa, protocoloNovo, prenota] = esperarGravacao();
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA "
                       "-> ETIQ-EXP - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO,
        QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS"),
        RESP_SIM);
    mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0085-00046"), QStringLiteral("IMPRIMIR_ETIQUETA_PRODUTO_REMESSA"));
    // The error output is captured so that the expected failure does not clutter the test run's
    // output. What was captured is thrown away.
    testing::internal::CaptureStderr();
    EXPECT_THROW(clicar(t, QStringLiteral("BtConcluir")), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmx", QStringLiteral("RMX = %1").arg(protocoloNovo)), 1) << "the remittance stays saved";
}

// The remittance record is one of several rows the conclusion writes. When its insert is refused,
// whatever was written before it has to be undone, so the protocol, its items, the pre-note and
// its volumes are each checked to be absent.
TEST_F(ConclusaoRemessa, AFailureInTheRemittanceRecordWritesNothing)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    // A trigger makes the server itself refuse the insert, so the conclusion runs through its real
    // statements and its real rollback.
    executar(
        "CREATE TRIGGER remessa_presa BEFORE INSERT ON os_ctrlepf_rmt FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'remessa presa'");
    // The trigger is dropped by a destructor, so it goes away even when an assertion or an
    // exception leaves the test early. Left behind, it would make later tests that conclude a
    // remittance fail.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS remessa_presa"); }
    } remover;
    const long long rmxAntes = contar("derec_rmx");
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperarRelatorioErro(1, "Y-0085-00015", "GRAVAR_OS_CTRLEPF_RMT");
    EXPECT_THROW(clicar(t, QStringLiteral("BtConcluir")), ProgramaEncerrado);
    EXPECT_EQ(contar("derec_rmx"), rmxAntes);
    EXPECT_EQ(contar("derec_rmx_reldados", "OS_ADECLI = 6260"), 0);
    EXPECT_EQ(contar("fiscal_arqlf", "PRNF = 18"), 0);
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol", "QTD_VOL = 3"), 0);
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 382);
    EXPECT_EQ(posicao(6260), 382);
}

// A writer of the conclusion that fails is reported under its own code and name, and the
// conclusion writes nothing.
struct FalhaEscritor {
    // One writer of the conclusion: the table whose statement is refused and the code and name the
    // report must carry. The event defaults to INSERT; the writers that move existing rows set
    // UPDATE.
    const char* nome;
    const char* tabela;  // its insert (or update) refused
    const char* codigo;
    const char* procedimento;
    const char* evento = "INSERT";
};

// GoogleTest finds this overload by its name and signature and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const FalhaEscritor& c, std::ostream* os)
{
    *os << c.nome;
}

class FalhaEscritorRemessa : public ConclusaoRemessa, public ::testing::WithParamInterface<FalhaEscritor> {};

// Runs the same check for each writer: refuse its statement, confirm the conclusion, and expect
// the report under that writer's code with nothing kept. The last three checks cover the protocol,
// the pre-note and a dispatch, whichever writer it was that failed.
TEST_P(FalhaEscritorRemessa, IsReportedUnderTheWritersOwnCode)
{
    const FalhaEscritor& c = GetParam();
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    executar(QStringLiteral("CREATE TRIGGER escritor_preso BEFORE %1 ON %2 FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'")
                 .arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.tabela)));
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS escritor_preso"); }
    } remover;
    // The count is taken after the screen is prepared and compared after the failure, so protocols
    // already in the test data don't matter.
    const long long rmxAntes = contar("derec_rmx");
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperarRelatorioErro(1, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
    EXPECT_THROW(clicar(t, QStringLiteral("BtConcluir")), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmx"), rmxAntes);
    EXPECT_EQ(contar("fiscal_arqlf", "PRNF = 18"), 0);
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 382);
}

// The expected names are compared as they stand, including the blank at the end of two of them.
// The two UPDATE cases for unit positions and records share a procedure name and differ in their
// code alone. The lambda uses the case's name as the test's name, so each name has to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Escritores, FalhaEscritorRemessa,
    ::testing::Values(
        FalhaEscritor{"Protocol", "DEREC_RMX", "Y-0085-00035", "GRAVAR_DEREC_RMX"},
        FalhaEscritor{"ProtocolItems", "DEREC_RMX_RELDADOS", "Y-0085-00036", "GRAVAR_DEREC_RMX_RELDADOS"},
        FalhaEscritor{"ProtocolPosition", "DEREC_RMX_POSICAO", "Y-0085-00038", "GRAVAR_DEREC_RMX_POSICAO"},
        FalhaEscritor{"Transport", "FISCAL_ARQLF_TRANSP", "Y-0085-00059", "GRAVAR_FISCAL_ARQLF_TRANSP"},
        FalhaEscritor{"Carrier", "fiscal_arqlf_transp_portador", "Y-0085-00060", "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR"},
        FalhaEscritor{"ExitControl", "fiscal_arqlf_transp_ctrls", "Y-0085-00061", "GERAR_PARCELA"},
        FalhaEscritor{"PreNote", "fiscal_arqlf", "Y-0085-00040", "GRAVAR_FISCAL_ARQLF"},
        FalhaEscritor{"Volume", "fiscal_arqlf_transp_vol", "D131075", "GRAVAR_FISCAL_ARQLF_TRANSP_VOL "},
        FalhaEscritor{"Reference", "fiscal_arqlf_ref_prnf", "Y243037", "GRAVAR_FISCAL_ARQLF_RFE_PRNF "},
        FalhaEscritor{"UnitPositions", "os_arquivo_posicao", "Y-0085-00019", "GRAVAR_OS_ARQUIVO_POSICAO", "UPDATE"},
        FalhaEscritor{"Records", "os_ctrlepf", "Y-0085-00018", "GRAVAR_OS_ARQUIVO_POSICAO", "UPDATE"},
        FalhaEscritor{"Dispatches", "os_ctrlepf_envio", "Y-0085-00033", "GRAVAR_OS_CTRLEPF_ENVIO", "UPDATE"}),
    [](const ::testing::TestParamInfo<FalhaEscritor>& i) { return std::string(i.param.nome); });

// The delivery kind's choice reads its code under its own error code and reported name.
TEST_F(ConclusaoRemessa, TheDeliveryKindsChoiceIsReportedUnderItsOwnCode)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "60");
    clicar(t, QStringLiteral("BTENVIO"));
    escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
    // The code table is renamed after the list has been opened, so that the lookup behind the
    // choice fails, not the opening of the screen. Renaming is not undone by a rollback in MySQL,
    // which is why the destructor below names the table back.
    executar("RENAME TABLE ztr_protocolo_envio_tipoentrega TO ztr_protocolo_envio_tipoentrega_fora");
    struct Restaurar {
        ~Restaurar() { executar("RENAME TABLE ztr_protocolo_envio_tipoentrega_fora TO ztr_protocolo_envio_tipoentrega"); }
    } restaurar;
    mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0085-00051"), QStringLiteral("CMBTIPO_ENTREGA_Click "));
    EXPECT_THROW(escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS")), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
}

// Dispatch 61 is moved to 383 behind the screen's back, as if it had been remitted elsewhere. The
// conclusion stops with the status message, and dispatch 60, which was still free, must not be
// moved either: the dispatches go together or not at all.
TEST_F(ConclusaoRemessa, ADispatchTakenMeanwhileStopsTheWholeConclusion)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
    executar("UPDATE os_ctrlepf_envio SET SPS = 383 WHERE NR_ENVIO = 61");
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmx", "IDtRMX = 3 AND SPS = 470"), 0);
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 382);
}

// The remittance of the dispatches 60 and 61 to OFICINA BETA as its conclusion receives it, its
// work items staged: the three units of the two dispatches.
external_repair::ConclusaoRemessa remessaDe60e61()
{
    using namespace external_repair;
    // Builds the input of CONCLUIR_REMESSA without the screen. The lines are staged first because
    // the conclusion finds them by the run's number. Each dispatch is given with the volumes it is
    // expected to have, 2 for 60 and 1 for 61, which must agree with the stored rows. Fields not
    // set here keep the struct's defaults.
    const ContextoRemessa contexto{"960", "N", "SP", "SP", "3", "1"};
    external_repair::ConclusaoRemessa c;
    c.PSE = QStringLiteral("653");
    c.unidades = {{"MB-100", "PN-B1", "6260", "26900", "", ""},
                  {"MB-100", "PN-B1", "6261", "26900", "", ""},
                  {"MB-100", "PN-B1", "6262", "26900", "", ""}};
    c.IDRMX = GRAVAR_ZXTEMP_RMX_CTRLEPF(c.unidades, contexto);
    c.CRS = QStringLiteral("960");
    c.envios = {{60, "2"}, {61, "1"}};
    return c;
}

// Another workstation's remittance of the dispatches 60 and 61, as its conclusion writes it.
void outraEstacaoRemete(long long& protocolo)
{
    // The staging happens before the guarded step and the conclusion inside it. The protocol's
    // number comes back through the reference because the fatal assertion below needs a function
    // that returns nothing.
    const external_repair::ConclusaoRemessa c = remessaDe60e61();
    ASSERT_TRUE(core::PASSO_GUARDADO([&] { protocolo = external_repair::CONCLUIR_REMESSA(c).RMX; }));
}

TEST_F(ConclusaoRemessa, DispatchesAnotherWorkstationRemitsAfterTheyWereListedAreNotRemittedTwice)
{
    // the other workstation concludes between this one's list and its conclusion: already
    // committed, or still writing while this one concludes; each way, round after round
    suporte::emRodadas(3, [&](int rodada, bool aoMesmoTempo) {
        // Each pass begins by putting the dispatches, their records and the unit positions back to
        // waiting, since the pass before has remitted them. The three tables must agree, or the
        // conclusion would refuse for a reason other than the one tested.
        executar("UPDATE os_ctrlepf_envio SET SPS = 382 WHERE NR_ENVIO IN (60, 61)");
        executar("UPDATE os_ctrlepf SET SPS = 382, NR_RMT = NULL WHERE NR_ENVIO IN (60, 61)");
        executar("UPDATE os_arquivo_posicao SET SPS = 382 WHERE NR_OS IN (6260, 6261, 6262)");
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
        const long long protocolos = contar("derec_rmx");
        // Stays 0 if the other workstation's conclusion fails, so the query for its protocol below
        // would then find no row.
        long long outro = 0;
        mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(
            aoMesmoTempo, [&] { outraEstacaoRemete(outro); }, [&] { clicar(t, QStringLiteral("BtConcluir")); });
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("derec_rmx"), protocolos + 1) << "the other workstation's protocol alone";
        EXPECT_EQ(contar("derec_rmx_reldados", "OS_ADECLI = 6260 AND RMX = ?", {outro}), 1);
        // Each pass adds one row for order 6260, and each round has two passes, the sequential one
        // first. Round 1 therefore expects 1 and then 2 rows, round 2 expects 3 and then 4. A unit
        // remitted twice would push the count above this.
        EXPECT_EQ(contar("derec_rmx_reldados", "OS_ADECLI = 6260"), rodada * 2 - (aoMesmoTempo ? 0 : 1));
        EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 383);
    });
}

// A unit another workstation takes out of a dispatch (M01-ALTERAR ENVIO) after this screen staged
// the remittance at ENVIAR: the conclusion reads the dispatches and their live records under lock
// and refuses, saying what changed, with nothing written; the unit is not shipped on paper while it
// waits in the house. Committed before the conclusion, or still being written while it runs. A
// unit out of a normal packing takes its volume with it and the last unit out ends its dispatch,
// which the conclusion refuses for that alone; a grouped packing keeps its one volume, so there the
// staged units compared with the live ones are all that stops the conclusion.
TEST_F(ConclusaoRemessa, AUnitTakenOutOfItsDispatchAfterStagingStopsTheConclusion)
{
    // A case gives the packing and volumes to start from, the record to take out and the part of
    // the refusal that says what changed. Dispatch 60 holds records 8260 and 8261, dispatch 61
    // holds 8262 alone.
    struct Caso {
        const char* nome;
        int embalagem;       // the dispatches' packing: 1 normal (a volume a unit), 2 grouped
        int volumes60;       // dispatch 60's volumes (61's: 1)
        long long registro;  // what the other workstation takes out
        const char* mudou;   // what the refusal names
    } casos[] = {
        {"one of the two units of dispatch 60", 1, 2, 8261,
         "O ENVIO NR >>>> 60 TEM AGORA 1 VOLUME(S), A TELA PREPAROU 2; A OS 6261 SAIU DO ENVIO NR >>>> 60"},
        {"the only unit of dispatch 61, which ends with it", 1, 2, 8262,
         "O ENVIO NR >>>> 61 NÃO EXISTE MAIS; A OS 6262 SAIU DO ENVIO NR >>>> 61"},
        {"one of the two units of dispatch 60 in one grouped volume, which stays", 2, 1, 8261,
         "A OS 6261 SAIU DO ENVIO NR >>>> 60"},
    };
    for (const Caso& c : casos) {
        for (const bool aoMesmoTempo : {false, true}) {
            // each case apart: one that stops on a box the script did not expect leaves the others to run
            caso(std::string(c.nome) + (aoMesmoTempo ? " at the same moment" : " one after the other"), [&] {
                // The rows are replaced as a whole because an earlier case may have changed a
                // dispatch's volumes or ended it. The records and positions are then restored as
                // well, so each case starts from two dispatches with three waiting units.
                executar(QStringLiteral("REPLACE INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, "
                                        "cTP, IDtCTRLS, IDtEMB, QTD_VOL, TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
                                        "(60, 1, 4, 960, 1, 2, 500, 2, %1, %2, 1, 7, '2026-12-14', '10:00:00', 382, 'E'), "
                                        "(61, 1, 4, 960, 1, 2, 500, 2, %1, 1, 1, 7, '2026-12-15', '10:00:00', 382, 'E')")
                             .arg(c.embalagem)
                             .arg(c.volumes60));
                executar("UPDATE os_ctrlepf SET NR_ENVIO = 60, SPS = 382, cCSF = 1 WHERE NR_CTRLEPF = 8261");
                executar("UPDATE os_ctrlepf SET NR_ENVIO = 61, SPS = 382, cCSF = 1 WHERE NR_CTRLEPF = 8262");
                executar("UPDATE os_arquivo_posicao SET SPS = 382 WHERE NR_OS IN (6261, 6262)");
                CTRLEPROD_FRMCTRLEPF_REMESSA& t = prepararConclusao();
                // Counts of the four tables a conclusion would add to, taken after the screen has
                // staged its lines and before either workstation acts. They must be the same at
                // the end.
                const long long protocolos = contar("derec_rmx");
                const long long remessas = contar("os_ctrlepf_rmt");
                const long long prenotas = contar("fiscal_arqlf");
                const long long volumes = contar("fiscal_arqlf_transp_vol");
                // The user still confirms first; the comparison with the stored dispatches comes
                // after the answer. In the first case the volumes of 60 fell from 2 to 1 and order
                // 6261 left, so both changes are named. In the grouped case the one volume stays,
                // and the unit is the only change to name.
                mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
                mensagens.esperar(QStringLiteral("REMESSA CTRLEPF - OS ENVIOS MUDARAM DESDE QUE ESTA TELA PREPAROU A "
                                                 "REMESSA: %1 - NADA FOI GRAVADO: TECLE ABORTAR E ESCOLHA OS ENVIOS DE NOVO")
                                      .arg(QString::fromUtf8(c.mudou)),
                                  EXCLAMACAO, QStringLiteral("ATENÇÃO"));
                suporte::aoRedor(
                    aoMesmoTempo,
                    [&] {
                        services::EXCLUIR_ENVIO_CTRLEPF(QStringLiteral("M01-ALTERAR ENVIO"), c.registro);
                    },
                    [&] { clicar(t, QStringLiteral("BtConcluir")); });
                EXPECT_TRUE(mensagens.consumido());
                EXPECT_EQ(contar("derec_rmx"), protocolos);
                EXPECT_EQ(contar("os_ctrlepf_rmt"), remessas);
                EXPECT_EQ(contar("fiscal_arqlf"), prenotas);
                // The order's number is the record's less 2000: record 8261 is order 6261.
                EXPECT_EQ(contar("derec_rmx_reldados", "OS_ADECLI = ?", {c.registro - 2000}), 0);
                EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 60), 382);
                EXPECT_EQ(status("os_ctrlepf", "NR_CTRLEPF", 8260), 382) << "the unit that stayed waits as it did";
                // The conclusion must not have put a remittance number on the units that remained
                // either.
                EXPECT_EQ(contar("os_ctrlepf", "NR_RMT IS NOT NULL AND NR_ENVIO IN (60, 61)"), 0);
                EXPECT_EQ(contar("fiscal_arqlf_transp_vol"), volumes) << "no volume of a pre-note";
                EXPECT_EQ(contar("zxtemp_rmx_ctrlepf", "IDrmx = ? AND SIT_REG = 'E'", {t.legenda("LBLIDRMX")}), 1)
                    << "the staged lines stay for ABORTAR";
            });
        }
    }
}

// Dispatch 64 holds a product without a sending value. It can be staged and its delivery kind
// chosen, but pressing "Concluir" is refused with the product's code. No confirmation is expected
// in the script, so the value is checked before the user is asked.
TEST_F(ConclusaoRemessa, AProductWithoutSendingValueIsRefused)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "64");
    clicar(t, QStringLiteral("BTENVIO"));
    escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
    mensagens.esperar(
        QStringLiteral("PRODUTO SEM VALOR DE ENVIO - POR FAVOR ATUALIZE O VALOR DO PRODUTO NA TABELA O "
                       "PRODUTO CODPROD >> 26901"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", 64), 382);
}

TEST_F(ConclusaoRemessa, AGroupedPackingInOneVolumeListsEveryUnitUnderItsSeal)
{
    using namespace external_repair;
    external_repair::ConclusaoRemessa c = remessaDe60e61();
    // The input is made for normal packing and then changed to the grouped one with a single
    // volume for its three units.
    c.IDtEMB = QStringLiteral("2");
    c.QTD_VOL = QStringLiteral("1");
    RemessaConcluida feito;
    ASSERT_TRUE(core::PASSO_GUARDADO([&] { feito = CONCLUIR_REMESSA(c); }));
    // The seal has no direct link to the pre-note, so the query goes from the seal to its volume,
    // on to the transport, and there to the note's number.
    db::Recordset lacre = consultar(
        "SELECT L.* FROM fiscal_arqlf_transp_vol_lacres AS L "
        "JOIN fiscal_arqlf_transp_vol AS V ON V.IDvolume = L.IDvolume "
        "JOIN fiscal_arqlf_transp AS T ON T.IDTransp = V.IDtransp WHERE T.NR_FISCAL = ?",
        {feito.NR_FISCAL});
    ASSERT_FALSE(lacre.eof());
    EXPECT_EQ(lacre["VOL_NF"].textoBruto(), "001");
    EXPECT_EQ(lacre["VOL_TOTAL"].textoBruto(), "001");
    // One seal covers the single volume and lists the three units below it, each as an 'OS'
    // detail. The volume's numbers are padded to three digits, so it is 001 of 001.
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol_lacres_detalhe", "IDLACRE = ? AND CTRL = 'OS'", {lacre["IDlacre"]}), 3);
    lacre.moveNext();
    EXPECT_TRUE(lacre.eof());
}

// The pre-note's destination compares the issuer's and the supplier's states as texts: equal
// (two empty ones too) is an operation within the state, as the staged lines' CFOP 5915 says.
TEST_F(ConclusaoRemessa, ThePreNotesDestinationComparesTheTwoStatesAsTheyStand)
{
    using namespace external_repair;
    struct Caso {
        const char* origem;
        const char* destino;
        long long idDest;
    };
    // Destination 1 means within the state and 2 another state. A supplier without a state counts
    // as different from SP and gives 2, while two empty states are equal and give 1.
    for (const Caso& caso : {Caso{"SP", "SP", 1}, Caso{"SP", "RJ", 2}, Caso{"SP", "", 2}, Caso{"", "", 1}}) {
        SCOPED_TRACE(std::string(caso.origem) + "/" + caso.destino);
        // The conclusion of the previous case has moved these rows, so they go back to waiting;
        // otherwise the next conclusion would refuse the dispatches as already taken.
        executar("UPDATE os_ctrlepf_envio SET SPS = 382 WHERE NR_ENVIO IN (60, 61)");
        executar("UPDATE os_ctrlepf SET SPS = 382, NR_RMT = NULL WHERE NR_ENVIO IN (60, 61)");
        executar("UPDATE os_arquivo_posicao SET SPS = 382 WHERE NR_OS IN (6260, 6261, 6262)");
        external_repair::ConclusaoRemessa c = remessaDe60e61();
        // The states are changed after the staging, which used SP for both, so what is compared
        // here is the note's destination and not the CFOP of the staged lines.
        c.UF_Orig = QString::fromLatin1(caso.origem);
        c.UF_Dest = QString::fromLatin1(caso.destino);
        RemessaConcluida feito;
        ASSERT_TRUE(core::PASSO_GUARDADO([&] { feito = CONCLUIR_REMESSA(c); }));
        EXPECT_EQ(consultar("SELECT idDest FROM fiscal_arqlf WHERE NR_FISCAL = ?", {feito.NR_FISCAL})["idDest"].inteiro(),
                  caso.idDest);
    }
}

}  // namespace

namespace {

// Starts each test with a remittance already concluded, made through the procedures and without
// the screen, so that the maintenance processes have a protocol to show, reprint or reverse.
class ManutencaoRemessa : public ConclusaoRemessa {
protected:
    // Dispatches 60 and 61 concluded into one remittance (its numbers in `feito`).
    void SetUp() override
    {
        // The base set-up comes first because the staging and the conclusion need its database and
        // session.
        ConclusaoRemessa::SetUp();
        using namespace external_repair;
        std::vector<UnidadeRemessa> unidades = {{"MB-100", "PN-B1", "6260", "26900", "", ""},
                                                {"MB-100", "PN-B1", "6261", "26900", "", ""},
                                                {"MB-100", "PN-B1", "6262", "26900", "", ""}};
        external_repair::ConclusaoRemessa c;
        c.PSE = QStringLiteral("653");
        c.IDRMX = GRAVAR_ZXTEMP_RMX_CTRLEPF(unidades, {"960", "N", "SP", "SP", "3", "1"});
        c.CRS = QStringLiteral("960");
        c.PRNF = QStringLiteral("18");
        c.MODFRETE = QStringLiteral("1");
        c.IDtEMB = QStringLiteral("1");
        c.QTD_VOL = QStringLiteral("3");
        c.unidades = unidades;
        // The volumes given for the two dispatches, 2 and 1, add up to the 3 in QTD_VOL, and the
        // units listed above are the live ones of both. The conclusion compares them with the
        // stored rows before it writes.
        c.envios = {{60, "2"}, {61, "1"}};
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with empty numbers in feito.
        ASSERT_TRUE(core::PASSO_GUARDADO([&] { feito = CONCLUIR_REMESSA(c); }));
    }

    // The screen switched by its pop-up menu entry, the process chosen and the protocol typed.
    CTRLEPROD_FRMCTRLEPF_REMESSA& abrirManutencao(const char* entrada, const char* processo, const QString& numero)
    {
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
        // The menu entry is set before the right click that opens the menu, because the menu takes
        // its answer as it appears. Only then is the maintenance process in the list, and the
        // Enter key in the number field loads the protocol.
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QString::fromLatin1(entrada));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        return t;
    }

    // The numbers of the concluded remittance: its protocol (RMX), its pre-note (NR_FISCAL) and
    // its record (NR_RMT). Tests pass them to the screen and to their queries, and one test
    // replaces them after a new conclusion.
    RemessaConcluida feito;
};

TEST_F(ManutencaoRemessa, TheMenuSwitchesToMaintenanceAndShowsTheProtocol)
{
    // The company's name is published through the main screen's session, since the issuer shown
    // for a protocol is taken from there and not from a table.
    core::Sessao sessao = core::SESSAO();
    sessao.EMPRESA = QStringLiteral("MERIDANO SERVICOS LTDA");
    Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(sessao);
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9664-REIMPRIMIR ETIQUETAS", QString::number(feito.RMX));
    EXPECT_EQ(t.legenda("LBLPRC"), "30196");
    EXPECT_EQ(t.legenda("LBLMDADOS"), "CMER-REMESSA");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), QString::number(feito.NR_FISCAL));
    EXPECT_EQ(t.legenda("LBLNR_RMT"), QString::number(feito.NR_RMT));
    EXPECT_EQ(t.legenda("LBLQTD_VOL"), "3") << "the volumes of the protocol's own pre-note";
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "3");
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "300,00") << "the totals of the protocol's pre-note";
    EXPECT_EQ(t.legenda("LBLvTotICMS"), "0,00");
    EXPECT_EQ(t.legenda("LBLIBM"), "");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "0,00") << "no receivable bills the pre-note";
    // the transport page: the volume group of the protocol's own pre-note
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
    EXPECT_TRUE(t.FRATRANSPORTADORA->isVisibleTo(&t));
    // The header and one volume group. The fatal assertion protects the reads of row 1 below.
    ASSERT_EQ(t.GRIDESPECIEVOL->Rows(), 2);
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(0, 2), "QTDE");
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(1, 2), "3");
    // In maintenance the item grid has another layout than for a new remittance: the order stands
    // in column 7 here and in column 5 there, so column numbers cannot be carried over between the
    // two modes.
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 7), (QStringList{"6260", "6261", "6262"}));
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 9), (QStringList{"P6260", "P6261", "P6262"}));
    EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
    EXPECT_EQ(t.BTREIMPRIMIR->toolTip(), "REIMPRIMI O DOCUMENTO SELECIONADO");
    EXPECT_TRUE(t.BTCANCELAR->isVisibleTo(&t));
    // the issuer and the recipient of the protocol's pre-note, as a new remittance shows them
    EXPECT_EQ(t.legenda("LBLUF_Dest"), "SP") << "the state of the city of its postal code's district";
    EXPECT_EQ(t.legenda("LBLTPRS_EMITENTE"), "EMPRESA");
    EXPECT_EQ(t.legenda("LBLTPRS_DESTINATARIO"), "FORNECEDOR");
    EXPECT_EQ(t.legenda("LBLEMITENTE"), "MERIDANO SERVICOS LTDA") << "the main window's company";
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "OFICINA BETA");
    EXPECT_EQ(t.legenda("LBLPARTCOD"), "N");
}

// The transport page of a protocol shown in maintenance gives the words of its own pre-note's
// transport (freight mode, freight account, exit control, collection, carrier), whatever a
// remittance shown before on the screen left there.
TEST_F(ManutencaoRemessa, TheTransportPageShowsThePreNotesOwnTransport)
{
    // The conclusion in SetUp is given neither a carrier nor an exit control, so the transport's
    // codes are set here to values whose words are in the code tables.
    executar("UPDATE fiscal_arqlf_transp SET cTP = 500, cFrete = 2 WHERE NR_FISCAL = ?", {feito.NR_FISCAL});
    executar("UPDATE fiscal_arqlf_transp_ctrls AS C JOIN fiscal_arqlf_transp AS T ON T.IDTransp = C.IDTransp "
             "SET C.IDtCTRLS = 2, C.TTCM = 1 WHERE T.NR_FISCAL = ?",
             {feito.NR_FISCAL});
    // The steps of abrirManutencao are written out because the old texts have to be placed between
    // opening the screen and loading the protocol.
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    // what a remittance the customer fetched left on the page
    const std::pair<const char*, const char*> antes[] = {
        {"LBLMODALIDADE_FRETE", "SEM FRETE"}, {"LBLIDtCTRLS", "3"}, {"LBLTIPO_CTRLS", "CM-COLETA MATERIAL"},
        {"LBLTRANSPORTADORA", "RETIRA NO LOCAL"}, {"LBLcTP", ""}, {"LBLNOME_FRETE", ""}};
    for (auto [nome, texto] : antes) t.definirLegenda(QString::fromLatin1(nome), QString::fromUtf8(texto));
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_REIMPRIMIR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9664-REIMPRIMIR ETIQUETAS"));
    digitar(t, QStringLiteral("TXTNUMERO"), QString::number(feito.RMX));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // Each of these differs from what was left on the page or was empty before, so a label the
    // loading forgets to write would show its old text and fail.
    const std::pair<const char*, const char*> depois[] = {{"LBLMODFRETE", "1"},
                                                          {"LBLMODALIDADE_FRETE", "POR CONTA DO DESTINATARIO"},
                                                          {"LBLcFRETE", "2"},
                                                          {"LBLNOME_FRETE", "FOB"},
                                                          {"LBLIDtCTRLS", "2"},
                                                          {"LBLTIPO_CTRLS", "EM-ENTREGA MATERIAL"},
                                                          {"LBLTTCM", "1"},
                                                          {"LBLTIPO_COLETA", "01-COLETA AUTOMATICA-PROGRAMADA POR CLIENTE"},
                                                          {"LBLcTP", "500"},
                                                          {"LBLTRANSPORTADORA", "TRANSPORTES RAPIDOS"}};
    for (auto [nome, texto] : depois) EXPECT_EQ(t.legenda(QString::fromLatin1(nome)), QString::fromUtf8(texto)) << nome;
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
    EXPECT_TRUE(t.FRATRANSPORTADORA->isVisibleTo(&t));
    EXPECT_TRUE(t.LBLcTP->isVisibleTo(&t));
    EXPECT_FALSE(t.FRACOLETA->isVisibleTo(&t)) << "a delivered exit, no collection";
}

// The transport page lists the live volume groups of the pre-note's transport row: a group the
// family cancelled ('X') beside it is not shown.
TEST_F(ManutencaoRemessa, TheTransportPageListsOnlyTheLiveVolumeGroups)
{
    executar(
        "INSERT INTO fiscal_arqlf_transp_vol (IDtransp, IDtEMB, QTD_VOL, SIT_REG) "
        "SELECT T.IDTransp, 1, 7, 'X' FROM fiscal_arqlf_transp AS T WHERE T.NR_FISCAL = ?",
        {feito.NR_FISCAL});
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9664-REIMPRIMIR ETIQUETAS", QString::number(feito.RMX));
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
    // The added group has 7 volumes and is cancelled, so the column shows the live 3 alone and not
    // a second row or a sum of 10.
    EXPECT_EQ(coluna(*t.GRIDESPECIEVOL, 2), QStringList{"3"});
}

// The item grid of a concluded remittance fills every column its reader gives: besides the
// protocol's own item, the product's sector, the party of the pre-note (its kind, the customer
// row of its code), the entry invoice's date and value and the divergent part number of the
// unit's restriction; an item whose order has no row keeps its order number.
TEST_F(ManutencaoRemessa, TheItemGridShowsSectorPartyEntryInvoiceAndDivergentPartNumber)
{
    executar("UPDATE sis_produto SET cSetor = 41 WHERE CODPROD = 26900");
    // Two rows share the sector's code and the cancelled one comes first, so a reader that takes
    // the first row without looking at its state would show "SETOR ANTIGO". The restriction rows
    // below are built the same way.
    executar("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SIT_REG) VALUES "
             "(41, 'SETOR ANTIGO', 'X'), (41, 'BANCADA ELETRONICA', 'E')");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES "
             "(71, 6261, 'PN-VELHO', 'X'), (72, 6261, 'PN-DIVERGE', 'E')");
    // the remittance stores no entry invoice on its items; a protocol item that carries one
    executar("UPDATE derec_rmx_reldados SET DT_NFE = '2026-11-30', vNFe = 12345.5 WHERE RMX = ? AND ITEM = 1",
             {feito.RMX});
    // Without its order row, unit 6262 must still be listed. Its order number comes from the
    // protocol's item, and only the column read from the order is empty.
    executar("DELETE FROM OS WHERE NR_OS = 6262");
    // The customer's class decides which name is shown: class 1 gives the company name, class 4
    // the branch name, and a row without a class gives none. Each row holds both names, so using
    // the wrong one would be noticed.
    executar("INSERT INTO sis_rs_cliente (CRS, IDcRS, NOME_FILIAL, RAZAO_SOCIAL, SIT_REG) VALUES "
             "(9601, 1, 'FILIAL NORTE', 'CLIENTE MATRIZ', 'E'), (9602, 4, 'FILIAL SUL', 'CLIENTE SUL', 'E'), "
             "(9603, NULL, 'SEM', 'SEM CLASSE', 'E')");

    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9663-REIMPRIMIR PROTOCOLO RMX", QString::number(feito.RMX));
    // The header and three units; a join that finds several rows for one unit would raise this
    // count.
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 4);
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 12), (QStringList{"BANCADA ELETRONICA", "BANCADA ELETRONICA", "BANCADA ELETRONICA"}));
    // Dates are shown as day/month/year and amounts with a dot for the thousands and a comma for
    // the decimals; Null becomes an empty cell, not a zero.
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 23), (QStringList{"30/11/2026", "", ""}));
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 24), (QStringList{"12.345,50", "", ""}));
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 31), (QStringList{"", "PN-DIVERGE", ""})) << "the live restriction's";
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 7), (QStringList{"6260", "6261", "6262"}));
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 9), (QStringList{"P6260", "P6261", ""})) << "6262 has no order row";
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 15), (QStringList{"", "", ""})) << "the supplier's type 4 has no word";

    // the party of the pre-note, as the screen reads the protocol it loaded
    struct Caso {
        const char* quem;
        const char* IDtRS;  // nullptr: Null
        long long CRS;
        const char* tipo;
        const char* nome;
    };
    // The kind's word depends on IDtRS: 1, 2, 3 and 10 have one, other values and Null give an
    // empty text. The name is looked up by the code in CRS whatever the kind is, so "another type"
    // still shows the customer's name, and a code without a customer row shows none.
    const Caso casos[] = {
        {"a customer", "1", 9601, "CLIENTE", "CLIENTE MATRIZ"},
        {"a sub-customer", "2", 9601, "SUBCLIENTE", "CLIENTE MATRIZ"},
        {"a supplier type", "3", 9601, "FORNECEDOR", "CLIENTE MATRIZ"},
        {"the company", "10", 9601, "EMPRESA", "CLIENTE MATRIZ"},
        {"another type", "5", 9601, "", "CLIENTE MATRIZ"},
        {"no type", nullptr, 9601, "", "CLIENTE MATRIZ"},
        {"a branch row", "1", 9602, "CLIENTE", "FILIAL SUL"},
        {"a row of no class", "1", 9603, "CLIENTE", ""},
        {"no customer row", "1", 9699, "CLIENTE", ""},
    };
    for (const Caso& c : casos) {
        executar("UPDATE fiscal_arqlf SET IDtRS = ?, CRS = ? WHERE NR_FISCAL = ?",
                 {c.IDtRS ? Valor(QString::fromLatin1(c.IDtRS)) : Valor(), c.CRS, feito.NR_FISCAL});
        // The reader is called directly after each update, so the cases need no new loading of the
        // screen.
        const auto itens = external_repair::ITENS_PROTOCOLO(t.legenda("LBLRMX").toLongLong());
        ASSERT_EQ(itens.size(), 3u) << c.quem;
        EXPECT_EQ(itens[0].celulas()[15], QString::fromLatin1(c.tipo)) << c.quem;
        EXPECT_EQ(itens[0].celulas()[16], QString::fromLatin1(c.nome)) << c.quem;
    }
    // a protocol without its pre-note's link shows no party
    executar("DELETE FROM fiscal_arqlf_arqsaida WHERE RMX = ?", {feito.RMX});
    // The party is reached through the link between protocol and pre-note, so without the link
    // both of its columns are empty. The three items and their sector don't depend on it and must
    // still be there.
    const auto sem = external_repair::ITENS_PROTOCOLO(feito.RMX);
    ASSERT_EQ(sem.size(), 3u);
    EXPECT_EQ(sem[0].celulas()[15], "");
    EXPECT_EQ(sem[0].celulas()[16], "");
    EXPECT_EQ(sem[0].celulas()[12], "BANCADA ELETRONICA");
}

// The protocol's party flag, the nature of its operation and the first receivable billing its
// pre-note (without them: an empty flag and "0,00", see above).
TEST_F(ManutencaoRemessa, ShowsThePartyFlagTheOperationAndTheReceivableOfThePreNote)
{
    executar("UPDATE fiscal_arqlf SET CNOP = '3' WHERE NR_FISCAL = ?", {feito.NR_FISCAL});
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('N', 960)");
    executar("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (7850, ?)", {feito.NR_FISCAL});
    // Two invoices hang from one billing, with the higher number inserted first. The receivable of
    // invoice 7851 is expected, 1234.50, though its own number 7862 is the higher of the two:
    // "first" goes by the invoice's number, not by the order of insertion or the receivable's
    // number.
    executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat) VALUES (7850, 7852), (7850, 7851)");
    executar("INSERT INTO fin_receita (NR_RECEITA, nFAT, vRECEITA) VALUES (7861, 7852, 99), (7862, 7851, 1234.5)");
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9664-REIMPRIMIR ETIQUETAS", QString::number(feito.RMX));
    EXPECT_EQ(t.legenda("LBLIBM"), "N");
    EXPECT_EQ(t.legenda("LBLNATUREZA_OPERACAO"), "REMESSA PARA CONSERTO");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "1.234,50") << "the first receivable";
}

// The pre-note's kind and its specific operation show their codes beside their words, as a new
// remittance shows them: the words of a stored code are its code table's, none where the table
// has no row for it, and never the words a remittance shown before left there.
TEST_F(ManutencaoRemessa, ThePreNotesKindAndOperationShowTheirWords)
{
    const struct {
        const char* caso;
        long long PRNF, OFE;
        const char *nomePrenota, *operacao;
    } casos[] = {
        {"the remittance's kind and operation", 18, 37, "PRENOTA REMESSA CTRLEPF", "REMESSA PARA CONSERTO"},
        {"codes their tables do not hold", 98, 99, "", ""},
    };
    // The screen is opened in the first round and kept for the second, so the words of the first
    // pre-note are still there when codes without a row are loaded. Opening a new screen for each
    // case would hide a label that is not cleared.
    CTRLEPROD_FRMCTRLEPF_REMESSA* tela = nullptr;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar("UPDATE fiscal_arqlf SET PRNF = ?, OFE = ? WHERE NR_FISCAL = ?", {c.PRNF, c.OFE, feito.NR_FISCAL});
        const QString numero = QString::number(feito.RMX);
        if (!tela) {
            tela = &abrirManutencao("MNU_REIMPRIMIR", "9663-REIMPRIMIR PROTOCOLO RMX", numero);
        } else {
            escolherTexto(*tela, QStringLiteral("CMBSEL"), QStringLiteral("9663-REIMPRIMIR PROTOCOLO RMX"));
            digitar(*tela, QStringLiteral("TXTNUMERO"), numero);
            teclar(*tela, QStringLiteral("TXTNUMERO"), 13);
        }
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = *tela;
        ASSERT_EQ(t.legenda("LBLPROCESSO"), "SEL");
        EXPECT_EQ(t.legenda("LBLPRNF"), QString::number(c.PRNF));
        EXPECT_EQ(t.legenda("LBLNOME_PRENOTA"), QString::fromUtf8(c.nomePrenota));
        EXPECT_EQ(t.legenda("LBLOFE"), QString::number(c.OFE));
        EXPECT_EQ(t.legenda("LBLOPERACAO_ESPECIFICA"), QString::fromUtf8(c.operacao));
        // Cancelling takes the screen back to its start, where the process can be chosen again for
        // the next round.
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

// The pre-note page of a protocol shown in maintenance gives its own pre-note's document data
// (book and validity dates, series, model, situation, issuer, book kind, participant, type) and
// the protocol's process: never the defaults a new remittance shown before wrote there (today's
// dates), nor words beside a code they are not the words of. What the pre-note holds no value of
// reads empty.
TEST_F(ManutencaoRemessa, ThePreNotePageShowsThePreNotesOwnDocumentData)
{
    // The label list of a case may be shorter than that of another. The statement takes one
    // parameter: the pre-note's number for a linked protocol, the protocol's own number otherwise.
    struct Caso {
        const char* caso;
        bool ligada;  // the protocol linked to its pre-note
        const char* sql;
        std::vector<std::pair<const char*, const char*>> rotulos;
    };
    // The first case stores values that differ from the old page, such as series 7 against 1 and
    // the book kind "LIVRO DE ENTRADA" against "LIVRO DE SAIDA" for the same code, so the words
    // must be read again. The second has codes without words and Null columns, the third no
    // pre-note at all.
    const Caso casos[] = {
        {"the remittance's own codes",
         true,
         "UPDATE fiscal_arqlf SET DT_LDF = '2026-12-16', DT_VDF = '2031-12-21', Serie = '7', IDmDF = 55, "
         "IDSITDF = 1, IDF_EM = 0, TLDF = 1, cPART = '412', IDtPRNF = 2 WHERE NR_FISCAL = ?",
         {{"LBLDT_LDF", "2026-12-16"},
          {"LBLDT_VDF", "2031-12-21"},
          {"LBLSERIE", "7"},
          {"LBLIDmDF", "55"},
          {"LBLModDocFiscal", "Nota Fiscal Eletrônica-Nfe"},
          {"LBLIDsitdf", "1"},
          {"LBLSITUACAODOCFISCAL", "00-DOCUMENTO REGULAR"},
          {"LBLIDF_EM", "0"},
          {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
          {"LBLTLDF", "1"},
          {"LBLLDF", "LIVRO DE ENTRADA"},
          {"LBLcPART", "412"},
          {"LBLIDtPRNF", "2"},
          {"LBLIDtPSS", "31"},
          {"LBLTIPO_PROTOCOLO", "31-RMX-CTRLE PRODUÇÃO-EMBALAGEM-EXPEDIÇÃO"}}},
        {"other codes, and Null columns",
         true,
         "UPDATE fiscal_arqlf SET DT_LDF = NULL, DT_VDF = NULL, Serie = NULL, IDmDF = 0, IDSITDF = 2, "
         "IDF_EM = 1, TLDF = 9, cPART = NULL, IDtPRNF = NULL WHERE NR_FISCAL = ?",
         {{"LBLDT_LDF", ""},
          {"LBLDT_VDF", ""},
          {"LBLSERIE", ""},
          {"LBLIDmDF", "0"},
          {"LBLModDocFiscal", ""},
          {"LBLIDsitdf", "2"},
          {"LBLSITUACAODOCFISCAL", ""},
          {"LBLIDF_EM", "1"},
          {"LBLIDENTIFICA_EMITENTE", ""},
          {"LBLTLDF", "9"},
          {"LBLLDF", ""},
          {"LBLcPART", ""},
          {"LBLIDtPRNF", ""}}},
        {"a protocol without its pre-note",
         false,
         "UPDATE derec_rmx SET IDtPSS = NULL WHERE RMX = ?",
         {{"LBLDT_LDF", ""},
          {"LBLDT_VDF", ""},
          {"LBLSERIE", ""},
          {"LBLIDmDF", ""},
          {"LBLModDocFiscal", ""},
          {"LBLIDsitdf", ""},
          {"LBLSITUACAODOCFISCAL", ""},
          {"LBLIDF_EM", ""},
          {"LBLIDENTIFICA_EMITENTE", ""},
          {"LBLLDF", ""},
          {"LBLcPART", ""},
          {"LBLIDtPSS", ""},
          {"LBLTIPO_PROTOCOLO", ""}}},
    };
    // what a new remittance shown before on the screen left on the page: its defaults of today
    const std::pair<const char*, const char*> antes[] = {
        {"LBLDT_LDF", "2027-01-02"},       {"LBLDT_VDF", "2032-01-06"},
        {"LBLSERIE", "1"},                 {"LBLIDmDF", "55"},
        {"LBLModDocFiscal", "Nota Fiscal Eletrônica-Nfe"},
        {"LBLIDsitdf", "1"},               {"LBLSITUACAODOCFISCAL", "00-DOCUMENTO REGULAR"},
        {"LBLIDF_EM", "0"},                {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
        {"LBLTLDF", "1"},                  {"LBLLDF", "LIVRO DE SAIDA"},
        {"LBLcPART", "0"},                 {"LBLIDtPRNF", "2"},
        {"LBLIDtPSS", "31"},               {"LBLTIPO_PROTOCOLO", "31-RMX-CTRLE PRODUÇÃO-EMBALAGEM-EXPEDIÇÃO"},
        {"LBLIDtOFE", "2"},                {"LBLTIPO_OFE", "2-REMESSA DE  MERCADORIA P/CONSERTO"},
        {"LBLMOEDA", "REAL"},              {"LBLCFMO", "1,00"},
        {"LBLcMO", "1"}};
    CTRLEPROD_FRMCTRLEPF_REMESSA* tela = nullptr;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.ligada)
            executar(c.sql, {feito.NR_FISCAL});
        else {
            // The link's removal is not undone between the rounds, so a case without a pre-note
            // has to stay at the end of the table.
            executar("DELETE FROM fiscal_arqlf_arqsaida WHERE RMX = ?", {feito.RMX});
            executar(c.sql, {feito.RMX});
        }
        const QString numero = QString::number(feito.RMX);
        if (!tela) {
            tela = &abrirRemessa();
            menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_REIMPRIMIR"));
            clicarFundo(*tela, 2);
        }
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = *tela;
        // The old page is written again in each round, before the process is chosen, so that each
        // case has to replace or clear the same leftovers.
        for (auto [nome, texto] : antes) t.definirLegenda(QString::fromLatin1(nome), QString::fromUtf8(texto));
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9664-REIMPRIMIR ETIQUETAS"));
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(t.legenda("LBLPROCESSO"), "SEL");
        for (auto [nome, texto] : c.rotulos)
            EXPECT_EQ(t.legenda(QString::fromLatin1(nome)), QString::fromUtf8(texto)) << nome;
        // no currency and no kind of its operation on a stored pre-note
        for (const char* nome : {"LBLIDtOFE", "LBLTIPO_OFE", "LBLMOEDA", "LBLCFMO", "LBLcMO"})
            EXPECT_EQ(t.legenda(QString::fromLatin1(nome)), "") << nome;
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

// A reprint asks twice: first whether to prepare a label printer, then again with the name of the
// printer it found. The labels must match those of the conclusion, one job for each of the three
// units.
TEST_F(ManutencaoRemessa, ReprintsTheLabels)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9664-REIMPRIMIR ETIQUETAS", QString::number(feito.RMX));
    const QString titulo =
        QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - "
                       "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO, titulo, RESP_SIM);
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                       "ETIQ-EXP - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO, titulo, RESP_SIM);
    mensagens.esperar(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    for (const auto& d : impressoras.documentos()) EXPECT_EQ(d.impressora, "ETIQ-EXP");
    EXPECT_EQ(impressoras.documentos()[2].paginas[0].texto(7), "2:*P6262* | 18:PN-B1");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLPRC"), "30196") << "maintenance stays until the screen closes";
}

// A printout that fails, at the conclusion or on a reprint, is reported under the printout's own
// code and name (the label's, the protocol sheet's), not under the button that printed it; the
// remittance stays saved.
TEST_F(ManutencaoRemessa, AFailingLabelOrProtocolIsReportedUnderItsOwnCode)
{
    const QString etiqueta =
        QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");
    const QString relatorio = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
    struct Caso {
        const char* processo;
        QString pergunta, confirmacao, titulo, codigo, nome;
    };
    // The cases differ in which printout runs, in the texts of its two questions and in the code
    // and name expected. The button pressed is the same, so a report under the button's name would
    // fail both.
    const Caso casos[] = {
        {"9664-REIMPRIMIR ETIQUETAS",
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - APOS TECLE "
                        "SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ETIQ-EXP - "
                        "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
         etiqueta, QStringLiteral("Y-0085-00046"), QStringLiteral("IMPRIMIR_ETIQUETA_PRODUTO_REMESSA")},
        {"9663-REIMPRIMIR PROTOCOLO RMX",
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                        "PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
         QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA LASER-DEREC PARA "
                        "IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
         relatorio, QStringLiteral("Y-0085-00045"), QStringLiteral("DOCIMPR_RMX_RMT")},
    };
    core::INSTALAR_RELATORIO_ERROS();
    // The report's number goes on counting from one case to the next, so the second case expects
    // 2.
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.processo);
        // The printers are installed anew in each round because the previous one left them set to
        // fail, and the screen is opened before they are set to fail again.
        impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirManutencao("MNU_REIMPRIMIR", c.processo, QString::number(feito.RMX));
        impressoras.falharNovaPagina();
        impressoras.falharEscrita();
        mensagens.esperar(c.pergunta, SIM_NAO, c.titulo, RESP_SIM);
        mensagens.esperar(c.confirmacao, SIM_NAO, c.titulo, RESP_SIM);
        mensagens.esperarRelatorioErro(++nr, c.codigo, c.nome);
        testing::internal::CaptureStderr();
        EXPECT_THROW(clicar(t, QStringLiteral("BTREIMPRIMIR")), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mensagens.consumido());
        // The failed handler leaves this screen halfway, so it is closed and the next case goes
        // through the menu again.
        t.close();
    }

}

// Walks through the reversal and checks its three kinds of effect: the pre-note and the remittance
// record are cancelled and kept, the protocol and its items are deleted, and the dispatches,
// records and positions go back to waiting. The protocol's position row remains.
TEST_F(ManutencaoRemessa, ReversesTheRemittance)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", QString::number(feito.RMX));
    EXPECT_EQ(t.TABGERAL->TabCaption(CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA), "Estornar");
    // The button is hidden after the protocol is loaded and appears once a reason, a text and the
    // confirmation tick are given.
    EXPECT_FALSE(t.BTESTORNAR->isVisibleTo(&t));
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("REMESSA ERRADA"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("FORNECEDOR ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    ASSERT_TRUE(t.BTESTORNAR->isVisibleTo(&t));
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());

    db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE CTRL = 'RMX' AND NR_CTRL = ?", {feito.RMX});
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["PSE"].inteiro(), 9665);
    EXPECT_EQ(log["CES"].inteiro(), 4);
    // The log keeps a detail row for each deleted item of the protocol, three here, since the
    // items themselves are gone after the reversal.
    EXPECT_EQ(contar("sis_reg_estorno_detalhe", "NR_REGEST = ? AND TABELA = 'DEREC_RMX_RELDADOS'", {log["NR_REGEST"]}),
              3);
    EXPECT_EQ(contar("fiscal_arqlf", "NR_FISCAL = ? AND SPS = 900 AND SIT_REG = 'X'", {feito.NR_FISCAL}), 1);
    for (const char* tabela : {"derec_rmx", "derec_rmx_reldados", "derec_rmx_arqpedido"})
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "RMX = ?", {feito.RMX}), 0) << tabela;
    EXPECT_EQ(contar("derec_rmx_posicao", "RMX = ?", {feito.RMX}), 1) << "the position stays";
    EXPECT_EQ(contar("os_ctrlepf_rmt", "NR_RMT = ? AND SPS = 900 AND SIT_REG = 'X'", {feito.NR_RMT}), 1);
    for (long long r : {8260, 8261, 8262}) {
        EXPECT_EQ(status("os_ctrlepf", "NR_CTRLEPF", r), 382) << r;
        // nor does a record keep the number of the remittance it cancelled
        EXPECT_TRUE(coluna(r, "NR_RMT").ehNulo()) << r;
        EXPECT_TRUE(coluna(r, "DT_RMT").ehNulo()) << r;
        // The units go back to their own dispatches, 8262 to 61 and the other two to 60, so the
        // dispatches can be remitted again without being put together anew.
        EXPECT_EQ(coluna(r, "NR_ENVIO").inteiro(), r == 8262 ? 61 : 60) << "the dispatch stays";
    }
    for (long long os : {6260, 6261, 6262}) EXPECT_EQ(posicao(os), 382) << os;
    for (long long envio : {60, 61}) EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", envio), 382) << envio;
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
}

// Each step of the reversal that the server refuses is reported under its own code and name, and
// the reversal leaves nothing: the protocol, its pre-note and the units stay as the remittance left them.
struct FalhaEstornoRemessa {
    // One step of the reversal: the table and the kind of statement the server refuses, and the
    // code and name the report must carry.
    const char* tabela;
    const char* evento;
    const char* codigo;
    const char* procedimento;
};

void PrintTo(const FalhaEstornoRemessa& c, std::ostream* os)
{
    *os << c.tabela;
}

class EstornoRemessaQueFalha : public ManutencaoRemessa, public ::testing::WithParamInterface<FalhaEstornoRemessa> {};

// The refusal is limited to the inner block, so the checks after it run on a database that answers
// normally. They look at the pre-note, the remittance record, the log and the positions as well as
// the protocol, because a step that fails late must also undo the steps before it.
TEST_P(EstornoRemessaQueFalha, IsReportedUnderTheStepsOwnCodeAndReversesNothing)
{
    const FalhaEstornoRemessa& c = GetParam();
    core::INSTALAR_RELATORIO_ERROS();
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", QString::number(feito.RMX));
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("REMESSA ERRADA"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("FORNECEDOR ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    {
        const ctrlepf::BancoRecusa recusa(c.tabela, c.evento);
        mensagens.esperarRelatorioErro(1, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
        testing::internal::CaptureStderr();
        EXPECT_THROW(clicar(t, QStringLiteral("BTESTORNAR")), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmx", "RMX = ?", {feito.RMX}), 1);
    EXPECT_EQ(contar("fiscal_arqlf", "NR_FISCAL = ? AND SIT_REG = 'E'", {feito.NR_FISCAL}), 1);
    EXPECT_EQ(contar("os_ctrlepf_rmt", "NR_RMT = ? AND SIT_REG = 'E'", {feito.NR_RMT}), 1);
    EXPECT_EQ(contar("sis_reg_estorno", "CTRL = 'RMX' AND NR_CTRL = ?", {feito.RMX}), 0);
    for (long long os : {6260, 6261, 6262}) EXPECT_EQ(posicao(os), 383) << os;
}

// The last row expects the same code and name as the pre-note's: both cancellations are reported
// as one step. The cases have no name generator, so GoogleTest numbers them and PrintTo supplies
// the table's name.
INSTANTIATE_TEST_SUITE_P(
    Passos, EstornoRemessaQueFalha,
    ::testing::Values(FalhaEstornoRemessa{"sis_reg_estorno", "INSERT", "Y-0454-00042", "GRAVAR_REG_ESTORNO"},
                      FalhaEstornoRemessa{"sis_reg_estorno_detalhe", "INSERT", "Y-0454-00044", "GRAVAR_REG_ESTORNO"},
                      FalhaEstornoRemessa{"fiscal_arqlf", "UPDATE", "Y-0454-00040", "ESTORNAR_FISCAL_ARQLF"},
                      FalhaEstornoRemessa{"derec_rmx", "DELETE", "Y-0454-00026", "GRAVAR_DEREC_RMX_RELDADOS"},
                      FalhaEstornoRemessa{"os_arquivo_posicao", "UPDATE", "Y-0454-00033", "GRAVAR_OS_ARQUIVO_POSICAO"},
                      FalhaEstornoRemessa{"os_ctrlepf_rmt", "UPDATE", "Y-0454-00040", "ESTORNAR_FISCAL_ARQLF"}));

// A remittance has no link rows of its own: the dispatches keep their number and take the
// remittance's status, the records carry the remittance's number. The reversal, the report of
// dispatches and remittances and the record screen find the dispatches through the records.
TEST_F(ManutencaoRemessa, TheRemittanceIsFoundThroughItsRecords)
{
    for (long long envio : {60, 61}) {
        const db::Recordset d = consultar("SELECT SPS, NR_RMT FROM os_ctrlepf_envio WHERE NR_ENVIO = ?", {envio});
        EXPECT_EQ(d["SPS"].inteiro(), 383) << envio;
        EXPECT_TRUE(d["NR_RMT"].ehNulo()) << envio << ": the conclusion writes the dispatch's status only";
    }
    EXPECT_EQ(contar("os_ctrlepf_rmt_envio"), 0) << "no link rows";

    // the report of dispatches and remittances lists the remittance's units by its number
    external_repair::FiltroConsultaCtrlepf f;
    f.cREL = QStringLiteral("111");
    f.NR_RMT = QString::number(feito.NR_RMT);
    // The report may give several lines for one record, so each number is taken once and the list
    // is sorted before it is compared.
    QStringList registros;
    for (const external_repair::LinhaCtrlepf& l :
         external_repair::LISTAR_CTRLEPF(external_repair::ListaCtrlepf::EnvioRemessa, f, QDate(2026, 12, 17)).linhas)
        if (!registros.contains(l.celulas[2])) registros << l.celulas[2];
    registros.sort();
    EXPECT_EQ(registros, (QStringList{"8260", "8261", "8262"}));

    // the record screens' reader finds each unit's remittance and its protocol
    for (long long os : {6260, 6261, 6262}) {
        const db::Recordset r = external_repair::LER_OS_CTRLEPF(os);
        ASSERT_FALSE(r.eof()) << os;
        EXPECT_EQ(r["NR_RMT"].inteiro(), feito.NR_RMT) << os;
        EXPECT_EQ(r["RMX"].inteiro(), feito.RMX) << os;
    }
}

// Two workstations reverse the same remittance, and the first sends its dispatches out again in a
// new remittance: the second, shown the protocol before, finds it gone when it reverses (the
// other committed first or still writing) and writes nothing: no second log, and the units stay
// in the new remittance.
TEST_F(ManutencaoRemessa, ARemittanceAnotherWorkstationReversedMeanwhileIsLeftAsItIs)
{
    // The second pass works on the remittance that the other workstation created in the first, so
    // feito is replaced at the end of each pass and the screen is closed.
    for (const bool aoMesmoTempo : {false, true}) {
        SCOPED_TRACE(aoMesmoTempo ? "at the same moment" : "one after the other");
        CTRLEPROD_FRMCTRLEPF_REMESSA& t =
            abrirManutencao("MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", QString::number(feito.RMX));
        escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("REMESSA ERRADA"));
        digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("FORNECEDOR ERRADO"));
        clicar(t, QStringLiteral("CHKESTORNO"));
        // The other workstation's request is filled by hand with what its screen would have
        // loaded: the protocol, its pre-note and record, the status it was shown with, and the
        // three orders to put back.
        external_repair::EstornoRemessa outra;
        outra.PSE = QStringLiteral("9665");
        outra.IDtRMX = QStringLiteral("3");
        outra.CES = QStringLiteral("4");
        outra.JUSTIFICATIVA = QStringLiteral("NA OUTRA ESTACAO");
        outra.SPS = QStringLiteral("470");
        outra.RMX = feito.RMX;
        outra.NR_FISCAL = feito.NR_FISCAL;
        outra.NR_RMT = feito.NR_RMT;
        outra.ordens = {6260, 6261, 6262};
        RemessaConcluida nova;
        mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(
            aoMesmoTempo,
            [&] {
                // Reversing and remitting again leaves the dispatches at the status this screen
                // saw before, 383. The status of the units therefore can't tell this screen that
                // something changed; it has to notice that its own protocol is gone.
                external_repair::ESTORNAR_REMESSA(outra);
                nova = external_repair::CONCLUIR_REMESSA(remessaDe60e61());
            },
            [&] { clicar(t, QStringLiteral("BTESTORNAR")); });
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("sis_reg_estorno", "CTRL = 'RMX' AND NR_CTRL = ?", {feito.RMX}), 1)
            << "the other workstation's log alone";
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        for (long long r : {8260, 8261, 8262}) {
            EXPECT_EQ(status("os_ctrlepf", "NR_CTRLEPF", r), 383) << r;
            // The records must carry the number of the new remittance. If the late reversal had
            // gone through, the number would be Null and the status 382.
            EXPECT_EQ(coluna(r, "NR_RMT").inteiro(), nova.NR_RMT) << r;
        }
        for (long long os : {6260, 6261, 6262}) EXPECT_EQ(posicao(os), 383) << os;
        for (long long envio : {60, 61}) EXPECT_EQ(status("os_ctrlepf_envio", "NR_ENVIO", envio), 383) << envio;
        EXPECT_EQ(contar("derec_rmx", "RMX = ?", {nova.RMX}), 1);
        clicar(t, QStringLiteral("BTSAIR"));
        feito = nova;
    }
}

// The reason is chosen and the confirmation ticked but no text is entered. The reversal is offered
// all the same and refuses at the click with the message for the required observation, and the
// protocol stays.
TEST_F(ManutencaoRemessa, AReversalWithoutObservationIsRefused)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", QString::number(feito.RMX));
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("REMESSA ERRADA"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Observação da Justificativa de Estorno !! não Foi "
                       "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
        OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_EQ(contar("derec_rmx", "RMX = ?", {feito.RMX}), 1);
}

// The reason of a reversal is picked from its list: keys typed into it change nothing, and the
// reversal still asks for a reason.
TEST_F(ManutencaoRemessa, TheReversalsReasonIsPickedFromItsListOnly)
{
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", QString::number(feito.RMX));
    digitar(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("OUTRO MOTIVO"));
    EXPECT_EQ(t.legenda("CMBJUSTIFICATIVA"), "");
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("FORNECEDOR ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Justificativa de Estorno !! não Foi "
                       "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
        OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmx", "RMX = ?", {feito.RMX}), 1);
}

// A failure in the maintenance's handlers is reported under each handler's own code and name.
struct FalhaManutencao {
    // The table is renamed so that one handler's statement fails. The flag tells at which step:
    // while the protocol is being loaded, or later when the reason is picked.
    const char* nome;
    const char* tabela;  // renamed away so the handler's statement fails
    bool noNumero;       // the failure comes with the protocol typed, else with the reason chosen
    const char* codigo;
    const char* procedimento;
};

void PrintTo(const FalhaManutencao& c, std::ostream* os)
{
    *os << c.nome;
}

class FalhaManutencaoRemessa : public ManutencaoRemessa, public ::testing::WithParamInterface<FalhaManutencao> {};

// The table has to vanish at the right moment. For a failure with the number, the Enter key is
// held back until the table is renamed; for the other case the protocol is loaded first, so that
// its loading succeeds and the reason's handler is the one that fails.
TEST_P(FalhaManutencaoRemessa, IsReportedUnderTheHandlersOwnCode)
{
    const FalhaManutencao& c = GetParam();
    const QString tabela = QString::fromLatin1(c.tabela);
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirRemessa();
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_ESTORNAR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9665-ESTORNAR REMESSA CTRLEPF"));
    digitar(t, QStringLiteral("TXTNUMERO"), QString::number(feito.RMX));
    if (!c.noNumero) teclar(t, QStringLiteral("TXTNUMERO"), 13);
    executar("RENAME TABLE " + tabela + " TO " + tabela + "_fora");
    // The guard keeps the table's name and gives the table back when the test ends, in whatever
    // way it ends. A renamed table would otherwise stay away for the tests that follow.
    struct Restaurar {
        QString tabela;
        ~Restaurar() { executar("RENAME TABLE " + tabela + "_fora TO " + tabela); }
    } restaurar{tabela};
    mensagens.esperarRelatorioErro(1, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
    if (c.noNumero) EXPECT_THROW(teclar(t, QStringLiteral("TXTNUMERO"), 13), ProgramaEncerrado);
    else
        EXPECT_THROW(escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("REMESSA ERRADA")),
                     ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
}

INSTANTIATE_TEST_SUITE_P(Handlers, FalhaManutencaoRemessa,
                         ::testing::Values(FalhaManutencao{"ItemGrid", "derec_rmx_reldados", true, "Y-0243-00091",
                                                           "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
                                           FalhaManutencao{"ReasonCode", "ztr_estorno", false, "Y-0454-00046",
                                                           "CMBJUSTIFICATIVA_Click"}),
                         [](const ::testing::TestParamInfo<FalhaManutencao>& i) { return std::string(i.param.nome); });

// Covers a protocol that does not exist and a number too long to be one. Both must give the same
// "not found" message, and nothing may be offered for reprinting.
TEST_F(ManutencaoRemessa, AnUnknownOrOverlongNumberIsNotFound)
{
    const QString naoLocalizado = QStringLiteral(
        "RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
        "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
    // Expected before the screen is opened, because abrirManutencao presses Enter in the number
    // field and the box appears during that call.
    mensagens.esperar(naoLocalizado, INFORMACAO);
    CTRLEPROD_FRMCTRLEPF_REMESSA& t =
        abrirManutencao("MNU_REIMPRIMIR", "9663-REIMPRIMIR PROTOCOLO RMX", QStringLiteral("999999"));
    EXPECT_TRUE(mensagens.consumido());
    // the number stays for correction: twelve pasted digits instead
    for (int i = 0; i < 6; ++i) teclar(t, QStringLiteral("TXTNUMERO"), 8);
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("123456789012"));
    mensagens.esperar(naoLocalizado, INFORMACAO);
    // 123456789012 exceeds the range of a 32-bit integer, whose largest value is 2147483647. It
    // must still end in the "not found" message and not in a conversion error.
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
}

}  // namespace

namespace {

TEST_F(Remessa, TheFreightDialogStartsFromTheRemittanceAndWritesTheCarrierBack)
{
    // The freight dialog is opened by its name, so the dialogs have to be registered before the
    // button is pressed.
    dialogs::REGISTRAR_TELAS();
    // The two carriers differ in their freight account. The dispatch's account is 2, so the dialog
    // has to offer the first carrier and leave out the one with account 3.
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, cFRETE, SIT_REG) VALUES "
        "(26801, 'TRANSPORTADORA NOVA', 2, 'E'), (26802, 'TRANSPORTADORA DE OUTRA CONTA', 3, 'E')");
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = abrirFornecedor("OFICINA BETA");
    marcar(t, "61");
    clicar(t, QStringLiteral("BTENVIO"));
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
    clicar(t, QStringLiteral("BTTRANSPORTE"));
    EXPECT_EQ(telas.aberturas().back().tela, "FINANCEIRO_SUBFRMFRETE");
    Form* frete = Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(frete, nullptr);
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLMODFRETE")), "1");
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcFRETE")), "2");
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcTP")), "");  // every opening starts empty
    EXPECT_EQ(itensCombo(*frete, QStringLiteral("CMBTRANSPORTADORA")), QStringList{"TRANSPORTADORA NOVA"});
    escolherTexto(*frete, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("TRANSPORTADORA NOVA"));
    clicar(*frete, QStringLiteral("BtConfirmar"));
    // Confirming writes both the carrier's name and its code back to the remittance. The code
    // replaces the one from the dispatch's row, so the conclusion would store the carrier chosen
    // here.
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "TRANSPORTADORA NOVA");
    EXPECT_EQ(t.legenda("LBLcTP"), "26801");
}

}  // namespace
