// The reversals of the external-repair screens (the dispatch, the supplier's budget, the supplier's
// position, the customer's answer). Their status rule swept over every reversal process the
// catalogue gives the workflow, dispatch and maintenance screens' procedures and every status
// docs/status.md gives an external-repair record; then each reversal run as the maintenance screen
// runs it, over a unit of each record type at each of those statuses: its gates, its log and its
// step. A reversal refused writes nothing; one saved leaves the unit where a list of a step of
// this program takes it (read from the steps' own lists: listagens.h), or where a program of the
// family or an end of the road does, with its record at its side.

#include "estrada.h"
#include "listagens.h"
#include "varredura.h"

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "external_repair/estornos_ctrlepf.h"
#include "external_repair/manutencao_ctrlepf.h"
#include "core/passo_guardado.h"
#include "services/portao_os.h"

#include "platform/globais.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::Desfecho;
using estradas::varredura::valores;
using estradas::varredura::Varredura;

// the record types and their kinds as the demo's installation has them (a type of no kind: "")
class VarreduraEstornoCtrlepf : public estradas::varredura::SobreODemo {};

QStringList statusDoRegistro(const QString& registro)
{
    QStringList s;
    for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
        if (l.registro == registro && !s.contains(l.status)) s << l.status;
    return s;
}

// the reversals of the procedures of the workflow (form 89), dispatch (form 301) and maintenance
// (form 304) screens
QStringList processosDeEstorno()
{
    return valores(QStringLiteral(
        "SELECT DISTINCT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS IN (89, 301, 304) AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE"));
}

TEST_F(VarreduraEstornoCtrlepf, EveryReversalGivesTheRecordBackOrIsRefused)
{
    Varredura v(QStringLiteral("the external-repair reversal's rule"), {QStringLiteral("external repair")});
    const QStringList processos = processosDeEstorno();
    ASSERT_FALSE(processos.isEmpty()) << "the installation offers no reversal of an external-repair record";
    const QStringList antes = statusDoRegistro(QStringLiteral("external repair"));
    const QStringList tipos =
        valores(QStringLiteral("SELECT DISTINCT COALESCE(CTRLEPF, '') FROM os_ctrlepf_idtipo WHERE SIT_REG = 'E'"));
    ASSERT_FALSE(tipos.isEmpty());
    combinar({processos, antes, tipos}, [&](const QStringList& c) {
        const external_repair::ProximoStatus p = external_repair::STATUS_DO_ESTORNO(c[0], c[1], c[2]);
        v.conferir(QStringLiteral("process %1, a record of kind \"%3\" at %2").arg(c[0], c[1], c[2]), c[1].toLongLong(),
                   Desfecho{p.SPS.isEmpty() ? std::nullopt : std::optional<long long>(p.SPS.toLongLong()), p.recusa});
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

class VarreduraEstornoCtrlepfDemo : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
    }

    // A unit of the outsourcing demo's customer at status `sps` (its position), with its live
    // record of type `tipo` at the same status in a dispatch of its own, also at it, to the demo's
    // workshop: the supplier's budget and position stored and the customer's answer given, so that
    // every reversal finds something to undo.
    static void unidade(long long os, long long sps, const QString& tipo)
    {
        using suporte::executar;
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, CRS, SIT_REG) "
                 "VALUES (?, 91631, 5501, ?, ?, 19, 'N', 'OK', 1, 1631, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0')), QStringLiteral("SN-%1").arg(os)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, SIT_REG) "
                 "VALUES (?, 91631, 4, 15, ?, 1, 'E')",
                 {os, sps});
        executar("INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
                 "RMR, ITEM, CTRL_INTERNO, SIT_REG) VALUES (1, ?, 91631, 1631, 1631, 1, 5501, 19, 16031, '2026-12-02', "
                 "91631, 1, ?, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0'))});
        executar("INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                 "VALUES (?, ?, 4, 88980, 1, '2026-12-10', '10:00:00', ?, 'E')",
                 {os, tipo, sps});
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, DT_EM, HR_EM, "
            "SPS, SIT_REG, NR_ENVIO, sREP, FORNECEDOR_INFORMOU, DT_POS, HR_POS, vSERV, vTERZ, vFATURA, SIT_PAG, "
            "SIT_ORCA, DT_VAL, OBSORCAMENTO, CLIENTE_INFORMOU, DT_PCLI) "
            "SELECT ?, T.IDtCTRLEPF, T.CTRLEPF, 'OS', ?, 3, ?, 1, '2026-12-10', '10:00:00', ?, 'E', ?, 6, 'PEDRO', "
            "'2026-12-12', '10:00:00', 300, 300, 300, '1', '9', '2026-12-22', 'TROCA DO MODULO', 'ANA', '2026-12-14' "
            "FROM os_ctrlepf_idtipo T WHERE T.IDtCTRLEPF = ?",
            {os, os, os, sps, os, tipo});
    }

    // Every row of the unit's position, record and dispatch, and the reversal logs: what a refusal
    // must leave as it stood.
    static QString estado(long long os)
    {
        return core::CARIMBO_REGISTRO(QStringLiteral("os_arquivo_posicao"), QStringLiteral("NR_OS"), os) + "|" +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_OS"), os) + "|" +
               core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf_envio"), QStringLiteral("NR_ENVIO"), os) + "|" +
               QString::number(suporte::contar(QStringLiteral("sis_reg_estorno")));
    }
};

