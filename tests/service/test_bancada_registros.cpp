// The records of the bench's steps: what the save (start, finish) and the stop leave, pressed on the
// bench, and the writers of the support request and the new OIP order run on the labels as the
// bench's load leaves them (the steps' own tests are in test_bancada_passos).

#include "bancada_teste.h"

#include "service/bench/bancada_registros.h"
#include "support/outra_estacao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMTECNICO;

namespace {

// The fixture of the record tests. It adds to the bench's own test class the three helpers the
// finish tests share, and they change the database before or after the bench loads an order, so
// the place of each call in a test matters.
class Registros : public bancada::Teste {
protected:
    // The writers a finish saved again rewrites (the service record, the call card, the report), on
    // the state the save left.
    static void regravarFinalizacao(KORVANTE_FRMTECNICO& b)
    {
        // One unit of work spans the four writers, so their rows are committed together. The
        // period writer goes first because the service record stores the minutes that the period
        // writer closed: with nothing left open the second save must store 0, not the 30 of the
        // first.
        db::UnidadeTrabalho unidade;
        // The writers are called here without pressing the save button, so the name of the step
        // they act on is put in the state by hand.
        b.estado().acao = "FINALIZAR";
        b.GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
        b.GRAVAR_OS_ARQUIVO_SERVICO();
        b.GRAVAR_OS_FICHACLIENTE();
        b.GRAVAR_OS_LAUDOTECNICO();
        unidade.commit();
    }

    // The unit P004712, of service code 1, on its finishing page.
    KORVANTE_FRMTECNICO& finalizarP004712()
    {
        // This must come before the bench opens and searches the unit, since the finish chooses
        // its texts from the loaded values. With CS 1 and CCSP 19 the workflow comment depends on
        // the solution and the situation (see the cases of TheWorkflowCommentOfEachStep).
        executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        finalizar(b);
        return b;
    }

    // The customer's call card asked of the unit's finish.
    void comCartao() { executar("INSERT INTO sis_rs_cliente_especifico_zuziv (CRS, ZUZIV) VALUES (100, 'SIM')"); }
};

TEST_F(Registros, AStartRecordsPositionHistoryPeriodNoteAndWorkflow)
{
    // Without the order's workflow row the start has to insert one instead of updating it, and a
    // new row must be filled in whole. The stop's test below covers the update.
    executar("DELETE FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    certificar(b);
    // The message is announced before the click because the save shows it while the click is being
    // handled. The same order is kept in each test that presses a button or pastes a text with a
    // message to come.
    esperarGravada(1001, 211);
    clicar(b, "BtSalvar");

    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 1001");
    EXPECT_EQ(p["SPS"].inteiro(), 211);
    EXPECT_EQ(p["S_PROD"].inteiro(), 1);
    EXPECT_EQ(p["CF_TEC"].inteiro(), 7);
    // CF_ITEC, DT_ITEC and HR_ITEC are the stamps of the first start. They equal the current
    // technician and clock here because the order was not started before; a restart leaves them
    // alone, as AStartFromAStopClosesEveryOpenStopWithTheRestartStamps checks.
    EXPECT_EQ(p["CF_ITEC"].inteiro(), 7);
    EXPECT_EQ(p["DT_ITEC"].texto(), "17/12/2026");
    EXPECT_EQ(p["HR_ITEC"].texto(), "10:00:00");
    EXPECT_EQ(p["SIT_REG"].texto(), "E");

    // The descending order puts the line just written first, and that is the one read. Without it
    // the older line of the order could be compared instead.
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1001 ORDER BY ITEM DESC");
    EXPECT_EQ(h["ITEM"].inteiro(), 2) << "after the order's line 1";
    EXPECT_EQ(h["STATUS"].texto(), "TECNICO INICIA O REPARO DO PRODUTO");
    EXPECT_EQ(h["IDUS"].texto(), "T");
    EXPECT_EQ(h["CUS"].inteiro(), 7);
    EXPECT_EQ(h["PSE"].inteiro(), 1010);
    // A start has no solution to record yet, so both codes are stored as null and not as 0 or an
    // empty text. The finish without defect further down stores 12 and 10 in the same columns.
    EXPECT_TRUE(h["STS"].ehNulo());
    EXPECT_TRUE(h["CTR"].ehNulo());

    auto t = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1001");
    EXPECT_EQ(t["CF_TEC"].inteiro(), 7);
    EXPECT_EQ(t["SPR"].inteiro(), 10);
    EXPECT_EQ(t["HR_ITEC"].texto(), "10:00:00");
    // A null end date is what marks a period as open. The stop, the finish and the support request
    // look for such rows to close, so a start that filled this column would leave them nothing to
    // count.
    EXPECT_TRUE(t["DT_FTEC"].ehNulo());
    EXPECT_EQ(t["SIT_REG"].texto(), "E");
    EXPECT_EQ(b.LBLSPR->text(), "10");

    auto n = linha("SELECT * FROM os_infoservice WHERE NR_OS = 1001");
    EXPECT_EQ(n["STATUS_INFO"].texto(), "EM REPARO");
    EXPECT_EQ(n["INFORMACAO"].texto(), "TECNICO INICIOU TRABALHO");

    EXPECT_EQ(contar("fluxo_trabalho", "NR_CTRL = 1001"), 1);
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    EXPECT_EQ(f["CTRL"].texto(), "OS");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("TECNICO EM SERVIÇO"));
    EXPECT_EQ(f["IDflx"].inteiro(), 4);
    EXPECT_EQ(f["CFS"].inteiro(), 88);
    EXPECT_EQ(f["STATUS_FLX"].texto(), "NORMAL");
    EXPECT_EQ(f["PSE"].inteiro(), 175) << "the process that follows 211";
    EXPECT_EQ(f["SPS"].inteiro(), 211) << "a new row takes the status the step moves to, as its process does";
    EXPECT_EQ(f["CUS"].inteiro(), 7);
    EXPECT_EQ(f["SIT_REG"].texto(), "E");
    // The label on the bench follows the process written to the workflow row, so that screen and
    // table agree after the save.
    EXPECT_EQ(b.LBLPSE->text(), "175");
}

TEST_F(Registros, AStartPastMidnightStampsEveryRecordWithTheNewDaysDateAndItsTime)
{
    executar("DELETE FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    KORVANTE_FRMTECNICO& b = abrir();
    // the program took its day at the start, the 16th; the clock has gone on past midnight
    G_DATA_HOJE = QStringLiteral("16/12/2026");
    // The day is held in two formats and both are set back together. A writer that joined either
    // of them to the clock's time would stamp 2026-12-16 00:00:05, a whole day before the real
    // moment of the start, and the comparison below would show it.
    G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 5)));
    pesquisar(b, "4711");
    certificar(b);
    esperarGravada(1001, 211);
    clicar(b, "BtSalvar");
    // each record of the start, its date and time of the one moment
    const struct {
        // Each query returns the date first and the time second. The column names differ between
        // the tables (DT_ITEC and HR_ITEC, DT_EM and HR_EM), so the loop can read them by
        // position.
        const char* sql;
    } registros[] = {
        {"SELECT DATE_FORMAT(DT_ITEC, '%Y-%m-%d'), HR_ITEC FROM os_arquivo_posicao WHERE NR_OS = 1001"},
        {"SELECT DATE_FORMAT(DT_EM, '%Y-%m-%d'), HR_EM FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1001 "
         "ORDER BY ITEM DESC LIMIT 1"},
        {"SELECT DATE_FORMAT(DT_ITEC, '%Y-%m-%d'), HR_ITEC FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1001"},
        {"SELECT DATE_FORMAT(DT_EM, '%Y-%m-%d'), HR_EM FROM fluxo_trabalho WHERE NR_CTRL = 1001"},
    };
    for (const auto& r : registros) {
        SCOPED_TRACE(r.sql);
        auto rs = linha(QString::fromUtf8(r.sql));
        // The date is already in ISO form from the query, so the joined text can be compared with
        // a single expected moment for all four tables.
        EXPECT_EQ(rs.campo(0).texto() + ' ' + rs.campo(1).texto(), "2026-12-17 00:00:05");
    }
}

