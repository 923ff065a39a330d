#pragma once
// The core's codes by name: the forms (CFS), procedures (PRC) and processes (PSE) its own screens
// (the opening, the password prompt, the password change and the system information) identify
// themselves by, and the team whose users see the picture window at login. A screen writes a
// code's text into its identity label (`LBLCFS->setText(CFS_ABERTURA.texto())`).

#include "platform/codigo.h"

namespace core {

using plataforma::Codigo;

// --- the opening of the program
inline constexpr plataforma::Formulario CFS_ABERTURA{11};
inline constexpr Codigo CMS_ABERTURA{11};  // the module the opening's session starts in
inline constexpr plataforma::Procedimento PRC_ABERTURA{98411};
inline constexpr plataforma::Processo PSE_ABERTURA{9951};

// --- the password prompt
inline constexpr plataforma::Formulario CFS_ABERTURA_SENHA{18};
inline constexpr plataforma::Procedimento PRC_ABERTURA_SENHA{99711};
inline constexpr plataforma::Processo PSE_ABERTURA_SENHA{9917};

// --- the password change and the system information
inline constexpr plataforma::Formulario CFS_ATUALIZA_SENHA{482};
inline constexpr plataforma::Formulario CFS_INFO{595};

// --- the user's team (cTIME) whose login shows the picture window first
inline constexpr Codigo TIME_COM_FIGURA{1};

}  // namespace core
