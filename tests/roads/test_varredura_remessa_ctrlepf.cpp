// The remittance's next statuses (CTRLEPROD_FRMCTRLEPF_REMESSA): its conclusion gives the new
// shipment protocol its status and the dispatched records theirs (from 382), its reversal gives the
// records back (from 383). Swept over every process of the remittance screen's procedures.

#include "varredura.h"

#include "support/suporte.h"

#include "external_repair/codigos.h"
#include "external_repair/remessa_ctrlepf.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::comparados;
using estradas::varredura::Desfecho;
using estradas::varredura::Entrada;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraRemessaCtrlepf : public suporte::Teste {};

// An empty SPS becomes nullopt, so a refusal or a step that sets no status is kept apart from a
// real number. Text such as "383" becomes 383; toLongLong answers 0 for text that is not a number,
// so that would reach the sweep as status 0, not as none.
Desfecho desfecho(const external_repair::ProximoStatus& p)
{
    return {p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa};
}

TEST_F(VarreduraRemessaCtrlepf, EveryStepOfTheRemittanceGoesOnOrIsRefused)
{
    using external_repair::SPS_ENVIADO;
    // Two sweeps, because one conclusion moves two kinds of record: the protocol's outcome is
    // judged as a shipment protocol's, the dispatched records' as an external repair's.
    Varredura protocolo(QStringLiteral("the remittance's protocol status"), {QStringLiteral("shipment protocol")});
    Varredura registros(QStringLiteral("the remittance's records status"), {QStringLiteral("external repair")});
    const QStringList processos = valores(
        QStringLiteral("SELECT PSE FROM meridano_doc_pse_processo WHERE PRC IN (30103, 30196) AND SIT_REG = 'E' "
                       "ORDER BY PSE"));
    // ASSERT stops the test here: with an empty list the loop below would check nothing.
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers the remittance no process";
    for (const QString& pse : processos) {
        // The protocol is new at its conclusion, so it has no status to come from: nullopt stands
        // in the place where the records' cases give theirs.
        protocolo.conferir(QStringLiteral("the conclusion under %1").arg(pse), std::nullopt,
                           desfecho(external_repair::STATUS_REMESSA(QStringLiteral("CONCLUIR"), pse)));
        // The same conclusion seen from the records: the rule answers for them under its own step
        // word, AT.ESPECIFICO, with the same process.
        registros.conferir(QStringLiteral("the conclusion under %1").arg(pse), SPS_ENVIADO.valor(),
                           desfecho(external_repair::STATUS_REMESSA(QStringLiteral("AT.ESPECIFICO"), pse)));
        registros.conferir(QStringLiteral("the reversal under %1").arg(pse), 383,
                           desfecho(external_repair::STATUS_REMESSA(QStringLiteral("ESTORNAR"), pse)));
    }
    EXPECT_GT(protocolo.casos() + registros.casos(), 0);
    // EXPECT lets the test go on, so faults of both sweeps are printed in one run.
    EXPECT_TRUE(protocolo.faltas().isEmpty()) << protocolo.faltas().join('\n').toStdString();
    EXPECT_TRUE(registros.faltas().isEmpty()) << registros.faltas().join('\n').toStdString();
}

// The rule over every step word and process it names itself, and every process of the
// remittance's procedures: a conclusion gives the protocol
// its status and the records theirs, a reversal gives the records back.
TEST_F(VarreduraRemessaCtrlepf, EveryBranchTheRuleNamesGoesOnOrIsRefused)
{
    // A field the entry does not hold reads as an empty string, so the rule can be called with any
    // entry.
    const auto campo = [](const Entrada& x, const char* nome) {
        const auto i = x.find(QString::fromLatin1(nome));
        return i == x.end() ? QString() : i->second;
    };
    // The answer is dropped on purpose: this form only lets explorar run the rule, and the loop
    // below calls it again for the outcome.
    const auto regra = [&](const Entrada& x) { external_repair::STATUS_REMESSA(campo(x, "PROCESSO"), campo(x, "PSE")); };
    Varredura protocolo(QStringLiteral("the remittance's rule"), {QStringLiteral("shipment protocol")});
    Varredura registros(QStringLiteral("the remittance's rule"), {QStringLiteral("external repair")});
    // and every process of the remittance's procedures
    const estradas::varredura::Codigos processos{
        {QStringLiteral("PSE"), valores(QStringLiteral("SELECT PSE FROM meridano_doc_pse_processo WHERE PRC IN (30103, "
                                                       "30196) AND SIT_REG = 'E' ORDER BY PSE"))}};
    ASSERT_FALSE(processos.begin()->second.isEmpty());
    for (const Entrada& x : explorar(regra, {}, processos)) {
        const QString processo = campo(x, "PROCESSO");
        const QString caso = QStringLiteral("step \"%1\" under \"%2\"").arg(processo, campo(x, "PSE"));
        const Desfecho d = desfecho(external_repair::STATUS_REMESSA(processo, campo(x, "PSE")));
        // Only CONCLUIR goes to the protocol's sweep. Any other word, an empty or unknown one
        // included, is checked as a records' step: ESTORNAR from 383, the rest from SPS_ENVIADO.
        if (processo == QLatin1String("CONCLUIR")) protocolo.conferir(caso, std::nullopt, d);
        else
            registros.conferir(caso, processo == QLatin1String("ESTORNAR") ? 383 : external_repair::SPS_ENVIADO.valor(),
                               d);
    }
    // The sum must reach five; it does not show that each sweep had cases of its own.
    EXPECT_GT(protocolo.casos() + registros.casos(), 4);
    EXPECT_TRUE(protocolo.faltas().isEmpty()) << protocolo.faltas().join('\n').toStdString();
    EXPECT_TRUE(registros.faltas().isEmpty()) << registros.faltas().join('\n').toStdString();
}

}  // namespace