// The order gets an open period, a closed one still marked 'E', two production sheets and two
// sheet details, with a sheet of another order beside them. The stop must tell the open period
// from the closed one by the missing end date, since SIT_REG is 'E' in both.
TEST_F(Registros, AStopClosesTheOpenPeriodOnlyAndMarksTheProductionSheet)
{
    // The start is placed at second 59 to show how minutes are counted. From 10:00:59 to 10:31:05
    // only 30 minutes and 6 seconds go by, but 31 minute boundaries are crossed, and 31 is the
    // value expected below.
    executar(
        "UPDATE os_arquivo_servico_relfichatecnica SET DT_ITEC = '2026-12-17', HR_ITEC = '10:00:59' "
        "WHERE NR_OS = 1002 AND DT_FTEC IS NULL");
    // a period a finish closed and left 'E'
    executar(
        "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, "
        "TOT_HORA, SIT_REG) VALUES (1002, 7, '2026-12-10', '08:00:00', '2026-12-10', '09:00:00', 1, 60, 'E')");
    // Sheet 2 is inserted before sheet 1, and sheet 3 belongs to order 1003. Of the three the stop
    // may change a single one, number 1 of order 1002, which the two checks on status 990
    // establish together.
    executar(
        "INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, SPS, SIT_REG) VALUES (2, 1002, 100, 'E'), (1, 1002, 100, 'E'), "
        "(3, 1003, 100, 'E')");
    executar("INSERT INTO os_fichaproducao_detalhe (NR_OS, SPS) VALUES (1002, 100), (1002, 100)");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // The clock moves on after the order is loaded and before the stop is pressed, so the stamps
    // must come from the moment of the click and not from the time of the load.
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5)));
    mensagens.esperar(service::MSG_REPARO_PARADO(QStringLiteral("1002"), QStringLiteral("225")), INFORMACAO);
    clicar(b, "BTPARAR");

    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1002")["SPS"].inteiro(), 225);
    // The stop leaves a row of its own, open with 'E', that holds who stopped and when. The next
    // start or support request closes it with 'F' and fills in the restart columns.
    auto s = linha("SELECT * FROM os_arquivo_posicao_stp WHERE NR_OS = 1002");
    EXPECT_EQ(s["CF_PTEC"].inteiro(), 7);
    EXPECT_EQ(s["DT_PTEC"].texto(), "17/12/2026");
    EXPECT_EQ(s["HR_PTEC"].texto(), "10:31:05");
    EXPECT_EQ(s["SIT_REG"].texto(), "E");
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC");
    EXPECT_EQ(h["ITEM"].inteiro(), 11);
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("TECNICO PARA O SERVIÇO"));
    // The process in the history is the one of the step itself and differs from the process in the
    // workflow row: the same stop leaves 631 here and 175 in fluxo_trabalho.
    EXPECT_EQ(h["PSE"].inteiro(), 631);

    // The row is looked up by its start time because the stop has just filled in its end date, so
    // it can no longer be found as the open one.
    auto t = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1002 AND HR_ITEC = '10:00:59'");
    EXPECT_EQ(t["TOT_HORA"].inteiro(), 31);
    EXPECT_EQ(t["HR_FTEC"].texto(), "10:31:05");
    // A stop marks the period it closes with 'F'. A finish or a support request closes it too but
    // leaves 'E', so SIT_REG alone does not tell whether a period is open.
    EXPECT_EQ(t["SIT_REG"].texto(), "F");
    // The bench keeps the minutes of the period it closed, besides the value stored in the row.
    EXPECT_EQ(b.MINUTOS_TRABALHADOS, 31);
    auto antigo =
        linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1002 AND DT_ITEC = '2026-12-10'");
    EXPECT_EQ(antigo["TOT_HORA"].inteiro(), 60) << "a finished period is never rewritten";
    EXPECT_EQ(antigo["HR_FTEC"].texto(), "09:00:00");
    EXPECT_EQ(antigo["SIT_REG"].texto(), "E");
    // These two are earlier periods of the order that were already 'F' before the stop. Neither
    // the period inserted above, which has 60 minutes but is 'E', nor the one just closed with 31
    // is counted, so a 2 here means the old rows kept their minutes.
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1002 AND SIT_REG = 'F' AND TOT_HORA IN (59, 60)"),
              2);

    EXPECT_EQ(linha("SELECT SPS FROM os_fichaproducao WHERE NR_FICHA = 1")["SPS"].inteiro(), 990);
    EXPECT_EQ(contar("os_fichaproducao", "SPS = 990"), 1);
    // One of the order's two detail lines is marked, not both, in the same way as a single sheet
    // is.
    EXPECT_EQ(contar("os_fichaproducao_detalhe", "SPS = 990"), 1);
    auto n = linha("SELECT * FROM os_infoservice WHERE NR_OS = 1002");
    EXPECT_EQ(n["STATUS_INFO"].texto(), "AGUARDA REPARO");
    EXPECT_EQ(n["INFORMACAO"].texto(), "TECNICO PAROU O TRABALHO");
    // The order already had its workflow row, so the stop updates it and the count stays at one.
    EXPECT_EQ(contar("fluxo_trabalho", "NR_CTRL = 1002"), 1);
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 1002");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("OS AGUARDA REINICIO DE SERVIÇO TECNICO"));
    EXPECT_EQ(f["SPS"].inteiro(), 225) << "an update takes the new status";
    EXPECT_EQ(f["PSE"].inteiro(), 175);

    // the order's grids read the new rows back (the stop left the bench on its start page)
    pesquisar(b, "P004712");
    EXPECT_EQ(b.LBLSPS->text(), "225");
    QStringList historico, tempos;
    // Row 0 of the grid holds the headings, so the data starts at 1. The history is expected in
    // the order it was written, with the stop as its last line.
    for (int l = 1; l < b.GRIDRELSERVICO->Rows(); ++l) historico << b.GRIDRELSERVICO->TextMatrix(l, 2);
    for (int l = 1; l < b.GRIDFICHATEC->Rows(); ++l) tempos << b.GRIDFICHATEC->TextMatrix(l, 3);
    EXPECT_EQ(historico.last(), QStringLiteral("TECNICO PARA O SERVIÇO"));
    // The text is compared to the letter, with its two spaces before the unit. Its place in the
    // list is left free, since the order has several periods.
    EXPECT_TRUE(tempos.contains("31  MINUTOS")) << tempos.join('|').toStdString();
}

TEST_F(Registros, AStartFromAStopClosesEveryOpenStopWithTheRestartStamps)
{
    // Order 1003 gets two open stops, to show that the restart closes both and not just the
    // latest. The open stop of 1002 is the control row that must stay as it is.
    executar(
        "INSERT INTO os_arquivo_posicao_stp (NR_OS, CF_PTEC, DT_PTEC, HR_PTEC, SIT_REG) VALUES "
        "(1003, 7, '2026-12-10', '08:00:00', 'E'), (1003, 7, '2026-12-11', '08:00:00', 'E'), "
        "(1002, 7, '2026-12-11', '08:00:00', 'E')");
    // The first start is given to technician 8 on another day, so that stamps overwritten by the
    // current technician 7 at 10:00 on the 17th would be noticed.
    executar(
        "UPDATE os_arquivo_posicao SET CF_ITEC = 8, DT_ITEC = '2026-12-01', HR_ITEC = '07:00:00' WHERE NR_OS = 1003");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4713");
    // Order 4711 comes up with the start already as its process. Here the start is asked for with
    // the button before the technician certifies it.
    clicar(b, "BTINICIAR");
    certificar(b);
    esperarGravada(1003, 211);
    clicar(b, "BtSalvar");
    // Both stops receive the same restart date, time and technician, whatever the moment each of
    // them was opened. The count checks all the values in one condition, so a stop closed with
    // only part of them would be missed from the 2.
    EXPECT_EQ(contar("os_arquivo_posicao_stp",
                     "NR_OS = 1003 AND SIT_REG = 'F' AND DT_RTEC = '2026-12-17' AND "
                     "HR_RTEC = '10:00:00' AND CF_RTEC = 7"),
              2);
    EXPECT_EQ(contar("os_arquivo_posicao_stp", "NR_OS = 1002 AND SIT_REG = 'E'"), 1);
    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 1003");
    EXPECT_EQ(p["SPS"].inteiro(), 211);
    EXPECT_EQ(p["CF_ITEC"].inteiro(), 8) << "not a first start: the first-start stamps stay";
    EXPECT_EQ(p["DT_ITEC"].texto(), "01/12/2026");
    // The status the order comes from separates a restart from a first start, and it changes the
    // wording of the history and of the customer note alike.
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1003")["STATUS"].texto(),
              "TECNICO REINICIA O REPARO DO PRODUTO");
    EXPECT_EQ(linha("SELECT INFORMACAO FROM os_infoservice WHERE NR_OS = 1003")["INFORMACAO"].texto(),
              "TECNICO REINICIOU O TRABALHO");
}

