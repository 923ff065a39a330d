#pragma once
// What the supervisor-technician's parts screen reads and writes besides the stock search and the
// part's detail it shares with the stock windows (acesso_estoque.h):
// - the quantity typed for a part: a whole number of at least 1;
// - the product of a customer part number under a scheme name (SIS_ESTOQUE_PARTN);
// - the sale currency of a part and its rate;
// - the newest live parts sale of a service order and the grid of the order's parts sales;
// - the two record writers: the part into the order's budget parts, the part as a new item of
//   the order's parts sale.
//
// Every procedure opens the "MERIDANO" connection and releases it before it returns; typed values
// are bound.

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>
#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// The quantity typed: a whole number of at least 1 ("1", "12"); nothing for an empty box, 0,
// a fraction or a text that is no number.
std::optional<long long> QTDE_INTEIRA(const QString& texto);

// The refusal of a parts quantity box that holds no quantity: "FAVOR INFORMAR A QTE DO PRODUTO"
// when nothing is typed; a text typed that is no quantity (0, a sign, a fraction where the box
// counts whole parts, a text that is no number) is named as typed, with what the box takes.
QString MSG_QTDE_PECA(const QString& digitado, bool inteira = true);

// The product of the customer part number PN_CLIENTE under the scheme named PARTN; the lowest
// product when several have it.
std::optional<long long> BUSCAR_PRODUTO_ESTOQUE_PARTN(const QString& PN_CLIENTE, const QString& PARTN);

// The sale currency of the part's price row (MOEDA_VDA, Null when none) and, while that
// currency is given, the row's CFMVDA.
struct MoedaPeca {
    plataforma::Valor MOEDA_VDA;
    plataforma::Valor CFMVDA;
};
MoedaPeca MOEDA_VENDA_PECA(long long CODPROD);
// The rate of the currency of that name (FIN_MOEDA.INDICE); 1 when it has no row or no rate.
plataforma::Decimal INDICE_MOEDA(const QString& NOME_MOEDA);

// The newest live parts sale of the service order; nothing when it has none.
std::optional<long long> VENDA_VIVA_OS(long long NR_OS);

// The parts-sales layout: "PEDIDO", "ITEM", "CÓDIGO", "DESCRIÇÃO DA PEÇA", "QTDE", "GARANTIA",
// "STP", "STATUS".
void AJUSTAR_GRADE_VENDAS_STEC(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the items of the order's live parts sales (only the sale OSVDA when
// one is given), in item order; a sale without items gives one line. "STP" is the parts request
// the sale came from. Answers how many lines.
long long CARREGAR_GRADE_VENDAS_STEC(plataforma::ui::ModeloGrade& GRADE, long long NR_OS,
                                     std::optional<long long> OSVDA);

// The part in the order's budget parts: a new row (ITEM, "E", the typed quantity when given,
// unit and total from the acquisition value, "ACESSO ESTOQUE", today and the time) or, when the
// order already has a row of that code, its quantity raised by the leading number of the typed
// quantity.
struct PecaOrcamento {
    plataforma::Valor ITEM;  // the budget item number (Null: none)
    long long NR_OS = 0;
    QString CODIGO;             // the part's code
    QString QTDE;               // the quantity as typed
    plataforma::Valor vAQCPRA;  // the acquisition value (Null: none)
};
void GRAVAR_OS_ORCA_RELPECA(const PecaOrcamento& peca);

// The part as a new item of the parts sale OSVDA, numbered after the sale's highest item (any
// state) under the numbering lock; answers the new item's key.
struct ItemVendaOs {
    long long OSVDA = 0;
    plataforma::Valor CODPROD;  // Null when none
    plataforma::Valor QTDE;     // decimal quantity, Null when none
    plataforma::Valor vCPECA;   // unit value, Null when none
    plataforma::Valor SPS;      // status of the new item, Null when none
};
long long GRAVAR_OSVDA_ARQPEDIDO(const ItemVendaOs& item);

}  // namespace service
