#pragma once
// The items of a receipt protocol or sending, its sending history, the items of its entry
// invoice, the sector check of the items waiting to be sent and the release permission. Each
// opens and closes the shared "MERIDANO" connection and binds every value from the screen.

#include "receiving/linha_numerada.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace receiving {

// The item status from which a protocol of type IDtRMR is sent by option PSE (176 to 180);
// 0 when the option and type ask for none.
long long STATUS_ITEM_DO_ENVIO(const QString& PSE, const QString& IDtRMR);

// The screen's state the item list reads.
struct FiltroItensRmr {
    QString PSE, PRC, IDtRMR, RMR, nENVIO;
    QString dPSS, cSetor, nomeSetor;  // the destination and sector of the sending being prepared
    QString partNumber;               // the customer part number filter
    // Whose view of the items:
    // ENVIO, the sending steps': by option PSE (of the sending or of the protocol), the sector of
    //   the sending being prepared, the item status the option sends from, by service order;
    // CONSULTA, the inquiry's: the stock item for the types "5" and "12" only, the items of the
    //   sending nENVIO when one is given (else of the protocol), no status condition, by sending;
    //   the cells item ("00"), subitem ("000"), sending, order or stock item, CTRLI, serial,
    //   sector, item situation, customer part number, code, description, observation, customer
    //   serial;
    // MANUTENCAO, the dispatch maintenance's: the live items of the sending nENVIO by item,
    //   whatever the option; the unit read from the stock book for types 8 and 12 only (the
    //   service order for the others, 5 included), item situation and customer serial left empty
    //   for 5 and 12.
    // NOTA, the inbound NF-e detail's: the live items of the protocol RMR by service order; the
    //   unit read from the stock book for types 8 and 12 only, item situation and customer serial
    //   left empty for 5, 8 and 12; the sector and part-number filters and the status condition
    //   do not apply.
    enum class Visao { ENVIO, CONSULTA, MANUTENCAO, NOTA };
    Visao visao = Visao::ENVIO;
};

// A marked item as the list showed it: the unit a send takes it by, the item's status code and
// the sending it stood in ("" for none). A send takes it only while it still stands so.
struct MarcadoRmr {
    QString unidade, SPS, nENVIO;
};

// An item of a protocol or sending as its lists show it. The unit is the service order, or the
// stock item for the stock types: the key a step takes the item by.
struct ItemRmr {
    QString MARCA;                  // the first cell outside the inquiry: "SIM" (marked to go) or the item's sending
    QString nENVIO, ITEM, SUBITEM;  // ITEM "000" ("00" in the inquiry), SUBITEM "000"
    QString unidade;                // service order, or stock item
    QString CTRL_INTERNO, SERIE_PECA, NOME_SETOR, SIT_ITEM, PN_CLIENTE, CODIGO, NOME_PRODUTO, OBSERVACAO,
        SERIAL_CLIENTE, STATUS;
    QString SPS;            // the item's status code, whose text STATUS is
    bool consulta = false;  // the inquiry's row: no mark, the sending after the subitem, no status
    // The row's cells in the grid's columns: the mark, item, subitem, unit, CTRLI, serial, sector,
    // item situation, customer part number, code, description, observation, customer serial,
    // status; the inquiry's: item, subitem, sending, unit and the same up to the customer serial.
    QStringList celulas() const;
    // The row as a send marks it.
    MarcadoRmr marcado() const { return {unidade, SPS, nENVIO}; }
};

// The active items of the sending nENVIO (release, refusal, release reversal and reprint
// options) or of the protocol RMR, by service order, the mark "SIM" for procedure 97501 outside
// option 182, else the item's sending.
// An item is listed once per part number of its product.
std::vector<ItemRmr> LISTAR_ITENS_RMR(const FiltroItensRmr& filtro);
// What the sending steps say when LISTAR_ITENS_RMR lists nothing: "NÃO HA ITENS DISPONIVEIS PARA
// LIBERAR MATERIAL", and, when the list was narrowed to a sector and an item the option sends
// has a product registered without a sector, that product named as the cause.
QString MENSAGEM_SEM_ITENS_RMR(const FiltroItensRmr& filtro);

