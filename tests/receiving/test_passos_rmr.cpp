// The writers of the receipt protocol steps and the steps the screen tests do not walk: the
// service-order situation of each step, the closing of external-repair records, the release of a
// repair sending, of purchases and goods returns, and the reversal of a protocol.

#include "support/oficina.h"
#include "support/outra_estacao.h"
#include "support/suporte.h"

#include "receiving/itens_rmr.h"
#include "receiving/passos_rmr.h"

#include "core/sessao.h"
#include "platform/passo_codigo.h"


using namespace receiving;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

QString valor(const QString& sql)
{
    const auto rs = consultar(sql);
    return rs.eof() ? QStringLiteral("(none)") : rs.campo(0).texto();
}

QStringList coluna(const QString& sql)
{
    QStringList r;
    for (auto rs = consultar(sql); !rs.eof(); rs.moveNext()) r << rs.campo(0).texto();
    return r;
}

// A sending of the workshop as the screen shows it for a release.
ComandoRmr liberacao(const char* prc, const char* pse, const char* tipo, const char* rmr, const char* envio,
                     const char* sps)
{
    ComandoRmr c;
    c.PRC = prc;
    c.PSE = pse;
    c.IDtRMR = tipo;
    c.RMR = rmr;
    c.nENVIO = envio;
    c.SPS = sps;
    c.SIT_LDP = "1";
    return c;
}

// The reversal of protocol 5001's send (9236) as the screen shows it, at the protocol's status.
ComandoRmr estornoDoEnvio()
{
    ComandoRmr c;
    c.PRC = "97599";
    c.PSE = "9236";
    c.IDtRMR = "1";
    c.RMR = "5001";
    c.SPS = valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001");
    return c;
}

// The item list a sending step's screen loaded for the command: every sector.
FiltroItensRmr listaDo(const ComandoRmr& c)
{
    FiltroItensRmr f;
    f.PSE = c.PSE;
    f.PRC = c.PRC;
    f.IDtRMR = c.IDtRMR;
    f.RMR = c.RMR;
    f.nENVIO = c.nENVIO;
    f.dPSS = c.dPSS;
    f.cSetor = c.cSetor;
    f.nomeSetor = "TODOS";
    return f;
}

using PassosRmr = oficina::Teste;

TEST(PassosRmrRegras, TheServiceOrderSituationOfEachStep)
{
    const struct {
        const char *processo, *pse, *tipo;
        long long sitOs;
    } casos[] = {{"RECUSAR", "185", "1", 1},       {"AT.ESPECIFICO", "185", "1", 16}, {"AT.ESPECIFICO", "189", "2", 6},
                 {"AT.ESPECIFICO", "189", "1", 7}, {"AT.ESPECIFICO", "186", "1", 3},  {"AT.ESPECIFICO", "187", "1", 1},
                 {"AT.ESPECIFICO", "190", "4", 1}, {"ENVIAR", "176", "1", 1}};
    for (const auto& c : casos)
        EXPECT_EQ(SIT_OS_DO_PASSO(c.processo, c.pse, c.tipo), c.sitOs) << c.processo << " " << c.pse << " " << c.tipo;
}

TEST(PassosRmrRegras, OnlyPurchasesAcquisitionsAndMaterialAreSentWithoutMarkedItems)
{
    const struct {
        const char* tipo;
        bool semMarcas;
    } casos[] = {{"5", true},   {"8", true},   {"14", true}, {"1", false}, {"4", false},
                 {"12", false}, {"15", false}, {"", false},  {"05", false}};
    for (const auto& c : casos) EXPECT_EQ(ENVIO_SEM_MARCAS(c.tipo), c.semMarcas) << '"' << c.tipo << '"';
}

TEST_F(PassosRmr, ExternalRepairRecordsCloseByThePaymentOfTheFirstLiveOne)
{
    // the records of trips the fixture holds closed already
    const long long fechados = contar("os_ctrlepf", "SIT_REG = 'F'");
    executar(
        "INSERT INTO os_ctrlepf (NR_OS, SIT_PAG, sREP, SPS, SIT_REG) VALUES (5105, '9', 7, 900, 'E'), "
        "(5105, NULL, NULL, 900, NULL), (5105, '1', 2, 900, 'X'), (5106, '1', NULL, 900, 'E')");
    EXPECT_EQ(ATUALIZAR_STATUS_CTRLEPF(5105), 7);
    EXPECT_EQ(coluna("SELECT CONCAT(SPS, ':', SIT_REG) FROM os_ctrlepf WHERE NR_OS = 5105 ORDER BY NR_CTRLEPF"),
              (QStringList{"953:F", "953:F", "900:X"}));  // the cancelled record keeps its state
    // no repair position: nothing for the status rule, the record closes all the same
    EXPECT_EQ(ATUALIZAR_STATUS_CTRLEPF(5106), std::nullopt);
    EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', SIT_REG) FROM os_ctrlepf WHERE NR_OS = 5106"), "952:F");
    EXPECT_EQ(ATUALIZAR_STATUS_CTRLEPF(5107), std::nullopt);
    EXPECT_EQ(contar("os_ctrlepf", "SIT_REG = 'F'"), fechados + 3);
}

// The dispatch and the remittance of a trip close with its last unit's record, as it does; one of
// them a record of which still travels, or already closed, stays as it stands.
TEST_F(PassosRmr, ATripsDispatchAndRemittanceCloseWithTheRecordOfTheirLastUnit)
{
    executar(
        "INSERT INTO os_ctrlepf (NR_OS, NR_ENVIO, NR_RMT, SIT_PAG, sREP, SPS, SIT_REG) VALUES "
        "(5111, 81, 91, '1', 1, 399, 'E'), (5112, 81, 91, '9', 2, 387, 'E'), (5113, 82, 92, '1', 1, 399, 'E'), "
        "(5114, 82, NULL, '1', 1, 382, 'E')");
    executar(
        "INSERT INTO os_ctrlepf_envio (NR_ENVIO, SPS, NR_RMT, SIT_REG) VALUES (81, 383, 91, 'E'), (82, 383, 92, 'E'), "
        "(83, 952, 93, 'F')");
    executar("INSERT INTO os_ctrlepf_rmt (NR_RMT, SPS, SIT_REG) VALUES (91, 470, 'E'), (92, 470, 'E')");
    const auto viagens = [] {
        return coluna("SELECT CONCAT('E', NR_ENVIO, ':', SPS, SIT_REG) FROM os_ctrlepf_envio WHERE NR_ENVIO IN "
                      "(81, 82, 83) UNION ALL SELECT CONCAT('R', NR_RMT, ':', SPS, SIT_REG) FROM os_ctrlepf_rmt "
                      "WHERE NR_RMT IN (91, 92) ORDER BY 1");
    };
    ATUALIZAR_STATUS_CTRLEPF(5111);
    EXPECT_EQ(viagens(), (QStringList{"E81:383E", "E82:383E", "E83:952F", "R91:470E", "R92:470E"}))
        << "the other unit of the trip is still out";
    ATUALIZAR_STATUS_CTRLEPF(5112);
    EXPECT_EQ(viagens(), (QStringList{"E81:952F", "E82:383E", "E83:952F", "R91:952F", "R92:470E"}));
    // the remittance's last unit is back, while its dispatch still holds a unit not yet remitted
    ATUALIZAR_STATUS_CTRLEPF(5113);
    EXPECT_EQ(viagens(), (QStringList{"E81:952F", "E82:383E", "E83:952F", "R91:952F", "R92:952F"}));
}

