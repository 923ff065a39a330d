#pragma once
// The production sheet: the supervisor desk ("FICHA PRODUCAO", procedure 17301, "PRODUÇÃO") and
// the technician bench ("PRODUCAO TECNICO", 17302, "CTRLE DO TECNICO-PRODUÇÃO") open it. The
// process "NOVA" draws a new sheet number and lists the candidate orders; a candidate's click
// fills the entry (the defect code and the entry invoice's date and value are typed), the check
// refuses a serial already on the sheet and "Confirmar" writes the row. The sheet is then
// concluded or aborted (all its rows deleted). "CONSULTAR" lists the user's open rows.

#include "ficha_producao.h"
#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMFPRODUCAO_TECNICA : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMFPRODUCAO_TECNICA();

    void Form_Load() override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void GRAVAR_FICHAPRODUCAO();
    void IMPRESSAO();
    void CARREGAR_GRIDFICHA();
    void CARREGAR_GRIDOS();
    void AJUSTAR_GRIDFICHA();
    void AJUSTAR_GRIDOS();

    void CMBSEL_Click();
    void GRIDOS_Click();
    void BTCONFIRMAR_Click();
    void BTCANCELAR_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();
    void BtImp_Click();
    void BTAJUDA_Click();
    void BTSAIR_Click();
    void MNU_CADFICHAREPARO_Click();

    Rotulo *LBLFORMULARIO, *LBLOUTROFORM, *LBLNRFICHA, *LBLMDADOS;
    plataforma::ui::Abas* TABGERAL;
    Moldura *FRADADOS, *FRAPRODUTO;
    // the entry of a sheet row: filled from the candidate, the last three typed
    Rotulo *LBLNR_OS, *LBLCRS, *LBLESPECIE_RS, *LBLCODIGO, *LBLPRODUTO, *LBLSERIE, *LBLNR_NFE, *LBLCCSP,
        *LBLCODIGO_TECNICO, *LBLDIAS;
    plataforma::ui::Combo* CMBRAZAOSOCIAL;
    CaixaTexto *TXTCDEF, *TXTDT_NFE, *TXTVNFE;
    plataforma::ui::Grade *GRIDFICHA, *GRIDOS;
    Botao *BTCONFIRMAR, *BTCANCELAR, *BtConcluir, *BtImp, *BTAJUDA, *BTSAIR, *BtAbortar;
    plataforma::ui::ItemMenu *MNU_FPTEC, *MNU_CADFICHAREPARO;

    // The sheet number on screen, and whether this screen has written a row under it.
    long long NR_FICHA = 0;
    bool fichaGravada = false;

private:
    Rotulo* campo(const char* nome, const char* legenda, int esquerda, int topo, int largura);
    void mostrarListas(bool comFicha);
    // The sheet's rows and the candidate orders the two grids show.
    std::vector<LinhaDaFicha> ficha_;
    std::vector<CandidatoFicha> candidatos_;
};

}  // namespace service
