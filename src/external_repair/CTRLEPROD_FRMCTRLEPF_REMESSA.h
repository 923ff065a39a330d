#pragma once
// The remittance screen: the dispatches of external-repair units that wait for a remittance are
// listed by supplier and type, the user marks those that travel together (one type, the same
// transport data, one packing kind), sees the remittance note's defaults and its staged items,
// and concludes or aborts the remittance. Opened modally by the external-repair screen's
// "Remessa CTRLEPF" (procedure 30103); its pop-up menu switches it to the maintenance of
// concluded remittances (procedure 30196).
//
// The class is divided over files: the controls and the frame (CTRLEPROD_FRMCTRLEPF_REMESSA.cpp),
// the choice of the party and the dispatches and the grids (…_selecao.cpp), the defaults, the
// staging, the checks and the buttons that close the work (…_dados.cpp).

#include "TelaProcessoCtrlepf.h"
#include "codigos.h"

#include "manutencao_remessa.h"
#include "prenota_remessa.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <vector>

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_REMESSA : public TelaProcessoCtrlepf {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_REMESSA();

    enum Aba {
        ABA_RESULTADO,
        ABA_PRENOTA,
        ABA_EMITDEST,
        ABA_PRODUTOS,
        ABA_FISCAL,
        ABA_FINANCEIRO,
        ABA_REMESSA,
        ABA_TRANSPORTE,
        ABA_DADOSAD,
        ABA_PESQUISA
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

    // --- party and dispatch choice, grids
    void CMBTIPORAZAO_Click();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void AJUSTAR_GRIDENVIO();
    void CARREGAR_GRIDENVIO();
    void GRIDDADOS_Click();
    void CMBTIPO_CTRLEPF_Click();
    void AJUSTAR_GRIDREMESSA();
    void CARREGAR_GRIDREMESSA();
    void AJUSTAR_GRIENVIO_DETALHE();
    void CARREGAR_GRIDENVIO_DETALHE();
    void BTMOSTRARENVIO_Click();
    void MOSTRAR_OS_CTRLEPF_ENVIO();
    void BTANULAR_Click();
    void CARREGAR_GRIDRELDADOS();

    // --- defaults, staging, checks, closing buttons
    void MOSTRAR_DADOS() override;
    void MOSTRAR_DADOS_FISCAIS();
    void MOSTRAR_DADOS_FORNECEDOR();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDPEDIDO();
    // The pre-note totals into their labels ("###,###,##0.00").
    void MOSTRAR_TOTAIS(const TotaisPrenota& totais);
    void CONSISTE() override;
    void ATUALIZAR_STATUS_MERIDANO();
    void CMBTIPO_ENTREGA_Click();
    void BTENVIO_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();
    void BTTRANSPORTE_Click();
    void MOSTRAR_OBJETOS_TRANSPORTE();
    void AJUSTAR_GRIDESPECIEVOL();
    void CARREGAR_GRIDESPECIEVOL();

    // --- maintenance: search, reprint, reversal
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void MOSTRAR_DADOS_PROTOCOLO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void BTREIMPRIMIR_Click();
    void CMBJUSTIFICATIVA_Click();
    void CHKESTORNO_Click();
    void BTESTORNAR_Click();

    // the reason code of the reversal (the reason chosen last, 0 until one is)
    long long CES = 0;

    // --- state labels
    plataforma::ui::Rotulo* LBLMDADOS;
    // party and dispatch
    plataforma::ui::Rotulo *LBLCRS, *LBLIDtRS, *LBLIDcRS, *LBLETIQUETA, *LBLCMZ, *LBLMATRIZ, *LBLRAZAOSOCIAL,
        *LBLNR_ENVIO, *LBLMODFRETE, *LBLMODALIDADE_FRETE, *LBLcFRETE, *LBLNOME_FRETE, *LBLTIPO_CTRLS, *LBLIDtCTRLS,
        *LBLTIPO_EMB, *LBLIDtEMB, *LBLQTD_VOL, *LBLTIPO_COLETA, *LBLTTCM, *LBLcTP, *LBLTRANSPORTADORA, *LBLIDtCTRLEPF,
        *LBLTIPODEENVIO, *LBLNOMEFORNECEDOR, *LBLOFE, *LBLCNOP, *LBLIBM;
    // remittance document
    plataforma::ui::Rotulo *LBLNR_FISCAL, *LBLNATUREZA_OPERACAO, *LBLPRNF, *LBLNOME_PRENOTA, *LBLIDtOFE, *LBLTIPO_OFE,
        *LBLOPERACAO_ESPECIFICA, *LBLRMX, *LBLFC_DT_HR_EM_RMX, *LBLIDtRMX, *LBLTIPO_RMX, *LBLIDtPSS, *LBLTIPO_PROTOCOLO,
        *LBLIDF_EM, *LBLIDENTIFICA_EMITENTE, *LBLIDmDF, *LBLModDocFiscal, *LBLIDsitdf, *LBLSITUACAODOCFISCAL, *LBLSERIE,
        *LBLIDtPRNF, *LBLTLDF, *LBLLDF, *LBLDT_LDF, *LBLDT_VDF, *LBLcPART, *LBLMOEDA, *LBLCFMO, *LBLcMO, *LBLNR_RMT,
        *LBLvRECEITA;
    // issuer and recipient
    plataforma::ui::Rotulo *LBLcRT, *LBLcTF, *LBLUF_Orig, *LBLcMunFG, *LBLverProc, *LBLCUF, *LBLTFA_SN, *LBLpPis,
        *LBLpCofins, *LBLUF_Dest, *LBLTPRS_EMITENTE, *LBLTPRS_DESTINATARIO, *LBLDESTINATARIO, *LBLEMITENTE, *LBLPARTCOD,
        *LBLCVL4;
    // note items, delivery
    plataforma::ui::Rotulo *LBLMFRETE, *LBLIDtransp;
    plataforma::ui::Rotulo *LBLIDRMX, *LBLITEMS, *LBLQTD_IPRNF, *LBLIDtENTREGA, *LBLNR_ENVIO_DETALHE;
    // the status of the protocol shown in maintenance, as it was read (its reversal requires it)
    plataforma::ui::Rotulo* LBLSPS_RMX = nullptr;

    // --- process choice
    plataforma::ui::Moldura* FRACONTROLE;
    // beside the help line: the choice still open before "Concluir" is offered
    plataforma::ui::Rotulo* LBLFALTA;
    plataforma::ui::Combo* CMBTIPO_CTRLEPF;
    plataforma::ui::CaixaTexto* TXTNUMERO;

    // --- tabs and frames
    plataforma::ui::Abas *TABPRENOTA, *TABFIN;
    plataforma::ui::Moldura *FRARESULTADO, *FRAPRENOTA_EMISSAO, *FRADIVERGENTE, *FRAPRENOTA_PRENOTAFISCAL,
        *FRAPRENOTA_RMX, *FRAPRENOTA_ARQLF, *FRAEMITDEST, *FRAPRODUTOS, *FRAPRODUTOSEL, *FRAENVIO, *FRAFISCAL,
        *FRAFIN_CTRLEPF, *FRAFIN_VALORES, *FRAREMESSA, *FRAEXIBIR_TRANSPORTE_CTRLS, *FRATRANSPORTADORA, *FRACOLETA,
        *FRADADOSAD, *FRAPESQUISA, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRADADOS;
    plataforma::ui::Grade *GRIDDADOS, *GRIDREMESSA, *GRIDENVIO, *GRIDRELDADOS, *GRIDPEDIDO, *GRIDESPECIEVOL;
    plataforma::ui::Combo *CMBTIPORAZAO, *CMBRAZAOSOCIAL, *CMBTIPO_ENTREGA;
    plataforma::ui::Opcao *OPTNORMAL, *OPTURGENTE;
    plataforma::ui::CaixaTextoMultilinha* TXTOBS_EM;

    // --- buttons
    plataforma::ui::Botao *BTENVIO, *BtConcluir, *BTCANCELAR, *BTMOSTRARENVIO, *BTANULAR, *BtAbortar, *BTESTORNAR,
        *BTREIMPRIMIR, *BTSAIR, *BTAJUDA, *BTTRANSPORTE;
    plataforma::ui::ItemMenu* MNU_CTRLSAIDA;

private:
    std::vector<plataforma::ui::Rotulo*> rotulosTotais_;  // in the order of CAMPOS_TOTAIS_PRENOTA
    // the rows the grids show, a row each: the dispatches of GRIDDADOS, the units of GRIDENVIO,
    // the units the note is staged from (GRIDRELDADOS of a new remittance) and the protocol's items
    // (GRIDRELDADOS in maintenance)
    std::vector<EnvioRemessa> envios_;
    std::vector<UnidadeDaRemessa> unidades_;
    std::vector<UnidadeDaRemessa> unidadesDaNota_;
    std::vector<ItemProtocolo> itensProtocolo_;

    void criarControles();
    void criarPaginas();
    void ligarEventos();
    // LBLFALTA says what the procedure's rule finds still open, and shows only then.
    void mostrarEscolhaPendente();

    bool remessa() const { return plataforma::Procedimento::lido(LBLPRC->text()) == PRC_REMESSA; }
    // A row of GRIDDADOS marked "ENVIAR" (the mark is its first cell, as the user set it), and how
    // many are.
    bool marcado(int linha) const;
    int marcados() const;
    // The dispatch of a row of GRIDDADOS.
    const EnvioRemessa& envioDaLinha(int linha) const;
    // The dispatch row's transport data into the dispatch labels, its codes from the row.
    void copiarTransporte(int linha);
    // The transport page's codes and their words.
    void mostrarTransporte(const TransporteRemessa& t);
    // The marks of GRIDDADOS written at once, a row each from row 1.
    void escreverMarcas(const std::vector<bool>& marcas);
    // The units the note is staged from, as the staging and the conclusion take them.
    std::vector<UnidadeRemessa> unidadesDaRemessa() const;
    // The volumes and the buttons the marks left after a mark changed or the list was loaded again.
    void depoisDasMarcas();
};

}  // namespace external_repair
