#pragma once
// The supplier purchase order of a dispatch (FIN_OCF, its instalments FIN_OCF_PREVISAO and the
// link ctrlepf_envio_ocf), the supplier's contract behind it, the dispatch's unit lists and the
// order sheet "ROCFD".
//
// The dispatch's state (estado_envio.h) hands its values over in a `TelaOcf` (one member per label
// of the order, named as the label: OCF_DO_ESTADO) and takes back what a procedure changed
// (TOMAR_OCF); a member that a procedure does not set keeps what the state put in. The units go in as the dispatch's units marked
// (UnidadeAEnviar) and come out as the rows of its detail grid (UnidadeDetalheEnvio).
//
// One contract per save, by the account rule: the active supplier contract (adm_contrato, party
// type 4) of the head office when LBLcMZForn is not 0, else of the supplier LBLcFor itself. The
// units' account, price and term, the contract number, its payment terms and so whether an order
// is made all come from that contract.
//
// A save runs, inside one db::UnidadeTrabalho of its own:
//     PREPARAR_OCF(tela, marcadas)        // after the status rule; the number is a forecast
//     ... positions, dispatch (tela.LBLNR_ENVIO), records ...
//     if (GERAR_OCF(tela)) GRAVAR_OCF(tela);   // order, instalments, link; the real number
//     unidade.commit();
//   and after the commit, when an order was written: RELATORIO_ROCFD(folha).

#include "envio_ctrlepf.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace external_repair {

// --- the supplier's contract

struct ContratoFornecedor {
    long long NR_CTRATO = 0;  // 0: the supplier has no active contract
    long long cCSF = 0;       // the contract's own account (1: priced per product)
};

// The contract by the account rule (head office cMZForn when it is not 0, else the supplier
// cFor; codes as the labels hold them, "" or "0" for no head office); of several, the lowest
// number. On the connection the caller holds open.
ContratoFornecedor BUSCAR_CONTRATO_FORNECEDOR(const QString& cFor, const QString& cMZForn);

// What the contract says of one product: the account (1 when the contract's own account is 1
// and its price table holds an active row for the product, else 3), the price (vSERV, 0 when
// there is none) and the delivery term (PRZe in days, 0 when there is none). On the caller's
// connection.
struct ContratoProduto {
    int cCSF = 3;
    plataforma::Decimal vSERV;
    long long PRZe = 0;
};
ContratoProduto BUSCAR_CONTRATO_PRODUTO(const ContratoFornecedor& contrato, long long CODPROD);

// --- the screen's labels

struct TelaOcf {
    // read
    QString OCF_CONFIGURADO;                    // the screen's copy of CTRLEPF_OCF ("S": orders are made)
    QString LBLPSE;                             // the process ("651" sends to a workshop)
    QString LBLcCSF;                            // the marked units' account ("1": contract)
    QString LBLcFor, LBLcMZForn, LBLIDtRSForn;  // supplier, its head office ("0": none), party type
    QString LBLMODFRETE, LBLcFRETE, LBLcTP;     // freight mode, freight kind, carrier
    QString LBLSPS_NEW;                         // the status the save writes (770)
    QString LBLNR_ENVIO;                        // the dispatch just inserted
    QString LBLDTVALOC;                         // the order's validity ("dd/mm/yyyy"; nothing fills it)
    // written by PREPARAR_OCF
    QString LBLcMO, LBLCFMO;                  // "1", "1,00"
    QString LBLOS, LBLCODPROD;                // the last marked unit priced
    QString LBLvOCF;                          // the order value, "###,###,##0.00"
    QString LBLNR_CTRATO;                     // the contract, "0" when none
    QString LBLTOpfi, LBLTIPO_OPFI;           // payment type code and text ("PARCELADO": instalments)
    QString LBLfOpfi, LBLFORMA_OPFI;          // payment form code and text
    QString LBLOpfi, LBLOPERACAO_FINANCEIRA;  // financial operation code and text
    QString LBLTPAR;                          // the instalment count
    QString LBLpOPFI, LBLPRAZO_OPFI;          // invoice-term code and text
    QString LBLNR_OCF, LBLOCF;                // the order's number and code (a forecast until written)
    // written by GRAVAR_FIN_OCF_PREVISAO
    QString LBLvPARCELA;  // one instalment's value, "66,6667"
    QString LBLDT_VCTO;   // the due date computed last, "dd/mm/yyyy" ("" for none)
};

// The order's code: "D", today as yymmdd and the number in six digits; the number 1 (the first
// order of an empty table) as the single digit 1.
QString CODIGO_OCF(long long NR_OCF);

