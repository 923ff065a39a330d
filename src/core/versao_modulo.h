#pragma once
// The version check against the version registered for the module.

#include <QString>

namespace core {

// "SIM" when this workstation must be updated, "ATUALIZAR" when it has just registered its own
// newer version (with a history row and a message), "ATUALIZADO-OK" when equal.
QString VERIFICAR_VERSAO_MODULO(const QString& CMS, long long CUS);

}  // namespace core
