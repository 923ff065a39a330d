/*
 * Lays out item grids from tables of caption, width and alignment, choosing captions by a kind
 * text and, for the main grid, the number of columns by an extent text. The grid itself carries
 * the position: iniciarLayout puts Col on 0 and each disporColunas call goes on from where the one
 * before stopped, so the blocks must be laid from left to right. Nothing is kept between calls.
 * The loaders in grades_nota.cpp fill the rows by position alone, so a column moved, added or
 * dropped here must change in their field tables too.
 */
#include "grades_itens.h"

#include "grades.h"
#include "platform/texto.h"

#include <array>
#include <vector>

namespace services {

using grade::CENTRO;
using grade::Coluna;
using grade::ESQUERDA;
using grade::SEM_ALINHAMENTO;

using plataforma::texto::umDe;

namespace {

// Picks the tables laid after column 5. REMESSA and TRANSFERENCIA share the control columns 6–18,
// while NOTA and TRANSFERENCIA share the NF-e detail columns 19–36, so a transfer grid is made of
// one block from each side.
enum class Familia { NOTA, REMESSA, TRANSFERENCIA };

// Compares whole texts, so just the six kinds listed leave NOTA. Plain "RMX" is not among them,
// and the shipment note's grid relies on that: it is laid with "RMX" and must get the value
// columns.
Familia familiaDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("RMX-S") || tipo == QLatin1String("RELRMX") || tipo == QLatin1String("RMX-S-ITEM"))
        return Familia::REMESSA;
    if (tipo == QLatin1String("RME") || tipo == QLatin1String("RME-X") || tipo == QLatin1String("RME-S-ITEM"))
        return Familia::TRANSFERENCIA;
    // An empty, unknown or differently cased kind is not refused; it is laid out as a note.
    return Familia::NOTA;
}

// Columns 0–5, every extent.
std::array<Coluna, 6> colunasIdentificacao(const QString& tipo)
{
    // The heading for kinds named in none of the tests below; those tests replace the whole entry,
    // so width and alignment change along with the caption.
    Coluna c0{"NR CTRLS", 1000, CENTRO};
    // These entries set no alignment, so column 0 keeps whatever the grid had there before, while
    // the default entry centres it.
    if (umDe(tipo, {"RMX-S", "SEL", "RME-X"})) c0 = {"SEL", 600, SEM_ALINHAMENTO};
    else if (umDe(tipo, {"ITEM", "RMX", "RELNOTA", "RELRMX", "RMX-S-ITEM", "RME", "RME-S-ITEM"}))
        c0 = {"ITEM", 600, SEM_ALINHAMENTO};
    else if (tipo == QLatin1String("ERM")) c0 = {"NR ERM", 1000, SEM_ALINHAMENTO};

    // Kinds missing from both lists below keep this heading, "RME" and "ERM" among them.
    Coluna c1{"CODPROD", 1000, CENTRO};
    // Column 1 changes its key with the kind: "RMX" and "RELNOTA" show "ID", whose loaders write
    // IDpRnf there, and "RME-S-ITEM" shows "NFE", its product key moving to column 14
    // (colunasControle).
    if (umDe(tipo, {"SEL", "ITEM", "RMX", "RELNOTA", "RELRMX"})) c1 = {"ID", 1000, CENTRO};
    else if (umDe(tipo, {"RMX-S", "RMX-S-ITEM", "RME-X", "RME-S-ITEM"})) c1 = {"NFE", 1000, CENTRO};

    // "RELNOTA" takes the note's own product code here, matching cProd in its field table, and
    // needs the wider column; the shipment note's table has CODIGO in the same place.
    const Coluna c2 =
        tipo == QLatin1String("RELNOTA") ? Coluna{"cProd", 3500, ESQUERDA} : Coluna{"CODIGO", 900, ESQUERDA};
    // Columns 3–5 do not depend on the kind. The captions are string literals, so their pointers
    // stay valid in the returned copy.
    return {c0, c1, c2, {"NOME DO PRODUTO", 3500, ESQUERDA}, {"PN CLIENTE", 1400, ESQUERDA}, {"QTDE", 900, CENTRO}};
}

