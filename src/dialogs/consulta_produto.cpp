/*
 * Builds and runs the product lookup's read-only queries: the product list, the searches by code,
 * name or part number, the classification lists and one product's details. Constant tables
 * translate the screen's texts, such as the consultation kind, the order and the stock kind, into
 * table and column names, and only those constants are placed in the SQL text. What the user typed
 * or chose is bound to a "?" placeholder, so values must be added in the order their placeholders
 * appear. Single searches answer nullopt when no row is found, and list searches answer an empty
 * vector. A new consultation kind usually needs a row in one or more of the tables at the top.
 */
#include "consulta_produto.h"

#include "services/interno.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/regras.h"

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::identificador;
using plataforma::regras::chaveDeBusca;

namespace dialogs {

namespace {

// A stock kind: its flag in SIS_PRODUTO_ESTOQUE and its on-shelf counter.
struct TipoEstoque {
    // Compared with the filter's te as text, so "1" matches but "01" does not.
    const char* te;
    // This column name and the counter's are placed straight into the SQL, so they must stay
    // constants of this table.
    const char* flag;
    const char* contador;
};
// For kind "3" the product list asks for B.ER = 'S' and, when only products in stock are wanted,
// for C.QTD_ER > 0.
const TipoEstoque TIPOS_ESTOQUE[] = {
    {"1", "EV", "QTD_EV"},
    {"2", "EC", "QTD_EC"},
    {"3", "ER", "QTD_ER"},
    {"4", "EA", "QTD_EA"},
};

// A null result is a normal case: the product list then sets no stock flag and measures the stock
// by QTD_SALDO.
const TipoEstoque* tipoEstoque(const QString& te)
{
    for (const TipoEstoque& t : TIPOS_ESTOQUE)
        if (te == QLatin1String(t.te)) return &t;
    return nullptr;
}

// What a consultation kind adds to the product list: the column compared, the value it is
// compared with, and whether it applies only to stock products or only with a chosen key.
enum class Valor_ { Classificacao, Codigo, CodigoNumerico, Nome };
struct CondicaoConsulta {
    const char* consulta;
    const char* coluna;
    // Chooses which filter field is bound: Classificacao takes codProcura, Codigo takes codigo as
    // text, CodigoNumerico takes codigo through chaveDeBusca, and Nome takes a LIKE pattern made
    // from pesquisa.
    Valor_ valor;
    // When set, a search for services ignores the row and gets no condition from the consultation
    // kind.
    bool soComercio;
    // When set, an empty codProcura means no choice yet, and the list comes without this
    // condition. Without it, the comparison is added even for an empty key.
    bool soComChave;
};
// At most one row applies to a search. For "DG-MARCA" with codProcura "7" the list gains A.cMAR =
// ? for goods and services alike, while "MARCA" gains it for goods only.
const CondicaoConsulta CONDICOES[] = {
    {"TITULO", "B.cTIT", Valor_::Classificacao, true, false},
    {"GRUPO", "B.cGRP", Valor_::Classificacao, true, false},
    {"FABRICANTE", "A.cFABR", Valor_::Classificacao, true, false},
    {"MARCA", "A.cMAR", Valor_::Classificacao, true, false},
    {"MODELO", "A.cMODE", Valor_::Classificacao, true, false},
    {"CATEGORIA", "B.cCATEG", Valor_::Classificacao, true, false},
    {"CODIGO", "A.CODIGO", Valor_::Codigo, false, false},
    {"CODPROD", "A.CODPROD", Valor_::CodigoNumerico, false, false},
    {"PART NUMBER", "B.PARTNUMBER", Valor_::Codigo, false, false},
    {"PARTNUMBER", "B.PARTNUMBER", Valor_::Codigo, false, false},
    {"DG-TITULO", "B.cTIT", Valor_::Classificacao, true, true},
    {"DG-MARCA", "A.cMAR", Valor_::Classificacao, false, true},
    {"DG-GRUPO", "B.cGRP", Valor_::Classificacao, true, true},
    {"DG-FABRICANTE", "A.cFABR", Valor_::Classificacao, false, true},
    {"DIRETO GRID", "A.NOME_PRODUTO", Valor_::Nome, false, false},
};

// The order of the product list by the order combo's text; any other text orders nothing but
// the ties.
struct Ordem {
    // Holds accented captions such as "PREÇO" in UTF-8, so it is compared through fromUtf8;
    // reading it as Latin-1 would never match.
    const char* texto;
    const char* coluna;
};
// The alias in front of each column matters: a column starting with "D." makes the product list
// join the price table.
const Ordem ORDENS[] = {
    {"NOME PRODUTO", "A.NOME_PRODUTO"}, {"DESCRIÇÃO", "A.NOME_PRODUTO"}, {"CODIGO", "A.CODPROD"},
    {"PARTNUMBER", "H.PN_CLIENTE"},     {"PREÇO", "D.PRECO_VDA"},
};

// Rows are found by position: KINDS_REGISTROS names them in the same order, and LISTAS picks some
// by index. A row inserted in the middle shifts both.
const RegistroClassificacao REGISTROS[] = {
    {"SIS_PRODUTO_ESTOQUE_CAD_TITULO", "cTIT", "NOME_TITULO"},
    {"SIS_PRODUTO_ESTOQUE_CAD_GRUPO", "cGRP", "NOME_GRUPO"},
    {"sis_produto_estoque_cad_categoria", "cCATEG", "CATEGORIA"},
    {"SIS_PRODUTO_FABR", "cFABR", "FABRICANTE"},
    {"SIS_PRODUTO_FABR_MARCA", "cMAR", "MARCA"},
    {"SIS_PRODUTO_FABR_MARCA_MODE", "cMODE", "NOME_MODELO"},
    {"SIS_PRODUTO_ESTOQUE_TABELA", "cTABVDA", "TABELA_VENDA"},
    {"SIS_PRODUTO_ESTOQUE_OFERTA", "cORF", "NOME_OFERTA"},
};
// Entry i names row i of REGISTROS, so "MARCA", at index 4, stands for SIS_PRODUTO_FABR_MARCA.
// Both arrays must keep the same length and order.
const char* const KINDS_REGISTROS[] = {"TITULO", "GRUPO",  "CATEGORIA", "FABRICANTE",
                                       "MARCA",  "MODELO", "TABELA",    "PROMOÇÃO"};

// "DG-MODELO" names a table of its own, sis_produto_servico_modelo, not the one the "MODELO"
// register uses.
const ListaClassificada LISTAS[] = {
    {"DG-TITULO", "TITULO", REGISTROS[0], 65280},
    {"DG-MARCA", "MARCA", REGISTROS[4], 16777088},
    {"DG-GRUPO", "GRUPO", REGISTROS[1], 65535},
    {"DG-MODELO", "MODELO", {"sis_produto_servico_modelo", "cMODE", "NOME_MODELO"}, -1},
    {"DG-FABRICANTE", "FABRICANTE", REGISTROS[3], -1},
};

// The column is the name the SELECT gives it, so an aliased column is read by its alias, such as
// CODIGO, NOME or SPE_SITUACAO.
QString texto(const plataforma::db::Recordset& rs, const char* coluna)
{
    return rs.campo(QLatin1String(coluna)).texto();
}

}  // namespace

// Turns typed text into a LIKE pattern: "10%" with Casamento::Comeco becomes "10\%%", which finds
// names starting with the literal text 10%. Empty text gives "%" or "%%", which match every name
// that is not null.
QString PADRAO_PESQUISA(const QString& digitado, Casamento casamento)
{
    // what the user typed is matched as it is: the pattern's own characters are escaped
    QString texto;
    for (const QChar c : digitado) {
        // The backslash is escaped as well, or a typed one would cancel the special meaning of the
        // character after it. The queries write no ESCAPE clause, so they count on backslash being
        // the database's LIKE escape.
        if (c == '\\' || c == '%' || c == '_') texto += '\\';
        texto += c;
    }
    switch (casamento) {
        case Casamento::Comeco:
            return texto + '%';
        case Casamento::Fim:
            return '%' + texto;
        case Casamento::QualquerParte:
            break;
    }
    return '%' + texto + '%';
}

// Appends conditions to one SELECT according to the filter. The part-number table is left-joined,
// so a product without a customer part number still appears, and one with three of them gives
// three rows.
std::vector<LinhaProduto> PESQUISAR_PRODUTOS(const FiltroProdutos& f)
{
    Parametros valores;
    QString ordem;
    // An unknown text leaves ordem empty, and the rows are then sorted by the tie-break columns
    // alone.
    for (const Ordem& o : ORDENS)
        if (f.ordem == QString::fromUtf8(o.texto)) ordem = QLatin1String(o.coluna);

    QString sql = QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, H.PN_CLIENTE, A.NOME_PRODUTO, J.CATEGORIA, G.FABRICANTE, M.MARCA "
        "FROM SIS_PRODUTO A "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD ");
    // Only the "PREÇO" order uses alias D, so the price table is joined just for it; without the
    // join that ORDER BY would name an unknown alias.
    if (ordem.startsWith(QLatin1String("D.")))
        sql += QStringLiteral("LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD ");
    sql += QStringLiteral(
        "LEFT JOIN sis_produto_estoque_cad_categoria J ON J.cCATEG = B.cCATEG "
        "LEFT JOIN sis_produto_pncliente H ON H.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_FABR G ON G.cFABR = A.cFABR "
        "LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = A.cMAR "
        "WHERE A.SIT_REG = 'E'");
    // TC separates goods ('E') from services ('S'), so one search never mixes them.
    sql += f.comercio ? QStringLiteral(" AND A.TC = 'E'") : QStringLiteral(" AND A.TC = 'S'");

    // Stock kind, cPE and quantity are conditions for goods only; a search for services ignores
    // those filter fields.
    if (f.comercio) {
        const TipoEstoque* tipo = tipoEstoque(f.te);
        if (tipo) sql += QStringLiteral(" AND B.%1 = 'S'").arg(QLatin1String(tipo->flag));
        // producaoTodos overrides a chosen cpe, so the code can stay in the filter while products
        // of every cPE are listed.
        if (!f.cpe.isEmpty() && !f.producaoTodos) {
            sql += QStringLiteral(" AND B.cPE = ?");
            valores.push_back(plataforma::regras::chaveDeBusca(f.cpe));
        }
        // A product with no quantity row has a null counter, which fails the "> 0" test, so it
        // drops out in spite of the left join.
        if (f.atual) sql += QStringLiteral(" AND C.%1 > 0").arg(QLatin1String(tipo ? tipo->contador : "QTD_SALDO"));
    }

    for (const CondicaoConsulta& c : CONDICOES) {
        if (f.consulta != QString::fromUtf8(c.consulta)) continue;
        // Leaves the loop without adding a condition, so the list is still produced, narrowed by
        // the other filters alone.
        if (c.soComercio && !f.comercio) break;
        if (c.soComChave && f.codProcura.isEmpty()) break;
        sql +=
            QStringLiteral(" AND %1 %2 ?")
                .arg(QLatin1String(c.coluna), c.valor == Valor_::Nome ? QStringLiteral("LIKE") : QStringLiteral("="));
        switch (c.valor) {
            case Valor_::Classificacao:
                valores.push_back(plataforma::regras::chaveDeBusca(f.codProcura));
                break;
            case Valor_::Codigo:
                valores.push_back(Valor(f.codigo));
                break;
            case Valor_::CodigoNumerico:
                valores.push_back(plataforma::regras::chaveDeBusca(f.codigo));
                break;
            case Valor_::Nome:
                // The only kind that uses pesquisa and casamento; it is paired with the LIKE
                // operator chosen above, while the others compare with "=".
                valores.push_back(Valor(PADRAO_PESQUISA(f.pesquisa, f.casamento)));
                break;
        }
        break;
    }

    // Added on top of the consultation condition, so both must hold when both are given.
    if (!f.codProd.isEmpty()) {
        sql += QStringLiteral(" AND A.CODPROD = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.codProd));
    }
    sql += QStringLiteral(" ORDER BY ");
    if (!ordem.isEmpty()) sql += ordem + QStringLiteral(", ");
    // These columns break ties, so that equal names or prices come in a repeatable order and the
    // part numbers of one product stay together. "PREÇO" gives ORDER BY D.PRECO_VDA, A.CODPROD,
    // H.cPNCLIENTE.
    sql += QStringLiteral("A.CODPROD, H.cPNCLIENTE");

    plataforma::db::Recordset rs = services::consultarMeridano(sql, valores);
    std::vector<LinhaProduto> linhas;
    // The values fill LinhaProduto by position, so their order here must follow the order of its
    // fields.
    for (; !rs.eof(); rs.moveNext())
        linhas.push_back({texto(rs, "CODPROD"), texto(rs, "CODIGO"), texto(rs, "PN_CLIENTE"), texto(rs, "NOME_PRODUTO"),
                          texto(rs, "CATEGORIA"), texto(rs, "FABRICANTE"), texto(rs, "MARCA")});
    return linhas;
}

// Uses the search's declared default for soVivo, so a cancelled product counts here exactly as it
// does there.
bool EXISTE_CODIGO_PRODUTO(const QString& codigo)
{
    return BUSCAR_CODPROD_POR_CODIGO(codigo).has_value();
}

// Several products may share a code, and one is picked by sorting. A null SIT_REG counts as live
// through COALESCE, and the "<> 'E'" test sorts false before true: with product 12 cancelled and
// product 40 live, the answer is 40.
std::optional<long long> BUSCAR_CODPROD_POR_CODIGO(const QString& codigo, bool soVivo)
{
    // the live product of the code first; a cancelled one alone is still found (its list then
    // shows nothing of it), unless only a live one is asked for
    QString sql = QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO WHERE CODIGO = ? ");
    if (soVivo) sql += QStringLiteral("AND COALESCE(SIT_REG, 'E') = 'E' ");
    sql += QStringLiteral("ORDER BY COALESCE(SIT_REG, 'E') <> 'E', NOME_PRODUTO, CODPROD LIMIT 1");
    const plataforma::db::Recordset rs = services::consultarMeridano(sql, {Valor(codigo)});
    if (rs.eof()) return std::nullopt;
    return rs["CODPROD"].inteiro();
}

// The limits are inclusive and tested from the shortest up: 30 characters give 18, 31 to 51 give
// 12, 52 to 100 give 10, and from 101 on the current size is kept.
double TAMANHO_FONTE_NOME(int caracteres, double atual)
{
    if (caracteres <= 30) return 18;
    if (caracteres <= 51) return 12;
    if (caracteres <= 100) return 10;
    return atual;
}

// Switches between the two known captions; any other caption comes back unchanged, so calling it
// on one has no effect.
QString ALTERNAR_BUSCA_GRADE(const QString& legenda)
{
    if (legenda == BUSCA_GRADE_ENTER) return BUSCA_GRADE_DETALHADA;
    if (legenda == BUSCA_GRADE_DETALHADA) return BUSCA_GRADE_ENTER;
    return legenda;
}

// Knows the plain kinds such as "TITULO"; the "DG-" kinds are looked up by LISTA_CLASSIFICADA.
const RegistroClassificacao* REGISTRO_CLASSIFICACAO(const QString& consulta)
{
    // The bound comes from KINDS_REGISTROS while the result is taken from REGISTROS, so a kind
    // added without its register row would point past the end.
    for (size_t i = 0; i < std::size(KINDS_REGISTROS); ++i)
        if (consulta == QString::fromUtf8(KINDS_REGISTROS[i])) return &REGISTROS[i];
    return nullptr;
}

// Compares the whole name, not a pattern. When several records share it, the lowest code is taken.
// SIT_REG is not looked at here, unlike in the classification lists.
std::optional<QString> BUSCAR_CODIGO_CLASSIFICACAO(const QString& consulta, const QString& nome)
{
    const RegistroClassificacao* r = REGISTRO_CLASSIFICACAO(consulta);
    // A kind without a register gives the same nullopt as a name not found, so the caller cannot
    // tell the two apart.
    if (!r) return std::nullopt;
    // Table and column names cannot be bound as parameters, so they pass through identificador,
    // and only the name is bound.
    const QString sql = QStringLiteral("SELECT %1 AS CODIGO FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1")
                            .arg(identificador(r->codigo), identificador(r->tabela), identificador(r->nome));
    plataforma::db::Recordset rs = services::consultarMeridano(sql, {Valor(nome)});
    if (rs.eof()) return std::nullopt;
    return texto(rs, "CODIGO");
}

// Kinds match in full, prefix included: "DG-TITULO" is found and "TITULO" is not.
const ListaClassificada* LISTA_CLASSIFICADA(const QString& consulta)
{
    for (const ListaClassificada& l : LISTAS)
        if (consulta == l.consulta) return &l;
    return nullptr;
}

// The typed text is escaped before the search. Empty text still gives a pattern, so the LIKE
// condition is applied and records with a null name are left out.
std::vector<LinhaClassificacao> PESQUISAR_CLASSIFICACOES(const QString& consulta, const QString& texto_,
                                                         Casamento casamento)
{
    return PESQUISAR_CLASSIFICACOES_POR_PADRAO(consulta, PADRAO_PESQUISA(texto_, casamento));
}

// Takes a finished LIKE pattern, in which % and _ act as wildcards; raw user text should come
// through PESQUISAR_CLASSIFICACOES, which escapes it.
std::vector<LinhaClassificacao> PESQUISAR_CLASSIFICACOES_POR_PADRAO(const QString& consulta, const QString& padrao)
{
    std::vector<LinhaClassificacao> linhas;
    const ListaClassificada* l = LISTA_CLASSIFICADA(consulta);
    // An unknown kind ends here with an empty list and no query.
    if (!l) return linhas;
    const RegistroClassificacao& r = l->registro;
    QString sql = QStringLiteral("SELECT %1 AS CODIGO, %2 AS NOME FROM %3 WHERE SIT_REG = 'E'")
                      .arg(identificador(r.codigo), identificador(r.nome), identificador(r.tabela));
    plataforma::Parametros valores;
    // An empty pattern drops the name condition, so all live records are listed, including those
    // with a null name.
    if (!padrao.isEmpty()) {
        sql += QStringLiteral(" AND %1 LIKE ?").arg(identificador(r.nome));
        valores.push_back(Valor(padrao));
    }
    sql += QStringLiteral(" ORDER BY %1").arg(identificador(r.codigo));
    plataforma::db::Recordset rs = services::consultarMeridano(sql, valores);
    for (; !rs.eof(); rs.moveNext()) linhas.push_back({texto(rs, "CODIGO"), texto(rs, "NOME")});
    return linhas;
}

// A part number is looked up within one party type: the same PARTN under another IDtRS is not
// found. Only live records count, and the lowest cPARTN wins.
std::optional<QString> BUSCAR_CODIGO_PARTN(const QString& partn, long long idtrs)
{
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT cPARTN FROM SIS_PRODUTO_PARTN WHERE PARTN = ? AND IDtRS = ? AND SIT_REG = 'E' "
                       "ORDER BY cPARTN LIMIT 1"),
        {Valor(partn), Valor(idtrs)});
    if (rs.eof()) return std::nullopt;
    return texto(rs, "cPARTN");
}

