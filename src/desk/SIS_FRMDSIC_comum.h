#pragma once
// What the request desk's files share: its messages and the helper its labels are compared by.

#include "SIS_FRMDSIC.h"
#include "comum.h"

namespace desk::frmdsic {

using namespace plataforma;
using namespace plataforma::ui;

// The register's height in twips: 300 over the design's 9000, for the process list and the
// request kind one under the other, each holding its longest caption whole.
inline constexpr int ALTURA_TELA = 9300;

const char* const TEXTO_NAO_SELECIONADO = "Não ocorreu Seleção de Dados !";
// A process has a live request of the kind asked for: its number follows.
inline const QString MSG_DSIC_EXISTENTE = QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ");

inline bool eh(const QLabel* l, const char* texto)
{
    return l->text() == QString::fromUtf8(texto);
}

}  // namespace desk::frmdsic
