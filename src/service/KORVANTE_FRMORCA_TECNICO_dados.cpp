// The budget bench's load of an order: every control the load owns takes the order's value (or
// its empty form), the item situation its colour, the off-table marks and the budget, the days
// since the entry; then the stage strip, the budget's parts and, at 230, the history and time
// sheet.

#include "KORVANTE_FRMORCA_TECNICO.h"

#include "carga_controles.h"
#include "grades_pecas.h"
#include "orcamento_tecnico.h"

#include "platform/globais.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_DADOS()
{
    trap("K-0544-00027", "MOSTRAR_DADOS", [this] {
        db::Recordset rs;
        if (!lerOrdem(rs)) return;
        carga::encher(rs, {
                              {"DEFEITO_TECNICO", TXTDEFEITO},
                              {"DETALHE_TECNICO", TXTDETALHE_TECNICO},
                              {"DESCRICAO_SERVICO", TXTDESCRICAO_SERVTEC},
                          });
        carga::encherCodigoETexto(rs, "SIT_ORCA", LBLSIT_ORCA, "SITUACAO_ORCA", LBLSITUACAO_ORCA);

        // the technician's budget: position, hours and divergence
        if (rs["pOTec"].ehNulo()) {
            LBLpOTec->clear();
            CMBPOSICAO_ORCA->setTextValue(QString());
        } else {
            LBLpOTec->setText(rs["pOTec"].texto());
            CMBPOSICAO_ORCA->setTextValue(rs["POSICAO_ORCA"].texto());
        }
        MSKHRT->setMaskValue(MSKHRT->Mask());
        if (!rs["HR_TPRV"].ehNulo()) MSKHRT->setTextValue(rs["HR_TPRV"].texto());
        if (rs["Diverge"].texto() == QLatin1String("S")) OPTDIV->setValue(true);
        else OPTOK->setValue(true);
        TXTDIVERGENCIA->setVisible(OPTDIV->Value());
        TXTDIVERGENCIA->setText(rs["OBS_Diverge"].texto());

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        CARREGAR_GRIDPEDIDO();
        if (LBLSPS->text() == QLatin1String("230")) {
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();
        } else {
            // another order's history never stands under this one
            GRIDRELSERVICO->setRows(1);
            GRIDFICHATEC->setRows(1);
        }
    });
}

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_STATUS()
{
    trap("K-0544-00037", "MOSTRAR_STATUS", [this] {
        mostrarFaixa();
    });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0544-00032", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO); });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDPEDIDO()
{
    trap("K-0544-00031", "CARREGAR_GRIDPEDIDO",
         [this] { CARREGAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO, numero(LBLOS)); });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0544-00053", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE", [this] {
        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, numero(LBLOS), services::FormaGradeOs::ORCAMENTO);
    });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0544-00055", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, numero(LBLOS), services::FormaGradeOs::ORCAMENTO);
    });
}

}  // namespace service