// Only "PN FORNECEDOR" searches the supplier part numbers, and it ignores comercio and cpartn. Any
// other kind searches the customer part numbers within goods or services. The product itself must
// be live in both cases.
std::optional<QString> BUSCAR_PRODUTO_PARTNUMBER(const QString& consulta, const QString& partnumber, bool comercio,
                                                 const QString& cpartn)
{
    Parametros valores{Valor(partnumber)};
    QString sql;
    if (consulta == QLatin1String("PN FORNECEDOR")) {
        sql = QStringLiteral(
            "SELECT A.CODPROD FROM sis_produto A "
            "LEFT JOIN sis_produto_pnfornecedor B ON B.CODPROD = A.CODPROD "
            "WHERE A.SIT_REG = 'E' AND B.PN_FORN = ?");
    } else {
        sql = QStringLiteral(
            "SELECT A.CODPROD FROM sis_produto A "
            "LEFT JOIN sis_produto_pncliente B ON B.CODPROD = A.CODPROD "
            "WHERE A.SIT_REG = 'E' AND B.PN_CLIENTE = ?");
        sql += comercio ? QStringLiteral(" AND A.TC = 'E'") : QStringLiteral(" AND A.TC = 'S'");
        // Narrows the search to one party part-number code. Its placeholder follows the part
        // number's, which is already first in valores.
        if (!cpartn.isEmpty()) {
            sql += QStringLiteral(" AND B.cPARTN = ?");
            valores.push_back(plataforma::regras::chaveDeBusca(cpartn));
        }
    }
    // the live part number first; a withdrawn one still finds its product where no live one does
    sql += consulta == QLatin1String("PN FORNECEDOR")
               ? QStringLiteral(" ORDER BY A.CODPROD LIMIT 1")
               : QStringLiteral(" ORDER BY COALESCE(B.SIT_REG, 'E') <> 'E', A.CODPROD LIMIT 1");
    plataforma::db::Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    return texto(rs, "CODPROD");
}

