/*
 * Searches parts for the stock windows, reads the details of a part, a service order or a
 * document, works out part values and records a picked part in a temporary request. A search mode,
 * found by name in a fixed table, decides which condition LER_ESTOQUE_SERVICO adds; the lines it
 * returns are painted separately by ESCREVER_GRADE_ESTOQUE. The detail queries return a Recordset
 * that the reader functions turn into plain structures. A pick locks the request header, checks
 * the balance, writes the item and then moves the stock, in one unit of work. Statements are built
 * in the shared G_SQL, so each must be run before the next is set.
 */
#include "acesso_estoque.h"
#include "acesso_estoque_leitura.h"

#include "service/comum/linhas_grade.h"
#include "service/comum/valor_lido.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/regras.h"
#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/numeracao.h"

#include <array>
#include <vector>

namespace service {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::identificador;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Colours keep red in the low byte, then green, then blue: 65535 is 255 + 255 * 256, full red and
// green, hence yellow, and 16777088 is red 128 with green and blue at 255.
constexpr long long VERDE = 65280;
constexpr long long AMARELO = 65535;
constexpr long long CIANO_CLARO = 16777088;

using E = EntradaPesquisa;
using C = CargaPesquisa;
using V = ValorPesquisa;
using R = RecargaPesquisa;

// The stock access window's modes: the input, the product condition and when the balance options
// list again. The registers of the register and option modes are those of the product lookup.
const ModoPesquisa MODOS_ESTOQUE[] = {
    {"GRUPO", E::REGISTRO, "INFORME O GRUPO", nullptr, 0, C::PRODUTOS, "B.cGRP", V::CHAVE, R::COM_CHAVE, -1, 0},
    {"CATEGORIA", E::REGISTRO, "INFORME A CATEGORIA", nullptr, 0, C::PRODUTOS, "B.cCATEG", V::CHAVE, R::NUNCA, -1, 0},
    {"FABRICANTE", E::REGISTRO, "INFORME O FABRICANTE", nullptr, 0, C::PRODUTOS, "A.cFABR", V::CHAVE, R::COM_CHAVE, -1,
     0},
    {"MARCA", E::REGISTRO, "INFORME A MARCA", nullptr, 0, C::PRODUTOS, "A.cMAR", V::CHAVE, R::NUNCA, -1, 0},
    {"MODELO", E::REGISTRO, "INFORME O MODELO", nullptr, 0, C::PRODUTOS, "A.cMODE", V::CHAVE, R::COM_CHAVE, -1, 0},
    {"TITULO", E::REGISTRO, "INFORME O TITULO", nullptr, 0, C::PRODUTOS, "B.cTIT", V::CHAVE, R::COM_CHAVE, -1, 0},
    {"TABELA", E::REGISTRO, "INFORME A TABELA", nullptr, 0, C::PRODUTOS, nullptr, V::NENHUM, R::COM_CHAVE, -1, 0},
    {"PROMOÇÃO", E::REGISTRO, "INFORME A PROMOÇÃO", nullptr, 0, C::PRODUTOS, nullptr, V::NENHUM, R::NUNCA, -1, 0},
    {"CODIGO", E::CODIGO, "INFORME O CODIGO E TECLE ENTER ", "INFORME O CODIGO E TECLE ENTER", 0, C::PRODUTOS,
     "A.CODIGO", V::CODIGO, R::COM_CODIGO, -1, 0},
    {"CODPROD", E::CODIGO, "INFORME O CODIGO E TECLE ENTER ", "INFORME O CODIGO E TECLE ENTER", 0, C::PRODUTOS,
     "A.CODPROD", V::CODPROD, R::COM_CODIGO, -1, 0},
    {"PARTNUMBER", E::CODIGO, "INFORME O PARTNUMBER E TECLE ENTER", "PARTNUMBER", 3375, C::PRODUTOS, "B.PARTNUMBER",
     V::CODIGO, R::COM_CODIGO, -1, 0},
    {"PART NUMBER", E::CODIGO, "INFORME O PARTNUMBER E TECLE ENTER", "PARTNUMBER", 3375, C::PRODUTOS, "B.PARTNUMBER",
     V::CODIGO, R::COM_CODIGO, -1, 0},
    {"SERIE", E::NENHUMA, "", nullptr, 0, C::PRODUTOS, nullptr, V::NENHUM, R::COM_CODIGO, -1, 0},
    {"DESCRIÇÃO", E::NENHUMA, "", nullptr, 0, C::PRODUTOS, nullptr, V::NENHUM, R::COM_CHAVE, -1, 0},
    {"DIRETO GRID", E::NOME, "", "NOME DO PRODUTO", 0, C::PRODUTOS, "A.NOME_PRODUTO", V::NOME, R::COM_NOME, -1, 0},
    {"DG-MODELO", E::NOME, "", "NOME DO MODELO", 0, C::OPCOES, "A.cMODE", V::CHAVE, R::NUNCA, AMARELO, 0},
    {"DG-TITULO", E::NOME, "", "NOME DO TITULO", 0, C::OPCOES, "B.cTIT", V::CHAVE, R::NUNCA, VERDE, 0},
    {"DG-GRUPO", E::NOME, "", "NOME DO GRUPO", 0, C::OPCOES, "B.cGRP", V::CHAVE, R::NUNCA, AMARELO, 0},
    {"DG-FABRICANTE", E::NOME, "", "NOME DO FABRICANTE", 0, C::OPCOES, "A.cFABR", V::CHAVE, R::NUNCA, CIANO_CLARO, 0},
    {"DG-MARCA", E::NOME, "", "NOME DA MARCA", 0, C::OPCOES, "A.cMAR", V::CHAVE, R::NUNCA, CIANO_CLARO, 0},
    {"PN CLIENTE", E::PART_NUMBER, "", nullptr, 0, C::PRODUTOS, "A.CODPROD", V::CHAVE_SEMPRE, R::NUNCA, -1, 1},
    {"PN FORNECEDOR", E::PART_NUMBER, "", nullptr, 0, C::PRODUTOS, "A.CODPROD", V::CHAVE_SEMPRE, R::NUNCA, -1, 4},
};

// The write-off window's modes: its code modes keep the mode's name as the prompt and a narrow box.
const ModoPesquisa MODOS_DESCARTE[] = {
    {"PARTNUMBER", E::CODIGO, "INFORME O PARTNUMBER E TECLE ENTER", nullptr, 3375, C::PRODUTOS, nullptr, V::NENHUM,
     R::NUNCA, -1, 0},
    {"CODPROD", E::CODIGO, "INFORME O CODIGO E TECLE ENTER ", nullptr, 1215, C::PRODUTOS, nullptr, V::NENHUM, R::NUNCA,
     -1, 0},
    {"CODIGO", E::CODIGO, "INFORME O CODIGO E TECLE ENTER ", nullptr, 1215, C::PRODUTOS, nullptr, V::NENHUM, R::NUNCA,
     -1, 0},
    {"DIRETO GRID", E::NOME, "", "NOME DO PRODUTO", 0, C::PRODUTOS, nullptr, V::NENHUM, R::NUNCA, -1, 0},
};

// The supervisor parts control's modes, from the stock access window's: no serial mode and one name
// for the part number; a register mode without a chosen entry lists nothing; the code modes keep the
// screen's own captions; "CODPROD" does not list again on a balance option.
std::vector<ModoPesquisa> modosControlePecas()
{
    std::vector<ModoPesquisa> modos;
    // The loop variable is a copy, so the changes below leave MODOS_ESTOQUE as it is for the stock
    // access window.
    for (ModoPesquisa m : MODOS_ESTOQUE) {
        const QString nome = QString::fromUtf8(m.nome);
        if (nome == QLatin1String("SERIE") || nome == QLatin1String("PART NUMBER")) continue;
        // With CHAVE an empty key drops the condition and lists the parts unfiltered; CHAVE_SEMPRE
        // keeps the condition even then. TABELA and PROMOÇÃO use NENHUM and so stay without a
        // condition.
        if (m.entrada == E::REGISTRO && m.valor == V::CHAVE) m.valor = V::CHAVE_SEMPRE;
        if (m.entrada == E::CODIGO) {
            // These fields are bare pointers, which is fine for string literals because they live
            // as long as the program; a text built at run time would dangle once the copy is
            // stored.
            m.titulo = "INFORME O CODIGO DA PEÇA";
            m.rotulo = "INFORME O CODIGO E TECLE ENTER";
            m.largura = 0;
        }
        // Of the code modes kept here, CODIGO and PARTNUMBER still list again on a balance option
        // when a code is typed.
        if (nome == QLatin1String("CODPROD")) m.recarga = R::NUNCA;
        modos.push_back(m);
    }
    return modos;
}

// Finds a mode by its exact name, case included, and answers null for an unknown one. The array is
// taken by reference so its size is deduced and a table can grow without a count to maintain. The
// result points into the table itself, so it stays valid for static tables.
template <size_t N>
const ModoPesquisa* procurar(const ModoPesquisa (&modos)[N], const QString& nome)
{
    // Names are decoded as UTF-8 because some hold accented letters, such as PROMOÇÃO, which a
    // Latin-1 reading would turn into other characters and never match.
    for (const ModoPesquisa& m : modos)
        if (nome == QString::fromUtf8(m.nome)) return &m;
    return nullptr;
}

// The sort of the product list by the sort combo's text.
struct Ordem {
    const char* texto;
    // The alias must be one LER_ESTOQUE_SERVICO joins; a text starting with "D." is also its
    // signal to join the value table.
    const char* sql;
};
const Ordem ORDENS[] = {
    {"CODIGO", "A.CODIGO"},           {"CODPROD", "A.CODPROD"},
    {"DESCRIÇÃO", "A.NOME_PRODUTO"},  {"ESTOQUE MAIOR", "C.QTD_ATUAL DESC"},
    {"ESTOQUE MENOR", "C.QTD_ATUAL"}, {"FABRICANTE", "A.cFABR"},
    {"PREÇO", "D.PRECO_VDA"},
};

// Column order here and in CAMPOS_PRODUTO must agree, because the cells are produced by field
// position and not matched by heading.
constexpr std::array<grade::Coluna, 6> COLUNAS_PRODUTO{{
    {"CÓDIGO", 1000, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 6500, grade::ESQUERDA},
    {"DISPONIVEL", 1100, grade::CENTRO},
    {"PEDIDO", 900, grade::CENTRO},
    {"ESTOQUE", 900, grade::CENTRO},
    {"CODPROD", 1000, grade::ESQUERDA},
}};
// Each name must be a column or alias of the SELECT in LER_ESTOQUE_SERVICO; DISPONIVEL is an alias
// there, taken from the balance column of the chosen stock type.
constexpr std::array<grade::Campo, 6> CAMPOS_PRODUTO{{
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"DISPONIVEL", grade::Forma::LIDO},
    {"QTD_PEDIDO", grade::Forma::LIDO},
    {"QTD_ATUAL", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},
}};
// There is no matching field table: LER_OPCOES_ESTOQUE fills these four cells by hand, in this
// order.
constexpr std::array<grade::Coluna, 4> COLUNAS_OPCAO{{
    {"PESQUISAR", 3500, grade::ESQUERDA},
    {"OPCAO", 1500, grade::CENTRO},
    {"CODIGO", 1000, grade::CENTRO},
    {"DESCRIÇÃO", 5000, grade::ESQUERDA},
}};

