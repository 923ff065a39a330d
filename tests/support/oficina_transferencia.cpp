// The workshop's internal transfers (RME): the screen's catalogue, its code tables, transfers at
// the statuses its departments work on, their items, orders and workflow rows.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

// Fills the code tables first, then the orders, and then the transfers with their positions, items
// and workflow rows. Every statement is a plain INSERT with no clause for rows already present.
// One transfer is spread over several tables by its RME number: 4101 has QTDE 2, one position row,
// two items (orders 4301 and 4302) and one workflow row, so a change to it has to be carried
// through all of them.
void carregarTransferencias()
{
    using suporte::executar;

    // code tables of the transfers
    executar(
        "INSERT INTO derec_rme_idtipo (IDtRME, TIPO_RME, DESTINO, PASSAGEM, CTRLP, EXP, ESTQ, CTRLQ, LABO, FERT, "
        "SIT_REG) VALUES "
        "(1, '1-ORDEM DE SERVIÇO-FATURAMENTO', 'EXPEDICAO', 'EMBALAGEM', 'S', 'N', 'N', 'S', 'N', 'N', 'E'), "
        "(5, '5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO', 'LABORATORIO', NULL, 'S', 'N', 'N', 'N', 'N', 'N', "
        "'E'), "
        "(6, '6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK', 'ESTOQUE', 'EMBALAGEM', 'N', 'N', 'N', 'S', 'N', 'N', 'E'), "
        "(10, '10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO', 'CTRLE QUALIDADE', NULL, 'N', 'N', 'N', 'N', 'S', 'N', "
        "'E'), "
        "(14, '14-IDPROD-MATERIAL DO ESTOQUE', 'LABORATORIO', NULL, 'S', 'N', 'S', 'N', 'N', 'N', 'E'), "
        "(25, '25-ORDEM DE SERVIÇO -P/TERCERIZAR CTRLEPF', 'CTRLP', NULL, 'N', 'N', 'N', 'N', 'S', 'N', 'E'), "
        "(27, '27-ORDEM DE SERVIÇO GAR P/REPARO ', 'LABORATORIO', NULL, 'N', 'N', 'N', 'S', 'N', 'N', 'E')");
    // Each row is a route of origin, passage and destination. psPSS is NULL for 26 and 28, so an
    // inner join to the passage table would lose both. The dPSS given here is repeated in each
    // transfer's position row: 4102 uses process 21 and therefore has dPSS 3.
    executar(
        "INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, oPSS, psPSS, dPSS, SIT_REG) VALUES "
        "(21, '21-RME-CTRLE DE QUALIDADE-EMBALAGEM-ESTOQUE', 4, 1, 3, 'E'), "
        "(26, '26-RME-LABORATORIO-CTRLE DE PRODUÇÃO', 6, NULL, 2, 'E'), "
        "(28, '28-RME-CTRLE DE PRODUÇÃO-LABORATORIO', 2, NULL, 10, 'E')");
    // These three codes are the oPSS values of the processes above: 4 for 21, 6 for 26 and 2 for
    // 28.
    executar(
        "INSERT INTO ztr_protocolo_origem (oPSS, ORIGEM_PSS) VALUES "
        "(2, 'CTRLE PRODUÇÃO'), (4, 'CTRLE QUALIDADE'), (6, 'LABORATORIO')");
    executar("INSERT INTO ztr_protocolo_passagem (psPSS, PASSAGEM_PSS) VALUES (1, 'EMBALAGEM')");
    // The codes are quoted text, not numbers. The position rows loaded below do not name SIT_RPP,
    // so they get that column's default.
    executar(
        "INSERT INTO ztr_protocolo_passagem_posicao (SIT_RPP, POSICAO_RPP, SIT_REG) VALUES "
        "('1', 'OK-LIBERAR', 'E'), ('2', 'NÃO CONFORME', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_posicao_lncp (SIT_LNCP, POSICAO_PSS_LNCP, SIT_REG) VALUES "
        "('1', 'OK-LIBERADO', 'E'), ('2', 'NÃO CONFORME', 'E')");

    // the orders of the transfers' items
    for (long long os : {4301, 4302, 4303, 4304}) {
        // The item rows further down repeat these built texts literally: order 4301 gives P004301
        // and SN-4301. The two zeros are a fixed prefix, so the padding fits four-digit order
        // numbers only.
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SPS, "
            "SIT_REG, CRS, DT_EM) VALUES (?, 900, 10, ?, ?, ?, 19, 'OK', 289, 'E', 100, '2026-12-10')",
            {os, QStringLiteral("P00%1").arg(os), QStringLiteral("SN-%1").arg(os), QStringLiteral("SC-%1").arg(os)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, 289, 'E')", {os});
        // The last value ties the order to its transfer: 4303 to 4102, 4304 to 4104, and 4301 and
        // 4302 to 4101. An order added to the loop without a case of its own would fall to 4101.
        // SPS stays 289 for all four, even where the transfer is at 451 or 350.
        executar("INSERT INTO OS_DISPONIVEL (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES (?, 289, 'N', 'N', ?, 'E')",
                 {os, os == 4303   ? 4102
                      : os == 4304 ? 4104
                                   : 4101});
    }
    // Of the four orders only 4304, the item of transfer 4104, gets a row here.
    executar("INSERT INTO OS_CTRLEPF (NR_OS, SPS, SIT_REG) VALUES (4304, 380, 'E')");
    // Transfer 4103's item carries the same CODPROD, CTRL_INTERNO and SERIE_PECA as this stock
    // unit.
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, CTRL_INTERNO, SERIE_PECA, SPS, SIT_REG) VALUES "
        "(7101, 501, 'P007101', 'SE-7101', 104, 'E')");

    // transfers: to the laboratory (4101, 289), to packaging (4102, 451), stock material to the
    // laboratory (4103, 289), back to production control (4104, 350), a reversed one (4105), a
    // refused one (4106, 349)
    executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "(4101, 5, 28, 1, 2, 2, 'URGENTE', 7, '2026-12-15', '09:00:00', 289, 'E'), "
        "(4102, 1, 21, 1, 2, 1, NULL, 7, '2026-12-16', '10:00:00', 451, 'E'), "
        "(4103, 14, 28, 1, 2, 1, NULL, 8, '2026-12-16', '11:00:00', 289, 'E'), "
        "(4104, 25, 26, 1, 2, 1, NULL, 8, '2026-12-16', '14:00:00', 350, 'E'), "
        "(4105, 5, 28, 1, 2, 1, NULL, 7, '2026-12-16', '15:00:00', 289, 'X'), "
        "(4106, 5, 28, 1, 2, 1, NULL, 7, '2026-12-14', '08:00:00', 349, 'E')");
    // The reversed transfer 4105 has no position row, so an inner join drops it even without a
    // test of SIT_REG. 4103 has a date but a NULL HR_EVP, and 4106 alone has the RNCP columns
    // filled.
    executar(
        "INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, "
        "OBS_EVP, CF_RNCP, DT_RNCP, HR_RNCP, OBS_RNCP, sRNCP, SPS, SIT_REG) VALUES "
        "(4101, 2, 1, 10, 4, 21, 7, '2026-12-15', '09:00:00', 'URGENTE', NULL, NULL, NULL, NULL, NULL, 289, 'E'), "
        "(4102, 2, 1, 3, 12, 7, 7, '2026-12-16', '10:00:00', NULL, NULL, NULL, NULL, NULL, NULL, 451, 'E'), "
        "(4103, 2, 1, 10, 4, 22, 8, '2026-12-16', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 289, 'E'), "
        "(4104, 2, 1, 2, 15, 51, 8, '2026-12-16', '14:00:00', NULL, NULL, NULL, NULL, NULL, NULL, 350, 'E'), "
        "(4106, 2, 1, 10, 4, 21, 7, '2026-12-14', '08:00:00', NULL, 8, '2026-12-15', '16:30:00', "
        "'EMBALAGEM DANIFICADA', '2', 349, 'E')");
    // NR_CTRL has meaning only together with CTRL: 4301 is an order in 4101 and an IDPROD in 4103.
    // Order 4302 is an item of both 4101 and 4106, while its OS_DISPONIVEL row names 4101. Only
    // the item of 4102 has SIT_ITEM set.
    executar(
        "INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, "
        "SERIE_PECA, SIT_ITEM, SPS, SIT_REG) VALUES "
        "(4101, 1, 'OS', 4301, 1, 10, 'PN-T1', 'P004301', 'SN-4301', NULL, 289, 'E'), "
        "(4101, 2, 'OS', 4302, 1, 10, 'PN-T1', 'P004302', 'SN-4302', NULL, 289, 'E'), "
        "(4102, 1, 'OS', 4303, 1, 10, 'PN-T1', 'P004303', 'SN-4303', 'OK', 451, 'E'), "
        "(4103, 1, 'IDPROD', 4301, 1, 501, 'PC-501', 'P007101', 'SE-7101', NULL, 289, 'E'), "
        "(4104, 1, 'OS', 4304, 1, 10, 'PN-T1', 'P004304', 'SN-4304', NULL, 350, 'E'), "
        "(4106, 1, 'OS', 4302, 1, 10, 'PN-T1', 'P004302', 'SN-4302', NULL, 349, 'E')");

    // the workflow of the transfer processes (430 to 452), with rows outside it
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES "
        "('RME', 4101, 'RME ENVIADO AO LABORATORIO', 'NORMAL', 440, 7, '2026-12-15', '09:00:10', 289, 'E'), "
        "('RME', 4104, 'RME DEVOLVIDO AO CTRLP', 'URGENTE', 452, 99, '2026-12-16', '14:00:00', 350, 'E'), "
        "('RME', 4102, 'FORA DO FLUXO', 'NORMAL', 429, 7, '2026-12-16', '10:00:00', 451, 'E'), "
        "('RME', 4103, 'SEM HORA', 'NORMAL', 430, 8, '2026-12-16', NULL, 289, 'E'), "
        "('RME', 4105, 'CANCELADO', 'NORMAL', 441, 7, '2026-12-16', '15:00:00', 289, 'X')");
}

}  // namespace oficina
