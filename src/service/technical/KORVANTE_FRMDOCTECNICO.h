#pragma once
// The technical documentation library: hardware documents filed per model (reached through the
// cascade equipment type → maker → model) and software documents filed per software (its code
// typed). The user chooses the family and the operation ("CONSULTAR", "CADASTRAR",
// "MANUTENÇÃO"), which set the action word "CONSULTA", "INCLUIR" or "REPARO" (with "_SOFTWARE"
// for the software family); the search page shows that family's choices beside the document
// pages. A kind of hardware information chosen in CMBINFO sets its own word ("OBS", "DEFEITO" …).
// The screen shows the documents as texts and stores library records; it opens no file.

#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMDOCTECNICO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMDOCTECNICO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE();
    void GRAVAR_DOCTECNICO();
    void GRAVAR_DOCSOFTWARE();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTHARDWARE_Click();
    void OPTSOFTWARE_Click();
    void CMBINFO_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBFABRICANTE_Click();
    void CMBPRODUTO_Click();
    void CMBBITS_Click();
    void CMBDICA_Click();
    void CMBDEFEITO_Click();
    void CMBINF_Click();
    void CMBNOME_INF_Click();
    void BtSalvar_Click();
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();

    // the tab pages
    static constexpr int ABA_FOTO = 0, ABA_BIT = 1, ABA_DEFEITO = 2, ABA_RELATO = 3, ABA_PDF = 4, ABA_DICA = 5,
                         ABA_PESQUISAR = 6, ABA_RESULTADO = 7, ABA_INFORMACAO = 8;

    // --- state, family and operation (FRAOPCAO, CMBSEL, CMBOPCAO … of the base)
    Rotulo *LBLFORMULARIO, *LBLEQUIPAMENTO, *LBLCODFABR, *LBLCODPRODUTO;
    Opcao *OPTHARDWARE, *OPTSOFTWARE, *OPTOUTROS;
    plataforma::ui::Abas* TABGERAL;

    // "Bit Técnica": the kinds of hardware document and the documents of the model
    Moldura* FRADOCUMENTO;
    Combo* CMBBITS;
    Moldura *FRABITTECNICA, *FRADICATECNICA, *FRARECALL;  // the kind panels
    Combo* CMBDICA;                                       // the model's documents of the kind
    Rotulo* LBLNOMEDOC;                                   // the name prompt of a new document
    CaixaTexto *TXTNOMEDOC, *TXTDOCUMENTO;                // its name; a technical bit's text
    plataforma::ui::Grade* GRIDPECA;
    // "Defeito Sol"
    Moldura* FRADEFEITO;
    Combo* CMBDEFEITO;
    CaixaTexto *TXTCADDEFEITO, *TXTDESCEDEFEITO, *TXTSOLUCAOTEC;
    // "Relato Téc": the model's record
    Moldura* FRAOBSERVACAO;
    Rotulo* LBLDATACADASTRO;
    Marcador *CHKESQUEMA, *CHKMNIVEL1, *CHKMNIVEL2, *CHKMUSER;
    CaixaTexto *TXTOBSERVACAO, *TXTPASTA;
    // "Dica Téc"
    Moldura* FRADICA;
    Botao *Command1, *Command2, *Command3, *Command4, *Command5;
    // "Pesquisar": the hardware kinds and cascade, or the software
    Moldura* FRAPESQUISA;
    Rotulo* LBLMINFO;
    Combo* CMBINFO;
    Moldura* FRAEQUIPAMENTO;
    Combo *CMBEQUIPAMENTO, *CMBFABRICANTE, *CMBPRODUTO;
    Moldura* FRASOFTWARE;
    CaixaTexto* TXTCODSOFTWARE;  // the software code
    Rotulo* LBLDATASOFTWARE;
    Combo *CMBINF, *CMBNOME_INF;
    Moldura* FRASOFTDOCS;  // the software documents
    CaixaTexto* TXTNOMEINF;
    Moldura *FRASOFTOBS, *FRASOFTDICA, *FRASOFTDEFEITO;
    CaixaTexto *TXTOBSSOFTWARE, *TXTDOCDICASOFT, *TXTDOCDEFEITOSOFT;
    // "Resultado", "Informação"
    Moldura *FRARESULTADO, *FRADADOS;

    Botao *BtSalvar, *BtAlterar, *BTCANCELAR, *BtSair, *BTAJUDA, *BtExcluir, *BtImp, *BTCONFPREV;

private:
    bool software() const;
    bool hardware() const;
    void criarAbas();
    void criarPesquisa(QWidget* pagina);
    // The pages of a family's operation and the page in front.
    void mostrarPaginas();
};

}  // namespace service
