// The received NF-e's readers and sheets: the receipt protocol's units by protocol type, the
// receivable's instalments, the purchase orders of a goods receipt, and the FFD, FAEF and product
// report read back from the printer.

#include "folhas.h"

#include "support/suporte.h"

#include "fiscal/grades_nfe_terceiro.h"
#include "fiscal/nfe_terceiro.h"
#include "fiscal/relatorio_produtos.h"

#include "platform/globais.h"
#include "platform/grade.h"

#include <QDate>
#include <QTime>

using namespace fiscal;
using namespace folhas;

namespace {

QStringList linha(const plataforma::ui::ModeloGrade& g, int l)
{
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(l, c);
    return r;
}

QStringList coluna(const plataforma::ui::ModeloGrade& g, int c)
{
    QStringList r;
    for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
    return r;
}

class NfeTerceiro : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        using suporte::executar;
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, cSetor) VALUES (801, 'P-801', 'TELA LCD', 3), "
            "(802, 'P-802', 'BATERIA', NULL)");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (801, 'PN-A', 'E')");
        executar("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR) VALUES (3, 'LABORATORIO')");
        executar("REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (300, 'EM ANALISE', 'E')");
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, CCSP) VALUES "
            "(4711, 801, 'CI-1', 'SP-1', 'SC-1', 'BOM', 12), (4712, 802, 'CI-2', 'SP-2', 'SC-2', 'RUIM', 13)");
        executar(
            "INSERT INTO fiscal_lfrelestqvda (IDPROD, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES "
            "(9001, 802, 'CE-9', 'SE-9')");
        // protocol 3001: two service orders, a stock unit without service order, a cancelled item
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, nENVIO, ITEM, SUBITEM, NR_OS, IDprod, SPS, SIT_REG) VALUES "
            "(3001, 51, 2, '12', 4712, NULL, 300, 'E'), (3001, 51, 1, '1', 4711, NULL, 300, 'E'), "
            "(3001, 52, 7, '0', NULL, 9001, NULL, 'E'), (3001, 53, 9, '0', 4711, NULL, 300, 'X'), "
            "(3009, 59, 1, '0', 4711, NULL, 300, 'X')");
    }
};

