#pragma once
// The dispatch screen: external-repair records that wait for dispatch are listed, the user marks
// the units that travel together, chooses the supplier and the transport, and saves them as one
// dispatch (with the supplier's purchase order for a contract supplier). Opened modally by the
// external-repair screen's "Enviar" (procedure 30102); its pop-up menu switches it to the
// maintenance of dispatches (procedure 30195), where a dispatch found by a service order of it
// can be reversed.
//
// The class is divided over files: the controls and the frame (CTRLEPROD_FRMCTRLEPF_ENVIO.cpp),
// the search, the marking and the grids (…_selecao.cpp), the supplier, the transport, the check,
// the save, the unit lookup and the reversal (…_envio.cpp).
//
// What the steps decide by is the screen's state (`estado_`, estado_envio.h): the handlers fill
// it, the rules take it whole with the action word, and mostrarEstado() writes the state labels
// from it; the labels are its display and are not read back. The labels a dialog writes for the
// screen (the transport panel's, the product and party choices) are taken into it where they
// reach it.

#include "estado_envio.h"
#include "ocf_ctrlepf.h"
#include "codigos.h"

#include "TelaProcessoCtrlepf.h"

#include "dialogs/painel_transporte.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_ENVIO : public TelaProcessoCtrlepf {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_ENVIO();

    enum Aba {
        ABA_PESQUISAR,
        ABA_ITENS,
        ABA_ENVIO,
        ABA_CTRLEPF,
        ABA_OCF,
        ABA_PRODUTOS,
        ABA_OS,
        ABA_TRANSPORTE,
        ABA_INFORMACAO
    };

    // --- frame
    void Form_Load() override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();

    // --- search, marking, grids
    void CMBTIPO_CTRLEPF_Click();
    void AJUSTAR_GRIDCTRLEPF_ENVIAR();
    void CARREGAR_GRIDCTRLEPF_ENVIAR();
    void GRIDDADOS_Click();
    void BTMARCAR_Click();
    void CARREGAR_GRIDRELDADOS();
    void CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE();
    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_NOME_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void TXTCODPECA_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void EXIBIR_TELA_PRODUTO();
    void BTCSTPRODUTO_Click();
    void BTAPAGADOR_Click();
    void LBLMCSTCODIGO_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void ATUALIZAR_PESQUISA();
    void BTPESQUISAR_Click();
    void CMBTIPORAZAO_Click();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void CMBSIT_ITEM_Click();

    // --- supplier, transport, check, save
    Q_INVOKABLE void CMBFORNECEDOR_Click();
    // What the branch picker confirmed on the supplier side: a branch becomes the supplier.
    Q_INVOKABLE void RECEBER_FILIAL_FORNECEDOR();
    void CMBMODALIDADE_FRETE_Click();
    void CMBNOME_FRETE_Click();
    void CMBTIPO_CTRLS_Click();
    void CMBTIPO_COLETA_Click();
    void CMBTIPO_EMB_Click();
    // the transport panel's controls, for the steps it shares with the shipment screen
    dialogs::PainelTransporte painelTransporte();
    void MOSTRAR_OBJETOS_TRANSPORTE();
    void AJUSTAR_GRIDESPECIEVOL();
    void BTTRANSPORTE_Click();
    void CONSISTE() override;
    void ATUALIZAR_STATUS_MERIDANO();
    void BTENVIAR_Click();
    void BtSalvar_Click();
    void BTRMA_Click();
    void BTTERCZ_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();

    // --- unit lookup and reversal
    void TXTNUMERO_KeyPress(int& KeyAscii);
    Q_INVOKABLE void MOSTRAR_DADOS() override;
    void MOSTRAR_DADOS_CTRLEPF();
    void CMBJUSTIFICATIVA_Click();
    void CHKESTORNO_Click();
    void BTESTORNAR_Click();
    void BTREIMPRIMIR_Click();

    // the reason code of the reversal (the reason chosen last, 0 until one is)
    long long CES = 0;

    // --- state labels
    plataforma::ui::Rotulo *LBLMDADOS, *LBLIDtCTRLEPF, *LBLcCSF, *LBLSIT_ECTRLEPF, *LBLOS, *LBLCODPROD;
    // supplier and its branch
    plataforma::ui::Rotulo *LBLcFor, *LBLcMZForn, *LBLIDtRSForn, *LBLIDcRSForn, *LBLMATRIZ, *LBLcForFilial,
        *LBLTIPOCST_FORN, *LBLFORNECEDOR_FILIAL, *LBLTIPO_RS, *LBLNR_ENVIO, *LBLFCDTHR_CTRLEPF_ENVIO;
    // customer filter
    plataforma::ui::Rotulo *LBLCRS, *LBLIDtRS, *LBLIDcRS, *LBLCMZ, *LBLTIPOCST_RS, *LBLRAZAOSOCIAL, *LBLTIPORS;
    // product filter
    plataforma::ui::Rotulo *LBLCODIGO, *LBLPNCLIENTE, *LBLPRODUTO, *LBLMCSTCODIGO, *LBLMCSTPNPRODUTO, *LBLMORDENAR;
    // transport
    plataforma::ui::Rotulo *LBLMODFRETE, *LBLcFRETE, *LBLMFRETE, *LBLIDtCTRLS, *LBLTTCM, *LBLIDtEMB, *LBLcTP,
        *LBLTRANSPORTADORA, *LBLIDtransp, *LBLITEMS, *LBLQTD_IPRNF, *LBLITENSELECIONADOS;
    // record and purchase order
    plataforma::ui::Rotulo *LBLNR_CTRLEPF, *LBLTIPO_CTRLEPF, *LBLFCDTHR_CTRLEPF, *LBLCONTA_SERFOR, *LBLSPS_TERZ,
        *LBLSTATUS_TERZ, *LBLvSERV, *LBLvDESCONTO, *LBLvTerz, *LBLvFrete, *LBLvOUTROS, *LBLvDesc, *LBLvOCF, *LBLcMO,
        *LBLCFMO, *LBLNR_CTRATO, *LBLNR_OCF, *LBLOCF;
    // the unit's service order
    plataforma::ui::Rotulo *LBLRMR, *LBLNOMEPRODUTO, *LBLPN_CLIENTE, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE,
        *LBLSITITEM, *LBLCLIENTE, *LBLSPS, *LBLSTATUSMERIDANO, *LBLDIAS, *LBLMOSTRARPNCORRETO, *LBLPNCORRETO;

    // --- process choice
    plataforma::ui::Moldura *FRACONTROLE, *FRAMOSTRA;
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::Rotulo* LBLMSELECAO;
    plataforma::ui::CaixaTexto* TXTNUMERO;

    // --- tabs and frames
    plataforma::ui::Moldura *FRAPESQUISAR, *FRATIPOTERZ, *FRAPRODUTO, *FRATIPODEESTOQUE, *FRAPRODUTO_SELECIONADO,
        *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRAITENSEL, *FRAENVIO, *FRACTRELPF_TERZ, *FRAOCF, *FRAPRODUTOS,
        *FRAORDEMSERVICO, *FRATRANSPORTE, *FRATRANSPORTADORA, *FRACOLETA, *FRADADOS;
    plataforma::ui::Combo *CMBSIT_ITEM, *CMBORDENAR, *CMBTIPO_CTRLEPF, *CMBTIPORAZAO, *CMBRAZAOSOCIAL, *CMBFORNECEDOR,
        *CMBMODALIDADE_FRETE, *CMBNOME_FRETE, *CMBTIPO_CTRLS, *CMBTIPO_COLETA, *CMBTIPO_EMB;
    plataforma::ui::CaixaTexto *TXTNR_OS, *TXTCTRL_INTERNO, *TXTSERIE_PECA, *TXTSERIAL_CLIENTE, *TXTCODPECA,
        *TXTPNCLIENTE, *TXTQTD_VOL;
    plataforma::ui::CaixaTextoMultilinha* TXTOBS_EM;
    plataforma::ui::Opcao *OPTTIPO_COMERCIO, *OPTTIPO_SERVICO, *OPTBUSCA_CODIGO, *OPTBUSCA_NOME, *OPTBUSCA_PNCLIENTE;
    plataforma::ui::Marcador* CHKIMPRCTRLEXTERNO;
    plataforma::ui::Grade *GRIDDADOS, *GRIDRELDADOS, *GRIDESPECIEVOL;

    // --- buttons
    plataforma::ui::Botao *BTENVIAR, *BtSalvar, *BTCANCELAR, *BtConcluir, *BtSair, *BTAJUDA, *BTPESQUISAR, *BTRMA,
        *BTTERCZ, *BTREIMPRIMIR, *BTESTORNAR, *BTMARCAR, *BTCSTPRODUTO, *BTAPAGADOR, *BTTRANSPORTE;
    plataforma::ui::ItemMenu* MNU_CTRLSAIDA;

