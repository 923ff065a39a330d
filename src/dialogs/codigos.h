#pragma once
// The codes the dialogs decide by, named once: process, form and payment codes. The party types
// (IDtRS), the stock types, the freight modalities, exit kinds and packings are the services'
// (services/codigos.h): the registers and the shipment screens decide by them too.

#include "services/codigos.h"

namespace dialogs {

using plataforma::Codigo;

// --- the dialogs' forms (LBLCFS)
inline constexpr plataforma::Formulario CFS_CLASSE_FISCAL{180};
inline constexpr plataforma::Formulario CFS_FILIAL{184};
inline constexpr plataforma::Formulario CFS_CONSULTA_PRODUTO{228};
inline constexpr plataforma::Formulario CFS_FRETE{265};
inline constexpr plataforma::Formulario CFS_DETALHE_RAZAO{346};

// --- processes the dialogs identify by (LBLPSE)
inline constexpr plataforma::Processo PSE_FRETE{1030};            // the freight dialog's process
inline constexpr plataforma::Processo PSE_CONSULTA_PRODUTO{304};  // the product lookup's process

// --- payment types of a freight expense (tOpfi), as the label holds them
using services::TOPFI_FATURADO;              // the payment form chosen from the list
inline constexpr Codigo TOPFI_A_VISTA{2};    // "A VISTA", locked
using services::TOPFI_PARCELADO;             // "PARCELADO", locked, two to six instalments

}  // namespace dialogs
