/*
 * Runs the customer search screen as a small state machine: the action word decides which frames,
 * buttons and tabs are shown. A chosen process opens the search, the typed text fills GRIDDADOS
 * through LINHAS_CLIENTES, and a click on a row leaves the customer's code in LBLCRS for the
 * read-only detail. The grid and the tabs occupy the same area, so each state shows one of them
 * and hides the other. Handlers run inside trap, each with its own code and name.
 */
#include "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV.h"
#include "registers/codigos.h"

#include "platform/geometria.h"

#include "cliente.h"

#include "platform/cp1252.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const Coluna COLUNAS_INICIO[] = {
    {"CODIGO", 900, CENTRO},    {"RAZÃO SOCIAL", 5000, ESQUERDA},    {"TIPO RAZÃO", 2000, CENTRO},
    {"TELEFONE", 1100, CENTRO}, {"CONTATO PRINCIPAL", 2500, CENTRO}, {"CIDADE", 2500, CENTRO}};
// The search result's columns, in the order of the cells that LINHAS_CLIENTES gives. The code
// stays first because a row's key is its first cell.
const Coluna COLUNAS_RAZAO[] = {
    {"CODIGO", 900, CENTRO},       {"RAZÃO SOCIAL", 6000, ESQUERDA},      {"TIPO RAZÃO", 1600, CENTRO},
    {"TELEFONE", 1100, CENTRO},    {"CONTATO PRINCIPAL", 2500, ESQUERDA}, {"CIDADE-BAIRRO", 4000, ESQUERDA},
    {"ESTADO/UF", 2100, ESQUERDA}, {"DOCUMENTO", 4000, ESQUERDA},
};

}  // namespace

KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV()
    : TelaCadastro(QStringLiteral("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"))
{
    setWindowTitle(QStringLiteral("CADASTRO DE CLIENTES -PARAMETROS DE SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::criarControles()
{
    // the menu of the related registers has no action here
    ItemMenu* menuCliente = menu("MNU_FRMCADCLIENTE", "MENU CLIENTE");
    menu("MNU_FRMCADCLIENTE_CEP", "CADASTRO CEP", menuCliente);
    menu("MNU_FRMCADCLIENTE_CONTATO", "CADASTRO CONTATO", menuCliente);
    menu("MNU_FRMCADCLIENTE_CONDOMINIO", "CADASTRO CONDOMINIO", menuCliente);

    criarQuadroProcessos(120, 60, 11760, 2460);
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO", FRAOPCAO);
    LBLCRS = criarOculto<Rotulo>("LBLCRS");
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 1980, 2400, 330, FRAOPCAO);
    // the help ends above the option list under it
    LBLAJUDA->resize(LBLAJUDA->width(), px(1980 - 720 - 60));
    pesquisa = criarQuadroPesquisa(
        FRAOPCAO, {"FRAGRID", "TXTPESQUISA", "OPTQQPARTE", "OPTCOMECA", "OPTFIM", "LBLMNOME", "LBLLIMPARPESQUISA"},
        QStringLiteral("RAZÃO SOCIAL"), 4440, 180, 7200);
    FRAORDEN = criar<Moldura>("FRAORDEN", 4440, 1500, 3000, 780, FRAOPCAO);
    FRAORDEN->setTitle("ORDENAR POR");
    CMBORDENAR = criar<Combo>("CMBORDENAR", 120, 300, 2700, 330, FRAORDEN);

    // The grid and the tabs start at the same point (120, 2640), below the option frame that ends
    // at 60 + 2460 = 2520. The grid ends at 2640 + 5655 = 8295, just above the buttons at 8340.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11760, 5400);
    FRARAZAOSOCIAL =
        criar<Moldura>("FRARAZAOSOCIAL", 60, 60, 11520, 4800, TABGERAL->acrescentarAba("Dados do Cliente"));
    criarDetalheRazao(FRARAZAOSOCIAL, 120, 300);
    // Tabs are numbered in the order they are added, and MOSTRAR_OBJETOS opens the customer's data
    // as tab 0, so a new tab must not be put before that one.
    TABGERAL->acrescentarAba(QStringLiteral("Parametros de Serviço"));
    FRATRANSPORTE = criar<Moldura>("FRATRANSPORTE", 60, 60, 11520, 4800,
                                   TABGERAL->acrescentarAba(QStringLiteral("Outras Informaçoes")));
    CMBMODFRETE = criar<Combo>("CMBMODFRETE", 120, 300, 3000, 330, FRATRANSPORTE);
    LBLMODFRETE = criar<Rotulo>("LBLMODFRETE", 3240, 340, 3000, 285, FRATRANSPORTE);

    criarBotoes({{&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BTCancel, "BTCancel", "&Cancelar"},
                 {&BTSAIR, "BTSAIR", "&Sair"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&BtExcluir, "BtExcluir", "&Excluir"}},
                8340);
    // These buttons are created hidden, but they have to exist: MOSTRAR_BOTOES calls hide on each
    // of them through its pointer.
    for (auto [botao, nome, texto] : {std::tuple{&BtImp, "BtImp", "Im&primir"},
                                      {&BtLocal, "BtLocal", "&Localizar"},
                                      {&BTCONSULTA, "BTCONSULTA", "Carregar Consulta"},
                                      {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"}}) {
        *botao = criarOculto<Botao>(nome);
        (*botao)->setText(texto);
    }

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CmbOpcao_Click(); };
    // The key is taken by reference, so a change made by the handler reaches the control that
    // raised it.
    pesquisa.texto->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    pesquisa.limpar->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BTCancel->Click = [this] { BTCancel_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Start-up, states and buttons

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::Form_Load()
{
    trap("K-0227-00000", "Form_Load", [this] {
        // Marks the session as busy before the screen is loaded; BTSAIR_Click puts "SIM" back.
        G_OCIOSO = QStringLiteral("NÃO");
        carregarComo(QStringLiteral("CTRLSERV"));
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::Form_KeyPress(int& KeyAscii)
{
    // only the keys typed while no control has the focus
    if (!controleComFoco()) KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Cancel is left as it came, so this handler never refuses the closing.
    trap("K-0227-00018", "Form_Unload", [] {});
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::INICIAR_TELA()
{
    trap("K-0227-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::IDENTIFICAR_FORMULARIO()
{
    trap("K-0227-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(227); });
}

// Clears the code and the choices only in "INICIAR". In the other states LBLCRS must survive,
// since MOSTRAR_RAZAO reads the customer by it.
void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::LIMPAR_CAMPOS()
{
    trap("K-0227-00003", "LIMPAR_CAMPOS", [this] {
        if (emAcao("INICIAR")) {
            LBLCRS->clear();
            CMBSEL->setTextValue({});
            CMBOPCAO->setTextValue({});
        }
        // The address labels are looked up by name because criarDetalheRazao makes them and this
        // class keeps no pointer to them.
        for (Rotulo* r : {controleComo<Rotulo>("LBLBAIRRO"), controleComo<Rotulo>("LBLENDERECO"), LBLMODFRETE,
                          controleComo<Rotulo>("LBLCIDADE")})
            r->clear();
        CMBMODFRETE->setTextValue({});
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::CARREGAR_COMBO()
{
    trap("K-0227-00004", "CARREGAR_COMBO", [this] {
        // The options are refilled on entering a search state; in "INICIAR" and "SEL" the list
        // stays as it was.
        if (!emAcao("INCLUIR") && !emAcao("CONSULTAR") && !emAcao("ALTERAR")) return;
        // Emptied first, so that going through a second process doesn't list the options twice.
        // The text "DIRETO GRID" is compared literally in CmbOpcao_Click and in
        // PESQUISAR_CLIENTES, so the three places must change together.
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem("DIRETO GRID");
        CMBOPCAO->AddItem("OUTROS");
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::MOSTRAR_BOTOES()
{
    // Hides the whole set first, then shows what the state allows, so no button is left over from
    // the previous state. BTAJUDA is not in the set and keeps its visibility.
    trap("K-0227-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtAlterar, BTCONSULTA, BTCancel, BtExcluir, BtImp, BtLocal, BtSalvar, BTSAIR, BTPESQUISAR})
            b->hide();
        // nothing is saved in this version: no process offers Salvar
        if (emAcao("INICIAR")) BTSAIR->show();
        else if (emAcao("INCLUIR") || emAcao("CONSULTAR") || emAcao("ALTERAR")) BTCancel->show();
        else if (emAcao("SEL")) {
            BTCancel->show();
            BTSAIR->show();
        }
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::MOSTRAR_OBJETOS()
{
    trap("K-0227-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything that depends on the state is hidden before the branches below, so each branch
        // lists only what it shows. A new control of this kind belongs in this list too, or it
        // stays visible from one state to the next.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, pesquisa.moldura, FRAORDEN, CMBOPCAO, GRIDDADOS, TABGERAL})
            w->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            CMBSEL->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            // Going back to the start puts the initial headings back over those of the last
            // search, which used the same grid.
            AJUSTAR_GRIDDADOS();
            GRIDDADOS->show();
            // The same top and height the grid was created with.
            setTop(*GRIDDADOS, 2640);
            setHeight(*GRIDDADOS, 5655);
        } else if (emAcao("INCLUIR") || emAcao("CONSULTAR") || emAcao("ALTERAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            CMBOPCAO->setTextValue("DIRETO GRID");
            // Called directly because the loop above has just hidden the search frame and this
            // handler is what shows it again. Running it more than once does no harm: it only sets
            // visibility from the option's text.
            CmbOpcao_Click();
            GRIDDADOS->show();
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("SEL")) {
            // the chosen customer's data, read only
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            TABGERAL->setTab(0);
            // Disabling the frame disables the controls inside it as well, which makes the detail
            // read only without touching each field.
            FRARAZAOSOCIAL->setEnabled(false);
        }
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::MOSTRAR_DADOS()
{
    trap("K-0227-00017", "MOSTRAR_DADOS", [this] { MOSTRAR_RAZAO(); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::CMBSEL_Click()
{
    trap("K-0227-00016", "CMBSEL_Click", [this] {
        // Pairs each process of the list with its action word. The words must be those tested by
        // emAcao in MOSTRAR_OBJETOS, MOSTRAR_BOTOES and CARREGAR_COMBO.
        escolherProcesso(
            {{PSE_CLIENTE_INCLUIR, "INCLUIR"}, {PSE_CLIENTE_ALTERAR, "ALTERAR"}, {PSE_CLIENTE_CONSULTAR, "CONSULTAR"}});
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::BTCancel_Click()
{
    trap("K-0227-00101", "BTCancel_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::BTSAIR_Click()
{
    trap("K-0227-00102", "BTSAIR_Click", [this] {
        // Set before Unload, so whatever runs during the closing already finds "SIM".
        G_OCIOSO = QStringLiteral("SIM");
        Unload();
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::BTAJUDA_Click()
{
    trap("K-0227-00034", "BTAJUDA_Click", [] {
        // The context goes through globals, so both are filled before the help screen is shown.
        G_FORM_ATUAL = QStringLiteral("CADASTRO CLIENTE");
        G_CONTEXTO_RECEBIDO = G_FORM_ATUAL;
        Registro::telaPorNome("SIS_FRMAJUDA").Show(true);
    });
}

// ---------------------------------------------------------------------------------------------
// Search and party detail

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::CmbOpcao_Click()
{
    trap("K-0227-00015", "CmbOpcao_Click", [this] {
        // With no option chosen, as after LIMPAR_CAMPOS in "INICIAR", the frames stay as they are.
        if (CMBOPCAO->text().isEmpty()) return;
        pesquisa.moldura->hide();
        FRAORDEN->hide();
        if (CMBOPCAO->text() == QLatin1String("DIRETO GRID")) pesquisa.moldura->show();
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::AJUSTAR_GRIDDADOS()
{
    trap("K-0227-00027", "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS_INICIO); });
}

// Lays out the same grid as AJUSTAR_GRIDDADOS, with the columns of the result; the last of the two
// to run decides the headings.
void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::AJUSTAR_GRIDSELRAZAO()
{
    trap("K-0227-00031", "AJUSTAR_GRIDSELRAZAO", [this] { dispor(*GRIDDADOS, COLUNAS_RAZAO); });
}

// Gathers the option, the text, the match kind and the order from the screen into a filter, and
// gives the grid the rows that come back. The columns are laid out before the rows are loaded.
void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::CARREGAR_GRIDSELRAZAO()
{
    trap("K-0227-00032", "CARREGAR_GRIDSELRAZAO", [this] {
        AJUSTAR_GRIDSELRAZAO();
        FiltroCliente f;
        f.opcao = CMBOPCAO->text();
        f.texto = pesquisa.texto->text();
        f.casamento = casamento(pesquisa);
        f.ordem = CMBORDENAR->text();
        std::vector<LinhaRegistro> linhas = LINHAS_CLIENTES(f);
        // An empty result is announced and carregar is skipped; by then the headings are already
        // those of the search.
        if (linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
            return;
        }
        carregar(*GRIDDADOS, std::move(linhas));
    });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    // The search is handed to the shared key handler as a callback, and the key by reference so
    // that the handler can change it.
    trap("K-0227-00026", "TXTPESQUISA_KeyPress",
         [&] { teclaDePesquisa(pesquisa, KeyAscii, [this] { CARREGAR_GRIDSELRAZAO(); }); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::LBLLIMPARPESQUISA_Click()
{
    // Only the typed text goes; the match option and the rows already listed stay.
    trap("K-0227-00023", "LBLLIMPARPESQUISA_Click", [this] { pesquisa.texto->clear(); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::GRIDDADOS_Click()
{
    // LBLCRS is given as the place for the chosen row's code, which links this click to the read
    // in MOSTRAR_RAZAO.
    trap("K-0227-00019", "GRIDDADOS_Click", [this] { escolherDaGrade(*GRIDDADOS, LBLCRS); });
}

void KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV::MOSTRAR_RAZAO()
{
    trap("K-0227-00033", "MOSTRAR_RAZAO", [this] {
        const auto detalhe = BUSCAR_DETALHE_CLIENTE(LBLCRS->text());
        // A customer that is no longer found gives a message, and the detail labels are not
        // written.
        if (!detalhe) {
            mensagem("NAO HA DADOS NA TABELA !");
            return;
        }
        mostrarDetalheRazao(*detalhe);
    });
}

}  // namespace registers
