// A 1,000-row report printed to PDF through the program's printer (no printer installed: the
// document becomes a PDF), against a bare QPdfWriter drawing the same texts at the same places
// with the same fonts and page breaks. Goal: at most 1.5. "--once program" (or "--once floor")
// draws that side once and times nothing, for a profiler (valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect='*umaVez*').

#include "comum.h"

#include "platform/impressao.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace plataforma;

namespace {

constexpr int LINHAS = 1000;

// One run of one side, under its own name so a profiler can count it alone.
__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

QString coluna(int l, int c)
{
    return QStringLiteral("%1-%2").arg(l, 6, 10, QLatin1Char('0')).arg(QStringLiteral("TEXTO DA COLUNA").left(6 + c));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::pedida(QStringLiteral("1,000-row report to PDF / bare QPdfWriter"))) return 0;
    QTemporaryDir pasta;
    // a real printer would get the pages: this benchmark runs where none is installed
    if (!bench::impressaoEmPdf(pasta.path(), QStringLiteral("1,000-row report to PDF"))) return 0;

    const auto programa = [] {
        impressao::Impressora& p = impressao::Printer();
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(9);
        for (int l = 0; l < LINHAS; ++l) {
            if (l > 0 && l % 50 == 0) p.NewPage();
            p.Print({impressao::Tab(1), coluna(l, 0), impressao::Tab(20), coluna(l, 1), impressao::Tab(40),
                     coluna(l, 2), impressao::Tab(60), coluna(l, 3)});
        }
        p.EndDoc();
    };
    const QString caminhoPiso = pasta.filePath(QStringLiteral("piso.pdf"));
    const auto piso = [&] {
        QPdfWriter pdf(caminhoPiso);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(1440);  // twips
        QPainter pintor(&pdf);
        QFont fonte(QStringLiteral("Liberation Mono"));
        fonte.setPointSizeF(9);
        pintor.setFont(fonte);
        const double coluna1 = 9 * 100;  // a tenth of the point size in hundreds of twips
        const double alturaLinha = 9 * 24;
        double y = 0;
        for (int l = 0; l < LINHAS; ++l) {
            if (l > 0 && l % 50 == 0) {
                pdf.newPage();
                y = 0;
            }
            y += alturaLinha;
            for (int c = 0; c < 4; ++c) pintor.drawText(QPointF(coluna1 * (c == 0 ? 0 : c * 20 - 1), y), coluna(l, c));
        }
        pintor.end();
        bench::deixarDeLado(caminhoPiso);
    };
    const QStringList argumentos = QCoreApplication::arguments();
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--once")); i >= 0 && i + 1 < argumentos.size()) {
        umaVez(argumentos[i + 1] == QLatin1String("floor") ? std::function<void()>(piso)
                                                           : std::function<void()>(programa));
        return 0;
    }
    // a twentieth of a second a side: fifteen rounds, so the median holds on a busy machine
    const bench::Medida m = bench::medir(programa, piso, 15);
    const bool ok = bench::relatar(QStringLiteral("1,000-row report to PDF / bare QPdfWriter"), m, 1.5);
    return ok ? 0 : 1;
}
