/*
 * Drives the report screen from one action word to the next: loading, clearing, showing, checking
 * and writing. Choosing a process, by button or in the list, ends in CMBSEL_Click, which turns the
 * process code into an action. The labels carry the state between methods: LBLSHNA the access
 * level, LBLRCFI the report number, LBLSPS_NEW the next status, while the global G_VER carries the
 * verdict of CONSISTE. A write therefore needs its order kept: CONSISTE first, then GRAVAR_RCFI,
 * and for a conclusion ATUALIZAR_STATUS_MERIDANO in between. Both writing paths end by going back
 * to "INICIAR".
 */
#include "SIS_FRMRCFI.h"
#include "SIS_FRMRCFI_comum.h"

#include "codigos.h"

#include "rcfi.h"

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

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMRCFI::Form_Load()
{
    trap("S-0224-00000", "Form_Load", [this] {
        G_OCIOSO = QStringLiteral("NÃO");
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("RCFI"));
        irPara("INICIAR");
    });
}

// The two actions handed to prepararTela are the ones that stand for a single report on the
// screen, chosen by its number or from the support team's list.
void SIS_FRMRCFI::INICIAR_TELA()
{
    trap("S-0224-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_POSICAO"}); });
}

// LBLSHNA must be filled here before buttons or pages are laid out: MOSTRAR_BOTOES,
// MOSTRAR_OBJETOS, CMBSEL_Click and BtConcluir_Click read the access level from that label and do
// not ask for it again.
void SIS_FRMRCFI::IDENTIFICAR_FORMULARIO()
{
    trap("S-0224-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_RCFI.valor());
        LBLSHNA->setText(QString::number(core::BUSCAR_NIVEL_ACESSO(core::SESSAO().cus())));
    });
}

// Back at the start a new report or answer begins from nothing: the request and answer entries,
// their codes, the report number (and the protocol typed to look one up) and the next status are
// emptied and the priority is "BAIXA". The search filters keep their values.
void SIS_FRMRCFI::LIMPAR_CAMPOS()
{
    trap("S-0224-00003", "LIMPAR_CAMPOS", [this] {
        // These three lose only their chosen text and keep their entries; the lists in the next
        // loop are emptied outright, since their entries belong to an earlier choice.
        for (Combo* c : {CMBTIPO_RCFI, CMBMODULO, CMBPOSICAO_TEC}) c->setTextValue(QString());
        for (Combo* c :
             {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBSOLUCAO_TECNICA, CMBJUSTIFICATIVA_RCFI})
            c->Clear();
        for (Rotulo* r : {LBLIDtRCFI, LBLcMS_RCFI, LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI, LBLpTecSis, LBLsTecSis,
                          LBLjRCFI, LBLSPS_NEW, LBLRCFI, LBLFC_DT_HR_EM_RCFI, LBLSTATUSMERIDANO})
            r->clear();
        for (Rotulo* r : {LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI}) r->hide();
        TXTTITULO_RCFI->clear();
        TXTDETALHE_RCFI->clear();
        TXTNUMERO->clear();  // the protocol looked up last
        TXTSOLUCAO->clear();
        TXTDESENVOLVEDOR->clear();
        esvaziarMascara(MSKDT_FIM);
        OPTPRI_BAIXA->setValue(true);
        for (Marcador* m : {CHKCORREIO_SUPERVISOR, CHKCORREIO_USUARIO}) m->setValue(0);
        // the status label is the search's filter again (a report shown wrote its own status there)
        LBLSPS->setText(spsFiltro_);
        // Without this reset the status of the report shown last would stay behind as the one the
        // next conclusion is compared with.
        spsCarregado_ = Valor();
    });
}

