// The next status of each receipt protocol step: every row of the four procedure groups.

#include "support/suporte.h"

#include "receiving/status_rmr.h"

#include <optional>

using receiving::EstadoStatusRmr;
using receiving::PassoRmr;
using receiving::PROXIMO_STATUS_RMR;
using receiving::STATUS_DO_PASSO_RMR;

namespace {

// CASOS fills this by position, and the eight text columns in a row all have the same type.
// Swapping two members here, or two cells in a row, still compiles and silently tests something
// else. A new column needs a cell in each row and a line in estado().
struct Caso {
    // Used only in the failure message, to find the row that broke. A suffix marks a variant of
    // the same row: "A6 12" repeats A6 with type 12 in place of 4 and expects the same 110.
    const char* linha;  // the rule's row
    const char* prc;
    const char* processo;
    const char* pse;
    // Kept as text because a leading zero can matter. Under 97501, AT.ESPECIFICO, 176 and
    // destination 10, type "1" expects 200 (A2) while "01" keeps the status (A8 01); "3" and "03"
    // both keep it (A5).
    const char* tipo;
    const char* destino;
    const char* ldp;
    const char* rncp;
    const char* ccsp;
    // The repair position, 0 in the rows that do not turn on it. D6 has 7 and expects 251; D8 has
    // 5 and expects 252.
    int srep;
    // An empty optional equals only another empty one, so a row expecting MANTER fails on any
    // number returned, even 0.
    std::optional<long long> esperado;  // nothing: the status is kept
};

// A default-constructed optional is empty, so no initializer is needed. It stays above CASOS,
// whose rows copy it.
const std::optional<long long> MANTER;

// clang-format off
const Caso CASOS[] = {
    // procedure 97501: sendings of the receiving department
    {"A1",  "97501", "AT.ESPECIFICO", "176", "1", "5", "", "", "", 0, 300},
    {"A2",  "97501", "AT.ESPECIFICO", "176", "1", "10", "", "", "", 0, 200},
    {"A3",  "97501", "AT.ESPECIFICO", "176", "1", "2", "", "", "", 0, MANTER},
    {"A4",  "97501", "AT.ESPECIFICO", "176", "2", "10", "", "", "", 0, 421},
    {"A5",  "97501", "AT.ESPECIFICO", "176", "3", "10", "", "", "", 0, MANTER},
    {"A5 03", "97501", "AT.ESPECIFICO", "176", "03", "10", "", "", "", 0, MANTER},
    {"A6",  "97501", "AT.ESPECIFICO", "177", "4", "3", "", "", "", 0, 110},
    {"A6 12", "97501", "AT.ESPECIFICO", "177", "12", "3", "", "", "", 0, 110},
    {"A6 15", "97501", "AT.ESPECIFICO", "177", "15", "3", "", "", "", 0, 110},
    {"A7",  "97501", "AT.ESPECIFICO", "176", "7", "10", "", "", "", 0, 200},
    {"A7 10", "97501", "AT.ESPECIFICO", "176", "10", "10", "", "", "", 0, 200},
    {"A8",  "97501", "AT.ESPECIFICO", "176", "16", "10", "", "", "", 0, MANTER},
    {"A8 01", "97501", "AT.ESPECIFICO", "176", "01", "10", "", "", "", 0, MANTER},
    {"A9",  "97501", "LIBERAR RECUSA", "182", "1", "", "", "1", "", 0, 300},
    {"A10", "97501", "LIBERAR RECUSA", "182", "5", "", "", "1", "", 0, 354},
    {"A11", "97501", "LIBERAR RECUSA", "182", "2", "", "", "1", "", 0, 351},
    {"A12", "97501", "LIBERAR RECUSA", "182", "8", "", "", "1", "", 0, 300},
    {"A13", "97501", "LIBERAR RECUSA", "182", "1", "", "", "2", "", 0, 49},
    {"A14", "97501", "LIBERAR RECUSA", "182", "2", "", "", "2", "", 0, 421},
    {"A15", "97501", "LIBERAR RECUSA", "182", "5", "", "", "2", "", 0, 110},
    {"A16", "97501", "LIBERAR RECUSA", "182", "1", "", "", "3", "", 0, MANTER},
    {"A17", "97501", "RECEBER PROTRECUSADO", "182", "1", "", "", "", "", 0, 999},
    {"A18", "97501", "ENVIAR", "176", "1", "2", "", "", "", 0, 300},
    {"A19", "97501", "ENVIAR", "176", "1", "11", "", "", "", 0, 353},
    {"A20", "97501", "ENVIAR", "176", "1", "10", "", "", "", 0, 200},
    {"A20 0176", "97501", "RENVIAR", "0176", "1", "", "", "", "", 0, 200},
    // a refused sending sent again goes where it was refused
    {"182 again", "97501", "RENVIAR", "182", "1", "3", "", "1", "", 0, 110},
    {"182 again lab", "97501", "RENVIAR", "182", "1", "10", "", "1", "", 0, 200},
    {"182 again none", "97501", "RENVIAR", "182", "1", "", "", "1", "", 0, MANTER},
    {"A21", "97501", "ENVIAR", "177", "4", "3", "", "", "", 0, 110},
    {"A22", "97501", "ENVIAR", "178", "2", "4", "", "", "", 0, 421},
    {"A23", "97501", "ENVIAR", "179", "1", "2", "", "", "", 0, 300},
    {"A24", "97501", "ENVIAR", "180", "1", "11", "", "", "", 0, 299},
    {"A25", "97501", "ENVIAR", "181", "1", "", "", "", "", 0, MANTER},
    {"A25 release", "97501", "LIBERAR", "186", "1", "10", "1", "", "", 0, MANTER},
    {"A25 refusal", "97501", "RECUSAR", "189", "1", "10", "2", "", "", 0, MANTER},
    // procedure 97503: release into stock
    {"B1",  "97503", "LIBERAR", "190", "4", "", "1", "", "", 0, 999},
    {"B2",  "97503", "LIBERAR", "185", "4", "", "1", "", "", 0, 104},
    {"B2 refusal", "97503", "RECUSAR", "190", "4", "", "2", "", "", 0, 104},
    {"B2 specific", "97503", "AT.ESPECIFICO", "190", "4", "", "1", "", "", 0, 104},
    // procedure 97504: release by quality control
    {"C1",  "97504", "LIBERAR", "189", "2", "", "2", "", "", 0, 999},
    {"C2",  "97504", "AT.ESPECIFICO", "189", "2", "", "1", "", "", 0, 430},
    {"C3",  "97504", "AT.ESPECIFICO", "189", "5", "", "1", "", "", 0, 440},
    {"C4",  "97504", "AT.ESPECIFICO", "186", "2", "", "1", "", "", 0, MANTER},
    {"C5",  "97504", "ENVIAR", "189", "2", "", "", "", "", 0, 30},
    // every other procedure: releases, detail, maintenance
    {"D1",  "97505", "LIBERAR", "186", "1", "", "1", "", "", 0, 999},
    {"D2",  "97505", "LIBERAR", "186", "1", "", "2", "", "", 0, 30},
    {"D3",  "97502", "AT.ESPECIFICO", "185", "1", "", "1", "", "", 0, 301},
    {"D4",  "97505", "AT.ESPECIFICO", "186", "1", "", "1", "", "13", 0, 203},
    {"D5",  "97505", "AT.ESPECIFICO", "186", "1", "", "1", "", "19", 0, 201},
    {"D6",  "97505", "AT.ESPECIFICO", "186", "3", "", "1", "", "", 7, 251},
    {"D7",  "97505", "AT.ESPECIFICO", "186", "5", "", "1", "", "", 0, MANTER},
    {"D8",  "97506", "AT.ESPECIFICO", "187", "3", "", "1", "", "", 5, 252},
    {"D9",  "97506", "AT.ESPECIFICO", "187", "7", "", "1", "", "", 0, 301},
    {"D11", "97505", "AT.ESPECIFICO", "186", "16", "", "2", "", "", 0, MANTER},
    {"D12", "97505", "AT.ESPECIFICO", "186", "1", "", "3", "", "", 0, MANTER},
    {"D13", "97505", "RECUSAR", "186", "1", "", "2", "", "", 0, 30},
    {"D13 detail", "97901", "RECUSAR", "9421", "1", "", "", "", "", 0, 30},
    {"D14", "97599", "CONCLUIR", "9236", "1", "", "1", "", "", 0, 49},        // a send reversed
    {"D14 other", "97599", "CONCLUIR", "9410", "1", "", "1", "", "", 0, MANTER},
    {"D14 9407", "97599", "CONCLUIR", "9407", "1", "", "1", "", "", 0, 200},   // the laboratory release reversed
    {"D14 procedure", "12345", "ENVIAR", "176", "1", "10", "", "", "", 0, MANTER},
};
// clang-format on

EstadoStatusRmr estado(const Caso& c)
{
    // A new state for each row, so nothing is carried from one row to the next. The nine inputs
    // are copied across; linha and esperado stay behind for the test itself.
    EstadoStatusRmr e;
    e.PRC = c.prc;
    e.PROCESSO = c.processo;
    e.PSE = c.pse;
    e.IDtRMR = c.tipo;
    e.dPSS = c.destino;
    e.SIT_LDP = c.ldp;
    e.SIT_RNCP = c.rncp;
    e.CCSP = c.ccsp;
    e.SREP_CTRLEPF = c.srep;
    return e;
}

TEST(StatusRmr, EveryRowOfTheFourGroups)
{
    // EXPECT_EQ rather than ASSERT_EQ, so a wrong row is reported by its label and the rows after
    // it still run.
    for (const Caso& c : CASOS) EXPECT_EQ(PROXIMO_STATUS_RMR(estado(c)), c.esperado) << c.linha;
}

// Procedure, process and option stay fixed and SIT_LDP is "2", so the type alone decides the
// status. For type 1 that gives 49, whereas the same state with SIT_LDP "3" keeps the status (D12
// in CASOS).
TEST(StatusRmr, ANonConformingReleaseGoesBackByType)
{
    // Types 2, 6 and 10 to 13 share 48, and 5, 14 and 15 share 37. Type 16 is left out because it
    // keeps the status, which a plain number cannot express here; row D11 covers it.
    const std::pair<const char*, long long> porTipo[] = {{"1", 49},  {"2", 48},  {"3", 46},  {"4", 41},  {"5", 37},
                                                         {"6", 48},  {"7", 36},  {"8", 38},  {"9", 40},  {"10", 48},
                                                         {"11", 48}, {"12", 48}, {"13", 48}, {"14", 37}, {"15", 37}};
    for (auto [tipo, sps] : porTipo) {
        EstadoStatusRmr e;
        e.PRC = "97505";
        e.PROCESSO = "AT.ESPECIFICO";
        e.PSE = "186";
        e.IDtRMR = tipo;
        e.SIT_LDP = "2";
        // The expected side is a plain number, so a result that keeps the status fails too: an
        // empty optional never equals a value.
        EXPECT_EQ(PROXIMO_STATUS_RMR(e), sps) << "type " << tipo;
    }
}

// Type 3 with SIT_LDP "1" is held fixed while the repair position varies. The fourteen positions
// run under both options, 28 checks in all, so a change that treats 186 and 187 differently shows
// up here.
TEST(StatusRmr, AnExternalRepairGoesByItsRepairPosition)
{
    // The second half is optional so that MANTER can stand beside the numbers. Positions 0 and 13
    // lie on either side of the mapped range 1 to 12 and must keep the status.
    const std::pair<int, std::optional<long long>> porPosicao[] = {{1, 209}, {3, 209},  {4, 209},     {6, 209},
                                                                   {8, 209}, {2, 251},  {7, 251},     {5, 252},
                                                                   {9, 253}, {10, 254}, {11, 209},    {12, 251},
                                                                   {13, MANTER}, {0, MANTER}};
    for (const char* pse : {"186", "187"}) {
        for (auto [srep, sps] : porPosicao) {
            EstadoStatusRmr e;
            // The procedure stays 97505 for option 187 as well, while row D8 of CASOS pairs 187
            // with 97506. Both expect 252 at position 5.
            e.PRC = "97505";
            e.PROCESSO = "AT.ESPECIFICO";
            e.PSE = pse;
            e.IDtRMR = "3";
            e.SIT_LDP = "1";
            e.SREP_CTRLEPF = srep;
            EXPECT_EQ(PROXIMO_STATUS_RMR(e), sps) << "option " << pse << ", position " << srep;
        }
    }
}

// A purchase's send and the release of a purchase, an acquisition or a goods return move the
// stock books, whose writer gives a status under some processes only: under any other the step
// is refused before it writes.
TEST(StatusRmr, AStepOfAPurchaseIsRefusedWhereTheStockBooksHaveNoStatus)
{
    // The rows work in contrasts. Releasing type 8 is refused under 97502 with 185 but not under
    // 97503 with 190, and type 1 under 97502 with 185 is not refused, so both the procedure and
    // the type count. For sends, type 5 is refused under 179 but not under 177 or 178, and type 8
    // passes under 179.
    const struct {
        PassoRmr passo;
        const char *prc, *pse, *tipo;
        // Concerns this one refusal only; false does not say that the step is free of every other
        // refusal.
        bool recusado;
    } casos[] = {
        {PassoRmr::LIBERAR, "97502", "185", "8", true},   {PassoRmr::LIBERAR, "97503", "190", "8", false},
        {PassoRmr::LIBERAR, "97505", "186", "5", true},   {PassoRmr::LIBERAR, "97504", "189", "5", false},
        {PassoRmr::LIBERAR, "97506", "187", "12", true},  {PassoRmr::LIBERAR, "97504", "189", "12", false},
        {PassoRmr::LIBERAR, "97502", "185", "1", false},  {PassoRmr::ENVIAR, "97501", "179", "5", true},
        {PassoRmr::ENVIAR, "97501", "177", "5", false},   {PassoRmr::ENVIAR, "97501", "178", "5", false},
        {PassoRmr::ENVIAR, "97501", "179", "8", false},
    };
    for (const auto& c : casos) {
        // PROCESSO is left at its default, since the step is passed to STATUS_DO_PASSO_RMR as its
        // own argument.
        EstadoStatusRmr e;
        e.PRC = c.prc;
        e.PSE = c.pse;
        e.IDtRMR = c.tipo;
        e.SIT_LDP = "1";
        const QString recusa = STATUS_DO_PASSO_RMR(c.passo, e).recusa;
        // Looks for the phrase inside the message, so the words around it may change without
        // breaking the test. An empty message, or one with another reason, counts as not refused.
        EXPECT_EQ(recusa.contains(QStringLiteral("NÃO DÁ STATUS AOS LIVROS DE ESTOQUE")), c.recusado)
            << "option " << c.pse << " type " << c.tipo << ": " << recusa.toStdString();
    }
}

}  // namespace
