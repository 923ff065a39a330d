#pragma once
// What the two stock windows of the service orders share: the stock access window
// (KORVANTE_FRMACESSO_ESTOQUE) and the parts write-off window (KORVANTE_FRMACESSO_DESCARTE). Both
// are one instance kept loaded (leaving hides them), move by the action word in LBLPROCESSO
// ("INICIAR", "SEL", "ADICIONAR"), and show:
// - a header with the document number and the stock they work on;
// - the tab control TABGERAL: tab 0 the search (mode, sort, code or name input, result grid
//   GRIDESTOQUE), tab 1 the chosen item with the quantity TXTQTDE and the service order, tab 2 the
//   document's items (GRIDPEDIDO with its totals);
// - the buttons search, confirm, cancel, back and help.
// Each window names the error code and reported name of every procedure in one table; the shared
// handlers run in the trap the window's table gives them.

#include "acesso_estoque.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <span>

namespace service {

class TelaAcessoPecas : public processo::TelaProcesso {
    Q_OBJECT
public:
    // The error trap of a procedure: its code and the name the report records.
    struct ErroProcedimento {
        const char* procedimento;
        const char* codigo;
        const char* nome;
    };

    void Form_KeyPress(int& KeyAscii) override;
    // Closing the window is going back: it stays loaded for the next opening.
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    virtual void IDENTIFICAR_OUTROFORMULARIO() = 0;
    void CARREGAR_COMBO() override = 0;
    void MOSTRAR_DADOS() override = 0;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override = 0;
    virtual void MOSTRAR_VALOR() = 0;
    // What a name typed into TXTPESQUISA loads (Enter, or every change in the detailed search).
    virtual void pesquisarNome() = 0;

    virtual void BTVOLTAR_Click() = 0;
    void BTCANCELAR_Click();
    void BTAJUDA_Click();
    void LBLMNOME_Click();
    void LBLMCODIGO_Click();
    void LBLLIMPARPESQUISA_Click();
    void OPTCOMECA_Click();
    void OPTQQPARTE_Click();
    void OPTFIM_Click();
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTQTDE_Change();
    void TXTQTDE_LostFocus();
    void TXTQTDE_KeyPress(int& KeyAscii);

    // --- state labels
    plataforma::ui::Rotulo *LBLENTRFORM, *LBLcVDA, *LBLTE, *LBLFORMULARIO, *LBLSEL, *LBLCODPROD, *LBLcCSTE, *LBLCPE,
        *LBLCG, *LBLCTVAL, *LBLQMS;
    // --- header
    plataforma::ui::Rotulo *LBLMPEDIDO, *LBLNRPEDIDO, *LBLESTOQUE;
    plataforma::ui::Abas* TABGERAL;
    // --- tab 0: the search
    plataforma::ui::Moldura *FRAPESQUISAR, *FRACODIGOPECA, *FRAGRID;
    plataforma::ui::Combo *CMBCSTESTOQUE, *CMBORDEM;
    plataforma::ui::CaixaTexto *TXTCODIGOESTOQUE, *TXTPESQUISA;
    plataforma::ui::Rotulo *LBLMCODIGO, *LBLMNOME, *LBLLIMPARPESQUISA;
    plataforma::ui::Opcao *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    plataforma::ui::Grade* GRIDESTOQUE;
    // --- tab 1: the chosen item and the service order
    plataforma::ui::Moldura *FRAPEDIDO, *FRAPOSICAOESTOQUE, *FRAORDEMSERVICO;
    plataforma::ui::Rotulo *LBLCODIGO, *LBLDESCRPECA, *LBLuCOM, *LBLORIG, *LBLuTRIB, *LBLCLASSEFISCAL, *LBLPARTNUMBER,
        *LBLGARANTIA, *LBLvPECAMO, *LBLvPECA, *LBLQTDDISPOQES, *LBLVENDA;
    plataforma::ui::CaixaTexto* TXTQTDE;
    plataforma::ui::Rotulo *LBLOS, *LBLCODPRODSERV, *LBLcPROD, *LBLPNCLIENTE, *LBLPRODUTO, *LBLCTRLINTERNO, *LBLSERIE,
        *LBLCLIENTE, *LBLCODTEC;
    // --- tab 2: the document's items
    plataforma::ui::Moldura* FRAPRODUTOS;
    plataforma::ui::Grade* GRIDPEDIDO;
    plataforma::ui::Rotulo *LBLITEM, *LBLQTDEITEM;
    // --- buttons
    plataforma::ui::Botao *BTPESQUISAR, *BTCONFIRMAR, *BTCANCELAR, *BTVOLTAR, *BTAJUDA;

