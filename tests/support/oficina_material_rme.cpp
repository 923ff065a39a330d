// The material the departments put on new internal transfers (RME): units at the statuses
// production control sends (330 to the laboratory, 301 not), with every row the material list
// joins; stock items quality control inspected (77 and 78 released at 441, 79 at 431, a
// cancelled row of 77) with their entry document and supplier; transfers of audited stock
// items (type 6) waiting for the stock; and a department "LABORATORIO INTERNO" whose sector
// "GERAL" shares its name with another department's.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

// The blocks build on each other by fixed numbers, not by generated keys: product 7702 points to
// sector 402, the orders to products and customers, and the transfers at the end to stock items 77
// to 79. Renumbering a row means following its number through the later inserts.
void carregarMaterialTransferencias()
{
    using suporte::executar;
    executar(
        "INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES (40, 'RME LIBERADO INDEVIDAMENTE', 9440, 'E')");
    // REPLACE puts these texts in place whether or not a row with the same key exists, where a
    // plain INSERT would fail on a duplicate. An existing row is deleted first, so columns not
    // listed here fall back to their defaults.
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(431, 'AGUARDA INSPEÇÃO CTRLQ', 'E'), "
        "(144, 'RECEBER NO ESTOQUE', 'E')");

    // departments and sectors
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, dPSS, SEL_SERV, SIT_REG) VALUES "
        "(40, 'LABORATORIO INTERNO', NULL, 'N', 'E'), (41, 'OFICINA EXTERNA', NULL, 'N', 'E')");
    // Looking up a sector by the name 'GERAL' finds both 395 and 401; cDepto has to be part of the
    // search to get the one of department 40. Sector 403 is cancelled and should fall to a SIT_REG
    // filter.
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES "
        "(395, 'GERAL', 41, 'E'), (401, 'GERAL', 40, 'E'), (402, 'BANCADA', 40, 'E'), (403, 'ANTIGO', 40, 'X')");

    // units production control sends: 7301 and 7302 at 330, 7303 at 301
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cSetor, NCM, orig, SIT_REG) VALUES "
        "(7701, 'QC-7701', 'FONTE DE ALIMENTACAO 77', 'E', NULL, '85044010', 0, 'E'), "
        "(7702, 'SV-7702', 'NOTEBOOK SETE', 'S', 402, '84713012', 1, 'E'), "
        "(7703, 'SV-7703', 'DESKTOP SETE', 'S', NULL, NULL, NULL, 'E')");
    // Of the two products with TC 'S', just 7702 gets a service row. An inner join on this table
    // would drop order 7302, whose product is 7703.
    executar("INSERT INTO sis_produto_servico (CODPROD, ETQ_PROD, SIT_REG) VALUES (7702, 'S', 'E')");
    // CMZ ties a branch to its main customer: 7310 points to 7300, whose own CMZ is NULL. The
    // label setting stands on the main customer alone, and the branch name on the branch alone.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, ETIQUETA, SIT_REG) VALUES "
        "(7300, 1, 1, NULL, 'CLIENTE SETE TRES', NULL, 'IBM', 'E'), "
        "(7310, 1, 4, 7300, 'CLIENTE SETE TRES FILIAL', 'FILIAL SUL', NULL, 'E')");
    executar(
        "INSERT INTO osztr_stdev (StDEV, ST_DEV, STATUS_DEV, SIT_REG) VALUES (73, 'DEVOLVER REPARADO', 'REPARADO', "
        "'E')");
    // Null pointers mark the missing NF-e date and value of 7302. Sorted by part number the orders
    // come out as 7302, 7301, 7303, which differs from their numeric order.
    const struct {
        long long os, produto, crs, sps;
        const char *pn, *nfe, *dtNfe, *vNfe;
    } ordens[] = {{7301, 7702, 7300, 330, "PN-B", "8801", "2026-12-01", "1234.50"},
                  {7302, 7703, 7310, 330, "PN-A", "8802", nullptr, nullptr},
                  {7303, 7702, 7300, 301, "PN-C", "8803", "2026-12-03", "10"}};
    for (const auto& o : ordens) {
        const QString n = QString::number(o.os);
        // Turns a null pointer into an empty Valor, so that a missing date or amount is not bound
        // as a text.
        const auto valor = [](const char* v) {
            return v ? plataforma::Valor(QString::fromLatin1(v)) : plataforma::Valor();
        };
        // The order carries account 19 while its return book row below carries 26, so the account
        // a query shows depends on the table it reads. The control number is a prefix plus the
        // order number: 7301 becomes P007301.
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, NR_NFE, "
            "CRS, SIT_REG, DT_EM) VALUES (?, 7300, ?, ?, ?, ?, 19, 'OK', ?, ?, 'E', '2026-12-01')",
            {o.os, o.produto, "P00" + n, "SN-" + n, "SC-" + n, QString::fromLatin1(o.nfe), o.crs});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, StDEV, SIT_REG) VALUES (?, 7300, ?, 73, 'E')",
                 {o.os, o.sps});
        // The line id is the order number plus 90000, so 7301 has 97301. CMZ is filled just for
        // customer 7310, in line with the customer rows above.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, SUBITEM, IDpRnf, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, "
            "CCSP, PN_CLIENTE, SIT_REG) VALUES (?, 1, 1, ?, ?, ?, ?, 1, ?, ?, 26, ?, 'E')",
            {o.os, o.os + 90000, QString::fromLatin1(o.nfe), valor(o.dtNfe), valor(o.vNfe), o.crs,
             o.crs == 7310 ? plataforma::Valor(7300) : plataforma::Valor(), QString::fromLatin1(o.pn)});
    }
    // the 52S label, customer order and restriction of 7301
    executar("INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, SIT_REG) VALUES (7301, 7300, 7301, 'E')");
    // The label hangs on the ticket and not on the order: NR_OS 7301 gives NRFE 7301, which gives
    // this row. Orders 7302 and 7303 get no ticket, label, customer order or restriction, so the
    // list needs outer joins to keep them.
    executar("INSERT INTO os_fichaentrada_ibm (NRFE, IBM_52S, SIT_REG) VALUES (7301, '52S-7301-A', 'E')");
    executar("INSERT INTO fin_occ (NR_OCC, occ, SIT_REG) VALUES (7301, 'PO-7301', 'E')");
    executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, NR_OS, LSTR, SIT_REG) VALUES (7301, 1, 7301, 'L73', "
        "'E')");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES (5, 7301, 'PN-DIV', 'E')");
    executar(
        "INSERT INTO os_arquivo_restricao_posicao (NR_OS, VEM_IBM, NR_LACRE, SIT_REG) VALUES (7301, 'S', 7373, 'E')");

    // stock items quality control inspected, received under protocol 7700 from supplier 770
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(770, 4, 1, 'FORNECEDOR SETENTA', 'E')");
    // Stock items find their supplier through protocol 7700 and document 77001, which names party
    // type 4 and number 770. Both values match the supplier row above; the customers in this
    // function have type 1.
    executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (7700, 77001, 'E')");
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (77001, 4, 770, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (77001, 4455, '2026-12-02', "
        "'E')");
    // The serial 'se-78b' is in lower case, unlike its neighbours, which shows whether a search or
    // sort regards case. The transfer item below repeats it in the same spelling.
    executar(
        "INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPS, SIT_REG) "
        "VALUES "
        "(77, 7700, 7701, 'P000077', 'SE-77', 'PN-77', 441, 'E'), "
        "(78, 7700, 7701, 'P000078', 'se-78b', 'PN-78', 441, 'E'), "
        "(79, 7700, 7701, 'P000079', 'SE-79', 'PN-79', 431, 'E')");
    // These lines refer to stock items, so IDPROD is filled and NR_OS is NULL. Item 77 has a live
    // line of 2 and a cancelled one of 1: without the SIT_REG filter it would be listed twice,
    // with a sum of 3. Item 78 has no quantity at all.
    executar(
        "INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, NR_OS, IDPROD, QTDE, SPS, SIT_REG) VALUES "
        "(7701, 1, NULL, 77, 2, 441, 'E'), (7701, 2, NULL, 78, NULL, 441, 'E'), (7701, 3, NULL, 79, 1, 431, 'E'), "
        "(7601, 1, NULL, 77, 1, 441, 'X')");

    // audited stock items sent to the stock (type 6), waiting for it (144)
    executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES "
        "(4121, 6, 21, 1, 2, 2, 8, '2026-12-16', '16:00:00', 144, 'E'), "
        "(4122, 6, 21, 1, 2, 1, 8, '2026-12-16', '16:30:00', 144, 'E')");
    // Status 144 is written to the transfer, its position and its items alike; a change of status
    // here has to touch all three.
    executar(
        "INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, SPS, "
        "SIT_REG) VALUES (4121, 2, 1, 3, 12, 7, 8, '2026-12-16', '16:00:00', 144, 'E'), "
        "(4122, 2, 1, 3, 12, 7, 8, '2026-12-16', '16:30:00', 144, 'E')");
    // CTRL names the key that NR_CTRL holds, so 'IDPROD' with 77 means stock item 77. Part number,
    // control number and serial are copies of the stock row. QTDE on the transfer equals the sum
    // of its items: 2 for 4121 and 1 for 4122.
    executar(
        "INSERT INTO DEREC_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, "
        "SERIE_PECA, SPS, SIT_REG) VALUES "
        "(4121, 1, 'IDPROD', 77, 1, 7701, 'PN-77', 'P000077', 'SE-77', 144, 'E'), "
        "(4121, 2, 'IDPROD', 78, 1, 7701, 'PN-78', 'P000078', 'se-78b', 144, 'E'), "
        "(4122, 1, 'IDPROD', 79, 1, 7701, 'PN-79', 'P000079', 'SE-79', 144, 'E')");
}

}  // namespace oficina
