// The external road: the demo's unit P883210, which the laboratory could not repair, is outsourced
// on the supervisor desk, transferred to production control, dispatched to the contract supplier,
// shipped to it, positioned by the supplier, brought back and billed, each step on the real
// screens from the main window; the family's other programs (the invoice of the remittance, the
// unit's return, quality control and the valuation of a repaired unit) are played by their
// db/familia steps. After every step the unit's status is read back from its position and from its
// external-repair record; each road ends in the shipment billing with its return-invoice pre-note.

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/bench/bancada_status.h"

#include "telas_programa.h"
#include "core/ABERTURA.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "platform/globais.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

constexpr long long OS = 88321;
const QString CTRLI = QStringLiteral("P883210");
constexpr long long RMR_RETORNO = 88322;
// the demo's unit at the supplier without contract, and the receipt protocol it comes back under
constexpr long long OS_ORCA = 88324;
constexpr long long RMR_ORCA = 88325;
const QString CTRLI_ORCA = QStringLiteral("P883240");

// A step of a road: what it is, what it does, the unit's position after it, what the road reads
// of the unit's records then ("" nothing) and the status of the latest transfer then (0 not read).
struct Passo {
    const char* passo;
    std::function<void()> fazer;
    long long posicao;
    const char* registro = "";
    long long transferencia = 0;
};

class EstradaExterna : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
        G_DATA_HOJE = QStringLiteral("17/12/2026");
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
        // no sending of the demo is held back for its age
        executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
    }

    using Estrada::posicao;
    static long long posicao() { return posicao(OS); }
    static QString registro()
    {
        const db::Recordset r =
            consultar("SELECT SPS, SIT_REG FROM os_ctrlepf WHERE NR_OS = ? ORDER BY NR_CTRLEPF DESC LIMIT 1", {OS});
        return r.eof() ? QStringLiteral("-") : r["SPS"].texto() + r["SIT_REG"].texto();
    }

    // Walks a road's steps in order, each named in the trace of its failures: the step done, all
    // it said said, then `conferir` on its row; a fatal failure ends the walk. Answers whether the
    // road was walked to its end (not skipped where the receipt protocol screen offers no
    // laboratory release).
    template <typename Passo, size_t N, typename Conferir>
    bool andar(const Passo (&passos)[N], Conferir conferir)
    {
        percorrer(passos, conferir);
        return !HasFatalFailure() && !IsSkipped();
    }
    template <typename Passo, size_t N, typename Conferir>
    void percorrer(const Passo (&passos)[N], Conferir conferir)
    {
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.passo);
            p.fazer();
            if (semLiberacao_) GTEST_SKIP() << "the receipt protocol screen offers no laboratory release";
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(mensagens.consumido());
            conferir(p);
            if (HasFatalFailure()) return;
        }
    }

    // The units listed in a queue of the supervisor desk (their orders).
    static QStringList filaDaMesa(const QString& fila)
    {
        auto& m = static_cast<service::KORVANTE_FRMSTECNICO&>(menu("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO"));
        escolherTexto(m, QStringLiteral("CMBSEL"), fila);
        QStringList ordens;
        for (int l = 1; l < m.GRIDDADOS->Rows(); ++l) ordens << m.GRIDDADOS->TextMatrix(l, 1);
        clicar(m, QStringLiteral("BtSair"));
        return ordens;
    }

    // ---- the steps, on the road's unit unless another is named

    using Estrada::despachar;
    using Estrada::emitirNotaDeRemessa;
    using Estrada::enviarAoCtrlp;
    using Estrada::liberarNoLaboratorio;
    using Estrada::posicaoDoFornecedor;
    using Estrada::remeter;
    using Estrada::retornoDoFornecedor;
    using Estrada::terceirizar;
    void terceirizar() { terceirizar(CTRLI, OS); }
    void enviarAoCtrlp() { enviarAoCtrlp(CTRLI); }
    void despachar() { despachar(OS); }
    void remeter() { remeter(OS); }
    void emitirNotaDeRemessa() { emitirNotaDeRemessa(OS); }
    void posicaoDoFornecedor() { posicaoDoFornecedor(CTRLI, QStringLiteral("SEM CONSERTO"), 387); }
    void retornoDoFornecedor() { retornoDoFornecedor(RMR_RETORNO, OS, 88980); }
    void retornoDoFornecedor(long long rmr, long long os) { retornoDoFornecedor(rmr, os, 88980); }
    void liberarNoLaboratorio() { liberarNoLaboratorio(RMR_RETORNO, 251); }

    external_repair::CTRLEPROD_FRMCTRLEPF& unidade() { return unidade(CTRLI); }
    using Estrada::unidade;

    // Production control refuses the transfer it received: not conforming, with a reason.
    void recusarNoCtrlp()
    {
        const QString rme = ultimaTransferencia();
        auto& p = receberNoCtrlpNaPosicao(rme, QStringLiteral("NÃO CONFORME"));
        escolherTexto(p, QStringLiteral("CMBRECUSA"), p.CMBRECUSA->itemText(0));
        digitar(p, QStringLiteral("TXTOBS_RNCP"), QStringLiteral("FALTA O LAUDO DO LABORATORIO"));
        esperarTransferencia(rme, "RECUSADO", 288, voltou(OS, 288));
        clicar(p, QStringLiteral("BTRECUSAR"));
        clicar(p, QStringLiteral("BtSair"));
    }

    // The laboratory takes back the transfer production control refused.
    void receberRecusaNoLaboratorio()
    {
        const QString rme = ultimaTransferencia();
        auto& l = static_cast<receiving::DEREC_FRMPSS_RME&>(menu("MNU_RME_LABORATORIO", "DEREC_FRMPSS_RME"));
        escolherTexto(l, QStringLiteral("CMBSEL"), QStringLiteral("LB06-RECEBER RME RECUSADO"));
        const int linha = linhaCom(*l.GRIDDADOS, rme, 0);
        ASSERT_GT(linha, 0) << "the refused transfer is not listed to be taken back";
        digitar(l, QStringLiteral("TXTNUMERO"), rme);
        teclar(l, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(l, QStringLiteral("TABGERAL"), 4);
        escolherTexto(l, QStringLiteral("CMBPOSICAO_PSS_LNCP"), QStringLiteral("OK-LIBERADO"));
        digitar(l, QStringLiteral("TXTOBS_LNCP"), QStringLiteral("LAUDO ANEXADO"));
        esperarTransferencia(rme, "LIBERADO", 999, voltou(OS, 256));
        clicar(l, QStringLiteral("BTLIBERAR"));
        clicar(l, QStringLiteral("BtSair"));
    }

    // The type and status of the unit's newest external-repair record, live or closed ("-": none).
    static QString registroDe(long long os)
    {
        const db::Recordset r =
            consultar("SELECT CONCAT(IDtCTRLEPF, '/', SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_OS = ? "
                      "ORDER BY NR_CTRLEPF DESC LIMIT 1",
                      {os});
        return r.eof() ? QStringLiteral("-") : r["R"].texto();
    }

    // A unit the RMA queue lists sent to its supplier in warranty, step by step up to the supplier's
    // answer: the RMA record, the laboratory's send, production control's receipt, the RMA
    // dispatch, its remittance and the remittance's invoice. Answers whether the walk got there.
    bool rmaAteOFornecedor(const QString& ctrli, long long os)
    {
        const Passo passos[] = {
            {"RMA to the supplier in warranty (supervisor desk, 2074)",
             [&] {
                 decidirNaMesa(QStringLiteral("STEC RMA"), ctrli, os,
                               QStringLiteral("23-RMA AO FORNECEDOR EM GARANTIA"), 256);
             },
             256, "3/256E"},
            {"transfer from the laboratory (226, type 25)", [&] { enviarAoCtrlp(ctrli); }, 350, "3/350E"},
            {"transfer received by production control (206): the RMA dispatch's wait", [&] { receberNoCtrlp(); },
             381, "3/381E"},
            {"RMA dispatch to the supplier (650)", [&] { despacharRma(os); }, 382, "3/382E"},
            {"remittance of the RMA (653)", [&] { remeter(os, QStringLiteral("RMA")); }, 383, "3/383E"},
            {"invoice of the remittance (fiscal program)", [&] { emitirNotaDeRemessa(os); }, 384, "3/384E"},
        };
        return andar(passos, conferirUnidade(os));
    }

    // What a road's step checks of the unit after it: its position and its newest record.
    static std::function<void(const Passo&)> conferirUnidade(long long os)
    {
        return [os](const Passo& p) {
            ASSERT_EQ(posicao(os), p.posicao);
            ASSERT_EQ(registroDe(os), QString::fromLatin1(p.registro));
        };
    }

    // The supplier says by telephone when it will answer: a forecast, which moves no status.
    void previsaoDoFornecedor()
    {
        auto& t = unidade();
        clicar(t, QStringLiteral("BTPOSICAOFOR"));
        digitar(t, QStringLiteral("TXTOBS_PREVFOR"), QStringLiteral("ANALISE ATE O DIA 22"));
        digitar(t, QStringLiteral("MSKDT_PRTF"), QStringLiteral("22122026"));
        digitar(t, QStringLiteral("TXTFORINFORMOU_PREVISAO"), QStringLiteral("PEDRO"));
        escolherTexto(t, QStringLiteral("CMBMEIO_INFO"), QStringLiteral("TELEFONE"));
        mensagens.esperar(passoGravado("PREVISÃO DO FORNECEDOR", CTRLI, 384));
        clicar(t, QStringLiteral("BtPrevisao"));
        EXPECT_EQ(contar("os_ctrlepf_prevtec",
                         "NR_CTRLEPF IN (SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = ?) AND DT_PRTF = '2026-12-22'",
                         {OS}),
                  1);
    }

    // The shipment billing sends the customer's units of the NF-e 16031 in the item situation
    // given to packing, with the return invoice's pre-note; the labels and the protocol are not
    // printed.
    void faturarRmx(long long os, const QString& sitItem)
    {
        enviarParaEmbalagem(QStringLiteral("CLIENTE TERCERIZACAO DEMO LTDA"), QStringLiteral("16031"), sitItem, os,
                            QStringLiteral("PN-100"));
    }

    // The return invoice's pre-note of the unit's shipment: one live pre-invoice of the kind
    // given, the unit's item on it, the unit shipped under the protocol.
    static void preNotaDoRetorno(long long os, long long prnf)
    {
        // the newest protocol of the unit: the remittance to the supplier had one too
        const long long rmx =
            consultar("SELECT MAX(RMX) AS RMX FROM derec_rmx_reldados WHERE OS_ADECLI = ?", {os})["RMX"].inteiro();
        ASSERT_GT(rmx, 0) << "the unit is in no shipment";
        const db::Recordset nota = consultar(
            "SELECT L.PRNF, L.SIT_REG FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L "
            "ON L.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ? AND S.SIT_REG = 'E'",
            {rmx});
        ASSERT_EQ(nota.recordCount(), 1);
        EXPECT_EQ(nota["SIT_REG"].texto(), "E");
        EXPECT_EQ(nota["PRNF"].inteiro(), prnf);
        EXPECT_EQ(contar("derec_rmx_arqpedido", "RMX = ?", {rmx}), 1);
        EXPECT_EQ(contar("os_disponivel", "NR_OS = ? AND SRE = 'P' AND RMX = ?", {os, rmx}), 1);
    }

    // The receiving desk sends the protocol to the laboratory, to the product's sector.
    void enviarRmrAoLaboratorio(long long protocolo = RMR_RETORNO)
    {
        enviarAoLaboratorio(protocolo, QStringLiteral("LAB NOTEBOOK"));
    }
};

