#pragma once
// What the internal mail's files share: its colours, texts and the helpers its boxes are emptied by.

#include "SIS_FRMCORREIO.h"

namespace desk::frmcorreio {

using namespace plataforma;
using namespace plataforma::ui;

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA";
const char* const TITULO_ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
const char* const MODO_ENTER = "GRID DIRETO -DIGITE  DADOS -TECLE ENTER";
const char* const MODO_DIGITACAO = "GRID DIRETO - DIGITE -BUSCA DETALHADA";
const char* const MASCARA_TEL = "####.####";

inline QString u(const char* t)
{
    return QString::fromUtf8(t);
}

}  // namespace desk::frmcorreio
