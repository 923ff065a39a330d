// The long list of a big centre (scripts/bench.sh's "volume_enorme": 1.5 million items), as the
// user meets it on the receiving pending reports screen (PENDENCIA FISCAL ENTRADA, analytic, in
// order of the service order): the real screen, its report chosen, Pesquisar clicked.
//  - the window answering at the search's end: a timer of 5 ms watches the event loop from the
//    click until the last row is in and for 2 s after it (the screen's closing work: the count,
//    the totals, the old rows freed), on a first search into the empty grid and on searches
//    repeated over the full grid; the longest time between two of its turns against a tenth of a
//    second (goal 1);
//  - the export of the whole list, longer than a sheet (at least 1,100,000 rows: the rows past the
//    first sheet go on into a further one), the screen's Exportar (services::EXPORTAR_GRADE_EXCEL)
//    against bare libxlsxwriter writing the same cells into the same sheets (bench/piso_planilha.h),
//    the sides taking turns at going first (goal 1.2), with the bar and Cancelar as on any export.
// "--only TEXT" keeps the measures whose name holds TEXT ("--names TEXT" answers whether one
// does, reading nothing).

#include "comum.h"
#include "piso_planilha.h"

#include "receiving/telas.h"

#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "services/exportacao.h"

#include "platform/aparencia.h"
#include "platform/controle_grade.h"
#include "platform/db.h"
#include "platform/grade.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace plataforma;

