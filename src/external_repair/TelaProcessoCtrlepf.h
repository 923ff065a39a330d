#pragma once
// What every external-repair screen on the benches shares as a frame: the action word the screen
// is in (LBLPROCESSO), its start by that word, the pages shown on its main tabs, the captioned
// fields on a page's grid, the switch of context from its pop-up menu and the Enter of the
// number box that finds a record. Each screen keeps its own steps (clearing, identity, combos,
// data, layout, check) under its own error codes.

#include "remessa_ctrlepf.h"

#include "processo/TelaComBarra.h"
#include "service/comum/legendado.h"

#include "platform/codigo.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <optional>
#include <functional>
#include <initializer_list>

namespace external_repair {

class TelaProcessoCtrlepf : public processo::TelaComBarra {
    Q_OBJECT
public:
    using TelaComBarra::TelaComBarra;

    // the screen's own steps, each in its own trap: the frame's start steps and the check
    virtual void CONSISTE() = 0;

    // The pop-up menu's choice: G_CONTEXTO and LBLOUTROFORM take `contexto` and the screen starts
    // again from "INICIAR" (in the trap `codigo`, `nome`).
    void MNU_Click(const char* contexto, const char* codigo, const char* nome);

    // the screen that opened this one (screens that keep it); the main tabs
    plataforma::ui::Rotulo* LBLOUTROFORM = nullptr;
    // the form's own name and the status the screen's save writes
    plataforma::ui::Rotulo* LBLFORMULARIO = nullptr;
    plataforma::ui::Rotulo* LBLSPS_NEW = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    // the reversal's frame: its reason (chosen and typed) and the acknowledgement box
    plataforma::ui::Moldura* FRAESTORNAR = nullptr;
    plataforma::ui::Combo* CMBJUSTIFICATIVA = nullptr;
    plataforma::ui::CaixaTexto* TXTJUSTIFICATIVA = nullptr;
    plataforma::ui::Marcador* CHKESTORNO = nullptr;

protected:
    bool acaoEh(const char* palavra) const { return emAcao(palavra); }

    // The opening of a dispatch or remittance screen (in the trap `codigo`, "Form_Load"): its place,
    // the form's name `formulario`, the screen that opened it (G_CONTEXTO), the main window not
    // idle, the word "INICIAR", `preparar`, then the start.
    void abrirTela(const char* codigo, const char* formulario, const std::function<void()>& preparar);

    // The identity of a screen that serves its own procedure and the commercial one's (in the trap
    // `codigo`, "IDENTIFICAR_FORMULARIO"): the form code; the screen that opened it names the own
    // procedure (`contexto`) or not, which gives the title in `titulo` and the procedure whose
    // processes CMBSEL offers.
    struct IdentidadeCtrlepf {
        plataforma::Formulario cfs;
        const char* contexto;
        const char* tituloProprio;
        const char* tituloCmer;
        plataforma::Procedimento prcProprio;
        plataforma::Procedimento prcCmer;
    };
    void identificarCtrlepf(const char* codigo, plataforma::ui::Rotulo* titulo, const IdentidadeCtrlepf& identidade);

    // The frame's start by the action word, in the trap `codigo`, "INICIAR_TELA"; the words
    // `comDados` show the record.
    void iniciarTela(const char* codigo, std::initializer_list<const char*> comDados = {"SEL"});

    // The number box's key (in the trap `codigo`, "TXTNUMERO_KeyPress"): digits and Backspace pass;
    // Enter on a number turns the word to "SEL", checks it and starts the screen again when the
    // check passed; any other key is dropped.
    void teclaNumero(const char* codigo, int& KeyAscii, const plataforma::ui::CaixaTexto& numero);

    // The party a dispatch or remittance is for, chosen by name: its keys into LBLCRS, LBLIDtRS and
    // LBLIDcRS, its name into LBLMATRIZ and LBLRAZAOSOCIAL.
    void mostrarParte(const ParteRemessa& parte);

