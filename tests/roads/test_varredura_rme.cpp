// The internal transfer's next-status rule swept over its whole domain: every process the
// catalogue gives the transfer screen's procedures, the steps it runs ("Liberar" always, "Recusar"
// where it receives, "Estornar" for the reversal), every transfer type that can reach it (a send
// takes the types its department may send, a receipt those its department is the destination or
// the passage of), every origin, destination and position the code tables hold, and the
// restriction, warranty and item situation where the rule reads them. The transfer must take a
// status that docs/status.md gives a transfer protocol, written by that process, with a way on, and
// the units the step moves a status of a service order (and of an external-repair record for an
// outsourcing, type 25); or the step is refused with a message that says what to do instead.
//
// The transfer types and code tables are the family's receiving program's rows, which the demo
// holds as an installation has them; the processes come from the installation's catalogue.

#include "support/suporte.h"

#include "tabela_status.h"
#include "varredura.h"

#include "receiving/listas_rme.h"
#include "receiving/status_rme.h"

#include "platform/regras.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::comparados;
using estradas::varredura::Entrada;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;
using receiving::EstadoStatusRme;
using receiving::PassoRme;
using receiving::StatusPassoRme;

const QString TELA = QStringLiteral("DEREC_FRMPSS_RME");

class VarreduraRme : public estradas::varredura::SobreODemo {};

