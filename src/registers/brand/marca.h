#pragma once
// The brands (SIS_PRODUTO_FABR_MARCA): one row per brand with its manufacturer, website, line of
// business, products and two margins. Rows are never removed: a deletion marks them 'X'. Every
// value is bound; a procedure opens the shared connection for its call.

#include "registers/comum/valores.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

struct DadosMarca {
    std::optional<long long> cFABR;
    QString MARCA, SITE, RAMO_ATIVIDADE, PRODUTOS;
    std::optional<plataforma::Decimal> LC_RVDA, LC_VDA;
};

// An active brand of that name other than `exceto`.
bool MARCA_COM_NOME(const QString& MARCA, std::optional<long long> exceto);
// Inserts an active brand with the user, today and now; answers its key.
long long INCLUIR_MARCA(const DadosMarca& d);
// The brand's manufacturer, name, site, line of business, products and margins.
void ALTERAR_MARCA(long long cMAR, const DadosMarca& d);
void EXCLUIR_MARCA(long long cMAR);
// The brand as its register shows it: texts as read, the margins with their cents (empty when
// Null).
struct MarcaExibida {
    QString MARCA, cFABR, FABRICANTE, SITE, RAMO_ATIVIDADE, PRODUTOS, LC_RVDA, LC_VDA;
};
// The active brand of that key; nothing when none has it.
std::optional<MarcaExibida> BUSCAR_MARCA(long long cMAR);
// The active brands whose name matches the text as `casamento` says, by key ("Codigo"), by name
// ("Descrição") or in the table's order, as the search grid's rows (each keyed by its brand):
// cMAR, MARCA, RAMO_ATIVIDADE, SITE, PRODUTOS, FABRICANTE, LC_RVDA, LC_VDA.
std::vector<LinhaRegistro> LINHAS_MARCAS(const QString& texto, Casamento casamento, const QString& ordem);

}  // namespace registers
