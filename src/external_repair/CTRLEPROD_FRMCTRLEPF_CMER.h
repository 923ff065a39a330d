#pragma once
// The maintenance screen of external repair ("CMER CTRLEPF", form 304): a process of the
// catalogue (filtered by the opening context), a search kind and a number find a dispatch, a
// service order or an external-repair record; the screen then alters the supplier's repair
// position with its values (9654), takes an item out of a dispatch or a remittance, reprints the
// protocol (9655) or the dispatch control sheet (9656), or reverses a dispatch (9657), the
// supplier's budget (9658), the repair position (9659) or the customer's decision (9660) with a
// logged justification. Opened modally by the main window's "SERVIÇO › CTRLEPF" entries.
//
// The class is divided over files: the controls and the frame (CTRLEPROD_FRMCTRLEPF_CMER.cpp),
// the search, the load, the checks, the saves, the reversals and the reprint (…_passos.cpp).

#include "TelaCtrlepf.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_CMER : public TelaCtrlepf {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_CMER();

    enum Aba {
        ABA_OS,
        ABA_CTRLEPF,
        ABA_ENVIO,
        ABA_REMESSA,
        ABA_FORNECEDOR,
        ABA_POSICAO_ORCA,
        ABA_RMA,
        ABA_PREVISAO,
        ABA_ESTORNAR,
        ABA_RESULTADO
    };
    enum AbaEnvio { ENV_ENVIO, ENV_MERCADORIA, ENV_OCF };

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // --- search and load
    void CMBOPCAO_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void CONSISTE() override;
    void ATUALIZAR_STATUS_MERIDANO();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_DADOS_CTRLEPF();
    void MOSTRAR_ENVIO();
    // the dispatch header of LBLNR_ENVIO into the dispatch labels, under the caller's trap
    void mostrarDespacho();
    void AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE();
    void CARREGAR_GRIDENVIO_DETALHE();

    // --- alteration, item removal, reversal, reprint
    void BtAlterar_Click();
    void BtSalvar_Click();
    void CMBPRAZO_Click();
    void TXTvORCA_KeyPress(int& KeyAscii);
    void TXTvORCA_LostFocus();
    void GRIDRELENVIO_Click();
    void BTEXLUIRITEM_Click();
    void BTANULAR_Click();
    void CMBJUSTIFICATIVA_Click();
    void BTESTORNAR_Click();
    void BTREIMPRIMIR_Click();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();

    // --- state labels
    plataforma::ui::Rotulo *LBLENTRFORM, *LBLMOSTRAR, *LBLCES, *LBLCTRLEESTORNO, *LBLNRCTRLESTORNO, *LBLREGESTORNO,
        *LBLTABELA, *LBLCAMPO, *LBLINFORMACAO, *LBLPRINTER, *LBLSPS_ENVIO;

    // --- process choice and search
    plataforma::ui::Moldura *FRACONTROLE, *FRASTATUS_MERIDANO;
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::CaixaTexto* TXTNUMERO;

    // --- tabs and frames (the record's pages are TelaCtrlepf's)
    plataforma::ui::Abas* TABENVIO;
    plataforma::ui::Moldura *FRAENVIAR_FORNECEDOR, *FRAFIN_OCF_SEL, *FRACTRELPF_REMESSA_RMX, *FRACTRELPF_REMESSA_NF,
        *FRACTRELPF_REMESSA_RMT, *FRACTRELPF_REMESSA_ERM, *FRARMA_AUTORIZAR, *FRAPOSICAORMA, *FRAPREVISAO,
        *FRARESULTADO;
    plataforma::ui::Rotulo *LBLNR_OCF, *LBLOCF;
    plataforma::ui::Grade* GRIDDADOS;
    // the dispatch item chosen in the grid, shown where the dispatch frame stands
    plataforma::ui::Rotulo* LBLITEM_ESCOLHIDO;

    // --- buttons
    plataforma::ui::Botao *BtAlterar, *BtSalvar, *BTREIMPRIMIR, *BTEXLUIRITEM, *BTANULAR, *BTCANCELAR, *BTSAIR,
        *BTAJUDA;

    // The dispatch item chosen in GRIDRELENVIO (0 until a row is chosen).
    struct ItemEnvio {
        long long NR_CTRLEPF = 0, NR_OS = 0, NR_CTRLE = 0;
        QString PN_CLIENTE, CODIGO, PRODUTO, CTRL_INTERNO, CTRLE;
    } itemEscolhido;

    // The order's records as the load read them (CARIMBO_CTRLEPF), which the alteration requires.
    std::optional<QString> carimboRegistro;
    // The record number searched ("NR CTRLEPF"), 0 for a search by order.
    long long registroBuscado = 0;

private:
    void criarControles();
    void criarAbaEnvio(QWidget* pagina);
    void ligarEventos();

    bool processoEh(std::initializer_list<plataforma::Processo> codigos) const;
    void mostrarEnvio();
    // The remittance's page with its four pages and their frames: the record's remittance, its
    // invoice, exit control and exit (an empty page otherwise).
    void mostrarRemessa();
    // A failed reversal check: the plain box, G_VER "VER" and the focus on the field.
    void recusarSimples(const QString& texto, QWidget* foco);
    // Empties what a load fills, so that nothing of an earlier search stays.
    void limparRegistro();
    long long numeroOs() const;
    long long numeroEnvio() const;
    // the remittance page names who at the packaging received the protocol
    bool embalagemPeloRecebimento() const override { return true; }
};

}  // namespace external_repair
