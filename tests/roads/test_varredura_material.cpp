// The shipment's choice of material swept over its whole domain, as the demo installation's
// catalogues give it (its service accounts, item situations and return statuses, and the natures
// and operations of the customers' incoming invoices it holds): an invoice listing two units, of
// any two accounts and return statuses, for a customer who takes the units of an invoice as they
// come and for one who takes the whole invoice at once. The user marks both units, or only one of
// them; each choice is followed through the shipment's steps as the user meets them: the marks
// (the choice of material), the confirmation, the pre-note the units' codes give, and the
// conclusion with the service of each unit valued by the service billing program or not. Every
// outcome must be the status the shipment gives its units, with its row in docs/status.md, or a
// refusal that names the unit it is about; a unit whose service was not valued never leaves on a
// pre-note that bills the service, and each invoice can be shipped by some choice.

#include "support/suporte.h"

#include "varredura.h"

#include "billing/conclusao_rmx.h"
#include "billing/conferencia_rmx.h"
#include "billing/escolha_material.h"
#include "services/consultas_gerais.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace estradas::varredura;

namespace {

class VarreduraMaterial : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
    }
};

// One listed unit of the invoice, as the material list's columns hold it.
struct Unidade {
    QString os, ctrl, ccsp, stdev;
};

QStringList linha(const Unidade& u)
{
    QStringList c;
    for (int i = 0; i < 37; ++i) c << QString();
    c[1] = QStringLiteral("16004");
    c[2] = QStringLiteral("PN-NB100");
    c[3] = QStringLiteral("NOTEBOOK X");
    c[4] = QStringLiteral("PN-NB100");
    c[7] = u.os;
    c[9] = u.ctrl;
    c[14] = QStringLiteral("5501");
    c[17] = u.ccsp;
    c[21] = u.os;
    c[29] = u.stdev;
    c[30] = QStringLiteral("1");
    return c;
}

