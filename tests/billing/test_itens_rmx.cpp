// The items of a shipment's return invoice: the step log and work id, the staging of the units
// (one item per product with the return CFOP and the inbound item's tax groups, the billed values
// beside them), the serial list, the preview with its totals, the billing definition and the
// additional texts.

#include "rmx_teste.h"

#include "billing/dados_adicionais_rmx.h"
#include "billing/faturamento_rmx.h"
#include "billing/itens_rmx.h"

#include "services/protocolo_rmx.h"

#include "platform/decimal.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace billing;

namespace {

// Expected amounts are written as point-decimal text, so a figure such as 5.9994 is not first
// rounded to a binary double before it is compared.
Decimal dec(const char* t)
{
    return Decimal::dePonto(QString::fromLatin1(t));
}

// Customer 300's NF-e 4321 with the units' inbound items: 6001 and 6002 of product 7001
// (notebook, two customer part numbers, CFOP 5.915, 100,00 each) and 6003 of product 7002
// (monitor, CFOP 5.949 with its ICMS, IPI, PIS and COFINS); billed documents 51 (6001: 150,00
// and freight 10,00) and 52 (6003: 50,00); none for 6002.
class ItensRmx : public rmx::Teste {
protected:
    // Runs before each test of the fixture. The base fixture is set up first, then the rows go in
    // through executar. The tests below quote these figures in their expectations, so a change to
    // one row here moves several totals at once.
    void SetUp() override
    {
        rmx::Teste::SetUp();
        // 7001 carries a CEST and 7002 has none. The names differ from the "PRODUTO ..." text that
        // unidade() gives its units, so the preview test can tell which of the two sources a name
        // came from.
        executar(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, CEST, orig, IdTITEN) VALUES "
            "(7001, 'NB-100', 'NOTEBOOK 100', '2104700', '0', 1), (7002, 'MON-200', 'MONITOR 200', NULL, '1', 1)");
        executar("INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN) VALUES (1, '00')");
        // Two part numbers for 7001 are deliberate: a plain join on this table would return the
        // product's item twice, and the preview test counts on getting it once.
        executar(
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (7001, 'PN-A'), (7001, 'PN-B'), "
            "(7002, 'PN-M')");
        // IDcstICMS is NULL on both rows, so the ICMS situation expected on the outgoing item has
        // to be derived rather than copied. At 100 apiece the two units merge into a vProd of 200.
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, Item, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, "
            "vUnCom, vUnTrib, vProd, vNF, NCM, orig, IDcstICMS) VALUES "
            "(8001, 900, '1', '7001', '5.915', 'UN', 'UN', 1, 1, 100, 100, 100, 100, '84713012', '0', NULL), "
            "(8002, 900, '2', '7001', '5.915', 'UN', 'UN', 1, 1, 100, 100, 100, 100, '84713012', '0', NULL)");
        // The inbound ICMS base (30) and tax (5.4) differ from what the staged item must show
        // (33.33 and 5.9994), so copying them instead of recalculating fails the first test. The
        // inbound OP_ICMS, OP_PIS and OP_COFINS are 'N', while the staged item must carry 'S' for
        // ICMS and PIS.
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, Item, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, "
            "vUnCom, vUnTrib, vProd, vNF, NCM, orig, OP_ICMS, IDcstICMS, pRedBC_ICMS, vBC_ICMS, pICMS, vICMS, "
            "OP_IPI, IDcstIPI, vBC_IPI, pIPI, vIPI, cEnq, OP_PIS, IDcstPIS, vBC_PIS, pPIS, vPIS, OP_COFINS, "
            "IDcstCOFINS, vBC_COFINS, pCOFINS, vCOFINS) VALUES "
            "(8003, 900, '3', '7002', '5.949', 'UN', 'UN', 1, 1, 33.33, 33.33, 33.33, 33.33, '85285200', '1', "
            "'N', '00', 41.67, 30, 18, 5.4, 'S', '50', 33.3, 10, 3.33, '999', 'N', '01', 33.33, 0.65, 0.22, 'N', "
            "'01', 33.33, 3, 1)");
        // Document 53 has status 'X' and the conspicuous value 999. It must never reach a total:
        // were it counted for unit 6002, product 7001 would show 1149 instead of 150.
        executar(
            "INSERT INTO fatlog_arqrelfat (IDFat, vFat, vVDA, vSERV, vFRETE, SIT_REG) VALUES "
            "(51, 150, 20, 130, 10, 'E'), (52, 50, NULL, 50, NULL, 'E'), (53, 999, NULL, NULL, NULL, 'X')");
        // All three links have status 'E', including the one from 6002 to document 53, so it is
        // the status of the document itself that has to keep 53 out.
        executar(
            "INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (51, 6001, 'E'), (52, 6003, 'E'), "
            "(53, 6002, 'E')");
    }

    // Builds one unit whose identifiers all derive from the order number: 6001 gives SN6001,
    // P006001 and SC6001, which the serial list test reads back. Any product other than 7001 gets
    // the code MON-200. The last argument picks the inbound item, and a number without a row, such
    // as 9999, stands for a unit whose inbound item is not found.
    static UnidadeEnvio unidade(const char* os, const char* codprod, const char* pn, const char* idprnf)
    {
        UnidadeEnvio u;
        u.NR_OS = QString::fromLatin1(os);
        u.CODPROD = QString::fromLatin1(codprod);
        u.CODIGO = u.CODPROD == QLatin1String("7001") ? QStringLiteral("NB-100") : QStringLiteral("MON-200");
        u.NOME_PRODUTO = QStringLiteral("PRODUTO ") + u.CODIGO;
        u.PN_CLIENTE = QString::fromLatin1(pn);
        u.SERIE = QStringLiteral("SN") + u.NR_OS;
        u.CTRLI = QStringLiteral("P00") + u.NR_OS;
        u.SERIAL_CLIENTE = QStringLiteral("SC") + u.NR_OS;
        u.IDpRnf = QString::fromLatin1(idprnf);
        u.NCM = QStringLiteral("84713012");
        u.ORIG = QStringLiteral("0");
        return u;
    }

    // The order matters to the expectations: 6001 comes first and lends item 1 its part number
    // PN-A, 6002 merges into it, and 6003 in third place gets item number 3.
    static std::vector<UnidadeEnvio> tresUnidades()
    {
        return {unidade("6001", "7001", "PN-A", "8001"), unidade("6002", "7001", "PN-B", "8002"),
                unidade("6003", "7002", "PN-M", "8003")};
    }

    // Origin and destination are both SP, so returns stay within the state unless the inbound CFOP
    // says otherwise. The transport fields are left alone, and with them unset the billed freight
    // goes on the note, as the first tests expect. Tests change single fields on the returned
    // copy.
    static ContextoItensRmx contexto(long long id)
    {
        ContextoItensRmx c;
        c.IDRMX = id;
        c.PSE = QStringLiteral("1220");
        c.PRNF = QStringLiteral("1");
        c.cRT = QStringLiteral("3");
        c.UF_Orig = c.UF_Dest = QStringLiteral("SP");
        c.SIT_ITEM = QStringLiteral("OK");
        c.StDev = QStringLiteral("1");
        c.CUS = QStringLiteral("7");
        return c;
    }

    // Passes the same values on each call and still has to get a new work id, which keeps the
    // stagings within one test apart. The date is day/month/year: 10/12/2026 is stored as
    // 2026-12-10.
    static long long novoId()
    {
        return services::GRAVAR_ID_RMX_TEMP(1, 1, 3, 1, 300, 7, 4321, QStringLiteral("10/12/2026"));
    }

    // Sorted by item number because the tests read the first row directly and step on with
    // moveNext. Without the sort, their expectations for items 1 and 3 could land on the wrong
    // row.
    static db::Recordset itens(long long id)
    {
        return consultar("SELECT * FROM zxtemp_rmx WHERE IDrmx = ? ORDER BY Item", {id});
    }
};

