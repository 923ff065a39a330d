#include "controles.h"
#include "cobertura.h"

#include "cores.h"
#include "db.h"
#include "erro.h"
#include "mensagem.h"
#include "texto.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTabBar>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace plataforma::ui {

namespace {
// A control's handler, unless its screen's search is bringing its rows (then held until they are in).
void disparar(QObject* controle, const std::function<void()>& f)
{
    if (f && !segurarDuranteLeitura(controle, f)) fronteira(f);
}
}  // namespace

Rotulo::Rotulo(QWidget* pai) : QLabel(pai)
{
    corDoTextoDesabilitado();
}

void Rotulo::corDoTextoDesabilitado()
{
    if (ajustandoCor_) return;
    QPalette p = palette();
    const QColor ativo = p.color(QPalette::Active, QPalette::WindowText);
    const QColor desabilitado = p.color(QPalette::Disabled, QPalette::WindowText);
    QColor quer;
    if (!testAttribute(Qt::WA_ForceDisabled)) {
        // enabled, or disabled by a container: the text as an enabled label draws it
        if (desabilitado == ativo) return;
        if (!cinza_) cinza_ = desabilitado;
        quer = ativo;
    } else {
        // disabled itself: the grey back
        if (!cinza_) return;
        quer = *cinza_;
        cinza_.reset();
        if (desabilitado == quer) return;
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, quer);
    ajustandoCor_ = true;
    setPalette(p);
    ajustandoCor_ = false;
}

namespace {
[[noreturn]] void valorInvalido()
{
    throw ErroExecucao(380, QStringLiteral("Invalid property value"));
}
}  // namespace

void Rotulo::setBackColor(long long valor)
{
    fundo_ = valor;
    QPalette p = palette();
    p.setColor(QPalette::Window, cor(valor));
    setPalette(p);
    setAutoFillBackground(true);
}

void Rotulo::setForeColor(long long valor)
{
    frente_ = valor;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, cor(valor));  // every state's, the disabled one's too
    cinza_.reset();
    setPalette(p);
}

double Rotulo::FontSize() const
{
    return font().pointSizeF();
}

void Rotulo::setFontSize(double pontos)
{
    if (!(pontos > 0)) valorInvalido();
    QFont f = font();
    f.setPointSizeF(pontos);
    setFont(f);
}

void Rotulo::setFontSizePorLegenda(std::initializer_list<FaixaFonte> faixas, double acima)
{
    const int comprimento = static_cast<int>(text().size());
    for (const FaixaFonte& f : faixas)
        if (comprimento <= f.ateCaracteres) return setFontSize(f.pontos);
    if (acima > 0) setFontSize(acima);
}

void Rotulo::setTextNaLargura(const QString& legenda)
{
    naLargura_ = legenda;
    ajustadoNaLargura_ = false;
    ajustarNaLargura();
}

QString Rotulo::legendaInteira() const
{
    return naLargura_ && text() == mostradoNaLargura_ ? *naLargura_ : text();
}

void Rotulo::ajustarNaLargura()
{
    if (!naLargura_) return;
    // a caption set with setText since the last fit is the label's own: it is left as it stands,
    // and the tip of the fitted caption goes with it
    if (ajustadoNaLargura_ && text() != mostradoNaLargura_) {
        naLargura_.reset();
        ajustadoNaLargura_ = false;
        setToolTip(QString());
        return;
    }
    const QString& legenda = *naLargura_;
    const int largura = areaDoTexto(*this).width();
    const QFontMetrics m = fontMetrics();
    const QString mostrado =
        texto::cortarComMarca(legenda, [&](const QString& t) { return m.horizontalAdvance(t) <= largura; });
    // not even the mark fits a caption that has something to show: the mark alone
    const bool nemAMarca = mostrado.isEmpty() && !legenda.trimmed().isEmpty();
    // the whole caption in the tip of a cut one
    const bool cortado = nemAMarca || (mostrado != legenda && mostrado.endsWith(texto::MARCA_CORTE));
    mostradoNaLargura_ = nemAMarca ? texto::MARCA_CORTE : mostrado;
    ajustadoNaLargura_ = true;
    setText(mostradoNaLargura_);
    setToolTip(cortado ? legenda : QString());
}

