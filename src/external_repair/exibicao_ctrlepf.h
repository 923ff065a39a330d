#pragma once
// How the external-repair displays write a column of the row they read: plain text, dates and
// times, the masked boxes' empty prompts, money, terms in days and the lines that tell who did a
// step and when.

#include "platform/db.h"

#include <QString>

namespace external_repair {

// The column as text; empty for Null.
QString TEXTO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// A date "dd/mm/yyyy" and a time "HH:MM:SS"; empty for Null.
QString DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// The same for a masked box: Null gives the empty prompt ("__/__/____", "__:__:__").
QString CAIXA_DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString CAIXA_HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// Money "###,###,##0.00"; empty for Null.
QString DINHEIRO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// A term: "30 DIAS"; empty for Null.
QString DIAS_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);

// Who entered a step and when: name + " - " + date + "-" + time, only when the step's date, time
// and user code are all there (a code without a user row leaves the name empty).
QString QUEM_QUANDO(const plataforma::db::Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario);
// Who did a step and when, by the user's name: name + "-" + date + " - " + time, only when the
// step's date, time and the name are all there.
QString QUEM_QUANDO_NOMEADO(const plataforma::db::Recordset& rs, const char* usuario, const char* data,
                            const char* hora);

}  // namespace external_repair