// The stock type's flag and balance column; a type outside 1 to 4 has no flag and is counted by
// its free balance, an empty one by nothing.
struct ColunasTipo {
    // Both are column names placed directly in the SQL text, flag under alias B and saldo under
    // alias C, so they must come from fixed names and not from typed text.
    QString flag, saldo;
};
// Type "2" gives that type's own flag and shelf column, "7" gives no flag and QTD_SALDO, and an
// empty type gives two empty names, which makes the list show Null as available.
ColunasTipo colunasDoTipo(const QString& te)
{
    if (te.isEmpty()) return {};
    for (const char* t : {"1", "2", "3", "4"}) {
        if (te != QLatin1String(t)) continue;
        // The loop lets through just the texts 1 to 4, so the conversion cannot fail; the pointer
        // is used untested, so ESTOQUE_DO_TIPO must know these four types.
        const services::Estoque* e = services::ESTOQUE_DO_TIPO(te.toLongLong());
        return {QLatin1String(e->flag), QLatin1String(e->prateleira)};
    }
    return {{}, QStringLiteral("QTD_SALDO")};
}

}  // namespace

const ModoPesquisa* MODO_PESQUISA_ESTOQUE(const QString& nome)
{
    return procurar(MODOS_ESTOQUE, nome);
}

const ModoPesquisa* MODO_PESQUISA_DESCARTE(const QString& nome)
{
    return procurar(MODOS_DESCARTE, nome);
}

