/*
 * Drives a one-window form through two states, "INICIAR" and "JUSTIFICAR", each showing a single
 * tab. The button or the selection list picks the process, and the state then decides which lists
 * are loaded and which controls are shown. Choosing a type and a reason writes their codes into
 * hidden labels, and the check and the save read those labels rather than look the names up again.
 * CONSISTE reports through the global G_VER, which BtConcluir_Click tests before it saves and goes
 * back to the start. Handlers run their work inside trap, which is given a code and a procedure
 * name.
 */
#include "ADM_FRMRH_CENTRAL.h"

#include "codigos.h"

#include "rh_justificativa.h"

#include "services/combos.h"
#include "services/datas.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// The loop at the end of criarControles reads exactly six entries, so a line added or removed here
// needs its limit changed too.
const char* const LINHAS_INFORMACAO[] = {
    "1-PERMITE PREENCHER JUSTIFICATIVA DE ATRAZO", "2-CANAL DE COMUNICAÇÃO COM O DEPARTAMENTO",
    "3-ABERTURA DE CHAMADO PARA ATENDIMENTO",      "4-INFORMAÇOES DO RH",
    "5-CONSULTA DOS PROCESSOS AGENDADOS",          "6-PERMITE CONSULTA DETALHADA ATRAZOS E DEMAIS INFORMAÇOES"};

}  // namespace

ADM_FRMRH_CENTRAL::ADM_FRMRH_CENTRAL() : TelaProcesso(QStringLiteral("ADM_FRMRH_CENTRAL"))
{
    setWindowTitle(QStringLiteral("RH"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls must exist before the tables below are built: those copy the pointer members,
    // which are nullptr until criarControles fills them.
    criarControles();

    using Tela = ADM_FRMRH_CENTRAL;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {BTJUSTIFICATIVA, &Tela::BTJUSTIFICATIVA_Click},
                     {CMBTIPO_JUSTIFICATIVA, &Tela::CMBTIPO_JUSTIFICATIVA_Click},
                     {CMBMOTIVO, &Tela::CMBMOTIVO_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click}});
    processo::ligar(this, &Eventos::LostFocus, {{MSKDT_OJRH, &Tela::MSKDT_OJRH_LostFocus}});
    processo::ligarTeclas(this, {{MSKDT_OJRH, &Tela::MSKDT_OJRH_KeyPress}});
}

