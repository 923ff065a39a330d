/*
 * Drives the correction-request screen as a state machine: the action word and the process code in
 * LBLPSE decide which lists are filled, which pages and buttons are shown and which checks apply.
 * A pick in CMBSEL turns a process into an action. The save handlers write their own action word
 * into LBLPROCESSO, run CONSISTE, and go on only if it did not leave "VER" in the global G_VER.
 * They then store, print where the case asks for it, and return to "INICIAR" through
 * BTCANCELAR_Click.
 */
#include "SIS_FRMDSIC.h"
#include "SIS_FRMDSIC_comum.h"

#include "codigos.h"
#include "listas.h"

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
// The frame

void SIS_FRMDSIC::Form_Load()
{
    trap("S-0479-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, ALTURA_TELA);
        G_OCIOSO = QStringLiteral("NAO");
        // The globals are set before irPara, so the steps it starts already find them in place.
        G_FORM_ATUAL = QStringLiteral("DSIC");
        irPara("INICIAR");
    });
}

void SIS_FRMDSIC::INICIAR_TELA()
{
    // The two actions named are those in which MOSTRAR_OBJETOS shows a request or an error and
    // locks the process list.
    trap("S-0479-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_ERRO"}); });
}

void SIS_FRMDSIC::IDENTIFICAR_FORMULARIO()
{
    trap("S-0479-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_DSIC.texto());
        // The order matters: the form code gives the procedure's name, and the next line reads
        // that name back from LBLSELECAO to find the number kept in LBLPRC.
        LBLSELECAO->setText(
            services::BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(Valor(CFS_DSIC.valor()), CMS_SISTEMA.valor()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        carregarProcessos();
    });
}

// Empties what belongs to one request or error. LBLPSE and LBLIDtDSIC are not touched here, so the
// chosen process and kind of request outlive this call.
void SIS_FRMDSIC::LIMPAR_CAMPOS()
{
    trap("S-0479-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCODCFS, LBLPSE_CSTA, LBLPRC_CSTA, LBLTOP, LBLAST, LBLCODCMS, LBLNR_DSIC, LBLCODUSUARIO})
            r->clear();
        CHKFIN->setValue(0);
        for (CaixaTexto* c : {TXTASSUNTO, TXTCODIGOERRO, TXTNUMERO, TXTPOSICAO_DSIC, TXTTITULO}) c->clear();
        TXTDETALHE_ASSUNTO->clear();
        TXTDETALHE_DSIC->clear();
        for (Combo* c :
             {CMBFORMULARIO, CMBDOC_AST, CMBDOC_PROCEDIMENTO, CMBDOC_TOPICO, CMBPROCESSOS, CMBMODULOMERIDANO})
            c->setTextValue(QString());
        // a new request starts from nothing an earlier one left: no process status, the first
        // priority, no status to guard
        LBLIDPSE->clear();
        CMBPOSICAO_PDS->setTextValue(QString());
        OPTPRI_BAIXA->setValue(true);
        LBLSPS_ERRO->clear();
        LBLSPS_DSIC->clear();
    });
}

void SIS_FRMDSIC::CARREGAR_COMBO()
{
    // Lists are loaded by action, and actions not named here, such as "INFORMAR" and "SEL_ERRO",
    // load nothing.
    trap("S-0479-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("PESQUISAR")) {
            CMBORDENAR->Clear();
            for (const char* o : {"DATA EMISSAO", "COMPUTADOR", "ERRO", "USUARIO", "FORMULARIO"})
                CMBORDENAR->AddItem(u(o));
            CMBORDENAR->setTextValue(QStringLiteral("DATA EMISSAO"));
            services::CARREGAR_COMBO_MODULOS(*CMBMODULOMERIDANO);
            services::CARREGAR_COMBO_TABELA(*CMBUSUARIO, "SIS_SRS_USUARIO", "NOME");
            // Only a request opened from an error needs its kind chosen, so only this process
            // fills CMBOPCAO, which MOSTRAR_OBJETOS shows under the same condition.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_DSIC_DE_ERRO) {
                CMBOPCAO->Clear();
                for (const QString& t : TIPOS_DSIC()) CMBOPCAO->AddItem(t);
                // The first kind is the default; front() needs TIPOS_DSIC to return at least one
                // entry.
                CMBOPCAO->setTextValue(TIPOS_DSIC().front());
                // Called directly so that the default kind goes through the same handler as a pick
                // made by the user.
                CMBOPCAO_Click();
            }
        } else if (emAcao("PDS")) {
            services::CARREGAR_COMBO_DOC(*CMBDOC_AST, "meridano_doc_ast", "ASSUNTO");
            services::CARREGAR_COMBO_DOC(*CMBPOSICAO_PDS, "meridano_doc_pse_processo_status", "STATUS_PROCESSO");
        } else if (emAcao("SEL")) {
            // A request on show needs the list of process statuses but not the documentation
            // subjects that "PDS" also loads.
            services::CARREGAR_COMBO_DOC(*CMBPOSICAO_PDS, "meridano_doc_pse_processo_status", "STATUS_PROCESSO");
        }
    });
}