// Prepares the order on the screen. Always: LBLcMO "1", LBLCFMO "1,00". Only with the switch
// "S": when LBLcCSF is "1", the order value from the contract prices of the units marked (a
// unit without price adds nothing) with LBLOS/LBLCODPROD of the last one, the contract number
// and its payment terms (adm_contrato_financeiro with their code-table texts; no terms: the nine
// payment labels empty; a Null code empties its pair); then, whatever the account, the next
// order number and code, read without reserving anything (GRAVAR_FIN_OCF takes the real one).
void PREPARAR_OCF(TelaOcf& tela, const std::vector<UnidadeAEnviar>& marcadas);

// Whether the save makes the order: process "651", account "1", switch "S" and a contract
// number that reads as a number other than 0.
bool GERAR_OCF(const TelaOcf& tela);

// --- the writers: each joins the caller's unit of work (alone, it runs in one of its own)

// The order row (FIN_OCF): its number taken under the numbering lock right before the insert
// (the lock is held to the end of the caller's unit, so two workstations never share one);
// LBLNR_OCF and LBLOCF take the number written and its code. Answers the number.
long long GRAVAR_FIN_OCF(TelaOcf& tela);

// The order's instalments (FIN_OCF_PREVISAO) of LBLNR_OCF. N is LBLTPAR (empty, 0 or no whole
// number: 1, and LBLTPAR shows "1"); each instalment is the order value / N, half to even at four
// places (LBLvPARCELA), none absorbing the remainder. LBLTIPO_OPFI "PARCELADO": rows "iii/nnn"
// due today + the term's days of instalment i (LBLPRAZO_OPFI; 0 days beyond the sixth); else one
// row "1" of the whole value due today + the term's first-instalment days, or Null without a
// term. LBLDT_VCTO shows the last due date ("" when Null).
void GRAVAR_FIN_OCF_PREVISAO(TelaOcf& tela);

// The link of dispatch LBLNR_ENVIO to order LBLNR_OCF with its value, currency and factor.
// Answers its key (ITEM).
long long GRAVAR_CTRLEPF_ENVIO_OCF(const TelaOcf& tela);

// The three in one unit of work, in this order. Answers the order number.
long long GRAVAR_OCF(TelaOcf& tela);

// --- the dispatch's unit lists (the detail grid GRIDRELDADOS)

// A unit of the detail grid: its item number, type (CTRLEPF), record, customer, service order,
// customer part number, product, internal control, part serial and customer serial; in the
// dispatch's detail also its repair value and delivery term.
struct UnidadeDetalheEnvio {
    QString ITEM, CTRLEPF, NR_CTRLEPF, RAZAO_SOCIAL, NR_OS, PN_CLIENTE, CODIGO, NOME_PRODUTO, CTRL_INTERNO,
        SERIE_PECA, SERIAL_CLIENTE;
    std::optional<QString> VALOR, PRAZO;
    // its 11 cells, 13 with the value and the term
    QStringList celulas() const;
};

// The units marked, in grid order, numbered from 1, as the 11 columns of the selection layout
// (the product key in the product code's column). The screen puts their count into LBLITEMS and
// LBLQTD_IPRNF.
std::vector<UnidadeDetalheEnvio> SELECAO_ENVIO(const std::vector<UnidadeAEnviar>& marcadas);

// The live records of dispatch NR_ENVIO, once each, in record order, as the 13 columns of the
// detail layout: the selection's columns (the product's code), the repair value
// ("##,###,##0.00", "" without one) and the delivery term ("n - DIAS", "Não Informado" without
// one). The screen puts their count into LBLITEMS and LBLQTD_IPRNF.
std::vector<UnidadeDetalheEnvio> DETALHE_ENVIO(long long NR_ENVIO);

// --- the order sheet

// What the sheet prints (the screen's texts as shown).
struct FolhaOcf {
    QString LBLOCF;                         // the order's code
    QString FORNECEDOR;                     // the supplier combo's text
    std::vector<UnidadeDetalheEnvio> UNIDADES;  // the detail grid's units (DETALHE_ENVIO)
    QString LBLvOCF;                        // the total
    QString LBLITEMS, LBLQTD_IPRNF;         // item count and product quantity
    QString LBLTIPO_OPFI, LBLFORMA_OPFI, LBLOPERACAO_FINANCEIRA, LBLPRAZO_OPFI;
    QString MODALIDADE_FRETE, NOME_FRETE;  // the freight combos' texts
    QString LBLTRANSPORTADORA;             // the carrier's name ("" prints no carrier line)
};

// "OCF-ORDEM DE COMPRA " on A4 landscape: the company's page header, the order and supplier, one
// line per unit (41 on the first page, 57 on the others, each page closed by the footer
// "ROCFD"), the total, the buyer (the session's user), payment, transport and the purchase
// policy; one print job on the workstation's report printer (the current one when it has none).
// The caller prints it after its unit of work committed.
void RELATORIO_ROCFD(const FolhaOcf& folha);

}  // namespace external_repair
