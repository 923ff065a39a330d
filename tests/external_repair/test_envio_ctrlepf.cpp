// The dispatch screen: the way in from the external-repair screen and its maintenance, the list of
// the records to dispatch with its filters and marking, the supplier and the transport, the check,
// the save with its sheet, the reversal of a dispatch; and the dispatch's rules as procedures.

#include "ctrlepf_teste.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "external_repair/envio_ctrlepf.h"
#include "external_repair/remessa_ctrlepf.h"

#include "dialogs/telas.h"

#include "core/passo_guardado.h"
#include "support/outra_estacao.h"
#include "platform/erro.h"
#include "services/portoes.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_ENVIO;

namespace {

using Aba = CTRLEPROD_FRMCTRLEPF_ENVIO::Aba;

// The tests work on the orders 6301 to 6304, whose records 8301 to 8304 wait for dispatch at 380.
// Most of them go through marcarParaEnvio, enviar and fornecedor and then save, and compare the
// tables before and after.
class Envio : public ctrlepf::Teste {
protected:
    using ctrlepf::Teste::coluna;

    void SetUp() override
    {
        // The dialogs this screen opens, such as those for the branch and the freight, are
        // registered on top of what the base set-up prepares, before a test opens the screen.
        ctrlepf::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
    }

    // Units 6301 and 6302 to be sent to the contract supplier "OFICINA TETA" under the purchase
    // order switch, the save's message expected: it names the order the save writes besides the
    // dispatch. Answers the screen and that order's number.
    std::pair<CTRLEPROD_FRMCTRLEPF_ENVIO*, long long> envioComOrdem()
    {
        executar("UPDATE confmrd_financeiro SET CTRLEPF_OCF = 'S' WHERE cRSS = 1");
        // The number is worked out before the save as the highest one plus one, because the
        // success message that contains it must be queued beforehand. It holds as long as no other
        // order is written in between.
        const long long proxima = consultar("SELECT MAX(NR_OCF) + 1 AS N FROM fin_ocf")["N"].inteiro();
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6302"});
        fornecedor(t, "OFICINA TETA");
        // The order's code is D, the date as year, month and day, and the number filled to six
        // digits. On 17/12/2026 the order 26391 would read D261217026391.
        mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> "
                                         "770-ENVIADO COM OCF - ORDEM DE COMPRA >> D261217%2")
                              .arg(proximaChave(QStringLiteral("os_ctrlepf_envio")))
                              .arg(proxima, 6, 10, QLatin1Char('0')));
        // The message is still pending when this returns: the caller has to click "BtSalvar" to
        // bring it up.
        return {&t, proxima};
    }

    // The screen as the external-repair screen's "Enviar" opens it.
    CTRLEPROD_FRMCTRLEPF_ENVIO& abrirEnvio()
    {
        external_repair::CTRLEPROD_FRMCTRLEPF& controle = abrir();
        clicar(controle, QStringLiteral("BTENVIO"));
        return tela<CTRLEPROD_FRMCTRLEPF_ENVIO>();
    }

    // "Terceriza": the records waiting for dispatch.
    CTRLEPROD_FRMCTRLEPF_ENVIO& abrirTerceriza()
    {
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
        clicar(t, QStringLiteral("BTTERCZ"));
        return t;
    }

    // Looks for the order in column 4, from the first data row on. When it is absent the test is
    // marked as failed but goes on, and the answer 0 is the caption row.
    static int linhaDaOs(const CTRLEPROD_FRMCTRLEPF_ENVIO& t, const char* os)
    {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 4) == QLatin1String(os)) return r;
        ADD_FAILURE() << "order not listed: " << os;
        return 0;
    }

    // A function of this name in the class would hide the one inherited from the base. The
    // using-declaration at the top of the class keeps both: coluna(grid, 4) reads a column of a
    // grid, coluna(8301, "SPS") a field of a record in the database.
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }

    // The units of the orders marked under the situation "OK".
    CTRLEPROD_FRMCTRLEPF_ENVIO& marcarParaEnvio(std::initializer_list<const char*> ordens)
    {
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirTerceriza();
        escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
        // The situation has to be narrowed to "OK" and the search run again before the clicks,
        // because a unit cannot be marked while the filter stands at all situations.
        escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
        clicar(t, QStringLiteral("BTPESQUISAR"));
        // The row is looked up anew for each order after the search, since the position of an
        // order depends on what the search listed.
        for (const char* os : ordens) clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, os), 4);
        return t;
    }

    // The units of the orders marked under the situation "OK" and the dispatch step entered.
    CTRLEPROD_FRMCTRLEPF_ENVIO& enviar(std::initializer_list<const char*> ordens)
    {
        // Marks first and enters the step afterwards: the "Enviar" button is not visible until a
        // unit has been marked.
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = marcarParaEnvio(ordens);
        clicar(t, QStringLiteral("BTENVIAR"));
        return t;
    }

    // The supplier chosen; the packing of one volume per unit.
    static void fornecedor(CTRLEPROD_FRMCTRLEPF_ENVIO& t, const char* nome)
    {
        // The supplier comes first, as choosing it makes the save button and the transport page
        // available. The packing 01-NORMAL needs no typing of volumes, because the box is filled
        // with the number of units. The form is left on the transport page, so tests that need the
        // dispatch page switch back to it.
        escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QString::fromUtf8(nome));
        escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("01-NORMAL"));
    }

    // Reads the position of the order itself, which is kept apart from the status in its
    // external-repair record; a dispatch has to move both. The query asks for no row order, so it
    // suits orders with one position row.
    static long long posicao(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }

    // Counts the dispatches in the whole table. The data already holds some, such as 2651 and
    // 2652, so the tests compare the count before and after a save and not with a fixed number.
    static long long envios() { return contar("os_ctrlepf_envio"); }

    // The orders and records of this workshop's dispatch (63xx, 83xx) among those listed.
    static QStringList deste(const QStringList& valores)
    {
        // The list can also hold waiting records from other test data. Filtering by the prefixes
        // 63 and 83 lets an exact comparison stand without depending on them, and the order of the
        // list is kept.
        QStringList r;
        for (const QString& v : valores)
            if (v.startsWith(QLatin1String("63")) || v.startsWith(QLatin1String("83"))) r << v;
        return r;
    }
};

// ---------------------------------------------------------------------------------------------
// The way in

TEST_F(Envio, OpensOnTheDispatchProcedureAndItsMenuTurnsItIntoTheMaintenance)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
    EXPECT_EQ(t.windowTitle(), "CTRLEPF -CONTROLE EXTERNO DE PRODUTO E FORNECEDOR");
    EXPECT_EQ(t.legenda("LBLFORMULARIO"), "CTRL EPF -ENVIO");
    EXPECT_EQ(t.legenda("LBLPRC"), "30102");
    EXPECT_EQ(t.legenda("LBLCFS"), "301");
    EXPECT_EQ(t.legenda("LBLMDADOS"), "CTRLEPF-CONTROLE EXTERNO DE PRODUTOS NO FORNECEDOR");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), (QStringList{"650-RMA CTRLEPF", "651-TERCERIZAR CTRLEPF"}));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTTERCZ")));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTRMA")));
    EXPECT_FALSE(t.visivel(QStringLiteral("TXTNUMERO")));
    EXPECT_FALSE(t.visivel(QStringLiteral("BTREIMPRIMIR")));
    EXPECT_EQ(t.TABGERAL->Tab(), Aba::ABA_INFORMACAO);

    // The menu choice is set before the click on the background, because the click opens the menu
    // and needs the answer at once.
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
    clicarFundo(t, 2);
    EXPECT_EQ(G_CONTEXTO, "ESTORNAR");
    EXPECT_EQ(t.legenda("LBLPRC"), "30195");
    EXPECT_EQ(t.legenda("LBLMDADOS"), "CMER-ENVIO");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{"9657-ESTORNO ENVIO"});
    // The number box was hidden when the screen opened; choosing the entry moves the process to
    // "INFORMAR" and brings the box up.
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9657-ESTORNO ENVIO"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_TRUE(t.visivel(QStringLiteral("TXTNUMERO")));
}

