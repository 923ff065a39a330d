// The status a reversal of the external-repair screens gives the record back (the dispatch, the
// supplier's budget, the supplier's position, the customer's answer): swept over every reversal
// process the catalogue gives the workflow, dispatch and maintenance screens' procedures and every
// status docs/status.md gives an external-repair record.

#include "varredura.h"

#include "support/suporte.h"

#include "external_repair/estornos_ctrlepf.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::Desfecho;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraEstornoCtrlepf : public suporte::Teste {};

QStringList statusDoRegistro(const QString& registro)
{
    QStringList s;
    for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
        if (l.registro == registro && !s.contains(l.status)) s << l.status;
    return s;
}

TEST_F(VarreduraEstornoCtrlepf, EveryReversalGivesTheRecordBackOrIsRefused)
{
    Varredura v(QStringLiteral("the external-repair reversal's status"), {QStringLiteral("external repair")});
    // the reversals of the procedures of the workflow (form 89), dispatch (form 301) and
    // maintenance (form 304) screens
    const QStringList processos = valores(QStringLiteral(
        "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS IN (89, 301, 304) AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE"));
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of an external-repair record";
    const QStringList antes = statusDoRegistro(QStringLiteral("external repair"));
    combinar({processos, antes}, [&](const QStringList& c) {
        const external_repair::ProximoStatus p = external_repair::STATUS_DO_ESTORNO(c[0], c[1]);
        v.conferir(QStringLiteral("process %1, the record at %2").arg(c[0], c[1]), c[1].toLongLong(),
                   Desfecho{p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa});
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
