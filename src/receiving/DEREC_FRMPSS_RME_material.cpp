// The material a department sends on a new transfer: the lists the user marks it in, its copy
// into the item grid, and the destination department and sector of the send.

#include "DEREC_FRMPSS_RME.h"

#include "listas_rme.h"

#include "services/grades_itens.h"

#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// Takes one snapshot of the search fields, all as raw text: nothing is parsed or checked here, so
// an empty field goes into the filter as an empty string.
FiltroMaterialRme DEREC_FRMPSS_RME::filtroMaterial() const
{
    FiltroMaterialRme f;
    f.PRC = LBLPRC->text();
    f.PSE = LBLPSE->text();
    f.IDtRME = LBLIDtRME->text();
    f.cSetor_csta = LBLcSetor_csta->text();
    f.IDtRS = LBLIDtRS->text();
    f.IDcRS = LBLIDcRS->text();
    f.CRS = LBLCRS->text();
    f.CMZ = LBLCMZ->text();
    f.CODPROD = LBLCODPROD->text();
    f.NUMERO = TXTNUMERO->text();
    f.NR_NFE = TXTNR_NFE->text();
    f.ORDENAR = CMBORDENAR->text();
    return f;
}

// ---------------------------------------------------------------------------------------------
// The material lists

void DEREC_FRMPSS_RME::CARREGAR_GRIDMATERIAL()
{
    trap("Y-0243-00046", "CARREGAR_GRIDMATERIAL", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S"));
        // Both lists are emptied before the query, so a search that finds nothing or fails leaves
        // no earlier rows for copiarMarcados to pick from.
        transferenciasMostradas.clear();
        materialMostrado.clear();
        CONTADOR_ITENS = 0;
        const FiltroMaterialRme filtro = filtroMaterial();
        // The origin comes from the same snapshot the query gets, so both go by one process and
        // one type.
        origemMaterial = ORIGEM_MATERIAL_RME(filtro.PRC, filtro.PSE, filtro.IDtRME);
        const std::vector<LinhaMaterialRme> linhas = LISTAR_MATERIAL_RME(filtro);
        // With nothing found, the result page still opens, but without the marking button and the
        // count. BTPESQUISAR is left as it was, whereas a filled list hides it.
        if (linhas.empty()) {
            mensagem(SEM_ITENS_RME);
            BTMARCAR->hide();
            mostrarAba(TABGERAL, 7, {FRARESULTADO});
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTab(7);
            return;
        }
        CONTADOR_ITENS = escreverLinhas(*GRIDDADOS, celulasDasLinhas(linhas, LinhaMaterialRme::COLUNAS));
        // Must hold the lines in the order the grid was given them: copiarMarcados matches this
        // list against the grid's mark column.
        materialMostrado = linhas;
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        BTMARCAR->show();
        mostrarAba(TABGERAL, 7, {FRARESULTADO});
        contarMarcados();
        BTPESQUISAR->hide();
        TABGERAL->setTab(7);
    });
}

// Lists by the process alone and reads none of the search fields. It selects no page itself:
// MOSTRAR_OBJETOS shows page 7 before calling it and picks the page afterwards.
void DEREC_FRMPSS_RME::CARREGAR_GRIDMATERIAL_CTRLQ()
{
    trap("Q696038", "CARREGAR_GRIDMATERIAL", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDDADOS, QStringLiteral("AB"), QStringLiteral("RME-X"));
        transferenciasMostradas.clear();
        materialMostrado.clear();
        origemMaterial = ORIGEM_MATERIAL_CTRLQ_RME(LBLPSE->text());
        const std::vector<LinhaMaterialRme> linhas = LISTAR_MATERIAL_CTRLQ_RME(LBLPSE->text());
        if (linhas.empty()) {
            mensagem(SEM_ITENS_RME);
            BTMARCAR->hide();
            LBLITENSELECIONADOS->hide();
            return;
        }
        escreverLinhas(*GRIDDADOS, celulasDasLinhas(linhas, LinhaMaterialRme::COLUNAS));
        materialMostrado = linhas;
        GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
        BTMARCAR->show();
        contarMarcados();
    });
}

