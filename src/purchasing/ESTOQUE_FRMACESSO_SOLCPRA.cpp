#include "ESTOQUE_FRMACESSO_SOLCPRA.h"

#include "purchasing/codigos.h"

#include "solicitacao.h"

#include "service/parts/acesso_estoque.h"

#include "services/combos.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "processo/ligacoes.h"
#include "processo/linhas.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

const QString CONTEXTO_SOLICITACAO = QStringLiteral("SOLICITA COMPRA");

}  // namespace

ESTOQUE_FRMACESSO_SOLCPRA::ESTOQUE_FRMACESSO_SOLCPRA() : TelaSolicitacao("ESTOQUE_FRMACESSO_SOLCPRA")
{
    setWindowTitle(QStringLiteral("ESTOQUE DE PRODUTOS"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void ESTOQUE_FRMACESSO_SOLCPRA::criarControles()
{
    tabela<Botao>(this, {{&BTVOLTAR, "BTVOLTAR", 120, 60, 1000, 1000, "SCPRA"},
                         {&BTCANCELAR, "BTCANCELAR", 1180, 60, 1000, 1000, "Cancelar"},
                         {&BTCONFIRMAR, "BTCONFIRMAR", 2240, 60, 1000, 1000, "Confirmar"},
                         {&BTAJUDA, "BTAJUDA", 3300, 60, 1000, 1000, "AJUDA"},
                         {&BtAbortar, "BtAbortar", 3300, 60, 1000, 1000, "ABORTAR"}});
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BtAbortar->hide();  // the request is cancelled on the request screen, not here

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 4420, 20, 7460, 1100, "SELECIONE A OPÇÃO"}});
    tabela<Rotulo>(FRAOPCAO, {{nullptr, "LBLMESTOQUE", 120, 280, 1200, 285, "ESTOQUE .:"},
                              {&LBLSEL, "LBLSEL", 3980, 280, 3360, 285},
                              {&LBLAJUDA, "LBLAJUDA", 120, 600, 7220, 480}});
    LBLAJUDA->setWordWrap(true);
    // wide enough for the longest stock kind ("ESTOQUE DE REPARO")
    tabela<Combo>(FRAOPCAO, {{&CMBESTOQUE, "CMBESTOQUE", 1380, 240, 2500, 315}});
    CMBESTOQUE->setEditable(false);

    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLENTRFORM, "LBLENTRFORM"},
                       {&LBLNRPEDIDO, "LBLNRPEDIDO"},
                       {&LBLTE, "LBLTE"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLSPS_NEW, "LBLSPS_NEW"}});
    CMBSEL = criarOculto<Combo>("CMBSEL", FRAOPCAO);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1140, 11760, 7740);
    TABGERAL->criarAbas({"Pesquisar", "Estoque", QStringLiteral("+ INFORMAÇOES")});
    const int L = 11520, A = 7140;

    // 0: the search, the stock grid and the part the register lacks
    tabela<Moldura>(TABGERAL->pagina(0),
                    {{&FRAPESQUISAR, "FRAPESQUISAR", 60, 60, L, A - 1500, "PESQUISAR"},
                     {&FRACODIGO999999, "FRACODIGO999999", 60, A - 1380, L, 1380, "PRODUTO NÃO CADASTRADO"}});
    QWidget* p = FRAPESQUISAR;
    tabela<Opcao>(p, {{&OPTATUAL, "OPTATUAL", 120, 300, 1000, 285, "Atual"},
                      {&OPTGERAL, "OPTGERAL", 1180, 300, 1000, 285, "Geral"}});
    tabela<Rotulo>(p, {{nullptr, "LBLMPRODUCAO", 2300, 300, 1300, 285, "PRODUÇÃO .:"},
                       {nullptr, "LBLMORDEM", 5900, 300, 1000, 285, "ORDEM .:"},
                       {nullptr, "LBLMCONSULTA", 120, 720, 1500, 285, "CONSULTA .:"},
                       {&LBLCPE, "LBLCPE", 9900, 300, 900, 285}});
    LBLCPE->hide();
    tabela<Combo>(p, {{&CmbProducao, "CmbProducao", 3640, 260, 2100, 315},
                      {&CMBORDEM, "CMBORDEM", 6960, 260, 2700, 315},
                      {&CMBCSTESTOQUE, "CMBCSTESTOQUE", 1680, 680, 3000, 315}});
    for (Combo* c : {CmbProducao, CMBORDEM, CMBCSTESTOQUE}) c->setEditable(false);
    tabela<Moldura>(p, {{&FRAGRID, "FRAGRID", 4800, 640, 6600, 700, "NOME DO PRODUTO"},
                        {&FRACODIGOPECA, "FRACODIGOPECA", 4800, 640, 6600, 700, "INFORME O CODIGO E TECLE ENTER"}});
    tabela<CaixaTexto>(FRAGRID, {{&TXTPESQUISA, "TXTPESQUISA", 120, 280, 6300, 315}});
    tabela<CaixaTexto>(FRACODIGOPECA, {{&TXTCODIGOESTOQUE, "TXTCODIGOESTOQUE", 120, 280, 3000, 315}});
    TXTCODIGOESTOQUE->setLimiteDigitacao(25);
    GRIDESTOQUE = criar<Grade>("GRIDESTOQUE", 120, 1380, L - 240, A - 3000, FRAPESQUISAR);

    tabela<Rotulo>(FRACODIGO999999,
                   {{nullptr, "LBLMCADASTRAR", 120, 300, 11000, 285,
                     "INFORME O NOME DO PRODUTO QUE DESEJA SOLICITAR A COMPRA - MAXIMO 100 CARACTERES"}});
    tabela<CaixaTexto>(FRACODIGO999999, {{&TXTCADASTRAR, "TXTCADASTRAR", 120, 720, 8000, 315}});
    TXTCADASTRAR->setLimiteDigitacao(100);
    tabela<Botao>(FRACODIGO999999, {{&BTCADE, "BTCADE", 8300, 640, 1400, 480, "OK"},
                                    {&BTNAOCAD, "BTNAOCAD", 9800, 640, 1400, 480, "Cancelar"}});
    BTNAOCAD->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    // 1: the part picked and its quantity
    tabela<Moldura>(TABGERAL->pagina(1),
                    {{&FRADADOS, "FRADADOS", 60, 60, L, 1500, "DADOS DO PRODUTO SELECIONADO"},
                     {&FRASOLITACPRA, "FRASOLITACPRA", 60, 1680, 6400, 1500, "INFORME A QTDE DESEJADA"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMCODIGO", 120, 300, 1500, 285, "CODIGO"},
                              {&LBLCODIGO, "LBLCODIGO", 120, 640, 1500, 285},
                              {nullptr, "LBLMDESCRPECA", 1800, 300, 4000, 285, "DESCRIÇÃO DO PRODUTO"},
                              {&LBLDESCRPECA, "LBLDESCRPECA", 1800, 640, 9000, 285},
                              {&LBLCODPROD, "LBLCODPROD", 10900, 300, 500, 285}});
    LBLCODPROD->hide();
    criarQuantidadeEPrioridade();
}

