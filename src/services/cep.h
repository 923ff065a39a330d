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
    // The rest of the row, Null kept where the table has none: the code's type ("NORMAL",
    // "ESPECIAL", …), house number and complement; the street type and its code; the complement's
    // code and name; the region of the district; the city's, state's and country's codes and names.
    plataforma::Valor TIPO_CEP, NUMERO, COMPLEMENTO, CLG, LOGRADOURO, CCE, NOME_CCE, REGIAO, cMun, cUF, ESTADO, cPAIS,
        PAIS;
    // Which of ENDERECO, CIDADE and UF the row has (Null reads as "" above).
    bool temEndereco = false, temCidade = false, temUf = false;
};

// The address of that postal code; none for an empty code or one the table does not hold. The
// city comes from the district (else from the postal-code row), the state and the area code from
// the city's own columns, else from its state's row and its area-code row; the state's name and
// code and the country from the city's state row, the region from the district.
std::optional<EnderecoCep> BUSCAR_ENDERECO_CEP(const QString& CEP);

}  // namespace services
