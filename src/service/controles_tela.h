#pragma once
// The control kinds of the platform by their short names, for the service screens' headers
// (a header that includes this one declares its members as `Rotulo* LBLX`, not with the
// platform's namespace in front).

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

using plataforma::ui::Abas;
using plataforma::ui::Botao;
using plataforma::ui::Calendario;
using plataforma::ui::CaixaTexto;
using plataforma::ui::CaixaTextoMultilinha;
using plataforma::ui::Combo;
using plataforma::ui::Figura;
using plataforma::ui::Grade;
using plataforma::ui::Marcador;
using plataforma::ui::MascaraEdicao;
using plataforma::ui::Moldura;
using plataforma::ui::Opcao;
using plataforma::ui::Rotulo;

}  // namespace service
