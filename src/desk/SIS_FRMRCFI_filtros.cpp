// The failure report screen's pickers: the documentation, the answer and the search filters.

#include "SIS_FRMRCFI.h"
#include "SIS_FRMRCFI_comum.h"

#include "codigos.h"
#include "comum.h"
#include "listas.h"

#include "rcfi.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"
#include "services/codigos.h"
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

// ---------------------------------------------------------------------------------------------
// The documentation pickers

void SIS_FRMRCFI::CMBTIPO_RCFI_Click()
{
    // Choosing the type stores its code and then starts the documentation path: the module is
    // taken from the session, and its subjects are loaded for the next picker.
    trap("S-0224-00007", "CMBTIPO_RCFI_Click", [this] {
        if (CMBTIPO_RCFI->text().isEmpty()) return;
        LBLIDtRCFI->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_RCFI, "meridano_rcfi_idtipo", "TIPO_RCFI", "IDtRCFI")));
        // a report always concerns the module it is filed in
        CMBMODULO->setTextValue(core::BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(
            QStringLiteral("MERIDANO_DOC"), core::SESSAO().CMS, "meridano18_modulo", "CMS", "NOME_MODULO"));
        CMBMODULO->setEnabled(false);
        // Called directly so that the subjects of the module just set are loaded without the user
        // having to click a picker that is now disabled.
        CMBMODULO_Click();
        FRAPESQUISA_RCFI->show();
        FRAASSUNTO->show();
    });
}

// Turns the module name into its code and the code into the list of subjects.
void SIS_FRMRCFI::CMBMODULO_Click()
{
    trap("S-0224-00024", "CMBMODULO_Click", [this] {
        if (CMBMODULO->text().isEmpty()) return;
        const auto cms = services::BUSCAR_CODIGO_MODULO(CMBMODULO->text());
        // Both an absent result and a database null become an empty label; that yields no integer
        // below, so the subject picker is filled with an empty list.
        LBLcMS_RCFI->setText(cms && !cms->ehNulo() ? cms->texto() : QString());
        // a module without a code has no subjects
        const auto codigo = regras::inteiro(LBLcMS_RCFI->text());
        encher(CMBDOC_AST, codigo ? BUSCAR_ASSUNTOS_MODULO(*codigo) : QStringList());
    });
}

// Gathers the widgets below the subject into the helper that the picker handlers share. The values
// are given by position, so their order must match the fields of ArvoreDocumentacao.
ArvoreDocumentacao SIS_FRMRCFI::arvore() const
{
    return {LBLAST,    FRATOPICO,    CMBDOC_TOPICO, LBLTOP, FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO,
            LBLTPPAST, FRAPROCESSOS, CMBPROCESSOS};
}

// A new subject makes the later choices obsolete, so the lower levels begin again from here.
void SIS_FRMRCFI::CMBDOC_AST_Click()
{
    trap("S-0224-00021", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->text().isEmpty()) return;
        // The diagnosis tab returns in CMBPROCESSOS_Click, once a process has been chosen under
        // the new subject.
        TABGERAL->setTabVisible(1, false);
        LBLTPPAST->hide();
        arvore().assuntoEscolhido(CMBDOC_AST->text());
        LBLAST->show();
        // The topics are looked up by LBLAST, not by the picker's text, so this has to follow
        // assuntoEscolhido, which works on that label.
        encher(CMBDOC_TOPICO, BUSCAR_TOPICOS_ASSUNTO(LBLAST->text()));
    });
}

// Procedures are looked up by topic and subject together, both read from the labels; the topic
// label must therefore be settled by topicoEscolhido before the list is filled.
void SIS_FRMRCFI::CMBDOC_TOPICO_Click()
{
    trap("S-0224-00020", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->text().isEmpty()) return;
        LBLTPPAST->hide();
        arvore().topicoEscolhido(CMBDOC_TOPICO->text());
        encher(CMBDOC_PROCEDIMENTO, BUSCAR_PROCEDIMENTOS_TOPICO(LBLTOP->text(), LBLAST->text()));
    });
}

// Besides the tree's own widgets the helper receives LBLPSE_RCFI, the label in which
// CMBPROCESSOS_Click writes the chosen process.
void SIS_FRMRCFI::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S-0224-00019", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->text().isEmpty()) return;
        arvore().procedimentoEscolhido(CMBDOC_PROCEDIMENTO->text(), LBLPSE_RCFI);
    });
}