TEST_F(VarreduraRme, EveryStepOfEveryProcessOverEveryTypeOriginPositionAndFlag)
{
    const QStringList processos = valores(QStringLiteral(
        "SELECT CONCAT(P.PSE, ':', P.PRC, ':', P.SEL) FROM meridano_doc_pse_processo P "
        "JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.NOME_PROCEDIMENTO LIKE 'RME %' AND A.SIT_REG = 'E' AND P.SIT_REG = 'E' ORDER BY P.PRC, P.PSE"));
    // the installation's origins and those the rule names
    QStringList origens = valores(QStringLiteral("SELECT oPSS FROM ztr_protocolo_origem ORDER BY oPSS"));
    for (const QString& o : receiving::ORIGENS_DA_REGRA_RME())
        if (!origens.contains(o)) origens << o;
    const QStringList destinos =
        valores(QStringLiteral("SELECT dPSS FROM ztr_protocolo_destino WHERE SIT_REG = 'E' ORDER BY dPSS"));
    const QStringList ldp =
        valores(QStringLiteral("SELECT SIT_LDP FROM ztr_protocolo_destino_posicao WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList rpp =
        valores(QStringLiteral("SELECT SIT_RPP FROM ztr_protocolo_passagem_posicao WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList lncp =
        valores(QStringLiteral("SELECT SIT_LNCP FROM ztr_protocolo_posicao_lncp WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList situacoes =
        valores(QStringLiteral("SELECT DISTINCT SIT_ITEM FROM os WHERE SIT_ITEM IS NOT NULL"));
    for (const QStringList* d :
         std::initializer_list<const QStringList*>{&processos, &origens, &destinos, &ldp, &rpp, &lncp, &situacoes})
        ASSERT_FALSE(d->isEmpty());

    Varredura transferencia(QStringLiteral("the transfer's rule"), {QStringLiteral("transfer protocol")});
    Varredura ordem(QStringLiteral("the transfer's rule"), {QStringLiteral("service order")});
    Varredura externo(QStringLiteral("the transfer's rule"), {QStringLiteral("external repair")});
    estradas::varredura::Escritos escritos(TELA, QStringLiteral("the transfer's rule"));
    const auto conferir = [&](Varredura& v, const QString& registro, const QString& pse, const QString& caso,
                              const StatusPassoRme& p, std::optional<long long> status,
                              std::optional<long long> antes = std::nullopt) {
        escritos.conferir(v, registro, pse, caso, antes, p.recusa, status);
    };

    for (const QString& processo : processos) {
        const QString pse = processo.section(':', 0, 0);
        const QString prc = processo.section(':', 1, 1);
        const QString sel = processo.section(':', 2);
        std::vector<PassoRme> passos;
        if (prc == QLatin1String("97699")) {
            if (sel.startsWith(QLatin1String("ES"))) passos = {PassoRme::ESTORNAR};
        } else if (receiving::MODO_COM_STATUS_RME(prc)) {
            passos = {PassoRme::LIBERAR};
            if (sel.contains(QLatin1String("RECEBER"))) passos.push_back(PassoRme::RECUSAR);
        }
        if (passos.empty()) continue;
        // the types that reach the process: those its list offers, or any
        const receiving::TiposDoProcessoRme oferecidos = receiving::TIPOS_DO_PROCESSO_RME(prc, pse);
        QString tipos = QStringLiteral("SELECT IDtRME FROM derec_rme_idtipo WHERE SIT_REG = 'E'");
        if (!oferecidos.flag.isEmpty()) tipos += QStringLiteral(" AND %1 = 'S'").arg(oferecidos.flag);
        if (!oferecidos.destino.isEmpty()) tipos += QStringLiteral(" AND DESTINO = '%1'").arg(oferecidos.destino);
        if (!oferecidos.passagem.isEmpty()) tipos += QStringLiteral(" AND PASSAGEM = '%1'").arg(oferecidos.passagem);
        // a department takes back what it sent and was refused: the types it may send
        static const std::map<QString, const char*> FLAG_DO_MODO{{"97601", "CTRLP"}, {"97603", "EXP"},
                                                                 {"97604", "ESTQ"},  {"97605", "CTRLQ"},
                                                                 {"97606", "LABO"},  {"97607", "FERT"}};
        if (const auto f = FLAG_DO_MODO.find(prc);
            sel.contains(QLatin1String("RECUSADO")) && oferecidos.flag.isEmpty() && f != FLAG_DO_MODO.end())
            tipos += QStringLiteral(" AND %1 = 'S'").arg(QLatin1String(f->second));
        const QStringList tiposDoProcesso = valores(tipos + QStringLiteral(" ORDER BY IDtRME"));
        // the statuses the transfers the process lists stand at (none: any)
        QStringList aguarda;
        for (long long sps : receiving::STATUS_LISTA_RME(prc, pse)) aguarda << QString::number(sps);
        if (aguarda.isEmpty()) aguarda << QString();
        const bool producao = prc == QLatin1String("97601");
        const bool embalagem = prc == QLatin1String("97602");
        // the restriction and warranty marks production control's receipt reads: what the rule
        // compares them with on each transfer type, and a mark of none of those
        QStringList restricao{QString()}, garantia{QString()};
        if (producao)
            for (const QString& tipo : tiposDoProcesso)
                for (const QString& sps : aguarda) {
                    EstadoStatusRme base;
                    base.PRC = prc;
                    base.PSE = pse;
                    base.IDtRME = tipo;
                    base.SPS = sps;
                    const auto regra = [&base](const Entrada& x) {
                        EstadoStatusRme e = base;
                        e.RSTR_RI = x.count(QStringLiteral("RSTR_RI")) ? x.at(QStringLiteral("RSTR_RI")) : QString();
                        e.GAR = x.count(QStringLiteral("GAR")) ? x.at(QStringLiteral("GAR")) : QString();
                        receiving::STATUS_DO_PASSO_RME(PassoRme::LIBERAR, e);
                    };
                    const std::vector<Entrada> entradas = explorar(regra);
                    for (const QString& v : comparados(regra, entradas, QStringLiteral("RSTR_RI")))
                        if (!restricao.contains(v)) restricao << v;
                    for (const QString& v : comparados(regra, entradas, QStringLiteral("GAR")))
                        if (!garantia.contains(v)) garantia << v;
                }
        for (const PassoRme passo : passos) {
            const QStringList vazio{QString()};
            combinar(
                {tiposDoProcesso.isEmpty() ? vazio : tiposDoProcesso, origens, destinos, embalagem ? vazio : ldp,
                 embalagem ? rpp : vazio, producao || embalagem ? lncp : vazio, restricao, garantia,
                 embalagem ? situacoes : vazio, aguarda},
                [&](const QStringList& v) {
                    EstadoStatusRme e;
                    e.PRC = prc;
                    e.PSE = pse;
                    e.IDtRME = v[0];
                    e.oPSS = v[1];
                    e.dPSS = v[2];
                    e.SIT_LDP = v[3];
                    e.SIT_RPP = v[4];
                    e.SIT_LNCP = v[5];
                    e.RSTR_RI = v[6];
                    e.GAR = v[7];
                    e.SIT_ITEM = v[8];
                    e.SPS = v[9];
                    const std::optional<long long> antes = plataforma::regras::inteiro(e.SPS);
                    const QString caso =
                        QStringLiteral("%1 %2 under %3, type %4, origin %5, destination %6, positions %7/%8/%9")
                            .arg(passo == PassoRme::LIBERAR   ? QStringLiteral("Liberar")
                                 : passo == PassoRme::RECUSAR ? QStringLiteral("Recusar")
                                                              : QStringLiteral("Estornar"),
                                 pse, prc, e.IDtRME, e.oPSS, e.dPSS, e.SIT_LDP, e.SIT_RPP, e.SIT_LNCP) +
                        QStringLiteral(", restriction %1, warranty %2, item %3, at %4")
                            .arg(e.RSTR_RI, e.GAR, e.SIT_ITEM, e.SPS);
                    const StatusPassoRme p = receiving::STATUS_DO_PASSO_RME(passo, e);
                    conferir(transferencia, QStringLiteral("transfer protocol"), pse, caso + " (the transfer)", p,
                             p.transferencia, antes);
                    // the units a release moves: production control's and the laboratory's
                    // steps, the stock's receipt of a unit of type 7, packing's steps and the
                    // expedition's receipt of the units to be billed (type 1), the tooling
                    // shop's receipt, quality control's taking back of a refused transfer
                    const bool unidadesPelaEmbalagem = e.IDtRME == QLatin1String("1") &&
                                                       ((embalagem && QStringList{"213", "214", "215"}.contains(pse)) ||
                                                        (prc == QLatin1String("97603") && pse == QLatin1String("217")));
                    const bool movePosicoes = (passo == PassoRme::LIBERAR &&
                                               (producao || prc == QLatin1String("97606") || unidadesPelaEmbalagem ||
                                                (prc == QLatin1String("97607") && pse == QLatin1String("1541")) ||
                                                (prc == QLatin1String("97605") && pse == QLatin1String("5959")) ||
                                                (prc == QLatin1String("97604") && pse == QLatin1String("221") &&
                                                 e.IDtRME == QLatin1String("7")))) ||
                                              (passo == PassoRme::ESTORNAR && p.unidades);
                    if (movePosicoes && p.recusa.isEmpty()) {
                        conferir(ordem, QStringLiteral("service order"), pse, caso + " (a unit)", p, p.unidades);
                        if (e.IDtRME == QLatin1String("25"))
                            conferir(externo, QStringLiteral("external repair"), pse,
                                     caso + " (its external-repair record)", p, p.unidades);
                    }
                });
        }
    }
    EXPECT_GT(transferencia.casos(), 0);
    const QStringList faltas = transferencia.faltas() + ordem.faltas() + externo.faltas() + escritos.faltas();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

}  // namespace
