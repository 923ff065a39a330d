// The reversals of the service-order maintenance (SUPERVISOR › ESTORNAR PROCESSOS: the technician's
// posting, the supervisor's technical-report and warranty positions, the technician's budget, the
// outsourcing and its position), run as the screen runs them over a unit of each of the demo's
// accounts at each status docs/status.md gives a service order (and, for the outsourcing's
// position, each repair position of the installation): the order's gate, the next-status rule, the
// log and the writer, in one unit of work. A reversal the gate or the rule refuses writes nothing; one saved
// moves the unit, and leaves it where a list of a step of this program takes it (the steps' own
// lists: listagens.h), or where a program of the family or an end of the road does.

#include "estrada.h"
#include "listagens.h"
#include "posteriores.h"
#include "varredura.h"

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "core/passo_guardado.h"
#include "receiving/passos_rmr.h"
#include "service/orders/manutencao_os.h"

#include "platform/globais.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::valores;

class VarreduraEstornoOs : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
    }

    // A unit of account `conta` at status `sps`, with the external-repair record the reversals of
    // the outsourcing find: the outsourcing's own, live, for its reversal (9606); a trip that is over,
    // with the supplier's repair position `sREP`, for the reversal of the outsourcing's position
    // (9607). The other reversals find none: a live record is a later step of theirs.
    static void unidade(long long os, const QString& conta, long long sps, const QString& sREP, long long pse)
    {
        using suporte::executar;
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, CRS, SIT_REG) "
                 "VALUES (?, 91631, 5501, ?, ?, ?, 'N', 'OK', 1, 1631, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0')), QStringLiteral("SN-%1").arg(os), conta});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, SIT_REG) "
                 "VALUES (?, 91631, 4, 15, ?, 1, 1, 'E')",
                 {os, sps});
        executar("INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
                 "RMR, ITEM, CTRL_INTERNO, SIT_REG) VALUES (1, ?, 91631, 1631, 1631, 1, 5501, ?, 16031, '2026-12-02', "
                 "91631, 1, ?, 'E')",
                 {os, conta, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0'))});
        if (pse == 9606)
            executar("INSERT INTO os_ctrlepf (IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, SPS, SIT_REG) "
                     "VALUES (1, 'TERZ', 'OS', ?, 1, ?, 1, 380, 'E')",
                     {os, os});
        if (pse == 9607)
            executar("INSERT INTO os_ctrlepf (IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, SPS, sREP, SIT_REG) "
                     "VALUES (1, 'TERZ', 'OS', ?, 1, ?, 1, 953, ?, 'F')",
                     {os, os, sREP.isEmpty() ? plataforma::Valor() : plataforma::Valor(sREP)});
    }

    // One reversal run as the screen runs it, in one unit of work: the gate asked again on the
    // locked order, the next-status rule, the log row and the writer. The boxes it showed are kept.
    struct Saida {
        bool gravado = false;
        service::manutencao::ProximoEstado p;
        QStringList caixas;
    };
    Saida estornar(long long pse, long long os)
    {
        Saida s;
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        {
            plataforma::db::UnidadeTrabalho unidade;
            if (service::manutencao::CONFIRMAR_PASSO(pse, QStringLiteral("OS"), os)) {
                const auto o = service::manutencao::CARREGAR_OS_POSICAO(os);
                const auto r = service::manutencao::CARREGAR_CTRLEPF(os);
                s.p = service::manutencao::ATUALIZAR_STATUS_MERIDANO(
                    pse, {o ? o->CCSP : QString(), o ? o->CS : QString(), r ? r->sREP : QString(),
                          o ? o->SIT_OS : QString(), o ? o->S_PROD : QString(), o ? o->SPS : QString()});
                if (s.p.recusa.isEmpty()) {
                    receiving::GRAVAR_SIS_REG_ESTORNO(QString::number(pse), QStringLiteral("OS"), os, QStringLiteral("1"),
                                                      QStringLiteral("VARREDURA"));
                    service::manutencao::ESTORNAR_OS(pse, os, s.p);
                    unidade.commit();
                    s.gravado = true;
                }
            }
        }
        for (const auto& c : caixas.vistas) s.caixas << c.texto;
        if (!s.p.recusa.isEmpty()) s.caixas << s.p.recusa;
        return s;
    }

    // The reversals of a service order the installation offers (its catalogue's "ESTORNAR" context).
    static QStringList processos()
    {
        QStringList lista;
        for (const QString& p : valores(QStringLiteral(
                 "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON "
                 "A.PRC = P.PRC AND A.SIT_REG = 'E' WHERE P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE")))
            if (service::manutencao::EH_ESTORNO(p.toLongLong())) lista << p;
        return lista;
    }

    static QString estado(long long os)
    {
        QString e;
        for (const char* t : {"os", "os_arquivo_posicao", "os_ctrlepf", "os_disponivel", "fiscal_lfrelretorno",
                              "fluxo_trabalho"})
            e += core::CARIMBO_REGISTRO(QString::fromLatin1(t),
                                        QString::fromLatin1(t == QLatin1String("fluxo_trabalho") ? "NR_CTRL" : "NR_OS"),
                                        os) +
                 "|";
        return e + QString::number(suporte::contar(QStringLiteral("sis_reg_estorno")));
    }
};

