/*
 * Fills three grids: the billing records of a billing document, the instalments of a receivable,
 * and the external-repair records tied to a payable. In each pair the loading method first calls
 * the layout method, then turns the key text into a whole number and runs its statement with that
 * number bound, so an unusable key still leaves the titles laid out and gives 0. Cells are matched
 * to columns by position alone: the list handed to escrever must keep the order of the column
 * table. The first two loaders count in the global G_QTDE_LINHAS, which also numbers their rows;
 * the third keeps a local count. The instalment and repair loaders read through G_CONEXAO while a
 * scoped connection object is alive.
 */
#include "grades_nfse.h"

#include "services/meridano.h"
#include "services/grades.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <array>

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;
using grade::CENTRO;
using grade::ESQUERDA;
using grade::Forma;

namespace {

// Shown by the repair loader when a record linked to the payable has no row of its own.
const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

// The key of a grid: a whole number other than 0, or nothing (no statement is run).
std::optional<long long> chave(const QString& s)
{
    // Trimmed first, so " 57 " gives 57; "0" gives nothing, just as text that is not a number
    // does.
    const auto n = plataforma::regras::inteiro(s.trimmed());
    // The empty case must be tested first, as reading the value of an empty optional is undefined.
    if (!n || *n == 0) return std::nullopt;
    return n;
}

// A number padded to nine digits; a date with its own separators.
QString nove(const Valor& v)
{
    // 1234 becomes "000001234"; Null gives an empty cell, not a row of zeros.
    return v.ehNulo() ? QString() : texto::formatarTexto(v.texto(), QStringLiteral("000000000"));
}
QString data(const Valor& v)
{
    return grade::texto(v, Forma::DATA);
}

// Writes a row's cells from column 0 on.
void escrever(plataforma::ui::ModeloGrade& g, int linha, const QStringList& celulas)
{
    // The position in the list is the column, so a value left out shifts the ones after it one
    // column to the left. The row must already exist: callers add it before writing.
    for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(linha, k, celulas[k]);
}

// clang-format off
constexpr std::array<grade::Coluna, 27> COLUNAS_FATURAMENTO{{
    {"ITEM", 1000, CENTRO},             {"NR FAT", 1000, CENTRO},        {"DT FAT", 1500, CENTRO},
    {"RAZÃO SOCIAL", 5000, ESQUERDA},   {"NR NFE", 1200, CENTRO},        {"DT NFE", 1250, CENTRO},
    {"CCSP", 700, CENTRO},              {"ORDEM COMPRA", 1800, CENTRO},  {"DT ENTRADA", 1250, CENTRO},
    {"Valor Serviço", 1500, ESQUERDA},  {"Valor Venda", 1500, ESQUERDA}, {"Valor Fat", 1500, ESQUERDA},
    {"Valor Frete", 1500, ESQUERDA},    {"Valor Seguro", 1500, ESQUERDA}, {"Valor Outros", 1500, ESQUERDA},
    {"Valor Desc", 1500, ESQUERDA},     {"Valor Receita", 1500, ESQUERDA}, {"RMX", 1200, CENTRO},
    {"NR FISCAL", 1200, CENTRO},        {"NR NFS", 1200, CENTRO},        {"DT NFS", 1250, CENTRO},
    {"TIPO CTRLS", 2000, CENTRO},       {"NR_CTRLS", 1200, CENTRO},      {"NR_ERM", 1000, CENTRO},
    {"DT_ERM", 1250, CENTRO},           {"QTDE", 1200, CENTRO},          {"STATUS DO PROCESSO", 10000, ESQUERDA},
}};

// Title, width and alignment of each column, in the order in which CARREGAR_GRADE_FATURAS_RECEITA
// lists its cells. The array size is also the column count given to the layout: raise it together
// with the entries, since a size larger than the list compiles and leaves blank columns at the
// end.
constexpr std::array<grade::Coluna, 13> COLUNAS_FATURAS{{
    {"nPar", 900, CENTRO},        {"PARCELA", 1200, CENTRO},   {"DUPLICATA", 1200, CENTRO},
    {"VENCIMENTO", 1200, CENTRO}, {"VL.FATURA", 1500, CENTRO}, {"COBRANÇA", 2000, CENTRO},
    {"NR FATURA", 1500, CENTRO},  {"indPag", 1500, CENTRO},    {"tPag", 2000, CENTRO},
    {"tpIntegra", 2000, CENTRO},  {"CNPJ", 2000, CENTRO},      {"tBand", 2000, CENTRO},
    {"cAut", 2000, CENTRO},
}};

// Same order as the cell list in CARREGAR_GRADE_CTRLEPF_DESPESA. A column added here needs its
// value at the same place there.
constexpr std::array<grade::Coluna, 26> COLUNAS_CTRLEPF{{
    {"NR CTRLEPF", 1200, CENTRO},       {"OS", 1000, CENTRO},              {"CODIGO", 1000, ESQUERDA},
    {"DESCRICAO PRODUTO", 5000, ESQUERDA}, {"PN CLIENTE", 1500, ESQUERDA}, {"Valor Serviço", 1500, ESQUERDA},
    {"SERIE", 2500, 2},                 {"CTRLI", 1000, CENTRO},           {"RMR", 1000, CENTRO},
    {"NOTA ENTRADA", 2000, CENTRO},     {"RAZÃO SOCIAL", 5000, ESQUERDA},  {"CCSP", 700, CENTRO},
    {"NR RMT", 1200, CENTRO},           {"SITUAÇÃO DO ITEM", 1800, CENTRO}, {"ORDEM COMPRA", 1800, CENTRO},
    {"SETOR", 900, CENTRO},             {"DM", 600, CENTRO},               {"DT EM", 1700, CENTRO},
    {"RMX", 1200, CENTRO},              {"NR FISCAL", 1000, CENTRO},        {"NF.SAIDA", 2000, CENTRO},
    {"TIPO CTRLS", 2000, CENTRO},       {"NR_CTRLS", 1200, CENTRO},        {"NR_ERM", 1000, CENTRO},
    {"DT_ERM", 1200, CENTRO},           {"STATUS DO PROCESSO", 10000, ESQUERDA},
}};
// clang-format on

}  // namespace

