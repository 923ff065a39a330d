// The writing commands of the receipt protocol screen as the user runs them: the send and its
// sheet, the release, the refusal and the taking back of refused material, the release into
// stock, and the reversal. Each writes all of its rows or none.

#include "tela_rmr.h"

#include "receiving/passos_rmr.h"

#include "core/passo_guardado.h"

#include "platform/impressao.h"

using namespace tela_rmr;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

const QString SIM = QStringLiteral("SIM");

// The workstation's printers; each time the program looks for one it notes whether a unit of work
// was still open and how many new sendings another workstation already sees.
class ImpressorasConferidas : public suporte::ImpressorasTeste {
public:
    QStringList instaladas() const override
    {
        plataforma::db::ParametrosConexao p = suporte::parametros();
        p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);  // a connection of its own
        plataforma::db::Conexao outra = plataforma::db::Conexao::abrir(p);
        const long long vistos =
            outra.consultar("SELECT COUNT(*) FROM derec_rmr_posicao WHERE nENVIO > 7").campo(0).inteiro();
        outra.fechar();
        consultas.push_back({plataforma::db::UnidadeTrabalho::aberta(), vistos});
        return ImpressorasTeste::instaladas();
    }
    mutable std::vector<std::pair<bool, long long>> consultas;
};

class TelaRmrPassos : public TelaRmr {
protected:
    void SetUp() override
    {
        TelaRmr::SetUp();
        // no sending is held back for its age
        executar("UPDATE confmrd_derec SET DIAS_RMR = '9000'");
        // the positions and return-invoice lines of protocol 5001's orders; 5102 is on account 13
        for (long long os : {5101, 5102, 5103, 5104}) {
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (?, 5001, 49, 0, 'E')",
                     {os});
            executar("INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 5001, 48, 'E')", {os});
        }
        executar("UPDATE OS SET CCSP = 13 WHERE NR_OS = 5102");
        // the workstation prints its reports on "RELATORIOS"
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', "
            "'RELATORIOS')");
        conferidas.instalar({"OUTRA", "RELATORIOS"});
        plataforma::impressao::definirProvedor(&conferidas);
        core::INSTALAR_RELATORIO_ERROS();
    }

    static QString valor(const QString& sql, const plataforma::Parametros& valores = {})
    {
        const auto rs = consultar(sql, valores);
        return rs.eof() ? QStringLiteral("(none)") : rs.campo(0).texto();
    }
    static QStringList coluna(const Grade& g, int c) { return telas_teste::coluna(g, c); }
    static QStringList coluna(const QString& sql)
    {
        QStringList r;
        for (auto rs = consultar(sql); !rs.eof(); rs.moveNext()) r << rs.campo(0).texto();
        return r;
    }
    // The whole protocol 5001 went with sending 1, which the laboratory has.
    static void protocoloNoLaboratorio()
    {
        executar("UPDATE DEREC_RMR_RELDADOS SET nENVIO = 1, SPS = 200 WHERE RMR = 5001");
        executar("UPDATE DEREC_RMR SET SPS = 999 WHERE RMR = 5001");
        for (long long os : {5101, 5102, 5103, 5104})
            executar("UPDATE os_arquivo_posicao SET SPS = 200 WHERE NR_OS = ?", {os});
    }

    ImpressorasConferidas conferidas;
};

