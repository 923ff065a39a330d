/*
 * Reads the items of notes and shipments from the database and writes them into grids, one record
 * a row, through field tables whose order is the column order of the layouts in grades_itens.cpp.
 * The full note grid and the dispatch grid are written straight from the open recordset. The
 * shipment note is read into typed rows first and written from them, so those rows can be written
 * again without a query. Writing follows the matching layout, which leaves the caption row alone,
 * because the row bookkeeping counts from there.
 */
#include "grades_nota.h"

#include "services/meridano.h"

#include "grades.h"
#include "grades_campos.h"
#include "grades_itens.h"

#include "platform/mensagem.h"

#include <array>

namespace services {

using grade::Campo;
using grade::Forma;
using plataforma::Decimal;
using plataforma::ui::ModeloGrade;

namespace {

// No mask is applied: a number 2.5 gives "2,5", and a Null gives an empty cell.
constexpr Forma L = Forma::LIDO;
// For numbers shown with a decimal point: 1234.5 is masked as "1.234,50", then loses the dot and
// swaps the comma, giving "1234.50".
constexpr Forma P2 = Forma::VALOR_PONTO;
// Gives "1234.5000". Besides the two unit prices it serves vIPI, vIST and vNF in columns 16–18, so
// vIPI appears with four decimals in column 16 and with two in column 91.
constexpr Forma P4 = Forma::VALOR4_PONTO;
// Keeps the Brazilian separators, "1.234,50". The shipment note and dispatch tables use it where
// the 139-column table uses the point form, so code that turns cell text back into numbers must
// know which loader filled the grid.
constexpr Forma V2 = Forma::VALOR;
// Gives "1.234,5000"; used for the two unit prices, vUnCom and vUnTrib, of the shipment note.
constexpr Forma V4 = Forma::VALOR4;

// The item's own columns that the NF-e item grid reads, in the statement's order.
const char* const COLUNAS_ITEM_NOTA =
    "A.IDpRnf, A.NR_FISCAL, A.ITEM, A.OP_CTRL, A.infAdProd, A.CODPROD, A.PN_CLIENTE, A.cProd, A.xProd, A.cEAN, "
    "A.cEANTrib, A.NCM, A.EXTIPI, A.NVE, A.CEST, A.indEscala, A.CNPJFab, A.cBenef, A.GENERO, A.IdTITEN, A.Rastro, "
    "A.CFOP, A.uCOM, A.qCom, A.vUnCom, A.vProd, A.vNF, A.uTRIB, A.qTrib, A.vUnTrib, A.vFRETE, A.vSeguro, A.vDESC, "
    "A.vOUTROS, A.INDTOT, A.XPED, A.NitemPed, A.orig, A.OP_ICMS, A.IDcstICMS, A.modBC_ICMS, A.pRedBC_ICMS, "
    "A.vBC_ICMS, A.pICMS, A.vICMS, A.vBC_FCP, A.pFCP, A.vFCP, A.OP_IST, A.pMVAST, A.modBC_IST, A.pRedBC_IST, "
    "A.vBC_IST, A.pIST, A.vIST, A.UF_ST, A.vBC_FCPST, A.pFCPST, A.vFCPST, A.vISTRet, A.vBC_ISTRet, A.vBC_FCPSTRet, "
    "A.pFCPSTRet, A.vFCPSTRet, A.pRedBC_IcmsEfet, A.vBC_ICMSEfet, A.pICMSEfet, A.vICMSEfet, A.motDesonICMS, "
    "A.vDesonICMS, A.vICMSDif, A.pICMSDIF, A.vICMSOp, A.pBCop, A.vBC_UFDest, A.pICMSUFDest, A.vICMSUFDest, "
    "A.vBC_FCPUFDest, A.pFCPUFDest, A.vFCPUFDest, A.pICMSinter, A.pICMSinterPart, A.vICMSUFRem, A.pCredSN, "
    "A.vCredIcmsSN, A.pST, A.OP_IPI, A.IDcstIPI, A.vIPI, A.vBC_IPI, A.pIPI, A.clEnq, A.CNPJprod, A.cSelo, A.qSelo, "
    "A.cEnq, A.vUnid, A.qUnid, A.vIPIDev, A.pIPIDev, A.CALC_IPI, A.Tipo_IPI, A.OP_PIS, A.IDcstPIS, A.vBC_PIS, "
    "A.pPIS, A.vPIS, A.qBCProd_PIS, A.VAliqProd_PIS, A.CALC_PIS, A.vBC_PISST, A.vPISST, A.pPISST, A.qBCProd_PISST, "
    "A.VAliqProd_PISST, A.OP_COFINS, A.IDcstCOFINS, A.vBC_COFINS, A.pCOFINS, A.vCOFINS, A.qBCProd_COFINS, "
    "A.VAliqProd_COFINS, A.CALC_Cofins, A.vBC_COFINSST, A.vCOFINSST, A.pCOFINSST, A.qBCProd_COFINSST, "
    "A.VAliqProd_COFINSST, A.vAbtTrib, A.vTrib";

// Columns 0–138 of the NF-e item grid.
constexpr std::array<Campo, 139> CAMPOS_ITEM_NOTA{{
    // identification, quantities and values (0–19)
    {"ITEM", L},
    {"IDpRnf", L},
    {"cProd", L},
    {"xProd", L},
    {"PN_CLIENTE", L},
    {"qCom", L},
    {"uCOM", L},
    {"qTrib", L},
    {"uTRIB", L},
    {"NCM", L},
    {"vUnCom", P4},
    {"vProd", P2},
    {"vFRETE", P2},
    {"vSeguro", P2},
    {"vDESC", P2},
    {"vOUTROS", P2},
    {"vIPI", P4},
    {"vIST", P4},
    {"vNF", P4},
    {"vUnTrib", P4},
    // item data (20–36)
    {"infAdProd", L},
    {"CODPROD", L},
    {"EXTIPI", L},
    {"CEST", L},
    {"GENERO", L},
    {"TITEN", L},
    {"orig", L},
    {"INDTOT", L},
    {"XPED", L},
    {"NitemPed", L},
    {"cEAN", Forma::SEM_GTIN},
    {"indEscala", L},
    {"CNPJFab", L},
    {"cBenef", L},
    {"Rastro", L},
    {"CFOP", L},
    {"NVE", L},
    // ICMS (37–85)
    {"OP_ICMS", L},
    {"CST_ICMS", L},
    {"IDcstICMS", L},
    {"modBC_ICMS", L},
    {"pRedBC_ICMS", P2},
    {"vBC_ICMS", P2},
    {"pICMS", P2},
    {"vICMS", P2},
    {"vBC_FCP", P2},
    {"pFCP", P2},
    {"vFCP", P2},
    {"OP_IST", L},
    {"pMVAST", P2},
    {"modBC_IST", L},
    {"pRedBC_IST", P2},
    {"vBC_IST", P2},
    {"pIST", P2},
    {"vIST", P2},
    {"UF_ST", L},
    {"vBC_FCPST", P2},
    {"pFCPST", P2},
    {"vFCPST", P2},
    {"vBC_ISTRet", P2},
    {"vISTRet", P2},
    {"vBC_FCPSTRet", P2},
    {"pFCPSTRet", P2},
    {"vFCPSTRet", P2},
    {"pRedBC_IcmsEfet", P2},
    {"vBC_ICMSEfet", P2},
    {"pICMSEfet", P2},
    {"vICMSEfet", P2},
    {"motDesonICMS", L},
    {"vDesonICMS", P2},
    {"vICMSDif", P2},
    {"pICMSDIF", P2},
    {"vICMSOp", P2},
    {"pBCop", P2},
    {"vBC_UFDest", P2},
    {"pICMSUFDest", P2},
    {"vICMSUFDest", P2},
    {"vBC_FCPUFDest", P2},
    {"pFCPUFDest", P2},
    {"vFCPUFDest", P2},
    {"pICMSinter", P2},
    {"pICMSinterPart", P2},
    {"vICMSUFRem", P2},
    {"pCredSN", P2},
    {"vCredIcmsSN", P2},
    {"pST", P2},
    // IPI (86–102)
    {"OP_IPI", L},
    {"CST_IPI", L},
    {"IDcstIPI", L},
    {"vBC_IPI", P2},
    {"pIPI", P2},
    {"vIPI", P2},
    {"clEnq", L},
    {"CNPJProd", L},
    {"cSelo", L},
    {"qSelo", L},
    {"cEnq", L},
    {"vUnid", P2},
    {"qUnid", P2},
    {"vIPIdev", P2},
    {"pIPIdev", P2},
    {"CALC_IPI", L},
    {"Tipo_IPI", L},
    // PIS and PIS ST (103–116)
    {"OP_PIS", L},
    {"CST_PIS", L},
    {"IDcstPIS", L},
    {"vBC_PIS", P2},
    {"pPIS", P2},
    {"vPIS", P2},
    {"qBCProd_Pis", L},
    {"vAliqProd_Pis", P2},
    {"CALC_Pis", L},
    {"vBC_PisST", P2},
    {"pPisST", P2},
    {"vPisST", P2},
    {"qBCProd_PisST", L},
    {"vAliqProd_PisST", P2},
    // COFINS and COFINS ST (117–130)
    {"OP_Cofins", L},
    {"CST_Cofins", L},
    {"IDcstCofins", L},
    {"vBC_Cofins", P2},
    {"pCofins", P2},
    {"vCofins", P2},
    {"qBCProd_Cofins", L},
    {"vAliqProd_Cofins", P2},
    {"CALC_Cofins", L},
    {"vBC_CofinsST", P2},
    {"pCofinsST", P2},
    {"vCofinsST", P2},
    {"qBCProd_CofinsST", L},
    {"vAliqProd_CofinsST", P2},
    // totals, control, import, status (131–138)
    {"vAbtTrib", P2},
    {"vTrib", P2},
    {"OP_CTRL", L},
    {"vBC_IImport", P2},
    {"vDespAdu", P2},
    {"vIimport", P2},
    {"vIOF", P2},
    {"STATUS", L},
}};

// Columns 0–36 of the shipment note's item grid.
constexpr std::array<Campo, 37> CAMPOS_ITEM_NOTA_RMX{{
    {"ITEM", L},    {"IDpRnf", L},    {"CODIGO", L},    {"NOME_PRODUTO", L}, {"PN_CLIENTE", L}, {"qCom", L},
    {"uCOM", L},    {"qTrib", L},     {"uTRIB", L},     {"NCM", L},          {"vUnCom", V4},    {"vProd", V2},
    {"vFRETE", V2}, {"vSeguro", V2},  {"vDESC", V2},    {"vOUTROS", V2},     {"vIPI", V2},      {"vIST", V2},
    {"vNF", V2},    {"vUnTrib", V4},  {"infAdProd", L}, {"cEANTrib", L},     {"EXTIPI", L},     {"CEST", L},
    {"GENERO", L},  {"Titem", L},     {"orig", L},      {"INDTOT", L},       {"XPED", L},       {"NitemPed", L},
    {"cEAN", L},    {"indEscala", L}, {"CNPJFab", L},   {"cBenef", L},       {"Rastro", L},     {"CFOP", L},
    {"NVE", L},
}};

// Columns 0–18 of the dispatch item grid.
constexpr std::array<Campo, 19> CAMPOS_ITEM_RMX{{
    {"ITEM", L},       {"SUBITEM", L},      {"CODIGO", L},         {"NOME_PRODUTO", L},
    {"PN_CLIENTE", L}, {"CODPROD", L},      {"IDpRNF", L},         {"OS_ADECLI", L},
    {"SERIE_PECA", L}, {"CTRL_INTERNO", L}, {"SERIAL_CLIENTE", L}, {"OS_UTIL", L},
    {"CTRLI_UTIL", L}, {"SIT_ITEM", L},     {"NR_NFE", L},         {"DT_NFE", Forma::DATA},
    {"vNFE", V2},      {"CCSP", L},         {"STATUS", L},
}};

// The note loaders' row bookkeeping: each record is written on the row prepared for it, and a
// new empty row waits below it; the empty row after the last record is dropped. `haRegistro`
// tells whether a record is current, `escrever` writes it, `avancar` moves to the next.
template <typename HaRegistro, typename Escrever, typename Avancar>
long long carregarLinhasNota(ModeloGrade& g, HaRegistro haRegistro, Escrever escrever, Avancar avancar)
{
    // Counts records, not rows, so the caption row and the spare row never enter the result.
    long long registros = 0;
    // one block: the view is told once of the rows and their cells
    const ModeloGrade::Bloco bloco(g);
    // Tested before anything is written, so with no records the grid stays as the layout left it.
    while (haRegistro()) {
        // After the layout's Rows 1, Row 0 this gives Rows 2, Row 1. On later records Row already
        // stands on the waiting row and nothing changes.
        grade::prepararPrimeiraLinha(g);
        ++registros;
        // Writes the current record on the current row, so it must run before Row moves down and
        // before avancar changes the record.
        escrever();
        // The row is added before Row moves onto it. With two records Rows goes 2, 3, 4 and Row 1,
        // 2, 3.
        g.setRows(g.Rows() + 1);
        g.setRow(g.Row() + 1);
        avancar();
    }
    // Takes off the spare row: after two records Rows goes from 4 to 3, the caption and two items.
    // Without the test, an empty result would lose the caption row.
    if (registros > 0) g.setRows(g.Rows() - 1);
    return registros;
}

// The recordset form: it supplies the end test and the step, and the caller's writer reads fields
// from the same rs, which is passed by reference so that both see one cursor.
template <typename Escrever>
long long carregarLinhasNota(ModeloGrade& g, plataforma::db::Recordset& rs, Escrever escrever)
{
    // The loop starts on whatever record rs stands on and leaves it at the end, so the recordset
    // cannot be walked again without going back.
    return carregarLinhasNota(g, [&] { return !rs.eof(); }, escrever, [&] { rs.moveNext(); });
}

}  // namespace

// Returns the number of items written. A note without items gives 0 and an empty grid under its
// headings, with no message from here.
long long CARREGAR_GRADE_ITENS_NOTA(ModeloGrade& GRADE, long long NR_FISCAL)
{
    // "ABCD" sets the 139 columns that CAMPOS_ITEM_NOTA fills, and "RELNOTA" the captions that fit
    // its cProd in column 2 and CODPROD in column 21.
    AJUSTAR_GRADE_ITENS(GRADE, QStringLiteral("ABCD"), QStringLiteral("RELNOTA"));
    // The joins are left joins, so an item with no matching product, tax code or import record is
    // still listed, with those fields Null. ITEM is text, so ordemDoItem is needed to put "2"
    // before "10"; IDpRNF then settles equal item numbers. The note number is bound to the
    // placeholder, not written into the text.
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral("select ") + QLatin1String(COLUNAS_ITEM_NOTA) +
            QStringLiteral(", A1.vBC_IImport, A1.vDespAdu, A1.vIimport, A1.vIOF, B.IDcstICMS, B.CST_ICMS, "
                           "B.NOME_CSTICMS, B.TICMS, B1.CST_IPI, B2.CST_PIS, B3.CST_COFINS, P.CODIGO, P.NOME_PRODUTO, "
                           "P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P2.TIPO_ITEM, P2.TITEN, Z.status "
                           "from FISCAL_ARQLF_RELNOTA AS A "
                           "left join fiscal_arqlf_relnota_import AS A1 ON A1.IDpRNF = A.IDpRNF "
                           "left join fiscalztr_cst_icms AS B ON B.IDcstICMS = A.IDcstICMS "
                           "left join fiscalztr_cst_ipi AS B1 ON B1.IDcstIPI = A.IDcstIPI "
                           "left join fiscalztr_cst_pis AS B2 ON B2.IDcstPIS = A.IDcstPIS "
                           "left join fiscalztr_cst_cofins AS B3 ON B3.IDcstCOFINS = A.IDcstCOFINS "
                           "left join SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                           "left join fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
                           "left join ztr_status AS Z ON Z.SPS = A.SPS "
                           "Where A.NR_FISCAL = ? Order by ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRNF"),
        {NR_FISCAL});
    // The lambda holds rs by reference and so writes whichever record the loop has reached,
    // starting at column 0.
    return carregarLinhasNota(GRADE, rs, [&] { grade::escreverCampos(GRADE, rs, CAMPOS_ITEM_NOTA); });
}

