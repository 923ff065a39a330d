/*
 * Drives the two windows on a technician's request items, from search to pick to the document's
 * items, on top of the shared window's frames and traps. The action word decides which tabs stand
 * open: "INICIAR" opens the search, "SEL" the chosen item, "ADICIONAR" the search again with the
 * document's items beside it. Loading the list fills the grid and itensStp_ together, a click
 * turns the grid row into an item through that vector, and the item's key travels in LBLIDpSTP to
 * mostrarItem. The labels therefore carry state between steps, and their text is read back as
 * data.
 */
#include "TelaItensStp.h"

#include "service/comum/linhas_grade.h"
#include "service/codigos.h"

#include "acesso_descarte.h"
#include "documentos_pecas.h"
#include "grades_pecas.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "services/estoque.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

constexpr long long VERMELHO = 255;

// A label takes the value read; a Null leaves it as it was.
void seHouver(Rotulo* rotulo, const std::optional<QString>& v)
{
    if (v) rotulo->setText(*v);
}

}  // namespace

// The base constructor must run first: the frames used as parents here (FRAOPCAO,
// FRAPOSICAOESTOQUE, FRAPEDIDO) and LBLAJUDA are its controls. The logical name is only stored,
// for Form_Load to hand to carregar.
TelaItensStp::TelaItensStp(const QString& nomeTela, const QString& nomeLogico, const QStringList& abas, long long CFS,
                           long long PSE)
    : TelaAcessoPecas(nomeTela, abas, CFS, PSE), nomeLogico_(nomeLogico)
{
    ocultos(this, {{&LBLIDpSTP, "LBLIDpSTP"}, {&LBLQTDESOLICITADA, "LBLQTDESOLICITADA"}, {&LBLSPS_NEW, "LBLSPS_NEW"}});

    // under the process frame's line, which runs below its caption
    FRACOLOR = criar<Moldura>("FRACOLOR", 9540, 240, 2100, 600, FRAOPCAO);
    // the help line ends before the colour key beside it
    LBLAJUDA->resize(px(9540 - 60 - 120), LBLAJUDA->height());
    // Positions are twips inside FRACOLOR, 2100 wide: this label spans 120 to 1020 and LBLGRIDSEL
    // 1080 to 1980, which leaves 120 at either edge.
    LBLCOLORVIEW = criar<Rotulo>("LBLCOLORVIEW", 120, 300, 900, 285, FRACOLOR);
    LBLCOLORVIEW->setText(QStringLiteral("C. View"));
    LBLGRIDSEL = criar<Rotulo>("LBLGRIDSEL", 1080, 300, 900, 285, FRACOLOR);
    LBLGRIDSEL->setText(QStringLiteral("Grid Sel"));

    LBLNR_STP = criarCampo(FRAPOSICAOESTOQUE, "LBLNR_STP", "NR STP", 8040, 900, 800);
    LBLDISPONIVEL = criarCampo(FRAPOSICAOESTOQUE, "LBLDISPONIVEL", "SALDO DO ITEM", 120, 1620, 800);
    LBLvAQCPRA = criarCampo(FRAPOSICAOESTOQUE, "LBLvAQCPRA", "VALOR AQUISIÇÃO", 3480, 1620, 1500);
    // The left position given to criarCampo is the caption's. With its 1700 twips and the value's
    // 2400 the field ends near 9500, just before the date at 9600; the date ends at 10600 and the
    // time starts at 10620. Widening one means moving those after it.
    LBLEMITENTE = criarCampo(FRAPEDIDO, "LBLEMITENTE", "EMITENTE", 5400, 3780, 2400);
    LBLDT_EMISSAO = criar<Rotulo>("LBLDT_EMISSAO", 9600, 3780, 1000, 285, FRAPEDIDO);
    LBLHR_EMISSAO = criar<Rotulo>("LBLHR_EMISSAO", 10620, 3780, 800, 285, FRAPEDIDO);
    // the item totals' captions say what they count
    for (const char* legenda : {"LBLMITEM", "LBLMQTDEITEM"})
        controle(QString::fromLatin1(legenda))
            ->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));

    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    CMBCSTESTOQUE->Click = [this] { CMBCSTESTOQUE_Click(); };
    TXTCODIGOESTOQUE->KeyPress = [this](int& k) { TXTCODIGOESTOQUE_KeyPress(k); };
    GRIDESTOQUE->Click = [this] { GRIDESTOQUE_Click(); };
}

