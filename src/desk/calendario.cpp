/*
 * Works out the calendar's lists, date tiles and month grid as plain functions of their arguments,
 * with no clock read and no state kept. DIAS_CALENDARIO and CELULA_HOJE place days by the same
 * rule, and a change to one must be made in the other.
 */
#include "calendario.h"

#include <QDate>

namespace desk {

QStringList MESES_CALENDARIO()
{
    return {QStringLiteral("JAMEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
            QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
            QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
            QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
}

QStringList ANOS_CALENDARIO(int anoAtual)
{
    QStringList anos;
    for (int ano = anoAtual - 10; ano <= anoAtual + 10; ++ano) anos << QString::number(ano);
    return anos;
}

int NUMERO_MES_CALENDARIO(const QString& nome)
{
    // indexOf answers -1 for an unknown name, which the added one turns into 0.
    return static_cast<int>(MESES_CALENDARIO().indexOf(nome)) + 1;
}

std::array<QString, 8> TILES_DATA(const QString& data)
{
    std::array<QString, 8> r;
    // Positions 2 and 5 hold the slashes and are skipped. A short text such as "05/11" gives 0, 5,
    // 1, 1 and four zeros.
    const int posicoes[] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const QChar c = posicoes[i] < data.size() ? data[posicoes[i]] : QChar();
        r[i] = c.unicode() >= '0' && c.unicode() <= '9' ? QString(c) : QStringLiteral("0");
    }
    return r;
}

std::array<int, CELULAS_CALENDARIO> DIAS_CALENDARIO(int mes, int ano)
{
    std::array<int, CELULAS_CALENDARIO> r{};
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid()) return r;
    const int coluna = primeiro.dayOfWeek() - 1;  // Monday 0 … Sunday 6
    // In a month starting on a Wednesday the column is 2, so day 1 takes cell 2 and day 6 cell 7,
    // the first of row 1. The highest index possible is 6 + 31 - 1 = 36, inside the 42 cells.
    for (int dia = 1; dia <= primeiro.daysInMonth(); ++dia) r[static_cast<size_t>(coluna + dia - 1)] = dia;
    return r;
}

int CELULA_HOJE(int mes, int ano, const QDate& hoje)
{
    if (!hoje.isValid() || hoje.month() != mes || hoje.year() != ano) return -1;
    return QDate(ano, mes, 1).dayOfWeek() - 1 + hoje.day() - 1;
}

}  // namespace desk
