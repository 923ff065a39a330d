/*
 * Lets a technician return parts he holds: he chooses a process, gives a reason, saves a header
 * that receives a number, picks items one at a time with a quantity, then concludes or aborts. The
 * state word in LBLPROCESSO steers all of this, since the layout, the checks and the new status
 * are chosen by it, so the button handlers set the word before they call those methods. A refusal
 * travels back through the shared G_VER, which CONSISTE clears and the handlers compare with
 * "VER". Labels double as storage: the process, the return number and the chosen item are read
 * back from their text by the writers.
 */
#include "KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "pecas_stec.h"

#include "service/comum/linhas_grade.h"
#include "service/codigos.h"

#include "TelaAcessoPecas.h"
#include "devolucao_pecas.h"

#include "dialogs/consulta_produto.h"
#include "services/estoque.h"
#include "services/fluxo_processos.h"
#include "services/grades.h"
#include "services/interno.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Shown when the chosen process has no items to return, and also used as the refusal when the
// process itself can't be found at the moment an item is written.
const QString SEM_ITENS = QStringLiteral(
    "NÃO A ITEMS DISPONIVEIS PARA A DEVOLUÇÃO, POR FAVOR VERIFIQUE COM O SEU SUPERVISOR O STATUS DO PRODUTO O QUAL "
    "DESEJA DEVOLVER");

// Reads a number kept as label text. An empty or unreadable label gives 0, so callers get a key of
// 0 instead of an error and have to cope with finding nothing under it.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

}  // namespace

