#pragma once
// The report catalogue of the report centre: for the report in hand (mode, process, report code,
// report option) what the screen shows before a search - the report's description, the date
// columns offered to the date filter, the orderings, the grid and print layouts with their
// defaults, the period frame, the help line, the layout profile of the pending lists. The
// analytic settings apply every time a report is entered; the synthetic ones when the user
// chooses the summed report. Pure data: the screen writes its controls from what these answer.

#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// A list filled afresh (its entries in order) and the text shown afterwards.
struct ListaCatalogo {
    QStringList itens;
    QString texto;
    bool operator==(const ListaCatalogo&) const = default;
};

// The date columns of the date filter: the list and the column shown, then whether the column
// list is locked (false: open; nothing: its enabled state unchanged).
struct DatasCatalogo {
    QStringList colunas;
    QString texto;
    std::optional<bool> travado;
    bool operator==(const DatasCatalogo&) const = default;
};

// What the analytic settings write; an unset member leaves its control as it was.
struct Catalogo {
    std::optional<bool> molduraDatas;                       // FRADATAS shown (true) or hidden (false)
    std::optional<QString> ajuda;                           // LBLAJUDA shown with this text
    bool informacao = false;                                // FRAINFORMACAO shown
    std::optional<QString> descricao;                       // LBLMSG_INFORMACAO
    std::optional<DatasCatalogo> datas;                     // CMBFILTRO
    std::optional<ListaCatalogo> ordenar, grid, relatorio;  // CMBORDENAR, CMBGRID, CMBRELATORIO
    std::optional<QString> perfil;                          // LBLPERFIL
    std::optional<QString> cREL;                            // LBLcREL set by the settings (the service consultation)
    bool buscaPnCliente = false;                            // the product search switched to the customer part number
};

// The first matching row of the analytic catalogue; a key without a row answers an empty Catalogo.
Catalogo CATALOGO_ANALITICO(const QString& prc, const QString& pse, const QString& crel, const QString& opcao);

// What the synthetic settings write, keyed by the process alone (7250 and 7252; any other process
// answers `aplicado` false: only the common steps run).
struct CatalogoSintetico {
    bool aplicado = false;
    ListaCatalogo grid;
    // CMBFILTRO emptied, then these columns and this text (an empty list: left empty)
    ListaCatalogo datas;
    // CMBRELATORIO emptied and filled; its text set when `relatorioTexto`
    QStringList relatorio;
    std::optional<QString> relatorioTexto;
    // CMBORDENAR emptied and filled, its text set when `ordenarTexto`; or the ordering hidden
    QStringList ordenar;
    std::optional<QString> ordenarTexto;
    bool ocultarOrdenar = false;
    // CHKAGRP_NFFAT, CHKAGRP_NFS, CHKAGRP_SITITEM and CHKAGRP_STATUS hidden; tab 8 in front
};
CatalogoSintetico CATALOGO_SINTETICO(const QString& pse, const QString& crel);

}  // namespace reports