TEST_F(Registros, AFinishWithoutDefectStoresTheServiceRecordCardAndReport)
{
    // The customer is set to require the call card before the bench opens the unit, because the
    // finish then has a card to fill in and store.
    comCartao();
    // The open period is moved to 09:30 so that the finish at 10:00 closes exactly 30 minutes, the
    // value later expected in the service record.
    executar(
        "UPDATE os_arquivo_servico_relfichatecnica SET DT_ITEC = '2026-12-17', HR_ITEC = '09:30:00' "
        "WHERE NR_OS = 1002 AND DT_FTEC IS NULL");
    KORVANTE_FRMTECNICO& b = finalizarP004712();
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("SEM DEFEITO"));
    // Choosing the situation fills these labels, and the save takes its codes from them: CTR 10
    // and NDF 'S' are found again in the service record below.
    EXPECT_EQ(b.LBLNDF->text(), "S");
    EXPECT_EQ(b.LBLCTR->text(), "10");
    EXPECT_EQ(b.LBLSPR->text(), "3");
    b.OPTDEFINTERMITENTE->setValue(true);
    b.TXTDEFEITOENCONTRADO->setText("NENHUM DEFEITO APRESENTADO");
    b.TXTOBS_CONCLUIR->setText("TESTADA POR DUAS HORAS");
    b.TABGERAL->setTab(KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE);
    clicar(b, "OPTTPPROD_ATM");
    clicar(b, "OPTCOBRANAO");
    // The apostrophe checks that the text reaches the column as it was typed. Pasted into an SQL
    // statement it would end the string early and the insert would fail.
    digitar(b, "TXTNR_CHDO", "CH'77");
    digitar(b, "TXTTEC_MATR", "M-77");
    // Only the digits are typed, as the box supplies the separators: 05032024 becomes 05/03/2024
    // in the card.
    digitar(b, "MSKCOBRADATA", "05032024");
    clicar(b, "OPTCOBRASDEFEITO");
    // Boxes 2 and 4 are marked and 1 and 3 left empty, so the report must hold N, S, N, S. The
    // alternation would reveal a box written to its neighbour's column.
    b.CHK2->setValue(1);
    b.CHK4->setValue(1);
    esperarGravada(1002, 250);
    clicar(b, "BtSalvar");
    // An empty G_VER means that the check before the save raised no objection. The test stops here
    // otherwise, because none of the rows read below would have been written.
    ASSERT_EQ(G_VER, "");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "250");

    auto s = linha("SELECT * FROM os_arquivo_servico WHERE NR_OS = 1002");
    // Despite its name the column holds minutes, here those from 09:30 to 10:00.
    EXPECT_EQ(s["TOTHORA"].inteiro(), 30) << "the minutes just closed";
    EXPECT_EQ(s["TDA"].texto(), "I");
    EXPECT_EQ(s["OBS_DEFAPRESENTADO"].texto(), "NENHUM DEFEITO APRESENTADO");
    EXPECT_EQ(s["OBS_CONCLUIR"].texto(), "TESTADA POR DUAS HORAS");
    EXPECT_EQ(s["STS"].inteiro(), 12);
    EXPECT_EQ(s["CTR"].inteiro(), 10);
    EXPECT_EQ(s["NDF"].texto(), "S");
    EXPECT_TRUE(s["OBS_SUPORTE"].ehNulo());
    // The amount for parts is shown with a decimal comma and two places even when it is zero.
    EXPECT_EQ(b.LBLvPECAORCA->text(), "0,00");

    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 1002");
    EXPECT_EQ(p["SPS"].inteiro(), 250);
    EXPECT_EQ(p["SIT_OS"].inteiro(), 7);
    EXPECT_EQ(p["CF_FTEC"].inteiro(), 7);
    EXPECT_EQ(p["HR_FTEC"].texto(), "10:00:00");
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC");
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("TECNICO FINALIZA O SERVIÇO"));
    EXPECT_EQ(h["STS"].inteiro(), 12);
    EXPECT_EQ(h["CTR"].inteiro(), 10);
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 1002"), 0) << "no note for a finish without defect";
    EXPECT_EQ(contar("ctrlq_arquivo"), 0) << "250 goes to no quality control";

    auto c = linha("SELECT * FROM os_fichacliente WHERE NR_OS = 1002");
    EXPECT_EQ(c["DATA"].texto(), "05/03/2024");
    EXPECT_EQ(c["TPPROD"].texto(), "ATM");
    EXPECT_EQ(c["DEFI"].texto(), "NAO");
    EXPECT_EQ(c["NR_CHDO"].texto(), "CH'77");
    EXPECT_EQ(c["TEC_MATR"].texto(), "M-77");
    EXPECT_EQ(c["USO_REP"].texto(), "SEMDEFEITO");
    // A box left empty is stored as null, not as an empty text.
    EXPECT_TRUE(c["SERIE_EQPTO"].ehNulo());

    auto l = linha("SELECT * FROM os_laudotecnico WHERE NR_OS = 1002");
    EXPECT_EQ(QStringList({l["CHK1"].texto(), l["CHK2"].texto(), l["CHK3"].texto(), l["CHK4"].texto()}),
              QStringList({"N", "S", "N", "S"}));
    EXPECT_EQ(l["CF_TEC"].inteiro(), 7);
    EXPECT_EQ(l["DT_TEC"].texto(), "17/12/2026");

    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 1002");
    EXPECT_EQ(f["COMENTARIO"].texto(), "ITEM SEM DEFEITO DE REPARO AGUARDA PROCEDIMENTOS");
    EXPECT_EQ(f["PSE"].inteiro(), 2071) << "the report without repair waits in the supervisor's report queue";

    // a second save keeps one service record, one card and one report
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(11, 0, 0)));
    // One value is changed for each of the three records: a text emptied for the service record, a
    // number added for the card and a box cleared for the report. Each must arrive as an update of
    // the row that exists, which the three counts confirm.
    b.TXTOBS_CONCLUIR->setText("");
    b.TXTSERIE_EQPTO->setText("EQ-9");
    b.CHK2->setValue(0);
    regravarFinalizacao(b);
    EXPECT_EQ(contar("os_arquivo_servico", "NR_OS = 1002"), 1);
    EXPECT_EQ(contar("os_fichacliente", "NR_OS = 1002"), 1);
    EXPECT_EQ(contar("os_laudotecnico", "NR_OS = 1002"), 1);
    EXPECT_EQ(linha("SELECT SERIE_EQPTO FROM os_fichacliente")["SERIE_EQPTO"].texto(), "EQ-9");
    auto s2 = linha("SELECT * FROM os_arquivo_servico WHERE NR_OS = 1002");
    EXPECT_TRUE(s2["OBS_CONCLUIR"].ehNulo());
    EXPECT_EQ(s2["TOTHORA"].inteiro(), 0) << "no period was open any more";
    // The clock stands at 11:00 for the second save, yet the report keeps the time of the first
    // one. Only its answers follow the new save, as the cleared box on the next check shows.
    EXPECT_EQ(linha("SELECT HR_TEC, CHK2 FROM os_laudotecnico")["HR_TEC"].texto(), "10:00:00");
    EXPECT_EQ(linha("SELECT CHK2 FROM os_laudotecnico")["CHK2"].texto(), "N");
    // The second save found no open period, so the period closed by the first keeps its 30 minutes
    // even though the service record went to 0.
    EXPECT_EQ(linha("SELECT TOT_HORA FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1002 AND "
                    "HR_ITEC = '09:30:00'")["TOT_HORA"]
                  .inteiro(),
              30);
}

