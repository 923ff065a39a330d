#pragma once
// The NCM picker (screen "FISCAL_SUBFRMCLASSEFISCAL", form 180, logical name "CLASSE FISCAL"):
// finds one NCM classification by its code or by part of its description, shows it with its
// EX-TIPI and genre, and on "Confirmar" writes code, genre and EX-TIPI into the screen that
// opened it, then unloads. Its caption names the opening context; only the product register's
// context ("CADASTRO EQUIPAMENTO") gets a write-back, the other known contexts keep their
// captions and close without writing. It reads the database only.

#include "fiscal/ncm.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <optional>
#include <vector>

namespace dialogs {

class FISCAL_SUBFRMCLASSEFISCAL : public processo::TelaProcesso {
    Q_OBJECT
public:
    FISCAL_SUBFRMCLASSEFISCAL();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void TXTCODIGO_KeyPress(int& KeyAscii);
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void LBLMOSTRAR_Click();
    void GRIDDADOS_Click();
    void BTCONFIRMAR_Click();
    void BTNOVA_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    // the rows listed by the last name search, and the classifications they show from row 1 on
    long long CONTADOR = 0;
    std::vector<fiscal::ClasseFiscal> classes_;

    using Rotulo = plataforma::ui::Rotulo;
    Rotulo *LBLFORMULARIO, *LBLSEL, *LBLAPRESENTA, *LBLMSEL, *LBLMCODIGO, *LBLMOSTRAR, *LBLMGRID, *LBLITG,
        *LBLMCLASSEFISCAL, *LBLCODIGO, *LBLMEXTIPI, *LBLEXTIPI, *LBLMGENERO, *LBLGENERO, *LBLMCEST, *LBLNOME_CEST,
        *LBLcCEST;
    plataforma::ui::CaixaTexto *TXTCODIGO, *TXTPESQUISA, *TXTNOME;
    plataforma::ui::Opcao *OPTQQPARTE, *OPTCOMECA, *OPTFIM;
    plataforma::ui::Moldura *FRAAPRESENTA, *FRACODIGO, *FRAGRID, *FRAMOSTRARGRID, *FRAMOSTRAR;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Botao *BTCONFIRMAR, *BTCANCELAR, *BTSAIR, *BTNOVA;

private:
    void criarControles();
    // The chosen classification shown in place of the list, with the buttons that act on it.
    void mostrarEscolhida();
    // The list shown in place of the chosen classification (after a name search).
    void mostrarLista();
    // The classification the last code search found.
    std::optional<fiscal::ClasseFiscal> encontrada_;
};

}  // namespace dialogs