void Rotulo::setLegendasSobre(std::vector<LegendaSobre> partes)
{
    sobre_ = std::move(partes);
    mostradoSobre_.clear();
    ajustarSobre();
}

void Rotulo::ajustarSobre()
{
    if (sobre_.empty()) return;
    // a caption set with setText since the last fit is the label's own
    if (!mostradoSobre_.isEmpty() && text() != mostradoSobre_) {
        sobre_.clear();
        mostradoSobre_.clear();
        return;
    }
    const QFontMetrics m = fontMetrics();
    const int inicio = mapTo(window(), areaDoTexto(*this).topLeft()).x();
    QString legenda;
    for (const LegendaSobre& p : sobre_) {
        const int alvo = p.controle ? p.controle->mapTo(window(), QPoint(0, 0)).x() - inicio : 0;
        if (!legenda.isEmpty()) legenda += QLatin1Char(' ');
        while (m.horizontalAdvance(legenda) < alvo) legenda += QLatin1Char(' ');
        legenda += p.texto;
    }
    mostradoSobre_ = legenda;
    setText(legenda);
}

void Rotulo::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    ajustarNaLargura();
    ajustarSobre();
}

void Rotulo::paintEvent(QPaintEvent* e)
{
    // disabling a label its frame already disabled (or enabling it there) announces no change
    corDoTextoDesabilitado();
    QLabel::paintEvent(e);
}

void Rotulo::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::PaletteChange ||
        e->type() == QEvent::ParentChange)
        corDoTextoDesabilitado();
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        ajustarNaLargura();
        ajustarSobre();
    }
}

bool Rotulo::FontBold() const
{
    return font().bold();
}

void Rotulo::setFontBold(bool negrito)
{
    QFont f = font();
    f.setBold(negrito);
    setFont(f);
}

void Rotulo::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) disparar(this, Click);
}

namespace {

// A label whose text the platform draws cut when it does not fit: a plain text of one or more
// lines, not wrapped, not selectable, marking no buddy's key.
bool cortavel(const QLabel& l)
{
    if (l.text().isEmpty() || l.wordWrap() || l.buddy()) return false;
    if (l.textFormat() == Qt::RichText || l.textFormat() == Qt::MarkdownText) return false;
    if (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())) return false;
    return !(l.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

// A label's frame, drawn as QFrame draws it (its drawing is for its own kind to call).
struct DesenhoDaBorda : QFrame {
    static constexpr void (QFrame::*DESENHAR)(QPainter*) = &DesenhoDaBorda::drawFrame;
};

void desenharCortado(QLabel& l, const QString& texto)
{
    QPainter pintor(&l);
    (l.*DesenhoDaBorda::DESENHAR)(&pintor);
    QStyleOption opcao;
    opcao.initFrom(&l);
    const int alinhamento = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    l.style()->drawItemText(&pintor, areaDoTexto(l), alinhamento, opcao.palette, l.isEnabled(), texto,
                            l.foregroundRole());
}

class CorteDosRotulos : public QObject {
protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::Paint && e->type() != QEvent::ToolTip) return QObject::eventFilter(alvo, e);
        auto* l = qobject_cast<QLabel*>(alvo);
        if (!l || !cortavel(*l)) return QObject::eventFilter(alvo, e);
        const QString mostrado = textoMostrado(*l);
        if (mostrado == l->text()) return QObject::eventFilter(alvo, e);
        if (e->type() == QEvent::Paint) {
            desenharCortado(*l, mostrado);
            return true;
        }
        if (!l->toolTip().isEmpty()) return QObject::eventFilter(alvo, e);
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), l->text(), l);
        return true;
    }
};

}  // namespace

QRect areaDoTexto(const QLabel& l)
{
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const Qt::Alignment alinhamento = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    int recuo = l.indent();
    if (recuo < 0 && l.frameWidth()) recuo = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (recuo > 0) {
        if (alinhamento & Qt::AlignLeft) r.setLeft(r.left() + recuo);
        if (alinhamento & Qt::AlignRight) r.setRight(r.right() - recuo);
        if (alinhamento & Qt::AlignTop) r.setTop(r.top() + recuo);
        if (alinhamento & Qt::AlignBottom) r.setBottom(r.bottom() - recuo);
    }
    return r;
}

