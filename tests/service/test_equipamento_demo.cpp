// The equipment type a unit's screens show beside its product: its code and its name in the
// product register's equipment types, never a bare code; and the demo's two equipment registers
// (the product register's and the defect register's) give one code one name.

#include "support/suporte.h"

#include "service/bench/bancada_dados.h"
#include "service/budget/orcamento_tecnico.h"
#include "service/intake/ficha_entrada.h"
#include "service/orders/consulta_os_leitura.h"
#include "service/supervisor/mesa_supervisor.h"

using namespace suporte;

namespace {

class EquipamentoDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
    }
};

TEST_F(EquipamentoDemo, EachReaderOfAUnitShowsItsEquipmentTypeByCodeAndName)
{
    const struct {
        long long os;
        QString equipamento;
    } unidades[] = {
        {88004, QStringLiteral("7-PLACA ELETRONICA")},  // the demo's board
        {59301, QStringLiteral("5-NOTEBOOK")},          // and its notebook
    };
    for (const auto& u : unidades) {
        SCOPED_TRACE(u.os);
        EXPECT_EQ(service::LER_OS_BANCADA(u.os)->EQP, u.equipamento);
        EXPECT_EQ(service::LER_OS_MESA(u.os)->EQP, u.equipamento);
        EXPECT_EQ(service::ficha::LER_OS_FICHA_ENTRADA(u.os)->EQP, u.equipamento);
        EXPECT_EQ(service::LER_OS_ORCAMENTO(u.os)->EQP, u.equipamento);
        EXPECT_EQ(service::consulta::CARREGAR_OS_CONSULTA(u.os)["EQP"].texto(), u.equipamento);
    }
    // a code the register lacks shows alone; no code, nothing
    executar("UPDATE sis_produto_servico SET EQP = 99 WHERE CODPROD = 88010");
    EXPECT_EQ(service::LER_OS_BANCADA(88004)->EQP, QStringLiteral("99"));
    executar("UPDATE sis_produto_servico SET EQP = NULL WHERE CODPROD = 88010");
    EXPECT_FALSE(service::LER_OS_BANCADA(88004)->EQP.has_value());
}

TEST_F(EquipamentoDemo, TheTwoEquipmentRegistersGiveOneCodeOneNameAndEveryProductsTypeIsRegistered)
{
    const auto quantos = [](const QString& sql) { return consultar(sql)["N"].inteiro(); };
    // a code of either register with another name, or missing, in the other
    EXPECT_EQ(quantos(QStringLiteral("SELECT COUNT(*) AS N FROM osztr_equipamento O WHERE NOT EXISTS (SELECT 1 FROM "
                                     "sis_produto_servico_eqp S WHERE S.EQP = O.EQP AND S.NOME_EQP = O.NOME_EQP)")),
              0);
    EXPECT_EQ(quantos(QStringLiteral("SELECT COUNT(*) AS N FROM sis_produto_servico_eqp S WHERE S.EQP < 7900 AND NOT "
                                     "EXISTS (SELECT 1 FROM osztr_equipamento O WHERE O.EQP = S.EQP AND O.NOME_EQP = "
                                     "S.NOME_EQP)")),
              0);
    // every product's type, and every defect's, library model's and document's, is a registered one
    for (const char* tabela : {"sis_produto_servico", "os_defeito", "OS_PRODUTO", "doctecnico", "estoque_fabr_eqpto"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(quantos(QStringLiteral("SELECT COUNT(*) AS N FROM %1 T WHERE T.EQP IS NOT NULL AND NOT EXISTS "
                                         "(SELECT 1 FROM sis_produto_servico_eqp S WHERE S.EQP = T.EQP)")
                              .arg(QString::fromLatin1(tabela))),
                  0);
    }
}

}  // namespace
