// The internal transfer screen worked as a user works it: production control marks units and
// sends them to the laboratory, the laboratory releases or refuses what it receives, production
// control takes back a refusal, a transfer is reversed and reprinted; the code lists of the send
// and of the steps; a failure halfway leaves nothing written and nothing printed.

#include "tela_rme.h"

#include "receiving/efeitos_rme.h"
#include "receiving/estorno_rme.h"
#include "receiving/impressao_rme.h"
#include "receiving/registros_rme.h"

#include "support/outra_estacao.h"

#include "core/passo_guardado.h"

using namespace tela_rme;
using suporte::clicarGrade;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

const QString PROTOCOLO = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
const QString PERGUNTA_PROTOCOLO = QStringLiteral(
    "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA HP_RELATORIO PARA IMPRESSÃO DO "
    "PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RME");

QString valor(const QString& sql, const plataforma::Parametros& valores = {})
{
    const auto rs = consultar(sql, valores);
    return rs.eof() ? QStringLiteral("(none)") : (rs.campo(0).ehNulo() ? QStringLiteral("-") : rs.campo(0).texto());
}

QString posicoes(const QString& ordens)
{
    return valor(
        "SELECT GROUP_CONCAT(CONCAT(NR_OS, ':', SPS) ORDER BY NR_OS) FROM os_arquivo_posicao WHERE NR_OS IN (" +
        ordens + ")");
}

class TelaRmeComandos : public TelaRme {
protected:
    void SetUp() override
    {
        TelaRme::SetUp();
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO) "
            "VALUES (3, 'E', 'ZEBRA_ETIQUETA', 'HP_RELATORIO')");
        impressoras.limpar();
        impressoras.instalar({"HP_RELATORIO", "ZEBRA_ETIQUETA"}, "HP_RELATORIO");
    }

    // Production control's send to the laboratory of its two units waiting for it, confirmed, the
    // sector chosen: the screen stands ready for "Liberar".
    DEREC_FRMPSS_RME& envioConfirmado()
    {
        DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
        clicar(t, "BTLABORATORIO");
        clicarGrade(t, "GRIDDADOS", 1, 3);
        clicarGrade(t, "GRIDDADOS", 2, 3);
        clicar(t, "BTCONFIRMAR");
        suporte::escolherAba(t, "TABGERAL", 1);
        escolherTexto(t, "CMBNOME_SETOR", "LAB NOTEBOOK");
        return t;
    }
};