TEST_F(VarreduraMaterial, EveryChoiceOfMaterialShipsItsUnitsOrSaysWhichUnitItRefuses)
{
    const QStringList contas =
        valores(QStringLiteral("SELECT DISTINCT CCSP FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY CCSP"));
    const QStringList situacoes =
        valores(QStringLiteral("SELECT DISTINCT SIT_ITEM FROM osztr_sititem WHERE SIT_REG = 'E' ORDER BY SIT_ITEM"));
    const QStringList devolucoes =
        valores(QStringLiteral("SELECT DISTINCT StDEV FROM osztr_stdev WHERE SIT_REG = 'E' ORDER BY StDEV"));
    // the natures and specific operations of the customers' incoming invoices booked on entry
    const QStringList notas = valores(QStringLiteral(
        "SELECT DISTINCT CONCAT(CNOP, '/', OFE) FROM fiscal_arqlf WHERE IDmDF = 55 AND TLDF = 0 AND IDF_EM = 1 "
        "AND CNOP IS NOT NULL AND OFE IS NOT NULL ORDER BY 1"));
    ASSERT_FALSE(contas.isEmpty());
    ASSERT_FALSE(situacoes.isEmpty());
    ASSERT_FALSE(devolucoes.isEmpty());
    ASSERT_FALSE(notas.isEmpty());

    Varredura v(QStringLiteral("the shipment's choice of material"), {QStringLiteral("service order")});
    QStringList semNome, semValor, presas;
    // the second unit's return status: the first one's, or another of the catalogue
    const QStringList segundaDevolucao = {QStringLiteral("the same"), QStringLiteral("another")};
    combinar({situacoes, contas, devolucoes, contas, segundaDevolucao}, [&](const QStringList& c) {
        const QString& sit = c[0];
        const QString outra = devolucoes[(devolucoes.indexOf(c[2]) + 1) % devolucoes.size()];
        const QString segunda = c[4] == QLatin1String("the same") ? c[2] : outra;
        const std::vector<Unidade> lista = {{QStringLiteral("91901"), QStringLiteral("P091901"), c[1], c[2]},
                                            {QStringLiteral("91902"), QStringLiteral("P091902"), c[3], segunda}};
        const QString caso = QStringLiteral(
                                 "situation %1, unit 91901 of account %2 (return status %3), unit 91902 of "
                                 "account %4 (return status %5)")
                                 .arg(sit, c[1], c[2], c[3], segunda);
        // which choices shipped, for a customer of the units as they come ("") and of the whole invoice
        std::map<QString, std::set<QString>> enviadas;
        // a refusal about the unit or units given must name one of them
        auto recusa = [&](const QString& onde, const QString& texto, const std::vector<const Unidade*>& de) {
            bool nomeia = false;
            for (const Unidade* u : de) nomeia = nomeia || texto.contains(u->os);
            if (!nomeia) semNome << onde + QStringLiteral(": ") + texto;
            v.conferir(onde, 450, Desfecho{std::nullopt, texto});
        };

        // the user marks the units given, in order
        const std::vector<std::vector<int>> escolhas = {{0, 1}, {0}, {1}};
        for (const QString& tenf : {QString(), QStringLiteral("F")})
            for (const std::vector<int>& escolha : escolhas) {
                QString onde = caso + (tenf.isEmpty() ? QString() : QStringLiteral(", the whole invoice at once")) +
                               QStringLiteral(", marked:");
                QString marcas;
                for (int i : escolha) marcas += QLatin1Char(' ') + lista[static_cast<size_t>(i)].os;
                onde += marcas;
                std::vector<QStringList> linhas;
                for (const Unidade& u : lista) linhas.push_back(linha(u));
                billing::ContextoEscolha ctx;
                ctx.LBLPSE = QStringLiteral("1220");
                ctx.LBLPROCESSO = QStringLiteral("ENVIAR");
                ctx.LBLCRS = QStringLiteral("1601");
                ctx.TXTNR_NFE = QStringLiteral("16004");
                ctx.SIT_ITEM = sit;
                ctx.LBLIBM = QStringLiteral("N");
                ctx.TFC_CLIENTE = 1;
                billing::EstadoEscolha estado;
                QString recusada;
                int clicada = -1;
                for (int i : escolha) {
                    const billing::ResultadoEscolha r = billing::ESCOLHER_MATERIAL(linhas, i, ctx, estado);
                    if (!r.mensagem.isEmpty()) {
                        recusada = r.mensagem;
                        clicada = i;
                        break;
                    }
                }
                if (!recusada.isEmpty()) {
                    recusa(onde, recusada, {&lista[static_cast<size_t>(clicada)]});
                    continue;
                }
                std::vector<const Unidade*> marcadas;
                std::vector<billing::UnidadeMarcada> doEnvio;
                for (int i : escolha) {
                    marcadas.push_back(&lista[static_cast<size_t>(i)]);
                    doEnvio.push_back({lista[static_cast<size_t>(i)].os, lista[static_cast<size_t>(i)].ctrl});
                }

                // the confirmation of the marked units
                billing::ConfirmacaoRmx conf;
                conf.IDtRS = QStringLiteral("1");
                conf.TFC_CLIENTE = 1;
                conf.TENF_CLIENTE = tenf;
                conf.IBM = QStringLiteral("N");
                conf.CCSP = estado.LBLCCSP;
                conf.SIT_ITEM = sit;
                conf.StDev = estado.LBLStDev;
                conf.RSTR = estado.LBLRSTR;
                conf.QTDE_LISTADA = QString::number(lista.size());
                conf.marcados = static_cast<long long>(escolha.size());
                for (size_t i = 0; i < lista.size(); ++i)
                    conf.listadas.push_back({lista[i].os, lista[i].ctrl, lista[i].ccsp, lista[i].stdev,
                                             QStringLiteral("1"), linhas[i][0] == QLatin1String("SIM")});
                // the confirmation's refusal is about the marked units or those of the invoice left out
                if (const auto r = billing::RECUSA_UNIDADES_MARCADAS(conf)) {
                    recusa(onde, r->texto, {&lista[0], &lista[1]});
                    continue;
                }

                for (const QString& nota : notas) {
                    const QString cnop = nota.section('/', 0, 0), ofe = nota.section('/', 1);
                    const QString ondeNota = onde + QStringLiteral(", invoice nature %1 operation %2").arg(cnop, ofe);
                    // the pre-note the units' codes give
                    const int prnf = services::BUSCAR_CODIGO_RESULTADO_REPARO(
                        billing::codigoOuZero(estado.LBLCCSP), sit, billing::codigoOuZero(estado.LBLStDev),
                        billing::codigoOuZero(cnop));
                    if (prnf == 0) {
                        recusa(ondeNota,
                               billing::RECUSA_SEM_PRENOTA(estado.LBLCCSP, sit, estado.LBLStDev, cnop, doEnvio).texto,
                               marcadas);
                        continue;
                    }
                    // the conclusion, with each unit's service valued or not
                    for (int valoradas = 0; valoradas < (1 << marcadas.size()); ++valoradas) {
                        QString ondeValor = ondeNota + QStringLiteral(", valued:");
                        std::vector<billing::UnidadeValorada> valoracao;
                        plataforma::Decimal receita;
                        bool faltaValor = false;
                        for (size_t i = 0; i < marcadas.size(); ++i) {
                            const bool valorada = valoradas & (1 << i);
                            ondeValor += QLatin1Char(' ') + marcadas[i]->os + (valorada ? "=yes" : "=no");
                            valoracao.push_back({marcadas[i]->os, marcadas[i]->ctrl,
                                                 valorada ? std::optional(plataforma::Decimal(350)) : std::nullopt});
                            if (valorada) receita += plataforma::Decimal(350);
                            else faltaValor = true;
                        }
                        const QString prenota = QString::number(prnf);
                        if (const auto r = billing::RECUSA_SEM_VALORACAO(ofe, prenota, estado.LBLStDev, valoracao)) {
                            recusa(ondeValor, r->texto, marcadas);
                            continue;
                        }
                        if (billing::PRENOTA_COBRA_SERVICO(ofe, prenota, estado.LBLStDev) && receita.zero()) {
                            recusa(ondeValor, QStringLiteral("O Sistema Não Obteve o Valor da Receita"), marcadas);
                            continue;
                        }
                        if (billing::PRENOTA_COBRA_SERVICO(ofe, prenota, estado.LBLStDev) && faltaValor)
                            semValor << ondeValor;
                        enviadas[tenf].insert(marcas);
                        v.conferir(ondeValor, 450, Desfecho{474, {}});
                    }
                }
            }
        // units that each leave on an invoice of their own can leave this invoice whole too
        const auto& soltas = enviadas[QString()];
        if (soltas.count(QStringLiteral(" 91901")) && soltas.count(QStringLiteral(" 91902")) &&
            enviadas[QStringLiteral("F")].empty())
            presas << caso;
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
    auto primeiros = [](const QStringList& l) {
        return QStringLiteral("%1 cases, the first:\n").arg(l.size()) + l.mid(0, 5).join('\n');
    };
    EXPECT_TRUE(semNome.isEmpty()) << "a refusal that names no unit it is about: " << primeiros(semNome).toStdString();
    EXPECT_TRUE(semValor.isEmpty()) << "a unit whose service was not valued ships on a pre-note that bills it: "
                                    << primeiros(semValor).toStdString();
    EXPECT_TRUE(presas.isEmpty()) << "an invoice whose units each ship alone and which no choice ships whole: "
                                  << primeiros(presas).toStdString();
}

}  // namespace
