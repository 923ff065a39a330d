#pragma once
// What the desk's screens and procedures share: a text written in the source (UTF-8), the longest
// texts its stored columns take, the title of its warnings, the phone mask and the two colours its
// boxes and grids are painted with.

#include <QString>

#include <optional>

namespace desk {

inline QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// The longest text each stored text column takes (VARCHAR(255); TEXT 65,535 bytes, at most four
// bytes a character).
inline constexpr int LIMITE_VARCHAR = 255;
inline constexpr int LIMITE_TEXTO = 16383;

inline constexpr auto TITULO_ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
inline constexpr auto MASCARA_TEL = "####.####";

inline constexpr long long COR_VERMELHO_CLARO = 255 + 256 * 192 + 65536 * 192;  // (255, 192, 192)
inline constexpr long long COR_VERDE_CLARO = 192 + 256 * 255 + 65536 * 192;     // (192, 255, 192)

// The status an action on a message or a task writes: new, read or filed; none for another action.
inline std::optional<long long> statusDaAcao(const QString& ACAO, long long nova, long long lida, long long arquivada)
{
    if (ACAO == QLatin1String("INCLUIR")) return nova;
    if (ACAO == QLatin1String("LER")) return lida;
    if (ACAO == QLatin1String("ARQUIVAR")) return arquivada;
    return std::nullopt;
}

}  // namespace desk
