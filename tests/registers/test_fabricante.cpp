// The manufacturers' rows: the two-character code, the writers of a save with the supplier link
// and the password cipher, the deletion, and the lists of a manufacturer.

#include "support/oficina.h"
#include "support/suporte.h"
#include "support/outra_estacao.h"

#include "registers/manufacturer/fabricante.h"
#include "registers/manufacturer/leitura_fabricante.h"
#include "platform/cifra.h"
#include "platform/passo_codigo.h"

#include <QFile>

using namespace plataforma;
using namespace registers;
using suporte::consultar;
using suporte::contar;
using suporte::executar;
using Recordset = plataforma::db::Recordset;

namespace {

// Adds to the common set-up an encryption key, an entry ready to be saved and a reader of the
// stored row. The tests rely on manufacturers already present, above all 2401 ACME with code "AC",
// the clear password "LEGADA" and a link to supplier 2411.
class Fabricante : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::tiposDeCadastro();
        // The key is created in the file where the writers look for it, and a copy is kept so that
        // the tests can decrypt what was stored. Without that file a typed password is not saved.
        chave = cifra::criarChave(cifra::arquivoChave());
    }

    // Leaves key, login and password unset: a change must fill in cFABR itself, and the blank
    // password and login are stored as null. The percentages are typed with a decimal comma, and
    // an empty crs means no supplier.
    static DadosFabricante novo(const QString& nome, const QString& crs = {})
    {
        DadosFabricante d;
        d.FABRICANTE = nome;
        d.COD_BARRA = "555";
        d.LC_RVDA = "30";
        d.LC_VDA = "12,5";
        d.CRS = crs;
        return d;
    }

    // Reads by key whatever the status, so that a deleted manufacturer can still be examined.
    static Recordset fabricante(long long cFABR)
    {
        return consultar("SELECT * FROM sis_produto_fabr WHERE cFABR = ?", {cFABR});
    }

    QByteArray chave;
};

TEST(CodigoFabricante, TheNextCodeFollowsTheRulesSymbolOrder)
{
    // Digits come before letters, and X stands before W. When the second symbol passes Z, the
    // first one advances and the second restarts at A, not at a digit: "1Z" gives "2A", "9Z" gives
    // "AA" and "VZ" gives "XA".
    const struct {
        QStringList guardados;
        const char* esperado;  // nullptr: the code space is exhausted
    } casos[] = {
        {{}, "01"},
        {{"01"}, "02"},
        {{"09"}, "0A"},
        {{"12"}, "13"},
        {{"19"}, "1A"},
        {{"1V"}, "1X"},
        {{"1X"}, "1W"},
        {{"1X", "1W"}, "1Y"},  // the highest in the rule's order, not the database's
        {{"1Z"}, "2A"},
        {{"9Z"}, "AA"},
        {{"AB", "12"}, "AC"},
        {{"MZ"}, "NA"},
        {{"VZ"}, "XA"},
        {{"XZ"}, "WA"},
        {{"YZ"}, "ZA"},
        {{"ZY"}, "ZZ"},
        {{"ZZ", "01"}, nullptr},
        {{"1", "A1B", "a$", "1X"}, "1W"},  // codes that are no two symbols do not count
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardados.join(',').toStdString());
        // The next code follows the highest one, wherever it stands in the list, and gaps are not
        // filled: with "ZZ" stored there is no next code, although "01" is the only other one
        // taken.
        const auto proximo = PROXIMO_IDFABR(c.guardados);
        // An absent code is compared as "(none)", so a wrong exhaustion shows up as a readable
        // difference.
        if (!c.esperado) EXPECT_FALSE(proximo);
        else EXPECT_EQ(proximo.value_or("(none)"), QString(c.esperado));
    }
}

TEST_F(Fabricante, AnInclusionWritesTheManufacturerAndItsLinkWithTheNextCode)
{
    const auto cFABR = INCLUIR_FABRICANTE(novo("NOVA", "2410"));
    ASSERT_TRUE(cFABR);
    Recordset rs = fabricante(*cFABR);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["IDFABR"].texto(), "AE");  // after BRAVO's "AD"
    // The typed "12,5" must arrive as 12.5, the comma read as the decimal mark.
    EXPECT_EQ(rs["LC_VDA"].decimal(), Decimal::dePonto("12.5"));
    EXPECT_EQ(rs["LC_RVDA"].decimal(), Decimal(30));
    EXPECT_TRUE(rs["SENHA"].ehNulo());
    EXPECT_TRUE(rs["LOGIN"].ehNulo());
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["DT_UCTO"].texto(), "17/12/2026");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // The link is read by the new manufacturer's key, which shows that the inclusion passed on the
    // key it had just generated.
    Recordset link = consultar("SELECT * FROM sis_produto_fabr_fornecedor WHERE cFABR = ?", {*cFABR});
    ASSERT_EQ(link.recordCount(), 1);
    EXPECT_EQ(link["CRS"].inteiro(), 2410);
    EXPECT_EQ(link["SIT_REG"].texto(), "E");

    // an empty register starts at "01"
    executar("UPDATE sis_produto_fabr SET IDFABR = NULL");
    EXPECT_EQ(fabricante(*INCLUIR_FABRICANTE(novo("OUTRA")))["IDFABR"].texto(), "01");
}