// Builds the controls once and wires their events. What is visible is not settled here: several
// frames lie on top of each other and MOSTRAR_OBJETOS decides which of them is seen in each state.
KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO"))
{
    setWindowTitle(QStringLiteral("DEVOLUÇÃO DE PECAS-ESTOQUE SERVIÇO - TECNICO"));
    setFixedSize(px(12000), px(9000));
    // Goes together with Form_KeyPress, which turns what is typed into capitals for the whole
    // form.
    keyPreview = true;
    criarBotoes({{&BtSalvar, "BtSalvar", "SALVAR"},
                 {&BTCONFIRMAR, "BTCONFIRMAR", "Confirmar"},
                 {&BtConcluir, "BtConcluir", "CONCLUIR"},
                 {&BtAbortar, "BtAbortar", "ABORTAR"},
                 {&BTCANCELAR, "BTCANCELAR", "Cancelar"},
                 {&BtSair, "BtSair", "&Sair"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"}});
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BtSair->setToolTip(QStringLiteral("PERMITI SAIR DA TELA"));
    criarQuadroProcessos(QStringLiteral("FRAOPCAO"), QStringLiteral("SELECIONE A OPÇÃO"), 120, 1140);
    // the guidance once an item is returned runs to four lines: the help takes the frame's height
    // beside the process choice
    LBLAJUDA->setGeometry(px(5040), px(200), px(6480), px(800));
    // These labels are working storage and are never meant for the user: LBLcVDA is read back when
    // the header is saved, LBLSPS_NEW takes the status of the current step and LBLIDEstq the
    // number given by the conclusion.
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLIDEstq, "LBLIDEstq"},
                   {&LBLcVDA, "LBLcVDA"},
                   {&LBLTE, "LBLTE"}});

    // The pages are addressed later by the ABA_ constants as positions, so the order of these
    // three calls has to agree with them: return, products, selected item.
    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    QWidget* devolucao = TABGERAL->acrescentarAba(QStringLiteral("Devolução"));
    QWidget* produtos = TABGERAL->acrescentarAba(QStringLiteral("Produto(s)"));
    QWidget* item = TABGERAL->acrescentarAba(QStringLiteral(" Item Selecionado"));

    // the return's header
    FRAPEDIDO = criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 6000, devolucao);
    FRAPEDIDO->setTitle(QStringLiteral("PEDIDO "));
    // Makes a caption and its value side by side. The caption is 1700 wide and the value starts
    // 1740 to the right: for LBLNR_DEV at 120 the caption ends at 1820 and the value runs from
    // 1860 to 3360, just clear of the next caption at 3600.
    auto campo = [this](QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo, int largura) {
        legendaDe(nome, legenda, esquerda, topo, 1700, 285, pai);
        return criar<Rotulo>(QString::fromLatin1(nome), esquerda + 1740, topo, largura, 285, pai);
    };
    LBLNR_DEV = campo(FRAPEDIDO, "LBLNR_DEV", "PEDIDO", 120, 300, 1500);
    LBLEMITENTE = campo(FRAPEDIDO, "LBLEMITENTE", "EMITENTE", 3600, 300, 2800);
    LBLDT_EMISSAO = campo(FRAPEDIDO, "LBLDT_EMISSAO", "DATA", 120, 720, 1500);
    LBLHR_EMISSAO = campo(FRAPEDIDO, "LBLHR_EMISSAO", "HORA", 3600, 720, 1500);
    LBLVENDA = campo(FRAPEDIDO, "LBLVENDA", "TIPO DE VENDA", 120, 1140, 5000);
    LBLTIPOESTOQUE = campo(FRAPEDIDO, "LBLTIPOESTOQUE", "TIPO DE ESTOQUE", 120, 1560, 6000);
    criar<Rotulo>("LBLMOBSERVACAO", 120, 1980, 6000, 285, FRAPEDIDO)
        ->setText(QStringLiteral("OBSERVAÇÃO DO PEDIDO-255 caracteres"));
    TXTOBSESRVACAO = criar<CaixaTextoMultilinha>("TXTOBSESRVACAO", 120, 2280, 11200, 1200, FRAPEDIDO);
    // Keeps typing within the 255 characters announced by the caption above the box.
    TXTOBSESRVACAO->setLimiteDigitacao(255);
    Rotulo* aviso = criar<Rotulo>("LBLAVISO", 120, 3600, 11200, 600, FRAPEDIDO);
    aviso->setWordWrap(true);
    aviso->setText(QStringLiteral(
        "DEVOLUÇÃO DE MERCADORIA -SOMENTE PRODUTOS DE POSE DO TECNICO -ORDEM DE SERVIÇOS NÃO ENCERRADAS ,PARA DEMAIS  "
        "CASOS SOLICITE A AJUDA DO SUPERVISOR DO SISTEMA"));

    // the items of the return
    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6000, produtos);
    criar<Rotulo>("LBLMITEM", 120, 240, 1500, 285, FRAPRODUTOS)->setText(QStringLiteral("TOTAL DE ITEMS"));
    LBLITEM = criar<Rotulo>("LBLITEM", 1680, 240, 1000, 285, FRAPRODUTOS);
    criar<Rotulo>("LBLMQTDEITEM", 3000, 240, 1500, 285, FRAPRODUTOS)->setText(QStringLiteral("QTDE ITEMS"));
    LBLQTDEITEM = criar<Rotulo>("LBLQTDEITEM", 4560, 240, 1000, 285, FRAPRODUTOS);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 600, 11175, 4335, FRAPRODUTOS);

    // the returnable items, and the chosen one
    FRADEVOLUCAO = criar<Moldura>("FRADEVOLUCAO", 60, 60, 11520, 6000, item);
    FRADEVOLUCAO->setTitle(QStringLiteral("PRODUTOS DISPONIVEIS PARA DEVOLUÇÃO"));
    GRIDDEVOLUCAO = criar<Grade>("GRIDDEVOLUCAO", 120, 360, 11175, 4935, FRADEVOLUCAO);
    // Occupies exactly the same area of the same page as FRADEVOLUCAO, so the two must not be
    // shown together: the list belongs to INCLUIR and ADICIONAR, this detail to SEL.
    FRADEVOLUCAO_ITEMSEL = criar<Moldura>("FRADEVOLUCAO_ITEMSEL", 60, 60, 11520, 6000, item);
    FRADEVOLUCAO_ITEMSEL->setTitle(QStringLiteral("MANUTENÇÃO DO PEDIDO"));
    criar<Rotulo>("LBLMTITULO", 120, 300, 6000, 285, FRADEVOLUCAO_ITEMSEL)
        ->setText(QStringLiteral("DEVOLUÇÃO DO ITEM DO PEDIDO"));
    LBLCODIGO = campo(FRADEVOLUCAO_ITEMSEL, "LBLCODIGO", "CÓDIGO", 120, 720, 2000);
    LBLCODPROD = campo(FRADEVOLUCAO_ITEMSEL, "LBLCODPROD", "CODPROD", 4200, 720, 1200);
    LBLIDpedido = campo(FRADEVOLUCAO_ITEMSEL, "LBLIDpedido", "ID PEDIDO", 7800, 720, 1200);
    LBLDESCRPECA = criar<Rotulo>("LBLDESCRPECA", 120, 1140, 11200, 600, FRADEVOLUCAO_ITEMSEL);
    LBLQTDE = campo(FRADEVOLUCAO_ITEMSEL, "LBLQTDE", "QTDE", 120, 1860, 1200);
    criar<Rotulo>("LBLMTXTQTDE", 4200, 1860, 1700, 285, FRADEVOLUCAO_ITEMSEL)->setText(QStringLiteral("QTDE DEVOLVER"));
    TXTQTDE = criar<CaixaTexto>("TXTQTDE", 5940, 1860, 1200, 330, FRADEVOLUCAO_ITEMSEL);
    Rotulo* nota = criar<Rotulo>("LBLNOTA", 120, 2400, 11200, 900, FRADEVOLUCAO_ITEMSEL);
    nota->setWordWrap(true);
    nota->setText(
        QStringLiteral("PERMITE DEVOLVER UMA PEÇA NÃO UTILIZADA NA ORDEM DE SERVIÇO ,PERMITE A DEVOLUÇÃO PARCIAL OU "
                       "TOTAL DO ITEM ,POR "
                       "FAVOR INFORME A QTDE QUE DESEJA ,E TECLE CONFIRMAR ,PARA DAR O INICIO DO PROCESSO"));

    // Sits directly on the form, over the area of TABGERAL. MOSTRAR_OBJETOS therefore shows this
    // grid in INICIAR, where the tabs stay hidden, and hides it in the other states.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    GRIDDEVOLUCAO->Click = [this] { GRIDDEVOLUCAO_Click(); };
    TXTQTDE->KeyPress = [this](int& k) { TXTQTDE_KeyPress(k); };
}

