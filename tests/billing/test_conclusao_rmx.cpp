// A send from the marked units to the concluded protocol as the billing staff go it: the
// confirmation with the pre-note it derives, the conclusion's checks, the conclusion all or
// nothing with its questions after the commit, the abandonment; the refused and the reprinted
// protocol shown by number.

#include "rmx_teste.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"

#include "core/ABERTURA.h"
#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "services/portoes.h"

#include <QRegularExpression>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

// Customer 300's invoice 1234 as the entry book holds it after receipt (nature 15, OFE 35,
// access key, receipt protocol 77 with its production order), a document of model 57 of the same
// number, the repair sheet, the natures 15/16, the installation in SP and the customer's freight
// defaults (no freight); customer 330 in RJ and 340 without a billing type; the workstation's
// printers.
class ConclusaoRmx : public rmx::Teste {
protected:
    // The base set must be loaded first, because many statements here amend its rows (fiscal
    // record 900, the return rows, the customer's invoice rule). Run the other way round, those
    // updates would match nothing.
    void SetUp() override
    {
        rmx::Teste::SetUp();
        // Nature 15 replaces the 19 of the base set. Together with OFE 35 it is the starting point
        // of what the confirmation derives: outgoing nature, CFOP and the revenue checks.
        executar(
            "UPDATE FISCAL_ARQLF SET CNOP = 15, OFE = '35', CFOP = '1.916', IDmDF = 55, TLDF = 0, IDF_EM = 1 "
            "WHERE NR_FISCAL = 900");
        executar("UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET IDdDFe = 50 WHERE NR_FISCAL = 900");
        // Has the same customer and the same number 1234 as record 900, but model 57 and OFE 99. A
        // search by number alone could land here, and NR_FISCAL_ENTRADA would then be 800 instead
        // of 900.
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, IDmDF, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES "
            "(800, 1, 300, 57, 15, '99', '1.916', 1, 0, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
            "(800, 1234, '2026-11-01', 49, 'E')");
        // IDdDFe ties each key to its document: 50 belongs to record 900, 49 to the model-57
        // record 800.
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES (50, '3526', 7), (49, '35', 1)");
        // First link to the production order: record 900 leads to receipt 77, and receipt 77 leads
        // to order 5500, the value the tests expect in NR_OP_REPARO.
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (77, 900, 'E')");
        executar("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (5500, 77, 10, 'E')");
        executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) VALUES (10, 3, 'N', 'E')");
        // Puts the four return rows of the base set at 505, the status the conclusion wants to
        // find; one test moves a row to 506 and is refused. The CONCAT gives 6002 the control
        // number P006002 that the messages quote.
        executar("UPDATE fiscal_lfrelretorno SET SPS = 505, SIT_REG = 'E', CTRL_INTERNO = CONCAT('P00', NR_OS)");
        // Takes back the full-invoice rule "F" of the base set. The tests here mark two of the
        // four units that stand on the invoice.
        executar("UPDATE sis_rs_cliente_fiscal SET TENF = 'N' WHERE cRS = 300");
        // Nature 15 names its outgoing nature in cNOP_S and carries the two CFOPs, 5.916 within
        // the state and 6.916 to another one. Nature 16 supplies just its name.
        executar(
            "INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, CFOPR_E, CFOPR_I, cNOP_S) VALUES "
            "('15', 'RETORNO INDUSTRIALIZACAO', '5.916', '6.916', 16), ('16', 'RETORNO CONSERTO', NULL, NULL, NULL)");
        // UF_Orig is the installation's side of the comparison that chooses between the two CFOPs;
        // the customer's side comes from its postal code.
        executar(
            "INSERT INTO CONFMRD_FISCAL (cRSS, cRT, idFISCAL, SIT_REG, cTF, UF_Orig) VALUES (0, 1, 10, 'E', 7, 'SP')");
        executar("INSERT INTO ZTR_UF (cUF, UF) VALUES (35, 'SP'), (33, 'RJ')");
        executar("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (1, 'SAO PAULO', 35), (2, 'RIO', 33)");
        executar("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (1, 'CENTRO', 1), (2, 'LAPA', 2)");
        // A postal code leads to a state in three steps: 100 to district 1, city 1 and SP; 200 to
        // district 2, city 2 and RJ. Changing a customer's IDcep is therefore enough to move it to
        // another state.
        executar("INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (100, '01000-000', 1), (200, '20000-000', 2)");
        executar("UPDATE sis_rs_cliente SET IDcep = 100 WHERE CRS = 300");
        executar("INSERT INTO sis_transporte_modfrete (MODFRETE, MODALIDADE_FRETE) VALUES (9, '9-SEM FRETE')");
        // Modality 9 as the default explains the freight of 0,00 in the tests that do not choose
        // another one.
        executar("INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (300, 9, 1)");
        executar(
            "INSERT INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES "
            "(1, '1-EM MÃOS', 'E'), (2, '2-TRANSPORTADORA', 'E')");
        // The billing type is kept in sis_rs_cliente_financeiro_fatserv, and no row is added there
        // for customer 340. Its status, 825, is the same as that of customer 300, so the two
        // differ in the billing type and not in their standing.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SPS, CLASSE, CNPJ, SIT_REG) VALUES "
            "(340, 1, 1, 'CLIENTE SEM TIPO LTDA', 825, 'J', '34.000.000/0001-40', 'E')");
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, DEVICE_ETIQUETA, DEVICE_RELATORIO, SIT_REG) VALUES "
            "(3, 'ZEBRA-EXP', 'LASER-DEREC', 'E')");
    }

    // Opens the screen through the menu, as a user does, and then fetches it from the registry by
    // name. The click must come first, and the cast relies on that name belonging to this class.
    FATLOG_FRMFATSERV_RMX& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    // Finds a unit by its order number in column 7, so a test does not depend on the sort order of
    // the list. Row 0 holds the headings, which is why the search starts at 1.
    static int linhaDaOs(const FATLOG_FRMFATSERV_RMX& t, const char* os)
    {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 7) == QLatin1String(os)) return r;
        // A fatal assertion needs a function that returns void, so the failure is recorded and the
        // heading row 0 is given back; the test goes on and fails at its end.
        ADD_FAILURE() << "unit not listed: " << os;
        return 0;
    }

    // The send of a customer's units of invoice 1234, marked and confirmed.
    FATLOG_FRMFATSERV_RMX& confirmar(const char* cliente,
                                     std::initializer_list<const char*> unidades = {"6001", "6002"})
    {
        // The confirmation is clicked inside this helper, so a message that it is expected to
        // raise must be announced before the call. The default units 6001 and 6002 share account
        // 19 and have order OC-A in common; 6003 has another account and 6004 has no order.
        FATLOG_FRMFATSERV_RMX& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::ENVIO));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QString::fromUtf8(cliente));
        digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("1234"));
        // The typed invoice number takes effect when the field is left, so this comes before the
        // rows are looked up.
        sairDoCampo(t);
        for (const char* os : unidades) clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, os), 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        return t;
    }

    // The delivery type chosen, with what the staging of the pre-note's items leaves.
    // The service of the two units valued by the service billing program (75,00 each).
    static void valorarUnidades()
    {
        // The two values add up to the 150,00 that prepararConclusao writes into LBLvRECEITA.
        // Tests that go on to conclude call this before they confirm; a valuation made after the
        // confirmation changes the totals and stops the first Concluir.
        executar("INSERT INTO fatlog_arqrelfat (IDFat, vFat, SIT_REG) VALUES (61, 75, 'E'), (62, 75, 'E')");
        executar("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (61, 6001, 'E'), (62, 6002, 'E')");
    }

    void prepararConclusao(FATLOG_FRMFATSERV_RMX& t)
    {
        // Written by hand because these units have no inbound item in FISCAL_ARQLF_RELNOTA, and
        // the confirmation alone would leave both at zero: 2 units, and 2 × 75,00 = 150,00.
        t.definirLegenda(QStringLiteral("LBLQTD_IPRNF"), QStringLiteral("2"));
        t.definirLegenda(QStringLiteral("LBLvRECEITA"), QStringLiteral("150,00"));
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        // Comes last because the choice of the delivery type is what moves the process to CONCLUIR
        // and brings the button.
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("2-TRANSPORTADORA"));
    }
};

