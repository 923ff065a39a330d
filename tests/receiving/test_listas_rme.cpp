// What the internal transfer screen lists and shows: the transfers waiting for a process, the
// items of a transfer, the workflow history, and the display of a stored transfer.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/exibicao_rme.h"
#include "receiving/listas_rme.h"

using namespace receiving;
using suporte::executar;

namespace {

QStringList coluna(const std::vector<LinhaNumerada>& linhas, int c)
{
    QStringList r;
    for (const LinhaNumerada& l : linhas) r << l.celulas().value(c);
    return r;
}

using ListasRme = oficina::Teste;

TEST(ListasRmeRegras, TheStatusesEachModesProcessListsAt)
{
    using S = std::vector<long long>;
    const struct {
        const char *prc, *pse;
        S sps;  // none: every live transfer
    } casos[] = {{"97601", "206", {350}},
                 {"97601", "0206", {350}},
                 {"97601", "212", {349}},
                 {"97601", "209", {}},
                 {"97602", "213", {451}},
                 {"97602", "216", {498}},
                 {"97602", "", {}},
                 // packing tells the volumes of what it received, and forwards what it told
                 {"97602", "215", {454, 459}},
                 {"97602", "214", {497, 499}},
                 {"97604", "799", {125}},
                 {"97604", "801", {125}},
                 {"97604", "221", {144}},
                 {"97605", "5950", {439}},
                 {"97606", "225", {289}},
                 {"97606", "0225", {}},
                 {"97606", "230", {288}},
                 // the expedition and the tooling shop receive what was sent to them
                 {"97603", "217", {500}},
                 {"97607", "1541", {290}},
                 // each department takes back what was refused back to it
                 {"97603", "220", {648}},
                 {"97604", "224", {120}},
                 {"97605", "5959", {438}},
                 {"97607", "1546", {291}},
                 {"97699", "225", {}},
                 {"97699", "9440", {}}};
    for (const auto& c : casos) EXPECT_EQ(STATUS_LISTA_RME(c.prc, c.pse), c.sps) << c.prc << " " << c.pse;
}

// Each send goes to the destination of its process; the laboratory's sends to production
// control and quality control's to several departments as the department chosen says.
TEST(ListasRmeRegras, TheDestinationEachSendGoesTo)
{
    const struct {
        const char *prc, *pse;
        std::optional<long long> dPSS;
    } casos[] = {{"97601", "207", 6},   {"97601", "208", 3},  {"97601", "209", 10},
                 {"97601", "210", 4},   {"97601", "211", 11}, {"97601", "206", {}},
                 {"97605", "5956", 10}, {"97606", "226", 2},  {"97602", "214", {}}};
    for (const auto& c : casos) EXPECT_EQ(DESTINO_ENVIO_RME(c.prc, c.pse), c.dPSS) << c.prc << " " << c.pse;
}

TEST_F(ListasRme, TheTransfersWaitingForTheProcessWithTheirStamps)
{
    ListaRme lista = LISTAR_RME("97606", "225", "");
    ASSERT_EQ(coluna(lista.linhas, 0), (QStringList{"4101", "4103"})) << "the reversed 4105 is not listed";
    EXPECT_EQ(lista.linhas[0].celulas(),
              (QStringList{"4101", "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO", QStringLiteral("CTRLE PRODUÇÃO"),
                           "", "2", "2-ELEVADOR", "10-LABORATORIO", "TECNICO SETE - 15/12/2026 - 09:00:00", "", ""}));
    EXPECT_EQ(lista.total, plataforma::Decimal(3));

    executar(
        "UPDATE DEREC_RME_POSICAO SET CF_RPP = 8, DT_RPP = '2026-12-15', HR_RPP = '10:00:00', CF_EPP = 99, "
        "DT_EPP = '2026-12-15', HR_EPP = '11:00:00' WHERE RME = 4101");
    executar("UPDATE DEREC_RME SET QTDE = NULL WHERE RME = 4103");
    lista = LISTAR_RME("97606", "225", "");
    EXPECT_EQ(lista.linhas[0].celulas().mid(7),
              (QStringList{"TECNICO SETE - 15/12/2026 - 09:00:00", "TECNICO OITO - 15/12/2026 - 10:00:00 - ",
                           " - 15/12/2026 - 11:00:00 - "}));
    EXPECT_EQ(lista.linhas[1].celulas()[4], "0");
    EXPECT_EQ(lista.total, plataforma::Decimal(2));

    EXPECT_EQ(coluna(LISTAR_RME("97606", "225", "14").linhas, 0), QStringList{"4103"});
    EXPECT_TRUE(LISTAR_RME("97606", "225", "X").linhas.empty()) << "a type that is no number matches nothing";
    EXPECT_EQ(coluna(LISTAR_RME("97601", "206", "").linhas, 0), QStringList{"4104"});
    EXPECT_TRUE(coluna(LISTAR_RME("97699", "9440", "").linhas, 0).contains("4106")) << "every live transfer";
    EXPECT_EQ(coluna(LISTAR_RME("97603", "217", "").linhas, 0), (QStringList{"4002", "4153", "4154"}))
        << "what packing forwarded, at 500";
    executar("UPDATE DEREC_RME SET SPS = 499 WHERE RME = 4102");
    EXPECT_EQ(coluna(LISTAR_RME("97602", "214", "").linhas, 0), QStringList{"4102"}) << "packing told its volumes";
}

TEST_F(ListasRme, TheItemsOfATransferInTheGridsColumns)
{
    executar(
        "UPDATE DEREC_RME_RELDADOS SET IDtRS = 1, CRS = 100, cSetor = 21, CCSP = 19, SERIAL_CLIENTE = 'SC-4302', "
        "NR_DF = 55 WHERE RME = 4101 AND ITEM = 2");
    const auto itens = LISTAR_ITENS_RME(oficina::RME_LABORATORIO);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].celulas(19), (QStringList{"1", "10", "PN-T1", "PLACA DE SERVICO T1", "PN-T1", "1", "OS", "4301",
                                                 "SN-4301", "P004301", "", "", "", "", "", "", "", "", "289"}));
    EXPECT_EQ(itens[1].celulas(19).mid(10),
              (QStringList{"SC-4302", "", "21", "", "55", "CLIENTE", "CLIENTE CEM LTDA", "19", "289"}));
    EXPECT_TRUE(LISTAR_ITENS_RME(oficina::RME_ESTORNADA).empty());

    // a row that carries only its service order (as another program of the family writes it):
    // the order's product and numbers, so the sheets print its line
    executar(
        "UPDATE DEREC_RME_RELDADOS SET CODPROD = NULL, CTRL_INTERNO = NULL, SERIE_PECA = NULL WHERE RME = 4101 "
        "AND ITEM = 1");
    const auto soOrdem = LISTAR_ITENS_RME(oficina::RME_LABORATORIO);
    EXPECT_EQ(soOrdem[0].celulas(10), (QStringList{"1", "10", "PN-T1", "PLACA DE SERVICO T1", "PN-T1", "1", "OS",
                                                   "4301", "SN-4301", "P004301"}));
}

