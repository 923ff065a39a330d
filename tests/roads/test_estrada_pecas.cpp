// The parts road: one unit of the demo installation in repair at the bench takes its parts along
// every way a technician has, through the real screens opened from the main window, the central
// stock played by its db/familia steps; then its finish. After every step the unit's position
// status is read back.
//
//   receipt → laboratory → bench start → parts request (a fuse) → delivery → withdrawal → a second
//   parts request (another fuse: a notebook takes two) → delivery → withdrawal → one fuse given
//   back (Ctrl.Téc › Devolver) → a resistor taken straight from the central stock → the finish
//   waits for the resistor → the central stock hands it over → the finish.

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include "core/ABERTURA.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/parts/devolucao_pecas.h"
#include "services/estoque.h"
#include "service/comum/registros_comum.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

constexpr long long RMR = 91902;
constexpr long long OS = 91902;
const QString CTRL = QStringLiteral("P091902");

// The roads of the parts, from the demo user's main window.
class EstradaDePecas : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        entrarComoDemo();
    }

    // One step of a road: the messages it is to show answered, and each of them shown.
    void darPasso(const std::function<void()>& fazer)
    {
        mensagens.limpar();
        fazer();
        if (!HasFatalFailure()) {
            EXPECT_TRUE(mensagens.consumido());
        }
    }

    // Ctrl.Téc › Devolver › the process: QTDE of the origin item ITEM given back (the screen offers
    // `base`, what the technician still holds of it, when one is given), the return concluded with the
    // message it ends with.
    void devolver(const QString& processo, long long item, const QString& qtde, const QString& fim,
                  const QString& base = {})
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
        auto& b = tela<service::KORVANTE_FRMTECNICO>();
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                      [](Form& painel) { clicar(painel, QStringLiteral("BtDevolver")); });
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO"), [&](Form& d) {
            escolherTexto(d, QStringLiteral("CMBSEL"), processo);
            digitar(d, QStringLiteral("TXTOBSESRVACAO"), QStringLiteral("FUSIVEL NAO USADO"));
            clicar(d, QStringLiteral("BtSalvar"));
            auto* g = d.controleComo<Grade>(QStringLiteral("GRIDDEVOLUCAO"));
            int linha = 1;
            while (linha < g->Rows() && g->TextMatrix(linha, 0) != QString::number(item)) ++linha;
            ASSERT_LT(linha, g->Rows()) << "the part is listed for return";
            clicarGrade(d, QStringLiteral("GRIDDEVOLUCAO"), linha, 3);
            if (!base.isEmpty()) {
                EXPECT_EQ(d.legenda(QStringLiteral("LBLQTDE")), base) << "what he still holds of it";
            }
            digitar(d, QStringLiteral("TXTQTDE"), qtde);
            clicar(d, QStringLiteral("BTCONFIRMAR"));
            ASSERT_EQ(d.legenda(QStringLiteral("LBLPROCESSO")), "ADICIONAR");
            mensagens.esperar(QStringLiteral("DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO ESTOQUE CENTRAL NR >> %2 - "
                                             "STATUS 121 PEÇA DEVOLVIDA")
                                      .arg(d.legenda(QStringLiteral("LBLNR_DEV")), proximaChave("estoque_central")) +
                                  fim,
                              OK_SOMENTE | INFORMACAO,
                              QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            clicar(d, QStringLiteral("BtConcluir"));
            clicar(d, QStringLiteral("BtSair"));
        });
        clicar(b, QStringLiteral("BTCTRLETECNICO"));
        clicar(b, QStringLiteral("BTSAIR"));
    }
};

class EstradaPecas : public EstradaDePecas {
protected:
    // The unit's parts sales: each sale's items as "part:status", the sales in their order.
    static QString vendas()
    {
        return consultar(
                   "SELECT GROUP_CONCAT(I.CODPROD, ':', I.SPS ORDER BY H.OSVDA, I.ITEM) AS V FROM osvda H "
                   "JOIN osvda_arqpedido I ON I.OSVDA = H.OSVDA WHERE H.NR_OS = ? AND H.SIT_REG = 'E'",
                   {OS})["V"]
            .textoBruto();
    }

