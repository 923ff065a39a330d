// The shipment's reversals swept over every state a later step can leave beside the protocol:
// billing concludes a shipment of the demo customer's two units (RMX › 1220), one later step of
// the family is played on it (posteriores.h: none, packing's refusal or receipt, its send on
// to the expedition, the expedition's receipt, the NF-e issued), and each reversal process the
// billing screen's reversal procedure offers (and 9233, which its handler takes too) is run on it
// as the supervisor runs it. Each case ends refused with nothing written, or with every row of the
// shipment undone (the protocol gone, its rows cancelled, its units back in billing's list) and
// every later row as it stood; and afterwards no unit is in billing's list while a later step's
// record of its protocol stands, and no later record points at what the reversal removed. Each
// case runs in a unit of work rolled back after it, so every case starts from the same units.

#include "estrada.h"
#include "posteriores.h"
#include "varredura.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "support/familia.h"
#include "billing/etiquetas_rmx.h"
#include "services/protocolo_rmx.h"

#include "support/suporte.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

const QString CLIENTE = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");
const std::vector<long long> UNIDADES{91615, 91616};

// Every box recorded; a question answered Yes, as the supervisor confirms the reversal.
struct CaixasConfirmadas : ProvedorMensagens {
    std::vector<CaixaMensagem> vistas;
    int mostrar(const CaixaMensagem& c) override
    {
        vistas.push_back(c);
        return c.botoes() == SIM_NAO ? RESP_SIM : RESP_OK;
    }
};

