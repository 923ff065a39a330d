// Captions the screen walk cannot reach: frames a screen only shows once a search mode is chosen or
// a record is loaded, with the longest texts those states put in them. Each state is the screen's
// own frames and pages brought forward as the state shows them; each passes the layout check.

#include "achados.h"
#include "areas.h"
#include "respostas.h"
#include "verificacao.h"

#include "support/suporte.h"

#include "platform/globais.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "fiscal_detail/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "receiving/DEREC_FRMETIQUETA_DEREC.h"
#include "receiving/DEREC_FRMPSS_RMR_CMER.h"
#include "registers/partnumber/ESTOQUE_FRMCADASTRO_PARTN.h"
#include "registers/registry/SIS_FRMCSTRELEST_CADASTRO_SERVICO.h"
#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "core/sessao.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/parts/KORVANTE_FRMCMER_PECASERVICO.h"

#include <QApplication>

#include <set>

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
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        ui::definirProvedorMensagens(&respostas_);
    }

    template <class T>
    T& abrir(const char* nome)
    {
        auto& t = static_cast<T&>(Registro::telaPorNome(QString::fromLatin1(nome)));
        t.show();
        QApplication::processEvents();
        return t;
    }

    void verificar(QWidget& t, const char* tela, const QString& estado)
    {
        QApplication::processEvents();
        for (const layout::Achado& a : layout::verificarJanela(t, QString::fromLatin1(tela), estado)) {
            if (layout::permitidoEmAlgumaArea(a)) {
                std::printf("allowed: %s -- %s (%s)\n", a.chave().toUtf8().constData(), a.detalhe.toUtf8().constData(),
                            a.estado.toUtf8().constData());
                continue;
            }
            ADD_FAILURE() << a.chave().toStdString() << " -- " << a.detalhe.toStdString() << " ("
                          << a.estado.toStdString() << ")";
        }
    }

    // The state as it stands, then each page of every tab strip shown in turn, strips within a
    // page brought forward too.
    void verificarPaginas(QWidget& t, const char* tela, const QString& estado)
    {
        verificar(t, tela, estado);
        std::set<QObject*> vistas;
        layout::percorrerAbas(
            t, estado, vistas,
            [](QWidget& abas, int pagina, const QString&) {
                static_cast<Abas&>(abas).setTab(pagina);
                return true;
            },
            [](QWidget& abas, int pagina) { static_cast<Abas&>(abas).setTab(pagina); },
            [&](const QString& aqui) { verificar(t, tela, aqui); });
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

// The part-number rule register shows its rule panel only once a new rule is said to have rules:
// its three captions whole.
TEST_F(EstadosLegendas, ThePartNumberRulesPanelFits)
{
    auto& t = abrir<registers::ESTOQUE_FRMCADASTRO_PARTN>("ESTOQUE_FRMCADASTRO_PARTN");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("IPN01-INCLUIR PARTN"));
    suporte::clicar(t, QStringLiteral("OPTREGRA_SIM"));
    ASSERT_TRUE(t.visivel(QStringLiteral("FRAREGRAS")));
    verificar(t, "ESTOQUE_FRMCADASTRO_PARTN", QStringLiteral("regras"));
    Registro::descarregarTudo();
}

// The service-order maintenance shows its number entry only once a process is chosen, and its
// order and reversal pages once an order is loaded.
// The service register's report shows its filter pages only once a report is chosen; its product
// panel is laid out in the search column, its chosen product in the largest font of each length
// the panel gives a name and a part number.
TEST_F(EstadosLegendas, TheServiceRegistryReportsFiltersAndChosenProductFit)
{
    G_CONTEXTO = QStringLiteral("REL");
    auto& t = abrir<registers::SIS_FRMCSTRELEST_CADASTRO_SERVICO>("SIS_FRMCSTRELEST_CADASTRO_SERVICO");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("RCS01-RELATORIO CADASTRO SERVIÇO"));
    suporte::escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("CADASTRO DE PRODUTOS SERVIÇO"));
    ASSERT_EQ(t.LBLPROCESSO->text(), "RELATORIO");
    verificarPaginas(t, "SIS_FRMCSTRELEST_CADASTRO_SERVICO", QStringLiteral("RELATORIO"));
    for (const char* modo : {"OPTBUSCA_NOME", "OPTBUSCA_PNCLIENTE", "OPTBUSCA_CODIGO"}) {
        suporte::clicar(t, QString::fromLatin1(modo));
        verificar(t, "SIS_FRMCSTRELEST_CADASTRO_SERVICO", QStringLiteral("painel, %1").arg(QLatin1String(modo)));
    }
    suporte::clicar(t, QStringLiteral("OPTTIPO_SERVICO"));
    suporte::digitar(t, QStringLiteral("TXTCODPECA"), QStringLiteral("50000"));
    suporte::teclar(t, QStringLiteral("TXTCODPECA"), 13);
    ASSERT_TRUE(t.painel.escolhido());
    // the longest name and part number each font size takes
    for (const auto& [nome, pn] : {std::pair{QStringLiteral("NOTEBOOK A"), QStringLiteral("A100-MB-")},
                                   std::pair{QStringLiteral("NOTEBOOK ALFA A100 P"), QStringLiteral("A100-MB-0123")},
                                   std::pair{QStringLiteral("NOTEBOOK ALFA A100 PLACA MAE X"),
                                             QStringLiteral("A100-MB-0123-4567-8901-2345-67")}}) {
        t.painel.mostrarNome(nome);
        t.painel.mostrarPn(pn);
        verificar(t, "SIS_FRMCSTRELEST_CADASTRO_SERVICO",
                  QStringLiteral("produto escolhido, nome de %1, PN de %2").arg(nome.size()).arg(pn.size()));
    }
    Registro::descarregarTudo();
}

