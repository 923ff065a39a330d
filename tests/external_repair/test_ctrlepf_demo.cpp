// The demo installation: the demo user opens the external-repair screen from the supervisor desk,
// finds a unit at each status it works on, saves a repair position, and reverses a budget.

#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "external_repair/rotulos_ctrlepf.h"
#include "external_repair/telas.h"
#include "receiving/status_rmr.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/telas.h"

#include "service/bancada_teste.h"
#include "leitor_xlsx.h"
#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"
#include "platform/globais.h"

#include <QFile>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF;

namespace {

class CtrlepfDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    CTRLEPROD_FRMCTRLEPF& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        clicar(tela<service::KORVANTE_FRMSTECNICO>(), QStringLiteral("BTCTRLSAIDA"));
        return tela<CTRLEPROD_FRMCTRLEPF>();
    }

    // The remittance screen opened from the external-repair screen and switched by its pop-up
    // menu to the reprints.
    external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA& remessaParaReimprimir()
    {
        clicar(abrir(), QStringLiteral("BTREMESSA"));
        auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA>();
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_REIMPRIMIR"));
        clicarFundo(t, 2);
        return t;
    }

    // The remittance (653) opened from the external-repair screen with the dispatches of the
    // workshop "OFICINA BETA DEMO" listed.
    external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA& remessaDaOficinaBeta()
    {
        using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
        clicar(abrir(), QStringLiteral("BTREMESSA"));
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = tela<CTRLEPROD_FRMCTRLEPF_REMESSA>();
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("OFICINA BETA DEMO"));
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_RESULTADO);
        return t;
    }

    static void pesquisar(Form& t, const char* numero)
    {
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(numero));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    static long long sps(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }
};

// The demo's units of external repair name one customer: the one their orders name is the one their
// receipt protocol's NF-e names, which the record screens show; and their equipment type by its
// code and its name in the product register's types.
TEST_F(CtrlepfDemo, EachUnitsCustomerIsTheOneItsOrderNames)
{
    db::Recordset os = consultar(
        "SELECT O.NR_OS, C.RAZAO_SOCIAL, CONCAT(PS.EQP, '-', Q.NOME_EQP) AS EQP FROM OS O "
        "JOIN os_ctrlepf E ON E.NR_OS = O.NR_OS AND E.SIT_REG = 'E' "
        "JOIN sis_rs_cliente C ON C.CRS = O.CRS LEFT JOIN sis_produto_servico PS ON PS.CODPROD = O.CODPROD "
        "LEFT JOIN sis_produto_servico_eqp Q ON Q.EQP = PS.EQP ORDER BY O.NR_OS");
    int lidas = 0;
    for (; !os.eof(); os.moveNext()) {
        const auto unidade = external_repair::UNIDADE_CTRLEPF(os["NR_OS"].inteiro());
        ASSERT_TRUE(unidade) << os["NR_OS"].inteiro();
        EXPECT_EQ(unidade->RAZAO_SOCIAL, os["RAZAO_SOCIAL"].texto()) << os["NR_OS"].inteiro();
        if (!os["EQP"].ehNulo()) EXPECT_EQ(unidade->EQP, os["EQP"].texto()) << os["NR_OS"].inteiro();
        ++lidas;
    }
    EXPECT_GE(lidas, 5) << "the dispatch's units 88931 to 88936 at least";
}

TEST_F(CtrlepfDemo, TheDemoUserWorksAUnitThroughItsSteps)
{
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    EXPECT_EQ(t.LBLPRC->text(), "30199");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{"MANUTENÇÃO CTRLEPF"});
    const std::pair<const char*, const char*> casos[] = {
        {"889610", "BTPOSICAOREP"}, {"889620", "BtOrcamento"}, {"889630", "BTAPROVAR"}, {"889640", "BTPOSICAOFOR"}};
    for (const auto& [ctrl, botao] : casos) {
        SCOPED_TRACE(ctrl);
        clicar(t, QStringLiteral("BTMANUTENÇÃO"));
        pesquisar(t, ctrl);
        EXPECT_EQ(t.LBLPROCESSO->text(), "REPARAR");
        EXPECT_EQ(t.legenda(QStringLiteral("LBLFORNECEDOR")), "OFICINA PARCEIRA DEMO LTDA");
        EXPECT_TRUE(t.visivel(QString::fromLatin1(botao)));
        clicar(t, QStringLiteral("BTCANCELAR"));
    }

    // a repair under the partner's contract
    clicar(t, QStringLiteral("BTMANUTENÇÃO"));
    pesquisar(t, "889610");
    clicar(t, QStringLiteral("BTPOSICAOREP"));
    escolherTexto(t, QStringLiteral("CMBPOSICAO_REPARO"), QStringLiteral("REPARO EM CONTRATO"));
    EXPECT_EQ(t.LBLvSERV->text(), "150,00");
    digitar(t, QStringLiteral("TXTFORNECEDOR_INFORMOU"), QStringLiteral("CARLOS"));
    const QString registro = t.LBLNR_CTRLEPF->text();
    ASSERT_FALSE(registro.isEmpty());
    mensagens.esperar(QStringLiteral("POSIÇÃO REPARO - CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 399-EM "
                                     "REPARO NO FORNECEDOR - ORDEM DE SERVIÇO >> 88961")
                          .arg(registro));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(sps(88961), 399);

    // the budget waiting for the customer reversed
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ESTORNAR ORÇAMENTO CTRLEPF"));
    pesquisar(t, "889630");
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO);
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ORÇAMENTO LANÇADO ERRADO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"), OK_SOMENTE);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_EQ(sps(88963), 384);
    EXPECT_EQ(contar("sis_reg_estorno", "PSE = 9658"), 1);
}

