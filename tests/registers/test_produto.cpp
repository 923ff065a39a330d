// The service product's rows: the first free code, the writers, the read for the display, the
// retirement and the part-number check.

#include "support/oficina.h"
#include "support/suporte.h"
#include "support/outra_estacao.h"

#include "core/conexao.h"
#include "registers/product/produto.h"
#include "registers/product/leitura_produto.h"
#include "registers/comum/classificacao.h"
#include "services/consultas_gerais.h"

using namespace plataforma;
using namespace registers;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

using Recordset = plataforma::db::Recordset;

// Gives the tests the workshop's rows and two helpers: novo builds the data as typed, and produto
// reads the stored row back. Inside this namespace the name hides registers::Produto, so the
// display's model has to be written with its qualifier further down.
class Produto : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        oficina::carregar();
        // The insert test expects this 7 in CUS, so a different value here has to change there
        // too.
        suporte::janelaPrincipal("7");
    }

    // A new notebook as the register hands it over.
    static DadosProduto novo(const QString& pn)
    {
        // CODPROD and cPNCLIENTE stay unset, as for a product not stored yet. Tests that write to
        // an existing row set them on the returned copy.
        DadosProduto p;
        p.DESCRICAO_PRODUTO = p.NOME_PRODUTO = p.NOME_PROD = "NOTEBOOK NOVO";
        p.cFABR = "2";
        p.cMAR = "20";
        p.EQP = "5";
        p.CLPROD = "2";
        p.DM = "RESTRITO";
        p.etiquetaNormal = true;
        p.cPARTN = "1";
        p.PN_CLIENTE = pn;
        return p;
    }

    // Reads the row straight from the table rather than through LER_PRODUTO, so the writers are
    // checked without leaning on the module's own read.
    static Recordset produto(long long codprod)
    {
        return consultar("SELECT * FROM sis_produto WHERE CODPROD = ?", {codprod});
    }
};

// The codes of a type start at the type times 10000. Type 5 starts at 50000, and with 50000 and
// 50001 taken the answer is 50002; type 12 has none taken and gets 120000. The lowest gap wins,
// not the highest code plus one: with 59999 stored the answer is still 50002.
TEST_F(Produto, TheFirstFreeCodeOfAnEquipmentTypeComparesCodesAsText)
{
    const struct {
        const char* linhas;  // service products added to the workshop's 50000 and 50001
        long long tipo;
        long long esperado;
    } casos[] = {
        {"", 5, 50002},  // stock part 50002 does not hold it
        {"('S', '50002'), ('S', '50004')", 5, 50003},
        {"('S', '050002')", 5, 50002},                   // not the text of 50002
        {"('S', '50002 '), ('S', '50003A')", 5, 50003},  // trailing blanks compare equal
        {"('s', '50002')", 5, 50003},                    // the kind compares as the server compares texts
        {"", 12, 120000},
        {"('S', '59999')", 5, 50002},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        // Clears what the case before added and leaves the rows up to key 502, so the cases don't
        // build on one another.
        executar("DELETE FROM sis_produto WHERE CODPROD > 502");
        // An empty text adds no row. Otherwise the replacement puts a NULL key in front of each
        // row, turning ('S', '50002') into (NULL, 'S', '50002'), and the server assigns CODPROD.
        // Only a row's opening has a parenthesis followed by a quote, so the codes themselves stay
        // untouched.
        if (*c.linhas)
            executar(QString("INSERT INTO sis_produto (CODPROD, TC, CODIGO) VALUES ") +
                     QString(c.linhas).replace("('", "(NULL, '"));
        core::ConexaoDoEscopo conexao("MERIDANO");
        // Both functions must give the same code one after the other, so looking up a code must
        // not reserve it.
        EXPECT_EQ(services::BUSCAR_PROXIMO_CODIGO_PRODUTO(c.tipo), c.esperado);
        EXPECT_EQ(services::VALIDAR_CODIGO_PRODUTO(c.tipo), c.esperado);
    }
}

