#pragma once
// The other stock exits ("OUTRAS SAIDAS", form 374): the supervisor takes parts from the repair
// stock against a service order whose unit is already closed. He chooses the exit process, finds
// the order by its number, internal control number or serial, writes his justification and
// withdraws: a temporary parts order opens and the stock access window collects its parts. Back
// here the order is listed and either closed as the order's parts sale (with its central-stock
// movement) or thrown away. The supervisor parts control screen opens it.

#include "KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/side/TelaChaveOs.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/decimal.h"

namespace service {

class KORVANTE_FRMESTOQUE_OUTRASSAIDAS : public TelaChaveOs, public ChamadorAcessoEstoque {
    Q_OBJECT
public:
    KORVANTE_FRMESTOQUE_OUTRASSAIDAS();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();

    void CMBSEL_Click();
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXTOBSERVACAO_Change();
    void BtRetirar_Click();
    void BTESTOQUE_Click();
    void BTENCERRARPEDIDO_Click();
    void BtAbortar_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    // the help and the detailed search, which this screen does not have: they say so
    void BTAJUDA_Click();
    void BTDETALHADO_Click();

    void GRAVAR_ZXTEMP_OSVDA();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    // the workflow list of processes 176 to 179; no step of the screen loads it
    void CARREGAR_GRIDFLUXO_TRABALHO();
    // --- public grids: the exit order's and the temporary order's
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void CARREGAR_GRIDOPEDIDO_TEMP() override;
    void AJUSTAR_GRIDOSVDA_TEMP();

    // The totals of the temporary order's last listing.
    plataforma::Decimal VALOR_TOTAL_CPECA, VALOR_TOTAL_PRODUTO;

    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLCODVDA, *LBLPedSERV, *LBLIDestq, *LBLNRPEDIDO, *LBLCODIGOPECA;
    // tab 0: the sale and the justification
    plataforma::ui::Moldura *FRAPEDIDO_OUTROS, *FRAPEDIDO_JUSTIFICATIVA;
    plataforma::ui::Rotulo *LBLVENDA, *LBLFCDTHR_EMISSAO, *LBLTE, *LBLTIPOESTOQUE, *LBLcVDA, *LBLPEDIDO;
    plataforma::ui::CaixaTextoMultilinha* TXTOBSERVACAO;  // several lines, up to 255 characters
    // tab 1: the order's items
    plataforma::ui::Moldura* FRAPEDIDO;
    plataforma::ui::Grade* GRIDPEDIDO;
    plataforma::ui::Rotulo *LBLITEM, *LBLQTDEITEM, *LBLvPECA;
    // tab 2: the service order
    plataforma::ui::Moldura* FRAORDEMSERVICO;
    plataforma::ui::Rotulo *LBLOS, *LBLRMR, *LBLNR_NFE, *LBLDT_NFE, *LBLCODPROD, *LBLCODIGO, *LBLPARTN, *LBLTIPOEQUIPA,
        *LBLNOMEPRODUTO, *LBLPN_CLIENTE, *LBLSETOR, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE, *LBLCCSP,
        *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLDM, *LBLSITITEM, *LBLCLIENTE, *LBLTIPORAZAO, *LBLIDtRS, *LBLCRS,
        *LBLCMZ, *LBLDATAENTRADA, *LBLHORAENTRADA, *LBLFUNCIONARIO_RCBTO, *LBLCODTEC, *LBLSPROD, *LBLSTATUS_PRODUTO,
        *LBLSITOS, *LBLSTATUSOS, *LBLNRFENTRADA, *LBLCTRLEPF, *LBLNR_CTRLEPF, *LBLCOBRA, *LBLIBM, *LBLPNCORRETO,
        *LBLMOSTRARPNCORRETO, *LBLDIAS;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Botao *BtSair, *BtRetirar, *BtAbortar, *BTENCERRARPEDIDO, *BTESTOQUE, *BTCANCELAR, *BtSalvar,
        *BTAJUDA;

    static constexpr int ABA_VENDA = 0, ABA_PECAS = 1, ABA_OS = 2;

private:
    bool em(const char* palavra) const { return LBLPROCESSO->text() == QLatin1String(palavra); }
    // A temporary order opened here and neither closed nor thrown away.
    bool pedidoAberto() const { return !LBLPedSERV->text().isEmpty(); }
    // Throws the open temporary order away (the user was asked when he had to be); the screen
    // forgets it.
    void descartarPedido();
};

}  // namespace service
