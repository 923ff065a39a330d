#pragma once
// The receipt protocol screen opened from the main window on the workshop's protocols, and what a
// user does on it.

#include "support/oficina.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RMR.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

namespace tela_rmr {

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR;
using suporte::clicar;
using suporte::digitar;
using suporte::teclar;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

inline const QString NAO_LOCALIZADO = QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO");
inline const QString AUSENCIA = QStringLiteral("MERIDANO 18 - AUSENCIA DE INFORMAÇÃO");
inline const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

class TelaRmr : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        // the protocols of the workshop are old: none is held back for its age
        suporte::executar("UPDATE confmrd_derec SET DIAS_RMR = '900'");
        // the demo user of the receiving desk, not the workshop's technician
        suporte::janelaPrincipal("1");
        core::Sessao s = core::SESSAO();
        s.USUARIO = "DEMO";
        s.EMPRESA = "OFICINA MODELO LTDA";
        core::DEFINIR_SESSAO(s);
    }

    // The screen as the main window's "RMR" opens it.
    DEREC_FRMPSS_RMR& abrir()
    {
        clicar(tela<core::ABERTURA>(), "MNU_RMR");
        return static_cast<DEREC_FRMPSS_RMR&>(Registro::telaPorNome("DEREC_FRMPSS_RMR"));
    }
    static void opcao(DEREC_FRMPSS_RMR& t, const QString& legenda)
    {
        const int i = t.CMBSEL->findText(legenda);
        ASSERT_GE(i, 0) << legenda.toStdString();
        suporte::escolher(t, "CMBSEL", i);
    }
    // The user brings a tab forward and clicks a row of the list.
    static void clicarLista(DEREC_FRMPSS_RMR& t, int linha)
    {
        ASSERT_TRUE(t.TABGERAL->TabVisible(7));
        t.TABGERAL->setTab(7);
        suporte::clicarGrade(t, "GRIDDADOS", linha, 1);
    }
    static void numero(DEREC_FRMPSS_RMR& t, const QString& n)
    {
        digitar(t, "TXTNUMERO", n);
        teclar(t, "TXTNUMERO", 13);
    }
    // On the open screen, back to its start when needed: the option chosen and a protocol or
    // sending number typed.
    static DEREC_FRMPSS_RMR& selecionar(const QString& legenda, const QString& n)
    {
        DEREC_FRMPSS_RMR& t = static_cast<DEREC_FRMPSS_RMR&>(Registro::telaPorNome("DEREC_FRMPSS_RMR"));
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        opcao(t, legenda);
        numero(t, n);
        return t;
    }
};

}  // namespace tela_rmr
