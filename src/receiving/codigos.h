#pragma once
// The receiving area's codes by name: the procedures (PRC) and processes (PSE) of the receipt
// protocol (RMR), the internal transfer (RME), the label screen and the pending reports, the
// forms (CFS) and the statuses (SPS) its screens decide by. A screen compares a code only through
// one of these names; where it compares the code as a number, through numeroDoCodigo.

namespace receiving {

// A code's number, for the comparisons made on the number ("0176" is 176 there).
constexpr long long numeroDoCodigo(const char* codigo)
{
    long long n = 0;
    for (; *codigo; ++codigo) n = n * 10 + (*codigo - '0');
    return n;
}

// --- forms
inline constexpr auto CFS_RME = "141";                   // the internal transfer
inline constexpr auto CFS_RMR = "144";                   // the receipt protocol
inline constexpr auto CFS_CMER_RMR_RECEBIMENTO = "479";  // the protocol's receipt (CMER)

// --- the receipt protocol (RMR): procedures
inline constexpr auto PRC_RMR_ENVIO = "97501";  // "RMR ENVIO DEREC"
inline constexpr auto PRC_RMR_LIBERAR_CTRLP = "97502";
inline constexpr auto PRC_RMR_LIBERAR_ESTOQUE = "97503";
inline constexpr auto PRC_RMR_LIBERAR_CTRLQ = "97504";
inline constexpr auto PRC_RMR_LIBERAR_LABORATORIO = "97505";
inline constexpr auto PRC_RMR_LIBERAR_FERRAMENTARIA = "97506";
inline constexpr auto PRC_RMR_MANUTENCAO = "97599";
inline constexpr auto PRC_RMR_DETALHE = "97901";

// --- the receipt protocol (RMR): processes
// the sends of the receiving department (RC00-RC04), one per destination
inline constexpr auto PSE_RMR_ENVIAR_LABORATORIO = "176";
inline constexpr auto PSE_RMR_ENVIAR_ESTOQUE = "177";
inline constexpr auto PSE_RMR_ENVIAR_CTRLQ = "178";
inline constexpr auto PSE_RMR_ENVIAR_CTRLP = "179";
inline constexpr auto PSE_RMR_ENVIAR_FERRAMENTARIA = "180";
inline constexpr auto PSE_RMR_IMPRIMIR_ROSTO = "181";
inline constexpr auto PSE_RMR_RECEBER_RECUSADO = "182";
// the releases of the departments (LB01-LB05)
inline constexpr auto PSE_RMR_LIBERAR_CTRLP = "185";
inline constexpr auto PSE_RMR_LIBERAR_LABORATORIO = "186";
inline constexpr auto PSE_RMR_LIBERAR_FERRAMENTARIA = "187";
inline constexpr auto PSE_RMR_LIBERAR_CTRLQ = "189";
inline constexpr auto PSE_RMR_LIBERAR_ESTOQUE = "190";
// maintenance: reversals, inquiry and reprints
inline constexpr auto PSE_RMR_ESTORNAR_ENVIO = "9236";
inline constexpr auto PSE_RMR_RECEBIMENTO = "9379";  // the receipt screen shows its print button
inline constexpr auto PSE_RMR_CONSULTAR_ENVIOS = "9401";
inline constexpr auto PSE_RMR_ESTORNAR_LIBERACAO_LABORATORIO = "9407";
inline constexpr auto PSE_RMR_REIMPRIMIR_ENVIO = "9410";
inline constexpr auto PSE_RMR_REIMPRIMIR_ENVIO_COMPLETO = "9411";
// the status a reversed laboratory release goes back to
inline constexpr auto SPS_RMR_AGUARDA_LIBERAR_LABORATORIO = "200";

// --- the receipt protocol (RMR): its types (derec_rmr_idtipo), as its labels hold them
inline constexpr auto IDtRMR_COMPRA = "5";                 // a purchase
inline constexpr auto IDtRMR_AQUISICAO = "8";              // an acquisition: its entry invoice's items
inline constexpr auto IDtRMR_DEVOLUCAO_MERCADORIA = "12";  // goods returned (the DevMerc page)
inline constexpr auto IDtRMR_MATERIAL = "14";              // material
// the issuer of the protocol's entry document (IDF_EM)
inline constexpr auto IDF_EM_PROPRIA = "0";   // issued by the company itself
inline constexpr auto IDF_EM_TERCEIRO = "1";  // issued by another party
// the purchase type (TE) whose stock relation is shown as it stands, not read again
inline constexpr auto TE_COMPRA_RELACAO_FIXA = "2";

// --- the protocols' destinations (ztr_protocolo_destino.dPSS)
inline constexpr auto DPSS_CTRLP = "2";         // "2-CONTROLE PRODUÇÃO"
inline constexpr auto DPSS_CTRLQ = "4";         // "4-CTRL QUALIDADE"
inline constexpr auto DPSS_LABORATORIO = "10";  // "10-LABORATORIO"
// the position given at the destination (ztr_protocolo_destino_posicao.SIT_LDP) and in the
// packaging passage (ztr_protocolo_passagem_posicao.SIT_RPP)
inline constexpr auto SIT_LDP_LIBERADO = "1";
inline constexpr auto SIT_LDP_NAO_CONFORME = "2";
inline constexpr auto SIT_RPP_NAO_CONFORME = "2";
// what becomes of a refused sending (ztr_protocolo_posicao_rnc.SIT_RNCP): sent to its destination again
inline constexpr auto SIT_RNCP_REENVIAR = "1";

// --- the internal transfer (RME): procedures, one per department
inline constexpr auto PRC_RME_CTRLP = "97601";  // production control
inline constexpr auto PRC_RME_EMBALAGEM = "97602";
inline constexpr auto PRC_RME_EXPEDICAO = "97603";
inline constexpr auto PRC_RME_ESTOQUE = "97604";
inline constexpr auto PRC_RME_CTRLQ = "97605";  // quality control
inline constexpr auto PRC_RME_LABORATORIO = "97606";
inline constexpr auto PRC_RME_FERRAMENTARIA = "97607";  // tooling shop
inline constexpr auto PRC_RME_MANUTENCAO = "97699";
inline constexpr auto PRC_RME_DETALHE = "97902";

// --- the internal transfer (RME): processes by department
// production control (CP01-CP07)
inline constexpr auto PSE_CTRLP_RECEBER = "206";
inline constexpr auto PSE_CTRLP_ENVIAR_EXPEDICAO = "207";
inline constexpr auto PSE_CTRLP_ENVIAR_ESTOQUE = "208";
inline constexpr auto PSE_CTRLP_ENVIAR_LABORATORIO = "209";
inline constexpr auto PSE_CTRLP_ENVIAR_CTRLQ = "210";
inline constexpr auto PSE_CTRLP_ENVIAR_FERRAMENTARIA = "211";
inline constexpr auto PSE_CTRLP_RECEBER_RECUSADO = "212";
// packaging (EB01-EB04)
inline constexpr auto PSE_EMBALAGEM_RECEBER = "213";
inline constexpr auto PSE_EMBALAGEM_LIBERAR_EXPEDICAO = "214";
inline constexpr auto PSE_EMBALAGEM_INFORMAR_VOLUMES = "215";
inline constexpr auto PSE_EMBALAGEM_RECEBER_RECUSADO = "216";
// expedition
inline constexpr auto PSE_EXPEDICAO_RECEBER = "217";
inline constexpr auto PSE_EXPEDICAO_ENVIAR_CTRLP = "218";
inline constexpr auto PSE_EXPEDICAO_ENVIAR_CTRLQ = "219";
inline constexpr auto PSE_EXPEDICAO_RECEBER_RECUSADO = "220";
// stock; its mode tests two sends under the numbers of two production-control sends
inline constexpr auto PSE_ESTOQUE_RECEBER = "221";
inline constexpr auto PSE_ESTOQUE_ENVIAR_LABORATORIO = "207";
inline constexpr auto PSE_ESTOQUE_ENVIAR_CTRLQ = "208";
inline constexpr auto PSE_ESTOQUE_RECEBER_RECUSADO = "224";
// laboratory
inline constexpr auto PSE_LABORATORIO_RECEBER = "225";
inline constexpr auto PSE_LABORATORIO_ENVIAR_CTRLP = "226";
inline constexpr auto PSE_LABORATORIO_ENVIAR_CTRLQ = "227";
inline constexpr auto PSE_LABORATORIO_ENVIAR_ESTOQUE = "228";
inline constexpr auto PSE_LABORATORIO_ENVIAR_FERRAMENTARIA = "229";
inline constexpr auto PSE_LABORATORIO_RECEBER_RECUSADO = "230";
// tooling shop
inline constexpr auto PSE_FERRAMENTARIA_RECEBER = "1541";
inline constexpr auto PSE_FERRAMENTARIA_ENVIAR_LABORATORIO = "1542";
inline constexpr auto PSE_FERRAMENTARIA_ENVIAR_CTRLP = "1543";
inline constexpr auto PSE_FERRAMENTARIA_ENVIAR_CTRLQ = "1544";
inline constexpr auto PSE_FERRAMENTARIA_ENVIAR_ESTOQUE = "1545";
inline constexpr auto PSE_FERRAMENTARIA_RECEBER_RECUSADO = "1546";
// quality control
inline constexpr auto PSE_CTRLQ_RECEBER = "5950";
inline constexpr auto PSE_CTRLQ_ENVIAR_CTRLP = "5951";
inline constexpr auto PSE_CTRLQ_ENVIAR_ESTOQUE = "5952";
inline constexpr auto PSE_CTRLQ_ATUALIZAR_ESTOQUE = "5953";
inline constexpr auto PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE = "5954";
inline constexpr auto PSE_CTRLQ_ENVIAR_EXPEDICAO = "5955";
inline constexpr auto PSE_CTRLQ_ENVIAR_LABORATORIO = "5956";
inline constexpr auto PSE_CTRLQ_ENVIAR_FERRAMENTARIA = "5957";
inline constexpr auto PSE_CTRLQ_RECEBER_RECUSADO = "5959";
// the detail and the four reprint processes of maintenance
inline constexpr auto PSE_RME_DETALHAR = "5310";
inline constexpr auto PSE_RME_REIMPRIMIR = "9415";
inline constexpr auto PSE_RME_REIMPRIMIR_2 = "9416";
inline constexpr auto PSE_RME_REIMPRIMIR_3 = "9417";
inline constexpr auto PSE_RME_REIMPRIMIR_4 = "9430";

// the transfer types (derec_rme_idtipo) a screen decides by
inline constexpr auto IDtRME_MATERIAL_ESTOQUE = "2";  // stock material, stored without a control
inline constexpr auto IDtRME_ESTOQUE_AUDITADO = "6";  // "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK"

// --- the label screen (ET01-ET06)
inline constexpr auto PSE_ETIQUETA_NOTA_FISCAL = "3392";
inline constexpr auto PSE_ETIQUETA_IBM_52S = "3393";
inline constexpr auto PSE_ETIQUETA_VOLUMES = "3394";
inline constexpr auto PSE_ETIQUETA_NF_AVULSA = "3395";
inline constexpr auto PSE_ETIQUETA_CONTROLE_INTERNO = "3397";

// --- the pending reports and the registry inquiry
inline constexpr auto PSE_PENDENCIA_FISCAL_SERVICO = "7804";  // "PDC01-PENDENCIA FISCAL DE SERVIÇO"
inline constexpr auto PSE_CONSULTA_PRENOTAS = "2801";         // the options "A01-EMISSÃO DE PRENOTA" …
inline constexpr auto PSE_PENDENCIA_CLIENTE = "2804";         // "D-PENDENCIA DE CLIENTE"

}  // namespace receiving
