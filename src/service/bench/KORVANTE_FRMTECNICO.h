#pragma once
// The technician bench: the technician finds a unit by its order number, internal control
// number or serial, the bench shows the order and offers the steps its status allows (start,
// stop, support, parts, OIP order, finish), checks each step and decides the order's next
// status; the writers store the step. The bench's state (`estado_`, estado_bancada.h) holds the
// order loaded, the word the step runs in and what the technician chose: the handlers fill it,
// the rules take it with the step's word, and mostrarEstado() writes the state labels from it. A
// handler that changes the page goes through the frame (irPara), whose INICIAR_TELA takes the
// page's word into the state and rebuilds the screen from the state.
//
// The class is divided over several files: the frame, the status strip, the idle timer and
// leaving (KORVANTE_FRMTECNICO.cpp), the checks (…_consiste.cpp), the load of an order
// (…_dados.cpp), the search and work list (…_busca.cpp), the next-status rule (…_status.cpp),
// the field handlers (…_campos.cpp), the steps and their buttons (…_passos.cpp), the writers of
// the work records (…_registros.cpp) and the parts writers and grids (…_pecas.cpp).

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/orders/busca_os.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/devolucao_pecas.h"
#include "service/parts/grades_pecas.h"
#include "TelaBancada.h"
#include "bancada_fluxo.h"
#include "bancada_status.h"
#include "estado_bancada.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/decimal.h"
#include "platform/ui.h"

#include <array>
#include <functional>
#include <vector>

namespace service {

class KORVANTE_FRMTECNICO : public TelaBancada, public ChamadorAcessoEstoque {
    Q_OBJECT
public:
    KORVANTE_FRMTECNICO();

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();

    // --- checks, next status, load
    // The check of the step in the state's word.
    void CONSISTE();
    // The next status of the order in the word `palavra`, taken into the state and shown.
    void ATUALIZAR_STATUS_MERIDANO(const QString& palavra);
    void MOSTRAR_DADOS();
    void LIMPAR_ORDEM_ANTERIOR();

    // --- status strip, idle timer, help, cancel, exit
    void MOSTRAR_STATUS();
    void TIM_A_Timer();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();  // public: the budget benches return the bench to its start page
    void BtSair_Click();

    // --- search and work list
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void OPTORDEMPRODUCAO_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void CHKTECNICO_Click();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // --- field handlers
    void CMBOPSERVICO_Click();
    void CMBSITUACAO_Click();
    void CMBSOLUCAO_Click();
    void CMBSEMCONSERTO_Click();
    void CMBSOLUCAO_KeyPress(int& KeyAscii);
    void CMBSITPRODUTO_KeyPress(int& KeyAscii);
    void CMBPRODUTOOIP_KeyPress(int& KeyAscii);
    void CMBPRODUTOOIP_Click();
    void TXTCTRLINTERNOOIP_LostFocus();
    void CMBSUPORTE_TECNICO_Click();
    void TXTSUPORTE_TECNICO_Change();
    void Check1_Click();
    void LBLMCOBRATECMATR_Click();
    void LBLMDATACOBRA_Click();

    // --- buttons that change the action word or open another screen
    void BTINICIAR_Click();
    void BTORCA_Click();
    void BTDOCTEC_Click();
    void BTLAUDOTECNICO_Click();
    void BTPRODUCAO_Click();
    void BTOS_Click();
    void BTCTRLETECNICO_Click();
    void BTREPARO_Click();
    void BTSUPORTE_Click();
    void BTOIP_Click();
    void BtRetirar_Click();
    void BtEstoque_Click();
    void BTSTP_Click();
    void BTDESCARTE_Click();

    // --- the steps: save, conclude, stop, support request, new OIP order, awaited parts, close of
    // a parts order, abort of a withdrawal
    void BtSalvar_Click();
    void BtConcluir_Click();
    void BTPARAR_Click();
    void BTSOLICITARSUPOTEC_Click();
    void BTGERAR_Click();
    void BTAGPECA_Click();
    void BTENCERRARPEDIDO_Click();
    void BtAbortar_Click();

