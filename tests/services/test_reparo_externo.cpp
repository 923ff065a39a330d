// Taking external-repair records back out of their sends and remittances: the service order's
// statuses by mode and kind, the whole remittance undo (all or nothing), the removal check and
// the item removal.

#include "support/oficina.h"
#include "support/suporte.h"

#include "services/reparo_externo.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/erro.h"
#include "support/outra_estacao.h"

using namespace services;

namespace {

const char* const TABELAS_OS[] = {"OS", "os_arquivo_posicao", "OS_ARQUIVO_SERVICO", "OS_ARQUIVO_RESTRICAO",
                                  "OS_DISPONIVEL"};

class ReparoExterno : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        // orders 1002 and 1003 have rows in the five tables (1003 no restriction), all at 215
        suporte::executar(
            "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, SPS, SIT_REG) VALUES (1002, 215, 'E'), (1003, 215, 'E')");
        suporte::executar("INSERT INTO OS_DISPONIVEL (NR_OS, SPS, SIT_REG) VALUES (1002, 215, 'E'), (1003, 215, 'E')");
        suporte::executar(
            "INSERT INTO OS_ARQUIVO_RESTRICAO (RSTR, NR_OS, SPS, SIT_REG) VALUES (7, 1002, 215, 'X'), "
            "(8, 1002, 215, 'E')");
        suporte::executar("UPDATE OS SET SPS = 215 WHERE NR_OS IN (1002, 1003)");
        suporte::executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS IN (1002, 1003)");

        // remittance 61 (RME 4001) of send 71: record 81 (TERZ, order 1002) and 82 (RMA, a document
        // that is no order); remittance 62 stays apart
        suporte::executar(
            "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, CTRLEPF, CTRLE, NR_CTRLE, NR_ENVIO, NR_RMT, DT_RMT, SPS, "
            "SIT_REG) VALUES (81, 1002, 'TERZ', 'OS', 1002, 71, 61, '2026-12-10', 385, 'E'), "
            "(82, 1003, 'RMA', 'NF', 1003, 71, 61, '2026-12-10', 385, 'E'), "
            "(83, 1004, 'GTER', 'OS', 1004, 72, 62, '2026-12-10', 385, 'E')");
        suporte::executar(
            "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, NR_RMT, DT_RMT, SPS, SIT_REG) VALUES "
            "(71, 61, '2026-12-10', 385, 'E'), (72, 62, '2026-12-10', 385, 'E')");
        suporte::executar(
            "INSERT INTO OS_CTRLEPF_ENVIO_DETALHE (NR_ENVIO, NR_CTRLEPF, NR_RMT, SPS) VALUES "
            "(71, 81, 61, 385), (71, 82, 61, 385), (72, 83, 62, 385), (0, 99, 0, 385), (71, 99, 61, 385)");
        suporte::executar("INSERT INTO OS_CTRLEPF_RMT (NR_RMT, RMX, SIT_REG) VALUES (61, 3003, 'E'), (62, 3003, 'E')");
        suporte::executar("INSERT INTO OS_CTRLEPF_RMT_PEDIDO (NR_RMT) VALUES (61), (62)");
        suporte::executar(
            "INSERT INTO OS_CTRLEPF_RMT_PEDIDO_RELDADOS (NR_RMT, NR_ENVIO, NR_CTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, "
            "NR_OS) VALUES (61, 71, 81, 'TERZ', 'OS', 1002, 1002), (61, 71, 82, 'RMA', 'NF', 1003, 1003), "
            "(62, 72, 83, 'GTER', 'OS', 1004, 1004)");
        suporte::executar(
            "INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, SIT_REG) VALUES (4001, 1, 'E'), (4003, 1, 'E'), "
            "(0, 1, 'E')");
    }
    void TearDown() override
    {
        suporte::executar("DROP TRIGGER IF EXISTS falha_rme");
        suporte::Teste::TearDown();
    }

    // The status of an order's row in each of the five tables (-1: no row; the live row).
    static std::vector<long long> statusOs(long long nrOs)
    {
        std::vector<long long> r;
        for (const char* t : TABELAS_OS) {
            auto rs = suporte::consultar(
                QStringLiteral("SELECT SPS FROM %1 WHERE NR_OS = ? ORDER BY (SIT_REG = 'E') DESC LIMIT 1").arg(t),
                {nrOs});
            r.push_back(rs.eof() ? -1 : rs["SPS"].inteiro());
        }
        return r;
    }
    // Everything the remittance undo may touch, as one text.
    static QString retrato()
    {
        QStringList partes;
        for (const char* sql :
             {"SELECT NR_CTRLEPF, NR_ENVIO, NR_RMT, DT_RMT, SPS FROM OS_CTRLEPF ORDER BY NR_CTRLEPF",
              "SELECT NR_ENVIO, NR_RMT, DT_RMT, SPS FROM OS_CTRLEPF_ENVIO ORDER BY NR_ENVIO",
              "SELECT NR_RMT FROM OS_CTRLEPF_RMT ORDER BY NR_RMT",
              "SELECT NR_RMT FROM OS_CTRLEPF_RMT_PEDIDO ORDER BY NR_RMT",
              "SELECT NR_RMT, NR_CTRLEPF FROM OS_CTRLEPF_RMT_PEDIDO_RELDADOS ORDER BY NR_CTRLEPF",
              "SELECT RME FROM DEREC_RME ORDER BY RME", "SELECT RME FROM DEREC_RME_RELDADOS ORDER BY RME",
              "SELECT NR_OS, SPS FROM OS ORDER BY NR_OS", "SELECT NR_OS, SPS FROM os_arquivo_posicao ORDER BY NR_OS"}) {
            for (auto rs = suporte::consultar(sql); !rs.eof(); rs.moveNext()) {
                QStringList linha;
                for (int i = 0; i < rs.colunas().size(); ++i) linha << rs.campo(i).texto();
                partes << linha.join('|');
            }
            partes << "--";
        }
        return partes.join('\n');
    }
};

