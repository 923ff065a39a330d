// The branch picker, opened from screens whose party combo landed on a headquarters.

#include "comum.h"

#include "dialogs/SIS_SUBFRMFILIAL.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace testes;
using dialogs::SIS_SUBFRMFILIAL;

namespace {

// Expected texts are built from this name, such as GRUPO + " - MATRIZ", while
// ThePreparationReadsTheLabelsEachOpenerNames spells the same name out as literals. Changing it
// here means changing it there too.
const QString GRUPO = "GRUPO QUINHENTOS SA";

// Each test first takes an opener from abridora, then opens the picker from it, and checks the
// labels on both sides. The helpers find the picker by its registered name, so the picker must
// already be open when filial() is called.
class Filial : public Dialogos {
protected:
    // The opener's party combo lands on a headquarters of the workshop.
    SIS_SUBFRMFILIAL& abrir(TelaAbridora& a, const QString& nome = GRUPO, const QString& crs = "500",
                            const QString& idtrs = "1", const QString& cmz = "500", LadoParte lado = LadoParte::Cliente)
    {
        // The choice on the opener is what opens the picker, which is why filial() can look it up
        // on the next line. The defaults describe a customer headquarters: party type "1", with
        // 500 both as its own code and as its CMZ.
        a.escolherMatriz(nome, crs, idtrs, cmz, lado);
        return filial();
    }
    static SIS_SUBFRMFILIAL& filial() { return dialogo<SIS_SUBFRMFILIAL>("SIS_SUBFRMFILIAL"); }
    // A closed picker is one the registry no longer knows. Once this is false, references taken
    // from filial() must not be used; the tests read only the opener from then on.
    static bool aberta() { return Registro::porNome("SIS_SUBFRMFILIAL") != nullptr; }
    static QStringList parte(const TelaAbridora& a)
    {
        // Five labels in a fixed order. The cancelling test compares them with a list of five
        // empty strings, so a label added here needs another empty string there.
        return {a.legenda("CMBRAZAOSOCIAL"), a.legenda("LBLMATRIZ"), a.legenda("LBLRAZAOSOCIAL"), a.legenda("LBLCRS"),
                a.legenda("LBLCMZ")};
    }
};

TEST_F(Filial, TheReceiptProtocolListsTheBranchesOfItsHeadquartersAndGetsThePickedOne)
{
    // Set before the picker opens, because opening is what copies it to G_PROCESSO_SALVO, checked
    // below.
    G_PROCESSO = "2233";
    TelaAbridora& a = abridora("DEREC_FRMPSS_RMR");
    SIS_SUBFRMFILIAL& f = abrir(a);
    // An assertion that ends the test, since the next line indexes the first opening.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].contexto, "RMR RECBTO");
    EXPECT_EQ(f.windowTitle(), "FILIAL");
    EXPECT_EQ(G_FORM_ATUAL, "SUBRAZAOFILIAL");
    EXPECT_EQ(G_PROCESSO_SALVO, "2233");
    EXPECT_EQ(f.legenda("LBLOUTROFORM"), "RMR RECBTO");
    EXPECT_EQ(f.legenda("LBLCMZ"), "500");
    EXPECT_EQ(f.legenda("LBLMATRIZ"), GRUPO);
    EXPECT_EQ(f.legenda("LBLIDtRS"), "1");
    EXPECT_EQ(f.legenda("LBLCFS"), "184");
    EXPECT_EQ(f.LBLSELECAO->BackColor(), 0xC0FFC0);
    EXPECT_TRUE(f.marcado("OPTFILIAL"));
    EXPECT_TRUE(f.visivel("OPTMATRIZFILIAL"));
    // The repeated "CENTRO" is kept: the list has one entry per branch, not one per distinct name,
    // so a name does not always identify a single branch.
    EXPECT_EQ(itens(*f.CMBRAZAO), QStringList({"CENTRO", "CENTRO", "D'ALVA"}));  // not the other group's
    EXPECT_FALSE(f.visivel("BtConfirma"));
    EXPECT_TRUE(f.visivel("BTCANCELA"));

    // Picking fills in the branch's code and CNPJ and only then shows BtConfirma. The apostrophe
    // in the name also has to survive the lookup.
    escolherTexto(f, "CMBRAZAO", "D'ALVA");
    EXPECT_EQ(f.legenda("LBLCRS"), "501");
    EXPECT_EQ(f.legenda("LBLCNPJ"), "11111111000201");
    EXPECT_TRUE(f.visivel("BtConfirma"));
    digitar(f, "CMBRAZAO", "X");  // the name found cannot be edited any more
    EXPECT_EQ(f.legenda("CMBRAZAO"), "D'ALVA");

    // Confirming closes the picker and writes three things to the opener: the branch's code 501 in
    // place of the headquarters' 500, the kind of choice and the name.
    clicar(f, "BtConfirma");
    EXPECT_FALSE(aberta());
    EXPECT_EQ(a.legenda("LBLCRS"), "501");
    EXPECT_EQ(a.legenda("LBLTIPOCST_RS"), "FILIAL");
    EXPECT_EQ(a.legenda("LBLRAZAOSOCIAL"), "D'ALVA");
}

// The list opens, and is refilled, with no branch shown: a name in the box always is the one
// looked up, with Confirmar beside it; the first branch is picked like any other.
TEST_F(Filial, TheListShowsNoBranchUntilOneIsPicked)
{
    TelaAbridora& a = abridora("DEREC_FRMPSS_RMR");
    SIS_SUBFRMFILIAL& f = abrir(a);
    EXPECT_EQ(f.legenda("CMBRAZAO"), "");
    EXPECT_FALSE(f.visivel("BtConfirma"));
    escolherTexto(f, "CMBRAZAO", "CENTRO");
    EXPECT_EQ(f.legenda("CMBRAZAO"), "CENTRO");
    // Two branches bear this name, so here it is enough that some code was found. Which of the two
    // it is gets checked in OfTwoBranchesWithOneNameTheFirstIsTaken.
    EXPECT_NE(f.legenda("LBLCRS"), "");
    EXPECT_TRUE(f.visivel("BtConfirma"));
    // Going to the headquarters option and back makes the picker refill its list while a branch
    // had been chosen, so the old choice has to disappear along with its button.
    clicar(f, "OPTMATRIZ");
    clicar(f, "OPTFILIAL");
    EXPECT_EQ(f.legenda("CMBRAZAO"), "") << "refilled with none chosen";
    EXPECT_FALSE(f.visivel("BtConfirma"));
}

TEST_F(Filial, TheHeadquartersOptionsHandBackItsCodeAndName)
{
    // nome is expected both in the picker's box and, after confirming, in the opener's name label;
    // moldura is the caption of the frame around the choice.
    struct Caso {
        const char* opcao;
        const char* tipo;
        QString nome;
        const char* moldura;
    };
    const Caso casos[] = {
        {"OPTMATRIZ", "MATRIZ", GRUPO + " - MATRIZ", ""},
        {"OPTMATRIZFILIAL", "MATRIZ + FILIAL", GRUPO + " - MATRIZ E FILIAIS", "MATRIZ E SUAS FILIAIS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        TelaAbridora& a = abridora("DEREC_FRMPSS_RMR");
        SIS_SUBFRMFILIAL& f = abrir(a);
        clicar(f, c.opcao);
        EXPECT_EQ(f.legenda("CMBRAZAO"), c.nome);
        EXPECT_EQ(f.legenda("FRAFILIAL"), c.moldura);
        // Both options give the headquarters' own code. Only the kind and the name suffix tell the
        // opener whether the branches are included.
        EXPECT_EQ(f.legenda("LBLCRS"), "500");
        EXPECT_FALSE(f.habilitado("CMBRAZAO"));
        EXPECT_TRUE(f.visivel("BtConfirma"));
        clicar(f, "BtConfirma");
        EXPECT_EQ(a.legenda("LBLCRS"), "500");
        EXPECT_EQ(a.legenda("LBLTIPOCST_RS"), QString::fromUtf8(c.tipo));
        EXPECT_EQ(a.legenda("LBLRAZAOSOCIAL"), c.nome);
        // The opener is still loaded after the confirmation. Unloading everything lets the next
        // round start with fresh screens, and a and f are not valid after it.
        Registro::descarregarTudo();
    }

    // back to one branch: the list again, nothing chosen
    SIS_SUBFRMFILIAL& f = abrir(abridora("KORVANTE_FRMCSTRELEST"));
    // This first puts 500 in LBLCRS, so the empty code expected below shows that returning to
    // OPTFILIAL clears it.
    clicar(f, "OPTMATRIZ");
    clicar(f, "OPTFILIAL");
    EXPECT_EQ(f.legenda("FRAFILIAL"), "SELECIONE A FILIAL");
    EXPECT_TRUE(f.habilitado("CMBRAZAO"));
    EXPECT_EQ(f.legenda("LBLCRS"), "");
    EXPECT_FALSE(f.visivel("BtConfirma"));
    // Three again, not six: the refill replaces the entries instead of adding to them.
    EXPECT_EQ(f.CMBRAZAO->count(), 3);
}

TEST_F(Filial, ShipmentBillingHasNoBothOptionAndNoKindOfChoice)
{
    TelaAbridora& a = abridora("FATLOG_FRMFATSERV_RMX");
    SIS_SUBFRMFILIAL& f = abrir(a);
    EXPECT_FALSE(f.visivel("OPTMATRIZFILIAL"));
    // The click helper refuses a hidden control by throwing, so the option is out of the user's
    // reach and not merely unmarked.
    EXPECT_THROW(clicar(f, "OPTMATRIZFILIAL"), FalhaTeste);
    clicar(f, "OPTMATRIZ");
    clicar(f, "BtConfirma");  // the screen has no LBLTIPOCST_RS: writing one would fail here
    EXPECT_EQ(a.legenda("LBLCRS"), "500");
    EXPECT_EQ(a.legenda("LBLRAZAOSOCIAL"), GRUPO + " - MATRIZ");
}

TEST_F(Filial, ThePreparationReadsTheLabelsEachOpenerNames)
{
    // crs, cmz, matriz and razao are written to the opener's labels; cmzPreparado and
    // matrizPreparada are what the picker should show once open, and ambas whether it offers the
    // option for headquarters plus branches.
    struct Caso {
        const char* abridora;
        const char* crs;
        const char* cmz;
        const char* matriz;
        const char* razao;
        const char* cmzPreparado;
        const char* matrizPreparada;
        bool ambas;
    };
    // The rows differ on purpose between source labels. FRMSTECNICO holds CMZ 9 and code 500, and
    // the picker must show 500: reading LBLCMZ would give 9. In the part-number row LBLMATRIZ says
    // "OUTRO NOME", so the expected name can only come from LBLRAZAOSOCIAL.
    const Caso casos[] = {
        // these take the headquarters from the chosen party's own code
        {"FISCAL_FRMDETALHE_DOCFISCAL", "500", "", "GRUPO QUINHENTOS SA", "", "500", "GRUPO QUINHENTOS SA", true},
        {"KORVANTE_FRMSTECNICO", "500", "9", "GRUPO QUINHENTOS SA", "", "500", "GRUPO QUINHENTOS SA", true},
        // the part-number register names it from its chosen name, and keeps the option as designed
        {"ESTOQUE_FRMCADASTRO_PARTN", "500", "", "OUTRO NOME", "GRUPO QUINHENTOS SA", "500", "GRUPO QUINHENTOS SA",
         true},
        {"DEREC_FRMPSS_RME", "500", "500", "GRUPO QUINHENTOS SA", "", "500", "GRUPO QUINHENTOS SA", true},
        // a screen without a row: the picker opens unprepared
        {"SIS_FRMRCFI", "500", "500", "GRUPO QUINHENTOS SA", "", "", "", true},
        {"CTRLEPROD_FRMCTRLEPF_REMESSA", "500", "500", "GRUPO QUINHENTOS SA", "", "", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abridora);
        TelaAbridora& a = abridora(c.abridora);
        // The labels are written one by one instead of through abrir, because the cases need
        // combinations that choosing a headquarters would not leave. All of them must be in place
        // before abrirFilial.
        a.LBLCRS->setText(c.crs);
        a.LBLCMZ->setText(c.cmz);
        a.LBLMATRIZ->setText(c.matriz);
        a.LBLRAZAOSOCIAL->setText(QString::fromUtf8(c.razao));
        a.LBLIDtRS->setText("1");
        a.abrirFilial();
        SIS_SUBFRMFILIAL& f = filial();
        EXPECT_EQ(f.legenda("LBLCMZ"), c.cmzPreparado);
        EXPECT_EQ(f.legenda("LBLMATRIZ"), QString::fromUtf8(c.matrizPreparada));
        EXPECT_EQ(f.visivel("OPTMATRIZFILIAL"), c.ambas);
        // The list follows the prepared code: with 500 it has the group's three branches, with an
        // empty code it has none.
        EXPECT_EQ(f.CMBRAZAO->count(), QString(c.cmzPreparado).isEmpty() ? 0 : 3);
        Registro::descarregarTudo();
    }
}

TEST_F(Filial, WithoutAUsableHeadquartersNothingIsListedAndNothingCanBeConfirmed)
{
    struct Caso {
        const char* abridora;
        const char* idtrs;
        const char* cmz;
        LadoParte lado;
    };
    // Each row breaks one condition: no CMZ, an unknown or empty party type, a CMZ that is not a
    // number, or a screen that prepares nothing.
    const Caso casos[] = {
        {"DEREC_FRMPSS_RMR", "1", "", LadoParte::Cliente},     // the headquarters' CMZ was Null
        {"DEREC_FRMPSS_RMR", "7", "500", LadoParte::Cliente},  // a party type without a table
        {"DEREC_FRMPSS_RMR", "", "500", LadoParte::Cliente},  {"DEREC_FRMPSS_RMR", "1", "5X", LadoParte::Cliente},
        {"SIS_FRMRCFI", "1", "500", LadoParte::Cliente},  // no preparation for this screen
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.abridora) + " " + c.idtrs + "/" + c.cmz);
        TelaAbridora& a = abridora(c.abridora);
        SIS_SUBFRMFILIAL& f = abrir(a, GRUPO, "500", c.idtrs, c.cmz, c.lado);
        EXPECT_EQ(f.CMBRAZAO->count(), 0);
        // The headquarters options need no entry from the list, so an empty list alone would not
        // stop them; BtConfirma has to stay hidden for them as well.
        for (const char* opcao : {"OPTMATRIZ", "OPTMATRIZFILIAL"}) {
            clicar(f, opcao);
            EXPECT_FALSE(f.visivel("BtConfirma")) << opcao;
        }
        clicar(f, "OPTFILIAL");
        EXPECT_FALSE(f.visivel("BtConfirma"));
        Registro::descarregarTudo();
    }
}

