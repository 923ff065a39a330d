// The technician bench's next-status rule, on its own: every row of the decision table, the
// labels that hold no number, and the start, stop and finish the table gives no next status,
// which are refused with a message naming the account and the way on.

#include "service/bench/bancada_status.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

using service::ATUALIZAR_STATUS_MERIDANO;
using service::EntradaStatusBancada;

namespace {

// A named constant keeps the refused rows readable. It is an empty optional, so it compares equal
// to an SPS_NEW that was never set and unequal to one holding 0.
constexpr std::optional<long long> MANTEM = std::nullopt;  // no next status

// One row of the decision table, filled by position, so the order of the fields is part of the
// data: moving one shifts values in the rows below, often without a compile error. The codes are
// kept as text rather than numbers because some rows need values that are no number, such as "",
// "X" and "doze".
struct Caso {
    const char* acao;
    const char* cs;
    const char* ccsp;
    const char* sps;
    const char* sts;
    const char* spr;
    // The expected status ends the part that a row must give. The fields after it have defaults,
    // so a row that stops here runs with no situation, item "OK", switch "S" and stp false.
    std::optional<long long> esperado;
    const char* situacao = "";
    // Just two rows change this. With the switch at "S", "DIVERGENTE" turns a service 1 finish
    // into 405; with the switch empty, the same word gives 273, so the switch is decided before
    // the item.
    const char* item = "OK";
    // The default "S" lets a service 1 finish reach its ordinary result, such as 400 for account
    // 19 with sts and spr at 1. Both "N" and an empty text lead to 273 instead.
    const char* ctrlq = "S";
    // Matters to "ENCERRAR PEDIDO", where it is the one difference between the two rows: true
    // gives 131, false gives 120.
    bool stp = false;
};

// GoogleTest's PrintToString finds this operator by argument-dependent lookup, so it has to stay
// in the same namespace as Caso. Without it a failing row would be traced as raw bytes.
std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    // The expected status is left out because the failed EXPECT_EQ prints it already; a field
    // added to Caso has to be added here to show in the trace.
    return os << c.acao << " cs=" << c.cs << " ccsp=" << c.ccsp << " sps=" << c.sps << " sts=" << c.sts
              << " spr=" << c.spr << " situacao=" << c.situacao << " item=" << c.item << " ctrlq=" << c.ctrlq
              << " stp=" << c.stp;
}

// Turns a table row into the rule's input. NOME_CCSP and SEM_SITUACOES are not set here and keep
// the defaults of EntradaStatusBancada; the refusal test below sets them itself.
EntradaStatusBancada entrada(const Caso& c)
{
    EntradaStatusBancada e;
    e.PROCESSO = QString::fromUtf8(c.acao);
    // The five codes go through ler, which takes the text as it stands, so an empty or non-numeric
    // code reaches the rule in that state instead of becoming a number here.
    e.CS.ler(QString::fromUtf8(c.cs));
    e.CCSP.ler(QString::fromUtf8(c.ccsp));
    e.SPS.ler(QString::fromUtf8(c.sps));
    e.STS.ler(QString::fromUtf8(c.sts));
    e.SPR.ler(QString::fromUtf8(c.spr));
    e.SITUACAO = QString::fromUtf8(c.situacao);
    e.SIT_ITEM = QString::fromUtf8(c.item);
    e.CTRLQ = QString::fromUtf8(c.ctrlq);
    e.STP_VISIVEL = c.stp;
    return e;
}

// These two results decide a finish from status 219, where sts and spr are "0" in the rows that
// use them. OK gives 425 for service 1, 413 for service 7 and 262 for service 10, while REPROVADO
// gives 244 for all three. Another text at 219 has no next status, even with sts 35, which gives
// 241 from status 215.
const char* const OK = "TESTES CTRLEPF-PRODUTO-OK";
const char* const REPROVADO = "TESTES CTRLEPF-PRODUTO REPROVADO";