TEST_F(TelaRmeComandos, ProductionControlMarksItsUnitsAndSendsThemToTheLaboratory)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    // a transfer shown first locks the send's frames
    processo(t, "CP01-RECEBER RME NO CTRLP");
    numero(t, "4104");
    EXPECT_FALSE(t.FRAENVIO_DETALHE->isEnabled());
    clicar(t, "BTCANCELAR");

    clicar(t, "BTLABORATORIO");
    EXPECT_EQ(t.LBLPSE->text(), "209");
    EXPECT_EQ(t.CMBSEL->text(), "CP04-ENVIAR MATERIAL P/LABORATORIO");
    QStringList ordens = coluna(*t.GRIDDADOS, 7);
    ordens.sort();
    ASSERT_EQ(ordens, (QStringList{"7301", "7302"}));

    // the heading marks nothing; two clicks mark and unmark; the button marks and unmarks all
    clicarGrade(t, "GRIDDADOS", 0, 3);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"", ""}));
    clicarGrade(t, "GRIDDADOS", 1, 3);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"SIM", ""}));
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    clicarGrade(t, "GRIDDADOS", 1, 3);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"", ""}));
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    clicar(t, "BTMARCAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"SIM", "SIM"}));
    EXPECT_EQ(t.BTMARCAR->text(), "DESMARCAR TODOS");
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    clicar(t, "BTMARCAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"", ""}));
    EXPECT_EQ(t.BTMARCAR->text(), "MARCAR TODOS");
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    clicarGrade(t, "GRIDDADOS", 2, 3);
    clicarGrade(t, "GRIDDADOS", 1, 3);
    // every row marked by hand: "MARCAR TODOS" leaves them marked and the confirmation offered
    clicar(t, "BTMARCAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"SIM", "SIM"}));
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));

    clicar(t, "BTCONFIRMAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.LBLRME->text(), "Novo");
    EXPECT_EQ(t.LBLFC_DT_HR_EM_RME->text(), AGORA);
    EXPECT_EQ(t.LBLIDtRME->text(), "5");
    EXPECT_EQ(t.CMBTIPO_RME->text(), "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO");
    EXPECT_EQ(t.LBLTIPO_PROTOCOLO->text(), QStringLiteral("28-RME-CTRLE DE PRODUÇÃO-LABORATORIO"));
    EXPECT_EQ(t.CMBDESTINO_PSS->text(), "10-LABORATORIO");
    EXPECT_EQ(t.LBLcDepto->text(), "4");
    EXPECT_EQ(t.CMBNOME_DEPTO->text(), "LABORATORIO");
    EXPECT_FALSE(t.CMBNOME_DEPTO->isEnabled());
    EXPECT_EQ(itens(*t.CMBNOME_SETOR), (QStringList{"LAB DESKTOP", "LAB NOTEBOOK"}));
    EXPECT_EQ(t.CMBTIPO_ENTREGA->text(), "2-ELEVADOR");
    EXPECT_EQ(t.CMBTIPO_ENVIO->text(), "1-NORMAL");
    EXPECT_EQ(t.LBLnENVIO->text(), "NOVO");
    EXPECT_EQ(t.LBLFC_DT_HR_ENVIO->text(), AGORA);
    for (auto* m : {t.FRAPRENOTA_RME, t.FRAENVIO_DETALHE, t.FRADEPTO_SETOR}) EXPECT_TRUE(m->isEnabled());
    QStringList copiadas = coluna(*t.GRIDRELDADOS, 7);
    copiadas.sort();
    EXPECT_EQ(copiadas, (QStringList{"7301", "7302"}));

    suporte::escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBNOME_SETOR", "LAB NOTEBOOK");
    EXPECT_EQ(t.LBLcSetor->text(), "21");
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    mensagens.esperar(PERGUNTA_PROTOCOLO, SIM_NAO, PROTOCOLO, RESP_SIM);
    // production control is told the number of its transfer and where it waits
    mensagens.esperar(QStringLiteral("RME NR >>>> ") + suporte::proximaChave("derec_rme") +
                      QStringLiteral(" GRAVADO COM SUCESSO - STATUS >> 289-AGUARDA LABORATORIO RECEBER"));
    clicar(t, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());

    const QString rme = valor("SELECT MAX(RME) FROM DEREC_RME");
    EXPECT_GT(rme.toLongLong(), 4154);
    EXPECT_EQ(valor("SELECT CONCAT(IDtRME, '|', IDtPSS, '|', SPS, '|', SIT_REG) FROM DEREC_RME WHERE RME = ?", {rme}),
              "5|28|289|E");
    EXPECT_EQ(
        valor("SELECT GROUP_CONCAT(CONCAT(NR_CTRL, ':', SPS) ORDER BY NR_CTRL) FROM DEREC_RME_RELDADOS WHERE RME = ?",
              {rme}),
        "7301:289,7302:289");
    EXPECT_EQ(valor("SELECT CONCAT(dPSS, '|', cDepto, '|', cSetor, '|', CF_EVP, '|', DT_EVP, '|', HR_EVP) "
                    "FROM derec_rme_posicao WHERE RME = ?",
                    {rme}),
              "10|4|21|7|2026-12-17|10:00:00");
    EXPECT_EQ(posicoes("7301, 7302"), "7301:289,7302:289");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_EQ(impressoras.documentos().front().impressora, "HP_RELATORIO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{7}));
}

// A new transfer carries the protocol kind its send gives, or none, and shows the type it is sent
// with: never those of a transfer the screen showed before.
TEST_F(TelaRmeComandos, ANewTransferCarriesOnlyItsSendsProtocolKind)
{
    const struct {
        const char* envio;
        const char* unidade;
        long long sps;  // where the send lists it
        QString idtpss;
        QString tipo;
    } casos[] = {
        {"CP02-ENVIAR MATERIAL P/EXPEDIÇÃO", "7303", 360, QString(), QString()},
        {"CP04-ENVIAR MATERIAL P/LABORATORIO", "7301", 330, QStringLiteral("28"),
         QStringLiteral("28-RME-CTRLE DE PRODUÇÃO-LABORATORIO")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.envio);
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {c.sps, QString::fromLatin1(c.unidade)});
        DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
        processo(t, "CP01-RECEBER RME NO CTRLP");
        numero(t, "4104");
        ASSERT_EQ(t.LBLIDtPSS->text(), "26") << "the transfer shown has a protocol kind of its own";
        clicar(t, "BTCANCELAR");
        processo(t, QString::fromUtf8(c.envio));
        const int linha = int(coluna(*t.GRIDDADOS, 7).indexOf(QString::fromLatin1(c.unidade))) + 1;
        ASSERT_GT(linha, 0) << "the unit is listed";
        clicarGrade(t, "GRIDDADOS", linha, 3);
        clicar(t, "BTCONFIRMAR");
        EXPECT_EQ(t.LBLRME->text(), "Novo");
        EXPECT_EQ(t.LBLIDtPSS->text(), c.idtpss);
        EXPECT_EQ(t.LBLTIPO_PROTOCOLO->text(), c.tipo);
        EXPECT_EQ(t.LBLTIPO_RME->text(), t.CMBTIPO_RME->text()) << "the type shown is the send's";
        clicar(t, "BtSair");
    }
}

TEST_F(TelaRmeComandos, AFailureInTheReleasesEffectsLeavesNothingWrittenAndPrintsNothing)
{
    core::INSTALAR_RELATORIO_ERROS();
    DEREC_FRMPSS_RME& t = envioConfirmado();
    executar(
        "CREATE TRIGGER posicao_presa BEFORE UPDATE ON os_arquivo_posicao FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'posicao presa'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS posicao_presa"); }
    } remover;
    const long long cabecalhos = contar("DEREC_RME"), itens = contar("DEREC_RME_RELDADOS"),
                    posicoesRme = contar("derec_rme_posicao");
    mensagens.esperarRelatorioErro(1, "D-0141-00073", "GRAVAR_OS_ARQUIVO_POSICAO");
    EXPECT_THROW(clicar(t, "BTLIBERAR"), plataforma::ProgramaEncerrado);
    EXPECT_EQ(contar("DEREC_RME"), cabecalhos);
    EXPECT_EQ(contar("DEREC_RME_RELDADOS"), itens);
    EXPECT_EQ(contar("derec_rme_posicao"), posicoesRme);
    EXPECT_EQ(posicoes("7301, 7302"), "7301:330,7302:330");
    EXPECT_TRUE(impressoras.documentos().empty());
}

