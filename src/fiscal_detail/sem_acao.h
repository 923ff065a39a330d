#pragma once
// The buttons of the fiscal detail screens whose work belongs to another program of the family
// (the NF-e's printout, file and PDF, its correction letter, the receipt control, the transport
// and the item's detail): a click says plainly that the function is not in this version, with
// the program's one box for it (ui::avisarNaoDisponivel), never nothing; the help buttons open
// the help dialog.

#include "platform/mensagem.h"
#include "platform/telas.h"
#include "platform/ui.h"

#include <initializer_list>

namespace fiscal_detail {

inline void semAcaoNestaVersao(std::initializer_list<plataforma::ui::Botao*> botoes)
{
    for (plataforma::ui::Botao* b : botoes) b->Click = [] { plataforma::ui::avisarNaoDisponivel(); };
}

inline void abrirAjuda()
{
    plataforma::ui::Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
}

}  // namespace fiscal_detail
