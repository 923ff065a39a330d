// The demo installation's internal transfers: logged in as the demo user, each department finds
// its transfers waiting in its process's list and opens them.

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RME;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaRmeDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
    }
};

TEST_F(TelaRmeDemo, EachDepartmentFindsAndOpensItsWaitingTransfers)
{
    const struct {
        const char *menu, *processo, *rme, *status;
        QStringList lista;  // the transfers listed, the opened one among them
    } casos[] = {{"MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", "9701", "289", {"9701", "9722", "9727", "9728"}},
                 {"MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", "9702", "350", {"9702", "9711", "9723", "9724", "9725"}},
                 {"MNU_RME_CTRLP", "CP07-RECEBER RME RECUSADO", "9705", "349", {"9705"}},
                 {"MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", "9703", "451", {"9703", "9720", "9721"}},
                 {"MNU_RME_EMBALAGEM", "EB03-INFORMAR VOLUMES DO RME", "9713", "454", {"9713"}},
                 {"MNU_RME_EMBALAGEM", "EB02-LIBERAR RME P/EXPEDIÇÃO", "9704", "497", {"9704", "9714"}},
                 {"MNU_RME_EXPEDICAO", "EX01-RECEBER RME NA EXPEDIÇÃO", "9715", "500", {"9715"}},
                 {"MNU_RME_FERRAMENTARIA", "FE01-RECEBER RME NA FERRAMENTARIA", "9712", "290", {"9712"}},
                 // each department takes back what was refused back to it
                 {"MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", "9716", "438", {"9716"}},
                 {"MNU_RME_ESTOQUE", "EQ04-RECEBER RME RECUSADO", "9717", "120", {"9717"}},
                 {"MNU_RME_EXPEDICAO", "EX04-RECEBER RME RECUSADO", "9718", "648", {"9718"}},
                 {"MNU_RME_FERRAMENTARIA", "FE06-RECEBER RME RECUSADO", "9719", "291", {"9719"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        suporte::clicar(tela<core::ABERTURA>(), c.menu);
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        EXPECT_FALSE(coluna(*t.GRIDDADOS, 2).isEmpty()) << "the workflow of the transfers";
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), c.lista);
        suporte::digitar(t, "TXTNUMERO", c.rme);
        suporte::teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
        EXPECT_EQ(t.LBLSPS->text(), c.status);
        EXPECT_EQ(t.GRIDRELDADOS->Rows() - 1, QString(c.rme) == "9701" ? 2 : 1);
        suporte::clicar(t, "BtSair");
    }
}

// "MARCAR TODOS" stands beside a list whose rows are marked (the sends' units, below): not beside
// the history the screen opens with, an empty list or a receipt's list (a click opens the
// transfer).
TEST_F(TelaRmeDemo, MarkAllIsOfferedOnlyBesideAListToMark)
{
    suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_CTRLQ");
    auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    EXPECT_FALSE(coluna(*t.GRIDDADOS, 2).isEmpty()) << "the workflow of the transfers";
    EXPECT_FALSE(t.visivel("BTMARCAR")) << "the history";
    // (a list of the search page finds nothing to offer first, then the list no transfer)
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    escolherTexto(t, "CMBSEL", QStringLiteral("CQ01-RECEBER RME NO CTRLQ"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.visivel("BTMARCAR")) << "an empty list";
    suporte::clicar(t, "BtSair");
    suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_LABORATORIO");
    auto& l = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    escolherTexto(l, "CMBSEL", QStringLiteral("LB01-RECEBER RME NO LABORATORIO"));
    EXPECT_FALSE(coluna(*l.GRIDDADOS, 0).isEmpty());
    EXPECT_FALSE(l.visivel("BTMARCAR")) << "a receipt's list opens the transfer clicked";
}

// A department that looks at one of its sends and then at its receipt finds the receipt's list
// whole: the type the send preset is no filter the user chose (the type list shows none).
TEST_F(TelaRmeDemo, AReceiptChosenAfterASendListsEveryTransferWaiting)
{
    const struct {
        const char *menu, *envio, *recebimento;
        QStringList lista;
    } casos[] = {{"MNU_RME_LABORATORIO",
                  "LB02-ENVIAR MATERIAL P/CTRLP",
                  "LB01-RECEBER RME NO LABORATORIO",
                  {"9701", "9722", "9727", "9728"}},
                 {"MNU_RME_CTRLP",
                  "CP04-ENVIAR MATERIAL P/LABORATORIO",
                  "CP01-RECEBER RME NO CTRLP",
                  {"9702", "9711", "9723", "9724", "9725"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recebimento);
        suporte::clicar(tela<core::ABERTURA>(), c.menu);
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        // the laboratory's send to production control finds no unit to send in the demo
        if (QString::fromUtf8(c.envio).startsWith("LB"))
            mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.envio));
        ASSERT_FALSE(t.LBLIDtRME->text().isEmpty()) << "the send presets its type";
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.recebimento));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), c.lista);
        EXPECT_EQ(t.CMBTIPO_RME->text(), "");
        suporte::clicar(t, "BtSair");
    }
    EXPECT_TRUE(mensagens.consumido());
}

