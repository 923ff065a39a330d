#include "progresso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>

#include <algorithm>

namespace plataforma::progresso {

namespace {

// The windows are served at most this often (milliseconds of the work)…
constexpr qint64 PASSO_MS = 20;
// …and the bar comes up once the work has lasted this long (a short one shows nothing).
constexpr qint64 ESPERA_MS = 300;
// The bar's steps (a work of more steps than an int holds is shown in thousandths).
constexpr long long PASSOS_BARRA = 1000;

// The program's bar: a modal progress dialog over the window in front, with "Cancelar"; before it
// comes up, the windows repaint but the user's input waits (nothing else may start meanwhile).
class Barra : public Mostrador {
public:
    void abrir(const QString&, long long) override
    {
        relogio_.start();
        ultimo_ = -PASSO_MS;
        cancelado_ = false;
    }

    bool mostrar(const QString& texto, long long feitos, long long total) override
    {
        if (cancelado_) return false;
        const qint64 agora = relogio_.elapsed();
        if (agora - ultimo_ < PASSO_MS) return true;
        ultimo_ = agora;
        const bool programa = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                              QThread::currentThread() == QCoreApplication::instance()->thread();
        if (!programa) return true;
        if (!dialogo_ && agora >= ESPERA_MS) criar();
        if (dialogo_) {
            if (dialogo_->labelText() != texto) dialogo_->setLabelText(texto);
            if (total <= 0) {
                dialogo_->setRange(0, 0);  // how much is left is not known: a running bar
            } else {
                dialogo_->setRange(0, static_cast<int>(PASSOS_BARRA));
                const long long passo = std::min(feitos, total) * PASSOS_BARRA / total;
                dialogo_->setValue(static_cast<int>(passo));
            }
        }
        // the windows repaint and answer; until the bar is up the user's input waits for the work
        QCoreApplication::processEvents(dialogo_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        return !cancelado_;
    }

    void fechar() override
    {
        if (dialogo_) {
            delete dialogo_;
            QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    void criar()
    {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela) janela = QApplication::activeWindow();
        dialogo_ = new QProgressDialog(janela);
        dialogo_->setObjectName(QStringLiteral("FRAPROGRESSO"));
        dialogo_->setWindowTitle(QStringLiteral("MERIDANO 18.0"));
        dialogo_->setCancelButtonText(QStringLiteral("Cancelar"));
        dialogo_->setWindowModality(Qt::ApplicationModal);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        dialogo_->setMinimumDuration(0);
        dialogo_->setMinimumWidth(420);
        QObject::connect(dialogo_, &QProgressDialog::canceled, dialogo_, [this] { cancelado_ = true; });
        // (Esc and the window's close come here too)
        QObject::connect(dialogo_, &QDialog::rejected, dialogo_, [this] { cancelado_ = true; });
        dialogo_->show();
        // the arrow over the bar: it answers the user (the printout's busy pointer stays under it)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }

    QElapsedTimer relogio_;
    qint64 ultimo_ = 0;
    QPointer<QProgressDialog> dialogo_;
    bool cancelado_ = false;
};

Barra g_barra;
Mostrador* g_mostrador = nullptr;

Mostrador& mostrador()
{
    return g_mostrador ? *g_mostrador : g_barra;
}

thread_local Trabalho* t_atual = nullptr;
thread_local bool t_cancelado = false;   // the user stopped the open work
thread_local bool t_cancelando = false;  // and the stop is on its way out
thread_local int t_servindo = 0;         // the windows are being served from a work's step

// Serves the windows at the step of `t`; throws Cancelado once the user stopped the work.
void servir(const QString& texto, long long feitos, long long total)
{
    if (!t_cancelado) {
        ++t_servindo;
        const bool segue = mostrador().mostrar(texto, feitos, total);
        --t_servindo;
        if (!segue) t_cancelado = true;
    }
    if (!t_cancelado) return;
    t_cancelando = true;
    throw Cancelado();
}

}  // namespace

void definirMostrador(Mostrador* m)
{
    g_mostrador = m;
}

Trabalho::Trabalho(const QString& texto, long long total) : texto_(texto), total_(total), anterior_(t_atual)
{
    t_atual = this;
    if (anterior_) return;
    t_cancelado = false;
    t_cancelando = false;
    mostrador().abrir(texto_, total_);
}

Trabalho::~Trabalho()
{
    // out of the chain wherever it stands (a document's own work may close under a later one)
    if (t_atual == this) {
        t_atual = anterior_;
    } else {
        for (Trabalho* t = t_atual; t; t = t->anterior_)
            if (t->anterior_ == this) {
                t->anterior_ = anterior_;
                break;
            }
    }
    if (anterior_ || t_atual) return;
    mostrador().fechar();
    t_cancelado = false;
    t_cancelando = false;
}

void Trabalho::avancar(long long feitos)
{
    feitos_ = feitos;
    servir(texto_, feitos_, total_);
}

void Trabalho::definir(const QString& texto, long long total)
{
    texto_ = texto;
    total_ = total;
    feitos_ = 0;
}

bool Trabalho::cancelado() const
{
    return t_cancelado;
}

Trabalho* atual()
{
    return t_atual;
}

void pulsar()
{
    if (t_atual) servir(t_atual->texto(), t_atual->feitos(), t_atual->total());
}

bool cancelando()
{
    return t_cancelando;
}

bool servindo()
{
    return t_servindo > 0;
}

}  // namespace plataforma::progresso
