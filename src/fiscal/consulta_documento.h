#pragma once
// What the fiscal document finders and the service-invoice gate share: the NF-e record table of
// an emission text, the tpNf of a direction text, and the query of a document by its NF-e
// number. Each caller has its own list of emission texts. Only the fiscal procedures include it:
// the screens find a document through documentos_fiscais.h and nfse.h.

#include "documentos_fiscais.h"

#include "platform/db.h"

#include <QString>

#include <optional>

namespace fiscal::consulta {

enum class Lista {
    Localizar,  // "0", "0-Emissão Propria", "DOCUMENTO FISCAL - PROPRIO" and their third-party forms
    Nfse,       // the same and "EMISSÃO PROPRIA" / "EMISSÃO TERCEIRO"
    Processo,   // "0", "DOCUMENTO FISCAL - PROPRIO", "EMISSÃO PROPRIA" and their third-party forms
};

// The NF-e record table (own or third party's) of an emission text; nothing outside the list.
std::optional<QString> tabelaEmissao(const QString& emissao, Lista lista);
// The NF-e record table of an IDF_EM (0 own, 1 third party's); nothing for any other value.
std::optional<QString> tabelaEmissao(long long idfEm);

// The tpNf of a direction text: "0", "0-Entrada" inbound (and "ENTRADA", except for
// Localizar); "1", "1-Saida", "SAIDA", "FATURA" outbound; nothing (no condition) otherwise.
std::optional<long long> direcao(const QString& texto, Lista lista);

// Headers F whose NF-e record A in `tabela` carries the number, of that model, with the
// further conditions given (" AND F.… = ?"), with F.SPS and the status text Z.STATUS; live
// headers first, then the lowest number. Opens the shared connection for the call.
plataforma::db::Recordset documentos(const QString& tabela, const QString& condicoes,
                                     const plataforma::Parametros& valores);

}  // namespace fiscal::consulta
