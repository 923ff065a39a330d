/*
 * Shared helpers that lay out grids, turn database values into cell text, and read or change marks
 * in a column. Record fields pass through texto one by one, and the resulting strings are either
 * written at the grid's current row or returned as whole rows. Several helpers work from the
 * grid's current row or column, so the caller's cursor position decides where they write.
 */
#include "grades.h"
#include "grades_campos.h"

#include "conversoes.h"

#include "platform/texto.h"

#include <algorithm>
#include <utility>

namespace services::grade {

using plataforma::Valor;

// Without a value in colunas the grid keeps its column count. With ocultar it ends visible,
// whatever it was before the call.
void iniciarLayout(ModeloGrade& g, std::optional<int> colunas, bool ocultar)
{
    // the old rows first (freed beside the next long search's statement): clearing and cutting
    // what is left touches the caption row alone
    plataforma::ui::cortarLinhas(g, 1);
    if (ocultar) g.setVisible(false);
    g.Clear();
    if (ocultar) g.setVisible(true);
    if (colunas) g.setCols(*colunas);
    g.setRow(0);
    g.setCol(0);
}

// Starts at the current column and leaves the cursor on the last one laid. From column 0, three
// entries fill 0, 1 and 2, or 1, 2 and 3 when avancarAntes is true.
void disporColunas(ModeloGrade& g, std::span<const Coluna> colunas, bool avancarAntes)
{
    bool avancar = avancarAntes;
    for (const Coluna& c : colunas) {
        if (avancar) g.setCol(g.Col() + 1);
        avancar = true;
        g.setTextMatrix(0, g.Col(), QString::fromUtf8(c.titulo));
        g.setColWidth(g.Col(), c.largura);
        if (c.alinhamento != SEM_ALINHAMENTO) g.setColAlignment(g.Col(), c.alinhamento);
    }
}

namespace {

QString mascarado(const Valor& v, const char* mascara)
{
    return plataforma::texto::formatar(v.decimal(), QString::fromLatin1(mascara));
}

}  // namespace

QString texto(const Valor& v, Forma forma)
{
    // The null test comes first because it is the one place where SEM_GTIN differs from LIDO.
    if (v.ehNulo()) return forma == Forma::SEM_GTIN ? QStringLiteral("SEM GTIN") : QString();
    switch (forma) {
        case Forma::LIDO:
        case Forma::SEM_GTIN:
            return v.texto();
        case Forma::VALOR:
            return mascarado(v, "##,###,##0.00");
        case Forma::VALOR4:
            return mascarado(v, "##,###,##0.0000");
        case Forma::VALOR_PONTO:
            return CONVERTER_DECIMAL_PONTO(mascarado(v, "##,###,##0.00"));
        case Forma::VALOR4_PONTO:
            return CONVERTER_DECIMAL_PONTO(mascarado(v, "##,###,##0.0000"));
        case Forma::PAGAMENTO:
            return mascarado(v, "##,##0.00");
        case Forma::DATA: {
            const QDate d = v.data();
            // A value that gives no valid date is shown as its stored text instead of an empty
            // cell.
            return d.isValid() ? plataforma::texto::data(d) : v.texto();
        }
        case Forma::HORA: {
            const QTime h = v.hora();
            return h.isValid() ? plataforma::texto::hora(h) : v.texto();
        }
    }
    return v.texto();
}

namespace {

QStringList celulasDoRegistro(const plataforma::db::Recordset& rs, std::span<const Campo> campos)
{
    QStringList celulas;
    for (const Campo& c : campos) celulas << texto(rs.campo(QLatin1StringView(c.nome)), c.forma);
    return celulas;
}

}  // namespace

void escreverCampos(ModeloGrade& g, const plataforma::db::Recordset& rs, std::span<const Campo> campos, int primeira)
{
    escreverCelulas(g, celulasDoRegistro(rs, campos), primeira);
}

std::vector<QStringList> celulasDosCampos(plataforma::db::Recordset rs, std::span<const Campo> campos)
{
    std::vector<QStringList> linhas;
    // Reading begins at the row the recordset stands on, with no rewind, so rows already passed
    // are left out.
    for (; !rs.eof(); rs.moveNext()) linhas.push_back(celulasDoRegistro(rs, campos));
    return linhas;
}

void escreverCelulas(ModeloGrade& g, const QStringList& celulas, int primeira)
{
    int coluna = primeira;
    for (const QString& c : celulas) g.setTextMatrix(g.Row(), coluna++, c);
}

// Here primeira is a row, not a column: each text becomes a one-cell row from there down.
void escreverPrimeiraColuna(ModeloGrade& g, int primeira, const QStringList& textos)
{
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<std::size_t>(textos.size()));
    for (const QString& t : textos) linhas.push_back({t});
    g.escreverLinhas(primeira, std::move(linhas));
}

