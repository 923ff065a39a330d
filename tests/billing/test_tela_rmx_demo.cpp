// The demo installation's shipment billing: the demo user opens the send from the main window's
// "RMX", chooses the demo customer ready for billing and its incoming invoice, and finds the
// repaired units of that invoice to mark for shipping.

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

class TelaRmxDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        billing::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("1"));
    }
};

TEST_F(TelaRmxDemo, TheDemoCustomerAndItsInvoiceListUnitsToMark)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    EXPECT_TRUE(itensCombo(t, QStringLiteral("CMBRAZAOSOCIAL")).contains(QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA")));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisibleTo(&t));

    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
    sairDoCampo(t);
    EXPECT_EQ(t.legenda("LBLDF"), "16001-02/12/2026");
    QStringList ordens;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) ordens << t.GRIDDADOS->TextMatrix(l, 7);
    ASSERT_EQ(ordens, (QStringList{"91611", "91612", "91613", "91614"}));
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "4");
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_RESULTADO);

    // every unit is fit to ship with the others: all four are marked
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 0), "SIM") << l;
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "4");
    EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));

    // the confirmation shows the pre-note the invoice gives, and the delivery type opens the
    // conclusion
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    EXPECT_EQ(t.legenda("LBLPRNF"), "7");
    EXPECT_EQ(t.legenda("LBLOFE"), "35");
    EXPECT_EQ(t.legenda("LBLCFOPS"), "5.916");
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 5);
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "9");
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MAOS"));
    EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