TEST_F(EstadosLegendas, TheServiceOrderMaintenancesNumberEntryAndOrderFit)
{
    G_CONTEXTO = QStringLiteral("ESTORNAR");
    auto& t = abrir<service::KORVANTE_FRMCMER_SERVICO>("KORVANTE_FRMCMER_SERVICO");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("E01-ESTORNAR LANÇAMENTO TECNICO"));
    verificar(t, "KORVANTE_FRMCMER_SERVICO", QStringLiteral("E01 escolhido"));
    suporte::digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("39561"));
    suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(t.LBLOS->text(), "39561");
    verificarPaginas(t, "KORVANTE_FRMCMER_SERVICO", QStringLiteral("OS 39561"));
}

TEST_F(EstadosLegendas, ThePartsOrderMaintenancesPickedItemAndItsStockDetailFit)
{
    // the demo user's parts sale being changed, its item picked and the part's stock detail shown
    G_CONTEXTO = QStringLiteral("TECNICO");
    auto& t = abrir<service::KORVANTE_FRMCMER_PECASERVICO>("KORVANTE_FRMCMER_PECASERVICO_TECNICO");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("M09-VENDA REPARO"));
    suporte::clicar(t, QStringLiteral("BTPESQUISAR"));
    ASSERT_GE(t.GRIDDADOS->Rows(), 2);
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    suporte::clicar(t, QStringLiteral("BtAlterar"));
    verificarPaginas(t, "KORVANTE_FRMCMER_PECASERVICO_TECNICO", QStringLiteral("ALTERAR"));
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 2);
    suporte::clicar(t, QStringLiteral("LBLMESTOQUE"));
    ASSERT_TRUE(t.FRAESTOQUE->isVisibleTo(&t));
    verificar(t, "KORVANTE_FRMCMER_PECASERVICO_TECNICO", QStringLiteral("item escolhido, ESTQ.DET"));
    // the way back from the picked item, and from its change: the help names only the buttons
    // each state leaves
    suporte::clicar(t, QStringLiteral("BTANULAR"));
    verificar(t, "KORVANTE_FRMCMER_PECASERVICO_TECNICO", QStringLiteral("item deixado"));
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 2);
    suporte::clicar(t, QStringLiteral("BTALTERARITEM"));
    verificar(t, "KORVANTE_FRMCMER_PECASERVICO_TECNICO", QStringLiteral("item em alteração"));
    suporte::clicar(t, QStringLiteral("BTANULAR"));
    verificar(t, "KORVANTE_FRMCMER_PECASERVICO_TECNICO", QStringLiteral("alteração do item deixada"));
}

// The label screen's loose labels of a looked-up NF-e (the demo's 1234): typed, confirmed, and
// printed.
TEST_F(EstadosLegendas, TheLabelScreensLooseLabelsFitOnceConfirmedAndPrinted)
{
    auto& t = abrir<receiving::DEREC_FRMETIQUETA_DEREC>("DEREC_FRMETIQUETA_DEREC");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ET04-ETIQUETA NF AVULSA"));
    suporte::digitar(t, QStringLiteral("TXTNR_DF"), QStringLiteral("1234"));
    suporte::clicar(t, QStringLiteral("BTPESQUISA_NF"));
    ASSERT_EQ(t.TXTQTDEVOL->text(), "3");
    suporte::digitar(t, QStringLiteral("TXTPN_CLIENTE"), QStringLiteral("PN-9"));
    suporte::clicar(t, QStringLiteral("BTCONFIRMAR"));
    ASSERT_TRUE(t.visivel(QStringLiteral("BTETIQUETA_NFAVULSA")));
    verificarPaginas(t, "DEREC_FRMETIQUETA_DEREC", QStringLiteral("ET04 confirmado"));
    suporte::clicar(t, QStringLiteral("BTETIQUETA_NFAVULSA"));
    verificar(t, "DEREC_FRMETIQUETA_DEREC", QStringLiteral("ET04 impresso"));
    Registro::descarregarTudo();
}

