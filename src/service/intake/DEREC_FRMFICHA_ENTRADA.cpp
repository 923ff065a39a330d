// The goods-in ticket's frame: start-up, clearing, combos, the buttons and layout of each action
// word, the checks of the search and the save, and the save.

#include "DEREC_FRMFICHA_ENTRADA.h"
#include "service/codigos.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/combos.h"
#include "services/portao_os.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// An exact comparison that respects case, with valor read as Latin-1: the words passed here must
// be plain ASCII and in capitals as the screen holds them.
bool DEREC_FRMFICHA_ENTRADA::eh(const QString& texto, const char* valor)
{
    return texto == QLatin1String(valor);
}

// Runs a handler's body under the platform's trap. The caller gives only the last part of the
// error number, and prefixoErro_ is put in front of it.
void DEREC_FRMFICHA_ENTRADA::trapFicha(const char* numero, const char* procedimento, const std::function<void()>& corpo)
{
    ui::trap(this, prefixoErro_ + QString::fromLatin1(numero), nomeGravado(procedimento), corpo);
}

QString DEREC_FRMFICHA_ENTRADA::nomeGravado(const char* procedimento) const
{
    return QString::fromUtf8(procedimento);
}

void DEREC_FRMFICHA_ENTRADA::Form_KeyPress(int& KeyAscii)
{
    // Written back through the reference, so the key goes on as a capital letter.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void DEREC_FRMFICHA_ENTRADA::Form_Load()
{
    trapFicha("00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(formulario_);
        // Other screens write G_CONTEXTO too, so the value at opening is kept in the form. It must
        // be copied before irPara, because the INICIAR action decides by the copy whether the form
        // was opened from the order inquiry.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        CALEND->setValue(sistema::hoje());
        irPara("INICIAR");
    });
}