// Columns 6–18 of the note kinds.
constexpr std::array<Coluna, 13> COLUNAS_VALORES{{
    {"UN", 900, CENTRO},
    {"QTDE_TRIB", 1400, CENTRO},
    {"uTRIB", 900, CENTRO},
    {"NCM", 1800, CENTRO},
    {"VL.UNITARIO", 1800, CENTRO},
    {"VL.TOTAL", 1800, CENTRO},
    {"VL.FRETE", 1800, CENTRO},
    {"VL.SEGURO", 1800, CENTRO},
    {"VL.DESC", 1800, CENTRO},
    {"VL.OUTROS", 1800, CENTRO},
    {"VL.IPI", 1800, CENTRO},
    {"VL.IST", 1800, CENTRO},
    {"VL.NF", 1800, CENTRO},
}};

// Columns 6–18 of the shipment and transfer kinds.
std::array<Coluna, 13> colunasControle(const QString& tipo, Familia familia)
{
    // For these two kinds column 11 is "RMR" instead of "QTD VOL", so coluna_item::QTD_VOL does
    // not name what their grid shows there.
    const bool rmr = umDe(tipo, {"RME-X", "RME-S-ITEM"});
    // Among the kinds that reach this table, "RME" alone has the product key in column 1 and the
    // invoice in column 14; the other five are headed "CODPROD" in column 14.
    const bool rme = tipo == QLatin1String("RME");
    // The first entry lands on column 6, so entry n is column 6 + n: the choice at entry 5 is
    // column 11, at entry 8 column 14, at entry 12 column 18. A transfer ends in the wide "SPS"
    // column, a shipment in "RMR".
    return {{
        {"CTRL", 800, ESQUERDA},
        {"NR CTRL", 1200, ESQUERDA},
        {"SERIE", 1500, ESQUERDA},
        {"CTRLI", 800, CENTRO},
        {"SERIAL CLIENTE", 2500, CENTRO},
        rmr ? Coluna{"RMR", 1000, ESQUERDA} : Coluna{"QTD VOL", 1000, ESQUERDA},
        {"SETOR", 1000, ESQUERDA},
        {"SIT ITEM", 1500, ESQUERDA},
        rme ? Coluna{"NFE", 1500, ESQUERDA} : Coluna{"CODPROD", 1200, ESQUERDA},
        {"TIPO RAZAO", 1500, ESQUERDA},
        {"RAZAO SOCIAL", 5000, ESQUERDA},
        {"CCSP", 900, ESQUERDA},
        familia == Familia::REMESSA ? Coluna{"RMR", 900, ESQUERDA} : Coluna{"SPS", 10000, ESQUERDA},
    }};
}

// Columns 19–36 of the note and transfer kinds.
std::array<Coluna, 18> colunasDetalheNfe(const QString& tipo)
{
    // Entry n is column 19 + n. Entry 2, column 21, follows the field tables: CODPROD in the
    // "RELNOTA" table, cEANTrib in the shipment note's. A std::array accepts fewer entries than
    // its size and fills the rest with null captions, so a removed entry still compiles; change
    // the size with the list.
    return {{
        {"VL.UNITRIB", 1800, CENTRO},
        {"INFO ADICIONAL", 6000, CENTRO},
        tipo == QLatin1String("RELNOTA") ? Coluna{"CODPROD", 1000, CENTRO} : Coluna{"cEanTrib", 1000, CENTRO},
        {"EXTIPI", 800, CENTRO},
        {"CEST", 1000, CENTRO},
        {"GENERO", 1000, CENTRO},
        {"Titem", 700, CENTRO},
        {"Origem", 700, CENTRO},
        {"indTot", 700, CENTRO},
        {"XPED", 1200, CENTRO},
        {"nItenPed", 900, CENTRO},
        {"cEan", 1200, CENTRO},
        {"indEscala", 900, CENTRO},
        {"CNPJFab", 1200, CENTRO},
        {"cBenef", 1200, CENTRO},
        {"Rastro", 800, CENTRO},
        {"CFOP", 800, CENTRO},
        {"NVE", 1200, CENTRO},
    }};
}