// Follows the three units through one staging into both work tables: zxtemp_rmx for the items and
// zxtemp_rmx_fat for the billed values, matched by work id and item number. It then stages again
// under the same id to see the old rows replaced.
TEST_F(ItensRmx, TheUnitsBecomeOneItemPerProductWithTheirReturnCfopTaxesAndBilledValues)
{
    const long long id = novoId();
    const ResultadoItensRmx r = GRAVAR_ZXTEMP_RMX(tresUnidades(), contexto(id));
    // The result counts rows, not the highest number: there are two items although they are
    // numbered 1 and 3.
    EXPECT_EQ(r.itens, 2);
    db::Recordset rs = itens(id);
    ASSERT_EQ(rs.recordCount(), 2);

    // product 7001: two units merged, the first unit's freight kept
    EXPECT_EQ(rs["Item"].inteiro(), 1);
    EXPECT_EQ(rs["CODPROD"].inteiro(), 7001);
    EXPECT_EQ(rs["PN_CLIENTE"].textoBruto(), "PN-A");
    EXPECT_EQ(rs["cPROD"].textoBruto(), "NB-100");
    EXPECT_EQ(rs["OP_CTRL"].textoBruto(), "RETORNO");
    EXPECT_EQ(rs["qCom"].decimal(), Decimal(2));
    EXPECT_EQ(rs["qTrib"].decimal(), Decimal(2));
    EXPECT_EQ(rs["vProd"].decimal(), Decimal(200));
    EXPECT_EQ(rs["vFrete"].decimal(), Decimal(10));
    // 200,00 of products plus the 10,00 of freight billed with unit 6001. The freight counts once
    // even though two units share the item.
    EXPECT_EQ(rs["vNF"].decimal(), Decimal(210));
    // The inbound 5.915 is written with a point, but the return code is stored without one.
    EXPECT_EQ(rs["CFOP"].textoBruto(), "5916");
    EXPECT_EQ(rs["OP_ICMS"].textoBruto(), "S");
    EXPECT_EQ(rs["IDcstICMS"].textoBruto(), "12");
    EXPECT_EQ(rs["OP_IST"].textoBruto(), "N");
    EXPECT_EQ(rs["IDcstPIS"].textoBruto(), "8");
    EXPECT_EQ(rs["IDcstCOFINS"].textoBruto(), "8");
    // These columns must be NULL and not zero: the preview shows a NULL as an empty cell.
    // infAdProd is among them because this context does not ask for a serial list.
    for (const char* c :
         {"OP_IPI", "IDcstIPI", "vBC_IPI", "vIPI", "vBC_ICMS", "vICMS", "infAdProd", "vAbtTrib", "vTrib"})
        EXPECT_TRUE(rs[c].ehNulo()) << c;
    EXPECT_EQ(rs["EnfAMCV"].textoBruto(), "N");
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["SIT_REG"].textoBruto(), "E");

    // product 7002: item 3 (the merged unit counts), the inbound figures of CFOP 5.949
    rs.moveNext();
    EXPECT_EQ(rs["Item"].inteiro(), 3);
    EXPECT_EQ(rs["CFOP"].textoBruto(), "5949");
    // The base is the item's own value, 33.33, and not the 30 found on the inbound row.
    EXPECT_EQ(rs["vBC_ICMS"].decimal(), dec("33.33"));
    EXPECT_EQ(rs["pICMS"].decimal(), Decimal(18));
    // 33.33 x 18% = 5.9994. The staged figure keeps four decimals, so rounding it to cents here
    // would also shift the totals summed from it later.
    EXPECT_EQ(rs["vICMS"].decimal(), dec("5.9994"));
    EXPECT_EQ(rs["pRedBC_ICMS"].decimal(), dec("41.67"));
    EXPECT_EQ(rs["OP_ICMS"].textoBruto(), "S");  // whatever the inbound flag
    EXPECT_EQ(rs["IDcstICMS"].textoBruto(), "00");
    EXPECT_EQ(rs["OP_IPI"].textoBruto(), "S");
    EXPECT_EQ(rs["IDcstIPI"].textoBruto(), "50");
    EXPECT_EQ(rs["vIPI"].decimal(), dec("3.33"));
    EXPECT_EQ(rs["cEnq"].textoBruto(), "999");
    EXPECT_EQ(rs["OP_PIS"].textoBruto(), "S");
    EXPECT_EQ(rs["IDcstPIS"].textoBruto(), "01");
    EXPECT_EQ(rs["vCOFINS"].decimal(), Decimal(1));
    EXPECT_EQ(rs["vNF"].decimal(), dec("33.33"));  // no IPI in the item's total

    // the billed values: the unit without a billed document adds nothing
    db::Recordset f = consultar("SELECT * FROM zxtemp_rmx_fat WHERE IDrmx = ? ORDER BY ITEM", {id});
    ASSERT_EQ(f.recordCount(), 2);
    EXPECT_EQ(f["CODPROD"].inteiro(), 7001);
    EXPECT_EQ(f["vFAT"].decimal(), Decimal(150));
    EXPECT_EQ(f["vVDA"].decimal(), Decimal(20));
    EXPECT_EQ(f["vServ"].decimal(), Decimal(130));
    // Billed 150 plus the freight of 10. Beside the item, vNF is what the customer is charged and
    // is not the same figure as the item's own vNF of 210.
    EXPECT_EQ(f["vNF"].decimal(), Decimal(160));
    f.moveNext();
    EXPECT_EQ(f["ITEM"].inteiro(), 3);
    EXPECT_EQ(f["vFAT"].decimal(), Decimal(50));
    // Billed 50 plus the inbound IPI of 3.33, although the same IPI is left out of the item's
    // total above.
    EXPECT_EQ(f["vNF"].decimal(), dec("53.33"));  // with the unit's IPI
    // An assertion that stops the test, since the next lines dereference the value and it is
    // absent when no unit has a billed document.
    ASSERT_TRUE(r.faturado);
    EXPECT_EQ(r.faturado->vFat, "50,00");  // the last unit with a billed document
    // Document 52 has a NULL vVDA, which comes back as a bare "0", while a stored amount is
    // formatted with two decimals, as in "50,00".
    EXPECT_EQ(r.faturado->vVda, "0");

    // staging again under the same work id rewrites it
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX({unidade("6003", "7002", "PN-M", "8003")}, contexto(id)).itens, 1);
    EXPECT_EQ(contar("zxtemp_rmx", "IDrmx = ?", {id}), 1);
    EXPECT_EQ(contar("zxtemp_rmx_fat", "IDrmx = ?", {id}), 1);
}

