// The own outgoing NF-e as its detail shows it: the record statement on the rows of
// support/oficina_docfiscal (with the billing chain, order reference and receivable added here),
// the label steps on records built field by field, the addressee by party type, and the
// instalment grid.

#include "folhas.h"

#include "support/oficina_docfiscal.h"
#include "support/suporte.h"

#include "fiscal/grades_nfe.h"
#include "fiscal/nfe_proprio_saida.h"
#include "fiscal/relatorio_produtos.h"

#include "platform/grade.h"
#include "platform/globais.h"

#include <QDate>
#include <QTime>

#include <functional>

using namespace fiscal;
using namespace folhas;
using plataforma::Decimal;
using plataforma::Valor;

namespace {

// A record of the given fields (name, value); every other field reads as Null.
RegistroNFe registro(std::initializer_list<std::pair<const char*, Valor>> campos)
{
    // The two lists grow in step, so the name at an index belongs to the value at the same index.
    // RegistroNFe receives them as parallel sequences; adding to one without the other would shift
    // the values after it onto the wrong columns.
    QStringList nomes;
    std::vector<Valor> valores;
    for (const auto& [n, v] : campos) {
        nomes << QString::fromLatin1(n);
        valores.push_back(v);
    }
    return RegistroNFe(nomes, valores);
}

// The label map is taken by value, so the caller's map stays untouched and the result can be
// compared with what was put in. Tests seed a label with "ANTES" to tell a step that empties the
// label from one that leaves it alone. The screen state is thrown away here; a test that needs it
// calls MOSTRAR_REGISTRO_NFE itself.
RotulosNFe mostrar(const RegistroNFe& r, RotulosNFe antes = {})
{
    EstadoNFe e;
    MOSTRAR_REGISTRO_NFE(r, antes, e);
    return antes;
}

// Builds one chain around document 567: billing record 81 leads to invoice 91, invoice 91 to
// receivable 501, and 501 to its instalments. The tests below rely on these numbers, so changing a
// key here breaks the joins behind several expectations at once.
class NfeProprioSaida : public suporte::Teste {
protected:
    // The order matters: the base fixture comes first, then the shared document rows, then the
    // additions. The UPDATE changes the row of document 567 and would silently touch nothing if it
    // ran before that row was loaded.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregarDocFiscal();
        using suporte::executar;
        executar("UPDATE fiscal_arqlf SET tpAmb = '1', procEmi = '0', nAEF = 31, Serie = '1' WHERE NR_FISCAL = 567");
        executar(
            "INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, ORDEM_COMPRA, ITEM, SIT_REG) VALUES (567, 'PO-77', 7, 'E')");
        // The entry of type 2 is stored before the one of type 1 on purpose. A read that took the
        // first stored row would show type 2, while the record test expects type 1 with the text
        // SAIDAS.
        executar("INSERT INTO fiscal_arqsf (NR_FISCAL, IDtTLF) VALUES (567, 2), (567, 1)");
        executar("INSERT INTO fiscalztr_tlf_idtipo (IDtTLF, TIPO_TLF) VALUES (1, 'SAIDAS'), (2, 'ENTRADAS')");
        executar("INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, SIT_REG) VALUES (81, 1, 567, 'E')");
        executar("INSERT INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO) VALUES (1, 'SERVIÇO')");
        executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat) VALUES (81, 91)");
        executar(
            "INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, NR_RECEITA, IDbxOCC, vTotServ, vTotFat) "
            "VALUES (91, 123, '2024-01-02', 501, 0, 1234.5, 1600)");
        // Discount and change are stored as NULL so that the record test sees their Null text
        // "0.00", while the total of 1600 on the same row is a real value.
        executar(
            "INSERT INTO fin_receita (NR_RECEITA, nFAT, vRECEITA, vDesc, vTroco, fOPFI, OPFI, Tpar, SIT_REG) "
            "VALUES (501, 91, 1600, NULL, NULL, 'F1', 'OP1', 2, 'E')");
        executar(
            "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES "
            "('F1', 'BOLETO', 'T1', '1', 'E')");
        executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('T1', 'PARCELADO', 'E')");
        executar("INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, tPag) VALUES ('OP1', 'COBRANCA BANCARIA', '15')");
        // Instalment 2 is stored before instalment 1, so the grid has to order them itself.
        // Instalment 2 has no value, instalment 1 has no due date, and instalment 0 carries the
        // status 'X' and must stay out of the list. The two live rows also differ in SPS (540 and
        // 998), which gives one a status text and the other an empty cell.
        executar(
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, "
            "fOpfi, Opfi, SPS, SIT_REG) VALUES "
            "(7002, 501, 2, '123/2', '2024-05-31', NULL, 'F1', 'OP1', 540, 'E'), "
            "(7001, 501, 1, '123/1', NULL, 1234.5, 'F1', 'OP1', 998, 'E'), "
            "(7000, 501, 0, '123/0', '2024-04-30', 10, 'F1', 'OP1', 540, 'X')");
    }
};

// Runs the real statement and the label steps one after the other, so a column renamed in the
// query shows up here as a wrong label, which the tests on hand-built records cannot notice.
TEST_F(NfeProprioSaida, TheRecordIsTheLiveHeaderWithEverythingJoinedToIt)
{
    const auto r = LER_NFE_PROPRIO_SAIDA("567");
    ASSERT_TRUE(r);
    RotulosNFe l;
    EstadoNFe e;
    MOSTRAR_REGISTRO_NFE(*r, l, e);
    EXPECT_EQ(l["LBLNR_DF"], "001234");
    EXPECT_EQ(l["LBLAMBIENTE"], " 1-PRODUÇÃO");
    EXPECT_EQ(l["LBLPROCESSOEMISSNFE"], "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE");
    EXPECT_EQ(l["LBLTIPO_NF"], "1-Saida");
    EXPECT_EQ(l["LBLNATUREZA_OPERACAO"], "REMESSA PARA CONSERTO");
    EXPECT_EQ(l["LBLCHAVE"], oficina::CHAVE_567);
    EXPECT_EQ(l["LBLvTotNF"], "1.600,00");
    EXPECT_EQ(l["LBLvTotPROD"], "1.500,50");
    // The item number is padded to three digits, so the stored 7 becomes 007 behind the order
    // number.
    EXPECT_EQ(l["LBLORDEMCOMPRA"], "PO-77 - ITEM 007");
    // the billing chain down to the receivable
    EXPECT_EQ(l["LBLNR_FAT"], "81");
    EXPECT_EQ(l["LBLnFat"], "91");
    EXPECT_EQ(l["LBLNR_RECEITA"], "501");
    EXPECT_EQ(l["LBLTIPO_FATURAMENTO"], "SERVIÇO");
    EXPECT_EQ(l["LBLvTotServ"], "1.234,50");
    // The Null text of discount and change is written with a point, unlike the masked amounts
    // around it, which use a comma (1.234,50). Passing it through the same mask would change what
    // the screen shows.
    EXPECT_EQ(l["LBLvDesc"], "0.00");
    EXPECT_EQ(l["LBLvTroco"], "0.00");
    EXPECT_EQ(l["LBLvPag"], "");
    EXPECT_EQ(l["LBLTIPO_OPFI"], "PARCELADO");
    EXPECT_EQ(l["LBLOPERACAO_FINANCEIRA"], "COBRANCA BANCARIA");
    EXPECT_EQ(l["LBLSTATUS_MERIDANO"], "NF-e AUTORIZADA");
    EXPECT_EQ(l["LBLSPS"], "540");
    // of two fiscal-book entries the first by type, whatever order they were stored in
    EXPECT_EQ(l["LBLIDtTLF"], "1");
    EXPECT_EQ(l["LBLTIPO_TLDF"], "SAIDAS");
    EXPECT_EQ(e.refnfe, "N");
}

