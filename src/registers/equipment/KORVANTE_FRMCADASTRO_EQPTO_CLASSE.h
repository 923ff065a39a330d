#pragma once
// The register of product classes (sub-commodities) of the equipment types: include a class of a
// type, find one by its name, show it, change its name or type, or delete it (logically) while no
// active service product uses it. The action word in LBLPROCESSO is the screen's state
// ("INICIAR", "INCLUIR", "INFORMAR", "SEL", "ALTERAR").

#include "registers/comum/TelaCadastroPartida.h"
#include "registers/codigos.h"

namespace registers {

class KORVANTE_FRMCADASTRO_EQPTO_CLASSE : public TelaCadastroPartida {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_EQPTO_CLASSE();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void MOSTRAR_DADOS() override;
    void CMBNOME_EQP_Click();
    void CONSISTE() override;
    void GRAVAR_sis_produto_servico_eqp_classeprod();
    void GRAVAR() override { GRAVAR_sis_produto_servico_eqp_classeprod(); }
    void TXTDESCRICAO_LostFocus();
    void BtExcluir_Click();

    Abas* TABGERAL;
    Moldura *FRACADASTRO, *FRAPESQUISAR, *FRADADOS;
    Rotulo *LBLCODIGO, *LBLEQP;
    CaixaTexto* TXTDESCRICAO;
    Combo *CMBNOME_EQP, *CMBOPCAO, *CMBORDENAR;
    QuadroPesquisa pesquisa;  // FRAGRID, TXTPESQUISA, OPTQQPARTE, OPTCOMECA, OPTFIM, LBLMNOMECLIENTE, LBLLIMPARPESQUISA
    Grade* GRIDDADOS;
    Rotulo* LBLITENSELECIONADOS;
    Botao *BtSalvar, *BtAlterar, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA;

private:
    void ligarEventos();
};

}  // namespace registers
