/*
 * Creates four orders of one notebook and a battery that can be issued to them, for the tests of
 * other stock exits. The orders share receipt 3741, which leads through its fiscal record to the
 * customer's NF-e, and each has a position and a goods-in ticket. Three of them differ from 3741
 * in status, cancellation, or account and item situation. The battery reaches the notebook through
 * sis_produto_estoque_qes, and its stock is spread over several tables that have to agree.
 */
#include "oficina_outrassaidas.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarOutrasSaidas()
{
    // The key "outrasSaidas" names this set for suporte::nivel, which receives the inserts as a
    // lambda and decides when they run.
    suporte::nivel(QStringLiteral("outrasSaidas"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(1457, 37401, '03-DESCARTE - PEÇA COM DEFEITO', 'E'), "
            // a catalogue that still lists the manager's internal request
            "(1455, 37401, '02-SIPG-SOLICITAÇÃO INTERNA PEÇA GERENTE', 'E')");

        // the unit's product
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cSetor, SIT_REG) VALUES "
            "(3746, 'NB-3746', 'NOTEBOOK OUTRAS SAIDAS', 'S', 3746, 'E')");
        executar("INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG) VALUES (3746, 12, 'E')");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (3746, 'PN-3746', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SIT_REG) VALUES "
            "(3746, 'LAB OUTRAS SAIDAS', 'E')");
        // This changes a row that has to exist already; without one for SIT_OS '1' it does nothing
        // and reports no missing row. Other data reading that situation sees the new text too.
        executar("UPDATE osztr_sitos SET SITUACAO = 'ENCERRADA' WHERE SIT_OS = '1'");
        executar("INSERT IGNORE INTO osztr_sitproduto (S_PROD, SITUACAO, SIT_REG) VALUES (2, 'REPARADO', 'E')");

        // the orders, their receipt's inbound document and goods-in ticket
        struct Ordem {
            long long nr;
            long long ccsp;
            const char* item;
            const char* sitReg;
            long long sps;
        };
        // 3741 is the plain case: 3742 changes the status, 3743 is cancelled, and 3744 is
        // divergent and on account 45.
        const Ordem ordens[] = {{3741, 19, "OK", "E", 600},
                                {3742, 19, "OK", "E", 229},
                                {3743, 19, "OK", "X", 600},
                                {3744, 45, "DIVERGENTE", "E", 600}};
        for (const Ordem& o : ordens) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, 3741, 3746, ?, ?, ?, ?, 'N', ?, 7, '2026-12-07', '08:15:00', "
                "?)",
                {o.nr, QStringLiteral("P00%1").arg(o.nr), QStringLiteral("SN-%1").arg(o.nr),
                 QStringLiteral("SC-%1").arg(o.nr), o.ccsp, o.item, o.sitReg});
            // SIT_REG is 'E' even for 3743, so its cancellation shows only in OS.
            executar(
                "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CF_TEC, SIT_REG) "
                "VALUES (?, 3741, ?, 1, 2, 8, 'E')",
                {o.nr, o.sps});
            // The ticket takes the order's number as its own, hence o.nr bound twice.
            executar("INSERT INTO os_fichaentrada (NRFE, NR_OS, RMR, SIT_REG) VALUES (?, ?, 3741, 'E')", {o.nr, o.nr});
        }
        // PN-CERTO differs from the product's PN-3746, so the corrected part number is
        // recognisable in a result.
        executar(
            "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_ITEM, SIT_REG) VALUES "
            "(3744, 3744, 'PN-CERTO', 'DIVERGENTE', 'E')");
        // 3741 is here both the receipt and the fiscal record, and it is an order number as well;
        // a join on the wrong column may still match.
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (3741, 3741, 'E')");
        executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, SIT_REG) VALUES (3741, 1, 100, 1, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(3741, 4455, '2026-12-05', 'E')");

        // the part the exits take
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, SIT_REG) VALUES "
            "(3745, 'BT-3745', 'BATERIA NOTEBOOK', 'BATERIA NOTEBOOK', 'E', '85322200', 'E')");
        executar(
            "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, cCATEG, SIT_REG) VALUES (3745, 'S', 3, 3710, 3701, "
            "'E')");
        // Three units are held with none on order, so the balance is 3 as well.
        executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_SALDO, SIT_REG) VALUES "
            "(3745, 3, 3, 0, 3, 'E')");
        executar(
            "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, SIT_REG) VALUES "
            "(3745, 15, 10, 1, 'E')");
        executar("INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES (3745, 'NAO', 'N', 5)");
        // C_PROD holds the notebook's code as text. Its QMS of 5 exceeds the 3 units in stock, so
        // stock runs out before that number is reached.
        executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3745, '3746', 5, 'E')");
        // Three identical rows, one for each unit of QTD_ATUAL; changing the quantity means
        // changing the number of rows with it.
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(3745, 0, 105, 'E', '', 0), (3745, 0, 105, 'E', '', 0), (3745, 0, 105, 'E', '', 0)");
    });
}

}  // namespace oficina
