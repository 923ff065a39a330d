/*
 * Sets up five orders under receipt protocol 28790, each with a position and a return book row,
 * and then turns some of them into special cases with later statements. A second function adds the
 * service records and a technical report for two of these orders. It inserts no orders itself, so
 * its rows match an order only where the first function has run.
 */
#include "oficina_mesasupervisor.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarMesaSupervisor()
{
    using suporte::executar;
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, DOE, SEL_SERV, SIT_REG) VALUES "
        "(87, 'LABORATORIO SUPERVISAO', '7', 'N', 'E')");
    executar(
        "INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (16, 'GARANTIA GSA', '16', 'E'), "
        "(12, 'CONTRATO SERVICO', '12', 'E'), (11, 'TERCERIZAR CONTRATO', '11', 'E')");
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES "
        "(450, 'AGUARDA FATURAR SEM REPARO', 4495, 'E')");

    struct Ordem {
        long long nr;
        long long ccsp;
        const char* item;
        long long sps;
    };
    const Ordem ordens[] = {
        {28701, 16, "OK", 262}, {28702, 12, "DIVERGENTE", 250}, {28703, 11, "OK", 245},
        {28704, 12, "OK", 250}, {28705, 12, "OK", 600},
    };
    for (const Ordem& o : ordens) {
        // The order number is multiplied by ten before the prefix goes on: 28701 gives P287010.
        const QString ctrl = QStringLiteral("P%1").arg(o.nr * 10);
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
            "DT_EM, HR_EM, SIT_REG) VALUES (?, 28790, 10, ?, ?, ?, ?, 'N', ?, 8, '2026-12-01', '09:15:00', 'E')",
            {o.nr, ctrl, QStringLiteral("SN-M%1").arg(o.nr), QStringLiteral("SC-%1").arg(o.nr), o.ccsp, o.item});
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, SIT_REG) "
            "VALUES (?, 28790, 2, 3, ?, 7, 'E')",
            {o.nr, o.sps});
        // NR_FISCAL is 0 here, and the NF-e number and date stand in the row itself.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, RMR, "
            "SIT_REG) VALUES (?, 0, 100, 1, 1, 10, ?, 12345, '2024-02-24', 28790, 'E')",
            {o.nr, o.ccsp});
    }
    // Both updates need the rows from the loop. Order 28704 then refers to 28705, which is closed
    // and stands at status 600.
    executar("UPDATE OS SET NR_OIP = 28705 WHERE NR_OS = 28704");
    executar("UPDATE OS SET SIT_OS = 'F' WHERE NR_OS = 28705");
    // The divergent product is 11 while the order has product 10; SIT_ITEM agrees with the
    // 'DIVERGENTE' of order 28702.
    executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, CODPROD_DIV, DT_RSTR, SIT_ITEM, SIT_REG) "
        "VALUES (28702, 28702, 'PN-X9', 11, '2026-12-02', 'DIVERGENTE', 'E')");
}

// Tests of other areas read these tables whole, so the desk's tests load them themselves.
void carregarMesaSupervisorRegistros()
{
    suporte::nivel(QStringLiteral("mesaSupervisorRegistros"), [] {
        using suporte::executar;
        // 28701 has a closing remark and 28704 has NULL there; the other three orders get no
        // service record.
        executar(
            "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, CTR, NDF, SIT_REG) "
            "VALUES "
            "(28701, 'I', 'NAO LIGA', 'SEM DEFEITO DE FABRICA', 3, NULL, 'N', 'E'), "
            "(28704, 'S', 'TELA PISCA', NULL, 5, NULL, 'N', 'E')");
        // Just CHK2 is marked, and 28701 is the one order of the five with a report.
        executar(
            "INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, "
            "SIT_REG) VALUES (28701, 7, '2026-12-05', '14:30:00', 'N', 'S', 'N', 'N', 'MAU USO', 'CARCACA QUEBRADA', "
            "'E')");
    });
}

}  // namespace oficina
