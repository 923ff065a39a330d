// The workshop's receipt protocols: code tables, types, departments, protocols and sendings.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

namespace {

// The receipt protocol screen's procedures and their processes in the catalogue (captions are
// unique catalogue-wide: the screen finds a process by its caption).
void catalogo()
{
    using suporte::executar;
    executar("INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
             "(97501, 'RMR ENVIO DEREC', 144, 11, 'E'), (97502, 'RMR LIBERAR CTRLP', NULL, 11, 'E'), "
             "(97503, 'RMR LIBERAR ESTOQUE', NULL, 11, 'E'), (97504, 'RMR LIBERAR CTRLQ', NULL, 11, 'E'), "
             "(97505, 'RMR LIBERAR LABORATORIO', NULL, 11, 'E'), (97506, 'RMR LIBERAR FERRAMENTARIA', NULL, 11, 'E'), "
             "(97901, 'RMR DETALHE', NULL, 11, 'E'), (97599, 'RMR MANUTENCAO', NULL, 11, 'E')");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
             "(176, 97501, 'RC00-ENVIAR MATERIAL LABORATORIO', NULL, 'E'), "
             "(177, 97501, 'RC02-ENVIAR MATERIAL ESTOQUE', NULL, 'E'), "
             "(178, 97501, 'RC03-ENVIAR MATERIAL CTRLQ', NULL, 'E'), "
             "(179, 97501, 'RC01-ENVIAR MATERIAL P/CTRLP', NULL, 'E'), "
             "(180, 97501, 'RC04-ENVIAR MATERIAL FERRAMENTARIA', NULL, 'E'), "
             "(181, 97501, 'RC05-IMPRIMIR ROSTO RMR', NULL, 'E'), "
             "(182, 97501, 'RC06-RECEBER RMR RECUSADO', NULL, 'E'), "
             "(9401, 97501, 'RC07-CONSULTAR ENVIOS RMR', NULL, 'E'), "
             "(185, 97502, 'LB01-LIBERAR MATERIAL CTRLP', NULL, 'E'), "
             "(190, 97503, 'LB05-LIBERAR MATERIAL ESTOQUE', NULL, 'E'), "
             "(189, 97504, 'LB04-LIBERAR MATERIAL CTRLQ', NULL, 'E'), "
             "(186, 97505, 'LB02-LIBERAR MATERIAL LABORATORIO', NULL, 'E'), "
             "(187, 97506, 'LB03-LIBERAR MATERIAL FERRAMENTARIA', NULL, 'E'), "
             "(9421, 97901, 'DT01-DETALHAR RMR', NULL, 'E'), "
             "(9236, 97599, 'ES01-ESTORNAR ENVIO RMR', 'ESTORNAR', 'E'), "
             "(9407, 97599, 'ES02-ESTORNAR LIBERACAO LABORATORIO', 'ESTORNAR', 'E'), "
             "(9410, 97599, 'RI01-REIMPRIMIR ENVIO RMR', 'REIMPRIMIR', 'E'), "
             "(9411, 97599, 'RI02-REIMPRIMIR ENVIO RMR COMPLETO', 'REIMPRIMIR', 'E')");
    executar("INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES "
             "(1, 'ENVIO INDEVIDO', 9236, 'E'), (2, 'SETOR ERRADO', 9236, 'E'), (3, 'LIBERACAO INDEVIDA', 9407, 'E')");
}

