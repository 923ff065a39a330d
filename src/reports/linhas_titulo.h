#pragma once
// The title lines the report centre's printouts read from the search filters, besides the print
// frame's own (services::linhas_titulo).

#include "services/quadro_impressao.h"

#include <QString>

#include <optional>
#include <vector>

namespace reports {

// "PRODUTO .:", the product's code, "-" and its name, only when a product is chosen in the lookup
// (its key shown).
std::optional<QString> PRODUTO_PESQUISADO(const services::LeitorTela& tela);
// The same, only when a product code is shown.
std::optional<QString> PRODUTO_COM_CODIGO(const services::LeitorTela& tela);
// "PN CLIENTE .:" and the customer part number typed, only with a product chosen.
std::optional<QString> PN_DO_PRODUTO(const services::LeitorTela& tela);
// "DEPTO .:" and the department, "   SETOR .:" and the sector, only when both are chosen.
std::optional<QString> DEPTO_SETOR(const services::LeitorTela& tela);
// "NOTA FISCAL .:", the customer's invoice, "-" and its date, only with both typed.
std::optional<QString> NOTA_COM_DATA(const services::LeitorTela& tela);

// The filters' lines of the sector printouts: the party, the product, its part number, the
// department and sector, the invoice, each when chosen.
std::vector<services::LinhaTituloQuadro> LINHAS_DOS_FILTROS();

}  // namespace reports