std::vector<int> linhasMarcadas(const ModeloGrade& g, int coluna, const QString& marca, int primeira)
{
    std::vector<int> marcadas;
    // A column outside the grid yields no rows, so marcarTodas then changes nothing and returns
    // false.
    if (coluna < 0 || coluna >= g.Cols()) return marcadas;
    for (int l = std::max(primeira, 0); l < g.Rows(); ++l)
        if (g.TextMatrix(l, coluna) == marca) marcadas.push_back(l);
    return marcadas;
}

bool alternarMarca(ModeloGrade& g, int linha, int coluna, const QString& marca)
{
    // Any text other than the mark counts as unmarked and is overwritten: with mark "X", both an
    // empty cell and "abc" become "X".
    const bool marcar = g.TextMatrix(linha, coluna) != marca;
    g.setTextMatrix(linha, coluna, marcar ? marca : QString());
    return marcar;
}

// Marking fills empty cells only and unmarking clears only cells equal to the mark, so other text
// survives. The result is true only when this call marked at least one row; if all were marked
// already, it is false.
bool marcarTodas(ModeloGrade& g, int coluna, const QString& marca, bool marcar, int primeira)
{
    const QString de = marcar ? QString() : marca;
    const QString para = marcar ? marca : QString();
    const std::vector<int> linhas = linhasMarcadas(g, coluna, de, primeira);
    for (const int l : linhas) g.setTextMatrix(l, coluna, para);
    return marcar && !linhas.empty();
}

// Returns the new state of the last row flipped, or no value when there was no row to flip.
std::optional<bool> inverterMarcas(ModeloGrade& g, int coluna, const QString& marca, int primeira)
{
    std::optional<bool> ultima;
    if (coluna < 0 || coluna >= g.Cols()) return ultima;
    for (int l = std::max(primeira, 0); l < g.Rows(); ++l) ultima = alternarMarca(g, l, coluna, marca);
    return ultima;
}

void copiarTextos(const ModeloGrade& origem, ModeloGrade& destino)
{
    // The size is set first so that the destination matches the source before the texts, caption
    // row included, are written from row 0.
    destino.setCols(origem.Cols());
    destino.setRows(origem.Rows());
    destino.escreverLinhas(0, textosDasLinhas(origem, 0));
}

std::vector<QStringList> textosDasLinhas(const ModeloGrade& g, int primeira)
{
    std::vector<QStringList> linhas;
    for (int l = std::max(primeira, 0); l < g.Rows(); ++l) {
        QStringList& linha = linhas.emplace_back();
        for (int c = 0; c < g.Cols(); ++c) linha << g.TextMatrix(l, c);
    }
    return linhas;
}

void prepararPrimeiraLinha(ModeloGrade& g)
{
    // Row 1 must exist before it can be made current; a cursor already below the caption stays
    // where it is.
    if (g.Rows() < 2) g.setRows(2);
    if (g.Row() < 1) g.setRow(1);
}

void acrescentarLinha(ModeloGrade& g)
{
    if (g.Rows() < 2) {
        g.setRows(2);
        g.setRow(1);
    } else {
        g.setRows(g.Rows() + 1);
        // The cursor moves one row down from where it was, so it lands on the added row only if it
        // stood on the last one.
        g.setRow(g.Row() + 1);
    }
}

QString ordemDoItem(const QString& coluna)
{
    // The number decides first, so "2" sorts before "10", and the text separates equal numbers
    // such as "1" and "01". The column name goes straight into the statement text, so it must come
    // from code. A DESC appended to the result would affect only the second key.
    return QStringLiteral("CAST(%1 AS DECIMAL(30,10)), %1").arg(coluna);
}

}  // namespace services::grade
