// The document-detail engine of the own NF-e lookup by number: what each label of the header reads
// and the Null and code-table rules, the numbers that read nothing, the parties on each side, the
// item grid, the service relation of the shipped items, the receivable's instalments and the
// product report of a relation.

#include "support/impressao_teste.h"
#include "support/oficina_detalhe_documento.h"
#include "support/oficina_docfiscal.h"
#include "support/suporte.h"

#include "fiscal/codigos.h"
#include "fiscal/detalhe_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"

using namespace fiscal;
using plataforma::Valor;

namespace {

// Gives each test the seeded documents plus two helpers: one goes from a number to its header
// labels, the other from a loaded grid to one column's texts.
class DetalheDocumento : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base set-up runs before the two data loaders. ListasDocumento adds its rows after
        // all three, so the tests of this class do not see them.
        suporte::Teste::SetUp();
        oficina::carregarDocFiscal();
        oficina::carregarDetalheDocumento();
    }

    static RotulosDocumento cabecalho(const char* nrDf, bool propria = true)
    {
        // EXPECT is used because the ASSERT macros need a function returning void. When no header
        // is found the failure is recorded and an empty map goes back, so the optional is not
        // dereferenced and the caller's comparisons fail as well.
        RotulosDocumento l;
        const auto r = LER_CABECALHO_DOCUMENTO(QString::fromLatin1(nrDf), MODELO_NFE.valor());
        EXPECT_TRUE(r.has_value()) << nrDf;
        if (r) MOSTRAR_CABECALHO_DOCUMENTO(*r, l, propria);
        return l;
    }

    static QStringList coluna(const plataforma::ui::ModeloGrade& g, int c)
    {
        // Row 0 holds the titles, so the data starts at 1. A grid with only its titles gives an
        // empty list.
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
};

// The text is UTF-8 and has to go through QString::fromUtf8 before it is compared, since many of
// the expected texts carry accents.
struct Esperado {
    const char* rotulo;
    const char* texto;
};

TEST_F(DetalheDocumento, TheHeaderOfTheNumberFillsTheLabelsByTheirRules)
{
    // Number 1234 is padded to six digits, "001234", and leads to the fiscal key 567, which the
    // item tests then use as their key. Direction 1 puts the X under LBLNFS and leaves LBLNFE
    // empty.
    const RotulosDocumento l = cabecalho("1234");
    const Esperado esperados[] = {
        {"LBLNR_DF", "001234"},
        {"LBLDT_DF", "10/12/2026"},
        {"LBLNR_FISCAL", "567"},
        {"LBLSERIE", "1"},
        {"LBLtpNF", "1"},
        {"LBLNFS", "X"},
        {"LBLNFE", ""},
        {"LBLTIPO_NF", "1-Saida"},
        {"LBLIDF_EM", "0"},
        {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
        {"LBLtpEmis", "1"},
        {"LBLTPEMISSAO", "1-normal"},
        {"LBLtpAmb", "2"},
        {"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"},
        {"LBLFORMATOIMPDANFE", "1-RETRATO"},
        {"LBLINDICA_FINAL", "0-Normal"},
        {"LBLINDICA_PRESENCA", "1-OPERAÇÃO PRESENCIAL"},
        {"LBLPROCESSOEMISSNFE", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
        {"LBLNOMEFINALIDADE", "1-NF-e normal"},
        {"LBLModDocFiscal", "Nota Fiscal Eletrônica-Nfe"},
        {"LBLSITUACAODOCFISCAL", "DOCUMENTO REGULAR"},
        {"LBLNATUREZAOP", "REMESSA PARA CONSERTO"},
        {"LBLOPERACAO_ESPECIFICA", "CONSERTO"},
        {"LBLTIPO_OFE", "SERVIÇO"},
        {"LBLTIPO_PRENOTA", "PRENOTA DE SERVIÇO SAIDA"},
        {"LBLCHAVE", "35261212345678000195550010000012341000012340"},
        {"LBLNFe_EMITIDAPOR", "SUP ANA-10/12/2026-09:08:07"},
        {"LBLNFe_LIBERADAPOR", "SUP ANA"},
        {"LBLNFe_REGISTRADAPOR", ""},
        {"LBLPRENOTA_EMITIDAPOR", "SUP ANA-10/12/2026-08:00:00"},
        {"LBLRMX", "7301"},
        {"LBLIDtRMX", "1"},
        {"LBLTIPO_RMX", "REMESSA CONSERTO"},
        {"LBLIDtRS", "1"},
        {"LBLCRS", "303"},
        {"LBLvTotPROD", "1.500,50"},
        {"LBLvTotNF", "1.600,00"},
        {"LBLvTotIPI", "0,00"},
        {"LBLvTotCOFINSST", "0,00"},
        {"LBLvRECEITA", "1.500,00"},
        {"LBLSTATUSMERIDANO", "NF-e AUTORIZADA"},
        {"LBLSPS", "540"},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << e.rotulo;
    // Adding the bool counts the labels that start with "LBLvTot"; LBLvRECEITA does not match. The
    // count catches a total that is added or lost without being named in the table above.
    int totais = 0;
    for (auto it = l.cbegin(); it != l.cend(); ++it) totais += it.key().startsWith(QLatin1String("LBLvTot"));
    // the 26 of the lookup and the FCP family, returned IPI and sender's interstate ICMS of its siblings
    EXPECT_EQ(totais, 31);
    EXPECT_EQ(l.value("LBLvTotFCP"), "0,00");
    EXPECT_EQ(l.value("LBLvTotICMSUF_Rem"), "0,00");
    // looked up as another party's issue, the receivable value is not written
    EXPECT_FALSE(cabecalho("1234", false).contains("LBLvRECEITA"));
}

TEST_F(DetalheDocumento, NumbersThatNameNoLiveOwnDocumentReadNothing)
{
    // The list mixes text that is no whole number ("P12", "12.5"), a number beyond 32 bits
    // (9999999999 is more than 4294967295) and plain integers without a matching document. Each
    // has to end in an empty optional, not in an exception.
    for (const char* n : {"", "P12", "12.5", "9999999999", "1237", "4321", "0"})
        EXPECT_FALSE(LER_CABECALHO_DOCUMENTO(QString::fromLatin1(n), MODELO_NFE.valor()).has_value()) << n;
}

// One number carried by an NF-e, a CT-e and an NFC-e, each its own header: the number read under
// a model gives that model's document, never another model's of the same number.
TEST_F(DetalheDocumento, TheHeaderOfANumberIsTheOneOfTheModelAsked)
{
    using suporte::executar;
    // The model is stored here and the shared number 8800 in the table below, so the reader has to
    // bring the two together through NR_FISCAL. Filtering by the number alone would find three
    // headers.
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, SIT_REG) VALUES "
             "(9101, 1, 0, 55, 'E'), (9102, 1, 0, 57, 'E'), (9103, 1, 0, 65, 'E')");
    executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES "
             "(9101, 8800, 'E'), (9102, 8800, 'E'), (9103, 8800, 'E')");
    // Model 99 has no document under this number; the null pointer marks that a miss is expected.
    const std::pair<long long, const char*> casos[] = {{55, "9101"}, {57, "9102"}, {65, "9103"}, {99, nullptr}};
    for (const auto& [modelo, fiscal] : casos) {
        const auto r = LER_CABECALHO_DOCUMENTO(QStringLiteral("8800"), modelo);
        if (!fiscal) {
            EXPECT_FALSE(r.has_value()) << modelo;
            continue;
        }
        // ASSERT ends the test before the optional is dereferenced below.
        ASSERT_TRUE(r.has_value()) << modelo;
        EXPECT_EQ((*r)[QStringLiteral("NR_FISCAL")].texto(), QString::fromLatin1(fiscal)) << modelo;
        EXPECT_EQ((*r)[QStringLiteral("IDmDF")].texto(), QString::number(modelo)) << modelo;
    }
}

