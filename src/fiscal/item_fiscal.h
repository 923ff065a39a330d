/*
 * Holds the one column list that drives the item copy, together with the declaration of the
 * copier. The copier walks the list twice: once to name the columns of its INSERT, and again for
 * each source row to fetch every value by name and convert it according to its kind. Because both
 * walks use the same array, names and bound values stay aligned without a second list to maintain.
 * A caller picks the target, source kind, source number and new key, and gets back a row count,
 * where 0 means that no live source row matched.
 */
#pragma once
// The item row of fiscal documents and protocols (the NF-e item layout), and the copier that
// turns staged or existing item rows into the items of a shipment protocol, a receipt protocol
// or a fiscal document.

#include <QString>

#include <array>

namespace fiscal {

// Selects how a non-Null value is carried over. Texto passes the raw text through, so "00123"
// stays "00123"; Decimal parses it, so the text "12,5" arrives as the number 12.5 and a text that
// is no number stops the copy with an error. Null is dealt with before the kind is looked at, so
// its defaults depend on the column name alone. The enum is scoped, which keeps its Decimal apart
// from the plataforma::Decimal type that the copier also uses by its short name.
enum class TipoColunaItem { Texto, Decimal };

// One entry of the column list, kept as a plain aggregate so that the table can be written as
// {"Item", T} and built at compile time. The member order matters for that form: name first, kind
// second. The struct owns nothing; the name points to a string literal, which lives as long as the
// program, so entries can be copied freely. A pointer to a temporary buffer would not meet that
// rule.
struct ColunaItem {
    // Serves three purposes in the copier: it is written into the INSERT, used to look the value
    // up in the source row, and lowercased to choose defaults. For example, "vUnCom" is inserted
    // and read under that spelling, then matched as "vuncom", which turns Null into 0. Renaming an
    // entry therefore also means changing the comparison in copiado, or its default is silently
    // lost. The name enters the SQL as text, not as a bound value, so it must be a plain column
    // identifier and must not be null.
    const char* nome;
    // Changing the kind changes the stored data, not just its type. A code column marked Decimal
    // would lose leading zeros, so "0100100" would become 100100. An expense column such as vFrete
    // marked Texto would return before the step that turns zero into Null, and "0,00" would be
    // stored as it stands. The Null defaults do not consult this field, so they have to agree with
    // it: indTot is Texto and gets the text "1", while vNF is Decimal and gets the number 0.
    TipoColunaItem tipo;
};

// The 137 item columns, in their order: every target and source table of the copier carries
// them (names matched without regard to case), between its key column and the record columns
// CUS, DT_EM, HR_EM, SPS, SIT_REG.
namespace layout_item {
// Short alias that keeps the table below readable at one entry per line. It sits in layout_item so
// that a one-letter name does not spread into fiscal and everything that includes this header; the
// using declaration after the namespace brings out the array alone. Being inline, the constants
// and the array are one shared object however many source files include them.
inline constexpr TipoColunaItem T = TipoColunaItem::Texto;
// Marks the columns whose value must parse as a number. A column that merely looks numeric is not
// marked this way: Item, NitemPed, CFOP and modBC_ICMS are all T, so an Item of "001" arrives as
// "001" and not as 1. Before moving a column from T to D, check that its source tables hold
// nothing but numbers or Null in it, since one other text aborts the copy at that row.
inline constexpr TipoColunaItem D = TipoColunaItem::Decimal;
// Position decides the placeholder: the key takes the first, Item the second, and the entry at
// index i takes i + 2, so EnfAMCV at index 136 takes the 138th and CUS follows as the 139th. To
// add a column, raise the size as well and make sure that the target and every source table have
// it. A size larger than the list still compiles, but leaves entries with a null name that would
// put blanks into the INSERT; a smaller one does not compile. A name must not appear twice, as SQL
// rejects a repeated column.
inline constexpr std::array<ColunaItem, 137> COLUNAS_ITEM_FISCAL{{{"Item", T},
                                                                  {"OP_CTRL", T},
                                                                  {"infAdProd", T},
                                                                  {"CODPROD", T},
                                                                  {"PN_CLIENTE", T},
                                                                  {"cPROD", T},
                                                                  {"xProd", T},
                                                                  {"cEan", T},
                                                                  {"cEanTrib", T},
                                                                  {"NCM", T},
                                                                  {"EXTIPI", T},
                                                                  {"NVE", T},
                                                                  {"CEST", T},
                                                                  {"indEscala", T},
                                                                  {"CNPJFab", T},
                                                                  {"cBenef", T},
                                                                  {"GENERO", T},
                                                                  {"IdTiten", T},
                                                                  {"Rastro", T},
                                                                  {"CFOP", T},
                                                                  {"uCOM", T},
                                                                  {"qCom", D},
                                                                  {"vUnCom", D},
                                                                  {"vProd", D},
                                                                  {"uTRIB", T},
                                                                  {"qTrib", D},
                                                                  {"vUnTrib", D},
                                                                  {"vFrete", D},
                                                                  {"vSeguro", D},
                                                                  {"vDesc", D},
                                                                  {"vOutros", D},
                                                                  {"vNF", D},
                                                                  {"PrzE", T},
                                                                  {"INDTOT", T},
                                                                  {"XPED", T},
                                                                  {"NitemPed", T},
                                                                  {"orig", T},
                                                                  {"OP_ICMS", T},
                                                                  {"IDcstICMS", T},
                                                                  {"modBC_ICMS", T},
                                                                  {"pRedBC_ICMS", D},
                                                                  {"vBC_ICMS", D},
                                                                  {"pICMS", D},
                                                                  {"vICMS", D},
                                                                  {"vBC_FCP", D},
                                                                  {"pFCP", D},
                                                                  {"vFCP", D},
                                                                  {"OP_IST", T},
                                                                  {"pMVAST", D},
                                                                  {"modBC_IST", T},
                                                                  {"pRedBC_IST", D},
                                                                  {"vBC_IST", D},
                                                                  {"pIST", D},
                                                                  {"vIST", D},
                                                                  {"UF_ST", T},
                                                                  {"vBC_FCPST", D},
                                                                  {"pFCPST", D},
                                                                  {"vFCPST", D},
                                                                  {"vBC_ISTRet", D},
                                                                  {"pISTRet", D},
                                                                  {"vISTRet", D},
                                                                  {"vBC_FCPSTRet", D},
                                                                  {"pFCPSTRet", D},
                                                                  {"vFCPSTRet", D},
                                                                  {"pRedBC_IcmsEfet", D},
                                                                  {"vBC_IcmsEfet", D},
                                                                  {"pIcmsEfet", D},
                                                                  {"vIcmsEfet", D},
                                                                  {"motDesonICMS", T},
                                                                  {"vDesonICMS", D},
                                                                  {"vICMSDif", D},
                                                                  {"pICMSDIF", D},
                                                                  {"vICMSOp", D},
                                                                  {"pBCop", D},
                                                                  {"vBC_UFDest", D},
                                                                  {"pICMSUFDest", D},
                                                                  {"vICMSUFDest", D},
                                                                  {"vBC_FCPUFDest", D},
                                                                  {"pFCPUFDest", D},
                                                                  {"vFCPUFDest", D},
                                                                  {"pICMSinter", D},
                                                                  {"pICMSinterPart", D},
                                                                  {"vICMSUFRem", D},
                                                                  {"pCredSN", D},
                                                                  {"vCredIcmsSN", D},
                                                                  {"OP_IPI", T},
                                                                  {"IDcstIPI", T},
                                                                  {"vBC_IPI", D},
                                                                  {"pIPI", D},
                                                                  {"vIPI", D},
                                                                  {"clEnq", T},
                                                                  {"CNPJprod", T},
                                                                  {"cSelo", T},
                                                                  {"qSelo", D},
                                                                  {"cEnq", T},
                                                                  {"vUnid", D},
                                                                  {"qUnid", D},
                                                                  {"vIPIDev", D},
                                                                  {"pIPIDev", D},
                                                                  {"CALC_IPI", T},
                                                                  {"TIPO_IPI", T},
                                                                  {"OP_PIS", T},
                                                                  {"IDcstPIS", T},
                                                                  {"CALC_PIS", T},
                                                                  {"ModBc_PIS", T},
                                                                  {"vBC_PIS", D},
                                                                  {"pPIS", D},
                                                                  {"vPIS", D},
                                                                  {"qBCProd_PIS", D},
                                                                  {"VAliqProd_PIS", D},
                                                                  {"CALC_PISST", T},
                                                                  {"ModBc_PISST", T},
                                                                  {"vBC_PISST", D},
                                                                  {"vPISST", D},
                                                                  {"pPISST", D},
                                                                  {"qBCProd_PISST", D},
                                                                  {"VAliqProd_PISST", D},
                                                                  {"OP_COFINS", T},
                                                                  {"IDcstCOFINS", T},
                                                                  {"CALC_Cofins", T},
                                                                  {"ModBc_Cofins", T},
                                                                  {"vBC_COFINS", D},
                                                                  {"pCOFINS", D},
                                                                  {"vCOFINS", D},
                                                                  {"qBCProd_COFINS", D},
                                                                  {"VAliqProd_COFINS", D},
                                                                  {"CALC_CofinsST", T},
                                                                  {"ModBc_CofinsST", T},
                                                                  {"vBC_COFINSST", D},
                                                                  {"vCOFINSST", D},
                                                                  {"pCOFINSST", D},
                                                                  {"qBCProd_COFINSST", D},
                                                                  {"VAliqProd_COFINSST", D},
                                                                  {"vAbtTrib", D},
                                                                  {"vTrib", D},
                                                                  {"vAbtTribNTrib", D},
                                                                  {"EnfAMCV", T}}};
}  // namespace layout_item
using layout_item::COLUNAS_ITEM_FISCAL;

// Copies the live rows (SIT_REG other than "X") of one source into the target table
// ("derec_rmx_arqpedido", "derec_rmr_arqpedido" or "fiscal_arqlf_relnota") under the target
// key, stamped with the session's user, today, this moment, the status SPS and "E"; answers the
// number of rows copied. The source follows from the target and the source kind: receipt
// protocols from zxtemp_rmr; shipment protocols from zxtemp_vda_pedido (4), their own items
// (5), zxtemp_rmx_ctrlepf (6) or zxtemp_rmx (any other kind); fiscal documents from
// derec_rmr_arqpedido (0), derec_rmx_arqpedido (1, 4) or xml_relnota (3). Values arrive exactly
// as stored, with the copy's defaults for empty ones. Opens and closes the shared connection,
// and no transaction of its own (callers that write a header, its items and its link run them
// in one unit of work). Another target, or a fiscal document from another kind, is a
// programming error raised before any database work.
long long GRAVAR_ITENS_NOTA_FISCAL(const QString& TABELA, long long TIPO_ORIGEM, long long NR_ORIGEM, long long CHAVE,
                                   long long SPS);

}  // namespace fiscal