QString textoMostrado(const QLabel& l)
{
    if (!cortavel(l)) return l.text();
    const int largura = areaDoTexto(l).width();
    const QFontMetrics m = l.fontMetrics();
    const auto cabe = [&](const QString& t) { return m.horizontalAdvance(t) <= largura; };
    QStringList linhas = l.text().split(QLatin1Char('\n'));
    for (QString& linha : linhas) {
        if (m.horizontalAdvance(linha) <= largura + 1) continue;
        const QString cortada = texto::cortarComMarca(linha, cabe);
        linha = cortada.isEmpty() ? texto::MARCA_CORTE : cortada;
    }
    return linhas.join(QLatin1Char('\n'));
}

void cortarRotulosComMarca()
{
    static QObject* filtro = nullptr;
    filtrarAplicacao(filtro, [] { return new CorteDosRotulos; });
}

QString mensagemTextoCortado(int limite)
{
    return QStringLiteral(
               "O TEXTO INFORMADO PASSOU DO LIMITE DE %1 CARACTERES DESTE CAMPO E FOI CORTADO NESSE "
               "LIMITE. CONFIRA O TEXTO ANTES DE GRAVAR.")
        .arg(limite);
}

namespace {
void avisarTextoCortado(int limite)
{
    fronteira([limite] { mensagem(mensagemTextoCortado(limite), OK_SOMENTE | EXCLAMACAO, TITULO_TEXTO_CORTADO); });
}
}  // namespace

CaixaTexto::CaixaTexto(QWidget* pai) : QLineEdit(pai)
{
    connect(this, &QLineEdit::textChanged, this, [this] { aoMudar(); });
}

void CaixaTexto::setMaxLength(int caracteres)
{
    maximo_ = std::max(caracteres, 0);
    if (maximo_ > 0 && text().size() > maximo_) setText(text().left(maximo_));
}

void CaixaTexto::aoMudar()
{
    if (maximo_ > 0 && text().size() > maximo_) {
        // the user's edit leaves the box modified; text set by code does not
        const bool doUsuario = isModified();
        const int cursor = std::min(cursorPosition(), maximo_);
        {
            const QSignalBlocker quieto(this);
            setText(text().left(maximo_));
            setCursorPosition(cursor);
            setModified(doUsuario);
        }
        if (doUsuario) avisarTextoCortado(maximo_);
    }
    disparar(this, Change);
}

CaixaTextoMultilinha::CaixaTextoMultilinha(QWidget* pai) : QPlainTextEdit(pai)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { aoMudar(); });
}

void CaixaTextoMultilinha::setPlainText(const QString& t)
{
    porCodigo_ = true;
    QPlainTextEdit::setPlainText(t);
    porCodigo_ = false;
}

void CaixaTextoMultilinha::aoMudar()
{
    if (!porCodigo_ && limite_ > 0 && toPlainText().size() > limite_) {
        {
            const QSignalBlocker quieto(this);
            QTextCursor c = textCursor();
            c.setPosition(limite_);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            setTextCursor(c);
        }
        avisarTextoCortado(limite_);
    }
    disparar(this, Change);
}

bool CaixaTextoMultilinha::limiteAtingido() const
{
    return limite_ > 0 && toPlainText().size() >= limite_ && !textCursor().hasSelection();
}

// Every change of the text, typed, pasted, deleted or set by code, passes here before the
// box takes it: the validator turns it into the mask's form.
class MascaraEdicao::Validador : public QValidator {
public:
    explicit Validador(MascaraEdicao* caixa) : QValidator(caixa), caixa_(caixa) {}
    State validate(QString& entrada, int& cursor) const override
    {
        entrada = caixa_->ajustar(entrada, cursor);
        return Acceptable;
    }

private:
    MascaraEdicao* caixa_;
};

MascaraEdicao::MascaraEdicao(QWidget* pai) : QLineEdit(pai)
{
    setValidator(new Validador(this));
    connect(this, &QLineEdit::textChanged, this, [this] { aoMudar(); });
    // the box rewrites every edit into the mask's form, which Qt takes for a text set anew: the
    // user's edit keeps the box modified, as a plain box's does (until code sets its text)
    connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
}