// Reads the staged rows back as display cells and totals. The cells are addressed by position, so
// inserting a column in the preview shifts the expectations that follow it.
TEST_F(ItensRmx, ThePreviewShowsEachItemOnceWithTheInvoiceTotals)
{
    const long long id = novoId();
    GRAVAR_ZXTEMP_RMX(tresUnidades(), contexto(id));
    const PreviewRmx p = LER_ITENS_RMX(id, QStringLiteral("1"));
    ASSERT_EQ(p.linhas.size(), 2u);  // product 7001 has two customer part numbers: still one row
    EXPECT_EQ(p.linhas[0].celulas().size(), 37);
    EXPECT_EQ(p.linhas[0].celula(0), "1");
    EXPECT_EQ(p.linhas[0].celula(2), "NB-100");
    // The name comes from the product table, since the staged unit was called "PRODUTO NB-100".
    EXPECT_EQ(p.linhas[0].celula(3), "NOTEBOOK 100");
    EXPECT_EQ(p.linhas[0].celula(4), "PN-A");
    EXPECT_EQ(p.linhas[0].celula(5), "2");
    // Unit values show four decimals and line values two, with a decimal comma in both.
    EXPECT_EQ(p.linhas[0].celula(10), "100,0000");
    EXPECT_EQ(p.linhas[0].celula(11), "200,00");
    EXPECT_EQ(p.linhas[0].celula(12), "10,00");
    // Item 1 has a NULL IPI and shows an empty cell, where item 2 of the list shows "3,3300".
    EXPECT_EQ(p.linhas[0].celula(16), "");
    EXPECT_EQ(p.linhas[0].celula(23), "2104700");
    // The code kept in fiscalztr_sped_tipoitem, reached through the product's IdTITEN. It is text,
    // so both zeros have to survive.
    EXPECT_EQ(p.linhas[0].celula(25), "00");
    EXPECT_EQ(p.linhas[0].celula(35), "5916");
    EXPECT_EQ(p.linhas[1].celula(0), "3");
    EXPECT_EQ(p.linhas[1].celula(16), "3,3300");
    // Sums the quantities, 2 + 1, rather than counting the two rows.
    EXPECT_EQ(p.unidades, Decimal(3));
    EXPECT_EQ(p.totais.vProd, dec("233.33"));
    EXPECT_EQ(p.totais.vIPI, dec("3.33"));
    EXPECT_EQ(p.totais.vICMS, dec("5.9994"));
    // 210 for item 1 plus 33.33 for item 3. The 3.33 of IPI is shown as a total of its own and is
    // not added here.
    EXPECT_EQ(p.totais.vNF, dec("243.33"));
    // The tax total adds IPI 3.33, ICMS 5.9994, PIS 0.22 and COFINS 1, which makes 10.5494. All of
    // it comes from product 7002, as item 1 has no tax amounts.
    EXPECT_EQ(p.totais.vTrib, dec("3.33") + dec("5.9994") + dec("0.22") + Decimal(1));
    EXPECT_EQ(p.vFat, Decimal(200));
    // The two billed rows together: 160 + 53.33. This equals the 200 billed plus freight 10 and
    // IPI 3.33.
    EXPECT_EQ(p.vRECEITA, dec("213.33"));
    // pre-note 7 bills the services and parts sales with the note: the line the Total Fiscal page
    // shows for them is what its total carries beyond the products and their charges
    const PreviewRmx sete = LER_ITENS_RMX(id, QStringLiteral("7"));
    // The services are 130 + 50 and the parts sales 20, so the total grows from 243.33 to 443.33.
    EXPECT_EQ(sete.totais.vNF, dec("243.33") + Decimal(180) + Decimal(20));
    // Derives the same 200 from the other side: 443.33 less products 233.33 and freight 10. If the
    // staging total and this function used different rules for a pre-note, the page's lines would
    // no longer add up to its total.
    EXPECT_EQ(billing::SERVICOS_E_VENDAS_NA_NOTA(QStringLiteral("7"), sete.vServ, sete.vVda),
              sete.totais.vNF - (sete.totais.vProd + sete.totais.vIST + sete.totais.vFrete + sete.totais.vSeguro +
                                 sete.totais.vOutros - sete.totais.vDesc));
    EXPECT_EQ(billing::SERVICOS_E_VENDAS_NA_NOTA(QStringLiteral("1"), p.vServ, p.vVda), Decimal(0));

    // nothing found to stage: no row and nothing to sum
    const long long vazio = novoId();
    // The unit itself is complete, but inbound item 9999 does not exist, so no item is written for
    // it. The preview of that work id must then give zeros, not fail on an empty result.
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX({unidade("6002", "7001", "PN-B", "9999")}, contexto(vazio)).itens, 0);
    const PreviewRmx nada = LER_ITENS_RMX(vazio, QStringLiteral("1"));
    EXPECT_TRUE(nada.linhas.empty());
    EXPECT_EQ(nada.unidades, Decimal(0));
    EXPECT_EQ(nada.vRECEITA, Decimal(0));
}

