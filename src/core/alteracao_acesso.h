#pragma once
// The rules for a change of a user's access: a new login name and password (modes 2030, 2032
// and 2033) or a new access level (mode 2031).

#include <QString>

namespace core {

// Process numbers of the access changes. This program runs only the user's own password
// change; the other modes serve the family's account screens.
constexpr int ALTERACAO_ACESSO_2030 = 2030;   // login name and password
constexpr int ALTERACAO_ACESSO_NIVEL = 2031;  // the access level of an account
constexpr int ALTERACAO_ACESSO_2032 = 2032;   // login name and password
constexpr int ALTERACAO_ACESSO_SENHA = 2033;  // the user's own password change

// Refusal texts (plain message boxes with the application's title).
inline const QString MSG_USUARIO_INVALIDO = QStringLiteral("USUARIO INVALIDO");
inline const QString MSG_SENHA_INVALIDA = QStringLiteral("SENHA INVALIDA");
inline const QString MSG_SENHA_NAO_PERMITIDA = QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA");
inline const QString MSG_USUARIO_JA_EXISTE = QStringLiteral("ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO");
inline const QString MSG_SEM_CADASTRO_SENHA = QStringLiteral(
    "ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO DA SENHA PARA DEPOIS ATUALIZAR AS "
    "PERMISSOES ");
inline const QString MSG_NAO_FUNCIONARIO = QStringLiteral(
    "ESTE USUARIO NÃO PODE ASSUMIR O NIVEL DE ACESSO FUNCIONAL,POIS O MESMO NÃO SE TRATA DE UM FUNCIONARIO DA "
    "EMPRESA");
inline const QString MSG_SEM_CADASTRO_SUPERVISOR = QStringLiteral("ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR");
inline const QString MSG_SENHA_FRACA =
    QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM NUMEROS");

// True when the change is allowed; at each refusal its message has been shown. SENHA is the
// new password (in modes 2030, 2032 and 2033 its surrounding blanks are removed before it is
// compared), USUARIO the new login name, CUS the user, NIVEL the access level asked for (mode
// 2031 only). Any other mode goes straight to the last check, the list of trivial passwords.
//
// Modes 2030, 2032 and 2033 also refuse a login name that another active account holds (the
// login would not know which account is meant); keeping the name the user's own active account
// already has is no change and passes.
//
// Opens the shared connection on "MERIDANO" and closes and releases it before it returns.
bool VALIDAR_ALTERACAO_ACESSO(int MODO, const QString& SENHA, const QString& USUARIO, long long CUS, int NIVEL);

// The supervisor rule of the access level 3: empty when the user is an employee whose party has
// a live supervisor row, else the refusal text (MSG_NAO_FUNCIONARIO, MSG_SEM_CADASTRO_SUPERVISOR).
// Shows nothing. Opens "MERIDANO" and closes and releases it before it returns.
QString RECUSA_NIVEL_SUPERVISOR(long long CUS);

inline const QString MSG_AUTORIZACAO_PROPRIA =
    QStringLiteral("A AUTORIZAÇÃO DEVE SER DADA POR UM SUPERVISOR QUE NÃO SEJA O USUARIO LOGADO");

// Whether the user codes A and B are one person: the same code, or user records (in whatever
// state) of one party (the same party type and a party code other than 0). Opens "MERIDANO" and
// closes and releases it before it returns.
bool MESMA_PESSOA(long long A, long long B);

// A superior's authorisation of a step the user SOLICITANTE asked for, given by the user CUS whose
// login was checked: empty when CUS passes the supervisor rule above and is another person than
// SOLICITANTE (MESMA_PESSOA: a second user code of the requester's own party is the requester),
// else the refusal text (the supervisor rule's first). Whatever level the step names (the
// supervisor's, or none, as the order deletion asks it). Shows nothing.
QString RECUSA_AUTORIZACAO(long long CUS, long long SOLICITANTE);

// Writes the new login name and scrambled password (dated HOJE, "yyyy-mm-dd") into the one
// account row the user proved: active, user CUS, login name USUARIO_VERIFICADO and stored
// password ACESSO_VERIFICADO. The row is locked and checked first; a row that changed meanwhile
// is a runtime error (3021). The user's cancelled or replaced rows keep their state.
void GRAVAR_ACESSO_VERIFICADO(long long CUS, const QString& USUARIO_VERIFICADO, const QString& ACESSO_VERIFICADO,
                              const QString& NOVO_USUARIO, const QString& NOVO_ACESSO, const QString& HOJE);

// Rewrites the user's active record, with the status STATUS when it holds one; records that are
// cancelled, replaced or finished keep their state.
void GRAVAR_REGISTRO_USUARIO(long long CUS, const QString& STATUS);

}  // namespace core
