#pragma once
// The filters both report screens of the pending lists offer (the receiving department's pending
// reports and the report centre): department and sector, cost account and service, the customer
// purchase order, the situations, the unit numbers, the NF-e number of another party, the own
// fiscal document and the equipment cascade. The controls are the screens' (each lays them out
// on its own pages, under the same names); the handlers are written once here and report their
// failures under the trap codes each screen gives (`Armadilhas`). The filters a screen alone has,
// or handles its own way, stay in the screen. The pieces of layout both screens draw alike (the
// unit-number boxes, the other party's NF-e, the purchase order and the report options of the
// first page, each screen's few differences given as a `DesenhoPesquisa`, the result page, the
// grouping page) and the equipment cascade's wiring are here too.

#include "TelaPendencias.h"

#include "registers/comum/CascataProduto.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <array>
#include <optional>

namespace receiving {

class TelaFiltrosPendencias : public TelaPendencias {
    Q_OBJECT
public:
    using TelaPendencias::TelaPendencias;

    // The search offered again (and a result shown withdrawn, where the screen shows one).
    virtual void ATUALIZAR_PESQUISA() = 0;

    // A trap's code and procedure name, as the screen reports a failure of the handler.
    struct Armadilha {
        const char* codigo;
        const char* nome;
    };
    // The trap codes that differ between the screens; the handlers both screens report under the
    // same code name it here.
    struct Armadilhas {
        Armadilha depto, limparDepto, setor, limparSetor, ccsp, sitItem, limparSitOs;
        Armadilha nfeTecla, nfeSaida, dataNfeTecla, dataNfe, limparNfe, docTecla, dataDoc, docModelo, docSaida,
            docEntrada, limparDoc;
        // the order, the internal control, the part's series and the customer's serial
        std::array<Armadilha, 4> unidade, limparUnidade;
        // the sector list takes no typing
        Armadilha setorTecla;
    };
    // How a screen's filters behave where the two screens differ.
    struct Modo {
        // every change of a filter, clears and the cascade included, offers the search again
        bool reoferecerSempre = false;
        // a grouping box shown again comes back unticked
        bool desmarcarAoMostrar = false;
        // a unit number typed with thousands separators is written back without them
        bool numeroSemPontos = false;
    };

    // the filters' controls (the screen creates them)
    plataforma::ui::Combo *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBNOME_CCSP, *CMBSERVICO, *CMBTIPO_OCC, *CMBSTATUS,
        *CMBSIT_ITEM, *CMBST_DEV, *CMBDM, *CMBSITUACAO_OS, *CMBSITUACAO_PRODUTO, *CMBMODELOFISCAL, *CMBFABRICANTE,
        *CMBMARCA, *CMBEQUIPAMENTO, *CMBCLASSE, *CMBMODELO;
    plataforma::ui::Rotulo *LBLMDEPTO, *LBLMSETOR, *LBLcDepto, *LBLcSetor, *LBLMCCSP, *LBLCCSP, *LBLMSERVICO, *LBLCS,
        *LBLMTIPO_OCC, *LBLIDtOCC, *LBLMPESQUISA_OCC, *LBLNR_OCC, *LBLDT_VAL, *LBLmItemOCC, *LBLMDOCTERCEIRO, *LBLMSPS,
        *LBLSPS, *LBLStDEV, *LBLS_PROD, *LBLSIT_OS, *LBLOS, *LBLCTRLI, *LBLSERIE, *LBLSERIAL, *LBLMDF, *LBLIDmDF,
        *LBLTpNf, *LBLIDF_EM, *LBLcMAR, *LBLcMODE;
    plataforma::ui::CaixaTexto *TXTNR_NFE, *TXTOCC, *TXTItemOCC, *TXTNR_OS, *TXTCTRL_INTERNO, *TXTSERIE_PECA,
        *TXTSERIAL_CLIENTE, *TXTDOCFISCAL;
    plataforma::ui::MascaraEdicao *MSKDT_NFE, *MSKDTDOCFISCAL;
    plataforma::ui::Opcao *OPTOCC, *OPTNR_OCC, *OPTNF_SAIDA, *OPTNF_ENTRADA;
    // the first page's frames of the other party's NF-e, the purchase order and the report options
    plataforma::ui::Moldura *FRANOTAENTRADA, *FRAOCC, *FRARELATORIO;
    plataforma::ui::Rotulo *LBLMRELATORIO, *LBLGRIDSEL, *LBLMORDENAR;
    plataforma::ui::Opcao *OPTANALITICO, *OPTSINTETICO;
    // the equipment cascade's captions and codes
    plataforma::ui::Rotulo *LBLMMARCA, *LBLMEQP, *LBLMCLASSE, *LBLMMODELO, *LBLcFABR, *LBLIDF, *LBLEQP, *LBLCLPROD;
    // the buttons under the pages
    plataforma::ui::Botao *BTPESQUISAR, *BTIMPRIMIR, *BTEXCEL, *BTCANCELAR, *BTAJUDA, *BtSair;
    // the result page
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG;
    // the grouping page of the summed report
    plataforma::ui::Moldura* FRAAGRUPAMENTO;
    plataforma::ui::Marcador *CHKAGRP_DATA, *CHKAGRP_RAZAO, *CHKAGRP_PRODUTO, *CHKAGRP_PRODUTO_EQP,
        *CHKAGRP_NOTAENTRADA, *CHKAGRP_SETOR, *CHKAGRP_SITITEM, *CHKAGRP_CCSP, *CHKAGRP_NFFAT, *CHKAGRP_NFS,
        *CHKAGRP_OCC, *CHKAGRP_STATUS;

