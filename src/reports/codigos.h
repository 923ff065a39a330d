#pragma once
// The reports area's codes by name: the report centre's form, the procedures (PRC) of its modes
// and the report processes (PSE) its screens decide by. A screen compares a code only through one
// of these names, each a code of its kind (platform/codigo.h).

#include "services/codigos.h"

namespace reports {

using plataforma::Codigo;

// --- forms
inline constexpr plataforma::Formulario CFS_CENTRO_RELATORIOS{226};  // "RELATORIO SERVIÇO"

// --- the report centre's modes
inline constexpr plataforma::Procedimento PRC_CONSULTA_SERVICO{90302};
inline constexpr plataforma::Procedimento PRC_RELATORIO_TECNICO{90420};
inline constexpr plataforma::Procedimento PRC_RELATORIO_SERVICO{90425};

// --- the report processes
inline constexpr plataforma::Processo PSE_PENDENCIA_SERVICO{675};      // the service consultation's pending list
inline constexpr plataforma::Processo PSE_RELATORIOS_PRODUCAO{7250};   // the A-series production reports
inline constexpr plataforma::Processo PSE_CUSTO_REPARO{7251};          // "B-CUSTO DE REPARO"
inline constexpr plataforma::Processo PSE_RELATORIOS_PENDENCIA{7252};  // the pending lists
inline constexpr plataforma::Processo PSE_QTDE_REPARO{7253};           // "D-QTDE DE REPARO"
inline constexpr plataforma::Processo PSE_CONSUMO_PECAS{7254};         // "E-CONSUMO DE PEÇAS"
inline constexpr plataforma::Processo PSE_GARANTIA_SERVICO{7256};      // "G-GARANTIA DE SERVIÇO", the service warranty
inline constexpr plataforma::Processo PSE_GARANTIA_SERVICO_EQUIVALENTE{
    6521};                                                         // the process code the screen treats as the warranty
inline constexpr plataforma::Processo PSE_PRODUCAO_TECNICO{7670};  // the technician production report

}  // namespace reports