TEST_F(TelaRmrPassos, ASendWritesTheSendingItsItemsAndTheHeaderThenPrintsItsSheet)
{
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    ASSERT_EQ(t.TABGERAL->Tab(), 3);
    digitar(t, "TXTOBS_ENVIO", "caixa d'agua");
    // the send says what it wrote once its sheet is printed
    mensagens.esperar("ENVIO RMR NR >>>> " + suporte::proximaChave("derec_rmr_posicao") +
                      " GRAVADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO");
    clicar(t, "BtConcluir");
    EXPECT_TRUE(mensagens.consumido());

    const auto envio = consultar("SELECT * FROM derec_rmr_posicao WHERE nENVIO > 7");
    ASSERT_EQ(envio.recordCount(), 1);
    const QString n = envio["nENVIO"].texto();
    EXPECT_EQ(envio["RMR"].texto(), "5001");
    EXPECT_EQ(envio["dPSS"].texto(), "10");
    EXPECT_EQ(envio["cSetor"].texto(), "21");
    EXPECT_EQ(envio["IDtENTREGA"].texto(), "2");
    EXPECT_EQ(envio["IDtENVIO"].texto(), "1");
    EXPECT_EQ(envio["QTDE"].texto(), "3");
    EXPECT_EQ(envio["SPS"].texto(), "200");
    EXPECT_EQ(envio["SIT_REG"].texto(), "E");
    EXPECT_EQ(envio["CF_EVP"].texto(), "1");
    EXPECT_EQ(envio["DT_EVP"].texto(), "17/12/2026");
    EXPECT_EQ(envio["OBS_EVP"].texto(), "CAIXA D'AGUA");
    for (const char* c : {"DT_LDP", "HR_LDP", "CF_LDP", "OBS_LDP", "SIT_LDP"}) EXPECT_TRUE(envio[c].ehNulo()) << c;
    // the marked items go with it; item 4 stays with the sending that took it before
    EXPECT_EQ(
        coluna("SELECT CONCAT(ITEM, ':', nENVIO, ':', SPS) FROM derec_rmr_reldados WHERE RMR = 5001 ORDER BY ITEM"),
        (QStringList{"1:" + n + ":200", "2:" + n + ":200", "3:" + n + ":200", "4:1:200"}));
    EXPECT_EQ(
        coluna("SELECT CONCAT(NR_OS, ':', SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE RMR = 5001 ORDER BY NR_OS"),
        (QStringList{"5101:1:200", "5102:1:200", "5103:1:200", "5104:0:49"}));
    // every item of the protocol is now with a sector
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "999");

    // the sheet was printed on the workstation's report printer once the sending was committed
    ASSERT_FALSE(conferidas.consultas.empty());
    EXPECT_FALSE(conferidas.consultas.front().first);
    EXPECT_EQ(conferidas.consultas.front().second, 1);
    EXPECT_EQ(plataforma::impressao::impressoraAtual(), "RELATORIOS");
    const auto& folha = conferidas.ultimo();
    EXPECT_EQ(folha.impressora, "RELATORIOS");
    EXPECT_TRUE(folha.encerrado);
    QStringList linhas;
    for (int i = 0; i < folha.paginas[0].linhas(); ++i) linhas << folha.paginas[0].texto(i);
    EXPECT_TRUE(
        linhas
            .filter("0:ENVIO .:" + n + " Nr Fiscal .:9001     RMR .: 5001    Setor .: LAB NOTEBOOK    Qtde Items .: 3 ")
            .size() == 1)
        << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.filter("| 6:00510").size(), 3);  // the three items sent
    EXPECT_EQ(t.LBLNRCTRL->text(), n);
    EXPECT_EQ(t.LBLCTRL->text(), "ENVIO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
}

TEST_F(TelaRmrPassos, AnItemLeftUnmarkedStaysAndHoldsTheHeader)
{
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    t.TABGERAL->setTab(2);
    suporte::clicarGrade(t, "GRIDRELDADOS", 3, 1);
    ASSERT_EQ(coluna(*t.GRIDRELDADOS, 0), (QStringList{SIM, SIM, ""}));
    mensagens.esperar("ENVIO RMR NR >>>> " + suporte::proximaChave("derec_rmr_posicao") +
                      " GRAVADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO");
    clicar(t, "BtConcluir");
    EXPECT_EQ(valor("SELECT QTDE FROM derec_rmr_posicao WHERE nENVIO > 7"), "2");
    EXPECT_EQ(valor("SELECT CONCAT(COALESCE(nENVIO, '-'), ':', SPS) FROM derec_rmr_reldados WHERE NR_OS = 5103"),
              "-:49");
    EXPECT_EQ(valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 5103"), "49");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    // the sheet prints the rows the list was filled with, as the user left their marks
    const auto& folha = conferidas.ultimo();
    QStringList linhas;
    for (int i = 0; i < folha.paginas[0].linhas(); ++i) linhas << folha.paginas[0].texto(i);
    EXPECT_EQ(linhas.filter("| 6:00510").size(), 2) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.filter("| 6:005103").size(), 0) << "the unmarked item is not on the sheet";
}

