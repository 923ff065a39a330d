#pragma once
// A procedure module takes and returns plain values and never reaches into a screen: it reads the
// session through core's session accessor and shows messages through mensagem.h.
#ifdef TALVEXO_PROCEDIMENTO
#error "a procedure module does not include a screen or the screen runtime (platform/ui.h)"
#endif

// The screens' runtime: the Form base with named controls, the registry of each screen's
// single instance, the screen host, message boxes, and the error trap.

#include "erro.h"
#include "eventos.h"
#include "mensagem.h"
#include "telas.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

class QLineEdit;
class QMenuBar;

namespace plataforma::db {
enum class DestinoGravacao;
class ServidorSemResposta;
}  // namespace plataforma::db

namespace plataforma::ui {

class ItemMenu;
class Botao;
class Form;

// The hand-over of an opener: a dialog that reads and writes the controls of the screen that
// opened it receives, together with G_CONTEXTO, a reference to that screen (abrirDialogo).
struct Entrega {
    QPointer<Form> abridor;               // the screen that opened the dialog
    QString contexto;                     // its LBLFORMULARIO caption, as put in G_CONTEXTO
    LadoParte lado = LadoParte::Cliente;  // the party side the opener asks for
};

// Geometry of the screens is given in twips: 15 twips to a pixel.
constexpr int TWIPS_POR_PIXEL = 15;
inline int px(int twips)
{
    return twips / TWIPS_POR_PIXEL;
}

// ---------------------------------------------------------------------------------------------
// The error trap

// The error report: ends the program (tests see ProgramaEncerrado).
using RelatorErro = std::function<void(Form* tela, const ErroExecucao& erro)>;
void definirRelatorErro(RelatorErro relator);
void relatarErro(Form* tela, const ErroExecucao& erro);

// A save the server did not answer within the setting inside the action of a trap (a commit, or a
// write outside a unit that is no row write; db::definirAcompanhamentoDuvida): the report records
// its error under the innermost trap's code and name (in G_COD_ERRO and G_PROCEDIMENTO, as a trapped
// error), tells the user that whether it was done is not known yet, and answers what to tell once
// the server answered; the action then waits where it stands (db::MostradorEspera::aguardarDestino)
// and goes on as after an answer at once when the save was done.
using RelatorDuvida =
    std::function<std::function<void(db::DestinoGravacao)>(Form* tela, const db::ServidorSemResposta& erro)>;
void definirRelatorDuvida(RelatorDuvida relator);

// Runs a screen procedure inside its error trap: a runtime error stores the procedure's
// error code and name in G_COD_ERRO and G_PROCEDIMENTO and goes to the error report.
void trap(Form* tela, const QString& codigo, const QString& procedimento, const std::function<void()>& corpo);

// The hourglass pointer for the life of the scope: set when created, the pointer before it put
// back when the scope ends by any path (a return, an error caught by a trap). Nests.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
    // How many are alive (tests: 0 once an action has finished).
    static int ativos();
};

// The name of item `indice` of a control array ("LBL" 36 → "LBL(36)"), under which the screen
// creates it and finds it.
inline QString nomeDaMatriz(const QString& nome, int indice)
{
    return nome + '(' + QString::number(indice) + ')';
}

