// The own inbound NF-e's record: the label texts each column gives (Null texts, masks, the
// steps that keep a label), the screen values it leaves, the statement that reads it by its
// document number, and the issuer and recipient.

#include "folhas.h"

#include "support/suporte.h"

#include "fiscal/nfe_proprio_entrada.h"
#include "fiscal/relatorio_produtos.h"

#include "platform/grade.h"

#include <QDate>
#include <QTime>

using namespace fiscal;
using plataforma::Decimal;
using plataforma::Valor;

namespace {

RegistroNFe registro(std::initializer_list<std::pair<const char*, Valor>> campos)
{
    QStringList nomes;
    std::vector<Valor> valores;
    for (const auto& [n, v] : campos) {
        nomes << QString::fromLatin1(n);
        valores.push_back(v);
    }
    return RegistroNFe(nomes, valores);
}

RotulosNFe mostrar(const RegistroNFe& r, RotulosNFe antes = {}, EstadoNFeEntrada* estado = nullptr)
{
    EstadoNFeEntrada e;
    MOSTRAR_REGISTRO_NFE_PROPRIO_ENTRADA(r, antes, estado ? *estado : e);
    return antes;
}

class NfeProprioEntradaRegistro : public suporte::Teste {};

}  // namespace

// What a label shows for a Null column and for a value, by its rule.
TEST(NfeProprioEntradaRotulos, EachColumnByItsRule)
{
    struct Caso {
        const char* coluna;
        Valor valor;
        const char* rotulo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"vTotNF", Valor(), "LBLvTotNF", "0,00"},
        {"vTotNF", Valor(Decimal::dePonto("1234.5")), "LBLvTotNF", "1.234,50"},
        {"vTotIImport", Valor(), "LBLvTotIIMPORT", "0,00"},
        {"Vdesc_Despesa", Valor(), "LBLvDesc", "0.00"},
        {"vTroco", Valor(), "LBLvTroco", "0.00"},
        {"vDESPESA", Valor(), "LBLvLiq", ""},
        {"vDESPESA", Valor(), "LBLvTotValor", "0,00"},
        {"vPag", Valor(), "LBLvPag", ""},
        {"CFMO", Valor(Decimal::dePonto("1.5")), "LBLCFMO", "1,5000"},
        {"CFMO", Valor(), "LBLCFMO", ""},
        {"NR_PCFOR", Valor(), "LBLNR_PCFOR", "0"},
        {"nCPRA", Valor(), "LBLnCPRA", "0"},
        {"SPS", Valor(), "LBLSPS", "0"},
        {"CRS", Valor(), "LBLCRS", "0"},
        {"IDtRS", Valor(), "LBLIDtRS", "0"},
        {"NR_DF", Valor(1240LL), "LBLNR_DF", "001240"},
        {"tpAmb", Valor(1LL), "LBLAMBIENTE", " 1-PRODUÇÃO"},
        {"tpAmb", Valor(9LL), "LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
        {"tpNF", Valor(2LL), "LBLTIPO_NF", "ANTES"},
        {"IDF_EM", Valor(0LL), "LBLIDENTIFICAO_EMISSOR", "0- Emissão própria"},
        {"IDF_EM", Valor(2LL), "LBLIDENTIFICAO_EMISSOR", "ANTES"},
        {"DT_VCTO", Valor(QDate(2027, 1, 9)), "LBLDT_VCTO", "09/01/2027"},
        {"HR_NFe", Valor(QTime(8, 5, 0)), "LBLHORA_EMISSAO", "08:05:00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.rotulo);
        EXPECT_EQ(mostrar(registro({{c.coluna, c.valor}}), {{c.rotulo, "ANTES"}}).value(c.rotulo),
                  QString::fromUtf8(c.esperado));
    }
}

// The steps that read a second column only when the first is found, the issue steps and the
// purchase order line.
TEST(NfeProprioEntradaRotulos, DependentStepsIssueStepsAndTheOrderLine)
{
    struct Caso {
        std::vector<std::pair<const char*, Valor>> campos;
        const char* rotulo;
        const char* esperado;
    };
    const Caso casos[] = {
        // the issue steps: name-date-time, a date alone, nothing without a name
        {{{"NOME_NFe", "ANA"}, {"DT_NFe", QDate(2026, 12, 10)}, {"HR_NFe", QTime(8, 0, 0)}},
         "LBLNFe_EMITIDAPOR",
         "ANA-10/12/2026-08:00:00"},
        {{{"NOME_LNF", "JOSE"}, {"DT_LNF", QDate(2026, 12, 10)}}, "LBLNFe_LIBERADAPOR", "JOSE-10/12/2026"},
        {{{"DT_RNF", QDate(2026, 12, 10)}}, "LBLNFe_REGISTRADAPOR", ""},
        // the receipt protocol's line: the user's name with the record's date and time
        {{{"CUS", 7LL}, {"NOME_RMR", "LIA"}, {"DT_EM", QDate(2026, 12, 10)}}, "LBLFC_DT_HR_EM_RMR", "LIA - 10/12/2026"},
        {{{"CUS", 7LL}}, "LBLFC_DT_HR_EM_RMR", "ANTES"},
        {{}, "LBLFC_DT_HR_EM_RMR", ""},
        // a payment form without a type: the form's text, no type
        {{{"fOPFI", "2"}, {"FORMA_OPFI", "A PRAZO"}}, "LBLFORMA_OPFI", "A PRAZO"},
        {{{"fOPFI", "2"}, {"FORMA_OPFI", "A PRAZO"}}, "LBLTIPO_OPFI", ""},
        {{{"TIPO_OPFI", "PARCELADO"}}, "LBLTIPO_OPFI", ""},
        // a currency code without its row; a text read only with its code
        {{{"cMO", 9LL}}, "LBLMOEDA_ORIGINAL", ""},
        {{{"MOEDA_ORIGINAL", "REAL"}}, "LBLMOEDA_ORIGINAL", ""},
        {{{"IDtCTRLR", 5LL}, {"TIPO_CTRLR", "COLETA"}}, "LBLTIPO_CTRLR", "COLETA"},
        {{{"TTCM", 1LL}, {"TIPO_COLETA", "RETIRA"}}, "LBLTIPO_COLETA", "RETIRA"},
        {{{"STATUS", "X"}}, "LBLSTATUS_MERIDANO", ""},
        // the order line, and the write-off kind 3 that keeps it
        {{{"ORDEM_COMPRA", "45"}, {"ITEM", 7LL}}, "LBLOCF", "45 - ITEM 007"},
        {{{"ORDEM_COMPRA", "45"}, {"ITEM", 1234LL}}, "LBLOCF", "45 - ITEM 1234"},
        {{{"ORDEM_COMPRA", "45"}}, "LBLOCF", "45"},
        {{}, "LBLOCF", ""},
        {{{"IDbxOCF", 3LL}, {"ORDEM_COMPRA", "45"}}, "LBLOCF", "ANTES"},
        // the sender's ICMS: the first column, else the second
        {{{"vTotICMSUF_Rem", Decimal::dePonto("7.5")}, {"vTotICMSUF_Remet", Decimal::dePonto("3")}},
         "LBLvTotICMSUF_Rem",
         "7,50"},
        {{{"vTotICMSUF_Remet", Decimal::dePonto("3")}}, "LBLvTotICMSUF_Rem", "3,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        QStringList nomes;
        std::vector<Valor> valores;
        for (const auto& [n, v] : c.campos) {
            nomes << QString::fromLatin1(n);
            valores.push_back(v);
        }
        EXPECT_EQ(mostrar(RegistroNFe(nomes, valores), {{c.rotulo, "ANTES"}}).value(c.rotulo),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(NfeProprioEntradaRotulos, TheScreenValuesTheSheetsAndGridsRead)
{
    EstadoNFeEntrada e;
    mostrar(registro({{"IDbxOCF", 3LL}, {"IDTransp", 17LL}, {"IDtEMB", 2LL}, {"CFOP", "1949"}, {"AAMM", "2612"}}), {},
            &e);
    EXPECT_EQ(e.M_IDBXOCF, 3);
    EXPECT_EQ(e.M_IDTRANSP, 17);
    EXPECT_EQ(e.M_IDTEMB, 2);
    EXPECT_EQ(e.M_CFOP, "1949");
    EXPECT_EQ(e.AAMM, "2612");
    EstadoNFeEntrada nulos;
    mostrar(registro({}), {}, &nulos);
    EXPECT_EQ(nulos.M_IDBXOCF, 0);
    EXPECT_EQ(nulos.M_IDTEMB, 0);
    EXPECT_EQ(nulos.M_CFOP, "");
}

// The note is read by its own document number as an inbound note, the number bound.
TEST_F(NfeProprioEntradaRegistro, TheStatementReadsTheInboundNoteOfThatNumberOnly)
{
    using suporte::executar;
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, serie, SIT_REG) VALUES (6601, 0, 1, 'E'), (6602, 1, 2, 'E'), "
        "(6603, 0, 1, 'X')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (6601, 1240, 'E'), "
        "(6602, 1240, 'E'), (6603, 1250, 'E')");
    struct Caso {
        const char* numero;
        const char* nrFiscal;  // nullptr: nothing read
    };
    const Caso casos[] = {
        {"1240", "6601"}, {"1250", nullptr}, {"", nullptr}, {"1240 OR 1=1", nullptr}, {"abc", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const auto r = LER_NFE_PROPRIO_ENTRADA(QString::fromLatin1(c.numero));
        ASSERT_EQ(r.has_value(), c.nrFiscal != nullptr);
        if (r) {
            EXPECT_EQ((*r)[QStringLiteral("NR_FISCAL")].texto(), QString::fromLatin1(c.nrFiscal));
        }
    }
}

// The note's party as the issuer by its type; the company always the recipient.
TEST_F(NfeProprioEntradaRegistro, TheIssuerByPartyTypeAndTheCompanyAsRecipient)
{
    using suporte::executar;
    executar("INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E')");
    executar("INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (2, 'FILIAL'), (5, 'filial')");
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(7301, 1, 2, 'CLIENTE MATRIZ', 'FILIAL NORTE', 'E')");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(7401, 4, 5, 'FORNECEDOR X', 'FILIAL Y', 'E')");
    struct Caso {
        const char *tipo, *crs, *tipoTexto, *emitente;
    };
    const Caso casos[] = {
        {"1", "7301", "CLIENTE", "FILIAL NORTE"},     // a branch: its branch name
        {"4", "7401", "FORNECEDOR", "FORNECEDOR X"},  // "filial" in other letters: the legal name
        {"0", "7301", "ANTES", "ANTES"},              // no party type: nothing read, captions kept
        {"100", "7301", "ANTES", "ANTES"},
        {"1", "9999", "ANTES", "ANTES"},  // no such party
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.crs);
        RotulosNFe l{{"LBLTIPO_RS_Emit", "ANTES"}, {"LBLEMITENTE", "ANTES"}};
        MOSTRAR_PARTES_NFE_PROPRIO_ENTRADA(QString::fromLatin1(c.tipo), QString::fromLatin1(c.crs),
                                           QStringLiteral("OFICINA"), l);
        EXPECT_EQ(l.value("LBLTIPO_RS_Emit"), QString::fromLatin1(c.tipoTexto));
        EXPECT_EQ(l.value("LBLEMITENTE"), QString::fromLatin1(c.emitente));
        EXPECT_EQ(l.value("LBLTIPO_RS_Dest"), "EMPRESA");
        EXPECT_EQ(l.value("LBLDESTINATARIO"), "OFICINA");
    }
}

namespace {

// An inbound note's item grid of `n` rows (25 columns) as its detail fills it.
void itensEntrada(plataforma::ui::ModeloGrade& g, int n)
{
    g.setCols(25);
    g.setRows(n + 1);
    for (int l = 1; l <= n; ++l) {
        g.setTextMatrix(l, 0, QString::number(l));
        g.setTextMatrix(l, 1, QStringLiteral("P-811"));
        g.setTextMatrix(l, 2, QStringLiteral("PLACA %1").arg(l));
        g.setTextMatrix(l, 24, QString::number(9000 + l));
    }
}

int rodapes(const std::vector<QStringList>& ps, const QString& texto)
{
    int n = 0;
    for (const QStringList& p : ps)
        for (const QString& l : p)
            if (l.startsWith(QStringLiteral("0:") + texto + QStringLiteral(" ")) || l == QStringLiteral("0:") + texto)
                ++n;
    return n;
}

}  // namespace

// The inbound FFD and product report by the line count their item list ends on (12 plus a line
// per row: 66 to 69 around the closing's limit of 68): every row printed once, a footer on every
// page, and the FFD's page counter left at its last page. The FFD's receipt blocks fill the A4
// page before the count does, so its pages break where the paper is full.
TEST_F(NfeProprioEntradaRegistro, TheInboundSheetsPageTheirItemsByTheLineCount)
{
    using namespace folhas;
    RotulosNFe l = {{"LBLNR_DF", "001240"},   {"LBLdhEmi", "10/12/2026"}, {"LBLTpNf", "0"},
                    {"LBLNR_FISCAL", "6568"}, {"LBLRMR", "345"},          {"LBLOCF", "45 - ITEM 007"}};
    struct Caso {
        int linhas;             // the grid's rows
        int paginasFfd;         // the FFD's pages
        QStringList relatorio;  // the product report's footers in page order
    };
    const Caso casos[] = {
        {0, 1, {"RELPROD"}},
        {54, 2, {"RELPROD"}},                    // line count 66
        {55, 2, {"RELPROD"}},                    // 67
        {56, 2, {"RELPROD"}},                    // 68: the footer right below
        {57, 2, {"RMX_ENVIO_SERV", "RELPROD"}},  // 69: the page filled and closed, the footer alone
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        plataforma::ui::ModeloGrade itens, pagamento;
        itensEntrada(itens, c.linhas);
        impressoras.limpar();
        VarianteFfd v;
        v.entrada = true;
        v.AAMM = QStringLiteral("2612");
        v.CFOP = QStringLiteral("1949");
        long long pagina = 99;
        v.pagina = &pagina;
        IMPRIMIR_FFD_PROPRIO(l, QStringLiteral("OFICINA"), pagamento, itens, v);
        auto ps = paginas(impressoras.ultimo());
        EXPECT_EQ(static_cast<int>(ps.size()), c.paginasFfd);
        EXPECT_EQ(rodapes(ps, QStringLiteral("DPS-011-FFD-PROPRIO")), c.paginasFfd);
        EXPECT_EQ(pagina, c.paginasFfd);
        EXPECT_EQ(comTexto(ps, "20:PLACA ").size(), c.linhas);

        // the product report over a related-data grid of as many rows, read by its own columns
        impressoras.limpar();
        RelatorioProdutos r;
        r.NR_DF = "001240";
        r.NR_FISCAL = "6568";
        r.tpNF = "0";
        r.colunas = ColunasRelatorioProdutos{5, 3, 4, 6, 7, 16};
        plataforma::ui::ModeloGrade g;
        g.setCols(17);
        g.setRows(c.linhas + 1);
        for (int k = 1; k <= c.linhas; ++k) {
            g.setTextMatrix(k, 1, QStringLiteral("1"));
            g.setTextMatrix(k, 3, QStringLiteral("PLACA %1").arg(k));
            g.setTextMatrix(k, 5, QString::number(4700 + k));
            g.setTextMatrix(k, 16, QStringLiteral("BOM"));
        }
        IMPRIMIR_RELATORIO_PRODUTOS(r, g);
        ps = paginas(impressoras.ultimo());
        QStringList vistos;
        for (const QStringList& p : ps)
            for (const QString& t : p)
                for (const char* f : {"RELPROD", "RMX_ENVIO_SERV", "RPROD"})
                    if (t.startsWith(QStringLiteral("0:%1 ").arg(f)) || t == QStringLiteral("0:%1").arg(f)) vistos << f;
        EXPECT_EQ(vistos, c.relatorio);
        EXPECT_EQ(comTexto(ps, "15:PLACA ").size(), c.linhas);
        EXPECT_EQ(comTexto(ps, "0:Nr Fiscal .: | 15:6568").size(), 1);
        // the service order of column 5, the name of column 3, the situation of column 16
        if (c.linhas > 0) {
            EXPECT_EQ(comTexto(ps, "15:PLACA 1 |"), QStringList({"0: 1  | 6:004701 | 15:PLACA 1 | 130:BOM"}));
        }
    }
}