// "RMA" lists the RMA records waiting for their dispatch (381) as "Terceriza" lists the outsourced
// ones, and sends the marked units to the supplier in warranty: at 382, under the RMA's account,
// with no contract price and no purchase order, in a dispatch of the RMA type.
TEST_F(Envio, TheRmaSendsItsRecordsToTheSupplierInWarranty)
{
    // Turns a waiting outsourced record into a waiting RMA: type 3, status 381 and no price. The
    // order's position is moved to 381 as well, in the next statement, so that record and position
    // agree as they do for the other units.
    executar("UPDATE os_ctrlepf SET IDtCTRLEPF = 3, CTRLEPF = 'RMA', SPS = 381, vSERV = NULL WHERE NR_CTRLEPF = 8304");
    executar("UPDATE os_arquivo_posicao SET SPS = 381 WHERE NR_OS = 6304");
    const long long ordens = contar("fin_ocf");
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
    clicar(t, QStringLiteral("BTRMA"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "RMA");
    EXPECT_EQ(t.CMBOPCAO->text(), "SOLICITAR AUTORIZAÇÃO");
    EXPECT_FALSE(t.CMBOPCAO->isEnabled());
    EXPECT_EQ(t.CMBTIPO_CTRLEPF->text(), "RMA");
    // The orders 6301 to 6303 still wait at 380 and must not appear, which shows that this list
    // goes by the RMA's own status and type.
    EXPECT_EQ(deste(coluna(*t.GRIDDADOS, 4)), QStringList{"6304"});
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
    escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6304"), 4);
    clicar(t, QStringLiteral("BTENVIAR"));
    fornecedor(t, "OFICINA TETA");
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());

    const db::Recordset envio = consultar("SELECT * FROM os_ctrlepf_envio WHERE cRS = 26340");
    ASSERT_FALSE(envio.eof());
    EXPECT_EQ(envio["IDtCTRLEPF"].inteiro(), 3);
    EXPECT_EQ(envio["SPS"].inteiro(), 382);
    const db::Recordset r = consultar("SELECT * FROM os_ctrlepf WHERE NR_CTRLEPF = 8304");
    EXPECT_EQ(r["SPS"].inteiro(), 382);
    // The account 4 comes from the type of the dispatch. The same supplier has a contract, and an
    // outsourced unit that it prices would get account 1 and a price.
    EXPECT_EQ(r["cCSF"].inteiro(), 4);
    EXPECT_EQ(r["NR_ENVIO"].inteiro(), envio["NR_ENVIO"].inteiro());
    EXPECT_TRUE(r["vSERV"].ehNulo()) << "the supplier's warranty has no contract price";
    EXPECT_EQ(posicao(6304), 382);
    // The count is taken before the save and compared afterwards, since the table is not empty to
    // begin with.
    EXPECT_EQ(contar("fin_ocf"), ordens) << "no purchase order for an RMA";
}

// ---------------------------------------------------------------------------------------------
// The list and its marking

TEST_F(Envio, TercerizaListsEachWaitingRecordOnceWithItsFirstItemAndPartNumber)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirTerceriza();
    EXPECT_EQ(t.legenda("LBLPSE"), "651");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(t.CMBTIPO_CTRLEPF->text(), "TERCERIZAÇÃO");
    EXPECT_EQ(t.TABGERAL->Tab(), Aba::ABA_ITENS);
    // the workshop's own records waiting for dispatch, each once (other records of the workshop too)
    EXPECT_EQ(deste(coluna(*t.GRIDDADOS, 4)), (QStringList{"6301", "6302", "6303", "6304"}));
    EXPECT_EQ(deste(coluna(*t.GRIDDADOS, 2)), (QStringList{"8301", "8302", "8303", "8304"}));
    const int r = linhaDaOs(t, "6301");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 1), "TERZ");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 3), "CLIENTE ENVIO AVULSO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 5), "PN-EA1");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 6), "26310");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 8), "P6301");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 11), "OK");
    // The label counts the whole list, other data included, so the expected number comes from the
    // grid and not from the four orders of this workshop.
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"),
              QStringLiteral("Foram selecionados >> %1 Items").arg(t.GRIDDADOS->Rows() - 1));

    // under "TODOS" a unit cannot be marked
    mensagens.esperar(QStringLiteral("Por Favor Defina a Situação do Item"));
    // The click is refused: the mark in column 0 stays empty and the send button stays hidden. The
    // filter is still at its starting value here, which is why the helper that marks units sets
    // "OK" first.
    clicarGrade(t, QStringLiteral("GRIDDADOS"), r, 4);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(r, 0), "");
    EXPECT_FALSE(t.visivel(QStringLiteral("BTENVIAR")));
}

// The customer chosen by its name is its live row: a withdrawn row of the same name with a lower
// code, no head office, is not the one read.
TEST_F(Envio, TheCustomerFilterNarrowsTheListToTheBranchOrTheWholeNetwork)
{
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(26299, 1, 1, NULL, 'REDE ENVIO MATRIZ', NULL, 'X')");
    struct Caso {
        const char* opcao;
        const char* filial;  // the branch confirmed, or none
        QStringList ordens;
    };
    const Caso casos[] = {
        {"OPTFILIAL", "ENVIO FILIAL NORTE", {"6304"}},
        {"OPTMATRIZFILIAL", nullptr, {"6303", "6304"}},
    };
    // Branch confirmed: the one order of ENVIO FILIAL NORTE, 6304. Head office with its branches:
    // 6303 and 6304. Each case opens the screen afresh and unloads it at the end, so that the
    // filter of one case does not reach the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirTerceriza();
        // The answer to the branch dialog is prepared before the customer is chosen, because that
        // choice opens the dialog and the screen needs its result before the test goes on.
        telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [&c](Form& f) {
            clicar(f, QString::fromLatin1(c.opcao));
            if (c.filial) escolherTexto(f, QStringLiteral("CMBRAZAO"), QString::fromUtf8(c.filial));
            clicar(f, QStringLiteral("BtConfirma"));
        });
        escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("REDE ENVIO MATRIZ"));
        EXPECT_TRUE(t.visivel(QStringLiteral("FRAMOSTRARRS")));
        clicar(t, QStringLiteral("BTPESQUISAR"));
        // The column is compared whole, without the prefix filter, because the customer filter
        // must already have removed the other records.
        EXPECT_EQ(coluna(*t.GRIDDADOS, 4), c.ordens);
        t.Unload();
    }
}

// The type's caption takes the user back to the party choice as the shown name does, and a
// failure there is reported under its own code and name.
TEST_F(Envio, TheTypeCaptionGoesBackToThePartyChoiceUnderItsOwnCode)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirTerceriza();
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
    ASSERT_TRUE(t.visivel(QStringLiteral("LBLTIPORS")));
    clicar(t, QStringLiteral("LBLTIPORS"));
    EXPECT_TRUE(t.visivel(QStringLiteral("FRARAZAOSOCIAL")));
    EXPECT_GT(t.CMBRAZAOSOCIAL->ListCount(), 0) << "the party list for the type shown";
    core::INSTALAR_RELATORIO_ERROS();
    executar("RENAME TABLE sis_rs_idtipo TO sis_rs_idtipo_fora");
    // Gives the table its name back when the test ends, whichever way it ends. Renaming a table is
    // not undone by a rollback, so tests that follow would otherwise find it missing.
    struct Volta {
        ~Volta() { executar("RENAME TABLE sis_rs_idtipo_fora TO sis_rs_idtipo"); }
    } volta;
    mensagens.esperarRelatorioErro(1, "F248028", "LBLTIPORS_Click");
    testing::internal::CaptureStderr();
    // The error report ends the program; under test that end arrives as this exception. The error
    // output is captured around the click to keep the report out of the test's own output.
    EXPECT_THROW(clicar(t, QStringLiteral("LBLTIPORS")), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
}

TEST_F(Envio, MarkAllTurnsEveryMarkOverWithoutTheSituationRule)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirTerceriza();
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
    escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    EXPECT_EQ(t.legenda("LBLSIT_ECTRLEPF"), "NORMAL");
    clicar(t, QStringLiteral("BTPESQUISAR"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 4);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 3, 4);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"SIM", "", "SIM", ""}));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTENVIAR")));
    // The button inverts the marks and does not set them all: with rows 1 and 3 marked, it leaves
    // rows 2 and 4. The send button stays visible, since there are still marked units.
    clicar(t, QStringLiteral("BTMARCAR"));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"", "SIM", "", "SIM"}));
    EXPECT_EQ(t.BTMARCAR->text(), "DESMARCAR TODOS");
    EXPECT_TRUE(t.visivel(QStringLiteral("BTENVIAR")));

    // "Enviar" lists the marked units, numbered, and counts them
    clicar(t, QStringLiteral("BTENVIAR"));
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "NOVO");
    EXPECT_EQ(t.legenda("LBLTIPO_RS"), "FORNECEDOR");
    // The item numbers are given anew in the dispatch list: the orders 6302 and 6304, rows 2 and 4
    // of the search list, become the items 1 and 2.
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 4), (QStringList{"6302", "6304"}));
    EXPECT_EQ(t.legenda("LBLITEMS"), "2");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "2");
    EXPECT_EQ(t.TABGERAL->Tab(), Aba::ABA_ENVIO);
}

// ---------------------------------------------------------------------------------------------
// Supplier and transport

TEST_F(Envio, TheSupplierBringsItsFreightDefaultsAndABranchBecomesTheSupplier)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301"});
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA TETA"));
    // One choice fills a chain of codes and names from the supplier's own row: freight payer,
    // freight account, kind of exit and carrier. The head office code 0 stands for a supplier that
    // has none.
    EXPECT_EQ(t.legenda("LBLcFor"), "26340");
    EXPECT_EQ(t.legenda("LBLcMZForn"), "0");
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "1");
    EXPECT_EQ(t.CMBMODALIDADE_FRETE->text(), "POR CONTA DO DESTINATARIO");
    EXPECT_EQ(t.legenda("LBLcFRETE"), "2631");
    EXPECT_EQ(t.CMBNOME_FRETE->text(), "02-TRANSPORTE TERCEIRO");
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "2");
    EXPECT_EQ(t.legenda("LBLcTP"), "26350");
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "TRANSPORTES ENVIO LTDA");
    EXPECT_EQ(t.legenda("LBLTTCM"), "0");
    EXPECT_TRUE(t.visivel(QStringLiteral("BtSalvar")));
    EXPECT_TRUE(t.TABGERAL->TabVisible(Aba::ABA_TRANSPORTE));
    EXPECT_EQ(t.GRIDESPECIEVOL->Rows(), 1);

    // a head office with branches: a branch confirmed becomes the supplier, its head office kept
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) {
        escolherTexto(f, QStringLiteral("CMBRAZAO"), QStringLiteral("OFICINA REDE FILIAL SUL"));
        clicar(f, QStringLiteral("BtConfirma"));
    });
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA REDE"));
    EXPECT_EQ(t.legenda("LBLcFor"), "26361");
    EXPECT_EQ(t.legenda("LBLcMZForn"), "26360");
    EXPECT_EQ(t.CMBFORNECEDOR->text(), "OFICINA REDE FILIAL SUL");
    // the supplier without defaults leaves none of the earlier ones
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "");
    EXPECT_EQ(t.legenda("LBLcTP"), "");

    // cancelled: the head office stays the supplier
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) { clicar(f, QStringLiteral("BTCANCELA")); });
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA REDE"));
    EXPECT_EQ(t.legenda("LBLcFor"), "26360");
    EXPECT_EQ(t.CMBFORNECEDOR->text(), "OFICINA REDE");
}

