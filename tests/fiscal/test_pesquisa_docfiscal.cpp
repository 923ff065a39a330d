// The readers of the fiscal lookups: the document list of the fiscal document search and its
// access-key lookup, the NCM classifications, and the party record of the fiscal party detail,
// on the rows of support/oficina_docfiscal.

#include "support/oficina_docfiscal.h"
#include "support/suporte.h"

#include "fiscal/ncm.h"
#include "fiscal/pesquisa_docfiscal.h"
#include "fiscal/razao_fiscal.h"

#include "platform/globais.h"

using namespace fiscal;

namespace {

// Runs the fiscal lookups against a small set of seeded rows and compares what they return, cell
// by cell or by document number. The tests start from the fixture's ready filter or from a plain
// code, call one lookup and check its list, its optional result or its record. Several tests
// insert or update rows halfway through, so their later checks depend on the earlier statements
// and can't be reordered freely. Document numbers, dates and texts in the expectations come from
// the seeded rows, and changing those rows changes the expected lists here.
class PesquisaDocFiscal : public suporte::Teste {
protected:
    // The base fixture is set up before the fiscal rows are loaded, because the load needs the
    // environment the base prepares. GoogleTest calls this ahead of each test.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregarDocFiscal();
    }
    // Starting filter for the document list: own issuer, outgoing, model 55, normal emission,
    // ordered by fiscal number. It is returned by value, so a test can change its copy without
    // touching the next one.
    static FiltroDocumentosFiscais proprias()
    {
        FiltroDocumentosFiscais f;
        f.IDmDF = "55";
        f.IDF_EM = "0";
        f.tpNF = "1";
        f.tpEmis = "1";
        f.ordem = "Nr Fiscal";
        return f;
    }
    // Takes cell c of each listed row in the order of the list, so a comparison checks the sorting
    // as well as the selection. The index must lie within the fifteen cells, 0 to 14.
    static QStringList coluna(const std::vector<DocumentoListado>& linhas, int c)
    {
        QStringList r;
        for (const DocumentoListado& l : linhas) r << l.celulas[c];
        return r;
    }
};

