// The demo installation's pending reports: the demo user chooses the receiving process and its
// inbound list, narrows it by the purchase order and finds the demo's pending items.

#include "telas_teste.h"

#include "receiving/DEREC_FRMRELATORIOS.h"
#include "receiving/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMRELATORIOS;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaRelatoriosDerecDemo : public telas_teste::TesteDemo {};

}  // namespace

TEST_F(TelaRelatoriosDerecDemo, TheDemoPendingItemsCanBeSearched)
{
    auto& t = static_cast<DEREC_FRMRELATORIOS&>(Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    escolherTexto(t, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO"));
    EXPECT_EQ(t.CMBOPCAO->count(), 4);
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("TEMPO"));
    suporte::clicar(t, "BTPESQUISAR");
    const QStringList ordens = coluna(*t.GRIDDADOS, 1);
    for (const char* os : {"7181", "7182", "7183", "7186", "7187"}) EXPECT_TRUE(ordens.contains(os)) << os;

    suporte::escolherAba(t, "TABGERAL", 0);
    suporte::digitar(t, "TXTOCC", QStringLiteral("OC-7181"));
    suporte::sairDoCampo(t);
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7182"});
}