void MascaraEdicao::aoMudar()
{
    aceito_ = text();
    if (aceito_ == anunciado_) return;
    anunciado_ = aceito_;
    if (!definindoMascara_) disparar(this, Change);
}

void MascaraEdicao::setMaskValue(const QString& mascara)
{
    mascara_ = mascara;
    posicoes_.clear();
    int caixa = 0;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        switch (c.unicode()) {
            case '>':
                caixa = 1;
                continue;
            case '<':
                caixa = -1;
                continue;
            case '\\':
                if (i + 1 < mascara.size()) posicoes_.push_back({false, mascara[++i], 0, 0});
                continue;
            case '#':
            case '9':
                posicoes_.push_back({true, {}, 'd', caixa});
                continue;
            case '?':
                posicoes_.push_back({true, {}, 'l', caixa});
                continue;
            case 'A':
            case 'a':
                posicoes_.push_back({true, {}, 'a', caixa});
                continue;
            case '&':
            case 'C':
                posicoes_.push_back({true, {}, 'x', caixa});
                continue;
            default:
                posicoes_.push_back({false, c, 0, 0});
                continue;
        }
    }
    definindoMascara_ = true;
    aceito_.clear();
    setText(textoVazio());
    definindoMascara_ = false;
    setCursorPosition(0);
}

QString MascaraEdicao::textoVazio() const
{
    QString r;
    for (const Posicao& p : posicoes_) r += p.entrada ? QChar(PROMPT) : p.literal;
    return r;
}

bool MascaraEdicao::aceita(int posicao, QChar& c) const
{
    const Posicao& p = posicoes_[static_cast<size_t>(posicao)];
    bool ok = false;
    switch (p.tipo) {
        case 'd':
            ok = c.unicode() >= '0' && c.unicode() <= '9';
            break;
        case 'l':
            ok = c.isLetter();
            break;
        case 'a':
            ok = c.isLetter() || (c.unicode() >= '0' && c.unicode() <= '9');
            break;
        default:
            ok = c.isPrint();
            break;
    }
    if (ok && p.caixa > 0) c = c.toUpper();
    if (ok && p.caixa < 0) c = c.toLower();
    return ok;
}

int MascaraEdicao::escrever(QString& destino, int inicio, const QString& caracteres) const
{
    const int n = static_cast<int>(posicoes_.size());
    int i = inicio;
    bool escreveu = false;
    for (QChar c : caracteres) {
        // a typed literal moves past its own place (or is taken as the one the cursor has
        // just stepped over); other literals are stepped over
        if (i < n && !posicoes_[static_cast<size_t>(i)].entrada && c == posicoes_[static_cast<size_t>(i)].literal) {
            ++i;
            escreveu = true;
            continue;
        }
        if (i > 0 && i <= n && !posicoes_[static_cast<size_t>(i - 1)].entrada &&
            c == posicoes_[static_cast<size_t>(i - 1)].literal) {
            escreveu = true;
            continue;
        }
        int j = i;
        while (j < n && !posicoes_[static_cast<size_t>(j)].entrada) ++j;
        if (j >= n) break;
        if (c == QChar(PROMPT) || aceita(j, c)) {
            destino[j] = c;
            i = j + 1;
            escreveu = true;
            continue;
        }
        // a literal typed ahead of its place skips to it ("1/" in a date leaves "1_/")
        for (int k = i; k < n; ++k) {
            const Posicao& p = posicoes_[static_cast<size_t>(k)];
            if (!p.entrada && p.literal == c) {
                i = k + 1;
                escreveu = true;
                break;
            }
        }
    }
    if (escreveu)
        while (i < n && !posicoes_[static_cast<size_t>(i)].entrada) ++i;
    return i;
}

