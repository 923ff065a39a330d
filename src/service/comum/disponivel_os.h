#pragma once
// The availability row of a unit released for shipping, which the shipment billing lists: the
// services' writer (services/disponivel_os.h), which the expedition's receipt shares.

#include "services/disponibilidade_os.h"

namespace service::registros {

using services::DisponivelOs;
using services::GRAVAR_OS_DISPONIVEL;
using services::REDECIDIR_OS_DISPONIVEL;

}  // namespace service::registros
