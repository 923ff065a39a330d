#pragma once
// The captions of a code and its text read from a protocol's row, shared by the readers of the
// protocol and dispatch displays. A header for those readers only: it takes the row read.

#include "exibicao_rmr.h"

#include "platform/db.h"

#include <initializer_list>

namespace receiving {

// A code and its text read from a row into two fields: the code as stored and its text, both
// empty when the code is Null (the code `nulo` then, if given).
void CODIGO_E_TEXTO(const plataforma::db::Recordset& rs, const char* codigo, const char* texto, QString& campoCodigo,
                    QString& campoTexto, const QString& nulo = {});
// The same for several codes read from one row, each with its null form (empty unless given).
struct CampoCodigoTexto {
    const char* codigo;
    const char* texto;
    QString* campoCodigo;
    QString* campoTexto;
    QString nulo = {};
};
void CODIGOS_E_TEXTOS(const plataforma::db::Recordset& rs, std::initializer_list<CampoCodigoTexto> campos);

}  // namespace receiving
