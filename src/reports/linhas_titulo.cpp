/*
 * Builds optional title lines for printouts by reading screen controls by name through the
 * LeitorTela it is given. A function answers nullopt when its fields are not filled, which is how
 * a line is left out. LINHAS_DOS_FILTROS gathers the functions themselves, not their results, so
 * the screen is read when a line is asked for.
 */
#include "linhas_titulo.h"

namespace reports {

using services::LeitorTela;

std::optional<QString> PRODUTO_PESQUISADO(const LeitorTela& tela)
{
    if (tela(QStringLiteral("LBLCODPROD")).isEmpty()) return std::nullopt;
    return services::linhas_titulo::PRODUTO(tela);
}

std::optional<QString> PRODUTO_COM_CODIGO(const LeitorTela& tela)
{
    if (tela(QStringLiteral("LBLCODIGO")).isEmpty()) return std::nullopt;
    return services::linhas_titulo::PRODUTO(tela);
}

std::optional<QString> PN_DO_PRODUTO(const LeitorTela& tela)
{
    const QString pn = tela(QStringLiteral("TXTPNCLIENTE"));
    // The part number alone is not enough: without the product's key in LBLCODPROD the typed text
    // is ignored.
    if (tela(QStringLiteral("LBLCODPROD")).isEmpty() || pn.isEmpty()) return std::nullopt;
    return QStringLiteral("PN CLIENTE .:") + pn;
}

std::optional<QString> DEPTO_SETOR(const LeitorTela& tela)
{
    const QString depto = tela(QStringLiteral("CMBNOME_DEPTO")), setor = tela(QStringLiteral("CMBNOME_SETOR"));
    if (depto.isEmpty() || setor.isEmpty()) return std::nullopt;
    return QStringLiteral("DEPTO .:") + depto + QStringLiteral("   SETOR .:") + setor;
}

std::optional<QString> NOTA_COM_DATA(const LeitorTela& tela)
{
    const QString numero = tela(QStringLiteral("TXTNR_NFE")), data = tela(QStringLiteral("MSKDT_NFE"));
    // An untouched date mask counts as no date, so the number is not printed alone.
    if (numero.isEmpty() || data.isEmpty() || data == QLatin1String("__/__/____")) return std::nullopt;
    return QStringLiteral("NOTA FISCAL .:") + numero + QLatin1Char('-') + data;
}

std::vector<services::LinhaTituloQuadro> LINHAS_DOS_FILTROS()
{
    // The order here is the order of the title lines.
    return {{services::linhas_titulo::RAZAO_ESCOLHIDA},
            {PRODUTO_PESQUISADO},
            {PN_DO_PRODUTO},
            {DEPTO_SETOR},
            {NOTA_COM_DATA}};
}

}  // namespace reports