// Builds the controls from tables of member address, name, left, top, width, height and caption.
// An entry with nullptr in place of the member keeps no pointer and can be reached by its name, as
// LBLMCENTRAL is further down. A frame has to be created before the controls placed in it, because
// its pointer is passed as their parent.
void ADM_FRMRH_CENTRAL::criarControles()
{
    tabela<Botao>(this, {{&BTJUSTIFICATIVA, "BTJUSTIFICATIVA", 120, 60, 1200, 1000, "Justificativa"},
                         {&BtConcluir, "BtConcluir", 1440, 60, 1000, 1000, "Concluir"},
                         {&BTCANCELAR, "BTCANCELAR", 2520, 60, 1000, 1000, "&Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9720, 60, 1000, 1000, "AJUDA"},
                         {&BTSAIR, "BTSAIR", 10800, 60, 1000, 1000, "&Sair"}});

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 1200, 11655, 1335, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 600, 4935, 315}, {&CMBOPCAO, "CMBOPCAO", 120, 960, 2895, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 5160, 240, 6375, 885}});
    LBLAJUDA->setWordWrap(true);
    // The user can pick from these lists but not type into them, so their text comes from an item
    // or from code.
    for (Combo* c : {CMBSEL, CMBOPCAO}) c->setEditable(false);
    CMBOPCAO->hide();
    ocultos(FRAOPCAO, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11685, 6015);
    // The position in this list is the tab's index. MOSTRAR_OBJETOS shows 0 and 8 by number and
    // the frames below go to pages by number, so a tab inserted in the middle would shift them
    // all.
    TABGERAL->criarAbas({"Justificativa", QStringLiteral("Posição"), QStringLiteral("Liberação"), "Arquivo", "Tab 4",
                         "Tab 5", "Pesquisar", "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    // Width and height shared by the page frames. Controls that span a frame take L - 240, that is
    // 11100, which leaves 120 on each side.
    const int L = 11340, H = 5280;

    // 0: the justification
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAJUSTIFICATIVA, "FRAJUSTIFICATIVA", 120, 120, L, H}});
    tabela<Rotulo>(FRAJUSTIFICATIVA,
                   {{nullptr, "LBLMTIPO", 120, 330, 2400, 285, "TIPO DE JUSTIFICATIVA"},
                    {nullptr, "LBLMMOTIVO", 120, 750, 2400, 285, "MOTIVO"},
                    {nullptr, "LBLMDT_OJRH", 120, 1170, 2400, 285, "DATA DA OCORRÊNCIA"},
                    {nullptr, "LBLMFUNCIONARIO", 6960, 330, 1500, 285, "FUNCIONARIO"},
                    {&LBLCF, "LBLCF", 8520, 330, 900, 285},
                    {&LBLFUNCIONARIO, "LBLFUNCIONARIO", 6960, 630, 4260, 285},
                    {nullptr, "LBLMnJRH", 6960, 1050, 1500, 285, "nJRH"},
                    {&LBLnJRH, "LBLnJRH", 8520, 1050, 1500, 285},
                    {nullptr, "LBLMFC_DT_HR_EM", 6960, 1470, 4260, 285, "EMITIDO POR -DATA E HORA"},
                    {&LBLFC_DT_HR_EM, "LBLFC_DT_HR_EM", 6960, 1770, 4260, 285},
                    {nullptr, "LBLMJUSTIFICATIVA", 120, 3300, 4800, 285, "JUSTIFICATIVA  -maximo de 255 caracters"}});
    tabela<Combo>(FRAJUSTIFICATIVA, {{&CMBTIPO_JUSTIFICATIVA, "CMBTIPO_JUSTIFICATIVA", 2640, 300, 4080, 315},
                                     {&CMBMOTIVO, "CMBMOTIVO", 2640, 720, 4080, 315}});
    tabela<MascaraEdicao>(FRAJUSTIFICATIVA, {{&MSKDT_OJRH, "MSKDT_OJRH", 2640, 1140, 1300, 315}});
    MSKDT_OJRH->setMaskValue(QStringLiteral("##/##/####"));
    // These two labels are the form's memory of the chosen codes: the type in LBLIDtJRH, the
    // reason in LBLMotJRH. CONSISTE checks them and GRAVAR_JUSTIFICATIVA stores them.
    ocultos(FRAJUSTIFICATIVA, {{&LBLIDtJRH, "LBLIDtJRH"}, {&LBLMotJRH, "LBLMotJRH"}});
    tabela<Moldura>(FRAJUSTIFICATIVA, {{&FRACOMPROVANTE, "FRACOMPROVANTE", 120, 2100, L - 240, 1080, "Comprovante "}});
    tabela<Rotulo>(FRACOMPROVANTE,
                   {{nullptr, "LBLMCOMPROVANTE", 120, 330, 4200, 285, "INFORME SE EXISTE COMPROVANTE EM ANEXO "},
                    {nullptr, "LBLMANEXO", 120, 690, L - 600, 285,
                     "SE TIVER DOCUMENTO EM ANEXO-INFORME AO  SISTEMA E ENTREGUE O DOCUMENTO AO RH"}});
    tabela<Combo>(FRACOMPROVANTE, {{&CMBCOMPROVANTE, "CMBCOMPROVANTE", 4440, 300, 1500, 315}});
    tabela<CaixaTextoMultilinha>(FRAJUSTIFICATIVA, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 120, 3600, L - 240, 1500}});
    TXTJUSTIFICATIVA->setLimiteDigitacao(LIMITE_JUSTIFICATIVA);
    // a pasted text is held to what the column takes, as typing is
    TXTJUSTIFICATIVA->Change = [this] {
        // The text is rewritten only when it is too long. Should setTextValue raise Change again,
        // the second pass finds the length within the limit and stops.
        if (TXTJUSTIFICATIVA->text().size() > LIMITE_JUSTIFICATIVA)
            TXTJUSTIFICATIVA->setTextValue(TXTJUSTIFICATIVA->text().left(LIMITE_JUSTIFICATIVA));
    };
    for (Combo* c : {CMBTIPO_JUSTIFICATIVA, CMBMOTIVO, CMBCOMPROVANTE}) c->setEditable(false);

    // 1 to 7: frames nothing offers
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAPOSICAO, "FRAPOSICAO", 120, 120, L, H}});
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRALIBERACAO, "FRALIBERACAO", 120, 120, L, H}});
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAARQUIVO, "FRAARQUIVO", 120, 120, L, H}});
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 120, 120, L, H}});

    // 8: the start page
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 120, 120, L, H}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMCENTRAL", 240, 360, 6000, 375, "CENTRAL DE RH"}});
    controleComo<Rotulo>("LBLMCENTRAL")->setFontBold(true);
    // Creates LBLINFORMACAO1 to LBLINFORMACAO6, 420 apart, with the first at 960 and the last at
    // 3060.
    for (int i = 0; i < 6; ++i) {
        Rotulo* r = criar<Rotulo>("LBLINFORMACAO" + QString::number(i + 1), 480, 960 + i * 420, 10000, 285, FRADADOS);
        r->setText(QString::fromUtf8(LINHAS_INFORMACAO[i]));
    }
}