// The maintenance mode of the pop-up menu (MANUTENÇÃO, "MN01-MANUTENÇÃO RME") shows the reversal
// of the transfer typed, with its own reasons: the demo user reverses a send nobody received.
TEST_F(TelaRmeDemo, TheMaintenanceModeReversesASendWithItsReasons)
{
    suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_LABORATORIO");
    auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    suporte::clicar(t, "MNU_REPARO");
    escolherTexto(t, "CMBSEL", QStringLiteral("MN01-MANUTENÇÃO RME"));
    suporte::digitar(t, "TXTNUMERO", "9712");
    suporte::teclar(t, "TXTNUMERO", 13);
    suporte::escolherAba(t, "TABGERAL", 7);
    EXPECT_EQ(telas_teste::itens(*t.CMBJUSTIFICATIVA),
              (QStringList{"RME ENVIADO EM DUPLICIDADE", "RME LIBERADO INDEVIDAMENTE"}));
    suporte::clicar(t, "CHKESTORNO");
    escolherTexto(t, "CMBJUSTIFICATIVA", "RME LIBERADO INDEVIDAMENTE");
    suporte::digitar(t, "TXTJUSTIFICATIVA", "ENVIADO A FERRAMENTARIA POR ENGANO");
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RME  9712"), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("RME NR >>>> 9712 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 9645 >> "
                                     "301-AGUARDA CTRLP - EVITE ESTORNOS !!!!"));
    suporte::clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());
    const auto log = suporte::consultar("SELECT PSE, CES FROM sis_reg_estorno WHERE CTRL = 'RME' AND NR_CTRL = 9712");
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log["PSE"].texto(), "9441");
    EXPECT_EQ(log["CES"].texto(), "94412");
}