// Follows one shipment from the marked units to its pre-note, then changes one condition at a time
// on the same customer: a divergent return without a restriction, and an address in another state.
TEST_F(ConclusaoRmx, TheConfirmationDerivesThePreNoteFromTheCustomersInvoice)
{
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    EXPECT_EQ(t.legenda("LBLPRNF"), "7");
    EXPECT_EQ(t.legenda("LBLOFE"), "35");
    // Invoice 1234 is record 900 with nature 15. Customer and installation are both in SP, so the
    // CFOP is the 5.916 of that nature, and its cNOP_S gives nature 16 with the name checked
    // below.
    EXPECT_EQ(t.legenda("LBLCFOPS"), "5.916");
    EXPECT_EQ(t.legenda("LBLCNOPS"), "16");
    EXPECT_EQ(t.legenda("LBLNATUREZA_OPERACAO"), "RETORNO CONSERTO");
    // "Novo" stands in the place of the protocol and pre-invoice numbers, because a confirmation
    // stores neither of them.
    EXPECT_EQ(t.legenda("LBLRMX"), "Novo");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "Novo");
    EXPECT_EQ(t.legenda("LBLIDtRMX"), "1");
    EXPECT_EQ(t.legenda("LBLIDtPSS"), "36");
    EXPECT_EQ(t.V.NR_FISCAL_ENTRADA, 900);  // never the model-57 document of the same number
    EXPECT_EQ(t.V.NR_OP_REPARO, 5500);
    // "NÃO" is an answer: the revenue checks ran and found no parts order. When they do not run
    // the value stays empty, as another test shows with operation 20.
    EXPECT_EQ(t.V.TEM_PEDIDO_INSUMO, QStringLiteral("NÃO"));
    EXPECT_TRUE(t.TABPRENOTA->isVisibleTo(&t));
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_PRENOTA);
    // The heading row and one row for each of the two marked units. Both start with SIM in column
    // 34, the mark that BTDESMARCAR clears in the label test.
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(2, 0), "2");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 34), "SIM");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(2, 34), "SIM");
    EXPECT_TRUE(t.BtAbortar->isVisibleTo(&t));
    // the units have no inbound item to bill: nothing staged, nothing counted
    EXPECT_EQ(t.legenda("LBLITEMS"), "0");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "0");
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 1);

    // a divergent return whose service order has no restriction: the message, and no text of
    // the shipment before
    t.LBLPRNF->setText(QStringLiteral("10"));
    // The restriction fields are emptied to set up the case that has no restriction code to build
    // the text from.
    t.LBLIBM->clear();
    t.LBLRSTR->clear();
    // An older text is planted on purpose: without it, finding the label empty after the call
    // would prove nothing.
    t.definirLegenda(QStringLiteral("LBLinfAdCpl"), QStringLiteral("RETORNO MATERIAL REPARADO - PRENOTA -Novo"));
    mensagens.esperar(
        QStringLiteral("POR FAVOR VERIFICAR DADOS ADICIONAIS EM BRANCO-SISTEMA NÃO OBTEVE O CODIGO DE "
                       "RESTRIÇÃO DA ORDEM DE SERVIÇO"));
    t.GERAR_DADOSAD();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLinfAdCpl"), "");

    // the same customer in another state takes the interstate CFOP
    clicar(t, QStringLiteral("BTCANCELAR"));
    executar("UPDATE sis_rs_cliente SET IDcep = 200 WHERE CRS = 300");
    FATLOG_FRMFATSERV_RMX& rj = confirmar("CLIENTE ALFA S/A");
    // Postal code 200 leads to RJ while the installation is in SP, so the second column of nature
    // 15, CFOPR_I, is taken.
    EXPECT_EQ(rj.legenda("LBLCFOPS"), "6.916");
}

