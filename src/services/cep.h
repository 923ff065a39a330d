#pragma once
// The postal-code lookup: the address a postal code stands for in the postal-code table
// (ZTR_CEP), with its district, city, state and telephone area code. The code is compared as
// typed, mask characters included ("13000-000").

#include "platform/valor.h"

#include <QString>

#include <optional>

namespace services {

struct EnderecoCep {
    plataforma::Valor IDcep;
    QString CEP, ENDERECO, BAIRRO, CIDADE, UF, DDD;
};

// The address of that postal code; none for an empty code or one the table does not hold. The
// city comes from the district (else from the postal-code row), the state and the area code from
// the city's own columns, else from its state's row and its area-code row.
std::optional<EnderecoCep> BUSCAR_ENDERECO_CEP(const QString& CEP);

}  // namespace services
