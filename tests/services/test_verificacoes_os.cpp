// The small checks of a service order: a new internal control number, the checklist, and the
// control kind of an external repair after a recent return.

#include "support/oficina.h"
#include "support/suporte.h"

#include "services/verificacoes_os.h"

using namespace services;
using namespace plataforma::ui;

namespace {

const QString TAMANHO = QStringLiteral("FAVOR VERIFICAR O TAMANHO DO CTRL INTERNO NÃO ESTA CORRETO");
const QString CHECKLIST = QStringLiteral("FAVOR FAZER O PROCESSO DE CHECKLIST ,ITEM OBRIGATORIO PARA ESTE PARTNUMBER");

class VerificacoesOs : public oficina::Teste {
protected:
};

TEST_F(VerificacoesOs, NewInternalControlNumber)
{
    struct Caso {
        const char* numero;
        bool livre;
        const char* repetido;  // the number named by the message, when in use
    } casos[] = {
        {"P123456", true, nullptr},    {"0123456", true, nullptr},  // looked up as P123456
        {"P004719", true, nullptr},                                 // only a cancelled order carries it
        {"P004711", false, "P004711"}, {"0004711", false, "P004711"}, {"P12345", false, nullptr},  // six characters
        {"P1234567", false, nullptr},  {"1234567", false, nullptr},  // seven digits become P1234567: too long
        {"P12345a", false, nullptr},   {"", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        mensagens.limpar();
        if (!c.livre)
            mensagens.esperar(
                c.repetido ? QStringLiteral("CTRL INTERNO REPIDITO - %1- FAVOR VERIFICAR ").arg(c.repetido) : TAMANHO,
                c.repetido ? INFORMACAO : OK_SOMENTE, c.repetido ? QStringLiteral("Atenção !") : QString());
        EXPECT_EQ(VALIDAR_CTRL_INTERNO(QString::fromUtf8(c.numero)), c.livre);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
        EXPECT_TRUE(G_VER.isEmpty());
    }
}

TEST_F(VerificacoesOs, ChecklistMustBeDone)
{
    struct Caso {
        long long os;
        const char* chk;  // nullptr: as the workshop has it
        bool feito;
    } casos[] = {
        {1001, nullptr, true},                                             // "OK"
        {1002, nullptr, false},                                            // Null
        {1003, "ok", false},    {1004, "", false}, {1010, nullptr, true},  // no position record
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.os);
        if (c.chk) suporte::executar("UPDATE os_arquivo_posicao SET CHK = ? WHERE NR_OS = ?", {c.chk, c.os});
        mensagens.limpar();
        if (!c.feito) mensagens.esperar(CHECKLIST);
        EXPECT_EQ(VERIFICAR_CHECKLIST_OS(c.os), c.feito);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

TEST_F(VerificacoesOs, RecentReturnMakesTheKindAGuaranteeKind)
{
    // SN-A2 (order 1002): the newest live record came back 89 days ago (stored first)
    suporte::executar(
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, DT_NFR, SIT_REG) VALUES "
        "(30, 1002, '2026-09-19', 'E'), (20, 1002, '2025-01-01', 'E'), (10, 1002, NULL, 'E')");
    // SN-A3: 90 days; SN-A4: the newest has no return date, an older one a recent date;
    // SN-A5: the newest is cancelled
    suporte::executar(
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, DT_NFR, SIT_REG) VALUES "
        "(40, 1003, '2026-09-18', 'E'), (50, 1004, '2026-12-01', 'E'), (51, 1004, NULL, 'E'), "
        "(60, 1005, '2026-01-01', 'E'), (61, 1005, '2026-12-16', 'X')");
    struct Caso {
        const char* tipo;
        const char* serie;
        const char* resposta;
    } casos[] = {
        {"TERZ", "SN-A2", "GTER"}, {"RMA", "SN-A2", "GRMA"},  {"GTER", "SN-A2", "GTER"}, {"terz", "SN-A2", "terz"},
        {"TERZ", "SN-A3", "TERZ"}, {"TERZ", "SN-A4", "TERZ"}, {"RMA", "SN-A5", "RMA"},   {"TERZ", "SN-A9", "TERZ"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.serie);
        EXPECT_EQ(DEFINIR_TIPO_CTRLS_SERIE(QString::fromUtf8(c.tipo), QString::fromUtf8(c.serie)),
                  QString::fromUtf8(c.resposta));
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

}  // namespace
