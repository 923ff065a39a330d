/*
 * Looks up stock products for a purchase request and warns about requests already open for the
 * same part. The CONSULTAS table drives the search: its row for the chosen lookup decides which
 * column is filtered, how the typed or chosen value is bound, and which entry must be filled
 * before the list is read again. LER_ESTOQUE_SOLCPRA turns that row and the other filters into one
 * SELECT and returns grid rows keyed by product, while LER_REGISTROS_SOLCPRA returns register
 * options in the same row type. Functions that build their own SQL store it in the global G_SQL
 * before running it, so each call overwrites the previous statement.
 */
#include "estoque_solcpra.h"

#include "dialogs/consulta_produto.h"

#include "service/comum/valor_lido.h"

#include "services/estoque.h"
#include "services/grades_campos.h"
#include "services/interno.h"
#include "services/meridano.h"

#include "platform/globais.h"
#include "platform/regras.h"

namespace purchasing {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::regras::chaveDeBusca;
namespace grade = services::grade;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

using Q = QuadroConsulta;
using V = ValorConsulta;
using R = RecargaConsulta;

// The lookup's query kinds: the frame, its caption, the product condition and when the stock
// options list again. "DESCRIÇÃO" shows no frame and adds no condition; "TABELA" and "PROMOÇÃO"
// pick a register entry that no product column names.
const ConsultaSolcpra CONSULTAS[] = {
    {"GRUPO", Q::REGISTRO, "INFORME O GRUPO", 0, "B.cGRP", V::CHAVE, R::COM_CHAVE, 0},
    {"CATEGORIA", Q::REGISTRO, "INFORME A CATEGORIA", 0, "B.cCATEG", V::CHAVE, R::NUNCA, 0},
    {"FABRICANTE", Q::REGISTRO, "INFORME O FABRICANTE", 0, "A.cFABR", V::CHAVE, R::COM_CHAVE, 0},
    {"MARCA", Q::REGISTRO, "INFORME A MARCA", 0, "A.cMAR", V::CHAVE, R::NUNCA, 0},
    {"MODELO", Q::REGISTRO, "INFORME O MODELO", 0, "A.cMODE", V::CHAVE, R::COM_CHAVE, 0},
    {"TITULO", Q::REGISTRO, "INFORME O TITULO", 0, "B.cTIT", V::CHAVE, R::COM_CHAVE, 0},
    {"TABELA", Q::REGISTRO, "INFORME A TABELA", 0, nullptr, V::NENHUM, R::COM_CHAVE, 0},
    {"PROMOÇÃO", Q::REGISTRO, "INFORME A PROMOÇÃO", 0, nullptr, V::NENHUM, R::NUNCA, 0},
    {"PARTNUMBER", Q::CODIGO, "INFORME O PARTNUMBER E TECLE ENTER", 3375, "B.PARTNUMBER", V::TEXTO, R::COM_CODIGO, 0},
    {"CODPROD", Q::CODIGO, "INFORME O CODIGO E TECLE ENTER ", 1215, "A.CODPROD", V::CODPROD, R::NUNCA, 0},
    {"CODIGO", Q::CODIGO, "INFORME O CODIGO E TECLE ENTER ", 1215, "A.CODIGO", V::TEXTO, R::COM_CODIGO, 0},
    {"DESCRIÇÃO", Q::NENHUM, "", 0, nullptr, V::NENHUM, R::COM_CHAVE, 0},
    {"DIRETO GRID", Q::NOME, "NOME DO PRODUTO", 0, "A.NOME_PRODUTO", V::NOME, R::COM_NOME, 0},
    {"DG-MODELO", Q::NOME, "NOME DO MODELO", 0, "A.cMODE", V::CHAVE, R::NUNCA, 0},
    {"DG-TITULO", Q::NOME, "NOME DO TITULO", 0, "B.cTIT", V::CHAVE, R::NUNCA, 0},
    {"DG-GRUPO", Q::NOME, "NOME DO GRUPO", 0, "B.cGRP", V::CHAVE, R::NUNCA, 0},
    {"DG-FABRICANTE", Q::NOME, "NOME DO FABRICANTE", 0, "A.cFABR", V::CHAVE, R::NUNCA, 0},
    {"DG-MARCA", Q::NOME, "NOME DA MARCA", 0, "A.cMAR", V::CHAVE, R::NUNCA, 0},
    {"PN CLIENTE", Q::PART_NUMBER, "PARTNUMBER DO CLIENTE", 0, "A.CODPROD", V::CHAVE_SEMPRE, R::NUNCA, 1},
    {"PN FORNECEDOR", Q::PART_NUMBER, "PARTNUMBER DO CLIENTE", 0, "A.CODPROD", V::CHAVE_SEMPRE, R::NUNCA, 4},
};

// The grid's cells in display order, each name matching a column or alias of the SELECT in
// LER_ESTOQUE_SOLCPRA. CODPROD has to stay last, because that function takes the last cell as the
// row's key. A new column needs an entry here, a place in the SELECT and a larger array size.
constexpr std::array<grade::Campo, 16> CAMPOS_ESTOQUE{{
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"PRECO_VDA", grade::Forma::VALOR},
    {"PRECO_RVDA", grade::Forma::VALOR},
    {"DISPONIVEL", grade::Forma::LIDO},
    {"QTD_PEDIDO", grade::Forma::LIDO},
    {"QTD_ATUAL", grade::Forma::LIDO},
    {"GARANTIA", grade::Forma::LIDO},
    {"NOME_PRODUCAO", grade::Forma::LIDO},
    {"PARTNUMBER", grade::Forma::LIDO},
    {"PN_IBM", grade::Forma::LIDO},
    {"FABRICANTE", grade::Forma::LIDO},
    {"QTD_RSVA", grade::Forma::LIDO},
    {"QTD_MTGE", grade::Forma::LIDO},
    {"CTVAL", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},
}};