// Two workstations include a notebook at once: the second waits for the first's unit of work and
// takes the next code.
TEST_F(Produto, TwoWorkstationsIncludingAtOnceGetConsecutiveCodes)
{
    // Declared outside the block because the lambda writes it by reference. It is read only after
    // the block has ended and outra has been destroyed.
    ProdutoIncluido primeiro;
    {
        suporte::OutraEstacao outra([&] { primeiro = INCLUIR_SIS_PRODUTO(novo("PN-A")); });
        // Declared after outra and so destroyed before it: the unit of work is closed by the time
        // the other workstation's object goes.
        db::UnidadeTrabalho unidade;
        const ProdutoIncluido segundo = INCLUIR_SIS_PRODUTO(novo("PN-B"));
        unidade.commit();
        EXPECT_EQ(segundo.CODIGO, "50003");
    }
    EXPECT_EQ(primeiro.CODIGO, "50002");
    // Together with the two codes checked above, the count shows that both rows were really
    // stored.
    EXPECT_EQ(contar("sis_produto", "TC = 'S' AND CODIGO IN ('50002', '50003')"), 2);
}

// Covers the conversions between typed and stored values: decimal commas, an empty box that
// becomes Null, words that become one-letter flags, and columns the typed data does not carry,
// such as TC, cDepto and SIT_REG.
TEST_F(Produto, AnInsertStoresTheRegistersConstantsAndTheTypedValues)
{
    DadosProduto p = novo("PN-777");
    // The apostrophe must arrive as part of the text. A statement that pasted the value between
    // quotes would break on it.
    p.DESCRICAO_PRODUTO = "D'AGUA";
    p.PESO_LIQUIDO = "1,5";
    p.PESO_BRUTO = "";
    p.ALTURA = "10,5";
    p.ROHS = "NÃO";
    // Code 2 with a CNPJ filled in is the combination the writer has to clear: the code is stored
    // and the CNPJ becomes Null. The update test uses code 3 and finds the same number kept.
    p.CPOSSE = "2";
    p.CNPJ_POSSE = "11222333000181";
    // The leading zero survives only while the value is handled as text from end to end.
    p.CEST = "0100100";
    p.APLICACAO_DETALHE = "USO GERAL";
    const ProdutoIncluido r = INCLUIR_SIS_PRODUTO(p);
    Recordset rs = produto(r.CODPROD);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CODIGO"].texto(), "50002");
    EXPECT_EQ(rs["COD_ITEM"].texto(), "50002");
    EXPECT_EQ(rs["TC"].texto(), "S");
    EXPECT_EQ(rs["IDtprod"].inteiro(), 1);
    EXPECT_EQ(rs["cDepto"].inteiro(), 4);
    EXPECT_EQ(rs["SFRP"].texto(), "1");
    EXPECT_EQ(rs["DESCRICAO_PRODUTO"].texto(), "D'AGUA");
    EXPECT_EQ(rs["PESO_LIQUIDO"].decimal(), Decimal::dePonto("1.5"));
    EXPECT_TRUE(rs["PESO_BRUTO"].ehNulo());
    EXPECT_EQ(rs["ALTURA"].texto(), "10,5");  // as typed
    EXPECT_EQ(rs["ROHS"].texto(), "N");
    EXPECT_TRUE(rs["CPOSSE"].inteiro() == 2 && rs["CNPJ_POSSE"].ehNulo());  // kept only with code 3
    EXPECT_EQ(rs["CEST"].texto(), "0100100");
    EXPECT_TRUE(rs["CHK"].ehNulo());
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    // The date and the hour are fixed, so these two checks hold only while the clock the writer
    // reads stands at this moment.
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(rs["HR_EM"].texto(), "10:00:00");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
}

