// The side roads of the bench and the supervisor desk, walked through the real screens from the
// main window over the demo installation (db/demo/34_estrada_mesa.sql: units of "CLIENTE
// EXPEDIÇÃO DEMO LTDA" on its NF-e 16004 to 16006): a unit returned without repair after its budget, the
// scrap of an internal production unit, a warranty confirmed and one denied, a contract unit
// finished, and the rework of a unit that quality control rejected and of one whose finish was
// reversed. The family's other programs (quality control, the valuation of a repair) are played
// by their db/familia steps. After every step the unit's position status and the process its
// workflow row waits at are read back; each road ends in the shipment billing with the pre-note
// of the unit's return, or at a named end of the road (no process follows).

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/budget/KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "platform/globais.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMSTECNICO;
using service::KORVANTE_FRMTECNICO;

namespace {

const QString CLIENTE = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");

class EstradaMesa : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaDemoNaEstacao();  // the demo user, technician and supervisor
    }

    // One step of a road: what the user does, then where the unit stands and the process its
    // workflow row waits at (none: the road ends there, no process of this program follows).
    struct Passo {
        const char* passo;
        std::function<void()> fazer;
        long long status;
        std::optional<long long> fila = std::nullopt;
    };

    void andar(long long os, long long inicio, const std::vector<Passo>& passos)
    {
        ASSERT_EQ(status(os), inicio);
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.passo);
            mensagens.limpar();
            p.fazer();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(mensagens.consumido());
            ASSERT_EQ(status(os), p.status);
            if (p.fila) {
                EXPECT_EQ(fila(os), *p.fila);
            }
            // whoever moved the unit, its workflow row (where it has one) went with it, to the
            // process that follows the status
            if (const std::optional<long long> s = statusDaFila(os)) {
                EXPECT_EQ(*s, p.status) << "the status of the workflow row";
                EXPECT_EQ(fila(os), processoSeguinte(p.status)) << "the process of the workflow row";
            }
        }
    }

    static long long status(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"].inteiro();
    }

    // The status the order's live workflow row names; nothing without a row.
    static std::optional<long long> statusDaFila(long long os)
    {
        const db::Recordset rs =
            consultar("SELECT SPS FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'", {os});
        if (rs.eof()) return std::nullopt;
        return rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro();
    }

    // The process that follows a status (its OUT_PSE; 0: none).
    static long long processoSeguinte(long long sps)
    {
        const db::Recordset rs = consultar("SELECT OUT_PSE FROM ztr_status WHERE SPS = ?", {sps});
        return rs.eof() || rs["OUT_PSE"].ehNulo() ? 0 : rs["OUT_PSE"].inteiro();
    }

    // The process the order's workflow row waits at (0: none).
    static long long fila(long long os)
    {
        const db::Recordset rs =
            consultar("SELECT PSE FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'", {os});
        return rs.eof() || rs["PSE"].ehNulo() ? 0 : rs["PSE"].inteiro();
    }

    // The end of a road without repair: the desk's queue returns the unit to the customer (450) and
    // the billing ships it (474) with the pre-note of a unit returned without repair, its return
    // status 11.
    std::vector<Passo> devolvidaSemReparo(const char* legenda, const char* passo, long long os)
    {
        return {{passo, [this, legenda, os] { decidir(legenda, os, "DEVOLVER S/CONSERTO CTRATO SERVIÇO", 450); }, 450},
                {"RMX: the shipment billing ships it (1220)", [this, os] { faturar(os, QStringLiteral("SEM REPARO")); },
                 474}};
    }
    static void faturadaSemReparo(long long os)
    {
        EXPECT_EQ(consultar("SELECT StDEV FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["StDEV"].inteiro(), 11);
        preNota(os, 11);
    }

    // ---- the shipment billing

    // The shipment billing's send of the units given of the customer's NF-e 16004 as repaired
    // units ("OK"), confirmed with the delivery type chosen: the screen waits for "Concluir".
    billing::FATLOG_FRMFATSERV_RMX& envioPronto(std::initializer_list<long long> unidades)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        auto& t = tela<billing::FATLOG_FRMFATSERV_RMX>();
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), CLIENTE);
        escolherTexto(t, QStringLiteral("CMBSITITEM"), QStringLiteral("OK"));
        escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16004"));
        sairDoCampo(t);
        for (long long os : unidades) {
            int linha = -1;
            for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
                if (t.GRIDDADOS->TextMatrix(l, 7) == QString::number(os)) linha = l;
            EXPECT_GT(linha, 0) << os << " is not listed to be shipped";
            if (linha > 0) clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
        }
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
        escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
        return t;
    }

    // "Concluir" refused for the units whose service was not valued: each named, nothing written.
    void concluirSemValor(billing::FATLOG_FRMFATSERV_RMX& t, const QString& unidades)
    {
        const long long protocolos = contar("derec_rmx");
        mensagens.esperar(QStringLiteral("O Sistema Não Obteve o Valor da Receita - A(S) ORDEM(NS) DE SERVIÇO NR >> ") +
                          unidades +
                          QStringLiteral(" NÃO TEM O SERVIÇO VALORADO: FALTA A VALORAÇÃO DO SERVIÇO PELO FATURAMENTO "
                                         "DE SERVIÇOS ,NADA FOI GRAVADO ,POR FAVOR SOLICITE A VALORAÇÃO AO "
                                         "FATURAMENTO DE SERVIÇOS E TECLE CONCLUIR DE NOVO: O VALOR É LIDO OUTRA VEZ"));
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONCLUIR") << "the send stays open";
        EXPECT_EQ(contar("derec_rmx"), protocolos) << "the refused conclusion wrote a protocol";
    }

    // "Concluir" once every unit is valued: the send is written and the screen starts again.
    // A Concluir after a unit was valued on the open screen: the items staged again, their new
    // totals shown, nothing written; the user concludes again.
    void concluirAposValorar(billing::FATLOG_FRMFATSERV_RMX& t, std::initializer_list<long long> ordens)
    {
        mensagens.esperar(billing::MSG_PRENOTA_ATUALIZADA, OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        for (long long os : ordens) EXPECT_EQ(status(os), 450) << os << ": written before its new totals were seen";
        EXPECT_EQ(t.TABGERAL->Tab(), billing::FATLOG_FRMFATSERV_RMX::ABA_TOTAL_FISCAL);
        concluirEnvio(t);
    }

    void concluirEnvio(billing::FATLOG_FRMFATSERV_RMX& t)
    {
        esperarRmxConcluido();
        naoImprimirEtiquetas();
        naoImprimirProtocolo("RMX");
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        clicar(t, QStringLiteral("BTSAIR"));
    }

    // The revenue the shipment's billing record of the unit holds.
    static Decimal receitaFaturada(long long os)
    {
        return consultar(
                   "SELECT F.vTotReceita FROM fatlog_fatfiscal F JOIN derec_rmx_reldados R ON R.RMX = F.RMX "
                   "WHERE R.OS_ADECLI = ? AND F.SIT_REG = 'E'",
                   {os})["vTotReceita"]
            .decimal();
    }

    // The return invoice's pre-note of the unit's shipment: one live pre-invoice of the kind
    // given with the unit's item.
    static void preNota(long long os, long long prnf)
    {
        const long long rmx =
            consultar("SELECT MAX(RMX) AS RMX FROM derec_rmx_reldados WHERE OS_ADECLI = ?", {os})["RMX"].inteiro();
        ASSERT_GT(rmx, 0) << "the unit is in no shipment";
        const db::Recordset nota = consultar(
            "SELECT L.PRNF FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL "
            "WHERE S.RMX = ? AND S.SIT_REG = 'E' AND L.SIT_REG = 'E'",
            {rmx});
        ASSERT_EQ(nota.recordCount(), 1);
        EXPECT_EQ(nota["PRNF"].inteiro(), prnf);
        EXPECT_EQ(contar("os_disponivel", "NR_OS = ? AND SRE = 'P' AND RMX = ?", {os, rmx}), 1);
    }
};

