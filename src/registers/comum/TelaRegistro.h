#pragma once
// The frame of the registers of part-number rules, families, customer part numbers, their
// family relation, repair sheets and brands: the start of the screen (two ways of receiving the
// opener's context), the identity by form code, the cycle of INICIAR_TELA, the save, alter,
// cancel and exit buttons, the grid click that chooses a record, the search box with its two
// modes, and the error trap of each. A register on the frame is its identity (IdentidadeRegistro)
// and its own procedures: LIMPAR_CAMPOS, CARREGAR_COMBO, MOSTRAR_DADOS, MOSTRAR_OBJETOS, CONSISTE,
// its writers (GRAVAR), CARREGAR_GRIDDADOS, CMBSEL_Click and BtExcluir_Click.

#include "registers/comum/TelaCadastro.h"

namespace registers {

// What sets one register on the frame apart from the others.
struct IdentidadeRegistro {
    // How the screen takes the opener's context: A keeps what the register received before when
    // it is the tested context; B keeps the opening context in LBLENTRFORM.
    enum class Partida { A, B };

    const char* nomeLogico;  // G_FORM_ATUAL, shown in LBLFORMULARIO
    long long formulario;    // LBLCFS
    const char* prefixo;     // of its error codes, "E-0118-"
    int digitos;             // of the sequence number after the prefix
    Partida partida;
    const char* contextoTestado;  // A: the received context that is taken again
    bool comFormulario;           // the screen has LBLFORMULARIO
    int largura, altura;          // window size in twips
    bool buscaOcultaEntrada;      // Enter in the search box hides the entry frame
    // The sequence numbers of the frame's handlers that differ between the registers.
    int nGrade, nLimpar, nModo, nMudanca, nTecla;
};

class TelaRegistro : public TelaCadastro {
    Q_OBJECT
public:
    TelaRegistro(const QString& nomeTela, const IdentidadeRegistro& identidade);

    // The frame.
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void BtSalvar_Click();
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void GRIDDADOS_Click();
    void LBLLIMPARPESQUISA_Click();
    void LBLMNOME_Click();
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);

    // The register's own steps the frame runs.
    virtual void CMBSEL_Click() = 0;
    virtual void CONSISTE() = 0;
    // the writers of the save, in their order; one that finds under its lock what the check let
    // pass (another workstation saved it meanwhile) refuses as the check does (G_VER "VER"), and
    // the screen stays as it was
    virtual void GRAVAR() = 0;
    virtual void CARREGAR_GRIDDADOS() = 0;
    virtual void BtExcluir_Click() = 0;

    Rotulo *LBLFORMULARIO = nullptr, *LBLENTRFORM = nullptr;
    Moldura* FRAGRID = nullptr;
    CaixaTexto* TXTPESQUISA = nullptr;
    Rotulo *LBLMNOME = nullptr, *LBLLIMPARPESQUISA = nullptr;
    Grade* GRIDDADOS = nullptr;
    Botao *BtSalvar = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BTCANCELAR = nullptr, *BTSAIR = nullptr,
          *BTAJUDA = nullptr;

protected:
    const IdentidadeRegistro& identidade() const { return identidade_; }
    // The delete of the record whose key `chave` shows, in the trap 105 "BtExcluir_Click": asked
    // first with `pergunta` (Yes/No, "ATENÇÃO !"); on Yes the key, when a number, goes to
    // `excluir`, and the screen is cancelled.
    void excluirConfirmado(const char* pergunta, const Rotulo* chave, const std::function<void(long long)>& excluir);
    // The error code of a sequence number: the prefix and the number in the register's digits.
    QString codigoErro(int numero) const;
    using TelaCadastro::trap;
    // A procedure of this register in its trap, by its sequence number.
    void trap(int numero, const char* procedimento, const std::function<void()>& corpo);

    // The search box FRAGRID (Enter mode) with TXTPESQUISA, the mode label LBLMNOME (none when
    // `legendaModo` is null), LBLLIMPARPESQUISA and, `comOpcoes`, the match options OPTQQPARTE,
    // OPTCOMECA and OPTFIM ("Q.Q PARTE" chosen).
    void criarBusca(QWidget* pai, int esquerda, int topo, int largura, const char* legendaModo, bool comOpcoes = false);
    // The match options of the search box (brand register).
    QuadroPesquisa pesquisa;
    // The six buttons at the foot of the window.
    void criarBotoesRegistro(int topo)
    {
        TelaCadastro::criarBotoesRegistro({&BtSalvar, &BtAlterar, &BtExcluir, &BTCANCELAR, &BTSAIR, &BTAJUDA}, topo,
                                          1440);
    }
    // Wires the frame's events; `chave` receives the key of the row clicked, `entrada` is the
    // entry frame the search hides.
    void ligarQuadro(Rotulo* chave, QWidget* entrada);

    // The buttons of an action word (MOSTRAR_BOTOES): the buttons `ocultos` hidden, then those of
    // the first row naming the word shown (`acoes`: words separated by "|"; an empty text: any
    // other word); at "SEL" under the process `manutencao` BtAlterar and BtExcluir too.
    struct BotoesDaAcao {
        const char* acoes;
        std::vector<Botao*> botoes;
    };
    void mostrarBotoes(std::initializer_list<Botao*> ocultos, std::initializer_list<BotoesDaAcao> linhas,
                       plataforma::Processo manutencao);

private:
    const IdentidadeRegistro& identidade_;
    Rotulo* chave_ = nullptr;
    QWidget* entrada_ = nullptr;
};

}  // namespace registers