TEST_F(PassosRmr, AReleasedRepairTakesTheStatusOfItsRepairPosition)
{
    // sending 3 of the external-repair protocol 5005 (its order 5105), no fiscal document
    executar("INSERT INTO os_ctrlepf (NR_OS, SIT_PAG, sREP, SPS, SIT_REG) VALUES (5105, '9', 7, 900, 'E')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5105, 5005, 299, 0, 'E')");
    executar("INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, SPS, SIT_REG) VALUES (5105, 5005, 48, 'E')");
    const ResultadoRmr r = LIBERAR_ENVIO_RMR(liberacao("97506", "187", "3", "5005", "3", "299"));
    EXPECT_TRUE(r.gravado);
    EXPECT_EQ(r.SPS_NEW, 251);
    EXPECT_EQ(valor("SELECT CONCAT(SIT_LDP, ':', SPS, ':', CF_LDP) FROM derec_rmr_posicao WHERE nENVIO = 3"),
              "1:999:7");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_reldados WHERE nENVIO = 3"), "999");
    EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', SIT_REG) FROM os_ctrlepf WHERE NR_OS = 5105"), "953:F");
    EXPECT_EQ(valor("SELECT CONCAT(SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE NR_OS = 5105"), "1:251");
    EXPECT_EQ(valor("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS = 5105"), "505");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5005"), "299");
}

// A refusal at the destination (its position NÃO CONFORME) sends the sending back to the receiving
// department (30), leaves the protocol where its type waits for a send again and, for the types
// whose units go with the sending, each unit at 30 with it; it says what it wrote, every status
// with its words.
TEST_F(PassosRmr, ARefusalSaysWhatItWroteOnTheSendingTheProtocolAndItsOrders)
{
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 200, 1, 'E')");
    executar("INSERT INTO os_ctrlepf (NR_OS, SIT_PAG, sREP, SPS, SIT_REG) VALUES (5105, '9', 7, 900, 'E')");
    const QString recusado = QStringLiteral(" RECUSADO COM SUCESSO - STATUS >> 30-RMR RECUSADO - RMR NR >>>> ");
    const struct {
        const char *prc, *pse, *tipo, *rmr, *envio, *sps;
        QString mensagem;
        const char* cabecalho;  // the protocol's header after the refusal
        const char* unidade;    // order 5104's position after it
    } casos[] = {
        {"97505", "186", "1", "5001", "1", "200",
         "ENVIO RMR NR >>>> 1" + recusado + "5001 >> 49-AGUARDANDO ENVIO - OS 5104 >> 30-RMR RECUSADO", "49", "30"},
        // a production-control protocol's units stay where the send left them
        {"97505", "186", "7", "5001", "1", "200", "ENVIO RMR NR >>>> 1" + recusado + "5001 >> 36-CTRLP AGUARDANDO ENVIO",
         "36", "200"},
        {"97506", "187", "3", "5005", "3", "299",
         "ENVIO RMR NR >>>> 3" + recusado + "5005 >> 46-CTRLEPF AGUARDA ENVIO CTRLQ", "46", "200"},
        // quality control keeps the purchase it refuses
        {"97504", "189", "5", "5007", "4", "421", "ENVIO RMR NR >>>> 4" + recusado + "5007 >> 440-LIBERADO PELO CTRLQ",
         "440", "200"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " option " << c.pse);
        executar("UPDATE derec_rmr SET IDtRMR = ? WHERE RMR = ?", {QString(c.tipo), QString(c.rmr)});
        executar("UPDATE derec_rmr_posicao SET SPS = ?, SIT_LDP = NULL WHERE nENVIO = ?",
                 {QString(c.sps), QString(c.envio)});
        executar("UPDATE os_arquivo_posicao SET SPS = 200 WHERE NR_OS = 5104");
        ComandoRmr comando = liberacao(c.prc, c.pse, c.tipo, c.rmr, c.envio, c.sps);
        comando.SIT_LDP = "2";
        comando.sRNCP = "1";
        const ResultadoRmr r = RECUSAR_ENVIO_RMR(comando);
        ASSERT_TRUE(r.gravado) << r.recusa.toStdString();
        EXPECT_EQ(MSG_RECUSA_RMR(r, QString(c.envio).toLongLong(), QString(c.rmr).toLongLong()), c.mensagem);
        EXPECT_EQ(valor(QStringLiteral("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = %1").arg(c.envio)), "30");
        EXPECT_EQ(valor(QStringLiteral("SELECT SPS FROM derec_rmr WHERE RMR = %1").arg(c.rmr)), c.cabecalho);
        EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 5104"), c.unidade);
    }
}

