// The pending lists in the inquiry's shape: the grouped list's columns by grouping key, and the
// read-back of a key without product in those columns.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/relatorios_derec.h"

namespace oficina {
void carregarRelatoriosDerec();  // support/oficina_relderec.cpp
void carregarCadServico();       // support/oficina_cadservico.cpp
}  // namespace oficina

using namespace receiving;

namespace {

QStringList titulos(const std::vector<ColunaPendencia>& c)
{
    QStringList r;
    for (const ColunaPendencia& k : c) r << QString::fromUtf8(k.titulo);
    return r;
}

}  // namespace

TEST(GradeInquerito, AKeyWithoutProductHasItsOwnColumnsAndOneWithProductKeepsTheLayoutTable)
{
    struct Caso {
        const char* chave;
        QStringList titulos;
    };
    const QStringList PRODUTO{"ITEM", "QTDE", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE"};
    const std::vector<Caso> casos = {
        {"+RAZAO", {"ITEM", "QTDE", "UF", QStringLiteral("RAZÃO SOCIAL")}},
        {"+STATUS", {"ITEM", "QTDE", "STATUS DO PROCESSO"}},
        {"+RAZAO+STATUS", {"ITEM", "QTDE", "UF", QStringLiteral("RAZÃO SOCIAL"), "STATUS DO PROCESSO"}},
        {"+PRODUTO+STATUS", PRODUTO + QStringList{"STATUS DO PROCESSO"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(titulos(COLUNAS_ESTATISTICA(c.chave, false, ListaPendencias::Inquerito)), c.titulos) << c.chave;
    EXPECT_EQ(COLUNAS_ANALITICAS(false, ListaPendencias::Inquerito).size(), 28u);
}

class PendenciasInquerito : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregar();
        oficina::carregarRelatoriosDerec();
        oficina::carregarCadServico();
    }
};

TEST_F(PendenciasInquerito, TheGroupsByPartyAndStatusReadBackWithTheirStateAndStatusText)
{
    FiltroPendencia f;
    f.cREL = "46";
    Agrupamentos a;
    a.RAZAO = a.STATUS = true;
    ASSERT_EQ(GRAVAR_ZXTEMP_RELDEREC(f, a, "ESTACAO01"), 6);
    const Estatistica e = LER_ZXTEMP_RELDEREC("ESTACAO01", "TEMPO", "+RAZAO+STATUS", false, ListaPendencias::Inquerito);
    ASSERT_EQ(e.linhas.size(), 6u);
    // customer 7181: the item in repair, those at 400, the one whose order has no position
    EXPECT_EQ(e.linhas[0], (QStringList{"1", "1", "", "CLIENTE PENDENTE LTDA", oficina::textoStatus(200)}));
    EXPECT_EQ(e.linhas[1], (QStringList{"2", "2", "", "CLIENTE PENDENTE LTDA", oficina::textoStatus(400)}));
    EXPECT_EQ(e.linhas[2], (QStringList{"3", "1", "", "CLIENTE PENDENTE LTDA", ""}));
    EXPECT_EQ(e.linhas[5], (QStringList{"6", "2", "SP", "D'ORO SERVIÇOS LTDA", oficina::textoStatus(400)}));
    EXPECT_EQ(e.total, 8);
}