TEST_F(PesquisaDocFiscal, TheFiltersNarrowTheLiveDocuments)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroDocumentosFiscais&)> filtro;
        QStringList esperados;
    };
    // Each case changes the starting filter through its function and names the documents expected,
    // in list order. An empty function therefore shows what the starting filter alone selects.
    const Caso casos[] = {
        {"own outgoing, live only", [](FiltroDocumentosFiscais&) {}, {"567", "568", "570", "572"}},
        {"a party type and code",
         [](FiltroDocumentosFiscais& f) { f.razaoEscolhida = true, f.IDtRS = "1", f.CRS = "300"; },
         {"567", "568", "570"}},
        {"no party name: the party labels are not read",
         [](FiltroDocumentosFiscais& f) { f.IDtRS = "4", f.CRS = "300"; },
         {"567", "568", "570", "572"}},
        {"headquarters and branches: the headquarters code",
         [](FiltroDocumentosFiscais& f) {
             // With matrizFilial set, the code in CMZ decides and CRS no longer does: 301 gives
             // 572, while 300 without the flag gave 567, 568 and 570.
             f.razaoEscolhida = true, f.IDtRS = "1", f.CRS = "300", f.CMZ = "301", f.matrizFilial = true;
         },
         {"572"}},
        {"issue date of a day",
         [](FiltroDocumentosFiscais& f) {
             // modoData tells how data is to be read: a full day here, a month and year as in
             // 11/2026, or a year alone.
             f.filtroData = "Data Emissão", f.modoData = "DIA/MES/ANO", f.data = "10/12/2026";
         },
         {"567"}},
        {"NF-e date, month and year",
         [](FiltroDocumentosFiscais& f) { f.filtroData = "Data NFE", f.modoData = "MES/ANO", f.data = "11/2026"; },
         {"570"}},
        {"due dates of a period, both limits in",
         [](FiltroDocumentosFiscais& f) {
             // The period mode takes its limits from dataInicio and dataFim, not from data.
             f.filtroData = "Data Vencto", f.modoData = "PERIODO", f.dataInicio = "04/01/2027",
             f.dataFim = "09/01/2027";
         },
         {"567", "568"}},
        {"a date kind without a column adds nothing",
         [](FiltroDocumentosFiscais& f) { f.filtroData = "Data Pagto", f.modoData = "ANO", f.data = "1999"; },
         {"567", "568", "570", "572"}},
        {"an access key", [](FiltroDocumentosFiscais& f) { f.CHAVE = oficina::CHAVE_567; }, {"567"}},
        {"an NF-e number", [](FiltroDocumentosFiscais& f) { f.NR_DF = "1235"; }, {"568"}},
        {"destination", [](FiltroDocumentosFiscais& f) { f.idDest = "2"; }, {"572"}},
        {"nature, pre-note, operation, situation, status",
         [](FiltroDocumentosFiscais& f) {
             // The four starting documents carry these five codes, so joining the conditions must
             // leave the list as it was.
             f.CNOP = "5915", f.PRNF = "16", f.OFE = "20", f.IDsitdf = "1", f.SPS = "540";
         },
         {"567", "568", "570", "572"}},
        {"a code that is no number matches nothing", [](FiltroDocumentosFiscais& f) { f.PRNF = "abc"; }, {}},
        {"inbound", [](FiltroDocumentosFiscais& f) { f.tpNF = "0"; }, {"580"}},
        {"received", [](FiltroDocumentosFiscais& f) { f.IDF_EM = "1"; }, {"590", "591", "592"}},
        {"order by party code, then fiscal number",
         [](FiltroDocumentosFiscais& f) { f.IDF_EM = "1", f.ordem = "Razão Social"; },
         {"590", "592", "591"}},
        {"order by NF-e date",
         [](FiltroDocumentosFiscais& f) { f.ordem = "Data Nota Fiscal"; },
         {"570", "568", "567", "572"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh filter for each case keeps the settings of one from leaking into the next.
        FiltroDocumentosFiscais f = proprias();
        c.filtro(f);
        // Cell 0 holds the fiscal number as text, which is why the expected values are strings.
        EXPECT_EQ(coluna(LISTAR_DOCUMENTOS_FISCAIS(f), 0), c.esperados);
    }
}

TEST_F(PesquisaDocFiscal, EachDocumentFillsTheFifteenCellsOfItsRow)
{
    // Document 573 has party type 2, no date and no NF-e record. Its number sorts after 572, so it
    // becomes row 4 of the list.
    suporte::executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, DT_EM, tpEmis, SIT_REG) VALUES "
        "(573, 1, 0, 55, 2, 300, NULL, '1', 'E')");
    FiltroDocumentosFiscais f = proprias();
    const auto linhas = LISTAR_DOCUMENTOS_FISCAIS(f);
    // The four seeded documents plus 573. The assertion stops the test before linhas[4] could be
    // read outside the list.
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0].NR_FISCAL, 567);
    // The cells are display texts: the NF-e number is padded to nine digits, dates read
    // day/month/year, and amounts use a point for thousands and a comma for decimals, as in
    // 1.500,50.
    EXPECT_EQ(linhas[0].celulas,
              (QStringList{"567", "10/12/2026", "CLIENTE", "CLIENTE ALFA S/A", "000001234", "10/12/2026",
                           "REMESSA PARA CONSERTO", "1.500,50", "1.600,00", QStringLiteral("PRENOTA DE SERVIÇO SAIDA"),
                           "CONSERTO", QStringLiteral("1-Operação interna"), "DOCUMENTO REGULAR", "1-NF-e normal",
                           QStringLiteral("1-Emissão normal")}));
    // a party type other than 1 and 4 has no name here; a document without its NF-e record and
    // without a date leaves those cells empty
    EXPECT_EQ(linhas[4].celulas[3], QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO"));
    EXPECT_EQ(linhas[4].celulas[1], "");
    EXPECT_EQ(linhas[4].celulas[4], "");
    // another model: the NF-e code texts stay empty
    suporte::executar("UPDATE fiscal_arqlf SET IDmDF = 3 WHERE NR_FISCAL = 567");
    // The filter has to follow the row to model 3, otherwise 567 would drop out of the list.
    f.IDmDF = "3";
    const auto avulsas = LISTAR_DOCUMENTOS_FISCAIS(f);
    ASSERT_EQ(avulsas.size(), 1u);
    EXPECT_EQ(avulsas[0].celulas[11], QStringLiteral("1-Operação interna"));
    // mid(12) takes the last three cells, 12 to 14. Cell 11, the destination, is filled for this
    // model too.
    EXPECT_EQ(avulsas[0].celulas.mid(12), (QStringList{"", "", ""}));
    // Model 55 is put back because the count of nine further down includes 567.
    suporte::executar("UPDATE fiscal_arqlf SET IDmDF = 55 WHERE NR_FISCAL = 567");
    // the received document's party name comes from the suppliers
    f = proprias();
    f.IDF_EM = "1";
    // Row 0 is document 590, the lowest number among the received ones.
    EXPECT_EQ(LISTAR_DOCUMENTOS_FISCAIS(f)[0].celulas[3], "FORNECEDOR UM LTDA");
    // without an issuer the NF-e records are not read
    f.IDF_EM = "";
    f.tpNF = "";
    const auto todas = LISTAR_DOCUMENTOS_FISCAIS(f);
    // Issuer and direction are now open, while model 55 still applies: 567, 568, 570, 572 and 573,
    // inbound 580, and received 590, 591 and 592 make nine.
    EXPECT_EQ(todas.size(), 9u);
    for (const DocumentoListado& l : todas) EXPECT_EQ(l.celulas[4], "") << l.NR_FISCAL;
}

