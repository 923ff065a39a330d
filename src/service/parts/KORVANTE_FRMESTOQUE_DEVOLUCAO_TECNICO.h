#pragma once
// The technician's parts return screen ("DEVOLUÇÃO PEÇA -TECNICO", form 375): the technician gives
// back to stock parts issued to him and not used, from his service orders' parts sales (process
// 1570) or from his parts requests (process 1571). He states the reason and saves (the return's
// header), picks one returnable item at a time, types the quantity and confirms (a return item, the
// quantity taken from what he holds of the origin item), and concludes (the parts back on the
// shelf, the origin items spent closed, the central-stock entry of the return) or aborts (the return
// cancelled, the quantities given back). The technician's launcher panel opens it.

#include "devolucao_pecas.h"

#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override { MOSTRAR_ESTOQUE(); }
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_ESTOQUE();
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();

    void CMBSEL_Click();
    void BtSalvar_Click();
    void GRIDDEVOLUCAO_Click();
    void BTCONFIRMAR_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void TXTQTDE_KeyPress(int& KeyAscii);

    // --- writers
    void GRAVAR_ESTOQUE_DEV();
    void GRAVAR_ESTOQUE_DEV_ARQPEDIDO();
    void GRAVAR_ESTOQUE_CENTRAL();

    // --- grids
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDDEVOLUCAO();
    void CARREGAR_GRIDDEVOLUCAO();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();

    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLNR_DEV, *LBLIDpedido, *LBLCODIGO, *LBLCODPROD, *LBLDESCRPECA, *LBLQTDE,
        *LBLSPS_NEW, *LBLcVDA, *LBLVENDA, *LBLTE, *LBLTIPOESTOQUE, *LBLEMITENTE, *LBLDT_EMISSAO, *LBLHR_EMISSAO,
        *LBLIDEstq, *LBLITEM, *LBLQTDEITEM;
    plataforma::ui::CaixaTextoMultilinha* TXTOBSESRVACAO;  // the reason, several lines up to 255 characters
    plataforma::ui::CaixaTexto* TXTQTDE;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRAPEDIDO, *FRAPRODUTOS, *FRADEVOLUCAO, *FRADEVOLUCAO_ITEMSEL;
    plataforma::ui::Grade *GRIDPEDIDO, *GRIDDEVOLUCAO, *GRIDDADOS;
    plataforma::ui::Botao *BtSalvar, *BTCONFIRMAR, *BtConcluir, *BtAbortar, *BTCANCELAR, *BtSair, *BTAJUDA;

    static constexpr int ABA_DEVOLUCAO = 0, ABA_PRODUTOS = 1, ABA_ITEM = 2;

private:
    const ProcessoDevolucao* processo() const;
    // A saved return that is neither concluded nor aborted stands on the screen.
    bool devolucaoAberta() const;
    // The abort question; on OK the return on the screen is aborted. Whether it was asked and
    // answered OK.
    bool abortar();
    void voltarAoInicio();

    ConclusaoDevolucao conclusao_;  // what the last conclusion wrote, or why it wrote nothing
    std::vector<LinhaPecasOs> devolucao_;  // the parts the return grid lists
};

}  // namespace service
