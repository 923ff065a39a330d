#pragma once
// The external-repair record of a service order sent out for repair (OS_CTRLEPF): the key the
// viewer finds records by, the status a step gives, the record and position writers of a step,
// the supplier forecasts and the budget values.
//
// The rows themselves are read by leitura_ctrlepf.h (procedures only); the screens take the
// records the displays build from them (rotulos_ctrlepf.h, detalhe_ctrlepf.h).

#include "proximo_status.h"

#include "platform/decimal.h"
#include "platform/regras.h"

#include <QString>

#include <optional>

namespace plataforma::ui {
class Combo;
class Rotulo;
}  // namespace plataforma::ui

namespace external_repair {

// The form's procedure and its processes. Under the screen's own context (`proprio`) it is
// PRC_PROPRIO with every process of that procedure; opened under another screen's context (the
// CMER caption in LBLOUTROFORM) it is PRC_CMER with that context's processes only. LBLPRC and
// LBLSELECAO take the procedure's code and name.
void CARREGAR_PROCESSOS_CTRLEPF(plataforma::ui::Combo& CMBSEL, plataforma::ui::Rotulo& LBLPRC,
                                plataforma::ui::Rotulo& LBLSELECAO, const plataforma::ui::Rotulo& LBLOUTROFORM,
                                bool proprio, long long PRC_PROPRIO, long long PRC_CMER);

// The context the external-repair screen works under when opened with CONTEXTO (G_CONTEXTO):
// its own ("TERZ") and the families of its pop-up menu ("ESTORNAR", "REPARO", "REIMPRIMIR") as
// they are; any other text, which an earlier screen left behind since its opener sets none, is
// the empty context.
QString CONTEXTO_DA_ABERTURA(const QString& CONTEXTO);

// Whether process PSE takes a reversal's reason (the list of ZTR_ESTORNO under the process):
// the maintenance's processes from the control sheet's reprint to the customer's decision's
// reversal (9656 to 9660).
bool MOTIVO_DE_ESTORNO(const QString& PSE);

// The empty masked date and time boxes.
inline const QString DATA_VAZIA = QStringLiteral("__/__/____");
inline const QString HORA_VAZIA = QStringLiteral("__:__:__");

// A typed date "dd/mm/yyyy" that is complete and a real day; a typed time "HH:MM:SS" that is
// complete, hours 00 to 24 (24 only as 24:00:00), minutes and seconds 00 to 59. Anything else
// (the empty mask, a half-typed text) counts as not filled.
bool DATA_PREENCHIDA(const QString& DATA);
bool HORA_PREENCHIDA(const QString& HORA);

// --- the viewer's key

// The external-repair records (cancelled ones too) of the orders a key finds, in record order,
// one row per join match: by the internal control number ("CONTROLE INTERNO": a whole number is
// written "P" and six digits, any other text is used as typed), by the serial number ("NUMERO DE
// SERIE") or else by the order NR_OS. Pending: only orders still open (SIT_REG 'E').
struct ChaveRegistrosCtrlepf {
    QString TIPO;    // the search kind's caption
    QString NUMERO;  // as typed
    long long NR_OS = 0;
    bool PENDENTES = false;
};

// --- the step's next status

// The status a saved step gives the record and the order's position: "POSICAO REPARO" and
// "ORCAMENTO" by the repair position (1 399; 2, 5 and 7 387; 3 390; 4 398; 6 385, or 388 when the
// budget situation's text is "APROVAR ORÇAMENTO"), the supplier's answer to an RMA ("POSICAO
// FORRMA") by its position (11, the warranty granted, 399; 12, refused, 387), "POSICAO CLIENTE" by
// the budget situation code (1 388, 3 389). Texts are compared exactly. Any other position, a
// customer's answer that is neither an approval nor a refusal, and any other step are refused
// with what the user does instead: nothing is saved.
ProximoStatus ATUALIZAR_STATUS_MERIDANO(const QString& PROCESSO, const QString& sREP, const QString& SITUACAO_ORCA,
                                        const QString& SITORCA);

// --- budget values

// The values of a budget as the screen shows them ("###,###,##0.00").
struct ValoresOrcamento {
    QString vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, vFATURA;
};
// The amount of a money text as typed (1234,5) or shown (1.234,50); empty is 0; a text that is
// not a number is refused (plataforma::regras::dinheiro), never stored as 0.
plataforma::Decimal VALOR_MONETARIO(const QString& TEXTO);
// The message of a money box holding something that is not an amount its column holds.
using plataforma::regras::VALOR_INVALIDO;
// What the record's amounts hold (os_ctrlepf.vSERV … vFATURA: DECIMAL(19,4)): a typed budget
// value, discount, freight, other cost or invoice discount is an amount of this column, without
// a sign (plataforma::regras::vazioOuValor).
inline const plataforma::regras::Coluna VALOR_CTRLEPF = plataforma::regras::colunaDecimal(19, 4);
// Service (the typed value for account "3", else the value shown), less the discount, is the
// outsourcing value; with freight and other costs, less the invoice discount, the invoice value.
ValoresOrcamento RECALCULAR_VALORES_ORCAMENTO(const QString& cCSF, const QString& vORCA_DIGITADO,
                                              const QString& vSERV_MOSTRADO, const QString& vDESCONTO,
                                              const QString& vFRETE, const QString& vOUTROS, const QString& vDESC);
// Which discount of the same entries is above what it discounts: "vDESCONTO" above the service
// (the outsourcing value would be negative), else "vDESC" above the outsourcing value with
// freight and other costs (the invoice would be negative); empty when neither is.
QString DESCONTO_EXCEDENTE(const QString& cCSF, const QString& vORCA_DIGITADO, const QString& vSERV_MOSTRADO,
                           const QString& vDESCONTO, const QString& vFRETE, const QString& vOUTROS,
                           const QString& vDESC);
// Which cost of the same entries, each within VALOR_CTRLEPF, takes the invoice they add up to
// beyond what its column holds: "vOUTROS" when other costs are typed, else "vFRETE"; empty when
// the invoice fits.
QString VALOR_ALEM_DA_COLUNA(const QString& cCSF, const QString& vORCA_DIGITADO, const QString& vSERV_MOSTRADO,
                             const QString& vDESCONTO, const QString& vFRETE, const QString& vOUTROS,
                             const QString& vDESC);

// What the supplier's repair position asks of the position page (a rule of the position and the
// record's account):
// - `guardaValores`: positions 1 and 6 store the values, typed as numbers and no discount above
//   what it discounts; any other position stores none (its billed value shows zero);
// - `valorDoContrato`: position 1 is billed at the contract's value, which must exist;
// - `valorDoOrcamento`: position 6 is a budget: its typed value (not empty) and the workshop's
//   description are asked for, and the typed value is the service's;
// - `orcamentoDigitado`: the budget value box is open for typing (position 6 on an account
//   without contract); else the service value shown stands.
struct RegraPosicaoFornecedor {
    bool guardaValores = false;
    bool valorDoContrato = false;
    bool valorDoOrcamento = false;
    bool orcamentoDigitado = false;
};
RegraPosicaoFornecedor REGRA_POSICAO_FORNECEDOR(const QString& sREP, const QString& cCSF);

// The days of a term text: "15 DIAS" 15, "120 DIAS" 120, "5 DIAS" 5 (the leading number of its
// first two characters when characters 4 to 7 read "DIAS", else of its first three).
long long DIAS_DO_PRAZO(const QString& PRAZO);

// --- writers

// What a step of the record screen saves, as the screen's controls hold it.
struct PassoCtrlepf {
    QString PROCESSO;  // "POSICAO REPARO", "ORCAMENTO", "POSICAO FORRMA", "POSICAO CLIENTE", "ALTERAR" (maintenance)
    long long NR_OS = 0;
    QString sREP, FORNECEDOR_INFORMOU, DT_POS, HR_POS, PrzE, DT_PRZ;
    QString SIT_ORCA, DT_ORCA, HR_ORCA, PRZ_ORCA, DT_VAL, OBSORCAMENTO;
    QString vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, vFATURA;
    QString DESCRICAO_SERVOFICINA;
    QString CLIENTE_INFORMOU, DT_PCLI, HR_PCLI, DOCUMENTO;
    QString SPS_NEW;
    // the order's records as the screen read them when it showed them (CARIMBO_CTRLEPF): a step
    // that writes without moving the status (the maintenance's "ALTERAR") guards on them
    std::optional<QString> CARIMBO;
};

// The change stamp of the order's external-repair records as they stand (core::CARIMBO_REGISTRO
// of OS_CTRLEPF by NR_OS): the maintenance keeps it when it shows the record.
QString CARIMBO_CTRLEPF(long long NR_OS);
// Said when the records changed since the screen showed them (another workstation saved a
// position, a budget or a dispatch of the order): nothing was written.
QString MSG_CTRLEPF_ALTERADO(long long NR_OS);

// One update of the order's live records (SIT_REG 'E') with the step's columns (an RMA's answer as
// a repair position, nothing to pay): a column whose
// source is empty (an incomplete date or time too) keeps its stored value; the user and today
// and now stamp the position or the customer's answer (a refusal stores its repair position,
// 10, by which the returned unit goes on); the status when the rule gave one. A
// step with nothing to set runs no statement. The maintenance's "ALTERAR" sets the position
// and what it carries (1: the values shown and SIT_PAG 1; 2 to 5 and 7 to 10: every value 0 and
// SIT_PAG 9; 6: the values typed with the budget remark), the informant, position date and time,
// term, due date, the entry stamp and the workshop's description (Null when empty). With a
// CARIMBO its first statement locks the order's records and requires them as the screen read
// them; otherwise core::StatusAlterado (MSG_CTRLEPF_ALTERADO) ends the guarded step with nothing
// written. Only inside a unit of work then (core::PASSO_GUARDADO).
void GRAVAR_OS_CTRLEPF(const PassoCtrlepf& passo);

// The live position of the order at the status SPS_NEW; nothing when the rule gave none.
void GRAVAR_OS_ARQUIVO_POSICAO(long long NR_OS, const QString& SPS_NEW);

// A supplier forecast of a record, as typed; answers its key.
struct PrevisaoFornecedor {
    long long NR_CTRLEPF = 0;
    QString DT_INFO, FORNECEDOR_INFO, cMinfo, DT_PRTF, OBS_PRTF;
};
long long GRAVAR_OS_CTRLEPF_PREVTEC(const PrevisaoFornecedor& previsao);

// --- what a saved step says

// A status as the saved steps name it: its code and its installation text ("382-ENVIADO
// CTRLEPF"), the code alone when the installation has no text for it.
QString STATUS_COM_TEXTO(const QString& SPS);

// What a save of the record screen says once it is committed: the step saved, the record, the
// status it stands at now with its order, and the order ("POSIÇÃO REPARO - CTRLEPF NR >>>> 8101
// GRAVADO COM SUCESSO - STATUS >> 399-EM REPARO NO FORNECEDOR - ORDEM DE SERVIÇO >> 6201"). The
// step is named by its action word, the customer's answer by its budget situation (SITORCA: an
// approval 1, a refusal 3); a forecast ("POSICAO FORNECEDOR") moves no status and names the one
// the record keeps.
QString MSG_PASSO_GRAVADO(const QString& PROCESSO, const QString& SITORCA, const QString& NR_CTRLEPF,
                          const QString& NR_OS, const QString& SPS);

// The help line of the record screen once a unit is shown and in the steps it starts: with the
// unit shown (PROCESSO "SEL", "REPARAR", "ENVIO"), the steps its buttons offer (`botoes`, the
// names of the step buttons shown, in the bar's order) and the way back, or a reversal's page
// (`estorno`); in a step, what it asks and the button that saves it.
QString AJUDA_DA_UNIDADE(const QString& PROCESSO, bool estorno, const QStringList& botoes);

}  // namespace external_repair
