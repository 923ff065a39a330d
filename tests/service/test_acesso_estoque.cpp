// The stock access window: opened by the bench, the parts request screen and the launcher's
// consultation, its search and result grids, the part's detail, the checks of a pick, the price
// and the pick into the caller's temporary order.

#include "bancada_teste.h"

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/parts/KORVANTE_FRMSTPECA.h"
#include "service/parts/acesso_estoque.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/manutencao_pedidos.h"
#include "support/oficina_acesso.h"

#include "support/outra_estacao.h"

#include "core/sessao.h"
#include "dialogs/telas.h"
#include "services/estoque.h"
#include "platform/grade.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::EntregaAcessoEstoque;
using service::KORVANTE_FRMACESSO_ESTOQUE;
using service::KORVANTE_FRMSTPECA;
using service::KORVANTE_FRMTECNICO;

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

class AcessoEstoque : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        // order 1001 in repair, so that the bench withdraws parts for it
        executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1001");
    }

    static void sessao(const QString& cus)
    {
        core::Sessao s = core::SESSAO();
        s.CUS = cus;
        core::DEFINIR_SESSAO(s);
    }

    static KORVANTE_FRMACESSO_ESTOQUE& janela() { return tela<KORVANTE_FRMACESSO_ESTOQUE>(); }

    // The bench of the session's technician withdrawing parts for order 1001; `naJanela` works in
    // the stock access window the bench's "Estoque" opens.
    KORVANTE_FRMTECNICO& retirarPelaBancada(const std::function<void(KORVANTE_FRMACESSO_ESTOQUE&)>& naJanela)
    {
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004711");
        clicar(b, "BtRetirar");
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE",
                      [naJanela](Form& f) { naJanela(static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(f)); });
        clicar(b, "BTESTOQUE");
        return b;
    }

    // The window opened as the bench hands it over for a temporary order of 1001 made here.
    KORVANTE_FRMACESSO_ESTOQUE& abrirComoBancada(const QString& ibm = {})
    {
        EntregaAcessoEstoque e;
        e.ENTRFORM = e.OPERACAO = "TECNICO";
        e.cVDA = "9";
        e.NRPEDIDO = QString::number(service::GRAVAR_ZXTEMP_OSVDA("1001", 9, core::SESSAO().CUS));
        e.OS = "1001";
        e.IBM = ibm;
        G_CONTEXTO = "TECNICO";
        janela().prepararAbertura(e);
        return janela();
    }

    // A part found by its name and clicked.
    static void escolherPeca(KORVANTE_FRMACESSO_ESTOQUE& j, const QString& nome)
    {
        digitar(j, "TXTPESQUISA", nome);
        teclar(j, "TXTPESQUISA", 13);
        ASSERT_GE(j.GRIDESTOQUE->Rows(), 2) << nome.toStdString();
        ASSERT_EQ(j.GRIDESTOQUE->TextMatrix(1, 1), nome);
        clicarGrade(j, "GRIDESTOQUE", 1, 1);
        ASSERT_EQ(j.LBLPROCESSO->text(), "SEL");
    }

    // A part picked with a quantity.
    static void escolherQuantidade(KORVANTE_FRMACESSO_ESTOQUE& j, const QString& nome, const QString& qtde)
    {
        escolherPeca(j, nome);
        digitar(j, "TXTQTDE", qtde);
        clicar(j, "BTCONFIRMAR");
    }

    static QStringList colunaDaGrade(const ModeloGrade& g, int coluna)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, coluna);
        return r;
    }
};

// --- openings

TEST_F(AcessoEstoque, EveryOpeningStartsFromItsOwnHandOverAndGoesBackToItsCaller)
{
    sessao("8");
    long long pedServ = 0;
    KORVANTE_FRMTECNICO& b = retirarPelaBancada([&](KORVANTE_FRMACESSO_ESTOQUE& j) {
        pedServ = j.LBLNRPEDIDO->text().toLongLong();
        EXPECT_NE(pedServ, 0);
        EXPECT_EQ(j.LBLMPEDIDO->text(), "NR PedServ >>");
        EXPECT_TRUE(j.visivel("LBLNRPEDIDO"));
        EXPECT_FALSE(j.visivel("LBLNR_STP"));
        EXPECT_EQ(j.BTVOLTAR->text(), QStringLiteral("TÉCNICO"));
        EXPECT_EQ(j.CMBCSTESTOQUE->text(), "DIRETO GRID") << "the installation's preset mode";
        EXPECT_EQ(j.LBLESTOQUE->text(), QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO"));
        EXPECT_EQ(j.LBLPSE->text(), "1640");
        EXPECT_EQ(j.LBLPRC->text(), "37301");
        EXPECT_EQ(G_FORM_ATUAL, "ACESSO ESTOQUE SERVICO");
        escolherQuantidade(j, "PECA 501", "1");
        clicar(j, "BTVOLTAR");
    });
    EXPECT_FALSE(janela().isVisible());
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 2) << "the bench's order shows the pick";
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 1), "501");

    // the parts request screen afterwards: nothing of the bench's order 1001 shows
    KORVANTE_FRMSTPECA& s = tela<KORVANTE_FRMSTPECA>();
    G_CONTEXTO = "TECNICO";
    s.Show(true);
    escolherTexto(s, "CMBSEL", "NOVA");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
        auto& j = static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(f);
        EXPECT_EQ(j.LBLMPEDIDO->text(), "NR STP >>");
        // the request has no number until it is concluded: the picks go to the temporary order
        EXPECT_EQ(j.LBLNRPEDIDO->text(), s.LBLPedSERV->text());
        EXPECT_FALSE(j.visivel("LBLNRPEDIDO"));
        EXPECT_TRUE(j.visivel("LBLNR_STP"));
        EXPECT_EQ(j.legenda("LBLNR_STP"), "NOVO");
        EXPECT_EQ(j.LBLcVDA->text(), "10");
        EXPECT_EQ(j.LBLOS->text(), "");
        EXPECT_EQ(j.LBLPROCESSO->text(), "INICIAR");
        escolherPeca(j, "PECA 502");
        EXPECT_FALSE(j.visivel("FRAORDEMSERVICO"));
        EXPECT_TRUE(j.visivel("FRASTP"));
        EXPECT_EQ(j.LBLCTRLINTERNO->text(), "");
        EXPECT_EQ(j.LBLCLIENTE->text(), "");
        EXPECT_EQ(j.LBLvPECA->text(), "") << "the bench's order total is no unit value of this part";
        digitar(j, "TXTQTDE", "1");
        clicar(j, "BTCONFIRMAR");
        clicar(j, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_EQ(s.GRIDPEDIDO->Rows(), 2) << "the request screen's order shows its pick";
    EXPECT_EQ(s.GRIDPEDIDO->TextMatrix(1, 1), "502");
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 2) << "the bench's grid is not the caller";
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 1), "501");

    // the launcher panel's consultation: no number, no confirmation, no caller
    EntregaAcessoEstoque consulta;
    consulta.ENTRFORM = consulta.OPERACAO = "CONTROLE TECNICO";
    janela().prepararAbertura(consulta);
    KORVANTE_FRMACESSO_ESTOQUE& j = janela();
    EXPECT_FALSE(j.visivel("LBLMPEDIDO"));
    EXPECT_FALSE(j.visivel("LBLNRPEDIDO"));
    EXPECT_FALSE(j.visivel("LBLNR_STP"));
    EXPECT_EQ(j.BTVOLTAR->text(), QStringLiteral("Ctrl.Téc"));
    EXPECT_EQ(j.LBLcVDA->text(), "");
    escolherPeca(j, "PECA 501");
    EXPECT_TRUE(j.visivel("BTCANCELAR"));
    EXPECT_FALSE(j.visivel("BTCONFIRMAR")) << "a consultation picks nothing";
    EXPECT_TRUE(j.visivel("TXTQTDE"));
    EXPECT_FALSE(j.TXTQTDE->isEnabled()) << "no quantity to type where nothing takes it";
    EXPECT_FALSE(j.visivel("FRAORDEMSERVICO"));
    j.close();  // the close box goes back as "VOLTAR" does
    EXPECT_EQ(j.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(Registro::carregada<KORVANTE_FRMACESSO_ESTOQUE>()) << "the window stays loaded";
    EXPECT_EQ(s.GRIDPEDIDO->Rows(), 2);
}

