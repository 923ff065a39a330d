// The guarded step: a save writes only while the record still stands at the status the screen
// loaded; when another workstation moved it meanwhile, nothing is written and the user is told.

#include "support/suporte.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

using namespace plataforma;
using namespace core;

namespace {

class PassoGuardado : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (1001, 201, 'E')");
    }

    // The step of a screen that loaded the order at status `carregado`: moves it to 210 and writes a
    // row of another table.
    bool avancar(long long carregado)
    {
        return PASSO_GUARDADO([&] {
            EXIGIR_STATUS("OS_ARQUIVO_POSICAO", "NR_OS", 1001LL, "SPS", carregado);
            ConexaoDoEscopo conexao("MERIDANO");
            G_CONEXAO.executar("UPDATE OS_ARQUIVO_POSICAO SET SPS = 210 WHERE NR_OS = 1001");
            G_CONEXAO.executar("INSERT INTO os_arquivo_posicao_stp (NR_OS, SIT_REG) VALUES (1001, 'E')");
        });
    }
};

TEST_F(PassoGuardado, TheStepWritesWhileTheRecordStandsWhereTheScreenLoadedIt)
{
    EXPECT_TRUE(avancar(201));
    EXPECT_EQ(suporte::contar("os_arquivo_posicao", "NR_OS = 1001 AND SPS = 210"), 1);
    EXPECT_EQ(suporte::contar("os_arquivo_posicao_stp", "NR_OS = 1001"), 1);
}

TEST_F(PassoGuardado, AStepAnotherWorkstationTookFirstWritesNothingAndSaysSo)
{
    // another workstation moves the order after this screen loaded it at 201
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1001");
    mensagens.esperar(MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, "ATENÇÃO");
    EXPECT_FALSE(avancar(201));
    EXPECT_EQ(suporte::contar("os_arquivo_posicao", "NR_OS = 1001 AND SPS = 215"), 1);
    EXPECT_EQ(suporte::contar("os_arquivo_posicao_stp"), 0);

    // a record that is gone is no better
    suporte::executar("DELETE FROM os_arquivo_posicao");
    mensagens.esperar(MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, "ATENÇÃO");
    EXPECT_FALSE(avancar(215));
}

TEST_F(PassoGuardado, TheLockMakesTheSecondOfTwoConcurrentStepsFindTheNewStatus)
{
    // a second workstation holds the same step open: its guarded read waits for this one's commit
    db::ParametrosConexao p = suporte::parametros();
    p.servidor = QStringLiteral("127.0.0.1:%1").arg(suporte::servidor().porta);  // a connection of its own
    db::Conexao outra = db::Conexao::abrir(p);
    outra.executar("SET SESSION innodb_lock_wait_timeout = 1");
    {
        db::UnidadeTrabalho unidade;
        EXIGIR_STATUS("OS_ARQUIVO_POSICAO", "NR_OS", 1001LL, "SPS", 201LL);
        // the row is locked until the unit ends: the other workstation cannot take it now
        EXPECT_THROW(outra.consultar("SELECT SPS FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 1001 FOR UPDATE"), ErroBanco);
        ConexaoDoEscopo conexao("MERIDANO");
        G_CONEXAO.executar("UPDATE OS_ARQUIVO_POSICAO SET SPS = 210 WHERE NR_OS = 1001");
        unidade.commit();
    }
    outra.fechar();
    // the other workstation, which loaded the order at 201 too, now finds it moved
    mensagens.esperar(MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, "ATENÇÃO");
    EXPECT_FALSE(avancar(201));
    EXPECT_EQ(suporte::contar("os_arquivo_posicao_stp"), 0);
}

// The check is certified as a write: its unit writes the record's row of the program's locks, so a
// cluster refuses the later of two such steps on two nodes (whose row locks are each node's own),
// and one that only checks (moving nothing of the record) is certified all the same.
TEST_F(PassoGuardado, TheCheckWritesTheRecordsLockRowInItsUnit)
{
    const auto vezes = [] {
        return suporte::consultar(
                   "SELECT COALESCE(MAX(VEZES), 0) FROM TALVEXO_TRAVA WHERE CHAVE = 'guarda.os_arquivo_posicao.1001'")
            .campo(0)
            .inteiro();
    };
    EXPECT_TRUE(PASSO_GUARDADO([] { EXIGIR_STATUS("OS_ARQUIVO_POSICAO", "NR_OS", 1001LL, "SPS", 201LL); }));
    EXPECT_EQ(vezes(), 1);
    EXPECT_TRUE(avancar(201));
    EXPECT_EQ(vezes(), 2);
}

TEST_F(PassoGuardado, TheCheckBelongsInsideAUnitOfWorkAndPassesTheWritersTraps)
{
    EXPECT_THROW(EXIGIR_STATUS("OS_ARQUIVO_POSICAO", "NR_OS", 1001LL, "SPS", 201LL), ErroExecucao);
    // a writer with its own error trap lets the moved-record signal through to the step
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1001");
    mensagens.esperar(MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, "ATENÇÃO");
    EXPECT_FALSE(PASSO_GUARDADO([] {
        ui::trap(nullptr, "K-0001-00001", "GRAVAR_OS_ARQUIVO",
                 [] { EXIGIR_STATUS("OS_ARQUIVO_POSICAO", "NR_OS", 1001LL, "SPS", 201LL); });
    }));
}

}  // namespace
