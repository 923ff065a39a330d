// What a release does outside the transfer: the orders' position and external-repair records,
// their availability flags, the fiscal stock rows; and the abort with its non-conformity marks.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/efeitos_rme.h"

using namespace receiving;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

QString valor(const QString& sql, const plataforma::Parametros& valores = {})
{
    const auto rs = consultar(sql, valores);
    return rs.eof() ? QStringLiteral("(none)") : (rs.campo(0).ehNulo() ? QStringLiteral("-") : rs.campo(0).texto());
}

ItemRme item(const char* ctrl, const char* nr, const char* codigo = "")
{
    ItemRme i;
    i.CTRL = ctrl;
    i.NR_CTRL = nr;
    i.CODIGO = codigo;
    return i;
}

EfeitosRme efeitos(const char* prc, const char* pse, const char* tipo, const char* sps, std::vector<ItemRme> itens)
{
    return {prc, pse, tipo, sps, std::move(itens)};
}

QString posicao(long long os)
{
    return valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os});
}

using EfeitosRmeTeste = oficina::Teste;

TEST_F(EfeitosRmeTeste, TheOrdersOfTheItemsTakeTheNextStatus)
{
    TrabalhoRme t;
    GRAVAR_OS_ARQUIVO_POSICAO(efeitos("97606", "225", "5", "201", {item("OS", "4301"), item("OS", "4302")}), t);
    EXPECT_EQ(posicao(4301), "201");
    EXPECT_EQ(posicao(4302), "201");
    EXPECT_EQ(t.OS, "4302");
    EXPECT_EQ(valor("SELECT SPS FROM OS_CTRLEPF WHERE NR_OS = 4304"), "380") << "only type 25 moves the repair record";

    GRAVAR_OS_ARQUIVO_POSICAO(efeitos("97601", "206", "25", "201", {item("OS", "4304")}), t);
    EXPECT_EQ(posicao(4304), "201");
    EXPECT_EQ(valor("SELECT SPS FROM OS_CTRLEPF WHERE NR_OS = 4304"), "201");

    // a stock item whose key equals an order's number, and a new item of a stock type, touch no order
    GRAVAR_OS_ARQUIVO_POSICAO(efeitos("97606", "225", "14", "207", {item("IDPROD", "4303"), item("", "4303")}), t);
    EXPECT_EQ(posicao(4303), "289");
    // an empty next status changes nothing
    GRAVAR_OS_ARQUIVO_POSICAO(efeitos("97606", "225", "5", "", {item("OS", "4301")}), t);
    EXPECT_EQ(posicao(4301), "201");
}

// A step that moves a unit moves its live availability row with it: the row takes the unit's new
// status and leaves the transfer that stops there (production control's receipt closing the
// outsourcing 4104), keeps a transfer that goes on or another transfer it names, and a closed row
// of an earlier trip stays as it closed.
TEST_F(EfeitosRmeTeste, AUnitsAvailabilityRowGoesWhereTheStepPutsTheUnit)
{
    executar("INSERT INTO OS_DISPONIVEL (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES (4304, 111, 'S', 'E', 4104, 'F')");
    const auto disponivel = [](long long os) {
        return valor("SELECT CONCAT(SPS, '|', RME) FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'", {os});
    };
    const struct {
        const char *caso, *prc, *pse, *tipo, *sps;
        long long os, rme;
        std::optional<long long> transferencia;  // the status the step wrote the transfer at
        const char* esperado;
    } casos[] = {
        {"production control receives the outsourcing and closes it", "97601", "206", "25", "380", 4304, 4104, 999,
         "380|0"},
        {"a transfer that goes on (production control lists it at 350)", "97606", "225", "5", "350", 4301, 4101, 350,
         "350|4101"},
        {"a row naming another transfer keeps it", "97606", "225", "5", "201", 4303, 4101, 999, "201|4102"},
        {"a step outside a transfer leaves the transfer named", "97606", "225", "5", "202", 4302, 0, std::nullopt,
         "202|4101"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EfeitosRme e = efeitos(c.prc, c.pse, c.tipo, c.sps, {item("OS", QString::number(c.os).toLatin1().constData())});
        e.RME = c.rme;
        e.transferenciaParada = c.rme != 0 && RME_PARADA(c.transferencia);
        TrabalhoRme t;
        GRAVAR_OS_ARQUIVO_POSICAO(e, t);
        EXPECT_EQ(posicao(c.os), c.sps);
        EXPECT_EQ(disponivel(c.os), c.esperado) << "no live row says the unit waits where it was";
    }
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '|', SRE, '|', RME) FROM OS_DISPONIVEL WHERE NR_OS = 4304 AND SIT_REG = 'F'"),
              "111|S|4104")
        << "the closed row stays as it closed";
}

TEST_F(EfeitosRmeTeste, TheAvailabilityFlagsOfEachStep)
{
    struct Caso {
        const char *pse, *posicao, *esperado;
    };
    const Caso casos[] = {{"214", "", "N|R"},           {"212", "OK-LIBERADO", "F|E"}, {"212", "NÃO CONFORME", "N|N"},
                          {"213", "OK-LIBERAR", "F|F"}, {"213", "OK-LIBERADO", "N|N"}, {"206", "OK-LIBERAR", "N|N"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pse) + " " + c.posicao);
        executar("UPDATE OS_DISPONIVEL SET SRE = 'N', SEXP = 'N' WHERE NR_OS IN (4301, 4302)");
        TrabalhoRme t;
        GRAVAR_OS_DISPONIVEL(efeitos("97602", c.pse, "1", "", {item("OS", "4301"), item("IDPROD", "4302")}),
                             QString::fromUtf8(c.posicao), t);
        EXPECT_EQ(valor("SELECT CONCAT(SRE, '|', SEXP) FROM OS_DISPONIVEL WHERE NR_OS = 4301"), c.esperado);
        EXPECT_EQ(valor("SELECT CONCAT(SRE, '|', SEXP) FROM OS_DISPONIVEL WHERE NR_OS = 4302"), "N|N");
    }
}

