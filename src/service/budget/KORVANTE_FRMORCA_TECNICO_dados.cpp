// The budget bench's load of an order: every control the load owns takes the order's value (or
// its empty form), the item situation its colour, the off-table marks and the budget, the days
// since the entry; then the stage strip, the budget's parts and, at 230, the history and time
// sheet.

#include "KORVANTE_FRMORCA_TECNICO.h"

#include "service/comum/carga_controles.h"
#include "service/codigos.h"
#include "service/parts/grades_pecas.h"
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
        OsOrcamento os;
        // An empty order label or an order that cannot be read ends the load here, before any
        // field of this screen is touched. On success lerOrdem has already filled the labels
        // shared by the budget screens, among them LBLSPS, which the status tests below depend on.
        if (!lerOrdem(os)) return;
        carga::encher(os, {
                              {&OsOrcamento::DEFEITO_TECNICO, TXTDEFEITO},
                              {&OsOrcamento::DETALHE_TECNICO, TXTDETALHE_TECNICO},
                              {&OsOrcamento::DESCRICAO_SERVICO, TXTDESCRICAO_SERVTEC},
                          });
        carga::encherCodigoETexto(os.SIT_ORCA, LBLSIT_ORCA, os.SITUACAO_ORCA, LBLSITUACAO_ORCA);

        // the technician's budget: position, hours and divergence
        if (!os.pOTec) {
            // Without a position code both the label and the list are emptied, even if the record
            // carries a position text, so code and text stay a pair and the former order's
            // position does not linger.
            LBLpOTec->clear();
            CMBPOSICAO_ORCA->setTextValue(QString());
        } else {
            LBLpOTec->setText(*os.pOTec);
            CMBPOSICAO_ORCA->setTextValue(os.POSICAO_ORCA.value_or(QString()));
        }
        // The mask is reset before the test, so an order with no planned hour shows a blank field,
        // which CONSISTE recognises as not informed, and not the hour of the order before it.
        MSKHRT->setMaskValue(MSKHRT->Mask());
        if (os.HR_TPRV) MSKHRT->setTextValue(*os.HR_TPRV);
        if (os.DIVERGE) OPTDIV->setValue(true);
        else OPTOK->setValue(true);
        TXTDIVERGENCIA->setVisible(OPTDIV->Value());
        // The note must be loaded after the option is set: mostrarDivergencia, which runs on the
        // option's click, clears the box and would wipe a text placed earlier.
        TXTDIVERGENCIA->setText(os.OBS_Diverge);

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        CARREGAR_GRIDPEDIDO();
        // The status comes from the label lerOrdem has just filled, so this choice is made for the
        // new order and not for the previous one.
        if (plataforma::Status::lido(LBLSPS->text()) == SPS_REPARO_ORCAMENTO) {
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();
        } else {
            // another order's history never stands under this one: laid out empty
            AJUSTAR_GRIDRELSERVICO();
            AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();
        }
    });
}

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_STATUS()
{
    trap("K-0544-00037", "MOSTRAR_STATUS", [this] { mostrarFaixa(); });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0544-00032", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO); });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDPEDIDO()
{
    // The parts are looked up by the number in LBLOS; numero gives 0 when the label holds no
    // integer.
    trap("K-0544-00031", "CARREGAR_GRIDPEDIDO", [this] { CARREGAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO, numero(LBLOS)); });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDRELSERVICO()
{
    trap("K-0544-00052", "AJUSTAR_GRIDRELSERVIÇO", [this] {
        services::AJUSTAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, services::FormaGradeOs::ORCAMENTO);
    });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0544-00053", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE", [this] {
        // The layout travels as a callback to the same AJUSTAR method that MOSTRAR_DADOS calls for
        // other statuses, so a change of columns is made in one place for the filled and the empty
        // grid.
        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, numero(LBLOS), services::FormaGradeOs::ORCAMENTO,
                                              [this] { AJUSTAR_GRIDRELSERVICO(); });
    });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0544-00054", "AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        services::AJUSTAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, services::FormaGradeOs::ORCAMENTO);
    });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0544-00055", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        // Same arrangement as the history grid: the time sheet's layout stays in its own AJUSTAR
        // method, and both calls must name the same ORCAMENTO form.
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, numero(LBLOS), services::FormaGradeOs::ORCAMENTO,
                                               [this] { AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA(); });
    });
}

}  // namespace service
