/*
 * Records the progress calls it receives and answers whether the work may go on.
 */
#include "progresso_teste.h"

namespace suporte {

void ProgressoTeste::limpar()
{
    abertos.clear();
    passos.clear();
    fechados = 0;
    cancelar_ = nullptr;
    cancelado_ = false;
}

void ProgressoTeste::abrir(const QString& texto, long long)
{
    abertos.push_back(texto);
    cancelado_ = false;
}

bool ProgressoTeste::mostrar(const QString& texto, long long feitos, long long total)
{
    passos.push_back({texto, feitos, total});
    // Once cancelled, the condition is not asked again, and the answer stays false until abrir()
    // or limpar().
    if (!cancelado_ && cancelar_ && cancelar_(passos.back())) cancelado_ = true;
    return !cancelado_;
}

}  // namespace suporte