TEST_F(Envio, TheFreightPayerOpensTheFreightDialogWhoseCarrierComesBack)
{
    executar(
        "INSERT IGNORE INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES "
        "(0, '0-POR CONTA DO EMITENTE', 'E')");
    // Four carriers to show what the dialog's list leaves out under account 2630: code 42 is not
    // live and code 43 belongs to account 2631. The two that remain come in order of name, so
    // RAPIDO SUL (41) stands before TRANSLOG LTDA (40).
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, cFRETE, SIT_REG) VALUES (40, 'TRANSLOG LTDA', 2630, "
        "'E'), (41, 'RAPIDO SUL', 2630, 'E'), (42, 'TRANSPORTES ANTIGOS', 2630, 'D'), (43, 'OUTRA CONTA', 2631, 'E')");
    // A snapshot of the row counts of expenses, revenues and dispatches. The same list after the
    // dialog is confirmed shows that confirming hands the carrier back to the screen and adds no
    // row to these tables.
    const auto tabelas = [] {
        return QStringList{QString::number(contar("fin_despesa")), QString::number(contar("fin_receita")),
                           QString::number(contar("os_ctrlepf_envio"))};
    };
    const QStringList antes = tabelas();
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301"});
    fornecedor(t, "OFICINA TETA");
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("0-POR CONTA DO EMITENTE"));
    EXPECT_TRUE(t.CMBTIPO_CTRLS->isEnabled());
    // the lists the modality and the exit refill show no entry until one is chosen, as their codes
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBTIPO_CTRLS")),
              (QStringList{"EM-ENTREGA MATERIAL", "CM-COLETA MATERIAL"}));
    EXPECT_EQ(t.CMBTIPO_CTRLS->text(), "");
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "");
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("EM-ENTREGA MATERIAL"));
    EXPECT_EQ(t.CMBNOME_FRETE->text(), "");
    EXPECT_EQ(t.legenda("LBLcFRETE"), "");
    const QString transportadoraAntes = t.legenda("LBLTRANSPORTADORA");
    // Choosing the freight account opens the freight dialog by itself. The carrier shown
    // beforehand is kept in a variable, to show that picking one inside the dialog does not touch
    // this screen until it is confirmed.
    escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("01-TRANSPORTE PROPRIO"));
    EXPECT_EQ(t.legenda("LBLcFRETE"), "2630");
    EXPECT_EQ(telas.aberturas().back().tela, "FINANCEIRO_SUBFRMFRETE");
    EXPECT_EQ(telas.aberturas().back().contexto, "CTRL EPF -ENVIO");

    // The dialog is looked up in the registry, which answers null when it is not loaded. After the
    // confirmation it is gone, so this pointer must not be used again until it has been looked up
    // anew, as done below for the second opening.
    auto* frete = Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
    ASSERT_NE(frete, nullptr);
    EXPECT_EQ(frete->legenda(QStringLiteral("CMBMODALIDADE_FRETE")), "0-POR CONTA DO EMITENTE");
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLMODFRETE")), "0");
    EXPECT_EQ(frete->legenda(QStringLiteral("CMBNOME_FRETE")), "01-TRANSPORTE PROPRIO");
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcFRETE")), "2630");
    // The modality and the account come from the dispatch screen, so the dialog shows them in a
    // disabled frame; the carrier is what is left to choose here.
    EXPECT_FALSE(frete->habilitado(QStringLiteral("FRAFRETE")));
    EXPECT_EQ(itensCombo(*frete, QStringLiteral("CMBTRANSPORTADORA")), (QStringList{"RAPIDO SUL", "TRANSLOG LTDA"}));

    escolherTexto(*frete, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("TRANSLOG LTDA"));
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcTP")), "40");
    EXPECT_FALSE(frete->habilitado(QStringLiteral("FRAVALORES")));
    EXPECT_FALSE(frete->habilitado(QStringLiteral("FRAPOSICAO")));
    EXPECT_EQ(frete->legenda(QStringLiteral("CMBPOSICAO")), "GERAR CONTROLE");
    EXPECT_TRUE(frete->legenda(QStringLiteral("LBLMSG")).startsWith(QStringLiteral("0-POR CONTA DO EMITENTE")));
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), transportadoraAntes);  // nothing reaches the screen before Confirmar

    clicar(*frete, QStringLiteral("BtConfirmar"));
    EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr);
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "TRANSLOG LTDA");
    EXPECT_EQ(t.legenda("LBLcTP"), "40");
    EXPECT_TRUE(t.LBLTRANSPORTADORA->isVisibleTo(&t));
    EXPECT_TRUE(t.LBLcTP->isVisibleTo(&t));
    EXPECT_EQ(tabelas(), antes);

    // the transport button opens it again, empty
    clicar(t, QStringLiteral("BTTRANSPORTE"));
    frete = Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
    ASSERT_NE(frete, nullptr);
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcFRETE")), "2630");
    // The account is carried over again, but the carrier chosen before is not: the dialog starts
    // without one, and the frame for the values stays hidden.
    EXPECT_EQ(frete->legenda(QStringLiteral("LBLcTP")), "");
    EXPECT_EQ(frete->legenda(QStringLiteral("CMBTRANSPORTADORA")), "");
    EXPECT_FALSE(frete->visivel(QStringLiteral("FRAVALORES")));
}

// ---------------------------------------------------------------------------------------------
// The check

TEST_F(Envio, TheCheckRefusesWhatTheDispatchCannotTakeAndWritesNothing)
{
    const QString ausenteFornecedor = QStringLiteral(
        "Informação Obrigatoria Ausente !! Nome do Fornecedor de Serviço !! não Foi Informado * Informação "
        "Obrigatorio!,Por Favor Informe a Informação Solicitada");
    const QString tituloFornecedor = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    // One refusal for each row. The function prepares the fault and also clicks "BtSalvar", so the
    // loop has to queue the message, with its style and title, before calling it.
    struct Caso {
        const char* nome;
        std::function<void(CTRLEPROD_FRMCTRLEPF_ENVIO&)> preparar;
        QString mensagem;
        int estilo;
        QString titulo;
    };
    const Caso casos[] = {
        {"the supplier's name erased",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA TETA");
             escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_ENVIO);
             // Twelve backspaces erase the twelve characters of "OFICINA TETA", the blank
             // included.
             for (int i = 0; i < 12; ++i) teclar(t, QStringLiteral("CMBFORNECEDOR"), 8);
             clicar(t, QStringLiteral("BtSalvar"));
         },
         ausenteFornecedor, EXCLAMACAO, tituloFornecedor},
        {"a typed name that is no supplier",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA TETA");
             escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_ENVIO);
             // The text is added to the name already there, giving "OFICINA TETA X". The code of
             // the real supplier was filled in before, so this case shows that a leftover code
             // does not let an unknown name through.
             digitar(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral(" X"));
             clicar(t, QStringLiteral("BtSalvar"));
         },
         ausenteFornecedor, EXCLAMACAO, tituloFornecedor},
        {"no unit left marked (the marks cleared behind the dispatch page)",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA TETA");
             // The marks are removed by writing the cells, which goes past the click that normally
             // changes them, while the dispatch page still lists its units.
             for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) t.GRIDDADOS->setTextMatrix(r, 0, QString());
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral("Informação Obrigatoria Ausente !! Itens do Envio !! não Foi Informado * Informação "
                        "Obrigatoria!,Por Favor Informe a Informação Solicitada"),
         OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario")},
        {"a supplier without a contract",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA SEM CONTRATO ENVIO");
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral(
             "O FORNECEDOR OFICINA SEM CONTRATO ENVIO NÃO TEM CONTRATO ATIVO COM PREÇO POR PRODUTO - A ORDEM "
             "DE SERVIÇO 6301 SO PODE SER ENVIADA A UM FORNECEDOR COM CONTRATO ,POR FAVOR ESCOLHA OUTRO "
             "FORNECEDOR OU CADASTRE O CONTRATO DO FORNECEDOR"),
         OK_SOMENTE, QString()},
        {"a unit whose product the supplier's contract does not price",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             // The contract 2660 of this supplier prices the product of 6301 but not the one of
             // 6302. The message therefore names the second unit, which shows that the check goes
             // on after a unit that passes.
             fornecedor(t, "OFICINA REDE");
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral("O PRODUTO 26311-MODULO ENVIO B DA ORDEM DE SERVIÇO 6302 NÃO TEM PREÇO NO CONTRATO 2660 DO "
                        "FORNECEDOR OFICINA REDE ,POR FAVOR CADASTRE O PREÇO DO PRODUTO NO CONTRATO OU ESCOLHA OUTRO "
                        "FORNECEDOR"),
         OK_SOMENTE, QString()},
        {"packing 1 with fewer volumes than units",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             // The box was filled with 3, one volume for each unit. The backspaces empty it, with
             // some to spare, before the 2 is typed.
             fornecedor(t, "OFICINA TETA");
             for (int i = 0; i < 3; ++i) teclar(t, QStringLiteral("TXTQTD_VOL"), 8);
             digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("2"));
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - A EMBALAGEM "
                        "01-NORMAL PEDE UM VOLUME POR UNIDADE: 3 UNIDADE(S), 2 VOLUME(S) INFORMADO(S)"),
         OK_SOMENTE, QString()},
        {"a grouped packing with as many volumes as units",
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA TETA");
             escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("02-AGRUPADA"));
             // No backspace is needed in this case: the message expected speaks of 3 volumes, the
             // digit typed here, so the grouped packing leaves the box empty.
             digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("3"));
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - A EMBALAGEM "
                        "02-AGRUPADA AGRUPA AS UNIDADES EM MENOS VOLUMES QUE UNIDADES: 3 UNIDADE(S), 3 VOLUME(S) "
                        "INFORMADO(S)"),
         OK_SOMENTE, QString()},
        {"no carrier",
         [this](CTRLEPROD_FRMCTRLEPF_ENVIO& t) {
             fornecedor(t, "OFICINA TETA");
             // Choosing the modality and then the exit refills the lists and drops the carrier
             // that came with the supplier. The freight dialog opened by the account is cancelled,
             // so no carrier takes its place when the save is clicked.
             escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("POR CONTA DO DESTINATARIO"));
             escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("EM-ENTREGA MATERIAL"));
             telas.aoAbrir(QStringLiteral("FINANCEIRO_SUBFRMFRETE"),
                           [](Form& f) { clicar(f, QStringLiteral("BtCancel")); });
             escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("02-TRANSPORTE TERCEIRO"));
             clicar(t, QStringLiteral("BtSalvar"));
         },
         QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR"), OK_SOMENTE, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh screen with three marked units, the number that the volume
        // messages count.
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6302", "6303"});
        const long long antes = envios();
        mensagens.esperar(c.mensagem, c.estilo, c.titulo);
        c.preparar(t);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(envios(), antes);
        EXPECT_EQ(posicao(6301), 380);
        // A refused save leaves the process where it was, so the user can correct the entry and
        // save again.
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "ENVIAR OFICINA");
        t.Unload();
        // Messages of one case are discarded before the next one, so that what was shown or
        // expected earlier cannot satisfy or disturb a later check.
        mensagens.limpar();
    }
}

