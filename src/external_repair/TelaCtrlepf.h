#pragma once
// What the screens of an external-repair record share as screens: the pages that show the unit's
// service order, the record, its dispatch, its remittance, the supplier's position with its
// values and the customer's position, the reversal's reason and confirmation, and the check of a
// supplier's position before it is saved. Each screen places the pages on its own tabs.

#include "TelaProcessoCtrlepf.h"
#include "rotulos_ctrlepf.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <QStringList>

#include <array>
#include <vector>

namespace external_repair {

struct PassoCtrlepf;

class TelaCtrlepf : public TelaProcessoCtrlepf {
    Q_OBJECT
public:
    using TelaProcessoCtrlepf::TelaProcessoCtrlepf;

    enum AbaFornecedor { FOR_POSICAO, FOR_ORCAMENTO, FOR_DESCRICAO, FOR_DESPESAS };

    // the unit and its record
    plataforma::ui::Moldura *FRAORDEMSERVICO, *FRACTRELPF_TERZ, *FRAENVIO;
    plataforma::ui::Rotulo *LBLOS, *LBLCODPROD, *LBLSITITEM, *LBLMOSTRARPNCORRETO, *LBLPNCORRETO, *LBLDT_NFE, *LBLDIAS,
        *LBLNR_CTRLEPF, *LBLIDtCTRLEPF = nullptr, *LBLTIPO_CTRLEPF, *LBLcCSF, *LBLNR_ENVIO, *LBLcFor, *LBLNR_RMT;
    // the unit's order page (the product's own code and the party type where the screen has them)
    plataforma::ui::Rotulo *LBLRMR, *LBLNRFENTRADA, *LBLNR_NFE, *LBLCTRLINTERNO, *LBLSERIE, *LBLSERIAL_CLIENTE,
        *LBLHORAENTRADA, *LBLPN_CLIENTE, *LBLPARTN, *LBLNOMEPRODUTO, *LBLTIPOEQUIPA, *LBLcSetor, *LBLSETOR, *LBLCRS,
        *LBLCLIENTE, *LBLCMZ, *LBLCOBRA, *LBLCCSP, *LBLNOMECCSP, *LBLCS, *LBLCONTASERVICO, *LBLDM, *LBLSPROD,
        *LBLSTATUS_PRODUTO, *LBLSITOS, *LBLSTATUSOS, *LBLFUNCIONARIO_RCBTO;
    plataforma::ui::Rotulo *LBLCODIGO = nullptr, *LBLTIPO_RS = nullptr;
    // the order's status: its code, and its text in the label the screen shows it in
    plataforma::ui::Rotulo *LBLSPS = nullptr, *LBLSTATUSMERIDANO = nullptr, *LBLSTATUS_MERIDANO = nullptr;
    // the record's page and the dispatch frame
    plataforma::ui::Rotulo *LBLFCDTHR_CTRLEPF, *LBLCONTA_SERFOR, *LBLSPS_TERZ, *LBLSTATUS_TERZ, *LBLFCDTHR_CTRLEPF_ENVIO,
        *LBLFORNECEDOR;
    plataforma::ui::Grade* GRIDRELENVIO;
    // the remittance's pages
    plataforma::ui::Rotulo *LBLFCDTHR_CTRLEPF_REMESSA, *LBLRMX_RMT, *LBLNR_FISCAL_RMT, *LBLFCDTHR_RMXEMISSAO_REMESSA,
        *LBLFCDTHR_RMXEMBALAGEM_REMESSA, *LBLFCDTHR_RMXEMBALAEXP_REMESSA, *LBLFCDTHR_RMXEXPEDICAO_REMESSA,
        *LBLNOTA_REMESSA, *LBLFCDTHR_NOTAFISCALREMESSA, *LBLFCDTHR_REGISTRONF_REMESSA, *LBLFCDTHR_LIBERANF_REMESSA,
        *LBLNR_CTRLS_RMT, *LBLTIPO_CTRLS_RMT, *LBLFCDTHR_CTRLS_RMT, *LBLNR_ERM_RMT, *LBLFCDTHR_ERM_RMT, *LBLDTSAIDA_RMT;
    // remittance and supplier pages
    plataforma::ui::Abas *TABREMESSA, *TABFORNECEDOR;
    plataforma::ui::Moldura *FRAFORNECEDOR_POSICAO, *FRAFORNECEDOR_ORCA, *FRAFORNECEDOR_DESCRSERV,
        *FRAFORNECEDOR_DESPESASTERZ, *FRAPOSICAOCLIENTE;
    // supplier position (LBLPrzE: the term's days, on the screens that take a position)
    plataforma::ui::Rotulo *LBLsREP, *LBLFCDTHR_IPFOR, *LBLPrzE = nullptr;
    plataforma::ui::Combo *CMBPOSICAO_REPARO, *CMBPRAZO;
    plataforma::ui::CaixaTexto* TXTFORNECEDOR_INFORMOU;
    plataforma::ui::MascaraEdicao *MSKDT_POS, *MSKHR_POS, *MSKDTPRAZO;
    // supplier budget
    plataforma::ui::MascaraEdicao *MSKDT_ORCA, *MSKHR_ORCA, *MSKDTVALIDA;
    plataforma::ui::Combo* CMBPRAZOVAL;
    plataforma::ui::CaixaTextoMultilinha *TXTOBSORCAMENTO, *TXTDESCRICAO_SERVOFICINA;
    // budget values
    plataforma::ui::Rotulo *LBLvSERV, *LBLvTerz, *LBLvFATURA;
    plataforma::ui::CaixaTexto *TXTvORCA, *TXTvDESCONTO, *TXTvFrete, *TXTvOUTROS, *TXTvDESC;
    // customer position
    plataforma::ui::Rotulo *LBLSITORCA, *LBLFCDTHR_IPCLI;
    plataforma::ui::Combo* CMBSITUACAO_ORCA;
    plataforma::ui::CaixaTexto *TXTCLIENTEINFORMOU, *TXTDOCUMENTO;
    plataforma::ui::MascaraEdicao *MSKDT_PCLI, *MSKHR_PCLI;
    // reversal (its frame, reason and acknowledgement are the frame's)
    plataforma::ui::Botao* BTESTORNAR;
    // the reversal's box: BTESTORNAR shows while it is ticked
    void CHKESTORNO_Click();

protected:
    // The unit of service order NR_OS on its page (UNIDADE_CTRLEPF): order, receipt, product,
    // customer, account, situations and status, the days since its entry (also in
    // G_DIAS_DECORRIDOS); the item situation's
    // colour and the correct part number shown for a divergent item. An order not found:
    // "NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR", G_VER
    // "VER" and false; nothing is changed.
    bool exibirOrdem(long long NR_OS);
    // What every record screen shows of a unit on its order page: all but the entry note's
    // date, the sector and the divergent item's part number, which each screen shows its way.
    void mostrarOrdem(const UnidadeCtrlepf& u);
    // The item situation's colour ("DIVERGENTE" red, "OK" light green) and, for a divergent item,
    // the correct part number's labels shown.
    void mostrarSituacaoItem();
    // The live record of service order NR_OS on its pages (REGISTRO_CTRLEPF), each stored term
    // written with `dias` after its number; nothing without a record.
    void exibirRegistro(long long NR_OS, const QString& dias);
    // A record on the record's pages, in the order the combos take their texts.
    void mostrarRegistro(const RegistroCtrlepf& r, const QString& dias);
    // Whether the packaging's line of the remittance page shows its receipt of the protocol
    // (RPP) rather than the protocol's sending to it (EVP).
    virtual bool embalagemPeloRecebimento() const { return false; }
    // The dispatch contents grid GRIDRELENVIO laid out with its ten columns (ajustarGradeEnvio),
    // then its rows (escreverUnidadesDoEnvio). Answers the rows.
    int carregarGradeEnvio(long long NR_ENVIO);
    void ajustarGradeEnvio();
    // A row of GRIDRELENVIO, after its item number, per live record of dispatch NR_ENVIO (none
    // for 0), each kept in unidadesDoEnvio_.
    void escreverUnidadesDoEnvio(long long NR_ENVIO);
    // The repair positions of the record's supplier account (LBLcCSF) listed in CMBPOSICAO_REPARO,
    // the position it showed kept as its text: the list the step offers holds the stored position,
    // so its code (LBLsREP) never stands beside an empty combo.
    void carregarPosicoesReparo();
    // The supplier's delivery term picked in CMBPRAZO: LBLPrzE its days (PRAZO_IMEDIATO for
    // "IMEDIATO"), MSKDTPRAZO today plus those days, then disabled. An empty term changes nothing.
    void escolherPrazo();
    // the units of the dispatch GRIDRELENVIO shows, a row each
    std::vector<UnidadeDoEnvio> unidadesDoEnvio_;

