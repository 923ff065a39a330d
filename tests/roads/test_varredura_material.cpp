// The shipment's choice of material swept over its whole domain, as the demo installation's
// catalogues give it (its service accounts, item situations and return statuses, and the natures
// and operations of the customers' incoming invoices it holds): an invoice listing two units, for a
// customer who takes the units of an invoice as they come and for one who takes the whole invoice
// at once. The user marks both units, or only one of them; each choice is followed through the
// shipment's steps as the user meets them: the marks (the choice of material), the confirmation,
// the pre-note the units' codes give, and the conclusion with the service of each unit valued by
// the service billing program or not. Every outcome must be the status the shipment gives its
// units, with its row in docs/status.md, or a refusal that names the unit it is about; a unit whose
// service was not valued never leaves on a pre-note that bills the service, and each invoice can be
// shipped by some choice.
//
// Two sweeps: units of any two accounts and return statuses, for a customer of billing type 1; and
// units of one account and return status under each billing type (the installation's, and the
// strict type 2 of the purchase order, whose rules take one product and one purchase order) and
// each fiscal operation of the customers, of the same or another product and purchase order.

#include "support/suporte.h"

#include "varredura.h"

#include "billing/conclusao_rmx.h"
#include "billing/conferencia_rmx.h"
#include "billing/escolha_material.h"
#include "services/consultas_gerais.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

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
    QString codprod = QStringLiteral("5501");
    QString ordem;  // the customer's purchase order ("" none)
};

QStringList linha(const Unidade& u)
{
    QStringList c;
    for (int i = 0; i < 37; ++i) c << QString();
    c[1] = QStringLiteral("16004");
    c[2] = QStringLiteral("PN-") + u.codprod;
    c[3] = QStringLiteral("PRODUTO ") + u.codprod;
    c[4] = QStringLiteral("PN-") + u.codprod;
    c[7] = u.os;
    c[9] = u.ctrl;
    c[14] = u.codprod;
    c[17] = u.ccsp;
    c[21] = u.os;
    c[25] = u.ordem;
    c[26] = u.ordem.isEmpty() ? QString() : QStringLiteral("7") + u.ordem.right(1);
    c[27] = u.ordem.isEmpty() ? QString() : QStringLiteral("1");
    c[29] = u.stdev;
    c[30] = QStringLiteral("1");
    return c;
}

// The customer's billing settings the choice and the confirmation read.
struct Cliente {
    long long tfc = 1;                  // billing type
    long long opfiscal = 0;             // fiscal operation
    QString ibm = QStringLiteral("N");  // the customer's specific process ("S")
};

// Follows every choice of an invoice's units through the shipment's steps.
class Escolhas {
public:
    explicit Escolhas(QStringList notas)
        : v(QStringLiteral("the shipment's choice of material"), {QStringLiteral("service order")}),
          notas_(std::move(notas))
    {
    }

    // The invoice `lista` of two units, in situation `sit`, for `cliente`.
    void invoice(const QString& caso, const std::vector<Unidade>& lista, const QString& sit, const Cliente& cliente)
    {
        // which choices shipped, for a customer of the units as they come ("") and of the whole invoice
        std::map<QString, std::set<QString>> enviadas;
        // the user marks the units given, in order
        const std::vector<std::vector<int>> escolhas = {{0, 1}, {0}, {1}};
        for (const QString& tenf : {QString(), QStringLiteral("F")})
            for (const std::vector<int>& escolha : escolhas) {
                QString marcas;
                for (int i : escolha) marcas += QLatin1Char(' ') + lista[static_cast<size_t>(i)].os;
                const QString onde = caso +
                                     (tenf.isEmpty() ? QString() : QStringLiteral(", the whole invoice at once")) +
                                     QStringLiteral(", marked:") + marcas;
                if (escolher(onde, lista, escolha, sit, cliente, tenf)) enviadas[tenf].insert(marcas);
            }
        // units that each leave on an invoice of their own can leave this invoice whole too
        const auto& soltas = enviadas[QString()];
        if (soltas.count(QLatin1Char(' ') + lista[0].os) && soltas.count(QLatin1Char(' ') + lista[1].os) &&
            enviadas[QStringLiteral("F")].empty())
            presas << caso;
    }