// The party type decides the table: "4" leads to the suppliers and "10" to the own companies.
TEST_F(Filial, SuppliersAndOwnCompaniesAreListedFromTheirTables)
{
    TelaAbridora& a = abridora("DEREC_FRMRELATORIOS");
    SIS_SUBFRMFILIAL& f = abrir(a, "FORNECEDOR SEISCENTOS LTDA", "600", "4", "600");
    EXPECT_EQ(itens(*f.CMBRAZAO), QStringList({"SUL"}));
    escolherTexto(f, "CMBRAZAO", "SUL");
    EXPECT_EQ(f.legenda("LBLCRS"), "601");
    Registro::descarregarTudo();

    // The opener passes the name without "LTDA", so the suffix in the expected text shows that the
    // picker did not reuse the opener's label.
    SIS_SUBFRMFILIAL& e = abrir(abridora("DEREC_FRMRELATORIOS"), "OFICINA MODELO", "700", "10", "700");
    EXPECT_EQ(itens(*e.CMBRAZAO), QStringList({"FILIAL SP"}));
    clicar(e, "OPTMATRIZFILIAL");
    EXPECT_EQ(e.legenda("CMBRAZAO"), "OFICINA MODELO LTDA - MATRIZ E FILIAIS");  // the name read from its table
}