TEST_F(EstadosLegendas, TheTechniciansPartsReturnFitsOnceAnItemIsReturned)
{
    // the demo user's part of a service order returned: the return's items, the parts still
    // returnable and the help line of that state, the longest of the screen
    auto& t = abrir<service::KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO>("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("DEVOLVER PEÇA OSVDA"));
    suporte::digitar(t, QStringLiteral("TXTOBSESRVACAO"), QStringLiteral("SOBRA DA BANCADA"));
    suporte::clicar(t, QStringLiteral("BtSalvar"));
    ASSERT_GE(t.GRIDDEVOLUCAO->Rows(), 2);
    suporte::clicarGrade(t, QStringLiteral("GRIDDEVOLUCAO"), 1, 3);
    suporte::digitar(t, QStringLiteral("TXTQTDE"), QStringLiteral("1"));
    suporte::clicar(t, QStringLiteral("BTCONFIRMAR"));
    ASSERT_EQ(t.LBLPROCESSO->text(), "ADICIONAR");
    verificarPaginas(t, "KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO", QStringLiteral("ADICIONAR"));
    Registro::descarregarTudo();
}

// The goods-in ticket shows its stage strip and the unit's pages once an order is loaded: each demo
// unit under each process the ticket offers, every page brought forward.
TEST_F(EstadosLegendas, TheGoodsInTicketsStageStripAndPagesFitWithAnOrderLoaded)
{
    const char* tela = "DEREC_FRMFICHA_ENTRADA";
    int vistos = 0;
    for (int processo = 0;; ++processo) {
        auto& t = abrir<Form>(tela);
        auto* sel = t.controleComo<Combo>(QStringLiteral("CMBSEL"));
        if (processo >= sel->count()) break;
        const QString nomeProcesso = sel->itemText(processo);
        for (const char* numero : {"593001", "593002"}) {
            if (!t.controleComo<Combo>(QStringLiteral("CMBSEL"))->isEnabled()) suporte::clicar(t, QStringLiteral("BTCANCELAR"));
            suporte::escolher(t, QStringLiteral("CMBSEL"), processo);
            if (!t.controleComo<CaixaTexto>(QStringLiteral("TXTNUMERO"))->isVisibleTo(&t)) continue;
            suporte::digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(numero));
            suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
            if (!t.findChild<QWidget*>(QStringLiteral("FRAMOSTRA"))->isVisibleTo(&t)) continue;
            verificarPaginas(t, tela, QStringLiteral("%1, OS %2").arg(nomeProcesso, QLatin1String(numero)));
            ++vistos;
        }
        Registro::descarregarTudo();
    }
    Registro::descarregarTudo();
    EXPECT_GT(vistos, 0) << "no process showed a demo order with its stage strip";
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

// The budget screens with a demo unit loaded at each status of the budget road, as the bench and
// the supervisor desk open them: every page, the order page among them, brought forward.
TEST_F(EstadosLegendas, TheBudgetScreensPagesFitWithEachDemoUnitLoaded)
{
    const struct {
        const char* menu;
        const char* bancada;
        const char* tela;
        std::vector<const char*> unidades;
    } telasOrcamento[] = {{"MNU_TECNICO",
                           "KORVANTE_FRMTECNICO",
                           "KORVANTE_FRMORCA_TECNICO",
                           {"P882030", "P882100", "P882130", "P882200", "P882230", "P882300"}},
                          {"MNU_SUPERVISOR_TECNICO",
                           "KORVANTE_FRMSTECNICO",
                           "KORVANTE_FRMORCA_SUPERVISORTEC",
                           {"P882610", "P882620"}}};
    for (const auto& c : telasOrcamento) {
        SCOPED_TRACE(c.tela);
        int vistos = 0;
        for (const char* ctrl : c.unidades) {
            suporte::clicar(Registro::telaPorNome(QStringLiteral("ABERTURA")), QString::fromLatin1(c.menu));
            suporte::clicar(Registro::telaPorNome(QString::fromLatin1(c.bancada)), QStringLiteral("BTORCA"));
            Form* o = Registro::porNome(QString::fromLatin1(c.tela));
            ASSERT_TRUE(o && o->carregada());
            o->show();
            suporte::digitar(*o, QStringLiteral("TXTNUMERO"), QString::fromLatin1(ctrl));
            suporte::teclar(*o, QStringLiteral("TXTNUMERO"), 13);
            if (o->carregada() && o->legenda(QStringLiteral("LBLPROCESSO")) != QLatin1String("INICIAR")) {
                // the pages the unit's steps bring forward (the technician's after a button), each in
                // turn, the order page first
                auto* abas = o->controleComo<Abas>(QStringLiteral("TABGERAL"));
                abas->show();
                for (int i = 0; i < abas->count(); ++i) abas->setTabVisible(i, true);
                abas->setTab(0);
                verificarPaginas(*o, c.tela, QStringLiteral("%1 (%2)").arg(QLatin1String(ctrl), o->legenda(QStringLiteral("LBLPROCESSO"))));
                ++vistos;
            }
            Registro::descarregarTudo();
            suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                     QStringLiteral("DEMO01"));
        }
        EXPECT_GT(vistos, 0) << "no demo unit loaded";
    }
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

// The dispatch screen as the external-repair screen's "Enviar" opens it (the walk opens it without
// that context, in its maintenance): the outsourcing's and the RMA's search pages, with the list
// and order presets the step writes, the dispatch step with a unit marked, before and after the
// supplier is chosen, and the maintenance's reversal of a dispatch, its confirmation ticked.
TEST_F(EstadosLegendas, TheDispatchsSearchAndDispatchPagesFit)
{
    const char* tela = "CTRLEPROD_FRMCTRLEPF_ENVIO";
    for (const char* botao : {"BTTERCZ", "BTRMA"}) {
        G_CONTEXTO = QStringLiteral("ENVIO");
        auto& t = abrir<Form>(tela);
        suporte::clicar(t, QString::fromLatin1(botao));
        ASSERT_EQ(t.legenda(QStringLiteral("LBLPROCESSO")), botao == QLatin1String("BTTERCZ") ? "INFORMAR" : "RMA");
        verificarPaginas(t, tela, QString::fromLatin1(botao));
        // a product found by its customer part number, shown in place of the search: the longest
        // name and part number each type size is given for
        const struct {
            int codprod;
            const char* nome;
            const char* pn;
        } produtos[] = {
            {88991, "PLACA MAE1", "PN-12345"},
            {88992, "PLACA MAE DE SERVICO", "PN-123456789"},
            {88993, "PLACA CONTROLADORA DE POTENCIA", "PN-1234567890-1234567890-12345"},
            {88994, "PLACA CONTROLADORA DE POTENCIAS", "PN-DEMO-2"},
        };
        for (const auto& p : produtos) {
            suporte::executar("INSERT IGNORE INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, NOME_PROD, TC, SIT_REG) "
                              "VALUES (?, ?, ?, ?, 'S', 'E')",
                              {p.codprod, QStringLiteral("C%1").arg(p.codprod), QString::fromLatin1(p.nome),
                               QString::fromLatin1(p.nome)});
            suporte::executar("INSERT IGNORE INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (?, ?, 'E')",
                              {p.codprod, QString::fromLatin1(p.pn)});
            suporte::escolherAba(t, QStringLiteral("TABGERAL"), 0);
            if (t.controle(QStringLiteral("FRAPRODUTO_SELECIONADO"))->isVisibleTo(&t))
                suporte::clicar(t, QStringLiteral("BTAPAGADOR"));
            suporte::clicar(t, QStringLiteral("OPTBUSCA_PNCLIENTE"));
            suporte::digitar(t, QStringLiteral("TXTPNCLIENTE"), QString::fromLatin1(p.pn));
            suporte::teclar(t, QStringLiteral("TXTPNCLIENTE"), 13);
            ASSERT_TRUE(t.controle(QStringLiteral("FRAPRODUTO_SELECIONADO"))->isVisibleTo(&t)) << p.pn;
            verificar(t, tela, QStringLiteral("%1, produto %2").arg(QLatin1String(botao), QLatin1String(p.nome)));
        }
        Registro::descarregarTudo();
    }
    G_CONTEXTO = QStringLiteral("ENVIO");
    auto& t = abrir<Form>(tela);
    suporte::clicar(t, QStringLiteral("BTTERCZ"));
    suporte::escolherAba(t, QStringLiteral("TABGERAL"), 0);
    suporte::escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    ASSERT_GE(t.controleComo<Grade>(QStringLiteral("GRIDDADOS"))->Rows(), 2);
    suporte::escolherAba(t, QStringLiteral("TABGERAL"), 1);
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    suporte::clicar(t, QStringLiteral("BTENVIAR"));
    ASSERT_EQ(t.legenda(QStringLiteral("LBLPROCESSO")), "ENVIAR");
    verificarPaginas(t, tela, QStringLiteral("ENVIAR"));
    // the supplier chosen: its freight defaults and the transport page
    auto* fornecedores = t.controleComo<Combo>(QStringLiteral("CMBFORNECEDOR"));
    ASSERT_GT(fornecedores->count(), 0);
    suporte::escolher(t, QStringLiteral("CMBFORNECEDOR"), 0);
    verificarPaginas(t, tela, QStringLiteral("ENVIAR, fornecedor escolhido"));
    Registro::descarregarTudo();

    // the maintenance's reversal of the demo's dispatch 8990, found by its order 88936, ticked
    G_CONTEXTO = QStringLiteral("ENVIO");
    auto& m = abrir<Form>(tela);
    menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("MNU_CTRLSAIDA_ESTORNO"));
    suporte::clicarFundo(m, 2);
    suporte::escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("9657-ESTORNO ENVIO"));
    suporte::digitar(m, QStringLiteral("TXTNUMERO"), QStringLiteral("88936"));
    suporte::teclar(m, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(m.legenda(QStringLiteral("LBLPROCESSO")), "SEL");
    verificarPaginas(m, tela, QStringLiteral("9657, envio 8990"));
    suporte::clicar(m, QStringLiteral("CHKESTORNO"));
    verificar(m, tela, QStringLiteral("9657, envio 8990, CHKESTORNO"));
    Registro::descarregarTudo();
}