// The installation's repair positions are named for where the laboratory's release takes a unit
// back at each: to the bench for its tests (209), to the desk's queue of units back without repair
// (251), or to its queue of refused budgets (254); an RMA's answers likewise.
TEST_F(CtrlepfDemo, EachRepairPositionIsNamedForWhereTheReleaseTakesTheUnit)
{
    QStringList posicoes;
    for (db::Recordset rs = consultar("SELECT sREP, POSICAO_REPARO FROM os_ctrlepf_ztrposreparo ORDER BY sREP");
         !rs.eof(); rs.moveNext()) {
        const receiving::StatusPorPosicao d = receiving::STATUS_POR_POSICAO_REPARO(88961, rs["sREP"].inteiro());
        posicoes << rs["sREP"].texto() + QStringLiteral(" ") + rs["POSICAO_REPARO"].texto() + QStringLiteral(" > ") +
                        (d.status ? QString::number(*d.status) : QStringLiteral("-"));
    }
    EXPECT_EQ(posicoes, (QStringList{"1 REPARO EM CONTRATO > 209", "2 SEM CONSERTO > 251", "3 AGUARDANDO PECA > 209",
                                     "4 DEVOLVIDO SEM ANALISE > 209", "6 ORÇAMENTO ENVIADO > 209",
                                     "7 RETORNO SEM CONSERTO > 251", "10 ORÇAMENTO REPROVADO PELO CLIENTE > 254",
                                     "11 GARANTIA APROVADA > 209", "12 GARANTIA REPROVADA > 251"}));
}

}  // namespace

namespace {

TEST_F(CtrlepfDemo, TheDemoUserConcludesARemittance)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = remessaDaOficinaBeta();
    // the dispatches 8897, 8898 and 8899 of the remittance's demo, and after them the query's 8900
    ASSERT_EQ(t.GRIDDADOS->Rows(), 5);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 2, 1);
    clicar(t, QStringLiteral("BTENVIO"));
    EXPECT_EQ(t.GRIDENVIO->Rows(), 4);
    // the pre-note names its shipment kind from the installation's rows, never "NÃO OBTIDO-STR"
    EXPECT_EQ(t.legenda("LBLIDtRMX"), "3");
    EXPECT_EQ(t.legenda("LBLTIPO_RMX"), "REMESSA CTRLEPF");
    escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
    mensagens.esperar(QStringLiteral("CONFIRMA A REMESSA DESTE MATERIAL ?"), SIM_NAO, QStringLiteral("ATENÇÃO"),
                      RESP_SIM);
    // the remittance's number, its status, the protocol and the pre-note the fiscal step issues from
    mensagens.esperar(QStringLiteral("REMESSA CTRLEPF NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> 383-REMESSA CTRLEPF "
                                     "CONCLUIDA - RMX >> %2 - PRENOTA >> %3")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_rmt")), proximaChave(QStringLiteral("derec_rmx")),
                               proximaChave(QStringLiteral("fiscal_arqlf"))));
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                       "INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO,
        QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS"),
        RESP_NAO);
    // the test workstation has no report printer row
    mensagens.esperar(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL "
                                     "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                     "PROTOCOLO RMX"),
                      SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
                      RESP_NAO);
    // this workstation has no printer for either role: the question names none, and the current printer prints
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    for (long long os : {88971, 88972, 88973}) EXPECT_EQ(sps(os), 383) << os;
    EXPECT_EQ(sps(88974), 382);
}

