#pragma once
// An inbound NF-e the installation issued itself (tpNF 0) as its detail screen shows it: the
// one record statement (the fiscal header with its own issue record and access key, the fiscal
// book, the receipt protocol with its purchase, payable and goods receipt, the transport group
// with its control row, and every code table's text), the label texts filled from its first row,
// and the grids only this screen shows: the note's items with one part number each, the goods
// receipt's items. The document number is bound;
// a text that is no whole number reads nothing.

#include "fiscal/item_grade.h"
#include "fiscal/nfe_proprio_saida.h"

#include <vector>

namespace fiscal {

// The record statement, the document number bound as its one value.
QString SQL_NFE_PROPRIO_ENTRADA();

// The live header (SIT_REG 'E', tpNF 0) whose own issue record has that document number, with
// everything joined to it; of the several rows a joined table can give, the first in the order
// of the joined tables' own keys. Nothing for an empty number, a text that is no whole number,
// or no such header (an outgoing NF-e of the same number on another series is never read).
std::optional<RegistroNFe> LER_NFE_PROPRIO_ENTRADA(const QString& NR_DF);

// What the record leaves for the rest of the screen besides its labels.
struct EstadoNFeEntrada {
    long long M_IDBXOCF = 0;   // the purchase order's write-off kind, 0 when Null
    long long M_IDTRANSP = 0;  // transport group, 0 when Null
    long long M_IDTEMB = 0;    // packing type of the first volume, 0 when Null
    QString M_CFOP;            // the header's CFOP, printed by the sheets
    QString AAMM;              // the fiscal-book period, printed by the sheets
    bool emissaoDesabilitada = false;
};

// Fills the identification, pre-note, receipt, fiscal-book, totals, payable, payment, purchase,
// transport, additional data and status labels from the record's row, in the screen's order. A
// label a rule leaves as it was has no entry written. The state values are set here.
void MOSTRAR_REGISTRO_NFE_PROPRIO_ENTRADA(const RegistroNFe& r, RotulosNFe& rotulos, EstadoNFeEntrada& estado);

// The issuer and recipient of the note: the party of the note's type and code as the issuer
// (LBLTIPO_RS_Emit, LBLEMITENTE; a type without a table, "0" or empty, reads nothing and keeps
// the captions), the own company as the recipient ("EMPRESA" and the company name).
void MOSTRAR_PARTES_NFE_PROPRIO_ENTRADA(const QString& IDtRS, const QString& CRS, const QString& empresa,
                                        RotulosNFe& rotulos);

// The 25-column item layout of the received NF-e ("ITEM" … "IDpRNF") and one row per item of
// the note in item order, with the first part number of its product (live rows before cancelled
// ones, then by part number). The quantity is the exact sum of the items' qCom. An empty or
// non-number fiscal number leaves the grid and the counters alone.
struct ContagemItensEntrada {
    long long linhas = 0;
    QString quantidade;                  // plain number, no mask
    std::vector<ItemDaGrade> mostrados;  // the rows written, in the grid's order
};
ContagemItensEntrada CARREGAR_GRADE_ITENS_PROPRIO_ENTRADA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);

// The 10-column layout of the goods receipt's items ("ITEM" … "CEST") and one row per live
// item of the receipt protocol, in item order. The grid is enabled only when a row was written.
// Returns the rows written.
void AJUSTAR_GRADE_RMERC_PEDIDO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_RMERC_PEDIDO(plataforma::ui::ModeloGrade& GRADE, const QString& RMR);

}  // namespace fiscal
