// The labels' rules: the numbers typed, the barcode texts, the report templates of the 52S
// buttons, the own exit invoice of a loose label, the shipment document with its party, item and
// volume grids, and the printed layouts of the invoice volume and 52S labels.

#include "support/oficina.h"
#include "support/oficina_etiquetas.h"

#include "receiving/etiquetas.h"

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/impressao.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace receiving;

namespace {

// Checks the label rules from the text a user types to the lines that reach the printer, against
// label rows loaded before each test and one installed printer. Pure rules run through tables of
// cases, and SCOPED_TRACE names the failing row. Lookups read the loaded invoices, parties and
// volumes, and some tests first alter a row by SQL to reach another branch. The keys link the
// tests: the shipment document yields RMX 26850 and IDtransp 26861, which the item and volume
// grids are then loaded with. Printing is judged on captured documents, so messages, template
// requests and page lines can be compared exactly.
class Etiquetas : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarEtiquetas();
        impressoras.instalar({"ZEBRA_ETQ"});
    }
    // Flattens the first page of a captured document to one string per line. Blank lines stay in
    // as empty strings, so an index in the result is also the line's index on the page.
    QStringList linhas(const suporte::ImpressorasTeste::Documento& d)
    {
        QStringList r;
        const auto& p = d.paginas.at(0);
        for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    }
};

// The ceiling is the largest signed 32-bit value: 2147483647 passes and 2147483648 is refused.
// Outer spaces and leading zeros are dropped (" 000123 " gives 123), while zero, negatives,
// decimals and trailing letters give no number.
TEST_F(Etiquetas, TypedNumbersAreWholeNumbersInTheirRange)
{
    const struct {
        const char* texto;
        std::optional<long long> nota;
    } casos[] = {{"1234", 1234},
                 {" 000123 ", 123},
                 {"2147483647", 2147483647LL},
                 {"2147483648", {}},
                 {"123456789012", {}},
                 {"12a", {}},
                 {"1,5", {}},
                 {"0", {}},
                 {"", {}},
                 {"-5", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NUMERO_NOTA(QString::fromLatin1(c.texto)), c.nota);
    }
    // Six digits is a minimum width, not a limit: 123 is padded to P000123, 1000000 keeps its
    // seven digits, and 4000000000 shows that numbers beyond 32 bits must survive.
    EXPECT_EQ(NUMERO_ETIQUETA_INTERNA(123), "P000123");
    EXPECT_EQ(NUMERO_ETIQUETA_INTERNA(1000000), "P1000000");
    EXPECT_EQ(NUMERO_ETIQUETA_INTERNA(4000000000LL), "P4000000000");
}

