#pragma once
// The party tables by party type: a party is its type IDtRS and its code CRS; the type chooses
// the table (the customer table holds types 1 and 2), and IDcRS 4 marks a branch row, whose
// display name is NOME_FILIAL.
//
// Each procedure opens the "MERIDANO" connection and closes and releases it before it returns;
// every value is bound. A missing party is told by the result, never by a message.

#include "platform/valor.h"

#include <QString>

namespace plataforma::ui {
class Combo;
}

namespace services {

// The tables of a party type: the one the name combo lists, and the one the name lookup reads
// (types 1 to 25 only; they differ for types 7 and 12). Empty when the map has none.
QString TABELA_RAZAO_COMBO(long long IDtRS);
QString TABELA_RAZAO_NOME(long long IDtRS);

// Fills the combo with the names of the active parties of the type named TIPO_RS
// (SIS_RS_IDTIPO), in legal-name order: legal names, or trade names for type 10 (own companies
// marked EaSis 'N', branches included); customers, suppliers and warehouses without their
// branch rows. An unknown type shows "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"; a type without
// active parties, or without a table, "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA
// SELECIONADA". The combo is left with nothing selected (and empty after a message).
void CARREGAR_COMBO_RAZAO_SOCIAL(plataforma::ui::Combo& COMBO, const QString& TIPO_RS);

// The display name of a party, whatever its state (cancelled parties are named): its branch
// name for a branch row, its legal name otherwise; "NÃO LOCALIZADO NO CADASTRO DE RAZAO" when
// there is none (or the name is Null, or the type is not 1 to 25).
QString BUSCAR_RAZAO_SOCIAL(long long IDtRS, long long CRS);

// The word of a party type as the item grids show it: "CLIENTE" (1), "SUBCLIENTE" (2),
// "FORNECEDOR" (3), "EMPRESA" (10); empty for any other type and for Null.
QString PALAVRA_TIPO_RAZAO(const plataforma::Valor& IDtRS);

// The label layout of an active customer (type 1) or supplier (any other type, 2 included);
// empty when there is none.
QString BUSCAR_ETIQUETA_RAZAO(long long IDtRS, long long CRS);

// The participant code of the party (its active sis_rs_participante row) as stored (a Null
// stays Null), or the number 0 when there is none.
plataforma::Valor BUSCAR_CODIGO_PARTICIPANTE(long long IDtRS, long long CRS);

}  // namespace services
