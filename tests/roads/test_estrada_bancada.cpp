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
#include "service/bench/bancada_status.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"

#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "core/sessao.h"

#include "platform/impressao.h"
#include "platform/sistema.h"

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
             escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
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

// The side roads of the bench where the rule gives a unit no next status: the step is refused,
// says why and names the support request, writes nothing however often it is pressed, and the
// support request the bench then offers takes the unit to the supervisor's support queue.
class EstradaSuporte : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        entrarComoDemo();
    }

    // The rows a refused step must leave as they are.
    static QStringList somas()
    {
        QStringList r;
        for (const char* t : {"os_arquivo_posicao", "os_arquivo_posicao_stp", "os_arquivo_servico",
                              "os_arquivo_servico_reldetalhe", "os_arquivo_servico_relfichatecnica", "os_infoservice",
                              "fluxo_trabalho", "ctrlq_arquivo", "os_stec_suporte_tecnico", "os_fichaproducao"})
            r << consultar(QStringLiteral("CHECKSUM TABLE ") + QLatin1String(t))["Checksum"].texto();
        return r;
    }

    // The refused save, pressed twice: the same refusal, nothing written, the support request offered.
    void recusado(service::KORVANTE_FRMTECNICO& b, const QString& recusa)
    {
        const QString pagina = b.LBLPROCESSO->text();
        const QStringList antes = somas();
        for (int vez = 0; vez < 2; ++vez) {
            mensagens.esperar(recusa + service::CAMINHO_SUPORTE, EXCLAMACAO,
                              QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            clicar(b, QStringLiteral("BtSalvar"));
        }
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(somas(), antes) << "the refused step wrote rows";
        EXPECT_EQ(b.LBLPROCESSO->text(), pagina) << "the unit stays on its page";
        EXPECT_TRUE(b.visivel(QStringLiteral("BTSUPORTE"))) << "the way the refusal names";
    }

    // The demo supervisor at the bench, as another technician than the demo user.
    static void comoOutroTecnico() { entrarComo(QStringLiteral("2"), QStringLiteral("SUPERVISOR DEMO")); }

    // The unit's time-sheet lines: "technician start-finish minutes", by start.
    static QStringList folhaDeTempo(long long os)
    {
        QStringList folha;
        for (db::Recordset rs = consultar("SELECT CF_TEC, HR_ITEC, HR_FTEC, TOT_HORA FROM "
                                          "os_arquivo_servico_relfichatecnica WHERE NR_OS = ? ORDER BY HR_ITEC",
                                          {os});
             !rs.eof(); rs.moveNext())
            folha << QStringLiteral("%1 %2-%3 %4")
                         .arg(rs["CF_TEC"].texto(), rs["HR_ITEC"].texto(), rs["HR_FTEC"].texto(),
                              rs["TOT_HORA"].texto());
        return folha;
    }

    // The supervisor desk's support queue lists the unit.
    static void naFilaDeSuporte(long long os)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        auto& m =
            static_cast<service::KORVANTE_FRMSTECNICO&>(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")));
        escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC SUPORTE TECNICO"));
        QStringList listadas;
        for (int l = 1; l < m.GRIDDADOS->Rows(); ++l) listadas << m.GRIDDADOS->TextMatrix(l, 1);
        EXPECT_TRUE(listadas.contains(QString::number(os))) << listadas.join(", ").toStdString();
        clicar(m, QStringLiteral("BtSair"));
    }
};

// A unit of the budget account, stopped on the bench: its start has no next status there.
// "INICIAR" › the tick › "Salvar" is refused (each press writes no start stamp, no history line and
// no open time-sheet line), and "Suporte Tecnico" takes it to the supervisor.
TEST_F(EstradaSuporte, AStartWithoutANextStatusIsRefusedAndGoesToTheSupportQueue)
{
    constexpr long long OS = 91911;
    auto& b = bancada(QStringLiteral("P091911"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "SEL");
    clicar(b, QStringLiteral("BTINICIAR"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_TRUE(b.visivel(QStringLiteral("BTSUPORTE"))) << "the start's page offers the way on";
    escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_INICIO);
    clicar(b, QStringLiteral("CHKTECNICO"));
    recusado(b, QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> 13-CONTA TECNICA ,"
                               "SERVIÇO >> 1 ,NO STATUS >> 221-TECNICO PAROU O REPARO ,NÃO TEM O PROXIMO "
                               "STATUS DO PROCESSO ,NADA FOI GRAVADO ,"));
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = ? AND DT_FTEC IS NULL", {OS}), 0);
    EXPECT_EQ(posicao(OS), 221);
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(9, 40, 0)));
    pedirSuporte(b, OS);
    naFilaDeSuporte(OS);
    // the stop the support was asked from ends with it, booked to the technician who asked
    EXPECT_EQ(
        contar("os_arquivo_posicao_stp",
               "NR_OS = ? AND SIT_REG = 'F' AND CF_RTEC = 1 AND DT_RTEC = '2026-12-17' AND HR_RTEC = '09:40:00'", {OS}),
        1);
    EXPECT_EQ(contar("os_arquivo_posicao_stp", "NR_OS = ? AND SIT_REG = 'E'", {OS}), 0);
}

