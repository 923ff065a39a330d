// Next line number of a document and next number of a document table.

#include "support/suporte.h"

#include "core/conexao.h"

#include "services/numeracao.h"

#include "support/outra_estacao.h"

using namespace services;
namespace db = plataforma::db;

namespace {

class Numeracao : public suporte::Teste {};

TEST_F(Numeracao, NextItemIsTheDocumentsHighestLinePlusOne)
{
    suporte::executar(
        "INSERT INTO ESTOQUE_DEV_ARQPEDIDO (NR_DEV, ITEM, SIT_REG) VALUES "
        "(57, 1, 'E'), (57, 2, 'X'), (57, 5, 'E'), (58, 9, 'E')");
    // BUSCAR_PROXIMO_ITEM works on the shared connection that its caller has open and does not
    // close it, so the scope has to be opened before the calls.
    core::ConexaoDoEscopo conexao("MERIDANO");
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("DPST", 57, 0), 6) << "cancelled lines count";
    // A document without lines starts at 1.
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("DPST", 59, 0), 1);
    EXPECT_TRUE(G_CONEXAO.aberta()) << "the caller's connection stays open";
}

TEST_F(Numeracao, SalesLinesOfTheServiceOrderTableAndRequestItems)
{
    suporte::executar("INSERT INTO OS (NR_CTRLG, CTRLG, ITEM) VALUES (10, 'VDA', 3), (10, 'OS', 8), (11, 'VDA', 7)");
    // numbers kept in a text column compare as numbers
    suporte::executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, nItemPed) VALUES "
        "(5, '9', '3'), (5, '10', '3'), (5, '40', '4')");
    core::ConexaoDoEscopo conexao("MERIDANO");
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("OS", 10, 0), 4);
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("LF", 5, 3), 11);
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("LF", 5, 0), 41);
    EXPECT_EQ(BUSCAR_PROXIMO_ITEM("LF", 5, 5), 1);
}

TEST_F(Numeracao, EveryLineKindReachesItsTable)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    // With nothing inserted, an answer of 1 shows that the kind was recognised and that its query
    // runs against the schema. The kinds are spelled here exactly as callers must pass them,
    // including the mixed case of PedServ.
    for (const char* tipo : {"LF",
                             "CHK",
                             "PedServ",
                             "OS",
                             "VDASER",
                             "VDA_PEDSEL",
                             "RME",
                             "VDA_PED",
                             "VDA",
                             "RSVDA",
                             "PEDSEL_DETALHE",
                             "PCFOR_PEDIDO",
                             "DPST",
                             "RMX",
                             "RMERC_PEDSELDETALHE",
                             "SCPRA",
                             "IVTO",
                             "PRNF",
                             "PRNF_DETALHE",
                             "SERV_DETALHE",
                             "OSVDA",
                             "OSVDA_STP",
                             "CTRLQ_DETALHE",
                             "CLTP",
                             "CCPRA",
                             "ZXTEMP_PEDIDO"}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(BUSCAR_PROXIMO_ITEM(tipo, 1, 0), 1);
    }
}