    // --- the parts grid (public: the stock screens reload it by name when they close)
    void AJUSTAR_GRIDOSVDA_PEDIDO();
    Q_INVOKABLE void CARREGAR_GRIDOSVDA_PEDIDO();
    void AJUSTAR_GRIDOSVDA_TEMP();
    Q_INVOKABLE void CARREGAR_GRIDOPEDIDO_TEMP() override;

    // --- writers of a step: work records
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_OS_ARQUIVO_POSICAO_STP();
    // The master order's position at the status `SPS` its adjustment worked out.
    void GRAVAR_OS_ARQUIVO_POSICAO_MASTER(const QString& SPS);
    void GRAVAR_OS_ARQUIVO_SERVICO();
    void DEFINIR_VALORSERVICO();
    void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
    void GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
    void GRAVAR_OS_INFOSERVICE();
    void GRAVAR_OS_FICHAPRODUCAO();
    void GRAVAR_OS_FICHACLIENTE();
    void GRAVAR_CTRLQ_ARQUIVO();
    void GRAVAR_OS_DISPONIVEL();
    void GRAVAR_OS_LAUDOTECNICO();
    void GRAVAR_OS_BACKUP();
    void GRAVAR_FISCAL_LFRELESTQVDA_OS();
    void GRAVAR_FLUXO_TRABALHO();
    void GRAVAR_OS_STEC_SUPORTE_TECNICO();
    void GRAVAR_OS_OIP();
    void GRAVAR_OS_ARQUIVO_POSICAO_OIP();
    void GRAVAR_OS_REL_OIP();
    void GRAVAR_OS();

    // --- writers of a step: parts orders, parts sales and parts requests
    void GRAVAR_ZXTEMP_OSVDA();
    void GRAVAR_OSVDA();
    void GRAVAR_OSVDA_ARQPEDIDO();
    void GRAVAR_OSVDA_STP_ARQPEDIDO();
    void GRAVAR_ESTOQUE_CENTRAL();
    void GRAVAR_ESTOQUE_CENTRAL_SAIDA();
    void ENCERRAR_ZXTEMP_OSVDA();
    void GRAVAR_ESTOQUE_SCPRA();
    void GRAVAR_ESTOQUE_SCPRA_PEDIDO();
    // The close of a parts order withdrawn against the technician's requests: the units of each
    // part go to the new sale; false at the first part whose units are not there.
    bool BAIXAR_ESTOQUE_PECAS_STP();

    // The idle tick count (0 to 4 counting, 99 asking, 100 switched off) and the count of "P"
    // letters typed into the number field since the last Backspace or clearing.
    int CONTADOR_OCIOSO = 0;
    int CONTADOR_P = 0;
    // The minutes of the work period the time sheet closed last (read by the service record).
    long long MINUTOS_TRABALHADOS = 0;
    // The service-value figures (seven values and two currency amounts) the service record's
    // writer sets to zero.
    std::array<plataforma::Decimal, 9> VALORES_SERVICO{};

    // The bench's state, and its one display: every state label written from it.
    EstadoBancada& estado() { return estado_; }
    const EstadoBancada& estado() const { return estado_; }
    void mostrarEstado();