TEST_F(Fabricante, AnExhaustedCodeSpaceWritesNothing)
{
    // One row holding "ZZ" is enough to exhaust the codes, however many lower ones are free. The
    // inclusion then returns no key, and neither table may gain a row.
    executar("UPDATE sis_produto_fabr SET IDFABR = 'ZZ' WHERE cFABR = 2401");
    const long long antes = contar("sis_produto_fabr");
    EXPECT_FALSE(INCLUIR_FABRICANTE(novo("NOVA", "2410")));
    EXPECT_EQ(contar("sis_produto_fabr"), antes);
    EXPECT_EQ(contar("sis_produto_fabr_fornecedor", "CRS = 2410"), 0);
}

// Two workstations include at once: the second waits for the first's unit of work and forms the
// code after the one the first stored.
TEST_F(Fabricante, TwoWorkstationsIncludingAtOnceGetTwoCodes)
{
    // Declared outside the inner block because the other workstation's work writes to it by
    // reference, and both results are read only after that block has ended.
    std::optional<long long> primeiro;
    std::optional<long long> segundo;
    {
        suporte::OutraEstacao outra([&] { primeiro = INCLUIR_FABRICANTE(novo("PRIMEIRA")); });
        segundo = INCLUIR_FABRICANTE(novo("SEGUNDA"));
    }
    ASSERT_TRUE(primeiro && segundo);
    // The highest stored code is "AD". If both had read it before either stored its row, both
    // would have formed "AE"; waiting makes the second see "AE" and form "AF".
    EXPECT_EQ(fabricante(*primeiro)["IDFABR"].texto(), "AE");
    EXPECT_EQ(fabricante(*segundo)["IDFABR"].texto(), "AF");
}

TEST_F(Fabricante, AFailureWritingTheLinkLeavesNoManufacturer)
{
    // The trigger refuses every insertion of a link, so the save fails at that step. The unchanged
    // count afterwards shows that the manufacturer's row is undone together with it.
    executar(
        "CREATE TRIGGER link_preso BEFORE INSERT ON sis_produto_fabr_fornecedor FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'link preso'");
    // The trigger belongs to the table and would outlive the test. Dropping it in a destructor
    // also covers an exception that leaves the test early.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS link_preso"); }
    } remover;
    const long long antes = contar("sis_produto_fabr");
    EXPECT_THROW(INCLUIR_FABRICANTE(novo("NOVA", "2410")), ErroExecucao);
    EXPECT_EQ(contar("sis_produto_fabr"), antes);
}

