/*
 * Keeps the relations between a customer's part number and an own product: typed data is tested
 * and then written, and a stored relation is found, shown or deleted by its key. CMBSEL_Click
 * turns the chosen process into an action word, and MOSTRAR_OBJETOS and CARREGAR_COMBO arrange the
 * screen for that word. Hidden labels carry the keys of the relation, the rule and the process
 * type between the methods, while painel holds the chosen product. CONSISTE has to run before
 * GRAVAR_SIS_PRODUTO_PNCLIENTE, because it resolves the rule and type keys that the writing then
 * reads from the labels.
 */
#include "ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "partn.h"

#include "services/combos.h"
#include "services/documentos.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The initialiser is positional, so a value added or moved here must follow the field order of
// IdentidadeRegistro.
const IdentidadeRegistro IDENTIDADE{"CADASTRO REL PN_CLIENTE/PADARO",
                                    570,
                                    "E-0570-",
                                    5,
                                    IdentidadeRegistro::Partida::A,
                                    "CADASTRO PN_CLIENTE",
                                    true,
                                    9915,
                                    7620,
                                    true,
                                    15,
                                    19,
                                    20,
                                    24,
                                    25};

// The grid is laid out from this table and then filled by CARREGAR_GRIDDADOS, so the column order
// has to agree with the rows LINHAS_PNCLIENTES delivers.
const Coluna COLUNAS[] = {{"cPNCLIENTE", 1200, CENTRO},   {"PARTN", 2000, ESQUERDA},
                          {"PN CLIENTE", 2000, ESQUERDA}, {"NOME PN CLIENTE", 4000, ESQUERDA},
                          {"CODIGO", 900, ESQUERDA},      {"NOME DO PRODUTO", 5000, ESQUERDA}};

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

