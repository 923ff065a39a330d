// The demo installation's task manager: from the main window's TAREFA button the demo user lists
// the tasks waiting for him, reads the one about a supplier with its address, archives it and
// writes a task for the supervisor.

#include "support/suporte.h"

#include "desk/SIS_FRMGERSERV.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMGERSERV;

namespace {

// Each test starts on the loaded demo data with the desk and core screens registered, the main
// window open and USUARIO DEMO as the session's user.
class TelaTarefasDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("1");
        // `s` is a copy, so the new user name takes effect only once DEFINIR_SESSAO stores it; the
        // other session fields go back as they were read.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
    }
};

TEST_F(TelaTarefasDemo, TheDemoUserReadsHisTasksAndWritesOneForTheSupervisor)
{
    clicar(Registro::tela<core::ABERTURA>(), "BTGERSERV");
    auto& t = static_cast<SIS_FRMGERSERV&>(Registro::telaPorNome("SIS_FRMGERSERV"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"GERENCIAR TAREFAS"}));

    escolherTexto(t, "CMBOPCAO", QStringLiteral("SERVIÇO PENDENTE"));
    QStringList listadas;
    // Data rows start at 1, and column 7 holds the task number. Sorting the numbers as text keeps
    // the check independent of the grid's order.
    for (int r = 1; r < t.GRIDGERSERV->Rows(); ++r) listadas << t.GRIDGERSERV->TextMatrix(r, 7);
    listadas.sort();
    EXPECT_EQ(listadas, QStringList({"1", "2", "4"}));

    escolherTexto(t, "CMBOPCAO", QStringLiteral("SERVIÇO NOVO"));
    // The row is looked up again under the new choice. If task 4 is not listed, `linha` stays -1
    // and the assertion stops the test before the double click.
    int linha = -1;
    for (int r = 1; r < t.GRIDGERSERV->Rows(); ++r)
        if (t.GRIDGERSERV->TextMatrix(r, 7) == "4") linha = r;
    ASSERT_GT(linha, 0);
    duploCliqueGrade(t, "GRIDGERSERV", linha, 0);
    clicar(t, "BTLER");
    EXPECT_EQ(t.CMBTAREFA->text(), "RETIRAR PEDIDO DE COMPRA");
    escolherAba(t, "TABGERAL", 0);
    EXPECT_EQ(t.CMBRAZAOSOCIAL->text(), QStringLiteral("BETA PEÇAS E SERVIÇOS LTDA"));
    EXPECT_EQ(t.LBLENDERECO->text(), "AV ATLANTICA");
    EXPECT_EQ(t.LBLCIDADE->text(), "RIO DE JANEIRO");
    clicar(t, "BTARQUIVAR");
    // The database row itself must change: archiving leaves SPS at 852, while the task sent below
    // is stored with 850.
    EXPECT_EQ(consultar("SELECT SPS FROM sis_gerserv WHERE NR_GERSERV = 4").campo(0).inteiro(), 852);

    clicar(t, "BTANOTAR");
    escolherTexto(t, "CMBDESTINATARIO", "SUPERVISOR DEMO");
    escolherTexto(t, QStringLiteral("CMBTIPOSERVIÇO"), "INTERNO");
    escolherTexto(t, QStringLiteral("CMBAÇÃO"), "OUTROS");
    clicar(t, "OPTSTATUSN");
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBTAREFA", "CONFERIR ESTOQUE");
    digitar(t, "TXTASSUNTO", "PECAS DA BANCADA 2 CONFERIDAS");
    clicar(t, "BTENVIAR");
    // The sent task must get number 5; the end-of-result check comes before any field is read.
    auto rs = consultar("SELECT * FROM sis_gerserv WHERE NR_GERSERV = 5");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CF"].inteiro(), 2);
    EXPECT_EQ(rs["NOME_REDATOR"].texto(), "USUARIO DEMO");
    EXPECT_EQ(rs["CODIGO_TAREFA"].texto(), "1");
    EXPECT_EQ(rs["SPS"].inteiro(), 850);
}

}  // namespace