// Records the chosen process and, when the screen is opening a new request, leads on to the
// diagnosis tab.
void SIS_FRMRCFI::CMBPROCESSOS_Click()
{
    trap("S-0224-00022", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->text().isEmpty()) return;
        long long pse = arvore().processoDaLista(CMBPROCESSOS->text());
        // Zero means the tree gave no number for this text, so the number is looked up in the
        // process table instead.
        if (pse == 0) pse = core::BUSCAR_CODIGO_POR_TEXTO(CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PSE");
        LBLPSE_RCFI->setText(QString::number(pse));
        // The test reads LBLPSE, not the LBLPSE_RCFI just written. Under any other process the
        // choice is merely recorded, and neither the diagnosis tab nor the confirm button appears.
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_SOLICITAR_RCFI) return;
        LBLPSE_RCFI->show();
        mostrarAba(TABGERAL, 1, {FRASOLICITA});
        BTCONFIRMAR->show();
        TABGERAL->setTab(1);
    });
}

// ---------------------------------------------------------------------------------------------
// The answer pickers: a new position begins its solution and justification again, a new solution
// its justification; "Concluir" comes once a justification of the solution is chosen.

void SIS_FRMRCFI::CMBPOSICAO_TEC_Click()
{
    trap("D-0144-00596", "CMBPOSICAO_TEC_Click", [this] {
        if (CMBPOSICAO_TEC->text().isEmpty()) return;
        // The code must be in LBLpTecSis before the solutions are loaded, since that label is the
        // filter value of the query below.
        LBLpTecSis->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBPOSICAO_TEC, "meridano_rcfi_postecsis", "POSICAO_TECNICA", "pTecSis")));
        // The codes under the former position are cleared and the button hidden, so that a
        // solution or justification belonging to another position cannot be concluded with this
        // one.
        LBLsTecSis->clear();
        LBLjRCFI->clear();
        CMBJUSTIFICATIVA_RCFI->Clear();
        BtConcluir->hide();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSOLUCAO_TECNICA, "meridano_rcfi_soltecsis", "SOLUCAO_TECNICA",
                                               "pTecSis", *LBLpTecSis);
    });
}

// The middle step of the answer: its code goes to LBLsTecSis first, because the justifications are
// then filtered by that label.
void SIS_FRMRCFI::CMBSOLUCAO_TECNICA_Click()
{
    trap("D-0144-00596", "CMBSOLUCAO_TECNICA_Click", [this] {
        if (CMBSOLUCAO_TECNICA->text().isEmpty()) return;
        LBLsTecSis->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSOLUCAO_TECNICA, "meridano_rcfi_soltecsis",
                                                                          "SOLUCAO_TECNICA", "sTecSis")));
        LBLjRCFI->clear();
        BtConcluir->hide();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA_RCFI, "meridano_rcfi_justificativa",
                                               "JUSTIFICATIVA_RCFI", "sTecSis", *LBLsTecSis);
    });
}

// Completes the chain of position, solution and justification. Any solution text already typed is
// discarded, as it was written for the previous choice.
void SIS_FRMRCFI::CMBJUSTIFICATIVA_RCFI_Click()
{
    trap("D-0144-00596", "CMBJUSTIFICATIVA_RCFI_Click", [this] {
        if (CMBJUSTIFICATIVA_RCFI->text().isEmpty()) return;
        TXTSOLUCAO->clear();
        LBLjRCFI->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBJUSTIFICATIVA_RCFI, "meridano_rcfi_justificativa", "JUSTIFICATIVA_RCFI", "jRCFI")));
        BtConcluir->show();
    });
}

// ---------------------------------------------------------------------------------------------
// The search filters

// Without a trap of its own: the user's choice runs it in "K-0151-00526", the party's clearing in
// its own.
void SIS_FRMRCFI::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->text().isEmpty()) return;
    LBLIDtRS->setText(
        QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
    // The parties are loaded by the text of the type, while the code stored above serves the
    // label.
    services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
}

