#pragma once
// The service-order inquiry (screen name "KORVANTE_FRMORDEMSERVIÇO", form 23, logical name
// "DETALHE SERVIÇO"): finds service orders by internal control, serial, order number, customer
// serial or a customer 52S label, lists them, and shows one order read-only on its tabs (record,
// stage strip, laboratory with parts, restriction, external repair, quality control, packing,
// exit documents with availability, purchase order with 52S label and transfers), with buttons to
// the related inquiry screens. It writes nothing.

#include "consulta_os.h"
#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"

#include <array>
#include <vector>

namespace service {

class KORVANTE_FRMORDEMSERVICO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMORDEMSERVICO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    Q_INVOKABLE void CARREGAR_GRIDDADOS();

    // --- tab flags ("S" shows the tab)
    std::array<QString, 8> ABA_GERAL;
    QString ABA_DETALHE, ABA_PEDIDO, ABA_OS_DISPONIVEL;
    std::array<QString, 5> ABA_SAIDA;
    QString PN_52S, ANO_52S, WEK_52S, SEQ_52S;

    // --- the order in hand (the process frame and its state labels are TelaDeProcessos')
    plataforma::ui::Rotulo* LBLOS;

    // --- search area
    plataforma::ui::Moldura *FRACONTROLE, *FRAIBM52S, *FRASITREG;
    plataforma::ui::Opcao *OPTCTRLI, *OPTSERIE, *OPTOS, *OPTPENDENTE, *OPTTODOS;
    plataforma::ui::CaixaTexto *TXTNUMERO, *TXT52S;
    plataforma::ui::Rotulo *LBLMOSTRARNR, *LBLMOSTRAOS;
    plataforma::ui::Grade* GRIDDADOS;

    // --- detail area
    plataforma::ui::Moldura* FRAMOSTRA;
    std::array<plataforma::ui::Rotulo*, 18> LBLMS{};
    plataforma::ui::Abas *TABGERAL, *TABLABORATORIO, *TABSAIDA, *TABDETALHE, *TABPROTOCOLO, *TABIBM;
    plataforma::ui::Moldura *FRASAIDA_DETALHES, *FRADETALHE_OCC, *FRAIBM_LASTRO, *FRAIBM_52S_SAIDA;
    plataforma::ui::Grade *GRIDRELSERVICO, *GRIDFICHATEC, *GRIDPEDIDO, *GRIDCTRLQ, *GRIDOSDISPONIVEL, *GRIDRME;