// The external-repair screen shows a record's pages and steps only with a unit found: each demo
// unit of the workflow under the maintenance process, and each step its buttons offer there.
TEST_F(EstadosLegendas, TheExternalRepairStepsFitWithEachDemoUnit)
{
    const char* tela = "CTRLEPROD_FRMCTRLEPF";
    const struct {
        const char* unidade;
        const char* botao;
    } casos[] = {
        {"P889610", "BTPOSICAOREP"}, {"P889620", "BtOrcamento"}, {"P889630", "BTAPROVAR"},
        {"P889630", "BtReprov"},     {"P889640", "BTPOSICAOFOR"},
    };
    for (const auto& c : casos) {
        G_CONTEXTO.clear();
        auto& t = abrir<Form>(tela);
        suporte::clicar(t, QStringLiteral("BTMANUTENÇÃO"));
        suporte::digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(c.unidade));
        suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(t.legenda(QStringLiteral("LBLPROCESSO")), "REPARAR") << c.unidade;
        verificarPaginas(t, tela, QString::fromLatin1(c.unidade));
        suporte::clicar(t, QString::fromLatin1(c.botao));
        verificarPaginas(t, tela, QStringLiteral("%1, %2").arg(QLatin1String(c.unidade), QLatin1String(c.botao)));
        Registro::descarregarTudo();
    }
}

