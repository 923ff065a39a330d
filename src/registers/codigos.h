#pragma once
// The codes the register screens decide by, named once: each register's processes, the
// catalogue's reports and procedures, and the form codes.

namespace registers {

// --- processes offered by several registers (LBLPSE)
inline constexpr auto PSE_CONSULTAR_ITEM = "847";  // "CONSULTANDO ITEM SELECIONADO"
inline constexpr auto PSE_MANTER_ITEM = "848";     // "SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO"
inline constexpr auto PSE_MANTER_RELACAO = "839";  // the equipment-brand links' maintenance help

// --- manufacturers
inline constexpr auto PSE_FABRICANTE_INCLUIR = "834";
inline constexpr auto PSE_FABRICANTE_CONSULTAR = "835";
inline constexpr auto PSE_FABRICANTE_REPARAR = "836";

// --- brands
inline constexpr auto PSE_MARCA_INCLUIR = "840";
inline constexpr auto PSE_MARCA_MANTER = "842";

// --- equipment types, classes and their brand links
inline constexpr auto PSE_EQUIPAMENTO_INCLUIR = "1040";
inline constexpr auto PSE_EQUIPAMENTO_MANTER = "1042";
inline constexpr auto PSE_CLASSE_INCLUIR = "1045";
inline constexpr auto PSE_CLASSE_CONSULTAR = "1046";
inline constexpr auto PSE_CLASSE_MANTER = "1047";
inline constexpr auto PSE_RELACAO_INCLUIR = "1050";
inline constexpr auto PSE_RELACAO_CONSULTAR = "1051";
inline constexpr auto PSE_RELACAO_MANTER = "1052";

// --- service products
inline constexpr auto PSE_PRODUTO_INCLUIR = "825";

// --- customers of the service control
inline constexpr auto PSE_CLIENTE_INCLUIR = "61";
inline constexpr auto PSE_CLIENTE_ALTERAR = "150";
inline constexpr auto PSE_CLIENTE_CONSULTAR = "149";

// --- part-number rules and customer part numbers
inline constexpr auto PSE_PARTN_INCLUIR = "852";
inline constexpr auto PSE_PARTN_CONSULTAR = "853";
inline constexpr auto PSE_PARTN_REPARAR = "854";
inline constexpr auto PSE_PNCLIENTE_INCLUIR = "855";
inline constexpr auto PSE_PNCLIENTE_CONSULTAR = "856";
inline constexpr auto PSE_PNCLIENTE_REPARAR = "857";

// --- product families and their customer part numbers
inline constexpr auto PSE_FAMILIA_INCLUIR = "2380";
inline constexpr auto PSE_FAMILIA_MANTER = "2381";
inline constexpr auto PSE_PNFAMILIA_INCLUIR = "2385";
inline constexpr auto PSE_PNFAMILIA_CONSULTAR = "2386";
inline constexpr auto PSE_PNFAMILIA_REPARAR = "2387";

// --- the service-register report screen (form 207)
inline constexpr auto CFS_RELATORIO_SERVICO = "207";
inline constexpr auto PSE_RELATORIO_SERVICO = "7940";    // the report's own process
inline constexpr auto PSE_RELATORIO_SINTETICO = "2804";  // the synthetic report's checks and lists
inline constexpr auto PRC_CONSULTA_SERVICO = "86402";
inline constexpr auto PRC_RELATORIO_SERVICO = "86502";
inline constexpr auto PRC_ESTATISTICA_SERVICO = "86602";
// the reports (LBLcREL) the screen treats apart
inline constexpr auto REL_ORDENAVEL = "370";                // the report with its ordering list
inline constexpr auto REL_LISTAGEM_PRODUTOS = "45";         // "LISTAGEM DE PRODUTOS SERVIÇO": searched at once
inline constexpr auto REL_PESQUISA_IMEDIATA = "37";         // searched at once too, no order or filter asked
inline constexpr auto REL_PENDENCIA_FISCAL_ENTRADA = "46";  // "PENDENCIA FISCAL ENTRADA": the synthetic orders
inline constexpr auto REL_PENDENCIA_GERAL = "48";           // "PENDENCIA GERAL": the synthetic orders and "SAIDA"

}  // namespace registers