// Touches no grid. Each row keeps its key fields and its quantity apart from the 37 finished cell
// texts, so later code can use them without reading the grid back.
std::vector<ItemNotaRmx> LER_ITENS_NOTA_RMX(long long NR_FISCAL)
{
    // Ordered like the full note's statement, and the order of the returned vector is the order of
    // the grid rows. The left joins keep items whose product is not found; their CODIGO and
    // NOME_PRODUTO come out empty.
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral(
            // the customer part number is the item's own, the one it was billed under: a product
            // several customers send has a part number for each of them
            "select A.IDpRnf, A.NR_FISCAL, A.ITEM, A.OP_CTRL, A.infAdProd, A.CODPROD, A.PN_CLIENTE, A.cProd, "
            "A.xProd, A.cEAN, A.cEANTrib, A.NCM, A.EXTIPI, A.NVE, A.CEST, A.indEscala, A.CNPJFab, A.cBenef, "
            "A.GENERO, A.IdTITEN, A.Rastro, A.CFOP, A.uCOM, A.qCom, A.vUnCom, A.vProd, A.vNF, A.uTRIB, A.qTrib, "
            "A.vUnTrib, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, A.vIPI, A.vIST, A.INDTOT, A.XPED, A.NitemPed, "
            "A.orig, P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P2.TIPO_ITEM, "
            "P2.Titem "
            "from FISCAL_ARQLF_RELNOTA AS A "
            "left join SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
            "left join fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
            "Where A.NR_FISCAL = ? Order by ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRNF"),
        {NR_FISCAL});
    std::vector<ItemNotaRmx> itens;
    // Reads from the record rs stands on at the time of the call; a Null becomes an empty text.
    const auto campo = [&rs](const char* nome) { return grade::texto(rs.campo(QString::fromLatin1(nome)), L); };
    // The cells are all made before the first pass, one list a record. The function takes its
    // recordset by value, and this loop counts on rs still standing on the first record
    // afterwards; rs then advances once a pass, so the lists and records stay paired and no eof
    // test is needed.
    for (QStringList& celulas : grade::celulasDosCampos(rs, CAMPOS_ITEM_NOTA_RMX)) {
        // Filled by position: the empty optional holds the place of qCom until the test below. The
        // cell list is moved out of the temporary vector, which is not read again.
        ItemNotaRmx item{campo("IDpRnf"), campo("ITEM"), campo("CODIGO"), campo("NOME_PRODUTO"), std::nullopt,
                         std::move(celulas)};
        // A Null quantity leaves qCom empty, which keeps "no quantity" apart from a quantity of
        // zero. The number comes from the field, not from its cell text "2,5". The reference ends
        // with this statement, before the record changes.
        if (const plataforma::Valor& qCom = rs.campo(QStringLiteral("qCom")); !qCom.ehNulo())
            item.qCom = qCom.decimal();
        itens.push_back(std::move(item));
        // Must be the last step of the pass, since the fields above are read from the current
        // record.
        rs.moveNext();
    }
    return itens;
}

