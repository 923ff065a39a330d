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
        entrarComoDemo();
    }

    template <class T>
    static T& aberta(const char* nome)
    {
        return static_cast<T&>(*Registro::porNome(QString::fromLatin1(nome)));
    }

    // The technician's bench from the main window, on the unit's internal control number.
    static service::KORVANTE_FRMTECNICO& bancada() { return Estrada::bancada(CTRL); }

    long long stp = 0;  // the unit's parts request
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
                                                              {"VALOR", 1850},
                                                              {"CONTA", 19}});
         },
         49},
        {"RMR: the receiving desk sends the protocol to the laboratory", [&] { enviarAoLaboratorio(RMR); }, 200},
        {"RMR: the laboratory releases the sending to the bench", [&] { liberarParaBancada(RMR, OS); }, 201},
        {"bench: the technician starts the repair", [&] { iniciarReparo(CTRL); }, 211},
        {"parts request: the technician asks the central stock for a fuse",
         [&] {
             stp = pedirPeca(QStringLiteral("fusivel"), QStringLiteral("1"));
             EXPECT_NE(stp, 88700) << "a new request, not the demo's own";
             EXPECT_EQ(contar("osvda_stp_arqpedido", "NR_STP = ? AND CODPROD = 88502 AND QTDE = 1", {stp}), 1);
         },
         211},
        {"the central stock program delivers the fuse to the technician",
         [&] {
             passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", stp}});
             EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp_arqpedido WHERE NR_STP = ?", {stp})["SPS"].inteiro(), 112);
         },
         211},
        {"parts withdrawal: the technician takes the fuse from his request for the unit",
         [&] {
             retirarDoPedido(CTRL, stp, QStringLiteral("F"), QStringLiteral("1"));
             EXPECT_EQ(contar("osvda", "NR_OS = ? AND SPS = 131", {OS}), 1);
             EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp_arqpedido WHERE NR_STP = ?", {stp})["SPS"].inteiro(), 999);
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
             salvarNaBancada(b);
             clicar(b, QStringLiteral("BTSAIR"));
         },
         211},
        {"bench: the technician finishes the repair",
         [&] {
             finalizarReparo(CTRL);
             EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {OS}), 1);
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
        ASSERT_EQ(posicao(OS), p.sps);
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
    mensagens.esperar(QStringLiteral(
        "ENVIO RMR NR >>>> 1 LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS 5109 >> 201-AGUARDANDO "
        "TECNICO"));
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
