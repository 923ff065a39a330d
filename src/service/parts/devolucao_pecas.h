#pragma once
// The technician's return of unused parts to stock. A return is a document of its own: the header
// (ESTOQUE_DEV) and one row per returned item (ESTOQUE_DEV_ARQPEDIDO). Each item comes from an
// origin item the technician holds: a part of one of his service orders' parts sales (process 1570,
// OSVDA_ARQPEDIDO at 131) or of one of his parts requests (process 1571, OSVDA_STP_ARQPEDIDO at
// 112). Returning a quantity raises the origin item's returned quantity and moves the whole item
// to 121; the conclusion enters the return in the central-stock journal (kind "DEV", no quantities);
// the abort cancels the return with its items and takes the quantities back.
//
// Each writer opens the "MERIDANO" connection and closes and releases it before it returns; the
// steps that write several rows run in one unit of work (all or nothing). Every value is bound.

#include "grades_pecas.h"

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

inline constexpr long long STATUS_DEVOLVIDO = 121;

// What a return process takes its items from.
struct ProcessoDevolucao {
    long long PSE;
    const char* tabela;     // the origin items
    const char* chave;      // their key, also the return item's CTRL
    const char* documento;  // the origin document's table, holding the technician (CUS)
    const char* numero;     // the document's number in both tables
    long long SPS_ABERTO;   // an origin item open for return
    long long cVDA;         // the return's sale type
    const char* base;       // the most of the item that may be returned (an expression over A)
};

// The process of code PSE; nothing for a code without origin items.
const ProcessoDevolucao* PROCESSO_DEVOLUCAO(long long PSE);

// Whether the user CUS holds a live origin item open for return under the process.
bool HA_ITENS_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CUS);

// An origin item with its part: the texts as read ("" for Null) and BASE, the most that may be
// returned (nothing when unknown).
struct ItemDevolucao {
    QString CODPROD, CODIGO, NOME_PRODUTO;
    std::optional<plataforma::Decimal> BASE;
};
// The live origin item of key CHAVE; nothing when there is none.
std::optional<ItemDevolucao> ITEM_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CHAVE);

// The return's header with its issuer: the issuer's name, the date "dd/mm/yyyy" and the time
// "hh:mm:ss" ("" for Null).
struct CabecalhoDevolucao {
    QString NOME, DT_EM, HR_EM;
};
// The header of return NR_DEV; nothing when there is none.
std::optional<CabecalhoDevolucao> CABECALHO_DEVOLUCAO(long long NR_DEV);

// A new return of sale type cVDA by the session's user, with its reason (Null when empty), today,
// now, at 121; answers its number.
long long GRAVAR_ESTOQUE_DEV(long long cVDA, const QString& OBSERVACAO);

// One item returned, all or nothing: the origin item first (only while it is live at the open
// status: its returned quantity, Null as 0, plus QTDE, and 121), then the return item numbered under
// the numbering lock. False, with nothing written, when the origin item is no longer open for return.
// The new item's key in `IDpDEV` when written.
bool DEVOLVER_ITEM(const ProcessoDevolucao& p, long long NR_DEV, long long CHAVE, const plataforma::Valor& CODPROD,
                   const plataforma::Decimal& QTDE, long long* IDpDEV = nullptr);

// The conclusion, all or nothing: the return's central-stock movement by the session's user
// (party type 3, kind "DEV", the return's number, 121) tied to the header; answers its key.
long long CONCLUIR_DEVOLUCAO(long long NR_DEV);

// The abort, all or nothing, of a live return not concluded: the header and its live items
// cancelled ('X'), and each item's quantity taken back from its origin item where that still stands
// at 121, which returns to the open status of its process; answers the number of items taken
// back. A return no longer live is left alone (none).
std::optional<long long> ABORTAR_DEVOLUCAO(long long NR_DEV);

// What the end of a return wrote, told once it is committed: the return concluded with its
// central-stock movement, or aborted with its parts back at the process's open status. Each
// names the return's number and the status with its text.
QString MSG_DEVOLUCAO_CONCLUIDA(long long NR_DEV, long long IDestq);
QString MSG_DEVOLUCAO_ABORTADA(long long NR_DEV, long long itens, const ProcessoDevolucao& p);

// The return's items grid: "IDpDEV", "ITEM", "CODPROD", "CÓDIGO", "DESCRIÇÃO DA PEÇA", "QTDE",
// "STATUS" (the header's status, on every line).
void AJUSTAR_GRADE_ITENS_DEVOLUCAO(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the items of the live return NR_DEV in item order (a header without
// items gives one line with its status alone); counts the lines and sums the quantities.
TotaisPedidoOs CARREGAR_GRADE_ITENS_DEVOLUCAO(plataforma::ui::ModeloGrade& GRADE, long long NR_DEV);

}  // namespace service
