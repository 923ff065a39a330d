#pragma once
// A grid whose columns cannot be laid out: the control fails as a layout sets their count (a
// runtime error, as a grid control raises one), to see under which code a layout's failure is
// reported.

#include "platform/controle_grade.h"
#include "platform/erro.h"
#include "platform/grade.h"

namespace suporte {

class GradeQueFalha : public plataforma::ui::ModeloGrade {
protected:
    void colunasMudando(int, int) override
    {
        throw plataforma::ErroExecucao(9, QStringLiteral("Subscript out of range"));
    }
};

// The same as a screen's grid control, to stand in for one of a screen's grids.
class GradeDeTelaQueFalha : public plataforma::ui::Grade {
protected:
    void colunasMudando(int, int) override
    {
        throw plataforma::ErroExecucao(9, QStringLiteral("Subscript out of range"));
    }
};

}  // namespace suporte
