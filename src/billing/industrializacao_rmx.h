#pragma once
// An industrialisation return (pre-notes 4 and 7): the inputs the repairs consumed, billed as input
// items of the pre-invoice (each part's input product, CFOP 5.124, with its ICMS, PIS and COFINS),
// the split of the shipment's revenue into inputs and labour, and the labour line with one detail
// row per shipped unit. Each writer runs on the caller's unit of work.

#include "envio_rmx.h"
#include "linhas_rmx.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

struct InsumosGravados {
    long long NR_INS = 0;
    std::optional<QString> pIcms;  // the ICMS rate the last new item looked up (decimal comma)
};
// The inputs header of the pre-invoice, one detail row per live parts sale of the shipped units'
// service orders, and one item per input product of their parts, numbered from 3; a further part
// of a listed product adds its quantity and values (the item keeps the first part's rates), a part
// without an input product adds no item. A part bills what the repair kept of it: its quantity
// less the quantity returned to the stock (none when all of it went back). The ICMS rate is the route's for the unit's NCM and
// origin; a unit without NCM, or a part without a quantity (taken as 1, told twice), adds its
// message to `avisos`.
InsumosGravados GRAVAR_IND_INSUMOS(const EnvioRmx& e, QStringList& avisos);

// The input items as the inputs grid shows them, and the split of the revenue.
struct InsumosCarregados {
    LinhasRmx linhas;  // 43 cells per item, by item number
    plataforma::Decimal insumos, receita, maoDeObra, unitario, desconto;
    bool escalado = false;
};
// The items of NR_INS with the header's totals. Inputs below the revenue: the labour is the rest.
// Inputs that reach it: the labour is 10 % of the revenue and every item's total, bases and taxes
// are scaled to the remaining 90 % (its discount the product value less the scaled total), the
// header's totals the scaled ones. No inputs and no revenue scale nothing. The labour per unit is
// to four places; a quantity of 0 or less takes the whole labour as the unit value.
InsumosCarregados CARREGAR_GRIDPEDIDO_IND(long long NR_INS, const QString& vRECEITA, const QString& QTD_IPRNF);

// The labour line of the pre-invoice (CFOP 5.124, "PC", ICMS 18 % whatever the states, PIS and
// COFINS at the issuer's rates, no IPI) and one detail row per shipped unit; answers NR_IMO.
long long GRAVAR_IND_MAODEOBRA(const EnvioRmx& e);

inline const QString MSG_INSUMO_SEM_QUANTIDADE =
    QStringLiteral("ERRO NA GERAÇÃO DO PEDIDO DE INSUMO -AVISE O SUPERVISOR DO SISTEMA");
inline const QString MSG_PRODUTO_SEM_NCM =
    QStringLiteral("PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM");

}  // namespace billing
