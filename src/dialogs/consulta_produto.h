#pragma once
// The product lookup's reading of the product register: the product list with its filters, the
// code check, the classification registers and their pick lists, the part-number searches, the
// chosen product and its customer part numbers. Every procedure opens the "MERIDANO"
// connection and closes it before it returns; typed values and the keys the lookup keeps are
// bound (a key that is not a whole number matches nothing). Texts come back as shown: a Null is
// an empty text.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dialogs {

// How a typed text must match a name.
enum class Casamento { QualquerParte, Comeco, Fim };
// The LIKE pattern of a typed text: "%T%", "T%" or "%T"; a "%", "_" or "\" typed matches itself.
QString PADRAO_PESQUISA(const QString& texto, Casamento casamento);

// The state of the lookup a product search reads.
struct FiltroProdutos {
    bool comercio = true;        // stock products ('E'); false: service products ('S')
    QString te;                  // stock kind "1" to "4", "TP" all
    QString cpe;                 // production line key; empty: none chosen
    bool producaoTodos = false;  // the production line combo shows "TODOS"
    bool atual = false;          // only products in stock ("Atual")
    QString consulta;            // consultation kind
    QString codProcura;          // key of the chosen classification
    QString codigo;              // code or part number typed
    QString pesquisa;            // name text typed
    Casamento casamento = Casamento::QualquerParte;
    QString codProd;  // product key found by a part-number search
    QString ordem;    // the order combo's text
};

struct LinhaProduto {
    QString CODPROD, CODIGO, PN_CLIENTE, NOME_PRODUTO, CATEGORIA, FABRICANTE, MARCA;
    QStringList celulas() const { return {CODPROD, CODIGO, PN_CLIENTE, NOME_PRODUTO, CATEGORIA, FABRICANTE, MARCA}; }
};

// The active products the filter selects, one row per customer part number (a product without
// one gives one row with an empty part number).
std::vector<LinhaProduto> PESQUISAR_PRODUTOS(const FiltroProdutos& filtro);

// Whether some product, in any state, has that code.
bool EXISTE_CODIGO_PRODUTO(const QString& codigo);
// The key of the first product (by name) with that code, a live one before a cancelled one;
// `soVivo`: a live one only. Nothing when none has it.
std::optional<long long> BUSCAR_CODPROD_POR_CODIGO(const QString& codigo, bool soVivo = false);

// The font size of a product's name shown in a title label: 18 points up to 30 characters, 12 up
// to 51, 10 up to 100; a longer name keeps the size the label has.
double TAMANHO_FONTE_NOME(int caracteres, double atual);

// The two captions of the name-search frame, which tell how a typed name searches: on Enter, or
// at every change of the text. The label clicks switch between them; any other caption stays.
inline const QString BUSCA_GRADE_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
inline const QString BUSCA_GRADE_DETALHADA = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
QString ALTERNAR_BUSCA_GRADE(const QString& legenda);

// The registers of the eight classification kinds ("TITULO", "GRUPO", "CATEGORIA",
// "FABRICANTE", "MARCA", "MODELO", "TABELA", "PROMOÇÃO"); nullptr for any other kind.
struct RegistroClassificacao {
    QString tabela, codigo, nome;
};
const RegistroClassificacao* REGISTRO_CLASSIFICACAO(const QString& consulta);
// The code of the first row of the kind's register with that name, active or not; nothing when
// there is none (or the kind has no register).
std::optional<QString> BUSCAR_CODIGO_CLASSIFICACAO(const QString& consulta, const QString& nome);

// The pick lists of the direct-grid kinds "DG-TITULO", "DG-MARCA", "DG-GRUPO", "DG-MODELO" and
// "DG-FABRICANTE": the kind word shown in the list and the rows' background colour (a Windows
// colour value; -1 uncoloured). nullptr for any other kind.
struct ListaClassificada {
    QString consulta, palavra;
    RegistroClassificacao registro;
    long long cor;
};
const ListaClassificada* LISTA_CLASSIFICADA(const QString& consulta);
struct LinhaClassificacao {
    QString codigo, nome;
};
// The active rows of the kind's register whose name matches the text.
std::vector<LinhaClassificacao> PESQUISAR_CLASSIFICACOES(const QString& consulta, const QString& texto,
                                                         Casamento casamento);
// The same by a LIKE pattern ready made (a "%" or "_" in it a wildcard); an empty pattern lists
// every active row.
std::vector<LinhaClassificacao> PESQUISAR_CLASSIFICACOES_POR_PADRAO(const QString& consulta, const QString& padrao);

// The code of the active part-number kind of that name and party type (1 customer, 4 supplier).
std::optional<QString> BUSCAR_CODIGO_PARTN(const QString& partn, long long idtrs);
// The product of a customer part number ("PN CLIENTE": of the product type, of the kind when
// one is given) or of a supplier part number ("PN FORNECEDOR": any type, any kind); the lowest
// product key when several have it.
std::optional<QString> BUSCAR_PRODUTO_PARTNUMBER(const QString& consulta, const QString& partnumber, bool comercio,
                                                 const QString& cpartn);

// The chosen product as the product tab shows it.
struct DadosProduto {
    QString CODIGO, NOME_PRODUTO, PN_CLIENTE, NCM, FABRICANTE, MARCA, uCOM, uTRIB, QTD_ATUAL, SPE, SITUACAO;
};
// The active product of that key and type; nothing when there is none. Its first customer part
// number (lowest key) is shown; a product without a counter row has quantity "0".
std::optional<DadosProduto> BUSCAR_DADOS_PRODUTO(const QString& codProd, bool comercio);

struct LinhaPnCliente {
    QString cPNCLIENTE, PARTN, PN_CLIENTE, NOME_PNCLIENTE, CODIGO, NOME_PRODUTO;
    QStringList celulas() const { return {cPNCLIENTE, PARTN, PN_CLIENTE, NOME_PNCLIENTE, CODIGO, NOME_PRODUTO}; }
};
// The active customer part numbers of a product; none for an empty key.
std::vector<LinhaPnCliente> LISTAR_PNCLIENTE_PRODUTO(const QString& codProd);

}  // namespace dialogs
