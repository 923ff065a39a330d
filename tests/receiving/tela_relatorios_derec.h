#pragma once
// The receiving pending reports screen on the workshop with its pending items (support/
// oficina_relderec.cpp), today 15/03/2024: the fixture its screen and printout tests share.

#include "support/oficina.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/DEREC_FRMRELATORIOS.h"
#include "receiving/telas.h"

#include "desk/telas.h"

#include "core/telas.h"

#include "platform/globais.h"

namespace oficina {
void carregarRelatoriosDerec();  // support/oficina_relderec.cpp
}

namespace tela_relatorios_derec {

inline const QString PROCESSO = QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO");

class Fixture : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        oficina::carregarRelatoriosDerec();
        suporte::janelaPrincipal("1");
        G_DATA_HOJE = QStringLiteral("15/03/2024");
    }
    void TearDown() override
    {
        G_DATA_HOJE.clear();
        suporte::Teste::TearDown();
    }
    static receiving::DEREC_FRMRELATORIOS& abrir()
    {
        return static_cast<receiving::DEREC_FRMRELATORIOS&>(
            plataforma::ui::Registro::telaPorNome("DEREC_FRMRELATORIOS"));
    }
    // The screen with the pending process and that report chosen.
    static receiving::DEREC_FRMRELATORIOS& relatorio(const QString& nome)
    {
        receiving::DEREC_FRMRELATORIOS& t = abrir();
        telas_teste::escolherTexto(t, "CMBSEL", PROCESSO);
        telas_teste::escolherTexto(t, "CMBOPCAO", nome);
        return t;
    }
};

}  // namespace tela_relatorios_derec
