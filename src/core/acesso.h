#pragma once
// Who may log in, into which module and on which computer; one-value lookups of a user; the
// single-session rule.

#include <QString>

namespace core {

inline const QString MSG_CONEXAO_NAO_ABERTA = QStringLiteral(
    "A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO SISTEMA MERIDANO 18");

// The user's code, or 0 after a refusal message. `SENHA` is trimmed in the caller's variable.
// `TEXTO` is not used (callers pass a caption).
long long VALIDAR_LOGIN_USUARIO(const QString& USUARIO, QString& SENHA, int CMS, const QString& TEXTO);

// True when the user may work on this computer (code 0: not registered).
bool VERIFICAR_ACESSO_COMPUTADOR(long long CUS, long long cCUMRD, const QString& SETOR, const QString& DOE);

// The sector of the user's live employee sector rows; "0" when he has none or they name two.
QString BUSCAR_SETOR_USUARIO(long long CUS);
QString BUSCAR_DEPARTAMENTO_SETOR(const QString& SETOR);  // "0" when none
QString BUSCAR_NOME_USUARIO(long long CUS);               // "NÃO IDENTIFICADO" when no row
// The level (NA_SHA) of the user's active account row; 0 when he has none. Every place a level
// decides (the session's level, the menus it shows, a purchase item's approval, the help and
// failure-report screens) reads it here.
long long BUSCAR_NIVEL_ACESSO(long long CUS);
// The same level asked again by a step kept for a level (the supervisor's decisions, a reversal
// of them) in the procedure that writes: the user's live account rows as they stand now, read
// under a shared lock inside a unit of work, so that a change of them waits for the step. Why he
// may not take the step PASSO ("O ORÇAMENTO DA OS 7"), ending in "NADA FOI GRAVADO"; "" when his
// level reaches MINIMO.
QString RECUSA_NIVEL_ACESSO(long long CUS, long long MINIMO, const QString& PASSO);
long long BUSCAR_TIME_USUARIO(long long CUS);
// "dd/mm/yyyy"; "" when no active account; today when the account has no date.
QString BUSCAR_DATA_ATUALIZACAO_SENHA(long long CUS);
void OBTER_NOME_COMPUTADOR(QString& NOME);

// The password's validity: PRAZO days from its last change. `data` is the date of the change
// ("dd/mm/yyyy"; today when the account has none), `dias` the days since, `faltam` the days
// left. Past the term the password has expired; on its last day it must be changed; within
// the three days before that the user is warned.
struct ValidadeSenha {
    enum Situacao { VALIDA, AVISAR, TROCAR_HOJE, VENCIDA };
    Situacao situacao = VALIDA;
    QString data;
    long long dias = 0;
    long long faltam = 0;
};
ValidadeSenha VERIFICAR_VALIDADE_SENHA(long long CUS, long long PRAZO);
// An expired password blocks the user's active record (status 858); the login then tells the user
// why it goes no further and what to do.
void BLOQUEAR_SENHA_VENCIDA(long long CUS);
inline const QString MSG_SENHA_VENCIDA = QStringLiteral(
    "A SUA SENHA ESTA VENCIDA ,O SEU ACESSO AO SISTEMA FOI BLOQUEADO ,SOLICITE AO SUPERVISOR DO SISTEMA A "
    "RENOVAÇÃO DA SUA SENHA PARA PODER ACESSAR O SISTEMA");

// Single-session rule: true when the user may go on (the user's open rows are then closed);
// false after the type's message when the type is held.
bool VERIFICAR_USO_EXCLUSIVO(const QString& TIPO_LOG, long long CUS, const QString& COMPUTADOR, int CMS);

}  // namespace core