TEST_F(TelaRmrPassos, ASendWithoutAnyItemIsRefusedAndOtherOptionsSendNothing)
{
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    t.TABGERAL->setTab(2);
    clicar(t, "BTDESMARCAR");
    mensagens.esperar("NENHUM ITEM SELECIONADO PARA ENVIO");
    clicar(t, "BtConcluir");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(contar("derec_rmr_posicao"), 7);
    EXPECT_EQ(contar("derec_rmr_reldados", "RMR = 5001 AND nENVIO IS NULL"), 3);

    // "Concluir" of an option that sends nothing does nothing
    selecionar("RC05-IMPRIMIR ROSTO RMR", "5001");
    t.BtConcluir_Click();
    EXPECT_EQ(contar("derec_rmr_posicao"), 7);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    EXPECT_TRUE(conferidas.consultas.empty());
}

// A writer of the send that fails is reported under its own code and name, and the send leaves
// nothing written and prints nothing.
struct FalhaEscritorRmr {
    const char *nome, *tabela, *evento, *codigo, *procedimento;
};

void PrintTo(const FalhaEscritorRmr& c, std::ostream* os)
{
    *os << c.nome;
}

class FalhaEscritorEnvioRmr : public TelaRmrPassos, public ::testing::WithParamInterface<FalhaEscritorRmr> {};

TEST_P(FalhaEscritorEnvioRmr, LeavesNothingPrintsNothingAndIsReportedUnderTheWritersCode)
{
    const FalhaEscritorRmr& c = GetParam();
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    executar(QStringLiteral("CREATE TRIGGER escritor_preso BEFORE %1 ON %2 FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'")
                 .arg(QLatin1String(c.evento), QLatin1String(c.tabela)));
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS escritor_preso"); }
    } remover;
    mensagens.esperarRelatorioErro(1, c.codigo, c.procedimento);
    EXPECT_THROW(clicar(t, "BtConcluir"), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("derec_rmr_posicao"), 7);
    EXPECT_EQ(contar("derec_rmr_reldados", "RMR = 5001 AND nENVIO IS NULL AND SPS = 49"), 3);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    EXPECT_TRUE(conferidas.consultas.empty());
}

INSTANTIATE_TEST_SUITE_P(Escritores, FalhaEscritorEnvioRmr,
                         ::testing::Values(FalhaEscritorRmr{"Sending", "derec_rmr_posicao", "INSERT", "D-0144-00044",
                                                            "GRAVAR_DEREC_RMR_POSICAO"},
                                           FalhaEscritorRmr{"Items", "derec_rmr_reldados", "UPDATE", "D-0144-00033",
                                                            "GRAVAR_DEREC_RMR_RELDADOS "},
                                           // the service-order positions, written after the sending and its items
                                           FalhaEscritorRmr{"UnitPositions", "os_arquivo_posicao", "UPDATE",
                                                            "D-0144-00080", "GRAVAR_OS_ARQUIVO_POSICAO"}),
                         [](const ::testing::TestParamInfo<FalhaEscritorRmr>& i) { return std::string(i.param.nome); });

