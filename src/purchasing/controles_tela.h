#pragma once
// The controls of the purchasing screens by their short names, for the screens' headers.

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace purchasing {

using plataforma::ui::Abas;
using plataforma::ui::Botao;
using plataforma::ui::CaixaTexto;
using plataforma::ui::CaixaTextoMultilinha;
using plataforma::ui::Combo;
using plataforma::ui::Grade;
using plataforma::ui::Marcador;
using plataforma::ui::Moldura;
using plataforma::ui::Opcao;
using plataforma::ui::Rotulo;

}  // namespace purchasing
