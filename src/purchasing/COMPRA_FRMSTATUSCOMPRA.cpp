/*
 * Runs a query screen that moves between two actions. INICIAR shows the frame with the process
 * list, and a choice in that list moves on to INFORMAR, which shows the search boxes and the
 * result grid. MOSTRAR_OBJETOS and MOSTRAR_BOTOES read the action in force and show what belongs
 * to it, so the handlers change the action through irPara rather than showing controls themselves.
 * A search turns the two boxes into arguments for BUSCAR_STATUS_COMPRA and writes the lines it
 * returns below the heading row. The handlers run their bodies inside trap, under a code and a
 * name.
 */
#include "COMPRA_FRMSTATUSCOMPRA.h"
#include "codigos.h"

#include "status_compra.h"

#include "services/grades.h"

#include "processo/ligacoes.h"
#include "processo/linhas.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

const QString AJUDA_PESQUISA = QStringLiteral("INFORME O NR DA COMPARAÇÃO E/OU O COD DA PEÇA E TECLE PESQUISAR");

// The headings of the cells of a comparison item the list shows (ItemStatusCompra::celulas): the
// screen's own texts where it has one, the others named after what they hold.
const std::array<services::grade::Coluna, 33> COLUNAS_STATUS{{
    {"SITUAÇÃO", 1100, services::grade::ESQUERDA},
    {"NR CCPRA", 1000, services::grade::CENTRO},
    {"NR SCPRA", 1000, services::grade::CENTRO},
    {"TIPO COTAÇÃO", 1400, services::grade::ESQUERDA},
    {"ITEM", 600, services::grade::CENTRO},
    {"COD PEÇA", 1200, services::grade::ESQUERDA},
    {"NOME DA PEÇA", 3000, services::grade::ESQUERDA},
    {"PARTNUMBER", 1400, services::grade::ESQUERDA},
    {"QTD CCPRA", 1200, services::grade::CENTRO},
    {"VL COTAÇÃO", 1300, services::grade::CENTRO},
    {"VL TOTAL", 1300, services::grade::CENTRO},
    {"MOEDA", 900, services::grade::CENTRO},
    {"QTD.MIN.", 1000, services::grade::CENTRO},
    {"QTD.MÁX.", 1000, services::grade::CENTRO},
    {"ATUAL", 900, services::grade::CENTRO},
    {"ITEM CLTP", 1000, services::grade::CENTRO},
    {"QTDFORINFO", 1100, services::grade::CENTRO},
    {"STATUS CLTP - COTAÇÃO LICITAÇÃO TOMADA DE PREÇO ", 2000, services::grade::ESQUERDA},
    {"VALIDADE", 1200, services::grade::CENTRO},
    {"PRAZO DE ENTREGA", 1400, services::grade::CENTRO},
    {"STATUS DA CCPRA", 2200, services::grade::ESQUERDA},
    {"OC.FINANCEIRO", 1200, services::grade::ESQUERDA},
    {"STATUS OCF", 2000, services::grade::ESQUERDA},
    {"DATA/HORA GERAÇÃO OC", 2000, services::grade::CENTRO},
    {"FUNCIONARIO GERAÇÃO OC", 2500, services::grade::ESQUERDA},
    {"DATA/HORA LIBERAÇÃO OC", 2000, services::grade::CENTRO},
    {"FUNCIONARIO LIBERAÇÃO OC ", 2500, services::grade::ESQUERDA},
    {"DATA/HORA INFORMAÇÃO OC ", 2000, services::grade::CENTRO},
    {"FUNCIONARIO INFORMAÇÃO OC ", 2500, services::grade::ESQUERDA},
    {"DATA/HORA RECTO OC ", 2000, services::grade::CENTRO},
    {"FUNCIONARIO RECTO OC ", 2500, services::grade::ESQUERDA},
    {"NR.CPRA", 1000, services::grade::CENTRO},
    {"STATUS COMPRA", 2000, services::grade::ESQUERDA},
}};

}  // namespace