    void conferirFaltas() const
    {
        EXPECT_GT(v.casos(), 0);
        EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
        auto primeiros = [](const QStringList& l) {
            return QStringLiteral("%1 cases, the first:\n").arg(l.size()) + l.mid(0, 5).join('\n');
        };
        EXPECT_TRUE(semNome.isEmpty()) << "a refusal that names no unit it is about: "
                                       << primeiros(semNome).toStdString();
        EXPECT_TRUE(semValor.isEmpty()) << "a unit whose service was not valued ships on a pre-note that bills it: "
                                        << primeiros(semValor).toStdString();
        EXPECT_TRUE(presas.isEmpty()) << "an invoice whose units each ship alone and which no choice ships whole: "
                                      << primeiros(presas).toStdString();
    }

private:
    // a refusal about the unit or units given must name one of them
    void recusa(const QString& onde, const QString& texto, const std::vector<const Unidade*>& de)
    {
        bool nomeia = false;
        for (const Unidade* u : de) nomeia = nomeia || texto.contains(u->os);
        if (!nomeia) semNome << onde + QStringLiteral(": ") + texto;
        v.conferir(onde, 450, Desfecho{std::nullopt, texto});
    }

    // The pre-note code of the units' codes, read once for each.
    int prenota(const QString& ccsp, const QString& sit, const QString& stdev, const QString& cnop)
    {
        const auto chave = std::make_tuple(ccsp, sit, stdev, cnop);
        const auto i = prenotas_.find(chave);
        if (i != prenotas_.end()) return i->second;
        const int prnf = services::BUSCAR_CODIGO_RESULTADO_REPARO(
            billing::codigoOuZero(ccsp), sit, billing::codigoOuZero(stdev), billing::codigoOuZero(cnop));
        prenotas_[chave] = prnf;
        return prnf;
    }