// Columns run acao, cs, ccsp, sps, sts, spr, expected status. Many accepted rows stand beside a
// near miss that differs in one code, which pins the edge of a rule: service 4 starts from 213 and
// 221 but not from 217. For a stop, 215 shows that the service matters: service 2 adds 10 and
// gives 225, while service 1 gives 221. When a rule changes, change both the row that passes and
// its refused neighbour.
const Caso CASOS[] = {
    // "INICIO", service code 1
    {"INICIO", "1", "19", "201", "", "", 211},
    {"INICIO", "1", "11", "234", "", "", 211},
    {"INICIO", "1", "25", "231", "", "", 211},
    {"INICIO", "1", "20", "209", "", "", 219},
    {"INICIO", "1", "19", "229", "", "", 219},
    {"INICIO", "1", "19", "205", "", "", MANTEM},
    {"INICIO", "1", "26", "201", "", "", MANTEM},
    {"INICIO", "1", "", "201", "", "", MANTEM},
    // 2: always 211
    {"INICIO", "2", "30", "299", "", "", 211},
    {"INICIO", "2", "", "", "", "", 211},
    // 3
    {"INICIO", "3", "8", "217", "", "", 211},
    {"INICIO", "3", "8", "231", "", "", 219},
    {"INICIO", "3", "8", "213", "", "", MANTEM},
    {"INICIO", "3", "9", "201", "", "", MANTEM},
    // 4
    {"INICIO", "4", "45", "213", "", "", 211},
    {"INICIO", "4", "45", "221", "", "", 211},
    {"INICIO", "4", "45", "217", "", "", MANTEM},
    // 5, 6, 8 and a code outside the table
    {"INICIO", "5", "19", "201", "", "", MANTEM},
    {"INICIO", "6", "19", "201", "", "", MANTEM},
    {"INICIO", "8", "19", "201", "", "", MANTEM},
    {"INICIO", "17", "19", "201", "", "", MANTEM},
    // 7
    {"INICIO", "7", "45", "201", "", "", 213},
    // a sale unit back from its RMA to the supplier: its tests
    {"INICIO", "7", "45", "209", "", "", 219},
    {"INICIO", "7", "45", "229", "", "", 219},
    {"INICIO", "7", "44", "201", "", "", MANTEM},
    // 9
    {"INICIO", "9", "1", "219", "", "", 211},
    {"INICIO", "9", "1", "209", "", "", MANTEM},
    // 10
    {"INICIO", "10", "30", "205", "", "", 211},
    {"INICIO", "10", "", "205", "", "", 211},
    {"INICIO", "10", "23", "213", "", "", 211},
    {"INICIO", "10", "37", "231", "", "", 219},
    {"INICIO", "10", "16", "209", "", "", 219},
    {"INICIO", "10", "23", "205", "", "", MANTEM},
    // 11 to 16
    {"INICIO", "11", "10", "202", "", "", 212},
    {"INICIO", "12", "18", "201", "", "", 211},
    {"INICIO", "16", "18", "201", "", "", 211},
    // back from the supervisor's support answer (266), the unit starts as a stopped repair does,
    // whatever its service; the one handed to an RMA (267) is no start of the bench
    {"INICIO", "1", "19", "266", "", "", 211},
    {"INICIO", "1", "26", "266", "", "", MANTEM},
    {"INICIO", "3", "8", "266", "", "", 211},
    {"INICIO", "4", "45", "266", "", "", 211},
    {"INICIO", "9", "1", "266", "", "", 211},
    {"INICIO", "10", "16", "266", "", "", 211},
    {"INICIO", "10", "30", "266", "", "", 211},
    {"INICIO", "11", "10", "266", "", "", 212},
    {"INICIO", "1", "19", "267", "", "", MANTEM},
    {"INICIO", "4", "45", "267", "", "", MANTEM},
    // a code that is no number
    {"INICIO", "", "19", "201", "", "", MANTEM},
    {"INICIO", "X", "19", "201", "", "", MANTEM},

    // "PARAR"
    {"PARAR", "1", "19", "219", "", "", 229},
    {"PARAR", "1", "19", "215", "", "", 221},
    {"PARAR", "10", "16", "219", "", "", 229},
    {"PARAR", "10", "16", "211", "", "", 221},
    {"PARAR", "11", "10", "212", "", "", 222},
    {"PARAR", "3", "8", "211", "", "", 221},
    {"PARAR", "3", "8", "213", "", "", 223},
    {"PARAR", "2", "19", "215", "", "", 225},
    // plus 10 would give statuses the installation does not know
    {"PARAR", "2", "19", "214", "", "", MANTEM},
    {"PARAR", "2", "19", "216", "", "", MANTEM},
    {"PARAR", "2", "19", "217", "", "", MANTEM},
    {"PARAR", "3", "8", "218", "", "", MANTEM},
    {"PARAR", "3", "8", "212", "", "", MANTEM},
    {"PARAR", "", "8", "215", "", "", 225},
    {"PARAR", "2", "19", "", "", "", MANTEM},

    // fixed words
    {"AG.PECA", "", "", "", "", "", 232},
    {"INCLUIR_OIP", "2", "19", "215", "", "", 202},
    {"ATUAOSOIP", "2", "19", "215", "", "", 225},
    {"AJUSTARMASTER", "11", "10", "", "", "", 215},

    // "FINALIZAR", service code 1
    {"FINALIZAR", "1", "19", "219", "0", "0", 425, OK},
    {"FINALIZAR", "1", "19", "219", "0", "0", 244, REPROVADO},
    {"FINALIZAR", "1", "19", "219", "1", "1", MANTEM, "UNIDADE PRONTA"},
    {"FINALIZAR", "1", "26", "215", "1", "1", MANTEM},
    {"FINALIZAR", "1", "19", "215", "1", "1", 400},
    {"FINALIZAR", "1", "1", "215", "1", "1", 405, "", "DIVERGENTE"},
    {"FINALIZAR", "1", "25", "215", "1", "1", 273, "", "OK", "N"},
    {"FINALIZAR", "1", "20", "215", "1", "1", 273, "", "DIVERGENTE", ""},
    {"FINALIZAR", "1", "11", "215", "5", "3", 250},
    {"FINALIZAR", "1", "19", "215", "2", "2", 415},
    {"FINALIZAR", "1", "19", "215", "9", "4", MANTEM},
    {"FINALIZAR", "1", "19", "215", "", "", MANTEM},
    // 4
    {"FINALIZAR", "4", "45", "215", "12", "", 402},
    {"FINALIZAR", "4", "45", "215", "13", "", 403},
    {"FINALIZAR", "4", "45", "215", "14", "", 248},
    {"FINALIZAR", "4", "45", "215", "15", "", 247},
    {"FINALIZAR", "4", "45", "215", "16", "", MANTEM},
    // 9
    {"FINALIZAR", "9", "26", "215", "19", "", 406},
    {"FINALIZAR", "9", "25", "215", "19", "", MANTEM},
    {"FINALIZAR", "9", "26", "215", "18", "", MANTEM},
    // 7
    {"FINALIZAR", "7", "45", "215", "34", "", 413},
    {"FINALIZAR", "7", "45", "215", "35", "", 241},
    {"FINALIZAR", "7", "45", "215", "36", "", MANTEM},
    {"FINALIZAR", "7", "45", "219", "0", "0", 413, OK},
    {"FINALIZAR", "7", "45", "219", "0", "0", 244, REPROVADO},
    {"FINALIZAR", "7", "45", "219", "35", "", MANTEM, "PRODUTO COM DEFEITO"},
    {"FINALIZAR", "7", "44", "215", "34", "", MANTEM},
    // 10
    {"FINALIZAR", "10", "16", "219", "0", "0", 262, OK},
    {"FINALIZAR", "10", "16", "219", "0", "0", 244, REPROVADO},
    {"FINALIZAR", "10", "16", "219", "0", "0", MANTEM, "OUTRO"},
    {"FINALIZAR", "10", "16", "215", "1", "1", 262},
    {"FINALIZAR", "10", "23", "215", "1", "1", MANTEM},
    // 11
    {"FINALIZAR", "11", "10", "212", "20", "", 909},
    {"FINALIZAR", "11", "10", "212", "21", "", 910},
    {"FINALIZAR", "11", "10", "212", "22", "", 911},
    {"FINALIZAR", "11", "10", "212", "23", "", MANTEM},
    {"FINALIZAR", "11", "18", "212", "20", "", MANTEM},
    // other codes, and codes that hold no number
    {"FINALIZAR", "2", "19", "215", "1", "1", MANTEM},
    {"FINALIZAR", "", "19", "215", "1", "1", MANTEM},
    {"FINALIZAR", "4", "45", "215", "", "", MANTEM},
    {"FINALIZAR", "4", "45", "215", "doze", "", MANTEM},

    // "ENCERRAR PEDIDO"
    {"ENCERRAR PEDIDO", "", "", "", "", "", 131, "", "OK", "S", true},
    {"ENCERRAR PEDIDO", "", "", "", "", "", 120, "", "OK", "S", false},

    // words outside the table
    {"RETIRAR", "2", "19", "215", "", "", MANTEM},
    {"SEL", "2", "19", "215", "", "", MANTEM},
    {"", "2", "19", "215", "", "", MANTEM},
};

}  // namespace