    // --- state labels (the display of the state)
    plataforma::ui::Rotulo* LBLSPS;
    plataforma::ui::Rotulo* LBLSPS_NEW;
    plataforma::ui::Rotulo* LBLCODTEC;
    plataforma::ui::Rotulo* LBLOS;
    plataforma::ui::Rotulo* LBLRMR;
    plataforma::ui::Rotulo* LBLCODPROD;
    plataforma::ui::Rotulo* LBLCODIGO;
    plataforma::ui::Rotulo* LBLCCSP;
    plataforma::ui::Rotulo* LBLCS;
    plataforma::ui::Rotulo* LBLCOBRA;
    plataforma::ui::Rotulo* LBLIBM;
    plataforma::ui::Rotulo* LBLCHK;
    plataforma::ui::Rotulo* LBLPM;
    plataforma::ui::Rotulo* LBLNRPEDIDO;
    plataforma::ui::Rotulo* LBLDTFIMREP;
    plataforma::ui::Rotulo* LBLHORAFIMREP;
    plataforma::ui::Rotulo* LBLCTRL;
    plataforma::ui::Rotulo* LBLSTS;
    plataforma::ui::Rotulo* LBLCTR;
    plataforma::ui::Rotulo* LBLSPR;
    plataforma::ui::Rotulo* LBLNDF;
    plataforma::ui::Rotulo* LBLCODPROD_DIV;
    plataforma::ui::Rotulo* LBLIDtOpFiscal;
    plataforma::ui::Rotulo* LBLcNOP_ENTRADA;
    plataforma::ui::Rotulo* LBLCODPRODOIP;
    plataforma::ui::Rotulo* LBLPARTNUMBEROIP;
    plataforma::ui::Rotulo* LBLSITOS;
    plataforma::ui::Rotulo* LBLSPROD;
    plataforma::ui::Rotulo* LBLOSMASTER;
    plataforma::ui::Rotulo* LBLSPS_MASTER;
    plataforma::ui::Rotulo* LBLIDtRS;
    plataforma::ui::Rotulo* LBLCRS;
    plataforma::ui::Rotulo* LBLCMZ;
    plataforma::ui::Rotulo* LBLNR_NFE;
    plataforma::ui::Rotulo* LBLDT_NFE;
    plataforma::ui::Rotulo* LBLPN_CLIENTE;
    plataforma::ui::Rotulo* LBLPARTN;
    plataforma::ui::Rotulo* LBLcSetor;
    plataforma::ui::Rotulo* LBLDM;
    plataforma::ui::Rotulo* LBLOSOIP;
    plataforma::ui::Rotulo* LBLNR_OIP;
    plataforma::ui::Rotulo* LBLNR_SupTec;
    plataforma::ui::Rotulo* LBLIDtSupTec;
    plataforma::ui::Rotulo* LBLPedSERV;
    plataforma::ui::Rotulo* LBLIDEstq;
    plataforma::ui::Rotulo* LBLcVDA;
    plataforma::ui::Rotulo* LBLQTDE;
    plataforma::ui::Rotulo* LBLNRSTP;
    plataforma::ui::Rotulo* LBLNIVELATUAL;
    plataforma::ui::Rotulo* LBLvPECAORCA;

    // --- search frame and start page
    plataforma::ui::Moldura* FRAOS;
    plataforma::ui::Combo* CMBOPSERVICO;  // "CMBOPSERVIÇO"
    plataforma::ui::Opcao* OPTOS;
    plataforma::ui::Opcao* OPTCTRLI;
    plataforma::ui::Opcao* OPTSERIE;
    plataforma::ui::Opcao* OPTORDEMPRODUCAO;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Rotulo* LBLMOSTRAOS;
    plataforma::ui::Rotulo* LBLMOS;
    plataforma::ui::Rotulo* LBLSERVICO;  // "LBLSERVIÇO"
    plataforma::ui::Grade* GRIDDADOS;

    // --- stage strip
    plataforma::ui::Moldura* FRAMOSTRA;
    std::vector<plataforma::ui::Rotulo*> LBLMS;  // the eighteen stages, in order
    plataforma::ui::Rotulo* LBLSTATUSPARADO;
    plataforma::ui::Rotulo* LBLSTATUSMERIDANO;