TEST_F(CtrlepfDemo, TheDemoUserDispatchesUnitsAndReversesADispatch)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_ENVIO;
    using Aba = CTRLEPROD_FRMCTRLEPF_ENVIO::Aba;
    CTRLEPROD_FRMCTRLEPF& controle = abrir();
    clicar(controle, QStringLiteral("BTENVIO"));
    CTRLEPROD_FRMCTRLEPF_ENVIO& t = tela<CTRLEPROD_FRMCTRLEPF_ENVIO>();
    clicar(t, QStringLiteral("BTTERCZ"));
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_PESQUISAR);
    escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    QList<int> linhas;
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
        if (t.GRIDDADOS->TextMatrix(r, 4) == QLatin1String("88931") ||
            t.GRIDDADOS->TextMatrix(r, 4) == QLatin1String("88933"))
            linhas << r;
    ASSERT_EQ(linhas.size(), 2);
    for (int r : linhas) clicarGrade(t, QStringLiteral("GRIDDADOS"), r, 4);
    clicar(t, QStringLiteral("BTENVIAR"));
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA ENVIO DEMO"));
    escolherAba(t, QStringLiteral("TABGERAL"), Aba::ABA_TRANSPORTE);
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("POR ORDEM DE SERVIÇO"));
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    for (long long os : {88931, 88933}) EXPECT_EQ(sps(os), 382) << os;
    EXPECT_EQ(sps(88932), 380);

    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9657-ESTORNO ENVIO"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88936"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.legenda("LBLNR_ENVIO"), "8990");
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("CLIENTE D'ORIGEM"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(sps(88936), 380);
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 8990"), 0);
    // the log names the dispatch, the reason the user chose (each reason of the demo has a code of
    // its own) and the record it undid
    const db::Recordset log = consultar("SELECT NR_REGEST, CTRL, NR_CTRL, CES FROM sis_reg_estorno WHERE PSE = 9657");
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["CTRL"].texto(), "ENVIO");
    EXPECT_EQ(log["NR_CTRL"].inteiro(), 8990);
    EXPECT_EQ(consultar("SELECT STATUS FROM ztr_estorno WHERE CES = ?", {log["CES"]}).recordCount(), 1);
    EXPECT_EQ(consultar("SELECT STATUS FROM ztr_estorno WHERE CES = ?", {log["CES"]})["STATUS"].texto(),
              "CLIENTE D'ORIGEM");
    EXPECT_EQ(consultar("SELECT COUNT(*) AS N FROM sis_reg_estorno_detalhe D JOIN os_ctrlepf C ON C.NR_CTRLEPF = "
                        "D.INFORMACAO WHERE D.NR_REGEST = ? AND D.TABELA = 'OS_CTRLEPF' AND D.CAMPO = 'NR_CTRLEPF' "
                        "AND C.NR_OS = 88936",
                        {log["NR_REGEST"]})["N"]
                  .inteiro(),
              1);
}

}  // namespace

#include "external_repair/CTRLEPROD_FRMCTRLEPF_DETALHE.h"

