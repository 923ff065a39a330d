// The technician bench's next-status rule on its state: the decision table of bancada_status in
// the step's word, with the installation's quality-control switch read when the table asks for it.

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_status.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"

using namespace plataforma::ui;

namespace service {

DecisaoStatusBancada KORVANTE_FRMTECNICO::decisaoDeStatus(const QString& palavra)
{
    EscolhasStatusBancada escolhas;
    escolhas.SITUACAO = CMBSITUACAO->text();
    escolhas.SEM_SITUACOES_LISTADAS = CMBSITUACAO->ListCount() == 0;
    escolhas.STP_VISIVEL = visivel(QStringLiteral("BTSTP"));
    EntradaStatusBancada e = ENTRADA_DE_STATUS(estado_, palavra, escolhas);
    if (LER_CTRLQ(e))
        G_CTRLQ = core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("CTRLQ"),
                                                  core::SESSAO().crss());
    e.CTRLQ = G_CTRLQ;
    return service::ATUALIZAR_STATUS_MERIDANO(e);
}

void KORVANTE_FRMTECNICO::ATUALIZAR_STATUS_MERIDANO(const QString& palavra)
{
    trap("K-0088-00008", "ATUALIZAR_STATUS_MERIDANO", [this, &palavra] {
        TOMAR_DECISAO(estado_, decisaoDeStatus(palavra));
        mostrarEstado();
    });
}

bool KORVANTE_FRMTECNICO::passoRecusado(const QString& palavra)
{
    QString recusa;
    trap("K-0088-00008", "ATUALIZAR_STATUS_MERIDANO", [&] { recusa = decisaoDeStatus(palavra).RECUSA; });
    if (recusa.isEmpty()) return false;
    mensagem(recusa, EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    // the way the refusal names
    BTSUPORTE->setVisible(true);
    return true;
}

}  // namespace service
