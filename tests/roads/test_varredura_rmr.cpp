// The receipt protocol's next-status rule swept over its whole domain: every process the
// catalogue gives the receipt protocol's procedures, each step that process runs, every protocol
// type its destination takes, every destination, release position, taken-back position and
// service account the code tables hold. Each record a step writes (the sending, its items, the
// protocol's header, the units' positions, a unit's external-repair record) must take a status
// that docs/status.md gives that record, written by that very process, with a way on; or the step
// is refused with a message that says what to do instead. The rows "by repair position" of the
// laboratory's release of an external repair are their own sweep's.
//
// The protocol types and the code tables of the receiving screens are the family's receiving
// program's own rows (db/schema: "filled by the other programs of the family"), which the demo
// holds as an installation has them; the processes come from the installation's catalogue.

#include "support/suporte.h"

#include "tabela_status.h"
#include "varredura.h"

#include "receiving/listas_rmr.h"
#include "receiving/status_rmr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using estradas::varredura::Varredura;
using estradas::varredura::combinar;
using estradas::varredura::valores;
using receiving::EstadoStatusRmr;
using receiving::PassoRmr;
using receiving::StatusPassoRmr;

const QString TELA = QStringLiteral("DEREC_FRMPSS_RMR");

const char* nomeDoPasso(PassoRmr p)
{
    switch (p) {
        case PassoRmr::ENVIAR: return "Concluir (send)";
        case PassoRmr::RECEBER_RECUSADO: return "Concluir (taking back)";
        case PassoRmr::LIBERAR: return "Liberar";
        case PassoRmr::RECUSAR: return "Recusar";
        case PassoRmr::ESTORNAR: return "Estornar";
    }
    return "?";
}

class VarreduraRmr : public estradas::varredura::SobreODemo {
protected:

    // Every record a step writes, checked against the table; and the row of its status must name
    // the process among its writers.
    struct Conferencia {
        Varredura recebimento{QStringLiteral("the receipt protocol's rule"), {QStringLiteral("receipt protocol")}};
        Varredura ordem{QStringLiteral("the receipt protocol's rule"), {QStringLiteral("service order")}};
        Varredura externo{QStringLiteral("the receipt protocol's rule"), {QStringLiteral("external repair")}};
        estradas::varredura::Escritos escritos{TELA, QStringLiteral("the receipt protocol's rule")};

        void conferir(Varredura& v, const QString& registro, const QString& pse, const QString& caso,
                      std::optional<long long> antes, const StatusPassoRmr& p, std::optional<long long> status)
        {
            escritos.conferir(v, registro, pse, caso, antes, p.recusa, status);
        }
        QStringList faltas() const
        {
            return recebimento.faltas() + ordem.faltas() + externo.faltas() + escritos.faltas();
        }
        int casos() const { return recebimento.casos() + ordem.casos() + externo.casos(); }
    };
};

