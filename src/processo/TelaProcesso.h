#pragma once
// The one process-screen frame every screen with a process list starts from: the process list
// CMBSEL in its frame, the help line, the action word and the identity labels (form code,
// procedure name and code, chosen process), the life cycle of INICIAR_TELA and the identity by
// form code. An area base (the registers', the service side screens', the receiving protocol
// screens') derives from it and adds what its area shares; a screen keeps its own INICIAR_TELA,
// in its own trap, whose body is prepararTela().

#include "platform/codigo.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QList>

#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <utility>

namespace processo {

class TelaProcesso : public plataforma::ui::Form {
    Q_OBJECT
public:
    using Form::Form;

    plataforma::ui::Moldura* FRAOPCAO = nullptr;    // the process frame
    plataforma::ui::Combo* CMBSEL = nullptr;        // the processes of the procedure
    plataforma::ui::Rotulo* LBLAJUDA = nullptr;     // the help line
    plataforma::ui::Rotulo* LBLPROCESSO = nullptr;  // the action word ("INICIAR", "SEL", …)
    plataforma::ui::Rotulo* LBLCFS = nullptr;       // the form code
    plataforma::ui::Rotulo* LBLSELECAO = nullptr;   // the procedure's name
    plataforma::ui::Rotulo* LBLPRC = nullptr;       // the procedure's code
    plataforma::ui::Rotulo* LBLPSE = nullptr;       // the code of the chosen process

    // The steps INICIAR_TELA runs, each in the screen's own trap.
    virtual void LIMPAR_CAMPOS() {}
    virtual void IDENTIFICAR_FORMULARIO() {}
    virtual void CARREGAR_COMBO() {}
    virtual void MOSTRAR_DADOS() {}
    virtual void MOSTRAR_OBJETOS() {}

protected:
    // One control of a frame's table: its member (or none), name, geometry in twips, caption.
    template <class T>
    struct Def {
        T** membro;
        const char* nome;
        int x, y, w, h;
        const char* legenda = nullptr;
    };
    template <class T>
    void tabela(QWidget* pai, std::initializer_list<Def<T>> defs)
    {
        for (const Def<T>& d : defs) {
            T* c = this->template criar<T>(QString::fromLatin1(d.nome), d.x, d.y, d.w, d.h, pai);
            if (d.legenda) legendar(c, d.legenda);
            if (d.membro) *d.membro = c;
        }
    }
    // Hidden state labels, each into its member or, when the screen reaches it by name only, without one.
    void ocultos(QWidget* pai, std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> defs);
    void ocultos(QWidget* pai, std::initializer_list<const char*> nomes);
    // Caption-and-value labels laid left to right, `porLinha` to a line, from (x, y) by steps of
    // `passoX` and `passoY`: each caption (named as its value with "LBLM" for "LBL") stands
    // `alturaLegenda` high over its value, `alturaValor` high, both `largura` wide. Answers the
    // value labels in the table's order.
    struct GradeCampos {
        int x, y, passoX, passoY, largura, alturaLegenda, alturaValor;
        int porLinha = 4;
    };
    struct CampoLegendado {
        plataforma::ui::Rotulo** membro;
        const char* nome;
        const char* legenda;
    };
    QList<plataforma::ui::Rotulo*> camposLegendados(QWidget* pai, const GradeCampos& g,
                                                    std::initializer_list<CampoLegendado> defs);
    // An evenly spaced row (or column) of buttons: the first at (x, y), each `largura` by `altura`
    // twips and `passoX` right and `passoY` down from the one before, inside `pai` (the window
    // itself for none). Each button (its name, caption and tooltip, if it has one) goes into its
    // member, if it has one; answers them in the table's order, which is their tab order.
    struct FilaBotoes {
        int x, y, largura, altura, passoX, passoY = 0;
    };
    struct BotaoFila {
        plataforma::ui::Botao** membro;
        const char* nome;
        const char* legenda;
        const char* dica = nullptr;
    };
    QList<plataforma::ui::Botao*> filaDeBotoes(QWidget* pai, const FilaBotoes& g,
                                               std::initializer_list<BotaoFila> defs);
    static void legendar(QLabel* c, const char* t);
    static void legendar(QAbstractButton* c, const char* t);
    static void legendar(QGroupBox* c, const char* t);
    static void legendar(QWidget*, const char*) {}
    // The start of a MOSTRAR_OBJETOS: the controls `ocultar` hidden and the tabs `abas` shown with
    // none of their pages offered.
    static void recolherAbas(plataforma::ui::Abas* abas, std::initializer_list<QWidget*> ocultar);
    // The page `aba` of the tabs `abas` offered, and the frames on it shown (a nullptr is passed over).
    static void mostrarAba(plataforma::ui::Abas* abas, int aba, std::initializer_list<QWidget*> molduras = {});
    // A masked box back to its empty mask, typing starting at its first position.
    static void esvaziarMascara(plataforma::ui::MascaraEdicao* caixa);

