// The supervisor parts control: the stock search with its lists, the authorised quantities of the
// picked part and the service product of a new pair.

#include "KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"

#include "controle_pecas.h"
#include "service/comum/linhas_grade.h"
#include "service/intake/fotos_produto.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/combos.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString AJUDA_CODIGO = QStringLiteral(
    "INFORME O CODIGO DO PRODUTO E TECLE ENTER ,O SISTEMA IRA LHE MOSTRAR O PRODUTO SELECIONADO ,SE ESTE FOR O "
    "PROUTO PROCURADO TECLE SELECIONAR O PRODUTO PARA O PROCESSO PROSEGUIR ,OU CASO CONTRARIO TECLE O APAGADOR PARA "
    "FAZER UMA NOVA SELEÇÃO");
const QString AJUDA_PN = QStringLiteral(
    "INFORME O PN DO CLIENTE E TECLE ENTER ,O SISTEMA IRA LHE MOSTRAR O PRODUTO SELECIONADO ,SE ESTE VOR O PROUTO "
    "PROCURADO TECLE SELECIONAR O PRODUTO PARA O PROCESSO PROSEGUIR ,OU CASO CONTRARIO TECLE O APAGADOR PARA FAZER "
    "UMA NOVA SELEÇÃO");

// Reads a key back from the label that holds it, since the state labels are where this screen
// keeps the picked part and service product. When the text yields no whole number the result is 0,
// so callers pass key 0 on instead of handling a missing value.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

}  // namespace

// Shared by both grid loads and by the code and part-number boxes, so an empty search gives the
// same box however it was started.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::avisarNadaSelecionado()
{
    mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"), OK_SOMENTE | INFORMACAO, TITULO_ATENCAO);
}

// ---------------------------------------------------------------------------------------------
// The search criteria

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBCSTESTOQUE_Click()
{
    // The chosen kind of search decides which criterion the user fills in next. The panel keeps
    // the mode and gets the grid layout as a callback; a null mode ends the step with no input
    // frame opened here.
    trap("K-0305-00013", "CMBCSTESTOQUE_Click", [this] {
        const ModoPesquisa* modo = painel_.escolherModo([this] { AJUSTAR_GRIDESTOQUE(); });
        if (!modo) return;
        switch (modo->entrada) {
            case EntradaPesquisa::REGISTRO:
                break;
            case EntradaPesquisa::CODIGO:
                FRACODIGOPECA->show();
                TXTCODIGOESTOQUE->clear();
                SetFocus(TXTCODIGOESTOQUE);
                break;
            case EntradaPesquisa::NOME:
                FRAGRID->show();
                LBLMNOME->setText(QString::fromUtf8(modo->rotulo));
                setTabIndex(TXTPESQUISA, 0);
                break;
            case EntradaPesquisa::PART_NUMBER:
                FRAPNCLIENTE->show();
                // The rule list is refilled from the rows whose IDtRS equals the chosen mode's, so
                // it must be loaded before a rule is taken from it.
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"),
                                                      QStringLiteral("PARTN"), QStringLiteral("IDtRS"),
                                                      QString::number(modo->idtrs));
                // Called directly so that the rule now showing in the list is handed to the panel
                // at once, without waiting for the user to click it.
                CMBPARTN_Click();
                break;
            case EntradaPesquisa::NENHUMA:
                break;
        }
    });
}

