#pragma once
// What the internal mail's files share: its texts of the start and of the party search.

#include "SIS_FRMCORREIO.h"
#include "comum.h"

namespace desk::frmcorreio {

using namespace plataforma;
using namespace plataforma::ui;

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA";
const char* const MODO_ENTER = "GRID DIRETO -DIGITE  DADOS -TECLE ENTER";
const char* const MODO_DIGITACAO = "GRID DIRETO - DIGITE -BUSCA DETALHADA";

}  // namespace desk::frmcorreio