// The stock kind's flag and the counter "DISPONIVEL" and "Atual" read: kinds 1 to 4 their own,
// any other number (or text) no flag and the balance QTD_SALDO; an empty kind no flag, no
// "DISPONIVEL", and "Atual" by the balance.
struct ColunasDoTipo {
    // Bare column names, with an empty string meaning none. The flag belongs to
    // SIS_PRODUTO_ESTOQUE (alias B) and the two counters to SIS_PRODUTO_ESTOQUE_QTDE (alias C);
    // the query adds the alias.
    QString flag, disponivel, atual;
};
// The kind is matched as exact text, so "2" gives the columns of kind 2 while "02" falls through
// to the balance. ESTOQUE_DO_TIPO has to know kinds 1 to 4, since its pointer is used directly.
ColunasDoTipo colunasDoTipo(const QString& te)
{
    const QString saldo = QStringLiteral("QTD_SALDO");
    if (te.isEmpty()) return {{}, {}, saldo};
    for (const char* t : {"1", "2", "3", "4"}) {
        if (te != QLatin1String(t)) continue;
        const services::Estoque* e = services::ESTOQUE_DO_TIPO(te.toLongLong());
        return {QLatin1String(e->flag), QLatin1String(e->prateleira), QLatin1String(e->prateleira)};
    }
    return {{}, saldo, saldo};
}

// Runs a query for a single value and gives its text, or nothing when no value comes back. The
// statement reaches primeiroValor through G_SQL and not as an argument, so the assignment must
// come before the call.
std::optional<QString> primeiroTexto(const QString& sql, const Parametros& valores)
{
    G_SQL = sql;
    const std::optional<Valor> v = services::interno::primeiroValor(MERIDANO, valores);
    if (!v) return std::nullopt;
    return v->texto();
}

}  // namespace

