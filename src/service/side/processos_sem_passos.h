#pragma once
// The processes the service-call hub and the commercial management list without a step of theirs
// in this program: what the help line says once one is chosen (the choice reloads the list, as
// every choice there does), so that the choice is not met by silence.

#include <QString>

namespace service {

// The launcher a process was chosen on, which says where the user goes on from it.
enum class LancadorSemPassos {
    CHAMADO,          // the hub's first identity: its call lookup is the button "Cstar Chamado"
    DETALHE_CHAMADO,  // the hub's detail identity: only Sair and AJUDA are left
    GESTAO_COMERCIAL  // the commercial management: the customer's pending fiscal items are the
                      // receiving reports' (SUPERVISOR › Gerenciador › Relatorios Derec)
};

inline QString AJUDA_PROCESSO_SEM_PASSOS(const QString& PROCESSO, LancadorSemPassos onde)
{
    QString adiante;
    switch (onde) {
        case LancadorSemPassos::CHAMADO:
            adiante = QStringLiteral("PARA CONSULTAR TECLE Cstar Chamado");
            break;
        case LancadorSemPassos::DETALHE_CHAMADO:
            adiante = QStringLiteral("TECLE Sair PARA VOLTAR");
            break;
        case LancadorSemPassos::GESTAO_COMERCIAL:
            adiante = PROCESSO == QLatin1String("GCS01-PENDENCIA FISCAL")
                          ? QStringLiteral("CONSULTE EM SUPERVISOR › Gerenciador › Relatorios Derec")
                          : QStringLiteral("TECLE Sair PARA VOLTAR");
            break;
    }
    return PROCESSO + QStringLiteral(" NÃO TEM PASSOS NESTE PROGRAMA - ") + adiante;
}

}  // namespace service
