// The further lists of the document-detail engine: the pre-invoice's detail lines, the invoice
// body, the entry book of a number and the items of a receipt protocol.

#include "detalhe_documento.h"
#include "services/portoes.h"

#include "services/meridano.h"
#include "services/consultas_gerais.h"
#include "services/grades.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

#include <limits>

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
using grade::CENTRO;
using grade::ESQUERDA;
using grade::Forma;
using grade::SEM_ALINHAMENTO;

namespace {

// Fills the current row from column 0 in list order, so each caller appends its row first and
// passes the cells in the order of its column table. Columns past the end of the list are left
// untouched.
void escrever(plataforma::ui::ModeloGrade& g, const QStringList& celulas)
{
    for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(g.Row(), k, celulas[k]);
}

QString campo(const Recordset& rs, const char* nome)
{
    return rs.campo(QString::fromLatin1(nome)).texto();
}

// Shown by the entry book and the receipt items when they have no row to list; the pre-invoice
// lines and the invoice body return 0 without a message.
void semSelecao()
{
    plataforma::ui::mensagem(SEM_SELECAO_DE_DADOS, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                             QStringLiteral("ATENÇÃO"));
}

// clang-format off
const grade::Coluna COLUNAS_PRENOTA[] = {
    {"N.FISCAL", 900, CENTRO},        {"PART NUMBER", 1400, ESQUERDA},  {"NOME DO PRODUTO", 3500, ESQUERDA},
    {"PRODUTO", 900, ESQUERDA},       {"QTDE", 900, ESQUERDA},          {"CTRLI ADECLI", 1400, CENTRO},
    {"SERIE ADECLI", 1500, CENTRO},   {"OSADECLI", 1200, CENTRO},       {"TIPO DE DEVOLUÇÃO", 3500, CENTRO},
    {"OS-UTIL", 1200, CENTRO},        {"SERIE UTIL", 1800, CENTRO},     {"CTRLI UTIL", 1800, CENTRO},
};

// The order must match the cells CARREGAR_GRADE_CORPO_NF writes, since only position ties a
// heading to its value. VL.ICMS and VL.IPI take vICMS and vIPI, while the narrow ICMS and IPI at
// the end take pICMS and pIPI.
const grade::Coluna COLUNAS_CORPO[] = {
    {"ITEM", 500, CENTRO},       {"CÓDIGO", 750, ESQUERDA}, {"DESCRICAO DO PRODUTO", 5000, ESQUERDA},
    {"NCM/SH", 1000, ESQUERDA},  {"CST", 500, ESQUERDA},    {"UNID", 500, ESQUERDA},
    {"QTDE", 700, CENTRO},       {"VL.UNITARIO", 1200, CENTRO}, {"BC ICMS", 1200, CENTRO},
    {"VL.ICMS", 1200, CENTRO},   {"VL.IPI", 1200, CENTRO},  {"ICMS", 500, CENTRO},
    {"IPI", 500, CENTRO},
};

// ITEM holds a running number counted by the load, and RAZAO SOCIAL stays blank because the load
// writes an empty cell there.
const grade::Coluna COLUNAS_LIVRO[] = {
    {"ITEM", 500, SEM_ALINHAMENTO},   {"NOTA DE ENTRADA", 2800, CENTRO}, {"RMR", 1000, ESQUERDA},
    {"RAZAO SOCIAL", 5000, CENTRO},   {"DATA RCTO", 1800, CENTRO},       {"NATUREZA DE OPERAÇÃO", 3800, CENTRO},
    {"STATUS MERIDANO", 7500, CENTRO},
};

// Here ITEM is the value stored with the row, not a running count as in the entry book.
const grade::Coluna COLUNAS_ITENS_ENTRADA[] = {
    {"ITEM", 500, SEM_ALINHAMENTO},  {"CODIGO", 1000, SEM_ALINHAMENTO}, {"DESCRICAO PRODUTO", 5000, CENTRO},
    {"PARTNUMBER", 1500, CENTRO},    {"QTDE", 900, CENTRO},             {"VL.UNITARIO", 1500, CENTRO},
    {"VL.TOTAL", 1500, CENTRO},
};
// clang-format on

// The return kinds of a pre-invoice line.
QString tipoDevolucao(const Valor& rmd)
{
    if (rmd.ehNulo()) return {};
    // Text that does not parse as an integer becomes 0 and falls to the default, so an unknown
    // kind gives a blank cell just as null does.
    switch (plataforma::regras::inteiro(rmd.texto()).value_or(0)) {
        case 1:
            return QStringLiteral("DEVOLUÇÃO OUTRO MATERIAL");
        case 2:
            return QStringLiteral("DEVOLUÇÃO MESMO MATERIAL");
        case 3:
            return QStringLiteral("DEVOLUÇÃO MATERIAL BACKUP");
        default:
            return {};
    }
}

// The part number and name of a pre-invoice line's code. A stock part (pre-note kinds "7" and
// "17") shows the customer's part number under the customer's rule (its own part number when the
// rule is empty); a product its own part number. The rule is read once per load.
class CodigoPrenota {
public:
    // The source table is settled once for the whole load: a PRNF of "7" sends each code to
    // ESTOQUE, a PRNF of "1" to OS_PRODUTO. The comparison is on exact text, so "07" counts as a
    // product. A CRS that does not parse leaves crs_ unset.
    CodigoPrenota(const QString& PRNF, const QString& CRS)
        : peca_(PRNF == QLatin1String("7") || PRNF == QLatin1String("17")), crs_(services::portoes::inteiro32(CRS))
    {
    }

