/*
 * Lays out and fills the grids for a fiscal document's items, a payable's duplicates, the purchase
 * orders and requests behind a receipt, a revenue's invoices and the items of a receipt's
 * shipments. It also provides the shared NF-e item layout and helpers to write, record and sum an
 * item row. A loader checks its number, runs a query with it bound, and writes records onto the
 * grid's current row, so a row has to be prepared before a writer runs. Two loops prepare rows
 * themselves; the others leave that to preencherLinhas.
 */
#include "grades_nfe_terceiro.h"
#include "linhas_grade.h"

#include "services/meridano.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/grades_itens.h"
#include "services/razao_social.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <set>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

// clang-format off
const grade::Campo CAMPOS_ITENS[] = {
    {"CODIGO", grade::Forma::LIDO},     {"NOME_PRODUTO", grade::Forma::LIDO}, {"PN_CLIENTE", grade::Forma::LIDO},
    {"qCom", grade::Forma::LIDO},       {"uCOM", grade::Forma::LIDO},         {"qTrib", grade::Forma::LIDO},
    {"uTRIB", grade::Forma::LIDO},      {"NCM", grade::Forma::LIDO},          {"vUnCom", grade::Forma::VALOR4},
    {"vUnTrib", grade::Forma::VALOR4},  {"vProd", grade::Forma::VALOR},       {"infAdProd", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},    {"vFRETE", grade::Forma::VALOR},      {"vSeguro", grade::Forma::VALOR},
    {"vDESC", grade::Forma::VALOR},     {"vOUTROS", grade::Forma::VALOR},     {"EXTIPI", grade::Forma::LIDO},
    {"CEST", grade::Forma::LIDO},       {"GENERO", grade::Forma::LIDO},       {"TITEN", grade::Forma::LIDO},
    {"orig", grade::Forma::LIDO},       {"CST_ICMS", grade::Forma::LIDO},     {"IDpRnf", grade::Forma::LIDO},
};
// clang-format on

}  // namespace

// clang-format off
std::vector<grade::Coluna> COLUNAS_ITEM_NFE(const char* chave)
{
    // Twenty-five columns whose positions others depend on: CAMPOS_ITENS fills 1 to 24 in this
    // order, and the production grid keeps the first 23 and widens index 3. Inserting a column in
    // the middle means changing those places as well. The caller titles the last column, which
    // holds the row's key.
    return {{"ITEM", 900, grade::CENTRO},            {"CODIGO", 900, grade::ESQUERDA},
            {"NOME DO PRODUTO", 3500, grade::ESQUERDA}, {"PN CLIENTE", 1400, grade::ESQUERDA},
            {"QTDE", 900, grade::CENTRO},            {"uCOM", 900, grade::CENTRO},
            {"QTDE_TRIB", 1400, grade::CENTRO},      {"uTRIB", 900, grade::CENTRO},
            {"NCM", 1800, grade::CENTRO},            {"VL.UNITARIO", 1800, grade::CENTRO},
            {"VL.UNITRIB", 1800, grade::CENTRO},     {"VL.TOTAL", 1800, grade::CENTRO},
            {"INFO ADICIONAL", 6000, grade::CENTRO}, {"CODPROD", 1000, grade::CENTRO},
            {"VL.FRETE", 1800, grade::CENTRO},       {"VL.SEGURO", 1800, grade::CENTRO},
            {"VL.DESC", 1800, grade::CENTRO},        {"VL.OUTROS", 1800, grade::CENTRO},
            {"EXTIPI", 800, grade::CENTRO},          {"CEST", 1000, grade::CENTRO},
            {"GENERO", 1000, grade::CENTRO},         {"Titem", 700, grade::CENTRO},
            {"Origem", 700, grade::CENTRO},          {"CST", 800, grade::CENTRO},
            {chave, 800, grade::CENTRO}};
}
// clang-format on

void AJUSTAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& g)
{
    // Starts the shared count afresh for whoever fills the grid next; the loader in this file
    // reports its totals through ContagemItens instead.
    G_QTDE_LINHAS = 0;
    const std::vector<grade::Coluna> colunas = COLUNAS_ITEM_NFE("IDpRNF");
    grade::iniciarLayout(g, static_cast<int>(colunas.size()), false);
    grade::disporColunas(g, colunas, false);
}

// Writes on the grid's current row and neither adds nor selects one, so the caller must do that
// first. The recordset has to carry ITEM and the fields named in CAMPOS_ITENS.
void ESCREVER_LINHA_ITEM_NFE(plataforma::ui::ModeloGrade& g, const Recordset& rs)
{
    const Valor& item = rs.campo(QStringLiteral("ITEM"));
    // A Null item number leaves the first cell as it was, it does not blank it.
    if (!item.ehNulo()) g.setTextMatrix(g.Row(), 0, item.texto());
    // The final 1 is the starting column: CODIGO goes to column 1, after ITEM, and IDpRnf to
    // column 24.
    grade::escreverCampos(g, rs, CAMPOS_ITENS, 1);
}

