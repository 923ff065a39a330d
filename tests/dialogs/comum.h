#pragma once
// What the dialog tests share: the fixture with the dialogs and their openers registered and the
// workshop's products and parties loaded, and readers of combos and grids.

#include "abridoras.h"

#include "support/oficina_produtos.h"
#include "support/suporte.h"

#include "dialogs/telas.h"
#include "platform/controle_grade.h"

namespace testes {

class Dialogos : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
        REGISTRAR_ABRIDORAS();
        oficina::carregarProdutos();
    }

    static TelaAbridora& abridora(const QString& nome)
    {
        return static_cast<TelaAbridora&>(plataforma::ui::Registro::telaPorNome(nome));
    }

    // The dialog standing open over its opener (a test fails when it is not open).
    template <class T>
    static T& dialogo(const QString& nome)
    {
        plataforma::ui::Form* f = plataforma::ui::Registro::porNome(nome);
        if (!f) throw suporte::FalhaTeste((nome + " is not open").toStdString());
        return static_cast<T&>(*f);
    }
};

inline QStringList itens(const plataforma::ui::Combo& combo)
{
    QStringList r;
    for (int i = 0; i < combo.count(); ++i) r << combo.itemText(i);
    return r;
}

// A column of the data rows of a grid.
inline QStringList coluna(const plataforma::ui::ModeloGrade& grade, int c)
{
    QStringList r;
    for (int l = grade.FixedRows(); l < grade.Rows(); ++l) r << grade.TextMatrix(l, c);
    return r;
}

}  // namespace testes
