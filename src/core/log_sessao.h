#pragma once
// The session log (MERIDANO_LOG), the action log (MERIDANO_LOG_DETALHE) and the usage logs of
// screens, processes and shipments (zxtemp_log, zxtemp_log_PSE, zxtemp_log_pse_rmx), all on
// the "MERIDANO_LOG" database. Every writer opens the shared connection itself and closes and
// releases it before it returns; none traps errors: a failure reaches the calling screen
// procedure's trap. Dates are written "yyyy-mm-dd", times "HH:MM:SS", from the clock read once
// when the procedure starts.

#include <QDateTime>
#include <QString>

namespace core {

// Opens a session row of kind "MERIDANO" and answers its number: the key this insert got
// (two workstations opening a session in the same second each get their own row).
long long ABRIR_LOG_USUARIO(long long CUS, long long CMS, const QString& COMPUTADOR);

// Closes the open rows of that kind of that user on this workstation (COMPUTADOR, the name its
// session row was opened with): the user's session on another workstation stays open (one login
// on two workstations, each closing its own when it leaves). A server that cannot take the close
// now (it did not answer, took no connection, or the user stopped waiting for it) does not keep the
// user from leaving: the close, with its moment, is kept at the workstation
// (ARQUIVO_SESSOES_A_FECHAR) and done by the next login here (FECHAR_SESSOES_GUARDADAS), so that
// login is not refused for the row left open. `QUANDO`, when given, is the moment written (a kept
// close done again, FECHAR_SESSOES_GUARDADAS): its failure is not kept again but reaches the caller.
void FECHAR_LOG_USUARIO(const QString& TIPO_LOG, long long CUS, const QString& COMPUTADOR,
                        const QDateTime& QUANDO = QDateTime());

// Does the closes kept at the workstation, oldest first, each with the moment the user left; the
// first the database refuses stops the run and stays kept with the later ones. Never throws on a
// database failure; answers how many were done. The login's single-session check runs it first.
int FECHAR_SESSOES_GUARDADAS();
inline const QString ARQUIVO_SESSOES_A_FECHAR = QStringLiteral("sessoes_a_fechar.log");

// Closes every open session row of the user, of every kind and on any workstation (the
// single-session rule, the session-release screen, FECHAR_LOG "MERIDANO").
void FECHAR_SESSOES_USUARIO(long long CUS);

// Appends an action row for the session's user and workstation, tied to the session's own row
// (its NR_LOG: 0 before the main window opened one), dated with the session's date. The row may
// have been closed meanwhile by the same user's login elsewhere: the action is still this
// session's, never another workstation's.
void REGISTRAR_ACAO_LOG(const QString& FORMULARIO, const QString& ACAO);

// Opens a screen usage row for the procedure code PRC and answers its number. The session
// number, workstation code, module and user come from the session; the other arguments are not
// used.
long long ABRIR_LOG_FORMULARIO(long long NR_LOG, long long cCUMRD, long long CMS, long long PRC, long long CUS);

// Opens a process usage row under the screen row nLOG and answers its number.
long long ABRIR_LOG_PROCESSO(long long nLOG, long long PSE, long long CUS);

// Closes every open row of the user in the log that NIVEL names: "MERIDANO" (session rows of
// every kind), "FORMULARIO" (screens), "FORMULARIO_PSE" (processes), "FORMULARIO_PSE_RMX"
// (shipments). Any other level is runtime error 5. Answers 0.
int FECHAR_LOG(const QString& NIVEL, long long CUS);

// Closes the open shipment rows of the screen row nLOG and the user with the shipment number.
// Answers 0.
int FECHAR_LOG_RMX(long long nLOG, long long CUS, long long RMX);

}  // namespace core