    // --- tab control and its pages
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura* FRAORDEMSERVICO;
    plataforma::ui::Moldura* FRAINICIO;
    plataforma::ui::Moldura* FRAHELP;
    plataforma::ui::Moldura* FRAROHS;
    plataforma::ui::Moldura* FRALAUDO;
    plataforma::ui::Moldura* FRAOIP;
    plataforma::ui::Moldura* FRAFIM;
    plataforma::ui::Moldura* FRAPEDIDO;
    plataforma::ui::Moldura* FRACARTAOCOBRA;
    plataforma::ui::Moldura* FRASUPORTE;
    plataforma::ui::Moldura* FRAINFORMACAOTEC;
    plataforma::ui::Moldura* FRACONCLUSAOTECNICA;
    plataforma::ui::Moldura* FRADEVSEMCONSERTO;
    plataforma::ui::Moldura* FRADEFEITOAPRESENTADO;
    plataforma::ui::Moldura* FRANDF;
    plataforma::ui::Moldura* FRAINF1;

    // page 0: the order
    plataforma::ui::Rotulo* LBLNOMEPRODUTO;
    plataforma::ui::Rotulo* LBLTIPOEQUIPA;
    plataforma::ui::Rotulo* LBLSETOR;
    plataforma::ui::Rotulo* LBLCTRLINTERNO;
    plataforma::ui::Rotulo* LBLSERIE;
    plataforma::ui::Rotulo* LBLSERIAL_CLIENTE;
    plataforma::ui::Rotulo* LBLNOMECCSP;
    plataforma::ui::Rotulo* LBLCONTASERVICO;
    plataforma::ui::Rotulo* LBLSITITEM;
    plataforma::ui::Rotulo* LBLTIPORAZAO;
    plataforma::ui::Rotulo* LBLCLIENTE;
    plataforma::ui::Rotulo* LBLDATAENTRADA;
    plataforma::ui::Rotulo* LBLHORAENTRADA;
    plataforma::ui::Rotulo* LBLDIAS;
    plataforma::ui::Rotulo* LBLFUNCIONARIO_RCBTO;
    plataforma::ui::Rotulo* LBLNRFENTRADA;
    plataforma::ui::Rotulo* LBLSTATUS_PRODUTO;
    plataforma::ui::Rotulo* LBLSTATUSOS;
    plataforma::ui::Rotulo* LBLCTRLEPF;
    plataforma::ui::Rotulo* LBLNR_CTRLEPF;
    plataforma::ui::Rotulo* LBLDATAIREPTEC;
    plataforma::ui::Rotulo* LBLHORAIREP;
    plataforma::ui::Rotulo* LBLMOSTRARPNCORRETO;
    plataforma::ui::Rotulo* LBLPNCORRETO;
    plataforma::ui::Grade* GRIDRELSERVICO;
    plataforma::ui::Grade* GRIDFICHATEC;
    // page 1: start
    plataforma::ui::Marcador* CHKTECNICO;
    plataforma::ui::Marcador* Check1;
    // page 2: technical report
    plataforma::ui::Marcador* CHK1;
    plataforma::ui::Marcador* CHK2;
    plataforma::ui::Marcador* CHK3;
    plataforma::ui::Marcador* CHK4;
    plataforma::ui::Combo* CMBSEMCONSERTO;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    // page 3: new OIP order
    plataforma::ui::Combo* CMBPRODUTOOIP;
    plataforma::ui::CaixaTexto* TXTCTRLINTERNOOIP;
    plataforma::ui::CaixaTexto* TXTOBSDEFOIP;
    plataforma::ui::Combo* CMBACAO;
    // page 4: finishing
    plataforma::ui::Combo* CMBSITUACAO;
    plataforma::ui::Combo* CMBSOLUCAO;
    plataforma::ui::Combo* CMBSITPRODUTO;
    plataforma::ui::Rotulo* LBLMSOLUCAO_SISTEMA;
    plataforma::ui::Opcao* OPTDEFFIXO;
    plataforma::ui::Opcao* OPTDEFINTERMITENTE;
    plataforma::ui::CaixaTexto* TXTDEFEITOENCONTRADO;
    plataforma::ui::CaixaTexto* TXTOBS_CONCLUIR;
    plataforma::ui::Rotulo* LBLMSGTECNICO;
    // page 5: parts order
    plataforma::ui::Grade* GRIDPEDIDO;
    plataforma::ui::Rotulo* LBLITEM;
    plataforma::ui::Rotulo* LBLQTDEITEM;
    plataforma::ui::Rotulo* LBLvPECA;
    // page 6: the ZUZIV customer card
    plataforma::ui::Marcador* CHKCOBRAAUSENTE;
    plataforma::ui::Opcao* OPTTPPROD_ATM;
    plataforma::ui::Opcao* OPTTPPROD_IMPRESSORA;
    plataforma::ui::Opcao* OPTTPPROD_MICRO;
    plataforma::ui::Opcao* OPTCOBRASIM;
    plataforma::ui::Opcao* OPTCOBRANAO;
    plataforma::ui::CaixaTexto* TXTNR_CHDO;
    plataforma::ui::CaixaTexto* TXTSERIE_EQPTO;
    plataforma::ui::CaixaTexto* TXTCOBRASERIEEQPTO;
    plataforma::ui::CaixaTexto* TXTCOBRAFALHA;
    plataforma::ui::CaixaTexto* TXTTEC_MATR;
    plataforma::ui::MascaraEdicao* MSKCOBRADATA;
    plataforma::ui::Opcao* OPTCOBRAREPARADO;
    plataforma::ui::Opcao* OPTCOBRASREPARO;
    plataforma::ui::Opcao* OPTCOBRASDEFEITO;
    plataforma::ui::Opcao* OPTCOBRACONDICIONAL;
    plataforma::ui::Opcao* OPTCOBRAOUTROS;
    plataforma::ui::Rotulo* LBLCOBRAPARTNUMBER;
    plataforma::ui::Rotulo* LBLCOBRASERVICOEXECUTADO;
    // page 7: support request
    plataforma::ui::Combo* CMBSUPORTE_TECNICO;
    plataforma::ui::CaixaTexto* TXTSUPORTE_TECNICO;