const ModoPesquisa* MODO_PESQUISA_CONTROLE_PECAS(const QString& nome)
{
    // Built on the first call and never changed afterwards, so the pointers handed out into the
    // vector remain valid.
    static const std::vector<ModoPesquisa> modos = modosControlePecas();
    for (const ModoPesquisa& m : modos)
        if (nome == QString::fromUtf8(m.nome)) return &m;
    return nullptr;
}

QString ORDEM_ESTOQUE(const QString& ordem)
{
    // The answer is a constant from the table, so the combo's text itself never enters the SQL. An
    // unknown text gives an empty sort, and the list then falls back to CODPROD.
    for (const Ordem& o : ORDENS)
        if (ordem == QString::fromUtf8(o.texto)) return QLatin1String(o.sql);
    return {};
}

bool PESQUISA_PENDENTE(const ModoPesquisa* modo, const QString& chave, const QString& codigo, const QString& nome)
{
    // A null mode, as the lookups answer for an unknown name, has nothing to list again.
    if (!modo) return false;
    // The mode names the one field that must be filled. CODPROD in the stock access window answers
    // true once a code is typed; in the write-off window it is NUNCA and answers false whatever
    // the fields hold.
    switch (modo->recarga) {
        case RecargaPesquisa::COM_CHAVE:
            return !chave.isEmpty();
        case RecargaPesquisa::COM_CODIGO:
            return !codigo.isEmpty();
        case RecargaPesquisa::COM_NOME:
            return !nome.isEmpty();
        case RecargaPesquisa::NUNCA:
            break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The product list and the option lists

void AJUSTAR_GRADE_ESTOQUE_SERVICO(ModeloGrade& GRADE)
{
    // The layout is set up before the columns are laid out on it; CARREGAR_GRADE_ESTOQUE_SERVICO
    // calls this before it writes lines.
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_PRODUTO.size()), true);
    grade::disporColunas(GRADE, COLUNAS_PRODUTO, false);
    GRADE.setCol(0);
}

// Builds the statement piece by piece and pushes a value whenever it appends a question mark, so
// both must keep the same order. With a CPE and mode CODIGO the text ends in B.cPE = ? and then
// A.CODIGO = ?, and valores holds the CPE key first and the typed code second.
std::vector<LinhaEstoque> LER_ESTOQUE_SERVICO(const FiltroEstoque& f)
{
    const ColunasTipo tipo = colunasDoTipo(f.TE);
    const QString ordem = ORDEM_ESTOQUE(f.ordem);

    Parametros valores;
    // An empty stock type selects NULL AS DISPONIVEL, so the column still exists for
    // CAMPOS_PRODUTO to read.
    G_SQL = QStringLiteral(
                "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, C.QTD_PEDIDO, C.QTD_ATUAL, %1 AS DISPONIVEL "
                "FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
                "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD ")
                .arg(tipo.saldo.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("C.") + tipo.saldo);
    // The value table is needed just for the price sort. The join has to be appended before the
    // WHERE, which is why the sort is resolved at the top.
    if (ordem.startsWith(QLatin1String("D.")))
        G_SQL += QStringLiteral("LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD ");
    G_SQL += QStringLiteral("WHERE A.SIT_REG = 'E' AND A.TC = 'E'");
    // Although B is a LEFT JOIN, this condition removes parts without a stock row, as their flag
    // is Null; without a flag they stay in the list.
    if (!tipo.flag.isEmpty()) G_SQL += QStringLiteral(" AND B.%1 = 'S'").arg(tipo.flag);
    if (!f.producaoTodas && !f.CPE.isEmpty()) {
        G_SQL += QStringLiteral(" AND B.cPE = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.CPE));
    }
    // A Null balance fails the comparison as well, so this option also hides parts that have no
    // quantity row.
    if (f.atual && !tipo.saldo.isEmpty()) G_SQL += QStringLiteral(" AND C.%1 > 0").arg(tipo.saldo);

    // The filter carries its window's own mode lookup, which lets one reader serve windows with
    // different tables. An unknown mode, or one without a column, adds no condition.
    if (const ModoPesquisa* m = f.modos(f.modo); m && m->coluna) {
        const QString comparacao = QStringLiteral(" AND %1 = ?").arg(QLatin1String(m->coluna));
        switch (m->valor) {
            case V::NENHUM:
                break;
            case V::CHAVE:
                // No key chosen yet means no condition, so the list is not narrowed by this mode.
                if (f.chave.isEmpty()) break;
                G_SQL += comparacao;
                valores.push_back(plataforma::regras::chaveDeBusca(f.chave));
                break;
            // An empty key is still compared here; skipping it, as CHAVE does, would list parts
            // unrelated to the search.
            case V::CHAVE_SEMPRE:
                G_SQL += comparacao;
                valores.push_back(plataforma::regras::chaveDeBusca(f.chave));
                break;
            case V::CODIGO:
                G_SQL += comparacao;
                // The code is compared as typed, while CODPROD below goes through chaveDeBusca
                // like the register keys.
                valores.push_back(Valor(f.codigo));
                break;
            case V::CODPROD:
                G_SQL += comparacao;
                valores.push_back(plataforma::regras::chaveDeBusca(f.codigo));
                break;
            case V::NOME:
                // The pattern for LIKE is made from the typed name and the chosen kind of match,
                // and is bound as a value.
                G_SQL += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(m->coluna));
                valores.push_back(Valor(dialogs::PADRAO_PESQUISA(f.nome, f.casamento)));
                break;
        }
    }
    // CODPROD closes the sort so that parts with equal values keep a fixed order: PREÇO gives
    // ORDER BY D.PRECO_VDA, A.CODPROD.
    G_SQL += QStringLiteral(" ORDER BY ");
    if (!ordem.isEmpty()) G_SQL += ordem + QStringLiteral(", ");
    G_SQL += QStringLiteral("A.CODPROD");

    // Declared outside the block because the rows are turned into lines after the connection scope
    // has ended.
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        rs = G_CONEXAO.consultar(G_SQL, valores);
    }
    std::vector<LinhaEstoque> linhas;
    // The cells are made for the whole result first and then paired with the rows by index, so the
    // loop below must start on the same first row as celulasDosCampos did.
    std::vector<QStringList> celulas = grade::celulasDosCampos(rs, CAMPOS_PRODUTO);
    for (size_t i = 0; !rs.eof(); rs.moveNext(), ++i)
        linhas.push_back({false, rs["CODPROD"].texto(), std::move(celulas[i])});
    return linhas;
}

