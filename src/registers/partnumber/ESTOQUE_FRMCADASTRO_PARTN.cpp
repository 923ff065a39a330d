/*
 * Keeps the part-number rules, each tied to a client, supplier or company and, if wanted, to a
 * validation by total length and fixed first characters. The action word decides in
 * MOSTRAR_OBJETOS whether the result page or the entry form is up and whether the form can be
 * edited. The chosen party lives in hidden labels, filled by CMBRAZAOSOCIAL_Click or MOSTRAR_DADOS
 * and read by CONSISTE and GRAVAR_SIS_PRODUTO_PARTN. CONSISTE has to come before the save, which
 * turns a missing party code into 0 without a word. An include tests for an existing rule twice,
 * in the check and again by the answer of INCLUIR_PARTN.
 */
#include "ESTOQUE_FRMCADASTRO_PARTN.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "partn.h"

#include "services/guardas_exclusao.h"
#include "services/razao_social.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const IdentidadeRegistro IDENTIDADE{"CADASTRO PARTN",
                                    118,
                                    "E-0118-",
                                    5,
                                    IdentidadeRegistro::Partida::A,
                                    "CADASTRO PARTN",
                                    true,
                                    9915,
                                    8265,
                                    true,
                                    16,
                                    19,
                                    20,
                                    25,
                                    26};

// On this screen the entry form is tab 0 and the result tab 1, as the constructor adds them.
enum Pagina { PAGINA_CADASTRO = 0, PAGINA_RESULTADO = 1 };

const Coluna COLUNAS[] = {{"CODIGO", 900, CENTRO}, {"PARTN", 4000, ESQUERDA}};

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// a rule for the party exists: the check's refusal, and the save's when one came in meanwhile
const QString MSG_PARTN_EXISTENTE = QStringLiteral("POR FAVOR VERIFICAR JA EXISTE PARTN CADASTRADO COM ESTE NOME!");

// The font size of the chosen party's name by its length.
double tamanhoNome(const QString& nome)
{
    // The longer the name, the smaller the type, as the label's size is fixed. The limits are
    // exclusive: 19 characters give 14, 20 give 12, 40 give 10, and 50 or more give 8.
    const auto n = nome.size();
    if (n < 20) return 14;
    if (n < 40) return 12;
    if (n < 50) return 10;
    return 8;
}

// The keys of a number box: digits and Backspace pass, Enter moves on, the others are dropped.
void teclaNumerica(int& KeyAscii, const std::function<void()>& seguir)
{
    // Digits and Backspace (8) leave before the zeroing below. Enter first runs seguir and is then
    // dropped like the rest: the keys 1, 2, Enter leave "12" in the box and move the focus.
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    if (KeyAscii == 13) seguir();
    KeyAscii = 0;
}

}  // namespace

