#pragma once
// What the external-repair viewer shows: the records its key finds, the record chosen with its
// return, the units of the record's dispatch and the supplier's forecasts, each a record or a row
// in the form the viewer shows it. The unit of the order is the record screens' (rotulos_ctrlepf.h).

#include "ctrlepf.h"
#include "rotulos_ctrlepf.h"

#include "services/grades.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// The order's record (record NR_CTRLEPF when not 0, of the records not cancelled): the record's
// pages with their steps stamped only complete, its purchase order and the receipt of its return,
// and apart what its return page shows; whether it has a return (RMR) and an expense.
struct RegistroDetalhe : RegistroCtrlepf {
    bool encontrado = false;
    CodigoETexto OCF;
    QString RMR;
    bool temRetorno = false, temDespesa = false;
    // the return: its receipt protocol's issue, the XML's registration, the receipt's sending and
    // release, the return note ("number of nine digits - date") and the expense
    QString RETORNO_EMITIDO, RETORNO_XML, RETORNO_ENVIADO, RETORNO_RECEBIDO, NOTA_RETORNO, NR_DESPESA;
};
RegistroDetalhe REGISTRO_DETALHE(long long NR_OS, long long NR_CTRLEPF);

// The supplier's forecast as its detail shows it: dates as their boxes show them, the channel
// (code and name, the name empty without a code) and who entered it and when.
struct PrevisaoDetalhe {
    QString DT_INFO, FORNECEDOR_INFO, OBS_PRTF, DT_PRTF, cMinfo, MEIO_INFO, ENTRADA;
};
// The forecast NR_PRTF; nothing when it is not found.
std::optional<PrevisaoDetalhe> PREVISAO_DETALHE(long long NR_PRTF);

// --- the viewer's grids: the records found and the supplier's forecasts, each its column table
// (caption, width in twips, alignment or -1 for the grid's own) and its rows, a cell a column.

// A record the key finds (LER_REGISTROS_CTRLEPF), with its order.
struct RegistroEncontrado {
    QString NR_CTRLEPF, TIPO_CTRLEPF, CTRL_INTERNO, SERIE_PECA, NR_OS, PN_CLIENTE, NOME_PRODUTO, RAZAO_SOCIAL, NR_DF,
        RMR, STATUS_MERIDANO;
    QStringList celulas() const;
};
std::span<const services::grade::Coluna> COLUNAS_REGISTROS_DETALHE();
std::vector<RegistroEncontrado> REGISTROS_DETALHE(const ChaveRegistrosCtrlepf& chave);

// A forecast of the record (LER_PREVISOES_CTRLEPF) after its item number.
struct PrevisaoDoRegistro {
    QString ITEM, DT_INFO, FORNECEDOR_INFO, NR_PRTF, DT_PRTF, OBS_PRTF, MEIO_INFO, ENTRADA;
    QStringList celulas() const;
};
std::span<const services::grade::Coluna> COLUNAS_PREVISOES_DETALHE();
std::vector<PrevisaoDoRegistro> PREVISOES_DETALHE(long long NR_CTRLEPF);
// Whether record NR_CTRLEPF has a forecast of the supplier.
bool TEM_PREVISAO_CTRLEPF(long long NR_CTRLEPF);

}  // namespace external_repair
