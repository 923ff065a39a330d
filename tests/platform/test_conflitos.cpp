// Lock conflicts between workstations, on real connections: a deadlock the server breaks (1213), a
// lock waited for until the wait runs out (1205) and a drawn number another workstation's commit
// took first (1062 on it, as two nodes of a cluster draw) fail the unit of work whole, and the error trap
// runs the action again from its start, the user's answers kept, a bounded number of times; when
// it cannot, the user is told what was not saved and the screen stays.

#include "support/outra_estacao.h"
#include "support/suporte.h"

#include "platform/passo_codigo.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Conexao;

namespace {

const QString GRAVAR = QStringLiteral("CONFIRMA A GRAVAÇÃO ?");

// A screen whose Salvar runs the body a test gives it inside its trap, as a handler's does.
class TelaConflito : public Form {
public:
    TelaConflito() : Form("SIS_FRMCONFLITO")
    {
        BtSalvar = criar<Botao>("BtSalvar");
        BtSalvar->Click = [this] { trap("K-0999-00070", "BtSalvar_Click", [this] { corpo(); }); };
    }
    Botao* BtSalvar;
    std::function<void()> corpo;
};

class TelaOutra : public Form {
public:
    TelaOutra() : Form("SIS_FRMOUTRA") {}
};

class Conflitos : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        linhas();
    }

    // Rows 1 to 14 at 0.
    static void linhas()
    {
        Conexao c = suporte::conexao();
        c.executar("CREATE TABLE IF NOT EXISTS tst_conflito (ID INT PRIMARY KEY, N INT NOT NULL) ENGINE=InnoDB");
        c.executar("DELETE FROM tst_conflito");
        for (int i = 1; i <= 14; ++i) c.executar("INSERT INTO tst_conflito (ID, N) VALUES (?, 0)", {i});
        c.fechar();
    }

    static long long n(int id)
    {
        return suporte::consultar("SELECT N FROM tst_conflito WHERE ID = ?", {id}).campo(0).inteiro();
    }
    static void somar(int id, int quanto)
    {
        Conexao c = suporte::conexao();
        c.executar("UPDATE tst_conflito SET N = N + ? WHERE ID = ?", {quanto, id});
        c.fechar();
    }

    // The other workstation takes row 1 and ten more (so the server, breaking the deadlock, rolls
    // back this workstation's smaller transaction), and once this one holds row 2 and waits for
    // row 1, asks for row 2 and commits.
    static std::unique_ptr<suporte::OutraEstacao> impasse()
    {
        return std::make_unique<suporte::OutraEstacao>(
            [] {
                Conexao c = suporte::conexao();
                c.executar("UPDATE tst_conflito SET N = N + 1 WHERE ID = 1 OR ID >= 5");
            },
            [] {
                Conexao c = suporte::conexao();
                c.executar("UPDATE tst_conflito SET N = N + 1 WHERE ID = 2");
            });
    }
    // This workstation's side of the deadlock: row 2, then row 1, in one unit of work.
    static void ladoDeCa()
    {
        db::UnidadeTrabalho unidade;
        somar(2, 100);
        somar(1, 100);
        unidade.commit();
    }
};

// A deadlock inside a unit of work fails the unit whole: the program that catches the error and
// goes on writes nothing in the server's autocommit (the server rolled the transaction back), and
// the unit cannot commit.
TEST_F(Conflitos, ADeadlockFailsTheUnitOfWorkWhole)
{
    bool conflito = false;
    bool depoisRecusado = false;
    {
        auto outra = impasse();
        try {
            db::UnidadeTrabalho unidade;
            somar(2, 100);
            try {
                somar(1, 100);
            } catch (const db::ConflitoBloqueio& e) {
                conflito = e.impasse() && e.numero() == 1213;
            }
            // a program that went on after the error
            try {
                somar(5, 100);
            } catch (const db::ConflitoBloqueio&) {
                depoisRecusado = true;
            }
            EXPECT_THROW(unidade.commit(), db::ConflitoBloqueio);
        } catch (const db::ConflitoBloqueio&) {
        }
    }
    EXPECT_TRUE(conflito) << "the server broke a deadlock on this workstation's side";
    EXPECT_TRUE(depoisRecusado) << "a statement after the deadlock ran on in the unit's name";
    EXPECT_EQ(n(2), 1) << "only the other workstation's write";
    EXPECT_EQ(n(5), 1) << "nothing of this workstation's unit stays";
}

