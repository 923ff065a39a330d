#pragma once
// What the side screens of the service area have in common: the process frame with the process
// list CMBSEL, the step list CMBOPCAO, the procedure name, the help line and the state labels,
// the identity of the screen from its form code or its procedure code, and the fixed lines of an
// information frame. Each screen derives from it and keeps its own procedures and traps.

#include "platform/controles.h"
#include "platform/ui.h"

namespace service {

class TelaDeProcessos : public plataforma::ui::Form {
    Q_OBJECT
public:
    using Form::Form;

    plataforma::ui::Moldura* FRAOPCAO = nullptr;  // the process frame (FRASELECAO on some screens)
    plataforma::ui::Combo* CMBSEL = nullptr;
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Rotulo* LBLSELECAO = nullptr;
    plataforma::ui::Rotulo* LBLAJUDA = nullptr;
    plataforma::ui::Rotulo* LBLPROCESSO = nullptr;
    plataforma::ui::Rotulo* LBLCFS = nullptr;
    plataforma::ui::Rotulo* LBLPRC = nullptr;
    plataforma::ui::Rotulo* LBLPSE = nullptr;

    // The steps each screen's INICIAR_TELA runs, in its trap.
    virtual void LIMPAR_CAMPOS() = 0;
    virtual void IDENTIFICAR_FORMULARIO() = 0;
    virtual void CARREGAR_COMBO() = 0;
    virtual void MOSTRAR_DADOS() {}
    virtual void MOSTRAR_OBJETOS() = 0;

protected:
    // The frame of INICIAR_TELA: at "INICIAR" the entries are emptied and the screen identifies
    // itself; the lists are loaded, a chosen record ("SEL") is shown and the objects arranged.
    void prepararTela();
    // The process frame at the given place (twips), with its hidden state labels and the
    // further hidden labels the screen keeps.
    void criarQuadroProcessos(const QString& nome, const QString& titulo, int esquerda, int topo,
                              std::initializer_list<const char*> outrosRotulos = {});
    // A row of buttons from the top left, each 1000 twips square; answers them in order.
    std::vector<plataforma::ui::Botao*> criarBotoes(std::initializer_list<std::pair<const char*, const char*>> botoes,
                                                   int esquerda = 120, int topo = 60);
    // The information frame's heading and fixed lines.
    void criarLinhasInformacao(QWidget* pai, plataforma::ui::Rotulo*& titulo, const QString& legenda,
                               const QStringList& linhas, const QString& prefixoNomes = QStringLiteral("LBLINFO"),
                               int primeiroIndice = 0);

    // The identity by form code: procedure name and code, and the procedure's processes in CMBSEL.
    void identificarPorFormulario(long long cfs);
    // The processes of the procedure in LBLPRC (none while it is empty).
    void carregarProcessos();
    // The code of the process chosen in CMBSEL into LBLPSE; false when nothing is chosen.
    bool guardarProcessoEscolhido();
};

// The fixed lines the information frames of these screens show.
QStringList linhasPendenciaFiscal();

}  // namespace service
