#pragma once
// The technical supervisor's budget: the supervisor finds a service order whose technical budget
// is ready (260; an order at 203 can be looked at), sees the order, the technician's budget and
// the budget's parts, enters the labour, the discount, the delivery term and the payment terms,
// and concludes the budget: its values and terms are stored, the budget's position takes the
// supervisor's stamp and the order its next status (374 for the service accounts the rule
// names). Opened modally by the supervisor desk's "Orçamento"; it always starts empty.
//
// The class is divided over files: the controls, the frame and the search
// (KORVANTE_FRMORCA_SUPERVISORTEC.cpp), the values, the terms and the check (…_valores.cpp), and
// the load of an order and the conclusion with its writers (…_dados.cpp).

#include "orcamento_supervisor.h"
#include "TelaOrcamento.h"
#include "service/parts/grades_pecas.h"

#include "platform/ui.h"

namespace service {

class KORVANTE_FRMORCA_SUPERVISORTEC : public TelaOrcamento {
    Q_OBJECT
public:
    KORVANTE_FRMORCA_SUPERVISORTEC();

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void BtSalvar_Click();
    void BTCANCELAR_Click() override;
    void BtSair_Click();
    void BTAJUDA_Click();

    // --- search and the part view
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void GRIDPEDIDO_Click();
    void BTANULAR_Click();

    // --- values, terms and the check
    void CONSISTE() override;
    void CALCULAR_ORCAMENTO();
    // The labour and discount boxes each empty or an amount the budget's columns hold (no sign,
    // nothing beyond DECIMAL(19,4)), with the service and total they make within the column; the
    // first box that is not (the labour for a service or total beyond) gets the value message,
    // G_VER "VER" and the focus, and the answer is false (nothing is computed from it).
    bool valoresNumericos();
    void TXTVLMAOOBRA_KeyPress(int& KeyAscii);
    void TXTVLMAOOBRA_LostFocus();
    void TXTDESCONTO_KeyPress(int& KeyAscii);
    void TXTDESCONTO_LostFocus();
    void TXTDESCRSERVTECNICO_Change();
    void CMBPRAZO_Click();
    void CMBTIPO_OPFI_Click();
    void CMBFORMA_OPFI_Click();
    void CMBOPERACAO_FINANCEIRA_Click();
    void CMBPARCELA_Click();
    void CMBPRAZO_OPFI_Click();
    void MSKDT_VCTO_LostFocus();

    // --- the load, its strip and grids
    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();

    // --- the conclusion
    void ATUALIZAR_STATUSMERIDANO();
    void GRAVAR_OS_ORCA();
    void GRAVAR_OS_ORCA_POSICAO();
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_FLUXO_TRABALHO();

    // --- the screen's own hidden labels
    plataforma::ui::Rotulo* LBLCODTEC;
    plataforma::ui::Rotulo* LBLvSERV;
    plataforma::ui::Rotulo* LBLvDesc;
    plataforma::ui::Rotulo* LBLvFat;
    plataforma::ui::Rotulo* LBLTOpfi;
    plataforma::ui::Rotulo* LBLfOpfi;
    plataforma::ui::Rotulo* LBLOpfi;
    plataforma::ui::Rotulo* LBLpOPFI;
    plataforma::ui::Rotulo* LBLTPAR;

    // page 1: the budget's parts, totals and payment
    plataforma::ui::Moldura* FRAORCA;
    plataforma::ui::CaixaTexto* TXTDESCRSERVICO;
    plataforma::ui::Grade* GRIDPEDIDO;
    plataforma::ui::Moldura* FRAITENSELPE;
    plataforma::ui::Rotulo* LBLCODIGOPE;
    plataforma::ui::Rotulo* LBLDESCRICAOPE;
    plataforma::ui::CaixaTexto* TXTQTDPE;
    plataforma::ui::CaixaTexto* TXTVALORPE;
    plataforma::ui::Moldura* FRATOTALPEDIDO;
    plataforma::ui::Rotulo* LBLVLPECA;
    plataforma::ui::Rotulo* LBLVLTOTAL;
    plataforma::ui::Rotulo* LBLVLOCSURCHARGE;
    plataforma::ui::Moldura* FRAOPFI_OPERACAO;
    plataforma::ui::Combo* CMBTIPO_OPFI;
    plataforma::ui::Combo* CMBFORMA_OPFI;
    plataforma::ui::Combo* CMBOPERACAO_FINANCEIRA;
    plataforma::ui::Moldura* FRAOPFI_PARCELA;
    plataforma::ui::Combo* CMBPARCELA;
    plataforma::ui::Combo* CMBPRAZO_OPFI;
    plataforma::ui::Moldura* FRAOPFI_VENCTO;
    plataforma::ui::MascaraEdicao* MSKDT_VCTO;
    plataforma::ui::Moldura* FRAOC;
    plataforma::ui::Rotulo* LBLVLOC;
    // page 3: the supervisor's entries
    plataforma::ui::Moldura* FRASUPERVISOR;
    plataforma::ui::CaixaTexto* TXTVLMAOOBRA;
    plataforma::ui::Rotulo* LBLVLMAOOBRA;
    plataforma::ui::Rotulo* LBLVLTERCERIZACAO;
    plataforma::ui::Rotulo* LBLVLTOTSERVICO;
    plataforma::ui::CaixaTexto* TXTDESCONTO;
    plataforma::ui::Rotulo* LBLvDESCONTO;
    plataforma::ui::Combo* CMBPRAZO;
    plataforma::ui::Rotulo* LBLPrzE;
    plataforma::ui::MascaraEdicao* MSKDTPRAZO;
    // page 4: the technician's budget (read only)
    plataforma::ui::Moldura* FRATECNICO;
    plataforma::ui::CaixaTexto* TXTDEFEITO;
    plataforma::ui::CaixaTexto* TXTDETTECNICO;
    plataforma::ui::CaixaTexto* TXTDESCRSERVTECNICO;
    plataforma::ui::MascaraEdicao* MSKHRT;
    plataforma::ui::Rotulo* LBLPOSICAO_ORCA;
    plataforma::ui::Rotulo* LBLTECNICO;
    // page 5: the external repair
    plataforma::ui::Moldura* FRACTRLEPF;
    plataforma::ui::Rotulo* LBLCTRLEPF;
    plataforma::ui::Rotulo* LBLNR_CTRLEPF;

    // --- buttons
    plataforma::ui::Botao* BtSair;
    plataforma::ui::Botao* BTANULAR;
    plataforma::ui::Botao* BTPECA;

    // The tab pages of TABGERAL.
    static constexpr int ABA_ORDEM = 0, ABA_ORCAMENTO = 1, ABA_FORA_TABELA = 2, ABA_SUPERVISOR = 3, ABA_TECNICO = 4,
                         ABA_CTRLEPF = 5;

private:
    void criarControles();
    void criarAbaOrcamento(QWidget* pagina);
    void criarAbaSupervisor(QWidget* pagina);
    void criarAbaTecnico(QWidget* pagina);
    void criarAbaCtrlepf(QWidget* pagina);
    // "Salvar" and "Cancelar" are offered for an order whose technical budget is ready (260).
    bool salvarOferecido() const;
    void mostrarSalvar();
    // The due date of today + days, in the masked box.
    void vencimentoEm(long long dias);

    // The values of the last calculation (what a conclusion stores).
    ValoresOrcamento calculo_;
    QString carimboOrcamento_;  // the budget as MOSTRAR_DADOS read it: the conclusion guards on it
    // The budget's part lines as the parts grid shows them.
    std::vector<LinhaOrcaPeca> pecas_;
};

}  // namespace service
