/*
 * Maps characters to single-byte codes and back, using the table only for 0x80 to 0x9F because the
 * other codes equal their Unicode values.
 */
#include "cp1252.h"

namespace plataforma::cp1252 {

namespace {
// 0x80..0x9F
const char16_t ALTOS[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

int codigo(QChar c)
{
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (ALTOS[i] == u) return 0x80 + i;
    return -1;
}

QChar caractere(int codigo)
{
    // Keeps the table index within 0 to 31 for any input; 300 is read as 44.
    codigo &= 0xFF;
    if (codigo >= 0x80 && codigo < 0xA0) return QChar(ALTOS[codigo - 0x80]);
    return QChar(static_cast<char16_t>(codigo));
}

int maiuscula(int c)
{
    if (c < 0 || c > 255) return c;
    QChar ch = caractere(c);
    QString up = QString(ch).toUpper();
    if (up.size() != 1) return c;  // "ß" and the like stay as typed
    int r = codigo(up[0]);
    // An upper case outside the code page keeps the typed code: "µ" (0xB5) becomes U+039C, which
    // has none.
    return r < 0 ? c : r;
}

}  // namespace plataforma::cp1252