void DEREC_FRMFICHA_ENTRADA::INICIAR_TELA()
{
    // a unit found by the search, or the order the inquiry shows
    trapFicha("00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "MOSTRAR"}); });
}

void DEREC_FRMFICHA_ENTRADA::IDENTIFICAR_FORMULARIO()
{
    trapFicha("00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(cfs_); });
}

void DEREC_FRMFICHA_ENTRADA::LIMPAR_CAMPOS()
{
    trapFicha("00003", "LIMPAR_CAMPOS", [this] {
        // Fields are emptied only on the way back to the start; the other actions keep what is on
        // the screen, so going from SEL to ALTERAR loses nothing here.
        if (eh(acao(), "INICIAR")) {
            for (Rotulo* r : {LBLRMR, LBLCCSP, LBLPN_CLIENTE}) r->clear();
            for (CaixaTexto* t : {TXTSERIE, TXTREF, TXTFIL, TXTMATRICULAIBM, TXT52S, TXTDEFEITOIBM}) t->clear();
            for (Marcador* m : {CHKDIVERGENTE, CHKINTERMITENTE, CHKRECEBIDA, CHKSOLIDO}) m->setValue(0);
            OPTOK->setValue(true);
        }
        CONTADOR_P = 0;
    });
}

void DEREC_FRMFICHA_ENTRADA::CARREGAR_COMBO()
{
    trapFicha("00004", "CARREGAR_COMBO", [this] {
        // Filled when a unit is about to be shown. ALTERAR is left out, so the lists and the
        // choices made in them survive the change to editing.
        if (!eh(acao(), "SEL") && !eh(acao(), "MOSTRAR")) return;
        services::CARREGAR_COMBO_TABELA(*CMBDEFEITO, QStringLiteral("OS_DEFEITO"), QStringLiteral("NOME_DEFEITO"));
        CMBTIPOSERV->Clear();
        CMBTIPOSERV->AddItem(QStringLiteral("NORMAL"));
        CMBTIPOSERV->AddItem(QStringLiteral("AGENDADO"));
        // No type is chosen at first: the save's check takes an empty text as no service arranged
        // and then asks for no date.
        CMBTIPOSERV->setCurrentIndex(-1);
    });
}

void DEREC_FRMFICHA_ENTRADA::MOSTRAR_BOTOES()
{
    trapFicha("00005", "MOSTRAR_BOTOES", [this] {
        // All are hidden first and the action's own are shown after. MOSTRAR has no branch, so the
        // read-only view gets none of these buttons from here.
        for (Botao* b : {BtAlterar, BtSalvar, BTCANCELAR, BtSair, BTMOSTRAR52S}) b->setVisible(false);
        const QString a = acao();
        if (eh(a, "INICIAR") || eh(a, "INFORMAR")) {
            for (Botao* b : {BTCANCELAR, BtSair}) b->setVisible(true);
        } else if (eh(a, "ALTERAR")) {
            for (Botao* b : {BtSalvar, BTCANCELAR, BtSair}) b->setVisible(true);
        } else if (eh(a, "SEL")) {
            for (Botao* b : {BtSair, BTCANCELAR}) b->setVisible(true);
            if (podeAlterar()) BtAlterar->setVisible(true);
        }
    });
}

bool DEREC_FRMFICHA_ENTRADA::podeAlterar() const
{
    // only the process that alters the ticket
    return plataforma::Processo::lido(LBLPSE->text()) == PSE_ALTERAR_FICHA;
}

void DEREC_FRMFICHA_ENTRADA::MOSTRAR_OBJETOS()
{
    trapFicha("00006", "MOSTRAR_OBJETOS ", [this] {
        MOSTRAR_BOTOES();
        // The branches below only show things, so a panel that one of them shows must stand in
        // this list, or it would remain from the action before. GRIDDADOS is handled apart.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRACONTROLE, FRAMOSTRA, TABGERAL,
                                                          FRAETIQUETAIBMIN, FRAIBM52S, FRAPRODUTOSERV, FRACTRLDEVIBM,
                                                          FRAFOTO, FRAITAUTEC, FRAIBM, FRAPROCOMP, TABOS, CALEND})
            w->setVisible(false);
        TABGERAL->setTabVisible(ABA_FOTO, false);

        // Lowered behind its siblings, the grid cannot cover the frames that share its area.
        auto mostrarGrade = [this] {
            GRIDDADOS->setGeometry(px(120), px(2640), px(11760), px(5160));
            GRIDDADOS->setVisible(true);
            GRIDDADOS->lower();
            AJUSTAR_GRIDFLUXO_TRABALHO();
        };
        const QString a = acao();
        // the unit's pages stand where the workflow grid was: the grid, wholly under them, is
        // hidden until the search shows it again
        if (eh(a, "SEL") || eh(a, "MOSTRAR") || eh(a, "ALTERAR")) GRIDDADOS->setVisible(false);
        if (eh(a, "INICIAR")) {
            FRAOPCAO->setVisible(true);
            FRAOPCAO->setEnabled(true);
            CMBSEL->setEnabled(true);
            // no process is chosen at the start: the one chosen before is not shown as chosen
            LBLOPSELECIONADA->clear();
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA"));
            if (G_CONTEXTO_RECEBIDO == QLatin1String("ORDEM SERVICO")) {
                // opened from the order inquiry: its order, read-only
                LBLOS->setText(
                    Registro::telaPorNome(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO")).legenda(QStringLiteral("LBLOS")));
                irPara("MOSTRAR");
            } else {
                // a process is awaited
                LBLPROCESSO->setText(QStringLiteral("SEL"));
            }
            mostrarGrade();
        } else if (eh(a, "INFORMAR")) {
            FRAOPCAO->setVisible(true);
            LBLOPSELECIONADA->setText(CMBSEL->text());
            CMBSEL->setEnabled(false);
            mostrarGrade();
            FRACONTROLE->setVisible(true);
            // the key kind's option writes what to type into the help line: shown, as it waits for it
            LBLAJUDA->setVisible(true);
            // Both ways are meant to end in OPTCTRLI_Click: an option already chosen would not
            // change when set again, so its handler is called directly.
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
            setTabIndex(TXTNUMERO, 0);
            SetFocus(TXTNUMERO);
        } else if (eh(a, "SEL") || eh(a, "MOSTRAR")) {
            // MOSTRAR comes from the order inquiry, where no process is chosen, so the process
            // frame and the photo belong to SEL only.
            FRAOPCAO->setVisible(eh(a, "SEL"));
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("FICHA DE ENTRADA"));
            mostrarUnidade(false);
            TABGERAL->setTab(ABA_ORDEM);
            if (eh(a, "SEL")) MOSTRAR_FOTO();
        } else if (eh(a, "ALTERAR")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("ALTERANDO OS DADOS DA FICHA DE ENTRADA'"));
            mostrarUnidade(true);
            CARREGAR_CLASSEPRODUTO();
            MOSTRAR_FOTO();
        }
    });
}