// The call card's boxes hold what their columns hold: a longer paste is cut where it is pasted and
// the technician told, and the finish stores what the boxes hold (a longer text failed the card's
// insert and ended the program).
TEST_F(Registros, ACallCardTextLongerThanItsColumnIsCutWhereItIsPasted)
{
    comCartao();
    KORVANTE_FRMTECNICO& b = finalizarP004712();
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("SEM DEFEITO"));
    b.TXTDEFEITOENCONTRADO->setText("NENHUM DEFEITO APRESENTADO");
    b.TXTOBS_CONCLUIR->setText("TESTADA POR DUAS HORAS");
    b.TABGERAL->setTab(KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE);
    digitar(b, "MSKCOBRADATA", "05032024");
    clicar(b, "OPTCOBRASDEFEITO");
    // Each box is paired with the column it is stored in, so that the same list drives the pasting
    // and, after the save, the reading of the row.
    const std::pair<const char*, const char*> caixas[] = {
        {"TXTNR_CHDO", "NR_CHDO"}, {"TXTSERIE_EQPTO", "SERIE_EQPTO"}, {"TXTTEC_MATR", "TEC_MATR"}};
    // The text is 45 characters over the limit of 255. Both the box and the column are then
    // compared with its first 255 characters.
    const QString longo = QString(300, QChar('C'));
    for (const auto& [caixa, coluna] : caixas) {
        SCOPED_TRACE(caixa);
        mensagens.esperar(ui::mensagemTextoCortado(255), OK_SOMENTE | EXCLAMACAO, TITULO_TEXTO_CORTADO);
        colar(b, QString::fromLatin1(caixa), longo);
        // The message is checked inside the loop, so each box has to give its own warning. Checked
        // once at the end, a box that cut the text silently would be harder to find.
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(b.legenda(QString::fromLatin1(caixa)), longo.left(255));
    }
    esperarGravada(1002, 250);
    clicar(b, "BtSalvar");
    ASSERT_EQ(G_VER, "");
    auto c = linha("SELECT * FROM os_fichacliente WHERE NR_OS = 1002");
    for (const auto& [caixa, coluna] : caixas) EXPECT_EQ(c[coluna].texto(), longo.left(255)) << coluna;
}

TEST_F(Registros, AFinishReadyForQualityControlAddsTheIntake)
{
    // The return row gets its own invoice number, date and CMZ. The intake must copy all three
    // from it, and the values 4321, 30/11/2026 and 2 are the ones expected in the new row.
    executar("UPDATE fiscal_lfrelretorno SET NR_NFE = 4321, DT_NFE = '2026-11-30', CMZ = 2 WHERE NR_OS = 1002");
    KORVANTE_FRMTECNICO& b = finalizarP004712();
    escolherTexto(b, QStringLiteral("CMBSOLUCAO"), QStringLiteral("TROCA DE CAPACITOR"));
    b.estado().CTR = "11";
    b.TXTDEFEITOENCONTRADO->setText("CAPACITOR ESTUFADO");
    b.TXTOBS_CONCLUIR->setText("CAPACITOR C12 SUBSTITUIDO");
    esperarGravada(1002, 400);
    clicar(b, "BtSalvar");
    ASSERT_EQ(G_VER, "");
    // Status 400 is what sends the unit to quality control. The finish without defect ends in 250
    // and adds no intake.
    EXPECT_EQ(b.LBLSPS_NEW->text(), "400");
    // The intake is put together from several sources: the order and its lot, the customer, the
    // return row prepared above and the technician who finished. The table was empty before, so it
    // is read without a condition.
    auto q = linha("SELECT * FROM ctrlq_arquivo");
    EXPECT_EQ(q["NR_OS"].inteiro(), 1002);
    EXPECT_EQ(q["RMR"].inteiro(), 900);
    EXPECT_EQ(q["IDtRS"].inteiro(), 1);
    EXPECT_EQ(q["cRS"].inteiro(), 100);
    EXPECT_EQ(q["cMZ"].inteiro(), 2);
    EXPECT_EQ(q["NR_NFE"].inteiro(), 4321);
    EXPECT_EQ(q["DT_NFE"].texto(), "30/11/2026");
    EXPECT_EQ(q["CUS"].inteiro(), 7);
    EXPECT_EQ(linha("SELECT COMENTARIO, CFS FROM fluxo_trabalho WHERE NR_CTRL = 1002")["CFS"].inteiro(), 152);
    EXPECT_EQ(linha("SELECT INFORMACAO FROM os_infoservice WHERE NR_OS = 1002")["INFORMACAO"].texto(),
              "UNIDADE NO CONTROLE DE QUALIDADE");
    EXPECT_EQ(contar("os_laudotecnico"), 0) << "a repaired unit has no report";
}

TEST_F(Registros, AnOipOrderKeepsItsOwnNumberAndTheOrderingOrderWaits)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // The page is entered by naming the process and starting the screen, not through the menu of
    // steps. The label has to be set first because the screen is arranged according to it.
    b.LBLPROCESSO->setText("INCLUIR_OIP");
    b.INICIAR_TELA();
    escolher(b, "CMBPRODUTOOIP", 0);
    // The product's code is put in the state after the choice in the list. It is the number
    // expected in CODPROD of the new order.
    b.estado().CODPRODOIP = "501";
    digitar(b, "TXTCTRLINTERNOOIP", "P009001");
    escolher(b, "CMBACAO", 0);

    // The new order, its position, its link and the change to the ordering order are written in
    // one unit of work. A failure between them must not leave an order without its position or its
    // link.
    db::UnidadeTrabalho unidade;
    b.estado().acao = "INCLUIR_OIP";
    b.CONSISTE();
    ASSERT_EQ(G_VER, "");
    b.ATUALIZAR_STATUS_MERIDANO("INCLUIR_OIP");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "202");
    // This inserts the new order and keeps its number on the bench. The position and the link that
    // follow must use that kept number: the order 7000 inserted in between is there to mislead a
    // writer that asked the table for its highest number.
    b.GRAVAR_OS_OIP();
    // another workstation registers an order meanwhile
    executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, SIT_REG) VALUES (7000, 'P007000', 'E')");
    b.GRAVAR_OS_ARQUIVO_POSICAO_OIP();
    b.GRAVAR_OS_REL_OIP();
    ASSERT_EQ(b.CMBACAO->text(), "AGUARDAR O REPARO");
    // The second half deals with the ordering order, 1002. The status is worked out again for it,
    // so the position of the new order must already be stored with 202 by then; otherwise it would
    // receive the 225 meant for the order that waits.
    b.estado().acao = "ATUAOSOIP";
    b.ATUALIZAR_STATUS_MERIDANO("ATUAOSOIP");
    b.GRAVAR_OS();
    b.GRAVAR_OS_ARQUIVO_POSICAO();
    unidade.commit();

    const QString nova = b.LBLOSOIP->text();
    EXPECT_NE(nova, "7000");
    auto o = linha("SELECT * FROM OS WHERE NR_OS = ?", {nova.toLongLong()});
    EXPECT_EQ(o["CCSP"].inteiro(), 10);
    EXPECT_EQ(o["DM"].texto(), "R");
    EXPECT_EQ(o["SIT_ITEM"].texto(), "OK");
    // The lot is inherited from the ordering order, which is in 900 as well.
    EXPECT_EQ(o["RMR"].inteiro(), 900);
    EXPECT_EQ(o["CODPROD"].inteiro(), 501);
    EXPECT_EQ(o["CTRL_INTERNO"].texto(), "P009001");
    // The internal control number typed by the technician serves as the serial number of the part
    // too.
    EXPECT_EQ(o["SERIE_PECA"].texto(), "P009001");
    EXPECT_EQ(o["CUS"].inteiro(), 7);
    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {nova.toLongLong()});
    EXPECT_EQ(p["SPS"].inteiro(), 202);
    EXPECT_EQ(p["SIT_OS"].inteiro(), 3);
    EXPECT_EQ(p["S_PROD"].inteiro(), 5);
    // The link points from the new order to the one that asked for it: NR_OIP is the new number
    // and NR_OS is 1002.
    auto r = linha("SELECT * FROM os_rel_oip WHERE NR_OIP = ?", {nova.toLongLong()});
    EXPECT_EQ(r["NR_OS"].inteiro(), 1002);
    EXPECT_EQ(r["ACAO"].texto(), "AGUARDAR O REPARO");
    EXPECT_TRUE(r["OBSERVACAO"].ehNulo());
    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1002")["SPS"].inteiro(), 225);
    // The order registered meanwhile received no position from this bench, which completes the
    // check that the writers kept to their own number.
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS = 7000"), 0);
}