TEST_F(EstadosLegendas, TheRemittancesPreNotePagesFit)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    // the demo supplier's two dispatches marked and sent to the pre-note, as the external-repair
    // screen's "Remessa CTRLEPF" opens the remittance
    G_CONTEXTO = QStringLiteral("REMESSA CTRLEPF");
    auto& t = abrir<CTRLEPROD_FRMCTRLEPF_REMESSA>("CTRLEPROD_FRMCTRLEPF_REMESSA");
    suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
    suporte::escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    suporte::escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("OFICINA BETA DEMO"));
    suporte::escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_RESULTADO);
    ASSERT_GE(t.GRIDDADOS->Rows(), 3);
    // the supplier's dispatches listed, to be marked and sent
    verificar(t, "CTRLEPROD_FRMCTRLEPF_REMESSA", QStringLiteral("envios do fornecedor"));
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 2, 1);
    suporte::clicar(t, QStringLiteral("BTENVIO"));
    ASSERT_TRUE(t.TABPRENOTA->isVisibleTo(&t));
    verificarPaginas(t, "CTRLEPROD_FRMCTRLEPF_REMESSA", QStringLiteral("pré-nota"));
    // each kind of delivery lays the transport page out its own way
    suporte::escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
    auto* entrega = t.controleComo<Combo>(QStringLiteral("CMBTIPO_ENTREGA"));
    ASSERT_GT(entrega->count(), 0);
    for (int i = 0; i < entrega->count(); ++i) {
        const QString tipo = entrega->itemText(i);
        suporte::escolher(t, QStringLiteral("CMBTIPO_ENTREGA"), i);
        verificarPaginas(t, "CTRLEPROD_FRMCTRLEPF_REMESSA", QStringLiteral("pré-nota, entrega ") + tipo);
    }
    Registro::descarregarTudo();
}