TEST_F(TelaRmrPassos, TheLaboratoryReleasesEveryItemOfTheSendingWhateverTheGridShows)
{
    protocoloNoLaboratorio();
    oficina::procedimentoRmr(97505);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB02-LIBERAR MATERIAL LABORATORIO", "1");
    // the grid narrowed to one customer part number
    t.TABGERAL->setTab(2);
    digitar(t, "TXTPARTNUMBER", "PN-300");
    teclar(t, "TXTPARTNUMBER", 13);
    ASSERT_EQ(coluna(*t.GRIDRELDADOS, 3), QStringList{"5103"});
    t.TABGERAL->setTab(4);
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    digitar(t, "TXTOBS_LDP", "sem avarias");
    // the release says what it wrote: the sending's status and each order's
    mensagens.esperar(
        "ENVIO RMR NR >>>> 1 LIBERADO COM SUCESSO - STATUS >> 999-ENCERRADO - OS 5101 >> 201-AGUARDANDO "
        "TECNICO - OS 5102 >> 203-AGUARDA ORÇAMENTO TECNICO - OS 5103 >> 201-AGUARDANDO TECNICO - OS 5104 >> "
        "201-AGUARDANDO TECNICO");
    mensagens.esperar(SEM_ITENS);  // no sending is left at the laboratory
    clicar(t, "BTLIBERAR");

    const auto envio = consultar("SELECT * FROM derec_rmr_posicao WHERE nENVIO = 1");
    EXPECT_EQ(envio["SIT_LDP"].texto(), "1");
    EXPECT_EQ(envio["SPS"].texto(), "999");
    EXPECT_EQ(envio["CF_LDP"].texto(), "1");
    EXPECT_EQ(envio["DT_LDP"].texto(), "17/12/2026");
    EXPECT_EQ(envio["OBS_LDP"].texto(), "SEM AVARIAS");
    EXPECT_EQ(coluna("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 5001 ORDER BY ITEM"),
              (QStringList{"999", "999", "999", "999"}));
    // each order by its own account: 203 for account 13, 201 for the others
    EXPECT_EQ(
        coluna("SELECT CONCAT(NR_OS, ':', SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE RMR = 5001 ORDER BY NR_OS"),
        (QStringList{"5101:3:201", "5102:3:203", "5103:3:201", "5104:3:201"}));
    EXPECT_EQ(coluna("SELECT SPS FROM fiscal_lfrelretorno WHERE RMR = 5001 ORDER BY NR_OS"),
              (QStringList{"505", "505", "505", "505"}));
    // every item finished: the entry document follows (the step's own item updates counted)
    EXPECT_EQ(valor("SELECT SPS FROM FISCAL_ARQLF WHERE NR_FISCAL = 9001"), "505");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "999");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(conferidas.consultas.empty());  // a release prints nothing
}

TEST_F(TelaRmrPassos, ARefusedSendingIsTakenBackAndItsItemsHeld)
{
    protocoloNoLaboratorio();
    oficina::procedimentoRmr(97505);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB02-LIBERAR MATERIAL LABORATORIO", "1");
    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    escolherTexto(t, "CMBRECUSA", "MATERIAL DIVERGENTE");
    digitar(t, "TXTOBS_RNCP", "tela quebrada");
    // refusing needs the release permission
    core::Sessao sessao = core::SESSAO();
    sessao.CUS = "2";
    core::DEFINIR_SESSAO(sessao);
    mensagens.esperar(QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR"));
    clicar(t, "BTRECUSAR");
    EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', COALESCE(SIT_LDP, '-')) FROM derec_rmr_posicao WHERE nENVIO = 1"),
              "200:-");
    sessao.CUS = "1";
    core::DEFINIR_SESSAO(sessao);
    // the refusal says what it wrote: the sending's status, the protocol's and each order's
    mensagens.esperar(QStringLiteral(
        "ENVIO RMR NR >>>> 1 RECUSADO COM SUCESSO - STATUS >> 30-RMR RECUSADO - RMR NR >>>> 5001 >> "
        "49-AGUARDANDO ENVIO - OS 5101 >> 30-RMR RECUSADO - OS 5102 >> 30-RMR RECUSADO - OS 5103 >> "
        "30-RMR RECUSADO - OS 5104 >> 30-RMR RECUSADO"));
    clicar(t, "BTRECUSAR");
    EXPECT_TRUE(mensagens.consumido());

    auto envio = consultar("SELECT * FROM derec_rmr_posicao WHERE nENVIO = 1");
    EXPECT_EQ(envio["SIT_LDP"].texto(), "2");
    EXPECT_EQ(envio["SPS"].texto(), "30");
    EXPECT_EQ(envio["sRNCP"].texto(), "1");
    EXPECT_EQ(envio["CF_RNCP"].texto(), "1");
    EXPECT_EQ(envio["OBS_RNCP"].texto(), "TELA QUEBRADA");
    EXPECT_EQ(envio["CF_LDP"].texto(), "1");
    EXPECT_EQ(coluna("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 5001"), (QStringList{"30", "30", "30", "30"}));
    EXPECT_EQ(coluna("SELECT CONCAT(SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE RMR = 5001"),
              (QStringList{"1:30", "1:30", "1:30", "1:30"}));
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // the receiving department takes it back and holds its items
    clicar(t, "BTSAIR");
    oficina::procedimentoRmr(97501);
    abrir();
    DEREC_FRMPSS_RMR& r = selecionar("RC06-RECEBER RMR RECUSADO", "1");
    ASSERT_EQ(r.LBLPROCESSO->text(), "LIBERAR RECUSA");
    escolherTexto(r, "CMBPOSICAO_PSS_RNCP", "RETER NO RECEBIMENTO");
    digitar(r, "TXTOBS_LRCNP", "recebido de volta");
    clicar(r, "BtConcluir");
    envio = consultar("SELECT * FROM derec_rmr_posicao WHERE nENVIO = 1");
    EXPECT_EQ(envio["SPS"].texto(), "999");
    EXPECT_EQ(envio["CF_LNCP"].texto(), "1");
    EXPECT_EQ(envio["DT_LNCP"].texto(), "17/12/2026");
    EXPECT_EQ(envio["OBS_LNCP"].texto(), "RECEBIDO DE VOLTA");
    EXPECT_EQ(coluna("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 5001"), (QStringList{"49", "49", "49", "49"}));
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5001"), "49");
    EXPECT_EQ(contar("derec_rmr_posicao"), 7);
    EXPECT_TRUE(conferidas.consultas.empty());
}

