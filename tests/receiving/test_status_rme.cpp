// The next status of an internal transfer step: the tables of the eight modes, by row.

#include "support/suporte.h"

#include "receiving/status_rme.h"

#include <optional>

using receiving::EstadoStatusRme;
using receiving::PROXIMO_STATUS_RME;

namespace {

struct Caso {
    const char* linha;
    const char* prc;
    const char* pse;
    const char* processo;
    const char* tipo;
    const char* origem;
    const char* destino;
    const char* ldp;                    // position at the destination
    const char* rpp;                    // position at the packaging receipt
    const char* lncp;                   // position at the receipt of a refusal
    const char* rstr;                   // restriction flag
    const char* gar;                    // warranty flag
    const char* item;                   // situation of the first item
    std::optional<long long> esperado;  // nothing: the status is kept
};

const std::optional<long long> MANTER;

// clang-format off
const Caso CASOS[] = {
    // A. production control
    {"206 destination 1",    "97601", "206", "CONCLUIR", "", "2", "", "1", "", "", "", "", "", 999},
    {"206 origin 1 keeps",   "97601", "206", "CONCLUIR", "", "1", "", "", "", "", "", "", "", MANTER},
    {"206 origin 4",         "97601", "206", "CONCLUIR", "", "4", "", "", "", "", "", "", "", 438},
    {"206 origin 2 keeps",   "97601", "206", "CONCLUIR", "", "2", "", "2", "", "", "", "", "", MANTER},
    {"206 origin 6",         "97601", "206", "CONCLUIR", "", "6", "", "", "", "", "", "", "", 288},
    {"206 origin 9 keeps",   "97601", "206", "CONCLUIR", "", "9", "", "", "", "", "", "", "", MANTER},
    {"206 origin 7",         "97601", "206", "CONCLUIR", "", "7", "", "", "", "", "", "", "", 291},
    {"206 origin ' 1'",      "97601", "206", "CONCLUIR", "", " 1", "", "", "", "", "", "", "", MANTER},
    {"206 type 9",           "97601", "206", "AT.ESPECIFICO", "9", "", "", "", "", "", "", "", "", 301},
    {"206 type 10 R G",      "97601", "206", "AT.ESPECIFICO", "10", "", "", "", "", "", "S", "S", "", 450},
    {"206 type 10 R",        "97601", "206", "AT.ESPECIFICO", "10", "", "", "", "", "", "S", "N", "", 310},
    {"206 type 10",          "97601", "206", "AT.ESPECIFICO", "10", "", "", "", "", "", "", "S", "", 308},
    {"206 type 25",          "97601", "206", "AT.ESPECIFICO", "25", "", "", "", "", "", "", "", "", 380},
    {"206 type 28",          "97601", "206", "ENCERRAR", "28", "", "", "", "", "", "", "", "", 301},
    {"206 type 5 keeps",     "97601", "206", "AT.ESPECIFICO", "5", "", "", "", "", "", "", "", "", MANTER},
    {"209 any word",         "97601", "209", "ENVIAR", "5", "", "", "", "", "", "", "", "", 289},
    {"211",                  "97601", "211", "CONCLUIR", "", "", "", "", "", "", "", "", "", 290},
    {"212 type 5",           "97601", "212", "AT.ESPECIFICO", "5", "", "", "", "", "", "", "", "", 330},
    {"212 other type",       "97601", "212", "AT.ESPECIFICO", "1", "", "", "", "", "", "", "", "", 301},
    {"212 lncp 1 dest 10",   "97601", "212", "CONCLUIR", "", "2", "10", "", "", "1", "", "", "", 289},
    {"212 lncp 1 dest 3",    "97601", "212", "CONCLUIR", "", "2", "3", "", "", "1", "", "", "", MANTER},
    {"212 origin 2",         "97601", "212", "CONCLUIR", "", "2", "", "", "", "2", "", "", "", 301},
    {"212 origin 8",         "97601", "212", "CONCLUIR", "", "8", "", "", "", "", "", "", "", 498},
    {"213 not of this mode", "97601", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "OK", MANTER},
    // B. packaging
    {"213 type 1 OK",        "97602", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "OK", 454},
    {"213 type 01 OK",       "97602", "213", "CONCLUIR", "01", "", "", "", "1", "", "", "", "OK", 454},
    // a unit going back without repair is packed as a repaired one: each leaves with its item's pre-note
    {"213 type 1 divergent", "97602", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "DIVERGENTE", 454},
    {"213 type 1 no repair", "97602", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "SEM REPARO", 454},
    {"213 type 1 no fix",    "97602", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "S/CONSERTO", 454},
    {"213 type 1 s/c repair","97602", "213", "CONCLUIR", "1", "", "", "", "1", "", "", "", "S/C REPARO", 454},
    {"213 type 1 refused",   "97602", "213", "CONCLUIR", "1", "", "", "", "2", "", "", "", "OK", MANTER},
    {"213 type 6",           "97602", "213", "CONCLUIR", "6", "", "", "", "", "", "", "", "", 459},
    {"213 no type",          "97602", "213", "CONCLUIR", "", "", "", "", "1", "", "", "", "OK", MANTER},
    {"213 type not a number","97602", "213", "CONCLUIR", "X", "", "", "", "1", "", "", "", "OK", MANTER},
    // the forward step sends a transfer of units to be billed to the expedition's receipt, the
    // others (stock products) to the stock's
    {"214 type 1",           "97602", "214", "", "1", "", "", "", "", "", "", "", "", 500},
    {"214 type 6",           "97602", "214", "", "6", "", "", "", "", "", "", "", "", 144},
    {"214 no type",          "97602", "214", "", "", "", "", "", "", "", "", "", "", 144},
    {"215 type 3",           "97602", "215", "CONCLUIR", "3", "", "", "", "", "", "", "", "", 497},
    {"215 other type",       "97602", "215", "CONCLUIR", "4", "", "", "", "", "", "", "", "", 499},
    {"215 no type",          "97602", "215", "CONCLUIR", "", "", "", "", "", "", "", "", "", 499},
    {"216 takes it back",    "97602", "216", "CONCLUIR", "3", "8", "", "", "", "1", "", "", "", 999},
    // C. stock
    {"221 type 6",           "97604", "221", "CONCLUIR", "6", "", "", "1", "", "", "", "", "", 104},
    // what production control sends the stock (type 11) goes into the stock as the stock products do
    {"221 type 11",          "97604", "221", "CONCLUIR", "11", "", "", "1", "", "", "", "", "", 104},
    {"221 type 11 pos. 2",   "97604", "221", "CONCLUIR", "11", "", "", "2", "", "", "", "", "", MANTER},
    {"221 position 2",       "97604", "221", "CONCLUIR", "6", "", "", "2", "", "", "", "", "", MANTER},
    {"224 takes it back",    "97604", "224", "CONCLUIR", "6", "3", "", "", "", "2", "", "", "", 999},
    {"224 its items keep",   "97604", "224", "AT.ESPECIFICO", "6", "3", "", "", "", "2", "", "", "", MANTER},
    // D. quality control
    {"5950",                 "97605", "5950", "CONCLUIR", "", "", "", "", "", "", "", "", "", 451},
    {"5953",                 "97605", "5953", "CONCLUIR", "", "", "", "", "", "", "", "", "", 451},
    {"5953 stock keeps",     "97605", "5953", "AT.ESTOQUE", "", "", "", "", "", "", "", "", "", MANTER},
    {"5954 specific",        "97605", "5954", "AT.ESPECIFICO", "", "", "", "", "", "", "", "", "", 144},
    // quality control takes back what was refused to it: the transfer closes, its units wait
    // again where its sends list them
    {"5959 closes",          "97605", "5959", "CONCLUIR", "27", "4", "", "", "", "1", "", "", "", 999},
    {"5959 units",           "97605", "5959", "AT.ESPECIFICO", "27", "4", "", "", "", "1", "", "", "", 431},
    {"5959 stock",           "97605", "5959", "AT.ESTOQUE", "27", "4", "", "", "", "1", "", "", "", 431},
    {"close",                "97605", "5956", "ENCERRAR", "", "", "", "", "", "", "", "", "", 999},
    {"close any process",    "97605", "1", "ENCERRAR", "", "", "", "", "", "", "", "", "", 999},
    {"other word",           "97605", "5950", "ENVIAR", "", "", "", "", "", "", "", "", "", MANTER},
    // E. laboratory
    {"225 destination 1",    "97606", "225", "CONCLUIR", "5", "6", "", "1", "", "", "", "", "", 999},
    {"225 origin 2",         "97606", "225", "CONCLUIR", "5", "2", "", "", "", "", "", "", "", 349},
    {"225 origin 6 keeps",   "97606", "225", "CONCLUIR", "5", "6", "", "", "", "", "", "", "", MANTER},
    // a refusal goes back to the department of origin that takes it back here; origins 1 and 9
    // are no department of this program
    {"225 origin 3",         "97606", "225", "CONCLUIR", "5", "3", "", "2", "", "", "", "", "", 120},
    {"225 origin 1 keeps",   "97606", "225", "CONCLUIR", "5", "1", "", "2", "", "", "", "", "", MANTER},
    {"225 origin 9 keeps",   "97606", "225", "CONCLUIR", "5", "9", "", "2", "", "", "", "", "", MANTER},
    {"225 type 5",           "97606", "225", "AT.ESPECIFICO", "5", "", "", "", "", "", "", "", "", 201},
    {"225 type 14",          "97606", "225", "AT.ESPECIFICO", "14", "", "", "", "", "", "", "", "", 207},
    {"225 type 4",           "97606", "225", "AT.ESPECIFICO", "4", "", "", "", "", "", "", "", "", 206},
    {"225 type 25 keeps",    "97606", "225", "AT.ESPECIFICO", "25", "", "", "", "", "", "", "", "", MANTER},
    {"227",                  "97606", "227", "CONCLUIR", "10", "", "", "", "", "", "", "", "", 439},
    // the laboratory takes back what production control refused: the transfer closes, its units
    // wait again at the laboratory's send of their type
    {"230 closes the transfer", "97606", "230", "CONCLUIR", "10", "6", "2", "2", "", "1", "", "", "", 999},
    {"230 type 10",          "97606", "230", "AT.ESPECIFICO", "10", "6", "", "", "", "", "", "", "", 257},
    {"230 type 25",          "97606", "230", "AT.ESPECIFICO", "25", "6", "", "", "", "", "", "", "", 256},
    {"230 type 9",           "97606", "230", "AT.ESPECIFICO", "9", "6", "", "", "", "", "", "", "", 258},
    {"230 type 26",          "97606", "230", "AT.ESPECIFICO", "26", "6", "", "", "", "", "", "", "", 259},
    {"230 a type it does not send", "97606", "230", "CONCLUIR", "5", "6", "", "", "", "", "", "", "", MANTER},
    // F. other contexts, and the modes without a table
    {"other type 27",        "97699", "9440", "CONCLUIR", "27", "", "", "", "", "", "", "", "", 431},
    {"other type 6",         "97699", "9440", "CONCLUIR", "6", "", "", "", "", "", "", "", "", MANTER},
    // the reversal puts the units of production control's send to stock back in its list
    {"other type 11",        "97699", "9440", "AT.ESPECIFICO", "11", "", "", "", "", "", "", "", "", 361},
    // G. expedition: its receipt closes the transfer and hands the units to billing
    {"217 released",         "97603", "217", "CONCLUIR", "1", "4", "", "1", "", "", "", "", "", 999},
    {"217 units",            "97603", "217", "AT.ESPECIFICO", "1", "4", "", "1", "", "", "", "", "", 450},
    {"217 not conforming",   "97603", "217", "CONCLUIR", "1", "4", "", "2", "", "", "", "", "", MANTER},
    {"220 takes it back",    "97603", "220", "CONCLUIR", "1", "5", "", "", "", "1", "", "", "", 999},
    // H. tooling shop: its receipt closes the transfer and hands the units back to production control
    {"1541 released",        "97607", "1541", "CONCLUIR", "20", "2", "", "1", "", "", "", "", "", 999},
    {"1541 units",           "97607", "1541", "AT.ESPECIFICO", "20", "2", "", "1", "", "", "", "", "", 301},
    {"1541 not conforming",  "97607", "1541", "CONCLUIR", "20", "2", "", "2", "", "", "", "", "", MANTER},
    {"1546 takes it back",   "97607", "1546", "CONCLUIR", "20", "7", "", "", "", "1", "", "", "", 999},
    {"detail",               "97902", "5310", "CONCLUIR", "5", "", "", "", "", "", "", "", "", MANTER},
};
// clang-format on

TEST(StatusRme, EveryRowOfTheEightTables)
{
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.linha);
        EstadoStatusRme e;
        e.PRC = c.prc;
        e.PSE = c.pse;
        e.PROCESSO = c.processo;
        e.IDtRME = c.tipo;
        e.oPSS = c.origem;
        e.dPSS = c.destino;
        e.SIT_LDP = c.ldp;
        e.SIT_RPP = c.rpp;
        e.SIT_LNCP = c.lncp;
        e.RSTR_RI = c.rstr;
        e.GAR = c.gar;
        e.SIT_ITEM = QString::fromUtf8(c.item);
        EXPECT_EQ(PROXIMO_STATUS_RME(e), c.esperado);
    }
}

}  // namespace