TEST_F(PesquisaDocFiscal, AnAccessKeyNamesOneDocumentOfItsIssuerAndModel)
{
    // The received document's key is stored in a table of its own, tied to document 590 through
    // IDdDFe 9590.
    suporte::executar("INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE) VALUES (9590, 'CHAVE-TERCEIRO')");
    // The issuer may be empty and the key is still found, but a stated issuer or model must agree
    // with the document. The direction is an output: 580 comes back as inbound. A key made of
    // quotes and an OR is compared as one text and finds nothing.
    struct Caso {
        const char* emissor;
        const char* modelo;
        QString chave;
        long long nrFiscal;  // 0: none
        const char* tpNF;
    } casos[] = {
        {"0", "55", oficina::CHAVE_567, 567, "1"}, {"0", "55", oficina::CHAVE_580, 580, "0"},
        {"", "55", oficina::CHAVE_567, 567, "1"},  {"1", "55", "CHAVE-TERCEIRO", 590, "1"},
        {"1", "55", oficina::CHAVE_567, 0, ""},    {"0", "3", oficina::CHAVE_567, 0, ""},
        {"0", "x", oficina::CHAVE_567, 0, ""},     {"0", "55", "' OR '1'='1", 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave.toStdString());
        const auto d = BUSCAR_NR_FISCAL_POR_CHAVE(c.emissor, c.modelo, c.chave);
        if (!c.nrFiscal) {
            EXPECT_FALSE(d);
            continue;
        }
        // The result must hold a document before its fields are read; cases expecting none have
        // already left the loop.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->NR_FISCAL, c.nrFiscal);
        EXPECT_EQ(d->tpNF, c.tpNF);
    }
}

TEST_F(PesquisaDocFiscal, NcmClassificationsByCodeAndByDescription)
{
    // Joins code and EX with a slash, so rows of one NCM stay distinct: 85171231/ has no EX and
    // 85171231/02 has one.
    auto codigos = [](const std::vector<ClasseFiscal>& l) {
        QStringList r;
        for (const ClasseFiscal& c : l) r << c.NCM + "/" + c.EX;
        return r;
    };
    const auto c = BUSCAR_CLASSE_FISCAL("84713012");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NOME_CLASSEFISCAL, "MAQUINAS PORTATEIS");
    EXPECT_EQ(c->EX, "01");
    // the code as typed: no zeros added, no prefix match
    EXPECT_FALSE(BUSCAR_CLASSE_FISCAL("0101"));
    EXPECT_FALSE(BUSCAR_CLASSE_FISCAL("8471301"));
    // of a code's rows the one without EX-TIPI comes first
    EXPECT_EQ(BUSCAR_CLASSE_FISCAL("85171231")->EX, "");
    // The genre is the code's first two digits written as a number, so 01 loses its zero and
    // becomes 1.
    EXPECT_EQ(GENERO_NCM("01012100"), "1");
    EXPECT_EQ(GENERO_NCM("84713012"), "84");

    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("PORTATEIS", PosicaoTexto::QualquerParte)), QStringList{"84713012/01"});
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("CAVA", PosicaoTexto::Comeco)), QStringList{"01012100/"});
    // CAVA starts a description but ends none, so the same text finds a row with Comeco and
    // nothing with Fim.
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("CAVA", PosicaoTexto::Fim)), QStringList{});
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("DIGITAIS", PosicaoTexto::Fim)),
              (QStringList{"85171231/", "85171231/02"}));
    // An empty text with Todas lists the whole table: one row each for 01012100 and 84713012, two
    // for 85171231.
    EXPECT_EQ(LISTAR_CLASSES_FISCAIS("", PosicaoTexto::Todas).size(), 4u);
    // the wildcards typed are characters to find
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("%", PosicaoTexto::QualquerParte)),
              (QStringList{"85171231/", "85171231/02"}));
    // As a LIKE wildcard the underscore would match any character and list each row that has a
    // description. Taken literally it matches none.
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("_", PosicaoTexto::QualquerParte)), QStringList{});
    EXPECT_EQ(codigos(LISTAR_CLASSES_FISCAIS("\\", PosicaoTexto::QualquerParte)), QStringList{});
}

