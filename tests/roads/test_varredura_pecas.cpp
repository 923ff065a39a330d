// What becomes of a part a technician holds, swept over its whole domain: every process of the
// parts screens the installation's catalogue holds (the returns of the parts-return form, the
// withdrawal of the withdrawal window's form and the write-off of the write-off window's), every status the
// installation knows (and no live item at all), with or without a part of the item written off to
// a unit. A step that takes all the technician still holds of the item closes it at a status with
// its row and an end, or is refused with a message that says why and what to do instead.
//
// A step that takes only part of what he holds (a partial return or withdrawal) moves quantities,
// not the status: the item stays open for the rest. Those combinations are checked on their own:
// the item keeps its open status, or the step is refused.

#include "support/suporte.h"

#include "varredura.h"

#include "service/codigos.h"
#include "service/parts/documentos_pecas.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::Desfecho;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

class VarreduraPecas : public suporte::Teste {
protected:
    // The processes of the parts screens' forms in the installation's catalogue.
    static QStringList processos()
    {
        return valores(
            QStringLiteral(
                "SELECT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento R ON R.PRC = P.PRC "
                "WHERE R.CFS IN (%1, %2, %3) AND P.SIT_REG = 'E' AND R.SIT_REG = 'E' ORDER BY P.PSE")
                .arg(service::CFS_DEVOLUCAO_TECNICO.valor())
                .arg(service::CFS_ACESSO_STP.valor())
                .arg(service::CFS_ACESSO_DESCARTE.valor()));
    }
    // Every status of the installation, and "" for no live item.
    static QStringList status()
    {
        QStringList s = valores(QStringLiteral("SELECT SPS FROM ztr_status ORDER BY SPS"));
        s << QString();
        return s;
    }
    static std::optional<long long> antes(const QString& sps)
    {
        if (sps.isEmpty()) return std::nullopt;
        return sps.toLongLong();
    }
    static QString caso(const QStringList& c)
    {
        return QStringLiteral("process %1, item %2, %3")
            .arg(c[0], c[1].isEmpty() ? QStringLiteral("not live") : QStringLiteral("at ") + c[1],
                 c[2] == QLatin1String("1") ? QStringLiteral("some written off") : QStringLiteral("none written off"));
    }
};

TEST_F(VarreduraPecas, AStepThatTakesAllTheTechnicianHoldsClosesTheItemOrIsRefused)
{
    const QStringList p = processos();
    ASSERT_GE(p.size(), 4) << p.join(", ").toStdString();
    Varredura v(QStringLiteral("what becomes of a technician's part"),
                {QStringLiteral("parts request item"), QStringLiteral("parts order")});
    combinar({p, status(), {QStringLiteral("0"), QStringLiteral("1")}}, [&](const QStringList& c) {
        const service::DestinoItemPecas d =
            service::DESTINO_ITEM_PECAS(c[0].toLongLong(), antes(c[1]), true, c[2] == QLatin1String("1"));
        EXPECT_FALSE(d.emAberto) << caso(c).toStdString() << ": the step took all of it";
        v.conferir(caso(c), antes(c[1]), Desfecho{d.SPS, d.recusa});
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

TEST_F(VarreduraPecas, AStepThatTakesPartOfItKeepsTheItemOpenOrIsRefused)
{
    // each fault once, with how many combinations gave it and the first of them
    std::map<QString, std::pair<int, QString>> faltas;
    int casos = 0;
    combinar({processos(), status(), {QStringLiteral("0"), QStringLiteral("1")}}, [&](const QStringList& c) {
        ++casos;
        const long long pse = c[0].toLongLong();
        const service::DestinoItemPecas d =
            service::DESTINO_ITEM_PECAS(pse, antes(c[1]), false, c[2] == QLatin1String("1"));
        const std::optional<long long> aberto = service::STATUS_EM_PODER_DO_TECNICO(pse);
        QString falta;
        if (aberto && antes(c[1]) == aberto) {
            if (!d.emAberto || d.SPS || !d.recusa.isEmpty())
                falta = QStringLiteral("does not keep open an item the technician still holds part of");
        } else if (d.emAberto || d.SPS || d.recusa.trimmed().isEmpty()) {
            falta = QStringLiteral("moves an item the technician does not hold instead of refusing");
        }
        if (falta.isEmpty()) return;
        auto& f = faltas[falta];
        if (f.first++ == 0) f.second = caso(c);
    });
    EXPECT_GT(casos, 0);
    QStringList saida;
    for (const auto& [falta, f] : faltas)
        saida << QStringLiteral("the rule %1 (%2 of %3 cases; first: %4)")
                     .arg(falta)
                     .arg(f.first)
                     .arg(casos)
                     .arg(f.second);
    EXPECT_TRUE(saida.isEmpty()) << saida.join('\n').toStdString();
}

}  // namespace