void SIS_FRMDSIC::MOSTRAR_BOTOES()
{
    trap("S-0479-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        // Hiding the action buttons first means that the tests below only have to name what
        // appears, with nothing left over from the previous action.
        for (Botao* b : {BTCANCELAR, BtSalvar, BTIMPRIMIR, BTPESQUISAR, BTREIMPRIMIR, BtConcluir, BTPDS, BTGERARDSIC})
            b->hide();
        // Leaves early because there is nothing to cancel at the start; every other action gets
        // BTCANCELAR.
        if (emAcao("INICIAR")) {
            BTGERARDSIC->show();
            return;
        }
        BTCANCELAR->show();
        // Both the action and the process must match: a request called up only for consultation,
        // for example, gets no reprint button.
        if (emAcao("SEL") && plataforma::Processo::lido(LBLPSE->text()) == PSE_REIMPRIMIR_PROTOCOLO_DSIC)
            BTREIMPRIMIR->show();
        if (emAcao("SEL_ERRO") && plataforma::Processo::lido(LBLPSE->text()) == PSE_DSIC_DE_ERRO) BtSalvar->show();
        // the search is offered as soon as the search page is
        if (emAcao("PESQUISAR")) BTPESQUISAR->show();
    });
}

void SIS_FRMDSIC::MOSTRAR_OBJETOS()
{
    trap("S-0479-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Puts all the frames away, so each branch below lists only what it wants on show.
        recolherAbas(TABGERAL, {FRACONTROLE, FRAOPCAO, LBLAJUDA, CMBOPCAO, FRAPESQUISA, FRADADOS_GERAIS, FRAERROS,
                                FRAPRC_DSIC, FRAPDS, FRACES, FRARCFI, FRAPOSICAO, FRARESULTADO, FRADADOS});
        // TXTDETALHE_DSIC_Change brings this box back as soon as the detail text changes, so each
        // display starts without it.
        CHKFIN->hide();

        auto ajuda = [this](const char* texto) {
            LBLAJUDA->setText(u(texto));
            LBLAJUDA->show();
        };
        // With false the process list stays visible but its frame is disabled, so the process
        // cannot be changed under a request or error already on show.
        auto processo = [this](bool habilitado) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(habilitado);
            CMBSEL->show();
        };
        // Kept as text and read into a process code at each comparison below.
        const QString pse = LBLPSE->text();
        if (emAcao("INICIAR")) {
            ajuda("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO");
            processo(true);
            mostrarAba(TABGERAL, 8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (emAcao("INFORMAR")) {
            processo(true);
            FRACONTROLE->show();
            ajuda("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER");
            mostrarAba(TABGERAL, 8, {FRADADOS});
            TABGERAL->setTab(8);
            SetFocus(TXTNUMERO);
        } else if (emAcao("PESQUISAR")) {
            processo(true);
            ajuda("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS");
            mostrarAba(TABGERAL, 0, {FRAPESQUISA});
            if (plataforma::Processo::lido(pse) == PSE_CONSULTAR_ERROS) {
                LBLOPERACAO->setText(u("CONTROLE DE CORREÇOES DO SISTEMA MERIDANO"));
                LBLMENSAGEM->setText(u("CORREÇOES A REPARAR DO SISTEMA MERIDANO"));
            }
            if (plataforma::Processo::lido(pse) == PSE_DSIC_DE_ERRO) CMBOPCAO->show();
            mostrarAba(TABGERAL, 1, {FRADADOS_GERAIS});
            FRADADOS_GERAIS->setEnabled(true);
            // Page 1 is available as well, but the filters on page 0 come up first.
            TABGERAL->setTab(0);
        } else if (emAcao("PDS")) {
            processo(true);
            ajuda("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS");
            mostrarAba(TABGERAL, 1, {FRADADOS_GERAIS});
            FRADADOS_GERAIS->setEnabled(true);
            TABGERAL->setTab(1);
        } else if (emAcao("SEL") || emAcao("SEL_ERRO")) {
            processo(false);
            // Page 4 is wanted by three cases: browsing the log, a request whose kind is an error,
            // and a new request opened from an error. The caller picks the page on top afterwards.
            auto erro = [this] {
                mostrarAba(TABGERAL, 4, {FRACES});
                FRACES->setEnabled(true);
                GRIDDETALHE_ERRO->setEnabled(true);
            };
            // 5450 browses the log as 5451 does
            if (plataforma::Processo::lido(pse) == PSE_CONSULTAR_ERROS ||
                plataforma::Processo::lido(pse) == PSE_PESQUISAR_ERROS) {
                ajuda("CONSULTA A CORREÇÃO DE ERROS");
                mostrarAba(TABGERAL, 1, {FRADADOS_GERAIS});
                // The documentation pickers stay readable here but cannot be changed, unlike in
                // "PESQUISAR" and "PDS".
                FRADADOS_GERAIS->setEnabled(false);
                erro();
                setTabIndex(TXTDETALHE_DSIC, 0);
                TABGERAL->setTab(4);
            } else if (umDe(plataforma::Processo::lido(pse),
                            {PSE_CONSULTAR_PROTOCOLO, PSE_CONSULTAR_PROTOCOLO_2, PSE_CONSULTAR_PROTOCOLO_3,
                             PSE_REIMPRIMIR_PROTOCOLO_DSIC})) {
                // Four processes share this branch; PSE_CONSULTAR_PROTOCOLO gets the consultation
                // text and the other three get the reprint text.
                ajuda(plataforma::Processo::lido(pse) == PSE_CONSULTAR_PROTOCOLO ? "DSIC-CONSULTA DO PROTOCOLO"
                                                                                 : "REIMPRIMIR PROTOCOLO");
                mostrarAba(TABGERAL, 1, {FRADADOS_GERAIS});
                FRADADOS_GERAIS->setEnabled(false);
                mostrarAba(TABGERAL, 3, {FRAPRC_DSIC, FRAPDS});
                FRAPRC_DSIC->setEnabled(true);
                // The error page is added only when the request's kind is an error. CONSISTE fills
                // LBLIDtDSIC from the stored request in action "SEL".
                if (plataforma::Codigo::lido(LBLIDtDSIC->text()) == TIPO_DSIC_ERRO) erro();
                TABGERAL->setTab(3);
            } else if (plataforma::Processo::lido(pse) == PSE_DSIC_DE_ERRO) {
                CMBOPCAO->show();
                ajuda("GERAR PROTOCOLO DSIC-INFORME OS DADOS DO PROTOCOLO E TECLE SALVAR");
                mostrarAba(TABGERAL, 1, {FRADADOS_GERAIS});
                FRADADOS_GERAIS->setEnabled(false);
                mostrarAba(TABGERAL, 3, {FRAPRC_DSIC});
                FRAPRC_DSIC->setEnabled(true);
                // "NOVO" marks a request that has no number yet. BtConcluir_Click tests this word
                // to choose between creating a request and adding a position to an existing one.
                LBLNR_DSIC->setText(QStringLiteral("NOVO"));
                // the title is the error's only for a correction; the picked error is shown whatever the kind
                if (plataforma::Codigo::lido(LBLIDtDSIC->text()) == TIPO_DSIC_ERRO)
                    TXTTITULO->setText(LBLCOD_ERRO->text() + QLatin1Char('-') + LBLERRO->text());
                erro();
                // Page 4 is available with the picked error, but the request's own page stays on
                // top because the user has to fill it in.
                TABGERAL->setTab(3);
            }
        }
    });
}

