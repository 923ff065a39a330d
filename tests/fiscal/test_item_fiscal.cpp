// The fiscal item row layout in every table that carries it, and the item copier.

#include "support/oficina.h"
#include "support/suporte.h"

#include "fiscal/item_fiscal.h"

#include "core/sessao.h"

#include "platform/decimal.h"

#include <stdexcept>

using namespace fiscal;
using plataforma::Decimal;

namespace {

// Checks that the shared fiscal item columns exist in the tables that carry them, and that
// GRAVAR_ITENS_NOTA_FISCAL copies item rows between such tables. The copier takes a target table,
// a kind, a source key, a target key and a status; target and kind together pick the source table,
// and the result is the number of rows copied. The tests insert source rows by SQL, call the
// copier, then read the target back. The fixture adds nothing to the workshop base, whose existing
// rows some counts rely on.
class ItemFiscal : public oficina::Teste {
protected:
};

TEST_F(ItemFiscal, EveryItemTableCarriesTheLayout)
{
    for (const char* tabela : {"fiscal_arqlf_relnota", "derec_rmx_arqpedido", "derec_rmr_arqpedido", "xml_relnota",
                               "zxtemp_rmr", "zxtemp_rmx", "zxtemp_rmx_ctrlepf", "zxtemp_vda_pedido"}) {
        SCOPED_TRACE(tabela);
        // Names are stored in lower case and looked up in lower case, so tables may spell a column
        // differently, as with vCredICMSSN and vCredIcmsSN.
        std::map<QString, std::pair<QString, long long>> colunas;  // name → type, scale
        for (auto rs =
                 suporte::consultar("SELECT COLUMN_NAME, DATA_TYPE, NUMERIC_SCALE FROM information_schema.COLUMNS "
                                    "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
                                    {suporte::schema(), tabela});
             !rs.eof(); rs.moveNext())
            colunas[rs["COLUMN_NAME"].texto().toLower()] = {rs["DATA_TYPE"].texto(), rs["NUMERIC_SCALE"].inteiro()};
        for (const ColunaItem& c : COLUNAS_ITEM_FISCAL) {
            const QString nome = QString::fromLatin1(c.nome);
            const auto coluna = colunas.find(nome.toLower());
            // Must be an ASSERT: the checks below dereference the iterator, which a missing column
            // would leave at end().
            ASSERT_NE(coluna, colunas.end()) << c.nome;
            if (c.tipo == TipoColunaItem::Decimal) {
                EXPECT_EQ(coluna->second.first, "decimal") << c.nome;
                // The two unit prices need at least ten decimal places and other decimals at least
                // four; a smaller scale would round 1.2345678901 on its way through a table.
                EXPECT_GE(coluna->second.second, nome == "vUnCom" || nome == "vUnTrib" ? 10 : 4) << c.nome;
            }
        }
        // These record columns are checked apart from the layout list, and must be written in
        // lower case here to match the map's keys.
        for (const char* registro : {"cus", "dt_em", "hr_em", "sps", "sit_reg"})
            EXPECT_TRUE(colunas.count(registro)) << registro;
    }
}

TEST_F(ItemFiscal, CopiesTheLiveWorkItemsOfABillingIntoItsProtocol)
{
    // Items 1 and 5 are live with 'E' and item 2 with 'F'; 'X', a null SIT_REG and billing 901
    // must stay behind, which leaves three rows. Columns left null, zero or empty exercise the
    // conversions checked below.
    suporte::executar(
        "INSERT INTO zxtemp_rmx (IDrmx, Item, CODPROD, xProd, cEan, vUnCom, vUnTrib, qCom, vFrete, vSeguro, vDesc, "
        "OP_ICMS, INDTOT, EnfAMCV, SIT_REG) VALUES "
        "(900, '1', '10', 'PLACA D''AGUA', NULL, 1.2345678901, 12345678.1234567891, NULL, 0, 12.5, NULL, NULL, NULL, "
        "NULL, 'E'), "
        "(900, '2', '11', 'PLACA X9', '', NULL, NULL, 2, NULL, NULL, 0, 'N', '0', 'S', 'F'), "
        "(900, '5', '501', 'PECA', '7891234567895', 3, NULL, 1, 12.5, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(900, '6', '502', 'CANCELADO', NULL, 3, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 'X'), "
        "(900, '7', '502', 'SEM SITUACAO', NULL, 3, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(901, '1', '10', 'OUTRO FATURAMENTO', NULL, 3, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");
    EXPECT_EQ(GRAVAR_ITENS_NOTA_FISCAL("derec_rmx_arqpedido", 1, 900, oficina::RMX_HOJE, 471), 3);
    EXPECT_TRUE(G_CONEXAO.nada());

    auto rs = suporte::consultar("SELECT * FROM derec_rmx_arqpedido WHERE RMX = ? ORDER BY Item", {oficina::RMX_HOJE});
    ASSERT_EQ(rs.recordCount(), 3);
    QStringList itens;
    for (; !rs.eof(); rs.moveNext()) {
        itens << rs["Item"].texto();
        // Status, date, time and user are not in the source insert: the copier stamps them on the
        // new rows. SIT_REG becomes 'E' even for item 2, whose source row has 'F'.
        EXPECT_EQ(rs["SPS"].inteiro(), 471);
        EXPECT_EQ(rs["SIT_REG"].texto(), "E");
        EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
        EXPECT_EQ(rs["HR_EM"].texto(), "10:00:00");
        EXPECT_EQ(rs["CUS"].texto(), "7");
    }
    EXPECT_EQ(itens, (QStringList{"1", "2", "5"}));

    // The loop above ran the cursor to the end, so it is rewound; the checks that follow step
    // through the items in the order the query sorted them.
    rs.moveFirst();  // item 1
    EXPECT_EQ(rs["xProd"].texto(), "PLACA D'AGUA");
    // A null cEan turns into "SEM GTIN", while the empty text of item 2 stays empty and does not
    // become null.
    EXPECT_EQ(rs["cEan"].texto(), "SEM GTIN");
    EXPECT_EQ(rs["cEanTrib"].texto(), "SEM GTIN");
    EXPECT_EQ(rs["vUnCom"].decimal(), Decimal::dePonto("1.2345678901"));
    // eighteen significant digits arrive whole (a double would keep some fifteen of them)
    EXPECT_EQ(rs["vUnTrib"].decimal(), Decimal::dePonto("12345678.1234567891"));
    // Nulls are not treated alike: qCom stays null, whereas vProd here and vUnCom in item 2 become
    // 0. For vFrete and vDesc it goes the other way, and a zero is stored as null.
    EXPECT_TRUE(rs["qCom"].ehNulo());
    EXPECT_TRUE(rs["vFrete"].ehNulo());  // 0
    EXPECT_EQ(rs["vSeguro"].decimal(), Decimal::dePonto("12.5"));
    EXPECT_EQ(rs["vProd"].decimal(), Decimal(0));
    // Flags missing in the source get defaults: 'S' for OP_ICMS, 'N' for OP_IPI and EnfAMCV, '1'
    // for INDTOT. Item 2 shows that values present in the source, 'N' and '0', are kept.
    EXPECT_EQ(rs["OP_ICMS"].texto(), "S");
    EXPECT_EQ(rs["OP_IPI"].texto(), "N");
    EXPECT_EQ(rs["EnfAMCV"].texto(), "N");
    EXPECT_EQ(rs["INDTOT"].texto(), "1");
    rs.moveNext();  // item 2
    EXPECT_EQ(rs["cEan"].texto(), "");
    EXPECT_FALSE(rs["cEan"].ehNulo());
    EXPECT_TRUE(rs["vFrete"].ehNulo());  // Null
    EXPECT_TRUE(rs["vDesc"].ehNulo());   // 0
    EXPECT_EQ(rs["vUnCom"].decimal(), Decimal(0));
    EXPECT_EQ(rs["OP_ICMS"].texto(), "N");
    EXPECT_EQ(rs["INDTOT"].texto(), "0");
    rs.moveNext();  // item 5
    EXPECT_EQ(rs["vFrete"].decimal(), Decimal::dePonto("12.5"));
    EXPECT_EQ(rs["cEan"].texto(), "7891234567895");

    // the protocol's own items onto itself: each is copied once
    EXPECT_EQ(GRAVAR_ITENS_NOTA_FISCAL("derec_rmx_arqpedido", 5, oficina::RMX_HOJE, oficina::RMX_HOJE, 471), 3);
    // Three originals plus three copies; more would mean the copier had read back rows it was
    // writing under the same key.
    EXPECT_EQ(suporte::contar("derec_rmx_arqpedido", "RMX = ?", {oficina::RMX_HOJE}), 6);
}

// Each source table gets one row with its own xProd, so the text found in the target proves which
// table the target and kind selected.
TEST_F(ItemFiscal, SourcesByTargetAndKind)
{
    suporte::executar("INSERT INTO zxtemp_rmx_ctrlepf (IDrmx, Item, xProd, SIT_REG) VALUES (60, '1', 'REMESSA', 'E')");
    suporte::executar("INSERT INTO zxtemp_vda_pedido (idVDA, Item, xProd, SIT_REG) VALUES (40, '1', 'VENDA', 'E')");
    suporte::executar("INSERT INTO zxtemp_rmr (IDrmr, Item, xProd, SIT_REG) VALUES (20, '1', 'RECEBIMENTO', 'E')");
    suporte::executar(
        "INSERT INTO derec_rmr_arqpedido (RMR, Item, xProd, SIT_REG) VALUES (21, '1', 'PROTOCOLO RMR', 'E')");
    suporte::executar(
        "INSERT INTO xml_relnota (VNRXML, Item, xProd, vCredICMSSN, SIT_REG) VALUES (30, '1', 'XML', 1.5, 'E')");
    struct Caso {
        const char* alvo;
        long long tipo, origem;
        const char* chave;
        const char* xProd;
    } casos[] = {
        {"derec_rmx_arqpedido", 6, 60, "RMX", "REMESSA"},
        {"derec_rmx_arqpedido", 4, 40, "RMX", "VENDA"},
        {"derec_rmr_arqpedido", 9, 20, "RMR", "RECEBIMENTO"},
        {"fiscal_arqlf_relnota", 0, 21, "NR_FISCAL", "PROTOCOLO RMR"},
        {"fiscal_arqlf_relnota", 3, 30, "NR_FISCAL", "XML"},
    };
    // Raised before each copy, so the cases use keys 701 to 705 and none can find another's row.
    long long chave = 700;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.xProd);
        EXPECT_EQ(GRAVAR_ITENS_NOTA_FISCAL(c.alvo, c.tipo, c.origem, ++chave, 10), 1);
        EXPECT_EQ(suporte::consultar(QStringLiteral("SELECT xProd FROM %1 WHERE %2 = ?").arg(c.alvo, c.chave),
                                     {chave})["xProd"]
                      .texto(),
                  c.xProd);
    }
    // The key still holds 705 from the last case, so the XML case must stay last in the list for
    // this to read its row.
    EXPECT_EQ(
        suporte::consultar("SELECT vCredIcmsSN FROM fiscal_arqlf_relnota WHERE NR_FISCAL = ?", {chave})["vCredIcmsSN"]
            .decimal(),
        Decimal::dePonto("1.5"));
}

