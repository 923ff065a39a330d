#pragma once
// The supervisor-technician's parts screen ("DEVOLUÇÃO PEÇA -STECNICO", form 376): the technical
// supervisor's stock access for a service order. He chooses the include process (61), finds the
// service order by its number, internal control number or serial, searches the central stock
// (name, customer part number or code), picks a part, sees its detail with the order, the order's
// parts sale and the quantity authorised for the order's product, types a quantity and confirms:
// the part is checked against the stock, its warranty, the parts-request and parts-per-product
// rules and the authorised quantity (a supervisor may release more), its acquisition value is
// taken and the order's parts sales are listed. Confirming stores nothing.
//
// The parts control's "&Devolver" opens it. One instance: "VOLTAR" (and the close box) return to
// the start state and hide it; "&Sair" unloads it.
//
// States (LBLPROCESSO): "INICIAR", "INCLUIR" (process 61), "ALTERAR" (150), "CONSULTAR" (149),
// "SEL" (a part picked).

#include "TelaAcessoPecas.h"
#include "service/side/TelaChaveOs.h"

namespace service {

class KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC : public TelaAcessoPecas, public QuadroChaveOs {
    Q_OBJECT
public:
    KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC();

    // --- frame
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OUTROFORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_VALOR() override;
    void pesquisarNome() override;
    void MOSTRAR_BOTOES_STEC();
    void CONSISTE();
    void CMBSEL_Click();
    void BTCONFIRMAR_Click();
    void BTPESQUISAR_Click();
    void BTVOLTAR_Click() override;
    void BtSair_Click();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    // the workflow list of processes 176 to 179; no step of the screen loads it
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // --- the service order
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);

    // --- stock search
    void CARREGAR_CSTESTOQUE();
    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& KeyAscii);
    void CmbProducao_Click();
    void CMBORDEM_Click();
    void CMBPARTN_Click();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();
    void GRIDESTOQUE_Click();

    // --- values, the order's parts sales and the record writers
    void CALCULO_VALORESVENDA();
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_OS_ORCA_RELPECA();
    void GRAVAR_OSVDA_ARQPEDIDO();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDOSVDA_PEDIDO();

    // --- process frame
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::Rotulo* LBLPEDIDO;
    plataforma::ui::Grade* GRIDDADOS;
    // --- search
    plataforma::ui::Moldura* FRAPNCLIENTE;
    plataforma::ui::Combo *CmbProducao, *CMBPARTN;
    plataforma::ui::Opcao *OPTGERAL, *OPTATUAL;
    plataforma::ui::CaixaTexto* TXTPNCLIENTE;
    // --- the part and the order
    plataforma::ui::Rotulo *LBLCODESTQ, *LBLQTDESTOQSERV, *LBLQTDSTP, *LblEstoqueTOTAL, *LBLPEDIDOTOTAL, *LblSaldoTOTAL,
        *LBLQTDMIN, *LBLQTDMAX, *LBLCEM, *LBLvAQCPRA, *LBLMOEDA, *LBLCOTMOEDA, *LBLEMITENTE, *LBLDT_EMISSAO,
        *LBLHR_EMISSAO, *LBLSPS, *LBLBSTP, *LBLCPPN, *LBLPARTN;
    plataforma::ui::Botao* BtSair;

    // The part's acquisition value (Null while none was read) and the budget item number.
    plataforma::Valor VALOR_AQUISICAO;
    plataforma::Valor ITEM_ORCAMENTO;
    // The rate of the part's sale currency.
    plataforma::Decimal INDICE_MOEDA_PECA{1};
    // The product of the customer part-number search.
    QString PRODUTO_PN;

protected:
    std::span<const ErroProcedimento> erros() const override;
    bool podeConfirmar() const override { return true; }

private:
    bool saindo_ = false;
    // The products the stock grid lists.
    std::vector<LinhaEstoque> estoque_;
    // The key kind of the order block chosen: into LBLCTRL, its name and colour into LBLMOSTRAOS.
    void escolherChaveOs();
    // The "nothing selected" box of the search.
    void avisarNadaSelecionado();
    // The release by a supervisor asked with the service-quantity question.
    bool liberarQuantidade(long long qtde);
};

}  // namespace service
