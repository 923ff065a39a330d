/*
 * Builds a launcher screen whose buttons and pop-up menu entries open other screens modally. One
 * table ties most controls to the screen they open: criarControles wires them from it, and a click
 * goes through abrir, which may set the global context before showing the screen. The state of the
 * launcher is a text in the hidden label LBLPROCESSO; handlers write INICIAR or ALTERAR there and
 * then call INICIAR_TELA. MOSTRAR_BOTOES and MOSTRAR_OBJETOS hide their controls first and bring
 * back those of the current state.
 */
#include "KORVANTE_FRMGERENCIADOR.h"

#include "platform/controle_grade.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/grades.h"

#include <tuple>

using namespace plataforma::ui;

namespace reports {

namespace {

using services::grade::SEM_ALINHAMENTO;

// The result grid: laid out, never filled.
constexpr services::grade::Coluna COLUNAS[] = {{"NR OS", 1000, 4},
                                               {"CLIENTE", 5500, 1},
                                               {"PRODUTO", 4000, 4},
                                               {"SERIE/MATRICULA", 1600, 4},
                                               {"DT.ENTRADA", 1600, 4},
                                               {"CONTA", 800, 4},
                                               {"TÉCNICO", 4000, SEM_ALINHAMENTO},
                                               {"NF ENTR.", 1000, SEM_ALINHAMENTO},
                                               {"SITPLACA", 900, 4},
                                               {"SIT REG", 780, 4},
                                               {"TEMPO", 700, 4}};  // "SIT REG" widened to show its whole title

// What each button and menu entry opens: its trap, the context it stores (none: nullptr) and the
// screen it shows modally.
struct Abertura {
    // The object name of the control, compared byte for byte as UTF-8. It has to be spelled,
    // accents included, exactly as in the button rows or in MENU, or the control is left without
    // its action.
    const char* controle;
    // Also decides who wires the entry: those with a caption are bound in the button loop of
    // criarControles, the others in the menu loop.
    const char* legenda;  // nullptr: a menu entry
    // This and the procedure name below are handed to trap as they stand, so an error is reported
    // under the control clicked and not under the shared routine abrir.
    const char* codigo;
    const char* procedimento;
    // A null context leaves G_CONTEXTO as the previous action set it; it does not clear it.
    const char* contexto;
    // Looked up by name in the registry at the moment of the click, so the name must match the one
    // the screen is registered under.
    const char* tela;
};

// Several entries open the same screen and differ only in context: KORVANTE_FRMCSTRELEST is
// reached with ESTATISTICA, RELATORIO SERVICO, RELATORIO TECNICO and others. An entry with a
// caption needs a button of that name in criarControles. The table lives as long as the program,
// which the click handlers rely on when they keep references or pointers to its entries.
constexpr Abertura ABERTURAS[] = {
    {"BTESTATISTICA", "Estatisca Serviço", "K-0312-00006", "BTESTATISTICA_Click", "ESTATISTICA",
     "KORVANTE_FRMCSTRELEST"},
    {"BTRELSERVICO", "Re&latorios Servico", "K-0312-00011", "BTRELSERVICO_Click", "RELATORIO SERVICO",
     "KORVANTE_FRMCSTRELEST"},
    {"BTRELTEC", "Relatorios Tecnico ", "K-0312-00012", "BTRELTEC_Click", "RELATORIO TECNICO", "KORVANTE_FRMCSTRELEST"},
    {"BTRELATORIOPECA", "Relatorios Peça Serv", "K-0312-00002", "BTRELATORIOPECA_Click", "RELATORIO PECA SERVICO",
     "KORVANTE_FRMCSTRELEST"},
    {"BTRELATORIOSERV", "Relatorios &Derec", "K-0312-00035", "BTRELATORIOSERV_Click", nullptr, "DEREC_FRMRELATORIOS"},
    {"BTCSTSERVIÇO", "C&onsultar Serviços", "K-0312-00036", "BTCSTSERVIÇO_Click ", "CONSULTAR SERVICO",
     "KORVANTE_FRMCSTRELEST"},
    {"BTSOLCPRA", "&Solicitação de Compra", "K-0312-00003", "BTSOLCPRA_Click", "SUPERVISOR TECNICO",
     "COMPRA_FRMSOLICITACOMPRA"},
    {"BTPOSICAOOS", "Posição OS", "K-0312-00037", "BTPOSICAOOS_Click", nullptr, "KORVANTE_FRMPOSICAOOS"},
    {"BTAJUDA", "AJUDA", "K-0312-00100", "BTAJUDA_Click", nullptr, "SIS_FRMAJUDA"},
    {"MNU_CMESERVIÇO_ESTORNAR", nullptr, "K-0312-00025", "MNU_CMESERVIÇO_ESTORNAR_Click", "ESTORNAR",
     "KORVANTE_FRMCMER_SERVICO"},
    {"MNU_CMESERVIÇO_MANUTENÇÃO", nullptr, "K-0312-00027", "MNU_CMESERVIÇO_MANUTENÇÃO_Click", "MANUTENÇÃO",
     "KORVANTE_FRMCMER_SERVICO"},
    {"MNU_CMESERVIÇO_REIMPRESSAO", nullptr, "K-0312-00029", "MNU_CMESERVIÇO_REIMPRESSAO_Click", "REIMPRESSÃO",
     "KORVANTE_FRMCMER_SERVICO"},
    {"MNU_CMESERVIÇO_CONTRATO", nullptr, "K-0312-00023", "MNU_CMESERVIÇO_CONTRATO_Click", nullptr,
     "KORVANTE_FRMCONTRATO"},
    {"MNU_CMESERVIÇO_GESTOR", nullptr, "K-0312-00026", "MNU_CMESERVIÇO_GESTOR_Click", "GESTOR SERVIÇO",
     "KORVANTE_FRMGESTAOCOMERCIAL"},
};

// Searches the table from the top and returns the entry itself, not a copy. A name without an
// entry, such as BTSAIR, gives nullptr, which callers must test. The name is only compared and not
// kept, so a temporary buffer will do as the argument.
const Abertura* abertura(const char* controle)
{
    for (const Abertura& a : ABERTURAS)
        if (qstrcmp(a.controle, controle) == 0) return &a;
    return nullptr;
}

// The entries of the pop-up menu, in order.
constexpr std::pair<const char*, const char*> MENU[] = {{"MNU_CMESERVIÇO_ESTORNAR", "ESTORNAR"},
                                                        {"MNU_CMESERVIÇO_MANUTENÇÃO", "MANUTENÇÃO"},
                                                        {"MNU_CMESERVIÇO_REIMPRESSAO", "REIMPRESSÃO"},
                                                        {"MNU_CMESERVIÇO_CONTRATO", "CONTRATO"},
                                                        {"MNU_CMESERVIÇO_EMPRESTIMOREP", "EMPRESTIMO P/REPARO"},
                                                        {"MNU_CMESERVIÇO_PAMC", "PAMC"},
                                                        {"MNU_CMESERVIÇO_GESTOR", "GESTOR DE SERVIÇO"}};

// The buttons MOSTRAR_BOTOES hides (BTAJUDA and BTRELATORIOSERV keep their design visibility).
constexpr const char* OCULTADOS[] = {"BTCANCELAR", "BtConcluir",      "BTSAIR",        "BtSalvar",
                                     "BtAlterar",  "BTCONFIRMAR",     "BtImp",         "BTRELSERVICO",
                                     "BTRELTEC",   "BTLIBERAR",       "BTESTATISTICA", "BTCANCELARINSPEÇÃO",
                                     "BTSOLCPRA",  "BTRELATORIOPECA", "BTCSTSERVIÇO",  "BTPOSICAOOS"};
// The buttons brought back in the INICIAR state. Each of them is also in OCULTADOS, which is what
// makes them disappear again when the state changes; a button added here alone would stay visible
// in the ALTERAR state.
constexpr const char* DO_INICIO[] = {"BTCANCELAR",      "BTCSTSERVIÇO",  "BTSAIR",    "BTRELSERVICO", "BTRELTEC",
                                     "BTRELATORIOPECA", "BTESTATISTICA", "BTSOLCPRA", "BTPOSICAOOS"};

}  // namespace

// Only creates the window and its controls. The starting state and the global form name are set
// later, in Form_Load.
KORVANTE_FRMGERENCIADOR::KORVANTE_FRMGERENCIADOR() : TelaProcesso(QStringLiteral("KORVANTE_FRMGERENCIADOR"))
{
    setWindowTitle(QStringLiteral("GERENCIADOR GERAL DE SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    criarControles();
}

// The order matters here: buttons are created and stored before their clicks are wired, each frame
// before the controls inside it, and the pop-up menu before its entries.
void KORVANTE_FRMGERENCIADOR::criarControles()
{
    // the row of picture buttons along the top edge, in the order the supervisor reads them
    for (Botao* b : filaDeBotoes(nullptr, {120, 60, 1000, 1000, 1060},
                                 {{nullptr, "BTESTATISTICA", nullptr},
                                  {nullptr, "BTRELSERVICO", nullptr},
                                  {nullptr, "BTRELTEC", nullptr},
                                  {nullptr, "BTRELATORIOPECA", nullptr},
                                  {nullptr, "BTRELATORIOSERV", nullptr},
                                  {nullptr, "BTCSTSERVIÇO", nullptr},
                                  {nullptr, "BTSOLCPRA", nullptr},
                                  {nullptr, "BTPOSICAOOS", nullptr},
                                  {nullptr, "BTAJUDA", nullptr},
                                  {nullptr, "BTCANCELAR", "&Cancelar"},
                                  {nullptr, "BTSAIR", "Sa&ir"}})) {
        // a button that opens a screen carries that screen's caption
        if (const Abertura* a = abertura(b->objectName().toUtf8().constData()))
            b->setText(QString::fromUtf8(a->legenda));
        // Stored under the object name, accents included. The wiring below looks buttons up with
        // this key.
        botoes[b->objectName()] = b;
    }
    // the buttons no state of the launcher shows but "ALTERAR" (&Salvar), kept over the grid
    for (Botao* b : filaDeBotoes(nullptr, {120, 8280, 1560, 480, 1620},
                                 {{nullptr, "BtSalvar", "&Salvar"},
                                  {nullptr, "BtAlterar", "&Alterar"},
                                  {nullptr, "BtImp", "Imprimir"},
                                  {nullptr, "BTLIBERAR", "LIBERAR"},
                                  {nullptr, "BtConcluir", "Conclui&r"},
                                  {nullptr, "BTCONFIRMAR", "Confirmar"},
                                  {nullptr, "BTCANCELARINSPEÇÃO", "Cancelar Inspeção"}})) {
        // Hidden from the start, so the row does not show over the grid before MOSTRAR_BOTOES has
        // run for the first time.
        b->hide();
        botoes[b->objectName()] = b;
    }
    // The handler captures a reference to the table entry and not to a loop copy, so it stays
    // valid after the loop ends. Changing the loop to iterate by value would leave it dangling.
    // The at lookup does not create a missing button: a caption without a matching button fails
    // here, while the screen is being built.
    for (const Abertura& a : ABERTURAS)
        if (a.legenda)
            botoes.at(QString::fromUtf8(a.controle))->Click = [this, &a] {
                abrir(a.codigo, a.procedimento, a.contexto, a.tela);
            };
    // These buttons act on the launcher itself and open no screen, so they have no entry in the
    // table and are wired by hand.
    botao("BTCANCELAR")->Click = [this] { BTCANCELAR_Click(); };
    botao("BTSAIR")->Click = [this] { BTSAIR_Click(); };
    botao("BtSalvar")->Click = [this] { BtSalvar_Click(); };
    botao("BTLIBERAR")->Click = [this] { BTLIBERAR_Click(); };
    botao("BtAlterar")->Click = [this] { BtAlterar_Click(); };
    botao("BtImp")->Click = [this] { BtImp_Click(); };

    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 1140, 11760, 1020);
    FRAOPCAO->setTitle(QStringLiteral("SELECIONE A OPÇÃO"));
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 315, FRAOPCAO);
    // Not editable, so the text can only be one of the entries listed.
    CMBSEL->setEditable(false);
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    // Occupies the same place as the help line LBLAJUDA, at 4440, 300. It starts hidden so that
    // the two do not overlap.
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 2400, 315, FRAOPCAO);
    CMBOPCAO->setEditable(false);
    CMBOPCAO->hide();
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 4440, 300, 3840, 600, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // the number's frame is wider than the design gives it, so that its options and caption stand
    // whole; the help line beside it gives up the room
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 8340, 180, 3300, 780, FRAOPCAO);
    // The whole frame starts hidden, and with it the options, the caption and the number box,
    // since they are its children.
    FRACONTROLE->hide();
    OPTOS = criar<Opcao>("OPTOS", 60, 180, 540, 255, FRACONTROLE);
    OPTOS->setText("OS");
    OPTSERIE = criar<Opcao>("OPTSERIE", 640, 180, 1100, 255, FRACONTROLE);
    OPTSERIE->setText("NR.SERIE");
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    OPTCTRLI = criar<Opcao>("OPTCTRLI", 1780, 180, 1500, 255, FRACONTROLE);
    OPTCTRLI->setText("CTRL INTERNO");
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 60, 460, 1680, 255, FRACONTROLE);
    LBLMOSTRAOS->setText(QString::fromUtf8("ORDEN DE SERVIÇO"));
    // One number packs three byte values, the lowest first: 192, 255 and 255 give 16777152.
    // OPTSERIE_Click sets the same colour, while OPTCTRLI_Click uses 192 for the highest byte as
    // well, which gives 12648384.
    LBLMOSTRAOS->setBackColor(192 + 255 * 256LL + 255 * 65536LL);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 1800, 460, 1200, 285, FRACONTROLE);
    // These labels hold working values as text and are not meant to be seen. The call receives the
    // addresses of the members so that it can fill them in; they must not be used before this
    // point, and Form_Load writes to LBLPROCESSO.
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2280, 11760, 5880);
    // The order fixes the page numbers 0, 1 and 2 used for the frames below and again in
    // MOSTRAR_OBJETOS. A tab inserted in between would shift both.
    TABGERAL->criarAbas({"Pesquisa", "+Detalhes", "Resultado"});
    FRAPESQUISA_FISCAL = criar<Moldura>("FRAPESQUISA_FISCAL", 60, 60, 11520, 5340, TABGERAL->pagina(0));
    FRAFILTRAR = criar<Moldura>("FRAFILTRAR", 60, 60, 11520, 5340, TABGERAL->pagina(1));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 5340, TABGERAL->pagina(2));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 4980, FRARESULTADO);

    // Kept in a member because Form_MouseUp opens it on demand; the entries below need it as their
    // parent.
    MNU_CMESERVICO = menuSuspenso(QStringLiteral("MNU_CMESERVIÇO"), QStringLiteral("CENTRALMANUTENÇÃOSERVIÇO"));
    // Creates the entries in the order of MENU. Those found in the table open a screen; the lookup
    // gives nullptr for EMPRESTIMOREP and PAMC, which get their own handlers after the loop.
    for (const auto& [nome, legenda] : MENU) {
        ItemMenu* item = menu(QString::fromUtf8(nome), QString::fromUtf8(legenda), MNU_CMESERVICO);
        if (const Abertura* a = abertura(nome))
            item->Click = [this, a] { abrir(a->codigo, a->procedimento, a->contexto, a->tela); };
    }
    controleComo<ItemMenu>(QStringLiteral("MNU_CMESERVIÇO_EMPRESTIMOREP"))->Click = [this] {
        MNU_CMESERVICO_EMPRESTIMOREP_Click();
    };
    controleComo<ItemMenu>(QStringLiteral("MNU_CMESERVIÇO_PAMC"))->Click = [this] { MNU_CMESERVICO_PAMC_Click(); };
}

