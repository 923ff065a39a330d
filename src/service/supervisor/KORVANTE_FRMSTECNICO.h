#pragma once
// The technical supervisor desk: the supervisor chooses a work queue, picks an order from its list
// or types its number, sees the order with the technician's findings and report, starts a decision
// and chooses its action. The screen is split over several files: the controls
// (KORVANTE_FRMSTECNICO.cpp), the frame of each state and queue (_quadro), the order, the queue
// and the checks (_dados), the buttons and openers (_botoes).
//
// The order loaded and the decision on it are the desk's state (`estado_`, estado_mesa.h): the
// handlers fill it, the rules take it with the desk's word in it, and mostrarEstado() writes the
// state labels from it; the labels are its display and are not read back.

#include "estado_mesa.h"
#include "mesa_registros.h"
#include "mesa_supervisor.h"
#include "service/bench/TelaBancada.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMSTECNICO : public TelaBancada {
    Q_OBJECT
public:
    KORVANTE_FRMSTECNICO();

    // tabs of TABGERAL
    enum {
        ABA_OS,
        ABA_CTRLEPF,
        ABA_TECNICO,
        ABA_LAUDO,
        ABA_AVALIACAO,
        ABA_SUPERVISOR,
        ABA_PESQUISAR,
        ABA_RESULTADO,
        ABA_INFORMACAO
    };

    void Form_Load() override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void MOSTRAR_DADOS();
    void MOSTRAR_DADOS_CTRLEPF();
    void CARREGAR_GRIDDADOS();
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();

    void CMBSEL_Click();
    void GRIDDADOS_Click();
    void BTPESQUISAR_Click();
    void BTLIMPA_PESQUISA_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void OPTOS_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void CMBACAO_Click();
    void BtConcluir_Click();
    void BtSalvar_Click();
    void BtTerceriz_Click();
    void BtRMA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void BTORCA_Click();
    void BTPRODUCAO_Click();
    void BTLAUDOTECNICO_Click();
    void BTLAUDO_Click();
    void BTCTRLSAIDA_Click();
    void BtAguarda_Click();
    void BTDETPROD_Click();
    void BTGERENTE_Click();
    void MNU_ESTORNAR_Click();
    void MNU_REPARO_Click();
    void MNU_REIMPRIMIR_Click();

    // --- the search panel (KORVANTE_FRMSTECNICO_pesquisa.cpp)
    void ATUALIZAR_PESQUISA();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void CMBGRID_Click();
    void CMBTIPORAZAO_Click();
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void LBLTIPORS_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void TXTLETRAS_KeyPress(int& KeyAscii);
    void CMBNOME_DEPTO_Click();
    void LBLMDEPTO_Click();
    void CMBNOME_SETOR_Click();
    void LBLMSETOR_Click();
    void CMBNOME_SETOR_KeyPress(int& KeyAscii);
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTNR_NFE_LostFocus();
    void MSKDT_NFE_KeyPress(int& KeyAscii);
    void MSKDT_NFE_LostFocus();
    void LBLMDOCTERCEIRO_Click();

    // --- state and identity
    // --- the loaded order's codes the desk works from
    plataforma::ui::Rotulo *LBLOS, *LBLCODPROD, *LBLcSetor, *LBLcDepto, *LBLCRS, *LBLCMZ, *LBLIDtRS, *LBLTIPO_RS,
        *LBLDM, *LBLIBM, *LBLCLASSE, *LBLStDev, *LBLNR_CTRLEPF, *LBLMATRIZ, *LBLRAZAOSOCIAL, *LBLTIPOCST_RS, *LBLIDcRS,
        *LBLNDF, *LBLIDtCTRLEPF, *LBLNR_ENVIO;

    // --- toolbar
    plataforma::ui::Botao *BTORCA, *BTCTRLSAIDA, *BtAguarda, *BTRMA, *BTCONFIRMAR, *BTBACKUP, *BTCANCELAR, *BTLAUDO,
        *BTPRODUCAO, *BtAlterar, *BTDETPROD, *BtSalvar, *BtTerceriz, *BTGERENTE, *BtConcluir, *BTPESQUISAR, *BTAJUDA,
        *BtSair;

    // --- queue choice and status
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::Moldura* FRASTATUS_MERIDANO;
    plataforma::ui::Rotulo *LBLSTATUS_MERIDANO, *LBLSPS, *LBLSPS_NEW;

    plataforma::ui::Abas* TABGERAL;

    // tab "OS"
    plataforma::ui::Moldura* FRAORDEMSERVICO;
    plataforma::ui::Rotulo *LBLRMR, *LBLNRFENTRADA, *LBLNR_NFE, *LBLDT_NFE, *LBLCTRLINTERNO, *LBLSERIE,
        *LBLSERIAL_CLIENTE, *LBLTIPOEQUIPA, *LBLSETOR, *LBLPARTN, *LBLPN_CLIENTE, *LBLNOMEPRODUTO, *LBLCCSP,
        *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLSITITEM, *LBLSITOS, *LBLSTATUSOS, *LBLSPROD, *LBLSTATUS_PRODUTO,
        *LBLCLIENTE, *LBLCOBRA, *LBLDATAENTRADA, *LBLHORAENTRADA, *LBLFUNCIONARIO_RCBTO, *LBLDIAS, *LBLMOSTRARPNCORRETO,
        *LBLPNCORRETO;

    // tab "CTRLEPF"
    plataforma::ui::Abas *TABCTRLEPF, *TABREMESSA;
    plataforma::ui::Moldura *FRACTRELPF_TERZ, *FRACTRELPF_ENVIO, *FRACTRELPF_POSICAOFOR, *FRACTRELPF_ORCA,
        *FRACTRELPF_RETORNO, *FRACTRELPF_REMESSA_PRENOTA, *FRACTRELPF_REMESSA_NOTAREMESSA, *FRACTRELPF_REMESSA_CTRLSRMT,
        *FRACTRELPF_REMESSA_PRC_ERM;

    // tab "Técnico"
    plataforma::ui::Moldura *FRAFIM, *FRACONCLUSAOTECNICA;
    plataforma::ui::Rotulo *LBLDEFEITO_ENCONTRADO, *LBLTDA, *LBLCTR, *LBLSOLUCAO, *LBLOBS_CONCLUIR, *LBLSTS,
        *LBLNOME_STS, *LBLCODTEC, *LBLNOMETECNICO, *LBLNRPEDIDO;
    plataforma::ui::Grade *GRIDRELSERVICO, *GRIDFICHATEC;
    plataforma::ui::Botao *BTCHK, *BTLAUDOTECNICO, *BTCONSUMO, *BTFICHACLIENTE;

    // tab "Laudo Técnico"
    plataforma::ui::Moldura* FRALAUDO;
    plataforma::ui::Rotulo *LBLOSSC, *LBLTECNICO, *LBLDATALAUDO;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    plataforma::ui::Combo* CMBSEMCONSERTO;
    plataforma::ui::Marcador *CHK1, *CHK2, *CHK3, *CHK4;

    // tab "Avaliação Téc"
    plataforma::ui::Moldura* FRAAVALIACAO;

    // tab "Supervisor"
    plataforma::ui::Moldura *FRASTEC, *FRASTEC_AVALIACAO, *FRASTEC_TERZ;
    plataforma::ui::Combo *CMBACAO, *CMBSITITEMSEL, *CMBAVALIACAOTECNICA;
    plataforma::ui::CaixaTexto *TXTOBSERVSUPERVISOR, *TXTOBS_ENVIOSTEC;
    plataforma::ui::Rotulo *LBLMSG, *LBLMSITITEMSEL, *LBLPROCESSOSTEC, *LBLCODSTEC, *LBLCTRLS;
    plataforma::ui::Marcador* CHKPRINTER_PRTTERZ;

    // tab "Pesquisar"
    plataforma::ui::Moldura *FRAPESQUISA, *FRARELATORIO, *FRADEPTO_SETOR, *FRANOTAENTRADA, *FRARAZAOSOCIAL,
        *FRACONTROLE, *FRAPRODUTO, *FRAPRODUTO_SELECIONADO, *FRAMOSTRARRS;
    plataforma::ui::Combo *CMBGRID, *CMBORDENAR, *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBTIPORAZAO, *CMBRAZAOSOCIAL;
    plataforma::ui::Botao* BTLIMPA_PESQUISA;
    plataforma::ui::CaixaTexto *TXTNR_NFE, *TXTNUMERO, *TXTLETRAS;
    plataforma::ui::MascaraEdicao* MSKDT_NFE;
    plataforma::ui::Opcao *OPTOS, *OPTCTRLI, *OPTSERIE;
    plataforma::ui::Rotulo *LBLMOSTRAOS, *LBLCODIGO, *LBLMORDENAR, *LBLGRIDSEL, *LBLTIPORS, *LBLMDEPTO, *LBLMSETOR,
        *LBLMDOCTERCEIRO, *LBLIDF_EM, *LBLTpNf, *LBLMDF;
    // the product filter: search by code, exact name or customer part number, stock or service
    // products; the product found is the criterion LBLCODPROD (LBLCODIGO the code shown)
    registers::PainelProduto painel;

    // tab "Resultado"
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG;

    // tab "Informação"
    plataforma::ui::Moldura* FRADADOS;

    plataforma::ui::ItemMenu *MNU_SERV, *MNU_ESTORNAR, *MNU_REPARO, *MNU_REIMPRIMIR;

    // The count of "P" letters typed into the number box since the last Backspace.
    int CONTADOR_P = 0;

