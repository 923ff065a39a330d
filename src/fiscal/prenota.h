#pragma once
// The pre-note ("prenota fiscal") step gate, and the status writers that make the fiscal rows
// of a receipt protocol follow its steps.

namespace fiscal {

// Whether the step PSE may be applied to pre-note NR_FISCAL (of that operation type and model)
// now: it must exist and not be cancelled, be of the emission side given (IDF_EM 0 own, 1 a
// third party's), not wait behind an older pre-note for separation (493) or emission (894)
// longer than the installation's DIAS_PRNF days, meet the status rule of the process, not be
// reversed, and for the emission of an exit note carry on every ordinary item exactly the
// quantity of the shipment protocol's items of that product. A refusal shows one message and
// answers false; G_VER is left to the caller.
bool VALIDAR_PRENOTA_PROCESSO(long long PSE, long long NR_FISCAL, long long IDF_EM, long long tpNF, long long IDmDF);

// Sets the status a receipt protocol's step (process 177, 178, 183, 189, 190, 1161 or 1163)
// gives to the protocol's live rows in the stock book of the book type (1 sale … 5 raw
// material; 0 none), to its fiscal document and to that document's items (every row of the
// document number; process 178 changes the items only for book type 1). A process or book type
// outside the table is a programming error raised before anything is written. One unit of work.
void ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(long long RMR, long long TIPO_LIVRO, long long PSE);
// Whether ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR has a status for the step of process PSE: a step
// that would run it under another process is refused before it writes anything.
bool LIVROS_ESTOQUE_COM_STATUS_RMR(long long PSE);

// Sets status SPS on fiscal document NR_FISCAL and on all its live items (the process code is the
// caller's step and changes nothing). One unit of work.
void ATUALIZAR_STATUS_DOCUMENTO_FISCAL(long long NR_FISCAL, long long PSE, long long SPS);

}  // namespace fiscal