TEST_F(ListasRme, TheWorkflowOfTheTransferProcesses)
{
    const auto fluxo = LISTAR_FLUXO_TRABALHO_RME();
    QStringList transferencias;
    for (const services::EntradaFluxo& e : fluxo) transferencias << e.NR_CTRL;
    ASSERT_EQ(transferencias, (QStringList{"4101", "4104", "4103"})) << "processes 430 to 452, live rows only";
    EXPECT_EQ(fluxo[0].celulas().mid(1),
              (QStringList{"RME", "4101", "RME ENVIADO AO LABORATORIO", "NORMAL", "440-FX40-RME AGUARDA RECEBIMENTO",
                           "TECNICO SETE-15/12/2026-09:00", "AGUARDA LABORATORIO RECEBER"}));
    EXPECT_EQ(fluxo[1].PROCESSO, "") << "a process the catalogue does not hold";
    EXPECT_EQ(fluxo[1].EMISSAO, "-16/12/2026-14:00") << "a user without a user row";
    EXPECT_EQ(fluxo[2].EMISSAO, "") << "no time";
}

// The catalogue holds a process once per procedure that offers it and keeps its cancelled rows:
// each workflow entry is listed once whatever rows its process has there, under its live caption.
TEST_F(ListasRme, AWorkflowEntryIsListedOnceUnderItsProcesssLiveCaption)
{
    const struct {
        const char* linhas;  // further catalogue rows of process 440
        const char* processo;
    } casos[] = {
        {"(440, 97601, 'FX40-ANTIGO', 'X')", "440-FX40-RME AGUARDA RECEBIMENTO"},
        {"(440, 97606, 'FX40-NO LABORATORIO', 'E')", "440-FX40-RME AGUARDA RECEBIMENTO"},
        {"(440, 97601, 'FX40-ANTIGO', 'X'), (440, 97605, 'FX40-CTRLQ', 'X')", "440-FX40-RME AGUARDA RECEBIMENTO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 440 AND PRC IS NOT NULL");
        executar(QStringLiteral("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES %1")
                     .arg(QLatin1String(c.linhas)));
        const auto fluxo = LISTAR_FLUXO_TRABALHO_RME();
        QStringList transferencias;
        for (const services::EntradaFluxo& e : fluxo) transferencias << e.NR_CTRL;
        ASSERT_EQ(transferencias, (QStringList{"4101", "4104", "4103"}));
        EXPECT_EQ(fluxo[0].PROCESSO, c.processo);
    }
    // with only cancelled rows left, the caption of one of them still names the process
    executar("UPDATE meridano_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 440");
    const auto fluxo = LISTAR_FLUXO_TRABALHO_RME();
    ASSERT_EQ(fluxo.size(), 3u);
    EXPECT_TRUE(fluxo[0].PROCESSO.startsWith("440-FX40-")) << fluxo[0].PROCESSO.toStdString();
}