// Checks one rule in three places that have to agree: the predicate FRETE_NA_NOTA, the staged
// item, and the preview's totals with the amount charged.
TEST_F(ItensRmx, TheFreightAndInsuranceRideOnTheNoteOnlyWhereTheTransportPutsThemThere)
{
    // 6001 was billed 10,00 of freight and 5,00 of insurance
    executar("UPDATE fatlog_arqrelfat SET vSeguro = 5 WHERE IDFat = 51");
    // With modality "1" the second code decides: "1" puts the freight on the note and "5" keeps it
    // off. An empty modality counts as on the note, and "09" must behave like "9".
    const struct {
        const char *caso, *modalidade, *frete;
        bool naNota;
    } casos[] = {
        {"the customer collects", "9", "", false},
        {"the sender pays", "0", "1", false},
        {"the recipient pays the carrier", "1", "5", false},
        {"the recipient pays, freight in the invoice", "1", "1", true},
        {"no modality chosen yet", "", "", true},
        {"the customer collects, a two-digit code", "09", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString modalidade = QString::fromLatin1(c.modalidade), frete = QString::fromLatin1(c.frete);
        EXPECT_EQ(FRETE_NA_NOTA(modalidade, frete), c.naNota);
        // A new work id for each case, so the rows of an earlier case cannot be mistaken for this
        // one's.
        const long long id = novoId();
        ContextoItensRmx ctx = contexto(id);
        ctx.MODFRETE = modalidade;
        ctx.cFRETE = frete;
        GRAVAR_ZXTEMP_RMX(tresUnidades(), ctx);
        // Freight 10 plus insurance 5. The insurance follows the same decision as the freight
        // although its name is not in the predicate.
        const Decimal despesas = c.naNota ? Decimal(15) : Decimal(0);
        // the item of 6001 and the note's totals agree: a freight the note does not carry is in
        // neither, nor in what the customer is charged
        db::Recordset rs = itens(id);
        // A freight kept off the note may be stored as NULL or as zero, and both pass.
        EXPECT_EQ(rs["vFrete"].ehNulo() ? Decimal() : rs["vFrete"].decimal(), c.naNota ? Decimal(10) : Decimal());
        EXPECT_EQ(rs["vNF"].decimal(), Decimal(200) + despesas);
        const PreviewRmx p = LER_ITENS_RMX(id, QStringLiteral("1"));
        EXPECT_EQ(p.totais.vFrete, c.naNota ? Decimal(10) : Decimal());
        EXPECT_EQ(p.totais.vSeguro, c.naNota ? Decimal(5) : Decimal());
        EXPECT_EQ(p.totais.vNF, dec("233.33") + despesas);
        // 203.33 is the billed 200 plus the IPI of 3.33. With freight and insurance on the note it
        // becomes 218.33.
        EXPECT_EQ(p.vRECEITA, dec("203.33") + despesas);
    }
}

// Stages the same single unit against inbound items that differ only in CFOP and ICMS situation,
// and varies the issuer's regime in the context. The expected values show which of the three
// inputs decides each tax group.
TEST_F(ItensRmx, TheTaxGroupsFollowTheInboundCfopAndTheIssuersRegime)
{
    struct Caso {
        const char* nome;
        const char* cfop;  // nullptr: the inbound item has none
        const char* cst;   // the inbound ICMS situation
        const char* regime;
        // A nullptr among these expected values means that the column must be NULL.
        const char *cfopRetorno, *opIcms, *idIcms, *opPis, *idPis;
        // Whether the tax amounts of the inbound item are taken over or the columns stay NULL.
        bool copia;
    };
    // 5.949 takes over the inbound amounts, with or without the point, while 6.949 does not. An
    // inbound situation wins over the derived one for 5.915 ("41" stays "41"), but
    // industrialisation under regime 1 replaces "40" with "5". With regime "0" no situation is
    // derived. Without an inbound CFOP the ICMS and PIS flags become "N".
    const Caso casos[] = {
        {"exit not specified elsewhere", "5.949", "40", "3", "5949", "S", "40", "S", "01", true},
        {"the same without the point", "5949", "40", "1", "5949", "S", "40", "S", "01", true},
        {"interstate exit", "6.949", nullptr, "3", "6949", "S", nullptr, "S", "8", false},
        {"return of a repair", "5.915", nullptr, "3", "5916", "S", "12", "S", "8", false},
        {"interstate return of a repair", "6.915", nullptr, "3", "6916", "S", nullptr, "S", "8", false},
        {"industrialisation to order", "6.901", nullptr, "3", "6902", "S", "15", "S", "7", false},
        {"industrialisation under Simples", "5901", "40", "1", "5902", "S", "5", "S", "7", false},
        {"another CFOP without situation", "5.902", nullptr, "3", "5916", "S", nullptr, "S", "8", false},
        {"the inbound situation kept", "5.915", "41", "3", "5916", "S", "41", "S", "8", false},
        {"no regime configured", "5.915", nullptr, "0", "5916", "S", nullptr, "S", "8", false},
        {"no inbound CFOP", nullptr, "40", "3", nullptr, "N", nullptr, "N", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same inbound id is reused for all cases, so the previous case's row has to go before
        // the new one is inserted.
        executar("DELETE FROM FISCAL_ARQLF_RELNOTA WHERE IDpRNF = 8100");
        // vICMS is left out, so the staging has to calculate it, and OP_IST is NULL, yet "N" is
        // expected on the item. UF_ST holds S'P, with the quote doubled for SQL: a value copied
        // into the next statement by plain concatenation would break on it.
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, CODPROD, CFOP, IDcstICMS, uCOM, uTRIB, vUnCom, vNF, "
            "OP_IST, pICMS, vBC_IPI, vIPI, IDcstPIS, vPIS, IDcstCOFINS, UF_ST) VALUES "
            "(8100, '7002', ?, ?, 'UN', 'UN', 12.5, 12.5, NULL, 18, 12.5, 1.25, '01', 0.08, '01', 'S''P')",
            {c.cfop ? Valor(QString::fromLatin1(c.cfop)) : Valor(),
             c.cst ? Valor(QString::fromLatin1(c.cst)) : Valor()});
        const long long id = novoId();
        ContextoItensRmx ctx = contexto(id);
        ctx.cRT = QString::fromLatin1(c.regime);
        GRAVAR_ZXTEMP_RMX({unidade("6003", "7002", "PN-M", "8100")}, ctx);
        const db::Recordset rs = itens(id);
        ASSERT_EQ(rs.recordCount(), 1);
        // Compares one column and names it on failure. It treats NULL and empty text as different:
        // with no expected text the column must really be NULL.
        const auto igual = [&rs](const char* coluna, const char* esperado) {
            if (esperado) EXPECT_EQ(rs[coluna].textoBruto(), QString::fromLatin1(esperado)) << coluna;
            else EXPECT_TRUE(rs[coluna].ehNulo()) << coluna;
        };
        igual("CFOP", c.cfopRetorno);
        igual("OP_ICMS", c.opIcms);
        igual("IDcstICMS", c.idIcms);
        igual("OP_IST", "N");
        igual("OP_PIS", c.opPis);
        igual("IDcstPIS", c.idPis);
        // The COFINS group is checked against the PIS expectations, as both follow the same choice
        // in these cases.
        igual("OP_COFINS", c.opPis);
        igual("IDcstCOFINS", c.idPis);
        igual("UF_ST", c.copia ? "S'P" : nullptr);
        EXPECT_EQ(rs["vBC_ICMS"].ehNulo(), !c.copia);
        EXPECT_EQ(rs["vIPI"].ehNulo(), !c.copia);
        EXPECT_EQ(rs["vPIS"].ehNulo(), !c.copia);
        if (c.copia) {
            // 12.5 x 18% = 2.25, calculated from the item's value because the inbound row gives a
            // rate but neither a base nor an amount.
            EXPECT_EQ(rs["vICMS"].decimal(), dec("2.25"));
            EXPECT_EQ(rs["vBC_IPI"].decimal(), dec("12.5"));
        }
    }
}

// Traces how an item's quantities and amounts add up when units of one product keep arriving,
// including units with no inbound item, no taxable quantity or a zero quantity.
TEST_F(ItensRmx, AFurtherUnitOfAProductGrowsItsItemByItsOwnInboundFigures)
{
    // product 7002 bought by the box of four and taxed by the unit (qTrib 10): 2,5 a unit
    executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, vUnCom, vNF, pICMS, "
        "vBC_ICMS, vICMS, vBC_IPI, vIPI) VALUES "
        "(8201, '7002', '5.949', 'CX', 'UN', 4, 10, 10, 10, 18, 10, 1.8, 5, 0.5), "
        "(8202, '7002', '5.949', 'CX', 'UN', 4, 10, 10, 10, 18, 10, 1.8, 5, 0.5), "
        "(8203, '7001', '5.915', 'UN', 'UN', 1, NULL, 7, 7, NULL, NULL, NULL, NULL, NULL), "
        "(8204, '7002', '5.949', 'CX', 'UN', 0, 10, 10, 10, 18, 10, 1.8, 5, 0.5)");
    const long long id = novoId();
    // The units of 7002 are interrupted by one of 7001, so merging has to find the product's
    // earlier item and cannot just compare with the unit before.
    const std::vector<UnidadeEnvio> u = {
        unidade("6101", "7002", "PN-M", "8201"), unidade("6102", "7002", "PN-M", "8202"),
        unidade("6103", "7001", "PN-A", "8203"), unidade("6104", "7002", "PN-M", "9999"),
        unidade("6105", "7002", "PN-M", "8204")};
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX(u, contexto(id)).itens, 2);
    db::Recordset rs = itens(id);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["Item"].inteiro(), 1);
    // One for each of the three units staged. The 4 on the inbound row is the size of the
    // purchase, not what is being returned.
    EXPECT_EQ(rs["qCom"].decimal(), Decimal(3));
    EXPECT_EQ(rs["qTrib"].decimal(), dec("6"));  // 2,5 + 2,5 + 1 (no ratio without a quantity)
    EXPECT_EQ(rs["vProd"].decimal(), Decimal(30));
    EXPECT_EQ(rs["vNF"].decimal(), Decimal(30));
    // The base grows by 10 for each of the three units, and the ICMS below follows it: 30 x 18% =
    // 5.4.
    EXPECT_EQ(rs["vBC_ICMS"].decimal(), Decimal(30));
    EXPECT_EQ(rs["vICMS"].decimal(), dec("5.4"));
    // Three times the inbound base of 5. The base grows with each unit, unlike the IPI amount on
    // the next line.
    EXPECT_EQ(rs["vBC_IPI"].decimal(), Decimal(15));
    EXPECT_EQ(rs["vIPI"].decimal(), dec("0.5"));  // the IPI stays the first unit's
    rs.moveNext();
    EXPECT_EQ(rs["Item"].inteiro(), 3);  // the unit without an inbound item takes no number
    // The inbound qTrib is NULL here, and the unit then counts as one taxable unit.
    EXPECT_EQ(rs["qTrib"].decimal(), Decimal(1));
    EXPECT_EQ(rs["vBC_ICMS"].ehNulo(), true);
}