long long ESCREVER_GRADE_ESTOQUE(ModeloGrade& GRADE, const std::vector<LinhaEstoque>& linhas)
{
    // An empty result leaves the grid as the layout step left it and does not touch its
    // visibility.
    if (linhas.empty()) return 0;
    // Hidden while it is filled, so the lines are not drawn one by one; it always ends visible,
    // even if the caller had hidden it.
    GRADE.setVisible(false);
    service::linhas::preencher(GRADE, linhas);
    GRADE.setVisible(true);
    return static_cast<long long>(linhas.size());
}

long long CARREGAR_GRADE_ESTOQUE_SERVICO(ModeloGrade& GRADE, const FiltroEstoque& f)
{
    // The layout comes first because ESCREVER_GRADE_ESTOQUE only fills lines and sets no columns.
    AJUSTAR_GRADE_ESTOQUE_SERVICO(GRADE);
    return ESCREVER_GRADE_ESTOQUE(GRADE, LER_ESTOQUE_SERVICO(f));
}

void AJUSTAR_GRADE_OPCOES_ESTOQUE(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_OPCAO.size()), false);
    grade::disporColunas(GRADE, COLUNAS_OPCAO, false);
    GRADE.setCol(0);
}

std::vector<LinhaEstoque> LER_OPCOES_ESTOQUE(const QString& modo, const QString& texto, dialogs::Casamento casamento)
{
    std::vector<LinhaEstoque> linhas;
    const dialogs::ListaClassificada* lista = dialogs::LISTA_CLASSIFICADA(modo);
    // A mode with no classified list gives no lines, and the list is dereferenced in the loop
    // below.
    if (!lista) return linhas;
    // The leading true marks an option line, where LER_ESTOQUE_SERVICO puts false for a part. The
    // code is stored both as the line's key and as the third cell.
    for (const dialogs::LinhaClassificacao& l : dialogs::PESQUISAR_CLASSIFICACOES(modo, texto, casamento))
        linhas.push_back({true, l.codigo, {MARCA_OPCAO, lista->palavra, l.codigo, l.nome}});
    return linhas;
}

void COLORIR_GRADE_OPCOES(ModeloGrade& GRADE, const QString& modo)
{
    const ModoPesquisa* m = MODO_PESQUISA_ESTOQUE(modo);
    // Modes carry -1 when they have no colour, so only the option modes are painted. The lookup is
    // the stock access window's table, whichever window shows the grid.
    if (!m || m->cor < 0) return;
    // Starts at 1 so that the heading in row 0 keeps its own colour.
    for (int linha = 1; linha < GRADE.Rows(); ++linha)
        for (int coluna = 0; coluna < GRADE.Cols(); ++coluna) {
            // The back colour applies to the current cell, so row and column must be set before
            // it; the grid is left positioned on its last cell.
            GRADE.setRow(linha);
            GRADE.setCol(coluna);
            GRADE.setCellBackColor(m->cor);
        }
}

