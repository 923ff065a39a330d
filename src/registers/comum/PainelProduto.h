#pragma once
// The product selection panel of the registers that record something about one own product (the
// customer part numbers, their family relation, the repair sheets): a search frame FRAPRODUTO
// (search by code, name or customer part number, stock or service products, Enter searches, the
// button opens the product lookup) and the chosen-product frame FRAPRODUTO_SELECIONADO (code,
// customer part number, name, the eraser). The chosen product ends in the labels LBLCODPROD,
// LBLCODIGO, LBLPRODUTO and LBLPNCLIENTE of the screen, which its checks and writers read. Each
// procedure runs in the screen's trap under its own sequence number.

#include "registers/comum/pncliente.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>

namespace registers {

class PainelProduto {
public:
    using Rotulo = plataforma::ui::Rotulo;
    using Moldura = plataforma::ui::Moldura;

    // What sets the screens apart.
    struct Variante {
        const char* molduraTipo;        // the kind frame: FRACOMSERV or FRATC
        bool comTE;                     // LBLTE takes the stock type of the kind (TE_VENDA / TE_REPARO)
        LeituraProduto leitura;         // what the search reads beside the product
        bool pontoNoTexto = false;      // the name / part-number box takes the full stop (the code box never)
        bool pnPrimeiraParada = false;  // the part-number option makes its box the first Tab stop (no focus)
        bool limparSemProduto = false;  // a search that finds nothing empties the chosen product too
        bool apagadorMantemTexto = false;  // the eraser leaves the typed code and name / part number
        // the name the code hint's click reports an error under (some screens' keeps a blank)
        const char* nomeLimparCodigo = "LBLMCSTCODIGO_Click";
    };

    // `codigoErro` gives the screen's error code of a sequence number.
    PainelProduto(plataforma::ui::Form& tela, std::function<QString(int)> codigoErro, const Variante& variante);

    // Both frames inside `pai`, at the same place.
    void criar(QWidget* pai, int esquerda, int topo, int largura);

    // The screen's labels the search also fills (the family screens), and what runs after a
    // product was found there.
    Rotulo *LBLcPARTN = nullptr, *LBLPARTN = nullptr, *LBLcFamProd = nullptr;
    std::function<void()> CARREGAR_FAMILIA;
    // What else the screen does once a product was found (the inquiry offers its search again),
    // once the chosen product was emptied (the eraser, a search that found nothing), and once a
    // search found nothing (after its message).
    std::function<void()> aoEscolher;
    std::function<void()> aoLimpar;
    std::function<void()> aoNaoEncontrar;

    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_NOME_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void TXTCODPECA_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void LBLMCSTCODIGO_Click();
    void EXIBIR_TELA_PRODUTO();
    void BTAPAGADOR_Click();
    void BTCSTPRODUTO_Click();

    // The search state (FRAPRODUTO shown, FRAPRODUTO_SELECIONADO hidden) or the chosen state.
    void mostrarBusca(bool busca);
    bool escolhido() const { return !FRAPRODUTO_SELECIONADO->isHidden(); }
    // A product's name and a customer part number into their labels, the font by the length; a
    // Null empties the label and keeps its font.
    void mostrarNome(const std::optional<QString>& nome);
    void mostrarPn(const std::optional<QString>& pn);
    // The product's key, code, name and part number into the chosen state's labels.
    void mostrarProduto(const ProdutoPainel& p);

    Moldura *FRAPRODUTO = nullptr, *FRAPRODUTO_SELECIONADO = nullptr, *FRATIPO = nullptr;
    plataforma::ui::Opcao *OPTBUSCA_CODIGO = nullptr, *OPTBUSCA_NOME = nullptr, *OPTBUSCA_PNCLIENTE = nullptr,
                          *OPTTIPO_COMERCIO = nullptr, *OPTTIPO_SERVICO = nullptr;
    plataforma::ui::CaixaTexto *TXTCODPECA = nullptr, *TXTPNCLIENTE = nullptr;
    Rotulo *LBLMCSTPNPRODUTO = nullptr, *LBLMCSTCODIGO = nullptr, *LBLTE = nullptr, *LBLCODPROD = nullptr,
           *LBLCODIGO = nullptr, *LBLPRODUTO = nullptr, *LBLPNCLIENTE = nullptr;
    plataforma::ui::Botao *BTCSTPRODUTO = nullptr, *BTAPAGADOR = nullptr;

private:
    template <class T>
    T* controle(const char* nome, int esquerda, int topo, int largura, int altura, QWidget* pai);
    void trap(int numero, const char* procedimento, const std::function<void()>& corpo);
    // The name or part-number search mode: its option, the caption and the box.
    void buscaPorTexto(plataforma::ui::Opcao* opcao, const char* legenda, bool foco = true);
    void teclaDeBusca(int& KeyAscii, bool ponto);

    plataforma::ui::Form& tela_;
    std::function<QString(int)> codigoErro_;
    Variante variante_;
};

}  // namespace registers