// The remittance's maintenance: each of its processes (the reprints and the reversal) at its first
// step, the number of a remittance asked for, as the screen's right-click menu switches to it.
TEST_F(EstadosLegendas, TheRemittanceMaintenanceStepsFit)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    for (const char* entrada : {"MNU_REIMPRIMIR", "MNU_ESTORNAR"}) {
        G_CONTEXTO = QStringLiteral("REMESSA CTRLEPF");
        auto& t = abrir<CTRLEPROD_FRMCTRLEPF_REMESSA>("CTRLEPROD_FRMCTRLEPF_REMESSA");
        if (!t.temControle(QString::fromLatin1(entrada))) continue;
        menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QString::fromLatin1(entrada));
        suporte::clicarFundo(t, 2);
        const QStringList processos = suporte::itensCombo(t, QStringLiteral("CMBSEL"));
        ASSERT_FALSE(processos.isEmpty()) << entrada;
        for (const QString& p : processos) {
            auto& m = abrir<CTRLEPROD_FRMCTRLEPF_REMESSA>("CTRLEPROD_FRMCTRLEPF_REMESSA");
            menus.escolher(QStringLiteral("MNU_CTRLSAIDA"), QString::fromLatin1(entrada));
            suporte::clicarFundo(m, 2);
            suporte::escolherTexto(m, QStringLiteral("CMBSEL"), p);
            verificar(m, "CTRLEPROD_FRMCTRLEPF_REMESSA", p);
            Registro::descarregarTudo();
            suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                     QStringLiteral("DEMO01"));
        }
        Registro::descarregarTudo();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
    }
}

// The bench with a unit under repair once "Retirar Peça" is pressed: the ways to take a part, and
// what its help line says of them (the first unit of the bench's list the demo has under repair).
TEST_F(EstadosLegendas, TheBenchsWithdrawalFits)
{
    core::Sessao sessao = core::SESSAO();
    sessao.USUARIO = QStringLiteral("USUARIO DEMO");
    sessao.cRSS = QStringLiteral("1");
    core::DEFINIR_SESSAO(sessao);
    QStringList unidades;
    {
        auto& b = abrir<service::KORVANTE_FRMTECNICO>("KORVANTE_FRMTECNICO");
        for (int l = 1; l < b.GRIDDADOS->Rows(); ++l) unidades << b.GRIDDADOS->TextMatrix(l, 3);
        Registro::descarregarTudo();
    }
    bool retirada = false;
    for (const QString& ctrl : unidades) {
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        core::DEFINIR_SESSAO(sessao);
        auto& b = abrir<service::KORVANTE_FRMTECNICO>("KORVANTE_FRMTECNICO");
        suporte::digitar(b, QStringLiteral("TXTNUMERO"), ctrl);
        suporte::teclar(b, QStringLiteral("TXTNUMERO"), 13);
        if (b.BtRetirar->isVisibleTo(&b) && b.BtRetirar->isEnabled()) {
            suporte::clicar(b, QStringLiteral("BtRetirar"));
            verificarPaginas(b, "KORVANTE_FRMTECNICO", QStringLiteral("Retirar Peça, ") + ctrl);
            retirada = true;
        }
        Registro::descarregarTudo();
        if (retirada) break;
    }
    EXPECT_TRUE(retirada) << "no unit of the bench's list offers Retirar Peça";
}