// Each step of a save fails under its own code and name, which the save's trap reports: forming
// the code, the link (in an inclusion and in a change); the row itself is the save's own step and
// stays unmarked. Nothing of the save is left written.
TEST_F(Fabricante, AFailingStepOfASaveIsReportedUnderThatStepsCode)
{
    // A renamed column breaks the forming of the code, and triggers break the writes. The last
    // case blocks DELETE because a change removes the old link; a row trigger fires only when
    // there is a row to delete, and 2401 has one.
    const struct {
        const char *caso, *preparar, *desfazer;
        bool alteracao;
        const char* marca;  // nullptr: the save's own
    } casos[] = {
        {"the code", "ALTER TABLE sis_produto_fabr RENAME COLUMN IDFABR TO IDFABR_FORA",
         "ALTER TABLE sis_produto_fabr RENAME COLUMN IDFABR_FORA TO IDFABR", false, "E-0024-00012 GERAR_IDFAT"},
        {"the row",
         "CREATE TRIGGER escritor_preso BEFORE INSERT ON sis_produto_fabr FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'",
         "DROP TRIGGER IF EXISTS escritor_preso", false, nullptr},
        {"the link of an inclusion",
         "CREATE TRIGGER escritor_preso BEFORE INSERT ON sis_produto_fabr_fornecedor FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'",
         "DROP TRIGGER IF EXISTS escritor_preso", false, "E-0024-00060 GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR"},
        {"the link of a change",
         "CREATE TRIGGER escritor_preso BEFORE DELETE ON sis_produto_fabr_fornecedor FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'",
         "DROP TRIGGER IF EXISTS escritor_preso", true, "E-0024-00060 GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const long long antes = contar("sis_produto_fabr");
        const QString nomeAntes = fabricante(2401)["FABRICANTE"].texto();
        executar(QString::fromUtf8(caso.preparar));
        // Undoes the sabotage at the end of each turn, before the next case prepares its own. The
        // checks below still run with it in force, which works because they do not name the
        // renamed column.
        struct Desfazer {
            const char* sql;
            ~Desfazer() { executar(QString::fromUtf8(sql)); }
        } desfazer{caso.desfazer};
        DadosFabricante d = novo("NOVA", "2412");
        // The change needs the key of an existing row. The name "NOVA" differs from the stored
        // one, so a change left half written would show in the name compared below.
        d.cFABR = "2401";
        std::optional<CodigoDoPasso> marca;
        try {
            if (caso.alteracao) ALTERAR_FABRICANTE(d);
            else INCLUIR_FABRICANTE(d);
            ADD_FAILURE() << "the save did not fail";
        } catch (...) {
            // Whatever the exception's type, the mark left by the failing step is taken here, in
            // the handler. It stays empty when the manufacturer's own row fails, which is compared
            // as "(unmarked)".
            marca = retirarCodigoDoPasso();
        }
        EXPECT_EQ(marca ? marca->codigo + QLatin1Char(' ') + marca->procedimento : QStringLiteral("(unmarked)"),
                  QString::fromUtf8(caso.marca ? caso.marca : "(unmarked)"));
        EXPECT_EQ(contar("sis_produto_fabr"), antes);
        EXPECT_EQ(fabricante(2401)["FABRICANTE"].texto(), nomeAntes);
    }
}

TEST_F(Fabricante, ThePasswordIsStoredEncryptedAndAnOldClearOneIsEncryptedAtTheNextSave)
{
    DadosFabricante d = novo("CIFRADA");
    d.SENHA = "SEGREDO";
    const long long cFABR = *INCLUIR_FABRICANTE(d);
    const QString guardada = fabricante(cFABR)["SENHA"].texto();
    // The "enc1:" prefix tells an encrypted value from a clear one. The next two checks make sure
    // that the clear text is not inside it and that the fixture's key brings it back.
    EXPECT_TRUE(guardada.startsWith("enc1:"));
    EXPECT_FALSE(guardada.contains("SEGREDO"));
    EXPECT_EQ(cifra::decifrar(guardada, chave).value_or("?"), "SEGREDO");

    // ACME keeps "LEGADA" in the clear; a change that types no password encrypts it, and keeps the login
    DadosFabricante acme = novo("ACME");
    // No password or login is filled in. A blank field must not erase what is stored: the login
    // stays as it was, and the old password is kept in encrypted form.
    acme.cFABR = "2401";
    ALTERAR_FABRICANTE(acme);
    Recordset rs = fabricante(2401);
    EXPECT_EQ(rs["LOGIN"].texto(), "ACMELOGIN");
    EXPECT_TRUE(cifra::cifrado(rs["SENHA"].texto()));
    EXPECT_EQ(cifra::decifrar(rs["SENHA"].texto(), chave).value_or("?"), "LEGADA");
    // A change keeps the manufacturer's code and its inclusion date, and records the day of the
    // change in DT_ATUA.
    EXPECT_EQ(rs["IDFABR"].texto(), "AC");
    EXPECT_EQ(rs["DT_EM"].texto(), "10/01/2024");
    EXPECT_EQ(rs["DT_ATUA"].texto(), "17/12/2026");

    // a value changed in the table no longer decrypts; a wrong key neither
    QString alterada = guardada;
    // An 'A' becomes 'B' and anything else becomes 'A', so the character is sure to differ from
    // the one stored. Decryption must then return nothing rather than a damaged password.
    alterada[alterada.size() - 3] = alterada[alterada.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(cifra::decifrar(alterada, chave));
    EXPECT_FALSE(cifra::decifrar(guardada, QByteArray(32, 'k')));
}

TEST_F(Fabricante, WithoutTheInstallationsKeyNoTypedPasswordIsStored)
{
    // Takes away the key that SetUp has just created. The next test gets one again from its own
    // SetUp.
    QFile::remove(cifra::arquivoChave());
    DadosFabricante d = novo("SEM CHAVE");
    d.SENHA = "SEGREDO";
    // The manufacturer is still included; only its password is left null.
    EXPECT_TRUE(fabricante(*INCLUIR_FABRICANTE(d))["SENHA"].ehNulo());

    DadosFabricante acme = novo("ACME");
    acme.cFABR = "2401";
    acme.SENHA = "NOVA";
    ALTERAR_FABRICANTE(acme);
    // The typed "NOVA" is dropped and the stored password stays as it was, so a missing key does
    // not cost the manufacturer its old password.
    EXPECT_EQ(fabricante(2401)["SENHA"].texto(), "LEGADA");
}

TEST_F(Fabricante, TheLinkKeepsExactlyOneActiveRowOrNoneWithoutASupplier)
{
    // A cancelled link is put beside the active one, so 2401 starts with two rows. Writing the new
    // supplier must replace both, not only the active one.
    executar("INSERT INTO sis_produto_fabr_fornecedor (cFABR, CRS, SIT_REG) VALUES (2401, 2410, 'X')");
    GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(2401, "2412");
    Recordset link = consultar("SELECT * FROM sis_produto_fabr_fornecedor WHERE cFABR = 2401");
    ASSERT_EQ(link.recordCount(), 1);
    EXPECT_EQ(link["CRS"].inteiro(), 2412);
    EXPECT_EQ(link["SIT_REG"].texto(), "E");
    EXPECT_EQ(link["CUS"].inteiro(), 7);

    // Both "0" and an empty text mean no supplier. The first removes the row written above, and
    // the second shows that clearing works when there is nothing left to remove.
    for (const char* nenhum : {"0", ""}) {
        GRAVAR_SIS_PRODUTO_FABR_FORNECEDOR(2401, nenhum);
        EXPECT_EQ(contar("sis_produto_fabr_fornecedor", "cFABR = 2401"), 0) << nenhum;
    }
}

TEST_F(Fabricante, TheChecksLeaveTheManufacturerItselfOut)
{
    EXPECT_TRUE(FABRICANTE_COM_NOME("ACME", std::nullopt));
    EXPECT_FALSE(FABRICANTE_COM_NOME("ACME", 2401));
    EXPECT_FALSE(FABRICANTE_COM_NOME("ACME ANTIGA", std::nullopt));  // deleted
    // Supplier 2411 is linked to 2401. The check is therefore true for a new manufacturer and for
    // 2403, and false for 2401 itself.
    EXPECT_TRUE(FORNECEDOR_DE_OUTRO_FABRICANTE("2411", std::nullopt));
    EXPECT_TRUE(FORNECEDOR_DE_OUTRO_FABRICANTE("2411", 2403));
    EXPECT_FALSE(FORNECEDOR_DE_OUTRO_FABRICANTE("2411", 2401));
    // The e-mail check counts deleted manufacturers, unlike the name check above, which passes
    // over "ACME ANTIGA". Its own address does not count against 2401.
    EXPECT_TRUE(EMAIL_DE_OUTRO_FABRICANTE("ANTIGA@ACME.COM", 2401));  // deleted ones count
    EXPECT_FALSE(EMAIL_DE_OUTRO_FABRICANTE("VENDAS@ACME.COM", 2401));
}

TEST_F(Fabricante, ADeletionMarksTheManufacturerAndItsLinks)
{
    // The row stays in the table with SIT_REG 'X', and its link is marked the same way rather than
    // removed.
    EXCLUIR_FABRICANTE(2401);
    EXPECT_EQ(fabricante(2401)["SIT_REG"].texto(), "X");
    EXPECT_EQ(contar("sis_produto_fabr_fornecedor", "cFABR = 2401 AND SIT_REG = 'X'"), 1);
}

TEST_F(Fabricante, TheSearchBindsThePatternAndKeepsItsWildcards)
{
    // The codes are compared in the order read: 2001 comes before 2401, although by name ACME
    // would precede FABRICANTE PLACAS. In "A_ME" the underscore stands for the C of ACME, and the
    // apostrophe in "D'A" is plain text that matches nothing.
    const struct {
        const char* texto;
        Casamento casamento;
        std::vector<long long> codigos;
    } casos[] = {
        {"AC", Casamento::QualquerParte, {2001, 2401}},  // FABRICANTE PLACAS, ACME; not the deleted one
        {"AC", Casamento::Comeco, {2401}},
        {"VO", Casamento::Fim, {2403}},
        {"A_ME", Casamento::QualquerParte, {2401}},
        {"D'A", Casamento::QualquerParte, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<long long> codigos;
        for (Recordset rs = PESQUISAR_FABRICANTES(c.texto, c.casamento); !rs.eof(); rs.moveNext())
            codigos.push_back(rs["cFABR"].inteiro());
        EXPECT_EQ(codigos, c.codigos);
    }
}

TEST_F(Fabricante, TheProductTypeNamesStockServiceAndTheRest)
{
    EXPECT_EQ(TIPO_PRODUTO(Valor("E")), "ESTOQUE");
    EXPECT_EQ(TIPO_PRODUTO(Valor("S")), QStringLiteral("SERVIÇO"));
    // The letter is compared with its case, so "e" falls among the rest. A null type gives an
    // empty text, not "N.INFORMADO".
    EXPECT_EQ(TIPO_PRODUTO(Valor("e")), "N.INFORMADO");
    EXPECT_EQ(TIPO_PRODUTO(Valor()), "");
}

}  // namespace