TEST_F(EstradaExterna, AUnitGoesOutToTheSupplierAndComesBackToTheCustomer)
{
    const Passo passos[] = {
        {"start", [] {}, 201, "-"},
        {"outsourcing (supervisor desk, 2072)", [&] { terceirizar(); }, 256, "256E"},
        {"transfer from the laboratory (226, type 25)", [&] { enviarAoCtrlp(); }, 350, "350E"},
        {"transfer received by production control (206)", [&] { receberNoCtrlp(); }, 380, "380E"},
        {"dispatch to the contract supplier (651)", [&] { despachar(); }, 382, "382E"},
        {"remittance (653)", [&] { remeter(); }, 383, "383E"},
        {"invoice of the remittance (fiscal program)", [&] { emitirNotaDeRemessa(); }, 384, "384E"},
        {"supplier's forecast (652, Prev For)", [&] { previsaoDoFornecedor(); }, 384, "384E"},
        {"supplier's position: no repair (652, Posição Reparo)", [&] { posicaoDoFornecedor(); }, 387, "387E"},
        {"the unit back from the supplier (receiving program)", [&] { retornoDoFornecedor(); }, 387, "387E"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(); }, 387, "200E"},
        {"RMR released by the laboratory (186)", [&] { liberarNoLaboratorio(); }, 251, "953F"},
        {"returned without repair (supervisor desk, 2075)", [&] { devolverSemConserto(CTRLI, OS); }, 450, "953F"},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS, QStringLiteral("SEM REPARO")); }, 474, "953F"},
    };
    // the dispatch and the remittance of the unit's record: open while the unit travels, closed with
    // the trip of their last unit
    const auto viagem = [] {
        const db::Recordset r = consultar(
            "SELECT CONCAT(COALESCE(E.SPS, '-'), COALESCE(E.SIT_REG, '')) AS E, "
            "CONCAT(COALESCE(R.SPS, '-'), COALESCE(R.SIT_REG, '')) AS R FROM os_ctrlepf C "
            "LEFT JOIN os_ctrlepf_envio E ON E.NR_ENVIO = C.NR_ENVIO LEFT JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT "
            "WHERE C.NR_OS = ? ORDER BY C.NR_CTRLEPF DESC LIMIT 1",
            {OS});
        return r.eof() ? QStringLiteral("-") : r["E"].texto() + "/" + r["R"].texto();
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(), p.posicao);
            ASSERT_EQ(registro(), QString::fromLatin1(p.registro));
            if (p.posicao == 384 || p.posicao == 387) {
                EXPECT_EQ(viagem(), "383E/470E");
            }
            if (registro() == QLatin1String("953F")) {
                EXPECT_EQ(viagem(), "952F/952F");
            }
            if (p.posicao == 450) {
                // the desk returned it without repair, return status 11
                EXPECT_EQ(consultar("SELECT StDEV FROM os_arquivo_posicao WHERE NR_OS = ?", {OS})["StDEV"].inteiro(),
                          11);
            }
        }))
        return;
    // returned without repair (return status 11): a pre-note of kind 11
    preNotaDoRetorno(OS, 11);
}

