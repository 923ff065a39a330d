#pragma once
// What the task manager's files share: its texts, the registers it opens and the helper its lists
// are filled by.

#include "SIS_FRMGERSERV.h"
#include "comum.h"

namespace desk::frmgerserv {

using namespace plataforma;
using namespace plataforma::ui;

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA";
const char* const INSTRUCAO_INTERNO =
    "INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A TAREFA NÃO ESTEJA CADASTRADA ,UTILIZE O "
    "BOTAO TAREFA";
const char* const LOGICO = "GERSERV";
// The registers the design leaves unnamed: their pending screens until they are built.
const char* const CADASTRO_FORNECEDOR = "SIS_FRMCADASTRO_FORNECEDOR";
const char* const CADASTRO_TAREFA = "SIS_FRMCADASTRO_TAREFA";

// A pick-only list refilled with nothing chosen (a pick-only list would show its first entry).
inline void encher(Combo* c, const QStringList& itens)
{
    c->Clear();
    for (const QString& i : itens) c->AddItem(i);
    c->setListIndex(-1);
}

}  // namespace desk::frmgerserv