// Fills just the lists the current action uses, so the action word has to be set beforehand. The
// type list serves both filing and searching, the filters only the search, and the technical
// positions only the support team's list.
void SIS_FRMRCFI::CARREGAR_COMBO()
{
    trap("S-0224-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INFORMAR") || emAcao("SOLICITAR"))
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_RCFI, "meridano_rcfi_idtipo", "TIPO_RCFI", "SEL_USER", "S");
        if (emAcao("INFORMAR")) {
            CMBFILTRO->Clear();
            for (const char* f : {"Data Emissão", "Data Posição", "Data Fechamento"}) CMBFILTRO->AddItem(u(f));
            CMBFILTRO->setTextValue(QStringLiteral("Data Emissão"));
            // The handler is called directly after the default is set, so that whatever depends on
            // the date filter follows "Data Emissão" from the start.
            CMBFILTRO_Click();
            CMBTIPORAZAO->Clear();
            for (const char* t : {"FUNCIONARIO", "CONVIDADO"}) CMBTIPORAZAO->AddItem(u(t));
            CMBTIPORAZAO->setTextValue(QStringLiteral("FUNCIONARIO"));
            // the status list; a status already chosen stays chosen
            const QString status = CMBSTATUS->text();
            services::CARREGAR_COMBO_TABELA(*CMBSTATUS, "ztr_status_relderec", "STATUS");
            if (!status.isEmpty()) CMBSTATUS->setTextValue(status);
        }
        if (emAcao("POSICIONAR"))
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_TEC, "meridano_rcfi_postecsis", "POSICAO_TECNICA");
    });
}

// Copies the report whose number is in LBLRCFI into the controls. An empty number or a report that
// is not found leaves the screen as it stands, so old values disappear only through LIMPAR_CAMPOS,
// not here.
void SIS_FRMRCFI::MOSTRAR_DADOS()
{
    trap("S-0224-00012", "MOSTRAR_DADOS", [this] {
        if (LBLRCFI->text().isEmpty()) return;
        const auto r = BUSCAR_RCFI(LBLRCFI->text());
        if (!r) return;
        // a code with its text: a Null code empties both
        auto par = [](Rotulo* codigo, Combo* lista, const Valor& c, const Valor& texto) {
            codigo->setText(c.ehNulo() ? QString() : c.texto());
            lista->setTextValue(c.ehNulo() ? QString() : texto.texto());
        };
        par(LBLIDtRCFI, CMBTIPO_RCFI, r->IDtRCFI, r->TIPO_RCFI);
        par(LBLcMS_RCFI, CMBMODULO, r->CMS, r->NOME_MODULO);
        // Unlike the pairs around it, a Null form code does not empty its label: LBLCFS keeps the
        // code it already had.
        if (!r->CFS.ehNulo()) LBLCFS->setText(r->CFS.texto());
        par(LBLAST, CMBDOC_AST, r->AST, r->ASSUNTO);
        par(LBLTOP, CMBDOC_TOPICO, r->TOP, r->NOME_TOPICO);
        par(LBLTPPAST, CMBDOC_PROCEDIMENTO, r->PRC, r->NOME_PROCEDIMENTO);
        par(LBLPSE_RCFI, CMBPROCESSOS, r->PSE, r->SEL);
        LBLFC_DT_HR_EM_RCFI->setText(r->requisitante);
        const QString pri = r->PRI.texto();
        // The stored priority is compared with the four words one by one. A value that equals none
        // of them, an empty one included, sets no option and leaves the current choice, which is
        // "BAIXA" after LIMPAR_CAMPOS.
        for (auto [opcao, palavra] : {std::pair{OPTPRI_ALTA, &PRI_ALTA},
                                      {OPTPRI_BAIXA, &PRI_BAIXA},
                                      {OPTPRI_MEDIA, &PRI_MEDIA},
                                      {OPTPRI_SUPERALTA, &PRI_SUPERALTA}})
            if (pri == *palavra) opcao->setValue(true);
        TXTTITULO_RCFI->setText(r->TITULO_RCFI.texto());
        TXTDETALHE_RCFI->setTextValue(r->DETALHE_RCFI.texto());
        par(LBLpTecSis, CMBPOSICAO_TEC, r->pTecSis, r->POSICAO_TECNICA);
        par(LBLsTecSis, CMBSOLUCAO_TECNICA, r->sTecSis, r->SOLUCAO_TECNICA);
        par(LBLjRCFI, CMBJUSTIFICATIVA_RCFI, r->jRCFI, r->JUSTIFICATIVA_RCFI);
        // A Null closing date is skipped instead of being turned into text, which leaves the mask
        // as LIMPAR_CAMPOS emptied it.
        if (!r->DT_FIM.ehNulo()) MSKDT_FIM->setTextValue(r->DT_FIM.data().toString(QStringLiteral("dd/MM/yyyy")));
        TXTSOLUCAO->setTextValue(r->SOLUCAO.texto());
        TXTDESENVOLVEDOR->setTextValue(r->DESENVOLVEDOR.texto());
        LBLSPS->setText(r->SPS.ehNulo() ? QString() : r->SPS.texto());
        LBLSTATUSMERIDANO->setText(r->SPS.ehNulo() ? QString() : r->STATUS.texto());
        // Kept as the value that was read, Null included, and not as label text: BtConcluir_Click
        // hands it to EXIGIR_STATUS to find out whether the report has moved on since.
        spsCarregado_ = r->SPS;
    });
}

