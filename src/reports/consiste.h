#pragma once
// The report centre's request check: before a search, what the chosen report needs must be
// filled in. The checks are chosen by the process (and, for some, the report option, the report
// code and the mode), in the table's order; the first that fails decides. The cost parameters of
// the average repair cost report are read from the installation's configuration.

#include <QString>

#include <optional>

namespace reports {

// What the check reads of the screen.
struct PedidoRelatorio {
    QString PRC, PSE, cREL, OPCAO;      // mode, process, report code, report option
    QString CRS;                        // the chosen party's code ("" none)
    QString tipoData;                   // the date kind chosen in CMBDATA ("" none)
    QString data, dataInicio, dataFim;  // MSKDATA, MSKDATAINICIO, MSKDATAFIM as shown
    QString partnumber;                 // the chosen product's code (LBLCODIGO)
    QString pecaDigitada;               // the part code typed (TXTCODPECA)
    QString tecnico, codigoTecnico;     // CMBTECNICO's text and LBLCF_TEC
};

// Where the refusal sends the focus.
enum class FocoRecusa { Nenhum, Partnumber, Peca, Tecnico };

// How a refusal is told: a plain message; the shared required-field warning (of a control, the
// date kind) or the shared required-list warning (the technician list and its code) naming the
// field.
enum class FormaRecusa { Mensagem, AvisoCampo, AvisoLista };

struct RecusaRelatorio {
    FormaRecusa forma = FormaRecusa::Mensagem;
    QString texto;  // the message, or the field's name of a warning
    FocoRecusa foco = FocoRecusa::Nenhum;
    bool operator==(const RecusaRelatorio&) const = default;
};

// The check of the report table (nothing: the request may run, the date filter's own check next).
// The cost parameters of process 7251 are read with CONSISTE_CUSTO.
std::optional<RecusaRelatorio> CONSISTE_RELATORIO(const PedidoRelatorio& p);

// The cost parameters of the average repair cost report (process 7251): the product's technical
// hours (OS_PRODUTO by its part number), the value of a technical hour and the standard service
// profit (the first row of CONFMRD_REVKORVANTE), the company's fiscal cost index of services (the
// first row of CONFMRD_FISCAL). Answers the message of the first parameter missing, or nothing.
std::optional<QString> CONSISTE_CUSTO(const QString& partnumber);

}  // namespace reports