TEST_F(Filial, OfTwoBranchesWithOneNameTheFirstIsTaken)
{
    SIS_SUBFRMFILIAL& f = abrir(abridora("DEREC_FRMPSS_RMR"));
    // The choice is made by position, yet the code is looked up by name. The list is CENTRO,
    // CENTRO, D'ALVA, and index 1 gives 502, the code of the first one.
    escolher(f, "CMBRAZAO", 1);  // the second "CENTRO"
    EXPECT_EQ(f.legenda("LBLCRS"), "502");
}

TEST_F(Filial, CancellingClearsThePartyOfTheScreensThatExpectIt)
{
    struct Caso {
        const char* abridora;
        bool limpa;
    };
    // limpa tells whether the opener loses its party on cancelling. Screens marked false must keep
    // exactly what they had.
    const Caso casos[] = {
        {"DEREC_FRMPSS_RMR", true},
        {"FATLOG_FRMFATSERV_RMX", true},
        {"FISCAL_FRMDETALHE_DOCFISCAL", true},
        {"ESTOQUE_FRMCADASTRO_PARTN", false},
        {"CTRLEPROD_FRMCTRLEPF_ENVIO", false},
        {"SIS_FRMRCFI", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abridora);
        TelaAbridora& a = abridora(c.abridora);
        SIS_SUBFRMFILIAL& f = abrir(a);
        // Taken after the picker opened and before anything is chosen in it, so it is the state a
        // cancelled screen must return to.
        const QStringList antes = parte(a);
        // The guard is needed because some of these openers, SIS_FRMRCFI among them, give an empty
        // list with nothing to choose.
        if (f.CMBRAZAO->count()) escolherTexto(f, "CMBRAZAO", "D'ALVA");  // nothing of it goes back
        clicar(f, "BTCANCELA");
        EXPECT_FALSE(aberta());
        EXPECT_EQ(parte(a), c.limpa ? QStringList({"", "", "", "", ""}) : antes);
        // Openers without this label hold a null pointer here, as the shipment billing screen
        // does.
        if (a.LBLTIPOCST_RS) {
            EXPECT_EQ(a.legenda("LBLTIPOCST_RS"), "");
        }
        Registro::descarregarTudo();
    }
}

