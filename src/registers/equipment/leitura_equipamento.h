#pragma once
// The equipment types', classes' and brand links' rows as the database answers them, for the
// procedures and their tests (the screens read them through the typed readers of equipamento.h).

#include "registers/equipment/equipamento.h"

#include "platform/db.h"

namespace registers {

// Active types whose name matches (EQP, NOME_EQP), in the table's order.
plataforma::db::Recordset PESQUISAR_EQUIPAMENTOS(const QString& texto, Casamento casamento);
// The active type of that code.
plataforma::db::Recordset LER_EQUIPAMENTO(long long EQP);
// Active classes whose name matches (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG, NOME_EQP of the type,
// whatever the type's status), ordered by "Codigo" (CLPROD) or "Descrição" (CLASSE_PRODUTO), else
// in the table's order.
plataforma::db::Recordset PESQUISAR_CLASSES(const QString& texto, Casamento casamento, const QString& ordem);
// The active class of that code with its type's name.
plataforma::db::Recordset LER_CLASSE(long long CLPROD);
// Live links whose manufacturer, brand or equipment-type name (`campo` "FABRICANTE", "MARCA",
// "EQUIPAMENTO"; any other: no condition) contains the text, ordered by code ("Codigo") or name
// ("Descrição") of that field.
plataforma::db::Recordset PESQUISAR_RELACOES(const QString& campo, const QString& texto, const QString& ordem);
// The live link of that key with its manufacturer, brand and type.
plataforma::db::Recordset LER_RELACAO(long long IDrFME);

}  // namespace registers
