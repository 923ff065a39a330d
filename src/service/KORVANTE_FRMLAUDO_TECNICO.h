#pragma once
// The technical report screen: the user chooses a process (form 274: 1120, 1121, 1122) and the
// kind of report, types the order's number, internal control number or serial and presses
// Enter; an order with a live report is loaded with its data and report (1121 with the order,
// information and report tabs, 1122 with the order and report tabs and the print button). The
// screen writes no row; it prints the report, one document per copy asked in the printer dialog.

#include "side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <vector>

namespace service {

class KORVANTE_FRMLAUDO_TECNICO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMLAUDO_TECNICO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void AJUSTAR_GRIDOS();
    void CONSISTE();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXTNUMERO_LostFocus();
    void GRIDDADOS_Click();
    void BtImp_Click();
    void BTCANCELAR_Click();
    void BTCONFIRMAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    using Rotulo = plataforma::ui::Rotulo;
    using Moldura = plataforma::ui::Moldura;
    using Botao = plataforma::ui::Botao;

    static constexpr int ABA_ORDEM = 0, ABA_INFORMACAO = 1, ABA_LAUDO = 2;

    Rotulo* LBLFORMULARIO;
    Moldura* FRACONTROLE;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Opcao *OPTOS, *OPTSERIE, *OPTCTRLI;
    Rotulo* LBLMOSTRAOS;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Abas* TABGERAL;
    Moldura *FRAORDEMSERVICO, *FRAINFORMACAO, *FRALAUDO, *FRAMOSTRA;

    // the order (tab "Ordem Serviço")
    Rotulo *LBLOS, *LBLRMR, *LBLNR_NFE, *LBLDT_NFE, *LBLCODPROD, *LBLcPROD, *LBLPARTN, *LBLTIPOEQUIPA, *LBLNOMEPRODUTO,
        *LBLPN_CLIENTE, *LBLcSetor, *LBLSETOR, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE, *LBLCLIENTE, *LBLCRS,
        *LBLCMZ, *LBLCOBRA, *LBLTIPO_RS, *LBLIBM, *LBLDATAENTRADA, *LBLHORAENTRADA, *LBLDIAS, *LBLDM, *LBLSITITEM;
    // the information (tab "Informação")
    Rotulo *LBLCCSP, *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLFUNCIONARIO_RCBTO, *LBLCODTEC, *LBLSPROD,
        *LBLSTATUS_PRODUTO, *LBLSITOS, *LBLSTATUSOS, *LBLNRFENTRADA, *LBLOSSC;
    // the report (tab "Laudo Técnico")
    Rotulo *LBLTECNICO, *LBLDATALAUDO;
    plataforma::ui::Combo* CMBSEMCONSERTO;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    plataforma::ui::Marcador *CHK1, *CHK2, *CHK3, *CHK4;
    // the stage strip and the choices shown above the tabs
    std::vector<Rotulo*> LBLMS;
    Rotulo *LBLSPS, *LBLSTATUSMERIDANO, *LBLSTATUSPARADO, *LBLOPSELECIONADA, *LBLOPCAO;

    Botao *BTAJUDA, *BTSAIR, *BTCANCELAR, *BTCONFIRMAR, *BtImp, *BTEXCEL;

    // The count of "P" keys typed into the number box since it was last reset.
    int CONTADOR_P = 0;

private:
    void criarAbas();
    void criarFaixa();
    Rotulo* campo(const char* nome, const char* legenda, QWidget* pai, int esquerda, int topo, int largura);
    void escolherTipoNumero(const char* legenda, long long cor);
    long long corItem_ = 0;    // the item situation label's own colour
    long long corEstagio_ = 0; // the stage cells' own colour
};

}  // namespace service
