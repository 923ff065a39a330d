/*
 * Inserts three service orders, each with a different amount of data around it: 2881 has just a
 * position, 2882 has the whole chain from fiscal document to ticket, and 2883 has a position and a
 * return book row but no ticket. Equal numbers in RMR, NR_FISCAL and NR_OS are what tie the rows
 * together, so a number changed in one insert has to change in the others too.
 */
#include "oficina_fichaconsulta.h"

#include "suporte.h"

namespace oficina {

void carregarFichaConsulta()
{
    using suporte::executar;

    // an order closed at 601
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, SIT_REG, CRS, DT_EM) "
        "VALUES (2881, 900, 10, 'P028801', 'SN-2881', 19, 'N', 'OK', 'E', 100, '2026-12-01')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (2881, 900, 601, 'E')");

    // customer 43 keeps its branch and client on the ticket
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(43, 1, 'CLIENTE QUARENTA E TRES', 'E')");
    // The customer is reached from the order through the protocol: RMR 2882 gives NR_FISCAL 2882,
    // and that document gives CRS 43.
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES "
        "(2882, 1, 43, 1, '2026-12-16', 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (2882, 2882, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(2882, 2882, '2026-12-16', 'E')");
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, SIT_REG, CRS, DT_EM) "
        "VALUES (2882, 2882, 10, 'P028802', 'SN-2882', 19, 'N', 'OK', 'E', 43, '2026-12-16')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (2882, 2882, 201, 'E')");
    // This row repeats the customer, product, account and serial of the order, so keep both in
    // step.
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, "
        "CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES (2882, 2882, 43, 1, 1, 10, 19, 'SN-2882', 'P028802', 'OK', "
        "2882, 'E')");
    executar(
        "INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, TP_SERV, PRAZO_AGSERV, FILIAL_CLI, CLIENTE_CLI, SIT_REG) "
        "VALUES (2882, 2882, 2882, 'NORMAL', 'NORMAL', 'FIL-43', 'CLI-43', 'E')");

    // the flagged customer's unit without a ticket
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, SIT_REG, CRS, DT_EM) "
        "VALUES (2883, 902, 13, 'P028803', 'SN-2883', 19, 'N', 'OK', 'E', 200, '2026-12-15')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (2883, 902, 201, 'E')");
    // Document 5930 is not inserted in this function, unlike document 2882 above.
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, "
        "CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES (2883, 5930, 200, 1, 1, 13, 19, 'SN-2883', 'P028803', 'OK', "
        "902, 'E')");
}

}  // namespace oficina