// The path of the test before, this time with inbound items. The base set gives a return row the
// IDpRnf of its order number plus 100, so unit 6001 finds item 6101 and 6002 finds 6102; with
// those rows present the confirmation has something to stage.
TEST_F(ConclusaoRmx, TheConfirmationStagesTheItemsAndShowsTheirTotalsBillingAndTexts)
{
    // the units' inbound items on invoice 1234, 6001's billed document, a charged customer with
    // its purchase order and the installation's Simples Nacional rates
    executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, vUnCom, vNF) "
        "VALUES (6101, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100), "
        "(6102, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100)");
    // Unit 6001 alone is billed, with 150 and a freight of 10. The freight is there to show that
    // modality 9 keeps it out of the totals.
    executar("INSERT INTO fatlog_arqrelfat (IDFat, vFat, vFRETE, SIT_REG) VALUES (51, 150, 10, 'E')");
    executar("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (51, 6001, 'E')");
    executar("INSERT INTO finztr_fat_tfc (cTFC, TFC) VALUES (2, 'FOC')");
    // Order 71 is OC-A, the one both units share. Its payment form 3 is named 29 DIAS, and the
    // term of that name is worth 29 days.
    executar("UPDATE fin_occ SET SIT_REG = 'E', fOPFI = '3', TPAR = '1' WHERE NR_OCC = 71");
    executar("INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI) VALUES (3, '29 DIAS', 4)");
    executar("INSERT INTO ztr_prazodias (PRAZO, DIAS, SIT_REG) VALUES ('29 DIAS', 29, 'E')");
    executar("UPDATE fin_occ_arqpedido_detalhe SET SIT_REG = 'E', CODPROD = 10");
    executar("INSERT INTO confmrd_fiscal_sn (TFA_SN, cRSS, SIT_REG) VALUES ('1', 0, 'E')");
    // The ICMS rate is the one the invoice text quotes: 2,56% of the goods total of 200,00 is a
    // credit of 5,12.
    executar(
        "INSERT INTO confmrd_fiscal_sn_tributos (TFA_SN, cRSS, SIT_REG, pPIS, pCofins, pICMS) VALUES "
        "('1', 0, 'E', 0.65, 3, 2.56)");
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    // A fatal check, because the rest of the test reads what a completed confirmation staged;
    // after a refusal those checks would fail for the wrong reason.
    ASSERT_EQ(t.legenda("LBLPROCESSO"), "GERAR");

    // the note's step-log row and its own work id
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'E' AND CUS = 7 AND NR_DF = 1234 AND nLOG = ?",
                     {t.legenda(QStringLiteral("LBLnLOG")).toLongLong()}),
              1);
    EXPECT_EQ(t.legenda("LBLnLOGRMX"), t.legenda("LBLnLOG"));
    // Identifies this shipment's rows in the work tables, so the counts below are narrowed by it
    // and do not pick up those of another shipment.
    const long long id = t.legenda(QStringLiteral("LBLIDRMX")).toLongLong();
    EXPECT_EQ(contar("zxtemp_rmx_id", "IDrmx = ? AND crs = 300 AND NR_DF = 1234", {id}), 1);

    // one item of the two units, the totals the conclusion stores
    EXPECT_EQ(contar("zxtemp_rmx", "IDrmx = ? AND qCom = 2 AND CFOP = '5916'", {id}), 1);
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 2), "cProd");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), "T1");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), "PN-T1");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 11), "200,00");
    // Two units of the same product, one piece of 100 each, become a single item of quantity 2
    // worth 200,00. LBLITEMS counts items and LBLQTD_IPRNF counts units, hence 1 and 2.
    EXPECT_EQ(t.legenda("LBLITEMS"), "1");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "2");
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "200,00");
    // the customer collects (modality 9): no freight on the invoice, in its items nor its total,
    // nor in what the customer is charged
    EXPECT_EQ(t.legenda("LBLvTotFRETE"), "0,00");
    EXPECT_EQ(t.legenda("LBLvTotNF"), "200,00");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 12), "0,00");
    // The stored row is checked as well as the labels. An unset freight counts the same as zero,
    // and vNF must be the 200 of the goods, not 210.
    EXPECT_EQ(contar("zxtemp_rmx", "IDrmx = ? AND (vFrete IS NULL OR vFrete = 0) AND vNF = 200", {id}), 1);
    // Money for the service, kept apart from the 200,00 of the goods: it is the 150 billed for
    // unit 6001, without the freight of 10.
    EXPECT_EQ(t.legenda("LBLvTotFat"), "150,00");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "150,00");
    EXPECT_EQ(t.legenda("LBLvTotIPI"), "0,00");
    EXPECT_EQ(t.legenda("LBLvTotIIMPORT"), "0,00");
    EXPECT_EQ(t.legenda("LBLvFat"), "150,00");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // the material list emptied once the items are staged

    // a charged customer's billing: the purchase order's terms and the finance pages
    EXPECT_EQ(t.V.FATURAR, QStringLiteral("SIM"));
    EXPECT_EQ(t.V.COBRAR, QStringLiteral("SIM"));
    EXPECT_EQ(t.legenda("LBLFORMA_OPFI"), "29 DIAS");
    // Item 1 of the purchase order, written with three digits.
    EXPECT_EQ(t.legenda("LBLITEM_OCC"), "001");
    // 29 days after 17/12/2026: 14 days to the end of December and 15 in January.
    EXPECT_EQ(t.legenda("LBLDT_VCTO"), "15/01/2027");
    EXPECT_EQ(t.legenda("LBLCFMO"), "1,00");
    // The frame sits on a page inside a page, and a control on a page that is not in front does
    // not count as visible. Both tabs are therefore chosen before the check.
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_FINANCEIRO);
    escolherAba(t, QStringLiteral("TABFIN"), 2);
    EXPECT_TRUE(t.FRAFIN_COBRANCA->isVisibleTo(&t));

    // the invoice's texts, the Simples credit on this shipment's own total
    EXPECT_EQ(t.legenda("LBLinfAdFisco"),
              "NFe Refere se a Nota de Entrada Nr.:1234 Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP."
              "Empresa optante do SIMPLES NACIONAL,nao gera direito a credito de ICMS,Permite aproveitar o valor-> "
              "5,12aliquota -> 2,56% nos termos artigo 23 LC 123");
    EXPECT_EQ(t.legenda("LBLinfAdCpl"), "RETORNO MATERIAL REPARADO - PRENOTA -Novo");
}

// What the screen shows before Concluir is what Concluir writes: a unit valued by the service
// billing program after the confirmation staged the items is staged again at Concluir, and the
// conclusion stops there, showing the new totals and saying so, with nothing written; the next
// Concluir writes what is shown.
TEST_F(ConclusaoRmx, ATotalChangedSinceTheConfirmationIsShownBeforeAnythingIsWritten)
{
    // Gives the units inbound items but no billing value, so the confirmation really stages
    // something while the service totals start at 0,00.
    executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, vUnCom, vNF) "
        "VALUES (6101, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100), "
        "(6102, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100)");
    executar("INSERT INTO sis_transporte_modfrete (MODFRETE, MODALIDADE_FRETE, SIT_REG) VALUES (1, '1-DESTINATARIO', 'E')");
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    ASSERT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    EXPECT_EQ(t.legenda("LBLvTotServ"), "0,00");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "0,00");
    // the service billing program values both units now
    valorarUnidades();
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("2-TRANSPORTADORA"));
    // Announced before the click. It is the one message expected, so a conclusion that went on to
    // its closing notice and print questions would not match.
    mensagens.esperar(billing::MSG_PRENOTA_ATUALIZADA, OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido()) << "Concluir wrote totals the screen had not shown";
    EXPECT_EQ(contar("derec_rmx"), 0) << "nothing is written before the new totals are seen";
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "150,00");
    EXPECT_EQ(t.legenda("LBLvTotFat"), "150,00");
    // The screen turns to the page where the changed totals stand and keeps Concluir, so the same
    // click can be repeated once they have been read.
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_TOTAL_FISCAL);
    EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));

    // a modality that puts the freight on the note, chosen now, shows the freight at once: the
    // conclusion has nothing left to stage again
    executar("UPDATE fatlog_arqrelfat SET vFRETE = 10");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    // Still 0,00 although the billing rows now carry a freight: modality 9 is in force and nothing
    // has staged the items again.
    EXPECT_EQ(t.legenda("LBLvTotFRETE"), "0,00");
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("1-DESTINATARIO"));
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "1");
    // Both billing rows were given a freight of 10, and the total expected for the shipment is
    // 10,00, not 20,00.
    EXPECT_EQ(t.legenda("LBLvTotFRETE"), "10,00");
    EXPECT_TRUE(mensagens.consumido());
}