// Another workstation's send to the laboratory of the units 7301 and 7302, as its screen runs it:
// the units guarded at the status its list found them at, the transfer written, the units moved.
void outraEstacaoEnvia()
{
    receiving::TransferenciaRme t;
    t.PRC = "97601";
    t.PSE = "209";
    t.RME = "Novo";
    t.SPS_NEW = "289";
    t.IDtRME = "5";
    t.IDtPSS = "28";
    t.dPSS = "10";
    t.ORIGEM = receiving::ORIGEM_MATERIAL_RME(t.PRC, t.PSE, t.IDtRME);
    for (const char* os : {"7302", "7301"}) {
        receiving::ItemRme i;
        i.NR_CTRL = os;
        t.itens.push_back(i);
    }
    ASSERT_TRUE(receiving::PASSO_RME(t, [&] {
        const long long rme = receiving::GRAVAR_DEREC_RME(t);
        receiving::GRAVAR_DEREC_RME_RELDADOS(t, rme, true);
        receiving::GRAVAR_DEREC_RME_POSICAO(t, rme, true);
        receiving::TrabalhoRme trabalho;
        receiving::GRAVAR_OS_ARQUIVO_POSICAO({t.PRC, t.PSE, t.IDtRME, t.SPS_NEW, t.itens}, trabalho);
    }));
}

TEST_F(TelaRmeComandos, UnitsAnotherWorkstationSentAfterTheyWereListedAreNotSentTwice)
{
    // the other workstation concludes between this one's list and its "Liberar": already
    // committed, or still writing while this one saves; each way, round after round
    suporte::emRodadas(3, [&](int rodada, bool aoMesmoTempo) {
        executar("UPDATE os_arquivo_posicao SET SPS = 330 WHERE NR_OS IN (7301, 7302)");
        DEREC_FRMPSS_RME& t = envioConfirmado();
        const long long transferencias = contar("DEREC_RME");
        mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(aoMesmoTempo, outraEstacaoEnvia, [&] { clicar(t, "BTLIBERAR"); });
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("DEREC_RME"), transferencias + 1) << "the other workstation's transfer alone";
        EXPECT_EQ(contar("DEREC_RME_RELDADOS", "NR_CTRL = 7301"), rodada * 2 - (aoMesmoTempo ? 0 : 1));
        EXPECT_EQ(contar("DEREC_RME_RELDADOS", "NR_CTRL = 7302"), rodada * 2 - (aoMesmoTempo ? 0 : 1));
        EXPECT_EQ(posicoes("7301, 7302"), "7301:289,7302:289");
        EXPECT_TRUE(impressoras.documentos().empty());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    });
}