    // record (tab "OS")
    plataforma::ui::Rotulo *LBLRMR, *LBLNR_NFE, *LBLDT_NFE, *LBLCODPROD, *LBLCODIGO, *LBLPARTN, *LBLTIPOEQUIPA,
        *LBLNOMEPRODUTO, *LBLPN_CLIENTE, *LBLcSetor, *LBLSETOR, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE,
        *LBLCCSP, *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLDM, *LBLSITITEM, *LBLTIPORAZAO, *LBLCRS, *LBLCMZ,
        *LBLCOBRA, *LBLCLIENTE, *LBLIBM, *LBLDATAENTRADA, *LBLHORAENTRADA, *LBLFUNCIONARIO_RCBTO, *LBLSPROD,
        *LBLSTATUS_PRODUTO, *LBLSITOS, *LBLSTATUSOS, *LBLSPS, *LBLSTATUSMERIDANO, *LBLNRFENTRADA, *LBLPNCORRETO,
        *LBLMOSTRARPNCORRETO, *LBLDIAS;
    // laboratory and quality control
    plataforma::ui::Rotulo *LBLTDA, *LBLDEFEITOENCONTRADO, *LBLOBS_CONCLUIR, *LBLSTS, *LBLNOME_STS, *LBLCTR,
        *LBLSOLUCAO, *LBLNOMETECNICO, *LBLNRPEDIDO, *LBLFCDTHR_AUDITORIA;
    // restriction
    plataforma::ui::Rotulo *LBLFC_DT_HR_RSTR, *LBLRI, *LBLFC_DT_HR_ERI, *LBLFC_DT_HR_TRI, *LBLFC_DT_HR_PRI, *LBLLSTR,
        *LBLCP_IBM, *LBLPSIBM, *LBLSI_IBM, *LBLFC_DT_HR_SVEM, *LBLFC_DT_HR_IVEM;
    // the restriction's kind ("LBLRESTRIÇÃO"), situation and observation; the customer informed
    // with its contact, channel, answer and message; the processing with its observation and the
    // impact report's kind, loss and action plan
    plataforma::ui::Rotulo *LBLRESTRICAO, *LBLSIT_RSTR, *LBLOBS_RSTR, *LBLFC_IROC, *LBLCONTATO, *LBLCANAL_INFO,
        *LBLPOS_CLI, *LBLMSG_INFO, *LBLFCDTHR_RESTRICAO_POSICAO, *LBLOBS_PROC, *LBLTIPO_IMPACTO, *LBLDESCRICAO_PERDA,
        *LBLPLANO_ACAO;
    plataforma::ui::CaixaTexto *TXTPROTOCOLOVEM, *TXTLACRE;
    plataforma::ui::MascaraEdicao* MSKDATAPOSICAO;
    // external repair
    plataforma::ui::Rotulo *LBLNR_CTRLEPF, *LBLIDtCTRLEPF, *LBLTIPO_CTRLEPF, *LBLFCDTHR_CTRLEPF, *LBLcCSF,
        *LBLCONTA_SERFOR, *LBLSPS_TERZ, *LBLSTATUS_TERZ;
    // the supplier's budget on the external-repair record: value ("LBLVLORÇAMENTO"), situation,
    // service text, observation, who entered it and the customer's answer
    plataforma::ui::Rotulo *LBLVLORCAMENTO, *LBLMSGORCA, *LBLDETALHEORCA, *LBLDETALHEPOSICAOORCA, *LBLFUNCIONARIOORCA,
        *LBLPOSICAOCLIORCA;
    // packing and exit
    plataforma::ui::Rotulo *LBLFCDTHR_EMBALAGEM, *LBLNR_FISCAL, *LBLNR_PROTOCOLO, *LBLFCDTHR_RMXEMISSAO,
        *LBLFCDTHR_RMXEMBALAGEM, *LBLFCDTHR_RMXEMBALAEXP, *LBLFCDTHR_RMXEXPEDICAO, *LBLFCDTHR_SEPARANOTA,
        *LBLNOTAFISCAL, *LBLFCDTHR_NOTAFISCALSAIDA, *LBLFCDTHR_REGISTRONF, *LBLFCDTHR_LIBERANF, *LBLNR_CTRLS,
        *LBLTIPO_CTRLS, *LBLFCDTHR_CTRLS, *LBLERM, *LBLFCDTHR_ERM, *LBLDTSAIDA;
    // "+ Detalhes"
    plataforma::ui::Rotulo *LBLNR_OCC, *LBLOCC, *LBLITEM_OCC, *LBLSPGIBM, *LBLPS_IBM, *LBLNR_LASTRO, *LBLIBM52S;

    // --- buttons
    plataforma::ui::Botao *BTAJUDA, *BTCANCELAR, *BTSAIR, *BTSAIR1, *BTCHK, *BtAlterar, *BTDETALHE_CTRLEPF,
        *BTDETALHE_FICHAENTRADA, *BTCSTAR_RMR, *BTCSTAR_RMX, *BTCSTAR_RME, *BTLAUDOTECNICO;

    // handlers
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void OPTCTRLI_Click();
    void OPTSERIE_Click();
    void OPTOS_Click();
    void OPTPENDENTE_Click();
    void OPTTODOS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void TXT52S_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void BTAJUDA_Click();
    void BtCancelar_Click();
    void BtSair_Click();
    void BTSAIR1_Click();
    void BTLAUDOTECNICO_Click();
    void BTDETALHE_FICHAENTRADA_Click();
    void BTCSTAR_RMR_Click();
    void BTCSTAR_RMX_Click();
    void BTCSTAR_RME_Click();
    void BTDETALHE_CTRLEPF_Click();

private:
    void criarBusca();
    void criarDetalhe();
    plataforma::ui::Rotulo* rotulo(const char* nome, QWidget* pai);
    // A value label under its caption across a frame (both named), kept with the record's labels.
    plataforma::ui::Rotulo* campo(const QString& nomeLegenda, const char* legenda, const QString& nome, int topo,
                                  QWidget* pai);

    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void CONSULTAR_52S();
    void escolherChave(plataforma::ui::Opcao* opcao, const char* nome, long long cor, bool limpar);
    void abrir(const char* codigo, const char* procedimento, const QString& tela, const char* contexto = nullptr);

    // the record
    void MOSTRAR_DADOS() override;
    void limparRegistro();
    void MOSTRAR_STATUS();
    void MOSTRAR_DADOS_LABORATORIO();
    void MOSTRAR_DADOS_RESTRICAO();
    void MOSTRAR_DADOS_CTRLEPF();
    void MOSTRAR_DADOS_ORCAMENTO();
    void MOSTRAR_DADOS_CTRLQ();
    void MOSTRAR_DADOS_EMBALAGEM();
    void MOSTRAR_DADOS_SAIDA();
    void MOSTRAR_DADOS_DETALHE();

    std::vector<QLabel*> registro_;  // every label a record load writes
    std::vector<consulta::LinhaListaOs> lista_;  // the lines the result grid shows
};

}  // namespace service
