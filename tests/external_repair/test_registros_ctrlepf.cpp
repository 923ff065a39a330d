// The writers of the external-repair record on the workshop's records: what each step stores and
// keeps, and what each reversal undoes, on the live records only.

#include "registros_teste.h"

#include "external_repair/ctrlepf.h"
#include "external_repair/estornos_ctrlepf.h"

#include "platform/decimal.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace suporte;
using namespace external_repair;

namespace {

// Each test starts from the shared records, sends a step or a reversal straight to its writer,
// then reads the stored columns back with separate queries, so the checks rest on what the
// database holds. The record's own status and the order's position live in two tables, which is
// why there is one reader for each, and tests of steps that move both must check both.
class RegistrosCtrlepf : public ctrlepf::TesteDeRegistros {
protected:
    // The column name is spliced into the SQL text because a placeholder can bind only a value.
    // The callers here pass fixed names, and the record number is still bound.
    static Valor coluna(long long registro, const char* nome)
    {
        return consultar(
            QStringLiteral("SELECT %1 AS V FROM os_ctrlepf WHERE NR_CTRLEPF = ?").arg(QString::fromLatin1(nome)),
            {registro})["V"];
    }
    // This reads the order's position, not the SPS of its external-repair record. The two can
    // differ: after a step that stores 385 on record 8104, order 6204 still answers 384.
    static long long posicao(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }

    // Builds on the shared supplier step and sets the budget, validity and customer dates and
    // times to their empty markers. A test then fills in just the group it is about, and the rest
    // counts as not entered.
    static PassoCtrlepf passo(const char* processo, long long os, const char* sREP)
    {
        PassoCtrlepf p = ctrlepf::passoDoFornecedor(processo, os, sREP);
        p.PrzE = QStringLiteral("15");
        p.DT_PRZ = QStringLiteral("01/01/2027");
        p.DT_ORCA = DATA_VAZIA;
        p.HR_ORCA = HORA_VAZIA;
        p.DT_VAL = DATA_VAZIA;
        p.DT_PCLI = DATA_VAZIA;
        p.HR_PCLI = HORA_VAZIA;
        return p;
    }
};

// The same typed invoice value goes in with four repair positions, so any difference in what is
// stored comes from the position alone.
TEST_F(RegistrosCtrlepf, TheRepairPositionDecidesTheValuesAndThePaymentSituation)
{
    struct Caso {
        const char* sREP;
        const char* fatura;   // the invoice value shown
        const char* vFATURA;  // stored ("" Null)
        const char* SIT_PAG;
    };
    // The typed 1.234,56 is stored as 1234.56 with payment situation 1 for position 1. Positions
    // 3, 10 and 8 discard it and store 0 with situation 9.
    const Caso casos[] = {
        {"1", "1.234,56", "1234.56", "1"},
        {"3", "1.234,56", "0", "9"},
        {"10", "1.234,56", "0", "9"},
        {"8", "1.234,56", "0", "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sREP);
        // Three cases in a row expect 0 and 9, so without this reset a step that wrote nothing
        // would pass on the values left by the one before. The 7 matches no expected value.
        executar("UPDATE os_ctrlepf SET vFATURA = 7, SIT_PAG = NULL WHERE NR_CTRLEPF = 8101");
        // The step names the order, not the record. Order 6201 has both 8100 and 8101, so the
        // writer itself has to pick the live one.
        PassoCtrlepf p = passo("POSICAO REPARO", 6201, c.sREP);
        p.vFATURA = QString::fromLatin1(c.fatura);
        GRAVAR_OS_CTRLEPF(p);
        // Compared as decimals because the columns may read back with more places than the text in
        // the table, such as 1234.5600 against 1234.56.
        EXPECT_EQ(coluna(8101, "vFATURA").decimal(), Decimal::dePonto(QString::fromLatin1(c.vFATURA)));
        EXPECT_EQ(coluna(8101, "SIT_PAG").texto(), c.SIT_PAG);
        EXPECT_EQ(coluna(8101, "sREP").texto(), c.sREP);
    }
    // the closed record of the same order keeps its history
    EXPECT_TRUE(coluna(8100, "sREP").ehNulo());
    EXPECT_TRUE(coluna(8100, "vFATURA").ehNulo());
    EXPECT_EQ(coluna(8100, "SPS").inteiro(), 952);
}

// The budget step of a supplier without contract stores the budget with its values, or, when the
// supplier returns the unit without repair (7), nothing owed and no budget situation, whichever
// step it is entered on (before the budget, or after the customer approved it).
TEST_F(RegistrosCtrlepf, ASupplierWithoutContractThatDoesNotRepairIsOwedNothing)
{
    struct Caso {
        const char* processo;
        const char* sREP;
        const char* vFATURA;  // stored
        const char* SIT_PAG;  // stored ("" Null)
        const char* SIT_ORCA;
    };
    // Position 6 keeps the value and the budget situation and leaves payment open. Position 7
    // gives 0, payment 9 and no budget situation, and it appears under two processes to show that
    // the process name does not change the result.
    const Caso casos[] = {
        {"ORCAMENTO", "6", "1234.56", "", "9"},
        {"ORCAMENTO", "7", "0", "9", ""},
        {"POSICAO REPARO", "7", "0", "9", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.processo), QLatin1String(c.sREP)).toStdString());
        // Clearing SIT_ORCA as well means that the 9 expected in the first case must come from the
        // step itself.
        executar("UPDATE os_ctrlepf SET vFATURA = 7, SIT_PAG = NULL, SIT_ORCA = NULL WHERE NR_CTRLEPF = 8104");
        PassoCtrlepf p = passo(c.processo, 6204, c.sREP);
        // Every case sends 9, even those that expect no situation. The empty result for position 7
        // is therefore the writer's decision and not an echo of an empty input.
        p.SIT_ORCA = QString::fromLatin1(*c.SIT_ORCA ? c.SIT_ORCA : "9");
        p.vFATURA = QStringLiteral("1.234,56");
        GRAVAR_OS_CTRLEPF(p);
        EXPECT_EQ(coluna(8104, "vFATURA").decimal(), Decimal::dePonto(QString::fromLatin1(c.vFATURA)));
        // A Null column reads as empty text here, so an empty string in the table of cases stands
        // for Null.
        EXPECT_EQ(coluna(8104, "SIT_PAG").texto(), c.SIT_PAG);
        EXPECT_EQ(coluna(8104, "SIT_ORCA").texto(), c.SIT_ORCA);
        EXPECT_EQ(coluna(8104, "sREP").texto(), c.sREP);
    }
}

