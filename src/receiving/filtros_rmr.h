#pragma once
// The rules of the detailed search of the receipt protocol screens: the party found by its kind
// and name, the date filter's modes and checks, and the check of a typed fiscal-document number.
// The screens hold the values in their controls; the protocol and sending lists read them.

#include <QString>

#include <vector>

namespace receiving {

// ----- party

// The party of a kind ("CLIENTE", "FORNECEDOR", "EMPRESA") whose name is NOME (the trade name
// for "EMPRESA", the legal name for the others): a customer's or supplier's branch rows
// (registration kind 4) left out, an own company found among its active rows, branches
// included (the label screen's list shows them); the first by party code. Another kind registered in SIS_RS_IDTIPO is
// looked up by its legal name in the table its party list comes from (services::TABELA_RAZAO_COMBO), with no
// headquarters code. `encontrada` false when none (or the kind has no table).
struct ParteEscolhida {
    bool encontrada = false;
    QString CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL;
    bool CMZ_nulo = true;
};
ParteEscolhida BUSCAR_PARTE_DO_FILTRO(const QString& TIPO, const QString& NOME);

// The font size of the chosen party's name: 14 up to 19 characters, 12 up to 39, 10 up to 49,
// 8 from 50.
double TAMANHO_FONTE_RAZAO_SOCIAL(qsizetype caracteres);

// ----- date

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
// of the first gap or refusal. Answers the box whose gap was found (Nenhum when a check refused).
// `diaAnoVazio`: the message of an empty "DIA/ANO" box, when the screen has its own.
CampoTempo CONSISTE_TEMPO(const FiltroTempo& filtro, const char* diaAnoVazio = nullptr);

// ----- fiscal document

// A typed number of an NF-e (model 55) issued by a party and outgoing for it: found in the
// fiscal book for the chosen party (IDtRS, CRS) or, with no party chosen, for any party. When it
// is not found the lookup's message is shown and, with no party, "DOCUMENTO FISCAL NÃO
// LOCALIZADO NO LIVRO FISCAL" too; a number that is no whole number of the book's range is
// never found (that message alone). An empty number passes.
bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS);
// The same check for a document of the emission, model and direction given (the own fiscal
// document filter of the pending reports: "DOCUMENTO FISCAL - PROPRIO", the model chosen, "1"
// outgoing).
bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS,
                               const QString& EMISSAO, long long IDmDF, const QString& DIRECAO);

}  // namespace receiving