// The billed values beside a product's item are those of all its units, whichever of them comes
// first: a first unit that billed nothing (6002) leaves the next one's values (6001's 150,00) on
// the item, as in the other order.
TEST_F(ItensRmx, TheBilledValuesBesideAnItemDoNotHangOnWhichUnitComesFirst)
{
    // Joins the item number and the four values in one text, so two stagings can be compared in a
    // single check. A missing row becomes its own message instead of a read past the end.
    const auto faturado = [](long long id) {
        const db::Recordset rs =
            consultar("SELECT ITEM, vFAT, vVDA, vServ, vNF FROM zxtemp_rmx_fat WHERE IDrmx = ? AND CODPROD = 7001", {id});
        if (rs.eof()) return std::string("no billing row");
        return QStringLiteral("item %1: %2 %3 %4 %5")
            .arg(rs["ITEM"].texto(), rs["vFAT"].texto(), rs["vVDA"].texto(), rs["vServ"].texto(), rs["vNF"].texto())
            .toStdString();
    };
    const long long antes = novoId();
    GRAVAR_ZXTEMP_RMX({unidade("6001", "7001", "PN-A", "8001"), unidade("6002", "7001", "PN-B", "8002")},
                      contexto(antes));
    const long long depois = novoId();
    GRAVAR_ZXTEMP_RMX({unidade("6002", "7001", "PN-B", "8002"), unidade("6001", "7001", "PN-A", "8001")},
                      contexto(depois));
    // 6001's billed 150,00 (sale 20,00, service 130,00) and its freight of 10,00 on the note
    EXPECT_EQ(faturado(antes), "item 1: 150 20 130 160");
    // The order with 6001 first was checked against literal figures just above. Comparing the
    // reversed order with it demands the same item number as well as the same amounts.
    EXPECT_EQ(faturado(depois), faturado(antes));
}

// Sorted as text, item 10 would come straight after item 1. Eleven items are the fewest that test
// two two-digit numbers against the single digits.
TEST_F(ItensRmx, ItemsOfTenOrMoreKeepTheirOrder)
{
    // eleven products, one unit each: item 10 comes after item 9
    std::vector<UnidadeEnvio> u;
    for (int i = 1; i <= 11; ++i) {
        const QString codprod = QString::number(7100 + i);
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, CODPROD, CFOP, uCOM, uTRIB, vUnCom, vNF) VALUES "
            "(?, ?, '5.915', 'UN', 'UN', 1, 1)",
            {8300 + i, codprod});
        // Only the product and the inbound item are changed; code, order number and serial stay
        // identical on all eleven units. The units must still give eleven items, so merging goes
        // by CODPROD.
        UnidadeEnvio x = unidade("6001", "7001", "PN-A", "0");
        x.CODPROD = codprod;
        x.IDpRnf = QString::number(8300 + i);
        u.push_back(x);
    }
    const long long id = novoId();
    GRAVAR_ZXTEMP_RMX(u, contexto(id));
    const PreviewRmx p = LER_ITENS_RMX(id, QStringLiteral("1"));
    ASSERT_EQ(p.linhas.size(), 11u);
    EXPECT_EQ(p.linhas[8].celula(0), "9");
    EXPECT_EQ(p.linhas[9].celula(0), "10");
    EXPECT_EQ(p.linhas[10].celula(0), "11");
}

