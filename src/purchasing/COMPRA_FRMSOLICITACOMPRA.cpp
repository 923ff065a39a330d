#include "COMPRA_FRMSOLICITACOMPRA.h"

#include "purchasing/codigos.h"

#include "ESTOQUE_FRMACESSO_SOLCPRA.h"

#include "services/combos.h"
#include "services/compras.h"
#include "services/consultas_gerais.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

const QStringList PRIORIDADES = {QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")};
const QString AJUDA_ITENS = QStringLiteral(
    "SELECIONANDO ITEMS PARA O PEDIDO DE SOLICITAÇÃO DE COMPRA,TECLE ESTOQUE PARA INCLUIR NOVOS ITEMS , OU DE UM DUPLO "
    "CLICK NO ITEM NA GRID DE PRODUTO PARA ALTERAR O ITEM");
const QString AJUDA_POSICAO = QStringLiteral("INFORME A QTDE E O STATUS E A POSIÇÃO TOMADA PELO SUPERVISOR");

// The request list stands low in its panel where the supervisor's list and the conclusion place it
// (its foot 8535 twips down): that panel, the tabs and the window are taller than the design's 9000
// twips by as much, and the buttons stand that much lower, under the tabs.
constexpr int ALTURA_RESULTADO = 8640;
constexpr int ACRESCIMO = ALTURA_RESULTADO - 6300;
constexpr int LINHA_BOTOES_1 = 7980 + ACRESCIMO, LINHA_BOTOES_2 = 8460 + ACRESCIMO;

void preencherPrioridades(Combo* c)
{
    c->Clear();
    for (const QString& p : PRIORIDADES) c->AddItem(p);
}

}  // namespace