// The common path of the buttons and menu entries taken from the table. Each call runs under the
// trap code and procedure name of the control that was clicked.
void KORVANTE_FRMGERENCIADOR::abrir(const char* codigo, const char* procedimento, const char* contexto,
                                    const char* nome)
{
    trap(codigo, procedimento, [contexto, nome] {
        // Set before the screen is shown, because Show(true) is modal: a later assignment would
        // run only after the user had closed the screen. The value is not put back afterwards.
        if (contexto) G_CONTEXTO = QString::fromUtf8(contexto);
        Registro::telaPorNome(QString::fromUtf8(nome)).Show(true);
    });
}

// Writes the state before calling INICIAR_TELA, the same order as in the cancel and alter
// handlers; the other way round the screen would be prepared for the state before.
void KORVANTE_FRMGERENCIADOR::Form_Load()
{
    trap("K-0312-00000", "Form_Load ", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QString::fromUtf8("GERENCIADOR SERVIÇO");
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

// The single way to redraw the launcher after a change of state or of the chosen process; the
// load, selection, alter and cancel handlers all end here.
void KORVANTE_FRMGERENCIADOR::INICIAR_TELA()
{
    trap("K-0312-00002", "INICIAR_TELA ", [this] { prepararTela(); });
}

void KORVANTE_FRMGERENCIADOR::LIMPAR_CAMPOS()
{
    trap("K-0312-00003", "INICIAR_TELA ", [this] { TXTNUMERO->setText(QString()); });
}

void KORVANTE_FRMGERENCIADOR::IDENTIFICAR_FORMULARIO()
{
    trap("K-0312-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(312); });
}

void KORVANTE_FRMGERENCIADOR::CARREGAR_COMBO()
{
    trap("K-0312-00004", "CARREGAR_COMBO ", [] {});
}

void KORVANTE_FRMGERENCIADOR::MOSTRAR_DADOS()
{
    trap("K-0312-00012", "MOSTRAR_DADOS", [] {});
}

void KORVANTE_FRMGERENCIADOR::MOSTRAR_BOTOES()
{
    // Hides first and shows afterwards, so the outcome depends on the current state alone and not
    // on the one before. In ALTERAR only BTCANCELAR and BtSalvar come back from the list; in a
    // state other than the two, none of the listed buttons does.
    trap("K-0312-00005", "MOSTRAR_BOTOES ", [this] {
        for (const char* nome : OCULTADOS) botao(nome)->hide();
        if (emAcao("INICIAR")) {
            for (const char* nome : DO_INICIO) botao(nome)->show();
        } else if (emAcao("ALTERAR")) {
            botao("BTCANCELAR")->show();
            botao("BtSalvar")->show();
        }
    });
}

void KORVANTE_FRMGERENCIADOR::MOSTRAR_OBJETOS()
{
    // Starts from everything hidden and rebuilds only for INICIAR. The buttons are settled first,
    // since they are needed in both states.
    trap("K-0312-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACONTROLE, TABGERAL})
            w->hide();
        const std::pair<int, Moldura*> abas[] = {{0, FRAPESQUISA_FISCAL}, {1, FRAFILTRAR}, {2, FRARESULTADO}};
        // The tab and the frame on its page are hidden separately, so both have to be shown again
        // for a page to appear, as is done for the result page below.
        for (const auto& [aba, moldura] : abas) {
            TABGERAL->setTabVisible(aba, false);
            moldura->hide();
        }
        // In ALTERAR and other states the routine stops here: the option frame and the tabs stay
        // hidden and only the buttons remain.
        if (!emAcao("INICIAR")) return;
        FRAOPCAO->show();
        LBLAJUDA->setText(QString::fromUtf8("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        TABGERAL->show();
        // Only the result page is offered. It is made visible before it is selected in the last
        // step, so the selection falls on a page that can be seen.
        TABGERAL->setTabVisible(2, true);
        FRARESULTADO->show();
        AJUSTAR_GRIDDADOS();
        TABGERAL->setTab(2);
    });
}

// Rebuilds the headings from COLUNAS and nothing more. MOSTRAR_OBJETOS calls it on each return to
// INICIAR.
void KORVANTE_FRMGERENCIADOR::AJUSTAR_GRIDDADOS()
{
    trap("K-0312-00022", "AJUSTAR_GRIDDADOS", [this] { services::grade::refazerCabecalhos(*GRIDDADOS, COLUNAS); });
}

// Clears the global answer that BtSalvar_Click and BTLIBERAR_Click test straight afterwards, so a
// VER left there by another screen cannot hold them back.
void KORVANTE_FRMGERENCIADOR::CONSISTE()
{
    trap("K-0312-00007", "CONSISTE", [] { G_VER = QString(); });
}

void KORVANTE_FRMGERENCIADOR::IMPRESSAO()
{
    trap("K-0312-00034", "IMPRESSAO", [] {});
}

// Button 2 is the right mouse button; the other buttons and the position are ignored.
void KORVANTE_FRMGERENCIADOR::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_CMESERVICO);
}

void KORVANTE_FRMGERENCIADOR::CMBSEL_Click()
{
    // The screen is prepared again only if the choice was taken; otherwise it stays as it is.
    trap("K-0312-00009", "CMBSEL_Click", [this] {
        if (guardarProcessoEscolhido()) INICIAR_TELA();
    });
}

void KORVANTE_FRMGERENCIADOR::CMBOPCAO_Click()
{
    trap("K-0312-00015", "CMBOPCAO_Click ", [this] {
        // Locks the box once an option is chosen, so the choice cannot be changed by a second
        // click. An empty choice leaves it open.
        if (!CMBOPCAO->text().isEmpty()) CMBOPCAO->setEnabled(false);
    });
}

void KORVANTE_FRMGERENCIADOR::OPTCTRLI_Click()
{
    // Switches the number box to the internal control number. What was typed is discarded, because
    // it belonged to another kind of number, and the cursor goes to the box ready for the new one.
    trap("K-0312-00030", "OPTCTRLI_Click", [this] {
        LBLMOSTRAOS->setText("CONTROLE INTERNO");
        LBLMOSTRAOS->setBackColor(192 + 255 * 256LL + 192 * 65536LL);
        TXTNUMERO->setText(QString());
        SetFocus(TXTNUMERO);
    });
}

void KORVANTE_FRMGERENCIADOR::OPTSERIE_Click()
{
    // Does the same for the serial number, with the caption and colour of that kind.
    trap("K-0312-00031", "OPTSERIE_Click", [this] {
        LBLMOSTRAOS->setText("NUMERO DE SERIE");
        LBLMOSTRAOS->setBackColor(192 + 255 * 256LL + 255 * 65536LL);
        TXTNUMERO->setText(QString());
        SetFocus(TXTNUMERO);
    });
}

void KORVANTE_FRMGERENCIADOR::BtSalvar_Click()
{
    // Saving ends by way of BTCANCELAR_Click, which is what brings the launcher back to INICIAR.
    trap("K-0312-00103", "BTSALVAR_Click", [this] {
        CONSISTE();
        if (G_VER != QLatin1String("VER")) BTCANCELAR_Click();
    });
}

void KORVANTE_FRMGERENCIADOR::BTLIBERAR_Click()
{
    // Takes the same steps as BtSalvar_Click under its own trap code, so a change to how one of
    // them finishes probably concerns the other too.
    trap("K-0312-00008", "BTLIBERAR_Click", [this] {
        CONSISTE();
        if (G_VER != QLatin1String("VER")) BTCANCELAR_Click();
    });
}

void KORVANTE_FRMGERENCIADOR::BtAlterar_Click()
{
    // Moves the launcher to ALTERAR. Of the listed buttons, MOSTRAR_BOTOES then offers only cancel
    // and save, and the cancel handler is the way back.
    trap("K-0312-00104", "BtAlterar_Click", [this] {
        LBLPROCESSO->setText("ALTERAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMGERENCIADOR::BTCANCELAR_Click()
{
    // Besides the cancel button, the save and release handlers call this to finish, so whatever is
    // added here also runs after them.
    trap("K-0312-00101", "BtCancelar_Click", [this] {
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMGERENCIADOR::BTSAIR_Click()
{
    trap("K-0312-00102", "BtSair_Click ", [this] { Unload(); });
}

void KORVANTE_FRMGERENCIADOR::BtImp_Click()
{
    trap("K-0312-00007", "BtImp_Click ", [this] { IMPRESSAO(); });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_EMPRESTIMOREP_Click()
{
    // Only tells the user that the page is still to come; no screen is opened and G_CONTEXTO is
    // not changed.
    trap("K-0312-00024", "MNU_CMESERVIÇO_EMPRESTIMOREP_Click", [] {
        mensagem(
            QString::fromUtf8("EM IMPLANTAÇÃO -VIDE PROXIMAS VERSOES-PAGINA P/CONTROLAR O EMPRESTIMO DE EQUIPAMENTO "
                              "EN QUANTO E REPARADO OEQUIPAMENTO DO CLIENTE"));
    });
}

void KORVANTE_FRMGERENCIADOR::MNU_CMESERVICO_PAMC_Click()
{
    trap("K-0312-00028", "MNU_CMESERVIÇO_PAMC_Click", [] {});
}

}  // namespace reports