// Finds a lookup by its exact name, accents and case included, and gives nullptr for an unknown
// one. The pointer refers to the static table, so callers neither free it nor outlive it.
const ConsultaSolcpra* CONSULTA_SOLCPRA(const QString& nome)
{
    // The table's names are UTF-8 literals; reading them as Latin-1 would stop "PROMOÇÃO" and
    // "DESCRIÇÃO" from matching.
    for (const ConsultaSolcpra& c : CONSULTAS)
        if (nome == QString::fromUtf8(c.nome)) return &c;
    return nullptr;
}

// Tells whether a change of stock option should list again, by testing the one entry the lookup
// depends on. For "GRUPO" a filled codProcura is enough, for "PARTNUMBER" a filled codigo, and
// "CATEGORIA" answers false whatever is filled in. An unknown lookup also answers false.
bool RECARREGAR_COM_OPCAO(const QString& consulta, const QString& codProcura, const QString& codigo,
                          const QString& pesquisa)
{
    const ConsultaSolcpra* c = CONSULTA_SOLCPRA(consulta);
    if (!c) return false;
    switch (c->recarga) {
        case R::COM_CHAVE:
            return !codProcura.isEmpty();
        case R::COM_CODIGO:
            return !codigo.isEmpty();
        case R::COM_NOME:
            return !pesquisa.isEmpty();
        case R::NUNCA:
            break;
    }
    return false;
}

// Conditions are appended to the SQL in the same order as their values go into valores, and the
// "?" marks are matched by position, so the two must move together. With an empty TE, no
// production or "Atual" filter, and "GRUPO" with code 7, the query selects NULL AS DISPONIVEL,
// adds "AND B.cGRP = ?" and binds one value.
std::vector<service::LinhaEstoque> LER_ESTOQUE_SOLCPRA(const FiltroEstoqueSolcpra& f)
{
    const ColunasDoTipo tipo = colunasDoTipo(f.TE);
    Parametros valores;
    // The left joins keep a product that lacks stock, price or register rows, and COALESCE gives
    // such gaps a text for warranty and manufacturer. PN_IBM and CTVAL are selected as constants
    // because CAMPOS_ESTOQUE expects those columns.
    QString sql =
        QStringLiteral(
            "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, D.PRECO_VDA, D.PRECO_RVDA, %1 AS DISPONIVEL, C.QTD_PEDIDO, "
            "C.QTD_ATUAL, COALESCE(F.GARANTIA, 'Descadastrado') AS GARANTIA, E.NOME_PRODUCAO, B.PARTNUMBER, "
            "'' AS PN_IBM, COALESCE(G.FABRICANTE, 'Descadastrado') AS FABRICANTE, C.QTD_RSVA, C.QTD_MTGE, "
            "'' AS CTVAL "
            "FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_PRODUCAO E ON E.CPE = B.cPE "
            "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA F ON F.CG = B.CG "
            "LEFT JOIN SIS_PRODUTO_FABR G ON G.cFABR = A.cFABR "
            "WHERE A.SIT_REG = 'E' AND A.TC = 'E'")
            .arg(tipo.disponivel.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("C.") + tipo.disponivel);
    // A condition on B in the WHERE clause also drops products with no row in SIS_PRODUTO_ESTOQUE,
    // so kinds 1 to 4 list fewer products than the left join alone would.
    if (!tipo.flag.isEmpty()) sql += QStringLiteral(" AND B.%1 = 'S'").arg(tipo.flag);
    if (!f.producaoTodos && !f.CPE.isEmpty()) {
        sql += QStringLiteral(" AND B.cPE = ?");
        valores.push_back(chaveDeBusca(f.CPE));
    }
    // A Null counter fails this comparison, so products without a quantity row disappear too. With
    // an empty kind the test still runs, on QTD_SALDO, although DISPONIVEL is then NULL.
    if (f.atual) sql += QStringLiteral(" AND C.%1 > 0").arg(tipo.atual);

    // Lookups with a null column ("TABELA", "PROMOÇÃO", "DESCRIÇÃO") and unknown names add no
    // condition, which leaves the list to the other filters.
    if (const ConsultaSolcpra* c = CONSULTA_SOLCPRA(f.consulta); c && c->coluna) {
        const QString comparacao = QStringLiteral(" AND %1 = ?").arg(QLatin1String(c->coluna));
        switch (c->valor) {
            case V::NENHUM:
                break;
            case V::CHAVE:
            case V::CHAVE_SEMPRE:
                // a register code not chosen yet narrows nothing; the product a part number did
                // not find, no product
                if (c->valor == V::CHAVE && f.codProcura.isEmpty()) break;
                sql += comparacao;
                valores.push_back(chaveDeBusca(f.codProcura));
                break;
            case V::TEXTO:
            case V::CODPROD:
                sql += comparacao;
                // PARTNUMBER and CODIGO are compared as typed, while CODPROD goes through
                // chaveDeBusca first. Unlike a register code, an empty entry is still compared
                // here.
                valores.push_back(c->valor == V::TEXTO ? Valor(f.codigo) : chaveDeBusca(f.codigo));
                break;
            case V::NOME:
                if (f.casamento == registers::Casamento::Nenhum) break;
                sql += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(c->coluna));
                valores.push_back(Valor(registers::padraoLike(f.pesquisa, f.casamento)));
                break;
        }
    }
    // the stock windows' orderings; the product key breaks ties
    sql += QStringLiteral(" ORDER BY ");
    // The separator is added only together with an ordering, so an empty one leaves a valid ORDER
    // BY on the product key alone.
    if (const QString ordem = service::ORDEM_ESTOQUE(f.ordem); !ordem.isEmpty()) sql += ordem + QStringLiteral(", ");
    sql += QStringLiteral("A.CODPROD");

    G_SQL = sql;
    std::vector<QStringList> celulas =
        grade::celulasDosCampos(services::consultarMeridano(sql, valores), CAMPOS_ESTOQUE);
    std::vector<service::LinhaEstoque> linhas;
    linhas.reserve(celulas.size());
    // each row keyed by its product, the grid's last cell
    for (QStringList& c : celulas) {
        // The key is copied out before the cells are moved into the row; reading it afterwards
        // would look into a moved-from list.
        QString chave = c.constLast();
        linhas.push_back({false, std::move(chave), std::move(c)});
    }
    return linhas;
}