// Looks the process up again from LBLPSE at each call, so it follows the current choice. The
// result can be null, and the callers test it before use.
const ProcessoDevolucao* KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::processo() const
{
    return PROCESSO_DEVOLUCAO(numeroDe(LBLPSE));
}

// Tells whether leaving must first go through abortar(). DEVOLVER counts because a refused
// quantity leaves that word in place while the saved return is still open. CONCLUIR and ESTORNAR
// do not count, which lets the screen go back to the start after either without asking again.
bool KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::devolucaoAberta() const
{
    // these words are reached only after the header was saved, and left by concluding or aborting
    return emAcao("INCLUIR") || emAcao("SEL") || emAcao("DEVOLVER") || emAcao("ADICIONAR");
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::Form_Load()
{
    trap("K-0375-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("DEVOLUÇÃO PEÇA -TECNICO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        G_OCIOSO = QStringLiteral("NÃO");
        irPara("INICIAR");
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::Form_Unload(int& Cancel)
{
    trap("K-0375-00104", "Form_Unload", [&] {
        // Refusing the abort question sets Cancel, which keeps the window open with the return
        // still on it. Without an open return no question is asked.
        if (devolucaoAberta() && !abortar()) Cancel = 1;
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::INICIAR_TELA()
{
    trap("K-0375-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::LIMPAR_CAMPOS()
{
    // Clears the typed quantity alone. The header labels stay, because they carry the return's
    // number and process from one state to the next.
    trap("K-0375-00003", "LIMPAR_CAMPOS", [this] { TXTQTDE->clear(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0375-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_DEVOLUCAO_TECNICO.valor()); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CARREGAR_COMBO()
{
    trap("K-0375-00004", "CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::MOSTRAR_BOTOES()
{
    trap("K-0375-00005", "MOSTRAR_BOTOES", [this] {
        // Everything is hidden first and each state then shows its own set, so a button left out
        // of a branch disappears. The help button is the exception and stays in every state.
        for (Botao* b : {BtAbortar, BTCANCELAR, BTCONFIRMAR, BtConcluir, BtSalvar, BtSair}) b->hide();
        BTAJUDA->show();
        if (emAcao("INICIAR")) {
            BtSair->show();
        } else if (emAcao("NOVO")) {
            // Nothing is stored yet in NOVO, so leaving is free: BtSair and BTCANCELAR are offered
            // here, and BtAbortar appears only once a header was saved.
            for (Botao* b : {BtSair, BTCANCELAR, BtSalvar}) b->show();
        } else if (emAcao("INCLUIR")) {
            BtAbortar->show();
        } else if (emAcao("SEL")) {
            for (Botao* b : {BtAbortar, BTCONFIRMAR, BTCANCELAR}) b->show();
        } else if (emAcao("ADICIONAR")) {
            for (Botao* b : {BtAbortar, BtConcluir}) b->show();
        }
    });
}

// Redraws the whole screen from the state word: all is hidden, then one branch shows what its
// state needs. DEVOLVER, CONCLUIR and ESTORNAR have no branch, because the handlers write those
// words straight to LBLPROCESSO as passing steps and move on to a drawn state before redrawing.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::MOSTRAR_OBJETOS()
{
    trap("K-0375-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        GRIDDADOS->setEnabled(false);
        GRIDDADOS->hide();
        TABGERAL->hide();
        for (int aba : {ABA_DEVOLUCAO, ABA_PRODUTOS, ABA_ITEM}) TABGERAL->setTabVisible(aba, false);
        FRAPEDIDO->show();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAPRODUTOS, FRADEVOLUCAO, FRADEVOLUCAO_ITEMSEL}) w->hide();
        auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setText(texto);
            LBLAJUDA->show();
        };
        // the process frame stays in sight; once a return is saved its process is fixed
        auto opcao = [this](bool habilitada) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(habilitada);
        };
        // the saved return's pages: its header (closed to typing) and the item pages
        auto devolucao = [this](std::initializer_list<int> abas) {
            TABGERAL->show();
            for (int aba : abas) TABGERAL->setTabVisible(aba, true);
            FRAPEDIDO->setEnabled(false);
        };

        if (emAcao("INICIAR")) {
            opcao(true);
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            AJUSTAR_GRIDFLUXO_TRABALHO();
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        } else if (emAcao("NOVO")) {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            // The process can still be changed at this point. A new choice comes back through
            // CMBSEL_Click to NOVO and refills the header for it.
            opcao(true);
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_DEVOLUCAO, true);
            // A previous return may have left the header closed to typing, since the saved states
            // disable this frame, so it has to be opened again for the reason.
            FRAPEDIDO->setEnabled(true);
            LBLNR_DEV->setText(QStringLiteral("NOVO"));
            LBLIDEstq->clear();
            LBLEMITENTE->setText(core::SESSAO().USUARIO);
            LBLDT_EMISSAO->setText(momento.dataTexto());
            LBLHR_EMISSAO->setText(momento.horaTexto());
            // Must come before the sale type is looked up, because that search takes its code from
            // LBLcVDA.
            if (const ProcessoDevolucao* p = processo()) LBLcVDA->setText(QString::number(p->cVDA));
            LBLVENDA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLcVDA, QStringLiteral("vendaztr_idtipo"),
                                                            QStringLiteral("CVDA"), QStringLiteral("TIPO_VDA")));
            LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
            LBLTIPOESTOQUE->setText(TelaAcessoPecas::ESTOQUE_REPARO);
            // Empties the grid of any earlier return. BTCONFIRMAR_Click later judges by its row
            // count whether this return already has items, so old rows would mislead it.
            AJUSTAR_GRIDPEDIDO();
            TABGERAL->setTab(ABA_DEVOLUCAO);
            setTabIndex(TXTOBSESRVACAO, 0);
            ajuda(QStringLiteral("INFORME O MOTIVO DA DEVOLUÇÃO E TECLE SALVAR ,PARA DAR INICIO AO PROCESSO"));
        } else if (emAcao("INCLUIR")) {
            opcao(false);
            devolucao({ABA_DEVOLUCAO, ABA_ITEM});
            FRADEVOLUCAO->show();
            CARREGAR_GRIDDEVOLUCAO();
            TABGERAL->setTab(ABA_ITEM);
            ajuda(QStringLiteral("DE UM DUPLO CLICK NO ITEM QUE DESEJA DEVOLVER"));
        } else if (emAcao("SEL")) {
            opcao(false);
            devolucao({ABA_DEVOLUCAO, ABA_ITEM});
            FRADEVOLUCAO_ITEMSEL->show();
            FRADEVOLUCAO_ITEMSEL->setEnabled(true);
            // A quantity typed for the item chosen before must not carry over to this one.
            TXTQTDE->clear();
            setTabIndex(TXTQTDE, 0);
            TABGERAL->setTab(ABA_ITEM);
            ajuda(
                QStringLiteral("INFORME A QTDE DESEJADA E TECLE CONFIRMAR PARA INCLUIR O ITEM NO PEDIDO ,OU TECLE "
                               "ABORTAR PARA ABORTAR O PROCESSO"));
        } else if (emAcao("ADICIONAR")) {
            opcao(false);
            devolucao({ABA_DEVOLUCAO, ABA_PRODUTOS, ABA_ITEM});
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            // Has to follow the lines that show the products page and its frame, because the load
            // hides both again when the return turns out to have no items.
            CARREGAR_GRIDPEDIDO();
            FRADEVOLUCAO->show();
            FRADEVOLUCAO->setEnabled(true);
            CARREGAR_GRIDDEVOLUCAO();
            TABGERAL->setTab(ABA_ITEM);
            ajuda(QStringLiteral(
                "SE DESEJA ADICONAR MAIS ITENS A DEVOLUÇÃO ,DE UM DUPLO CLICK NA GRID DE DEVOLUÇÃO,SE DESEJA ALTERAR O "
                "ITEN INCLUIDO ,DE UM DUPLO CLIK NA GRID DE PEDIDO ,OU TECLE CONCLUIR PARA FINALIZAR O PROCESSO ,SE "
                "DESEJA ABORTAR TECLE ABORTAR "));
        }
    });
}

// The detail of the chosen item: its part, the most that may be returned, and the saved header's
// issuer, date and time.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::MOSTRAR_ESTOQUE()
{
    trap("K-0375-00012", "MOSTRAR_ESTOQUE", [this] {
        // The process decides where the item is searched, so without one the detail is left as it
        // stands.
        const ProcessoDevolucao* p = processo();
        if (!p) return;
        if (const std::optional<ItemDevolucao> item = ITEM_PARA_DEVOLUCAO(*p, numeroDe(LBLIDpedido))) {
            LBLCODIGO->setText(item->CODIGO);
            LBLCODPROD->setText(item->CODPROD);
            LBLDESCRPECA->setText(item->NOME_PRODUTO);
            // The size is worked out from the length of the name, so the text has to be in the
            // label first.
            LBLDESCRPECA->setFontSize(
                dialogs::TAMANHO_FONTE_NOME(static_cast<int>(LBLDESCRPECA->text().size()), LBLDESCRPECA->FontSize()));
            // An unknown basis is written as an empty text and not as 0. CONSISTE reads this label
            // back as the limit and refuses any quantity when it finds no number there.
            LBLQTDE->setText(item->BASE ? texto::textoNumero(*item->BASE) : QString());
        }
        // Replaces the user and time that NOVO filled in from the session and the clock with the
        // values stored in the header.
        if (const std::optional<CabecalhoDevolucao> cabecalho = CABECALHO_DEVOLUCAO(numeroDe(LBLNR_DEV))) {
            LBLEMITENTE->setText(cabecalho->NOME);
            LBLDT_EMISSAO->setText(cabecalho->DT_EM);
            LBLHR_EMISSAO->setText(cabecalho->HR_EM);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Checks and statuses

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CONSISTE()
{
    trap("K-0375-00007", "CONSISTE", [this] {
        G_VER.clear();
        // The box parameter is generic because the reason is a multi-line box and the quantity a
        // single-line one. The box is emptied and given the focus so that the user can type again
        // at once.
        auto recusar = [this](const QString& texto, auto* caixa) {
            mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO);
            G_VER = QStringLiteral("VER");
            caixa->clear();
            SetFocus(caixa);
        };
        if (emAcao("NOVO")) {
            if (TXTOBSESRVACAO->text().isEmpty()) {
                recusar(QStringLiteral("FAVOR INFORMAR O MOTIVO DA DEVOLUÇÃO DO PRODUTO AO ESTOQUE"), TXTOBSESRVACAO);
                return;
            }
            // a process without origin items has nothing to return
            const ProcessoDevolucao* p = processo();
            // Asks about the same session user whose parts CARREGAR_GRIDDEVOLUCAO lists, so that a
            // header isn't saved for someone who would then face an empty list.
            if (!p || !HA_ITENS_PARA_DEVOLUCAO(*p, core::SESSAO().cus())) {
                mensagem(SEM_ITENS, OK_SOMENTE | INFORMACAO, TITULO);
                G_VER = QStringLiteral("VER");
            }
        } else if (emAcao("DEVOLVER")) {
            // the repair stock takes its parts back unit by unit
            const std::optional<long long> qtde = QTDE_INTEIRA(TXTQTDE->text());
            if (!qtde) {
                recusar(MSG_QTDE_PECA(TXTQTDE->text()), TXTQTDE);
                return;
            }
            // an item whose basis is unknown returns nothing
            const std::optional<Decimal> base = texto::lerNumero(LBLQTDE->text());
            // The limit itself is allowed: with 5 in LBLQTDE, 5 passes and 6 is refused. With a
            // fractional basis of 2,5 the most that passes is 2, since only whole quantities get
            // this far.
            if (!base || Decimal(*qtde) > *base)
                recusar(QStringLiteral("A QUANTIDADE INFORMADA E MAIOR QUE A  EXISTENTE  DO PRODUTO"), TXTQTDE);
        }
    });
}

// Puts the status that fits the current step into LBLSPS_NEW: the returned-part status while an
// item is returned, the process's own open status while a return is undone. In other states the
// label keeps its value.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0375-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const ProcessoDevolucao* p = processo();
        if (emAcao("DEVOLVER")) LBLSPS_NEW->setText(SPS_PECA_DEVOLVIDA.texto());
        else if (emAcao("ESTORNAR") && p) LBLSPS_NEW->setText(QString::number(p->SPS_ABERTO));
    });
}

// ---------------------------------------------------------------------------------------------
// The user's steps

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CMBSEL_Click()
{
    trap("K-0375-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        irPara("NOVO");
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BtSalvar_Click()
{
    trap("K-0375-00103", "BtSalvar_Click", [this] {
        // Puts the word back to NOVO so that CONSISTE applies the rules for the header.
        LBLPROCESSO->setText(QStringLiteral("NOVO"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Must run before the move to INCLUIR, because it puts the return's number into LBLNR_DEV,
        // and the items and the conclusion are written under that number.
        GRAVAR_ESTOQUE_DEV();
        irPara("INCLUIR");
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::GRIDDEVOLUCAO_Click()
{
    trap("K-0375-00011", "GRIDDEVOLUCAO_Click", [this] {
        // an empty list, or its caption row, chooses nothing
        const LinhaPecasOs* item = linhas::daLinha(devolucao_, GRIDDEVOLUCAO->Row());
        // Row is the current row and MouseRow the one under the pointer, so a click on the caption
        // has to be ruled out separately, even when a valid item is current.
        if (!item || GRIDDEVOLUCAO->MouseRow() == 0) return;
        // Keeps the key of the item and not its row. The detail and the writer both find the item
        // by this key, so reloading the list can't shift the choice to another part.
        LBLIDpedido->setText(item->chave);
        irPara("SEL");
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BTCONFIRMAR_Click()
{
    trap("K-0375-00109", "BTCONFIRMAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("DEVOLVER"));
        CONSISTE();
        // The word stays DEVOLVER here and the screen isn't redrawn, so the user remains on the
        // detail and can correct the quantity.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_ESTOQUE_DEV_ARQPEDIDO();
        // CONSISTE left G_VER empty, so "VER" at this point can only come from the writer's own
        // refusal.
        if (G_VER == QLatin1String("VER")) {
            // the item was taken meanwhile: back to the list, with the items returned so far
            LBLPROCESSO->setText(GRIDPEDIDO->Rows() > 1 ? QStringLiteral("ADICIONAR") : QStringLiteral("INCLUIR"));
            INICIAR_TELA();
            return;
        }
        irPara("ADICIONAR");
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BtConcluir_Click()
{
    trap("K-0375-00029", "BtConcluir_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_ESTOQUE_CENTRAL();
        if (!conclusao_.recusa.isEmpty()) {
            // nothing was written: the return stays on the screen, to abort or to conclude later
            mensagem(conclusao_.recusa, OK_SOMENTE | INFORMACAO, TITULO);
            // Restoring the word makes the return count as open again, so that closing or
            // cancelling asks about the abort. No redraw is needed because the screen wasn't
            // changed.
            LBLPROCESSO->setText(QStringLiteral("ADICIONAR"));
            return;
        }
        // The number is read from LBLNR_DEV before the screen goes back to the start.
        mensagem(MSG_DEVOLUCAO_CONCLUIDA(numeroDe(LBLNR_DEV), conclusao_), OK_SOMENTE | INFORMACAO, TITULO);
        // The word is still CONCLUIR, which isn't an open state, so this goes straight to INICIAR
        // without offering to abort what was just concluded.
        BTCANCELAR_Click();
    });
}

// Asks first and undoes the whole return on OK. False means the user declined and nothing changed,
// so callers must stay where they are. True means they may leave, even when there was no number to
// undo.
bool KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::abortar()
{
    if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                 QStringLiteral("ATENÇÃO")) != RESP_OK)
        return false;
    // Before the first save the label holds the word NOVO, which is no number, so there is nothing
    // to undo in that case.
    if (const auto nr = plataforma::regras::inteiro(LBLNR_DEV->text())) {
        LBLPROCESSO->setText(QStringLiteral("ESTORNAR"));
        ATUALIZAR_STATUS_MERIDANO();
        const ProcessoDevolucao* p = processo();
        const std::optional<long long> itens = ABORTAR_DEVOLUCAO(*nr);
        // The closing message needs both the count of items and the process. If either is missing
        // it is skipped, and the method still returns true.
        if (itens && p) mensagem(MSG_DEVOLUCAO_ABORTADA(*nr, *itens, *p), OK_SOMENTE | INFORMACAO, TITULO);
    }
    return true;
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::voltarAoInicio()
{
    irPara("INICIAR");
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BtAbortar_Click()
{
    trap("K-0375-00111", "BtAbortar_Click", [this] {
        if (abortar()) voltarAoInicio();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BTCANCELAR_Click()
{
    trap("K-0375-00101", "BtCancelar_Click", [this] {
        // a return saved and not concluded is aborted, or stays on the screen
        if (devolucaoAberta() && !abortar()) return;
        voltarAoInicio();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BtSair_Click()
{
    trap("K-0375-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::BTAJUDA_Click()
{
    trap("K-0375-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::TXTQTDE_KeyPress(int& KeyAscii)
{
    trap("K-0375-00012", "TXTQTDE_KeyPress", [&] {
        // Lets backspace (8), Enter (13) and digits through. A comma (44) passes once, and any
        // other key is dropped by setting it to 0. Whether the text is a valid whole quantity is
        // settled later by CONSISTE.
        if (KeyAscii == 8 || KeyAscii == 13 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii == 44 && !TXTQTDE->text().contains(QLatin1Char(','))) return;
        KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Writers

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::GRAVAR_ESTOQUE_DEV()
{
    trap("K-0375-00025", "GRAVAR_ESTOQUE_DEV", [this] {
        // The service:: prefix is needed: without it the name would resolve to this method itself
        // and not to the free function that stores the header and returns its number.
        LBLNR_DEV->setText(QString::number(service::GRAVAR_ESTOQUE_DEV(numeroDe(LBLcVDA), TXTOBSESRVACAO->text())));
    });
}

// Writes the chosen item into the return. It relies on BTCONFIRMAR_Click having set DEVOLVER,
// which gives the status, and on CONSISTE having accepted the quantity. The item is checked again
// by DEVOLVER_ITEM, whose answer is empty on success and a text for the user on refusal.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::GRAVAR_ESTOQUE_DEV_ARQPEDIDO()
{
    trap("K-0375-00015", "GRAVAR_ESTOQUE_DEV_ARQPEDIDO", [this] {
        ATUALIZAR_STATUS_MERIDANO();
        const ProcessoDevolucao* p = processo();
        const Decimal qtde = texto::numero(TXTQTDE->text());
        const std::optional<QString> recusa =
            p ? DEVOLVER_ITEM(*p, numeroDe(LBLNR_DEV), numeroDe(LBLIDpedido),
                              plataforma::regras::chaveDeBusca(LBLCODPROD->text()), qtde)
              : std::optional<QString>(SEM_ITENS);
        if (recusa) {
            // the item moved meanwhile, or its parts are no longer in the stock: nothing was written
            mensagem(*recusa, OK_SOMENTE | INFORMACAO, TITULO);
            G_VER = QStringLiteral("VER");
        }
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::GRAVAR_ESTOQUE_CENTRAL()
{
    trap("K-0375-00030", "GRAVAR_ESTOQUE_CENTRAL", [this] {
        // The result is kept in a member because BtConcluir_Click reads it afterwards, both for
        // the refusal and for the closing message.
        conclusao_ = CONCLUIR_DEVOLUCAO(numeroDe(LBLNR_DEV));
        LBLIDEstq->setText(conclusao_.recusa.isEmpty() ? QString::number(conclusao_.IDestq) : QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Grids

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0375-00016", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_ITENS_DEVOLUCAO(*GRIDPEDIDO); });
}

// Lists the items returned so far with their totals. With no items the products page is hidden and
// both totals are blank instead of showing 0.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CARREGAR_GRIDPEDIDO()
{
    trap("K-0375-00017", "CARREGAR_GRIDPEDIDO", [this] {
        AJUSTAR_GRIDPEDIDO();
        const TotaisPedidoOs totais = CARREGAR_GRADE_ITENS_DEVOLUCAO(*GRIDPEDIDO, numeroDe(LBLNR_DEV));
        const bool itens = totais.linhas > 0;
        TABGERAL->setTabVisible(ABA_PRODUTOS, itens);
        FRAPRODUTOS->setVisible(itens);
        LBLITEM->setText(itens ? QString::number(totais.linhas) : QString());
        LBLQTDEITEM->setText(itens ? texto::textoNumero(totais.quantidade) : QString());
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::AJUSTAR_GRIDDEVOLUCAO()
{
    trap("K-0375-00023", "AJUSTAR_GRIDDEVOLUCAO", [this] {
        AJUSTAR_GRADE_OSVDA_PEDIDO(*GRIDDEVOLUCAO);
        // The rows on screen and devolucao_ must match, since a click finds its item through the
        // row. Clearing both together means that a load which stops early leaves nothing to
        // choose.
        devolucao_.clear();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CARREGAR_GRIDDEVOLUCAO()
{
    trap("K-0375-00024", "CARREGAR_GRIDDEVOLUCAO", [this] {
        AJUSTAR_GRIDDEVOLUCAO();
        const ProcessoDevolucao* p = processo();
        if (!p) return;
        // the technician's own parts only
        const long long cus = core::SESSAO().cus();
        // The process decides the origin of the parts: one process lists those from service order
        // sales, the others use the second loader. Both fill the grid and hand back the items that
        // GRIDDEVOLUCAO_Click looks up.
        devolucao_ = (p->PSE == PSE_DEVOLUCAO_VENDA_OS.valor() ? CARREGAR_GRADE_DEVOLUCAO_VENDA(*GRIDDEVOLUCAO, cus)
                                                               : CARREGAR_GRADE_DEVOLUCAO_STP(*GRIDDEVOLUCAO, cus))
                         .itens;
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0375-00020", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { services::AJUSTAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0375-00021", "CARREGAR_GRIDFLUXO_TRABALHO",
         [this] { services::CARREGAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS, 176, 179); });
}

}  // namespace service
