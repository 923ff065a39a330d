#pragma once
// What the request desk's files share: its form, the texts its columns take, its messages and the
// value helpers its labels and boxes are filled by.

#include "SIS_FRMDSIC.h"

namespace desk::frmdsic {

using namespace plataforma;
using namespace plataforma::ui;

// The longest text each stored text column takes (VARCHAR(255); TEXT 65,535 bytes, at most four
// bytes a character).
inline constexpr int LIMITE_VARCHAR = 255;
inline constexpr int LIMITE_TEXTO = 16383;

const char* const TEXTO_NAO_SELECIONADO = "Não ocorreu Seleção de Dados !";
// A process has a live request of the kind asked for: its number follows.
inline const QString MSG_DSIC_EXISTENTE = QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ");

inline QString u(const char* t)
{
    return QString::fromUtf8(t);
}

inline bool eh(const QLabel* l, const char* texto)
{
    return l->text() == QString::fromUtf8(texto);
}

}  // namespace desk::frmdsic
