#pragma once
// The internal transfer screen opened from the main window on the workshop's transfers, and what
// a user does on it.

#include "support/oficina.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/listas_rme.h"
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
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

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
    static void processo(DEREC_FRMPSS_RME& t, const QString& legenda) { escolherTexto(t, "CMBSEL", legenda); }
    // Items in the item grid (laid out already) as a copy of the marked material or a stored
    // transfer leaves them: kept by the screen and written into the grid.
    static void mostrarItens(DEREC_FRMPSS_RME& t, const std::vector<receiving::LinhaMaterialRme>& itens)
    {
        t.itensMostrados = itens;
        t.GRIDRELDADOS->setRows(1 + static_cast<int>(itens.size()));
        t.GRIDRELDADOS->escreverLinhas(1, receiving::celulasDasLinhas(itens, t.GRIDRELDADOS->Cols()));
    }
    static void numero(DEREC_FRMPSS_RME& t, const QString& n)
    {
        digitar(t, "TXTNUMERO", n);
        teclar(t, "TXTNUMERO", 13);
    }
};

}  // namespace tela_rme
