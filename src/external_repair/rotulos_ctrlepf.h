#pragma once
// How the external-repair displays write a column of the row they read: plain text, dates and
// times, the masked boxes' empty prompts, money, terms in days and the lines that tell who did a
// step and when. And what the displays show of a unit, of its live record and of a dispatch: the
// text of each control by its name, in the order the screen writes them.

#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace external_repair {

// The column as text; empty for Null.
QString TEXTO_COLUNA(const plataforma::db::Recordset& rs, const char* coluna);
// Every row read as a grid shows it: a row of the texts of `colunas`, in that order.
std::vector<QStringList> CELULAS_DAS_LINHAS(plataforma::db::Recordset rs, std::span<const char* const> colunas);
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

// The texts of a display's controls, by name, in writing order.
struct RotulosCtrlepf {
    std::vector<std::pair<QString, QString>> valores;
    void operator()(const char* nome, const QString& valor);
    // A code and its text: both empty when the code is Null.
    void par(const plataforma::db::Recordset& rs, const char* codigo, const char* colunaCodigo, const char* nome,
             const char* colunaNome);
};

// The unit of service order NR_OS (LER_OS_UNIDADE's first row): order, receipt, product, customer,
// account, situations (the order's status text also in LBLSTATUS_MERIDANO), LBLDIAS the days since
// the entry date (0 without one). Nothing when the order is not found.
std::optional<RotulosCtrlepf> ROTULOS_OS_CTRLEPF(long long NR_OS);
// The live record of service order NR_OS (LER_OS_CTRLEPF's first row): its tabs CTRLEPF, Envio,
// Remessa, Fornecedor, Posição Orca; `DIAS` follows a stored term's number in CMBPRAZO (" DIAS",
// "DIAS"). Nothing without a record.
std::optional<RotulosCtrlepf> ROTULOS_REGISTRO_CTRLEPF(long long NR_OS, const QString& DIAS);
// The dispatch NR_ENVIO (LER_ENVIO_CTRLEPF): number, who sent it and when, supplier, purchase
// order and status. Nothing when it is not found.
std::optional<RotulosCtrlepf> ROTULOS_ENVIO_CTRLEPF(long long NR_ENVIO);
// The unit of service order NR_OS as the dispatch screen shows it (receipt, customer, product,
// part number, internal control, serials, item situation, status) with LBLDIAS; nothing when the
// order is not found.
std::optional<RotulosCtrlepf> ROTULOS_UNIDADE_ENVIO(long long NR_OS);
// The live record of service order NR_OS as the dispatch screen shows it: number, kind, who made
// it, supplier account, status, dispatch and its values. Nothing without a record.
std::optional<RotulosCtrlepf> ROTULOS_REGISTRO_ENVIO(long long NR_OS);
// The live records of dispatch NR_ENVIO as the dispatch contents grid lists them (record, number,
// customer, order, part number, code, product, internal control, serial); none for 0.
std::vector<QStringList> LINHAS_ENVIO_DETALHE(long long NR_ENVIO);

}  // namespace external_repair