    // Ctrl.Téc › Devolver: the unit's first fuse given back to the stock, the return concluded.
    void devolverFusivel()
    {
        const long long item =
            consultar(
                "SELECT MIN(I.IDpOSVDA) AS I FROM osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA "
                "WHERE H.NR_OS = ? AND I.CODPROD = 88502",
                {OS})["I"]
                .inteiro();
        devolver(QStringLiteral("DEVOLVER PEÇA OSVDA"), item, QStringLiteral("1"), QString());
    }

    // "Retirar", "Estoque": a resistor from the central stock for the unit, then "Encerrar Pedido".
    void resistorDoEstoque()
    {
        auto& b = bancada(CTRL);
        clicar(b, QStringLiteral("BtRetirar"));
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [](Form& j) {
            digitar(j, QStringLiteral("TXTPESQUISA"), QStringLiteral("resistor"));
            teclar(j, QStringLiteral("TXTPESQUISA"), 13);
            clicarGrade(j, QStringLiteral("GRIDESTOQUE"), 1, 2);
            digitar(j, QStringLiteral("TXTQTDE"), QStringLiteral("1"));
            clicar(j, QStringLiteral("BTCONFIRMAR"));
            clicar(j, QStringLiteral("BTVOLTAR"));
        });
        clicar(b, QStringLiteral("BTESTOQUE"));
        esperarVendaDaRetirada(b);
        clicar(b, QStringLiteral("BTENCERRARPEDIDO"));
        clicar(b, QStringLiteral("BTSAIR"));
    }

    long long stp[2] = {0, 0};  // the unit's two parts requests
};

TEST_F(EstradaPecas, TwoRequestsAReturnAndAPartFromTheCentralStockThenTheFinish)
{
    struct Passo {
        const char* nome;
        std::function<void()> fazer;
        long long sps;       // the unit's position status afterwards
        const char* vendas;  // its parts sales afterwards
    };
    const std::vector<Passo> passos{
        {"the receiving program receives the unit",
         [&] {
             passoFamilia(QStringLiteral("receber_unidade"), {{"RMR", RMR},
                                                              {"OS", OS},
                                                              {"NFE", 16005},
                                                              {"CLIENTE", 1601},
                                                              {"PRODUTO", 5501},
                                                              {"VALOR", 1850},
                                                              {"CONTA", 19}});
         },
         49, ""},
        {"RMR: the receiving desk sends the protocol to the laboratory", [&] { enviarAoLaboratorio(RMR); }, 200, ""},
        {"RMR: the laboratory releases the sending to the bench", [&] { liberarParaBancada(RMR, OS); }, 201, ""},
        {"bench: the technician starts the repair", [&] { iniciarReparo(CTRL); }, 211, ""},
        {"parts request: a fuse", [&] { stp[0] = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("1")); }, 211, ""},
        {"the central stock delivers it",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp[0]}});
         },
         211, ""},
        {"withdrawal: the fuse of the first request for the unit",
         [&] { retirarDoPedido(CTRL, stp[0], QStringLiteral("F"), QStringLiteral("1")); }, 211, "88502:131"},
        {"parts request: a second fuse", [&] { stp[1] = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("1")); },
         211, "88502:131"},
        {"the central stock delivers it",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp[1]}});
         },
         211, "88502:131"},
        // the first withdrawal's temporary order, left open, counts no second time: two of two
        {"withdrawal: the fuse of the second request",
         [&] { retirarDoPedido(CTRL, stp[1], QStringLiteral("F"), QStringLiteral("1")); }, 211, "88502:131,88502:131"},
        {"Ctrl.Téc › Devolver: one fuse goes back to the stock", [&] { devolverFusivel(); }, 211,
         "88502:121,88502:131"},
        {"Estoque: a resistor straight from the central stock", [&] { resistorDoEstoque(); }, 211,
         "88502:121,88502:131,88503:120"},
        {"bench: the finish waits for the central stock to hand the resistor over",
         [&] {
             const long long venda =
                 consultar("SELECT OSVDA FROM osvda WHERE NR_OS = ? AND SPS = 120", {OS})["OSVDA"].inteiro();
             mensagens.esperar(
                 QStringLiteral("Por Favor Verifique ,Existe Solicitação de Pedido NR >> %1 -> Pendente Seu no Estoque "
                                ",Que Não Foi Retirado ,Retire o Pedido do Estoque para prosseguir com o Reparo do "
                                "Produto,Caso Ja Tenha Retirado Solicite ao Estoque a Baixa do Pedido ")
                     .arg(venda),
                 OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação-Anote o Erro.: 109 - Usuario"));
             finalizarReparo(CTRL);
         },
         211, "88502:121,88502:131,88503:120"},
        {"the central stock program hands the resistor over",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas_os"), {{"OS", OS}});
         },
         211, "88502:121,88502:131,88503:131"},
        // the fuse given back stays as it closed
        {"bench: the technician finishes the repair", [&] { finalizarReparo(CTRL); }, 400,
         "88502:121,88502:999,88503:999"},
    };

    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        darPasso(p.fazer);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(posicao(OS), p.sps);
        EXPECT_EQ(vendas(), p.vendas);
    }
    // both requests settled, the resistor's unit out of the shelf to the unit's sale
    EXPECT_EQ(contar("osvda_stp", "NR_STP IN (?, ?) AND SPS = 999", {stp[0], stp[1]}), 2);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 88503 AND SPS = 640 AND CTRLS = 'OSVDA'"), 1);
    EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {OS}), 1);
}