TEST_F(Filial, ConfirmingFromAScreenWithoutARowWritesNothing)
{
    for (const char* abridora_ : {"ESTOQUE_FRMCADASTRO_PARTN", "DEREC_FRMPSS_RMR_DETALHE"}) {
        SCOPED_TRACE(abridora_);
        TelaAbridora& a = abridora(abridora_);
        a.LBLIDtRS->setText("1");
        a.LBLCRS->setText("500");
        a.LBLCMZ->setText("500");
        a.LBLRAZAOSOCIAL->setText(GRUPO);
        a.LBLMATRIZ->setText(GRUPO);
        a.abrirFilial();
        SIS_SUBFRMFILIAL& f = filial();
        clicar(f, "OPTMATRIZ");
        // Whether the headquarters can be confirmed depends on the opener's preparation, so the
        // test leaves by whichever button is available; the opener must be unchanged either way.
        if (f.visivel("BtConfirma")) clicar(f, "BtConfirma");
        else clicar(f, "BTCANCELA");
        EXPECT_EQ(a.legenda("LBLCRS"), "500");
        // The name and the kind are the checks that count. The headquarters' code is 500 as well,
        // so LBLCRS would look the same after a write, but the name would gain " - MATRIZ".
        EXPECT_EQ(a.legenda("LBLRAZAOSOCIAL"), GRUPO);
        EXPECT_EQ(a.legenda("LBLTIPOCST_RS"), "");
        Registro::descarregarTudo();
    }
}

}  // namespace
