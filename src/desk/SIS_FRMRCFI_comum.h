#pragma once
// What the failure report screen's files share: its texts, its kinds of period and the helper its
// keys are read by.

#include "SIS_FRMRCFI.h"
#include "comum.h"

namespace desk::frmrcfi {

using namespace plataforma;
using namespace plataforma::ui;

const char* const DATA_VAZIA = "__/__/____";
// The applied solution's column takes 255 characters.
inline constexpr int LIMITE_SOLUCAO = 255;

// A kind of period: its mask, its empty text and the caption over its field.
struct TipoData {
    const char* tipo;
    const char* mascara;
    const char* vazio;
    const char* legenda;
};
const TipoData TIPOS_DATA[] = {
    {"ANO", "####", "____", "ANO"},
    {"DIA/MES/ANO", "##/##/####", "__/__/____", "DATA(DIA)"},
    {"DIA/MES", "##/##", "__/__", "DIA/MES"},
    {"DIA/ANO", "##/####", "__/____", "DIA/ANO"},
    {"MES/ANO", "##/####", "__/____", "MES/ANO"},
    {"PERIODO", "##/##/####", "__/__/____", ""},
};

inline const TipoData* tipoData(const QString& tipo)
{
    for (const TipoData& t : TIPOS_DATA)
        if (tipo == QLatin1String(t.tipo)) return &t;
    return nullptr;
}

inline bool digito(int k)
{
    return k >= '0' && k <= '9';
}

}  // namespace desk::frmrcfi