// The consultations the purchase request's position page and the supervisor desk open, each as
// the window's first opening: the repair stock is named in the header and its balance listed.
TEST_F(AcessoEstoque, AConsultationReadsTheRepairStockFromItsFirstOpening)
{
    for (const char* contexto : {"CST-SOLCPRA", "SERVIÇO"}) {
        Registro::descarregarTudo();
        bool aberta = false;
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
            auto& j = static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(f);
            aberta = true;
            EXPECT_EQ(j.LBLESTOQUE->text(), QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO")) << contexto;
            EXPECT_EQ(j.BTVOLTAR->text(), "VOLTAR") << contexto;
            EXPECT_FALSE(j.visivel("LBLNRPEDIDO")) << contexto;
            escolherTexto(j, "CMBCSTESTOQUE", "DIRETO GRID");
            digitar(j, "TXTPESQUISA", "PECA 501");
            teclar(j, "TXTPESQUISA", 13);
            ASSERT_GE(j.GRIDESTOQUE->Rows(), 2) << contexto;
            EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(0, 2), "DISPONIVEL");
            EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 1), "PECA 501") << contexto;
            EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 2), "10") << contexto;
            // a click on the part shows its detail, with nothing to pick into
            clicarGrade(j, "GRIDESTOQUE", 1, 1);
            EXPECT_EQ(j.LBLPROCESSO->text(), "SEL") << contexto;
            EXPECT_EQ(j.LBLCODPROD->text(), "501") << contexto;
            EXPECT_TRUE(j.FRAPEDIDO->isVisibleTo(&j)) << contexto;
            EXPECT_EQ(j.LBLCODIGO->text(), j.GRIDESTOQUE->TextMatrix(1, 0)) << contexto;
            EXPECT_FALSE(j.visivel("BTCONFIRMAR")) << contexto;
            EXPECT_FALSE(j.TXTQTDE->isEnabled()) << contexto;
            clicar(j, "BTVOLTAR");
        });
        KORVANTE_FRMACESSO_ESTOQUE::abrirConsulta(QString::fromUtf8(contexto));
        EXPECT_TRUE(aberta) << contexto;
    }
}

// --- search and result grids

TEST_F(AcessoEstoque, TheSearchListsTheRepairStockAndTheBrandsOfADirectGrid)
{
    executar("UPDATE sis_produto SET cMAR = 2001 WHERE CODPROD = 501");
    KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada();
    clicar(j, "OPTATUAL");
    digitar(j, "TXTPESQUISA", "PECA");
    teclar(j, "TXTPESQUISA", 13);
    EXPECT_EQ(colunaDaGrade(*j.GRIDESTOQUE, 1),
              QStringList({"PECA 501", "PECA 502", "PECA BLOQUEADA PARA STP", "PECA COM ACESSO CONTROLADO",
                           "PECA DE GARANTIA ESTENDIDA XX31"}))
        << "only repair stock above 0, by name";
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(0, 2), "DISPONIVEL");
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 2), "10");
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 5), "501");
    clicar(j, "OPTGERAL");
    EXPECT_EQ(j.GRIDESTOQUE->Rows(), 8) << "every product of the mode at once";

    escolherTexto(j, "CMBCSTESTOQUE", "DG-MARCA");
    EXPECT_TRUE(j.visivel("FRAGRID"));
    EXPECT_EQ(j.LBLMNOME->text(), "NOME DA MARCA");
    digitar(j, "TXTPESQUISA", "PLACAX");
    teclar(j, "TXTPESQUISA", 13);
    ASSERT_EQ(j.GRIDESTOQUE->Rows(), 2);
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 0), "DUPLO GRIDCK-SELECIONA PRODUTOS");
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 1), "MARCA");
    EXPECT_EQ(j.GRIDESTOQUE->TextMatrix(1, 3), "MARCA PLACAX");
    j.GRIDESTOQUE->setRow(1);
    j.GRIDESTOQUE->setCol(3);
    EXPECT_EQ(j.GRIDESTOQUE->CellBackColor(), 16777088) << "light cyan";
    clicarGrade(j, "GRIDESTOQUE", 1, 1);
    EXPECT_EQ(colunaDaGrade(*j.GRIDESTOQUE, 1), QStringList({"PECA 501"})) << "the brand's products";
    EXPECT_EQ(j.LBLPROCESSO->text(), "INICIAR");

    escolherTexto(j, "CMBCSTESTOQUE", "CODIGO");
    EXPECT_EQ(j.FRACODIGOPECA->title(), "INFORME O CODIGO E TECLE ENTER ");
    mensagens.esperar("NÃO FOI SELECIONADO NENHUM REGISTRO !", OK_SOMENTE | INFORMACAO, TITULO);
    digitar(j, "TXTCODIGOESTOQUE", "PC-9999");
    teclar(j, "TXTCODIGOESTOQUE", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(j.GRIDESTOQUE->Rows(), 1);
    j.TXTCODIGOESTOQUE->clear();
    digitar(j, "TXTCODIGOESTOQUE", "pc-502");
    teclar(j, "TXTCODIGOESTOQUE", 13);
    EXPECT_EQ(colunaDaGrade(*j.GRIDESTOQUE, 0), QStringList({"PC-502"})) << "typed in upper case";
}

// The product list's rules, on the procedure: the stock type, the production kind, the balance,
// the mode's condition and the sort.
TEST_F(AcessoEstoque, TheProductListFollowsTheFilterOfTheSearch)
{
    executar("UPDATE sis_produto_estoque SET PARTNUMBER = 'PN-501' WHERE CODPROD = 501");
    executar("UPDATE sis_produto_estoque SET cPE = 2001 WHERE CODPROD = 3703");
    executar("UPDATE sis_produto_estoque_valor SET PRECO_VDA = 1 WHERE CODPROD = 3704");
    struct Caso {
        const char* nome;
        service::FiltroEstoque filtro;
        QStringList codigos;
    };
    auto filtro = [](const char* modo, const char* ordem) {
        service::FiltroEstoque f;
        f.TE = "3";
        f.CPE = "3710";
        f.modo = QString::fromUtf8(modo);
        f.ordem = QString::fromUtf8(ordem);
        return f;
    };
    std::vector<Caso> casos;
    {
        auto f = filtro("PARTNUMBER", "");
        f.codigo = "PN-501";
        casos.push_back({"PARTNUMBER searches the part number", f, {"PC-501"}});
    }
    {
        auto f = filtro("PART NUMBER", "");
        f.codigo = "PN-501";
        casos.push_back({"PART NUMBER is the same mode", f, {"PC-501"}});
    }
    {
        auto f = filtro("CODPROD", "");
        f.codigo = "3702";
        casos.push_back({"CODPROD searches the product key", f, {"PC-3702"}});
    }
    {
        auto f = filtro("CODPROD", "");
        f.codigo = "ABC";
        casos.push_back({"a key that is no number finds nothing", f, {}});
    }
    {
        auto f = filtro("DIRETO GRID", "");
        f.nome = "PECA B";
        f.casamento = dialogs::Casamento::Comeco;
        casos.push_back({"the production kind filters", f, {}});
    }
    {
        auto f = filtro("DIRETO GRID", "");
        f.nome = "PECA B";
        f.casamento = dialogs::Casamento::Comeco;
        f.producaoTodas = true;
        casos.push_back({"TODOS lifts the production filter", f, {"PC-3703"}});
    }
    {
        auto f = filtro("DIRETO GRID", "ESTOQUE MAIOR");
        f.nome = "PECA 50";
        casos.push_back({"ESTOQUE MAIOR lists the largest first", f, {"PC-501", "PC-502"}});
    }
    {
        auto f = filtro("DIRETO GRID", "ESTOQUE MENOR");
        f.nome = "PECA 50";
        casos.push_back({"ESTOQUE MENOR lists the smallest first", f, {"PC-502", "PC-501"}});
    }
    {
        auto f = filtro("DIRETO GRID", "PREÇO");
        f.nome = "PECA";
        f.atual = true;
        casos.push_back({"PREÇO sorts by the sale price", f, {"PC-3704", "PC-501", "PC-3702", "PC-502"}});
    }
    {
        auto f = filtro("PN CLIENTE", "");
        casos.push_back({"a part-number mode without a product finds nothing", f, {}});
    }
    {
        auto f = filtro("TABELA", "");
        f.chave = "2001";
        f.atual = true;
        casos.push_back({"a price table narrows nothing", f, {"PC-501", "PC-502", "PC-3704", "PC-3702"}});
    }
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.filtro.ordem.isEmpty()) c.filtro.ordem = "DESCRIÇÃO";
        ModeloGrade g;
        const long long n = service::CARREGAR_GRADE_ESTOQUE_SERVICO(g, c.filtro);
        EXPECT_EQ(n, c.codigos.size());
        EXPECT_EQ(colunaDaGrade(g, 0), c.codigos);
    }
}

