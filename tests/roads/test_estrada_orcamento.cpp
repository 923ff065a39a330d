// The budget road, walked through the real screens from the main window over the demo
// installation: the technician budgets P886010 (account 13, released for budgeting at 203), the
// supervisor concludes the budget, the customer approves it (the family's sales program, played by
// db/familia/aprovar_orcamento.sql), and the technician repairs the approved budget. After every
// step the order's status and the desk its workflow row waits at are read back.

#include "telas_programa.h"
#include "core/sessao.h"
#include "core/ABERTURA.h"
#include "core/telas.h"
#include "service/budget/KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMORCA_SUPERVISORTEC;
using service::KORVANTE_FRMORCA_TECNICO;

namespace {

constexpr long long OS = 88601;
const QString CTRLI = QStringLiteral("P886010");

class EstradaOrcamento : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaPrincipal(QStringLiteral("1"));  // the demo user, the technician
    }

    // The technician's budget bench as the technician opens it: "TECNICO", then "Orçamento",
    // with the road's unit found by its internal control number.
    static KORVANTE_FRMORCA_TECNICO& bancadaOrcamento()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
        clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTORCA"));
        auto& o = tela<KORVANTE_FRMORCA_TECNICO>();
        digitar(o, QStringLiteral("TXTNUMERO"), CTRLI);
        teclar(o, QStringLiteral("TXTNUMERO"), 13);
        return o;
    }

    // Both benches closed again, as the technician leaves them.
    static void sairDaBancada(KORVANTE_FRMORCA_TECNICO& o)
    {
        clicar(o, QStringLiteral("BTSAIR"));
        clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTSAIR"));
    }

    // The start button, offered for the budget at 203 and for the repair at 220.
    void iniciar(const char* acaoEsperada)
    {
        auto& o = bancadaOrcamento();
        EXPECT_EQ(o.LBLPROCESSO->text(), acaoEsperada);
        salvarDizendo(o, QStringLiteral("BTINICIAR"), OS);
        sairDaBancada(o);
    }

    void terminarOrcamento()
    {
        auto& o = bancadaOrcamento();
        clicar(o, QStringLiteral("BTREPARO"));
        EXPECT_EQ(o.LBLPROCESSO->text(), "ORCATEC");
        digitar(o, QStringLiteral("TXTDEFEITO"), QStringLiteral("NAO LIGA"));
        escolherTexto(o, QStringLiteral("CMBPOSICAO_ORCA"), QStringLiteral("REPARO - ORÇAMENTO AO CLIENTE"));
        digitar(o, QStringLiteral("MSKHRT"), QStringLiteral("0130"));
        digitar(o, QStringLiteral("TXTDETALHE_TECNICO"), QStringLiteral("REGULADOR U3 EM CURTO"));
        digitar(o, QStringLiteral("TXTDESCRICAO_SERVTEC"), QStringLiteral("TROCA DO REGULADOR U3"));
        salvarDizendo(o, QStringLiteral("BtSalvar"), OS);
        sairDaBancada(o);
    }

    // The demo's supervisor ("supervisor", user 2) concludes the budget the demo user made: the
    // conclusion is another person's than the budget's technician. The demo user goes on after.
    void concluirOrcamentoSupervisor()
    {
        const core::Sessao antes = core::SESSAO();
        entrarComo(QStringLiteral("2"), QStringLiteral("SUPERVISOR DEMO"));
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        auto& mesa = tela<service::KORVANTE_FRMSTECNICO>();
        clicar(mesa, QStringLiteral("BTORCA"));
        auto& o = tela<KORVANTE_FRMORCA_SUPERVISORTEC>();
        digitar(o, QStringLiteral("TXTNUMERO"), CTRLI);
        teclar(o, QStringLiteral("TXTNUMERO"), 13);
        EXPECT_EQ(o.TXTDEFEITO->text(), "NAO LIGA");  // the technician's budget, read only
        escolherAba(o, QStringLiteral("TABGERAL"), KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
        digitar(o, QStringLiteral("TXTVLMAOOBRA"), QStringLiteral("150"));
        digitar(o, QStringLiteral("TXTDESCONTO"), QStringLiteral("0"));
        sairDoCampo(o);
        escolherTexto(o, QStringLiteral("CMBPRAZO"), QStringLiteral("10 DIAS"));
        escolherAba(o, QStringLiteral("TABGERAL"), KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
        escolherTexto(o, QStringLiteral("CMBTIPO_OPFI"), QStringLiteral("A VISTA"));
        escolherTexto(o, QStringLiteral("CMBOPERACAO_FINANCEIRA"), QStringLiteral("DINHEIRO ESPECIE"));
        esperarOs(OS, 374);
        clicar(o, QStringLiteral("BtSalvar"));
        clicar(o, QStringLiteral("BtSair"));
        clicar(mesa, QStringLiteral("BtSair"));
        janelaPrincipal(antes.CUS);
        core::DEFINIR_SESSAO(antes);
    }

    static long long status()
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {OS})["SPS"].inteiro();
    }

    // The process the order's workflow row waits at (0: none of this program).
    static long long fila()
    {
        const db::Recordset rs = consultar("SELECT PSE FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ?", {OS});
        return rs.eof() || rs["PSE"].ehNulo() ? -1 : rs["PSE"].inteiro();
    }
};