class VarreduraEstornoRmx : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaPrincipal(QStringLiteral("1"));  // the demo user
    }


    // 1220: the customer's invoice 16003, both units marked, concluded, nothing printed.
    long long enviar() { return enviarNotaParaEmbalagem(CLIENTE, QStringLiteral("16003"), 2); }

    // The shipment concluded, then the later step played on it; answers the protocol (0 when the
    // conclusion failed).
    long long enviadoE(const estradas::posteriores::PassoPosteriorRmx& passo)
    {
        const long long rmx = enviar();
        if (HasFatalFailure() || !mensagens.consumido()) return 0;
        passo.fazer(rmx);
        return rmx;
    }

    // The reversal process shown from the screen's context menu, the protocol typed; when the
    // gate admits it, a reason, a justification, armed and pressed. Answers whether it said done.
    bool estornar(const QString& processo, long long rmx, CaixasConfirmadas& caixas)
    {
        auto& t = faturamento(QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_ESTORNAR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        digitar(t, QStringLiteral("TXTRMX"), QString::number(rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        // the gate's refusal leaves the reversal page unshown
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        const bool mostrado = t.CMBJUSTIFICATIVA->isVisibleTo(&t);
        bool feito = false;
        if (mostrado) {
            escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ENVIO INDEVIDO"));
            digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("VARREDURA"));
            clicar(t, QStringLiteral("CHKESTORNO"));
            clicar(t, QStringLiteral("BTESTORNAR"));
            for (const CaixaMensagem& c : caixas.vistas)
                feito = feito || c.texto == QLatin1String("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");
        }
        G_VER.clear();
        clicar(t, QStringLiteral("BTSAIR"));
        return feito;
    }

    // 1221 on the refused protocol typed: when the screen offers the decision, the take-back
    // ("RECEBER RMX-NÃO CONFORME") with its remark, saved and confirmed. Answers whether it said
    // what it wrote.
    bool receberDeVolta(long long rmx, CaixasConfirmadas& caixas)
    {
        auto& t = faturamento(QStringLiteral("1221-RMX RECUSADO"));
        digitar(t, QStringLiteral("TXTRMX"), QString::number(rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        bool feito = false;
        // the check's refusal shows neither the protocol nor the decision
        if (t.TABPRENOTA->isVisibleTo(&t) && t.CMBRECUSA->count() > 0) {
            escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
            escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("RECEBER RMX-NÃO CONFORME"));
            digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("VARREDURA"));
            clicar(t, QStringLiteral("BtSalvar"));
            for (const CaixaMensagem& c : caixas.vistas)
                feito = feito || c.texto.startsWith(QStringLiteral("PROTOCOLO RMX NR >>>> %1 RECEBIDO").arg(rmx));
        }
        G_VER.clear();
        clicar(t, QStringLiteral("BTSAIR"));
        return feito;
    }

    // Every row of the shipment and of its units the reversal may touch, as one text.
    static QString estado(long long rmx)
    {
        QStringList r;
        const char* const consultas[] = {
            "SELECT GROUP_CONCAT(SPS, SIT_REG) FROM derec_rmx WHERE RMX = ?",
            "SELECT GROUP_CONCAT(OS_UTIL, SPS, SIT_REG ORDER BY ITEM) FROM derec_rmx_reldados WHERE RMX = ?",
            "SELECT GROUP_CONCAT(SPS, SIT_REG) FROM derec_rmx_posicao WHERE RMX = ?",
            "SELECT GROUP_CONCAT(SIT_REG) FROM derec_rmx_serv WHERE RMX = ?",
            "SELECT GROUP_CONCAT(S.SIT_REG, L.SPS, L.SIT_REG) FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L ON "
            "L.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ?",
            "SELECT GROUP_CONCAT(NR_CTRL, SPS, IFNULL(PSE, '-'), SIT_REG ORDER BY NR_FLUXO) FROM fluxo_trabalho WHERE "
            "(CTRL = 'RMX' AND NR_CTRL = ?) OR (CTRL = 'OS' AND NR_CTRL IN (91615, 91616))",
            "SELECT COUNT(*) FROM sis_reg_estorno WHERE CTRL = 'RMX' AND NR_CTRL = ?"};
        for (const char* c : consultas) r << consultar(QString::fromLatin1(c), {rmx}).campo(0).textoBruto();
        for (const long long os : UNIDADES)
            r << consultar("SELECT CONCAT_WS(':', P.SPS, D.SRE, IFNULL(D.RMX, '-'), D.NR_FISCAL) FROM os_arquivo_posicao P "
                           "JOIN os_disponivel D ON D.NR_OS = P.NR_OS WHERE P.NR_OS = ? AND P.SIT_REG = 'E'",
                           {os})
                     .campo(0)
                     .textoBruto();
        return r.join(QLatin1Char('|'));
    }

    // A way back refused: it wrote nothing of the shipment and said why.
    static void recusado(estradas::varredura::Achados& achados, const QString& caso, long long rmx,
                         const QString& antes, const CaixasConfirmadas& caixas)
    {
        achados.desfecho(QStringLiteral("refused"));
        if (estado(rmx) != antes) achados.falta(QStringLiteral("refused, and wrote all the same"), caso);
        if (caixas.vistas.empty()) achados.falta(QStringLiteral("refused without a word"), caso);
    }

    // What a reversal done leaves undone of the shipment, one line each; a take-back keeps the
    // protocol, cancelled.
    static QStringList faltaDesfazer(long long rmx, bool tomadaDeVolta = false)
    {
        QStringList r;
        if (!tomadaDeVolta && contar("derec_rmx", "RMX = ?", {rmx})) r << QStringLiteral("the protocol is still there");
        if (tomadaDeVolta && contar("derec_rmx", "RMX = ? AND SIT_REG = 'E'", {rmx}))
            r << QStringLiteral("the protocol is still live");
        if (contar("derec_rmx_reldados", "RMX = ? AND SIT_REG = 'E'", {rmx})) r << QStringLiteral("its units' rows");
        if (consultar("SELECT L.NR_FISCAL FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL "
                      "AND L.SIT_REG = 'E' WHERE S.RMX = ?",
                      {rmx})
                .eof() == false)
            r << QStringLiteral("its pre-note is live");
        for (const long long os : UNIDADES)
            if (consultar("SELECT P.NR_OS FROM os_arquivo_posicao P JOIN os_disponivel D ON D.NR_OS = P.NR_OS WHERE "
                          "P.NR_OS = ? AND P.SIT_REG = 'E' AND P.SPS = 450 AND D.SRE = 'S' AND D.RMX IS NULL",
                          {os})
                    .eof())
                r << QStringLiteral("the unit %1 is not back in billing's list").arg(os);
        return r;
    }
};

TEST_F(VarreduraEstornoRmx, EveryShipmentReversalIsRefusedOrUndoesTheShipmentWholeWhateverCameAfter)
{
    // the reversal processes the billing screen's reversal procedure offers
    QStringList processos = estradas::varredura::valores(QStringLiteral(
        "SELECT CONCAT(PSE, '|', SEL) FROM meridano_doc_pse_processo WHERE PRC = 97799 AND CMER = 'ESTORNAR' "
        "AND SIT_REG = 'E' ORDER BY PSE"));
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of a shipment";
    // and the one its handler takes besides, by its gate
    processos << QStringLiteral("9233|");

    estradas::varredura::Achados achados;
    for (const estradas::posteriores::PassoPosteriorRmx& passo : estradas::posteriores::passosPosterioresRmx())
        for (const QString& p : processos) {
            const QString pse = p.section(QLatin1Char('|'), 0, 0);
            const QString nome = p.section(QLatin1Char('|'), 1);
            const QString caso = QStringLiteral("%1 after \"%2\"").arg(nome.isEmpty() ? pse : nome, passo.nome);
            SCOPED_TRACE(caso.toStdString());
            achados.caso();
            db::UnidadeTrabalho desfeito;  // rolled back after the case
            const long long rmx = enviadoE(passo);
            ASSERT_NE(rmx, 0);
            const QString antes = estado(rmx);
            const QString posteriores = estradas::posteriores::linhasPosterioresRmx(rmx);

            CaixasConfirmadas caixas;
            definirProvedorMensagens(&caixas);
            const bool porPortao = nome.isEmpty();
            const bool admitido =
                porPortao ? services::VALIDAR_RMX_PROCESSO(pse.toLongLong(), rmx) : estornar(nome, rmx, caixas);
            definirProvedorMensagens(&mensagens);

            if (!admitido) {
                recusado(achados, caso, rmx, antes, caixas);
                continue;
            }
            achados.desfecho(QStringLiteral("reversed"));
            // a process only its gate reaches: the gate may admit only what nothing acted on since
            if (porPortao) {
                if (!posteriores.isEmpty())
                    achados.falta(QStringLiteral("admitted by its gate over a later step's rows"), caso);
                continue;
            }
            for (const QString& f : faltaDesfazer(rmx)) achados.falta(QStringLiteral("done, but ") + f, caso);
            if (estradas::posteriores::linhasPosterioresRmx(rmx) != posteriores)
                achados.falta(QStringLiteral("done over a later step's rows, which it changed"), caso);
            for (const QString& f : estradas::posteriores::orfaosRmx(rmx)) achados.falta(f, caso);
            for (const QString& f : estradas::posteriores::emDoisLugaresRmx(rmx, UNIDADES)) achados.falta(f, caso);
        }
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("reversed")), 1u) << "no reversal was ever done";
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("refused")), 1u) << "no reversal was ever refused";
}