TEST_F(NfeProprioSaida, NoRecordWithoutALiveHeaderOrAWholeNumber)
{
    // Several of these inputs start with digits, and that is the point: a conversion that stopped
    // at the first character that is not a digit would turn "567 OR 1=1" into 567 and find that
    // document. The whole text has to be a number before anything is read.
    for (const char* nr : {"", "571", "999", "abc", "567 OR 1=1", "5.67"}) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(LER_NFE_PROPRIO_SAIDA(QString::fromLatin1(nr)));
    }
    // a document without issue record or billing still reads, with those columns Null
    const auto r = LER_NFE_PROPRIO_SAIDA("574");
    ASSERT_TRUE(r);
    const RotulosNFe l = mostrar(*r);
    EXPECT_EQ(l["LBLNR_DF"], "");
    EXPECT_EQ(l["LBLCHAVE"], "");
    // Null amounts do not share one text: the service total falls back to "0,00", while the net
    // value checked next is left empty.
    EXPECT_EQ(l["LBLvTotServ"], "0,00");
    EXPECT_EQ(l["LBLvLiq"], "");
    EXPECT_EQ(l["LBLNR_RECEITA"], "");
}

// Checks code columns that fill two labels, one with the code as stored and one with its text. The
// text label has three possible outcomes, a fixed text, an empty text, or the former content kept,
// and the columns differ in which one they use for Null and for unknown codes.
TEST(NfeProprioSaidaRotulos, CodesWithFixedTexts)
{
    struct Caso {
        const char* coluna;
        Valor valor;
        const char* rotulo;
        const char* codigo;
        const char* rotuloTexto;
        const char* texto;  // nullptr: the text label keeps "ANTES"
    };
    // For tpAmb the number 1 gives production, another number such as 7 gives homologation, "X"
    // leaves the text alone, and Null empties it. For procEmi an unlisted code and a Null both
    // leave the text alone. An unknown tpNF such as 2 keeps the text, but a Null one clears it.
    // These differences are part of the expected behaviour, so the columns cannot share a single
    // rule.
    const Caso casos[] = {
        {"tpNF", 0, "LBLTpNf", "0", "LBLTIPO_NF", "0-Entrada"},
        {"tpNF", 1, "LBLTpNf", "1", "LBLTIPO_NF", "1-Saida"},
        {"tpNF", 2, "LBLTpNf", "2", "LBLTIPO_NF", nullptr},
        {"tpNF", Valor(), "LBLTpNf", "", "LBLTIPO_NF", ""},
        {"tpAmb", "1", "LBLtpAmb", "1", "LBLAMBIENTE", " 1-PRODUÇÃO"},
        {"tpAmb", "2", "LBLtpAmb", "2", "LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
        {"tpAmb", "7", "LBLtpAmb", "7", "LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
        {"tpAmb", "X", "LBLtpAmb", "X", "LBLAMBIENTE", nullptr},
        {"tpAmb", Valor(), "LBLtpAmb", "", "LBLAMBIENTE", ""},
        {"procEmi", "0", "LBLprocEmi", "0", "LBLPROCESSOEMISSNFE", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
        {"procEmi", "1", "LBLprocEmi", "1", "LBLPROCESSOEMISSNFE", "ENISSAO DA NFE AVULSA PELO FISCO"},
        {"procEmi", "3", "LBLprocEmi", "3", "LBLPROCESSOEMISSNFE",
         "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"},
        {"procEmi", "4", "LBLprocEmi", "4", "LBLPROCESSOEMISSNFE", nullptr},
        {"procEmi", "Z", "LBLprocEmi", "Z", "LBLPROCESSOEMISSNFE", nullptr},
        {"procEmi", Valor(), "LBLprocEmi", "", "LBLPROCESSOEMISSNFE", nullptr},
        {"indFinal", "1", "LBLindFinal", "1", "LBLINDICA_FINAL", "1-CONSUMIDOR FINAL"},
        {"IDF_EM", 0, "LBLIDF_EM", "0", "LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
        {"IDF_EM", 1, "LBLIDF_EM", "1", "LBLIDENTIFICA_EMITENTE", "1- Terceiros"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.valor.texto().toStdString());
        // Just the text label is seeded, because that is the one whose former content can survive.
        // The code label starts out absent, so a code found there was written by this call.
        const RotulosNFe l = mostrar(registro({{c.coluna, c.valor}}), {{c.rotuloTexto, "ANTES"}});
        EXPECT_EQ(l.value(c.rotulo), c.codigo);
        EXPECT_EQ(l.value(c.rotuloTexto), c.texto ? QString::fromUtf8(c.texto) : QStringLiteral("ANTES"));
    }
}

// Checks the number, date and time masks, and what a Null turns into. The record holds a single
// column, so the label's result can come from that column alone and not from a neighbour.
TEST(NfeProprioSaidaRotulos, MasksAndNullTexts)
{
    struct Caso {
        const char* coluna;
        Valor valor;
        const char* rotulo;
        const char* esperado;
    };
    // Document numbers are padded to six digits but not cut: 123 becomes 000123 and 1234567 stays
    // whole. CFMO takes four decimals, the totals two. vReceita feeds two labels, and
    // vTotICMSUF_Remet fills the label of vTotICMSUF_Rem when that column is Null, so 23.76
    // appears there as 23,76.
    const Caso casos[] = {
        {"NR_DF", 123, "LBLNR_DF", "000123"},
        {"NR_DF", 1234567, "LBLNR_DF", "1234567"},
        {"NR_DF", Valor(), "LBLNR_DF", ""},
        {"vTotNF", Decimal::dePonto("1234.5"), "LBLvTotNF", "1.234,50"},
        {"vTotNF", Decimal::dePonto("-3"), "LBLvTotNF", "-3,00"},
        {"vTotNF", Decimal::dePonto("0"), "LBLvTotNF", "0,00"},
        {"vTotNF", Valor(), "LBLvTotNF", "0,00"},
        {"Vdesc_Receita", Valor(), "LBLvDesc", "0.00"},
        {"vTroco", Valor(), "LBLvTroco", "0.00"},
        {"vReceita", Valor(), "LBLvLiq", ""},
        {"vReceita", Decimal::dePonto("10"), "LBLvTotValor", "10,00"},
        {"CFMO", "1", "LBLCFMO", "1,0000"},
        {"vTotICMSUF_Rem", Valor(), "LBLvTotICMSUF_Rem", "0,00"},
        {"vTotICMSUF_Remet", Decimal::dePonto("23.76"), "LBLvTotICMSUF_Rem", "23,76"},
        {"DT_DF", QDate(2024, 3, 5), "LBLDT_DF", "05/03/2024"},
        {"HR_NFe", QTime(14, 22, 10), "LBLHORA_EMISSAO", "14:22:10"},
        {"SPS", Valor(), "LBLSPS", "0"},
        {"ModFrete", Valor(), "LBLMODFRETE", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " -> " + c.rotulo);
        EXPECT_EQ(mostrar(registro({{c.coluna, c.valor}})).value(c.rotulo), QString::fromUtf8(c.esperado));
    }
}

TEST(NfeProprioSaidaRotulos, WhoIssuedReleasedRegisteredAndShipped)
{
    const QDate d(2024, 3, 5);
    const QTime h(14, 22, 10);
    struct Caso {
        // An initializer_list is just a view of an array. Here that array lives as long as casos
        // because the elements are brace-initialised in place. Copying a Caso into something that
        // outlives the table would copy the view and leave it pointing at a dead array; use a
        // vector for that.
        std::initializer_list<std::pair<const char*, Valor>> campos;
        const char* rotulo;
        const char* esperado;
    };
    // The parts are joined in the order name, date, time, and a time counts only after a date: RUI
    // with a time but no date shows the bare name. With no name the label becomes empty, even when
    // date and time are there. The shipment line differs: a header user without the protocol
    // user's name leaves the label as it was.
    const Caso casos[] = {
        {{{"NOME_NFe", "USUARIO"}, {"DT_NFe", d}, {"HR_NFe", h}}, "LBLNFe_EMITIDAPOR", "USUARIO-05/03/2024-14:22:10"},
        {{{"NOME_LNF", "ANA"}, {"DT_LNF", d}}, "LBLNFe_LIBERADAPOR", "ANA-05/03/2024"},
        {{{"NOME_RNF", "RUI"}, {"HR_RNF", h}}, "LBLNFe_REGISTRADAPOR", "RUI"},
        {{{"DT_NFe", d}, {"HR_NFe", h}}, "LBLNFe_EMITIDAPOR", ""},
        // the header's user decides; the protocol user's name is shown, with " - "
        {{{"CUS", 7}, {"NOME_RMX", "EXPEDIDOR"}, {"DT_EM", d}, {"HR_EM", h}},
         "LBLFC_DT_HR_EM_RMX",
         "EXPEDIDOR - 05/03/2024 - 14:22:10"},
        {{{"CUS", 7}}, "LBLFC_DT_HR_EM_RMX", "ANTES"},
        {{{"NOME_RMX", "EXPEDIDOR"}}, "LBLFC_DT_HR_EM_RMX", ""},
        {{{"NOME_ERM", "CONF"}, {"DT_ERM", d}}, "LBLFC_DT_HR_EM_CTRLS", "CONF-05/03/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        EXPECT_EQ(mostrar(registro(c.campos), {{c.rotulo, "ANTES"}}).value(c.rotulo), QString::fromUtf8(c.esperado));
    }
}

// Covers steps whose result depends on another column or on what a label already holds: the order
// reference, the exit date, and the values that go to the screen state.
TEST(NfeProprioSaidaRotulos, OrderReferenceTransportAndExitControl)
{
    // a write-off of kind 3 keeps the order reference as it was
    EXPECT_EQ(mostrar(registro({{"IDbxOCC", 3}, {"ORDEM_COMPRA", "451"}, {"ITEM", 10}}), {{"LBLORDEMCOMPRA", "X"}})
                  .value("LBLORDEMCOMPRA"),
              "X");
    // The item is padded to three digits, so 10 gives "451 - ITEM 010". Without an item, the order
    // number stands alone and no separator is added.
    EXPECT_EQ(mostrar(registro({{"ORDEM_COMPRA", "451"}, {"ITEM", 10}})).value("LBLORDEMCOMPRA"), "451 - ITEM 010");
    EXPECT_EQ(mostrar(registro({{"ORDEM_COMPRA", "451"}})).value("LBLORDEMCOMPRA"), "451");

    // the exit date follows the kind the label holds after the outgoing kind step
    const QDate d(2026, 12, 10);
    const QTime h(8, 5, 0);
    // The field antes is the text the control kind label holds before the call. It matters for
    // inbound documents, where the exit date step looks at that old text and not at the record's
    // own kind.
    struct Caso {
        Valor tpNF;
        Valor IDtCTRLS;
        const char* antes;
        const char* dataSaida;
        const char* cabecalho;
    };
    // Kinds 2 and 3 write the exit date; kind 1 leaves it alone. With tpNF 1 the record's kind is
    // already in the label when the date step reads it. With tpNF 0 it is not yet there: a record
    // of kind 2 over an old label "1" keeps "ANTES", while an old "3" lets the date through.
    const Caso casos[] = {
        {1, 2, "", "10/12/2026 - 08:05:00", "TIPO SAIDA.:"},
        {1, 3, "", "10/12/2026 - 08:05:00", "TIPO SAIDA.:"},
        {1, 1, "", "ANTES", "TIPO SAIDA.:"},
        {0, 2, "1", "ANTES", "TIPO ENTRADA.:"},  // an inbound document reads the label as it stood
        {0, 2, "3", "10/12/2026 - 08:05:00", "TIPO ENTRADA.:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tpNF.texto().toStdString() + "/" + c.IDtCTRLS.texto().toStdString() + "/" + c.antes);
        const RotulosNFe l = mostrar(
            registro(
                {{"tpNF", c.tpNF}, {"IDtCTRLS", c.IDtCTRLS}, {"TIPO_CTRLS", "COLETA"}, {"DT_FIN", d}, {"HR_FIN", h}}),
            {{"LBLDATASAIDA", "ANTES"}, {"LBLIDtCTRLS", c.antes}});
        EXPECT_EQ(l.value("LBLDATASAIDA"), c.dataSaida);
        EXPECT_EQ(l.value("LBLMTIPOCTRL"), c.cabecalho);
        // Whatever the date step saw, the label ends with the record's own kind. For the inbound
        // rows this means the kind is written after the date step; swapping the two steps would
        // change the date results above.
        EXPECT_EQ(l.value("LBLIDtCTRLS"), c.IDtCTRLS.texto());
        EXPECT_EQ(l.value("LBLNOME_CTRLS"), "COLETA");
    }

    // This part calls the function directly because mostrar drops the state, and transport,
    // packing type and reference flag are checked in the state.
    EstadoNFe e;
    RotulosNFe l;
    MOSTRAR_REGISTRO_NFE(registro({{"IDTransp", 44}, {"IDtEMB", 2}, {"TIPO_EMB", "CAIXA"}, {"refnfe", "S"}}), l, e);
    EXPECT_EQ(e.IDTransp, 44);
    EXPECT_EQ(e.IDtEMB, 2);
    EXPECT_EQ(e.refnfe, "S");
    EXPECT_EQ(l.value("LBLTIPO_EMB"), "CAIXA");
}

// Reads a party by its type and number, then writes its labels. The type decides where the name
// comes from, so the same number under another type would be another party.
TEST_F(NfeProprioSaida, TheAddresseeByPartyType)
{
    struct Caso {
        const char* IDtRS;
        const char* CRS;
        bool achado;
        const char* tipo;
        const char* nome;
    };
    const Caso casos[] = {
        {"1", "300", true, "CLIENTE", "CLIENTE ALFA S/A"},
        {"1", "303", true, "CLIENTE", "FILIAL NORTE"},  // a branch row shows its branch name
        {"4", "400", true, "FORNECEDOR", "FORNECEDOR UM LTDA"},
        {"10", "1", true, "EMPRESA", "OFICINA MODELO LTDA"},
        {"3", "500", true, "FUNCIONARIO", "JOAO FUNCIONARIO"},  // a type outside the four: the party-type map
        {"1", "999", false, "", ""},
        {"", "300", false, "", ""},
        {"1", "300 OR 1=1", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.IDtRS) + "/" + c.CRS);
        const auto p = LER_PARTE_NFE(QString::fromLatin1(c.IDtRS), QString::fromLatin1(c.CRS));
        // The check must be fatal, since the party is dereferenced further down. Rows where
        // nothing should be found stop right after it, as there is no party to show.
        ASSERT_EQ(bool(p), c.achado);
        if (!p) continue;
        RotulosNFe l;
        MOSTRAR_PARTE_NFE(*p, l);
        EXPECT_EQ(l.value("LBLTIPO_RS_Dest"), c.tipo);
        EXPECT_EQ(l.value("LBLDESTINATARIO"), c.nome);
    }
}

// The expected rows follow from the instalments stored in SetUp: the one with status 'X' is left
// out, and the other two are put in order and numbered from 001, although they were stored the
// other way round.
TEST_F(NfeProprioSaida, TheInstalmentGridListsTheLiveInstalmentsNumberedFromOne)
{
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_PARCELAS_NFE(g, "501"), 2);
    // The count returned is that of the instalments, while the grid has one row more for its
    // headings. Row indexes therefore start at 1 for the data.
    ASSERT_EQ(g.Rows(), 3);
    ASSERT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.TextMatrix(0, 0), "nPar");
    EXPECT_EQ(g.TextMatrix(0, 14), "STATUS MERIDANO");
    // Instalment 1 has no due date, so that cell is empty, and its SPS of 998 gives no status
    // text. The cell before the last joins the service invoice's number, padded to nine digits,
    // with its date: 123 and 2024-01-02 give 000000123-02/01/2024.
    const QStringList primeira = {"001", "1", "123/1", "", "1.234,50", "COBRANCA BANCARIA",    "7001", "1",
                                  "15",  "",  "",      "", "",         "000000123-02/01/2024", ""};
    // A Null instalment value is shown as 0,00 and not as an empty cell, unlike the Null due date
    // of the row above. SPS 540 gives the status text.
    const QStringList segunda = {
        "002", "2", "123/2", "31/05/2024", "0,00", "COBRANCA BANCARIA",    "7002",           "1",
        "15",  "",  "",      "",           "",     "000000123-02/01/2024", "NF-e AUTORIZADA"};
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(g.TextMatrix(1, c), primeira[c]) << c;
        EXPECT_EQ(g.TextMatrix(2, c), segunda[c]) << c;
    }
    // no receivable: the header alone
    for (const char* nr : {"", "0", "x"}) {
        // The same grid still holds the two instalments of the first call, so a single remaining
        // row proves that the loader clears old data even when it finds nothing to read.
        EXPECT_EQ(CARREGAR_GRADE_PARCELAS_NFE(g, QString::fromLatin1(nr)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

}  // namespace

namespace {

// A shipment grid of `n` items (19 columns), or the commerce grid (8 columns).
void gradeItens(plataforma::ui::ModeloGrade& g, int n, bool comercio)
{
    // The two layouts share columns 1, 3 and 4 and differ in the rest: column 7 is the service
    // order in the shipment grid and the internal control in the commerce grid. The width is set
    // first so that the cells written below exist.
    g.setCols(comercio ? 8 : 19);
    g.setRows(n + 1);
    for (int l = 1; l <= n; ++l) {
        g.setTextMatrix(l, 1, "1");
        // The name is longer than the report's 40-character name column, so the row number at its
        // end is cut off in print. Tests count printed rows by the start of the name for this
        // reason.
        g.setTextMatrix(l, 3, QStringLiteral("PLACA MAE MODELO COM NOME MUITO LONGO PARA A COLUNA %1").arg(l));
        g.setTextMatrix(l, 4, "PN-CLIENTE-00000001");
        if (comercio) {
            g.setTextMatrix(l, 6, "SERIE-PECA-0001");
            g.setTextMatrix(l, 7, "CI-77");
        } else {
            g.setTextMatrix(l, 7, "451");
            g.setTextMatrix(l, 8, "SN-0000000000099");
            g.setTextMatrix(l, 9, "CTRLI-9");
            g.setTextMatrix(l, 13, "LIBERADO PARA ENVIO");
        }
    }
}

}  // namespace

TEST_F(NfeProprioSaida, TheCommerceGridListsTheStockUnitsOfTheProtocolsSales)
{
    using suporte::executar;
    // Both items of protocol 700 belong to sale 55, and item 2 is stored before item 1. Protocol
    // 701 points to sale 56, which gets no stock unit, so it must list nothing.
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (IDpdRMX, RMX, ITEM, SUBITEM, nVDA, CODPROD, PN_CLIENTE) VALUES "
        "(1, 700, 2, 0, 55, NULL, 'PN-B'), (2, 700, 1, 0, 55, NULL, 'PN-A'), (3, 701, 1, 0, 56, NULL, 'PN-C')");
    executar(
        "INSERT INTO fiscal_lfrelestqvda (IDPROD, nVDA, SERIE_PECA, CTRL_INTERNO) VALUES "
        "(9001, 55, 'S1', 'C1'), (9002, 55, 'S2', 'C2')");
    plataforma::ui::ModeloGrade g;
    // Units are matched by sale and not by item, so each of the two items is paired with both
    // units of sale 55: 2 x 2 = 4 rows, ordered by item and then by unit.
    EXPECT_EQ(CARREGAR_GRADE_ITENS_COMERCIO(g, "700"), 4);  // a row per stock unit of each item's sale
    EXPECT_EQ(g.TextMatrix(0, 1), "IDpVDA");
    QStringList itens, unidades;
    for (int l = 1; l < g.Rows(); ++l) {
        itens << g.TextMatrix(l, 0);
        unidades << g.TextMatrix(l, 1) + "/" + g.TextMatrix(l, 6) + "/" + g.TextMatrix(l, 7);
    }
    EXPECT_EQ(itens, QStringList({"1", "1", "2", "2"}));
    EXPECT_EQ(unidades, QStringList({"9001/S1/C1", "9002/S2/C2", "9001/S1/C1", "9002/S2/C2"}));
    for (const char* rmx : {"701", "", "x"}) {
        // The message is announced before the call that raises it. It is expected anew in each
        // pass, for an unknown or blank protocol as well as for one whose sale has no stock unit.
        mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        EXPECT_EQ(CARREGAR_GRADE_ITENS_COMERCIO(g, QString::fromLatin1(rmx)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

TEST_F(NfeProprioSaida, TheProductReportPagesItsLinesAndClosesWithItsFooter)
{
    RelatorioProdutos r;
    r.empresa = "OFICINA MODELO LTDA";
    r.emitente = "OFICINA MODELO LTDA";
    r.NR_DF = "001234";
    r.dhEmi = "10/12/2026";
    r.NR_FISCAL = "567";
    r.tpNF = "1";
    r.protocolo = "700";
    struct Caso {
        int itens;
        int paginas;
        QStringList rodapes;  // the footer texts in page order
    };
    // Two limits compete here. The line count starts at 12 and grows by one per row, so 56 rows
    // reach 68 and the footer still fits, while 57 reach 69 and push it to a second page. The
    // paper holds 65 rows, so with 66 the page breaks among the items and carries the footer
    // RPROD.
    const Caso casos[] = {
        {0, 1, {"RELPROD"}},
        {2, 1, {"RELPROD"}},
        {56, 1, {"RELPROD"}},                    // line count 68: the footer right below
        {57, 2, {"RMX_ENVIO_SERV", "RELPROD"}},  // 69: the page padded and closed
        {65, 2, {"RMX_ENVIO_SERV", "RELPROD"}},
        // A4 holds 65 rows under the title block and the footer, one fewer than the line
        // count's 66: the 66th row starts the second page
        {66, 2, {"RPROD", "RELPROD"}},
        {67, 2, {"RPROD", "RELPROD"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        // Clearing the printers keeps the jobs of earlier cases out of the count, so exactly one
        // document must exist after the print.
        impressoras.limpar();
        plataforma::ui::ModeloGrade g;
        gradeItens(g, c.itens, false);
        IMPRIMIR_RELATORIO_PRODUTOS(r, g);
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const auto& d = impressoras.ultimo();
        EXPECT_EQ(d.paginas.front().formato.orientacao, plataforma::impressao::RETRATO);
        const auto ps = paginas(d);
        EXPECT_EQ(paginasNovas(d), c.paginas);
        EXPECT_EQ(d.paginas.size(), size_t(c.paginas));  // no line carried past a page's foot
        // A printed line is compared as text pieces led by their column, so "0:" pins the footer
        // to the left edge. The footer's name must end the line or be followed by a space, which
        // keeps a longer word with the same beginning from being counted.
        QStringList rodapes;
        for (const QStringList& p : ps)
            for (const QString& l : p)
                for (const char* t : {"RELPROD", "RMX_ENVIO_SERV", "RPROD"})
                    if (l.startsWith(QStringLiteral("0:%1 ").arg(t)) || l == QStringLiteral("0:%1").arg(t) ||
                        l.startsWith(QStringLiteral("0:%1 |").arg(t)))
                        rodapes << t;
        EXPECT_EQ(rodapes, c.rodapes);
        EXPECT_EQ(comTexto(ps, "PLACA MAE").size(), c.itens);
        EXPECT_EQ(comTexto(ps, "RMX .: 700").size(), 1);
        // The number is padded again for this heading: the record's 001234 becomes nine digits,
        // joined to the issue date by a hyphen.
        EXPECT_EQ(comTexto(ps, "Nota Fiscal : 000001234-10/12/2026").size(), 1);
    }
}

TEST_F(NfeProprioSaida, TheProductReportReadsEachGridLayoutByItsOwnColumns)
{
    RelatorioProdutos r;
    r.protocolo = "700";
    plataforma::ui::ModeloGrade g;
    gradeItens(g, 1, false);
    IMPRIMIR_RELATORIO_PRODUTOS(r, g);
    QStringList linha = comTexto(paginas(impressoras.ultimo()), "PLACA MAE");
    ASSERT_EQ(linha.size(), 1);
    // The number before each colon is the print column. The service order 451 is padded to six
    // digits, the name is cut after 40 characters with a mark, and grid column 9 is printed before
    // column 8.
    EXPECT_EQ(linha[0],
              "0: 1  | 6:000451 | 15:PLACA MAE MODELO COM NOME MUITO LONGO PA… | 73:PN-CLIENTE-00000001 | "
              "93:CTRLI-9 | 103:SN-0000000000099 | 130:LIBERADO PARA ENVIO");

    // the commerce grid has no service order nor item situation: CTRLI is its internal
    // control, the serial its part's serial
    r.comercio = true;
    // The same grid is refilled with the other layout, so column 7, which held service order 451,
    // now holds CI-77. Reading it with the shipment layout would print the internal control as a
    // service order.
    gradeItens(g, 1, true);
    IMPRIMIR_RELATORIO_PRODUTOS(r, g);
    linha = comTexto(paginas(impressoras.ultimo()), "PLACA MAE");
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0],
              "0: 1  | 15:PLACA MAE MODELO COM NOME MUITO LONGO PA… | 73:PN-CLIENTE-00000001 | "
              "93:CI-77 | 103:SERIE-PECA-0001");
}

// Each grid layout the product report reads, with a name and a part number longer than their
// columns: each cut there, and the cut marked.
TEST_F(NfeProprioSaida, TheProductReportCutsANameAndAPartNumberLongerThanTheirColumnsWithTheMark)
{
    const QString nome = QStringLiteral("PLACA MAE MODELO SERVIDOR COM NOME MUITO LONGO PARA A COLUNA");
    const QString pn = QStringLiteral("PN-CLIENTE-000000000000000000000000001");
    struct Caso {
        const char* layout;
        // Picks the layout on a fresh report record. The shipment case changes nothing because
        // that layout applies when no other is chosen.
        std::function<void(RelatorioProdutos&)> escolher;
        // These must agree with the layout picked by escolher. In the own column map the second
        // and third numbers, 10 and 8, are the columns of the name and the part number.
        int nome, pn;  // the grid's columns of the name and of the part number
    };
    const Caso casos[] = {
        {"shipment", [](RelatorioProdutos&) {}, 3, 4},
        {"commerce", [](RelatorioProdutos& r) { r.comercio = true; }, 3, 4},
        {"receipt protocol's sending", [](RelatorioProdutos& r) { r.recebimento = true; }, 10, 8},
        {"own column map", [](RelatorioProdutos& r) { r.colunas = fiscal::ColunasRelatorioProdutos{3, 10, 8, 4, 5, 7}; },
         10, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        RelatorioProdutos r;
        r.protocolo = "700";
        c.escolher(r);
        plataforma::ui::ModeloGrade g;
        g.setCols(19);
        g.setRows(2);
        g.setTextMatrix(1, 1, "1");
        g.setTextMatrix(1, c.nome, nome);
        g.setTextMatrix(1, c.pn, pn);
        IMPRIMIR_RELATORIO_PRODUTOS(r, g);
        // The line is found by the first ten characters of the name, which survive the cut at 40.
        const QStringList linha = comTexto(paginas(impressoras.ultimo()), nome.left(10));
        ASSERT_EQ(linha.size(), 1);
        // An empty result is the passing one; any other text would describe the cut at that
        // position. The name is checked at print column 15 with a width of 40, the part number at
        // column 73 with a width of 25.
        EXPECT_EQ(suporte::corteSemMarca(linha[0], 15, nome, 40), QString());
        EXPECT_EQ(suporte::corteSemMarca(linha[0], 73, pn, 25), QString());
    }
}

TEST_F(NfeProprioSaida, TheBilledItemsAreTheServiceOrdersOfTheLiveBillingRecords)
{
    using suporte::executar;
    // Both billing records hang on number 81, but 9002 has the status 'X' in its own table. Its
    // service order 14 must therefore not appear, although the link row and the order itself are
    // live.
    executar("INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (81, 9001, 'E'), (81, 9002, 'E')");
    executar(
        "INSERT INTO fatlog_arqrelfat (IDFat, vRECEITA, DT_EM, SPS, SIT_REG) VALUES "
        "(9001, 1234.5, '2026-12-10', 540, 'E'), (9002, 10, '2026-12-10', 540, 'X')");
    executar(
        "INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (9001, 11, 'E'), (9001, 12, 'E'), "
        "(9001, 13, 'E'), (9002, 14, 'E')");
    // Order 12 has a note number without a date, order 13 a date without a number and no outgoing
    // document. These gaps drive the empty and half-filled cells expected below.
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, CRS, NR_NFE, DT_NFE, NR_FISCAL, SERIE_PECA) VALUES "
        "(11, 300, 4321, '2026-11-30', 567, 'SN1'), (12, 300, 4321, NULL, 567, 'SN2'), "
        "(13, 300, NULL, '2026-11-30', NULL, 'SN3'), (14, 300, 4321, '2026-11-30', 567, 'SN4')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (700, 567, 'E')");
    executar("UPDATE fiscal_arqlf_nfe_proprio SET DT_EM = '2026-12-10' WHERE NR_FISCAL = 567");
    // the service orders' entry dates (order 12 has none)
    executar("INSERT INTO os (NR_OS, DT_EM) VALUES (11, '2026-11-28'), (12, NULL), (13, '2026-01-05')");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_ITENS_FATURADOS(g, "81"), 3);
    ASSERT_EQ(g.Cols(), 27);
    EXPECT_EQ(g.TextMatrix(0, 26), "STATUS DO PROCESSO");
    struct Linha {
        const char* idfat;
        const char* os;
        const char* valor;
        const char* notaEntrada;
        const char* rmx;
        const char* notaSaida;
        const char* entrada;  // day first, as the row's other dates
    };
    // The billing record's value is repeated on each of its orders, so this column must not be
    // added up. An inbound note without a number still shows its date behind the separator, while
    // one without a date gives an empty cell. Order 13 has no outgoing document and so shows
    // neither protocol nor outgoing note.
    const Linha esperadas[] = {
        {"9001", "11", "1.234,50", "000004321 - 30/11/2026", "RMX -> 700", "000001234-10/12/2026", "28/11/2026"},
        {"9001", "12", "1.234,50", "", "RMX -> 700", "000001234-10/12/2026", ""},  // no note date: empty
        {"9001", "13", "1.234,50", " - 30/11/2026", "", "", "05/01/2026"},
    };
    for (int l = 1; l <= 3; ++l) {
        const Linha& e = esperadas[l - 1];
        SCOPED_TRACE(l);
        EXPECT_EQ(g.TextMatrix(l, 0), e.idfat);
        EXPECT_EQ(g.TextMatrix(l, 1), e.os);
        EXPECT_EQ(g.TextMatrix(l, 5), e.valor);
        EXPECT_EQ(g.TextMatrix(l, 9), e.notaEntrada);
        EXPECT_EQ(g.TextMatrix(l, 18), e.rmx);
        EXPECT_EQ(g.TextMatrix(l, 20), e.notaSaida);
        EXPECT_EQ(g.TextMatrix(l, 12), e.entrada);
        EXPECT_EQ(g.TextMatrix(l, 10), "CLIENTE ALFA S/A");
        EXPECT_EQ(g.TextMatrix(l, 26), "NF-e AUTORIZADA");
    }
    for (const char* nr : {"", "0", "x"}) {
        EXPECT_EQ(CARREGAR_GRADE_ITENS_FATURADOS(g, QString::fromLatin1(nr)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

TEST_F(NfeProprioSaida, TheReferencesInItemOrderWithTheirNumberByKind)
{
    using suporte::executar;
    // Item 10 is stored first, and the result must run 1, 2, 3, 10; sorting the items as text
    // would put 10 right after 1. The row of document 568 must not show up in the list of 567.
    executar(
        "INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, CHAVE, cUF, UF, nNF, NUM_DOC, nECF, "
        "nCOO) VALUES "
        "(567, 10, 'nfp', NULL, 35, NULL, 77, NULL, NULL, NULL), "
        "(567, 2, 'NFe', '3526', NULL, 'SP', 5, 4321, NULL, NULL), "
        "(567, 1, 'refECF', NULL, 35, 'SP', NULL, NULL, 9, 123), "
        "(567, 3, NULL, NULL, NULL, NULL, 5, 6, 7, 8), "
        "(568, 1, 'NFe', 'X', 33, 'RJ', NULL, 1, NULL, NULL)");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_REFERENCIAS(g, "567"), 4);
    struct Linha {
        const char* item;
        const char* tipo;
        const char* uf;
        const char* numero;
        const char* coo;
    };
    // The kind chooses the source of the number: refECF takes nECF, NFe takes NUM_DOC (4321, not
    // the 5 in nNF), and nfp takes nNF. Without a kind the number stays empty, though all the
    // sources are filled. Item 1 has both state columns and shows the code 35; item 2 has no code
    // and shows SP.
    const Linha esperadas[] = {
        {"1", "refECF", "35", "9", "123"},
        {"2", "NFe", "SP", "4321", ""},
        {"3", "", "", "", ""},
        {"10", "nfp", "35", "77", ""},
    };
    for (int l = 1; l <= 4; ++l) {
        const Linha& e = esperadas[l - 1];
        SCOPED_TRACE(l);
        EXPECT_EQ(g.TextMatrix(l, 0), e.item);
        EXPECT_EQ(g.TextMatrix(l, 1), e.tipo);
        EXPECT_EQ(g.TextMatrix(l, 3), e.uf);
        EXPECT_EQ(g.TextMatrix(l, 8), e.numero);
        EXPECT_EQ(g.TextMatrix(l, 9), e.coo);
    }
}

TEST_F(NfeProprioSaida, TheFiscalBookEntriesShowTheDebitSideOfAnOutgoingDocument)
{
    using suporte::executar;
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, COD_ITEM) VALUES (8801, 'P-1', 'PLACA MAE', 'CI-1')");
    executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD) VALUES (567, 1, 8801)");
    // The item's key is read back after the insert and bound into the first entry below, which is
    // how that entry finds its item and the product name. It relies on the item just added having
    // the highest key.
    const long long idItem = suporte::consultar("SELECT MAX(IDpRNF) FROM fiscal_arqlf_relnota").campo(0).inteiro();
    // The amounts of the first entry are all different, so a cell reveals which column it was read
    // from: a 2 under the ICMS base can only be the debit side, a 1 only the credit side. Entry
    // 99999 points to no item, 99998 has the status 'X', and 99997 belongs to another document.
    executar(
        "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, vCONTABIL, vBC_CRED_ICMS, vBC_DEB_ICMS, "
        "vCRED_ICMS, vDEB_ICMS, pICMS, vBC_DEB_IPI, vDEB_IPI, vBC_CRED_PIS, vBC_DEB_PIS, vCRED_PIS, vDEB_PIS, "
        "SIT_REG) VALUES "
        "(?, 567, '5915', 1234.5, 1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 'E'), "
        "(99999, 567, '5949', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(99998, 567, '5949', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X'), "
        "(99997, 568, '5949', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E')",
        {idItem});
    struct Caso {
        const char* tpNF;
        QStringList icmsPis;  // BC ICMS, VL ICMS, BC PIS, VL PIS of the first entry
    };
    const Caso casos[] = {
        {"1", {"2,00", "4,00", "8,00", "10,00"}},
        {"0", {"1,00", "3,00", "7,00", "9,00"}},
        {"", {"1,00", "3,00", "7,00", "9,00"}},  // no direction: the credit side, never a failure
    };
    plataforma::ui::ModeloGrade g;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tpNF);
        // Two entries remain after the cancelled one and the other document's are left out. The
        // check is fatal because the cells of rows 1 and 2 are read next.
        ASSERT_EQ(CARREGAR_GRADE_LIVRO_FISCAL(g, "567", QString::fromLatin1(c.tpNF)), 2);
        EXPECT_EQ(QStringList({g.TextMatrix(1, 6), g.TextMatrix(1, 8), g.TextMatrix(1, 13), g.TextMatrix(1, 15)}),
                  c.icmsPis);
        EXPECT_EQ(g.TextMatrix(1, 0), "1");
        EXPECT_EQ(g.TextMatrix(1, 4), "PLACA MAE");
        EXPECT_EQ(g.TextMatrix(1, 5), "1.234,50");
        EXPECT_EQ(g.TextMatrix(1, 9), "5,00");  // IPI: always the debit side
        EXPECT_EQ(g.TextMatrix(1, 11), "6,00");
        EXPECT_EQ(g.TextMatrix(2, 0), "2");
        // An entry whose item is not found stays in the grid with this text, including its
        // trailing space, and its Null base is shown as an empty cell and not as zero.
        EXPECT_EQ(g.TextMatrix(2, 4), "NÃO LOCALIZADO ");
        EXPECT_EQ(g.TextMatrix(2, 6), "");
    }
    // an empty number lists nothing, never the entries of every document
    EXPECT_EQ(CARREGAR_GRADE_LIVRO_FISCAL(g, "", "1"), 0);
    EXPECT_EQ(g.Rows(), 1);
}

TEST_F(NfeProprioSaida, TheVolumesByPackingType)
{
    using suporte::executar;
    executar("INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete) VALUES (41, 567, 0)");
    executar("INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDtransp, IDtEMB) VALUES (51, 41, 2), (52, 41, 2)");
    // Three live seals are spread over the two volumes of transport 41, and the fourth has the
    // status 'X'. The grid lists one row per live seal, not per volume.
    executar(
        "INSERT INTO FISCAL_ARQLF_TRANSP_VOL_LACRES (IDlacre, IDvolume, VOL_TOTAL, VOL_NF, NR_LACRE, SIT_REG) "
        "VALUES (1, 51, 3, 1, 11, 'E'), (2, 51, 3, 2, 12, 'E'), (3, 52, 3, 3, 13, 'E'), "
        "(4, 52, 3, NULL, 14, 'X')");
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (IDpdRMX, RMX, ITEM, SUBITEM, OS_UTIL, nVDA, VOL_TOTAL, SIT_REG) VALUES "
        "(1, 700, 1, 0, 8101, 55, 1234, 'E'), (2, 700, 2, 0, 8102, 56, 12, 'E'), (3, 700, 3, 0, 8103, 57, 1, 'X')");
    struct Caso {
        fiscal::VolumesNFe v;
        const char* titulo;
        QStringList primeira;  // column 0 of the rows
        QStringList total;     // "VOL TOTAL"
    };
    // Packing type 2 reads the seals through the transport, so a transport of 0 lists nothing even
    // with a protocol given. The other types read the protocol's live items and ignore the
    // transport; the last value then decides whether the first column shows OS_UTIL (8101) or the
    // sale (55). Totals are padded to three digits: 12 becomes 012, 1234 stays.
    const Caso casos[] = {
        {{2, 41, "", ""}, "ITEM", {"1", "2", "3"}, {"003", "003", "003"}},
        {{2, 0, "700", ""}, "ITEM", {}, {}},
        {{0, 41, "700", "1"}, "OS UTIL", {"8101", "8102"}, {"1234", "012"}},
        {{1, 41, "700", "5"}, "OS UTIL", {"55", "56"}, {"1234", "012"}},
        {{0, 41, "", "1"}, "OS UTIL", {}, {}},
    };
    plataforma::ui::ModeloGrade g;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo + std::string(" ") + c.v.RMX.toStdString() + " " + std::to_string(c.v.IDTransp));
        EXPECT_EQ(CARREGAR_GRADE_VOLUMES(g, c.v), c.primeira.size());
        EXPECT_EQ(g.TextMatrix(0, 0), c.titulo);
        QStringList primeira, total;
        for (int l = 1; l < g.Rows(); ++l) {
            primeira << g.TextMatrix(l, 0);
            total << g.TextMatrix(l, 6);
        }
        EXPECT_EQ(primeira, c.primeira);
        EXPECT_EQ(total, c.total);
        if (!c.primeira.isEmpty()) {
            // The colour value has blue in its highest byte, so 0xFF0000 means blue here and not
            // red as in the usual web notation. It is checked where the grid has rows.
            EXPECT_EQ(g.ForeColor(), 0xFF0000);
        }  // blue
    }
}

TEST_F(NfeProprioSaida, TheProductionInputsByItemNumberAndTheLabourWithItsFixedTexts)
{
    using suporte::executar;
    executar(
        "INSERT INTO ind_insumos (NR_INS, NR_FISCAL, SIT_REG) VALUES (61, 569, 'E'), (62, 569, 'X'), (63, 567, 'E')");
    // The item numbers are stored as text, and the highest one first. Ordering them as text would
    // place '10' before '2'; the expected order 1, 2, 10 needs a numeric comparison across both
    // input records.
    executar(
        "INSERT INTO ind_insumos_arqpedido (NR_INS, Item, xProd, vUnCom, vProd) VALUES "
        "(61, '10', 'DEZ', 12.5, 1234.5), (61, '2', 'DOIS', NULL, NULL), (62, '1', 'UM', 1, 1)");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_INSUMOS(g, "569"), 3);
    ASSERT_EQ(g.Cols(), 43);
    EXPECT_EQ(g.TextMatrix(0, 0), "NR_INS");
    EXPECT_EQ(QStringList({g.TextMatrix(1, 2), g.TextMatrix(2, 2), g.TextMatrix(3, 2)}),
              QStringList({"UM", "DOIS", "DEZ"}));  // the cancelled record's item too
    // The unit price takes four decimals and the total two. A Null total, as on item 2, stays
    // empty and does not become zero.
    EXPECT_EQ(g.TextMatrix(3, 9), "12,5000");
    EXPECT_EQ(g.TextMatrix(3, 11), "1.234,50");
    EXPECT_EQ(g.TextMatrix(2, 11), "");

    // The labour record has the status 'X' and is still expected in the grid, so this list does
    // not filter by status.
    executar(
        "INSERT INTO ind_maodeobra (NR_IMO, NR_OP, NR_FISCAL, qCom, vUnCom, pICMS, SIT_REG) VALUES "
        "(71, 99, 569, 2, 12.5, 18, 'X')");
    EXPECT_EQ(CARREGAR_GRADE_MAO_DE_OBRA(g, "569"), 1);
    EXPECT_EQ(g.TextMatrix(0, 0), "NR_IMO");
    // Pairs of column and expected text. The unit price 12.5 appears in columns 9 and 10. Texts
    // such as 5.124 in column 39 or the 1 in column 23 come from no inserted value; the loader
    // supplies them itself.
    const std::pair<int, const char*> celulas[] = {{0, "71"},    {1, ""},       {9, "12,5000"}, {10, "12,5000"},
                                                   {14, "0,00"}, {15, "0,00"},  {17, "0,00"},   {22, "0"},
                                                   {23, "1"},    {25, "18,00"}, {39, "5.124"},  {11, ""}};
    for (auto [c, t] : celulas) EXPECT_EQ(g.TextMatrix(1, c), t) << c;
    EXPECT_EQ(g.TextMatrix(1, 4), g.TextMatrix(1, 6));
    EXPECT_EQ(CARREGAR_GRADE_MAO_DE_OBRA(g, "567"), 0);
    EXPECT_EQ(g.Rows(), 1);
}

TEST_F(NfeProprioSaida, TheFfdSheetPrintsTheDocumentBlocksAndPagesItsItems)
{
    // The order reference is left empty on purpose: the sheet must then leave out the whole ORDEM
    // DE COMPRA block, which is checked further down. The period 2612 is printed split as 26/12.
    RotulosNFe l = {{"LBLNR_DF", "001234"},  {"LBLdhEmi", "10/12/2026"}, {"LBLTpNf", "1"},
                    {"LBLNR_FISCAL", "567"}, {"LBLRMX", "700"},          {"LBLNR_FAT", "81"},
                    {"LBLnFat", "91"},       {"LBLNR_RECEITA", "501"},   {"LBLAAMM", "2612"},
                    {"LBLORDEMCOMPRA", ""},  {"LBLNR_CTRLS", ""},        {"LBLEMITENTE", "OFICINA MODELO LTDA"}};
    plataforma::ui::ModeloGrade pagamento, itens;
    // The payment grid is filled by the real loader, so the collection block is tested with the
    // two live instalments of receivable 501 and the exact column layout the screen uses.
    CARREGAR_GRADE_PARCELAS_NFE(pagamento, "501");
    struct Caso {
        int itens;
        int paginas;
    };
    // The identification and collection blocks leave the first A4 page room for 27 rows and the
    // closing lines, fewer than the line count's 56: the sheet breaks its pages where the paper
    // is full, and no line is ever carried past a page's foot.
    for (const Caso& c : {Caso{0, 1}, Caso{27, 1}, Caso{28, 2}, Caso{56, 2}, Caso{67, 2}, Caso{100, 3}}) {
        SCOPED_TRACE(c.itens);
        impressoras.limpar();
        // The same grid is resized for each case. The pairs 27 and 28 stand on both sides of the
        // first break, and 100 rows need a third page.
        gradeItens(itens, c.itens, false);
        IMPRIMIR_FFD_PROPRIO(l, "OFICINA MODELO LTDA", pagamento, itens);
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const auto ps = paginas(impressoras.ultimo());
        EXPECT_EQ(paginasNovas(impressoras.ultimo()), c.paginas);
        EXPECT_EQ(impressoras.ultimo().paginas.size(), size_t(c.paginas));
        EXPECT_EQ(comTexto(ps, "   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 001234  -  10/12/2026").size(), 1);
        EXPECT_EQ(comTexto(ps, "ANO/MES 26/12").size(), 1);
        EXPECT_EQ(comTexto(ps, "0:DPS-011-FFD-PROPRIO").size(), c.paginas);
        EXPECT_EQ(comTexto(ps, "PLACA MAE").size(), c.itens);
        EXPECT_EQ(comTexto(ps, "ORDEM DE COMPRA").size(), 0);
        // the collection block with the two live instalments
        EXPECT_EQ(comTexto(ps, "000000123-02/01/2024").size(), 2);
    }
}

TEST_F(NfeProprioSaida, TheFaefSheetSettlesTheEntriesAsDebitOfAnOutgoingDocument)
{
    using suporte::executar;
    // Freight and the ICMS base become Null and the ICMS total becomes a real zero. The sheet has
    // to print a zero for all three and must not leave the Null ones blank.
    executar("UPDATE fiscal_arqlf SET vTotFrete = NULL, vTotBCICMS = NULL, vTotICMS = 0 WHERE NR_FISCAL = 567");
    // an item of a registered product: the sheet names the product by its code and the item's own
    executar("INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO) VALUES (8802, 'P-2', 'FONTE ATX')");
    executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, cProd) VALUES (567, 1, 8802, 'ITEM-77')");
    // The entry with the status 'X' holds 99 in each tax, so including it by mistake would visibly
    // change each sum. The Null IPI of the second entry must count as zero and not turn the total
    // into Null.
    executar(
        "INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, VL_ICMS, VL_IPI, VL_PIS, VL_COFINS, SIT_REG) VALUES "
        "(1, 567, 200, 10, 20.5, 100, 'E'), (2, 567, 16, NULL, 3.26, 9.44, 'E'), (3, 567, 99, 99, 99, 99, 'X')");
    RotulosNFe l = {{"LBLNR_DF", "001234"}, {"LBLTpNf", "1"},  {"LBLNR_FISCAL", "567"},
                    {"LBLRMX", "700"},      {"LBLnAEF", "31"}, {"LBLAAMM", "2612"}};
    IMPRIMIR_FAEF(l, "OFICINA MODELO LTDA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    EXPECT_TRUE(d.encerrado);
    EXPECT_EQ(d.paginas.front().formato.orientacao, plataforma::impressao::PAISAGEM);
    const auto ps = paginas(d);
    EXPECT_EQ(comTexto(ps, "Nr Fiscal .:567        RMX .: 700").size(), 1);
    const QStringList item = comTexto(ps, "27:ITEM-77");
    ASSERT_EQ(item.size(), 1);
    // Column 17 holds the registered product's code and column 27 the item's own code, so both
    // stay readable when they differ.
    EXPECT_TRUE(item[0].contains("17:P-2 | 27:ITEM-77 | 50:FONTE ATX")) << item[0].toStdString();
    EXPECT_EQ(comTexto(ps, "0:Frete.:0,00").size(), 1);
    EXPECT_EQ(comTexto(ps, "BC ICM.:0,00").size(), 1);
    EXPECT_EQ(comTexto(ps, "ICMS.:0").size(), 1);
    EXPECT_EQ(comTexto(ps, "40:DEBITO").size(), 1);
    const QStringList somas = comTexto(ps, "ICMS .: ");
    ASSERT_EQ(somas.size(), 1);
    // Sums of the two live entries: ICMS 200 + 16 = 216,00, IPI 10 with a Null = 10,00, PIS 20.5 +
    // 3.26 = 23,76 and COFINS 100 + 9.44 = 109,44.
    EXPECT_EQ(somas[0], "0:ICMS .:  | 10:216,00 | 35:IPI .: 10,00 | 70:PIS .: 23,76 | 105:COFINS .:  | 117:109,44");
    EXPECT_EQ(comTexto(ps, "0:FarlfDet01").size(), 1);

    // no direction reads as a credit; no fiscal number closes the job with its footer
    impressoras.limpar();
    // Two labels of the earlier run are emptied and the rest kept. With no fiscal number there are
    // no entries to add up, yet the job must still be closed and carry its footer once.
    l["LBLTpNf"] = "";
    l["LBLNR_FISCAL"] = "";
    IMPRIMIR_FAEF(l, "OFICINA MODELO LTDA");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_TRUE(impressoras.ultimo().encerrado);
    EXPECT_EQ(comTexto(paginas(impressoras.ultimo()), "0:FarlfDet01").size(), 1);
}