// Builds one row for each register entry whose name search matches, flagged true where stock rows
// carry false. Its four cells are the option mark, the list's word, the code and the name, and the
// code is also the row's key. A lookup without a classified list gives no rows.
std::vector<service::LinhaEstoque> LER_REGISTROS_SOLCPRA(const QString& consulta, const QString& pesquisa,
                                                         registers::Casamento casamento)
{
    std::vector<service::LinhaEstoque> linhas;
    const dialogs::ListaClassificada* lista = dialogs::LISTA_CLASSIFICADA(consulta);
    if (!lista) return linhas;
    for (const dialogs::LinhaClassificacao& l :
         dialogs::PESQUISAR_CLASSIFICACOES_POR_PADRAO(consulta, registers::padraoLike(pesquisa, casamento)))
        linhas.push_back({true, l.codigo, {service::MARCA_OPCAO, lista->palavra, l.codigo, l.nome}});
    return linhas;
}

// The selected column is the one compared, so a matching row cannot yield Null and the presence of
// a value is the whole answer.
bool EXISTE_PECA_ESTOQUE(const QString& C_PECA)
{
    return primeiroTexto(QStringLiteral("SELECT C_PECA FROM ESTOQUE WHERE C_PECA = ? ORDER BY NOME_PECA LIMIT 1"),
                         {Valor(C_PECA)})
        .has_value();
}

