// The bench road: one unit of the demo installation carried from its receipt to the pre-note of
// its return invoice, through the real screens opened from the main window, the family's other
// programs played by their db/familia steps. After every step the unit's position status is read
// back.
//
//   receipt (receiving program) → RMR send to the laboratory → RMR laboratory release → bench
//   start → parts request → delivery (central stock program) → parts withdrawal → bench stop,
//   start again, finish → quality control (quality-control program) → the repair valued
//   (service billing program) → RMX shipment billing, whose conclusion writes the return
//   invoice's pre-note and sends the unit to packing.

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include "telas_programa.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"

#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "core/sessao.h"

#include "platform/impressao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

constexpr long long RMR = 91901;
constexpr long long OS = 91901;
const QString CTRL = QStringLiteral("P091901");
const QString NFE = QStringLiteral("16002");

class EstradaBancada : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaPrincipal(QStringLiteral("1"));
        core::Sessao s = core::SESSAO();
        s.USUARIO = QStringLiteral("USUARIO DEMO");
        s.cRSS = QStringLiteral("1");
        s.NASHA = QStringLiteral("1");
        core::DEFINIR_SESSAO(s);
        // no sending of the demo is held back for its age
        executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
    }

    static long long status()
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {OS})["SPS"].inteiro();
    }
    static long long sendingOf()
    {
        return consultar("SELECT nENVIO FROM derec_rmr_reldados WHERE RMR = ?", {RMR})["nENVIO"].inteiro();
    }

    // the demo user's newest parts request and its status
    static long long pedido()
    {
        return consultar("SELECT MAX(NR_STP) AS N FROM osvda_stp WHERE CUS = 1")["N"].inteiro();
    }
    static long long pedidoStatus()
    {
        return consultar("SELECT SPS FROM osvda_stp WHERE NR_STP = ?", {pedido()})["SPS"].inteiro();
    }

    template <class T>
    static T& aberta(const char* nome)
    {
        return static_cast<T&>(*Registro::porNome(QString::fromLatin1(nome)));
    }

    // The receipt protocol screen from the main window, on a process and a typed number.
    static receiving::DEREC_FRMPSS_RMR& rmr(const QString& processo, long long numero)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
        auto& t = aberta<receiving::DEREC_FRMPSS_RMR>("DEREC_FRMPSS_RMR");
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        digitar(t, QStringLiteral("TXTNUMERO"), QString::number(numero));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        return t;
    }

    // The technician's bench from the main window, on the unit's internal control number.
    static service::KORVANTE_FRMTECNICO& bancada()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
        auto& b = tela<service::KORVANTE_FRMTECNICO>();
        digitar(b, QStringLiteral("TXTNUMERO"), CTRL);
        teclar(b, QStringLiteral("TXTNUMERO"), 13);
        return b;
    }
};