TEST_F(PassosRmr, PurchasesAndGoodsReturnsAreReleasedWithoutClosingTheirItems)
{
    const struct {
        const char *prc, *pse, *tipo, *rmr, *envio, *sps, *te, *devmerc;
        const char* cabecalho;  // the protocol header after the release
        const char* compra;     // purchase status of protocol 5007
        const char* devolucao;  // goods return 1 of protocol 5012
        const char* entrada;    // central-stock movement kind ("" none)
    } casos[] = {
        {"97504", "189", "5", "5007", "4", "421", "1", "", "440", "440", "30", ""},
        {"97503", "190", "5", "5007", "4", "421", "1", "", "440", "104", "30", "7"},
        {"97503", "190", "12", "5012", "6", "30", "1", "1", "30", "", "104", "32"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " option " << c.pse);
        executar("UPDATE derec_rmr SET SPS = 421 WHERE RMR = 5007");
        executar("UPDATE derec_rmr SET SPS = 30 WHERE RMR = 5012");
        executar("UPDATE derec_rmr_posicao SET SPS = ? WHERE nENVIO = ?", {QString(c.sps), QString(c.envio)});
        executar("UPDATE compra SET SPS = NULL");
        executar("UPDATE devmerc SET SPS = 30");
        executar("DELETE FROM estoque_central");
        executar("DELETE FROM estoque_central_entrada");
        ComandoRmr comando = liberacao(c.prc, c.pse, c.tipo, c.rmr, c.envio, c.sps);
        comando.TE = c.te;
        comando.nDevMerc = c.devmerc;
        EXPECT_TRUE(LIBERAR_ENVIO_RMR(comando).gravado);
        EXPECT_EQ(valor(QStringLiteral("SELECT SPS FROM derec_rmr WHERE RMR = %1").arg(c.rmr)), c.cabecalho);
        EXPECT_EQ(valor(QStringLiteral("SELECT SPS FROM derec_rmr_reldados WHERE nENVIO = %1").arg(c.envio)), c.sps);
        EXPECT_EQ(valor("SELECT SPS FROM compra WHERE RMR = 5007"), c.compra);
        EXPECT_EQ(valor("SELECT SPS FROM devmerc WHERE nDevMerc = 1"), c.devolucao);
        EXPECT_EQ(coluna("SELECT CONCAT(E.cMIOE, ':', E.NR_CTRL, ':', L.RMR) FROM estoque_central E "
                         "INNER JOIN estoque_central_entrada L ON L.IDestq = E.IDestq"),
                  *c.entrada ? QStringList{QStringLiteral("%1:%2:%3").arg(c.entrada, c.envio, c.rmr)} : QStringList{});
    }
}

TEST_F(PassosRmr, AReleaseTheStockBooksHaveNoStatusForIsRefusedWithNothingWritten)
{
    // the acquisition 5008 sent to production control and released there (the demo's fault: the
    // books' writer has no status for 185, and the error ended the program), and a purchase
    // released by a laboratory
    const struct {
        const char *prc, *pse, *tipo, *rmr, *envio, *sps, *ldp;
    } casos[] = {
        {"97502", "185", "8", "5008", "2", "300", "1"},
        {"97502", "185", "8", "5008", "2", "300", "2"},
        {"97505", "186", "5", "5007", "4", "421", "1"},
    };
    const auto estado = [](const char* rmr, const char* envio) {
        return valor(QStringLiteral("SELECT CONCAT(P.SPS, ':', COALESCE(P.SIT_LDP, '-'), ':', R.SPS, ':', "
                                    "COALESCE((SELECT GROUP_CONCAT(COALESCE(C.SPS, '-')) FROM compra C WHERE C.RMR = "
                                    "R.RMR), '-'), ':', (SELECT COUNT(*) FROM estoque_central)) "
                                    "FROM derec_rmr_posicao P JOIN derec_rmr R ON R.RMR = P.RMR WHERE P.nENVIO = %1")
                         .arg(QLatin1String(envio))) +
               QLatin1Char('|') +
               coluna(QStringLiteral("SELECT COALESCE(SPS, '-') FROM fiscal_arqlf WHERE NR_FISCAL IN (SELECT NR_FISCAL "
                                     "FROM fiscal_arqlf_arqentrada WHERE RMR = %1)")
                          .arg(QLatin1String(rmr)))
                   .join(',');
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " option " << c.pse << " position " << c.ldp);
        const QString antes = estado(c.rmr, c.envio);
        ComandoRmr comando = liberacao(c.prc, c.pse, c.tipo, c.rmr, c.envio, c.sps);
        comando.SIT_LDP = c.ldp;
        comando.TE = "1";
        const ResultadoRmr r = LIBERAR_ENVIO_RMR(comando);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.recusa, QStringLiteral("A LIBERAÇÃO %1 NÃO DÁ STATUS AOS LIVROS DE ESTOQUE NEM À NOTA DE ENTRADA DE "
                                           "UM RMR DO TIPO %2: NADA FOI GRAVADO - RECUSE O ENVIO (Recusar) E ENVIE O "
                                           "RMR AO ESTOQUE (RC02) OU AO CTRL QUALIDADE (RC03), CUJA LIBERAÇÃO DÁ "
                                           "ENTRADA NOS LIVROS")
                                .arg(QLatin1String(c.pse), QLatin1String(c.tipo)));
        EXPECT_EQ(estado(c.rmr, c.envio), antes);
    }
}

TEST_F(PassosRmr, AReversalOfASendCancelsTheSendingAndLogsItsOrders)
{
    // sending 1 took the fourth item of protocol 5001 to the laboratory
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 200, 1, 'E')");
    ComandoRmr c = estornoDoEnvio();
    EXPECT_EQ(RECUSA_ESTORNO_RMR(c), "");
    const ResultadoRmr r = ESTORNAR_RMR(c, "1", "enviado ao setor 'errado'");
    ASSERT_TRUE(r.gravado) << r.recusa.toStdString();
    EXPECT_EQ(valor("SELECT CONCAT(PSE, ':', CTRL, ':', NR_CTRL, ':', CES, ':', CUS, ':', JUSTIFICATIVA) "
                    "FROM sis_reg_estorno"),
              "9236:RMR:5001:1:7:enviado ao setor 'errado'");
    // one detail row per order of the protocol's live items, and the sending cancelled
    EXPECT_EQ(coluna("SELECT CONCAT(TABELA, '.', CAMPO, '=', INFORMACAO) FROM sis_reg_estorno_detalhe "
                     "ORDER BY TABELA, INFORMACAO"),
              (QStringList{"DEREC_RMR_POSICAO.nENVIO=1", "DEREC_RMR_RELDADOS.NR_OS=5101", "DEREC_RMR_RELDADOS.NR_OS=5102",
                           "DEREC_RMR_RELDADOS.NR_OS=5103", "DEREC_RMR_RELDADOS.NR_OS=5104"}));
    EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', SIT_REG) FROM derec_rmr_posicao WHERE nENVIO = 1"), "900:X");
    EXPECT_EQ(coluna("SELECT CONCAT(COALESCE(nENVIO, '-'), ':', SPS) FROM derec_rmr_reldados WHERE RMR = 5001 "
                     "ORDER BY ITEM"),
              (QStringList{"-:49", "-:49", "-:49", "-:49"}));
    EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 5104"), "49");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    EXPECT_EQ(MSG_ESTORNO_RMR(r, 0),
              "ENVIO RMR NR >>>> 1 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 5104 >> 49-AGUARDANDO ENVIO");

    // nothing is left to undo: refused, nothing written
    const long long registros = contar("sis_reg_estorno");
    c.SPS = "49";
    EXPECT_TRUE(RECUSA_ESTORNO_RMR(c).startsWith("O RMR NR 5001 NÃO TEM ENVIO AGUARDANDO O DESTINO"));
    const ResultadoRmr outra = ESTORNAR_RMR(c, "1", "de novo");
    EXPECT_FALSE(outra.gravado);
    EXPECT_TRUE(outra.recusa.startsWith("O RMR NR 5001 NÃO TEM ENVIO AGUARDANDO O DESTINO"));
    EXPECT_EQ(contar("sis_reg_estorno"), registros);
}