QString MascaraEdicao::ajustar(const QString& candidato, int& cursor) const
{
    const int n = static_cast<int>(posicoes_.size());
    if (n == 0) return candidato;

    // Already in the mask's form (set by code, or an edit that kept it)?
    if (candidato.size() == n) {
        QString r = candidato;
        bool conforme = true;
        for (int i = 0; i < n && conforme; ++i) {
            const Posicao& p = posicoes_[static_cast<size_t>(i)];
            QChar c = r[i];
            if (!p.entrada) conforme = c == p.literal;
            else if (c != QChar(PROMPT)) conforme = aceita(i, c);
            r[i] = c;
        }
        if (conforme) return r;
    }

    const QString anterior = aceito_.size() == n ? aceito_ : textoVazio();
    // The edit left the text after the cursor as it was: what stood before it in the old text
    // was removed (its positions go back to the prompt) and what stands before the cursor in
    // the new text, past the common beginning, was typed or pasted there.
    const int cauda = static_cast<int>(candidato.size()) - cursor;
    if (cursor >= 0 && cauda >= 0 && cauda <= n && candidato.right(cauda) == anterior.right(cauda)) {
        const int fimRemovido = n - cauda;
        int p = 0;
        while (p < fimRemovido && p < cursor && anterior[p] == candidato[p]) ++p;
        QString r = anterior;
        for (int i = p; i < fimRemovido; ++i)
            if (posicoes_[static_cast<size_t>(i)].entrada) r[i] = QChar(PROMPT);
        const QString inserido = candidato.mid(p, cursor - p);
        cursor = inserido.isEmpty() ? p : escrever(r, p, inserido);
        return r;
    }
    // Anything else fills the empty mask in order.
    QString r = textoVazio();
    cursor = escrever(r, 0, candidato);
    return r;
}

namespace {
// The scroll bar of a combo's dropped list, drawn with its handle darker than its groove. The
// forms' style draws the handle a shade lighter than the groove: on a list a few entries longer
// than it shows, the handle, almost as long as the bar, is as white as the list beside it, and
// the short darker rest of the groove reads as the handle, at the end opposite the entries shown
// (the first entries shown, a handle seen at the bottom). Everything else of the bar is the
// forms' style's own.
class EstiloBarraDaLista : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* pintor,
                            const QWidget* w) const override
    {
        const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opcao);
        if (controle != CC_ScrollBar || !barra || !(barra->subControls & SC_ScrollBarSlider))
            return QProxyStyle::drawComplexControl(controle, opcao, pintor, w);
        QStyleOptionSlider semAlca = *barra;
        semAlca.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(controle, &semAlca, pintor, w);
        const QRect alca = subControlRect(controle, barra, SC_ScrollBarSlider, w);
        if (alca.width() < 3 || alca.height() < 3) return;
        QColor cor = barra->palette.color(QPalette::Mid);
        if (barra->activeSubControls & SC_ScrollBarSlider) cor = cor.darker(barra->state & State_Sunken ? 125 : 110);
        pintor->save();
        pintor->setPen(barra->palette.color(QPalette::Dark));
        pintor->setBrush(cor);
        pintor->drawRect(alca.adjusted(1, 0, -2, -1));
        pintor->restore();
    }
};

// One for every list, over the application's style (the forms' Fusion), made with the first list.
QStyle* estiloBarraDaLista()
{
    static QPointer<QStyle> estilo;
    if (!estilo) {
        estilo = new EstiloBarraDaLista(QStyleFactory::create(QApplication::style()->name()));
        estilo->setParent(qApp);
    }
    return estilo;
}
}  // namespace

Combo::Combo(QWidget* pai, bool editavel) : QComboBox(pai)
{
    view()->verticalScrollBar()->setStyle(estiloBarraDaLista());
    setEditable(editavel);
    setInsertPolicy(QComboBox::NoInsert);
    // an entry chosen (by the user or by code) replaces a text shown outside the list
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) avulso_.clear();
    });
    // activated: the user's choice of an item (mouse, Enter on a typed entry, and the keys Qt
    // announces), never a change made by code
    connect(this, &QComboBox::activated, this, [this] {
        ++cliques_;
        disparar(this, Click);
    });
    connect(this, &QComboBox::editTextChanged, this, [this] { disparar(this, Change); });
}

