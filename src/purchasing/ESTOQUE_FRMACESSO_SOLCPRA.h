#pragma once
// The stock lookup of a purchase request (form 459, "ACESSO ESTOQUE SOLCPRA"): the request screen
// opens it over a saved request; the user finds a part of the request's stock kind by name or
// code (or names a part the register lacks, code 999999), types a quantity and an urgency and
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
    // the stock grid laid out for the query kind, and loaded with the search in force
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();

    void BTVOLTAR_Click();
    void BTCANCELAR_Click();
    void BTCONFIRMAR_Click();
    void BTAJUDA_Click();
    void BTCADE_Click();
    void BTNAOCAD_Click();
    void CMBESTOQUE_Click();
    void CmbProducao_Click();
    void CMBCSTESTOQUE_Click();
    void CMBORDEM_Click();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void TXTQTDE_Change();
    void GRIDESTOQUE_Click();

    // What the return button runs for the screen that opened the lookup (its item grid reload).
    std::function<void()> aoVoltar;
    // The products the stock grid shows, row 1 first.
    std::vector<service::LinhaEstoque> linhasEstoque;

    Rotulo *LBLFORMULARIO, *LBLENTRFORM, *LBLNRPEDIDO, *LBLTE, *LBLSEL, *LBLCODPROD, *LBLCODIGO, *LBLDESCRPECA, *LBLCPE,
        *LBLSPS_NEW;
    Combo *CMBESTOQUE, *CmbProducao, *CMBORDEM, *CMBCSTESTOQUE;
    Opcao *OPTATUAL, *OPTGERAL;
    CaixaTexto *TXTPESQUISA, *TXTCODIGOESTOQUE, *TXTCADASTRAR;
    Moldura *FRAPESQUISAR, *FRAGRID, *FRACODIGOPECA, *FRACODIGO999999, *FRADADOS;
    Abas* TABGERAL;
    Grade* GRIDESTOQUE;
    Botao *BTVOLTAR, *BTCANCELAR, *BTCONFIRMAR, *BtAbortar, *BTAJUDA, *BTCADE, *BTNAOCAD;

private:
    void criarControles();
    void ligarEventos();
    // The item picked and its quantity checked and written into the request; false when it was
    // refused (the user told, the pick and the quantity kept).
    bool incluirItem();
    // A part picked with a quantity typed and not confirmed yet.
    bool itemPorIncluir() const;
};

}  // namespace purchasing