// The demo's unit at a supplier without contract: the supplier's budget, the customer's approval,
// the unit's return repaired, back to the technician's bench (209) for its tests, then quality
// control and the shipment billing with the return invoice's pre-note, as on the bench road.
TEST_F(EstradaExterna, ATransferProductionControlRefusesGoesBackToTheLaboratoryAndOutAgain)
{
    const auto transferencia = [] {
        return consultar("SELECT SPS FROM derec_rme ORDER BY RME DESC LIMIT 1")["SPS"].inteiro();
    };
    const Passo passos[] = {
        {"outsourcing (supervisor desk, 2072)", [&] { terceirizar(); }, 256, "256E", 0},
        {"transfer from the laboratory (226, type 25)", [&] { enviarAoCtrlp(); }, 350, "350E", 350},
        // the unit and its external-repair record wait with the refused transfer
        {"production control refuses it (206, Recusar)", [&] { recusarNoCtrlp(); }, 288, "288E", 288},
        {"the laboratory takes it back (230)", [&] { receberRecusaNoLaboratorio(); }, 256, "256E", 999},
        {"the laboratory sends it again (226)", [&] { enviarAoCtrlp(); }, 350, "350E", 350},
        {"production control receives it (206)", [&] { receberNoCtrlp(); }, 380, "380E", 999},
    };
    andar(passos, [&](const Passo& p) {
        ASSERT_EQ(posicao(), p.posicao);
        ASSERT_EQ(registro(), QString::fromLatin1(p.registro));
        if (p.transferencia) {
            ASSERT_EQ(transferencia(), p.transferencia);
        }
    });
}

TEST_F(EstradaExterna, ASuppliersBudgetTheCustomerApprovesAndTheRepairedUnitBack)
{
    const Passo passos[] = {
        {"start: at the supplier without contract", [] {}, 384},
        {"supplier's budget (652, Orçamento)", [&] { orcamentoDoFornecedor(CTRLI_ORCA); }, 385},
        {"customer's approval (652, Aprovar)", [&] { decisaoDoCliente(CTRLI_ORCA, true); }, 388},
        {"the unit back repaired (receiving program)", [&] { retornoDoFornecedor(RMR_ORCA, OS_ORCA, 88970); }, 388},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_ORCA); }, 388},
        {"RMR released by the laboratory (186)", [&] { liberarNoLaboratorio(RMR_ORCA, 209); }, 209},
        {"bench: the technician starts the tests (175)", [&] { iniciarTestes(CTRLI_ORCA); }, 219},
        {"bench: the tests passed (175)", [&] { concluirTestes(CTRLI_ORCA, OS_ORCA); }, 425},
        {"quality control passes the unit (quality-control program)",
         [&] {
             passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(OS_ORCA)}, {"AUDITOR", Valor(1)}});
         },
         450},
        {"the repair valued (service billing program)",
         [&] {
             passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(OS_ORCA)}, {"VALOR", Valor(400)}});
         },
         450},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_ORCA, QStringLiteral("OK")); }, 474},
    };
    if (!andar(passos, [](const Passo& p) { ASSERT_EQ(posicao(OS_ORCA), p.posicao); })) return;
    EXPECT_EQ(consultar("SELECT CONCAT(SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_OS = ?", {OS_ORCA})["R"].texto(),
              "952F");
    // repaired (account 11) under the customer's industrialisation NF-e: a pre-note of kind 7
    preNotaDoRetorno(OS_ORCA, 7);
}

// The demo's unit at the supplier without contract (P883240): the customer approves the supplier's
// budget, and the supplier then cannot repair the unit. Its position says so ("RETORNO SEM
// CONSERTO", 387, nothing to pay); back unrepaired, the laboratory's release closes the record
// without charge and hands the unit to the desk's queue of units back without repair, which
// returns it to the customer; the shipment billing bills it as a unit not repaired.
TEST_F(EstradaExterna, ASuppliersNoRepairAfterTheApprovedBudgetComesBackUnrepairedAndOwesNothing)
{
    const auto registroOrca = [] {
        return consultar("SELECT CONCAT(SPS, SIT_REG, '/', COALESCE(sREP, ''), '/', COALESCE(SIT_PAG, ''), '/', "
                         "COALESCE(vFATURA, '')) AS R FROM os_ctrlepf WHERE NR_OS = ?",
                         {OS_ORCA})["R"]
            .texto();
    };
    const Passo passos[] = {
        {"supplier's budget (652, Orçamento)", [&] { orcamentoDoFornecedor(CTRLI_ORCA); }, 385,
         "385E/6//400.0000"},
        {"customer's approval (652, Aprovar)", [&] { decisaoDoCliente(CTRLI_ORCA, true); }, 388, "388E/6//400.0000"},
        {"supplier's position after the approval: no repair (652, Posição Reparo)",
         [&] { posicaoDoFornecedor(CTRLI_ORCA, QStringLiteral("RETORNO SEM CONSERTO"), 387); }, 387,
         "387E/7/9/0.0000"},
        {"the unit back unrepaired (receiving program)", [&] { retornoDoFornecedor(RMR_ORCA, OS_ORCA, 88970); }, 387,
         "387E/7/9/0.0000"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_ORCA); }, 387, "200E/7/9/0.0000"},
        {"RMR released by the laboratory (186): the desk's queue of units back without repair",
         [&] { liberarNoLaboratorio(RMR_ORCA, 251); }, 251, "953F/7/9/0.0000"},
        {"returned without repair (supervisor desk, 2075)", [&] { devolverSemConserto(CTRLI_ORCA, OS_ORCA); }, 450,
         "953F/7/9/0.0000"},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_ORCA, QStringLiteral("SEM REPARO")); }, 474, "953F/7/9/0.0000"},
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(OS_ORCA), p.posicao);
            ASSERT_EQ(registroOrca(), QString::fromLatin1(p.registro));
        }))
        return;
    preNotaDoRetorno(OS_ORCA, 11);
}