TEST_F(ReparoExterno, OrderStatusesByModeAndKind)
{
    struct Caso {
        const char* modo;
        const char* tipo;
        long long sps;  // 215: unchanged
    } casos[] = {
        // taken out of its remittance, the record leaves its dispatch too and waits for a new one
        {"M02-ALTERAR REMESSA", "TERZ", 380},
        {"M02-ALTERAR REMESSA", "RMA", 381},
        {"M02-ALTERAR REMESSA", "XYZ", 215},
        {"ESTORNAR RMT_CTRLEPF", "XYZ", 382},
        {"M01-ALTERAR ENVIO", "GTER", 380},
        {"ESTORNAR ENVIO CTRLEPF", "GRMA", 381},
        {"OUTRO", "TERZ", 215},
        {"M01-ALTERAR ENVIO", "terz", 215},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.tipo);
        suporte::executar("UPDATE OS SET SPS = 215 WHERE NR_OS = 1002");
        for (const char* t : TABELAS_OS)
            suporte::executar(QStringLiteral("UPDATE %1 SET SPS = 215 WHERE NR_OS = 1002").arg(t));
        ESTORNAR_POSICAO_OS_CTRLEPF(c.modo, c.tipo, 1002);
        EXPECT_EQ(statusOs(1002), std::vector<long long>(5, c.sps));
        EXPECT_TRUE(G_CONEXAO.nada());
    }
    // the cancelled restriction row stays; an order without a restriction row still changes
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM OS_ARQUIVO_RESTRICAO WHERE RSTR = 7")["SPS"].inteiro(), 215);
    ESTORNAR_POSICAO_OS_CTRLEPF("M02-ALTERAR REMESSA", "TERZ", 1003);
    EXPECT_EQ(statusOs(1003), (std::vector<long long>{380, 380, 380, -1, 380}));
}

