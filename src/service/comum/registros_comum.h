#pragma once
// What the record writers of the service benches share: the lookup of a record kept once per
// order, made with the order's row locked, and an UPDATE built from the assignments a step
// makes. Both run on the shared connection the caller opened, inside its unit of work.

#include "disponivel_os.h"
#include "mensagem_os.h"
#include "valores_gravacao.h"

#include "services/atribuicoes.h"

#include "platform/db.h"
#include "platform/valor.h"

#include <QStringList>

#include <initializer_list>

namespace service::registros {

// A code held as text compared with a list of numbers: a text that holds no whole number equals
// none.
bool em(const QString& t, std::initializer_list<long long> lista);

// The order's row locked until the unit of work ends: the writers of a record kept once per
// order, or numbered per order, wait for each other here.
void travarOs(const plataforma::Valor& nrOs);

// The order locked, and whether TABELA holds a row of it (rows found by NR_OS, CTRL 'OS' for the
// workflow rows); with `soVivas`, a live one ('E').
bool existeComTrava(const char* tabela, const plataforma::Valor& nrOs, bool soVivas = false);

// An UPDATE built from optional assignments, each with its bound value (for a record table that
// has an owner in services, the owner's writer takes them).
struct Atribuicoes : services::Atribuicoes {
    // Runs "UPDATE tabela SET … WHERE condicao" with the assignments' values, then `chave`.
    void atualizar(const char* tabela, const char* condicao, const plataforma::Valor& chave) const;
};

}  // namespace service::registros

// The names every record writer of the benches uses, brought in at once with
// `using namespace service::escrita;`.
namespace service::escrita {
using gravacao::agora, gravacao::codigo, gravacao::hoje, gravacao::texto, gravacao::usuario;
using plataforma::Valor, plataforma::db::Recordset, plataforma::db::UnidadeTrabalho;
using registros::Atribuicoes, registros::em, registros::existeComTrava;
}  // namespace service::escrita
