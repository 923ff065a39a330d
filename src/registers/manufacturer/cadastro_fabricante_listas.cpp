// The read-only lists of the manufacturer on screen: its supplier's contacts, its distributors
// and resellers, and the lists of "Outras Informaçoes" (brands, brand categories, products).

#include "ESTOQUE_FRMCADASTRO_FABRICANTE.h"

#include "fabricante.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// Fills the grids that show what is related to the manufacturer on screen. The CARREGAR methods
// first lay out their columns through the matching AJUSTAR method and then, except for the
// resellers, load the rows of a query. Two labels supply the keys: LBLCRS gives the supplier code
// for the contacts, and LBLcFABR the manufacturer code for distributors, brands, categories and
// products. Both must be set before a load. CMBOUTRASINFORMACAO_Click loads the last three on
// demand, one list for each choice.
const Coluna COLUNAS_CONTATO[] = {
    {"CTATO", 1000, CENTRO},    {"NOME DO CONTATO", 5000, ESQUERDA}, {"TELEFONE", 1000, CENTRO},
    {"CELULAR", 1000, CENTRO},  {"EMAIL", 3000, ESQUERDA},           {"TIPO DE CONTATO", 2000, ESQUERDA},
    {"CARGO", 2500, ESQUERDA},  {"ANIVERSARIO", 1500, CENTRO},       {"ATUALIZADA", 1500, CENTRO},
    {"CADASTRO", 1500, CENTRO},
};
const Coluna COLUNAS_DISTRIBUIDOR[] = {{"DISTRIBUIDOR", 4000, CENTRO},
                                       {"CONTATO VENDAS", 3000, CENTRO},
                                       {"FONE", 1700, CENTRO},
                                       {"SITE", 3000, CENTRO},
                                       {"PRODUTOS", 6000, CENTRO}};
const Coluna COLUNAS_REVENDA[] = {{"REVENDA", 4000, CENTRO},
                                  {"CONTATO VENDAS", 3000, CENTRO},
                                  {"FONE", 1700, CENTRO},
                                  {"SITE", 3000, CENTRO},
                                  {"PRODUTOS", 6000, CENTRO}};
const Coluna COLUNAS_MARCA[] = {{"CODIGO", 900, CENTRO},
                                {"MONE DA MARCA", 5000, CENTRO},
                                {"RAMO DE ATIVIDADE", 1700, CENTRO},
                                {"SITE", 3000, CENTRO},
                                {"PRODUTOS", 6000, CENTRO}};
const Coluna COLUNAS_CATEGORIA[] = {
    {"CODIGO", 900, CENTRO},      {"MONE DA CATEGORIA", 5000, CENTRO},
    {"EV", 500, CENTRO},          {"ER", 500, CENTRO},
    {"EC", 500, CENTRO},          {"EP", 500, CENTRO},
    {"EA", 500, CENTRO},          {"IDC", 500, CENTRO},
    {"LUCRO RVDA", 1500, CENTRO}, {"LUCRO VDA", 1500, CENTRO},
    {"COMGERAL", 1500, CENTRO},   {"KORVANTE", 1500, CENTRO},
    {"P_TEC", 1500, CENTRO},
};
const Coluna COLUNAS_PRODUTO[] = {{"CODPROD", 1000, CENTRO},
                                  {"CODIGO", 1000, CENTRO},
                                  {"TIPO DE PRODUTO", 1800, CENTRO},
                                  {"NOME DO PRODUTO", 6000, CENTRO},
                                  {"MARCA", 3000, CENTRO}};

}  // namespace

// Resets the shared counter G_QTDE_LINHAS along with the columns, so the count of an earlier list
// is gone before the contacts are read.
void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDCONTATO()
{
    trap("E-0024-00061", "AJUSTAR_GRIDCONTATO", [this] {
        G_QTDE_LINHAS = 0;
        dispor(*GRIDCONTATO, COLUNAS_CONTATO);
        GRIDCONTATO->setEnabled(true);
    });
}

