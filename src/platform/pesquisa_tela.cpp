#include "pesquisa_tela.h"

#include "db.h"
#include "eventos.h"
#include "grade.h"
#include "mensagem.h"
#include "ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <memory>

namespace plataforma::ui {

namespace {

thread_local std::vector<PesquisaNaTela*> t_ativas;  // the innermost last

constexpr int LARGURA_FAIXA = 520;  // pixels, at most
constexpr int ALTURA_FAIXA = 26;

QString milhares(long long n)
{
    QString t = QString::number(n);
    for (qsizetype i = t.size() - 3; i > 0; i -= 3) t.insert(i, QLatin1Char('.'));
    return t;
}

// The screen a control stands on (a menu item: the screen whose menu holds it).
Form* telaDe(QObject* o)
{
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o)) return f;
    return nullptr;
}

}  // namespace

// The strip: a running bar, what has come, and the button that stops the search.
class PesquisaNaTela::Faixa : public QWidget {
public:
    explicit Faixa(QWidget* pai) : QWidget(pai)
    {
        setObjectName(QStringLiteral("FRAPESQUISA"));
        setAutoFillBackground(true);
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(4, 2, 4, 2);
        barra = new QProgressBar(this);
        barra->setRange(0, 0);  // runs until the rows are in: how many will come is not known
        barra->setTextVisible(false);
        barra->setFixedWidth(110);
        texto = new QLabel(this);
        botao = new QPushButton(QStringLiteral("Cancelar"), this);
        botao->setObjectName(QStringLiteral("BTCANCELARPESQUISA"));
        botao->setAutoDefault(false);
        l->addWidget(barra);
        l->addWidget(texto, 1);
        l->addWidget(botao);
        QObject::connect(botao, &QPushButton::clicked, this, [this] {
            if (p_) p_->cancelar();
        });
        QObject::connect(&relogio, &QTimer::timeout, this, [this] {
            if (p_) p_->atualizar();
        });
        hide();
    }
    PesquisaNaTela* p_ = nullptr;  // the search it shows now
    QProgressBar* barra;
    QLabel* texto;
    QPushButton* botao;
    QTimer relogio;
    QElapsedTimer desde;
};

PesquisaNaTela::PesquisaNaTela(Form& tela, QWidget& grade)
    : tela_(tela), grade_(&grade), excecoes_(std::uncaught_exceptions())
{
    // one strip per screen, made at its first search and hidden between searches; its button is one
    // of the screen's controls (tests press it by its name)
    auto* f = tela.findChild<Faixa*>(QStringLiteral("FRAPESQUISA"), Qt::FindDirectChildrenOnly);
    if (!f) {
        f = new Faixa(&tela);
        tela.registrarControle(f->botao);
    }
    faixa_ = f;
    anterior_ = f->p_;
    f->p_ = this;
    f->desde.start();
    atualizar();
    f->show();
    f->raise();
    f->relogio.start(200);
    t_ativas.push_back(this);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);  // working, and answering the user
}

PesquisaNaTela::~PesquisaNaTela()
{
    QGuiApplication::restoreOverrideCursor();
    std::erase(t_ativas, this);
    auto* f = static_cast<Faixa*>(faixa_);
    f->p_ = anterior_;  // a search read inside another gives the strip back
    if (!anterior_) {
        f->relogio.stop();
        f->hide();
    }
    // what waited runs once the search is over, unless it was stopped or failed
    if (cancelada_ || std::uncaught_exceptions() > excecoes_) return;
    QPointer<Form> tela(&tela_);
    for (std::function<void()>& acao : seguradas_)
        QTimer::singleShot(0, &tela_, [tela, acao = std::move(acao)] {
            if (tela) fronteira(acao);
        });
}

PesquisaNaTela* PesquisaNaTela::ativa()
{
    return t_ativas.empty() ? nullptr : t_ativas.back();
}

void PesquisaNaTela::cancelar()
{
    if (cancelada_) return;
    cancelada_ = true;
    seguradas_.clear();
    db::cancelarLeitura();
    atualizar();
}

