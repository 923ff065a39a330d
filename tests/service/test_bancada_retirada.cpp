// A withdrawal of parts for a unit that a bench left open, and two benches withdrawing for the same
// unit: an abort gives back its own temporary order and its own units only; a bench that goes to
// withdraw for the unit again finds the withdrawal never closed and offers to take it up, to close
// it or give its parts back; the unit's finish waits for it; and the loser of a race for the same
// units reads that another workstation took them.

#include "bancada_teste.h"

#include "service/parts/documentos_pecas.h"
#include "service/parts/retirada_stp.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "support/outra_estacao.h"

#include "core/passo_guardado.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMTECNICO;

namespace {

const QString ABORTAR = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");

// n × 501 of technician 7's request item 7001 withdrawn into the temporary order, as the withdrawal
// window's Confirmar writes them.
void retirarDoStp(long long pedServ, int n)
{
    service::RetiradaStp r;
    r.PedServ = pedServ;
    r.NR_STP = 700;
    r.IDpSTP = 7001;
    r.CODPROD = 501;
    r.QTDE = Decimal(n);
    r.vCPECA = Valor(Decimal(10));
    r.vUnCom = Valor(Decimal(10));
    r.SPS = 999;
    r.TE = QStringLiteral("3");
    r.cVDA = 9;
    ASSERT_EQ(service::GRAVAR_RETIRADA_STP(r), service::ResultadoRetirada::GRAVADA);
}

// n × 502 picked from the stock into the temporary order, as the stock access window files them.
void retirarDoEstoque(long long pedServ, int n)
{
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
        "vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, 1, 502, ?, 0, 0, 0, 0, 25, 25, 129, 'E')",
        {pedServ, n});
    ASSERT_TRUE(services::MOVIMENTAR_ESTOQUE_PRODUTO("INCLUIR", "3", 502, Decimal(n), 9, 99, "99", "99", 999999, "CTRL",
                                                     pedServ));
}

// Another bench's withdrawal for order 1002 (its temporary order opened as the bench opens one),
// from the request or from the stock; its number.
long long outraBancada(bool daRequisicao, int n)
{
    const long long pedServ = service::GRAVAR_ZXTEMP_OSVDA(QStringLiteral("1002"), 9, QStringLiteral("7"));
    if (daRequisicao) retirarDoStp(pedServ, n);
    else retirarDoEstoque(pedServ, n);
    return pedServ;
}

class RetiradaAberta : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        // request 700's units are all with the technician: three of 501, one of 502
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0 WHERE NR_STP = 700");
    }

    // The units of 501 of request 700 at that status (held by that withdrawal, for 639).
    static long long unidades(long long sps, long long pedServ = 0)
    {
        return sps == 639 ? contar("fiscal_lfrelestqserv",
                                   "CODPROD = 501 AND NR_STP = 700 AND SPS = 639 AND NR_CTRLS = ?", {pedServ})
                          : contar("fiscal_lfrelestqserv", "CODPROD = 501 AND NR_STP = 700 AND SPS = ?", {sps});
    }
    static long long itens(long long pedServ)
    {
        return contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SIT_REG = 'E'", {pedServ});
    }
    static bool aberta(long long pedServ)
    {
        return contar("zxtemp_osvda", "PedServ = ? AND SPS = 129", {pedServ}) == 1;
    }

    // The bench at order 1002 with its withdrawal begun (Retirar), no question expected.
    KORVANTE_FRMTECNICO& bancadaRetirando()
    {
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        clicar(b, "BtRetirar");
        EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
        return b;
    }

    // This bench's own pick through its STP or Estoque button, the window played here.
    void escolherNaBancada(KORVANTE_FRMTECNICO& b, bool daRequisicao, int n)
    {
        const QString janela =
            daRequisicao ? QStringLiteral("KORVANTE_FRMACESSO_STP") : QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE");
        telas.aoAbrir(janela, [daRequisicao, n](Form& f) {
            const long long pedServ = f.legenda("LBLNRPEDIDO").toLongLong();
            if (daRequisicao) retirarDoStp(pedServ, n);
            else retirarDoEstoque(pedServ, n);
            clicar(f, "BTVOLTAR");
        });
        clicar(b, daRequisicao ? "BTSTP" : "BTESTOQUE");
    }

    // The question a bench asks of the unit's withdrawal never closed.
    static QString pergunta(long long pedServ, const QString& pecas)
    {
        return QStringLiteral(
                   "A OS 1002 TEM UMA RETIRADA DE PEÇAS QUE NÃO FOI ENCERRADA (PEDIDO TEMPORARIO %1 DO "
                   "TECNICO 7-TECNICO SETE) >> %2 ,DESEJA RETOMAR ESTA RETIRADA PARA ENCERRAR O PEDIDO OU DEVOLVER AS "
                   "PEÇAS ?")
            .arg(pedServ)
            .arg(pecas);
    }
};