// The supplier's no repair after an approval whose informant the record does not hold (an approval
// stored before the informant was asked): the supplier's position asks only what its own pages show
// and store, and saves; the customer's answer is not asked again where no page shows it.
TEST_F(EstradaExterna, ASuppliersPositionAfterTheApprovalAsksNothingItsPagesDoNotShow)
{
    orcamentoDoFornecedor(CTRLI_ORCA);
    decisaoDoCliente(CTRLI_ORCA, true);
    executar("UPDATE os_ctrlepf SET CLIENTE_INFORMOU = NULL, DT_PCLI = NULL, HR_PCLI = NULL "
             "WHERE NR_OS = ? AND SIT_REG = 'E'",
             {OS_ORCA});
    posicaoDoFornecedor(CTRLI_ORCA, QStringLiteral("RETORNO SEM CONSERTO"), 387);
    EXPECT_EQ(posicao(OS_ORCA), 387);
    EXPECT_EQ(consultar("SELECT sREP FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {OS_ORCA})["sREP"].inteiro(),
              7);
}

// The demo's unit back from its first trip repaired that failed its tests on the bench (P883260
// at 244): the desk's queue of failed tests returns it to the customer without repair, and the
// shipment billing bills it as a unit not repaired.
TEST_F(EstradaExterna, AUnitThatFailedItsTestsAfterTheWorkshopIsReturnedWithoutRepair)
{
    constexpr long long OS_2 = 88326;
    const Passo passos[] = {
        {"start: back from the first trip, tests failed", [] {}, 244},
        {"returned without repair (supervisor desk, 2079)",
         [&] {
             decidirNaMesa(QStringLiteral("STEC CTRLEPF TESTES REPROVADO"), QStringLiteral("P883260"), OS_2,
                           QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"), 450);
         },
         450},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_2, QStringLiteral("SEM REPARO")); }, 474},
    };
    if (!andar(passos, [&](const Passo& p) { ASSERT_EQ(posicao(OS_2), p.posicao); })) return;
    preNotaDoRetorno(OS_2, 11);
}

// The RMA road: a unit the centre sold (P883410, account 45) fails its tests on the bench and the
// technician hands it to the supervisor desk's RMA queue (241), which sends it to the supplier in
// warranty: its RMA record (type 3) waits with the unit at 256 for the laboratory's send to
// production control, whose receipt puts it where the RMA dispatch lists it (381). Dispatched,
// shipped in a remittance of its type and invoiced by the fiscal program, it waits for the
// supplier's answer to the RMA: the warranty refused, the unit comes back unrepaired, the
// laboratory's release closes the record without charge and the desk returns it to the customer;
// the shipment billing bills it as a unit not repaired.
TEST_F(EstradaExterna, TheRmaOfASoldUnitGoesToTheSupplierAndComesBackUnrepairedToBilling)
{
    constexpr long long OS_RMA = 88341;
    constexpr long long RMR_RMA = 88343;
    const QString ctrli = QStringLiteral("P883410");
    const auto conferir = conferirUnidade(OS_RMA);
    const auto finalizarComDefeito = [&] {
        auto& b = bancada(ctrli);
        clicar(b, QStringLiteral("BTREPARO"));
        escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("PRODUTO COM DEFEITO-RMA AO FORNECEDOR"));
        escolherTexto(b, QStringLiteral("CMBSEMCONSERTO"), QStringLiteral("SEM PECA DE REPOSICAO"));
        digitar(b, QStringLiteral("TXTLAUDO"), QStringLiteral("PLACA EM CURTO, UNIDADE EM GARANTIA DO FORNECEDOR"));
        salvarNaBancada(b);
        clicar(b, QStringLiteral("BTSAIR"));
    };
    const Passo ateARma[] = {
        {"start: in repair on the bench", [] {}, 211, "-"},
        {"bench: the unit fails its tests, for the RMA queue (175)", finalizarComDefeito, 241, "-"},
    };
    const Passo deVolta[] = {
        {"the supplier refuses the warranty (652, Posição RMA)",
         [&] { posicaoRma(ctrli, QStringLiteral("GARANTIA REPROVADA"), 387); }, 387, "3/387E"},
        {"the unit back from the supplier (receiving program)",
         [&] { retornoDoFornecedor(RMR_RMA, OS_RMA); }, 387, "3/387E"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_RMA); }, 387, "3/200E"},
        {"RMR released by the laboratory (186): back without repair", [&] { liberarNoLaboratorio(RMR_RMA, 251); },
         251, "3/953F"},
        {"returned without repair (supervisor desk, 2075)", [&] { devolverSemConserto(ctrli, OS_RMA); }, 450,
         "3/953F"},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_RMA, QStringLiteral("SEM REPARO")); }, 474, "3/953F"},
    };
    if (!andar(ateARma, conferir) || !rmaAteOFornecedor(ctrli, OS_RMA) || !andar(deVolta, conferir)) return;
    // nothing owed to the supplier for its warranty
    EXPECT_EQ(consultar("SELECT CONCAT(cCSF, '/', SIT_PAG, '/', vFATURA) AS R FROM os_ctrlepf WHERE NR_OS = ?",
                        {OS_RMA})["R"]
                  .texto(),
              "4/9/0.0000");
    preNotaDoRetorno(OS_RMA, 11);
}

// The support queue's answer "SUPORTE DEVOLVER-RMA AO FORNECEDOR" (P883420, account 19, at 265)
// hands the unit to the RMA queue (267), which sends it to the supplier in warranty; the supplier
// grants the warranty and sends it back repaired: the bench tests it, quality control passes it
// and the shipment billing bills it as a repaired unit.
TEST_F(EstradaExterna, TheSupportsRmaAnswerSendsTheUnitToTheSupplierAndItComesBackRepaired)
{
    constexpr long long OS_RMA = 88342;
    constexpr long long RMR_RMA = 88344;
    const QString ctrli = QStringLiteral("P883420");
    const auto conferir = conferirUnidade(OS_RMA);
    const Passo ateARma[] = {
        {"start: waiting for the supervisor's support", [] {}, 265, "-"},
        {"the support answers: RMA to the supplier (supervisor desk, 2069)",
         [&] {
             decidirNaMesa(QStringLiteral("STEC SUPORTE TECNICO"), ctrli, OS_RMA,
                           QStringLiteral("SUPORTE DEVOLVER-RMA AO FORNECEDOR"), 267);
         },
         267, "-"},
    };
    const Passo deVolta[] = {
        {"the supplier grants the warranty (652, Posição RMA)",
         [&] { posicaoRma(ctrli, QStringLiteral("GARANTIA APROVADA"), 399); }, 399, "3/399E"},
        {"the unit back from the supplier (receiving program)",
         [&] { retornoDoFornecedor(RMR_RMA, OS_RMA); }, 399, "3/399E"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_RMA); }, 399, "3/200E"},
        {"RMR released by the laboratory (186): back to the bench for its tests",
         [&] { liberarNoLaboratorio(RMR_RMA, 209); }, 209, "3/953F"},
        {"bench: the technician starts the tests (175)", [&] { iniciarTestes(ctrli); }, 219, "3/953F"},
        {"bench: the tests passed (175)", [&] { concluirTestes(ctrli, OS_RMA); }, 425, "3/953F"},
        {"quality control passes the unit (quality-control program)",
         [&] {
             passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(OS_RMA)}, {"AUDITOR", Valor(1)}});
         },
         450, "3/953F"},
        {"the repair valued (service billing program)",
         [&] {
             passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(OS_RMA)}, {"VALOR", Valor(150)}});
         },
         450, "3/953F"},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_RMA, QStringLiteral("OK")); }, 474, "3/953F"},
    };
    if (!andar(ateARma, conferir) || !rmaAteOFornecedor(ctrli, OS_RMA) || !andar(deVolta, conferir)) return;
    preNotaDoRetorno(OS_RMA, 7);
}