// A unit of a customer's budget that the technician finds without repair goes back to the
// customer without repair: the supervisor's budget queue returns it, and the shipment billing
// ships it with the pre-note of a unit returned without repair.
TEST_F(EstradaMesa, ABudgetWithoutRepairIsReturnedAndBilled)
{
    constexpr long long OS = 91821;
    std::vector<Passo> passos = {
        {"budget bench: the technician starts the budget", [&] { iniciarOrcamento(OS); }, 210, 637},
        {"budget bench: the unit has no repair", [&] { terminarOrcamento(OS, QStringLiteral("SEM CONSERTO")); }, 240,
         2073},
    };
    for (Passo& p : devolvidaSemReparo("STEC ORÇAMENTO TECNICO",
                                       "supervisor desk: the budget queue returns it without repair (2073)", OS))
        passos.push_back(p);
    andar(OS, 203, passos);
    faturadaSemReparo(OS);
}

// A customer who refuses the budget the supervisor priced: the family's sales program records the
// refusal (238), the desk's budget queue returns the unit without repair, and the billing ships it
// with the pre-note of a unit returned without repair.
TEST_F(EstradaMesa, ABudgetTheCustomerRefusesIsReturnedWithoutRepairAndBilled)
{
    constexpr long long OS = 91821;
    std::vector<Passo> passos = {
        {"budget bench: the technician starts the budget", [&] { iniciarOrcamento(OS); }, 210, 637},
        {"budget bench: the budget for the customer",
         [&] { terminarOrcamento(OS, QStringLiteral("REPARO - ORÇAMENTO AO CLIENTE")); }, 260, 638},
        {"supervisor desk › Orçamento: the supervisor prices and concludes it", [&] { precificarOrcamento(OS); }, 374},
        {"the customer refuses the budget (sales program)",
         [&] {
             passoFamilia(QStringLiteral("recusar_orcamento"), {{QStringLiteral("OS"), Valor(OS)}});
         },
         238, 2073},
    };
    for (Passo& p : devolvidaSemReparo("STEC ORÇAMENTO TECNICO",
                                       "supervisor desk: the budget queue returns it without repair (2073)", OS))
        passos.push_back(p);
    andar(OS, 203, passos);
    EXPECT_EQ(consultar("SELECT SIT_ORCA FROM os_orca_posicao WHERE NR_OS = ?", {OS})["SIT_ORCA"].inteiro(), 3);
    faturadaSemReparo(OS);
}

