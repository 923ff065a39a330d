#pragma once
// The desk's codes by name: the forms (CFS) its screens identify themselves by, the processes (PSE)
// they decide by, the statuses (SPS) and kinds their procedures write. A screen compares a code only
// through one of these names, each a code of its kind (platform/codigo.h): a label's text is that
// code when it reads as its number.

#include "services/codigos.h"

namespace desk {

using plataforma::Codigo;

// --- forms (CFS)
inline constexpr plataforma::Formulario CFS_AJUDA{12};             // the help dialog
inline constexpr plataforma::Formulario CFS_AGENDA{90};            // the agenda
inline constexpr plataforma::Formulario CFS_CALCULADORA{97};       // the calculator
inline constexpr plataforma::Formulario CFS_CALENDARIO{98};        // the calendar
inline constexpr plataforma::Formulario CFS_CORREIO{111};          // the internal mail
inline constexpr plataforma::Formulario CFS_CSTA_PSEPRC{135};      // the documentation browser
inline constexpr plataforma::Formulario CFS_MANUAL_PROCESSO{145};  // the process manual
inline constexpr plataforma::Formulario CFS_RH_CENTRAL{208};       // the HR desk
inline constexpr plataforma::Formulario CFS_DIARIO{220};           // the diary
inline constexpr plataforma::Formulario CFS_GERSERV{222};          // the task manager
inline constexpr plataforma::Formulario CFS_RCFI{224};             // the failure report
inline constexpr plataforma::Formulario CFS_RCFI_LOG{483};         // the session release
// The documentation lists the request desk's procedure under form 479 of the system module; the
// family gives the same form code to a screen of another module (the dispatch maintenance).
inline constexpr plataforma::Formulario CFS_DSIC{479};  // the request desk
inline constexpr Codigo CMS_SISTEMA{1};               // the system module
inline constexpr plataforma::Formulario CFS_FORMULARIO_SERVICO{594};  // the service module's forms launcher

// --- processes (PSE): the help dialog
inline constexpr plataforma::Processo PSE_STATUS_SISTEMA{9989};  // STATUS DO SISTEMA

// --- the agenda and the calendar
inline constexpr plataforma::Processo PSE_PESQUISAR_CONTATO{2001};  // PAG01-PESQUISAR CONTATO
inline constexpr plataforma::Processo PSE_INCLUIR_CONTATO{1066};    // IAG01-INCLUIR CONTATO
inline constexpr plataforma::Processo PSE_CALENDARIO_MES{2153};     // CAL01-CALENDARIO DO MES

// --- the internal mail
inline constexpr plataforma::Processo PSE_CONSULTAR_MENSAGENS{4890};  // CONSULTAR MENSAGENS
inline constexpr plataforma::Processo PSE_ANOTAR_MENSAGEM{4891};      // ANOTAR MENSAGEM
inline constexpr plataforma::Processo PSE_REPARAR_CORREIO{45};        // REPARAR
// the kinds of sender a message is written for (IDtREMT)
inline constexpr Codigo REMETENTE_USUARIO{1};  // USUARIO SELECIONADO
inline constexpr Codigo REMETENTE_RAZAO{2};    // RAZÃO SOCIAL
inline constexpr Codigo REMETENTE_CONTATO{3};  // NOVO CONTATO
// The party type (IDtRS) a message addressed to a user of the system carries: no party of the
// register.
inline constexpr Codigo IDTRS_USUARIO{90};

// --- the failure report and the session release
inline constexpr plataforma::Processo PSE_SOLICITAR_RCFI{2020};   // SOLICITAR RCFI
inline constexpr plataforma::Processo PSE_CONSULTAR_RCFI{2021};   // CONSULTAR RCFI
inline constexpr plataforma::Processo PSE_POSICIONAR_RCFI{2022};  // POSICIONAR RCFI
inline constexpr plataforma::Processo PSE_RCFI_LOG{2023};         // RCFI LOG
// The access level of the support team: it answers and concludes the reports.
inline constexpr Codigo NIVEL_SUPORTE{5};

// --- the request desk (DSIC): 5450 and 5451 browse the error log, 5454 opens a request from an
// error, 5457 one from a process; 5452, 5453, 5455 and 5456 look a protocol up by its number
inline constexpr plataforma::Processo PSE_PESQUISAR_ERROS{5450};            // the search pages, no work of its own
inline constexpr plataforma::Processo PSE_CONSULTAR_ERROS{5451};            // CES01-CONSULTAR ERROS DO SISTEMA
inline constexpr plataforma::Processo PSE_CONSULTAR_PROTOCOLO{5452};        // DSIC01-CONSULTAR PROTOCOLO
inline constexpr plataforma::Processo PSE_CONSULTAR_PROTOCOLO_2{5453};      // as 5452, under "REIMPRIMIR PROTOCOLO"
inline constexpr plataforma::Processo PSE_DSIC_DE_ERRO{5454};               // CES02-GERAR DSIC DE UM ERRO
inline constexpr plataforma::Processo PSE_CONSULTAR_PROTOCOLO_3{5455};      // as 5452, under "REIMPRIMIR PROTOCOLO"
inline constexpr plataforma::Processo PSE_REIMPRIMIR_PROTOCOLO_DSIC{5456};  // DSIC02-REIMPRIMIR PROTOCOLO
inline constexpr plataforma::Processo PSE_DSIC_DE_PROCESSO{5457};           // PDS01-GERAR DSIC DE PROCESSO
// the kinds of request (IDtDSIC), in the order the kind list offers them
inline constexpr Codigo TIPO_DSIC_ERRO{1};      // CES: an error of the system
inline constexpr Codigo TIPO_DSIC_RCFI{2};      // RCFI: a failure report
inline constexpr Codigo TIPO_DSIC_PROCESSO{3};  // PDS: a process in development

// --- the documentation browser and the process manual
inline constexpr plataforma::Processo PSE_CONSULTA_PROCESSOS{9994};       // CONSULTA PROCESSOS
inline constexpr plataforma::Processo PSE_CONSULTA_FORMULARIOS{9976};     // CONSULTA FORMULARIOS
inline constexpr plataforma::Processo PSE_DOCUMENTACAO_PROCESSOS{9991};   // DOCUMENTAÇÃO DOS PROCESSOS
inline constexpr plataforma::Processo PSE_ATUALIZACAO_FORMULARIOS{9992};  // ATUALIZAÇÃO DOS FORMULARIOS
inline constexpr plataforma::Processo PSE_ETIQUETAS_PASTA{9990};          // ETIQUETAS DE PASTA E ASF

// --- the HR desk
inline constexpr plataforma::Processo PSE_JUSTIFICATIVA_ATRASO{3000};  // JRH01-JUSTIFICATIVA DE ATRASO

// --- statuses (SPS) and kinds
// an internal mail message: new, read, filed
inline constexpr plataforma::Status SPS_MSG_NOVA{925}, SPS_MSG_LIDA{926}, SPS_MSG_ARQUIVADA{928};
// a task of the task manager: new, read, filed
inline constexpr plataforma::Status SPS_TAREFA_NOVA{850}, SPS_TAREFA_LIDA{851}, SPS_TAREFA_ARQUIVADA{852};
// a failure report when filed, and the report type of a session left open
inline constexpr plataforma::Status SPS_RCFI_ABERTO{970}, TIPO_RCFI_LOG{4};
// an error of the system (open, tied to a request) and a request closed
inline constexpr plataforma::Status SPS_ERRO_ABERTO{975}, SPS_ERRO_VINCULADO{976};
using services::SPS_ENCERRADO;
// The highest status code the lookup by number accepts; beyond it the number is refused.
inline constexpr long long SPS_MAXIMO = 999;
// The justification type whose reason is fixed as "OUTROS".
inline constexpr Codigo TIPO_JUSTIFICATIVA_OUTROS{3};

}  // namespace desk