// The refusals name the statuses with their words, which the installation's rows hold.
class ProximoStatus : public suporte::Teste {};

// All rows run in one test, with EXPECT checks, so one wrong row does not hide the results of
// those after it.
TEST_F(ProximoStatus, EveryRowOfTheTable)
{
    for (const Caso& c : CASOS) {
        // The loop shares the same check lines for all rows, so this trace is what tells which row
        // failed.
        SCOPED_TRACE(testing::PrintToString(c));
        const auto d = ATUALIZAR_STATUS_MERIDANO(entrada(c));
        EXPECT_EQ(d.SPS_NEW, c.esperado);
        // Neither situation may be set by any row here; "SUPORTE", which sets both, has no row in
        // the table and is tested on its own below.
        EXPECT_FALSE(d.SITOS);
        EXPECT_FALSE(d.SPROD);
        // a start, stop or finish without a next status is refused; a word outside the table is no step
        const bool passo = QString::fromUtf8(c.acao) == "INICIO" || QString::fromUtf8(c.acao) == "PARAR" ||
                           QString::fromUtf8(c.acao) == "FINALIZAR";
        // The refusal text must be empty exactly when there is a next status or the word is no
        // step. "INICIO" 1/19/201 gives 211 and no text; "INICIO" 1/19/205 gives no status and
        // needs a text; "RETIRAR" gives neither.
        EXPECT_EQ(d.RECUSA.isEmpty(), c.esperado.has_value() || !passo) << d.RECUSA.toStdString();
    }
}