// A unit back from an outside workshop whose budget the customer refused (254) waits in the desk's
// queue "STEC CTRLEPF ORCA REPROVADO" whatever its account: the desk returns it without repair and
// the billing ships it with the pre-note of a unit returned without repair.
TEST_F(EstradaMesa, AUnitBackFromTheWorkshopWithItsBudgetRefusedIsReturnedAndBilled)
{
    constexpr long long OS = 91841;
    andar(OS, 254,
          devolvidaSemReparo("STEC CTRLEPF ORCA REPROVADO",
                             "supervisor desk: the queue of the refused supplier's budgets returns it (2076)", OS));
    EXPECT_EQ(consultar("SELECT CCSP FROM os WHERE NR_OS = ?", {OS})["CCSP"].inteiro(), 511);
    faturadaSemReparo(OS);
}

// A warranty claim at the supervisor desk: confirmed, the unit goes to quality control (403),
// which passes it, and the billing ships it with the pre-note of a confirmed warranty; denied,
// it is released for shipping at once (450) and shipped with the pre-note of a denied warranty.
TEST_F(EstradaMesa, AWarrantyConfirmedAndOneDeniedAreEachBilled)
{
    constexpr long long CONFIRMADA = 91822, NEGADA = 91823;
    andar(CONFIRMADA, 262,
          {
              {"supervisor desk: the warranty is confirmed (2070)",
               [&] { decidir("STEC GARANTIA", CONFIRMADA, "03-CONFIRMAR GARANTIA GSA", 403); }, 403},
              {"quality control passes the unit (quality-control program)", [&] { passarCtrlq(CONFIRMADA); }, 450},
              {"RMX: the shipment billing ships it (1220)", [&] { faturar(CONFIRMADA, QStringLiteral("OK")); }, 474},
          });
    preNota(CONFIRMADA, 9);
    andar(NEGADA, 262,
          {
              {"supervisor desk: the warranty is denied (2070)",
               [&] { decidir("STEC GARANTIA", NEGADA, "05-NEGAR GARANTIA GSA", 450); }, 450},
              {"RMX: the shipment billing ships it (1220)", [&] { faturar(NEGADA, QStringLiteral("SEM GARANTIA")); },
               474},
          });
    preNota(NEGADA, 17);
    for (const auto& [os, conta] : {std::pair{CONFIRMADA, 316LL}, std::pair{NEGADA, 716LL}})
        EXPECT_EQ(consultar("SELECT CCSP FROM os WHERE NR_OS = ?", {os})["CCSP"].inteiro(), conta) << os;
}