// A request of two fuses for one unit, delivered; one given back to the stock from the parts the
// technician holds (Ctrl.Téc › Devolver › "DEVOLVER PEÇA STP"): the request item stays with him for
// the other, and the fuse given back is free on the shelf again. Then the other is withdrawn for the
// unit (the item settled, the request closed), or given back too (the item and the request closed,
// both fuses free). After every step the fuse's units in the repair stock and its counters are read
// back: what the step changed in each.
struct Estoque {
    // units: free on the shelf, reserved to the request, gone to a unit's parts; counters: on the
    // shelf (QTD_ER), held by technicians' requests (QTD_STP), in stock (QTD_ATUAL)
    long long livres, doPedido, naOs, ER, STP, ATUAL;
    bool operator==(const Estoque&) const = default;
};

void PrintTo(const Estoque& e, std::ostream* os)
{
    *os << "units free " << e.livres << ", of the request " << e.doPedido << ", on a unit " << e.naOs
        << "; counters QTD_ER " << e.ER << ", QTD_STP " << e.STP << ", QTD_ATUAL " << e.ATUAL;
}

class EstradaPecaDevolvida : public EstradaDePecas {
protected:
    Estoque estoque() const
    {
        const auto unidades = [&](const char* condicao, const plataforma::Parametros& valores) {
            return suporte::contar("fiscal_lfrelestqserv",
                                   QStringLiteral("CODPROD = 88502 AND SIT_REG = 'E' AND ") + condicao, valores);
        };
        const plataforma::db::Recordset c =
            consultar("SELECT QTD_ER, QTD_STP, QTD_ATUAL FROM sis_produto_estoque_qtde WHERE CODPROD = 88502");
        const auto inteiro = [&](const char* coluna) {
            return c[coluna].decimal().paraInteiro(plataforma::Arredondamento::Truncar);
        };
        return {unidades("SPS = 105 AND COALESCE(NR_STP, 0) = 0", {}),
                unidades("SPS = 112 AND NR_STP = ?", {stp}),
                unidades("SPS IN (639, 640) AND NR_STP = ?", {stp}),
                inteiro("QTD_ER"),
                inteiro("QTD_STP"),
                inteiro("QTD_ATUAL")};
    }
    // What the last step changed in the fuse's units and counters.
    Estoque passo()
    {
        const Estoque e = estoque();
        const Estoque d{e.livres - antes.livres, e.doPedido - antes.doPedido, e.naOs - antes.naOs,
                        e.ER - antes.ER,         e.STP - antes.STP,           e.ATUAL - antes.ATUAL};
        antes = e;
        return d;
    }