// Covers the texts that depend on customer settings: whether a serial list is added, which
// identifier it uses, and whether the customer's part number replaces the product code.
TEST_F(ItensRmx, TheSerialListAndThePartNumberFollowTheCustomersSettings)
{
    const long long id = novoId();
    ContextoItensRmx c = contexto(id);
    c.SERIALPROD = QStringLiteral("S");
    c.IDtSERIALPROD = QStringLiteral("S");
    // With this setting the item's cPROD is the customer's part number, PN-A, instead of NB-100.
    // The merged unit's PN-B is not used.
    c.PARTCOD = QStringLiteral("S");
    GRAVAR_ZXTEMP_RMX(tresUnidades(), c);
    db::Recordset rs = itens(id);
    EXPECT_EQ(rs["infAdProd"].textoBruto(), "Numero de Serie do(s) Produto(s) .:-SN6001-SN6002");
    EXPECT_EQ(rs["cPROD"].textoBruto(), "PN-A");
    rs.moveNext();
    EXPECT_EQ(rs["infAdProd"].textoBruto(), "Numero de Serie do(s) Produto(s) .:-SN6003");

    // a customer with its own handling takes the list for these pre-notes, and keeps it
    ContextoItensRmx ibm = contexto(novoId());
    ibm.IBM = QStringLiteral("S");
    ibm.PRNF = QStringLiteral("2");
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX(tresUnidades(), ibm).SERIALPROD, "S");
    // The same context goes in again with another pre-note, so the "S" of the first call must not
    // carry over into this result.
    ibm.PRNF = QStringLiteral("1");
    EXPECT_EQ(GRAVAR_ZXTEMP_RMX(tresUnidades(), ibm).SERIALPROD, "N");

    // Three awkward units: "07001" still has to match product 7001, the second unit has no
    // customer serial, and "X" is not a number and must match nothing without raising an error.
    std::vector<UnidadeEnvio> u = tresUnidades();
    u[1].CODPROD = QStringLiteral("07001");
    u[1].SERIAL_CLIENTE.clear();
    u[2].CODPROD = QStringLiteral("X");
    struct Caso {
        const char* tipo;
        long long produto;
        const char* texto;
    };
    // A dash goes before each serial, so a unit with an empty one leaves a trailing dash, as in
    // "SC6001-". Kinds other than "S", "C" and "I" fall back to the internal control number, and
    // lower-case "c" is one of them. With no matching unit the heading stands alone.
    const Caso casos[] = {
        {"C", 7001, "Serial Cliente do(s) Produto(s) .:-SC6001-"},
        {"S", 7001, "Numero de Serie do(s) Produto(s) .:-SN6001-SN6002"},
        {"I", 7001, "Ctrl Interno do(s) Produto(s) .:-P006001-P006002"},
        {"N", 7001, "Ctrl Interno do(s) Produto(s) .:-P006001-P006002"},
        {"c", 7001, "Ctrl Interno do(s) Produto(s) .:-P006001-P006002"},
        {"S", 7002, "Numero de Serie do(s) Produto(s) .:"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(TEXTO_SERIAL_PRODUTO(u, QString::fromLatin1(k.tipo), k.produto), QString::fromLatin1(k.texto))
            << k.tipo;
}

// Checks the CFOP rule by itself, without staging. The issuer's state is always SP and the
// destination varies.
TEST_F(ItensRmx, TheReturnCfopOfEachInboundCfop)
{
    struct Caso {
        const char *entrada, *situacao, *stdev, *destino, *retorno;
    };
    // 949 codes are kept and 915 becomes 916, with the first digit kept even when the destination
    // is another state. For 5.901, situation "OK" gives 5902, and so does "DIVERGENTE" with code
    // 7, but with code 1 it gives 5903. For 6.901, "DIVERGENTE" with code 1 gives 6902. For 5.916
    // the two states decide: SP to SP stays 5916, SP to RJ becomes 6916.
    const Caso casos[] = {
        {"5.949", "OK", "1", "SP", "5949"},         {"6949", "OK", "1", "SP", "6949"},
        {"5915", "OK", "1", "RJ", "5916"},          {"6.915", "OK", "1", "SP", "6916"},
        {"5.901", "OK", "1", "SP", "5902"},         {"5.901", "DIVERGENTE", "7", "SP", "5902"},
        {"5.901", "DIVERGENTE", "1", "SP", "5903"}, {"5901", "", "1", "SP", "5903"},
        {"6.901", "DIVERGENTE", "1", "SP", "6902"}, {"6901", "SEM GARANTIA", "1", "SP", "6903"},
        {"5.916", "OK", "1", "SP", "5916"},         {"5.916", "OK", "1", "RJ", "6916"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CFOP_RETORNO(QString::fromLatin1(c.entrada), QString::fromLatin1(c.situacao),
                               QString::fromLatin1(c.stdev), QStringLiteral("SP"), QString::fromLatin1(c.destino)),
                  QString::fromLatin1(c.retorno))
            << c.entrada << " " << c.situacao << " " << c.destino;
    // No inbound CFOP gives no return CFOP, an empty optional rather than a default code. This is
    // what leaves the item's CFOP NULL in the tax group test.
    EXPECT_FALSE(CFOP_RETORNO(std::nullopt, QStringLiteral("OK"), QStringLiteral("1"), QStringLiteral("SP"),
                              QStringLiteral("SP")));
}

// Pre-note 7 with regime 3 makes the staging look up an ICMS rate by NCM and states, and a unit
// without an NCM is reported but not left out.
TEST_F(ItensRmx, AnIndustrialisationReturnLooksUpTheIcmsRateAndWarnsOfAProductWithoutNcm)
{
    executar("INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES (1, '84713012', 'SP', 'SP', 'E')");
    // The two rates differ so that the expected 18 shows that the origin's rate is taken, not the
    // destination's 12.
    executar("INSERT INTO FISCAL_RF_ICMS_alqi (NR_RF, pICMS_ORIG, pICMS_DEST) VALUES (1, 18, 12)");
    ContextoItensRmx c = contexto(novoId());
    c.PRNF = QStringLiteral("7");
    std::vector<UnidadeEnvio> u = tresUnidades();
    u[2].NCM.clear();
    // The expected message is registered before the staging that raises it, and consumido()
    // confirms afterwards that it did appear.
    mensagens.esperar(QStringLiteral("PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM"));
    const ResultadoItensRmx r = GRAVAR_ZXTEMP_RMX(u, c);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(r.semNcm, 1);
    EXPECT_EQ(r.itens, 2);  // staged all the same
    ASSERT_TRUE(r.pIcms);
    EXPECT_EQ(*r.pIcms, "18");
    // another regime looks up nothing
    c.cRT = QStringLiteral("1");
    c.IDRMX = novoId();
    EXPECT_FALSE(GRAVAR_ZXTEMP_RMX(u, c).pIcms);
}

// The step log and the work ids behave differently on equal values: the log returns the same
// number while still adding a row, whereas a work id has to be new each time.
TEST_F(ItensRmx, TheStepLogRowIsFoundAgainByItsValuesAndEachStagingTakesItsOwnWorkId)
{
    // An unfilled invoice step: the number is empty and the date is still the bare input mask.
    // They are stored as 0 and as 2026-12-17, not refused.
    const PassoLogRmx p{
        40, 41, 3, 7, QStringLiteral("1"), QStringLiteral("300"), QString(), QStringLiteral("__/__/____")};
    EXPECT_EQ(GRAVAR_ZXTEMP_LOG_PSE_RMX(p), 40);
    EXPECT_EQ(GRAVAR_ZXTEMP_LOG_PSE_RMX(p), 40);  // two in the same second find the same number
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'E' AND NR_DF = 0 AND DT_DF = '2026-12-17' AND CUS = 7"), 2);
    PassoLogRmx n = p;
    n.NR_DF = QStringLiteral("4321");
    n.DT_DF = QStringLiteral("10/12/2026");
    EXPECT_EQ(GRAVAR_ZXTEMP_LOG_PSE_RMX(n), 40);
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "NR_DF = 4321 AND DT_DF = '2026-12-10' AND nLOGPSE = 41"), 1);

    // an invoice number pasted that is no number is refused before the row is written
    for (const char* texto : {"4321a", "4.321", "P4321"}) {
        // "4.321" is refused along with the texts that contain letters, so a thousands point does
        // not pass as a number. Counting the whole table before and after shows that the refusal
        // comes ahead of the insert.
        PassoLogRmx x = p;
        x.NR_DF = QString::fromLatin1(texto);
        const long long antes = contar("zxtemp_log_pse_rmx", "1 = 1");
        EXPECT_THROW(GRAVAR_ZXTEMP_LOG_PSE_RMX(x), plataforma::regras::ValorRecusado) << texto;
        EXPECT_EQ(contar("zxtemp_log_pse_rmx", "1 = 1"), antes) << texto;
    }

    // the same values from two workstations in the same second: two work ids
    const long long a = novoId(), b = novoId();
    EXPECT_NE(a, b);
    EXPECT_EQ(contar("zxtemp_rmx_id", "IDrmx IN (?, ?) AND NR_DF = 4321 AND DT_DF = '2026-12-10'", {a, b}), 2);
}

// ---------------------------------------------------------------------------------------------
// The billing definition