ESTOQUE_FRMCADASTRO_PARTN::ESTOQUE_FRMCADASTRO_PARTN()
    : TelaRegistro(QStringLiteral("ESTOQUE_FRMCADASTRO_PARTN"), IDENTIDADE)
{
    setWindowTitle("PARTN");
    criarQuadroProcessos(120, 60, 4680, 1620);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 1260, 2000, 330, FRAOPCAO);
    // Starts hidden. MOSTRAR_OBJETOS sets its text and calls CMBOPCAO_Click itself, so a search
    // does not depend on the user opening this list.
    CMBOPCAO->hide();
    criarBusca(this, 4920, 60, 4875, nullptr);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1800, 9675, 5760);
    FRACADSTRO = criar<Moldura>("FRACADSTRO", 60, 60, 9480, 5280, TABGERAL->acrescentarAba("Dados do Cadastro Partn"));
    LBLCODIGO = sobLegenda<Rotulo>(FRACADSTRO, "LBLMCODIGO", "CODIGO ", 120, 240, 1200, "LBLCODIGO", 1200);
    TXTDESCRICAO = caixaComLegenda(FRACADSTRO, "LBLMDESCRICAO", "PARTN", 1500, 240, 3600, "TXTDESCRICAO", 3600, 20);
    OPTREGRA_NAO = criar<Opcao>("OPTREGRA_NAO", 5300, 300, 4000, 285, FRACADSTRO);
    OPTREGRA_NAO->setText(QStringLiteral("NÃO POSSUI REGRAS DE VALIDAÇÃO"));
    OPTREGRA_SIM = criar<Opcao>("OPTREGRA_SIM", 5300, 620, 4000, 285, FRACADSTRO);
    OPTREGRA_SIM->setText(QStringLiteral("POSSUI REGRAS DE VALIDAÇÃO"));

    // FRADETALHE and FRAREGRAS have the same place and size; the two options show one and hide the
    // other.
    FRADETALHE = criar<Moldura>("FRADETALHE", 120, 1020, 9240, 1800, FRACADSTRO);
    LBLMAJUDAREGRA = criar<Rotulo>("LBLMAJUDAREGRA", 120, 300, 9000, 1300, FRADETALHE);
    LBLMAJUDAREGRA->setWordWrap(true);
    LBLMAJUDAREGRA->setText(QStringLiteral(
        "SE  O CLIENTE OU FORNECEDOR POSSUIR REGRAS DE VALIDAÇÃO -ACIONE A OPÇÃO -- POSSUI REGRAS DE VALIDAÇÃO -- PARA "
        "CADASTRAR A VALIDAÇÃO DO PN ,AO SELECIONAR EMPRESA -ENTENDE SE PN PADRÃO"));
    FRAREGRAS = criar<Moldura>("FRAREGRAS", 120, 1020, 9240, 1800, FRACADSTRO);
    FRAREGRAS->setTitle(QStringLiteral("REGRAS DE VALIDAÇÃO DO PARTN"));
    int x = 120;
    // Each tuple holds the address of the member to fill, because the binding is a copy and a
    // plain pointer would be set in that copy only. nome + 3 skips "TXT", so TXTTCPART gets a
    // caption named LBLMTCPART.
    for (auto [caixa, nome, titulo] : {std::tuple{&TXTTCPART, "TXTTCPART", "TAMANHO TOTAL DO PARTNUMBER"},
                                       {&TXTQTICPART, "TXTQTICPART", "QTDE DE LETRAS PADRONIZADAS NO INICIO"},
                                       {&TXTICPART, "TXTICPART", "CARACTER INICIAL FIXO -"}}) {
        // a caption longer than its column goes on to a second line, whole
        Rotulo* legenda =
            rotuloFixo(FRAREGRAS, (QByteArray("LBLM") + (nome + 3)).constData(), QString::fromUtf8(titulo), x, 300, 2940);
        legenda->setWordWrap(true);
        legenda->setGeometry(legenda->x(), legenda->y(), legenda->width(), px(480));
        *caixa = criar<CaixaTexto>(nome, x, 840, 2900, 330, FRAREGRAS);
        (*caixa)->setMaxLength(30);
        (*caixa)->setAlignment(Qt::AlignCenter);
        // The step is the box's width of 2900 and a gap of 140. The boxes start at 120, 3160 and
        // 6200, and the last ends at 9100, inside the frame's 9240.
        x += 3040;
    }

    FRARAZAOSOCIAL = criar<Moldura>("FRARAZAOSOCIAL", 120, 2940, 9240, 1500, FRACADSTRO);
    FRARAZAOSOCIAL->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    LBLTIPORS = rotuloFixo(FRARAZAOSOCIAL, "LBLTIPORS", "TIPO RS :", 120, 400, 1000);
    CMBTIPORAZAO = criar<Combo>("CMBTIPORAZAO", 1200, 360, 2400, 330, FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 3800, 360, 5300, 330, FRARAZAOSOCIAL);
    // Lies exactly over FRARAZAOSOCIAL: choosing a party and showing the chosen one take turns in
    // one spot, so whenever one frame is shown the other must be hidden.
    FRAMOSTRARRS = criar<Moldura>("FRAMOSTRARRS", 120, 2940, 9240, 1500, FRACADSTRO);
    FRAMOSTRARRS->setTitle("RAZAO SOCIAL SELECIONADA");
    FRAMOSTRARRS->hide();
    LBLRAZAOSOCIAL = criar<Rotulo>("LBLRAZAOSOCIAL", 120, 360, 9000, 900, FRAMOSTRARRS);
    // These hidden labels keep the party's codes from the choice until the save. LBLCRS is the one
    // CONSISTE insists on.
    LBLCRS = criarOculto<Rotulo>("LBLCRS", FRACADSTRO);
    LBLIDtRS = criarOculto<Rotulo>("LBLIDtRS", FRACADSTRO);
    LBLIDcRS = criarOculto<Rotulo>("LBLIDcRS", FRACADSTRO);

    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 60, 9480, 5280, TABGERAL->acrescentarAba("Resultado"));
    criarBotoesRegistro(7680);
    ligarEventos();
}

