#pragma once
// What the screen tests of the receiving area read of a screen's lists, grids and tabs.

#include "support/suporte.h"

#include "receiving/telas.h"

#include "core/telas.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <QList>
#include <QStringList>

namespace telas_teste {

// The entries of a list.
inline QStringList itens(const plataforma::ui::Combo& c)
{
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
}

// A column of a grid's data rows.
inline QStringList coluna(const plataforma::ui::Grade& g, int c)
{
    QStringList r;
    for (int l = g.FixedRows(); l < g.Rows(); ++l) r << g.TextMatrix(l, c);
    return r;
}

// The tabs shown.
inline QList<int> abasVisiveis(const plataforma::ui::Abas& a)
{
    QList<int> r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << i;
    return r;
}

// The user chooses the entry of a list that reads the text.
inline void escolherTexto(plataforma::ui::Form& t, const QString& combo, const QString& texto)
{
    const int i = t.controleComo<plataforma::ui::Combo>(combo)->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    suporte::escolher(t, combo, i);
}

// The demo installation with the receiving and core screens registered, its main window open
// for module 1.
class TesteDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
    }
};

}  // namespace telas_teste