// --- the part's detail

TEST_F(AcessoEstoque, APartShowsItsCountersItsOrderAndWhatTheOrderMayStillTake)
{
    sessao("8");
    retirarPelaBancada([&](KORVANTE_FRMACESSO_ESTOQUE& j) {
        escolherPeca(j, "PECA 501");
        const std::pair<const char*, const char*> esperados[] = {
            {"LBLCODIGO", "PC-501"},
            {"LblEstoqueTOTAL", "10"},
            {"LBLQTDESTOQSERV", "10"},
            {"LBLPEDIDOTOTAL", "2"},
            {"LBLQTDSTP", "3"},
            {"LblSaldoTOTAL", "8"},
            {"LBLCLASSEFISCAL", "85322200"},
            {"LBLGARANTIA", ""},
            {"LBLOS", "1001"},
            {"LBLCTRLINTERNO", "P004711"},
            {"LBLSERIE", "SN-A1"},
            {"LBLcPROD", "PN-T1"},
            {"LBLPRODUTO", "PLACA DE SERVICO T1"},
            {"LBLCLIENTE", "CLIENTE CEM LTDA"},
            {"LBLCODPRODSERV", "10"},
            {"LBLQTDDISPOQES", "2"},
            {"LBLQTD_SOLICITADA", "0"},
            {"LBLQTD_PERMITIDA", "2"},
            {"LBLVENDA", "VENDA PEÇAS OS"},
            {"LBLFCDTHR_EMISSAO", "TECNICO OITO-17/12/2026-10:00:00"},
            {"LBLMOEDA", ""},
            {"LBLCOTMOEDA", "1,00"},
            {"LBLvPECAMO", "10,00"},
            {"LBLcVDA", "9"},
            {"LBLTE", "3"}};
        for (auto [rotulo, valor] : esperados) EXPECT_EQ(j.legenda(rotulo), QString::fromUtf8(valor)) << rotulo;
        EXPECT_TRUE(j.visivel("FRAORDEMSERVICO"));
        EXPECT_TRUE(j.visivel("BTCONFIRMAR"));
        EXPECT_EQ(j.LBLDESCRPECA->FontSize(), 18);
        // the warranty kind is kept for the checks, not shown
        EXPECT_FALSE(j.visivel("LBLGARANTIA"));
        EXPECT_FALSE(j.visivel("LBLMGARANTIA"));

        clicar(j, "BTCANCELAR");
        EXPECT_EQ(j.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(j.TABGERAL->Tab(), 0);
        escolherPeca(j, "PECA DE GARANTIA ESTENDIDA XX31");
        EXPECT_EQ(j.LBLGARANTIA->text(), "ESTENDIDA");
        EXPECT_EQ(j.LBLDESCRPECA->FontSize(), 12) << "a 31-character name";
        clicar(j, "BTCANCELAR");
        escolherPeca(j, "PECA SEM CLASSE FISCAL");
        for (const char* contador :
             {"LblEstoqueTOTAL", "LBLQTDESTOQSERV", "LBLPEDIDOTOTAL", "LBLQTDSTP", "LblSaldoTOTAL"})
            EXPECT_EQ(j.legenda(contador), "0") << contador << " without a counter row";
        EXPECT_EQ(j.LBLvPECAMO->text(), "0,00");
        EXPECT_EQ(j.LBLQTDDISPOQES->text(), "1") << "no permitted quantity registered";
        clicar(j, "BTVOLTAR");
    });
}

// --- the pick

TEST_F(AcessoEstoque, TwoPicksOfOnePartMakeOneItemAtTheCategorysSalePrice)
{
    executar("UPDATE sis_produto_estoque_valor SET vAQCPRA = 10 WHERE CODPROD = 501");
    // two more free units of 501 on the shelf: the workshop's three free units less the two another
    // bench's temporary order 77 took leave one, fewer than these picks take
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(501, 0, 105, 'E', '', 0), (501, 0, 105, 'E', '', 0)");
    sessao("8");
    long long pedServ = 0;
    KORVANTE_FRMTECNICO& b = retirarPelaBancada([&](KORVANTE_FRMACESSO_ESTOQUE& j) {
        pedServ = j.LBLNRPEDIDO->text().toLongLong();
        escolherQuantidade(j, "PECA 501", "1");
        ASSERT_EQ(j.LBLPROCESSO->text(), "ADICIONAR");
        // the pick says what it wrote and what the part has left
        const Decimal livre = contador(501, "QTD_ATUAL") - (contador(501, "QTD_PEDIDO") + contador(501, "QTD_RSVA"));
        EXPECT_EQ(j.LBLAJUDA->text(), QStringLiteral("PEÇA PC-501 INCLUIDA NO PEDIDO NR >> %1 ,QTDE >> 1 ,SALDO >> %2")
                                          .arg(pedServ)
                                          .arg(texto::textoNumero(livre)));
        EXPECT_EQ(j.TABGERAL->Tab(), 0);
        EXPECT_TRUE(j.TABGERAL->TabVisible(KORVANTE_FRMACESSO_ESTOQUE::ABA_PRODUTOS));
        EXPECT_EQ(j.CMBCSTESTOQUE->text(), "DIRETO GRID");
        EXPECT_EQ(j.TXTPESQUISA->text(), "") << "each pick starts from an empty search";
        escolherQuantidade(j, "PECA 501", "1");
        escolherAba(j, "TABGERAL", KORVANTE_FRMACESSO_ESTOQUE::ABA_PRODUTOS);
        EXPECT_EQ(j.LBLITEM->text(), "1");
        EXPECT_EQ(j.LBLQTDEITEM->text(), "2");
        EXPECT_EQ(j.LBLvPECA->text(), "20,00");
        ASSERT_EQ(j.GRIDPEDIDO->Rows(), 2);
        EXPECT_EQ(j.GRIDPEDIDO->TextMatrix(0, 0), "IDpPedServ");
        EXPECT_EQ(j.GRIDPEDIDO->TextMatrix(1, 4), "2");
        // every column keeps its alignment: the balance as centred as its caption
        ASSERT_EQ(j.GRIDPEDIDO->Cols(), 9);
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(j.GRIDPEDIDO->alinhamentoEfetivo(1, c), j.GRIDPEDIDO->ColAlignment(c)) << c;
        clicar(j, "BTVOLTAR");
    });
    auto itens = consultar("SELECT * FROM zxtemp_osvda_arqpedido WHERE PedServ = ?", {pedServ});
    ASSERT_EQ(itens.recordCount(), 1);
    EXPECT_EQ(itens["ITEM"].inteiro(), 1);
    EXPECT_EQ(itens["CODPROD"].inteiro(), 501);
    EXPECT_EQ(itens["QTDE"].decimal(), Decimal(2));
    EXPECT_EQ(itens["QTD_SPE"].decimal(), Decimal(1)) << "a merge adds to the separated quantity";
    EXPECT_EQ(itens["QTD_SALDO"].decimal(), Decimal(1));
    EXPECT_EQ(itens["vCPECA"].decimal(), Decimal(10));
    EXPECT_EQ(itens["vUnCom"].decimal(), Decimal::dePonto("12.5")) << "25 % over the acquisition value";
    EXPECT_EQ(itens["SPS"].inteiro(), 120);
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 4), "2");
    EXPECT_EQ(b.LBLvPECA->text(), "20,00");
}

