#pragma once
// The desk's codes by name: the forms (CFS) its screens identify themselves by, the processes (PSE)
// they decide by, the statuses (SPS) and kinds their procedures write. A screen compares a code only
// through one of these names. A process code is text, as the process list's label holds it; a form
// or status code is a number.

namespace desk {

// --- forms (CFS)
inline constexpr long long CFS_AJUDA = 12;             // the help dialog
inline constexpr long long CFS_AGENDA = 90;            // the agenda
inline constexpr long long CFS_CALCULADORA = 97;       // the calculator
inline constexpr long long CFS_CALENDARIO = 98;        // the calendar
inline constexpr long long CFS_CORREIO = 111;          // the internal mail
inline constexpr long long CFS_CSTA_PSEPRC = 135;      // the documentation browser
inline constexpr long long CFS_MANUAL_PROCESSO = 145;  // the process manual
inline constexpr long long CFS_RH_CENTRAL = 208;       // the HR desk
inline constexpr long long CFS_DIARIO = 220;           // the diary
inline constexpr long long CFS_GERSERV = 222;          // the task manager
inline constexpr long long CFS_RCFI = 224;             // the failure report
inline constexpr long long CFS_RCFI_LOG = 483;         // the session release
// The documentation lists the request desk's procedure under form 479 of the system module; the
// family gives the same form code to a screen of another module (the dispatch maintenance).
inline constexpr long long CFS_DSIC = 479;                // the request desk
inline constexpr long long CMS_SISTEMA = 1;               // the system module
inline constexpr long long CFS_FORMULARIO_SERVICO = 594;  // the service module's forms launcher

// --- processes (PSE): the help dialog
inline constexpr auto PSE_STATUS_SISTEMA = "9989";  // STATUS DO SISTEMA

// --- the agenda and the calendar
inline constexpr auto PSE_PESQUISAR_CONTATO = "2001";  // PAG01-PESQUISAR CONTATO
inline constexpr auto PSE_INCLUIR_CONTATO = "1066";    // IAG01-INCLUIR CONTATO
inline constexpr auto PSE_CALENDARIO_MES = "2153";     // CAL01-CALENDARIO DO MES

// --- the internal mail
inline constexpr auto PSE_CONSULTAR_MENSAGENS = "4890";  // CONSULTAR MENSAGENS
inline constexpr auto PSE_ANOTAR_MENSAGEM = "4891";      // ANOTAR MENSAGEM
inline constexpr auto PSE_REPARAR_CORREIO = "45";        // REPARAR

// --- the failure report and the session release
inline constexpr auto PSE_SOLICITAR_RCFI = "2020";   // SOLICITAR RCFI
inline constexpr auto PSE_CONSULTAR_RCFI = "2021";   // CONSULTAR RCFI
inline constexpr auto PSE_POSICIONAR_RCFI = "2022";  // POSICIONAR RCFI
inline constexpr auto PSE_RCFI_LOG = "2023";         // RCFI LOG
// The access level of the support team: it answers and concludes the reports.
inline constexpr auto NIVEL_SUPORTE = "5";
// The class (IDcRS) of a party that is a headquarters: its branch is chosen apart.
inline constexpr auto IDCRS_MATRIZ = "3";

// --- the request desk (DSIC): 5450 and 5451 browse the error log, 5454 opens a request from an
// error, 5457 one from a process; 5452, 5453, 5455 and 5456 look a protocol up by its number
inline constexpr auto PSE_PESQUISAR_ERROS = "5450";        // the search pages, no work of its own
inline constexpr auto PSE_CONSULTAR_ERROS = "5451";        // CES01-CONSULTAR ERROS DO SISTEMA
inline constexpr auto PSE_CONSULTAR_PROTOCOLO = "5452";    // DSIC01-CONSULTAR PROTOCOLO
inline constexpr auto PSE_CONSULTAR_PROTOCOLO_2 = "5453";  // as 5452, under "REIMPRIMIR PROTOCOLO"
inline constexpr auto PSE_DSIC_DE_ERRO = "5454";           // CES02-GERAR DSIC DE UM ERRO
inline constexpr auto PSE_CONSULTAR_PROTOCOLO_3 = "5455";  // as 5452, under "REIMPRIMIR PROTOCOLO"
inline constexpr auto PSE_REIMPRIMIR_PROTOCOLO = "5456";   // DSIC02-REIMPRIMIR PROTOCOLO
inline constexpr auto PSE_DSIC_DE_PROCESSO = "5457";       // PDS01-GERAR DSIC DE PROCESSO

// --- the documentation browser and the process manual
inline constexpr auto PSE_CONSULTA_PROCESSOS = "9994";       // CONSULTA PROCESSOS
inline constexpr auto PSE_CONSULTA_FORMULARIOS = "9976";     // CONSULTA FORMULARIOS
inline constexpr auto PSE_DOCUMENTACAO_PROCESSOS = "9991";   // DOCUMENTAÇÃO DOS PROCESSOS
inline constexpr auto PSE_ATUALIZACAO_FORMULARIOS = "9992";  // ATUALIZAÇÃO DOS FORMULARIOS
inline constexpr auto PSE_ETIQUETAS_PASTA = "9990";          // ETIQUETAS DE PASTA E ASF

// --- the HR desk
inline constexpr auto PSE_JUSTIFICATIVA_ATRASO = "3000";  // JRH01-JUSTIFICATIVA DE ATRASO

// --- statuses (SPS) and kinds
// an internal mail message: new, read, filed
inline constexpr long long SPS_MSG_NOVA = 925, SPS_MSG_LIDA = 926, SPS_MSG_ARQUIVADA = 928;
// a task of the task manager: new, read, filed
inline constexpr long long SPS_TAREFA_NOVA = 850, SPS_TAREFA_LIDA = 851, SPS_TAREFA_ARQUIVADA = 852;
// a failure report when filed, and the report type of a session left open
inline constexpr long long SPS_RCFI_ABERTO = 970, TIPO_RCFI_LOG = 4;
// an error of the system (open, tied to a request) and a request closed
inline constexpr long long SPS_ERRO_ABERTO = 975, SPS_ERRO_VINCULADO = 976, SPS_ENCERRADO = 999;
// The highest status code the lookup by number accepts; beyond it the number is refused.
inline constexpr long long SPS_MAXIMO = 999;
// The justification type whose reason is fixed as "OUTROS".
inline constexpr long long TIPO_JUSTIFICATIVA_OUTROS = 3;

}  // namespace desk
