#pragma once
// What the task manager's files share: its texts and the registers it opens.

#include "SIS_FRMGERSERV.h"
#include "comum.h"
#include "listas.h"

namespace desk::frmgerserv {

using namespace plataforma;
using namespace plataforma::ui;

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA";
// The help line of a new task (the recipient, the task and its message are what the save checks).
const char* const AJUDA_ANOTAR = "INFORME O DESTINATARIO, A TAREFA E A MENSAGEM E TECLE SALVAR";
const char* const INSTRUCAO_INTERNO =
    "INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A TAREFA NÃO ESTEJA CADASTRADA ,UTILIZE O "
    "BOTAO TAREFA";
const char* const LOGICO = "GERSERV";
// The registers the design leaves unnamed: their pending screens until they are built.
const char* const CADASTRO_FORNECEDOR = "SIS_FRMCADASTRO_FORNECEDOR";
const char* const CADASTRO_TAREFA = "SIS_FRMCADASTRO_TAREFA";

}  // namespace desk::frmgerserv