// A count that drives a print batch stops at the most one batch prints, with the count typed and
// that most in its message: a count typed by mistake (100000000 labels) never starts a batch that
// cannot be stopped; no count, a count below the least or no number is asked for again.
TEST_F(Etiquetas, ABatchCountPastItsMostIsRefusedSayingTheMost)
{
    // The three-argument arg() call fills every marker in one pass, so %2 appears twice from a
    // single value, and %1 repeats the count as typed.
    const QString passou = QStringLiteral("A QTDE INFORMADA >> %1 PASSA DO MAXIMO DE %2 %3 POR IMPRESSÃO. INFORME ATE "
                                          "%2 E IMPRIMA O RESTANTE EM OUTRA IMPRESSÃO.");
    // Each row has either a quantity or a refusal, never both. The 23-digit row does not fit in 64
    // bits and must still get the message with the most, digits intact, so a failed number
    // conversion alone cannot mean "Informe a Qtde". Zero depends on the minimum: accepted from 0,
    // asked for again from 1.
    const struct {
        const char* texto;
        long long minimo, maximo;
        std::optional<long long> quantidade;
        QString recusa;
    } casos[] = {
        {"1", 0, 1000, 1, {}},
        {"0", 0, 1000, 0, {}},  // the internal labels' 0 prints nothing and asks nothing
        {"1000", 0, 1000, 1000, {}},
        {" 0012 ", 1, 999, 12, {}},
        {"1001", 0, 1000, {}, passou.arg("1001", "1000", "ETIQUETAS")},
        {"100000000", 0, 1000, {}, passou.arg("100000000", "1000", "ETIQUETAS")},
        {"999999999999999", 0, 1000, {}, passou.arg("999999999999999", "1000", "ETIQUETAS")},
        {"99999999999999999999999", 0, 1000, {}, passou.arg("99999999999999999999999", "1000", "ETIQUETAS")},
        {"1000", 1, 999, {}, passou.arg("1000", "999", "ETIQUETAS")},
        {"0", 1, 999, {}, QStringLiteral("Informe a Qtde")},
        {"", 0, 1000, {}, QStringLiteral("Informe a Qtde")},
        {"2,5", 1, 999, {}, QStringLiteral("Informe a Qtde")},
        {"3x", 1, 999, {}, QStringLiteral("Informe a Qtde")},
        {"-5", 0, 1000, {}, QStringLiteral("Informe a Qtde")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QuantidadeDoLote lote =
            QUANTIDADE_DO_LOTE(QString::fromLatin1(c.texto), c.minimo, c.maximo, QStringLiteral("ETIQUETAS"));
        EXPECT_EQ(lote.quantidade, c.quantidade);
        EXPECT_EQ(lote.recusa, c.recusa);
    }
}

// Flag S gives fiscal number, invoice, "A", volume and total: 567 with volume 2 of 5 becomes
// 000567-001234A002005. Any other flag tested puts the invoice first and ends with column 0 padded
// to six digits. Padding never cuts: 1234567, 1001 and 1200 come out whole.
TEST_F(Etiquetas, TheInvoiceVolumeBarcodeByPackingFlag)
{
    const struct {
        // The total comes before the volume here, as in the call, although the barcode prints the
        // volume first. Swapping them would turn A002005 into A005002.
        const char *fiscal, *flag, *coluna0, *total, *volume, *codigo;
    } casos[] = {
        {"567", "S", "1", "5", "2", "000567-001234A002005"},
        {"567", "N", "89", "", "", "001234-000567-000089"},
        {"567", "", "5001", "", "", "001234-000567-005001"},  // no packing type: the order form
        {"1234567", "S", "1", "1200", "1001", "1234567-001234A10011200"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CODIGO_ETIQUETA_NF(c.fiscal, "001234", c.flag, c.coluna0, c.total, c.volume), c.codigo);
    }
}

// The first field tells the two buttons apart. With it true, a service takes the DIVIDSRP template
// only when the situation is DIVERGENTE and the repair text is DIVERGENTE S/REPARO; either one
// alone falls back to RELIBM52SNF. A kind without a template gives an empty path.
TEST_F(Etiquetas, TheTemplateOfEach52SButton)
{
    const struct {
        bool nf;
        const char *tipo, *situacao, *reparo, *modelo;
    } casos[] = {
        {false, "VENDA", "DIVERGENTE", "", "\\ETIQUETAS\\IBM\\RELIBM52SDP.RPT"},
        {false, "SERVIÇO", "DIVERGENTE", "", "\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT"},
        {false, "SERVIÇO", "OK", "", "\\ETIQUETAS\\IBM\\RELIBM52S.RPT"},
        {true, "VENDA", "OK", "", "\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT"},
        {true, "SERVIÇO", "OK", "DIVERGENTE S/REPARO", "\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT"},
        {true, "SERVIÇO", "DIVERGENTE", "DIVERGENTE S/REPARO", "\\ETIQUETAS\\IBM\\RELIBM52SNFDIVIDSRP.RPT"},
        {true, "SERVIÇO", "DIVERGENTE", "", "\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT"},
        {true, "REMESSA", "OK", "", ""},
        {false, "NAO EXISTE", "OK", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.situacao);
        EXPECT_EQ(MODELO_ETIQUETA_IBM(c.nf, QString::fromUtf8(c.tipo), c.situacao, c.reparo), c.modelo);
    }
}

TEST_F(Etiquetas, TheTemplateGoesToTheEngineOrTheUserIsToldThereIsNone)
{
    {
        // Opened only for its effect on G_LINHA, which outlives the connection closed at the end
        // of this block.
        core::ConexaoDoEscopo conexao("MERIDANO");  // the root folder: the connection file's last line
    }
    // With an empty root, the path checks below would pass without showing that the root is put in
    // front of the template.
    ASSERT_FALSE(G_LINHA.isEmpty());
    // the template's folders below the root, with the workstation's separator
    mensagens.esperar(QStringLiteral("MODELO DE ETIQUETA NÃO DISPONIVEL NESTA INSTALAÇÃO: ") + G_LINHA +
                      "/ETIQUETAS/IBM/RELIBM52S.RPT");
    // No engine is set yet, so the call must end in the expected message and leave no printed
    // document.
    IMPRIMIR_MODELO_ETIQUETA("\\ETIQUETAS\\IBM\\RELIBM52S.RPT");
    EXPECT_TRUE(impressoras.documentos().empty());

    suporte::MotorModelosTeste motor;
    impressao::definirMotorModelos(&motor);
    IMPRIMIR_MODELO_ETIQUETA("\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT");
    // The engine is a local object behind a global pointer. It is detached before the assertions
    // because a failing ASSERT leaves the test at once and would leave the pointer aimed at a
    // destroyed object.
    impressao::definirMotorModelos(nullptr);
    ASSERT_EQ(motor.pedidos.size(), 1u);
    EXPECT_EQ(motor.pedidos[0].ReportFileName, G_LINHA + "/ETIQUETAS/IBM/RELIBM52SNF.RPT");
    EXPECT_EQ(motor.pedidos[0].Destination, "");
    EXPECT_EQ(motor.pedidos[0].Action, 1);
}

// The number 1234 is carried by 567 (own exit, ALFA) and 566 (own entry, BETA, a lower book
// number): only the exit is a loose label's invoice.
TEST_F(Etiquetas, TheLooseLabelsInvoiceIsTheOwnExitNfeOfThatNumberAndParty)
{
    // A 0 for kind or party leaves that condition out: invoice 1234 is found with both at 0, with
    // kind 1 alone and with kind 1 plus ALFA, but not with another party or kind 4.
    const struct {
        long long nf, tipo, parte;
        bool achada;
    } casos[] = {{1234, 0, 0, true},
                 {1234, 1, 0, true},
                 {1234, 1, oficina::ETQ_CLIENTE_ALFA, true},
                 {1234, 1, oficina::ETQ_CLIENTE_52S, false},
                 {1234, 4, 0, false},
                 {9999, 0, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.nf).arg(c.tipo).arg(c.parte).toStdString());
        const auto nota = BUSCAR_NOTA_AVULSA(c.nf, c.tipo, c.parte);
        // Stops the test on a mismatch, so past the next line the invoice is known to be present
        // and can be dereferenced.
        ASSERT_EQ(nota.has_value(), c.achada);
        if (!nota) continue;
        EXPECT_EQ(nota->CRS.texto(), "26810");
        EXPECT_EQ(nota->cTP.texto(), "26801");
        EXPECT_EQ(nota->TRANSPORTADORA.texto(), "TRANSPORTADORA ETIQUETA LTDA");
        EXPECT_EQ(nota->QTD_VOL.texto(), "3");
    }
    EXPECT_EQ(BUSCAR_NR_FISCAL_SAIDA(1234), 567);
    EXPECT_EQ(BUSCAR_NR_FISCAL_SAIDA(9999), std::nullopt);
    // Kept for last because the checks above need the exit live. Once it is cancelled, neither
    // lookup may fall back to entry 566, which carries the same number.
    suporte::executar("UPDATE fiscal_arqlf SET SIT_REG = 'X' WHERE NR_FISCAL = 567");
    EXPECT_EQ(BUSCAR_NR_FISCAL_SAIDA(1234), std::nullopt);
    EXPECT_FALSE(BUSCAR_NOTA_AVULSA(1234, 0, 0).has_value());
}

