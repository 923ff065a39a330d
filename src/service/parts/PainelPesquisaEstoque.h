#pragma once
// The stock search panel that the stock access window and the supervisor parts control share: the
// same controls under the same names (kind list, register list, code and part-number entries, name
// entry with its match options, production kind, balance options, order). The panel reads them
// and runs the lookups; each screen keeps its handlers, traps, messages and grid loads, and asks
// the panel what a handler does (the entries' keys answer through the screen's own steps; only the
// requests of a part-number search without its number or rule are the panel's).

#include "acesso_estoque.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <functional>
#include <vector>

namespace service {

struct PainelPesquisaEstoque {
    // The screen's search modes.
    const ModoPesquisa* (*modos)(const QString&) = MODO_PESQUISA_ESTOQUE;
    // The code lookup ("CODIGO") finds a live product only; else a cancelled one alone is found too.
    bool codigoSoVivo = false;
    plataforma::ui::Combo *CMBCSTESTOQUE = nullptr, *CMBPROCURAR = nullptr, *CMBPARTN = nullptr, *CmbProducao = nullptr,
                          *CMBORDEM = nullptr;
    plataforma::ui::CaixaTexto *TXTCODIGOESTOQUE = nullptr, *TXTPNCLIENTE = nullptr, *TXTPESQUISA = nullptr;
    plataforma::ui::Rotulo *LBLCODPROCURA = nullptr, *LBLcPARTN = nullptr, *LBLCPE = nullptr, *LBLCODPROD = nullptr,
                           *LBLTE = nullptr;
    plataforma::ui::Opcao *OPTATUAL = nullptr, *OPTCOMECA = nullptr, *OPTFIM = nullptr, *OPTGERAL = nullptr;
    plataforma::ui::Grade* GRIDESTOQUE = nullptr;
    plataforma::ui::Rotulo* LBLcCSTE = nullptr;
    plataforma::ui::Moldura *FRACODIGOPECA = nullptr, *FRAPROCURA = nullptr, *FRAPNCLIENTE = nullptr,
                            *FRAGRID = nullptr;

    // The panel of a screen that has its controls and handlers under the shared names: the
    // controls taken, the handlers wired to their events.
    template <class Tela>
    void ligar(Tela& t, const ModoPesquisa* (*modosDaTela)(const QString&))
    {
        modos = modosDaTela;
        CMBCSTESTOQUE = t.CMBCSTESTOQUE;
        CMBPROCURAR = t.CMBPROCURAR;
        CMBPARTN = t.CMBPARTN;
        CmbProducao = t.CmbProducao;
        CMBORDEM = t.CMBORDEM;
        TXTCODIGOESTOQUE = t.TXTCODIGOESTOQUE;
        TXTPNCLIENTE = t.TXTPNCLIENTE;
        TXTPESQUISA = t.TXTPESQUISA;
        LBLCODPROCURA = t.LBLCODPROCURA;
        LBLcPARTN = t.LBLcPARTN;
        LBLCPE = t.LBLCPE;
        LBLCODPROD = t.LBLCODPROD;
        LBLTE = t.LBLTE;
        OPTATUAL = t.OPTATUAL;
        OPTCOMECA = t.OPTCOMECA;
        OPTFIM = t.OPTFIM;
        OPTGERAL = t.OPTGERAL;
        GRIDESTOQUE = t.GRIDESTOQUE;
        LBLcCSTE = t.LBLcCSTE;
        FRACODIGOPECA = t.FRACODIGOPECA;
        FRAPROCURA = t.FRAPROCURA;
        FRAPNCLIENTE = t.FRAPNCLIENTE;
        FRAGRID = t.FRAGRID;
        Tela* tela = &t;
        t.CMBCSTESTOQUE->Click = [tela] { tela->CMBCSTESTOQUE_Click(); };
        t.CMBCSTESTOQUE->KeyPress = [tela](int& k) { tela->CMBCSTESTOQUE_KeyPress(k); };
        t.CMBPROCURAR->Click = [tela] { tela->CMBPROCURAR_Click(); };
        t.CMBPROCURAR->KeyPress = [tela](int& k) { tela->CMBPROCURAR_KeyPress(k); };
        t.TXTCODIGOESTOQUE->KeyPress = [tela](int& k) { tela->TXTCODIGOESTOQUE_KeyPress(k); };
        t.TXTPNCLIENTE->KeyPress = [tela](int& k) { tela->TXTPNCLIENTE_KeyPress(k); };
        t.CMBPARTN->Click = [tela] { tela->CMBPARTN_Click(); };
        t.CmbProducao->Click = [tela] { tela->CmbProducao_Click(); };
        t.OPTGERAL->Click = [tela] { tela->OPTGERAL_Click(); };
        t.OPTATUAL->Click = [tela] { tela->OPTATUAL_Click(); };
        t.GRIDESTOQUE->Click = [tela] { tela->GRIDESTOQUE_Click(); };
    }