TEST_F(TelaRmeComandos, APrintoutFailingAfterTheSaveSaysTheTransferIsSavedAndHowToReprintIt)
{
    core::INSTALAR_RELATORIO_ERROS();
    DEREC_FRMPSS_RME& t = envioConfirmado();
    impressoras.falharEscrita();
    mensagens.esperar(PERGUNTA_PROTOCOLO, SIM_NAO, PROTOCOLO, RESP_SIM);
    const long long proxima = valor("SELECT MAX(RME) + 1 FROM DEREC_RME").toLongLong();
    mensagens.esperar(receiving::MSG_RME_GRAVADO_SEM_IMPRESSAO(QString::number(proxima)), OK_SOMENTE | EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    mensagens.esperarRelatorioErro(1, "Q696029", "RELATORIO_REL_RME_ENVIO");
    EXPECT_THROW(clicar(t, "BTLIBERAR"), plataforma::ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = ?", {proxima}), "289") << "the transfer stays saved";
    EXPECT_EQ(posicoes("7301, 7302"), "7301:289,7302:289");
    EXPECT_TRUE(receiving::MSG_RME_GRAVADO_SEM_IMPRESSAO("9706").contains("RI01-REIMPRIMIR RME"));
}

TEST_F(TelaRmeComandos, TheLaboratoryReleasesWhatItReceives)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "4101");
    clicarGrade(t, "GRIDDADOS", 1, 2);
    EXPECT_EQ(t.LBLRME->text(), "4101");
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
    // the help line tells what the release asks for
    EXPECT_TRUE(t.visivel("LBLAJUDA"));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE A POSIÇÃO NA ABA DESTINO E TECLE LIBERAR"));
    suporte::escolherAba(t, "TABGERAL", 6);
    EXPECT_FALSE(t.visivel("BTLIBERAR"));
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    EXPECT_EQ(t.LBLSIT_LDP->text(), "1");
    // once committed, the release names the transfer and the status it wrote
    mensagens.esperar(QStringLiteral("RME NR >>>> 4101 LIBERADO COM SUCESSO - STATUS >> 999-") +
                      valor("SELECT STATUS FROM ztr_status WHERE SPS = 999"));
    clicar(t, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), "999");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(SPS ORDER BY ITEM) FROM DEREC_RME_RELDADOS WHERE RME = 4101"), "999,999");
    EXPECT_EQ(
        valor("SELECT CONCAT(SIT_LDP, '|', CF_LDP, '|', DT_LDP, '|', HR_LDP) FROM derec_rme_posicao WHERE RME = 4101"),
        "1|7|2026-12-17|10:00:00");
    EXPECT_EQ(posicoes("4301, 4302"), "4301:201,4302:201");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRmeComandos, TheLaboratorysSendNamesTheNewTransferAndItsStatusAfterItsSheet)
{
    // the two units the laboratory repaired, waiting to go to quality control
    executar("UPDATE os_arquivo_posicao SET SPS = 285 WHERE NR_OS IN (7301, 7302)");
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_LABORATORIO");
    processo(t, "LB03-ENVIAR MATERIAL P/CTRLQ");
    QStringList ordens = coluna(*t.GRIDDADOS, 7);
    ordens.sort();
    ASSERT_EQ(ordens, (QStringList{"7301", "7302"}));
    clicar(t, "BTMARCAR");
    clicar(t, "BTCONFIRMAR");
    suporte::escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBNOME_DEPTO", "CTRL PRODUÇÃO");
    escolherTexto(t, "CMBNOME_SETOR", "CTRL PRODUCAO");
    const long long proxima = valor("SELECT MAX(RME) + 1 FROM DEREC_RME").toLongLong();
    mensagens.esperar(PERGUNTA_PROTOCOLO, SIM_NAO, PROTOCOLO, RESP_SIM);
    mensagens.esperar(QStringLiteral("RME NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 439-RME AGUARDA RECEBIMENTO CTRLQ")
                          .arg(proxima));
    clicar(t, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = ?", {proxima}), "439");
    EXPECT_EQ(impressoras.documentos().size(), 1u) << "the sheet before the message";
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRmeComandos, TheLaboratoryRefusesWhatItReceivesWithAReason)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4101");
    suporte::escolherAba(t, "TABGERAL", 6);
    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(t.LBLSIT_LDP->text(), "2");
    EXPECT_EQ(t.TABGERAL->Tab(), 4);
    EXPECT_TRUE(t.visivel("FRARECUSA"));
    EXPECT_FALSE(t.visivel("BTLIBERAR"));
    EXPECT_EQ(t.LBLFC_DT_HR_RNCP->text(), AGORA);
    EXPECT_EQ(itens(*t.CMBRECUSA), (QStringList{"MATERIAL AVARIADO", "MATERIAL DIVERGENTE"}));
    escolherTexto(t, "CMBRECUSA", "MATERIAL AVARIADO");
    digitar(t, "TXTOBS_RNCP", "CAIXA AMASSADA");
    // the refusal says what it wrote
    mensagens.esperar("RME NR >>>> 4101 RECUSADO COM SUCESSO - STATUS >> 349-RME RECUSADO - OS 4301 >> 349-RME "
                      "RECUSADO - OS 4302 >> 349-RME RECUSADO");
    clicar(t, "BTRECUSAR");
    EXPECT_EQ(
        valor("SELECT CONCAT(sRNCP, '|', OBS_RNCP, '|', CF_RNCP, '|', SPS) FROM derec_rme_posicao WHERE RME = 4101"),
        "2|CAIXA AMASSADA|7|349");
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), "349");
    EXPECT_EQ(posicoes("4301, 4302"), "4301:349,4302:349") << "the units wait with their refused transfer";
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// A refusal begun and then left for another position goes with its tab: the reason and remark
// typed for it and its Recusar button are not kept under the release, and a refusal begun again
// starts empty.
TEST_F(TelaRmeComandos, ARefusalLeftForAnotherPositionLeavesNothingBehind)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4101");
    suporte::escolherAba(t, "TABGERAL", 6);
    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    escolherTexto(t, "CMBRECUSA", "MATERIAL AVARIADO");
    digitar(t, "TXTOBS_RNCP", "CAIXA AMASSADA");
    ASSERT_TRUE(t.visivel("BTRECUSAR"));

    suporte::escolherAba(t, "TABGERAL", 6);
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    EXPECT_FALSE(t.TABGERAL->TabVisible(4));
    EXPECT_FALSE(t.visivel("BTRECUSAR")) << "a refusal offered under the release";
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    EXPECT_EQ(t.LBLsRNCP->text(), QString());

    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(t.CMBRECUSA->text(), QString());
    EXPECT_EQ(t.TXTOBS_RNCP->text(), QString());
    EXPECT_FALSE(t.visivel("BTRECUSAR"));
}