TEST_F(PesquisaDocFiscal, EveryPartyTypeOfTheDetailReadsItsTable)
{
    for (int tipo = 1; tipo <= 49; ++tipo) {
        SCOPED_TRACE(tipo);
        const TipoRazaoFiscal* t = TIPO_RAZAO_FISCAL(QString::number(tipo));
        ASSERT_TRUE(t);
        // A code no party has lets each type's read run without a seeded row for it; the answer
        // must be an empty result.
        EXPECT_FALSE(LER_RAZAO_FISCAL(QString::number(tipo), "999999"));
    }
    // The type is matched as exact text, so a leading blank or a trailing letter is refused just
    // like 0 and 50, the numbers next to the valid range.
    for (const char* fora : {"0", "50", "100", "", " 1", "1a"}) EXPECT_FALSE(TIPO_RAZAO_FISCAL(fora)) << fora;
    EXPECT_STREQ(TIPO_RAZAO_FISCAL("46")->tabela, TIPO_RAZAO_FISCAL("45")->tabela);
    // types 11 and 26 join their kind table without reading its columns
    EXPECT_FALSE(SQL_RAZAO_FISCAL(*TIPO_RAZAO_FISCAL("26")).contains("H.ESPECIE_RS"));
    EXPECT_TRUE(SQL_RAZAO_FISCAL(*TIPO_RAZAO_FISCAL("26")).contains("SIS_RS_PSSERVICO_ESPECIE H"));
    // An unknown type or a code that is no number gives an empty result, not an exception.
    EXPECT_FALSE(LER_RAZAO_FISCAL("100", "300"));
    EXPECT_FALSE(LER_RAZAO_FISCAL("1", "abc"));
}

TEST_F(PesquisaDocFiscal, APartyRecordIsItsLiveRowWithTheLowestPartNumberRule)
{
    // The higher number is inserted first, so taking the first stored row would give REGRA B. The
    // lowest cPARTN, 71, has to win.
    suporte::executar(
        "INSERT INTO sis_produto_partn (cPARTN, PARTN, CRS) VALUES (72, 'REGRA B', 300), (71, 'REGRA A', 300)");
    const auto r = LER_RAZAO_FISCAL("1", "300");
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA S/A");
    EXPECT_EQ((*r)["PARTN"].texto(), "REGRA A");
    EXPECT_EQ((*r)["cidade"].texto(), "SAO PAULO");
    EXPECT_EQ((*r)["TIPO_RS"].texto(), "CLIENTE");
    // a column the type does not read counts as Null
    EXPECT_TRUE((*r)["RG_INEXISTENTE"].ehNulo());
    EXPECT_FALSE(r->tem("RG_INEXISTENTE"));
    // a cancelled party is not found
    suporte::executar("UPDATE sis_rs_cliente SET SIT_REG = 'X' WHERE CRS = 300");
    EXPECT_FALSE(LER_RAZAO_FISCAL("1", "300"));

    // Customer 300 is still cancelled at this point, yet its delivery address is found: this read
    // does not share the live-row rule checked just above.
    const auto e = LER_ENTREGA_CLIENTE("300");
    ASSERT_TRUE(e);
    EXPECT_EQ((*e)["CIDADE_EE"].texto(), "RIO DE JANEIRO");
    EXPECT_EQ((*e)["LOGRADOURO_EE"].texto(), "AVENIDA");
    EXPECT_EQ((*e)["NOME_CCE_EE"].texto(), "SALA");
    EXPECT_FALSE(LER_ENTREGA_CLIENTE("301"));

    // A known indicator gives its code, a dash and its text; an unknown one gives an empty text.
    EXPECT_EQ(TEXTO_INDICADOR_IE("9"), QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
    EXPECT_EQ(TEXTO_INDICADOR_IE("5"), "");
}

}  // namespace