// The pick on the procedure: merged only into an open item, numbered after every row of the
// order, the counters raised, and nothing at all when the order is not open.
TEST_F(AcessoEstoque, APickMergesIntoTheOpenItemAndRaisesTheCountersAtOnce)
{
    const long long pedServ = service::GRAVAR_ZXTEMP_OSVDA("1001", 9, "8");
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(?, 4, 502, 1, 999, 'E'), (?, 5, 3702, 1, 120, 'X')",
        {pedServ, pedServ});
    const Decimal qper = contador(502, "QPER"), pedido = contador(502, "QTD_PEDIDO");
    service::EscolhaPeca e;
    e.PedServ = pedServ;
    e.CODPROD = 502;
    e.QTDE = Decimal::dePonto("1.5");
    e.vCPECA = Decimal(20);
    e.SPS = 120;
    e.TE = "3";
    e.cVDA = 9;
    EXPECT_EQ(service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e), service::ResultadoEscolha::GRAVADA);
    EXPECT_EQ(service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e), service::ResultadoEscolha::GRAVADA);
    auto novo =
        consultar("SELECT * FROM zxtemp_osvda_arqpedido WHERE PedServ = ? AND SPS = 120 AND CODPROD = 502", {pedServ});
    ASSERT_EQ(novo.recordCount(), 1) << "the closed item takes no merge";
    EXPECT_EQ(novo["ITEM"].inteiro(), 6) << "after every row of the order";
    EXPECT_EQ(novo["QTDE"].decimal(), Decimal(3));
    EXPECT_TRUE(novo["vUnCom"].ehNulo()) << "no sale value without a price";
    EXPECT_EQ(contador(502, "QPER"), qper + Decimal(3));
    EXPECT_EQ(contador(502, "QTD_PEDIDO"), pedido + Decimal(3));

    executar("UPDATE zxtemp_osvda SET SPS = 999 WHERE PedServ = ?", {pedServ});
    EXPECT_EQ(service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e), service::ResultadoEscolha::PEDIDO_FECHADO);
    EXPECT_EQ(contador(502, "QPER"), qper + Decimal(3)) << "nothing of a refused pick";

    // two workstations picking the first part of an order take two item numbers
    const long long outro = service::GRAVAR_ZXTEMP_OSVDA("1001", 9, "8");
    e.PedServ = outro;
    {
        service::EscolhaPeca e2 = e;
        e2.CODPROD = 3702;
        OutraEstacao estacao([e2] { service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e2); });
        service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e);
    }
    EXPECT_EQ(
        linha("SELECT COUNT(DISTINCT ITEM) AS N FROM zxtemp_osvda_arqpedido WHERE PedServ = ?", {outro})["N"].inteiro(),
        2);
}

TEST_F(AcessoEstoque, TheSaleValueFollowsTheInstallationsIndexAndAMissingPriceIsNull)
{
    struct Caso {
        const char* nome;
        const char* iavsi;
        const char* indiceGeral;
        const char* vAQCPRA;  // nullptr: no price row; "NULL": a Null value
        const char* custo;    // nullptr: Null
        const char* venda;
    };
    const Caso casos[] = {
        {"category margin 25 %", "2", nullptr, "10", "10", "12.5"},
        {"brand without a margin", "3", nullptr, "10", "10", "10"},
        {"the general index", "1", "1.3333", "7.5", "7.5", "9.9998"},
        {"a half goes to the even neighbour", "1", "1.0005", "0.5", "0.5", "0.5002"},
        {"mode 0", "0", nullptr, "10", "10", "0"},
        {"a Null acquisition value", "2", nullptr, "NULL", nullptr, nullptr},
        {"no price row", "2", nullptr, nullptr, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("UPDATE confmrd_revkorvante SET IAVSI = ?, INDGER_AVSI = ? WHERE cRSS = 1",
                 {c.iavsi, c.indiceGeral ? Valor(Decimal::dePonto(c.indiceGeral)) : Valor()});
        executar("DELETE FROM sis_produto_estoque_valor WHERE CODPROD = 3705");
        if (c.vAQCPRA)
            executar(QStringLiteral("INSERT INTO sis_produto_estoque_valor (CODPROD, vAQCPRA, cMO, SIT_REG) "
                                    "VALUES (3705, %1, 1, 'E')")
                         .arg(QLatin1String(c.vAQCPRA)));
        const Decimal indice = service::INDICE_VENDA_PECA(1, "3701", "2001");
        const service::ValoresPeca v = service::CALCULAR_VALORES_PECA(3705, Decimal(1), "REAL", indice);
        if (c.custo) EXPECT_EQ(v.custo.decimal(), Decimal::dePonto(c.custo));
        else EXPECT_TRUE(v.custo.ehNulo());
        if (c.venda) EXPECT_EQ(v.venda.decimal(), Decimal::dePonto(c.venda));
        else EXPECT_TRUE(v.venda.ehNulo());
    }
}

// --- the checks

// The shelf covers the quantity but the free balance does not (another bench's open temporary order
// 77 holds two of 501's three units): the pick is refused with what is left, nothing written, and
// the part shown again for a smaller quantity.
TEST_F(AcessoEstoque, APickAboveTheFreeBalanceIsRefusedWithWhatIsLeft)
{
    sessao("8");
    services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("501"));
    const Decimal livre = contador(501, "QTD_ATUAL") - (contador(501, "QTD_PEDIDO") + contador(501, "QTD_RSVA"));
    ASSERT_LT(livre, Decimal(2));
    ASSERT_GE(contador(501, "QTD_ER"), Decimal(2));
    KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada();
    const long long pedServ = j.LBLNRPEDIDO->text().toLongLong();
    mensagens.esperar(services::MSG_SALDO_INSUFICIENTE(Decimal(2), livre), OK_SOMENTE | INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    escolherQuantidade(j, "PECA 501", "2");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 0) << "nothing written";
    EXPECT_EQ(j.TXTQTDE->text(), "") << "the quantity is asked again";
    EXPECT_EQ(contador(501, "QTD_ATUAL") - (contador(501, "QTD_PEDIDO") + contador(501, "QTD_RSVA")), livre);
}

