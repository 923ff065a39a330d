#pragma once
// The codes the dialogs decide by, named once: party types, process and form codes.

namespace dialogs {

// --- party types (IDtRS), as the labels hold them and as whole numbers
inline constexpr auto TIPO_CLIENTE = "1";
inline constexpr auto TIPO_FORNECEDOR = "4";
inline constexpr auto TIPO_EMPRESA = "10";
inline constexpr long long TIPO_EMPRESA_NUMERO = 10;
inline constexpr long long TIPO_FILIAL_NUMERO = 17;

// --- processes the dialogs identify by (LBLPSE)
inline constexpr auto PSE_FRETE = "1030";               // the freight dialog's process
inline constexpr long long PSE_CONSULTA_PRODUTO = 304;  // the product lookup's process

// --- payment types of a freight expense (tOpfi), as the label holds them
inline constexpr auto OPFI_A_PRAZO = "1";    // the payment form chosen from the list
inline constexpr auto OPFI_A_VISTA = "2";    // "A VISTA", locked
inline constexpr auto OPFI_PARCELADO = "3";  // "PARCELADO", locked, two to six instalments

}  // namespace dialogs
