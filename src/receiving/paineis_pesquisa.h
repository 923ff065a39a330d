#pragma once
// The receiving search-panel module: what the receipt protocol screens (the receipt screen, the
// dispatch maintenance and the protocol inquiry) carry on their search tab and on their page
// "RelEstoque".
//
// The search panels: the party chosen by its kind and name (a headquarters opens the branch
// picker) and the date filter (a date column, a mode and the boxes of the mode). Each panel keeps
// its result in the screen's controls and hidden labels, where the screen's lists read it, and
// offers the search again through the screen's own procedure. What sets the screens apart is told
// by `Opcoes`: the party procedures' error codes, whether a kind chosen already narrows the
// search, what the branch picker is handed, the screen's refresh procedure. The branch picker and
// the product lookup are handed the screen's logical name (its LBLFORMULARIO), by which they know
// what to write back.
//
// The product panel is the registers' one (registers::PainelProduto), with the receiving
// screens' error codes and variant (`CODIGO_PAINEL_PRODUTO`, `VARIANTE_PAINEL_PRODUTO`).
//
// The stock relation grid of the protocol shown (`paineis::AJUSTAR_GRIDRELESTOQUE`,
// `paineis::CARREGAR_GRIDRELESTOQUE`), with each screen's options.

#include "filtros_rmr.h"
#include "listas_rmr.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace receiving {

class TelaProtocolo;

class PaineisPesquisaRmr {
public:
    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using Mascara = plataforma::ui::MascaraEdicao;
    using Moldura = plataforma::ui::Moldura;

    struct Opcoes {
        // Error codes of CMBTIPORAZAO_KeyPress, LBLTIPORS_Click, CMBRAZAOSOCIAL_Click and
        // LBLRAZAOSOCIAL_Click.
        const char* erroTeclaTipo;
        const char* erroTipoRs;
        const char* erroRazaoSocial;
        const char* erroRazaoEscolhida;
        // A kind chosen writes its party type into LBLIDtRS at once (it then narrows the search).
        bool tipoAoEscolherTipo = true;
        // The branch picker is handed the action word as well (G_PROCESSO).
        bool processoAoSeletor = false;
        // The screen's ATUALIZAR_PESQUISA: the search offered again.
        std::function<void()> ATUALIZAR_PESQUISA;
        // The date modes end with the day of the month alone ("DIA").
        bool modoDia = false;
        // The date modes offered, in order, when the screen offers only some (empty: all).
        std::vector<const char*> modos = {};
        // A date box left with a wrong date says so at once (else the search's check alone).
        bool conferirAoSair = true;
        // The screen's own error codes of some of the panel's procedures, by procedure name or
        // by the panel's own code (the others keep the panel's).
        std::vector<std::pair<const char*, const char*>> codigos = {};
        // The date procedures report under their own names ("CMBFILTRO_KeyPress",
        // "CMBANO_KeyPress", "LBLINICIO_Click"), where the panel stores the names the receipt
        // dispatch's design gives them ("CMBFILTRO_Click", "CMBANO_Click", "LBLINICIO_Click ").
        bool nomesProprios = false;
        // A kind chosen also drops the party chosen before: its labels emptied and the chosen
        // name's frame hidden, so no earlier party narrows the search.
        bool tipoLimpaParte = false;
        // Leaving the single date box checks only a full date ("DIA/MES/ANO"); the other modes
        // are checked by the search's CONSISTE_TEMPO alone.
        bool conferirSoDataCompleta = false;
        // The message of an empty "DIA/ANO" box, when the screen has its own ("": none, the
        // day's validator refuses the box).
        const char* diaAnoVazio = nullptr;
        // A name that matches no party empties the party labels, with the party list's own
        // not-found message (else they keep the party chosen before).
        bool limparNaoEncontrada = false;
        // A party without a headquarters code empties LBLCMZ (else it keeps the one before).
        bool cmzNuloLimpa = false;
        // A date typed (or emptied) in a date box offers the search again and withdraws a result
        // shown, as a date mode chosen does (else only the choices and the clear labels do).
        bool reoferecerAoDigitarData = false;
        // What the screen does besides once a party is looked up (and its branch chosen).
        std::function<void()> aoEscolherParte = {};
        // The chosen party dropped (a click on its name or on "TIPO RS :") offers the search again
        // and withdraws a result shown (else the result stays).
        bool reoferecerAoLimparParte = false;
        // The kind "EMPRESA" lists the own company's establishments (CARREGAR_COMBO_EMPRESAS,
        // the class-4 rows) rather than the group's other companies the party list gives.
        bool empresaSaoEstabelecimentos = false;
        // The date part's one caption, over the column list, where the screen has its own (name,
        // text, and the code and name its click reports under) in place of the panel's two
        // ("Filtrar Por Data", "Opcoes de Filtro "). Its click drops the mode chosen (the modes
        // stay listed), hides the date boxes and offers the search again.
        struct Legenda {
            const char* nome;
            const char* texto;
            const char* erro;
            const char* procedimento;
        };
        std::optional<Legenda> legendaColunas = {};
    };

