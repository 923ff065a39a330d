#pragma once
// The equipment types (sis_produto_servico_eqp), the product classes of each type
// (sis_produto_servico_eqp_classeprod) and the links between a brand and an equipment type
// (sis_produto_fabr_marca_eqp): the searches, the reads of one row, the name checks and the
// writers of their registers. Rows are never removed: a deletion marks them 'X'.
//
// Every value is bound. A procedure opens the shared connection for its call.

#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// --- equipment types

// The active types whose name matches, in the table's order, as the search grid's rows (each keyed
// by its type): EQP, NOME_EQP.
std::vector<LinhaRegistro> LINHAS_EQUIPAMENTOS(const QString& texto, Casamento casamento);
// The active type of that code as its register shows it.
struct EquipamentoExibido {
    QString NOME_EQP;
    QString EQP;
};
std::optional<EquipamentoExibido> BUSCAR_TIPO_EQUIPAMENTO(long long EQP);
// An active type of that name other than `exceto`.
bool EQUIPAMENTO_COM_NOME(const QString& NOME_EQP, std::optional<long long> exceto);
// A new type with the user, today and now; answers its key.
long long INCLUIR_EQUIPAMENTO(const QString& NOME_EQP);
// A type's name (whatever its status); the user and time of the inclusion stay.
void ALTERAR_EQUIPAMENTO(long long EQP, const QString& NOME_EQP);
void EXCLUIR_EQUIPAMENTO(long long EQP);

// --- product classes

// An active class of that name, of any type, other than `exceto`.
bool CLASSE_COM_NOME(const QString& CLASSE_PRODUTO, std::optional<long long> exceto);
long long INCLUIR_CLASSE(const QString& CLASSE_PRODUTO, long long EQP);
// A class's name and type (whatever its status).
void ALTERAR_CLASSE(long long CLPROD, const QString& CLASSE_PRODUTO, long long EQP);
void EXCLUIR_CLASSE(long long CLPROD);
// The grid's text of a class's type: "code-name", the code and "-" without a name, empty without
// a type.
QString TIPO_DA_CLASSE(const plataforma::Valor& EQP, const plataforma::Valor& NOME_EQP);
// The active classes whose name matches, ordered by "Codigo" or "Descrição" (else in the table's
// order), as the register's grid lists them (each keyed by its class): code, name, type.
std::vector<LinhaRegistro> LINHAS_CLASSES(const QString& texto, Casamento casamento, const QString& ordem);
// The class as its register shows it: its name, its type's code and name (both empty without a type).
struct ClasseExibida {
    QString CLASSE_PRODUTO, EQP, NOME_EQP;
};
// The active class of that code; nothing when none has it.
std::optional<ClasseExibida> BUSCAR_CLASSE(long long CLPROD);

// --- brand and equipment-type links

// A link of that pair, live or cancelled.
bool RELACAO_EXISTE(long long cMAR, long long EQP);
// A new live link with the user, today and now; nothing when the pair is stored already (also by
// a workstation that stored it meanwhile: the table keeps one row per pair).
std::optional<long long> INCLUIR_RELACAO(long long cMAR, long long EQP);
// The live links whose manufacturer, brand or equipment-type name (`campo` "FABRICANTE", "MARCA",
// "EQUIPAMENTO"; any other: no condition) contains the text, ordered by code ("Codigo") or name
// ("Descrição") of that field, as the search grid's rows (each keyed by its link): IDrFME,
// FABRICANTE, MARCA, EQP, NOME_EQP.
std::vector<LinhaRegistro> LINHAS_RELACOES(const QString& campo, const QString& texto, const QString& ordem);
// The live link of that key as its register shows it (the codes and names of its manufacturer,
// type and brand).
struct RelacaoExibida {
    QString cFABR, EQP, FABRICANTE, NOME_EQP, MARCA, cMAR;
};
std::optional<RelacaoExibida> BUSCAR_RELACAO(long long IDrFME);
void CANCELAR_RELACAO(long long IDrFME);

}  // namespace registers
