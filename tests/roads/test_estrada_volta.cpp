// The ways back that the bench and the shipment billing leave: a customer who takes an invoice back
// whole does not get part of it while one of its units is still at the bench, walked over the demo
// installation through the real screens from the main window (the family's quality control and
// service billing played by their db/familia steps).

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "core/sessao.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

class EstradaVolta : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaPrincipal(QStringLiteral("1"));  // the demo user, technician and supervisor
        core::Sessao s = core::SESSAO();
        s.USUARIO = QStringLiteral("USUARIO DEMO");
        s.cRSS = QStringLiteral("1");
        s.NASHA = QStringLiteral("1");
        s.COMPUTADOR = QStringLiteral("DEMO01");
        s.cCUMRD = QStringLiteral("1");
        core::DEFINIR_SESSAO(s);
    }
};

// "CLIENTE NOTA CHEIA DEMO LTDA" takes its NF-e 77001 back whole (db/demo/37_nota_cheia.sql): with
// P098103 still on the bench, the two units released are listed and refused, whether one or both
// are marked, the refusal naming P098103 and where it stands; nothing is written. Finished, passed
// by quality control and valued, it leaves with the other two in one protocol.
TEST_F(EstradaVolta, AFullInvoiceWaitsForItsUnitAtTheBenchAndShipsWhole)
{
    const QString cliente = QStringLiteral("CLIENTE NOTA CHEIA DEMO LTDA");
    const QString nota = QStringLiteral("77001");
    const QString recusa = QStringLiteral(
        "A Seleção de Item,Para Esta Razão Social Deve Incluir Todos os Items da Nota Fiscal (F=NOTA CHEIA) , Por "
        "Favor Verifique os Items Selecionados  e Faça a Seleção Correta - A(S) ORDEM(NS) DE SERVIÇO NR >> 98103 (CTRL "
        "INTERNO >> P098103 - STATUS >> %1) ,DA CONTA DE SERVIÇO >> 19 E DO STATUS DE DEVOLUÇÃO >> 1 DAS MARCADAS "
        ",AINDA NÃO FOI(RAM) LIBERADA(S) PARA EXPEDIÇÃO: A NOTA SEGUE INTEIRA QUANDO TODAS AS SUAS UNIDADES ESTIVEREM "
        "LIBERADAS ,NADA FOI GRAVADO")
                               .arg(statusComTexto(211));
    const long long protocolos = contar("derec_rmx");
    {
        SCOPED_TRACE("P098103 at the bench");
        auto& t = listarParaEmbalagem(cliente, nota, QStringLiteral("OK"));
        ASSERT_GT(linhaDaUnidade(t, 98101), 0);
        ASSERT_GT(linhaDaUnidade(t, 98102), 0);
        EXPECT_LT(linhaDaUnidade(t, 98103), 0) << "a unit at the bench is no material to send";
        for (long long os : {98102LL, 98101LL}) {
            SCOPED_TRACE(os);
            clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaUnidade(t, os), 0);
            mensagens.esperar(recusa, OK_SOMENTE | INFORMACAO,
                              QStringLiteral("Erro de Validação - Anote o Erro .: 195"));
            EXPECT_FALSE(confirmarEmbalagem(t));
            EXPECT_TRUE(mensagens.consumido());
        }
        clicar(t, QStringLiteral("BTCANCELAR"));
        clicar(t, QStringLiteral("BTSAIR"));
        EXPECT_EQ(contar("derec_rmx"), protocolos);
        for (long long os : {98101, 98102}) EXPECT_EQ(posicao(os), 450) << os;
    }
    {
        SCOPED_TRACE("P098103 finished, passed and valued");
        finalizar(98103, QStringLiteral("UNIDADE PRONTA-REPARADA"));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(posicao(98103), 400);
        passarCtrlq(98103);
        passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(98103)}, {"VALOR", Valor(350)}});
        ASSERT_EQ(posicao(98103), 450);
    }
    {
        SCOPED_TRACE("the whole invoice");
        auto& t = listarParaEmbalagem(cliente, nota, QStringLiteral("OK"));
        for (long long os : {98101, 98102, 98103}) {
            ASSERT_GT(linhaDaUnidade(t, os), 0) << os;
            clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaUnidade(t, os), 0);
        }
        ASSERT_TRUE(confirmarEmbalagem(t));
        esperarRmxConcluido();
        naoImprimirEtiquetas();
        naoImprimirProtocolo("RMX");
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        clicar(t, QStringLiteral("BTSAIR"));
    }
    for (long long os : {98101, 98102, 98103}) EXPECT_EQ(posicao(os), 474) << os;
    EXPECT_EQ(consultar("SELECT COUNT(DISTINCT RMX) AS N FROM derec_rmx_reldados WHERE OS_ADECLI IN (98101, 98102, 98103)")
                  ["N"]
                      .inteiro(),
              1)
        << "the invoice leaves in one protocol";
}

}  // namespace
