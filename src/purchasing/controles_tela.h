#pragma once
// The controls of the purchasing screens by their short names, for the screens' headers, and the
// title of the system's warnings they show.

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace purchasing {
using plataforma::ui::Abas, plataforma::ui::Botao, plataforma::ui::CaixaTexto, plataforma::ui::CaixaTextoMultilinha,
    plataforma::ui::Combo, plataforma::ui::Grade, plataforma::ui::Marcador, plataforma::ui::Moldura,
    plataforma::ui::Opcao, plataforma::ui::Rotulo;

inline const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
}  // namespace purchasing