void Combo::AddItem(const QString& texto, long long dado)
{
    // a text shown outside the list stays while entries are added
    const QString avulso = avulso_;
    const bool fora = !isEditable() && currentIndex() < 0 && !avulso.isEmpty();
    addItem(texto, QVariant(dado));
    if (fora && currentIndex() >= 0) {
        setCurrentIndex(-1);
        avulso_ = avulso;
    }
}

long long Combo::ItemData(int indice) const
{
    return itemData(indice).toLongLong();
}

QString Combo::text() const
{
    return !isEditable() && currentIndex() < 0 ? avulso_ : currentText();
}

void Combo::setListIndex(int i)
{
    setCurrentIndex(i);
    if (i >= 0 && currentIndex() == i) disparar(this, Click);
}

void Combo::aposMudancaDoUsuario(int antes, long long cliquesAntes)
{
    // a change Qt did not announce through activated still is the user's choice, once
    if (currentIndex() != antes && currentIndex() >= 0 && cliques_ == cliquesAntes) {
        ++cliques_;
        disparar(this, Click);
    }
}

void Combo::keyPressEvent(QKeyEvent* e)
{
    const int antes = currentIndex();
    const long long cliques = cliques_;
    QComboBox::keyPressEvent(e);
    aposMudancaDoUsuario(antes, cliques);
}

void Combo::wheelEvent(QWheelEvent* e)
{
    const int antes = currentIndex();
    const long long cliques = cliques_;
    QComboBox::wheelEvent(e);
    aposMudancaDoUsuario(antes, cliques);
}

void Combo::setTextValue(const QString& t)
{
    if (isEditable()) {
        // the entry shown is the entry the arrows move from
        const int i = t.isEmpty() ? -1 : findText(t, Qt::MatchExactly);
        if (i != currentIndex()) {
            // quietly: Change runs below, once, when the text shown changes
            const QString antes = currentText();
            const QSignalBlocker bloqueio(this);
            setCurrentIndex(i);
            setEditText(antes);
        }
        setEditText(t);
        return;
    }
    const int i = findText(t, Qt::MatchExactly);
    setCurrentIndex(i);
    avulso_ = i < 0 ? t : QString();
    update();
}

void Combo::Clear()
{
    clear();
    avulso_.clear();
}

void Combo::paintEvent(QPaintEvent* e)
{
    if (isEditable() || currentIndex() >= 0 || avulso_.isEmpty()) {
        QComboBox::paintEvent(e);
        return;
    }
    QStylePainter pintor(this);
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    opcao.currentText = avulso_;
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
}

Botao::Botao(QWidget* pai) : QPushButton(pai)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!Click) return;
        const bool estava = !isHidden();
        // an action the platform stopped (a printout not written) leaves its button where the
        // user can press it again: a reprint that hid itself is offered for the retry
        if (segurarDuranteLeitura(this, Click)) return;
        if (!fronteira(Click) && ultimaAcaoInterrompida() && estava && isHidden()) show();
    });
}

namespace {
// A caption's width as drawn: "&&" is an ampersand, a single "&" marks the access key.
int larguraDesenhada(const QFontMetrics& m, const QString& t)
{
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        r += t[i];
    }
    return m.horizontalAdvance(r);
}
}  // namespace

QStringList Botao::quebrarLegenda(const QString& legenda, const QFontMetrics& m, int largura)
{
    QStringList linhas;
    for (const QString& paragrafo : legenda.split(QLatin1Char('\n'))) {
        QString linha;
        for (const QString& palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString junto = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            if (!linha.isEmpty() && larguraDesenhada(m, junto) > largura) {
                linhas << linha;
                linha = palavra;
            } else {
                linha = junto;
            }
        }
        linhas << linha;
    }
    return linhas;
}

QRect Botao::areaLegenda() const
{
    QStyleOptionButton o;
    initStyleOption(&o);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
}

QStringList Botao::linhasLegenda() const
{
    return quebrarLegenda(text(), fontMetrics(), areaLegenda().width());
}