// Columns 19–36 of the shipment kinds.
std::array<Coluna, 18> colunasRemessa(const QString& tipo)
{
    // Entry n is column 19 + n, so the kind's choice at entry 15 is column 34. The block must stay
    // at 18 entries like colunasDetalheNfe, because "AB" sets 37 columns whichever of the two is
    // laid.
    return {{
        {"NCM", 1000, ESQUERDA},
        {"Orig", 600, ESQUERDA},
        {"IDpRNF", 1000, ESQUERDA},
        {"ETIQUETA", 1000, ESQUERDA},
        {"DATA NFE", 1500, ESQUERDA},
        {"VALOR NFE", 1500, ESQUERDA},
        {"ORDEM COMPRA", 2000, ESQUERDA},
        {"NR_OCC", 1500, ESQUERDA},
        {"LSTR", 1000, ESQUERDA},
        {"STATUS DEVOLUÇÃO", 2500, ESQUERDA},
        {"Stdev", 900, ESQUERDA},
        {"RSTR", 900, ESQUERDA},
        {"PN DIVERGE", 2500, ESQUERDA},
        {"VEN", 1500, ESQUERDA},
        {"NR LACRE", 1500, ESQUERDA},
        tipo == QLatin1String("RMX-S") ? Coluna{"DOCUMENTO", 4000, ESQUERDA} : Coluna{"PRINT", 800, ESQUERDA},
        {"ETQ PROD", 1200, ESQUERDA},
        {"STATUS", 10000, ESQUERDA},
    }};
}