private:
    void criarControles();
    void criarBarraSuperior();
    void criarAbaOrdem(QWidget* pagina);
    void criarAbaCtrlepf(QWidget* pagina);
    void criarAbaTecnico(QWidget* pagina);
    void criarAbaLaudo(QWidget* pagina);
    void criarAbaSupervisor(QWidget* pagina);
    void criarAbaPesquisa(QWidget* pagina);
    void criarAbaResultado(QWidget* pagina);
    // A value label with its heading above it (as wide as the value, or `larguraLegenda`).
    plataforma::ui::Rotulo* valor(const char* nome, const char* legenda, int esquerda, int topo, int largura,
                                  QWidget* pai, int larguraLegenda = 0);

    QString estado() const { return LBLPROCESSO->text(); }
    bool estadoEh(const char* s) const { return estado() == QLatin1String(s); }
    QString fila() const { return LBLPSE->text(); }
    void escolherBusca(int modo);
    void voltarAoInicio();
    EstadoMesa estado_;
    // The state labels written from the state: the order's status and codes, the decision's next
    // status, situations, account, action codes and the external-repair record.
    void mostrarEstado();
    // What the user chose on the supervisor page (action, return status, remarks, evaluation),
    // the queue and the desk's word into the state.
    void tomarEscolhas();
    // The order and the decision as the state holds them, for the writers.
    DecisaoMesa decisaoDaTela();
    // The save sequence (the handler's and the shortcuts') in the desk's word `palavra`.
    void gravar(const QString& palavra);
    // The hand-over protocol of the record just created, on the workstation's report printer.
    void DOCIMPR_PROTOCOLO_CTRLEPF_();
    // A screen of another area opened by name, modally.
    static void abrir(const char* nome);

    long long corSituacaoItem_ = 0;
    // The orders the work-queue list shows.
    std::vector<LinhaFilaMesa> fila_;
};

}  // namespace service