TEST_F(PassosRmr, AReversalOfASendIsRefusedWhereItCannotUndoIt)
{
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 201, 1, 'E')");
    ComandoRmr c = estornoDoEnvio();
    // a unit the send moved has moved on since
    EXPECT_EQ(RECUSA_ESTORNO_RMR(c).left(60), QStringLiteral("A OS 5104 DO ENVIO NR 1 JÁ SAIU DO STATUS QUE O ENVIO LHE DE"));
    EXPECT_FALSE(ESTORNAR_RMR(c, "1", "x").gravado);
    // a goods return's send wrote its return and books as well
    c.RMR = "5012";
    c.IDtRMR = "12";
    c.SPS = valor("SELECT SPS FROM derec_rmr WHERE RMR = 5012");
    EXPECT_TRUE(RECUSA_ESTORNO_RMR(c).contains("UM RMR DO TIPO 12 NÃO SE DESFAZ ASSIM"));
    const ResultadoRmr r = ESTORNAR_RMR(c, "2", {});
    EXPECT_FALSE(r.gravado);
    EXPECT_TRUE(r.recusa.contains("RC06-RECEBER RMR RECUSADO"));
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 6"), "30");
}

// The reversal of a laboratory's release (9407) undoes it whole while nothing has acted on its
// units since: the sending and its item back at the laboratory, the unit back where the send left
// it (200, situation 1) and its return ledger back at a received unit's 49. Once a later step
// acted on the unit, or where there is no release to undo, it is refused before anything is written.
TEST_F(PassosRmr, ALaboratoryReleaseIsUndoneWholeOrRefusedOnceItsUnitWentOn)
{
    // sending 1 took the fourth item (order 5104) of protocol 5001 to the laboratory, which
    // released it on 16/12 to the bench's queue
    const auto liberado = [] {
        executar("UPDATE derec_rmr_posicao SET SPS = 999, SIT_LDP = 1, DT_LDP = '2026-12-16', DT_RNCP = NULL "
                 "WHERE nENVIO = 1");
        executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = 1");
        executar("DELETE FROM os_arquivo_posicao WHERE NR_OS = 5104");
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 201, 3, 'E')");
        executar("DELETE FROM fiscal_lfrelretorno WHERE NR_OS = 5104");
        executar("INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, ITEM, SPS, SIT_REG) VALUES (5104, 5001, 4, 505, 'E')");
        for (const char* t :
             {"derec_rme_reldados", "derec_rmx", "derec_rmx_reldados", "os_orca", "osvda", "sis_reg_estorno"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    };
    const auto estado = [] {
        return coluna("SELECT CONCAT('envio:', SPS) FROM derec_rmr_posicao WHERE nENVIO = 1 UNION ALL "
                      "SELECT CONCAT('item:', SPS) FROM derec_rmr_reldados WHERE nENVIO = 1 UNION ALL "
                      "SELECT CONCAT('os:', SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE NR_OS = 5104 UNION ALL "
                      "SELECT CONCAT('livro:', SPS) FROM fiscal_lfrelretorno WHERE NR_OS = 5104 UNION ALL "
                      "SELECT CONCAT('log:', COUNT(*)) FROM sis_reg_estorno")
            .join(QLatin1Char(' '));
    };
    ComandoRmr c;
    c.PRC = "97599";
    c.PSE = "9407";
    c.IDtRMR = "1";
    c.RMR = "5001";
    c.nENVIO = "1";
    c.SPS = "999";

    liberado();
    EXPECT_EQ(RECUSA_ESTORNO_RMR(c), "");
    const ResultadoRmr r = ESTORNAR_RMR(c, "3", "liberado por engano");
    ASSERT_TRUE(r.gravado) << r.recusa.toStdString();
    EXPECT_EQ(estado(), "envio:200 item:200 os:1:200 livro:49 log:1");
    EXPECT_EQ(MSG_ESTORNO_RMR(r, 1), "ENVIO RMR NR >>>> 1 ESTORNADO COM SUCESSO - STATUS >> 200-ENVIADO AO "
                                     "LABORATORIO - OS 5104 >> 200-ENVIADO AO LABORATORIO");

    const QString fim = QStringLiteral(": NADA FOI GRAVADO - O ESTORNO DA LIBERAÇÃO (ES02) SÓ DESFAZ UMA LIBERAÇÃO DO "
                                       "LABORATORIO CUJAS UNIDADES NINGUÉM MOVEU AINDA - ");
    // a later step's record beside the unit, and what is undone first (the refusal's start)
    const auto posterior = [](const char* texto) {
        return QStringLiteral("O ESTORNO DA LIBERAÇÃO (ES02) DA OS 5104 DO ENVIO NR 1 - O ESTORNO SÓ DESFAZ O QUE NENHUM "
                              "PASSO SEGUINTE TOCOU: ") +
               QString::fromUtf8(texto);
    };
    const struct {
        const char* caso;
        const char* depois;  // what a later step (or none) left
        const char* tipo;
        QString recusa;
    } casos[] = {
        {"the bench took the unit on", "UPDATE os_arquivo_posicao SET SPS = 202 WHERE NR_OS = 5104", "1",
         "A OS 5104 DO ENVIO NR 1 JÁ SEGUIU DEPOIS DA LIBERAÇÃO (ESTÁ EM 202" },
        {"a transfer carries the unit",
         "INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, SPS, SIT_REG) VALUES (9701, 1, 'OS', 5104, 451, 'E')",
         "1",
         posterior("A UNIDADE ESTÁ NA TRANSFERÊNCIA RME NR >>>> 9701 - ESTORNE PRIMEIRO A TRANSFERÊNCIA "
                   "(ES01-ESTORNAR RME)")},
        {"a shipment carries the unit",
         "INSERT INTO derec_rmx (RMX, IDtRMX, SPS, SIT_REG) VALUES (700, 1, 470, 'E'); "
         "INSERT INTO derec_rmx_reldados (RMX, ITEM, OS_UTIL, NR_OS, SPS, SIT_REG) VALUES (700, 1, 5104, 5104, 470, 'E')",
         "1",
         posterior("A UNIDADE FOI ENVIADA PARA A EMBALAGEM NO PROTOCOLO RMX NR >>>> 700 (470")},
        {"a budget begun since", "INSERT INTO os_orca (NR_OS, DT_EM, SIT_REG) VALUES (5104, '2026-12-17', 'E')", "1",
         posterior("A UNIDADE JÁ TEM ORÇAMENTO EM 17/12/2026 - ESTORNE PRIMEIRO O ORÇAMENTO DA OS")},
        {"a parts sale begun since",
         "INSERT INTO osvda (OSVDA, NR_OS, DT_EM, SIT_REG) VALUES (88, 5104, '2026-12-16', 'E')", "1",
         posterior("A UNIDADE JÁ TEM A VENDA DE PEÇAS OSVDA NR >>>> 88 EM 16/12/2026 - DEVOLVA PRIMEIRO AS PEÇAS DA "
                   "VENDA")},
        {"the laboratory refused the sending instead",
         "UPDATE derec_rmr_posicao SET SPS = 30, SIT_LDP = 2, DT_RNCP = '2026-12-16' WHERE nENVIO = 1", "1",
         "O ENVIO NR 1 FOI RECUSADO PELO LABORATORIO, NÃO LIBERADO" + fim +
             "O ENVIO RECUSADO VOLTA AO RECEBIMENTO PELA RC06-RECEBER RMR RECUSADO"},
        {"the sending still waits for the laboratory", "UPDATE derec_rmr_posicao SET SPS = 200 WHERE nENVIO = 1", "1",
         "O ENVIO NR 1 AINDA NÃO FOI LIBERADO PELO LABORATORIO" + fim +
             "UM ENVIO QUE AGUARDA O LABORATORIO SE ESTORNA PELA ES01-ESTORNAR ENVIO RMR"},
        // no reversal of this program takes these back: the refusal says so and where each unit
        // goes on
        {"an outside repair's release closed its records", nullptr, "3",
         "NENHUM ESTORNO DESTE PROGRAMA DESFAZ A LIBERAÇÃO DE UM RMR DO TIPO 3 (ELA ENCERROU O CTRLEPF DE SUAS "
         "UNIDADES): NADA FOI GRAVADO - A OS 5104 ESTÁ EM 201-AGUARDANDO TECNICO: A UNIDADE SEGUE PELO PROCESSO >> "
         "LANÇAMENTO TECNICO"},
        {"a release of a type whose send wrote no position", nullptr, "10",
         "NENHUM ESTORNO DESTE PROGRAMA DESFAZ A LIBERAÇÃO DE UM RMR DO TIPO 10: NADA FOI GRAVADO - A OS 5104 ESTÁ EM "
         "201-AGUARDANDO TECNICO: A UNIDADE SEGUE PELO PROCESSO >> LANÇAMENTO TECNICO"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        liberado();
        if (caso.depois)
            for (const QString& comando : QString::fromUtf8(caso.depois).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                executar(comando);
        c.IDtRMR = QString::fromLatin1(caso.tipo);
        c.SPS = valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1");
        const QString antes = estado();
        EXPECT_TRUE(RECUSA_ESTORNO_RMR(c).startsWith(caso.recusa)) << RECUSA_ESTORNO_RMR(c).toStdString();
        const ResultadoRmr recusado = ESTORNAR_RMR(c, "3", "liberado por engano");
        EXPECT_FALSE(recusado.gravado);
        EXPECT_TRUE(recusado.recusa.startsWith(caso.recusa));
        EXPECT_EQ(estado(), antes);
    }
}

// The reversal's log runs under its writers' own codes: a failure of the log row, of the reading
// of the protocol's orders or of a detail row is reported under that writer's code and name, and
// the reversal leaves nothing written.
TEST_F(PassosRmr, AFailureOfTheReversalsLogIsMarkedWithItsWritersCode)
{
    executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
    ComandoRmr c;
    c.PRC = "97599";
    c.PSE = "9407";
    c.IDtRMR = "1";
    c.RMR = "5001";
    c.nENVIO = "1";
    c.SPS = "999";
    const struct {
        const char *caso, *preparar, *desfazer, *codigo, *procedimento;
    } casos[] = {
        {"the log row",
         "CREATE TRIGGER escritor_preso BEFORE INSERT ON sis_reg_estorno FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'",
         "DROP TRIGGER IF EXISTS escritor_preso", "Y-0454-00042", "GRAVAR_SIS_REG_ESTORNO"},
        {"the protocol's orders", "ALTER TABLE derec_rmr_reldados RENAME COLUMN SUBITEM TO SUBITEM_FORA",
         "ALTER TABLE derec_rmr_reldados RENAME COLUMN SUBITEM_FORA TO SUBITEM", "Y-0454-00043", "OBTER_DETALHE"},
        {"a detail row",
         "CREATE TRIGGER escritor_preso BEFORE INSERT ON sis_reg_estorno_detalhe FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'",
         "DROP TRIGGER IF EXISTS escritor_preso", "Y-0454-00044", "GRAVAR_SIS_REG_ESTORNO_DETALHE"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        executar(QString::fromUtf8(caso.preparar));
        struct Desfazer {
            const char* sql;
            ~Desfazer() { executar(QString::fromUtf8(sql)); }
        } desfazer{caso.desfazer};
        std::optional<plataforma::CodigoDoPasso> marca;
        try {
            ESTORNAR_RMR(c, "1", "liberado por engano");
            ADD_FAILURE() << "the reversal did not fail";
        } catch (...) {
            marca = plataforma::retirarCodigoDoPasso();
        }
        EXPECT_EQ(marca ? marca->codigo + QLatin1Char(' ') + marca->procedimento : QStringLiteral("(unmarked)"),
                  QLatin1String(caso.codigo) + QLatin1Char(' ') + QLatin1String(caso.procedimento));
        EXPECT_EQ(contar("sis_reg_estorno"), 0);
        EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "999");
    }
}

TEST_F(PassosRmr, TheSendingRowKeepsWhatWasTypedAndLeavesWhatWasNotGiven)
{
    ComandoRmr c;
    c.RMR = "5002";
    c.IDtENVIO = "1";
    c.dPSS = "10";
    c.QTDE = 2;
    const long long n = GRAVAR_DEREC_RMR_POSICAO(c, "ENVIAR", 200);
    EXPECT_EQ(n, consultar("SELECT MAX(nENVIO) AS N FROM derec_rmr_posicao")["N"].inteiro());
    EXPECT_EQ(valor(QStringLiteral("SELECT CONCAT_WS(':', RMR, COALESCE(IDtENTREGA, '-'), IDtENVIO, dPSS, "
                                   "COALESCE(cSetor, '-'), CF_EVP, COALESCE(OBS_EVP, '-'), QTDE, SPS, SIT_REG) "
                                   "FROM derec_rmr_posicao WHERE nENVIO = %1")
                        .arg(n)),
              "5002:-:1:10:-:7:-:2:200:E");

    // a refusal without a position or a status leaves them; the observation is stored as typed
    c.nENVIO = QString::number(n);
    c.sRNCP = "2";
    c.OBS_RNCP = "d'agua";
    GRAVAR_DEREC_RMR_POSICAO(c, "RECUSAR", std::nullopt);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT CONCAT_WS(':', COALESCE(SIT_LDP, '-'), SPS, sRNCP, CF_RNCP, CF_LDP, "
                             "OBS_RNCP, DT_RNCP, COALESCE(OBS_LDP, '-')) FROM derec_rmr_posicao WHERE nENVIO = %1")
                  .arg(n)),
        "-:200:2:7:7:d'agua:2026-12-17:-");
}

// Two workstations list protocol 5001's three waiting items for the laboratory (176); the other
// sends some of them, committed before this one's send or still writing while it runs. A partial
// send leaves the protocol's header where it was, so only the items tell: a send that marks an
// item another sending took is refused with nothing written, the item named; one whose items
// still wait goes. No item ends in two sendings, no sending without its items, and each unit's
// position is written by the one send that took it (a later step's move stays).
TEST_F(PassosRmr, ASendTakesOnlyTheItemsThatStillWaitAsItsListShowedThem)
{
    const auto listado = [](const QList<long long>& unidades) {
        ComandoRmr c;
        c.PRC = "97501";
        c.PSE = "176";
        c.IDtRMR = "1";
        c.RMR = "5001";
        c.SPS = "49";
        c.dPSS = "10";
        c.cSetor = "21";
        c.IDtENTREGA = "2";
        c.IDtENVIO = "1";
        for (const ItemRmr& i : LISTAR_ITENS_RMR(listaDo(c)))
            if (unidades.contains(i.unidade.toLongLong())) c.marcados.push_back(i.marcado());
        c.QTDE = static_cast<long long>(c.marcados.size());
        return c;
    };
    struct Caso {
        const char* nome;
        QList<long long> outra;  // the units the other workstation sends (none: it sends nothing)
        bool aoMesmoTempo;       // the other still writing while this send runs
        QList<long long> aqui;   // the units this one sends
        long long recusada;      // the unit this send is refused on (0: it goes)
    } casos[] = {
        {"the other sent one of them before", {5101}, false, {5101, 5102}, 5101},
        {"the other is sending one of them meanwhile", {5101}, true, {5101, 5102}, 5101},
        {"the other sent both of them before", {5101, 5102}, false, {5102, 5101}, 5101},
        {"the other sent another item before", {5103}, false, {5101, 5102}, 0},
        {"nothing changed", {}, false, {5101, 5102, 5103}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executar("DELETE FROM derec_rmr_posicao WHERE nENVIO > 7");
        executar("UPDATE derec_rmr_reldados SET nENVIO = NULL, SPS = 49 WHERE RMR = 5001 AND ITEM < 4");
        executar("UPDATE derec_rmr SET SPS = 49 WHERE RMR = 5001");
        executar("DELETE FROM os_arquivo_posicao WHERE RMR = 5001");
        for (long long os : {5101, 5102, 5103})
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (?, 5001, 49, 0, 'E')",
                     {os});
        // both screens listed the items before either sent
        const ComandoRmr daOutra = listado(caso.outra);
        const ComandoRmr deste = listado(caso.aqui);
        ASSERT_EQ(deste.marcados.size(), static_cast<std::size_t>(caso.aqui.size()));

        ResultadoRmr outra, este;
        if (caso.outra.isEmpty()) {
            este = ENVIAR_RMR(deste);
        } else if (caso.aoMesmoTempo) {
            suporte::OutraEstacao estacao([&] { outra = ENVIAR_RMR(daOutra); });
            este = ENVIAR_RMR(deste);
        } else {
            { suporte::OutraEstacao estacao([&] { outra = ENVIAR_RMR(daOutra); }); }
            // the laboratory takes the units on (201) before this send runs
            executar("UPDATE os_arquivo_posicao SET SPS = 201, SIT_OS = 3 WHERE NR_OS IN (SELECT NR_OS FROM "
                     "derec_rmr_reldados WHERE nENVIO = ?)",
                     {outra.nENVIO});
            este = ENVIAR_RMR(deste);
        }
        if (!caso.outra.isEmpty()) ASSERT_TRUE(outra.gravado) << outra.recusa.toStdString();

        EXPECT_EQ(este.gravado, caso.recusada == 0) << este.recusa.toStdString();
        if (caso.recusada) {
            EXPECT_EQ(este.recusa, QStringLiteral("A OS %1 DO RMR NR 5001 JÁ ESTÁ NO ENVIO NR %2 (STATUS >> "
                                                  "200-ENVIADO AO LABORATORIO) DESDE QUE A LISTA FOI CARREGADA "
                                                  "NESTA TELA. NADA FOI GRAVADO: PESQUISE O RMR NOVAMENTE E ENVIE "
                                                  "OS ITENS QUE AINDA AGUARDAM ENVIO")
                                       .arg(caso.recusada)
                                       .arg(outra.nENVIO));
            EXPECT_EQ(este.nENVIO, 0);
        }
        // each unit in the sending that took it, or in none; its position written by that send only
        for (long long os : {5101, 5102, 5103}) {
            SCOPED_TRACE(os);
            const long long envio = caso.outra.contains(os)                     ? outra.nENVIO
                                    : caso.aqui.contains(os) && !caso.recusada ? este.nENVIO
                                                                                : 0;
            EXPECT_EQ(coluna(QStringLiteral("SELECT CONCAT(COALESCE(nENVIO, '-'), ':', SPS) FROM derec_rmr_reldados "
                                            "WHERE NR_OS = %1 AND SIT_REG = 'E'")
                                 .arg(os)),
                      QStringList{envio ? QStringLiteral("%1:200").arg(envio) : QStringLiteral("-:49")});
            const QString posicao = !envio                                              ? "49:0"
                                    : envio == outra.nENVIO && !caso.aoMesmoTempo ? "201:3"
                                                                                  : "200:1";
            EXPECT_EQ(valor(QStringLiteral("SELECT CONCAT(SPS, ':', SIT_OS) FROM os_arquivo_posicao WHERE NR_OS = %1")
                                .arg(os)),
                      posicao);
        }
        // one new sending per send that went, none of them empty
        EXPECT_EQ(contar("derec_rmr_posicao", "nENVIO > 7"), (caso.outra.isEmpty() ? 0 : 1) + (este.gravado ? 1 : 0));
        EXPECT_EQ(contar("derec_rmr_posicao", "nENVIO > 7 AND nENVIO NOT IN (SELECT nENVIO FROM derec_rmr_reldados "
                                              "WHERE nENVIO IS NOT NULL AND SIT_REG = 'E')"),
                  0);
        // the header closes once every item went
        EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"),
                  caso.outra.size() + (este.gravado ? caso.aqui.size() : 0) == 3 ? "999" : "49");
    }
}

