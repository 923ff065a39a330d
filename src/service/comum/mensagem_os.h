#pragma once
// What a step that moved an order says once it is saved (the benches' and the maintenance's
// writers, and the screens that show it).

#include <QString>

namespace service::registros {

// What a step that moved an order says once it is saved: the order, what was done and the status
// it stands at now with the status's text ("ORDEM DE SERVIÇO NR >>>> 88003 ESTORNADA COM SUCESSO -
// STATUS >> 200-ENVIADO AO LABORATORIO"). A step that gave no new status left the order at
// `SPS_ANTERIOR`, which is then the status named.
QString mensagemOsGravada(const QString& NR_OS, const char* feito, const QString& SPS_NOVO,
                          const QString& SPS_ANTERIOR);

}  // namespace service::registros