// Contacts belong to the linked supplier, not to the manufacturer, so the key is the text of
// LBLCRS, passed on without conversion to a number.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDCONTATO()
{
    trap("E-0024-00062", "CARREGA_GRIDCONTATO", [this] {
        AJUSTAR_GRIDCONTATO();
        G_QTDE_LINHAS = carregar(*GRIDCONTATO, LINHAS_CONTATOS(LBLCRS->text()));
        // The label depends on the count just loaded: 3 rows show "3 ITENS SELECIONADOS", while 0
        // rows hide it and leave its old text unchanged.
        LBLITGCONTATO->setVisible(G_QTDE_LINHAS > 0);
        if (G_QTDE_LINHAS > 0) LBLITGCONTATO->setText(QString::number(G_QTDE_LINHAS) + " ITENS SELECIONADOS");
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDDISTR()
{
    trap("E-0024-00025", "AJUSTAR_GRIDDISTR", [this] { dispor(*GRIDDISTRIBUIDOR, COLUNAS_DISTRIBUIDOR); });
}

// The manufacturer code is read from the label at each load. When LBLcFABR yields no number, as
// when it is empty, value_or(0) makes the query run with code 0 instead of stopping; the brand,
// category and product loads do the same.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDDISTR()
{
    trap("E-0024-00026", "CARREGAR_GRIDDISTR", [this] {
        AJUSTAR_GRIDDISTR();
        carregar(*GRIDDISTRIBUIDOR,
                 LINHAS_DISTRIBUIDORES(plataforma::regras::inteiro(LBLcFABR->text()).value_or(0)));
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDREVENDA()
{
    trap("E-0024-00027", "AJUSTAR_GRIDREVENDA", [this] { dispor(*GRIDREVENDA, COLUNAS_REVENDA); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDREVENDA()
{
    // no table records a manufacturer's resellers: the page shows its headings alone
    AJUSTAR_GRIDREVENDA();
}

// Shows one of three frames and queries its list at that moment, so choosing an entry again reads
// the data afresh. An empty choice leaves before the frames are hidden, and the list on view
// stays.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CMBOUTRASINFORMACAO_Click()
{
    trap("E-0024-00010", "CMBOUTRASINFORMACAO_Click", [this] {
        const QString escolha = CMBOUTRASINFORMACAO->text();
        if (escolha.isEmpty()) return;
        for (Moldura* m : {FRACATEGORIA, FRAMARCA, FRAEQUIPAMENTO}) m->hide();
        // The texts are compared whole, accents included, so the entries put into the combo must
        // be spelled exactly as here. A text that matches none of the three leaves all the frames
        // hidden.
        if (escolha == QStringLiteral("RELAÇÃO FABRICANTE CATEGORIA")) {
            FRACATEGORIA->show();
            CARREGAR_GRIDCATEGORIA();
        } else if (escolha == QStringLiteral("RELAÇÃO FABRICANTE MARCA")) {
            FRAMARCA->show();
            CARREGAR_GRIDMARCA();
        } else if (escolha == QStringLiteral("RELAÇÃO FABRICANTE PRODUTO")) {
            FRAEQUIPAMENTO->show();
            CARREGAR_GRIDPRODUTO();
        }
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDMARCA()
{
    trap("E-0024-00063", "AJUSTAR_GRIDMARCA", [this] { dispor(*GRIDMARCA, COLUNAS_MARCA); });
}

// Lays out the columns before the rows go in, an order the other lists share. Called from the
// combo once FRAMARCA is visible.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDMARCA()
{
    trap("E-0024-00064", "CARREGAR_GRIDMARCA", [this] {
        AJUSTAR_GRIDMARCA();
        carregar(*GRIDMARCA, LINHAS_MARCAS_FABRICANTE(plataforma::regras::inteiro(LBLcFABR->text()).value_or(0)));
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDCATEGORIA()
{
    trap("E-0024-00065", "AJUSTAR_GRIDCATEGORIA", [this] { dispor(*GRIDCATEGORIA, COLUNAS_CATEGORIA); });
}

// Works from the code in LBLcFABR alone and takes nothing from the brand list, so the two can be
// loaded in either order.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDCATEGORIA()
{
    trap("E-0024-00066", "CARREGAR_GRIDCATEGORIA", [this] {
        AJUSTAR_GRIDCATEGORIA();
        carregar(*GRIDCATEGORIA, LINHAS_CATEGORIAS(plataforma::regras::inteiro(LBLcFABR->text()).value_or(0)));
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDPRODUTO()
{
    trap("E-0024-00067", "AJUSTAR_GRIDPRODUTO", [this] { dispor(*GRIDPRODUTO, COLUNAS_PRODUTO); });
}

// Lists by manufacturer code, without regard to a brand or category seen in the other grids. The
// supplier in LBLCRS plays no part, so a new supplier pick does not call for a reload here.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDPRODUTO()
{
    trap("E-0024-00068", "CARREGAR_GRIDPRODUTO", [this] {
        AJUSTAR_GRIDPRODUTO();
        carregar(*GRIDPRODUTO, LINHAS_PRODUTOS(plataforma::regras::inteiro(LBLcFABR->text()).value_or(0)));
    });
}

}  // namespace registers