void DEREC_FRMFICHA_ENTRADA::mostrarUnidade(bool editar)
{
    TABGERAL->setVisible(true);
    TABGERAL->raise();
    TABOS->setVisible(true);
    FRAPRODUTOSERV->setVisible(true);
    FRAMOSTRA->setVisible(true);
    // Qt disables the children of a disabled widget, so these five switches lock or open the
    // fields inside the frames without naming each one.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAFICHAENTRADA, FRADEFEITO, FRADEFEITOMENCIONADO,
                                                      TXTOBSERVENTRADA, FRADETALHESERV})
        w->setEnabled(editar);
    mostrarQuadrosCliente(editar);
}

// Shows the frames that depend on the customer. It hides none, and relies on MOSTRAR_OBJETOS
// having hidden them all before. In editing the DIEBOLD and IBM tests are independent; in reading
// IBM comes first, so a unit with "S" in LBLIBM and "DIEBOLD" in LBLPARTN shows FRAPROCOMP only
// while it is edited.
void DEREC_FRMFICHA_ENTRADA::mostrarQuadrosCliente(bool editar)
{
    const bool ibm = eh(LBLIBM->text(), "S");
    const bool diebold = eh(LBLPARTN->text(), "DIEBOLD");
    const bool filial = plataforma::Codigo::lido(LBLCRS->text()) == CRS_FILIAL_NA_FICHA;
    auto mostrar = [](QWidget* w, bool habilitado) {
        w->setVisible(true);
        w->setEnabled(habilitado);
    };
    if (editar) {
        if (diebold) mostrar(FRAPROCOMP, true);
        if (ibm)
            for (QWidget* w : std::initializer_list<QWidget*>{FRAIBM, FRACTRLDEVIBM, FRAIBM52S}) mostrar(w, true);
    } else if (ibm) {
        // the label fields are shown inside the frame that keeps them from being edited
        mostrar(FRAIBM, false);
        mostrar(FRACTRLDEVIBM, true);
        mostrar(FRAIBM52S, true);
    } else if (diebold) {
        mostrar(FRAPROCOMP, false);
    }
    // Tested apart from the other two, so this frame can stand beside theirs.
    if (filial) mostrar(FRAITAUTEC, editar);
}

// ---------------------------------------------------------------------------------------------
// Checks

void DEREC_FRMFICHA_ENTRADA::recusar(const QString& texto, QWidget* campo, int abaFicha)
{
    mensagem(texto);
    // G_VER is how a check reports a refusal: BtSalvar_Click and recusarEtiquetasCliente read
    // "VER" as refused, so a new check must set it, best through this method.
    G_VER = QStringLiteral("VER");
    // The pages are turned before the focus is set, so that the field is in view when it receives
    // it. A negative abaFicha leaves the pages as they are.
    if (abaFicha >= 0) {
        TABGERAL->setTab(ABA_FICHA);
        TABOS->setTab(abaFicha);
    }
    if (campo) SetFocus(campo);
}

void DEREC_FRMFICHA_ENTRADA::CONSISTE()
{
    trapFicha("00007", "CONSISTE", [this] {
        // Cleared first, or the refusal of an earlier attempt would still count against this one.
        G_VER.clear();
        const QString a = acao();
        if (eh(a, "SEL")) {
            // Emptied before the search, so that a validation that throws does not leave the
            // previous order's number in the label.
            LBLOS->clear();
            QString numero = numeroDigitado();
            // A process label that holds no whole number is passed as 0.
            LBLOS->setText(QString::number(services::VALIDAR_OS_PROCESSO(
                plataforma::regras::inteiro(LBLPSE->text()).value_or(0), LBLCTRL->text(), numero)));
            return;
        }
        // ENCERRAR is the word BtSalvar_Click writes just before it calls this method.
        if (eh(a, "ENCERRAR")) consistirGravacao();
    });
}