// Takes the identifying texts of the current record so they outlive the recordset. The braces fill
// ItemDaGrade by position, so reordering its members without changing this list would swap the
// values.
ItemDaGrade ITEM_DA_GRADE(const Recordset& rs)
{
    const auto t = [&rs](const char* c) { return rs.campo(QLatin1String(c)).texto(); };
    return {t("ITEM"), t("CODIGO"), t("NOME_PRODUTO"), t("IDpRnf")};
}

// Adds the current record's quantity to the caller's running sum. It does not know about repeated
// rows: the caller has to call it once per item, not once per joined row.
void SOMAR_QUANTIDADE_ITEM_NFE(Decimal& soma, const Recordset& rs)
{
    // Null adds nothing. A quantity stored as text is read with numeroInicial from its raw form,
    // other types through decimal().
    const Valor& q = rs.campo(QStringLiteral("qCom"));
    if (!q.ehNulo())
        soma = soma + (q.tipo() == Valor::Tipo::Texto ? texto::numeroInicial(q.textoBruto()) : q.decimal());
}

// Produces three figures that can differ: the rows written, the distinct items among them, and the
// quantity of those items. A product with several customer part numbers repeats its item, so rows
// can exceed items.
ContagemItens CARREGAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    ContagemItens r;
    const auto nr = plataforma::regras::inteiro(NR_FISCAL);
    // Checked before the layout, unlike in the other loaders here, so a blank or non-numeric
    // number returns zero counts and leaves the grid as it was. Blank text is tested apart, so the
    // outcome does not depend on how inteiro reads it.
    if (NR_FISCAL.trimmed().isEmpty() || !nr) return r;
    plataforma::passoComCodigo("T-0463-00019", "AJUSTAR_GRIDPEDIDO", [&] { AJUSTAR_GRADE_ITENS_TERCEIRO(g); });
    // The part-number join multiplies rows. Sorting by IDpRnf after the item number keeps the rows
    // of one item together even when two items share a number, and cPNCLIENTE fixes the order
    // within the item.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.IDpRnf, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib, A.CODPROD, "
                       "A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, "
                       "B.IDcstICMS, B.CST_ICMS, B.NOME_CSTICMS, B.TICMS, "
                       "P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P1.PN_CLIENTE, "
                       "P2.TIPO_ITEM, P2.TITEN FROM FISCAL_ARQLF_RELNOTA AS A"
                       " LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS"
                       " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                       " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
                       " LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN"
                       " WHERE A.NR_FISCAL = ? ORDER BY ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRnf, P1.cPNCLIENTE"),
        {*nr});
    // With no records the header is already drawn and r goes back as constructed, its quantity
    // text not set.
    if (rs.eof()) return r;
    Decimal soma;
    std::set<QString> vistos;
    // Readies the row for the first record, which is why the loop adds a row from the second
    // record on. Calling acrescentarLinha for the first one too would leave the prepared row
    // unused.
    grade::prepararPrimeiraLinha(g);
    for (; !rs.eof(); rs.moveNext()) {
        if (r.linhas > 0) grade::acrescentarLinha(g);
        ++r.linhas;
        ESCREVER_LINHA_ITEM_NFE(g, rs);
        // Recorded for repeated rows as well, so entry i of mostrados describes the i-th record
        // written to the grid.
        r.mostrados.push_back(ITEM_DA_GRADE(rs));
        // one item row per part number: the item counts, and its quantity adds, once
        const QString chave = rs.campo(QStringLiteral("IDpRnf")).texto();
        // insert reports false for a key seen before, and the rest of the step is skipped after
        // the row has been written. An item of quantity 10 with three part numbers gives 3 rows, 1
        // item and a quantity of 10.
        if (!vistos.insert(chave).second) continue;
        SOMAR_QUANTIDADE_ITEM_NFE(soma, rs);
    }
    // The set's size is the number of distinct IDpRnf values, which is what counts as an item
    // here.
    r.itens = static_cast<long long>(vistos.size());
    r.quantidade = texto::textoNumero(soma);
    return r;
}

}  // namespace fiscal

// ---------------------------------------------------------------------------------------------
// The payable's duplicates