// The rules each column follows where its value is Null or outside its code table: a code outside
// the table leaves the text label as it was (no entry).
TEST_F(DetalheDocumento, CodeTablesAndNullsFollowTheirOwnRules)
{
    // escritos lists labels that must have an entry, even an empty one; intocados lists labels
    // that must have no entry at all. The difference matters to a caller that keeps what a label
    // showed before.
    struct Caso {
        const char* coluna;
        Valor valor;
        std::vector<Esperado> escritos;
        std::vector<const char*> intocados;
    };
    // tpImp shows the three outcomes. A known code fills both labels, the unknown 6 writes
    // LBLtpImp and gives LBLFORMATOIMPDANFE no entry, and Null empties both. tpAmb differs: 3 is
    // not its own code, yet it is shown with the text of 2.
    const Caso casos[] = {
        {"tpImp", Valor(6LL), {{"LBLtpImp", "6"}}, {"LBLFORMATOIMPDANFE"}},
        {"tpImp", Valor(), {{"LBLtpImp", ""}, {"LBLFORMATOIMPDANFE", ""}}, {}},
        {"tpAmb", Valor(1LL), {{"LBLAMBIENTENFe", " 1-PRODUÇÃO"}}, {}},
        {"tpAmb", Valor(3LL), {{"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"}}, {}},
        {"tpEmis", Valor(QStringLiteral("2")), {{"LBLTPEMISSAO", "2-contigencia"}}, {}},
        {"tpEmis", Valor(QStringLiteral("3")), {{"LBLtpEmis", "3"}}, {"LBLTPEMISSAO"}},
        {"tpNF", Valor(), {{"LBLtpNF", ""}, {"LBLNFE", ""}, {"LBLNFS", ""}, {"LBLTIPO_NF", ""}}, {}},
        {"tpNF", Valor(QStringLiteral("0")), {{"LBLNFE", "X"}, {"LBLNFS", ""}, {"LBLTIPO_NF", "0-Entrada"}}, {}},
        {"tpNF", Valor(QStringLiteral("2")), {{"LBLtpNF", "2"}}, {"LBLNFE", "LBLNFS", "LBLTIPO_NF"}},
        {"procEmi",
         Valor(3LL),
         {{"LBLPROCESSOEMISSNFE", "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"}},
         {}},
        {"TLF", Valor(QStringLiteral("R")), {{"LBLTIPO_LANCAMENTOFISCAL", "R-ENTRADA PRODUTO REPARO-SERVIÇO"}}, {}},
        {"vTotICMS", Valor(plataforma::Decimal::dePonto(QStringLiteral("1234.5"))), {{"LBLvTotICMS", "1.234,50"}}, {}},
        {"NR_DF", Valor(1234567LL), {{"LBLNR_DF", "1234567"}}, {}},
        {"OFE", Valor(), {{"LBLOFE", ""}, {"LBLOPERACAO_ESPECIFICA", ""}, {"LBLTIPO_OFE", ""}}, {}},
        {"RMX", Valor(), {{"LBLRMX", ""}, {"LBLIDtRMX", ""}, {"LBLTIPO_RMX", ""}}, {}},
        {"vTotICMSUF_Remet",
         Valor(plataforma::Decimal::dePonto(QStringLiteral("12.3"))),
         {{"LBLvTotICMSUF_Rem", "12,30"}},
         {}},
        {"vTotFCPSTRet", Valor(plataforma::Decimal::dePonto(QStringLiteral("-5"))), {{"LBLvTotFCPSTRet", "-5,00"}}, {}},
        // a modality's name without its code shows nothing
        {"MODALIDADE_FRETE", Valor(QStringLiteral("POR CONTA DO EMITENTE")), {{"LBLMODALIDADE_FRETE", ""}}, {}},
    };
    for (const Caso& c : casos) {
        // The record holds a single column, so each case also runs the display against a record
        // that lacks the others. What is checked is limited to the labels of that one column.
        const RegistroDocumento r({QString::fromLatin1(c.coluna)}, {c.valor});
        RotulosDocumento l;
        MOSTRAR_CABECALHO_DOCUMENTO(r, l, true);
        // The default "(intocado)" separates a label written as empty from one never written;
        // without it both would read as an empty string.
        for (const Esperado& e : c.escritos)
            EXPECT_EQ(l.value(e.rotulo, "(intocado)"), QString::fromUtf8(e.texto)) << c.coluna << " " << e.rotulo;
        for (const char* n : c.intocados) EXPECT_FALSE(l.contains(n)) << c.coluna << " " << n;
    }
    // the sender's share of the interstate ICMS: its own column first, the older one only without it
    const RegistroDocumento icms({QStringLiteral("vTotICMSUF_Rem"), QStringLiteral("vTotICMSUF_Remet")},
                                 {Valor(plataforma::Decimal::dePonto(QStringLiteral("7"))),
                                  Valor(plataforma::Decimal::dePonto(QStringLiteral("9")))});
    // Both columns are present, with 7 and 9, and the label shows 7,00. The case above with only
    // vTotICMSUF_Remet at 12.3 fills the same label with 12,30, so the older column is a fallback,
    // not a sum.
    RotulosDocumento li;
    MOSTRAR_CABECALHO_DOCUMENTO(icms, li, true);
    EXPECT_EQ(li.value("LBLvTotICMSUF_Rem"), "7,00");
    // a freight modality shows its code, its account (the lookup's combo) and its name
    const RegistroDocumento frete(
        {QStringLiteral("ModFrete"), QStringLiteral("CONTA_FRETE"), QStringLiteral("MODALIDADE_FRETE")},
        {Valor(1LL), Valor(QStringLiteral("EMITENTE")), Valor(QStringLiteral("POR CONTA DO EMITENTE"))});
    // Joining the three labels checks them at once. The counterpart is the single-column case
    // above, where the name without its code leaves LBLMODALIDADE_FRETE empty.
    RotulosDocumento lf;
    MOSTRAR_CABECALHO_DOCUMENTO(frete, lf, true);
    EXPECT_EQ(lf.value("LBLMODFRETE") + "/" + lf.value("CMBMODFRETE") + "/" + lf.value("LBLMODALIDADE_FRETE"),
              "1/EMITENTE/POR CONTA DO EMITENTE");
    // the step line: a name alone, a name and date, all three
    const Valor nome(QStringLiteral("OPERADOR")), dia(QDate(2024, 3, 5)), hora(QTime(14, 7, 9));
    // The time depends on the date: with the date Null, 14:07:09 is dropped instead of following
    // the name directly.
    EXPECT_EQ(regra::passo(nome, Valor(), hora), "OPERADOR");
    EXPECT_EQ(regra::passo(nome, dia, Valor()), "OPERADOR-05/03/2024");
    EXPECT_EQ(regra::passo(nome, dia, hora), "OPERADOR-05/03/2024-14:07:09");
    // The name decides whether there is a line at all; a date and time without it give an empty
    // text.
    EXPECT_EQ(regra::passo(Valor(), dia, hora), "");
}