    // --- buttons
    plataforma::ui::Botao* BTAJUDA;
    plataforma::ui::Botao* BTSAIR;
    plataforma::ui::Botao* BTCANCELAR;
    plataforma::ui::Botao* BtSalvar;
    plataforma::ui::Botao* BtConcluir;
    plataforma::ui::Botao* BtAbortar;
    plataforma::ui::Botao* BTINICIAR;
    plataforma::ui::Botao* BTPARAR;
    plataforma::ui::Botao* BTREPARO;
    plataforma::ui::Botao* BtRetirar;
    plataforma::ui::Botao* BTSUPORTE;
    plataforma::ui::Botao* BTSOLICITARSUPOTEC;
    plataforma::ui::Botao* BTAGPECA;
    plataforma::ui::Botao* BTOIP;
    plataforma::ui::Botao* BTGERAR;
    plataforma::ui::Botao* BTCHK;
    plataforma::ui::Botao* BTESTOQUE;
    plataforma::ui::Botao* BTSTP;
    plataforma::ui::Botao* BTDESCARTE;
    plataforma::ui::Botao* BTENCERRARPEDIDO;
    plataforma::ui::Botao* BTPRODUCAO;
    plataforma::ui::Botao* BTDOCTEC;
    plataforma::ui::Botao* BTCTRLETECNICO;
    plataforma::ui::Botao* BTOS;
    plataforma::ui::Botao* BTORCA;
    plataforma::ui::Botao* BTLAUDOTECNICO;

    plataforma::ui::Temporizador* TIM_A;

