#pragma once
// Finding a fiscal document by the number its NF-e or NFS-e carries, before a screen goes on
// with a typed number. Each finder opens and closes the shared connection, shows its own
// message when it finds nothing (or, for the cancellation check, refuses) and answers false;
// none touches G_VER.
//
// The emission side is given as a text (or as IDF_EM: 0 the centre's own, 1 another party's)
// and chooses the record table; the direction text chooses the condition on tpNf. Both are
// compared exactly with fixed lists; an emission outside its list finds nothing.

#include "platform/valor.h"

#include <QString>

namespace fiscal {

namespace consulta {
// What a search by the NF-e number shows when no document carries it.
inline const QString DOCUMENTO_NAO_LOCALIZADO = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
}  // namespace consulta

// What the cancellation check and the finders by type show when no document carries the number.
inline const QString DOCUMENTO_NAO_LOCALIZADO_ARQUIVOS = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua "
    "Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza "
    "Que O Nr Digitado Esta Correto!!!!!!");

// A live document of that model, party and direction whose NF-e record carries the number.
// Emission "0", "0-Emissão Propria", "DOCUMENTO FISCAL - PROPRIO" (own) or "1",
// "1-Emissão de Terceiros", "DOCUMENTO FISCAL - TERCEIROS" (another party's). Direction ""
// answers false at once; "0", "0-Entrada" inbound; "1", "1-Saida", "SAIDA", "FATURA" outbound;
// any other text (ENTRADA included) any direction.
bool LOCALIZAR_DOCUMENTO_FISCAL(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NR_DF,
                                long long IDtRS, long long CRS);

// Model other than 99: a document of that model and direction (of any party, cancelled ones
// included) whose NF-e record carries the number; the emission lists also take "EMISSÃO
// PROPRIA" and "EMISSÃO TERCEIRO", and "ENTRADA" is inbound. Model 99: a live NFS-e with that
// number, own ("0") or another party's ("1"); the direction only has to be given.
bool LOCALIZAR_DOCUMENTO_FISCAL_NFSE(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NUMERO);

// The conditions on the party of a document header (alias `A`) when one is chosen: its party type
// when IDtRS is not 0, and also its party code when CRS is not 0; appended to the statement with
// their values.
void CONDICOES_PARTE(const QString& A, long long IDtRS, long long CRS, QString& SQL, plataforma::Parametros& VALORES);

// A document of that model and direction (and party type and party, when not 0) whose NF-e
// record carries the number; for process 887 (cancellation) its status must not be above 540.
bool VERIFICAR_NF_APTA_CANCELAMENTO(long long PSE, long long IDF_EM, long long IDmDF, long long tpNf, long long NR_DF,
                                    long long IDtRS, long long CRS);

// A document of that model and direction whose NF-e record carries the number.
bool LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(long long IDF_EM, long long IDmDF, long long tpNf, long long NR_DF);

}  // namespace fiscal