// Two steps run on the same record: the first fills the budget group, and the second arrives
// almost empty and must not erase it. The second part depends on the values stored by the first.
TEST_F(RegistrosCtrlepf, ABudgetPositionStoresTheBudgetGroupAndEmptyFieldsKeepTheirValues)
{
    PassoCtrlepf p = passo("POSICAO REPARO", 6204, "6");
    p.SIT_ORCA = QStringLiteral("9");
    p.DT_ORCA = QStringLiteral("15/12/2026");
    p.HR_ORCA = QStringLiteral("08:3_:__");  // half typed: not stored
    p.PRZ_ORCA = QStringLiteral("10");
    p.DT_VAL = QStringLiteral("27/12/2026");
    // The apostrophe would end an SQL literal if the text were pasted into the statement
    // unescaped, and the cedilla shows that the encoding survives the round trip.
    p.OBSORCAMENTO = QStringLiteral("PEÇA D'ORIGEM");
    p.vSERV = QStringLiteral("1.000,00");
    p.vFATURA = QStringLiteral("0,50");
    p.SPS_NEW = QStringLiteral("385");
    GRAVAR_OS_CTRLEPF(p);
    EXPECT_EQ(coluna(8104, "SIT_ORCA").texto(), "9");
    EXPECT_EQ(coluna(8104, "DT_ORCA").textoBruto(), "2026-12-15");
    EXPECT_TRUE(coluna(8104, "HR_ORCA").ehNulo());
    EXPECT_EQ(coluna(8104, "PRZ_ORCA").inteiro(), 10);
    EXPECT_EQ(coluna(8104, "OBSORCAMENTO").texto(), "PEÇA D'ORIGEM");
    EXPECT_EQ(coluna(8104, "vSERV").decimal(), Decimal(1000));
    EXPECT_EQ(coluna(8104, "vFATURA").decimal(), Decimal::dePonto("0.5"));
    EXPECT_TRUE(coluna(8104, "vDESCONTO").ehNulo()) << "an empty value is not written";
    // A budget position settles nothing about payment, so the situation stays Null although an
    // invoice value of 0.5 is stored.
    EXPECT_TRUE(coluna(8104, "SIT_PAG").ehNulo());
    EXPECT_EQ(coluna(8104, "SPS").inteiro(), 385);

    // a later step without a next status leaves the status, and its empty fields the stored values
    PassoCtrlepf q = passo("POSICAO REPARO", 6204, "");
    // An emptied text and an empty date marker are the two forms of "not entered" tried here. Both
    // must leave the stored JOAO and 2026-12-16 alone, just as the empty repair position leaves 6.
    q.FORNECEDOR_INFORMOU.clear();
    q.DT_POS = DATA_VAZIA;
    GRAVAR_OS_CTRLEPF(q);
    EXPECT_EQ(coluna(8104, "SPS").inteiro(), 385);
    EXPECT_EQ(coluna(8104, "sREP").inteiro(), 6);
    EXPECT_EQ(coluna(8104, "FORNECEDOR_INFORMOU").texto(), "JOAO");
    EXPECT_EQ(coluna(8104, "DT_POS").textoBruto(), "2026-12-16");
    // The order's position has its own writer, and an empty status makes it do nothing. The answer
    // stays 384 even though the record is at 385, because the first step moved only the record.
    GRAVAR_OS_ARQUIVO_POSICAO(6204, QString());
    EXPECT_EQ(posicao(6204), 384) << "no next status: the position is not touched";
}