void SIS_FRMRCFI::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    // Zeroing the key discards it, so the type can be picked from the list but not typed over.
    // CMBFILTRO and CMBDATA do the same.
    trap("K-0151-00527", "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMRCFI::LBLTIPORS_Click()
{
    trap("K-0151-00528", "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// Settles the party of the search: looks up its data, lets a headquarters be narrowed to a branch,
// then swaps the picker for the frame that shows the choice.
void SIS_FRMRCFI::CMBRAZAOSOCIAL_Click()
{
    trap("K-0151-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // When no party matches the type and name, the labels keep what they held.
        if (const auto parte = BUSCAR_PARTE_RCFI(CMBTIPORAZAO->text(), CMBRAZAOSOCIAL->text())) {
            LBLCRS->setText(parte->CRS);
            LBLIDtRS->setText(parte->IDtRS);
            LBLIDcRS->setText(parte->IDcRS);
            LBLMATRIZ->setText(parte->RAZAO_SOCIAL);
            LBLRAZAOSOCIAL->setText(parte->RAZAO_SOCIAL);
        }
        // a headquarters: the branch picker, which hands its choice back into these labels
        if (plataforma::Codigo::lido(LBLIDcRS->text()) == services::IDCRS_MATRIZ)
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        // Tested after the branch dialog, since that may rewrite the label. With no name settled
        // the picker stays open and the search is left as it was.
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BtCancelar->show();
        LBLRAZAOSOCIAL->setFontSizePorLegenda({{19, 14}, {39, 12}, {49, 10}}, 8);
        ATUALIZAR_PESQUISA();
    });
}

// Goes back from the chosen party to the picker. LBLCRS and LBLRAZAOSOCIAL are what the search
// reads as its party filter, so clearing them removes the party from it; the last call reloads the
// parties of the type still selected.
void SIS_FRMRCFI::LBLRAZAOSOCIAL_Click()
{
    trap("K-0151-00530", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        for (Rotulo* r : {LBLCRS, LBLRAZAOSOCIAL, LBLTIPOCST_RS}) r->clear();
        CMBTIPORAZAO_Click();
    });
}

// A new date column starts the period over: the date boxes are hidden until a mode is chosen, and
// the modes are listed again with none selected.
void SIS_FRMRCFI::CMBFILTRO_Click()
{
    trap("K-0151-00531", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->text().isEmpty()) return;
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        CMBDATA->Clear();
        for (const services::ModoData& m : services::MODOS_DATA()) CMBDATA->AddItem(QLatin1String(m.modo));
        CMBDATA->setListIndex(-1);
    });
}

void SIS_FRMRCFI::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("K-0151-00532", "CMBFILTRO_KeyPress", [&] { KeyAscii = 0; });
}

