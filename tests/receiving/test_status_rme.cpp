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
    {"206 origin 4",         "97601", "206", "CONCLUIR", "27", "4", "", "", "", "", "", "", "", 438},
    {"206 origin 2 keeps",   "97601", "206", "CONCLUIR", "", "2", "", "2", "", "", "", "", "", MANTER},
    {"206 origin 6",         "97601", "206", "CONCLUIR", "10", "6", "", "", "", "", "", "", "", 288},
    // a refusal back to a department that has no list for the transfer's type is no way back
    {"206 origin 6, type 17","97601", "206", "CONCLUIR", "17", "6", "", "2", "", "", "", "", "", MANTER},
    {"206 origin 9 keeps",   "97601", "206", "CONCLUIR", "", "9", "", "", "", "", "", "", "", MANTER},
    {"206 origin 7",         "97601", "206", "CONCLUIR", "17", "7", "", "", "", "", "", "", "", 291},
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
    // production control takes back what was refused to it: its units wait again at its send of
    // their type; sent again to the laboratory ("OK-LIBERADO"), they go with the transfer
    {"212 type 5",           "97601", "212", "AT.ESPECIFICO", "5", "2", "", "", "", "2", "", "", "", 330},
    {"212 type 8",           "97601", "212", "AT.ESPECIFICO", "8", "2", "", "", "", "2", "", "", "", 301},
    {"212 sent again",       "97601", "212", "AT.ESPECIFICO", "5", "2", "10", "", "", "1", "", "", "", 289},
    {"212 of another origin","97601", "212", "AT.ESPECIFICO", "5", "6", "", "", "", "2", "", "", "", MANTER},
    {"212 lncp 1 dest 10",   "97601", "212", "CONCLUIR", "", "2", "10", "", "", "1", "", "", "", 289},
    {"212 lncp 1 dest 3",    "97601", "212", "CONCLUIR", "", "2", "3", "", "", "1", "", "", "", MANTER},
    {"212 origin 2",         "97601", "212", "CONCLUIR", "5", "2", "", "", "", "2", "", "", "", 301},
    {"212 origin 6",         "97601", "212", "CONCLUIR", "10", "6", "", "", "", "", "", "", "", 288},
    {"212 origin 8: packing takes nothing back", "97601", "212", "CONCLUIR", "1", "8", "", "", "", "", "", "", "", MANTER},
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
    {"213 type 6",           "97602", "213", "CONCLUIR", "6", "", "", "", "1", "", "", "", "", 459},
    // packing refuses a transfer back to its origin, where that origin takes it back
    {"213 refused, origin 4","97602", "213", "CONCLUIR", "6", "4", "", "", "2", "", "", "", "", 438},
    {"213 refused, no origin","97602", "213", "CONCLUIR", "1", "", "", "", "2", "", "", "", "OK", MANTER},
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
    // C. stock
    {"221 type 6",           "97604", "221", "CONCLUIR", "6", "", "", "1", "", "", "", "", "", 104},
    // what production control sends the stock (type 11) goes into the stock as the stock products do
    {"221 type 11",          "97604", "221", "CONCLUIR", "11", "", "", "1", "", "", "", "", "", 104},
    {"221 type 11 pos. 2",   "97604", "221", "CONCLUIR", "11", "", "", "2", "", "", "", "", "", MANTER},
    {"221 position 2",       "97604", "221", "CONCLUIR", "6", "", "", "2", "", "", "", "", "", MANTER},
    {"224 takes it back",    "97604", "224", "CONCLUIR", "14", "3", "", "", "", "2", "", "", "", 999},
    {"224 no unit to move",  "97604", "224", "AT.ESPECIFICO", "14", "3", "", "", "", "2", "", "", "", MANTER},
    // a department takes back only the types the type table lets it send
    {"224 a type it sends not", "97604", "224", "CONCLUIR", "6", "3", "", "", "", "2", "", "", "", MANTER},
    // D. quality control
    {"5950",                 "97605", "5950", "CONCLUIR", "", "", "", "1", "", "", "", "", "", 451},
    // quality control's receipt reads the position: not conforming, it refuses back to the origin
    {"5950 refused",         "97605", "5950", "CONCLUIR", "10", "6", "", "2", "", "", "", "", "", 288},
    {"5950 no position",     "97605", "5950", "CONCLUIR", "10", "", "", "", "", "", "", "", "", MANTER},
    {"5953",                 "97605", "5953", "CONCLUIR", "", "", "", "", "", "", "", "", "", 451},
    {"5953 stock keeps",     "97605", "5953", "AT.ESTOQUE", "", "", "", "", "", "", "", "", "", MANTER},
    {"5954 specific",        "97605", "5954", "AT.ESPECIFICO", "", "", "", "", "", "", "", "", "", 144},
    // quality control takes back what was refused to it: the transfer closes, its units wait
    // again where its sends list them
    {"5959 closes",          "97605", "5959", "CONCLUIR", "27", "4", "", "", "", "1", "", "", "", 999},
    {"5959 units",           "97605", "5959", "AT.ESPECIFICO", "27", "4", "", "", "", "1", "", "", "", 431},
    // its stock items wait again in the list of what it inspected
    {"5959 stock",           "97605", "5959", "AT.ESTOQUE", "6", "4", "", "", "", "1", "", "", "", 441},
    // quality control's send of warranty repairs (431) is no way back for its units to be billed
    {"5959 units, type 1",   "97605", "5959", "AT.ESPECIFICO", "1", "4", "", "", "", "1", "", "", "", MANTER},
    {"5959 a type it sends not", "97605", "5959", "CONCLUIR", "20", "4", "", "", "", "1", "", "", "", MANTER},
    {"close",                "97605", "5956", "ENCERRAR", "", "", "", "", "", "", "", "", "", 999},
    {"close any process",    "97605", "1", "ENCERRAR", "", "", "", "", "", "", "", "", "", 999},
    {"other word",           "97605", "5950", "ENVIAR", "", "", "", "", "", "", "", "", "", MANTER},
    // E. laboratory
    {"225 destination 1",    "97606", "225", "CONCLUIR", "5", "6", "", "1", "", "", "", "", "", 999},
    {"225 origin 2",         "97606", "225", "CONCLUIR", "5", "2", "", "", "", "", "", "", "", 349},
    {"225 origin 6 keeps",   "97606", "225", "CONCLUIR", "5", "6", "", "", "", "", "", "", "", MANTER},
    // a refusal goes back to the department of origin that takes it back here; origins 1 and 9
    // are no department of this program
    {"225 origin 3",         "97606", "225", "CONCLUIR", "14", "3", "", "2", "", "", "", "", "", 120},
    {"225 origin 3, an order","97606", "225", "CONCLUIR", "5", "3", "", "2", "", "", "", "", "", MANTER},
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
    {"other type 27",        "97699", "9440", "CONCLUIR", "27", "4", "", "", "", "", "", "", "", 431},
    {"other type 6",         "97699", "9440", "CONCLUIR", "6", "", "", "", "", "", "", "", "", MANTER},
    // the reversal puts the units of production control's send to stock back in its list
    {"other type 11",        "97699", "9440", "AT.ESPECIFICO", "11", "", "", "", "", "", "", "", "", 361},
    // G. expedition: its receipt closes the transfer and hands the units to billing
    {"217 released",         "97603", "217", "CONCLUIR", "1", "4", "", "1", "", "", "", "", "", 999},
    {"217 units",            "97603", "217", "AT.ESPECIFICO", "1", "4", "", "1", "", "", "", "", "", 450},
    // refused back to the origin where it takes it back; quality control has no list for the
    // units to be billed (type 1) it sent
    {"217 not conforming",   "97603", "217", "CONCLUIR", "17", "7", "", "2", "", "", "", "", "", 291},
    {"217 to quality control", "97603", "217", "CONCLUIR", "1", "4", "", "2", "", "", "", "", "", MANTER},
    {"217 no origin",        "97603", "217", "CONCLUIR", "1", "", "", "2", "", "", "", "", "", MANTER},
    {"220 takes it back",    "97603", "220", "CONCLUIR", "17", "5", "", "", "", "1", "", "", "", 999},
    {"220 units to billing", "97603", "220", "AT.ESPECIFICO", "17", "5", "", "", "", "1", "", "", "", 450},
    {"220 a type it sends not", "97603", "220", "CONCLUIR", "1", "5", "", "", "", "1", "", "", "", MANTER},
    // H. tooling shop: its receipt closes the transfer and hands the units back to production control
    {"1541 released",        "97607", "1541", "CONCLUIR", "20", "2", "", "1", "", "", "", "", "", 999},
    {"1541 units",           "97607", "1541", "AT.ESPECIFICO", "20", "2", "", "1", "", "", "", "", "", 301},
    {"1541 not conforming",  "97607", "1541", "CONCLUIR", "20", "2", "", "2", "", "", "", "", "", 349},
    {"1541 no origin",       "97607", "1541", "CONCLUIR", "20", "", "", "2", "", "", "", "", "", MANTER},
    {"1546 takes it back",   "97607", "1546", "CONCLUIR", "17", "7", "", "", "", "1", "", "", "", 999},
    {"1546 units back",      "97607", "1546", "AT.ESPECIFICO", "17", "7", "", "", "", "1", "", "", "", 301},
    {"224 stock items in",   "97604", "224", "AT.ESTOQUE", "14", "3", "", "", "", "1", "", "", "", 104},
    {"224 no service order", "97604", "224", "CONCLUIR", "5", "3", "", "", "", "1", "", "", "", MANTER},
    // packing sends nothing and takes nothing back
    {"216 nothing back",     "97602", "216", "CONCLUIR", "1", "8", "", "", "", "1", "", "", "", MANTER},
    {"detail",               "97902", "5310", "CONCLUIR", "5", "", "", "", "", "", "", "", "", MANTER},
};
// clang-format on