// Hides the whole row first and then shows what the action allows, so no button survives from the
// previous state. BTCONFIRMAR and BtConcluir are only hidden here; whatever makes them visible has
// to run after this method.
void SIS_FRMRCFI::MOSTRAR_BOTOES()
{
    trap("S-0224-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b :
             {BtSair, BTCONFIRMAR, BtCancelar, BTRCFIOFF, BTCSTA, BTPOSICAO, BTPESQUISAR, BTSOLICITAR, BtConcluir})
            b->hide();
        BtSair->show();
        if (emAcao("INICIAR")) {
            for (Botao* b : {BTRCFIOFF, BTCSTA, BTSOLICITAR}) b->show();
            // The button follows the access level in LBLSHNA, but hiding it is not the only check:
            // CMBSEL_Click tests the level again, because the same process can be chosen in the
            // list.
            BTPOSICAO->setVisible(plataforma::Codigo::lido(LBLSHNA->text()) == NIVEL_SUPORTE);
        } else {
            BtCancelar->show();
        }
        // the search is offered with its filters
        if (emAcao("INFORMAR")) BTPESQUISAR->show();
    });
}

// Resets the layout completely and then builds the page set of the current action. A new action
// needs its own branch, or the user is left with the buttons and no page.
void SIS_FRMRCFI::MOSTRAR_OBJETOS()
{
    trap("S-0224-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRASOLICITA, LBLAJUDA, FRAMOSTRA, TABGERAL})
            w->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* m : std::initializer_list<QWidget*>{
                 FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS, FRASOLICITA,
                 FRASOLUCAO, FRAPOSICAO_USUARIO, FRAPOSICAO_USUARIO_SELECIONADA, FRAPOSICAO_DESENVOLVEDOR,
                 FRAESTATISTICA, FRAPESQUISA, FRARESULTADO, FRADADOS})
            m->hide();
        // A report opened for positioning locks some of these frames, so they are unlocked on
        // every pass before the action decides anew.
        for (QWidget* m : std::initializer_list<QWidget*>{FRARCFI, FRASOLICITA, FRASOLUCAO}) m->setEnabled(true);

        // The frame shared by the four actions that still offer the process list. "SEL" and
        // "SEL_POSICAO" do without it and show FRAMOSTRA instead.
        const auto processo = [this](const char* ajuda) {
            FRAOPCAO->show();
            LBLAJUDA->setText(u(ajuda));
            LBLAJUDA->show();
            TABGERAL->show();
        };
        if (emAcao("INICIAR")) {
            processo("SELECIONE UMA DAS OPÇOES ");
            mostrarAba(TABGERAL, 8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (emAcao("SOLICITAR")) {
            // The moment is read once, so the date and the time in the label belong to the same
            // instant, even around midnight.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            processo("SELECIONE A OPÇÃO DESEJADA DE RELATORIO E SIGA AS ORIENTAÇOES DA TELA DE AJUDA");
            mostrarAba(TABGERAL, 0, {FRARCFI});
            TABGERAL->setTab(0);
            // Holds the place of the number until GRAVAR_RCFI overwrites it with the one
            // INCLUIR_RCFI returns.
            LBLRCFI->setText(QStringLiteral("Novo"));
            LBLFC_DT_HR_EM_RCFI->setText(core::SESSAO().USUARIO + QStringLiteral(" - ") + momento.dataTexto() +
                                         QStringLiteral(" - ") + momento.horaTexto());
        } else if (emAcao("INFORMAR")) {
            processo("Selecione as Opçoes de Pesquisa e Tecle Pesquisar");
            mostrarAba(TABGERAL, 0, {FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS});
            mostrarAba(TABGERAL, 6, {FRAPESQUISA});
            TABGERAL->setTab(6);
            setTabIndex(TXTNUMERO, 0);
        } else if (emAcao("POSICIONAR")) {
            processo("SELECIONE UMA DAS OPÇOES ");
            mostrarAba(TABGERAL, 7, {FRARESULTADO});
            // The list is loaded before its page is brought forward. Passing through this state
            // again reads it again.
            CARREGAR_GRIDFLUXO_TRABALHO();
            TABGERAL->setTab(7);
        } else if (emAcao("SEL") || emAcao("SEL_POSICAO")) {
            // One flag drives the locks in opposite directions. With "SEL" it is false: place and
            // request are enabled and the answer is locked, even for support. With "SEL_POSICAO"
            // place and request are locked, and the answer opens if the level equals
            // NIVEL_SUPORTE.
            const bool posicao = emAcao("SEL_POSICAO");
            FRAMOSTRA->show();
            TABGERAL->show();
            mostrarAba(TABGERAL, 0, {FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS});
            mostrarAba(TABGERAL, 1, {FRASOLICITA});
            mostrarAba(TABGERAL, 2, {FRASOLUCAO});
            FRARCFI->setEnabled(!posicao);
            FRASOLICITA->setEnabled(!posicao);
            // the answer is open only while positioning, and only to the support team
            FRASOLUCAO->setEnabled(posicao && plataforma::Codigo::lido(LBLSHNA->text()) == NIVEL_SUPORTE);
            TABGERAL->setTab(0);
        }
    });
}

