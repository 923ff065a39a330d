#pragma once
// The technical supervisor's service manager launcher: a row of buttons and a right-click menu
// that open the report centre in its modes, the purchase request, the receiving reports, the
// service-order position and maintenance screens, the contract and the commercial management.
// It keeps no data and writes nothing; its result grid is laid out and never filled.

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"

#include <map>

namespace reports {

class KORVANTE_FRMGERENCIADOR : public processo::TelaProcesso {
    Q_OBJECT
public:
    KORVANTE_FRMGERENCIADOR();

    void Form_Load() override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void AJUSTAR_GRIDDADOS();
    // the screen's one public operation; it does nothing
    void IMPRESSAO();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void BtSalvar_Click();
    void BTLIBERAR_Click();
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BtImp_Click();
    void MNU_CMESERVICO_EMPRESTIMOREP_Click();
    void MNU_CMESERVICO_PAMC_Click();

    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Moldura* FRACONTROLE = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Opcao* OPTOS = nullptr;
    plataforma::ui::Opcao* OPTSERIE = nullptr;
    plataforma::ui::Opcao* OPTCTRLI = nullptr;
    plataforma::ui::Rotulo* LBLMOSTRAOS = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    plataforma::ui::Moldura* FRAPESQUISA_FISCAL = nullptr;
    plataforma::ui::Moldura* FRAFILTRAR = nullptr;
    plataforma::ui::Moldura* FRARESULTADO = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    plataforma::ui::ItemMenu* MNU_CMESERVICO = nullptr;
    std::map<QString, plataforma::ui::Botao*> botoes;  // by control name

private:
    void criarControles();
    plataforma::ui::Botao* botao(const char* nome) const { return botoes.at(QString::fromUtf8(nome)); }
    // Stores the context (when given) and shows the screen modally, in the handler's trap.
    void abrir(const char* codigo, const char* procedimento, const char* contexto, const char* tela);
};

}  // namespace reports