TEST_F(Produto, AnUpdateKeepsWhatItDoesNotOwnAndStoresTheRest)
{
    // Gives the row values that novo leaves unset or that the typed data contradicts, so an update
    // that overwrote them with blanks would show.
    executar("UPDATE sis_produto SET CEST = '0100100', GENERO = '84', NCM = '84713012' WHERE CODPROD = 50");
    DadosProduto p = novo("PN-500");
    p.CODPROD = "50";
    p.cFABR = p.cMAR = "";  // empty labels keep the stored codes
    p.CEST = "9999999";     // the update does not write the CEST
    p.ROHS = "TALVEZ";      // neither "SIM" nor "NÃO": kept
    p.CPOSSE = "3";
    p.CNPJ_POSSE = "11222333000181";
    p.APLICACAO_DETALHE = "NOVA APLICAÇÃO";
    p.PESO_BRUTO = "2,25";
    ALTERAR_SIS_PRODUTO(p);
    Recordset rs = produto(50);
    EXPECT_EQ(rs["cFABR"].inteiro(), 2);
    EXPECT_EQ(rs["cMAR"].inteiro(), 20);
    EXPECT_EQ(rs["GENERO"].texto(), "84");
    EXPECT_EQ(rs["NCM"].texto(), "84713012");
    EXPECT_EQ(rs["CEST"].texto(), "0100100");
    EXPECT_EQ(rs["ROHS"].texto(), "S");
    EXPECT_EQ(rs["CNPJ_POSSE"].texto(), "11222333000181");
    // Null and the empty text are checked apart, since texto() alone may not tell them from each
    // other.
    EXPECT_FALSE(rs["IE_POSSE"].ehNulo());  // an empty box stores the empty text with code 3
    EXPECT_EQ(rs["IE_POSSE"].texto(), "");
    EXPECT_EQ(rs["APLICACAO_DETALHE"].texto(), "NOVA APLICAÇÃO");
    EXPECT_EQ(rs["PESO_BRUTO"].decimal(), Decimal::dePonto("2.25"));
    EXPECT_EQ(rs["CHK"].texto(), "N");
    // The update stamps its own date in DT_ATUA, while DT_EM further down still holds the day the
    // row was first included.
    EXPECT_EQ(rs["DT_ATUA"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(rs["CODIGO"].texto(), "50000");
    EXPECT_EQ(rs["cDepto"].inteiro(), 4);
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2024, 3, 5));
}

// Runs the same writer twice with one DadosProduto: first on a withdrawn row, which must come back
// as 'E' with the new values, then with the row deleted, which must be inserted again.
TEST_F(Produto, TheServiceRowIsInsertedWhenMissingAndRevivedOtherwise)
{
    DadosProduto p = novo("PN-500");
    p.CODPROD = "50";
    p.DM = "QUALQUER";  // keeps the stored mode
    // The point groups thousands and the comma marks the decimals, so this text is stored as
    // 1234.5.
    p.vPRODUTO = "1.234,5";
    p.etiquetaNormal = false;
    p.ETQ_PROD = "BATERIA";
    p.QTD_ETQPROD = "3";
    executar("UPDATE sis_produto_servico SET SIT_REG = 'X' WHERE CODPROD = 50");
    GRAVAR_SIS_PRODUTO_SERVICO(p);
    Recordset rs = consultar("SELECT * FROM sis_produto_servico WHERE CODPROD = 50");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_EQ(rs["DM"].texto(), "N");
    EXPECT_EQ(rs["vPRODUTO"].decimal(), Decimal::dePonto("1234.5"));
    EXPECT_EQ(rs["ETQ_PROD"].texto(), "BATERIA");
    EXPECT_EQ(rs["QTD_ETQPROD"].inteiro(), 3);

    executar("DELETE FROM sis_produto_servico WHERE CODPROD = 50");
    // With no stored row there is no mode to keep, so the same unknown word now leaves DM Null
    // instead of 'N'.
    p.DM = "QUALQUER";
    // p still carries "BATERIA" and "3" from the first half. The normal label must win over both
    // and store "NORMAL" with a quantity of 1.
    p.etiquetaNormal = true;
    GRAVAR_SIS_PRODUTO_SERVICO(p);
    rs = consultar("SELECT * FROM sis_produto_servico WHERE CODPROD = 50");
    EXPECT_TRUE(rs["DM"].ehNulo());
    EXPECT_EQ(rs["ETQ_PROD"].texto(), "NORMAL");
    EXPECT_EQ(rs["QTD_ETQPROD"].inteiro(), 1);
    EXPECT_EQ(contar("sis_produto_servico", "CODPROD = 50"), 1);
}