TEST_F(ReparoExterno, RemittanceUndoIsAllOrNothing)
{
    const QString antes = retrato();
    suporte::executar(
        "CREATE TRIGGER falha_rme BEFORE DELETE ON derec_rme_reldados FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    EXPECT_THROW(ESTORNAR_RMT_CTRLEPF(61, 4001), plataforma::ErroBanco);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(retrato(), antes);

    suporte::executar("DROP TRIGGER falha_rme");
    ESTORNAR_RMT_CTRLEPF(61, 4001);
    // records and send back to 382 without remittance
    for (long long registro : {81LL, 82LL}) {
        auto rs = suporte::consultar("SELECT NR_RMT, DT_RMT, SPS FROM OS_CTRLEPF WHERE NR_CTRLEPF = ?", {registro});
        EXPECT_EQ(rs["SPS"].inteiro(), 382);
        EXPECT_EQ(rs["NR_RMT"].inteiro(), 0);
        EXPECT_TRUE(rs["DT_RMT"].ehNulo());
    }
    auto envio = suporte::consultar("SELECT NR_RMT, DT_RMT, SPS FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = 71");
    EXPECT_EQ(envio["SPS"].inteiro(), 382);
    EXPECT_TRUE(envio["DT_RMT"].ehNulo());
    // the order of the "OS" item is reset, the other document's order is not
    EXPECT_EQ(statusOs(1002), std::vector<long long>(5, 382));
    EXPECT_EQ(statusOs(1003), (std::vector<long long>{215, 215, 215, -1, 215}));
    // the remittance and its transfer protocol are gone; remittance 62 and its RMX stay
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT", "NR_RMT = 61"), 0);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT_PEDIDO", "NR_RMT = 61"), 0);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT_PEDIDO_RELDADOS", "NR_RMT = 61"), 0);
    EXPECT_EQ(suporte::contar("DEREC_RME", "RME = 4001"), 0);
    EXPECT_EQ(suporte::contar("DEREC_RME_RELDADOS", "RME = 4001"), 0);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT", "NR_RMT = 62"), 1);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT_PEDIDO_RELDADOS", "NR_RMT = 62"), 1);
    EXPECT_EQ(suporte::contar("DEREC_RMX", "RMX = 3003"), 1);
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM OS_CTRLEPF WHERE NR_CTRLEPF = 83")["SPS"].inteiro(), 385);
}

TEST_F(ReparoExterno, TheUndoLeavesTheRowsThatClosedAsTheyClosed)
{
    // order 1099 went out and came back on an earlier trip: its position and availability closed,
    // no live row of either; the undo of a send finds no live row to move
    // (and its service record and restriction closed as well)
    for (const char* t : {"os_arquivo_posicao", "OS_DISPONIVEL", "OS_ARQUIVO_SERVICO", "OS_ARQUIVO_RESTRICAO"})
        suporte::executar(QStringLiteral("INSERT INTO %1 (NR_OS, SPS, SIT_REG) VALUES (1099, 999, 'F')").arg(t));
    ESTORNAR_POSICAO_OS_CTRLEPF("M02-ALTERAR REMESSA", "TERZ", 1099);
    for (const char* t : {"os_arquivo_posicao", "OS_DISPONIVEL", "OS_ARQUIVO_SERVICO", "OS_ARQUIVO_RESTRICAO"})
        EXPECT_EQ(suporte::contar(t, "NR_OS = 1099 AND SPS = 999 AND SIT_REG = 'F'"), 1) << t;
    // an item of the transfer cancelled before stays with the transfer's history when the
    // remittance is undone; its live item goes
    suporte::executar("INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, SPS, SIT_REG) VALUES (4001, 2, 900, 'X')");
    ESTORNAR_RMT_CTRLEPF(61, 4001);
    EXPECT_EQ(suporte::contar("DEREC_RME_RELDADOS", "RME = 4001"), 1);
    EXPECT_EQ(suporte::contar("DEREC_RME_RELDADOS", "RME = 4001 AND SIT_REG = 'X'"), 1);
}