QString DEREC_FRMFICHA_ENTRADA::numeroDigitado() const
{
    return TXTNUMERO->text();
}

// The checks stop at the first refusal, so the user gets one message and one field at a time. The
// service date is tested only when a service type is chosen, and CONSISTE_ENTRADA runs once the
// others have passed.
void DEREC_FRMFICHA_ENTRADA::consistirGravacao()
{
    if (recusarSerieDuplicada()) return;
    // a service date is a whole date
    if (!CMBTIPOSERV->text().isEmpty() && !ficha::DATA_SERVICO_VALIDA(MSKDATAENTREGA->text())) {
        recusar(QStringLiteral("A DATA DO SERVIÇO INFORMADA NÃO E UMA DATA VALIDA - FAVOR VERIFICAR"), MSKDATAENTREGA,
                ABA_AGENDAMENTO);
        return;
    }
    if (recusarEtiquetasCliente()) return;
    CONSISTE_ENTRADA();
}

bool DEREC_FRMFICHA_ENTRADA::recusarSerieDuplicada()
{
    // a new serial that an open order already carries
    const QString serie = TXTSERIE->text();
    // LBLSERIE is the serial to compare with: an unchanged one is not searched for, since the
    // order being saved could itself be found as its carrier.
    if (serie.isEmpty() || serie == LBLSERIE->text()) return false;
    const auto outra = ficha::BUSCAR_OS_MESMA_SERIE(serie);
    if (!outra) return false;
    recusar(QStringLiteral("JA EXISTE UMA ORDEM DE SERVIÇOS COM ESTE MESMO NUMERO DE SERIE EM ABERTO- POR "
                           "FAVOR VERIFIQUE >OS ") +
                outra->NR_OS.texto() + QStringLiteral(" CTRLINTERNO ") + outra->CTRL_INTERNO.texto(),
            TXTSERIE, ABA_PRODUTO);
    return true;
}

bool DEREC_FRMFICHA_ENTRADA::recusarEtiquetasCliente()
{
    // the customer's labels: the 52S label unless it is marked absent, then the yellow label
    if (!eh(LBLIBM->text(), "S") || OPTAUSENTE->Value()) return false;
    if (TXT52S->text().isEmpty()) {
        recusar(QStringLiteral("POR FAVOR INFORMAR A ETIQUETA 52S DO EQUIPAMENTO"), TXT52S, ABA_ETIQUETA);
        return true;
    }
    // This check answers through G_VER and not by a return value. Reading the flag right after
    // works because CONSISTE cleared it and an earlier refusal would have returned already.
    CONSISTE_ETIQUETAAMARELA();
    return G_VER == QLatin1String("VER");
}

// ---------------------------------------------------------------------------------------------
// Buttons