// Columns 37–138 of the extent "ABCD": the taxes of a note item, the same for every kind.
constexpr std::array<Coluna, 102> COLUNAS_TRIBUTOS{{
    // ICMS of the operation
    {"OP_ICMS", 800, CENTRO},
    {"CST_ICMS", 1000, CENTRO},
    {"IDcstICMS", 1200, CENTRO},
    {"modBC_ICMS", 1200, CENTRO},
    {"pRedBC_ICMS", 1200, CENTRO},
    {"vBC_ICMS", 1800, CENTRO},
    {"pICMS", 800, CENTRO},
    {"vICMS", 1800, CENTRO},
    // FCP
    {"vBC_FCP", 1800, CENTRO},
    {"pFCP", 800, CENTRO},
    {"vFCP", 1800, CENTRO},
    // ICMS ST
    {"OP_IST", 800, CENTRO},
    {"pMVAST", 800, CENTRO},
    {"modBC_IST", 1800, CENTRO},
    {"pRedBC_IST", 1800, CENTRO},
    {"vBC_IST", 1800, CENTRO},
    {"pIST", 800, CENTRO},
    {"vIST", 1800, CENTRO},
    {"UF_ST", 800, CENTRO},
    {"vBC_FCPST", 1800, CENTRO},
    {"pFCPST", 800, CENTRO},
    {"vFCPST", 1800, CENTRO},
    // retained ICMS ST
    {"vBC_ISTRet", 1800, CENTRO},
    {"vISTRet", 1800, CENTRO},
    {"vBC_FCPSTRet", 1800, CENTRO},
    {"pFCPSTRet", 1800, CENTRO},
    {"vFCPSTRet", 1800, CENTRO},
    // effective ICMS
    {"pRedBCICMSEfet", 1800, CENTRO},
    {"vBCICMSEfet", 1800, CENTRO},
    {"pICMSEfet", 1800, CENTRO},
    {"vICMSEfet", 1800, CENTRO},
    // relief
    {"motDesonICMS", 1800, CENTRO},
    {"vDesonICMS", 1800, CENTRO},
    // deferral and own operation
    {"vICMSDif", 1800, CENTRO},
    {"pICMSDif", 800, CENTRO},
    {"vICMSOp", 1800, CENTRO},
    {"pBCOp", 800, CENTRO},
    // destination-state sharing
    {"vBC_UFDest", 1800, CENTRO},
    {"pICMSUFDest", 1800, CENTRO},
    {"vICMSUFDest", 1800, CENTRO},
    {"vBC_FCPUFDest", 1800, CENTRO},
    {"pFCPUFDest", 1800, CENTRO},
    {"vFCPUFDest", 1800, CENTRO},
    {"pICMSinter", 1000, CENTRO},
    {"pICMSinterPart", 1200, CENTRO},
    {"vICMSUFRem ", 1800, CENTRO},
    // simple-regime credit and pST
    {"pCredSN ", 800, CENTRO},
    {"vCredicmsSN", 1800, CENTRO},
    {"pST", 800, CENTRO},
    // IPI
    {"OP_IPI ", 800, CENTRO},
    {"CST_IPI ", 800, CENTRO},
    {"IDcstIPI", 800, CENTRO},
    {"vBC_IPI", 1800, CENTRO},
    {"pBC_IPI", 800, CENTRO},
    {"vIPI", 1800, CENTRO},
    {"clEnq", 1800, CENTRO},
    {"CNPJprod ", 1800, CENTRO},
    {"cSELO", 800, CENTRO},
    {"qSELO", 800, CENTRO},
    {"cEnq", 1800, CENTRO},
    {"vUnid ", 1800, CENTRO},
    {"qUnid ", 800, CENTRO},
    {"vIPIdev", 1800, CENTRO},
    {"pIPIdev", 1800, CENTRO},
    {"CALC_IPI ", 1800, CENTRO},
    {"Tipo_IPI ", 1800, CENTRO},
    // PIS
    {"OP_PIS", 800, CENTRO},
    {"CST_PIS", 800, CENTRO},
    {"IDcstPIS", 800, CENTRO},
    {"vBC_PIS", 1800, CENTRO},
    {"pPIS", 1800, CENTRO},
    {"vPIS", 1800, CENTRO},
    {"qBCProd_PIS", 1800, CENTRO},
    {"vAliqProd_Pis", 1800, CENTRO},
    {"CALC_PIS", 1800, CENTRO},
    // PIS ST
    {"vBC_PisST", 1800, CENTRO},
    {"pPisST", 1800, CENTRO},
    {"vPisST", 1800, CENTRO},
    {"qBCProd_PisST", 1800, CENTRO},
    {"vAliqProd_PisST", 1800, CENTRO},
    // COFINS
    {"OP_Cofins", 900, CENTRO},
    {"CST_Cofins", 900, CENTRO},
    {"IDcstCofins", 900, CENTRO},
    {"vBC_Cofins", 1800, CENTRO},
    {"pCofins", 1800, CENTRO},
    {"vCofins", 1800, CENTRO},
    {"qBCProd_Cofins", 1900, CENTRO},
    {"vAliqProd_Cofins", 1900, CENTRO},
    {"CALC_Cofins", 1800, CENTRO},
    // COFINS ST
    {"vBC_CofinsST", 1900, CENTRO},
    {"pCofinsST", 1800, CENTRO},
    {"vCofinsST", 1800, CENTRO},
    {"qBCProd_CofinsST", 1900, CENTRO},
    {"vAliqProd_CofinsST", 1900, CENTRO},
    // tax totals, control, import, status
    {"vAbtTrib", 1800, CENTRO},
    {"vTrib", 1800, CENTRO},
    {"OP_CTRL", 2500, CENTRO},
    {"vBC_IImport", 2000, CENTRO},
    {"vDespAdu", 1800, CENTRO},
    {"vIimport", 1800, CENTRO},
    {"vIOF", 1800, CENTRO},
    {"STATUS MERIDANO", 10000, CENTRO},
}};

// Read the pairs left to right, then down: "ITEM" is column 0, "SubItem" 1, "CODIGO" 2. The order
// is that of CAMPOS_ITEM_RMX in grades_nota.cpp, where the field under the last heading, "SPS", is
// the STATUS text.
constexpr std::array<Coluna, 19> COLUNAS_ITENS_RMX{{
    {"ITEM", 600, SEM_ALINHAMENTO},   {"SubItem", 1000, CENTRO},
    {"CODIGO", 900, ESQUERDA},        {"NOME DO PRODUTO", 3500, ESQUERDA},
    {"PN CLIENTE", 1400, ESQUERDA},   {"CODPROD", 900, CENTRO},
    {"IDpRNF", 1000, ESQUERDA},       {"OSADECLI", 1200, ESQUERDA},
    {"SERIE", 1500, ESQUERDA},        {"CTRLI", 800, CENTRO},
    {"SERIAL CLIENTE", 2500, CENTRO}, {"OSUTIL", 1000, ESQUERDA},
    {"CTRLI UTIL", 1100, ESQUERDA},   {"SIT ITEM", 1500, ESQUERDA},
    {"NFE", 1200, ESQUERDA},          {"DT.NFE", 1200, ESQUERDA},
    {"VL.NFE", 1500, ESQUERDA},       {"CCSP", 900, ESQUERDA},
    {"SPS", 10000, ESQUERDA},
}};

}  // namespace