TEST_F(AcessoEstoque, EachRefusalShowsItsMessageAndPicksNothing)
{
    const QString pendente = QStringLiteral(
        "O SISTEMA DETECTOU QUE VOCE POSSUI UM PEDIDO DE STP ,QUE AINDA NÃO FOI RETIRADO COM A QTDE DE 3 "
        "EM PROCESSO DE STP ,POR FAVOR RETIRE AS PEÇAS PELO PEDIDO STP ,UTILIZE SUAS PEÇAS EM STP ,PARA "
        "DEPOIS SOLICITAR NOVO PEDIDO-POR FAVOR VERIFIQUE A SITUAÇÃO DO PEDIDO -> 700");
    struct Caso {
        const char* nome;
        const char* cus;
        const char* cVDA;  // "10": from the parts request screen
        const char* ibm;
        const char* peca;
        const char* qtde;
        QString texto;
        int estilo;
        QString titulo;
        bool limpaQtde;
    };
    const Caso casos[] = {
        {"no fiscal class", "8", "9", "", "PECA SEM CLASSE FISCAL", "1",
         "FAVOR CADASTRAR A CLASSE FISCAL DO PRODUTO, OPÇÃO CADASTRO DE PEÇAS", OK_SOMENTE | INFORMACAO, TITULO, false},
        {"nothing typed", "8", "9", "", "PECA 501", "", "FAVOR INFORMAR A QTE DO PRODUTO", OK_SOMENTE | INFORMACAO,
         TITULO, true},
        {"quantity 0", "8", "9", "", "PECA 501", "0", "FAVOR INFORMAR A QTE DO PRODUTO", OK_SOMENTE | INFORMACAO,
         TITULO, true},
        // the leading number of "0,5" is 0: nothing is asked for
        {"below one", "8", "9", "", "PECA 501", "0,5", "FAVOR INFORMAR A QTE DO PRODUTO", OK_SOMENTE | INFORMACAO,
         TITULO, true},
        {"a pasted quantity that is no number", "8", "9", "", "PECA 501", "12a", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("12a"),
         OK_SOMENTE | INFORMACAO, TITULO, true},
        {"no free balance", "8", "9", "", "PECA SEM SALDO", "1", "NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA", OK_SOMENTE,
         "", false},
        // a count of parts is whole: a fraction or an exponent is no count, refused naming what was typed
        {"a fraction", "8", "9", "", "PECA 501", "1,5", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("1,5"), OK_SOMENTE | INFORMACAO,
         TITULO, true},
        {"an exponent", "8", "9", "", "PECA 501", "1e1", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("1e1"), OK_SOMENTE | INFORMACAO,
         TITULO, true},
        {"4 against a repair stock of 3", "8", "9", "", "PECA 501", "4",
         "NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> 4 E MAIOR QUE O "
         "SALDO DISPONIVEL >>8 POR FAVOR SOLICITE A QTDE CORRETA !!!!",
         OK_SOMENTE | INFORMACAO, TITULO, true},
        {"another warranty", "8", "9", "", "PECA DE GARANTIA ESTENDIDA XX31", "1",
         "ESTA OPERAÇÃO NÃO ESTA HABILITADA PARA ESTE TIPO DE PROCEDIMENTOS- POR FAVOR VERIFIQUE A PEÇA SOLICITADA - "
         "ACESSO NEGADO",
         OK_SOMENTE | INFORMACAO, TITULO, false},
        {"a part blocked for requests, from the request screen", "8", "10", "", "PECA BLOQUEADA PARA STP", "1",
         "ACESSO AO ESTOQUE VIA STP DESTE PRODUTO ESTA BLOQUEADO,UTILIZE A OPÇÃO OSVDA,MAIORES DETALHES COM O "
         "SUPERVISOR DO SUSTEMA",
         OK_SOMENTE, "", false},
        {"a pending request", "7", "9", "", "PECA 501", "1", pendente, OK_SOMENTE | INFORMACAO,
         "Erro de Validação - Anote o Erro .: 999999", false},
        {"a part not permitted for the unit's product", "8", "9", "", "PECA COM ACESSO CONTROLADO", "1",
         "ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR VERIFIQUE COM O SEU SUPERVISOR A "
         "POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI "
         "CONTROLE DE ACESSO A PEÇA - CPPM",
         OK_SOMENTE | INFORMACAO, TITULO, false},
        {"the repair sheet", "8", "9", "S", "PECA 501", "1",
         "O Produto Não Possui Ficha de Reparo - Informe Ao Supervisor Técnico", OK_SOMENTE | INFORMACAO,
         "Erro de Validação - Anote o Erro .: 111", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sessao(c.cus);
        KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada(c.ibm);
        if (QLatin1String(c.cVDA) == QLatin1String("10")) {
            EntregaAcessoEstoque e;
            e.ENTRFORM = "STP SOLICITA PECA";
            e.cVDA = "10";
            e.NRPEDIDO = QString::number(service::GRAVAR_ZXTEMP_OSVDA({}, 10, c.cus));
            j.prepararAbertura(e);
        }
        const long long pedServ = j.LBLNRPEDIDO->text().toLongLong();
        escolherPeca(j, c.peca);
        mensagens.esperar(c.texto, c.estilo, c.titulo);
        informarNumero(j, "TXTQTDE", c.qtde);
        clicar(j, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(j.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(j.TXTQTDE->text(), c.limpaQtde ? QString() : QString::fromUtf8(c.qtde));
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 0);
        clicar(j, "BTVOLTAR");
    }

    // the quantity permitted to the order used up: 1 still passes, 2 does not
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3790, 2, 501, 2, 131, 'E')");
    sessao("8");
    KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada();
    escolherPeca(j, "PECA 501");
    EXPECT_EQ(j.LBLQTD_PERMITIDA->text(), "0");
    mensagens.esperar(
        "NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS 2  QTDE PERMITIDA (QES) >> 2 "
        "SENDO QUE O MAXIMO DO CONTROLE TECNICO (QMS) E >> 2 E A JA SOLICITADA E >> 2 ,SALDO DE PEÇA "
        "INSUFICIENTE JA FOI SOLICITADA A QTDE PERMITIDA ?",
        OK_SOMENTE | INFORMACAO, "Erro de Validação ");
    digitar(j, "TXTQTDE", "2");
    clicar(j, "BTCONFIRMAR");
    EXPECT_TRUE(mensagens.consumido());
    j.TXTQTDE->clear();
    digitar(j, "TXTQTDE", "1");
    clicar(j, "BTCONFIRMAR");
    EXPECT_EQ(j.LBLPROCESSO->text(), "ADICIONAR") << "a quantity of 1 always passes";

    // the controlled part on a unit whose product is listed for it
    executar("INSERT INTO estoque_cppn (C_PECA, C_PROD) VALUES ('3704', '10')");
    escolherQuantidade(j, "PECA COM ACESSO CONTROLADO", "1");
    EXPECT_EQ(j.LBLPROCESSO->text(), "ADICIONAR");
}

// A pick above what the order may still take of a part (its QES less what its sales hold), but
// not nothing, asks as the order's item change does: the question, then the technical
// supervisor's release; only a release picks it. Quantity 1, and a quantity within what is left,
// pass without a word.
TEST_F(AcessoEstoque, APickAboveWhatTheOrderMayStillTakeAsksForTheSupervisorsRelease)
{
    struct Caso {
        const char* nome;
        const char* jaNaVenda;  // 501 already on the order's sales ("": none); its QES is 2
        const char* qtde;
        int resposta;           // to the question (0: none asked)
        const char* usuario;    // who releases it in the authorisation dialog (nullptr: cancelled)
        const char* senha;
        bool pega;
    };
    const auto pergunta = [](const char* qtde, const char* resta, const char* ja) {
        return QStringLiteral("A QTDE SOLICITADA >> %1  E MAIOR QUE A  DISPONIVEL PARA RETIRAR EM SERVIÇO >> %2 "
                              "SENDO QUE A QTDE PERMITIDA (QES) >> 2 E A JA SOLICITADA E >> %3 ,DESEJA MESMO SOLICITAR ESTA "
                              "QTDE DE PEÇA ?")
            .arg(QLatin1String(qtde), QLatin1String(resta), QLatin1String(ja));
    };
    const Caso casos[] = {
        {"3 of the 2 left, No", "", "3", RESP_NAO, nullptr, nullptr, false},
        {"3 of the 2 left, Yes, the release cancelled", "", "3", RESP_SIM, nullptr, nullptr, false},
        {"3 of the 2 left, Yes, a technician who is no supervisor", "", "3", RESP_SIM, "tecman", "tec3401", false},
        {"3 of the 2 left, Yes, the supervisor releases it", "", "3", RESP_SIM, "supman", "sup3402", true},
        {"2 of the 1 left, the supervisor releases it", "1", "2", RESP_SIM, "supman", "sup3402", true},
        {"2 of the 2 left", "", "2", 0, nullptr, nullptr, true},
        {"1 of the 1 left", "1", "1", 0, nullptr, nullptr, true},
    };
    dialogs::REGISTRAR_TELAS();  // the supervisor's release
    // eight more free units of 501 on the shelf, for every pick the cases take (the workshop's
    // free balance of it is 1)
    for (int i = 0; i < 8; ++i)
        executar("INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
                 "(501, 0, 105, 'E', '', 0)");
    sessao("3401");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3790 AND CODPROD = 501");
        if (*c.jaNaVenda)
            executar("INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3790, 9, 501, ?, "
                     "131, 'E')",
                     {Decimal::dePonto(c.jaNaVenda)});
        KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada();
        const long long pedServ = j.LBLNRPEDIDO->text().toLongLong();
        escolherPeca(j, "PECA 501");
        const QString resta = j.LBLQTD_PERMITIDA->text();
        if (c.resposta) {
            mensagens.esperar(pergunta(c.qtde, resta.toLatin1().constData(), *c.jaNaVenda ? c.jaNaVenda : "0"),
                              SIM_NAO, "ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO", c.resposta);
            if (c.usuario && QLatin1String(c.usuario) == QLatin1String("tecman"))
                mensagens.esperar("ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR");
        }
        telas.aoAbrir("SIS_FRMAUTORIZACAO", [c](Form& f) {
            if (!c.usuario) return clicar(f, "BTCANCELAR");
            digitar(f, "TXTUSUARIO", QString::fromLatin1(c.usuario));
            digitar(f, "TXTSENHA", QString::fromLatin1(c.senha));
            clicar(f, "BTCONFIRMAR");
            if (QLatin1String(c.usuario) == QLatin1String("tecman")) clicar(f, "BTCANCELAR");
        });
        digitar(j, "TXTQTDE", c.qtde);
        clicar(j, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SIT_REG = 'E'", {pedServ}), c.pega ? 1 : 0);
        clicar(j, "BTVOLTAR");
    }
}

TEST_F(AcessoEstoque, TheQuantityTakesDigitsAndOneComma)
{
    KORVANTE_FRMACESSO_ESTOQUE& j = abrirComoBancada();
    escolherPeca(j, "PECA 501");
    digitar(j, "TXTQTDE", "1,5,a.2");
    EXPECT_EQ(j.TXTQTDE->text(), "1,52");
}

// --- from the parts request screen

TEST_F(AcessoEstoque, TwoPicksFromTheRequestScreenBecomeTheConcludedRequest)
{
    // two more free units of 501 on the shelf: the workshop's three free units less the two another
    // bench's temporary order 77 took leave one, fewer than these picks take
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(501, 0, 105, 'E', '', 0), (501, 0, 105, 'E', '', 0)");
    sessao("8");
    KORVANTE_FRMSTPECA& s = tela<KORVANTE_FRMSTPECA>();
    G_CONTEXTO = "TECNICO";
    s.Show(true);
    escolherTexto(s, "CMBSEL", "NOVA");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
        auto& j = static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(f);
        escolherQuantidade(j, "PECA 501", "2");
        escolherQuantidade(j, "PECA 502", "1");
        clicar(j, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_EQ(s.GRIDPEDIDO->Rows(), 3);
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE PEÇA NR STP >> %1 GRAVADA - STATUS 120 PEDIDO GRAVADO - O "
                                     "ESTOQUE CENTRAL ENTREGA AS PEÇAS, QUE A OPÇÃO PEÇAS EM MEU PODER LISTA")
                          .arg(proximaChave("osvda_stp")));
    clicar(s, "BtConcluir");
    auto h = linha("SELECT * FROM osvda_stp WHERE CUS = 8");
    auto itens = consultar("SELECT * FROM osvda_stp_arqpedido WHERE NR_STP = ? ORDER BY ITEM", {h["NR_STP"]});
    ASSERT_EQ(itens.recordCount(), 2);
    EXPECT_EQ(itens["CODPROD"].inteiro(), 501);
    EXPECT_EQ(itens["QTDE"].decimal(), Decimal(2));
    itens.moveNext();
    EXPECT_EQ(itens["CODPROD"].inteiro(), 502);
}