TEST_F(EfeitosRmeTeste, TheFiscalStockRowsOfTheStockItems)
{
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, SPS, SIT_REG) VALUES (7102, 501, 104, 'E'), "
        "(7103, 501, 104, 'E')");
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA_OS (IDPROD, NR_OS, SPS, SIT_REG) VALUES (7102, 4301, 104, 'E'), "
        "(7103, 4301, 104, 'E'), (7101, 4302, 104, 'X')");
    const auto estoque = [](long long id) {
        return valor("SELECT SPS FROM FISCAL_LFRELESTQVDA WHERE IDPROD = ?", {id});
    };
    const auto vinculo = [](long long id) {
        return valor("SELECT SPS FROM FISCAL_LFRELESTQVDA_OS WHERE IDPROD = ?", {id});
    };
    TrabalhoRme t;
    // a stock item by its key; an order's number is never taken as one
    GRAVAR_FISCAL_LFRELESTQVDA(efeitos("97607", "1542", "6", "140", {item("IDPROD", "7101"), item("OS", "7103")}), t);
    EXPECT_EQ(estoque(7101), "140");
    EXPECT_EQ(estoque(7103), "104");
    // type 7: the stock item the order used (the first link); only live links are written outside quality control
    GRAVAR_FISCAL_LFRELESTQVDA(efeitos("97607", "1542", "7", "141", {item("OS", "4301")}), t);
    EXPECT_EQ(estoque(7102), "141");
    EXPECT_EQ(estoque(7103), "104");
    EXPECT_EQ(t.OS, "4301");
    ATUALIZAR_FISCAL_LFRELESTQVDA_OS(efeitos("97607", "1542", "6", "142", {item("IDPROD", "7101")}), t);
    EXPECT_EQ(vinculo(7101), "104") << "a cancelled link stays";
    // quality control: the key its process takes, kept for a process that takes none
    GRAVAR_FISCAL_LFRELESTQVDA(efeitos("97605", "5952", "6", "143", {item("IDPROD", "7103")}), t);
    EXPECT_EQ(t.IDPROD, "7103");
    GRAVAR_FISCAL_LFRELESTQVDA(efeitos("97605", "5951", "6", "144", {item("IDPROD", "7101")}), t);
    EXPECT_EQ(estoque(7103), "144");
    EXPECT_EQ(estoque(7101), "140");
    ATUALIZAR_FISCAL_LFRELESTQVDA_OS(efeitos("97605", "5955", "6", "145", {item("IDPROD", "4301", "7101")}), t);
    EXPECT_EQ(t.IDPROD, "7101");
    EXPECT_EQ(vinculo(7101), "104") << "under quality control too a cancelled link stays";
    // an empty next status changes nothing
    GRAVAR_FISCAL_LFRELESTQVDA(efeitos("97607", "1542", "6", "", {item("IDPROD", "7101")}), t);
    EXPECT_EQ(estoque(7101), "140");
}

TEST_F(EfeitosRmeTeste, TheAbortOfATypeOneTransferMarksItsOrdersNonConforming)
{
    executar("INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, SPS, SIT_REG) VALUES (4303, 451, 'F'), (4303, 451, 'E')");
    EXPECT_EQ(ABORTAR_RME(oficina::RME_EMBALAGEM_OS, ""), "1");
    EXPECT_EQ(valor("SELECT SPS FROM OS WHERE NR_OS = 4303"), "360");
    EXPECT_EQ(posicao(4303), "360");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(SPS ORDER BY SIT_REG) FROM OS_ARQUIVO_SERVICO WHERE NR_OS = 4303"), "360,451")
        << "the live service record";
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '|', SRE, '|', RME) FROM OS_DISPONIVEL WHERE NR_OS = 4303"), "360|S|0");
    EXPECT_EQ(contar("DEREC_RME", "RME = 4102"), 0);
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = 4102"), 0);
    EXPECT_EQ(contar("DEREC_RME_POSICAO", "RME = 4102"), 1) << "the position row stays";

    // another type: deleted, no order marked
    EXPECT_EQ(ABORTAR_RME(oficina::RME_LABORATORIO, ""), "5");
    EXPECT_EQ(posicao(4301), "289");
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = 4101"), 0);
    // a transfer whose header is gone: the type the screen holds decides
    executar("INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, SIT_REG) VALUES (4199, 1, 'OS', 4302, 'E')");
    EXPECT_EQ(ABORTAR_RME(4199, "1"), "1");
    EXPECT_EQ(posicao(4302), "360");
}

TEST_F(EfeitosRmeTeste, TheAbortIsAllOrNothing)
{
    executar(
        "CREATE TRIGGER itens_presos BEFORE DELETE ON derec_rme_reldados FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'itens presos'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS itens_presos"); }
    } remover;
    EXPECT_THROW(ABORTAR_RME(oficina::RME_EMBALAGEM_OS, ""), plataforma::ErroExecucao);
    EXPECT_EQ(valor("SELECT SPS FROM OS WHERE NR_OS = 4303"), "289");
    EXPECT_EQ(contar("DEREC_RME", "RME = 4102"), 1);
}

}  // namespace
