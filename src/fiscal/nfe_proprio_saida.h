#pragma once
// The own outgoing NF-e as its detail screen shows it: the one record statement (the fiscal
// header with its issue record, access key, pre-invoice steps, shipment, transport, exit
// control, billing chain and receivable, and every code table's text), the label texts filled
// from its first row by one table of steps, and the document's addressee. The fiscal number is
// bound; a text that is no whole number reads nothing.

#include "fiscal/razao_fiscal.h"

#include <QMap>
#include <QString>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The first row of the record, its fields by name without regard to case.
using RegistroNFe = RegistroRazao;

// The record statement, the fiscal number bound as its one value.
QString SQL_NFE_PROPRIO_SAIDA();

// The live header (SIT_REG 'E') of that fiscal number with everything joined to it; of the
// several rows a joined table can give, the first in the order of the joined tables' own keys.
// Nothing for an empty number, a text that is not a whole number, or no live header.
std::optional<RegistroNFe> LER_NFE_PROPRIO_SAIDA(const QString& NR_FISCAL);

// Label captions by label name. A step that leaves a label as it was does not touch its entry;
// a label that has no entry reads as empty.
using RotulosNFe = QMap<QString, QString>;

// What the record leaves for the rest of the screen besides its labels.
struct EstadoNFe {
    QString refnfe = QStringLiteral("N");  // the referenced-documents flag
    long long IDTransp = 0;                // transport-group key, 0 when Null
    long long IDtEMB = 0;                  // packing type of the first volume, 0 when Null
    bool emissaoDesabilitada = false;      // the emission-type combo shows the code table's text
};

// The sender's share of the interstate ICMS: vTotICMSUF_Rem, else vTotICMSUF_Remet (the one
// rule of every fiscal screen and sheet that shows it).
const plataforma::Valor& ICMS_UF_REMETENTE(const RegistroNFe& r);

// Fills the labels of the identification, totals, billing, receivable, order reference,
// transport, exit control and status from the record's row, in the screen's order. The
// emission type goes into the entry "CMBTIPODE_EMISSAONFe" (the combo's text).
void MOSTRAR_REGISTRO_NFE(const RegistroNFe& r, RotulosNFe& rotulos, EstadoNFe& estado);

// The addressee of the document: the party type's text and the name (the branch name for a
// branch row). Types 1, 4, 10 and 28 read their own tables (customers, suppliers, the own
// companies, foreign suppliers); any other type reads the table the party-type map gives.
struct ParteNFe {
    plataforma::Valor TIPO_RS;
    plataforma::Valor RAZAO_SOCIAL;
    plataforma::Valor NOME_FILIAL;
    plataforma::Valor CADASTRO;
};
// Nothing when the code or type is empty or no number, the type has no table, or no row.
std::optional<ParteNFe> LER_PARTE_NFE(const QString& IDtRS, const QString& CRS);
// Writes the addressee labels (LBLTIPO_RS_Dest, LBLDESTINATARIO) from the party found.
void MOSTRAR_PARTE_NFE(const ParteNFe& p, RotulosNFe& rotulos);

// The instalment grid of the document's receivable (GRIDPAGAMENTO): the 15-column layout
// ("nPar" … "STATUS MERIDANO"), then, for a receivable number other than empty or 0, one row per
// live instalment and joined card-receipt row in instalment-number order, numbered "001" on.
// Columns 1 to 6 and 13 are read back by the fiscal document sheet, so their order is fixed.
// Returns the rows written.
void AJUSTAR_GRADE_PARCELAS_NFE(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_PARCELAS_NFE(plataforma::ui::ModeloGrade& GRADE, const QString& NR_RECEITA);

}  // namespace fiscal
