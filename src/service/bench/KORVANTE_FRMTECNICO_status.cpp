// The technician bench's next-status rule on its labels: the decision table of bancada_status
// with the installation's quality-control switch read when the table asks for it.

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_status.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"

using namespace plataforma::ui;

namespace service {

DecisaoStatusBancada KORVANTE_FRMTECNICO::decisaoDeStatus()
{
    EntradaStatusBancada e;
    e.PROCESSO = LBLPROCESSO->text();
    e.CS = LBLCS->text();
    e.CCSP = LBLCCSP->text();
    e.SPS = LBLSPS->text();
    e.STS = LBLSTS->text();
    e.SPR = LBLSPR->text();
    e.SIT_ITEM = LBLSITITEM->text();
    e.SITUACAO = CMBSITUACAO->text();
    e.STP_VISIVEL = visivel(QStringLiteral("BTSTP"));
    e.NOME_CCSP = LBLNOMECCSP->text();
    // the finishing page lists the account's situations: none there, none to choose
    e.SEM_SITUACOES = e.PROCESSO == QLatin1String("FINALIZAR") && CMBSITUACAO->ListCount() == 0;
    if (LER_CTRLQ(e))
        G_CTRLQ = core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("CTRLQ"),
                                                  core::SESSAO().crss());
    e.CTRLQ = G_CTRLQ;
    return service::ATUALIZAR_STATUS_MERIDANO(e);
}

void KORVANTE_FRMTECNICO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0088-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const DecisaoStatusBancada d = decisaoDeStatus();
        if (d.SPS_NEW) LBLSPS_NEW->setText(QString::number(*d.SPS_NEW));
        if (d.SITOS) LBLSITOS->setText(QString::number(*d.SITOS));
        if (d.SPROD) LBLSPROD->setText(QString::number(*d.SPROD));
    });
}

bool KORVANTE_FRMTECNICO::passoRecusado()
{
    QString recusa;
    trap("K-0088-00008", "ATUALIZAR_STATUS_MERIDANO", [&] { recusa = decisaoDeStatus().RECUSA; });
    if (recusa.isEmpty()) return false;
    mensagem(recusa, EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    // the way the refusal names
    BTSUPORTE->setVisible(true);
    return true;
}

}  // namespace service
