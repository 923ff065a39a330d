// The history and technician-time grids of a service order, on order 1002 of the workshop.

#include "grades_teste.h"

#include "services/grades_os.h"

#include "platform/globais.h"
#include "platform/grade.h"

#include <algorithm>

using namespace services;
using plataforma::ui::ModeloGrade;

namespace {

class GradesOs : public GradesTeste {
protected:
    // The work periods come in the order the server returns them: rows 1 … by their start.
    static std::vector<QStringList> periodos(const ModeloGrade& g)
    {
        std::vector<QStringList> linhas;
        for (int r = 1; r < g.Rows(); ++r) linhas.push_back(linha(g, r));
        std::sort(linhas.begin(), linhas.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
        return linhas;
    }
};

TEST_F(GradesOs, HistoryListsEachEntryOnceInEntryOrder)
{
    ModeloGrade g;
    g.setVisible(false);
    CARREGAR_GRADE_HISTORICO_OS(g, oficina::OS_MANUTENCAO);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.Cols(), 7);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(linha(g, 0), QStringList({"EMISSÃO", "HORA", "STATUS", "PRESTADOR DE SERVIÇO", "CTR", "STS", "PSE"}));
    EXPECT_EQ(linha(g, 1), QStringList({"02/12/2026", "08:00:00", "OS ABERTA", "TECNICO -TECNICO SETE", "",
                                        "10 - AGUARDANDO ANALISE", ""}));
    EXPECT_EQ(linha(g, 2), QStringList({"03/12/2026", "09:30:00", "EM MANUTENCAO", "AUDITOR -TECNICO OITO",
                                        "3 - TROCA DE COMPONENTE", "20 - EM REPARO", "9101 - REPARO EM BANCADA"}));
    // an earlier date with a later entry number comes later
    EXPECT_EQ(linha(g, 3), QStringList({"01/12/2026", "17:45:00", "EMBALADO", "EMBALADOR -TECNICO SETE", "", "", ""}));
    // a kind in lower case names nobody; a status code without a name row shows nothing
    EXPECT_EQ(linha(g, 4), QStringList({"04/12/2026", "11:00:00", "CONFERIDO", "", "", "", ""}));
}

TEST_F(GradesOs, HistoryNamesAndCodesWithoutTheirRows)
{
    // a user without a register row keeps the prefix; a code whose name is Null keeps " - "
    suporte::executar("UPDATE os_arquivo_servico_reldetalhe SET CUS = 55 WHERE NR_OS = 1002 AND ITEM = 1");
    suporte::executar("UPDATE osztr_solucaotecnica SET NOME_CTR = NULL WHERE CTR = '3'");
    ModeloGrade g;
    CARREGAR_GRADE_HISTORICO_OS(g, oficina::OS_MANUTENCAO);
    EXPECT_EQ(g.TextMatrix(1, 3), "TECNICO -");
    EXPECT_EQ(g.TextMatrix(2, 4), "3 - ");

    for (const long long nr : {0LL, -5LL, oficina::OS_PECAS}) {
        ModeloGrade vazia;
        CARREGAR_GRADE_HISTORICO_OS(vazia, nr);
        EXPECT_EQ(vazia.Rows(), 1) << nr;
        EXPECT_TRUE(vazia.Visible()) << nr;
    }
}

TEST_F(GradesOs, TechnicianTimeWithItsTotals)
{
    ModeloGrade g;
    CARREGAR_GRADE_TEMPO_TECNICO(g, oficina::OS_MANUTENCAO);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(g.Cols(), 5);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(linha(g, 0), QStringList({"TÉCNICO", "DATA HORA INICIO", "DATA HORA FIM", "TOTAL HORAS-MINUTO",
                                        "SPR-STATUS POSICAO REPARO"}));
    const std::vector<QStringList> esperados = {
        {"TECNICO SETE", "02/12/2026-08:00:00", "02/12/2026-08:59:00", "59  MINUTOS", "EM ANALISE"},
        {"TECNICO OITO", "03/12/2026-09:00:00", "03/12/2026-10:00:00", "1:00", "REPARADO"},
        {"TECNICO SETE", "04/12/2026-14:00:00", "", "", ""},  // still open
    };
    EXPECT_EQ(periodos(g), esperados);

    ModeloGrade vazia;
    CARREGAR_GRADE_TEMPO_TECNICO(vazia, oficina::OS_PECAS);
    EXPECT_EQ(vazia.Rows(), 1);
}

TEST_F(GradesOs, TechnicianTimeWithoutTechnicianOrTime)
{
    suporte::executar(
        "UPDATE os_arquivo_servico_relfichatecnica SET CF_TEC = 55, HR_FTEC = NULL, SPR = 9 "
        "WHERE NR_OS = 1002 AND TOT_HORA = 60");
    ModeloGrade g;
    CARREGAR_GRADE_TEMPO_TECNICO(g, oficina::OS_MANUTENCAO);
    EXPECT_EQ(periodos(g)[1], QStringList({"", "03/12/2026-09:00:00", "03/12/2026-", "1:00", ""}));
}

}  // namespace