TEST_F(RegistrosCtrlepf, AForecastAnswersItsOwnKey)
{
    PrevisaoFornecedor p;
    p.NR_CTRLEPF = 8105;
    p.DT_INFO = QStringLiteral("17/12/2026");
    p.FORNECEDOR_INFO = QStringLiteral("PEDRO");
    p.cMinfo = QStringLiteral("2");
    p.DT_PRTF = QStringLiteral("20/12/2026");
    p.OBS_PRTF = QStringLiteral("CHEGA D'AGUA");
    // The writer returns the key of the row it has just inserted. The same structure is sent again
    // with another text, so the two rows can be told apart only by that key.
    const long long primeira = GRAVAR_OS_CTRLEPF_PREVTEC(p);
    p.OBS_PRTF = QStringLiteral("SEGUNDA");
    const long long segunda = GRAVAR_OS_CTRLEPF_PREVTEC(p);
    EXPECT_GT(segunda, primeira);
    // Reading the first key after the second insert shows that the later forecast was added beside
    // the earlier one and did not replace it.
    EXPECT_EQ(consultar("SELECT OBS_PRTF FROM os_ctrlepf_prevtec WHERE NR_PRTF = ?", {primeira})["OBS_PRTF"].texto(),
              "CHEGA D'AGUA");
    EXPECT_EQ(contar("os_ctrlepf_prevtec", "NR_CTRLEPF = 8105 AND SIT_REG = 'E'"), 2);
}

