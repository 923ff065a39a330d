/*
 * Turns a grid into a plain in-memory sheet and writes that sheet to a workbook with libxlsxwriter
 * alone. folhaPiso() goes over the cells twice, first to settle the type, number format and width
 * of each visible column, then to store the cells already converted. escreverPiso() needs nothing
 * but that result, so preparing and writing can be timed apart. Row 0 of the grid is the heading
 * throughout. linhasDaExportacao() reads a finished workbook back and checks its rows against the
 * layout escreverPiso() uses.
 */
#include "piso_planilha.h"

#include "leitor_xlsx.h"

#include "platform/planilha.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <exception>

using namespace plataforma;

namespace bench {

FolhaPiso folhaPiso(const ui::ModeloGrade& g, const QString& titulo)
{
    FolhaPiso f;
    f.titulo = titulo.toStdString();
    // Slots 0 and 1 carry no number format: 0 is for the heading and 1 for ordinary cells. The
    // formats found below start at slot 2.
    f.formatosNumero = {QString(), QString()};
    std::vector<int> colunas;
    // Columns of zero width are left out. From here on k counts the kept columns, and colunas[k]
    // is the column in the grid.
    for (int c = 0; c < g.Cols(); ++c)
        if (g.ColWidth(c) != 0) colunas.push_back(c);
    const int linhas = g.Rows();
    std::vector<unsigned char> formatoDaColuna(colunas.size(), 1);
    std::vector<planilha::TipoCelula> tipoDaColuna(colunas.size(), planilha::TipoCelula::Texto);
    for (size_t k = 0; k < colunas.size(); ++k) {
        size_t maior = 0;
        // numeros and datas start true and one cell of another type clears them, so a column of
        // blanks would end with both true; preenchida rules that case out.
        bool preenchida = false, numeros = true, datas = true, agrupada = false;
        qsizetype casas = 0;
        for (int l = 0; l < linhas; ++l) {
            const QString t = g.TextMatrix(l, colunas[k]);
            maior = std::max(maior, static_cast<size_t>(t.size()));
            const QString a = t.trimmed();
            // The heading and blank cells count towards the width above but have no say in the
            // column's type.
            if (l == 0 || a.isEmpty()) continue;
            preenchida = true;
            const planilha::TipoCelula tipo = planilha::tipoDoTexto(a);
            numeros = numeros && tipo == planilha::TipoCelula::Numero;
            datas = datas && tipo == planilha::TipoCelula::Data;
            if (tipo == planilha::TipoCelula::Numero) {
                agrupada = agrupada || a.contains(QLatin1Char('.'));
                // Counts the digits after the decimal comma: "1.234,50" has 8 characters with the
                // comma at index 5, so 8 - 5 - 1 = 2. The column keeps the largest count, here
                // giving the format "#,##0.00".
                if (const qsizetype v = a.indexOf(QLatin1Char(',')); v >= 0) casas = std::max(casas, a.size() - v - 1);
            }
        }
        // Two characters of margin, held between 4 and 80: a longest text of 10 gives 12.
        f.larguras.push_back(std::clamp(static_cast<double>(maior) + 2, 4.0, 80.0));
        // A column that mixes types stays text, with the defaults set above.
        if (!preenchida || !(numeros || datas)) continue;
        tipoDaColuna[k] = datas ? planilha::TipoCelula::Data : planilha::TipoCelula::Numero;
        const QString formato = datas ? QStringLiteral("dd/mm/yyyy")
                                      : (agrupada ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                                            (casas > 0 ? QStringLiteral(".") + QString(casas, QLatin1Char('0')) : QString());
        // Columns with the same format share one slot. insert() may move the vector's storage, so
        // its returned iterator replaces the old one before the index is taken.
        auto it = std::find(f.formatosNumero.begin() + 2, f.formatosNumero.end(), formato);
        if (it == f.formatosNumero.end()) it = f.formatosNumero.insert(f.formatosNumero.end(), formato);
        formatoDaColuna[k] = static_cast<unsigned char>(it - f.formatosNumero.begin());
    }
    // Day 0 of the spreadsheet's date numbers, right for dates from 1 March 1900 on: 01/01/2000
    // becomes 36526.
    const QDate inicio(1899, 12, 30);
    f.linhas.reserve(static_cast<size_t>(linhas));
    for (int l = 0; l < linhas; ++l) {
        std::vector<CelulaPiso> cels;
        cels.reserve(colunas.size());
        for (size_t k = 0; k < colunas.size(); ++k) {
            QString t = g.TextMatrix(l, colunas[k]);
            // Only a cell that consists of the mark alone is replaced; a longer text holding the
            // same letter is left as it is.
            if (t == QStringLiteral("\u00FC")) t = QStringLiteral("Sim");
            if (t == QStringLiteral("\u00FD")) t = QStringLiteral("Cancelado");
            if (t.isEmpty()) {
                // A blank is stored rather than skipped so that the cell still gets its border.
                cels.push_back({CelulaPiso::Branco, static_cast<unsigned char>(l == 0 ? 0 : 1), 0, 0});
            } else if (l > 0 && tipoDaColuna[k] != planilha::TipoCelula::Texto && !t.trimmed().isEmpty()) {
                const QString a = t.trimmed();
                const double v = tipoDaColuna[k] == planilha::TipoCelula::Numero
                                     ? QString(a).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()
                                     : static_cast<double>(inicio.daysTo(QDate::fromString(a, QStringLiteral("dd/MM/yyyy"))));
                cels.push_back({CelulaPiso::Numero, formatoDaColuna[k], 0, v});
            } else {
                // The cell keeps an offset into the shared buffer, not a pointer, because the
                // buffer moves as it grows. The zero byte added after each text lets the writer
                // pass it on as a C string.
                cels.push_back({CelulaPiso::Texto, static_cast<unsigned char>(l == 0 ? 0 : 1), f.textos.size(), 0});
                f.textos += t.toStdString();
                f.textos.push_back('\0');
            }
        }
        f.linhas.push_back(std::move(cels));
    }
    return f;
}

void escreverPiso(const FolhaPiso& f, const QByteArray& caminho)
{
    constexpr size_t LINHAS_FOLHA = 1048576, PRIMEIRA = 2;  // the first sheet's rows from its row 3
    lxw_workbook_options opcoes{};
    // In this mode a row is flushed once a later one begins, so cells must be written in row
    // order, the title before the grid's rows.
    opcoes.constant_memory = LXW_TRUE;
    lxw_workbook* pasta = workbook_new_opt(caminho.constData(), &opcoes);
    lxw_format* titulo = workbook_add_format(pasta);
    format_set_font_name(titulo, "Verdana");
    format_set_bold(titulo);
    std::vector<lxw_format*> formatos;
    for (size_t i = 0; i < f.formatosNumero.size(); ++i) {
        lxw_format* x = workbook_add_format(pasta);
        format_set_border(x, LXW_BORDER_THIN);
        if (i == 0) format_set_bold(x);
        if (i >= 2) format_set_num_format(x, f.formatosNumero[i].toUtf8().constData());
        formatos.push_back(x);
    }
    const auto novaFolha = [&](const std::string& nome) {
        lxw_worksheet* folha = workbook_add_worksheet(pasta, nome.c_str());
        for (size_t c = 0; c < f.larguras.size(); ++c)
            worksheet_set_column(folha, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), f.larguras[c], nullptr);
        return folha;
    };
    const auto escreverLinha = [&](lxw_worksheet* folha, lxw_row_t linha, const std::vector<CelulaPiso>& cels) {
        for (size_t c = 0; c < cels.size(); ++c) {
            const CelulaPiso& x = cels[c];
            const auto coluna = static_cast<lxw_col_t>(c);
            if (x.tipo == CelulaPiso::Branco) worksheet_write_blank(folha, linha, coluna, formatos[x.formato]);
            else if (x.tipo == CelulaPiso::Numero) worksheet_write_number(folha, linha, coluna, x.numero, formatos[x.formato]);
            else worksheet_write_string(folha, linha, coluna, f.textos.data() + x.texto, formatos[x.formato]);
        }
    };
    lxw_worksheet* folha = novaFolha(f.titulo);
    worksheet_write_string(folha, 0, 1, f.titulo.c_str(), titulo);
    // The title and the empty row under it leave 1,048,574 places, the heading included.
    const size_t naPrimeira = std::min(f.linhas.size(), LINHAS_FOLHA - PRIMEIRA);
    for (size_t l = 0; l < naPrimeira; ++l) escreverLinha(folha, static_cast<lxw_row_t>(l + PRIMEIRA), f.linhas[l]);
    // the rest, each further sheet under the heading row
    const size_t porFolha = LINHAS_FOLHA - 1;
    // A grid of 1,048,575 rows leaves one over, and the second sheet then holds the heading and
    // that row. The inner loop advances l; this one only numbers the sheets.
    for (size_t l = naPrimeira, n = 2; l < f.linhas.size(); ++n) {
        // Excel allows 31 characters in a sheet name: 27 and a suffix such as " (2)" fill it
        // exactly.
        std::string nome = f.titulo.substr(0, 27);
        while (!nome.empty() && nome.back() == ' ') nome.pop_back();
        folha = novaFolha(nome + " (" + std::to_string(n) + ")");
        escreverLinha(folha, 0, f.linhas[0]);
        for (size_t r = 1; r <= porFolha && l < f.linhas.size(); ++r, ++l)
            escreverLinha(folha, static_cast<lxw_row_t>(r), f.linhas[l]);
    }
    // Assembles the file and frees the workbook with its sheets and formats, so none of those
    // pointers may be used afterwards.
    workbook_close(pasta);
}

// linhas counts the grid's rows with the heading once. An unreadable workbook is reported and
// answers false instead of passing the exception on.
bool linhasDaExportacao(const QString& caminho, long long linhas, const char* quem)
{
    constexpr long long LINHAS_FOLHA = 1048576;
    std::vector<suporte::LinhasFolhaXlsx> folhas;
    try {
        folhas = suporte::contarLinhasXlsx(caminho);
    } catch (const std::exception& e) {
        std::printf("%s: the workbook cannot be read back (%s)   MISSED\n", quem, e.what());
        return false;
    }
    using Trechos = std::vector<std::pair<long long, long long>>;
    long long daGrade = 0;
    QStringList contadas, erradas;
    for (size_t n = 0; n < folhas.size(); ++n) {
        const suporte::LinhasFolhaXlsx& f = folhas[n];
        contadas << QLocale(QLocale::English).toString(f.linhas);
        // the first sheet's title row, then its rows from row 3; a further sheet's from row 1
        const long long primeira = n == 0 ? 3 : 1;
        const Trechos& t = f.trechos;
        // The first sheet must open with a run of row 1 alone, which also shows that row 2 is
        // empty. Further sheets have no title.
        const bool titulo = n > 0 || (!t.empty() && t.front() == std::pair<long long, long long>(1, 1));
        const size_t k = n == 0 ? 1 : 0;
        // Exactly one run of data may follow, starting at the expected row. The size is tested
        // before t[k] is read.
        const bool seguidas = titulo && t.size() == k + 1 && t[k].first == primeira;
        const long long ultima = seguidas ? t[k].second : 0;
        if (!seguidas) erradas << QStringLiteral("sheet %1 holds rows missing between others").arg(n + 1);
        else if (n + 1 < folhas.size() && ultima != LINHAS_FOLHA)
            erradas << QStringLiteral("sheet %1 ends at row %2 with another after it").arg(n + 1).arg(ultima);
        // The repeated heading of a further sheet is taken off: rows 3 to 1,048,576 give
        // 1,048,574, rows 1 to 2 of a second sheet give 1, together 1,048,575.
        daGrade += seguidas ? ultima - primeira + 1 - (n > 0 ? 1 : 0) : 0;
    }
    if (daGrade != linhas)
        erradas << QStringLiteral("%1 of the grid's %2 rows in it").arg(daGrade).arg(linhas);
    std::printf("%s: %s rows of the grid in %zu sheets read back: %s rows%s\n", quem,
                qPrintable(QLocale(QLocale::English).toString(linhas)), folhas.size(),
                qPrintable(contadas.join(QStringLiteral(" + "))),
                erradas.isEmpty() ? "" : qPrintable(QStringLiteral("; ") + erradas.join(QStringLiteral("; ")) +
                                                    QStringLiteral("   MISSED")));
    std::fflush(stdout);
    return erradas.isEmpty();
}

}  // namespace bench