    PaineisPesquisaRmr(plataforma::ui::Form& tela, Opcoes opcoes);

    // The party panel (its two frames, the combos, the chosen name, "TIPO RS :" below them) and
    // the date panel (frame "TEMPO"), at that place of `pai`, their events wired. The screen's
    // hidden labels the party writes (LBLCRS, LBLIDtRS, LBLCMZ, LBLMATRIZ, LBLTIPOCST_RS; LBLIDcRS
    // when the screen has one) and BTCANCELAR are found by name when used.
    void criarParte(QWidget* pai, int esquerda, int topo);
    void criarDatas(QWidget* pai, int esquerda, int topo);

    // The kinds the screen offers (none chosen when `escolhido` is null; else chosen and listed).
    void oferecerTipos(std::initializer_list<const char*> tipos, const char* escolhido);
    // The date columns the screen offers, one chosen and its modes offered.
    void oferecerColunas(std::initializer_list<const char*> colunas, const char* escolhida);
    // Both panels back to their entry face (party being chosen, no name, no mode).
    void mostrarEntrada();
    // The party and date criteria as they stand, into a list's filter.
    void preencher(FiltroListaRmr& filtro) const;
    FiltroTempo tempo() const;

    // party
    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    // date
    void CMBFILTRO_Click();
    void CMBFILTRO_KeyPress(int& KeyAscii);
    void CMBDATA_Click();
    void CMBDATA_KeyPress(int& KeyAscii);
    void CMBANO_Click();
    void CMBANO_KeyPress(int& KeyAscii);
    void CMBPB_Click();
    void CMBPB_KeyPress(int& KeyAscii);
    void LBLMFILTRAR_Click();
    void LBLMSEL_Click();
    // The click on the screen's own caption of the date part (Opcoes::legendaColunas).
    void legendaColunas_Click();
    void LBLMDATA_Click();
    void LBLINICIO_Click();
    void LBLFIM_Click();
    void MSKDATA_KeyPress(int& KeyAscii);
    void MSKDATA_LostFocus();
    void MSKDATAINICIO_KeyPress(int& KeyAscii);
    void MSKDATAINICIO_LostFocus();
    void MSKDATAFIM_KeyPress(int& KeyAscii);
    void MSKDATAFIM_LostFocus();
    // The date filter complete and valid before a search that reads it ("VER" in G_VER when not,
    // the focus in the box of the gap).
    void CONSISTE_TEMPO();

    // The registration class of the last party chosen (3 a headquarters).
    long long IDcRS = 0;

    // The error code and the stored name a procedure of the panel (its own code and name) is
    // reported under on this screen.
    std::pair<QString, QString> registroDoErro(const char* codigo, const char* procedimento) const;

    Moldura *FRARAZAOSOCIAL = nullptr, *FRAMOSTRARRS = nullptr, *FRADATAS = nullptr;
    Combo *CMBTIPORAZAO = nullptr, *CMBRAZAOSOCIAL = nullptr, *CMBFILTRO = nullptr, *CMBDATA = nullptr,
          *CMBANO = nullptr, *CMBPB = nullptr;
    // LBLMFILTRAR is the screen's own caption where it has one (LBLMSEL is then not built).
    Rotulo *LBLRAZAOSOCIAL = nullptr, *LBLTIPORS = nullptr, *LBLMFILTRAR = nullptr, *LBLMSEL = nullptr,
           *LBLMDATA = nullptr, *LBLINICIO = nullptr, *LBLFIM = nullptr;
    Mascara *MSKDATA = nullptr, *MSKDATAINICIO = nullptr, *MSKDATAFIM = nullptr;

