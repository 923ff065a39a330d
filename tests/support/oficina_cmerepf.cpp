/*
 * Loads one remittance of external repairs with its two orders, plus two reversal reasons. The
 * loop writes each order with its position, repair record and remittance item, and the dispatch
 * and remittance headers follow. The numbers 66 and 76 tie these rows together; they are written
 * out in the SQL, so a change must also reach ENVIO_CMER and RMT_CMER in the header.
 */
#include "oficina_cmerepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarCmerCtrlepf()
{
    suporte::nivel(QStringLiteral("cmerCtrlepf"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES "
            "(65, 'ENVIO ERRADO', 9657, 'E'), (66, 'FOLHA EXTRAVIADA', 9656, 'E')");

        for (long long os : {6601, 6602}) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, DT_EM) VALUES (?, 900, 10, ?, ?, ?, 19, 'N', 'OK', 'E', 100, '2026-12-01')",
                {os, QStringLiteral("P%1").arg(os), QStringLiteral("SN-M%1").arg(os),
                 QStringLiteral("SC-M%1").arg(os)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, 382, 'E')", {os});
            // Order 6601 gets record 8601, so a query that mixes up record and order numbers finds
            // nothing.
            const long long registro = os + 2000;
            executar(
                "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, CTRLEPF, NR_CTRLE, cCSF, NR_OS, CUS, DT_EM, HR_EM, "
                "SPS, SIT_REG, NR_ENVIO, NR_RMT) VALUES (?, 1, 'TERZ', ?, 1, ?, 7, '2026-12-12', '09:00:00', 382, 'E', "
                "66, 76)",
                {registro, os, os});
            executar(
                "INSERT INTO os_ctrlepf_rmt_pedido_reldados (NR_RMT, NR_ENVIO, NR_CTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, "
                "NR_OS) VALUES (76, 66, ?, 'TERZ', 'OS', ?, ?)",
                {registro, os, os});
        }
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(66, 1, 900, 8, '2026-12-12', '11:00:00', 382, 'E')");
        // The remittance stands at 383 while its dispatch, orders and records are at 382, which
        // shows whose position was read.
        executar(
            "INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(76, 3076, 8, '2026-12-16', '09:05:00', 383, 'E')");
    });
}

}  // namespace oficina
