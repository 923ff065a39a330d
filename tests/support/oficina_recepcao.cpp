// The workshop's receipt protocols: code tables, types, departments, protocols and sendings.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

namespace {

// The receipt protocol screen's procedures and their processes in the catalogue (captions are
// unique catalogue-wide: the screen finds a process by its caption). The installation's sends,
// releases and maintenance stand; here only the sends answer to form 144 (a test that wants the
// release or the maintenance names its procedure, procedimentoRmr), and the detail is added.
void catalogo()
{
    using suporte::executar;
    // Clearing CFS only unties these procedures from their form. Their rows and processes stay, so
    // procedimentoRmr() can tie any one of them back by its PRC.
    executar("UPDATE meridano_doc_ast_procedimento SET CFS = NULL WHERE PRC IN (97502, 97503, 97504, 97505, 97506, 97599)");
    executar(
        "INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES "
        "(1, 'ENVIO INDEVIDO', 9236, 'E'), (2, 'SETOR ERRADO', 9236, 'E'), (3, 'LIBERACAO INDEVIDA', 9407, 'E')");
}

// Runs before the protocols, whose types, destinations and sectors are codes of these tables. The
// rows are plain inserts with fixed codes, so a code already present in a table keyed by it would
// clash; only ztr_status is written with REPLACE.
void tabelasDeCodigo()
{
    using suporte::executar;
    // Code 99 is the one cancelled destination (SIT_REG 'X'), which a list of live destinations
    // has to leave out. Code 11 gets no department below, and the sending of 5005 to it carries no
    // sector.
    executar(
        "INSERT INTO ztr_protocolo_destino (dPSS, DESTINO_PSS, SIT_REG) VALUES "
        "(2, '2-CONTROLE PRODUÇÃO', 'E'), (3, '3-ESTOQUE', 'E'), (4, '4-CTRL QUALIDADE', 'E'), "
        "(10, '10-LABORATORIO', 'E'), (11, '11-FERRAMENTARIA', 'E'), (99, '99-DESATIVADO', 'X')");
    executar(
        "INSERT INTO ztr_protocolo_destino_posicao (SIT_LDP, POSICAO_LDP, SIT_REG) VALUES "
        "('1', 'LIBERADO', 'E'), ('2', 'NÃO CONFORME', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES "
        "('1', 'MATERIAL DIVERGENTE', 'E'), ('2', 'MATERIAL AVARIADO', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_posicao_rnc (SIT_RNCP, POSICAO_PSS_RNCP, SIT_REG) VALUES "
        "('1', 'REENVIAR AO DESTINO', 'E'), ('2', 'RETER NO RECEBIMENTO', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, SIT_REG) VALUES "
        "(1, 'PROTOCOLO DE RECEBIMENTO', 'E'), (2, 'PROTOCOLO DE DEVOLUÇÃO', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES "
        "(1, '1-EM MÃOS', 'E'), (2, '2-ELEVADOR', 'E')");
    executar(
        "INSERT INTO ztr_protocolo_envio (IDtENVIO, TIPO_ENVIO, SIT_REG) VALUES "
        "(1, '1-NORMAL', 'E'), (2, '2-URGENTE', 'E')");
    executar(
        "INSERT INTO derec_rmerc_idtipo (IDtRMERC, TIPO_RMERC) VALUES (1, 'RMERC DE SERVIÇO'), (7, 'RMERC DE COMPRA')");
    executar(
        "INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E'), (10, "
        "'EMPRESA', 'E')");
    // types: the destinations each may be sent to
    executar(
        "INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, LABO, ESTQ, CTRLQ, CTRLP, FERR, SIT_REG) VALUES "
        "(1, 'SERVIÇO', 'S', 'N', 'N', 'S', 'S', 'E'), (2, 'GARANTIA', 'N', 'N', 'S', 'N', 'N', 'E'), "
        "(3, 'CTRLEPF', 'S', 'N', 'S', 'N', 'N', 'E'), (4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N', 'E'), "
        "(5, 'COMPRA', 'N', 'S', 'S', 'N', 'N', 'E'), (6, 'DEVOLUÇÃO', 'N', 'N', 'S', 'N', 'N', 'E'), "
        "(7, 'CONTROLE PRODUÇÃO', 'S', 'N', 'N', 'S', 'S', 'E'), (8, 'AQUISIÇÃO', 'N', 'S', 'N', 'S', 'N', 'E'), "
        "(9, 'RETORNO', 'S', 'N', 'N', 'S', 'S', 'E'), (10, 'ORDEM INTERNA', 'S', 'N', 'N', 'S', 'S', 'E'), "
        "(11, 'CONSIGNAÇÃO', 'N', 'S', 'N', 'N', 'N', 'E'), (12, 'DEVOLUÇÃO DE MERCADORIA', 'N', 'S', 'S', 'N', 'N', "
        "'E'), "
        "(13, 'QUALIDADE', 'N', 'N', 'S', 'S', 'N', 'E'), (14, 'MATERIAL', 'N', 'N', 'S', 'N', 'N', 'E'), "
        "(15, 'FERRAMENTAL', 'N', 'N', 'N', 'N', 'S', 'E')");
    // REPLACE, since these two statuses may already be in the table. It drops the old row first,
    // so columns not named here fall back to their defaults. Protocols 5003 and 5004 stand at 35
    // and 50.
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(35, 'RMR EM CONFERENCIA', 'E'), (50, 'RMR ENCERRADO', 'E')");
    // dPSS ties a department to the destination it receives for. Sector 21 belongs to department
    // 4, whose dPSS is 10, and the sending of 5001 accordingly names destination 10 with sector
    // 21. A sending's destination and sector should be changed together.
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, dPSS, SEL_SERV, SIT_REG) VALUES "
        "(4, 'LABORATORIO', 10, 'S', 'E'), (12, 'ESTOQUE', 3, 'N', 'E'), (14, 'CTRL QUALIDADE', 4, 'N', 'E'), "
        "(15, 'CTRL PRODUÇÃO', 2, 'N', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SETOR, SIT_REG) VALUES "
        "(21, 'LAB NOTEBOOK', 4, '21', 'E'), (22, 'LAB DESKTOP', 4, '22', 'E'), (7, 'ESTOQUE', 12, '7', 'E'), "
        "(8, 'CTRL QUALIDADE', 14, '8', 'E'), (51, 'CTRL PRODUCAO', 15, '51', 'E')");
}