TEST_F(Etiquetas, TheShipmentDocumentAndItsPackingAndKind)
{
    const auto d = BUSCAR_DOCUMENTO_ETIQUETA(oficina::ETQ_NOTA_ALFA);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->NR_DF, "001234");
    EXPECT_EQ(d->DT_DF, "15/12/2026");
    EXPECT_EQ(d->RMX, "26850");
    EXPECT_EQ(d->IDtRMX, "1");
    EXPECT_EQ(d->IDtransp, "26861");
    EXPECT_EQ(d->TRANSPORTADORA, "TRANSPORTADORA ETIQUETA LTDA");
    EXPECT_EQ(d->IDtEMB.texto(), "2");
    EXPECT_TRUE(d->comItem);
    EXPECT_EQ(d->SIT_ITEM, "OK");
    EXPECT_EQ(d->NFE_ENTRADA, "000008801-01/12/2026");
    EXPECT_EQ(d->CCSP, "19");
    // An entry invoice is still found, only with comItem false, whereas an unknown number gives no
    // document at all. Callers have to tell the two apart.
    EXPECT_FALSE(BUSCAR_DOCUMENTO_ETIQUETA(oficina::ETQ_NOTA_ENTRADA)->comItem);
    EXPECT_FALSE(BUSCAR_DOCUMENTO_ETIQUETA(999999).has_value());

    // Type 1 gives N, type 2 gives S and a null type clears the flag. An unknown type such as 7
    // keeps the flag passed in, so the result then depends on the previous one.
    const struct {
        Valor tipo;
        const char *anterior, *flag;
    } embalagens[] = {{1, "S", "N"}, {2, "N", "S"}, {Valor(), "S", ""}, {7, "S", "S"}, {7, "N", "N"}};
    for (const auto& e : embalagens) EXPECT_EQ(VOLUME_POR_NOTA_DO_TIPO(e.tipo, e.anterior), e.flag);
    // These are the words MODELO_ETIQUETA_IBM takes as its kind, so an unlisted or empty code ends
    // as NAO EXISTE, for which no template is chosen.
    const struct {
        const char *prnf, *tipo;
    } prenotas[] = {{"20", "VENDA"}, {"8", "REMESSA"}, {"16", "SERVIÇO"}, {"1", "NAO EXISTE"}, {"", "NAO EXISTE"}};
    for (const auto& p : prenotas) EXPECT_EQ(TIPO_SAIDA_DA_PRENOTA(p.prnf), QString::fromUtf8(p.tipo));
}