    // The request item: status, returned quantity and balance; and the request's status.
    QString pedido() const
    {
        const plataforma::db::Recordset i = consultar(
            "SELECT I.SPS, I.QTD_DEV, I.QTD_SALDO, H.SPS AS PEDIDO FROM osvda_stp_arqpedido I "
            "JOIN osvda_stp H ON H.NR_STP = I.NR_STP WHERE I.NR_STP = ?",
            {stp});
        return QStringLiteral("item %1 returned %2 balance %3, request %4")
            .arg(i["SPS"].texto(), i["QTD_DEV"].texto(), i["QTD_SALDO"].texto(), i["PEDIDO"].texto());
    }

    // Ctrl.Téc › Devolver › "DEVOLVER PEÇA STP": QTDE of the request's fuse given back, of the `base`
    // he still holds, the return concluded with the message it ends with.
    void devolverDoPedido(const QString& qtde, const QString& base, const QString& fim)
    {
        const long long item =
            consultar("SELECT IDpSTP FROM osvda_stp_arqpedido WHERE NR_STP = ?", {stp})["IDpSTP"].inteiro();
        devolver(QStringLiteral("DEVOLVER PEÇA STP"), item, qtde, fim, base);
    }

    // The unit received, sent to the laboratory, released to the bench and started.
    void unidadeEmReparo(long long unidade, long long nfe)
    {
        passoFamilia(QStringLiteral("receber_unidade"), {{"RMR", unidade},
                                                         {"OS", unidade},
                                                         {"NFE", nfe},
                                                         {"CLIENTE", 1601},
                                                         {"PRODUTO", 5501},
                                                         {"VALOR", 1850},
                                                         {"CONTA", 19}});
        enviarAoLaboratorio(unidade);
        liberarParaBancada(unidade, unidade);
        iniciarReparo(QStringLiteral("P0%1").arg(unidade));
        ASSERT_EQ(posicao(unidade), 211);
    }

    // The unit in repair; two fuses asked for and delivered.
    void pedidoDeDoisEntregue(long long unidade, long long nfe)
    {
        unidadeEmReparo(unidade, nfe);
        ASSERT_FALSE(HasFatalFailure());
        stp = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("2"));
        antes = estoque();
        passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp}});
        EXPECT_EQ(pedido(), "item 112 returned 0 balance 2, request 120");
        EXPECT_EQ(passo(), (Estoque{-2, 2, 0, -2, 0, -2}))
            << "both off the shelf, reserved to the request: held by the technician as the pick counted them";
    }

    // The finish without repair asks of the fuse sold to the unit whether it stays in it: answered.
    void perguntarPeloFusivel(long long os, int resposta)
    {
        const db::Recordset p = consultar("SELECT CODIGO, NOME_PRODUTO FROM sis_produto WHERE CODPROD = 88502");
        mensagens.esperar(QStringLiteral("A ORDEM DE SERVIÇO NR >> %1 SEGUE SEM REPARO E TEM A PEÇA %2 %3 (1 PCS) VENDIDA "
                                         "PARA ELA: A PEÇA FOI APLICADA E FICA NA UNIDADE ? SIM: APLICADA E MANTIDA NA "
                                         "UNIDADE (A VENDA SE ENCERRA COM ELA) - NÃO: DEVOLVIDA AO ESTOQUE (COMO EM "
                                         "DEVOLVER PEÇA OSVDA)")
                              .arg(os)
                              .arg(p["CODIGO"].texto(), p["NOME_PRODUTO"].texto()),
                          SIM_NAO, QStringLiteral("ATENÇÃO"), resposta);
    }

    static constexpr const char* FICA_COM_O_TECNICO =
        " - 1 ITEM CONTINUA COM O TECNICO COM O SALDO NÃO DEVOLVIDO - STATUS 112 PEÇA COM O TECNICO";

    Estoque antes{};
    long long stp = 0;
};