// The demo's unit already back from the supplier without repair waits in the supervisor desk's
// external-repair queue, which returns it to the customer: available to leave, at 450, and listed
// by the shipment screen.
TEST_F(EstradaExterna, AUnitBackWithoutRepairWaitsOnTheSupervisorDesk)
{
    QStringList ordens = filaDaMesa(QStringLiteral("STEC CTRLEPF SEM CONSERTO"));
    EXPECT_TRUE(ordens.contains(QStringLiteral("88323"))) << ordens.join(',').toStdString();

    devolverSemConserto(QStringLiteral("P883230"), 88323);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 88323")["SPS"].inteiro(), 450);
    EXPECT_EQ(contar("os_disponivel", "NR_OS = 88323 AND SRE = 'S' AND SIT_ITEM = 'SEM REPARO' AND SIT_REG = 'E'"), 1);

    // the shipment screen lists it among the customer's units that go back without repair
    auto& t = static_cast<billing::FATLOG_FRMFATSERV_RMX&>(menu("MNU_RMX", "FATLOG_FRMFATSERV_RMX"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE TERCERIZACAO DEMO LTDA"));
    escolherTexto(t, QStringLiteral("CMBSITITEM"), QStringLiteral("SEM REPARO"));
    escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16031"));
    sairDoCampo(t);
    ordens.clear();
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) ordens << t.GRIDDADOS->TextMatrix(l, 7);
    EXPECT_EQ(ordens, QStringList{QStringLiteral("88323")});
    EXPECT_TRUE(mensagens.consumido());
}

// The demo's unit back from the supplier without repair, of a customer with its own handling
// (P883230 at 251): the supervisor desk returns it without repair of that handling (257), the
// laboratory sends it to production control with a transfer of type 10 ("REALIZAR LAUDO
// TECNICO"), whose receipt gives the unit 308 ("INFORMAR LAUDO TECNICO"). There the program's
// road forward ends: production control informs the customer of the technical report, a step of
// the family's production-control program that no screen of this program offers. What this
// program offers a unit at 308 is the reversal of the outsourcing position (service-order
// maintenance, 9607), which puts it back in the desk's queue by the supplier's repair position;
// the desk then returns it to the customer without repair and the shipment billing sends it
// with the pre-note of a unit not repaired.
TEST_F(EstradaExterna, AUnitReturnedWithoutRepairOfTheCustomersHandlingGoesToProductionControl)
{
    constexpr long long OS_SC = 88323;
    const QString ctrli = QStringLiteral("P883230");
    const auto transferencia = [] {
        return consultar("SELECT CONCAT(R.IDtRME, '/', R.SPS) AS T FROM derec_rme R JOIN derec_rme_reldados I "
                         "ON I.RME = R.RME WHERE I.NR_CTRL = ? ORDER BY R.RME DESC LIMIT 1",
                         {OS_SC})["T"]
            .texto();
    };
    const Passo passos[] = {
        {"start: back from the supplier without repair", [] {}, 251, ""},
        {"returned without repair of the customer's handling (supervisor desk, 2075)",
         [&] { devolverSemConserto(ctrli, OS_SC, 257, QStringLiteral("CTRLEPF-DEVOLVER S/C REPARO")); }, 257, ""},
        {"transfer from the laboratory (226, type 10)",
         [&] { enviarAoCtrlp(ctrli, QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO")); }, 350, "10/350"},
        {"transfer received by production control (206): the end of this program's road forward",
         [&] { receberNoCtrlp(); }, 308, "10/999"},
        {"the outsourcing position reversed (service-order maintenance, 9607)",
         [&] { estornarPosicaoTerceirizacao(OS_SC, 251); }, 251, ""},
        {"returned without repair (supervisor desk, 2075)", [&] { devolverSemConserto(ctrli, OS_SC); }, 450, ""},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_SC, QStringLiteral("SEM REPARO")); }, 474, ""},
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(OS_SC), p.posicao);
            if (*p.registro) {
                ASSERT_EQ(transferencia(), QString::fromLatin1(p.registro));
            }
        }))
        return;
    // returned without repair (return status 11): a pre-note of kind 11
    preNotaDoRetorno(OS_SC, 11);
}

// The same unit, whose technical report production control informs the customer of: the family's
// production-control program hands it back released for shipping, returned as the desk's decision
// of the customer's own handling left it ("S/C REPARO", return status 6), and the shipment billing
// sends it with the pre-note of that return.
TEST_F(EstradaExterna, ProductionControlInformsTheCustomerAndHandsTheUnitBackToBeBilled)
{
    constexpr long long OS_SC = 88323;
    const QString ctrli = QStringLiteral("P883230");
    const Passo passos[] = {
        {"start: back from the supplier without repair", [] {}, 251, ""},
        {"returned without repair of the customer's handling (supervisor desk, 2075)",
         [&] { devolverSemConserto(ctrli, OS_SC, 257, QStringLiteral("CTRLEPF-DEVOLVER S/C REPARO")); }, 257, ""},
        {"transfer from the laboratory (226, type 10)",
         [&] { enviarAoCtrlp(ctrli, QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO")); }, 350, ""},
        {"transfer received by production control (206)", [&] { receberNoCtrlp(); }, 308, ""},
        {"production control informs the customer and hands the unit back (production-control program)",
         [&] { passoFamilia(QStringLiteral("informar_laudo"), {{"OS", Valor(OS_SC)}}); }, 450, ""},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_SC, QStringLiteral("S/C REPARO")); }, 474, ""},
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(OS_SC), p.posicao);
            if (p.posicao == 450) {
                EXPECT_EQ(consultar("SELECT StDEV FROM os_arquivo_posicao WHERE NR_OS = ?", {OS_SC})["StDEV"].inteiro(),
                          6);
                EXPECT_EQ(contar("os_disponivel", "NR_OS = ? AND SIT_REG = 'E' AND SRE = 'S'", {OS_SC}), 1);
            }
        }))
        return;
    // the pre-note of the return of the customer's own handling (kind 3)
    preNotaDoRetorno(OS_SC, 3);
    // played again, the step does not apply: the unit has left production control
    EXPECT_TRUE(passoFamiliaRecusado(QStringLiteral("informar_laudo"), {{"OS", Valor(OS_SC)}})
                    .contains(QStringLiteral("is not waiting for production control's technical report")));
}

