#pragma once
// The freight's payable: the expense owed to the carrier and one instalment holding its whole
// total. Each writer takes its number and adds its row in one unit of work under the numbering
// lock, so two workstations never take one number. No event of the freight dialog runs them:
// they are called with plain inputs (the dialog's texts as shown).

#include "platform/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace dialogs {

// The dialog's values the payable reads.
struct EntradaDespesaFrete {
    QString LBLcTP;           // carrier code
    QString LBLVLTRANSPORTE;  // the total as shown ("1.234,56")
    QString CMBTIPO_OPFI;
    QString CMBFORMA_OPFI;
    QString LBLOpfi;
    QString MSKDT_VCTO;  // "__/__/____" or partly typed: no due date
    QString MOEDA_PADRAO;
    QString CFMP_PADRAO;
};

struct DespesaFrete {
    long long NR_DESPESA = 0;
    plataforma::Decimal VL_DESPESA;  // the total read exactly
    bool gravada = false;            // false: the number was already taken, nothing written
};
// One expense row of the carrier (expense code 12, kind 5, cost centre 8, "P"/"E"/"E"), dated
// today; payment type, form and operation only when not empty.
DespesaFrete GRAVAR_DESPESA(const EntradaDespesaFrete& e);

// The instalment's own inputs (none of them is on the dialog).
struct EntradaDuplicataFrete {
    EntradaDespesaFrete despesa;
    plataforma::Decimal VL_DESPESA_FRETE;
    QString CE;   // own company
    QString CUS;  // user
    QDate DT_EM;
    long long NR_PAR = 0;
    QString FORMA_PAGAMENTO;
    QString DOCUMENTO, OBSERVACAO;
    QString CONTA, NUMERO, ADMINISTRADORA;
    QStringList chequeTerceiros;  // the other holder's cheque, cells numbered from 0
    bool pago = false;
    QDate DT_PAGO;
    plataforma::Decimal vPAGO, vACRE, vDESC;
    long long NR_EMPRESTIMO = 0, NR_RSGT = 0, NR_PDCIA = 0, NR_AF = 0, NR_ACORDO = 0, NR_RECEITA = 0, NR_PERMUTA = 0;
};
struct DuplicataFrete {
    long long NR_DUPLICATA = 0;
    bool gravada = false;
};
// One instalment row holding the whole total, with the columns of its payment form and its
// status: paid "F"/"F"; "CARTAO CREDITO" "C"; "ACERTO" "B"; else "A" (register "E").
DuplicataFrete GRAVAR_FIN_DESPESA_DUPLICATA(const EntradaDuplicataFrete& e);

// The freight's reimbursement receivable: the whole total owed back for expense NR_DESPESA.
struct EntradaReceitaFrete {
    EntradaDespesaFrete despesa;  // carrier, total shown, due date, currency
    QString TXTFRETE, TXTSEGURO, TXTENTREGA;
    long long NR_DESPESA_FRETE = 0;
};
struct ReceitaFrete {
    long long NR_FATURA = 0;
    long long NR_RECEITA = 0;
    plataforma::Decimal VL_FATURA;
    bool gravada = false;  // false: a receivable already holds the number taken
};
// Numbers the invoice (NR_FATURA) and the receivable (NR_RECEITA) after the highest, under the
// numbering lock, and adds the row ("REEMBOLSO FRETE", " A VISTA ", "ESPECIAL", CR 11, CCC 6,
// CAR 5; no freight type) in the same unit of work.
ReceitaFrete GRAVAR_FIN_RECEITA(const EntradaReceitaFrete& e);

// The relation of a payable instalment to the freight expense. None of these inputs is on the
// dialog: the instalment and its expense are the ones the writers above returned.
struct EntradaRelDebitoFrete {
    long long NR_DUPLICATA = 0;
    long long NR_PAR = 0;
    long long NR_DESPESA_FRETE = 0;
    plataforma::Decimal VL_DESPESA_FRETE;
    QString FORMA_PAGAMENTO;
    QString MOEDA_PADRAO, CFMP_PADRAO;
    plataforma::Decimal vDESPESAMO;  // in the currency of issue
    QString MOEDA_ORIGINAL, CFMO;    // the currency of issue and its code
    QDate DT_EM;
    QString MSKDT_VCTO;
    long long NR_AF = 0;
    bool pago = false;
    plataforma::Decimal vPAGO;
    QDate DT_PAGO;
};
// Adds the relation row unless the instalment has one already (returns whether it wrote).
// Status: paid "F"/"F"; a card ("CARTAOCREDITO" or "CARTAO CREDITO") "C"; "ACERTO" "B" with
// its AF number even when 0; else "A" (register "E"). A paid row is paid in the currency of issue.
bool GRAVAR_FIN_DESPESA_RELDEBITO(const EntradaRelDebitoFrete& e);

// A settlement: of a payable instalment when the current form is "CONTAS A PAGAR" or
// "PAGAMENTO", of the freight receivable otherwise.
struct EntradaBaixaFrete {
    QString FORM_ATUAL;  // the current form's logical name
    QString CE;          // own company
    QString TIPO_RS, CRS;
    long long NR_DUPLICATA = 0;
    plataforma::Decimal vTITULO;  // the instalment's value
    long long NR_FATURA_FRETE = 0;
    plataforma::Decimal VL_FATURA_FRETE;
    QDate DT_EM;
    QString MSKDT_VCTO;
    bool pago = false;
    plataforma::Decimal vPAGO;
    QDate DT_PAGO;
};
struct BaixaFrete {
    long long NR_BAIXA = 0;
    bool gravada = false;  // false: the instalment or receivable was settled already
};
bool BAIXA_DE_DESPESA(const QString& FORM_ATUAL);
// Numbers the settlement after the highest and adds it in the same unit of work, unless the
// instalment (payable) or the receivable (receivable) has a settlement already: each is settled
// at most once, also when two workstations settle it at the same moment.
BaixaFrete GRAVAR_fin_conta_opcx_baixa(const EntradaBaixaFrete& e);

// A due date typed in full and valid; nothing otherwise.
QDate DATA_VENCIMENTO_FRETE(const QString& MSKDT_VCTO);

}  // namespace dialogs