namespace {

using external_repair::CTRLEPROD_FRMCTRLEPF_DETALHE;

// The viewer: a unit's closed record with its return, then its live record with its dispatch and
// the supplier's forecasts.
TEST_F(CtrlepfDemo, TheDemoUserLooksAtBothRecordsOfAUnit)
{
    clicar(abrir(), QStringLiteral("BTDETALHE_CTRLEPF"));
    CTRLEPROD_FRMCTRLEPF_DETALHE& t = tela<CTRLEPROD_FRMCTRLEPF_DETALHE>();
    EXPECT_EQ(t.LBLPSE->text(), "6415");
    for (int linha : {1, 2}) {
        if (linha == 2) clicar(t, QStringLiteral("BTCancelar"));
        pesquisar(t, "889810");
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 1);
    }
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "88982");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLFORNECEDOR")), "OFICINA PARCEIRA DEMO LTDA");
    EXPECT_EQ(t.GRIDRELENVIO->Rows(), 3);
    EXPECT_EQ(t.LBLITEM->text(), "3");

    clicar(t, QStringLiteral("BTCancelar"));
    pesquisar(t, "889810");
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF_DETALHE::ABA_RETORNO));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLNOTA_RETORNO")), "000004567 - 10/12/2026");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO")), "USUARIO DEMO - 11/12/2026-09:00:00");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The report screen: the units pending at the suppliers, and the general list by the statistics'
// process with its grouping by product.
TEST_F(CtrlepfDemo, TheDemoUserListsThePendingUnitsAndCountsTheReceivedItems)
{
    clicar(abrir(), QStringLiteral("BTRELATORIO"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST>();
    EXPECT_EQ(t.legenda(QStringLiteral("LBLPRC")), "88398");
    ASSERT_EQ(itensCombo(t, QStringLiteral("CMBSEL")).size(), 4);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("02-PENDENCIA NO FORNECEDOR"));
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("PENDENCIAS NO FORNECEDOR"));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA")), "UNIDADES QUE AGUARDAM O FORNECEDOR");
    clicar(t, QStringLiteral("BTPESQUISAR"));
    QStringList unidades;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) unidades << t.GRIDDADOS->TextMatrix(l, 6);
    for (const char* u : {"P889620", "P889630", "P889930", "P889940"})
        EXPECT_TRUE(unidades.contains(QString::fromLatin1(u))) << u;
    EXPECT_TRUE(t.visivel(QStringLiteral("BTIMPRESSAO")));
    // the supplier's name centred in its column, as this screen lays the list out
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 18), "FORNECEDOR");
    EXPECT_EQ(t.GRIDDADOS->ColAlignment(18), 4);

    escolherAba(t, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST::ABA_PESQUISA);
    clicar(t, QStringLiteral("OPTSINTETICO"));
    escolherAba(t, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST::ABA_SINTETICO);
    clicar(t, QStringLiteral("CHKAGRP_PRODUTO"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    EXPECT_GT(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 2), "CODIGO");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The management list of the demo's partner workshop: the supplier's and the customer's values and
// the profit, on the screen and in the exported workbook.
TEST_F(CtrlepfDemo, TheDemoManagementListShowsAndExportsItsMoneyColumns)
{
    clicar(abrir(), QStringLiteral("BTRELATORIO"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST>();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("04-FATURAMENTO E GERENCIA"));
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("GERENCIA DO FATURAMENTO"));
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA BETA DEMO"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 24), "Valor fatura");
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(0, 30), "LUCRO");
    int billed = 0;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
        if (t.GRIDDADOS->TextMatrix(l, 6) == QLatin1String("P889940")) billed = l;
    ASSERT_GT(billed, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(billed, 18), "420,00");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(billed, 24), "435,50");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(billed, 30), "-435,50");  // no customer revenue yet

    clicar(t, QStringLiteral("BTEXCEL"));
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx folha = lerXlsx(documentosAbertos[0]);
    QFile::remove(documentosAbertos[0]);
    // the workbook keeps the grid's columns (Y: the bill, S: the service) under its title rows
    EXPECT_EQ(folha.texto("Y3"), "Valor fatura");
    EXPECT_EQ(folha.texto(QStringLiteral("G%1").arg(billed + 3)), "P889940");
    // money as number cells the sheet sums, with the grid's two decimal places
    for (const auto& [coluna, valor] : {std::pair{"S", "420"}, std::pair{"Y", "435.5"}}) {
        const auto& celula = folha.celulas.at(QStringLiteral("%1%2").arg(QLatin1String(coluna)).arg(billed + 3));
        EXPECT_TRUE(celula.numero) << coluna;
        EXPECT_EQ(celula.texto, QLatin1String(valor)) << coluna;
        EXPECT_TRUE(celula.formato.endsWith(QLatin1String("0.00"))) << celula.formato.toStdString();
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The demo user prints the billed records with their total, and the statistics by product.
TEST_F(CtrlepfDemo, TheDemoUserPrintsTheBilledRecordsAndTheStatistics)
{
    impressoras.instalar({QStringLiteral("LASER")});
    clicar(abrir(), QStringLiteral("BTRELATORIO"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST>();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("04-FATURAMENTO E GERENCIA"));
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("REGISTROS FATURADOS"));
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA BETA DEMO"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    QStringList unidades;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) unidades << t.GRIDDADOS->TextMatrix(l, 6);
    EXPECT_TRUE(unidades.contains(QStringLiteral("P889920")));
    const QString total = t.legenda(QStringLiteral("LBLVALORFATURA"));
    EXPECT_FALSE(total.isEmpty());
    impressoras.responderDialogo(QStringLiteral("LASER"), 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, QStringLiteral("BTIMPRESSAO"));
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& faturados = impressoras.ultimo();
    bool linhaTotal = false, rodape = false;
    for (const auto& p : faturados.paginas)
        for (int n = 0; n < p.linhas(); ++n) {
            linhaTotal = linhaTotal || p.texto(n) == QStringLiteral("1:TOTAL .:") + total;
            rodape = rodape || p.texto(n).startsWith(QStringLiteral("0:0108-RELCTRLEPFPFAT |"));
        }
    EXPECT_TRUE(linhaTotal);
    EXPECT_TRUE(rodape);

    // the statistics of the units pending at the suppliers, by product
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("02-PENDENCIA NO FORNECEDOR"));
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("PENDENCIAS NO FORNECEDOR"));
    escolherAba(t, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST::ABA_PESQUISA);
    clicar(t, QStringLiteral("OPTSINTETICO"));
    escolherAba(t, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST::ABA_SINTETICO);
    clicar(t, QStringLiteral("CHKAGRP_PRODUTO"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    impressoras.responderDialogo(QStringLiteral("LASER"), 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, QStringLiteral("BTIMPRESSAO"));
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    const auto& p = impressoras.ultimo().paginas.back();
    EXPECT_TRUE(p.texto(p.linhas() - 1).startsWith(QStringLiteral("0:0099-RDPDFISCALRSA2 |")));
}

// The general list's report and the report table as the demo user meets them: the report says what
// the search waits for, and a layout picked in "Grid" lists the lines the family's reporting keeps.
TEST_F(CtrlepfDemo, TheDemoUserListsTheReportTableInBothLayouts)
{
    clicar(abrir(), QStringLiteral("BTRELATORIO"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST>();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("03-CONSULTA GERAL CTRLEPF"));
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("PENDENCIA FISCAL CTRLEPF"));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA")),
              "REGISTROS CTRLEPF NOS STATUS DE RETORNO - O BOTÃO PESQUISAR APARECE APOS A ESCOLHA DE UM PARAMETRO");
    EXPECT_FALSE(t.visivel(QStringLiteral("BTPESQUISAR")));

    // the line of a record with a return, by the record it names
    const auto linhaDe = [&](const char* ctrlepf) {
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 1) == QLatin1String(ctrlepf)) return l;
        return 0;
    };
    struct Caso {
        const char* grade;
        int colunas;
    };
    for (const Caso& c : {Caso{"NORMAL", 16}, Caso{"DETALHADA", 22}}) {
        SCOPED_TRACE(c.grade);
        escolherAba(t, QStringLiteral("TABGERAL"), external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST::ABA_PESQUISA);
        escolherTexto(t, QStringLiteral("CMBGRID"), QString::fromLatin1(c.grade));
        ASSERT_EQ(t.GRIDDADOS->Cols(), c.colunas);
        ASSERT_EQ(t.GRIDDADOS->Rows(), 5);
        EXPECT_EQ(t.legenda(QStringLiteral("LBLITENSELECIONADOS")), "Foram selecionados >> 4 Items");
        const int beta = linhaDe("88971"), retorno = linhaDe("88981"), rma = linhaDe("88990");
        ASSERT_GT(beta, 0);
        ASSERT_GT(retorno, 0);
        ASSERT_GT(rma, 0);
        // a service order's party, a known product's name and part number, the exit documents
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(beta, 4), "OFICINA BETA DEMO");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(beta, 5), "PN-BETA-1");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(beta, 6), "MODULO BETA DEMO");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(beta, 12), "000001203 - 14/12/2026");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(beta, 13), "31-15/12/2026");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(retorno, 14), "000004567 - 10/12/2026");
        // another document than a service order, a product no table knows: no party, no product
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(rma, 4), "");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(rma, 6), "");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(rma, 11), "OFICINA PARCEIRA DEMO LTDA");
    }
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(linhaDe("88981"), 16), "REPARO EM CONTRATO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(linhaDe("88981"), 17), "11/12/2026");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(linhaDe("88981"), 19), "000000077");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

}  // namespace


