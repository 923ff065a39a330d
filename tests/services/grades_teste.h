#pragma once
// The fixture of the grid loaders' tests: the workshop loaded, and a grid row read as texts.

#include "support/oficina.h"
#include "support/oficina_grades.h"

#include "platform/grade.h"

#include <QStringList>

class GradesTeste : public oficina::Teste {
protected:
    static QStringList linha(const plataforma::ui::ModeloGrade& g, int r)
    {
        QStringList l;
        for (int c = 0; c < g.Cols(); ++c) l << g.TextMatrix(r, c);
        return l;
    }
};