// A unit dispatched to its contract supplier with the installation's purchase-order switch on
// (P889310 of the demo's dispatch, at 380) leaves with the supplier's purchase order at 770; the
// family's purchasing program settles the order and issues its remittance, and hands the unit
// back waiting for the supplier's position, which the external-repair maintenance (652) takes.
TEST_F(EstradaExterna, APurchaseOrderDispatchIsHandedBackByPurchasingToTheSuppliersPosition)
{
    constexpr long long OS_OCF = 88931;
    const QString ctrli = QStringLiteral("P889310");
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"});
    executar("UPDATE confmrd_financeiro SET CTRLEPF_OCF = 'S' WHERE cRSS = 1");
    const long long ordem = consultar("SELECT COALESCE(MAX(NR_OCF), 0) + 1 AS N FROM fin_ocf")["N"].inteiro();
    const auto registro = [&] {
        const db::Recordset r =
            consultar("SELECT SPS, SIT_REG FROM os_ctrlepf WHERE NR_OS = ? ORDER BY NR_CTRLEPF DESC LIMIT 1", {OS_OCF});
        return r["SPS"].texto() + r["SIT_REG"].texto();
    };
    const Passo passos[] = {
        {"start: waiting for dispatch", [] {}, 380, "380E"},
        {"dispatch to the contract supplier with its purchase order (651)",
         [&] {
             despachar(OS_OCF, {},
                       QStringLiteral("770-ENVIADO COM ORDEM DE COMPRA - ORDEM DE COMPRA >> D261217%1")
                           .arg(ordem, 6, 10, QLatin1Char('0')));
         },
         770, "770E"},
        {"the purchasing program issues the remittance under the purchase order",
         [&] {
             const long long envio =
                 consultar("SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {OS_OCF})["NR_ENVIO"]
                     .inteiro();
             passoFamilia(QStringLiteral("remeter_ordem_compra"), {{"ENVIO", Valor(envio)}});
         },
         384, "384E"},
        {"supplier's position: no repair (652, Posição Reparo)",
         [&] { posicaoDoFornecedor(ctrli, QStringLiteral("SEM CONSERTO"), 387); }, 387, "387E"},
    };
    andar(passos, [&](const Passo& p) {
        ASSERT_EQ(posicao(OS_OCF), p.posicao);
        ASSERT_EQ(registro(), QString::fromLatin1(p.registro));
    });
}

// The demo's unit at the supplier without contract (P883240): the supplier sends its budget and
// the customer refuses it. The unit comes back unrepaired; the laboratory's release closes its
// record without charge and hands the unit to the supervisor desk's queue of refused budgets
// (254, "STEC CTRLEPF ORCA REPROVADO"), not back to the bench as a repaired unit.
TEST_F(EstradaExterna, ASuppliersBudgetTheCustomerRefusesComesBackToTheDeskUnrepaired)
{
    const QString ctrli = CTRLI_ORCA;
    const auto registroOrca = [] {
        return consultar("SELECT CONCAT(SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_OS = ?", {OS_ORCA})["R"].texto();
    };
    const Passo passos[] = {
        {"start: at the supplier without contract", [] {}, 384, "384E"},
        {"supplier's budget (652, Orçamento)", [&] { orcamentoDoFornecedor(ctrli); }, 385, "385E"},
        {"customer's refusal (652, Reprovar)", [&] { decisaoDoCliente(ctrli, false); }, 389, "389E"},
        {"the unit back unrepaired (receiving program)", [&] { retornoDoFornecedor(RMR_ORCA, OS_ORCA, 88970); }, 389,
         "389E"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_ORCA); }, 389, "200E"},
        {"RMR released by the laboratory (186): the desk's queue of refused budgets",
         [&] { liberarNoLaboratorio(RMR_ORCA, 254); }, 254, "953F"},
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(OS_ORCA), p.posicao);
            ASSERT_EQ(registroOrca(), QString::fromLatin1(p.registro));
            if (p.posicao == 389) {
                // the refusal's own position, nothing to charge
                const db::Recordset r =
                    consultar("SELECT sREP, SIT_ORCA, SIT_PAG, vFATURA FROM os_ctrlepf WHERE NR_OS = ?", {OS_ORCA});
                EXPECT_EQ(r["sREP"].texto(), "10");
                EXPECT_EQ(r["SIT_ORCA"].texto(), "3");
                EXPECT_EQ(r["SIT_PAG"].texto(), "9");
                EXPECT_EQ(r["vFATURA"].decimal(), Decimal());
            }
        }))
        return;
    // the desk's queue of refused budgets lists the unit
    const QStringList ordens = filaDaMesa(QStringLiteral("STEC CTRLEPF ORCA REPROVADO"));
    EXPECT_TRUE(ordens.contains(QString::number(OS_ORCA))) << ordens.join(',').toStdString();
    EXPECT_TRUE(mensagens.consumido());
}

