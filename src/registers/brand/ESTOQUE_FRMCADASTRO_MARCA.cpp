/*
 * Runs the brand screen as a small state machine over the action word. MOSTRAR_OBJETOS and
 * MOSTRAR_BOTOES turn the word into a visible page, enabled frames and buttons, while the SQL
 * stays behind the functions of marca.h. LBLcMAR and LBLcFABR carry the brand's and the
 * manufacturer's keys between methods as text, so showing, checking, saving and deleting all
 * depend on what those labels hold. A save relies on CONSISTE having run first: it refreshes the
 * manufacturer's key and vets the margin texts that GRAVAR_SIS_PRODUTO_FABR_MARCA then converts.
 */
#include "ESTOQUE_FRMCADASTRO_MARCA.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "marca.h"

#include "services/combos.h"
#include "services/guardas_exclusao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The values are matched by position and several neighbours are plain integers, so two swapped
// ones would still compile. Keep the order of IdentidadeRegistro when changing any.
const IdentidadeRegistro IDENTIDADE{"CADASTRO MARCA",
                                    86,
                                    "E-0086-",
                                    5,
                                    IdentidadeRegistro::Partida::A,
                                    "CADASTRO GRUPO",
                                    false,
                                    9915,
                                    7395,
                                    true,
                                    17,
                                    21,
                                    22,
                                    30,
                                    31};

// These are tab indexes: they must follow the order in which the constructor calls acrescentarAba
// (Dados do Cadastro Marca, Pesquisar, Informação). A tab inserted between them shifts the numbers
// mostrarPagina receives.
enum Pagina { PAGINA_CADASTRO = 0, PAGINA_PESQUISA = 1, PAGINA_INFORMACAO = 2 };

// The titles follow the order of the fields LINHAS_MARCAS reads: the sixth title, FABRICANTE,
// stands over the sixth field read. Change both lists together, or values land under the wrong
// title.
const Coluna COLUNAS[] = {
    {"CODIGO", 900, CENTRO},      {"MONE DA MARCA", 5000, ESQUERDA}, {"RAMO DE ATIVIDADE", 3000, ESQUERDA},
    {"SITE", 3500, ESQUERDA},     {"PRODUTOS", 6000, CENTRO},        {"FABRICANTE", 6000, CENTRO},
    {"LC.REVENDA", 1200, CENTRO}, {"LC.VENDA", 1200, CENTRO}};

// What a margin box holds: six typed digits (999999 %), with the four places of its columns
// (sis_produto_fabr_marca.LC_RVDA and LC_VDA: DECIMAL(15,4)).
const regras::Coluna MARGEM = regras::colunaDecimal(10, 4);
// The names of the two margins as given to the helpers. The key, focus and save checks of a margin
// share one constant, so they name the field alike.
const QString REVENDA = QStringLiteral("L.REVENDA %");
const QString VENDA = QStringLiteral("L.VENDA %");

// A margin box as stored: nothing typed is none, else the typed amount (the check let through no
// other text).
std::optional<Decimal> margem(const CaixaTexto* caixa)
{
    // An empty box becomes a null value and then an empty optional, which marca.cpp writes as
    // NULL; a typed 0 stays a real zero. The explicit optional gives both arms of the conditional
    // one type.
    const Valor v = regras::valorOuNulo(caixa->text(), MARGEM);
    return v.ehNulo() ? std::nullopt : std::optional<Decimal>(v.decimal());
}

}  // namespace