// ---------------------------------------------------------------------------------------------
// Forms

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(const QString& nomeTela, QWidget* pai = nullptr);
    ~Form() override;
    // The window a message box shown now belongs to: the active one, else the screen shown last
    // that is still on screen (nullptr: none).
    static QWidget* janelaAtual();

    const QString& nomeTela() const { return nomeTela_; }

    virtual void Form_Load() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    // Runs for every character typed anywhere in the screen before the control sees it,
    // when keyPreview is on.
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    // A mouse button released over the screen's own background: Button 1 left, 2 right,
    // 4 middle; X and Y in twips.
    virtual void Form_MouseUp(int Button, int Shift, int X, int Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    bool keyPreview = false;
    // Every screen's public preparation for its current action word.
    virtual void INICIAR_TELA() {}

    // What the screen that opened this one handed over with G_CONTEXTO (abrirDialogo): that
    // screen, its context and the party side it asks for. Empty when no screen opened it so.
    const Entrega& entrega() const { return entrega_; }
    // Runs when an opener has this screen loaded by abrirDialogo, right before it is shown.
    virtual void aoAbrir() {}
    // A public method of this screen called by its name (declared Q_INVOKABLE, no arguments),
    // as a dialog calls a method of the screen that opened it. An unknown name throws
    // std::logic_error.
    void chamar(const QString& metodo);

    // Shows the screen through the screen host. A screen shown while the idle flag G_OCIOSO is
    // off ("NAO", "NÃO": set by its opener or by its own start) holds the user: as it leaves, by
    // whatever way (Unload from its exit button, its close box or Alt+F4, Hide), it gives the idle
    // exit back, the flag "SIM" and its count afresh, unless another screen loaded still holds the
    // user.
    void Show(bool modal = true);
    void Hide();
    // Runs Form_Unload; unless it cancels, the screen leaves the registry and closes.
    void Unload();
    // The button the window's close box presses now (the window manager's close, Alt+F4): the
    // screen's exit as it stands, visible and enabled ("Sair", "Voltar", "Fechar", "Retornar", by
    // its caption or by its name, BTSAIR, BTVOLTAR …), else its "Cancelar". nullptr: the screen
    // offers neither, and the close box unloads it (Form_Unload decides).
    Botao* botaoDaCaixaDeFechar() const;
    bool carregada() const;
    // Whether the screen holds the user (above).
    bool seguraUsuario() const { return seguraUsuario_; }

    // Controls by name. Unknown names throw std::logic_error, so a misnamed control fails.
    QObject* objeto(const QString& nome) const;
    QWidget* controle(const QString& nome) const;
    template <class T>
    T* controleComo(const QString& nome) const
    {
        T* t = qobject_cast<T*>(objeto(nome));
        if (!t) throw std::logic_error("control of another kind: " + nome.toStdString());
        return t;
    }
    QString legenda(const QString& nome) const;  // caption or text
    void definirLegenda(const QString& nome, const QString& valor);
    bool visivel(const QString& nome) const;  // the control's own Visible flag
    void definirVisivel(const QString& nome, bool visivel);
    bool habilitado(const QString& nome) const;
    bool marcado(const QString& nome) const;  // option button, check box
    bool temControle(const QString& nome) const;
    QStringList nomesControles() const;
    // Whether a text box of this screen holds typed, unsaved input (platform/presenca.h).
    bool digitacaoPendente() const;

    // Position and size in twips.
    void posicionar(int esquerda, int topo, int largura, int altura);
    // The window at its design size (the inside, in twips), centred over the window it is opened
    // from (janelaAtual), or on the screen when none is shown, and kept within that screen.
    void centralizar(int largura, int altura);

    // Focus as the screen sees it: SetFocus on a hidden or disabled control does nothing.
    void SetFocus(QWidget* controle);
    // What follows a screen's entry check (CONSISTE) of a typed number: accepted (G_VER is not
    // "VER") the screen starts again at its action word; refused, the field is emptied and takes
    // the focus.
    void seguirConsistencia(QLineEdit* campo);
    QWidget* controleComFoco() const { return foco_; }
    // Moves the focus to `novo`, then runs the LostFocus of the control that had it, so that a
    // LostFocus that puts the focus elsewhere has the last word. Focus moves made while a
    // LostFocus runs run no further LostFocus.
    void moverFoco(QWidget* novo);

    void registrarControle(QObject* controle);

    // A menu item with its caption: on the menu bar, or under `pai`. The menu bar stands at the
    // top of the window, above its controls (whose places count from under it, as the window's
    // inside does), and lays its items out in as many rows as the window's width needs, so that
    // every one of them is in sight: the window grows by the bar's height.
    ItemMenu* menu(const QString& nome, const QString& legenda, ItemMenu* pai = nullptr);
    // The height of the menu bar in pixels (0: the screen has none).
    int alturaBarraMenus() const { return alturaBarra_; }
    // A menu of its own that only PopupMenu shows (not on the menu bar); its items go under it
    // with menu(nome, legenda, suspenso).
    ItemMenu* menuSuspenso(const QString& nome, const QString& legenda);
    // Shows the items of a menu as a pop-up at the mouse.
    void PopupMenu(ItemMenu* menu);

    // Tab order: the control's place among the screen's named controls (0 the first; at first
    // the order they were created in); setting it moves the control there, the others keep
    // their order.
    int TabIndex(const QString& nome) const;
    void setTabIndex(QWidget* controle, int indice);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // Creates a named control on this screen (or inside `pai`), geometry in twips.
    template <class T>
    T* criar(const QString& nome, int esquerda = 0, int topo = 0, int largura = 0, int altura = 0,
             QWidget* pai = nullptr)
    {
        T* c = new T(pai ? pai : this);
        c->setObjectName(nome);
        if constexpr (std::is_base_of_v<QWidget, T>) {
            if (largura > 0 || altura > 0)
                c->setGeometry(px(esquerda), px(topo) + (pai ? 0 : alturaBarra_), px(largura), px(altura));
        }
        registrarControle(c);
        return c;
    }

    // A hidden control (a state label).
    template <class T>
    T* criarOculto(const QString& nome, QWidget* pai = nullptr)
    {
        T* c = criar<T>(nome, 0, 0, 0, 0, pai);
        c->hide();
        return c;
    }

    // The error trap of one of this screen's procedures.
    void trap(const char* codigo, const char* procedimento, const std::function<void()>& corpo)
    {
        ui::trap(this, QString::fromUtf8(codigo), QString::fromUtf8(procedimento), corpo);
    }

    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The close box does what the screen's exit does: it presses the button botaoDaCaixaDeFechar
    // names (after "Cancelar", the exit that step back offers, when it offers one), so the close
    // box writes what the exit writes (a session's or a screen's row), gives back what it gives back
    // and leaves the screen as it leaves it (unloaded, or hidden and kept); with neither shown it
    // unloads the screen. A search bringing its rows stops first.
    void closeEvent(QCloseEvent* e) override;
    // What the close box does on this screen (above). A screen whose close box has a way of its
    // own (the main window's, which ends the session through its Form_Unload) overrides it.
    virtual void fecharPelaCaixa();
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    friend class Registro;
    friend void abrirDialogo(Form& abridor, const QString& nomeDialogo, LadoParte lado);
    QString nomeTela_;
    Entrega entrega_;
    std::vector<QWidget*> ordemTab_;  // the named controls in tab order (creation order at first)
    std::map<QString, QObject*> controles_;
    QPointer<QWidget> foco_;
    bool emLostFocus_ = false;
    // The menu bar: its rows, each a QMenuBar, in a strip at the top of the window.
    void ajustarBarraMenus();
    QWidget* barra_ = nullptr;
    std::vector<ItemMenu*> itensBarra_;
    int alturaBarra_ = 0;
    bool ajustandoBarra_ = false;
    bool descarregando_ = false;
    bool seguraUsuario_ = false;
    // The screen leaves: the idle exit back when it held the user and no other screen does.
    void devolverOciosidade();
};