TEST_F(ReparoExterno, RemittanceUndoNeedsARemittanceAndATransferNumber)
{
    const QString antes = retrato();
    ESTORNAR_RMT_CTRLEPF(0, 4001);
    ESTORNAR_RMT_CTRLEPF(-61, 4001);
    EXPECT_EQ(retrato(), antes);
    ESTORNAR_RMT_CTRLEPF(62, 0);  // no transfer protocol: none is deleted
    EXPECT_EQ(suporte::contar("DEREC_RME_RELDADOS", "RME IN (4001, 4003, 0)"), 3);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT", "NR_RMT = 62"), 0);
}

TEST_F(ReparoExterno, AnItemMayLeaveARemittanceOfTwoOrMoreSends)
{
    // remittance 64 as the remittance's conclusion leaves it: its records, no send item rows; a
    // record of an earlier trip, closed, and one an alteration took out of its dispatch
    suporte::executar(
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, CTRLEPF, CTRLE, NR_CTRLE, NR_ENVIO, NR_RMT, DT_RMT, SPS, "
        "SIT_REG) VALUES (84, 1005, 'TERZ', 'OS', 1005, 73, 64, '2026-12-10', 383, 'E'), "
        "(85, 1006, 'TERZ', 'OS', 1006, 73, 64, '2026-12-10', 383, 'E'), "
        "(86, 1007, 'TERZ', 'OS', 1007, 74, 65, '2026-12-10', 383, 'E'), "
        "(87, 1007, 'TERZ', 'OS', 1007, 74, 65, '2026-11-10', 953, 'F'), "
        "(88, 1008, 'TERZ', 'OS', 1008, 0, 65, '2026-12-10', 380, 'E')");
    struct Caso {
        const char* modo;
        long long rmt;
        const char* mensagem;  // nullptr: may
    } casos[] = {
        {"M02-ALTERAR REMESSA", 61, nullptr},
        {"M02-ALTERAR REMESSA", 62,
         "NÃO E POSSIVEL EXCLUIR UM ITEM DESTA REMESSA,ELA SO TEM UM ENVIO ASSOCIADO A ELA , SE "
         "DEJEJA EXLUIR A REMESSA ,UTILIZE A OPÇÃO E01-ESTORNAR REMESSA"},
        {"M02-ALTERAR REMESSA", 63, "NÃO FOI LOCALIZADO O PROCESSO INFORMADO"},
        {"M02-ALTERAR REMESSA", 64, nullptr},
        {"M02-ALTERAR REMESSA", 65,
         "NÃO E POSSIVEL EXCLUIR UM ITEM DESTA REMESSA,ELA SO TEM UM ENVIO ASSOCIADO A ELA , SE "
         "DEJEJA EXLUIR A REMESSA ,UTILIZE A OPÇÃO E01-ESTORNAR REMESSA"},
        {"M01-ALTERAR ENVIO", 63, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rmt);
        mensagens.limpar();
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(VERIFICAR_EXCLUSAO_ITEM_REMESSA(c.modo, c.rmt), !c.mensagem);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

TEST_F(ReparoExterno, RemovingARecordFromItsSendOrRemittance)
{
    // record 81 waits in its send for a remittance, 83 in its remittance for the invoice, with its
    // supplier account from the dispatch
    suporte::executar("UPDATE OS_CTRLEPF SET SPS = 382, NR_RMT = NULL, cCSF = 1 WHERE NR_CTRLEPF = 81");
    suporte::executar("UPDATE OS_CTRLEPF SET SPS = 383 WHERE NR_CTRLEPF = 83");
    EXPECT_EQ(EXCLUIR_ENVIO_CTRLEPF("M01-ALTERAR ENVIO", 81).SPS, std::optional<long long>(380));
    auto registro = suporte::consultar("SELECT NR_ENVIO, cCSF, SPS FROM OS_CTRLEPF WHERE NR_CTRLEPF = 81");
    // out of its send as the dispatch found it: no dispatch number (0 named a dispatch that is none)
    EXPECT_TRUE(registro["NR_ENVIO"].ehNulo()) << registro["NR_ENVIO"].texto().toStdString();
    EXPECT_EQ(registro["cCSF"].inteiro(), 0);
    EXPECT_EQ(registro["SPS"].inteiro(), 380);
    EXPECT_EQ(statusOs(1002), std::vector<long long>(5, 380));
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO_DETALHE", "NR_ENVIO = 71 AND NR_CTRLEPF = 81"), 0);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO_DETALHE", "NR_ENVIO = 71"), 2);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT_PEDIDO_RELDADOS", "NR_CTRLEPF = 81"), 1);
    EXPECT_TRUE(G_CONEXAO.nada());

    EXCLUIR_ENVIO_CTRLEPF("M02-ALTERAR REMESSA", 83);
    auto retirado = suporte::consultar("SELECT NR_ENVIO, NR_RMT, DT_RMT, SPS FROM OS_CTRLEPF WHERE NR_CTRLEPF = 83");
    EXPECT_EQ(retirado["SPS"].inteiro(), 380);
    // out of the remittance it names none: no reader takes it for held in remittance 62
    EXPECT_TRUE(retirado["NR_RMT"].ehNulo()) << retirado["NR_RMT"].texto().toStdString();
    EXPECT_TRUE(retirado["DT_RMT"].ehNulo());
    EXPECT_TRUE(retirado["NR_ENVIO"].ehNulo());
    EXPECT_EQ(suporte::contar("OS_CTRLEPF", "NR_RMT = 62"), 0);
    // the order waits where its record does
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM OS WHERE NR_OS = 1004")["SPS"].inteiro(), 380);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_RMT_PEDIDO_RELDADOS", "NR_CTRLEPF = 83"), 0);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO_DETALHE", "NR_CTRLEPF = 83"), 1);

    // a record that no longer exists: only its detail rows of send 0 go
    EXCLUIR_ENVIO_CTRLEPF("M01-ALTERAR ENVIO", 99);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO_DETALHE", "NR_CTRLEPF = 99"), 1);
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO_DETALHE", "NR_CTRLEPF = 99 AND NR_ENVIO = 71"), 1);

    // another mode does nothing
    EXCLUIR_ENVIO_CTRLEPF("E01-ESTORNAR REMESSA", 82);
    EXPECT_EQ(suporte::consultar("SELECT NR_ENVIO FROM OS_CTRLEPF WHERE NR_CTRLEPF = 82")["NR_ENVIO"].inteiro(), 71);
}

