/*
 * Lays out and fills the grids that show an NF-e's billed items, referenced documents, fiscal-book
 * entries, transport volumes and production items. A loader first runs its layout step, then
 * parses the number it is given, runs one query with that number bound, and appends a grid row per
 * record. Cells are matched to columns purely by position, so a column table and the cell list
 * written under it must change together. The billed, volume and production loaders count in the
 * global G_QTDE_LINHAS, which their layout step zeroes, so layout has to come before the rows; the
 * other two count locally.
 */
#include "grades_nfe.h"
#include "codigos.h"
#include "grades_nfe_terceiro.h"

#include "services/meridano.h"
#include "services/grades.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/texto.h"

#include <vector>

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

constexpr int ESQ_BAIXO = 2;  // left, bottom

// clang-format off
const grade::Coluna COLUNAS_FATURADOS[] = {
    {"IDFat", 1000, grade::CENTRO},            {"OS", 1000, grade::CENTRO},
    {"CODIGO", 1000, grade::ESQUERDA},         {"DESCRICAO PRODUTO", 5000, grade::ESQUERDA},
    {"PN CLIENTE", 1500, grade::ESQUERDA},     {"Valor Serviço", 1500, grade::ESQUERDA},
    {"SERIE", 2500, ESQ_BAIXO},                {"CTRLI", 1000, grade::CENTRO},
    {"RMR", 1000, grade::CENTRO},              {"NOTA ENTRADA", 2000, grade::CENTRO},
    {"RAZÃO SOCIAL", 5000, grade::ESQUERDA},   {"CCSP", 700, grade::CENTRO},
    {"DATA ENTRADA", 1500, grade::CENTRO},     {"SITUAÇÃO DO ITEM", 1800, grade::CENTRO},
    {"ORDEM COMPRA", 1800, grade::CENTRO},     {"SETOR", 900, grade::CENTRO},
    {"NR_FAT", 700, grade::CENTRO},            {"DT EM", 1700, grade::CENTRO},
    {"RMX/RME", 1200, grade::CENTRO},          {"NR FISCAL", 900, grade::CENTRO},
    {"NF.SAIDA", 2000, grade::CENTRO},         {"TIPO CTRLS", 2000, grade::CENTRO},
    {"NR_CTRLS", 1200, grade::CENTRO},         {"NR_ERM", 1000, grade::CENTRO},
    {"DT_ERM", 1200, grade::CENTRO},           {"DM", 600, grade::CENTRO},
    {"STATUS DO PROCESSO", 10000, grade::ESQUERDA},
};
// clang-format on

QString data(const Valor& v)
{
    // The upper-case MM is the month in a Qt date pattern; lower-case mm would print minutes. Null
    // is tested first so that a missing date gives an empty cell and not the text of an invalid
    // date.
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}
QString nove(const Valor& v)
{
    // The mask of nine zeros pads a note number on the left: 1234 becomes 000001234. The loader
    // below uses it for both the entry note and the outgoing one.
    return v.ehNulo() ? QString() : texto::formatarTexto(v.texto(), QStringLiteral("000000000"));
}

}  // namespace

// Zeroes the shared row count before drawing the header, because the loader below increments it
// without resetting it; skipping this step would carry on from the previous grid's total. The
// column count comes from the table itself, so a new column needs one table entry and one cell at
// the same position in the loader's list.
void AJUSTAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_FATURADOS)));
    grade::disporColunas(g, COLUNAS_FATURADOS, false);
}