// Sets up a whole case around customer 340: an entry record 940 under the same number 1234, and
// unit 6001 handed over to it. With the invoice and the unit in place, the refusal can be laid to
// the billing type.
TEST_F(ConclusaoRmx, ACustomerWithoutBillingTypeIsRefusedAtTheConfirmation)
{
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) "
        "VALUES (940, 1, 340, 55, 1, 15, '35', '1.916', 1, 0, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (940, 1234, '2026-12-01', "
        "'E')");
    // Without this the unit would still belong to customer 300 and would not be found in the list
    // of customer 340.
    executar("UPDATE OS_DISPONIVEL SET CRS = 340 WHERE NR_OS = 6001");
    mensagens.esperar(
        QStringLiteral("Cadastro do Cliente ,Esta sem o Tipo de Faturamento Cadastrado,Por Favor Verifique o "
                       "Cadatro do Cliente "),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 181"));
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE SEM TIPO LTDA", {"6001"});
    EXPECT_TRUE(mensagens.consumido());
    // The refusal leaves the screen at the entry stage with the button still there, so the user
    // can confirm again once the registration is completed.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));
}

// Goes through the steps itself instead of calling confirmar, because the list has to be searched
// again between the marking and the confirmation.
TEST_F(ConclusaoRmx, AConfirmationWithoutAMarkedUnitIsRefused)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::ENVIO));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("1234"));
    sairDoCampo(t);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6001"), 0);
    // the list searched again drops the marks, the confirmation stays offered
    clicar(t, QStringLiteral("BTPESQUISAR"));
    ASSERT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));
    // The button stays although the count is back to 0, so the click itself has to test that
    // something is marked.
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "0");
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Itens do Envio !! não Foi Informado * Informação "
                       "Obrigatoria!,Por Favor Informe a Informação Solicitada"),
        OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
}

