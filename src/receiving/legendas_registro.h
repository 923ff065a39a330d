#pragma once
// The captions of a code and its text read from a protocol's row, shared by the readers of the
// protocol and dispatch displays. A header for those readers only: it takes the row read.

#include "exibicao_rmr.h"

#include "platform/db.h"

#include <initializer_list>

namespace receiving {

// A code and its text read from a row into two fields: the code as stored and its text, both
// empty when the code is Null.
void CODIGO_E_TEXTO(const plataforma::db::Recordset& rs, const char* codigo, const char* texto, QString& campoCodigo,
                    QString& campoTexto);

// A code and its text read from a row: the code's caption (`nulo` when the code is Null, and
// then the text empty too) and the text's caption.
void LEGENDAS_CODIGO_TEXTO(Legendas& l, const plataforma::db::Recordset& rs, const char* codigo,
                           const char* rotuloCodigo, const char* texto, const char* rotuloTexto,
                           const QString& nulo = {});
// The same for several codes read from one row, each with an empty caption when Null.
struct CodigoTexto {
    const char* codigo;
    const char* rotuloCodigo;
    const char* texto;
    const char* rotuloTexto;
};
void LEGENDAS_CODIGO_TEXTO(Legendas& l, const plataforma::db::Recordset& rs, std::initializer_list<CodigoTexto> pares);

}  // namespace receiving