TEST_F(ItensRmx, TheBillingDefinitionByBillingTypeAndPreNote)
{
    // Order 77 points to the payment form (3, "29 DIAS"), whose type 4 is "A PRAZO", and to the
    // financial operation (2). The form's name is also the key to ztr_prazodias, which gives the
    // 29 days.
    executar("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG, fOPFI, OPFI, TPAR) VALUES (77, 'OC-77', 'E', '3', '2', '2')");
    executar("INSERT INTO finztr_opfi (OPFI, OPERACAO_FINANCEIRA) VALUES (2, 'VENDA SERVICO')");
    executar("INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI) VALUES (3, '29 DIAS', 4)");
    executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI) VALUES (4, 'A PRAZO')");
    executar("INSERT INTO ztr_prazodias (PRAZO, DIAS, SIT_REG) VALUES ('29 DIAS', 29, 'E')");
    // The item number 7 comes back as "007". The second line has no TIPO_PO, so the lookup without
    // a product further down has a line it must not answer with.
    executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, CODPROD, ITEM, TIPO_PO, SIT_REG) VALUES "
        "(77, 7001, 7, 'OC-ESPECIAL', 'E'), (77, 7002, 9, NULL, 'E')");
    const QDate hoje(2026, 12, 17);
    // The entry is filled by position, and its order (billing type, CFOP, pre-note, code) is not
    // the order of the lambda's parameters. "A VISTA" is the form shown on screen; the order's own
    // "29 DIAS" has to win over it.
    const auto definir = [&hoje](const char* tfc, const char* prnf, const char* stdev, const char* cfop) {
        EntradaFaturamento e{QString::fromLatin1(tfc),
                             QString::fromLatin1(cfop),
                             QString::fromLatin1(prnf),
                             QString::fromLatin1(stdev),
                             QStringLiteral("77"),
                             QStringLiteral("7001"),
                             QString(),
                             QStringLiteral("A VISTA"),
                             hoje};
        return DEFINIR_FATURAMENTO(e);
    };
    const DefinicaoFaturamento foc = definir("FOC", "1", "1", "5.916");
    EXPECT_EQ(foc.FATURAR, QStringLiteral("SIM"));
    EXPECT_EQ(foc.COBRAR, QStringLiteral("SIM"));
    EXPECT_FALSE(foc.semValores);
    EXPECT_EQ(foc.FORMA_OPFI, QStringLiteral("29 DIAS"));
    EXPECT_EQ(foc.TIPO_OPFI, QStringLiteral("A PRAZO"));
    EXPECT_EQ(foc.OPERACAO_FINANCEIRA, QStringLiteral("VENDA SERVICO"));
    EXPECT_EQ(foc.TPAR, QStringLiteral("2"));
    EXPECT_EQ(foc.CODPROD, QStringLiteral("7001"));
    EXPECT_EQ(foc.ITEM_OCC, QStringLiteral("007"));
    // 29 days from 17/12/2026: 14 reach the end of December and the other 15 give 15/01/2027.
    EXPECT_EQ(foc.DT_VCTO, QStringLiteral("15/01/2027"));

    struct Caso {
        const char *tfc, *prnf, *stdev, *cfop, *faturar, *cobrar;
        bool semValores;
    };
    // For "FOC" the pre-note decides, and with pre-note 4 the code as well, where "7" bills and
    // "07" does not, so it is compared as text. Pre-note 14 leaves both answers empty but still
    // marks the note as without values. "FAP" answers only the charging question, "FDC" answers no
    // to both, and "FFC" decides nothing.
    const Caso casos[] = {
        {"FOC", "2", "1", "5.916", "NÃO", "NÃO", true},  {"FOC", "4", "7", "5.916", "SIM", "SIM", false},
        {"FOC", "4", "07", "5.916", "NÃO", "NÃO", true}, {"FOC", "14", "1", "5.916", "", "", true},
        {"FAP", "1", "1", "5.102", "", "NÃO", false},    {"FDC", "1", "1", "6.916", "NÃO", "NÃO", false},
        {"FFC", "1", "1", "5.916", "", "", false},
    };
    for (const Caso& c : casos) {
        const DefinicaoFaturamento d = definir(c.tfc, c.prnf, c.stdev, c.cfop);
        EXPECT_EQ(d.FATURAR, QString::fromUtf8(c.faturar)) << c.tfc << " " << c.prnf;
        EXPECT_EQ(d.COBRAR, QString::fromUtf8(c.cobrar)) << c.tfc << " " << c.prnf;
        EXPECT_EQ(d.semValores, c.semValores) << c.tfc << " " << c.prnf;
        // A due date is given only when the customer is charged, so both "NÃO" and an undecided
        // answer must leave it absent.
        if (QString::fromUtf8(c.cobrar) != QStringLiteral("SIM")) {
            EXPECT_FALSE(d.DT_VCTO) << c.tfc << " " << c.prnf;
        }
    }

    // without an order the form shown decides the due date; an unknown term is due today
    EntradaFaturamento semOrdem{QStringLiteral("FOC"),
                                QStringLiteral("5.916"),
                                QStringLiteral("1"),
                                QStringLiteral("1"),
                                QString(),
                                std::nullopt,
                                QStringLiteral("7001"),
                                QStringLiteral("29 DIAS"),
                                hoje};
    const DefinicaoFaturamento s = DEFINIR_FATURAMENTO(semOrdem);
    // The term on screen is used for the date but not handed back as if it came from an order, and
    // there is no order line to number either.
    EXPECT_FALSE(s.FORMA_OPFI);
    EXPECT_FALSE(s.ITEM_OCC);
    EXPECT_EQ(s.DT_VCTO, QStringLiteral("15/01/2027"));
    // A term without a row in ztr_prazodias adds no days, so the due date is the entry's own date.
    semOrdem.FORMA_OPFI = QStringLiteral("SEM PRAZO");
    EXPECT_EQ(DEFINIR_FATURAMENTO(semOrdem).DT_VCTO, QStringLiteral("17/12/2026"));

    EXPECT_EQ(TIPO_ORDEM_COMPRA(QStringLiteral("77"), QStringLiteral("7001")), "OC-ESPECIAL");
    EXPECT_EQ(TIPO_ORDEM_COMPRA(QStringLiteral("77"), QString()), "OC-ESPECIAL");
    EXPECT_EQ(TIPO_ORDEM_COMPRA(QString(), QStringLiteral("7001")), "");
}

// ---------------------------------------------------------------------------------------------
// The additional texts

