// The reversal of a receipt protocol's sending, walked through the real screens from the main
// window over the demo installation: the receiving program registers a unit, the receiving desk
// sends its protocol to the laboratory by mistake and reverses the send (RMR › ESTORNAR ›
// "ES01-ESTORNAR ENVIO RMR"): the sending is cancelled, the protocol, its item and the unit wait
// to be sent again, and the log names the unit and the sending. The desk sends it again and the
// laboratory releases it to the bench. Once released, the send is no longer the desk's to undo:
// the same reversal is refused, naming the reversal of the release, and writes nothing.

#include "receiving/DEREC_FRMPSS_RMR.h"
#include "core/ABERTURA.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

constexpr long long RMR = 91951;
constexpr long long OS = 91951;

class EstradaEstornoEnvio : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        entrarComoDemo();
        passoFamilia(QStringLiteral("receber_unidade"), {{"RMR", RMR},
                                                         {"OS", OS},
                                                         {"NFE", 16051},
                                                         {"CLIENTE", 1601},
                                                         {"PRODUTO", 5501},
                                                         {"VALOR", 900},
                                                         {"CONTA", 19}});
    }

    // RMR, its right-click "ESTORNAR", the send's reversal, the protocol typed, a reason and the
    // justification, the acknowledgement ticked and "Estornar"; the question answered Yes.
    receiving::DEREC_FRMPSS_RMR& estornarEnvio()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
        auto& t =
            static_cast<receiving::DEREC_FRMPSS_RMR&>(*Registro::porNome(QStringLiteral("DEREC_FRMPSS_RMR")));
        clicar(t, QStringLiteral("MNU_ESTORNAR"));
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ES01-ESTORNAR ENVIO RMR"));
        digitar(t, QStringLiteral("TXTNUMERO"), QString::number(RMR));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), 6);  // the reversal's page
        escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ENVIO INDEVIDO"));
        digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("enviado ao laboratorio por engano"));
        clicar(t, QStringLiteral("CHKESTORNO"));
        return t;
    }

    static long long estornos() { return contar("sis_reg_estorno", "CTRL = 'RMR' AND NR_CTRL = ?", {RMR}); }
};

TEST_F(EstradaEstornoEnvio, ASendReversedWaitsToBeSentAgainAndGoesOnToTheBench)
{
    enviarAoLaboratorio(RMR);
    ASSERT_FALSE(HasFatalFailure());
    const long long envio = envioDoProtocolo(RMR);
    ASSERT_EQ(posicao(OS), 200);

    {
        SCOPED_TRACE("the receiving desk reverses the send");
        auto& t = estornarEnvio();
        mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RMR ? "), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> %1 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS "
                                         "%2 >> 49-AGUARDANDO ENVIO")
                              .arg(envio)
                              .arg(OS));
        clicar(t, QStringLiteral("BTESTORNAR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        clicar(t, QStringLiteral("BTSAIR"));
    }
    const db::Recordset sending = consultar("SELECT SPS, SIT_REG FROM derec_rmr_posicao WHERE nENVIO = ?", {envio});
    EXPECT_EQ(sending["SPS"].inteiro(), 900);
    EXPECT_EQ(sending["SIT_REG"].texto(), "X");
    const db::Recordset item = consultar("SELECT nENVIO, SPS FROM derec_rmr_reldados WHERE RMR = ? AND NR_OS = ?",
                                         {RMR, OS});
    EXPECT_TRUE(item["nENVIO"].ehNulo()) << "the item no longer travels with the cancelled sending";
    EXPECT_EQ(item["SPS"].inteiro(), 49);
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr WHERE RMR = ?", {RMR})["SPS"].inteiro(), 49);
    EXPECT_EQ(posicao(OS), 49);
    // the log: the reason, the justification, one detail row for the unit and one for the sending
    const db::Recordset log =
        consultar("SELECT NR_REGEST, PSE, CES, JUSTIFICATIVA FROM sis_reg_estorno WHERE CTRL = 'RMR' AND NR_CTRL = ?",
                  {RMR});
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["PSE"].inteiro(), 9236);
    EXPECT_EQ(log["CES"].inteiro(), 1);
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "ENVIADO AO LABORATORIO POR ENGANO");
    QStringList detalhes;
    for (db::Recordset d = consultar("SELECT TABELA, CAMPO, INFORMACAO FROM sis_reg_estorno_detalhe WHERE NR_REGEST = ? "
                                     "ORDER BY TABELA, CAMPO",
                                     {log["NR_REGEST"]});
         !d.eof(); d.moveNext())
        detalhes << d["TABELA"].texto() + "." + d["CAMPO"].texto() + "=" + d["INFORMACAO"].texto();
    EXPECT_EQ(detalhes, (QStringList{QStringLiteral("DEREC_RMR_POSICAO.nENVIO=%1").arg(envio),
                                     QStringLiteral("DEREC_RMR_RELDADOS.NR_OS=%1").arg(OS)}));

    {
        SCOPED_TRACE("the desk sends it again and the laboratory releases it to the bench");
        enviarAoLaboratorio(RMR);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(envioDoProtocolo(RMR), envio) << "a new sending";
        EXPECT_EQ(posicao(OS), 200);
        liberarParaBancada(RMR, OS);
        EXPECT_EQ(posicao(OS), 201);
    }
}

TEST_F(EstradaEstornoEnvio, ASendTheLaboratoryReleasedIsNotTheDesksToReverse)
{
    enviarAoLaboratorio(RMR);
    liberarParaBancada(RMR, OS);
    ASSERT_FALSE(HasFatalFailure());
    const long long envio = envioDoProtocolo(RMR);
    auto& t = estornarEnvio();
    mensagens.esperar(QStringLiteral("O RMR NR %1 NÃO TEM ENVIO AGUARDANDO O DESTINO: O ESTORNO DO ENVIO (ES01) DESFAZ "
                                     "UM ENVIO QUE O DESTINO AINDA NÃO LIBEROU NEM RECUSOU. NADA FOI GRAVADO - UMA "
                                     "LIBERAÇÃO DO LABORATORIO SE ESTORNA PELA ES02-ESTORNAR LIBERACAO LABORATORIO")
                          .arg(RMR),
                      EXCLAMACAO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(estornos(), 0);
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envio})["SPS"].inteiro(), 999);
    EXPECT_EQ(posicao(OS), 201);
    clicar(t, QStringLiteral("BTSAIR"));
}

}  // namespace
