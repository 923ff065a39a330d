#pragma once
// Reading a printed sheet back in the fiscal tests: its pages as "column:text" lines.

#include "support/suporte.h"

#include <QStringList>

#include <vector>

namespace folhas {

// The pages the printout started itself (a page that began because the previous one was full
// is not counted).
inline int paginasNovas(const suporte::ImpressorasTeste::Documento& d)
{
    int n = 0;
    for (const auto& p : d.paginas)
        if (!p.continuacao) ++n;
    return n;
}

// Every line of every page of the document, as "column:text" runs.
inline std::vector<QStringList> paginas(const suporte::ImpressorasTeste::Documento& d)
{
    std::vector<QStringList> r;
    for (const auto& p : d.paginas) {
        QStringList l;
        for (int i = 0; i < p.linhas(); ++i) l << p.texto(i);
        r.push_back(l);
    }
    return r;
}

inline QStringList comTexto(const std::vector<QStringList>& ps, const QString& t)
{
    QStringList r;
    for (const QStringList& p : ps)
        for (const QString& l : p)
            if (l.contains(t)) r << l;
    return r;
}

}  // namespace folhas
