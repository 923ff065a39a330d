// The demo installation's service-order inquiry: the demo user opens it from the bench's
// "&Detalhe", finds a demo order by its control number and reads it on its tabs.

#include "bancada_teste.h"

#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMORDEMSERVICO;

namespace {

class ConsultaDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(ConsultaDemo, TheDemoUserLooksUpABenchOrderFromTheBenchsDetailButton)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTOS"));
    KORVANTE_FRMORDEMSERVICO& t = tela<KORVANTE_FRMORDEMSERVICO>();
    EXPECT_EQ(t.LBLSELECAO->text(), "DETALHE SERVIÇO");
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("880003"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "88003");
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P880003");
    EXPECT_EQ(t.LBLIBM52S->text(), "52SDM88003BRCE2650C003");
    EXPECT_TRUE(t.TABGERAL->TabVisible(8));
    EXPECT_EQ(t.GRIDRME->TextMatrix(1, 0), "88301");
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