// ---------------------------------------------------------------------------------------------
// The marked material copied into the item grid

ItensCopiadosRme DEREC_FRMPSS_RME::copiarMarcados(bool unidadesDeServico)
{
    // The copy is built from the stored lines whose mark cell reads SIM, not from the text of the
    // other cells. The flag selects both the kind of copy and the layout of the item grid.
    ItensCopiadosRme copia =
        COPIAR_MATERIAL_MARCADO(services::grade::marcadas(materialMostrado, *GRIDDADOS,
                                                          services::coluna_material::MARCA, QStringLiteral("SIM")),
                                unidadesDeServico);
    Grade& g = *GRIDRELDADOS;
    services::AJUSTAR_GRADE_ITENS(g, QStringLiteral("AB"),
                                  unidadesDeServico ? QStringLiteral("RMX-S-ITEM") : QStringLiteral("RME-S-ITEM"));
    // Grid row n shows itensMostrados[n - 1], and imprimirEtiqueta counts its items the same way,
    // so list and grid must change together. Three lines give four rows: row 0 for the headings,
    // lines in 1 to 3. With nothing marked only row 0 remains.
    itensMostrados = copia.linhas;
    g.setRows(1 + static_cast<int>(itensMostrados.size()));
    // Cols() is read after the layout call above, so the cells are cut to the item layout now in
    // place.
    g.escreverLinhas(1, celulasDasLinhas(itensMostrados, g.Cols()));
    if (copia.itens > 0) g.setRow(static_cast<int>(copia.itens));
    return copia;
}

void DEREC_FRMPSS_RME::CARREGAR_GRIDRELDADOS()
{
    trap("Q696072", "CARREGAR_GRIDRELDADOS", [this] {
        // the transfer counts the quantities of what it carries
        const ItensCopiadosRme copia = copiarMarcados(false);
        // No items leaves this label blank rather than showing 0. The total below is written in
        // either case, and folhaImpressa takes it for the printed sheet.
        LBLITEMS->setText(copia.itens ? QString::number(copia.itens) : QString());
        LBLQTDEITEMS->setText(texto::textoNumero(copia.volumes));
    });
}

// The counterpart of CARREGAR_GRIDRELDADOS for service units; mostrarConfirmacao runs one or the
// other, according to the list the items came from.
void DEREC_FRMPSS_RME::CARREGAR_GRIDSERVICO_SELECIONADO()
{
    trap("Q696072", "CARREGAR_GRIDSERVICO_SELECIONADO", [this] {
        const ItensCopiadosRme copia = copiarMarcados(true);
        LBLITEMS->setText(copia.itens ? QString::number(copia.itens) : QString());
        LBLQTDEITEMS->setText(texto::textoNumero(copia.volumes));
    });
}

// ---------------------------------------------------------------------------------------------
// The destination department and sector

void DEREC_FRMPSS_RME::CMBNOME_DEPTO_Click()
{
    trap("D-0144-00040", "CMBNOME_DEPTO_Click", [this] {
        // An emptied choice changes nothing: the department code and the route shown before stay.
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
        // Overwrites just the parts of the route that the process defines; aplicarRota leaves the
        // other labels as they are.
        aplicarRota(ROTA_DO_PROCESSO_RME(LBLPRC->text(), LBLPSE->text()));
    });
}

// Relies on LBLcDepto, so the department has to be chosen before the sector.
void DEREC_FRMPSS_RME::CMBNOME_SETOR_Click()
{
    trap("D-0144-00040", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->text().isEmpty()) return;
        // the sector of that name among the chosen department's
        LBLcSetor->setText(QString::number(BUSCAR_SETOR_DO_DEPARTAMENTO(CMBNOME_SETOR->text(), LBLcDepto->text())));
        // Comes after the lookup, so an error there leaves the button as it was.
        BTLIBERAR->show();
    });
}

}  // namespace receiving
