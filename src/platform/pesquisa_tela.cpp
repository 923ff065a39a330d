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
#include <QFontMetrics>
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

constexpr int LARGURA_FAIXA = 520;  // pixels, where the area is as wide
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

// The frame's hook, installed by the first search (defined below).
void instalarRetencao();

}  // namespace

// The strip: a running bar, what has come, and the button that stops the search.
class PesquisaNaTela::Faixa : public QWidget {
public:
    explicit Faixa(QWidget* pai) : QWidget(pai)
    {
        setObjectName(QStringLiteral("FRAPESQUISA"));
        setAutoFillBackground(true);
        barra = new QProgressBar(this);
        barra->setRange(0, 0);  // runs until the rows are in: how many will come is not known
        barra->setTextVisible(false);
        texto = new QLabel(this);
        // the whole message, over as many lines as the strip's width needs
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        botao = new QPushButton(QStringLiteral("Cancelar"), this);
        botao->setObjectName(QStringLiteral("BTCANCELARPESQUISA"));
        botao->setAutoDefault(false);
        QObject::connect(botao, &QPushButton::clicked, this, [this] {
            if (p_) p_->cancelar();
        });
        QObject::connect(&relogio, &QTimer::timeout, this, [this] {
            if (p_) p_->atualizar();
        });
        hide();
    }

    // The strip over the foot of `area` (its right end), saying `t`: the bar, the message and the
    // button on one row when the message fits beside them in the widest strip the area takes
    // (LARGURA_FAIXA at least, when the area is that wide); otherwise the message over the whole
    // width, on as many lines as it needs, with the bar and the button on a row under it.
    void dispor(const QRect& area, const QString& t)
    {
        constexpr int MARGEM = 4, ESPACO = 6, BARRA = 110;
        texto->setText(t);
        const QFontMetrics fm(texto->font());
        const int botaoL = botao->sizeHint().width(), linha = std::max(22, botao->sizeHint().height());
        const int umaLinha = MARGEM + BARRA + ESPACO + fm.horizontalAdvance(t) + 2 + ESPACO + botaoL + MARGEM;
        const int cabe = std::max(200, area.width() - 4);
        const int largura = std::min(cabe, std::max(LARGURA_FAIXA, umaLinha));
        int altura = 0;
        if (umaLinha <= largura) {
            altura = std::max(ALTURA_FAIXA, linha + 4);
            const int y = (altura - linha) / 2;
            barra->setGeometry(MARGEM, y, BARRA, linha);
            texto->setGeometry(MARGEM + BARRA + ESPACO, 0, largura - 2 * MARGEM - BARRA - botaoL - 2 * ESPACO, altura);
            botao->setGeometry(largura - MARGEM - botaoL, y, botaoL, linha);
        } else {
            const int larguraTexto = largura - 2 * MARGEM;
            const int alturaTexto =
                fm.boundingRect(QRect(0, 0, larguraTexto, 100000), Qt::TextWordWrap | Qt::AlignLeft, t).height() + 2;
            texto->setGeometry(MARGEM, MARGEM, larguraTexto, alturaTexto);
            const int y = MARGEM + alturaTexto + 2;
            barra->setGeometry(MARGEM, y, std::min(BARRA, largura - 3 * MARGEM - botaoL), linha);
            botao->setGeometry(largura - MARGEM - botaoL, y, botaoL, linha);
            altura = y + linha + MARGEM;
        }
        setGeometry(area.right() - largura - 1, area.bottom() - altura - 1, largura, altura);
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
    instalarRetencao();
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
    // one after the other: an action that runs long work of its own (an export, a printout, with its
    // progress) has ended before the next one starts
    if (seguradas_.empty()) return;
    QPointer<Form> tela(&tela_);
    QTimer::singleShot(0, &tela_, [tela, acoes = std::move(seguradas_)] {
        // at the turn the program waits for the user: not one it turns while a statement waits
        db::depoisDaEspera([tela, acoes] {
            for (const std::function<void()>& acao : acoes) {
                if (!tela) return;
                fronteira(acao);
            }
        });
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
    const long long linhas = db::linhasLidas();
    QString t;
    if (cancelada_) t = QStringLiteral("CANCELANDO A PESQUISA…");
    else if (!seguradas_.empty()) t = mensagemPedidoSegurado();
    else if (linhas > 0) t = QStringLiteral("LENDO: %1 LINHAS").arg(milhares(linhas));
    else t = QStringLiteral("AGUARDANDO O SERVIDOR: %1 s").arg(f->desde.elapsed() / 1000);
    f->dispor(area, t);
    f->texto->setToolTip(t);
    f->botao->setEnabled(!cancelada_);
    f->raise();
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

// The hook the frame asks (eventos.h): what the user sets off on the screen whose search brings
// its rows waits for them; Esc and the close box stop the search.
class Retencao : public RetencaoLeitura {
public:
    bool segurar(QObject* controle, const std::function<void()>& manipulador) override
    {
        PesquisaNaTela* p = pesquisaDe(controle);
        if (!p || !manipulador) return false;
        p->segurar(manipulador);
        return true;
    }

    bool segurarEvento(QObject* alvo, QEvent* evento) override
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
        p->segurar([destino, tipo = k->type(), tecla = k->key(), modificadores = k->modifiers(), texto = k->text()] {
            if (destino) QCoreApplication::postEvent(destino, new QKeyEvent(tipo, tecla, modificadores, texto));
        });
        return true;
    }

    bool pararAoFechar(QObject* tela) override
    {
        PesquisaNaTela* p = PesquisaNaTela::ativa();
        if (!p || &p->tela() != tela || !db::lendoAosPoucos()) return false;
        p->cancelar();
        return true;
    }
};

void instalarRetencao()
{
    static Retencao retencao;
    static const bool instalada = (definirRetencaoLeitura(&retencao), true);
    (void)instalada;
}

}  // namespace

void cortarLinhas(ModeloGrade& grade, int linhas)
{
    auto velhas = std::make_shared<std::vector<LinhaGrade>>(grade.retirarLinhas(linhas));
    if (velhas->empty()) return;
    db::depoisDoProximoEnvio([velhas = std::move(velhas)] { velhas->clear(); });
}

}  // namespace plataforma::ui