// Runs the layout, reads the joined rows and builds a 27-cell list per row whose index is the grid
// column. Rows go after those the layout left, so the layout step is also what starts a reload.
long long CARREGAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& g, const QString& NR_FAT,
                                         const PassoDeAjuste& ajuste)
{
    // Done before the number is checked, so that an unusable number still leaves a titled grid and
    // a count of zero, not the rows of an earlier load.
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_ITENS_FATURADOS(g); });
    const auto nr = texto::lerInteiro(NR_FAT.trimmed());
    if (!nr || *nr == 0) return 0;
    // The condition on A.SIT_REG sits in WHERE, so a link row with no live fatlog_arqrelfat record
    // drops out despite the LEFT JOIN; the joins after it keep rows whose match is missing.
    // vRECEITA belongs to the billing record and repeats on the rows its joins produce: with two
    // service orders of one part number each it shows twice, so adding up the column would count
    // it twice.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT C.IDFat, C.NR_FAT, A.vRECEITA, A.SPS, A.DT_EM, AF.RMR, AF.NR_OS, AF.NR_NFE, AF.DT_NFE, AF.CCSP, "
            "AF.CTRL_INTERNO, AF.SERIE_PECA, AF.DM, AF.SIT_ITEM, AF.NR_FISCAL, AFO.DT_EM AS DT_ENTRADA, P.CODIGO, "
            "P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, M.OCC, B4.NR_CTRLS, B6.TIPO_CTRLS, "
            "B7.NR_ERM, B7.DT_FIN, F1.RMX, F3.NR_DF, F3.DT_EM AS DT_DF, Z.STATUS"
            " FROM fatlog_fatfiscal_relfat C"
            " LEFT JOIN fatlog_arqrelfat A ON A.IDFat = C.IDFat"
            " LEFT JOIN fatlog_arqrelfat_serv A1 ON A1.IDFat = A.IDFat"
            " LEFT JOIN fiscal_lfrelretorno AF ON AF.NR_OS = A1.NR_OS"
            " LEFT JOIN OS AFO ON AFO.NR_OS = A1.NR_OS"
            " LEFT JOIN sis_produto P ON P.CODPROD = AF.CODPROD"
            " LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = AF.CODPROD"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor"
            " LEFT JOIN sis_rs_cliente R ON R.CRS = AF.CRS"
            " LEFT JOIN OSZTR_CONTA K ON K.cCSP = AF.cCSP"
            " LEFT JOIN FIN_OCC M ON M.NR_OCC = AF.NR_OCC"
            " LEFT JOIN derec_ctrls_arqpedido B4 ON B4.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
            " LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
            " LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM"
            " LEFT JOIN fiscal_arqlf_arqsaida F1 ON F1.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = AF.NR_FISCAL"
            " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
            " WHERE A.SIT_REG = 'E' AND C.NR_FAT = ?"
            " ORDER BY C.IDFat, A1.NR_OS, P1.PN_CLIENTE, B4.NR_CTRLS"),
        {*nr});
    for (; !rs.eof(); rs.moveNext()) {
        // Gives a reference into the recordset, not a copy; the cells take their text from it
        // before moveNext runs.
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        // The row count before growing is the index of the new last row: with 3 rows, l is 3, and
        // setRows(4) makes that row exist before it is written.
        const int l = g.Rows();
        g.setRows(l + 1);
        ++G_QTDE_LINHAS;
        // The date decides here: with no DT_NFE the whole cell is empty even if the note has a
        // number. With both, number 1234 dated 5 March 2024 reads "000001234 - 05/03/2024".
        const QString notaEntrada = c("DT_NFE").ehNulo() ? QString() : nove(c("NR_NFE")) + " - " + data(c("DT_NFE"));
        // Here the number decides instead, and the separator has no spaces, as in
        // "000001234-05/03/2024". Testing it first keeps a lone hyphen out of rows that have no
        // own NF-e.
        const QString notaSaida = c("NR_DF").ehNulo() ? QString() : nove(c("NR_DF")) + "-" + data(c("DT_DF"));
        const QStringList celulas = {
            c("IDFat").texto(),
            c("NR_OS").texto(),
            c("CODIGO").texto(),
            c("NOME_PRODUTO").texto(),
            c("PN_CLIENTE").texto(),
            c("vRECEITA").ehNulo() ? QString()
                                   : texto::formatar(c("vRECEITA").decimal(), QStringLiteral("##,###,##0.00")),
            c("SERIE_PECA").texto(),
            c("CTRL_INTERNO").texto(),
            c("RMR").texto(),
            notaEntrada,
            c("RAZAO_SOCIAL").texto(),
            c("CCSP").texto(),
            // the service order's entry date in its ordinary form, day first like the row's others
            data(c("DT_ENTRADA")),
            c("SIT_ITEM").texto(),
            c("OCC").texto(),
            c("NOME_SETOR").texto(),
            c("NR_FAT").texto(),
            data(c("DT_EM")),
            c("RMX").ehNulo() ? QString() : QStringLiteral("RMX -> ") + c("RMX").texto(),
            c("NR_FISCAL").texto(),
            notaSaida,
            c("TIPO_CTRLS").texto(),
            c("NR_CTRLS").texto(),
            c("NR_ERM").texto(),
            data(c("DT_FIN")),
            c("DM").texto(),
            c("STATUS").texto(),
        };
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    }
    return G_QTDE_LINHAS;
}

}  // namespace fiscal