// The demo's concluded remittance (db/demo/15_remessa_concluida_ctrlepf.sql) as the demo user
// reaches its maintenance: the remittance screen's pop-up menu, the reprint and the protocol's
// number show its items, its pre-note, its transport and the parties of the note.
TEST_F(CtrlepfDemo, TheDemoUserOpensTheMaintenanceOfTheConcludedRemittance)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = remessaParaReimprimir();
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")),
              (QStringList{"9663-REIMPRIMIR PROTOCOLO RMX", "9664-REIMPRIMIR ETIQUETAS"}));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9663-REIMPRIMIR PROTOCOLO RMX"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88380"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.mostradas().empty()) << "the protocol passes its gate";
    EXPECT_EQ(t.legenda("LBLRMX"), "88380");
    EXPECT_EQ(t.legenda("LBLTIPO_RMX"), "REMESSA CTRLEPF");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "88381");
    EXPECT_EQ(t.legenda("LBLNR_RMT"), "8838");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "2");
    EXPECT_EQ(t.legenda("LBLQTD_VOL"), "2");
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "200,00");
    // the item grid: the remittance's two units, each with its product, serials and the note's party
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 3);
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(r, 7), r == 1 ? "88937" : "88938");
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(r, 9), r == 1 ? "P889370" : "P889380");
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(r, 3), "MODULO BETA DEMO");
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(r, 4), "PN-BETA-1");
    }
    // the issuer and the recipient of the note
    EXPECT_EQ(t.legenda("LBLTPRS_EMITENTE"), "EMPRESA");
    EXPECT_EQ(t.legenda("LBLTPRS_DESTINATARIO"), "FORNECEDOR");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "OFICINA BETA DEMO");
    EXPECT_EQ(t.legenda("LBLUF_Dest"), "SP");
    EXPECT_EQ(t.legenda("LBLPARTCOD"), "N");
    // its transport: the carrier and the volume group of its pre-note
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_TRANSPORTE);
    EXPECT_TRUE(t.FRATRANSPORTADORA->isVisibleTo(&t));
    ASSERT_EQ(t.GRIDESPECIEVOL->Rows(), 2);
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(1, 2), "2");
    EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
}

