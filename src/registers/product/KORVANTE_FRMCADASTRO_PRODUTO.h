#pragma once
// The register of the service products: find a product by customer part number, code, name or
// classification, show it, create a new one, change or retire it. The action word in
// LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR", "INFORMAR", "SEL", "ALTERAR"); each
// change of state runs INICIAR_TELA. One class, its procedures in files by theme:
//   KORVANTE_FRMCADASTRO_PRODUTO.cpp   the controls, start-up, states, buttons
//   cadastro_produto_listas.cpp        the lists, the classification cascade, the code labels
//   cadastro_produto_exibicao.cpp      the display of a chosen product
//   cadastro_produto_pesquisa.cpp      the search area and the result grid
//   cadastro_produto_gravacao.cpp      the entry checks and the save
//   cadastro_produto_campos.cpp        the single fields' options and checks
//   cadastro_produto_menu.cpp          the pop-up menu of related registers and the NCM button

#include "registers/comum/CascataProduto.h"
#include "registers/comum/valores.h"

#include "platform/controles.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

namespace registers {

class KORVANTE_FRMCADASTRO_PRODUTO : public processo::TelaProcesso, public ControlesCascata {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_PRODUTO();

    // the processes whose products open from the search: maintenance (change, retire) and inquiry
    static inline const QString MANUTENCAO = QStringLiteral("EPS01-MANUTENÇÃO PRODUTO SERVIÇO");
    static inline const QString CONSULTA = QStringLiteral("CPS01-CONSULTAR PRODUTO SERVIÇO");

    // frame and states
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void BTCancel_Click();
    void BtAlterar_Click();
    void BtExcluir_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    // lists and cascade
    void CARREGAR_COMBO() override;
    void CMBFABRICANTE_Click();
    void CMBFABRICANTE_LostFocus();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();
    void CMBMODELO_Click();
    void CMBPARTN_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBCOR_Click();
    void CMBCAIXA_Click();
    void CMBORIGEMPRODUTO_Click();
    void CMBTIPOITEM_Click();
    void CMBBENEFICIO_FISCAL_Click();
    void CMBUNIDADE_TRIB_Click();
    void CMBUNIDADE_Click();
    void CMBDEVOLUCAOMATERIAL_Click();

    // display
    void MOSTRAR_DADOS() override;

    // search
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void CMBCSTESTOQUE_Click();
    void CMBPESQUISA_Click();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTPESQUISA_Change();
    void OPTQQPARTE_Click();
    void OPTCOMECA_Click();
    void OPTFIM_Click();
    void LBLMNOMEPRODUTO_Click();
    void LBLLIMPARPESQUISA_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void CMBPNCLIENTE_Click();
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void BTCONSULTA_Click();

    // checks and save
    void CONSISTE();
    void VERIFICAR_CARACTER();
    void BtSalvar_Click();
    void GRAVAR_SIS_PRODUTO();
    void GRAVAR_SIS_PRODUTO_SERVICO();
    void GRAVAR_SIS_PRODUTO_PNCLIENTE();
    void TXTDESCRICAO_LostFocus();
    void TXTNOMEPRODUTO_LostFocus();
    void TXTNOMEPROD_LostFocus();

    // single fields
    void CMBCODPOSE_Click();
    void CMBESCALA_Click();
    void CMBRASTRO_Click();
    void OPTETQ_NORMAL_Click();
    void OPTETQ_ESPECIAL_Click();
    void TXTvPRODUTO_KeyPress(int& KeyAscii);
    void TXTQTDE_ETQ_KeyPress(int& KeyAscii);
    void MSKCNPJFab_LostFocus();

    // related registers and NCM
    void MNU_FRMCADEQUIP_FABRICANTE_Click();
    void MNUCADMARCA_Click();
    void MNU_FRMCADEQUIP_EQUIPAMENTO_Click();
    void MNU_FRMCADEQUIP_CLASSEPROD_Click();
    void MNURELMARCAEQPTO_Click();
    void MNU_FRMCADEQUIP_PARTN_Click();
    void MNUCADFAMILIA_Click();
    void MNURELPNCLIENTEFAMILIA_Click();
    void MNU_FRMCADEQUIP_PNCLIENTE_Click();
    void MNU_FRMCADEQUIP_RELCSTA_Click();
    void BTCLASSEFISCAL_Click();

    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using CaixaTexto = plataforma::ui::CaixaTexto;
    using Moldura = plataforma::ui::Moldura;
    using Botao = plataforma::ui::Botao;
    using Opcao = plataforma::ui::Opcao;
    using Marcador = plataforma::ui::Marcador;