// The units of the receipt protocol by its type: which query, which title of column 3 and which
// columns stay empty.
TEST_F(NfeTerceiro, TheReceiptUnitsFollowTheProtocolType)
{
    struct Caso {
        const char* tipo;
        const char* coluna3;
        QStringList os;       // column 3 of each row
        QStringList nomes;    // column 10
        QStringList seriais;  // column 6 (customer serial)
        QStringList ccsp;     // column 11
    };
    const Caso casos[] = {
        // service orders: the unit without one shows its stock unit, first (Null sorts first)
        {"1", "OS", {"9001", "4711", "4712"}, {"", "TELA LCD", "BATERIA"}, {"", "SC-1", "SC-2"}, {"", "12", "13"}},
        {"5", "OS", {"9001", "4711", "4712"}, {"", "TELA LCD", "BATERIA"}, {"", "", ""}, {"", "", ""}},
        // stock units: only the stock unit reads a product
        {"8", "OS", {"9001", "4711", "4712"}, {"BATERIA", "", ""}, {"", "", ""}, {"", "", ""}},
        {"12", "IDPROD", {"9001", "4711", "4712"}, {"BATERIA", "", ""}, {"", "", ""}, {"", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        plataforma::ui::ModeloGrade g;
        EXPECT_EQ(CARREGAR_GRADE_ENVIO_RMR(g, QString::fromLatin1(c.tipo), "3001"), 3);
        ASSERT_EQ(g.Cols(), 14);
        EXPECT_EQ(g.TextMatrix(0, 3), c.coluna3);
        EXPECT_EQ(coluna(g, 3), c.os);
        EXPECT_EQ(coluna(g, 10), c.nomes);
        EXPECT_EQ(coluna(g, 6), c.seriais);
        EXPECT_EQ(coluna(g, 11), c.ccsp);
    }
    plataforma::ui::ModeloGrade g;
    CARREGAR_GRADE_ENVIO_RMR(g, "1", "3001");
    EXPECT_EQ(linha(g, 2), QStringList({"51", "001", "001", "4711", "CI-1", "SP-1", "SC-1", "BOM", "PN-A", "P-801",
                                        "TELA LCD", "12", "LABORATORIO", "EM ANALISE"}));
    EXPECT_EQ(g.TextMatrix(3, 2), "012");

    // no type: the grid keeps what it showed; no protocol: the titles only, nothing said
    CARREGAR_GRADE_ENVIO_RMR(g, "", "3009");
    EXPECT_EQ(g.Rows(), 4);
    for (const char* rmr : {"", "x"}) {
        EXPECT_EQ(CARREGAR_GRADE_ENVIO_RMR(g, "1", QString::fromLatin1(rmr)), 0);
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.TextMatrix(0, 13), "STATUS MERIDANO");
    }
    // a protocol whose items are all cancelled
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    EXPECT_EQ(CARREGAR_GRADE_ENVIO_RMR(g, "1", "3009"), 0);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(g.Rows(), 1);
}

TEST_F(NfeTerceiro, TheInstalmentsAreTheLiveInvoicesOfTheReceivableWithTheirCardReceipts)
{
    using suporte::executar;
    executar("INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, tPag) VALUES ('OP1', 'CARTAO', '03')");
    executar(
        "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES "
        "('F1', 'A PRAZO', 'T1', '1', 'E')");
    executar(
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, fOpfi, Opfi, "
        "SIT_REG) VALUES (7003, 501, 3, 'D3', '2024-05-15', 10, 'F1', 'OP1', 'E'), "
        "(7001, 501, 1, 'D1', '2024-03-15', 1234.5, 'F1', 'OP1', 'E'), "
        "(7002, 501, 2, 'D2', NULL, NULL, 'F1', 'OP1', 'E'), (7004, 501, 4, 'D4', NULL, 1, 'F1', 'OP1', 'X')");
    executar(
        "INSERT INTO fin_opfi_receita_crpc (NR_RCCD, NR_FATURA, cAut) VALUES (61, 7001, 'AUT-1'), "
        "(62, 7001, 'AUT-2')");
    executar(
        "INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, tBand, CNPJ, tpIntegra) VALUES "
        "(61, '01', '11222333000181', '1'), (62, '02', '44555666000199', '2')");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_FATURAS_NFE(g, "501"), 4);
    ASSERT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.TextMatrix(0, 4), "VL.FATURA");
    EXPECT_EQ(coluna(g, 0), QStringList({"001", "002", "003", "004"}));
    EXPECT_EQ(coluna(g, 2), QStringList({"D1", "D1", "D2", "D3"}));  // an instalment per card receipt
    // the due date in the Brazilian form, as the sent NF-e's instalments show theirs
    EXPECT_EQ(linha(g, 1), QStringList({"001", "1", "D1", "15/03/2024", "1234.50", "CARTAO", "7001", "1", "03", "1",
                                        "11222333000181", "01", "AUT-1"}));
    EXPECT_EQ(coluna(g, 3), QStringList({"15/03/2024", "15/03/2024", "", "15/05/2024"}));
    EXPECT_EQ(coluna(g, 12), QStringList({"AUT-1", "AUT-2", "", ""}));
    EXPECT_EQ(linha(g, 3).mid(3, 2), QStringList({"", "0,00"}));
    EXPECT_EQ(G_QTDE_LINHAS, 4);
    for (const char* nr : {"", "0", "x", "502"}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(CARREGAR_GRADE_FATURAS_NFE(g, QString::fromLatin1(nr)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

TEST_F(NfeTerceiro, ThePurchaseOrdersOfAReceiptAreThoseOfEachGoodsReceiptsOrder)
{
    using suporte::executar;
    // receipt 3001: order 124 with two purchase orders, order 125 with none; receipt 3002 none
    executar("INSERT INTO compra_rmerc (RMR, NR_OCF, SPS) VALUES (3001, 124, 300), (3001, 125, NULL)");
    executar("INSERT INTO fin_ocf (NR_OCF, OCF, SIT_REG) VALUES (124, 'OC-124', 'E'), (125, 'OC-125', 'E')");
    executar("INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF) VALUES (88, 124), (87, 124)");
    executar("INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, TE) VALUES (87, 1, 2), (88, 2, NULL)");
    executar("INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (2, 'ESTOQUE DE PECAS')");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_PCFOR_RELACAO(g, "3001"), 3);
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(linha(g, 0), QStringList({"NR PCFOR", "NR OCF", "ORDEM COMPRA", "ESTOQUE"}));
    // the order without a purchase order shows only its own number
    EXPECT_EQ(linha(g, 1), QStringList({"", "125", "", ""}));
    EXPECT_EQ(linha(g, 2), QStringList({"87", "124", "OC-124", "ESTOQUE DE PECAS"}));
    EXPECT_EQ(linha(g, 3), QStringList({"88", "124", "OC-124", ""}));
    for (const char* rmr : {"3002", "", "x"}) {
        EXPECT_EQ(CARREGAR_GRADE_PCFOR_RELACAO(g, QString::fromLatin1(rmr)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

// The party name of a payable's duplicates is read from the table of the payable's own party
// type, whatever other table holds the same code.
TEST_F(NfeTerceiro, TheDuplicatesNameThePartyFromTheTableOfThePayablesType)
{
    using suporte::executar;
    executar(
        "INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (4, 'FORNECEDOR', 'E'), "
        "(12, 'OUTROS', 'E'), (17, 'PS PUBLICO', 'E'), (18, 'PS PUBLICO 2', 'E'), (100, 'SEM ID', 'E')");
    executar("INSERT INTO sis_rs_fornecedor (CRS, RAZAO_SOCIAL) VALUES (50, 'FORNECEDOR CINQUENTA')");
    executar("INSERT INTO sis_rs_pspublico (CRS, RAZAO_SOCIAL) VALUES (50, 'PRESTADOR PUBLICO')");
    executar("INSERT INTO sis_rs_cartorio (CRS, RAZAO_SOCIAL) VALUES (50, 'CARTORIO')");
    executar("INSERT INTO sis_rs_factoryng (CRS, RAZAO_SOCIAL) VALUES (50, 'FACTORING')");
    executar("INSERT INTO sis_rs_fornecedorsemid (CRS, RAZAO_SOCIAL) VALUES (50, 'FORNECEDOR SEM ID')");
    struct Caso {
        int tipo;
        const char* razao;
    };
    const Caso casos[] = {{4, "FORNECEDOR CINQUENTA"},
                          {17, "PRESTADOR PUBLICO"},
                          {18, "PRESTADOR PUBLICO"},
                          {100, "FORNECEDOR SEM ID"},
                          {12, ""}};
    int nr = 900;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        ++nr;
        executar("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, CRS, SIT_REG) VALUES (?, ?, 50, 'E')", {nr, c.tipo});
        executar("INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, SIT_REG) VALUES (?, ?, 1, 'E')",
                 {nr * 10, nr});
        plataforma::ui::ModeloGrade g;
        EXPECT_EQ(CARREGAR_GRADE_DUPLICATAS_DESPESA(g, QString::number(nr)), 1);
        EXPECT_EQ(g.TextMatrix(1, 2), c.razao);
    }
}

// A received note's labels as its detail screen leaves them.
RotulosNFe rotulosNota()
{
    return {{"LBLNR_DF", "004567"},
            {"LBLdhEmi", "01/12/2026"},
            {"LBLTpNf", "1"},
            {"LBLIDF_EM", "1"},
            {"LBLNR_FISCAL", "610"},
            {"LBLRMR", "3001"},
            {"LBLnAEF", "31"},
            {"AAMM_AEF", "2612"},
            {"LBLVNRXML", "81"},
            {"LBLEMITENTE", "OFICINA BETA"},
            {"LBLFC_DT_HR_XML", "SUP ANA-02/12/2026-09:15:00"}};
}

// A note item grid of `n` rows (25 columns) as the detail fills it.
void gradeItensNota(plataforma::ui::ModeloGrade& g, int n)
{
    g.setCols(25);
    g.setRows(n + 1);
    for (int l = 1; l <= n; ++l) {
        g.setTextMatrix(l, 0, QString::number(l));
        g.setTextMatrix(l, 1, "P-801");
        g.setTextMatrix(l, 2, QStringLiteral("TELA LCD DE QUINZE POLEGADAS COM MOLDURA E CABO FLAT %1").arg(l));
        g.setTextMatrix(l, 4, "2");
        g.setTextMatrix(l, 8, "85285900");
        g.setTextMatrix(l, 9, "150,0000");
        g.setTextMatrix(l, 11, "300,00");
        g.setTextMatrix(l, 24, QString::number(9000 + l));
    }
}

TEST_F(NfeTerceiro, TheFfdSheetPrintsTheReceiptBlocksAndPagesTheItems)
{
    struct Caso {
        int itens;
        int paginas;
    };
    // The receipt blocks leave the first A4 page room for 34 rows and the closing lines, fewer
    // than the line count's 56: the sheet breaks its pages where the paper is full, and no line
    // is ever carried past a page's foot.
    for (const Caso& c :
         {Caso{0, 1}, Caso{34, 1}, Caso{35, 2}, Caso{56, 2}, Caso{57, 2}, Caso{66, 2}, Caso{67, 2}, Caso{107, 3}}) {
        SCOPED_TRACE(c.itens);
        impressoras.limpar();
        plataforma::ui::ModeloGrade itens;
        gradeItensNota(itens, c.itens);
        if (c.itens > 2) itens.setTextMatrix(2, 1, "");  // a row without a code prints nothing
        IMPRIMIR_FFD_TERCEIRO(rotulosNota(), "OFICINA MODELO LTDA", itens);
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        EXPECT_TRUE(impressoras.ultimo().encerrado);
        const auto ps = paginas(impressoras.ultimo());
        EXPECT_EQ(paginasNovas(impressoras.ultimo()), c.paginas);
        EXPECT_EQ(impressoras.ultimo().paginas.size(), size_t(c.paginas));
        EXPECT_EQ(comTexto(ps, "0:   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> 004567  -  01/12/2026").size(), 1);
        EXPECT_EQ(comTexto(ps, "  RMERC - RMR -> 3001                  PRNFE( NR FISCAL ) .:  610").size(), 1);
        EXPECT_EQ(comTexto(ps, "  ENTRADA FISCAL XML - VNRXML -> 81").size(), 1);
        EXPECT_EQ(comTexto(ps, "Emito Por  >>.:SUP ANA-02/12/2026-09:15:00").size(), 1);
        EXPECT_EQ(comTexto(ps, "  ESCRITA FISCAL - nAEF -> 31                  ANO/MES 26/12").size(), 1);
        EXPECT_EQ(comTexto(ps, "0:DPS-012-FFD-TERCEIRO").size(), c.paginas);
        EXPECT_EQ(comTexto(ps, "TELA LCD").size(), std::max(0, c.itens - (c.itens > 2 ? 1 : 0)));
    }
    const QStringList l = comTexto(paginas(impressoras.ultimo()), "20:TELA LCD");
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0],
              "0:1 | 6:P-801 | 20:TELA LCD DE QUINZE POLEGADAS COM MOLDURA E CABO FL… | 90:2 | 100:85285900 | "
              "112:150,0000 | 127:300,00 | 142:9001");
}

TEST_F(NfeTerceiro, TheProductReportPrintsTheReceiptUnitsAndPagesThem)
{
    RelatorioProdutos r;
    r.empresa = r.emitente = "OFICINA BETA";
    r.NR_DF = "004567";
    r.dhEmi = "01/12/2026";
    r.NR_FISCAL = "610";
    r.recebimento = true;
    struct Caso {
        int linhas;
        QStringList rodapes;
    };
    const Caso casos[] = {
        {0, {"RELPROD"}}, {56, {"RELPROD"}}, {57, {"RMX_ENVIO_SERV", "RELPROD"}}, {67, {"RPROD", "RELPROD"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        impressoras.limpar();
        plataforma::ui::ModeloGrade g;
        g.setCols(14);
        g.setRows(c.linhas + 1);
        for (int l = 1; l <= c.linhas; ++l) {
            g.setTextMatrix(l, 1, "001");
            g.setTextMatrix(l, 3, "4711");
            g.setTextMatrix(l, 4, "CI-1");
            g.setTextMatrix(l, 5, "SERIE-DA-PECA-1");
            g.setTextMatrix(l, 6, "SERIAL-DO-CLIENTE");
            g.setTextMatrix(l, 7, "BOM");
            g.setTextMatrix(l, 8, "PN-A");
            g.setTextMatrix(l, 10, "TELA LCD");
        }
        if (c.linhas > 3) g.setTextMatrix(3, 1, "");  // skipped, but counted
        IMPRIMIR_RELATORIO_PRODUTOS(r, g);
        const auto ps = paginas(impressoras.ultimo());
        QStringList rodapes;
        for (const QStringList& p : ps)
            for (const QString& l : p)
                for (const char* t : {"RELPROD", "RMX_ENVIO_SERV", "RPROD"})
                    if (l.startsWith(QStringLiteral("0:%1 ").arg(t)) || l == QStringLiteral("0:%1").arg(t))
                        rodapes << t;
        EXPECT_EQ(rodapes, c.rodapes);
        EXPECT_EQ(comTexto(ps, "Nota Fiscal : 000004567-01/12/2026").size(), 1);
        EXPECT_EQ(comTexto(ps, "RMX .:").size() + comTexto(ps, "RMR .:").size(), 0u);
        if (c.linhas > 3) {
            const QStringList itens = comTexto(ps, "TELA LCD");
            EXPECT_EQ(itens.size(), c.linhas - 1);
            EXPECT_EQ(
                itens[2],
                "0: 4  | 6:004711 | 15:TELA LCD | 73:PN-A | 93:CI-1 | 103:SERIE-DA-PECA-1 | 120:SERIAL-DO-CLIE… | "
                "136:BOM");
        }
    }
}

TEST_F(NfeTerceiro, TheFaefSheetShowsTheReceiptAndSettlesAsCredit)
{
    using suporte::executar;
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, vTotNF, SIT_REG) VALUES (610, 1, 1500, 'E')");
    executar(
        "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, VL_ICMS, VL_IPI, VL_PIS, VL_COFINS, SIT_REG) VALUES "
        "(1, 610, 1234.5, 0, 10, 4567.891, 'E')");
    IMPRIMIR_FAEF_TERCEIRO(rotulosNota(), "OFICINA MODELO LTDA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    EXPECT_TRUE(d.encerrado);
    EXPECT_EQ(d.paginas.front().formato.orientacao, plataforma::impressao::PAISAGEM);
    const auto ps = paginas(d);
    EXPECT_EQ(comTexto(ps, "   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe TERCEIRO  >>> 004567  -  01/12/2026").size(), 1);
    EXPECT_EQ(comTexto(ps, "RMERC-Recebimento de Mercadoria     Nr Fiscal .:610        RMR .: 3001").size(), 1);
    EXPECT_EQ(comTexto(ps, "nAEF.:31   AAMM .:2612").size(), 1);
    // an outgoing note type still settles as credit
    EXPECT_EQ(comTexto(ps, "40:CREDITO").size(), 1);
    EXPECT_EQ(comTexto(ps, "DEBITO").size(), 0);
    const QStringList somas = comTexto(ps, "ICMS .: ");
    ASSERT_EQ(somas.size(), 1);
    EXPECT_EQ(somas[0], "0:ICMS .:  | 10:1.234,50 | 35:IPI .: 0,00 | 70:PIS .: 10,00 | 105:COFINS .:  | 117:4.567,89");
    EXPECT_EQ(comTexto(ps, "0:Entrada do Arquivo XML Por .:SUP ANA-02/12/2026-09:15:00").size(), 1);
    EXPECT_EQ(comTexto(ps, "0:FarlfDet02").size(), 1);

    // no fiscal number: the job is closed with its footer
    impressoras.limpar();
    RotulosNFe l = rotulosNota();
    l["LBLNR_FISCAL"] = "";
    IMPRIMIR_FAEF_TERCEIRO(l, "OFICINA MODELO LTDA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_TRUE(impressoras.ultimo().encerrado);
    EXPECT_EQ(comTexto(paginas(impressoras.ultimo()), "0:FarlfDet02").size(), 1);
}

// The received note's fiscal-book heading: its rule ends its line, and an empty line stands
// between the posting type (when there is one) and the entries' table.
TEST_F(NfeTerceiro, TheFaefFiscalBookHeadingLeavesAnEmptyLineBeforeItsTable)
{
    using suporte::executar;
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, SIT_REG) VALUES (610, 1, 'E')");
    executar("INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, VL_ICMS, SIT_REG) VALUES (1, 610, 18, 'E')");
    for (const char* tipo : {"LANCAMENTO NORMAL", ""}) {
        SCOPED_TRACE(tipo);
        impressoras.limpar();
        RotulosNFe l = rotulosNota();
        l["LBLTIPO_TLDF"] = QString::fromLatin1(tipo);
        IMPRIMIR_FAEF_TERCEIRO(l, "OFICINA MODELO LTDA");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const QStringList linhas = paginas(impressoras.ultimo()).front();
        int cabecalho = -1;
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF")) cabecalho = i;
        ASSERT_GE(cabecalho, 0);
        ASSERT_LT(cabecalho + 4, linhas.size());
        // the heading, its rule on a line of its own, the posting type, an empty line, the table
        EXPECT_TRUE(linhas[cabecalho + 1].startsWith("1:--")) << linhas[cabecalho + 1].toStdString();
        EXPECT_FALSE(linhas[cabecalho + 1].contains("-.-")) << linhas[cabecalho + 1].toStdString();
        const int vazia = *tipo ? cabecalho + 3 : cabecalho + 2;
        if (*tipo) EXPECT_TRUE(linhas[cabecalho + 2].contains("65:LANCAMENTO NORMAL")) << linhas[cabecalho + 2].toStdString();
        EXPECT_EQ(linhas[vazia], "") << linhas[vazia].toStdString();
        EXPECT_TRUE(linhas[vazia + 1].startsWith("1:-.-")) << linhas[vazia + 1].toStdString();
    }
}

// What a label of the received note shows for a Null column and for a value, by its rule, and
// the labels the rules leave as they were.
TEST(NfeTerceiroRotulos, EachColumnByItsRule)
{
    using plataforma::Decimal;
    using plataforma::Valor;
    struct Caso {
        std::vector<std::pair<const char*, Valor>> campos;
        const char* rotulo;
        const char* esperado;
    };
    const Caso casos[] = {
        // totals and the payable's values: "0,00", "0.00" or empty for Null, by the label
        {{}, "LBLvTotNF", "0,00"},
        {{{"vTotNF", Decimal::dePonto("1234.5")}}, "LBLvTotNF", "1.234,50"},
        {{}, "LBLvTotIIMPORT", "0,00"},
        {{}, "LBLvDesc", "0.00"},
        {{}, "LBLvTroco", "0.00"},
        {{}, "LBLvLiq", ""},
        {{}, "LBLvPag", ""},
        {{}, "LBLvTotValor", "0,00"},
        {{}, "LBLCFMO", ""},
        {{{"CFMO", Decimal::dePonto("1.5")}}, "LBLCFMO", "1,5000"},
        {{{"vTotICMSUF_Remet", Decimal::dePonto("3")}}, "LBLvTotICMSUF_Rem", "3,00"},
        {{{"vTotICMSUF_Rem", Decimal::dePonto("7.5")}, {"vTotICMSUF_Remet", Decimal::dePonto("3")}},
         "LBLvTotICMSUF_Rem",
         "7,50"},
        // identification
        {{{"NR_DF", 1234LL}}, "LBLNR_DF", "001234"},
        {{{"NR_DF", 12345678LL}}, "LBLNR_DF", "12345678"},
        {{{"tpNF", 2LL}}, "LBLTIPO_NF", "ANTES"},
        {{{"tpAmb", 2LL}}, "LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
        {{{"IDF_EM", 0LL}}, "LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
        {{}, "LBLprocEmi", ""},
        {{}, "LBLPROCESSOEMISSNFE", "ANTES"},
        {{{"procEmi", 4LL}}, "LBLPROCESSOEMISSNFE", "ANTES"},
        {{}, "LBLTIPO_PRENOTA", ""},
        {{}, "LBLIDtPRNF", "ANTES"},
        {{{"IDmDF", 55LL}}, "LBLMODELO_FISCAL", ""},
        {{}, "LBLIDtRS", "0"},
        {{}, "LBLCRS", "0"},
        {{}, "LBLCMZ", "0"},
        // the fiscal record's user, and the XML file's
        {{{"CUS", 7LL}}, "LBLFC_DT_HR_EM_RMR", "ANTES"},
        {{{"CUS", 7LL}, {"NOME_RMR", "ANA"}, {"DT_EM", QDate(2019, 3, 5)}}, "LBLFC_DT_HR_EM_RMR", "ANA - 05/03/2019"},
        {{{"CUS", 7LL}, {"NOME_RMR", "ANA"}, {"HR_EM", QTime(14, 7, 9)}}, "LBLFC_DT_HR_EM_RMR", "ANA"},
        {{{"NOME_XML", "ANA"}}, "LBLFC_DT_HR_XML", "ANA"},
        {{{"NOME_XML", "ANA"}, {"DT_XML", QDate(2019, 3, 5)}, {"HR_XML", QTime(14, 7, 9)}},
         "LBLFC_DT_HR_XML",
         "ANA-05/03/2019-14:07:09"},
        // the payment form, its type and the operation
        {{}, "LBLTOpfi", "ANTES"},
        {{{"fOpfi", "2"}, {"FORMA_OPFI", "A PRAZO"}}, "LBLFORMA_OPFI", "A PRAZO"},
        {{{"fOpfi", "2"}, {"FORMA_OPFI", "A PRAZO"}}, "LBLTOpfi", ""},
        {{{"fOpfi", "2"}, {"tOPFI", "2"}, {"TIPO_OPFI", "PARCELADO"}}, "LBLTIPO_OPFI", "PARCELADO"},
        {{{"TIPO_OPFI", "PARCELADO"}}, "LBLTIPO_OPFI", ""},
        // the single order: kept under a write-off by relation
        {{{"IDbxOCF", 3LL}, {"NR_OCF", 124LL}}, "LBLNROCF", "ANTES"},
        {{{"NR_OCF", 124LL}, {"OCF", "OC-124"}}, "LBLORDEMCOMPRA", "OC-124"},
        {{{"OCF", "OC-124"}}, "LBLORDEMCOMPRA", ""},
        // a carrier code without its row, a status without its text
        {{{"cTP", 600LL}}, "LBLTRANSPORTADORA", ""},
        {{{"SPS", 554LL}}, "LBLSTATUS_MERIDANO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        QStringList nomes;
        std::vector<Valor> valores;
        for (const auto& [n, v] : c.campos) {
            nomes << QString::fromLatin1(n);
            valores.push_back(v);
        }
        RotulosNFe l{{QString::fromLatin1(c.rotulo), "ANTES"}};
        EstadoNFeTerceiro e;
        MOSTRAR_REGISTRO_NFE_TERCEIRO(RegistroNFe(nomes, valores), l, e);
        EXPECT_EQ(l.value(QString::fromLatin1(c.rotulo)), QString::fromUtf8(c.esperado));
    }
}

// The values the record leaves for the layout: the status only when it has one, the write-off
// kind 0 for Null, the fiscal-book period, the emission-type combo disabled only with its text.
TEST(NfeTerceiroRotulos, TheValuesTheLayoutReads)
{
    using plataforma::Valor;
    const auto estado = [](std::initializer_list<std::pair<const char*, Valor>> campos, EstadoNFeTerceiro e = {}) {
        QStringList nomes;
        std::vector<Valor> valores;
        for (const auto& [n, v] : campos) {
            nomes << QString::fromLatin1(n);
            valores.push_back(v);
        }
        RotulosNFe l;
        MOSTRAR_REGISTRO_NFE_TERCEIRO(RegistroNFe(nomes, valores), l, e);
        return std::pair{e, l};
    };
    auto [e, l] = estado({{"SPS", 554LL},
                          {"IDbxOCF", 3LL},
                          {"AAMM", "2612"},
                          {"tpEmis", "1"},
                          {"TIPODE_EMISSAONFe", "1-Emissão normal"}});
    EXPECT_EQ(e.SPS_NOTA, 554);
    EXPECT_EQ(e.IDbxOCF_NOTA, 3);
    EXPECT_EQ(e.AAMM_AEF, "2612");
    EXPECT_TRUE(e.emissaoDesabilitada);
    EXPECT_EQ(l.value("CMBTIPODE_EMISSAONFe"), QStringLiteral("1-Emissão normal"));
    EstadoNFeTerceiro antes;
    antes.SPS_NOTA = 7;
    std::tie(e, l) = estado({{"tpEmis", "9"}}, antes);
    EXPECT_EQ(e.SPS_NOTA, 7);  // a Null status leaves the value as it was
    EXPECT_EQ(e.IDbxOCF_NOTA, 0);
    EXPECT_FALSE(e.emissaoDesabilitada);
    EXPECT_EQ(l.value("CMBTIPODE_EMISSAONFe"), "");
}

// The note is read by its model and fiscal number bound as whole numbers: a live header of that
// model only, nothing for a text that is no whole number.
TEST_F(NfeTerceiro, TheRecordIsTheLiveHeaderOfThatModelAndNumber)
{
    using suporte::executar;
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDmDF, SIT_REG) VALUES (610, 55, 'E'), (611, 55, 'X')");
    struct Caso {
        const char *modelo, *numero;
        bool achado;
    };
    const Caso casos[] = {{"55", "610", true},  {"3", "610", false}, {"55", "611", false}, {"55", "610 OR 1=1", false},
                          {"55", "61O", false}, {"x", "610", false}, {"55", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.numero);
        const auto r = LER_NFE_TERCEIRO(QString::fromLatin1(c.modelo), QString::fromLatin1(c.numero));
        ASSERT_EQ(r.has_value(), c.achado);
        if (r) {
            EXPECT_EQ((*r)[QStringLiteral("NR_FISCAL")].texto(), "610");
        }
    }
}

// At 2000 rows the duplicates stop with the search-limit message: the first 2000 by number stay.
TEST_F(NfeTerceiro, TheDuplicatesStopAtTwoThousandRows)
{
    const QString limite = QStringLiteral(
        "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES "
        ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
    struct Caso {
        int duplicatas;
        bool mensagem;
        int linhas;  // the grid's rows, the title row included
    };
    int despesa = 990;
    for (const Caso& c : {Caso{1999, false, 2000}, Caso{2000, true, 2001}, Caso{2001, true, 2001}}) {
        SCOPED_TRACE(c.duplicatas);
        ++despesa;
        suporte::executar("INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (?, 'E')", {despesa});
        suporte::executar(
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, SIT_REG) "
            "SELECT ? * 10000 + n.i, ?, n.i, 'E' FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 1 AS i "
            "FROM (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a "
            "JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b "
            "JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
            "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c "
            "JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2) e) n WHERE n.i <= ?",
            {despesa, despesa, c.duplicatas});
        if (c.mensagem) mensagens.esperar(limite);
        plataforma::ui::ModeloGrade g;
        CARREGAR_GRADE_DUPLICATAS_DESPESA(g, QString::number(despesa));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(g.Rows(), c.linhas);
        EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), QString::number(c.linhas - 1));
    }
}

}  // namespace