// Compares the whole refusal text, so a changed comma or space in the rule's messages fails here.
TEST_F(ProximoStatus, ARefusalNamesTheAccountWhatHasNoNextStatusAndTheSupportRequest)
{
    // This local type hides the Caso of the table and has another order: ccsp comes before cs.
    // Both are plain text, so a row copied from the table with the two swapped would still
    // compile.
    struct Caso {
        const char* acao;
        const char* ccsp;
        const char* cs;
        const char* sps;
        const char* situacao;
        bool semSituacoes;
        // Holds the message up to the point where service::CAMINHO_SUPORTE is appended by the
        // check, which is why these texts end in an open comma, "OU " or a space.
        const char* texto;
    };
    // The rows cover the different shapes of the message. A start and a stop name the status, with
    // its words when there are any: 221 is followed by "TECNICO PAROU O REPARO", 214 stands alone.
    // A finish names the situation instead, and an account without finish situations gets a
    // shorter text with neither service nor situation.
    const Caso casos[] = {
        {"INICIO", "13", "1", "221", "", false,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> 13-CONTA TECNICA ,SERVIÇO >> 1 ,NO STATUS "
         ">> 221-TECNICO PAROU O REPARO ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,"},
        // a master order waits for its production order
        {"INICIO", "19", "1", "225", "", false,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> 19-CONTA TECNICA ,SERVIÇO >> 1 ,NO STATUS "
         ">> 225-AGUARDA OIP ,A UNIDADE AGUARDA O REPARO DA SUA OIP ,O FIM DO REPARO DA OIP A DEVOLVE PARA A BANCADA ,NADA FOI "
         "GRAVADO ,SEM OIP EM REPARO "},
        {"PARAR", "26", "9", "214", "", false,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER PARADA ,A CONTA DE SERVIÇO >> 26-CONTA TECNICA ,SERVIÇO >> 9 ,NO STATUS >> "
         "214 ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,TECLE ENCERRAR PARA FINALIZAR O REPARO ,OU "},
        {"FINALIZAR", "12", "12", "211", "UNIDADE PRONTA-REPARADA", false,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> 12-CONTA TECNICA ,SERVIÇO >> 12 ,COM A "
         "SITUAÇÃO >> UNIDADE PRONTA-REPARADA NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,"},
        // an account without finish situations, whatever its service would give
        {"FINALIZAR", "16", "10", "211", "", true,
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> 16-CONTA TECNICA NÃO TEM SITUAÇÃO DE FIM "
         "DE REPARO ,NADA FOI GRAVADO ,"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        // A new input for each case, so that nothing set by the previous one, such as
        // SEM_SITUACOES, carries over.
        EntradaStatusBancada e;
        e.PROCESSO = QString::fromUtf8(c.acao);
        e.CCSP.ler(QString::fromUtf8(c.ccsp));
        // The account's name is passed in by the caller and joined to its code, giving "13-CONTA
        // TECNICA". One name serves all cases because the rule does not look it up.
        e.NOME_CCSP = QStringLiteral("CONTA TECNICA");
        e.CS.ler(QString::fromUtf8(c.cs));
        e.SPS.ler(QString::fromUtf8(c.sps));
        e.SITUACAO = QString::fromUtf8(c.situacao);
        e.SEM_SITUACOES = c.semSituacoes;
        const auto d = ATUALIZAR_STATUS_MERIDANO(e);
        EXPECT_FALSE(d.SPS_NEW);
        EXPECT_EQ(d.RECUSA, QString::fromUtf8(c.texto) + service::CAMINHO_SUPORTE);
    }
    // the tests of a unit back from an outside repair list their two results, whatever the account has
    EntradaStatusBancada e;
    // The counterpart of the account 16 case above: SEM_SITUACOES is true again, but at status 219
    // with the OK result the finish goes through to 425, as it does for account 19 in the table.
    e.PROCESSO = QStringLiteral("FINALIZAR");
    e.CS.ler(QStringLiteral("1"));
    e.CCSP.ler(QStringLiteral("316"));
    e.SPS.ler(QStringLiteral("219"));
    e.SITUACAO = service::TESTE_CTRLEPF_OK;
    e.SEM_SITUACOES = true;
    EXPECT_EQ(ATUALIZAR_STATUS_MERIDANO(e).SPS_NEW, 425);
}

TEST_F(ProximoStatus, ASupportRequestAlsoSetsTheOrderAndProductSituations)
{
    EntradaStatusBancada e;
    // No code is filled in, which shows that a support request gets its status, 265, from the word
    // alone, whatever the service, account or present status.
    e.PROCESSO = "SUPORTE";
    const auto d = ATUALIZAR_STATUS_MERIDANO(e);
    EXPECT_EQ(d.SPS_NEW, 265);
    EXPECT_EQ(d.SITOS, 17);
    EXPECT_EQ(d.SPROD, 3);
}

// LER_CTRLQ tells a caller whether the quality switch is needed for this input. It has to agree
// with the rule, whose rows with the switch at "N" or empty are finishes of service 1.
TEST_F(ProximoStatus, OnlyAFinishOfServiceCodeOneReadsTheQualitySwitch)
{
    // The code is compared as a number, not as text: "01" counts as 1, "10" does not although it
    // begins with 1, and an empty code matches nothing. "INICIO" with service 1 shows that the
    // service alone is not enough.
    const struct {
        const char* acao;
        const char* cs;
        bool le;
    } casos[] = {{"FINALIZAR", "1", true},
                 {"FINALIZAR", "01", true},
                 {"FINALIZAR", "10", false},
                 {"INICIO", "1", false},
                 {"FINALIZAR", "", false}};
    for (const auto& c : casos) {
        EntradaStatusBancada e;
        e.PROCESSO = c.acao;
        e.CS.ler(c.cs);
        // There is no trace in this loop, so the action and code are added to the failure message
        // to identify the case.
        EXPECT_EQ(service::LER_CTRLQ(e), c.le) << c.acao << " " << c.cs;
    }
}