TEST_F(ConclusaoRmx, AConfirmationKeepsNothingAnEarlierOneFoundForItsUnits)
{
    // unit 6002 has a parts order still open: the revenue checks find it and refuse
    executar("INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6002, 10, 'E')");
    // Queued before confirmar, which makes the click. Unit 6002 is one of its default units, so
    // the open parts order 81 is met without naming the unit.
    mensagens.esperar(
        QStringLiteral("O Pedido OSVDA->81 - OS >> 6002 CTRLI > P006002 Apresentou falha o seu Status Indica "
                       "que o mesmo Não esta Encerrado,Por Favor Verifique o Pedido de Insumo da OS"),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 192"));
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    EXPECT_TRUE(mensagens.consumido());
    // The refused confirmation had already stored both values on the screen. These are the
    // leftovers that the second confirmation has to clear.
    EXPECT_EQ(t.V.TEM_PEDIDO_INSUMO, QStringLiteral("SIM"));
    EXPECT_EQ(t.V.NR_OP_REPARO, 5500);

    // the invoice's operation corrected meanwhile: no revenue checks run, so no parts order and
    // no production order are this shipment's
    executar("UPDATE FISCAL_ARQLF SET OFE = '20' WHERE NR_FISCAL = 900");
    // Clicked again on the same screen, without cancelling, so that the values of the first
    // attempt are still present when the second one starts.
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    // Empty and 0 mean that nothing was looked for, which is not the same as the "NÃO" of checks
    // that ran and found no order. The entry record is found again, as it does not depend on those
    // checks.
    EXPECT_EQ(t.V.TEM_PEDIDO_INSUMO, QString());
    EXPECT_EQ(t.V.NR_OP_REPARO, 0);
    EXPECT_EQ(t.V.NR_FISCAL_ENTRADA, 900);
}

// Takes the checks of the conclusion one after the other on a single screen, clearing the cause of
// each refusal before the next is provoked.
TEST_F(ConclusaoRmx, TheConclusionChecksTheDeliveryTypeAndTheUnitsLedger)
{
    // Valued before the confirmation; otherwise Concluir would meet new totals and stop for that
    // reason, not for the checks tested here.
    valorarUnidades();
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    // The same two values as in prepararConclusao, but without its choice of a delivery type,
    // since that is the omission to be reported first.
    t.definirLegenda(QStringLiteral("LBLQTD_IPRNF"), QStringLiteral("2"));
    t.definirLegenda(QStringLiteral("LBLvRECEITA"), QStringLiteral("150,00"));
    // no delivery type yet: the required-field warning, back to the pre-note
    t.LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Tipo de Entrega do Material !! não Foi "
                                     "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    // The handler is called directly because the button stays hidden until a delivery type is
    // chosen; the line that set the process to CONCLUIR by hand serves the same end.
    t.BtConcluir_Click();
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    // The mark a refused check leaves behind.
    EXPECT_EQ(G_VER, "VER");

    // the help line names the choice "Concluir" still waits for, then the conclusion's own text
    EXPECT_FALSE(t.BtConcluir->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLAJUDA"),
              "ESCOLHA O TIPO ENTREGA NA ABA Transporte ,O BOTÃO CONCLUIR APARECE APOS A ESCOLHA - TECLE CONCLUIR "
              "PARA FINALIZAR O PROCESSO OU TECLE CANCELAR PARA CANCELAR ");
    prepararConclusao(t);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONCLUIR");
    EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLAJUDA"), "TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU TECLE CANCELAR PARA CANCELAR ");
    // The IDtENTREGA of the chosen text "2-TRANSPORTADORA".
    EXPECT_EQ(t.V.CODIGO_TIPO_ENTREGA, 2);
    // a unit's ledger row taken by another step meanwhile
    executar("UPDATE fiscal_lfrelretorno SET SPS = 506 WHERE NR_OS = 6002");
    // The ledger rows are expected at 505; the message names the unit that is not, its control
    // number and the status found, 506.
    mensagens.esperar(
        QStringLiteral("O Status do Registro Fiscal esta em uma posição diferente da Situação Experada ,Sua "
                       "Regra de Emissão Foi Violata,Existe Arquivo Fiscal com Status Diferente do "
                       "Esperado, na Ordem de Serviço >> NR OS >> 6002 CTRL INTERNO ->  P006002         "
                       "     STATUS -> 506 Informe ao Supervisor do Sistema"),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 117"));
    clicar(t, QStringLiteral("BtConcluir"));
    // one item more than the units with a live ledger row
    executar("UPDATE fiscal_lfrelretorno SET SPS = 505 WHERE NR_OS = 6002");
    // Two live ledger rows against a count of 3. Unit 6002 had to go back to 505 first, or the
    // status message would come up again in place of this one.
    t.definirLegenda(QStringLiteral("LBLQTD_IPRNF"), QStringLiteral("3"));
    mensagens.esperar(QStringLiteral("A Quantidade de Item(s) Do Livro Fiscal >> .: 2  e Diferente da Quantidade de "
                                     "Item(s) do Pedido Gerado >> .: 3 Portanto a Um Erro de Seleção de Registros "
                                     "Fiscais - Informe O Erro ao Supervisor do Sistema "),
                      OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .:116"));
    clicar(t, QStringLiteral("BtConcluir"));
    // Covers the messages of both clicks. After them the process is still CONCLUIR, so a refused
    // conclusion can be tried again.
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONCLUIR");
}

TEST_F(ConclusaoRmx, TheFreightOfTheShipmentIsCheckedByItsModality)
{
    valorarUnidades();
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    prepararConclusao(t);
    // Title of the warnings that faltando words. The missing freight value has a title of its own,
    // so its expectation is written out in the loop.
    const QString lista = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    const auto faltando = [](const char* campo) {
        return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromUtf8(campo) +
               QStringLiteral(
                   " !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
    };
    // One state of the freight fields and its outcome. A name in campo expects the warning for
    // that field; nullptr with passa false expects the warning for the freight value; nullptr with
    // passa true expects silence.
    struct Caso {
        const char* nome;
        const char *modalidade, *ctrls, *frete, *nomeFrete, *vFrete, *transportadora;
        const char* campo;  // the required-field warning; nullptr: none
        bool passa;
    };
    // The rows also fix the order of the checks: modality, exit control, freight name, value,
    // carrier. Freight 2 with 0,00 and no carrier is stopped for its value, and with 15,00 for its
    // carrier. Freight 3 passes with neither, and modality 9 passes even without a freight name.
    const Caso casos[] = {
        {"no modality", "", "1", "", "", "0,00", "", "Modalidade de Frete", false},
        {"no exit control", "0", "", "", "", "0,00", "", "Tipo de Ctrle de Saida", false},
        {"without freight: neither freight name nor carrier", "9", "1", "", "", "0,00", "", nullptr, true},
        {"no freight name", "0", "1", "", "", "0,00", "", "Nome do Frete", false},
        {"a freight name without carrier", "0", "1", "3", "RETIRA NO LOCAL", "0,00", "", nullptr, true},
        {"freight by carrier without its value", "0", "1", "2", "ENTREGA C/FRETE-TRANSPORTADORA", "0,00", "", nullptr,
         false},
        {"freight by carrier without carrier", "0", "1", "2", "ENTREGA C/FRETE-TRANSPORTADORA", "15,00", "",
         "Nome da Transportadora", false},
        {"freight in the invoice with its carrier", "0", "1", "1", "ENTREGA C/FRETE-INCLUSO N.FISCAL", "15,00", "40",
         nullptr, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Shortens the label writes below. Every round writes the same full set of labels and
        // combos, so no case inherits a field from the one before.
        const auto lbl = [&t](const char* nome, const char* valor) {
            t.definirLegenda(QString::fromLatin1(nome), QString::fromUtf8(valor));
        };
        lbl("LBLMODFRETE", c.modalidade);
        // The code label and the combo text are filled or emptied together, so the two do not
        // contradict each other; the caption is made up from the code.
        t.CMBMODALIDADE_FRETE->setTextValue(*c.modalidade ? QStringLiteral("MODALIDADE ") + c.modalidade : QString());
        lbl("LBLIDtCTRLS", c.ctrls);
        t.CMBTIPO_CTRLS->setTextValue(*c.ctrls ? QStringLiteral("CONTROLE ") + c.ctrls : QString());
        lbl("LBLcFRETE", c.frete);
        t.CMBNOME_FRETE->setTextValue(QString::fromUtf8(c.nomeFrete));
        lbl("LBLvTotFRETE", c.vFrete);
        lbl("LBLcTP", c.transportadora);
        lbl("LBLTRANSPORTADORA", *c.transportadora ? "TRANSPORTES RAPIDOS" : "");
        if (c.campo) mensagens.esperar(faltando(c.campo), OK_SOMENTE | EXCLAMACAO, lista);
        else if (!c.passa)
            mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Valor do Frete !! não Foi Informado * "
                                             "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                              OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 005\""));
        // Set again in every round, so a round does not depend on the process the one before may
        // have left.
        t.LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        t.CONSISTE();
        EXPECT_TRUE(mensagens.consumido());
        // Empty after an accepted case and VER after a refused one. The rounds share this global,
        // so an accepted case that follows a refused one also shows that the check clears it.
        EXPECT_EQ(G_VER, c.passa ? QString() : QStringLiteral("VER"));
    }
    // a missing modality brings the transport page, where it is chosen, to the front
    t.definirLegenda(QStringLiteral("LBLMODFRETE"), QString());
    // Starts from another page on purpose: were the transport page already in front, the check
    // that it is brought there would prove nothing.
    t.TABGERAL->setTab(FATLOG_FRMFATSERV_RMX::ABA_PRENOTA);
    mensagens.esperar(faltando("Modalidade de Frete"), OK_SOMENTE | EXCLAMACAO, lista);
    t.CONSISTE();
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    EXPECT_TRUE(t.CMBMODALIDADE_FRETE->isVisibleTo(&t));
}

// One writer really inserts a row and a later one fails, so the test can tell a conclusion that
// was undone from one that wrote nothing.
TEST_F(ConclusaoRmx, AFailingWriterLeavesNothingAndAsksNothing)
{
    valorarUnidades();
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    prepararConclusao(t);
    // the staging of the pre-note's items opened the note's step-log row
    ASSERT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'E'"), 1);
    // the protocol's writer adds its row; a later writer fails
    t.escritores[QStringLiteral("GRAVAR_DEREC_RMX")] = [] {
        // Written through the shared connection, so the row belongs to the conclusion's
        // transaction and has to disappear with it.
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.executar("INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, SIT_REG) VALUES (990, 1, 470, 'E')");
    };
    t.escritores[QStringLiteral("GRAVAR_FLUXO_TRABALHO")] = [] {
        // GRAVAR_FLUXO_TRABALHO comes last in the order of the writers, so the failure strikes
        // when the others have already done their work.
        throw ErroExecucao(3021, QStringLiteral("no current record"));
    };
    // Installed before the click so that the error is reported with the code and procedure
    // announced next. The program then ends, which the test sees as ProgramaEncerrado.
    core::INSTALAR_RELATORIO_ERROS();
    mensagens.esperarRelatorioErro(1, "L-0243-00109", "BtConcluir_Click");
    EXPECT_THROW(clicar(t, QStringLiteral("BtConcluir")), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());  // no print question
    EXPECT_EQ(contar("derec_rmx", "RMX = 990"), 0);
    // This row was opened by the confirmation, before the transaction of the conclusion, so it
    // survives the failure. It stays 'E' because it is a finished conclusion that turns it to 'F'.
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'E'"), 1);
}

TEST_F(ConclusaoRmx, TheConclusionAsksForLabelsAndProtocolOnTheRolePrintersAndCloses)
{
    valorarUnidades();
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    prepararConclusao(t);
    // the staging of the pre-note's items opened the note's step-log row
    ASSERT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'E'"), 1);
    // Filled by the replaced writers with their name and the status shown at the moment of the
    // call, so order and status are checked together. It is captured by reference and must outlive
    // the click.
    std::vector<QString> ordem;
    for (const QString& n : FATLOG_FRMFATSERV_RMX::ESCRITORES())
        t.escritores[n] = [&ordem, n, &t] { ordem.push_back(n + ":" + t.legenda(QStringLiteral("LBLSPS_NEW"))); };
    // (the writers stand in: no protocol nor pre-invoice number was given)
    mensagens.esperar(billing::MSG_RMX_CONCLUIDO(QStringLiteral("Novo"), QStringLiteral("Novo")));
    // Announced after the closing notice, since the print questions follow it once the conclusion
    // is stored.
    esperarPerguntasImpressao();
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    // A finished conclusion closes the step-log row, from 'E' to 'F', and the screen goes back to
    // its starting process.
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'F'"), 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_FALSE(t.BtConcluir->isVisibleTo(&t));
    // the writers in their order, each with the status of its step (pre-note 7 bills without a
    // billing decision yet: 719)
    const std::vector<QString> esperada = {"GRAVAR_DEREC_RMX:470",
                                           "GRAVAR_DEREC_RMX_RELDADOS:470",
                                           "GRAVAR_DEREC_RMX_SERV:470",
                                           "GRAVAR_DEREC_RMX_POSICAO:470",
                                           "GRAVAR_FISCAL_ARQLF:470",
                                           "GRAVAR_FISCAL_ARQLF_RFE_PRNF:470",
                                           "GRAVAR_FISCAL_ARQLF_REFERENCIA:470",
                                           "GRAVAR_FISCAL_ARQLF_TRANSP:470",
                                           "GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS:470",
                                           "GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR:470",
                                           "GRAVAR_FISCAL_ARQLF_TRANSP_VOL:470",
                                           "GRAVAR_FATLOG_FATFISCAL:719",
                                           "GRAVAR_FATLOG_FATFISCAL_RELFAT:719",
                                           "GRAVAR_OS_ARQUIVO_POSICAO:474",
                                           "GRAVAR_OS_DISPONIVEL:474",
                                           "GRAVAR_FISCAL_LFRELRETORNO:474",
                                           "GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE:474",
                                           "GRAVAR_IND_MAODEOBRA:474",
                                           "GRAVAR_FLUXO_TRABALHO:474"};
    // Three blocks of status: 470 for the eleven protocol and fiscal writers, 719 for the two
    // billing writers, 474 for the six that deal with the units and the workflow. A writer added,
    // dropped, moved or called under another status makes the comparison fail.
    EXPECT_EQ(ordem, esperada);
}

TEST_F(ConclusaoRmx, AUnitTakenMeanwhileStopsTheWholeConclusion)
{
    valorarUnidades();
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    prepararConclusao(t);
    // GRAVAR_DEREC_RMX is the first writer in the order, so a flag that stays false shows that the
    // conclusion stopped before it wrote anything.
    bool escrito = false;
    t.escritores[QStringLiteral("GRAVAR_DEREC_RMX")] = [&escrito] { escrito = true; };
    // Unit 6002 was released with SRE 'S' when it was marked; changing it now plays the part of
    // another user who takes it between the confirmation and the conclusion.
    executar("UPDATE OS_DISPONIVEL SET SRE = 'N' WHERE NR_OS = 6002");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(escrito);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONCLUIR");
}

TEST_F(ConclusaoRmx, AbandoningTheSendCancelsItsStagedItems)
{
    FATLOG_FRMFATSERV_RMX& t = confirmar("CLIENTE ALFA S/A");
    // the items the pre-note staged under its work number
    executar("INSERT INTO zxtemp_rmx (IDrmx, Item, SIT_REG) VALUES (55, 1, 'E'), (55, 2, 'E'), (56, 1, 'E')");
    // Points the screen at work number 55. The row under 56 belongs to another shipment and has to
    // survive the abandonment.
    t.definirLegenda(QStringLiteral("LBLIDRMX"), QStringLiteral("55"));
    const QString texto =
        QStringLiteral("ATENÇÃO O SEU PROCESSO DE ENVIO DE MATERIAL PARA EMBALAGEM  SERÁ TOTALMENTE EXCLUÍDO");
    // Declined the first time: no row is marked and the process stays at GERAR, so the same button
    // can be clicked again below.
    mensagens.esperar(texto, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(t, QStringLiteral("BtAbortar"));
    EXPECT_EQ(contar("zxtemp_rmx", "SIT_REG = 'X'"), 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");

    mensagens.esperar(texto, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(t, QStringLiteral("BtAbortar"));
    // Staged items are marked 'X' and not deleted, which is why the two rows of work number 55 can
    // still be counted.
    EXPECT_EQ(contar("zxtemp_rmx", "SIT_REG = 'X'"), 2);
    EXPECT_EQ(contar("zxtemp_rmx", "IDrmx = 56 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
}

// Adds stored protocols to the data of the conclusion. 810 is refused (473) and has pre-invoice
// 951, billed as 62; 820 is concluded (470) and has pre-invoice 950 and one unit; 821 is of the
// other kind and has neither a pre-invoice nor units.
class ProtocoloRmx : public ConclusaoRmx {
protected:
    void SetUp() override
    {
        ConclusaoRmx::SetUp();
        executar("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'ANA')");
        executar("INSERT INTO DEREC_RMX_IDTIPO (IDtRMX, TIPO_RMX) VALUES (1, 'CLIENTE'), (2, 'EMPRESA')");
        executar(
            "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
            "(810, 1, '2026-12-17', '08:00:00', 7, 473, 'E'), (820, 1, '2026-12-10', '09:15:00', 7, 470, 'E'), "
            "(821, 2, '2026-12-10', '10:00:00', 7, 470, 'E')");
        // Links a protocol to its pre-invoice. 821 is left out on purpose, which makes it the
        // protocol without one.
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (810, 951), (820, 950)");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, OFE, IDtRS, CRS, CNOP, vTotProd, vTotNF) VALUES "
            "(950, 7, '35', 1, 300, 16, 1234.5, 1300), (951, 7, '35', 1, 300, 16, 10, 10)");
        executar("INSERT INTO fatlog_fatfiscal (NR_FISCAL, NR_FAT) VALUES (951, 62)");
        // Protocol 820 alone has a unit line. That is why showing 810 or 821 brings the message
        // that there are no items, which the tests have to expect.
        executar(
            "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, NR_NFE, DT_NFE, SIT_ITEM, NR_OCC, SIT_REG) VALUES "
            "(820, 1, 6001, 1234, '2026-12-01', 'OK', 71, 'E')");
    }

    // The refused protocol shown under process 1221 with its decision page chosen; every writer
    // notes its name and the status it would store.
    void mostrarRecusado(FATLOG_FRMFATSERV_RMX& t, const char* rmx, std::vector<QString>& ordem)
    {
        // The process is chosen before the number is typed, and Enter (13) loads the protocol. The
        // message about missing items is announced before that key, as the protocols shown this
        // way have no unit lines.
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::RECUSADO));
        digitar(t, QStringLiteral("TXTRMX"), QString::fromLatin1(rmx));
        mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        // Replaced after the protocol is shown and before a decision can be saved. The lambdas
        // keep references to ordem and t, so both must still exist when the save button is
        // clicked.
        for (const QString& n : FATLOG_FRMFATSERV_RMX::ESCRITORES())
            t.escritores[n] = [&ordem, n, &t] { ordem.push_back(n + ":" + t.legenda(QStringLiteral("LBLSPS_NEW"))); };
        escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
    }

    // A concluded protocol shown under a reprint process of the right-click menu.
    FATLOG_FRMFATSERV_RMX& mostrarReimpressao(const char* processo, const char* rmx)
    {
        FATLOG_FRMFATSERV_RMX& t = abrir();
        // The menu choice is queued before the click with button 2 that opens the menu; the
        // reprint processes are offered in CMBSEL after that.
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTRMX"), QString::fromLatin1(rmx));
        // No message is expected here, so this helper suits a protocol that has units, as 820
        // does.
        teclar(t, QStringLiteral("TXTRMX"), 13);
        return t;
    }
};

TEST_F(ProtocoloRmx, ARefusedProtocolShownKnowsItsPreInvoiceAndKind)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::RECUSADO));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("8,1P0"));
    EXPECT_EQ(t.legenda("TXTRMX"), "810");  // digits only
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLRMX"), "810");
    // Protocol 810 leads to pre-invoice 951 through fiscal_arqlf_arqsaida, and 951 leads to
    // billing 62 through fatlog_fatfiscal.
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "951");
    EXPECT_EQ(t.legenda("LBLNR_FAT"), "62");
    EXPECT_EQ(t.legenda("LBLIDtRMX"), "1");
    // The blank at the end of the second entry belongs to it, and the choice made further down
    // uses the same text, blank included.
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBRECUSA")),
              (QStringList{QStringLiteral("RECEBER RMX-NÃO CONFORME"), QStringLiteral("RENVIAR RMX ")}));
    // the help line names the settlement's page and the button its decision brings
    EXPECT_TRUE(t.visivel(QStringLiteral("LBLAJUDA")));
    EXPECT_EQ(t.legenda("LBLAJUDA"), billing::AJUDA_RMX_RECUSADO);
    EXPECT_TRUE(t.legenda("LBLAJUDA").contains(QStringLiteral("TECLE SALVAR")));
    EXPECT_FALSE(t.visivel(QStringLiteral("BtSalvar")));
    escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
    escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("RENVIAR RMX "));
    EXPECT_TRUE(t.visivel(QStringLiteral("BtSalvar")));
}