TEST_F(TelaRmeComandos, TakingBackAPackagingRefusalAsksFirst)
{
    executar("UPDATE DEREC_RME SET SPS = 349 WHERE RME = 4152");
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    const auto preparar = [&] {
        processo(t, "CP07-RECEBER RME RECUSADO");
        numero(t, "4152");
        EXPECT_EQ(t.LBLSIT_RPP->text(), "2");
        suporte::escolherAba(t, "TABGERAL", 4);
        escolherTexto(t, "CMBPOSICAO_PSS_LNCP", QStringLiteral("NÃO CONFORME"));
        digitar(t, "TXTOBS_LNCP", "DEVOLVIDO");
    };
    const QString pergunta = QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?");
    preparar();
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_NAO);
    clicar(t, "BTLIBERAR");
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '|', IFNULL(SIT_LNCP, '-')) FROM derec_rme_posicao WHERE RME = 4152"), "349|-");
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4152"), "349");
    EXPECT_EQ(posicoes("4353"), "4353:289");
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR") << "the screen stays as it was";

    // taken back, the unit waits again where production control's send of its type (5) lists it,
    // and the take-back says so
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    mensagens.esperar("RME NR >>>> 4152 LIBERADO COM SUCESSO - STATUS >> 301-AGUARDA CTRLP - OS 4353 >> "
                      "330-AGUARDA ENVIO AO LABORATORIO");
    clicar(t, "BTLIBERAR");
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4152"), "301");
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', SIT_LNCP, OBS_LNCP, DT_LNCP IS NOT NULL, HR_LNCP IS NOT NULL) FROM "
                    "derec_rme_posicao WHERE RME = 4152"),
              "2|DEVOLVIDO|1|1");
    EXPECT_EQ(posicoes("4353"), "4353:330");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRmeComandos, AReversalAsksThenCancelsTheTransferAndLogsItsReason)
{
    DEREC_FRMPSS_RME& t = abrir();
    clicar(t, "MNU_ESTORNAR");
    const auto preparar = [&] {
        processo(t, "ES01-ESTORNAR RME");
        numero(t, "4151");
        suporte::escolherAba(t, "TABGERAL", 7);
        EXPECT_FALSE(t.visivel("BTESTORNAR"));
        clicar(t, "CHKESTORNO");
        EXPECT_TRUE(t.visivel("BTESTORNAR"));
        clicar(t, "CHKESTORNO");
        EXPECT_FALSE(t.visivel("BTESTORNAR"));
        clicar(t, "CHKESTORNO");
        // the process's own reasons, picked and never typed; a text another process shares
        // takes this process's code
        EXPECT_EQ(itens(*t.CMBJUSTIFICATIVA),
                  (QStringList{"RME ENVIADO EM DUPLICIDADE", "RME LIBERADO INDEVIDAMENTE"}));
        escolherTexto(t, "CMBJUSTIFICATIVA", "RME ENVIADO EM DUPLICIDADE");
        EXPECT_EQ(t.LBLCES->text(), "4151");
        digitar(t, "CMBJUSTIFICATIVA", "x");
        EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), "RME ENVIADO EM DUPLICIDADE");
        t.TXTJUSTIFICATIVA->clear();
        digitar(t, "TXTJUSTIFICATIVA", "ENVIADO DUAS VEZES");
    };
    const QString pergunta = QStringLiteral("CONFIRMA O ESTORNO DO RME  4151");
    // a stock item on production control's send to the laboratory has no list of production
    // control's to go back to: refused before the question, nothing written
    preparar();
    mensagens.esperar(QStringLiteral("O CTRLE DE PRODUÇÃO NÃO TEM ONDE RECEBER DE VOLTA OS PRODUTOS DO ESTOQUE (IDPROD) "
                                     "DO RME DO TIPO 5: O ESTORNO NÃO TEM ONDE DEVOLVER SUAS UNIDADES - RECEBA-O NO "
                                     "SEU DESTINO - NADA FOI GRAVADO"),
                      EXCLAMACAO);
    clicar(t, "BTESTORNAR");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, '|', SPS) FROM DEREC_RME WHERE RME = 4151"), "E|999");
    executar("UPDATE DEREC_RME_RELDADOS SET SIT_REG = 'X' WHERE RME = 4151 AND CTRL = 'IDPROD'");
    clicar(t, "BTCANCELAR");

    preparar();
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_NAO);
    clicar(t, "BTESTORNAR");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, '|', SPS) FROM DEREC_RME WHERE RME = 4151"), "E|999");
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // the units go back where production control's send to the laboratory lists them (type 5)
    preparar();
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("RME NR >>>> 4151 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 4351 >> "
                                     "330-AGUARDA ENVIO AO LABORATORIO - OS 4352 >> 330-AGUARDA ENVIO AO LABORATORIO - "
                                     "EVITE ESTORNOS !!!!"));
    clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicoes("4351, 4352, 4353"), "4351:330,4352:330,4353:289");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, '|', SPS) FROM DEREC_RME WHERE RME = 4151"), "X|900");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONCAT(SIT_REG, SPS) ORDER BY ITEM) FROM DEREC_RME_RELDADOS WHERE RME = 4151"),
              "X900,X289,X900");
    // its position goes with it
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '|', SIT_REG) FROM derec_rme_posicao WHERE RME = 4151"), "900|X");
    EXPECT_EQ(valor("SELECT CONCAT(PSE, '|', CTRL, '|', NR_CTRL, '|', CES, '|', JUSTIFICATIVA) FROM sis_reg_estorno"),
              "9440|RME|4151|4151|ENVIADO DUAS VEZES");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRmeComandos, TheReprintPrintsTheSheetOfTheTransferShown)
{
    DEREC_FRMPSS_RME& t = abrir();
    clicar(t, "MNU_REIMPRIMIR");
    processo(t, "RI01-REIMPRIMIR RME");
    // the user looks for it among every live transfer first: the list counts all of them
    ASSERT_GT(t.GRIDDADOS->Rows() - 1, 1);
    const QString itens = valor("SELECT COUNT(*) FROM DEREC_RME_RELDADOS WHERE RME = 4101 AND SIT_REG = 'E'");
    const QString quantidade = valor(
        "SELECT CAST(SUM(COALESCE(QTDE, 1)) AS SIGNED) FROM DEREC_RME_RELDADOS WHERE RME = 4101 AND SIT_REG = 'E'");
    ASSERT_NE(t.LBLQTDEITEMS->text(), quantidade) << "the list's total is not the transfer's";
    numero(t, "4101");
    // the transfer's own counts under its items
    EXPECT_EQ(t.LBLITEMS->text(), itens);
    EXPECT_EQ(t.LBLQTDEITEMS->text(), quantidade);
    mensagens.esperar(QStringLiteral("Documento Reimpresso Com Sucesso !!!"));
    clicar(t, "BTREIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_EQ(impressoras.documentos().front().impressora, "HP_RELATORIO");
    QStringList impresso;
    for (const auto& p : impressoras.ultimo().paginas)
        for (int n = 0; n < p.linhas(); ++n) impresso << p.texto(n);
    EXPECT_TRUE(impresso.filter("Total De Items >> ").contains("20:Total De Items >> " + quantidade))
        << impresso.filter("Total De Items").join('\n').toStdString();
}

// One transfer reprinted after another: the second shows and prints its own route (a type-5
// transfer has no fixed route), never the route of the one shown before (type 25).
TEST_F(TelaRmeComandos, ATransferShownAfterAnotherKeepsNothingOfItsRoute)
{
    DEREC_FRMPSS_RME& t = abrir();
    clicar(t, "MNU_REIMPRIMIR");
    processo(t, "RI01-REIMPRIMIR RME");
    numero(t, "4104");
    ASSERT_EQ(t.LBLEMISSOR_DEPTO_SETOR->text(), "Depto .: 4-LABORATORIO INTERNO .:");
    clicar(t, "BTCANCELAR");
    processo(t, "RI01-REIMPRIMIR RME");
    numero(t, "4101");
    for (Rotulo* r : {t.LBLEMISSOR_DEPTO_SETOR, t.LBLPASSAGEM_DEPTO_SETOR, t.LBLDESTINO_DEPTO_SETOR})
        EXPECT_EQ(r->text(), "") << r->objectName().toStdString();
    mensagens.esperar(QStringLiteral("Documento Reimpresso Com Sucesso !!!"));
    clicar(t, "BTREIMPRIMIR");
    QStringList impresso;
    for (const auto& p : impressoras.ultimo().paginas)
        for (int n = 0; n < p.linhas(); ++n) impresso << p.texto(n);
    EXPECT_EQ(impresso.filter("ORIGEM .:"), QStringList{"0:ORIGEM .: "});
}

TEST_F(TelaRmeComandos, TheCodeListsGiveTheirCodesAndTheDestinationItsDepartment)
{
    DEREC_FRMPSS_RME& t = envioConfirmado();
    suporte::escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBTIPO_ENTREGA", "1-EM MÃOS");
    EXPECT_EQ(t.LBLIDtENTREGA->text(), "1");
    escolherTexto(t, "CMBTIPO_ENVIO", "2-URGENTE");
    EXPECT_EQ(t.LBLIDtENVIO->text(), "2");

    // the destinations production control may choose: stock presets its department, the
    // laboratory fixes its own, any other leaves the choice open
    for (const char* d : {"2-CONTROLE PRODUÇÃO", "3-ESTOQUE", "10-LABORATORIO"})
        t.CMBDESTINO_PSS->AddItem(QString::fromUtf8(d));
    const struct {
        const char *destino, *codigo, *depto, *nomeDepto;
        bool fixo;
        QStringList deptos;
    } casos[] = {{"3-ESTOQUE", "3", "12", "ESTOQUE", false, {"ESTOQUE"}},
                 {"2-CONTROLE PRODUÇÃO", "2", "", "", false, {QStringLiteral("CTRL PRODUÇÃO")}},
                 {"10-LABORATORIO", "10", "4", "LABORATORIO", true, {"LABORATORIO"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destino);
        t.BTLIBERAR->hide();
        escolherTexto(t, "CMBDESTINO_PSS", QString::fromUtf8(c.destino));
        EXPECT_EQ(t.LBLdPSS->text(), c.codigo);
        EXPECT_EQ(t.LBLcDepto->text(), c.depto);
        EXPECT_EQ(t.CMBNOME_DEPTO->text(), QString::fromUtf8(c.nomeDepto));
        EXPECT_EQ(t.CMBNOME_DEPTO->isEnabled(), !c.fixo);
        EXPECT_EQ(itens(*t.CMBNOME_DEPTO), c.deptos);
        EXPECT_TRUE(t.LBLcSetor->text().isEmpty());
        EXPECT_TRUE(t.visivel("BTLIBERAR"));
    }
}

TEST_F(TelaRmeComandos, PackagingsPositionOffersTheReleaseOrTheRefusal)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_EMBALAGEM");
    processo(t, "EB01-RECEBER RME NA EMBALAGEM");
    numero(t, "4102");
    suporte::escolherAba(t, "TABGERAL", 5);
    t.CMBPOSICAO_RPP->AddItem("OUTRA");
    const struct {
        const char *posicao, *codigo;
        bool liberar, recusa;
    } casos[] = {{"NÃO CONFORME", "2", false, true}, {"OK-LIBERAR", "1", true, false}, {"OUTRA", "0", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.posicao);
        suporte::escolherAba(t, "TABGERAL", 5);
        escolherTexto(t, "CMBPOSICAO_RPP", QString::fromUtf8(c.posicao));
        EXPECT_EQ(t.LBLSIT_RPP->text(), c.codigo);
        EXPECT_EQ(t.visivel("BTLIBERAR"), c.liberar);
        EXPECT_EQ(abasVisiveis(*t.TABGERAL).contains(4), c.recusa);
        EXPECT_EQ(t.visivel("FRARECUSA"), c.recusa);
    }
    EXPECT_EQ(itens(*t.CMBRECUSA), (QStringList{"MATERIAL AVARIADO", "MATERIAL DIVERGENTE"})) << "kept once loaded";
}

TEST_F(TelaRmeComandos, TheTypeChosenIsASearchFilterAndAShortcutWithoutItsProcessFindsNone)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    escolherTexto(t, "CMBTIPO_RME", "14-IDPROD-MATERIAL DO ESTOQUE");
    EXPECT_EQ(t.LBLIDtRME->text(), "14");
    EXPECT_EQ(t.LBLTIPO_RME->text(), "14-IDPROD-MATERIAL DO ESTOQUE");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BtSair");

    // production control's send to the expedition taken out of the catalogue
    executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 207");
    DEREC_FRMPSS_RME& c = abrir("MNU_RME_CTRLP");
    clicar(c, "BTEXPEDICAO");
    EXPECT_EQ(c.CMBSEL->text(), "SEM PSE");
    EXPECT_EQ(c.LBLPSE->text(), "0");
}