    // The party chosen by name in `razao`, of the kind chosen in `tipo`: false, with the focus on
    // `razao`, when no name is chosen; otherwise true, with the party found (shown as mostrarParte
    // shows it) in `parte`, or nothing in it when none is found.
    // A chosen party's name shown in place of its choice: when `razao` holds one, the frame
    // `escolha` hides, `mostrada` and `cancelar` show and the name's font fits its length (true);
    // false, with nothing changed, when it holds none.
    bool razaoMostrada(plataforma::ui::Rotulo* razao, plataforma::ui::Moldura* escolha,
                       plataforma::ui::Moldura* mostrada, plataforma::ui::Botao* cancelar);

    bool parteEscolhida(const plataforma::ui::Combo& tipo, plataforma::ui::Combo* razao,
                        std::optional<ParteRemessa>& parte);

    // The dispatch centre's pop-up menu (MNU_CTRLSAIDA): reversal, maintenance and reprint, each
    // choice given to `escolha` with its context, its trap code (`estorno`, `manutencao`,
    // `reimpressao`) and its name.
    using EscolhaMenu = std::function<void(const char* contexto, const char* codigo, const char* nome)>;
    plataforma::ui::ItemMenu* menuCtrlsaida(const EscolhaMenu& escolha, const char* estorno, const char* manutencao,
                                            const char* reimpressao);

    // The hidden labels of the frame every dispatch and remittance screen keeps (the form, the
    // screen that opened it, the action word, the identity, the chosen process and the status its
    // save writes), then the screen's own `proprios`.
    void criarOcultosDoProcesso(std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> proprios);

    // The reversal frame of a dispatch or remittance screen ("JUSTIFICATIVA", `topo` and `altura`
    // twips on `pagina`): the reason's combo and text, the acknowledgement box and the warning.
    void criarEstornoDoProcesso(QWidget* pagina, int topo, int altura);

    // The reversal's box (in the trap `codigo`, "CHKESTORNO_Click"): `estornar` shows while it is
    // ticked.
    void marcarEstorno(const char* codigo, const plataforma::ui::Marcador& marca, plataforma::ui::Botao* estornar);
    // The reversal asked for: the action word "ESTORNAR" and the screen's check; true when the
    // check passed.
    bool estornoConsistido();

    // The code of the text chosen in `escolha` into `codigo`: column `campo` of `tabela` whose
    // `chave` is that text (0 when none is). False, with `codigo` as it was, when nothing is chosen.
    bool codigoDaEscolha(const plataforma::ui::Combo& escolha, plataforma::ui::Rotulo* codigo, const char* tabela,
                         const char* chave, const char* campo);
    // That code as a value; nothing when nothing is chosen.
    std::optional<QString> codigoEscolhido(const plataforma::ui::Combo& escolha, const char* tabela, const char* chave,
                                           const char* campo) const;

    // The unit's item situation on the unit's page: "DIVERGENTE" turns red and shows the correct part
    // number of the divergent item (its caption `legendaPn`, its value `pn`); "OK" turns light
    // green; another situation keeps its colour; the part number shows for a divergent item only.
    static void situacaoDoItem(plataforma::ui::Rotulo& situacao, QWidget& legendaPn, QWidget& pn);

    // the grid of columns and lines the captioned fields are laid on
    static constexpr int LARGURA_COLUNA = 2880;
    static constexpr int ALTURA_LINHA = 600;

    // A caption and its framed value label on a page, at a column and line of the page's grid
    // (moved right by `deslocamento` twips). The caption is as wide as its text, or as the label,
    // or `larguraLegenda` where a long caption runs over a column no caption of its line takes.
    plataforma::ui::Rotulo* campo(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha,
                                  int largura = 2760, int deslocamento = 0, int larguraLegenda = 0);

    // the context whose catalogue offered the screen no process (its message shown once: a restart
    // after a step in the same context says it no more); emptied when the screen is opened
    std::optional<QString> contextoSemProcessos_;
};

}  // namespace external_repair
