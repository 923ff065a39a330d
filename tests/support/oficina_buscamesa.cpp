/*
 * Loads the data for the supervisor desk's search panel: a customer group, departments with
 * sectors, a product, an entry document and two orders. The rows are linked so that searches by
 * customer, product, sector, serial or document can be told apart. It also changes customers 100
 * and 200 and product 10, which must already be loaded.
 */
#include "oficina_buscamesa.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarLancadorTecnico() {}

void carregarBuscaMesa()
{
    // All the writes sit inside the lambda handed to suporte::nivel under the name buscaMesa; the
    // function itself writes nothing outside it.
    suporte::nivel(QStringLiteral("buscaMesa"), [] {
        using suporte::executar;
        // CMZ holds the group: the headquarters points to itself and both branches point to 29401,
        // so selecting on CMZ 29401 gives all three.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
            "(29401, 1, 3, 29401, 'REDE BUSCA MATRIZ LTDA', NULL, 'E'), "
            "(29402, 1, 4, 29401, 'REDE BUSCA MATRIZ LTDA', 'BUSCA FILIAL LESTE', 'E'), "
            "(29403, 1, 4, 29401, 'REDE BUSCA MATRIZ LTDA', 'BUSCA FILIAL OESTE', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, DOE, SEL_SERV, SIT_REG) VALUES "
            "(2940, 'BUSCA LAB PLACAS', '7', 'N', 'E'), (2950, 'BUSCA LAB FONTES', '7', 'N', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES "
            "(29441, 'BUSCA SETOR A', 2940, 'E'), (29442, 'BUSCA SETOR B', 2940, 'E'), "
            "(29451, 'BUSCA SETOR C', 2950, 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES "
            "(29410, 'BM-1', 'FONTE BUSCA', 'S', 2940, 29441, 'E')");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (29410, 'PN-BM1', 'E')");
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        // the workshop's customers 100 and 200 are plain customers (class 1), so the party list shows them
        executar("UPDATE sis_rs_cliente SET IDcRS = 1 WHERE CRS IN (100, 200)");
        // the workshop's product 10 is a service product: its kind, for the search by kind
        executar("UPDATE sis_produto SET TC = 'S' WHERE CODPROD = 10");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, tpNF, IDmDF, SIT_REG) VALUES "
            "(29490, 1, 1, 100, 100, 1, 55, 'E')");
        // Number and date are repeated in the return rows of both orders below. Those carry
        // NR_FISCAL 0, so they match this document by 12345 and 2024-02-24, not by record 29490.
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(29490, 12345, '2024-02-24', 'E')");
        struct Ordem {
            long long nr, crs, codprod;
        };
        // The two orders share neither customer nor product, so a search on branch 29402 gives
        // only 29411 of them, and one on product 29410 or its sector only 29412.
        for (const Ordem& o : {Ordem{29411, 29402, 10}, Ordem{29412, 100, 29410}}) {
            // The values bind by position. The texts come from the order number: 29411 gives
            // 'P294110' (times ten), 'SN-BM29411' and 'SC-29411'. The customer is not stored here
            // but in the return row below.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "CUS, "
                "DT_EM, HR_EM, SIT_REG) VALUES (?, 28790, ?, ?, ?, ?, 16, 'N', 'OK', 8, '2026-12-01', '09:15:00', 'E')",
                {o.nr, o.codprod, QStringLiteral("P%1").arg(o.nr * 10), QStringLiteral("SN-BM%1").arg(o.nr),
                 QStringLiteral("SC-%1").arg(o.nr)});
            executar(
                "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, SIT_REG) "
                "VALUES (?, 28790, 2, 3, 262, 7, 'E')",
                {o.nr});
            // The order here is number, customer, product, unlike the first INSERT; swapped values
            // would still be accepted as numbers.
            executar(
                "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
                "RMR, "
                "SIT_REG) VALUES (?, 0, ?, 29401, 1, ?, 16, 12345, '2024-02-24', 28790, 'E')",
                {o.nr, o.crs, o.codprod});
        }
    });
}

}  // namespace oficina