TEST_F(TelaRmrPassos, ARefusedSendingSentAgainTakesTheItemsMarkedByHand)
{
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC06-RECEBER RMR RECUSADO", "6");
    escolherTexto(t, "CMBPOSICAO_PSS_RNCP", "REENVIAR AO DESTINO");
    digitar(t, "TXTOBS_LRCNP", "reenviar");
    // the refused sending's items carry its number: none is marked until the user marks it
    mensagens.esperar("NENHUM ITEM SELECIONADO PARA ENVIO");
    clicar(t, "BtConcluir");
    EXPECT_EQ(contar("derec_rmr_posicao"), 7);
    t.TABGERAL->setTab(2);
    suporte::clicarGrade(t, "GRIDRELDADOS", 1, 1);
    mensagens.esperar("ENVIO RMR NR >>>> " + suporte::proximaChave("derec_rmr_posicao") +
                      " GRAVADO COM SUCESSO - STATUS >> 110-ENVIADO AO ESTOQUE");
    mensagens.esperar(SEM_ITENS);  // no refused sending is left to take back
    clicar(t, "BtConcluir");

    EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', OBS_LNCP) FROM derec_rmr_posicao WHERE nENVIO = 6"), "999:REENVIAR");
    const auto novo = consultar("SELECT * FROM derec_rmr_posicao WHERE nENVIO > 7");
    ASSERT_EQ(novo.recordCount(), 1);
    // the new sending goes to the refused one's destination, at the status that destination lists
    // (the stock's release takes sendings at 110)
    EXPECT_EQ(novo["RMR"].texto(), "5012");
    EXPECT_EQ(novo["dPSS"].texto(), "3");
    EXPECT_EQ(novo["cSetor"].texto(), "7");
    EXPECT_EQ(novo["SPS"].texto(), "110");
    EXPECT_EQ(novo["QTDE"].texto(), "1");
    EXPECT_EQ(valor("SELECT CONCAT(nENVIO, ':', SPS) FROM derec_rmr_reldados WHERE IDprod = 7001"),
              novo["nENVIO"].texto() + ":110");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5012"), "999");
    EXPECT_EQ(valor("SELECT SPS FROM devmerc WHERE nDevMerc = 1"), "110");
    ASSERT_FALSE(conferidas.consultas.empty());
    EXPECT_FALSE(conferidas.consultas.front().first);
}