// A unit of a maintenance contract (account 26) repaired at the bench waits for quality control
// as a contract's unit (406) and is shipped with the contract's pre-note.
TEST_F(EstradaMesa, AContractUnitIsRepairedAndBilled)
{
    constexpr long long OS = 91824;
    andar(OS, 201,
          {
              {"bench: the technician starts the repair", [&] { iniciar(OS); }, 211, 175},
              {"bench: the technician finishes it", [&] { finalizar(OS, QStringLiteral("UNIDADE PRONTA-REPARADA")); },
               406, 1186},
              {"quality control passes the unit (quality-control program)", [&] { passarCtrlq(OS); }, 450},
              {"RMX: the shipment billing ships it (1220)", [&] { faturar(OS, QStringLiteral("OK")); }, 474},
          });
    preNota(OS, 55);
}

// Scrap ends a unit's road: the bench scraps an internal production unit it cannot repair (909),
// and the supervisor desk discards one the technician's report found without repair (912). No
// process follows either, and neither unit is available to be shipped.
TEST_F(EstradaMesa, AScrappedUnitEndsItsRoad)
{
    constexpr long long BANCADA = 91826, MESA = 91827;
    andar(BANCADA, 202,
          {
              {"bench: the technician starts the internal production order", [&] { iniciar(BANCADA); }, 212, 175},
              {"bench: the technician scraps it",
               [&] { finalizar(BANCADA, QStringLiteral("SCRAP"), QStringLiteral("SEM PECA DE REPOSICAO")); }, 909, 0},
          });
    andar(MESA, 250,
          {
              {"supervisor desk: the report queue discards it (2071)",
               [&] { decidir("STEC LIBERAR LAUDO", MESA, "10-DESCARTAR OIP-UNIDADE S/CONSERTO", 912); }, 912},
          });
    EXPECT_EQ(consultar("SELECT CONCAT(SIT_OS, '/', S_PROD) AS S FROM os_arquivo_posicao WHERE NR_OS = ?", {MESA})["S"]
                  .texto(),
              "15/17");
    EXPECT_EQ(contar("os_disponivel", "NR_OS IN (?, ?)", {BANCADA, MESA}), 0);
}

