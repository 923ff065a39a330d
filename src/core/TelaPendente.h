#pragma once
// A screen of the program that this version does not have yet. It is registered under the
// screen's own name and does at its start and exit what the screens around it rely on (the
// logical name, the idle flag, the context it keeps, its identity by context, what it calls on
// the main window when it closes); it says plainly that it is not available. The real screen
// replaces it under the same name.

#include "platform/controles.h"
#include "platform/ui.h"

#include <utility>
#include <vector>

namespace core {

struct DescricaoTelaPendente {
    QString nome;                  // the screen's name
    QString formulario;            // its logical name (LBLFORMULARIO)
    bool defineFormAtual = false;  // G_FORM_ATUAL = logical name at load
    QString ociosoAoCarregar;      // G_OCIOSO at load ("NÃO", "NAO"), empty: untouched
    bool guardaContexto = false;   // G_CONTEXTO_RECEBIDO = G_CONTEXTO at load
    QString rotuloContexto;        // label that keeps the context too (LBLOUTROFORM …)
    std::vector<QString> rotulos;  // hidden labels its openers fill or read (LBLOS …)
    QString codigoFormulario;      // LBLCFS
    // Procedure code and caption by received context; the entry with an empty context is the
    // one for any other context.
    struct Identidade {
        QString contexto;
        QString prc;
        QString legenda;
    };
    std::vector<Identidade> identidades;
    bool abreLogFormulario = false;  // opens its screen usage row at load
    enum class Saida { Nada, AtualizarTelaAberta, OciosoSim, RestaurarFormAtual } saida = Saida::Nada;
    bool devolveContexto = false;  // G_CONTEXTO = G_CONTEXTO_RECEBIDO at load
    // G_PROCESSO_SALVO = G_PROCESSO when G_FORM_ATUAL differs from the received context, else
    // "INICIAR"
    bool guardaProcesso = false;
    // A picker that writes its choice into the screen that opened it (through the opener
    // reference): its own labels are what its list would fill; on BTCONFIRMAR, while its window
    // title is `tituloDevolucao`, each opener label `destino` takes its label `origem` (the first
    // `caracteres` characters when that is not -1), then it unloads.
    struct Escrita {
        QString destino;
        QString origem;
        int caracteres = -1;
    };
    QString tituloDevolucao;
    std::vector<Escrita> devolucao;
    // Another context's title under which the confirmation writes the same labels and also
    // makes them visible on the opener.
    QString tituloDevolucaoVisivel;
    // Hand-over labels copied at load from the screen that opened it: when `contexto` is empty
    // or is the context received, each own label (created hidden, as those of `rotulos`) takes
    // the caption of the label of the opener `tela` named beside it.
    struct Copia {
        QString contexto;
        QString tela;
        std::vector<std::pair<QString, QString>> rotulos;  // own label, the opener's label
    };
    std::vector<Copia> copias;
    // Labels set at load to a fixed caption (created hidden when they are not otherwise there).
    std::vector<std::pair<QString, QString>> fixos;
    // Menu entries of the pending screen that already open a real screen modally (nothing set
    // before, nothing read after), each in its trap.
    struct Entrada {
        QString nome;  // the menu item's name
        QString legenda;
        QString tela;    // the screen it shows
        QString codigo;  // its error code
    };
    std::vector<Entrada> menus;
    // Buttons of the pending screen that already open a real screen modally, each after storing
    // its context text in G_CONTEXTO, in its trap (error code, procedure name).
    struct Botao {
        QString nome;
        QString legenda;
        QString contexto;
        QString tela;
        QString codigo;
        QString procedimento;
    };
    std::vector<Botao> botoes;
};

class TelaPendente : public plataforma::ui::Form {
    Q_OBJECT
public:
    explicit TelaPendente(DescricaoTelaPendente descricao);
    void Form_Load() override;
    void BtSair_Click();
    void BTCONFIRMAR_Click();

    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLPROCESSO;
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLnLOG;
    plataforma::ui::Rotulo* LBLAVISO;
    plataforma::ui::Botao* BtSair;
    plataforma::ui::Botao* BTCONFIRMAR = nullptr;  // pickers only

private:
    void carregar();
    // A hidden label of that name, unless the screen has it already.
    void rotuloOculto(const QString& nome);
    void sair();
    DescricaoTelaPendente d_;
};

// Registers a pending screen under its name, unless a real one is registered already.
void REGISTRAR_TELA_PENDENTE(const DescricaoTelaPendente& descricao);

}  // namespace core