namespace fiscal {

namespace {

// The party types a payable names, each with its party table: the party-type map's, but for the
// public service providers (18, read with type 17's table) and the suppliers without
// identification (100), which the payables keep in tables of their own.
struct TipoDespesa {
    // Compared with the payable's IDtRS and also used to form the table alias, 18 giving R18. A
    // type entered twice would repeat an alias in the same query and make the SQL invalid.
    int tipo;
    const char* tabela;  // nullptr: the party-type map's table
};
// The single source for both SQL builders below, so a type added here gets its CASE branch and its
// join together.
constexpr TipoDespesa TIPOS_DESPESA[] = {
    {1, nullptr},
    {2, nullptr},
    {3, nullptr},
    {4, nullptr},
    {5, nullptr},
    {6, nullptr},
    {7, nullptr},
    {8, nullptr},
    {9, nullptr},
    {10, nullptr},
    {11, nullptr},
    {16, nullptr},
    {17, nullptr},
    {18, "SIS_RS_PSPUBLICO"},
    {23, nullptr},
    {24, nullptr},
    {25, nullptr},
    {26, nullptr},
    {100, "sis_rs_fornecedorsemid"},
};

// An empty result means the map has no table for the type; both builders then leave it out.
QString tabelaDespesa(const TipoDespesa& t)
{
    return t.tabela ? QString::fromLatin1(t.tabela) : services::TABELA_RAZAO_COMBO(t.tipo);
}

// clang-format off
const grade::Coluna COLUNAS_DUPLICATAS[] = {
    {"DUPLICATA", 1000, grade::CENTRO},          {"PARCELA", 900, grade::ESQUERDA},
    {"RAZAO SOCIAL", 5000, grade::ESQUERDA},     {"VENCTO", 1200, grade::ESQUERDA},
    {"VL.DUPLICATAMO", 1500, grade::ESQUERDA},   {"MOEDA ORIGINAL", 1800, grade::ESQUERDA},
    {"CFMO", 800, grade::CENTRO},                {"VL.DUPLICATA", 1500, grade::ESQUERDA},
    {"NOTA FISCAL / DATA", 2000, grade::ESQUERDA}, {"TIPO PAGAMENTO", 2000, grade::ESQUERDA},
    {"FORMA PAGAMENTO", 2000, grade::ESQUERDA},  {"PAGAMENTO", 2000, grade::ESQUERDA},
    {"DOCUMENTO", 4000, grade::ESQUERDA},        {"DATA PGTO", 1500, grade::ESQUERDA},
    {"VALOR PGTO", 1500, grade::ESQUERDA},       {"STATUS", 10000, grade::ESQUERDA},
};
// clang-format on

const QString LIMITE = QStringLiteral(
    "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA "
    "PARA ESTES ITEM");

}  // namespace

// Builds the expression that picks the name from the table of the payable's own party type. Type
// 18 contributes " WHEN 18 THEN R18.RAZAO_SOCIAL", the one argument replacing both %1 marks. There
// is no ELSE, so a type outside the list gives a Null name. It is usable just in a query that has
// the payable as A and also includes JUNCOES_RAZAO_DESPESA.
QString CASO_RAZAO_DESPESA()
{
    QString s = QStringLiteral("CASE A.IDtRS");
    for (const TipoDespesa& t : TIPOS_DESPESA)
        if (!tabelaDespesa(t).isEmpty()) s += QStringLiteral(" WHEN %1 THEN R%1.RAZAO_SOCIAL").arg(t.tipo);
    return s + QStringLiteral(" END");
}

// Joins the party tables by CRS, whatever the payable's type, and leaves the choice to the CASE.
// It skips the same types as CASO_RAZAO_DESPESA; if the two tests differed, the CASE could name an
// alias that was not joined. Type 18 gives " LEFT JOIN SIS_RS_PSPUBLICO AS R18 ON R18.CRS =
// A.CRS". The joins are LEFT because a payable is not expected in every party table.
QString JUNCOES_RAZAO_DESPESA()
{
    QString s;
    for (const TipoDespesa& t : TIPOS_DESPESA) {
        const QString tabela = tabelaDespesa(t);
        if (!tabela.isEmpty()) s += QStringLiteral(" LEFT JOIN %1 AS R%2 ON R%2.CRS = A.CRS").arg(tabela).arg(t.tipo);
    }
    return s;
}

void AJUSTAR_GRADE_DUPLICATAS_DESPESA(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, std::size(COLUNAS_DUPLICATAS));
    grade::disporColunas(g, COLUNAS_DUPLICATAS, false);
}

