#pragma once
// A process screen whose typed keys reach its fields in upper case and whose buttons stand in an
// action bar along the bottom. The benches of the service orders and the external-repair screens
// derive from it.

#include "TelaProcesso.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <QList>

#include <initializer_list>

namespace processo {

class TelaComBarra : public TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;
    // Every typed character reaches the fields in upper case.
    void Form_KeyPress(int& KeyAscii) override;

protected:
    struct BotaoBarra {
        plataforma::ui::Botao** membro;  // nullptr: a button no state of the screen shows (created hidden)
        const char* nome;
        const char* legenda;
        const char* dica = nullptr;
    };
    // The action bar along the bottom, in this order: the buttons shown stand side by side and
    // hidden ones take no room. Answers the buttons a state hides and shows (all but help).
    QList<plataforma::ui::Botao*> criarBarra(std::initializer_list<BotaoBarra> botoes);
    // The buttons of the bar that keep their room while hidden, until the next call (every other
    // button takes none): the ones a state shows only later, on a tick, a typed text or a refusal,
    // so that no button of the bar moves under the pointer when they appear.
    void reservarNaBarra(std::initializer_list<plataforma::ui::Botao*> botoes);

private:
    QList<plataforma::ui::Botao*> barra_;
};

}  // namespace processo
