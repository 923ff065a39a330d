#pragma once
// The standard controls with the behaviours the screens rely on:
//  - a text box's Change runs for every change of its text, also one made by code;
//  - a combo's Click runs once for every choice of an entry by the user, by mouse or keyboard,
//    and when code sets its list index to an entry; never when code sets its text;
//  - an option button set from code runs its Click (set again when already set: nothing);
//  - a check box's Click runs when its value changes, also from code;
//  - a masked box's Change runs for every change of its text, also one made by code;
//  - KeyPress sees every typed character as a Windows-1252 code and may change or swallow it.

#include "eventos.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <initializer_list>
#include <optional>
#include <vector>

namespace plataforma::ui {

// A label. Its colours are Windows colour values (&HBBGGRR: red + 256 × green + 65536 × blue;
// 0x80000000 + n a system colour), its font size in points; a size that is not above 0 is
// runtime error 380.
class Rotulo : public QLabel, public Eventos {
    Q_OBJECT
public:
    explicit Rotulo(QWidget* pai = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }

    long long BackColor() const { return fundo_; }
    void setBackColor(long long cor);
    long long ForeColor() const { return frente_; }
    void setForeColor(long long cor);
    double FontSize() const;
    void setFontSize(double pontos);
    // The font size by the caption's length: the first band whose limit (characters, inclusive)
    // the length does not pass gives the size; a longer caption takes `acima`, or keeps its size
    // when `acima` is 0. Bands in ascending limits.
    struct FaixaFonte {
        int ateCaracteres;
        double pontos;
    };
    void setFontSizePorLegenda(std::initializer_list<FaixaFonte> faixas, double acima = 0);
    bool FontBold() const;
    void setFontBold(bool negrito);
    // A caption that may be longer than the label, shown on its one line in the label's font and
    // width as they stand: whole when it fits (without its blanks at the end when only they do
    // not); otherwise the longest start of it that, with texto::MARCA_CORTE after it, fits (the
    // mark alone when nothing more does), the whole caption then in the label's tip. A cut never
    // reads as a shorter caption of its own. The caption is fitted again whenever the label's
    // width or font changes afterwards (a geometry or font set after the text, a style applied at
    // the first show), so it never stands clipped without its mark; a caption set later with
    // setText ends that.
    void setTextNaLargura(const QString& texto);
    // The whole caption of a label fitted to its width (its tip shows it when cut); any other
    // label's caption.
    QString legendaInteira() const;
    // One caption over several controls side by side: each word starts above its control's left
    // edge (the blanks between them counted in the label's font), fitted again whenever the
    // label's width or font changes; a caption set later with setText ends that.
    struct LegendaSobre {
        QString texto;
        QWidget* controle;
    };
    void setLegendasSobre(std::vector<LegendaSobre> partes);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ajustarNaLargura();
    void ajustarSobre();
    // A label inside a disabled frame (or form) keeps the colour of its text: only a label
    // disabled itself draws it grey.
    void corDoTextoDesabilitado();
    std::optional<QColor> cinza_;  // the grey the palette gave, while the label's text keeps its colour
    bool ajustandoCor_ = false;
    long long fundo_ = 0x8000000F;   // button face
    long long frente_ = 0x80000012;  // button text
    // the caption fitted to the width, and the text shown for it
    std::optional<QString> naLargura_;
    QString mostradoNaLargura_;
    bool ajustadoNaLargura_ = false;
    // the caption over controls, and the text shown for it
    std::vector<LegendaSobre> sobre_;
    QString mostradoSobre_;
};

// Every label of the program (a Rotulo, a plain QLabel a screen makes, one of Qt's own) shows a
// text wider than its room whole or cut: each line that does not fit is drawn as the longest start
// of it that, with texto::MARCA_CORTE after it, fits (the mark alone when nothing more does), and
// the whole text is the label's tip while it has none of its own. A text one pixel wider than its
// room is drawn whole (the layout check's slack). What the label holds is untouched: text() (and
// a Rotulo's Caption()) answers the whole text. A label that wraps its words, shows rich text or a
// picture, lets its text be selected or marks its buddy's key draws as Qt draws it.
// The room a label draws its text in (QLabel's own: inside its frame and margin, and the indent a
// framed label keeps on the side its text is aligned to).
QRect areaDoTexto(const QLabel& rotulo);
// What the label draws of its text, as above.
QString textoMostrado(const QLabel& rotulo);
// Installs the drawing above on the application, once (prepararAparencia does).
void cortarRotulosComMarca();

// What the user is told when a paste (or any edit of theirs) made a box's text longer than the
// box holds: the text was cut at the limit, before anything was saved.
QString mensagemTextoCortado(int limite);
inline const QString TITULO_TEXTO_CORTADO = QStringLiteral("ATENÇÃO");

// A one-line text box. Two limits:
//  - setMaxLength(n), the most the box holds (its column's size): an edit of the user's (a paste,
//    a drop, typing over a selection) that would pass it is cut at n and the user is told
//    (mensagemTextoCortado) before the box's Change runs; text set by code is cut quietly;
//  - setLimiteDigitacao(n), a key box's typing limit: no further character is typed, and a pasted
//    key is kept whole (cut, it would be another key).
class CaixaTexto : public QLineEdit, public Eventos {
    Q_OBJECT
public:
    explicit CaixaTexto(QWidget* pai = nullptr);
    void setTextValue(const QString& t) { setText(t); }
    // At most `caracteres` typed characters (0: no limit); text set by code is kept whole.
    void setLimiteDigitacao(int caracteres) { limite_ = caracteres; }
    int limiteDigitacao() const { return limite_; }
    // The most characters the user can type into the box: its typing limit, else what it holds
    // (0: no limit).
    int caracteresDigitaveis() const { return limite_ > 0 ? limite_ : maximo_; }
    bool limiteAtingido() const override
    {
        const int n = limite_ > 0 ? limite_ : maximo_;
        return n > 0 && text().size() >= n && !hasSelectedText();
    }
    // The most the box holds (0: no limit); see above.
    void setMaxLength(int caracteres);
    int maxLength() const { return maximo_ > 0 ? maximo_ : QLineEdit::maxLength(); }

private:
    void aoMudar();
    int limite_ = 0;
    int maximo_ = 0;
};

// A text box of several lines: its text wraps, and Enter starts a new line unless its KeyPress
// drops the key. Change runs for every change of its text, also by code. Its limit
// (setLimiteDigitacao) stops typing, and an edit of the user's that passes it (a paste, a drop)
// is cut at the limit and the user told (mensagemTextoCortado) before Change runs; text set by
// code is kept whole.
class CaixaTextoMultilinha : public QPlainTextEdit, public Eventos {
    Q_OBJECT
public:
    explicit CaixaTextoMultilinha(QWidget* pai = nullptr);
    QString text() const { return toPlainText(); }
    void setTextValue(const QString& t) { setPlainText(t); }
    void setText(const QString& t) { setPlainText(t); }
    void setPlainText(const QString& t);
    void clear() { setPlainText(QString()); }
    // At most `caracteres` characters (0: no limit); text set by code is kept whole.
    void setLimiteDigitacao(int caracteres) { limite_ = caracteres; }
    bool limiteAtingido() const override;

private:
    void aoMudar();
    int limite_ = 0;
    bool porCodigo_ = false;
};

// A masked edit box. Its text always holds the mask's literals and, at every position not
// typed, the prompt "_": with nothing typed the mask "##/##/####" reads "__/__/____", and a
// partly typed date "25/__/____". Mask characters: "#" and "9" a digit, "?" a letter, "A" and
// "a" a letter or digit, "&" and "C" any character; ">" and "<" turn what follows to upper or
// lower case; "\" makes the next character a literal; every other character is a literal.
// Typing overwrites the next position that takes the character (literals are stepped over,
// a typed literal moves past its own); Backspace and Delete put the prompt back; pasted text
// fills the positions in order. Text set from code in the mask's own form is kept as it
// stands; other text fills the positions in order, characters that fit nowhere dropped.
// Change runs when the text changes, also by code (not when the mask is set). No mask: a
// plain text box.
class MascaraEdicao : public QLineEdit, public Eventos {
    Q_OBJECT
public:
    explicit MascaraEdicao(QWidget* pai = nullptr);
    static constexpr char PROMPT = '_';

