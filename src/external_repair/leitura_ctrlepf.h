#pragma once
// The rows of the external-repair records as read (fully fetched), and how the displays write a
// column of a row they read: plain text, dates and times, the masked boxes' empty prompts, money
// and the lines that tell who did a step and when.
//
// For the procedures only: the screens take the records and rows the procedures build from these
// (rotulos_ctrlepf.h, detalhe_ctrlepf.h, envio_ctrlepf.h, remessa_ctrlepf.h …), never a row.

#include "ctrlepf.h"
#include "rotulos_ctrlepf.h"

#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// --- readers

// The unit: the service order with its receipt and inbound invoice, position, restriction (the
// right part number of a divergent item), customer, product, account and service record (one row
// per join match; the first counts). No row: no such order.
plataforma::db::Recordset LER_OS_UNIDADE(long long NR_OS);

// Which of an order's external-repair records the record reader reads: the live one (SIT_REG
// 'E') or any that is not cancelled (live or closed 'F').
enum class RegistrosCtrlepf { VIVOS, NAO_CANCELADOS };

// The order's external-repair record with what the later steps attached to it (dispatch and
// supplier with its purchase order, remittance, shipment protocol and its steps, remittance
// invoice, exit control and its protocol, the return's receipt protocol with its steps and XML,
// the users' names). The newest record of the kind comes first; a chosen record (NR_CTRLEPF, when
// it is one of the kind) comes before it. One row per join match; the first counts.
// Column names that two steps share are told apart: the shipment protocol's steps are EVP, RPP,
// EPP and LDP; the return protocol's CF_RETORNO (its issue), the sending step EVP_RMR, the
// release step LDP_RMR and the XML registration CF_XML, DT_XML, HR_XML.
plataforma::db::Recordset LER_OS_CTRLEPF(long long NR_OS, RegistrosCtrlepf quais = RegistrosCtrlepf::VIVOS,
                                         long long NR_CTRLEPF = 0);

// The live external-repair records of dispatch NR_ENVIO, one row per record (the product's first
// customer part number, the first inbound document of the unit's receipt), in record order: the
// columns of the remittance's unit grid (NR_OS, RAZAO_SOCIAL, PN_CLIENTE, NOME_PRODUTO,
// CTRL_INTERNO, SERIE_PECA, CODIGO, CODPROD, OCF, ITEM), SERIAL_CLIENTE, and for the dispatch's
// detail grid the record's type (CTRLEPF, TIPO_CTRLEPF), contract price vSERV and delivery term
// PRZe.
plataforma::db::Recordset LER_UNIDADES_REMESSA(long long NR_ENVIO);

// The live records travelling in dispatch NR_ENVIO, each once, as the remittance lists them
// (LER_UNIDADES_REMESSA): the customer of their receipt, their product, type, price and term.
plataforma::db::Recordset LER_ENVIO_DETALHE(long long NR_ENVIO);

// The live supplier forecasts of record NR_CTRLEPF in forecast order, with the channel's name and
// the name of who entered each; with NR_PRTF (not 0) only that live forecast.
plataforma::db::Recordset LER_PREVISOES_CTRLEPF(long long NR_CTRLEPF, long long NR_PRTF = 0);

// The external-repair records (cancelled ones too) of the orders a key finds (ChaveRegistrosCtrlepf),
// in record order, one row per join match.
plataforma::db::Recordset LER_REGISTROS_CTRLEPF(const ChaveRegistrosCtrlepf& chave);

// The live dispatch NR_ENVIO with its supplier, user, purchase order and status text: NR_ENVIO,
// cFOR, CF_ENVIO, DT_ENVIO, HR_ENVIO, SPS, FORNECEDOR, USUARIO_ENVIO, NR_OCF, OCF, STATUS. No row:
// no such live dispatch.
plataforma::db::Recordset LER_ENVIO_CTRLEPF(long long NR_ENVIO);

// --- columns as the displays write them

// The column as text; empty for Null.
QString TEXTO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// A code column and the column of its words, each as TEXTO_COLUNA: both empty without the code.
void CODIGO_E_TEXTO_COLUNA(const plataforma::db::Recordset& rs, const char* colunaCodigo, QString& codigo,
                           const char* colunaTexto, QString& texto);
// A date "dd/mm/yyyy" and a time "HH:MM:SS"; empty for Null.
QString DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// The same for a masked box: Null gives the empty prompt ("__/__/____", "__:__:__").
QString CAIXA_DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString CAIXA_HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// Money "###,###,##0.00"; empty for Null.
QString DINHEIRO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// The column's text, nothing for Null.
std::optional<QString> TEXTO_OU_NADA(const plataforma::db::Recordset& rs, const char* coluna);

// Who entered a step and when: name + " - " + date + "-" + time, only when the step's date, time
// and user code are all there (a code without a user row leaves the name empty).
QString QUEM_QUANDO(const plataforma::db::Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario);
// Who did a step and when, by the user's name: name + "-" + date + " - " + time, only when the
// step's date, time and the name are all there.
QString QUEM_QUANDO_NOMEADO(const plataforma::db::Recordset& rs, const char* usuario, const char* data,
                            const char* hora);

// --- the record's pages

// How the record's steps are stamped: a step with its user shows with what it has of its date
// and time (the packaging's step is its sending of the protocol, EVP; the exit a date alone), or
// a step shows only complete (the packaging's receipt of the protocol, RPP; the exit's date and
// time).
enum class CarimbosRegistro { POR_USUARIO, COMPLETOS };
// The record's pages from a row of LER_OS_CTRLEPF.
void PREENCHER_REGISTRO_CTRLEPF(const plataforma::db::Recordset& rs, RegistroCtrlepf& r, CarimbosRegistro carimbos);

}  // namespace external_repair