// The key in cPNCLIENTE decides: with 510 the writer changes that row and returns 510, and with an
// empty key it adds a row and returns the new key. Row 511 serves as the control that must stay as
// it was.
TEST_F(Produto, ThePartNumberWriterChangesOnlyTheRowShownOrAddsOne)
{
    DadosProduto p = novo("PN-200");
    p.CODPROD = "51";
    p.cPNCLIENTE = "510";
    EXPECT_EQ(GRAVAR_SIS_PRODUTO_PNCLIENTE(p), 510);
    EXPECT_EQ(consultar("SELECT PN_CLIENTE FROM sis_produto_pncliente WHERE cPNCLIENTE = 510").campo(0).texto(),
              "PN-200");
    EXPECT_EQ(consultar("SELECT PN_CLIENTE FROM sis_produto_pncliente WHERE cPNCLIENTE = 511").campo(0).texto(),
              "PN-101");

    p.cPNCLIENTE.clear();  // a product shown without a part number gets one
    p.PN_CLIENTE = "PN-201";
    // This local hides the helper novo for the rest of the test.
    const long long novo = GRAVAR_SIS_PRODUTO_PNCLIENTE(p);
    Recordset rs = consultar("SELECT * FROM sis_produto_pncliente WHERE cPNCLIENTE = ?", {novo});
    EXPECT_EQ(rs["CODPROD"].inteiro(), 51);
    EXPECT_EQ(rs["TC"].texto(), "S");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
}

TEST_F(Produto, APartNumberIsInUseOnlyOnALiveServiceRowOfAnotherProduct)
{
    // A live row whose kind is 'E' instead of 'S': it carries the number, yet must not count as a
    // use of it by a service product.
    executar("INSERT INTO sis_produto_pncliente (CODPROD, TC, PN_CLIENTE, SIT_REG) VALUES (52, 'E', 'PN-STK', 'E')");
    const struct {
        const char* pn;
        // The product being edited, left out of the search. PN-100 belongs to product 51, so it is
        // free for 51 but taken for 50, and taken when no product is given.
        std::optional<long long> proprio;
        bool emUso;
    } casos[] = {
        {"PN-100", std::nullopt, true},
        {"PN-100", 51, false},  // the product's own part number
        {"PN-100", 50, true},
        {"PN-101", std::nullopt, false},  // retired
        {"PN-STK", std::nullopt, false},  // a stock part's
        {"PN-NOVO", std::nullopt, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pn);
        EXPECT_EQ(PN_CLIENTE_EM_USO(c.pn, c.proprio), c.emUso);
    }
}

// A unit chosen by its name gives the key and abbreviation of a unit in force: a withdrawn twin
// with a lower key is passed over, a name only a withdrawn row carries gives none (the entry check
// then asks for the unit), a row never marked counts as in force.
TEST_F(Produto, AUnitByItsNameIsTheOneInForce)
{
    // The two tables get identical rows and the same expectations, so the commercial and the
    // tributary lookup can't drift apart.
    for (const char* tabela : {"fiscalztr_unidade_comercial", "fiscalztr_unidade_tributaria"}) {
        const bool comercial = QLatin1String(tabela) == QLatin1String("fiscalztr_unidade_comercial");
        executar(QStringLiteral("INSERT INTO %1 VALUES (10, 'CX', 'CAIXA', 'X'), (11, 'CXA', 'CAIXA', 'E'), "
                                "(12, 'DZ', 'DUZIA', 'X'), (13, 'KT', 'KIT', NULL)")
                     .arg(QLatin1String(tabela)));
        const struct {
            const char* nome;
            std::optional<long long> chave;
            const char* sigla;
        } casos[] = {{"CAIXA", 11, "CXA"}, {"DUZIA", std::nullopt, ""}, {"KIT", 13, "KT"}, {"LITRO", std::nullopt, ""}};
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(tabela) + " " + c.nome);
            const auto u = comercial ? BUSCAR_UNIDADE_COMERCIAL(c.nome) : BUSCAR_UNIDADE_TRIBUTARIA(c.nome);
            // An assertion rather than an expectation, since the lines below read through the
            // optional. Where no unit is expected the loop moves on, and the case's empty
            // abbreviation is not compared.
            ASSERT_EQ(u.has_value(), c.chave.has_value());
            if (!u) continue;
            EXPECT_EQ(u->chave, *c.chave);
            EXPECT_EQ(u->sigla, c.sigla);
        }
    }
}

TEST_F(Produto, TheDisplayReadsOneRowWithTheLivePartNumberFirst)
{
    Recordset rs = LER_PRODUTO("51");
    // Product 51 has two part-number rows, 510 and the retired 511. Joining both in would give two
    // records, so the count is checked before the values.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["PN_CLIENTE"].texto(), "PN-100");
    EXPECT_EQ(rs["cPNCLIENTE"].inteiro(), 510);
    EXPECT_EQ(rs["NOME_EQP"].texto(), "NOTEBOOK");
    EXPECT_EQ(rs["MARCA"].texto(), "ALFA");
    // "5X" must not be cut down to 5: a code that is not wholly a number finds nothing, just like
    // a number without a product.
    EXPECT_TRUE(LER_PRODUTO("5X").eof());
    EXPECT_TRUE(LER_PRODUTO("999").eof());
}