void PesquisaNaTela::segurar(std::function<void()> acao)
{
    if (cancelada_) return;
    seguradas_.push_back(std::move(acao));
    atualizar();
}

void PesquisaNaTela::atualizar()
{
    auto* f = static_cast<Faixa*>(faixa_);
    // over the foot of the grid where it stands in sight, else over the foot of the screen
    QRect area = tela_.rect();
    if (grade_ && grade_->isVisibleTo(&tela_))
        area = QRect(grade_->mapTo(&tela_, QPoint(0, 0)), grade_->size());
    const int largura = std::min(LARGURA_FAIXA, std::max(200, area.width() - 4));
    f->setGeometry(area.right() - largura - 1, area.bottom() - ALTURA_FAIXA - 1, largura, ALTURA_FAIXA);
    f->raise();
    const long long linhas = db::linhasLidas();
    QString t;
    if (cancelada_) t = QStringLiteral("CANCELANDO A PESQUISA…");
    else if (!seguradas_.empty()) t = mensagemPedidoSegurado();
    else if (linhas > 0) t = QStringLiteral("LENDO: %1 LINHAS").arg(milhares(linhas));
    else t = QStringLiteral("AGUARDANDO O SERVIDOR: %1 s").arg(f->desde.elapsed() / 1000);
    f->texto->setText(t);
    f->texto->setToolTip(t);
    f->botao->setEnabled(!cancelada_);
}

void PesquisaNaTela::concluir(long long linhas)
{
    if (!cancelada_) return;
    // the strip goes before the box (its work is over)
    auto* f = static_cast<Faixa*>(faixa_);
    if (!anterior_) {
        f->relogio.stop();
        f->hide();
    }
    mensagem(mensagemPesquisaCancelada(linhas), OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
}

QString mensagemPesquisaCancelada(long long linhas)
{
    return QStringLiteral("A PESQUISA FOI CANCELADA: FICARAM NA LISTA OS %1 ITENS LIDOS ATÉ AQUI.").arg(linhas);
}

QString mensagemPedidoSegurado()
{
    return QStringLiteral("A PESQUISA AINDA ESTÁ TRAZENDO AS LINHAS: O PEDIDO SERÁ ATENDIDO QUANDO TODAS CHEGAREM.");
}

namespace {

// The search of that control's screen, when its rows are coming and the user (not the search's own
// code) set the control off.
PesquisaNaTela* pesquisaDe(QObject* controle)
{
    PesquisaNaTela* p = PesquisaNaTela::ativa();
    if (!p || !db::lendoAosPoucos() || db::entregandoLinhas()) return nullptr;
    if (controle && controle->objectName() == QLatin1String("BTCANCELARPESQUISA")) return nullptr;
    return telaDe(controle) == &p->tela() ? p : nullptr;
}

}  // namespace

bool segurarDuranteLeitura(QObject* controle, const std::function<void()>& manipulador)
{
    PesquisaNaTela* p = pesquisaDe(controle);
    if (!p || !manipulador) return false;
    p->segurar(manipulador);
    return true;
}

bool segurarEventoDuranteLeitura(QObject* alvo, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    PesquisaNaTela* p = pesquisaDe(alvo);
    if (!p) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Escape) {
        p->cancelar();
        return true;
    }
    // the grid's own keys (moving over what has arrived) work at once
    if (alvo->inherits("QAbstractItemView")) return false;
    QPointer<QObject> destino(alvo);
    const QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
    p->segurar([destino, tipo = copia.type(), tecla = copia.key(), modificadores = copia.modifiers(),
                texto = copia.text()] {
        if (destino) QCoreApplication::postEvent(destino, new QKeyEvent(tipo, tecla, modificadores, texto));
    });
    return true;
}

void cortarLinhas(ModeloGrade& grade, int linhas)
{
    auto velhas = std::make_shared<std::vector<LinhaGrade>>(grade.retirarLinhas(linhas));
    if (velhas->empty()) return;
    db::depoisDoProximoEnvio([velhas = std::move(velhas)] { velhas->clear(); });
}

}  // namespace plataforma::ui
