#pragma once
// The technical budget bench: the technician finds a unit whose order stands in the budget flow,
// starts or restarts its technical budget (203, 213 → 210), writes the budget with his position
// on the unit (210 → 260, 264, 239 or 240), and once the budget is cleared starts or restarts the
// repair (220, 223 → 230) and finishes it (230 → 400); either work can be stopped (213, 223). The
// action word in LBLPROCESSO is the screen's state: every handler writes it (often with a process
// code in LBLPSE) and calls INICIAR_TELA, which rebuilds the screen from it and from the labels of
// the loaded order. Opened modally by the technician bench's "Orçamento"; it always starts empty.
//
// The class is divided over files: the controls and the frame (KORVANTE_FRMORCA_TECNICO.cpp), the
// search, the check and the field handlers (…_busca.cpp), the load of an order with its strip and
// grids (…_dados.cpp), and the next status, the steps and the writers of a step (…_passos.cpp).

#include "TelaOrcamento.h"

#include "platform/ui.h"

#include <functional>
#include <vector>

namespace service {

class KORVANTE_FRMORCA_TECNICO : public TelaOrcamento {
    Q_OBJECT
public:
    KORVANTE_FRMORCA_TECNICO();

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;

    // --- help, cancel (public: a step ends with it), exit, the return to the technician bench
    void BTAJUDA_Click();
    void BTCANCELAR_Click() override;
    void BTSAIR_Click();
    void BTVOLTAR_Click();

    // --- search, check and fields
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void MSKHRT_Change();
    void MSKHRT_LostFocus();
    void CONSISTE() override;
    void CMBPOSICAO_ORCA_Click();
    void CMBPOSICAO_ORCA_KeyPress(int& KeyAscii);
    void CMBSOLUCAO_Click();
    void CMBSOLUCAO_KeyPress(int& KeyAscii);
    void CMBSITPRODUTO_KeyPress(int& KeyAscii);
    void OPTDIV_Click();
    void OPTOK_Click();

    // --- the load of an order, its stage strip and grids
    void MOSTRAR_DADOS() override;
    void MOSTRAR_STATUS();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDRELSERVICO();
    void CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
    void AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();
    void CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();

    // --- next status and the steps
    void ATUALIZAR_STATUSMERIDANO();
    void BTINICIAR_Click();
    void BTPARAR_Click();
    void BtRetirar_Click();
    void BTREPARO_Click();
    void BtSalvar_Click();
    void BtAbortar_Click();

    // --- writers of a step
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
    void GRAVAR_OS_ORCA();
    void GRAVAR_OS_ORCA_POSICAO();
    void GRAVAR_OS_LAUDOTECNICO();
    void GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
    void GRAVAR_OS_ARQUIVO_SERVICO();
    void GRAVAR_FLUXO_TRABALHO();
    void GRAVAR_OS_INFOSERVICE();

    // The minutes of the work period the time sheet closed last (the service record stores them).
    long long MINUTOS_PERIODO = 0;

    // --- the screen's own hidden labels
    plataforma::ui::Rotulo* LBLSITUACAO;
    plataforma::ui::Rotulo* LBLSTS;
    plataforma::ui::Rotulo* LBLSPR;
    plataforma::ui::Rotulo* LBLCTR;
    plataforma::ui::Rotulo* LBLSIT_ORCA;

    // --- the order's page: the budget's situation and the history grids
    plataforma::ui::Rotulo* LBLSITUACAO_ORCA;
    plataforma::ui::Grade* GRIDRELSERVICO;
    plataforma::ui::Grade* GRIDFICHATEC;
    // page 1: the technician's budget
    plataforma::ui::Moldura* FRATECNICO;
    plataforma::ui::CaixaTexto* TXTDEFEITO;
    plataforma::ui::CaixaTexto* TXTDETALHE_TECNICO;
    plataforma::ui::CaixaTexto* TXTDESCRICAO_SERVTEC;
    plataforma::ui::MascaraEdicao* MSKHRT;
    plataforma::ui::Combo* CMBPOSICAO_ORCA;
    plataforma::ui::Opcao* OPTDIV;
    plataforma::ui::Opcao* OPTOK;
    plataforma::ui::CaixaTexto* TXTDIVERGENCIA;
    // page 2: the start's notes and the repair's closing data
    plataforma::ui::Moldura* FRAHELP;
    plataforma::ui::Moldura* FRAFIN;
    plataforma::ui::CaixaTexto* TXTDEFEITOENCONTRADO;
    plataforma::ui::Opcao* OPTDEFINTERMITENTE;
    plataforma::ui::Opcao* OPTDEFFIXO;
    plataforma::ui::Moldura* FRAINF1;
    plataforma::ui::Combo* CMBSOLUCAO;
    plataforma::ui::Combo* CMBSITPRODUTO;
    plataforma::ui::CaixaTexto* TXTOBS_CONCLUIR;
    // page 3: the off-table budget (the shared page)
    // page 4: the budget's parts (never shown)
    plataforma::ui::Moldura* FRAPEDIDO;
    plataforma::ui::Grade* GRIDPEDIDO;
    // page 5: the technical report
    plataforma::ui::Moldura* FRALAUDO;
    plataforma::ui::Marcador* CHK1;
    plataforma::ui::Marcador* CHK2;
    plataforma::ui::Marcador* CHK3;
    plataforma::ui::Marcador* CHK4;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    plataforma::ui::Combo* CMBSEMCONSERTO;

    // --- buttons
    plataforma::ui::Botao* BTINICIAR;
    plataforma::ui::Botao* BTPARAR;
    plataforma::ui::Botao* BTREPARO;
    plataforma::ui::Botao* BtRetirar;
    plataforma::ui::Botao* BTSUPORTE;
    plataforma::ui::Botao* BTSAIR;
    plataforma::ui::Botao* BtAbortar;
    plataforma::ui::Botao* BTESTOQUE;
    plataforma::ui::Botao* BTDESCARTE;
    plataforma::ui::Botao* BTSTP;
    plataforma::ui::Botao* BTVOLTAR;

    // The tab pages of TABGERAL.
    static constexpr int ABA_ORDEM = 0, ABA_TECNICO = 1, ABA_REPARO = 2, ABA_FORA_TABELA = 3, ABA_PEDIDO = 4,
                         ABA_LAUDO = 5;

private:
    void criarControles();
    void criarAbaOrdem(QWidget* pagina);
    void criarAbasDoOrcamento();
    void criarBotoes();
    // The next status as the rule decides it, starting from the order's own.
    void calcularProximoStatus();
    // The divergence note shown, emptied and focused while "PRODUTO DIVERGENTE" is chosen.
    void mostrarDivergencia();
    // A step that moves the unit: its writers run as one guarded step and, once saved, the screen
    // says what it wrote (the order and the status it took, read inside the step, since the screen
    // is emptied after it).
    void gravarEAvisar(const std::function<void(bool notas)>& escritores);

    QList<plataforma::ui::Botao*> botoesDaBarra_;
};

}  // namespace service