// A unit goes back to the bench for its rework: quality control rejects it (231), or the
// supervisor reverses the technician's finish (9600, 201); the bench starts it again, finishes it,
// quality control passes it and the billing ships it with the pre-note of a repaired unit.
TEST_F(EstradaMesa, ARejectedAndAReversedUnitAreReworkedAndBilled)
{
    constexpr long long REJEITADA = 91828, ESTORNADA = 91829;
    auto reparar = [&](long long os) -> std::vector<Passo> {
        return {
            {"bench: the technician starts the rework", [&, os] { iniciar(os); }, 211, 175},
            {"bench: the technician finishes it", [&, os] { finalizar(os, QStringLiteral("UNIDADE PRONTA-REPARADA")); },
             400, 1186},
            {"quality control passes the unit (quality-control program)", [&, os] { passarCtrlq(os); }, 450},
            {"the repair valued (service billing program)",
             [os] {
                 passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(os)}, {"VALOR", Valor(350)}});
             },
             450},
            {"RMX: the shipment billing ships it (1220)", [&, os] { faturar(os, QStringLiteral("OK")); }, 474},
        };
    };
    std::vector<Passo> rejeitada{
        {"quality control rejects the unit (quality-control program)",
         [] {
             passoFamilia(QStringLiteral("reprovar_ctrlq"), {{"OS", Valor(REJEITADA)}, {"AUDITOR", Valor(1)}});
         },
         231},
    };
    for (Passo& p : reparar(REJEITADA)) rejeitada.push_back(p);
    andar(REJEITADA, 400, rejeitada);
    preNota(REJEITADA, 7);
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS = ? AND CF_CQR = 1 AND CF_CQA = 1", {REJEITADA}), 1);

    std::vector<Passo> estornada{
        {"supervisor desk › ESTORNAR PROCESSOS: the technician's finish reversed (9600)",
         [&] {
             auto& m = menu<KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
             menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_ESTORNAR"));
             telas.aoAbrir(QStringLiteral("KORVANTE_FRMCMER_SERVICO"), [&](Form& t) {
                 escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("E01-ESTORNAR LANÇAMENTO TECNICO"));
                 digitar(t, QStringLiteral("TXTNUMERO"), QString::number(ESTORNADA));
                 teclar(t, QStringLiteral("TXTNUMERO"), 13);
                 escolherAba(t, QStringLiteral("TABGERAL"), service::KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR);
                 escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("LANÇAMENTO INDEVIDO DO TECNICO"));
                 digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("CAPACITOR NAO FOI TROCADO"));
                 clicar(t, QStringLiteral("CHKESTORNO"));
                 mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO LANÇAMENTO DO TECNICO  ORDEM DE SERVIÇO NR "
                                                  ">>>>> ") +
                                       QString::number(ESTORNADA) +
                                       QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO"),
                                   SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
                 esperarOs(ESTORNADA, 201, "ESTORNADA");
                 clicar(t, QStringLiteral("BTESTORNAR"));
                 clicar(t, QStringLiteral("BTSAIR"));
             });
             clicarFundo(m, 2);
             clicar(m, QStringLiteral("BtSair"));
         },
         201, 175},
    };
    for (Passo& p : reparar(ESTORNADA)) estornada.push_back(p);
    andar(ESTORNADA, 400, estornada);
    preNota(ESTORNADA, 7);
}

// A repaired unit whose service the service billing program has not valued yet is not billed: at
// "Concluir" the shipment names it and the missing valuation and writes nothing; once the family's
// program values it, "Concluir" on the same open screen reads the value again and shows it, and the
// next "Concluir" ships the unit with its revenue.
TEST_F(EstradaMesa, AUnitWhoseServiceWasNotValuedIsNamedAndShipsOnceValued)
{
    constexpr long long OS = 91828;
    passarCtrlq(OS);
    auto& t = envioPronto({OS});
    concluirSemValor(t, QStringLiteral("91828 (CTRL INTERNO >> P091828)"));
    EXPECT_EQ(status(OS), 450);
    passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(OS)}, {"VALOR", Valor(350)}});
    concluirAposValorar(t, {OS});
    EXPECT_EQ(status(OS), 474);
    EXPECT_EQ(receitaFaturada(OS), Decimal(350));
    preNota(OS, 7);
}

