// The dispatch screen: the search of the records to dispatch (type, customer, product, item
// situation, order), the marking of the units and the grids of the units.

#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"

#include "envio_ctrlepf.h"
#include "codigos.h"
#include "grade_ctrlepf.h"
#include "ocf_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"
#include "services/grades.h"
#include "services/razao_social.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// The columns every grid of units shows after its first (the mark, or the item).
const ColunaGrade COLUNAS_UNIDADE[] = {
    {"TIPO CTRLEPF", 1500, 4}, {"NR CTRLEPF", 1200, 4},     {"RAZAO SOCIAL", 5000, 1}, {"OS", 900, 4},
    {"PN CLIENTE", 2000, 1},   {"CODIGO", 800, 4},          {"PRODUTO", 5000, 1},      {"CTRL INTERNO", 1500, 1},
    {"SERIE PEÇA", 1500, 1},   {"SERIAL CLIENTE", 2500, 1},
};

// A grid of units laid out: the first column, the unit's columns, then the grid's own.
void leiauteUnidades(Grade& grade, const char* primeira, std::initializer_list<ColunaGrade> proprias = {})
{
    // The first column goes in ahead of the shared ten, so whatever is written to a grid of units
    // must follow the same order. With "ENVIAR" and the one own column "SIT ITEM" this gives 1 +
    // 10 + 1 = 12 columns: the mark in column 0, the unit's data from column 1, the situation in
    // column 11.
    std::vector<ColunaGrade> colunas{{primeira, 900, 4}};
    colunas.insert(colunas.end(), std::begin(COLUNAS_UNIDADE), std::end(COLUNAS_UNIDADE));
    colunas.insert(colunas.end(), proprias);
    LEIAUTE_GRADE(grade, colunas.data(), static_cast<int>(colunas.size()));
}

