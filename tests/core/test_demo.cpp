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
    suporte::executar("INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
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

}  // namespace
