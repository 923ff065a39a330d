#pragma once
// The technician's parts request screen ("STP SOLICITA PECA", form 162). A new request: the save
// checks that the technician keeps no part beyond the term and opens a temporary order, the stock
// access screen opens on it and the technician picks parts; the conclusion turns the order into
// the request with its items and journals the parts' exit from the central stock; the abort gives
// the picked parts back to the stock counters. The second process lists the request items the
// technician holds.

#include "KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/side/TelaDeProcessos.h"

#include <memory>

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMSTPECA : public TelaDeProcessos, public ChamadorAcessoEstoque {
    Q_OBJECT
public:
    KORVANTE_FRMSTPECA();

    void Form_Load() override;
    // A request being built in its temporary order is aborted, or the screen stays.
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();

    void CMBSEL_Click();
    void BtSalvar_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();
    void BTPECA_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    // --- grids (public: the stock access window reloads the order when it is left)
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    Q_INVOKABLE void CARREGAR_GRIDOPEDIDO_TEMP() override;
    void AJUSTAR_GRIDOSVDA_TEMP();
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();

    // --- writers
    void GRAVAR_OSVDA();
    void GRAVAR_OSVDA_STP();
    void GRAVAR_OSVDA_ARQPEDIDO();
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_ESTOQUE_CENTRAL();
    void GRAVAR_ESTOQUE_CENTRAL_SAIDA();

    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLNR_STP, *LBLPedSERV, *LBLIDEstq, *LBLSPS_NEW, *LBLIDeVDA, *LBLVENDA,
        *LBLTE, *LBLTIPOESTOQUE, *LBLITEM, *LBLQTDEITEM, *LBLCODPROD;
    plataforma::ui::CaixaTextoMultilinha* TXTOBSESRVACAO;
    plataforma::ui::CaixaTexto* TXTQTDE;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRAPEDIDO, *FRAPRODUTOS, *FRAREPARO, *FRAMANUTENCAO;
    plataforma::ui::Grade *GRIDPEDIDO, *GRIDDADOS;
    plataforma::ui::Botao *BtSalvar, *BtConcluir, *BtAbortar, *BTPECA, *BTCANCELAR, *BTSAIR, *BTAJUDA, *BTIMPRIMIR;

    static constexpr int ABA_PEDIDO = 0, ABA_PRODUTOS = 1, ABA_ITEM = 2;

private:
    // The abort of the request being built: in one guarded step on its temporary order still
    // being built, what its picks took is given back and its rows go. False when another
    // workstation concluded or aborted it first (told by the guarded step).
    bool abortarPedido();
    // The temporary order this screen builds, held from the save to its conclusion, abort or
    // leaving (SEGURAR_PEDIDO_STP): another workstation's save does not take it up as left.
    std::shared_ptr<void> emMontagem_;
};

}  // namespace service