long long CARREGAR_GRADE_DUPLICATAS_DESPESA(plataforma::ui::ModeloGrade& g, const QString& NR_DESPESA)
{
    // Drawn before the number is checked, so an unusable number leaves an empty grid with its
    // titles. It is called directly, so a failure in it gets no code of its own here.
    AJUSTAR_GRADE_DUPLICATAS_DESPESA(g);
    const auto nr = plataforma::regras::inteiro(NR_DESPESA);
    if (NR_DESPESA.trimmed().isEmpty() || !nr) return 0;
    // only the tables whose columns a cell shows are joined: a payable's several order or
    // purchase links would repeat every duplicate
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A1.NR_DUPLICATA, A1.NR_DESPESA, A1.NR_PAR, A1.DT_VCTO, A1.cMO, A1.vDUPLICATA, "
                       "A1.fOPFI, A1.OPFI, A1.PGB, A1.DT_DUPLI, A.IDtRS, A.CRS, A.DOCUMENTO, "
                       "A2.NR_DF, A2.DT_DF, M.MOEDA_ORIGINAL, M.INDICE, B.OPERACAO_FINANCEIRA, "
                       "B1.FORMA_OPFI, B2.TIPO_OPFI, Z.STATUS, TR.TIPO_RS, ") +
            CASO_RAZAO_DESPESA() +
            QStringLiteral(" AS RAZAO_SOCIAL FROM FIN_DESPESA_DUPLICATA AS A1"
                           " JOIN FIN_DESPESA AS A ON A.NR_DESPESA = A1.NR_DESPESA"
                           " LEFT JOIN fin_despesa_arqldesp AS A2 ON A2.nLDesp = A.nLDesp"
                           " LEFT JOIN fin_moeda AS M ON M.cMO = A1.cMO"
                           " LEFT JOIN finztr_opfi AS B ON B.OPFI = A1.OPFI"
                           " LEFT JOIN finztr_opfi_FORMA AS B1 ON B1.fOPFI = A1.fOPFI"
                           " LEFT JOIN finztr_opfi_TIPO AS B2 ON B2.tOPFI = B1.tOPFI"
                           " LEFT JOIN ztr_status AS Z ON Z.SPS = A1.SPS"
                           " LEFT JOIN SIS_RS_IDTIPO AS TR ON TR.IDtRS = A.IDtRS") +
            JUNCOES_RAZAO_DESPESA() +
            QStringLiteral(" WHERE A.SIT_REG = 'E' AND A1.NR_DESPESA = ? ORDER BY A1.NR_DUPLICATA"),
        {*nr});
    long long n = 0;
    const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
    // Formats identifiers and amounts alike. A value held as text goes through numeroInicial,
    // because its column type does not guarantee a decimal, and Null becomes an empty cell before
    // either conversion is tried.
    const auto valor = [](const Valor& v, const char* mascara) {
        if (v.ehNulo()) return QString();
        const Decimal d = v.tipo() == Valor::Tipo::Texto ? texto::numeroInicial(v.textoBruto()) : v.decimal();
        return texto::formatar(d, QString::fromLatin1(mascara));
    };
    const auto lido = [](const Valor& v) { return v.ehNulo() ? QString() : v.texto(); };
    for (; !rs.eof(); rs.moveNext()) {
        // The first record uses the prepared row and later ones add a row. Deciding it by n keeps
        // an empty result from touching the grid after the layout.
        if (n == 0) grade::prepararPrimeiraLinha(g);
        else grade::acrescentarLinha(g);
        ++n;
        // Read after the row has been prepared or added, since that is what makes it the current
        // one.
        const int l = g.Row();
        // Nine zeros pad the number on the left: duplicate 42 shows as 000000042.
        g.setTextMatrix(l, 0, valor(c("NR_DUPLICATA"), "000000000"));
        g.setTextMatrix(l, 1, lido(c("NR_PAR")));
        // The name is written when the party type is known to SIS_RS_IDTIPO and the payable names
        // a party; otherwise the cell is not written.
        if (!c("TIPO_RS").ehNulo() && !c("CRS").ehNulo()) g.setTextMatrix(l, 2, lido(c("RAZAO_SOCIAL")));
        g.setTextMatrix(l, 3, c("DT_VCTO").ehNulo() ? QString() : grade::texto(c("DT_VCTO"), grade::Forma::DATA));
        g.setTextMatrix(l, 4, valor(c("vDUPLICATA"), "##,###,##0.00"));
        g.setTextMatrix(l, 5, lido(c("MOEDA_ORIGINAL")));
        g.setTextMatrix(l, 6, valor(c("INDICE"), "##0.000"));
        g.setTextMatrix(l, 7, valor(c("vDUPLICATA"), "##,###,##0.00"));
        // The note's number decides whether the cell is filled. A note without a date keeps the
        // number and the separator, as in "000000123 - ".
        if (!c("NR_DF").ehNulo())
            g.setTextMatrix(l, 8,
                            valor(c("NR_DF"), "000000000") + QStringLiteral(" - ") +
                                (c("DT_DF").ehNulo() ? QString() : grade::texto(c("DT_DF"), grade::Forma::DATA)));
        g.setTextMatrix(l, 9, lido(c("TIPO_OPFI")));
        g.setTextMatrix(l, 10, lido(c("FORMA_OPFI")));
        g.setTextMatrix(l, 11, lido(c("OPERACAO_FINANCEIRA")));
        g.setTextMatrix(l, 12, lido(c("DOCUMENTO")));
        g.setTextMatrix(l, 15, lido(c("STATUS")));
        // Tested after the row is written, so the row that crosses the limit stays in the grid and
        // in the returned count. Rows() counts grid rows, header included, which is not the same
        // figure as n.
        if (g.Rows() > 2000) {
            plataforma::ui::mensagem(LIMITE);
            break;
        }
    }
    return n;
}

}  // namespace fiscal