std::optional<long long> BUSCAR_PRODUTO_PN_ESTOQUE(const QString& modo, const QString& partnumber,
                                                   const QString& cPARTN)
{
    // A mode other than PN FORNECEDOR is searched as a customer part number.
    const bool fornecedor = modo == QLatin1String("PN FORNECEDOR");
    G_SQL = fornecedor ? QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO_PNFORNECEDOR WHERE PN_FORN = ?")
                       : QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO_PNCLIENTE WHERE PN_CLIENTE = ?");
    Parametros valores{Valor(partnumber)};
    // Optional narrowing: its question mark comes after the part number's, and the value is pushed
    // in that same order.
    if (!cPARTN.isEmpty()) {
        G_SQL += QStringLiteral(" AND cPARTN = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(cPARTN));
    }
    // the live part number first; a withdrawn one still finds its product where no live one does
    G_SQL += fornecedor
                 ? QStringLiteral(" AND CODPROD IS NOT NULL ORDER BY CODPROD LIMIT 1")
                 : QStringLiteral(" AND CODPROD IS NOT NULL ORDER BY COALESCE(SIT_REG, 'E') <> 'E', CODPROD LIMIT 1");
    // In the customer query the comparison with 'E' sorts as 0 for live rows and 1 for the others,
    // and a Null SIT_REG counts as live. If product 10 has a withdrawn row and product 25 a live
    // one, the answer is 25. The supplier query sorts by CODPROD alone.
    const std::optional<Valor> produto = services::interno::primeiroValor(MERIDANO, valores);
    if (!produto) return std::nullopt;
    return produto->inteiro();
}

// ---------------------------------------------------------------------------------------------
// A part, a service order, a document

Recordset DETALHE_PECA(long long CODPROD, bool soVivo)
{
    // The second parameter switches the live test: 1 for soVivo makes "? = 0" false so SIT_REG
    // must be 'E', and 0 makes it true for a part in whatever state. The LEFT JOINs keep a part
    // that lacks some of its rows, with Null columns. Warranty and minimum and maximum quantities
    // are reached through B, so they are Null too when the stock row is missing.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.NCM, A.orig AS ORIG, A.cMAR, U.uCOM, T.uTRIB, "
            "B.PARTNUMBER, B.cPE, B.cCATEG, B.CG, B.CEM, B.CT_VAL, G.GARANTIA, "
            "C.QTD_ATUAL, C.QTD_ER, C.QTD_PEDIDO, C.QTD_STP, C.QTD_SALDO, D.PRECO_VDA, D.PRECO_RVDA, D.vAQCPRA, "
            "K.QTD_MIN, K.QTD_MAX, X.QMS, X.BSTP, X.CPPN, X.ATP, X.LPO, X.QES, X.CLSTP, X.QTD_LSTP "
            "FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA G ON G.CG = B.CG "
            "LEFT JOIN FISCALZTR_UNIDADE_COMERCIAL U ON U.IduCOM = A.IduCOM "
            "LEFT JOIN FISCALZTR_UNIDADE_TRIBUTARIA T ON T.IduTRIB = A.IduTRIB "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_CEM K ON K.CODPROD = B.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE_CTRLTEC X ON X.CODPROD = A.CODPROD "
            "WHERE A.CODPROD = ? AND (A.SIT_REG = 'E' OR ? = 0) LIMIT 1"),
        {CODPROD, soVivo ? 1 : 0});
}

// The customer is reached from the order's RMR through the inbound document and the fiscal note.
// Several matches multiply the rows, so the sort and LIMIT 1 decide which one is read. The
// null-safe <=> yields 0 instead of Null for an order with no inbound document, and its DESC puts
// a live document first.
Recordset DADOS_OS_PECAS(long long NR_OS)
{
    // of several customer part numbers the lowest key, of several inbound documents the live one
    return services::consultarMeridano(
        QStringLiteral("SELECT O.NR_OS, O.CODPROD, O.CTRL_INTERNO, O.SERIE_PECA, P.CF_TEC, S.CODIGO, S.NOME_PRODUTO, "
                       "N.PN_CLIENTE, R.PARTN, CL.RAZAO_SOCIAL "
                       "FROM OS O LEFT JOIN OS_ARQUIVO_POSICAO P ON P.NR_OS = O.NR_OS "
                       "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = O.RMR "
                       "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
                       "LEFT JOIN SIS_RS_CLIENTE CL ON CL.CRS = F.CRS "
                       "LEFT JOIN SIS_PRODUTO S ON S.CODPROD = O.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE N ON N.CODPROD = O.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PARTN R ON R.cPARTN = N.cPARTN "
                       "WHERE O.NR_OS = ? ORDER BY E.SIT_REG <=> 'E' DESC, N.cPNCLIENTE LIMIT 1"),
        {NR_OS});
}

Recordset CABECALHO_DOCUMENTO_PECAS(DocumentoDasPecas documento, long long numero)
{
    // The branches return the same five column names, so DOCUMENTO_PECAS and EMITENTE_DOCUMENTO
    // read the row without knowing which kind of document it came from. A new branch must keep
    // those names.
    core::ConexaoDoEscopo conexao(MERIDANO);
    if (documento == DocumentoDasPecas::PEDIDO_TEMP) {
        G_SQL = QStringLiteral(
            "SELECT H.IDtVDA, T.TIPO_VDA, U.NOME, H.DT_EM, H.HR_EM FROM ZXTEMP_OSVDA H "
            "LEFT JOIN vendaztr_idtipo T ON T.IDtVDA = H.IDtVDA "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = H.CUS "
            "WHERE H.PedServ = ? AND H.SIT_REG = 'E' LIMIT 1");
    } else if (documento == DocumentoDasPecas::PEDIDO_STP) {
        G_SQL = QStringLiteral(
            "SELECT H.IDtVDA, T.TIPO_VDA, U.NOME, H.DT_EM, H.HR_EM FROM OSVDA_STP H "
            "LEFT JOIN vendaztr_idtipo T ON T.IDtVDA = H.IDtVDA "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = H.CUS "
            "WHERE H.NR_STP = ? AND H.SIT_REG = 'E' LIMIT 1");
    } else {
        // the sale type is its code cVDA; a sale without one is known by its type
        G_SQL = QStringLiteral(
            "SELECT COALESCE(H.CVDA, H.IDtVDA) AS IDtVDA, T.TIPO_VDA, U.NOME, H.DT_EM, H.HR_EM "
            "FROM OSVDA H LEFT JOIN vendaztr_idtipo T ON T.cVDA = COALESCE(H.CVDA, H.IDtVDA) "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = H.CUS "
            "WHERE H.OSVDA = ? AND H.SIT_REG = 'E' LIMIT 1");
    }
    // Whichever branch ran, its statement has exactly one parameter, the document number.
    return G_CONEXAO.consultar(G_SQL, {numero});
}