void Botao::paintEvent(QPaintEvent* e)
{
    if (text().isEmpty() || !icon().isNull()) return QPushButton::paintEvent(e);
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    QRect area = areaLegenda();
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &o, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &o, this));
    const QStringList linhas = quebrarLegenda(text(), fontMetrics(), area.width());
    const int alturaLinha = fontMetrics().height();
    int y = area.top() + (area.height() - alturaLinha * static_cast<int>(linhas.size())) / 2;
    int marcas = Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &o, this)) marcas = Qt::TextHideMnemonic;
    for (const QString& linha : linhas) {
        style()->drawItemText(&p, QRect(area.left(), y, area.width(), alturaLinha),
                              Qt::AlignHCenter | Qt::AlignTop | marcas, palette(), isEnabled(), linha,
                              QPalette::ButtonText);
        y += alturaLinha;
    }
}

namespace {
class Cobertura : public QObject {
public:
    Cobertura(QWidget* cobertura, QWidget* coberto) : QObject(cobertura), coberto_(coberto)
    {
        cobertura->installEventFilter(this);
        coberto_->setVisible(cobertura->isHidden());
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent) coberto_->hide();
        else if (e->type() == QEvent::HideToParent) coberto_->show();
        return false;
    }

private:
    QWidget* coberto_;
};
}  // namespace

void esconderSob(QWidget* coberto, QWidget* cobertura)
{
    new Cobertura(cobertura, coberto);
}

Opcao::Opcao(QWidget* pai) : QRadioButton(pai)
{
    // Qt's own exclusivity counts the options of nested frames as siblings: a choice could clear
    // an option of an inner frame, and a click could clear the chosen option
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool v) {
        if (v) disparar(this, Click);
    });
}

void Opcao::limparVizinhas()
{
    if (QObject* p = parent())
        for (Opcao* o : p->findChildren<Opcao*>(Qt::FindDirectChildrenOnly))
            if (o != this && o->isChecked()) o->setChecked(false);
}

// A click: the other options cleared before this one is chosen and its Click runs.
void Opcao::nextCheckState()
{
    if (isChecked()) return;
    limparVizinhas();
    setChecked(true);
}

// Chosen from code (also with signals blocked): the others cleared before toggled is emitted.
void Opcao::checkStateSet()
{
    QRadioButton::checkStateSet();
    if (isChecked()) limparVizinhas();
}

Marcador::Marcador(QWidget* pai) : QCheckBox(pai)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { disparar(this, Click); });
}

int Marcador::Value() const
{
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

void Marcador::setValue(int v)
{
    if (v < 0 || v > 2) valorInvalido();
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void Marcador::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

Abas::Abas(QWidget* pai) : QTabWidget(pai)
{
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!escolhendo_) frente_ = currentIndex();
        ajustarPagina();
        if (Click && !segurarDuranteLeitura(this, Click)) fronteira(Click);
    });
}

QWidget* Abas::acrescentarAba(const QString& legenda)
{
    auto* pagina = new QWidget;
    addTab(pagina, legenda);
    return pagina;
}

void Abas::criarAbas(const QStringList& legendas)
{
    for (const QString& legenda : legendas) acrescentarAba(legenda);
}

QWidget* Abas::pagina(int aba) const
{
    exigirAba(aba);
    return widget(aba);
}

void Abas::exigirAba(int aba) const
{
    if (aba < 0 || aba >= count()) valorInvalido();
}

void Abas::setTab(int aba)
{
    exigirAba(aba);
    frente_ = aba;
    setCurrentIndex(aba);
    ajustarPagina();
}

bool Abas::TabVisible(int aba) const
{
    exigirAba(aba);
    return isTabVisible(aba);
}

void Abas::setTabVisible(int aba, bool visivel)
{
    exigirAba(aba);
    {
        // the control, not the user, moves the front here: the chosen page is kept
        const bool antes = escolhendo_;
        escolhendo_ = true;
        QTabWidget::setTabVisible(aba, visivel);
        if (visivel && aba == frente_ && currentIndex() != aba) setCurrentIndex(aba);
        escolhendo_ = antes;
    }
    ajustarPagina();
}

QString Abas::TabCaption(int aba) const
{
    exigirAba(aba);
    return tabText(aba);
}

void Abas::setTabCaption(int aba, const QString& legenda)
{
    exigirAba(aba);
    setTabText(aba, legenda);
}