namespace fiscal {

namespace {

// clang-format off
const grade::Coluna COLUNAS_REFERENCIAS[] = {
    {"ITEM", 900, grade::CENTRO},    {"TIPO", 1000, grade::ESQUERDA}, {"CHAVE DE ACESSO", 4500, grade::ESQUERDA},
    {"cUF", 500, grade::ESQUERDA},   {"EMISSÃO", 1500, grade::CENTRO}, {"CNPJ", 1500, grade::CENTRO},
    {"Modelo", 1000, grade::CENTRO}, {"Serie", 500, grade::CENTRO},    {"NUMERO", 1800, grade::CENTRO},
    {"nCOO", 1500, grade::CENTRO},   {"IE", 2500, grade::CENTRO},      {"CPF", 2500, grade::CENTRO},
    {"nECF", 1500, grade::CENTRO},
};

// The nineteen entries pair by position with the cell list in CARREGAR_GRADE_LIVRO_FISCAL. Each
// tax takes three neighbouring columns, base, rate and value, and cINFitem stands between the IPI
// group and the PIS group.
const grade::Coluna COLUNAS_LIVRO[] = {
    {"Item", 1000, grade::CENTRO},           {"IDpRNF", 1000, grade::ESQUERDA},
    {"CFOP", 1000, grade::ESQUERDA},         {"COD ITEM", 1800, grade::ESQUERDA},
    {"NOME DO PRODUTO", 5000, grade::ESQUERDA}, {"VL CONTABIL", 1500, grade::CENTRO},
    {"VL BC ICMS", 1500, grade::CENTRO},     {"ALIQ ICMS", 1000, grade::ESQUERDA},
    {"VL ICMS", 1500, grade::ESQUERDA},      {"BC IPI", 1500, grade::ESQUERDA},
    {"ALIQ IPI", 1000, grade::CENTRO},       {"VL IPI", 1500, grade::CENTRO},
    {"cINFitem", 2000, grade::CENTRO},       {"BC PIS", 1500, grade::ESQUERDA},
    {"ALIQ PIS", 1000, grade::ESQUERDA},     {"VL PIS", 1500, grade::ESQUERDA},
    {"BC COFINS", 1500, grade::ESQUERDA},    {"ALIQ COFINS", 1500, grade::ESQUERDA},
    {"VL COFINS", 3000, grade::ESQUERDA},
};
// clang-format on

QString valorLivro(const Valor& v)
{
    // Serves rates as well as amounts, so a rate too shows two decimals. A Null stays empty while
    // a stored zero is printed, which lets the reader tell the two apart.
    return v.ehNulo() ? QString() : texto::formatar(v.decimal(), QStringLiteral("###,##0.00"));
}

}  // namespace

// Leaves G_QTDE_LINHAS alone, unlike the billed-items layout, because the loader of this grid
// keeps a local count.
void AJUSTAR_GRADE_REFERENCIAS(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_REFERENCIAS)), false);
    grade::disporColunas(g, COLUNAS_REFERENCIAS, false);
}

// Picks the number columns by the reference's type and writes thirteen cells per record. The count
// is returned and not published in the global, so a count another grid left there is not disturbed
// by this loop.
long long CARREGAR_GRADE_REFERENCIAS(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL,
                                     const PassoDeAjuste& ajuste)
{
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_REFERENCIAS(g); });
    const auto nr = texto::lerInteiro(NR_FISCAL.trimmed());
    // Zero passes this test and is queried like other numbers, whereas the billed-items loader
    // turns it away.
    if (!nr) return 0;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.ITEM, A.Tipo_RefDF, A.CHAVE, A.cDV, A.cUF, A.UF, A.AAMM, A.CNPJ, A.mDF, "
                       "A.SERIE, A.nNF, A.NUM_DOC, A.DT_DOC, A.IE, A.CPF, A.nECF, A.nCOO"
                       " FROM fiscal_arqlf_referencia A WHERE A.NR_FISCAL = ? ORDER BY A.ITEM"),
        {*nr});
    long long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        const int l = g.Rows();
        g.setRows(l + 1);
        ++n;
        const QString tipo = c("Tipo_RefDF").texto();
        QString numero, coo;
        // A reference without a type leaves NUMERO and nCOO empty whatever other numbers it holds.
        // For a "refECF" with nECF 3 and nCOO 120, NUMERO shows 3 and nCOO shows 120; an "NFe"
        // takes NUM_DOC; the remaining types fall to nNF.
        if (!c("Tipo_RefDF").ehNulo()) {
            if (tipo == QLatin1String("refECF")) {
                numero = c("nECF").texto();
                coo = c("nCOO").texto();
            } else if (tipo == QLatin1String("NFe")) {
                numero = c("NUM_DOC").texto();
            } else {
                numero = c("nNF").texto();
            }
        }
        // Thirteen cells in the order of COLUNAS_REFERENCIAS. AAMM goes under EMISSÃO as stored
        // and must not pass through data(), which expects a date value. The last cell shows nECF
        // for whatever type the row has, even where NUMERO came from another field.
        const QStringList celulas = {c("ITEM").texto(),
                                     tipo,
                                     c("CHAVE").texto(),
                                     c("cUF").ehNulo() ? c("UF").texto() : c("cUF").texto(),
                                     c("AAMM").texto(),
                                     c("CNPJ").texto(),
                                     c("mDF").texto(),
                                     c("SERIE").texto(),
                                     numero,
                                     coo,
                                     c("IE").texto(),
                                     c("CPF").texto(),
                                     c("nECF").texto()};
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    }
    return n;
}