// An action whose unit of work a deadlock failed runs again from its start and saves once: the
// box the user answered before the save is answered alike, not shown again; a step inside the unit
// with a trap of its own lets the conflict go on to the action's trap.
TEST_F(Conflitos, AnActionADeadlockFailedRunsAgainAndSavesOnce)
{
    TelaConflito& t = tela<TelaConflito>();
    int corridas = 0;
    t.corpo = [&] {
        ++corridas;
        if (mensagem(GRAVAR, OK_CANCELAR, QStringLiteral("ATENÇÃO")) != RESP_OK) return;
        db::UnidadeTrabalho unidade;
        somar(2, 100);
        // a screen step with its own trap, as a save's writers have
        trap(&t, QStringLiteral("K-0999-00071"), QStringLiteral("GRAVAR_LINHA"), [] { somar(1, 100); });
        unidade.commit();
    };
    mensagens.esperar(GRAVAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    {
        auto outra = impasse();
        suporte::clicar(t, "BtSalvar");
    }
    EXPECT_EQ(corridas, 2);
    EXPECT_EQ(n(1), 101);
    EXPECT_EQ(n(2), 101);
    EXPECT_EQ(n(5), 1);
    EXPECT_FALSE(db::UnidadeTrabalho::aberta());
}

// An attempt that left something behind is not run again, and one that keeps meeting the lock is
// run a bounded number of times: either way the user is told what was not saved and the screen
// stays; what the action saved before the failed unit stays saved, nothing of the unit does.
TEST_F(Conflitos, AnActionThatCannotRunAgainSaysWhatWasNotSavedAndTheScreenStays)
{
    struct Caso {
        const char* nome;
        std::function<void()> antes;  // what the action does before its unit of work
        int corridas;
        QString mensagem;
        long long linha3;
    };
    const QString codigo = QStringLiteral("K-0999-00070"), nome = QStringLiteral("BtSalvar_Click");
    const Caso casos[] = {
        {"a unit committed before",
         [] {
             db::UnidadeTrabalho unidade;
             somar(3, 1000);
             unidade.commit();
         },
         1, MSG_CONFLITO_PARTE_GRAVADA(codigo, nome), 1000},
        {"a screen shown before", [] { tela<TelaOutra>().Show(true); }, 1, MSG_CONFLITO_NADA_GRAVADO(1, codigo, nome),
         0},
        {"a step of its own failing",
         [] {},
         1,
         MSG_CONFLITO_PARTE_GRAVADA(QStringLiteral("K-0999-00072"), QStringLiteral("GRAVAR_PASSO")),
         1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        linhas();
        TelaConflito& t = tela<TelaConflito>();
        int corridas = 0;
        const bool passo = QLatin1String(c.nome) == QLatin1String("a step of its own failing");
        t.corpo = [&] {
            ++corridas;
            c.antes();
            if (passo) {
                somar(3, 1000);  // a write of its own, outside the unit
                passoComCodigo("K-0999-00072", "GRAVAR_PASSO", [] { ladoDeCa(); });
            } else {
                ladoDeCa();
            }
        };
        mensagens.esperar(c.mensagem, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        {
            auto outra = impasse();
            testing::internal::CaptureStderr();
            suporte::clicar(t, "BtSalvar");
            testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(corridas, c.corridas);
        EXPECT_EQ(n(1), 1);
        EXPECT_EQ(n(2), 1);
        EXPECT_EQ(n(3), c.linha3);
        EXPECT_TRUE(Registro::carregada<TelaConflito>()) << "the screen stays";
        EXPECT_FALSE(db::UnidadeTrabalho::aberta());
    }
}

// A lock another workstation holds past the lock wait: the action waits for it once more, then
// says that nothing of it was saved; the next press, once the lock is gone, saves.
TEST_F(Conflitos, ALockWaitThatRunsOutIsTriedOnceMoreThenNothingIsSaved)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);  // a lock is waited for a second
    db::liberarTudo();
    TelaConflito& t = tela<TelaConflito>();
    int corridas = 0;
    t.corpo = [&] {
        ++corridas;
        db::UnidadeTrabalho unidade;
        somar(1, 100);
        unidade.commit();
    };
    mensagens.esperar(MSG_CONFLITO_NADA_GRAVADO(2, QStringLiteral("K-0999-00070"), QStringLiteral("BtSalvar_Click")),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    {
        suporte::OutraEstacao outra(
            [] {
                Conexao c = suporte::conexao();
                c.executar("UPDATE tst_conflito SET N = N + 1 WHERE ID = 1");
            },
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(3500)); });
        testing::internal::CaptureStderr();
        suporte::clicar(t, "BtSalvar");
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(corridas, 2);
    }
    EXPECT_EQ(n(1), 1);
    suporte::clicar(t, "BtSalvar");
    EXPECT_EQ(corridas, 3);
    EXPECT_EQ(n(1), 101);
    db::liberarTudo();  // no later test gets a connection with this test's wait
}

// A number drawn under the lock that another workstation committed first (two nodes of a cluster
// draw alone; here the other workstation writes the number without the lock) is a conflict that
// fails the unit whole, not an error of the program; a duplicate key on anything the unit did not
// draw stays the server's error.
TEST_F(Conflitos, ADuplicateKeyOnADrawnNumberIsAConflictAndNoOtherIs)
{
    suporte::executar("CREATE TABLE IF NOT EXISTS tst_numerado (DOC INT NOT NULL, ITEM INT NOT NULL, NOME VARCHAR(20), "
                      "UNIQUE KEY UQ_ITEM (DOC, ITEM), UNIQUE KEY UQ_NOME (NOME))");
    struct Caso {
        const char* nome;
        QString insercao;  // ? the number drawn
        bool conflito;
    };
    const Caso casos[] = {
        {"the drawn item of a document", "INSERT INTO tst_numerado (DOC, ITEM, NOME) VALUES (7, ?, NULL)", true},
        {"another key the unit did not draw", "INSERT INTO tst_numerado (DOC, ITEM, NOME) VALUES (8, ? + 50, 'X')",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        suporte::executar("DELETE FROM tst_numerado");
        suporte::executar("INSERT INTO tst_numerado (DOC, ITEM, NOME) VALUES (7, 1, NULL), (9, 1, 'X')");
        bool conflito = false, outroErro = false, depoisRecusado = false;
        try {
            db::UnidadeTrabalho unidade;
            Conexao c1 = suporte::conexao();
            const long long n = c1.proximoNumero("tst_numerado", "ITEM", "DOC = ?", {7});
            EXPECT_EQ(n, 2);
            {
                suporte::OutraEstacao outra([] {
                    Conexao c2 = suporte::conexao();
                    c2.executar("INSERT INTO tst_numerado (DOC, ITEM) VALUES (7, 2)");
                });
            }
            try {
                c1.executar(c.insercao, {n});
            } catch (const db::ConflitoBloqueio& e) {
                conflito = e.numeroTomado() && e.numero() == 1062;
            } catch (const ErroBanco& e) {
                outroErro = e.numero() == 1062;
            }
            if (conflito) {
                try {
                    c1.executar("INSERT INTO tst_numerado (DOC, ITEM) VALUES (7, 99)");
                } catch (const db::ConflitoBloqueio&) {
                    depoisRecusado = true;
                }
                EXPECT_THROW(unidade.commit(), db::ConflitoBloqueio);
            }
        } catch (const db::ConflitoBloqueio&) {
        }
        EXPECT_EQ(conflito, c.conflito);
        EXPECT_EQ(outroErro, !c.conflito);
        EXPECT_EQ(depoisRecusado, c.conflito) << "the unit goes on after a number taken";
        EXPECT_EQ(suporte::contar("tst_numerado", "DOC = 7 AND ITEM = 99"), 0);
    }
}

// An action whose drawn number another workstation's commit took meanwhile runs again, draws the
// next and saves once: the user sees no error.
TEST_F(Conflitos, AnActionWhoseNumberWasTakenRunsAgainWithTheNext)
{
    suporte::executar("CREATE TABLE IF NOT EXISTS tst_numerado (DOC INT NOT NULL, ITEM INT NOT NULL, NOME VARCHAR(20), "
                      "UNIQUE KEY UQ_ITEM (DOC, ITEM), UNIQUE KEY UQ_NOME (NOME))");
    suporte::executar("DELETE FROM tst_numerado");
    TelaConflito& t = tela<TelaConflito>();
    std::vector<long long> sorteados;
    t.corpo = [&] {
        db::UnidadeTrabalho unidade;
        Conexao c = suporte::conexao();
        const long long n = c.proximoNumero("tst_numerado", "ITEM", "DOC = ?", {7});
        sorteados.push_back(n);
        if (sorteados.size() == 1) {
            suporte::OutraEstacao outra([n] {
                Conexao c2 = suporte::conexao();
                c2.executar("INSERT INTO tst_numerado (DOC, ITEM, NOME) VALUES (7, ?, 'OUTRA')", {n});
            });
        }
        c.executar("INSERT INTO tst_numerado (DOC, ITEM, NOME) VALUES (7, ?, 'ESTA')", {n});
        unidade.commit();
    };
    testing::internal::CaptureStderr();
    suporte::clicar(t, "BtSalvar");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sorteados, (std::vector<long long>{1, 2}));
    EXPECT_EQ(suporte::contar("tst_numerado", "DOC = 7"), 2);
    EXPECT_EQ(suporte::consultar("SELECT ITEM FROM tst_numerado WHERE NOME = 'ESTA'").campo(0).inteiro(), 2);
}

// A lock taken inside a unit of work, and a check certified there, is a row the unit writes:
// another session's write of that row waits for the unit's end (a cluster refuses the later of two
// such commits on two nodes); the named lock goes with the unit, and a check takes none.
TEST_F(Conflitos, ALockOrACheckInsideAUnitIsARowTheUnitWrites)
{
    sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 2);
    db::liberarTudo();
    const auto vezes = [] {
        return suporte::consultar("SELECT COALESCE(MAX(VEZES), 0) FROM TALVEXO_TRAVA WHERE CHAVE = 'tst.chave'")
            .campo(0)
            .inteiro();
    };
    struct Caso {
        const char* nome;
        std::function<void(const Conexao&)> tomar;
    };
    const Caso casos[] = {
        {"a lock", [](const Conexao& c) { c.bloquear(QStringLiteral("TST.CHAVE")); }},
        {"a check", [](const Conexao& c) { c.certificar(QStringLiteral("TST.CHAVE")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const long long antes = vezes();
        std::atomic<int> resultadoOutra{0};  // 1 written, 2 its lock wait ran out
        {
            db::UnidadeTrabalho unidade;
            Conexao c = suporte::conexao();
            caso.tomar(c);
            std::thread outra([&] {
                try {
                    Conexao o = suporte::conexao();
                    // no named lock: the row alone, as another node's session meets it
                    o.executar("UPDATE TALVEXO_TRAVA SET VEZES = VEZES WHERE CHAVE = 'tst.chave'");
                    resultadoOutra = 1;
                } catch (const db::ConflitoBloqueio&) {
                    resultadoOutra = 2;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
                db::liberarTudo();
            });
            outra.join();
            unidade.commit();
        }
        EXPECT_EQ(resultadoOutra.load(), 2) << "the row was not held by the unit";
        EXPECT_EQ(vezes(), antes + 1) << "each take changes the row";
        Conexao c = suporte::conexao();
        EXPECT_FALSE(c.bloqueadoPorOutra(QStringLiteral("TST.CHAVE")));
        // outside a unit a check writes nothing
        c.certificar(QStringLiteral("TST.CHAVE"));
        EXPECT_EQ(vezes(), antes + 1);
        c.fechar();
    }
    db::liberarTudo();
}

}  // namespace