TEST_F(Registros, ASupportRequestRecordsItsNumberAndWaitsForTheSupervisor)
{
    // Another order already has a request, so the new one is not the first of the table. The
    // number shown on the label must be that of this order's row.
    executar("INSERT INTO os_stec_suporte_tecnico (NR_OS, SUPORTE_TECNICO, SIT_REG) VALUES (1003, 'ANTERIOR', 'E')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    b.LBLPROCESSO->setText("SUPORTE");
    b.INICIAR_TELA();
    escolher(b, "CMBSUPORTE_TECNICO", 0);
    b.estado().IDtSupTec = "1";
    digitar(b, "TXTSUPORTE_TECNICO", "PLACA NAO LIGA APOS TROCA");

    db::UnidadeTrabalho unidade;
    b.estado().PSE.ler("1009");
    b.CONSISTE();
    ASSERT_EQ(G_VER, "");
    // The new status has to be settled before the writers run, since the position, the history,
    // the note and the workflow all depend on it. The six writers then run inside the same unit of
    // work.
    b.ATUALIZAR_STATUS_MERIDANO("SUPORTE");
    b.GRAVAR_OS_ARQUIVO_POSICAO();
    b.GRAVAR_OS_STEC_SUPORTE_TECNICO();
    b.GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
    b.GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
    b.GRAVAR_OS_INFOSERVICE();
    b.GRAVAR_FLUXO_TRABALHO();
    unidade.commit();

    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 1002");
    EXPECT_EQ(p["SPS"].inteiro(), 265);
    EXPECT_EQ(p["SIT_OS"].inteiro(), 17);
    EXPECT_EQ(p["S_PROD"].inteiro(), 3);
    auto s = linha("SELECT * FROM os_stec_suporte_tecnico WHERE NR_OS = 1002");
    // The number on the label is the one the technician passes on, so it has to match the stored
    // row exactly.
    EXPECT_EQ(s["NR_SupTec"].texto(), b.LBLNR_SupTec->text());
    EXPECT_EQ(s["IDtSupTec"].inteiro(), 1);
    EXPECT_EQ(s["SUPORTE_TECNICO"].texto(), "PLACA NAO LIGA APOS TROCA");
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC")["STATUS"]
                  .texto(),
              "TECNICO SOLICITA SUPORTE TECNICO");
    // the period open since 04/12 14:00 is closed across the days, and stays 'E'
    auto t = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1002 AND HR_ITEC = '14:00:00'");
    // From 04/12 14:00 to 17/12 14:00 there are 13 days of 1440 minutes. The clock stands at
    // 10:00, four hours earlier, so 240 come off and 18480 remain.
    EXPECT_EQ(t["TOT_HORA"].inteiro(), 13 * 1440 - 240);
    EXPECT_EQ(t["SIT_REG"].texto(), "E");
    EXPECT_EQ(linha("SELECT STATUS_INFO FROM os_infoservice WHERE NR_OS = 1002")["STATUS_INFO"].texto(),
              QStringLiteral("AGUARDA SOLUÇÃO TECNICA"));
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 1002");
    EXPECT_EQ(f["COMENTARIO"].texto(), "OS-AGUARDA SUPORTE TECNICO");
    // the workflow row waits for the supervisor desk's support queue, the process 265 names
    EXPECT_EQ(f["PSE"].inteiro(), 2069);
    EXPECT_EQ(b.LBLPSE->text(), "2069");
}

TEST_F(Registros, TheWorkListShowsTheEntryNoteAndOneLinePerEntryDocument)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // Row 0 holds the headings. The order is searched for by number because its place in the list
    // is not part of what is tested; the list must contain it for the loop to end.
    int linha1002 = 1;
    while (b.GRIDDADOS->TextMatrix(linha1002, 0) != "1002") ++linha1002;
    // The expected cells, in column order. The ninth joins the number of the entry invoice, filled
    // with zeros to nine digits, to its date: 1234 of 05/03/2024 gives 000001234-05/03/2024.
    const QStringList esperado = {"1002",
                                  "PN-T1",
                                  "PLACA DE SERVICO T1",
                                  "P004712",
                                  "SN-A2",
                                  "TECNICO SETE",
                                  QStringLiteral("TECNICO EM SERVIÇO"),
                                  "CLIENTE CEM LTDA",
                                  "000001234-05/03/2024",
                                  "EM MANUTENCAO"};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(b.GRIDDADOS->TextMatrix(linha1002, c), esperado[c]) << c;

    // a second entry document without its NF-e: another line, its note empty
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (900, 6002, 'E')");
    // The document also needs its own header row with the customer. No invoice is added for it,
    // and the list must still show its line instead of dropping the order.
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, SIT_REG) VALUES (6002, 100, 'E')");
    pesquisar(b, "4713");
    EXPECT_EQ(b.GRIDDADOS->Rows(), 3) << "a search does not reload the list";
    clicar(b, "BTCANCELAR");
    // The list had the heading and two lines; now it has the heading and four. The new document
    // belongs to the lot, so both lines are repeated, once per entry document.
    ASSERT_EQ(b.GRIDDADOS->Rows(), 5);
    QStringList notas;
    for (int l = 1; l < 5; ++l)
        if (b.GRIDDADOS->TextMatrix(l, 0) == "1002") notas << b.GRIDDADOS->TextMatrix(l, 8);
    // The order of the two lines of one order is not fixed, so the notes are sorted before the
    // comparison. The empty one comes first.
    notas.sort();
    EXPECT_EQ(notas, QStringList({"", "000001234-05/03/2024"}));
}

TEST_F(Registros, TheCertificationBoxOffersTheStart)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    b.TABGERAL->setTab(KORVANTE_FRMTECNICO::ABA_INICIO);
    clicar(b, "CHKTECNICO");
    EXPECT_TRUE(b.visivel("BTINICIAR"));
    // The second click clears the box again, and the start must be withdrawn with it: the button
    // follows the box in both directions and does not stay once shown.
    clicar(b, "CHKTECNICO");
    EXPECT_FALSE(b.visivel("BTINICIAR"));
}