TEST_F(ListasRme, TheDisplayOfAStoredTransfer)
{
    DadosRme d = LER_DADOS_RME(oficina::RME_LABORATORIO, false);
    ASSERT_TRUE(d.encontrada);
    const struct {
        const char* campo;
        QString DadosRme::*membro;
        QString texto;
    } esperados[] = {
        {"RME", &DadosRme::RME, "4101"},
        {"IDtRME", &DadosRme::IDtRME, "5"},
        {"TIPO_RME", &DadosRme::TIPO_RME, "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO"},
        {"IDtPSS", &DadosRme::IDtPSS, "28"},
        {"TIPO_PROTOCOLO", &DadosRme::TIPO_PROTOCOLO, QStringLiteral("28-RME-CTRLE DE PRODUÇÃO-LABORATORIO")},
        {"oPSS", &DadosRme::oPSS, "2"},
        {"FC_EM", &DadosRme::FC_EM, "TECNICO SETE - 15/12/2026 - 09:00:00"},
        {"FC_EVP", &DadosRme::FC_EVP, "TECNICO SETE - 15/12/2026 - 09:00:00"},
        {"IDtENTREGA", &DadosRme::IDtENTREGA, "2"},
        {"TIPO_ENTREGA", &DadosRme::TIPO_ENTREGA, "2-ELEVADOR"},
        {"dPSS", &DadosRme::dPSS, "10"},
        {"DESTINO_PSS", &DadosRme::DESTINO_PSS, "10-LABORATORIO"},
        {"cSetor", &DadosRme::cSetor, "21"},
        {"NOME_SETOR", &DadosRme::NOME_SETOR, "LAB NOTEBOOK"},
        {"cDepto", &DadosRme::cDepto, "4"},
        {"NOME_DEPTO", &DadosRme::NOME_DEPTO, "LABORATORIO"},
        {"OBS_EVP", &DadosRme::OBS_EVP, "URGENTE"},
        {"SPS", &DadosRme::SPS, "289"},
        {"STATUS", &DadosRme::STATUS, "AGUARDA LABORATORIO RECEBER"},
        {"FC_LDP", &DadosRme::FC_LDP, ""},
        {"POSICAO_LDP", &DadosRme::POSICAO_LDP, ""},
        {"sRNCP", &DadosRme::sRNCP, ""},
        {"SIT_ITEM", &DadosRme::SIT_ITEM, ""}};
    for (const auto& e : esperados) EXPECT_EQ(d.*e.membro, e.texto) << e.campo;

    // a send without a time; a refusal shown for the processes that read it, emptied for the others
    EXPECT_EQ(LER_DADOS_RME(oficina::RME_MATERIAL, false).FC_EVP, "TECNICO OITO - 16/12/2026");
    d = LER_DADOS_RME(oficina::RME_RECUSADA, true);
    EXPECT_EQ(d.FC_RNCP, "TECNICO OITO - 15/12/2026 - 16:30:00");
    EXPECT_EQ(d.OBS_RNCP, "EMBALAGEM DANIFICADA");
    EXPECT_EQ(d.sRNCP, "2");
    EXPECT_EQ(d.RECUSA, "MATERIAL AVARIADO");
    EXPECT_EQ(LER_DADOS_RME(oficina::RME_RECUSADA, false).RECUSA, "");
    // the first item's situation of a type-1 transfer; an item stored without one (a new
    // transfer's, as its writer stores it) has its unit's
    EXPECT_EQ(LER_DADOS_RME(oficina::RME_EMBALAGEM_OS, false).SIT_ITEM, "OK");
    executar("UPDATE DEREC_RME_RELDADOS SET SIT_ITEM = NULL WHERE RME = ?", {oficina::RME_EMBALAGEM_OS});
    executar("UPDATE OS SET SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 4303");
    EXPECT_EQ(LER_DADOS_RME(oficina::RME_EMBALAGEM_OS, false).SIT_ITEM, "DIVERGENTE");
    // reversed: not found; without a position row, or with codes the code tables lack: empty texts
    EXPECT_FALSE(LER_DADOS_RME(oficina::RME_ESTORNADA, false).encontrada);
    executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, IDtPSS, CUS, DT_EM, SPS, SIT_REG) VALUES (4108, NULL, 77, 55, "
        "'2026-12-17', 777, 'E')");
    d = LER_DADOS_RME(4108, true);
    ASSERT_TRUE(d.encontrada);
    for (const auto& [campo, membro] : std::initializer_list<std::pair<const char*, QString DadosRme::*>>{
             {"IDtRME", &DadosRme::IDtRME},
             {"TIPO_RME", &DadosRme::TIPO_RME},
             {"TIPO_PROTOCOLO", &DadosRme::TIPO_PROTOCOLO},
             {"FC_EM", &DadosRme::FC_EM},
             {"FC_EVP", &DadosRme::FC_EVP},
             {"dPSS", &DadosRme::dPSS},
             {"DESTINO_PSS", &DadosRme::DESTINO_PSS},
             {"STATUS", &DadosRme::STATUS},
             {"SIT_LNCP", &DadosRme::SIT_LNCP}})
        EXPECT_EQ(d.*membro, "") << campo;
    EXPECT_EQ(d.IDtPSS, "77");
    EXPECT_EQ(d.SPS, "777");
}

}  // namespace
