#pragma once
// The service-order maintenance (form 395, "CMER SERVIÇO"): the technical supervisor or the
// service manager picks a process of the context the screen was opened with (reversal,
// maintenance, reprint), types a service-order number and sees the order with its stage strip
// and external-repair record; a reversal process offers the reversal page, where a reason, a
// justification and the acknowledgement box lead to the reversal of the step: the next codes of
// the order, the reversal log row and the writer of the process, all in one unit of work.

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <array>

namespace service {

class KORVANTE_FRMCMER_SERVICO : public processo::TelaProcesso {
    Q_OBJECT
public:
    KORVANTE_FRMCMER_SERVICO();

    // the pages of TABGERAL
    static constexpr int ABA_OS = 0, ABA_CTRLEPF = 1, ABA_LOTE = 2, ABA_ESTORNAR = 3;

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTOS_Click();
    void BTREIMPRIMIR_Click();
    void BtSalvar_Click();
    void BTAJUDA_Click();
    void GRIDDADOS_Click();

    // the grid and the strip
    void AJUSTAR_GRIDFLUXOTRABALHO();
    void CARREGAR_GRIDFLUXOTRABALHO();
    void MOSTRAR_STATUS();

    // the loaders
    void MOSTRAR_OS_ARQUIVO_POSICAO();
    // The order chosen is shown from its position row; a missing row is told and stops the start.
    void MOSTRAR_DADOS() override { MOSTRAR_OS_ARQUIVO_POSICAO(); }
    bool registroRecusado() const override;
    void MOSTRAR_DADOS_CTRLEPF();

    // the check and the reversal
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();
    void BTESTORNAR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& KeyAscii);
    void GRAVAR_REG_ESTORNO();

    // why the next-status rule refused the reversal being saved (empty: it gave its codes)
    QString recusaEstorno;

    // "P" keys typed into the number since the counter was last reset
    int QTDE_P = 0;

    using Rotulo = plataforma::ui::Rotulo;

    // state
    Rotulo *LBLCMER, *LBLMOSTRA, *LBLOS, *LBLSPS, *LBLNR_CTRLEPF, *LBLIDtCTRLEPF, *LBLTIPODEESTORNO, *LBLCES, *LBLCCSP,
        *LBLCS, *LBLsREP, *LBLSITOS, *LBLSPROD, *LBLSPS_NEW, *LBLSIT_ITEM_NEW, *LBLCTRLEESTORNO, *LBLNRCTRLESTORNO,
        *LBLREGESTORNO, *LBLCOBRA;
    // the order (page "OS")
    Rotulo *LBLRMR, *LBLNFENTRADA, *LBLDTNFENTRADA, *LBLCODIGO, *LBLPARTN, *LBLNOMEPRODUTO, *LBLSETOR, *LBLCTRLINTERNO,
        *LBLSERIE, *LBLNOMECCSP, *LBLCONTASERVICO, *LBLDM, *LBLSITITEM, *LBLCLIENTE, *LBLDATAENTRADA, *LBLHORAENTRADA,
        *LBLFUNCIONARIO_RCBTO, *LBLSTATUS_PRODUTO, *LBLSTATUSOS, *LBLNRFENTRADA, *LBLTIPO_CTRLEPF, *LBLDIAS,
        *LBLPARTNUMBER, *LBLSERIAL_CLIENTE, *LBLMOSTRARPNCORRETO, *LBLPNCORRETO;
    // the strip
    std::array<Rotulo*, 18> LBLMS{};
    Rotulo *LBLSTATUSMERIDANO, *LBLSTATUSPARADO;
    // the reversal page
    Rotulo* LBLMSGESTORNO;

    plataforma::ui::Moldura *FRACONTROLE, *FRAORDEMSERVICO, *FRAPRODUTOS, *FRAESTORNAR, *FRAMOSTRA;
    plataforma::ui::Combo* CMBJUSTIFICATIVA;
    plataforma::ui::CaixaTexto *TXTNUMERO, *TXTJUSTIFICATIVA;
    plataforma::ui::Marcador* CHKESTORNO;
    plataforma::ui::Abas *TABGERAL, *TABCTRLEPF, *TABREMESSA;
    plataforma::ui::Grade *GRIDDADOS, *GRIDPRODUTOS;
    plataforma::ui::Botao *BTOS, *BTCANCELAR, *BTSAIR, *BTESTORNAR, *BTREIMPRIMIR, *BtSalvar, *BTAJUDA;

private:
    void criarControles();
    void criarPaginaOs();
    void criarPaginaCtrlepf();
    void criarFaixa();
    void criarPaginaEstornar();
    // A caption and its field, one under the other, in a frame; answers the field.
    Rotulo* campo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo, int largura);
    // The fields the external-repair loader writes, in its order.
    std::vector<Rotulo*> camposCtrlepf_;
    // Every field of the order a load writes (LBLOS aside).
    std::vector<Rotulo*> camposOs_;
    static bool eh(const QLabel* r, const char* texto);
    long long processo() const;
    long long numeroOs() const;
};

}  // namespace service