// The take-back of a refused shipment (1221, "RECEBER RMX-NÃO CONFORME") swept over the same later
// steps: refused with nothing written where packing has not refused the protocol, or done with the
// protocol cancelled, its units back in billing's list, and no record of it (its position, service
// row, pre-note link or workflow row) left live pointing at what it cancelled.
TEST_F(VarreduraEstornoRmx, ARefusedShipmentsTakeBackLeavesNothingOfItLiveWhateverCameAfter)
{
    estradas::varredura::Achados achados;
    for (const estradas::posteriores::PassoPosteriorRmx& passo : estradas::posteriores::passosPosterioresRmx()) {
        const QString caso = QStringLiteral("the take-back after \"%1\"").arg(passo.nome);
        SCOPED_TRACE(caso.toStdString());
        achados.caso();
        db::UnidadeTrabalho desfeito;  // rolled back after the case
        const long long rmx = enviadoE(passo);
        ASSERT_NE(rmx, 0);
        const QString antes = estado(rmx);

        CaixasConfirmadas caixas;
        definirProvedorMensagens(&caixas);
        const bool feito = receberDeVolta(rmx, caixas);
        definirProvedorMensagens(&mensagens);
        if (!feito) {
            recusado(achados, caso, rmx, antes, caixas);
            continue;
        }
        achados.desfecho(QStringLiteral("taken back"));
        for (const QString& f : faltaDesfazer(rmx, true)) achados.falta(QStringLiteral("done, but ") + f, caso);
        for (const QString& f : estradas::posteriores::orfaosRmx(rmx)) achados.falta(f, caso);
        for (const QString& f : estradas::posteriores::emDoisLugaresRmx(rmx, UNIDADES)) achados.falta(f, caso);
    }
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("taken back")), 1u) << "no take-back was ever done";
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("refused")), 1u) << "no take-back was ever refused";
}