// Taking back a refused sending of stock items (goods return 5012, sending 6 at 30, stock item
// 7001) and sending it again takes its items by stock item while they stand as its list showed
// them (the option gives no status of its own: the one listed), in that sending.
TEST_F(PassosRmr, ARefusedSendingSentAgainTakesItsStockItemsOnlyAsListed)
{
    const struct {
        const char* nome;
        const char* depois;  // what happened to the item after the list (empty: nothing)
        const char* recusa;  // the refusal (empty: it goes)
    } casos[] = {
        {"nothing changed", "", ""},
        {"the item moved to another status", "UPDATE derec_rmr_reldados SET SPS = 49 WHERE IDprod = 7001",
         "O IDPROD 7001 DO RMR NR 5012 JÁ ESTÁ NO ENVIO NR 6 (STATUS >> 49-"},
        {"the item left the sending", "UPDATE derec_rmr_reldados SET nENVIO = NULL WHERE IDprod = 7001",
         "O IDPROD 7001 DO RMR NR 5012 JÁ ESTÁ EM 30-"},
        {"the item was cancelled", "UPDATE derec_rmr_reldados SET SIT_REG = 'X' WHERE IDprod = 7001",
         "O IDPROD 7001 JÁ NÃO ESTÁ ENTRE OS ITENS DO RMR NR 5012 DESDE"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executar("DELETE FROM derec_rmr_posicao WHERE nENVIO > 7");
        executar("UPDATE derec_rmr_posicao SET SPS = 30 WHERE nENVIO = 6");
        executar("UPDATE derec_rmr_reldados SET nENVIO = 6, SPS = 30, SIT_REG = 'E' WHERE IDprod = 7001");
        ComandoRmr c;
        c.PRC = "97501";
        c.PSE = "182";
        c.IDtRMR = "12";
        c.RMR = "5012";
        c.nENVIO = "6";
        c.SPS = "30";
        c.SIT_RNCP = "1";
        c.dPSS = valor("SELECT dPSS FROM derec_rmr_posicao WHERE nENVIO = 6");
        for (const ItemRmr& i : LISTAR_ITENS_RMR(listaDo(c))) c.marcados.push_back(i.marcado());
        ASSERT_EQ(c.marcados.size(), 1u);
        c.QTDE = 1;
        if (*caso.depois) executar(caso.depois);
        const ResultadoRmr r = ENVIAR_RMR(c);
        EXPECT_EQ(r.gravado, !*caso.recusa) << r.recusa.toStdString();
        if (*caso.recusa) {
            EXPECT_TRUE(r.recusa.startsWith(QString::fromUtf8(caso.recusa))) << r.recusa.toStdString();
            EXPECT_EQ(contar("derec_rmr_posicao", "nENVIO > 7"), 0);
            EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 6"), "30") << "the taking back too";
        } else {
            ASSERT_GT(r.nENVIO, 7);
            EXPECT_EQ(valor("SELECT nENVIO FROM derec_rmr_reldados WHERE IDprod = 7001"), QString::number(r.nENVIO));
        }
    }
}

TEST(PassosRmrRegras, ARefusedItemIsNamedWithWhereItStandsNow)
{
    const QString fim = QStringLiteral(
        " DESDE QUE A LISTA FOI CARREGADA NESTA TELA. NADA FOI GRAVADO: PESQUISE O RMR NOVAMENTE E ENVIE OS ITENS QUE "
        "AINDA AGUARDAM ENVIO");
    EXPECT_EQ(MSG_ITEM_JA_MOVIDO_RMR("12", "7001", 5012, false, 0, std::nullopt),
              "O IDPROD 7001 JÁ NÃO ESTÁ ENTRE OS ITENS DO RMR NR 5012" + fim);
    EXPECT_EQ(MSG_ITEM_JA_MOVIDO_RMR("1", "5101", 5001, true, 0, std::nullopt),
              "A OS 5101 DO RMR NR 5001 JÁ ESTÁ SEM STATUS" + fim);
}

}  // namespace