void DEREC_FRMFICHA_ENTRADA::CMBSEL_Click()
{
    trapFicha("000009", "CMBSEL_Click", [this] {
        // When the choice is not accepted, the form stays in its present action.
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

void DEREC_FRMFICHA_ENTRADA::BTAJUDA_Click()
{
    trapFicha("00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void DEREC_FRMFICHA_ENTRADA::BTCANCELAR_Click()
{
    trapFicha("00101", "BtCancelar_Click", [this] { irPara("INICIAR"); });
}

void DEREC_FRMFICHA_ENTRADA::BtSair_Click()
{
    trapFicha("00102", "BtSair_Click", [this] { Unload(); });
}

void DEREC_FRMFICHA_ENTRADA::BtAlterar_Click()
{
    trapFicha("00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void DEREC_FRMFICHA_ENTRADA::BtSalvar_Click()
{
    trapFicha("00103", "BTSALVAR_Click", [this] {
        // The word is written straight into the label and not through irPara, since only CONSISTE
        // has to see it and the screen must stay as it is for a correction.
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        CONSISTE();
        // Returns before the unit of work is opened, so a refused ticket writes nothing.
        if (G_VER == QLatin1String("VER")) return;
        {
            // The inner block ends the unit of work before the form goes back to INICIAR, which
            // clears fields the writers read.
            db::UnidadeTrabalho unidade;
            gravar();
            unidade.commit();
        }
        BTCANCELAR_Click();
    });
}

// The order matters: GRAVAR_OS_FICHAENTRADA puts the entry's number into LBLNRFENTRADA, and the
// IBM writer reads it there, so it must come last. It runs only for a unit marked "S".
void DEREC_FRMFICHA_ENTRADA::gravar()
{
    GRAVAR_OS();
    GRAVAR_FISCAL_LFRELRETORNO();
    GRAVAR_OS_FICHAENTRADA();
    if (eh(LBLIBM->text(), "S")) GRAVAR_OS_FICHAENTRADA_IBM();
}

// ---------------------------------------------------------------------------------------------
// The writers

ficha::FichaEntrada DEREC_FRMFICHA_ENTRADA::fichaDaTela() const
{
    // Taken anew from the controls for each writer, as text and without conversion, so the fields
    // must not be cleared or reloaded between the writers.
    ficha::FichaEntrada f;
    f.NR_OS = LBLOS->text();
    f.RMR = LBLRMR->text();
    f.SERIE = TXTSERIE->text();
    f.SERIAL_CLIENTE = TXTSERIAL_CLIENTE->text();
    f.OBS_FENTRADA = TXTOBSERVENTRADA->text();
    f.TP_SERV = CMBTIPOSERV->text();
    f.DT_PASV = MSKDATAENTREGA->text();
    f.OBS_DEFMENCIONADO = TXTDEFEITOMENCIONADO->text();
    f.CDEF = LBLCODIGODEFEITO->text();
    f.CRS = LBLCRS->text();
    f.FILIAL_CLI = TXTFILIALITAUTEC->text();
    f.CLIENTE_CLI = TXTCLIITAUTEC->text();
    return f;
}

ficha::FichaEntradaIbm DEREC_FRMFICHA_ENTRADA::fichaIbmDaTela() const
{
    ficha::FichaEntradaIbm i;
    i.IBM_52S = TXT52S->text();
    i.boa = OPTBOA->Value();
    i.CDI_REF = TXTREF->text();
    i.CDI_FIL = TXTFIL->text();
    i.CDI_MATR = TXTMATRICULAIBM->text();
    // Only the value 1 counts as marked; another state of the box is stored as not marked.
    i.recebidaComDefeito = CHKRECEBIDA->Value() == 1;
    i.divergente = CHKDIVERGENTE->Value() == 1;
    i.DEFEITO_IBM = TXTDEFEITOIBM->text();
    i.BOD = MSKBOD->text();
    i.LCD = MSKLCD->text();
    return i;
}

void DEREC_FRMFICHA_ENTRADA::GRAVAR_OS()
{
    trapFicha("00014", "GRAVAR_OS", [this] { ficha::GRAVAR_OS(fichaDaTela()); });
}

void DEREC_FRMFICHA_ENTRADA::GRAVAR_FISCAL_LFRELRETORNO()
{
    trapFicha("00018", "GRAVAR_FISCAL_LFRELRETORNO", [this] { ficha::GRAVAR_FISCAL_LFRELRETORNO(fichaDaTela()); });
}

void DEREC_FRMFICHA_ENTRADA::GRAVAR_OS_FICHAENTRADA()
{
    // The number answered is kept in the label, the only link to the IBM part of the ticket: an
    // answer of 512 is read back as 512 by the next writer.
    trapFicha("00019", "GRAVAR_OS_FICHAENTRADA",
              [this] { LBLNRFENTRADA->setText(QString::number(ficha::GRAVAR_OS_FICHAENTRADA(fichaDaTela()))); });
}

// A label without a whole number is passed on as entry number 0.
void DEREC_FRMFICHA_ENTRADA::GRAVAR_OS_FICHAENTRADA_IBM()
{
    // no trap of its own: a failure reaches the save's
    ficha::GRAVAR_OS_FICHAENTRADA_IBM(plataforma::regras::inteiro(LBLNRFENTRADA->text()).value_or(0), fichaIbmDaTela());
}

}  // namespace service
