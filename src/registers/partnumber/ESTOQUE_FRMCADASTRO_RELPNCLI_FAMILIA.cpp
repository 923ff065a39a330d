/*
 * Gives the family relation its tabbed screen, with one page each for information, search results
 * and entry. The action word selects the page in MOSTRAR_OBJETOS, while searching, entry and the
 * display of a record build on the base TelaFamiliaPn. IDENTIDADE and DIFERENCAS are handed to
 * that base at construction and adapt it to this screen. Inclusion goes straight to the entry
 * page; the other processes pass through the search page first and are told apart later by the
 * number in LBLPSE.
 */
#include "ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const IdentidadeRegistro IDENTIDADE{"CADASTRO RELPNCLIFAMILIA",
                                    295,
                                    "E-0295-",
                                    6,
                                    IdentidadeRegistro::Partida::B,
                                    nullptr,
                                    true,
                                    11895,
                                    8550,
                                    false,
                                    15,
                                    19,
                                    20,
                                    24,
                                    25};

// PSE_PNFAMILIA_CONSULTAR stands beside the inclusion as a process in which the family is edited.
// MOSTRAR_BOTOES and the SEL help text treat that number as maintenance too, so the three places
// must change together.
const TelaFamiliaPn::Diferencas DIFERENCAS{"CMBNOME_FAMILIA",
                                           "CMBNOME_FAMILIA",
                                           40,
                                           10,
                                           {PSE_PNFAMILIA_INCLUIR, PSE_PNFAMILIA_CONSULTAR},
                                           false,
                                           LeituraProduto::FamiliaERegra};

// The values are tab positions and must match the order of the acrescentarAba calls in the
// constructor: information first, results second, entry third. Inserting a tab means renumbering
// here.
enum Pagina { PAGINA_INFORMACAO = 0, PAGINA_RESULTADO = 1, PAGINA_CADASTRO = 2 };

}  // namespace

// TABGERAL has to exist before the frames, because each acrescentarAba call supplies the page its
// frame is placed on. Events are connected once all widgets are there.
ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA()
    : TelaFamiliaPn(QStringLiteral("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA"), IDENTIDADE, DIFERENCAS)
{
    setWindowTitle(QStringLiteral("CADASTRO DE RELAÇÃO PN_CLIENTE X FAMILIA"));
    criarQuadroProcessos(120, 60, 11655, 1260, 5000);
    TABGERAL = criar<Abas>("TABGERAL", 120, 1440, 11655, 6240);
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11460, 5700,
                              TABGERAL->acrescentarAba(QStringLiteral("Cadastro Relação PN Cliente-Familia")));
    criarLinhasInformacao(
        FRADADOS, {"CADASTRO RELAÇÃO CODIGO/PN FAMILIA", "1-PERMITE CADASTRAR FAMILIA DO PARTN -SUBDIVISAO DO PRODUTO",
                   "2-PERMITE-FACILITAR A IDENTIFICAÇÃO DO PRODUTO DENTRO DO CADASTRO GERAL",
                   "3-CONSULTA DETALHADA POR PARTN", "4-CONSULTA DETALHADA POR DESCRIÇÃO DO NOME DA FAMILIA"});
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11460, 5700, TABGERAL->acrescentarAba("Resultado"));
    FRAOPCAO_PESQUISA = criar<Moldura>("FRAOPCAO_PESQUISA", 120, 120, 2600, 840, FRARESULTADO);
    FRAOPCAO_PESQUISA->setTitle(QStringLiteral("Opção de Pesquisa"));
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 360, 2360, 330, FRAOPCAO_PESQUISA);
    criarBusca(FRARESULTADO, 2840, 120, 8500, "NOME PRODUTO");
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 1080, 11220, 4500, FRARESULTADO);
    FRACADASTRO =
        criar<Moldura>("FRACADASTRO", 60, 60, 11460, 5700, TABGERAL->acrescentarAba("Cadastro RelProdutoPN Cliente"));
    criarEntrada(FRACADASTRO, 11220);
    criarBotoesRegistro(7800);
    ligarEventos();
}

void ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::CMBSEL_Click()
{
    // Only the inclusion has an action word of its own. Consultation and maintenance share
    // "INFORMAR", as both begin by searching for a record.
    trap(9, "CMBSEL_Click", [this] { escolherProcesso({{PSE_PNFAMILIA_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

void ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::CARREGAR_COMBO()
{
    trap(4, "CARREGAR_COMBO", [this] {
        // The search options are used on the results page alone, so other states leave the list
        // untouched.
        if (!emAcao("INFORMAR")) return;
        listaFixa(*CMBOPCAO, {"PN CLIENTE", "NOME PN CLIENTE", "NOME PRODUTO"}, "PN CLIENTE");
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::MOSTRAR_BOTOES()
{
    trap(5, "MOSTRAR_BOTOES", [this] {
        // BtSalvar is named only for ALTERAR, and INICIAR offers nothing but leaving the screen.
        mostrarBotoes({BtSalvar, BtExcluir, BtAlterar, BTCANCELAR},
                      {{"INICIAR", {BTSAIR}}, {"ALTERAR", {BTSAIR, BTCANCELAR, BtSalvar}}, {"", {BTSAIR, BTCANCELAR}}},
                      PSE_PNFAMILIA_CONSULTAR);
    });
}

void ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::MOSTRAR_OBJETOS()
{
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Frames and tabs are put away before a state is built, so a branch has to list only what
        // it needs.
        recolherAbas(TABGERAL, {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRADADOS, FRARESULTADO, FRAGRID, FRACADASTRO,
                                painel.FRAPRODUTO, painel.FRAPRODUTO_SELECIONADO, FRAFAMILIA});
        // Opens one page with its frames. The option frame and the help label were hidden just
        // above and belong to each state, so they are shown here once for all branches.
        auto pagina = [this](int p, std::initializer_list<QWidget*> molduras) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            mostrarPagina(TABGERAL, p);
            for (QWidget* m : molduras) m->show();
        };
        if (emAcao("INICIAR")) {
            pagina(PAGINA_INFORMACAO, {FRADADOS});
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        } else if (emAcao("INCLUIR")) {
            pagina(PAGINA_CADASTRO, {FRACADASTRO, painel.FRAPRODUTO});
            LBLAJUDA->setText(AJUDA_INCLUSAO);
            FRACADASTRO->setEnabled(true);
            // The type cannot be changed by hand during an inclusion, so tipoPeloContexto sets it,
            // and the search starts by customer part number.
            painel.FRATIPO->setEnabled(false);
            tipoPeloContexto();
            painel.OPTBUSCA_PNCLIENTE_Click();
        } else if (emAcao("INFORMAR")) {
            pagina(PAGINA_RESULTADO, {CMBOPCAO, FRARESULTADO, FRAGRID});
            LBLAJUDA->setText("Informe os Dados Para a Pesquisa");
            // A search always starts with the trade type, unlike the inclusion, where the context
            // decides.
            painel.OPTTIPO_COMERCIO_Click();
            CMBOPCAO_Click();
        } else if (emAcao("SEL")) {
            pagina(PAGINA_CADASTRO, {FRACADASTRO, painel.FRAPRODUTO_SELECIONADO, FRAFAMILIA});
            // The picked record is shown read-only; ALTERAR below shows the same frames but
            // enabled.
            FRACADASTRO->setEnabled(false);
            // On this screen the REPARAR number brings the look-only text and CONSULTAR the
            // maintenance text, the reverse of the repair-sheet screen.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNFAMILIA_REPARAR)
                LBLAJUDA->setText("CONSULTANDO OS DADOS DO PARTN SELECIONADO");
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNFAMILIA_CONSULTAR)
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
        } else if (emAcao("ALTERAR")) {
            pagina(PAGINA_CADASTRO, {FRACADASTRO, painel.FRAPRODUTO_SELECIONADO, FRAFAMILIA});
            FRACADASTRO->setEnabled(true);
            LBLAJUDA->setText(AJUDA_ALTERACAO);
        }
    });
}

// Only adds this screen's error number and method name around the base's mostrarRegistro.
void ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] { mostrarRegistro(); });
}

}  // namespace registers
