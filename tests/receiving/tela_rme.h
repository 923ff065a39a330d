#pragma once
// The internal transfer screen opened from the main window on the workshop's transfers, and what
// a user does on it.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

namespace tela_rme {

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RME;
using suporte::clicar;
using suporte::digitar;
using suporte::teclar;

// The stamp of a step taken now by the workshop's technician.
inline const QString AGORA = QStringLiteral("TECNICO SETE - 17/12/2026 - 10:00:00");

class TelaRme : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        suporte::janelaPrincipal("7");
        core::Sessao s = core::SESSAO();
        s.USUARIO = "TECNICO SETE";
        core::DEFINIR_SESSAO(s);
    }

    // The screen as a main-window menu entry opens it ("MNU_RME", or a department's entry).
    DEREC_FRMPSS_RME& abrir(const char* menu = "MNU_RME")
    {
        clicar(tela<core::ABERTURA>(), menu);
        return static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome("DEREC_FRMPSS_RME"));
    }
    static QStringList itens(const Combo& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
        return r;
    }
    static void escolherTexto(DEREC_FRMPSS_RME& t, const QString& combo, const QString& texto)
    {
        const int i = t.controleComo<Combo>(combo)->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        suporte::escolher(t, combo, i);
    }
    static void processo(DEREC_FRMPSS_RME& t, const QString& legenda) { escolherTexto(t, "CMBSEL", legenda); }
    static void numero(DEREC_FRMPSS_RME& t, const QString& n)
    {
        digitar(t, "TXTNUMERO", n);
        teclar(t, "TXTNUMERO", 13);
    }
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = g.FixedRows(); l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
    static QList<int> abasVisiveis(const Abas& a)
    {
        QList<int> r;
        for (int i = 0; i < a.Tabs(); ++i)
            if (a.TabVisible(i)) r << i;
        return r;
    }
};

}  // namespace tela_rme