QString EMITENTE_DOCUMENTO(const Recordset& c)
{
    // The pieces are joined by hyphens and the text stops at the first Null: a full row gives
    // name-dd/MM/yyyy-HH:mm:ss, a Null date drops the time as well, and a Null name leaves
    // nothing.
    if (c.eof() || c["NOME"].ehNulo()) return {};
    QString t = c["NOME"].texto();
    if (c["DT_EM"].ehNulo()) return t;
    t += QStringLiteral("-") + c["DT_EM"].data().toString(QStringLiteral("dd/MM/yyyy"));
    if (c["HR_EM"].ehNulo()) return t;
    return t + QStringLiteral("-") + c["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// Keeps a Null apart from a real zero, which matters for prices: an empty price is unknown, a zero
// is a value.
std::optional<Decimal> numeroLido(const Recordset& rs, const char* coluna)
{
    const Valor& v = rs[QLatin1String(coluna)];
    if (v.ehNulo()) return std::nullopt;
    return v.decimal();
}

}  // namespace

std::optional<PecaEstoque> PECA_ESTOQUE(long long CODPROD, bool SO_VIVO)
{
    const Recordset rs = DETALHE_PECA(CODPROD, SO_VIVO);
    if (rs.eof()) return std::nullopt;
    using P = PecaEstoque;
    // Pairs a member with the column that fills it, so one loop reads them. A new text needs the
    // member in PecaEstoque, the column in the SELECT of DETALHE_PECA and a pair here.
    const std::pair<std::optional<QString> P::*, const char*> textos[] = {
        {&P::CODIGO, "CODIGO"},
        {&P::NOME_PRODUTO, "NOME_PRODUTO"},
        {&P::NCM, "NCM"},
        {&P::ORIG, "ORIG"},
        {&P::cMAR, "cMAR"},
        {&P::uCOM, "uCOM"},
        {&P::uTRIB, "uTRIB"},
        {&P::PARTNUMBER, "PARTNUMBER"},
        {&P::cPE, "cPE"},
        {&P::cCATEG, "cCATEG"},
        {&P::CG, "CG"},
        {&P::CEM, "CEM"},
        {&P::CT_VAL, "CT_VAL"},
        {&P::GARANTIA, "GARANTIA"},
        {&P::QTD_ATUAL, "QTD_ATUAL"},
        {&P::QTD_ER, "QTD_ER"},
        {&P::QTD_PEDIDO, "QTD_PEDIDO"},
        {&P::QTD_STP, "QTD_STP"},
        {&P::QTD_SALDO, "QTD_SALDO"},
        {&P::QTD_MIN, "QTD_MIN"},
        {&P::QTD_MAX, "QTD_MAX"},
        {&P::QMS, "QMS"},
        {&P::BSTP, "BSTP"},
        {&P::CPPN, "CPPN"},
        {&P::ATP, "ATP"},
        {&P::LPO, "LPO"},
        {&P::QES, "QES"},
        {&P::CLSTP, "CLSTP"},
        {&P::QTD_LSTP, "QTD_LSTP"},
    };
    P p;
    for (const auto& [m, c] : textos) p.*m = lido::texto(rs[QLatin1String(c)]);
    p.PRECO_VDA = numeroLido(rs, "PRECO_VDA");
    p.vAQCPRA = numeroLido(rs, "vAQCPRA");
    // QMS is read twice: the table above keeps it as text for display, and this keeps it as a
    // number.
    p.QTDE_QMS = numeroLido(rs, "QMS");
    return p;
}

std::optional<OsPecas> OS_PECAS(long long NR_OS)
{
    using O = OsPecas;
    // The names on the left must be columns selected by DADOS_OS_PECAS; the order of the pairs
    // does not matter, since columns are found by name.
    return lido::registro<O>(DADOS_OS_PECAS(NR_OS), {{"NR_OS", &O::NR_OS},
                                                     {"CODPROD", &O::CODPROD},
                                                     {"CTRL_INTERNO", &O::CTRL_INTERNO},
                                                     {"SERIE_PECA", &O::SERIE_PECA},
                                                     {"CF_TEC", &O::CF_TEC},
                                                     {"CODIGO", &O::CODIGO},
                                                     {"NOME_PRODUTO", &O::NOME_PRODUTO},
                                                     {"PN_CLIENTE", &O::PN_CLIENTE},
                                                     {"PARTN", &O::PARTN},
                                                     {"RAZAO_SOCIAL", &O::RAZAO_SOCIAL}});
}

std::optional<CabecalhoPecas> DOCUMENTO_PECAS(DocumentoDasPecas documento, long long numero)
{
    const Recordset c = CABECALHO_DOCUMENTO_PECAS(documento, numero);
    if (c.eof()) return std::nullopt;
    CabecalhoPecas d;
    d.IDtVDA = lido::texto(c["IDtVDA"]);
    d.TIPO_VDA = c["TIPO_VDA"].texto();
    d.NOME = c["NOME"].texto();
    // Null is tested before the conversion so that a missing date or time becomes an empty text;
    // EMITENTE is composed from the same row.
    d.DT_EM = c["DT_EM"].ehNulo() ? QString() : c["DT_EM"].data().toString(QStringLiteral("dd/MM/yyyy"));
    d.HR_EM = c["HR_EM"].ehNulo() ? QString() : c["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss"));
    d.EMITENTE = EMITENTE_DOCUMENTO(c);
    return d;
}