// Shows 820 and then 821 on the same screen. 821 has no pre-invoice and no units, so a value in
// the fields checked last could come only from 820.
TEST_F(ProtocoloRmx, AReprintShowsTheProtocolAndNothingOfTheOneBefore)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("3382-REIMPRIMIR ETIQUETAS RMX"));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("820"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "1.234,50");
    EXPECT_EQ(t.legenda("LBLvTotNF"), "1.300,00");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_RMX"), "ANA - 10/12/2026 - 09:15:00");
    // The invoice number 1234 filled up to nine digits; it comes from the unit line of the
    // protocol, as does order 71 below.
    EXPECT_EQ(t.legenda("TXTNR_NFE"), "000001234");
    EXPECT_EQ(t.legenda("LBLNR_OCC"), "71");
    EXPECT_EQ(t.legenda("LBLTIPO_RMX"), "CLIENTE");
    // Pre-invoice 950 carries nature 16, and this is its name.
    EXPECT_EQ(t.legenda("LBLNATUREZA_OPERACAO"), "RETORNO CONSERTO");

    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("3382-REIMPRIMIR ETIQUETAS RMX"));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("821"));
    // a protocol without a pre-invoice: no pre-note to load the parties from, and no units
    mensagens.esperar(
        QStringLiteral("POR FAVOR INFORME AO SUPERVISOR DO SISTEMA ,NÃO HA QUALIFICAÇÃO DO ARQUIVO DE "
                       "ENTRADA OU ESTA FALTANDO INFORMAÇÃO"));
    // The second of two messages for the same key press: first the missing pre-invoice, then the
    // missing units.
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLTIPO_RMX"), "EMPRESA");
    EXPECT_EQ(t.legenda("LBLNATUREZA_OPERACAO"), "");  // not the nature of 820's pre-invoice
    EXPECT_EQ(t.legenda("TXTNR_NFE"), "");
    EXPECT_EQ(t.legenda("LBLNR_OCC"), "");
    // An empty masked date may still show its underscores and slashes, so they are removed before
    // the comparison.
    EXPECT_EQ(t.legenda("MSKDT_NFE").remove(QRegularExpression("[_/]")), "");

    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("3382-REIMPRIMIR ETIQUETAS RMX"));
    // Twelve digits, far beyond what a 32-bit number holds: it must be answered as a protocol not
    // found, not as an overflow.
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("123456789012"));
    mensagens.esperar(services::portoes::naoLocalizado(QStringLiteral("RMX")), INFORMACAO);
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_TRUE(mensagens.consumido());
    // Still at the selection, so another number can be typed straight away.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
}