void SIS_FRMDSIC::CMBSEL_Click()
{
    trap("S-0479-00009", "CMBSEL_Click", [this] {
        // Processes missing from the table fall back to "INFORMAR", where a request number is
        // asked for: PSE_DSIC_DE_PROCESSO leads to "PDS", while PSE_REIMPRIMIR_PROTOCOLO_DSIC
        // leads to "INFORMAR".
        escolherProcesso({{PSE_PESQUISAR_ERROS, "PESQUISAR"},
                          {PSE_CONSULTAR_ERROS, "PESQUISAR"},
                          {PSE_DSIC_DE_ERRO, "PESQUISAR"},
                          {PSE_DSIC_DE_PROCESSO, "PDS"}},
                         "INFORMAR");
    });
}

// It does not stop the caller, which has to return by itself; CONSISTE does both at once with
// "return recusar(...)".
void SIS_FRMDSIC::recusar(const char* texto)
{
    mensagem(u(texto));
    G_VER = QStringLiteral("VER");
}

// Checks the fields that the current action needs and stops at the first failure, so the user gets
// one message at a time. The result is left in G_VER: empty when the checks passed, "VER" when one
// refused. An action without a branch passes.
void SIS_FRMDSIC::CONSISTE()
{
    trap("S-0479-00007", "CONSISTE", [this] {
        // Without this reset, a refusal from an earlier attempt would still block the next one.
        G_VER.clear();
        if (emAcao("SEL")) {
            // This branch also loads: a number that is found fills the request's number and kind,
            // which MOSTRAR_OBJETOS and the save handlers read later.
            const auto dsic = BUSCAR_DSIC_NUMERO(TXTNUMERO->text());
            if (!dsic) {
                recusar(" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");
                return;
            }
            LBLNR_DSIC->setText(QString::number(dsic->NR_DSIC));
            LBLIDtDSIC->setText(dsic->IDtDSIC.texto());
        } else if (emAcao("GERAR")) {
            if (CMBMODULOMERIDANO->text().isEmpty()) return recusar("POR FAVOR INFORME O MODULO DO SISTEMA MERIDANO");
            if (CMBFORMULARIO->text().isEmpty()) return recusar("POR FAVOR INFORME O FORMULARIO DO SISTEMA MERIDANO");
            if (TXTDETALHE_DSIC->text().isEmpty()) return recusar("POR FAVOR INFORME O DETALHE DA DSIC");
        } else if (emAcao("GERAR PDS")) {
            if (LBLPSE_CSTA->text().isEmpty()) return recusar("POR FAVOR INFORME O PROCESSO");
            // A process may not get a second request of the same kind. If number 57 already
            // exists, the message ends in 57 and the save is refused.
            if (const auto existente = BUSCAR_DSIC_PROCESSO(LBLPSE_CSTA->text(), LBLIDtDSIC->text())) {
                mensagem(MSG_DSIC_EXISTENTE + QString::number(*existente));
                G_VER = QStringLiteral("VER");
                return;
            }
            if (CMBPOSICAO_PDS->text().isEmpty()) return recusar("POR FAVOR INFORME A POSIÇÃO DO PROCESSO DSIC");
        } else if (emAcao("CONCLUIR")) {
            if (TXTPOSICAO_DSIC->text().isEmpty()) return recusar("POR FAVOR INFORME A POSIÇÃO DO DSIC");
            if (CMBPOSICAO_DSIC->text().isEmpty()) return recusar("POR FAVOR INFORME O TIPO DE POSIÇÃO DO DSIC");
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The buttons

void SIS_FRMDSIC::BtSalvar_Click()
{
    trap("S-0479-00103", "BtSalvar_Click ", [this] {
        // Only the action word changes, so that CONSISTE takes its "GERAR" branch. After a refusal
        // the typed data stays on screen and the next press sets the word again.
        LBLPROCESSO->setText(QStringLiteral("GERAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The argument false stores the request without a position. A false result means that a
        // guarded step found the error or request changed, so nothing is printed and the screen
        // stays as it is.
        if (!gravarNova(false)) return;
        // printed once the request and its link are stored
        IMPRIMIR_DOCUMENTO_DSIC();
        mensagem(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BtConcluir_Click()
{
    trap("S713173", "btconcluir_Click", [this] {
        // Handles two cases by the content of LBLNR_DSIC: "NOVO" stores request and position
        // together, while a number only adds a position to the request it names.
        if (eh(LBLNR_DSIC, "NOVO")) {
            // a new request given its first position at once: both checks before anything is stored
            LBLPROCESSO->setText(QStringLiteral("GERAR"));
            CONSISTE();
            // Has to be tested before the second CONSISTE, which clears G_VER and would wipe out
            // this refusal.
            if (G_VER == QLatin1String("VER")) return;
            LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            // The argument true stores the position along with the new request, in one unit of
            // work.
            if (!gravarNova(true)) return;
        } else if (regras::inteiro(LBLNR_DSIC->text())) {
            // The request already exists, so only the position fields are checked.
            LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            if (!gravarPosicao()) return;
        } else {
            // Neither "NOVO" nor a usable number, as when the label is empty: there is no request
            // to work on, so the handler ends without storing or leaving the page.
            return;
        }
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTPDS_Click()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        LBLPROCESSO->setText(QStringLiteral("GERAR PDS"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (!gravarPds()) return;
        // A ticked CHECKDSIC means store only: the request is saved and confirmed, but no document
        // is printed.
        if (CHECKDSIC->Value() == 1) {
            mensagem(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
        } else {
            IMPRIMIR_DOCUMENTO_DSIC();
            mensagem(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        }
        BTCANCELAR_Click();
    });
}

// Does what picking the process by hand would do: sets the code and the list text, then lets
// CMBSEL_Click turn the process into action "PDS".
void SIS_FRMDSIC::BTGERARDSIC_Click()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        LBLPSE->setText(PSE_DSIC_DE_PROCESSO.texto());
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_DSIC_DE_PROCESSO.valor()));
        CMBSEL_Click();
    });
}

void SIS_FRMDSIC::BTREIMPRIMIR_Click()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        // Prints from what is on screen; this handler stores nothing and so needs no CONSISTE.
        IMPRIMIR_DOCUMENTO_DSIC();
        mensagem(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
        BTREIMPRIMIR->hide();
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // The key is passed by reference so that teclaNumero can alter it, and CONSISTE is handed over
    // as a callback to look the typed number up.
    trap("S224023", "TXTNUMERO_KeyPress",
         [this, &KeyAscii] { teclaNumero(KeyAscii, TXTNUMERO, [this] { CONSISTE(); }); });
}

// Cutting the text may raise this event again; the second pass finds a length equal to
// LIMITE_TEXTO, cuts nothing, and so the repetition ends there.
void SIS_FRMDSIC::TXTDETALHE_DSIC_Change()
{
    trap("S224023", "TXTNUMERO_KeyPress", [this] {
        // a pasted text is held to what its column takes, as typing is
        if (TXTDETALHE_DSIC->text().size() > LIMITE_TEXTO)
            TXTDETALHE_DSIC->setText(TXTDETALHE_DSIC->text().left(LIMITE_TEXTO));
        // Offers the option of giving a position as soon as the detail text changes, including
        // when it is changed by code.
        CHKFIN->show();
    });
}

void SIS_FRMDSIC::CHKFIN_Click()
{
    trap("S713173", "btconcluir_Click", [this] {
        TABGERAL->setTabVisible(6, true);
        FRAPOSICAO->show();
        // Swaps the save button for the conclude button, so that from here on the request is saved
        // together with its position. MOSTRAR_BOTOES undoes the swap.
        BtConcluir->show();
        BtSalvar->hide();
        // the kind of position is the user's to choose
        encher(CMBPOSICAO_DSIC, {POSICAO_ADICIONAR, POSICAO_ENCERRAR});
        // Comes last because page 6 has to be made visible before it can be brought to the front.
        TABGERAL->setTab(6);
    });
}

void SIS_FRMDSIC::BTAJUDA_Click()
{
    trap("S-0479-00073", "BTAJUDA_Click", [] {
        // opened from the help dialog, which stands open beneath: nothing to show again
        if (const Form* ajuda = telaCarregada(QStringLiteral("SIS_FRMAJUDA")); ajuda && ajuda->isVisible()) return;
        // The help screen is fetched by its registered name, so this code does not depend on its
        // class.
        Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
    });
}

void SIS_FRMDSIC::BTCANCELAR_Click()
{
    // Also the last step of the save and reprint handlers, which call it to bring the screen back
    // to its starting state.
    trap("S-0479-00100", "BTIMPRIMIR_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMDSIC::BTSAIR_Click()
{
    trap("S-0479-00101", "BTSAIR_Click", [this] { Unload(); });
}

void SIS_FRMDSIC::BTESTCAD_Click()
{
    // the registration-statistics screen belongs to another program of the family
    trap("S001033", "BTESTCAD_Click", [] {});
}

}  // namespace desk
