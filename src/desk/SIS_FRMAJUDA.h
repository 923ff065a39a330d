#pragma once
// The help dialog (form 12, "AJUDA MERIDANO"): the help text of the topic the opening screen
// kept, the documented processes of its own procedure, a fixed information page and the
// buttons that open the documentation browser, the process manual, the failure reports and,
// for access level 5 only, the correction register. Choosing the process 9989 turns it into
// the status lookup: the family's status codes by type and name or by number, one status with
// its text, detail and exit process, beside the legend of each area's code range. The action
// word in LBLPROCESSO is "INICIAR" or "SPS". It writes no row.

#include "processo/TelaProcesso.h"

#include "platform/controles.h"

namespace desk {

class SIS_FRMAJUDA : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMAJUDA();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();

    void CMBSEL_Click();
    void CMBTIPODESPS_Click();
    void CMBSTATUS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTMANUALCONSULTARAPIDA_Click();
    void BTMANUALOPERACAO_Click();
    void BTSUPORTETECNICO_Click();
    void BTDSIC_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    plataforma::ui::Abas* TABGERAL = nullptr;
    // the information page
    plataforma::ui::Moldura* FRADADOS = nullptr;
    plataforma::ui::Rotulo* LBLMDADOS = nullptr;
    // the status lookup
    plataforma::ui::Moldura *FRASTATUS = nullptr, *FRASPS = nullptr, *FRAMOSTRAR = nullptr;
    plataforma::ui::Combo *CMBTIPODESPS = nullptr, *CMBSTATUS = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Rotulo *LBLSPS = nullptr, *LBLSTATUS = nullptr, *LBLDETALHE = nullptr, *LBLOUTPSE = nullptr,
                           *LBLPROCESSOPSE = nullptr;
    plataforma::ui::Botao *BTMANUALCONSULTARAPIDA = nullptr, *BTMANUALOPERACAO = nullptr, *BTSUPORTETECNICO = nullptr,
                          *BTDSIC = nullptr, *BTFALECONOSCO = nullptr, *BTCANCELAR = nullptr, *BTSAIR = nullptr;
    // state
    plataforma::ui::Rotulo *LBLSHNA = nullptr, *LBLIDsps = nullptr;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // The status of the code now in LBLSPS shown in the detail frame (the legend hidden).
    void mostrarStatus();
    // Hides the dialog's buttons and shows those given.
    void mostrarSo(std::initializer_list<plataforma::ui::Botao*> botoes);
    // Shows another screen modally: nothing is set before, nothing read after.
    void mostrar(const char* codigo, const char* procedimento, const char* tela);
};

}  // namespace desk