COMPRA_FRMSOLICITACOMPRA::COMPRA_FRMSOLICITACOMPRA() : TelaProcesso("COMPRA_FRMSOLICITACOMPRA")
{
    setWindowTitle(QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    setFixedSize(px(12000), px(9000 + ACRESCIMO));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void COMPRA_FRMSOLICITACOMPRA::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 4200, 315}, {&CMBOPCAO, "CMBOPCAO", 4440, 300, 2040, 315}});
    CMBOPCAO->hide();
    // the longest help (four lines and more) whole, from the top down to the tabs
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6840, 0, 5040, 950}});
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBLAJUDA->setFontSize(7);

    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}, {&LBLOUTROFORM, "LBLOUTROFORM"},
                   {&LBLNIVELATUAL, "LBLNIVELATUAL"}, {&LBLSPS_NEW, "LBLSPS_NEW"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 6900 + ACRESCIMO);
    TABGERAL->criarAbas({"SCpra", "Produtos", QStringLiteral("Posição"), "Compra", "Recebimento", "Estoque", "Pesquisa",
                         "Resultado", QStringLiteral("Informação")});
    const int L = 11520, A = 6300;

    // 0: the request header
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPEDIDOCPRA, "FRAPEDIDOCPRA", 60, 60, L, A, "SOLICITAÇÃO DE COMPRA"}});
    QWidget* p = FRAPEDIDOCPRA;
    tabela<Rotulo>(p, {{nullptr, "LBLMSCPRA", 120, 320, 1500, 285, "SCPRA"},
                       {&LBLnScpra, "LBLnScpra", 1680, 320, 1500, 285},
                       {&LBLFC_DT_HR_EM_SCPRA, "LBLFC_DT_HR_EM_SCPRA", 3300, 320, 8000, 285},
                       {nullptr, "LBLMTIPOSCPRA", 120, 720, 2400, 285, "TIPO DE SCPRA"},
                       {&LBLIDtSCPRA, "LBLIDtSCPRA", 2580, 720, 700, 285},
                       {&LBLTIPOSCPRA, "LBLTIPOSCPRA", 3400, 720, 7800, 285},
                       {nullptr, "LBLMDEPARTAMENTO", 120, 1120, 2400, 285, "DEPARTAMENTO"},
                       {&LBLDOE, "LBLDOE", 2580, 1120, 700, 285},
                       {&LBLDEPARTAMENTO, "LBLDEPARTAMENTO", 3400, 1120, 7800, 285},
                       {nullptr, "LBLMSOLICITANTE", 120, 1520, 2400, 285, "SOLICITANTE"},
                       {&LBLCFSCPRA, "LBLCFSCPRA", 2580, 1520, 700, 285},
                       {&LBLCOMPRADOR, "LBLCOMPRADOR", 3400, 1520, 7800, 285},
                       {nullptr, "LBLMTIPOESTOQUE", 120, 1920, 2400, 285, "TIPO DE ESTOQUE"},
                       {&LBLCODESTQ, "LBLCODESTQ", 2580, 1920, 700, 285},
                       {&LBLTIPODEESTOQUE, "LBLTIPODEESTOQUE", 3400, 1920, 7800, 285},
                       {nullptr, "LBLMSTATUSPEDIDO", 120, 2360, 2400, 285, "STATUS DO PEDIDO"},
                       {nullptr, "LBLMJUSTIFICATIVA", 120, 2840, 11000, 285,
                        "JUSTIFICATIVA PARA COMPRA DOS ITENS -maximo de 255 caracters"}});
    tabela<Combo>(p, {{&CMBSTATUSSCPRA, "CMBSTATUSSCPRA", 2580, 2320, 3000, 315},
                      {&CMBTIPOSCPRA, "CMBTIPOSCPRA", 5800, 2320, 3000, 315}});
    CMBTIPOSCPRA->hide();
    tabela<CaixaTextoMultilinha>(p, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 120, 3200, 11200, 1800}});
    TXTJUSTIFICATIVA->setLimiteDigitacao(255);

    // 1: the items and the maintenance of one item
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAPRODUTOS, "FRAPRODUTOS", 60, 60, L, 3900, "PRODUTOS"},
                                          {&FRAREPARO, "FRAREPARO", 60, 4020, L, 2340, "MANUTENÇÃO DO PEDIDO"}});
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, L - 240, 3060, FRAPRODUTOS);
    tabela<Rotulo>(FRAPRODUTOS, {{nullptr, "LBLMQTDEITEM", 120, 3480, 1600, 285, "QTDE ITEMS"},
                                 {&LBLQTDEITEM, "LBLQTDEITEM", 1780, 3480, 1400, 285},
                                 {nullptr, "LBLMITEMS", 3400, 3480, 2000, 285, "TOTAL DE ITEMS"},
                                 {&LBLITEMS, "LBLITEMS", 5460, 3480, 1400, 285}});
    tabela<Rotulo>(FRAREPARO, {{nullptr, "LBLMITEM", 120, 300, 800, 285, "ITEM"},
                               {&LBLITEM, "LBLITEM", 120, 600, 800, 285},
                               {nullptr, "LBLMCODIGO", 1000, 300, 1200, 285, "CODIGO"},
                               {&LBLCODIGO, "LBLCODIGO", 1000, 600, 1200, 285},
                               {&LBLCODPROD, "LBLCODPROD", 2300, 600, 900, 285},
                               {nullptr, "LBLMNOMEPRODUTO", 3300, 300, 4000, 285, "DESCRIÇÃO DO PRODUTO"},
                               {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", 3300, 600, 5200, 285},
                               {nullptr, "LBLMQTDE", 8600, 300, 1000, 285, "QTDE"},
                               {&LBLQTDE, "LBLQTDE", 8600, 600, 1000, 285}});
    LBLCODPROD->hide();
    tabela<Moldura>(FRAREPARO, {{&FRAALTERAR, "FRAALTERAR", 120, 960, 5400, 1260, ""},
                                {&FRAMSG, "FRAMSG", 5640, 960, 5700, 1260, ""}});
    tabela<Rotulo>(FRAALTERAR, {{nullptr, "LBLMSTATUS_ITEM", 120, 300, 2700, 285, "STATUS DA SOLICITAÇÃO .:"},
                                {nullptr, "LBLMQTDENOVA", 120, 760, 2700, 285, "QTDE"}});
    tabela<Combo>(FRAALTERAR, {{&CMBSTATUS_ITEM, "CMBSTATUS_ITEM", 2880, 260, 2300, 315}});
    tabela<CaixaTexto>(FRAALTERAR, {{&TXTQTDENOVA, "TXTQTDENOVA", 2880, 720, 1400, 315}});
    tabela<Rotulo>(FRAMSG, {{&LBLAJUDAALTERAR, "LBLAJUDAALTERAR", 120, 240, 5460, 960,
                             "TECLE EXCLUIR ITEM - PARA EXCLUIR O ITEM DO PEDIDO , OU TECLE ALTERAR ITEM ,PARA ALTERAR A "
                             "QTDE DO PEDIDO , OU TECLE ANULAR PARA CANCELAR TODA ESTA OPERAÇÃO"}});
    LBLAJUDAALTERAR->setWordWrap(true);

    // 2: the supervisor's position on one item
    tabela<Moldura>(TABGERAL->pagina(2),
                    {{&FRAPOSICAO_COMPRAS, "FRAPOSICAO_COMPRAS", 60, 60, L, A, "DADOS DO ITEM SELECIONADO"}});
    QWidget* q = FRAPOSICAO_COMPRAS;
    tabela<Rotulo>(q, {{nullptr, "LBLMITEMSEL", 120, 300, 800, 285, "ITEM"},
                       {&LBLITEMSEL, "LBLITEMSEL", 120, 600, 800, 285},
                       {nullptr, "LBLMCODIGOPECA", 1000, 300, 1400, 285, "CODIGO"},
                       {&LBLCODIGOPECA, "LBLCODIGOPECA", 1000, 600, 1400, 285},
                       {nullptr, "LBLMNOMEPECA", 2500, 300, 5000, 285, "DESCRIÇÃO"},
                       {&LBLNOMEPECA, "LBLNOMEPECA", 2500, 600, 6000, 285},
                       {nullptr, "LBLMQTDSCPRA", 8600, 300, 1600, 285, "QTDE-SCPRA"},
                       {&LBLQTDSCPRA, "LBLQTDSCPRA", 8600, 600, 1600, 285},
                       {nullptr, "LBLMPOSICAO", 120, 2700, 11200, 855,
                        "TECLE APROVAR PARA APROVAR A SOLICITAÇÃO ,OU TECLE REPROVAR A SOLICITACAO ,SE DESEJAR VER MAIS "
                        "INFORMAÇOES SOBRE O ITEM TECLE NO BOTAO DE ESTOQUE PARA REALIZAR AS CONSULTAS"}});
    controleComo<Rotulo>("LBLMPOSICAO")->setWordWrap(true);
    tabela<Moldura>(q, {{&FRASOLITACPRA, "FRASOLITACPRA", 120, 1000, 6400, 1500, "INFORME A QTDE DESEJADA "}});
    tabela<Rotulo>(FRASOLITACPRA, {{nullptr, "LBLMTXTQTDE", 120, 340, 2700, 285, "QTDE SCPRA .:"},
                                   {nullptr, "LBLMCMBSTATUS", 120, 840, 2700, 285, "STATUS DA SOLICITAÇÃO .:"}});
    tabela<CaixaTexto>(FRASOLITACPRA, {{&TXTQTDE, "TXTQTDE", 2880, 300, 1400, 315}});
    tabela<Combo>(FRASOLITACPRA, {{&CMBSTATUS, "CMBSTATUS", 2880, 800, 2300, 315}});
    tabela<Botao>(q, {{&BTCSTESTOQUE, "BTCSTESTOQUE", 6700, 1100, 1400, 480, "ESTOQUE"}});
    BTCSTESTOQUE->hide();

    // 6: the number search
    TABPESQUISA = criar<Abas>("TABPESQUISA", 60, 60, L, A, TABGERAL->pagina(6));
    TABPESQUISA->criarAbas({"Pesquisar", "Datas", "Produto"});
    tabela<Moldura>(TABPESQUISA->pagina(0), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L - 240, A - 720, "PESQUISA"}});
    tabela<Moldura>(FRAPESQUISA, {{&FRACONTROLE, "FRACONTROLE", 120, 300, 3600, 900, "SCPRA"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 120, 360, 3000, 315}});
    TXTNUMERO->setLimiteDigitacao(11);

    // 7: the request list
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, ALTURA_RESULTADO, "RESULTADO"}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 1200, L - 240, A - 1320, FRARESULTADO);

    // 8: the mode title
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 1400, ""}});
    tabela<Rotulo>(FRADADOS, {{&LBLMDADOS, "LBLMDADOS", 240, 500, L - 480, 400}});
    LBLMDADOS->setAlignment(Qt::AlignCenter);

    tabela<Botao>(this, {{&BtSalvar, "BtSalvar", 120, LINHA_BOTOES_1, 1260, 420, "&Salvar"},
                         {&BTESTOQUE, "BTESTOQUE", 1420, LINHA_BOTOES_1, 1260, 420, "ESTOQUE"},
                         {&BtAlterar, "BtAlterar", 2720, LINHA_BOTOES_1, 1260, 420, "Alterar Item"},
                         {&BtExcluir, "BtExcluir", 4020, LINHA_BOTOES_1, 1260, 420, "Excluir Item"},
                         {&BTCONFIRMAR, "BTCONFIRMAR", 5320, LINHA_BOTOES_1, 1260, 420, "Confirmar"},
                         {&BTANULAR, "BTANULAR", 6620, LINHA_BOTOES_1, 1260, 420, "ANULAR"},
                         {&BTAPROVAR, "BTAPROVAR", 7920, LINHA_BOTOES_1, 1260, 420, "Apro&var"},
                         {&BtReprovar, "BtReprovar", 9220, LINHA_BOTOES_1, 1260, 420, "&Reprovar"},
                         {&BtConcluir, "BtConcluir", 10520, LINHA_BOTOES_1, 1360, 420, "Conclui&r"},
                         {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", 120, LINHA_BOTOES_2, 2000, 420, "&Encerrar Pedido"},
                         {&BtAbortar, "BtAbortar", 2160, LINHA_BOTOES_2, 1260, 420, "ABORTAR"},
                         {&BTIMPRIMIR, "BTIMPRIMIR", 3460, LINHA_BOTOES_2, 1260, 420, "Im&primir"},
                         {&BTSTATUSCOMPRA, "BTSTATUSCOMPRA", 4760, LINHA_BOTOES_2, 2000, 420, "&STATUS Compra"},
                         {&BTCANCELAR, "BTCANCELAR", 7920, LINHA_BOTOES_2, 1260, 420, "&Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9220, LINHA_BOTOES_2, 1260, 420, "A&JUDA"},
                         {&BTSAIR, "BTSAIR", 10520, LINHA_BOTOES_2, 1360, 420, "&Sair"}});

    MNU_SCPRA = menuSuspenso(QStringLiteral("MNU_SCPRA"), QStringLiteral("MNU_SCPRA"));
    menu(QStringLiteral("MNU_SCPRA_ESTORNAR"), QStringLiteral("ESTORNAR"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_ESTORNAR_Click();
    };
    menu(QStringLiteral("MNU_SCPRA_REPARO"), QStringLiteral("MANUTENÇÃO"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_REPARO_Click();
    };
    menu(QStringLiteral("MNU_SCPRA_REIMPRIMIR"), QStringLiteral("REIMPRIMIR"), MNU_SCPRA)->Click = [this] {
        MNU_SCPRA_REIMPRIMIR_Click();
    };

    for (Combo* c : {CMBSEL, CMBSTATUSSCPRA, CMBSTATUS_ITEM, CMBSTATUS, CMBTIPOSCPRA}) c->setEditable(false);
}

void COMPRA_FRMSOLICITACOMPRA::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTSTATUSCOMPRA->Click = [this] { BTSTATUSCOMPRA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BtSair_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BTESTOQUE->Click = [this] { BTESTOQUE_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTANULAR->Click = [this] { BTANULAR_Click(); };
    BTENCERRARPEDIDO->Click = [this] { BTENCERRARPEDIDO_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTAPROVAR->Click = [this] { BTAPROVAR_Click(); };
    BtReprovar->Click = [this] { BtReprovar_Click(); };
}

// ---------------------------------------------------------------------------------------------
// frame

void COMPRA_FRMSOLICITACOMPRA::Form_Load()
{
    trap("P-0030-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("SOLICITA COMPRA");
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLOUTROFORM->setText(G_CONTEXTO);
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::INICIAR_TELA()
{
    trap("P-0030-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("P-0030-00043", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        CMBTIPOSCPRA->hide();
        LBLTIPOSCPRA->show();
        setWindowTitle(QStringLiteral("TECNICO - SOLICITAÇÃO DE COMPRA"));
        LBLIDtSCPRA->setText(QStringLiteral("3"));
        LBLDOE->setText(QStringLiteral("7"));
        LBLCODESTQ->setText(QStringLiteral("3"));
    });
}

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_FORMULARIO()
{
    trap("P-0030-00001", "IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        LBLCFS->setText(QStringLiteral("30"));
        const QString contexto = LBLOUTROFORM->text();
        if (contexto.left(5) == QLatin1String("SCPRA")) {
            LBLPRC->setText(QString::number(PRC_SOLICITACAO));
            LBLMDADOS->setText(QStringLiteral("SOLICITAÇÃO DE COMPRA"));
        } else if (contexto == QLatin1String("ANALISE SCPRA")) {
            LBLPRC->setText(QString::number(PRC_ANALISE_SOLICITACAO));
            LBLMDADOS->setText(QStringLiteral("ANALISE DE SOLICITAÇÃO DE COMPRA"));
        } else if (contexto == QLatin1String("STATUS COMPRA")) {
            LBLPRC->setText(QString::number(PRC_STATUS_COMPRA));
            LBLMDADOS->setText(QStringLiteral("STATUS DE COMPRA"));
        } else {
            LBLPRC->setText(QString::number(PRC_CMER_SCPRA));
            LBLMDADOS->setText(QStringLiteral("CMER-SPRA"));
        }
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        if (LBLMDADOS->text() == QLatin1String("CMER-SPRA"))
            services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLOUTROFORM, "PRC",
                                                     *LBLPRC);
        else
            carregarProcessos();
    });
}

void COMPRA_FRMSOLICITACOMPRA::LIMPAR_CAMPOS()
{
    trap("P-0030-00003", "LIMPAR_CAMPOS", [this] {
        CMBSEL->setTextValue(QString());
        for (Rotulo* r : {LBLnScpra, LBLCFSCPRA, LBLCODESTQ, LBLCODIGO, LBLCODIGOPECA, LBLCODPROD, LBLCOMPRADOR,
                          LBLDEPARTAMENTO, LBLDOE, LBLIDtSCPRA, LBLITEM, LBLITEMS, LBLITEMSEL, LBLNOMEPECA,
                          LBLNOMEPRODUTO, LBLQTDE, LBLQTDEITEM, LBLQTDSCPRA, LBLSPS_NEW, LBLTIPODEESTOQUE, LBLTIPOSCPRA})
            r->setText(QString());
        for (Combo* c : {CMBSTATUS, CMBSTATUS_ITEM, CMBTIPOSCPRA}) c->setTextValue(QString());
        for (CaixaTexto* t : {TXTNUMERO, TXTQTDE, TXTQTDENOVA}) t->setText(QString());
        TXTJUSTIFICATIVA->setText(QString());
        SPS_CARREGADO.clear();
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_COMBO()
{
    trap("P-0030-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("NOVO") || emAcao("ALTERAR")) {
            preencherPrioridades(CMBSTATUSSCPRA);
            CMBSTATUSSCPRA->setTextValue(QStringLiteral("NORMAL"));
        } else if (emAcao("REPARO")) {
            preencherPrioridades(CMBSTATUS_ITEM);
        } else if (emAcao("SEL")) {
            preencherPrioridades(CMBSTATUS);
            CMBSTATUS->setTextValue(QStringLiteral("NORMAL"));
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_BOTOES()
{
    trap("P-0030-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        for (Botao* b : {BTANULAR, BTCANCELAR, BTENCERRARPEDIDO, BTESTOQUE, BtExcluir, BTIMPRIMIR, BTSAIR, BtAbortar,
                         BtSalvar, BtConcluir, BTSTATUSCOMPRA, BtAlterar, BTCONFIRMAR, BTAPROVAR, BtReprovar})
            b->hide();
        const QString a = acao();
        std::vector<Botao*> mostrar;
        if (a == QLatin1String("INICIAR")) mostrar = {BTSAIR, BTSTATUSCOMPRA};
        else if (a == QLatin1String("NOVO")) mostrar = {BTSAIR, BTCANCELAR, BtSalvar};
        else if (a == QLatin1String("INCLUIR")) mostrar = {BtAbortar, BTESTOQUE};
        else if (a == QLatin1String("CONCLUIR")) mostrar = {BTENCERRARPEDIDO, BTESTOQUE, BtAbortar};
        else if (a == QLatin1String("SUPERVISOR")) mostrar = {BTSAIR, BTCANCELAR};
        else if (a == QLatin1String("POSICIONAR")) mostrar = {BTAPROVAR, BtReprovar, BTANULAR, BTSAIR};
        else if (a == QLatin1String("REPARO")) {
            mostrar = {BtAlterar, BtExcluir, BTANULAR, BTSAIR};
            BtAlterar->setToolTip(QStringLiteral("ALTERA O PEDIDO SELECIONADO"));
            BtExcluir->setToolTip(QStringLiteral("EXLUI O PEDIDO SELECIONADO"));
        } else
            mostrar = {BTCANCELAR, BTSAIR};
        for (Botao* b : mostrar) b->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA::mostrarPagina(int pagina)
{
    TABGERAL->setTabVisible(pagina, true);
}

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_OBJETOS()
{
    trap("P-0030-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRACONTROLE, LBLAJUDA}) w->hide();
        TABGERAL->show();
        for (int i = 0; i < 9; ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAPEDIDOCPRA, FRAPRODUTOS, FRAREPARO, FRAALTERAR,
                                                          FRAPOSICAO_COMPRAS, TABPESQUISA, FRAPESQUISA, FRACONTROLE,
                                                          FRARESULTADO, FRADADOS})
            w->hide();
        const QString a = acao();
        // the help line in the design's small type, but in 8-point while a new request is entered
        LBLAJUDA->setFontSize(a == QLatin1String("NOVO") ? 8 : 7);
        const auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setText(texto);
            LBLAJUDA->show();
        };
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            ajuda(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
            mostrarPagina(8);
            FRADADOS->show();
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            ajuda(QStringLiteral("Informe o Numero da Solicitação de Compra e Tecle ENTER"));
            mostrarPagina(6);
            TABPESQUISA->show();
            TABPESQUISA->setTabVisible(0, true);
            TABPESQUISA->setTab(0);
            FRAPESQUISA->show();
            FRACONTROLE->show();
            TABGERAL->setTab(6);
            SetFocus(TXTNUMERO);
        } else if (a == QLatin1String("NOVO")) {
            FRAOPCAO->show();
            mostrarPagina(0);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(true);
            const core::Sessao& s = core::SESSAO();
            LBLCOMPRADOR->setText(s.USUARIO);
            LBLCFSCPRA->setText(s.CUS);
            if (!LBLCODESTQ->text().isEmpty())
                LBLTIPODEESTOQUE->setText(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLCODESTQ->text(), "ESTOQUEZTR_TIPO", "TE", "NOME_ESTOQUE"));
            if (!LBLIDtSCPRA->text().isEmpty())
                LBLTIPOSCPRA->setText(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLIDtSCPRA->text(), "COMPRA_SCPRA_IDTIPO", "IDtSCPRA", "TIPO_SCPRA"));
            if (!LBLDOE->text().isEmpty())
                LBLDEPARTAMENTO->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLDOE->text(), "sis_rs_empresa_diretoria_depto",
                                                                        "DOE", "NOME_DEPTO"));
            LBLFC_DT_HR_EM_SCPRA->setText(s.USUARIO + QStringLiteral(" - ") + regras::hojeTexto() +
                                          QStringLiteral(" - ") + regras::agoraTexto());
            LBLnScpra->setText(QStringLiteral("NOVO"));
            ajuda(QStringLiteral("INFORME A JUSTIFICATIVA DO PEDIDO , O STATUS DO PEDIDO E TECLE SALVAR PARA GERAR O "
                                 "PEDIDO , OU TECLE CANCELAR PARA CANCELAR O PROCESSO ,OU TECLE SAIR PARA SAIR DO "
                                 "FORMULARIO"));
            TABGERAL->setTab(0);
        } else if (a == QLatin1String("INCLUIR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_ITENS);
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(false);
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            TABGERAL->setTab(1);
            BTESTOQUE_Click();
        } else if (a == QLatin1String("POSICIONAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(false);
            ajuda(AJUDA_POSICAO);
            mostrarPagina(0);
            mostrarPagina(2);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(true);
            FRAPOSICAO_COMPRAS->show();
            FRAPOSICAO_COMPRAS->setEnabled(true);
            const int r = GRIDPEDIDO->Row();
            LBLITEMSEL->setText(GRIDPEDIDO->TextMatrix(r, 1));
            LBLCODIGOPECA->setText(GRIDPEDIDO->TextMatrix(r, 2));
            LBLCODPROD->setText(GRIDPEDIDO->TextMatrix(r, 3));
            LBLNOMEPECA->setText(GRIDPEDIDO->TextMatrix(r, 4));
            LBLQTDSCPRA->setText(GRIDPEDIDO->TextMatrix(r, 5));
            CMBSTATUS->setTextValue(GRIDPEDIDO->TextMatrix(r, 6));
            TXTQTDE->setText(LBLQTDSCPRA->text());
            TABGERAL->setTab(2);
        } else if (a == QLatin1String("REPARO")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(false);
            ajuda(QStringLiteral("TECLE ALTERAR PARA ALTERAR O PEDIDO ,INCLUIR NOVOS ITEMS E ALTERAR ITEMS ATUAIS, OU "
                                 "TECLE EXCLUIR PARA EXCLUIR TODO O PEDIDO ,OU SAIR PARA SAIR DESTA OPÇÃO"));
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(false);
            FRAREPARO->show();
            FRAREPARO->setEnabled(true);
            FRAALTERAR->show();
            FRAALTERAR->setEnabled(false);
            const int r = GRIDPEDIDO->Row();
            LBLITEM->setText(GRIDPEDIDO->TextMatrix(r, 1));
            LBLCODIGO->setText(GRIDPEDIDO->TextMatrix(r, 2));
            LBLCODPROD->setText(GRIDPEDIDO->TextMatrix(r, 3));
            LBLNOMEPRODUTO->setText(GRIDPEDIDO->TextMatrix(r, 4));
            LBLQTDE->setText(GRIDPEDIDO->TextMatrix(r, 5));
            CMBSTATUS_ITEM->setTextValue(GRIDPEDIDO->TextMatrix(r, 6));
            TXTQTDENOVA->setText(LBLQTDE->text());
            TABGERAL->setTab(1);
        } else if (a == QLatin1String("SUPERVISOR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            mostrarPagina(6);
            mostrarPagina(7);
            TABPESQUISA->show();
            TABPESQUISA->setTabVisible(0, true);
            FRAPESQUISA->show();
            FRACONTROLE->show();
            FRARESULTADO->show();
            // the supervisor's list low and tall in its panel, under the number entry's height
            setTop(*GRIDDADOS, 2640);
            setHeight(*GRIDDADOS, 5655);
            GRIDDADOS->show();
            CARREGAR_GRIDSCPRA();
            TABGERAL->setTab(7);
            SetFocus(TXTNUMERO);
        } else if (a == QLatin1String("SEL")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("DE UM DUPLO CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"));
            // the request shown (read-only header) and its items, whatever the process
            mostrarPagina(0);
            mostrarPagina(1);
            FRAPEDIDOCPRA->show();
            FRAPEDIDOCPRA->setEnabled(noProcesso(PSE_ANALISAR));
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            if (!noProcesso(PSE_ANALISAR)) FRAPEDIDOCPRA->setEnabled(false);
            if (GRIDPEDIDO->Rows() > 1 && !itens.empty()) BTIMPRIMIR->show();
            TABGERAL->setTab(1);
        } else if (a == QLatin1String("CONCLUIR")) {
            mostrarPagina(0);
            mostrarPagina(7);
            FRAPEDIDOCPRA->show();
            FRARESULTADO->show();
            // the list a short strip at the foot of its panel
            setTop(*GRIDDADOS, 7560);
            setHeight(*GRIDDADOS, 975);
            GRIDDADOS->show();
            GRIDDADOS->setEnabled(true);
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void COMPRA_FRMSOLICITACOMPRA::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_SCPRA);
}

// ---------------------------------------------------------------------------------------------
// checks and status

void COMPRA_FRMSOLICITACOMPRA::CONSISTE()
{
    trap("P-0030-00007", "CONSISTE", [this] {
        G_VER.clear();
        // a required entry: the shared warning, and the focus where the entry can take it
        const auto exigir = [this](QWidget* controle, const char* campo) {
            if (services::AVISAR_CAMPO_OBRIGATORIO(*controle, QString::fromUtf8(campo))) return true;
            G_VER = QStringLiteral("VER");
            SetFocus(controle);
            return false;
        };
        const QString a = acao();
        if (a == QLatin1String("SEL")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTNUMERO, QStringLiteral("Numero da Solicitação de Compra"))) {
                G_VER = QStringLiteral("VER");
                return;
            }
            LBLnScpra->setText(TXTNUMERO->text());
            // a number beyond a request key names no request
            const auto numero = NUMERO_SOLICITACAO(TXTNUMERO->text());
            if (!numero) {
                mensagem(QStringLiteral("Solicitação de Compra não Localizado"));
                G_VER = QStringLiteral("VER");
                return;
            }
            if (!services::VERIFICAR_SOLICITACAO_COMPRA(LBLPSE->text().toLongLong(), LBLIDtSCPRA->text().toLongLong(),
                                                        *numero))
                G_VER = QStringLiteral("VER");
        } else if (a == QLatin1String("NOVO")) {
            if (!exigir(CMBSTATUSSCPRA, "Status do Pedido")) return;
            if (!exigir(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra")) return;
            // the type list stays hidden: the type preset from the department stands for it
            const QString campo = QStringLiteral("Tipo de Solicitação de Compra");
            const bool tipo = CMBTIPOSCPRA->isHidden()
                                  ? services::AVISAR_CAMPO_OBRIGATORIO(*LBLIDtSCPRA, campo)
                                  : services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTIPOSCPRA, *LBLIDtSCPRA, campo);
            if (!tipo) {
                G_VER = QStringLiteral("VER");
                SetFocus(CMBTIPOSCPRA);
            }
        } else if (a == QLatin1String("APROVAR")) {
            if (!exigir(TXTQTDE, "Quantidade do Pedido")) return;
            exigir(CMBSTATUS, "Status do Pedido");
        } else if (a == QLatin1String("INCLUIR")) {
            exigir(TXTQTDE, "Quantidade do Pedido");
        } else if (a == QLatin1String("ALTERAR")) {
            exigir(TXTQTDENOVA, "Quantidade do Pedido");
        } else if (a == QLatin1String("ENCERRAR") || a == QLatin1String("CONCLUIR")) {
            exigir(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra");
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("P-0030-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        LBLSPS_NEW->setText(purchasing::ATUALIZAR_STATUS_MERIDANO(LBLPSE->text(), acao(), core::SESSAO().NASHA,
                                                                  numero.value_or(0), LBLSPS_NEW->text()));
    });
}

// ---------------------------------------------------------------------------------------------
// lookup

void COMPRA_FRMSOLICITACOMPRA::CMBSEL_Click()
{
    trap("P-0030-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        if (doProcedimento(PRC_SOLICITACAO)) {
            if (noProcesso(PSE_SOLICITAR)) LBLPROCESSO->setText(QStringLiteral("NOVO"));
            else if (noProcesso(PSE_ANALISAR)) LBLPROCESSO->setText(QStringLiteral("SUPERVISOR"));
        } else {
            LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        }
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("P-0030-00045", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii != 13) {
            KeyAscii = 0;
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_DADOS()
{
    trap("P-0030-00012", "MOSTRAR_DADOS", [this] {
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text())) {
            if (const auto s = BUSCAR_SOLICITACAO(*numero)) {
                LBLTIPOSCPRA->setText(s->TIPO_SCPRA);
                if (s->CUS) {
                    LBLCFSCPRA->setText(*s->CUS);
                    LBLCOMPRADOR->setText(*s->NOME);
                }
                CMBSTATUSSCPRA->setTextValue(s->STATUS_PEDIDO);
                if (s->DOE) {
                    LBLDOE->setText(*s->DOE);
                    LBLDEPARTAMENTO->setText(*s->NOME_DEPTO);
                }
                if (s->TE) {
                    LBLCODESTQ->setText(*s->TE);
                    LBLTIPODEESTOQUE->setText(*s->NOME_ESTOQUE);
                }
                TXTJUSTIFICATIVA->setText(s->JUSTIFICATIVA);
                SPS_CARREGADO = s->SPS;
            }
        }
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
    });
}

// ---------------------------------------------------------------------------------------------
// grids

void COMPRA_FRMSOLICITACOMPRA::AJUSTAR_GRIDSCPRA()
{
    trap("P-0030-00028", "AJUSTAR_GRIDSCPRA", [this] {
        BTIMPRIMIR->hide();
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(9);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        static const struct {
            const char* titulo;
            int largura, alinhamento;
        } COLUNAS[] = {{"SCPRA", 1000, 4},        {"TIPO SCPRA", 3500, 1},       {"DATA/HORA", 1800, 4},
                       {"SOLICITANTE", 3000, 4},  {"STATUS DO PEDIDO", 2000, 4}, {"TE", 800, 4},
                       {"DEPARTAMENTO", 2000, 4}, {"JUSTIFICATIVA", 7000, -1},   {"STATUS MERIDANO", 10000, 1}};
        for (int c = 0; c < 9; ++c) {
            GRIDDADOS->setTextMatrix(0, c, QString::fromUtf8(COLUNAS[c].titulo));
            GRIDDADOS->setColWidth(c, COLUNAS[c].largura);
            if (COLUNAS[c].alinhamento >= 0) GRIDDADOS->setColAlignment(c, COLUNAS[c].alinhamento);
        }
        GRIDDADOS->setEnabled(false);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA()
{
    trap("P-0030-00029", "CARREGAR_GRIDSCPRA", [this] {
        AJUSTAR_GRIDSCPRA();
        std::optional<long long> numero;
        if (LBLnScpra->text() != QLatin1String("NOVO")) numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (const auto tipo = IDTIPO_DO_CONTEXTO(G_CONTEXTO_RECEBIDO)) LBLIDtSCPRA->setText(QString::number(*tipo));
        const auto tipo = NUMERO_SOLICITACAO(LBLIDtSCPRA->text());
        const auto linhas = BUSCAR_SOLICITACOES(numero, tipo, noProcesso(PSE_ANALISAR));
        if (linhas.empty()) return;
        GRIDDADOS->setRows(static_cast<int>(linhas.size()) + 1);
        for (size_t k = 0; k < linhas.size(); ++k)
            for (int c = 0; c < 9; ++c) GRIDDADOS->setTextMatrix(static_cast<int>(k) + 1, c, linhas[k].celulas.value(c));
        GRIDDADOS->setEnabled(true);
        if (emAcao("CONSULTANDO") || emAcao("CONSULTAS")) BTIMPRIMIR->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA::AJUSTAR_GRIDSCPRA_PEDIDO()
{
    trap("P-0030-00030", "AJUSTAR_GRIDSCPRA_PEDIDO", [this] {
        GRIDPEDIDO->Clear();
        GRIDPEDIDO->setCols(18);
        GRIDPEDIDO->setRows(2);
        GRIDPEDIDO->setRow(1);
        static const struct {
            const char* titulo;
            int largura, alinhamento;
        } COLUNAS[] = {{"SCPRA", 800, 4},          {"ITEM", 900, 4},
                       {"CÓDIGO", 900, 4},         {"CÓDPROD", 1000, 4},
                       {"DESCRIÇÃO DA PEÇA", 4600, 1}, {"QTDE SOL", 1000, 4},
                       {"STATUS SCPRA", 1400, 4},  {"POSIÇÃO SCPRA", 2000, 1},
                       {"QTDE SCPRA", 1200, 4},    {"DADOS DO SUPERVISOR", 4000, 1},
                       {"POSIÇÃO DE COMPRAS", 2000, 1}, {"STATUS CPRA", 1400, 4},
                       {"QTDE CPRA", 1100, 4},     {"QTDE ATDE", 1100, 4},
                       {"QTDE PDTE", 1100, 4},     {"QTDE", 1000, 4},
                       {"DADOS DE COMPRAS", 4000, 1}, {"STATUS DO PROCESSO", 10000, 1}};
        for (int c = 0; c < 18; ++c) {
            GRIDPEDIDO->setTextMatrix(0, c, QString::fromUtf8(COLUNAS[c].titulo));
            GRIDPEDIDO->setColWidth(c, COLUNAS[c].largura);
            GRIDPEDIDO->setColAlignment(c, COLUNAS[c].alinhamento);
        }
        GRIDPEDIDO->setEnabled(false);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA_ARQPEDIDO()
{
    trap("P-0030-00031", "CARREGAR_GRIDSCPRA_PEDIDO", [this] {
        AJUSTAR_GRIDSCPRA_PEDIDO();
        itens.clear();
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text())) itens = BUSCAR_ITENS_SOLICITACAO(*numero);
        if (itens.empty()) {
            LBLAJUDA->setText(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU "
                                             "CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
        } else {
            GRIDPEDIDO->setRows(static_cast<int>(itens.size()) + 1);
            for (size_t k = 0; k < itens.size(); ++k)
                for (int c = 0; c < 18; ++c)
                    GRIDPEDIDO->setTextMatrix(static_cast<int>(k) + 1, c, itens[k].celulas.value(c));
            LBLAJUDA->setText(QStringLiteral(
                "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE ENCERRAR PARA ENCERRAR "
                "O PEDIDO ATUAL , SE DESEJAR ALTERAR ALGUM ITEM , DE UM DUPLO CLICK NO ITEM DESEJADO E SIGA AS INSTRUÇOES "
                ",CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
            if (noProcesso(PSE_SOLICITAR)) BTENCERRARPEDIDO->show();
            else if (noProcesso(PSE_ANALISAR)) BtConcluir->setVisible(ITENS_DECIDIDOS(itens));
        }
        const TotaisItens t = TOTALIZAR_ITENS(itens);
        LBLITEMS->setText(QString::number(t.ITEMS));
        LBLQTDEITEM->setText(t.QTDE.textoPonto(0));
        GRIDPEDIDO->show();
        GRIDPEDIDO->setEnabled(true);
    });
}

// ---------------------------------------------------------------------------------------------
// writers

void COMPRA_FRMSOLICITACOMPRA::GRAVAR_COMPRA_SCPRA()
{
    trap("P-0030-00033", "GRAVAR_COMPRA_SCPRA", [this] {
        if (emAcao("NOVO")) {
            if (LBLCODESTQ->text().isEmpty()) LBLCODESTQ->setText(QStringLiteral("0"));
            ATUALIZAR_STATUS_MERIDANO();
            NovaSolicitacao s{LBLIDtSCPRA->text(),     LBLCODESTQ->text(),       LBLDOE->text(),
                              CMBSTATUSSCPRA->Text(),  TXTJUSTIFICATIVA->text(), LBLSPS_NEW->text()};
            const long long numero = purchasing::GRAVAR_COMPRA_SCPRA(s);
            LBLnScpra->setText(QString::number(numero));
            SPS_CARREGADO = LBLSPS_NEW->text();
            return;
        }
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        const auto sps = regras::inteiro(LBLSPS_NEW->text());
        if (!numero || !sps) return;
        CONCLUIR_SOLICITACAO(*numero, TXTJUSTIFICATIVA->text(), *sps, SPS_CARREGADO);
    });
}

const ItemSolicitacao* COMPRA_FRMSOLICITACOMPRA::itemEscolhido(const QString& numeroItem) const
{
    for (const auto& i : itens)
        if (i.celulas.value(1) == numeroItem) return &i;
    return nullptr;
}

void COMPRA_FRMSOLICITACOMPRA::GRAVAR_COMPRA_SCPRA_ARQPEDIDO()
{
    trap("P-0030-00036", "GRAVAR_COMPRA_SCPRA_PEDIDO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto item = regras::inteiro(LBLITEM->text());
        if (!numero || !codprod || !item) return;
        if (emAcao("ALTERAR")) {
            const auto qtde = QUANTIDADE_PEDIDA(TXTQTDENOVA->text());
            if (!qtde) return;
            ALTERAR_ITEM_SOLICITACAO(*numero, *codprod, *item, *qtde, CMBSTATUS_ITEM->Text());
            return;
        }
        const ItemSolicitacao* escolhido = itemEscolhido(LBLITEM->text());
        if (!escolhido) return;
        PosicaoItem p;
        p.IDSCPRA = escolhido->IDSCPRA;
        p.SPS_CARREGADO = escolhido->SPS;
        p.APROVAR = emAcao("APROVAR");
        if (!TXTQTDENOVA->text().isEmpty()) p.QTDE = QUANTIDADE_PEDIDA(TXTQTDENOVA->text());
        p.PRIORIDADE = CMBSTATUS_ITEM->Text();
        p.SPS = LBLSPS_NEW->text().toLongLong();
        POSICIONAR_ITEM_SOLICITACAO(p);
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRAVAR_FLUXO_TRABALHO()
{
    trap("P-0030-00038", "GRAVAR_FLUXO_TRABALHO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (!numero) return;
        FluxoSolicitacao f{*numero, LBLSPS_NEW->text(), LBLCFS->text(), G_FORM_ATUAL, G_CONTEXTO_RECEBIDO};
        LBLPSE->setText(QString::number(purchasing::GRAVAR_FLUXO_TRABALHO(f)));
    });
}

void COMPRA_FRMSOLICITACOMPRA::IMPRESSAO()
{
    trap("P-0030-00012", "IMPRESSAO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (!numero) return;
        ImpressaoSolicitacao c{*numero,          LBLTIPOSCPRA->text(),     LBLCFSCPRA->text(), CMBSTATUSSCPRA->Text(),
                               LBLCODESTQ->text(), TXTJUSTIFICATIVA->text(), LBLDEPARTAMENTO->text()};
        GRAVAR_IMPRESSAO_SCPRA(c, itens);
    });
}

// ---------------------------------------------------------------------------------------------
// handlers

void COMPRA_FRMSOLICITACOMPRA::BTAJUDA_Click()
{
    trap("P-0030-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void COMPRA_FRMSOLICITACOMPRA::BTSTATUSCOMPRA_Click()
{
    trap("P-0030-00007", "BTSTATUSCOMPRA_Click",
         [] { Registro::telaPorNome(QStringLiteral("COMPRA_FRMSTATUSCOMPRA")).Show(true); });
}

void COMPRA_FRMSOLICITACOMPRA::BTCANCELAR_Click()
{
    trap("P-0030-00101", "BTCANCELAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtSair_Click()
{
    trap("P-0030-00102", "BtSair_Click", [this] { Unload(); });
}

void COMPRA_FRMSOLICITACOMPRA::BtSalvar_Click()
{
    trap("P-0030-00103", "BtSalvar_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER") || !noProcesso(PSE_SOLICITAR)) return;
        GRAVAR_COMPRA_SCPRA();
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTESTOQUE_Click()
{
    trap("P-0030-00009", "BTESTOQUE_Click", [this] {
        G_PROCESSO = LBLPROCESSO->text();
        LBLNIVELATUAL->setText(LBLPROCESSO->text());
        G_CONTEXTO = QStringLiteral("SOLICITA COMPRA");
        auto& lookup = Registro::tela<ESTOQUE_FRMACESSO_SOLCPRA>();
        lookup.aoVoltar = [this] { CARREGAR_GRIDSCPRA_ARQPEDIDO(); };
        lookup.LBLPSE->setText(LBLPSE->text());
        lookup.LBLNRPEDIDO->setText(LBLnScpra->text());
        lookup.LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        lookup.INICIAR_TELA();
        lookup.Show(true);
        LBLPROCESSO->setText(LBLNIVELATUAL->text());
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDPEDIDO_Click()
{
    trap("P-0030-00019", "GRIDPEDIDO_Click", [this] {
        const QString numero = GRIDPEDIDO->TextMatrix(GRIDPEDIDO->Row(), 0);
        if (numero.isEmpty()) return;  // the empty row of a request without items
        LBLnScpra->setText(numero);
        if (noProcesso(PSE_SOLICITAR)) LBLPROCESSO->setText(QStringLiteral("REPARO"));
        else if (noProcesso(PSE_ANALISAR)) LBLPROCESSO->setText(QStringLiteral("POSICIONAR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDDADOS_Click()
{
    trap("P-0030-00020", "GRIDDADOS_Click", [this] {
        if (!noProcesso(PSE_ANALISAR)) return;
        const QString numero = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        if (numero.isEmpty() || GRIDDADOS->Row() < 1) return;
        LBLnScpra->setText(numero);
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAlterar_Click()
{
    trap("P-0030-00104", "BtAlterar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ALTERAR"));
        FRAREPARO->setEnabled(true);
        for (Botao* b : {BtAlterar, BtExcluir, BTENCERRARPEDIDO, BTESTOQUE}) b->hide();
        BTANULAR->show();
        BTCONFIRMAR->show();
        FRAALTERAR->show();
        FRAALTERAR->setEnabled(true);
        TXTQTDENOVA->setText(QString());
        SetFocus(TXTQTDENOVA);
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTCONFIRMAR_Click()
{
    trap("P-0030-00005", "BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (TXTQTDENOVA->text() != LBLQTDE->text()) {
            if (!QUANTIDADE_PEDIDA(TXTQTDENOVA->text())) {
                mensagem(QStringLiteral("FAVOR INFORMAR A QUANTIDADE !"), INFORMACAO,
                         QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
                SetFocus(TXTQTDENOVA);
                return;
            }
            GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
            CARREGAR_GRIDSCPRA_ARQPEDIDO();
        }
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtExcluir_Click()
{
    trap("P-0030-00105", "BtExcluir_Click", [this] {
        if (GRIDPEDIDO->Rows() <= 2) {
            mensagem(QStringLiteral("O SISTEMA NÃO PERMITE A EXCLUSÃO DE UM UNICO ITEM , NESTE CASO PROCEDA COM A "
                                    "EXCLUSÃO DO PEDIDO"));
            return;
        }
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DO ITEM DO PEDIDO DE SOLICITAÇÃO DE COMPRA ? "), SIM_NAO,
                     QStringLiteral("ATENÇÃO")) != RESP_SIM)
            return;
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto item = regras::inteiro(LBLITEM->text());
        if (numero && codprod && item) EXCLUIR_ITEM_SOLICITACAO(*numero, *codprod, *item);
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTANULAR_Click()
{
    trap("P-0030-00003", "BTANULAR_Click", [this] {
        if (noProcesso(PSE_SOLICITAR)) {
            FRAPRODUTOS->show();
            FRAREPARO->hide();
            for (Botao* b : {BtAlterar, BtExcluir, BTANULAR, BTCONFIRMAR}) b->hide();
            BTENCERRARPEDIDO->show();
            BTESTOQUE->show();
            LBLAJUDA->setText(AJUDA_ITENS + QStringLiteral(" ,OU TECLE ENCERRAR PEDIDO PARA FINALIZAR O PROCESSO"));
        } else if (noProcesso(PSE_ANALISAR)) {
            for (Botao* b : {BTAPROVAR, BtReprovar, BTANULAR}) b->hide();
            BTSAIR->show();
            BTCANCELAR->show();
            LBLAJUDA->setText(!BtConcluir->isHidden()
                                  ? QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO "
                                                   "PROCESSO ATUAL")
                                  : AJUDA_POSICAO);
            TABGERAL->setTabVisible(0, true);
            FRASOLITACPRA->show();
            FRASOLITACPRA->setEnabled(true);
            TABGERAL->setTabVisible(1, true);
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            TABGERAL->setTabVisible(2, false);
            TABGERAL->setTab(1);
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTENCERRARPEDIDO_Click()
{
    trap("P-0030-00016", "BTENCERRARPEDIDO_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_FLUXO_TRABALHO();
        // the user is told the request left this screen and where it went
        const auto pse = regras::inteiro(LBLPSE->text());
        QString destino = pse && *pse ? core::BUSCAR_SELECAO_POR_PSE(*pse) : QString();
        if (destino == QLatin1String("SEM PSE") || destino == QLatin1String("VERIFICAR CAMPO NULO")) destino.clear();
        mensagem(QStringLiteral("SOLICITAÇÃO DE COMPRA NR ") + LBLnScpra->text() + QStringLiteral(" ENCERRADA") +
                 (destino.isEmpty() ? QString() : QStringLiteral(" E ENCAMINHADA PARA ") + destino));
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtConcluir_Click()
{
    trap("P-0030-00004", "btconcluir_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA();
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAbortar_Click()
{
    trap("P-0030-00008", "BtAbortar_Click", [this] {
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text()))
            if (!ABORTAR_SOLICITACAO(*numero, SPS_CARREGADO)) return;
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTIMPRIMIR_Click()
{
    trap("P-0030-00013", "BTIMPRIMIR_Click", [this] {
        BTIMPRIMIR->hide();
        BTSAIR->show();
        BTCANCELAR->show();
        IMPRESSAO();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTAPROVAR_Click()
{
    trap("P-0030-00046", "BTAPROVAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("APROVAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (!QUANTIDADE_PEDIDA(TXTQTDE->text())) {
            mensagem(QStringLiteral("FAVOR INFORMAR A QUANTIDADE !"), INFORMACAO,
                     QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            SetFocus(TXTQTDE);
            return;
        }
        TXTQTDENOVA->setText(TXTQTDE->text());
        LBLITEM->setText(LBLITEMSEL->text());
        CMBSTATUS_ITEM->setTextValue(CMBSTATUS->Text());
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtReprovar_Click()
{
    trap("P-0030-00047", "BtReprovar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("REPROVAR"));
        LBLITEM->setText(LBLITEMSEL->text());
        TXTQTDENOVA->setText(QString());
        CMBSTATUS_ITEM->setTextValue(QString());
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::trocarContexto(const char* palavra)
{
    LBLOUTROFORM->setText(QString::fromLatin1(palavra));
    LBLPROCESSO->setText(QStringLiteral("INICIAR"));
    INICIAR_TELA();
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_ESTORNAR_Click()
{
    trap("P-0030-00021", "MNU_SCPRA_ESTORNAR_Click ", [this] { trocarContexto("ESTORNAR"); });
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REIMPRIMIR_Click()
{
    trap("P-0030-00022", "MNU_SCPRA_REIMPRIMIR_Click ", [this] { trocarContexto("REIMPRIMIR"); });
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REPARO_Click()
{
    trap("P-0030-00023", "MNU_SCPRA_REPARO_Click ", [this] { trocarContexto("REPARO"); });
}

}  // namespace purchasing
