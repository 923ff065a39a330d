// The demo installation's internal mail: from the main window's mail button the demo user finds
// the messages waiting, reads one, and writes to the supervisor about a customer of the demo.

#include "support/suporte.h"

#include "desk/SIS_FRMCORREIO.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMCORREIO;

namespace {

// Walks one demo user through the internal mail form, from the main window's button to a stored
// message. The fixture loads the demo data, registers both sets of screens and sets the session
// and day the form works with. The test then narrows the message grid, reads one message, cancels,
// and writes a new one, checking the widgets on the way and the sis_correio row at the end.
class TelaCorreioDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("1");
        // s is a local copy, so the changed user name takes effect through DEFINIR_SESSAO.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
        G_DATA_HOJE_ISO = "2026-12-17";
    }
};

TEST_F(TelaCorreioDemo, TheDemoUserReadsHisMailAndWritesToTheSupervisor)
{
    clicar(Registro::tela<core::ABERTURA>(), "BTCORREIO");
    auto& t = static_cast<SIS_FRMCORREIO&>(Registro::telaPorNome("SIS_FRMCORREIO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");  // no new mail waits at the login
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"ANOTAR MENSAGEM", "CONSULTAR MENSAGENS", "REPARAR"}));

    escolherTexto(t, "CMBSEL", "CONSULTAR MENSAGENS");
    escolherTexto(t, "CMBOPCAO", "TODAS MENSAGEM");
    // Messages start at row 1, so 3 rows mean two messages and the 2 rows below mean one read
    // message.
    ASSERT_EQ(t.GRIDCORREIO->Rows(), 3);
    escolherTexto(t, "CMBOPCAO", "MENSAGEM LIDAS");
    ASSERT_EQ(t.GRIDCORREIO->Rows(), 2);
    EXPECT_EQ(t.GRIDCORREIO->TextMatrix(1, 4), QStringLiteral("RETORNAR A LIGAÇAO"));
    duploCliqueGrade(t, "GRIDCORREIO", 1, 0);
    clicar(t, "BTLER");
    EXPECT_EQ(t.TXTASSUNTO->text(), QStringLiteral("O CLIENTE SILVA PEDIU RETORNO SOBRE A ORDEM DE SERVIÇO."));
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "ANOTAR MENSAGEM");
    escolherTexto(t, "CMBDESTINATARIO", "SUPERVISOR DEMO");
    escolherTexto(t, "CMBTIPO_REMETENTE", QStringLiteral("RAZÃO SOCIAL"));
    escolherTexto(t, "CMBTIPORAZAO", "CLIENTE");
    digitar(t, "TXTPESQUISA", "CLIENTE DEMO");
    teclar(t, "TXTPESQUISA", 13);
    ASSERT_GT(t.GRIDRAZAO->Rows(), 1);
    EXPECT_EQ(t.GRIDRAZAO->TextMatrix(2, 1), "UNIDADE CENTRO");
    clicarGrade(t, "GRIDRAZAO", 2, 1);
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "UNIDADE CENTRO");
    escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTASSUNTOPRI", "RETORNO FEITO");
    digitar(t, "TXTASSUNTO", "CLIENTE ATENDIDO");
    // Expected before the click that raises it; proximaChave is also asked before the insert,
    // while the number is still the next one.
    mensagens.esperar(QStringLiteral("MENSAGEM Nº %1 SALVA PARA SUPERVISOR DEMO - STATUS 925-MENSAGEM NÃO LIDA")
                          .arg(proximaChave("sis_correio")));
    clicar(t, "BTENVIAR");
    EXPECT_EQ(consultar("SELECT COUNT(*) FROM sis_correio WHERE cUS_Dest = 2 AND SPS = 925 AND IDtREMT = 2")
                  .campo(0)
                  .inteiro(),
              1);
}

}  // namespace
