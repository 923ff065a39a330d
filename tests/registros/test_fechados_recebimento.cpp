// The writers of the receipt protocol's and the transfer's steps, each run on a unit (or a
// sending, a transfer) that has closed records beside its live ones (fechados.h): positions of its
// service order, availability rows, return-invoice lines, items of the receipt protocols and
// transfers that carried it, the positions of a transfer. The live record takes the step (each
// case checks the live row it names), the closed ones stay as they were, column for column.

#include "fechados.h"

#include "support/niveis.h"
#include "support/suporte.h"

#include "core/telas.h"
#include "receiving/efeitos_rme.h"
#include "receiving/estorno_rme.h"
#include "receiving/passos_rmr.h"
#include "receiving/registros_rme.h"

#include <functional>

using namespace receiving;
using suporte::consultar;
using suporte::executar;

namespace {

QString valor(const QString& sql)
{
    const auto rs = consultar(sql);
    return rs.eof() ? QStringLiteral("(none)") : rs.campo(0).texto();
}

// One writer: the functions it runs, how the fixture is laid, what it runs and what the live
// record must show afterwards (a statement answering "1").
struct Caso {
    const char* nome;
    std::vector<registros::Funcao> funcoes;
    const char* vivo;
    std::function<void()> escritor;
    std::function<void()> preparo = [] {};  // the case's own rows, on top of the fixture
    // the tables of its functions it proves, where it runs a branch (none: all of them)
    std::vector<const char*> provadas = {};
};

const char* const PASSOS = "src/receiving/passos_rmr.cpp";
const char* const REGISTROS_RME = "src/receiving/registros_rme.cpp";
const char* const EFEITOS = "src/receiving/efeitos_rme.cpp";

class RegistrosVivos : public suporte::Teste {
public:
    static void carregar()
    {
        // receipt protocol 7700 (type 1) with its sending 1 at the laboratory: the unit 7701 (live
        // item) and a cancelled item of the same sending; unit 7702 waits to be sent; each unit
        // has a closed position beside its live one, and 7701 a closed return-invoice line
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG) VALUES (7700, 1, 49, 'E')");
        executar(
            "INSERT INTO derec_rmr_posicao (nENVIO, RMR, dPSS, SPS, SIT_REG) VALUES (1, 7700, 10, 200, 'E'), "
            "(2, 7700, 10, 200, 'X')");
        executar(
            "INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) VALUES "
            "(7700, 1, '0', 7701, 1, 1, 200, 'E'), (7700, 2, '0', 7701, 1, 1, 48, 'X'), "
            "(7700, 3, '0', 7702, NULL, 1, 49, 'E'), (7700, 4, '0', 7702, NULL, 1, 47, 'X')");
        executar(
            "INSERT INTO os (NR_OS, RMR, CODPROD, CCSP, SIT_REG) VALUES (7701, 7700, 1, 19, 'E'), "
            "(7702, 7700, 1, 19, 'E')");
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES "
            "(7701, 7700, 200, 1, 'E'), (7701, 7600, 999, 9, 'F'), (7702, 7700, 49, 1, 'E'), (7702, 7600, 999, 9, "
            "'F')");
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, SPS, SIT_REG) VALUES (7701, 7700, 49, 'E'), "
            "(7701, 7600, 77, 'F')");
        // transfer 7800 carrying 7701, with a closed position and a cancelled item beside its live
        // ones; 7701 has a closed availability and service row
        executar("INSERT INTO derec_rme (RME, IDtRME, SPS, SIT_REG) VALUES (7800, 1, 350, 'E')");
        executar(
            "INSERT INTO derec_rme_posicao (RME, SPS, SIT_LDP, SIT_REG) VALUES (7800, 350, NULL, 'E'), "
            "(7800, 349, '2', 'X')");
        executar(
            "INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, SPS, SIT_REG) VALUES "
            "(7800, 1, 'OS', 7701, 1, 350, 'E'), (7800, 2, 'OS', 7701, 1, 349, 'X')");
        executar(
            "INSERT INTO os_disponivel (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES (7701, 350, 'S', NULL, 7800, 'E'), "
            "(7701, 999, 'P', 'F', 7600, 'F')");
        executar("INSERT INTO os_arquivo_servico (NR_OS, SPS, SIT_REG) VALUES (7701, 350, 'E'), (7701, 999, 'F')");
    }

    // Purchase protocol 7710 (type 5) with its sending 11 at the stock and its purchase; goods
    // return protocol 7712 (type 12) with its sending 12 and its return 71; each document has a
    // closed twin beside it (fechados.h).
    static void compra()
    {
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG) VALUES (7710, 5, 421, 'E')");
        executar(
            "INSERT INTO derec_rmr_posicao (nENVIO, RMR, dPSS, SPS, SIT_REG) VALUES (11, 7710, 3, 421, 'E')");
        executar("INSERT INTO compra (nCPRA, RMR, TE, SIT_REG) VALUES (71, 7710, 1, 'E')");
    }
    static void devolucao()
    {
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG) VALUES (7712, 12, 30, 'E')");
        executar(
            "INSERT INTO derec_rmr_posicao (nENVIO, RMR, dPSS, SPS, SIT_REG) VALUES (12, 7712, 3, 30, 'E')");
        executar("INSERT INTO devmerc (nDevMerc, TE, SPS, SIT_REG) VALUES (71, 1, 30, 'E')");
    }

    static ComandoRmr comando(const char* prc, const char* pse, const char* sps)
    {
        ComandoRmr c;
        c.PRC = prc;
        c.PSE = pse;
        c.IDtRMR = "1";
        c.RMR = "7700";
        c.nENVIO = "1";
        c.SPS = sps;
        c.dPSS = "10";
        return c;
    }
    // A step on purchase protocol 7710 (types 5 and 8) or goods return protocol 7712 (type 12, its
    // return 71), on sending `envio` (none: a send).
    static ComandoRmr documento(const char* prc, const char* pse, const char* sps, const char* tipo,
                                const char* envio)
    {
        ComandoRmr c = comando(prc, pse, sps);
        c.IDtRMR = tipo;
        const bool devolucao = QLatin1String(tipo) == QLatin1String("12");
        c.RMR = devolucao ? "7712" : "7710";
        if (devolucao) c.nDevMerc = "71";
        c.nENVIO = envio;
        c.SIT_LDP = "1";
        c.TE = "1";
        c.QTDE = 1;
        return c;
    }
    static TransferenciaRme transferencia(const char* prc, const char* pse)
    {
        TransferenciaRme t;
        t.PRC = prc;
        t.PSE = pse;
        t.RME = "7800";
        t.SPS = "350";
        t.SPS_NEW = "380";
        t.IDtRME = "1";
        t.SIT_LDP = "1";
        return t;
    }
    static EfeitosRme efeitos(const char* prc, const char* pse)
    {
        EfeitosRme e;
        e.PRC = prc;
        e.PSE = pse;
        e.IDtRME = "1";
        e.SPS_NEW = "380";
        e.itens = {{{}, {}, "1", "OS", "7701", {}, {}, {}}};
        return e;
    }
};

