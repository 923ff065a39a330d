#pragma once
// What the printed sheets of the receiving screens share: the version and mode of their footers,
// the rules and lines they print alike, the font changes (the labels' too) and the reading of a
// grid row.

#include "platform/impressao.h"

#include <QString>
#include <QStringList>

namespace receiving::folhas {

inline const QString ARIAL = QStringLiteral("Arial");
inline const QString VERSAO = QStringLiteral("1.01");
inline const QString NORMAL = QStringLiteral("NORMAL");
inline const QString RECEBIDO_POR = QStringLiteral(
    "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___");

// Lines of the list on the first page before its rows, the last line a row may take, and the
// last line of a list that still leaves room for the closing block.
constexpr long long LINHAS_ANTES_DA_LISTA = 12;
constexpr long long ULTIMA_LINHA = 78;
constexpr long long ULTIMA_LINHA_COM_FECHAMENTO = 68;

// Arial at that size.
inline void fonte(double pontos)
{
    auto& p = plataforma::impressao::Printer();
    p.setFontName(ARIAL);
    p.setFontSize(pontos);
}

// That font at that size, bold or not.
inline void fonte(const QString& nome, double pontos, bool negrito)
{
    auto& p = plataforma::impressao::Printer();
    p.setFontName(nome);
    p.setFontSize(pontos);
    p.setFontBold(negrito);
}

}  // namespace receiving::folhas
