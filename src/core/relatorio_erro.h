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
// code and the name; a database error's own number and message also go to the log beside the
// procedure's name (ERRO). Never returns: the program ends, also when the report's own work
// fails. When the log cannot be written (the database unreachable), the error is kept in the
// installation folder (ARQUIVO_ERROS_NAO_REGISTRADOS, one line each) and the two messages say it
// could not be recorded (MENSAGEM_ERRO_NAO_REGISTRADO_1/2 with "CODIGO <code> -<name>"); every
// later report first records the errors kept, oldest first, and empties the file.
[[noreturn]] void REGISTRAR_ERRO(const QString& PSE, const QString& PRC,
                                 const plataforma::ErroExecucao* erro = nullptr);

inline const QString ARQUIVO_ERROS_NAO_REGISTRADOS = QStringLiteral("erros_nao_registrados.log");
QString MENSAGEM_ERRO_NAO_REGISTRADO_1(const QString& dados);
QString MENSAGEM_ERRO_NAO_REGISTRADO_2(const QString& dados);

}  // namespace core
