#pragma once
// The tests of the external-repair writers start from the workshop with its external-repair
// records on 17/12/2026; a supplier's step is built as the screen's maintenance fills it for
// order and position given.

#include "support/oficina.h"
#include "support/oficina_ctrlepf.h"

#include "external_repair/ctrlepf.h"

#include "platform/globais.h"

namespace ctrlepf {

class TesteDeRegistros : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarCtrlepf();
        G_DATA_HOJE = QStringLiteral("17/12/2026");
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
    }
};

// The step `processo` of order `os` with the supplier's repair position `sREP`, as JOAO gave it
// on 16/12/2026 at 09:00.
inline external_repair::PassoCtrlepf passoDoFornecedor(const char* processo, long long os, const char* sREP)
{
    external_repair::PassoCtrlepf p;
    p.PROCESSO = QString::fromLatin1(processo);
    p.NR_OS = os;
    p.sREP = QString::fromLatin1(sREP);
    p.FORNECEDOR_INFORMOU = QStringLiteral("JOAO");
    p.DT_POS = QStringLiteral("16/12/2026");
    p.HR_POS = QStringLiteral("09:00:00");
    return p;
}

}  // namespace ctrlepf
