// The bar of long work and the box after it on a display without a window manager, as the window
// server itself has them (a virtual display of the bench's own, Xvfb, the screens on Qt's X
// platform): the pending report's whole list (the volume shape's, PENDENCIA FISCAL ENTRADA,
// analytic) in a screen's grid, then its export and its printout, each stopped by Esc pressed on
// the window server once its bar stands mapped with the keyboard, and a box after them. One
// measure, "bar shown": the longest of the waits past the bar's moment (300 ms into the work) until
// the bar stands mapped on the window server holding the keyboard, of the box's wait until it does,
// and of the time from Esc to the work stopped, against half a second (goal 1); a bar or a box never
// mapped, a bar without its count or Cancelar, or an Esc that stops nothing fails it.

#include "comum.h"
#include "tela_pendencia.h"

#include "receiving/TelaProtocolo.h"
#include "receiving/impressos_derec.h"
#include "receiving/relatorios_derec.h"

#include "services/exportacao.h"
#include "services/quadro_impressao.h"

#include "core/sessao.h"

#include "platform/aparencia.h"
#include "platform/controle_grade.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/progresso.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The X headers last, and alone: their macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

using namespace plataforma;

namespace {

constexpr double ESPERA_BARRA = 0.3;  // the bar's moment into the work
constexpr double LIMITE = 0.5;        // seconds

Display* g_x = nullptr;

bool mapeada(unsigned long janela)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(g_x, janela, &a) && a.map_state == IsViewable;
}

bool comTeclado(unsigned long janela)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(g_x, &foco, &volta);
    return foco == janela;
}

void teclar(const char* tecla)
{
    const KeyCode codigo = XKeysymToKeycode(g_x, XStringToKeysym(tecla));
    XTestFakeKeyEvent(g_x, codigo, True, CurrentTime);
    XTestFakeKeyEvent(g_x, codigo, False, CurrentTime);
    XSync(g_x, False);
}

class SemImpressoras : public impressao::ImpressorasDoSistema {
public:
    QStringList instaladas() const override { return {}; }
    QString padrao() const override { return {}; }
};

struct Vista {
    double barra = -1;  // seconds from the work's start to the bar mapped with the keyboard
    double parada = -1;  // seconds from Esc to the work stopped
    bool contagem = false, cancelar = false;
};

// The work run with its bar watched: once the bar stands mapped holding the keyboard, Esc is pressed
// on the window server.
Vista vigiar(const std::function<void()>& trabalho)
{
    Vista v;
    QElapsedTimer relogio, esc;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (esc.isValid()) return;
        QWidget* barra = QApplication::activeModalWidget();
        if (!barra || barra->objectName() != QLatin1String("FRAPROGRESSO") || !mapeada(barra->winId()) ||
            !comTeclado(barra->winId()))
            return;
        v.barra = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        v.contagem = barra->property("value").toInt() > 0;
        const auto* botao = barra->findChild<QAbstractButton*>();
        v.cancelar = botao && botao->isVisible() && botao->text() == QLatin1String("Cancelar");
        esc.start();
        teclar("Escape");
    });
    relogio.start();
    vigia.start();
    try {
        trabalho();
    } catch (const progresso::Cancelado&) {
        if (esc.isValid()) v.parada = static_cast<double>(esc.nsecsElapsed()) / 1e9;
    }
    vigia.stop();
    QCoreApplication::processEvents();
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString NOME = QStringLiteral(
        "bar shown: the bar and the box mapped with the keyboard without a window manager, Esc stopping the work / 0.5 s");
    {
        QCoreApplication nomes(argc, argv);
        const QStringList a = QCoreApplication::arguments();
        if (a.contains(QStringLiteral("--names"))) {
            const qsizetype i = a.indexOf(QStringLiteral("--names"));
            return i + 1 < a.size() && NOME.contains(a[i + 1]) ? 0 : 1;
        }
        if (!bench::pedida(NOME)) return 0;
    }
    bench::TelaVirtual tela;
    if (!tela.usar(NOME)) return 1;
    QApplication app(argc, argv);
    ui::prepararAparencia();
    g_x = XOpenDisplay(tela.nome.c_str());

    const db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir instalacao;
    bench::prepararInstalacao(p, instalacao.path());
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    sistema::definirAbridorDocumentos([](const QString& arquivo) {
        QFile::remove(arquivo);
        return true;
    });
    core::Sessao sessao;
    sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    core::DEFINIR_SESSAO(sessao);
    SemImpressoras semImpressoras;
    impressao::definirProvedor(&semImpressoras);

    ui::Form janela(QStringLiteral("DEREC_FRMRELATORIOS"));
    janela.setGeometry(0, 0, 1200, 700);
    auto* grade = new ui::Grade(&janela);
    grade->setGeometry(0, 0, 1200, 700);
    janela.Show(false);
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
    for (QDeadlineTimer prazo(500); !prazo.hasExpired();) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const services::MembroQuadro* membro = receiving::IMPRESSO_DEREC(receiving::RELATORIO_IMPRESSO(
        QStringLiteral("7804"), true, QStringLiteral("46"), QString::fromUtf8("PADRÃO"), QStringLiteral("GERAL")));
    if (!membro) return 2;
    const QString itens = QStringLiteral("Foram selecionados >> %1 Items").arg(contador);
    const services::LeitorTela leitor = bench::telaPendenciaFiscal(itens);

    const Vista exportacao =
        vigiar([&] { services::EXPORTAR_GRADE_EXCEL(*grade, QStringLiteral("RELATORIO DEREC"), QString()); });
    const Vista impressao = vigiar([&] { services::IMPRIMIR_QUADRO(*membro, leitor, *grade); });

    // the box after them, answered by Enter on the window server once it stands mapped with the keyboard
    double caixa = -1;
    bool respondida = false;
    QElapsedTimer desde;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* c = QApplication::activeModalWidget();
        if (caixa >= 0 || !c || !c->inherits("QMessageBox")) return;
        if (mapeada(c->winId()) && comTeclado(c->winId())) {
            caixa = static_cast<double>(desde.nsecsElapsed()) / 1e9;
            teclar("Return");
        } else if (desde.elapsed() > 10000) {
            QMetaObject::invokeMethod(c, "accept");
        }
    });
    desde.start();
    vigia.start();
    ui::mensagem(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    respondida = caixa >= 0;
    vigia.stop();

    bool ok = true;
    double pior = 0;
    for (const auto& [nome, v] : {std::pair<const char*, Vista>{"export", exportacao}, {"printout", impressao}}) {
        std::printf("%s: the bar mapped with the keyboard %.3f s into the work (count %s, Cancelar %s), Esc stopped it "
                    "in %.3f s\n",
                    nome, v.barra, v.contagem ? "shown" : "MISSING", v.cancelar ? "shown" : "MISSING", v.parada);
        if (v.barra < 0 || v.parada < 0 || !v.contagem || !v.cancelar) ok = false;
        pior = std::max({pior, v.barra - ESPERA_BARRA, v.parada});
    }
    std::printf("the box: mapped with the keyboard in %.3f s, %s by Enter\n", caixa,
                respondida ? "answered" : "NOT answered");
    if (!respondida) ok = false;
    pior = std::max(pior, caixa);
    ok = bench::relatar(NOME, {pior, LIMITE, ok ? pior / LIMITE : 99}, 1.0) && ok;
    impressao::definirProvedor(nullptr);
    janela.Hide();
    db::liberarTudo();
    XCloseDisplay(g_x);
    return ok ? 0 : 1;
}