    // The save asked for: the screen's check; when it passed, `salvar` and `cancelar` hide (true).
    // The supplier budget's discount, outsourcing, freight, other, deduction and invoice values
    // into the step `p`.
    void valoresDoOrcamento(PassoCtrlepf& p) const;
    bool salvamentoConsistido(plataforma::ui::Botao* salvar, plataforma::ui::Botao* cancelar);

    // A caption and its masked box on a page, at a column and line of the page's grid.
    plataforma::ui::MascaraEdicao* mascara(QWidget* pai, const char* nome, const char* legenda, const char* formato,
                                           int coluna, int linha);

    // The service order's page (`codigoETipo`: with the product's own code and the party type shown).
    void criarAbaOrdem(QWidget* pagina, bool codigoETipo);
    // The record's page (`comTipo`: the type's code beside its text).
    void criarAbaCtrlepf(QWidget* pagina, bool comTipo);
    // The dispatch frame with its contents grid.
    void criarMolduraEnvio(QWidget* pai, int esquerda, int topo, int largura, int altura);
    // The remittance's four pages (TABREMESSA, `altura` twips high), their frames named as the
    // screen names them, under the screen's captions.
    plataforma::ui::Abas* criarAbaRemessa(QWidget* pagina, const std::array<const char*, 4>& molduras,
                                          const QStringList& legendas = {"Prenota-RMX", "Nota de Remessa",
                                                                         "CTRLS-Remessa", "Protocolo ERM -Remessa"},
                                          int altura = 5700);
    void criarAbaFornecedor(QWidget* pagina);
    void criarAbaPosicaoCliente(QWidget* pagina);
    // the reversal frame; `comAviso` adds the warning above the acknowledgement box
    void criarMolduraEstorno(QWidget* pagina, int topo, int altura, bool comAviso = false);

