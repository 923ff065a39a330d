// Every writer that takes a part from the repair stock or from what a technician holds reads the
// balance again under its lock inside its own unit of work: two workstations on the last unit at
// once, and one workstation asking for more than is left, never take a balance below zero, and
// the one refused is told what is left.

#include "bancada_teste.h"

#include "service/parts/acesso_descarte.h"
#include "service/parts/acesso_estoque.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/manutencao_pedidos.h"
#include "service/parts/retirada_stp.h"

#include "support/outra_estacao.h"

#include "services/estoque.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

using namespace plataforma;
using namespace suporte;

namespace {

class SaldoLivre : public bancada::Teste {
protected:
    // The case k's part (97700 + k: nothing of the workshop's rows names it), in the repair stock
    // with `livres` free units on the shelf and `vendidas` more taken by items of its two parts
    // sales (one each, waiting for their parts at 120); the counters stand as the rows do. The
    // sales and the two requests are those of venda() and pedidoStp(); a writer that takes from
    // the technician gets request 97900 + k holding one unit (112) of the part.
    void preparar(int k, int livres, int vendidas, bool doTecnico)
    {
        caso_ = k;
        pedidos_ = {0, 0};
        executar("INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, SIT_REG) "
                 "VALUES (?, CONCAT('PC-', ?), 'RESISTOR 10K', 'RESISTOR 10K', 'E', 'E')",
                 {peca(), peca()});
        executar("INSERT INTO sis_produto_estoque (CODPROD, ER, TE, SIT_REG) VALUES (?, 'S', 3, 'E')", {peca()});
        executar("INSERT INTO sis_produto_estoque_qtde (CODPROD, SIT_REG) VALUES (?, 'E')", {peca()});
        for (int i = 0; i < livres + vendidas; ++i)
            executar("INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) "
                     "VALUES (?, 0, 105, 'E', '', 0)",
                     {peca()});
        for (int estacao : {0, 1}) {
            executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, CF_VDA, DT_EM, HR_EM, SPS, SIT_REG) "
                     "VALUES (?, 1001, 9, 9, 7, 7, CURDATE(), '09:00:00', 120, 'E')",
                     {venda(estacao)});
            executar("INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                     "VALUES (?, 10, 7, CURDATE(), '09:00:00', 120, 'E')",
                     {pedidoStp(estacao)});
        }
        for (int i = 0; i < vendidas; ++i)
            executar("INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
                     "vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, 1, ?, 1, 0, 0, 0, 0, 2, 3, 120, 'E')",
                     {venda(i), peca()});
        if (doTecnico) {
            const long long nrStp = 97900 + k;
            executar("INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                     "VALUES (?, 10, 7, CURDATE(), '09:00:00', 120, 'E')",
                     {nrStp});
            executar("INSERT INTO osvda_stp_arqpedido (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
                     "QTD_SALDO, SPS, SIT_REG) VALUES (?, 1, ?, 1, 0, 1, 0, 1, 112, 'E')",
                     {nrStp, peca()});
            executar("INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) "
                     "VALUES (?, ?, 112, 'E', '', 0)",
                     {peca(), nrStp});
            item_ = linha("SELECT IDpSTP FROM osvda_stp_arqpedido WHERE NR_STP = ?", {nrStp})["IDpSTP"].inteiro();
        }
        // the counters rebuilt from those rows
        services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QString::number(peca()));
    }

    long long peca() const { return 97700 + caso_; }
    long long venda(int estacao) const { return 97800 + 2 * caso_ + estacao; }
    long long pedidoStp(int estacao) const { return 97850 + 2 * caso_ + estacao; }

    // The part's free balance as its counters hold it, which every step that takes or gives back
    // moves in its own unit of work; the rebuild from its units and open items counts the same.
    Decimal livre() const
    {
        const Decimal movido =
            contador(peca(), "QTD_ATUAL") - (contador(peca(), "QTD_PEDIDO") + contador(peca(), "QTD_RSVA"));
        services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QString::number(peca()));
        EXPECT_EQ(contador(peca(), "QTD_SALDO").textoPonto(), movido.textoPonto()) << "the rebuild counts as the moves";
        return movido;
    }

    // The units the request still reserves to the technician.
    Decimal comOTecnico() const
    {
        return Decimal(contar("fiscal_lfrelestqserv", "NR_STP = ? AND SPS = 112 AND SIT_REG = 'E'", {97900 + caso_}));
    }

    // A pick of the stock window into the document `numero` of kind cVDA.
    service::EscolhaPeca escolha(long long numero, long long cVDA, const Decimal& qtde) const
    {
        service::EscolhaPeca e;
        e.PedServ = numero;
        e.CODPROD = peca();
        e.QTDE = qtde;
        e.vCPECA = Decimal(2);
        e.vUnCom = Decimal(3);
        e.SPS = 120;
        e.TE = "3";
        e.cVDA = cVDA;
        return e;
    }

    // What a pick answered, as the window tells it: nothing when written, else its refusal.
    static std::optional<QString> recusaDaEscolha(service::ResultadoEscolha r, const Decimal& qtde,
                                                  const Decimal& saldo)
    {
        if (r == service::ResultadoEscolha::GRAVADA) return std::nullopt;
        if (r == service::ResultadoEscolha::SALDO_INSUFICIENTE) return services::MSG_SALDO_INSUFICIENTE(qtde, saldo);
        return QStringLiteral("another refusal: %1").arg(static_cast<int>(r));
    }

    // Workstation `estacao`'s own temporary order of kind IDtVDA, made at its first pick.
    long long temporario(int estacao, long long idtVda)
    {
        long long& p = pedidos_[static_cast<std::size_t>(estacao)];
        if (p == 0) p = service::GRAVAR_ZXTEMP_OSVDA("1001", idtVda, "7");
        return p;
    }

    // One writer: where it takes from, and how a workstation takes a quantity with it (answering its
    // refusal, or nothing when it wrote).
    struct Escritor {
        const char* nome;
        int livres;      // free units on the shelf
        int vendidas;    // units the parts sales' items already hold
        bool doTecnico;  // it takes from what the technician holds of a request item
        // how its refusal names what is left (%1); in a race, nullptr: the item the technician held
        // is closed by then, and its refusal says so
        const char* resto;
        const char* restoNaCorrida;
        std::function<std::optional<QString>(SaldoLivre&, int estacao, const Decimal& qtde)> tomar;
    };

    static std::vector<Escritor> escritores()
    {
        static const char* const SALDO = "E MAIOR QUE O SALDO DISPONIVEL >>%1 ";
        // a rise names the pieces it adds and the balance beside the quantity typed
        static const char* const SALDO_AUMENTO = "E O SALDO DISPONIVEL E >> %1 ,";
        static const char* const UNIDADES = "TEM AGORA %1 PCS DESTA PEÇA COM O TECNICO";
        const auto doTemporario = [](long long idtVda) {
            return [idtVda](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                Decimal saldo;
                const auto r =
                    service::GRAVAR_ESCOLHA_PEDIDO_TEMP(t.escolha(t.temporario(estacao, idtVda), idtVda, qtde), &saldo);
                return recusaDaEscolha(r, qtde, saldo);
            };
        };
        return {
            {"the bench's pick into its temporary order", 1, 0, false, SALDO, SALDO, doTemporario(9)},
            {"the request screen's pick into its temporary order", 1, 0, false, SALDO, SALDO, doTemporario(10)},
            {"the parts order's pick into a parts sale", 1, 0, false, SALDO, SALDO,
             [](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                 Decimal saldo;
                 const auto r = service::GRAVAR_ESCOLHA_PEDIDO_SERVICO(t.escolha(t.venda(estacao), 9, qtde), &saldo);
                 return recusaDaEscolha(r, qtde, saldo);
             }},
            {"the parts order's pick into a technician's request", 1, 0, false, SALDO, SALDO,
             [](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                 Decimal saldo;
                 const auto r =
                     service::GRAVAR_ESCOLHA_PEDIDO_SERVICO(t.escolha(t.pedidoStp(estacao), 10, qtde), &saldo);
                 return recusaDaEscolha(r, qtde, saldo);
             }},
            {"the parts order's rise of a sale item's quantity", 1, 2, false, SALDO_AUMENTO, SALDO_AUMENTO,
             [](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                 // the item of 1 raised by the quantity, as the item grid shows it now
                 const auto& tipo = *service::TIPO_PEDIDO_SERVICO(9);
                 const service::ItemMostrado item = service::ITENS_PEDIDO_SERVICO(tipo, t.venda(estacao)).at(0).mostrado;
                 const QString recusa =
                     service::ALTERAR_QTDE_ITEM_PEDIDO(tipo, t.venda(estacao), item, item.QTDE.decimal() + qtde);
                 if (recusa.isEmpty()) return std::nullopt;
                 return recusa;
             }},
            {"the bench's withdrawal against a request", 0, 0, true, UNIDADES, UNIDADES,
             [](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                 service::RetiradaStp r;
                 r.PedServ = t.temporario(estacao, 9);
                 r.NR_STP = 97900 + t.caso_;
                 r.IDpSTP = t.item_;
                 r.CODPROD = t.peca();
                 r.QTDE = qtde;
                 r.SPS = 999;
                 r.TE = "3";
                 r.cVDA = 9;
                 QString recusa;
                 if (service::GRAVAR_RETIRADA_STP(r, &recusa) == service::ResultadoRetirada::GRAVADA)
                     return std::nullopt;
                 return recusa;
             }},
            {"the write-off of a request's part", 0, 0, true, SALDO, nullptr,
             [](SaldoLivre& t, int estacao, const Decimal& qtde) -> std::optional<QString> {
                 service::Descarte d;
                 d.OSVDA = t.venda(estacao);
                 d.IDpSTP = t.item_;
                 d.QTDE = qtde;
                 d.SPS = 999;
                 d.TE = "3";
                 d.cVDA = 9;
                 QString recusa;
                 if (service::GRAVAR_DESCARTE(d, nullptr, &recusa) == service::ResultadoDescarte::GRAVADO)
                     return std::nullopt;
                 return recusa;
             }},
        };
    }

    // What is left where the writer takes from.
    Decimal resta(const Escritor& w) const { return w.doTecnico ? comOTecnico() : livre(); }

    int caso_ = 0;
    std::array<long long, 2> pedidos_{};
    long long item_ = 0;
};