// The demo's unit at the supplier without contract (P883240, account 19), of a customer with its
// own handling: the customer refuses the supplier's budget and the unit comes back unrepaired to
// the desk's queue of refused budgets (254), whose return of the customer's handling (257) sends it
// to production control for its technical report (a transfer of type 10: 308, the account 319 of
// that return). The supervisor reverses the outsourcing position (9607): the unit is back in the
// queue of refused budgets under its own account, returned to the customer without repair and
// billed with the pre-note of a unit not repaired.
TEST_F(EstradaExterna, ARefusedBudgetOfTheCustomersHandlingReversedAtProductionControlIsBilled)
{
    const QString ctrli = CTRLI_ORCA;
    const QString fila = QStringLiteral("STEC CTRLEPF ORCA REPROVADO");
    const auto conta = [] { return consultar("SELECT CCSP FROM os WHERE NR_OS = ?", {OS_ORCA})["CCSP"].texto(); };
    const Passo passos[] = {
        {"supplier's budget (652, Orçamento)", [&] { orcamentoDoFornecedor(ctrli); }, 385, "19"},
        {"customer's refusal (652, Reprovar)", [&] { decisaoDoCliente(ctrli, false); }, 389, "19"},
        {"the unit back unrepaired (receiving program)", [&] { retornoDoFornecedor(RMR_ORCA, OS_ORCA, 88970); }, 389,
         "19"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_ORCA); }, 389, "19"},
        {"RMR released by the laboratory (186)", [&] { liberarNoLaboratorio(RMR_ORCA, 254); }, 254, "19"},
        {"returned without repair of the customer's handling (supervisor desk, 2076)",
         [&] { decidirNaMesa(fila, ctrli, OS_ORCA, QStringLiteral("DEVOLVER S/C REPARO CTRATO SERVIÇO"), 257); }, 257,
         "319"},
        {"transfer from the laboratory (226, type 10)",
         [&] { enviarAoCtrlp(ctrli, QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO")); }, 350, "319"},
        {"transfer received by production control (206)", [&] { receberNoCtrlp(); }, 308, "319"},
        {"the outsourcing position reversed (service-order maintenance, 9607)",
         [&] { estornarPosicaoTerceirizacao(OS_ORCA, 254); }, 254, "19"},
        {"returned without repair (supervisor desk, 2076)",
         [&] { decidirNaMesa(fila, ctrli, OS_ORCA, QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"), 450); }, 450,
         "511"},
        {"RMX shipment billing with the return invoice's pre-note (1220)",
         [&] { faturarRmx(OS_ORCA, QStringLiteral("SEM REPARO")); }, 474, "511"},
    };
    if (!andar(passos, [&](const Passo& p) {
            ASSERT_EQ(posicao(OS_ORCA), p.posicao);
            ASSERT_EQ(conta(), QString::fromLatin1(p.registro));
            // the workflow row the reversal put back in the desk's queue goes on with the unit
            if (p.posicao == 450 || p.posicao == 474) {
                const db::Recordset f = consultar(
                    "SELECT SPS FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'", {OS_ORCA});
                ASSERT_FALSE(f.eof()) << "the reversal left the unit no workflow row";
                EXPECT_EQ(f["SPS"].inteiro(), p.posicao);
            }
        }))
        return;
    preNotaDoRetorno(OS_ORCA, 11);
}

// The demo's unit back from its first trip to the workshop, whose tests failed on the bench
// (P883260 at 244, its first record closed at 952): the desk outsources it again, under the
// warranty of the first repair (a record of type 2). The laboratory's send, production control's
// receipt, the dispatch (which lists the record under its type), the remittance, its invoice, the
// supplier's position, the return and the laboratory's release move the new record only: the
// first record, its dispatch and its remittance stay as they closed.
TEST_F(EstradaExterna, AUnitSentOutASecondTimeKeepsItsFirstRecordAsItClosed)
{
    constexpr long long OS_2 = 88326;
    constexpr long long RMR_2 = 88328;
    const QString ctrli = QStringLiteral("P883260");
    const long long primeiro =
        consultar("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'F'", {OS_2})["NR_CTRLEPF"].inteiro();
    ASSERT_GT(primeiro, 0) << "the demo's unit has no closed record";
    const auto fechado = [primeiro] {
        return core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_CTRLEPF"), primeiro) +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf_envio"), QStringLiteral("NR_ENVIO"), 8836) +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf_rmt"), QStringLiteral("NR_RMT"), 8836);
    };
    const QString comoFechou = fechado();
    // the newest record: its type, status and whether it is live
    const auto segundo = [primeiro] {
        const db::Recordset r = consultar(
            "SELECT CONCAT(IDtCTRLEPF, '/', SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_OS = ? AND NR_CTRLEPF <> ? "
            "ORDER BY NR_CTRLEPF DESC LIMIT 1",
            {OS_2, primeiro});
        return r.eof() ? QStringLiteral("-") : r["R"].texto();
    };
    const Passo passos[] = {
        {"start: back from the first trip, tests failed", [] {}, 244, "-"},
        {"outsourced again (supervisor desk, 2072)", [&] { terceirizar(ctrli, OS_2); }, 256, "2/256E"},
        {"transfer from the laboratory (226, type 25)", [&] { enviarAoCtrlp(ctrli); }, 350, "2/350E"},
        {"transfer received by production control (206)", [&] { receberNoCtrlp(); }, 380, "2/380E"},
        {"dispatch under the warranty type (651)", [&] { despachar(OS_2, QStringLiteral("GAR.TERCZ")); }, 382,
         "2/382E"},
        {"remittance (653)", [&] { remeter(OS_2, QStringLiteral("GAR.TERCZ")); }, 383, "2/383E"},
        {"invoice of the remittance (fiscal program)", [&] { emitirNotaDeRemessa(OS_2); }, 384, "2/384E"},
        {"supplier's position: repaired under contract (652)",
         [&] { posicaoDoFornecedor(ctrli, QStringLiteral("REPARO EM CONTRATO"), 399); }, 399, "2/399E"},
        {"the unit back from the supplier (receiving program)", [&] { retornoDoFornecedor(RMR_2, OS_2); }, 399,
         "2/399E"},
        {"RMR sent to the laboratory (176)", [&] { enviarRmrAoLaboratorio(RMR_2); }, 399, "2/200E"},
        {"RMR released by the laboratory (186): back to the bench", [&] { liberarNoLaboratorio(RMR_2, 209); }, 209,
         "2/952F"},
    };
    andar(passos, [&](const Passo& p) {
        ASSERT_EQ(fechado(), comoFechou) << "the first record, its dispatch or its remittance moved";
        ASSERT_EQ(posicao(OS_2), p.posicao);
        ASSERT_EQ(segundo(), QString::fromLatin1(p.registro));
    });
}

// The demo's unit at the supplier without contract (P883240) comes back before the supplier gave
// any position: the laboratory's release cannot tell where it goes, so it refuses the whole
// release, names the unit and the way on, and writes nothing. The supplier's position entered on
// the external-repair maintenance (SERVIÇO › CTRLEPF › MANUTENÇÃO › M03-ALTERAR POSIÇÃO
// FORNECEDOR), the release goes on by it.
TEST_F(EstradaExterna, AUnitBackBeforeItsSuppliersPositionWaitsAtTheLaboratoryForIt)
{
    retornoDoFornecedor(RMR_ORCA, OS_ORCA, 88970);
    enviarRmrAoLaboratorio(RMR_ORCA);
    ASSERT_FALSE(HasFatalFailure());
    const auto estado = [] {
        return consultar("SELECT CONCAT(P.SPS, '/', C.SPS, C.SIT_REG, '/', E.SPS) AS R FROM os_arquivo_posicao P "
                         "JOIN os_ctrlepf C ON C.NR_OS = P.NR_OS JOIN derec_rmr_reldados I ON I.NR_OS = P.NR_OS "
                         "JOIN derec_rmr_posicao E ON E.nENVIO = I.nENVIO WHERE P.NR_OS = ? AND I.RMR = ?",
                         {OS_ORCA, RMR_ORCA})["R"]
            .texto();
    };
    ASSERT_EQ(estado(), "384/200E/200");

    auto& l = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), envioDoProtocolo(RMR_ORCA));
    escolherTexto(l, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
    mensagens.esperar(QStringLiteral("A OS 88324 VOLTOU DO FORNECEDOR SEM A POSIÇÃO DE REPARO NO SEU CTRLEPF - NADA "
                                     "FOI GRAVADO: INFORME A POSIÇÃO DO FORNECEDOR EM SERVIÇO › CTRLEPF › "
                                     "MANUTENÇÃO › M03-ALTERAR POSIÇÃO FORNECEDOR E LIBERE O ENVIO DE NOVO"));
    clicar(l, QStringLiteral("BTLIBERAR"));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(estado(), "384/200E/200") << "the refused release wrote something";
    clicar(l, QStringLiteral("BTSAIR"));

    // the supplier's budget, as it reached the centre with the unit
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_CTRLEPF_MANUTENCAO"));
    auto& m = static_cast<external_repair::CTRLEPROD_FRMCTRLEPF_CMER&>(
        Registro::telaPorNome(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CMER")));
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("M03-ALTERAR POSIÇÃO FORNECEDOR"));
    escolherTexto(m, QStringLiteral("CMBOPCAO"), QStringLiteral("ORDEM DE SERVIÇO"));
    digitar(m, QStringLiteral("TXTNUMERO"), QString::number(OS_ORCA));
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    clicar(m, QStringLiteral("BtAlterar"));
    escolherAba(m, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CMER::ABA_FORNECEDOR);
    escolherTexto(m, QStringLiteral("CMBPOSICAO_REPARO"), QStringLiteral("ORÇAMENTO ENVIADO"));
    digitar(m, QStringLiteral("TXTFORNECEDOR_INFORMOU"), QStringLiteral("JOAO"));
    // the date and time of the supplier's position typed over what the boxes show
    for (const auto& [caixa, texto] : {std::pair{"MSKDT_POS", "16122026"}, std::pair{"MSKHR_POS", "143000"}}) {
        for (qsizetype i = m.legenda(QLatin1String(caixa)).size(); i > 0; --i) teclar(m, QLatin1String(caixa), 8);
        digitar(m, QLatin1String(caixa), QLatin1String(texto));
    }
    escolherTexto(m, QStringLiteral("CMBPRAZO"), QStringLiteral("15 DIAS"));
    escolherAba(m, QStringLiteral("TABFORNECEDOR"), external_repair::CTRLEPROD_FRMCTRLEPF_CMER::FOR_DESPESAS);
    digitar(m, QStringLiteral("TXTvORCA"), QStringLiteral("400"));
    sairDoCampo(m);
    escolherAba(m, QStringLiteral("TABFORNECEDOR"), external_repair::CTRLEPROD_FRMCTRLEPF_CMER::FOR_DESCRICAO);
    digitar(m, QStringLiteral("TXTDESCRICAO_SERVOFICINA"), QStringLiteral("TROCA DA CONTROLADORA"));
    clicar(m, QStringLiteral("BtSalvar"));
    ASSERT_TRUE(mensagens.consumido());
    ASSERT_EQ(consultar("SELECT sREP FROM os_ctrlepf WHERE NR_OS = ?", {OS_ORCA})["sREP"].texto(), "6");
    clicar(m, QStringLiteral("BTSAIR"));

    liberarNoLaboratorio(RMR_ORCA, 209);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(estado(), "209/952F/999");
}

}  // namespace