    // identity and state: the frame's
    // buttons
    Botao *BTAJUDA, *BtAlterar, *BTSAIR, *BTCancel, *BtSalvar, *BTCONSULTA, *BtExcluir;
    // tabs
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Abas* TABFISCAL;
    // "Detalhes do Produto"
    Moldura *FRAFORMACODIGO, *FRAPRODUTO, *FRADADOS_PRODUTO;
    CaixaTexto *TXTCODBARRA, *TXTCODBARRATRIB, *TXTPARTNUMBER;
    Combo* CMBPARTN;
    Rotulo* LBLcPARTN;
    Rotulo* LBLcPNCLIENTE;  // the key of the customer part-number row shown (hidden)
    // (the classification cascade on FRAPRODUTO and `cascata` over it: ControlesCascata)
    CaixaTexto *TXTNOMEPROD, *TXTNOMEPRODUTO, *TXTDESCRICAO;
    Marcador* CHKNOMEPRODUTO;
    Rotulo *LBLCODPROD, *LBLCODIGO, *LBLCOD_ITEM;
    // "Fiscal"
    Moldura *FRAFISCAL, *FRAFISCAL_servico, *FRASPED, *FRANCM, *FRACODIGOPOSSE;
    Combo *CMBORIGEMPRODUTO, *CMBUNIDADE, *CMBUNIDADE_TRIB, *CMBESCALA, *CMBRASTRO, *CMBBENEFICIO_FISCAL;
    Rotulo *LBLORIG, *LBLIDCOM, *LBLuCOM, *LBLIDTRIB, *LBLuTRIB, *LBLALIQ_ICMS, *LBLindEscala, *LBLRastro, *LBLcBenef;
    Rotulo *LBLSFRP, *LBLREGISTROFISCAL;
    plataforma::ui::MascaraEdicao* MSKCNPJFab;
    CaixaTexto* TXTNVE;
    Combo* CMBCODIGO_SERVICO;
    Rotulo* LBLCOD_LST;
    CaixaTexto* TXTvPRODUTO;
    Combo* CMBTIPOITEM;
    Rotulo* LBLTIPOITEM;
    Combo* CMBCODPOSE;
    Rotulo* LBLCODPOSSE;
    Rotulo *LBL36, *LBL37, *LBL38;  // "LBL(36)" … the possession captions
    CaixaTexto *TXTCNPJ_POSSE, *TXTIE_POSSE, *TXTUF_POSSE;
    Botao* BTCLASSEFISCAL;
    Rotulo *LBLCLASSEFISCAL, *LBLGENERO, *LBLEXTIPI, *LBLCEST;
    // "Outros"
    Moldura *FRADETALHE, *FRAAPLICACAO, *FRADATAHORA, *FRADEVOLUCAO, *FRAEMBALAGEM;
    Combo *CMBNOME_DEPTO, *CMBNOME_SETOR;
    Rotulo *LBLcDepto, *LBLcSetor;
    CaixaTexto* TXTDETALHE;
    CaixaTexto* TXTQTDE_ETQ;
    Combo* CMBTIPOETIQUETA;
    Opcao *OPTETQ_ESPECIAL, *OPTETQ_NORMAL;
    Rotulo* LBLMQTDE_ETQ;
    Rotulo *LBLCUS, *LBLUSUARIO, *LBLDATAEMISSAO, *LBLHORAEMISSAO, *LBLDATAATUALIZACAO;
    Combo* CMBFOTO;
    CaixaTexto* TXTFOTO;
    Combo* CMBDEVOLUCAOMATERIAL;
    Rotulo* LBLDM;
    Marcador *CHKLIST, *CHKMASTER;
    Combo* CMBROHS;
    Combo* CMBCAIXA;
    Rotulo* LBLCODIGOCAIXA;
    CaixaTexto *TXTPESOLIQUIDO, *TXTPESOBRUTO, *TXTALTURA, *TXTLARGURA, *TXTCOMPRIMENTO;
    Combo* CMBCOR;
    Rotulo* LBLCODCOR;
    CaixaTexto* TXTHRTEC;
    // "Informação"
    Moldura* FRADADOS;
    // "Pesquisar"
    Moldura *FRAPESQUISA_GERAL, *FRAPESQUISA_GRID, *FRACODIGOPECA, *FRAGRID, *FRAPESQUISA, *FRAPNCLIENTE;
    Combo *CMBCSTESTOQUE, *CMBORDENAR, *CMBPESQUISA, *CMBPNCLIENTE;
    Rotulo *LBLMORDENAR, *LBLMCODIGO, *LBLMNOMEPRODUTO, *LBLLIMPARPESQUISA, *LBLMPESQUISA, *LBLCODPESQUISA;
    Rotulo* LBLITENSELECIONADOS;
    CaixaTexto *TXTCODIGOESTOQUE, *TXTPESQUISA, *TXTPNCLIENTE;
    Opcao *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    plataforma::ui::Grade* GRIDDADOS;
    // pop-up menu
    plataforma::ui::ItemMenu* MNU_FRMCADEQUIPAMENTO;

    // the grid's row counter (rows loaded since its last layout)
    long long contadorLinhas = 0;
    std::vector<LinhaRegistro> produtos_;  // the products GRIDDADOS lists from row 1 on

private:
    void criarControles();
    void criarDetalhes(QWidget* pagina);
    void criarFiscal(QWidget* pagina);
    void criarOutros(QWidget* pagina);
    void criarInformacao(QWidget* pagina);
    void criarPesquisa(QWidget* pagina);
    void criarMenu();
    void ligarEventos();

    using Nivel = CascataProduto::Nivel;
    // Each classification code is taken again from its combo's text among the active rows of
    // its parent when the save checks the entries: nothing is saved from an earlier pick.
    void resolverClassificacao();
    bool avisarSemCodigo(Combo* combo, Rotulo* codigo, const QString& campo);
    void focar(QWidget* controle);
    void carregarGradeSeHouverNome();
};

}  // namespace registers
