#include "platform/codigo.h"

namespace {
constexpr plataforma::Status STATUS_X{221};
}  // namespace

// a label's text compared with a code, as a screen once did (LBLSPS->text() == STATUS_X)
bool sondaTexto(const QString& t)
{
    return t == STATUS_X;
}