TEST_F(TelaRmeComandos, TheToolingShopTakesBackANonConformingTransferWithTheRemittanceItCameWith)
{
    const struct {
        const char* rme;
        bool desfeita;
    } casos[] = {{"4153", true}, {"4154", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rme);
        DEREC_FRMPSS_RME& t = abrir("MNU_RME_FERRAMENTARIA");
        // the screen as the receipt of a refused transfer of type 4 leaves it
        t.LBLPSE->setText("217");
        t.LBLRME->setText(c.rme);
        t.LBLSPS->setText("500");
        t.LBLIDtRME->setText("4");
        t.CMBRECUSA->setTextValue(QStringLiteral("RECEBER NÃO CONFORME"));
        t.TXTOBS_RNCP->setText("DEVOLVER AO FORNECEDOR");
        t.BTLIBERAR->show();
        if (!c.desfeita) mensagens.esperar(QStringLiteral("NÃO FOI POSSIVEL IDENTIFICAR A REMESSA CTRLEPF DESTE RME"));
        clicar(t, "BTLIBERAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("DEREC_RME", "RME = ?", {c.rme}), c.desfeita ? 0 : 1);
        EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = ?", {c.rme}), c.desfeita ? 0 : 2);
        clicar(t, "BtSair");
    }
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(NR_RMT ORDER BY NR_RMT) FROM OS_CTRLEPF_RMT WHERE NR_RMT > 4900"),
              "4902,4903");
}

