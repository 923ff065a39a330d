#pragma once
// The part-number rules (SIS_PRODUTO_PARTN: one rule per party, whether its part numbers are
// validated, their length and fixed leading characters) and the families of each rule
// (sis_produto_partn_familia, with their contract value): the searches, the reads of one row,
// the checks and the writers of their registers. Rows are never removed: a deletion marks them
// 'X'. Every value is bound; a procedure opens the shared connection for its call.

#include "registers/comum/valores.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// --- parties of the rules

// A party as the rule register shows and stores it.
struct ParteRegra {
    QString RAZAO_SOCIAL;
    long long CRS = 0;
    plataforma::Valor IDtRS, IDcRS;
};

// The first party of the kind ("CLIENTE", "FORNECEDOR" by legal name, without branch rows;
// "EMPRESA" by trade name) with that name, whatever its status; nothing for another kind or
// when none has the name.
std::optional<ParteRegra> PARTE_POR_NOME(const QString& TIPO_RS, const QString& nome);
// The party of a stored rule, by its type and code, whatever its status; nothing when its type
// has no party table or the row is gone.
std::optional<ParteRegra> PARTE_DA_REGRA(long long IDtRS, long long CRS);

// --- rules

struct RegraPartn {
    QString PARTN;
    plataforma::Valor IDtRS;  // the party's type, Null when unknown
    long long CRS = 0;
    bool validada = false;             // IRV 'S' / 'N'
    QString TCPART, QTICPART, ICPART;  // as typed; an empty text is stored as Null
};

// Any rule, active or deleted, of that party code.
bool PARTN_DA_PARTE(long long CRS);
// Inserts an active rule with the user, today and now; answers its key. The party's rule is looked
// for again under the named lock every new rule takes (held until the unit of work ends), so two
// workstations saving a rule for one party at once insert one: one found (active or deleted, as the
// check looks) answers 0 with nothing written.
long long INCLUIR_PARTN(const RegraPartn& r);
// The rule's name, party, validation and its three rule fields; user, time and status stay.
void ALTERAR_PARTN(long long cPARTN, const RegraPartn& r);
void EXCLUIR_PARTN(long long cPARTN);
// The rule as its register shows it: its texts as read, and the party it belongs to.
struct RegraExibida {
    QString cPARTN, PARTN, TCPART, QTICPART, ICPART;
    bool validada = false;       // IRV 'S'
    std::optional<QString> CRS;  // the party's code; nothing when the rule has none
    QString IDtRS;               // the party's type, empty when Null
    // the party's legal name and registration kind, when a party of that type and code is found
    // with a name
    std::optional<QString> RAZAO_SOCIAL;
    QString IDcRS;
};
// The active rule of that key; nothing when none has it.
std::optional<RegraExibida> BUSCAR_PARTN(long long cPARTN);
// The active rules whose name contains the text (every one for an empty text), in the table's
// order, as the search grid's rows (each keyed by its rule): cPARTN, PARTN.
std::vector<LinhaRegistro> LINHAS_PARTN(const QString& texto);
// The key of the active rule of that name; nothing when none has it.
std::optional<long long> PARTN_ATIVO(const QString& PARTN);

// --- families

struct FamiliaPartn {
    QString FAMILIA, NOME_FAMILIA;
    long long cPARTN = 0;
    plataforma::Decimal vCONTRATO;
};

// An active family of the rule with that code, other than `exceto`.
bool FAMILIA_DA_REGRA(long long cPARTN, const QString& FAMILIA, std::optional<long long> exceto);
// Inserts an active family with the user, today and now; answers its key.
long long INCLUIR_FAMILIA(const FamiliaPartn& f);
// The family's code, name, rule and contract value, and its status back to active.
void ALTERAR_FAMILIA(long long cFamProd, const FamiliaPartn& f);
void EXCLUIR_FAMILIA(long long cFamProd);
// The family as its register shows it: texts as read, the rule's name empty without a rule, the
// contract value with its cents ("0,00" when Null).
struct FamiliaExibida {
    QString FAMILIA, NOME_FAMILIA, cPARTN, PARTN, vCONTRATO;
};
// The active family of that key; nothing when none has it.
std::optional<FamiliaExibida> BUSCAR_FAMILIA(long long cFamProd);
// The active families whose code ("FAMILIA") or name ("NOME FAMILIA") contains the text (any other
// field: every active family) as the search grid's rows (each keyed by its family): cFamProd,
// PARTN, FAMILIA, NOME_FAMILIA.
std::vector<LinhaRegistro> LINHAS_FAMILIAS(const QString& campo, const QString& texto);

}  // namespace registers