TEST_F(TelaRmrPassos, AReleaseIntoStockEntersTheSendingOnceOnly)
{
    // the entry invoice of protocol 5008 went to stock with sending 2
    executar("UPDATE derec_rmr_posicao SET SPS = 110, dPSS = 3, cSetor = 7 WHERE nENVIO = 2");
    oficina::procedimentoRmr(97503);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB05-LIBERAR MATERIAL ESTOQUE", "2");
    ASSERT_EQ(t.LBLIDtRMR->text(), "8");
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    mensagens.esperar("ENVIO RMR NR >>>> 2 LIBERADO COM SUCESSO - STATUS >> 999-ENCERRADO");
    clicar(t, "BTLIBERAR");

    const auto entrada = consultar("SELECT * FROM estoque_central");
    ASSERT_EQ(entrada.recordCount(), 1);
    EXPECT_EQ(entrada["cMIOE"].texto(), "7");
    EXPECT_EQ(entrada["CTRL"].texto(), "ENVIO");
    EXPECT_EQ(entrada["NR_CTRL"].texto(), "2");
    EXPECT_EQ(entrada["NR_FISCAL"].texto(), "9008");
    EXPECT_EQ(entrada["TE"].texto(), "0");
    EXPECT_EQ(entrada["CUS"].texto(), "1");
    EXPECT_EQ(entrada["SPS"].texto(), "104");
    EXPECT_EQ(entrada["SIT_REG"].texto(), "E");
    EXPECT_EQ(valor("SELECT CONCAT(IDestq, ':', RMR, ':', SIT_REG) FROM estoque_central_entrada"),
              entrada["IDestq"].texto() + ":5008:E");
    EXPECT_EQ(t.LBLIDEstq->text(), entrada["IDestq"].texto());
    EXPECT_EQ(valor("SELECT CONCAT(SIT_LDP, ':', SPS) FROM derec_rmr_posicao WHERE nENVIO = 2"), "1:999");
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5008"), "104");
    EXPECT_EQ(valor("SELECT SPS FROM FISCAL_ARQLF WHERE NR_FISCAL = 9008"), "104");

    // a second workstation that showed the sending at 110 releases it too: it is told, and writes nothing
    receiving::ComandoRmr outra;
    outra.PRC = "97503";
    outra.PSE = "190";
    outra.IDtRMR = "8";
    outra.RMR = "5008";
    outra.nENVIO = "2";
    outra.SPS = "110";
    outra.SIT_LDP = "1";
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(receiving::LIBERAR_ENVIO_RMR(outra).gravado);
    EXPECT_EQ(contar("estoque_central"), 1);
    EXPECT_EQ(contar("estoque_central_entrada"), 1);
}

TEST_F(TelaRmrPassos, AnAcquisitionAtProductionControlIsNotReleasedThereButRefusedAndSentToStock)
{
    // sending 2 of the acquisition 5008 waits at production control, whose release gives the stock
    // books no status
    const auto estado = [] {
        return valor("SELECT CONCAT(P.SPS, ':', COALESCE(P.SIT_LDP, '-'), ':', R.SPS, ':', COALESCE(F.SPS, '-')) "
                     "FROM derec_rmr_posicao P JOIN derec_rmr R ON R.RMR = P.RMR "
                     "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = 9008 WHERE P.nENVIO = 2");
    };
    const QString antes = estado();
    oficina::procedimentoRmr(97502);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB01-LIBERAR MATERIAL CTRLP", "2");
    ASSERT_EQ(t.LBLIDtRMR->text(), "8");
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    mensagens.esperar(QStringLiteral(
        "A LIBERAÇÃO 185 NÃO DÁ STATUS AOS LIVROS DE ESTOQUE NEM À NOTA DE ENTRADA DE UM RMR DO TIPO 8: NADA FOI "
        "GRAVADO - RECUSE O ENVIO (Recusar) E ENVIE O RMR AO ESTOQUE (RC02) OU AO CTRL QUALIDADE (RC03), CUJA "
        "LIBERAÇÃO DÁ ENTRADA NOS LIVROS"));
    clicar(t, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(contar("estoque_central"), 0);
    // the screen stays on the sending, so the user can refuse it
    EXPECT_EQ(t.LBLPROCESSO->text(), "LIBERAR");

    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    escolherTexto(t, "CMBRECUSA", "MATERIAL DIVERGENTE");
    digitar(t, "TXTOBS_RNCP", "aquisicao vai ao estoque");
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> 2 RECUSADO COM SUCESSO - STATUS >> ") +
                      receiving::STATUS_COM_TEXTO(30) + QStringLiteral(" - RMR NR >>>> 5008 >> ") +
                      receiving::STATUS_COM_TEXTO(38));
    clicar(t, "BTRECUSAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5008"), "38");

    // the receiving desk sends it to stock, where the release enters it
    clicar(t, "BTSAIR");
    oficina::procedimentoRmr(97501);
    abrir();
    DEREC_FRMPSS_RMR& r = selecionar("RC02-ENVIAR MATERIAL ESTOQUE", "5008");
    ASSERT_EQ(r.LBLPROCESSO->text(), "ENVIAR");
    ASSERT_TRUE(r.visivel("BtConcluir"));
    mensagens.esperar("ENVIO RMR NR >>>> 8 GRAVADO COM SUCESSO - STATUS >> " + receiving::STATUS_COM_TEXTO(110));
    mensagens.esperar(SEM_ITENS);  // no other protocol waits for the stock
    clicar(r, "BtConcluir");
    EXPECT_EQ(valor("SELECT CONCAT(dPSS, ':', SPS) FROM derec_rmr_posicao WHERE nENVIO = 8"), "3:110");
    clicar(r, "BTSAIR");
    oficina::procedimentoRmr(97503);
    abrir();
    DEREC_FRMPSS_RMR& e = selecionar("LB05-LIBERAR MATERIAL ESTOQUE", "8");
    escolherTexto(e, "CMBPOSICAO_LDP", "LIBERADO");
    mensagens.esperar("ENVIO RMR NR >>>> 8 LIBERADO COM SUCESSO - STATUS >> " + receiving::STATUS_COM_TEXTO(999));
    clicar(e, "BTLIBERAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr WHERE RMR = 5008"), "104");
    EXPECT_EQ(valor("SELECT SPS FROM FISCAL_ARQLF WHERE NR_FISCAL = 9008"), "104");
    EXPECT_EQ(contar("estoque_central"), 1);
}

