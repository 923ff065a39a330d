#pragma once

// The texts every reversal frame shows: the warning above the acknowledgement box, the box
// itself and the reversal button's tool tip. One copy, so the screens cannot drift apart.
namespace services {

inline constexpr const char* AVISO_ESTORNO =
    "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
    ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
    "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR";
inline constexpr const char* CIENCIA_ESTORNO = "LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO";
inline constexpr const char* DICA_ESTORNAR = "ESTORNA O DOCUMENTO SELECIONADO";

}  // namespace services