// The products, service orders and stock items of the protocols' items, the items that went with
// each sending, the entry document 9001 in full (transport, XML entry), the own-issue protocol
// 5020, the protocol without a fiscal link 5021, the goods return of 5012, the purchase of 5007,
// the entry invoice of 5008 and the users' release rights.
void carregarItensRecepcao()
{
    using suporte::executar;
    // The sector comes with the product. Protocol 5001 holds products 5501 and 5503, both of
    // sector 21, while 5002 holds 5501 and 5502, so its items fall in sectors 21 and 22.
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES "
        "(5501, 'NB-100', 'NOTEBOOK X', 'S', 4, 21, 'E'), (5502, 'DT-200', 'DESKTOP Y', 'S', 4, 22, 'E'), "
        "(5503, 'NB-300', 'NOTEBOOK Z', 'S', 4, 21, 'E')");
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
        "(5501, 'PN-100', 'E'), (5502, 'PN-200', 'E'), (5503, 'PN-300', 'E')");
    struct Ordem {
        long long nr, rmr, produto;
    };
    // Order 5104 belongs to 5001 but is not among the items waiting to be sent: its item row,
    // number 4, is written below as already gone with sending 1. Orders 5105 to 5108 likewise get
    // their item rows below.
    const Ordem ordens[] = {{5101, 5001, 5501}, {5102, 5001, 5501}, {5103, 5001, 5503}, {5104, 5001, 5501},
                            {5201, 5002, 5501}, {5202, 5002, 5502}, {5105, 5005, 5501}, {5106, 5006, 5502},
                            {5107, 5020, 5501}, {5108, 5021, 5501}};
    // The control and serial numbers derive from the order number: 5101 gives 'P005101', 'SN-5101'
    // and 'SC-5101'. The "P00" prefix suits four-digit orders only, keeping six digits after the
    // P.
    for (const Ordem& o : ordens)
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, 'OK', 'E')",
            {o.nr, o.rmr, o.produto, QStringLiteral("P00%1").arg(o.nr), QStringLiteral("SN-%1").arg(o.nr),
             QStringLiteral("SC-%1").arg(o.nr)});
    // Stock items, for protocols whose items have no service order. The item rows below reach them
    // through IDprod, 7001 for 5012 and 7002 for 5007, and leave NR_OS null.
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES "
        "(7001, 5012, 5502, 'P007001', 'SE-7001'), (7002, 5007, 5501, 'P007002', 'SE-7002')");
    // what went with each sending
    executar(
        "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, IDprod, nENVIO, QTDE, SPS, SIT_REG) VALUES "
        "(5001, 4, '0', 5104, NULL, 1, 1, 200, 'E'), (5005, 1, '0', 5105, NULL, 3, 1, 299, 'E'), "
        "(5006, 1, '0', 5106, NULL, 5, 1, 110, 'E'), (5007, 1, '0', NULL, 7002, 4, 1, 421, 'E'), "
        "(5012, 1, '0', NULL, 7001, 6, 1, 30, 'E'), (5020, 1, '0', 5107, NULL, NULL, 1, 48, 'E'), "
        "(5021, 1, '0', 5108, NULL, NULL, 1, 48, 'E')");

    // the entry document of 5001 in full
    executar(
        "UPDATE FISCAL_ARQLF SET PRNF = 1, IDtPRNF = 1, CNOP = '1915', tpNF = 0, OFE = 20, TLDF = 1, IDsitDF = 1, "
        "IDmDF = 55, DT_LDF = '2024-03-10', dSaiEnt = '2024-03-10', hSaiEnt = '08:30:00' WHERE NR_FISCAL = 9001");
    executar("INSERT INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (1, 'PRENOTA DE SERVIÇO')");
    executar("INSERT INTO ztr_prenota_idtipo (IDtPRNF, TIPO_PRENOTA) VALUES (1, 'ENTRADA PARA REPARO')");
    executar("INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO) VALUES ('1915', 'ENTRADA PARA CONSERTO')");
    // IDF_EM also tells which table holds a document's number: 9020 has 0 and its number 555 is in
    // fiscal_arqlf_nfe_proprio, while 9001 has 1 and its number 1234 is in
    // fiscal_arqlf_nfe_terceiro.
    executar(
        "INSERT INTO fiscalztr_idf_em (IDF_EM, IDENTIFICAO_EMISSOR) VALUES (0, 'EMISSAO PROPRIA'), "
        "(1, 'EMISSAO DE TERCEIROS')");
    executar(
        "INSERT INTO FISCALZTR_MODELODOCFISCAL (IDmDF, mDF, MODELO_FISCAL, SIT_REG) VALUES "
        "(55, '55', 'NOTA FISCAL ELETRONICA', 'E')");
    // The operation's type is reached in two steps: document 9001 has OFE 20, which has IDtOFE 2,
    // which the next insert names 'SERVIÇO'.
    executar("INSERT INTO FISCALZTR_OFE (OFE, OPERACAO_ESPECIFICA, IDtOFE) VALUES (20, 'CONSERTO', 2)");
    executar("INSERT INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE) VALUES (2, 'SERVIÇO')");
    executar("INSERT INTO fiscalztr_sitdf (IDsitDF, SITUACAO) VALUES (1, 'DOCUMENTO REGULAR')");
    executar("INSERT INTO fiscalztr_tldf (TLDF, LDF) VALUES (1, 'LIVRO DE ENTRADA')");
    executar(
        "INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cFrete, cTP, SIT_REG) VALUES (9001, 1, 2, 500, 'E')");
    executar(
        "INSERT INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES (1, 'POR CONTA DO "
        "DESTINATARIO', 'E')");
    executar("INSERT INTO sis_transporte_frete (cFrete, NOME_FRETE, SIT_REG) VALUES (2, 'FOB', 'E')");
    // The carrier is found by the cTP 500 of the transport row above. It is numbered within its
    // own table and has nothing to do with customer headquarters 500.
    executar("INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (500, 'TRANSPORTES RAPIDOS', 'E')");
    executar(
        "INSERT INTO FISCAL_ARQXML_ENTRADA (VNRXML, RMR, CUS, DT_EM, HR_EM) VALUES (77, 5001, 1, '2024-03-10', "
        "'09:20:00')");

    // 5020: a document of the centre's own issue; 5021: no fiscal link
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES (9020, 0, 1, 300, 300, 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5020, 9020, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, SIT_REG) VALUES "
        "(9020, 555, '2024-03-15', '08:00:00', 'E')");

    // the goods return of 5012
    executar(
        "INSERT INTO devmerc (nDevMerc, IDtDevMerc, IDeDevMerc, Tp_Dev, mDevMerc, sEmbDevMerc, aDevMerc, IDtRS, CRS, "
        "TE, SPS, SIT_REG) VALUES (1, 1, 1, '1', '2', '1', '1', 1, 300, 1, 30, 'E')");
    executar("INSERT INTO devmerc_arqlf_entrada (nDevMerc, RMR) VALUES (1, 5012)");
    // From here to devmercztr_acao, each row describes one code held by return 1: type 1, kind 1,
    // Tp_Dev '1', reason '2', packaging '1' and action '1'. Changing a code in devmerc needs its
    // row here too, or the description is not found.
    executar("INSERT INTO devmercztr_idtipo (IDtDevMerc, TIPO_DEVMERC) VALUES (1, 'DEVOLUÇÃO TOTAL')");
    executar("INSERT INTO devmercztr_idespecie (IDeDevMerc, ESPECIE_DEVMERC) VALUES (1, 'DEVOLUÇÃO DE CLIENTE')");
    executar("INSERT INTO devmercztr_dev (Tp_Dev, TIPO_DEV) VALUES ('1', 'DEVOLUÇÃO FISICA')");
    executar("INSERT INTO devmerc_motivo (mDevMerc, MOTIVO_DevMerc) VALUES ('2', 'PRODUTO COM DEFEITO')");
    executar("INSERT INTO devmercztr_embalagem (sEmbDevMerc, SITUACAO_EMBDevMerc) VALUES ('1', 'EMBALAGEM ORIGINAL')");
    executar("INSERT INTO devmercztr_acao (aDevMerc, ACAO_DevMerc) VALUES ('1', 'RETORNAR AO ESTOQUE')");
    executar("INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (2, 'ESTOQUE DE USO')");  // 1 and 3:
                                                                                              // oficina_produtos.cpp

    // the purchase of 5007; the entry invoice of the purchase 5008, ten live items and a cancelled one
    executar("INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (1, 5007, 1, 'E')");
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, SIT_REG) VALUES (9008, 1, 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5008, 9008, 'E')");
    // Items go in from 10 down to 1 and their numbers are text, so neither the order of insertion
    // nor a text sort ('1', '10', '2') yields 1 to 10. The live quantity is 10 times 2, that is
    // 20.
    for (int item = 10; item >= 1; --item)
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES (9008, ?, '5502', 2, "
            "'E')",
            {QString::number(item)});
    // Counting this cancelled item by mistake shows up in both figures: 11 items instead of 10,
    // and a quantity of 21 instead of 20.
    executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES (9008, '11', '5502', 1, "
        "'X')");

    // release rights: 1 unrestricted; 2 restricted without the right; 3 restricted, quality control's
    // employee, without the supervisor's right; 7, the workshop's session, and 9, its supervisor,
    // unrestricted and of the supervisor's level (every user logs in through a live access row: a session without one
    // releases nothing and takes no supervisor's step)
    executar(
        "INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES "
        "(1, 1, 'TOTAL', 'S', 'S', 'E'), (2, 2, 'RESTRITO', 'N', 'N', 'E'), (3, 3, 'RESTRITO', 'S', 'N', 'E')");
    executar("INSERT INTO sisini_acesso (CUS, CF, NA_SHA, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES "
             "(7, 7, 2, 'TOTAL', 'S', 'S', 'E'), (9, 9, 2, 'TOTAL', 'S', 'S', 'E')");
    // Makes user 3 quality control's: the access row gives CF 3, this row gives sector '8', and
    // sector 8 belongs to department 14, whose destination is 4. The sending of 5007 goes to that
    // same destination and sector.
    executar("INSERT INTO sis_funcionario (CF, NOME_FUNCIONARIO, SETOR) VALUES (3, 'OPERADOR TRES', '8')");
}

}  // namespace