    // The life cycle of INICIAR_TELA: at "INICIAR" the entries are emptied and the screen
    // identifies itself (at the words `limpaEm` the entries are emptied too); the lists are
    // loaded, a chosen record (the words `comRegistro`, "SEL" unless the screen names others) is
    // shown and the objects arranged. Where `recomecarSemRegistro` answers true, a record gone
    // meanwhile (MOSTRAR_DADOS left those words for another one) starts the screen over for the
    // new word instead; where `registroRecusado` answers true after MOSTRAR_DADOS (it told the
    // user the record cannot be shown), the objects are left as they are.
    void prepararTela(std::initializer_list<const char*> comRegistro = {"SEL"},
                      std::initializer_list<const char*> limpaEm = {});
    virtual bool recomecarSemRegistro() const { return false; }
    virtual bool registroRecusado() const { return false; }

    // The action word in LBLPROCESSO.
    QString acao() const { return LBLPROCESSO->text(); }
    // The action word `palavra` into LBLPROCESSO and the screen started again for it.
    void irPara(const char* palavra);
    bool emAcao(const char* palavra) const { return LBLPROCESSO->text() == QLatin1String(palavra); }
    // Whether the chosen process (LBLPSE) or the procedure (LBLPRC) is that code.
    bool noProcesso(plataforma::Processo pse) const { return plataforma::Processo::lido(LBLPSE->text()) == pse; }
    bool doProcedimento(plataforma::Procedimento prc) const
    {
        return plataforma::Procedimento::lido(LBLPRC->text()) == prc;
    }

    // The identity by form code: LBLCFS, the form's procedure (LBLSELECAO) and its code (LBLPRC).
    void identificarFormulario(long long cfs);
    // The same identity, and the procedure's processes in CMBSEL.
    void identificarPorFormulario(long long cfs);
    // The processes of the procedure in LBLPRC into CMBSEL (none while it is empty).
    void carregarProcessos();
    // The code of the process chosen in CMBSEL into LBLPSE; false when nothing is chosen.
    bool guardarProcessoEscolhido();
    // A process code, by its name in an area's codigos.h, and its action word.
    struct PalavraDoProcesso {
        plataforma::Processo codigo;
        const char* palavra;
    };
    // The process chosen in CMBSEL: its code into LBLPSE, the action word of that code (`outra` for
    // any other code; nullptr keeps the word), and the screen prepared for it. Nothing while the
    // list's text is empty.
    void escolherProcesso(std::initializer_list<PalavraDoProcesso> palavras, const char* outra = nullptr);
    // A key typed into the box of a record's number: Enter with a number chooses it ("SEL"), runs
    // the screen's entry check and what follows it (seguirConsistencia); digits and the backspace
    // are typed; any other key is dropped.
    void teclaNumero(int& KeyAscii, QLineEdit* caixa, const std::function<void()>& consiste);
    // The caption of the control named `nome`: a label named "LBLM" and the name after its
    // three-letter kind ("LBLOS" gives "LBLMOS"), at the given place (twips) inside `pai`.
    plataforma::ui::Rotulo* legendaDe(const char* nome, const char* legenda, int x, int y, int w, int h, QWidget* pai);
    // The record the entries name chosen ("SEL") and checked by the screen's entry check
    // `consiste`; the screen started again for it unless the check refused it (G_VER "VER").
    void escolherRegistro(const std::function<void()>& consiste);

private:
    bool emAlguma(std::initializer_list<const char*> palavras) const;
};

}  // namespace processo