// --- the demo installation

class AcessoEstoqueDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // The demo user withdrawing parts for unit 88004 presses `botao`; in the window it opens he
    // finds the capacitor by its name, takes one (the window says `gravado`, where it says what it
    // wrote) and goes back to the bench, whose list shows the capacitor last, after the `antes`
    // lines it held.
    KORVANTE_FRMTECNICO& pegarCapacitor(const char* botao, const char* janela, int antes = 0,
                                        const QString& gravado = {})
    {
        if (!gravado.isEmpty()) mensagens.esperar(gravado, INFORMACAO);
        clicar(tela<core::ABERTURA>(), "MNU_TECNICO");
        KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
        digitar(b, "TXTNUMERO", "P880004");
        teclar(b, "TXTNUMERO", 13);
        clicar(b, "BtRetirar");
        telas.aoAbrir(QString::fromLatin1(janela), [](Form& j) {
            digitar(j, "TXTPESQUISA", "capacitor");
            teclar(j, "TXTPESQUISA", 13);
            clicarGrade(j, "GRIDESTOQUE", 1, 2);
            digitar(j, "TXTQTDE", "1");
            clicar(j, "BTCONFIRMAR");
            EXPECT_EQ(j.legenda("LBLPROCESSO"), "ADICIONAR");
            clicar(j, "BTVOLTAR");
        });
        clicar(b, QString::fromLatin1(botao));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(mensagens.mostradas().size(), gravado.isEmpty() ? 0u : 1u);
        EXPECT_EQ(b.GRIDPEDIDO->Rows(), 2 + antes);
        EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1 + antes, 3), "CAPACITOR 470UF");
        return b;
    }
};

// Every part's counters in the demo stand as its rebuild counts them from its units and its open
// items: the stock table's figures (the stored counters) and the parts order's panel, which
// rebuilds before it shows a part, are one (the capacitor 88501: 2 ordered by its two waiting
// sales, 4 free of its 6 on the shelf).
TEST_F(AcessoEstoqueDemo, EveryPartsCountersStandAsItsUnitsAndOpenItemsCountThem)
{
    const QStringList colunas = {"QTD_ATUAL", "QTD_EV", "QTD_ER", "QPER", "QTD_PEDIDO", "QTD_STP", "QTD_SALDO"};
    const QString sql = QStringLiteral("SELECT CODPROD, COALESCE(%1, 0) FROM sis_produto_estoque_qtde ORDER BY CODPROD")
                            .arg(colunas.join(QStringLiteral(", 0), COALESCE(")));
    std::map<long long, QStringList> guardados;
    for (auto rs = consultar(sql); !rs.eof(); rs.moveNext()) {
        QStringList v;
        for (int c = 1; c <= colunas.size(); ++c) v << rs.campo(c).decimal().textoPonto();
        guardados[rs.campo(0).inteiro()] = v;
    }
    ASSERT_FALSE(guardados.empty());
    for (const auto& [codprod, v] : guardados)
        services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QString::number(codprod));
    for (auto rs = consultar(sql); !rs.eof(); rs.moveNext())
        for (int c = 1; c <= colunas.size(); ++c)
            EXPECT_EQ(guardados[rs.campo(0).inteiro()].value(c - 1), rs.campo(c).decimal().textoPonto())
                << "part " << rs.campo(0).inteiro() << ", " << colunas[c - 1].toStdString();
    EXPECT_EQ(guardados[88501].join(u' '), "6.0000 0.0000 6.0000 2.0000 2.0000 2.0000 4.0000");
}