// ---------------------------------------------------------------------------------------------
// The registry of screens: one implicit instance per screen class, loaded on first use.

class Registro {
public:
    template <class T>
    static T& tela()
    {
        if (Form* f = encontrar(typeid(T))) return *static_cast<T*>(f);
        T* t = new T();
        carregar(typeid(T), t);
        return *t;
    }
    template <class T>
    static bool carregada()
    {
        return encontrar(typeid(T)) != nullptr;
    }
    // Tests: the screen's instance as an earlier start left it, placed in the registry without
    // running its Form_Load (the test fills its labels itself).
    template <class T>
    static T& telaSemCarregar()
    {
        if (Form* f = encontrar(typeid(T))) return *static_cast<T*>(f);
        T* t = new T();
        entradasAdicionar(typeid(T), t);
        return *t;
    }
    static Form* porNome(const QString& nomeTela);
    // Screens known by name: each area registers how to create its screens, so that a screen
    // can open another one by name without depending on its library.
    using Fabrica = std::function<Form*()>;
    static void registrarFabrica(const QString& nomeTela, Fabrica fabrica);
    static bool temFabrica(const QString& nomeTela);
    // The names of every screen the registry can create, in order of name.
    static QStringList nomesFabricas();
    // The single instance of the screen of that name, loaded when it is not.
    static Form& telaPorNome(const QString& nomeTela);
    static bool carregada(const Form* f);
    static std::vector<Form*> carregadas();
    // Tests: unloads every screen at once, without running Form_Unload.
    static void descarregarTudo();
    // Tests: what each name creates now, and putting exactly that back (the registrations a test
    // made end with it, so the next test finds the screens it registers itself).
    using Fabricas = std::map<QString, Fabrica>;
    static Fabricas fabricasAtuais();
    static void restaurarFabricas(Fabricas anteriores);

private:
    friend class Form;
    static Form* encontrar(std::type_index tipo);
    static void carregar(std::type_index tipo, Form* f);
    static void entradasAdicionar(std::type_index tipo, Form* f);
    static void remover(Form* f);
};

template <class T>
T& tela()
{
    return Registro::tela<T>();
}

// ---------------------------------------------------------------------------------------------
// Opening a dialog over the screen that opens it

// How every screen opens a dialog that works on its controls: G_CONTEXTO takes the opener's
// LBLFORMULARIO caption; the dialog is loaded when it is not (its Form_Load already sees
// G_CONTEXTO and entrega()); its aoAbrir() runs; it is shown modally. When this returns the
// dialog has closed and the opener reads its own controls. An opener without LBLFORMULARIO
// throws std::logic_error.
void abrirDialogo(Form& abridor, const QString& nomeDialogo, LadoParte lado = LadoParte::Cliente);

// ---------------------------------------------------------------------------------------------
// The screen host: every screen is shown through it.

class AnfitriaoTelas {
public:
    virtual ~AnfitriaoTelas() = default;
    virtual void mostrar(Form& tela, bool modal) = 0;
};
// nullptr: the real one (exec() for modal, show() for modeless).
void definirAnfitriao(AnfitriaoTelas* anfitriao);

// The pop-up menu host: every pop-up menu is shown through it. Production opens the menu at the
// mouse and waits; the chosen item's Click runs. Tests install a host that records the menu and
// chooses the item the test asked for (or none).
class AnfitriaoMenus {
public:
    virtual ~AnfitriaoMenus() = default;
    virtual void mostrar(Form& tela, ItemMenu& menu) = 0;
};
// nullptr: the real one.
void definirAnfitriaoMenus(AnfitriaoMenus* anfitriao);

}  // namespace plataforma::ui