Decimal QTDE_PERMITIDA_QES(long long CODPROD, long long C_PROD)
{
    G_SQL = QStringLiteral(
        "SELECT QMS FROM sis_produto_estoque_qes WHERE SIT_REG = 'E' AND CODPROD = ? AND C_PROD = ? "
        "LIMIT 1");
    const std::optional<Valor> qms = services::interno::primeiroValor(MERIDANO, {CODPROD, QString::number(C_PROD)});
    // With no live row for this part and product pair, one unit is allowed.
    return qms ? qms->decimal() : Decimal(1);
}

QString PERGUNTA_QTDE_ACIMA_QES(const QString& QTDE, const QString& DISPONIVEL, const QString& PERMITIDA,
                                const QString& SOLICITADA)
{
    // Only composes the question; asking it and acting on the answer are the caller's. The
    // quantities arrive as text, so they appear just as the caller formatted them.
    return QStringLiteral("A QTDE SOLICITADA >> ") + QTDE +
           QStringLiteral("  E MAIOR QUE A  DISPONIVEL PARA RETIRAR EM SERVIÇO >> ") + DISPONIVEL +
           QStringLiteral(" SENDO QUE A ") + QTDE_PERMITIDA_QES_TEXTO(PERMITIDA) + QStringLiteral(" E A JA SOLICITADA E >> ") +
           SOLICITADA + QStringLiteral(" ,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
}

bool PECA_AUTORIZADA_CPPN(long long CODPROD, long long C_PROD)
{
    // Selects a constant because only the existence of the pair matters: a row means authorised,
    // and no row means not.
    G_SQL = QStringLiteral("SELECT 1 FROM ESTOQUE_CPPN WHERE C_PECA = ? AND C_PROD = ? LIMIT 1");
    return services::interno::primeiroValor(MERIDANO, {QString::number(CODPROD), QString::number(C_PROD)}).has_value();
}

// ---------------------------------------------------------------------------------------------
// Values of a part

Decimal INDICE_VENDA_PECA(long long cRSS, const QString& cCATEG, const QString& cMAR)
{
    const QString tabela = QStringLiteral("CONFMRD_REVKORVANTE");
    // The mode picks the source of the factor: 1 is one configured value returned as it stands, 2
    // the category's margin and 3 the brand's. The result multiplies the acquisition value in
    // CALCULAR_VALORES_PECA.
    const long long modo = core::BUSCAR_CONFIGURACAO_NUMERO(tabela, QStringLiteral("IAVSI"), cRSS);
    if (modo == 1) return services::BUSCAR_CONFIGURACAO_VALOR(tabela, QStringLiteral("INDGER_AVSI"), cRSS);
    if (modo == 2) {
        G_SQL = QStringLiteral(
            "SELECT LC_VDA FROM sis_produto_estoque_cad_categoria WHERE SIT_REG = 'E' AND cCATEG = ? "
            "LIMIT 1");
    } else if (modo == 3) {
        G_SQL = QStringLiteral("SELECT LC_VDA FROM SIS_PRODUTO_FABR_MARCA WHERE SIT_REG = 'E' AND cMAR = ? LIMIT 1");
    } else {
        // A mode outside 1 to 3 answers a default Decimal and not 1, so it is distinct from "no
        // margin registered" below.
        return Decimal();
    }
    // Both statements take a single key, so the same test of the mode must choose the category for
    // 2 and the brand for 3.
    const std::optional<Valor> margem =
        services::interno::primeiroValor(MERIDANO, {plataforma::regras::chaveDeBusca(modo == 2 ? cCATEG : cMAR)});
    // A missing row or a Null margin gives the factor 1, which leaves the acquisition value
    // unchanged.
    if (!margem || margem->ehNulo()) return Decimal(1);
    // Margins are stored as percentages: 35 becomes 0.35 and then the factor 1.35.
    return margem->decimal().dividido(Decimal(100), 10) + Decimal(1);
}

ValoresPeca CALCULAR_VALORES_PECA(long long CODPROD, const Decimal& COTACAO, const QString& MOEDA_PADRAO,
                                  const Decimal& INDICE)
{
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
            "SELECT V.vAQCPRA, M.MOEDA_ORIGINAL FROM SIS_PRODUTO_ESTOQUE_VALOR V "
            "LEFT JOIN FIN_MOEDA M ON M.cMO = V.cMO WHERE V.SIT_REG = 'E' AND V.CODPROD = ? LIMIT 1");
        rs = G_CONEXAO.consultar(G_SQL, {CODPROD});
    }
    ValoresPeca v;
    // Without a live value row or an acquisition value, the default ValoresPeca goes back and
    // nothing is calculated.
    if (rs.eof() || rs["vAQCPRA"].ehNulo()) return v;
    const Decimal aquisicao = rs["vAQCPRA"].decimal();
    // A part with no currency recorded is taken to be in the default one. Otherwise a different
    // currency multiplies the cost by the quotation: 10 at a quotation of 5 costs 50.
    const bool outraMoeda = !rs["MOEDA_ORIGINAL"].ehNulo() && rs["MOEDA_ORIGINAL"].texto() != MOEDA_PADRAO;
    v.custo = outraMoeda ? COTACAO * aquisicao : aquisicao;
    // Rounds to four places with ties going to the even digit, so 1.00005 becomes 1.0000 and
    // 1.00015 becomes 1.0002. In the default currency, 10 with an index of 1.35 sells at 13.5000.
    v.venda = (INDICE * aquisicao).arredondado(4, plataforma::Arredondamento::MetadePar);
    return v;
}

