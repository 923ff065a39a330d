/*
 * Moves the controls of the transport panel as the user picks a modality, then an exit, then a
 * packing, and shows again a carrier block already written. Codes travel through the panel's
 * labels: a step writes the chosen code there and later steps read it back, so the labels must be
 * filled before pedirVolumes or mostrarTransportadora run. Choosing a modality clears the exit,
 * and choosing an exit refills the account list, so the steps only make sense in that order. An
 * event filter handles text selection on entry apart from all this.
 */
#include "painel_transporte.h"

#include "services/codigos.h"
#include "services/combos.h"

#include "platform/ui.h"

#include <QEvent>
#include <QFocusEvent>

namespace dialogs {

namespace {

// Selects the box's text on entry. A click on the box first gives it the focus, then presses in
// it, which would place the cursor: the press that follows an entry by the mouse (or one on a box
// without the focus) only selects.
class SelecaoAoEntrar : public QObject {
public:
    // The box is also the filter's QObject parent, so it deletes the filter with itself and caixa_
    // cannot outlive it.
    explicit SelecaoAoEntrar(plataforma::ui::CaixaTexto* caixa) : QObject(caixa), caixa_(caixa) {}

    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo != caixa_) return false;
        if (e->type() == QEvent::FocusIn) {
            // Qt sends FocusIn before the press that caused it. Selecting now would be undone by
            // that press, so a mouse entry is only remembered; Tab or a focus set by code selects
            // at once.
            entrouPeloMouse_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
            if (!entrouPeloMouse_) caixa_->selectAll();
        } else if (e->type() == QEvent::MouseButtonPress && (entrouPeloMouse_ || !caixa_->hasFocus())) {
            // The entry is used up by this press: a second click on the focused box goes through
            // to it and places the cursor.
            entrouPeloMouse_ = false;
            if (!caixa_->hasFocus()) caixa_->setFocus(Qt::MouseFocusReason);
            caixa_->selectAll();
            // Consuming the press keeps the box from handling it and dropping the selection just
            // made.
            return true;
        }
        return false;
    }

private:
    plataforma::ui::CaixaTexto* caixa_;
    bool entrouPeloMouse_ = false;
};

}  // namespace

void selecionarAoEntrar(plataforma::ui::CaixaTexto* caixa)
{
    caixa->installEventFilter(new SelecaoAoEntrar(caixa));
}

void PainelTransporte::preencher(plataforma::ui::Combo& lista, std::initializer_list<const char*> entradas) const
{
    lista.Clear();
    for (const char* e : entradas) lista.AddItem(QString::fromUtf8(e));
    // nothing chosen until the user picks: an entry shown as if chosen would have no code behind it
    lista.setTextValue(QString());
}

// Everything that depends on the modality is hidden and emptied first, so no carrier or account of
// an earlier choice survives in either branch.
bool PainelTransporte::escolherModalidade(const QString& codigo) const
{
    transportadora->setVisible(false);
    coleta->setVisible(false);
    contaFrete->clear();
    saida->clear();
    nomeTransportadora->setVisible(false);
    codigoTransportadora->setVisible(false);
    codigoTransportadora->clear();
    legendaConta->setVisible(false);
    contas->setVisible(false);
    modalidade->setText(codigo);
    transportadora->setVisible(true);
    if (plataforma::Codigo::lido(codigo) == services::MODFRETE_SEM_FRETE) {
        saida->setText(services::CTRLS_CLIENTE_RETIRA.texto());
        nomeTransportadora->setText(QStringLiteral("CLIENTE RETIRA"));
        nomeTransportadora->setVisible(true);
        transportadora->setTitle(QStringLiteral("CLIENTE RETIRA"));
        return true;
    }
    transportadora->setTitle(QStringLiteral("TRANSPORTADORA"));
    preencher(*saidas, {"EM-ENTREGA MATERIAL", "CM-COLETA MATERIAL"});
    // These accounts stay only until an exit is picked: escolherSaida replaces them with its own
    // fixed entries.
    services::CARREGAR_COMBO_TABELA(*contas, QStringLiteral("sis_transporte_frete"), QStringLiteral("NOME_FRETE"));
    legendaConta->setVisible(true);
    contas->setVisible(true);
    return false;
}

void PainelTransporte::escolherSaida(const QString& codigo) const
{
    codigoTransportadora->setVisible(false);
    codigoTransportadora->clear();
    coleta->setVisible(false);
    tipoColeta->clear();
    saida->setText(codigo);
    // Emptied here because only delivery and collection refill it; any other code leaves the list
    // visible without entries.
    contas->Clear();
    if (plataforma::Codigo::lido(codigo) == services::CTRLS_ENTREGA) {
        preencher(*contas, {"01-TRANSPORTE PROPRIO", "02-TRANSPORTE TERCEIRO"});
    } else if (plataforma::Codigo::lido(codigo) == services::CTRLS_COLETA) {
        preencher(*contas, {"02-TRANSPORTE TERCEIRO", "05-TRANSPORTADORA"});
        coleta->setVisible(true);
        services::CARREGAR_COMBO_TABELA(*coletas, QStringLiteral("derec_ctrls_ttcm"), QStringLiteral("TIPO_COLETA"));
    }
    contaFrete->clear();
    contas->setVisible(true);
}

void PainelTransporte::pedirVolumes(plataforma::ui::Form& tela, const QString& unidades) const
{
    if (plataforma::Codigo::lido(embalagem->text()) == services::EMBALAGEM_NORMAL) {
        // The normal packing leaves the box's enabled state as it was: with `unidades` "12" it
        // just shows "12".
        volumes->setText(unidades);
        return;
    }
    // Enabled before the focus is asked for, since a disabled Qt widget does not take it.
    volumes->setEnabled(true);
    volumes->clear();
    tela.SetFocus(volumes);
}

bool PainelTransporte::mostrarTransportadora() const
{
    // The block is filled by position and most of its members are plain QWidget pointers, so a
    // swapped pair would still compile. Keep the order of BlocoTransportadora.
    return MOSTRAR_TRANSPORTADORA(
        {transportadora, contas, legendaConta, nomeTransportadora, codigoTransportadora, coleta}, modalidade->text(),
        saida->text());
}

bool MOSTRAR_TRANSPORTADORA(const BlocoTransportadora& bloco, const QString& modalidade, const QString& saida)
{
    if (plataforma::Codigo::lido(modalidade) == services::MODFRETE_SEM_FRETE) {
        bloco.conta->setVisible(false);
        bloco.legendaConta->setVisible(false);
        bloco.nomeTransportadora->setVisible(true);
        bloco.nomeTransportadora->setText(QStringLiteral("RETIRA NO LOCAL"));
        bloco.codigoTransportadora->setVisible(false);
        return true;
    }
    // The cast gives the braced list a single element type; with a Rotulo pointer among QWidget
    // pointers its type could not be deduced.
    for (QWidget* w : {bloco.moldura, bloco.conta, bloco.legendaConta, static_cast<QWidget*>(bloco.nomeTransportadora),
                       bloco.codigoTransportadora})
        w->setVisible(true);
    if (plataforma::Codigo::lido(saida) == services::CTRLS_COLETA) bloco.coleta->setVisible(true);
    return false;
}

}  // namespace dialogs