TEST_F(TelaRmrPassos, AStockItemNeverMovesTheOrderThatSharesItsNumber)
{
    // sending 5 of the stock protocol 5006 carries its order and a stock item 7001; order 7001 is
    // another protocol's
    executar(
        "INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, IDprod, nENVIO, QTDE, SPS, SIT_REG) "
        "VALUES (5006, 2, '0', NULL, 7001, 5, 1, 110, 'E')");
    executar(
        "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (5106, 5006, 110, 0, 'E'), "
        "(7001, 9999, 77, 0, 'E')");
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, SPS, SIT_REG) VALUES (5106, 5006, 48, 'E'), (7001, 9999, 77, "
        "'E')");
    oficina::procedimentoRmr(97503);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB05-LIBERAR MATERIAL ESTOQUE", "5");
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    // the stock item moves no order: only the sending's own order is named
    mensagens.esperar("ENVIO RMR NR >>>> 5 LIBERADO COM SUCESSO - STATUS >> 999-ENCERRADO - OS 5106 >> 104-LIBERADO AO ESTOQUE "
                      "CENTRAL");
    mensagens.esperar(SEM_ITENS);
    clicar(t, "BTLIBERAR");
    EXPECT_EQ(coluna("SELECT SPS FROM derec_rmr_reldados WHERE nENVIO = 5 ORDER BY ITEM"), (QStringList{"999", "999"}));
    EXPECT_EQ(coluna("SELECT CONCAT(NR_OS, ':', SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE NR_OS IN (5106, 7001) "
                     "ORDER BY NR_OS"),
              (QStringList{"5106:1:104", "7001:0:77"}));
    EXPECT_EQ(coluna("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS IN (5106, 7001) ORDER BY NR_OS"),
              (QStringList{"505", "77"}));
    EXPECT_EQ(contar("estoque_central"), 0);
}