// A unit that leaves a send packed one volume per unit takes its volume along, so that the send's
// volumes still count the units its remittance takes; a send of grouped packing keeps its count
// (which volume held the unit nobody knows), and a count already at none stays there.
TEST_F(ReparoExterno, TheUnitTakenOutOfAOneVolumePerUnitSendTakesItsVolume)
{
    suporte::executar("UPDATE OS_CTRLEPF SET SPS = 382, NR_RMT = NULL, cCSF = 1 WHERE NR_CTRLEPF = 81");
    struct Caso {
        const char* modo;
        const char* IDtEMB;  // nullptr: none
        int antes;
        std::optional<long long> depois;  // what the removal answers; nullopt: the count stays
    } casos[] = {
        {"M01-ALTERAR ENVIO", "1", 3, 2},
        {"M01-ALTERAR ENVIO", "1", 1, 0},
        {"M01-ALTERAR ENVIO", "1", 0, std::nullopt},
        {"M01-ALTERAR ENVIO", "2", 2, std::nullopt},
        {"M01-ALTERAR ENVIO", nullptr, 3, std::nullopt},
        {"M02-ALTERAR REMESSA", "1", 3, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " packing " + (c.IDtEMB ? c.IDtEMB : "none") + " " +
                     std::to_string(c.antes));
        suporte::executar("UPDATE OS_CTRLEPF SET NR_ENVIO = 71, NR_RMT = ?, SPS = ?, SIT_REG = 'E' WHERE NR_CTRLEPF = 81",
                          {std::string(c.modo) == "M02-ALTERAR REMESSA" ? plataforma::Valor(61) : plataforma::Valor(),
                           std::string(c.modo) == "M02-ALTERAR REMESSA" ? 383 : 382});
        suporte::executar("UPDATE OS_CTRLEPF_ENVIO SET IDtEMB = ?, QTD_VOL = ? WHERE NR_ENVIO = 71",
                          {c.IDtEMB ? plataforma::Valor(QString::fromLatin1(c.IDtEMB)) : plataforma::Valor(), c.antes});
        const ItemRetirado feito = EXCLUIR_ENVIO_CTRLEPF(c.modo, 81);
        EXPECT_EQ(feito.QTD_VOL, c.depois);
        EXPECT_EQ(suporte::consultar("SELECT QTD_VOL FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = 71")["QTD_VOL"].inteiro(),
                  c.depois.value_or(c.antes));
        EXPECT_TRUE(suporte::consultar("SELECT NR_ENVIO FROM OS_CTRLEPF WHERE NR_CTRLEPF = 81")["NR_ENVIO"].ehNulo());
    }
}