// The receipt protocol's reversals (the pop-up "ESTORNAR" of the receipt screen: its reversal
// procedure's processes, ES01 and ES02) swept over the states a unit the laboratory received
// meets: its sending waiting for the laboratory, released to the bench, and taken on at the bench.
// Each case is a new unit the receiving program registers, sent and released on the screens; each
// reversal ends refused with nothing written, or done with the unit where the list of the
// reversed step takes it again: the sending back in the laboratory's list with its unit at 200
// (ES02), or the unit waiting to be sent at 49 (ES01); never the sending in one list and the unit
// in another.
TEST_F(VarreduraEstornoRmx, EveryReceiptReversalIsRefusedOrPutsTheUnitBackWhereItsStepListsIt)
{
    entrarComoDemo();
    const QStringList processos = estradas::varredura::valores(QStringLiteral(
        "SELECT CONCAT(P.PSE, '|', P.SEL, '|', E.STATUS) FROM meridano_doc_pse_processo P JOIN ztr_estorno E ON "
        "E.PSE = P.PSE AND E.SIT_REG = 'E' WHERE P.PRC = 97599 AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' "
        "GROUP BY P.PSE ORDER BY P.PSE"));
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of a receipt";
    struct Estado {
        QString nome;
        std::function<void(long long rmr, long long os)> fazer;
    };
    const std::vector<Estado> estados{
        {QStringLiteral("sent to the laboratory"), [this](long long rmr, long long) { enviarAoLaboratorio(rmr); }},
        {QStringLiteral("released to the bench"),
         [this](long long rmr, long long os) {
             enviarAoLaboratorio(rmr);
             liberarParaBancada(rmr, os);
         }},
        {QStringLiteral("taken on at the bench"),
         [this](long long rmr, long long os) {
             enviarAoLaboratorio(rmr);
             liberarParaBancada(rmr, os);
             iniciar(os);
         }},
    };
    const auto linhas = [](long long rmr, long long os) {
        QStringList r;
        for (auto rs = consultar("SELECT CONCAT_WS(':', nENVIO, SPS, SIT_REG) FROM derec_rmr_posicao WHERE RMR = ? "
                                 "ORDER BY nENVIO",
                                 {rmr});
             !rs.eof(); rs.moveNext())
            r << rs.campo(0).textoBruto();
        r << consultar("SELECT GROUP_CONCAT(CONCAT_WS(':', COALESCE(nENVIO, '-'), SPS)) FROM derec_rmr_reldados WHERE "
                       "RMR = ?",
                       {rmr})
                 .campo(0)
                 .textoBruto();
        r << consultar("SELECT CONCAT_WS(':', SPS, SIT_OS) FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'",
                       {os})
                 .campo(0)
                 .textoBruto();
        r << consultar("SELECT GROUP_CONCAT(SPS) FROM fiscal_lfrelretorno WHERE NR_OS = ? AND SIT_REG = 'E'", {os})
                 .campo(0)
                 .textoBruto();
        r << QString::number(contar("sis_reg_estorno", "CTRL = 'RMR' AND NR_CTRL = ?", {rmr}));
        return r.join(QLatin1Char('|'));
    };

    estradas::varredura::Achados achados;
    long long n = 91960;
    for (const Estado& estado : estados)
        for (const QString& p : processos) {
            const QString pse = p.section(QLatin1Char('|'), 0, 0);
            const QString nome = p.section(QLatin1Char('|'), 1, 1);
            const QString motivo = p.section(QLatin1Char('|'), 2);
            const QString caso = QStringLiteral("%1 of a unit %2").arg(nome, estado.nome);
            SCOPED_TRACE(caso.toStdString());
            achados.caso();
            const long long rmr = ++n, os = n;
            passoFamilia(QStringLiteral("receber_unidade"), {{"RMR", rmr},
                                                             {"OS", os},
                                                             {"NFE", n + 100000},
                                                             {"CLIENTE", 1601},
                                                             {"PRODUTO", 5501},
                                                             {"VALOR", 900},
                                                             {"CONTA", 19}});
            estado.fazer(rmr, os);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(mensagens.consumido());
            const long long envio = envioDoProtocolo(rmr);
            const QString antes = linhas(rmr, os);

            CaixasConfirmadas caixas;
            definirProvedorMensagens(&caixas);
            clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
            auto& t = static_cast<receiving::DEREC_FRMPSS_RMR&>(*Registro::porNome(QStringLiteral("DEREC_FRMPSS_RMR")));
            clicar(t, QStringLiteral("MNU_ESTORNAR"));
            escolherTexto(t, QStringLiteral("CMBSEL"), nome);
            // the send's reversal is asked of the protocol, the release's of its sending
            digitar(t, QStringLiteral("TXTNUMERO"), QString::number(pse == QLatin1String("9407") ? envio : rmr));
            teclar(t, QStringLiteral("TXTNUMERO"), 13);
            escolherAba(t, QStringLiteral("TABGERAL"), 6);
            bool feito = false;
            if (t.CMBJUSTIFICATIVA->isVisibleTo(&t)) {
                escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), motivo);
                digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("VARREDURA"));
                clicar(t, QStringLiteral("CHKESTORNO"));
                clicar(t, QStringLiteral("BTESTORNAR"));
                for (const CaixaMensagem& c : caixas.vistas) feito = feito || c.texto.contains(QLatin1String("ESTORNADO COM SUCESSO"));
            }
            G_VER.clear();
            clicar(t, QStringLiteral("BTSAIR"));
            definirProvedorMensagens(&mensagens);

            if (!feito) {
                achados.desfecho(QStringLiteral("refused"));
                if (linhas(rmr, os) != antes) achados.falta(QStringLiteral("refused, and wrote all the same"), caso);
                if (caixas.vistas.empty()) achados.falta(QStringLiteral("refused without a word"), caso);
                continue;
            }
            achados.desfecho(QStringLiteral("reversed"));
            const db::Recordset s =
                consultar("SELECT SPS, SIT_REG FROM derec_rmr_posicao WHERE nENVIO = ?", {envio});
            const long long unidade = posicao(os);
            if (s["SIT_REG"].texto() == QLatin1String("E") && s["SPS"].inteiro() != 999 && unidade != s["SPS"].inteiro())
                achados.falta(QStringLiteral("the sending is back in its destination's list at %1 while the unit stands "
                                             "at %2")
                                  .arg(s["SPS"].inteiro())
                                  .arg(unidade),
                              caso);
            if (s["SIT_REG"].texto() != QLatin1String("E") && unidade != 49)
                achados.falta(QStringLiteral("the sending is cancelled while the unit stands at %1").arg(unidade), caso);
        }
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("reversed")), 1u) << "no reversal was ever done";
    EXPECT_EQ(achados.desfechos().count(QStringLiteral("refused")), 1u) << "no reversal was ever refused";
}

}  // namespace
