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

bool KORVANTE_FRMTECNICO::finalizacaoSemStatus()
{
    if (acao() != QLatin1String("FINALIZAR")) return false;
    bool semStatus = false;
    trap("K-0088-00008", "ATUALIZAR_STATUS_MERIDANO", [&] { semStatus = !decisaoDeStatus().SPS_NEW; });
    if (!semStatus) return false;
    mensagem(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> %1-%2 ,SERVIÇO "
                            ">> %3 ,COM A SITUAÇÃO >> %4 NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,POR "
                            "FAVOR INFORME AO SEU SUPERVISOR TECNICO")
                 .arg(LBLCCSP->text(), LBLNOMECCSP->text(), LBLCS->text(), CMBSITUACAO->text()),
             EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    SetFocus(CMBSITUACAO);
    return true;
}

}  // namespace service
