/*
 * Builds the contract data from which a dispatch's purchase order takes its prices and payment
 * terms. A supplier leads to its contract by CRS or CMZ, the contract to a price per product and
 * to its financial terms, and those terms to the payment form, type, operation and invoice term.
 * Dispatch 166 then ties two live records and a cancelled one to supplier 975. The other suppliers
 * each lack or vary one link of that chain.
 */
#include "oficina_ocfepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarOcfEpf()
{
    // The inserts sit in a lambda that captures nothing and is handed to suporte::nivel under the
    // key "ocfEpf"; they run only when that function calls it.
    suporte::nivel(QStringLiteral("ocfEpf"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDcRS, IDtRS, CMZ, RAZAO_SOCIAL, TF_S, SIT_REG) VALUES "
            "(975, 3, 4, 975, 'OFICINA GAMA', 'S', 'E'), (976, 4, 4, 975, 'OFICINA GAMA FILIAL', 'S', 'E'), "
            "(977, 1, 4, NULL, 'OFICINA DELTA', 'S', 'E'), (978, 1, 4, NULL, 'OFICINA EPSILON', 'S', 'E'), "
            "(979, 1, 4, NULL, 'OFICINA ZETA', 'S', 'E'), (974, 1, 4, NULL, 'OFICINA SEM CONTRATO', 'S', 'E')");
        // Contract 90 repeats 91's supplier and account but is cancelled, so a search by supplier
        // has to test SIT_REG to settle on 91.
        executar(
            "INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, CMZ, cCSF, SIT_REG) VALUES "
            "(91, 975, 4, 975, 1, 'E'), (93, 976, 4, NULL, 1, 'E'), (92, 977, 4, NULL, 1, 'E'), "
            "(94, 978, 4, NULL, 2, 'E'), (95, 979, 4, NULL, 1, 'E'), (90, 975, 4, 975, 1, 'X')");
        // The price under cancelled contract 90 is itself live: without the contract's flag, 26915
        // could come out at 1 instead of 120.5. Product 26917 has no price in any contract.
        executar(
            "INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, PRZe, SIT_REG) VALUES "
            "(91, 26915, 120.5, '15', 'E'), (91, 26916, 79.5, '15', 'E'), (93, 26915, 999, '5', 'E'), "
            "(92, 26915, 50, NULL, 'E'), (94, 26915, 60, '10', 'E'), (95, 26915, 70, '10', 'E'), "
            "(90, 26915, 1, '1', 'E')");
        executar(
            "INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('31', 'PARCELADO', 'E'), "
            "('32', 'FATURADO OCF', 'E')");
        executar(
            "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES "
            "('1403', 'BOLETO 30/60/90', '31', 'E'), ('1404', 'FATURA 28 OCF', '32', 'E')");
        executar("INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, SPS) VALUES ('47', 'BOLETO FORNECEDOR', 770)");
        executar(
            "INSERT INTO finztr_opfi_prazo_fatura (PRAZO_OPFI, pOpfi, tPAR, SIT_REG, PRAZO_1, PRAZO_2, PRAZO_3) VALUES "
            "('30/60/90 OCF', 58, '3', 'E', 30, 60, 90), ('28 OCF', 59, '1', 'E', 28, NULL, NULL)");
        // Contract 94 has a NULL fOPFI, so no payment type can be reached through the form.
        // Contract 93 has a price but only cancelled terms, and 95 has no row.
        executar(
            "INSERT INTO adm_contrato_financeiro (NR_CTRATO, OPFI, fOPFI, Tpar, pOPFI, SIT_REG) VALUES "
            "(91, 47, 1403, 3, 58, 'E'), (92, 47, 1404, 1, 59, 'E'), (94, 47, NULL, 2, 59, 'E'), "
            "(93, 47, 1404, 1, 59, 'X')");

        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(26915, 'MG-1', 'MODULO GAMA', 'S', 'E'), "
            "(26916, 'MG-2', 'MODULO GAMA DE NOME LONGO PARA A ORDEM DE COMPRA', 'S', 'E'), "
            "(26917, 'MG-3', 'MODULO SEM PRECO', 'S', 'E')");
        // Two part numbers for one product: a plain join doubles the order's line, turning 120.5
        // into 241 when summed.
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
            "(26915, 'PN-G1', 'E'), (26915, 'PN-G2', 'E')");
        // If type 1 already exists, its CTRLEPF is kept and 'TERZ' is filled in only where it was
        // NULL.
        executar(
            "INSERT INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, CTRLEPF, SIT_REG) VALUES "
            "(1, 'TERCERIZAÇÃO', 'TERZ', 'E') ON DUPLICATE KEY UPDATE CTRLEPF = COALESCE(CTRLEPF, 'TERZ')");

        struct Ordem {
            long long nr, produto;
        };
        for (const Ordem& o : {Ordem{6311, 26915}, Ordem{6312, 26916}, Ordem{6313, 26915}}) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, DT_EM) VALUES (?, 900, ?, ?, ?, ?, 19, 'N', 'OK', 'E', 100, '2026-12-01')",
                {o.nr, o.produto, QStringLiteral("G%1").arg(o.nr), QStringLiteral("SN-G%1").arg(o.nr),
                 QStringLiteral("SC-G%1").arg(o.nr)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, 770, 'E')", {o.nr});
        }
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, cMZ, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (166, 1, 4, 975, 975, 7, '2026-12-16', '10:00:00', 770, 'E')");
        // The live records total 120.5 + 79.5 = 200; including 8319 would give 320.5. Record 8312
        // has no PrzE although contract 91 gives its product 15 days, which shows which of the two
        // was read.
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, "
            "PrzE, vSERV) VALUES "
            "(8311, 1, 1, 6311, 7, '2026-12-15', '09:00:00', 770, 'E', 166, 15, 120.5), "
            "(8312, 1, 1, 6312, 7, '2026-12-15', '09:05:00', 770, 'E', 166, NULL, 79.5), "
            "(8319, 1, 1, 6313, 7, '2026-12-15', '09:10:00', 952, 'F', 166, 15, 120.5)");
    });
}

}  // namespace oficina