// ---------------------------------------------------------------------------------------------
// The save

TEST_F(Envio, ADispatchWithoutPurchaseOrderMovesItsUnitsTo382AndPrintsItsSheet)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6303"});
    fornecedor(t, "OFICINA TETA");
    // The volume was not typed: it follows the two units marked, as the packing 01-NORMAL asks
    // for.
    EXPECT_EQ(t.TXTQTD_VOL->text(), "2");
    // Choosing the supplier left the form on the transport page; the observation and the print box
    // are used on the dispatch page.
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_ENVIO);
    digitar(t, QStringLiteral("TXTOBS_EM"), QStringLiteral("DUAS UNIDADES NA MESMA CAIXA"));
    clicar(t, QStringLiteral("CHKIMPRCTRLEXTERNO"));
    // the save tells what it wrote: the dispatch's number and its units' status
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    const db::Recordset envio = consultar("SELECT * FROM os_ctrlepf_envio WHERE cRS = 26340");
    ASSERT_FALSE(envio.eof());
    const long long numero = envio["NR_ENVIO"].inteiro();
    EXPECT_EQ(envio["SPS"].inteiro(), 382);
    EXPECT_EQ(envio["SIT_ECTRLEPF"].texto(), "NORMAL");
    EXPECT_EQ(envio["IDtCTRLEPF"].inteiro(), 1);
    EXPECT_EQ(envio["ModFrete"].inteiro(), 1);
    EXPECT_EQ(envio["cFrete"].inteiro(), 2631);
    EXPECT_EQ(envio["cTP"].inteiro(), 26350);
    EXPECT_EQ(envio["IDtCTRLS"].inteiro(), 2);
    EXPECT_EQ(envio["IDtEMB"].inteiro(), 1);
    EXPECT_EQ(envio["QTD_VOL"].decimal(), Decimal(2));
    EXPECT_EQ(envio["CUS"].inteiro(), 7);
    EXPECT_EQ(envio["DT_EM"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(envio["OBSERVACAO"].texto(), "DUAS UNIDADES NA MESMA CAIXA");  // the observation typed
    for (long long os : {6301, 6303}) EXPECT_EQ(posicao(os), 382);
    // The order 6302 also waits at 380 but was not marked, so it must stay there.
    EXPECT_EQ(posicao(6302), 380);
    for (long long registro : {8301, 8303}) {
        EXPECT_EQ(coluna(registro, "NR_ENVIO").inteiro(), numero);
        EXPECT_EQ(coluna(registro, "SPS").inteiro(), 382);
        // Account 1 is that of a unit priced by the supplier's contract, and the price in the
        // record, 120.5, is taken from that contract although the test enters none.
        EXPECT_EQ(coluna(registro, "cCSF").inteiro(), 1);
        EXPECT_EQ(coluna(registro, "vSERV").decimal(), Decimal::dePonto(QStringLiteral("120.5")));
    }
    // The records 8300 and 8301 belong to the same order 6301. The update has to go by record, or
    // the closed one would be moved along with the live one.
    EXPECT_EQ(coluna(8300, "SPS").inteiro(), 952) << "the closed record stays as it was";
    EXPECT_TRUE(coluna(8300, "NR_ENVIO").ehNulo());
    // The two numbers left out are orders already in the loaded data; with the purchase order
    // switch not turned on, the save must add none.
    EXPECT_EQ(contar("fin_ocf", "NR_OCF <> 26390 AND NR_OCF <> 4401"), 0);

    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& folha = impressoras.documentos()[0];
    EXPECT_EQ(folha.impressora, "LASER-DEREC");
    ASSERT_EQ(folha.paginas.size(), 1u);
    QString texto;
    for (int l = 0; l <= folha.paginas[0].linhas(); ++l) texto += folha.paginas[0].texto(l) + QLatin1Char('\n');
    EXPECT_TRUE(texto.contains(QStringLiteral(" CONTROLE ENVIO UNIDADES A TERCEIROS >>>> %1").arg(numero)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Fornecedor >>.:OFICINA TETA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("NR CTRLEPF : 8301, 8303"))) << texto.toStdString();
    // a line a unit with its order and numbers
    for (long long registro : {8301, 8303}) {
        // The order and control numbers are read from the tables and not written into the test, so
        // the sheet is compared with what the database holds for each record.
        const auto os = consultar(
            "SELECT O.NR_OS, O.CTRL_INTERNO FROM os_ctrlepf C JOIN os O ON O.NR_OS = C.NR_OS "
            "WHERE C.NR_CTRLEPF = ?",
            {registro});
        ASSERT_FALSE(os.eof());
        // The expected text includes the number before each colon, so a value printed under
        // another number fails even if the value itself is right.
        EXPECT_TRUE(texto.contains(QStringLiteral("1:%1 | 14:%2").arg(registro).arg(os["NR_OS"].texto())))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("112:") + os["CTRL_INTERNO"].texto())) << texto.toStdString();
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("REL_RPCFOR"))) << texto.toStdString();
}

// The save takes the units from the rows the list found, not from the texts the grid shows: a
// row whose cells read another unit (a column moved, a text changed) still sends its own unit.
TEST_F(Envio, TheSaveSendsTheUnitsTheListFoundWhateverTheGridShows)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301"});
    fornecedor(t, "OFICINA TETA");
    const int r = linhaDaOs(t, "6301");
    // The cells are changed after the unit was marked and the dispatch step entered. The row is
    // found beforehand, because the search for it reads column 4, which is overwritten here.
    t.GRIDDADOS->setTextMatrix(r, 2, QStringLiteral("8302"));
    t.GRIDDADOS->setTextMatrix(r, 4, QStringLiteral("6302"));
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicao(6301), 382);
    EXPECT_EQ(coluna(8301, "SPS").inteiro(), 382);
    EXPECT_FALSE(coluna(8301, "NR_ENVIO").ehNulo());
    EXPECT_EQ(posicao(6302), 380) << "the unit the grid's text names stays waiting";
    EXPECT_EQ(coluna(8302, "SPS").inteiro(), 380);
    EXPECT_TRUE(coluna(8302, "NR_ENVIO").ehNulo());
}

