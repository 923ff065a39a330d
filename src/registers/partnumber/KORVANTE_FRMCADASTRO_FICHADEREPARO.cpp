/*
 * Shows the part-number family data as a repair sheet, with the search, the grid and the entry
 * form in one window instead of tabs. The action word set by CMBSEL_Click decides in
 * MOSTRAR_OBJETOS whether the grid or the form is visible, and the base TelaFamiliaPn supplies the
 * shared search and record display. After a search, depoisDaPesquisa receives the number of rows
 * and offers the print button accordingly.
 */
#include "KORVANTE_FRMCADASTRO_FICHADEREPARO.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The first text is the same as in the family relation screen, while the number and the error
// prefix are this screen's own.
const IdentidadeRegistro IDENTIDADE{"CADASTRO RELPNCLIFAMILIA",
                                    327,
                                    "K-0327-",
                                    5,
                                    IdentidadeRegistro::Partida::B,
                                    nullptr,
                                    true,
                                    11895,
                                    8775,
                                    true,
                                    15,
                                    19,
                                    20,
                                    24,
                                    25};

// the family is edited in the inclusion and in the repair process
const TelaFamiliaPn::Diferencas DIFERENCAS{
    "CMBFAMILIA", "CMBFAMILIA", 12, 22, {PSE_PNFAMILIA_INCLUIR, PSE_PNFAMILIA_REPARAR}, true, LeituraProduto::Familia};

}  // namespace

