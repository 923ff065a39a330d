// The whole list as the user takes it away: the pending report's item-by-item search of every
// pending item (PENDENCIA FISCAL ENTRADA, analytic, in order of the service order) read into the
// screen's grid as the search reads it, then
//  - exported (services::EXPORTAR_GRADE_EXCEL, the screen's "Exportar") against bare libxlsxwriter
//    writing the same cells in the same formats and widths, from cells already made UTF-8 texts
//    and numbers off its clock; both in the writer's constant-memory mode (a list of a million rows
//    held whole in the writer takes gigabytes) and each ending with the file closed (goal 1.2);
//  - printed (services::IMPRIMIR_QUADRO of the screen's listed report, "Imprimir", no printer
//    installed: a PDF) against a bare QPdfWriter printing the same rows from the rows themselves
//    (goal 1.2): the same pages, each page's headings, rules and footer drawn as the program drew
//    them, and each row read from the grid, each cell's text measured in its font and cut to its
//    column's room (whole when it fits, else the longest start that fits, found by halving) and
//    drawn at a point, the font set only where it changes; the columns' places, rooms and grid
//    columns are read once off the program's first page, and the floor's row runs are checked to
//    be the program's (the visible page the same); and against a plain Qt program printing the
//    same rows on the same pages in the same fonts, each cell cut by Qt's own elision
//    (QFontMetrics::elidedText at its column's width) and drawn at a point (goal 1.2), timed in
//    the same rounds;
//  - the window answering meanwhile, the progress bar up over it: a timer of 5 ms watches the event
//    loop, and the longest time between two of its turns during the export, and during the
//    printout, is held against a tenth of a second (goal 1);
//  - Cancelar on the bar, pressed at a fifth, at half and at four fifths of the work (the export's
//    last part is the compression of its close): the longest time from the press until the work
//    has stopped, against a second (goal 1), each stop leaving nothing in the temporary folder (no
//    file there claims to be a whole workbook or PDF; one left fails the run).
// The sides take turns at going first. The list is that of the volume shape scripts/bench.sh loads
// first (100,000 items): the work of both sides goes row by row, so a list ten times as long takes
// ten times as long on both (900,608 rows of the 1,000,000 items: see docs/decisions.md), and the
// stalls and the stops do not grow with it. "--only TEXT" keeps the measures whose name holds TEXT
// ("--names TEXT" answers whether one does); "--once program" (or "--once floor") exports and
// prints once on that side and times nothing, for a profiler ("--once qt": the plain Qt floor's
// printout).

#include "gravador.h"
#include "lado_a_lado.h"
#include "tela_pendencia.h"
#include "piso_planilha.h"

#include "receiving/TelaProtocolo.h"
#include "receiving/impressos_derec.h"
#include "receiving/relatorios_derec.h"

#include "services/exportacao.h"
#include "services/quadro_impressao.h"

#include "core/sessao.h"

#include "platform/controle_grade.h"
#include "platform/grade.h"
#include "platform/impressao.h"
#include "platform/planilha.h"
#include "platform/progresso.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace plataforma;

