#pragma once
// What an action of the user's did that the user meets: a window shown, a box, a document or a
// printout, a program started, a row written, the screen changed (a control shown, hidden,
// enabled or disabled, a text, a tick, an entry, a grid's rows or its current cell, the page in
// front), the screen closed or hidden, the program ended. The layout checks that press the
// screens' controls (test_inertes.cpp, test_fechos.cpp) take it before and after each action.

#include "respostas.h"

#include "support/suporte.h"

#include "platform/ui.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace layout {

// The screen as the user sees it: every control of the window in sight, with what it shows (but
// `fora`, and what stands inside it).
QString retratoDaTela(QWidget& janela, const QWidget* fora = nullptr);

struct Desfecho {
    bool telaMudou = false;  // the screen's controls (retratoDaTela) changed
    bool fechou = false;     // the screen left the registry or hid itself
    bool carregada = false;  // the screen still loaded afterwards (hidden and kept, or shown)
    bool encerrou = false;   // the program ended
    bool falhou = false;     // the action raised an error (an error is a word of its own)
    long long gravacoes = 0;  // units of work and statements committed
    long long efeitos = 0;    // screens and pop-up menus shown, documents handed over, programs started
    QStringList caixas;       // the boxes' texts
    QStringList telas;        // the screens shown
    int documentos = 0;       // printouts, and printer dialogs shown
    QString ocioso;           // G_OCIOSO afterwards
    // Whether the user met anything at all.
    bool algo() const
    {
        return telaMudou || fechou || encerrou || falhou || gravacoes || efeitos || !caixas.isEmpty() ||
               !telas.isEmpty() || documentos;
    }
};

// Takes what stands before an action on a screen (the counters and the screen's picture) and,
// once the action has run, what it did.
class Observador {
public:
    Observador(suporte::AnfitriaoTeste& telas, RespostasCautelosas& respostas, suporte::ImpressorasTeste& impressoras)
        : telas_(telas), respostas_(respostas), impressoras_(impressoras)
    {
    }
    // Runs the action on the screen (its errors and the program's end taken as what it did); a
    // change of `fora` (the list whose entry the action chooses) is no change of the screen.
    Desfecho observar(plataforma::ui::Form& tela, const std::function<void(plataforma::ui::Form&)>& acao,
                      const QWidget* fora = nullptr);

private:
    suporte::AnfitriaoTeste& telas_;
    RespostasCautelosas& respostas_;
    suporte::ImpressorasTeste& impressoras_;
};

}  // namespace layout
