#pragma once
// The label screen (form 268, "ETIQUETA DEREC"): prints on the workstation's label printer the
// internal control labels "P000000" (process 3397), loose shipping labels for any party, carrier
// and invoice (3395), and, in the document mode of the processes 3392 to 3394, the invoice volume
// labels and the customer's 52S labels of an own exit NF-e typed by its number. The screen writes
// nothing to the database.
//
// The class is split over two files:
//   DEREC_FRMETIQUETA_DEREC.cpp            controls, the frame (start, identity, process choice,
//                                          layout, check, help, cancel, exit), internal and
//                                          loose labels
//   DEREC_FRMETIQUETA_DEREC_documento.cpp  the invoice and document lookups, the party detail,
//                                          the item and volume grids, the invoice volume and
//                                          52S labels and the template buttons

#include "TelaProtocolo.h"
#include "etiquetas.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <vector>

namespace receiving {

class DEREC_FRMETIQUETA_DEREC : public TelaProtocolo {
    Q_OBJECT
public:
    DEREC_FRMETIQUETA_DEREC();

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void CONSISTE();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void BTAJUDA_Click();
    void BtCancela_Click();
    void BTSAIR_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);

    // internal control labels
    void CMBTIPO_ETQINTERNA_Click();
    void BTETIQUETA_INTERNA_Click();
    void TXTINICIO_KeyPress(int& KeyAscii);
    void TXTQTDE_KeyPress(int& KeyAscii);
    void IMPRIMIR_ETIQUETA_INTERNA();

    // loose labels
    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void LBLTIPORS_Click();
    void CMBRAZAOSOCIAL_Click();
    void CMBTRANSPORTADORA_Click();
    void BTPESQUISA_NF_Click();
    void BTCONFIRMAR_Click();
    void AJUSTAR_GRIDVOLAVULSO();
    void CARREGAR_GRIDVOLAVULSO(long long quantidade);
    void BTETIQUETA_NFAVULSA_Click();
    void IMPRIMIR_ETIQUETA_NF_AVULSA();
    void TXTNR_DF_KeyPress(int& KeyAscii);
    void TXTQTDEVOL_Change();

    // lookups, party detail, grids and document labels (DEREC_FRMETIQUETA_DEREC_documento.cpp)
    void MOSTRAR_DADOS();
    void MOSTRAR_RAZAO();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDESPECIEVOL();
    void CARREGAR_GRIDESPECIEVOL();
    void BTETQNOTAFISCAL_Click();
    void IMPRESSAO_ETIQUETA();
    void IMPRIMIR_ETIQUETA_NF();
    void IMPRIMIR_ETIQUETA_IBM_52S_NF();
    void BTIBM_Click();
    void BTIBMNF_Click();

    // screen values without a control of their own
    QString VOLUME_POR_NOTA, TIPO_SAIDA, CRT_EMITENTE;
    long long CONTADOR_ITEM = 0;
    // the rows the volume grid and the loose-volume grid show, as their labels print them
    std::vector<VolumeEtiqueta> volumes_;
    std::vector<VolumeAvulso> volumesAvulsos_;

    // state
    Rotulo *LBLFORMULARIO, *LBLIDF_EM, *LBLTpNf, *LBLIDmDF, *LBLIDtRS, *LBLCRS, *LBLCMZ, *LBLIDcRS, *LBLMATRIZ, *LBLcTP,
        *LBLNR_FISCAL, *LBLIDtRMX, *LBLMDF, *LBLIDtransp, *LBLMODFRETE, *LBLcFRETE, *LBLIDtCTRLS, *LBLTTCM, *LBLRMX,
        *LBLCNOP, *LBLPRNF, *LBLCCSP, *LBLSITITEM, *LBLCLASSE, *LBLIBM;
    Rotulo *LBLMPRINT, *LBLPRINT, *LBLFIM, *LBLTIPORS, *LBLPROMPT;
    // document
    Rotulo *LBLNR_DF, *LBLDT_DF, *LBLTIPO_PRENOTA, *LBLMODELO_FISCAL, *LBLNATUREZA_OPERACAO, *LBLDATA_EMISSAO,
        *LBLHORA_EMISSAO, *LBLTRANSPORTADORA, *LBLMODALIDADE_FRETE, *LBLNOME_FRETE, *LBLTIPO_CTRLS, *LBLTIPO_COLETA,
        *LBLTIPORAZAO;
    // party
    Rotulo *LBLRAZAOSOCIAL, *LBLENDERECO, *LBLNUMERO, *LBLCOMPLEMENTO, *LBLBAIRRO, *LBLCIDADE, *LBLTELEFONE,
        *LBLUF_Dest, *LBLemail, *LBLddd, *LBLCEP, *LBLIERG, *LBLCNPJCPF, *LBLMOSTRARG, *LBLMOSTRACPF,
        *LBLCONTATO_PRINCIPAL;

    Moldura *FRAETIQUETA_INTERNA, *FRAETIQUETA_AVULSA, *FRARESULTADO, *FRAETIQUETA, *FRANOTA, *FRAPRODUTOS,
        *FRARAZAOSOCIAL, *FRAEXIBIR_TRANSPORTE_CTRLS, *FRAPESQUISA;
    Abas* TABGERAL;
    Combo *CMBTIPO_ETQINTERNA, *CMBTIPORAZAO, *CMBRAZAOSOCIAL, *CMBTRANSPORTADORA;
    CaixaTexto *TXTINICIO, *TXTQTDE, *TXTRAZAOSOCIAL, *TXTTRANSPORTADORA, *TXTNR_DF, *TXTPN_CLIENTE, *TXTQTDEVOL,
        *TXTNUMERO;
    Grade *GRIDDADOS, *GRIDPEDIDO, *GRIDESPECIEVOL;
    Botao *BTSAIR, *BTCANCELA, *BTAJUDA, *BTCONFIRMAR, *BTETIQUETA_NFAVULSA, *BTETQNOTAFISCAL, *BTIBM, *BTIBMNF,
        *BTETIQUETA_INTERNA, *BTPESQUISA_NF;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // the label printer of the workstation, made current and named in LBLPRINT
    void tomarImpressora();
    // one of the document processes (3392, 3393, 3394)
    bool processoDocumento() const;
    // the invoice lookup of a loose label and the document lookup of the document mode
    void buscarNotaAvulsa();
    void buscarDocumento();
};

}  // namespace receiving
