#pragma once
// The frame of the read-only detail screens that show one own-issue NF-e record by its number
// (NR_DF) on the document-detail engine (fiscal/detalhe_documento.h): the CT-e third-party detail
// (form 471) and the NFC-e own-issue and third-party details (465, 466). A screen gives its
// profile: form code, logical name, the trap code of each step, its fill map (its names for the
// engine's labels), its LIMPAR_CAMPOS list, which tabs and frames each action word shows, its
// buttons, and the party options; it builds its own controls.
//
// Opened with its own logical name as context (the main window's menu) it starts at "INICIAR"
// with the entry band: the emission kind (CMBOPCAO) and the number (TXTNUMERO); Enter checks the
// number (CONSISTE: an outgoing document of the screen's model, CT-e or NFC-e, of that emission)
// and shows it ("SEL"). Opened
// with any other context it shows at once the number the fiscal document search holds in its
// LBLNR_DF. Every display starts from empty labels and grids; then the header, the parties, the
// items and, by the shipment protocol's type, the service or sales relation of the shipped items.

#include "TelaDetalheFiscal.h"

#include "fiscal/detalhe_documento.h"

#include "platform/codigo.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <functional>
#include <optional>
#include <vector>

namespace fiscal_detail {

// The trap code of a step and the procedure name its error report carries.
struct Passo {
    const char* codigo = nullptr;
    const char* nome = nullptr;
};

struct CodigosDocumento {
    Passo Form_Load, IDENTIFICAR_FORMULARIO, INICIAR_TELA, LIMPAR_CAMPOS, CARREGAR_COMBO, MOSTRAR_BOTOES,
        MOSTRAR_OBJETOS, CONSISTE, TXTNUMERO_KeyPress, MOSTRAR_DADOS, MOSTRAR_RAZAO, AJUSTAR_GRIDPEDIDO,
        CARREGAR_GRIDPEDIDO, AJUSTAR_GRIDRELDADOS_COMERCIO, CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO,
        CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO, AJUSTAR_GRIDRELDADOS_SERVICO, AJUSTAR_GRIDFISCAL_ERM, GRIDPEDIDO_Click,
        BTANULARSEL_Click, BTDETALHAR_Click, BtCancelar_Click, BtSair_Click;
};

struct PerfilDocumento {
    plataforma::Formulario cfs{0};
    const char* nome = "";  // the logical name
    CodigosDocumento codigos;
    fiscal::MapaRotulos mapa;
    std::vector<const char*> limpar;  // the labels LIMPAR_CAMPOS empties
    // The tabs of TABGERAL and the frames every start hides, and those "SEL" shows.
    std::vector<int> abasOcultas, abasDocumento;
    std::vector<const char*> quadrosOcultos, quadrosDocumento;
    // The shipment protocol's frame (tpNF "1") and the receipt protocol's ("0"), with their pages
    // of TABPRENOTA (-1: none); nullptr where the screen shows no frame by the direction.
    const char* quadroSaida = nullptr;
    const char* quadroEntrada = nullptr;
    int abaSaida = -1, abaEntrada = -1;
    bool statusNoDocumento = false;                       // FRASTATUS_MERIDANO in "SEL"
    std::optional<plataforma::Processo> processoDocumento;  // the process code "SEL" sets in LBLPSE
    // The document buttons shown in "SEL" under process PSE_DOCUMENTO (BtSair and BtCancelar always are).
    std::vector<const char*> botoesDocumento;
    fiscal::OpcoesParte partes;
    // The model of the documents the screen looks up by number, and the entry's prompt for it.
    plataforma::Codigo modelo{0};
    const char* pedido = "INFORME A NFe E TECLE ENTER";
    bool reguas = true;  // the window's two rules, along its top and under the button row
};

// The names these screens give the engine's labels (those of form 469), and a screen's own on
// top: the model's, nature's, print format's, environment's, purpose's and presence's texts, the
// emission date, the emission type's text into the combo CMBTIPODE_EMISSAONFe, the shipment's
// entered-by line, the status text, the freight account's and collection's names and the parties'
// type labels. The header's state code and period have no label there.
fiscal::MapaRotulos mapaDocumentoNumero(std::initializer_list<std::pair<const char*, const char*>> proprios = {});

class TelaDocumentoNumero : public TelaDetalheFiscal {
    Q_OBJECT
public:
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    virtual void IDENTIFICAR_OUTROFORMULARIO();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void CONSISTE();
    void AJUSTAR_GRIDFISCAL_ERM();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDRELDADOS_COMERCIO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void AJUSTAR_GRIDRELDADOS_SERVICO();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDPEDIDO_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BtCancelar_Click();
    void BtSair_Click();