// The reprint of the concluded remittance's protocol (9663) ends where its Cancelar leads: the
// screen's start in the reprint mode, ready for another protocol; Cancelar over a protocol shown
// leads there too, and Sair gives the external-repair screen back, which answers its buttons.
TEST_F(CtrlepfDemo, AfterTheReprintTheRemittanceScreenStandsAtItsStartAndItsSairGivesTheScreenBack)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = remessaParaReimprimir();
    CTRLEPROD_FRMCTRLEPF& controle = tela<CTRLEPROD_FRMCTRLEPF>();
    const QString inicio = t.legenda("LBLAJUDA");
    const auto protocolo = [&t] {
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9663-REIMPRIMIR PROTOCOLO RMX"));
        digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88380"));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(t.legenda("LBLRMX"), "88380");
        ASSERT_TRUE(t.visivel(QStringLiteral("BTREIMPRIMIR")));
    };
    const auto noInicio = [&] {
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(t.legenda("LBLAJUDA"), inicio);
        EXPECT_FALSE(t.visivel(QStringLiteral("BTREIMPRIMIR")));
        EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")),
                  (QStringList{"9663-REIMPRIMIR PROTOCOLO RMX", "9664-REIMPRIMIR ETIQUETAS"}));
    };
    protocolo();
    const QString titulo = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
    mensagens.esperar(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
                                     "IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                     "PROTOCOLO RMX"),
                      SIM_NAO, titulo, RESP_SIM);
    // the test workstation has no report printer row
    mensagens.esperar(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL "
                                     "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                     "PROTOCOLO RMX"),
                      SIM_NAO, titulo, RESP_SIM);
    mensagens.esperar(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    noInicio();
    // the start takes the next protocol, and Cancelar over it leads back to the same start
    protocolo();
    clicar(t, QStringLiteral("BTCANCELAR"));
    noInicio();
    // Sair gives the external-repair screen back, and it answers
    clicar(t, QStringLiteral("BTSAIR"));
    EXPECT_FALSE(Registro::carregada<CTRLEPROD_FRMCTRLEPF_REMESSA>());
    ASSERT_TRUE(Registro::carregada<CTRLEPROD_FRMCTRLEPF>());
    clicar(controle, QStringLiteral("BTREMESSA"));
    EXPECT_TRUE(Registro::carregada<CTRLEPROD_FRMCTRLEPF_REMESSA>());
}

#include "external_repair/remessa_ctrlepf.h"
#include "services/passos_posteriores.h"

#include <QLabel>