TEST_F(Registros, TwoWorkstationsShareTheOrdersWorkflowRowAndNeverALineNumber)
{
    // With no workflow row present, both workstations find nothing to update. This is the
    // situation in which each could insert a row of its own.
    executar("DELETE FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    service::FluxoOs f;
    f.PROCESSO = "INICIO";
    f.NR_OS = "1001";
    f.SPS = "201";
    f.SPS_NEW = "211";
    service::HistoricoOs h;
    h.PROCESSO = "PARAR";
    h.NR_OS = "1001";
    {
        // the other workstation writes both and holds its unit of work open a moment
        suporte::OutraEstacao outra([&] {
            service::GRAVAR_FLUXO_TRABALHO(f);
            service::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(h);
        });
        db::UnidadeTrabalho unidade;
        f.PROCESSO = "PARAR";
        f.SPS_NEW = "221";
        // The other workstation's writes are not committed yet at this point. This writer must
        // therefore wait for them and then update the row it finds, or the order would end up with
        // two.
        service::GRAVAR_FLUXO_TRABALHO(f);
        service::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(h);
        unidade.commit();
    }
    // One row remains, and it carries the comment of the stop, the later of the two steps.
    EXPECT_EQ(contar("fluxo_trabalho", "NR_CTRL = 1001"), 1);
    EXPECT_EQ(linha("SELECT COMENTARIO FROM fluxo_trabalho WHERE NR_CTRL = 1001")["COMENTARIO"].texto(),
              QStringLiteral("OS AGUARDA REINICIO DE SERVIÇO TECNICO"));
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 1001 AND ITEM IN (2, 3)"), 2);
}

// --- the writers on their own

TEST_F(Registros, TheHistoryTextOfEachStep)
{
    using service::HistoricoOs;
    // For a start the text depends on the status together with CCSP: with 19 alone, 214, 234 and
    // 209 give three different texts, while 201 changes its text between 3, 45 and 18. Pairs
    // without a text of their own, and steps not known to the function, fall back to PROCESSO EM
    // ANDAMENTO.
    const struct {
        const char* acao;
        const char* ccsp;
        const char* sps;
        // Whether the STP was visible. Among these cases it decides the text of ENCERRAR PEDIDO,
        // where it tells a part taken from the STP from one asked of the stock.
        bool stp;
        const char* texto;
    } casos[] = {
        {"INICIO", "8", "205", false, "TECNICO INICIA O REPARO DO PRODUTO"},
        {"INICIO", "19", "214", false, "TECNICO REINICIA O REPARO DO PRODUTO"},
        {"INICIO", "26", "250", false, "TECNICO REINICIA O REPARO DO PRODUTO"},
        {"INICIO", "1", "235", false, "RETRABALHO  -GARANTIA NEGADA - REPARAR"},
        {"INICIO", "16", "236", false, "TECNICO INICIA - LAUDO TECNICO REPROVADO"},
        {"INICIO", "23", "231", false, "TECNICO REINICIA REPARO-REPROVADA CTRLQ"},
        {"INICIO", "19", "234", false, "TECNICO REINICIA O REPARO DO PRODUTO-SOL S.TEC"},
        {"INICIO", "19", "219", false, "TECNICO REINICIA O REPARO DO PRODUTO-SOL S.TEC"},
        {"INICIO", "19", "209", false, "TECNICO INICIA TESTES-CTRLEPF"},
        {"INICIO", "21", "204", false, "TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO"},
        {"INICIO", "3", "201", false, "PROCESSO EM ANDAMENTO"},
        {"INICIO", "45", "201", false, "TECNICO INICIA REPARO/TESTES DO PRODUTO DE COMPRA"},
        {"INICIO", "18", "201", false, "TECNICO INICIA ANALISE PRODUTO EM GARANTIA VENDA"},
        {"INICIO", "10", "202", false, "TECNICO INICIA O REPARO OIP"},
        {"INICIO", "2", "201", false, "PROCESSO EM ANDAMENTO"},
        {"FINALIZAR", "19", "215", false, "TECNICO FINALIZA O SERVIÇO"},
        {"PARAR", "19", "215", false, "TECNICO PARA O SERVIÇO"},
        {"SUPORTE", "19", "215", false, "TECNICO SOLICITA SUPORTE TECNICO"},
        {"RETIRAR", "19", "215", false, "TECNICO SOLICITA PEÇA AO ESTOQUE"},
        {"ENCERRAR PEDIDO", "19", "215", true, "TECNICO PEGA PEÇA DO STP"},
        {"ENCERRAR PEDIDO", "19", "215", false, "TECNICO SOLICITA PEÇA AO ESTOQUE"},
        {"AG.PECA", "19", "215", false, "PROCESSO EM ANDAMENTO"},
    };
    for (const auto& c : casos) {
        HistoricoOs h;
        h.PROCESSO = QString::fromUtf8(c.acao);
        h.CCSP = c.ccsp;
        h.SPS = c.sps;
        h.STP_VISIVEL = c.stp;
        EXPECT_EQ(service::TEXTO_HISTORICO_OS(h), QString::fromUtf8(c.texto))
            << c.acao << " " << c.ccsp << " " << c.sps;
    }
}

TEST_F(Registros, TheWorkflowCommentOfEachStep)
{
    // The finish depends on CS, CCSP and STS together, and the situation goes first: STS 19 with
    // SEM DEFEITO gives the text of an item without defect, but with no situation it gives AUDITAR
    // ITEM PRONTO and asks for an audit. Codes are compared as text, so 34 has a comment and 034
    // has none.
    const struct {
        const char* acao;
        const char* cs;
        const char* ccsp;
        const char* sts;
        const char* situacao;
        const char* comentario;  // nullptr: kept
        // Flags returned with the comment. In these cases the audit is set by one combination, CS
        // 1 with CCSP 19 and STS 19 without a situation, and the closing by CS 11 with CCSP 10 and
        // STS 20, 21 or 22.
        bool auditoria, fecha;
    } casos[] = {
        {"INICIO", "2", "19", "", "", "TECNICO EM SERVIÇO", false, false},
        {"FINALIZAR", "1", "19", "1", "UNIDADE SEM CONSERTO", "ITEM SEM CONSERTO AGUARDA PROCEDIMENTOS", false, false},
        {"FINALIZAR", "1", "19", "19", "SEM DEFEITO", "ITEM SEM DEFEITO DE REPARO AGUARDA PROCEDIMENTOS", false, false},
        {"FINALIZAR", "1", "19", "19", "", "AUDITAR ITEM PRONTO", true, false},
        {"FINALIZAR", "1", "19", "30", "", "AUDITAR ORÇAMENTO PRONTO", false, false},
        {"FINALIZAR", "1", "19", "2", "", nullptr, false, false},
        {"FINALIZAR", "7", "45", "34", "", "AUDITAR ITEM PRONTO", false, false},
        {"FINALIZAR", "7", "45", "034", "", nullptr, false, false},
        {"FINALIZAR", "10", "23", "1", "", "GARANTIA SERVIÇO -AGUARDA PROCEDIMENTOS", false, false},
        {"FINALIZAR", "11", "10", "20", "", "OSOIP-REPARADO", false, true},
        {"FINALIZAR", "11", "10", "21", "", "OSOIP - S/CONSERTO-AGUARDA POSIÇÃO SUPERVISOR", false, true},
        {"FINALIZAR", "11", "10", "22", "", "OSOIP - SEM DEFEITO", false, true},
        {"FINALIZAR", "11", "10", "23", "", nullptr, false, false},
        {"FINALIZAR", "11", "19", "20", "", nullptr, false, false},
        {"FINALIZAR", "12", "18", "14", "", "GARANTIA DE VENDA -AGUARDA PROCEDIMENTOS", false, false},
        {"FINALIZAR", "12", "18", "12", "", "CTRLQ -AUDITAR PRODUTO GARANTIA VENDA", false, false},
        {"FINALIZAR", "12", "18", "13", "", "CTRLQ -AUDITAR PRODUTO REPARADO", false, false},
        {"FINALIZAR", "12", "18", "15", "", "S.TEC AGUARDA POSIÇÃO", false, false},
        {"FINALIZAR", "4", "45", "12", "", nullptr, false, false},
        {"FINALIZAR", "", "19", "1", "", nullptr, false, false},
        {"SUPORTE", "2", "19", "", "", "OS-AGUARDA SUPORTE TECNICO", false, false},
        {"PARAR", "2", "19", "", "", "OS AGUARDA REINICIO DE SERVIÇO TECNICO", false, false},
        {"AG.PECA", "2", "19", "", "", "AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR", false, false},
        {"REINICIAR", "2", "19", "", "", "SERVIÇO EM ANDAMENTO", false, false},
        {"INCLUIR_OIP", "2", "19", "", "", nullptr, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + c.cs + " " + c.ccsp + " " + c.sts);
        service::FluxoOs f;
        f.PROCESSO = c.acao;
        f.CS = c.cs;
        f.CCSP = c.ccsp;
        f.STS = c.sts;
        f.SITUACAO = c.situacao;
        const auto r = service::COMENTARIO_FLUXO_TECNICO(f);
        // The presence of a result is checked before its contents. A case without a comment ends
        // here, since there is nothing in the optional to read.
        ASSERT_EQ(r.has_value(), c.comentario != nullptr);
        if (!r) continue;
        EXPECT_EQ(r->COMENTARIO, QString::fromUtf8(c.comentario));
        EXPECT_EQ(r->AUDITORIA, c.auditoria);
        EXPECT_EQ(r->FECHA, c.fecha);
    }
}

TEST_F(Registros, TheCustomerNoteOfEachStep)
{
    const QString ose = QStringLiteral("OSE - ORDEM DE SERVIÇO EXTERNO");
    // A start is described by the status it leaves: 201 is a first start, 221 a restart, 25 an
    // approved estimate and 34 a wait for parts, while 231 leaves no note. The internal order
    // (OSI) has none for its start. The texts are compared to the letter, including the space at
    // the end of the sales warranty status.
    const struct {
        QString tipo;
        const char* acao;
        const char* sps;
        const char* spr;
        const char* ccsp;
        const char* situacao;
        const char* status;  // nullptr: no note
        const char* informacao;
    } casos[] = {
        {ose, "INICIO", "201", "", "19", "", "EM REPARO", "TECNICO INICIOU TRABALHO"},
        {ose, "INICIO", "221", "", "19", "", "EM REPARO", "TECNICO REINICIOU O TRABALHO"},
        {ose, "INICIO", "25", "", "19", "", "EM REPARO", "TECNICO INICIOU REPARO ORCA APROVADO"},
        {ose, "INICIO", "34", "", "19", "", "EM REPARO", "TECNICO REINICIOU TRABALHO AGPECA"},
        {ose, "INICIO", "231", "", "19", "", nullptr, nullptr},
        {ose, "PARAR", "215", "", "19", "", "AGUARDA REPARO", "TECNICO PAROU O TRABALHO"},
        {ose, "FINALIZAR", "215", "1", "10", "", "AGUARDANDO TERMINO DO REPARO", "UNIDADE OIP -LIBERADA"},
        {ose, "FINALIZAR", "215", "1", "1", "", "AGUARDA CTRLQ", "UNIDADE NO CONTROLE DE QUALIDADE"},
        {ose, "FINALIZAR", "215", "3", "19", "SEM CONSERTO", "UNIDADE PRONTA SEM REPARO",
         "UNIDADE PRONTA SEM CONSERTO"},
        {ose, "FINALIZAR", "215", "3", "18", "DAR GARANTIA DE VENDA", "UNIDADE GARANTIA VENDA PRONTO ",
         "UNIDADE DE VENDA OK"},
        {ose, "FINALIZAR", "215", "3", "18", "NEGAR GARANTIA DE VENDA", "UNIDADE GARANTIA VENDA PRONTO ",
         "UNIDADE DE VENDA"},
        {ose, "FINALIZAR", "215", "2", "19", "UNIDADE SEM CONSERTO", nullptr, nullptr},
        {ose, "SUPORTE", "215", "", "19", "", "AGUARDA SOLUÇÃO TECNICA", "UNIDADE AGUARDANDO SOLUÇÃO TECNICA"},
        {ose, "INCLUIR_OIP", "215", "", "19", "", "AGUARDA LABORATORIO", "UNIDADE AGUARDANDO REPARO LABORATORIO"},
        {QStringLiteral("OSI - ORDEM DE SERVIÇO INTERNO"), "INICIO", "201", "", "19", "", nullptr, nullptr},
        {QStringLiteral("RMA - RETORNO MERCADORIA VENDA"), "FINALIZAR", "215", "", "19",
         "PRODUTO SEM CONDIÇOES DE TESTE", "EM REPARO", "SEM CONDILOES DE TESTE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.acao + " " + c.sps + " " + c.spr + " " + c.situacao);
        const auto r =
            service::TEXTOS_INFOSERVICE({c.tipo, c.acao, c.sps, c.spr, c.ccsp, QString::fromUtf8(c.situacao), "1"});
        // An empty result means that the step leaves the customer note alone, so the fields are
        // compared only when there is one.
        ASSERT_EQ(r.has_value(), c.status != nullptr);
        if (!r) continue;
        EXPECT_EQ(r->STATUS_INFO, QString::fromUtf8(c.status));
        EXPECT_EQ(r->INFORMACAO, QString::fromUtf8(c.informacao));
    }
}

// A step that ends the work on a unit closes every period of it still open, each booked to the
// technician who worked it: one started by another technician and never stopped is not left open.
TEST_F(Registros, AStepThatEndsTheWorkClosesEveryOpenPeriodEachBookedToItsTechnician)
{
    const struct {
        const char* passo;
        const char* situacao;  // of the periods closed; nullptr: none closed
    } casos[] = {
        {"FINALIZAR", "E"},       {"SUPORTE", "E"}, {"PARAR", "F"},
        {"PARAR REPARORCA", "F"}, {"ORCATEC", "E"}, {"INICIO", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        // Each pass closes periods or opens one, so the order's rows are removed and the same
        // three are inserted again. Otherwise the second step would find nothing open.
        executar("DELETE FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 1005");
        // technician 7 started at 10:00 and never stopped; technician 8 took it up at 10:20; a
        // period of 7 closed earlier
        executar(
            "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, "
            "TOT_HORA, SIT_REG) VALUES (1005, 7, '2026-12-17', '10:00:00', NULL, NULL, 10, NULL, 'E'), "
            "(1005, 8, '2026-12-17', '10:20:00', NULL, NULL, 10, NULL, 'E'), "
            "(1005, 7, '2026-12-16', '08:00:00', '2026-12-16', '09:00:00', 1, 60, 'F')");
        sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 31, 5)));
        db::UnidadeTrabalho unidade;
        // The save is made by technician 8 for each step. The period of technician 7 must still be
        // closed under his own code, so the technician passed here must not be written over the
        // one in the row.
        const long long minutos = service::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(
            {QString::fromLatin1(c.passo), QStringLiteral("1005"), QStringLiteral("8"), QStringLiteral("1")});
        unidade.commit();
        QStringList folha;
        // The rows are read in the order of their starts and flattened into one text each, so a
        // single comparison covers the technician, the times, the minutes and the mark of all
        // periods.
        for (db::Recordset rs =
                 consultar("SELECT CF_TEC, HR_ITEC, HR_FTEC, TOT_HORA, SIT_REG FROM os_arquivo_servico_relfichatecnica "
                           "WHERE NR_OS = 1005 ORDER BY DT_ITEC, HR_ITEC");
             !rs.eof(); rs.moveNext())
            folha << QStringLiteral("%1 %2-%3 %4 %5")
                         .arg(rs["CF_TEC"].texto(), rs["HR_ITEC"].texto(), rs["HR_FTEC"].texto(),
                              rs["TOT_HORA"].texto(), rs["SIT_REG"].texto());
        if (c.situacao) {
            const QString s = QString::fromLatin1(c.situacao);
            // Both open periods end at 10:31:05: the one from 10:00:00 counts 31 minutes and the
            // one from 10:20:00 counts 11. The value returned is 11, not the sum of 42. The period
            // closed the day before stays as it was.
            EXPECT_EQ(folha, (QStringList{"7 08:00:00-09:00:00 60 F", "7 10:00:00-10:31:05 31 " + s,
                                          "8 10:20:00-10:31:05 11 " + s}));
            EXPECT_EQ(minutos, 11) << "the latest period closed";
        } else {
            // a start opens its own period and closes none
            EXPECT_EQ(folha.size(), 4);
            // The two periods left open are joined by the new one of the start, which makes three
            // without an end.
            EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1005 AND DT_FTEC IS NULL"), 3);
        }
    }
}