TEST_F(EstradaOrcamento, AUnitIsBudgetedConcludedApprovedAndRepaired)
{
    struct Passo {
        const char* passo;
        std::function<void()> fazer;
        long long status;               // the order's position after the step
        std::optional<long long> fila;  // the process its workflow row waits at
    };
    const Passo estrada[] = {
        {"the technician starts the budget", [this] { iniciar("INICIAR_ORCA"); }, 210, 637},
        {"the technician finishes the budget", [this] { terminarOrcamento(); }, 260, 638},
        {"the supervisor concludes the budget", [this] { concluirOrcamentoSupervisor(); }, 374, 0},
        {"the customer approves the budget (sales program)",
         [] {
             passoFamilia(QStringLiteral("aprovar_orcamento"), {{QStringLiteral("OS"), OS}});
         },
         220, 637},
        {"the technician starts the repair", [this] { iniciar("INICIAR_REPARO"); }, 230, 637},
        {"the technician finishes the repair", [this] { terminarReparoOrcado(OS); }, 400, std::nullopt},
    };

    ASSERT_EQ(status(), 203);
    for (const Passo& p : estrada) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        ASSERT_EQ(status(), p.status);
        if (p.fila) {
            EXPECT_EQ(fila(), *p.fila);
        }
        EXPECT_TRUE(mensagens.consumido());
    }

    // what the road left: the technician's budget, the supervisor's values and the customer's
    // approval on the one budget of the order, with the repair's stamps
    const db::Recordset orca =
        consultar("SELECT DEFEITO_TECNICO, pOTec, vSERV, vFAT FROM os_orca WHERE NR_OS = ?", {OS});
    EXPECT_EQ(orca["DEFEITO_TECNICO"].texto(), "NAO LIGA");
    EXPECT_EQ(orca["pOTec"].inteiro(), 1);
    EXPECT_EQ(orca["vFAT"].decimal(), Decimal(150));
    const db::Recordset posicao =
        consultar("SELECT SIT_ORCA, CF_FTOR, CF_STEC, CF_TECROA, CF_TECFOR FROM os_orca_posicao WHERE NR_OS = ?", {OS});
    EXPECT_EQ(posicao["SIT_ORCA"].inteiro(), 2);
    for (const char* carimbo : {"CF_FTOR", "CF_TECROA", "CF_TECFOR"}) EXPECT_EQ(posicao[carimbo].inteiro(), 1) << carimbo;
    EXPECT_EQ(posicao["CF_STEC"].inteiro(), 2) << "the demo's supervisor";
}

// The customer's approval takes only a concluded budget: an order at any other status is refused
// with a message and keeps its status, and so do its budget and its workflow row.
TEST_F(EstradaOrcamento, TheApprovalLeavesAnOrderNotAwaitingTheCustomerAsItIs)
{
    for (const long long sps : {203LL, 260LL, 230LL}) {
        SCOPED_TRACE(sps);
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {sps, OS});
        EXPECT_TRUE(
            passoFamiliaRecusado(QStringLiteral("aprovar_orcamento"), {{QStringLiteral("OS"), OS}})
                .contains(QStringLiteral("aprovar_orcamento: the service order 88601 has no concluded budget")));
        EXPECT_EQ(status(), sps);
    }
    EXPECT_EQ(contar("os_orca_posicao", "NR_OS = ? AND SIT_ORCA = 2", {OS}), 0);
}

}  // namespace