    // Returns the part number first and the name second, ready for std::tie; a code with no row
    // gives two empty strings. Each path overwrites G_SQL, so the caller cannot count on finding
    // its own statement there afterwards.
    std::pair<QString, QString> partNumberENome(const QString& CODIGO)
    {
        if (!peca_) {
            G_SQL = QStringLiteral("SELECT PARTNUMBER, NOME_PRODUTO FROM OS_PRODUTO WHERE C_PROD = ? LIMIT 1");
            const Recordset rs = G_CONEXAO.consultar(G_SQL, {CODIGO});
            if (rs.eof()) return {};
            return {campo(rs, "PARTNUMBER"), campo(rs, "NOME_PRODUTO")};
        }
        G_SQL = QStringLiteral("SELECT PARTNUMBER, NOME_PECA FROM ESTOQUE WHERE C_PECA = ? LIMIT 1");
        const Recordset peca = G_CONEXAO.consultar(G_SQL, {CODIGO});
        if (peca.eof()) return {};
        // Asked for only once the part is found, so a load without stock parts skips the lookup.
        // The lookup closes the connection while peca and the caller's linhas are still to be
        // read, so both must keep their rows without it.
        const QString& regra = regraDoCliente();
        QString pn;
        if (regra.isEmpty()) {
            pn = campo(peca, "PARTNUMBER");
        } else {
            // A part with no entry under the rule gets an empty part number, with its name still
            // shown; there is no fallback to ESTOQUE.PARTNUMBER. "AUSENTE" is not empty, so it
            // also comes this way and is searched for as an ordinary PARTN value.
            G_SQL = QStringLiteral("SELECT PN_CLIENTE FROM ESTOQUE_PARTN WHERE C_PECA = ? AND PARTN = ? LIMIT 1");
            const Recordset partn = G_CONEXAO.consultar(G_SQL, {CODIGO, regra});
            if (!partn.eof()) pn = campo(partn, "PN_CLIENTE");
        }
        return {pn, campo(peca, "NOME_PECA")};
    }

private:
    // "AUSENTE" when the customer has no rule (or the code names no customer). The lookup closes
    // the shared connection, which the load's scope then opens again.
    const QString& regraDoCliente()
    {
        // Tests whether the optional is set, not whether its text is empty: an empty rule is a
        // valid cached answer and must not cause another lookup.
        if (regra_) return *regra_;
        if (!crs_) return *(regra_ = QStringLiteral("AUSENTE"));
        regra_ = services::BUSCAR_PARTN_CLIENTE(*crs_);
        // Must come before the return, because the ESTOQUE_PARTN query and the queries for later
        // rows run on G_CONEXAO.
        core::ABRIR_CONEXAO(QStringLiteral("MERIDANO"));
        return *regra_;
    }

