// The refused shipment, walked through the real screens from the main window over the demo
// installation: billing sends the demo customer's two repaired units of its invoice 16003 to
// packing (shipment protocol RMX, process 1220); packing refuses the protocol (set outside this program, played by
// db/familia/recusar_rmx.sql); billing takes it back under "1221-RMX RECUSADO" and sends the units
// again; packing refuses the new protocol too, and billing sends that one again as it stands.
// After every step the protocol's status and its units' status are read back.

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "billing/etiquetas_rmx.h"
#include "core/ABERTURA.h"
#include "core/telas.h"
#include "telas_programa.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

const QString CLIENTE = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");
constexpr long long UNIDADES[] = {91615, 91616};

class EstradaRecusa : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        janelaPrincipal(QStringLiteral("1"));  // the demo user
    }

    // The shipment billing as the main window's "RMX" opens it, on the process chosen.
    static FATLOG_FRMFATSERV_RMX& faturamento(const QString& processo)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        auto& t = tela<FATLOG_FRMFATSERV_RMX>();
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        return t;
    }

    // The label and protocol questions of a send, answered No (this test's workstation has no
    // printers of its own).
    void naoImprimir()
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                           "INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            SIM_NAO, billing::TITULO_ETIQUETA_RMX, RESP_NAO);
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO RMX"),
            SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), RESP_NAO);
    }

    // 1220: the customer, its incoming invoice 16003, every unit of it marked, confirmed and concluded
    // (nothing printed).
    void enviar()
    {
        auto& t = faturamento(QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), CLIENTE);
        digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16003"));
        sairDoCampo(t);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3) << "the two units are listed for shipping";
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MAOS"));
        esperarRmxConcluido();
        naoImprimir();
        clicar(t, QStringLiteral("BtConcluir"));
        clicar(t, QStringLiteral("BTSAIR"));
        rmx = consultar("SELECT MAX(RMX) AS R FROM derec_rmx WHERE CUS = 1")["R"].inteiro();
    }

    void recusarNaEmbalagem() const { passoFamilia(QStringLiteral("recusar_rmx"), {{QStringLiteral("RMX"), rmx}}); }

    // 1221: the refused protocol typed, the decision, its observation, saved and confirmed.
    FATLOG_FRMFATSERV_RMX& decidir(const QString& decisao, const QString& confirmacao)
    {
        auto& t = faturamento(QStringLiteral("1221-RMX RECUSADO"));
        digitar(t, QStringLiteral("TXTRMX"), QString::number(rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        EXPECT_EQ(t.GRIDRELDADOS->Rows(), 3) << "the protocol's two units";
        escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
        escolherTexto(t, QStringLiteral("CMBRECUSA"), decisao);
        digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("CAIXA DA UNIDADE AMASSADA"));
        mensagens.esperar(
            confirmacao + QString::number(rmx) + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "), SIM_NAO,
            QStringLiteral("ATENÇÃO"), RESP_SIM);
        return t;
    }

    void receberDeVolta()
    {
        auto& t = decidir(QStringLiteral("RECEBER RMX-NÃO CONFORME"),
                          QStringLiteral("CONFIRMA O RECEBIMENTO DO RMX RECUSADO ,A SUA RECUSA PROVOCARA  O ESTORNO DO "
                                         "PROTOCOLO RMX-> RMX NR >>>>> "));
        clicar(t, QStringLiteral("BtSalvar"));
        clicar(t, QStringLiteral("BTSAIR"));
    }

    void enviarDeNovo()
    {
        auto& t = decidir(QStringLiteral("RENVIAR RMX "),
                          QStringLiteral("CONFIRMA O REENVIO DO RMX RECUSADO ,RMX-> RMX NR >>>>> "));
        naoImprimir();
        clicar(t, QStringLiteral("BtSalvar"));
        clicar(t, QStringLiteral("BTSAIR"));
    }

    // The protocol's status and mark, "473 E".
    QString protocolo() const
    {
        const db::Recordset rs = consultar("SELECT SPS, SIT_REG FROM derec_rmx WHERE RMX = ?", {rmx});
        return rs.eof() ? QStringLiteral("none") : rs["SPS"].texto() + QLatin1Char(' ') + rs["SIT_REG"].texto();
    }

    // The units' positions, and whether billing can ship them ("S") or they are on a protocol ("P").
    static QString unidades()
    {
        QStringList r;
        for (const long long os : UNIDADES) {
            const db::Recordset rs = consultar(
                "SELECT P.SPS, D.SRE FROM os_arquivo_posicao P "
                "JOIN os_disponivel D ON D.NR_OS = P.NR_OS WHERE P.NR_OS = ?",
                {os});
            r << rs["SPS"].texto() + QLatin1Char(' ') + rs["SRE"].texto();
        }
        r.removeDuplicates();
        return r.join(QStringLiteral(", "));
    }

    long long rmx = 0;
};

TEST_F(EstradaRecusa, ARefusedShipmentIsTakenBackAndSentAgain)
{
    struct Passo {
        const char* passo;
        std::function<void()> fazer;
        const char* protocolo;  // the protocol's status and mark after the step
        const char* unidades;   // its units' positions and billing marks
    };
    const Passo estrada[] = {
        {"billing sends the units to packing", [this] { enviar(); }, "470 E", "474 P"},
        {"packing refuses the protocol", [this] { recusarNaEmbalagem(); }, "473 E", "474 P"},
        {"billing takes the refused protocol back", [this] { receberDeVolta(); }, "915 X", "450 S"},
        {"billing sends the units again", [this] { enviar(); }, "470 E", "474 P"},
        {"packing refuses the new protocol", [this] { recusarNaEmbalagem(); }, "473 E", "474 P"},
        {"billing sends the refused protocol again", [this] { enviarDeNovo(); }, "470 E", "470 P"},
    };
    for (const Passo& p : estrada) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        ASSERT_TRUE(mensagens.consumido());
        ASSERT_EQ(protocolo(), p.protocolo);
        EXPECT_EQ(unidades(), p.unidades);
    }
    // two protocols: the one taken back, cancelled without its units, and the one sent again
    EXPECT_EQ(contar("derec_rmx", "CUS = 1 AND DT_EM IS NOT NULL AND SPS IN (915, 470) AND RMX > 16011"), 2);
    EXPECT_EQ(contar("derec_rmx_reldados", "RMX = ?", {rmx}), 2);
}

// Packing refuses only a protocol that was sent and not yet settled: one taken back, one already
// refused or one no longer live is refused with a message and keeps its status and its refusal date.
TEST_F(EstradaRecusa, TheRefusalLeavesAProtocolNotAwaitingPackingAsItIs)
{
    rmx = 16010;
    for (const char* estado : {"915 X", "473 E", "470 X"}) {
        SCOPED_TRACE(estado);
        const QStringList e = QString::fromLatin1(estado).split(QLatin1Char(' '));
        executar("UPDATE derec_rmx SET SPS = ?, SIT_REG = ?, DT_RRNC = NULL WHERE RMX = ?", {e[0].toInt(), e[1], rmx});
        EXPECT_TRUE(passoFamiliaRecusado(QStringLiteral("recusar_rmx"), {{QStringLiteral("RMX"), rmx}})
                        .contains(QStringLiteral("is not sent to packing")));
        EXPECT_EQ(protocolo(), estado);
        EXPECT_EQ(contar("derec_rmx", "RMX = ? AND DT_RRNC IS NULL", {rmx}), 1);
    }
}

}  // namespace