namespace {

// The steps a sending's destination takes on it, each as its screen shows it for user 7 (the
// workshop's session, unrestricted): the laboratory's release and refusal of sending 1 (waiting
// at 200) and the reversal of its release (released, 999).
enum class PassoDestino { Liberar, Recusar, Estornar };

ComandoRmr prepararPasso(PassoDestino passo)
{
    executar("DELETE FROM sis_reg_estorno");
    executar("DELETE FROM os_arquivo_posicao WHERE NR_OS = 5104");
    executar("DELETE FROM fiscal_lfrelretorno WHERE NR_OS = 5104");
    executar("INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, ITEM, SPS, SIT_REG) VALUES (5104, 5001, 4, 505, 'E')");
    ComandoRmr c = liberacao("97505", "186", "1", "5001", "1", "200");
    if (passo == PassoDestino::Estornar) {
        for (const char* t : {"derec_rme_reldados", "derec_rmx", "derec_rmx_reldados", "os_orca", "osvda"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        executar("UPDATE derec_rmr_posicao SET SPS = 999, SIT_LDP = 1, DT_LDP = '2026-12-16', DT_RNCP = NULL "
                 "WHERE nENVIO = 1");
        executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = 1");
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 201, 3, 'E')");
        c.PRC = "97599";
        c.PSE = "9407";
        c.SPS = "999";
        return c;
    }
    executar("UPDATE derec_rmr_posicao SET SPS = 200, SIT_LDP = NULL, DT_LDP = NULL, DT_RNCP = NULL WHERE nENVIO = 1");
    executar("UPDATE derec_rmr_reldados SET SPS = 200 WHERE nENVIO = 1");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5104, 5001, 200, 1, 'E')");
    if (passo == PassoDestino::Recusar) {
        c.SIT_LDP = "2";
        c.sRNCP = "1";
    }
    return c;
}

ResultadoRmr executarPasso(PassoDestino passo, const ComandoRmr& c)
{
    switch (passo) {
    case PassoDestino::Liberar: return LIBERAR_ENVIO_RMR(c);
    case PassoDestino::Recusar: return RECUSAR_ENVIO_RMR(c);
    case PassoDestino::Estornar: return ESTORNAR_RMR(c, "3", "liberado por engano");
    }
    return {};
}

QString estadoDoEnvio()
{
    return coluna("SELECT CONCAT('envio:', SPS, ':', COALESCE(CF_LDP, '-')) FROM derec_rmr_posicao WHERE nENVIO = 1 "
                  "UNION ALL SELECT CONCAT('item:', SPS) FROM derec_rmr_reldados WHERE nENVIO = 1 "
                  "UNION ALL SELECT CONCAT('os:', SPS) FROM os_arquivo_posicao WHERE NR_OS = 5104 "
                  "UNION ALL SELECT CONCAT('rmr:', SPS) FROM derec_rmr WHERE RMR = 5001 "
                  "UNION ALL SELECT CONCAT('log:', COUNT(*)) FROM sis_reg_estorno")
        .join(QLatin1Char(' '));
}

}  // namespace

