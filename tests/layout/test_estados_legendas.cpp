// Captions the screen walk cannot reach: frames a screen only shows once a search mode is chosen or
// a record is loaded, with the longest texts those states put in them. Each state is the screen's
// own frames and pages brought forward as the state shows them; each passes the layout check.

#include "areas.h"
#include "respostas.h"
#include "verificacao.h"

#include "support/suporte.h"

#include "platform/globais.h"

#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "service/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/KORVANTE_FRMORCA_TECNICO.h"

#include <QApplication>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class EstadosLegendas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        layout::telasDaArea(QStringLiteral("service"));  // every area's screens registered, as the program does
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        ui::definirProvedorMensagens(&respostas_);
    }

    template <class T> T& abrir(const char* nome)
    {
        auto& t = static_cast<T&>(Registro::telaPorNome(QString::fromLatin1(nome)));
        t.show();
        QApplication::processEvents();
        return t;
    }

    void verificar(QWidget& t, const char* tela, const QString& estado)
    {
        QApplication::processEvents();
        for (const layout::Achado& a : layout::verificarJanela(t, QString::fromLatin1(tela), estado))
            ADD_FAILURE() << a.chave().toStdString() << " -- " << a.detalhe.toStdString() << " (" << a.estado.toStdString()
                          << ")";
    }

    layout::RespostasCautelosas respostas_;
};

TEST_F(EstadosLegendas, TheStockLookupsSearchByNameAndItsChosenItemFit)
{
    auto& t = abrir<service::KORVANTE_FRMACESSO_ESTOQUE>("KORVANTE_FRMACESSO_ESTOQUE");
    // the search by name: its box, options and "LIMPAR PESQUISA"
    t.TABGERAL->setTabVisible(service::TelaAcessoPecas::ABA_PESQUISA, true);
    t.TABGERAL->setTab(service::TelaAcessoPecas::ABA_PESQUISA);
    t.FRAPESQUISAR->show();
    t.FRAGRID->show();
    verificar(t, "KORVANTE_FRMACESSO_ESTOQUE", QStringLiteral("pesquisa por nome"));
    // the chosen item: its counters and what may still be requested
    t.TABGERAL->setTabVisible(service::TelaAcessoPecas::ABA_PEDIDO, true);
    t.FRAPEDIDO->show();
    t.FRAPOSICAOESTOQUE->show();
    t.TABGERAL->setTab(service::TelaAcessoPecas::ABA_PEDIDO);
    verificar(t, "KORVANTE_FRMACESSO_ESTOQUE", QStringLiteral("SEL"));
    Registro::descarregarTudo();
}

TEST_F(EstadosLegendas, TheTechnicalBudgetsStageStripFits)
{
    // the strip a loaded order shows over the pages
    auto& t = abrir<service::KORVANTE_FRMORCA_TECNICO>("KORVANTE_FRMORCA_TECNICO");
    t.FRAOPCAO->hide();
    t.FRAMOSTRA->show();
    verificar(t, "KORVANTE_FRMORCA_TECNICO", QStringLiteral("SEL"));
    Registro::descarregarTudo();
}

TEST_F(EstadosLegendas, ThePurchaseRequestListFitsWhereTheSupervisorAndTheConclusionPlaceIt)
{
    // the supervisor's analysis, as the SERVIÇO menu opens the request screen
    G_CONTEXTO = QStringLiteral("SCPRA");
    auto& t = abrir<purchasing::COMPRA_FRMSOLICITACOMPRA>("COMPRA_FRMSOLICITACOMPRA");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ANALISAR SOLICITAÇÃO DE COMPRA"));
    ASSERT_EQ(t.LBLPROCESSO->text(), "SUPERVISOR");
    ASSERT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
    verificar(t, "COMPRA_FRMSOLICITACOMPRA", QStringLiteral("SUPERVISOR"));
    // the conclusion of a request: its header and the list at the foot of its panel, each page
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    t.LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
    t.INICIAR_TELA();
    for (int pagina : {0, 7}) {
        ASSERT_TRUE(t.TABGERAL->TabVisible(pagina)) << pagina;
        t.TABGERAL->setTab(pagina);
        verificar(t, "COMPRA_FRMSOLICITACOMPRA", QStringLiteral("CONCLUIR, aba %1").arg(pagina));
    }
    ASSERT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
    Registro::descarregarTudo();
}

}  // namespace