TEST_F(TelaRmrPassos, TheLaboratorysReleaseIsReversedWithAReasonAndAJustification)
{
    executar("UPDATE derec_rmr_posicao SET SPS = 999, SIT_LDP = 1 WHERE nENVIO = 1");
    executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = 1");
    // as the release leaves its unit: at the bench's queue
    executar("UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 5104 AND SIT_REG = 'E'");
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "MNU_ESTORNAR");
    auto reversao = [&] {
        selecionar("ES02-ESTORNAR LIBERACAO LABORATORIO", "1");
        EXPECT_EQ(t.LBLMSELECAO->text(), "ENVIO");
        t.TABGERAL->setTab(6);
        EXPECT_TRUE(t.visivel("FRAESTORNAR"));
        EXPECT_FALSE(t.visivel("BTESTORNAR"));
        clicar(t, "CHKESTORNO");
        EXPECT_TRUE(t.visivel("BTESTORNAR"));
    };
    reversao();
    EXPECT_EQ(itens(*t.CMBJUSTIFICATIVA), QStringList{"LIBERACAO INDEVIDA"});
    EXPECT_EQ(t.TXTJUSTIFICATIVA->maxLength(), 255);
    mensagens.esperar("POR FAVOR INFORMAR O MOTIVO DO ESTORNO");
    clicar(t, "BTESTORNAR");
    escolherTexto(t, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    EXPECT_EQ(t.LBLCES->text(), "3");
    mensagens.esperar("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO");
    clicar(t, "BTESTORNAR");
    digitar(t, "TXTJUSTIFICATIVA", "devolvido por engano");
    const QString pergunta =
        QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? ");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_NAO);
    clicar(t, "BTESTORNAR");
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "999");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // nothing of the answered reversal stays for the next one
    reversao();
    EXPECT_EQ(t.CMBJUSTIFICATIVA->currentText(), "");
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "");
    escolherTexto(t, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    digitar(t, "TXTJUSTIFICATIVA", "devolvido por engano");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + t.LBLnENVIO->text() +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO - OS 5104 >> "
                                     "200-ENVIADO AO LABORATORIO"));
    clicar(t, "BTESTORNAR");
    const auto log = consultar("SELECT * FROM sis_reg_estorno");
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["PSE"].texto(), "9407");
    EXPECT_EQ(log["CTRL"].texto(), "RMR");
    EXPECT_EQ(log["NR_CTRL"].texto(), "5001");
    EXPECT_EQ(log["CES"].texto(), "3");
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "DEVOLVIDO POR ENGANO");
    EXPECT_EQ(log["CUS"].texto(), "1");
    EXPECT_EQ(log["SIT_REG"].texto(), "E");
    // one detail row per order of the protocol; the sending, its items and its unit go back to 200
    EXPECT_EQ(coluna("SELECT CONCAT(NR_REGEST, ':', TABELA, ':', CAMPO, ':', INFORMACAO) FROM sis_reg_estorno_detalhe "
                     "ORDER BY INFORMACAO"),
              (QStringList{log["NR_REGEST"].texto() + ":DEREC_RMR_RELDADOS:NR_OS:5101",
                           log["NR_REGEST"].texto() + ":DEREC_RMR_RELDADOS:NR_OS:5102",
                           log["NR_REGEST"].texto() + ":DEREC_RMR_RELDADOS:NR_OS:5103",
                           log["NR_REGEST"].texto() + ":DEREC_RMR_RELDADOS:NR_OS:5104"}));
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "200");
    EXPECT_EQ(coluna("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 5001 ORDER BY ITEM"),
              (QStringList{"49", "49", "49", "200"}));
    EXPECT_EQ(valor("SELECT CONCAT(SIT_OS, ':', SPS) FROM os_arquivo_posicao WHERE NR_OS = 5104 AND SIT_REG = 'E'"),
              "1:200");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaRmrPassos, AReversalFailingAfterItsLogWritesNoLog)
{
    executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
    executar("UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 5104 AND SIT_REG = 'E'");
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "MNU_ESTORNAR");
    selecionar("ES02-ESTORNAR LIBERACAO LABORATORIO", "1");
    t.TABGERAL->setTab(6);
    clicar(t, "CHKESTORNO");
    escolherTexto(t, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    digitar(t, "TXTJUSTIFICATIVA", "x");
    executar(
        "CREATE TRIGGER detalhe_preso BEFORE INSERT ON sis_reg_estorno_detalhe FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'detalhe preso'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS detalhe_preso"); }
    } remover;
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? "),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    // reported under the detail writer's code and name, not the button's
    mensagens.esperarRelatorioErro(1, "Y-0454-00044", "GRAVAR_SIS_REG_ESTORNO_DETALHE");
    EXPECT_THROW(clicar(t, "BTESTORNAR"), ProgramaEncerrado);
    EXPECT_EQ(contar("sis_reg_estorno"), 0);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "999");
}

}  // namespace
