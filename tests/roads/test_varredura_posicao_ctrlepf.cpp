// The external-repair record's next status on the workflow screen's maintenance (652): the
// supplier's repair position, budget or answer to an RMA (at 384, by the positions the record's
// supplier account offers and the budget situation chosen), and the customer's answer to the budget (at 385: the
// approval, or the refusal with any budget situation of the list). Swept over the
// installation's supplier accounts, repair positions and budget situations.

#include "varredura.h"

#include "support/suporte.h"

#include "external_repair/codigos.h"
#include "external_repair/ctrlepf.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::comparados;
using estradas::varredura::Desfecho;
using estradas::varredura::Entrada;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraPosicaoCtrlepf : public suporte::Teste {};

Desfecho desfecho(const QString& processo, const QString& sREP, const QString& situacao, const QString& codigo)
{
    const external_repair::ProximoStatus p = external_repair::ATUALIZAR_STATUS_MERIDANO(processo, sREP, situacao, codigo);
    return {p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa};
}

QString campo(const Entrada& x, const char* nome)
{
    const auto i = x.find(QString::fromLatin1(nome));
    return i == x.end() ? QString() : i->second;
}

void regra(const Entrada& x)
{
    external_repair::ATUALIZAR_STATUS_MERIDANO(campo(x, "PROCESSO"), campo(x, "sREP"), campo(x, "SITUACAO_ORCA"),
                                               campo(x, "SITORCA"));
}

TEST_F(VarreduraPosicaoCtrlepf, EverySuppliersPositionAndCustomersAnswerGoesOnOrIsRefused)
{
    using external_repair::SPS_AGUARDA_POSICAO_CLIENTE;
    using external_repair::SPS_AGUARDA_POSICAO_FORNECEDOR;
    Varredura v(QStringLiteral("the external-repair record's next status"), {QStringLiteral("external repair")});
    const QStringList contas = valores(
        QStringLiteral("SELECT DISTINCT cCSF FROM os_ctrlepf_ztrposreparo WHERE cCSF IS NOT NULL ORDER BY cCSF"));
    ASSERT_FALSE(contas.isEmpty()) << "the installation's repair positions belong to no supplier account";
    QStringList situacoes =
        valores(QStringLiteral("SELECT SITUACAO_ORCA FROM os_ctrlepf_sitorca WHERE SIT_REG = 'E' ORDER BY SIT_ORCA"));
    ASSERT_FALSE(situacoes.isEmpty()) << "the installation has no budget situations";
    situacoes << QString();  // none chosen
    // the code the list gives a situation's text ("" for none)
    const auto codigo = [](const QString& situacao) {
        const auto rs = suporte::consultar("SELECT SIT_ORCA FROM os_ctrlepf_sitorca WHERE SITUACAO_ORCA = ?", {situacao});
        return rs.eof() ? QString() : rs["SIT_ORCA"].texto();
    };

    // the steps of the supplier's position and budget: the rule's words that give a position (the
    // customer's answer, its own step, follows)
    QStringList passos;
    for (const QString& p : comparados(regra, explorar(regra), QStringLiteral("PROCESSO")))
        if (p != QLatin1String("POSICAO CLIENTE")) passos << p;
    ASSERT_FALSE(passos.isEmpty());
    // the supplier's position or budget, by the positions of the record's account
    for (const QString& conta : contas) {
        QStringList posicoes;
        for (auto rs = suporte::consultar(
                 "SELECT sREP FROM os_ctrlepf_ztrposreparo WHERE SIT_REG = 'E' AND cCSF = ? ORDER BY sREP", {conta});
             !rs.eof(); rs.moveNext())
            posicoes << rs["sREP"].texto();
        combinar({passos, posicoes, situacoes}, [&](const QStringList& c) {
            v.conferir(QStringLiteral("%1, account %2, position %3, situation \"%4\"").arg(c[0], conta, c[1], c[2]),
                       SPS_AGUARDA_POSICAO_FORNECEDOR.valor(), desfecho(c[0], c[1], c[2], codigo(c[2])));
        });
    }

    // the customer's answer: the approval keeps the budget's position, the refusal gives its own
    // with the situation of its text, or of any other text of the list (the combo stays open)
    const QString orcamento = external_repair::POSICAO_ORCAMENTO_ENVIADO.texto();
    v.conferir(QStringLiteral("POSICAO CLIENTE, approved"), SPS_AGUARDA_POSICAO_CLIENTE.valor(),
               desfecho(QStringLiteral("POSICAO CLIENTE"), orcamento, QStringLiteral("ORÇAMENTO APROVADO"),
                        external_repair::SITUACAO_ORCAMENTO_APROVADO.texto()));
    for (const QString& situacao : situacoes)
        v.conferir(QStringLiteral("POSICAO CLIENTE, refused, situation \"%1\"").arg(situacao),
                   SPS_AGUARDA_POSICAO_CLIENTE.valor(),
                   desfecho(QStringLiteral("POSICAO CLIENTE"), external_repair::POSICAO_REPROVADO.texto(), situacao,
                            codigo(situacao)));
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

// The rule over every step word, repair position and budget situation it names itself, and every
// repair position and budget situation of the installation, the supplier's at 384 and the
// customer's answer at 385.
TEST_F(VarreduraPosicaoCtrlepf, EveryBranchTheRuleNamesGoesOnOrIsRefused)
{
    Varredura v(QStringLiteral("the external-repair record's rule"), {QStringLiteral("external repair")});
    for (const Entrada& x :
         explorar(regra, {}, estradas::varredura::codigosDaInstalacao({QStringLiteral("sREP"), QStringLiteral("SITORCA")}))) {
        const QString processo = campo(x, "PROCESSO");
        const long long antes = processo == QLatin1String("POSICAO CLIENTE")
                                    ? external_repair::SPS_AGUARDA_POSICAO_CLIENTE.valor()
                                    : external_repair::SPS_AGUARDA_POSICAO_FORNECEDOR.valor();
        v.conferir(QStringLiteral("step \"%1\", position \"%2\", situation \"%3\" (%4)")
                       .arg(processo, campo(x, "sREP"), campo(x, "SITUACAO_ORCA"), campo(x, "SITORCA")),
                   antes, desfecho(processo, campo(x, "sREP"), campo(x, "SITUACAO_ORCA"), campo(x, "SITORCA")));
    }
    EXPECT_GT(v.casos(), 5);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