// The release, its refusal and the reversal of a laboratory release each ask the release's
// permission again in the step that writes, from the user's access rows as they stand then: the
// screen's check passed, and another workstation cancelled the user's row, deleted it or replaced
// it by a restricted one before the step wrote (committed first, or still writing while the step
// reads the rows, which it waits for). Each is refused with nothing written; untouched, each writes.
TEST_F(PassosRmr, ADestinationsStepAsksThePermissionAgainAsTheAccessRowsStandWhenItWrites)
{
    const struct {
        const char* nome;
        PassoDestino passo;
        const char* passoNaRecusa;
    } passos[] = {{"release", PassoDestino::Liberar, "A LIBERAÇÃO DO ENVIO NR 1"},
                  {"refusal", PassoDestino::Recusar, "A RECUSA DO ENVIO NR 1"},
                  {"reversal of the release", PassoDestino::Estornar,
                   "O ESTORNO DA LIBERAÇÃO (ES02) PEDE A PERMISSÃO DE QUEM LIBERA O ENVIO"}};
    const QString SEM = QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
    const struct {
        const char* nome;
        const char* mudanca;  // another workstation's change of user 7's access rows
        QString recusa;
    } mudancas[] = {
        {"cancelled", "UPDATE sisini_acesso SET SIT_REG = 'X' WHERE CUS = 7", MSG_ACESSO_RMR_FORA_DE_VIGOR},
        {"deleted", "DELETE FROM sisini_acesso WHERE CUS = 7", MSG_ACESSO_RMR_FORA_DE_VIGOR},
        {"replaced by a restricted row",
         "UPDATE sisini_acesso SET SIT_REG = 'X' WHERE CUS = 7; INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, "
         "P_LRMR, N_SUP, SIT_REG) VALUES (7, 7, 'RESTRITO', 'N', 'N', 'E')",
         SEM},
        {"a restricted row added beside",
         "INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES (7, 7, 'RESTRITO', 'N', "
         "'N', 'E')",
         SEM},
    };
    const auto restaurar = [] {
        executar("DELETE FROM sisini_acesso WHERE CUS = 7");
        executar("INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES (7, 7, 'TOTAL', "
                 "'S', 'S', 'E')");
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.nome);
        for (const auto& m : mudancas) {
            for (const bool aoMesmoTempo : {false, true}) {
                SCOPED_TRACE(testing::Message() << m.nome << (aoMesmoTempo ? " at the same moment" : " before"));
                restaurar();
                const ComandoRmr c = prepararPasso(p.passo);
                // the screen's check, as the rows stood when the user pressed the button
                if (p.passo == PassoDestino::Estornar) ASSERT_EQ(RECUSA_ESTORNO_RMR(c), "");
                QString setor;
                ASSERT_EQ(VERIFICAR_ACESSO_LIBERACAO_RMR(7, "LAB NOTEBOOK", setor), "");
                const QString antes = estadoDoEnvio();
                ResultadoRmr r;
                suporte::aoRedor(
                    aoMesmoTempo,
                    [&] {
                        for (const QString& sql : QString::fromUtf8(m.mudanca).split(QStringLiteral("; ")))
                            executar(sql);
                    },
                    [&] { r = executarPasso(p.passo, c); });
                EXPECT_FALSE(r.gravado);
                EXPECT_EQ(r.recusa, m.recusa + " - " + p.passoNaRecusa + ": NADA FOI GRAVADO");
                EXPECT_EQ(estadoDoEnvio(), antes);
            }
        }
        restaurar();
        const ComandoRmr c = prepararPasso(p.passo);
        const ResultadoRmr r = executarPasso(p.passo, c);
        EXPECT_TRUE(r.gravado) << r.recusa.toStdString();
    }
    restaurar();
}

