#pragma once
// What the screen tests of the registers share: the workshop loaded with the registers' screens
// registered and the main window's session, and the readings of a screen's buttons and grids.

#include "support/oficina.h"
#include "support/suporte.h"

#include "core/telas.h"
#include "dialogs/telas.h"
#include "registers/telas.h"
#include "platform/controle_grade.h"

#include <QPlainTextEdit>

namespace cadastro {

class Teste : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        registers::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        oficina::tiposDeCadastro();
        suporte::janelaPrincipal("7");
    }

    // The buttons of the list that are visible, in the list's order.
    static QStringList visiveis(plataforma::ui::Form& t, std::initializer_list<const char*> botoes)
    {
        QStringList r;
        for (const char* b : botoes)
            if (t.visivel(b)) r << b;
        return r;
    }

    // A row (every column) and a column (every data row) of a grid.
    static QStringList linha(plataforma::ui::Form& t, const QString& grade, int l)
    {
        auto* g = t.controleComo<plataforma::ui::Grade>(grade);
        QStringList r;
        for (int c = 0; c < g->Cols(); ++c) r << g->TextMatrix(l, c);
        return r;
    }
    static QStringList coluna(plataforma::ui::Form& t, const QString& grade, int c)
    {
        auto* g = t.controleComo<plataforma::ui::Grade>(grade);
        QStringList r;
        for (int l = g->FixedRows(); l < g->Rows(); ++l) r << g->TextMatrix(l, c);
        return r;
    }
    static int linhas(plataforma::ui::Form& t, const QString& grade)
    {
        return t.controleComo<plataforma::ui::Grade>(grade)->Rows();
    }

    // Types over what a box holds.
    static void redigitar(plataforma::ui::Form& t, const QString& caixa, const QString& texto)
    {
        if (auto* linhas = qobject_cast<QPlainTextEdit*>(t.controle(caixa))) linhas->clear();
        else t.controleComo<QLineEdit>(caixa)->clear();
        suporte::digitar(t, caixa, texto);
    }
};

// The demo installation's rows with the registers' screens and the demo user's session.
class TesteDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        registers::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
    }
};

}  // namespace cadastro
