#pragma once
// The error report in which every runtime error of a screen procedure ends: it counts the error
// in the error log (MERIDANO_ERRO, one row per open error code, and MERIDANO_ERRO_RELDETALHE,
// one row per occurrence), closes the user's session row outside the start-up phase, shows the
// two critical messages and ends the program.

#include "platform/erro.h"

#include <QString>

namespace core {

// Reports the runtime error of the screen procedure whose code and name stand in G_COD_ERRO
// and G_PROCEDIMENTO. PSE and PRC are the captions of the failing screen's LBLPSE and LBLPRC
// (empty when the screen has none). `erro`, when given, is written to standard error with the
// code and the name. Never returns: the program ends, also when the report's own work fails
// (the database unreachable): then the messages are still shown, with the number 0.
[[noreturn]] void REGISTRAR_ERRO(const QString& PSE, const QString& PRC,
                                 const plataforma::ErroExecucao* erro = nullptr);

}  // namespace core