TEST_F(TelaRmeComandos, TheListsOfChoicesFollowTheActionWordTheModeAndTheProcess)
{
    DEREC_FRMPSS_RME& t = abrir();
    const QStringList antes{"ANTES"};
    const struct {
        const char *processo, *prc, *pse;
        Combo* DEREC_FRMPSS_RME::*lista;
        QStringList itens;
        bool semTipo = false;  // no type for the send: the type list says so
    } casos[] = {
        // a send lists the types its department may send to its destination
        {"INFORMAR",
         "97601",
         "207",
         &DEREC_FRMPSS_RME::CMBTIPO_RME,
         {QStringLiteral("1-ORDEM DE SERVIÇO-FATURAMENTO")}},
        {"INFORMAR", "97605", "5951", &DEREC_FRMPSS_RME::CMBNOME_SETOR_CSTA, {"LAB DESKTOP", "LAB NOTEBOOK"}, true},
        {"INFORMAR", "97605", "5952", &DEREC_FRMPSS_RME::CMBNOME_SETOR_CSTA, {"CTRL PRODUCAO"}},
        {"INFORMAR", "97602", "216", &DEREC_FRMPSS_RME::CMBTIPO_RME, antes},
        {"SEL",
         "97699",
         "9440",
         &DEREC_FRMPSS_RME::CMBJUSTIFICATIVA,
         {"RME ENVIADO EM DUPLICIDADE", "RME LIBERADO INDEVIDAMENTE"}},
        {"SEL", "97699", "9415", &DEREC_FRMPSS_RME::CMBJUSTIFICATIVA, {}},
        {"SEL", "97602", "213", &DEREC_FRMPSS_RME::CMBPOSICAO_RPP, {QStringLiteral("NÃO CONFORME"), "OK-LIBERAR"}},
        {"SEL", "97602", "213", &DEREC_FRMPSS_RME::CMBPOSICAO_LDP, antes},
        {"CONCLUIR", "97699", "9440", &DEREC_FRMPSS_RME::CMBJUSTIFICATIVA, antes},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " " + c.prc + "/" + c.pse);
        Combo& lista = *(t.*c.lista);
        lista.Clear();
        lista.AddItem("ANTES");
        t.LBLPROCESSO->setText(c.processo);
        t.LBLPRC->setText(c.prc);
        t.LBLPSE->setText(c.pse);
        if (c.semTipo)
            mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
        t.CARREGAR_COMBO();
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(itens(lista), c.itens);
        if (QLatin1String(c.pse) == QLatin1String("5952")) {
            EXPECT_EQ(t.LBLcDepto->text(), "15");
            EXPECT_EQ(t.LBLcDepto_csta->text(), "4");
        }
    }
}