// Loads everything in dependency order: codes, parties, protocols with their documents, waiting
// items, the detail, then the sendings. The numbers are fixed and the inserts plain, with no guard
// here against a second call, so it expects a database without these rows.
void carregarRecepcao()
{
    using suporte::executar;
    catalogo();
    tabelasDeCodigo();
    executar(
        "INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (1, 'DEMO', 'E'), (2, 'OPERADOR DOIS', 'E'), "
        "(3, 'OPERADOR TRES', 'E')");
    // CMZ equals CRS, so customer 300 is its own headquarters. Documents 9001 and 9020 and the
    // goods return of 5012 are in its name; document 9002 names customer 100 instead.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (300, 1, 1, 300, 'CLIENTE "
        "TESTE LTDA', 'E')");

    struct Protocolo {
        long long rmr, tipo, sps;
        const char* data;
        // Fills both QTD_Itens and QTD_TotItens.
        long long itens;
    };
    // The dates run from 2023-03-20 to 2024-05-05 and are not in number order, so sorting by date
    // differs from sorting by protocol. The 3 items of 5001 are those still at 49; the one already
    // sent, item 4, is not in the count.
    const Protocolo protocolos[] = {
        {5001, 1, 49, "2024-03-10", 3},  {5002, 1, 49, "2024-03-12", 2},  {5003, 1, 35, "2024-03-01", 1},
        {5004, 1, 50, "2024-03-02", 1},  {5005, 3, 299, "2024-04-02", 1}, {5006, 4, 110, "2024-02-20", 1},
        {5007, 5, 421, "2024-05-05", 1}, {5008, 8, 300, "2024-01-15", 1}, {5012, 12, 30, "2023-03-20", 1},
        {5020, 2, 48, "2024-03-15", 1},  {5021, 2, 48, "2024-03-16", 1}};
    for (const Protocolo& p : protocolos)
        executar(
            "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, "
            "QTD_TotItens) VALUES (?, ?, 1, 1, ?, 'E', ?, '09:15:00', 1, ?, ?)",
            {p.rmr, p.tipo, p.sps, p.data, p.itens, p.itens});

    // the entry documents of the two protocols waiting to be sent
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES "
        "(9001, 1, 1, 300, 300, 'E'), (9002, 1, 1, 100, 100, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5001, 9001, 'E'), (5002, 9002, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(9001, 1234, '2024-03-10', 'E'), (9002, 1235, '2024-03-12', 'E')");

    // items: the service orders of the two protocols
    struct Item {
        long long rmr, item, os;
    };
    // ITEM restarts at 1 in each protocol. Number 4 of 5001 is taken by carregarItensRecepcao(),
    // so another waiting item there would need a different one.
    const Item itens[] = {{5001, 1, 5101}, {5001, 2, 5102}, {5001, 3, 5103}, {5002, 1, 5201}, {5002, 2, 5202}};
    for (const Item& i : itens)
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG) "
            "VALUES (?, ?, '0', ?, 1, 49, 'E')",
            {i.rmr, i.item, i.os});
    // Has to come after document 9001 is inserted, because it completes that row with an UPDATE,
    // which would change nothing, without an error, if the row were not there yet.
    carregarItensRecepcao();

    struct Envio {
        long long rmr, sps, destino, setor, qtde;
        const char* data;
        const char* sitReg;
    };
    // The order of these rows matters. The insert names no sending number, yet the item rows
    // already loaded hold nENVIO 1 for 5001, 3 for 5005, 4 for 5007, 5 for 5006 and 6 for 5012,
    // their places here counted from 1. A new sending belongs at the end. The last row is a
    // cancelled sending of 5001, which must not be taken for its live one.
    const Envio envios[] = {{5001, 200, 10, 21, 1, "2024-03-11", "E"}, {5008, 300, 2, 51, 1, "2024-01-16", "E"},
                            {5005, 299, 11, 0, 1, "2024-04-03", "E"},  {5007, 421, 4, 8, 1, "2024-05-06", "E"},
                            {5006, 110, 3, 7, 1, "2024-02-21", "E"},   {5012, 30, 3, 7, 1, "2023-03-21", "E"},
                            {5001, 200, 10, 21, 3, "2024-03-10", "X"}};
    // A setor of 0 means no sector and is bound as null, as for 5005. The bound values follow the
    // placeholders, not the struct: quantity and status come after the date, and being plain
    // numbers they could be swapped unnoticed.
    for (const Envio& e : envios)
        executar(
            "INSERT INTO DEREC_RMR_POSICAO (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, "
            "QTDE, SPS, SIT_REG) VALUES (?, 2, 1, ?, ?, ?, '09:30:00', 1, ?, ?, ?)",
            {e.rmr, e.destino, e.setor ? plataforma::Valor(e.setor) : plataforma::Valor(), e.data, e.qtde, e.sps,
             e.sitReg});
}

void procedimentoRmr(long long PRC)
{
    // Must come before the next update: done after it, this would also untie the procedure just
    // chosen. It unties the sends as well, so form 144 answers to one procedure at a time and the
    // last call wins.
    suporte::executar("UPDATE meridano_doc_ast_procedimento SET CFS = NULL WHERE CFS = 144");
    // A PRC that the catalogue does not hold matches no row, which leaves form 144 with no
    // procedure at all.
    suporte::executar("UPDATE meridano_doc_ast_procedimento SET CFS = 144 WHERE PRC = ?", {PRC});
}

}  // namespace oficina
