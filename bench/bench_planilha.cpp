// The grid export's workbook: 10,000 rows of 12 text columns with the table's format (bold
// header, borders, fitted widths) and a title, written through the workbook of the platform
// layer, against libxlsxwriter writing the same cells with the same formats. Goal: at most 1.2.

#include "comum.h"

#include "platform/planilha.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int LINHAS = 10000;
constexpr int COLUNAS = 12;

// Column 0 holds the bare row number and the others a label: texto(3, 2) gives "CÉLULA 3-2", 10
// characters but 11 bytes in UTF-8, because É takes two.
QString texto(int l, int c)
{
    return c == 0 ? QString::number(l) : QStringLiteral("CÉLULA %1-%2").arg(l).arg(c);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::pedida(QStringLiteral("xlsx export of 10,000 rows / libxlsxwriter"))) return 0;
    QTemporaryDir pasta;
    // Set before either side runs, so temporary files placed by TMPDIR land in pasta, whose
    // destructor removes them.
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    // the same texts for both sides, made once
    std::vector<std::vector<QString>> textos(LINHAS, std::vector<QString>(COLUNAS));
    // libxlsxwriter takes UTF-8 char pointers; converting here keeps that cost out of the timed
    // floor.
    std::vector<std::vector<std::string>> utf8(LINHAS, std::vector<std::string>(COLUNAS));
    for (int l = 0; l < LINHAS; ++l)
        for (int c = 0; c < COLUNAS; ++c) {
            textos[l][c] = texto(l, c);
            utf8[l][c] = textos[l][c].toStdString();
        }

    const auto programa = [&] {
        plataforma::planilha::Planilha folha;
        for (int l = 0; l < LINHAS; ++l)
            for (int c = 0; c < COLUNAS; ++c) folha.escrever(3 + l, 1 + c, textos[l][c]);
        // Rows and columns count from 1 here: the table spans rows 3 to 10002 and columns 1 to 12,
        // with the title above it in row 1.
        folha.formatarTabela(3, 1, 2 + LINHAS, COLUNAS);
        folha.escrever(1, 2, QStringLiteral("TÍTULO"));
        folha.definirFonte(1, 2, QStringLiteral("Verdana"), true);
        // The saved workbook is deleted within the round, so repeated rounds do not pile up files.
        QFile::remove(folha.salvar());
    };
    const QByteArray caminhoPiso = (pasta.path() + "/piso.xlsx").toLocal8Bit();
    const auto piso = [&] {
        // The workbook owns the sheet and the formats made from it; workbook_close writes the file
        // and frees them all.
        lxw_workbook* pastaTrabalho = workbook_new(caminhoPiso.constData());
        lxw_worksheet* folha = workbook_add_worksheet(pastaTrabalho, nullptr);
        lxw_format* titulo = workbook_add_format(pastaTrabalho);
        format_set_font_name(titulo, "Verdana");
        format_set_bold(titulo);
        lxw_format* cabecalho = workbook_add_format(pastaTrabalho);
        format_set_bold(cabecalho);
        format_set_border(cabecalho, LXW_BORDER_THIN);
        lxw_format* borda = workbook_add_format(pastaTrabalho);
        format_set_border(borda, LXW_BORDER_THIN);
        for (int c = 0; c < COLUNAS; ++c) {
            size_t maior = 0;
            // Width is counted in QString characters, not UTF-8 bytes: column 5 is longest at
            // "CÉLULA 9999-5", 13 characters, so it is set to 15.
            for (int l = 0; l < LINHAS; ++l) maior = std::max(maior, static_cast<size_t>(textos[l][c].size()));
            worksheet_set_column(folha, c, c, static_cast<double>(maior) + 2, nullptr);
        }
        // libxlsxwriter counts from 0, so this is the cell the program addresses as (1, 2), and
        // table row l goes to 2 + l instead of 3 + l.
        worksheet_write_string(folha, 0, 1, "TÍTULO", titulo);
        for (int l = 0; l < LINHAS; ++l)
            for (int c = 0; c < COLUNAS; ++c)
                worksheet_write_string(folha, 2 + l, c, utf8[l][c].c_str(), l == 0 ? cabecalho : borda);
        workbook_close(pastaTrabalho);
    };
    const bench::Medida m = bench::medir(programa, piso, 15);
    const bool ok = bench::relatar(QStringLiteral("xlsx export of 10,000 rows / libxlsxwriter"), m, 1.2);
    return ok ? 0 : 1;
}