    // The tab pages of TABGERAL, 0 to 7.
    static constexpr int ABA_ORDEM = 0, ABA_INICIO = 1, ABA_LAUDO = 2, ABA_OIP = 3, ABA_FIM = 4, ABA_PEDIDO = 5,
                         ABA_FICHA_CLIENTE = 6, ABA_SUPORTE = 7;

private:
    void criarControles();
    void criarAbaOrdem(QWidget* pagina);
    void criarAbasDoReparo();
    void criarBotoes();
    // The screen's background (a Windows colour value).
    void definirFundo(long long cor);
    // Shows another screen modally; the idle timer does not count while it is open.
    void mostrarModal(const QString& tela);
    // The search after Enter or a click on the work list (TXTNUMERO holds the number).
    void pesquisar();
    // The key kind of the search.
    ModoNumero modoNumero() const;
    void prepararFinalizacao();

    // The step `palavra` begins: the state's word, shown.
    void emPasso(const QString& palavra);
    // Runs a step's writers as a guarded step of the loaded order (its position must still stand at
    // the status loaded), starting from the order's own status; false when another workstation moved it (the
    // user was told, the bench is back on its start page).
    bool gravarPasso(const std::function<void()>& escritores);
    // The check of the action word; false when it refused (the flag emptied when asked).
    bool verificado(bool limparFalha);
    // The installation's switch for the customer-visible notes.
    bool notasAoCliente() const;
    // The save's writers of a finish, after the time sheet and the customer note.
    void gravarFinalizacao();
    // The next-status rule's decision on the state in the word `palavra` (the quality-control
    // switch read when the rule asks for it).
    DecisaoStatusBancada decisaoDeStatus(const QString& palavra);
    // A start, stop or finish whose rule gives the order no next status would save and leave it
    // where it is: the rule's refusal is shown (why, and where the unit goes), the support request
    // it names is offered, and nothing is written (true).
    bool passoRecusado(const QString& palavra);
    // The support request offered on a step's page when the rule refuses the step.
    void mostrarSuporteSeRecusado();
    // The start is saved only with the certification ticked (true: refused, told why).
    bool inicioSemCertificacao();
    // What a save that moved the order says: the order and the status it stands at now (and the
    // return of the parts given back, with its number).
    void avisarGravado();
    // A finish that leaves the unit unrepaired asks of each part sold to it whether it was fitted
    // and kept or is given back (into `pecasDevolvidas_`).
    void perguntarPecasVendidas();
    // The save's return of the parts given back (DEVOLVER PEÇA OSVDA's); a refusal rolls the whole
    // save back with its message.
    void DEVOLVER_PECAS_VENDIDAS();
    // The technician's temporary order of the withdrawal (0: none).
    long long pedidoTemporario() const;
    // After a load of the parts grid with lines: its counts, the close and abort buttons, the tab.
    void mostrarPedido(const TotaisPedidoOs& totais);
    // While a withdrawal is open, the help line below the pages names the buttons it shows.
    void mostrarAjudaRetirada();
    // A withdrawal for the unit left open (never closed nor aborted) is offered before a new one
    // begins; taken up (true), the bench stands on it as its own, to close it or give it back.
    bool retomarRetiradaAberta();

    QList<plataforma::ui::Botao*> botoesDaBarra_;
    // The work list's lines as shown on the start page, and the parts grid's lines.
    std::vector<LinhaFluxoTrabalho> fluxo_;
    std::vector<LinhaPecasOs> pedido_;
    // The sale items the close of a parts order wrote, each with the temporary item it came from.
    std::vector<ItemCopiado> itensVendidos_;
    // The parts the finish gives back, and the return that took them.
    std::vector<PecaVendidaOs> pecasDevolvidas_;
    DevolucaoDaVenda devolucao_;
    // The purchase request the awaited-parts step raised (0: none).
    long long numeroSolicitacaoCompra_ = 0;
    // The open withdrawal the next RETIRAR layout takes up instead of opening one (0: none).
    long long retiradaRetomada_ = 0;
    int modaisAbertos_ = 0;
    EstadoBancada estado_;
};

}  // namespace service