// Checks what the current action needs and reports through G_VER: empty means go on, "VER" means
// stop. Callers must test it straight after the call. An action without a branch here passes
// unchecked.
void SIS_FRMRCFI::CONSISTE()
{
    trap("S-0224-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (emAcao("SEL")) {
            // Emptied before the lookup, so a number that is not found cannot leave the previous
            // report selected.
            LBLRCFI->clear();
            if (EXISTE_RCFI(TXTNUMERO->text())) {
                // The number is written back from its parsed value, not as typed. The dereference
                // depends on EXISTE_RCFI being true only for text that regras::inteiro can read.
                LBLRCFI->setText(QString::number(*regras::inteiro(TXTNUMERO->text())));
            } else {
                mensagem(QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
                G_VER = QStringLiteral("VER");
            }
        } else if (emAcao("SOLICITAR")) {
            // The chain of && stops at the first field that fails, so the user is told of one gap
            // at a time, from the module down to the process and then title and detail. With topic
            // and title both missing, only the topic is reported. For the lists, the code label is
            // passed along with the visible text.
            const bool completo =
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMODULO, *LBLcMS_RCFI,
                                                         QStringLiteral("Modulo do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_AST, *LBLAST, QStringLiteral("Assunto do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_TOPICO, *LBLTOP,
                                                         QStringLiteral("Topico do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_PROCEDIMENTO, *LBLTPPAST,
                                                         QStringLiteral("Procedimento do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBPROCESSOS, *LBLPSE_RCFI,
                                                         QStringLiteral("Processo do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO(*TXTTITULO_RCFI, QStringLiteral("Titulo do RCFI")) &&
                services::AVISAR_CAMPO_OBRIGATORIO(*TXTDETALHE_RCFI, QStringLiteral("Detalhe do RCFI"));
            if (!completo) G_VER = QStringLiteral("VER");
        } else if (emAcao("CONCLUIR")) {
            // a closing date typed must be a real one: the check's message, and nothing is written
            const QString fim = MSKDT_FIM->text();
            // An untouched mask is not an empty string but DATA_VAZIA, so it is compared with that
            // constant. A blank date is accepted; VALIDAR_DATA sees only a date that was at least
            // begun.
            if (fim != QLatin1String(DATA_VAZIA) && !services::VALIDAR_DATA(fim)) G_VER = QStringLiteral("VER");
        }
    });
}

// Works out the next status from the action word and the technical position, so BtConcluir_Click
// must have set "CONCLUIR" before calling it. When STATUS_RCFI yields nothing, LBLSPS_NEW keeps
// its content.
void SIS_FRMRCFI::ATUALIZAR_STATUS_MERIDANO()
{
    trap("S-0224-00008", "ATUALIZAR_STATUS_MERIDANO ", [this] {
        if (const auto sps = STATUS_RCFI(acao(), LBLpTecSis->text())) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

// "SOLICITAR" inserts a new report and puts its number in LBLRCFI, where the thank-you message
// finds it. Any other action is taken as the conclusion of the report already in LBLRCFI, so the
// action must be right before the call.
void SIS_FRMRCFI::GRAVAR_RCFI()
{
    trap("S-0224-00004", "GRAVAR_RCFI", [this] {
        if (emAcao("SOLICITAR")) {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            NovoRcfi r;
            r.IDtRCFI = LBLIDtRCFI->text();
            r.CMS = LBLcMS_RCFI->text();
            r.CFS = LBLCFS->text();
            r.PSE = LBLPSE_RCFI->text();
            // The last arm has no test of its own: PRI_SUPERALTA is also what is written if none
            // of the other three options is set.
            r.PRI = OPTPRI_ALTA->Value()    ? PRI_ALTA
                    : OPTPRI_BAIXA->Value() ? PRI_BAIXA
                    : OPTPRI_MEDIA->Value() ? PRI_MEDIA
                                            : PRI_SUPERALTA;
            r.TITULO = TXTTITULO_RCFI->text();
            r.DETALHE = TXTDETALHE_RCFI->text();
            r.CUS = core::SESSAO().CUS;
            r.DT_EM = momento.data;
            r.HR_EM = momento.hora;
            LBLRCFI->setText(QString::number(INCLUIR_RCFI(r)));
            return;
        }
        ConclusaoRcfi c;
        c.RCFI = LBLRCFI->text();
        c.pTecSis = LBLpTecSis->text();
        c.sTecSis = LBLsTecSis->text();
        c.jRCFI = LBLjRCFI->text();
        c.DT_FIM = MSKDT_FIM->text();
        c.SOLUCAO = TXTSOLUCAO->text();
        c.DESENVOLVEDOR = TXTDESENVOLVEDOR->text();
        // The status comes from LBLSPS_NEW, not from LBLSPS, which still shows the one that was
        // loaded.
        c.SPS = LBLSPS_NEW->text();
        CONCLUIR_RCFI(c);
    });
}

// ---------------------------------------------------------------------------------------------
// The process list and the buttons

void SIS_FRMRCFI::CMBSEL_Click()
{
    trap("S-0224-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        const QString pse = LBLPSE->text();
        if (plataforma::Processo::lido(pse) == PSE_SOLICITAR_RCFI) irPara("SOLICITAR");
        else if (plataforma::Processo::lido(pse) == PSE_CONSULTAR_RCFI) irPara("INFORMAR");
        else if (plataforma::Processo::lido(pse) == PSE_POSICIONAR_RCFI &&
                 plataforma::Codigo::lido(LBLSHNA->text()) == NIVEL_SUPORTE)
            irPara("POSICIONAR");
        else {
            INICIAR_TELA();
            // the positioning is the support team's: another user's choice says so instead of
            // leaving the screen at its start with no word
            if (plataforma::Processo::lido(pse) == PSE_POSICIONAR_RCFI) mensagem(MSG_POSICIONAR_SO_SUPORTE);
        }
    });
}

// Puts the selection text of the code in CMBSEL and runs the list's own handler, so buttons and
// list share the same checks. BTSOLICITAR_Click, for instance, passes 2020; the text found for it
// goes into the list, and CMBSEL_Click decides which action follows.
void SIS_FRMRCFI::escolherPse(long long pse)
{
    CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(pse));
    CMBSEL_Click();
}

void SIS_FRMRCFI::BTSOLICITAR_Click()
{
    trap("D-0157-00100", "BTSOLICITAR_Click", [this] { escolherPse(2020); });
}

void SIS_FRMRCFI::BTCSTA_Click()
{
    trap("D-0157-00100", "BTCSTA_Click ", [this] { escolherPse(2021); });
}

void SIS_FRMRCFI::BTPOSICAO_Click()
{
    trap("D-0157-00100", "BTPOSICAO_Click", [this] { escolherPse(2022); });
}

// The message is shown before the return to the start, because it takes the new protocol number
// from LBLRCFI, and LIMPAR_CAMPOS empties that label.
void SIS_FRMRCFI::BTCONFIRMAR_Click()
{
    trap("S-0224-00003", "BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_RCFI();
        mensagem(
            QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                           "PROTOCOLO >>> ") +
                LBLRCFI->text() +
                QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO MERIDANO"),
            INFORMACAO, QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
        BTCANCELAR_Click();
    });
}

// The conclusion is the support team's (access level 5) and a guarded step: written only while
// the report still stands at the status the screen loaded; concluded meanwhile at another
// workstation, the user is told so and nothing is written.
void SIS_FRMRCFI::BtConcluir_Click()
{
    trap("S-0224-00003", "BtConcluir_Click", [this] {
        // The level is tested here as well, so the write does not depend on the button having been
        // hidden.
        if (plataforma::Codigo::lido(LBLSHNA->text()) != NIVEL_SUPORTE) return;
        // The action is switched for the duration of the step, since CONSISTE,
        // ATUALIZAR_STATUS_MERIDANO and GRAVAR_RCFI all choose their work by it. If the date is
        // refused, the earlier word returns and the user can correct the entry in the same state.
        const QString antes = acao();
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) {
            LBLPROCESSO->setText(antes);
            return;
        }
        ATUALIZAR_STATUS_MERIDANO();
        const Valor rcfi = regras::chaveDeBusca(LBLRCFI->text());
        core::PASSO_GUARDADO([&] {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            // The status check has to come before GRAVAR_RCFI and inside the same guarded step.
            // Once the report is written its status may be the new one, and outside the step
            // another workstation could change it between check and write.
            core::EXIGIR_STATUS(QStringLiteral("MERIDANO_RCFI"), QStringLiteral("RCFI"), rcfi, QStringLiteral("SPS"),
                                spsCarregado_);
            GRAVAR_RCFI();
            // the writer told of the answer, in the same unit of work
            if (CHKCORREIO_USUARIO->Value())
                AVISAR_USUARIO_RCFI(LBLRCFI->text(), core::SESSAO().USUARIO, core::SESSAO().CUS, momento.data,
                                    momento.hora);
        });
        BTCANCELAR_Click();
    });
}

void SIS_FRMRCFI::RELATORIO_RCFI_OFF()
{
    // The desk:: prefix is needed: inside the class the plain name finds this member, not the free
    // function that prints the form.
    trap("Y-0243-00087", "RELATORIO_RCFI_OFF", [] { desk::RELATORIO_RCFI_OFF(); });
}

void SIS_FRMRCFI::BTRCFIOFF_Click()
{
    trap("S-0224-00102", "BTRCFIOFF_Click", [this] {
        RELATORIO_RCFI_OFF();
        mensagem(QStringLiteral("Relatorio Impresso Com Sucesso"));
    });
}

void SIS_FRMRCFI::BTCANCELAR_Click()
{
    trap("S-0224-00101", "BtCancelar_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMRCFI::BTSAIR_Click()
{
    trap("S-0224-00102", "BtSair_Click", [this] { Unload(); });
}

// Enter (13) moves on to the detail. The key is set to 0 through the reference, so the caller sees
// it as used up; other keys pass unchanged.
void SIS_FRMRCFI::TXTTITULO_RCFI_KeyPress(int& KeyAscii)
{
    trap("S-0224-00023", "TXTTITULO_RCFI_KeyPress", [&] {
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        SetFocus(TXTDETALHE_RCFI);
    });
}

// CONSISTE is passed as a callback, and teclaNumero decides on which key to run it.
void SIS_FRMRCFI::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("S-0224-00023", "TXTNUMERO_KeyPress", [&] { teclaNumero(KeyAscii, TXTNUMERO, [this] { CONSISTE(); }); });
}

}  // namespace desk