namespace {

// Three of the demo's units dispatched together, one taken out of the dispatch again on the
// maintenance (M01): the unit waits where the dispatch lists it, and the dispatch left with the
// other two is one the remittance takes, whatever its packing. Packed one volume per unit (the
// screen counts the volumes) the unit takes its volume along; packed by invoice the count stays,
// which still fits the fewer units.
class EstradaRetiradaDoEnvio : public EstradaExterna, public ::testing::WithParamInterface<const char*> {};

TEST_P(EstradaRetiradaDoEnvio, AUnitTakenOutOfItsDispatchLeavesADispatchTheRemittanceTakes)
{
    const QString embalagem = QString::fromUtf8(GetParam());
    const bool porUnidade = embalagem == QStringLiteral("POR ORDEM DE SERVIÇO");
    constexpr long long PRIMEIRA = 88931, SEGUNDA = 88932, TERCEIRA = 88933;
    despachar(PRIMEIRA, {}, {}, {SEGUNDA, TERCEIRA}, embalagem, porUnidade ? QString() : QStringLiteral("2"));
    ASSERT_FALSE(HasFatalFailure());
    const long long envio =
        consultar("SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {PRIMEIRA})["NR_ENVIO"].inteiro();
    const auto volumes = [envio] {
        return consultar("SELECT QTD_VOL FROM os_ctrlepf_envio WHERE NR_ENVIO = ?", {envio})["QTD_VOL"].inteiro();
    };
    ASSERT_EQ(volumes(), porUnidade ? 3 : 2);

    // the third unit out of its dispatch
    auto& m = menu<external_repair::CTRLEPROD_FRMCTRLEPF_CMER>("MNU_CTRLEPF_MANUTENCAO", "CTRLEPROD_FRMCTRLEPF_CMER");
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("M01-ALTERAR ENVIO"));
    escolherTexto(m, QStringLiteral("CMBOPCAO"), QStringLiteral("ORDEM DE SERVIÇO"));
    digitar(m, QStringLiteral("TXTNUMERO"), QString::number(TERCEIRA));
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    clicar(m, QStringLiteral("BtAlterar"));
    escolherAba(m, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CMER::ABA_ENVIO);
    const QString registro =
        consultar("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {TERCEIRA})["NR_CTRLEPF"].texto();
    const int linha = linhaCom(*m.GRIDRELENVIO, registro, 2);
    ASSERT_GT(linha, 0) << "the dispatch's grid does not list the unit's record";
    clicarGrade(m, QStringLiteral("GRIDRELENVIO"), linha, 2);
    mensagens.esperar(QStringLiteral("M01-ALTERAR ENVIO GRAVADO COM SUCESSO - CTRLEPF NR >>>> %1 FORA DO ENVIO NR >>>> "
                                     "%2 - STATUS >> %3 - ORDEM DE SERVIÇO >> %4")
                              .arg(registro, QString::number(envio), statusComTexto(380), QString::number(TERCEIRA)) +
                          (porUnidade ? QStringLiteral(" - O ENVIO FICA COM 2 VOLUME(S)") : QString()));
    clicar(m, QStringLiteral("BTEXLUIRITEM"));
    ASSERT_TRUE(mensagens.consumido());
    clicar(m, QStringLiteral("BTSAIR"));
    EXPECT_EQ(volumes(), 2);
    // the unit waits for a new dispatch, where the dispatch lists it
    EXPECT_EQ(posicao(TERCEIRA), 380);
    EXPECT_TRUE(consultar("SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {TERCEIRA})["NR_ENVIO"]
                    .ehNulo());

    // the dispatch of the other two goes out in a remittance: its volumes fit its units
    remeter(PRIMEIRA);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mensagens.consumido());
    for (long long os : {PRIMEIRA, SEGUNDA}) EXPECT_EQ(posicao(os), 383) << os;
    EXPECT_EQ(posicao(TERCEIRA), 380);
}

INSTANTIATE_TEST_SUITE_P(Embalagens, EstradaRetiradaDoEnvio,
                         ::testing::Values("POR ORDEM DE SERVIÇO", "POR NOTA FISCAL"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.index == 0 ? "PerUnit" : "PerInvoice");
                         });

}  // namespace
