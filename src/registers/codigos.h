#pragma once
// The codes the register screens decide by, named once: each register's processes, the
// catalogue's reports and procedures, and the form codes. A screen compares a label with a name
// (`plataforma::Processo::lido(LBLPSE->text()) == PSE_PARTN_CONSULTAR`) and writes its text
// (`CFS_RELATORIO_SERVICO.texto()`).

#include "services/codigos.h"

namespace registers {

using plataforma::Codigo;

// --- processes offered by several registers (LBLPSE)
inline constexpr plataforma::Processo PSE_CONSULTAR_ITEM{847};  // "CONSULTANDO ITEM SELECIONADO"
inline constexpr plataforma::Processo PSE_MANTER_ITEM{848};     // "SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO"
inline constexpr plataforma::Processo PSE_MANTER_RELACAO{839};  // the equipment-brand links' maintenance help

// --- manufacturers
inline constexpr plataforma::Processo PSE_FABRICANTE_INCLUIR{834};
inline constexpr plataforma::Processo PSE_FABRICANTE_CONSULTAR{835};
inline constexpr plataforma::Processo PSE_FABRICANTE_REPARAR{836};

// --- brands
inline constexpr plataforma::Processo PSE_MARCA_INCLUIR{840};
inline constexpr plataforma::Processo PSE_MARCA_MANTER{842};

// --- equipment types, classes and their brand links
inline constexpr plataforma::Processo PSE_EQUIPAMENTO_INCLUIR{1040};
inline constexpr plataforma::Processo PSE_EQUIPAMENTO_MANTER{1042};
inline constexpr plataforma::Processo PSE_CLASSE_INCLUIR{1045};
inline constexpr plataforma::Processo PSE_CLASSE_CONSULTAR{1046};
inline constexpr plataforma::Processo PSE_CLASSE_MANTER{1047};
inline constexpr plataforma::Processo PSE_RELACAO_INCLUIR{1050};
inline constexpr plataforma::Processo PSE_RELACAO_CONSULTAR{1051};
inline constexpr plataforma::Processo PSE_RELACAO_MANTER{1052};

// --- service products
inline constexpr plataforma::Processo PSE_PRODUTO_INCLUIR{825};

// --- customers of the service control
inline constexpr plataforma::Processo PSE_CLIENTE_INCLUIR{61};
inline constexpr plataforma::Processo PSE_CLIENTE_ALTERAR{150};
inline constexpr plataforma::Processo PSE_CLIENTE_CONSULTAR{149};

// --- part-number rules and customer part numbers
inline constexpr plataforma::Processo PSE_PARTN_INCLUIR{852};
inline constexpr plataforma::Processo PSE_PARTN_CONSULTAR{853};
inline constexpr plataforma::Processo PSE_PARTN_REPARAR{854};
inline constexpr plataforma::Processo PSE_PNCLIENTE_INCLUIR{855};
inline constexpr plataforma::Processo PSE_PNCLIENTE_CONSULTAR{856};
inline constexpr plataforma::Processo PSE_PNCLIENTE_REPARAR{857};

// --- product families and their customer part numbers
inline constexpr plataforma::Processo PSE_FAMILIA_INCLUIR{2380};
inline constexpr plataforma::Processo PSE_FAMILIA_MANTER{2381};
inline constexpr plataforma::Processo PSE_PNFAMILIA_INCLUIR{2385};
inline constexpr plataforma::Processo PSE_PNFAMILIA_CONSULTAR{2386};
inline constexpr plataforma::Processo PSE_PNFAMILIA_REPARAR{2387};

// --- the SPED possession kind (CPOSSE) of an item held by another party: its holder's tax
// number, registration and state are asked
inline constexpr Codigo CPOSSE_TERCEIRO{3};

// --- the service-register report screen (form 207)
inline constexpr plataforma::Formulario CFS_RELATORIO_SERVICO{207};
inline constexpr plataforma::Processo PSE_RELATORIO_SERVICO{7940};  // the report's own process
using services::PSE_PENDENCIA_CLIENTE;                 // the synthetic report's checks and lists
inline constexpr plataforma::Procedimento PRC_CONSULTA_CADASTRO_SERVICO{86402};
inline constexpr plataforma::Procedimento PRC_RELATORIO_CADASTRO_SERVICO{86502};
inline constexpr plataforma::Procedimento PRC_ESTATISTICA_SERVICO{86602};
// the reports (LBLcREL) the screen treats apart: its own ordered one, and the pending reports
// the receiving lists and the report centre share (services/codigos.h)
inline constexpr Codigo REL_ORDENAVEL{370};       // the report with its ordering list
using services::CREL_BACKLOG;                     // searched at once, no order or filter asked
using services::CREL_PENDENCIA_REPARO;            // searched at once too
using services::CREL_PENDENCIA_FISCAL_ENTRADA;    // the synthetic orders
using services::CREL_PENDENCIA_GERAL;             // the synthetic orders and "SAIDA"

}  // namespace registers
