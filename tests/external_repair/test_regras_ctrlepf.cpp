// The rules of the external-repair record: the next status of a step, the budget values, what a
// supplier's position asks, the term's days and the completeness of a typed date or time, which
// need no rows; and the status a reversal gives back, whose refusal names the status with its
// installation text.

#include "external_repair/ctrlepf.h"
#include "external_repair/estornos_ctrlepf.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

using namespace external_repair;

namespace {

TEST(StatusCtrlepf, TheStepGivesItsStatusByPositionOrDecision)
{
    // One row carries the four arguments of ATUALIZAR_STATUS_MERIDANO in call order, then the
    // status expected back.
    struct Caso {
        const char* processo;
        const char* sREP;
        const char* situacao;
        const char* sitOrca;
        const char* esperado;  // "": refused
    };
    // The process decides which argument counts. Under POSICAO REPARO, position 2 gives 387 even
    // with decision 1, while under POSICAO CLIENTE decision 1 gives 388 and decision 3 gives 389.
    // Position 6 of ORCAMENTO follows the client's answer: 385 while it is awaited with 9, 388
    // once approved with 1. Codes match as exact text, so "01" and " 1" are refused although "1"
    // gives 399, and ESTORNAR and POSICAO FORNECEDOR get no next status from here.
    const Caso casos[] = {
        {"POSICAO REPARO", "1", "", "", "399"},
        {"ORCAMENTO", "2", "", "", "387"},
        {"POSICAO REPARO", "3", "", "", "390"},
        {"ORCAMENTO", "4", "", "", "398"},
        {"POSICAO REPARO", "5", "", "", "387"},
        {"POSICAO REPARO", "7", "", "", "387"},
        {"ORCAMENTO", "6", "AGUARDAR POSIÇÃO DO CLIENTE", "9", "385"},
        {"ORCAMENTO", "6", "APROVAR ORÇAMENTO", "1", "388"},
        {"POSICAO REPARO", "6", "", "", "385"},
        {"POSICAO REPARO", "8", "", "", ""},
        {"POSICAO REPARO", "10", "", "", ""},
        {"POSICAO REPARO", "01", "", "", ""},
        {"POSICAO REPARO", " 1", "", "", ""},
        {"POSICAO CLIENTE", "6", "", "1", "388"},
        {"POSICAO CLIENTE", "10", "", "3", "389"},
        {"POSICAO CLIENTE", "1", "", "9", ""},
        {"POSICAO REPARO", "2", "", "1", "387"},
        {"ESTORNAR", "1", "", "1", ""},
        {"POSICAO FORNECEDOR", "1", "", "1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " " + c.sREP + " " + c.sitOrca);
        // The situation texts carry accents, so the literals are read as UTF-8; another decoding
        // would change the words the rule compares.
        const ProximoStatus p = ATUALIZAR_STATUS_MERIDANO(QString::fromUtf8(c.processo), QString::fromUtf8(c.sREP),
                                                          QString::fromUtf8(c.situacao), QString::fromUtf8(c.sitOrca));
        EXPECT_EQ(p.SPS, QString::fromUtf8(c.esperado));
        // no next status: refused, and the refusal says so
        EXPECT_EQ(p.recusado(), *c.esperado == 0) << p.recusa.toStdString();
        // The refusal text is checked on refused rows alone, since the others come back with a
        // status and no refusal to word.
        if (p.recusado()) {
            EXPECT_TRUE(p.recusa.contains(QStringLiteral("NADA FOI GRAVADO"))) << p.recusa.toStdString();
        }
    }
}

TEST(ValoresCtrlepf, TheBudgetValuesFollowTheAccountAndTheCosts)
{
    // The first seven fields are the arguments in call order: account, value typed, value shown,
    // then the four adjustments. The last three are the amounts expected, as Brazilian text with a
    // comma for decimals.
    struct Caso {
        const char* conta;
        const char* digitado;
        const char* mostrado;
        const char* desconto;
        const char* frete;
        const char* outros;
        const char* desc;
        const char* servico;
        const char* terceirizacao;
        const char* fatura;
    };
    // Account 3 takes the typed value and accounts 1 and 2 the shown one, so 999 typed under
    // account 1 is ignored for 150,00. In the first row 1000 less the discount of 100 gives 900
    // for vTERZ, then 50 of freight and 25 off give 925 for vFATURA. Empty text counts as zero, a
    // thousands point is optional on input, and a discount above the service value goes negative
    // instead of stopping at zero: 100 less 150 is -50,00.
    const Caso casos[] = {
        {"3", "1000,00", "", "100,00", "50,00", "", "25,00", "1.000,00", "900,00", "925,00"},
        {"3", "1000", "", "100", "50", "0,00", "25", "1.000,00", "900,00", "925,00"},
        {"1", "999", "150,00", "", "", "", "", "150,00", "150,00", "150,00"},
        {"3", "", "150,00", "", "", "", "", "0,00", "0,00", "0,00"},
        {"3", "100", "", "150", "", "", "", "100,00", "-50,00", "-50,00"},
        {"2", "", "1.234,56", "0,01", "1500", "", "", "1.234,56", "1.234,55", "2.734,55"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + "/" + c.mostrado);
        // The seven arguments are plain texts of the same type, so two swapped ones would still
        // compile; the rows with different discount, freight and desc values are what would show
        // it.
        const ValoresOrcamento v = RECALCULAR_VALORES_ORCAMENTO(
            QString::fromUtf8(c.conta), QString::fromUtf8(c.digitado), QString::fromUtf8(c.mostrado),
            QString::fromUtf8(c.desconto), QString::fromUtf8(c.frete), QString::fromUtf8(c.outros),
            QString::fromUtf8(c.desc));
        EXPECT_EQ(v.vSERV, QString::fromUtf8(c.servico));
        EXPECT_EQ(v.vTERZ, QString::fromUtf8(c.terceirizacao));
        EXPECT_EQ(v.vFATURA, QString::fromUtf8(c.fatura));
    }
}

TEST(PosicaoFornecedorCtrlepf, ThePositionAndTheAccountSayWhatThePositionPageAsks)
{
    // stores values, billed at the contract, a budget, the budget value typed
    struct Caso {
        const char* sREP;
        const char* cCSF;
        // The expectation is the rule's own struct, filled by position, so the four flags in the
        // rows depend on the order of its fields; reordering them there would change the meaning
        // of each row here.
        RegraPosicaoFornecedor esperada;
    };
    // Position 1 is billed at the contract whatever the account, and position 6 asks for a budget.
    // The account matters at position 6 alone, where account 3 lets the value be typed and account
    // 1 or an empty one does not.
    const Caso casos[] = {
        {"1", "1", {true, true, false, false}},
        {"1", "3", {true, true, false, false}},
        {"6", "3", {true, false, true, true}},
        {"6", "1", {true, false, true, false}},
        {"6", "", {true, false, true, false}},
        {"2", "3", {false, false, false, false}},
        {"10", "3", {false, false, false, false}},
        {"", "3", {false, false, false, false}},
        // a position is its code as the list gives it, not a number read loosely
        {"06", "3", {false, false, false, false}},
        {"01", "1", {false, false, false, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sREP) + "/" + c.cCSF);
        const RegraPosicaoFornecedor r = REGRA_POSICAO_FORNECEDOR(QString::fromUtf8(c.sREP), QString::fromUtf8(c.cCSF));
        // The flags are compared one by one so that a failure names the flag that differs.
        EXPECT_EQ(r.guardaValores, c.esperada.guardaValores);
        EXPECT_EQ(r.valorDoContrato, c.esperada.valorDoContrato);
        EXPECT_EQ(r.valorDoOrcamento, c.esperada.valorDoOrcamento);
        EXPECT_EQ(r.orcamentoDigitado, c.esperada.orcamentoDigitado);
    }
}

// The help line with a unit shown names the steps of the buttons shown only, in the bar's order,
// and the way back; a reversal's page and each step say what they ask and which button saves.
TEST(AjudaCtrlepf, TheUnitsHelpNamesTheStepsItsButtonsOffer)
{
    // The help text depends on three inputs: the process under way, whether the page is a
    // reversal's, and the buttons shown. With SEL the buttons choose the wording, and with none
    // the way back is what remains. A reversal overrides them: BTPOSICAOFOR is shown in that row,
    // yet the text is about the reversal's tab.
    const struct {
        const char* processo;
        bool estorno;
        QStringList botoes;
        const char* esperado;
    } casos[] = {
        {"REPARAR", false, {"BTPOSICAOFOR", "BTPOSICAOREP"},
         "TECLE POSIÇÃO REPARO PARA A POSIÇÃO DO FORNECEDOR OU PREV FOR PARA A PREVISÃO DO FORNECEDOR - OU TECLE "
         "CANCELAR PARA ESCOLHER OUTRA UNIDADE"},
        {"SEL", false, {"BTAPROVAR"},
         "TECLE APROVAR OU REPROVAR PARA A POSIÇÃO DO CLIENTE SOBRE O ORÇAMENTO - OU TECLE CANCELAR PARA ESCOLHER "
         "OUTRA UNIDADE"},
        {"SEL", false, {}, "TECLE CANCELAR PARA ESCOLHER OUTRA UNIDADE"},
        {"SEL", true, {"BTPOSICAOFOR"},
         "NA ABA ESTORNAR ESCOLHA O MOTIVO, INFORME A JUSTIFICATIVA E MARQUE A CIÊNCIA PARA TECLAR ESTORNAR - OU "
         "TECLE CANCELAR PARA ESCOLHER OUTRA UNIDADE"},
        {"ORCAMENTO", false, {},
         "ESCOLHA A POSIÇÃO DO FORNECEDOR, INFORME QUEM A DEU E TECLE SALVAR - OU TECLE CANCELAR PARA DESISTIR"},
        {"POSICAO FORRMA", false, {},
         "ESCOLHA A POSIÇÃO DO FORNECEDOR, INFORME QUEM A DEU E TECLE SALVAR - OU TECLE CANCELAR PARA DESISTIR"},
        {"POSICAO FORNECEDOR", false, {"BTPOSICAOREP"},
         "INFORME A PREVISÃO DO FORNECEDOR E TECLE PREVISÃO - OU TECLE CANCELAR PARA DESISTIR"},
        {"POSICAO CLIENTE", false, {},
         "INFORME O RESPONSAVEL DO CLIENTE PELA POSIÇÃO E TECLE SALVAR - OU TECLE CANCELAR PARA DESISTIR"},
    };
    // Process names are plain ASCII and can be read as Latin-1, while the expected sentences carry
    // accents and need UTF-8.
    for (const auto& c : casos)
        EXPECT_EQ(AJUDA_DA_UNIDADE(QString::fromLatin1(c.processo), c.estorno, c.botoes), QString::fromUtf8(c.esperado))
            << c.processo << " " << c.botoes.join(',').toStdString();
}

TEST(PrazosCtrlepf, TheDaysOfATermAndTheCompleteDatesAndTimes)
{
    // The days are the number at the head of the text, with one to three digits; a term without a
    // number, such as SEM PRAZO, gives 0 instead of failing.
    const std::pair<const char*, long long> prazos[] = {{"15 DIAS", 15}, {"10 DIAS", 10}, {"120 DIAS", 120},
                                                        {"5 DIAS", 5},   {"30 DIAS", 30}, {"SEM PRAZO", 0}};
    for (const auto& [texto, dias] : prazos) EXPECT_EQ(DIAS_DO_PRAZO(QString::fromUtf8(texto)), dias) << texto;

    // A date is complete when no mask place is left open and the day exists in the calendar:
    // 29/02/2024 passes because 2024 is a leap year, 31/02/2024 does not.
    const std::pair<const char*, bool> datas[] = {{"16/12/2026", true},  {"__/__/____", false}, {"16/12/____", false},
                                                  {"31/02/2024", false}, {"29/02/2024", true},  {"", false}};
    for (const auto& [texto, completa] : datas) EXPECT_EQ(DATA_PREENCHIDA(QString::fromUtf8(texto)), completa) << texto;

    // Midnight written as 24:00:00 is accepted as the end of the day, but nothing past it:
    // 24:10:00 is refused, as are hour 25 and minute 75.
    const std::pair<const char*, bool> horas[] = {{"10:15:00", true},  {"__:__:__", false}, {"10:1_:__", false},
                                                  {"25:10:00", false}, {"10:75:00", false}, {"24:00:00", true},
                                                  {"24:10:00", false}};
    for (const auto& [texto, completa] : horas) EXPECT_EQ(HORA_PREENCHIDA(QString::fromUtf8(texto)), completa) << texto;
}

// The refusals checked here quote a status with its installation text, so these tests run on the
// shared fixture, unlike the plain rule tests above.
class EstornosCtrlepf : public suporte::Teste {};

TEST_F(EstornosCtrlepf, EachReversalGivesBackItsStatusAndNamesItsDocument)
{
    // The target depends on the process and not on the status left behind: 382 and 770 both return
    // to 380. Without a type, as here, the record goes to 380.
    EXPECT_EQ(STATUS_DO_ESTORNO("9657", "382").SPS, "380");
    EXPECT_EQ(STATUS_DO_ESTORNO("9657", "770").SPS, "380");
    // a dispatch's records go back to the dispatch of their kind: an RMA's to the RMA dispatch
    for (const auto& [tipo, sps] : {std::pair{"TERZ", "380"}, std::pair{"GTER", "380"}, std::pair{"RMA", "381"},
                                    std::pair{"GRMA", "381"}}) {
        // The type picks between the two dispatch statuses, so from the same 382 TERZ returns to
        // 380 and RMA to 381.
        EXPECT_EQ(STATUS_DO_ESTORNO("9657", "382", tipo).SPS, sps) << tipo;
        // The target just reached is fed back as the current status: a second reversal of the same
        // record has nowhere to go and is refused.
        EXPECT_TRUE(STATUS_DO_ESTORNO("9657", sps, tipo).recusado()) << tipo;
    }
    EXPECT_EQ(STATUS_DO_ESTORNO("9658", "385").SPS, "384");
    EXPECT_EQ(STATUS_DO_ESTORNO("9659", "387").SPS, "384");
    EXPECT_EQ(STATUS_DO_ESTORNO("9660", "389").SPS, "385");
    // a record that already stands where the reversal would put it, and a process that reverses
    // nothing, are refused: nothing written, and the refusal says where the record waits
    for (const auto& [pse, antes] : {std::pair{"9657", "380"}, std::pair{"9659", "384"}, std::pair{"9660", "385"},
                                     std::pair{"9656", "382"}}) {
        // A refused reversal carries its reason and leaves SPS empty, so a caller must look at the
        // refusal before using the status.
        const ProximoStatus p = STATUS_DO_ESTORNO(pse, antes);
        EXPECT_TRUE(p.SPS.isEmpty()) << pse;
        EXPECT_TRUE(p.recusa.contains(QStringLiteral("NADA FOI GRAVADO"))) << pse;
    }
    // The refusal names the step the record waits for as well as its status.
    EXPECT_TRUE(STATUS_DO_ESTORNO("9659", "384").recusa.contains(QStringLiteral("POSIÇÃO DO FORNECEDOR")));
    // the status it stands at is named with its words
    EXPECT_TRUE(STATUS_DO_ESTORNO("9659", "384").recusa.startsWith(
        QStringLiteral("O CTRLEPF JA ESTA EM 384-AGUARDA POSICAO FORNECEDOR: NÃO HA O QUE ESTORNAR")));
    // The process chooses which of the two numbers identifies the document: 9657 takes the first,
    // 57, under ENVIO, and 9659 takes the second, 12, under CTRLEPF.
    EXPECT_EQ(DOCUMENTO_DO_ESTORNO("9657", "57", "12").CTRL, "ENVIO");
    EXPECT_EQ(DOCUMENTO_DO_ESTORNO("9657", "57", "12").NR_CTRL.inteiro(), 57);
    EXPECT_EQ(DOCUMENTO_DO_ESTORNO("9659", "57", "12").CTRL, "CTRLEPF");
    EXPECT_EQ(DOCUMENTO_DO_ESTORNO("9659", "57", "12").NR_CTRL.inteiro(), 12);
}

}  // namespace