// ---------------------------------------------------------------------------------------------
// The billing records of a billing document

void AJUSTAR_GRADE_FATURAMENTO_NFSE(plataforma::ui::ModeloGrade& g)
{
    // The loader numbers its rows from this counter and relies on this reset, so laying the grid
    // out on its own also zeroes the global.
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(COLUNAS_FATURAMENTO.size()));
    grade::disporColunas(g, COLUNAS_FATURAMENTO, false);
}

// Writes one row per joined row, not per billing record: a record whose NR_FISCAL has two NR_CTRLS
// is listed twice, with its totals repeated, so adding up a value column can count an amount
// twice. The number is read without chave, so "0" does run the statement, while text that is not a
// number returns 0 before it.
long long CARREGAR_GRADE_FATURAMENTO_NFSE(plataforma::ui::ModeloGrade& g, const QString& nFat)
{
    AJUSTAR_GRADE_FATURAMENTO_NFSE(g);
    const auto nr = plataforma::regras::inteiro(nFat.trimmed());
    if (!nr) return 0;
    // The left joins keep a live link row (SIT_REG 'E') even when its invoice, customer or
    // protocol is absent; those cells just have no value to show. Three of the tables bring a
    // DT_EM, hence the aliases DT_FAT, DT_ENTRADA and DT_DF: fields are read by name below, so
    // each date needs a name of its own.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.nFat, B.NR_FAT, B.NR_FISCAL, B.NR_OCC, B.DT_EM AS DT_FAT, B.HR_EM, B.SPS, B.QTD_ITEM, "
            "B.vTotServ, B.vTotVda, B.vTotFat, B.vTotReceita, B.vTotFrete, B.vTotDesc, B.vTotSeguro, B.vTotOUTROS, "
            "B.NR_NFE, B.DT_NFE, B.CCSP, F.IDtRS, F.CRS, F.CMZ, F.DT_EM AS DT_ENTRADA, F1.RMX, F3.NR_DF, "
            "F3.DT_EM AS DT_DF, R.RAZAO_SOCIAL, M.OCC, K.NOME_CCSP, D.IDtRMX, D1.NR_CTRLS, D2.IDtCTRLS, "
            "D3.TIPO_CTRLS, D4.NR_ERM, D4.DT_FIN, D4.HR_FIN, Z.STATUS"
            " FROM fatlog_faturamento_relfat A"
            " LEFT JOIN fatlog_fatfiscal B ON B.NR_FAT = A.NR_FAT"
            " LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = B.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_arqsaida F1 ON F1.NR_FISCAL = B.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = B.NR_FISCAL"
            " LEFT JOIN sis_rs_cliente R ON R.cRS = F.cRS"
            " LEFT JOIN FIN_OCC M ON M.NR_OCC = B.NR_OCC"
            " LEFT JOIN OSZTR_CONTA K ON K.cCSP = B.cCSP"
            " LEFT JOIN derec_rmx D ON D.RMX = F1.RMX"
            " LEFT JOIN derec_ctrls_arqpedido D1 ON D1.NR_FISCAL = B.NR_FISCAL"
            " LEFT JOIN derec_ctrls D2 ON D2.NR_CTRLS = D1.NR_CTRLS"
            " LEFT JOIN derec_ctrls_idtipo D3 ON D3.IDtCTRLS = D2.IDtCTRLS"
            " LEFT JOIN derec_ctrls_protocolo D4 ON D4.NR_ERM = D2.NR_ERM"
            " LEFT JOIN ztr_status Z ON Z.SPS = B.SPS"
            " WHERE A.SIT_REG = 'E' AND A.nFat = ?"
            " ORDER BY A.NR_FAT, D1.NR_CTRLS"),
        {*nr});
    for (; !rs.eof(); rs.moveNext()) {
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        const auto v = [&c](const char* nome) { return grade::texto(c(nome), Forma::VALOR); };
        // The row count before growing is the index of the new last row: with only one title row
        // it is 1, the grid grows to 2 and the cells go to row 1.
        const int l = g.Rows();
        g.setRows(l + 1);
        // Raised before the write because the "ITEM" cell shows it, so the first row is 1.
        ++G_QTDE_LINHAS;
        // Some titles differ from their fields: "NR NFS" and "DT NFS" take NR_DF and DT_DF,
        // "DT_ERM" takes DT_FIN, and "QTDE" takes QTD_ITEM.
        escrever(g, l,
                 {QString::number(G_QTDE_LINHAS),
                  c("NR_FAT").texto(),
                  data(c("DT_FAT")),
                  c("RAZAO_SOCIAL").texto(),
                  nove(c("NR_NFE")),
                  data(c("DT_NFE")),
                  c("CCSP").texto(),
                  c("OCC").texto(),
                  data(c("DT_ENTRADA")),
                  v("vTotServ"),
                  v("vTotVda"),
                  v("vTotFat"),
                  v("vTotFrete"),
                  v("vTotSeguro"),
                  v("vTotOutros"),
                  v("vTotDesc"),
                  v("vTotReceita"),
                  c("RMX").texto(),
                  c("NR_FISCAL").texto(),
                  nove(c("NR_DF")),
                  data(c("DT_DF")),
                  c("TIPO_CTRLS").texto(),
                  c("NR_CTRLS").texto(),
                  c("NR_ERM").texto(),
                  data(c("DT_FIN")),
                  c("QTD_ITEM").texto(),
                  c("STATUS").texto()});
    }
    // The global keeps this count after the return, until something else resets it.
    return G_QTDE_LINHAS;
}