void ADM_FRMRH_CENTRAL::Form_Load()
{
    trap("A-0208-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("CENTRAL ATENDIMENTO RH"));
        irPara("INICIAR");
    });
}

// Turns a lower-case letter into its capital before the control gets it: "a" (97) becomes 65 and
// "ç" (231) becomes 199. Other keys pass unchanged, and the test above 0 leaves out a key that was
// already cancelled.
void ADM_FRMRH_CENTRAL::Form_KeyPress(int& KeyAscii)
{
    const QChar c(KeyAscii);
    if (KeyAscii > 0 && c.isLower()) KeyAscii = c.toUpper().unicode();
}

void ADM_FRMRH_CENTRAL::INICIAR_TELA()
{
    trap("A-0208-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

// Empties just the free text. The hidden codes and the receipt list are reset in CARREGAR_COMBO,
// and the employee and stamp labels are rewritten by MOSTRAR_OBJETOS.
void ADM_FRMRH_CENTRAL::LIMPAR_CAMPOS()
{
    trap("A-0208-00003", "LIMPAR_CAMPOS", [this] { TXTJUSTIFICATIVA->clear(); });
}

void ADM_FRMRH_CENTRAL::IDENTIFICAR_FORMULARIO()
{
    trap("A-0208-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_RH_CENTRAL.valor()); });
}

// Loads the lists for a new justification; in any other state it returns at once and leaves them
// as they are. The reason list is not loaded here because it depends on the type, so
// CMBTIPO_JUSTIFICATIVA_Click fills it.
void ADM_FRMRH_CENTRAL::CARREGAR_COMBO()
{
    trap("A-0208-00004", "CARREGAR_COMBO", [this] {
        if (!emAcao("JUSTIFICAR")) return;
        services::CARREGAR_COMBO_TABELA(*CMBTIPO_JUSTIFICATIVA, "rh_justificativa_idtipo", "TIPO_JUSTIFICATIVA");
        // the type list is chosen afresh: no code of an earlier justification stays behind it
        LBLIDtJRH->clear();
        LBLMotJRH->clear();
        CMBCOMPROVANTE->Clear();
        CMBCOMPROVANTE->AddItem(QStringLiteral("SIM"));
        CMBCOMPROVANTE->AddItem(QStringLiteral("NÃO"));
        CMBCOMPROVANTE->setListIndex(-1);  // the user says it
    });
}

// Hides the three buttons that depend on the state, then shows those the state needs. BtConcluir
// stays hidden in both branches: it appears when a type is chosen, so there is nothing to conclude
// before that.
void ADM_FRMRH_CENTRAL::MOSTRAR_BOTOES()
{
    trap("A-0208-00005", "MOSTRAR_BOTOES ", [this] {
        for (Botao* b : {BTCANCELAR, BtConcluir, BTJUSTIFICATIVA}) b->hide();
        if (emAcao("INICIAR")) {
            BTSAIR->show();
            BTJUSTIFICATIVA->show();
        } else {
            BTCANCELAR->show();
            BTSAIR->show();
        }
    });
}

// Goes through every tab and leaves visible the one whose index equals aba, then brings it to the
// front. With 8, tabs 0 to 7 are hidden.
void ADM_FRMRH_CENTRAL::mostrarSoAba(int aba)
{
    for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, i == aba);
    TABGERAL->setTab(aba);
}

// Works by hiding first and showing afterwards. FRAOPCAO and LBLAJUDA are in the list handed to
// recolherAbas although both states use them, so each branch has to show them again; a new state
// needs its own branch that does the same.
void ADM_FRMRH_CENTRAL::MOSTRAR_OBJETOS()
{
    trap("A-0208-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // the tabs a state does not offer are hidden
        recolherAbas(TABGERAL, {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAJUSTIFICATIVA, FRAPOSICAO, FRALIBERACAO, FRARESULTADO,
                                FRADADOS});
        if (emAcao("INICIAR")) {
            FRAOPCAO->setTitle(QStringLiteral("SELECIONE A OPÇÃO"));
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            FRADADOS->show();
            mostrarSoAba(8);
        } else if (emAcao("JUSTIFICAR")) {
            // Date and time of the stamp come from one reading, so they belong together. It is for
            // display: GRAVAR_JUSTIFICATIVA takes a new reading, and the stored time is therefore
            // that of the save, not of the opening.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS DA JUSTIFICATIVA"));
            LBLAJUDA->show();
            FRAJUSTIFICATIVA->show();
            // Stands in the number's place until GRAVAR_JUSTIFICATIVA writes the new number there.
            LBLnJRH->setText(QStringLiteral("Novo"));
            LBLFC_DT_HR_EM->setText(core::SESSAO().USUARIO + " - " + momento.dataTexto() + " - " + momento.horaTexto());
            // the user's employee; a user without one shows none (never the one shown before)
            const auto f = BUSCAR_FUNCIONARIO_USUARIO(core::SESSAO().cus());
            LBLCF->setText(f ? f->CRS : QString());
            LBLFUNCIONARIO->setText(f ? f->RAZAO_SOCIAL : QString());
            mostrarSoAba(0);
        }
    });
}

// Does nothing: the values a new justification starts with are written by MOSTRAR_OBJETOS.
void ADM_FRMRH_CENTRAL::MOSTRAR_DADOS()
{
    trap("A-0208-00012", "MOSTRAR_DADOS", [] {});
}

// Pairs the process code with the action word it leads to. A further process needs its pair here
// and a branch for its word in CARREGAR_COMBO, MOSTRAR_OBJETOS and CONSISTE.
void ADM_FRMRH_CENTRAL::CMBSEL_Click()
{
    trap("A-0208-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_JUSTIFICATIVA_ATRASO, "JUSTIFICAR"}}); });
}

void ADM_FRMRH_CENTRAL::CMBOPCAO_Click()
{
    trap("A-0208-00010", "CmbOpcao_Click", [] {});
}

// Shortcut for picking the process in the list: it writes the process's selection text into CMBSEL
// and calls the list's own handler, so the button and the list follow the same path.
void ADM_FRMRH_CENTRAL::BTJUSTIFICATIVA_Click()
{
    trap("D-0157-00100", "BTGARANTIA_Click", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_JUSTIFICATIVA_ATRASO.valor()));
        CMBSEL_Click();
    });
}