// The units' cells, a row each from row 1 on.
void preencher(Grade& grade, const std::vector<UnidadeDetalheEnvio>& unidades)
{
    grade.escreverLinhas(1, services::grade::celulasDasLinhas(unidades));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The to-send grid

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPO_CTRLEPF_Click()
{
    // Choosing a type searches at once, with no press of the search button. The code has to be in
    // estado_ before CARREGAR_GRIDCTRLEPF_ENVIAR runs, because the filter takes IDtCTRLEPF from
    // there and not from the combo.
    trap("Y-0301-00078", "CMBTIPO_CTRLEPF_Click", [this] {
        const auto tipo = codigoEscolhido(*CMBTIPO_CTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF");
        // Without a code for the chosen text nothing changes: estado_ keeps the earlier type and
        // the grid its rows.
        if (!tipo) return;
        estado_.IDtCTRLEPF = *tipo;
        mostrarEstado();
        CARREGAR_GRIDCTRLEPF_ENVIAR();
        if (TABGERAL->TabVisible(ABA_ITENS)) TABGERAL->setTab(ABA_ITENS);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::AJUSTAR_GRIDCTRLEPF_ENVIAR()
{
    trap("Y-0301-00075", "AJUSTAR_GRIDCTRLEPF_ENVIAR", [this] {
        leiauteUnidades(*GRIDDADOS, "ENVIAR", {{"SIT ITEM", 2500, 1}});
    });
}

// Lays the grid out, gathers the filter from estado_, the combos and the labels, and keeps the
// result in unidadesAEnviar_. The list and the grid rows are two views of one search and have to
// be replaced together, since unidadesMarcadas() uses the marks in the grid to pick from the list.
void CTRLEPROD_FRMCTRLEPF_ENVIO::CARREGAR_GRIDCTRLEPF_ENVIAR()
{
    trap("Y-0301-00069", "CARREGAR_GRIDCTRLEPF_ENVIAR", [this] {
        AJUSTAR_GRIDCTRLEPF_ENVIAR();
        // Zeroed before the search, so that a search that finds nothing leaves the count at 0 when
        // it returns early.
        contadorEnvio_ = 0;
        // Has to come before the filter is built, as the lines below read estado_.
        tomarEscolhas();
        FiltroEnvio f;
        f.PSE = estado_.PSE.texto();
        f.IDtCTRLEPF = estado_.IDtCTRLEPF;
        // Whether there is a customer is judged by the combo's text, while the customer's codes
        // come from the labels below.
        f.comCliente = !CMBRAZAOSOCIAL->text().isEmpty();
        // the customer and the product as the party choice, the branch picker and the product
        // lookup hand them over
        f.TIPOCST_RS = LBLTIPOCST_RS->text();
        f.CRS = LBLCRS->text();
        f.CMZ = LBLCMZ->text();
        // Filled by EXIBIR_TELA_PRODUTO and emptied by BTAPAGADOR_Click or by a lookup that finds
        // nothing; an empty text means that no product was chosen.
        f.CODPROD = LBLCODPROD->text();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.ORDEM = CMBORDENAR->text();
        unidadesAEnviar_ = UNIDADES_A_ENVIAR(f);
        if (unidadesAEnviar_.empty()) {
            ui::mensagem(QStringLiteral("NAO FOI ENCONTRADO NENHUM REGISTRO"));
            LBLITENSELECIONADOS->setVisible(false);
            BTMARCAR->setVisible(false);
            return;
        }
        // each unit after its mark, none marked
        std::vector<QStringList> linhas;
        // The empty string in front fills column 0, where a marked row later holds "SIM". It also
        // shifts the unit's cells to column 1, under their own headings.
        for (const UnidadeAEnviar& u : unidadesAEnviar_) linhas.push_back(QStringList{QString()} + u.celulas());
        // Writing starts at row 1, below the headings, so row n shows unidadesAEnviar_[n - 1].
        // Sorting or removing rows in the grid alone would break that pairing.
        GRIDDADOS->escreverLinhas(1, std::move(linhas));
        // Counts the units the search found. The marked ones are counted apart, by marcadas().
        contadorEnvio_ = static_cast<int>(unidadesAEnviar_.size());
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(contadorEnvio_));
        LBLITENSELECIONADOS->setVisible(true);
        BTMARCAR->setVisible(true);
    });
}

// Counted afresh from the "SIM" cells of column 0 at each call. The grid is the one place where
// marks are kept, so there is no second count to hold in step.
int CTRLEPROD_FRMCTRLEPF_ENVIO::marcadas() const
{
    return static_cast<int>(services::grade::linhasMarcadas(*GRIDDADOS, 0, QStringLiteral("SIM")).size());
}

// Turns the marks back into units by matching grid rows with unidadesAEnviar_, which must
// therefore still be the list the grid was filled from.
std::vector<UnidadeAEnviar> CTRLEPROD_FRMCTRLEPF_ENVIO::unidadesMarcadas() const
{
    return services::grade::marcadas(unidadesAEnviar_, *GRIDDADOS, 0, QStringLiteral("SIM"));
}

// A click turns the mark of one row over and then decides again whether the send button is
// offered.
void CTRLEPROD_FRMCTRLEPF_ENVIO::GRIDDADOS_Click()
{
    trap("Y-0301-00027", "GRIDDADOS_Click", [this] {
        const int linha = GRIDDADOS->Row();
        // Row 0 holds the headings and can't be marked; the upper bound keeps the row inside the
        // grid.
        if (linha < 1 || linha >= GRIDDADOS->Rows()) return;
        if (CMBSIT_ITEM->text() == QLatin1String("TODOS")) {
            ui::mensagem(QStringLiteral("Por Favor Defina a Situação do Item"));
            return;
        }
        services::grade::alternarMarca(*GRIDDADOS, linha, 0, QStringLiteral("SIM"));
        // The current row goes back to the first one only after the toggle, which works on the row
        // number read at the start.
        GRIDDADOS->setRow(1);
        const int escolhidas = marcadas();
        BTENVIAR->setVisible(escolhidas > 0);
        // Units in any situation other than "OK" go one at a time. With such a situation, the
        // first mark gives 1 and shows the button; a second gives 2, brings the message and hides
        // it. Both marks stay, and taking one off brings the count back to 1 and the button with
        // it. With "OK", any number from 1 up may go.
        if (escolhidas > 1 && CMBSIT_ITEM->text() != QLatin1String("OK")) {
            ui::mensagem(
                QStringLiteral("Unidades Com Restrição <>OK ,so Podem ser Enviados Uma Por Vez,Por Favor "
                               "Selecione Somente ITEMS OK ,ou Para Items <> OK Faça Uma Por Uma"));
            BTENVIAR->setVisible(false);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTMARCAR_Click()
{
    trap("Y-0301-00004", "BTMARCAR_Click", [this] {
        // every mark turned over; the send is offered as the last row's mark says
        if (const auto ultima = services::grade::inverterMarcas(*GRIDDADOS, 0, QStringLiteral("SIM")))
            BTENVIAR->setVisible(*ultima);
        // The caption only switches between its two texts and is not worked out from the marks;
        // any other text is left as it is.
        if (BTMARCAR->text() == QLatin1String("MARCAR TODOS")) BTMARCAR->setText(QStringLiteral("DESMARCAR TODOS"));
        else if (BTMARCAR->text() == QLatin1String("DESMARCAR TODOS"))
            BTMARCAR->setText(QStringLiteral("MARCAR TODOS"));
    });
}

// ---------------------------------------------------------------------------------------------
// The detail grid: the units marked, or the units of a dispatch

void CTRLEPROD_FRMCTRLEPF_ENVIO::CARREGAR_GRIDRELDADOS()
{
    trap("Y243063", "CARREGAR_GRIDRELDADOS", [this] {
        // the layout reports under its own code (the design's name is the detail's)
        trap("Y-0301-00075", "AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE", [this] { leiauteUnidades(*GRIDRELDADOS, "ITEM"); });
        // The marked units are converted to detail rows and kept in detalhe_, which
        // CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE also fills, for the same grid. Whichever of the two
        // ran last decides what both hold.
        detalhe_ = SELECAO_ENVIO(unidadesMarcadas());
        preencher(*GRIDRELDADOS, detalhe_);
        // Set even when nothing is marked, in which case the quantity becomes "0".
        estado_.QTD_IPRNF = QString::number(detalhe_.size());
        mostrarEstado();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE()
{
    trap("Y-0301-00076", "CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE", [this] {
        // Without a dispatch number there is nothing to look up, and the grid and detalhe_ stay
        // untouched.
        if (estado_.NR_ENVIO.isEmpty()) return;
        trap("Y-0301-00075", "AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE", [this] {
            // The same grid gets two more columns here than in CARREGAR_GRIDRELDADOS, 13 instead
            // of 11, so it has to be laid out again before the rows are written.
            leiauteUnidades(*GRIDRELDADOS, "ITEM", {{"VALOR REPARO", 1800, 4}, {"PRAZO ENTREGA", 1500, 4}});
        });
        // toLongLong gives 0 for a text that is not a number, so such a text searches for dispatch
        // 0.
        detalhe_ = DETALHE_ENVIO(estado_.NR_ENVIO.toLongLong());
        preencher(*GRIDRELDADOS, detalhe_);
        // For a dispatch without units, QTD_IPRNF keeps its earlier value, although detalhe_ has
        // already been replaced.
        if (detalhe_.empty()) return;
        estado_.QTD_IPRNF = QString::number(detalhe_.size());
        mostrarEstado();
    });
}

// ---------------------------------------------------------------------------------------------
// Product filter

void CTRLEPROD_FRMCTRLEPF_ENVIO::OPTBUSCA_CODIGO_Click()
{
    // The three search modes share two boxes: the code has TXTCODPECA, while name and customer PN
    // both use TXTPNCLIENTE. Each mode shows its own box, hides the other and empties both, so
    // nothing typed for one mode is searched under another.
    trap("Y-0301-00075", "OPTBUSCA_CODIGO_Click", [this] {
        OPTBUSCA_CODIGO->setValue(true);
        FRATIPODEESTOQUE->setVisible(true);
        LBLMCSTCODIGO->setVisible(true);
        LBLMCSTPNPRODUTO->setVisible(false);
        TXTCODPECA->setVisible(true);
        TXTPNCLIENTE->setVisible(false);
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        SetFocus(TXTCODPECA);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::OPTBUSCA_NOME_Click()
{
    trap("Y-0301-00076", "OPTBUSCA_NOME_Click", [this] {
        OPTBUSCA_NOME->setValue(true);
        FRATIPODEESTOQUE->setVisible(true);
        LBLMCSTCODIGO->setVisible(false);
        LBLMCSTPNPRODUTO->setVisible(true);
        // The box is shared with the customer PN search, so this caption tells the user which of
        // the two is active.
        LBLMCSTPNPRODUTO->setText(QStringLiteral("PRODUTO"));
        TXTCODPECA->setVisible(false);
        TXTPNCLIENTE->setVisible(true);
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        SetFocus(TXTPNCLIENTE);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::OPTBUSCA_PNCLIENTE_Click()
{
    trap("Y-0301-00077", "OPTBUSCA_PNCLIENTE_Click", [this] {
        // Apart from the caption, this option is all that sets the mode apart from the name
        // search; EXIBIR_TELA_PRODUTO reads the options to tell them apart.
        OPTBUSCA_PNCLIENTE->setValue(true);
        FRATIPODEESTOQUE->setVisible(true);
        LBLMCSTCODIGO->setVisible(false);
        LBLMCSTPNPRODUTO->setVisible(true);
        LBLMCSTPNPRODUTO->setText(QStringLiteral("PN CLIENTE"));
        TXTCODPECA->setVisible(false);
        TXTPNCLIENTE->setVisible(true);
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        SetFocus(TXTPNCLIENTE);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::OPTTIPO_COMERCIO_Click()
{
    trap("Y-0301-00078", "OPTTIPO_COMERCIO_Click", [this] {
        // The option's value is passed on to the product lookup by EXIBIR_TELA_PRODUTO. Changing
        // it does not repeat a lookup already made.
        OPTTIPO_COMERCIO->setValue(true);
        FRAPRODUTO->setTitle(QStringLiteral("ESTOQUE"));
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::OPTTIPO_SERVICO_Click()
{
    trap("Y-0301-000079", "OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setValue(true);
        FRAPRODUTO->setTitle(QStringLiteral("PRODUTO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::TXTCODPECA_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00072", "TXTCODPECA_KeyPress", [&] {
        // 13 is the Enter key. Setting KeyAscii to 0 swallows the key, which works because the
        // parameter is a reference to the caller's value.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            EXIBIR_TELA_PRODUTO();
        } else if (KeyAscii == ',' || KeyAscii == '.') {
            // Commas and points are dropped, so they never reach the code being typed.
            KeyAscii = 0;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00073", "TXTPNCLIENTE_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            EXIBIR_TELA_PRODUTO();
        } else if (KeyAscii == ',') {
            // Only the comma is dropped here; a point is let through, unlike in the code box.
            KeyAscii = 0;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::EXIBIR_TELA_PRODUTO()
{
    trap("Y-0301-00074", "EXIBIR_TELA_PRODUTO", [this] {
        // Customer PN is the fallback: it is taken whenever neither the code nor the name option
        // is set.
        const BuscaProduto busca = OPTBUSCA_CODIGO->Value() ? BuscaProduto::Codigo
                                   : OPTBUSCA_NOME->Value() ? BuscaProduto::Nome
                                                            : BuscaProduto::PnCliente;
        const QString digitado = busca == BuscaProduto::Codigo ? TXTCODPECA->text() : TXTPNCLIENTE->text();
        const auto produto = BUSCAR_PRODUTO_ENVIO(busca, digitado, OPTTIPO_COMERCIO->Value());
        if (!produto) {
            // The entry frame is shown again, so the user can correct the text and search once
            // more.
            FRAPRODUTO->setVisible(true);
            FRAPRODUTO_SELECIONADO->setVisible(false);
            // a product that is not found filters no more
            LBLCODPROD->clear();
            ui::mensagem(busca == BuscaProduto::Codigo
                             ? QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")
                         : busca == BuscaProduto::Nome
                             ? QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")
                             : QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"));
            return;
        }
        FRAPRODUTO->setVisible(false);
        FRAPRODUTO_SELECIONADO->setVisible(true);
        // This label is the one the search filter reads; the three after it are there for display.
        LBLCODPROD->setText(produto->CODPROD);
        LBLCODIGO->setText(produto->CODIGO);
        LBLPRODUTO->setText(produto->NOME_PRODUTO.value_or(QString()));
        LBLPNCLIENTE->setText(produto->PN_CLIENTE.value_or(QString()));
        // A product may lack a name or a customer PN. The label is then blank, and its font size
        // is left alone.
        if (produto->NOME_PRODUTO) LBLPRODUTO->setFontSizePorLegenda({{10, 24}, {20, 20}, {30, 18}}, 8);
        if (produto->PN_CLIENTE) LBLPNCLIENTE->setFontSizePorLegenda({{8, 24}, {12, 18}, {30, 10}});
        // The grid is not reloaded here; the new product takes effect when the user presses the
        // search button.
        BTPESQUISAR->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTCSTPRODUTO_Click()
{
    trap("Y-0301-00070", "BTCSTPRODUTO_Click", [this] {
        // G_CONTEXTO is a global and is set before the dialog is opened, so it already holds this
        // form's text when the dialog starts.
        G_CONTEXTO = LBLFORMULARIO->text();
        abrirDialogo(*this, QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTAPAGADOR_Click()
{
    trap("Y-0301-00080", "BTAPAGADOR_Click", [this] {
        // Clearing LBLCODPROD is what lifts the product filter. The units already listed stay
        // until the next search.
        for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) r->clear();
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        FRAPRODUTO->setVisible(true);
        FRAPRODUTO_SELECIONADO->setVisible(false);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::LBLMCSTCODIGO_Click()
{
    trap("Y-0301-00071", "LBLMCSTCODIGO_Click ", [this] { TXTCODPECA->clear(); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBORDENAR_Click()
{
    trap("F-0247-00500", "CMBORDENAR_Click", [this] {
        // An empty order, as LBLMORDENAR_Click leaves behind, does not offer a new search.
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::LBLMORDENAR_Click()
{
    trap("F-0247-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue(QString());
        SetFocus(CMBORDENAR);
    });
}

// Runs no search itself: it only shows the search button, so that several filters can be changed
// before one query is made.
void CTRLEPROD_FRMCTRLEPF_ENVIO::ATUALIZAR_PESQUISA()
{
    trap("Y-0301-00093", "ATUALIZAR_PESQUISA", [this] { BTPESQUISAR->setVisible(true); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTPESQUISAR_Click()
{
    trap("Y-0301-00093", "BTPESQUISAR_Click ", [this] {
        // The reload writes every row with a blank mark, so marks made before a new search are
        // lost.
        CARREGAR_GRIDCTRLEPF_ENVIAR();
        TABGERAL->setTab(ABA_ITENS);
    });
}

// ---------------------------------------------------------------------------------------------
// Customer filter

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->text().isEmpty()) return;
    // The type's code is stored for any type chosen, including those whose party list is left
    // empty below.
    LBLIDtRS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"))));
    // only customers and suppliers have a party table here: a manufacturer lists nothing
    if (CMBTIPORAZAO->text() != QLatin1String("CLIENTE") && CMBTIPORAZAO->text() != QLatin1String("FORNECEDOR")) {
        CMBRAZAOSOCIAL->Clear();
        return;
    }
    services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBRAZAOSOCIAL_Click()
{
    trap("F248029", "CMBRAZAOSOCIAL_Click", [this] {
        std::optional<ParteRemessa> parte;
        // There are two separate outcomes: a false return ends the handler, while a true one may
        // still leave parte empty, hence the tests on it below.
        if (!parteEscolhida(*CMBTIPORAZAO, CMBRAZAOSOCIAL, parte)) return;
        // a party without a head office leaves none behind from an earlier choice
        if (parte) LBLCMZ->setText(parte->CMZ.value_or(QString()));
        // For the head office a branch still has to be picked, so the branch dialog opens. LBLCMZ
        // is set before that, so the dialog's choice is not overwritten afterwards.
        if (parte && plataforma::Codigo::lido(parte->IDcRS) == IDCRS_MATRIZ) {
            G_CONTEXTO = LBLFORMULARIO->text();
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        }
        // Checked after the dialog, so that it sees the party as finally chosen; the search is
        // offered only if a name is shown.
        if (razaoMostrada(LBLRAZAOSOCIAL, FRARAZAOSOCIAL, FRAMOSTRARRS, BTCANCELAR)) ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::voltarEscolhaParte()
{
    FRAMOSTRARRS->setVisible(false);
    FRARAZAOSOCIAL->setVisible(true);
    // The filter reads LBLCRS and LBLTIPOCST_RS, so they are emptied along with the name on
    // display.
    LBLCRS->clear();
    LBLRAZAOSOCIAL->clear();
    LBLTIPOCST_RS->clear();
    // Fills the party list again for the type still chosen, so another party of that type can be
    // picked at once; with no type chosen it returns without doing anything.
    CMBTIPORAZAO_Click();
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::LBLRAZAOSOCIAL_Click()
{
    trap("F248030", "LBLRAZAOSOCIAL_Click", [this] { voltarEscolhaParte(); });
}

// the type's caption goes back to the choice as the party's does, under its own code
void CTRLEPROD_FRMCTRLEPF_ENVIO::LBLTIPORS_Click()
{
    trap("F248028", "LBLTIPORS_Click", [this] { voltarEscolhaParte(); });
}

// the party type is chosen from its list only
void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    trap("F248027", "CMBTIPORAZAO_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBSIT_ITEM_Click()
{
    trap("K0151-05156", "CMBSIT_ITEM_Click ", [this] {
        if (CMBSIT_ITEM->text().isEmpty()) return;
        // The item situation is translated into the dispatch's own and kept in estado_, while the
        // search filter reads the combo's text directly.
        estado_.SIT_ECTRLEPF = SITUACAO_DO_ENVIO(CMBSIT_ITEM->text());
        mostrarEstado();
        ATUALIZAR_PESQUISA();
    });
}

}  // namespace external_repair
