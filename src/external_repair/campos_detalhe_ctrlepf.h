#pragma once
// The detail fields the external-repair query and report screens share: the key filter of a
// number field, the check when a number field is left and the check when a date box is left.
// Each runs inside the screen's error trap under the screen's own code and name.

#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>

namespace external_repair {

// A typed document number as the checks take it: one that is no 32-bit number (too many digits,
// text pasted past the key filter) is the number of no document (-1).
long long NUMERO_DOCUMENTO_CTRLEPF(const QString& texto);

// The digits filter of a number field: Backspace and the digits pass, every other key is dropped.
// Answers true for Enter, left untouched for the field's own action.
bool TECLA_NUMERO_CTRLEPF(int& KeyAscii);

// A number field left: nothing while it is empty; a number `existe` accepts runs `atualizar`;
// one it refuses (it has shown its message) puts the focus back when `devolverFoco`, else empties
// the field.
void CONFERIR_NUMERO_CTRLEPF(plataforma::ui::Form& tela, const char* codigo, const char* procedimento,
                             plataforma::ui::CaixaTexto& campo, const std::function<bool(long long)>& existe,
                             bool devolverFoco, const std::function<void()>& atualizar);

// A date box left: a date that is no date gives the validator's message, then
// "POR FAVOR INFORME A DATA CORRETA", and the box is emptied; `atualizar` runs in every case.
void CONFERIR_DATA_CTRLEPF(plataforma::ui::Form& tela, const char* codigo, const char* procedimento,
                           plataforma::ui::MascaraEdicao& caixa, const std::function<void()>& atualizar);

}  // namespace external_repair

namespace external_repair {

// The own outgoing document typed in `campo`, left: when the fiscal book has no such document,
// the lookup's message, then "DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL" and the field is
// emptied. Answers whether the document was found (an empty field is none).
bool CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(plataforma::ui::CaixaTexto& campo);

}  // namespace external_repair