bool Abas::TabEnabled(int aba) const
{
    exigirAba(aba);
    return isTabEnabled(aba);
}

void Abas::setTabEnabled(int aba, bool habilitada)
{
    exigirAba(aba);
    QTabWidget::setTabEnabled(aba, habilitada);
}

bool Abas::abaLigada(int aba) const
{
    return TabEnabled(aba);
}

void Abas::ligarAba(int aba, bool ligada)
{
    exigirAba(aba);
    // only the tab itself: its page keeps its controls usable; the tab bar would move off a
    // disabled current tab, so it is put back before the page follows
    const int atual = currentIndex();
    const QSignalBlocker bloqueio(tabBar());
    tabBar()->setTabEnabled(aba, ligada);
    tabBar()->setCurrentIndex(atual);
}

void Abas::clicarAba(int aba)
{
    exigirAba(aba);
    if (!isTabVisible(aba) || !isTabEnabled(aba) || !isEnabled())
        throw std::logic_error("tab " + std::to_string(aba) + " of " + objectName().toStdString() +
                               " cannot be chosen");
    frente_ = aba;
    setCurrentIndex(aba);
}

void Abas::ajustarPagina()
{
    const int atual = currentIndex();
    if (atual >= 0) widget(atual)->setVisible(isTabVisible(atual));
}

Figura::Figura(QWidget* pai) : QLabel(pai)
{
    setAlignment(Qt::AlignCenter);
}

bool Figura::carregarImagem(const QString& caminho)
{
    QImageReader leitor(caminho);
    leitor.setAutoTransform(true);
    const QImage lida = leitor.read();
    if (lida.isNull()) {
        limparImagem();
        return false;
    }
    imagem_ = QPixmap::fromImage(lida);
    arquivo_ = caminho;
    desenhar();
    return true;
}

void Figura::limparImagem()
{
    imagem_ = QPixmap();
    arquivo_.clear();
    clear();
}

void Figura::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    desenhar();
}

void Figura::desenhar()
{
    if (imagem_.isNull()) return;
    setPixmap(size().isEmpty() ? imagem_ : imagem_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

Lista::Lista(QWidget* pai) : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { disparar(this, Click); });
}

void Lista::AddItem(const QString& texto)
{
    addItem(texto);
    scrollToBottom();
}

QString Lista::List(int indice) const
{
    if (indice < 0 || indice >= count()) throw ErroExecucao(381, QStringLiteral("Invalid property array index"));
    return item(indice)->text();
}

QStringList Lista::linhas() const
{
    QStringList r;
    for (int i = 0; i < count(); ++i) r << item(i)->text();
    return r;
}

Calendario::Calendario(QWidget* pai) : QCalendarWidget(pai)
{
    // clicked: only the user's click on a day
    connect(this, &QCalendarWidget::clicked, this, [this](QDate data) {
        if (!DateClick) return;
        const std::function<void()> clique = [this, data] { DateClick(data); };
        if (!segurarDuranteLeitura(this, clique)) fronteira(clique);
    });
}

void Calendario::clicarData(const QDate& data)
{
    setSelectedDate(data);
    emit clicked(data);
}

ItemMenu::ItemMenu(QObject* pai) : QAction(pai)
{
    connect(this, &QAction::triggered, this, [this] { disparar(this, Click); });
}

QMenu* ItemMenu::submenu()
{
    if (!menu()) setMenu(new QMenu(text()));
    return menu();
}

Temporizador::Temporizador(QObject* pai) : QObject(pai)
{
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Temporizador::tick()
{
    if (emTick_ || !Timer) return;
    // a tick that comes while a statement waits for the server (the windows served meanwhile) runs
    // once the wait is over, as it ran when the window's thread stood still; a timer that only
    // shows ticks meanwhile
    if (db::esperandoResposta() && !duranteEspera_) {
        if (!adiado_) {
            adiado_ = true;
            db::depoisDaEspera([eu = QPointer<Temporizador>(this)] {
                if (!eu) return;
                eu->adiado_ = false;
                if (eu->enabled()) eu->tick();
            });
        }
        return;
    }
    emTick_ = true;
    fronteira(Timer);
    emTick_ = false;
}

}  // namespace plataforma::ui
