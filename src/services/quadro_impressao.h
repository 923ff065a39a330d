#pragma once
// The print frame of the pending-items lists: one engine that prints what a screen's result grid
// holds as one landscape document on the program's current printer, and the member data that
// tell one printed layout from another.
//
// The frame, in order: printer set-up (landscape, Arial 10; A4 and bold where the member says);
// the page header with the company name; the title block at 18 points bold (a rule of 129 stars,
// the report option's text at column 15, the rule again); the member's title lines at 14 points,
// each whole (at a smaller size, over further lines where not even the smallest holds it);
// the body font Arial 8 (bold stays on to the end); the date-filter line (left open); the status
// line where the member has one; the selection line with the count of listed items at column 175
// (or the member's own selection); the heading block between two "-.-" rules; the rows, one per
// grid row, with page breaks (footer, new page, heading block again) once the line count passes
// the member's limit; the closing footer; the end of the document.
//
// A printout reads only the screen (through a reader of its controls by name) and the grid; it
// writes nothing. Cells are read by the grid's headings, so a grid of another layout prints its
// missing columns empty. Page, row and item counters are wide numbers: a long list never
// overflows them. The numbers of a row print whole, the widest of the list too: where the item
// counter's last number or the longest order number does not fit before the next column, the
// columns after it move right, up to the first text the layout cuts (a name), which starts further
// right and is cut shorter.

#include "platform/grade.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace services {

// The text of a control of the printing screen by its name ("CMBOPCAO", "LBLRAZAOSOCIAL",
// "MSKDTDOCFISCAL" …), or of a value of the screen the printouts read: "CHAVE_RELATORIO" (the
// report key), "CHAVE_AGRUPAMENTO" (the grouping key of the summed list). "" for a name the
// screen does not have.
using LeitorTela = std::function<QString(const QString& nome)>;

// One column of a printed table: the heading at its column (on the first page, and after a page
// break) and the cell printed at its column: the item counter, or the grid's cell under the
// heading `grade` ("OS", "DESCRICAO PRODUTO" …; alternatives separated by "|": the first heading
// the grid has), cut to its first `corte` characters (0: whole), or as a service-order number
// with six digits at least. A text a column cuts (to its characters, at the next column or at the
// page's edge) ends in the cut's mark (services::MARCA_CORTE).
struct ColunaQuadro {
    const char* titulo;  // the printed heading (UTF-8)
    int tab;             // the heading's column on the first page
    const char* grade;   // the grid heading read; nullptr: the item counter
    int corte = 0;
    bool mascaraOS = false;   // "000000"
    int tabCelula = -1;       // the cell's column (-1: the heading's)
    int tabContinuacao = -1;  // the heading's column after a page break (-1: the first page's)
    // The cell's font size (0: the rows'); its column counts that font's widths, and the rows'
    // size stands again for the next cell.
    double tamanho = 0;
    // The cell is cut at the page's right edge (the last column of a layout whose values may run
    // past it).
    bool ateBorda = false;
    // The heading after a page break, when another (nullptr: the first page's).
    const char* tituloContinuacao = nullptr;
    // A second grid heading whose cell follows the first one's after "-" ("NF SAIDA" "-" "DT NFS").
    const char* juntar = nullptr;
    // A heading with no cell under it.
    bool soTitulo = false;
    // The code the cell starts with, whole: its text up to the first "-" (a status shown as
    // "384-AGUARDA POSICAO FORNECEDOR" prints 384).
    bool codigo = false;
};

// The columns and the footer's document code of one layout; the last page's footer may carry
// another code (empty: the same).
struct LeiauteQuadro {
    QString documento;
    std::vector<ColunaQuadro> colunas;
    QString documentoFinal = {};
    // The layout's own line count before the first row and limit (nothing: the member's), and
    // the grid heading whose empty cell keeps a row from print (nullptr: the member's).
    std::optional<long long> inicio = {}, limite = {};
    const char* pular = nullptr;
    // What comes between the frame's rule and the first heading row: nothing, the rule drawn
    // again on its still open line (one printed rule), or the rule's line ended and a second rule.
    enum class AntesCabecalho { Nada, Regra, LinhaERegra };
    AntesCabecalho antes = AntesCabecalho::Nada;
};

// A title line: its text, or nothing when it is not printed; the font size set before it, printed
// or not (0: the title lines' 14 points).
struct LinhaTituloQuadro {
    std::optional<QString> (*texto)(const LeitorTela&);
    double tamanho = 0;
};

struct MembroQuadro {
    QString nome;          // the printout's name
    QString erro;          // error code of its error trap
    QString nomeGuardado;  // the name its error trap stores (not always its own)
    QString documento;     // the footer's document code
    std::vector<ColunaQuadro> colunas;
    // The layout chosen once, after the selection line, by what the screen shows (it replaces
    // `documento` and `colunas`); nothing: the document ends after the first rule of the heading
    // block, with no headings, rows or footer.
    std::function<std::optional<LeiauteQuadro>(const LeitorTela&)> leiaute;
    // The layout chosen right after the date-filter line instead: nothing ends the document
    // there, before the selection line.
    bool leiauteAposFiltro = false;

    // printer set-up
    bool a4 = false;                  // paper A4
    bool negritoNoCabecalho = false;  // bold from the set-up on: the page header prints bold
    // The fixed title in place of the report option's, printed from the left margin, and an
    // empty line after the title block.
    QString tituloFixo;
    // The control whose text the title block shows at column 15 (the report option's by default),
    // or the title a function of the screen gives.
    const char* controleTitulo = "CMBOPCAO";
    std::function<QString(const LeitorTela&)> titulo;
    // title lines at 14 points, in order
    std::vector<LinhaTituloQuadro> linhasTitulo;