// ---------------------------------------------------------------------------------------------
// The instalments of a receivable

void AJUSTAR_GRADE_FATURAS_RECEITA(plataforma::ui::ModeloGrade& g)
{
    // Unlike the billing layout, this one leaves G_QTDE_LINHAS alone; the loader resets it itself.
    grade::iniciarLayout(g, static_cast<int>(COLUNAS_FATURAS.size()), false);
    grade::disporColunas(g, COLUNAS_FATURAS, false);
}

// Lists each instalment once per card receipt joined to it, so one with two receipts takes two
// rows and two sequence numbers. With linhaEntreParcelas a blank row separates the entries; blank
// rows are neither numbered nor counted, so three entries fill five grid rows and the method
// returns 3.
long long CARREGAR_GRADE_FATURAS_RECEITA(plataforma::ui::ModeloGrade& g, const QString& NR_RECEITA,
                                         bool linhaEntreParcelas)
{
    AJUSTAR_GRADE_FATURAS_RECEITA(g);
    const auto nr = chave(NR_RECEITA);
    if (!nr) return 0;
    // Must stay alive until the rows are read, as the statement runs through G_CONEXAO. It comes
    // after the key test, so an unusable key does not get this far.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_QTDE_LINHAS = 0;
    // Instalments without card data keep their row through the left joins. The order by NR_FATURA
    // and then NR_RCCD keeps the receipts of one instalment together.
    G_SQL = QStringLiteral(
        "SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, A.vFATURA, A.fOpfi, A.Opfi, A.vPAG, "
        "A.vTroco, D.NR_RCCD, D.cAut, E.tBand, E.CNPJ, E.tpIntegra, RF.OPFI, RF.OPERACAO_FINANCEIRA, RF.tPag, "
        "RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag, RF2.TIPO_OPFI, MO.MOEDA_ORIGINAL, MO.SIGLA, Z.STATUS"
        " FROM fin_receita_fatura A"
        " LEFT JOIN fin_opfi_receita_crpc D ON D.NR_FATURA = A.NR_FATURA"
        " LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao E ON E.NR_RCCD = D.NR_RCCD"
        " LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI"
        " LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI"
        " LEFT JOIN FINZTR_OPFI_TIPO RF2 ON RF2.tOPFI = RF1.tOPFI"
        " LEFT JOIN fin_moeda MO ON MO.cMO = A.cMO"
        " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
        " WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA, D.NR_RCCD");
    // The rows are held in the global G_CONSULTA and rs in the loop is only another name for it,
    // so nothing called inside the loop may reassign G_CONSULTA.
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {*nr});
    for (; !G_CONSULTA.eof(); G_CONSULTA.moveNext()) {
        const Recordset& rs = G_CONSULTA;
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        // Added before an entry and skipped for the first, so the list neither starts nor ends
        // with a blank row.
        if (linhaEntreParcelas && G_QTDE_LINHAS > 0) grade::acrescentarLinha(g);
        // The cells are written to g.Row(), which relies on this call leaving the new row as the
        // current one.
        grade::acrescentarLinha(g);
        ++G_QTDE_LINHAS;
        const Valor& vencimento = c("DT_VCTO");
        // The sequence number is padded to three digits, 1 giving "001". A Null due date leaves
        // its cell empty, while a Null amount shows "0,00".
        escrever(g, g.Row(),
                 {texto::formatar(plataforma::Decimal(G_QTDE_LINHAS), QStringLiteral("000")), c("NR_PAR").texto(),
                  c("DUPLICATA").texto(),
                  vencimento.ehNulo() ? QString() : vencimento.data().toString(QStringLiteral("dd/MM/yyyy")),
                  c("vFATURA").ehNulo() ? QStringLiteral("0,00") : grade::texto(c("vFATURA"), Forma::VALOR_PONTO),
                  c("OPERACAO_FINANCEIRA").texto(), c("NR_FATURA").texto(), c("indPag").texto(), c("tPag").texto(),
                  c("tpIntegra").texto(), c("CNPJ").texto(), c("tBand").texto(), c("cAut").texto()});
    }
    // Empties the global while the connection object is still in scope, so no recordset read
    // through it is left behind after the return.
    G_CONSULTA = Recordset();
    return G_QTDE_LINHAS;
}