// The reversals run in the reverse order of the work: first the customer's decision, then the
// supplier's position under it. Each check between them looks at what the next reversal still
// needs to find.
TEST_F(RegistrosCtrlepf, TheRepairPositionAndTheCustomerDecisionReversalsKeepWhatTheyDoNotUndo)
{
    // Puts the record in the state after a customer's answer, with a decided budget and status
    // 388, so that the first reversal has something to clear.
    executar(
        "UPDATE os_ctrlepf SET CLIENTE_INFORMOU = 'ANA', DOCUMENTO = 'EMAIL', DT_PCLI = '2026-12-14', "
        "CF_IPCLI = 7, SIT_ORCA = '1', SPS = 388 WHERE NR_CTRLEPF = 8102");
    ESTORNAR_POSICAO_ORCA(6202, QStringLiteral("385"));
    // The budget situation goes back to 9 and not to Null, since the budget itself still stands
    // and only the answer to it is withdrawn.
    EXPECT_EQ(coluna(8102, "SIT_ORCA").texto(), "9");
    for (const char* c : {"CLIENTE_INFORMOU", "DOCUMENTO", "DT_PCLI", "CF_IPCLI"})
        EXPECT_TRUE(coluna(8102, c).ehNulo()) << c;
    // The supplier's values are not part of the customer's decision. The 925 is 1000 less 100,
    // plus 50 of freight, less 25, and it survives until the position is reversed.
    EXPECT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(925));
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 385);
    EXPECT_EQ(posicao(6202), 385);

    ESTORNAR_POSICAO_REPARO(6202, QStringLiteral("384"));
    for (const char* c :
         {"sREP", "FORNECEDOR_INFORMOU", "DT_POS", "PrzE", "vSERV", "vFATURA", "SIT_PAG", "DESCRICAO_SERVOFICINA"})
        EXPECT_TRUE(coluna(8102, c).ehNulo()) << c;
    // The budget's text, validity and situation outlive the reversal of the position, which clears
    // the supplier's answer and its values only.
    EXPECT_EQ(coluna(8102, "OBSORCAMENTO").texto(), "TROCA DO MODULO");
    EXPECT_EQ(coluna(8102, "DT_VAL").textoBruto(), "2026-12-22");
    EXPECT_EQ(coluna(8102, "SIT_ORCA").texto(), "9");
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 384);
    EXPECT_EQ(posicao(6202), 384);
}