    bool filtro = true;     // the date-filter line
    bool linhaSps = false;  // "SPS .:" and the status chosen, when a status filter is set
    enum class Selecao {
        Quadro,       // the process, "    Relatorio .: ", variant, key, order; count at column 175
        QuadroTotal,  // the same with " -> " and the screen's total text (totalSintetico) after the order
        Contagem,     // 290 blanks and the count of listed items, nothing else
        Sintetica,    // the summed list's selection line and its count line
        Consulta,     // the process, "    Consulta .:", key, order; count at column 175
        Itens,        // the count of listed items at column 175, nothing else
        QuadroQtde,   // as Quadro, six blanks and the screen's total text after the order
    };
    Selecao selecao = Selecao::Quadro;
    bool linhaVaziaAposSelecao = false;  // an empty line between the selection line and the rule
    double tamanhoCorpo = 8;             // the font size from the date-filter line on
    double tamanhoGrade = 0;             // the size of the heading blocks, rows and footers (0: the body's)
    // The screen's text of the summed list's total (the count line of Selecao::Sintetica).
    const char* totalSintetico = "LBLQTDE_REG";

    const char* pular = "OS";  // the grid heading whose empty cell keeps a row from print
    long long inicio = 15;     // the line count before the first row
    long long limite = 53;     // the line count past which a page breaks
};

// The frame's title lines.
namespace linhas_titulo {
// "RAZAO SOCIAL .:" and the chosen party's name, always.
std::optional<QString> RAZAO(const LeitorTela& tela);
// "PRODUTO .:", the product's code, "-" and its name, always.
std::optional<QString> PRODUTO(const LeitorTela& tela);
// "PRODUTO .:" as above, only when a product name is shown.
std::optional<QString> PRODUTO_ESCOLHIDO(const LeitorTela& tela);
// "RAZAO SOCIAL .:" as above, only when a party name is shown.
std::optional<QString> RAZAO_ESCOLHIDA(const LeitorTela& tela);
// "PN CLIENTE .:" and the customer part number typed, only when one is.
std::optional<QString> PN_CLIENTE(const LeitorTela& tela);
// "NOTA FISCAL .:" and the own document typed, "-" and its date when one is typed; always.
std::optional<QString> NOTA(const LeitorTela& tela);
// The same, only when a document number is typed.
std::optional<QString> NOTA_DIGITADA(const LeitorTela& tela);
// "ORDEM DE COMPRA .:", the order typed and its validity line, only when an order is typed.
std::optional<QString> ORDEM_COMPRA(const LeitorTela& tela);
}  // namespace linhas_titulo

// The builders the printouts' column tables are written with.
namespace colunas_quadro {
// A column: its heading, the heading's column, the grid heading read and where the cell is cut.
inline ColunaQuadro C(const char* titulo, int tab, const char* grade, int corte = 0)
{
    return {titulo, tab, grade, corte};
}
// The item counter.
inline ColunaQuadro ITEM()
{
    return {"Item", 0, nullptr};
}
// The cell at another column than its heading.
inline ColunaQuadro celulaEm(ColunaQuadro c, int tab)
{
    c.tabCelula = tab;
    return c;
}
// The code the cell starts with (its text before the first "-"), whole.
inline ColunaQuadro codigoDe(ColunaQuadro c)
{
    c.codigo = true;
    return c;
}
// The heading at another column after a page break.
inline ColunaQuadro continuaEm(ColunaQuadro c, int tab)
{
    c.tabContinuacao = tab;
    return c;
}
// A member by its name, trap code, stored name and footer code, with its title lines and columns.
inline MembroQuadro membro(const char* nome, const char* erro, const char* guardado, const char* documento,
                           std::vector<LinhaTituloQuadro> titulos, std::vector<ColunaQuadro> colunas)
{
    MembroQuadro m;
    m.nome = QString::fromLatin1(nome);
    m.erro = QString::fromLatin1(erro);
    m.nomeGuardado = QString::fromLatin1(guardado);
    m.documento = QString::fromLatin1(documento);
    m.linhasTitulo = std::move(titulos);
    m.colunas = std::move(colunas);
    return m;
}
// The order number at `tab`, masked "000000", from the grid's "OS".
inline ColunaQuadro NR_OS(int tab)
{
    return {"OS", tab, "OS", 0, true};
}
}  // namespace colunas_quadro

// Printouts by their names, as an area keeps its catalogue.
using CatalogoQuadros = std::map<QString, MembroQuadro>;
// The catalogue's names, in name order.
inline QStringList NOMES_DO_CATALOGO(const CatalogoQuadros& catalogo)
{
    QStringList r;
    for (const auto& [nome, membro] : catalogo) r << nome;
    return r;
}
// The member of a name; nullptr when the catalogue has none.
inline const MembroQuadro* MEMBRO_DO_CATALOGO(const CatalogoQuadros& catalogo, const QString& nome)
{
    const auto i = catalogo.find(nome);
    return i == catalogo.end() ? nullptr : &i->second;
}

// Prints one document of the member from the screen and its grid, and ends it (an error on the
// way ends what was printed and goes on to the caller's trap). A long list shows its progress by
// the grid's rows (progresso.h); the user's Cancelar drops the document, nothing printed.
void IMPRIMIR_QUADRO(const MembroQuadro& membro, const LeitorTela& tela, const plataforma::ui::ModeloGrade& grade);

}  // namespace services
