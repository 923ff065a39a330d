// The refused shipment, walked through the real screens from the main window over the demo
// installation: billing sends the demo customer's two repaired units of its invoice 16003 to
// packing (shipment protocol RMX, process 1220); packing refuses the protocol (set outside this program, played by
// db/familia/recusar_rmx.sql); billing takes it back under "1221-RMX RECUSADO" and sends the units
// again; packing refuses the new protocol too, and billing sends that one again as it stands; at
// last billing reverses that shipment (9236). After every step the protocol's status, its units'
// status and the live billing records of their billed services are read back.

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



    // 1220: the customer, its incoming invoice 16003, every unit of it marked, confirmed and concluded
    // (nothing printed).
    void enviar() { rmx = enviarNotaParaEmbalagem(CLIENTE, QStringLiteral("16003"), 2); }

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
        // the take-back says what it cancelled: the protocol's pre-invoice and its billing record
        const db::Recordset nota = consultar(
            "SELECT S.NR_FISCAL, F.NR_FAT FROM fiscal_arqlf_arqsaida S "
            "JOIN fatlog_fatfiscal F ON F.NR_FISCAL = S.NR_FISCAL AND F.SIT_REG = 'E' WHERE S.RMX = ?",
            {rmx});
        mensagens.esperar(QStringLiteral("PROTOCOLO RMX NR >>>> %1 RECEBIDO - STATUS 915-RMX RECUSADO RECEBIDO - "
                                         "PRENOTA FISCAL NR %2 E SEU FATURAMENTO NR %3 CANCELADOS - UNIDADES DE "
                                         "VOLTA AO STATUS 450-LIBERADO PARA EXPEDIÇÃO PARA UM NOVO ENVIO")
                              .arg(rmx)
                              .arg(nota["NR_FISCAL"].texto(), nota["NR_FAT"].texto()));
        clicar(t, QStringLiteral("BtSalvar"));
        clicar(t, QStringLiteral("BTSAIR"));
    }

    void enviarDeNovo()
    {
        auto& t = decidir(QStringLiteral("RENVIAR RMX "),
                          QStringLiteral("CONFIRMA O REENVIO DO RMX RECUSADO ,RMX-> RMX NR >>>>> "));
        naoImprimirSemImpressoras();
        clicar(t, QStringLiteral("BtSalvar"));
        clicar(t, QStringLiteral("BTSAIR"));
    }

    // The protocol's status and mark, "473 E".
    QString protocolo() const
    {
        const db::Recordset rs = consultar("SELECT SPS, SIT_REG FROM derec_rmx WHERE RMX = ?", {rmx});
        return rs.eof() ? QStringLiteral("none") : rs["SPS"].texto() + QLatin1Char(' ') + rs["SIT_REG"].texto();
    }

    // 9236: the protocol shown on the reversal page (the screen's context menu), its reason and
    // justification, armed and reversed.
    void estornar()
    {
        auto& t = faturamento(QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_ESTORNAR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9236-ESTORNAR RMX"));
        digitar(t, QStringLiteral("TXTRMX"), QString::number(rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ENVIO INDEVIDO"));
        digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("EMBALAGEM RECUSOU DUAS VEZES"));
        clicar(t, QStringLiteral("CHKESTORNO"));
        mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO PROTOCOLO RMX-> NR >>>>> ") + QString::number(rmx) +
                              QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "),
                          SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        clicar(t, QStringLiteral("BTESTORNAR"));
        clicar(t, QStringLiteral("BTSAIR"));
    }

    // The live billing records that carry the units' billed services: one a shipment, none once
    // a shipment is cancelled.
    static long long faturamentos()
    {
        return consultar(
                   "SELECT COUNT(DISTINCT F.NR_FAT) AS N FROM fatlog_arqrelfat_serv S "
                   "JOIN fatlog_fatfiscal_relfat L ON L.IDFat = S.IDFat AND L.SIT_REG = 'E' "
                   "JOIN fatlog_fatfiscal F ON F.NR_FAT = L.NR_FAT AND F.SIT_REG = 'E' "
                   "WHERE S.NR_OS IN (?, ?) AND S.SIT_REG = 'E'",
                   {UNIDADES[0], UNIDADES[1]})["N"]
            .inteiro();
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
        long long faturamentos;  // the live billing records of the units' services
    };
    const Passo estrada[] = {
        {"billing sends the units to packing", [this] { enviar(); }, "470 E", "474 P", 1},
        {"packing refuses the protocol", [this] { recusarNaEmbalagem(); }, "473 E", "474 P", 1},
        // the pre-invoice taken back takes its billing record with it
        {"billing takes the refused protocol back", [this] { receberDeVolta(); }, "915 X", "450 S", 0},
        {"billing sends the units again", [this] { enviar(); }, "470 E", "474 P", 1},
        {"packing refuses the new protocol", [this] { recusarNaEmbalagem(); }, "473 E", "474 P", 1},
        {"billing sends the refused protocol again", [this] { enviarDeNovo(); }, "470 E", "470 P", 1},
        {"billing reverses the shipment", [this] { estornar(); }, "none", "450 S", 0},
    };
    for (const Passo& p : estrada) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        ASSERT_TRUE(mensagens.consumido());
        ASSERT_EQ(protocolo(), p.protocolo);
        EXPECT_EQ(unidades(), p.unidades);
        EXPECT_EQ(faturamentos(), p.faturamentos);
    }
    // the first protocol's billing record kept, cancelled with its pre-invoice
    EXPECT_EQ(consultar("SELECT COUNT(*) AS N FROM fatlog_fatfiscal F JOIN derec_rmx R ON R.RMX = F.RMX "
                        "WHERE R.SPS = 915 AND R.CUS = 1 AND F.SIT_REG = 'X' AND F.SPS = 915")["N"]
                  .inteiro(),
              1);
    // the one taken back stays, cancelled without its units; the one reversed is gone
    EXPECT_EQ(contar("derec_rmx", "CUS = 1 AND DT_EM IS NOT NULL AND SPS = 915 AND RMX > 16011"), 1);
    EXPECT_EQ(contar("derec_rmx_reldados", "RMX = ?", {rmx}), 0);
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