// Returns the sum of the quantities, not a row count: items with 2, Null and 3.5 give three rows
// and 5.5. It reads the vector and leaves it unchanged.
Decimal ESCREVER_GRADE_ITENS_NOTA_RMX(ModeloGrade& GRADE, const std::vector<ItemNotaRmx>& itens)
{
    // "RMX" belongs to the note family in familiaDoTipo, so columns 6–18 are the value columns;
    // "AB" gives the 37 columns of CAMPOS_ITEM_NOTA_RMX.
    AJUSTAR_GRADE_ITENS(GRADE, QStringLiteral("AB"), QStringLiteral("RMX"));
    Decimal total;
    // Plays the part of the recordset's cursor: the three lambdas share it by reference to test,
    // write and advance. The count that the loop returns is not used.
    size_t i = 0;
    carregarLinhasNota(
        GRADE, [&] { return i < itens.size(); },
        [&] {
            // The texts were formatted when the items were read, so they go in as they are, from
            // column 0 on.
            grade::escreverCelulas(GRADE, itens[i].texto);
            // An item with no quantity still has its row but adds nothing here.
            if (itens[i].qCom) total = total + *itens[i].qCom;
        },
        [&] { ++i; });
    // With no items this is the Decimal as constructed, no addition having been made.
    return total;
}

