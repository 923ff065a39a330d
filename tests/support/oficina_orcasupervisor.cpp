/*
 * Prepares the supervisor's side of the budget: the delivery and payment choices on offer, then
 * three orders to apply them to. Order 8407 carries a full technician's budget with parts and a
 * workflow row, 8419 a budget without either, and 8403 only its position. The lookups mix offered,
 * unoffered and retired rows so that each filter has something to leave out.
 */
#include "oficina_orcasupervisor.h"

#include "suporte.h"

namespace oficina {

void carregarOrcaSupervisor()
{
    using suporte::executar;
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (9, 'SUPERVISOR NOVE', 'E')");
    // Account 7 is added only if absent, so an existing one keeps its name and service. FROM DUAL
    // gives the WHERE a table to stand on.
    executar(
        "INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) "
        "SELECT 7, 'ORCAMENTO CLIENTE', '1', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = "
        "7)");
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES "
        "(374, 'ORCA PRONTO AG INFORMAR', 640, 'E')");

    // The terms are text: sorted as such, '120 DIAS' comes before '30 DIAS' and '5 DIAS' last.
    executar(
        "INSERT INTO vendaztr_prazo_entrega (PRAZO_ENTREGA, SIT_REG) VALUES ('IMEDIATO', 'E'), ('30 DIAS', 'E'), "
        "('120 DIAS', 'E'), ('5 DIAS', 'E'), ('60 DIAS', 'X')");
    // Types 5 and 6 drop out for different reasons, SELR 'N' and SIT_REG 'X', so both conditions
    // are needed.
    executar(
        "INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, OPSEL, SELR, SPS, SIT_REG) VALUES "
        "('1', 'FATURADO', NULL, 'S', 760, 'E'), ('2', 'A VISTA', NULL, 'S', 760, 'E'), "
        "('3', 'PARCELADO', 'P_PA', 'S', 760, 'E'), ('4', 'BOLETO 30', NULL, 'S', 760, 'E'), "
        "('8', 'BOLETO 7', NULL, 'S', 760, 'E'), ('12', 'DEPOSITO', 'P_DF', 'S', 760, 'E'), "
        "('5', 'NAO OFERECIDO', NULL, 'N', 760, 'E'), ('6', 'TIPO ANTIGO', NULL, 'S', 760, 'X')");
    executar(
        "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES "
        "('1366', 'FATURA A VISTA', '1', 'E'), ('1401', 'FATURA 28 DDL', '1', 'E')");
    // The link to the payment form is its text: PRAZO has to equal FORMA_OPFI letter for letter.
    // Form 1366 has no row here and so no days.
    executar("INSERT INTO ztr_prazodias (PRAZO, DIAS, SIT_REG) VALUES ('FATURA 28 DDL', 28, 'E')");
    // OPSEL of type 3 holds the name of a flag column, P_PA, in which only operation 42 has 'S'.
    executar(
        "INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, SELD, P_AP, P_AV, P_PA, P_DP, SPS) VALUES "
        "('41', 'DINHEIRO ESPECIE', 'S', NULL, 'S', NULL, NULL, 760), "
        "('42', 'BOLETO BANCARIO', 'S', 'S', NULL, 'S', NULL, 760), "
        "('43', 'DEPOSITO', NULL, NULL, NULL, NULL, NULL, 760)");
    executar(
        "INSERT INTO finztr_opfi_prazo_fatura (PRAZO_OPFI, pOpfi, tPAR, SIT_REG) VALUES "
        "('30/60', 51, '2', 'E'), ('30/60/90', 52, '3', 'E'), ('28/56', 53, '2', 'E'), ('30/60/90/120', 54, '4', 'E')");

    // The tuple's third value goes to the position row, not to OS; conta is bound last because
    // CCSP follows the serials in the column list.
    for (const auto& [nr, conta, sps] : {std::tuple{8407, 7, 260}, {8419, 19, 260}, {8403, 7, 203}}) {
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
            "DT_EM, HR_EM, SIT_REG) VALUES (?, 900, 10, ?, ?, ?, ?, 'N', 'OK', 8, '2024-03-01', '08:00:00', 'E')",
            {nr, QStringLiteral("P00%1").arg(nr), QStringLiteral("SN-S%1").arg(nr), QStringLiteral("SC-%1").arg(nr),
             conta});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CF_TEC, SIT_REG) VALUES (?, 900, ?, 7, 'E')",
                 {nr, sps});
    }
    // The budget of 8419 has SPS 264 while its position says 260, so the two tables can be told
    // apart by the value read.
    executar(
        "INSERT INTO os_orca (NR_OS, DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, DESCRICAO_SERVICO, pOTec, "
        "HR_TPRV, Diverge, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(8407, 'FONTE EM CURTO', 'Q3 EM CURTO', 'TROCA DO Q3', 'TROCA DO Q3', 6, '01:30', 'N', 7, '2024-03-04', "
        "'10:00:00', 260, 'E'), "
        "(8419, 'DISPLAY APAGADO', 'BACKLIGHT', 'TROCA DA PLACA', 'TROCA DA PLACA', 5, NULL, 'N', 7, '2024-03-04', "
        "'11:00:00', 264, 'E')");
    executar(
        "INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, CF_FTOR, DT_FTOR, HR_FTOR, SIT_REG) "
        "VALUES (8407, 1, 7, '2024-03-04', '09:00:00', 7, '2024-03-04', '10:00:00', 'E'), "
        "(8419, 1, 7, '2024-03-04', '09:30:00', 7, '2024-03-04', '11:00:00', 'E')");
    // Live lines give 2 × 15 + 20 = 50; counting the cancelled one would give 149.
    executar(
        "INSERT INTO os_orca_arqrelpeca (ITEM, NR_OS, CODIGO, QTDE, vUNITARIO, vTOTAL, SIT_REG) VALUES "
        "(1, 8407, 'PCA-Q3', 2, 15, 30, 'E'), (2, 8407, 'PCA-FUS', 1, 20, 20, 'E'), "
        "(3, 8407, 'PCA-OLD', 1, 99, 99, 'X')");
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "('OS', 8407, 4, 544, 'ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR', 'NORMAL', 638, 7, '2024-03-04', '10:00:00', "
        "260, 'E')");
}

}  // namespace oficina
