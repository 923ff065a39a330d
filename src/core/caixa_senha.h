#pragma once
// A password box of the core's screens: what is typed shows as asterisks.

#include "platform/controles.h"

#include <QLineEdit>

namespace core {

inline void comoSenha(plataforma::ui::CaixaTexto* caixa)
{
    caixa->setEchoMode(QLineEdit::Password);
    caixa->setStyleSheet("lineedit-password-character: 42");
}

}  // namespace core