void ESTOQUE_FRMACESSO_SOLCPRA::ligarEventos()
{
    using Tela = ESTOQUE_FRMACESSO_SOLCPRA;
    processo::ligar(this, &Eventos::Click,
                    {{BTVOLTAR, &Tela::BTVOLTAR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCADE, &Tela::BTCADE_Click},
                     {BTNAOCAD, &Tela::BTNAOCAD_Click},
                     {CMBESTOQUE, &Tela::CMBESTOQUE_Click},
                     {CmbProducao, &Tela::CmbProducao_Click},
                     {CMBCSTESTOQUE, &Tela::CMBCSTESTOQUE_Click},
                     {CMBORDEM, &Tela::CMBORDEM_Click},
                     {GRIDESTOQUE, &Tela::GRIDESTOQUE_Click}});
    processo::ligarTeclas(
        this, {{TXTPESQUISA, &Tela::TXTPESQUISA_KeyPress}, {TXTCODIGOESTOQUE, &Tela::TXTCODIGOESTOQUE_KeyPress}});
    processo::ligar(this, &Eventos::Change, {{TXTQTDE, &Tela::TXTQTDE_Change}});
}

// ---------------------------------------------------------------------------------------------
// frame

void ESTOQUE_FRMACESSO_SOLCPRA::Form_Load()
{
    trap("E-0459-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("ACESSO ESTOQUE SOLCPRA");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        G_OCIOSO = QStringLiteral("NÃO");
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        LBLENTRFORM->setText(G_CONTEXTO);
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::Form_Unload(int& Cancel)
{
    // the close box of a lookup on display acts as the return button: the lookup stays loaded
    if (isHidden()) return;
    Cancel = 1;
    BTVOLTAR_Click();
}

void ESTOQUE_FRMACESSO_SOLCPRA::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void ESTOQUE_FRMACESSO_SOLCPRA::INICIAR_TELA()
{
    trap("E-0459-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::IDENTIFICAR_FORMULARIO()
{
    trap("E-0459-00001", "IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        LBLCFS->setText(CFS_ACESSO_ESTOQUE_SOLCPRA.texto());
        LBLPSE->setText(PSE_INCLUIR_ITENS_ESTOQUE.texto());
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(CFS_ACESSO_ESTOQUE_SOLCPRA.valor()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(PSE_INCLUIR_ITENS_ESTOQUE.valor()));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("E-0459-00015", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (G_CONTEXTO != CONTEXTO_SOLICITACAO) return;
        BTVOLTAR->setText(QStringLiteral("SCPRA"));
        LBLENTRFORM->setText(G_CONTEXTO);
        Form& pedido = Registro::telaPorNome(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"));
        LBLTE->setText(pedido.legenda(QStringLiteral("LBLCODESTQ")));
        CMBESTOQUE->setTextValue(pedido.legenda(QStringLiteral("LBLTIPODEESTOQUE")));
        CMBESTOQUE_Click();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::LIMPAR_CAMPOS()
{
    trap("E-0459-00003", "LIMPAR_CAMPOS", [this] {
        if (!emAcao("INICIAR")) return;
        for (CaixaTexto* t : {TXTQTDE, TXTPESQUISA, TXTCODIGOESTOQUE, TXTCADASTRAR}) t->setText(QString());
        for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLDESCRPECA}) r->setText(QString());
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CARREGAR_COMBO()
{
    trap("E-0459-0004", "CARREGAR_COMBO", [this] {
        if (!emAcao("INICIAR")) return;
        services::CARREGAR_COMBO_TODOS(*CmbProducao, "sis_produto_estoqueztr_producao", "NOME_PRODUCAO");
        CmbProducao->setTextValue(QStringLiteral("NORMAL"));
        CmbProducao_Click();
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBCSTESTOQUE, "ESTOQUEZTR_CONSULTA", "NOME_CONSULTA", "P_VDA", "S");
        CMBCSTESTOQUE->setTextValue(QStringLiteral("DIRETO GRID"));
        OPTGERAL->setValue(true);
        CMBCSTESTOQUE_Click();
        CMBORDEM->Clear();
        for (const char* o :
             {"CODIGO", "CODPROD", "DESCRIÇÃO", "ESTOQUE MAIOR", "ESTOQUE MENOR", "FABRICANTE", "PREÇO"})
            CMBORDEM->AddItem(QString::fromUtf8(o));
        CMBORDEM->setTextValue(QStringLiteral("DESCRIÇÃO"));
        carregarPrioridades(CMBSTATUS);
        CMBSTATUS->setTextValue(QStringLiteral("NORMAL"));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_BOTOES()
{
    trap("E-0459-0005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BTVOLTAR, BTCONFIRMAR}) b->hide();
        BTVOLTAR->show();
        if (emAcao("SEL")) BTCANCELAR->show();
        BTAJUDA->show();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_OBJETOS()
{
    trap("E-0459-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRADADOS, FRACODIGO999999}) w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->ligarAba(i, false);
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(false);
        LBLAJUDA->show();
        if (emAcao("SEL")) {
            LBLAJUDA->setText(QStringLiteral("CONSULTANDO DADOS SELECIONADO"));
            for (int i = 0; i < 3; ++i) TABGERAL->ligarAba(i, true);
            FRADADOS->show();
            TABGERAL->setTab(1);
            SetFocus(TXTQTDE);
        } else {
            LBLAJUDA->setText(
                QStringLiteral("CONSULTA DO ESTOQUE -SELECIONE AS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            if (!LBLPSE->text().isEmpty())
                LBLSEL->setText(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLPSE->text(), "meridano_doc_pse_processo", "PSE", "SEL"));
            TABGERAL->ligarAba(0, true);
            GRIDESTOQUE->show();
            TABGERAL->setTab(0);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// search and pick

void ESTOQUE_FRMACESSO_SOLCPRA::CMBESTOQUE_Click()
{
    trap("E-0459-00013", "CMBESTOQUE_Click", [this] {
        if (CMBESTOQUE->text().isEmpty()) return;
        LBLTE->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBESTOQUE->text(), "ESTOQUEZTR_TIPO",
                                                                     "NOME_ESTOQUE", "TE", core::Linhas::SemSituacao)));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CmbProducao_Click()
{
    trap("E-0459-00016", "CmbProducao_Click", [this] {
        const QString p = CmbProducao->text();
        LBLCPE->setText(p.isEmpty() || p == QLatin1String("TODOS")
                            ? QString()
                            : QString::number(core::BUSCAR_CODIGO_POR_TEXTO(p, "sis_produto_estoqueztr_producao",
                                                                            "NOME_PRODUCAO", "CPE")));
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBCSTESTOQUE_Click()
{
    trap("E-0459-00017", "CMBCSTESTOQUE_Click", [this] {
        const service::ModoPesquisa* modo = service::MODO_PESQUISA_ESTOQUE(CMBCSTESTOQUE->text());
        const auto entrada = modo ? modo->entrada : service::EntradaPesquisa::NENHUMA;
        FRAGRID->setVisible(entrada == service::EntradaPesquisa::NOME);
        FRACODIGOPECA->setVisible(entrada == service::EntradaPesquisa::CODIGO);
        AJUSTAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CMBORDEM_Click()
{
    trap("E-0459-00014", "CMBORDEM_Click", [this] {
        if (CMBORDEM->text().isEmpty()) return;
        if (!TXTPESQUISA->text().isEmpty() || !TXTCODIGOESTOQUE->text().isEmpty()) CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::AJUSTAR_GRIDESTOQUE()
{
    trap("E-0459-00031", "AJUSTAR_GRIDESTOQUE", [this] { service::AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CARREGAR_GRIDESTOQUE()
{
    trap("E-0459-00032", "CARREGAR_GRIDESTOQUE", [this] {
        service::FiltroEstoque f;
        f.TE = LBLTE->text();
        f.CPE = LBLCPE->text();
        f.producaoTodas = CmbProducao->text() == QLatin1String("TODOS");
        f.atual = OPTATUAL->Value();
        f.modo = CMBCSTESTOQUE->text();
        f.codigo = TXTCODIGOESTOQUE->text();
        f.nome = TXTPESQUISA->text();
        f.ordem = CMBORDEM->text();
        AJUSTAR_GRIDESTOQUE();
        linhasEstoque = service::LER_ESTOQUE_SERVICO(f);
        service::ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, linhasEstoque);
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("E-0459-00018", "TXTPESQUISA_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    trap("E-0459-00019", "TXTCODIGOESTOQUE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii != 13) return;
        if (TXTCODIGOESTOQUE->text().trimmed() == CODIGO_PRODUTO_LIVRE) {
            TXTCADASTRAR->setText(QString());
            FRACODIGO999999->show();
            SetFocus(TXTCADASTRAR);
            return;
        }
        CARREGAR_GRIDESTOQUE();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::GRIDESTOQUE_Click()
{
    trap("E-0459-00020", "GRIDESTOQUE_Click", [this] {
        const service::LinhaEstoque* linha = processo::linhaDaGrade(linhasEstoque, GRIDESTOQUE->Row());
        if (!linha || linha->chave.isEmpty()) return;
        LBLCODPROD->setText(linha->chave);
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        BTCONFIRMAR->hide();
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::MOSTRAR_DADOS()
{
    trap("E-0459-00021", "MOSTRAR_DADOS", [this] {
        if (LBLCODPROD->text() == CODIGO_PRODUTO_LIVRE) return;  // the typed name stays
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        if (!codprod) return;
        const auto peca = BUSCAR_PECA_ESCOLHIDA(*codprod);
        if (!peca) return;
        LBLCODIGO->setText(peca->CODIGO);
        LBLDESCRPECA->setText(peca->NOME_PRODUTO);
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTCADE_Click()
{
    trap("E-0459-00002", "BTCADE_Click", [this] {
        if (TXTCADASTRAR->text().trimmed().isEmpty()) {
            SetFocus(TXTCADASTRAR);
            return;
        }
        LBLCODIGO->setText(CODIGO_PRODUTO_LIVRE);
        LBLCODPROD->setText(CODIGO_PRODUTO_LIVRE);
        LBLDESCRPECA->setText(TXTCADASTRAR->text().trimmed());
        FRACODIGO999999->hide();
        // the part is picked: on to its quantity on the stock tab
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        BTCONFIRMAR->hide();
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTNAOCAD_Click()
{
    trap("E-0459-00011", "BTNAOCAD_Click", [this] {
        FRACODIGO999999->hide();
        TXTCODIGOESTOQUE->setText(QString());
        SetFocus(TXTCODIGOESTOQUE);
    });
}

// ---------------------------------------------------------------------------------------------
// the item

void ESTOQUE_FRMACESSO_SOLCPRA::TXTQTDE_Change()
{
    trap("E-0459-00043", "TXTQTDE_Change", [this] { BTCONFIRMAR->show(); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::CONSISTE()
{
    trap("E-0459-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (LBLCODPROD->text().isEmpty()) {
            mensagem(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), INFORMACAO, TITULO_AVISO);
            G_VER = QStringLiteral("VER");
            return;
        }
        if (quantidadeRecusada()) G_VER = QStringLiteral("VER");
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::GRAVAR_COMPRA_SCPRA_ARQPEDIDO()
{
    // the item number is counted within the request: without a request nothing can be written,
    // and the screen keeps the pick and the quantity (G_VER tells the confirmation so)
    G_VER = QStringLiteral("VER");
    trap("E-0459-00042", "GRAVAR_COMPRA_SCPRA_PEDIDO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLNRPEDIDO->text());
        if (!numero) {
            mensagem(QStringLiteral("NÃO FOI INFORMADO O NÚMERO DA SOLICITAÇÃO DE COMPRA !"), INFORMACAO, TITULO_AVISO);
            return;
        }
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto qtde = QUANTIDADE_PEDIDA(TXTQTDE->text());
        if (!codprod || !qtde) return;
        ATUALIZAR_STATUS_MERIDANO();
        NovoItem item;
        item.NR_SCPRA = *numero;
        item.CODPROD = *codprod;
        if (LBLCODPROD->text() == CODIGO_PRODUTO_LIVRE) item.NOME_PECA = LBLDESCRPECA->text();
        item.QTDE = *qtde;
        item.PRIORIDADE = CMBSTATUS->text();
        item.SPS = LBLSPS_NEW->text().toLongLong();
        GRAVAR_ITEM_ESTOQUE_SOLCPRA(item);
        G_VER.clear();
    });
}

// The new item's status, by the requester's access level.
void ESTOQUE_FRMACESSO_SOLCPRA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("E-0459-00044", "ATUALIZAR_STATUS_MERIDANO ", [this] {
        LBLSPS_NEW->setText(
            purchasing::ATUALIZAR_STATUS_MERIDANO(PSE_SOLICITAR.texto(), {}, core::SESSAO().NASHA, 0, {}));
    });
}

bool ESTOQUE_FRMACESSO_SOLCPRA::incluirItem()
{
    CONSISTE();
    if (G_VER == QLatin1String("VER")) return false;
    if (noProcesso(PSE_INCLUIR_ITENS_ESTOQUE)) {
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        if (G_VER == QLatin1String("VER")) return false;  // not written: the screen keeps what was typed
    }
    return true;
}

bool ESTOQUE_FRMACESSO_SOLCPRA::itemPorIncluir() const
{
    return emAcao("SEL") && !TXTQTDE->text().trimmed().isEmpty();
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTCONFIRMAR_Click()
{
    trap("E-0459-00008", "BTCONFIRMAR_Click", [this] {
        if (incluirItem()) BTCANCELAR_Click();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTCANCELAR_Click()
{
    trap("E-0459-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTVOLTAR_Click()
{
    trap("E-0459-00012", "BTVOLTAR_Click", [this] {
        // a quantity typed and not confirmed is not dropped without a word: the user chooses
        if (itemPorIncluir() &&
            mensagem(QStringLiteral("O ITEM ") + LBLCODIGO->text() + QStringLiteral(" - ") + LBLDESCRPECA->text() +
                         QStringLiteral(" COM A QTDE ") + TXTQTDE->text().trimmed() +
                         QStringLiteral(" AINDA NÃO FOI INCLUIDO NA SOLICITAÇÃO (TECLE Confirmar PARA INCLUIR). "
                                        "DESEJA INCLUI-LO ANTES DE VOLTAR ?"),
                     SIM_NAO | EXCLAMACAO, TITULO_AVISO) == RESP_SIM &&
            !incluirItem())
            return;  // refused: the lookup stays, with what was typed
        BTCANCELAR_Click();
        if (noProcesso(PSE_INCLUIR_ITENS_ESTOQUE) && aoVoltar) aoVoltar();
        LBLPROCESSO->setText(G_PROCESSO);
        Hide();
    });
}

void ESTOQUE_FRMACESSO_SOLCPRA::BTAJUDA_Click()
{
    trap("E-0459-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

}  // namespace purchasing
