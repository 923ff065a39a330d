// The service invoices' records and grids: what each label and cell of an own and of a
// supplier's NFS-e reads, the keys that read nothing, and the rows each grid lists.

#include "support/oficina_docfiscal.h"
#include "support/oficina_nfse.h"
#include "support/suporte.h"

#include "fiscal/grades_nfse.h"
#include "fiscal/nfse_detalhe.h"

#include "services/grades_pagamento.h"

#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"

using namespace fiscal;

namespace {

// Checks what a reader sees of own and supplier service invoices, using records loaded by the two
// oficina calls in SetUp. A record test reads an invoice by its text key into an optional, lets
// the MOSTRAR function write it into a map from label name to text, and compares that map with a
// table. A grid test loads a ModeloGrade and checks its rows and cells, where row 0 holds the
// headers. Keys that are malformed or name nothing live must give an empty optional or a grid with
// headers alone.
class NfseDetalhe : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregarDocFiscal();
        oficina::carregarNfse();
    }

    // Reads and shows an own invoice in one step. ASSERT_TRUE can't be used in a function that
    // returns a value, so a failed read is recorded with EXPECT_TRUE, the dereference is guarded,
    // and the caller gets an empty map.
    static RotulosNFe propria(const char* pr)
    {
        RotulosNFe l;
        const auto r = LER_NFSE_PROPRIA(QString::fromLatin1(pr));
        EXPECT_TRUE(r.has_value()) << pr;
        if (r) MOSTRAR_REGISTRO_NFSE_PROPRIA(*r, l);
        return l;
    }

    // Starts at row 1 to leave out the header; blank spacer rows are kept as empty strings.
    static QStringList coluna(const plataforma::ui::ModeloGrade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
};

// texto is UTF-8, as it may hold accented letters, and has to be converted with fromUtf8 before
// comparing.
struct Esperado {
    const char* rotulo;
    const char* texto;
};