TEST_F(Envio, CustomerPickupNeedsNoCarrierNorFreightKind)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6302"});
    fornecedor(t, "OFICINA TETA");
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("SEM FRETE"));
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "9");
    EXPECT_EQ(t.CMBTIPO_CTRLS->text(), "CR-CLIENTE RETIRA");
    EXPECT_FALSE(t.CMBTIPO_CTRLS->isEnabled());
    // With no freight the exit is fixed to customer pickup and its combo is locked. The carrier
    // that the supplier had brought is cleared, and the save accepts its absence.
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "1");
    EXPECT_EQ(t.legenda("LBLcTP"), "");
    EXPECT_TRUE(t.CMBTIPO_EMB->isEnabled());
    // The packing is chosen again after the change of modality and is still required, although
    // freight and carrier are not.
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("01-NORMAL"));
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    const db::Recordset envio = consultar("SELECT * FROM os_ctrlepf_envio WHERE cRS = 26340");
    ASSERT_FALSE(envio.eof());
    EXPECT_EQ(envio["ModFrete"].inteiro(), 9);
    // Carrier and freight account are stored as null and not as 0, and so is an observation that
    // was not typed.
    EXPECT_TRUE(envio["cTP"].ehNulo());
    EXPECT_TRUE(envio["cFrete"].ehNulo());
    EXPECT_TRUE(envio["OBSERVACAO"].ehNulo()) << "no observation typed";
    EXPECT_EQ(posicao(6302), 382);
}

TEST_F(Envio, AFailureInTheRecordUpdateLeavesNothingWrittenAndPrintsNothing)
{
    impressoras.instalar({"LASER-DEREC"});
    core::INSTALAR_RELATORIO_ERROS();
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6303"});
    fornecedor(t, "OFICINA TETA");
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_ENVIO);
    clicar(t, QStringLiteral("CHKIMPRCTRLEXTERNO"));
    // The trigger makes the server refuse each update of the unit records. It is created after the
    // units were listed and the supplier chosen, so the save is the first to meet it. By then the
    // positions and the dispatch have been written, and both must be undone.
    executar(
        "CREATE TRIGGER registro_preso BEFORE UPDATE ON os_ctrlepf FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'registro preso'");
    // Drops the trigger even when an assertion leaves the test early. A trigger outlives a
    // rollback and would make the dispatch tests that follow fail.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS registro_preso"); }
    } remover;
    const long long antes = envios();
    mensagens.esperarRelatorioErro(1, "Y-0301-00068", "GRAVAR_OS_CTRLEPF");
    EXPECT_THROW(clicar(t, QStringLiteral("BtSalvar")), plataforma::ProgramaEncerrado);
    EXPECT_EQ(envios(), antes);
    EXPECT_EQ(posicao(6301), 380);
    EXPECT_EQ(posicao(6303), 380);
    EXPECT_TRUE(coluna(8301, "NR_ENVIO").ehNulo());
    // The print box was ticked, so the empty printer list means something: the sheet is not
    // printed unless the save goes through.
    EXPECT_TRUE(impressoras.documentos().empty());
}

TEST_F(Envio, AUnitDispatchedMeanwhileByAnotherWorkstationStopsTheSave)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6303"});
    fornecedor(t, "OFICINA TETA");
    // Changes one of the two units behind the screen's back. The save is refused as a whole: 6301,
    // which is still waiting, is not sent alone.
    executar("UPDATE os_ctrlepf SET SPS = 382, NR_ENVIO = 2651 WHERE NR_CTRLEPF = 8303");
    const long long antes = envios();
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(envios(), antes);
    EXPECT_EQ(posicao(6301), 380);
    EXPECT_TRUE(coluna(8301, "NR_ENVIO").ehNulo());
}

// Another workstation's dispatch of the records 8301 and 8303 to the same supplier, as its save
// writes it: each unit guarded at 380, then the positions, the dispatch and the records.
void outraEstacaoDespacha(long long& numero)
{
    // Builds the dispatch directly, without a form, since a second workstation has its own. The
    // number comes back through the parameter because a fatal assertion can be used only in a
    // function that returns nothing.
    external_repair::EnvioCtrlepf envio;
    envio.lote.IDtCTRLEPF = QStringLiteral("1");
    envio.lote.CRS = QStringLiteral("26340");
    envio.lote.CMZ = QStringLiteral("0");
    envio.lote.SPS = QStringLiteral("382");
    // Each entry is the record, its order and its product. The units are given in the reverse of
    // the order the screen lists them, so in the simultaneous rounds the two saves are handed the
    // same rows from opposite ends.
    envio.unidades = {{8303, 6303, 26310}, {8301, 6301, 26310}};
    ASSERT_TRUE(core::PASSO_GUARDADO([&] { numero = external_repair::GRAVAR_ENVIO_CTRLEPF(envio).NR_ENVIO; }));
}

TEST_F(Envio, UnitsAnotherWorkstationDispatchesAfterTheyWereListedAreNotDispatchedTwice)
{
    // the other workstation saves between this one's list and its save: already committed, or
    // still writing while this one saves; each way, round after round
    suporte::emRodadas(3, [&](int, bool aoMesmoTempo) {
        // Each round leaves the units dispatched, so the next one has to put record and position
        // back to 380 before they can be listed and marked again.
        executar("UPDATE os_ctrlepf SET SPS = 380, NR_ENVIO = NULL WHERE NR_CTRLEPF IN (8301, 8303)");
        executar("UPDATE os_arquivo_posicao SET SPS = 380 WHERE NR_OS IN (6301, 6303)");
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6303"});
        fornecedor(t, "OFICINA TETA");
        // Counted anew in each round, as the dispatch of the other workstation stays in the table
        // and the total grows from round to round.
        const long long antes = envios();
        long long outro = 0;
        mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(
            aoMesmoTempo, [&] { outraEstacaoDespacha(outro); }, [&] { clicar(t, QStringLiteral("BtSalvar")); });
        EXPECT_TRUE(mensagens.consumido());
        // Exactly one more, whether the other save was already committed or still being written.
        // Both records carry the number of that one dispatch, and this screen gets the
        // changed-status message in either case.
        EXPECT_EQ(envios(), antes + 1) << "the other workstation's dispatch alone";
        EXPECT_EQ(coluna(8301, "NR_ENVIO").inteiro(), outro);
        EXPECT_EQ(coluna(8303, "NR_ENVIO").inteiro(), outro);
        EXPECT_EQ(posicao(6301), 382);
        clicar(t, QStringLiteral("BTCANCELAR"));
    });
}

TEST_F(Envio, AContractSupplierUnderTheSwitchGetsItsPurchaseOrderAndItsSheet)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    const auto [tela, proxima] = envioComOrdem();
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = *tela;
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    const db::Recordset envio = consultar("SELECT * FROM os_ctrlepf_envio WHERE cRS = 26340");
    ASSERT_FALSE(envio.eof());
    const long long numero = envio["NR_ENVIO"].inteiro();
    // The status is 770 and not 382 because three things meet: an outsourced dispatch, units
    // priced by the supplier's contract and the purchase order switch turned on.
    EXPECT_EQ(envio["SPS"].inteiro(), 770);
    for (long long os : {6301, 6302}) EXPECT_EQ(posicao(os), 770);
    EXPECT_EQ(coluna(8301, "SPS").inteiro(), 770);
    EXPECT_EQ(coluna(8301, "PRZe").inteiro(), 15);
    EXPECT_EQ(coluna(8302, "vSERV").decimal(), Decimal::dePonto(QStringLiteral("79.5")));

    const db::Recordset ordem = consultar("SELECT * FROM fin_ocf WHERE NR_OCF = ?", {proxima});
    ASSERT_FALSE(ordem.eof());
    EXPECT_EQ(ordem["OCF"].texto(), QStringLiteral("D261217%1").arg(proxima, 6, 10, QLatin1Char('0')));
    // The order's value is the sum of the unit prices: 120.50 for 6301 and 79.50 for 6302 make
    // 200.
    EXPECT_EQ(ordem["vOCF"].decimal(), Decimal(200));
    EXPECT_EQ(ordem["CRS"].inteiro(), 26340);
    EXPECT_EQ(ordem["SPS"].inteiro(), 770);
    EXPECT_EQ(t.legenda("LBLOCF"), ordem["OCF"].texto());
    QStringList parcelas;
    for (db::Recordset rs = consultar("SELECT PARCELA, DT_PCX, vPCX FROM fin_ocf_previsao WHERE NR_OCF = ? "
                                      "ORDER BY PARCELA",
                                      {proxima});
         !rs.eof(); rs.moveNext())
        parcelas << rs["PARCELA"].texto() + QLatin1Char(' ') + rs["DT_PCX"].data().toString("dd/MM/yyyy") +
                        QLatin1Char(' ') + rs["vPCX"].decimal().textoPonto(4);
    // Three instalments at steps of 30 days from 17/12/2026: 16/01, 15/02 and 17/03/2027. Each is
    // 200 / 3 rounded to four places, 66.6667.
    EXPECT_EQ(parcelas,
              (QStringList{"001/003 16/01/2027 66.6667", "002/003 15/02/2027 66.6667", "003/003 17/03/2027 66.6667"}));
    EXPECT_EQ(contar("ctrlepf_envio_ocf", "NR_ENVIO = ? AND NR_OCF = ?", {numero, proxima}), 1);

    // the detail grid shows the saved dispatch; the order sheet prints after the commit
    EXPECT_EQ(t.GRIDRELDADOS->Cols(), 13);
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 11), (QStringList{"120,50", "79,50"}));
    // The box for the dispatch sheet was not ticked, so the one document is the order sheet, which
    // a save with a purchase order prints without being asked.
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& folha = impressoras.documentos()[0];
    EXPECT_EQ(folha.impressora, "LASER-DEREC");
    QString texto;
    for (const auto& pagina : folha.paginas)
        for (int l = 0; l <= pagina.linhas(); ++l) texto += pagina.texto(l) + QLatin1Char('\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL .:  | 95:200,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0:ROCFD"))) << texto.toStdString();
}

