#pragma once
// The names the desk's printouts draw their pages with.

#include "platform/impressao.h"

namespace desk {

// The current printer set for pages in the orientation given (RETRATO, PAISAGEM), in Arial at
// `tamanho` points.
inline plataforma::impressao::Impressora& folhaArial(int orientacao, int tamanho)
{
    auto& p = plataforma::impressao::Printer();
    p.setOrientation(orientacao);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(tamanho);
    return p;
}

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

}  // namespace desk
