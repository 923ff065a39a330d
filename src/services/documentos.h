#pragma once
// Checks of CNPJ and CPF numbers, e-mail addresses and customer part numbers, and the
// customer-specific handling flag.

#include <QString>

namespace services {

// The CNPJ without its punctuation replaces the caller's text; true when it holds 14 digits,
// not all the same, whose two check digits are right (modulo 11). An empty entry (nothing but
// the mask's prompts, or no text) passes: the callers check emptiness themselves.
bool VALIDAR_CNPJ(QString& CNPJ);
// The same for a CPF of 11 digits.
bool VALIDAR_CPF(QString& CPF);

// True when the text is at least 6 characters long, is not "0000" and holds exactly one "@".
bool VALIDAR_EMAIL(const QString& EMAIL);

// Checks a customer's part number against the part-number rule `CODIGO_REGRA`
// (SIS_PRODUTO_PARTN) when the rule is in force: its length, then its first characters. A
// refusal shows its message and answers false.
bool VALIDAR_PN_CLIENTE(long long CODIGO_REGRA, const QString& PN);

// The customer-specific handling flag of a party (sis_rs_cliente_especifico_ibm); "N" when
// there is none.
QString BUSCAR_FLAG_CLIENTE_ESPECIFICO(long long CRS);

}  // namespace services