// Zeroes the shared counter, but the loader numbers its rows with a local variable and does not
// raise it. A caller that wants the number of entries has to use the loader's return value.
void AJUSTAR_GRADE_LIVRO_FISCAL(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_LIVRO)));
    grade::disporColunas(g, COLUNAS_LIVRO, false);
}

// Chooses between debit and credit fields once per document, from tpNF, then builds the field
// names for that side while writing the rows.
long long CARREGAR_GRADE_LIVRO_FISCAL(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL, const QString& tpNF)
{
    // The code and step name are fixed here, whereas the two loaders above take them from the
    // screen through PassoDeAjuste.
    plataforma::passoComCodigo("T-0759-00069", "AJUSTAR_GRIDFISCAL", [&] { AJUSTAR_GRADE_LIVRO_FISCAL(g); });
    const auto nr = texto::lerInteiro(NR_FISCAL.trimmed());
    if (!nr) return 0;
    // Both the CRED and the DEB fields are selected because the side is chosen afterwards, by
    // name; removing one of a pair would break documents of that direction. The book entry drives
    // the query, and the LEFT JOINs keep an entry whose item or product is not found, which is why
    // the product name needs a fallback.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT C.IDpRnf, C.COD_INF_ITEM, C.CFOP_E, C.vCONTABIL, C.vBC_CRED_ICMS, C.vBC_DEB_ICMS, C.vCRED_ICMS, "
            "C.vDEB_ICMS, C.pICMS, C.vBC_DEB_IPI, C.pIPI, C.vDEB_IPI, C.vBC_CRED_PIS, C.vBC_DEB_PIS, C.pPIS, "
            "C.vCRED_PIS, C.vDEB_PIS, C.vBC_CRED_COFINS, C.vBC_DEB_COFINS, C.pCOFINS, C.vCRED_COFINS, C.vDEB_COFINS, "
            "B.CODPROD, P.CODIGO, P.NOME_PRODUTO, P.COD_ITEM, Z.STATUS"
            " FROM fiscal_arqsf_relnota C"
            " LEFT JOIN fiscal_arqlf_relnota B ON B.IDpRNF = C.IDpRNF"
            " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD"
            " LEFT JOIN ztr_status Z ON Z.SPS = B.SPS"
            " WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.IDpRnf"),
        {*nr});
    // the debit side for an outgoing document, the credit side otherwise (IPI: always debit)
    const QString lado = tpNF == TPNF_SAIDA.texto() ? QStringLiteral("DEB") : QStringLiteral("CRED");
    // Serves as the ITEM number of the row as well as the total, so it is raised before the cells
    // are built and the first row is 1.
    long long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Takes a QString, unlike the same helper in the other loaders, because ladoDe composes
        // field names at run time.
        const auto c = [&rs](const QString& nome) -> const Valor& { return rs.campo(nome); };
        const auto v = [&c](const char* nome) { return valorLivro(c(QString::fromLatin1(nome))); };
        // Puts the side into the pattern: with lado "DEB", "vBC_%1_ICMS" becomes vBC_DEB_ICMS, and
        // "v%1_PIS" becomes vDEB_PIS. The composed name has to be one the SELECT lists.
        const auto ladoDe = [&c, &lado](const char* modelo) {
            return valorLivro(c(QString::fromLatin1(modelo).arg(lado)));
        };
        const int l = g.Rows();
        g.setRows(l + 1);
        ++n;
        const Valor& nome = c(QStringLiteral("NOME_PRODUTO"));
        // Nineteen cells in the order of COLUNAS_LIVRO. IPI uses fixed DEB names through v, as the
        // SELECT has no credit fields for that tax; passing it through ladoDe would ask for a
        // field that was not read on the credit side.
        const QStringList celulas = {
            QString::number(n),
            c(QStringLiteral("IDpRnf")).texto(),
            c(QStringLiteral("CFOP_E")).texto(),
            c(QStringLiteral("COD_ITEM")).texto(),
            nome.ehNulo() ? QStringLiteral("NÃO LOCALIZADO ") : nome.texto(),
            v("vCONTABIL"),
            ladoDe("vBC_%1_ICMS"),
            v("pICMS"),
            ladoDe("v%1_ICMS"),
            v("vBC_DEB_IPI"),
            v("pIPI"),
            v("vDEB_IPI"),
            c(QStringLiteral("COD_INF_ITEM")).texto(),
            ladoDe("vBC_%1_PIS"),
            v("pPIS"),
            ladoDe("v%1_PIS"),
            ladoDe("vBC_%1_COFINS"),
            v("pCOFINS"),
            ladoDe("v%1_COFINS"),
        };
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    }
    return n;
}

}  // namespace fiscal