// The release view of the items of the sending nENVIO (`porEnvio`) or of the protocol RMR, by
// item: item, subitem, "LIBERADO" (status 999) or "AG.LIBERAR", order, CTRLI, serial, sector,
// item situation, customer part number, code, description, observation. Every item, cancelled
// ones included; an item is listed once per part number of its product.
struct ItemLiberacaoRmr {
    QString ITEM, SUBITEM, NR_OS, CTRL_INTERNO, SERIE_PECA, NOME_SETOR, SIT_ITEM, PN_CLIENTE, CODIGO, NOME_PRODUTO,
        OBSERVACAO;
    bool liberado = false;  // the item's status is 999
    // the grid's twelve cells, the position ("LIBERADO" or "AG.LIBERAR") after the subitem
    QStringList celulas() const;
};
std::vector<ItemLiberacaoRmr> LISTAR_ITENS_LIBERACAO_RMR(long long RMR, long long nENVIO, bool porEnvio);
// The sendings of the protocol that are not cancelled: sending, protocol, destination / sector,
// sender-date - time, quantity ("1" when none), delivery kind, releaser-date - time, status.
// With `dataPrimeiro` (the inquiry's view) the sending and release cells read date-time - user
// code: "dd/mm/yyyy-hh:mm:ss - 7" (a missing part as an empty text).
std::vector<LinhaNumerada> LISTAR_ENVIOS_DO_RMR(long long RMR, bool dataPrimeiro = false);

// The items of the protocol's entry invoices by item number: item, product, quantity, code,
// description, customer part number; every item not cancelled, or with `soAtivos` the active
// ones ('E') only.
struct ItemNotaEntrada {
    QString ITEM, CODPROD, QTDE, CODIGO, NOME_PRODUTO, PN_CLIENTE;
    // the grid's six cells, in that order
    QStringList celulas() const;
};
std::vector<ItemNotaEntrada> LISTAR_ITENS_NOTA_ENTRADA(long long RMR, bool soAtivos = false);

// Whether the protocol's items waiting in STATUS (0: any) all belong to products of one sector:
// "SIM" with its code, "NAO" (two sectors, or a product without one), "" when none waits.
struct SetorItens {
    QString veredito;
    QString cSetor;
};
SetorItens VERIFICAR_SETOR_ITENS_RMR(long long RMR, long long STATUS);

// Whether the user CUS may release a sending to the sector named NOME_SETOR: "" when so, the
// refusal message otherwise. SETOR gets the sector's employee sector code ("0" for a name that
// is not registered; unchanged for "CTRL QUALIDADE"). The access rows and the employee row are
// read by the user code, as they stand when asked (inside a unit of work, the access rows under a
// shared lock until it ends). Only live access rows count, as for the login and the menus, and the
// strictest decides: one live restricted row makes the user restricted, and a right counts only
// when every live restricted row grants it. A user with no live access row (his account cancelled
// or deleted since he logged in) is refused (MSG_ACESSO_RMR_FORA_DE_VIGOR). A user not
// restricted, or a restricted one with the right, is still refused a sector other than his
// employee row's, unless the sector belongs to production control's department (its sector row's
// department, whatever the sector is called). The release, its refusal and the reversal of a
// laboratory release all ask it, in the screen and again in the step that writes.
inline const QString MSG_ACESSO_RMR_FORA_DE_VIGOR = QStringLiteral(
    "USUARIO SEM PERMISSÃO PARA LIBERAR RMR - O SEU ACESSO NÃO ESTÁ MAIS EM VIGOR (CANCELADO OU EXCLUIDO)");
QString VERIFICAR_ACESSO_LIBERACAO_RMR(long long CUS, const QString& NOME_SETOR, QString& SETOR);

}  // namespace receiving
