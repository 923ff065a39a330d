#pragma once
// Pieces of the statements that read an order for the service screens (and the areas above) share.

#include <QString>

namespace service::colunas {

// The order's service account (D, OSZTR_CONTA) with its service's name, and its product (P,
// sis_produto) with its sector's name; a name from its first live row, so a code held twice never
// multiplies the order. Ends with ", ".
inline const QString CONTA_E_PRODUTO = QStringLiteral(
    "D.NOME_CCSP, D.CS, "
    "(SELECT X.NOME_SERVICO FROM osztr_servico X WHERE X.CS = D.CS "
    " ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_SERVICO, "
    "P.CODIGO, P.NOME_PRODUTO, P.cSetor, "
    "(SELECT X.NOME_SETOR FROM sis_rs_empresa_diretoria_depto_setor X WHERE X.cSetor = P.cSetor "
    " LIMIT 1) AS NOME_SETOR, ");

// The joins of an order A (with its position B) to its account D and service D1, its product P
// with its sector F, service data K, customer part number J and family L, the user U who
// registered it and the status text Z. Ends with a blank.
inline const QString JUNCOES_CONTA_PRODUTO = QStringLiteral(
    "LEFT JOIN osztr_conta AS D ON D.CCSP = A.CCSP "
    "LEFT JOIN osztr_servico AS D1 ON D1.CS = D.CS "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
    "LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS F ON F.cSetor = P.cSetor "
    "LEFT JOIN SIS_PRODUTO_SERVICO AS K ON K.CODPROD = A.CODPROD "
    "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS J ON J.CODPROD = A.CODPROD "
    "LEFT JOIN sis_produto_partn AS L ON L.cPARTN = J.cPARTN "
    "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
    "LEFT JOIN ZTR_STATUS AS Z ON Z.SPS = B.SPS ");

}  // namespace service::colunas
