#pragma once
// What the external-repair viewer shows of a service order, of its record with the return and of a
// supplier's forecast: the text of each control by its name, in the order the viewer writes them.

#include "ctrlepf.h"
#include "rotulos_ctrlepf.h"

#include "platform/db.h"
#include "services/grades.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// The unit of service order NR_OS as the viewer shows it (order, customer, product, situations,
// head office and charge, sector, entry date, time and note date, LBLDIAS); nothing when the order
// is not found.
std::optional<RotulosCtrlepf> ROTULOS_OS_DETALHE(long long NR_OS);

// The order's record (record NR_CTRLEPF when not 0, of the records not cancelled): its tabs, and
// apart what its return page shows; whether it has a return (RMR) and an expense.
struct RegistroDetalhe {
    bool encontrado = false;
    RotulosCtrlepf registro, retorno;
    bool temRetorno = false, temDespesa = false;
};
RegistroDetalhe REGISTRO_DETALHE(long long NR_OS, long long NR_CTRLEPF);

// The supplier's forecast NR_PRTF; nothing when it is not found.
std::optional<RotulosCtrlepf> ROTULOS_PREVISAO_DETALHE(long long NR_PRTF);
// Who entered a forecast and when.
QString ENTRADA_PREVISAO(const plataforma::db::Recordset& rs);

// --- the viewer's grids: the records found, the units of the record's dispatch, the supplier's
// forecasts. Each grid is its column table (caption, width in twips, alignment or -1 for the
// grid's own, the column read) and its rows, a cell a column, as the grid shows them.

struct ColunaDetalhe {
    const char* titulo;
    int largura;
    int alinhamento;
    const char* coluna;                                            // of the row read; none: the item number
    QString (*valor)(const plataforma::db::Recordset&) = nullptr;  // instead of a column
};
std::span<const ColunaDetalhe> COLUNAS_REGISTROS_DETALHE();
std::span<const services::grade::Coluna> COLUNAS_ENVIO_VISOR();
std::span<const ColunaDetalhe> COLUNAS_PREVISOES_DETALHE();
// The column of the order in the records' grid.
inline constexpr int COLUNA_OS_DETALHE = 4;

// The records found by the key (LER_REGISTROS_CTRLEPF).
std::vector<QStringList> LINHAS_REGISTROS_DETALHE(const ChaveRegistrosCtrlepf& chave);
// The units of dispatch NR_ENVIO (LINHAS_ENVIO_DETALHE), each after its item number.
std::vector<QStringList> LINHAS_ENVIO_VISOR(long long NR_ENVIO);
// The supplier's forecasts of record NR_CTRLEPF (LER_PREVISOES_CTRLEPF).
std::vector<QStringList> LINHAS_PREVISOES_DETALHE(long long NR_CTRLEPF);
// Whether record NR_CTRLEPF has a forecast of the supplier.
bool TEM_PREVISAO_CTRLEPF(long long NR_CTRLEPF);

}  // namespace external_repair