TEST_F(ItemFiscal, WithoutAUserCodeTheRowsCarryNone)
{
    // Replaces the session with one that has no user code set, before the copy runs; CUS must then
    // be null, not zero.
    core::Sessao sessao;
    sessao.cRSS = "1";
    core::DEFINIR_SESSAO(sessao);
    suporte::executar("INSERT INTO zxtemp_rmx (IDrmx, Item, SIT_REG) VALUES (900, '1', 'E')");
    EXPECT_EQ(GRAVAR_ITENS_NOTA_FISCAL("derec_rmx_arqpedido", 1, 900, 3002, 471), 1);
    EXPECT_TRUE(suporte::consultar("SELECT CUS FROM derec_rmx_arqpedido WHERE RMX = 3002")["CUS"].ehNulo());
}

TEST_F(ItemFiscal, AnUnknownTargetOrKindIsAProgrammingError)
{
    suporte::executar("INSERT INTO derec_rmx_arqpedido (RMX, Item, SIT_REG) VALUES (3001, '1', 'E')");
    // Kind 1 is valid for derec_rmx_arqpedido, so here it is the target that is refused; the next
    // call pairs a known target with a kind it does not take.
    EXPECT_THROW(GRAVAR_ITENS_NOTA_FISCAL("derec_rmx_reldados", 1, 3001, 3002, 471), std::logic_error);
    EXPECT_THROW(GRAVAR_ITENS_NOTA_FISCAL("fiscal_arqlf_relnota", 2, 3001, 5001, 510), std::logic_error);
    // Target names are matched with exact case, although the same pair in lower case is accepted.
    EXPECT_THROW(GRAVAR_ITENS_NOTA_FISCAL("DEREC_RMX_ARQPEDIDO", 1, 900, 3002, 471), std::logic_error);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(suporte::contar("fiscal_arqlf_relnota", "NR_FISCAL = 5001"), 3);  // the workshop's items only
    // Only the row inserted at the start of this test remains, so the refused calls wrote nothing.
    EXPECT_EQ(suporte::contar("derec_rmx_arqpedido"), 1);
}

}  // namespace