// The order sheet failing after the save: the sheet's own code; the dispatch and its order stay.
TEST_F(Envio, AFailingOrderSheetIsReportedUnderTheSheetsCode)
{
    impressoras.instalar({"LASER-DEREC"});
    core::INSTALAR_RELATORIO_ERROS();
    const auto [tela, proxima] = envioComOrdem();
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = *tela;
    // Makes the printer fail, not the database. The sheet is printed after the commit, so the
    // error ends the program but takes nothing back.
    impressoras.falharEscrita();
    // This is the second message expected: the success message was queued by envioComOrdem and is
    // shown before the sheet is printed.
    mensagens.esperarRelatorioErro(1, QStringLiteral("P029093"), QStringLiteral("RELATORIO_ROCFD"));
    testing::internal::CaptureStderr();
    EXPECT_THROW(clicar(t, QStringLiteral("BtSalvar")), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("fin_ocf", "NR_OCF = ?", {proxima}), 1) << "the order stays saved";
}

// Each writer of the purchase order that the server refuses is reported under its own code and
// name, and the save leaves nothing: no dispatch, order, instalment or link, the units still waiting.
TEST_F(Envio, AFailingPurchaseOrderWriterIsReportedUnderItsOwnCodeAndLeavesNothingOfTheSave)
{
    struct Caso {
        const char* tabela;
        const char* codigo;
        const char* procedimento;
    };
    // The link between dispatch and order has no code of its own: its failure is reported under
    // the writer of the dispatch.
    const Caso casos[] = {
        {"fin_ocf", "P029071", "GRAVAR_FIN_OCF"},
        {"fin_ocf_previsao", "P029077", "GRAVAR_FIN_OCF_PREVISAO"},
        {"ctrlepf_envio_ocf", "Y-0301-00002", "GRAVAR_OS_CTRLEPF_ENVIO"},
    };
    impressoras.instalar({"LASER-DEREC"});
    core::INSTALAR_RELATORIO_ERROS();
    executar("UPDATE confmrd_financeiro SET CTRLEPF_OCF = 'S' WHERE cRSS = 1");
    // The reports are numbered one after another within a test, so the number goes up with each
    // case although the messages are cleared in between.
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6302"});
        fornecedor(t, "OFICINA TETA");
        const long long antes = envios(), ordens = contar("fin_ocf"), parcelas = contar("fin_ocf_previsao"),
                        ligacoes = contar("ctrlepf_envio_ocf");
        {
            // The refusal lasts as long as this object, and the inner block confines it to the
            // save. The checks after it, and the preparation of the next case, run against tables
            // that accept writes again.
            const ctrlepf::BancoRecusa recusa(c.tabela, "INSERT");
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
            EXPECT_THROW(clicar(t, QStringLiteral("BtSalvar")), plataforma::ProgramaEncerrado);
        }
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(envios(), antes);
        EXPECT_EQ(contar("fin_ocf"), ordens);
        EXPECT_EQ(contar("fin_ocf_previsao"), parcelas);
        EXPECT_EQ(contar("ctrlepf_envio_ocf"), ligacoes);
        EXPECT_EQ(posicao(6301), 380);
        EXPECT_TRUE(coluna(8301, "NR_ENVIO").ehNulo());
        EXPECT_TRUE(impressoras.documentos().empty());
        t.Unload();
        mensagens.limpar();
    }
}

// Each writer of the save that the server refuses is reported under its own code, and the save
// writes nothing and prints nothing: the units' positions, the dispatch row and the units' records
// each under their writer's code and name.
TEST_F(Envio, EachFailingWriterOfTheSaveIsReportedUnderItsOwnCode)
{
    struct Caso {
        const char* tabela;
        const char* evento;
        const char* codigo;
        const char* procedimento;
    };
    // The three tables are those a dispatch without purchase order writes. Whichever one refuses,
    // the writes made before it in the same save have to disappear as well.
    const Caso casos[] = {
        {"os_arquivo_posicao", "UPDATE", "Y-0301-00011", "GRAVAR_OS_ARQUIVO_POSICAO"},
        {"os_ctrlepf_envio", "INSERT", "Y-0301-00002", "GRAVAR_OS_CTRLEPF_ENVIO"},
        {"os_ctrlepf", "UPDATE", "Y-0301-00068", "GRAVAR_OS_CTRLEPF"},
    };
    impressoras.instalar({"LASER-DEREC"});
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301", "6303"});
        fornecedor(t, "OFICINA TETA");
        escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_ENVIO);
        // The sheet is asked for in each case, otherwise the check that nothing was printed would
        // pass for want of a request.
        clicar(t, QStringLiteral("CHKIMPRCTRLEXTERNO"));
        const long long antes = envios();
        {
            const ctrlepf::BancoRecusa recusa(c.tabela, c.evento);
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.procedimento));
            EXPECT_THROW(clicar(t, QStringLiteral("BtSalvar")), plataforma::ProgramaEncerrado);
        }
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(envios(), antes);
        for (long long os : {6301, 6303}) EXPECT_EQ(posicao(os), 380) << os;
        for (long long registro : {8301, 8303}) {
            EXPECT_EQ(coluna(registro, "SPS").inteiro(), 380) << registro;
            EXPECT_TRUE(coluna(registro, "NR_ENVIO").ehNulo()) << registro;
        }
        EXPECT_TRUE(impressoras.documentos().empty());
        t.Unload();
        mensagens.limpar();
    }
}

TEST_F(Envio, ABranchSupplierTakesItsHeadOfficesContract)
{
    executar("UPDATE confmrd_financeiro SET CTRLEPF_OCF = 'S' WHERE cRSS = 1");
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = enviar({"6301"});
    // The answer to the branch dialog is set before the supplier is chosen, since choosing the
    // head office opens it.
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) {
        escolherTexto(f, QStringLiteral("CMBRAZAO"), QStringLiteral("OFICINA REDE FILIAL SUL"));
        clicar(f, QStringLiteral("BtConfirma"));
    });
    fornecedor(t, "OFICINA REDE");
    // This supplier brings no freight defaults, so the save would stop for want of a carrier.
    // Without freight none is needed, and the packing is chosen again after the change.
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("SEM FRETE"));
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("01-NORMAL"));
    const long long proxima = consultar("SELECT MAX(NR_OCF) + 1 AS N FROM fin_ocf")["N"].inteiro();
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> "
                                     "770-ENVIADO COM OCF - ORDEM DE COMPRA >> D261217%2")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio")))
                          .arg(proxima, 6, 10, QLatin1Char('0')));
    clicar(t, QStringLiteral("BtSalvar"));
    const db::Recordset envio = consultar("SELECT * FROM os_ctrlepf_envio WHERE cRS = 26361");
    ASSERT_FALSE(envio.eof());
    EXPECT_EQ(envio["cMZ"].inteiro(), 26360);
    EXPECT_EQ(envio["SPS"].inteiro(), 770);
    // The price 100 and the term of 20 days come from the contract of the head office 26360, while
    // the dispatch and the purchase order are addressed to the branch 26361.
    EXPECT_EQ(coluna(8301, "vSERV").decimal(), Decimal(100));
    EXPECT_EQ(coluna(8301, "PRZe").inteiro(), 20);
    const db::Recordset ordem = consultar("SELECT * FROM fin_ocf WHERE CRS = 26361");
    ASSERT_FALSE(ordem.eof());
    EXPECT_EQ(ordem["vOCF"].decimal(), Decimal(100));
}

// ---------------------------------------------------------------------------------------------
// The reversal

class EstornoEnvio : public Envio {
protected:
    CTRLEPROD_FRMCTRLEPF_ENVIO& abrirEstorno()
    {
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
        // Same order of steps as for the other menu entries: the choice is prepared, the click
        // opens the menu, and the combo entry then brings up the number box that buscar types
        // into.
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9657-ESTORNO ENVIO"));
        return t;
    }

    // Looks a dispatch up by the number of one of its orders, not by its own. An entry of the
    // maintenance combo must have been chosen, as the number box is hidden until then.
    static void buscar(CTRLEPROD_FRMCTRLEPF_ENVIO& t, const char* os)
    {
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(os));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }
};

