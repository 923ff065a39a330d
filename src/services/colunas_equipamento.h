#pragma once
// The equipment type of a product as the screens show it beside the product: its code, "-" and
// its name in the equipment register the product register reads (SIS_PRODUTO_SERVICO_EQP, where
// sis_produto_servico.EQP points; the live row first), so that a label never shows a bare code.
// Fragments of a statement's column list; the column they read is an identifier from code.

#include <QString>

namespace services {

// From the column holding the code ("PS.EQP"): "1-IMPRESSORA"; the code alone when the register
// has no row for it; Null for no code.
inline QString SQL_EQUIPAMENTO_MOSTRADO(const QString& coluna)
{
    return QStringLiteral(
               "CASE WHEN %1 IS NULL THEN NULL ELSE CONCAT_WS('-', %1, (SELECT EQ.NOME_EQP FROM "
               "SIS_PRODUTO_SERVICO_EQP EQ WHERE EQ.EQP = %1 ORDER BY EQ.SIT_REG <=> 'E' DESC LIMIT 1)) END")
        .arg(coluna);
}

// The same from the product's key column ("A.CODPROD"), through its service record (the live one
// first), as a scalar subquery.
inline QString SQL_EQUIPAMENTO_DO_PRODUTO(const QString& colunaProduto)
{
    return QStringLiteral("(SELECT %1 FROM sis_produto_servico X WHERE X.CODPROD = %2 "
                          "ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1)")
        .arg(SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("X.EQP")), colunaProduto);
}

}  // namespace services
