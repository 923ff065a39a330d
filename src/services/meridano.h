#pragma once
// Statements on the "MERIDANO" database for the procedure modules that run their own: the shared
// connection opened for the call and closed after it (also when the statement fails), the text in
// G_SQL as every statement of the program leaves it. Values are bound, never written into the text.

#include "platform/db.h"
#include "platform/valor.h"

#include <QString>

#include <functional>

namespace services {

// A statement run so; answers the rows it changed.
long long executarMeridano(const QString& sql, const plataforma::Parametros& valores);
// A statement on the shared connection when the caller holds it open on "MERIDANO" (inside the
// caller's scope, which it leaves open), else run as executarMeridano runs it; answers the rows it
// changed. For the writers a caller may call with its connection open and rows of it still to read.
long long executarNaMeridanoAberta(const QString& sql, const plataforma::Parametros& valores);
// An insert run so; answers the new row's key.
long long inserirMeridano(const QString& sql, const plataforma::Parametros& valores);
// The rows of a query run so.
plataforma::db::Recordset consultarMeridano(const QString& sql, const plataforma::Parametros& valores);
// The rows of a query run so, each given to `linha` as it comes (a long list turned into its
// lines): no recordset of the whole result is kept (db::Conexao::percorrer).
void percorrerMeridano(const QString& sql, const plataforma::Parametros& valores,
                       const std::function<void(const plataforma::db::Recordset& linha)>& linha);

}  // namespace services