TEST_F(VarreduraRmr, EveryStepOfEveryProcessOverEveryTypeDestinationPositionAndAccount)
{
    const QStringList processos = valores(QStringLiteral(
        "SELECT CONCAT(P.PSE, ':', P.PRC) FROM meridano_doc_pse_processo P "
        "JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS IN (144, 479) AND A.SIT_REG = 'E' AND P.SIT_REG = 'E' ORDER BY P.PRC, P.PSE"));
    const QStringList destinos =
        valores(QStringLiteral("SELECT dPSS FROM ztr_protocolo_destino WHERE SIT_REG = 'E' ORDER BY dPSS"));
    const QStringList posicoes =
        valores(QStringLiteral("SELECT SIT_LDP FROM ztr_protocolo_destino_posicao WHERE SIT_REG = 'E' ORDER BY SIT_LDP"));
    const QStringList recebimentos =
        valores(QStringLiteral("SELECT SIT_RNCP FROM ztr_protocolo_posicao_rnc WHERE SIT_REG = 'E' ORDER BY SIT_RNCP"));
    const QStringList contas = valores(QStringLiteral("SELECT CCSP FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY CCSP"));
    ASSERT_FALSE(processos.isEmpty());
    ASSERT_FALSE(destinos.isEmpty());
    ASSERT_FALSE(posicoes.isEmpty());
    ASSERT_FALSE(recebimentos.isEmpty());
    ASSERT_FALSE(contas.isEmpty());

    Conferencia c;
    std::set<QString> passos;
    for (const QString& processo : processos) {
        const QString pse = processo.section(':', 0, 0);
        const QString prc = processo.section(':', 1, 1);
        const QString flag = receiving::FLAG_DA_OPCAO_RMR(pse);
        const QStringList tipos = valores(
            QStringLiteral("SELECT IDtRMR FROM derec_rmr_idtipo WHERE SIT_REG = 'E'") +
            (flag.isEmpty() ? QString() : QStringLiteral(" AND ") + flag + QStringLiteral(" = 'S'")) +
            QStringLiteral(" ORDER BY IDtRMR"));
        for (const PassoRmr passo : receiving::PASSOS_DA_OPCAO_RMR(pse)) {
            passos.insert(pse);
            // the statuses the records stand at when the step begins
            const long long aguarda = receiving::STATUS_ENVIOS_DA_OPCAO(pse);
            QStringList dPSS{QString()}, ldp{QString()}, rncp{QString()}, ccsp{QString()};
            // a send and its reversal by the destination chosen; a refused sending taken back by its own
            if (passo == PassoRmr::ENVIAR || passo == PassoRmr::RECEBER_RECUSADO ||
                (passo == PassoRmr::ESTORNAR && pse == QLatin1String("9236")))
                dPSS = destinos;
            if (passo == PassoRmr::LIBERAR) ldp = posicoes;
            if (passo == PassoRmr::RECUSAR) ldp = posicoes + QStringList{QString()};
            if (passo == PassoRmr::RECEBER_RECUSADO) rncp = recebimentos;
            if (passo == PassoRmr::LIBERAR) ccsp = contas;
            combinar({tipos, dPSS, ldp, rncp, ccsp}, [&](const QStringList& v) {
                EstadoStatusRmr e;
                e.PRC = prc;
                e.PSE = pse;
                e.IDtRMR = v[0];
                e.dPSS = v[1];
                e.SIT_LDP = v[2];
                e.SIT_RNCP = v[3];
                e.CCSP = v[4];
                const QString& tipo = e.IDtRMR;
                // an external repair's unit released goes by its repair position: its own sweep
                if (passo == PassoRmr::LIBERAR && tipo == QLatin1String("3")) return;
                const QString caso = QStringLiteral("%1 %2 under %3, type %4, destination %5, position %6, taken back "
                                                    "%7, account %8")
                                         .arg(QLatin1String(nomeDoPasso(passo)), pse, prc, tipo, e.dPSS, e.SIT_LDP,
                                              e.SIT_RNCP, e.CCSP);
                const StatusPassoRmr p = receiving::STATUS_DO_PASSO_RMR(passo, e);
                const bool comOrdem = receiving::ITENS_COM_ORDEM(tipo);
                const bool posicoes12 = tipo == QLatin1String("1") || tipo == QLatin1String("2");
                const QString R = QStringLiteral("receipt protocol");
                const QString O = QStringLiteral("service order");
                switch (passo) {
                    case PassoRmr::ENVIAR:
                        c.conferir(c.recebimento, R, pse, caso + " (the new sending)", std::nullopt, p, p.envio);
                        if (tipo != QLatin1String("8") && tipo != QLatin1String("14"))
                            c.conferir(c.recebimento, R, pse, caso + " (its items)", 49, p, p.itens);
                        if (posicoes12) c.conferir(c.ordem, O, pse, caso + " (a unit)", 49, p, p.ordem);
                        if (tipo == QLatin1String("3"))
                            c.conferir(c.externo, QStringLiteral("external repair"), pse,
                                       caso + " (the unit's external-repair record)", std::nullopt, p, p.ordem);
                        break;
                    case PassoRmr::RECEBER_RECUSADO:
                        c.conferir(c.recebimento, R, pse, caso + " (the header)", std::nullopt, p, p.cabecalho);
                        c.conferir(c.recebimento, R, pse, caso + " (the refused sending)", 30, p, p.envio);
                        if (e.SIT_RNCP == QLatin1String("1"))
                            c.conferir(c.recebimento, R, pse, caso + " (the new sending)", std::nullopt, p,
                                       p.novoEnvio);
                        c.conferir(c.recebimento, R, pse, caso + " (the items)", 30, p, p.itens);
                        if (posicoes12 || tipo == QLatin1String("10"))
                            c.conferir(c.ordem, O, pse, caso + " (a unit)", 30, p, p.ordem);
                        break;
                    case PassoRmr::LIBERAR:
                        c.conferir(c.recebimento, R, pse, caso + " (the sending)", aguarda, p, p.envio);
                        if (comOrdem)
                            c.conferir(c.ordem, O, pse, caso + " (a unit)", posicoes12 ? aguarda : 49, p, p.ordem);
                        break;
                    case PassoRmr::RECUSAR:
                        c.conferir(c.recebimento, R, pse, caso + " (the sending)", aguarda, p, p.envio);
                        c.conferir(c.recebimento, R, pse, caso + " (the header)", std::nullopt, p, p.cabecalho);
                        if (posicoes12 || tipo == QLatin1String("10"))
                            c.conferir(c.ordem, O, pse, caso + " (a unit)", aguarda, p, p.ordem);
                        break;
                    case PassoRmr::ESTORNAR:
                        if (pse == QLatin1String("9236")) {
                            c.conferir(c.recebimento, R, pse, caso + " (a pending sending)", 200, p, p.envio);
                            c.conferir(c.recebimento, R, pse, caso + " (its items)", 200, p, p.itens);
                            c.conferir(c.recebimento, R, pse, caso + " (the header)", 999, p, p.cabecalho);
                            if (posicoes12) c.conferir(c.ordem, O, pse, caso + " (a unit)", 200, p, p.ordem);
                        } else {
                            c.conferir(c.recebimento, R, pse, caso + " (the released sending)", 999, p, p.envio);
                        }
                        break;
                }
            });
        }
    }
    // every writing step of the screen is in the catalogue, so none goes unswept
    EXPECT_EQ(passos, (std::set<QString>{"176", "177", "178", "179", "180", "182", "185", "186", "187", "189", "190",
                                         "9236", "9407"}));
    EXPECT_GT(c.casos(), 0);
    const QStringList faltas = c.faltas();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

}  // namespace