namespace {

// The caption a record screen sets over a value label: the unnamed label of the same frame that
// stands right above it.
QString legendaSobre(const QWidget* valor)
{
    for (const QLabel* l : valor->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l != valor && l->objectName().isEmpty() && l->x() == valor->x() && l->y() < valor->y() &&
            valor->y() - l->y() <= l->height() + 2)
            return l->text();
    return {};
}

// The supplier's position page shows the position the record stands at by its code and its
// word: the list its step offers holds it, whether the workflow's "Posição Reparo" or the
// maintenance's alteration fills that list.
TEST_F(CtrlepfDemo, TheSuppliersPositionPageShowsTheStoredPositionWithItsWord)
{
    // the budget the customer approved (88964, at 388, position 6)
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    clicar(t, QStringLiteral("BTMANUTENÇÃO"));
    pesquisar(t, "889640");
    clicar(t, QStringLiteral("BTPOSICAOREP"));
    EXPECT_EQ(t.LBLsREP->text(), "6");
    EXPECT_EQ(t.CMBPOSICAO_REPARO->text(), "ORÇAMENTO ENVIADO");
    EXPECT_TRUE(itensCombo(t, QStringLiteral("CMBPOSICAO_REPARO")).contains(QStringLiteral("RETORNO SEM CONSERTO")));
    // a new choice still shows its own code and word
    escolherTexto(t, QStringLiteral("CMBPOSICAO_REPARO"), QStringLiteral("RETORNO SEM CONSERTO"));
    EXPECT_EQ(t.LBLsREP->text(), "7");
}

// Every dispatch the remittance lists names its party's type, as the dispatch writes it: the
// demo's dispatches carry the supplier's type as a dispatch of this program does.
TEST_F(CtrlepfDemo, EveryDispatchTheRemittanceListsNamesItsPartysType)
{
    int listados = 0;
    for (db::Recordset rs = consultar("SELECT DISTINCT cRS, IDtCTRLEPF FROM os_ctrlepf_envio WHERE SIT_REG = 'E' "
                                      "AND SPS = 382 AND cRS IS NOT NULL");
         !rs.eof(); rs.moveNext())
        for (const auto& e : external_repair::ENVIOS_DA_REMESSA(rs["cRS"].inteiro(), rs["IDtCTRLEPF"].texto())) {
            EXPECT_EQ(e.TIPO_RS, "FORNECEDOR") << "dispatch " << e.NR_ENVIO.toStdString();
            ++listados;
        }
    EXPECT_GE(listados, 3) << "8894, 8896 and 8966 of the partner workshop at least";
}

// The remittance's pre-note page tells its number ("Novo" until the conclusion writes it) from
// its kind, which shows its code with its name.
TEST_F(CtrlepfDemo, TheRemittancesPreNotePageTellsItsNumberFromItsKind)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = remessaDaOficinaBeta();
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    clicar(t, QStringLiteral("BTENVIO"));
    const auto* numero = t.controleComo<Rotulo>(QStringLiteral("LBLNR_FISCAL"));
    const auto* tipo = t.controleComo<Rotulo>(QStringLiteral("LBLPRNF"));
    const auto* nome = t.controleComo<Rotulo>(QStringLiteral("LBLNOME_PRENOTA"));
    EXPECT_EQ(legendaSobre(numero), "NR PRENOTA");
    EXPECT_EQ(numero->text(), "Novo");
    EXPECT_EQ(legendaSobre(tipo), "TIPO DE PRENOTA");
    EXPECT_EQ(tipo->text(), "18");
    EXPECT_EQ(nome->text(),
              consultar("SELECT NOME_PRENOTA FROM ztr_prenota WHERE PRNF = 18")["NOME_PRENOTA"].texto());
    EXPECT_FALSE(nome->text().isEmpty());
    EXPECT_EQ(nome->y(), tipo->y()) << "the kind's name beside its code";
    EXPECT_GT(nome->x(), tipo->x() + tipo->width());
}

// The remittance's maintenance (its reprints and its reversal) is reached through the remittance
// screen's right-click menu, which its start's help names; each path a message names to a
// process of it is the one the menu offers.
TEST_F(CtrlepfDemo, TheRemittancesMaintenanceIsWhereItsMenuAndItsHelpSay)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    CTRLEPROD_FRMCTRLEPF& controle = abrir();
    clicar(controle, QStringLiteral("BTREMESSA"));
    CTRLEPROD_FRMCTRLEPF_REMESSA& t = tela<CTRLEPROD_FRMCTRLEPF_REMESSA>();
    for (const char* palavra : {"BOTÃO DIREITO", "REIMPRIMIR", "ESTORNAR"})
        EXPECT_TRUE(t.legenda("LBLAJUDA").contains(QString::fromUtf8(palavra))) << palavra;
    // the design's whole line, its help screen's part too, on the process frame's whole width
    const QString ajuda = QStringLiteral(" ,SIGLA AS INSTRUÇÕES DA TELA DE AJUDA ,PARA MAIORES INFORMAÇÕES TECLE AJUDA");
    EXPECT_TRUE(t.legenda("LBLAJUDA").endsWith(ajuda)) << t.legenda("LBLAJUDA").toStdString();
    const struct {
        const char* menu;
        const char* item;
        std::vector<long long> processos;
    } casos[] = {{"REIMPRIMIR", "MNU_REIMPRIMIR", {9663, 9664}}, {"ESTORNAR", "MNU_ESTORNAR", {9665}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QString::fromLatin1(c.item));
        clicarFundo(t, 2);
        EXPECT_TRUE(t.legenda("LBLAJUDA").startsWith(QStringLiteral("MODO %1 REMESSA CTRLEPF").arg(c.menu)))
            << t.legenda("LBLAJUDA").toStdString();
        EXPECT_TRUE(t.legenda("LBLAJUDA").endsWith(ajuda)) << t.legenda("LBLAJUDA").toStdString();
        QStringList esperados;
        for (long long pse : c.processos) {
            const QString caminho = services::posteriores::MANUTENCAO_DA_REMESSA_CTRLEPF(QString::fromLatin1(c.menu), pse);
            EXPECT_TRUE(caminho.startsWith(QStringLiteral("SUPERVISOR › CTRL EPF › Remessa CTRLEPF › %1 › ").arg(c.menu)));
            esperados << caminho.section(QStringLiteral(" › "), -1);
        }
        EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), esperados);
    }
    // with the demo's concluded remittance shown, the help names the button the process offers
    const struct {
        const char* item;
        const char* processo;
        const char* botao;
        const char* diz;
    } mostrados[] = {
        {"MNU_REIMPRIMIR", "9663-REIMPRIMIR PROTOCOLO RMX", "BTREIMPRIMIR", "TECLE REIMPRIMIR PARA REIMPRIMIR O PROTOCOLO"},
        {"MNU_REIMPRIMIR", "9664-REIMPRIMIR ETIQUETAS", "BTREIMPRIMIR", "TECLE REIMPRIMIR PARA REIMPRIMIR AS ETIQUETAS"},
        {"MNU_ESTORNAR", "9665-ESTORNAR REMESSA CTRLEPF", "CHKESTORNO", "TECLAR ESTORNAR"},
    };
    for (const auto& m : mostrados) {
        SCOPED_TRACE(m.processo);
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QString::fromLatin1(m.item));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(m.processo));
        digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88380"));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(t.legenda("LBLPROCESSO"), "SEL");
        EXPECT_TRUE(t.legenda("LBLAJUDA").contains(QString::fromUtf8(m.diz))) << t.legenda("LBLAJUDA").toStdString();
        EXPECT_FALSE(t.legenda("LBLAJUDA").contains(QStringLiteral("CONCLUIR"))) << "no Concluir is offered";
        EXPECT_FALSE(t.BtConcluir->isVisibleTo(&t));
        EXPECT_TRUE(t.controle(QString::fromLatin1(m.botao))->isVisibleTo(&t));
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

