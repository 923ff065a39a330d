// The search page of the internal transfer screen: the party and date panels of the receiving
// search-panel module, the sector filter, and the search, which runs the list loader of the
// department and the process.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "destino_rme.h"
#include "listas_rme.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

void DEREC_FRMPSS_RME::CMBRAZAOSOCIAL_Click()
{
    paineis->CMBRAZAOSOCIAL_Click();
}

void DEREC_FRMPSS_RME::CMBNOME_SETOR_CSTA_Click()
{
    trap("D-0141-00044", "CMBNOME_SETOR_CSTA_Click", [this] {
        if (CMBNOME_SETOR_CSTA->text().isEmpty()) return;
        // the sector of that name among the department the list offers (quality control's send to
        // the stock lists production control's)
        const bool producao = plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RME_CTRLQ &&
                              plataforma::Processo::lido(LBLPSE->text()) == PSE_CTRLQ_ENVIAR_ESTOQUE;
        const QString depto = producao ? LBLcDepto->text() : LBLcDepto_csta->text();
        LBLcSetor_csta->setText(QString::number(BUSCAR_SETOR_DO_DEPARTAMENTO(CMBNOME_SETOR_CSTA->text(), depto)));
        HABILITAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RME::LBLMSETOR_Click()
{
    trap("D-0141-00046", "LBLMSETOR_Click", [this] {
        CMBNOME_SETOR_CSTA->setTextValue(QString());
        LBLcSetor_csta->clear();
    });
}

void DEREC_FRMPSS_RME::BTPESQUISAR_Click()
{
    trap("D-0141-00045", "BTPESQUISAR_Click", [this] {
        const QString prc = LBLPRC->text();
        const QString pse = LBLPSE->text();
        // a receipt lists the transfers sent (or refused back) to it, as at its start, in every
        // department: a material list there is one whose rows the receipt can neither open nor mark
        if (LISTA_DE_TRANSFERENCIAS_RME(pse)) {
            CARREGAR_GRIDRME();
        } else if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP) {
            CARREGAR_GRIDMATERIAL();
        } else if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ) {
            if (plataforma::Processo::lido(pse) == PSE_CTRLQ_ENVIAR_LABORATORIO)
                plataforma::Codigo::lido(LBLIDtRME->text()) == IDtRME_MATERIAL_ESTOQUE ? CARREGAR_GRIDMATERIAL_CTRLQ()
                                                                                       : CARREGAR_GRIDMATERIAL();
        } else if (plataforma::Procedimento::lido(prc) == PRC_RME_LABORATORIO) {
            CARREGAR_GRIDMATERIAL();
        } else {
            CARREGAR_GRIDRME();
        }
        BTPESQUISAR->hide();
    });
}

}  // namespace receiving