// Widgets are created parent first, since each one needs its frame to exist. ligarEventos comes
// last because it assigns handlers through the widget pointers, which have no value until the
// lines above have run.
ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO()
    : TelaRegistro(QStringLiteral("ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO"), IDENTIDADE),
      painel(*this, [this](int n) { return codigoErro(n); }, {"FRACOMSERV", false, LeituraProduto::Produto})
{
    setWindowTitle("PARTNUMBER CLIENTE");
    criarQuadroProcessos(120, 60, 9675, 1860, 4200);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 2400, 330, FRAOPCAO);
    criarBusca(FRAOPCAO, 4440, 720, 5115, "RAZÃO SOCIAL");
    // Takes the same position and width as the search strip made just before it, so it starts
    // hidden and MOSTRAR_OBJETOS hides it again on each state change.
    FRAPESQUISAR = criar<Moldura>("FRAPESQUISAR", 4440, 720, 5115, 840, FRAOPCAO);
    FRAPESQUISAR->hide();
    LBLCODPESQUISA = criar<Rotulo>("LBLCODPESQUISA", 120, 300, 2000, 285, FRAPESQUISAR);

    FRACADSTRO = criar<Moldura>("FRACADSTRO", 120, 2040, 9675, 4860);
    TXTDESCRICAO = caixaComLegenda(FRACADSTRO, "LBLMDESCRICAO", "PN CLIENTE", 120, 240, 3000, "TXTDESCRICAO", 3000, 30);
    TXTNOMEPRODCLI =
        caixaComLegenda(FRACADSTRO, "LBLMNOMEPRODCLI", "NOME DO PRODUTO", 3300, 240, 6000, "TXTNOMEPRODCLI", 6200, 120);
    CMBPARTN = sobLegenda<Combo>(FRACADSTRO, "LBLMPARTN", "PARTN", 120, 1000, 3000, "CMBPARTN", 3000);
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN", FRACADSTRO);
    FRAIBM = criar<Moldura>("FRAIBM", 3300, 900, 6200, 900, FRACADSTRO);
    FRAIBM->setTitle("FRUP IBM");
    FRAIBM->hide();
    CMBTIPOPROCESSO = criar<Combo>("CMBTIPOPROCESSO", 120, 380, 3200, 330, FRAIBM);
    LBLTP = criar<Rotulo>("LBLTP", 3400, 420, 800, 285, FRAIBM);
    LBLcTPIBM = criarOculto<Rotulo>("LBLcTPIBM", FRAIBM);
    rotuloFixo(FRAIBM, "LBLMCEI", "CEI", 4400, 420, 500);
    TXTCEI = criar<CaixaTexto>("TXTCEI", 5000, 380, 600, 330, FRAIBM);
    // With this limit, the test for an empty CEI in CONSISTE is enough to guarantee exactly one
    // typed character under the rule "IBM".
    TXTCEI->setMaxLength(1);
    painel.criar(FRACADSTRO, 120, 1980, 9400);
    LBLcPNCLIENTE = criarOculto<Rotulo>("LBLcPNCLIENTE");

    // The grid covers the same rectangle as FRACADSTRO, so a state may show one of the two but not
    // both.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2040, 9675, 4860);
    criarBotoesRegistro(7020);
    ligarEventos();
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::ligarEventos()
{
    ligarQuadro(LBLcPNCLIENTE, FRACADSTRO);
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    CMBTIPOPROCESSO->Click = [this] { CMBTIPOPROCESSO_Click(); };
    TXTDESCRICAO->KeyPress = [this](int& k) { TXTDESCRICAO_KeyPress(k); };
    TXTDESCRICAO->LostFocus = [this] { TXTDESCRICAO_LostFocus(); };
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::LIMPAR_CAMPOS()
{
    trap(3, "LIMPAR_CAMPOS", [this] {
        for (QLineEdit* t : {TXTDESCRICAO, painel.TXTCODPECA, TXTCEI, TXTPESQUISA, TXTNOMEPRODCLI, painel.TXTPNCLIENTE})
            t->clear();
        // no key, rule or type of the relation worked on before reaches the next one
        for (QLabel* r : {painel.LBLCODIGO, LBLCODPESQUISA, painel.LBLCODPROD, painel.LBLPRODUTO, painel.LBLPNCLIENTE,
                          LBLcPARTN, LBLcTPIBM, LBLTP, LBLcPNCLIENTE})
            r->clear();
        CMBPARTN->setTextValue({});
        CMBTIPOPROCESSO->setTextValue({});
        // The frame is hidden explicitly because CMBPARTN_Click returns at once on an empty rule
        // and would leave it visible.
        FRAIBM->hide();
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CARREGAR_COMBO()
{
    trap(4, "CARREGAR_COMBO", [this] {
        // The rule list is needed for typing a relation and for showing one. ALTERAR has no branch
        // here, so a change works with the list already filled in SEL.
        if (emAcao("INCLUIR") || emAcao("SEL")) {
            services::CARREGAR_COMBO_TABELA(*CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN");
        } else if (emAcao("CONSULTAR") || emAcao("REPARAR")) {
            listaFixa(*CMBOPCAO, {"PN CLIENTE", "NOME PN CLIENTE", "NOME PRODUTO"}, "PN CLIENTE");
        }
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CMBSEL_Click()
{
    trap(9, "CMBSEL_Click", [this] {
        escolherProcesso({{PSE_PNCLIENTE_INCLUIR, "INCLUIR"},
                          {PSE_PNCLIENTE_CONSULTAR, "CONSULTAR"},
                          {PSE_PNCLIENTE_REPARAR, "REPARAR"}});
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::MOSTRAR_BOTOES()
{
    trap(5, "MOSTRAR_BOTOES", [this] {
        // BtSalvar is listed for ALTERAR but not for INCLUIR: during an inclusion it appears when
        // the user leaves TXTDESCRICAO. States that need the same buttons share one row, their
        // words joined by a bar.
        mostrarBotoes({BtSalvar, BtExcluir, BtAlterar, BTCANCELAR},
                      {{"INICIAR|INCLUIR|SEL", {BTSAIR, BTCANCELAR}},
                       {"CONSULTAR|REPARAR", {BTCANCELAR}},
                       {"ALTERAR", {BTCANCELAR, BtSalvar}}},
                      PSE_PNCLIENTE_REPARAR);
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::MOSTRAR_OBJETOS()
{
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything that depends on the state is hidden first, so each branch below only names
        // what it shows and nothing from the previous state stays behind.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAPESQUISAR, FRAGRID, FRACADSTRO,
                                             painel.FRAPRODUTO, painel.FRAPRODUTO_SELECIONADO, GRIDDADOS})
            w->hide();
        // Shows the entry frame either open for typing or read-only. Qt keeps an explicitly
        // disabled child disabled when its parent is enabled, so FRATIPO stays locked even after
        // cadastro(true).
        auto cadastro = [this](bool habilitado) {
            FRACADSTRO->show();
            FRACADSTRO->setEnabled(habilitado);
            painel.FRATIPO->setEnabled(false);
        };
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            // The title depends on how the screen was opened. In its own context it gets the plain
            // title; from "CADASTRO TITULO" it follows G_PROCESSO_SALVO, and for other values the
            // title already set remains.
            if (G_FORM_ATUAL == G_CONTEXTO_RECEBIDO) setWindowTitle("CADASTRO DE PN_CLIENTE");
            else if (G_CONTEXTO_RECEBIDO == QLatin1String("CADASTRO TITULO")) {
                if (G_PROCESSO_SALVO == QLatin1String("INCLUIR")) setWindowTitle("TITULO-TABELA PN_CLIENTE CADASTRO");
                else if (G_PROCESSO_SALVO == QLatin1String("ALTERAR"))
                    setWindowTitle(QStringLiteral("TITULO-TABELA PN_CLIENTE MANUTENÇÃO"));
            }
            GRIDDADOS->show();
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("INCLUIR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_INCLUSAO);
            cadastro(true);
            painel.FRAPRODUTO->show();
            // The type frame is disabled, so the user cannot pick a type there. The handlers are
            // called directly to start with the trade type and the search by code.
            painel.OPTTIPO_COMERCIO_Click();
            painel.OPTBUSCA_CODIGO_Click();
            setTabIndex(TXTDESCRICAO, 0);
        } else if (emAcao("CONSULTAR") || emAcao("REPARAR")) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRAGRID, GRIDDADOS}) w->show();
            painel.FRATIPO->setEnabled(false);
            painel.FRAPRODUTO->show();
            painel.OPTTIPO_COMERCIO_Click();
            // Called as if the user had picked an option, which empties the search text and sets
            // its caption for the new state.
            CMBOPCAO_Click();
        } else if (emAcao("SEL")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            // SEL is reached from both consultation and maintenance, so the process number in
            // LBLPSE decides which help text fits.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNCLIENTE_CONSULTAR)
                LBLAJUDA->setText("CONSULTANDO OS DADOS DO PARTN SELECIONADO");
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNCLIENTE_REPARAR)
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
            cadastro(false);
            painel.FRAPRODUTO_SELECIONADO->show();
        } else if (emAcao("ALTERAR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_ALTERACAO);
            cadastro(true);
            painel.FRAPRODUTO_SELECIONADO->show();
        }
    });
}

// Resolves the chosen rule name to its key and opens the IBM frame only for the exact text "IBM";
// the comparison is case-sensitive. An empty choice changes nothing.
void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CMBPARTN_Click()
{
    trap(27, "CMBPARTN_Click", [this] {
        if (CMBPARTN->text().isEmpty()) return;
        LBLTP->clear();
        // A name with no active rule gives "0" here, which is not an empty text. CONSISTE
        // therefore does not rely on this value and has resolverEscolhas look the name up again.
        LBLcPARTN->setText(QString::number(PARTN_ATIVO(CMBPARTN->text()).value_or(0)));
        FRAIBM->setVisible(regraIbm());
        // The process types are loaded only when this rule is chosen, as the list has no use under
        // other rules.
        if (regraIbm()) services::CARREGAR_COMBO_TABELA(*CMBTIPOPROCESSO, "IBM_TPPROCESSO", "NOME_PROCESSO");
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CMBTIPOPROCESSO_Click()
{
    trap(28, "CMBTIPOPROCESSO_Click", [this] {
        if (CMBTIPOPROCESSO->text().isEmpty()) return;
        const long long tipo = TIPO_PROCESSO_ATIVO(CMBTIPOPROCESSO->text()).value_or(0);
        LBLcTPIBM->setText(QString::number(tipo));
        // The TP shown is derived from the key just found, with 0 standing for a name that has no
        // active type.
        LBLTP->setText(TP_DO_TIPO(tipo));
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] {
        const auto chave = plataforma::regras::inteiro(LBLcPNCLIENTE->text());
        // Without a readable key the method leaves before touching a field, so what is on the
        // screen stays as it was.
        if (!chave) return;
        if (const auto r = BUSCAR_PNCLIENTE(*chave)) {
            TXTDESCRICAO->setText(r->PN_CLIENTE);
            TXTNOMEPRODCLI->setText(r->NOME_PNCLIENTE);
            LBLcPARTN->setText(r->cPARTN);
            CMBPARTN->setTextValue(r->PARTN);
            painel.mostrarProduto(r->produto);
            LBLcTPIBM->setText(r->cTPIBM);
            LBLTP->setText(r->TP);
            CMBTIPOPROCESSO->setTextValue(r->NOME_PROCESSO);
            TXTCEI->setText(r->CEI);
        } else {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
        }
        // Runs whether or not the record was found, so the product search is closed in both cases.
        painel.mostrarBusca(false);
    });
}

// Overwrites both keys from the texts on the screen, leaving a label empty when no active row
// matches. Example: a relation is shown with rule key 7 and that rule is then deactivated; the
// lookup finds nothing, the label goes from "7" to empty, and CONSISTE refuses the change.
void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::resolverEscolhas()
{
    const auto regra = PARTN_ATIVO(CMBPARTN->text());
    LBLcPARTN->setText(regra ? QString::number(*regra) : QString());
    const auto tipo = TIPO_PROCESSO_ATIVO(CMBTIPOPROCESSO->text());
    LBLcTPIBM->setText(tipo ? QString::number(*tipo) : QString());
}

// Tests run in a fixed order and the first refusal ends the method, so the user gets one message
// at a time. The later tests convert label texts to numbers, and toLongLong would turn an empty
// text into 0, so the tests for empty keys must stay ahead of them.
void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CONSISTE()
{
    trap(7, "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        auto recusa = [this](const QString& texto, QWidget* foco) { recusar(texto, TITULO_AVISO, foco); };
        if (TXTDESCRICAO->text().isEmpty()) {
            recusa(QStringLiteral("É Obrigatório a Descrição do PN_CLIENTE !"), TXTDESCRICAO);
            return;
        }
        if (TXTNOMEPRODCLI->text().isEmpty()) {
            recusa(QStringLiteral("É Obrigatório a Descrição do NOME DO PN_CLIENTE  !"), TXTNOMEPRODCLI);
            return;
        }
        // the rule and the process type are the active rows the lists name now
        resolverEscolhas();
        if (LBLcPARTN->text().isEmpty()) {
            recusa("POR FAVOR INFORME O PARTN !", CMBPARTN);
            return;
        }
        // a product only while one is chosen: never one left from an earlier search
        if (painel.LBLCODPROD->text().isEmpty() || !painel.escolhido()) {
            recusa("POR FAVOR INFORME O O CODIGO DA PECA!", nullptr);
            return;
        }
        // The process type and the CEI are required only under the rule "IBM"; with another rule
        // both tests are skipped.
        if (regraIbm() && LBLcTPIBM->text().isEmpty()) {
            recusa(QStringLiteral("É Obrigatório INFORMAR O TIPO DE PROCESSO IBM!"), nullptr);
            setTabIndex(CMBTIPOPROCESSO, 0);
            return;
        }
        if (regraIbm() && TXTCEI->text().isEmpty()) {
            mensagem("POR FAVOR CADASTRE O CEI IBM");
            // This branch uses a plain message instead of recusa, so it marks the failed check and
            // moves the focus itself.
            G_VER = "VER";
            SetFocus(TXTCEI);
            return;
        }
        // a change passes the inclusion's tests too, the relation itself left out
        if (RELACAO_PN_EXISTE(painel.LBLCODPROD->text().toLongLong(), LBLcPARTN->text().toLongLong(),
                              chaveEmAlteracao(LBLcPNCLIENTE))) {
            // The pair of product and rule must be unique. If product 50 already has a relation
            // under rule 3, a second one under rule 3 is refused, while one under rule 4 passes.
            recusa(
                "POR FAVOR VERIFICAR JA EXISTE PN_CLIENTE CADASTRADO COM ESTE CODIGO E PARTN CLIENTE,O SISTEMA "
                "PERMITE SOMENTE UMA RELAÇÃO DE PN CLIENTE POR CODIGO E PARTN DE PRODUTO, E OU SEJA VC PODE TER "
                "VARIOS PN CLIENTE ASSOCIADO AO CODIGO ,MAIS SOMENTE UM POR CLIENTE !!!!",
                nullptr);
            return;
        }
        // The part number is tested against its rule last, when the rule key is known to be
        // filled.
        if (!services::VALIDAR_PN_CLIENTE(LBLcPARTN->text().toLongLong(), TXTDESCRICAO->text())) G_VER = "VER";
    });
}

// Collects the record from the screen and leaves the choice between inserting and altering to
// gravarRegistro, which gets both functions and the key label.
void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::GRAVAR_SIS_PRODUTO_PNCLIENTE()
{
    trap(12, "GRAVAR_SIS_PRODUTO_PNCLIENTE", [this] {
        RelacaoPn r;
        r.PN_CLIENTE = TXTDESCRICAO->text();
        r.NOME_PNCLIENTE = TXTNOMEPRODCLI->text();
        r.CODPROD = painel.LBLCODPROD->text().toLongLong();
        r.cPARTN = LBLcPARTN->text().toLongLong();
        // Tells the writing whether a process-type record belongs to the relation, decided by the
        // same test that made the type compulsory in CONSISTE.
        r.comTipoProcesso = regraIbm();
        // Read through inteiro, whose result can be without a value, so a missing type need not be
        // passed on as key 0.
        r.cTPIBM = plataforma::regras::inteiro(LBLcTPIBM->text());
        r.CEI = TXTCEI->text();
        gravarRegistro(LBLcPNCLIENTE, r, INCLUIR_PNCLIENTE, ALTERAR_PNCLIENTE);
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::BtExcluir_Click()
{
    excluirConfirmado("DESEJA REALMENTE EXLUIR ESTE PN CLIENTE ?", LBLcPNCLIENTE,
                      [](long long chave) { EXCLUIR_PNCLIENTE(chave); });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CMBOPCAO_Click()
{
    trap(10, "CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        // Text typed for one search field makes no sense for another, so a new option starts with
        // an empty search. No search is run here.
        TXTPESQUISA->clear();
        FRAGRID->show();
        LBLMNOME->setText(CMBOPCAO->text());
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::AJUSTAR_GRIDDADOS()
{
    trap(13, "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::CARREGAR_GRIDDADOS()
{
    trap(14, "CARREGAR_GRIDDADOS", [this] {
        // The columns are laid out again before each filling, so the rows meet the expected
        // headings.
        AJUSTAR_GRIDDADOS();
        carregar(*GRIDDADOS, LINHAS_PNCLIENTES(CMBOPCAO->text(), TXTPESQUISA->text(), true));
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::TXTDESCRICAO_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference because setting it to 0 is how the handler cancels the
    // key. Commas and full stops are dropped; other keys pass unchanged.
    trap(26, "TXTDESCRICAO_KeyPress", [&] {
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO::TXTDESCRICAO_LostFocus()
{
    trap(21, "TXTDESCRICAO_LostFocus", [this] {
        // Only an inclusion needs this, since ALTERAR shows the button from the start. An empty
        // field also brings the button up, and CONSISTE then refuses the saving.
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

}  // namespace registers
