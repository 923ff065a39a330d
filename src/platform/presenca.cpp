#include "presenca.h"

#include "controles.h"
#include "sistema.h"
#include "ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace plataforma::ui {

namespace {

QDateTime g_ultimaEntrada;

// The warning before the program leaves: a window of the screen in front (a modal screen blocks
// the input of every window but its own), shown without a wait and without taking the keyboard,
// so the user's screen goes on (its timers run), its box keeps the focus and the user's first key
// or move of the mouse over it reaches the input watch.
class AvisoSaida : public QWidget {
public:
    AvisoSaida(int segundos, std::function<void()> aoEsgotar)
        : QWidget(QApplication::activeModalWidget(),
                  Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
          fim_(sistema::agora().addSecs(segundos)),
          aoEsgotar_(std::move(aoEsgotar))
    {
        setObjectName(QStringLiteral("AVISO_SAIDA"));
        setWindowTitle(QStringLiteral("ATENÇÃO"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto* moldura = new QFrame(this);
        moldura->setFrameStyle(QFrame::Box | QFrame::Plain);
        moldura->setLineWidth(2);
        texto_ = new QLabel(moldura);
        texto_->setObjectName(QStringLiteral("LBLAVISO"));
        texto_->setWordWrap(true);
        texto_->setAlignment(Qt::AlignCenter);
        QFont negrito = texto_->font();
        negrito.setBold(true);
        texto_->setFont(negrito);
        auto* dentro = new QVBoxLayout(moldura);
        dentro->setContentsMargins(18, 12, 18, 12);
        dentro->addWidget(texto_);
        auto* arranjo = new QVBoxLayout(this);
        arranjo->setContentsMargins(0, 0, 0, 0);
        arranjo->addWidget(moldura);
        setFixedSize(px(9000), px(1500));
        relogio_ = new Temporizador(this);
        relogio_->setInterval(1000);
        relogio_->Timer = [this] { contar(); };
        mostrarRestante(segundos);
    }

    void abrir()
    {
        // over the program's window, whole on the screen, as a message box stands
        QWidget* dono = Form::janelaAtual();
        const QScreen* tela = dono && dono->screen() ? dono->screen() : QGuiApplication::primaryScreen();
        const QRect area = tela ? tela->availableGeometry() : QRect();
        if (area.isValid()) move(posicaoCaixa(dono ? dono->frameGeometry() : QRect(), size(), area));
        show();
        raise();
        relogio_->setEnabled(true);
    }

    // Closed without running anything: the user is back.
    void cancelar()
    {
        aoEsgotar_ = nullptr;
        encerrar();
    }

    void contar()
    {
        const long long restante = sistema::agora().secsTo(fim_);
        if (restante > 0) {
            mostrarRestante(restante);
            return;
        }
        std::function<void()> esgotar = std::move(aoEsgotar_);
        encerrar();
        if (esgotar) esgotar();
    }

protected:
    // Its close box (the window manager's close, its window destroyed by another program) is the
    // user back, as any input is: closed and left counting, the exit came a minute later.
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        registrarEntrada();
    }

private:
    void mostrarRestante(long long segundos) { texto_->setText(textoAvisoSaida(static_cast<int>(segundos))); }

    void encerrar()
    {
        relogio_->setEnabled(false);
        hide();
        deleteLater();  // its own tick may be running
    }

    QDateTime fim_;
    std::function<void()> aoEsgotar_;
    QLabel* texto_;
    Temporizador* relogio_;
};

QPointer<AvisoSaida> g_aviso;

class VigiaEntradas : public QObject {
protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                registrarEntrada();
                break;
            case QEvent::MouseMove:
                // the pointer moved by the user, not a move Qt makes up for a window that appeared
                if (e->spontaneous()) registrarEntrada();
                break;
            default:
                break;
        }
        return QObject::eventFilter(alvo, e);
    }
};

bool digitada(const QLineEdit* caixa)
{
    if (!caixa || caixa->isReadOnly() || !caixa->isModified()) return false;
    const QString t = caixa->text();
    if (const auto* m = qobject_cast<const MascaraEdicao*>(caixa); m && t == m->textoVazio()) return false;
    return !t.trimmed().isEmpty();
}

}  // namespace

void vigiarEntradas()
{
    static QObject* vigia = nullptr;
    filtrarAplicacao(vigia, [] { return new VigiaEntradas; });
}

void registrarEntrada()
{
    g_ultimaEntrada = sistema::agora();
    if (avisoSaidaAberto()) g_aviso->cancelar();
}

long long segundosSemEntrada()
{
    if (!g_ultimaEntrada.isValid()) g_ultimaEntrada = sistema::agora();
    return std::max<long long>(0, g_ultimaEntrada.secsTo(sistema::agora()));
}

bool Form::digitacaoPendente() const
{
    for (const auto& [nome, objeto] : controles_) {
        if (const auto* combo = qobject_cast<const QComboBox*>(objeto)) {
            if (digitada(combo->lineEdit())) return true;
        } else if (const auto* caixa = qobject_cast<const QLineEdit*>(objeto)) {
            if (digitada(caixa)) return true;
        } else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(objeto)) {
            if (!texto->isReadOnly() && texto->document()->isModified() && !texto->toPlainText().trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

QStringList telasComDigitacao()
{
    QStringList telas;
    for (const Form* f : Registro::carregadas())
        if (f->digitacaoPendente()) telas << f->nomeTela();
    return telas;
}

QString textoAvisoSaida(int segundos)
{
    return QStringLiteral(
               "O SISTEMA MERIDANO SERÁ ENCERRADO POR FALTA DE USO EM %1 SEGUNDOS.\n"
               "TECLE QUALQUER TECLA OU MOVA O MOUSE PARA CONTINUAR TRABALHANDO.")
        .arg(segundos);
}

void avisarSaida(int segundos, std::function<void()> aoEsgotar)
{
    if (avisoSaidaAberto()) return;
    g_aviso = new AvisoSaida(std::max(1, segundos), std::move(aoEsgotar));
    g_aviso->abrir();
}

bool avisoSaidaAberto()
{
    return g_aviso && g_aviso->isVisible();
}

void tickAvisoSaida()
{
    if (avisoSaidaAberto()) g_aviso->findChild<Temporizador*>()->tick();
}

}  // namespace plataforma::ui
