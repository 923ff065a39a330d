#pragma once
// What the screens of an external-repair record share as screens: the pages that show the unit's
// service order, the record, its dispatch, its remittance, the supplier's position with its
// values and the customer's position, the reversal's reason and confirmation, and the check of a
// supplier's position before it is saved. Each screen places the pages on its own tabs.

#include "TelaProcessoCtrlepf.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <QStringList>

#include <array>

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
    plataforma::ui::Grade* GRIDRELENVIO;
    // remittance and supplier pages
    plataforma::ui::Abas *TABREMESSA, *TABFORNECEDOR;
    plataforma::ui::Moldura *FRAFORNECEDOR_POSICAO, *FRAFORNECEDOR_ORCA, *FRAFORNECEDOR_DESCRSERV,
        *FRAFORNECEDOR_DESPESASTERZ, *FRAPOSICAOCLIENTE;
    // supplier position
    plataforma::ui::Rotulo *LBLsREP, *LBLFCDTHR_IPFOR;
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