// ---------------------------------------------------------------------------------------------
// The external-repair records a payable pays

void AJUSTAR_GRADE_CTRLEPF_DESPESA(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, static_cast<int>(COLUNAS_CTRLEPF.size()));
    grade::disporColunas(g, COLUNAS_CTRLEPF, false);
}

// Works in two steps: reads the numbers of the live links of the payable, then runs the detail
// statement once for each. The count is local, so G_QTDE_LINHAS is not changed here.
long long CARREGAR_GRADE_CTRLEPF_DESPESA(plataforma::ui::ModeloGrade& g, const QString& NR_DESPESA)
{
    AJUSTAR_GRADE_CTRLEPF_DESPESA(g);
    const auto nr = chave(NR_DESPESA);
    if (!nr) return 0;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // SIT_REG is tested on the link only; the detail statement takes the record whatever its own
    // state.
    G_SQL = QStringLiteral(
        "SELECT NR_CTRLEPF FROM fin_despesa_ctrlepf WHERE SIT_REG = 'E' AND NR_DESPESA = ? "
        "ORDER BY NR_CTRLEPF");
    // Kept in a local recordset because it is still being walked while the detail statements run.
    // Reusing G_SQL for those does no harm, as this statement has already been run.
    Recordset relacao = G_CONEXAO.consultar(G_SQL, {*nr});
    long long n = 0;
    for (; !relacao.eof(); relacao.moveNext()) {
        // Several joins can match more than once and their matches multiply: two customer part
        // numbers and two NR_CTRLS give four rows for one record. The aliases keep like-named
        // fields apart: RAZAO_SOCIAL is the customer and FORNECEDOR the supplier, while SPS
        // belongs to the repair record and SSERV to the service order's position.
        G_SQL = QStringLiteral(
            "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.PROTOCOLO, A.sRep, A.cCSF, A.FORNECEDOR_INFORMOU, A.DT_EM, "
            "A.HR_EM, A.NR_ENVIO, A.SPS, A.vFATURA, A1B.CONTA_SERFOR, A1C.POSICAO_REPARO, B.CCSP, B.CODPROD, "
            "B.CTRL_INTERNO, B.SERIE_PECA, B.SERIAL_CLIENTE, B.DM, B.SIT_ITEM, BF.RMR, BF.NR_NFE, BF.DT_NFE, "
            "BF.NR_OCC, BF1.OCC, FL.NR_FISCAL, F.IDtRS, F.cRS, F.CMZ, F3.NR_DF, F3.DT_EM AS DT_DF, P.CODIGO, "
            "P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL, K.NOME_CCSP, B1.SPS AS SSERV, "
            "E1.NR_ENVIO, E1.IDtRS AS IDtFOR, E1.cRS AS cFOR, E1.CMZ AS CMZFOR, EF.RAZAO_SOCIAL AS FORNECEDOR, "
            "E2.NR_RMT, E2.RMX, FR.NR_FISCAL, NR.NR_DF AS NR_NFRMT, NR.DT_DF AS DT_NFRMT, B4.NR_CTRLS, B5.IDtCTRLS, "
            "B6.TIPO_CTRLS, B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, Z.STATUS"
            " FROM os_ctrlepf A"
            " LEFT JOIN os_ctrlepf_ztrccsf A1B ON A1B.cCSF = A.cCSF"
            " LEFT JOIN os_ctrlepf_ztrposreparo A1C ON A1C.sREP = A.sREP"
            " LEFT JOIN OS B ON B.NR_OS = A.NR_OS"
            " LEFT JOIN fiscal_lfrelretorno BF ON BF.NR_OS = A.NR_OS"
            " LEFT JOIN fin_occ BF1 ON BF1.NR_OCC = BF.NR_OCC"
            " LEFT JOIN fiscal_arqlf_arqentrada FL ON FL.RMR = B.RMR"
            " LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = FL.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio F3 ON F3.NR_FISCAL = FL.NR_FISCAL"
            " LEFT JOIN sis_produto P ON P.CODPROD = B.CODPROD"
            " LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = B.CODPROD"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor"
            " LEFT JOIN sis_rs_cliente R ON R.cRS = F.cRS"
            " LEFT JOIN OSZTR_CONTA K ON K.cCSP = B.cCSP"
            " LEFT JOIN os_arquivo_posicao B1 ON B1.NR_OS = A.NR_OS"
            " LEFT JOIN os_ctrlepf_envio E1 ON E1.NR_ENVIO = A.NR_ENVIO"
            " LEFT JOIN sis_rs_fornecedor EF ON EF.cRS = E1.cRS"
            " LEFT JOIN os_ctrlepf_rmt E2 ON E2.NR_RMT = A.NR_RMT"
            " LEFT JOIN fiscal_arqlf_arqsaida FR ON FR.RMX = E2.RMX"
            " LEFT JOIN fiscal_arqlf_nfe_proprio NR ON NR.NR_FISCAL = FR.NR_FISCAL"
            " LEFT JOIN derec_ctrls_arqpedido B4 ON B4.NR_FISCAL = FR.NR_FISCAL"
            " LEFT JOIN derec_ctrls B5 ON B5.NR_CTRLS = B4.NR_CTRLS"
            " LEFT JOIN derec_ctrls_idtipo B6 ON B6.IDtCTRLS = B5.IDtCTRLS"
            " LEFT JOIN derec_ctrls_protocolo B7 ON B7.NR_ERM = B5.NR_ERM"
            " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
            " WHERE A.NR_CTRLEPF = ?"
            " ORDER BY BF.RMR, BF.NR_NFE, P1.PN_CLIENTE, B1.SPS, B4.NR_CTRLS");
        Recordset rs = G_CONEXAO.consultar(G_SQL, {relacao.campo(0)});
        // With left joins throughout, an empty result means that os_ctrlepf itself has no such
        // number, not that some related record is absent. The message appears once for each such
        // link and the loop goes on, so with three links and one of them absent the other two are
        // still listed.
        if (rs.eof()) {
            plataforma::ui::mensagem(NADA_LOCALIZADO, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                                     QStringLiteral("ATENÇÃO"));
            continue;
        }
        for (; !rs.eof(); rs.moveNext()) {
            const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
            const int l = g.Rows();
            g.setRows(l + 1);
            ++n;
            // The entry note is tested on its date: without DT_NFE the cell is empty even if there
            // is a number, otherwise it reads like "000001234 - " and the date. The outgoing note
            // is tested on its number and joined with a bare "-". "Valor Serviço" takes vFATURA,
            // and the RMX cell carries a prefix, as in "RMX -> 57", so it cannot be read back as a
            // plain number.
            escrever(g, l,
                     {c("NR_CTRLEPF").texto(),
                      c("NR_OS").texto(),
                      c("CODIGO").texto(),
                      c("NOME_PRODUTO").texto(),
                      c("PN_CLIENTE").texto(),
                      grade::texto(c("vFATURA"), Forma::VALOR),
                      c("SERIE_PECA").texto(),
                      c("CTRL_INTERNO").texto(),
                      c("RMR").texto(),
                      c("DT_NFE").ehNulo() ? QString() : nove(c("NR_NFE")) + " - " + data(c("DT_NFE")),
                      c("RAZAO_SOCIAL").texto(),
                      c("CCSP").texto(),
                      c("NR_RMT").texto(),
                      c("SIT_ITEM").texto(),
                      c("OCC").texto(),
                      c("NOME_SETOR").texto(),
                      c("DM").texto(),
                      data(c("DT_EM")),
                      c("RMX").ehNulo() ? QString() : QStringLiteral("RMX -> ") + c("RMX").texto(),
                      c("NR_FISCAL").texto(),
                      c("NR_NFRMT").ehNulo() ? QString() : nove(c("NR_NFRMT")) + "-" + data(c("DT_NFRMT")),
                      c("TIPO_CTRLS").texto(),
                      c("NR_CTRLS").texto(),
                      c("NR_ERM").texto(),
                      data(c("DT_FIN")),
                      c("STATUS").texto()});
        }
    }
    // Counts grid rows over all the linked records, so it can exceed the number of records, and it
    // leaves out those that only raised the message.
    return n;
}

}  // namespace fiscal
