// The dispatch's next status (CTRLEPROD_FRMCTRLEPF_ENVIO's save): the records marked at 380 leave
// with the dispatch by the process the screen runs, the supplier account the save gives each
// unit (the contract's for an outsourcing, the type's own for the others) and the installation's
// purchase-order switch. Swept over the dispatch procedure's processes, the record types the
// dispatch offers and the accounts the installation's repair positions belong to.

#include "varredura.h"

#include "support/suporte.h"

#include "external_repair/codigos.h"
#include "external_repair/envio_ctrlepf.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::comparados;
using estradas::varredura::Desfecho;
using estradas::varredura::Entrada;
using estradas::varredura::codigosDaInstalacao;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraEnvioCtrlepf : public suporte::Teste {};

QString campo(const Entrada& x, const char* nome)
{
    const auto i = x.find(QString::fromLatin1(nome));
    return i == x.end() ? QString() : i->second;
}

// The supplier account of the rule's entry, read from the sweep's text as the screen reads it.
plataforma::CodigoLido<plataforma::Conta> conta(const QString& texto)
{
    plataforma::CodigoLido<plataforma::Conta> c{"cCSF"};
    c.ler(texto);
    return c;
}

TEST_F(VarreduraEnvioCtrlepf, EveryDispatchGoesOnOrIsRefused)
{
    Varredura v(QStringLiteral("the dispatch's next status"), {QStringLiteral("external repair")});
    const QStringList processos =
        valores(QStringLiteral("SELECT PSE FROM meridano_doc_pse_processo WHERE PRC = 30102 AND SIT_REG = 'E' "
                               "ORDER BY PSE"));
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers the dispatch no process";
    // the accounts a save gives: a contract's (the positions' accounts), or the type's own
    QStringList contas = valores(
        QStringLiteral("SELECT DISTINCT cCSF FROM os_ctrlepf_ztrposreparo WHERE cCSF IS NOT NULL ORDER BY cCSF"));
    for (const QString& tipo :
         valores(QStringLiteral("SELECT IDtCTRLEPF FROM os_ctrlepf_idtipo WHERE SEL = 'T' ORDER BY IDtCTRLEPF"))) {
        const QString conta = external_repair::CONTA_DA_UNIDADE(tipo, 0, 0, 0, QString());
        if (!contas.contains(conta)) contas << conta;
    }
    ASSERT_GT(contas.size(), 1);
    // the purchase-order switch: what the rule compares it with, and a switch of none of those
    const auto regra = [](const Entrada& x) {
        external_repair::STATUS_ENVIO(campo(x, "PROCESSO"), conta(campo(x, "cCSF")), campo(x, "OCF"));
    };
    const QStringList chave = comparados(regra, explorar(regra), QStringLiteral("OCF")) + QStringList{QString()};
    ASSERT_GT(chave.size(), 1);
    combinar({processos, contas, chave}, [&](const QStringList& c) {
        const QString processo = plataforma::Processo::lido(c[0]) == external_repair::PSE_OFICINA
                                     ? QStringLiteral("ENVIAR OFICINA")
                                     : QStringLiteral("AUTORIZAR RMA");
        const external_repair::ProximoStatus p = external_repair::STATUS_ENVIO(processo, conta(c[1]), c[2]);
        v.conferir(QStringLiteral("process %1, account \"%2\", purchase orders %3").arg(c[0], c[1], c[2]), 380,
                   Desfecho{p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa});
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

// The rule over every step word, account and switch it names itself, and every supplier account of
// the installation.
TEST_F(VarreduraEnvioCtrlepf, EveryBranchTheRuleNamesGoesOnOrIsRefused)
{
    Varredura v(QStringLiteral("the dispatch's rule"), {QStringLiteral("external repair")});
    const auto regra = [](const Entrada& x) {
        external_repair::STATUS_ENVIO(campo(x, "PROCESSO"), conta(campo(x, "cCSF")), campo(x, "OCF"));
    };
    for (const Entrada& x : explorar(regra, {}, codigosDaInstalacao({QStringLiteral("cCSF")}))) {
        const external_repair::ProximoStatus p =
            external_repair::STATUS_ENVIO(campo(x, "PROCESSO"), conta(campo(x, "cCSF")), campo(x, "OCF"));
        v.conferir(QStringLiteral("step \"%1\", account \"%2\", purchase orders \"%3\"")
                       .arg(campo(x, "PROCESSO"), campo(x, "cCSF"), campo(x, "OCF")),
                   380, Desfecho{p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa});
    }
    EXPECT_GT(v.casos(), 3);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