Decimal CARREGAR_GRADE_ITENS_NOTA_RMX(ModeloGrade& GRADE, long long NR_FISCAL)
{
    // The argument is evaluated first, so the query and the reading are over before the layout
    // clears the grid.
    return ESCREVER_GRADE_ITENS_NOTA_RMX(GRADE, LER_ITENS_NOTA_RMX(NR_FISCAL));
}

// Returns the number of items written, 0 after the message when the shipment has none. Unlike the
// note loaders it adds a row as each record arrives, so no spare row has to be dropped at the end.
long long CARREGAR_GRADE_ITENS_RMX(ModeloGrade& GRADE, long long RMX)
{
    // Clears the grid before the query, so a shipment without items does not leave the rows of the
    // one shown before.
    AJUSTAR_GRADE_ITENS_RMX(GRADE);
    // OS is joined twice: A by OS_ADECLI supplies the serial, control and CCSP cells, and S1 by
    // OS_UTIL just the control number in "CTRLI UTIL". The alias CTRLI_UTIL keeps that number
    // apart from A.CTRL_INTERNO, as fields are looked up by name. Left joins keep an item that
    // lacks either order. SUBITEM and IDpdRMX order the rows within one item number.
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "select C.IDpdRMX, C.RMX, C.ITEM, C.SUBITEM, C.NR_NFE, C.DT_NFE, C.vNFE, C.IDpRNF, C.OS_ADECLI, "
            "C.OS_UTIL, C.OS_SIS, C.CODPROD, C.PN_CLIENTE, C.QTDE, C.SIT_ITEM, A.NR_OS, A.CODPROD, "
            "A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, S1.CTRL_INTERNO AS CTRLI_UTIL, P.CODIGO, "
            "P.cSetor, P.NOME_PRODUTO, Z.STATUS from DEREC_RMX_RELDADOS AS C "
            "left join OS AS A ON A.NR_OS = C.OS_ADECLI "
            "left join OS AS S1 ON S1.NR_OS = C.OS_UTIL "
            "left join SIS_PRODUTO AS P ON P.CODPROD = C.CODPROD "
            "left join ztr_status AS Z ON Z.SPS = C.SPS "
            "Where C.RMX = ? Order by ") +
            grade::ordemDoItem(QStringLiteral("C.ITEM")) + QStringLiteral(", C.SUBITEM, C.IDpdRMX"),
        {RMX});
    long long linhas = 0;
    // Returns before a row is added, so the grid keeps the caption row alone.
    if (rs.eof()) {
        plataforma::ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        return 0;
    }
    // one block: the view is told once of the rows and their cells
    const ModeloGrade::Bloco bloco(GRADE);
    // The step is in the loop header, so the record changes only after its cells are written.
    for (; !rs.eof(); rs.moveNext()) {
        // The first record gives Rows 2, Row 1, the second Rows 3, Row 2. This relies on the
        // layout's Rows 1, Row 0, and must come before the fields are written, or they would land
        // on the caption row.
        grade::acrescentarLinha(GRADE);
        ++linhas;
        // Fills columns 0–18 of the row just added; DT_NFE is written as "DD/MM/YYYY" and vNFE
        // with two decimals.
        grade::escreverCampos(GRADE, rs, CAMPOS_ITEM_RMX);
    }
    return linhas;
}

}  // namespace services
