/*
 * Sets up the technical budget bench: its lookup rows first, then one order per bench status, then
 * the budget, history and time rows that such an order would have gathered by then. Orders are
 * inserted in a loop with their position row, and the later statements add to 5410, 5420 and 5430
 * by number. Orders 5403, 5413 and 5460 get nothing more, so they show the bench an order without
 * budget rows.
 */
#include "oficina_orcamento.h"

#include "suporte.h"

namespace oficina {

void carregarOrcamento()
{
    using suporte::executar;
    executar("INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (3, 'ORCAMENTO', '1', 'E')");
    executar("INSERT INTO osztr_servico (CS, NOME_SERVICO, SIT_REG) VALUES ('1', 'SERVIÇO ORÇADO', 'E')");
    // Position 8 is cancelled, which lets a list of choices be checked for leaving it out.
    executar(
        "INSERT INTO os_orca_ptec (pOTec, POSICAO_ORCA, SIT_REG) VALUES "
        "(5, 'TROCA DE PLACA', 'E'), (6, 'REPARO SIMPLES', 'E'), (7, 'AGUARDA ANALISE', 'E'), "
        "(9, 'SEM CONSERTO', 'E'), (8, 'POSICAO ANTIGA', 'X')");
    executar("INSERT INTO os_orca_sitorca (SIT_ORCA, SITUACAO) VALUES (1, 'ORÇAMENTO EM ANDAMENTO')");
    executar(
        "INSERT INTO osztr_solucaotecnica (CTR, NOME_CTR, SPR, SIT_REG) VALUES ('31', 'PLACA CARBONIZADA', 3, 'E')");
    // IGNORE keeps an existing row for situation 10 as it is, whereas the REPLACE below overwrites
    // the statuses it names.
    executar("INSERT IGNORE INTO osztr_spr (SPR, SITUACAO) VALUES (10, 'EM REPARO')");
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES "
        "(213, 'ORÇAMENTO PARADO', 637, 'E'), "
        "(220, 'ORÇAMENTO APROVADO', 637, 'E'), (223, 'REPARO ORÇAMENTO PARADO', 637, 'E'), "
        "(230, 'REPARO DO ORÇAMENTO', 637, 'E'), (237, 'ORÇAMENTO EM ANALISE', NULL, 'E'), "
        "(239, 'ORÇAMENTO PRONTO REPARO SIMPLES', 638, 'E'), "
        "(264, 'ORÇAMENTO TROCA DE PLACA', 638, 'E')");

    // Only the first element names std::pair: it fixes the element type, and the bare braces after
    // it could not be deduced alone. Each order number is 5200 plus its status, so 5403 stands at
    // 203.
    for (const auto& [nr, sps] :
         {std::pair{5403, 203}, {5410, 210}, {5413, 213}, {5420, 220}, {5430, 230}, {5460, 260}}) {
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
            "DT_EM, HR_EM, SIT_REG) VALUES (?, 900, 10, ?, ?, ?, 3, 'N', 'OK', 8, '2026-12-07', '08:15:00', 'E')",
            {nr, QStringLiteral("P00%1").arg(nr), QStringLiteral("SN-O%1").arg(nr), QStringLiteral("SC-%1").arg(nr)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, ?, 'E')", {nr, sps});
    }

    // 5410: the budget started; its off-table marks; the workflow row another desk wrote
    executar(
        "INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, SIT_REG) VALUES "
        "(5410, 1, 7, '2026-12-16', '09:00:00', 'E'), (5420, 1, 7, '2026-12-14', '09:00:00', 'E'), "
        "(5430, 1, 7, '2026-12-14', '09:00:00', 'E')");
    // The unmarked columns come in two forms, NULL and '-', so a test for "not empty" would
    // wrongly count PLSEMCOMPONENTE as marked.
    executar(
        "INSERT INTO os_orca_foratabela (NR_OS, FORATABELA, SOFREUQUEIMA, PLMEXIDA, PLSEMCOMPONENTE, PLDANIFICADA, "
        "PLCOMTROCADISPLAY, OBSERVACAO, SIT_REG) VALUES "
        "(5410, 'S', 'X', NULL, '-', 'X', NULL, 'CLIENTE ABRIU A PLACA', 'E')");
    // Each SPS here is older than the order's position: 203 against 210 for 5410, and 220 against
    // 230 for 5430.
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "('OS', 5410, 4, 84, 'AGUARDA ORÇAMENTO TECNICO', 'NORMAL', 637, 8, '2026-12-10', '10:00:00', 203, 'E'), "
        "('OS', 5430, 4, 84, 'REPARO DO ORÇAMENTO', 'NORMAL', 637, 8, '2026-12-16', '14:00:00', 220, 'E')");

    // 5420 and 5430: the budget the supervisor cleared
    executar(
        "INSERT INTO os_orca (NR_OS, DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, DESCRICAO_SERVICO, pOTec, "
        "HR_TPRV, Diverge, CUS, DT_EM, HR_EM, vSERV, SIT_REG) VALUES "
        "(5420, 'PLACA COM CAPACITOR ESTUFADO', 'C12 ESTUFADO', 'TROCA DO C12', 'TROCA DO C12', 6, '02:30', 'N', 7, "
        "'2026-12-14', '10:00:00', 120, 'E'), "
        "(5430, 'PLACA COM CAPACITOR ESTUFADO', 'C12 ESTUFADO', 'TROCA DO C12', 'TROCA DO C12', 6, '02:30', 'N', 7, "
        "'2026-12-14', '10:00:00', 120, 'E')");

    // 5430: its history and time sheet
    executar(
        "INSERT INTO os_arquivo_servico_reldetalhe (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, PSE, SIT_REG) "
        "VALUES "
        "(5430, 2, '2026-12-16', '14:00:00', 'TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO', 7, 'T', 250, 'E'), "
        "(5430, 1, '2026-12-14', '09:00:00', 'ORÇAMENTO TECNICO EM ANDAMENTO', 7, 'T', 250, 'E'), "
        "(5430, 3, '2026-12-16', '14:10:00', 'LINHA CANCELADA', 7, 'T', 250, 'X')");
    // The closed period is 14:00 to 14:45, stored as 45 in TOT_HORA, so that column holds minutes.
    // The open one has neither end nor total; its elapsed time makes sense only with a clock at or
    // after 08:30 on 2026-12-17.
    executar(
        "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, "
        "TOT_HORA, SIT_REG) VALUES "
        "(5430, 7, '2026-12-16', '14:00:00', '2026-12-16', '14:45:00', 10, 45, 'F'), "
        "(5430, 7, '2026-12-17', '08:30:00', NULL, NULL, 10, NULL, 'E')");
}

}  // namespace oficina