// Text that is no whole number, an empty label included, gives 0, so a caller can't tell "nothing
// chosen" from a real 0.
long long TelaItensStp::numeroDe(const QLabel* rotulo) const
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

// ---------------------------------------------------------------------------------------------
// Frame

void TelaItensStp::Form_Load()
{
    armadilha("Form_Load", [this] {
        FRACOLOR->show();
        LBLCOLORVIEW->setBackColor(VERMELHO);
        LBLGRIDSEL->setBackColor(VERMELHO);
        // Comes last because it starts the "INICIAR" step, which lays out the window.
        carregar(nomeLogico_);
    });
}

void TelaItensStp::IDENTIFICAR_OUTROFORMULARIO()
{
    armadilha("IDENTIFICAR_OUTROFORMULARIO", [this] {
        // LBLENTRFORM is filled by carregar, so this has to run after it. With another opener the
        // captions, sale type and stock stay as they were.
        if (LBLENTRFORM->text() != QLatin1String("TECNICO")) return;
        BTVOLTAR->setText(QStringLiteral("TÉCNICO"));
        LBLcVDA->setText(TIPO_VENDA_OS.texto());
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
        LBLMPEDIDO->setText(QStringLiteral("NR OSVDA >>"));
        // The hook runs after the shared labels are set, so an override can read or replace them.
        identificarNaBancada();
    });
}

// The window is only hidden, so its labels and list outlive the visit; that is why the cancel step
// runs before leaving.
void TelaItensStp::BTVOLTAR_Click()
{
    armadilha("BTVOLTAR_Click", [this] {
        BTCANCELAR_Click();
        recarregarBancada();
        Hide();
    });
}

void TelaItensStp::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [this] {
        // The combos are filled at the start only, so the later steps keep the order and search
        // kind the user picked.
        if (!em("INICIAR")) return;
        CMBORDEM->Clear();
        // CARREGAR_GRIDESTOQUE compares these words literally: a caption changed here alone would
        // list the items in no particular order (NENHUMA).
        for (const char* o : {"CODIGO", "DESCRIÇÃO"}) CMBORDEM->AddItem(QString::fromUtf8(o));
        CMBORDEM->setTextValue(QStringLiteral("DESCRIÇÃO"));
        CMBCSTESTOQUE->Clear();
        // "DIRETO GRID" is matched by its text in pesquisarNome, and the chosen caption is also
        // the key for MODO_PESQUISA_DESCARTE, so these words are more than display text.
        for (const char* m : {"DIRETO GRID", "PARTNUMBER", "CODIGO"}) CMBCSTESTOQUE->AddItem(QString::fromUtf8(m));
        CMBCSTESTOQUE->setTextValue(core::BUSCAR_CONFIGURACAO_TEXTO(
            QStringLiteral("confmrd_vendas"), QStringLiteral("SELVDAAUTO"), core::SESSAO().crss()));
        // Applies the configured kind. If the combo's text is empty, the handler returns at once
        // and no search input is prepared.
        CMBCSTESTOQUE_Click();
    });
}