// Which side each party stands on, by the issuer identification and direction.
TEST_F(DetalheDocumento, ThePartiesStandOnTheSideTheDocumentGivesThem)
{
    // The four texts of lados are, in order, the party's type, its code, the issuer identification
    // and the direction. "0" and "1" in the last two places mean own issue and outgoing.
    struct Caso {
        LadosDocumento lados;
        ResultadoParte resultado;
        std::vector<Esperado> rotulos;
    };
    // The result separates a code that finds nobody (399, NaoAchada) from no code at all
    // (SemParte). In both cases the company's side is still filled in, because it does not depend
    // on the party being found.
    const Caso casos[] = {
        // own outgoing to a branch: the branch name as recipient, the company as issuer
        {{"1", "303", "0", "1"},
         ResultadoParte::Mostrada,
         {{"LBLTPRS_DESTINATARIO", "CLIENTE"},
          {"LBLDESTINATARIO", "FILIAL NORTE"},
          {"LBLTPRS_EMITENTE", "EMPRESA"},
          {"LBLEMITENTE", "OFICINA MODELO LTDA"},
          {"LBLCNPJ_EMIT", "11.222.333/0001-81"},
          {"LBLIE_EMIT", "111.222.333.444"},
          {"LBLUFE", "SP"},
          {"LBLcUFE", "35"},
          {"LBLCMFG", "3550308"}}},
        {{"1", "302", "0", "1"}, ResultadoParte::Mostrada, {{"LBLDESTINATARIO", "REDE MATRIZ SA"}}},
        // another party's issue: the supplier is the issuer, the company's fiscal labels unwritten
        {{"4", "400", "1", "1"},
         ResultadoParte::Mostrada,
         {{"LBLTPRS_EMITENTE", "FORNECEDOR"}, {"LBLEMITENTE", "FORNECEDOR UM LTDA"}}},
        {{"1", "399", "0", "1"}, ResultadoParte::NaoAchada, {{"LBLTPRS_EMITENTE", "EMPRESA"}}},
        {{"1", "", "0", "1"}, ResultadoParte::SemParte, {{"LBLTPRS_EMITENTE", "EMPRESA"}}},
        {{"1", "300", "", "1"}, ResultadoParte::Mostrada, {}},
    };
    // Read once and reused, as the cases change the document's sides and not the company. The
    // ASSERT guards the dereference in the loop.
    const auto empresa = LER_EMPRESA_DOCUMENTO(QStringLiteral("1"));
    ASSERT_TRUE(empresa.has_value());
    for (const Caso& c : casos) {
        RotulosDocumento l;
        // Party and company write into the same map. On an own outgoing document the party takes
        // the recipient's labels and the company the issuer's, so neither call overwrites the
        // other's names.
        EXPECT_EQ(MOSTRAR_PARTE_DOCUMENTO(c.lados, l), c.resultado) << c.lados.CRS.toStdString();
        MOSTRAR_EMPRESA_DOCUMENTO(c.lados, *empresa, l);
        // Only the labels a case names are compared; further ones in l do not fail it. Labels that
        // must be missing are checked separately below.
        RotulosDocumento esperado;
        for (const Esperado& e : c.rotulos) esperado[e.rotulo] = QString::fromUtf8(e.texto);
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            EXPECT_EQ(l.value(it.key()), it.value()) << c.lados.CRS.toStdString() << " " << it.key().toStdString();
        // Covers both "1" and the empty identification: without an own issue, the company's tax
        // labels must have no entry. This holds for the default options, under which the company
        // is not shown as recipient either.
        if (c.lados.IDF_EM != QLatin1String("0")) {
            for (const char* n : {"LBLCNPJ_EMIT", "LBLIE_EMIT", "LBLUFE", "LBLTPRS_DESTINATARIO"})
                EXPECT_FALSE(l.contains(n)) << c.lados.CRS.toStdString() << " " << n;
        }
    }
}

// A party without a legal name empties its side's name and still shows its type; a company field
// that is Null leaves its label as it stood (the municipal registration the demo company lacks).
TEST_F(DetalheDocumento, ANullNameEmptiesItsSideAndANullCompanyFieldKeepsItsLabel)
{
    // The customer has a branch name but no legal name. The label is still expected empty, so the
    // branch name does not stand in for the missing one.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, SIT_REG) VALUES "
        "(309, 1, 4, 309, NULL, 'FILIAL SEM RAZAO', 'J', 'E')");
    struct Caso {
        const char* nome;
        LadosDocumento lados;
        const char* tipo;
        const char* rotulo;
    };
    // The side follows from the last two values: 0 and 1 put the party on the recipient's side,
    // while an own incoming document and another party's issue both put it on the issuer's.
    const Caso casos[] = {
        {"own outgoing", {"1", "309", "0", "1"}, "LBLTPRS_DESTINATARIO", "LBLDESTINATARIO"},
        {"own incoming", {"1", "309", "0", "0"}, "LBLTPRS_EMITENTE", "LBLEMITENTE"},
        {"another party's issue", {"1", "309", "1", "1"}, "LBLTPRS_EMITENTE", "LBLEMITENTE"},
    };
    for (const Caso& c : casos) {
        RotulosDocumento l;
        EXPECT_EQ(MOSTRAR_PARTE_DOCUMENTO(c.lados, l), ResultadoParte::Mostrada) << c.nome;
        // The type text comes from the party's type and not from its name, so it is written even
        // though the name is Null. The default again tells an empty entry from none.
        EXPECT_EQ(l.value(c.tipo, "(intocado)"), "CLIENTE") << c.nome;
        EXPECT_EQ(l.value(c.rotulo, "(intocado)"), "") << c.nome;
    }
    const auto empresa = LER_EMPRESA_DOCUMENTO(QStringLiteral("1"));
    ASSERT_TRUE(empresa.has_value());
    // A precondition of the last check: if the seeded company had a municipal registration, a
    // missing LBLCCM would no longer say anything about Null.
    ASSERT_TRUE(empresa->CCM.ehNulo());
    RotulosDocumento l;
    // Own issue and outgoing, so the company stands as issuer and its name shows that the call did
    // write its labels.
    MOSTRAR_EMPRESA_DOCUMENTO({"1", "309", "0", "1"}, *empresa, l);
    EXPECT_EQ(l.value("LBLEMITENTE"), "OFICINA MODELO LTDA");
    EXPECT_FALSE(l.contains("LBLCCM"));
}