    plataforma::ui::Abas *TABGERAL = nullptr, *TABDADOS = nullptr, *TABPRENOTA = nullptr, *TABFIN = nullptr;
    plataforma::ui::Grade* GRIDRELDADOS = nullptr;
    plataforma::ui::Grade* GRIDFISCAL_ERM = nullptr;  // the collection grid, where the screen has one
    plataforma::ui::Botao *BtCancelar = nullptr, *BtSair = nullptr, *BTDANFE = nullptr, *BTXML = nullptr,
                          *BTPDF = nullptr;
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Rotulo *LBLNR_DF = nullptr, *LBLFORMULARIO = nullptr;

    // The grid the document's items are listed on.
    plataforma::ui::Grade& gradeItens() const { return *itens_; }

protected:
    TelaDocumentoNumero(const QString& nomeTela, PerfilDocumento perfil);

    // Once the screen's controls stand: the item grid, the buttons wired, what a display writes
    // (every label and combo blank at design but the screen's state and the combos `entradas`).
    void concluirControles(plataforma::ui::Grade* itens, const QStringList& entradas = {});
    // The entry band, the status frame with the screen's state labels, and the button row.
    void criarFaixas();

    // The pages both designs share (TelaDocumentoNumero_leiaute.cpp), each built on the page or
    // frame given: TABGERAL, a strip nested on one of its pages, the NF-e identification (with the
    // screen's series label), the pre-invoice and its fiscal-book data, the shipment protocol, the
    // parties, the selected-item frame, the fiscal totals, the receivable, values, payment and
    // payment detail, transport (with the collection grid where the screen has one) and the
    // additional data.
    void criarTabGeral(const QStringList& abas);
    plataforma::ui::Abas* aninhada(const char* nome, int pagina, const QStringList& abas);
    void criarDadosNfe(QWidget* pagina, const char* serie);
    void criarPrenota(QWidget* pagina, std::initializer_list<std::pair<const char*, const char*>> campos);
    void criarEscritaFiscal(QWidget* pagina, const char* nome);
    void criarRmx(QWidget* pagina, std::initializer_list<std::pair<const char*, const char*>> campos);
    void criarPartes(QWidget* pagina, const char* tipoEmitente, const char* legenda);
    void criarTotaisFiscais(QWidget* pagina);
    void criarReceita(QWidget* pagina);
    void criarValores(QWidget* pagina, const char* moeda);
    void criarPagamento(QWidget* pagina);
    void criarDetalhePagamento(QWidget* pagina, const char* nome);
    void criarTransporte(QWidget* pagina, bool comColeta);
    void criarDadosAdicionais(QWidget* pagina);

    const PerfilDocumento& perfil() const { return perfil_; }

private:
    void passo(const Passo& p, const std::function<void()>& corpo);
    // The action word becomes "SEL", with the screen's process code.
    void documentoEscolhido();

    PerfilDocumento perfil_;
    plataforma::ui::Grade* itens_ = nullptr;
    QStringList dados_;  // the labels and combos a display writes (blank at design)
};

}  // namespace fiscal_detail
