#pragma once
// The parts grids of the technician bench and of the parts request screen: the temporary parts
// order being picked, the parts already sold to a service order, the request items a technician
// holds and the items of one request. Each loader lays its grid out first, opens the "MERIDANO"
// connection and closes and releases it before it returns; every value is bound. A Null field
// gives an empty cell.

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// A line a parts loader wrote, by its keys: the line's own key as its column 0 shows it (the
// temporary item, the sale item, or the request item a return or a withdrawal takes) and its part.
// A screen keeps them and reads a clicked line's keys from them.
struct LinhaPecasOs {
    QString chave;
    std::optional<long long> CODPROD;
};

// What a parts loader counted: its lines, the sum of the quantities that hold a value, and the
// sum of the part value × quantity where both hold one (exact decimals); the temporary order's
// loader also sums the unit sale value × quantity (`venda`). `itens` are the lines written, in the
// grid's order.
struct TotaisPedidoOs {
    long long linhas = 0;
    plataforma::Decimal quantidade;
    plataforma::Decimal valor;
    plataforma::Decimal venda;
    std::vector<LinhaPecasOs> itens;
};

// The temporary order's layout: "IDpPedServ" … "QTDE SALDO", and on the bench "NR STP" (10
// columns; the request screen has 9).
void AJUSTAR_GRADE_OSVDA_TEMP(plataforma::ui::ModeloGrade& GRADE, bool COM_NR_STP);
// Lays the grid out and lists the items in force of the temporary order PedServ in item order,
// with the part's code and name; the last column's cells take general alignment (`ULTIMA_GERAL`;
// else they keep the column's).
TotaisPedidoOs CARREGAR_GRADE_OSVDA_TEMP(plataforma::ui::ModeloGrade& GRADE, long long PedServ, bool COM_NR_STP,
                                         bool ULTIMA_GERAL = true);

// The parts-sale layout of the bench's parts grid: 12 columns, "IDpOSVDA" … "STATUS", one row.
void AJUSTAR_GRADE_OSVDA_PEDIDO(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the live items of every parts sale of the order, in item order,
// one line per link to a parts-request item.
TotaisPedidoOs CARREGAR_GRADE_OSVDA_PEDIDO(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);
// The same for the items of one parts sale (of every sale when OSVDA is empty).
TotaisPedidoOs CARREGAR_GRADE_OSVDA_PEDIDO_VENDA(plataforma::ui::ModeloGrade& GRADE, const QString& OSVDA);

// The parts a technician may return, on the parts-sale layout (column 0 the origin item's key):
// the live items at 131 of the parts sales of user CUS, one line per link to a request item …
TotaisPedidoOs CARREGAR_GRADE_DEVOLUCAO_VENDA(plataforma::ui::ModeloGrade& GRADE, long long CUS);
// … or the live items at 112 of the parts requests of user CUS, with their own request and key.
TotaisPedidoOs CARREGAR_GRADE_DEVOLUCAO_STP(plataforma::ui::ModeloGrade& GRADE, long long CUS);

// The sales of a service order in six columns: "NR PEDIDO", "CODPROD", "CÓDIGO", "DESCRIÇÃO DA
// PEÇA", "QTDE", "NR STP".
void AJUSTAR_GRADE_VENDAS_OS(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the live items of the order's parts sales (of every sale when NR_OS
// is empty), one line per link to a parts-request item.
TotaisPedidoOs CARREGAR_GRADE_VENDAS_OS(plataforma::ui::ModeloGrade& GRADE, const QString& NR_OS);

// The request stock grid: "CODPROD" … "SALDO", the item key "IDpSTP" (the write-off window's
// layout) and "STATUS": 10 or 11 columns.
void AJUSTAR_GRADE_ESTOQUE_STP(plataforma::ui::ModeloGrade& GRADE, bool COM_IDPSTP = false);
// Lays the grid out and lists the live request items at 112 of the user's requests, in the order
// asked, with the part's service-stock counter.
enum class OrdemEstoqueStp { NOME, CODIGO, NENHUMA };
// Answers the lines written, each keyed by its request item (IDpSTP).
std::vector<LinhaPecasOs> CARREGAR_GRADE_ESTOQUE_STP(plataforma::ui::ModeloGrade& GRADE, long long CUS,
                                                     bool COM_IDPSTP = false,
                                                     OrdemEstoqueStp ORDEM = OrdemEstoqueStp::NOME);

// The request's item list: "ITEM" … "STATUS PROCESSO", 7 columns.
void AJUSTAR_GRADE_ITENS_STP(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the live items of request NR_STP in item order.
TotaisPedidoOs CARREGAR_GRADE_ITENS_STP(plataforma::ui::ModeloGrade& GRADE, long long NR_STP);

// The budget's parts layout: "CÓDIGO", "DESCRIÇÃO DA PEÇA", "QTDE", "UNITÁRIO", "TOTAL", all
// centred, the caption row only.
void AJUSTAR_GRADE_ORCA_ARQRELPECA(plataforma::ui::ModeloGrade& GRADE);
// A part line of the budget as the grid shows it: the code as stored, the name of the product of
// that code, the quantity as read and the unit value and total in the money mask.
struct LinhaOrcaPeca {
    QString CODIGO, NOME_PRODUTO, QTDE, UNITARIO, TOTAL;
    QStringList celulas() const;
};
// The live part lines of the order's budget (by line number, then code), with their count, their
// quantities and the sum of their totals (vTOTAL, exact decimals).
struct PecasOrcamento {
    std::vector<LinhaOrcaPeca> linhas;
    TotaisPedidoOs totais;
};
PecasOrcamento LER_ORCA_ARQRELPECA(long long NR_OS);
// Lays the grid out and lists those lines; answers their totals.
TotaisPedidoOs CARREGAR_GRADE_ORCA_ARQRELPECA(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);

}  // namespace service