// A screen that knows only customers and suppliers as parties, and shows the own company as the
// recipient of a document it did not issue outgoing: the company's type text and its name by the
// branch rule.
TEST_F(DetalheDocumento, AScreenOfCustomersAndSuppliersShowsTheCompanyOnTheOtherSide)
{
    struct Caso {
        const char* nome;
        LadosDocumento lados;
        ResultadoParte resultado;
        std::vector<Esperado> rotulos;
        std::vector<const char*> intocados;
    };
    // Without a party code the result here is NaoAchada, while the default options give SemParte
    // for it; a caller that branches on the result has to allow for both. With no issuer
    // identification the party counts as Mostrada although no side receives a label.
    const Caso casos[] = {
        {"another party's issue",
         {"1", "300", "1", "1"},
         ResultadoParte::Mostrada,
         {{"LBLTPRS_EMITENTE", "CLIENTE"},
          {"LBLEMITENTE", "CLIENTE ALFA S/A"},
          {"LBLTPRS_DESTINATARIO", "EMPRESA"},
          {"LBLDESTINATARIO", "OFICINA MODELO LTDA"}},
         {"LBLCNPJ_EMIT"}},
        {"own incoming",
         {"4", "400", "0", "0"},
         ResultadoParte::Mostrada,
         {{"LBLEMITENTE", "FORNECEDOR UM LTDA"}, {"LBLDESTINATARIO", "OFICINA MODELO LTDA"}},
         {}},
        {"own outgoing",
         {"1", "303", "0", "1"},
         ResultadoParte::Mostrada,
         {{"LBLDESTINATARIO", "FILIAL NORTE"}, {"LBLTPRS_EMITENTE", "EMPRESA"}},
         {}},
        {"a type without a table",
         {"7", "9", "0", "1"},
         ResultadoParte::NaoAchada,
         {{"LBLTPRS_EMITENTE", "EMPRESA"}},
         {"LBLTPRS_DESTINATARIO", "LBLDESTINATARIO"}},
        {"no type",
         {"", "300", "1", "1"},
         ResultadoParte::NaoAchada,
         {{"LBLDESTINATARIO", "OFICINA MODELO LTDA"}},
         {"LBLEMITENTE"}},
        {"no code",
         {"1", "", "1", "0"},
         ResultadoParte::NaoAchada,
         {{"LBLDESTINATARIO", "OFICINA MODELO LTDA"}},
         {"LBLEMITENTE"}},
        {"no issuer identification",
         {"1", "300", "", "1"},
         ResultadoParte::Mostrada,
         {},
         {"LBLEMITENTE", "LBLDESTINATARIO", "LBLTPRS_EMITENTE"}},
    };
    // Both options are on in every case of this test, so the expectations describe the pair
    // together and not either one alone.
    const OpcoesParte opcoes{.soClientesFornecedores = true, .empresaDestinataria = true};
    const auto empresa = LER_EMPRESA_DOCUMENTO(QStringLiteral("1"));
    ASSERT_TRUE(empresa.has_value());
    for (const Caso& c : casos) {
        RotulosDocumento l;
        EXPECT_EQ(MOSTRAR_PARTE_DOCUMENTO(c.lados, l, opcoes), c.resultado) << c.nome;
        // The company call needs the same options as the party call. It is the one that fills the
        // recipient's side here, also when the party was not found: see "no code", where
        // LBLDESTINATARIO holds the company.
        MOSTRAR_EMPRESA_DOCUMENTO(c.lados, *empresa, l, opcoes);
        for (const Esperado& e : c.rotulos)
            EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << c.nome << " " << e.rotulo;
        for (const char* n : c.intocados) EXPECT_FALSE(l.contains(n)) << c.nome << " " << n;
    }
    // a company registered as a branch shows its branch name; one without a type keeps the label
    suporte::executar("UPDATE sis_rs_empresa SET IDcRS = 4, IDtRS = NULL WHERE CRS = 1");
    // Read again, because the earlier result was taken before the update and still carries the old
    // values.
    const auto filial = LER_EMPRESA_DOCUMENTO(QStringLiteral("1"));
    ASSERT_TRUE(filial.has_value());
    RotulosDocumento l;
    // The same label gave OFICINA MODELO LTDA in the cases above. Setting IDcRS to 4 is what
    // switches the name to the branch's, and the Null IDtRS is why the type label has no entry.
    MOSTRAR_EMPRESA_DOCUMENTO({"1", "300", "1", "1"}, *filial, l, opcoes);
    EXPECT_EQ(l.value("LBLDESTINATARIO"), "MATRIZ");
    EXPECT_FALSE(l.contains("LBLTPRS_DESTINATARIO"));
}

// The loader reports through its result whether it read at all, how many rows it listed and the
// summed quantity, while the rows themselves go into the grid.
TEST_F(DetalheDocumento, TheItemGridListsEachItemOnceInItemOrderWithTheExactQuantity)
{
    plataforma::ui::ModeloGrade g;
    // The key is the fiscal key 567, not the printed number 1234 that leads to it.
    const ItensDocumento r = CARREGAR_GRADE_ITENS_DOCUMENTO(g, QStringLiteral("567"));
    EXPECT_TRUE(r.lida);
    EXPECT_EQ(r.linhas, 3);
    // Items 1 and 2 bring 2 and 3, and the third has no quantity: 2 + 3 = 5. A missing quantity
    // adds nothing and does not spoil the sum. An item listed twice would show up here as a larger
    // total.
    EXPECT_EQ(r.quantidade, plataforma::Decimal(5));
    EXPECT_EQ(g.Cols(), 25);
    EXPECT_EQ(g.TextMatrix(0, 24), "IDpRNF");
    EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(coluna(g, 1), (QStringList{"NB-100", "NB-100", ""}));
    EXPECT_EQ(coluna(g, 3), (QStringList{"PN-A", "PN-A", ""}));  // the first live part number only
    EXPECT_EQ(coluna(g, 4), (QStringList{"2", "3", ""}));
    // The unit price keeps four decimals and the total in column 11 two, though both show the
    // value 1234.5.
    EXPECT_EQ(g.TextMatrix(1, 9), "1.234,5000");
    EXPECT_EQ(g.TextMatrix(1, 11), "1.234,50");
    EXPECT_FALSE(g.TextMatrix(1, 24).isEmpty());

    // a key that is no number reads nothing and leaves the grid as it was
    for (const char* n : {"", "x"}) {
        // The grid from the load above is reused on purpose: its three items and the title row
        // make the 4 rows that must survive. lida is false here, which lets a caller tell "not
        // read" from "read without rows".
        const ItensDocumento v = CARREGAR_GRADE_ITENS_DOCUMENTO(g, QString::fromLatin1(n));
        EXPECT_FALSE(v.lida);
        EXPECT_EQ(g.Rows(), 4);
    }
}