    static constexpr int ABA_PESQUISA = 0, ABA_PEDIDO = 1, ABA_PRODUTOS = 2;
    // The stock the windows work on.
    static inline const QString ESTOQUE_REPARO = QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO");

protected:
    // The window with its controls, its tab captions (the first three are the search, the item
    // and the document's items) and its form and process codes.
    TelaAcessoPecas(const QString& nomeTela, const QStringList& abas, long long CFS, long long PSE);

    virtual std::span<const ErroProcedimento> erros() const = 0;
    // Runs the procedure in the trap the window's table gives it (an unknown procedure is a
    // programming error).
    void armadilha(const char* procedimento, const std::function<void()>& corpo);

    // The load shared by both windows: placed at the top-left corner, its logical name in
    // G_FORM_ATUAL and LBLFORMULARIO, the opener's context in LBLENTRFORM, then "INICIAR".
    void carregar(const QString& nomeLogico);
    bool em(const char* palavra) const { return emAcao(palavra); }
    // Whether "Confirmar" is offered with a chosen item.
    virtual bool podeConfirmar() const { return true; }
    // The input of a search mode: its frame shown and prepared (the other inputs of this block are
    // hidden by the caller). A code mode empties the code box and puts it first in the tab order.
    void mostrarEntrada(const ModoPesquisa& modo, const QString& nome);
    // The typed quantity, a count of whole parts (platform/regras.h, valorDigitado): nothing when
    // empty, a fraction ("1,5"), an exponent ("1e1") or no number.
    std::optional<plataforma::Decimal> quantidade() const;
    // The quantity a writer stores: a text that is no number is refused (ValorRecusado), never 0.
    plataforma::Decimal quantidadeGravada() const;
    // What a refused quantity is told: "FAVOR INFORMAR A QTE DO PRODUTO" for a box that holds
    // nothing, that is an empty one or one that reads 0 (`peloInicio`: its leading digits, so
    // "0,5" reads 0; else its whole value, so "0,5" does not); any other the message that names
    // what was typed (MSG_QTDE_PECA: no count of whole parts).
    QString recusaQuantidade(bool peloInicio) const;
    // The tabs as every layout starts them: the grid of parts disabled, the tabs hidden, the
    // search frame shown and the order's and products' frames hidden.
    void abasDoComeco();
    // The product's name in LBLDESCRPECA, its font sized by its length.
    void mostrarNome(const QString& nome);
    // The part in the item frame: code, name, units, origin, NCM, part number, production kind,
    // warranty and validity control (a Null shows empty).
    void mostrarPeca(const PecaEstoque& p);
    // The part's stock counters into the window's labels (a Null shows "0"): current, repair,
    // ordered, held by requests, free, minimum and maximum.
    struct RotulosContadores {
        plataforma::ui::Rotulo *atual, *reparo, *pedido, *stp, *saldo, *minimo, *maximo;
    };
    static void mostrarContadores(const PecaEstoque& p, const RotulosContadores& r);
    // A parts sale's issuer, date ("dd/MM/yyyy") and time.
    static void mostrarEmissao(const CabecalhoPecas& venda, plataforma::ui::Rotulo* emitente,
                               plataforma::ui::Rotulo* data, plataforma::ui::Rotulo* hora);
    // The help dialog, modally.
    void mostrarAjuda();
    // The service order of LBLOS in its frame; when it is not found, the message, G_VER "VER" and
    // nothing.
    std::optional<OsPecas> mostrarOrdemServico();
    // A value label with its caption before it (1700 twips wide, or `larguraLegenda`), inside
    // `pai` (twips).
    plataforma::ui::Rotulo* criarCampo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo,
                                       int largura, int larguraLegenda = 1700);

private:
    long long cfs_, pse_;
};

}  // namespace service