// Lays up to four blocks, each extent adding to the one before: 6 + 13 = 19 columns for "A", 18
// more make 37 for "AB", 102 more make 139 for "ABCD".
void AJUSTAR_GRADE_ITENS(plataforma::ui::ModeloGrade& GRADE, const QString& EXTENSAO, const QString& TIPO)
{
    const bool a = EXTENSAO == QLatin1String("A");
    const bool ab = EXTENSAO == QLatin1String("AB");
    const bool abcd = EXTENSAO == QLatin1String("ABCD");
    // Stays empty for an extent other than the three, and iniciarLayout then leaves Cols alone.
    std::optional<int> colunas;
    // These numbers are the sums of the block sizes laid below; a block that grows or shrinks
    // changes the numbers of each extent that includes it.
    if (a) colunas = 19;
    else if (ab) colunas = 37;
    else if (abcd) colunas = 139;
    // Must come first: it empties the grid and puts Col on 0, where the first block begins.
    grade::iniciarLayout(GRADE, colunas);

    // Passing false starts on the current column, 0, and ends on column 5. The later blocks pass
    // true, so they advance once before their first column and do not overwrite the last one laid.
    grade::disporColunas(GRADE, colunasIdentificacao(TIPO), false);
    if (!(a || ab || abcd)) return;

    const Familia familia = familiaDoTipo(TIPO);
    // Starts on column 6 and ends on 18 in both branches, as both tables hold 13 entries.
    if (familia == Familia::NOTA) grade::disporColunas(GRADE, COLUNAS_VALORES, true);
    else grade::disporColunas(GRADE, colunasControle(TIPO, familia), true);
    if (a) return;

    // Tests for REMESSA here, not for NOTA as above: a transfer leaves the shipment's side at
    // column 19 and takes the NF-e detail.
    if (familia == Familia::REMESSA) grade::disporColunas(GRADE, colunasRemessa(TIPO), true);
    else grade::disporColunas(GRADE, colunasDetalheNfe(TIPO), true);
    // Continues from column 36, so the taxes fill 37–138.
    if (abcd) grade::disporColunas(GRADE, COLUNAS_TRIBUTOS, true);
}

// Takes no kind or extent; CARREGAR_GRADE_ITENS_RMX calls it before adding its rows.
void AJUSTAR_GRADE_ITENS_RMX(plataforma::ui::ModeloGrade& GRADE)
{
    // Equal to the size of COLUNAS_ITENS_RMX; the two change together.
    grade::iniciarLayout(GRADE, 19);
    grade::disporColunas(GRADE, COLUNAS_ITENS_RMX, false);
}

// Only column 3 depends on the protocol's type; widths, alignments and the other captions are
// fixed.
void AJUSTAR_GRADE_ENVIO(plataforma::ui::ModeloGrade& GRADE, long long IDtRMR)
{
    // Built on each call because of that one choice; both alternatives have the same width and
    // alignment.
    const std::array<Coluna, 14> colunas{{
        {"Envio", 1000, SEM_ALINHAMENTO},
        {"ITEM", 1000, CENTRO},
        {"SubItem", 1000, ESQUERDA},
        IDtRMR == 12 ? Coluna{"IDPROD", 1000, ESQUERDA} : Coluna{"OS", 1000, ESQUERDA},
        {"CTRLI", 800, CENTRO},
        {"SERIE", 1500, ESQUERDA},
        {"SERIAL CLIENTE", 2500, CENTRO},
        {"SIT ITEM", 1500, ESQUERDA},
        {"PN CLIENTE", 1400, ESQUERDA},
        {"CODIGO", 1200, ESQUERDA},
        {"NOME DO PRODUTO", 4000, ESQUERDA},
        {"CCSP", 900, ESQUERDA},
        {"SETOR", 1000, ESQUERDA},
        {"STATUS MERIDANO", 10000, CENTRO},
    }};
    grade::iniciarLayout(GRADE, 14);
    grade::disporColunas(GRADE, colunas, false);
}

}  // namespace services
