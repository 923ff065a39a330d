// The supervisor parts control: its controls, frame and states, the part's detail and the links to
// the neighbouring screens. The search, the authorised quantities and the service product are in
// KORVANTE_FRMCTRLE_PECA_SUPERVISOR_pecas.cpp.

#include "KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"

#include "service/codigos.h"

#include "services/estoque.h"
#include "platform/geometria.h"

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/parts/acesso_estoque.h"
#include "controle_pecas.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Stands in LBLESTOQUE beside the stock number in LBLTE. The opening state and MOSTRAR_DADOS write
// both labels together, so number and name always match there.
const QString ESTOQUE_REPARO = QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO");
const QString AJUDA_PECA = QStringLiteral("SELECIONE A PEÇA QUE DESEJA CONTROLAR A QTDE-PN CLIENTE");
const QString AJUDA_QTDE = QStringLiteral("INFORME A QTDE QUE DESEJA AUTORIZAR E TECLE SALVAR");

// Reads a code kept as label text. An empty label or one that holds no number gives 0, which
// MOSTRAR_DADOS takes as no part chosen.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

}  // namespace

// Creates the controls, then attaches the handlers and lastly binds the search panel. The order
// matters throughout: a frame has to exist before it can be the parent of others, and the member
// pointers are filled only as their controls are made. What is visible at any moment is decided
// later by MOSTRAR_OBJETOS, so several controls may share one place here.
KORVANTE_FRMCTRLE_PECA_SUPERVISOR::KORVANTE_FRMCTRLE_PECA_SUPERVISOR()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR"))
{
    setWindowTitle(QStringLiteral("ESTOQUE DE PRODUTOS"));
    setFixedSize(px(12000), px(9000));
    // Lets Form_KeyPress see a key before the control that has the focus, which is how typing in
    // the boxes becomes upper case.
    keyPreview = true;
    // The order of this list is the order of the buttons from left to right.
    criarBotoes({{&BtSair, "BtSair", "&Sair"},
                 {&BTOUTRASSAIDAS, "BTOUTRASSAIDAS", "Estoque Outra Saida"},
                 {&BTREPAROPEDIDO, "BTREPAROPEDIDO", "Manutenção Pedido"},
                 {&BtDevolver, "BtDevolver", "&Devolver"},
                 {&BTCSTESTOQUE, "BTCSTESTOQUE", "Consulta Estoque"},
                 {&BTURGENCIA, "BTURGENCIA", "Selecionar Urgencia"},
                 {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BtAlterar, "BtAlterar", "ALTERAR"},
                 {&BtExcluir, "BtExcluir", "EXCLUIR"},
                 {&BTCANCELAR, "BTCANCELAR", "Cancelar"}});
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    // Has to come before the lines below, which use FRAOPCAO as parent. The frame ends at 1140 +
    // 1080 = 2220, just above the stock labels at 2280.
    criarQuadroProcessos(QStringLiteral("FRAOPCAO"), QStringLiteral("SELECIONE A OPÇÃO"), 120, 1140);
    tabela<Botao>(FRAOPCAO, {{&BTAJUDA, "BTAJUDA", 10080, 240, 1400, 420, "AJUDA"}});
    // These labels are never meant to be read by the user: they carry the screen's working values
    // between steps, such as the part code that MOSTRAR_DADOS takes from LBLCODPROD.
    ocultos(FRAOPCAO, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCODPROD, "LBLCODPROD"},
                       {&LBLcCSTE, "LBLcCSTE"},
                       {&LBLCODPROCURA, "LBLCODPROCURA"},
                       {&LBLcPARTN, "LBLcPARTN"}});
    LBLTE = criar<Rotulo>("LBLTE", 120, 2280, 400, 285);
    LBLESTOQUE = criar<Rotulo>("LBLESTOQUE", 600, 2280, 6000, 285);

    // the guidance panel
    FRADADOS = criar<Moldura>("FRADADOS", 120, 2640, 11760, 5655);
    criarLinhasInformacao(FRADADOS, LBLMDADOS, QStringLiteral("CONTROLE DE PEÇA-SUPERVISOR TECNICO"),
                          {QStringLiteral("1-PERMITE CONSULTAR PEÇAS QUE ESTAO SENDO AGUARDADAS PARA REPARO"),
                           QStringLiteral("2-CTRLE OS AGUARDANDO PECA - PERMITE CONSULTAR A SITUAÇÃO DAS OS QUE ESTÃO "
                                          "AGUARDANDO PEÇAS"),
                           QStringLiteral("3-CONSULTA DETALHADA POR DE PEÇAS")});

    // Starts at the same point as the guidance panel FRADADOS, so MOSTRAR_OBJETOS shows one or the
    // other: the panel in INICIAR, the tabs once a process is under way.
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11760, 6240);
    // The order of these three calls sets the tab indexes, which ABA_PESQUISA, ABA_CONTROLE and
    // ABA_PRODUTOS have to match.
    QWidget* pesquisa = TABGERAL->acrescentarAba(QStringLiteral("Pesquisar Produto do Estoque"));
    QWidget* controle = TABGERAL->acrescentarAba(QStringLiteral("Ctrle de Qtde Estoque PN Cliente"));
    QWidget* produtos = TABGERAL->acrescentarAba(QStringLiteral("Produto(s)"));
    // Unlike linha, this hands the label back, so the caller can change its height at once.
    auto legenda = [this](QWidget* pai, const char* nome, const char* texto, int esquerda, int topo, int largura) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };

    // tab 0: the search
    tabela<Moldura>(pesquisa, {{&FRAPESQUISAR, "FRAPESQUISAR", 60, 60, 11520, 5700, "CONSULTA"}});
    CMBCSTESTOQUE = criar<Combo>("CMBCSTESTOQUE", 120, 300, 2760, 315, FRAPESQUISAR);
    tabela<Moldura>(FRAPESQUISAR, {{&FRAESTOQUE, "FRAESTOQUE", 3000, 60, 2400, 600, "ESTOQUE"}});
    tabela<Opcao>(FRAESTOQUE, {{&OPTATUAL, "OPTATUAL", 120, 260, 1000, 285, "Atual"},
                               {&OPTGERAL, "OPTGERAL", 1200, 260, 1000, 285, "Geral"}});
    // the captions over the two combos end where the combos start
    setHeight(*legenda(FRAPESQUISAR, "LBLMPRODUCAO", "PRODUÇÃO", 5520, 60, 1400), 240);
    CmbProducao = criar<Combo>("CmbProducao", 5520, 300, 2880, 315, FRAPESQUISAR);
    // At the usual height of 285 the caption would end at 60 + 285 = 345, over the combo that
    // starts at 300; 240 ends exactly at 300.
    setHeight(*legenda(FRAPESQUISAR, "LBLMORDEM", "ORDERNAR", 8520, 60, 1400), 240);
    CMBORDEM = criar<Combo>("CMBORDEM", 8520, 300, 2880, 315, FRAPESQUISAR);
    LBLCPE = criar<Rotulo>("LBLCPE", 10560, 60, 840, 255, FRAPESQUISAR);
    // This frame and the three after it, FRACODIGOPECA, FRAPNCLIENTE and FRAGRID, fill the same
    // rectangle, one for each way of searching, so no more than one should be visible at a time.
    tabela<Moldura>(FRAPESQUISAR, {{&FRAPROCURA, "FRAPROCURA", 120, 720, 11280, 900, "SELECIONE A OPÇÃO DESEJADA"}});
    CMBPROCURAR = criar<Combo>("CMBPROCURAR", 120, 360, 6000, 315, FRAPROCURA);
    tabela<Moldura>(FRAPESQUISAR,
                    {{&FRACODIGOPECA, "FRACODIGOPECA", 120, 720, 11280, 900, "INFORME O CODIGO DA PEÇA"}});
    TXTCODIGOESTOQUE = criar<CaixaTexto>("TXTCODIGOESTOQUE", 120, 360, 3000, 315, FRACODIGOPECA);
    linha(FRACODIGOPECA, 360, {{&LBLMCODIGO, "LBLMCODIGO", 3240, 4000, "INFORME O CODIGO E TECLE ENTER"}});
    tabela<Moldura>(FRAPESQUISAR, {{&FRAPNCLIENTE, "FRAPNCLIENTE", 120, 720, 11280, 900, "PARTNUMBER DO CLIENTE"}});
    CMBPARTN = criar<Combo>("CMBPARTN", 120, 360, 3000, 315, FRAPNCLIENTE);
    TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 3240, 360, 3000, 315, FRAPNCLIENTE);
    tabela<Moldura>(FRAPESQUISAR,
                    {{&FRAGRID, "FRAGRID", 120, 720, 11280, 900, "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"}});
    linha(FRAGRID, 360, {{&LBLMNOME, "LBLMNOME", 120, 2000, "NOME DO PRODUTO"}});
    // the search box gives up 600 twips so that "LIMPAR PESQUISA" fits at the frame's end
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 2160, 360, 4200, 315, FRAGRID);
    tabela<Opcao>(FRAGRID, {{&OPTQQPARTE, "OPTQQPARTE", 6480, 360, 1200, 285, "Q.Q PARTE"},
                            {&OPTCOMECA, "OPTCOMECA", 7740, 360, 1100, 285, "COMEÇO"},
                            {&OPTFIM, "OPTFIM", 8900, 360, 700, 285, "FIM"}});
    // Ends at 9660 + 1560 = 11220, inside the frame's width of 11280. Widening the search box or
    // an option again would push this label out.
    linha(FRAGRID, 360, {{&LBLLIMPARPESQUISA, "LBLLIMPARPESQUISA", 9660, 1560, "LIMPAR PESQUISA"}});
    OPTQQPARTE->setChecked(true);
    // MOSTRAR_OBJETOS does not touch these four frames, so their starting state has to be set
    // here.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAPROCURA, FRACODIGOPECA, FRAPNCLIENTE, FRAGRID}) w->hide();
    GRIDESTOQUE = criar<Grade>("GRIDESTOQUE", 120, 1680, 11280, 3900, FRAPESQUISAR);

    // the part's detail, where the grid stands
    tabela<Moldura>(FRAPESQUISAR,
                    {{&FRADADOS_PRODUTO, "FRADADOS_PRODUTO", 120, 1680, 11280, 3900, "DADOS DO ITEM SELECIONADO"}});
    // Entries with a null member are fixed captions. The value labels are given no text here;
    // MOSTRAR_DADOS fills in the part's values.
    linha(FRADADOS_PRODUTO, 300,
          {{nullptr, "LBLMCODPROD", 120, 1000, "CODPROD:"}, {&LBLCODIGO, "LBLCODIGO", 1200, 1500}});
    linha(FRADADOS_PRODUTO, 240, {{&LBLDESCRPECA, "LBLDESCRPECA", 2800, 8300}});
    linha(FRADADOS_PRODUTO, 840,
          {{nullptr, "LBLMUNIDADE", 120, 1000, "UNIDADE"},
           {&LBLuCOM, "LBLuCOM", 1200, 800},
           {nullptr, "LBLMUTRIB", 2100, 900, "UN TRIB"},
           {&LBLuTRIB, "LBLuTRIB", 3060, 800},
           {nullptr, "LBLMNCM", 4000, 800, "MCM .:"},
           {&LBLCLASSEFISCAL, "LBLCLASSEFISCAL", 4860, 1500},
           {&LBLORIG, "LBLORIG", 6420, 400},
           {nullptr, "LBLMPARTNUMBER", 6900, 1300, "PARTNUMBER:"},
           {&LBLPARTNUMBER, "LBLPARTNUMBER", 8260, 2800}});
    linha(FRADADOS_PRODUTO, 1320,
          {{nullptr, "LBLMESTOQUETOTAL", 120, 1500, "ESTOQUE TOTAL"},
           {&LblEstoqueTOTAL, "LblEstoqueTOTAL", 1680, 800},
           {nullptr, "LBLMREPARO", 2600, 900, "REPARO"},
           {&LBLQTDESTOQSERV, "LBLQTDESTOQSERV", 3560, 800},
           {nullptr, "LBLMPEDIDO", 4500, 900, "PEDIDO"},
           {&LBLPEDIDOTOTAL, "LBLPEDIDOTOTAL", 5460, 800},
           {&LBLQTDSTP, "LBLQTDSTP", 6400, 800},
           {nullptr, "LBLMSALDO", 7300, 900, "SALDO:"},
           {&LblSaldoTOTAL, "LblSaldoTOTAL", 8260, 800},
           {&LBLMRESERVADO, "LBLMRESERVADO", 9200, 800}});
    linha(FRADADOS_PRODUTO, 1800,
          {{nullptr, "LBLMMOEDA", 120, 1000, "MOEDA .:"},
           {&LBLMOEDA, "LBLMOEDA", 1200, 1500},
           {&LBLCOTMOEDA, "LBLCOTMOEDA", 2800, 800}});
    // Covers exactly the place of GRIDESTOQUE. CTRLQTDE shows the grid, while SEL, INCLUIR and
    // ALTERAR show this detail instead.
    FRADADOS_PRODUTO->hide();

    // tab 1: the authorised quantities
    tabela<Moldura>(controle, {{&FRACONTROLE_PNQTDE, "FRACONTROLE_PNQTDE", 60, 60, 11520, 5700,
                                "CONTROLE DE QTDE PEÇAS -SERVIÇO"}});
    tabela<Botao>(FRACONTROLE_PNQTDE, {{&BTNOVOQMS, "BTNOVOQMS", 120, 300, 600, 480, "Novo"},
                                       {&BTCANCELARQMS, "BTCANCELARQMS", 780, 300, 600, 480, "Voltar"}});
    FRAQTDEQMS = criar<Moldura>("FRAQTDEQMS", 1500, 240, 2000, 600, FRACONTROLE_PNQTDE);
    linha(FRAQTDEQMS, 60, {{nullptr, "LBLMQMS", 120, 1000, "QTDE QMS"}});
    TXTQMS = criar<CaixaTexto>("TXTQMS", 120, 300, 1200, 285, FRAQTDEQMS);
    TXTQMS->setAlignment(Qt::AlignCenter);
    // Shares its rectangle with FRAPRODUTO and FRAPRODUTO_SELECIONADO below. SEL shows this grid,
    // INCLUIR the product search and ALTERAR the chosen product, so a new state has to pick one of
    // the three.
    GRIDCTRLQMS = criar<Grade>("GRIDCTRLQMS", 120, 960, 11280, 4600, FRACONTROLE_PNQTDE);

    // the service product: the search frame and the chosen product, at the same place
    FRAPRODUTO = criar<Moldura>("FRAPRODUTO", 120, 960, 11280, 4600, FRACONTROLE_PNQTDE);
    tabela<Moldura>(FRAPRODUTO, {{&FRASELPRODUTO, "FRASELPRODUTO", 60, 120, 11160, 1800, "ESTOQUE"}});
    FRATIPODEESTOQUE = criar<Moldura>("FRATIPODEESTOQUE", 60, 240, 1500, 600, FRASELPRODUTO);
    tabela<Opcao>(FRATIPODEESTOQUE, {{&OPTTIPO_SERVICO, "OPTTIPO_SERVICO", 60, 240, 1300, 285, "SERVIÇO"}});
    OPTTIPO_SERVICO->setChecked(true);
    tabela<Botao>(FRASELPRODUTO, {{&BTCSTPRODUTO, "BTCSTPRODUTO", 1620, 300, 480, 480, "..."}});
    tabela<Opcao>(FRASELPRODUTO, {{&OPTBUSCA_CODIGO, "OPTBUSCA_CODIGO", 2160, 300, 1100, 285, "CODIGO"},
                                  {&OPTBUSCA_PNCLIENTE, "OPTBUSCA_PNCLIENTE", 3300, 300, 1400, 285, "PN CLIENTE"},
                                  {&OPTBUSCA_NOME, "OPTBUSCA_NOME", 4740, 300, 1000, 285, "NOME "}});
    OPTBUSCA_NOME->setChecked(true);
    // Both captions begin at the same point, so only one of them can be readable at a time.
    linha(FRASELPRODUTO, 900,
          // the hint is wider than the design gives it: the line holds it whole
          {{&LBLMCSTCODIGO, "LBLMCSTCODIGO", 60, 9000,
            "TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"},
           {&LBLMCSTPNPRODUTO, "LBLMCSTPNPRODUTO", 60, 2000, "PRODUTO"}});
    TXTCODPECA = criar<CaixaTexto>("TXTCODPECA", 60, 1260, 1500, 315, FRASELPRODUTO);
    // a product code and a customer part number as long as their columns hold (255)
    TXTCODPECA->setLimiteDigitacao(255);
    TXTCODPECA->setAlignment(Qt::AlignCenter);
    TXTPN_CLIENTE = criar<CaixaTexto>("TXTPN_CLIENTE", 1620, 1260, 3000, 315, FRASELPRODUTO);
    TXTPN_CLIENTE->setLimiteDigitacao(255);
    TXTPN_CLIENTE->setAlignment(Qt::AlignCenter);
    tabela<Moldura>(FRASELPRODUTO, {{&FRAGRID_PRODUTO, "FRAGRID_PRODUTO", 5800, 120, 5300, 1600,
                                     "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"}});
    tabela<Opcao>(FRAGRID_PRODUTO, {{&OPTFIM_PROD, "OPTFIM_PROD", 60, 240, 800, 285, "FIM"},
                                    {&OPTCOMECA_PROD, "OPTCOMECA_PROD", 900, 240, 1100, 285, "COMEÇO"},
                                    {&OPTQQPARTE_PROD, "OPTQQPARTE_PROD", 2060, 240, 1300, 285, "Q.Q PARTE"}});
    OPTQQPARTE_PROD->setChecked(true);
    linha(FRAGRID_PRODUTO, 660, {{&LBLMNOME_PRODUTO, "LBLMNOME_PRODUTO", 60, 1000, "PRODUTO"}});
    TXTPESQUISA_PROD = criar<CaixaTexto>("TXTPESQUISA_PROD", 1100, 660, 4000, 315, FRAGRID_PRODUTO);
    linha(FRAGRID_PRODUTO, 1080, {{&LBLLIMPARPESQUISA_PROD, "LBLLIMPARPESQUISA_PROD", 60, 2000, "LIMPAR PESQUISA"}});
    GRIDPRODUTO = criar<Grade>("GRIDPRODUTO", 60, 1980, 11160, 2500, FRAPRODUTO);
    // Starts where GRIDPRODUTO starts, so the help text and the result grid exclude each other;
    // MOSTRAR_OBJETOS hides both before it draws a state.
    FRAAJUDAPNCODIGO = criar<Moldura>("FRAAJUDAPNCODIGO", 60, 1980, 11160, 1200, FRAPRODUTO);
    linha(FRAAJUDAPNCODIGO, 240, {{&LBLAJUDAPRODUTO, "LBLAJUDAPRODUTO", 60, 11000}});
    LBLAJUDAPRODUTO->setWordWrap(true);

    FRAPRODUTO_SELECIONADO = criar<Moldura>("FRAPRODUTO_SELECIONADO", 120, 960, 11280, 4600, FRACONTROLE_PNQTDE);
    tabela<Botao>(FRAPRODUTO_SELECIONADO, {{&BTFOTO, "BTFOTO", 60, 240, 900, 480, "FOTO"}});
    BTFOTO->setToolTip(QStringLiteral("TECLE ESTE BOTAO PARA VISUALIZAR A FOTO DO PRODUTO"));
    tabela<Botao>(FRAPRODUTO_SELECIONADO, {{&BTAPAGADOR, "BTAPAGADOR", 1020, 240, 600, 480, "Apagar"}});
    BTAPAGADOR->setToolTip(QStringLiteral("TECLE SOBRE O BOTAO APAGADOR PARA SELECIONAR UMA NOVA PESQUISA DO PRODUTO"));
    linha(FRAPRODUTO_SELECIONADO, 900,
          {{nullptr, "LBLMCODIGO_PRODSERV", 60, 1200, "CODIGO"},
           {&LBLCODIGO_PRODSERV, "LBLCODIGO_PRODSERV", 1320, 1500},
           {nullptr, "LBLMPRODUTO", 2900, 1800, "NOME DO PRODUTO"},
           {&LBLPRODUTO, "LBLPRODUTO", 4760, 6300}});
    linha(FRAPRODUTO_SELECIONADO, 1260,
          {{nullptr, "LBLMPNCLIENTE", 60, 1200, "PN CLIENTE"},
           {&LBLPNCLIENTE, "LBLPNCLIENTE", 1320, 3000},
           {nullptr, "LBLMC_PROD", 4400, 1800, "C_PROD(CODPROD)"},
           {&LBLC_PROD, "LBLC_PROD", 6260, 1200}});
    linha(FRAPRODUTO_SELECIONADO, 1620,
          {{&LBLIDuCOM, "LBLIDuCOM", 60, 600},
           {&LBLIDuTRIB, "LBLIDuTRIB", 720, 600},
           {&LBLORIG_PRODSERV, "LBLORIG_PRODSERV", 1380, 400},
           {&LBLNCM, "LBLNCM", 1860, 1500}});
    tabela<Moldura>(FRAPRODUTO_SELECIONADO, {{&FRAFOTO, "FRAFOTO", 60, 2040, 5000, 2400, "FOTO DO PRODUTO"}});
    tabela<Figura>(FRAFOTO, {{&PCTPRODUTO, "PCTPRODUTO", 60, 240, 2400, 2000},
                             {&PCTPRODUTOA, "PCTPRODUTOA", 2520, 240, 2400, 2000},
                             {&PCTPRODUTOB, "PCTPRODUTOB", 60, 240, 2400, 2000}});
    // Lies exactly over PCTPRODUTO and was created after it, so it would cover that picture if it
    // stayed visible.
    PCTPRODUTOB->hide();
    FRAFOTO->hide();

    // tab 2: never shown
    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 5700, produtos);

    // The handlers are attached only now, when the controls exist and the default options are
    // already checked, so none of them runs on a half-built screen.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    CMBORDEM->Click = [this] { CMBORDEM_Click(); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    // The key is passed by reference, so a handler can change what the box receives, as
    // Form_KeyPress does for the whole form.
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    LBLMNOME->Click = [this] { LBLMNOME_Click(); };
    LBLMCODIGO->Click = [this] { LBLMCODIGO_Click(); };
    OPTQQPARTE->Click = [this] { OPTQQPARTE_Click(); };
    OPTCOMECA->Click = [this] { OPTCOMECA_Click(); };
    OPTFIM->Click = [this] { OPTFIM_Click(); };
    BTNOVOQMS->Click = [this] { BTNOVOQMS_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTCANCELARQMS->Click = [this] { BTCANCELARQMS_Click(); };
    GRIDCTRLQMS->Click = [this] { GRIDCTRLQMS_Click(); };
    TXTQMS->KeyPress = [this](int& k) { TXTQMS_KeyPress(k); };
    OPTBUSCA_CODIGO->Click = [this] { OPTBUSCA_CODIGO_Click(); };
    OPTBUSCA_PNCLIENTE->Click = [this] { OPTBUSCA_PNCLIENTE_Click(); };
    OPTBUSCA_NOME->Click = [this] { OPTBUSCA_NOME_Click(); };
    OPTTIPO_SERVICO->Click = [this] { OPTTIPO_SERVICO_Click(); };
    TXTCODPECA->KeyPress = [this](int& k) { TXTCODPECA_KeyPress(k); };
    TXTPN_CLIENTE->KeyPress = [this](int& k) { TXTPN_CLIENTE_KeyPress(k); };
    TXTPESQUISA_PROD->KeyPress = [this](int& k) { TXTPESQUISA_PROD_KeyPress(k); };
    LBLMCSTCODIGO->Click = [this] { LBLMCSTCODIGO_Click(); };
    LBLLIMPARPESQUISA_PROD->Click = [this] { LBLLIMPARPESQUISA_PROD_Click(); };
    GRIDPRODUTO->Click = [this] { GRIDPRODUTO_Click(); };
    BTAPAGADOR->Click = [this] { BTAPAGADOR_Click(); };
    BTCSTPRODUTO->Click = [this] { BTCSTPRODUTO_Click(); };
    BTFOTO->Click = [this] { BTFOTO_Click(); };
    BTOUTRASSAIDAS->Click = [this] { BTOUTRASSAIDAS_Click(); };
    BtDevolver->Click = [this] { BtDevolver_Click(); };
    BTREPAROPEDIDO->Click = [this] { BTREPAROPEDIDO_Click(); };
    BTCSTESTOQUE->Click = [this] { BTCSTESTOQUE_Click(); };

    // Comes after the controls are made because the panel is given the whole screen: a member
    // still null at this point could not be used by it.
    painel_.ligar(*this, MODO_PESQUISA_CONTROLE_PECAS);
    // the part a code finds is the one whose authorised quantities are kept: a live one only
    painel_.codigoSoVivo = true;
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::Form_Load()
{
    trap("K-0305-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // Set before LBLFORMULARIO copies it below.
        G_FORM_ATUAL = QStringLiteral("CTRLE PECA SUPERVISOR");
        // Keeps the context this screen was opened with. BtDevolver_Click and BTREPAROPEDIDO_Click
        // later overwrite G_CONTEXTO for the screens they open, and the copy is not affected by
        // that.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // Goes last, because entering the state draws the screen from the values set above.
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::Form_KeyPress(int& KeyAscii)
{
    // Upper case lies 32 below lower case, both in ASCII and in the accented part of Latin-1: a
    // (97) becomes A (65) and ç (0xE7) becomes Ç (0xC7). The division sign 0xF7 is left out
    // because it is no letter and would turn into the multiplication sign 0xD7; 0xFF is outside
    // the range because its upper case is not in Latin-1.
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
    else if (KeyAscii >= 0xE0 && KeyAscii <= 0xFE && KeyAscii != 0xF7) KeyAscii -= 32;
}

// Redraws the screen for the current state. The work is in the inherited prepararTela, while the
// overrides below supply the steps that are particular to this screen.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::INICIAR_TELA()
{
    trap("K-0305-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// Has to exist because the base class declares it pure virtual. It clears nothing, so what the
// labels and boxes hold outlasts a change of state unless another step replaces it.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LIMPAR_CAMPOS()
{
    trap("K-0305-00003", "LIMPAR_CAMPOS", [] {});
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::IDENTIFICAR_FORMULARIO()
{
    trap("K-0305-00001", "IDENTIFICAR_FORMULARIO",
         [this] { identificarPorFormulario(CFS_CTRLE_PECA_SUPERVISOR.valor()); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CARREGAR_COMBO()
{
    trap("K-0305-00004", "CARREGAR_COMBO", [this] {
        // The lists are loaded only on entering the quantity control. SEL, INCLUIR and ALTERAR go
        // on with the lists and choices already there, which a reload would reset in the middle of
        // the work.
        if (!em("CTRLQTDE")) return;
        // The three callbacks tie the panel's loading to this screen: the first and last run its
        // own combo handlers, and the middle one adjusts the search list.
        painel_.carregarListas([this] { CmbProducao_Click(); },
                               [this] {
                                   // this screen has no serial search
                                   if (const int serie = CMBCSTESTOQUE->findText(QStringLiteral("SERIE")); serie >= 0)
                                       CMBCSTESTOQUE->removeItem(serie);
                                   // Follows the removal, so the choice is made on the final list.
                                   // When SERIE is absent, findText answers -1 and nothing is
                                   // removed.
                                   CMBCSTESTOQUE->setTextValue(QStringLiteral("DIRETO GRID"));
                               },
                               [this] { CMBCSTESTOQUE_Click(); });
    });
}

// Hides the buttons that depend on the state and then shows those the state allows, so a button
// left over from the previous state cannot stay. A new button needs a place in the hiding list as
// well as in a branch.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::MOSTRAR_BOTOES()
{
    trap("K-0305-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BTPESQUISAR, BTURGENCIA, BTOUTRASSAIDAS, BTREPAROPEDIDO, BTCSTESTOQUE, BtDevolver,
                         BTNOVOQMS, BtSalvar, BTCANCELARQMS, BtAlterar, BtExcluir})
            b->hide();
        // Not part of the list above: leaving the screen is possible in every state.
        BtSair->show();
        if (em("INICIAR")) {
            // The four links to other screens are offered only here, before any work has begun
            // that opening another screen could interrupt.
            for (Botao* b : {BTOUTRASSAIDAS, BTREPAROPEDIDO, BtDevolver, BTCSTESTOQUE}) b->show();
        } else if (em("CTRLQTDE") || em("SEL")) {
            BTCANCELAR->show();
            // The button sits inside FRACONTROLE_PNQTDE, which MOSTRAR_OBJETOS keeps hidden in
            // CTRLQTDE. It therefore becomes visible only in SEL, once a part has been chosen.
            BTNOVOQMS->show();
        } else if (em("INCLUIR") || em("ALTERAR")) {
            // While a quantity is being entered the choice is to save or cancel; BTNOVOQMS stays
            // hidden, so a second entry cannot be started on top of the first.
            BtSalvar->show();
            BTCANCELAR->show();
        }
    });
}

// Draws the state from nothing: everything that depends on it is hidden first, then the matching
// branch shows its own set. The lambdas build on each other, with pesquisa as the base of the
// three working states and controle adding the part's detail and the second tab. A control shown
// by a branch but missing from the hiding list would stay on screen in the states that follow.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::MOSTRAR_OBJETOS()
{
    trap("K-0305-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRADADOS, TABGERAL,
                                                          FRAPESQUISAR, GRIDESTOQUE, FRADADOS_PRODUTO,
                                                          FRACONTROLE_PNQTDE, FRAPRODUTO, FRAAJUDAPNCODIGO, GRIDPRODUTO,
                                                          FRAPRODUTO_SELECIONADO, FRAFOTO, FRAQTDEQMS, GRIDCTRLQMS})
            w->hide();
        // Tabs are switched separately from the frames they hold, so a branch has to show both:
        // the tab here and its frame by show().
        for (int aba : {ABA_PESQUISA, ABA_CONTROLE, ABA_PRODUTOS}) TABGERAL->setTabVisible(aba, false);
        // LBLAJUDA was hidden above, so setting the text alone would not bring it back.
        auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setText(texto);
            LBLAJUDA->show();
        };
        auto pesquisa = [this] {
            FRAOPCAO->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            FRAPESQUISAR->show();
        };
        auto controle = [this] {
            FRADADOS_PRODUTO->show();
            TABGERAL->setTabVisible(ABA_CONTROLE, true);
            FRACONTROLE_PNQTDE->show();
            // Showing a frame does not undo an earlier setEnabled(false), so it is enabled
            // explicitly every time.
            FRACONTROLE_PNQTDE->setEnabled(true);
        };
        if (em("INICIAR")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            FRADADOS->show();
            LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
            LBLESTOQUE->setText(ESTOQUE_REPARO);
        } else if (em("CTRLQTDE")) {
            ajuda(AJUDA_PECA);
            pesquisa();
            // CTRLQTDE is the only state that shows the stock grid; from SEL on, the detail of the
            // chosen part stands in its place.
            GRIDESTOQUE->show();
            AJUSTAR_GRIDESTOQUE();
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (em("SEL")) {
            ajuda(AJUDA_PECA);
            pesquisa();
            controle();
            // Loaded on every entry into SEL, so the list shown is read again each time and not
            // carried over from an earlier part.
            CARREGAR_GRIDCTRLQMS();
            GRIDCTRLQMS->show();
            // The list of quantities is ready on the second tab, but the first stays in front so
            // that the chosen part's detail is what the user sees.
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (em("INCLUIR") || em("ALTERAR")) {
            ajuda(AJUDA_QTDE);
            pesquisa();
            controle();
            // A new entry has to find its product first and gets the search frame. A change gets
            // the product already chosen, with no search, so only the quantity is open to editing.
            if (em("INCLUIR")) {
                FRAPRODUTO->show();
                FRAPRODUTO->setEnabled(true);
                FRASELPRODUTO->show();
                // a new pair starts from the name search
                OPTBUSCA_NOME_Click();
            } else {
                FRAPRODUTO_SELECIONADO->show();
            }
            FRAQTDEQMS->show();
            FRAQTDEQMS->setEnabled(true);
            TABGERAL->setTab(ABA_CONTROLE);
            // Goes last for two reasons: the box has to be visible to take the focus, and the
            // product search prepared above for INCLUIR must not end up with it.
            SetFocus(TXTQMS);
        }
    });
}

// Checks an entry before it is saved and answers through G_VER: empty means accepted, VER means
// refused with a message already shown. A caller has to read G_VER straight after the call, since
// it is a global. In states other than INCLUIR and ALTERAR there is nothing to check and the
// answer is empty.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CONSISTE()
{
    trap("K-0305-00007", "CONSISTE", [this] {
        // Cleared first, so that a refusal from an earlier check does not block this one.
        G_VER.clear();
        if (!em("INCLUIR") && !em("ALTERAR")) return;
        // The product is checked first and ends the check, so the user gets one message at a time.
        if (LBLC_PROD->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O CODIGO DO PRODUTO"));
            G_VER = QStringLiteral("VER");
            return;
        }
        // the quantity is a whole number of units
        const QString qtde = TXTQMS->text();
        // The empty test is needed because all_of is true for an empty text. Digits alone are let
        // through, so -5, 1.000 and a 7 with a space before it are refused, while 0 and 007 pass;
        // the last condition also refuses digits that give no integer.
        const bool numero = !qtde.isEmpty() &&
                            std::all_of(qtde.begin(), qtde.end(), [](QChar c) { return c >= '0' && c <= '9'; }) &&
                            plataforma::regras::inteiro(qtde).has_value();
        if (!numero) {
            mensagem(QStringLiteral("POR FAVOR INFORME A QTDE QUE DESEJA LIBERAR PARA RETIRADA DE SERVIÇO"));
            SetFocus(TXTQMS);
            G_VER = QStringLiteral("VER");
        }
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBSEL_Click()
{
    trap("K-0305-00009", "CMBSEL_Click", [this] {
        // When the choice is not accepted, the handler stops with the state and the screen as they
        // were.
        if (!guardarProcessoEscolhido()) return;
        // LBLPSE holds the code of the chosen process. An empty label counts as 0 here, by way of
        // numeroDe.
        LBLPROCESSO->setText(numeroDe(LBLPSE) == PSE_CONTROLE_QTDE.valor() ? QStringLiteral("CTRLQTDE")
                                                                           : QStringLiteral("CONSULTAR"));
        // Called after the state is in LBLPROCESSO, because the steps it runs choose what to load
        // and show by that state.
        INICIAR_TELA();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTAJUDA_Click()
{
    trap("K-0305-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTCANCELAR_Click()
{
    trap("K-0305-00101", "BtCancelar_Click", [this] {
        // In this state the button does nothing; from the others it drops the work in hand and
        // goes back to the opening state.
        if (em("ALTERAR_ITEN")) return;
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BtSair_Click()
{
    trap("K-0305-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBORDEM_Click()
{
    // the order chosen applies at the next load of the stock grid
    trap("K-0305-00007", "CMBORDEM_Click", [] {});
}

// ---------------------------------------------------------------------------------------------
// The part's detail

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::MOSTRAR_DADOS()
{
    // Fills the detail frame from the part whose code is in LBLCODPROD, so that label has to be
    // set before the call.
    trap("K-0305-00012", "MOSTRAR_DADOS", [this] {
        const long long codprod = numeroDe(LBLCODPROD);
        // Code 0 means no part is chosen and saves the query. Then, as when the part is not found,
        // the detail labels keep their text and only the stock labels at the end are written.
        const std::optional<PecaEstoque> p = codprod == 0 ? std::nullopt : PECA_ESTOQUE(codprod);
        if (p) {
            using P = PecaEstoque;
            LBLCODIGO->setText(p->CODIGO.value_or(QString()));
            const QString nome = p->NOME_PRODUTO.value_or(QString());
            LBLDESCRPECA->setText(nome);
            // The font size is worked out from the length of the name and the label's present
            // size, so that a long name can fit the one line it has.
            LBLDESCRPECA->setFontSize(
                dialogs::TAMANHO_FONTE_NOME(static_cast<int>(nome.size()), LBLDESCRPECA->FontSize()));
            // Each entry pairs a label with the field it shows, as a pointer to member, and one
            // loop copies them all. Showing another text field takes just another entry.
            const std::pair<Rotulo*, std::optional<QString> P::*> textos[] = {
                {LBLCPE, &P::cPE},          {LBLuCOM, &P::uCOM}, {LBLuTRIB, &P::uTRIB},
                {LBLCLASSEFISCAL, &P::NCM}, {LBLORIG, &P::ORIG}, {LBLPARTNUMBER, &P::PARTNUMBER}};
            // A Null text gives an empty label, so nothing remains from the part shown before.
            for (auto [rotulo, campo] : textos) rotulo->setText(((*p).*campo).value_or(QString()));
            const std::pair<Rotulo*, std::optional<QString> P::*> contadores[] = {{LBLQTDESTOQSERV, &P::QTD_ER},
                                                                                  {LBLQTDSTP, &P::QTD_STP},
                                                                                  {LblEstoqueTOTAL, &P::QTD_ATUAL},
                                                                                  {LBLPEDIDOTOTAL, &P::QTD_PEDIDO},
                                                                                  {LblSaldoTOTAL, &P::QTD_SALDO}};
            // A Null counter reads 0 instead of blank: a part without a QTD_SALDO shows a balance
            // of 0.
            for (auto [rotulo, campo] : contadores) rotulo->setText(((*p).*campo).value_or(QStringLiteral("0")));
            // the production combo shows the line the next searches keep to
            if (!LBLCPE->text().isEmpty()) {
                // Depends on the loop over textos having filled LBLCPE already. The code found
                // there is turned into the production line's name, because the combo lists names.
                const QString linha =
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLCPE->text(), QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"),
                                                  QStringLiteral("CPE"), QStringLiteral("NOME_PRODUCAO"));
                // A name that is not in the list leaves the combo's current choice alone.
                if (CmbProducao->findText(linha) >= 0) CmbProducao->setTextValue(linha);
            }
        }
        // Stands outside the test for a part, so the stock number and name are right even when no
        // part was found.
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
    });
}

// ---------------------------------------------------------------------------------------------
// Links

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTOUTRASSAIDAS_Click()
{
    trap("K-0305-00058", "BTOUTRASSAIDAS_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS")).Show(true); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BtDevolver_Click()
{
    trap("K-0305-00059", "BtDevolver_Click", [] {
        // Written before the screen is opened, so that it is already in place when that screen
        // loads; BTREPAROPEDIDO_Click does the same with a word of its own.
        G_CONTEXTO = QStringLiteral("CTRL TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC")).Show(true);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTREPAROPEDIDO_Click()
{
    trap("K-0305-00060", "BTREPAROPEDIDO_Click", [] {
        G_CONTEXTO = QStringLiteral("SUPERVISOR TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO")).Show(true);
    });
}

// Opens the stock lookup through that class's own abrirConsulta, which takes the kind of stock as
// an argument. The other links find their screen by name in the registry, and G_CONTEXTO plays no
// part here.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTCSTESTOQUE_Click()
{
    trap("K-0305-00056", "BTCSTESTOQUE_Click",
         [] { KORVANTE_FRMACESSO_ESTOQUE::abrirConsulta(QStringLiteral("SERVIÇO")); });
}

}  // namespace service
