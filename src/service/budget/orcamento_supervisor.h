#pragma once
// The supervisor's side of a service order's budget: the values of the budget from labour,
// outsourcing, parts and discount, the delivery term read from its text, what each payment type
// prepares on the screen, the outsourcing checks of a conclusion, the next status of a concluded
// budget, and the writers of the conclusion (the budget's values and terms in OS_ORCA, the
// supervisor's stamp in OS_ORCA_POSICAO).
//
// The writers open the "MERIDANO" connection and close and release it before they return, and
// join the caller's unit of work (a conclusion writes all of its rows or none). Values are exact
// decimals.

#include "platform/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace service {

// --- values

struct ValoresOrcamento {
    plataforma::Decimal MAO_OBRA, TERCEIRIZACAO, SERVICO, PECAS, DESCONTO, TOTAL, EXCEDENTE_OC;
};
// The budget's values from the texts the screen holds (money texts with the decimal comma; an
// empty or non-numeric text counts 0): service = labour + outsourcing, total = service + parts −
// discount (negative when the discount is larger), and the surplus over the customer's purchase
// order = service + parts − its value.
ValoresOrcamento CALCULAR_VALORES_ORCAMENTO(const QString& MAO_OBRA, const QString& TERCEIRIZACAO, const QString& PECAS,
                                            const QString& DESCONTO, const QString& VALOR_OC);
// A discount above what it discounts (the service and the parts): the total would be negative.
bool DESCONTO_ACIMA_DO_ORCAMENTO(const ValoresOrcamento& v);

// The key filter of the labour and discount boxes: digits, Backspace and one comma (a second comma
// is dropped, as are "." and every other key; Enter passes). True for Enter.
bool FILTRAR_TECLA_VALOR(int& KeyAscii, const QString& TEXTO);

// --- delivery term

struct PrazoEntrega {
    long long PrzE = 0;  // the term stored: its days, 999 for immediate delivery
    long long DIAS = 0;  // the days to the deadline
};
// "IMEDIATO" is immediate (999, today); any other text begins with its days: its first two
// characters when characters 4 to 7 read "DIAS", else its first three read as far as they form a
// whole number ("5 DIAS" 5, "120 DIAS" 120); a text that begins with no number gives 0.
PrazoEntrega LER_PRAZO_ENTREGA(const QString& PRAZO_ENTREGA);

// --- payment types

// What choosing a payment type prepares: the form combo (the forms of the type, or the type's own
// text locked), the operation combo (the operations of a flag, the type texts of a selection key,
// or the type's text), the instalments (type 3) and the due date (days from today, or none).
struct RegraTipoPagamento {
    enum class Operacoes { FLAG, TIPOS, TEXTO_DO_TIPO };
    bool FORMAS_DO_TIPO = false;  // type 1: the form combo lists the type's forms and takes the focus
    Operacoes OPERACOES = Operacoes::TIPOS;
    QString CHAVE;  // the flag ("P_AP" …) or selection key ("P_PA", "P_DF")
    bool OPERACAO_HABILITADA = true;
    bool CLIQUE_OPERACAO = false;              // the operation's choice runs at once (its code is looked up)
    bool PARCELAS = false;                     // type 3: instalments and invoice term instead of the due date
    std::optional<long long> DIAS_VENCIMENTO;  // the due date today + days; none: not set here
    bool VENCIMENTO_HABILITADO = true;         // the due date box can be typed into
    bool MOLDURA_VENCIMENTO_FIXA = false;      // type 2: the due date's frame stays disabled
};
RegraTipoPagamento REGRA_TIPO_PAGAMENTO(long long tOpfi);

// The days of a payment form of type 1: none for form 1366, else the days of the form's text in
// ztr_prazodias (0 when it has none).
long long DIAS_FORMA_PAGAMENTO(long long fOpfi, const QString& FORMA_OPFI);

// --- the conclusion

// The next status of a concluded budget: 374, the budget waits for the customer's answer, for an
// order of any service account (7 and 13 as any other); none for an order without one.
std::optional<long long> PROXIMO_STATUS_SUPERVISOR(const QString& CCSP);

// Why a conclusion of an order of that account at that status is refused: the order has no service
// account, so the budget gives it no next status (the message says what to do); none when it has.
std::optional<QString> RECUSA_CONCLUSAO_SUPERVISOR(const QString& CCSP, const QString& SPS);

// The outsourcing checks of a conclusion, when the order carries an outsourcing value (neither
// empty nor zero): the service value must be above 20 % of it, and the order's newest live
// external-repair record must not stand at 387. The message of the first that fails, or none.
struct RecusaTerceirizacao {
    QString MENSAGEM;
    bool INFORMACAO = false;  // information icon and the title "ATENÇÃO !"
};
std::optional<RecusaTerceirizacao> VERIFICAR_TERCEIRIZACAO(long long NR_OS, const QString& SERVICO,
                                                           const QString& TERCEIRIZACAO);

struct ConclusaoOrcamento {
    QString NR_OS;
    // the texts of a budget the conclusion creates (the technician's and the supervisor's)
    QString DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, DESCRICAO_SERVICO;
    QString HR_TPRV;  // the hour box as shown: "__:__" (or "") is none
    // the values of the last calculation; no outsourcing keeps the stored one
    plataforma::Decimal vSERV, vDESC, vPECA, vFAT;
    std::optional<plataforma::Decimal> vTERZ;
    // the delivery term and the payment columns; empty ones are stored as Null
    QString PrzE, fOPFI, OPFI, pOPFI, Tpar;
    QString DT_VCTO;  // "dd/mm/yyyy"; "__/__/____" (or "") is none
    // the budget as the screen read it (CARIMBO_ORCAMENTO when it showed the order)
    std::optional<QString> CARIMBO;
};
// The change stamp of the order's budget as it stands (core::CARIMBO_REGISTRO of OS_ORCA): the
// screen keeps it when it shows the order.
QString CARIMBO_ORCAMENTO(const QString& NR_OS);
// The budget of the order: a budget the technician never wrote is inserted first with the texts
// (OTEC "SIM", SIT_ORCA "E"); then the values, the delivery term and the whole set of payment
// columns are stored (the texts stay as stored). The conclusion does not move the budget's own
// status, so it guards on what the screen read: when the budget changed since (another
// supervisor saved it), core::StatusAlterado ends the guarded step and nothing is written.
void GRAVAR_OS_ORCA_SUPERVISOR(const ConclusaoOrcamento& c);

// Why the user CUS may not conclude the budget of NR_OS as its supervisor: his live level is
// below the supervisor's (2, the menu's, read again now), or he is the budget's own technician
// (core::MESMA_PESSOA with the one who began or ended it, OS_ORCA_POSICAO.CF_ITOR and CF_FTOR: a
// second user code of his party is he). The message ends in
// "NADA FOI GRAVADO"; none when he may. Inside a unit of work the level is read under lock.
std::optional<QString> RECUSA_SUPERVISOR_ORCAMENTO(const QString& NR_OS, long long CUS);

// The supervisor's stamp on the budget's position (SIT_ORCA 1, the user, today and now); a
// position is inserted when the order has none. The technician's stamps are not touched. The
// session's user must pass RECUSA_SUPERVISOR_ORCAMENTO as the rows stand now: otherwise
// core::StatusAlterado with its message ends the guarded step, nothing written.
void GRAVAR_OS_ORCA_POSICAO_SUPERVISOR(const QString& NR_OS);

}  // namespace service