// The order of creation matters. The table calls fill the pointers handed to them by address, and
// a frame must exist before labels, combos or boxes are placed in it. The click table at the end
// reads those pointers by value, so a binding moved above its control's creation would get a
// pointer not yet set.
COMPRA_FRMSTATUSCOMPRA::COMPRA_FRMSTATUSCOMPRA() : TelaProcesso("COMPRA_FRMSTATUSCOMPRA")
{
    setWindowTitle(QStringLiteral("STATUS COMPRA"));
    setFixedSize(px(12000), px(9000));
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7300, 1320, "SELECIONE"}});
    tabela<Rotulo>(FRAOPCAO,
                   {{&LBLSELECAO, "LBLSELECAO", 120, 300, 7000, 285}, {&LBLAJUDA, "LBLAJUDA", 120, 980, 7000, 285}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 600, 4500, 315}});
    // With editing off, a process can be chosen from the list but not typed.
    CMBSEL->setEditable(false);
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}});
    // the search and cancel buttons share one place: the search shows once a process is chosen,
    // the cancel in no state
    filaDeBotoes(
        this, {8760, 60, 1000, 1000, 1060},
        {{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"}, {&BTAJUDA, "BTAJUDA", "Ajuda"}, {&BtSair, "BtSair", "&Sair"}});
    // The button is created although it stays hidden, because MOSTRAR_BOTOES calls hide on this
    // pointer and the click table below binds it.
    BTCancelar = criarOculto<Botao>(QStringLiteral("BTCancelar"));
    BTCancelar->setText(QStringLiteral("&Cancelar"));
    BTPESQUISAR->hide();
    TABGERAL = criar<Abas>("TABGERAL", 120, 1500, 11760, 7300);
    TABGERAL->criarAbas({"Pesquisa"});
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, 11520, 6720, "STATUS DAS COTAÇÕES"}});
    tabela<Rotulo>(FRAPESQUISA, {{nullptr, "LBLMNRCCPRA", 120, 360, 1800, 285, "NR COMPARAÇÃO"},
                                 {nullptr, "LBLMCODPECA", 4200, 360, 1500, 285, "COD PEÇA"}});
    tabela<CaixaTexto>(FRAPESQUISA, {{&TXTNRCCPRA, "TXTNRCCPRA", 1980, 320, 1800, 315},
                                     {&TXTCODPECA, "TXTCODPECA", 5760, 320, 2400, 315}});
    // Ten typed digits reach 9999999999, beyond the 2147483647 of a 32-bit int; the search holds
    // the number in a long long, which has room for it.
    TXTNRCCPRA->setLimiteDigitacao(10);
    GRIDCONSULTA = criar<Grade>("GRIDCONSULTA", 120, 840, 11280, 5760, FRAPESQUISA);
    TABGERAL->hide();

    using Tela = COMPRA_FRMSTATUSCOMPRA;
    // The events are bound last, when the controls named here have been created.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTCancelar, &Tela::BTCancelar_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click}});
}

void COMPRA_FRMSTATUSCOMPRA::Form_Load()
{
    trap("P-0275-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("STATUS DE COMPRA");
        irPara("INICIAR");
    });
}