void ADM_FRMRH_CENTRAL::CMBTIPO_JUSTIFICATIVA_Click()
{
    trap("D-0144-00596", "CMBNOME_SETOR_Click", [this] {
        // An empty list text means no type is chosen, so the codes and the reason list stay
        // untouched.
        if (CMBTIPO_JUSTIFICATIVA->text().isEmpty()) return;
        TXTJUSTIFICATIVA->clear();
        // The branch for "OUTROS" below disables the reason list; without this line it would stay
        // disabled when the user changes to another type. The reason code is cleared as well,
        // since it belonged to the earlier type.
        CMBMOTIVO->setEnabled(true);
        LBLMotJRH->clear();
        const long long tipo = core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_JUSTIFICATIVA, "rh_justificativa_idtipo",
                                                             "TIPO_JUSTIFICATIVA", "IDtJRH");
        // Must come before the reasons are loaded: the filter reads the type code from this label,
        // not from the variable.
        LBLIDtJRH->setText(QString::number(tipo));
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBMOTIVO, "rh_justificativa_motivo", "MOTIVO_JUSTIFICATIVA", "IDtJRH",
                                               *LBLIDtJRH);
        if (tipo == TIPO_JUSTIFICATIVA_OUTROS.valor()) {
            // the reason is fixed, and so is its code: that of "OUTROS" under this type
            TXTJUSTIFICATIVA->clear();
            // Written after the list has been loaded for this type, so the load cannot replace it.
            // If no code is found, the result 0 leaves LBLMotJRH empty instead of showing "0".
            CMBMOTIVO->setTextValue(MOTIVO_OUTROS);
            const long long motivo = BUSCAR_MOTIVO_JUSTIFICATIVA(tipo, MOTIVO_OUTROS);
            LBLMotJRH->setText(motivo ? QString::number(motivo) : QString());
            CMBMOTIVO->setEnabled(false);
        }
        BtConcluir->show();
        SetFocus(MSKDT_OJRH);
    });
}