// Builds the controls from the outside in: a frame must exist before the controls that take it as
// parent. The positions are absolute, so a moved or resized control does not push its neighbours.
// For instance, CMBFABRICANTE starts at 5600 and is 3000 wide, ending at 8600, and LBLcFABR starts
// at 8700.
ESTOQUE_FRMCADASTRO_MARCA::ESTOQUE_FRMCADASTRO_MARCA()
    : TelaRegistro(QStringLiteral("ESTOQUE_FRMCADASTRO_MARCA"), IDENTIDADE)
{
    setWindowTitle("MARCA");
    criarQuadroProcessos(120, 60, 9675, 1200, 4200);
    alargarAjuda(9675);
    TABGERAL = criar<Abas>("TABGERAL", 120, 1320, 9675, 5280);

    FRACADASTRO =
        criar<Moldura>("FRACADASTRO", 60, 60, 9480, 4800, TABGERAL->acrescentarAba("Dados do Cadastro Marca"));
    LBLcMAR = sobLegenda<Rotulo>(FRACADASTRO, "LBLMcMAR", "CODIGO MARCA", 120, 240, 1500, "LBLcMAR", 1500);
    TXTDESCRICAO = caixaComLegenda(FRACADASTRO, "LBLMDESCRICAO", QStringLiteral("DESCRIÇÃO DA MARCA"), 1800, 240, 3600,
                                   "TXTDESCRICAO", 3600, 25);
    CMBFABRICANTE =
        sobLegenda<Combo>(FRACADASTRO, "LBLMFABRICANTE", "FABRICANTE", 5600, 240, 3000, "CMBFABRICANTE", 3000);
    LBLcFABR = criar<Rotulo>("LBLcFABR", 8700, 560, 700, 285, FRACADASTRO);
    TXTSITE = caixaComLegenda(FRACADASTRO, "LBLMSITE", "SITE", 120, 1000, 3600, "TXTSITE", 3600, 25);
    // the line of business and the products take several lines, read whole where they are typed
    rotuloFixo(FRACADASTRO, "LBLMRAMO", "RAMO DE ATIVIDADE", 3900, 1000, 5400);
    TXTRAMO = criar<CaixaTextoMultilinha>("TXTRAMO", 3900, 1280, 5400, 450, FRACADASTRO);
    TXTRAMO->setLimiteDigitacao(100);
    rotuloFixo(FRACADASTRO, "LBLMPRODUTOS", "PRODUTOS DA MARCA", 120, 1800, 9000);
    // Its right edge, 120 + 9180 = 9300, lines up with that of TXTRAMO, 3900 + 5400 = 9300; resize
    // the two together.
    TXTPRODUTOS = criar<CaixaTextoMultilinha>("TXTPRODUTOS", 120, 2080, 9180, 720, FRACADASTRO);
    TXTPRODUTOS->setLimiteDigitacao(255);
    TXTPRODUTOS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRALUCRO = criar<Moldura>("FRALUCRO", 120, 2940, 5400, 900, FRACADASTRO);
    FRALUCRO->setTitle("LUCRO");
    rotuloFixo(FRALUCRO, "LBLMLUCROREVDA", "L.Revenda %:", 120, 380, 1300);
    TXTLUCROREVDA = criar<CaixaTexto>("TXTLUCROREVDA", 1440, 340, 1000, 330, FRALUCRO);
    rotuloFixo(FRALUCRO, "LBLMLUCROVDA", "L.Venda %:", 2640, 380, 1300);
    TXTLUCROVDA = criar<CaixaTexto>("TXTLUCROVDA", 3960, 340, 1000, 330, FRALUCRO);
    // at most six characters typed (teclaDeMargem); the formatted value may be longer
    for (CaixaTexto* t : {TXTLUCROREVDA, TXTLUCROVDA}) t->setAlignment(Qt::AlignCenter);
    LBLIDMF = rotuloFixo(FRACADASTRO, "LBLIDMF", "IDFM", 5700, 3060, 1000);
    LBLIDMF->setToolTip(QStringLiteral(" LETRA QUE IRA IDENTIFICAR A CATEGORIA "));
    CMBIDFM = criar<Combo>("CMBIDFM", 5700, 3340, 1200, 330, FRACADASTRO);

    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 9480, 4800, TABGERAL->acrescentarAba("Pesquisar"));
    CMBOPCAO = sobLegenda<Combo>(FRARESULTADO, "LBLMOPCAO", QStringLiteral("Opção de Pesquisa"), 120, 120, 2000,
                                 "CMBOPCAO", 2000);
    LBLITENSELECIONADOS = rotuloFixo(FRARESULTADO, "LBLITENSELECIONADOS", "FORAM SELECIONADOS ITEMS", 120, 4440, 5000);
    rotuloFixo(FRARESULTADO, "LBLMORDENAR", "Ordenar Por.:", 5400, 4440, 1400);
    CMBORDENAR = criar<Combo>("CMBORDENAR", 6900, 4400, 2000, 330, FRARESULTADO);
    criarBusca(FRARESULTADO, 2300, 60, 7060, "MARCA", true);
    // Takes the same left, top and width (2300, 60, 7060) as the search made by criarBusca just
    // above, so the two overlap. CMBOPCAO_Click hides both before it shows one.
    FRAPESQUISAR = criar<Moldura>("FRAPESQUISAR", 2300, 60, 7060, 1260, FRARESULTADO);
    FRAPESQUISAR->setTitle("PESQUISAR");
    TXTOPCAO = criar<CaixaTexto>("TXTOPCAO", 120, 300, 2400, 330, FRAPESQUISAR);
    CMBSELPESQUISA = criar<Combo>("CMBSELPESQUISA", 2640, 300, 2000, 330, FRAPESQUISAR);
    CMBPESQUISA = criar<Combo>("CMBPESQUISA", 4760, 300, 2000, 330, FRAPESQUISAR);
    // No member keeps these masks, so within this class they can be reached only by their names.
    for (const char* mascara : {"MSKCEP_PESQUISA", "MSKCPF_PESQUISA", "MSKCNPJ_PESQUISA", "MSKFONE_PESQUISA"})
        criarOculto<MascaraEdicao>(mascara, FRAPESQUISAR);
    LBLCODPESQUISA = criar<Rotulo>("LBLCODPESQUISA", 120, 760, 2400, 285, FRAPESQUISAR);
    // The grid starts at 1380, below the search frame's bottom at 60 + 1260 = 1320, and ends at
    // 1380 + 2940 = 4320, above the count and ordering row at 4400. A taller grid would cover that
    // row.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 1380, 9240, 2940, FRARESULTADO);

    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 9480, 4800, TABGERAL->acrescentarAba(QStringLiteral("Informação")));
    criarLinhasInformacao(
        FRADADOS, {"CADASTRO DE MARCA", "1-PERMITE CADASTRAR A MARCA DO FABRICANTE", "2 -CONSULTAR-ALTERAR-EXCLUIR",
                   "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR FABRICANTE"});

    criarBotoesRegistro(6720);
    // Must stay after the creation of the controls: it writes handlers through the member
    // pointers, which have no value until criar and its kin fill them.
    ligarEventos();
}

