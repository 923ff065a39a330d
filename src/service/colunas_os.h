#pragma once
// Pieces of the select lists the order reads of the service screens share.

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

}  // namespace service::colunas