// Finds the code by type and name together, so the type must have been chosen first; a type label
// without a number counts as 0. The reason's name then replaces whatever was in the text box, as a
// first wording the user can change.
void ADM_FRMRH_CENTRAL::CMBMOTIVO_Click()
{
    trap("D-0157-00100", "BTGARANTIA_Click", [this] {
        if (CMBMOTIVO->text().isEmpty()) return;
        // the reason of that name under the type chosen
        const long long motivo =
            BUSCAR_MOTIVO_JUSTIFICATIVA(regras::inteiro(LBLIDtJRH->text()).value_or(0), CMBMOTIVO->text());
        LBLMotJRH->setText(motivo ? QString::number(motivo) : QString());
        TXTJUSTIFICATIVA->setTextValue(CMBMOTIVO->text());
    });
}

// Lets digits and backspace (8) through and cancels every other key by setting it to 0. Enter (13)
// is cancelled too, after moving the focus to the receipt list.
void ADM_FRMRH_CENTRAL::MSKDT_OJRH_KeyPress(int& KeyAscii)
{
    trap("F-0248-05010", "MSKDT_OJRH_KeyPress ", [this, &KeyAscii] {
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii == 13) SetFocus(CMBCOMPROVANTE);
        KeyAscii = 0;
    });
}

