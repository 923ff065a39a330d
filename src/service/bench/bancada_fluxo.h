#pragma once
// The technician's work list on the bench's start page: the service orders whose workflow row
// waits for the bench (process 175) and was last moved by the user.

#include "services/grade_fluxo_trabalho.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace service {

// The list's layout: 10 columns, "NR OS" … "STATUS DO PROCESSO MERIDANO", the caption row only.
using services::AJUSTAR_GRADE_FLUXO_TRABALHO;

// One line of the list: the order, its product, customer part number, internal control number
// and serial, the user's name, the comment, the customer of the order's entry document, that
// document's received NF-e ("000001234-05/03/2024", empty unless both number and date are known)
// and the status text.
struct LinhaFluxoTrabalho {
    QString NR_OS, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, NOME, COMENTARIO, RAZAO_SOCIAL, NOTA, STATUS;
    QStringList celulas() const;
};

// The user's live workflow rows of process 175 that name a service order (CTRL "OS": another
// document's row is no order to open), one line per customer part number of the product and per
// entry document of the receipt.
std::vector<LinhaFluxoTrabalho> LER_FLUXO_TRABALHO(long long CUS);

}  // namespace service