// A record leaves its send or its remittance only while nothing came after: what a later step left
// on it is named, and the removal refused inside its unit of work writes nothing.
TEST_F(ReparoExterno, ARecordLeavesItsSendOrRemittanceOnlyWhileNothingCameAfter)
{
    suporte::executar("INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, SIT_REG) VALUES (72, 4471, 'E')");
    struct Caso {
        const char* modo;
        const char* registro;  // the record 81's columns as the steps left them
        const char* recusa;    // nullptr: it may leave
    } casos[] = {
        {"M01-ALTERAR ENVIO", "SPS = 382, NR_RMT = NULL", nullptr},
        {"M01-ALTERAR ENVIO", "SPS = 383", "ESTÁ NA REMESSA 61"},
        {"M01-ALTERAR ENVIO", "SPS = 382, NR_RMT = NULL, sREP = 6", "JÁ TEM A POSIÇÃO DO FORNECEDOR"},
        {"M01-ALTERAR ENVIO", "SPS = 384, NR_RMT = NULL", "JÁ SEGUIU PARA 384"},
        {"M01-ALTERAR ENVIO", "SPS = 770, NR_RMT = NULL, NR_ENVIO = 72", "COM A ORDEM DE COMPRA 4471 DO SEU ENVIO"},
        {"M01-ALTERAR ENVIO", "SPS = 382, NR_RMT = NULL, NR_ENVIO = 72", "COM A ORDEM DE COMPRA 4471 DO SEU ENVIO"},
        {"M01-ALTERAR ENVIO", "SPS = 382, RMR = 6370, NR_NFR = 55", "JÁ VOLTOU DO FORNECEDOR"},
        {"M02-ALTERAR REMESSA", "SPS = 383", nullptr},
        {"M02-ALTERAR REMESSA", "SPS = 383, NR_RMT = NULL", "NÃO ESTÁ EM NENHUMA REMESSA"},
        {"M02-ALTERAR REMESSA", "SPS = 384", "JÁ SEGUIU PARA 384"},
        {"M02-ALTERAR REMESSA", "SPS = 388, SIT_ORCA = '1'", "JÁ TEM A POSIÇÃO DO CLIENTE"},
        {"M03-ALTERAR POSIÇÃO FORNECEDOR", "SPS = 384", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.registro);
        suporte::executar(
            "UPDATE OS_CTRLEPF SET NR_ENVIO = 71, NR_RMT = 61, SPS = 385, sREP = NULL, SIT_ORCA = NULL, RMR = NULL, "
            "NR_NFR = NULL WHERE NR_CTRLEPF = 81");
        suporte::executar(QStringLiteral("UPDATE OS_CTRLEPF SET %1 WHERE NR_CTRLEPF = 81").arg(c.registro));
        const QString recusa = RECUSA_EXCLUSAO_ITEM(c.modo, 81);
        if (!c.recusa) {
            EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
            continue;
        }
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.recusa))) << recusa.toStdString();
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("%1 DO CTRLEPF NR >>>> 81").arg(c.modo))) << recusa.toStdString();
        EXPECT_TRUE(recusa.endsWith(QStringLiteral("NADA FOI GRAVADO"))) << recusa.toStdString();
        const QString antes = retrato();
        EXPECT_THROW(EXCLUIR_ENVIO_CTRLEPF(c.modo, 81), core::StatusAlterado);
        EXPECT_EQ(retrato(), antes);
    }

    // the unit on its remittance's shipment protocol leaves it with the whole remittance only
    suporte::executar("UPDATE OS_CTRLEPF SET NR_ENVIO = 71, NR_RMT = 61, SPS = 383, sREP = NULL, SIT_ORCA = NULL, "
                      "RMR = NULL, NR_NFR = NULL WHERE NR_CTRLEPF = 81");
    suporte::executar("INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, SIT_REG) VALUES (3003, 9, 1002, 'E')");
    const QString recusa = RECUSA_EXCLUSAO_ITEM(QStringLiteral("M02-ALTERAR REMESSA"), 81);
    EXPECT_TRUE(recusa.contains(QStringLiteral("ESTÁ NO PROTOCOLO RMX NR >>>> 3003 DA REMESSA 61"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QStringLiteral("9665-ESTORNAR REMESSA CTRLEPF"))) << recusa.toStdString();
    suporte::executar("UPDATE DEREC_RMX_RELDADOS SET SIT_REG = 'X' WHERE RMX = 3003 AND ITEM = 9");
    EXPECT_TRUE(RECUSA_EXCLUSAO_ITEM(QStringLiteral("M02-ALTERAR REMESSA"), 81).isEmpty()) << "its item cancelled";
}

