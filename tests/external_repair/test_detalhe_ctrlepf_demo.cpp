// The demo installation: the demo user opens the external-repair viewer from the external-repair
// screen and looks at a unit's closed record with its return and at its live record with its
// dispatch and the supplier's forecasts.

#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "external_repair/telas.h"
#include "service/KORVANTE_FRMSTECNICO.h"

#include "service/bancada_teste.h"
#include "support/suporte.h"

#include "core/ABERTURA.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_DETALHE;

namespace {

// Works on the demo data and a demo session in place of the workshop's. The screens are registered
// before a click opens them, and the user name given to the session is the one expected later in
// the stamp of the return.
class DetalheCtrlepfDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(DetalheCtrlepfDemo, TheDemoUserLooksAtBothRecordsOfAUnit)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(tela<service::KORVANTE_FRMSTECNICO>(), QStringLiteral("BTCTRLSAIDA"));
    clicar(tela<external_repair::CTRLEPROD_FRMCTRLEPF>(), QStringLiteral("BTDETALHE_CTRLEPF"));
    CTRLEPROD_FRMCTRLEPF_DETALHE& t = tela<CTRLEPROD_FRMCTRLEPF_DETALHE>();
    EXPECT_EQ(t.LBLPSE->text(), "6415");
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("889810"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    // Captions and two records make three rows. The check is fatal because the next lines read and
    // click the rows 1 and 2, which must exist.
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "88981");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "88982");

    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_DETALHE::ABA_RETORNO));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLNOTA_RETORNO")), "000004567 - 10/12/2026");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO")), "USUARIO DEMO - 11/12/2026-09:00:00");

    // The first choice has to be cancelled before the second search: it empties the box and brings
    // the search back, so the same number can be typed again. The second row is the live record,
    // with two units in its dispatch and three forecasts.
    clicar(t, QStringLiteral("BTCancelar"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("889810"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 2, 1);
    EXPECT_EQ(t.legenda(QStringLiteral("LBLFORNECEDOR")), "OFICINA PARCEIRA DEMO LTDA");
    EXPECT_EQ(t.GRIDRELENVIO->Rows(), 3);
    EXPECT_EQ(t.LBLITEM->text(), "3");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

}  // namespace