TEST_F(EstradaPecaDevolvida, OneOfTwoGivenBackTheOtherWithdrawnForTheUnit)
{
    pedidoDeDoisEntregue(91903, 16007);
    ASSERT_FALSE(HasFatalFailure());

    devolverDoPedido(QStringLiteral("1"), QStringLiteral("2"), QString::fromUtf8(FICA_COM_O_TECNICO));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(pedido(), "item 112 returned 1 balance 1, request 120") << "the other fuse stays with the technician";
    EXPECT_EQ(passo(), (Estoque{1, -1, 0, 1, -1, 1})) << "the fuse given back is on the shelf again";

    retirarDoPedido(QStringLiteral("P091903"), stp, QStringLiteral("F"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(pedido(), "item 999 returned 1 balance 0, request 999") << "settled: one returned, one on the unit";
    EXPECT_EQ(passo(), (Estoque{0, -1, 1, 0, -1, 0})) << "the other fuse went to the unit";
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(I.CODPROD, ':', I.SPS) AS V FROM osvda_arqpedido I "
                        "JOIN osvda H ON H.OSVDA = I.OSVDA WHERE H.NR_OS = 91903")["V"]
                  .textoBruto(),
              "88502:131");
    EXPECT_EQ(posicao(91903), 211);
}

TEST_F(EstradaPecaDevolvida, BothGivenBackOneAtATime)
{
    pedidoDeDoisEntregue(91904, 16008);
    ASSERT_FALSE(HasFatalFailure());

    devolverDoPedido(QStringLiteral("1"), QStringLiteral("2"), QString::fromUtf8(FICA_COM_O_TECNICO));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pedido(), "item 112 returned 1 balance 1, request 120");
    EXPECT_EQ(passo(), (Estoque{1, -1, 0, 1, -1, 1}));

    devolverDoPedido(QStringLiteral("1"), QStringLiteral("1"), QString());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(pedido(), "item 121 returned 2 balance 0, request 999")
        << "all given back: the item and the request close";
    EXPECT_EQ(passo(), (Estoque{1, -1, 0, 1, -1, 1})) << "both fuses free on the shelf, none left with the technician";
    EXPECT_EQ(estoque().doPedido, 0);
    EXPECT_EQ(posicao(91904), 211);
}

// The fuse's counters over a request's whole life: two asked for, delivered, one given back, the
// other withdrawn for the unit. After every step the counters stand as the fuse's rows say, and a
// rebuild of them from the rows keeps them so.
struct Contadores {
    // on the shelf, in stock, held by technicians' requests, on order (repair stock, all), free
    long long ER, ATUAL, STP, QPER, PEDIDO, SALDO;
    bool operator==(const Contadores&) const = default;
};

void PrintTo(const Contadores& c, std::ostream* os)
{
    *os << "QTD_ER " << c.ER << ", QTD_ATUAL " << c.ATUAL << ", QTD_STP " << c.STP << ", QPER " << c.QPER
        << ", QTD_PEDIDO " << c.PEDIDO << ", QTD_SALDO " << c.SALDO;
}