TEST_F(DetalheDocumento, TheServiceRelationShowsBothServiceOrdersOfEachRowInItemOrder)
{
    // Each list holds one grid column from top to bottom: 0 for itens, 6 and 7 for the first
    // service order's control and serial, 9 and 10 for the second's.
    struct Caso {
        const char* rmx;
        QStringList itens, ctrliAdecli, serieAdecli, ctrliUtil, serieUtil;
    };
    // In 7301 the first row has only the first order, the second row both and the third neither.
    // All three must be listed, so a missing order may blank its cells but must not drop the row.
    const Caso casos[] = {
        {"7301",
         {"1", "2", "3"},
         {"C-5001", "C-5002", ""},
         {"SER-5001", "SER-5002", ""},
         {"", "C-5002", ""},
         {"", "SER-5002", ""}},
        // a return protocol (type 2) joins the service orders too
        {"7303", {"1"}, {"C-5001"}, {"SER-5001"}, {"C-5002"}, {"SER-5002"}},
    };
    for (const Caso& c : casos) {
        plataforma::ui::ModeloGrade g;
        EXPECT_EQ(CARREGAR_GRADE_RELACAO_SERVICO(g, QString::fromLatin1(c.rmx)), c.itens.size());
        EXPECT_EQ(g.Cols(), 17);
        EXPECT_EQ(coluna(g, 0), c.itens) << c.rmx;
        EXPECT_EQ(coluna(g, 6), c.ctrliAdecli) << c.rmx;
        EXPECT_EQ(coluna(g, 7), c.serieAdecli) << c.rmx;
        EXPECT_EQ(coluna(g, 9), c.ctrliUtil) << c.rmx;
        EXPECT_EQ(coluna(g, 10), c.serieUtil) << c.rmx;
        for (int l = 1; l < g.Rows(); ++l) EXPECT_EQ(g.TextMatrix(l, 15), "");
    }
    plataforma::ui::ModeloGrade g;
    CARREGAR_GRADE_RELACAO_SERVICO(g, QStringLiteral("7301"));
    // Spot checks of the formats in row 1: the date as day/month/year, the amount with two
    // decimals and a thousands point.
    EXPECT_EQ(g.TextMatrix(1, 12), "05/03/2021");
    EXPECT_EQ(g.TextMatrix(1, 13), "1.234,50");
    EXPECT_EQ(g.TextMatrix(1, 3), "NOTEBOOK NB-100");

    // a protocol without rows (or no protocol) keeps the titles and says so
    for (const char* rmx : {"7304", "", "x"}) {
        plataforma::ui::ModeloGrade v;
        // The message has to be announced before the load that raises it; consumido() afterwards
        // shows that it really appeared, for each of the three keys.
        mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        EXPECT_EQ(CARREGAR_GRADE_RELACAO_SERVICO(v, QString::fromLatin1(rmx)), 0);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(v.Rows(), 1);
        EXPECT_EQ(v.Cols(), 17);
    }
}

TEST_F(DetalheDocumento, TheInstalmentsOfTheReceivableAreListedInOrder)
{
    plataforma::ui::ModeloGrade g;
    // The key is the receivable's, not the document's number or fiscal key. The return value
    // counts the instalments without the title row.
    EXPECT_EQ(CARREGAR_GRADE_FATURA_DOCUMENTO(g, QStringLiteral("9301")), 3);
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 7), "VALOR PAGO");
    EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(coluna(g, 2), (QStringList{"10/01/2027", "10/02/2027", "10/03/2027"}));
    EXPECT_EQ(coluna(g, 3), (QStringList{"500,00", "0,00", "500,00"}));
    // The second instalment has nothing in the paid column, which stays blank instead of showing
    // 0,00. Its own value in column 3, by contrast, does show 0,00.
    EXPECT_EQ(coluna(g, 7)[1], "");
    EXPECT_FALSE(coluna(g, 6)[0].isEmpty());
    // Zero, an empty key and a text each leave only the title row and return 0. Unlike the service
    // relation, no message is awaited here.
    for (const char* n : {"0", "", "x"}) {
        plataforma::ui::ModeloGrade v;
        EXPECT_EQ(CARREGAR_GRADE_FATURA_DOCUMENTO(v, QString::fromLatin1(n)), 0);
        EXPECT_EQ(v.Rows(), 1);
    }
}