// The parts order maintenance lists the demo's direct sale under its kind, with its item.
TEST_F(AcessoEstoqueDemo, ThePartsOrderListsTheDemosDirectSaleWithItsItem)
{
    const service::TipoPedidoServico* tipo = service::TIPO_PEDIDO_POR_SELECAO("M01-VENDA DIRETA");
    ASSERT_NE(tipo, nullptr);
    int achados = 0;
    for (const service::PedidoAberto& p : service::PEDIDOS_ABERTOS(*tipo, std::nullopt, 100))
        if (p.NUMERO && *p.NUMERO == Decimal(75001)) {
            ++achados;
            EXPECT_EQ(p.CLIENTE, "CLIENTE BALCAO DEMO LTDA");
            EXPECT_EQ(p.VENDEDOR, "USUARIO DEMO");
        }
    EXPECT_EQ(achados, 1);
    const std::vector<service::ItemPedidoServico> itens = service::ITENS_PEDIDO_SERVICO(*tipo, 75001);
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].nCODPROD, 102);
    EXPECT_EQ(itens[0].NOME, "FONTE ATX DEMO");
    EXPECT_EQ(itens[0].QUANTIDADE, Decimal(1));
}

TEST_F(AcessoEstoqueDemo, TheDemoUserPicksAPartForAUnitInRepair)
{
    pegarCapacitor("BTESTOQUE", "KORVANTE_FRMACESSO_ESTOQUE");
    auto item = consultar("SELECT vCPECA, vUnCom FROM zxtemp_osvda_arqpedido WHERE CODPROD = 88501");
    EXPECT_EQ(item["vCPECA"].decimal(), Decimal(3));
    EXPECT_EQ(item["vUnCom"].decimal(), Decimal::dePonto("3.9")) << "the category's 30 %";
}

TEST_F(AcessoEstoqueDemo, TheDemoUserRequestsAPartThroughANewPartsRequest)
{
    // on the day the demo is loaded, as a new user meets it: the two capacitors the demo user
    // holds from his request are within the term a technician may keep parts
    const QDate carga = consultar("SELECT CURDATE() AS HOJE")["HOJE"].data();
    sistema::definirRelogio(QDateTime(carga, QTime(10, 0, 0)));
    G_DATA_HOJE = carga.toString("dd/MM/yyyy");
    G_DATA_HOJE_ISO = carga.toString("yyyy-MM-dd");
    // "NOVA" is also a process of the production sheet's procedures: written again, the request's
    // own row stands after theirs, and the screen must still take its own
    suporte::executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 1460");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES "
        "(1460, 98162, 'NOVA', 'NOVA SOLICITAÇÃO DE PEÇAS', 'E')");
    KORVANTE_FRMSTPECA& s = tela<KORVANTE_FRMSTPECA>();
    G_CONTEXTO = "TECNICO";
    s.Show(true);
    escolherTexto(s, "CMBSEL", "NOVA");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& j) {
        digitar(j, "TXTPESQUISA", "fusivel");
        teclar(j, "TXTPESQUISA", 13);
        clicarGrade(j, "GRIDESTOQUE", 1, 2);
        digitar(j, "TXTQTDE", "1");
        clicar(j, "BTCONFIRMAR");
        EXPECT_EQ(j.legenda("LBLPROCESSO"), "ADICIONAR") << "the fuse is taken, not refused";
        clicar(j, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_TRUE(mensagens.mostradas().empty());
    ASSERT_EQ(s.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(s.GRIDPEDIDO->TextMatrix(1, 1), "88502");
}

TEST_F(AcessoEstoqueDemo, TheDemoUserWritesAPartOfHisRequestOffAndFinishesTheUnit)
{
    // the sale lists the fuse given back before the capacitor written off against it
    KORVANTE_FRMTECNICO& b = pegarCapacitor(
        "BTDESCARTE", "KORVANTE_FRMACESSO_DESCARTE", 1,
        QStringLiteral("DESCARTE GRAVADO COM SUCESSO NO PEDIDO DE PEÇAS NR >>>> 88790 DA ORDEM DE SERVIÇO 88004 - "
                       "ITEM 2 >> PC-88501 CAPACITOR 470UF (1 PCS) - STATUS >> 999-PROCESSO FINALIZADO ; PEDIDO STP "
                       "NR >> 88700 (STATUS >> 120-PEDIDO GRAVADO) ITEM 1 - COM O TECNICO >> 1 PCS - STATUS >> "
                       "112-PEÇA COM O TECNICO"));
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 3), "FUSIVEL 5A");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(2, 9), "88700") << "the sale's item, from the demo user's request";
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 88790 AND CODPROD = 88501 AND SPS = 999"), 1);

    // the withdrawal took nothing from the stock: its abort says it only ends the temporary order
    // and that the write-off stays; the unit, in repair, is finished, the part written off settled
    const long long pedido = consultar("SELECT MAX(PedServ) AS P FROM zxtemp_osvda WHERE NR_OS = 88004")["P"].inteiro();
    mensagens.esperar(service::MSG_ABORTAR_SEM_PECAS(pedido, true), OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(b, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {pedido}), 0) << "the temporary order is gone";
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 88790 AND CODPROD = 88501 AND SPS = 999"), 1) << "the write-off stays";
    digitar(b, "TXTNUMERO", "P880004");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "BTREPARO");
    escolher(b, "CMBSOLUCAO", b.CMBSOLUCAO->findText(QStringLiteral("TROCA DE CAPACITOR")));
    digitar(b, "TXTDEFEITOENCONTRADO", "CAPACITOR ESTUFADO");
    digitar(b, "TXTOBS_CONCLUIR", "CAPACITOR C12 SUBSTITUIDO");
    mensagens.esperar(bancada::gravada(88004, 400), INFORMACAO);
    clicar(b, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 88004")["SPS"].inteiro(), 400);
    EXPECT_EQ(consultar("SELECT SPS FROM osvda WHERE OSVDA = 88790")["SPS"].inteiro(), 999);
}

// The write-off window opened and left writes nothing: the abort's question and the close's word of
// that withdrawal name no write-off (the sale's earlier items are shown, so both are offered).
TEST_F(AcessoEstoqueDemo, TheWriteOffWindowLeftLeavesNoWriteOffToNameInTheAbortOrTheClose)
{
    for (const char* botao : {"BtAbortar", "BTENCERRARPEDIDO"}) {
        SCOPED_TRACE(botao);
        clicar(tela<core::ABERTURA>(), "MNU_TECNICO");
        KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
        digitar(b, "TXTNUMERO", "P880004");
        teclar(b, "TXTNUMERO", 13);
        clicar(b, "BtRetirar");
        const long long itens = contar("osvda_arqpedido", "OSVDA = 88790");
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"), [](Form& j) { clicar(j, "BTVOLTAR"); });
        clicar(b, "BTDESCARTE");
        EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 88790"), itens);
        ASSERT_TRUE(b.visivel(QStringLiteral("BTENCERRARPEDIDO")));
        const long long pedido = consultar("SELECT MAX(PedServ) AS P FROM zxtemp_osvda WHERE NR_OS = 88004")["P"].inteiro();
        if (QLatin1String(botao) == QLatin1String("BtAbortar"))
            mensagens.esperar(QStringLiteral("ATENÇÃO O PEDIDO TEMPORARIO NR >>>> %1 NÃO TEM PEÇAS RETIRADAS E SERÁ "
                                             "EXCLUIDO")
                                  .arg(pedido),
                              OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
        else
            mensagens.esperar(QStringLiteral("NENHUMA PEÇA FOI RETIRADA NO PEDIDO TEMPORARIO NR >>>> %1 ,NENHUM PEDIDO "
                                             "DE PEÇAS FOI GRAVADO E O PEDIDO TEMPORARIO FOI ENCERRADO")
                                  .arg(pedido),
                              INFORMACAO);
        clicar(b, botao);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {pedido}), 0) << "the temporary order is gone";
        clicar(b, "BTSAIR");
    }
}

