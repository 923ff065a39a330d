#include "platform/mensagem.h"
#include "platform/regras.h"

long long sondaProcedimentoValido() { return plataforma::regras::inteiroOuZero(QStringLiteral("12")); }
