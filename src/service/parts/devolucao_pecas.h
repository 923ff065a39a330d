#pragma once
// The technician's return of unused parts to stock. A return is a document of its own: the header
// (ESTOQUE_DEV) and one row per returned item (ESTOQUE_DEV_ARQPEDIDO). Each item comes from an
// origin item the technician holds: a part of one of his service orders' parts sales (process 1570,
// OSVDA_ARQPEDIDO at 131) or of one of his parts requests (process 1571, OSVDA_STP_ARQPEDIDO at
// 112). Confirming a quantity takes it from what he holds of the origin item (its returned quantity
// raised; a request item's balance lowered); the item keeps its status while he still holds part of
// it. The conclusion puts the returned units back on the repair stock's shelf (each unit free again,
// out of the request or the sale that held it, with the counters of the stock movement "DEVOLVER"),
// closes each origin item nothing of which is left with him (DESTINO_ITEM_PECAS) and a request none
// of whose items is still open, and enters the return in the central-stock journal (kind "DEV"). The
// abort cancels the return with its items and gives the quantities back to the origin items.
//
// Each writer opens the "MERIDANO" connection and closes and releases it before it returns; the
// steps that write several rows run in one unit of work (all or nothing). Every value is bound.

#include "grades_pecas.h"

#include "service/codigos.h"

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

#include <optional>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// What a return process takes its items from.
struct ProcessoDevolucao {
    long long PSE;
    const char* tabela;     // the origin items
    const char* chave;      // their key, also the return item's CTRL
    const char* documento;  // the origin document's table, holding the technician (CUS)
    const char* numero;     // the document's number in both tables
    long long SPS_ABERTO;   // an origin item open for return
    long long cVDA;         // the return's sale type
    const char* base;       // what the technician still holds of the item (an expression over A)
    bool comSaldo;          // the item keeps a balance (QTD_SALDO) of what he holds
    long long movimento;    // the stock movement's code: the units held by the request (10) or the sale (9)
    const char* CTRLS;      // the document the sale's units stand under in the book
};

// The process of code PSE; nothing for a code without origin items.
const ProcessoDevolucao* PROCESSO_DEVOLUCAO(long long PSE);

// Whether the user CUS holds a live origin item open for return under the process, with something
// of it still his.
bool HA_ITENS_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CUS);

// An origin item with its part: the texts as read ("" for Null) and BASE, what the technician still
// holds of it, the most that may be returned (nothing when unknown).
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

// One item returned, all or nothing, with the origin item locked: QTDE must be a whole number of
// parts (the repair stock moves units; a fraction is refused with MSG_QTDE_PECA), the item must be
// live and still the technician's (DESTINO_ITEM_PECAS), he must still hold QTDE of it, and the
// repair stock must still hold that many of its units for it (beside what other returns under way
// give back); then its
// returned quantity (Null as 0) rises by QTDE and a request item's balance falls by it, and the
// return item is written, numbered under the numbering lock, at 121. Answers the refusal (nothing
// written) or nothing; the new item's key in `IDpDEV` when written.
std::optional<QString> DEVOLVER_ITEM(const ProcessoDevolucao& p, long long NR_DEV, long long CHAVE,
                                     const plataforma::Valor& CODPROD, const plataforma::Decimal& QTDE,
                                     long long* IDpDEV = nullptr);

// What the conclusion wrote: the central-stock movement, and how many origin items were closed and
// how many the technician still holds part of; or why nothing was written.
struct ConclusaoDevolucao {
    long long IDestq = 0;
    long long fechados = 0, emAberto = 0;
    long long SPS_ABERTO = 0;  // the status the items still his keep
    QString recusa;
};
// The conclusion, all or nothing, of a live return not concluded: for each of its live items the
// units back on the shelf (stock movement "DEVOLVER", kind 3, the return's number), the origin item
// closed once nothing of it is left with the technician and no other return under way gives back
// part of it, its request closed once none of its items is open; then the return's central-stock
// movement by the session's user (party type 3, kind "DEV", the return's number, 121) tied to the
// header. Refused, with nothing written, when the book no longer holds an item's units for its
// request or sale, when the return is no longer open, or when an item holds a quantity that is no
// whole number of parts (the units would move by its whole part and the counters by the fraction).
ConclusaoDevolucao CONCLUIR_DEVOLUCAO(long long NR_DEV);

// The abort, all or nothing, of a live return not concluded: the header cancelled ('X'; its items
// stay as written, read through it), and each item's quantity given back to its origin item where
// that still stands open (a request item's balance with it); answers the number of items given
// back. A return no longer live is left alone (none).
std::optional<long long> ABORTAR_DEVOLUCAO(long long NR_DEV);

// What the end of a return wrote, told once it is committed: the return concluded with its
// central-stock movement (and the items the technician still holds part of, with the status they
// keep), or aborted with its parts back at the process's open status. Each names the return's
// number and the status with its text.
QString MSG_DEVOLUCAO_CONCLUIDA(long long NR_DEV, const ConclusaoDevolucao& c);
QString MSG_DEVOLUCAO_ABORTADA(long long NR_DEV, long long itens, const ProcessoDevolucao& p);

// --- the parts of a unit a finish leaves unrepaired

// A part sold to the unit that its technician still holds (an item of the order's live sale at
// 131, with something not returned): what it is and how much is left, as the question names it.
struct PecaVendidaOs {
    long long IDpOSVDA = 0;
    QString CODIGO, NOME_PRODUTO;
    plataforma::Decimal QTDE;  // what is left of it
};
// The parts of order NR_OS's live sales the process "DEVOLVER PEÇA OSVDA" (1570) would list for
// return, in item order.
std::vector<PecaVendidaOs> PECAS_VENDIDAS_EM_ABERTO(long long NR_OS);
// The question a finish without repair asks of each: fitted and kept (Yes), or given back (No).
QString PERGUNTA_PECA_VENDIDA(long long NR_OS, const PecaVendidaOs& peca);
// The parts given back, as "DEVOLVER PEÇA OSVDA" gives them back, in the caller's unit of work: a
// return of the sale's type with the reason given, each part's whole quantity left, concluded (the
// units back on the shelf, the items closed, the central-stock entry). Answers the return's number
// and its conclusion, or the refusal of the first part it cannot take back (nothing of the return
// kept once the caller rolls back).
struct DevolucaoDaVenda {
    long long NR_DEV = 0;
    ConclusaoDevolucao conclusao;
    QString recusa;
};
DevolucaoDaVenda DEVOLVER_PECAS_VENDIDAS(const std::vector<PecaVendidaOs>& pecas, const QString& OBSERVACAO);

// The return's items grid: "IDpDEV", "ITEM", "CODPROD", "CÓDIGO", "DESCRIÇÃO DA PEÇA", "QTDE",
// "STATUS" (the header's status, on every line).
void AJUSTAR_GRADE_ITENS_DEVOLUCAO(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the items of the live return NR_DEV in item order (a header without
// items gives one line with its status alone); counts the lines and sums the quantities.
TotaisPedidoOs CARREGAR_GRADE_ITENS_DEVOLUCAO(plataforma::ui::ModeloGrade& GRADE, long long NR_DEV);

}  // namespace service
