/*
 * Holds the table of date filter modes and checks a filter against it. CONSISTE_TEMPO looks up the
 * mode, reports the first empty box and then leaves the contents to the validator of that mode.
 * G_VER carries the verdict, and a caller must read it along with the returned box, because Nenhum
 * comes back both for a valid filter and for a refused one.
 */
#include "modos_data.h"

#include "datas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

#include <utility>

namespace services {

const std::vector<ModoData>& MODOS_DATA()
{
    // Static, so the pointers MODO_DATA hands out stay valid after the call.
    static const std::vector<ModoData> modos = {
        {"ANO", "####", "____", "ANO"},
        {"DIA/MES/ANO", "##/##/####", "__/__/____", "DATA(DIA)"},
        {"DIA/MES", "##/##", "__/__", "DIA/MES"},
        {"DIA/ANO", "##/####", "__/____", "DIA/ANO"},
        {"MES/ANO", "##/####", "__/____", "MES/ANO"},
        {"PERIODO", nullptr, "__/__/____", nullptr},
    };
    return modos;
}

const ModoData& MODO_DIA()
{
    static const ModoData dia{"DIA", "##", "__", "DIA"};
    return dia;
}

const ModoData* MODO_DATA(const QString& modo)
{
    for (const ModoData& m : MODOS_DATA())
        if (modo == QLatin1String(m.modo)) return &m;
    // DIA is kept out of the list, so a screen that offers MODOS_DATA does not show it, yet it is
    // found here.
    if (modo == QLatin1String(MODO_DIA().modo)) return &MODO_DIA();
    return nullptr;
}

bool VALIDAR_DATA_DO_MODO(const QString& modo, const QString& texto)
{
    if (modo == QLatin1String("ANO")) return VALIDAR_ANO(texto);
    if (modo == QLatin1String("DIA/MES/ANO") || modo == QLatin1String("PERIODO")) return VALIDAR_DATA(texto);
    if (modo == QLatin1String("DIA/MES")) return VALIDAR_DIA_MES(texto);
    if (modo == QLatin1String("DIA/ANO")) return VALIDAR_DIA_ANO(texto);
    if (modo == QLatin1String("MES/ANO")) return VALIDAR_MES_ANO(texto);
    return true;
}

CampoTempo CONSISTE_TEMPO(const FiltroTempo& f, const QString& titulo, const char* diaAnoVazio)
{
    G_VER.clear();
    auto falta = [&titulo](const char* texto, CampoTempo campo) {
        plataforma::ui::mensagem(QString::fromUtf8(texto), plataforma::ui::INFORMACAO, titulo);
        G_VER = QStringLiteral("VER");
        return campo;
    };
    // The validator has already shown its message, so only G_VER is left to set.
    auto recusa = [] {
        G_VER = QStringLiteral("VER");
        return CampoTempo::Nenhum;
    };
    if (f.filtro.isEmpty())
        return falta("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CampoTempo::Filtro);
    // A date column chosen without a mode passes, with G_VER left empty.
    if (f.modo.isEmpty()) return CampoTempo::Nenhum;
    const ModoData* m = MODO_DATA(f.modo);
    if (!m) return CampoTempo::Nenhum;
    if (!m->mascara) {
        if (f.inicio == DATA_VAZIA)
            return falta("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", CampoTempo::Inicio);
        if (f.fim == DATA_VAZIA)
            return falta("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", CampoTempo::Fim);
        // Stops at the first refusal, so the two dates are compared with each other only once both
        // are valid.
        if (!VALIDAR_DATA(f.inicio) || !VALIDAR_DATA(f.fim) || !VALIDAR_PERIODO(f.inicio, f.fim)) return recusa();
        return CampoTempo::Nenhum;
    }
    // For DIA/MES, "__/__" counts as empty, while "12/__" goes on to the validator. An empty DIA
    // box has no message in the table below and passes.
    if (f.data == QLatin1String(m->vazio)) {
        static const std::pair<const char*, const char*> VAZIOS[] = {
            {"ANO", "FAVOR INFORMAR O ANO DA PESQUISA"},
            {"DIA/MES/ANO", "FAVOR INFORMAR A DATA A SER PESQUISADO"},
            {"DIA/MES", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {"DIA/ANO", "FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO"},
            {"MES/ANO", "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"}};
        if (diaAnoVazio && f.modo == QLatin1String("DIA/ANO")) {
            // a screen's own message; an empty one: none, the day's validator refuses the box
            if (*diaAnoVazio) return falta(diaAnoVazio, CampoTempo::Data);
        } else {
            for (const auto& [modo, texto] : VAZIOS)
                if (f.modo == QLatin1String(modo)) return falta(texto, CampoTempo::Data);
        }
    }
    if (!VALIDAR_DATA_DO_MODO(f.modo, f.data)) return recusa();
    return CampoTempo::Nenhum;
}

}  // namespace services