// Reads one live product with its stock data, or nothing when the key has no live row. Unlike the
// list, it does not require TC = 'E'.
std::optional<ProdutoSolcpra> BUSCAR_PRODUTO_SOLCPRA(long long CODPROD)
{
    G_SQL = QStringLiteral(
        "SELECT A.CODIGO, A.NOME_PRODUTO, A.DESCRICAO_PRODUTO, A.NCM, B.cPE AS CPE, B.PARTNUMBER, B.CG, "
        "F.GARANTIA, Z.SITUACAO, H.uCOM, C.QTD_ATUAL, C.QTD_PEDIDO, C.QTD_RSVA, C.QTD_MTGE, C.QTD_SALDO "
        "FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA F ON F.CG = B.CG "
        "LEFT JOIN FISCALZTR_UNIDADE_COMERCIAL H ON H.IduCOM = A.IduCOM "
        "LEFT JOIN sis_produto_estoqueztr_spe Z ON Z.SPE = B.SPE "
        "WHERE A.CODPROD = ? AND A.SIT_REG = 'E' LIMIT 1");
    const plataforma::db::Recordset rs = services::consultarMeridano(G_SQL, {CODPROD});
    if (rs.eof()) return std::nullopt;
    using P = ProdutoSolcpra;
    // Pairs each member with its column in the SELECT above, so a new field needs both a selected
    // column and an entry in one of these two tables.
    const std::pair<QString P::*, const char*> textos[] = {
        {&P::CODIGO, "CODIGO"},
        {&P::NOME_PRODUTO, "NOME_PRODUTO"},
        {&P::DESCRICAO_PRODUTO, "DESCRICAO_PRODUTO"},
        {&P::CPE, "CPE"},
        {&P::uCOM, "uCOM"},
        {&P::NCM, "NCM"},
        {&P::PARTNUMBER, "PARTNUMBER"},
        {&P::CG, "CG"},
        {&P::GARANTIA, "GARANTIA"},
        {&P::SITUACAO, "SITUACAO"},
    };
    const std::pair<QString P::*, const char*> contadores[] = {
        {&P::QTD_ATUAL, "QTD_ATUAL"}, {&P::QTD_PEDIDO, "QTD_PEDIDO"}, {&P::QTD_RSVA, "QTD_RSVA"},
        {&P::QTD_MTGE, "QTD_MTGE"},   {&P::QTD_SALDO, "QTD_SALDO"}};
    // Null texts become "" and Null counters "0", so a product with no quantity row shows zeros
    // instead of blanks.
    P p;
    for (const auto& [m, c] : textos) p.*m = service::lido::texto(rs[QLatin1String(c)]).value_or(QString());
    for (const auto& [m, c] : contadores)
        p.*m = service::lido::texto(rs[QLatin1String(c)]).value_or(QStringLiteral("0"));
    return p;
}

// Gives the lowest request number still open for the part. The null-safe <=> makes a row with a
// Null SIT_REG count as open; a plain <> 'F' would evaluate to Null and drop it.
std::optional<QString> SOLICITACAO_ABERTA_DA_PECA(const QString& C_PECA)
{
    return primeiroTexto(QStringLiteral("SELECT NR_SCPRA FROM ESTOQUE_SCPRA_PEDIDO WHERE C_PECA = ? "
                                        "AND NOT (SIT_REG <=> 'F') ORDER BY NR_SCPRA, ITEM LIMIT 1"),
                         {Valor(C_PECA)});
}

// The same search by product name, compared in full and not as a pattern. The closed state is read
// here from SIT_SCPRA, and Null again counts as open.
std::optional<QString> SOLICITACAO_ABERTA_DO_NOME(const QString& NOME_PECA)
{
    return primeiroTexto(QStringLiteral("SELECT NR_SCPRA FROM ESTOQUE_SCPRA_PEDIDO WHERE NOME_PECA = ? "
                                        "AND NOT (SIT_SCPRA <=> 'F') ORDER BY NR_SCPRA, ITEM LIMIT 1"),
                         {Valor(NOME_PECA)});
}

// The number follows the arrows without a space, so request 120 ends the message with ">>120".
QString AVISO_SOLICITACAO_ABERTA(const QString& NR_SCPRA)
{
    return QStringLiteral("POR FAVOR VERIFIQUE ,JA EXITE UMA SOLICITAÇÃO DE COMPRA DESTE PRODUTO -NR SCPRA >>") +
           NR_SCPRA;
}

}  // namespace purchasing