void COMPRA_FRMSTATUSCOMPRA::INICIAR_TELA()
{
    trap("P-0275-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void COMPRA_FRMSTATUSCOMPRA::IDENTIFICAR_FORMULARIO()
{
    trap("P-0275-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_STATUS_COMPRA.valor()); });
}

// Empty on purpose of the flow: the two search boxes are cleared in CMBSEL_Click, when a process
// is chosen.
void COMPRA_FRMSTATUSCOMPRA::LIMPAR_CAMPOS()
{
    trap("P-0275-00003", "LIMPAR_CAMPOS", [] {});
}

void COMPRA_FRMSTATUSCOMPRA::CARREGAR_COMBO()
{
    trap("P-0275-00004", "CARREGAR_COMBO", [] {});
}

// The three buttons are hidden first and shown again by action, so nothing is left over from the
// state before. BTAJUDA is not in the list and keeps its visibility in both actions.
void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_BOTOES()
{
    trap("P-0275-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BTPESQUISAR, BTCancelar}) b->hide();
        if (emAcao("INICIAR")) BtSair->show();
        // a chosen process searches
        if (emAcao("INFORMAR")) {
            BtSair->show();
            BTPESQUISAR->show();
        }
    });
}

// Hides the frame, the help line and the tab, then shows those of the action in force; under an
// action other than INICIAR and INFORMAR they stay hidden. In the INFORMAR branch the focus comes
// last, since TXTNRCCPRA lies on page 0 of the tab and that page has to be on display to take the
// keyboard.
void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_OBJETOS()
{
    trap("P-0275-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, TABGERAL}) w->hide();
        if (emAcao("INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(AJUDA_PESQUISA);
            TABGERAL->show();
            TABGERAL->setTab(0);
            SetFocus(TXTNRCCPRA);
            return;
        }
        if (!emAcao("INICIAR")) return;
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
    });
}

void COMPRA_FRMSTATUSCOMPRA::CMBSEL_Click()
{
    trap("P-0275-00009", "CMBSEL_Click", [this] {
        // When no process is stored, the boxes, the grid and the action stay as they are.
        if (!guardarProcessoEscolhido()) return;
        TXTNRCCPRA->clear();
        TXTCODPECA->clear();
        // The headings are laid out before INFORMAR brings the grid into view.
        AJUSTAR_GRIDESTOQUE_CCPRA();
        irPara("INFORMAR");
    });
}

void COMPRA_FRMSTATUSCOMPRA::BTAJUDA_Click()
{
    // nothing handed over: the context kept is the purchase request's, which it writes into the
    // workflow row of a request it closes
    trap("P-0275-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void COMPRA_FRMSTATUSCOMPRA::BtSair_Click()
{
    trap("P-0275-00102", "BtSair_Click", [this] { Unload(); });
}

void COMPRA_FRMSTATUSCOMPRA::BTCancelar_Click()
{
    trap("P-0275-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void COMPRA_FRMSTATUSCOMPRA::BTPESQUISAR_Click()
{
    trap("P-0275-00002", "BTPESQUISAR_Click ", [this] { CARREGAR_GRIDESTOQUE_CCPRA(); });
}

// The column count comes from COLUNAS_STATUS itself (33), so the grid and the headings cannot
// disagree. The lines are written without column names, so the order of that table has to follow
// the order of the cells in a line.
void COMPRA_FRMSTATUSCOMPRA::AJUSTAR_GRIDESTOQUE_CCPRA()
{
    trap("P-0275-00009", "AJUSTAR_GRIDESTOQUE_CCPRA", [this] {
        services::grade::iniciarLayout(*GRIDCONSULTA, static_cast<int>(COLUNAS_STATUS.size()), false);
        services::grade::disporColunas(*GRIDCONSULTA, COLUNAS_STATUS, false);
    });
}

// An empty number box leaves numero without a value, and the query then goes by the part code. A
// filled one is trimmed first, so " 123 " is read as 123; a text that gives no integer stops here
// with a message and the focus back on the box, before the query runs.
void COMPRA_FRMSTATUSCOMPRA::CARREGAR_GRIDESTOQUE_CCPRA()
{
    trap("P-0275-00010", "CARREGAR_GRIDESTOQUE_CCPRA", [this] {
        AJUSTAR_GRIDESTOQUE_CCPRA();
        std::optional<long long> numero;
        if (!TXTNRCCPRA->text().trimmed().isEmpty()) {
            numero = regras::inteiro(TXTNRCCPRA->text().trimmed());
            if (!numero) {
                mensagem(QStringLiteral("O NUMERO DA COMPARAÇÃO DEVE SER UM NUMERO"));
                SetFocus(TXTNRCCPRA);
                return;
            }
        }
        const StatusCompra s = BUSCAR_STATUS_COMPRA(numero, TXTCODPECA->text().trimmed());
        if (s.linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"));
            return;
        }
        // Row 0 holds the headings, hence one row more than there are items: 5 items need 6 rows.
        // The grid is enlarged before the lines are written into it.
        GRIDCONSULTA->setRows(1 + static_cast<int>(s.linhas.size()));
        processo::escreverLinhas(*GRIDCONSULTA, s.linhas);
        // Row 1 is the first item; it exists because an empty result has already returned above.
        GRIDCONSULTA->setRow(1);
    });
}

}  // namespace purchasing