TEST_F(EstornoEnvio, ReversesTheDispatchOfTheOrderFoundWithItsLogAndPurchaseOrder)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEstorno();
    buscar(t, "6321");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLOS"), "6321");
    EXPECT_EQ(t.legenda("LBLNR_CTRLEPF"), "8321");
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "2651");
    // The search named the order 6321, but the dispatch 2651 also holds the record 8322. What
    // follows undoes the whole dispatch, so both units are listed before the user confirms.
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 2), (QStringList{"8321", "8322"}));
    EXPECT_EQ(t.TABGERAL->TabCaption(Aba::ABA_INFORMACAO), "Estornar");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBJUSTIFICATIVA")), QStringList{"CLIENTE D'ORIGEM"});
    EXPECT_FALSE(t.visivel(QStringLiteral("BTESTORNAR")));

    // The reason's name contains an apostrophe, which would end a quoted text in SQL too early;
    // the log has to find its code, 2631, all the same. The reversal button is not shown yet when
    // the dispatch is found.
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("CLIENTE D'ORIGEM"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("ENVIADO AO FORNECEDOR ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    const db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE PSE = 9657");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["CTRL"].texto(), "ENVIO");
    EXPECT_EQ(log["NR_CTRL"].inteiro(), 2651);
    EXPECT_EQ(log["CES"].inteiro(), 2631);
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "ENVIADO AO FORNECEDOR ERRADO");
    // the log names each record of the dispatch, with the dispatch it leaves
    QStringList registros;
    for (db::Recordset d = consultar("SELECT INFORMACAO FROM sis_reg_estorno_detalhe WHERE NR_REGEST = ? AND "
                                     "TABELA = 'OS_CTRLEPF' AND CAMPO = 'NR_CTRLEPF'",
                                     {log["NR_REGEST"]});
         !d.eof(); d.moveNext())
        registros << d["INFORMACAO"].texto();
    EXPECT_EQ(registros, (QStringList{"8321", "8322"}));
    // One entry for each of the two records. After the reversal their dispatch number is null, so
    // the log is where the link to 2651 can still be read.
    EXPECT_EQ(contar("sis_reg_estorno_detalhe", "NR_REGEST = ? AND CAMPO = 'NR_ENVIO' AND INFORMACAO = '2651'",
                     {log["NR_REGEST"]}),
              2);

    // The records return to the state of a unit waiting for dispatch: status 380, no dispatch
    // number and account 0.
    for (long long registro : {8321, 8322}) {
        EXPECT_EQ(coluna(registro, "SPS").inteiro(), 380);
        EXPECT_TRUE(coluna(registro, "NR_ENVIO").ehNulo());
        EXPECT_EQ(coluna(registro, "cCSF").inteiro(), 0);
    }
    EXPECT_EQ(posicao(6321), 380);
    EXPECT_EQ(posicao(6322), 380);
    // The dispatch and its purchase order are deleted, not marked as cancelled, together with the
    // instalments and the link between the two.
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 2651"), 0);
    EXPECT_EQ(contar("fin_ocf", "NR_OCF = 26390"), 0);
    EXPECT_EQ(contar("fin_ocf_previsao", "NR_OCF = 26390"), 0);
    EXPECT_EQ(contar("ctrlepf_envio_ocf", "NR_ENVIO = 2651"), 0) << "no link left to an order that is gone";
}

// The reversal's log reports each part the server refuses under its own code, and the dispatch
// stays with its records and its purchase order.
TEST_F(EstornoEnvio, EachFailingPartOfTheLogIsReportedUnderItsOwnCodeAndNothingIsReversed)
{
    // A pointer, because each failure opens a new screen: the first function sets it, and the
    // check and the click use the same one through the captured variable. The check unloads the
    // screen, so the pointer must not be used before the next preparation sets it again.
    CTRLEPROD_FRMCTRLEPF_ENVIO* t = nullptr;
    cadaFalhaDoLogEstorno(
        "os_arquivo_posicao",
        [&] {
            t = &abrirEstorno();
            buscar(*t, "6321");
            escolherTexto(*t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("CLIENTE D'ORIGEM"));
            digitar(*t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("ENVIADO AO FORNECEDOR ERRADO"));
            clicar(*t, QStringLiteral("CHKESTORNO"));
        },
        [&] {
            for (long long registro : {8321, 8322}) {
                // Status 770 and dispatch 2651 are what the records held before the attempt, so
                // these checks show that a failing log stops the reversal itself.
                EXPECT_EQ(coluna(registro, "SPS").inteiro(), 770) << registro;
                EXPECT_EQ(coluna(registro, "NR_ENVIO").inteiro(), 2651) << registro;
            }
            EXPECT_EQ(posicao(6321), 770);
            EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 2651"), 1);
            EXPECT_EQ(contar("fin_ocf", "NR_OCF = 26390"), 1);
            t->Unload();
        },
        [&] { clicar(*t, QStringLiteral("BTESTORNAR")); });
}

// Both unit lists lay their grid out under the layout's own code, not under their loaders': the
// units marked for a new dispatch and those of a dispatch found, with its repair values.
TEST_F(EstornoEnvio, BothUnitListLayoutsAreReportedUnderTheLayoutsOwnCode)
{
    struct Caso {
        const char* nome;
        // The lambdas below name their return type, because without it they would return the form
        // by value and not a reference to the open one.
        std::function<CTRLEPROD_FRMCTRLEPF_ENVIO&()> abrirTela;
        std::function<void(CTRLEPROD_FRMCTRLEPF_ENVIO&)> listar;
    };
    const Caso casos[] = {
        {"the units marked for a new dispatch",
         [this]() -> CTRLEPROD_FRMCTRLEPF_ENVIO& { return marcarParaEnvio({"6301", "6303"}); },
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) { clicar(t, QStringLiteral("BTENVIAR")); }},
        {"the units of a dispatch found", [this]() -> CTRLEPROD_FRMCTRLEPF_ENVIO& { return abrirEstorno(); },
         [](CTRLEPROD_FRMCTRLEPF_ENVIO& t) { buscar(t, "6321"); }},
    };
    core::INSTALAR_RELATORIO_ERROS();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = c.abrirTela();
        {
            // Just the grid of the units in the dispatch is made to fail, after the screen is open
            // and the units are marked or the search is ready, so the error can come from nowhere
            // earlier.
            const ctrlepf::GradeQueFalhaNaTela falha(t.GRIDRELDADOS);
            mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0301-00075"),
                                           QStringLiteral("AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE"));
            EXPECT_THROW(c.listar(t), plataforma::ProgramaEncerrado);
        }
        EXPECT_TRUE(mensagens.consumido());
        t.Unload();
        mensagens.limpar();
    }
}

TEST_F(EstornoEnvio, AnOrderLookedUpInTheMaintenanceShowsItsUnitAndRecord)
{
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_REIMPR"));
    clicarFundo(t, 2);
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{"9656-REIMPRIMIR ENVIO"});
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9656-REIMPRIMIR ENVIO"));
    buscar(t, "6301");
    EXPECT_EQ(t.legenda("LBLOS"), "6301");
    EXPECT_EQ(t.legenda("LBLNR_CTRLEPF"), "8301") << "the live record, not the closed 8300";
    // Two statuses are read on this screen: that of the record here and that of the order's
    // position in LBLSPS below. For a waiting unit both are 380.
    EXPECT_EQ(t.legenda("LBLSPS_TERZ"), "380");
    EXPECT_EQ(t.legenda("LBLSTATUS_TERZ"), "AGUARDA ENVIO CTRLEPF");
    EXPECT_EQ(t.legenda("LBLCTRLINTERNO"), "P6301");
    EXPECT_EQ(QString::number(G_DIAS_DECORRIDOS), t.legenda("LBLDIAS"));
    // The days elapsed are kept in a global as well as in the label. Without this check the
    // comparison above would also pass if both stood at 0.
    EXPECT_NE(G_DIAS_DECORRIDOS, 0);
    EXPECT_EQ(t.legenda("LBLSPS"), "380");
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "");
    EXPECT_EQ(t.TABGERAL->Tab(), Aba::ABA_CTRLEPF);
    EXPECT_FALSE(t.visivel(QStringLiteral("FRAESTORNAR")));
    // The order has no dispatch yet, so there is nothing to print again and the button stays
    // hidden.
    EXPECT_FALSE(t.visivel(QStringLiteral("BTREIMPRIMIR")));
}

// The unit's item situation on the "Os" page: a divergent item in red with its correct part
// number beside it, an item in order in light green without it, as the workflow screen shows them.
TEST_F(EstornoEnvio, TheUnitsItemSituationHasItsColourAndADivergentItemItsCorrectPartNumber)
{
    executar("UPDATE OS SET SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 6302");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES (1, 6302, 'PN-EB9', 'E')");
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEnvio();
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_REIMPR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9656-REIMPRIMIR ENVIO"));
    struct Caso {
        const char* os;
        const char* situacao;
        long long cor;
        bool pnCorreto;
    };
    // The divergent unit comes first on purpose of the check: the second search, on the same form,
    // must turn the colour back from red (0xFF) to light green and hide the part number again.
    for (const Caso& c : {Caso{"6302", "DIVERGENTE", 0xFF, true}, Caso{"6301", "OK", 0xC0FFC0, false}}) {
        SCOPED_TRACE(c.os);
        buscar(t, c.os);
        escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_OS);
        EXPECT_EQ(t.legenda("LBLSITITEM"), QLatin1String(c.situacao));
        EXPECT_EQ(t.LBLSITITEM->BackColor(), c.cor);
        for (const char* r : {"LBLMOSTRARPNCORRETO", "LBLPNCORRETO"})
            EXPECT_EQ(t.visivel(QLatin1String(r)), c.pnCorreto) << r;
        if (c.pnCorreto) EXPECT_EQ(t.legenda("LBLPNCORRETO"), "PN-EB9");
        // Cancelling also drops the choice in the combo, so the entry is selected again before the
        // next number can be typed.
        clicar(t, QStringLiteral("BTCANCELAR"));
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9656-REIMPRIMIR ENVIO"));
    }
}