// The restriction stands on the pre-note's page, its caption with it, only for the pre-notes of a
// unit returned unrepaired or divergent; on any other neither shows.
TEST_F(ProtocoloRmx, TheRestrictionAndItsCaptionShowOnlyForThePreNotesItMeansSomethingFor)
{
    // Unit 6001 is the one on protocol 820, so its restriction 3 is there in both rounds; what
    // changes between them is the pre-note.
    executar("INSERT INTO os_arquivo_restricao (NR_OS, RSTR, SIT_REG) VALUES (6001, 3, 'E')");
    // REPLACE overwrites a restriction 3 that may already be in the table, so the name the test
    // expects is certain.
    executar("REPLACE INTO os_arquivo_restricao_rstr (RSTR, NOME_RSTR) VALUES (3, 'S/CONSERTO DEMO')");
    const struct {
        const char* prnf;
        bool mostra;
    } casos[] = {{"7", false}, {"2", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prnf);
        // Changes pre-invoice 950, the one protocol 820 leads to, before the screen opens and
        // reads it. Pre-note 7 must hide the restriction and 2 must show it.
        executar("UPDATE FISCAL_ARQLF SET PRNF = ? WHERE NR_FISCAL = 950", {QString::fromLatin1(c.prnf)});
        FATLOG_FRMFATSERV_RMX& t = mostrarReimpressao("3381-REIMPRIMIR PROTOCOLO RMX", "820");
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRENOTA);
        escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL);
        EXPECT_EQ(t.controle(QStringLiteral("LBLNOME_RSTR"))->isVisibleTo(&t), c.mostra);
        EXPECT_EQ(t.controle(QStringLiteral("LBLMF_NOME_RSTR"))->isVisibleTo(&t), c.mostra);
        // The text is checked as well as the visibility: when hidden the label must also be empty,
        // and not merely out of sight with a name in it.
        EXPECT_EQ(t.legenda("LBLNOME_RSTR"), c.mostra ? "S/CONSERTO DEMO" : "");
        // Leaves the screen so that the next round opens it anew and reads the changed pre-note.
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

}  // namespace

