#include "core/sessao.h"
#include "platform/mensagem.h"
#include "platform/ui.h"

int sondaTelaValida() { return plataforma::ui::OK_SOMENTE; }