// Units whose finish has nowhere to go: an account without finish situations (a confirmed
// warranty, 316) and one whose situations give no next status (a denied warranty, 716). The finish
// is refused before anything is asked, and the support request takes the unit to the supervisor.
TEST_F(EstradaSuporte, AFinishWithNowhereToGoIsRefusedAndGoesToTheSupportQueue)
{
    struct Caso {
        long long os;
        const char* ctrl;
        const char* situacao;  // nullptr: the page lists none
        const char* recusa;
    };
    const Caso casos[] = {
        {91912, "P091912", nullptr,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> 316-GARANTIA GSA CONFIRMADA NÃO TEM "
         "SITUAÇÃO DE FIM DE REPARO ,NADA FOI GRAVADO ,"},
        {91913, "P091913", "UNIDADE PRONTA-REPARADA",
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> 716-GARANTIA FABRICA ,SERVIÇO >> 10 "
         ",COM "
         "A SITUAÇÃO >> UNIDADE PRONTA-REPARADA NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ctrl);
        auto& b = bancada(QString::fromLatin1(c.ctrl));
        clicar(b, QStringLiteral("BTREPARO"));
        ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
        if (c.situacao) escolherTexto(b, QStringLiteral("CMBSITUACAO"), QString::fromUtf8(c.situacao));
        else {
            EXPECT_TRUE(itensCombo(b, QStringLiteral("CMBSITUACAO")).isEmpty());
            EXPECT_TRUE(b.visivel(QStringLiteral("BTSUPORTE"))) << "the page offers the way on at once";
            EXPECT_TRUE(b.LBLMSGTECNICO->text().contains(QStringLiteral("NÃO TEM SITUAÇÃO DE FIM DE REPARO")));
        }
        recusado(b, QString::fromUtf8(c.recusa));
        EXPECT_EQ(posicao(c.os), 211);
        pedirSuporte(b, c.os);
        naFilaDeSuporte(c.os);
    }
}

// A unit in work stopped by one technician, taken up and finished by another: each of them is
// named for his own part of the work, in the position's stamps and in the time sheet's lines.
TEST_F(EstradaSuporte, AUnitStoppedByOneTechnicianAndFinishedByAnotherIsBookedToEach)
{
    constexpr long long OS = 91914;
    // the demo user stopped it at 10:00, an hour after his start
    auto& b = bancada(QStringLiteral("P091914"));
    mensagens.esperar(service::MSG_REPARO_PARADO(QString::number(OS), QStringLiteral("221")), INFORMACAO);
    clicar(b, QStringLiteral("BTPARAR"));
    clicar(b, QStringLiteral("BTSAIR"));
    ASSERT_EQ(posicao(OS), 221);

    // the demo supervisor, as another technician, takes it up at 10:30 and finishes it at 11:15
    comoOutroTecnico();
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
    auto& c = bancada(QStringLiteral("P091914"));
    clicar(c, QStringLiteral("BTINICIAR"));
    salvarNaBancada(c);
    clicar(c, QStringLiteral("BTSAIR"));
    ASSERT_EQ(posicao(OS), 211);
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(11, 15, 0)));
    finalizarReparo(QStringLiteral("P091914"));
    ASSERT_EQ(posicao(OS), 400);

    const db::Recordset p = consultar("SELECT CF_TEC, CF_ITEC, CF_FTEC FROM os_arquivo_posicao WHERE NR_OS = ?", {OS});
    EXPECT_EQ(p["CF_ITEC"].inteiro(), 1) << "the first start is the demo user's";
    EXPECT_EQ(p["CF_TEC"].inteiro(), 2) << "the technician who took it up";
    EXPECT_EQ(p["CF_FTEC"].inteiro(), 2) << "the technician who finished it";
    const db::Recordset parada = consultar("SELECT CF_PTEC, CF_RTEC FROM os_arquivo_posicao_stp WHERE NR_OS = ?", {OS});
    EXPECT_EQ(parada["CF_PTEC"].inteiro(), 1);
    EXPECT_EQ(parada["CF_RTEC"].inteiro(), 2);
    const QStringList folha = folhaDeTempo(OS);
    EXPECT_EQ(folha, (QStringList{"1 09:00:00-10:00:00 60", "2 10:30:00-11:15:00 45"}));
}

// A unit in work finished by another technician while the one who started it never stopped it:
// the first one's time-sheet line closes at the finish, booked to him, and no line stays open.
TEST_F(EstradaSuporte, AUnitStartedByOneTechnicianAndFinishedByAnotherClosesTheFirstsLine)
{
    constexpr long long OS = 91914;
    // the demo user started it at 09:00; the demo supervisor, as another technician, finishes it
    // at 11:15
    comoOutroTecnico();
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(11, 15, 0)));
    finalizarReparo(QStringLiteral("P091914"));
    ASSERT_EQ(posicao(OS), 400);
    EXPECT_EQ(consultar("SELECT CF_FTEC FROM os_arquivo_posicao WHERE NR_OS = ?", {OS})["CF_FTEC"].inteiro(), 2);
    const QStringList folha = folhaDeTempo(OS);
    EXPECT_EQ(folha, (QStringList{"1 09:00:00-11:15:00 135"}));
}

}  // namespace