void tabelasDeCodigo()
{
    using suporte::executar;
    executar("INSERT INTO ztr_protocolo_destino (dPSS, DESTINO_PSS, SIT_REG) VALUES "
             "(2, '2-CONTROLE PRODUÇÃO', 'E'), (3, '3-ESTOQUE', 'E'), (4, '4-CTRL QUALIDADE', 'E'), "
             "(10, '10-LABORATORIO', 'E'), (11, '11-FERRAMENTARIA', 'E'), (99, '99-DESATIVADO', 'X')");
    executar("INSERT INTO ztr_protocolo_destino_posicao (SIT_LDP, POSICAO_LDP, SIT_REG) VALUES "
             "('1', 'LIBERADO', 'E'), ('2', 'NÃO CONFORME', 'E')");
    executar("INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES "
             "('1', 'MATERIAL DIVERGENTE', 'E'), ('2', 'MATERIAL AVARIADO', 'E')");
    executar("INSERT INTO ztr_protocolo_posicao_rnc (SIT_RNCP, POSICAO_PSS_RNCP, SIT_REG) VALUES "
             "('1', 'REENVIAR AO DESTINO', 'E'), ('2', 'RETER NO RECEBIMENTO', 'E')");
    executar("INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, SIT_REG) VALUES "
             "(1, 'PROTOCOLO DE RECEBIMENTO', 'E'), (2, 'PROTOCOLO DE DEVOLUÇÃO', 'E')");
    executar("INSERT INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES "
             "(1, '1-EM MAOS', 'E'), (2, '2-ELEVADOR', 'E')");
    executar("INSERT INTO ztr_protocolo_envio (IDtENVIO, TIPO_ENVIO, SIT_REG) VALUES "
             "(1, '1-NORMAL', 'E'), (2, '2-URGENTE', 'E')");
    executar("INSERT INTO derec_rmerc_idtipo (IDtRMERC, TIPO_RMERC) VALUES (1, 'RMERC DE SERVIÇO'), (7, 'RMERC DE COMPRA')");
    executar("INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E'), (10, 'EMPRESA', 'E')");
    // types: the destinations each may be sent to
    executar("INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, LABO, ESTQ, CTRLQ, CTRLP, FERR, SIT_REG) VALUES "
             "(1, 'SERVIÇO', 'S', 'N', 'N', 'S', 'S', 'E'), (2, 'GARANTIA', 'N', 'N', 'S', 'N', 'N', 'E'), "
             "(3, 'CTRLEPF', 'S', 'N', 'S', 'N', 'N', 'E'), (4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N', 'E'), "
             "(5, 'COMPRA', 'N', 'S', 'S', 'N', 'N', 'E'), (6, 'DEVOLUÇÃO', 'N', 'N', 'S', 'N', 'N', 'E'), "
             "(7, 'CONTROLE PRODUÇÃO', 'S', 'N', 'N', 'S', 'S', 'E'), (8, 'AQUISIÇÃO', 'N', 'S', 'N', 'N', 'N', 'E'), "
             "(9, 'RETORNO', 'S', 'N', 'N', 'S', 'S', 'E'), (10, 'ORDEM INTERNA', 'S', 'N', 'N', 'S', 'S', 'E'), "
             "(11, 'CONSIGNAÇÃO', 'N', 'S', 'N', 'N', 'N', 'E'), (12, 'DEVOLUÇÃO DE MERCADORIA', 'N', 'S', 'S', 'N', 'N', 'E'), "
             "(13, 'QUALIDADE', 'N', 'N', 'S', 'S', 'N', 'E'), (14, 'MATERIAL', 'N', 'N', 'S', 'N', 'N', 'E'), "
             "(15, 'FERRAMENTAL', 'N', 'N', 'N', 'N', 'S', 'E')");
    executar("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
             "(30, 'RMR RECUSADO', 'E'), (35, 'RMR EM CONFERENCIA', 'E'), (46, 'AGUARDANDO ENVIO CTRLQ', 'E'), "
             "(49, 'AGUARDANDO ENVIO', 'E'), (50, 'RMR ENCERRADO', 'E'), (104, 'AGUARDANDO ENTRADA ESTOQUE', 'E'), "
             "(110, 'ENVIADO AO ESTOQUE', 'E'), (200, 'ENVIADO AO LABORATORIO', 'E'), "
             "(299, 'ENVIADO A FERRAMENTARIA', 'E'), (300, 'ENVIADO AO CTRLP', 'E'), "
             "(421, 'ENVIADO AO CTRLQ', 'E'), (999, 'PROCESSO FINALIZADO', 'E')");
    executar("INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, dPSS, SEL_SERV, SIT_REG) VALUES "
             "(4, 'LABORATORIO', 10, 'S', 'E'), (12, 'ESTOQUE', 3, 'N', 'E'), (14, 'CTRL QUALIDADE', 4, 'N', 'E'), "
             "(15, 'CTRL PRODUÇÃO', 2, 'N', 'E')");
    executar("INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SETOR, SIT_REG) VALUES "
             "(21, 'LAB NOTEBOOK', 4, '21', 'E'), (22, 'LAB DESKTOP', 4, '22', 'E'), (31, 'ALMOXARIFADO', 12, '31', 'E'), "
             "(41, 'CTRL QUALIDADE', 14, '41', 'E'), (51, 'CTRL PRODUCAO', 15, '51', 'E')");
    executar("INSERT INTO confmrd_derec (DIAS_RMR, cRSS, SIT_REG) VALUES ('900', 1, 'E')");
}

}  // namespace

