#pragma once
// The rules of the detailed search of the receipt protocol screens: the party found by its kind
// and name, the date filter's modes and checks, and the check of a typed fiscal-document number.
// The screens hold the values in their controls; the protocol and sending lists read them.

#include "services/modos_data.h"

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

// The modes of the date filter and the check of its boxes (services/modos_data.h).
using services::CampoTempo;
using services::DATA_VAZIA;
using services::FiltroTempo;
using services::MODO_DATA;
using services::MODO_DIA;
using services::MODOS_DATA;
using services::ModoData;
using services::VALIDAR_DATA_DO_MODO;
// The whole filter checked (services::CONSISTE_TEMPO) under the receiving area's message title.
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