// While a withdrawal is open the bench's help line, below its pages, names by their captions the
// buttons it shows at that moment, and none it hides: the picks and the write-off at first, the
// close once a part was taken from the stock (the picks' other buttons gone), ABORTAR always.
TEST_F(AcessoEstoqueDemo, TheWithdrawalsHelpLineNamesTheButtonsItShows)
{
    const auto ajuda = [](KORVANTE_FRMTECNICO& b) {
        EXPECT_TRUE(b.FRAINFORMACAOTEC->isVisibleTo(&b));
        // whole on its one line, not cut
        EXPECT_LE(QFontMetrics(b.LBLMSGTECNICO->font()).horizontalAdvance(b.LBLMSGTECNICO->text()),
                  b.LBLMSGTECNICO->contentsRect().width())
            << b.LBLMSGTECNICO->text().toStdString();
        return b.LBLMSGTECNICO->text();
    };
    const auto nomeia = [](const QString& linha, const char* legenda) {
        return linha.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(legenda)));
    };
    struct BotaoRetirada {
        const char* nome;
        const char* legenda;
    };
    const BotaoRetirada botoes[] = {{"BTESTOQUE", "ESTOQUE"},
                             {"BTSTP", "STP"},
                             {"BTDESCARTE", "DESCARTE"},
                             {"BTENCERRARPEDIDO", "ENCERRAR PEDIDO"},
                             {"BtAbortar", "ABORTAR"}};
    const auto conferir = [&](KORVANTE_FRMTECNICO& b, const QString& linha) {
        for (const BotaoRetirada& bt : botoes)
            EXPECT_EQ(nomeia(linha, bt.legenda), b.visivel(QString::fromLatin1(bt.nome)))
                << bt.nome << ": " << linha.toStdString();
    };

    clicar(tela<core::ABERTURA>(), "MNU_TECNICO");
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    digitar(b, "TXTNUMERO", "P880004");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "BtRetirar");
    const QString inicio = ajuda(b);
    EXPECT_EQ(inicio, "TECLE ESTOQUE OU STP PARA RETIRAR, DESCARTE PARA DESCARTAR OU ABORTAR PARA DESISTIR");
    conferir(b, inicio);
    // the write-off window left: the sale's earlier items shown, all four ways on, named whole
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"), [](Form& j) { clicar(j, "BTVOLTAR"); });
    clicar(b, "BTDESCARTE");
    const QString todos = ajuda(b);
    EXPECT_EQ(todos, "TECLE ESTOQUE OU STP PARA RETIRAR, DESCARTE PARA DESCARTAR, ENCERRAR PEDIDO PARA GRAVAR OU "
                     "ABORTAR PARA DESISTIR");
    conferir(b, todos);
    const long long pedido = consultar("SELECT MAX(PedServ) AS P FROM zxtemp_osvda WHERE NR_OS = 88004")["P"].inteiro();
    mensagens.esperar(service::MSG_ABORTAR_SEM_PECAS(pedido, false), OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(b, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    clicar(b, "BTSAIR");
    mensagens.limpar();

    KORVANTE_FRMTECNICO& c = pegarCapacitor("BTESTOQUE", "KORVANTE_FRMACESSO_ESTOQUE");
    const QString depois = ajuda(c);
    EXPECT_EQ(depois, "TECLE ESTOQUE PARA RETIRAR, ENCERRAR PEDIDO PARA GRAVAR OU ABORTAR PARA DESISTIR");
    conferir(c, depois);
}

// A withdrawal in which the demo user only wrote a part off is closed with no parts sale: the
// close says nothing was withdrawn and ends the temporary order; the write-off stays.
TEST_F(AcessoEstoqueDemo, TheCloseOfAWithdrawalWithOnlyAWriteOffWritesNoSale)
{
    KORVANTE_FRMTECNICO& b = pegarCapacitor("BTDESCARTE", "KORVANTE_FRMACESSO_DESCARTE", 1,
        QStringLiteral("DESCARTE GRAVADO COM SUCESSO NO PEDIDO DE PEÇAS NR >>>> 88790 DA ORDEM DE SERVIÇO 88004 - "
                       "ITEM 2 >> PC-88501 CAPACITOR 470UF (1 PCS) - STATUS >> 999-PROCESSO FINALIZADO ; PEDIDO STP "
                       "NR >> 88700 (STATUS >> 120-PEDIDO GRAVADO) ITEM 1 - COM O TECNICO >> 1 PCS - STATUS >> "
                       "112-PEÇA COM O TECNICO"));
    const long long pedido = consultar("SELECT MAX(PedServ) AS P FROM zxtemp_osvda WHERE NR_OS = 88004")["P"].inteiro();
    const long long vendas = contar("osvda");
    mensagens.esperar(service::MSG_RETIRADA_SEM_PECAS(pedido, true), INFORMACAO);
    clicar(b, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("osvda"), vendas) << "no parts sale without items";
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {pedido}), 0);
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 88790 AND CODPROD = 88501 AND SPS = 999"), 1) << "the write-off stays";
}

// Every part the bench's stock lookup finds in the demo can be withdrawn for a unit: none is
// refused for a register the demo lacks (the fiscal class of the purchase request's boards).
TEST_F(AcessoEstoqueDemo, EveryPartTheBenchsLookupFindsCanBeWithdrawn)
{
    clicar(tela<core::ABERTURA>(), "MNU_TECNICO");
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    digitar(b, "TXTNUMERO", "P880004");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "BtRetirar");
    QStringList pecas;
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& j) {
        const auto pesquisar = [&j](const char* nome) {
            for (int k = j.legenda("TXTPESQUISA").size(); k > 0; --k) teclar(j, "TXTPESQUISA", 8);
            digitar(j, "TXTPESQUISA", QString::fromLatin1(nome));
            teclar(j, "TXTPESQUISA", 13);
        };
        for (const char* nome : {"placa", "capacitor", "fusivel"}) {
            SCOPED_TRACE(nome);
            pesquisar(nome);
            Grade& grade = *static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(j).GRIDESTOQUE;
            for (int linha = 1; linha < grade.Rows(); ++linha) {
                const QString peca = grade.TextMatrix(linha, 1);
                if (peca.isEmpty()) continue;
                SCOPED_TRACE(peca.toStdString());
                pecas << peca;
                clicarGrade(j, "GRIDESTOQUE", linha, 2);
                digitar(j, "TXTQTDE", "1");
                clicar(j, "BTCONFIRMAR");  // a refusal is a box no one expects
                EXPECT_EQ(j.legenda("LBLPROCESSO"), "ADICIONAR");
                pesquisar(nome);
            }
        }
        clicar(j, "BTVOLTAR");
    });
    clicar(b, "BTESTOQUE");
    EXPECT_TRUE(pecas.contains("PLACA FONTE 12V")) << pecas.join(", ").toStdString();
    EXPECT_TRUE(pecas.contains("PLACA CONTROLADORA")) << pecas.join(", ").toStdString();
}

}  // namespace