// Left joins keep the product even when its unit, maker, brand, stock or part-number record is
// absent; the fields from those tables are then null in the row.
std::optional<DadosProduto> BUSCAR_DADOS_PRODUTO(const QString& codProd, bool comercio)
{
    QString sql = QStringLiteral(
        "SELECT C.CODIGO, C.NOME_PRODUTO, C.NCM, B.PN_CLIENTE, COM.uCOM, TRIB.uTRIB, D.SPE AS SPE_SITUACAO, "
        "D.SITUACAO, F.FABRICANTE, M.MARCA, Q.QTD_ATUAL "
        "FROM SIS_PRODUTO C "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = C.CODPROD "
        "LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM "
        "LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduTRIB "
        "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_SPE D ON D.SPE = S.SPE "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = C.CODPROD "
        "LEFT JOIN SIS_PRODUTO_FABR F ON F.cFABR = C.cFABR "
        "LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = C.cMAR "
        "LEFT JOIN sis_produto_estoque_qtde Q ON Q.CODPROD = C.CODPROD "
        "WHERE C.SIT_REG = 'E'");
    sql += comercio ? QStringLiteral(" AND C.TC = 'E'") : QStringLiteral(" AND C.TC = 'S'");
    Parametros valores;
    // With an empty codProd no product is singled out, and the live product with the lowest
    // CODPROD of the chosen type answers.
    if (!codProd.isEmpty()) {
        sql += QStringLiteral(" AND C.CODPROD = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(codProd));
    }
    // A product with several customer part numbers gives several joined rows; this order takes the
    // one with the lowest cPNCLIENTE.
    sql += QStringLiteral(" ORDER BY C.CODPROD, B.cPNCLIENTE LIMIT 1");
    plataforma::db::Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    DadosProduto d;
    d.CODIGO = texto(rs, "CODIGO");
    d.NOME_PRODUTO = texto(rs, "NOME_PRODUTO");
    d.PN_CLIENTE = texto(rs, "PN_CLIENTE");
    d.NCM = texto(rs, "NCM");
    d.FABRICANTE = texto(rs, "FABRICANTE");
    d.MARCA = texto(rs, "MARCA");
    d.uCOM = texto(rs, "uCOM");
    d.uTRIB = texto(rs, "uTRIB");
    const Valor& qtd = rs.campo(QStringLiteral("QTD_ATUAL"));
    // A product without a quantity row shows "0" instead of an empty text.
    d.QTD_ATUAL = qtd.ehNulo() ? QStringLiteral("0") : qtd.texto();
    // Read from the situation table, not from the stock record, and under the alias given in the
    // SELECT.
    d.SPE = texto(rs, "SPE_SITUACAO");
    d.SITUACAO = texto(rs, "SITUACAO");
    return d;
}

// Lists only live part numbers, in cPNCLIENTE order. The product's own SIT_REG is not tested, so
// the part numbers of a cancelled product are listed too.
std::vector<LinhaPnCliente> LISTAR_PNCLIENTE_PRODUTO(const QString& codProd)
{
    std::vector<LinhaPnCliente> linhas;
    // With no product chosen the list is empty and the database is not asked.
    if (codProd.isEmpty()) return linhas;
    plataforma::db::Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT A.cPNCLIENTE, A.PN_CLIENTE, A.NOME_PNCLIENTE, A.CODPROD, "
                                                   "A.cPARTN, B.PARTN, P.CODIGO, P.NOME_PRODUTO, "
                                                   "P.TC FROM SIS_PRODUTO_PNCLIENTE A "
                                                   "LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN "
                                                   "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                                                   "WHERE A.SIT_REG = 'E' AND P.CODPROD = ? ORDER BY A.cPNCLIENTE"),
                                    {plataforma::regras::chaveDeBusca(codProd)});
    for (; !rs.eof(); rs.moveNext())
        linhas.push_back({texto(rs, "cPNCLIENTE"), texto(rs, "PARTN"), texto(rs, "PN_CLIENTE"),
                          texto(rs, "NOME_PNCLIENTE"), texto(rs, "CODIGO"), texto(rs, "NOME_PRODUTO")});
    return linhas;
}

}  // namespace dialogs