class ContadoresDaPeca : public EstradaPecaDevolvida {
protected:
    // As the counter row holds them.
    static Contadores guardados()
    {
        const plataforma::db::Recordset c = consultar(
            "SELECT QTD_ER, QTD_ATUAL, QTD_STP, QPER, QTD_PEDIDO, QTD_SALDO FROM sis_produto_estoque_qtde "
            "WHERE CODPROD = 88502");
        const auto n = [&](const char* coluna) {
            return c[coluna].decimal().paraInteiro(plataforma::Arredondamento::Truncar);
        };
        return {n("QTD_ER"), n("QTD_ATUAL"), n("QTD_STP"), n("QPER"), n("QTD_PEDIDO"), n("QTD_SALDO")};
    }

    // As the fuse's rows give them (a part of the repair stock only, with no sale reservation): its
    // free units on the shelf; held by requests, the units reserved to one and what requests still
    // wait to be delivered; on order, the parts sales and other exits waiting and those requests.
    static Contadores dosLivros()
    {
        const auto soma = [](const char* tabela) {
            return consultar(QStringLiteral("SELECT COALESCE(SUM(QTDE), 0) AS Q FROM %1 "
                                            "WHERE CODPROD = 88502 AND SIT_REG = 'E' AND SPS = 120")
                                 .arg(QLatin1String(tabela)))["Q"]
                .decimal()
                .paraInteiro(plataforma::Arredondamento::Truncar);
        };
        const long long livres = contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SIT_REG = 'E' AND SPS = 105");
        const long long reservadas =
            contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SIT_REG = 'E' AND SPS = 112 AND NR_STP <> 0");
        const long long aEntregar = soma("osvda_stp_arqpedido");
        const long long pedido = soma("osvda_arqpedido") + soma("estoque_ospe_arqpedido") + aEntregar;
        return {livres, livres, reservadas + aEntregar, pedido, pedido, livres - pedido};
    }
};

TEST_F(ContadoresDaPeca, TheCountersFollowTheUnitsOverARequestsWholeLife)
{
    unidadeEmReparo(91905, 16009);
    ASSERT_FALSE(HasFatalFailure());
    struct Passo {
        const char* nome;
        std::function<void()> fazer;
        Contadores depois;
    };
    const std::vector<Passo> passos{
        {"parts request: two fuses picked, the request concluded",
         [&] { stp = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("2")); },
         {20, 20, 2, 2, 2, 18}},
        {"the central stock delivers them",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp}});
         },
         {18, 18, 2, 0, 0, 18}},
        {"Ctrl.Téc › Devolver: one of the two given back",
         [&] { devolverDoPedido(QStringLiteral("1"), QStringLiteral("2"), QString::fromUtf8(FICA_COM_O_TECNICO)); },
         {19, 19, 1, 0, 0, 19}},
        {"withdrawal: the other for the unit",
         [&] { retirarDoPedido(QStringLiteral("P091905"), stp, QStringLiteral("F"), QStringLiteral("1")); },
         {19, 19, 0, 0, 0, 19}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        darPasso(p.fazer);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(guardados(), p.depois);
        EXPECT_EQ(guardados(), dosLivros()) << "as the fuse's rows stand";
        ASSERT_TRUE(services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("88502")));
        EXPECT_EQ(guardados(), p.depois) << "the rebuild counts them as the movements did";
    }
    EXPECT_EQ(posicao(91905), 211);
}

