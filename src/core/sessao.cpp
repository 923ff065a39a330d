#include "sessao.h"

#include "auxiliar.h"

#include "platform/telas.h"

namespace core {

namespace {
Sessao g_sessao;
bool g_aberta = false;
}  // namespace

long long Sessao::cus() const
{
    return auxiliar::numeroDoTexto(CUS);
}
long long Sessao::cms() const
{
    return auxiliar::numeroDoTexto(CMS);
}
long long Sessao::nivel() const
{
    return auxiliar::numeroDoTexto(NASHA);
}
long long Sessao::ccumrd() const
{
    return auxiliar::numeroDoTexto(cCUMRD);
}
long long Sessao::nrLog() const
{
    return auxiliar::numeroDoTexto(NR_LOG);
}
long long Sessao::crss() const
{
    return auxiliar::numeroDoTexto(cRSS);
}

const Sessao& SESSAO()
{
    // A main window already loaded but still starting answers what it has filled so far.
    if (!g_aberta) plataforma::ui::telaPorNome(QStringLiteral("ABERTURA"));
    return g_sessao;
}

bool SESSAO_ABERTA()
{
    return g_aberta;
}

void DEFINIR_SESSAO(const Sessao& sessao)
{
    g_sessao = sessao;
    g_aberta = true;
}

void ENCERRAR_SESSAO()
{
    g_sessao = Sessao{};
    g_aberta = false;
}

}  // namespace core
