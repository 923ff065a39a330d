#pragma once
// The control kinds of the platform by their short names, for the service screens' headers
// (a header that includes this one declares its members as `Rotulo* LBLX`, not with the
// platform's namespace in front).

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

using plataforma::ui::Abas, plataforma::ui::Botao, plataforma::ui::Calendario, plataforma::ui::CaixaTexto,
    plataforma::ui::CaixaTextoMultilinha, plataforma::ui::Combo, plataforma::ui::Figura, plataforma::ui::Grade,
    plataforma::ui::Marcador, plataforma::ui::MascaraEdicao, plataforma::ui::Moldura, plataforma::ui::Opcao,
    plataforma::ui::Rotulo;

}  // namespace service