// ---------------------------------------------------------------------------------------------
// The supplier orders of the receipt

namespace fiscal {

namespace {

// clang-format off
const grade::Coluna COLUNAS_OCF[] = {
    {"NR OCF", 900, grade::CENTRO},                      {"ORDEM COMPRA", 1500, grade::CENTRO},
    {"RAZAO SOCIAL", 5000, grade::ESQUERDA},             {"VALIDADE", 1200, grade::CENTRO},
    {"VALOR", 1200, grade::CENTRO},                      {"MOEDA", 1200, grade::CENTRO},
    {"CFMO", 1200, grade::CENTRO},                       {"TIPO OPERAÇÃO FINANCEIRA", 3000, grade::CENTRO},
    {"FORMA OPERAÇÃO FINANCEIRA", 3000, grade::CENTRO},  {"OPERAÇÃO FINANCEIRA", 3000, grade::CENTRO},
    {"EMISSÃO", 1200, grade::CENTRO},                    {"ENTREGA", 1200, grade::CENTRO},
    {"NR PCFOR", 1000, grade::CENTRO},                   {"STATUS MERIDANO", 7500, grade::ESQUERDA},
};
// Fourteen fields in the order of COLUNAS_OCF, written from column 0. The CFMO entry at index 6
// puts the value there as read, and the loader then replaces it with a three-decimal form.
const grade::Campo CAMPOS_OCF[] = {
    {"NR_OCF", grade::Forma::LIDO},         {"OCF", grade::Forma::LIDO},
    {"RAZAO_SOCIAL", grade::Forma::LIDO},   {"DT_VALOC", grade::Forma::DATA},
    {"vOCF", grade::Forma::VALOR},          {"MOEDA_ORIGINAL", grade::Forma::LIDO},
    {"CFMO", grade::Forma::LIDO},           {"TIPO_OPFI", grade::Forma::LIDO},
    {"FORMA_OPFI", grade::Forma::LIDO},     {"OPERACAO_FINANCEIRA", grade::Forma::LIDO},
    {"DT_EM", grade::Forma::DATA},          {"DT_PRZ", grade::Forma::DATA},
    {"NR_PCFOR", grade::Forma::LIDO},       {"STATUS", grade::Forma::LIDO},
};
// clang-format on

}  // namespace

void AJUSTAR_GRADE_OCF_RELACAO(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, std::size(COLUNAS_OCF), false);
    grade::disporColunas(g, COLUNAS_OCF, false);
}

