#pragma once
// The date filter of the search panels: its modes (the box each one shows, its empty text and its
// caption), the check of a box by its mode, and the check of the whole filter before a search
// reads it. The screens hold the values in their controls and focus the box the check names.

#include <QString>

#include <vector>

namespace services {

// A mode of the date filter: the mask of its single box and its empty text, and the box's
// caption; the period (two full-date boxes) has no mask of its own.
struct ModoData {
    const char* modo;
    const char* mascara;  // nullptr: the period
    const char* vazio;
    const char* legenda;
};
// "ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO", in the list's order.
const std::vector<ModoData>& MODOS_DATA();
// The day of the month alone ("DIA", box "##"), offered by the pending reports only; its box is
// not checked (a day that is no day of a month matches nothing).
const ModoData& MODO_DIA();
const ModoData* MODO_DATA(const QString& modo);

inline const QString DATA_VAZIA = QStringLiteral("__/__/____");

// The check of a single box of the mode (its validator's message shown when it refuses); an
// unknown mode passes.
bool VALIDAR_DATA_DO_MODO(const QString& modo, const QString& texto);

// The date filter as it stands, and which box the check left the focus in.
struct FiltroTempo {
    QString filtro;  // the date column's text
    QString modo;
    QString data, inicio, fim;  // the boxes' texts
};
enum class CampoTempo { Nenhum, Filtro, Data, Inicio, Fim };
// Whether the filter is complete and valid: G_VER "" when it is, else "VER" after the message
// (under `titulo`) of the first gap, or the validator's of a refusal. Answers the box whose gap
// was found (Nenhum when a check refused). `diaAnoVazio`: the message of an empty "DIA/ANO" box,
// when the screen has its own; an empty text: no message of the check's, the day's validator
// refuses the box ("O DIA INFORMADO NÃO E VALIDO ") and no box is named.
CampoTempo CONSISTE_TEMPO(const FiltroTempo& filtro, const QString& titulo, const char* diaAnoVazio = nullptr);

// The box of the four given that the check's answer names, for the screen to focus; none for
// Nenhum.
template <class Caixa>
Caixa* caixaDoTempo(CampoTempo campo, Caixa* filtro, Caixa* data, Caixa* inicio, Caixa* fim)
{
    switch (campo) {
        case CampoTempo::Filtro:
            return filtro;
        case CampoTempo::Data:
            return data;
        case CampoTempo::Inicio:
            return inicio;
        case CampoTempo::Fim:
            return fim;
        case CampoTempo::Nenhum:
            break;
    }
    return nullptr;
}

}  // namespace services