// The NF-e details with a document loaded (the demo's own outgoing 8711 and inbound 8713 and the
// received 8712, found through the fiscal document search), their code texts the longest the tables give: the process
// of emission and the nature of the operation stand whole.
TEST_F(EstadosLegendas, TheNfeDetailsShowTheirLongestCodeTextsWhole)
{
    G_CRS_EMPRESA = QStringLiteral("1");
    const struct {
        const char* tela;
        const char* tipo;     // nullptr: as the search stands
        const char* emissor;  // nullptr: as the search stands
        const char* numero;
        std::vector<std::pair<const char*, const char*>> textos;
    } casos[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA",
         "1-Saida",
         nullptr,
         "8711",
         {{"LBLPROCESSOEMISSNFE",
           "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"}}},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA",
         "0-Entrada",
         nullptr,
         "8713",
         {{"LBLNATUREZA_OPERACAO", "ENTRADA PARA CONSERTO - INTERESTADUAL"}}},
        {"FISCAL_SUBFRMNFe_TERCEIRO",
         nullptr,
         "1-Emissão de Terceiros",
         "8712",
         {{"LBLPROCESSOEMISSNFE",
           "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"},
          {"LBLNATUREZA_OPERACAO", "ENTRADA PARA CONSERTO - INTERESTADUAL"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        bool aberta = false;
        telas.aoAbrir(c.tela, [&](Form& nota) {
            aberta = true;
            nota.show();
            for (const auto& [rotulo, texto] : c.textos)
                nota.definirLegenda(QString::fromLatin1(rotulo), QString::fromUtf8(texto));
            verificarPaginas(nota, c.tela, QStringLiteral("NFe ") + QString::fromLatin1(c.numero));
            // an item picked: its number, code and name beside the detail and cancel buttons
            auto* itens = nota.controleComo<Grade>(QStringLiteral("GRIDPEDIDO"));
            EXPECT_GE(itens->Rows(), 2);
            if (itens->Rows() >= 2) {
                // the items' page brought forward, in every strip that holds it
                for (QWidget* w = itens; w && w != &nota; w = w->parentWidget())
                    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                        if (auto* abas = dynamic_cast<Abas*>(p); abas && abas->indexOf(w) >= 0)
                            abas->setTab(abas->indexOf(w));
                suporte::clicarGrade(nota, QStringLiteral("GRIDPEDIDO"), 1, 2);
                verificar(nota, c.tela, QStringLiteral("NFe ") + QString::fromLatin1(c.numero) + " item escolhido");
            }
            nota.hide();
        });
        auto& busca = abrir<fiscal_detail::FISCAL_FRMDETALHE_DOCFISCAL>("FISCAL_FRMDETALHE_DOCFISCAL");
        if (c.tipo) suporte::escolherTexto(busca, QStringLiteral("CMBTIPO_NF"), QString::fromLatin1(c.tipo));
        if (c.emissor)
            suporte::escolherTexto(busca, QStringLiteral("CMBIDENTIFICAO_EMISSOR"), QString::fromUtf8(c.emissor));
        suporte::escolherTexto(busca, QStringLiteral("CMBTIPODOC"), QStringLiteral("NR DF"));
        suporte::digitar(busca, QStringLiteral("TXTNUMERO"), QString::fromLatin1(c.numero));
        suporte::teclar(busca, QStringLiteral("TXTNUMERO"), 13);
        EXPECT_TRUE(aberta);
    }
    Registro::descarregarTudo();
}

// The dispatch maintenance shows a sending only once its number is entered: every sending its list
// offers under each process of each context the main window opens it with, each shown with all
// its pages (a sending's type and its release decide which pages and frames stand).
TEST_F(EstadosLegendas, TheDispatchMaintenanceFitsWithEachSendingItListsShown)
{
    int vistos = 0;
    for (const char* contexto : {"ESTORNAR", "REIMPRIMIR"}) {
        for (int processo = 0;; ++processo) {
            G_CONTEXTO = QString::fromLatin1(contexto);
            auto& t = abrir<Form>("DEREC_FRMPSS_RMR_CMER");
            auto* sel = t.controleComo<Combo>(QStringLiteral("CMBSEL"));
            if (processo >= sel->count()) {
                Registro::descarregarTudo();
                break;
            }
            const QString nomeProcesso = sel->itemText(processo);
            suporte::escolher(t, QStringLiteral("CMBSEL"), processo);
            auto* lista = t.controleComo<Grade>(QStringLiteral("GRIDDADOS"));
            QStringList envios;
            for (int l = lista->FixedRows(); l < lista->Rows(); ++l) envios << lista->TextMatrix(l, 0);
            ASSERT_FALSE(envios.isEmpty()) << contexto << ", " << nomeProcesso.toStdString();
            for (const QString& envio : envios) {
                suporte::clicar(t, QStringLiteral("BTCANCELAR"));
                suporte::escolher(t, QStringLiteral("CMBSEL"), processo);
                suporte::digitar(t, QStringLiteral("TXTNUMERO"), envio);
                suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
                ASSERT_EQ(t.legenda(QStringLiteral("LBLPROCESSO")), "SEL") << envio.toStdString();
                const QString estado = QStringLiteral("%1, %2, envio %3").arg(QLatin1String(contexto), nomeProcesso, envio);
                verificarPaginas(t, "DEREC_FRMPSS_RMR_CMER", estado);
                if (t.temControle(QStringLiteral("CHKESTORNO")) && t.controleComo<Marcador>(QStringLiteral("CHKESTORNO"))->isVisibleTo(&t)) {
                    // the reversal ticked: its button joins the row
                    suporte::escolherAba(t, QStringLiteral("TABGERAL"), 10);
                    suporte::clicar(t, QStringLiteral("CHKESTORNO"));
                    verificar(t, "DEREC_FRMPSS_RMR_CMER", estado + QStringLiteral(", CHKESTORNO"));
                }
                ++vistos;
            }
            Registro::descarregarTudo();
        }
    }
    EXPECT_GT(vistos, 0);
}

// The dispatch maintenance's search page as the user fills it in: each party kind and a party of
// it chosen (its name shown in place of the lists), each search key of the product panel, and a
// product chosen (its code, part number and name in place of the entry, the longest name and part
// number each font size takes), then the search run.
TEST_F(EstadosLegendas, TheDispatchMaintenancesSearchPageFitsAsItIsFilledIn)
{
    const char* tela = "DEREC_FRMPSS_RMR_CMER";
    G_CONTEXTO = QStringLiteral("REIMPRIMIR");
    auto& t = abrir<Form>(tela);
    suporte::escolher(t, QStringLiteral("CMBSEL"), 0);
    ASSERT_EQ(t.legenda(QStringLiteral("LBLPROCESSO")), "INFORMAR");
    auto* tipos = t.controleComo<Combo>(QStringLiteral("CMBTIPORAZAO"));
    ASSERT_GT(tipos->count(), 0);
    for (int i = 0; i < tipos->count(); ++i) {
        const QString tipo = tipos->itemText(i);
        suporte::escolher(t, QStringLiteral("CMBTIPORAZAO"), i);
        verificar(t, tela, QStringLiteral("tipo ") + tipo);
        if (t.controleComo<Combo>(QStringLiteral("CMBRAZAOSOCIAL"))->count() == 0) continue;
        suporte::escolher(t, QStringLiteral("CMBRAZAOSOCIAL"), 0);
        verificar(t, tela, QStringLiteral("tipo %1, razão social escolhida").arg(tipo));
        suporte::clicar(t, QStringLiteral("LBLRAZAOSOCIAL"));
    }
    for (const char* modo : {"OPTBUSCA_NOME", "OPTBUSCA_CODIGO", "OPTTIPO_COMERCIO", "OPTTIPO_SERVICO",
                             "OPTBUSCA_PNCLIENTE"}) {
        suporte::clicar(t, QString::fromLatin1(modo));
        verificar(t, tela, QString::fromLatin1(modo));
    }
    suporte::clicar(t, QStringLiteral("OPTBUSCA_CODIGO"));
    suporte::digitar(t, QStringLiteral("TXTCODPECA"), QStringLiteral("50000"));
    suporte::teclar(t, QStringLiteral("TXTCODPECA"), 13);
    ASSERT_TRUE(t.findChild<QWidget*>(QStringLiteral("FRAPRODUTO_SELECIONADO"))->isVisibleTo(&t));
    auto& painel = static_cast<receiving::DEREC_FRMPSS_RMR_CMER&>(t).painel;
    for (const auto& [nome, pn] : {std::pair{QStringLiteral("NOTEBOOK A"), QStringLiteral("A100-MB-")},
                                   std::pair{QStringLiteral("NOTEBOOK ALFA A100 P"), QStringLiteral("A100-MB-0123")},
                                   std::pair{QStringLiteral("NOTEBOOK ALFA A100 PLACA MAE X"),
                                             QStringLiteral("A100-MB-0123-4567-8901-2345-67")}}) {
        painel.mostrarNome(nome);
        painel.mostrarPn(pn);
        verificar(t, tela, QStringLiteral("produto escolhido, nome de %1, PN de %2").arg(nome.size()).arg(pn.size()));
    }
    suporte::clicar(t, QStringLiteral("BTPESQUISAR"));
    verificarPaginas(t, tela, QStringLiteral("pesquisado"));
    Registro::descarregarTudo();
}

TEST_F(EstadosLegendas, TheReceiptProtocolsStatusShowsEachOfItsTextsWhole)
{
    // The screens that show a receipt protocol or its sending name its status beside the code; the
    // walk sees only the first record the demo lists. Every status a protocol or a sending stands
    // at (docs/status.md, "receipt protocol"), each text shown in turn: what fits in characters
    // may not fit in the box.
    std::vector<std::pair<QString, QString>> textos;
    for (auto r = suporte::consultar(QStringLiteral(
             "SELECT SPS, STATUS FROM ztr_status WHERE SPS IN (30, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, "
             "104, 110, 200, 299, 300, 351, 353, 354, 421, 430, 440, 900, 999) ORDER BY SPS"));
         !r.eof(); r.moveNext())
        textos.emplace_back(r["SPS"].texto(), r["STATUS"].texto());
    ASSERT_EQ(textos.size(), 27u) << "a receipt protocol's status without its text";
    for (const char* tela : {"DEREC_FRMPSS_RMR", "DEREC_FRMPSS_RMR_CMER", "DEREC_FRMPSS_RMR_DETALHE"}) {
        SCOPED_TRACE(tela);
        auto& t = abrir<Form>(tela);
        t.findChild<QWidget*>(QStringLiteral("FRASTATUS_MERIDANO"))->show();
        for (const auto& [sps, texto] : textos) {
            t.definirLegenda(QStringLiteral("LBLSPS"), sps);
            t.definirLegenda(QStringLiteral("LBLSTATUS_MERIDANO"), texto);
            verificar(t, tela, QStringLiteral("SPS ") + sps);
        }
        Registro::descarregarTudo();
    }
}

}  // namespace
