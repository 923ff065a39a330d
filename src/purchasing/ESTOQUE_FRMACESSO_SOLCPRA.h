#pragma once
// The stock lookup of a purchase request (form 459, "ACESSO ESTOQUE SOLCPRA"): the request screen
// opens it over a saved request; the user searches the stock of the request's stock kind (a
// register entry, a code, a name, or a customer's or supplier's part number, with the stock
// options, the production kind and the ordering), picks a product from the stock grid (or names
// a part the register lacks, code 999999), sees its detail, types a quantity and an urgency and
// confirms, which adds the item to the request (or the quantity to its item of that part). The
// return button ("SCPRA") hides the screen, which stays loaded, and runs the callback the request
// screen gave at opening (its item grid reloads).

#include "purchasing/controles_tela.h"

#include "purchasing/TelaSolicitacao.h"

#include "service/parts/acesso_estoque.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>
#include <vector>

namespace purchasing {

class ESTOQUE_FRMACESSO_SOLCPRA : public TelaSolicitacao {
    Q_OBJECT
public:
    ESTOQUE_FRMACESSO_SOLCPRA();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OUTROFORMULARIO();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    Q_INVOKABLE void GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
    void ATUALIZAR_STATUS_MERIDANO();
    // the stock grid laid out empty, and loaded with the search in force
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();
    // the register rows of a "DG-" kind
    void AJUSTAR_GRIDDBGRID();
    void CARREGAR_GRIDDBGRID();

    void BTVOLTAR_Click();
    void BTCANCELAR_Click();
    void BTCONFIRMAR_Click();
    void BTAJUDA_Click();
    void BTCADE_Click();
    void BTNAOCAD_Click();
    void CMBESTOQUE_Click();
    void CmbProducao_Click();
    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& KeyAscii);
    void CMBORDEM_Click();
    void CMBPROCURAR_Click();
    void CMBPROCURAR_KeyPress(int& KeyAscii);
    void CMBPARTN_Click();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void OPTQQPARTE_Click();
    void OPTCOMECA_Click();
    void OPTFIM_Click();
    void LBLMNOME_Click();
    void LBLMCODIGO_Click();
    void LBLLIMPARPESQUISA_Click();
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void TXTQTDE_Change();
    void GRIDESTOQUE_Click();

    // What the return button runs for the screen that opened the lookup (its item grid reload).
    std::function<void()> aoVoltar;
    // The rows the grid shows, row 1 first: products (keyed by CODPROD) or register entries
    // (keyed by their code).
    std::vector<service::LinhaEstoque> linhasEstoque;

    Rotulo *LBLFORMULARIO, *LBLENTRFORM, *LBLNRPEDIDO, *LBLTE, *LBLSEL, *LBLCODPROD, *LBLCODIGO, *LBLDESCRPECA, *LBLCPE,
        *LBLSPS_NEW, *LBLCODPROCURA, *LBLcPARTN;
    Rotulo *LBLuCOM, *LBLCLASSEFISCAL, *LBLPARTNUMBER, *LBLCG, *LBLGARANTIA, *LBLSITUACAO_PECA, *LBLQTDESTOQUE,
        *LBLQTDPEDIDO, *LBLQTDRSVDA, *LBLQTDMTGE, *LBLQTDSALDO;
    Rotulo *LBLMNOME, *LBLMCODIGO, *LBLLIMPARPESQUISA;
    Combo *CMBESTOQUE, *CmbProducao, *CMBORDEM, *CMBCSTESTOQUE, *CMBPROCURAR, *CMBPARTN;
    Opcao *OPTATUAL, *OPTGERAL, *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    CaixaTexto *TXTPESQUISA, *TXTCODIGOESTOQUE, *TXTCADASTRAR, *TXTPNCLIENTE;
    Moldura *FRAPESQUISAR, *FRAESTOQUE, *FRAPROCURA, *FRAGRID, *FRACODIGOPECA, *FRAPNCLIENTE, *FRACODIGO999999,
        *FRADADOS;
    Abas* TABGERAL;
    Grade* GRIDESTOQUE;
    Botao *BTVOLTAR, *BTCANCELAR, *BTCONFIRMAR, *BtAbortar, *BTAJUDA, *BTCADE, *BTNAOCAD;

private:
    void criarControles();
    void criarPesquisa();
    void criarDetalhe();
    void ligarEventos();
    // A search of the name frame: the stock grid for "DIRETO GRID", the register rows otherwise.
    void pesquisarNome();
    // The picked product's name (the detail shows its description): what the questions name.
    QString nomeEscolhido;
    // The key of the part whose detail the "Estoque" tab shows (LBLCODPROD once it was shown).
    QString codprodMostrado;
    // The item picked and its quantity checked and written into the request; false when it was
    // refused (the user told, the pick and the quantity kept).
    bool incluirItem();
    // A part picked with a quantity typed and not confirmed yet.
    bool itemPorIncluir() const;
};

}  // namespace purchasing