// Binds the events particular to this screen to its methods. The handlers capture the screen
// itself, so they may use any member but must not outlive it. The two KeyPress handlers take the
// key by reference, which lets the method change the key the control goes on with.
void ESTOQUE_FRMCADASTRO_MARCA::ligarEventos()
{
    ligarQuadro(LBLcMAR, FRACADASTRO);
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    TXTDESCRICAO->LostFocus = [this] { TXTDESCRICAO_LostFocus(); };
    TXTLUCROREVDA->KeyPress = [this](int& k) { TXTLUCROREVDA_KeyPress(k); };
    TXTLUCROREVDA->LostFocus = [this] { TXTLUCROREVDA_LostFocus(); };
    TXTLUCROVDA->KeyPress = [this](int& k) { TXTLUCROVDA_KeyPress(k); };
    TXTLUCROVDA->LostFocus = [this] { TXTLUCROVDA_LostFocus(); };
}

// Emptying LBLcMAR also drops the current brand: MOSTRAR_DADOS, BtExcluir_Click and the save take
// their key from it. For an inclusion, the "NOVO" that MOSTRAR_OBJETOS writes there must therefore
// come after this.
void ESTOQUE_FRMCADASTRO_MARCA::LIMPAR_CAMPOS()
{
    trap(3, "LIMPAR_CAMPOS", [this] {
        TXTPESQUISA->clear();
        TXTSITE->clear();
        TXTRAMO->clear();
        TXTPRODUTOS->clear();
        TXTLUCROREVDA->clear();
        TXTLUCROVDA->clear();
        LBLcMAR->clear();
        TXTDESCRICAO->clear();
        CMBFABRICANTE->setTextValue({});
        LBLcFABR->clear();
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::CARREGAR_COMBO()
{
    trap(4, "CARREGAR_COMBO", [this] {
        // Lists are loaded only at the two entry points, a new brand and a search. "SEL" and
        // "ALTERAR" go on with whatever the lists already hold, so a change does not reload them.
        if (!emAcao("INCLUIR") && !emAcao("INFORMAR")) return;
        // "TEXTO" is the starting choice because "INFORMAR" opens with FRAGRID, the frame
        // CMBOPCAO_Click shows for that option.
        listaFixa(*CMBOPCAO, {"CODIGO", "COMBO", "TEXTO", "TODOS"}, "TEXTO");
        carregarOrdenacao(CMBORDENAR);
        services::CARREGAR_COMBO_TABELA(*CMBFABRICANTE, "SIS_PRODUTO_FABR", "FABRICANTE");
        services::CARREGAR_COMBO_TABELA(*CMBIDFM, "SIS_PRODUTO_FABR_MARCA_IDFM", "IDFM");
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::CMBSEL_Click()
{
    // The action words given here must be among those MOSTRAR_OBJETOS tests; a word it does not
    // know would open no page.
    trap(9, "CMBSEL_Click", [this] { escolherProcesso({{PSE_MARCA_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

void ESTOQUE_FRMCADASTRO_MARCA::MOSTRAR_BOTOES()
{
    trap(5, "MOSTRAR_BOTOES", [this] {
        // "INICIAR" hides the cancel button, which the other words leave as it is
        mostrarBotoes({BtSalvar, BtAlterar, BtExcluir, emAcao("INICIAR") ? BTCANCELAR : BtSalvar},
                      {{"INCLUIR", {BTCANCELAR}}, {"ALTERAR", {BTCANCELAR, BtSalvar}}, {"SEL", {BTCANCELAR, BTSAIR}}},
                      PSE_MARCA_MANTER);
    });
}

// Folds everything first, then opens what the state needs, so nothing of the previous state
// lingers whatever order the states come in. Enabled flags are different: they keep their value
// until a branch sets them. FRAOPCAO, locked by "SEL" and "ALTERAR", is unlocked here only by
// "INICIAR".
void ESTOQUE_FRMCADASTRO_MARCA::MOSTRAR_OBJETOS()
{
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // the two searches share one place: the option chosen shows one of them
        recolherAbas(TABGERAL,
                     {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAGRID, FRAPESQUISAR, FRACADASTRO, FRARESULTADO, FRADADOS});
        // FRAOPCAO is among the folded controls, so it is shown again with whichever page opens.
        // The frame is shown after its tab is chosen.
        auto pagina = [this](int p, QWidget* moldura) {
            FRAOPCAO->show();
            mostrarPagina(TABGERAL, p);
            moldura->show();
        };
        if (emAcao("INICIAR")) {
            pagina(PAGINA_INFORMACAO, FRADADOS);
            FRAOPCAO->setEnabled(true);
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
            CMBOPCAO->setEnabled(true);
        } else if (emAcao("INCLUIR")) {
            pagina(PAGINA_CADASTRO, FRACADASTRO);
            ajuda(AJUDA_INCLUSAO);
            FRACADASTRO->setEnabled(true);
            // A placeholder, not a key: the brand has no key until it is inserted.
            LBLcMAR->setText("NOVO");
            SetFocus(TXTDESCRICAO);
        } else if (emAcao("INFORMAR")) {
            pagina(PAGINA_PESQUISA, FRARESULTADO);
            ajuda(QStringLiteral("Selecione as Opçoes de Pesquisa,Para Selecionar a Marca"));
            for (QWidget* w : std::initializer_list<QWidget*>{GRIDDADOS, FRAGRID, CMBOPCAO}) w->show();
            // Lays the grid out with its titles before any search; the rows come later from
            // CARREGAR_GRIDDADOS.
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("SEL")) {
            pagina(PAGINA_CADASTRO, FRACADASTRO);
            FRAOPCAO->setEnabled(false);
            ajudaDaSelecao();
            // A found brand is shown read-only: disabling the frame locks the fields inside it at
            // once. "ALTERAR" enables the same frame without reading the brand again, so the
            // values on view are the ones edited.
            FRACADASTRO->setEnabled(false);
        } else if (emAcao("ALTERAR")) {
            pagina(PAGINA_CADASTRO, FRACADASTRO);
            FRAOPCAO->setEnabled(false);
            ajuda(AJUDA_ALTERACAO);
            FRACADASTRO->setEnabled(true);
        }
    });
}

// Fills the form from the key in LBLcMAR. With no key, or a key that has no active brand, it
// returns before touching a control, so the fields keep what they held.
void ESTOQUE_FRMCADASTRO_MARCA::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] {
        const auto chave = plataforma::regras::inteiro(LBLcMAR->text());
        const auto m = chave ? BUSCAR_MARCA(*chave) : std::nullopt;
        if (!m) return;
        TXTDESCRICAO->setText(m->MARCA);
        LBLcFABR->setText(m->cFABR);
        CMBFABRICANTE->setTextValue(m->FABRICANTE);
        TXTSITE->setText(m->SITE);
        TXTRAMO->setText(m->RAMO_ATIVIDADE);
        TXTPRODUTOS->setText(m->PRODUTOS);
        TXTLUCROREVDA->setText(m->LC_RVDA);
        TXTLUCROVDA->setText(m->LC_VDA);
    });
}

// Checks what is about to be saved and stops at the first refusal, so the user gets one message at
// a time. The cheap checks on the form come first and the search for a repeated name last, once
// the other fields are in order.
void ESTOQUE_FRMCADASTRO_MARCA::CONSISTE()
{
    trap(7, "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        if (TXTDESCRICAO->text().isEmpty()) {
            recusar(QStringLiteral("É Obrigatório a Descrição do GRUPO !"), QStringLiteral("Atenção"), TXTDESCRICAO);
            return;
        }
        // the manufacturer the list's text names now among the active ones, never a typed name
        // or an earlier pick
        const std::optional<long long> fabricante =
            codigoAtivo("SIS_PRODUTO_FABR", "cFABR", "FABRICANTE", CMBFABRICANTE->text());
        // Rewritten even when nothing was found: an emptied label keeps an earlier manufacturer's
        // key from reaching the save, which reads this label and not the list.
        LBLcFABR->setText(fabricante ? QString::number(*fabricante) : QString());
        // A pair holds the control to focus when its field is missing, or null when it is filled.
        // The order is the order of the messages: with both the site and the products empty, only
        // the site is asked for, and the products on the next attempt.
        const std::pair<QWidget*, const char*> obrigatorios[] = {
            {fabricante ? nullptr : CMBFABRICANTE, "POR FAVOR INFORME O FABRICANTE  "},
            {TXTSITE->text().isEmpty() ? TXTSITE : nullptr, "POR FAVOR INFORME O SITE  DA MARCA  "},
            {TXTRAMO->text().isEmpty() ? TXTRAMO : nullptr, "POR FAVOR INFORME O RAMO DE ATIVIDADE DA MARCA  "},
            {TXTPRODUTOS->text().isEmpty() ? TXTPRODUTOS : nullptr,
             "POR FAVOR INFORME OS PRODUTOS COMERCIALIZADOS DA MARCA  "},
            {TXTLUCROREVDA->text().isEmpty() ? TXTLUCROREVDA : nullptr,
             "POR FAVOR INFORME O LUCRO DE REVENDA DOS PRODUTOS "},
            {TXTLUCROVDA->text().isEmpty() ? TXTLUCROVDA : nullptr, "POR FAVOR INFORME O LUCRO DE VENDA DOS PRODUTOS "},
        };
        for (auto [foco, texto] : obrigatorios) {
            if (!foco) continue;
            recusar(QString::fromUtf8(texto), {}, foco);
            return;
        }
        // MARGEM has ten digits with four after the separator, which leaves 10 - 4 = 6 for the
        // whole part: 999999 fits and 1000000 does not. The || stops at a refused resale margin,
        // so the sale margin is not examined in the same run.
        if (!numeroValido(*this, TXTLUCROREVDA, REVENDA, MARGEM) || !numeroValido(*this, TXTLUCROVDA, VENDA, MARGEM))
            return;
        // a change keeps the name apart from the other active brands as an inclusion does
        if (MARCA_COM_NOME(TXTDESCRICAO->text(), chaveEmAlteracao(LBLcMAR))) {
            mensagem("POR FAVOR VERIFICAR JA EXISTE ESTA MARCA CADASTRADO COM ESTE NOME");
            // Marks the check as failed by hand, since this refusal is given with mensagem and not
            // through recusar.
            G_VER = "VER";
        }
    });
}

// Gathers the form into one DadosMarca and hands it over with both writers, the insert and the
// update, plus the label that holds the key. The texts are taken as they stand, so the rules about
// required fields rest on CONSISTE.
void ESTOQUE_FRMCADASTRO_MARCA::GRAVAR_SIS_PRODUTO_FABR_MARCA()
{
    trap(14, "GRAVAR_SIS_PRODUTO_FABR_MARCA", [this] {
        DadosMarca d;
        d.cFABR = plataforma::regras::inteiro(LBLcFABR->text());
        d.MARCA = TXTDESCRICAO->text();
        d.SITE = TXTSITE->text();
        d.RAMO_ATIVIDADE = TXTRAMO->text();
        d.PRODUTOS = TXTPRODUTOS->text();
        d.LC_RVDA = margem(TXTLUCROREVDA);
        d.LC_VDA = margem(TXTLUCROVDA);
        gravarRegistro(LBLcMAR, d, INCLUIR_MARCA, ALTERAR_MARCA);
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::BtExcluir_Click()
{
    trap(105, "BtExcluir_Click", [this] {
        const int resposta = mensagem("DESEJA REALMENTE EXLUIR ESTA MARCA ?", SIM_NAO, QStringLiteral("ATENÇÃO !"));
        const auto chave = plataforma::regras::inteiro(LBLcMAR->text());
        // Three conditions must hold: a key in the label, the guard's consent for that brand and a
        // yes from the user. Otherwise the brand and the screen stay as they are.
        if (!chave || !services::VERIFICAR_EXCLUSAO_MARCA(*chave) || resposta != RESP_SIM) return;
        EXCLUIR_MARCA(*chave);
        BTCANCELAR_Click();
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::CMBFABRICANTE_Click()
{
    trap(2, "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        const std::optional<long long> c =
            codigoAtivo("SIS_PRODUTO_FABR", "cFABR", "FABRICANTE", CMBFABRICANTE->text());
        // An unknown or inactive name leaves "0" here, while CONSISTE leaves the label empty and
        // refuses. CONSISTE looks the name up again, so this value serves the display until then.
        LBLcFABR->setText(QString::number(c.value_or(0)));
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::TXTDESCRICAO_LostFocus()
{
    trap(23, "TXTDESCRICAO_LostFocus", [this] {
        // The save button appears only once the user has left the description, because
        // MOSTRAR_BOTOES does not show it for an inclusion.
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

// Switches between the two overlapping searches and starts afresh: the grid is laid out again, and
// the chosen key and search text are dropped so that neither survives into the new kind of search.
// Only "TEXTO" brings up FRAGRID; the other options share FRAPESQUISAR.
void ESTOQUE_FRMCADASTRO_MARCA::CMBOPCAO_Click()
{
    ui::trap(this, QStringLiteral("E-0086-000245"), QStringLiteral("CMBOPCAO_Click"), [this] {
        FRAGRID->hide();
        FRAPESQUISAR->hide();
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        LBLcMAR->clear();
        TXTPESQUISA->clear();
        (CMBOPCAO->text() == QLatin1String("TEXTO") ? static_cast<QWidget*>(FRAGRID) : FRAPESQUISAR)->show();
    });
}

void ESTOQUE_FRMCADASTRO_MARCA::AJUSTAR_GRIDDADOS()
{
    trap(15, "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void ESTOQUE_FRMCADASTRO_MARCA::CARREGAR_GRIDDADOS()
{
    trap(16, "CARREGAR_GRIDDADOS", [this] {
        // Hidden before the query, so that a search that fails midway does not leave the previous
        // count beside the grid.
        LBLITENSELECIONADOS->hide();
        AJUSTAR_GRIDDADOS();
        // The ordering goes down as the list's own text, and PESQUISAR_MARCAS compares it
        // literally. Renaming an entry of CMBORDENAR without changing that comparison silently
        // loses the sort.
        const long long n =
            carregar(*GRIDDADOS, LINHAS_MARCAS(TXTPESQUISA->text(), casamento(pesquisa), CMBORDENAR->text()));
        mostrarContagem(LBLITENSELECIONADOS, n);
    });
}

// The outer lambda captures by reference so that teclaDeMargem works on the event's own key, not
// on a copy. The inner one says where the focus goes next.
void ESTOQUE_FRMCADASTRO_MARCA::TXTLUCROREVDA_KeyPress(int& KeyAscii)
{
    trap(26, "TXTLUCROREVDA_KeyPress",
         [&] { teclaDeMargem(TXTLUCROREVDA, REVENDA, KeyAscii, [this] { SetFocus(TXTPRODUTOS); }); });
}

void ESTOQUE_FRMCADASTRO_MARCA::TXTLUCROREVDA_LostFocus()
{
    trap(27, "TXTLUCROREVDA_LostFocus", [this] { sairDaMargem(TXTLUCROREVDA, REVENDA, MARGEM); });
}

void ESTOQUE_FRMCADASTRO_MARCA::TXTLUCROVDA_KeyPress(int& KeyAscii)
{
    trap(28, "TXTLUCROVDA_KeyPress",
         [&] { teclaDeMargem(TXTLUCROVDA, VENDA, KeyAscii, [this] { SetFocus(TXTLUCROREVDA); }); });
}

// Uses the same MARGEM limits as CONSISTE, so leaving the box and saving judge the amount by one
// rule.
void ESTOQUE_FRMCADASTRO_MARCA::TXTLUCROVDA_LostFocus()
{
    trap(29, "TXTLUCROVDA_LostFocus", [this] { sairDaMargem(TXTLUCROVDA, VENDA, MARGEM); });
}

}  // namespace registers