TEST_F(Numeracao, NextDocumentNumberIsTheTablesHighestPlusOne)
{
    // An empty table gives 1, so the caller needs no special case for the first document.
    EXPECT_EQ(BUSCAR_ULTIMO_NUMERO("DESPESA"), 1);
    suporte::executar("INSERT INTO FIN_DESPESA (NR_DESPESA, SIT_REG) VALUES (239, 'E'), (240, 'X'), (7, 'E')");
    // The highest number is 240, and it counts although its row is marked X, so a cancelled number
    // is not given out again. The order of insertion, with 7 last, plays no part.
    EXPECT_EQ(BUSCAR_ULTIMO_NUMERO("DESPESA"), 241);
    suporte::executar("INSERT INTO FISCAL_XMLAUTO (CODIGO) VALUES ('9'), ('10')");
    // CODIGO is inserted as text but compared as a number: 10 is the highest and 11 comes next,
    // whereas text order would rank 9 above 10.
    EXPECT_EQ(BUSCAR_ULTIMO_NUMERO("XMLAUTO"), 11);
    // (the keys written out: a cluster steps the keys it gives by its size)
    suporte::executar("INSERT INTO OSVDA (OSVDA, NR_OS) VALUES (1, 1), (2, 2)");
    EXPECT_EQ(BUSCAR_ULTIMO_NUMERO("VDASERV"), 3);
    // Unlike the line numbering, these calls had no connection opened for them by the test, and
    // they leave the shared one released.
    EXPECT_TRUE(G_CONEXAO.nada());
    // DESPESA, XMLAUTO and VDASERV are left out because their tables already hold rows from the
    // steps above, so they would not answer 1.
    for (const char* tipo : {"OS",
                             "TEMPRMX",
                             "TEMPRMX_CTRLEPF",
                             "FENTRADA",
                             "VENDA",
                             "RSVENDA",
                             "COTVENDA",
                             "FLUXO",
                             "PREFISCAL",
                             "PREFATURA",
                             "RECEITA",
                             "REGRA FISCAL",
                             "ENVIO",
                             "CTRLEPF",
                             "FORNECEDOR",
                             "PARTICIPANTE",
                             "CHKLIST",
                             "RME",
                             "VCODPROD",
                             "ENTRADA",
                             "LFSERVICO",
                             "LCDF",
                             "BAIXA",
                             "DUPLICATA",
                             "FATURA",
                             "IND_SOLPRODUCAO",
                             "RMR",
                             "ESTOQUE CENTRAL",
                             "OIST",
                             "SCPRA",
                             "PCFOR",
                             "DEVCPRA",
                             "SBCKP",
                             "RMERC",
                             "CRSTT",
                             "COLETA",
                             "TEMPVDA",
                             "IVTO",
                             "CRS",
                             "BOLETO",
                             "VNRXML"}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(BUSCAR_ULTIMO_NUMERO(tipo), 1);
    }
}

TEST_F(Numeracao, AKindInNeitherListIsARuntimeError)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    // Both texts differ from a known kind only in upper and lower case, so the match is exact. A
    // misspelt kind raises an error instead of quietly answering 1, which would look like the
    // first number of an empty table.
    EXPECT_THROW(BUSCAR_PROXIMO_ITEM("dpst", 1, 0), plataforma::ErroExecucao);
    EXPECT_THROW(BUSCAR_ULTIMO_NUMERO("Despesa"), plataforma::ErroExecucao);
}

// Two workstations number expenses at once, each inserting its expense in its unit of work:
// the second waits for the first to commit and takes the next number.
TEST_F(Numeracao, TwoWorkstationsNumberingOneKindGetDifferentNumbers)
{
    // Declared outside the block because the other workstation's functions write and read it by
    // reference, so it must outlive them, and because it is checked once more after the block.
    long long primeiro = 0;
    {
        // The first function takes the number and the second stores the expense that carries it.
        // The insert reads primeiro, so it depends on the numbering having been done.
        suporte::OutraEstacao outra([&] { primeiro = BUSCAR_ULTIMO_NUMERO("DESPESA"); },
                                    [&] {
                                        // its own connection: this workstation is inside the shared one
                                        db::Conexao c = db::Conexao::abrir(suporte::parametros());
                                        c.executar("INSERT INTO FIN_DESPESA (NR_DESPESA, SIT_REG) VALUES (?, 'E')",
                                                   {primeiro});
                                        c.fechar();
                                    });
        // The unit of work is opened before the number is taken and committed after the insert. If
        // it ended in between, the other workstation could read the same highest number before
        // this expense is in the table.
        db::UnidadeTrabalho unidade;
        const long long segundo = BUSCAR_ULTIMO_NUMERO("DESPESA");
        core::ConexaoDoEscopo conexao("MERIDANO");
        G_CONEXAO.executar("INSERT INTO FIN_DESPESA (NR_DESPESA, SIT_REG) VALUES (?, 'E')", {segundo});
        unidade.commit();
        // Had both read the table while it was empty, both would hold 1. The difference of one
        // shows that this call saw the other workstation's committed expense.
        EXPECT_EQ(segundo, primeiro + 1);
    }
    // The table was empty, so the other workstation got 1 and this one 2. The count of two rows
    // confirms that both expenses were stored.
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(suporte::contar("FIN_DESPESA"), 2);
}

}  // namespace
