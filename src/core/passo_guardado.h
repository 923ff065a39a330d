#pragma once
// The guarded step: a save that moves a record from the status the screen loaded to the next
// one writes only while the record still stands at that status. When another workstation moved
// it meanwhile, the user is told so and nothing is written.
//
//     const bool gravado = core::PASSO_GUARDADO([&] {
//         core::EXIGIR_STATUS("OS_ARQUIVO", "NR_OS", nrOs, "SPS", spsCarregado);
//         ... the step's writers ...
//     });
//
// PASSO_GUARDADO runs the writers in one unit of work; EXIGIR_STATUS, its first statement,
// locks the record until the unit ends and checks its status. Every step writer uses it.

#include "platform/erro.h"
#include "platform/valor.h"

#include <QString>

#include <functional>
#include <vector>

namespace core {

// The message of a step another workstation took first.
inline const QString MSG_STATUS_ALTERADO = QStringLiteral(
    "ESTE REGISTRO FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO NESTA TELA. NADA FOI GRAVADO: CONSULTE O "
    "REGISTRO NOVAMENTE.");

// Thrown by EXIGIR_STATUS inside a guarded step; PASSO_GUARDADO turns it into the message. It
// passes the error traps of the writers on its way (it is no error). A guard that knows what the
// other workstation did says it in its own message (the units it shipped, the withdrawal it
// closed), which PASSO_GUARDADO shows in place of MSG_STATUS_ALTERADO.
class StatusAlterado : public plataforma::Escape {
public:
    StatusAlterado() : Escape("the record left the status the screen loaded") {}
    explicit StatusAlterado(QString mensagem)
        : Escape("the record left the status the screen loaded"), mensagem_(std::move(mensagem))
    {
    }
    // What the user is told: MSG_STATUS_ALTERADO unless the guard said what happened.
    const QString& mensagem() const { return mensagem_.isEmpty() ? MSG_STATUS_ALTERADO : mensagem_; }

private:
    QString mensagem_;
};

// Runs the step's writers in one unit of work and commits them. When a check of the step finds
// the record moved (StatusAlterado), everything is rolled back, its message (MSG_STATUS_ALTERADO
// unless the guard said what happened) is shown and the answer is false. Any other error rolls back and goes on to the caller's trap.
bool PASSO_GUARDADO(const std::function<void()>& escritores);

// Locks the row of TABELA ("MERIDANO") whose CHAVE_CAMPO is CHAVE and checks that its
// STATUS_CAMPO still holds STATUS_CARREGADO (compared as text without surrounding blanks; Null
// counts as a value of its own); a missing row
// or another status throws StatusAlterado. Only inside a unit of work (PASSO_GUARDADO).
void EXIGIR_STATUS(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE,
                   const QString& STATUS_CAMPO, const plataforma::Valor& STATUS_CARREGADO);
// The same for a table whose rows are live or closed (SIT_REG): the live row of CHAVE is the one
// checked, whatever closed rows of earlier roads it holds beside it.
void EXIGIR_STATUS_DO_VIVO(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE,
                           const QString& STATUS_CAMPO, const plataforma::Valor& STATUS_CARREGADO);
// The same where the screen listed the record at any of several statuses: it must still stand at
// one of them (the live row of CHAVE, for EXIGIR_STATUS_ENTRE_DO_VIVO).
void EXIGIR_STATUS_ENTRE_DO_VIVO(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE,
                                 const QString& STATUS_CAMPO, const std::vector<plataforma::Valor>& STATUS_LISTADOS);
void EXIGIR_STATUS_ENTRE(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE,
                         const QString& STATUS_CAMPO, const std::vector<plataforma::Valor>& STATUS_LISTADOS);

// Inside a unit of work, certifies a row the unit locked only to read it (a check before a step,
// the row that guards a check-then-insert): the key of the row (TABELA and the values of CHAVE, as
// EXIGIR_STATUS names its record) is written in the unit (db::Conexao::certificar), so that of two
// units on two nodes of a cluster that checked one row, the later commit is refused (a deadlock,
// run again) as one server makes the second wait for the first. A check of a row that may be
// missing (the insert it guards makes it) certifies before it reads: one server then serialises
// the two checks as well. Nothing outside a unit.
void CERTIFICAR_LINHA(const QString& TABELA, const plataforma::Parametros& CHAVE);

// A step that writes a record without moving its status guards on what it read: the screen keeps
// the record's change stamp when it shows it (CARIMBO_REGISTRO: every column of the rows of
// TABELA whose CHAVE_CAMPO is CHAVE, in one text; "" when there is none), and the step's first
// statement, EXIGIR_CARIMBO, locks those rows and checks they still stand as read. Another save
// in between (a second supervisor saving the same budget) throws StatusAlterado: the step is
// refused with MSG_STATUS_ALTERADO and nothing is written. Only inside a unit of work.
QString CARIMBO_REGISTRO(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE);
void EXIGIR_CARIMBO(const QString& TABELA, const QString& CHAVE_CAMPO, const plataforma::Valor& CHAVE,
                    const QString& CARIMBO_LIDO);

// A step that writes over figures its screen showed of one row (an item's quantity, its status,
// its value) carries them as it showed them, and compares them with the row as it stands under
// the row's lock: one another workstation wrote or deleted in between refuses the step with
// nothing written and says what changed.
struct ValorMostrado {
    QString coluna;              // the row's column
    QString nome;                // how the refusal names it ("QTDE")
    plataforma::Valor mostrado;  // as the screen showed it (Null apart)
    // how a value is told in the refusal (its text, "VAZIO" for Null, when none is given)
    std::function<QString(const plataforma::Valor&)> descrever = {};
};
// Locks the row of TABELA ("MERIDANO") that FILTRO with VALORES finds (the first, when more do)
// until the unit of work ends and compares each column with what the screen showed (numbers by
// their value). Answers the refusal, naming O_QUE: "<O_QUE> FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE
// FOI CONSULTADO NESTA TELA: QTDE >> 1 PASSOU A 2 ; … NADA FOI GRAVADO …", or "… FOI EXCLUIDO …"
// for a row no longer found; empty when the row stands as shown. Only inside a unit of work.
QString RECUSA_SE_ALTERADO(const QString& O_QUE, const QString& TABELA, const QString& FILTRO,
                           const plataforma::Parametros& VALORES, const std::vector<ValorMostrado>& CAMPOS);

}  // namespace core
