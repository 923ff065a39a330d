// The supervisor's budget (KORVANTE_FRMORCA_SUPERVISORTEC, process 638): its conclusion swept over
// every service account of the catalogue and every account its rule names, at every status of the
// installation its step gate admits (a unit of each typed by its number). The conclusion gives the
// unit a status with its row and a way on in docs/status.md, or is refused with a message that
// says where the unit goes, and nothing is written.

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "varredura.h"

#include "service/budget/orcamento_supervisor.h"
#include "services/portao_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::comparados;
using estradas::varredura::Desfecho;
using estradas::varredura::Entrada;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraOrcamentoSupervisor : public estradas::varredura::SobreODemo {
protected:
    // The statuses of the installation at which the budget's step gate lets the supervisor load a
    // unit.
    QStringList admitidos()
    {
        QStringList r;
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        for (const QString& sps :
             valores(QStringLiteral("SELECT SPS FROM ztr_status WHERE SIT_REG = 'E' AND SPS < 600 ORDER BY SPS"))) {
            const long long os = 996000 + sps.toLongLong();
            suporte::executar(QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, DM, SIT_ITEM, "
                                             "SIT_REG) VALUES (?, 996000, 88010, ?, 19, 'N', 'OK', 'E')"),
                              {os, QStringLiteral("P%1").arg(os)});
            suporte::executar(
                QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 996000, ?, 'E')"),
                {os, sps.toLongLong()});
            G_VER.clear();
            QString numero = QString::number(os);
            if (services::VALIDAR_OS_PROCESSO(638, QStringLiteral("OS"), numero) == os) r << sps;
        }
        plataforma::ui::definirProvedorMensagens(&mensagens);
        return r;
    }
};

TEST_F(VarreduraOrcamentoSupervisor, EveryConclusionGoesOnOrIsRefused)
{
    const QStringList status = admitidos();
    ASSERT_FALSE(status.isEmpty()) << "the budget's gate admits no status of the installation";
    // the catalogue's accounts and those the rule names
    QStringList contas = valores(QStringLiteral("SELECT CCSP FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY CCSP"));
    const auto regra = [](const Entrada& x) {
        service::PROXIMO_STATUS_SUPERVISOR(x.count(QStringLiteral("CCSP")) ? x.at(QStringLiteral("CCSP")) : QString());
    };
    for (const QString& c : comparados(regra, explorar(regra), QStringLiteral("CCSP")) + QStringList{QString()})
        if (!contas.contains(c)) contas << c;

    Varredura v(QStringLiteral("the supervisor's budget"), {QStringLiteral("service order")});
    for (const QString& conta : contas)
        for (const QString& sps : status) {
            const auto proximo = service::PROXIMO_STATUS_SUPERVISOR(conta);
            const auto recusa = service::RECUSA_CONCLUSAO_SUPERVISOR(conta, sps);
            v.conferir(QStringLiteral("account \"%1\", status %2").arg(conta, sps), sps.toLongLong(),
                       Desfecho{proximo, recusa.value_or(QString())});
        }
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