// Two benches withdraw for order 1002 at once; one aborts. Only its own temporary order goes and
// only its own units come back: the other's withdrawal stays whole.
TEST_F(RetiradaAberta, AnAbortGivesBackItsOwnOrderAndUnitsOnly)
{
    for (const bool daRequisicao : {true, false}) {
        SCOPED_TRACE(daRequisicao ? "from the request" : "from the stock");
        KORVANTE_FRMTECNICO& b = bancadaRetirando();
        const long long minha = b.LBLPedSERV->text().toLongLong();
        // the other bench picks first, so that its units come first in the book
        const long long outra = outraBancada(daRequisicao, 1);
        const Decimal stp = contador(501, "QTD_STP"), pedido = contador(502, "QTD_PEDIDO");
        escolherNaBancada(b, daRequisicao, 1);
        ASSERT_EQ(itens(minha), 1);

        mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
        esperarRetiradaDevolvida(minha, daRequisicao, daRequisicao ? "PC-501 PECA 501 (1 PCS)" : "PC-502 PECA 502 (1 PCS)");
        clicar(b, "BtAbortar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {minha}), 0);
        EXPECT_EQ(itens(minha), 0);
        EXPECT_TRUE(aberta(outra)) << "the other bench's withdrawal stays";
        EXPECT_EQ(itens(outra), 1);
        if (daRequisicao) {
            EXPECT_EQ(unidades(639, minha), 0);
            EXPECT_EQ(unidades(639, outra), 1) << "the other bench's unit stays with its withdrawal";
            EXPECT_EQ(unidades(112), 2);
            EXPECT_EQ(contador(501, "QTD_STP"), stp) << "the unit given back is the request's again";
        } else {
            EXPECT_EQ(contador(502, "QTD_PEDIDO"), pedido) << "only this bench's pick is taken off";
        }
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
        b.Unload();
        executar("DELETE FROM zxtemp_osvda_arqpedido WHERE PedServ = ?", {outra});
        executar("DELETE FROM zxtemp_osvda WHERE PedServ = ?", {outra});
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0 WHERE NR_STP = 700");
    }
}

// A bench was closed after its Confirmar and before its Encerrar Pedido. The next Retirar for the
// unit names the withdrawal never closed and its parts and offers to take it up: taken up, it is
// closed into the unit's parts sale or aborted with its parts given back; declined, a new
// withdrawal begins and the old one stays as it was.
TEST_F(RetiradaAberta, TheNextWithdrawalForTheUnitTakesUpTheOneNeverClosed)
{
    struct Caso {
        const char* nome;
        bool daRequisicao;
        int resposta;         // to the question
        const char* comando;  // then, on the withdrawal taken up
    } const casos[] = {
        {"from the request, closed", true, RESP_SIM, "BTENCERRARPEDIDO"},
        {"from the request, given back", true, RESP_SIM, "BtAbortar"},
        {"from the request, declined", true, RESP_NAO, nullptr},
        {"from the stock, closed", false, RESP_SIM, "BTENCERRARPEDIDO"},
        {"from the stock, given back", false, RESP_SIM, "BtAbortar"},
    };
    // each case from the fixture's request and units: nothing of the earlier case left open
    const auto limpar = [this] {
        executar("DELETE FROM zxtemp_osvda_arqpedido");
        executar("DELETE FROM zxtemp_osvda WHERE NR_OS = 1002");
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA IN (SELECT OSVDA FROM osvda WHERE NR_OS = 1002)");
        executar("DELETE FROM osvda WHERE NR_OS = 1002");
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0, CTRLS = '' WHERE NR_STP = 700");
        executar("UPDATE osvda_stp_arqpedido SET QTD_SALDO = 3, QTD_BAIXA = 0, SPS = 112 WHERE IDpSTP = 7001");
        mensagens.limpar();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Decimal stp = contador(501, "QTD_STP"), pedido = contador(502, "QTD_PEDIDO");
        const long long vendas = contar("osvda", "NR_OS = 1002");
        const long long largada = outraBancada(c.daRequisicao, 2);

        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        mensagens.esperar(pergunta(largada, c.daRequisicao ? "PC-501 PECA 501 (2 PCS)" : "PC-502 PECA 502 (2 PCS)"),
                          SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        clicar(b, "BtRetirar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
        if (c.resposta == RESP_NAO) {
            EXPECT_NE(b.LBLPedSERV->text().toLongLong(), largada) << "a new withdrawal";
            EXPECT_TRUE(aberta(largada));
            EXPECT_EQ(unidades(639, largada), 2);
            b.Unload();
            limpar();
            continue;
        }
        EXPECT_EQ(b.LBLPedSERV->text().toLongLong(), largada);
        EXPECT_EQ(b.GRIDPEDIDO->Rows(), 2) << "its item shown";
        EXPECT_TRUE(b.visivel("BTENCERRARPEDIDO"));
        EXPECT_TRUE(b.visivel("BtAbortar"));
        EXPECT_FALSE(b.visivel("BTSAIR"));
        EXPECT_EQ(b.visivel("BTSTP"), c.daRequisicao) << "the way it was picked";
        EXPECT_EQ(b.visivel("BTESTOQUE"), !c.daRequisicao);
        const long long abertas = contar("zxtemp_osvda", "NR_OS = 1002 AND SPS = 129");

        const bool encerrar = QLatin1String(c.comando) == QLatin1String("BTENCERRARPEDIDO");
        if (encerrar)
            esperarVendaGravada(c.daRequisicao ? 131 : 120,
                                c.daRequisicao ? "PC-501 PECA 501 (2 PCS)" : "PC-502 PECA 502 (2 PCS)");
        else {
            mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
            esperarRetiradaDevolvida(largada, c.daRequisicao,
                                     c.daRequisicao ? "PC-501 PECA 501 (2 PCS)" : "PC-502 PECA 502 (2 PCS)");
        }
        clicar(b, c.comando);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_osvda", "NR_OS = 1002 AND SPS = 129"), abertas - (c.daRequisicao && encerrar ? 0 : 1))
            << "no other temporary order was opened";
        if (encerrar) {
            EXPECT_EQ(contar("osvda", "NR_OS = 1002"), vendas + 1) << "the unit's parts sale";
            if (c.daRequisicao) {
                EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 700 AND SPS = 640"), 2);
            }
        } else if (c.daRequisicao) {
            EXPECT_EQ(unidades(112), 3) << "both units back with the technician";
            EXPECT_EQ(contador(501, "QTD_STP"), stp);
        } else {
            EXPECT_EQ(contador(502, "QTD_PEDIDO"), pedido);
        }
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");

        // nothing is left open: the next withdrawal for the unit asks nothing
        b.Unload();
        mensagens.limpar();
        KORVANTE_FRMTECNICO& depois = abrir();
        pesquisar(depois, "P004712");
        clicar(depois, "BtRetirar");
        EXPECT_TRUE(mensagens.mostradas().empty());
        EXPECT_EQ(depois.LBLPROCESSO->text(), "RETIRAR");
        depois.Unload();
        limpar();
    }
}

// Two benches on one withdrawal (one took up the other's): the other workstation closes it or
// aborts it first, committed before or still writing. The loser's Encerrar Pedido and its ABORTAR
// say what the other workstation did, write nothing (no second sale, no part given back twice)
// and take the bench back to its start.
TEST_F(RetiradaAberta, TheLoserOfTwoBenchesOnOneWithdrawalReadsWhatTheOtherDid)
{
    struct Caso {
        const char* nome;
        bool daRequisicao;
        bool outraEncerra;    // the other workstation closes it (else aborts it)
        const char* comando;  // then this bench's
    } const casos[] = {
        {"request: closed there, closed here", true, true, "BTENCERRARPEDIDO"},
        {"request: closed there, aborted here", true, true, "BtAbortar"},
        {"request: aborted there, closed here", true, false, "BTENCERRARPEDIDO"},
        {"stock: closed there, closed here", false, true, "BTENCERRARPEDIDO"},
        {"stock: closed there, aborted here", false, true, "BtAbortar"},
        {"stock: aborted there, aborted here", false, false, "BtAbortar"},
    };
    for (const Caso& c : casos)
        for (const bool aoMesmoTempo : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (aoMesmoTempo ? ", at the same moment" : ", one after the other"));
            KORVANTE_FRMTECNICO& b = bancadaRetirando();
            const long long minha = b.LBLPedSERV->text().toLongLong();
            escolherNaBancada(b, c.daRequisicao, 1);
            ASSERT_EQ(itens(minha), 1);
            const long long vendas = contar("osvda", "NR_OS = 1002");
            // the other workstation's close or abort of the same withdrawal, as its bench writes it
            const auto outra = [&] {
                service::EXIGIR_RETIRADA_ABERTA(minha, QStringLiteral("1002"));
                if (!c.outraEncerra) {
                    service::EXCLUIR_ZXTEMP_OSVDA(minha, true);
                } else if (c.daRequisicao) {
                    ASSERT_TRUE(service::BAIXAR_ESTOQUE_ITENS_STP(minha, service::ITENS_ZXTEMP_OSVDA(minha), 99001));
                } else {
                    service::ENCERRAR_ZXTEMP_OSVDA(minha, QString(), QStringLiteral("9"), QStringLiteral("99001"));
                }
            };
            const Decimal stp = contador(501, "QTD_STP"), pedido = contador(502, "QTD_PEDIDO");
            const long long unidades112 = unidades(112);
            if (QLatin1String(c.comando) == QLatin1String("BtAbortar"))
                mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
            mensagens.esperar(c.outraEncerra ? service::MSG_RETIRADA_ENCERRADA(minha, QStringLiteral("1002"))
                                             : service::MSG_RETIRADA_ABORTADA(minha, QStringLiteral("1002")),
                              OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            suporte::aoRedor(aoMesmoTempo, outra, [&] { clicar(b, QString::fromLatin1(c.comando)); });
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(contar("osvda", "NR_OS = 1002"), vendas) << "no sale written here";
            EXPECT_EQ(contador(501, "QTD_STP"), stp) << "no part given back here";
            EXPECT_EQ(contador(502, "QTD_PEDIDO"), pedido);
            if (c.outraEncerra && c.daRequisicao) {
                EXPECT_EQ(unidades(640), 1) << "the other's sale keeps its unit";
            }
            EXPECT_EQ(unidades(112), unidades112);
            if (c.outraEncerra) {
                EXPECT_EQ(itens(minha), 1) << "the closed withdrawal's rows stay";
            }
            EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
            b.Unload();
            mensagens.limpar();
            executar("DELETE FROM zxtemp_osvda_arqpedido");
            executar("DELETE FROM zxtemp_osvda WHERE NR_OS = 1002");
            executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0, CTRLS = '' WHERE NR_STP = 700");
            executar("UPDATE osvda_stp_arqpedido SET QTD_SALDO = 3, QTD_BAIXA = 0, SPS = 112 WHERE IDpSTP = 7001");
        }
}

// Two benches on one withdrawal: while this one asks its ABORTAR question, the other closes the
// withdrawal (its Encerrar Pedido writes the sale and closes the temporary order), committed first
// or still writing. The abort then gives nothing back of the parts the close sold: it is refused
// naming the withdrawal the other bench closed, and the withdrawal stays closed as it left it.
TEST_F(RetiradaAberta, AnAbortAfterAnotherBenchClosedTheWithdrawalGivesNothingBack)
{
    suporte::emRodadas(2, [&](int, bool aoMesmoTempo) {
        const long long largada = outraBancada(false, 2);
        const Decimal pedido = contador(502, "QTD_PEDIDO");
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        mensagens.esperar(pergunta(largada, "PC-502 PECA 502 (2 PCS)"), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        clicar(b, "BtRetirar");
        ASSERT_EQ(b.LBLPedSERV->text().toLongLong(), largada);

        const auto fecharNaOutra = [largada] {
            service::ENCERRAR_ZXTEMP_OSVDA(largada, QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("88001"));
        };
        mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
        mensagens.esperar(service::MSG_RETIRADA_ENCERRADA(largada, QStringLiteral("1002")), OK_SOMENTE | EXCLAMACAO,
                          QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(aoMesmoTempo, fecharNaOutra, [&] { clicar(b, "BtAbortar"); });
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contador(502, "QTD_PEDIDO"), pedido) << "nothing of the sold parts given back";
        EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 999", {largada}), 1);
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SPS = 999 AND SIT_REG = 'E'", {largada}), 1);
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
        b.Unload();
        executar("DELETE FROM zxtemp_osvda_arqpedido");
        executar("DELETE FROM zxtemp_osvda WHERE NR_OS = 1002");
        mensagens.limpar();
    });
}

// Encerrar Pedido says what it wrote: the unit's parts sale, the status it stands at and its parts.
TEST_F(RetiradaAberta, TheCloseOfAWithdrawalSaysTheSaleItWrote)
{
    struct Caso {
        bool daRequisicao;
        long long sps;
        const char* pecas;
    } const casos[] = {
        {true, 131, "PC-501 PECA 501 (2 PCS)"},
        {false, 120, "PC-502 PECA 502 (2 PCS)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.daRequisicao ? "from the request" : "from the stock");
        KORVANTE_FRMTECNICO& b = bancadaRetirando();
        escolherNaBancada(b, c.daRequisicao, 2);
        const QString venda = proximaChave("osvda");
        esperarVendaGravada(c.sps, QString::fromLatin1(c.pecas));
        clicar(b, "BTENCERRARPEDIDO");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("osvda", "OSVDA = ? AND NR_OS = 1002 AND SPS = ?", {venda, c.sps}), 1);
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
        b.Unload();
    }
}

// The unit's finish waits for a withdrawal never closed: its parts would be left in no order.
TEST_F(RetiradaAberta, TheUnitsFinishWaitsForAWithdrawalNeverClosed)
{
    for (const bool daRequisicao : {true, false}) {
        SCOPED_TRACE(daRequisicao ? "from the request" : "from the stock");
        const long long largada = outraBancada(daRequisicao, 1);
        mensagens.esperar(QStringLiteral("Por Favor Verifique ,Existe Retirada de Peças NR >> %1 Que Não Foi "
                                         "Encerrada ,Tecle Retirar para Encerrar o Pedido ou Devolver as Peças antes "
                                         "de prosseguir com o Reparo do Produto")
                              .arg(largada),
                          OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação-Anote o Erro.: 109 - Usuario"));
        EXPECT_FALSE(services::VERIFICAR_PEDIDO_PENDENTE_OS(10, 1002));
        EXPECT_TRUE(mensagens.consumido());
        // closed, it holds the finish no more
        if (daRequisicao) {
            executar("UPDATE fiscal_lfrelestqserv SET SPS = 640 WHERE NR_CTRLS = ?", {largada});
        } else {
            executar("UPDATE zxtemp_osvda SET SPS = 999 WHERE PedServ = ?", {largada});
        }
        EXPECT_TRUE(services::VERIFICAR_PEDIDO_PENDENTE_OS(10, 1002));
        // an empty one, a bench's Retirar with nothing picked, holds nothing
        service::GRAVAR_ZXTEMP_OSVDA(QStringLiteral("1002"), 9, QStringLiteral("7"));
        EXPECT_TRUE(services::VERIFICAR_PEDIDO_PENDENTE_OS(10, 1002));
        executar("DELETE FROM zxtemp_osvda_arqpedido");
        executar("DELETE FROM zxtemp_osvda WHERE NR_OS = 1002");
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0 WHERE NR_STP = 700");
    }
}

}  // namespace