void TelaItensStp::MOSTRAR_OBJETOS()
{
    armadilha("MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything is closed first and each branch opens what its step needs, so an action word
        // without a branch here leaves the tabs hidden.
        abasDoComeco();
        if (em("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(
                QStringLiteral("ACESSO AO ESTOQUE -SELECIONE AS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            // Shown but still disabled by abasDoComeco; CARREGAR_GRIDESTOQUE enables it once a
            // list is loaded.
            GRIDESTOQUE->show();
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (em("SEL")) {
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            FRAPEDIDO->show();
            FRAPEDIDO->setEnabled(true);
            TABGERAL->setTab(ABA_PEDIDO);
        } else if (em("ADICIONAR")) {
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            GRIDESTOQUE->show();
            // Empties the list from before the confirmation, so the next item is picked from a
            // freshly loaded one.
            CMBCSTESTOQUE_Click();
            GRIDESTOQUE->setEnabled(true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            FRAPRODUTOS->show();
            // Runs after the tab and frame are shown, because a loader that ends in mostrarTotais
            // may hide them again when the document has no items.
            CARREGAR_GRIDOSVDA_PEDIDO();
            TABGERAL->show();
            TABGERAL->setTab(ABA_PESQUISA);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The reduced search: every search lists the technician's request items

void TelaItensStp::CMBCSTESTOQUE_Click()
{
    armadilha("CMBCSTESTOQUE_Click", [this] {
        const QString nome = CMBCSTESTOQUE->text();
        if (nome.isEmpty()) return;
        LBLcCSTE->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"),
                                                          QStringLiteral("NOME_CONSULTA"), QStringLiteral("cCSTE"))));
        // A change of search kind discards the listed items; nothing is reloaded here.
        AJUSTAR_GRIDESTOQUE_STP();
        FRACODIGOPECA->hide();
        FRAGRID->hide();
        TXTPESQUISA->clear();
        // Both input frames were hidden above, so a kind without a mode leaves no input on screen.
        if (const ModoPesquisa* modo = MODO_PESQUISA_DESCARTE(nome)) mostrarEntrada(*modo, nome);
    });
}

void TelaItensStp::pesquisarNome()
{
    // The typed name is not passed on: it only triggers the reload. For the other kinds typing a
    // name loads nothing.
    if (CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
}

void TelaItensStp::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    armadilha("TXTCODIGOESTOQUE_KeyPress", [&] {
        // 13 is Enter. The typed code doesn't filter the list, which depends on the user and the
        // chosen order alone.
        if (KeyAscii == 13) CARREGAR_GRIDESTOQUE();
    });
}

void TelaItensStp::BTPESQUISAR_Click()
{
    armadilha("BTPESQUISAR_Click", [this] {
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        for (Botao* b : {BTCONFIRMAR, BTPESQUISAR, BTCANCELAR}) b->hide();
        GRIDESTOQUE->setEnabled(true);
        TXTPESQUISA->clear();
        AJUSTAR_GRIDESTOQUE_STP();
    });
}

// ---------------------------------------------------------------------------------------------
// The request items and the clicked one

void TelaItensStp::AJUSTAR_GRIDESTOQUE_STP()
{
    armadilha("AJUSTAR_GRIDESTOQUE_STP", [this] {
        AJUSTAR_GRADE_ESTOQUE_STP(*GRIDESTOQUE, true);
        // The vector must be emptied with the grid, since a click looks its row up there and would
        // otherwise find an item no longer shown.
        itensStp_.clear();
    });
}

void TelaItensStp::CARREGAR_GRIDESTOQUE()
{
    armadilha("CARREGAR_GRIDESTOQUE", [this] {
        const QString ordem = CMBORDEM->text();
        itensStp_ = CARREGAR_GRADE_ESTOQUE_STP(*GRIDESTOQUE, core::SESSAO().cus(), true,
                                               ordem == QStringLiteral("DESCRIÇÃO") ? OrdemEstoqueStp::NOME
                                               : ordem == QLatin1String("CODIGO")   ? OrdemEstoqueStp::CODIGO
                                                                                    : OrdemEstoqueStp::NENHUMA);
        // a list without items keeps the grid as it stood
        if (itensStp_.empty() && !gradeVaziaHabilitada()) return;
        GRIDESTOQUE->setEnabled(true);
        GRIDESTOQUE->show();
    });
}

void TelaItensStp::GRIDESTOQUE_Click()
{
    armadilha("GRIDESTOQUE_Click", [this] {
        // the caption row, or a grid without items, picks nothing
        const LinhaPecasOs* item = linhas::daLinha(itensStp_, GRIDESTOQUE->Row());
        // Row() can still stand on an item while the mouse is on the caption row, hence the
        // separate test of MouseRow().
        if (!item || GRIDESTOQUE->MouseRow() == 0) return;
        // The key must be in the label before the step changes, because mostrarItem reads the item
        // from there.
        LBLIDpSTP->setText(item->chave);
        irPara("SEL");
    });
}

// Looks the item up again by its key instead of using the listed row, so an item that has ceased
// to be live since the list was loaded is noticed. The caller has to check the result: on false
// the labels may still describe an earlier item.
bool TelaItensStp::mostrarItem()
{
    const std::optional<ItemStpDescarte> item = ITEM_STP_DESCARTE(numeroDe(LBLIDpSTP));
    if (item) {
        LBLNR_STP->setText(item->NR_STP);
        seHouver(LBLCODPROD, item->CODPROD);
        // A Null balance shows "0", not the previous item's balance.
        LBLDISPONIVEL->setText(item->QTD_SALDO ? texto::textoNumero(*item->QTD_SALDO) : QStringLiteral("0"));
        // the item's own part, whatever state its product stands in; without one, every column is
        // Null (the code, key, name and production kind keep what they showed)
        const PecaEstoque p =
            (item->CODPROD ? PECA_ESTOQUE(plataforma::regras::inteiro(*item->CODPROD).value_or(0), false) : std::nullopt)
                .value_or(PecaEstoque{});
        seHouver(LBLCODIGO, p.CODIGO);
        if (p.NOME_PRODUTO) mostrarNome(*p.NOME_PRODUTO);
        seHouver(LBLCPE, p.cPE);
        const QString vazio;
        LBLuCOM->setText(p.uCOM.value_or(vazio));
        LBLuTRIB->setText(p.uTRIB.value_or(vazio));
        LBLCLASSEFISCAL->setText(p.NCM.value_or(vazio));
        LBLORIG->setText(p.ORIG.value_or(vazio));
        LBLPARTNUMBER->setText(p.PARTNUMBER.value_or(vazio));
        LBLCG->setText(p.CG.value_or(QStringLiteral("0")));
        LBLGARANTIA->setText(p.GARANTIA.value_or(vazio));
        LBLCTVAL->setText(p.CT_VAL.value_or(vazio));
        LBLvPECAMO->setText(texto::formatar(p.PRECO_VDA.value_or(Decimal()), QStringLiteral("##,###,##0.00")));
        LBLvAQCPRA->setText(texto::formatar(p.vAQCPRA.value_or(Decimal()), QStringLiteral("##,###,##0.00")));
        // the quantity the part's technical control permits, which the checks' questions name
        LBLQMS->setText(p.QTDE_QMS ? texto::textoNumero(*p.QTDE_QMS) : QString());
    }
    // Set outside the test, so the stock code and name are right even when the item was not found.
    LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
    LBLESTOQUE->setText(ESTOQUE_REPARO);
    return item.has_value();
}

void TelaItensStp::mostrarCabecalho(const std::optional<CabecalhoPecas>& c)
{
    // Without a header the labels keep the previous document's type and issue data.
    if (!c) return;
    LBLVENDA->setText(c->TIPO_VDA);
    mostrarEmissao(*c, LBLEMITENTE, LBLDT_EMISSAO, LBLHR_EMISSAO);
}

// `linhas` counts grid rows and `quantidade` is the total of pieces: 3 rows with 5 pieces show "3"
// and "5". With 0 rows both labels are emptied, not set to "0", whatever quantity is passed.
void TelaItensStp::mostrarTotais(long long linhas, const Decimal& quantidade)
{
    const bool itens = linhas > 0;
    TABGERAL->setTabVisible(ABA_PRODUTOS, itens);
    FRAPRODUTOS->setVisible(itens);
    GRIDPEDIDO->setVisible(true);
    LBLITEM->setText(itens ? QString::number(linhas) : QString());
    LBLQTDEITEM->setText(itens ? texto::textoNumero(quantidade) : QString());
}

}  // namespace service
