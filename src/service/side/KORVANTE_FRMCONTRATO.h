#pragma once
// The service contract screen: a new contract's quotation and issue ("NOVO") and the billing and
// maintenance of contracts in progress ("ANDAMENTO"). The user reaches its start: the process
// list, the hint and Sair; its steps, pages and save are laid out for what comes later, and its
// contract procedures work when driven.

#include "TelaDeProcessos.h"

#include "platform/controles.h"
#include "platform/controle_grade.h"
#include "platform/valor.h"

namespace service {

class KORVANTE_FRMCONTRATO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCONTRATO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void CONSISTE();
    void GRAVAR_RELCONTRATOFAT();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBPRODUTO_Click();
    void BTINCLUIR_Click();
    void BTSALVAR_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();

    Botao *BTSALVAR, *BtConcluir, *BTINCLUIR, *BtImp, *BtSair, *BtLocal, *BTAJUDA, *BTCANCELAR;
    Rotulo* LBLFORMULARIO;
    plataforma::ui::Abas* TABGERAL;
    // "Razão Social": the party chosen
    Rotulo *LBLCRS, *LBLCMZ, *LBLTIPORAZAO;
    // "Contrato"
    Moldura* FRACONTRATO;
    Combo* CMBTIPOCONTRATO;
    Rotulo *LBLNRCONTRATO, *LBLDIA;
    Combo *CMBREFERENCIA, *CMBTIPOCOBRANCA, *CMBFORMACOBRANCA, *CMBCOBRANCA, *CMBVLAPLICADO;
    plataforma::ui::MascaraEdicao* MSKVENCIMENTO;
    // the contract of the party shown, the parties with contracts in progress, the payment terms
    Combo* CMBCONTRATOPARTE;
    Rotulo *LBLVLCONTRATO, *LBLTIPOCONTRATO, *LBLPERIODO;
    Combo* CMBCONDPAGTO;
    // "Termos "
    Moldura* FRATERMOS;
    Combo* CMBPRODUTO;
    CaixaTexto *TXTVLCONTRATO, *TXTRISCO, *TXTMATRICULA, *TXTOBS;
    Rotulo *LBLCODPROD, *LBLCODCLASSPROD;
    plataforma::ui::Grade* GRIDTERMOS;
    // "Resultado"
    Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;

    // the screen's values
    QString CONTRATO_ATUAL;
    plataforma::Valor CHAVE_FATURA;
    plataforma::Valor NUMERO_FATURA;
    plataforma::Valor G_VALOR_FATURA;
    long long CONTADOR_ITEM = 0;
};

}  // namespace service