// ---------------------------------------------------------------------------------------------
// The pick

void ACRESCENTAR_ITEM_PEDIDO_TEMP(const Recordset& existente, const AcrescimoPedidoTemp& i)
{
    // The caller does the search for an existing row and passes its result. Both paths write
    // through G_CONEXAO, so the caller must hold the connection open, and also the lock that keeps
    // its search true until the write.
    if (!existente.eof()) {
        // a Null quantity stays Null, as the family's merge leaves such a column out
        G_SQL = QStringLiteral(
            "UPDATE ZXTEMP_OSVDA_ARQPEDIDO SET QTDE = QTDE + ?, QTD_SPE = QTD_SPE + ?, "
            "QTD_SALDO = QTD_SALDO + ? WHERE IDpPedServ = ?");
        // The additions happen in the database on the stored values. Price and status of the
        // existing row are left alone, so those carried by the new pick are not used when rows
        // merge.
        G_CONEXAO.executar(G_SQL, {i.QTDE, i.QTDE, i.QTDE, existente["IDpPedServ"]});
        return;
    }
    // Asked for after the merge path has returned, so a pick added to an existing row does not
    // take an item number.
    const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("PedServ"), i.PedServ, 0);
    G_SQL = QStringLiteral(
        "INSERT INTO ZXTEMP_OSVDA_ARQPEDIDO (PedServ, NR_STP, IDpSTP, ITEM, CODPROD, QTDE, QTD_DEV, "
        "QTD_SPE, QTD_BAIXA, QTD_SALDO, vCPECA, vUnCom, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {i.PedServ, i.NR_STP, i.IDpSTP, numero, i.CODPROD, i.QTDE, i.vCPECA, i.vUnCom, i.SPS});
}

bool CONTAR_ESCOLHA_COMO_PEDIDO(const EscolhaPeca& e)
{
    // Takes part in the unit of work its caller opened. It answers false when the movement is
    // refused, and the caller must then leave without committing.
    return services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("INCLUIR"), e.TE, e.CODPROD, e.QTDE, e.cVDA, 99,
                                                QStringLiteral("99"), QStringLiteral("99"), 999999,
                                                QStringLiteral("CTRL"), e.PedServ);
}

bool SALDO_COBRE_ESCOLHA(const EscolhaPeca& e, Decimal* SALDO)
{
    // Meant to be called inside the transaction that also moves the stock; otherwise the balance
    // could change between this check and the movement.
    const Decimal saldo = services::SALDO_LIVRE_TRAVADO(e.CODPROD);
    const bool cobre = e.QTDE <= saldo;
    // Reports what would remain when the balance covers the pick, and the untouched balance when
    // it does not: with 5 free, a pick of 3 gives true and 2, a pick of 7 gives false and 5.
    if (SALDO) *SALDO = cobre ? saldo - e.QTDE : saldo;
    return cobre;
}

// SALDO is filled during the balance check, before the stock moves. On PEDIDO_FECHADO it is not
// written, and on ESTOQUE_RECUSADO it already holds the remainder of a pick that was not
// committed, so read it together with the result.
ResultadoEscolha GRAVAR_ESCOLHA_PEDIDO_TEMP(const EscolhaPeca& e, Decimal* SALDO)
{
    // Opened before the connection scope and committed after it, so the item row and the stock
    // movement stand or fall together.
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // Locking the header makes picks for one request wait for each other, so two of them
        // cannot both find no row for the part and insert it twice.
        G_SQL = QStringLiteral("SELECT SPS FROM ZXTEMP_OSVDA WHERE PedServ = ? AND SIT_REG = 'E' FOR UPDATE");
        const Recordset cabecalho = G_CONEXAO.consultar(G_SQL, {e.PedServ});
        // A missing header, a Null status and a status other than 129 are answered alike. The Null
        // test has to come before inteiro().
        if (cabecalho.eof() || cabecalho["SPS"].ehNulo() || cabecalho["SPS"].inteiro() != 129)
            return ResultadoEscolha::PEDIDO_FECHADO;
        core::CERTIFICAR_LINHA(QStringLiteral("ZXTEMP_OSVDA"), {e.PedServ});
        // Checked before the item is written, so a short balance returns with no item row touched.
        if (!SALDO_COBRE_ESCOLHA(e, SALDO)) return ResultadoEscolha::SALDO_INSUFICIENTE;

        // The explicit IS NULL is needed because Null <> 999 is not true in SQL, and such rows
        // would otherwise be passed over. Of several matching rows, the one with the lowest item
        // number receives the quantity.
        G_SQL = QStringLiteral(
            "SELECT IDpPedServ FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND CODPROD = ? "
            "AND SIT_REG = 'E' AND (SPS IS NULL OR SPS <> 999) ORDER BY ITEM, IDpPedServ LIMIT 1");
        // NR_STP and IDpSTP are not set here and keep the structure's defaults.
        AcrescimoPedidoTemp novo;
        novo.PedServ = e.PedServ;
        novo.CODPROD = e.CODPROD;
        novo.QTDE = e.QTDE;
        novo.vCPECA = e.vCPECA;
        novo.vUnCom = e.vUnCom;
        novo.SPS = e.SPS;
        // The search runs while the argument is evaluated, before the function body puts its own
        // statement into G_SQL.
        ACRESCENTAR_ITEM_PEDIDO_TEMP(G_CONEXAO.consultar(G_SQL, {e.PedServ, e.CODPROD}), novo);
    }
    // Runs after the item is written, so a refusal here depends on returning without the commit to
    // drop that item.
    if (!CONTAR_ESCOLHA_COMO_PEDIDO(e)) return ResultadoEscolha::ESTOQUE_RECUSADO;
    unidade.commit();
    return ResultadoEscolha::GRAVADA;
}

}  // namespace service