// A support request ends the stop it is asked from, with the stamps of the technician who asks.
TEST_F(Registros, ASupportRequestFromAStopClosesTheStopBookedToWhoAsks)
{
    // Both orders have a stop open with the same technician and time. Only the order number tells
    // them apart, so a close that ignored it would change both.
    executar(
        "INSERT INTO os_arquivo_posicao_stp (NR_OS, CF_PTEC, DT_PTEC, HR_PTEC, SIT_REG) VALUES "
        "(1003, 7, '2026-12-16', '11:00:00', 'E'), (1002, 7, '2026-12-16', '11:00:00', 'E')");
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(14, 5, 0)));
    service::PosicaoOs p;
    p.PROCESSO = QStringLiteral("SUPORTE");
    p.NR_OS = QStringLiteral("1003");
    // The order comes from a stopped status, and this is what gives the support request a stop to
    // end.
    p.SPS = QStringLiteral("221");
    p.SPS_NEW = QStringLiteral("265");
    p.CODTEC = QStringLiteral("8");
    p.SITOS = QStringLiteral("17");
    p.SPROD = QStringLiteral("3");
    service::GRAVAR_OS_ARQUIVO_POSICAO(p);
    // The technician who stopped, 7, stays in CF_PTEC and the one who asks, 8, goes into CF_RTEC,
    // with the date and time of the request.
    EXPECT_EQ(contar("os_arquivo_posicao_stp",
                     "NR_OS = 1003 AND SIT_REG = 'F' AND CF_PTEC = 7 AND CF_RTEC = 8 AND DT_RTEC = '2026-12-17' AND "
                     "HR_RTEC = '14:05:00'"),
              1);
    EXPECT_EQ(contar("os_arquivo_posicao_stp", "NR_OS = 1002 AND SIT_REG = 'E'"), 1) << "another order's stop";
    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1003")["SPS"].inteiro(), 265);
}