TEST_F(TelaRmeComandos, AReleaseWithoutANextStatusIsRefusedAndKeepsNoneFromBefore)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_EXPEDICAO");
    // the expedition's receipt of a transfer found not conforming has no next status
    t.LBLPSE->setText("217");
    t.LBLRME->setText("4152");
    t.LBLSPS->setText("360");
    t.LBLSPS_NEW->setText("999");
    t.CMBPOSICAO_LDP->setTextValue(QStringLiteral("NÃO CONFORME"));
    t.LBLSIT_LDP->setText("2");
    t.TXTOBS_LDP->setText("CAIXA ABERTA");
    t.BTLIBERAR->show();
    // with no status to go on with the step is refused: a status left from an earlier step is not
    // written, and nothing else is
    const QString posicao =
        valor("SELECT CONCAT_WS('|', SPS, DT_LDP, OBS_LDP) FROM derec_rme_posicao WHERE RME = 4152");
    // a transfer with no department of origin to go back to: the refusal says so, and, since no
    // reversal takes it back either, what to do instead
    mensagens.esperar(
        QStringLiteral("O PROCESSO 217 NÃO TEM PRÓXIMO STATUS PARA UM RME DO TIPO ") +
            (t.LBLIDtRME->text().isEmpty() ? QStringLiteral("?") : t.LBLIDtRME->text()) +
            QStringLiteral(" NESTA POSIÇÃO: O RME NÃO TEM DEPARTAMENTO DE ORIGEM NESTE PROGRAMA PARA ONDE VOLTAR - "
                           "NADA FOI GRAVADO - RECEBA-O NA POSIÇÃO LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA"),
        EXCLAMACAO);
    clicar(t, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4152"), "360");
    EXPECT_EQ(valor("SELECT CONCAT_WS('|', SPS, DT_LDP, OBS_LDP) FROM derec_rme_posicao WHERE RME = 4152"), posicao);
}

// The procedures of the reversal and of the tooling shop's undo.
TEST_F(TelaRmeComandos, TheRemittanceOfATransferIsItsOrdersOneLiveRemittance)
{
    EXPECT_EQ(receiving::REMESSA_CTRLEPF_DA_RME(4153), std::optional<long long>(4901));
    EXPECT_EQ(receiving::REMESSA_CTRLEPF_DA_RME(4154), std::nullopt) << "two remittances";
    EXPECT_EQ(receiving::REMESSA_CTRLEPF_DA_RME(4152), std::nullopt) << "none";

    // a reversed remittance keeps its number on the records, and counts no longer
    suporte::executar("UPDATE OS_CTRLEPF_RMT SET SPS = 900, SIT_REG = 'X' WHERE NR_RMT = 4902");
    EXPECT_EQ(receiving::REMESSA_CTRLEPF_DA_RME(4154), std::optional<long long>(4903));
    suporte::executar("UPDATE OS_CTRLEPF_RMT SET SPS = 900, SIT_REG = 'X' WHERE NR_RMT = 4901");
    EXPECT_EQ(receiving::REMESSA_CTRLEPF_DA_RME(4153), std::nullopt);
}

// The reversal's writers: the items go back only where a status is given for their kind, then
// the header and the items are cancelled.
TEST_F(TelaRmeComandos, AReversalCancelsTheTransferAndMovesOnlyTheItemsGivenAStatus)
{
    const std::vector<receiving::ItemRme> itens{{"", "", "1", "OS", "4351", "", "", ""},
                                                {"", "", "1", "IDPROD", "4353", "", "", ""}};
    receiving::VOLTAR_ITENS_RME({"5", std::nullopt, std::nullopt, std::nullopt, itens});
    EXPECT_EQ(posicoes("4351, 4353"), "4351:289,4353:289") << "no status, nothing moves";
    receiving::VOLTAR_ITENS_RME({"5", 330, std::nullopt, std::nullopt, itens});
    EXPECT_EQ(posicoes("4351, 4353"), "4351:330,4353:289") << "the stock item's key is no order";
    receiving::ESTORNAR_RME("4151");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_REG, '|', SPS) FROM DEREC_RME WHERE RME = 4151"), "X|900");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(CONCAT(SIT_REG, SPS) ORDER BY ITEM) FROM DEREC_RME_RELDADOS WHERE RME = 4151"),
              "X900,X900,X900");
}

}  // namespace