// Marked together with a valued unit, the unit not valued does not leave with no revenue and no
// word: the shipment names it; valued, both leave with their revenue.
TEST_F(EstradaMesa, AUnitNotValuedBesideAValuedOneIsNamedAndBothShipOnceValued)
{
    constexpr long long VALORADA = 91828, SEM_VALOR = 91829;
    for (long long os : {VALORADA, SEM_VALOR}) passarCtrlq(os);
    passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(VALORADA)}, {"VALOR", Valor(350)}});
    auto& t = envioPronto({VALORADA, SEM_VALOR});
    concluirSemValor(t, QStringLiteral("91829 (CTRL INTERNO >> P091829)"));
    passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(SEM_VALOR)}, {"VALOR", Valor(350)}});
    concluirAposValorar(t, {VALORADA, SEM_VALOR});
    for (long long os : {VALORADA, SEM_VALOR}) {
        EXPECT_EQ(status(os), 474) << os;
        EXPECT_EQ(receitaFaturada(os), Decimal(700)) << os;
    }
}

// The bench's finishes that leave a unit without repair with its report for the supervisor: the
// unit without repair (415) and the diagnosis of a swap of a service-4 unit (247) wait in the
// desk's report queue, which returns each to the customer without repair; the billing ships it
// with the pre-note of a unit returned without repair.
TEST_F(EstradaMesa, AUnitTheBenchFinishesWithoutRepairIsReturnedByTheReportQueueAndBilled)
{
    struct Caso {
        long long os;
        const char* situacao;
        long long status;
    };
    for (const Caso& c : {Caso{91842, "UNIDADE SEM CONSERTO", 415}, Caso{91843, "DIAGNOSTICO TROCA", 247}}) {
        SCOPED_TRACE(c.os);
        std::vector<Passo> passos = {
            {"bench: the technician finishes the unit without repair",
             [&] { finalizarSemReparo(c.os, QString::fromUtf8(c.situacao)); }, c.status, 2071},
        };
        for (Passo& p : devolvidaSemReparo("STEC LIBERAR LAUDO",
                                           "supervisor desk: the report queue returns it without repair (2071)", c.os))
            passos.push_back(p);
        andar(c.os, 211, passos);
        faturadaSemReparo(c.os);
        EXPECT_EQ(contar("os_laudotecnico", "NR_OS = ?", {c.os}), 1) << "the report the supervisor released";
    }
}

// The supervisor's support answer that holds the unit for the customer's technical department
// (266) hands it back to the bench, whose start takes it up again as a stopped repair; repaired,
// it goes to quality control and is billed as a repaired unit.
TEST_F(EstradaMesa, AUnitTheSupportAnswerHoldsForTheCustomerGoesBackToTheBenchAndIsBilled)
{
    constexpr long long OS = 91844;
    andar(OS, 265,
          {
              {"supervisor desk: the support answer holds the unit for the customer (2069)",
               [&] { decidir("STEC SUPORTE TECNICO", OS, "SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE", 266); },
               266},
              {"bench: the customer answered, the technician starts the repair again", [&] { iniciar(OS); }, 211, 175},
              {"bench: the technician finishes it", [&] { finalizar(OS, QStringLiteral("UNIDADE PRONTA-REPARADA")); },
               400, 1186},
              {"quality control passes the unit (quality-control program)", [&] { passarCtrlq(OS); }, 450},
              {"the repair valued (service billing program)",
               [] {
                   passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(OS)}, {"VALOR", Valor(350)}});
               },
               450},
              {"RMX: the shipment billing ships it (1220)", [&] { faturar(OS, QStringLiteral("OK")); }, 474},
          });
    preNota(OS, 7);
    EXPECT_EQ(contar("os_stec_suporte_tecnico", "NR_OS = ? AND STS = 29", {OS}), 1);
}