TEST_F(Registros, MinutesAreCountedByTheMinuteBoundariesAcrossDays)
{
    const QDate d(2026, 12, 16);
    // Seconds are left out on both sides before the difference is taken, so 10:00 to 10:31 gives
    // 31 although less than that went by.
    EXPECT_EQ(service::MINUTOS_ENTRE(QDateTime(d, QTime(10, 0, 59)), QDateTime(d, QTime(10, 31, 5))), 31);
    EXPECT_EQ(service::MINUTOS_ENTRE(QDateTime(d, QTime(23, 50)), QDateTime(d.addDays(1), QTime(0, 10))), 20);
    // The reverse case: 20 seconds pass inside the same minute, no boundary is crossed and the
    // result is 0.
    EXPECT_EQ(service::MINUTOS_ENTRE(QDateTime(d, QTime(8, 0, 30)), QDateTime(d, QTime(8, 0, 50))), 0);
}

TEST_F(Registros, TheMasterPositionNeverLosesItsStatus)
{
    // An empty new status means that there is none to set. The writer leaves the 225 of the order
    // in place instead of storing null or 0.
    service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER("1008", "");
    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1008")["SPS"].inteiro(), 225);
    service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER("1008", "215");
    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1008")["SPS"].inteiro(), 215);
}

TEST_F(Registros, TheServiceRecordKeepsWhatAFollowingSaveDoesNotGive)
{
    // The first save fills the solution codes and the text but gives no TDA, which must be stored
    // as null.
    service::ServicoOs s;
    s.NR_OS = "1003";
    s.OBS_CONCLUIR = "PRIMEIRA";
    s.STS = "20";
    s.CTR = "3";
    s.NDF = "N";
    s.TOTHORA = 12;
    service::GRAVAR_OS_ARQUIVO_SERVICO(s);
    auto r = linha("SELECT * FROM os_arquivo_servico WHERE NR_OS = 1003");
    EXPECT_TRUE(r["TDA"].ehNulo());
    // These two columns are filled directly, so that the next save has something to clear.
    executar("UPDATE os_arquivo_servico SET OBS_SUPORTE = 'X', vHTECNICA = 5");
    service::ServicoOs t;
    t.NR_OS = "1003";
    t.TDA = "S";
    // The second save brings the order and TDA alone. The codes STS, CTR and NDF survive because
    // an empty value does not replace them, whereas the texts, the minutes and vHTECNICA are
    // written as they come: null for what is empty, 0 for the minutes.
    service::GRAVAR_OS_ARQUIVO_SERVICO(t);
    auto u = linha("SELECT * FROM os_arquivo_servico WHERE NR_OS = 1003");
    EXPECT_EQ(u["TDA"].texto(), "S");
    EXPECT_TRUE(u["OBS_CONCLUIR"].ehNulo());
    EXPECT_EQ(u["STS"].inteiro(), 20);
    EXPECT_EQ(u["CTR"].inteiro(), 3);
    EXPECT_EQ(u["NDF"].texto(), "N");
    EXPECT_EQ(u["TOTHORA"].inteiro(), 0);
    EXPECT_TRUE(u["OBS_SUPORTE"].ehNulo());
    EXPECT_TRUE(u["vHTECNICA"].ehNulo());
    EXPECT_EQ(contar("os_arquivo_servico", "NR_OS = 1003"), 1);
}

TEST_F(Registros, TheBackupPositionFollowsTheStatusAndTheQualitySwitch)
{
    // With status 25, or with 46 or 11 and UNIDADE PRONTA, the quality switch decides: 'S' leads
    // to 400 and 'N' to 273. Status 24 gives 271. The other two cases expect 5, the value the row
    // started with, which means that the status is not touched although S_PROD is.
    const struct {
        const char* sps;
        const char* situacao;
        const char* ctrlq;
        std::optional<long long> status;
        const char* produto;
    } casos[] = {
        {"25", "", "S", 400, "J"},
        {"25", "", "N", 273, "J"},
        {"46", "UNIDADE PRONTA", "S", 400, "P"},
        {"11", "UNIDADE PRONTA", "N", 273, "P"},
        {"46", "SEM CONSERTO", "S", 5, "P"},
        {"24", "", "S", 271, "P"},
        {"30", "", "S", 5, "J"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sps) + " " + c.situacao + " " + c.ctrlq);
        executar("DELETE FROM os_backup");
        // The row starts with values that none of the steps writes, so an unchanged column can be
        // told from a rewritten one.
        executar("INSERT INTO os_backup (NR_OS, SPS, S_PROD, SIT_OS) VALUES (1003, 5, 'A', 'A')");
        executar("UPDATE confmrd_revkorvante SET CTRLQ = ?", {c.ctrlq});
        service::GRAVAR_OS_BACKUP({"1003", c.sps, c.situacao, "PRONTA"});
        auto r = linha("SELECT * FROM os_backup");
        EXPECT_EQ(r["SPS"].inteiro(), *c.status);
        EXPECT_EQ(r["S_PROD"].texto(), c.produto);
        // One side is turned into a string because comparing two character pointers would compare
        // addresses and not the text.
        EXPECT_EQ(r["SIT_OS"].texto(), QString(c.sps == std::string("24") ? "P" : "A"));
    }
    // The row left by the last case, status 30, has no text: the PRONTA passed to it was not
    // stored. The text and the ready date and time are written for status 24, as the next call
    // shows.
    auto r = linha("SELECT * FROM os_backup");
    EXPECT_TRUE(r["OBS_CONCLUIR"].ehNulo());
    service::GRAVAR_OS_BACKUP({"1003", "24", "", "PRONTA"});
    auto p = linha("SELECT * FROM os_backup");
    EXPECT_EQ(p["OBS_CONCLUIR"].texto(), "PRONTA");
    EXPECT_EQ(p["DT_PRONTO"].texto(), "17/12/2026");
    EXPECT_EQ(p["HR_PRONTO"].texto(), "10:00:00");
    // an order without a backup row writes nothing
    service::GRAVAR_OS_BACKUP({"1002", "25", "", ""});
    EXPECT_EQ(contar("os_backup"), 1);
}

TEST_F(Registros, TheFiscalLinkTakesTheNextStatusOnLiveItems)
{
    // Order 1002 has one live item and one marked 'X', and 1003 has a live one. The writer must
    // reach the single row that meets both conditions.
    executar(
        "INSERT INTO fiscal_lfrelestqvda_os (NR_OS, SPS, SIT_REG) VALUES (1002, 1, 'E'), (1002, 1, 'X'), "
        "(1003, 1, 'E')");
    service::GRAVAR_FISCAL_LFRELESTQVDA_OS("1002", "413");
    EXPECT_EQ(contar("fiscal_lfrelestqvda_os", "SPS = 413"), 1);
    // An empty status is stored as null here, unlike in the master position, where it leaves the
    // row alone. The count of one shows that the same live item changed again and the 'X' item did
    // not.
    service::GRAVAR_FISCAL_LFRELESTQVDA_OS("1002", "");
    EXPECT_EQ(contar("fiscal_lfrelestqvda_os", "SPS IS NULL"), 1);
}

}  // namespace