// The log of each reversal, written before the step, names every record the step undoes and keeps
// what it clears: the supplier's budget values of 9658 are in the log, not lost.
TEST_F(RegistrosCtrlepf, EachReversalLogsTheRecordsItUndoesWithWhatItClears)
{
    // Gives 9660 something to log. Its expected list holds these two fields but not DOCUMENTO or
    // CF_IPCLI, which that reversal also clears and which are not filled in here.
    executar("UPDATE os_ctrlepf SET CLIENTE_INFORMOU = 'ANA', DT_PCLI = '2026-12-14' WHERE NR_CTRLEPF = 8102");
    // A zero envio marks a reversal addressed by order; otherwise the reversal is of that whole
    // dispatch. The details are listed in the sequence in which the log must hold them.
    const struct {
        const char* pse;
        long long os, envio;
        QStringList detalhes;
    } casos[] = {
        {"9658", 6202, 0,
         {"OS_CTRLEPF.NR_CTRLEPF=8102", "OS_CTRLEPF.NR_OS=6202", "OS_ARQUIVO_POSICAO.SPS=385", "OS_CTRLEPF.sREP=6",
          "OS_CTRLEPF.FORNECEDOR_INFORMOU=JOAO", "OS_CTRLEPF.DT_POS=2026-12-12", "OS_CTRLEPF.HR_POS=10:00:00",
          "OS_CTRLEPF.CF_IPFOR=7", "OS_CTRLEPF.DT_IPFOR=2026-12-12", "OS_CTRLEPF.HR_IPFOR=10:01:00",
          "OS_CTRLEPF.PrzE=15", "OS_CTRLEPF.DT_PRZ=2026-12-27", "OS_CTRLEPF.vSERV=1000.0000",
          "OS_CTRLEPF.vDESCONTO=100.0000", "OS_CTRLEPF.vTERZ=900.0000", "OS_CTRLEPF.vFRETE=50.0000",
          "OS_CTRLEPF.vOUTROS=0.0000", "OS_CTRLEPF.vDESC=25.0000", "OS_CTRLEPF.vFATURA=925.0000",
          "OS_CTRLEPF.DESCRICAO_SERVOFICINA=REPARO DO MODULO", "OS_CTRLEPF.DT_VAL=2026-12-22",
          "OS_CTRLEPF.PRZ_ORCA=10", "OS_CTRLEPF.SIT_ORCA=9", "OS_CTRLEPF.OBSORCAMENTO=TROCA DO MODULO",
          "OS_CTRLEPF.DT_ORCA=2026-12-12", "OS_CTRLEPF.HR_ORCA=10:00:00", "OS_CTRLEPF.CF_ORCA=7",
          "OS_CTRLEPF.SPS=385"}},
        // the repair position alone: the budget group is neither undone nor logged
        {"9659", 6202, 0,
         {"OS_CTRLEPF.NR_CTRLEPF=8102", "OS_CTRLEPF.NR_OS=6202", "OS_ARQUIVO_POSICAO.SPS=385", "OS_CTRLEPF.sREP=6",
          "OS_CTRLEPF.FORNECEDOR_INFORMOU=JOAO", "OS_CTRLEPF.DT_POS=2026-12-12", "OS_CTRLEPF.HR_POS=10:00:00",
          "OS_CTRLEPF.CF_IPFOR=7", "OS_CTRLEPF.DT_IPFOR=2026-12-12", "OS_CTRLEPF.HR_IPFOR=10:01:00",
          "OS_CTRLEPF.PrzE=15", "OS_CTRLEPF.DT_PRZ=2026-12-27", "OS_CTRLEPF.vSERV=1000.0000",
          "OS_CTRLEPF.vDESCONTO=100.0000", "OS_CTRLEPF.vTERZ=900.0000", "OS_CTRLEPF.vFRETE=50.0000",
          "OS_CTRLEPF.vOUTROS=0.0000", "OS_CTRLEPF.vDESC=25.0000", "OS_CTRLEPF.vFATURA=925.0000",
          "OS_CTRLEPF.DESCRICAO_SERVOFICINA=REPARO DO MODULO", "OS_CTRLEPF.SPS=385"}},
        {"9660", 6202, 0,
         {"OS_CTRLEPF.NR_CTRLEPF=8102", "OS_CTRLEPF.NR_OS=6202", "OS_ARQUIVO_POSICAO.SPS=385",
          "OS_CTRLEPF.CLIENTE_INFORMOU=ANA", "OS_CTRLEPF.DT_PCLI=2026-12-14", "OS_CTRLEPF.SIT_ORCA=9",
          "OS_CTRLEPF.sREP=6", "OS_CTRLEPF.SPS=385"}},
        // the dispatch: each of its live records (the closed 8100 of the same order is none of it)
        {"9657", 6201, oficina::ENVIO_CTRLEPF,
         {"OS_CTRLEPF.NR_CTRLEPF=8101", "OS_CTRLEPF.NR_OS=6201", "OS_ARQUIVO_POSICAO.SPS=384",
          "OS_CTRLEPF.NR_ENVIO=57", "OS_CTRLEPF.cCSF=1", "OS_CTRLEPF.SPS=384", "OS_CTRLEPF.NR_CTRLEPF=8106",
          "OS_CTRLEPF.NR_OS=6206", "OS_ARQUIVO_POSICAO.SPS=382", "OS_CTRLEPF.NR_ENVIO=57", "OS_CTRLEPF.cCSF=1",
          "OS_CTRLEPF.SPS=382", "OS_CTRLEPF.NR_CTRLEPF=8107", "OS_CTRLEPF.NR_OS=6207", "OS_ARQUIVO_POSICAO.SPS=382",
          "OS_CTRLEPF.NR_ENVIO=57", "OS_CTRLEPF.cCSF=1", "OS_CTRLEPF.SPS=382"}},
    };
    // Writing the log undoes nothing, so three cases can share order 6202: each still finds
    // position 6 and status 385 on the record.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pse);
        const QString pse = QString::fromLatin1(c.pse);
        // In these records the record number is the order number plus 1900, so 6202 gives 8102.
        // For 9657 the document is the dispatch, and the log is expected to carry 57 instead.
        const DocumentoEstorno documento =
            DOCUMENTO_DO_ESTORNO(pse, QString::number(c.envio), QString::number(c.os + 1900));
        // The empty QString is the justification, which must be stored as Null, and the "2" comes
        // back as CES.
        const long long registro = GRAVAR_REG_ESTORNO(pse, documento, QStringLiteral("2"), QString(), c.os, c.envio,
                                                      {"Y-0304-00014", "Y-0304-00015"});
        const db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE NR_REGEST = ?", {registro});
        EXPECT_TRUE(log["JUSTIFICATIVA"].ehNulo());
        EXPECT_EQ(log["CES"].inteiro(), 2);
        EXPECT_EQ(log["CTRL"].texto(), c.envio ? "ENVIO" : "CTRLEPF");
        EXPECT_EQ(log["NR_CTRL"].inteiro(), c.envio ? c.envio : c.os + 1900);
        QStringList detalhes;
        for (db::Recordset d = consultar("SELECT TABELA, CAMPO, INFORMACAO FROM sis_reg_estorno_detalhe "
                                         "WHERE NR_REGEST = ?",
                                         {registro});
             !d.eof(); d.moveNext())
            detalhes << d["TABELA"].texto() + "." + d["CAMPO"].texto() + "=" + d["INFORMACAO"].texto();
        // Comparing the whole list makes an extra line fail as well as a missing one, which is how
        // 9659 proves that it leaves the budget group out.
        EXPECT_EQ(detalhes, c.detalhes);
    }
}