TEST_F(Etiquetas, ThePartyDetailByKind)
{
    // Class F makes the lookup fill cnpjCpf and ieRg from CPF and RG. ALFA, of class J, shows the
    // company numbers in the same two fields.
    suporte::executar(
        "UPDATE sis_rs_fornecedor SET CLASSE = 'F', CPF = '111.111.111-11', RG = '22.222.222-2' "
        "WHERE CRS = 26820");
    const auto alfa = BUSCAR_DETALHE_PARTE("1", "26810");
    ASSERT_TRUE(alfa.has_value());
    EXPECT_EQ(alfa->razao.nome, "CLIENTE ALFA S/A");
    EXPECT_EQ(alfa->razao.classe.texto(), "J");
    EXPECT_EQ(alfa->razao.cnpjCpf, "12.345.678/0001-90");
    EXPECT_EQ(alfa->razao.ieRg, "111.222.333.444");
    EXPECT_EQ(alfa->razao.bairro, "CENTRO");
    EXPECT_EQ(alfa->razao.cidade, "SAO PAULO");
    // The two answers are not a matching pair: the negative is the word NAO and the positive the
    // single letter S, so code comparing with "N" would miss it.
    EXPECT_EQ(alfa->IBM, "NAO");
    EXPECT_EQ(BUSCAR_DETALHE_PARTE("1", "26811")->IBM, "S");
    const auto gama = BUSCAR_DETALHE_PARTE("4", "26820");
    ASSERT_TRUE(gama.has_value());
    EXPECT_EQ(gama->razao.nome, "FORNECEDOR GAMA LTDA");
    EXPECT_EQ(gama->razao.cnpjCpf, "111.111.111-11");
    EXPECT_EQ(gama->razao.ieRg, "22.222.222-2");
    // no main table for the kind, no row, no code
    EXPECT_FALSE(BUSCAR_DETALHE_PARTE("10", "26830").has_value());
    EXPECT_FALSE(BUSCAR_DETALHE_PARTE("1", "26899").has_value());
    EXPECT_FALSE(BUSCAR_DETALHE_PARTE("1", "").has_value());
}