    // One choice followed to its end; answers whether the units were shipped.
    bool escolher(const QString& onde, const std::vector<Unidade>& lista, const std::vector<int>& escolha,
                  const QString& sit, const Cliente& cliente, const QString& tenf)
    {
        std::vector<QStringList> linhas;
        for (const Unidade& u : lista) linhas.push_back(linha(u));
        billing::ContextoEscolha ctx;
        ctx.LBLPSE = QStringLiteral("1220");
        ctx.LBLPROCESSO = QStringLiteral("ENVIAR");
        ctx.LBLCRS = QStringLiteral("1601");
        ctx.TXTNR_NFE = QStringLiteral("16004");
        ctx.SIT_ITEM = sit;
        ctx.LBLIBM = cliente.ibm;
        ctx.TFC_CLIENTE = cliente.tfc;
        ctx.OPFISCAL_CLIENTE = cliente.opfiscal;
        billing::EstadoEscolha estado;
        for (int i : escolha) {
            const billing::ResultadoEscolha r = billing::ESCOLHER_MATERIAL(linhas, i, ctx, estado);
            if (!r.mensagem.isEmpty()) {
                recusa(onde, r.mensagem, {&lista[static_cast<size_t>(i)]});
                return false;
            }
        }
        std::vector<const Unidade*> marcadas;
        std::vector<billing::UnidadeMarcada> doEnvio;
        for (int i : escolha) {
            marcadas.push_back(&lista[static_cast<size_t>(i)]);
            doEnvio.push_back({lista[static_cast<size_t>(i)].os, lista[static_cast<size_t>(i)].ctrl});
        }

        // the confirmation of the marked units, with the list as the screen holds it
        billing::ConfirmacaoRmx conf;
        conf.IDtRS = QStringLiteral("1");
        conf.TFC_CLIENTE = cliente.tfc;
        conf.TENF_CLIENTE = tenf;
        conf.IBM = cliente.ibm;
        conf.CCSP = estado.LBLCCSP;
        conf.SIT_ITEM = sit;
        conf.NR_OCC = estado.LBLNR_OCC;
        conf.StDev = estado.LBLStDev;
        conf.RSTR = estado.LBLRSTR;
        conf.QTDE_LISTADA = QString::number(lista.size());
        conf.marcados = static_cast<long long>(escolha.size());
        for (const QStringList& l : linhas) conf.linhas.push_back({l});
        conf.escolha = ctx;
        // the confirmation's refusal is about the marked units or those of the invoice left out
        for (const auto& r : {billing::RECUSA_TIPO_FATURAMENTO(conf), billing::RECUSA_UNIDADES_MARCADAS(conf)})
            if (r) {
                recusa(onde, r->texto, {&lista[0], &lista[1]});
                return false;
            }

        bool enviou = false;
        for (const QString& nota : notas_) {
            const QString cnop = nota.section('/', 0, 0), ofe = nota.section('/', 1);
            const QString ondeNota = onde + QStringLiteral(", invoice nature %1 operation %2").arg(cnop, ofe);
            // the pre-note the units' codes give
            const int prnf = prenota(estado.LBLCCSP, sit, estado.LBLStDev, cnop);
            if (prnf == 0) {
                recusa(ondeNota, billing::RECUSA_SEM_PRENOTA(estado.LBLCCSP, sit, estado.LBLStDev, cnop, doEnvio).texto,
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
                const QString prenotaTexto = QString::number(prnf);
                if (const auto r = billing::RECUSA_SEM_VALORACAO(ofe, prenotaTexto, estado.LBLStDev, valoracao)) {
                    recusa(ondeValor, r->texto, marcadas);
                    continue;
                }
                if (billing::PRENOTA_COBRA_SERVICO(ofe, prenotaTexto, estado.LBLStDev) && receita.zero()) {
                    recusa(ondeValor, QStringLiteral("O Sistema Não Obteve o Valor da Receita"), marcadas);
                    continue;
                }
                if (billing::PRENOTA_COBRA_SERVICO(ofe, prenotaTexto, estado.LBLStDev) && faltaValor)
                    semValor << ondeValor;
                enviou = true;
                v.conferir(ondeValor, 450, Desfecho{474, {}});
            }
        }
        return enviou;
    }

public:
    Varredura v;
    QStringList semNome, semValor, presas;

private:
    QStringList notas_;
    std::map<std::tuple<QString, QString, QString, QString>, int> prenotas_;
};

struct Dominio {
    QStringList contas, situacoes, devolucoes, notas;
};

Dominio dominio()
{
    Dominio d;
    d.contas = valores(QStringLiteral("SELECT DISTINCT CCSP FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY CCSP"));
    d.situacoes =
        valores(QStringLiteral("SELECT DISTINCT SIT_ITEM FROM osztr_sititem WHERE SIT_REG = 'E' ORDER BY SIT_ITEM"));
    d.devolucoes = valores(QStringLiteral("SELECT DISTINCT StDEV FROM osztr_stdev WHERE SIT_REG = 'E' ORDER BY StDEV"));
    // the natures and specific operations of the customers' incoming invoices booked on entry
    d.notas = valores(QStringLiteral(
        "SELECT DISTINCT CONCAT(CNOP, '/', OFE) FROM fiscal_arqlf WHERE IDmDF = 55 AND TLDF = 0 AND IDF_EM = 1 "
        "AND CNOP IS NOT NULL AND OFE IS NOT NULL ORDER BY 1"));
    for (const QStringList* l : {&d.contas, &d.situacoes, &d.devolucoes, &d.notas}) EXPECT_FALSE(l->isEmpty());
    return d;
}

TEST_F(VarreduraMaterial, EveryChoiceOfMaterialShipsItsUnitsOrSaysWhichUnitItRefuses)
{
    const Dominio d = dominio();
    Escolhas e(d.notas);
    // the second unit's return status: the first one's, or another of the catalogue
    const QStringList segundaDevolucao = {QStringLiteral("the same"), QStringLiteral("another")};
    combinar({d.situacoes, d.contas, d.devolucoes, d.contas, segundaDevolucao}, [&](const QStringList& c) {
        const QString outra = d.devolucoes[(d.devolucoes.indexOf(c[2]) + 1) % d.devolucoes.size()];
        const QString segunda = c[4] == QLatin1String("the same") ? c[2] : outra;
        const std::vector<Unidade> lista = {{QStringLiteral("91901"), QStringLiteral("P091901"), c[1], c[2]},
                                            {QStringLiteral("91902"), QStringLiteral("P091902"), c[3], segunda}};
        e.invoice(QStringLiteral("situation %1, unit 91901 of account %2 (return status %3), unit 91902 of "
                                 "account %4 (return status %5)")
                      .arg(c[0], c[1], c[2], c[3], segunda),
                  lista, c[0], Cliente{});
    });
    e.conferirFaltas();
}

// The sweep's cases dealt out over a few parts, each a test of its own (the roads' shards share
// them).
constexpr int PARTES = 4;
class VarreduraMaterialPartes : public VarreduraMaterial, public ::testing::WithParamInterface<int> {};

TEST_P(VarreduraMaterialPartes, UnderEachBillingTypeTheUnitsOfOneProductAndPurchaseOrderLeaveTogetherAndTheOthersApart)
{
    const Dominio d = dominio();
    // the installation's billing types, and the strict one whose rules take one product and one
    // purchase order; the customers' fiscal operations, and none registered
    QStringList tipos = valores(QStringLiteral("SELECT DISTINCT cTFC FROM finztr_fat_tfc ORDER BY cTFC"));
    if (!tipos.contains(QStringLiteral("2"))) tipos << QStringLiteral("2");
    QStringList operacoes = valores(QStringLiteral(
        "SELECT DISTINCT IDtOpFiscal FROM sis_rs_cliente_financeiro_fatserv WHERE IDtOpFiscal IS NOT NULL ORDER BY 1"));
    if (!operacoes.contains(QStringLiteral("0"))) operacoes.prepend(QStringLiteral("0"));
    // the flag of a customer with a specific process, which the strict type's rules read
    const QStringList especificos = {QStringLiteral("N"), QStringLiteral("S")};
    // the second unit's product, and the purchase orders of the two units
    const QStringList produtos = {QStringLiteral("the same product"), QStringLiteral("another product")};
    const QStringList ordens = {QStringLiteral("OC-1/OC-1"), QStringLiteral("OC-1/OC-2"), QStringLiteral("OC-1/"),
                                QStringLiteral("/OC-1"), QStringLiteral("/")};
    Escolhas e(d.notas);
    int caso = 0;
    combinar({tipos, operacoes, especificos, d.situacoes, d.contas, d.devolucoes, produtos, ordens},
             [&](const QStringList& v) {
                 // every PARTES-th case is this part's
                 if (caso++ % PARTES != GetParam()) return;
                 const Cliente cliente{v[0].toLongLong(), v[1].toLongLong(), v[2]};
                 const QStringList c = QStringList{v[0], v[1]} + v.mid(3);
                 Unidade a{QStringLiteral("91901"), QStringLiteral("P091901"), c[3], c[4]};
                 Unidade b{QStringLiteral("91902"), QStringLiteral("P091902"), c[3], c[4]};
                 if (c[5] == QLatin1String("another product")) b.codprod = QStringLiteral("5502");
                 a.ordem = c[6].section('/', 0, 0);
                 b.ordem = c[6].section('/', 1);
                 e.invoice(
                     QStringLiteral("billing type %1, fiscal operation %2, specific process %8, situation %3, units "
                                    "91901 and 91902 of account %4 (return status %5), %6, purchase orders %7")
                         .arg(c[0], c[1], c[2], c[3], c[4], c[5], c[6], cliente.ibm),
                     {a, b}, c[2], cliente);
             });
    e.conferirFaltas();
}

INSTANTIATE_TEST_SUITE_P(Partes, VarreduraMaterialPartes, ::testing::Range(0, PARTES));

}  // namespace