// The technician's budget of a board swap (264) is the supervisor's to price, as a budget for the
// customer is: priced and concluded it waits for the customer (374), whose approval clears it for
// repair (220).
TEST_F(EstradaMesa, ABoardSwapBudgetIsPricedByTheSupervisorAndApprovedForRepair)
{
    constexpr long long OS = 91845;
    andar(OS, 203,
          {
              {"budget bench: the technician starts the budget", [&] { iniciarOrcamento(OS); }, 210, 637},
              {"budget bench: the budget of a board swap",
               [&] { terminarOrcamento(OS, QStringLiteral("TROCA DE PLACA")); }, 264, 638},
              {"supervisor desk › Orçamento: the supervisor prices and concludes it", [&] { precificarOrcamento(OS); },
               374},
              {"the customer approves it (sales program)",
               [&] {
                   passoFamilia(QStringLiteral("aprovar_orcamento"), {{QStringLiteral("OS"), Valor(OS)}});
               },
               220, 637},
          });
    EXPECT_EQ(consultar("SELECT pOTec FROM os_orca WHERE NR_OS = ?", {OS})["pOTec"].inteiro(), 5);
}

// With quality control switched off, the finish of a repaired unit (273) releases it for
// shipping: the shipment billing lists it and ships it with the pre-note of a repaired unit.
TEST_F(EstradaMesa, AUnitRepairedWithQualityControlSwitchedOffIsBilled)
{
    constexpr long long OS = 91846;
    executar("UPDATE confmrd_revkorvante SET CTRLQ = 'N'");
    andar(OS, 211,
          {
              {"bench: the technician finishes it", [&] { finalizar(OS, QStringLiteral("UNIDADE PRONTA-REPARADA")); },
               273, 1220},
              {"the repair valued (service billing program)",
               [] {
                   passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(OS)}, {"VALOR", Valor(350)}});
               },
               273},
              {"RMX: the shipment billing ships it (1220)", [&] { faturar(OS, QStringLiteral("OK")); }, 474},
          });
    preNota(OS, 7);
    EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {OS}), 0) << "no audit of quality control waits for it";
}

// A unit of the contract service (account 12, service 12) back from the supervisor for its rework
// starts again at the bench, but its finish gives it no next status: the bench refuses it, says
// why and writes nothing, so the unit does not stand "finished" under repair with no way on.
TEST_F(EstradaMesa, AFinishThatGivesNoNextStatusIsRefusedAndWritesNothing)
{
    constexpr long long OS = 91825;
    andar(OS, 234, {{"bench: the technician starts the rework", [&] { iniciar(OS); }, 211, 175}});

    const QStringList tabelas = {"os_arquivo_posicao", "os_arquivo_servico", "ctrlq_arquivo", "fluxo_trabalho",
                                 "os_fichaproducao",   "os_laudotecnico",    "os_disponivel"};
    auto somas = [&] {
        QStringList r;
        for (const QString& t : tabelas) r << consultar("CHECKSUM TABLE " + t)["Checksum"].texto();
        return r;
    };
    const QStringList antes = somas();
    auto& b = bancada(OS);
    clicar(b, QStringLiteral("BTREPARO"));
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("UNIDADE PRONTA-REPARADA"));
    escolherTexto(b, QStringLiteral("CMBSOLUCAO"), QStringLiteral("TROCA DE CAPACITOR"));
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    mensagens.esperar(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> "
                                     "12-CONTRATO SERVICO ,SERVIÇO >> 12 ,COM A SITUAÇÃO >> UNIDADE PRONTA-REPARADA "
                                     "NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,") +
                          service::CAMINHO_SUPORTE,
                      EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(b.LBLPROCESSO->text(), "FINALIZAR") << "the finish stays open";
    EXPECT_EQ(somas(), antes) << "the refused finish wrote rows";
    EXPECT_EQ(status(OS), 211);
}

}  // namespace
