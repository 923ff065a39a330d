#pragma once
// The codes several areas decide by, each by its one name (an area's own codes are in its
// codigos.h). Every code is a plataforma::Codigo: a screen compares a label's text with it and
// writes its text (platform/codigo.h).

#include "platform/codigo.h"

namespace services {

using plataforma::Codigo;

// --- the class of a party (IDcRS): the customer's or supplier's head office
inline constexpr Codigo IDCRS_MATRIZ{3};

// --- the type of a party (IDtRS): a customer, a supplier
inline constexpr Codigo IDTRS_CLIENTE{1};
inline constexpr Codigo IDTRS_FORNECEDOR{4};

}  // namespace services
