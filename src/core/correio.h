#pragma once
// The user's internal mail as the main window sees it.

namespace core {

// True when the user has unread mail (SIS_CORREIO, SPS 925).
bool VERIFICAR_CORREIO_PENDENTE(long long CUS);

}  // namespace core