TEST_F(SaldoLivre, TwoWorkstationsOnTheLastUnitTakeItOnceAndTheSecondIsToldNothingIsLeft)
{
    const std::vector<Escritor> todos = escritores();
    for (std::size_t k = 0; k < todos.size(); ++k) {
        const Escritor& w = todos[k];
        SCOPED_TRACE(w.nome);
        preparar(static_cast<int>(k), w.livres, w.vendidas, w.doTecnico);
        std::optional<QString> primeira, segunda;
        {
            OutraEstacao outra([&] { primeira = w.tomar(*this, 0, Decimal(1)); });
            segunda = w.tomar(*this, 1, Decimal(1));
        }
        EXPECT_EQ(primeira, std::nullopt) << "the first workstation takes the last unit";
        ASSERT_TRUE(segunda.has_value()) << "the second workstation is refused";
        EXPECT_FALSE(segunda->isEmpty()) << "and told why";
        if (w.restoNaCorrida)
            EXPECT_TRUE(segunda->contains(QString::fromUtf8(w.restoNaCorrida).arg(0))) << segunda->toStdString();
        EXPECT_EQ(resta(w), Decimal()) << "nothing below zero";
    }
}

TEST_F(SaldoLivre, OneWorkstationTakingMoreThanIsLeftIsRefusedWithWhatIsLeft)
{
    const std::vector<Escritor> todos = escritores();
    for (std::size_t k = 0; k < todos.size(); ++k) {
        const Escritor& w = todos[k];
        SCOPED_TRACE(w.nome);
        preparar(static_cast<int>(k), w.livres, w.vendidas, w.doTecnico);
        // two asked of one left: refused, naming the one, nothing taken
        const std::optional<QString> demais = w.tomar(*this, 0, Decimal(2));
        ASSERT_TRUE(demais.has_value());
        EXPECT_TRUE(demais->contains(QString::fromUtf8(w.resto).arg(1))) << demais->toStdString();
        EXPECT_EQ(resta(w), Decimal(1)) << "nothing taken";
        // the one taken, then one more asked on the same workstation: refused, nothing below zero
        EXPECT_EQ(w.tomar(*this, 0, Decimal(1)), std::nullopt);
        const std::optional<QString> outra = w.tomar(*this, 0, Decimal(1));
        ASSERT_TRUE(outra.has_value());
        // the item the technician held is closed by its last unit, and its refusal says so
        if (w.restoNaCorrida)
            EXPECT_TRUE(outra->contains(QString::fromUtf8(w.resto).arg(0))) << outra->toStdString();
        EXPECT_EQ(resta(w), Decimal()) << "nothing below zero";
    }
}

}  // namespace