namespace {

constexpr double META_PLANILHA = 1.2;
constexpr double META_IMPRESSO = 1.2;
constexpr double PARADA_MAXIMA = 0.1;     // seconds the window may stand still
constexpr double CANCELAR_MAXIMO = 1.0;   // seconds from Cancelar to the work stopped
constexpr int RESOLUCAO = 1200;           // the printer's high resolution, in dots per inch
constexpr int RODADAS = 3;

__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

// ---------------------------------------------------------------------------------------------
// The floor of the printout: the runs the program drew, page by page, drawn again bare

class SemImpressoras : public impressao::ImpressorasDoSistema {
public:
    QStringList instaladas() const override { return {}; }
    QString padrao() const override { return {}; }
};

using bench::FolhaPiso;
using bench::Gravador;
using bench::Pagina;
using bench::familia;

// The floor of the printout from the rows themselves: each page's runs that are no row's (the
// headings, the rules, the footer) drawn as the program drew them, and each row drawn from the
// grid's row: its cells' texts (the item's number, an order number of six digits at least), each
// measured and cut to its column's room (the longest start that fits, as the program's columns
// cut), drawn at a point. The columns (where each stands, its grid column, its font and room)
// are the layout's, read once off the program's first page; the rows' places off each page.
struct ColunaPiso {
    enum Tipo { Item, Ordem, Texto } tipo = Texto;
    int grade = -1;  // the grid's column
    double x = 0;    // twips
    double sala = -1;  // twips up to the next column (-1: the last, uncut)
    impressao::Fonte fonte;
};
struct LinhaPiso {
    int linha;    // the grid's row
    long long item;
    double base;  // twips
};
struct PaginaPiso {
    std::vector<impressao::Trecho> fixos;  // the runs that are no row's
    std::vector<LinhaPiso> linhas;
};

// The numbers a row's first run may be: the item's.
bool ehItem(const impressao::Trecho& t, long long item)
{
    return t.texto.trimmed() == QString::number(item);
}

// ---------------------------------------------------------------------------------------------
// The press of Cancelar

// Presses Cancelar on the progress bar once `segundos` of the work have passed (a user's click:
// the bar's cancel, at a turn of the event loop); `pressionado` is started then. The press is
// dropped with the timer answered, where the work ends before it.
std::unique_ptr<QTimer> cancelarEm(double segundos, QElapsedTimer& pressionado)
{
    auto relogio = std::make_unique<QTimer>();
    relogio->setSingleShot(true);
    QObject::connect(relogio.get(), &QTimer::timeout, [&pressionado] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* barra = qobject_cast<QProgressDialog*>(w); barra && barra->isVisible()) {
                // the user's click on the bar's button (its cancel() slot alone tells the work nothing)
                if (auto* botao = barra->findChild<QPushButton*>()) {
                    pressionado.start();
                    botao->click();
                    return;
                }
            }
        std::fprintf(stderr, "no progress bar to cancel\n");
    });
    relogio->start(static_cast<int>(segundos * 1000));
    return relogio;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    const auto argumento = [&](const char* opcao) {
        const qsizetype i = argumentos.indexOf(QLatin1String(opcao));
        return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
    };
    const QString PLANILHA = QStringLiteral("whole list export to .xlsx / bare libxlsxwriter of the same cells");
    const QString IMPRESSO =
        QStringLiteral("whole list printout to PDF / bare QPdfWriter printing the same rows from the rows");
    const QString IMPRESSO_QT = QStringLiteral(
        "whole list printout to PDF / plain Qt: each cell elidedText at its column's width, drawText at a point");
    const QString JANELA_PLANILHA =
        QStringLiteral("window answers during the export of the whole list: longest stall / 0.1 s");
    const QString JANELA_IMPRESSO =
        QStringLiteral("window answers during the printout of the whole list: longest stall / 0.1 s");
    const QString CANCELAR_PLANILHA =
        QStringLiteral("Cancelar stops the export of the whole list, leaving no file: to the work gone / 1 s");
    const QString CANCELAR_IMPRESSO =
        QStringLiteral("Cancelar stops the printout of the whole list, leaving no file: to the work gone / 1 s");
    const QStringList nomes{PLANILHA,        IMPRESSO,          IMPRESSO_QT,      JANELA_PLANILHA,
                            JANELA_IMPRESSO, CANCELAR_PLANILHA, CANCELAR_IMPRESSO};
    if (argumentos.contains(QStringLiteral("--names"))) {
        const QString pedido = argumento("--names");
        return std::any_of(nomes.begin(), nomes.end(), [&](const QString& n) { return n.contains(pedido); }) ? 0 : 1;
    }
    if (std::none_of(nomes.begin(), nomes.end(), [](const QString& n) { return bench::pedida(n); })) return 0;
    const QString umaVezLado = argumento("--once");

    const db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir instalacao;
    bench::prepararInstalacao(p, instalacao.path());
    QTemporaryDir pasta;
    if (!bench::impressaoEmPdf(pasta.path(), QStringLiteral("whole list printout to PDF"))) return 0;
    core::Sessao sessao;
    sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    core::DEFINIR_SESSAO(sessao);
    QDir temporaria(pasta.path());
    const auto sobras = [&] { return temporaria.entryList(QDir::Files | QDir::NoDotAndDotDot); };

    // the list in the screen's grid, as its search leaves it
    ui::Form janela(QStringLiteral("BENCH_LISTA"));
    janela.resize(1200, 700);
    auto* grade = new ui::Grade(&janela);
    grade->setGeometry(0, 0, 1200, 700);
    janela.show();
    receiving::FiltroPendencia filtro;
    filtro.cREL = QStringLiteral("46");
    filtro.ordem = QStringLiteral("TEMPO");
    receiving::TelaProtocolo::ajustarColunas(*grade, receiving::COLUNAS_ANALITICAS(false));
    long long contador = 0;
    receiving::LER_PENDENCIAS_ANALITICAS(filtro, QDate(2026, 12, 17), receiving::ListaPendencias::Relatorios,
                                         [&](std::vector<ui::LinhaGrade>&& linhas) {
                                             receiving::TelaProtocolo::acrescentarLinhas(*grade, std::move(linhas),
                                                                                         contador);
                                         });
    QCoreApplication::processEvents();
    std::printf("the whole list: %lld rows in %d columns\n", contador, grade->Cols());

    // the screen's listed report and what the printout reads of the screen
    const services::MembroQuadro* membro = receiving::IMPRESSO_DEREC(receiving::RELATORIO_IMPRESSO(
        QStringLiteral("7804"), true, QStringLiteral("46"), QString::fromUtf8("PADRÃO"), QStringLiteral("GERAL")));
    if (!membro) {
        std::fprintf(stderr, "no listed report for the pending list\n");
        return 2;
    }
    const QString itens = QStringLiteral("Foram selecionados >> %1 Items").arg(contador);
    const services::LeitorTela tela = bench::telaPendenciaFiscal(itens);
    SemImpressoras semImpressoras;
    impressao::definirProvedor(&semImpressoras);

    const auto exportar = [&] { services::EXPORTAR_GRADE_EXCEL(*grade, QStringLiteral("RELATORIO DEREC"), QString()); };
    const auto imprimir = [&] { services::IMPRIMIR_QUADRO(*membro, tela, *grade); };

    // the floors' own work, made once
    // (made only where a floor is timed: the window's watch and Cancelar time the program alone)
    const bool soPrograma = umaVezLado == QLatin1String("program") ||
                            !(bench::pedida(PLANILHA) || bench::pedida(IMPRESSO) || bench::pedida(IMPRESSO_QT));
    const FolhaPiso celulas = soPrograma ? FolhaPiso() : bench::folhaPiso(*grade, QStringLiteral("RELATORIO DEREC"));
    Gravador gravador;
    impressao::definirProvedor(&gravador);
    if (!soPrograma) imprimir();
    impressao::definirProvedor(&semImpressoras);
    const std::vector<Pagina> paginas = std::move(gravador.paginas);
    const impressao::Formato formato = gravador.formato;
    size_t trechos = 0;
    for (const Pagina& pg : paginas) trechos += pg.trechos.size();
    std::printf("the printout: %zu pages, %zu runs\n", paginas.size(), trechos);
    const QByteArray caminhoPiso = QFile::encodeName(pasta.filePath(QStringLiteral("piso.xlsx")));
    const auto exportarPiso = [&] {
        bench::escreverPiso(celulas, caminhoPiso);
        bench::deixarDeLado(QFile::decodeName(caminhoPiso));
    };
    // the floor's layout and pages, read once off the program's printout (the rows' texts are not
    // kept: the floor reads them from the grid)
    std::vector<ColunaPiso> colunasPiso;
    std::vector<PaginaPiso> paginasPiso;
    QString antesItem, depoisItem;  // how a row's number is printed around its digits
    {
        const int pular = grade->ColunaDoTitulo(QStringLiteral("OS"));
        const auto proxima = [&](int r) {
            while (r < grade->Rows() && pular >= 0 && grade->TextMatrix(r, pular).isEmpty()) ++r;
            return r;
        };
        int esperada = proxima(1);
        std::map<double, ColunaPiso> vistas;  // by the column's place
        int amostras = 0;
        for (const Pagina& pg : paginas) {
            PaginaPiso pp;
            for (size_t i = 0; i < pg.trechos.size();) {
                size_t fim = i;
                while (fim < pg.trechos.size() && pg.trechos[fim].linha == pg.trechos[i].linha) ++fim;
                if (esperada < grade->Rows() && ehItem(pg.trechos[i], esperada)) {
                    pp.linhas.push_back({esperada, esperada, pg.trechos[i].base});
                    if (amostras++ < 400)
                        for (size_t j = i; j < fim; ++j) {
                            const impressao::Trecho& t = pg.trechos[j];
                            auto [it, nova] = vistas.try_emplace(t.x);
                            ColunaPiso& c = it->second;
                            if (nova) {
                                c.x = t.x;
                                c.fonte = t.fonte;
                                if (j == i) {
                                    c.tipo = ColunaPiso::Item;
                                    const qsizetype d = t.texto.indexOf(QString::number(esperada));
                                    antesItem = t.texto.left(d);
                                    depoisItem = t.texto.mid(d + QString::number(esperada).size());
                                    continue;
                                }
                                c.grade = -2;  // not known yet
                            }
                            if (c.tipo == ColunaPiso::Item || c.grade >= 0) continue;
                            // the grid's column whose cell the run shows, whole, cut, or as an order number
                            const QString visto = t.texto;
                            for (int g = 0; g < grade->Cols() && c.grade < 0; ++g) {
                                const QString celula = grade->TextMatrix(esperada, g);
                                if (celula.isEmpty()) continue;
                                if (celula.size() < 6 && visto == QString(6 - celula.size(), QLatin1Char('0')) + celula &&
                                    celula.toLongLong() > 0) {
                                    c.tipo = ColunaPiso::Ordem;
                                    c.grade = g;
                                } else if (visto == celula || (visto.size() >= 3 && celula.startsWith(visto))) {
                                    c.tipo = visto.size() >= 6 && celula.size() <= 6 && celula == visto &&
                                                     visto.startsWith(QLatin1Char('0'))
                                                 ? ColunaPiso::Ordem
                                                 : ColunaPiso::Texto;
                                    c.grade = g;
                                }
                            }
                        }
                    esperada = proxima(esperada + 1);
                } else {
                    pp.fixos.insert(pp.fixos.end(), pg.trechos.begin() + static_cast<std::ptrdiff_t>(i),
                                    pg.trechos.begin() + static_cast<std::ptrdiff_t>(fim));
                }
                i = fim;
            }
            paginasPiso.push_back(std::move(pp));
        }
        for (auto& [x, c] : vistas) colunasPiso.push_back(c);
        // each column's room: up to the next one
        for (size_t c = 0; c + 1 < colunasPiso.size(); ++c) colunasPiso[c].sala = colunasPiso[c + 1].x - colunasPiso[c].x;
        std::erase_if(colunasPiso, [](const ColunaPiso& c) { return c.tipo != ColunaPiso::Item && c.grade < 0; });
    }
    // the floor's row texts, each cell cut to its column's room as the program's columns cut: whole
    // when it and what shows of it (without its trailing blanks) fit with half a blank to spare,
    // else the longest start that fits with a blank to spare; measured in the floor's fonts
    // a row's cell as the floors print it before any cut: the item's number as the program prints
    // it, an order number of six digits at least, any other cell as the grid holds it
    const auto celulaPiso = [&](const ColunaPiso& c, int linha) {
        QString t = c.tipo == ColunaPiso::Item ? antesItem + QString::number(linha) + depoisItem
                                               : grade->TextMatrix(linha, c.grade);
        if (c.tipo == ColunaPiso::Ordem && t.size() < 6) t = QString(6 - t.size(), QLatin1Char('0')) + t;
        return t;
    };
    const auto textoPiso = [&](const ColunaPiso& c, const QString& t, const QFontMetricsF& fm, double k, double branco) {
        if (c.sala < 0 || t.isEmpty()) return t;
        QString visivel = t;
        while (!visivel.isEmpty() && visivel.back().isSpace()) visivel.chop(1);
        const double sala = c.sala * k;
        const double largura = fm.horizontalAdvance(t);
        if (largura <= sala && (visivel.size() == t.size() ? largura : fm.horizontalAdvance(visivel)) <= sala - branco / 2)
            return t;
        // cut: the longest start that fits with the cut's mark after it, as the program marks a cut
        const QString marca = QStringLiteral("\u2026");
        if (fm.horizontalAdvance(marca) > sala - branco) return QString();
        const auto marcado = [&](qsizetype n) {
            QString inicio = visivel.left(n);
            while (!inicio.isEmpty() && inicio.back().isSpace()) inicio.chop(1);
            return inicio + marca;
        };
        qsizetype cabe = 0, naoCabe = visivel.size();
        while (naoCabe - cabe > 1) {
            const qsizetype meio = (cabe + naoCabe) / 2;
            if (fm.horizontalAdvance(marcado(meio)) <= sala - branco) cabe = meio;
            else naoCabe = meio;
        }
        return marcado(cabe);
    };
    // A floor's pages, drawn bare on a PDF of the program's paper: each page's runs that are no
    // row's as the program drew them, then each row's cells at their places, each cell's text as
    // `cortar` cuts it (the cell's column, its whole text, and the font's measures made by `medir`
    // from the font and the PDF whenever the font changes), drawn at a point; the file set aside.
    const auto desenharPiso = [&](const QString& arquivo, auto medir, auto cortar) {
        QPdfWriter pdf(arquivo);
        pdf.setPageSize(QPageSize(formato.papel ? QPageSize::id(formato.papel) : QPageSize::A4));
        pdf.setPageOrientation(formato.orientacao == impressao::PAISAGEM ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
        pdf.setResolution(RESOLUCAO);
        QPainter pintor(&pdf);
        const double k = RESOLUCAO / 1440.0;  // pixels per twip
        impressao::Fonte atual;
        std::optional<decltype(medir(QFont(), pdf))> medidas;
        const auto fonte = [&](const impressao::Fonte& f) {
            if (medidas && f == atual) return;
            QFont q(familia(f.nome));
            q.setPointSizeF(f.tamanho);
            q.setBold(f.negrito);
            pintor.setFont(q);
            medidas.emplace(medir(q, pdf));
            atual = f;
        };
        for (size_t i = 0; i < paginasPiso.size(); ++i) {
            if (i > 0) pdf.newPage();
            for (const impressao::Trecho& t : paginasPiso[i].fixos) {
                fonte(t.fonte);
                pintor.drawText(QPointF(t.x * k, t.base * k), t.texto);
            }
            for (const LinhaPiso& l : paginasPiso[i].linhas)
                for (const ColunaPiso& c : colunasPiso) {
                    fonte(c.fonte);
                    const QString t = cortar(c, celulaPiso(c, l.linha), *medidas, k);
                    if (!t.isEmpty()) pintor.drawText(QPointF(c.x * k, l.base * k), t);
                }
        }
        pintor.end();
        bench::deixarDeLado(arquivo);
    };
    // the floor that cuts as the program's columns cut (measured, found by halving)
    const QString pdfPiso = pasta.filePath(QStringLiteral("piso.pdf"));
    long long iguais = 0, comparados = 0;  // the floor's row runs against the program's (first run only)
    struct MedidasF {
        QFontMetricsF m;
        double branco;
    };
    const auto imprimirPiso = [&] {
        desenharPiso(
            pdfPiso,
            [](const QFont& q, QPdfWriter& pdf) {
                const QFontMetricsF m(q, &pdf);
                return MedidasF{m, m.horizontalAdvance(QLatin1Char(' '))};
            },
            [&](const ColunaPiso& c, const QString& t, const MedidasF& f, double k) {
                return textoPiso(c, t, f.m, k, f.branco);
            });
    };
    // the plain floor: each cell's text cut by Qt's own elision (QFontMetrics::elidedText at its
    // column's width, a blank short of the next column); the last column whole
    struct Medidas {
        QFontMetrics m;
        int branco;
    };
    const auto imprimirQt = [&] {
        desenharPiso(
            pasta.filePath(QStringLiteral("piso-qt.pdf")),
            [](const QFont& q, QPdfWriter& pdf) {
                const QFontMetrics m(q, &pdf);
                return Medidas{m, m.horizontalAdvance(QLatin1Char(' '))};
            },
            [](const ColunaPiso& c, const QString& t, const Medidas& f, double k) {
                return c.sala < 0 ? t : f.m.elidedText(t, Qt::ElideRight, static_cast<int>(c.sala * k) - f.branco);
            });
    };
    // the floor draws the program's rows: each row run's text against the floor's for the same
    // row and column
    if (!soPrograma) {
        QPdfWriter pdf(pdfPiso);
        pdf.setResolution(RESOLUCAO);
        const double k = RESOLUCAO / 1440.0;
        std::map<double, const ColunaPiso*> porLugar;
        for (const ColunaPiso& c : colunasPiso) porLugar[c.x] = &c;
        size_t p = 0;
        for (const Pagina& pg : paginas) {
            const PaginaPiso& pp = paginasPiso[p++];
            size_t l = 0;
            for (const impressao::Trecho& t : pg.trechos) {
                while (l < pp.linhas.size() && pp.linhas[l].base < t.base) ++l;
                if (l >= pp.linhas.size() || pp.linhas[l].base != t.base) continue;
                const auto c = porLugar.find(t.x);
                if (c == porLugar.end()) continue;
                QFont q(familia(c->second->fonte.nome));
                q.setPointSizeF(c->second->fonte.tamanho);
                q.setBold(c->second->fonte.negrito);
                static std::optional<QFontMetricsF> fm;
                static impressao::Fonte deFm;
                if (!fm || !(deFm == c->second->fonte)) {
                    fm.emplace(q, &pdf);
                    deFm = c->second->fonte;
                }
                ++comparados;
                if (textoPiso(*c->second, celulaPiso(*c->second, pp.linhas[l].linha), *fm, k,
                              fm->horizontalAdvance(QLatin1Char(' '))) == t.texto)
                    ++iguais;
            }
        }
        QFile::remove(pdfPiso);
        long long linhasPiso = 0;
        for (const PaginaPiso& pp : paginasPiso) linhasPiso += static_cast<long long>(pp.linhas.size());
        std::printf("the printout's floor: %zu pages, %lld rows of %zu columns from the grid; its row runs are the "
                    "program's in %lld of %lld\n",
                    paginasPiso.size(), linhasPiso, colunasPiso.size(), iguais, comparados);
    }
    // each side as the user's action ends: the program waits for the user again
    const auto acao = [](const std::function<void()>& f) {
        return [f] {
            f();
            QCoreApplication::processEvents();
        };
    };

    if (!umaVezLado.isEmpty()) {
        const bool doPiso = umaVezLado == QLatin1String("floor");
        const double s = bench::segundos([&] {
            umaVez([&] {
                const bool planilha = bench::pedida(PLANILHA), impresso = bench::pedida(IMPRESSO);
                if (umaVezLado == QLatin1String("qt")) return imprimirQt();
                if (planilha) doPiso ? exportarPiso() : exportar();
                for (int v = 0; v < qEnvironmentVariableIntValue("TALVEXO_VEZES") + 1; ++v)
                    if (impresso) doPiso ? imprimirPiso() : imprimir();
            });
        });
        std::printf("the %s side once: %.2f s\n", qPrintable(umaVezLado), s);
        return 0;
    }

    // a few rounds of seconds each, the sides taking turns at going first: the ratio of each round,
    // their median
    // (against several floors: each round runs the program and every floor, the program first on
    // the even rounds and last on the odd ones)
    const auto medirVarios = [](const std::function<void()>& programa, const std::vector<std::function<void()>>& pisos) {
        std::vector<double> tempos;
        std::vector<std::vector<double>> temposPiso(pisos.size()), razoes(pisos.size());
        for (int rodada = 0; rodada < RODADAS; ++rodada) {
            std::vector<double> b(pisos.size());
            double a = 0;
            const auto lado = [](const std::function<void()>& f) {
                const double s = bench::segundos(f);
                bench::descartarDeixados();
                return s;
            };
            if (rodada % 2 == 0) a = lado(programa);
            for (size_t i = 0; i < pisos.size(); ++i) b[i] = lado(pisos[i]);
            if (rodada % 2 == 1) a = lado(programa);
            tempos.push_back(a);
            for (size_t i = 0; i < pisos.size(); ++i) {
                temposPiso[i].push_back(b[i]);
                razoes[i].push_back(a / b[i]);
            }
        }
        std::vector<bench::Medida> r;
        for (size_t i = 0; i < pisos.size(); ++i) {
            std::printf("   rounds' ratios%s:", pisos.size() > 1 ? qPrintable(QStringLiteral(" to floor %1").arg(i + 1)) : "");
            for (const double x : razoes[i]) std::printf(" %.3f", x);
            std::printf("\n");
            r.push_back({bench::mediana(tempos), bench::mediana(temposPiso[i]), bench::mediana(razoes[i])});
        }
        return r;
    };
    const auto medir = [&](const std::function<void()>& programa, const std::function<void()>& piso) {
        return medirVarios(programa, {piso}).front();
    };
    bool ok = true;
    double segundosPlanilha = 0, segundosImpresso = 0;
    // (the rounds also time the work a Cancelar is pressed into)
    if (bench::pedida(PLANILHA) || bench::pedida(CANCELAR_PLANILHA)) {
        const bench::Medida m = medir(acao(exportar), acao(exportarPiso));
        segundosPlanilha = m.programa;
        if (bench::pedida(PLANILHA)) ok = bench::relatar(PLANILHA, m, META_PLANILHA) && ok;
    }
    if (bench::pedida(IMPRESSO) || bench::pedida(IMPRESSO_QT) || bench::pedida(CANCELAR_IMPRESSO)) {
        const std::vector<bench::Medida> m = medirVarios(acao(imprimir), {acao(imprimirPiso), acao(imprimirQt)});
        segundosImpresso = m[0].programa;
        if (bench::pedida(IMPRESSO)) ok = bench::relatar(IMPRESSO, m[0], META_IMPRESSO) && ok;
        if (bench::pedida(IMPRESSO_QT)) ok = bench::relatar(IMPRESSO_QT, m[1], META_IMPRESSO) && ok;
    }

    // the window answering: the event loop's watch over the whole work, three times
    bench::Vigia vigia;
    const auto janelaResponde = [&](const QString& nome, const std::function<void()>& trabalho) {
        std::vector<double> paradas, antes;
        for (int vez = 0; vez < 3; ++vez) {
            vigia.comecar();
            trabalho();
            vigia.parar();
            paradas.push_back(vigia.maior());
            antes.push_back(vigia.antesDoFim());
            bench::descartarDeixados();
            QCoreApplication::processEvents();
        }
        const double pior = *std::max_element(paradas.begin(), paradas.end());
        std::printf("%s: the longest stalls %.3f, %.3f, %.3f s, ending %.3f, %.3f, %.3f s before the work's end\n",
                    qPrintable(nome.section(QLatin1Char(':'), 0, 0)), paradas[0], paradas[1], paradas[2], antes[0],
                    antes[1], antes[2]);
        return bench::relatar(nome, {pior, PARADA_MAXIMA, pior / PARADA_MAXIMA}, 1.0);
    };
    if (bench::pedida(JANELA_PLANILHA)) ok = janelaResponde(JANELA_PLANILHA, exportar) && ok;
    if (bench::pedida(JANELA_IMPRESSO)) ok = janelaResponde(JANELA_IMPRESSO, imprimir) && ok;

    // Cancelar at a fifth, at half and at four fifths of the work
    const auto cancelar = [&](const QString& nome, const std::function<void()>& trabalho, double segundos) {
        std::vector<double> paradas;
        bool limpo = true;
        for (const double fracao : {0.2, 0.5, 0.8}) {
            QElapsedTimer pressionado;
            bool parou = false;
            // a run quicker than the measured one can end before its press: the press is timed
            // again from that run's own length (twice at most)
            double duracao = segundos;
            for (int vez = 0; vez < 3 && !parou; ++vez) {
                pressionado.invalidate();
                QElapsedTimer corrida;
                corrida.start();
                const auto relogio = cancelarEm(std::max(0.5, fracao * duracao), pressionado);
                try {
                    trabalho();
                } catch (const progresso::Cancelado&) {
                    parou = true;
                }
                duracao = static_cast<double>(corrida.nsecsElapsed()) / 1e9;
                bench::descartarDeixados();
                // a run that ended whole leaves its whole file, no leftover of a Cancelar
                if (!parou && vez < 2)
                    for (const QString& a : sobras()) temporaria.remove(a);
            }
            const double s = pressionado.isValid() ? static_cast<double>(pressionado.nsecsElapsed()) / 1e9 : 0;
            QCoreApplication::processEvents();
            if (!parou) {
                std::printf("%s: the work ended whole before Cancelar at %.0f %%\n", qPrintable(nome), fracao * 100);
                limpo = false;
            }
            if (const QStringList s2 = sobras(); !s2.isEmpty()) {
                std::printf("%s: left behind after Cancelar at %.0f %%: %s   MISSED\n", qPrintable(nome), fracao * 100,
                            qPrintable(s2.join(QStringLiteral(", "))));
                limpo = false;
                for (const QString& a : s2) temporaria.remove(a);
            }
            paradas.push_back(s);
        }
        const double pior = *std::max_element(paradas.begin(), paradas.end());
        std::printf("%s: stopped in %.3f, %.3f, %.3f s (Cancelar at a fifth, half, four fifths)\n",
                    qPrintable(nome.section(QLatin1Char(':'), 0, 0)), paradas[0], paradas[1], paradas[2]);
        return bench::relatar(nome, {pior, CANCELAR_MAXIMO, pior / CANCELAR_MAXIMO}, 1.0) && limpo;
    };
    if (bench::pedida(CANCELAR_PLANILHA)) ok = cancelar(CANCELAR_PLANILHA, exportar, segundosPlanilha) && ok;
    if (bench::pedida(CANCELAR_IMPRESSO)) ok = cancelar(CANCELAR_IMPRESSO, imprimir, segundosImpresso) && ok;

    impressao::definirProvedor(nullptr);
    db::liberarTudo();
    return ok ? 0 : 1;
}