// The display's model: each value in the form the register shows it, the flags read as the
// register shows them (ROHS, the material return, the fiscal registration), Null codes empty.
TEST_F(Produto, TheDisplayModelHoldsEachValueInItsShownForm)
{
    const auto p = BUSCAR_PRODUTO("51");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PN_CLIENTE, "PN-100");
    EXPECT_EQ(p->cPNCLIENTE, "510");
    EXPECT_EQ(p->EQUIPAMENTO.nome, "NOTEBOOK");
    EXPECT_EQ(p->MARCA.nome, "ALFA");
    EXPECT_FALSE(BUSCAR_PRODUTO("5X"));
    EXPECT_FALSE(BUSCAR_PRODUTO("999"));

    struct Caso {
        const char* coluna;
        const char* valor;  // nullptr: Null
        // A pointer to the model's member, so that one loop can compare different fields; it is
        // applied to the product read in each case.
        QString registers::Produto::*campo;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"ROHS", "S", &registers::Produto::ROHS, "SIM"},
        {"ROHS", "N", &registers::Produto::ROHS, "NÃO"},
        {"ROHS", nullptr, &registers::Produto::ROHS, ""},
        {"SFRP", "E", &registers::Produto::REGISTRO_FISCAL, "SEM REGISTRO FISCAL"},
        {"SFRP", "R", &registers::Produto::REGISTRO_FISCAL, "COM REGISTRO FISCAL"},
        {"SFRP", nullptr, &registers::Produto::REGISTRO_FISCAL, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + "=" + (c.valor ? c.valor : "Null"));
        // Only the column's name is put into the text, since a name can't be a parameter. The
        // value is bound, and a default Valor stores Null.
        executar(QStringLiteral("UPDATE sis_produto SET %1 = ? WHERE CODPROD = 51").arg(QLatin1String(c.coluna)),
                 {c.valor ? Valor(c.valor) : Valor()});
        const auto lido = BUSCAR_PRODUTO("51");
        ASSERT_TRUE(lido);
        EXPECT_EQ((*lido).*c.campo, QString::fromUtf8(c.mostrado));
    }
    executar("UPDATE sis_produto_servico SET DM = 'R', vPRODUTO = 1234.5 WHERE CODPROD = 51");
    // Column names ignore case on the server, so this is the cFABR of the other tests. Without a
    // code the name has to come out empty too, not left over from an earlier read.
    executar("UPDATE sis_produto SET CFABR = NULL WHERE CODPROD = 51");
    const auto lido = BUSCAR_PRODUTO("51");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->DEVOLUCAO, "RESTRITO");
    EXPECT_EQ(lido->vPRODUTO, "1.234,50");
    EXPECT_TRUE(lido->FABRICANTE.codigo.isEmpty());
    EXPECT_TRUE(lido->FABRICANTE.nome.isEmpty());
}

// The trigger makes the part-number step fail, so a product still marked 'E' afterwards proves
// that its own mark was rolled back with it.
TEST_F(Produto, RetiringMarksTheProductAndItsPartNumbersInOneUnit)
{
    executar(
        "CREATE TRIGGER pn_presa BEFORE UPDATE ON sis_produto_pncliente FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'pn presa'");
    {
        // Drops the trigger when the block ends, even if an exception leaves it. The drop must
        // come before the second call, which would otherwise fail like the first.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS pn_presa"); }
        } remover;
        EXPECT_THROW(EXCLUIR_PRODUTO(51), ErroExecucao);
        EXPECT_EQ(contar("sis_produto", "CODPROD = 51 AND SIT_REG = 'E'"), 1);
    }
    EXCLUIR_PRODUTO(51);
    EXPECT_EQ(contar("sis_produto", "CODPROD = 51 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("sis_produto_pncliente", "CODPROD = 51 AND SIT_REG = 'X'"), 2);
    EXPECT_EQ(contar("sis_produto_servico", "CODPROD = 51"), 1);  // nothing deleted
}

}  // namespace
