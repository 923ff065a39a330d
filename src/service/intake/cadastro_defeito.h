#pragma once
// The defect register (OS_DEFEITO) and the code tables it stands on: the equipment types
// (OSZTR_EQUIPAMENTO) and the product classes (SIS_PRODUTO_SERVICO_CLASSEPROD). The goods-in
// ticket offers the active defects; the documentation library reads the equipment types. Each
// procedure opens the "MERIDANO" connection and closes and releases it before it returns; every
// value is bound.

#include "platform/grade.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace plataforma::ui {
class Combo;
}

namespace service::defeito {

// The list of the register: "CODIGO", "NOME DO DEFEITO", "EQUIPAMENTO" (the type's name),
// "CLASSE" (the class code when that class exists).
void AJUSTAR_GRADE_DEFEITOS(plataforma::ui::ModeloGrade& GRADE);
// A defect of the list as its line shows it.
struct LinhaDefeito {
    QString CDEF, NOME_DEFEITO, NOME_EQP, CLASSE;
    QStringList celulas() const;
};
// Every defect whatever its SIT_REG, in code order, one read.
std::vector<LinhaDefeito> LER_DEFEITOS();

// The names of the equipment types, by name, and the class codes, in order (no entry chosen).
void CARREGAR_COMBO_EQUIPAMENTO(plataforma::ui::Combo& COMBO);
void CARREGAR_COMBO_CLASSE_PRODUTO(plataforma::ui::Combo& COMBO);

// The code of the equipment type of that name, and the class of that code when it exists; ""
// when there is none (a text that is no number names no class).
QString BUSCAR_CODIGO_EQUIPAMENTO(const QString& NOME_EQP);
QString BUSCAR_CODIGO_CLASSE_PRODUTO(const QString& CLPROD);

// A defect as the register stores it: its name as typed, the equipment type and class codes (an
// empty code is stored as Null).
struct Defeito {
    QString NOME_DEFEITO;
    QString EQP;
    QString CLPROD;
};

// A new defect, active ('E'), numbered highest + 1 (1 in an empty table) under the numbering
// lock, in one unit of work; answers its code.
long long INCLUIR_DEFEITO(const Defeito& d);
// Rewrites the name, equipment type and class of the defect CDEF; false when there is none.
bool ALTERAR_DEFEITO(long long CDEF, const Defeito& d);
// Deletes the defect CDEF unless an active goods-in ticket names it (then the guard's message
// and false), in one unit of work.
bool EXCLUIR_DEFEITO(long long CDEF);

}  // namespace service::defeito
