#pragma once
// The single-value lookups of the registers: modules, forms, payment terms, status codes and
// their texts, documented processes, procedures, topics, subjects and reports, a customer's
// part-number rule, one column of any row, the absence of a row, the instalment days of an
// invoice term, the next free product code of an equipment block, the result code of a
// repaired item; and the decimal and general values of the configuration tables.
//
// Most lookups open the shared connection of their logical database ("MERIDANO",
// "MERIDANO_DOC", "CONFMRD") and close and release it before they return. Five work on the
// connection the caller holds open and leave it open: BUSCAR_PRAZO_PARCELA_FATURA,
// BUSCAR_VALOR_CAMPO, VERIFICAR_REGISTRO_AUSENTE, VALIDAR_CODIGO_PRODUTO and
// BUSCAR_PROXIMO_CODIGO_PRODUTO. Each builds its
// statement in G_SQL and leaves it there; none shows a message. A missing row or a Null column
// gives the answer written beside each lookup. Table and column names come from the calling
// code (checked as identifiers); every key value is bound.

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

#include <optional>

class QObject;

namespace services {

// A lookup's answer "as stored": nothing when no row was found (shown as "", read as 0), the
// column's value otherwise (a stored Null stays Null).
using ValorConsulta = std::optional<plataforma::Valor>;

// CMS of the module of that name (MERIDANO18_MODULO).
ValorConsulta BUSCAR_CODIGO_MODULO(const QString& NOME_MODULO);
// CFS of the form of that name (MERIDANO18_FORMULARIO).
ValorConsulta BUSCAR_CODIGO_FORMULARIO(const QString& FORMULARIO);
// DIAS of the payment term (ztr_prazodias).
ValorConsulta BUSCAR_DIAS_PRAZO(const QString& PRAZO);
// OUT_PSE of the status (ztr_status); 0 when there is none or it is Null.
long long BUSCAR_PSE_SAIDA_STATUS(long long SPS);
// The name of the customer's part-number rule; "AUSENTE" when the customer has no rule, or
// its rule has no SIS_PRODUTO_PARTN row, or the name is Null.
QString BUSCAR_PARTN_CLIENTE(long long CRS);

// The text of status CODIGO of the kind's table: "SAIDA" (SIS_SITSAIDA), "MERIDANO"
// (ztr_status), "STATUS DE ENTRADA" (SIS_SITENTRADA), "CTRLEPF" (OSZTR_STCTRLS), "RME"
// (ZTR_STRME); empty when there is none or it is Null, and for any other kind (no query).
QString BUSCAR_DESCRICAO_STATUS(const QString& TIPO, long long CODIGO);

// A status as every message names it: its code and its installation text ("475-RMX RECEBIDO PELA
// EMBALAGEM", ztr_status); the code alone where the installation has no text for it.
QString STATUS_COM_TEXTO(long long SPS);
// The same for a status as a screen or a record holds it, as text: a text that is no whole number
// (empty, or a caption) stands as it is.
QString STATUS_COM_TEXTO(const QString& SPS);
// The same for a status column as read: "VAZIO" for Null.
QString STATUS_LIDO_COM_TEXTO(const plataforma::Valor& SPS);

// Column CAMPO of TABELA ("MERIDANO_DOC") where CAMPO_CHAVE equals the control's value taken
// as a whole number: "NÃO OBTIDO-STR" when no row matches (or the value is no whole number),
// "VERIFICAR CAMPO NULO" when the column is Null.
QString BUSCAR_TEXTO_POR_CODIGO_DOC(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                    const QString& CAMPO);

// Documented processes and procedures ("MERIDANO_DOC", active rows).
QString BUSCAR_SELECAO_POR_PRC(long long PRC);  // "SEM PRC" / "VERIFICAR CAMPO NULO"
// "NÃO OBTIDO-STR" / "VERIFICAR CAMPO NULO"; a CFS that is empty or Null matches nothing.
QString BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(const ValorConsulta& CFS, long long CMS);
QString BUSCAR_PROCEDIMENTO_POR_PRC(long long PRC);  // "NÃO OBTIDO-STR" / "VERIFICAR CAMPO NULO"
// The codes of a caption; 0 when there is none or it is Null. When two active rows carry the
// same caption, the first the database returns decides.
long long BUSCAR_PSE_POR_SELECAO(const QString& SEL);
// The process of that selection within one procedure: the same selection text ("NOVA",
// "CONSULTAR") names a process of many procedures.
long long BUSCAR_PSE_POR_SELECAO(const QString& SEL, const QString& PRC);
long long BUSCAR_ID_STATUS_PROCESSO(const QString& STATUS_PROCESSO);
long long BUSCAR_CODIGO_TOPICO(const QString& NOME_TOPICO);
long long BUSCAR_CODIGO_ASSUNTO(const QString& ASSUNTO);
long long BUSCAR_CODIGO_RELATORIO(const QString& RELATORIO);

// On the caller's connection. Days of instalment PARCELA (1 to 6) of the last
// FINZTR_OPFI_PRAZO_FATURA row of the term; 0 for another instalment, a term without rows or
// a Null column.
long long BUSCAR_PRAZO_PARCELA_FATURA(const QString& PRAZO_OPFI, long long PARCELA);
// On the caller's connection, through G_CONSULTA. Column CAMPO of the active row of TABELA
// whose CAMPO_CHAVE is VALOR_CHAVE; 0 when there is none or it is Null.
long long BUSCAR_VALOR_CAMPO(long long VALOR_CHAVE, const QString& TABELA, const QString& CAMPO,
                             const QString& CAMPO_CHAVE);
// On the caller's connection, through G_CONSULTA. "SIM" when TABELA has no active row whose
// CAMPO is CODIGO, "NAO" when it has one.
QString VERIFICAR_REGISTRO_AUSENTE(long long CODIGO, const QString& TABELA, const QString& CAMPO);
// On the caller's connection. The first code of the equipment's block (equipment × 10000) that
// no service product (sis_produto, TC 'S') has as its CODIGO; the search goes on past the
// block's end. Equipment 7 with 70000 to 70002 taken gives 70003.
long long VALIDAR_CODIGO_PRODUTO(long long CODIGO);
// The same, as the product register numbers a new service product: taken under the numbering
// lock "sis_produto.codigo", held until the caller's unit of work ends, so that two
// workstations never get one code. The caller inserts the product inside that unit. Codes
// of one block run on into the next block past 9 999 (equipment 5 after 59999 takes 60000,
// the first code of equipment 6).
long long BUSCAR_PROXIMO_CODIGO_PRODUTO(long long EQP);

// The result code (PRNF) of a repaired item, from its CCSP code (CODIGO_1), the situation
// chosen for it (RESULTADO, compared exactly), its StDev code (CODIGO_2) and its CNOP code
// (CODIGO_3). No database access.
int BUSCAR_CODIGO_RESULTADO_REPARO(long long CODIGO_1, const QString& RESULTADO, long long CODIGO_2,
                                   long long CODIGO_3);

// True when the rule above names no pre-note for a unit of account CCSP, item situation SIT_ITEM
// and return status StDev, whatever the nature of its entry invoice: the shipment billing can
// never bill it as it stands, and the technical supervisor decides its account and return status
// (the desk's report queue lists it). No database access.
bool SEM_PRENOTA_DE_RETORNO(long long CCSP, const QString& SIT_ITEM, long long StDev);

// Column CAMPO of the installation's active row (cRSS) of a configuration table ("CONFMRD"),
// exact (1.5 stays 1.5); 0 when there is none or it is Null.
plataforma::Decimal BUSCAR_CONFIGURACAO_VALOR(const QString& TABELA, const QString& CAMPO, long long cRSS);
// Column CAMPO of the first active row of a configuration table that holds one general row
// for every installation ("CONFMRD"); 0 when there is none or it is Null.
long long BUSCAR_CONFIGURACAO_GERAL(const QString& TABELA, const QString& CAMPO);

}  // namespace services