// The sweeps' cases dealt out over a few parts, each a test of its own (the roads' shards share
// them).
constexpr int PARTES = 8;
class VarreduraEstornoOsPartes : public VarreduraEstornoOs, public ::testing::WithParamInterface<int> {};

TEST_P(VarreduraEstornoOsPartes, EveryReversalLeavesTheUnitWhereAStepTakesItOrRefusesWritingNothing)
{
    const QStringList processos = this->processos();
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of a service order";
    QStringList statuses;
    for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
        if (l.registro == QLatin1String("service order") && !statuses.contains(l.status)) statuses << l.status;
    // the accounts the demo's units stand under, and the installation's repair positions
    const QStringList contas = valores(QStringLiteral(
        "SELECT DISTINCT CCSP FROM os WHERE SIT_REG = 'E' AND CCSP IS NOT NULL ORDER BY CCSP"));
    QStringList posicoes = valores(QStringLiteral("SELECT DISTINCT sREP FROM os_ctrlepf_ztrposreparo ORDER BY sREP"));
    posicoes << QString();
    ASSERT_FALSE(contas.isEmpty());
    // the positions the outsourcing's position gives a status by (for the first account): the
    // accounts are swept with those, every position with the first account
    QStringList voltam;
    for (const QString& r : posicoes)
        if (!service::manutencao::ATUALIZAR_STATUS_MERIDANO(9607, {contas.first(), QString(), r}).SPS_NEW.isEmpty())
            voltam << r;
    ASSERT_FALSE(voltam.isEmpty());

    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    long long os = 700000;
    combinar({processos, statuses, contas, posicoes}, [&](const QStringList& c) {
        const long long pse = c[0].toLongLong();
        // the repair position is read by the outsourcing's position alone, and there the positions
        // are swept with the first account and the accounts with the first position
        if (pse != 9607 && !c[3].isEmpty()) return;
        if (pse == 9607 && c[2] != contas.first() && !voltam.contains(c[3])) return;
        // every PARTES-th case is this part's
        if (++os % PARTES != GetParam()) return;
        achados.caso();
        const long long sps = c[1].toLongLong();
        const QString caso = QStringLiteral("process %1, a unit of account %3 at %2%4")
                                 .arg(c[0], c[1], c[2], c[3].isEmpty() ? QString() : ", repair position " + c[3]);
        unidade(os, c[2], sps, c[3], pse);
        const QString antes = estado(os);

        const Saida saida = estornar(pse, os);
        const bool gravado = saida.gravado;
        const service::manutencao::ProximoEstado& p = saida.p;
        G_VER.clear();
        plataforma::ui::definirProvedorMensagens(&mensagens);
        if (!gravado) {
            achados.desfecho(QStringLiteral("refused"));
            if (estado(os) != antes) falta(QStringLiteral("refused, and wrote all the same"), caso);
            return;
        }
        const long long posicao =
            suporte::consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"]
                .inteiro();
        achados.desfecho(QString::number(posicao));
        if (p.SPS_NEW.isEmpty() || posicao == sps) {
            falta(QStringLiteral("saved, and the unit left at %1").arg(posicao), caso);
            return;
        }
        if (listas.quemToma(os).isEmpty() && !listas.familiaOuFim(QStringLiteral("service order"), posicao))
            falta(QStringLiteral("leaves the unit at %1, where no list of a step takes it").arg(posicao), caso);
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

}  // namespace

namespace {

// Every reversal over every state a later step leaves beside a unit (tests/roads/posteriores.h),
// for a unit of each of the demo's accounts: each case ends refused with nothing written, or with
// the reversal's own rows undone and every row of a later step as it was; and afterwards the unit
// is not both in a list of a step and on a live record of a later step, nor is a live record of a
// later step left pointing at a row that is gone.
TEST_P(VarreduraEstornoOsPartes, NoReversalUndoesAStepThatALaterStepHasActedOn)
{
    namespace posteriores = estradas::posteriores;
    const QStringList processos = this->processos();
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of a service order";
    const QStringList contas = valores(QStringLiteral(
        "SELECT DISTINCT CCSP FROM os WHERE SIT_REG = 'E' AND CCSP IS NOT NULL ORDER BY CCSP"));
    ASSERT_FALSE(contas.isEmpty());
    QStringList estados;
    for (const posteriores::Construtor& c : posteriores::construtores()) estados << c.nome;
    // the rows a reversal's own writer takes away: the outsourcing's reversal removes its record
    const std::map<QString, QStringList> proprios = {
        {QStringLiteral("9606"), {QStringLiteral("external-repair record"), QStringLiteral("dispatch and remittance")}}};

    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    QStringList orfaosAntes = posteriores::orfaos();
    long long os = 760000;
    combinar({processos, estados, contas}, [&](const QStringList& c) {
        const long long pse = c[0].toLongLong();
        // every PARTES-th case is this part's
        if (++os % PARTES != GetParam()) return;
        achados.caso();
        const QString caso = QStringLiteral("process %1 on a unit of account %3, %2").arg(c[0], c[1], c[2]);
        const auto& construtor = posteriores::construtores()[static_cast<size_t>(estados.indexOf(c[1]))];
        construtor.construir({os, c[2]});
        const QString antes = estado(os);
        const posteriores::Instantaneo posterioresAntes(os);
        const long long spsAntes = posicao(os);

        const Saida saida = estornar(pse, os);
        G_VER.clear();
        plataforma::ui::definirProvedorMensagens(&mensagens);
        if (!saida.gravado) {
            achados.desfecho(QStringLiteral("refused"));
            if (estado(os) != antes || !posterioresAntes.diferencas(posteriores::Instantaneo(os)).isEmpty())
                falta(QStringLiteral("refused, and wrote all the same"), caso);
            if (saida.caixas.isEmpty()) falta(QStringLiteral("refused without a word"), caso);
            return;
        }
        const long long depois = posicao(os);
        achados.desfecho(QStringLiteral("saved: ") + QString::number(depois));
        QStringList mexidos = posterioresAntes.diferencas(posteriores::Instantaneo(os));
        for (const QString& proprio : proprios.count(c[0]) ? proprios.at(c[0]) : QStringList()) mexidos.removeAll(proprio);
        if (!mexidos.isEmpty())
            falta(QStringLiteral("saved, and changed the rows of a later step: %1").arg(mexidos.join(", ")), caso);
        if (const QString dois = posteriores::emDoisLugares(listas, os); !dois.isEmpty())
            falta(QStringLiteral("saved, and left the unit in two places (%1 -> %2): %3")
                      .arg(spsAntes)
                      .arg(depois)
                      .arg(dois),
                  caso);
        QStringList novos;
        for (const QString& o : posteriores::orfaos())
            if (!orfaosAntes.contains(o)) novos << o;
        // named by what was orphaned (the key is the case's)
        for (const QString& o : novos) falta(QStringLiteral("saved, and orphaned %1").arg(o.section(QStringLiteral(": "), 0, 0)), caso);
        if (listas.quemToma(os).isEmpty() && !listas.familiaOuFim(QStringLiteral("service order"), depois))
            falta(QStringLiteral("saved, and left the unit at %1, where no list of a step takes it").arg(depois), caso);
        // a reversal that did wrong once is named once: the next case starts from a clean slate
        orfaosAntes << novos;
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    // the outsourcing's own state: its reversal still undoes it
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

INSTANTIATE_TEST_SUITE_P(Partes, VarreduraEstornoOsPartes, ::testing::Range(0, PARTES));

}  // namespace
