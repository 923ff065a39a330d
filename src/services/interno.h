#pragma once
// What the shared procedures have in common: the shared connection opened for the length of
// a procedure, the first value of a statement, today's date, the combo frame, and the small
// text tests of typed parts.

#include "core/conexao.h"
#include "platform/db.h"
#include "platform/valor.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"

#include <QDate>
#include <QString>

#include <optional>

namespace plataforma::ui {
class Combo;
}

namespace services::interno {

// Characters `inicio` (from 1) onwards, `quantos` of them; beyond the end the empty text.
inline QString parte(const QString& texto, int inicio, int quantos)
{
    return texto.mid(inicio - 1, quantos);
}

// Exactly `quantos` characters, all of them the digits 0-9.
inline bool soDigitos(const QString& texto, int quantos)
{
    if (texto.size() != quantos) return false;
    for (QChar c : texto)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

// The first column of the first row of G_SQL run with `valores` on the shared connection as the
// caller holds it; nothing when no row comes back.
std::optional<plataforma::Valor> primeiroValor(const plataforma::Parametros& valores = {});
// The same on the shared connection opened on the logical database `banco` for the call.
std::optional<plataforma::Valor> primeiroValor(const QString& banco, const plataforma::Parametros& valores = {});

// True when G_SQL run with `valores` on the shared connection as the caller holds it returns
// at least one row.
bool existe(const plataforma::Parametros& valores = {});

enum class Vazio { Calado, Avisar };
// The frame of every combo filler: clear, open `banco`, run `sql`, list the non-Null values of
// its first column ("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA" when
// nothing comes back and `vazio` asks for it), close; no entry selected afterwards. (A filler
// that reads its rows into a shared recordset: services/interno_compartilhado.h.)
void preencherCombo(plataforma::ui::Combo& combo, const QString& banco, const QString& sql,
                    const plataforma::Parametros& valores, Vazio vazio);
// Empties the combo as the fillers leave it when nothing is listed.
void esvaziarCombo(plataforma::ui::Combo& combo);
extern const QString NADA_LOCALIZADO;

// A stored value read through its text form as its leading number: Null, empty or a text that
// is not a number give 0.
plataforma::Decimal numeroDoTexto(const plataforma::Valor& v);

}  // namespace services::interno
