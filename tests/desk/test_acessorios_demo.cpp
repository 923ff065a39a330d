// The demo installation's desk accessories from the main window: the demo user finds a contact
// of the agenda and registers another by its postal code, opens the calendar, adds on the
// calculator and files a justification at the HR desk.

#include "support/suporte.h"

#include "desk/ADM_FRMRH_CENTRAL.h"
#include "desk/SIS_FRMAGENDA.h"
#include "desk/SIS_FRMCALCULADORA.h"
#include "desk/SIS_FRMCALENDARIO.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

// Drives the desk screens the way a user does, from the main window's buttons down to the rows
// left in the database. The setup loads the demo data, registers the screens, opens the main
// window and then sets the session's user name and today's date. Each test clicks a main window
// button, fetches the opened screen from the registry by name, and works its controls. Results are
// read from the controls and, for what was saved, from the tables.
class AcessoriosDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("1");
        // The session is changed in a local copy, so the new user name takes effect only once
        // DEFINIR_SESSAO hands it back.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
        // The tests rely on this dd/MM/yyyy form: one parses the year out of it, the other strips
        // its slashes to type it into a masked box.
        G_DATA_HOJE = sistema::hoje().toString("dd/MM/yyyy");
    }
    core::ABERTURA& principal() { return Registro::tela<core::ABERTURA>(); }
};

TEST_F(AcessoriosDemo, TheDemoUserFindsAContactAndRegistersAnother)
{
    clicar(principal(), "BTAGENDA");
    auto& t = static_cast<desk::SIS_FRMAGENDA&>(Registro::telaPorNome("SIS_FRMAGENDA"));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"IAG01-INCLUIR CONTATO", "PAG01-PESQUISAR CONTATO"}));
    escolherTexto(t, "CMBSEL", "PAG01-PESQUISAR CONTATO");
    digitar(t, "TXTPESQUISA", "dent");
    teclar(t, "TXTPESQUISA", 13);
    // The heading row plus one match. The check stops the test before it clicks row 1 of a grid
    // that has none.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "CLINICA SORRISO");
    EXPECT_EQ(t.CMBOPCONTATO->text(), "PESSOAL");
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "IAG01-INCLUIR CONTATO");
    escolherTexto(t, "CMBOPCONTATO", "PROFISSIONAL");
    digitar(t, "TXTAPELIDO", "OFICINA");
    digitar(t, "TXTNOMECLIENTE", "OFICINA DO JULIO");
    digitar(t, "MSKCEP", "13025100");
    teclar(t, "MSKCEP", 13);
    // Neither the number nor the complement was typed; both come from the postal code lookup that
    // key 13 started.
    EXPECT_EQ(t.TXTNUMERO->text(), "1000");
    EXPECT_EQ(t.CMBCOMPLEMENTO->text(), "SALA");
    clicar(t, "BtSalvar");
    const auto rs = consultar("SELECT * FROM sis_agenda WHERE APELIDO = 'OFICINA'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["NR_CONTATO"].inteiro(), 4);
    EXPECT_EQ(rs["ENDERECO"].texto(), "AVENIDA AV JULIO DE MESQUITA, 1000");
    EXPECT_EQ(rs["CIDADE"].texto(), "CAMPINAS");
    EXPECT_EQ(rs["CF"].inteiro(), 1);

    telas.limpar();
    clicar(t, "BTCALENDARIO");
    auto& c = static_cast<desk::SIS_FRMCALENDARIO&>(Registro::telaPorNome("SIS_FRMCALENDARIO"));
    escolherTexto(c, "CMBSEL", "CAL01-CALENDARIO DO MES");
    escolherTexto(c, "CMBMES", "JAMEIRO");
    const int ano = QDate::fromString(G_DATA_HOJE, "dd/MM/yyyy").year();
    escolherTexto(c, "CMBANO", QString::number(ano - 1));
    // Qt counts weekdays from Monday 1 to Sunday 7, so subtracting 1 gives the index into the
    // labels below. 1 January 2004, a Thursday, would give 3 and so LBLQI0.
    const int coluna = QDate(ano - 1, 1, 1).dayOfWeek() - 1;
    const char* const dias[] = {"LBLSE0", "LBLTE0", "LBLQT0", "LBLQI0", "LBLSX0", "LBLSB0", "LBLDO0"};
    EXPECT_EQ(c.legenda(dias[coluna]), "1");
}

TEST_F(AcessoriosDemo, TheDemoUserAddsOnTheCalculatorAndFilesAJustification)
{
    clicar(principal(), "MNU_CALCULADORA");
    auto& k = static_cast<desk::SIS_FRMCALCULADORA&>(Registro::telaPorNome("SIS_FRMCALCULADORA"));
    for (const char* b : {"BT5", "BTSOMAR", "BT3", "BTIGUAL"}) clicar(k, b);
    EXPECT_EQ(k.LBLTOTAL->text(), "8");
    // The list keeps each operand with its sign, then the result, then the total as a caption and
    // a value on separate lines.
    EXPECT_EQ(k.LSTBOX1->linhas(), QStringList({"+5", "+3", "=8", "TOTAL >> ", "8"}));
    clicar(k, "BTSAIR");

    clicar(principal(), "BTCTRAL_RH");
    auto& h = static_cast<desk::ADM_FRMRH_CENTRAL&>(Registro::telaPorNome("ADM_FRMRH_CENTRAL"));
    clicar(h, "BTJUSTIFICATIVA");
    EXPECT_EQ(h.LBLFUNCIONARIO->text(), "USUARIO DEMO");
    escolherTexto(h, "CMBTIPO_JUSTIFICATIVA", "ATRASO");
    escolherTexto(h, "CMBMOTIVO", "TRANSITO");
    // The slashes are removed from a temporary copy, so G_DATA_HOJE keeps them. 16/12/2026 would
    // be typed as 16122026.
    digitar(h, "MSKDT_OJRH", QString(G_DATA_HOJE).remove('/'));
    escolherTexto(h, "CMBCOMPROVANTE", QStringLiteral("NÃO"));
    clicar(h, "BtConcluir");
    EXPECT_EQ(contar("rh_justificativa", "IDtJRH = 1 AND MotJRH = 1 AND CUS = 1 AND CF = 1"), 1);
    // After the filing the desk is back at its starting step.
    EXPECT_EQ(h.LBLPROCESSO->text(), "INICIAR");
}

}  // namespace