// Each step of the remittance where the screen waits for the user has its help line, and each
// button the line names is one the step shows under that caption: the dispatch list its ENVIAR,
// the pre-note its ABORTAR (the remittance offers no Cancelar there), the maintenance's first
// step the protocol box RMX and its Cancelar.
TEST_F(CtrlepfDemo, EachStepOfTheRemittanceNamesTheButtonsItShows)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    const struct {
        const char* passo;
        std::function<void(CTRLEPROD_FRMCTRLEPF_REMESSA&)> chegar;
        const char* ajuda;
        std::vector<const char*> botoes;  // shown, and named by the line under their captions
        bool caixaRmx = false;            // the line names the protocol box "RMX", shown
    } casos[] = {
        {"the dispatch list, one marked", [](CTRLEPROD_FRMCTRLEPF_REMESSA& t) {
             clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
         },
         "DE UM DUPLO CLICK NO ITEM PARA SELECIONALO P/ENVIAR ,APOS SELECIONADOS OS ITENS TECLE ENVIAR",
         {"BTENVIO"}},
        {"the pre-note", [](CTRLEPROD_FRMCTRLEPF_REMESSA& t) {
             clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
             clicar(t, QStringLiteral("BTENVIO"));
         },
         "TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU TECLE ABORTAR PARA DESISTIR DA REMESSA", {"BtAbortar"}},
        {"the protocol's reprint, before its number", [this](CTRLEPROD_FRMCTRLEPF_REMESSA& t) {
             menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_REIMPRIMIR"));
             clicarFundo(t, 2);
             escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9663-REIMPRIMIR PROTOCOLO RMX"));
         },
         "INFORME O NUMERO DO PROTOCOLO RMX DA REMESSA EM RMX E TECLE ENTER ,OU TECLE CANCELAR PARA SAIR",
         {"BTCANCELAR"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        CTRLEPROD_FRMCTRLEPF_REMESSA& t = remessaDaOficinaBeta();
        c.chegar(t);
        EXPECT_TRUE(t.controle(QStringLiteral("LBLAJUDA"))->isVisibleTo(&t));
        EXPECT_EQ(t.legenda("LBLAJUDA"), c.ajuda);
        for (const char* nome : c.botoes) {
            auto* b = t.controleComo<Botao>(QString::fromLatin1(nome));
            EXPECT_TRUE(b->isVisibleTo(&t)) << nome;
            EXPECT_TRUE(t.legenda("LBLAJUDA").contains(QStringLiteral("TECLE ") + b->text().remove(QLatin1Char('&')).toUpper()))
                << nome;
        }
        if (c.caixaRmx) {
            EXPECT_TRUE(t.FRACONTROLE->isVisibleTo(&t));
            EXPECT_EQ(t.FRACONTROLE->title(), "RMX") << "the box the line names";
        }
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

}  // namespace
