// The demo installation: its rows load on top of the installation's, as the demo command loads
// them, and its user logs in and reaches the main window.

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace {

using Demo = suporte::Teste;

TEST_F(Demo, TheDemoRowsLoadAndTheDemoUserReachesTheMainWindow)
{
    suporte::carregarDemo();
    // the version row the demo command writes from the build
    suporte::executar("DELETE FROM meridano18_modulo_renovadr WHERE CMS = 11");
    suporte::executar(
        "INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
        {sistema::versaoMajor(), sistema::versaoMinor(), sistema::versaoRevisao()});
    sistema::definirNomeComputador("DEMO01");
    core::INSTALAR_RELATORIO_ERROS();
    core::REGISTRAR_TELAS();
    Form& login = Registro::telaPorNome("ABERTURA_SENHA");
    suporte::digitar(login, "TXTUSUARIO", "demo");
    suporte::digitar(login, "TXTSENHA", "demo");
    suporte::clicar(login, "BTOK");
    ASSERT_TRUE(Registro::carregada<core::ABERTURA>());
    EXPECT_EQ(core::SESSAO().USUARIO, "USUARIO DEMO");
}

TEST_F(Demo, TheStatusLineStandsWholeBelowAScreenOpenOverTheMainWindow)
{
    suporte::janelaPrincipal("1");
    auto& w = Registro::tela<core::ABERTURA>();
    // a screen opens at the window's top left corner, 9000 twips high
    for (Rotulo* r : {w.LBLUSUARIO, w.LBLCUS, w.LBLCOMPUTADOR}) {
        const QRect area(r->mapTo(&w, QPoint(0, 0)), r->size());
        EXPECT_GE(area.top(), px(9000)) << r->objectName().toStdString();
        EXPECT_LE(area.bottom(), w.height()) << r->objectName().toStdString();
    }
}

}  // namespace
