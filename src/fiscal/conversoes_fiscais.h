#pragma once
// Conversions between the numbers a fiscal document is known by. Each reads live rows only
// (the duplicate check: rows not cancelled), opens and closes the shared connection, and
// answers 0 (or "I") when nothing matches; a kind or process outside the lists matches nothing
// and reads nothing. Where several rows match, the lowest key decides.

#include <QString>

namespace fiscal {

// NR_FISCAL of the live NF-e record with that number: own (emission 0) or received (any other).
long long BUSCAR_NR_FISCAL_POR_DF(long long EMISSAO, long long NR_DF);
// NR_DF of the live NF-e record of the document: own (emission 0) or received (any other).
long long BUSCAR_NR_DF_POR_NR_FISCAL(long long EMISSAO, long long NR_FISCAL);
// NR_FISCAL of the live link of a receipt protocol ("RMR") or a shipment protocol (any other).
long long BUSCAR_NR_FISCAL_POR_PROTOCOLO(const QString& TIPO, long long PROTOCOLO);
// PR_NFSe of the centre's service pre-invoice with that NFS-e number ("NFSe") or receivable
// number ("RECEITA").
long long BUSCAR_PR_NFSE_PROPRIA(const QString& TIPO, long long NUMERO);
// NR_LCDF of the received service invoice with that NFS-e number ("NFSe") or expense number
// ("DESPESA").
long long BUSCAR_NR_LCDF_NFSE_TERCEIRO(const QString& TIPO, long long NUMERO);
// For process 6270: how many received documents ("NR NFE": NF-e, "NR NFSE": NFS-e) not
// cancelled carry the number: "I" none, "U" one, "V" two or more.
QString VERIFICAR_DF_TERCEIRO_DUPLICADO(long long PSE, const QString& TIPO, long long NUMERO);

}  // namespace fiscal