// The installation's sends and the departments of each type, as the demo holds them
// (VIAS_DO_TIPO_RME reads them from the rows), and the kind of item a transfer of the type carries.
void vias(EstadoStatusRme& e)
{
    const QString t = e.IDtRME;
    const auto de = [&t](std::initializer_list<const char*> tipos) {
        for (const char* x : tipos)
            if (t == QLatin1String(x)) return true;
        return false;
    };
    e.ENVIOS = {{"97601", "207", de({"1"})},          {"97601", "208", de({"11"})},
                {"97601", "209", de({"5", "8"})},     {"97601", "210", de({"13"})},
                {"97601", "211", de({"20"})},         {"97605", "5952", de({"6"})},
                {"97605", "5954", de({"6"})},         {"97605", "5956", de({"27"})},
                {"97606", "226", de({"9", "10", "25", "26"})}, {"97606", "227", de({"10"})}};
    e.MODOS_DO_TIPO.clear();
    if (de({"1", "5", "8", "11", "13", "20"})) e.MODOS_DO_TIPO << "97601";
    if (de({"1", "6", "27"})) e.MODOS_DO_TIPO << "97605";
    if (de({"9", "10", "25", "26"})) e.MODOS_DO_TIPO << "97606";
    if (de({"14"})) e.MODOS_DO_TIPO << "97604";
    if (de({"17"})) e.MODOS_DO_TIPO << "97603" << "97607";
    e.CTRLS = de({"6", "14"}) ? QStringList{"IDPROD"} : QStringList{"OS"};
}

