#pragma once
// What the internal transfer screen shows of a stored transfer (RME): its header, the position
// row with the stamp of each step, the texts of its codes, and the situation of its first item.

#include "exibicao_rmr.h"

namespace receiving {

struct DadosRme {
    bool encontrada = false;  // a live transfer of that number exists
    Legendas legendas;        // control name → caption
};

// The live transfer RME with its position row (of several, the live one first). The refusal
// block (stamp, position of the refusal's receipt, observation and reason) is read when
// `recusa` holds, and emptied otherwise, so that no refusal of another transfer stays on screen.
// LBLSIT_ITEM takes the situation of the first item of a type-1 transfer ("" for other types, no
// item or no situation).
DadosRme LER_DADOS_RME(long long RME, bool recusa);

}  // namespace receiving
