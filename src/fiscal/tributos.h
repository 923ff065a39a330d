#pragma once
// The tax rules shipment billing needs: PIS and COFINS rates of the tax regime, the ICMS rate
// and base reduction of a product between two states, the CFOP and exit nature of a nature of
// operation, and the specific fiscal operation of a pre-note. Rates are exact decimals. States
// are compared trimmed and upper-cased ("sp " is "SP").

#include "platform/decimal.h"

#include <QString>

#include <optional>

namespace fiscal {

// The PIS / COFINS rate of tax table cTF: of the normal regime (CRT 3) or of the Simples
// Nacional table (any other regime); 0 when there is no active row. A row without a rate is a
// runtime error. A rate stored with more than four decimals is rounded to four.
plataforma::Decimal BUSCAR_ALIQUOTA_PIS(long long CRT, long long cTF);
plataforma::Decimal BUSCAR_ALIQUOTA_COFINS(long long CRT, long long cTF);

struct AliquotaIcms {
    plataforma::Decimal aliquota;  // percent
    bool regraEncontrada = false;  // an active fiscal rule covers the product on that route
};

// The ICMS rate of a product (NCM, goods origin code) from one state to another: inside one
// state the rule's own-state rate; between states 4 for imported goods (origin 1 to 3), else
// the rule's interstate rate; 0 where the rule (or its rate) is missing. Of several active
// rules the lowest number decides (and a warning is logged). Mode "S": opens and closes the
// shared connection; any other mode runs on the connection the caller holds open and leaves it.
AliquotaIcms BUSCAR_ALIQUOTA_ICMS_UF(const QString& UF_ORIGEM, const QString& UF_DESTINO, long long NCM,
                                     long long ORIGEM, const QString& MODO);

// The ICMS base reduction of a product on a route for its stock condition (1, or any other):
// the rule's percentage when its switch for that condition is "S", else 0; 0 without a rule. A
// switch "S" without a percentage is a runtime error.
plataforma::Decimal BUSCAR_REDUCAO_BASE_ICMS(const QString& UF_ORIGEM, const QString& UF_DESTINO, long long NCM,
                                             long long CONDICAO);

// The CFOP of a nature of operation for a pair of states (same state: CFOPR_E, else CFOPR_I),
// as stored; "0" when that column is empty; nothing when the nature has no row.
std::optional<QString> BUSCAR_CFOP_NATUREZA_OPERACAO(long long CNOP, const QString& UF_1, const QString& UF_2);

// The exit nature paired with a nature of operation; 0 when there is none.
long long BUSCAR_NATUREZA_OPERACAO_SAIDA(long long CNOP);

// The specific fiscal operation (OFE) of a pre-note kind with its CFOP (compared exactly) and
// nature of operation; 0 when the rule gives none.
long long DEFINIR_OFE_PRENOTA(long long PRNF, const QString& CFOP, long long CNOP);

}  // namespace fiscal