TEST_F(EstradaBancada, OneUnitFromItsReceiptToItsReturnInvoicePreNote)
{
    struct Passo {
        const char* nome;
        std::function<void()> fazer;
        long long sps;  // the unit's position status afterwards
    };
    const std::vector<Passo> passos{
        {"the receiving program receives the unit",
         [&] {
             passoFamilia(QStringLiteral("receber_unidade"), {{"RMR", RMR},
                                                              {"OS", OS},
                                                              {"NFE", NFE.toLongLong()},
                                                              {"CLIENTE", 1601},
                                                              {"PRODUTO", 5501},
                                                              {"VALOR", 1850}});
         },
         49},
        {"RMR: the receiving desk sends the protocol to the laboratory",
         [&] {
             auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), RMR);
             ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
             EXPECT_EQ(t.LBLPRC->text(), "97501");
             clicar(t, QStringLiteral("BtConcluir"));
             EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {sendingOf()})["SPS"].inteiro(),
                       200);
             clicar(t, QStringLiteral("BTSAIR"));
         },
         200},
        {"RMR: the laboratory releases the sending to the bench",
         [&] {
             auto& t = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), sendingOf());
             EXPECT_EQ(t.LBLPRC->text(), "97505");
             ASSERT_EQ(t.LBLPROCESSO->text(), "LIBERAR");
             escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
             clicar(t, QStringLiteral("BTLIBERAR"));
             EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {sendingOf()})["SPS"].inteiro(),
                       999);
             EXPECT_EQ(consultar("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS = ?", {OS})["SPS"].inteiro(), 505);
             clicar(t, QStringLiteral("BTSAIR"));
         },
         201},
        {"bench: the technician starts the repair",
         [&] {
             auto& b = bancada();
             ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
             clicar(b, QStringLiteral("BtSalvar"));
             clicar(b, QStringLiteral("BTSAIR"));
         },
         211},
        {"parts request: the technician asks the central stock for a fuse",
         [&] {
             // from the bench's start page, through its launcher panel
             clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
             auto& b = tela<service::KORVANTE_FRMTECNICO>();
             telas.aoAbrir(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                           [](Form& painel) { clicar(painel, QStringLiteral("BTSTP")); });
             telas.aoAbrir(QStringLiteral("KORVANTE_FRMSTPECA"), [&](Form& pedido) {
                 escolherTexto(pedido, QStringLiteral("CMBSEL"), QStringLiteral("NOVA"));
                 telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [](Form& j) {
                     digitar(j, QStringLiteral("TXTPESQUISA"), QStringLiteral("fusivel"));
                     teclar(j, QStringLiteral("TXTPESQUISA"), 13);
                     clicarGrade(j, QStringLiteral("GRIDESTOQUE"), 1, 2);
                     digitar(j, QStringLiteral("TXTQTDE"), QStringLiteral("1"));
                     clicar(j, QStringLiteral("BTCONFIRMAR"));
                     clicar(j, QStringLiteral("BTVOLTAR"));
                 });
                 clicar(pedido, QStringLiteral("BtSalvar"));
                 clicar(pedido, QStringLiteral("BtConcluir"));
                 clicar(pedido, QStringLiteral("BTSAIR"));
             });
             clicar(b, QStringLiteral("BTCTRLETECNICO"));
             EXPECT_NE(pedido(), 88700) << "a new request, not the demo's own";
             EXPECT_EQ(contar("osvda_stp_arqpedido", "NR_STP = ? AND CODPROD = 88502 AND QTDE = 1", {pedido()}), 1);
             EXPECT_EQ(pedidoStatus(), 120);
             clicar(b, QStringLiteral("BTSAIR"));
         },
         211},
        {"the central stock program delivers the fuse to the technician",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", pedido()}});
             EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp_arqpedido WHERE NR_STP = ?", {pedido()})["SPS"].inteiro(),
                       112);
         },
         211},
        {"parts withdrawal: the technician takes the fuse from his request for the unit",
         [&] {
             auto& b = bancada();
             clicar(b, QStringLiteral("BtRetirar"));
             telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_STP"), [&](Form& r) {
                 digitar(r, QStringLiteral("TXTPESQUISA"), QStringLiteral("F"));
                 teclar(r, QStringLiteral("TXTPESQUISA"), 13);
                 auto* g = r.controleComo<Grade>(QStringLiteral("GRIDESTOQUE"));
                 int linha = 1;
                 while (linha < g->Rows() && g->TextMatrix(linha, 3) != QString::number(pedido())) ++linha;
                 ASSERT_LT(linha, g->Rows());
                 clicarGrade(r, QStringLiteral("GRIDESTOQUE"), linha, 2);
                 digitar(r, QStringLiteral("TXTQTDE"), QStringLiteral("1"));
                 clicar(r, QStringLiteral("BTCONFIRMAR"));
                 clicar(r, QStringLiteral("BTVOLTAR"));
             });
             clicar(b, QStringLiteral("BTSTP"));
             clicar(b, QStringLiteral("BTENCERRARPEDIDO"));
             EXPECT_EQ(contar("osvda", "NR_OS = ? AND SPS = 131", {OS}), 1);
             EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp_arqpedido WHERE NR_STP = ?", {pedido()})["SPS"].inteiro(),
                       999);
             clicar(b, QStringLiteral("BTSAIR"));
         },
         211},
        {"bench: the technician stops it",
         [&] {
             auto& b = bancada();
             mensagens.esperar(service::MSG_REPARO_PARADO(QString::number(OS), QStringLiteral("221")), INFORMACAO);
             clicar(b, QStringLiteral("BTPARAR"));
             clicar(b, QStringLiteral("BTSAIR"));
         },
         221},
        {"bench: the technician starts it again",
         [&] {
             auto& b = bancada();
             clicar(b, QStringLiteral("BTINICIAR"));
             if (b.visivel(QStringLiteral("BtSalvar"))) clicar(b, QStringLiteral("BtSalvar"));
             clicar(b, QStringLiteral("BTSAIR"));
         },
         211},
        {"bench: the technician finishes the repair",
         [&] {
             auto& b = bancada();
             clicar(b, QStringLiteral("BTREPARO"));
             escolher(b, QStringLiteral("CMBSOLUCAO"), b.CMBSOLUCAO->findText(QStringLiteral("TROCA DE CAPACITOR")));
             digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
             digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
             clicar(b, QStringLiteral("BtSalvar"));
             EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {OS}), 1);
             clicar(b, QStringLiteral("BTSAIR"));
         },
         400},
        {"the quality-control program passes the unit",
         [&] {
             passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", OS}, {"AUDITOR", 1}});
             EXPECT_EQ(contar("os_disponivel", "NR_OS = ? AND SRE = 'S'", {OS}), 1);
         },
         450},
        {"the service billing program values the repair",
         [&] {
             passoFamilia(QStringLiteral("valorar_servico"), {{"OS", OS}, {"VALOR", 350}});
         },
         450},
        {"RMX: the shipment billing sends the unit to packing with its return invoice's pre-note",
         [&] {
             clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
             auto& t = aberta<billing::FATLOG_FRMFATSERV_RMX>("FATLOG_FRMFATSERV_RMX");
             escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
             escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
             digitar(t, QStringLiteral("TXTNR_NFE"), NFE);
             sairDoCampo(t);
             ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
             ASSERT_EQ(t.GRIDDADOS->TextMatrix(1, 7), QString::number(OS));
             EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "PN-100") << "the customer's part number of the unit";
             clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
             clicar(t, QStringLiteral("BTCONFIRMAR"));
             ASSERT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
             escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
             escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MAOS"));
             esperarRmxConcluido();
             mensagens.esperar(
                 QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE "
                                "ETIQUETA -> INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
                 SIM_NAO,
                 QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS "
                                "ETIQUETAS"),
                 RESP_SIM);
             mensagens.esperar(
                 QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA "
                                "INDISPONIVEL PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A "
                                "IMPRESSÃO DO PROTOCOLO RMX"),
                 SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), RESP_SIM);
             clicar(t, QStringLiteral("BtConcluir"));
             EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
             clicar(t, QStringLiteral("BTSAIR"));
         },
         474},
    };

    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        mensagens.limpar();
        p.fazer();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(mensagens.consumido());
        ASSERT_EQ(status(), p.sps);
    }

    // the return invoice's pre-note of the shipment: the unit's protocol, its pre-invoice with
    // the unit's item, the unit shipped under it
    const long long rmx = consultar("SELECT RMX FROM derec_rmx_reldados WHERE OS_ADECLI = ?", {OS})["RMX"].inteiro();
    ASSERT_GT(rmx, 0);
    const db::Recordset nota = consultar(
        "SELECT L.NR_FISCAL, L.PRNF, L.CNOP, L.SIT_REG FROM fiscal_arqlf_arqsaida S "
        "JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ? AND S.SIT_REG = 'E'",
        {rmx});
    ASSERT_EQ(nota.recordCount(), 1);
    EXPECT_EQ(nota["SIT_REG"].texto(), "E");
    EXPECT_EQ(nota["PRNF"].inteiro(), 7);
    EXPECT_EQ(contar("derec_rmx_arqpedido", "RMX = ?", {rmx}), 1);
    EXPECT_EQ(contar("os_disponivel", "NR_OS = ? AND SRE = 'P' AND RMX = ?", {OS, rmx}), 1);
}

