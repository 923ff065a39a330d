#include "fontes.h"

#include <utility>

namespace plataforma::fontes {

namespace {

// The Windows fonts of the layouts and their metric-compatible fonts. "MS Sans Serif" (and its
// TrueType successor) has the widths of Arial at the forms' size: 11 pixels at 8.25 points.
const std::pair<const char*, const char*> MAPA[] = {
    {"MS SANS SERIF", "Liberation Sans"},    {"MICROSOFT SANS SERIF", "Liberation Sans"}, {"ARIAL", "Liberation Sans"},
    {"TIMES NEW ROMAN", "Liberation Serif"}, {"COURIER NEW", "Liberation Mono"},
};

}  // namespace

QString familiaReal(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    for (const auto& [windows, real] : MAPA)
        if (n == QLatin1String(windows)) return QString::fromLatin1(real);
    return nome;
}

QFont fonte(const QString& nome, double pontos, bool negrito)
{
    QFont f(familiaReal(nome));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

QFont fonteFormularios()
{
    return fonte(FONTE_FORMULARIOS, TAMANHO_FORMULARIOS);
}

void instalarSubstituicoes()
{
    static const char* const NOMES[] = {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Times New Roman",
                                        "Courier New"};
    for (const char* nome : NOMES)
        QFont::insertSubstitution(QString::fromLatin1(nome), familiaReal(QString::fromLatin1(nome)));
}

}  // namespace plataforma::fontes