// Lists the purchase orders behind a receipt's items. The layout runs under its own error code
// first, so a receipt number that cannot be used still leaves the titles in place.
long long CARREGAR_GRADE_OCF_RELACAO(plataforma::ui::ModeloGrade& g, const QString& RMR)
{
    plataforma::passoComCodigo("T-0039-00118", "AJUSTAR_GRIDFIN_OCF_RELACAO", [&] { AJUSTAR_GRADE_OCF_RELACAO(g); });
    const auto rmr = plataforma::regras::inteiro(RMR);
    if (RMR.trimmed().isEmpty() || !rmr) return 0;
    // Driven by the receipt's item rows: an order received in two items appears twice, and again
    // for each request it is linked to. The LEFT JOINs keep a receipt item that has no order, with
    // the order's cells empty. The exchange factor is the one stored on the order, while the
    // currency name follows the receipt item's cMO.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT P.RMR, A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.CFMO, A.DT_EM, A1.MOEDA_ORIGINAL, "
            "B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, B2.TIPO_OPFI, R.RAZAO_SOCIAL, E.NR_PCFOR, F1.DT_PRZ, Z.STATUS"
            " FROM compra_rmerc_arqpedido AS P"
            " LEFT JOIN FIN_OCF AS A ON A.NR_OCF = P.NR_OCF"
            " LEFT JOIN fin_moeda AS A1 ON A1.cMO = P.cMO"
            " LEFT JOIN finztr_opfi AS B ON B.OPFI = A.OPFI"
            " LEFT JOIN finztr_opfi_FORMA AS B1 ON B1.fOPFI = A.fOPFI"
            " LEFT JOIN finztr_opfi_TIPO AS B2 ON B2.tOPFI = B1.tOPFI"
            " LEFT JOIN sis_rs_fornecedor AS R ON R.CRS = A.CRS"
            " LEFT JOIN compra_pcfor_ocf AS E ON E.NR_OCF = A.NR_OCF"
            " LEFT JOIN compra_pcfor AS F ON F.NR_PCFOR = E.NR_PCFOR"
            " LEFT JOIN compra_pcfor_idpedido AS F1 ON F1.IDpcfor = F.IDpcfor"
            " LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS"
            " WHERE P.RMR = ? ORDER BY A.NR_OCF, P.ITEM, E.NR_PCFOR"),
        {*rmr});
    // The lambda runs with the record's row already current, which is why it writes to g.Row() and
    // adds no row itself.
    return preencherLinhas(g, rs, [&g](Recordset& r) {
        grade::escreverCampos(g, r, CAMPOS_OCF, 0);
        // Runs after escreverCampos because it overwrites column 6: a factor of 5.1 is shown with
        // three decimals. A Null is left as escreverCampos wrote it.
        const Valor& cfmo = r.campo(QStringLiteral("CFMO"));
        if (!cfmo.ehNulo())
            g.setTextMatrix(g.Row(), 6, texto::formatar(texto::numeroInicial(cfmo.texto()), QStringLiteral("##0.000")));
    });
}

}  // namespace fiscal

namespace fiscal {

namespace {

// clang-format off
const grade::Coluna COLUNAS_PCFOR[] = {
    {"NR PCFOR", 1000, grade::CENTRO}, {"NR OCF", 1000, grade::CENTRO},
    {"ORDEM COMPRA", 1500, grade::CENTRO}, {"ESTOQUE", 5000, grade::ESQUERDA},
};
// Paired by position with the four titles of COLUNAS_PCFOR, so the two lists must be reordered
// together.
const grade::Campo CAMPOS_PCFOR[] = {
    {"NR_PCFOR", grade::Forma::LIDO}, {"NR_OCF", grade::Forma::LIDO},
    {"OCF", grade::Forma::LIDO},      {"NOME_ESTOQUE", grade::Forma::LIDO},
};
// The loader fills columns 0 to 4 one by one and 5 to 12 from a list of eight field names, so a
// column added before COBRANÇA also moves that list's starting index.
const grade::Coluna COLUNAS_FATURAS[] = {
    {"nPar", 900, grade::CENTRO},       {"PARCELA", 1200, grade::CENTRO},   {"DUPLICATA", 1200, grade::CENTRO},
    {"VENCIMENTO", 1200, grade::CENTRO}, {"VL.FATURA", 1500, grade::CENTRO}, {"COBRANÇA", 2000, grade::CENTRO},
    {"NR FATURA", 1500, grade::CENTRO}, {"indPag", 1500, grade::CENTRO},    {"tPag", 2000, grade::CENTRO},
    {"tpIntegra", 2000, grade::CENTRO}, {"CNPJ", 2000, grade::CENTRO},      {"tBand", 2000, grade::CENTRO},
    {"cAut", 2000, grade::CENTRO},
};
// clang-format on

// A protocol number: nothing for an empty text or one that is no whole number.
std::optional<long long> numeroDoProtocolo(const QString& t)
{
    // Blank text is settled here and not left to inteiro, so the three loaders that use this
    // function treat an empty box and a non-number in the same way.
    if (t.trimmed().isEmpty()) return std::nullopt;
    return plataforma::regras::inteiro(t);
}

}  // namespace

void AJUSTAR_GRADE_PCFOR_RELACAO(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, std::size(COLUNAS_PCFOR), false);
    grade::disporColunas(g, COLUNAS_PCFOR, false);
}