TEST_F(Etiquetas, TheItemGridOfTheShipment)
{
    // One grid serves all the cases, so the layout call before each load must also drop the rows
    // of the case before; otherwise the two empty cases would still show two items.
    ui::ModeloGrade g;
    // The same shipment is loaded under two crt values: with 3 the first item shows CST 00, with 1
    // the column keeps its heading but the cell is blank.
    const struct {
        const char *rmx, *crt, *cst;
        int linhas;
    } casos[] = {{"26850", "3", "00", 2}, {"26850", "1", "", 2}, {"", "3", "", 0}, {"26851", "3", "", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.rmx) + "/" + c.crt);
        AJUSTAR_GRADE_PEDIDO_ETIQUETA(g);  // as the screen lays it out before each load
        CARREGAR_GRADE_PEDIDO_ETIQUETA(g, c.rmx, c.crt);
        EXPECT_EQ(g.Cols(), 25);
        EXPECT_EQ(g.TextMatrix(0, 23), "CST");
        // Rows() counts the heading row, hence the minus one. It is an ASSERT because the cells
        // read below exist only when the count is right.
        ASSERT_EQ(g.Rows() - 1, c.linhas);
        if (!c.linhas) continue;
        EXPECT_EQ(g.TextMatrix(1, 0), "1");
        EXPECT_EQ(g.TextMatrix(1, 1), "PN-T1");
        EXPECT_EQ(g.TextMatrix(1, 3), "PN-T1");
        EXPECT_EQ(g.TextMatrix(1, 9), "12,3457");
        EXPECT_EQ(g.TextMatrix(1, 11), "1.234,50");
        EXPECT_EQ(g.TextMatrix(1, 23), c.cst);
        EXPECT_EQ(g.TextMatrix(2, 23), "");  // an item without ICMS situation
    }
}

TEST_F(Etiquetas, TheVolumeGridByPackingFlag)
{
    ui::ModeloGrade g;
    long long contador = 0;
    // the service order of each volume, and what its label prints of it
    const auto ordensDe = [](const std::vector<VolumeEtiqueta>& volumes) {
        std::vector<QString> o;
        for (const VolumeEtiqueta& v : volumes) o.push_back(v.OS_UTIL);
        return o;
    };
    AJUSTAR_GRADE_VOLUMES_ETIQUETA(g, "S");
    auto volumes = CARREGAR_GRADE_VOLUMES_ETIQUETA(g, "S", "26861", "26850", "1", contador);
    EXPECT_EQ(g.TextMatrix(0, 0), "ITEM");
    EXPECT_EQ(g.Cols(), 11);
    // the cancelled seal is not listed
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(2, 0), g.TextMatrix(3, 0)}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ((QStringList{g.TextMatrix(1, 7), g.TextMatrix(3, 7), g.TextMatrix(3, 6)}), (QStringList{"1", "3", "3"}));
    EXPECT_EQ(g.TextMatrix(1, 4), "2,5");
    EXPECT_EQ(g.ForeColor(), 255LL * 65536);
    EXPECT_EQ(ordensDe(volumes), (std::vector<QString>{"5001", "5001", "5001"}));
    ASSERT_EQ(volumes.size(), 3u);
    // Row 0 is the heading, so grid row l pairs with volume l - 1. Columns 0, 6 and 7 must equal
    // the item, total and volume kept for the label, or the label would differ from the row the
    // user sees.
    for (int l = 1; l <= 3; ++l) {
        const VolumeEtiqueta& v = volumes[static_cast<size_t>(l - 1)];
        EXPECT_EQ((QStringList{v.COLUNA0, v.VOL_TOTAL, v.VOL_NF}),
                  (QStringList{g.TextMatrix(l, 0), g.TextMatrix(l, 6), g.TextMatrix(l, 7)}));
    }
    EXPECT_EQ(contador, 3);

    contador = 0;
    AJUSTAR_GRADE_VOLUMES_ETIQUETA(g, "N");
    volumes = CARREGAR_GRADE_VOLUMES_ETIQUETA(g, "N", "26862", "26851", "1", contador);
    EXPECT_EQ(g.TextMatrix(0, 0), "OS UTIL");
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 0), "5002");
    EXPECT_EQ(ordensDe(volumes), (std::vector<QString>{"5001", "5002"}));

    // Without a flag nothing is loaded: the grid reused from the load before must shrink to its
    // heading, and the returned list must be empty.
    AJUSTAR_GRADE_VOLUMES_ETIQUETA(g, "");
    volumes = CARREGAR_GRADE_VOLUMES_ETIQUETA(g, "", "", "", "1", contador);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_TRUE(volumes.empty());
}