// The refusals name the statuses with their words, which the installation's rows hold.
class StatusRme : public suporte::Teste {};

TEST_F(StatusRme, EveryRowOfTheEightTables)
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
        vias(e);
        EXPECT_EQ(PROXIMO_STATUS_RME(e), c.esperado);
    }
}

}  // namespace

namespace {

using receiving::PassoRme;
using receiving::STATUS_DO_PASSO_RME;
using receiving::StatusPassoRme;

EstadoStatusRme estado(const char* prc, const char* pse, const char* tipo, const char* origem, const char* sps)
{
    EstadoStatusRme e;
    e.PRC = prc;
    e.PSE = pse;
    e.IDtRME = tipo;
    e.oPSS = origem;
    e.SPS = sps;
    vias(e);
    return e;
}

// The reversal puts each item back where the send of its type lists it (the send of the
// department of the protocol type's origin; production control's, that sets none, for a transfer
// without one), with the records that go with it, or refuses naming why.
TEST_F(StatusRme, TheReversalPutsEachItemBackWhereTheSendOfItsTypeListsIt)
{
    using S = std::optional<long long>;
    const struct {
        const char *tipo, *origem, *sps;
        bool recebida;
        S unidades, estoque, inspecao;
        const char* recusa;  // the start of the refusal, or none
    } casos[] = {
        {"20", "", "290", false, 301, {}, {}, nullptr},   // CP06
        {"1", "", "451", false, 360, {}, {}, nullptr},    // CP02
        {"11", "", "144", false, 361, {}, {}, nullptr},   // CP03
        {"5", "2", "289", false, 330, {}, {}, nullptr},   // CP04
        {"8", "2", "289", false, 301, {}, {}, nullptr},   // CP04
        {"25", "6", "350", false, 256, {}, {}, nullptr},  // LB02, the external-repair record with it
        {"9", "6", "350", false, 258, {}, {}, nullptr},
        {"10", "6", "350", false, 257, {}, {}, nullptr},
        {"26", "6", "350", false, 259, {}, {}, nullptr},
        {"27", "4", "289", false, 431, {}, {}, nullptr},  // CQ07
        // quality control's units to be billed: its one list of units is its send of warranty repairs
        {"1", "4", "451", false, {}, {}, {}, "O CTRLE DE QUALIDADE NÃO TEM ONDE RECEBER DE VOLTA AS ORDENS DE SERVIÇO"},
        {"6", "4", "451", false, {}, 441, 441, nullptr},  // CQ03: the stock items back in its list
        {"17", "6", "350", false, {}, {}, {}, "O LABORATORIO NÃO ENVIA RME DO TIPO 17"},
        {"14", "3", "289", false, {}, {}, {}, "O ESTOQUE NÃO ENVIA RME NESTE PROGRAMA"},
        {"6", "5", "451", false, {}, {}, {}, "A EXPEDIÇÃO NÃO ENVIA RME NESTE PROGRAMA"},
        // without a protocol type: only production control's sends set none
        {"6", "", "451", false, {}, {}, {}, "O RME DO TIPO 6 NÃO VEIO DE UM ENVIO DESTE PROGRAMA"},
        {"20", "", "290", true, {}, {}, {}, "O RME JÁ PASSOU POR UM PASSO DEPOIS DO SEU ENVIO (STATUS 290-AGUARDA FERRAMENTARIA RECEBER)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.origem + "/" + c.sps);
        EstadoStatusRme e = estado("97699", "9440", c.tipo, c.origem, c.sps);
        if (c.recebida) e.RECEBIDA = "S";
        const StatusPassoRme p = STATUS_DO_PASSO_RME(PassoRme::ESTORNAR, e);
        if (c.recusa) {
            EXPECT_TRUE(p.recusa.startsWith(QString::fromUtf8(c.recusa))) << p.recusa.toStdString();
            EXPECT_TRUE(p.recusa.endsWith(QStringLiteral("NADA FOI GRAVADO"))) << p.recusa.toStdString();
            EXPECT_EQ(p.transferencia, std::nullopt);
            continue;
        }
        EXPECT_EQ(p.recusa, QString());
        EXPECT_EQ(p.transferencia, S(900));
        EXPECT_EQ(p.unidades, c.unidades);
        EXPECT_EQ(p.estoque, c.estoque);
        EXPECT_EQ(p.inspecao, c.inspecao);
    }
}

// A refusal goes back to the origin only where the origin's receipt of a refused transfer takes it
// back; otherwise it is refused, naming the reversal only where the reversal takes the transfer
// back. A refused transfer taken back puts its items in its department's lists again, or, sent
// again to the laboratory, takes its units with it.
TEST_F(StatusRme, RefusalsAndTakeBacksHaveAWayOrSayWhatToDo)
{
    const QString es01 = QStringLiteral("ESTORNE-O (RME › CLIQUE DIREITO › ESTORNAR › ES01-ESTORNAR RME)");
    // the tooling shop refuses production control's send: no department to go back to, the
    // reversal takes it back
    EstadoStatusRme e = estado("97607", "1541", "20", "", "290");
    e.SIT_LDP = "2";
    StatusPassoRme p = STATUS_DO_PASSO_RME(PassoRme::RECUSAR, e);
    EXPECT_TRUE(p.recusa.endsWith(es01)) << p.recusa.toStdString();
    // once a step after the send stamped it, the reversal does not: receive it instead
    e = estado("97603", "217", "1", "", "500");
    e.SIT_LDP = "2";
    e.RECEBIDA = "S";
    p = STATUS_DO_PASSO_RME(PassoRme::RECUSAR, e);
    EXPECT_FALSE(p.recusa.contains(QStringLiteral("ES01"))) << p.recusa.toStdString();
    EXPECT_TRUE(p.recusa.endsWith(QStringLiteral("RECEBA-O NA POSIÇÃO LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA")));
    // packing refuses quality control's transfer of a stock product back to it
    e = estado("97602", "213", "6", "4", "451");
    e.SIT_RPP = "2";
    p = STATUS_DO_PASSO_RME(PassoRme::RECUSAR, e);
    EXPECT_EQ(p.recusa, QString());
    EXPECT_EQ(p.transferencia, std::optional<long long>(438));
    EXPECT_EQ(p.unidades, std::optional<long long>(438)) << "the items wait with the refused transfer";
    EXPECT_EQ(p.estoque, std::optional<long long>(438));
    // but not quality control's units to be billed, which it has no list to take back into, nor
    // does the reversal: packing receives them
    e = estado("97602", "213", "1", "4", "451");
    e.SIT_RPP = "2";
    p = STATUS_DO_PASSO_RME(PassoRme::RECUSAR, e);
    EXPECT_TRUE(p.recusa.contains(QStringLiteral("O CTRLE DE QUALIDADE NÃO TEM ONDE RECEBER DE VOLTA")))
        << p.recusa.toStdString();
    EXPECT_TRUE(p.recusa.endsWith(QStringLiteral("RECEBA-O NA POSIÇÃO LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA")))
        << p.recusa.toStdString();
    e.PRC = "97699";
    e.PSE = "9440";
    p = STATUS_DO_PASSO_RME(PassoRme::ESTORNAR, e);
    EXPECT_TRUE(p.recusa.endsWith(QStringLiteral("RECEBA-O PELO PROCESSO 213, QUE O LISTA - NADA FOI GRAVADO")))
        << p.recusa.toStdString();
    // production control refuses a type the laboratory does not send: no way back there, nor a
    // reversal
    e = estado("97601", "206", "17", "6", "350");
    e.SIT_LDP = "2";
    p = STATUS_DO_PASSO_RME(PassoRme::RECUSAR, e);
    EXPECT_TRUE(p.recusa.contains(QStringLiteral("O LABORATORIO NÃO ENVIA RME DO TIPO 17"))) << p.recusa.toStdString();
    EXPECT_FALSE(p.recusa.contains(QStringLiteral("ES01")));

    // production control sends a refused transfer to the laboratory again: both go to 289
    e = estado("97601", "212", "5", "2", "349");
    e.SIT_LNCP = "1";
    e.dPSS = "10";
    e.RECEBIDA = "S";
    p = STATUS_DO_PASSO_RME(PassoRme::LIBERAR, e);
    EXPECT_EQ(p.transferencia, std::optional<long long>(289));
    EXPECT_EQ(p.unidades, std::optional<long long>(289));
    // quality control takes back its stock items into the list of what it inspected
    e = estado("97605", "5959", "6", "4", "438");
    e.SIT_LNCP = "2";
    e.RECEBIDA = "S";
    p = STATUS_DO_PASSO_RME(PassoRme::LIBERAR, e);
    EXPECT_EQ(p.transferencia, std::optional<long long>(999));
    EXPECT_EQ(p.unidades, std::nullopt);
    EXPECT_EQ(p.estoque, std::optional<long long>(441));
    EXPECT_EQ(p.inspecao, std::optional<long long>(441));
    // the expedition cannot take back a stock product, even of a type it sends: refused naming why
    e = estado("97603", "220", "17", "5", "648");
    e.CTRLS = QStringList{"IDPROD"};
    e.SIT_LNCP = "1";
    e.RECEBIDA = "S";
    p = STATUS_DO_PASSO_RME(PassoRme::LIBERAR, e);
    EXPECT_TRUE(p.recusa.contains(QStringLiteral("A EXPEDIÇÃO NÃO TEM ONDE RECEBER DE VOLTA OS PRODUTOS DO ESTOQUE")))
        << p.recusa.toStdString();
}

}  // namespace