private:
    int contadorEnvio_ = 0;  // units of the to-send grid
    // Back to the party choice (the shown name's and the type caption's click).
    void voltarEscolhaParte();
    EstadoEnvio estado_;

    // The state labels written from the state: the unit, the account, the service, the statuses,
    // the supplier's keys, the dispatch and record, the detail's counts and the purchase order.
    void mostrarEstado();
    // What the transport panel and the freight dialog hold for the dispatch, and what the user
    // chose and typed on the dispatch and transport pages, into the state; the units marked too.
    void tomarEscolhas();
    // The check of a save in the action word `palavra`: false (G_VER "VER", the user told) when it
    // refused.
    bool consistirEnvio(const QString& palavra);

    void criarControles();
    void criarPaginas();
    void ligarEventos();

    bool manutencao() const { return plataforma::Procedimento::lido(LBLPRC->text()) == PRC_MANUTENCAO_ENVIO; }
    // the units the to-send grid lists (a row each) and the units its detail grid shows
    std::vector<UnidadeAEnviar> unidadesAEnviar_;
    std::vector<UnidadeDetalheEnvio> detalhe_;
    // a unit's mark is its row's first cell, as the user set it
    int marcadas() const;
    std::vector<UnidadeAEnviar> unidadesMarcadas() const;
    void reprovar(QWidget* foco = nullptr);
    // The purchase-order side: the order's preparation (a save first clears what an earlier one
    // left), its writers inside the save's unit of work, its sheet after the commit.
    void prepararOrdemCompra(bool salvando);
    void gravarOrdemCompra();
    void imprimirOrdemCompra();
};

}  // namespace external_repair