TEST(DadosAdicionaisRmx, TheTextsByFiscalOperationPreNoteAndCustomerProcess)
{
    // Makes a new entry for each case, so one case's changes cannot reach the next. Operation "20"
    // is the neutral start because it adds no tax text. The pre-note is left unset, and without
    // one the cases expect no complementary text.
    const auto base = [] {
        EntradaDadosAdicionais e;
        e.OFE = QStringLiteral("20");
        e.cRT = QStringLiteral("3");
        e.vTotNF = QStringLiteral("1.000,00");
        e.NR_NFE_DIGITADO = QStringLiteral("4321");
        e.DT_NFE = QStringLiteral("10/12/2026");
        e.NR_NFE = QStringLiteral("4321");
        e.NR_FISCAL = QStringLiteral("Novo");
        e.RMX = QStringLiteral("Novo");
        e.ORDEMCOMPRA = QStringLiteral("OC-77");
        e.PSIBM = QStringLiteral("REPARO");
        // Shows up as "1.234,00" in the texts about the declared value, apart from the note's
        // total of 1.000,00, which serves the credit calculation.
        e.valorDeclarado = Decimal(1234);
        return e;
    };
    struct Caso {
        const char* nome;
        // Changes only the fields the case is about. Everything else comes from the base entry.
        std::function<void(EntradaDadosAdicionais&)> ajuste;
        const char *fisco, *cpl;
    };
    const Caso casos[] = {
        {"no tax text for this operation, a repaired return", [](auto& e) { e.PRNF = "1"; }, "",
         "RETORNO MATERIAL REPARADO - PRENOTA -Novo"},
        {"non-incidence",
         [](auto& e) {
             // The reference here pads the invoice number to nine digits and adds its date: 4321
             // becomes 000004321-10/12/2026.
             e.OFE = "30";
             e.PRNF = "01";
         },
         "NFe Refere se a Nota de Entrada Nr.:000004321-10/12/2026 Nao incidencia do ICMS conforme artigo 7 inciso X "
         "do RICMS-SP",
         ""},
        {"suspension",
         [](auto& e) {
             // In the suspension text the invoice number is not padded and has no date, unlike the
             // non-incidence text above.
             e.OFE = "35";
             e.PRNF = "02";
         },
         "NFe Refere se a Nota de Entrada Nr.:4321 IPI Suspenso Conforme Artigo 43 Secao II Do Decreto 7212 De 2010 - "
         "ICMS Suspenso Conforme Artigo 402 Do Decreto 45.490/2000",
         "RETORNO MATERIAL SEM CONSERTO - PRENOTA ->Novo "},
        {"Simples Nacional credit",
         [](auto& e) {
             // The credit is the note's total times the rate: 1.000,00 x 2,56% = 25,60. Both
             // figures are printed with a decimal comma.
             e.OFE = "36";
             e.cRT = "1";
             e.notaSimples = "4321";
             e.aliquotaCredito = Decimal::dePonto("2.56");
         },
         "NFe Refere se a Nota de Entrada Nr.:4321 Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP.Empresa "
         "optante do SIMPLES NACIONAL,nao gera direito a credito de ICMS,Permite aproveitar o valor-> 25,60aliquota -> "
         "2,56% nos termos artigo 23 LC 123",
         ""},
        {"reference only", [](auto& e) { e.OFE = "56"; }, "NFe Refere se a Nota de Entrada Nr.:000004321-10/12/2026",
         ""},
        {"pre-note 8",
         [](auto& e) {
             // Operation 45 with pre-note 8 gives a tax text without the reference to the inbound
             // invoice. It starts with a blank, which is expected as it stands.
             e.OFE = "45";
             e.PRNF = "8";
         },
         " Nao incidencia do ICMS Conforme Artigo 7 inciso IX do RICMS-SP",
         "RETORNO MATERIAL REPARADO - PRENOTA -Novo"},
        {"special order, pallet",
         [](auto& e) {
             // The special order kind brings in the order's item number and the sentence about the
             // split, which the ordinary repaired return does not have.
             e.PRNF = "1";
             e.IBM = "S";
             e.tipoOrdem = "OC-ESPECIAL";
             e.itemOrdem = "007";
             e.PSIBM = "DOA REPARO - PALLET AUTOMATICO";
         },
         "",
         " O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-000004321 PRENOTA -Novo >> ITEM-007 >> PO - "
         "OC-77-DOA REPARO - PALLET AUTOMATICO -> PECAS REFERENTE AO PROCESSO DE SPLIT -> PO >> OC-77"},
        {"bad with the customer's week",
         [](auto& e) {
             // The week is joined directly to the process name, so "REPARO" and "W51" give
             // "REPAROW51".
             e.PRNF = "02";
             e.IBM = "S";
             e.RSTR = "04";
             e.SELS = "S";
             e.SEMANA = "W51";
         },
         "",
         "RETORNO MATERIAL -> BAD ->> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO NFe IBM "
         "Nr-000004321 PROCESSO - REPAROW51-> OC >> OC-77"},
        {"divergent with its right part number",
         [](auto& e) {
             // The right part number appears in the complementary text only, between the purchase
             // order and the closing words.
             e.PRNF = "4";
             e.IBM = "S";
             e.PN_DIVERGE = "PN-OK";
         },
         "",
         "RETORNO MATERIAL REPARADO - DIV - O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO DA NFe IBM Nr-000004321 "
         "PRENOTA -Novo >> PO-OC-77 PARTNUMBER CORRETO ->PN-OK-DEVOLUCAO GOOD"},
        {"divergent of own handling",
         [](auto& e) {
             e.PRNF = "10";
             e.IBM = "S";
             e.RSTR = "1";
         },
         "", "RETORNO MATERIAL SEM REPARO - DIVID - RMX = Novo PRENOTA -Novo >> PO-OC-77"},
        {"no restriction", [](auto& e) { e.PRNF = "10"; }, "", ""},
        {"restriction 3 of a divergent",
         [](auto& e) {
             // Both texts are empty, as in the case before it, but a restriction was given, so
             // semRestricao must stay false here.
             e.PRNF = "10";
             e.RSTR = "3";
         },
         "", ""},
        {"a consignment", [](auto& e) { e.PRNF = "18"; }, "", "  NOTA FISCAL DE REMESSA >> PRENOTA -Novo"},
        {"no repair, homologation tests",
         [](auto& e) {
             // Operation 45 appears again, now with pre-note 11, and the tax text is empty. The
             // text for this operation therefore depends on the pre-note too.
             e.PRNF = "11";
             e.RSTR = "8";
             e.OFE = "45";
         },
         "",
         "NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-000004321 PRENOTA -Novo RETORNO MATERIAL SEM REPARO  - "
         "TESTES DE HOMOLOGAÇÃO"},
        {"warranty without defect",
         [](auto& e) {
             // The empty purchase order still leaves its label at the end, followed by a blank.
             // The week is present and, although CP_IBM is 9, no REDBREFPR is added.
             e.PRNF = "12";
             e.IBM = "S";
             e.ORDEMCOMPRA = "";
             e.CP_IBM = 9;
             e.SEMANA = "W1";
         },
         "",
         "RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF >> PRENOTA-> Novo O VALOR DE 1.234,00 "
         "CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-000004321 PROCESSO - REPAROW1 -> OC >> "},
        {"a repair order",
         [](auto& e) {
             e.PRNF = "1";
             e.IBM = "S";
             e.tipoOrdem = "OC-ORDEM CONSERTO";
         },
         "",
         "RETORNO MATERIAL REPARADO -> GOOD ->> PRENOTA -> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO NFe "
         "IBM Nr-000004321 PROCESSO - REPARO OC >> OC-77"},
        {"scrap of a pallet",
         [](auto& e) {
             e.PRNF = "3";
             e.IBM = "S";
             e.PSIBM = "EARLY LIFE-PALLET AUTOMATICO";
         },
         "",
         "RETORNO MATERIAL - SCRAP >> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO NFe IBM "
         "Nr-000004321 PROCESSO - EARLY LIFE-PALLET AUTOMATICO OC >> OC-77"},
        {"bad of a split process",
         [](auto& e) {
             // Restriction "04" again, now with CP_IBM 13 and no week: the text ends in REDBREFPR,
             // where the earlier case with a week has the week instead.
             e.PRNF = "02";
             e.IBM = "S";
             e.RSTR = "04";
             e.CP_IBM = 13;
         },
         "",
         "RETORNO MATERIAL  - BAD >> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO NFe IBM "
         "Nr-000004321 PROCESSO - REPARO-> OC >> OC-77 REDBREFPR"},
        {"warranty without defect and without an order",
         [](auto& e) {
             e.PRNF = "12";
             e.IBM = "S";
             e.ORDEMCOMPRA = "";
         },
         "",
         "RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF >> PRENOTA-> Novo O VALOR DE 1.234,00 "
         "CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-000004321 PROCESSO - REPARO -> OC >> "},
        {"warranty with the customer's week",
         [](auto& e) {
             // The week is used here without SELS being set, unlike the two cases that set both.
             e.PRNF = "9";
             e.IBM = "S";
             e.SEMANA = "W51";
         },
         "",
         "RETORNO MATERIAL EM GARANTIA -> GOOD ->> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO "
         "NFe IBM Nr-000004321 PROCESSO - REPAROW51-> OC >> OC-77"},
        {"warranty without a week",
         [](auto& e) {
             e.PRNF = "9";
             e.IBM = "S";
         },
         "",
         "RETORNO MATERIAL EM GARANTIA -> GOOD ->> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR ENVIADO "
         "NFe IBM Nr-000004321 PROCESSO - REPARO-> OC >> OC-77"},
        {"warranty sale with the customer's week",
         [](auto& e) {
             e.PRNF = "15";
             e.IBM = "S";
             e.SELS = "S";
             e.SEMANA = "W2";
         },
         "",
         "RETORNO MATERIAL EM GARANTIA VENDA -> GOOD ->> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR "
         "ENVIADO NFe IBM Nr-000004321 PROCESSO - REPAROW2-> OC >> OC-77"},
        {"warranty sale of a split process",
         [](auto& e) {
             // The same pre-note as the case above, without a week: CP_IBM 9 now adds REDBREFPR at
             // the end.
             e.PRNF = "15";
             e.IBM = "S";
             e.CP_IBM = 9;
         },
         "",
         "RETORNO MATERIAL EM GARANTIA VENDA -> GOOD ->> PRENOTA-> Novo O VALOR DE 1.234,00 CORRESPONDE AO VALOR "
         "ENVIADO NFe IBM Nr-000004321 PROCESSO - REPARO-> OC >> OC-77 REDBREFPR"},
        {"a sale of a charged customer",
         [](auto& e) {
             e.PRNF = "20";
             e.SIGLA_TFC = "FOC";
         },
         "", " VDA- PRENOTA- >>Novo >> ORDEM DE COMPRA -> OC-77"},
        {"an unknown kind", [](auto& e) { e.PRNF = "14"; }, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaDadosAdicionais e = base();
        c.ajuste(e);
        const DadosAdicionais d = GERAR_DADOSAD(e);
        // Read as UTF-8 because one of the expected texts contains accented letters.
        EXPECT_EQ(d.infAdFisco, QString::fromUtf8(c.fisco));
        EXPECT_EQ(d.infAdCpl, QString::fromUtf8(c.cpl));
        // The expected flag is tied to the name of the case, so renaming "no restriction" would
        // make this check fail. All the other cases must leave the flag off.
        EXPECT_EQ(d.semRestricao, QString::fromUtf8(c.nome) == QLatin1String("no restriction"));
    }
}

}  // namespace
