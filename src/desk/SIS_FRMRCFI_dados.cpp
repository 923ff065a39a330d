// The failure report screen's list: its layout, its rows and the report a row opens.

#include "SIS_FRMRCFI.h"
#include "SIS_FRMRCFI_comum.h"

#include "rcfi.h"

#include "processo/linhas.h"
#include "services/grades.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"
#include "services/razao_social.h"

#include "core/acesso.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmrcfi;

namespace {

// The list's columns: heading, width in twips, alignment (1 left, 4 centre).
const services::grade::Coluna COLUNAS[COLUNAS_LISTA_RCFI] = {
    {"RCFI", 1000, 1},
    {"TIPO RCFI", 1500, 1},
    {"STATUS", 1300, 4},
    {"RECADO USUARIO", 5000, 1},
    {"PSE-PROCESSO MERIDANO ", 5000, 1},
    {"PRC-PROCEDIMENTO MERIDANO", 5000, 1},
    {"TOP-TOPICO MERIDANO ", 5000, 1},
    {"ASSUNTO", 5000, 1},
    {"MODULO", 5000, 1},
    {"FORMULARIO", 5000, 1},
    {"SOLICITADO POR-DATA E HORA", 4500, 1},
    {"DT FECHTO", 2500, 1},
    {"STATUS DO PROCESSO MERIDANO", 10000, 1},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list

void SIS_FRMRCFI::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    // Empties the kept rows together with the grid, because GRIDDADOS_Click finds a report by
    // matching the grid row against relatorios_; clearing one without the other would let a click
    // reach a report of an earlier search.
    trap("S-0224-00016", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        relatorios_.clear();
        // The grid is collapsed to a single cell before it grows to the full column count, so the
        // layout starts afresh; the one row left is row 0, which carries the headings.
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(COLUNAS_LISTA_RCFI);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
        services::grade::disporColunas(*GRIDDADOS, COLUNAS, false);
        GRIDDADOS->setCol(0);
    });
}

// Rebuilds the list from the filters as they stand on the screen. It checks none of them itself:
// BTPESQUISAR_Click runs the checks first and calls this only when they pass.
void SIS_FRMRCFI::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("S-0224-00017", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        FiltroRcfi f;
        f.posicionar = emAcao("POSICIONAR");
        // The options are tried in order and the last case is the fallback, so Ces also results
        // when neither OPTTODOS nor OPTUSUARIO is marked.
        f.tipo = OPTTODOS->Value()     ? TipoListaRcfi::Todos
                 : OPTUSUARIO->Value() ? TipoListaRcfi::Usuario
                                       : TipoListaRcfi::Ces;
        f.subtipo = OPTUSUARIO_CORRIGIR->Value()      ? SubtipoUsuarioRcfi::Corrigir
                    : OPTUSUARIO_IMPLEMENTAR->Value() ? SubtipoUsuarioRcfi::Implementar
                    : Option3->Value()                ? SubtipoUsuarioRcfi::Orientar
                                                      : SubtipoUsuarioRcfi::Todos;
        // Each pair joins the text shown in a picker with the value kept in its label. The status
        // is the exception, as its code comes from spsFiltro_.
        f.assunto = {CMBDOC_AST->text(), LBLAST->text()};
        f.topico = {CMBDOC_TOPICO->text(), LBLTOP->text()};
        f.procedimento = {CMBDOC_PROCEDIMENTO->text(), LBLTPPAST->text()};
        f.razao = {LBLRAZAOSOCIAL->text(), LBLCRS->text()};
        f.status = {CMBSTATUS->text(), spsFiltro_};
        f.colunaData = CMBFILTRO->text();
        f.tipoData = CMBDATA->text();
        f.data = MSKDATA->text();
        f.dataInicio = MSKDATAINICIO->text();
        f.dataFim = MSKDATAFIM->text();
        relatorios_ = LISTAR_RCFI(f);
        // The grid was already reset above, so a search without results leaves just the headings.
        if (relatorios_.empty()) return;
        processo::escreverLinhas(*GRIDDADOS, relatorios_);
        // Row 0 is the heading, so the number of reports is also the index of the last one: with
        // three reports, row 3 becomes the current row.
        GRIDDADOS->setRow(static_cast<int>(relatorios_.size()));
        GRIDDADOS->setVisible(true);
    });
}

// Called when a search filter changes: the search button returns and the result tab is hidden, so
// that rows found under the former filter are not taken for the current answer.
void SIS_FRMRCFI::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00503", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        TABGERAL->setTabVisible(7, false);
    });
}

// Runs one of three paths: a typed protocol number goes straight to its report, POSICIONAR loads
// the list in place, and otherwise the period is checked, the list loaded and the result tab
// brought forward.
void SIS_FRMRCFI::BTPESQUISAR_Click()
{
    trap("S-0224-00003", "BTPESQUISAR_Click", [this] {
        // a protocol number typed opens that report, as Enter in its box does
        if (emAcao("INFORMAR") && !TXTNUMERO->text().isEmpty()) {
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            seguirConsistencia(TXTNUMERO);
            return;
        }
        const bool posicionar = emAcao("POSICIONAR");
        if (!posicionar) {
            // the period filter is checked first: a refusal stops the search
            CONSISTE_TEMPO();
            if (G_VER == QLatin1String("VER")) return;
            LBLPROCESSO->setText(QStringLiteral("PESQUISAR"));
        }
        CONSISTE();
        // CONSISTE returns nothing, so its refusal is read from the global G_VER, as with the
        // period check above.
        if (G_VER == QLatin1String("VER")) return;
        CARREGAR_GRIDFLUXO_TRABALHO();
        if (!posicionar) {
            // the result beside the tree and the search, in front
            mostrarAba(TABGERAL, 7, {FRARESULTADO});
            TABGERAL->setTab(7);
        }
    });
}

// A row without a report behind it gives null and the click does nothing. The number is put in
// LBLRCFI before the step changes, so the report is already identified when SEL_POSICAO begins.
void SIS_FRMRCFI::GRIDDADOS_Click()
{
    trap("K-0151-00539", "GRIDDADOS_Click", [this] {
        const LinhaRcfi* relatorio = processo::linhaDaGrade(relatorios_, GRIDDADOS->Row());
        if (!relatorio) return;
        LBLRCFI->setText(relatorio->RCFI);
        irPara("SEL_POSICAO");
    });
}

// Visibility follows the state of OPTUSUARIO instead of a fixed value, which lets the three option
// handlers share the same body: the subtype frame shows just while OPTUSUARIO is marked.
void SIS_FRMRCFI::OPTCES_Click()
{
    trap("S-0224-00022", "OPTCES_Click", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

void SIS_FRMRCFI::OPTTODOS_Click()
{
    trap("S-0224-00022", "OPTTODOS_Click ", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

void SIS_FRMRCFI::OPTUSUARIO_Click()
{
    trap("S-0224-00022", "OPTUSUARIO_Click", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

}  // namespace desk
