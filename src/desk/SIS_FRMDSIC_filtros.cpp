// The request desk's search filters and documentation pickers.

#include "SIS_FRMDSIC.h"
#include "SIS_FRMDSIC_comum.h"

#include "codigos.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/telas.h"

#include <QAbstractItemModel>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmdsic;

// ---------------------------------------------------------------------------------------------
// The search filters

void SIS_FRMDSIC::CMBMODULOMERIDANO_Click()
{
    trap("S-0479-00043", "CMBMODULOMERIDANO_Click", [this] {
        if (CMBMODULOMERIDANO->text().isEmpty()) return;
        // The code goes into its label before the forms are loaded, since CARREGAR_FORMULARIO
        // filters by that label. A module name without a code empties it, and then the forms of
        // all modules are listed.
        const auto cms = services::BUSCAR_CODIGO_MODULO(CMBMODULOMERIDANO->text());
        LBLCODCMS->setText(cms ? cms->texto() : QString());
        // Reloading the form list also empties LBLCODCFS, through the link made by ligarCodigo, so
        // a form of the module chosen before does not stay behind as a filter.
        CARREGAR_FORMULARIO();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CARREGAR_FORMULARIO()
{
    trap("S-0479-00050", "CARREGAR_FORMULARIO", [this] {
        // With a module code the list is narrowed by the CMS column; without one the whole form
        // table is loaded.
        if (!LBLCODCMS->text().isEmpty())
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBFORMULARIO, "MERIDANO18_FORMULARIO", "FORMULARIO", "CMS",
                                                *LBLCODCMS);
        else services::CARREGAR_COMBO_TABELA(*CMBFORMULARIO, "MERIDANO18_FORMULARIO", "FORMULARIO");
    });
}

void SIS_FRMDSIC::CMBFORMULARIO_Click()
{
    trap("S-0479-00042", "CMBFORMULARIO_Click", [this] {
        if (CMBFORMULARIO->text().isEmpty()) return;
        // The search goes by the code and not by the name shown, so a name that is not found
        // clears the code and leaves the search without a form filter.
        const auto cfs = services::BUSCAR_CODIGO_FORMULARIO(CMBFORMULARIO->text());
        LBLCODCFS->setText(cfs ? cfs->texto() : QString());
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBUSUARIO_Click()
{
    trap("S-0479-00044", "CMBUSUARIO_Click", [this] {
        if (CMBUSUARIO->text().isEmpty()) return;
        LBLCODUSUARIO->setText(BUSCAR_CODIGO_USUARIO_ATIVO(CMBUSUARIO->text()));
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::LBLMFORMULARIOMERID_Click()
{
    trap("S-0479-00061", "LBLMFORMULARIOMERID_Click", [this] {
        // Text and code are cleared apart: the link made by ligarCodigo follows the entries of the
        // list, not the text shown, and filtroDaTela reads the code label.
        CMBFORMULARIO->setTextValue(QString());
        LBLCODCFS->clear();
    });
}

void SIS_FRMDSIC::LBLMMODMERIDANO_Click()
{
    trap("S-0479-00062", "LBLMMODMERIDANO_Click", [this] {
        // Clears the module alone. The form list and a form already chosen stay as they are.
        CMBMODULOMERIDANO->setTextValue(QString());
        LBLCODCMS->clear();
    });
}

void SIS_FRMDSIC::LBLMUSSUARIO_Click()
{
    trap("S-0479-00063", "LBLMUSSUARIO_Click", [this] {
        CMBUSUARIO->setTextValue(QString());
        LBLCODUSUARIO->clear();
    });
}

void SIS_FRMDSIC::BTAPAGADOR_Click()
{
    trap("S-0479-00002", "BTAPAGADOR_Click", [this] {
        // The emission date and the ordering are not among the cleared fields and stay in force
        // for the next search.
        LBLCODCMS->clear();
        CMBMODULOMERIDANO->setTextValue(QString());
        CMBFORMULARIO->setTextValue(QString());
        LBLCODCFS->clear();
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setTextValue(QString());
        LBLCODUSUARIO->clear();
        CMBCOMPUTADOR->setTextValue(QString());
    });
}

void SIS_FRMDSIC::ATUALIZAR_PESQUISA()
{
    trap("S713152", "ATUALIZAR_PESQUISA", [this] {
        // A changed filter makes the listed errors out of date, so the result page and the print
        // button go away and the search button returns. CARREGAR_GRIDERRO does the reverse after a
        // search that finds something.
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
        TABGERAL->setTabVisible(2, false);
    });
}

void SIS_FRMDSIC::TXTCODIGOERRO_KeyPress(int& KeyAscii)
{
    // the name typed is read when the search runs
    (void)KeyAscii;
}

FiltroErros SIS_FRMDSIC::filtroDaTela() const
{
    // User, module and form go in as codes from the hidden labels, the error as typed. An
    // untouched date box gives the mask's empty text, not an empty string.
    FiltroErros f;
    f.CUS = LBLCODUSUARIO->text();
    f.CMS = LBLCODCMS->text();
    f.CFS = LBLCODCFS->text();
    f.ERRO = TXTCODIGOERRO->text();
    f.DATA = MSKDATAEMISSAO->text();
    f.ORDEM = CMBORDENAR->text();
    return f;
}

void SIS_FRMDSIC::BTPESQUISAR_Click()
{
    trap("S-0479-00030", "BTPESQUISAR_Click", [this] {
        // 5450 browses the log as 5451 does; 5454 lists the errors when a correction is asked for
        const QString pse = LBLPSE->text();
        // For a request about an error the first entry of TIPOS_DSIC() is the one that searches,
        // so reordering that list changes what this button does. In the remaining cases the click
        // does nothing.
        if (plataforma::Processo::lido(pse) == PSE_CONSULTAR_ERROS ||
            plataforma::Processo::lido(pse) == PSE_PESQUISAR_ERROS ||
            (plataforma::Processo::lido(pse) == PSE_DSIC_DE_ERRO && CMBOPCAO->text() == TIPOS_DSIC().front()))
            CARREGAR_GRIDERRO();
    });
}

// ---------------------------------------------------------------------------------------------
// The documentation pickers and the request kind

void SIS_FRMDSIC::CMBOPCAO_Click()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        // A text that is no known kind leaves the kind already set. MOSTRAR_DADOS reads this label
        // to decide whether an error is shown with the request.
        if (const auto tipo = TIPO_DSIC_DO_TEXTO(CMBOPCAO->text())) LBLIDtDSIC->setText(*tipo);
    });
}

ArvoreDocumentacao SIS_FRMDSIC::arvore() const
{
    // The controls are matched by position, and several share a type, so two swapped labels would
    // still compile. The object is made anew at each call: what one step leaves for the next is in
    // the controls, not in it.
    return {LBLAST,      FRATOPICO,    CMBDOC_TOPICO, LBLTOP, FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO,
            LBLPRC_CSTA, FRAPROCESSOS, CMBPROCESSOS};
}

void SIS_FRMDSIC::CMBDOC_AST_Click()
{
    trap("S145005", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->text().isEmpty()) return;
        // The topic and procedure codes belong to the subject chosen before, so they are hidden
        // until the levels below are picked again.
        LBLTOP->hide();
        LBLPRC_CSTA->hide();
        // The subject is settled first, because the topics loaded two steps below depend on it.
        arvore().assuntoEscolhido(CMBDOC_AST->text());
        LBLAST->show();
        arvore().carregarTopicos();
        // When a request for a process is being opened the pickers are no search filter, so the
        // search button and the result page are left alone. The topic, procedure and process
        // pickers keep the same rule.
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_DSIC_DE_PROCESSO) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBDOC_TOPICO_Click()
{
    trap("S145004", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->text().isEmpty()) return;
        // A new topic makes the procedure code below it stale; the topic is settled before its
        // procedures are loaded.
        LBLPRC_CSTA->hide();
        arvore().topicoEscolhido(CMBDOC_TOPICO->text());
        arvore().carregarProcedimentos();
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_DSIC_DE_PROCESSO) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S145003", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->text().isEmpty()) return;
        LBLTOP->show();
        arvore().procedimentoEscolhido(CMBDOC_PROCEDIMENTO->text());
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_DSIC_DE_PROCESSO) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBPROCESSOS_Click()
{
    trap("S145012", "CMBPROCESSOS_Click", [this] {
        // Read once, so the date and hour in the author line belong to the same moment even when
        // midnight passes between them.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        if (CMBPROCESSOS->text().isEmpty()) return;
        // Zero means the tree's list does not know the text, and the process is then looked up by
        // its selection text.
        long long pse = arvore().processoDaLista(CMBPROCESSOS->text());
        if (pse == 0) pse = services::BUSCAR_PSE_POR_SELECAO(CMBPROCESSOS->text());
        LBLPSE_CSTA->setText(QString::number(pse));
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_DSIC_DE_PROCESSO) {
            ATUALIZAR_PESQUISA();
            return;
        }
        // a new request for the documented process
        TABGERAL->show();
        mostrarAba(TABGERAL, 3, {FRAPRC_DSIC, FRAPDS});
        BTPDS->show();
        CHKFIN->hide();
        // Sets the kind directly, as no choice in CMBOPCAO is needed on this path.
        LBLIDtDSIC->setText(TIPO_DSIC_PROCESSO.texto());
        LBLNR_DSIC->setText(QStringLiteral("NOVO"));
        // The process name is offered as the title.
        TXTTITULO->setText(CMBPROCESSOS->text());
        // User, date and hour are joined by hyphens.
        LBLFCEMDTHR_DSIC->setText(core::SESSAO().USUARIO + QLatin1Char('-') + momento.dataTexto() + QLatin1Char('-') +
                                  momento.horaTexto());
        TABGERAL->setTab(3);
    });
}

void SIS_FRMDSIC::CMBPOSICAO_PDS_Click()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        // a status the status table does not hold leaves no code behind
        const auto id = BUSCAR_IDPSE_STATUS(CMBPOSICAO_PDS->text());
        LBLIDPSE->setText(id ? QString::number(*id) : QString());
    });
}

}  // namespace desk