// Shows the purchase requests tied to the order of a receipt, one row per link between that order
// and a request.
long long CARREGAR_GRADE_PCFOR_RELACAO(plataforma::ui::ModeloGrade& g, const QString& RMR)
{
    plataforma::passoComCodigo("T-0039-00120", "AJUSTAR_GRIDFIN_OCF", [&] { AJUSTAR_GRADE_PCFOR_RELACAO(g); });
    const auto rmr = numeroDoProtocolo(RMR);
    if (!rmr) return 0;
    // The order number comes from the receipt itself, so it is shown even when no request is
    // linked to it; the request, order text and stock cells are then empty. P.SIT_REG is not
    // tested, so the receipt's state does not filter the list.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT P.RMR, P.NR_OCF, A.NR_PCFOR, A.IDpcfor, A.TE, C.OCF, D.NOME_ESTOQUE, Z.STATUS"
                       " FROM compra_rmerc AS P"
                       " LEFT JOIN compra_pcfor_ocf AS B ON B.NR_OCF = P.NR_OCF"
                       " LEFT JOIN compra_pcfor AS A ON A.NR_PCFOR = B.NR_PCFOR"
                       " LEFT JOIN FIN_OCF AS C ON C.NR_OCF = B.NR_OCF"
                       " LEFT JOIN estoqueztr_tipo AS D ON D.TE = A.TE"
                       " LEFT JOIN ztr_status AS Z ON Z.SPS = P.SPS"
                       " WHERE P.RMR = ? ORDER BY A.NR_PCFOR, P.NR_OCF"),
        {*rmr});
    return preencherLinhas(g, rs, [&g](Recordset& r) { grade::escreverCampos(g, r, CAMPOS_PCFOR, 0); });
}

void AJUSTAR_GRADE_FATURAS_NFE(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, std::size(COLUNAS_FATURAS), false);
    grade::disporColunas(g, COLUNAS_FATURAS, false);
}

// Lists a revenue's live invoices with their card data. The numbering counts rows, not invoices:
// an invoice with two card records takes two numbers, for example 001 and 002, and shows its
// amount on both.
long long CARREGAR_GRADE_FATURAS_NFE(plataforma::ui::ModeloGrade& g, const QString& NR_RECEITA)
{
    AJUSTAR_GRADE_FATURAS_NFE(g);
    const auto nr = numeroDoProtocolo(NR_RECEITA);
    // Zero is refused as well as blank, so a revenue that has not been numbered yet does not reach
    // the database.
    if (!nr || *nr == 0) return 0;
    // Declared outside the block because the rows are written after the scoped connection object
    // has been destroyed.
    Recordset rs;
    {
        // Lives just for this block, and the query through G_CONEXAO has to run while it exists.
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // Reset here because this grid's layout does not do it; without it the first column would
        // continue the numbering of another grid.
        G_QTDE_LINHAS = 0;
        // The text goes into the shared G_SQL, replacing whatever statement was there.
        G_SQL = QStringLiteral(
            "SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, A.vFATURA, A.fOpfi, A.Opfi, "
            "A.vPAG, A.vTroco, D.NR_RCCD, D.cAut, E.tBand, E.CNPJ, E.tpIntegra, RF.OPFI, RF.OPERACAO_FINANCEIRA, "
            "RF.tPag, RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag, RF2.TIPO_OPFI, MO.MOEDA_ORIGINAL, MO.SIGLA, Z.STATUS"
            " FROM fin_receita_fatura AS A"
            " LEFT JOIN fin_opfi_receita_crpc AS D ON D.NR_FATURA = A.NR_FATURA"
            " LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao AS E ON E.NR_RCCD = D.NR_RCCD"
            " LEFT JOIN FINZTR_OPFI AS RF ON RF.OPFI = A.OPFI"
            " LEFT JOIN FINZTR_OPFI_FORMA AS RF1 ON RF1.fOPFI = A.fOPFI"
            " LEFT JOIN FINZTR_OPFI_TIPO AS RF2 ON RF2.tOPFI = RF1.tOPFI"
            " LEFT JOIN fin_moeda AS MO ON MO.cMO = A.cMO"
            " LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS"
            " WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA, D.NR_RCCD, E.tBand");
        rs = G_CONEXAO.consultar(G_SQL, {*nr});
    }
    return preencherLinhas(g, rs, [&g](Recordset& r) {
        const auto c = [&r](const char* nome) -> const Valor& { return r.campo(QString::fromLatin1(nome)); };
        // Raised before the cell is written, so the first row reads 001.
        ++G_QTDE_LINHAS;
        const int l = g.Row();
        g.setTextMatrix(l, 0, texto::formatar(Decimal(G_QTDE_LINHAS), QStringLiteral("000")));
        g.setTextMatrix(l, 1, c("NR_PAR").texto());
        g.setTextMatrix(l, 2, c("DUPLICATA").texto());
        // the due date in the Brazilian form, as the sent NF-e's instalments and every grid show it
        g.setTextMatrix(l, 3, c("DT_VCTO").ehNulo() ? QString() : grade::texto(c("DT_VCTO"), grade::Forma::DATA));
        // A missing amount shows "0,00" here, where the duplicates grid leaves the cell empty.
        g.setTextMatrix(
            l, 4,
            c("vFATURA").ehNulo() ? QStringLiteral("0,00") : grade::texto(c("vFATURA"), grade::Forma::VALOR_PONTO));
        // Runs from 5 to 12 over the eight names below, whose order has to follow the titles from
        // COBRANÇA to cAut.
        int k = 5;
        for (const char* campo :
             {"OPERACAO_FINANCEIRA", "NR_FATURA", "indPag", "tPag", "tpIntegra", "CNPJ", "tBand", "cAut"})
            g.setTextMatrix(l, k++, c(campo).texto());
    });
}