TEST_F(NfseDetalhe, TheOwnInvoiceShowsItsRecordBillingAndReceivable)
{
    const RotulosNFe l = propria("81");
    // The labels don't share one number format: LBLvPag reads 1.234,50 while LBLvTroco reads
    // 1234.50 and LBLvDesc 0.00. The expected texts fix this label by label. The net value equals
    // the service value of 1.234,50 here, with the ISS of 61,73 not taken off.
    const Esperado esperados[] = {
        {"LBLPR_NFSe", "81"},
        {"LBLFC_DT_HR_EM", "SUP ANA - 01/12/2026 - 10:11:12"},
        {"LBLNR_NFSe", "345"},
        {"LBLDT_NFSe", "02/12/2026"},
        {"LBLSERIE", "A1"},
        {"LBLRPS", "61"},
        {"LBLIDtRPS", "1"},
        {"CMBTIPO_RPS", "RPS-MISTO"},
        {"LBLcNopServ", "7"},
        {"CMBNATUREZANFSE", "TRIBUTACAO NO MUNICIPIO"},
        {"CMBOBRA", ""},
        {"TXTDESCRICAO_SERVICO", "TROCA DE TELA D'AGUA"},
        {"LBLNR_NFFAT", "000000123"},
        {"LBLDT_NFFAT", "01/12/2026"},
        {"LBLnFat", "8100"},
        {"LBLNR_FAT", "900"},  // the live link's record
        {"LBLIDtFAT", "2"},
        {"LBLTIPO_FAT", "FATURAMENTO SERVIÇO"},
        {"LBLvTotServ", "1.234,50"},
        {"LBLvTotVda", "0,00"},
        {"LBLvTotSEGURO", "0,00"},  // Null
        {"LBLNR_RECEITA", "9100"},
        {"LBLDESTINATARIO", "CLIENTE ALFA S/A"},
        {"LBLcMO", "1"},
        {"LBLMOEDA_ORIGINAL", "REAL"},
        {"LBLSIGLA_VDA", "R$"},  // the currency has no symbol
        {"LBLSIGLA_SERV", "R$"},
        {"LBLvOrig", "1.234,50"},
        {"LBLvDesc", "0.00"},
        {"LBLvPag", "1.234,50"},
        {"LBLvTroco", "1234.50"},
        {"LBLfOpfi", "2"},
        {"LBLFORMA_OPFI", "A PRAZO"},
        {"LBLTOpfi", "2"},
        {"LBLTIPO_OPFI", "PARCELADO"},
        {"LBLOPERACAO_FINANCEIRA", "BOLETO"},
        {"LBLTPAR", "4"},
        {"LBLPRAZO_OPFI", "30/60/90/120"},
        {"LBLDT_VCTO", "15/01/2027"},
        {"LBLvSERVICO", "1.234,50"},  // the billing total
        {"LBLvTotIss", "61,73"},
        {"LBLvTotISSRet", "0,00"},
        {"LBLvRETENCAOFEDERAL", "0,00"},
        {"LBLvLIQUIDO", "1.234,50"},
        {"LBLSTATUS_MERIDANO", "NFSE EMITIDA"},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << e.rotulo;
}

TEST_F(NfseDetalhe, AnInvoiceWithoutBillingShowsTheNullTexts)
{
    const RotulosNFe l = propria("82");
    // A missing value has no single text: LBLvOrig becomes empty, LBLvTotServ 0,00, LBLvDesc 0.00
    // and LBLTPAR 1. Changing a shared conversion for one label can therefore break another.
    const Esperado esperados[] = {
        {"LBLnFat", "8200"},
        {"LBLNR_FAT", ""},
        {"LBLNR_RECEITA", ""},
        {"LBLvTotServ", "0,00"},
        {"LBLvTotReceita", "0,00"},
        {"LBLvOrig", ""},
        {"LBLvLiq", ""},
        {"LBLvPag", ""},
        {"LBLvDesc", "0.00"},
        {"LBLvTroco", "0.00"},
        {"LBLTPAR", "1"},
        {"LBLvLIQUIDO", "0,00"},
        {"LBLFC_DT_HR_EM", "SUP ANA - 03/12/2026 - 09:00:00"},
        {"CMBTIPO_RPS", ""},
        {"TXTDESCRICAO_SERVICO", ""},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << e.rotulo;
    // without a currency or payment form the symbols and the operation type stay as they were
    for (const char* n : {"LBLSIGLA_VDA", "LBLSIGLA_SERV", "LBLTOpfi"}) EXPECT_FALSE(l.contains(n)) << n;
}

TEST_F(NfseDetalhe, KeysThatNameNoLiveInvoiceReadNothing)
{
    // 99 and 93 are well-formed numbers without a live invoice; the others aren't plain digits.
    // "1e2" guards against a lenient conversion that would read it as 100.
    for (const char* k : {"99", "93", "12A", "", " ", "1e2"}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(LER_NFSE_PROPRIA(QString::fromLatin1(k)).has_value());
        EXPECT_FALSE(LER_NFSE_TERCEIRO(QString::fromLatin1(k)).has_value());
    }
}

TEST_F(NfseDetalhe, TheSupplierInvoiceShowsItsPayableAndIssuer)
{
    const auto r = LER_NFSE_TERCEIRO(QStringLiteral("92"));
    // Stops the test here, since the record is dereferenced below.
    ASSERT_TRUE(r.has_value());
    RotulosNFe l;
    MOSTRAR_REGISTRO_NFSE_TERCEIRO(*r, l);
    // Here the ISS does come off: 1.500,00 less 90,00 gives an LBLvLIQUIDO of 1.410,00, while the
    // payable's own LBLvLiq stays at 1.500,00. The issue stamp also differs from the own
    // invoice's, with no spaces around the dash before the time.
    const Esperado esperados[] = {
        {"LBLFCDTHR_EMISSAO", "SUP ANA - 01/12/2026-10:11:12"},
        {"LBLIDtRS", "4"},
        {"LBLTIPO_RS_Emit", "FORNECEDOR"},
        {"LBLCRS", "402"},
        {"LBLEMITENTE", "OFICINA BETA"},
        {"LBLOCF", ""},
        {"LBLCCSP", ""},
        {"LBLNOME_CCSP", ""},
        {"LBLNR_DESPESA", "920"},
        {"LBLvOrig", "1.500,00"},
        {"LBLvDesc", "0.00"},
        {"LBLvLiq", "1.500,00"},
        {"LBLvPag", ""},
        {"LBLvTroco", "0.00"},
        {"LBLvDESPESA", "1.500,00"},
        {"LBLMOEDA_ORIGINAL", "REAL"},
        {"LBLFORMA_OPFI", "A PRAZO"},
        {"LBLTIPO_OPFI", "PARCELADO"},
        {"LBLOPERACAO_FINANCEIRA", "CARTAO"},
        {"LBLTPAR", "3"},
        {"LBLPRAZO_OPFI", ""},
        {"LBLNR_NFSe", "4455"},
        {"LBLDT_NFSe", "01/12/2026"},
        {"LBLRPS", "T9"},  // no RPS row: its own columns are empty
        {"LBLSERIE", ""},
        {"CMBTIPO_RPS", ""},
        {"TXTDESCRICAO_SERVICO", ""},
        {"LBLvSERVICO", "1.500,00"},
        {"LBLvTotIss", "90,00"},
        {"LBLpISS", "0,00"},
        {"LBLvLIQUIDO", "1.410,00"},
        {"LBLSTATUS_MERIDANO", "NFSE RECEBIDA"},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << e.rotulo;
    EXPECT_FALSE(l.contains("LBLcListObra"));
}

TEST_F(NfseDetalhe, TheBillingGridListsTheLiveLinksNumbered)
{
    plataforma::ui::ModeloGrade g;
    // The returned count leaves out the header, so 1 goes with two grid rows.
    EXPECT_EQ(CARREGAR_GRADE_FATURAMENTO_NFSE(g, "8100"), 1);
    ASSERT_EQ(g.Cols(), 27);
    EXPECT_EQ(g.TextMatrix(0, 26), "STATUS DO PROCESSO");
    ASSERT_EQ(g.Rows(), 2);
    const QStringList linha = {"1", "900", "01/12/2026", "CLIENTE ALFA S/A"};
    for (int c = 0; c < linha.size(); ++c) EXPECT_EQ(g.TextMatrix(1, c), linha[c]);
    EXPECT_EQ(g.TextMatrix(1, 11), "1.234,50");
    EXPECT_EQ(g.TextMatrix(1, 18), "567");
    EXPECT_EQ(g.TextMatrix(1, 19), "000001234");
    EXPECT_EQ(g.TextMatrix(1, 26), "FATURADO");
    EXPECT_EQ(G_QTDE_LINHAS, 1);
    // only a cancelled link, no key, a key that is no number: the headers alone
    for (const char* k : {"8200", "", "8A"}) {
        SCOPED_TRACE(k);
        // The grid still holds the row of 8100 at the first pass, so a row count of 1 also proves
        // that a load clears what was there.
        EXPECT_EQ(CARREGAR_GRADE_FATURAMENTO_NFSE(g, QString::fromLatin1(k)), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

TEST_F(NfseDetalhe, TheInstalmentsStandInOrderWithOrWithoutARowBetween)
{
    plataforma::ui::ModeloGrade g;
    struct Caso {
        // Asks for a blank row between instalments. The four then fill rows 1 to 7 instead of 1 to
        // 4, but the returned count stays 4, so it can't serve as the index of the last row;
        // ultima is taken from Rows() for that reason.
        bool entre;
        QStringList numeros;
    };
    const Caso casos[] = {
        {true, {"001", "", "002", "", "003", "", "004"}},
        {false, {"001", "002", "003", "004"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entre);
        EXPECT_EQ(CARREGAR_GRADE_FATURAS_RECEITA(g, "9100", c.entre), 4);
        ASSERT_EQ(g.Cols(), 13);
        EXPECT_EQ(coluna(g, 0), c.numeros);
        const int ultima = g.Rows() - 1;
        EXPECT_EQ(g.TextMatrix(1, 1), "1");
        EXPECT_EQ(g.TextMatrix(1, 3), "15/01/2027");
        EXPECT_EQ(g.TextMatrix(1, 4), "411.50");
        EXPECT_EQ(g.TextMatrix(1, 5), "BOLETO");
        EXPECT_EQ(g.TextMatrix(1, 6), "7701");
        EXPECT_EQ(g.TextMatrix(1, 7), "1");
        EXPECT_EQ(g.TextMatrix(ultima, 6), "7705");  // the cancelled 7704 is not listed
        EXPECT_EQ(g.TextMatrix(ultima, 4), "0,00");
    }
    for (const char* k : {"", "0", "9x"}) {
        // "0" is a valid number, yet it is treated like an empty key.
        EXPECT_EQ(CARREGAR_GRADE_FATURAS_RECEITA(g, QString::fromLatin1(k), true), 0);
        EXPECT_EQ(g.Rows(), 1);
    }
}

TEST_F(NfseDetalhe, ThePayablesPaymentsListEachDuplicateOnceTwoRowsApart)
{
    plataforma::ui::ModeloGrade g;
    services::CARREGAR_GRADE_PAGAMENTO_DESPESA(g, "920");
    ASSERT_EQ(g.Cols(), 4);
    // the first duplicate was paid with two cards: still one payment
    ASSERT_EQ(g.Rows(), 4);
    const QStringList primeira = {"03", "750,00", "1", "0,00"};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(1, c), primeira[c]);
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    EXPECT_EQ(g.TextMatrix(3, 1), "700,00");
    for (const char* k : {"", "0", "92O"}) {
        // This loader's result isn't used, so the row count alone shows that nothing was listed.
        // The last key ends in the letter O, not a zero.
        services::CARREGAR_GRADE_PAGAMENTO_DESPESA(g, QString::fromLatin1(k));
        EXPECT_EQ(g.Rows(), 1) << k;
    }
}

TEST_F(NfseDetalhe, TheExternalRepairOfAPayableWarnsOncePerMissingRecord)
{
    plataforma::ui::ModeloGrade g;
    // Must be registered before the load, which shows the box while it runs; consumido then
    // confirms that it really appeared.
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                      plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    // A missing linked record brings the warning but doesn't drop the line: the count is still 1
    // and the remittance cell stays empty.
    EXPECT_EQ(CARREGAR_GRADE_CTRLEPF_DESPESA(g, "920"), 1);
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(g.Cols(), 26);
    ASSERT_EQ(g.Rows(), 2);  // the cancelled relation to 3102 is not read
    EXPECT_EQ(g.TextMatrix(1, 0), "3101");
    EXPECT_EQ(g.TextMatrix(1, 1), "5001");
    EXPECT_EQ(g.TextMatrix(1, 5), "1.234,50");
    EXPECT_EQ(g.TextMatrix(1, 6), "SN5001");
    EXPECT_EQ(g.TextMatrix(1, 7), "CI-5001");
    EXPECT_EQ(g.TextMatrix(1, 17), "20/11/2026");
    EXPECT_EQ(g.TextMatrix(1, 18), "");  // no remittance
    EXPECT_EQ(g.TextMatrix(1, 25), "EM REPARO EXTERNO");
    for (const char* k : {"", "0", "9 20"}) {
        EXPECT_EQ(CARREGAR_GRADE_CTRLEPF_DESPESA(g, QString::fromLatin1(k)), 0);
        EXPECT_EQ(g.Rows(), 1) << k;
    }
}

}  // namespace