namespace {

constexpr double PARADA_MAXIMA = 0.1;  // seconds the window may stand still
constexpr double META_PLANILHA = 1.2;
constexpr long long LINHAS_MINIMAS = 1100000;  // the export runs past the first sheet
constexpr int RODADAS_PESQUISA = 3;            // a first search, then two repeated over the full grid
constexpr int RODADAS_PLANILHA = 2;

void clicar(ui::Form& tela, const char* botao)
{
    if (auto* b = qobject_cast<QAbstractButton*>(tela.controle(QString::fromLatin1(botao)))) b->click();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepararAparencia();
    const QStringList argumentos = QCoreApplication::arguments();
    const auto argumento = [&](const char* opcao) {
        const qsizetype i = argumentos.indexOf(QLatin1String(opcao));
        return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
    };
    const QString JANELA = QStringLiteral(
        "window answers at the search's end: longest stall from the click to the last row and 2 s after / 0.1 s");
    const QString PLANILHA = QStringLiteral(
        "export over a sheet: the whole long list into its sheets / bare libxlsxwriter of the same cells and sheets");
    const QStringList nomes{JANELA, PLANILHA};
    if (argumentos.contains(QStringLiteral("--names"))) {
        const QString pedido = argumento("--names");
        return std::any_of(nomes.begin(), nomes.end(), [&](const QString& n) { return n.contains(pedido); }) ? 0 : 1;
    }
    if (std::none_of(nomes.begin(), nomes.end(), [](const QString& n) { return bench::pedida(n); })) return 0;

    const db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir instalacao;
    bench::prepararInstalacao(p, instalacao.path());
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    QDir temporaria(pasta.path());
    // the workbook goes to no program: it is kept as it is handed over, its rows counted off the
    // clock and then removed
    QString entregue;
    sistema::definirAbridorDocumentos([&entregue](const QString& arquivo) {
        entregue = arquivo;
        return true;
    });

    receiving::REGISTRAR_TELAS();
    desk::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();
    bench::publicarSessao(QStringLiteral("3"), QStringLiteral("ESTACAO01"));

    ui::Form& tela = ui::Registro::telaPorNome(QStringLiteral("DEREC_FRMRELATORIOS"));
    tela.Show(false);
    if (!bench::escolher(tela, "CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO")) ||
        !bench::escolher(tela, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL ENTRADA")))
        return 2;
    auto* grade = tela.controleComo<ui::Grade>(QStringLiteral("GRIDDADOS"));
    QCoreApplication::processEvents();
    bool ok = true;

    // the search, from the click to its last row and 2 s after it
    bench::Vigia vigia;
    const auto pesquisar = [&](double depois) {
        vigia.comecar();
        clicar(tela, "BTPESQUISAR");
        const double fim = vigia.agora();
        for (QDeadlineTimer prazo(static_cast<qint64>(depois * 1000)); !prazo.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        vigia.parar();
        return fim;
    };
    std::vector<double> paradas;
    for (int rodada = 0; rodada < (bench::pedida(JANELA) ? RODADAS_PESQUISA : 1); ++rodada) {
        const double fim = pesquisar(bench::pedida(JANELA) ? 2.0 : 0.0);
        std::printf("%s search: %d rows in %.2f s; the longest stall %.3f s, %.2f s after the click\n",
                    rodada == 0 ? "first" : "repeated", grade->Rows() - 1, fim, vigia.maior(), vigia.onde());
        std::fflush(stdout);
        paradas.push_back(vigia.maior());
    }
    const long long linhas = grade->Rows() - 1;
    if (bench::pedida(JANELA)) {
        const double pior = *std::max_element(paradas.begin(), paradas.end());
        ok = bench::relatar(JANELA, {pior, PARADA_MAXIMA, pior / PARADA_MAXIMA}, 1.0) && ok;
    }

    if (bench::pedida(PLANILHA)) {
        if (linhas < LINHAS_MINIMAS) {
            std::printf("ratio %s: the list holds %lld rows, fewer than %lld   MISSED\n", qPrintable(PLANILHA), linhas,
                        LINHAS_MINIMAS);
            return 1;
        }
        const bench::FolhaPiso celulas = bench::folhaPiso(*grade, QStringLiteral("RELATORIO DEREC"));
        const QByteArray caminhoPiso = QFile::encodeName(temporaria.filePath(QStringLiteral("piso.xlsx")));
        const auto exportar = [&] {
            services::EXPORTAR_GRADE_EXCEL(*grade, QStringLiteral("RELATORIO DEREC"), QString());
            QCoreApplication::processEvents();
        };
        const auto exportarPiso = [&] { bench::escreverPiso(celulas, caminhoPiso); };
        const auto segundos = [](const std::function<void()>& lado) {
            QElapsedTimer t;
            t.start();
            lado();
            malloc_trim(0);
            return static_cast<double>(t.nsecsElapsed()) / 1e9;
        };
        std::vector<double> tempos, temposPiso, razoes;
        for (int rodada = 0; rodada < RODADAS_PLANILHA; ++rodada) {
            double a = 0, b = 0;
            if (rodada % 2 == 0) {
                a = segundos(exportar);
                b = segundos(exportarPiso);
            } else {
                b = segundos(exportarPiso);
                a = segundos(exportar);
            }
            tempos.push_back(a);
            temposPiso.push_back(b);
            razoes.push_back(a / b);
            std::printf("   round %d: the export %.2f s, the floor %.2f s: %.3f\n", rodada + 1, a, b, a / b);
            std::fflush(stdout);
            // the rows of the files timed, sheet by sheet: the export's, and the floor's the first time
            if (entregue.isEmpty()) {
                std::printf("   round %d: no workbook handed over   MISSED\n", rodada + 1);
                ok = false;
            } else {
                ok = bench::linhasDaExportacao(entregue, linhas + 1, "   the export's workbook") && ok;
                QFile::remove(entregue);
                entregue.clear();
            }
            if (rodada == 0) ok = bench::linhasDaExportacao(QFile::decodeName(caminhoPiso), linhas + 1, "   the floor's") && ok;
            QFile::remove(QFile::decodeName(caminhoPiso));
        }
        const QStringList sobras = temporaria.entryList(QDir::Files | QDir::NoDotAndDotDot);
        if (!sobras.isEmpty()) {
            std::printf("left in the temporary folder: %s   MISSED\n", qPrintable(sobras.join(QStringLiteral(", "))));
            ok = false;
        }
        ok = bench::relatar(PLANILHA, {bench::mediana(tempos), bench::mediana(temposPiso), bench::mediana(razoes)},
                            META_PLANILHA) &&
             ok;
    }
    tela.Unload();
    db::liberarTudo();
    return ok ? 0 : 1;
}
