// The internal transfers the screen's commands work on, at statuses no department's list shows:
// a closed transfer to reverse (4151: two orders and a stock item), one packaging refused (4152,
// which a test moves to the refused status for production control to take back), transfers of
// external-repair units for the tooling shop (4153 with one remittance, 4154 with two); the
// tooling shop's receipt; the reversal's reasons (one text shared with another process).

#include "oficina.h"

#include "suporte.h"

namespace oficina {

void carregarPassosTransferencias()
{
    using suporte::executar;
    executar(
        "INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES "
        "(4152, 'RME ENVIADO EM DUPLICIDADE', 9441, 'E'), (4151, 'RME ENVIADO EM DUPLICIDADE', 9440, 'E')");
    for (long long os : {4351, 4352, 4353, 4354, 4355, 4356}) {
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, SPS, SIT_REG, CRS, DT_EM) "
            "VALUES (?, 900, 10, ?, ?, 19, 'OK', 289, 'E', 100, '2026-12-10')",
            {os, QStringLiteral("P00%1").arg(os), QStringLiteral("SN-%1").arg(os)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, 289, 'E')", {os});
    }
    executar(
        "INSERT INTO OS_CTRLEPF (NR_OS, SPS, NR_RMT, SIT_REG) VALUES "
        "(4354, 385, 4901, 'E'), (4354, 385, 4900, 'X'), (4355, 385, 4902, 'E'), (4356, 385, 4903, 'E')");
    executar("INSERT INTO OS_CTRLEPF_RMT (NR_RMT, SIT_REG) VALUES (4901, 'E'), (4902, 'E'), (4903, 'E')");
    executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (4151, 5, 28, 1, 2, 3, 7, '2026-12-16', '08:00:00', 999, 'E'), "
        "(4152, 5, 28, 1, 2, 1, 7, '2026-12-16', '08:30:00', 360, 'E'), "
        "(4153, 4, 28, 1, 2, 1, 7, '2026-12-16', '09:00:00', 500, 'E'), "
        "(4154, 4, 28, 1, 2, 2, 7, '2026-12-16', '09:30:00', 500, 'E')");
    executar(
        "INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, "
        "SIT_RPP, SIT_LDP, sRNCP, SPS, SIT_REG) VALUES "
        "(4151, 2, 1, 10, 4, 21, 7, '2026-12-16', '08:00:00', NULL, NULL, NULL, 289, 'E'), "
        "(4152, 2, 1, 10, 4, 21, 7, '2026-12-16', '08:30:00', '2', '2', '1', 349, 'E')");
    executar(
        "INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, "
        "SERIE_PECA, SPS, SIT_REG) VALUES "
        "(4151, 1, 'OS', 4351, 1, 10, 'PN-T1', 'P004351', 'SN-4351', 289, 'E'), "
        "(4151, 2, 'IDPROD', 4353, 1, 7701, 'PN-77', 'P000077', 'SE-77', 289, 'E'), "
        "(4151, 3, 'OS', 4352, 1, 10, 'PN-T1', 'P004352', 'SN-4352', 289, 'E'), "
        "(4152, 1, 'OS', 4353, 1, 10, 'PN-T1', 'P004353', 'SN-4353', 349, 'E'), "
        "(4153, 1, 'OS', 4354, 1, 10, 'PN-T1', 'P004354', 'SN-4354', 500, 'E'), "
        "(4154, 1, 'OS', 4355, 1, 10, 'PN-T1', 'P004355', 'SN-4355', 500, 'E'), "
        "(4154, 2, 'OS', 4356, 1, 10, 'PN-T1', 'P004356', 'SN-4356', 500, 'E')");
}

}  // namespace oficina
