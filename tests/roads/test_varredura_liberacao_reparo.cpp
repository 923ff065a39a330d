// The laboratory's release of a unit back from an outside repair (the receipt protocol's release
// of a sending of type 3): the unit goes on by the repair position of its live external-repair
// record. Swept over every repair position the installation's catalogue holds, a record with no
// position, and every status docs/status.md gives an external-repair record (the unit's position
// stands at the record's last status when it comes back).

#include "varredura.h"

#include "support/suporte.h"

#include "receiving/codigos.h"
#include "receiving/status_rmr.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::Desfecho;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraLiberacaoReparo : public suporte::Teste {};

QStringList statusDoRegistro(const QString& registro)
{
    QStringList s;
    for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
        if (l.registro == registro && !s.contains(l.status)) s << l.status;
    return s;
}

TEST_F(VarreduraLiberacaoReparo, EveryRepairPositionGoesOnOrIsRefused)
{
    Varredura v(QStringLiteral("the laboratory's release by repair position"), {QStringLiteral("service order")});
    QStringList posicoes = valores(QStringLiteral("SELECT sREP FROM os_ctrlepf_ztrposreparo ORDER BY sREP"));
    ASSERT_FALSE(posicoes.isEmpty()) << "the installation has no repair positions";
    posicoes << QString();  // the supplier gave the record no position
    const QStringList antes = statusDoRegistro(QStringLiteral("external repair"));
    ASSERT_FALSE(antes.isEmpty());
    combinar({posicoes, antes}, [&](const QStringList& c) {
        const auto srep = c[0].isEmpty() ? std::nullopt : std::optional<long long>(c[0].toLongLong());
        const receiving::StatusPorPosicao d = receiving::STATUS_POR_POSICAO_REPARO(88321, srep);
        v.conferir(QStringLiteral("repair position %1, the unit at %2").arg(c[0].isEmpty() ? "none" : c[0], c[1]),
                   c[1].toLongLong(), Desfecho{d.status, d.recusa});
        // the release's own rule goes the same way
        receiving::EstadoStatusRmr e;
        e.PRC = receiving::PRC_RMR_LIBERAR_LABORATORIO.texto();
        e.PROCESSO = QStringLiteral("AT.ESPECIFICO");
        e.PSE = receiving::PSE_RMR_LIBERAR_LABORATORIO.texto();
        e.IDtRMR = QStringLiteral("3");
        e.SIT_LDP = QStringLiteral("1");
        e.SREP_CTRLEPF = srep.value_or(0);
        EXPECT_EQ(receiving::PROXIMO_STATUS_RMR(e), d.status) << c.join(' ').toStdString();
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
