// The pending lists in the inquiry's shape: the grouped list's columns by grouping key, and the
// read-back of a key without product in those columns.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/relatorios_derec.h"

#include <map>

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

// The inquiry's RMX/RME cell: the internal transfer whose item names the item's order, the order
// kept there as text as the family's programs write it. A whole number is the order it reads, with
// leading zeros, a sign or blanks around it; a text that is no number, or Null, is no order. A
// shipment's item (an order number) comes first. Whatever text a writer stores, it is stored.
TEST_F(PendenciasInquerito, TheTransferOfAnItemsOrderIsTheOneWhoseTextReadsItsNumber)
{
    struct Caso {
        int RME;
        const char* texto;  // nullptr: Null
    };
    const std::vector<Caso> transferencias = {
        {901, "7181"}, {902, " 007186 "}, {903, "+7187"}, {904, "7182X"}, {905, nullptr}, {906, "7183"}};
    for (const Caso& c : transferencias)
        suporte::executar("INSERT INTO derec_rme_reldados (RME, ITEM, OS_UTIL, SIT_REG) VALUES (?, 1, ?, 'E')",
                          {c.RME, c.texto ? plataforma::Valor(c.texto) : plataforma::Valor()});
    suporte::executar("INSERT INTO derec_rmx_reldados (RMX, ITEM, OS_UTIL, SIT_REG) VALUES (950, 1, 7183, 'E')");

    FiltroPendencia f;
    f.cREL = "46";
    f.ordem = "TEMPO";
    std::map<QString, QStringList> celulas;  // each order's RMX/RME cells, one per row
    for (const QStringList& l : CARREGAR_PENDENCIAS_ANALITICAS(f, QDate(2024, 3, 15), ListaPendencias::Inquerito))
        celulas[l[1]] << l[18];
    const std::map<QString, QStringList> esperadas = {{"7181", {"RME -> 901"}},
                                                      {"7182", {""}},  // one line, no transfer
                                                      {"7183", {"RMX -> 950"}},
                                                      {"7186", {"RME -> 902"}},
                                                      {"7187", {"RME -> 903"}}};
    for (const auto& [ordem, esperada] : esperadas) EXPECT_EQ(celulas[ordem], esperada) << ordem.toStdString();

    for (const char* texto : {"99999999999999999999999", "ABC", "", "7181\n", "-0"})
        EXPECT_EQ(suporte::executar("UPDATE derec_rme_reldados SET OS_UTIL = ? WHERE RME = 905", {texto}), 1) << texto;
}