// Shows the boxes that fit the chosen period mode. All of them are hidden first, so a change from
// a range to a single date leaves no box of the former mode behind.
void SIS_FRMRCFI::CMBDATA_Click()
{
    trap("K-0151-00533", "CMBDATA_Click", [this] {
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        ATUALIZAR_PESQUISA();
        const services::ModoData* m = services::MODO_DATA(CMBDATA->text());
        // An empty or unknown mode ends here, with the date boxes hidden.
        if (!m) return;
        // A mode without a mask is a range and uses the start and end boxes; a mode with one uses
        // the single box, under that mask and with the mode's own caption.
        if (!m->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) w->show();
            for (MascaraEdicao* m : {MSKDATAINICIO, MSKDATAFIM}) {
                esvaziarMascara(m);
                m->setEnabled(true);
            }
            SetFocus(MSKDATAINICIO);
        } else {
            // The mask is set before the box is emptied, so that the blank text has the shape of
            // the new mode.
            MSKDATA->setMaskValue(QLatin1String(m->mascara));
            esvaziarMascara(MSKDATA);
            LBLMDATA->setText(QLatin1String(m->legenda));
            LBLMDATA->show();
            MSKDATA->show();
            MSKDATA->setEnabled(true);
            SetFocus(MSKDATA);
        }
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("K-0151-00534", "CMBDATA_KeyPress", [&] { KeyAscii = 0; });
}

// Drops the period mode and lets CMBFILTRO_Click rebuild the mode list and hide the boxes; with no
// date column chosen that handler returns at once.
void SIS_FRMRCFI::LBLMFILTRAR_Click()
{
    trap("K-0151-00539", "LBLMFILTRAR_Click", [this] {
        CMBDATA->setListIndex(-1);
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMSEL_Click()
{
    trap("K-0151-00540", "LBLMSEL_Click", [this] {
        CMBDATA->setListIndex(-1);
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMDATA_Click()
{
    trap("K-0151-00541", "LBLMDATA_Click", [this] {
        // The box takes its mask from the mode, so it is emptied only while a known mode is
        // selected.
        if (services::MODO_DATA(CMBDATA->text())) esvaziarMascara(MSKDATA);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATA);
    });
}

void SIS_FRMRCFI::LBLINICIO_Click()
{
    trap("K-0151-00542", "LBLINICIO_Click ", [this] {
        esvaziarMascara(MSKDATAINICIO);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAINICIO);
    });
}

void SIS_FRMRCFI::LBLFIM_Click()
{
    trap("K-0151-00543", "LBLFIM_Click", [this] {
        esvaziarMascara(MSKDATAFIM);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAFIM);
    });
}

void SIS_FRMRCFI::MSKDATA_KeyPress(int& KeyAscii)
{
    trap("K-0151-00544", "MSKDATA_KeyPress", [&] {
        // Besides digits, backspace (8) and Enter (13) pass; any other key is zeroed and so
        // dropped. For example '7' is 55 and is kept, while '/' is 47 and becomes 0, the
        // separators being part of the mask.
        if (!digito(KeyAscii) && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
    });
}

void SIS_FRMRCFI::MSKDATAFIM_KeyPress(int& KeyAscii)
{
    trap("K-0151-00548", "MSKDATAFIM_KeyPress", [&] {
        if (!digito(KeyAscii) && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
    });
}

void SIS_FRMRCFI::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("K-0151-00546", "MSKDATAINICIO_KeyPress", [&] {
        // Enter moves on to the end of the range, and is zeroed so that the box does not handle it
        // as well.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            SetFocus(MSKDATAFIM);
            return;
        }
        if (!digito(KeyAscii) && KeyAscii != 8) KeyAscii = 0;
    });
}

// A box still showing the blank mask counts as correct, so passing through it without typing
// raises no message. A false result means the user has already been told, and the caller need only
// decide what to do with the text.
bool SIS_FRMRCFI::dataCorreta(const MascaraEdicao* campo)
{
    if (campo->text() == QLatin1String(DATA_VAZIA) || services::VALIDAR_DATA(campo->text())) return true;
    mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    return false;
}

void SIS_FRMRCFI::MSKDATA_LostFocus()
{
    trap("K-0151-00545", "MSKDATA_LostFocus", [this] {
        // Only this mode holds a complete date that can be validated on leaving the box; the text
        // is kept even when it is refused.
        if (CMBDATA->text() == QLatin1String("DIA/MES/ANO")) dataCorreta(MSKDATA);
    });
}

void SIS_FRMRCFI::MSKDATAINICIO_LostFocus()
{
    trap("K-0151-00547", "MSKDATAINICIO_LostFocus", [this] {
        // Unlike the single date, a refused end of the range is emptied, here and in
        // MSKDATAFIM_LostFocus.
        if (!dataCorreta(MSKDATAINICIO)) esvaziarMascara(MSKDATAINICIO);
    });
}

void SIS_FRMRCFI::MSKDATAFIM_LostFocus()
{
    trap("K-0151-00549", "MSKDATAFIM_LostFocus", [this] {
        if (!dataCorreta(MSKDATAFIM)) esvaziarMascara(MSKDATAFIM);
    });
}

// Hands the period fields to the shared check and moves the focus to the box its result points to;
// a null box means there is nowhere to go. BTPESQUISAR_Click then reads G_VER to learn whether to
// stop.
void SIS_FRMRCFI::CONSISTE_TEMPO()
{
    trap("K-0151-00550", "CONSISTE_TEMPO", [this] {
        const services::FiltroTempo f{CMBFILTRO->text(), CMBDATA->text(), MSKDATA->text(), MSKDATAINICIO->text(),
                                      MSKDATAFIM->text()};
        if (QWidget* caixa = services::caixaDoTempo<QWidget>(services::CONSISTE_TEMPO(f, u(TITULO_ATENCAO)), CMBFILTRO,
                                                              MSKDATA, MSKDATAINICIO, MSKDATAFIM))
            SetFocus(caixa);
    });
}

void SIS_FRMRCFI::CMBSTATUS_Click()
{
    trap("K-0151-00581", "CMBSTATUS_Click ", [this] {
        if (CMBSTATUS->text().isEmpty()) return;
        // The search reads the code from spsFiltro_, and LBLSPS receives the same value, so the
        // two have to change together.
        spsFiltro_ = QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS"));
        LBLSPS->setText(spsFiltro_);
        ATUALIZAR_PESQUISA();
    });
}

// Removes the status filter: the picker's text and the code both go into the search, so both are
// cleared before the focus returns to the picker.
void SIS_FRMRCFI::LBLMSPS_Click()
{
    trap("K-0151-00582", "LBLMSPS_Click", [this] {
        CMBSTATUS->setListIndex(-1);
        spsFiltro_.clear();
        LBLSPS->clear();
        SetFocus(CMBSTATUS);
    });
}

}  // namespace desk
