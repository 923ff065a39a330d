#pragma once
// The supervisor parts control ("CTRLE PECA SUPERVISOR", form 305): the technical supervisor finds a
// part of the repair stock and keeps how many units of it one service order may take for each
// service product (the quantity-control process 2874, "CTRLQTDE"). The screen also leads to the
// other stock exits, the supervisor-technician's parts returns, the parts-order maintenance and a
// stock consultation. The supervisor desk's "CTRL Peça Supervisor" opens it.
//
// It moves by the action word in LBLPROCESSO: "INICIAR", "CTRLQTDE", "SEL" (a part picked),
// "INCLUIR" (a new pair), "ALTERAR" (the quantity of a picked pair), "CONSULTAR" (any other
// process: only the exit). The stock search is the stock access window's, with this screen's modes.

#include "controle_pecas.h"
#include "service/parts/PainelPesquisaEstoque.h"
#include "service/side/TelaDeProcessos.h"

#include "dialogs/consulta_produto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMCTRLE_PECA_SUPERVISOR : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCTRLE_PECA_SUPERVISOR();

    // --- frame
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void CMBSEL_Click();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void CMBORDEM_Click();

    // --- stock search
    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& KeyAscii);
    void CMBPROCURAR_Click();
    void CMBPROCURAR_KeyPress(int& KeyAscii);
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void LBLLIMPARPESQUISA_Click();
    void LBLMNOME_Click();
    void LBLMCODIGO_Click();
    void OPTQQPARTE_Click();
    void OPTCOMECA_Click();
    void OPTFIM_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void CMBPARTN_Click();
    void CmbProducao_Click();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void GRIDESTOQUE_Click();
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDBGRID();
    Q_INVOKABLE void COLORIRGRID_PESQUISA();

    // --- authorised quantities
    void BTNOVOQMS_Click();
    void BtAlterar_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BTCANCELARQMS_Click();
    void GRIDCTRLQMS_Click();
    void TXTQMS_KeyPress(int& KeyAscii);
    void AJUSTAR_GRIDQMS();
    void CARREGAR_GRIDCTRLQMS();
    void GRAVAR_SIS_PRODUTO_ESTOQUE_QES();

    // --- the service product of a new pair
    Q_INVOKABLE void EXIBIR_TELA_PRODUTO();
    // What the product lookup calls when the user confirms a product for this screen.
    Q_INVOKABLE void RECEBER_PRODUTO_CONSULTA();
    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void OPTBUSCA_NOME_Click();
    void OPTTIPO_SERVICO_Click();
    void TXTCODPECA_KeyPress(int& KeyAscii);
    void TXTPN_CLIENTE_KeyPress(int& KeyAscii);
    void TXTPESQUISA_PROD_KeyPress(int& KeyAscii);
    void LBLMCSTCODIGO_Click();
    void LBLLIMPARPESQUISA_PROD_Click();
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void GRIDPRODUTO_Click();
    void BTAPAGADOR_Click();
    void BTCSTPRODUTO_Click();
    void BTFOTO_Click();

    // --- links
    void BTOUTRASSAIDAS_Click();
    void BtDevolver_Click();
    void BTREPAROPEDIDO_Click();
    void BTCSTESTOQUE_Click();

    // --- state labels
    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLTE, *LBLESTOQUE, *LBLCODPROD, *LBLC_PROD, *LBLCPE, *LBLcCSTE,
        *LBLCODPROCURA, *LBLcPARTN;
    // --- guidance panel
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Rotulo* LBLMDADOS;
    plataforma::ui::Abas* TABGERAL;
    // --- tab 0: the stock search and the part's detail
    plataforma::ui::Moldura *FRAPESQUISAR, *FRAESTOQUE, *FRAPROCURA, *FRACODIGOPECA, *FRAPNCLIENTE, *FRAGRID,
        *FRADADOS_PRODUTO;
    plataforma::ui::Combo *CMBCSTESTOQUE, *CmbProducao, *CMBORDEM, *CMBPROCURAR, *CMBPARTN;
    plataforma::ui::Opcao *OPTATUAL, *OPTGERAL, *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    plataforma::ui::CaixaTexto *TXTCODIGOESTOQUE, *TXTPNCLIENTE, *TXTPESQUISA;
    plataforma::ui::Rotulo *LBLMCODIGO, *LBLMNOME, *LBLLIMPARPESQUISA;
    plataforma::ui::Grade* GRIDESTOQUE;
    plataforma::ui::Rotulo *LBLCODIGO, *LBLDESCRPECA, *LBLuCOM, *LBLuTRIB, *LBLCLASSEFISCAL, *LBLORIG, *LBLPARTNUMBER,
        *LBLQTDESTOQSERV, *LBLQTDSTP, *LblEstoqueTOTAL, *LBLPEDIDOTOTAL, *LblSaldoTOTAL, *LBLMRESERVADO, *LBLMOEDA,
        *LBLCOTMOEDA;
    // --- tab 1: the authorised quantities and the service product
    plataforma::ui::Moldura *FRACONTROLE_PNQTDE, *FRAQTDEQMS, *FRAPRODUTO, *FRASELPRODUTO, *FRATIPODEESTOQUE,
        *FRAGRID_PRODUTO, *FRAAJUDAPNCODIGO, *FRAPRODUTO_SELECIONADO, *FRAFOTO;
    plataforma::ui::CaixaTexto *TXTQMS, *TXTCODPECA, *TXTPN_CLIENTE, *TXTPESQUISA_PROD;
    plataforma::ui::Grade *GRIDCTRLQMS, *GRIDPRODUTO;
    plataforma::ui::Opcao *OPTTIPO_SERVICO, *OPTBUSCA_CODIGO, *OPTBUSCA_PNCLIENTE, *OPTBUSCA_NOME, *OPTFIM_PROD,
        *OPTCOMECA_PROD, *OPTQQPARTE_PROD;
    plataforma::ui::Rotulo *LBLMNOME_PRODUTO, *LBLLIMPARPESQUISA_PROD, *LBLMCSTCODIGO, *LBLMCSTPNPRODUTO,
        *LBLAJUDAPRODUTO, *LBLCODIGO_PRODSERV, *LBLPRODUTO, *LBLPNCLIENTE, *LBLIDuCOM, *LBLIDuTRIB, *LBLORIG_PRODSERV,
        *LBLNCM;
    plataforma::ui::Figura *PCTPRODUTO, *PCTPRODUTOA, *PCTPRODUTOB;
    // --- tab 2 (never shown)
    plataforma::ui::Moldura* FRAPRODUTOS;
    // --- buttons
    plataforma::ui::Botao *BtSalvar, *BtExcluir, *BtAlterar, *BtSair, *BTURGENCIA, *BTREPAROPEDIDO, *BtDevolver,
        *BTOUTRASSAIDAS, *BTCSTESTOQUE, *BTPESQUISAR, *BTCANCELAR, *BTAJUDA, *BTNOVOQMS, *BTCANCELARQMS, *BTCSTPRODUTO,
        *BTFOTO, *BTAPAGADOR;

    static constexpr int ABA_PESQUISA = 0, ABA_CONTROLE = 1, ABA_PRODUTOS = 2;

private:
    bool em(const char* palavra) const { return LBLPROCESSO->text() == QLatin1String(palavra); }
    PainelPesquisaEstoque painel_;
    // The box of the search's "nothing found".
    void avisarNadaSelecionado();
    // The service product's search option chosen now.
    enum class OpcaoBusca { CODIGO, PN_CLIENTE, NOME };
    OpcaoBusca opcaoBusca() const;
    // The chosen service product forgotten: key, labels and the quantity typed.
    void esquecerProdutoServico();
    // The pairs and the service products the two lists show.
    std::vector<LinhaQes> pares_;
    std::vector<LinhaProdutoServico> produtos_;
};

}  // namespace service