    bool peca_;
    // Unset when the customer code did not parse; regraDoCliente then answers without a lookup.
    std::optional<long long> crs_;
    // Has three states: unset before the first lookup, empty when the part's own number applies,
    // and otherwise the text matched against PARTN.
    std::optional<QString> regra_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The pre-invoice's detail lines

void AJUSTAR_GRADE_PRENOTA_DETALHE(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, 1, false);
    // Two columns more than the twelve in COLUNAS_PRENOTA; escrever does not fill the last two.
    g.setCols(14);
    grade::disporColunas(g, COLUNAS_PRENOTA, false);
}

long long CARREGAR_GRADE_PRENOTA_DETALHE(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL, const QString& PRNF,
                                         const QString& CRS_CLIENTE)
{
    // Runs before the number is checked, so an invalid number still leaves the grid laid out and
    // G_QTDE_LINHAS at 0.
    AJUSTAR_GRADE_PRENOTA_DETALHE(g);
    const auto nr = services::portoes::inteiro32(NR_FISCAL);
    if (!nr) return 0;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT NR_FISCAL, CODIGO, QTDE, CTRLI_ADECLI, SERIE_ADECLI, OS_ADECLI, RMD, OS_UTIL"
        " FROM RELPRENOTADETALHE WHERE NR_FISCAL = ?");
    // The statement has no ORDER BY, so the lines appear in whatever order the database returns
    // them.
    Recordset linhas = G_CONEXAO.consultar(G_SQL, {*nr});
    // Built outside the loop so that the customer's rule is kept from row to row; built inside, it
    // would be looked up again for each stock part.
    CodigoPrenota codigos(PRNF, CRS_CLIENTE);
    for (; !linhas.eof(); linhas.moveNext()) {
        grade::acrescentarLinha(g);
        ++G_QTDE_LINHAS;
        QString pn, nome;
        const Valor& codigo = linhas.campo(QStringLiteral("CODIGO"));
        if (!codigo.ehNulo()) std::tie(pn, nome) = codigos.partNumberENome(codigo.texto());
        // the service order used: its serial and internal control
        QString serieUtil, ctrliUtil;
        const Valor& util = linhas.campo(QStringLiteral("OS_UTIL"));
        if (!util.ehNulo()) {
            // An OS_UTIL that is not a number is still shown as read, but its serial and control
            // cells stay blank, as they do for a number with no row in OS.
            if (const auto os = services::portoes::inteiro32(util.texto())) {
                G_SQL = QStringLiteral("SELECT SERIE_PECA, CTRL_INTERNO FROM OS WHERE NR_OS = ?");
                const Recordset o = G_CONEXAO.consultar(G_SQL, {*os});
                if (!o.eof()) serieUtil = campo(o, "SERIE_PECA"), ctrliUtil = campo(o, "CTRL_INTERNO");
            }
        }
        escrever(g, {campo(linhas, "NR_FISCAL"), pn, nome, codigo.texto(),
                     grade::texto(linhas.campo(QStringLiteral("QTDE")), Forma::LIDO), campo(linhas, "CTRLI_ADECLI"),
                     campo(linhas, "SERIE_ADECLI"), campo(linhas, "OS_ADECLI"),
                     tipoDevolucao(linhas.campo(QStringLiteral("RMD"))), util.texto(), serieUtil, ctrliUtil});
    }
    return G_QTDE_LINHAS;
}

// ---------------------------------------------------------------------------------------------
// The invoice body

void AJUSTAR_GRADE_CORPO_NF(plataforma::ui::ModeloGrade& g)
{
    // Taking the size from the table keeps the grid in step when a column is added. This layout
    // leaves G_QTDE_LINHAS alone; the load counts its rows in a local variable instead.
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_CORPO)));
    grade::disporColunas(g, COLUNAS_CORPO, false);
}

long long CARREGAR_GRADE_CORPO_NF(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    AJUSTAR_GRADE_CORPO_NF(g);
    // an empty number reads nothing, as on the pre-invoice's detail lines
    const auto nr = services::portoes::inteiro32(NR_FISCAL);
    if (!nr) return 0;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT ITEM, CODIGO, NCM, ORIG, CST_ICMS, uCOM, QTDE, vUNITARIO, vBC_ICMS, vICMS, "
                       "vIPI, pICMS, pIPI FROM RELNOTA WHERE NR_FISCAL = ? ORDER BY ITEM"),
        {*nr});
    long long linhas = 0;
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        ++linhas;
        const Valor& cst = rs.campo(QStringLiteral("CST_ICMS"));
        const auto v = [&rs](const char* n, Forma f) { return grade::texto(rs.campo(QString::fromLatin1(n)), f); };
        // The CST cell joins origin and code as text: ORIG "0" with CST_ICMS "60" shows "060". A
        // null CST_ICMS blanks the whole cell, even when an origin is present. The empty third
        // cell is the description, which the query does not read.
        escrever(g, {campo(rs, "ITEM"), campo(rs, "CODIGO"), QString(), campo(rs, "NCM"),
                     cst.ehNulo() ? QString() : campo(rs, "ORIG") + cst.texto(), campo(rs, "uCOM"),
                     v("QTDE", Forma::LIDO), v("vUNITARIO", Forma::PAGAMENTO), v("vBC_ICMS", Forma::PAGAMENTO),
                     v("vICMS", Forma::LIDO), v("vIPI", Forma::LIDO), v("pICMS", Forma::LIDO), v("pIPI", Forma::LIDO)});
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------
// The entry book of a number and the items of a receipt protocol