void ESTOQUE_FRMCADASTRO_PARTN::ligarEventos()
{
    ligarQuadro(LBLCODIGO, FRACADSTRO);
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    OPTREGRA_NAO->Click = [this] { OPTREGRA_NAO_Click(); };
    OPTREGRA_SIM->Click = [this] { OPTREGRA_SIM_Click(); };
    CMBTIPORAZAO->Click = [this] { CMBTIPORAZAO_Click(); };
    CMBTIPORAZAO->KeyPress = [this](int& k) { CMBTIPORAZAO_KeyPress(k); };
    CMBRAZAOSOCIAL->Click = [this] { CMBRAZAOSOCIAL_Click(); };
    LBLRAZAOSOCIAL->Click = [this] { LBLRAZAOSOCIAL_Click(); };
    LBLTIPORS->Click = [this] { LBLTIPORS_Click(); };
    TXTDESCRICAO->KeyPress = [this](int& k) { TXTDESCRICAO_KeyPress(k); };
    TXTDESCRICAO->LostFocus = [this] { TXTDESCRICAO_LostFocus(); };
    TXTICPART->KeyPress = [this](int& k) { TXTICPART_KeyPress(k); };
    TXTTCPART->KeyPress = [this](int& k) { TXTTCPART_KeyPress(k); };
    TXTQTICPART->KeyPress = [this](int& k) { TXTQTICPART_KeyPress(k); };
}

