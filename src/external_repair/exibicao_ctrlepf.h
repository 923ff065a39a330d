#pragma once
// How the external-repair displays write a column of the row they read: plain text, dates and
// times, the masked boxes' empty prompts, money, terms in days and the lines that tell who did a
// step and when.

//
// Also what the external-repair screens show of a unit and of its live record, written into the
// screen's controls by their names (the workflow screen and the maintenance screen name them
// alike). A control the screen does not have is left out.

#include "platform/db.h"
#include "platform/ui.h"

#include <QString>

namespace external_repair {

// The column as text; empty for Null.
QString TEXTO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// A date "dd/mm/yyyy" and a time "HH:MM:SS"; empty for Null.
QString DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// The same for a masked box: Null gives the empty prompt ("__/__/____", "__:__:__").
QString CAIXA_DATA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
QString CAIXA_HORA_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// Money "###,###,##0.00"; empty for Null.
QString DINHEIRO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// A term: "30 DIAS"; empty for Null.
QString DIAS_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);

// Who entered a step and when: name + " - " + date + "-" + time, only when the step's date, time
// and user code are all there (a code without a user row leaves the name empty).
QString QUEM_QUANDO(const plataforma::db::Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario);
// Who did a step and when, by the user's name: name + "-" + date + " - " + time, only when the
// step's date, time and the name are all there.
QString QUEM_QUANDO_NOMEADO(const plataforma::db::Recordset& rs, const char* usuario, const char* data,
                            const char* hora);

// The unit of service order NR_OS (LER_OS_UNIDADE's first row): order, receipt, product, customer,
// account, situations (the order's status text also in LBLSTATUS_MERIDANO); the item situation's
// colour and the correct part number shown for "DIVERGENTE"; LBLDIAS the days since the entry
// date (0 without one). An order not found: "NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS -
// FAVOR INFORMAR AO SUPERVISOR", G_VER "VER" and false; nothing is changed.
bool EXIBIR_OS_CTRLEPF(plataforma::ui::Form& tela, long long NR_OS);

// The record from the first row of LER_OS_CTRLEPF: its tabs CTRLEPF, Envio, Remessa, Fornecedor,
// Posição Orca; `DIAS` follows a stored term's number in CMBPRAZO (" DIAS", "DIAS").
void EXIBIR_REGISTRO_CTRLEPF(plataforma::ui::Form& tela, const plataforma::db::Recordset& rs, const QString& DIAS);

// The dispatch contents grid GRIDRELENVIO: laid out with its ten columns, then one row per live
// record of dispatch NR_ENVIO (none for 0). Answers the item rows.
int CARREGAR_GRID_ENVIO_DETALHE(plataforma::ui::Form& tela, long long NR_ENVIO);

// The supplier's delivery term picked in CMBPRAZO: LBLPrzE its days ("999" for "IMEDIATO"),
// MSKDTPRAZO today plus those days, then disabled. An empty term changes nothing.
void ESCOLHER_PRAZO_CTRLEPF(plataforma::ui::Form& tela);


}  // namespace external_repair
