#pragma once
// The party record the fiscal party detail shows (the issuer or addressee of an NF-e): read from
// the party table of its type with the type's kind table, the registration kind and type texts,
// the main address chain, the status text and, for customers and suppliers, their fiscal data,
// tax regime and part-number rules. This detail has its own table of the 49 party types (other
// screens map some types to other tables). Readers open and close the shared "MERIDANO"
// connection; the party code is bound.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fiscal {

// One party type of the detail: its party table, its kind table and the group of extra columns
// it reads ('a' to 'i').
struct TipoRazaoFiscal {
    int IDtRS;
    const char* tabela;
    const char* especie;
    char grupo;
};

// The type of the caption of a type label ("1" … "49"); nothing for any other text (100, an
// empty type): such a party has no table here and nothing is read.
const TipoRazaoFiscal* TIPO_RAZAO_FISCAL(const QString& IDtRS);

// The statement that reads a party of the type (its code bound as the one value).
QString SQL_RAZAO_FISCAL(const TipoRazaoFiscal& tipo);

// The first row of a record, its fields by name without regard to case (the first of two fields
// of one name). A field the record does not hold reads as Null.
class RegistroRazao {
public:
    RegistroRazao() = default;
    RegistroRazao(QStringList colunas, std::vector<plataforma::Valor> valores);
    const plataforma::Valor& operator[](const QString& coluna) const;
    bool tem(const QString& coluna) const;

private:
    QStringList colunas_;
    std::vector<plataforma::Valor> valores_;
};

// The first row of a statement on "MERIDANO" (its values bound) as a record; nothing when no row
// comes back.
std::optional<RegistroRazao> PRIMEIRA_LINHA(const QString& sql, const plataforma::Parametros& valores);

// The live party (SIT_REG 'E') of that type and code. Nothing when the type has no table here,
// the code is no whole number, or no live party has it. Of the several rows the part-number
// rules and the area codes can give, the lowest rule and area code decide.
std::optional<RegistroRazao> LER_RAZAO_FISCAL(const QString& IDtRS, const QString& CRS);

// A customer's own delivery address (SIS_RS_CLIENTE_ENTREGA) with its address chain, under the
// names the detail shows it by (the columns of the main address with the suffix _EE, and
// CNPJ_EE, IE_EE). Nothing when the customer has none.
std::optional<RegistroRazao> LER_ENTREGA_CLIENTE(const QString& CRS);

// The ICMS contributor indicator's text for an indIEDest code ("1", "2", "9"); empty for any
// other.
QString TEXTO_INDICADOR_IE(const QString& indIEDest);

}  // namespace fiscal
