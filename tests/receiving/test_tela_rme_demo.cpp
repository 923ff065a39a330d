// The demo installation's internal transfers: logged in as the demo user, each department finds
// its transfers waiting in its process's list and opens them.

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RME;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaRmeDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
    }
};

TEST_F(TelaRmeDemo, EachDepartmentFindsAndOpensItsWaitingTransfers)
{
    const struct {
        const char *menu, *processo, *rme, *status;
    } casos[] = {{"MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", "9701", "289"},
                 {"MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", "9702", "350"},
                 {"MNU_RME_CTRLP", "CP07-RECEBER RME RECUSADO", "9705", "349"},
                 {"MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", "9703", "451"},
                 {"MNU_RME_EMBALAGEM", "EB02-LIBERAR RME P/EXPEDIÇÃO", "9704", "497"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        suporte::clicar(tela<core::ABERTURA>(), c.menu);
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        EXPECT_FALSE(coluna(*t.GRIDDADOS, 2).isEmpty()) << "the workflow of the transfers";
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{c.rme});
        suporte::digitar(t, "TXTNUMERO", c.rme);
        suporte::teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
        EXPECT_EQ(t.LBLSPS->text(), c.status);
        EXPECT_EQ(t.GRIDRELDADOS->Rows() - 1, QString(c.rme) == "9701" ? 2 : 1);
        suporte::clicar(t, "BtSair");
    }
}

TEST_F(TelaRmeDemo, TheSendingDepartmentsFindTheirMaterial)
{
    const struct {
        const char *menu, *processo;
        QStringList controles;
    } casos[] = {{"MNU_RME_CTRLP", "CP04-ENVIAR MATERIAL P/LABORATORIO", {"9611", "9612"}},
                 {"MNU_RME_CTRLQ", "CQ03-ENVIAR MATERIAL P/ESTOQUE", {"9621", "9622"}},
                 {"MNU_RME_CTRLQ", "CQ05-ENVIAR MATERIAL AUDITADO P/ESTOQUE", {"9621", "9622"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        suporte::clicar(tela<core::ABERTURA>(), c.menu);
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        QStringList controles = coluna(*t.GRIDDADOS, 7);
        controles.sort();
        EXPECT_EQ(controles, c.controles);
        EXPECT_TRUE(t.visivel("BTMARCAR"));
        suporte::clicar(t, "BtSair");
    }
}

}  // namespace
