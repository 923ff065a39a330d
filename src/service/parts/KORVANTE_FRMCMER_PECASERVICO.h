#pragma once
// The parts order maintenance screen ("CME-CENTRAL DE MANUTENÇÃO E ESTORNO -PEDIDOS ESTOQUE
// -SERVIÇO"): a technical supervisor or a technician takes up an open parts order issued for
// service work (a parts sale of a service order, a technician's parts request, a direct sale or
// another stock exit), changes the quantity of an item, deletes an item, closes the order, aborts
// it or deletes it. One class, two variants by construction: the supervisor's
// KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO (form 372) and the technician's
// KORVANTE_FRMCMER_PECASERVICO_TECNICO (form 300).
//
// The screen moves by the action word in LBLPROCESSO: "INICIAR" (choose the kind), "INFORMAR"
// (search by number, or list the kind's open orders), "SEL" (a unit found), "MOSTRAR" (an order
// chosen, its items read-only), "ALTERAR" (the order being changed, its items clickable, parts
// added to a parts sale or a request from the stock access window); the commands set "EXCLUIR"
// and "ENCERRAR" for their checks.

#include "KORVANTE_FRMACESSO_ESTOQUE.h"
#include "manutencao_pedidos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <vector>

namespace service {

class KORVANTE_FRMCMER_PECASERVICO : public processo::TelaProcesso, public ChamadorAcessoEstoque {
    Q_OBJECT
public:
    enum class Variante { SUPERVISOR, TECNICO };
    explicit KORVANTE_FRMCMER_PECASERVICO(Variante variante);

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void CMBSEL_Click();
    void OPTSERIE_Click();
    void OPTCTRLI_Click();
    void OPTOS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTPESQUISAR_Click();
    void GRIDDADOS_Click();
    // --- grids
    Q_INVOKABLE void AJUSTAR_GRIDPEDIDO();
    Q_INVOKABLE void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDSAIDA();
    void CARREGAR_GRIDSAIDA();
    // --- writers
    void MOSTRAR_ITENPEDIDO();
    void GRAVAR_OSVDA();
    // --- commands
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BtAlterar_Click();
    void BtExcluir_Click();
    void BTENCERRARPEDIDO_Click();
    void BtAbortar_Click();
    void GRIDPEDIDO_Click();
    void BTALTERARITEM_Click();
    void BTCONFIRMAR_Click();
    void BTEXLUIRITEM_Click();
    void BTANULAR_Click();
    void BTESTOQUE_Click();
    void LBLMESTOQUE_Click();
    // The stock access window, left, reloads the order's items it added to.
    void CARREGAR_GRIDOPEDIDO_TEMP() override;

    // --- state
    plataforma::ui::Rotulo *LBLCTRL, *LBLOS, *LBLTIPOPEDIDO, *LBLNUMEROPEDIDO, *LBLFORMULARIO, *LBLITEMPED, *LBLQTDE,
        *LBLCODESTQ, *LBLSALDO, *LBLBLOQUEIASTP, *LBLCPPN, *LBLQTDPERMITIDA, *LBLQTDSOLICITADA, *LBLCODPRODSERV,
        *LBLCODTEC;
    // --- kind and number search
    plataforma::ui::Moldura* FRAOS;
    plataforma::ui::Rotulo *LBLMOSTRAOS, *LBLMSGOS, *LBLMESTOQUE;
    plataforma::ui::Opcao *OPTSERIE, *OPTCTRLI, *OPTOS;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Grade* GRIDDADOS;
    // --- the order
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRAPEDIDO, *FRAPRODUTOS, *FRAMANUTENCAO, *FRAALTERAR;
    plataforma::ui::Rotulo *LBLPEDIDO, *LBLEMITENTE, *LBLDATA, *LBLHORA, *LBLTIPOESTOQUE, *LBLTIPOVENDA,
        *LBLRAZAOSOCIAL, *LBLORDEMSERVICO, *LBLSERIEPECA, *LBLCTRLINTERNO, *LBLTECNICO, *LBLCODIGOPECA, *LBLDESCRPECA;
    plataforma::ui::Grade* GRIDPEDIDO;
    plataforma::ui::CaixaTexto* TXTQTDE;
    // the picked item's part in the stock, shown by the stock label
    plataforma::ui::Moldura* FRAESTOQUE;
    plataforma::ui::Rotulo *LBLESTOQUETOTAL, *LBLESTOQUEREPARO, *LBLESTOQUEPEDIDO, *LBLESTOQUESTP, *LBLESTOQUESALDO;
    // --- buttons
    plataforma::ui::Botao *BTSAIR, *BTCANCELAR, *BTPESQUISAR, *BtAlterar, *BtExcluir, *BTESTOQUE, *BTENCERRARPEDIDO,
        *BtAbortar, *BTCONFIRMAR, *BTANULAR, *BTALTERARITEM, *BTEXLUIRITEM, *BTAJUDA, *BtImp, *BTDESCARTE, *BTSTP;

    static constexpr int ABA_PEDIDO = 0, ABA_PRODUTOS = 1, ABA_ITEM = 2;
    // The most orders one search lists.
    static constexpr int LIMITE_LISTA = 2000;

private:
    bool em(const char* palavra) const { return emAcao(palavra); }
    void armadilha(const char* procedimento, const std::function<void()>& corpo);
    const TipoPedidoServico* tipo() const;
    // Whether the order on screen takes parts from the stock access window.
    bool comEstoque() const;
    long long numeroPedido() const;
    // The item picked in the item grid as the screen showed it, which the item writers compare
    // with the live row; nothing while none is.
    std::optional<ItemMostrado> itemEscolhido() const;
    // The inputs of the change check for the picked item.
    void carregarDadosItem(const ItemMostrado& item);
    // The quantity typed: a whole number from 1 to 2 147 483 647, else nothing.
    std::optional<long long> quantidadeDigitada() const;
    // Shows the authorisation dialog; true when it answered "S".
    bool autorizar(const QString& nivel);
    // The order's deletion: the authorisation, then every row of it in one guarded step, then the
    // screen's start. False when it was refused or the order left its open status meanwhile.
    bool excluirPedido();
    // Runs the writers while the order on screen is still open (its header at the kind's status).
    bool comPedidoAberto(const std::function<void()>& escritores);
    void recusar(const QString& texto, bool aviso, bool focoQuantidade);
    // The open orders of the kind the list would show, of every user's or the technician's own.
    std::vector<PedidoAberto> pedidosAbertos(std::optional<long long> NR_OS) const;
    // The open orders listed in the order list, as Pesquisar lists them.
    void listarPedidos(const std::vector<PedidoAberto>& pedidos);
    // The order of a row of the order list shown as a pick in the list shows it ("MOSTRAR").
    void mostrarPedido(const LinhaPedidoAberto& linha);
    // The service order the number search found: its open order of the kind shown, its several
    // listed, or the user told it has none.
    void mostrarPedidosDaOs();
    // The help line of the order being changed ("ALTERAR").
    QString ajudaAlterar() const;

    Variante variante_;
    // The open orders and the items the two grids show.
    std::vector<LinhaPedidoAberto> pedidos_;
    std::vector<LinhaItemPedido> itens_;
    // the order's items as they stood when Alterar opened the change: what the close says it
    // changed is read against them
    std::vector<ItemPedidoServico> itensAoAlterar_;
    int linhaItem_ = 0;  // the item grid's row picked (0: none)
    ItemMostrado itemMostrado_;  // that item as the grid (a direct sale's: its re-read) showed it
};

}  // namespace service