namespace {

// Saves the same decision twice: once after the protocol has changed status behind the screen, and
// once with the status restored.
TEST_F(ProtocoloRmx, TheDecisionOnARefusedProtocolIsWrittenOnlyWhileItIsStillRefused)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    std::vector<QString> ordem;
    mostrarRecusado(t, "810", ordem);
    EXPECT_FALSE(t.BtSalvar->isVisibleTo(&t));
    escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("RENVIAR RMX "));
    EXPECT_TRUE(t.BtSalvar->isVisibleTo(&t));
    digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("EMBALAGEM CONFERIDA"));
    // The question is the same in both attempts, so its text is kept once.
    const QString confirma = QStringLiteral(
        "CONFIRMA O REENVIO DO RMX RECUSADO ,RMX-> RMX NR >>>>> 810 ATENÇÃO CONFIRA O "
        "NUMERO DO PROTOCOLO ");

    // packing took the protocol back meanwhile: nothing is written
    executar("UPDATE DEREC_RMX SET SPS = 474 WHERE RMX = 810");
    // The user says yes first and the change is reported after that, so the status is read again
    // at the time of saving and not taken from what was shown.
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(ordem.empty());

    // still refused: the resend's writers in order, then the questions on the role printers
    executar("UPDATE DEREC_RMX SET SPS = 473 WHERE RMX = 810");
    // The decision and the remarks are not entered again: the attempt that was stopped must have
    // left them on the screen.
    mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    esperarPerguntasImpressao();
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    // The seven writers of a resend, all with 470, the status a fresh conclusion gives the
    // protocol. The billing writers are not among them.
    const std::vector<QString> esperada = {
        "GRAVAR_DEREC_RMX:470",     "GRAVAR_DEREC_RMX_POSICAO:470",    "GRAVAR_DEREC_RMX_RELDADOS:470",
        "GRAVAR_FISCAL_ARQLF:470",  "GRAVAR_FISCAL_ARQLF_RELNOTA:470", "GRAVAR_OS_ARQUIVO_POSICAO:470",
        "GRAVAR_FLUXO_TRABALHO:470"};
    EXPECT_EQ(ordem, esperada);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
}

TEST_F(ProtocoloRmx, AReceiptTakesTheProtocolBackAndFreesTheUnitsOfACustomer)
{
    // A second refused protocol, of kind 2 and without a link to a pre-invoice, to compare with
    // the customer's protocol 810.
    executar(
        "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
        "(811, 2, '2026-12-17', '08:30:00', 7, 473, 'E')");
    const QString receber = QStringLiteral("RECEBER RMX-NÃO CONFORME");
    const auto confirma = [](const char* rmx) {
        return QStringLiteral(
                   "CONFIRMA O RECEBIMENTO DO RMX RECUSADO ,A SUA RECUSA PROVOCARA  O ESTORNO DO PROTOCOLO "
                   "RMX-> RMX NR >>>>> ") +
               QString::fromLatin1(rmx) + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO ");
    };
    // One refused protocol with the answer given to the question. The same loop covers the saved
    // and the declined receipt, since an empty list and a null dito mean that nothing is written
    // or said.
    struct Caso {
        const char* rmx;
        int resposta;
        std::vector<QString> escritores;  // in order, each with the status it stores
        const char* dito;                 // what the screen says it wrote; nullptr: nothing
    };
    // A receipt stores two statuses: 915 for the protocol and its documents, 450 for the units and
    // the workflow. For 811 the fiscal, billing, availability and ledger writers drop out.
    const Caso casos[] = {
        // a customer's protocol with its pre-invoice: the units available again; the reversal log
        // lists the protocol's units before their rows are deleted
        {"810",
         RESP_SIM,
         {"GRAVAR_DEREC_RMX:915", "GRAVAR_DEREC_RMX_POSICAO:915", "GRAVAR_REG_ESTORNO:915",
          "GRAVAR_DEREC_RMX_RELDADOS:915", "GRAVAR_DEREC_RMX_SERV:915", "GRAVAR_FISCAL_ARQLF:915", "GRAVAR_FISCAL_ARQLF_RELNOTA:915",
          "CANCELAR_FATLOG_FATFISCAL:915", "GRAVAR_OS_ARQUIVO_POSICAO:450", "GRAVAR_OS_DISPONIVEL:450",
          "GRAVAR_FISCAL_LFRELRETORNO:450", "GRAVAR_FLUXO_TRABALHO:450"},
         "PROTOCOLO RMX NR >>>> 810 RECEBIDO - STATUS 915-RMX RECUSADO RECEBIDO - PRENOTA FISCAL NR 951 E SEU "
         "FATURAMENTO NR 62 CANCELADOS - UNIDADES DE VOLTA AO STATUS 450-LIBERADO PARA EXPEDIÇÃO PARA UM NOVO ENVIO"},
        // an own company's protocol without pre-invoice: neither invoice nor availability
        {"811",
         RESP_SIM,
         {"GRAVAR_DEREC_RMX:915", "GRAVAR_DEREC_RMX_POSICAO:915", "GRAVAR_REG_ESTORNO:915",
          "GRAVAR_DEREC_RMX_RELDADOS:915", "GRAVAR_DEREC_RMX_SERV:915", "GRAVAR_OS_ARQUIVO_POSICAO:450", "GRAVAR_FLUXO_TRABALHO:450"},
         "PROTOCOLO RMX NR >>>> 811 RECEBIDO - STATUS 915-RMX RECUSADO RECEBIDO - UNIDADES DE VOLTA AO STATUS "
         "450-LIBERADO PARA EXPEDIÇÃO PARA UM NOVO ENVIO"},
        // not confirmed: nothing
        {"810", RESP_NAO, {}, nullptr},
    };
    // Protocol 810 can serve twice because the replaced writers store nothing: in the third round
    // it still stands at 473.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.rmx) + (c.resposta == RESP_SIM ? " yes" : " no"));
        FATLOG_FRMFATSERV_RMX& t = abrir();
        std::vector<QString> ordem;
        mostrarRecusado(t, c.rmx, ordem);
        escolherTexto(t, QStringLiteral("CMBRECUSA"), receber);
        digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("VOLUMES AVARIADOS"));
        // a receipt asks no print question
        mensagens.esperar(confirma(c.rmx), SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        // Expected after the question, and only in the rounds that write something.
        if (c.dito) mensagens.esperar(QString::fromUtf8(c.dito));
        clicar(t, QStringLiteral("BtSalvar"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(ordem, c.escritores);
        // Holds for the declined receipt too: answering no also takes the screen back to its start
        // and clears the remarks.
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_EQ(t.legenda("TXTOBS_RECUSA"), "");  // the next protocol starts without these remarks
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

TEST_F(ProtocoloRmx, TheLabelMarksOfAShownProtocolAreClearedOnce)
{
    // Protocol 820 has a single unit line, so clearing its mark leaves none on the whole grid.
    FATLOG_FRMFATSERV_RMX& t = mostrarReimpressao("3382-REIMPRIMIR ETIQUETAS RMX", "820");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRODUTOS);
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 2);
    // Column 34 holds the mark; the check is fatal because the lines below read and click that
    // column.
    ASSERT_GT(t.GRIDRELDADOS->Cols(), 34);
    // Marks the line by hand only if it is not shown as marked already, so the test holds for
    // either way of showing the protocol.
    if (t.GRIDRELDADOS->TextMatrix(1, 34).isEmpty()) clicarGrade(t, QStringLiteral("GRIDRELDADOS"), 1, 34);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 34), "SIM");
    EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
    clicar(t, QStringLiteral("BTDESMARCAR"));
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 34), "");
    EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
    // With no mark left the clearing button goes as well as the reprint button, so the marks
    // cannot be cleared a second time.
    EXPECT_FALSE(t.BTDESMARCAR->isVisibleTo(&t));
}

}  // namespace
