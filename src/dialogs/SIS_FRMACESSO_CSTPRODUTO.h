#pragma once
// The product lookup: the modal dialog in which the user of another screen finds one product by
// name, code, part number or classification, looks at it and confirms it; for the openers whose
// operation key it knows, confirming writes the product into the opener's controls.

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <optional>
#include <vector>

namespace dialogs {

class SIS_FRMACESSO_CSTPRODUTO : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMACESSO_CSTPRODUTO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    // The opener sets LBLPROCESSO to "INICIAR" and prepares the dialog once more.
    void aoAbrir() override;

    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    Q_INVOKABLE void CMBPROCURAR_Click();
    Q_INVOKABLE void COLORIRGRID_PESQUISA();

    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OPERACAO();
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDBGRID();
    void AJUSTAR_GRIDPNCLIENTE();
    void CARREGAR_GRIDPNCLIENTE();

    void BtSair_Click();
    void BTVOLTAR_Click();
    void BTPESQUISAR_Click();
    void BTCONFIRMAR_Click();
    void BTAJUDA_Click();
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void LBLMNOME_Click();
    void LBLMCODIGO_Click();
    void LBLLIMPARPESQUISA_Click();
    void OPTCOMECA_Click();
    void OPTQQPARTE_Click();
    void OPTFIM_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& KeyAscii);
    void CMBPROCURAR_KeyPress(int& KeyAscii);
    void CmbProducao_Click();
    void CMBPARTN_Click();
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void GRIDESTOQUE_Click();

    // How many product rows the list holds.
    long long qtdeLinhas() const { return qtdeLinhas_; }

    plataforma::ui::Rotulo* LBLESTOQUE;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura* FRAPESQUISAR;
    plataforma::ui::Moldura* FRAPRODUTO;
    plataforma::ui::Moldura* FRAFOTO;
    plataforma::ui::Moldura* FRAPESQUISA;

    // state labels
    plataforma::ui::Rotulo* LBLOPERACAO;
    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLSEL;
    plataforma::ui::Rotulo* LBLTE;
    plataforma::ui::Rotulo* LBLCODPROD;
    plataforma::ui::Rotulo* LBLCODPROCURA;
    plataforma::ui::Rotulo* LBLCPE;

    // search tab
    plataforma::ui::Combo* CMBCSTESTOQUE;
    plataforma::ui::Moldura* FRAESTOQUE;
    plataforma::ui::Opcao* OPTATUAL;
    plataforma::ui::Opcao* OPTGERAL;
    plataforma::ui::Combo* CmbProducao;
    plataforma::ui::Combo* CMBORDEM;
    plataforma::ui::Moldura* FRAGRID;
    plataforma::ui::Rotulo* LBLMNOME;
    plataforma::ui::CaixaTexto* TXTPESQUISA;
    plataforma::ui::Opcao* OPTQQPARTE;
    plataforma::ui::Opcao* OPTCOMECA;
    plataforma::ui::Opcao* OPTFIM;
    plataforma::ui::Rotulo* LBLLIMPARPESQUISA;
    plataforma::ui::Moldura* FRAPROCURA;
    plataforma::ui::Combo* CMBPROCURAR;
    plataforma::ui::Moldura* FRACODIGOPECA;
    plataforma::ui::Rotulo* LBLMCODIGO;
    plataforma::ui::CaixaTexto* TXTCODIGOESTOQUE;
    plataforma::ui::Moldura* FRAPNCLIENTE;
    plataforma::ui::Combo* CMBPARTN;
    plataforma::ui::CaixaTexto* TXTPNCLIENTE;
    plataforma::ui::Rotulo* LBLcPARTN;
    plataforma::ui::Grade* GRIDESTOQUE;

    // product tab
    plataforma::ui::Rotulo* LBLCODIGO;
    plataforma::ui::Rotulo* LBLPRODUTO;
    plataforma::ui::Rotulo* LBLPNCLIENTE;
    plataforma::ui::Rotulo* LBLCLASSEFISCAL;
    plataforma::ui::Rotulo* LBLNCM;
    plataforma::ui::Rotulo* LBLFABRICANTE;
    plataforma::ui::Rotulo* LBLMARCA;
    plataforma::ui::Rotulo* LBLuCOM;
    plataforma::ui::Rotulo* LBLuTRIB;
    plataforma::ui::Rotulo* LBLQTD_ATUAL;
    plataforma::ui::Moldura* FRASPE;
    plataforma::ui::Rotulo* LBLSPE;
    plataforma::ui::Rotulo* LBLSTATUS_SITPECA;
    plataforma::ui::Moldura* FRACOMSERV;
    plataforma::ui::Opcao* OPTTIPO_COMERCIO;
    plataforma::ui::Opcao* OPTTIPO_SERVICO;
    plataforma::ui::Grade* GRIDPNCLIENTE;
    plataforma::ui::Rotulo* LBLMSG;

    plataforma::ui::Botao* BtSair;
    plataforma::ui::Botao* BTPESQUISAR;
    plataforma::ui::Botao* BTVOLTAR;
    plataforma::ui::Botao* BTCONFIRMAR;
    plataforma::ui::Botao* BTAJUDA;

private:
    bool em(const char* processo) const;
    // The party type of the part-number search: the customer's, or the supplier's ("PN FORNECEDOR").
    plataforma::Codigo tipoPartn() const;
    void primeiraParada(QWidget* caixa);
    long long qtdeLinhas_ = 0;
    // What each row of GRIDESTOQUE from row 1 on stands for, as the list was written: a product by
    // its key, or (a classification kind's pick list) the classification whose products to list.
    struct LinhaEstoque {
        QString CODPROD;
        std::optional<QString> classificacao;
    };
    std::vector<LinhaEstoque> linhasEstoque_;
    bool gradeDeProdutos_ = false;  // GRIDESTOQUE laid out as the product list
};

}  // namespace dialogs