void ADM_FRMRH_CENTRAL::MSKDT_OJRH_LostFocus()
{
    trap("F-0248-05011", "MSKDT_OJRH_LostFocus", [this] {
        // An untouched date may be left without a message, so the user can move freely between
        // fields; CONSISTE asks for it at the end.
        if (MSKDT_OJRH->text() == MSKDT_OJRH->textoVazio()) return;
        if (services::VALIDAR_DATA_NAO_FUTURA(MSKDT_OJRH->text())) return;
        // back to the empty mask, typing starting again at its first position
        MSKDT_OJRH->setTextValue(MSKDT_OJRH->textoVazio());
        MSKDT_OJRH->setCursorPosition(0);
    });
}

// Checks type, date and reason in that order and stops at the first that fails, leading the user
// to that field. The answer is left in G_VER: "VER" means do not save, empty means go on. It is
// cleared first, so a failure from an earlier attempt does not block a corrected form.
void ADM_FRMRH_CENTRAL::CONSISTE()
{
    trap("A-0208-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (!emAcao("JUSTIFICAR")) return;
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTIPO_JUSTIFICATIVA, *LBLIDtJRH,
                                                      QStringLiteral("Tipo de Justificativa"))) {
            G_VER = QStringLiteral("VER");
            CMBTIPO_JUSTIFICATIVA->setEnabled(true);
            setTabIndex(CMBTIPO_JUSTIFICATIVA, 0);
            TABGERAL->setTab(0);
            return;
        }
        if (!services::AVISAR_DATA_OBRIGATORIA(*MSKDT_OJRH, QStringLiteral("Data da Ocorrencia"))) {
            G_VER = QStringLiteral("VER");
            SetFocus(MSKDT_OJRH);
            return;
        }
        if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMOTIVO, *LBLMotJRH,
                                                      QStringLiteral("Motivo da Justificativa"))) {
            G_VER = QStringLiteral("VER");
            // The list may have been disabled by the type "OUTROS"; it is enabled so that the user
            // can supply the missing reason.
            CMBMOTIVO->setEnabled(true);
            setTabIndex(CMBMOTIVO, 0);
            TABGERAL->setTab(0);
        }
    });
}

// Copies the fields and the hidden codes into a record, adds the session's user and the current
// moment, and shows the number returned. It has no trap of its own: an error leaves through
// BtConcluir_Click, which then skips the return to the start. CONSISTE must have passed, since
// nothing is checked here.
void ADM_FRMRH_CENTRAL::GRAVAR_JUSTIFICATIVA()
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    Justificativa j;
    j.IDtJRH = LBLIDtJRH->text();
    j.MotJRH = LBLMotJRH->text();
    j.DT_OJRH = MSKDT_OJRH->text();
    j.COMPROVANTE = CMBCOMPROVANTE->text();
    j.JUSTIFICATIVA = TXTJUSTIFICATIVA->text();
    j.CF = LBLCF->text();
    j.CUS = core::SESSAO().cus();
    j.DT_EM = momento.data;
    j.HR_EM = momento.hora;
    // The desk:: prefix is needed: inside the class the plain name means this method, which takes
    // no argument.
    LBLnJRH->setText(QString::number(desk::GRAVAR_JUSTIFICATIVA(j)));
}

void ADM_FRMRH_CENTRAL::BtConcluir_Click()
{
    trap("A-0208-00103", "BTSALVAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_JUSTIFICATIVA();
        irPara("INICIAR");
    });
}

// Kept from the screen's design; no control calls it.
void ADM_FRMRH_CENTRAL::BtAlterar_Click()
{
    trap("A-0208-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

// Goes back to the start without saving and without asking.
void ADM_FRMRH_CENTRAL::BTCANCELAR_Click()
{
    trap("A-0208-00101", "BTCANCELAR_Click ", [this] { irPara("INICIAR"); });
}

void ADM_FRMRH_CENTRAL::BTSAIR_Click()
{
    trap("A-0208-00102", "BTSAIR_Click", [this] { Unload(); });
}

void ADM_FRMRH_CENTRAL::BTAJUDA_Click()
{
    trap("A-0208-00100", "BTAJUDA_Click ", [] { plataforma::ui::avisarNaoDisponivel(); });
}

}  // namespace desk