// The last unit taken out of a send waiting for its remittance ends the send: no send is left live
// at 382 with no unit and no volume, for a remittance to offer. One after the other or on two
// workstations at once, the send ends once, when its last unit leaves; a send that keeps a unit
// stays with its volumes.
TEST_F(ReparoExterno, TheLastUnitOutOfASendEndsIt)
{
    struct Caso {
        const char* nome;
        const char* IDtEMB;
        int volumes;
        std::vector<long long> aqui;  // the records this workstation takes out, in order
        long long outra;               // the record the other workstation takes out at once (0: none)
        bool envioFica;                // send 71 is still there afterwards
        std::optional<long long> volumesDepois;
    } casos[] = {
        {"one of its two units", "1", 2, {81}, 0, true, 1},
        {"both, one after the other", "1", 2, {81, 82}, 0, false, std::nullopt},
        {"both at once, on two workstations", "1", 2, {82}, 81, false, std::nullopt},
        {"the last unit of a grouped packing", "2", 1, {81, 82}, 0, false, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        suporte::executar(
            "UPDATE OS_CTRLEPF SET NR_ENVIO = 71, NR_RMT = NULL, SPS = 382, cCSF = 1, SIT_REG = 'E' "
            "WHERE NR_CTRLEPF IN (81, 82)");
        suporte::executar("DELETE FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = 71");
        suporte::executar(
            "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, IDtEMB, QTD_VOL, SPS, SIT_REG) VALUES (71, ?, ?, 382, 'E')",
            {QString::fromLatin1(c.IDtEMB), c.volumes});
        std::vector<ItemRetirado> feitos;
        ItemRetirado daOutra;
        if (c.outra != 0) {
            // the other workstation's removal written, not yet committed, while this one's runs
            suporte::OutraEstacao outra([&] { daOutra = EXCLUIR_ENVIO_CTRLEPF("M01-ALTERAR ENVIO", c.outra); });
            for (long long r : c.aqui) feitos.push_back(EXCLUIR_ENVIO_CTRLEPF("M01-ALTERAR ENVIO", r));
        } else {
            for (long long r : c.aqui) feitos.push_back(EXCLUIR_ENVIO_CTRLEPF("M01-ALTERAR ENVIO", r));
        }
        EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO", "NR_ENVIO = 71"), c.envioFica ? 1 : 0);
        EXPECT_EQ(suporte::contar("OS_CTRLEPF", "NR_ENVIO = 71"), c.envioFica ? 1 : 0);
        // the send ends once: on the removal of its last unit, and on no other
        int encerrados = daOutra.envio.encerrado ? 1 : 0;
        for (const ItemRetirado& f : feitos) encerrados += f.envio.encerrado ? 1 : 0;
        EXPECT_EQ(encerrados, c.envioFica ? 0 : 1);
        if (c.outra == 0) EXPECT_EQ(feitos.back().envio.encerrado, !c.envioFica) << "the last removal ends it";
        if (c.envioFica) {
            EXPECT_EQ(feitos.back().QTD_VOL, c.volumesDepois);
            EXPECT_EQ(suporte::consultar("SELECT QTD_VOL FROM OS_CTRLEPF_ENVIO WHERE NR_ENVIO = 71")["QTD_VOL"].inteiro(),
                      *c.volumesDepois);
        }
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

// The end of a send that no unit travels in any more takes the purchase orders it wrote, their
// live instalments and its live links with it, as the send's reversal does; a send that still
// carries a unit keeps them all.
TEST_F(ReparoExterno, AnEmptySendEndsWithThePurchaseOrdersItWrote)
{
    suporte::executar("INSERT INTO fin_ocf (NR_OCF, OCF) VALUES (4471, 'D2612011'), (4472, 'D2612012')");
    suporte::executar(
        "INSERT INTO fin_ocf_previsao (NR_OCF, SIT_REG) VALUES (4471, 'E'), (4471, 'F'), (4472, 'E')");
    suporte::executar(
        "INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, SIT_REG) VALUES (72, 4471, 'E'), (72, 4471, 'F'), "
        "(71, 4472, 'E')");
    suporte::executar("UPDATE OS_CTRLEPF SET NR_ENVIO = NULL WHERE NR_CTRLEPF = 83");
    EnvioEncerrado feito;
    EnvioEncerrado fica;
    {
        plataforma::db::UnidadeTrabalho unidade;
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        feito = ENCERRAR_ENVIO_VAZIO(72);
        fica = ENCERRAR_ENVIO_VAZIO(71);
        unidade.commit();
    }
    EXPECT_TRUE(feito.encerrado);
    EXPECT_EQ(feito.OCF, QStringList{"D2612011"});
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO", "NR_ENVIO = 72"), 0);
    EXPECT_EQ(suporte::contar("fin_ocf", "NR_OCF = 4471"), 0);
    EXPECT_EQ(suporte::contar("fin_ocf_previsao", "NR_OCF = 4471"), 1) << "the settled instalment stays";
    EXPECT_EQ(suporte::contar("ctrlepf_envio_ocf", "NR_ENVIO = 72"), 1) << "the closed link stays";
    EXPECT_FALSE(fica.encerrado) << "records 81 and 82 still travel in send 71";
    EXPECT_EQ(suporte::contar("OS_CTRLEPF_ENVIO", "NR_ENVIO = 71"), 1);
    EXPECT_EQ(suporte::contar("fin_ocf", "NR_OCF = 4472"), 1);
    EXPECT_EQ(suporte::contar("ctrlepf_envio_ocf", "NR_ENVIO = 71"), 1);
}

}  // namespace