// A part withdrawn for a unit that the bench then finishes without repair: the finish asks, before
// the sale closes, whether the part was fitted and stays in the unit (the sale closes with it, as a
// repair's does) or is given back, which puts it back on the shelf as "DEVOLVER PEÇA OSVDA" does (a
// return concluded, the sale's item closed as given back); either way nothing of the part is left
// for "DEVOLVER PEÇA OSVDA" to offer.
TEST_F(EstradaPecaDevolvida, AFinishWithoutRepairAsksWhetherThePartSoldToTheUnitStaysOrGoesBack)
{
    const struct {
        const char* nome;
        long long os, nfe;
        int resposta;
        const char* venda;   // the sale's item and header afterwards
        long long livres;    // fuses back free on the shelf
        long long devolucoes;
    } casos[] = {
        {"fitted and kept", 91907, 16021, RESP_SIM, "999/999", 0, 0},
        {"given back", 91908, 16022, RESP_NAO, "121/999", 1, 1},
        // the demo's unit with the fuse withdrawn for it (db/demo/37_peca_sem_reparo.sql)
        {"the demo's unit, given back", 98201, 0, RESP_NAO, "121/999", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString ctrl = QStringLiteral("P0%1").arg(c.os);
        if (c.nfe) {
            unidadeEmReparo(c.os, c.nfe);
            ASSERT_FALSE(HasFatalFailure());
            stp = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("1"));
            passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp}});
            retirarDoPedido(ctrl, stp, QStringLiteral("F"), QStringLiteral("1"));
            ASSERT_FALSE(HasFatalFailure());
        }
        const auto venda = [&] {
            return consultar("SELECT CONCAT(I.SPS, '/', H.SPS) AS V FROM osvda H JOIN osvda_arqpedido I ON I.OSVDA = "
                             "H.OSVDA WHERE H.NR_OS = ? AND H.SIT_REG = 'E'",
                             {c.os})["V"]
                .texto();
        };
        ASSERT_EQ(venda(), "131/131");
        const long long livres = estoque().livres;
        const long long devolucoes = contar("estoque_dev");
        const QString nrDev = proximaChave(QStringLiteral("estoque_dev"));
        const QString entrada = proximaChave(QStringLiteral("estoque_central"));

        auto& b = bancada(ctrl);
        clicar(b, QStringLiteral("BTREPARO"));
        ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
        escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("UNIDADE SEM CONSERTO"));
        escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_LAUDO);
        escolherTexto(b, QStringLiteral("CMBSEMCONSERTO"), QStringLiteral("SEM PECA DE REPOSICAO"));
        digitar(b, QStringLiteral("TXTLAUDO"), QStringLiteral("PLACA COM COMPONENTE FORA DE LINHA, SEM REPARO"));
        perguntarPeloFusivel(c.os, c.resposta);
        QString gravada = service::registros::mensagemOsGravada(QString::number(c.os), "GRAVADA", "415", {});
        if (c.devolucoes)
            gravada += QStringLiteral(" - PEÇA(S) DEVOLVIDA(S) AO ESTOQUE: DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO "
                                      "ESTOQUE CENTRAL NR >> %2 - STATUS 121 PEÇA DEVOLVIDA")
                           .arg(nrDev, entrada);
        mensagens.esperar(gravada, INFORMACAO);
        clicar(b, QStringLiteral("BtSalvar"));
        EXPECT_TRUE(mensagens.consumido());
        clicar(b, QStringLiteral("BTSAIR"));

        EXPECT_EQ(posicao(c.os), 415);
        EXPECT_EQ(venda(), QString::fromLatin1(c.venda));
        EXPECT_EQ(estoque().livres - livres, c.livres) << "the fuses free on the shelf";
        EXPECT_EQ(contar("estoque_dev") - devolucoes, c.devolucoes);
        if (c.devolucoes) {
            EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND IDestq IS NOT NULL", {nrDev.toLongLong()}), 1)
                << "the return is concluded, with its entry in the central stock";
        }
        EXPECT_EQ(consultar("SELECT COUNT(*) AS N FROM osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA WHERE "
                            "H.NR_OS = ? AND I.SPS = 131",
                            {c.os})["N"]
                      .inteiro(),
                  0)
            << "DEVOLVER PEÇA OSVDA still offers the part";
    }
}