// The product report of a service relation: the party and document heading, a line per row read
// by the relation's column map, and the paging (66 rows on the first page, the 67th on the next).
TEST_F(DetalheDocumento, TheProductReportPrintsTheRelationByItsColumnMap)
{
    // Puts a test printer in place so that the printout can be read back from impressoras as pages
    // and lines.
    impressoras.instalar({"LASER"}, "LASER");
    // Builds a grid with the given number of equal rows and prints it. The layout comes first
    // because it sets the columns; setRows then adds one for the title row.
    const auto imprimir = [](int linhas) {
        plataforma::ui::ModeloGrade g;
        AJUSTAR_GRADE_RELACAO_SERVICO(g);
        g.setRows(linhas + 1);
        for (int l = 1; l <= linhas; ++l) {
            g.setTextMatrix(l, 1, QStringLiteral("1"));
            g.setTextMatrix(l, 3, QStringLiteral("NOTEBOOK NB-100 COM TELA DE QUINZE POLEGADAS E TECLADO"));
            g.setTextMatrix(l, 5, QStringLiteral("1234"));
            g.setTextMatrix(l, 6, QStringLiteral("C-5001"));
            g.setTextMatrix(l, 7, QStringLiteral("SER-5001-ABCDEF"));
            g.setTextMatrix(l, 16, QStringLiteral("LIBERADO"));
        }
        RelatorioProdutos r;
        r.empresa = QStringLiteral("OFICINA MODELO LTDA");
        r.emitente = QStringLiteral("FILIAL NORTE");
        r.NR_DF = QStringLiteral("001234");
        r.dhEmi = QStringLiteral("10/12/2026");
        r.NR_FISCAL = QStringLiteral("567");
        // The map says which grid column feeds each report field. It matches the cells filled
        // above, 5, 3, 6, 7 and 16, while column 4 is mapped but left empty. A map that is off by
        // one would print the wrong text under a heading.
        r.colunas = ColunasRelatorioProdutos{5, 3, 4, 6, 7, 16};
        IMPRIMIR_RELATORIO_PRODUTOS(r, g);
    };
    // One row more than the first page holds, the smallest number that forces a second page.
    imprimir(67);
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& paginas = impressoras.ultimo().paginas;
    // Must hold before paginas[1] is indexed below.
    ASSERT_EQ(paginas.size(), 2u);
    QStringList p1, p2;
    for (int i = 0; i < paginas[0].linhas(); ++i) p1 << paginas[0].texto(i);
    for (int i = 0; i < paginas[1].linhas(); ++i) p2 << paginas[1].texto(i);
    // filter matches by substring, and each line reads "column:text". The checks therefore pin
    // where a text starts; the ones ending inside a word, such as POLE, do not fix where it is
    // cut.
    EXPECT_EQ(p1.filter("Cliente >>.:FILIAL NORTE").size(), 1);
    // The heading pads the document number to nine digits, turning "001234" into 000001234, while
    // the rows pad their 1234 to six.
    EXPECT_EQ(p1.filter("Nota Fiscal : 000001234-10/12/2026").size(), 1);
    EXPECT_EQ(p1.filter("RMX .:").size(), 0);
    EXPECT_EQ(p1.filter("6:001234").size(), 66);
    EXPECT_EQ(p1.filter("15:NOTEBOOK NB-100 COM TELA DE QUINZE POLE").size(), 66);
    EXPECT_EQ(p1.filter("103:SER-5001-A").size(), 66);
    EXPECT_EQ(p1.filter("130:LIBERADO").size(), 66);
    // The two pages carry different marks. "RPROD" is not contained in "RELPROD", so neither
    // filter can match the other page's text.
    EXPECT_EQ(p1.filter("RPROD").size(), 1);
    // Row numbering runs on across the page break: the single row of the second page is 67, not 1.
    EXPECT_EQ(p2.filter("0: 67 ").size(), 1);
    EXPECT_EQ(p2.filter("RELPROD").size(), 1);
}

// A protocol shared by two documents still lists each stock unit of its items once.
TEST_F(DetalheDocumento, TheSalesRelationListsEachStockUnitOnce)
{
    // Gives protocol 7302 a second document. Joining through this table without removing
    // duplicates would turn the two stock units into four rows.
    suporte::executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (7302, 576, 'E')");
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_ITENS_COMERCIO(g, QStringLiteral("7302")), 2);
    EXPECT_EQ(g.Cols(), 8);
    EXPECT_EQ(coluna(g, 6), (QStringList{"S-1", "S-2"}));
    EXPECT_EQ(coluna(g, 7), (QStringList{"V-61", "V-62"}));
}

// The further lists of a document: rows of their own on top of the document's.
class ListasDocumento : public DetalheDocumento {
protected:
    void SetUp() override
    {
        // The parent's rows must be there first: the lines inserted below refer to its service
        // orders, such as 5001 and 5002.
        DetalheDocumento::SetUp();
        using suporte::executar;
        // the pre-invoice's detail lines of fiscal 567: a stock part or product, a line without a
        // code, a code the registers lack
        executar(
            "INSERT INTO relprenotadetalhe (NR_FISCAL, CODIGO, QTDE, CTRLI_ADECLI, SERIE_ADECLI, OS_ADECLI, "
            "RMD, OS_UTIL) VALUES (567, 'P-1', 2, 'CA-1', 'SA-1', '5001', 2, '5002'), "
            "(567, NULL, 1, NULL, NULL, '5003', 4, '5999'), (567, 'P-9', 1, NULL, NULL, NULL, NULL, NULL), "
            "(568, 'P-1', 1, NULL, NULL, NULL, 1, NULL)");
        // Code P-1 is registered here and again in os_produto below with another part number and
        // name, so the text in the grid reveals which register was read.
        executar("INSERT INTO estoque (C_PECA, PARTNUMBER, NOME_PECA) VALUES ('P-1', 'PN-ESTQ-1', 'PECA UM')");
        executar(
            "INSERT INTO estoque_partn (C_PECA, PARTN, PN_CLIENTE) VALUES ('P-1', 'REGRA ALFA', 'PN-ALFA-1'), "
            "('P-1', 'REGRA BETA', 'PN-BETA-1')");
        executar("INSERT INTO os_produto (C_PROD, PARTNUMBER, NOME_PRODUTO) VALUES ('P-1', 'PN-PROD-1', 'PRODUTO UM')");
        // Links the rule to the customer: 303 has cPARTN 71, which is REGRA ALFA, which for P-1
        // gives PN-ALFA-1. REGRA BETA has no link and must not turn up in the results.
        executar("INSERT INTO sis_produto_partn (cPARTN, PARTN) VALUES (71, 'REGRA ALFA')");
        executar("INSERT INTO sis_rs_cliente_partn (cPARTN, CRS) VALUES (71, 303)");
        // the invoice body of fiscal 567, stored as items 3, 1, 2
        executar(
            "INSERT INTO relnota (NR_FISCAL, ITEM, TC, CODIGO, NCM, ORIG, CST_ICMS, uCOM, QTDE, vUNITARIO, "
            "vBC_ICMS, vICMS, vIPI, pICMS, pIPI) VALUES "
            "(567, 3, 'E', 'C-3', NULL, '0', NULL, 'UN', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            "(567, 1, 'E', 'C-1', '84713012', '0', '00', 'UN', 2, 1234.5, 2469, 1234.5, 10, 18, 5), "
            "(567, 2, 'S', 'C-2', '85171231', '1', '20', 'PC', 1, 10, 10, 1.8, NULL, 18, NULL)");
        // the entry book of number 8800: protocols 20 and 10; the items of protocol 7701
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, NR_DF, DT_DF, RMR, DT_EM, CNOP, SPS, SIT_REG) VALUES "
            "(691, 8800, '2021-03-05', 20, '2021-03-06', '5915', 540, 'E'), "
            "(692, 8800, '2021-03-07', 10, '2021-03-08', NULL, 9999, 'E')");
        // ITEM is given as text, and the rows are inserted as 10, 2, 1. Sorting them as text would
        // give 1, 10, 2.
        executar(
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, RMR, ITEM, CODIGO, TC, PARTNUMBER, QTDE, vUNITARIO, "
            "vTOTAL, SIT_REG) VALUES (691, 7701, '10', 'K-10', 'E', 'PN-10', 1, NULL, NULL, 'E'), "
            "(691, 7701, '2', 'K-2', NULL, 'PN-2', 3, 1234.5, 3703.5, 'E'), "
            "(691, 7701, '1', 'K-1', 'E', 'PN-1', 2.5, 10, 25, 'E')");
    }
};

