/*
 * Loads the rows for dispatching repair records to outside suppliers: lookup and catalogue rows,
 * then customers, products and suppliers with their contracts, then records awaiting dispatch and
 * two existing dispatches. It is all literal SQL, run in order inside one callback handed to
 * suporte::nivel. Rows find each other through ids repeated by hand, so an id changed in one
 * statement must change in the others that use it. Two loops build the orders, and each writes the
 * order, its position and its repair record from one table line, which keeps the position and the
 * record on the same SPS.
 */
#include "oficina_envioepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarEnvioEpf()
{
    suporte::nivel(QStringLiteral("envioEpf"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
            "(9656, 30195, '9656-REIMPRIMIR ENVIO', 'REIMPRIMIR', 'E')");
        // The doubled quote is SQL's escape for one apostrophe, so the stored text is CLIENTE
        // D'ORIGEM and whatever reads it has to cope with a quote inside the value.
        executar("INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES (2631, 'CLIENTE D''ORIGEM', 9657, 'E')");
        // Types 1 and 3 may already be there. In that case only CTRLEPF and SEL are overwritten,
        // while TIPO_CTRLEPF and SIT_REG keep what the existing row holds.
        executar(
            "INSERT INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, CTRLEPF, SEL, SIT_REG) VALUES "
            "(1, 'TERCERIZAÇÃO', 'TERZ', 'T', 'E'), (3, 'RMA', 'RMA', 'T', 'E') "
            "ON DUPLICATE KEY UPDATE CTRLEPF = VALUES(CTRLEPF), SEL = 'T'");
        executar("INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG) VALUES ('OK', 'E'), ('DIVERGENTE', 'E')");
        // REPLACE drops a row with the same key before inserting, so columns not named here fall
        // back to their defaults instead of keeping earlier values.
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
            "(381, 'AGUARDA RMA CTRLEPF', 'E'), (770, 'ENVIADO COM OCF', 'E')");
        executar("INSERT INTO confmrd_financeiro (CTRLEPF_OCF, cRSS, SIT_REG) VALUES ('N', 1, 'E')");

        // customers, products, suppliers with their contracts and freight defaults
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
            "(26300, 1, 3, 26300, 'REDE ENVIO MATRIZ', NULL, 'E'), "
            "(26301, 1, 4, 26300, 'REDE ENVIO MATRIZ', 'ENVIO FILIAL NORTE', 'E'), "
            "(26302, 1, 1, NULL, 'CLIENTE ENVIO AVULSO', NULL, 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(26310, 'MOD-ENV-A', 'MODULO ENVIO A', 'S', 'E'), (26311, 'MOD-ENV-B', 'MODULO ENVIO B', 'S', 'E'), "
            "(26312, 'MOD-ENV-C', 'MODULO ENVIO C', 'S', 'E')");
        // Product 26310 has two part numbers, so a join on CODPROD alone returns an order such as
        // 6301 twice.
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
            "(26310, 'PN-EA1', 'E'), (26310, 'PN-EA2', 'E'), (26311, 'PN-EB1', 'E'), (26312, 'PN-EC1', 'E')");
        // CMZ ties a network together: 26360 points to itself and 26361 points to 26360. The two
        // standalone suppliers have NULL there.
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDcRS, IDtRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, TF_S, SIT_REG) VALUES "
            "(26340, 1, 4, NULL, 'OFICINA TETA', NULL, 'S', 'E'), "
            "(26360, 3, 4, 26360, 'OFICINA REDE', NULL, 'S', 'E'), "
            "(26361, 4, 4, 26360, 'OFICINA REDE', 'OFICINA REDE FILIAL SUL', 'S', 'E'), "
            "(26370, 1, 4, NULL, 'OFICINA SEM CONTRATO ENVIO', NULL, 'S', 'E')");
        // The branch 26361 has no contract row of its own; it shares only the CMZ 26360 with
        // contract 2660. Supplier 26370 matches neither by CRS nor by CMZ.
        executar(
            "INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, CMZ, cCSF, SIT_REG) VALUES "
            "(2640, 26340, 4, NULL, 1, 'E'), (2660, 26360, 4, 26360, 1, 'E')");
        // Prices are per contract and product. Orders 6301 and 6302 under contract 2640 come to
        // 120.50 + 79.50 = 200.00, whereas contract 2660 has no price for 26311.
        executar(
            "INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, PRZe, SIT_REG) VALUES "
            "(2640, 26310, 120.50, '15', 'E'), (2640, 26311, 79.50, '15', 'E'), (2660, 26310, 100, '20', 'E')");
        // the contract's terms: three instalments at 30, 60 and 90 days
        executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('2643', 'PARCELADO', 'E')");
        executar(
            "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES "
            "('2642', 'BOLETO 30/60/90 ENVIO', '2643', 'E')");
        executar(
            "INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, SPS) VALUES ('2641', 'BOLETO FORNECEDOR ENVIO', 770)");
        // tPAR has to agree with the number of PRAZO columns filled in, here three.
        executar(
            "INSERT INTO finztr_opfi_prazo_fatura (PRAZO_OPFI, pOpfi, tPAR, SIT_REG, PRAZO_1, PRAZO_2, PRAZO_3) "
            "VALUES ('30/60/90 ENVIO', 2644, '3', 'E', 30, 60, 90)");
        // Joins contract 2640 to the four financial rows above: operation 2641, form 2642 and term
        // 2644, with the form leading on to type 2643. Contract 2660 gets no terms.
        executar(
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, OPFI, fOPFI, Tpar, pOPFI, SIT_REG) VALUES "
            "(2640, 2641, 2642, 3, 2644, 'E')");
        executar("INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL) VALUES (26350, 'TRANSPORTES ENVIO LTDA')");
        // IGNORE skips a freight kind whose key is already present, and its existing name then
        // stays.
        executar(
            "INSERT IGNORE INTO sis_transporte_frete (cFrete, NOME_FRETE, SIT_REG) VALUES "
            "(2630, '01-TRANSPORTE PROPRIO', 'E'), (2631, '02-TRANSPORTE TERCEIRO', 'E'), "
            "(2632, '05-TRANSPORTADORA', 'E')");
        // Only supplier 26340 has freight defaults, so the other three cover the case where
        // nothing is found. cFrete and cTP refer to the freight kind and the carrier inserted just
        // above.
        executar(
            "INSERT INTO sis_rs_fornecedor_fiscal_frete_saida (cRS, ModFrete, cFrete, cTP, IDtCTRLS, TTCM) VALUES "
            "(26340, 1, 2631, 26350, 2, NULL)");

        // the records waiting for dispatch and those that are not listed
        struct Unidade {
            // A cmz of 0 means no network; the return-note insert below turns it into an empty
            // value.
            long long os, registro, produto, cliente, cmz, sps, tipo;
        };
        // The first four lines are the listed cases. 6305 and 6306 copy 6301 except for one field
        // each, sps 381 and tipo 3, so each of them fails a single condition of the list.
        const Unidade unidades[] = {
            {6301, 8301, 26310, 26302, 0, 380, 1},     {6302, 8302, 26311, 26302, 0, 380, 1},
            {6303, 8303, 26310, 26300, 26300, 380, 1}, {6304, 8304, 26311, 26301, 26300, 380, 1},
            {6305, 8305, 26310, 26302, 0, 381, 1},     {6306, 8306, 26310, 26302, 0, 380, 3}};
        for (const Unidade& u : unidades) {
            // Control number and serials derive from the order number: 6301 gives P6301, SN-6301
            // and SC-6301, which keeps them unique and easy to predict in a test.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, DT_EM) VALUES (?, 26300, ?, ?, ?, ?, 19, 'N', 'OK', 'E', ?, '2026-12-01')",
                {u.os, u.produto, QStringLiteral("P%1").arg(u.os), QStringLiteral("SN-%1").arg(u.os),
                 QStringLiteral("SC-%1").arg(u.os), u.cliente});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 26300, ?, 'E')",
                     {u.os, u.sps});
            // CTRL_INTERNO and SERIE_PECA must be built just as in the OS row. For cmz 0 a
            // default-built Valor is bound instead of the number, while 6303 binds 26300.
            executar(
                "INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, ITEM, NR_FISCAL, CRS, CMZ, CODPROD, CTRL_INTERNO, "
                "SERIE_PECA, SIT_REG) VALUES (?, 26300, 1, 26320, ?, ?, ?, ?, ?, 'E')",
                {u.os, u.cliente, u.cmz == 0 ? plataforma::Valor() : plataforma::Valor(u.cmz), u.produto,
                 QStringLiteral("P%1").arg(u.os), QStringLiteral("SN-%1").arg(u.os)});
            // Waiting records carry cCSF 0 and no NR_ENVIO, unlike the dispatched ones further
            // down.
            executar(
                "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                "VALUES (?, ?, 0, ?, 7, '2026-12-14', '09:00:00', ?, 'E')",
                {u.registro, u.tipo, u.os, u.sps});
        }
        // a second return-note item of 6301 and an earlier closed record
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, ITEM, NR_FISCAL, CRS, CODPROD, CTRL_INTERNO, SIT_REG) "
            "VALUES (6301, 26300, 2, 26320, 26302, 26310, 'P6301-B', 'E')");
        // Order 6301 now has two repair records, and SIT_REG tells them apart: 8301 is 'E' and
        // 8300 is 'F'. A lookup by NR_OS alone meets both.
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(8300, 1, 3, 6301, 7, '2026-10-01', '09:00:00', 952, 'F')");

        // dispatches to reverse
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, CUS, DT_EM, HR_EM, SPS, "
            "SIT_REG) VALUES (2651, 1, 4, 26370, 1, 8, '2026-12-15', '10:00:00', 770, 'E'), "
            "(2652, 1, 4, 26370, 1, 8, '2026-12-15', '11:00:00', 383, 'E')");
        // Columns are order, record, dispatch and status. The status repeats the SPS of the
        // dispatch row above, so both places must be changed together.
        const long long enviados[][4] = {{6321, 8321, 2651, 770}, {6322, 8322, 2651, 770}, {6323, 8323, 2652, 383}};
        for (const auto& e : enviados) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SIT_ITEM, SIT_REG, CRS, DT_EM) VALUES "
                "(?, 26300, 26310, ?, 'OK', 'E', 26302, '2026-12-01')",
                {e[0], QStringLiteral("P%1").arg(e[0])});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 26300, ?, 'E')",
                     {e[0], e[3]});
            // The parameters follow the column list, not the array order, with the status before
            // the dispatch: the first line binds 8321, 6321, 770, 2651.
            executar(
                "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, "
                "NR_ENVIO) VALUES (?, 1, 1, ?, 7, '2026-12-14', '09:00:00', ?, 'E', ?)",
                {e[1], e[0], e[3], e[2]});
        }
        // Only dispatch 2651 is linked to a purchase order; 2652 has none.
        executar(
            "INSERT INTO ctrlepf_envio_ocf (ITEM, NR_ENVIO, NR_OCF, vOCF, SIT_REG) VALUES (2651, 2651, 26390, 200, "
            "'E')");
        executar("INSERT INTO fin_ocf (NR_OCF, OCF, SIT_REG) VALUES (26390, 'D261215026390', 'E')");
        // With two instalments, an update by NR_OCF has to reach more than one row.
        executar("INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, SIT_REG) VALUES (26390, '1', 'E'), (26390, '2', 'E')");
    });
}

}  // namespace oficina