// The option frame comes first because the search widgets are placed in it. FRACADSTRO and
// GRIDDADOS get the same rectangle, so the states must show them in turn.
KORVANTE_FRMCADASTRO_FICHADEREPARO::KORVANTE_FRMCADASTRO_FICHADEREPARO()
    : TelaFamiliaPn(QStringLiteral("KORVANTE_FRMCADASTRO_FICHADEREPARO"), IDENTIDADE, DIFERENCAS)
{
    setWindowTitle("CADASTRO DA  FICHA DE REPARO");
    criarQuadroProcessos(120, 60, 11655, 2100, 5000);
    LBLOUTROFORM = criarOculto<Rotulo>("LBLOUTROFORM", FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 5300, 300, 2400, 330, FRAOPCAO);
    criarBusca(FRAOPCAO, 5300, 720, 6200, "NOME PRODUTO");
    FRAPESQUISAR = criar<Moldura>("FRAPESQUISAR", 5300, 720, 6200, 840, FRAOPCAO);
    FRAPESQUISAR->hide();
    FRACADSTRO = criar<Moldura>("FRACADSTRO", 120, 2280, 11655, 5400);
    criarEntrada(FRACADSTRO, 11400);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2280, 11655, 5400);
    criarBotoesRegistro(7860);
    BtImp = criar<Botao>("BtImp", 9480, 7860, 1440, 480);
    BtImp->setText("Im&primir");
    // Hidden until a search returns rows, as there is nothing to print before that.
    BtImp->hide();
    ligarEventos();
    // The print button is an addition of this screen, so its handler is connected here, next to
    // the call of ligarEventos.
    BtImp->Click = [this] { BtImp_Click(); };
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::CMBSEL_Click()
{
    // Each of the three processes has its own action word, so consultation and maintenance are
    // already distinct during the search.
    trap(9, "CMBSEL_Click", [this] {
        escolherProcesso({{PSE_PNFAMILIA_INCLUIR, "INCLUIR"},
                          {PSE_PNFAMILIA_CONSULTAR, "CONSULTAR"},
                          {PSE_PNFAMILIA_REPARAR, "REPARAR"}});
    });
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::CARREGAR_COMBO()
{
    trap(4, "CARREGAR_COMBO", [this] {
        // The search options are loaded only for the two states that search; in other states the
        // list keeps its content.
        if (!emAcao("CONSULTAR") && !emAcao("REPARAR")) return;
        listaFixa(*CMBOPCAO, {"PN CLIENTE", "NOME PN CLIENTE", "NOME PRODUTO"}, "PN CLIENTE");
    });
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::MOSTRAR_BOTOES()
{
    trap(5, "MOSTRAR_BOTOES", [this] {
        // BtImp is among the buttons handled here, but no state's row names it. It comes back
        // through depoisDaPesquisa, so a change of state calls for a new search before printing.
        mostrarBotoes({BtSalvar, BtExcluir, BtImp, BtAlterar, BTCANCELAR},
                      {{"INICIAR|INCLUIR|SEL", {BTSAIR, BTCANCELAR}},
                       {"CONSULTAR|REPARAR", {BTCANCELAR}},
                       {"ALTERAR", {BTCANCELAR, BtSalvar}}},
                      PSE_PNFAMILIA_REPARAR);
    });
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::MOSTRAR_OBJETOS()
{
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Hiding everything first lets the branches list only what they show, and keeps the grid
        // and the form from lying over each other.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAPESQUISAR, FRAGRID, FRACADSTRO,
                                             painel.FRAPRODUTO, painel.FRAPRODUTO_SELECIONADO, FRAFAMILIA, GRIDDADOS})
            w->hide();
        // the picked record shows its product and family in the selected and alter states
        auto registro = [this](bool habilitado) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRACADSTRO,
                                                              painel.FRAPRODUTO_SELECIONADO, FRAFAMILIA})
                w->show();
            // False gives a read-only view for SEL and true opens the form for ALTERAR. FRATIPO is
            // disabled separately, because enabling the form must not unlock the product type.
            FRACADSTRO->setEnabled(habilitado);
            painel.FRATIPO->setEnabled(false);
        };
        if (emAcao("INICIAR")) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, GRIDDADOS}) w->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            // Lays out the columns so that the grid shown at the start already has its headings
            // before a search.
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("INCLUIR")) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRACADSTRO, painel.FRAPRODUTO})
                w->show();
            FRACADSTRO->setEnabled(true);
            LBLAJUDA->setText(AJUDA_INCLUSAO);
            painel.FRATIPO->setEnabled(false);
            // With FRATIPO locked, the type has to come from the context. The search by customer
            // part number is then set as the starting choice.
            tipoPeloContexto();
            painel.OPTBUSCA_PNCLIENTE_Click();
        } else if (emAcao("CONSULTAR") || emAcao("REPARAR")) {
            for (QWidget* w :
                 std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRAGRID, GRIDDADOS, painel.FRAPRODUTO})
                w->show();
            painel.FRATIPO->setEnabled(false);
            // Searching begins with the trade type, and the call below prepares the search field
            // for the current option.
            painel.OPTTIPO_COMERCIO_Click();
            CMBOPCAO_Click();
        } else if (emAcao("SEL")) {
            registro(false);
            // The process number still in LBLPSE separates looking from maintaining once a record
            // is picked, since both arrive here as "SEL".
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNFAMILIA_CONSULTAR)
                LBLAJUDA->setText("CONSULTANDO OS DADOS DO PARTN SELECIONADO");
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNFAMILIA_REPARAR)
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
        } else if (emAcao("ALTERAR")) {
            registro(true);
            LBLAJUDA->setText(AJUDA_ALTERACAO);
        }
    });
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] { mostrarRegistro(); });
}

// Takes the row count of the finished search: 0 rows hide the print button, 3 rows show it. A
// later empty search therefore withdraws a button offered earlier.
void KORVANTE_FRMCADASTRO_FICHADEREPARO::depoisDaPesquisa(long long linhas)
{
    BtImp->setVisible(linhas > 0);
}

void KORVANTE_FRMCADASTRO_FICHADEREPARO::BtImp_Click()
{
    // Printing is kept in IMPRESSAO with its own error number, so the click handler only passes
    // the call on.
    trap(5, "BtImp_Click", [this] { IMPRESSAO(); });
}

// The lambda captures nothing because the notice needs no data from the screen.
void KORVANTE_FRMCADASTRO_FICHADEREPARO::IMPRESSAO()
{
    // the repair sheet has no printout of its own: the user is told so rather than left waiting
    trap(16, "IMPRESSAO", [] { plataforma::ui::avisarNaoDisponivel(); });
}

}  // namespace registers