// The part number and name of a line's code by the pre-note kind and the customer's rule; the
// return kind's text; the service order used.
TEST_F(ListasDocumento, ThePreInvoiceLinesShowTheirCodesByThePreNoteKindAndTheCustomersRule)
{
    struct Caso {
        const char* prnf;
        const char* crs;
        const char* pn;
        const char* nome;
    };
    // Kinds 17 and 7 read the stock register, while 1 and the empty kind read the product
    // register. There the customer's rule plays no part: 303 gets PN-PROD-1 and not PN-ALFA-1.
    const Caso casos[] = {
        {"17", "303", "PN-ALFA-1", "PECA UM"},  // the customer's rule finds its part number
        {"7", "300", "", "PECA UM"},            // no rule ("AUSENTE"): no part number of that rule
        {"7", "", "", "PECA UM"},               // no customer
        {"1", "303", "PN-PROD-1", "PRODUTO UM"},
        {"", "303", "PN-PROD-1", "PRODUTO UM"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.prnf) + "/" + c.crs);
        plataforma::ui::ModeloGrade g;
        // Four lines were inserted, one of them for document 568, so 3 also shows that the other
        // document's line is left out.
        EXPECT_EQ(CARREGAR_GRADE_PRENOTA_DETALHE(g, "567", c.prnf, c.crs), 3);
        // The loader leaves the row count in this global as well as returning it, and the two have
        // to agree.
        EXPECT_EQ(G_QTDE_LINHAS, 3);
        ASSERT_EQ(g.Cols(), 14);
        ASSERT_EQ(g.Rows(), 4);
        // Return kind 2 becomes its text in column 8. The last two cells are the serial and
        // control of service order 5002, looked up from the line's OS_UTIL since the line stores
        // neither.
        const QStringList primeira = {"567",
                                      QString::fromLatin1(c.pn),
                                      QString::fromLatin1(c.nome),
                                      "P-1",
                                      "2",
                                      "CA-1",
                                      "SA-1",
                                      "5001",
                                      QStringLiteral("DEVOLUÇÃO MESMO MATERIAL"),
                                      "5002",
                                      "SER-5002",
                                      "C-5002"};
        for (int k = 0; k < primeira.size(); ++k) EXPECT_EQ(g.TextMatrix(1, k), primeira[k]) << k;
        // no code: no lookup, columns 1 to 3 empty; return kind 4 empty; a missing service order
        const QStringList segunda = {"567", "", "", "", "1", "", "", "5003", "", "5999", "", ""};
        for (int k = 0; k < segunda.size(); ++k) EXPECT_EQ(g.TextMatrix(2, k), segunda[k]) << k;
        // a code the registers lack still shows the code
        EXPECT_EQ(g.TextMatrix(3, 1) + "|" + g.TextMatrix(3, 2) + "|" + g.TextMatrix(3, 3), "||P-9");
        EXPECT_EQ(g.TextMatrix(3, 9), "");
    }
    // the titles alone for a number that is none
    for (const char* nr : {"", "x", "9999999999"}) {
        // The ten-digit number is beyond 32 bits and must count as no number, like the empty text
        // and "x".
        plataforma::ui::ModeloGrade g;
        EXPECT_EQ(CARREGAR_GRADE_PRENOTA_DETALHE(g, QString::fromLatin1(nr), "17", "303"), 0);
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.TextMatrix(0, 11), "CTRLI UTIL");
        EXPECT_EQ(g.TextMatrix(0, 12), "");
    }
}

TEST_F(ListasDocumento, TheInvoiceBodyIsListedInItemOrderAndAnEmptyNumberReadsNothing)
{
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_CORPO_NF(g, "567"), 3);
    ASSERT_EQ(g.Cols(), 13);
    // The rows were inserted as 3, 1, 2, so the sorting comes from the loader and not from the
    // storage order.
    EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2", "3"}));
    // The two codes are joined as text: 0 and 00 give 000, 1 and 20 give 120. Item 3 has origin 0
    // but no tax situation, and then the origin is not shown alone.
    EXPECT_EQ(coluna(g, 4), (QStringList{"000", "120", ""}));  // origin and tax situation; none without one
    EXPECT_EQ(coluna(g, 7), (QStringList{"1.234,50", "10,00", ""}));
    EXPECT_EQ(coluna(g, 9), (QStringList{"1234,5", "1,8", ""}));  // the ICMS value as read, no mask
    EXPECT_EQ(coluna(g, 11), (QStringList{"18", "18", ""}));
    EXPECT_EQ(coluna(g, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(g.TextMatrix(1, 8), "2.469,00");
    // an empty number (the header found nothing) reads nothing
    for (const char* nr : {"", "x"}) {
        // The grid still held three items. Here an unusable number clears them down to the titles,
        // whereas CARREGAR_GRADE_ITENS_DOCUMENTO leaves its old rows standing.
        EXPECT_EQ(CARREGAR_GRADE_CORPO_NF(g, QString::fromLatin1(nr)), 0);
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.TextMatrix(0, 12), "IPI");
    }
}

TEST_F(ListasDocumento, TheEntryBookListsTheHeadersOfTheNumberByProtocol)
{
    plataforma::ui::ModeloGrade g;
    for (int vez = 0; vez < 2; ++vez) {  // a second load numbers from 1 again
        EXPECT_EQ(CARREGAR_GRADE_LIVRO_ENTRADA(g, "8800"), 2);
        ASSERT_EQ(g.Rows(), 3);
        // Column 0 is a running count made by the loader, not a stored value; a count that carried
        // over between loads would read 3 and 4 the second time.
        EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2"}));
        // Protocol 10 comes first although it was inserted second and has the later date, so
        // neither insertion nor date sets the order.
        EXPECT_EQ(coluna(g, 1), (QStringList{"8800-07/03/2021", "8800-05/03/2021"}));
        EXPECT_EQ(coluna(g, 2), (QStringList{"10", "20"}));
        EXPECT_EQ(coluna(g, 3), (QStringList{"", ""}));
        EXPECT_EQ(coluna(g, 4), (QStringList{"08/03/2021", "06/03/2021"}));
        EXPECT_EQ(coluna(g, 5), (QStringList{"", "ARR"}));
        // Status 540 has a text; 9999 has none and leaves the cell empty without dropping the
        // header.
        EXPECT_EQ(coluna(g, 6), (QStringList{"", "NF-e AUTORIZADA"}));
    }
    // The last entry has the letter O in place of a digit, so it is no number at all, while 8801
    // is a valid number without headers. Both end the same way, with the message and an emptied
    // grid.
    for (const char* nr : {"8801", "", "88O0"}) {
        mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"),
                          plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(CARREGAR_GRADE_LIVRO_ENTRADA(g, QString::fromLatin1(nr)), 0);
        EXPECT_TRUE(mensagens.consumido()) << nr;
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.Cols(), 7);
    }
}