// The opening list (the workflow of the transfers) shows each transfer where its steps left it:
// production control's receipt closes 9702 and takes it off the list, as a reversal does; its
// refusal of 9724 back to the laboratory puts the unit with the transfer, where the laboratory's
// receipt of refused transfers takes both.
TEST_F(TelaRmeDemo, TheOpeningListAndTheUnitsFollowEachStepOfTheirTransfer)
{
    const auto valor = [](const QString& sql) { return suporte::consultar(sql).campo(0).texto(); };
    const auto ctrlp = [](const char* rme, const char* posicao) -> DEREC_FRMPSS_RME& {
        suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_CTRLP");
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        escolherTexto(t, "CMBSEL", "CP01-RECEBER RME NO CTRLP");
        suporte::digitar(t, "TXTNUMERO", rme);
        suporte::teclar(t, "TXTNUMERO", 13);
        suporte::escolherAba(t, "TABGERAL", 6);
        escolherTexto(t, "CMBPOSICAO_LDP", QString::fromUtf8(posicao));
        return t;
    };
    const auto lista = [] {
        suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_LABORATORIO");
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        const QStringList l = coluna(*t.GRIDDADOS, 2);
        suporte::clicar(t, "BtSair");
        return l;
    };
    ASSERT_TRUE(lista().contains("9702"));
    // the unit's availability row names the transfer, as the family's programs write it (the demo
    // closes it)
    suporte::executar("UPDATE os_disponivel SET SIT_REG = 'E' WHERE NR_OS = 9603 AND RME = 9702");

    DEREC_FRMPSS_RME& t = ctrlp("9702", "LIBERADO");
    mensagens.esperar(QStringLiteral("RME NR >>>> 9702 LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO"));
    suporte::clicar(t, "BTLIBERAR");
    suporte::clicar(t, "BtSair");
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '|', PSE) FROM fluxo_trabalho WHERE CTRL = 'RME' AND NR_CTRL = 9702"), "999|0");
    EXPECT_FALSE(lista().contains("9702")) << "a closed transfer waits in no list";
    EXPECT_EQ(valor("SELECT CONCAT(P.SPS, '|', D.SPS, '|', D.RME) FROM os_arquivo_posicao P JOIN os_disponivel D ON "
                    "D.NR_OS = P.NR_OS AND D.SIT_REG = 'E' WHERE P.NR_OS = 9603 AND P.SIT_REG = 'E'"),
              "380|380|0")
        << "the unit's availability goes with it, off the transfer production control closed";

    DEREC_FRMPSS_RME& r = ctrlp("9724", "NÃO CONFORME");
    escolherTexto(r, "CMBRECUSA", r.CMBRECUSA->itemText(0));
    suporte::digitar(r, "TXTOBS_RNCP", "FALTA O LAUDO");
    mensagens.esperar(QStringLiteral("RME NR >>>> 9724 RECUSADO COM SUCESSO - STATUS >> 288-AGUARDA CTRLP RECEBER "
                                     "RECUSA - OS 9657 >> 288-AGUARDA CTRLP RECEBER RECUSA"));
    suporte::clicar(r, "BTRECUSAR");
    suporte::clicar(r, "BtSair");
    EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 9657 AND SIT_REG = 'E'"), "288")
        << "the unit waits with its refused transfer";

    // the laboratory takes it back with a remark; its refusal of another transfer then shows
    // that transfer's refusal alone, with no take-back remark to store or to read as stored
    suporte::clicar(tela<core::ABERTURA>(), "MNU_RME_LABORATORIO");
    auto& l = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    escolherTexto(l, "CMBSEL", "LB06-RECEBER RME RECUSADO");
    suporte::digitar(l, "TXTNUMERO", "9724");
    suporte::teclar(l, "TXTNUMERO", 13);
    suporte::escolherAba(l, "TABGERAL", 4);
    escolherTexto(l, "CMBPOSICAO_PSS_LNCP", "OK-LIBERADO");
    suporte::digitar(l, "TXTOBS_LNCP", "LAUDO JUNTADO");
    mensagens.esperar(QStringLiteral("RME NR >>>> 9724 LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS "
                                     "9657 >> 257-DEVOLVER SEM CONSERTO"));
    suporte::clicar(l, "BTLIBERAR");
    escolherTexto(l, "CMBSEL", "LB01-RECEBER RME NO LABORATORIO");
    suporte::digitar(l, "TXTNUMERO", "9701");
    suporte::teclar(l, "TXTNUMERO", 13);
    suporte::escolherAba(l, "TABGERAL", 6);
    escolherTexto(l, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    ASSERT_EQ(l.TABGERAL->Tab(), 4) << "the refusal's page";
    EXPECT_EQ(l.TXTOBS_LNCP->text(), "");
    EXPECT_EQ(l.CMBPOSICAO_PSS_LNCP->text(), "");
    EXPECT_FALSE(l.TXTOBS_LNCP->isEnabled()) << "the refusal stores no take-back remark";
    EXPECT_FALSE(l.CMBPOSICAO_PSS_LNCP->isEnabled());
    suporte::clicar(l, "BtSair");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaRmeDemo, TheSendingDepartmentsFindTheirMaterial)
{
    const struct {
        const char *menu, *processo;
        QStringList controles;
    } casos[] = {{"MNU_RME_CTRLP", "CP04-ENVIAR MATERIAL P/LABORATORIO", {"9611", "9612", "9642"}},
                 {"MNU_RME_CTRLP", "CP02-ENVIAR MATERIAL P/EXPEDIÇÃO", {"39563", "9641"}},
                 {"MNU_RME_CTRLP", "CP03-ENVIAR MATERIAL P/ESTOQUE", {"9646"}},
                 {"MNU_RME_CTRLP", "CP06-ENVIAR MATERIAL P/FERRAMENTARIA", {"9644"}},
                 {"MNU_RME_CTRLQ", "CQ07-ENVIAR MATERIAL P/LABORATORIO", {"9651"}},
                 {"MNU_RME_CTRLQ", "CQ03-ENVIAR MATERIAL P/ESTOQUE", {"9621", "9622"}},
                 {"MNU_RME_CTRLQ", "CQ05-ENVIAR MATERIAL AUDITADO P/ESTOQUE", {"9621", "9622"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        suporte::clicar(tela<core::ABERTURA>(), c.menu);
        auto& t = static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        QStringList controles = coluna(*t.GRIDDADOS, 7);
        controles.sort();
        EXPECT_EQ(controles, c.controles);
        EXPECT_TRUE(t.visivel("BTMARCAR"));
        suporte::clicar(t, "BtSair");
    }
}

TEST_F(TelaRmeDemo, ANewUserSendsReleasesRefusesAndReversesTransfers)
{
    const auto abrir = [](const char* menu) -> DEREC_FRMPSS_RME& {
        suporte::clicar(tela<core::ABERTURA>(), menu);
        return static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    };
    const auto valor = [](const QString& sql) { return suporte::consultar(sql).campo(0).texto(); };
    // at the demo's own workstation, with its printers
    suporte::janelaPrincipal("1", "0", "1", "DEMO01");

    // production control sends its two units to the laboratory
    DEREC_FRMPSS_RME& p = abrir("MNU_RME_CTRLP");
    suporte::clicar(p, "BTLABORATORIO");
    suporte::clicar(p, "BTMARCAR");
    suporte::clicar(p, "BTCONFIRMAR");
    suporte::escolherAba(p, "TABGERAL", 1);
    escolherTexto(p, "CMBNOME_SETOR", "LAB NOTEBOOK");
    mensagens.esperar(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") +
                          valor("SELECT DEVICE_RELATORIO FROM meridano_computador_printer WHERE cCUMRD = 1") +
                          QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                         "PROTOCOLO RME"),
                      SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
                      RESP_NAO);
    // production control is told the number of its transfer and where it waits
    mensagens.esperar(QStringLiteral("RME NR >>>> ") + suporte::proximaChave("derec_rme") +
                      QStringLiteral(" GRAVADO COM SUCESSO - STATUS >> 289-AGUARDA LABORATORIO RECEBER"));
    suporte::clicar(p, "BTLIBERAR");
    const QString enviada = valor("SELECT MAX(RME) FROM derec_rme");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rme WHERE RME = " + enviada), "289");
    suporte::clicar(p, "BtSair");

    // the laboratory releases it and refuses the one waiting before it
    DEREC_FRMPSS_RME& l = abrir("MNU_RME_LABORATORIO");
    escolherTexto(l, "CMBSEL", "LB01-RECEBER RME NO LABORATORIO");
    EXPECT_EQ(coluna(*l.GRIDDADOS, 0), (QStringList{"9701", "9722", "9727", "9728", enviada}));
    const auto receber = [&](int linha, const char* posicao) {
        suporte::clicarGrade(l, "GRIDDADOS", linha, 0);
        suporte::escolherAba(l, "TABGERAL", 6);
        escolherTexto(l, "CMBPOSICAO_LDP", QString::fromUtf8(posicao));
    };
    receber(5, "LIBERADO");
    mensagens.esperar(QStringLiteral("RME NR >>>> ") + enviada +
                      QStringLiteral(" LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO"));
    suporte::clicar(l, "BTLIBERAR");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rme WHERE RME = " + enviada), "999");
    escolherTexto(l, "CMBSEL", "LB01-RECEBER RME NO LABORATORIO");
    receber(1, "NÃO CONFORME");
    escolherTexto(l, "CMBRECUSA", l.CMBRECUSA->itemText(0));
    suporte::digitar(l, "TXTOBS_RNCP", "FALTA O CABO");
    // refused back to production control, its origin
    mensagens.esperar(QStringLiteral("RME NR >>>> 9701 RECUSADO COM SUCESSO - STATUS >> 349-RME RECUSADO - OS 9601 >> "
                                     "349-RME RECUSADO - OS 9602 >> 349-RME RECUSADO"));
    suporte::clicar(l, "BTRECUSAR");
    EXPECT_EQ(valor("SELECT OBS_RNCP FROM derec_rme_posicao WHERE RME = 9701"), "FALTA O CABO");

    // the released transfer is no longer its sender's to undo: the reversal is refused before its
    // question, naming why, and writes nothing
    const auto estornar = [&](const QString& rme) {
        suporte::clicar(l, "MNU_ESTORNAR");
        escolherTexto(l, "CMBSEL", "ES01-ESTORNAR RME");
        suporte::digitar(l, "TXTNUMERO", rme);
        suporte::teclar(l, "TXTNUMERO", 13);
        suporte::escolherAba(l, "TABGERAL", 7);
        suporte::clicar(l, "CHKESTORNO");
        escolherTexto(l, "CMBJUSTIFICATIVA", "RME ENVIADO EM DUPLICIDADE");
        suporte::digitar(l, "TXTJUSTIFICATIVA", "ENVIO REPETIDO");
    };
    estornar(enviada);
    mensagens.esperar(QStringLiteral("O RME JÁ PASSOU POR UM PASSO DEPOIS DO SEU ENVIO (STATUS 999-PROCESSO FINALIZADO): O ESTORNO SÓ "
                                     "DESFAZ UM ENVIO QUE NINGUÉM RECEBEU, EMBALOU NEM RECUSOU AINDA - O RME SEGUE PELO "
                                     "PASSO QUE O LISTA - NADA FOI GRAVADO"),
                      EXCLAMACAO);
    suporte::clicar(l, "BTESTORNAR");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, SPS) FROM derec_rme WHERE RME = " + enviada), "E999");
    suporte::clicar(l, "BTCANCELAR");

    // production control's send to the tooling shop nobody received yet is reversed: its unit
    // waits again for that send
    estornar(QStringLiteral("9712"));
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RME  9712"), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("RME NR >>>> 9712 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 9645 >> "
                                     "301-AGUARDA CTRLP - EVITE ESTORNOS !!!!"));
    suporte::clicar(l, "BTESTORNAR");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, SPS) FROM derec_rme WHERE RME = 9712"), "X900");
    EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 9645 AND SIT_REG = 'E'"), "301");
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