void carregarRecepcao()
{
    using suporte::executar;
    catalogo();
    tabelasDeCodigo();
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (1, 'DEMO', 'E'), (2, 'OPERADOR DOIS', 'E'), "
             "(3, 'OPERADOR TRES', 'E')");
    executar("INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (300, 1, 1, 300, 'CLIENTE TESTE LTDA', 'E')");

    struct Protocolo {
        long long rmr, tipo, sps;
        const char* data;
        long long itens;
    };
    const Protocolo protocolos[] = {{5001, 1, 49, "2024-03-10", 3}, {5002, 1, 49, "2024-03-12", 2},
                                    {5003, 1, 35, "2024-03-01", 1}, {5004, 1, 50, "2024-03-02", 1},
                                    {5005, 3, 299, "2024-04-02", 1}, {5006, 4, 110, "2024-02-20", 1},
                                    {5007, 5, 421, "2024-05-05", 1}, {5008, 8, 300, "2024-01-15", 1},
                                    {5012, 12, 30, "2023-03-20", 1}};
    for (const Protocolo& p : protocolos)
        executar("INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, "
                 "QTD_TotItens) VALUES (?, ?, 1, 1, ?, 'E', ?, '09:15:00', 1, ?, ?)",
                 {p.rmr, p.tipo, p.sps, p.data, p.itens, p.itens});

    // the entry documents of the two protocols waiting to be sent
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES "
             "(9001, 1, 1, 300, 300, 'E'), (9002, 1, 1, 100, 100, 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5001, 9001, 'E'), (5002, 9002, 'E')");
    executar("INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
             "(9001, 1234, '2024-03-10', 'E'), (9002, 1235, '2024-03-12', 'E')");

    // items: the service orders of the two protocols
    struct Item {
        long long rmr, item, os;
    };
    const Item itens[] = {{5001, 1, 5101}, {5001, 2, 5102}, {5001, 3, 5103}, {5002, 1, 5201}, {5002, 2, 5202}};
    for (const Item& i : itens)
        executar("INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG) "
                 "VALUES (?, ?, '0', ?, 1, 49, 'E')",
                 {i.rmr, i.item, i.os});

    struct Envio {
        long long rmr, sps, destino, setor, qtde;
        const char* data;
        const char* sitReg;
    };
    const Envio envios[] = {{5001, 200, 10, 21, 3, "2024-03-11", "E"}, {5008, 300, 2, 51, 1, "2024-01-16", "E"},
                            {5005, 299, 11, 0, 1, "2024-04-03", "E"},  {5007, 421, 4, 41, 1, "2024-05-06", "E"},
                            {5006, 110, 3, 31, 1, "2024-02-21", "E"},  {5012, 30, 3, 31, 1, "2023-03-21", "E"},
                            {5001, 200, 10, 21, 3, "2024-03-10", "X"}};
    for (const Envio& e : envios)
        executar("INSERT INTO DEREC_RMR_POSICAO (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, "
                 "QTDE, SPS, SIT_REG) VALUES (?, 2, 1, ?, ?, ?, '09:30:00', 1, ?, ?, ?)",
                 {e.rmr, e.destino, e.setor ? plataforma::Valor(e.setor) : plataforma::Valor(), e.data, e.qtde, e.sps,
                  e.sitReg});
}

void procedimentoRmr(long long PRC)
{
    suporte::executar("UPDATE meridano_doc_ast_procedimento SET CFS = NULL WHERE CFS = 144");
    suporte::executar("UPDATE meridano_doc_ast_procedimento SET CFS = 144 WHERE PRC = ?", {PRC});
}

}  // namespace oficina