void AJUSTAR_GRADE_LIVRO_ENTRADA(plataforma::ui::ModeloGrade& g)
{
    // The load numbers its rows from this counter, so it has to restart at 0 or a second load
    // would continue the old numbering.
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_LIVRO)));
    grade::disporColunas(g, COLUNAS_LIVRO, false);
}

long long CARREGAR_GRADE_LIVRO_ENTRADA(plataforma::ui::ModeloGrade& g, const QString& NR_DF)
{
    AJUSTAR_GRADE_LIVRO_ENTRADA(g);
    Recordset rs;
    // A number that does not parse skips the query and leaves rs as constructed, so the eof test
    // below handles it like a search without rows. The LEFT JOIN keeps a header whose SPS has no
    // status row.
    if (const auto nr = services::portoes::inteiro32(NR_DF)) {
        // the status text joined on its key: one row per header
        rs = services::consultarMeridano(
            QStringLiteral("SELECT A.NR_FISCAL, A.NR_DF, A.DT_DF, A.RMR, A.DT_EM, A.CNOP, A.SPS, Z.STATUS"
                           " FROM FISCAL_ARQLF A LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
                           " WHERE A.NR_DF = ? ORDER BY A.RMR, A.NR_FISCAL"),
            {*nr});
    }
    if (rs.eof()) {
        semSelecao();
        return 0;
    }
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        ++G_QTDE_LINHAS;
        const auto dia = [&rs](const char* n) { return grade::texto(rs.campo(QString::fromLatin1(n)), Forma::DATA); };
        // The counter was raised just before, so the first row shows 1. CNOP only decides whether
        // "ARR" appears; its value is not shown. DT_DF goes beside the number in the second cell,
        // while DT_EM fills DATA RCTO.
        escrever(g, {QString::number(G_QTDE_LINHAS), campo(rs, "NR_DF") + QStringLiteral("-") + dia("DT_DF"),
                     campo(rs, "RMR"), QString(), dia("DT_EM"),
                     rs.campo(QStringLiteral("CNOP")).ehNulo() ? QString() : QStringLiteral("ARR"),
                     rs.campo(QStringLiteral("SPS")).ehNulo() ? QString() : campo(rs, "STATUS")});
    }
    return G_QTDE_LINHAS;
}

void AJUSTAR_GRADE_ITENS_ENTRADA(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_ITENS_ENTRADA)));
    grade::disporColunas(g, COLUNAS_ITENS_ENTRADA, false);
}

long long CARREGAR_GRADE_ITENS_ENTRADA(plataforma::ui::ModeloGrade& g, const QString& RMR)
{
    AJUSTAR_GRADE_ITENS_ENTRADA(g);
    Recordset rs;
    if (const auto rmr = services::portoes::inteiro32(RMR)) {
        // The sort text is concatenated because an ORDER BY expression cannot be bound as a value;
        // it is built from a fixed column name, and only RMR is bound. IDpRNF settles the order of
        // rows whose ITEM sorts equal.
        rs = services::consultarMeridano(
            QStringLiteral("SELECT IDpRNF, ITEM, CODIGO, TC, PARTNUMBER, QTDE, vUNITARIO, vTOTAL"
                           " FROM FISCAL_ARQLF_RELNOTA WHERE RMR = ? ORDER BY ") +
                grade::ordemDoItem(QStringLiteral("ITEM")) + QStringLiteral(", IDpRNF"),
            {*rmr});
    }
    if (rs.eof()) {
        // Reached both for an RMR that is not a number and for one without items; the user sees
        // the same message for either.
        semSelecao();
        return 0;
    }
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        ++G_QTDE_LINHAS;
        // the product's description has no source: the cell stays empty
        escrever(g, {campo(rs, "ITEM"), campo(rs, "CODIGO"), QString(), campo(rs, "PARTNUMBER"),
                     grade::texto(rs.campo(QStringLiteral("QTDE")), Forma::LIDO),
                     grade::texto(rs.campo(QStringLiteral("vUNITARIO")), Forma::VALOR),
                     grade::texto(rs.campo(QStringLiteral("vTOTAL")), Forma::VALOR)});
    }
    return G_QTDE_LINHAS;
}

}  // namespace fiscal