// Shows the items sent under a receipt protocol. The receipt's kind decides the layout, the table
// the items are read from and which cells stay blank.
long long CARREGAR_GRADE_ENVIO_RMR(plataforma::ui::ModeloGrade& g, const QString& IDtRMR, const QString& RMR)
{
    const QString tipo = IDtRMR.trimmed();
    // Without a kind there is no layout to choose, so the grid is left as it was. A blank protocol
    // is handled after the layout and leaves an empty titled grid.
    if (tipo.isEmpty()) return 0;
    // A kind that is not a number is passed on as 0.
    services::AJUSTAR_GRADE_ENVIO(g, texto::lerInteiro(tipo).value_or(0));
    const auto rmr = numeroDoProtocolo(RMR);
    if (!rmr) return 0;
    // Kinds 8 and 12 take the product and serial data from fiscal_lfrelestqvda by IDProd; the
    // other kinds take them from the service order.
    const bool estoque = tipo == QLatin1String("8") || tipo == QLatin1String("12");
    // the customer serial, item situation and statistical account belong to the other kinds
    const bool completo = !estoque && tipo != QLatin1String("5");
    // Both variants give the item table the alias O, so the product, part-number and sector joins
    // after it are common to them. The stock variant does not select SERIAL_CLIENTE, SIT_ITEM or
    // CCSP, so the row writer must not read them for kinds 8 and 12. The part-number join repeats
    // an item for each number its product has.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.RMR, A.nENVIO, A.ITEM, A.SUBITEM, A.NR_OS, A.IDProd, A.QTDE, A.SPS, A.OBSERVACAO, ") +
            (estoque ? QStringLiteral("O.CODPROD, O.CTRL_INTERNO, O.SERIE_PECA, ")
                     : QStringLiteral("B.SIT_OS, O.CODPROD, O.CTRL_INTERNO, O.SERIE_PECA, O.SERIAL_CLIENTE, "
                                      "O.SIT_ITEM, O.CCSP, ")) +
            QStringLiteral("P.CODIGO, P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, S.NOME_SETOR, Z.STATUS"
                           " FROM DEREC_RMR_RELDADOS AS A") +
            (estoque ? QStringLiteral(" LEFT JOIN fiscal_lfrelestqvda AS O ON O.IDProd = A.IDProd")
                     : QStringLiteral(" LEFT JOIN OS AS O ON O.NR_OS = A.NR_OS"
                                      " LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = O.NR_OS")) +
            QStringLiteral(" LEFT JOIN sis_produto AS P ON P.CODPROD = O.CODPROD"
                           " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD = O.CODPROD"
                           " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor = P.cSetor"
                           " LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS"
                           " WHERE A.SIT_REG = 'E' AND A.RMR = ?"
                           " ORDER BY A.NR_OS, A.ITEM, A.SUBITEM, A.nENVIO, P1.PN_CLIENTE"),
        {*rmr});
    // An empty result is announced to the user here, while the other loaders simply return zero.
    if (rs.eof()) {
        plataforma::ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        return 0;
    }
    return preencherLinhas(g, rs, [&g, completo](Recordset& r) {
        const auto c = [&r](const char* nome) { return r.campo(QString::fromLatin1(nome)).texto(); };
        // Pads to three digits, 4 becoming 004, and passes an empty text through so that a missing
        // item number does not turn into 000.
        const auto mascara = [](const QString& t) {
            return t.isEmpty() ? t : texto::formatarTexto(t, QStringLiteral("000"));
        };
        const int l = g.Row();
        const QString os = c("NR_OS");
        // Fourteen cells whatever the kind: those that do not apply get an empty string instead of
        // being left out, so the later ones keep their columns. A row without a service order
        // shows IDProd in its place. The conditional operator evaluates one side only, so the
        // fields missing from the stock query are not asked for.
        const QStringList celulas = {
            c("nENVIO"),
            mascara(c("ITEM")),
            mascara(c("SUBITEM")),
            os.isEmpty() ? c("IDProd") : os,
            c("CTRL_INTERNO"),
            c("SERIE_PECA"),
            completo ? c("SERIAL_CLIENTE") : QString(),
            completo ? c("SIT_ITEM") : QString(),
            c("PN_CLIENTE"),
            c("CODIGO"),
            c("NOME_PRODUTO"),
            completo ? c("CCSP") : QString(),
            c("NOME_SETOR"),
            c("STATUS"),
        };
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    });
}

}  // namespace fiscal