// A user refused the release cannot reverse it either: the reversal of a laboratory release (9407)
// is refused before it is confirmed and in its writer, with each refusal of the release.
TEST_F(PassosRmr, TheReversalOfAReleaseRefusesWhomTheReleaseRefuses)
{
    // beside the workshop's users: 3 restricted with the right, employee of sector 8 (not the
    // laboratory's 21); 40 restricted with the right, employee of the laboratory's sector; 41 only a
    // cancelled unrestricted row
    executar("INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES "
             "(40, 40, 'RESTRITO', 'S', 'N', 'E'), (41, 41, 'TOTAL', 'S', 'S', 'X')");
    executar("INSERT INTO sis_funcionario (CF, NOME_FUNCIONARIO, SETOR) VALUES (40, 'QUARENTA', '21'), "
             "(41, 'QUARENTA E UM', '21')");
    const QString SEM = QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
    const QString DEPARTAMENTO = QStringLiteral("USUARIO NÃO TEM A PERMISSÃO PARA LIBERAR RMR - DESTE DEPARTAMENTO");
    const QString passo = QStringLiteral(" - O ESTORNO DA LIBERAÇÃO (ES02) PEDE A PERMISSÃO DE QUEM LIBERA O ENVIO: "
                                         "NADA FOI GRAVADO");
    const struct {
        const char* quem;
        long long cus;
        QString recusa;  // "" : the reversal runs
    } casos[] = {
        {"restricted without the right", 2, SEM + passo},
        {"restricted, another sector's employee", 3, DEPARTAMENTO + passo},
        {"restricted, the laboratory's employee", 40, ""},
        {"only a cancelled row", 41, MSG_ACESSO_RMR_FORA_DE_VIGOR + passo},
        {"no access row at all", 42, MSG_ACESSO_RMR_FORA_DE_VIGOR + passo},
        {"unrestricted", 1, ""},
    };
    const core::Sessao oficina = core::SESSAO();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.quem);
        core::Sessao sessao = oficina;
        sessao.CUS = QString::number(caso.cus);
        core::DEFINIR_SESSAO(sessao);
        const ComandoRmr c = prepararPasso(PassoDestino::Estornar);
        const QString antes = estadoDoEnvio();
        EXPECT_EQ(RECUSA_ESTORNO_RMR(c), caso.recusa);
        const ResultadoRmr r = ESTORNAR_RMR(c, "3", "liberado por engano");
        EXPECT_EQ(r.recusa, caso.recusa);
        EXPECT_EQ(r.gravado, caso.recusa.isEmpty());
        if (!caso.recusa.isEmpty()) EXPECT_EQ(estadoDoEnvio(), antes);
    }
    core::DEFINIR_SESSAO(oficina);
}
