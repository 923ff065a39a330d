#include "platform/codigo.h"

namespace {
constexpr plataforma::Status STATUS_X{221};
}  // namespace

// the status in a label is compared as the label's text (LBLSPS->text() == STATUS_X)
bool sondaNumero()
{
    return STATUS_X == 221;
}