// A newcomer finds a unit of the demo at each start of the road without playing the receipt:
// protocols waiting to be sent, a sending at the laboratory whose unit then reaches the bench, a
// unit waiting for quality control and units the shipment billing lists.
TEST_F(EstradaBancada, TheDemoHasAUnitAtEachStartOfTheRoad)
{
    auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), 5001);
    EXPECT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    clicar(t, QStringLiteral("BTSAIR"));

    // the laboratory's sending 1 (protocol 5009, order 5109) released, the bench takes the unit
    auto& r = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), 1);
    ASSERT_EQ(r.LBLPROCESSO->text(), "LIBERAR");
    escolherTexto(r, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
    clicar(r, QStringLiteral("BTLIBERAR"));
    clicar(r, QStringLiteral("BTSAIR"));
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 5109")["SPS"].inteiro(), 201);
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    auto& b = tela<service::KORVANTE_FRMTECNICO>();
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P005109"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIO");
    clicar(b, QStringLiteral("BTSAIR"));

    // the unit at quality control passes and joins the customer's units ready to ship
    passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", 91801}, {"AUDITOR", 1}});
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 91801")["SPS"].inteiro(), 450);
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& x = aberta<billing::FATLOG_FRMFATSERV_RMX>("FATLOG_FRMFATSERV_RMX");
    escolherTexto(x, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    escolherTexto(x, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
    digitar(x, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
    sairDoCampo(x);
    QStringList ordens;
    for (int l = 1; l < x.GRIDDADOS->Rows(); ++l) ordens << x.GRIDDADOS->TextMatrix(l, 7);
    EXPECT_EQ(ordens, (QStringList{"91611", "91612", "91613", "91614", "91801"}));
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