// The text is 52S, the part, BRCE and the line's last code: order 5001 gives 1234567 and 2412C1.
// An unknown, empty or non-numeric order leaves just the fixed pieces, and P5001 is not read as
// 5001.
TEST_F(Etiquetas, The52STextOfAServiceOrdersChecklistLine)
{
    const struct {
        const char *os, *texto;
    } casos[] = {{"5001", "52S1234567BRCE2412C1"},
                 {"5002", "52SPN_9BRCE2413D2"},
                 {"5999", "52SBRCE"},
                 {"", "52SBRCE"},
                 {"P5001", "52SBRCE"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.os);
        EXPECT_EQ(TEXTO_52S(c.os), c.texto);
    }
}

TEST_F(Etiquetas, TheInvoiceVolumeAnd52SLayouts)
{
    // The caller passes the bare barcode text and the print routine adds the asterisks, the start
    // and stop characters Code 39 needs to be scanned. Volume 1 and total 3 are joined as 1/3.
    IMPRIMIR_ETIQUETA_NF(
        {"CLIENTE ALFA S/A", "000567-001234A001003", "TRANSPORTADORA ETIQUETA LTDA", "001234", "1", "3", "15/12/2026"});
    IMPRIMIR_ETIQUETA_IBM_52S("52S1234567BRCE2412C1");
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_EQ(linhas(impressoras.documentos()[0]),
              (QStringList{"", "4:CLIENTE ALFA S/A", "2:*000567-001234A001003*", "", "4:TRANSPORTADORA ETIQUETA LTDA",
                           "", "2:001234 | 22:1/3", "", "4:15/12/2026"}));
    const auto codigo = impressoras.documentos()[0].paginas[0].linha(2).at(0);
    EXPECT_EQ(codigo.fonte, (impressao::Fonte{"C39HrP24DhTt", 38, false}));
    // The line holds two pieces; index 1 is the volume count, set in bold.
    const auto numero = impressoras.documentos()[0].paginas[0].linha(6);
    EXPECT_EQ(numero.at(1).fonte, (impressao::Fonte{"Arial", 20, true}));

    const auto& etiqueta52s = impressoras.documentos()[1];
    EXPECT_EQ(linhas(etiqueta52s),
              (QStringList{"", "", "2:*52S1234567BRCE2412C1*", "", "", "", "", "", "", "2:*52S1234567BRCE2412C1*"}));
    EXPECT_EQ(etiqueta52s.paginas[0].linha(9).at(0).fonte, (impressao::Fonte{"C39HrP24DhTt", 34, false}));
    EXPECT_TRUE(etiqueta52s.encerrado);
}

}  // namespace
