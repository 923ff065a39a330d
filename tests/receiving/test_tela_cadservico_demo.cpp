// The demo installation's pending-items inquiry: the demo user opens it from the service menu,
// lists the inbound pending items and groups them by customer.

#include "telas_teste.h"

#include <map>

#include "receiving/SIS_FRMCSTA_CADASTRO_SERVICO.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::SIS_FRMCSTA_CADASTRO_SERVICO;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaCadServicoDemo : public telas_teste::TesteDemo {};

}  // namespace

TEST_F(TelaCadServicoDemo, TheDemoPendingItemsCanBeListedAndGroupedByCustomer)
{
    suporte::clicar(tela<core::ABERTURA>(), "MNU_RELCADSERV");
    auto& t = static_cast<SIS_FRMCSTA_CADASTRO_SERVICO&>(Registro::telaPorNome("SIS_FRMCSTA_CADASTRO_SERVICO"));
    escolherTexto(t, "CMBSEL", QStringLiteral("D-PENDENCIA DE CLIENTE"));
    EXPECT_EQ(t.CMBOPCAO->count(), 4);
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("TEMPO"));
    suporte::clicar(t, "BTPESQUISAR");
    const QStringList ordens = coluna(*t.GRIDDADOS, 1);
    for (const char* os : {"7181", "7182", "7183", "7186", "7187", "7261", "7262"})
        EXPECT_TRUE(ordens.contains(os)) << os;
    EXPECT_TRUE(coluna(*t.GRIDDADOS, 18).contains("RMX -> 7261"));

    suporte::escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_PESQUISA);
    suporte::clicar(t, "OPTSINTETICO");
    suporte::clicar(t, "CHKAGRP_RAZAO");
    suporte::escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_PESQUISA);
    escolherTexto(t, "CMBORDENAR", QStringLiteral("TEMPO"));
    suporte::clicar(t, "BTPESQUISAR");
    // each customer once, with its UF and the sum of its pending lines' quantities: the shipping
    // demo customer's 33 units each counted, the unit of its refused protocol among them (a line
    // without a quantity or a key counted nothing)
    std::map<QString, std::pair<QString, QString>> grupos;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) {
        const QString nome = t.GRIDDADOS->TextMatrix(l, 3);
        EXPECT_FALSE(grupos.contains(nome)) << nome.toStdString();
        grupos[nome] = {t.GRIDDADOS->TextMatrix(l, 2), t.GRIDDADOS->TextMatrix(l, 1)};
    }
    EXPECT_EQ(grupos[QStringLiteral("D'ORO SERVIÇOS LTDA")], std::make_pair(QStringLiteral("SP"), QStringLiteral("2")));
    EXPECT_EQ(grupos[QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA")].second, "33");
}
