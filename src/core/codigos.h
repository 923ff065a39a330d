#pragma once
// The core's codes by name: the forms (CFS), procedures (PRC) and processes (PSE) its own screens
// (the opening, the password prompt, the password change and the system information) identify
// themselves by. As the identity labels hold them, every code is text.

namespace core {

// --- the opening of the program
inline constexpr auto CFS_ABERTURA = "11";
inline constexpr auto CMS_ABERTURA = "11";  // the module the opening's session starts in
inline constexpr auto PRC_ABERTURA = "98411";
inline constexpr auto PSE_ABERTURA = "9951";

// --- the password prompt
inline constexpr auto CFS_ABERTURA_SENHA = "18";
inline constexpr auto PRC_ABERTURA_SENHA = "99711";
inline constexpr auto PSE_ABERTURA_SENHA = "9917";

// --- the password change and the system information
inline constexpr auto CFS_ATUALIZA_SENHA = "482";
inline constexpr auto CFS_INFO = "595";

}  // namespace core