TEST_F(RegistrosCtrlepf, TheDispatchReversalUndoesItsLiveRecordsAndItsPurchaseOrder)
{
    // The result is the number of live records undone: 8101, 8106 and 8107.
    EXPECT_EQ(ESTORNAR_ENVIO(oficina::ENVIO_CTRLEPF, QStringLiteral("380")), 3);
    for (long long registro : {8101, 8106, 8107}) {
        SCOPED_TRACE(registro);
        EXPECT_EQ(coluna(registro, "SPS").inteiro(), 380);
        EXPECT_TRUE(coluna(registro, "NR_ENVIO").ehNulo());
        // This column returns to 0 while the dispatch number becomes Null, so the two are not
        // cleared alike.
        EXPECT_EQ(coluna(registro, "cCSF").inteiro(), 0);
    }
    for (long long os : {6201, 6206, 6207}) EXPECT_EQ(posicao(os), 380) << os;
    EXPECT_EQ(coluna(8100, "SPS").inteiro(), 952) << "a closed record is not touched";
    // The count has no filter on SIT_REG, so zero means that the row is deleted and not merely
    // marked. Dispatch 58 and its record 8102 show that the deletion stays within the one
    // dispatch.
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 57"), 0);
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 58"), 1);
    EXPECT_EQ(contar("fin_ocf", "NR_OCF = 4401"), 0);
    EXPECT_EQ(contar("fin_ocf_previsao", "NR_OCF = 4401"), 0);
    EXPECT_EQ(coluna(8102, "NR_ENVIO").inteiro(), 58);

    // a dispatch no live record refers to any more goes at once
    executar("INSERT INTO os_ctrlepf_envio (NR_ENVIO, SPS, SIT_REG) VALUES (59, 382, 'E')");
    // Zero is a normal answer here, not a failure: there was no record to undo, yet the dispatch
    // row still has to go.
    EXPECT_EQ(ESTORNAR_ENVIO(59, QStringLiteral("380")), 0);
    EXPECT_EQ(contar("os_ctrlepf_envio", "NR_ENVIO = 59"), 0);
}

TEST_F(RegistrosCtrlepf, TheRemittanceCancellationClosesItsLiveRows)
{
    // Unlike a reversed dispatch, a cancelled remittance keeps its row, which ends with status 900
    // and SIT_REG X.
    ESTORNAR_OS_CTRLEPF_RMT(71);
    const db::Recordset rs = consultar("SELECT SPS, SIT_REG FROM os_ctrlepf_rmt WHERE NR_RMT = 71");
    EXPECT_EQ(rs["SPS"].inteiro(), 900);
    EXPECT_EQ(rs["SIT_REG"].texto(), "X");
}

}  // namespace