std::vector<Caso> casos()
{
    return {
        {"the refusal of a sending: its items and its units' positions",
         {{PASSOS, "RECUSAR_ENVIO_RMR"}, {PASSOS, "gravarPosicaoEnvio"}, {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 30",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "2";
             c.sRNCP = "1";
             ASSERT_TRUE(RECUSAR_ENVIO_RMR(c).gravado);
         },
         // the protocol sent whole: its header waits for the refused sending
         [] { executar("UPDATE derec_rmr SET SPS = 200 WHERE RMR = 7700"); },
         {"DEREC_RMR", "DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "OS_ARQUIVO_POSICAO"}},
        {"the refusal of a sending: the closed position",
         {{PASSOS, "RECUSAR_ENVIO_RMR"}, {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 30",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "2";
             c.sRNCP = "1";
             ASSERT_TRUE(RECUSAR_ENVIO_RMR(c).gravado);
         },
         [] {},
         {"OS_ARQUIVO_POSICAO"}},
        {"the release of a sending: the unit's return-invoice line",
         {{PASSOS, "LIBERAR_ENVIO_RMR"}, {PASSOS, "gravarPosicaoEnvio"}, {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM fiscal_lfrelretorno WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 505",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "1";
             ASSERT_TRUE(LIBERAR_ENVIO_RMR(c).gravado);
         },
         [] {},
         {"DEREC_RMR_POSICAO", "FISCAL_LFRELRETORNO", "OS_ARQUIVO_POSICAO"}},
        {"the release of a sending: its items",
         {{PASSOS, "LIBERAR_ENVIO_RMR"}, {PASSOS, "fecharItem"}},
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 999",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97505", "186", "200");
             c.SIT_LDP = "1";
             ASSERT_TRUE(LIBERAR_ENVIO_RMR(c).gravado);
         },
         [] {},
         {"DEREC_RMR_RELDADOS"}},
        // a purchase's and a goods return's release: the header and the document, the items stay
        {"the release of a purchase: its header and the purchase",
         {{PASSOS, "LIBERAR_ENVIO_RMR"}, {PASSOS, "gravarPosicaoEnvio"}},
         "SELECT COUNT(*) = 2 FROM (SELECT SPS FROM derec_rmr WHERE RMR = 7710 UNION ALL SELECT SPS FROM compra "
         "WHERE RMR = 7710 AND SIT_REG = 'E') S WHERE SPS = 440",
         [] { ASSERT_TRUE(LIBERAR_ENVIO_RMR(RegistrosVivos::documento("97504", "189", "421", "5", "11")).gravado); },
         RegistrosVivos::compra,
         {"DEREC_RMR", "DEREC_RMR_POSICAO", "COMPRA"}},
        {"the release of a goods return: the return",
         {{PASSOS, "LIBERAR_ENVIO_RMR"}, {PASSOS, "gravarPosicaoEnvio"}},
         "SELECT COUNT(*) = 1 FROM devmerc WHERE nDevMerc = 71 AND SIT_REG = 'E' AND SPS = 104",
         [] { ASSERT_TRUE(LIBERAR_ENVIO_RMR(RegistrosVivos::documento("97503", "190", "30", "12", "12")).gravado); },
         RegistrosVivos::devolucao,
         {"DEREC_RMR_POSICAO", "DEVMERC"}},
        {"the reversal of a laboratory release: the sending's items",
         {{PASSOS, "ESTORNAR_RMR"}},
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 200",
         [] { ASSERT_TRUE(ESTORNAR_RMR(RegistrosVivos::comando("97599", "9407", "999"), {}, "x").gravado); },
         [] {
             // released to the bench: the sending, its item and its unit as the release leaves
             // them, the unit no longer on the fixture's transfer
             executar("UPDATE derec_rmr_posicao SET SPS = 999, SIT_LDP = 1 WHERE nENVIO = 1");
             executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE RMR = 7700 AND ITEM = 1");
             executar("UPDATE os_arquivo_posicao SET SPS = 201, SIT_OS = 3 WHERE NR_OS = 7701 AND SIT_REG = 'E'");
             executar("UPDATE derec_rme_reldados SET SPS = 999 WHERE RME = 7800 AND SIT_REG = 'E'");
         },
         {"DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "OS_ARQUIVO_POSICAO"}},
        {"the taking back of a refused sending, held: its items and units",
         {{PASSOS, "ENVIAR_RMR"}, {PASSOS, "gravarPosicaoEnvio"}, {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 49",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97501", "182", "30");
             c.SIT_RNCP = "2";
             ASSERT_TRUE(ENVIAR_RMR(c).gravado);
             EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 2"), "48");
         },
         [] {
             executar("UPDATE derec_rmr_posicao SET SPS = 30 WHERE nENVIO = 1");
             executar("UPDATE os_arquivo_posicao SET SPS = 30 WHERE NR_OS = 7701 AND SIT_REG = 'E'");
         },
         {"DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "OS_ARQUIVO_POSICAO"}},
        {"the reversal of a send: its items and units",
         {{PASSOS, "ESTORNAR_RMR"}, {PASSOS, "desfazerEnvios"}, {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM derec_rmr_reldados WHERE RMR = 7700 AND ITEM = 1 AND SPS = 49 AND nENVIO IS NULL",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97599", "9236", "200");
             c.nENVIO.clear();
             ASSERT_TRUE(ESTORNAR_RMR(c, {}, "x").gravado);
         },
         // the protocol sent whole, which the reversal takes back to wait for a send; the unit no
         // longer on the fixture's transfer
         [] {
             executar("UPDATE derec_rmr SET SPS = 200 WHERE RMR = 7700");
             executar("UPDATE derec_rme_reldados SET SPS = 999 WHERE RME = 7800 AND SIT_REG = 'E'");
         },
         {"DEREC_RMR", "DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "OS_ARQUIVO_POSICAO"}},
        {"the send of a protocol: the unit's items and positions",
         {{PASSOS, "ENVIAR_RMR"},
          {PASSOS, "gravarPosicaoEnvio"},
          {PASSOS, "ligarItensEnvio"},
          {PASSOS, "gravarPosicaoOs"}},
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7702 AND SIT_REG = 'E' AND SPS = 200",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97501", "176", "49");
             c.nENVIO.clear();
             c.marcados = {MarcadoRmr{"7702"}};
             c.QTDE = 1;
             ASSERT_TRUE(ENVIAR_RMR(c).gravado);
             EXPECT_EQ(valor("SELECT CONCAT(SPS, ':', COALESCE(nENVIO, '-')) FROM derec_rmr_reldados "
                             "WHERE RMR = 7700 AND ITEM = 4"),
                       "47:-");
         },
         [] {},
         {"DEREC_RMR_POSICAO", "DEREC_RMR_RELDADOS", "OS_ARQUIVO_POSICAO"}},
        // a goods return's and a purchase's send: the header closed, the document at the sending's
        // status
        {"the send of a goods return: its header and the return",
         {{PASSOS, "ENVIAR_RMR"}, {PASSOS, "gravarPosicaoEnvio"}},
         "SELECT COUNT(*) = 1 FROM devmerc WHERE nDevMerc = 71 AND SIT_REG = 'E' AND SPS = 110",
         [] { ASSERT_TRUE(ENVIAR_RMR(RegistrosVivos::documento("97501", "177", "30", "12", "")).gravado); },
         RegistrosVivos::devolucao,
         {"DEREC_RMR", "DEREC_RMR_POSICAO", "DEVMERC"}},
        {"the send of a purchase: its header and the purchase",
         {{PASSOS, "ENVIAR_RMR"}, {PASSOS, "gravarPosicaoEnvio"}},
         "SELECT COUNT(*) = 1 FROM compra WHERE RMR = 7710 AND SIT_REG = 'E' AND SPS = 110",
         [] { ASSERT_TRUE(ENVIAR_RMR(RegistrosVivos::documento("97501", "177", "421", "8", "")).gravado); },
         RegistrosVivos::compra,
         {"DEREC_RMR", "DEREC_RMR_POSICAO", "COMPRA"}},
        {"the reversal of a send: a sending cancelled before",
         {{PASSOS, "desfazerEnvios"}},
         "SELECT COUNT(*) = 1 FROM derec_rmr_posicao WHERE nENVIO = 1 AND SPS = 900 AND SIT_REG = 'X'",
         [] {
             ComandoRmr c = RegistrosVivos::comando("97599", "9236", "49");
             c.nENVIO.clear();
             ASSERT_TRUE(ESTORNAR_RMR(c, {}, "x").gravado);
         },
         // the unit no longer on the fixture's transfer
         [] { executar("UPDATE derec_rme_reldados SET SPS = 999 WHERE RME = 7800 AND SIT_REG = 'E'"); },
         {"DEREC_RMR_POSICAO"}},
        {"a transfer's step: its position",
         {{REGISTROS_RME, "GRAVAR_DEREC_RME_POSICAO"}},
         "SELECT COUNT(*) = 1 FROM derec_rme_posicao WHERE RME = 7800 AND SIT_REG = 'E' AND SPS = 380",
         [] { GRAVAR_DEREC_RME_POSICAO(RegistrosVivos::transferencia("97601", "206"), 7800, false); }},
        {"a transfer's step: its items",
         {{REGISTROS_RME, "GRAVAR_DEREC_RME_RELDADOS"}},
         "SELECT COUNT(*) = 1 FROM derec_rme_reldados WHERE RME = 7800 AND SIT_REG = 'E' AND SPS = 380",
         [] { GRAVAR_DEREC_RME_RELDADOS(RegistrosVivos::transferencia("97601", "206"), 7800, false); }},
        {"a transfer's effects: the units' positions",
         {{EFEITOS, "GRAVAR_OS_ARQUIVO_POSICAO"}},
         "SELECT COUNT(*) = 1 FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SPS = 380",
         [] {
             TrabalhoRme w;
             receiving::GRAVAR_OS_ARQUIVO_POSICAO(RegistrosVivos::efeitos("97601", "206"), w);
         }},
        {"a transfer's effects: the units' availability",
         {{EFEITOS, "GRAVAR_OS_DISPONIVEL"}},
         "SELECT COUNT(*) = 1 FROM os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'E' AND SEXP = 'R'",
         [] {
             TrabalhoRme w;
             GRAVAR_OS_DISPONIVEL(RegistrosVivos::efeitos("97602", "214"), {}, w);
         }},
        {"a transfer marked not conforming: the units' positions, service and availability",
         {{EFEITOS, "ATUALIZAR_NAOCONFORME"}},
         "SELECT COUNT(*) = 3 FROM (SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' UNION ALL "
         "SELECT SPS FROM os_arquivo_servico WHERE NR_OS = 7701 AND SIT_REG = 'E' UNION ALL SELECT SPS FROM "
         "os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'E') S WHERE SPS = 360",
         [] { ATUALIZAR_NAOCONFORME(7800, "1"); }},
        {"the way back of a transfer's items: the units' positions and availability",
         {{EFEITOS, "VOLTAR_ITENS_RME"}},
         "SELECT COUNT(*) = 2 FROM (SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 7701 AND SIT_REG = 'E' UNION ALL "
         "SELECT SPS FROM os_disponivel WHERE NR_OS = 7701 AND SIT_REG = 'E' AND RME = 0) S WHERE SPS = 330",
         [] {
             VOLTAR_ITENS_RME(
                 {"5", 330, std::nullopt, std::nullopt, {{{}, {}, "1", "OS", "7701", {}, {}, {}}}, 7800, 900});
         }},
        {"the reversal of a transfer: its items",
         {{"src/receiving/estorno_rme.cpp", "ESTORNAR_RME"}},
         "SELECT COUNT(*) = 1 FROM derec_rme_reldados WHERE RME = 7800 AND ITEM = 1 AND SPS = 900",
         [] { ESTORNAR_RME("7800"); }},
    };
}

class EscritorRecebimento : public RegistrosVivos, public ::testing::WithParamInterface<registros::Caso> {};

TEST_P(EscritorRecebimento, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

std::vector<registros::Caso> casosDoHarness()
{
    std::vector<registros::Caso> v;
    for (const Caso& c : casos()) {
        const std::string vivo = c.vivo;
        const std::function<void()> escritor = c.escritor, preparo = c.preparo;
        v.push_back({c.nome,
                     c.funcoes,
                     [preparo] {
                         core::REGISTRAR_TELAS();  // the writers stamp the session's user
                         RegistrosVivos::carregar();
                         suporte::janelaPrincipal(QStringLiteral("1"));
                         // the session's user, with his live access row (a release asks for it)
                         executar("INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, SIT_REG) VALUES (1, 1, 'TOTAL', "
                                  "'E')");
                         preparo();
                     },
                     [vivo, escritor] {
                         escritor();
                         EXPECT_EQ(valor(QString::fromStdString(vivo)), "1") << "the live record did not take the step";
                     },
                     {},
                     c.provadas});
    }
    return registros::declarar(v);
}

const std::vector<registros::Caso> CASOS = casosDoHarness();

INSTANTIATE_TEST_SUITE_P(Escritores, EscritorRecebimento, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<registros::Caso>& i) {
                             return "writer" + std::to_string(i.index);
                         });

}  // namespace