    // The keys of the date boxes: digits, Backspace and Enter.
    static void somenteDigitos(int& KeyAscii);
    // A masked box back to its empty text.
    static void esvaziar(Mascara& caixa);

private:
    template <class T>
    T* controle(const char* nome, int esquerda, int topo, int largura, int altura, QWidget* pai);
    void trap(const char* codigo, const char* procedimento, const std::function<void()>& corpo);
    Rotulo* rotulo(const char* nome) const;
    void escrever(const char* nome, const QString& texto) const;
    void ocultarEntradasData();
    // A date box left by the user: the mode's validator, then "POR FAVOR INFORME A DATA CORRETA";
    // a period box is emptied after it.
    void conferirData(Mascara& caixa, const QString& modo, bool esvaziar);

    plataforma::ui::Form& tela_;
    Opcoes opcoes_;
};

// The party panel's options of the receipt screen: the "F-0248-" codes, a kind chosen narrows
// the search at once, the picker gets no action word; the date handlers report under the names
// that screen stores ("CMBFILTRO_Click" for its key handler, "LBLINICIO_Click ").
PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_MANUTENCAO(std::function<void()> ATUALIZAR_PESQUISA);
// The dispatch maintenance's: the receipt screen's, the date handlers under their own names.
PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_CMER(std::function<void()> ATUALIZAR_PESQUISA);
// The protocol inquiry's ("DETALHE RMR"): its "D-0144-" codes, the party type written only when a
// party is chosen, the action word handed to the branch picker (G_PROCESSO), the date handlers
// under their own names. Its refresh procedure offers the search and the cancel button.
PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_DETALHE(std::function<void()> ATUALIZAR_PESQUISA);

// The internal transfer screen's ("DEREC-RME"): its "D-0141-" codes, a kind chosen narrows the
// search at once, the picker gets no action word. Its refresh procedure offers the search.
PaineisPesquisaRmr::Opcoes OPCOES_PAINEIS_RME(std::function<void()> ATUALIZAR_PESQUISA);

// The product panel's error codes on the receiving screens, by the panel's sequence numbers.
QString CODIGO_PAINEL_PRODUTO(int sequencia);
// Its variant there: kind frame FRACOMSERV, no stock type, the product alone, the full stop in
// the name box; the part-number option gives its box the focus (the dispatch maintenance, the
// receipt screen), or (`pnPrimeiraParada`, the inquiry) makes it the first stop of the Tab order.
registers::PainelProduto::Variante VARIANTE_PAINEL_PRODUTO(bool pnPrimeiraParada = false);

namespace paineis {

// How a screen's copy of the stock relation differs.
struct OpcoesRelacaoEstoque {
    // The screen has the print button BTIMPRELEST ("RELESTQ"): it is shown with the count when
    // rows were listed and hidden with it when none were.
    bool botaoImpressao = false;
    // Only the units marked active ('E') in the stock book (the dispatch maintenance's relation);
    // else every unit not cancelled.
    bool somenteAtivas = false;
};

// The stock relation grid laid out afresh: IDPROD, CODIGO, DESCRICAO PRODUTO, CTRLI, SERIE, the
// title row only.
void AJUSTAR_GRIDRELESTOQUE(plataforma::ui::Grade& grade);

// The stock relation of the protocol the screen shows (its label LBLRMR) in the stock book of
// its stock type (label LBLTE: "1" the sales stock, "3" the service stock), in the grid the
// caller has just laid out (AJUSTAR_GRIDRELESTOQUE): one row per live unit by item, each counted in `contador` (set to
// 0 first). The count is written into LBLITENSELECIONADOS ("Foram selecionados >> n Items") and shown; "NÃO HA ITENS
// DISPONIVEIS PARA LIBERAR MATERIAL" and the count hidden when there is none. Without a protocol, or for another stock
// type, only the layout: no query, nothing else changes. The screen needs the controls LBLRMR, LBLTE,
// LBLITENSELECIONADOS (and BTIMPRELEST with `botaoImpressao`). No error trap: a failure goes to the caller's.
void CARREGAR_GRIDRELESTOQUE(TelaProtocolo& tela, plataforma::ui::Grade& grade, long long& contador,
                             const OpcoesRelacaoEstoque& opcoes);

}  // namespace paineis

}  // namespace receiving
