/*
 * Lays the symbol in a child label that the button owns, centred for the button's width at the
 * call.
 */
#include "figuras.h"

namespace desk {

void FIGURA_BOTAO(plataforma::ui::Botao& BOTAO, QStyle::StandardPixmap SIMBOLO)
{
    constexpr int LADO = 16;
    auto* f = new QLabel(&BOTAO);
    f->setPixmap(BOTAO.style()->standardIcon(SIMBOLO).pixmap(LADO, LADO));
    f->setGeometry((BOTAO.width() - LADO) / 2, 4, LADO, LADO);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace desk
