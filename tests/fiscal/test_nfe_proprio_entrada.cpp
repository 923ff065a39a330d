// The own inbound NF-e's record: the label texts each column gives (Null texts, masks, the
// steps that keep a label), the screen values it leaves, the statement that reads it by its
// document number, and the issuer and recipient.

#include "support/suporte.h"

#include "fiscal/nfe_proprio_entrada.h"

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
        {{{"NOME_NFe", "ANA"}, {"DT_NFe", QDate(2026, 12, 10)}, {"HR_NFe", QTime(8, 0, 0)}}, "LBLNFe_EMITIDAPOR",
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
        {{{"vTotICMSUF_Rem", Decimal::dePonto("7.5")}, {"vTotICMSUF_Remet", Decimal::dePonto("3")}}, "LBLvTotICMSUF_Rem",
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
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, serie, SIT_REG) VALUES (6601, 0, 1, 'E'), (6602, 1, 2, 'E'), "
             "(6603, 0, 1, 'X')");
    executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (6601, 1240, 'E'), "
             "(6602, 1240, 'E'), (6603, 1250, 'E')");
    struct Caso {
        const char* numero;
        const char* nrFiscal;   // nullptr: nothing read
    };
    const Caso casos[] = {
        {"1240", "6601"}, {"1250", nullptr}, {"", nullptr}, {"1240 OR 1=1", nullptr}, {"abc", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const auto r = LER_NFE_PROPRIO_ENTRADA(QString::fromLatin1(c.numero));
        ASSERT_EQ(r.has_value(), c.nrFiscal != nullptr);
        if (r) EXPECT_EQ((*r)[QStringLiteral("NR_FISCAL")].texto(), QString::fromLatin1(c.nrFiscal));
    }
}

// The note's party as the issuer by its type; the company always the recipient.
TEST_F(NfeProprioEntradaRegistro, TheIssuerByPartyTypeAndTheCompanyAsRecipient)
{
    using suporte::executar;
    executar("INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E')");
    executar("INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (2, 'FILIAL'), (5, 'filial')");
    executar("INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
             "(7301, 1, 2, 'CLIENTE MATRIZ', 'FILIAL NORTE', 'E')");
    executar("INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
             "(7401, 4, 5, 'FORNECEDOR X', 'FILIAL Y', 'E')");
    struct Caso {
        const char *tipo, *crs, *tipoTexto, *emitente;
    };
    const Caso casos[] = {
        {"1", "7301", "CLIENTE", "FILIAL NORTE"},  // a branch: its branch name
        {"4", "7401", "FORNECEDOR", "FORNECEDOR X"},  // "filial" in other letters: the legal name
        {"0", "7301", "ANTES", "ANTES"},              // no party type: nothing read, captions kept
        {"100", "7301", "ANTES", "ANTES"},
        {"1", "9999", "ANTES", "ANTES"},              // no such party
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
