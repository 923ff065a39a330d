// The demo installation's service-order inquiry: the demo user opens it from the bench's
// "&Detalhe", finds a demo order by its control number and reads it on its tabs.

#include "bancada_teste.h"

#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"

#include <vector>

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

// The demo's unit back from the outside workshop with the supplier's budget the customer refused
// (P091841) shows that budget on the tab "Orçamento"; the unit of a scrap restriction (P887610)
// shows the restriction's kind and situation, the customer informed and the processing with its
// impact report on the restriction's pages; a closed earlier trip of a unit (P887410's 88740)
// shows its restriction too. Each tab is offered only to the unit that has it.
TEST_F(ConsultaDemo, TheBudgetAndTheRestrictionsPagesShowWhatTheUnitHas)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTOS"));
    KORVANTE_FRMORDEMSERVICO& t = tela<KORVANTE_FRMORDEMSERVICO>();
    struct Caso {
        const char* controle;
        const char* os;
        bool orcamento;
        std::vector<std::pair<const char*, const char*>> rotulos;
    };
    const Caso casos[] = {
        {"091841",
         "91841",
         true,
         {{"LBLVLORÇAMENTO", "480,00"},
          {"LBLMSGORCA", "3 - ORÇAMENTO REPROVADO  S/CONSERTO"},
          {"LBLDETALHEORCA", "TROCA DA PLACA PRINCIPAL"},
          {"LBLDETALHEPOSICAOORCA", "PLACA SEM REPARO DE COMPONENTE"},
          {"LBLFUNCIONARIOORCA", "USUARIO DEMO - 09/12/2026 - 14:30:00"},
          {"LBLPOSICAOCLIORCA", "CLIENTE RECUSOU O VALOR - 10/12/2026 - 09:45:00"},
          {"LBLRESTRIÇÃO", ""}}},
        {"887610",
         "88761",
         false,
         {{"LBLRESTRIÇÃO", "3 - DEVOLUÇÃO S/C REPARO"},
          {"LBLSIT_RSTR", "9"},  // a situation without words: its code alone
          {"LBLOBS_RSTR", "PLACA CARBONIZADA - SEM CONDIÇÕES DE REPARO"},
          {"LBLFC_IROC", "USUARIO DEMO - 09/12/2026 - 15:10:00"},
          {"LBLCONTATO", "MARIA (COMPRAS)"},
          {"LBLCANAL_INFO", "TELEFONE"},
          {"LBLPOS_CLI", "CIENTE"},
          {"LBLMSG_INFO", "UNIDADE SEM CONDIÇÕES DE REPARO, SERÁ DEVOLVIDA"},
          {"LBLFCDTHR_RESTRICAO_POSICAO", "USUARIO DEMO - 10/12/2026 - 08:30:00"},
          {"LBLOBS_PROC", "DEVOLUÇÃO SEM REPARO LIBERADA"},
          {"LBLRI", "8761"},
          {"LBLTIPO_IMPACTO", "PERDA TOTAL"},
          {"LBLDESCRICAO_PERDA", "PLACA PRINCIPAL CARBONIZADA"},
          {"LBLPLANO_ACAO", "ORIENTAR O CLIENTE SOBRE A FONTE"},
          {"LBLVLORÇAMENTO", ""}}},
        // an earlier trip of the unit P887410, closed: its restriction opens without a box
        {"887410",
         "88740",
         false,
         {{"LBLRESTRIÇÃO", "3 - DEVOLUÇÃO S/C REPARO"}, {"LBLFC_DT_HR_RSTR", "USUARIO DEMO - 15/06/2026 - 15:20:00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.os);
        if (t.LBLPROCESSO->text() != QLatin1String("INFORMAR")) clicar(t, QStringLiteral("BTCANCELAR"));
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(c.controle));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(t.GRIDDADOS->TextMatrix(1, 1), QLatin1String(c.os));
        clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
        EXPECT_EQ(t.TABGERAL->TabVisible(5), c.orcamento);
        EXPECT_TRUE(t.TABGERAL->TabVisible(2));
        for (const auto& [rotulo, texto] : c.rotulos)
            EXPECT_EQ(t.legenda(QString::fromUtf8(rotulo)), QString::fromUtf8(texto)) << rotulo;
    }
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
