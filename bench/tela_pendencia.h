#pragma once
// The pending list's screen as the whole-list benchmarks read it: the fiscal pending list of entries,
// the standard report, ordered by time, with `itens` as its count of selected items.

#include "services/quadro_impressao.h"

#include <QString>

namespace bench {

inline services::LeitorTela telaPendenciaFiscal(const QString& itens)
{
    return [itens](const QString& nome) -> QString {
        if (nome == QLatin1String("CMBSEL")) return QStringLiteral("PENDENCIA FISCAL SERVIÇO");
        if (nome == QLatin1String("CMBOPCAO")) return QStringLiteral("PENDENCIA FISCAL ENTRADA");
        if (nome == QLatin1String("CMBRELATORIO")) return QString::fromUtf8("PADRÃO");
        if (nome == QLatin1String("CMBORDENAR")) return QStringLiteral("TEMPO");
        if (nome == QLatin1String("CHAVE_RELATORIO")) return QStringLiteral("GERAL");
        if (nome == QLatin1String("LBLITENSELECIONADOS")) return itens;
        if (nome == QLatin1String("MSKDTDOCFISCAL")) return QStringLiteral("__/__/____");
        return {};
    };
}

}  // namespace bench
