// The harness's tiers: whatever a test wrote, the next test starts from exactly the rows of the
// tier it asks for, with the keys a fresh load gives, and none of the screens it registered.

#include "support/niveis.h"
#include "support/oficina.h"
#include "support/suporte.h"

#include "platform/ui.h"

#include <optional>

using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

// What a test of the workshop tier sees before it writes anything.
struct Leitura {
    const char* descricao;
    const char* sql;
    long long esperado;
};
const Leitura kOficina[] = {
    {"status of order 1001", "SELECT SPS AS N FROM os_arquivo_posicao WHERE NR_OS = 1001", 201},
    {"order 1002 exists", "SELECT COUNT(*) AS N FROM OS WHERE NR_OS = 1002", 1},
    {"orders of the workshop", "SELECT COUNT(*) AS N FROM OS WHERE NR_OS BETWEEN 1001 AND 1010", 10},
    {"rows added by a test", "SELECT COUNT(*) AS N FROM OS WHERE NR_OS = 1999", 0},
    {"installation rows", "SELECT COUNT(*) AS N FROM derec_ctrls_ttcm", -1},
    {"error rows", "SELECT COUNT(*) AS N FROM meridano_erro", 0},
    {"customer part numbers", "SELECT COUNT(*) AS N FROM sis_produto_pncliente WHERE PN_CLIENTE = 'PN-NIVEL'", 0},
};

long long ler(const char* sql)
{
    return consultar(sql)["N"].inteiro();
}

long long g_linhasInstalacao = -1;
std::optional<long long> g_chavePn;
std::optional<long long> g_chaveErro;

// The keys the next inserts get are those of a fresh load, whichever test ran first.
void mesmaChave(std::optional<long long>& anterior, long long chave)
{
    if (anterior) EXPECT_EQ(*anterior, chave);
    else anterior = chave;
}

void instalacao()
{
    const long long n = contar("derec_ctrls_ttcm");
    EXPECT_GT(n, 0);
    if (g_linhasInstalacao < 0) g_linhasInstalacao = n;
    EXPECT_EQ(g_linhasInstalacao, n) << "installation rows";
}

class Niveis : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        EXPECT_EQ(suporte::nivelAtual(), QStringLiteral("oficina"));
        for (const Leitura& l : kOficina) {
            if (l.esperado < 0) continue;
            EXPECT_EQ(ler(l.sql), l.esperado) << l.descricao;
        }
        instalacao();
        EXPECT_FALSE(plataforma::ui::Registro::temFabrica(QStringLiteral("TELA_DE_UM_TESTE")))
            << "a screen the other test registered";
    }

    // Writes into tables of the tier, of the installation and of neither, and reads its own rows.
    void escrever(long long sps)
    {
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = 1001", {sps});
        executar("DELETE FROM OS WHERE NR_OS = 1002");
        executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, SIT_REG) VALUES (1999, 'P001999', 'E')");
        executar("DELETE FROM derec_ctrls_ttcm");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (10, 'PN-NIVEL', 'E')");
        mesmaChave(g_chavePn, ler("SELECT LAST_INSERT_ID() AS N"));
        executar("INSERT INTO meridano_erro (COD_ERRO) VALUES ('NIVEL')");
        mesmaChave(g_chaveErro, ler("SELECT MAX(NR_ERRO) AS N FROM meridano_erro"));
        EXPECT_EQ(ler(kOficina[0].sql), sps);
        EXPECT_EQ(ler(kOficina[1].sql), 0);
        EXPECT_EQ(ler(kOficina[3].sql), 1);
        EXPECT_EQ(contar("derec_ctrls_ttcm"), 0);
        plataforma::ui::Registro::registrarFabrica(QStringLiteral("TELA_DE_UM_TESTE"), [] { return nullptr; });
    }
};

TEST_F(Niveis, UmTesteEscreveNasTabelasDoNivel)
{
    escrever(999);
}

TEST_F(Niveis, OTesteSeguinteVeAsLinhasDoNivelNaoAsDoAnterior)
{
    escrever(998);
}

// A test of the installation's tier after tests of the workshop: none of the workshop's rows.
class Instalacao : public suporte::Teste {};

TEST_F(Instalacao, NaoVeAsLinhasDeOutroNivel)
{
    EXPECT_EQ(suporte::nivelAtual(), QString());
    EXPECT_EQ(contar("OS"), 0);
    EXPECT_EQ(contar("sis_produto_pncliente"), 0);
    EXPECT_EQ(contar("meridano_erro"), 0);
    instalacao();
    executar("INSERT INTO meridano_erro (COD_ERRO) VALUES ('INSTALACAO')");
    EXPECT_EQ(ler("SELECT MAX(NR_ERRO) AS N FROM meridano_erro"), 1);
}

// Rows the test writes before it asks for a tier stay its own: the loader runs on top of them.
TEST_F(Instalacao, UmNivelPedidoDepoisDeLinhasDoTesteCarregaPorCima)
{
    executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, SIT_REG) VALUES (1998, 'P001998', 'E')");
    oficina::carregar();
    EXPECT_EQ(suporte::nivelAtual(), QString());
    EXPECT_EQ(contar("OS", "NR_OS IN (1001, 1998)"), 2);
}

// Tiers chain: the demo's rows and the workshop's own, each restored on its own.
TEST_F(Instalacao, NiveisEncadeados)
{
    suporte::nivel(QStringLiteral("um"),
                   [] { executar("INSERT INTO meridano_erro (NR_ERRO, COD_ERRO) VALUES (50, 'UM')"); });
    suporte::nivel(QStringLiteral("dois"),
                   [] { executar("INSERT INTO meridano_erro (NR_ERRO, COD_ERRO) VALUES (60, 'DOIS')"); });
    EXPECT_EQ(suporte::nivelAtual(), QStringLiteral("um+dois"));
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(COD_ERRO ORDER BY NR_ERRO) AS L FROM meridano_erro")["L"].texto(),
              QStringLiteral("UM,DOIS"));
    executar("INSERT INTO meridano_erro (COD_ERRO) VALUES ('TRES')");
    EXPECT_EQ(ler("SELECT MAX(NR_ERRO) AS N FROM meridano_erro"), 61);
}

TEST_F(Instalacao, NivelDeUmSoLoader)
{
    suporte::nivel(QStringLiteral("um"),
                   [] { executar("INSERT INTO meridano_erro (NR_ERRO, COD_ERRO) VALUES (50, 'UM')"); });
    EXPECT_EQ(suporte::nivelAtual(), QStringLiteral("um"));
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(COD_ERRO ORDER BY NR_ERRO) AS L FROM meridano_erro")["L"].texto(),
              QStringLiteral("UM"));
    executar("INSERT INTO meridano_erro (COD_ERRO) VALUES ('DOIS')");
    EXPECT_EQ(ler("SELECT MAX(NR_ERRO) AS N FROM meridano_erro"), 51);
}

}  // namespace
