#pragma once
// The register of equipment types (commodities): include a type, find one by its name, show it,
// change its name or delete it (logically) while no active service product uses it. The action
// word in LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR", "INFORMAR", "SEL", "ALTERAR").

#include "registers/comum/TelaCadastroPartida.h"
#include "registers/codigos.h"

namespace registers {

class KORVANTE_FRMCADASTRO_EQPTO : public TelaCadastroPartida {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_EQPTO();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void MOSTRAR_DADOS() override;
    void CONSISTE() override;
    void GRAVAR_SIS_PRODUTO_SERVICO_EQP();
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_SERVICO_EQP(); }
    void TXTDESCRICAO_Change();
    void BtExcluir_Click();

    Abas* TABGERAL;
    Moldura *FRACADASTRO, *FRARESULTADO;
    Rotulo* LBLEQP;
    CaixaTexto* TXTDESCRICAO;
    QuadroPesquisa pesquisa;  // FRAGRID, TXTPESQUISA, OPTQQPARTE, OPTCOMECA, OPTFIM, LBLMNOME, LBLLIMPARPESQUISA
    Grade* GRIDDADOS;
    Rotulo* LBLITENSELECIONADOS;
    Botao *BtSalvar, *BtAlterar, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA;

private:
    void ligarEventos();
};

}  // namespace registers
