// The demo installation's pending reports: the demo user chooses the receiving process and its
// inbound list, narrows it by the purchase order and finds the demo's pending items.

#include "telas_teste.h"

#include "receiving/DEREC_FRMRELATORIOS.h"
#include "receiving/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

#include <QSet>

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMRELATORIOS;
using telas_teste::coluna;
using telas_teste::escolherTexto;

namespace {

class TelaRelatoriosDerecDemo : public telas_teste::TesteDemo {};

}  // namespace

TEST_F(TelaRelatoriosDerecDemo, TheDemoPendingItemsCanBeSearched)
{
    auto& t = static_cast<DEREC_FRMRELATORIOS&>(Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    escolherTexto(t, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO"));
    EXPECT_EQ(t.CMBOPCAO->count(), 4);
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("TEMPO"));
    suporte::clicar(t, "BTPESQUISAR");
    const QStringList ordens = coluna(*t.GRIDDADOS, 1);
    for (const char* os : {"7181", "7182", "7183", "7186", "7187"}) EXPECT_TRUE(ordens.contains(os)) << os;

    suporte::escolherAba(t, "TABGERAL", 0);
    suporte::digitar(t, "TXTOCC", QStringLiteral("OC-7181"));
    suporte::sairDoCampo(t);
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7182"});
}

// The demo's repair list holds more than a page: its printout runs over three pages or more, each
// with its own page number in the footer.
TEST_F(TelaRelatoriosDerecDemo, TheDemoRepairListPrintsOverThreeNumberedPages)
{
    auto& t = static_cast<DEREC_FRMRELATORIOS&>(Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    escolherTexto(t, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO"));
    // report 45, the repair list
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA DE REPARO"));
    ASSERT_EQ(t.LBLcREL->text(), "45");
    suporte::clicar(t, "BTPESQUISAR");
    ASSERT_GT(t.GRIDDADOS->Rows(), 120);

    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    suporte::clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAREPARO");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& paginas = impressoras.ultimo().paginas;
    ASSERT_GE(paginas.size(), 3u);
    for (size_t p = 0; p < paginas.size(); ++p) {
        const QString numero = QStringLiteral("195:Pág .: %1 ").arg(p + 1);
        bool achado = false;
        for (int l = 0; l < paginas[p].linhas() && !achado; ++l) achado = paginas[p].texto(l).contains(numero);
        EXPECT_TRUE(achado) << "page " << p + 1;
    }
}

// The demo customer's pending items to leave, listed and then summed by product: the customer chosen
// for the list stays chosen when the summed form is taken (its grouping page comes to the front),
// so the groups (and the export made from them) are that customer's products alone.
TEST_F(TelaRelatoriosDerecDemo, TheSummedFormOfAListKeepsItsChosenCustomer)
{
    auto& t = static_cast<DEREC_FRMRELATORIOS&>(Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    escolherTexto(t, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO"));
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL SAIDA"));
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
    suporte::clicar(t, "BTPESQUISAR");
    const QStringList produtos = coluna(*t.GRIDDADOS, 2);
    ASSERT_FALSE(produtos.isEmpty());
    const QSet<QString> doCliente(produtos.begin(), produtos.end());
    EXPECT_TRUE(doCliente.contains(QStringLiteral("NB-100")));
    for (const QString& razao : coluna(*t.GRIDDADOS, 10)) EXPECT_EQ(razao, QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));

    suporte::escolherAba(t, "TABGERAL", 0);
    suporte::clicar(t, "OPTSINTETICO");
    EXPECT_EQ(t.TABGERAL->Tab(), 8);
    suporte::clicar(t, "CHKAGRP_PRODUTO");
    suporte::clicar(t, "BTPESQUISAR");
    const QStringList somados = coluna(*t.GRIDDADOS, 2);
    EXPECT_EQ(QSet<QString>(somados.begin(), somados.end()), doCliente) << "the groups are the customer's products alone";
    EXPECT_EQ(somados.size(), doCliente.size());
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Grupos").arg(doCliente.size()));
    // the customer is still the one shown as chosen
    suporte::escolherAba(t, "TABGERAL", 0);
    EXPECT_EQ(t.paineis.CMBRAZAOSOCIAL->text(), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
}

// The party and date frames of the first page carry this screen's captions: the search panels
// the receiving screens share show their own elsewhere.
TEST_F(TelaRelatoriosDerecDemo, ThePartyAndDateFramesCarryTheScreensCaptions)
{
    auto& t = static_cast<DEREC_FRMRELATORIOS&>(Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    escolherTexto(t, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO"));
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    ASSERT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    ASSERT_TRUE(t.visivel("FRADATAS"));
    EXPECT_EQ(t.paineis.FRARAZAOSOCIAL->title(), QStringLiteral("Razão Social"));
    EXPECT_EQ(t.paineis.FRADATAS->title(), QStringLiteral("Tempo"));
    EXPECT_EQ(t.paineis.FRAMOSTRARRS->title(), QStringLiteral("RAZAO SOCIAL SELECIONADA"));
}
