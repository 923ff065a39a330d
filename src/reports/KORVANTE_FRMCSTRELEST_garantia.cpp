// The report centre's service-warranty report: the grid's layout and its search.

#include "KORVANTE_FRMCSTRELEST.h"

#include "reports/warranty/garantia.h"

#include "services/grades.h"

#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDGARANTIA_SERVICO()
{
    trap("K-0226-00099", "AJUSTAR_GRIDGARANTIA_SERVICO", [this] {
        estado.QTDE_ITENS_SELECIONADOS = 0;
        LBLITENSELECIONADOS->hide();
        BTIMPRIMIR->hide();
        ajustarGrade(COLUNAS_GARANTIA());
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDGARANTIA_SERVICO()
{
    trap("K-0226-00069", "CARREGAR_GRIDGARANTIA_SERVICO", [this] {
        estado.CONT_ITEM = 0;
        AJUSTAR_GRIDGARANTIA_SERVICO();
        FiltroGarantia f;
        f.cREL = LBLcREL->text();
        // the customer invoice among them: the filter the grouping key and the printed invoice
        // line read
        lerParteData(f);
        f.CODPROD = painel.LBLCODPROD->text();
        f.NR_OCC = LBLNR_OCC->text();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.ordem = CMBORDENAR->text();
        mostrarLinhas(services::grade::celulasDasLinhas(CARREGAR_GARANTIA_SERVICO(f, regras::hoje())), [this] { AJUSTAR_GRIDGARANTIA_SERVICO(); });
    });
}

}  // namespace reports
