#pragma once
// The fiscal party detail (screen "FISCAL_SUBFRMDETALHE_RAZAO", form 346, logical name "DETALHE
// RAZAO"): the issuer or addressee of the NF-e screen that opened it, shown read-only. The NF-e
// detail screens open it from their issuer and addressee buttons with a marker in G_CONTEXTO
// ("EMITENTE-NFe PROPRIO-SAIDA" …): the marker says which screen opened it and whether the party
// is the one of the document (the caller's LBLCRS and LBLIDtRS) or the installation's own
// company (type 10, the session's company code). The document's numbers are copied from the
// caller too. MOSTRAR_DADOS reads the party (fiscal::LER_RAZAO_FISCAL) and fills the screen
// from a table of controls and columns; the registration status shows as a strip of eight
// coloured boxes. Nothing is written, neither to the database nor to the caller.

#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

namespace dialogs {

struct RazaoDetalhe;
struct EntregaRazao;

class FISCAL_SUBFRMDETALHE_RAZAO : public processo::TelaProcesso {
    Q_OBJECT
public:
    FISCAL_SUBFRMDETALHE_RAZAO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_STATUS_RAZAO();
    Q_INVOKABLE void MOSTRAR_DADOS() override;
    void BtSair_Click();
    void CHKEND_ENTREGAIGUAL_Click();
    void CHKEND_FATIGUAL_Click();

    // The strip's designed colour, light red (a Windows colour value); its letters colour it as
    // every status strip (services::COLORIR_FAIXA_STATUS).
    static constexpr long long COR_DESENHO = 0x8080FF;

    using Rotulo = plataforma::ui::Rotulo;
    using CaixaTexto = plataforma::ui::CaixaTexto;
    using Combo = plataforma::ui::Combo;
    using Mascara = plataforma::ui::MascaraEdicao;
    using Opcao = plataforma::ui::Opcao;

    // frame, caller and status
    Rotulo *LBLENTRFORM, *LBLFORMULARIO, *LBLCRS, *LBLIDtRS, *LBLNR_FISCAL, *LBLNR_DF, *LBLSPS, *LBLSTATUSMERIDANO,
        *LBLSTATUSPARADO;
    Rotulo *LBLMS_RESTRICAO, *LBLMS_BASICO, *LBLMS_FISCAL, *LBLMS_FIN, *LBLMS_SERVICO, *LBLMS_COMERCIO,
        *LBLMS_MARKETING, *LBLMS_RELACIONAMENTO;
    plataforma::ui::Abas *TABGERAL, *TABCADENDERECO;
    plataforma::ui::Marcador *CHKEND_ENTREGAIGUAL, *CHKEND_FATIGUAL;
    plataforma::ui::Botao* BTSAIR;
    // identity, person kind and documents
    Rotulo *LBLIDcRS, *LBLCADASTRO, *LBLTIPO_RS, *LBLRAZAO_SOCIAL, *LBLCMZ, *LBLCLISUB, *LBLFANTASIA, *LBLETIQUETA,
        *LBLMCPFCNPJ, *LBLMRGIE, *LBLCODIDIE;
    Combo *CMBCLASSE, *CMBINDICADORIE;
    Mascara *MSKCNPJ, *MSKCPF, *MSKNIVER, *MSKCNPJ_EE;
    CaixaTexto *TXTIE, *TXTRG, *TXTNUMERO, *TXTCOMPLEMENTO, *TXTNUMERO_EE, *TXTCOMPLEMENTO_EE, *TXTIE_EE;
    Opcao *OPTISENTO, *OPTIE, *OPTISENTO_EE, *OPTIE_EE;
    // addresses, flags, contacts
    Rotulo *LBLENDERECO, *LBLENDERECO_EE, *LBLCADASTROENTREGA, *LBLCADASTROFATURA, *LBLCODCONDOMINIO,
        *LBLCEP_ENTREGARETIRA, *LBLCCE_EE;
    Combo *CMBCOMPLEMENTO, *CMBCOMPLEMENTO_EE;

private:
    void criarControles();
    // The record's values written into the screen (the display of the party record).
    void preencherRegistro(const RazaoDetalhe& r);
    void preencherEntrega(const EntregaRazao& r);
    // The address tab of a check box: shown while the box is clear.
    void mostrarAbaEndereco(int aba, const plataforma::ui::Marcador& caixa);
};

}  // namespace dialogs
