#pragma once
// The registry of service products: the list of the live service products with their
// classification, department and customer part numbers, filtered by the inquiry's codes and
// date, and its printed report.

#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// What the registry list is filtered and ordered by. A code left empty sets no condition.
struct FiltroRegistro {
    QString dataFiltro;   // "Data Cadastro" (registration date) or "Data Atualiz" (update date)
    QString tipoData;     // "DIA/MES/ANO", "MES/ANO", "ANO", "DIA", "DIA/ANO", "DIA/MES", "PERIODO"
    QString data;         // the masked date box as shown ("03/2021", "__/____" when empty)
    QString inicio, fim;  // the period's boxes ("dd/mm/yyyy")
    std::optional<long long> cFABR, cMAR, EQP, CLPROD, cMODE, cPARTN, cDepto, cSetor;
    QString ordem;  // "Produto", "Codigo", "PN Cliente", "Data de Atualização", "Data de Cadastro"
};

// A product of the registry as the result grid shows it, keyed by its product (CODPROD).
struct ProdutoRegistro {
    QString CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE, NOME_EQP, CLASSE_PRODUTO, FABRICANTE, MARCA, DM, NOME_DEPTO,
        NOME_SETOR, NCM;
    // the grid's twelve cells, in that order
    QStringList celulas() const;
};
// The registry's products (see LISTAR_REGISTRO_SERVICO), in the list's order.
std::vector<ProdutoRegistro> LINHAS_REGISTRO_SERVICO(const FiltroRegistro& filtro);

// The order words of the report's title: "+PRODUTO", "+SETOR", "+STATUS" for what was chosen,
// "GERAL" when nothing was.
QString ORDEM_RELATORIO(bool produto, bool setor, bool status);

// What the printed registry report shows: the texts of the screen and the products the grid lists.
struct FolhaRegistro {
    QString empresa;
    QString relatorio;  // the report chosen (its name)
    QString tipoData, dataFiltro, data, inicio, fim;
    QString processo;     // the process chosen
    QString variante;     // "PADRÃO" / "SAIDA"
    QString ordem;        // ORDEM_RELATORIO
    QString ordenadoPor;  // the order chosen
    QString contagem;     // "Foram selecionados >> N Items"
    std::vector<ProdutoRegistro> linhas;
};

// One copy of the landscape registry report on the current printer: page counter from 1, the
// company header and title block on the first page, 56 rows there and 72 on each further page,
// each page closed by the footer "0051-RDPDFISCALRSNF". A product without a code (CODIGO) takes its
// item number and line and prints nothing.
void RELATORIO_PDCIAFISCALSAIDA_RSNF(const FolhaRegistro& folha);

}  // namespace registers