namespace fiscal {

namespace {

// This colour format keeps blue in the high byte and red in the low one, the reverse of a web
// colour, so 0xFF0000 is not red here.
constexpr long long AZUL = 0xFF0000;  // blue in the grid's colour value (&H00FF0000)

}  // namespace

// The table is local, not a constant like the others, because its first title depends on porItem.
// G_QTDE_LINHAS is left untouched, so a screen can borrow the layout without losing a count it is
// keeping.
void DISPOR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& g, bool porItem)
{
    const grade::Coluna colunas[] = {
        {porItem ? "ITEM" : "OS UTIL", 1000, grade::CENTRO},
        {"QTD VOL", 900, grade::SEM_ALINHAMENTO},
        {"MARCA VOL", 2000, grade::SEM_ALINHAMENTO},
        {"DIMENSAO VOL", 2000, grade::SEM_ALINHAMENTO},
        {"PESO LIQUIDO", 2000, grade::ESQUERDA},
        {"PESO BRUTO", 2000, grade::CENTRO},
        {"VOL TOTAL", 1000, grade::CENTRO},
        {"VOL NF", 1000, grade::CENTRO},
        {"NR LACRE", 2000, grade::CENTRO},
        {"COMPROVANTE", 2500, grade::CENTRO},
        {"ESPECIE VOL", 2500, grade::CENTRO},
    };
    grade::iniciarLayout(g, static_cast<int>(std::size(colunas)));
    grade::disporColunas(g, colunas, false);
}

// Turns the packing type into the title choice, 2 giving "ITEM", and zeroes the counter that the
// loader uses both as total and as the number printed on seal rows.
void AJUSTAR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& g, long long IDtEMB)
{
    DISPOR_GRADE_VOLUMES(g, IDtEMB == 2);
    G_QTDE_LINHAS = 0;
}

// Chooses one of three sources, seals, receipt items or shipment items, then writes them with a
// single loop. That works because the three queries return the same volume fields under the same
// names.
long long CARREGAR_GRADE_VOLUMES(plataforma::ui::ModeloGrade& g, const VolumesNFe& v, const PassoDeAjuste& ajuste)
{
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_VOLUMES(g, v.IDtEMB); });
    // The same test as in AJUSTAR_GRADE_VOLUMES; the two must agree, or the first column's title
    // would not describe its content.
    const bool lacres = v.IDtEMB == 2;
    // A non-blank RMR wins over RMX. If it is not a number the loader does not fall back to RMX
    // but stops at the next check.
    const bool entrada = !v.RMR.trimmed().isEmpty();
    const auto protocolo = texto::lerInteiro((entrada ? v.RMR : v.RMX).trimmed());
    // Packing type 2 reads by IDTransp and needs no protocol. For the other types this guarantees
    // that protocolo holds a value when the queries below dereference it.
    if (!lacres && !protocolo) return 0;
    // The fields carry the alias A, so each query must give that alias to the table holding the
    // volume data. In the seal query A is therefore the seal table, and B the volume it belongs
    // to.
    const QString campos = QStringLiteral(
        "A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL, A.PESO_LIQUIDO, A.PESO_BRUTO, "
        "A.VOL_TOTAL, A.VOL_NF, A.COMPROVANTE, A.NR_LACRE");
    Recordset rs;
    if (lacres) {
        // The plain JOIN drops a volume that has no live seal, and a volume with three live seals
        // gives three rows. Sorting by volume and then seal keeps them together and makes the
        // printed numbering repeatable.
        rs = services::consultarMeridano(
            QStringLiteral("SELECT B.IDTransp, B.IDvolume, ") + campos +
                QStringLiteral(" FROM FISCAL_ARQLF_TRANSP_VOL B"
                               " JOIN FISCAL_ARQLF_TRANSP_VOL_LACRES A ON A.IDvolume = B.IDvolume"
                               " WHERE A.SIT_REG = 'E' AND B.IDTransp = ? ORDER BY B.IDvolume, A.IDlacre"),
            {v.IDTransp});
    } else if (entrada) {
        // NR_OS is renamed to OS_UTIL so that the row loop reads one field name for receipts and
        // shipments alike.
        rs = services::consultarMeridano(
            QStringLiteral("SELECT A.NR_OS AS OS_UTIL, ") + campos +
                QStringLiteral(" FROM DEREC_RMR_RELDADOS A WHERE A.SIT_REG = 'E' AND A.RMR = ?"
                               " ORDER BY A.ITEM, A.SUBITEM, A.NR_OS"),
            {*protocolo});
    } else {
        rs = services::consultarMeridano(
            QStringLiteral("SELECT A.OS_UTIL, A.nVDA, ") + campos +
                QStringLiteral(" FROM DEREC_RMX_RELDADOS A WHERE A.SIT_REG = 'E' AND A.RMX = ?"
                               " ORDER BY A.ITEM, A.SUBITEM, A.IDpdRMX"),
            {*protocolo});
    }
    for (; !rs.eof(); rs.moveNext()) {
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        // Pads a volume count to three digits, 7 becoming 007, and leaves a Null empty instead of
        // turning it into 000.
        const auto tres = [&c](const char* nome) {
            return c(nome).ehNulo() ? QString() : texto::formatarTexto(c(nome).texto(), QStringLiteral("000"));
        };
        const int l = g.Rows();
        g.setRows(l + 1);
        g.setForeColor(AZUL);
        ++G_QTDE_LINHAS;
        // The seal rows print the running count, already raised for this row. The !entrada test
        // comes before the kind because nVDA is selected by the shipment query alone: with an RMR
        // present the cell is OS_UTIL even if IDtRMX names the stock kind.
        const QString primeira =
            lacres ? QString::number(G_QTDE_LINHAS)
                   : (!entrada && v.IDtRMX == services::RMX_ESTOQUE.texto() ? c("nVDA").texto() : c("OS_UTIL").texto());
        const QStringList celulas = {primeira,
                                     c("QTD_VOL").texto(),
                                     c("MARCA").texto(),
                                     c("nVOL").texto(),
                                     c("PESO_LIQUIDO").texto(),
                                     c("PESO_BRUTO").texto(),
                                     tres("VOL_TOTAL"),
                                     tres("VOL_NF"),
                                     c("NR_LACRE").texto(),
                                     c("COMPROVANTE").texto(),
                                     c("ESPECIE_VOL").texto()};
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(l, k, celulas[k]);
    }
    return G_QTDE_LINHAS;
}

}  // namespace fiscal