    // A failed check: the information box, G_VER "VER" and the focus on the field (none for nullptr).
    void recusar(const QString& texto, QWidget* foco,
                 const QString& titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    // The supplier's position before a save: position, informant, position date and time, due
    // date, then a contract value for position 1 or the budget value (empty, or with
    // `zeroEhVazio` "0,00") and the workshop's description for 6; any other position writes "0,00"
    // into the control named `zerado`. False after a refusal (recusar).
    bool consistirPosicaoFornecedor(bool zeroEhVazio, const char* zerado);
    // The money boxes of the supplier's budget (budget value, discount, freight, other costs,
    // invoice discount) each empty or an amount of the record's columns (VALOR_CTRLEPF: no sign,
    // nothing beyond DECIMAL(19,4)), and the invoice they add up to within the column too; the
    // first box that is not (or the cost that takes the invoice beyond) gets VALOR_INVALIDO and
    // the focus, and the answer is false (nothing is computed or stored from it).
    bool valoresNumericos();
    // The budget value box is open for typing only where its value is stored: position "6" of a
    // typed-budget account (LBLcCSF "3").
    void abrirValorOrcamento();
    // The writer of reversal PSE at status SPS_NEW, in its own trap: 9657 the dispatch NR_ENVIO,
    // 9658 the supplier's budget, 9659 the repair position, 9660 the customer's decision of order
    // NR_OS; any other process writes nothing.
    void estornarProcesso(const QString& PSE, long long NR_OS, long long NR_ENVIO, const QString& SPS_NEW);
};

}  // namespace external_repair