TEST_F(EstornoEnvio, OnlyADispatchWaitingForItsRemittanceCanBeReversed)
{
    struct Caso {
        const char* os;
        QString mensagem;
    };
    const Caso casos[] = {
        // what moved the dispatch on is named before its status
        {"6323", QStringLiteral("ENVIO CTRLEPF NR >>>> 2652 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE TOCOU: O "
                                "CTRLEPF 8323 (OS 6323) JÁ SEGUIU PARA 383-REMESSA CTRLEPF - O CTRLEPF SEGUE PELO PASSO "
                                "QUE O LISTA EM 383-REMESSA CTRLEPF - NADA FOI GRAVADO")},
        {"6301", services::portoes::naoLocalizado(QStringLiteral("ENVIO"))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.os);
        CTRLEPROD_FRMCTRLEPF_ENVIO& t = abrirEstorno();
        // The two refusals differ in style: an order without a dispatch is plain information,
        // while a dispatch that has moved on is a message with an OK button. The comparison is by
        // text, not by the address of the literal.
        mensagens.esperar(c.mensagem, c.os == QLatin1String("6301") ? INFORMACAO : OK_SOMENTE);
        buscar(t, c.os);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_NE(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_FALSE(t.visivel(QStringLiteral("FRAESTORNAR")));
        t.Unload();
        mensagens.limpar();
    }
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 2652"), 1);
}

// ---------------------------------------------------------------------------------------------
// Rules

TEST(RegrasEnvio, TheStatusOfTheDispatch)
{
    struct Caso {
        const char* processo;
        const char* cCSF;
        const char* ocf;
        const char* esperado;  // "": refused
    };
    const Caso casos[] = {
        {"ENVIAR OFICINA", "1", "S", "770"}, {"ENVIAR OFICINA", "1", "N", "382"}, {"ENVIAR OFICINA", "3", "S", "382"},
        {"ENVIAR OFICINA", "", "", "382"},   {"AUTORIZAR RMA", "1", "S", "382"},  {"AUTORIZAR RMA", "4", "", "382"},
        {"ESTORNAR", "1", "S", ""},
    };
    for (const Caso& c : casos) {
        // Status 770 needs the process "ENVIAR OFICINA", account 1 and the switch at "S" together.
        // Account 3 or the switch at "N" falls back to 382, an empty account does too, and an RMA
        // gets 382 even with account 1 and "S".
        const external_repair::ProximoStatus p = external_repair::STATUS_ENVIO(
            c.processo, plataforma::CodigoLido<plataforma::Conta>{"cCSF"}.ler(QString::fromUtf8(c.cCSF)), c.ocf);
        EXPECT_EQ(p.SPS, c.esperado) << c.processo << " " << c.cCSF << " " << c.ocf;
        // A refusal is an empty status, and both signs must agree: the expected text is empty in
        // just the case of a process that is no dispatch.
        EXPECT_EQ(p.recusado(), *c.esperado == 0) << c.processo;
    }
}

// A supplier or party picked by its name: the rows of that name that are live and no branch record
// (a class the register left empty is no branch), the lowest code first; a name held only by a
// branch finds nothing. The dispatch's supplier, its customer filter and the remittance's party
// read the same way.
TEST_F(Envio, APartyByNameIsTheLowestLiveCodeThatIsNoBranchRecord)
{
    // Traced by name: of 26379 and 26380 the first is a branch record (class 4), so 26380 with its
    // null class is found; a plain "not equal to 4" would lose it, as SQL does not count null as
    // different. Of the three rows of OFICINA DUPLA, 26382 is withdrawn and 26383 is lower than
    // 26384, though inserted after it.
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, TF_S, SIT_REG) VALUES "
        "(26379, 4, 4, 'OFICINA SEM CLASSE', 'S', 'E'), (26380, NULL, 4, 'OFICINA SEM CLASSE', 'S', 'E'), "
        "(26382, 1, 4, 'OFICINA DUPLA', 'S', 'D'), (26384, 1, 4, 'OFICINA DUPLA', 'S', 'E'), "
        "(26383, 3, 4, 'OFICINA DUPLA', 'S', 'E'), (26385, 4, 4, 'OFICINA SO FILIAL', 'S', 'E')");
    struct Caso {
        const char* nome;
        const char* crs;  // nullptr: nothing found
    };
    const Caso casos[] = {
        {"OFICINA SEM CLASSE", "26380"},
        {"OFICINA DUPLA", "26383"},
        {"OFICINA SO FILIAL", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto fornecedor = external_repair::BUSCAR_FORNECEDOR_ENVIO(QString::fromUtf8(c.nome));
        const auto parte = external_repair::BUSCAR_PARTE_REMESSA(QStringLiteral("FORNECEDOR"), QString::fromUtf8(c.nome));
        if (!c.crs) {
            EXPECT_FALSE(fornecedor.has_value());
            EXPECT_FALSE(parte.has_value());
            continue;
        }
        // The assertions are fatal because the lines after them read through the optional values,
        // which must not be done when they are empty.
        ASSERT_TRUE(fornecedor.has_value());
        ASSERT_TRUE(parte.has_value());
        EXPECT_EQ(fornecedor->CRS, QLatin1String(c.crs));
        EXPECT_EQ(parte->CRS, QLatin1String(c.crs));
    }
}

TEST(RegrasEnvio, TheVolumesFitThePacking)
{
    struct Caso {
        const char* embalagem;
        const char* volumes;
        const char* unidades;
        bool valido;
    };
    // Packing 1 wants as many volumes as units, packing 2 fewer than units, and 0 sets neither
    // rule. The counts are compared as numbers: 2 volumes for 10 units pass, while as text "2"
    // would sort after "10".
    const Caso casos[] = {
        {"1", "3", "3", true},
        {"1", "2", "3", false},
        {"1", "4", "3", false},
        {"2", "2", "10", true},
        {"2", "10", "10", false},
        {"2", "12", "10", false},
        {"0", "1", "2", true},
        {"1", "X", "3", false},
        // a count that is no whole number is never read as 0 or its digits (0 < 10 would pass)
        {"2", "X", "10", false},
        {"2", "2a", "10", false},
        {"2", "1,5", "10", false},
        {"2", "", "10", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(external_repair::VOLUMES_VALIDOS(c.embalagem, c.volumes, c.unidades), c.valido)
            << c.embalagem << " " << c.volumes << " " << c.unidades;

    // the refusal says which of the two is wrong
    const QString base = QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - ");
    struct Recusa {
        // A null cause means that the combination is accepted, and the answer expected is then an
        // empty text.
        const char *embalagem, *nome, *volumes, *unidades, *causa;
    };
    const Recusa recusas[] = {
        {"1", "01-NORMAL", "3", "3", nullptr},
        {"1", "01-NORMAL", "4", "3", "A EMBALAGEM 01-NORMAL PEDE UM VOLUME POR UNIDADE: 3 UNIDADE(S), 4 VOLUME(S) "
                                     "INFORMADO(S)"},
        {"2", "02-AGRUPADA", "10", "10",
         "A EMBALAGEM 02-AGRUPADA AGRUPA AS UNIDADES EM MENOS VOLUMES QUE UNIDADES: 10 UNIDADE(S), 10 VOLUME(S) "
         "INFORMADO(S)"},
        {"2", "", "12", "10",
         "A EMBALAGEM 2 AGRUPA AS UNIDADES EM MENOS VOLUMES QUE UNIDADES: 10 UNIDADE(S), 12 VOLUME(S) INFORMADO(S)"},
        {"2", "02-AGRUPADA", "2a", "10", "A QTDE DE VOLUME \"2a\" NÃO É UM NÚMERO INTEIRO"},
    };
    // The text names the packing by its name, or by its code when the name is empty. A volume that
    // is no whole number is reported as such, before it is compared with the units.
    for (const Recusa& r : recusas)
        EXPECT_EQ(external_repair::RECUSA_VOLUMES(r.embalagem, QString::fromUtf8(r.nome), r.volumes, r.unidades),
                  r.causa ? base + QString::fromUtf8(r.causa) : QString())
            << r.embalagem << " " << r.volumes;
}

TEST_F(Envio, TheSupplierAccountOfAUnitByTypeAndContract)
{
    struct Caso {
        const char* tipo;
        long long produto, fornecedor, matriz;
        const char* esperado;
    };
    // The contract matters for type 1 alone: 1 if the supplier's contract, or that of its head
    // office, prices the product, and 3 if not. Types 3 and 4 give 4 and 6 although the same
    // supplier prices the product, and type 2 keeps the account passed in, here "ANTES". A head
    // office of 0 stands for none.
    const Caso casos[] = {
        {"1", 26310, 26340, 0, "1"},      // priced by the supplier's contract
        {"1", 26322, 26340, 0, "3"},      // not priced
        {"1", 26310, 26370, 0, "3"},      // no contract
        {"1", 26310, 26361, 26360, "1"},  // a branch by its head office's contract
        {"1", 26321, 26361, 26360, "3"},  // the head office's contract does not price it
        {"3", 26310, 26340, 0, "4"},     {"4", 26310, 26340, 0, "6"}, {"2", 26310, 26340, 0, "ANTES"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(external_repair::CONTA_DA_UNIDADE(c.tipo, c.produto, c.fornecedor, c.matriz, QStringLiteral("ANTES")),
                  c.esperado)
            << c.tipo << " " << c.produto << " " << c.fornecedor;
}

}  // namespace