namespace fiscal {

namespace {

// clang-format off
// The production grid's columns after the item columns ("Origem" the last): the taxes and totals.
const grade::Coluna COLUNAS_TRIBUTOS[] = {
    {"ICMS", 800, grade::CENTRO},
    {"VL.BC.ICMS", 1800, grade::CENTRO},     {"pICMS", 1800, grade::CENTRO},
    {"VL.ICMS", 1800, grade::CENTRO},        {"IPI", 1800, grade::CENTRO},
    {"VL.BC.IPI", 1800, grade::CENTRO},      {"pIPI", 1800, grade::CENTRO},
    {"VL.IPI", 1800, grade::CENTRO},         {"PIS", 1800, grade::CENTRO},
    {"VL.BC.PIS", 1800, grade::CENTRO},      {"pPIS", 1800, grade::CENTRO},
    {"VL.PIS", 1800, grade::CENTRO},         {"COFINS", 1800, grade::CENTRO},
    {"VL.BC.COFINS", 1800, grade::CENTRO},   {"pCOFINS", 1800, grade::CENTRO},
    {"VL.COFINS", 1800, grade::CENTRO},      {"CFOP", 800, grade::CENTRO},
    {"cEan", 1000, grade::CENTRO},           {"cEanTrib", 1000, grade::CENTRO},
    {"VL.Tot NF", 1800, grade::CENTRO},
};
// clang-format on

// One cell of a production row: a field with its form, or a constant text.
struct CelulaProducao {
    // With nullptr here celula returns the constant before it looks at forma, so the empty forma
    // of such entries is not read.
    const char* campo;  // nullptr: the constant
    // celula looks at the first character alone, and a letter other than 2, 3 or 4 means plain
    // text.
    const char* forma;  // "T" text, "4" ##,###,##0.0000, "2" ##,###,##0.00, "3" ###,###,##0.00
    const char* constante = nullptr;
};

// Turns one table entry into the text of a cell. Null is caught before the conversion to decimal,
// so a missing amount stays an empty cell and does not become zero. Forms 2 and 3 both give two
// decimals and differ just in the number of leading # places; form 4 keeps four decimals for unit
// prices.
QString celula(const Recordset& rs, const CelulaProducao& c)
{
    if (!c.campo) return QString::fromLatin1(c.constante);
    const Valor& v = rs.campo(QString::fromLatin1(c.campo));
    if (v.ehNulo()) return QString();
    switch (c.forma[0]) {
        case '4':
            return texto::formatar(v.decimal(), QStringLiteral("##,###,##0.0000"));
        case '2':
            return texto::formatar(v.decimal(), QStringLiteral("##,###,##0.00"));
        case '3':
            return texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
        default:
            return v.texto();
    }
}

// clang-format off
const CelulaProducao CELULAS_INSUMO[] = {
    {"NR_INS", "T"}, {"CODIGO", "T"}, {"xProd", "T"}, {"PN_CLIENTE", "T"}, {"qCom", "T"}, {"uCOM", "T"},
    {"qTrib", "T"}, {"uTRIB", "T"}, {"NCM", "T"}, {"vUnCom", "4"}, {"vUnTrib", "4"}, {"vProd", "2"},
    {"infAdProd", "T"}, {"CODPROD", "T"}, {"vFrete", "2"}, {"vSeguro", "2"}, {"vDesc", "2"}, {"vOutros", "2"},
    {"EXTIPI", "T"}, {"CEST", "T"}, {"GENERO", "T"}, {"TITEN", "T"}, {"orig", "T"}, {"IDcstICMS", "T"},
    {"vBC_ICMS", "3"}, {"pICMS", "3"}, {"vICMS", "3"}, {"IDcstIPI", "T"}, {"vBC_IPI", "3"}, {"pIPI", "3"},
    {"vIPI", "3"}, {"IDcstPIS", "T"}, {"vBC_PIS", "3"}, {"pPIS", "3"}, {"vPis", "3"}, {"IDcstCofins", "T"},
    {"vBC_COFINS", "3"}, {"pCOFINS", "3"}, {"vCOFINS", "3"}, {"CFOP", "T"}, {"cEan", "T"}, {"cEanTrib", "T"},
    {"vNF", "3"},
};
// Forty-three entries, one per column of AJUSTAR_GRADE_PRODUCAO. A labour record has a single
// quantity, unit and unit price, so qCom and uCOM are listed twice, for the commercial and the
// taxable columns, and so is vUnCom. The constants hold the place of fields the query does not
// return; leaving one out would shift the cells after it one column to the left.
const CelulaProducao CELULAS_MAO_DE_OBRA[] = {
    {"NR_IMO", "T"}, {"CODIGO", "T"}, {"NOME_PRODUTO", "T"}, {"PN_CLIENTE", "T"}, {"qCom", "T"}, {"uCOM", "T"},
    {"qCom", "T"}, {"uCOM", "T"}, {"NCM", "T"}, {"vUnCom", "4"}, {"vUnCom", "4"}, {"vTotProd", "2"},
    {"infAdProd", "T"}, {"CODPROD", "T"}, {nullptr, "", "0,00"}, {nullptr, "", "0,00"}, {"vTotDesc", "2"},
    {nullptr, "", "0,00"}, {"EXTIPI", "T"}, {"CEST", "T"}, {"GENERO", "T"}, {"TITEN", "T"}, {nullptr, "", "0"},
    {nullptr, "", "1"}, {"vTotBC_ICMS", "3"}, {"pICMS", "3"}, {"vTotICMS", "3"}, {"IDcstIPI", "T"},
    {"vTotBC_IPI", "3"}, {"pIPI", "3"}, {"vTotIPI", "3"}, {"IDcstPIS", "T"}, {"vTotBC_PIS", "3"}, {"pPIS", "3"},
    {"vTotPIS", "3"}, {"IDcstCofins", "T"}, {"vTotBC_COFINS", "3"}, {"pCOFINS", "3"}, {"vTotCOFINS", "3"},
    {nullptr, "", "5.124"}, {"cEan", "T"}, {"cEanTrib", "T"}, {"vTotNF", "3"},
};
// clang-format on

// The layout first, a failure in it reported under the layout's own code and name (`ajuste`).
template <size_t N>
long long carregarProducao(plataforma::ui::ModeloGrade& g, const char* ajuste, const char* primeira,
                           const QString& NR_FISCAL, const QString& sql, const CelulaProducao (&celulas)[N])
{
    // Also zeroes G_QTDE_LINHAS, on which the count below relies, so it must stay ahead of the
    // loop and of the early return.
    plataforma::passoComCodigo("Y243064", ajuste, [&] { AJUSTAR_GRADE_PRODUCAO(g, primeira); });
    const auto nr = texto::lerInteiro(NR_FISCAL.trimmed());
    if (!nr) return 0;
    // One value is bound, so the SQL a caller hands in must contain exactly one placeholder, for
    // the fiscal number.
    Recordset rs = services::consultarMeridano(sql, {*nr});
    for (; !rs.eof(); rs.moveNext()) {
        const int l = g.Rows();
        g.setRows(l + 1);
        ++G_QTDE_LINHAS;
        // N is deduced from the cell table, so the loop fits its length. Nothing ties N to the
        // number of columns laid out; both tables have 43 entries and have to keep to that.
        for (size_t k = 0; k < N; ++k) g.setTextMatrix(l, static_cast<int>(k), celula(rs, celulas[k]));
    }
    return G_QTDE_LINHAS;
}

}  // namespace

// Builds the 43 columns from two sources: the first 23 of the shared NF-e item layout and the 20
// of COLUNAS_TRIBUTOS.
void AJUSTAR_GRADE_PRODUCAO(plataforma::ui::ModeloGrade& g, const char* primeiraColuna)
{
    G_QTDE_LINHAS = 0;
    // the item columns up to "Origem", the first one titled by the caller and the part number wider
    std::vector<grade::Coluna> colunas = COLUNAS_ITEM_NFE("");
    // Keeps indexes 0 to 22 of the 25 item columns. The two dropped are the CST and the key
    // column, so the key title passed above does not reach the grid. A column inserted into
    // COLUNAS_ITEM_NFE would move this cut.
    colunas.resize(23);
    colunas[0].titulo = primeiraColuna;
    // Index 3 is PN CLIENTE, widened from the shared layout's 1400. The change is made on this
    // function's own vector, so the other item grids keep their width.
    colunas[3].largura = 2500;
    // Must follow the resize: appended earlier, the tax columns would start at index 25 and be cut
    // off.
    colunas.insert(colunas.end(), std::begin(COLUNAS_TRIBUTOS), std::end(COLUNAS_TRIBUTOS));
    grade::iniciarLayout(g, static_cast<int>(colunas.size()), false);
    grade::disporColunas(g, colunas, false);
}

// Lists the items of the document's input records. A record without items still gives one row,
// with NR_INS and empty cells. The item number sorts ahead of NR_INS, so with two records item 1
// of both comes before item 2 of either; the second sort on the raw text separates numbers that
// are equal once cast, such as "1" and "01".
long long CARREGAR_GRADE_INSUMOS(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    return carregarProducao(
        g, "AJUSTAR_GRIDINSUMO", "NR_INS", NR_FISCAL,
        QStringLiteral("SELECT A.NR_INS, B.Item, B.xProd, B.PN_CLIENTE, B.qCom, B.uCOM, B.qTrib, B.uTRIB, B.NCM, "
                       "B.vUnCom, B.vUnTrib, B.vProd, B.infAdProd, B.CODPROD, B.vFrete, B.vSeguro, B.vDesc, B.vOutros, "
                       "B.EXTIPI, B.CEST, B.GENERO, B.orig, B.IDcstICMS, B.vBC_ICMS, B.pICMS, B.vICMS, B.IDcstIPI, "
                       "B.vBC_IPI, B.pIPI, B.vIPI, B.IDcstPIS, B.vBC_PIS, B.pPIS, B.vPis, B.IDcstCofins, B.vBC_COFINS, "
                       "B.pCOFINS, B.vCOFINS, B.CFOP, B.cEan, B.cEanTrib, B.vNF, P.CODIGO, P2.TITEN"
                       " FROM ind_insumos A"
                       " LEFT JOIN ind_insumos_arqpedido B ON B.NR_INS = A.NR_INS"
                       " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD"
                       " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = B.IdTITEN"
                       " WHERE A.NR_FISCAL = ?"
                       " ORDER BY CAST(B.Item AS DECIMAL(20, 4)), B.Item, A.NR_INS"),
        CELULAS_INSUMO);
}

// Reaches the product through the labour record's production order. If the order or product is
// missing, the product cells stay empty while the amounts, which come from ind_maodeobra itself,
// are still shown. The item type follows the product here, whereas the input grid takes it from
// the item.
long long CARREGAR_GRADE_MAO_DE_OBRA(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    return carregarProducao(
        g, "AJUSTAR_GRIDMAODEOBRA", "NR_IMO", NR_FISCAL,
        QStringLiteral("SELECT A.NR_IMO, A.qCom, A.uCom, A.vUnCom, A.vTotProd, A.infAdProd, A.vTotDesc, "
                       "A.vTotBC_ICMS, A.pICMS, A.vTotICMS, A.IDcstIPI, A.vTotBC_IPI, A.pIPI, A.vTotIPI, A.IDcstPIS, "
                       "A.vTotBC_PIS, A.pPis, A.vTotPIS, A.IDcstCofins, A.vTotBC_Cofins, A.pCofins, A.vTotCofins, "
                       "A.vTotNF, B.CODPROD, B.PN_CLIENTE, P.CODIGO, P.NOME_PRODUTO, P.NCM, P.EXTIPI, P.CEST, "
                       "P.GENERO, P.cEan, P.cEanTrib, P2.TITEN"
                       " FROM ind_maodeobra A"
                       " LEFT JOIN ind_op B ON B.NR_OP = A.NR_OP"
                       " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD"
                       " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                       " WHERE A.NR_FISCAL = ? ORDER BY A.NR_IMO"),
        CELULAS_MAO_DE_OBRA);
}

}  // namespace fiscal