TEST_F(ListasDocumento, TheItemsOfAReceiptProtocolAreListedInItemOrder)
{
    plataforma::ui::ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_ITENS_ENTRADA(g, "7701"), 3);
    // The order is numeric although ITEM was stored from text: 10 comes after 2.
    EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2", "10"}));
    EXPECT_EQ(coluna(g, 1), (QStringList{"K-1", "K-2", "K-10"}));
    EXPECT_EQ(coluna(g, 2), (QStringList{"", "", ""}));
    // Quantities show no padding zeros (2,5 and 3), while the prices below always carry two
    // decimals and stay blank when Null.
    EXPECT_EQ(coluna(g, 4), (QStringList{"2,5", "3", "1"}));
    EXPECT_EQ(coluna(g, 5), (QStringList{"10,00", "1.234,50", ""}));
    EXPECT_EQ(coluna(g, 6), (QStringList{"25,00", "3.703,50", ""}));
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"),
                      plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(CARREGAR_GRADE_ITENS_ENTRADA(g, ""), 0);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(g.Rows(), 1);
}

// The company's NF-e settings: the one of the lowest model, and the rules of each label.
TEST_F(ListasDocumento, TheFiscalConfigurationShowsTheCompanysNfeSettings)
{
    using suporte::executar;
    // Company 78 has a complete configuration, with its NF-e settings added below, and differs by
    // SIT_REG 'X'. That alone has to make it unreadable.
    executar(
        "INSERT INTO confmrd_fiscal (cRSS, cRT, idFISCAL, SIT_REG) VALUES (77, 1, 770, 'E'), "
        "(78, 1, 780, 'X')");
    // The model 65 row comes first and differs from the model 55 row in almost every field.
    // Picking it by mistake would show up in several labels at once, for instance version 9.99
    // instead of 4.01.
    executar(
        "INSERT INTO confmrd_fiscal_nfe (idFISCAL, IDmDF, cUF, serie, verProc, tpAmb, procEmi, F_DFENFe, "
        "CNPJ_EMIT) VALUES (770, 65, 35, '9', '9.99', '1', '1', '4', '99'), "
        "(770, 55, 35, '1', '4.01', '2', '0', '1', '11222333000181'), (780, 55, 41, '1', '4.01', '1', '0', '1', 'X')");
    executar("INSERT INTO fiscalztr_crt (CRT, REGIME_TRIBUTARIO) VALUES (1, 'SIMPLES NACIONAL')");
    const auto r = LER_CONFIGURACAO_FISCAL(77);
    ASSERT_TRUE(r.has_value());
    RotulosDocumento l;
    MOSTRAR_CONFIGURACAO_FISCAL(*r, l);
    // LBLtpImp and the print format come from F_DFENFe, as there is no tpImp among the stored
    // settings. The CNPJ appears as stored, without the punctuation the document's company labels
    // add.
    const Esperado esperados[] = {
        {"LBLCRT", "1"},
        {"LBLREGIME", "SIMPLES NACIONAL"},
        {"LBLCNPJ_EMIT", "11222333000181"},
        {"LBLcUFE", "35"},
        {"LBLprocEmi", "0"},
        {"LBLPROCESSOEMISSNFE", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
        {"LBLtpAmb", "2"},
        {"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"},
        {"LBLtpImp", "1"},
        {"LBLFORMATOIMPDANFE", "1-RETRATO"},
        {"LBLVERSAO", "4.01"},
        {"LBLSERIE", "1"},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(l.value(e.rotulo), QString::fromUtf8(e.texto)) << e.rotulo;
    // a cancelled configuration or another company: nothing
    EXPECT_FALSE(LER_CONFIGURACAO_FISCAL(78).has_value());
    // No configuration was inserted for 79, so the miss here is a plain absence and not a
    // cancelled row.
    EXPECT_FALSE(LER_CONFIGURACAO_FISCAL(79).has_value());

    struct Caso {
        const char* coluna;
        Valor valor;
        std::vector<Esperado> escritos;
        std::vector<const char*> intocados;
    };
    // These rules are not those of the document header. A Null cRT is shown as 0, and an empty
    // tpAmb leaves the environment's name without an entry, while the unknown 9 still gets the
    // text of 2. A Null procEmi empties the code label but does not touch its text.
    const Caso casos[] = {
        {"cRT", Valor(), {{"LBLCRT", "0"}}, {"LBLREGIME"}},
        {"procEmi",
         Valor(QStringLiteral("2")),
         {{"LBLPROCESSOEMISSNFE",
           "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"}},
         {}},
        {"procEmi", Valor(QStringLiteral("7")), {{"LBLprocEmi", "7"}}, {"LBLPROCESSOEMISSNFE"}},
        {"procEmi", Valor(), {{"LBLprocEmi", ""}}, {"LBLPROCESSOEMISSNFE"}},
        {"tpAmb", Valor(QStringLiteral("1")), {{"LBLAMBIENTENFe", " 1-PRODUÇÃO"}}, {}},
        {"tpAmb", Valor(QStringLiteral("9")), {{"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"}}, {}},
        {"tpAmb", Valor(QStringLiteral("")), {{"LBLtpAmb", ""}}, {"LBLAMBIENTENFe"}},
        {"F_DFENFe", Valor(QStringLiteral("3")), {{"LBLFORMATOIMPDANFE", "3-DANFE SIMPLIFICADO"}}, {}},
        {"F_DFENFe", Valor(QStringLiteral("6")), {{"LBLtpImp", "6"}}, {"LBLFORMATOIMPDANFE"}},
    };
    for (const Caso& c : casos) {
        RotulosDocumento v;
        // A one-column record and a fresh map for each case, so that no entry from an earlier case
        // can hide a label that should have stayed unwritten.
        MOSTRAR_CONFIGURACAO_FISCAL(RegistroDocumento({QString::fromLatin1(c.coluna)}, {c.valor}), v);
        for (const Esperado& e : c.escritos)
            EXPECT_EQ(v.value(e.rotulo, "(intocado)"), QString::fromUtf8(e.texto)) << c.coluna << " " << e.rotulo;
        for (const char* n : c.intocados) EXPECT_FALSE(v.contains(n)) << c.coluna << " " << n;
    }
}

}  // namespace
