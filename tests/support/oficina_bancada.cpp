/*
 * Loads the technician bench's rows: service settings, statuses, workflow, repair codes, a
 * received document and one more order. It changes statuses and products that must already exist,
 * inserts the rest, and then hands over to carregarPecas() for the parts. Later loaders build on
 * the result; carregarAcesso(), for one, updates the company 1 settings row inserted here.
 */
#include "oficina_bancada.h"

#include "suporte.h"

namespace oficina {

void carregarBancada()
{
    using suporte::executar;
    executar(
        "INSERT INTO confmrd_revkorvante (cRSS, PRZ_STP, CTRLQ, INFOSERVICE, SIT_REG) VALUES (1, 7, 'S', 'S', 'E')");
    executar("UPDATE ztr_status SET OUT_PSE = 175 WHERE SPS IN (201, 215, 221, 225)");
    // REPLACE drops a row with the same key before inserting, so columns not listed fall back to
    // their defaults. The NULL OUT_PSE leaves status 232 without a following process.
    executar("REPLACE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES (232, 'AGUARDA PECA', NULL, 'E')");
    // PSE agrees with the OUT_PSE of each row's status: order 1002 stands at 215, which the UPDATE
    // above sends to 175. The row of 1006 differs by SIT_REG 'F', so a query for live rows must
    // leave it out.
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "('OS', 1002, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 7, '2026-12-03', '09:30:00', 215, 'E'), "
        "('OS', 1003, 4, 'OS AGUARDA REINICIO DE SERVIÇO TECNICO', 'NORMAL', 175, 7, '2026-12-04', '10:00:00', 221, "
        "'E'), "
        "('OS', 1001, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 8, '2026-12-05', '11:00:00', 201, 'E'), "
        "('OS', 1006, 4, 'OSOIP-REPARADO', 'NORMAL', 175, 7, '2026-12-05', '11:30:00', 201, 'F')");
    executar("UPDATE sis_produto SET NOME_PRODUTO = DESCRICAO_PRODUTO WHERE CODPROD IN (10, 11, 501, 502)");
    executar("INSERT INTO sis_produto_servico (CODPROD, EQP, PM, SIT_REG) VALUES (10, 3, 'S', 'E')");
    executar("INSERT INTO sis_produto_servico_oip (CODPROD, CPROD_OIP) VALUES (10, '501')");
    executar(
        "INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES "
        "(1, 'UNIDADE PRONTA-REPARADA', 19, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 19, 2, 'E'), "
        "(12, 'SEM DEFEITO', 19, 3, 'E')");
    // SPR ties solutions to situations: situation 1 leads to '11' and '15', situation 2 to '21',
    // and situation 12 (SPR 3) finds none among these rows.
    executar(
        "INSERT INTO osztr_solucaotecnica (CTR, NOME_CTR, SPR, SIT_REG) VALUES "
        "('11', 'TROCA DE CAPACITOR', 1, 'E'), ('15', 'AJUSTE MECANICO', 1, 'E'), "
        "('21', 'SEM PECA DE REPOSICAO', 2, 'E')");
    executar(
        "INSERT INTO os_stec_suporte_tecnico_idTipo (IDtSupTec, SUPORTE_TECNICO, SIT_REG) VALUES "
        "(1, 'DUVIDA TECNICA', 'E'), (2, 'FALTA DE DOCUMENTACAO', 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (900, 6001, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, DT_EM, SIT_REG) VALUES (6001, 1, 100, '2024-03-05', 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (6001, 1234, '2024-03-05', "
        "'E')");
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
        "SIT_REG, DT_EM) VALUES (1012, 901, 10, 'P004722', 'SN-A12', 'SC-1012', 45, 'N', 'OK', 'E', '2026-12-10')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (1012, 901, 215, 'E')");
    carregarPecas();
}

}  // namespace oficina