    QString Mask() const { return mascara_; }
    // Sets the mask; the text becomes the empty mask.
    void setMaskValue(const QString& mascara);
    void setTextValue(const QString& t) { setText(t); }
    // The mask with every position shown as the prompt ("__/__/____").
    QString textoVazio() const;

private:
    struct Posicao {
        bool entrada;  // a position the user types into, else a literal
        QChar literal;
        char tipo;  // 'd' digit, 'l' letter, 'a' letter or digit, 'x' any character
        int caixa;  // 1 upper case, -1 lower case, 0 as typed
    };
    class Validador;
    friend class Validador;

    // The text in the mask's form that an edit of the accepted text gives; `cursor` is the
    // cursor after the edit and becomes the cursor in the result.
    QString ajustar(const QString& candidato, int& cursor) const;
    bool aceita(int posicao, QChar& c) const;
    int escrever(QString& destino, int inicio, const QString& caracteres) const;
    void aoMudar();

    std::vector<Posicao> posicoes_;
    QString mascara_;
    QString aceito_;     // the text last accepted
    QString anunciado_;  // the text Change last ran for
    bool definindoMascara_ = false;
};

// A combo box, editable or pick-only. A pick-only combo (setEditable(false)) takes no typed
// text, but code may still give it a text its list does not hold (a code shown as "NÃO
// OBTIDO-STR", a caption of a stored record): it then shows that text with no entry chosen, and
// text() answers it until an entry is chosen or the list is cleared. The scroll bar of its dropped
// list draws its handle darker than the groove, so that it reads where the entries shown are.
class Combo : public QComboBox, public Eventos {
    Q_OBJECT
public:
    explicit Combo(QWidget* pai = nullptr, bool editavel = true);
    // Adds an item with its data (ItemData).
    void AddItem(const QString& texto, long long dado = 0);
    long long ItemData(int indice) const;
    int ListIndex() const { return currentIndex(); }
    // An entry (0 or more) chosen by code: Click runs, as for the user's choice; -1 chooses no
    // entry and runs nothing.
    void setListIndex(int i);
    int ListCount() const { return count(); }
    QString text() const;
    // Setting the text from code never runs Click. On an editable combo a text of the list also
    // chooses that entry (the keyboard moves on from it), any other text chooses none.
    void setTextValue(const QString& t);
    void Clear();

protected:
    void paintEvent(QPaintEvent* e) override;
    // The keyboard (arrows, page keys, a typed initial) and the wheel change the entry as the
    // mouse does: Click runs once for the change, whether or not Qt announced it.
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void aposMudancaDoUsuario(int antes, long long cliquesAntes);
    QString avulso_;         // the text of a pick-only combo outside its list
    long long cliques_ = 0;  // Clicks run for the user's choices
};

// A command button. A caption that does not fit on one line wraps over several at its blanks
// (a word is never split; a line break in the caption always starts a new line), the lines
// centred one under the other in the middle of the button; text() is the caption as given.
class Botao : public QPushButton, public Eventos {
    Q_OBJECT
public:
    explicit Botao(QWidget* pai = nullptr);
    // The caption's lines as the button draws them (access-key marks kept, "&" and "&&").
    QStringList linhasLegenda() const;
    // The lines of `legenda` wrapped to `largura` pixels at font `m`.
    static QStringList quebrarLegenda(const QString& legenda, const QFontMetrics& m, int largura);
    // Where the caption is drawn.
    QRect areaLegenda() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button: choosing it clears the other options of its own container (never those of a
// frame nested inside it) before its Click runs; a click on a chosen option keeps it chosen.
class Opcao : public QRadioButton, public Eventos {
    Q_OBJECT
public:
    explicit Opcao(QWidget* pai = nullptr);
    bool Value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void limparVizinhas();
};

// A check box of three values: 0 cleared, 1 ticked, 2 grey (set by code only). The user's click
// ticks a cleared or grey box and clears a ticked one. Any other value is runtime error 380.
class Marcador : public QCheckBox, public Eventos {
    Q_OBJECT
public:
    explicit Marcador(QWidget* pai = nullptr);
    int Value() const;
    void setValue(int v);

protected:
    void nextCheckState() override;
};

// A frame. Disabled by code, it stays disabled (with every control in it) while it is hidden and
// shown again, until code enables it.
class Moldura : public QGroupBox {
    Q_OBJECT
public:
    explicit Moldura(QWidget* pai = nullptr) : QGroupBox(pai) {}
};

// A tab control: pages one behind the other, each under its tab; `Tab` is the page in front.
// A tab can be hidden on its own (TabVisible): the controls of a page whose tab is hidden, or
// that is not in front, are not visible. Controls are created inside the page that
// `acrescentarAba` returns. A tab index out of range is runtime error 380.
// The tab control: Click runs when the tab in front changes (the user's click or code).
// Hiding tabs never renumbers the others, and the strip keeps the page last brought to the front
// (by setTab or the user): while its tab is hidden another one stands in front, and once it is
// shown again it comes back to the front. Nested strips each keep their own.
class Abas : public QTabWidget, public Eventos {
    Q_OBJECT
public:
    explicit Abas(QWidget* pai = nullptr);
    QWidget* acrescentarAba(const QString& legenda);
    // One tab for each caption, in order.
    void criarAbas(const QStringList& legendas);
    // The page of a tab, on which its controls are created.
    QWidget* pagina(int aba) const;
    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    void setTab(int aba);
    bool TabVisible(int aba) const;
    void setTabVisible(int aba, bool visivel);
    QString TabCaption(int aba) const;
    void setTabCaption(int aba, const QString& legenda);
    bool TabEnabled(int aba) const;
    void setTabEnabled(int aba, bool habilitada);
    // A tab switched off: disabled, so the user cannot choose it, while the page on display stays
    // as it is (also when it is that tab's, whose controls stay usable) and code may still bring
    // it forward with setTab.
    bool abaLigada(int aba) const;
    void ligarAba(int aba, bool ligada);
    // What a user's click on a tab does (tests choose a tab with it): a hidden or disabled tab
    // cannot be chosen (std::logic_error).
    void clicarAba(int aba);

private:
    void exigirAba(int aba) const;
    // The page in front is shown only while its tab is.
    void ajustarPagina();
    int frente_ = 0;           // the page last chosen for the front
    bool escolhendo_ = false;  // the control itself moves the front while a tab hides or shows
};

// A picture box: shows the picture of a file, scaled to the box. A file that is missing or that
// holds no readable picture is not an error: carregarImagem answers false and the box is left
// empty, so the screen decides what to tell the user.
class Figura : public QLabel, public Eventos {
    Q_OBJECT
public:
    explicit Figura(QWidget* pai = nullptr);
    bool carregarImagem(const QString& caminho);
    void limparImagem();
    // The file whose picture is shown ("" when none).
    const QString& arquivo() const { return arquivo_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void desenhar();
    QPixmap imagem_;
    QString arquivo_;
};

// A list box of text lines (a paper tape): lines are added at the end and removed all at once;
// the last line added is scrolled into sight. List(i) is line i (0 the first); an index outside
// the lines is runtime error 381. Click runs on the user's click on a line.
class Lista : public QListWidget, public Eventos {
    Q_OBJECT
public:
    explicit Lista(QWidget* pai = nullptr);
    void AddItem(const QString& texto);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    QString List(int indice) const;
    // Every line, in order.
    QStringList linhas() const;
};

// A month calendar. Value is the date shown as chosen; DateClick runs when the user clicks a
// day (never when code sets the date).
class Calendario : public QCalendarWidget {
    Q_OBJECT
public:
    explicit Calendario(QWidget* pai = nullptr);
    QDate Value() const { return selectedDate(); }
    void setValue(const QDate& data) { setSelectedDate(data); }
    std::function<void(const QDate&)> DateClick;
    // What the user's click on a day does: the day becomes the chosen date, then DateClick.
    void clicarData(const QDate& data);
};

// A menu item of the screen's menu bar; an item with items under it opens its submenu.
class ItemMenu : public QAction, public Eventos {
    Q_OBJECT
public:
    explicit ItemMenu(QObject* pai = nullptr);
    QMenu* submenu();
};

// A timer whose tick tests can run by hand. A tick never runs inside a tick of itself.
class Temporizador : public QObject {
    Q_OBJECT
public:
    explicit Temporizador(QObject* pai = nullptr);
    std::function<void()> Timer;
    void setInterval(int ms) { timer_.setInterval(ms); }
    int interval() const { return timer_.interval(); }
    void setEnabled(bool ativo) { ativo ? timer_.start() : timer_.stop(); }
    bool enabled() const { return timer_.isActive(); }
    // A tick that comes while a statement waits for the server runs once the wait is over; a
    // timer whose handler only shows (a clock, a marquee: it sends nothing to the server, opens
    // no window and asks nothing) is marked to tick meanwhile too.
    void setDuranteEspera(bool sim) { duranteEspera_ = sim; }
    void tick();

private:
    QTimer timer_;
    bool emTick_ = false;
    bool adiado_ = false;  // a tick waits for the end of a statement's wait
    bool duranteEspera_ = false;
};

}  // namespace plataforma::ui
