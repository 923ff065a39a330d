#pragma once
// What every road starts from: the demo installation, the error report installed and every
// screen the program registers, as the program has them once the user is in the main window;
// and the steps several roads take through the same screens.

#include "support/suporte.h"

#include "telas_programa.h"

#include "billing/conclusao_rmx.h"
#include "core/relatorio_erro.h"

#include <QString>

namespace receiving {
class DEREC_FRMPSS_RMR;
}
namespace service {
class KORVANTE_FRMTECNICO;
}

namespace estradas {

class Estrada : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        core::INSTALAR_RELATORIO_ERROS();
        for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();
    }

    // The shipment billing's conclusion names the protocol and the pre-note it is about to write.
    void esperarRmxConcluido()
    {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(suporte::proximaChave(QStringLiteral("derec_rmx")),
                                                     suporte::proximaChave(QStringLiteral("fiscal_arqlf"))));
    }

    // The demo user in the main window (branch 1), and no sending of the demo held back for its
    // age: where a unit received today starts its road.
    static void entrarComoDemo();

    // A unit's position status.
    static long long posicao(long long os);
    // The receipt protocol's sending (its laboratory release is typed by this number).
    static long long envioDoProtocolo(long long rmr);

    // The receipt protocol screen from the main window, on a process and a typed number.
    static receiving::DEREC_FRMPSS_RMR& rmr(const QString& processo, long long numero);
    // The technician's bench from the main window, on a unit's internal control number.
    static service::KORVANTE_FRMTECNICO& bancada(const QString& ctrl);

    // RMR: the receiving desk sends a received protocol to the laboratory (its sending at 200).
    void enviarAoLaboratorio(long long rmr);
    // RMR: the laboratory releases the protocol's sending to the bench (999, the unit's ledger
    // row at 505).
    void liberarParaBancada(long long rmr, long long os);
    // Bench: the technician starts the repair of the unit.
    void iniciarReparo(const QString& ctrl);
    // Parts request, from the bench's launcher panel: a new request, the part searched by name,
    // the quantity typed and confirmed, saved and concluded (the conclusion names the number it
    // is stored under); answers that number.
    long long pedirPeca(const QString& nome, const QString& qtde);
    // Bench: the technician finishes the repair of the unit (a capacitor changed), saved.
    void finalizarReparo(const QString& ctrl);
    // Withdrawal: the unit's bench, "Retirar", "STP", the request's item of that part found by a
    // name typed, the quantity, then "Encerrar Pedido".
    void retirarDoPedido(const QString& ctrl, long long stp, const QString& nome, const QString& qtde);
};

}  // namespace estradas
