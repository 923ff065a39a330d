#pragma once
// The names the desk's printouts draw their pages with.

#include "platform/impressao.h"

namespace desk {

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

}  // namespace desk