    // the shared handlers
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void LBLMDEPTO_Click();
    void LBLMSETOR_Click();
    void CMBNOME_CCSP_Click();
    void LBLMCCSP_Click();
    void CMBSERVICO_Click();
    void LBLMSERVICO_Click();
    void LBLMSPS_Click();
    void CMBTIPO_OCC_Click();
    void LBLMTIPO_OCC_Click();
    void OPTOCC_Click();
    void OPTNR_OCC_Click();
    void TXTOCC_KeyPress(int& KeyAscii);
    void TXTItemOCC_KeyPress(int& KeyAscii);
    void TXTItemOCC_LostFocus();
    void LBLMPESQUISA_OCC_Click();
    void LBLmItemOCC_Click();
    void CMBSIT_ITEM_Click();
    void LBLMSITITEM_Click();
    void CMBST_DEV_Click();
    void CMBDM_Click();
    void CMBSITUACAO_OS_Click();
    void CMBSITUACAO_PRODUTO_Click();
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTNR_NFE_LostFocus();
    void MSKDT_NFE_KeyPress(int& KeyAscii);
    void LBLMDOCTERCEIRO_Click();
    void TXTDOCFISCAL_KeyPress(int& KeyAscii);
    void CMBMODELOFISCAL_Click();
    void LBLMDOCUMENTO_Click();
    void OPTNF_SAIDA_Click();
    void OPTNF_ENTRADA_Click();
    void TXTNR_OS_LostFocus();
    void TXTCTRL_INTERNO_LostFocus();
    void TXTSERIE_PECA_LostFocus();
    void TXTSERIAL_CLIENTE_LostFocus();
    Q_INVOKABLE void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();

protected:
    // The screen's trap codes and behaviour, given before the handlers are wired.
    Armadilhas armadilhas{};
    Modo modo;
    // The equipment cascade of the product page.
    virtual registers::CascataProduto& cascataFiltros() = 0;
    // The party filter as the NF-e of another party reads it: the kind's text, the party type's
    // code and the chosen party's code (empty: none chosen).
    struct ParteDoFiltro {
        QString tipo, IDtRS, CRS;
    };
    virtual ParteDoFiltro parteDoFiltro() const = 0;

    // The shared handlers wired to the controls (after the controls are created).
    void ligarFiltrosComuns();

    // The four unit-number boxes (order, internal control, customer serial, part series) in a row
    // on `pagina`.
    void criarNumerosUnidade(QWidget* pagina);
    // The department and sector lists and their captions in the "Depto/Setor" frame.
    void criarDeptoSetor(QWidget* moldura);
    // Where the screens draw the first page's filter frames differently (twips).
    struct DesenhoPesquisa {
        int topoLegendaNfe, topoCaixasNfe;        // the other party's NF-e: its caption's and its boxes' rows
        const char *legendaOcc, *legendaItemOcc;  // the purchase order: its number's and its item's captions
        int larguraValidade, xItemOcc, larguraItemOcc;
        int larguraLegendaRelatorio, larguraGridSel, larguraOrdenar;  // the report options
    };
    // The other party's NF-e number and date in FRANOTAENTRADA (created by the screen).
    void criarNotaTerceiro(const DesenhoPesquisa& desenho);
    // The purchase order's type list, number, item, validity and entry mode in FRAOCC.
    void criarOrdemCompra(const DesenhoPesquisa& desenho);
    // The analytic and summed options in FRARELATORIO, and after them (a screen may put a control
    // of its own in between) the report, grid and order lists with their captions.
    void criarOpcoesRelatorio();
    void criarListasRelatorio(const DesenhoPesquisa& desenho);
    // The equipment cascade handed its controls (after they are created).
    void ligarCascata();
    // The result page: its frame, the grid and the two count lines under it.
    void criarResultado(QWidget* pagina);
    // The buttons under the pages, from the right: leave, cancel, help, export, print, search.
    void criarBotoes();
    // The grouping page: its frame, one box per grouping in two columns in the report's order
    // (`protocolo`, when given, after the incoming note), the equipment box captioned `equipamento`,
    // and the help text at `ajudaTopo`, `ajudaAltura` high. A box changed offers the search again
    // (ATUALIZAR_PESQUISA), as every filter the summed report reads does.
    void criarAgrupamentos(QWidget* pagina, plataforma::ui::Marcador** protocolo, const char* equipamento,
                           int ajudaTopo, int ajudaAltura);

    // A grouping box hidden (and unticked) while its filter is set, or shown again.
    void ocultarAgrupamento(plataforma::ui::Marcador* caixa, bool ocultar) const;
    // A list's chosen text turned into its code (through the table's key column).
    void codigoDaLista(plataforma::ui::Combo* lista, const char* tabela, const char* coluna, const char* codigo,
                       plataforma::ui::Rotulo* rotulo);
    // A typed full date left: a valid one offers the search again, a bad one (its message shown
    // by the check) goes back to "__/__/____" and keeps the focus.
    void dataDigitada(plataforma::ui::MascaraEdicao* caixa);
    // A typed unit number looked up by the service-order gate of the screen's process: its order
    // into `rotulo`; a number beyond the stored range is cleared (the gate's message). "." only
    // separates thousands of the numeric ones (the order and the internal control).
    void procurarUnidade(plataforma::ui::CaixaTexto* caixa, const char* tipo, plataforma::ui::Rotulo* rotulo,
                         bool numerica);
    // The search offered again when the screen offers it after every change.
    void reoferecer();

    static bool digito(int k) { return k >= '0' && k <= '9'; }
    // Digits and Backspace pass, Enter offers the search.
    void teclaNumero(int& KeyAscii);
};

}  // namespace receiving