// KeyAscii is passed by reference: writing 0 into it swallows the key, which is how the key
// handlers of this screen filter what can be typed.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBCSTESTOQUE_KeyPress(int& KeyAscii)
{
    // a kind is chosen from the list only
    trap("K-0305-00057", "CMBCSTESTOQUE_Click", [&] { KeyAscii = 0; });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBPROCURAR_Click()
{
    trap("K-0305-00022", "CMBPROCURAR_Click", [this] {
        // The products are loaded only when the panel accepts the value; otherwise the grid stays
        // as it was.
        if (painel_.escolherValor()) CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBPROCURAR_KeyPress(int& KeyAscii)
{
    trap("K-0305-00023", "CMBPROCURAR_Click", [&] {
        if (KeyAscii != 13) return;
        // The key is cleared before the search runs, so Enter counts only as the search command
        // and is not handled again by the list itself.
        KeyAscii = 0;
        CMBPROCURAR_Click();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTPESQUISA_Change()
{
    trap("K-0305-00018", "TXTPESQUISA_Change", [this] {
        // The frame's title doubles as the switch for searching while typing: only this exact text
        // turns it on, and LBLMNOME_Click and LBLMCODIGO_Click change it. Rewording the title in
        // one place alone would silently stop the live search. An emptied box loads nothing, so
        // clearing the text leaves the last results showing.
        if (FRAGRID->title() != QLatin1String("GRID DIRETO - DIGITE -BUSCA DETALHADA") || TXTPESQUISA->text().isEmpty())
            return;
        // "DIRETO GRID" goes straight to the products; any other kind first lists options in the
        // same grid, and a click there leads on. With live search on, each change of a non-empty
        // text runs one of these loads again.
        if (CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
        else CARREGAR_GRIDDBGRID();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("K-0305-00019", "TXTPESQUISA_KeyPress", [&] {
        // 44 is the comma. Once it is set to 0 the Enter test below fails too, so a typed comma
        // ends here without a search: typing "AB,C" leaves "ABC" in the box.
        if (KeyAscii == 44) KeyAscii = 0;
        if (KeyAscii != 13 || TXTPESQUISA->text().isEmpty()) return;
        if (CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
        else CARREGAR_GRIDDBGRID();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LBLLIMPARPESQUISA_Click()
{
    // Clearing the box also reaches TXTPESQUISA_Change, which ignores an empty text, so no query
    // runs.
    trap("K-0305-00020", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LBLMNOME_Click()
{
    // The title is replaced by the one ALTERNAR_BUSCA_GRADE gives for the current title.
    // TXTPESQUISA_Change compares that title, so this click changes how typing behaves and not
    // just the caption.
    trap("K-0305-00014", "LBLMNOMEPRODUTO_Click",
         [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LBLMCODIGO_Click()
{
    trap("K-0305-00024", "LBLMNOMEPRODUTO_Click",
         [this] { FRAGRID->setTitle(dialogs::ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

// The match options apply at the next load.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTQQPARTE_Click()
{
    trap("K-0305-00016", "OPTQQPARTE_Click", [] {});
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTCOMECA_Click()
{
    trap("K-0305-00017", "OPTCOMECA_Click", [] {});
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTFIM_Click()
{
    trap("K-0305-00015", "OPTFIM_Click", [] {});
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    trap("K-0305-00025", "TXTCODIGOESTOQUE_KeyPress", [&] {
        // The panel interprets the key and the code typed; this screen only supplies the two
        // outcomes. When nothing is found the box comes first and then the grid is laid out again,
        // otherwise the products are loaded.
        painel_.responderCodigo(
            KeyAscii,
            [this] {
                avisarNadaSelecionado();
                AJUSTAR_GRIDESTOQUE();
            },
            [this] { CARREGAR_GRIDESTOQUE(); });
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap("K-0305-00021", "TXTPNCLIENTE_KeyPress", [&] {
        // Same arrangement as the stock code box, but the panel also works with the rule last
        // taken from CMBPARTN, which is why CMBCSTESTOQUE_Click applies a rule as soon as this box
        // opens.
        painel_.responderPartNumber(
            KeyAscii,
            [this] {
                avisarNadaSelecionado();
                AJUSTAR_GRIDESTOQUE();
            },
            [this] { CARREGAR_GRIDESTOQUE(); });
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CMBPARTN_Click()
{
    trap("K-0305-00035", "CMBPARTN_Click", [this] {
        // The cursor goes to the part-number box only after the panel has taken a rule.
        if (painel_.escolherRegra()) setTabIndex(TXTPNCLIENTE, 0);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CmbProducao_Click()
{
    trap("K-0305-00031", "CMBPRODUCAO_Click", [this] {
        // An accepted production choice goes through the same path as picking a value, so the
        // panel checks that value again before the grid is loaded.
        if (painel_.escolherProducao()) CMBPROCURAR_Click();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTGERAL_Click()
{
    trap("K-0305-00029", "OPTGERAL_Click", [this] {
        // The option is set explicitly, so the handler gives the same result when called from code
        // as when clicked. The reload depends on pendente(): without a search waiting in the
        // panel, only the option changes.
        OPTGERAL->setChecked(true);
        if (painel_.pendente()) CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTATUAL_Click()
{
    trap("K-0305-00030", "OPTATUAL_Click", [this] {
        OPTATUAL->setChecked(true);
        if (painel_.pendente()) CARREGAR_GRIDESTOQUE();
    });
}

// ---------------------------------------------------------------------------------------------
// The stock grid and the lists

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::AJUSTAR_GRIDESTOQUE()
{
    trap("K-0305-00026", "AJUSTAR_GRIDESTOQUE", [this] {
        AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE);
        // isVisibleTo asks whether the grid would show once FRAPESQUISAR does, so the test also
        // holds while the frame itself is hidden, for instance on a tab not in front. If neither
        // condition is met, the part's detail keeps its place.
        if (FRAPESQUISAR->isVisible() || GRIDESTOQUE->isVisibleTo(FRAPESQUISAR)) {
            FRADADOS_PRODUTO->hide();
            GRIDESTOQUE->show();
        }
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CARREGAR_GRIDESTOQUE()
{
    trap("K-0305-00027", "CARREGAR_GRIDESTOQUE", [this] {
        // The part's detail and the grid take turns on the screen, so the detail is hidden before
        // each load. The grid is shown even when the load finds nothing.
        FRADADOS_PRODUTO->hide();
        GRIDESTOQUE->show();
        // The panel fills the grid and returns the number of rows. With 0 the user gets the box
        // and the grid's enabled state is left alone; only a load with rows enables it.
        if (painel_.mostrarProdutos() == 0) {
            avisarNadaSelecionado();
            return;
        }
        GRIDESTOQUE->setEnabled(true);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::AJUSTAR_GRIDDADOS()
{
    trap("K-0305-00032", "AJUSTAR_GRIDDADOS", [this] { AJUSTAR_GRADE_OPCOES_ESTOQUE(*GRIDESTOQUE); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CARREGAR_GRIDDBGRID()
{
    trap("K-0305-00033", "CARREGAR_GRIDDBGRID", [this] {
        FRADADOS_PRODUTO->hide();
        GRIDESTOQUE->show();
        // Fills the same GRIDESTOQUE with search options in place of products, so what a row means
        // depends on which of the two loads ran last.
        if (painel_.mostrarOpcoes() == 0) {
            avisarNadaSelecionado();
            return;
        }
        // The colours depend on the rows and on the kind chosen in CMBCSTESTOQUE, so they are
        // applied after the options are in the grid.
        COLORIRGRID_PESQUISA();
        GRIDESTOQUE->setEnabled(true);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::COLORIRGRID_PESQUISA()
{
    trap("K-0305-00034", "COLORIRGRID_PESQUISA", [this] { COLORIR_GRADE_OPCOES(*GRIDESTOQUE, CMBCSTESTOQUE->text()); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::GRIDESTOQUE_Click()
{
    // The grid may hold options or products, so the panel decides what the click meant: either it
    // narrows the search and the products are loaded, or a part was picked and the screen moves to
    // "SEL".
    trap("K-0305-00028", "GRIDESTOQUE_Click",
         [this] { painel_.responderClique([this] { CARREGAR_GRIDESTOQUE(); }, [this] { irPara("SEL"); }); });
}

// ---------------------------------------------------------------------------------------------
// Authorised quantities

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::esquecerProdutoServico()
{
    // LBLC_PROD matters most here: it is the key that saving and deleting read. The other labels
    // only show the product to the user.
    for (Rotulo* r :
         {LBLC_PROD, LBLCODIGO_PRODSERV, LBLPRODUTO, LBLPNCLIENTE, LBLIDuCOM, LBLIDuTRIB, LBLORIG_PRODSERV, LBLNCM})
        r->clear();
    TXTQMS->clear();
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTNOVOQMS_Click()
{
    trap("E16040", "BTNOVOQMS_Click", [this] {
        // a new pair starts without the product and quantity of the last one
        esquecerProdutoServico();
        for (CaixaTexto* t : {TXTCODPECA, TXTPN_CLIENTE, TXTPESQUISA_PROD}) t->clear();
        irPara("INCLUIR");
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BtAlterar_Click()
{
    trap("K-0305-00037", "BTALTERARQMS_Click", [this] { irPara("ALTERAR"); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BtSalvar_Click()
{
    trap("K-0305-00039", "BTSALVARQMS_Click", [this] {
        // CONSISTE reports through the global G_VER: the value "VER" means the data was refused,
        // and the save stops with the screen unchanged so the user can correct it.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The record is written before the screen is reset, because the write takes its process
        // word, both keys and the quantity from the screen's own labels and box.
        GRAVAR_SIS_PRODUTO_ESTOQUE_QES();
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::GRAVAR_SIS_PRODUTO_ESTOQUE_QES()
{
    // Any process word other than "INCLUIR" is written as a change. Example: with part 1250,
    // product 87 and "3" typed under "INCLUIR", the call is GRAVAR_QES(INCLUIR, 1250, 87, 3);
    // under "ALTERAR" the same keys pick the pair whose quantity becomes 3.
    GRAVAR_QES(em("INCLUIR") ? GravacaoQes::INCLUIR : GravacaoQes::ALTERAR, numeroDe(LBLCODPROD), numeroDe(LBLC_PROD),
               plataforma::regras::inteiroOuZero(TXTQMS->text()));
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BtExcluir_Click()
{
    trap("E16041", "BTEXCLUIRQMS_Click", [this] {
        // The pair is identified by the part in LBLCODPROD and the service product in LBLC_PROD,
        // which GRIDCTRLQMS_Click filled. The screen is reset whether the user answers yes or no.
        if (mensagem(QStringLiteral("Confirma a Exclusão do item ?"), SIM_NAO, QStringLiteral("ATENÇÃO")) == RESP_SIM)
            EXCLUIR_QES(numeroDe(LBLCODPROD), numeroDe(LBLC_PROD));
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTCANCELARQMS_Click()
{
    // Returns from one pair to the list of pairs of the same part: LBLCODPROD is left as it is,
    // and the reload at the end reads the pairs again by that key.
    trap("K-0305-00038", "BTCANCELARQMS_Click", [this] {
        FRAPRODUTO_SELECIONADO->hide();
        FRAQTDEQMS->hide();
        GRIDCTRLQMS->show();
        BTNOVOQMS->show();
        for (Botao* b : {BtAlterar, BtExcluir, BtSalvar, BTCANCELARQMS}) b->hide();
        TXTQMS->clear();
        CARREGAR_GRIDCTRLQMS();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::GRIDCTRLQMS_Click()
{
    trap("K-0305-00053", "GRIDCTRLQMS_Click", [this] {
        // The grid row is mapped to its entry in pares_, so the two must come from the same load.
        // A row with no entry gives null, and MouseRow 0 is the header; both clicks are ignored.
        const LinhaQes* par = linhas::daLinha(pares_, GRIDCTRLQMS->Row());
        if (!par || GRIDCTRLQMS->MouseRow() == 0) return;
        TXTQMS->setText(par->QMS);
        // The key must be in the label before the lookup below, which reads it from there.
        // BtExcluir_Click and the save later use the same label.
        LBLC_PROD->setText(par->C_PROD);
        if (const std::optional<ProdutoServico> p = PRODUTO_DO_PAR_QES(numeroDe(LBLC_PROD))) {
            LBLCODIGO_PRODSERV->setText(p->CODIGO);
            LBLPRODUTO->setText(p->NOME_PRODUTO);
            LBLPNCLIENTE->setText(p->PN_CLIENTE);
            LBLNCM->setText(p->NCM);
        }
        GRIDCTRLQMS->hide();
        for (Botao* b : {BtAlterar, BtExcluir, BTCANCELARQMS}) b->show();
        BTNOVOQMS->hide();
        // A picked pair opens for reading only: both frames are disabled and Salvar is hidden, so
        // the user must choose Alterar, which moves to "ALTERAR", or Excluir.
        BtSalvar->hide();
        FRAPRODUTO_SELECIONADO->show();
        FRAPRODUTO_SELECIONADO->setEnabled(false);
        FRAQTDEQMS->show();
        FRAQTDEQMS->setEnabled(false);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTQMS_KeyPress(int& KeyAscii)
{
    // a whole number of units: digits and the backspace only
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::AJUSTAR_GRIDQMS()
{
    // The list is emptied together with the grid, so a later click cannot reach a pair that is no
    // longer on screen.
    trap("K-0305-00054", "AJUSTAR_GRIDQMS", [this] {
        AJUSTAR_GRADE_QES(*GRIDCTRLQMS);
        pares_.clear();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CARREGAR_GRIDCTRLQMS()
{
    trap("K-0305-00055", "CARREGAR_GRIDCTRLQMS", [this] {
        // The grid is laid out first because that step also empties pares_; reading the pairs
        // before it would lose them. An unset part is searched as key 0.
        AJUSTAR_GRIDQMS();
        pares_ = LER_QES(numeroDe(LBLCODPROD));
        linhas::preencher(*GRIDCTRLQMS, pares_);
        GRIDCTRLQMS->show();
        GRIDCTRLQMS->setEnabled(true);
    });
}

// ---------------------------------------------------------------------------------------------
// The service product of a new pair

KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OpcaoBusca KORVANTE_FRMCTRLE_PECA_SUPERVISOR::opcaoBusca() const
{
    // Name is the fallback, so a search option always results, even when no button is checked.
    if (OPTBUSCA_CODIGO->isChecked()) return OpcaoBusca::CODIGO;
    if (OPTBUSCA_PNCLIENTE->isChecked()) return OpcaoBusca::PN_CLIENTE;
    return OpcaoBusca::NOME;
}

// Finds the service product by the option chosen now and shows it for confirmation. Callers must
// have put the value in place first: the code or part number in its box, or, for the name option,
// the product key in LBLC_PROD.
void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::EXIBIR_TELA_PRODUTO()
{
    trap("K-0305-00046", "EXIBIR_TELA_PRODUTO", [this] {
        struct Busca {
            BuscaProdutoServico busca;
            QString valor;
            const char* naoLocalizado;
        };
        // The name option does not search by the text typed: the user has already picked a row or
        // confirmed a product, so the value is the key in LBLC_PROD. Each option carries its own
        // message for a search that finds nothing.
        const OpcaoBusca opcao = opcaoBusca();
        const Busca b = opcao == OpcaoBusca::CODIGO
                            ? Busca{BuscaProdutoServico::CODIGO, TXTCODPECA->text(),
                                    "NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"}
                        : opcao == OpcaoBusca::PN_CLIENTE
                            ? Busca{BuscaProdutoServico::PN_CLIENTE, TXTPN_CLIENTE->text(),
                                    "NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"}
                            : Busca{BuscaProdutoServico::NOME, LBLC_PROD->text(),
                                    "NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"};
        // nothing typed or chosen finds nothing
        const std::optional<ProdutoServico> p =
            b.valor.isEmpty() ? std::nullopt : BUSCAR_PRODUTO_SERVICO(b.busca, b.valor);
        if (!p) {
            // On failure the selection frame comes back and the product frame is hidden, so the
            // user can search again at once.
            FRAPRODUTO->show();
            FRAPRODUTO_SELECIONADO->hide();
            mensagem(QString::fromUtf8(b.naoLocalizado));
            return;
        }
        using P = ProdutoServico;
        // Each label is paired with the product field it shows, so a further field needs only one
        // more pair. LBLC_PROD receives CODPROD, the key used for saving, while LBLCODIGO_PRODSERV
        // receives CODIGO, the code on display.
        const std::pair<Rotulo*, QString P::*> rotulos[] = {{LBLC_PROD, &P::CODPROD},
                                                            {LBLCODIGO_PRODSERV, &P::CODIGO},
                                                            {LBLPRODUTO, &P::NOME_PRODUTO},
                                                            {LBLPNCLIENTE, &P::PN_CLIENTE},
                                                            {LBLIDuCOM, &P::IduCOM},
                                                            {LBLIDuTRIB, &P::IduTRIB},
                                                            {LBLNCM, &P::NCM},
                                                            {LBLORIG_PRODSERV, &P::ORIG}};
        for (auto [rotulo, campo] : rotulos) rotulo->setText((*p).*campo);
        BTFOTO->setVisible(p->FD == QLatin1String("S"));
        GRIDPRODUTO->hide();
        FRAPRODUTO->hide();
        FRAPRODUTO_SELECIONADO->show();
        BTAPAGADOR->show();
        // The quantity frame opens only after a product was found, so a new pair gets its product
        // before its quantity.
        FRAQTDEQMS->show();
        LBLAJUDA->setText(QStringLiteral("VERIFIQUE SE OS DADOS DO PRODUTO ESTAO CORRETOS "));
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::RECEBER_PRODUTO_CONSULTA()
{
    trap("K-0305-00042", "RECEBER_PRODUTO_CONSULTA", [this] {
        // the product confirmed in the lookup, found again by its key
        const QString escolhido =
            Registro::telaPorNome(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO")).legenda("LBLCODPROD");
        // An empty key means no product was taken in the lookup; the screen stays as it was.
        if (escolhido.isEmpty()) return;
        // The option is checked directly instead of through OPTBUSCA_NOME_Click, which would also
        // lay out the list again and clear the search boxes. Option and key must both be set
        // before EXIBIR_TELA_PRODUTO, which reads them.
        OPTBUSCA_NOME->setChecked(true);
        LBLC_PROD->setText(escolhido);
        EXIBIR_TELA_PRODUTO();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTBUSCA_CODIGO_Click()
{
    // Switches the selection frame to the code search: the name list gives way to the help text
    // and the code box. Both boxes are emptied, so nothing typed under another option stays
    // behind.
    trap("K-0305-00047", "OPTBUSCA_CODIGO_Click", [this] {
        OPTBUSCA_CODIGO->setChecked(true);
        FRATIPODEESTOQUE->show();
        FRAGRID_PRODUTO->hide();
        FRAAJUDAPNCODIGO->show();
        LBLAJUDAPRODUTO->setText(AJUDA_CODIGO);
        GRIDPRODUTO->hide();
        LBLMCSTCODIGO->show();
        LBLMCSTPNPRODUTO->hide();
        TXTCODPECA->show();
        TXTPN_CLIENTE->hide();
        TXTPN_CLIENTE->clear();
        TXTCODPECA->clear();
        SetFocus(TXTCODPECA);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTBUSCA_PNCLIENTE_Click()
{
    // Mirror of the code option: the same frames are used, with the part-number box, its caption
    // and its own help text.
    trap("K-0305-00049", "OPTBUSCA_PNCLIENTE_Click", [this] {
        OPTBUSCA_PNCLIENTE->setChecked(true);
        FRATIPODEESTOQUE->show();
        FRAGRID_PRODUTO->hide();
        FRAAJUDAPNCODIGO->show();
        LBLAJUDAPRODUTO->setText(AJUDA_PN);
        GRIDPRODUTO->hide();
        LBLMCSTCODIGO->hide();
        LBLMCSTPNPRODUTO->show();
        LBLMCSTPNPRODUTO->setText(QStringLiteral("PN CLIENTE"));
        TXTCODPECA->hide();
        TXTPN_CLIENTE->show();
        TXTPN_CLIENTE->clear();
        TXTCODPECA->clear();
        SetFocus(TXTPN_CLIENTE);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTBUSCA_NOME_Click()
{
    trap("K-0305-00048", "OPTBUSCA_NOME_Click", [this] {
        OPTBUSCA_NOME->setChecked(true);
        FRATIPODEESTOQUE->show();
        FRAGRID_PRODUTO->show();
        FRAAJUDAPNCODIGO->hide();
        // Lays out an empty list and drops the earlier results, so the name search starts with no
        // row to pick.
        AJUSTAR_GRIDPRODUTO();
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMCSTCODIGO, LBLMCSTPNPRODUTO, TXTCODPECA, TXTPN_CLIENTE})
            w->hide();
        for (CaixaTexto* t : {TXTPESQUISA_PROD, TXTCODPECA, TXTPN_CLIENTE}) t->clear();
        setTabIndex(TXTPESQUISA_PROD, 0);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::OPTTIPO_SERVICO_Click()
{
    trap("K-0305-00051", "OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRASELPRODUTO->setTitle(QStringLiteral("PRODUTO"));
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTCODPECA_KeyPress(int& KeyAscii)
{
    trap("K-0305-00044", "TXTCODPECA_KeyPress", [&] {
        // 44 and 46 are the comma and the full stop, both dropped while typing: "1.250" ends up as
        // "1250". Enter then searches with what is in the box, and an empty box gives the
        // not-found message.
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        if (KeyAscii == 13) EXIBIR_TELA_PRODUTO();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTPN_CLIENTE_KeyPress(int& KeyAscii)
{
    trap("K-0305-00045", "TXTPNCLIENTE_KeyPress", [&] {
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        if (KeyAscii == 13) EXIBIR_TELA_PRODUTO();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::TXTPESQUISA_PROD_KeyPress(int& KeyAscii)
{
    trap("K-0305-00065", "TXTPESQUISA_PROD_KeyPress", [&] {
        if (KeyAscii == 44) KeyAscii = 0;
        // Unlike the code and part-number boxes, Enter on an empty text does nothing here, so the
        // list is not read without a search term.
        if (KeyAscii == 13 && !TXTPESQUISA_PROD->text().isEmpty()) CARREGAR_GRIDPRODUTO();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LBLMCSTCODIGO_Click()
{
    trap("K-0305-00043", "LBLMCSTCODIGO_Click", [this] { TXTCODPECA->clear(); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::LBLLIMPARPESQUISA_PROD_Click()
{
    trap("K-0305-00069", "LBLLIMPARPESQUISA_PROD_Click", [this] { TXTPESQUISA_PROD->clear(); });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::AJUSTAR_GRIDPRODUTO()
{
    trap("K-0305-00067", "AJUSTAR_GRIDPRODUTO", [this] {
        GRIDPRODUTO->show();
        AJUSTAR_GRADE_PRODUTOS_SERVICO(*GRIDPRODUTO);
        // Emptied with the grid for the same reason as the pairs: GRIDPRODUTO_Click finds its
        // product by row number in this list.
        produtos_.clear();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::CARREGAR_GRIDPRODUTO()
{
    trap("K-0305-00066", "CARREGAR_GRIDPRODUTO", [this] {
        // With neither the start nor the end option checked, the text may match anywhere.
        const dialogs::Casamento c = OPTCOMECA_PROD->isChecked() ? dialogs::Casamento::Comeco
                                     : OPTFIM_PROD->isChecked()  ? dialogs::Casamento::Fim
                                                                 : dialogs::Casamento::QualquerParte;
        GRIDPRODUTO->show();
        AJUSTAR_GRADE_PRODUTOS_SERVICO(*GRIDPRODUTO);
        // The new result replaces the whole list before the grid is filled from it, so rows and
        // entries agree even when nothing was found.
        produtos_ = LER_PRODUTOS_SERVICO(TXTPESQUISA_PROD->text(), c);
        linhas::preencher(*GRIDPRODUTO, produtos_);
        GRIDPRODUTO->setVisible(true);
        if (produtos_.empty()) mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::GRIDPRODUTO_Click()
{
    trap("K-0305-00068", "GRIDPRODUTO_Click ", [this] {
        const LinhaProdutoServico* produto = linhas::daLinha(produtos_, GRIDPRODUTO->Row());
        // Header clicks, rows without an entry and clicks after the search text was cleared are
        // ignored.
        if (!produto || GRIDPRODUTO->MouseRow() == 0 || TXTPESQUISA_PROD->text().isEmpty()) return;
        // The picked key goes into LBLC_PROD because the name option of EXIBIR_TELA_PRODUTO
        // searches by that label; the full record is then read again by key.
        LBLC_PROD->setText(produto->CODPROD);
        EXIBIR_TELA_PRODUTO();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTAPAGADOR_Click()
{
    // Drops the chosen product and reopens the selection. It ends on the name search, whose
    // handler checks the option and lays out an empty list.
    trap("K-0305-00052", "BTAPAGADOR_Click", [this] {
        for (Rotulo* r : {LBLC_PROD, LBLCODIGO_PRODSERV, LBLPNCLIENTE, LBLPRODUTO}) r->clear();
        for (CaixaTexto* t : {TXTCODPECA, TXTPESQUISA_PROD, TXTPN_CLIENTE}) t->clear();
        FRAPRODUTO->show();
        FRASELPRODUTO->show();
        FRAPRODUTO_SELECIONADO->hide();
        OPTBUSCA_NOME_Click();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTFOTO_Click()
{
    // the chosen service product's photos, as the goods-in ticket shows them
    trap("K-0305-00070", "BTFOTO_Click", [this] {
        MOSTRAR_FOTOS_PRODUTO(LBLC_PROD->text(), *PCTPRODUTO, *PCTPRODUTOA);
        FRAFOTO->show();
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR::BTCSTPRODUTO_Click()
{
    trap("K-0305-00042", "BTCSTPRODUTO_Click", [this] {
        // The form's own label is stored as the context before the lookup opens, so it is already
        // in place while the dialog runs. A product confirmed there comes back through
        // RECEBER_PRODUTO_CONSULTA.
        G_CONTEXTO = LBLFORMULARIO->text();
        abrirDialogo(*this, QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"));
    });
}

}  // namespace service
