#pragma once
// Grids of an NF-e's detail screens that several of them show: the billed items of a billing
// number. Each lays its grid out, reads through the shared "MERIDANO" connection with its
// numbers bound, and writes one row per joined row (a row repeats for every row a joined table
// holds), every value as text and an empty cell for Null unless said.

#include "platform/passo_codigo.h"

#include <QString>

#include <utility>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The error code and name a screen reports a failure of a loader's layout step under (its
// AJUSTAR_ procedure); none: the failure goes under the screen's loader step.
struct PassoDeAjuste {
    const char* codigo = nullptr;
    const char* procedimento = nullptr;
};

// A loader's layout step, under the screen's code for it when the screen gives one.
template <class Corpo>
void ajustarNoPasso(const PassoDeAjuste& ajuste, Corpo&& corpo)
{
    if (ajuste.codigo) plataforma::passoComCodigo(ajuste.codigo, ajuste.procedimento, std::forward<Corpo>(corpo));
    else corpo();
}

// The 27-column billed-items layout ("IDFat" … "STATUS DO PROCESSO") and one row per billed
// service order of each live billing record under that billing number, with its return-note
// item, product, customer, exit control, shipment protocol ("RMX -> 700") and own NF-e. An
// empty or zero number, or one that is no whole number, leaves the header alone. Returns the
// rows written (G_QTDE_LINHAS too).
void AJUSTAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FAT,
                                         const PassoDeAjuste& ajuste = {});

// The 13-column layout of the documents an NF-e references ("ITEM" … "nECF") and one row per
// reference in item-number order: "NUMERO" is the ECF number of a "refECF" (its coupon counter
// under "nCOO"), the document number of an "NFe", the note number of any other kind; the state
// is cUF, else UF. Returns the rows written.
void AJUSTAR_GRADE_REFERENCIAS(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_REFERENCIAS(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL,
                                     const PassoDeAjuste& ajuste = {});

// The 19-column layout of the fiscal-book item entries ("Item" … "VL COFINS") and one row per
// live entry of the document, numbered 1, 2 …, with the booked item's product ("NÃO LOCALIZADO "
// when there is none). An outgoing document (tpNF "1") shows the debit side of every tax, any
// other (or no) direction the credit side of ICMS, PIS and COFINS; IPI is always the debit
// side. An empty or non-number fiscal number lists nothing. Returns the rows written.
void AJUSTAR_GRADE_LIVRO_FISCAL(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_LIVRO_FISCAL(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL,
                                      const QString& tpNF);

// The volumes of an NF-e's transport (GRIDESPECIEVOL, 11 columns). Packing type 2: the live
// seal rows of the volumes of the transport group, numbered 1, 2 … under "ITEM"; any other
// packing type: the live items of the shipment protocol, headed "OS UTIL" (the used service
// order, or the sale number of a protocol of kind "5"), or, for an inbound note, the live items
// of its receipt protocol (their service order); without a protocol nothing is read.
// Rows are written in blue; the volume counts with "000". Returns the rows written.
struct VolumesNFe {
    long long IDtEMB = 0;    // packing type of the document's transport volume
    long long IDTransp = 0;  // its transport group
    QString RMX;             // shipment protocol
    QString IDtRMX;          // its kind
    QString RMR;             // receipt protocol of an inbound note (read instead of RMX)
};
void AJUSTAR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& GRADE, long long IDtEMB);
long long CARREGAR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& GRADE, const VolumesNFe& volumes,
                                 const PassoDeAjuste& ajuste = {});
// The volume grid's layout alone (its eleven titles and widths), "ITEM" first where the rows are
// numbered items (`porItem`), "OS UTIL" otherwise; the shipment labels lay their volumes with it.
void DISPOR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& GRADE, bool porItem);

// The production item grids of an industrial NF-e (43 columns in the NF-e item layout): the
// inputs of its production orders (ind_insumos with their items, "NR_INS" in column 0, in the
// order of the item number taken as a number: 1, 2, 10) and its labour records (ind_maodeobra
// with the order's product, "NR_IMO" in column 0; freight, insurance and other values "0,00",
// origin "0", ICMS "1" and CFOP "5.124" as the billing writes them). Cancelled records are
// listed too. Returns the rows written.
void AJUSTAR_GRADE_PRODUCAO(plataforma::ui::ModeloGrade& GRADE, const char* primeiraColuna);
long long CARREGAR_GRADE_INSUMOS(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);
long long CARREGAR_GRADE_MAO_DE_OBRA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);

}  // namespace fiscal