// A part given back whose units the repair stock no longer holds for the sale (another station took
// them meanwhile): the finish is refused whole with the return's refusal, and the unit, its sale and
// the stock stand as they stood.
TEST_F(EstradaPecaDevolvida, AFinishWhosePartCannotGoBackIsRefusedWhole)
{
    constexpr long long OS = 91909;
    unidadeEmReparo(OS, 16023);
    ASSERT_FALSE(HasFatalFailure());
    stp = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("1"));
    passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp}});
    retirarDoPedido(QStringLiteral("P091909"), stp, QStringLiteral("F"), QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    const long long venda = consultar("SELECT OSVDA FROM osvda WHERE NR_OS = ? AND SIT_REG = 'E'", {OS})["OSVDA"].inteiro();
    executar("UPDATE fiscal_lfrelestqserv SET SIT_REG = 'F' WHERE CTRLS = 'OSVDA' AND NR_CTRLS = ?", {venda});
    const long long devolucoes = contar("estoque_dev");

    auto& b = bancada(QStringLiteral("P091909"));
    clicar(b, QStringLiteral("BTREPARO"));
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("UNIDADE SEM CONSERTO"));
    escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_LAUDO);
    escolherTexto(b, QStringLiteral("CMBSEMCONSERTO"), QStringLiteral("SEM PECA DE REPOSICAO"));
    digitar(b, QStringLiteral("TXTLAUDO"), QStringLiteral("PLACA COM COMPONENTE FORA DE LINHA, SEM REPARO"));
    perguntarPeloFusivel(OS, RESP_NAO);
    mensagens.esperar(QStringLiteral("AS PEÇAS 88502 DO ITEM NÃO ESTÃO MAIS NO ESTOQUE DE REPARO EM NOME DO PEDIDO OSVDA "
                                     "NR %1 (HÁ 0) - NADA FOI GRAVADO - CONCLUA OU ABORTE NA BANCADA O PEDIDO QUE AS "
                                     "RETIROU, OU INFORME AO SEU SUPERVISOR")
                          .arg(venda),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    clicar(b, QStringLiteral("BTSAIR"));
    EXPECT_EQ(posicao(OS), 211);
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = ? AND SPS = 131", {venda}), 1);
    EXPECT_EQ(contar("estoque_dev"), devolucoes);
}

// A part the technician gave back that left the sale before the finish was written (its item
// cancelled on another station): the return is refused, and no empty return is concluded with an
// entry in the central stock.
TEST_F(EstradaPecaDevolvida, APartThatLeftTheSaleBeforeTheFinishIsRefusedNotReturnedEmpty)
{
    constexpr long long OS = 98201;  // the demo's unit with the fuse withdrawn for it
    const std::vector<service::PecaVendidaOs> pecas = service::PECAS_VENDIDAS_EM_ABERTO(OS);
    ASSERT_EQ(pecas.size(), 1u);
    executar("UPDATE osvda_arqpedido SET SIT_REG = 'X' WHERE IDpOSVDA = ?", {pecas.front().IDpOSVDA});
    const long long devolucoes = contar("estoque_dev");
    const long long entradas = contar("estoque_central");

    const service::DevolucaoDaVenda d = service::DEVOLVER_PECAS_VENDIDAS(pecas, QStringLiteral("FINALIZAÇÃO"));
    EXPECT_EQ(d.recusa, QStringLiteral("A PEÇA ESCOLHIDA NÃO ESTÁ MAIS EM PODER DO TECNICO: O ITEM FOI CANCELADO OU "
                                       "NÃO EXISTE - NADA FOI GRAVADO - ESCOLHA OUTRA PEÇA DA LISTA OU VERIFIQUE COM O "
                                       "SEU SUPERVISOR"));
    EXPECT_EQ(contar("estoque_dev"), devolucoes);
    EXPECT_EQ(contar("estoque_central"), entradas);
}

// The central stock's delivery of a service order's parts changes nothing, and says so, when no
// parts sale of the order waits at 120 (a unit in repair with no parts taken).
TEST_F(EstradaPecas, TheCentralStockHasNothingToHandOverForAnOrderWithoutAWaitingSale)
{
    EXPECT_TRUE(passoFamiliaRecusado(QStringLiteral("entregar_pecas_os"), {{"OS", 88003}})
                    .contains(QStringLiteral("the service order 88003 has no parts sale waiting to be delivered")));
}

}  // namespace
