#pragma once
// The external-repair screen: a unit sent out for repair is found by its service order, internal
// control number or serial, its order and its external-repair record are shown (dispatch,
// remittance, supplier, budget, customer's decision), and the supplier's repair position, the
// supplier's budget, the customer's approval or refusal and the supplier's forecasts are recorded;
// each save gives the record and the order's position their next status. In the reversal family
// (pop-up menu "ESTORNO") the budget, the repair position or the customer's decision is undone.
// Opened modally by the supervisor desk's "CTRL EPF".
//
// The class is divided over files: the controls and the frame (CTRLEPROD_FRMCTRLEPF.cpp), the
// lookup and the display of the unit (…_dados.cpp), the entry fields, the check, the saves and
// the reversal (…_passos.cpp).

#include "TelaCtrlepf.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/regras.h"
#include "platform/ui.h"

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF : public TelaCtrlepf {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF();

    enum Aba {
        ABA_OS,
        ABA_CTRLEPF,
        ABA_ENVIO,
        ABA_REMESSA,
        ABA_FORNECEDOR,
        ABA_POSICAO_ORCA,
        ABA_RMA,
        ABA_PREVISAO,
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
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();

    // --- lookup and display
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void MOSTRAR_DADOS() override;
    void MOSTRAR_DADOS_CTRLEPF();
    void AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE();
    void CARREGAR_GRIDCTRLEPFENVIO_DETALHE();

    // --- check, status rule, writers
    void CONSISTE() override;
    void ATUALIZAR_STATUS_MERIDANO();
    void GRAVAR_OS_CTRLEPF();
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_OS_CTRLEPF_PREVTEC();

    // --- entry fields and the steps
    void RECALCULAR_VALORES_ORCAMENTO();
    void CMBPOSICAO_REPARO_Click();
    void CMBPRAZO_Click();
    void CMBPRAZOVAL_Click();
    void CMBSITUACAO_ORCA_Click();
    void CMBMEIO_INFO_Click();
    void TXTvORCA_LostFocus();
    void BTPOSICAOREP_Click();
    void BtOrcamento_Click();
    void BtConcluir_Click();
    void BTPOSRMA_Click();
    void BTPOSICAOFOR_Click();
    void BTAPROVAR_Click();
    void BtReprov_Click();
    void BtSalvar_Click();
    void BtPrevisao_Click();
    void BTREMESSA_Click();
    void BTRELATORIO_Click();
    void BTCONSULTAR_Click();
    void BtEnvio_Click();
    void BTDETALHE_CTRLEPF_Click();
    void BTMANUTENCAO_Click();
    void MNU_CTRLSAIDA_Click(const char* contexto, const char* codigo, const char* nome);

    // --- reversal
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();

    // --- state labels
    plataforma::ui::Rotulo *LBLMDADOS, *LBLcMinfo, *LBLPRZORCA, *LBLNR_PRTF, *LBLNR_OCF;

    // --- process choice and search
    plataforma::ui::Moldura* FRACONTROLE;
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::Rotulo* LBLMOSTRAOS;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Opcao *OPTOS, *OPTSERIE, *OPTCTRLI;

    // --- status strip (its labels are TelaCtrlepf's)
    plataforma::ui::Moldura* FRAMOSTRA;

    // --- tabs (the record's pages are TelaCtrlepf's)
    plataforma::ui::Abas* TABRMA;
    plataforma::ui::Moldura *FRARMA_AUTORIZAR, *FRAPREVISAO, *FRADADOS, *FRAOCF;

    // RMA authorisation (display only)
    plataforma::ui::Opcao *OPTSOLICITA, *OPTNAOSOLICITA;
    plataforma::ui::CaixaTexto* TXTAUTORIZARMA;
    // supplier forecast
    plataforma::ui::Combo* CMBMEIO_INFO;
    plataforma::ui::CaixaTexto* TXTFORINFORMOU_PREVISAO;
    plataforma::ui::CaixaTextoMultilinha* TXTOBS_PREVFOR;
    plataforma::ui::MascaraEdicao *MSKDT_PRTF, *MSKDT_INFO;
    plataforma::ui::Rotulo* LBLFCDTHR_PREVFOR;
    // --- buttons
    plataforma::ui::Botao *BTENVIO, *BTREMESSA, *BTCONSULTAR, *BTMANUTENCAO, *BTRELATORIO, *BTDETALHE_CTRLEPF,
        *BTDESPESA_CTRLEPF, *BtSalvar, *BTCANCELAR, *BtSair, *BTAJUDA, *BtConcluir, *BTPOSICAOREP, *BtOrcamento,
        *BTPOSICAOFOR, *BTPOSRMA, *BTAPROVAR, *BtReprov, *BtPrevisao, *BTCONFPREV, *BTREIMPRIMIR;

    plataforma::ui::ItemMenu* MNU_CTRLSAIDA;

    // the reason code of the reversal (the reason chosen last, 0 until one is)
    long long CES = 0;

private:
    void criarControles();
    void criarAbaEnvio(QWidget* pagina);
    void criarAbaRma(QWidget* pagina);
    void criarAbaPrevisao(QWidget* pagina);
    void criarAbaInformacao(QWidget* pagina);
    void ligarEventos();
    void ligarCampos();  // the entry fields' key, leave and change handlers

    bool tipoReparo() const;         // an outsourced repair or its warranty (not an RMA)
    bool processoDeEstorno() const;  // 9658, 9659 or 9660
    // the step of the supplier's position: its repair position, its budget, or its answer to an
    // RMA; each takes the positions of the record's account
    bool passoDaPosicao() const;
    void mostrarAbaFornecedor(int aba, QWidget* moldura, bool habilitada = true);
    void mostrarUnidade();  // tabs 0 and 1 (a repair) or 6 (an RMA)
    void mostrarAjudaDaUnidade();  // the process frame and its help line, a unit shown or a step of it
    // The customer's position on the budget prepared with the situation's text: its tab, today,
    // now and the user's stamp, the save offered instead of approve and refuse.
    void prepararPosicaoCliente(const QString& situacao);
    // Another screen shown modally (with the context, when one is given) in the handler's trap.
    void abrirTela(const char* codigo, const char* nome, const char* tela, const char* contexto);
    // The user, today and now as the entry's stamp shows them.
    QString carimbo(const plataforma::regras::Momento& momento) const;
    // The key kind chosen: its caption and colour, the number box shown and emptied or kept.
    void escolherChave(const char* legenda, long long cor, bool esvaziar, bool focar);
    // A date box left: nothing while empty; a refused date shows the check's message, and with
    // `segunda` "POR FAVOR INFORME A DATA CORRETA" too, and the box is emptied.
    void sairDaData(plataforma::ui::MascaraEdicao* campo, bool segunda, bool lancamento = false);
    void sairDaHora(plataforma::ui::MascaraEdicao* campo);
    long long numeroOs() const;
    // Runs a reversal's or a save's writers as a guarded step of the loaded order.
    bool gravarPasso(const std::function<void()>& escritores);
};

}  // namespace external_repair
