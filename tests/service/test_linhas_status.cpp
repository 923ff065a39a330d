// Every status a step of the benches and the supervisor desk can write has its status row in the
// demo installation: an active row of ztr_status with the queue (OUT_PSE) the order moves to.
// Without one the workflow row gets no process and the order leaves every queue.

#include "support/suporte.h"

#include "service/bench/bancada_status.h"
#include "service/supervisor/mesa_supervisor.h"

#include <set>

using namespace plataforma;
using namespace suporte;

namespace {

// The bench's decision swept over every value its rules compare with (and one they do not).
std::set<long long> statusDaBancada()
{
    // ("ENCERRAR PEDIDO" writes the parts request's status, not the order's)
    const QStringList acoes = {"INICIO",    "PARAR",         "AG.PECA",   "INCLUIR_OIP",
                               "ATUAOSOIP", "AJUSTARMASTER", "FINALIZAR", "SUPORTE"};
    const QStringList contas = {"1", "8", "10", "11", "16", "19", "20", "23", "25", "26", "37", "45", "99"};
    const QStringList status = {"201", "209", "211", "213", "214", "215", "216", "217",
                                "218", "219", "221", "229", "231", "234", "999"};
    const QStringList situacoes = {"12", "13", "14", "15", "19", "20", "21", "22", "34", "35", "99"};
    std::set<long long> r;
    service::EntradaStatusBancada e;
    for (const QString& acao : acoes)
        for (int cs = 1; cs <= 17; ++cs)
            for (const QString& ccsp : contas)
                for (const QString& sps : status) {
                    e = {};
                    e.PROCESSO = acao;
                    e.CS.ler(QString::number(cs));
                    e.CCSP.ler(ccsp);
                    e.SPS.ler(sps);
                    const bool finalizar = acao == QLatin1String("FINALIZAR");
                    for (const QString& sts : finalizar ? situacoes : QStringList{QString()})
                        for (const QString& spr : finalizar ? QStringList{"1", "2", "3"} : QStringList{QString()})
                            for (const QString& teste : {service::TESTE_CTRLEPF_OK, service::TESTE_CTRLEPF_REPROVADO})
                                for (const char* ctrlq : {"S", "N"})
                                    for (const char* item : {"DIVERGENTE", "OK"})
                                        for (bool stp : {false, true}) {
                                            e.STS.ler(sts);
                                            e.SPR.ler(spr);
                                            e.SITUACAO = teste;
                                            e.CTRLQ = QLatin1String(ctrlq);
                                            e.SIT_ITEM = QLatin1String(item);
                                            e.STP_VISIVEL = stp;
                                            if (const auto n = service::ATUALIZAR_STATUS_MERIDANO(e).SPS_NEW)
                                                r.insert(*n);
                                        }
                }
    return r;
}

// The statuses of `todos` that have no active status row with a queue (the closing statuses,
// 985 to 999, end the order's flow and need none; so do the scraps, 909 and 912, which end the
// unit's road in this program).
std::vector<long long> semLinha(const std::set<long long>& todos)
{
    std::vector<long long> r;
    for (long long sps : todos)
        if (contar("ztr_status",
                   "SPS = ? AND SIT_REG = 'E' AND (COALESCE(OUT_PSE, 0) <> 0 OR SPS BETWEEN 985 AND 999 OR "
                   "SPS IN (909, 912))",
                   {sps}) == 0)
            r.push_back(sps);
    return r;
}

QString lista(const std::vector<long long>& v)
{
    QStringList t;
    for (long long n : v) t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

class LinhasStatus : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
    }
    static std::set<long long> todos()
    {
        std::set<long long> r = statusDaBancada();
        for (long long n : service::STATUS_DA_MESA()) r.insert(n);
        return r;
    }
};

TEST_F(LinhasStatus, EveryStatusTheBenchAndTheDeskWriteHasItsRowAndQueue)
{
    const std::set<long long> escritos = todos();
    // the sweep reaches the rules' far corners: a desk confirmation, a bench finish, a support request
    for (long long n : {403LL, 909LL, 265LL, 425LL}) EXPECT_TRUE(escritos.count(n)) << n;
    const auto faltam = semLinha(escritos);
    EXPECT_TRUE(faltam.empty()) << "statuses without a status row: " << lista(faltam).toStdString();
}

TEST_F(LinhasStatus, ARemovedOrRetiredStatusRowIsReported)
{
    ASSERT_TRUE(semLinha(todos()).empty());
    executar("DELETE FROM ztr_status WHERE SPS = 403");                // removed
    executar("UPDATE ztr_status SET SIT_REG = 'X' WHERE SPS = 211");   // retired
    executar("UPDATE ztr_status SET OUT_PSE = NULL WHERE SPS = 232");  // without its queue
    EXPECT_EQ(semLinha(todos()), (std::vector<long long>{211, 232, 403}));
}

}  // namespace