// Each reversal of the maintenance screen, by order, over a unit of each record type at each
// status of the record: refused by its gates or its rule with nothing written, or saved with its
// log, the unit and its record then where a step's list (or the family, or an end) takes them.
TEST_F(VarreduraEstornoCtrlepfDemo, EveryReversalLeavesTheUnitWhereAStepTakesItOrRefusesWritingNothing)
{
    const QStringList processos = processosDeEstorno();
    const QStringList statuses = statusDoRegistro(QStringLiteral("external repair"));
    const QStringList tipos = valores(QStringLiteral("SELECT IDtCTRLEPF FROM os_ctrlepf_idtipo WHERE SIT_REG = 'E' "
                                                     "ORDER BY IDtCTRLEPF"));
    ASSERT_FALSE(processos.isEmpty());
    ASSERT_FALSE(tipos.isEmpty());
    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    long long os = 76000;
    combinar({processos, statuses, tipos}, [&](const QStringList& c) {
        ++os;
        achados.caso();
        const QString pse = c[0];
        const long long sps = c[1].toLongLong();
        const QString caso = QStringLiteral("process %1, a unit of type %3 at %2").arg(c[0], c[1], c[2]);
        unidade(os, sps, c[2]);
        const QString antes = estado(os);

        // the maintenance's search by order: the order's gate, then the reversal's own refusals
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        QString numero = QString::number(os);
        bool admitido = services::VALIDAR_OS_PROCESSO(pse.toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"), numero) == os &&
                        external_repair::VERIFICAR_ESTORNO_CTRLEPF(pse, os, os);
        G_VER.clear();
        external_repair::ProximoStatus volta;
        if (admitido) {
            volta = external_repair::STATUS_DO_ESTORNO(pse, c[1], external_repair::CTRLEPF_DO_ENVIO(os));
            admitido = !volta.recusado();
        }
        bool gravado = false;
        if (admitido) {
            gravado = core::PASSO_GUARDADO([&] {
                if (pse == QLatin1String("9657"))
                    core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), os,
                                        QStringLiteral("SPS"), sps);
                else
                    core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), os,
                                        QStringLiteral("SPS"), sps);
                external_repair::GRAVAR_REG_ESTORNO(
                    pse, external_repair::DOCUMENTO_DO_ESTORNO(pse, numero, numero), QStringLiteral("1"),
                    QStringLiteral("VARREDURA"), os, os);
                external_repair::ESTORNAR_CTRLEPF(pse, os, os, volta.SPS);
            });
        }
        plataforma::ui::definirProvedorMensagens(&mensagens);
        if (!gravado) {
            achados.desfecho(QStringLiteral("refused"));
            if (estado(os) != antes) falta(QStringLiteral("refused, and wrote all the same"), caso);
            return;
        }

        const plataforma::db::Recordset depois = suporte::consultar(
            "SELECT B.SPS AS POSICAO, C.SPS AS REGISTRO, C.NR_CTRLEPF FROM os_arquivo_posicao B "
            "LEFT JOIN os_ctrlepf C ON C.NR_OS = B.NR_OS AND C.SIT_REG = 'E' WHERE B.NR_OS = ? AND B.SIT_REG = 'E'",
            {os});
        const long long posicao = depois["POSICAO"].inteiro();
        achados.desfecho(QString::number(posicao));
        if (suporte::contar(QStringLiteral("sis_reg_estorno_detalhe"),
                            QStringLiteral("TABELA = 'OS_CTRLEPF' AND CAMPO = 'NR_CTRLEPF' AND INFORMACAO = ?"),
                            {QString::number(os)}) == 0)
            falta(QStringLiteral("saved, its log naming no record it undid"), caso);
        if (!depois["NR_CTRLEPF"].ehNulo() && depois["REGISTRO"].inteiro() != posicao)
            falta(QStringLiteral("leaves the unit at %1 and its record at %2").arg(posicao).arg(depois["REGISTRO"].inteiro()),
                  caso);
        const bool tomada = !listas.quemToma(os).isEmpty() ||
                            listas.familiaOuFim(QStringLiteral("service order"), posicao) ||
                            (!depois["REGISTRO"].ehNulo() &&
                             listas.familiaOuFim(QStringLiteral("external repair"), depois["REGISTRO"].inteiro()));
        if (!tomada)
            falta(QStringLiteral("leaves the unit at %1 (its record at %2), where no list of a step takes it")
                      .arg(posicao)
                      .arg(depois["REGISTRO"].texto()),
                  caso);
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

}  // namespace
