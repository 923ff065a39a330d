#pragma once
// What the two screens of the pending lists (the receiving department's pending reports and the
// pending-items inquiry) share: the process and report choice along the top with the hidden
// state labels, the start by the action word, the upper-case keys, the report's list and
// ordering choices, the check of the search criteria and the print of the listed report. Each
// screen keeps its own steps, pages and filters under its own error codes.

#include "paineis_pesquisa.h"
#include "relatorios_derec.h"
#include "TelaProtocolo.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>

namespace receiving {

class TelaPendencias : public TelaProtocolo {
    Q_OBJECT
public:
    using TelaProtocolo::TelaProtocolo;

    // Every typed character reaches the fields in upper case.
    void Form_KeyPress(int& KeyAscii) override;

    // the screen's own steps, each in its own trap
    virtual void LIMPAR_CAMPOS() = 0;
    virtual void IDENTIFICAR_FORMULARIO() = 0;
    virtual void CARREGAR_COMBO() = 0;
    virtual void MOSTRAR_OBJETOS() = 0;
    virtual void IDENTIFICAR_RELATORIO() = 0;
    virtual void IMPRESSAO() = 0;

    // The report key and the grouping key of the last identification; the rows counted by the
    // last list (64 bits); the printout the last IMPRESSAO chose.
    QString CHAVE_RELATORIO, CHAVE_AGRUPAMENTO;
    long long CONTADOR_ITENS = 0;
    QString ultimaImpressao;

    // the process and report choice, the help line and the hidden state labels
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::Rotulo *LBLcREL, *LBLFORMULARIO, *LBLPRINT;
    // the report's variant, grid and ordering (each screen places them on its criteria page)
    plataforma::ui::Combo *CMBRELATORIO, *CMBGRID, *CMBORDENAR;

protected:
    bool eh(const QLabel* r, const char* texto) const { return r->text() == QString::fromUtf8(texto); }
    template <class Tipo>
    bool eh(const QLabel* r, plataforma::CodigoDe<Tipo> codigo) const
    {
        return plataforma::CodigoDe<Tipo>::lido(r->text()) == codigo;
    }

    // FRAOPCAO with CMBSEL and CMBOPCAO, LBLAJUDA under it and the hidden state labels.
    void criarEscolha();

    // The start by the action word (in the trap `codigo`, "INICIAR_TELA"): "INICIAR" clears and
    // identifies the screen, then the combos are loaded and the screen is laid out.
    void iniciarTela(const char* codigo);
    // A process chosen in CMBSEL (in the trap `codigo`, "CMBSEL_Click"): its PSE, the word
    // "INFORMAR" and the start; a report chosen in CMBOPCAO (in the trap `codigo`,
    // "CMBOPCAO_Click"): its code in LBLcREL, the word "RELATORIO" and the start. An empty choice
    // changes nothing. What the screen does besides (`tambem`) runs right before the start.
    void escolherProcesso(const char* codigo, const std::function<void()>& tambem = {});
    void escolherRelatorio(const char* codigo, const std::function<void()>& tambem = {});

    // A list chosen with the keyboard keeps the keyboard when the choice is done (the start
    // hides and shows the list's frame, which moves the keyboard away), so the next arrow goes on
    // from it. Held for the length of the choice's handler.
    class TecladoDaLista {
    public:
        TecladoDaLista(plataforma::ui::Form& tela, plataforma::ui::Combo& lista);
        ~TecladoDaLista();
        TecladoDaLista(const TecladoDaLista&) = delete;
        TecladoDaLista& operator=(const TecladoDaLista&) = delete;

    private:
        plataforma::ui::Form& tela_;
        plataforma::ui::Combo& lista_;
        bool teclado_;
    };

    // A chosen report whose screen comes up filled for a search: the repair lists (45, 37) and the
    // inbound fiscal list (46), whose ordering, variant and date column have their defaults.
    bool pesquisaAoEscolher() const;
    // The help of a chosen report: it asks for Pesquisar where the button is shown at once
    // (pesquisaAoEscolher), and says when it comes where it is not yet.
    QString ajudaRelatorio() const;

    // The orderings of the report: the inbound and general lists (46, 48) sort as offered, the
    // others by time with nothing to choose.
    void oferecerOrdens();
    // The lists of the pending items' process: the date columns, the normal grid, the variants of
    // the report (48 also "SAIDA") and its orderings.
    void oferecerListasPendencias(PaineisPesquisaRmr& paineis);

    // The options of the two modes: each runs its handler, and the user's change of mode then
    // withdraws the last result and offers the search (`retirar`); the screen's own choice of a mode
    // while it lays itself out (`dispondo` set) withdraws nothing.
    static void ligarModos(plataforma::ui::Opcao& analitico, plataforma::ui::Opcao& sintetico, const bool& dispondo,
                           std::function<void()> aoAnalitico, std::function<void()> aoSintetico,
                           std::function<void()> retirar);

    // The search criteria checked: the date filter first (when one is chosen with a date mode),
    // then the report's refusal of `pedido` (its date mode read from the panels); the refusal's
    // message and G_VER "VER", else G_VER empty.
    void consistirPesquisa(PaineisPesquisaRmr& paineis, PedidoPesquisa pedido);

    // A list shown: its row count (CONTADOR_ITENS) in `contagem` ("Foram selecionados >> n
    // Items"), the page `aba` with its frame and grid shown and brought to the front.
    void mostrarLista(plataforma::ui::Abas& abas, int aba, QWidget& moldura, QWidget& grade, QLabel& contagem,
                      const QString& contados = QStringLiteral("Items"));

    // The item-by-item list read as its rows arrive (`ler` runs the search, handing each batch to
    // the function it is given): `mostrar` shows the list's page and its buttons at once, each
    // batch is added to `grade` as it comes with `contagem` counting it ("Foram selecionados >> n
    // Items") and `cadaLinha` told of each row, under the strip of the long search (Cancelar, Esc;
    // a stop says how many rows were kept). A read that fails part way (the server stopped
    // answering) leaves the count saying so, with the rows it kept, never as a whole answer.
    // Answers whether the user stopped it.
    bool lerListaAosPoucos(plataforma::ui::Grade& grade, QLabel& contagem, const std::function<void()>& mostrar,
                           const std::function<void(const LotePendencias& lote)>& ler,
                           const std::function<void(const plataforma::ui::LinhaGrade&)>& cadaLinha = {});

    // The print of the listed report: the computer's report printer, the report identified, the
    // printer dialog (cancelled: nothing printed and the print stays offered), `zerar` and then
    // IMPRESSAO for each copy; "NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO" when `impressas`
    // answers none, else "Relatorios Impressos Com Sucesso !!!!"; `imprimir` hidden. A screen
    // that knows beforehand whether the selection has a printed report (`existe`) says so at once
    // when it has none, in one box that goes on with the screen's reason (`motivo`, when it gives
    // one): no dialog, no copies, and the print stays offered.
    void imprimirCopias(plataforma::ui::Botao& imprimir, const std::function<void()>& zerar,
                        const std::function<long long()>& impressas, const std::function<bool()>& existe = {},
                        const std::function<QString()>& motivo = {});
};

}  // namespace receiving