void ESTOQUE_FRMCADASTRO_PARTN::LIMPAR_CAMPOS()
{
    trap(3, "LIMPAR_CAMPOS", [this] {
        for (QLabel* r : {LBLCODIGO, LBLCRS}) r->clear();
        for (QLineEdit* t : {TXTDESCRICAO, TXTICPART, TXTPESQUISA, TXTQTICPART, TXTTCPART}) t->clear();
        CMBRAZAOSOCIAL->setTextValue({});
        // no party of the rule shown before is left for the next one
        for (QLabel* r : {LBLRAZAOSOCIAL, LBLIDtRS, LBLIDcRS}) r->clear();
        // Back to choosing a party; MOSTRAR_DADOS brings up the other frame when the next rule has
        // a named party.
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::CARREGAR_COMBO()
{
    trap(4, "CARREGAR_COMBO", [this] {
        // Other actions keep the lists as they are, which is why CONSULTAR and REPARAR set the
        // text of CMBOPCAO themselves.
        if (!emAcao("INCLUIR") && !emAcao("SEL")) return;
        listaFixa(*CMBOPCAO, {"CODIGO", "COMBO", "TEXTO", "TODOS"}, "TEXTO");
        listaFixa(*CMBTIPORAZAO, {"CLIENTE", "FORNECEDOR", "EMPRESA"}, "CLIENTE");
        // Fills the names for the kind just preset, so the two lists agree before the user touches
        // either.
        CMBTIPORAZAO_Click();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::CMBSEL_Click()
{
    trap(9, "CMBSEL_Click", [this] {
        // CONSULTAR and REPARAR lead to the same result page. Once a rule is selected the action
        // is SEL for both, and the process kept in LBLPSE still tells them apart.
        escolherProcesso(
            {{PSE_PARTN_INCLUIR, "INCLUIR"}, {PSE_PARTN_CONSULTAR, "CONSULTAR"}, {PSE_PARTN_REPARAR, "REPARAR"}});
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::MOSTRAR_BOTOES()
{
    // BtSalvar belongs to the two actions in which the form is open for input.
    trap(5, "MOSTRAR_BOTOES", [this] {
        mostrarBotoes({BtSalvar, BtAlterar, BtExcluir, BTCANCELAR},
                      {{"INICIAR", {BTSAIR}},
                       {"INCLUIR|ALTERAR", {BTCANCELAR, BtSalvar, BTSAIR}},
                       {"CONSULTAR|REPARAR|SEL", {BTSAIR, BTCANCELAR}}},
                      PSE_PARTN_REPARAR);
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::MOSTRAR_OBJETOS()
{
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Each branch below has to show all it needs, as an action that matches none leaves these
        // parts hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAGRID, FRACADSTRO, GRIDDADOS})
            w->hide();
        // The form is opened or locked as a whole: SEL passes false to show the data only, INCLUIR
        // and ALTERAR pass true.
        auto cadastro = [this](bool habilitado) {
            mostrarPagina(TABGERAL, PAGINA_CADASTRO);
            FRACADSTRO->show();
            FRACADSTRO->setEnabled(habilitado);
        };
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            if (G_CONTEXTO_RECEBIDO == G_FORM_ATUAL) setWindowTitle("CADASTRO DE PARTN");
            mostrarPagina(TABGERAL, PAGINA_RESULTADO);
            GRIDDADOS->show();
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("INCLUIR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_INCLUSAO);
            cadastro(true);
            // A new rule starts without validation, so CONSISTE asks for the rule boxes only after
            // the user turns to the other option.
            escolherOpcao(OPTREGRA_NAO);
            LBLCODIGO->setText("NOVO");
            setTabIndex(TXTDESCRICAO, 0);
        } else if (emAcao("CONSULTAR") || emAcao("REPARAR")) {
            FRAOPCAO->show();
            mostrarPagina(TABGERAL, PAGINA_RESULTADO);
            FRAGRID->show();
            GRIDDADOS->show();
            // Must be set before the call below, which shows the search box for TEXTO only.
            CMBOPCAO->setTextValue("TEXTO");
            CMBOPCAO_Click();
        } else if (emAcao("SEL")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PARTN_CONSULTAR)
                LBLAJUDA->setText("CONSULTANDO OS DADOS DO PARTN SELECIONADO");
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PARTN_REPARAR)
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
            cadastro(false);
        } else if (emAcao("ALTERAR")) {
            FRAOPCAO->show();
            ajuda(AJUDA_ALTERACAO);
            cadastro(true);
        }
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::OPTREGRA_NAO_Click()
{
    // Only the frames are swapped. Text already in the rule boxes stays, still passes the number
    // checks of CONSISTE and goes into the record, with validada false.
    trap(28, "OPTREGRA_NAO_Click", [this] {
        FRADETALHE->show();
        FRAREGRAS->hide();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::OPTREGRA_SIM_Click()
{
    trap(29, "OPTREGRA_SIM_Click", [this] {
        FRADETALHE->hide();
        FRAREGRAS->show();
    });
}

// The parties of the chosen kind in the name list (its errors go to the caller's trap).
void ESTOQUE_FRMCADASTRO_PARTN::CMBTIPORAZAO_Click()
{
    if (!CMBTIPORAZAO->text().isEmpty()) services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
}

void ESTOQUE_FRMCADASTRO_PARTN::CMBRAZAOSOCIAL_Click()
{
    trap(33, "CMBRAZAOSOCIAL_Click", [this] {
        // An empty pick changes nothing of a party chosen before; it just keeps the focus on the
        // list.
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // The name is looked up within the chosen kind, so both lists must still stand as they did
        // when the name was picked.
        const std::optional<ParteRegra> p = PARTE_POR_NOME(CMBTIPORAZAO->text(), CMBRAZAOSOCIAL->text());
        if (p) {
            LBLCRS->setText(QString::number(p->CRS));
            // A null code is kept as an empty text; the save passes this label through
            // codigoOuNulo.
            LBLIDtRS->setText(p->IDtRS.ehNulo() ? QString() : p->IDtRS.texto());
            LBLIDcRS->setText(p->IDcRS.ehNulo() ? QString() : p->IDcRS.texto());
            LBLRAZAOSOCIAL->setText(p->RAZAO_SOCIAL);
            // Null is tested first, so inteiro is asked only of a code that is there.
            if (!p->IDcRS.ehNulo() && p->IDcRS.inteiro() == services::IDCRS_MATRIZ.valor()) {
                // the branches of the headquarters are looked at; the rule stays on its code
                G_PROCESSO = acao();
                // The action word is put into the shared G_PROCESSO before the dialog opens, so it
                // is in place for what runs there.
                abrirDialogo(*this, "SIS_SUBFRMFILIAL");
            }
        }
        // Goes by the label and not by p: a name already there brings the frame up as well as one
        // just found.
        if (!LBLRAZAOSOCIAL->text().isEmpty()) mostrarParte();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::mostrarParte()
{
    FRARAZAOSOCIAL->hide();
    FRAMOSTRARRS->show();
    BTCANCELAR->show();
    // The size comes from the label's text, so the callers must set the name before calling this
    // method, as both do.
    LBLRAZAOSOCIAL->setFontSize(tamanhoNome(LBLRAZAOSOCIAL->text()));
}

void ESTOQUE_FRMCADASTRO_PARTN::escolherParteDeNovo()
{
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    // With LBLCRS empty, CONSISTE refuses to save until a party is picked again. With the name
    // empty, a pick that finds nothing does not bring the old party back on the screen.
    LBLCRS->clear();
    LBLRAZAOSOCIAL->clear();
    CMBTIPORAZAO_Click();
}

void ESTOQUE_FRMCADASTRO_PARTN::LBLRAZAOSOCIAL_Click()
{
    // A click on the shown name takes the choice back, which also drops the party's code.
    trap(34, "LBLRAZAOSOCIAL_Click", [this] { escolherParteDeNovo(); });
}

void ESTOQUE_FRMCADASTRO_PARTN::LBLTIPORS_Click()
{
    trap(32, "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

void ESTOQUE_FRMCADASTRO_PARTN::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] {
        // A text that is no number is not looked up and ends in the same message as a code without
        // a rule.
        const auto chave = plataforma::regras::inteiro(LBLCODIGO->text());
        const auto r = chave ? BUSCAR_PARTN(*chave) : std::nullopt;
        if (!r) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
            return;
        }
        LBLCODIGO->setText(r->cPARTN);
        TXTDESCRICAO->setText(r->PARTN);
        escolherOpcao(r->validada ? OPTREGRA_SIM : OPTREGRA_NAO);
        TXTTCPART->setText(r->TCPART);
        TXTQTICPART->setText(r->QTICPART);
        TXTICPART->setText(r->ICPART);
        // the rule's party, which a change keeps unless another is chosen
        if (!r->CRS) return;
        // Code and name are optional apart from each other. A rule whose party has a code but no
        // name keeps the code for the next save, yet mostrarParte is not reached and the frame for
        // choosing stays.
        LBLCRS->setText(*r->CRS);
        LBLIDtRS->setText(r->IDtRS);
        if (!r->RAZAO_SOCIAL) return;
        LBLIDcRS->setText(r->IDcRS);
        LBLRAZAOSOCIAL->setText(*r->RAZAO_SOCIAL);
        mostrarParte();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::CONSISTE()
{
    // The checks stop at the first refusal, so the user gets one message at a time and the focus
    // goes to the box it speaks of.
    trap(7, "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        auto recusa = [this](const QString& texto, QWidget* foco) { recusar(texto, TITULO_AVISO, foco); };
        if (TXTDESCRICAO->text().isEmpty()) {
            recusa(QStringLiteral("É Obrigatório a Descrição do PARTN !"), TXTDESCRICAO);
            return;
        }
        // both INT columns
        if (!numeroValido(*this, TXTTCPART, "TAMANHO TOTAL DO PARTNUMBER", regras::colunaInteira()) ||
            !numeroValido(*this, TXTQTICPART, "QTDE DE LETRAS PADRONIZADAS NO INICIO", regras::colunaInteira()))
            return;
        // The number checks above hold for both options, since both texts go into the record
        // either way. What follows is asked only of a rule with validation.
        if (OPTREGRA_SIM->isChecked()) {
            if (TXTTCPART->text().isEmpty()) {
                recusa(QStringLiteral("É Obrigatório INFORMAR O TAMANHO TOTAL DO PARTNUMBER !"), TXTTCPART);
                return;
            }
            // 30 passes, 31 is refused. By now the text is known to be filled and a number, so it
            // can be converted.
            if (texto::numero(TXTTCPART->text()) > Decimal(30)) {
                recusa("O VALOR INFORMADO DO TAMANHO TOTAL DO PARTNUMBER NAO E VALIDO - O MAXIMO PERMITIDO E 30 !",
                       TXTTCPART);
                return;
            }
            // Compared as text: just "0" says that there are no fixed first characters and skips
            // this part. "5" with "ABCDE" passes, "11" is refused, and an empty box passes the
            // limit but still needs TXTICPART filled.
            if (TXTQTICPART->text() != QLatin1String("0")) {
                if (!TXTQTICPART->text().isEmpty() && texto::numero(TXTQTICPART->text()) > Decimal(10)) {
                    recusa(
                        "O VALOR INFORMADO DO CARACTER INICIAL DO PARTNUMBER NAO E VALIDO - O MAXIMO PERMITIDO E 10 !",
                        TXTQTICPART);
                    return;
                }
                if (TXTICPART->text().isEmpty()) {
                    recusa("SE INFORMAR A QTDE INICIAL E OBRIGADO A  INFORMAR O CARATER INICIAL DO PARTNUMBER !",
                           TXTICPART);
                    return;
                }
            }
        }
        // Needed with or without validation. LBLCRS is the proof of a choice, not the text of the
        // list, so a name standing there without a found party is refused.
        const auto crs = plataforma::regras::inteiro(LBLCRS->text());
        if (!crs) {
            recusa(QStringLiteral("POR FAVOR INFORME A RAZÃO SOCIAL"), CMBRAZAOSOCIAL);
            return;
        }
        // Asked on an include only: on a change the lookup would find the very rule being changed
        // and refuse it. No single box is at fault, so no focus is given.
        if (emAcao("INCLUIR") && PARTN_DA_PARTE(*crs))
            recusa(MSG_PARTN_EXISTENTE, nullptr);
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::GRAVAR_SIS_PRODUTO_PARTN()
{
    trap(13, "GRAVAR_SIS_PRODUTO_PARTN", [this] {
        RegraPartn r;
        r.PARTN = TXTDESCRICAO->text();
        r.IDtRS = codigoOuNulo(LBLIDtRS->text());
        // The 0 stands in for a text that is no number, which CONSISTE refuses beforehand.
        r.CRS = plataforma::regras::inteiro(LBLCRS->text()).value_or(0);
        r.validada = OPTREGRA_SIM->isChecked();
        r.TCPART = TXTTCPART->text();
        r.QTICPART = TXTQTICPART->text();
        r.ICPART = TXTICPART->text();
        // A change goes the common way through gravarRegistro. The include is handled here because
        // INCLUIR_PARTN can answer 0, which needs its own message.
        if (!emAcao("INCLUIR")) {
            gravarRegistro(LBLCODIGO, r, INCLUIR_PARTN, ALTERAR_PARTN);
            return;
        }
        // another workstation's rule for the party, saved since the check: the check's refusal
        const long long chave = INCLUIR_PARTN(r);
        if (chave == 0) {
            recusar(MSG_PARTN_EXISTENTE, TITULO_AVISO);
            return;
        }
        // From here on the label names the saved rule. After a refusal it is not reached, so the
        // label keeps the word for a new one.
        LBLCODIGO->setText(QString::number(chave));
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::BtExcluir_Click()
{
    trap(105, "BtExcluir_Click", [this] {
        const int resposta = mensagem("DESEJA REALMENTE EXCLUIR ESTE PARTN ?", SIM_NAO, QStringLiteral("ATENÇÃO !"));
        const auto chave = plataforma::regras::inteiro(LBLCODIGO->text());
        // Key, guard and answer are tested in this order: the guard gets a real key only and runs
        // whatever the user answered. The deletion needs all three.
        if (!chave || !services::VERIFICAR_EXCLUSAO_PARTN(*chave) || resposta != RESP_SIM) return;
        EXCLUIR_PARTN(*chave);
        // Ends the way the cancel button does, so the form does not stay on the deleted rule.
        BTCANCELAR_Click();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::AJUSTAR_GRIDDADOS()
{
    trap(14, "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void ESTOQUE_FRMCADASTRO_PARTN::CARREGAR_GRIDDADOS()
{
    trap(15, "CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDDADOS();
        // Only the typed text is handed over; CMBOPCAO steers whether the search box is shown, not
        // what is searched.
        carregar(*GRIDDADOS, LINHAS_PARTN(TXTPESQUISA->text()));
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::CMBOPCAO_Click()
{
    trap(22, "CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        FRAGRID->hide();
        GRIDDADOS->show();
        TXTPESQUISA->clear();
        if (CMBOPCAO->text() == QLatin1String("TEXTO")) FRAGRID->show();
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::TXTDESCRICAO_KeyPress(int& KeyAscii)
{
    trap(27, "TXTDESCRICAO_KeyPress", [&] {
        // Enter has no effect of its own here, unlike in the two number boxes.
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::TXTICPART_KeyPress(int& KeyAscii)
{
    trap(18, "TXTICPART_KeyPress", [&] {
        // The fixed beginning may mix letters and digits, so the filter for number boxes would be
        // too narrow.
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void ESTOQUE_FRMCADASTRO_PARTN::TXTTCPART_KeyPress(int& KeyAscii)
{
    // Enter leads from the total length to the number of letters, and from there to the fixed
    // characters themselves.
    trap(23, "TXTTCPART_KeyPress", [&] { teclaNumerica(KeyAscii, [this] { SetFocus(TXTQTICPART); }); });
}

void ESTOQUE_FRMCADASTRO_PARTN::TXTQTICPART_KeyPress(int& KeyAscii)
{
    trap(35, "TXTQTICPART_KeyPress", [&] { teclaNumerica(KeyAscii, [this] { SetFocus(TXTICPART); }); });
}

void ESTOQUE_FRMCADASTRO_PARTN::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    // Every typed character is dropped, so the kind stays one of the words CARREGAR_COMBO put in
    // the list, which the party lookups are given as they are.
    trap(31, "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void ESTOQUE_FRMCADASTRO_PARTN::TXTDESCRICAO_LostFocus()
{
    trap(21, "TXTDESCRICAO_LostFocus", [this] {
        // Under ALTERAR the button is already there, so only an include is looked at.
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

}  // namespace registers
