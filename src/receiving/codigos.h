#pragma once
// The receiving area's codes by name: the procedures (PRC) and processes (PSE) of the receipt
// protocol (RMR), the internal transfer (RME), the label screen and the pending reports, the
// forms (CFS), the statuses (SPS) and the kinds its screens decide by. Each is a code of its
// kind (platform/codigo.h): a screen compares a label read as its kind with it
// (`plataforma::Processo::lido(LBLPSE->text()) == PSE_X`, `umDe(plataforma::Processo::lido(t), {A, B})`), writes its
// text (`X.texto()`) and hands a procedure its value.

#include "services/codigos.h"

namespace receiving {

using plataforma::Codigo;

// --- forms
inline constexpr plataforma::Formulario CFS_RME{141};                   // the internal transfer
inline constexpr plataforma::Formulario CFS_RMR{144};                   // the receipt protocol
inline constexpr plataforma::Formulario CFS_RELATORIOS_DEREC{147};      // the receiving pending reports
inline constexpr plataforma::Formulario CFS_CMER_RMR_RECEBIMENTO{479};  // the protocol's receipt (CMER)
inline constexpr plataforma::Formulario CFS_RMR_DETALHE{557};           // the protocol's detail
inline constexpr plataforma::Formulario CFS_CADASTRO_SERVICO{726};      // the registry inquiry

// --- the receipt protocol (RMR): procedures
inline constexpr plataforma::Procedimento PRC_RMR_ENVIO{97501};  // "RMR ENVIO DEREC"
inline constexpr plataforma::Procedimento PRC_RMR_LIBERAR_CTRLP{97502};
inline constexpr plataforma::Procedimento PRC_RMR_LIBERAR_ESTOQUE{97503};
inline constexpr plataforma::Procedimento PRC_RMR_LIBERAR_CTRLQ{97504};
inline constexpr plataforma::Procedimento PRC_RMR_LIBERAR_LABORATORIO{97505};
inline constexpr plataforma::Procedimento PRC_RMR_LIBERAR_FERRAMENTARIA{97506};
inline constexpr plataforma::Procedimento PRC_RMR_MANUTENCAO{97599};
inline constexpr plataforma::Procedimento PRC_RMR_DETALHE{97901};

// --- the receipt protocol (RMR): processes
// the sends of the receiving department (RC00-RC04), one per destination
inline constexpr plataforma::Processo PSE_RMR_ENVIAR_LABORATORIO{176};
inline constexpr plataforma::Processo PSE_RMR_ENVIAR_ESTOQUE{177};
inline constexpr plataforma::Processo PSE_RMR_ENVIAR_CTRLQ{178};
inline constexpr plataforma::Processo PSE_RMR_ENVIAR_CTRLP{179};
inline constexpr plataforma::Processo PSE_RMR_ENVIAR_FERRAMENTARIA{180};
inline constexpr plataforma::Processo PSE_RMR_IMPRIMIR_ROSTO{181};
inline constexpr plataforma::Processo PSE_RMR_RECEBER_RECUSADO{182};
// the releases of the departments (LB01-LB05)
inline constexpr plataforma::Processo PSE_RMR_LIBERAR_CTRLP{185};
inline constexpr plataforma::Processo PSE_RMR_LIBERAR_LABORATORIO{186};
inline constexpr plataforma::Processo PSE_RMR_LIBERAR_FERRAMENTARIA{187};
inline constexpr plataforma::Processo PSE_RMR_LIBERAR_CTRLQ{189};
inline constexpr plataforma::Processo PSE_RMR_LIBERAR_ESTOQUE{190};
// maintenance: reversals, inquiry and reprints
using services::PSE_RMR_ESTORNAR_ENVIO;             // billing reverses the same sending
inline constexpr plataforma::Processo PSE_RMR_RECEBIMENTO{9379};  // the receipt screen shows its print button
inline constexpr plataforma::Processo PSE_RMR_CONSULTAR_ENVIOS{9401};
inline constexpr plataforma::Processo PSE_RMR_ESTORNAR_LIBERACAO_LABORATORIO{9407};
inline constexpr plataforma::Processo PSE_RMR_REIMPRIMIR_ENVIO{9410};
inline constexpr plataforma::Processo PSE_RMR_REIMPRIMIR_ENVIO_COMPLETO{9411};
inline constexpr plataforma::Processo PSE_RMR_REIMPRIMIR_PROTOCOLO{
    9421};  // the dispatch protocol, reprinted by its receipt
// the status a reversed laboratory release goes back to
using services::SPS_RMR_AGUARDA_LIBERAR_LABORATORIO;

// --- the receipt protocol (RMR): its types (derec_rmr_idtipo), as its labels hold them
inline constexpr Codigo IDtRMR_GARANTIA{2};               // a warranty
inline constexpr Codigo IDtRMR_ESTOQUE{4};                // stock (its goods return page too)
inline constexpr Codigo IDtRMR_COMPRA{5};                 // a purchase
inline constexpr Codigo IDtRMR_AQUISICAO{8};              // an acquisition: its entry invoice's items
using services::IDtRMR_DEVOLUCAO_MERCADORIA;              // goods returned (the DevMerc page)
inline constexpr Codigo IDtRMR_MATERIAL{14};              // material
// the issuer of the protocol's entry document (IDF_EM): services::EMISSAO_PROPRIA, EMISSAO_TERCEIROS
using services::EMISSAO_PROPRIA;
using services::EMISSAO_TERCEIROS;
using services::MODELO_NFE;
using services::TPNF_ENTRADA;
using services::TPNF_SAIDA;
// the purchase type (TE) whose stock relation is shown as it stands, not read again
inline constexpr Codigo TE_COMPRA_RELACAO_FIXA{2};

// --- a new sending's delivery (ztr_protocolo_envio_tipoentrega) and kind (ztr_protocolo_envio)
inline constexpr Codigo IDtENTREGA_ELEVADOR{2};  // "2-ELEVADOR"
inline constexpr Codigo IDtENVIO_NORMAL{1};      // "1-NORMAL"

// --- the protocols' destinations (ztr_protocolo_destino.dPSS)
inline constexpr Codigo DPSS_CTRLP{2};           // "2-CONTROLE PRODUÇÃO"
inline constexpr Codigo DPSS_ESTOQUE{3};         // "3-ESTOQUE"
inline constexpr Codigo DPSS_CTRLQ{4};           // "4-CTRL QUALIDADE"
inline constexpr Codigo DPSS_LABORATORIO{10};    // "10-LABORATORIO"
inline constexpr Codigo DPSS_FERRAMENTARIA{11};  // "11-FERRAMENTARIA"
// the position given at the destination (ztr_protocolo_destino_posicao.SIT_LDP) and in the
// packaging passage (ztr_protocolo_passagem_posicao.SIT_RPP)
inline constexpr Codigo SIT_LDP_LIBERADO{1};
inline constexpr Codigo SIT_LDP_NAO_CONFORME{2};
inline constexpr Codigo SIT_RPP_LIBERADO{1};
inline constexpr Codigo SIT_RPP_NAO_CONFORME{2};
// what becomes of a refused sending (ztr_protocolo_posicao_rnc.SIT_RNCP): sent to its destination again
inline constexpr Codigo SIT_RNCP_REENVIAR{1};
// the position given where a refused transfer is received back (ztr_protocolo_posicao_lncp.SIT_LNCP)
inline constexpr Codigo SIT_LNCP_NAO_CONFORME{2};

// the company's departments a sending presets (sis_rs_empresa_diretoria_depto.cDepto)
using services::CDEPTO_LABORATORIO;             // "LABORATORIO", the laboratory's only department
inline constexpr Codigo CDEPTO_ESTOQUE{12};     // "ESTOQUE"
inline constexpr Codigo CDEPTO_CTRLQ{14};       // "CTRL QUALIDADE"
inline constexpr Codigo CDEPTO_CTRLP{15};       // "CTRL PRODUÇÃO"
// and the sectors (sis_rs_empresa_diretoria_depto_setor.cSetor)
inline constexpr Codigo CSETOR_ESTOQUE{7};  // "ESTOQUE"
inline constexpr Codigo CSETOR_CTRLQ{8};    // "CTRL QUALIDADE"

// --- the internal transfer (RME): procedures, one per department
inline constexpr plataforma::Procedimento PRC_RME_CTRLP{97601};  // production control
inline constexpr plataforma::Procedimento PRC_RME_EMBALAGEM{97602};
inline constexpr plataforma::Procedimento PRC_RME_EXPEDICAO{97603};
inline constexpr plataforma::Procedimento PRC_RME_ESTOQUE{97604};
inline constexpr plataforma::Procedimento PRC_RME_CTRLQ{97605};  // quality control
inline constexpr plataforma::Procedimento PRC_RME_LABORATORIO{97606};
inline constexpr plataforma::Procedimento PRC_RME_FERRAMENTARIA{97607};  // tooling shop
inline constexpr plataforma::Procedimento PRC_RME_MANUTENCAO{97699};
inline constexpr plataforma::Procedimento PRC_RME_DETALHE{97902};

// --- the internal transfer (RME): processes by department
// production control (CP01-CP07)
inline constexpr plataforma::Processo PSE_CTRLP_RECEBER{206};
inline constexpr plataforma::Processo PSE_CTRLP_ENVIAR_EXPEDICAO{207};
inline constexpr plataforma::Processo PSE_CTRLP_ENVIAR_ESTOQUE{208};
inline constexpr plataforma::Processo PSE_CTRLP_ENVIAR_LABORATORIO{209};
inline constexpr plataforma::Processo PSE_CTRLP_ENVIAR_CTRLQ{210};
inline constexpr plataforma::Processo PSE_CTRLP_ENVIAR_FERRAMENTARIA{211};
inline constexpr plataforma::Processo PSE_CTRLP_RECEBER_RECUSADO{212};
// packaging (EB01-EB04)
inline constexpr plataforma::Processo PSE_EMBALAGEM_RECEBER{213};
inline constexpr plataforma::Processo PSE_EMBALAGEM_LIBERAR_EXPEDICAO{214};
inline constexpr plataforma::Processo PSE_EMBALAGEM_INFORMAR_VOLUMES{215};
inline constexpr plataforma::Processo PSE_EMBALAGEM_RECEBER_RECUSADO{216};
// expedition
inline constexpr plataforma::Processo PSE_EXPEDICAO_RECEBER{217};
inline constexpr plataforma::Processo PSE_EXPEDICAO_ENVIAR_CTRLP{218};
inline constexpr plataforma::Processo PSE_EXPEDICAO_ENVIAR_CTRLQ{219};
inline constexpr plataforma::Processo PSE_EXPEDICAO_RECEBER_RECUSADO{220};
// stock; its mode tests two sends under the numbers of two production-control sends
inline constexpr plataforma::Processo PSE_ESTOQUE_RECEBER{221};
inline constexpr plataforma::Processo PSE_ESTOQUE_ENVIAR_LABORATORIO{207};
inline constexpr plataforma::Processo PSE_ESTOQUE_ENVIAR_CTRLQ{208};
inline constexpr plataforma::Processo PSE_ESTOQUE_RECEBER_RECUSADO{224};
// laboratory
inline constexpr plataforma::Processo PSE_LABORATORIO_RECEBER{225};
inline constexpr plataforma::Processo PSE_LABORATORIO_ENVIAR_CTRLP{226};
inline constexpr plataforma::Processo PSE_LABORATORIO_ENVIAR_CTRLQ{227};
inline constexpr plataforma::Processo PSE_LABORATORIO_ENVIAR_ESTOQUE{228};
inline constexpr plataforma::Processo PSE_LABORATORIO_ENVIAR_FERRAMENTARIA{229};
inline constexpr plataforma::Processo PSE_LABORATORIO_RECEBER_RECUSADO{230};
// tooling shop
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_RECEBER{1541};
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_ENVIAR_LABORATORIO{1542};
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_ENVIAR_CTRLP{1543};
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_ENVIAR_CTRLQ{1544};
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_ENVIAR_ESTOQUE{1545};
inline constexpr plataforma::Processo PSE_FERRAMENTARIA_RECEBER_RECUSADO{1546};
// quality control
inline constexpr plataforma::Processo PSE_CTRLQ_RECEBER{5950};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_CTRLP{5951};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_ESTOQUE{5952};
inline constexpr plataforma::Processo PSE_CTRLQ_ATUALIZAR_ESTOQUE{5953};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE{5954};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_EXPEDICAO{5955};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_LABORATORIO{5956};
inline constexpr plataforma::Processo PSE_CTRLQ_ENVIAR_FERRAMENTARIA{5957};
inline constexpr plataforma::Processo PSE_CTRLQ_RECEBER_RECUSADO{5959};
// the detail and the four reprint processes of maintenance
inline constexpr plataforma::Processo PSE_RME_DETALHAR{5310};
inline constexpr plataforma::Processo PSE_RME_REIMPRIMIR{9415};
inline constexpr plataforma::Processo PSE_RME_REIMPRIMIR_2{9416};
inline constexpr plataforma::Processo PSE_RME_REIMPRIMIR_3{9417};
inline constexpr plataforma::Processo PSE_RME_REIMPRIMIR_4{9430};

// the transfer types (derec_rme_idtipo) a screen decides by
inline constexpr Codigo IDtRME_OS_FATURAMENTO{1};    // "1-ORDEM DE SERVIÇO-FATURAMENTO"
inline constexpr Codigo IDtRME_MATERIAL_ESTOQUE{2};  // stock material, stored without a control
inline constexpr Codigo IDtRME_REMESSA_CTRLEPF{4};   // an external repair's remittance, taken back with it
inline constexpr Codigo IDtRME_ESTOQUE_AUDITADO{6};  // "6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK"
inline constexpr Codigo IDtRME_ORDEM_SERVICO{7};     // service orders (the units of its rows are orders)
inline constexpr Codigo IDtRME_OS_ESTOQUE{11};       // "11-ORDEM DE SERVIÇO-ESTOQUE": production control's send to stock

// --- the label screen (ET01-ET06)
inline constexpr plataforma::Formulario CFS_ETIQUETA_DEREC{268};  // "ETIQUETA DEREC"
inline constexpr plataforma::Processo PSE_ETIQUETA_NOTA_FISCAL{3392};
inline constexpr plataforma::Processo PSE_ETIQUETA_IBM_52S{3393};
inline constexpr plataforma::Processo PSE_ETIQUETA_VOLUMES{3394};
inline constexpr plataforma::Processo PSE_ETIQUETA_NF_AVULSA{3395};
inline constexpr plataforma::Processo PSE_ETIQUETA_CONTROLE_INTERNO{3397};

// --- the pending reports and the registry inquiry
using services::CREL_BACKLOG;
using services::CREL_PENDENCIA_FISCAL_ENTRADA;
using services::CREL_PENDENCIA_FISCAL_SAIDA;
using services::CREL_PENDENCIA_GERAL;
using services::CREL_PENDENCIA_REPARO;
inline constexpr plataforma::Processo PSE_PENDENCIA_FISCAL_SERVICO{7804};  // "PDC01-PENDENCIA FISCAL DE SERVIÇO"
inline constexpr plataforma::Processo PSE_CONSULTA_PRENOTAS{2801};         // the options "A01-EMISSÃO DE PRENOTA" …
using services::PSE_PENDENCIA_CLIENTE;                      // "D-PENDENCIA DE CLIENTE"

}  // namespace receiving