    const ModoPesquisa* modo() const { return modos(CMBCSTESTOQUE->text()); }
    // The lists at the screen's start: the production kinds with "NORMAL" chosen (then
    // `producaoEscolhida`), the search kinds offered to service work, the kind `escolherBusca`
    // chooses, the general balance checked (then `buscaEscolhida`), and the orderings with
    // "DESCRIÇÃO" chosen.
    void carregarListas(const std::function<void()>& producaoEscolhida, const std::function<void()>& escolherBusca,
                        const std::function<void()>& buscaEscolhida);
    dialogs::Casamento casamento() const;
    // The product list's filter as the panel stands.
    FiltroEstoque filtro() const;
    // Whether a balance option lists the products again at once.
    bool pendente() const;

    // The search kind chosen in CMBCSTESTOQUE: its code into LBLcCSTE, the grid laid out again
    // (`ajustarGrade`), every input frame hidden and the criterion, name and part number emptied; a
    // kind of register values shows its list. The kind; nothing for an empty choice (then nothing
    // changes) or a kind the screen does not know.
    const ModoPesquisa* escolherModo(const std::function<void()>& ajustarGrade);
    // A value picked in the register list: its code becomes the criterion when it is found.
    // False when nothing is picked (nothing to load).
    bool escolherValor();
    // The production kind chosen: its code into LBLCPE. True when a register value is picked, so
    // that the list is loaded again.
    bool escolherProducao();
    // The part-number rule chosen: its code into LBLcPARTN (empty when not found); the part number
    // is emptied. False when no rule is chosen (nothing changes).
    bool escolherRegra();

    // The lines GRIDESTOQUE shows, as the last list wrote them.
    std::vector<LinhaEstoque> linhas;
    // The grid laid out and filled with the products the panel's filter selects, or with the
    // option rows of the chosen mode's register whose name matches the name typed; answers how
    // many lines it shows.
    long long mostrarProdutos();
    long long mostrarOpcoes();

    // What a click on the grid chose: nothing (the header), an option row (its code becomes the
    // criterion: list its products) or a part (it becomes LBLCODPROD: show it).
    enum class Clique { NADA, OPCAO, PECA };
    Clique cliqueGrade();
    // The grid's click as the windows answer it: an option row reloads the grid (`recarregar`),
    // a part row is chosen (`escolher`).
    void responderClique(const std::function<void()>& recarregar, const std::function<void()>& escolher);

    // What Enter in the code or part-number entry does.
    enum class Busca {
        CARREGAR,    // list the products
        NADA,        // the lookup found nothing: "nothing selected"
        PEDIR_PN,    // no part number typed
        PEDIR_REGRA  // no rule chosen
    };
    // "CODIGO" looks the product up (found: it becomes LBLCODPROD); any other kind lists.
    Busca buscarCodigo();
    // The product of the part number under the chosen rule becomes the criterion.
    Busca buscarPartNumber();
    // A key in the code entry as the windows answer it: at Enter, `nada` when the code names no
    // product, else `carregar` lists the products.
    void responderCodigo(int KeyAscii, const std::function<void()>& nada, const std::function<void()>& carregar);
    // A key in the part-number entry as the windows answer it: ',' and '.' are never typed; at
    // Enter, the user is asked for the number or the rule missing, `nada` when the part number
    // names no product, else `carregar` lists the products.
    void responderPartNumber(int& KeyAscii, const std::function<void()>& nada, const std::function<void()>& carregar);
};

// The requests of a part-number search without its number or rule.
QString PEDIDO_BUSCA_PN(PainelPesquisaEstoque::Busca busca);

}  // namespace service
