#pragma once
// The checks of the shipment billing screen before it moves a send on: the confirmation of the
// marked units (billing type, the units' result codes, the full-invoice rule), the re-check of
// the incoming invoice with the values the pre-note is built from, and the conclusion's checks
// of the pre-note and of the units' return ledger.
//
// Each check answers the refusal to show (nothing: it passes); none shows a message, and the
// database is only read ("MERIDANO", every value bound).

#include "escolha_material.h"
#include "linhas_rmx.h"
#include "remessa_rmx.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

// A refusal as the screen shows it: text, buttons and icon, title.
struct RecusaRmx {
    QString texto;
    int estilo = 0;
    QString titulo;
    bool operator==(const RecusaRmx&) const = default;
};
// "Erro de Validação - Anote o Erro .: N" (information) and "Erro de Logica do Sistema - Anote
// o Erro .: N" (critical).
RecusaRmx recusaValidacao(const char* numero, const QString& texto);
RecusaRmx recusaLogica(const char* numero, const QString& texto);
// A message of one OK button and no title of its own.
RecusaRmx recusaSimples(const QString& texto);

// --- confirmation of the marked units (action word INFORMAR)
struct ConfirmacaoRmx {
    QString IDtRS;              // party type ("10": a company of the group)
    long long TFC_CLIENTE = 0;  // billing type: 0 none, 2 the purchase order must be chosen
    QString TENF_CLIENTE;       // "F": every unit of the invoice leaves together
    QString IBM, CCSP, SIT_ITEM, NR_OCC, StDev, RSTR;
    QString QTDE_LISTADA;    // units listed by the last load
    long long marcados = 0;  // units marked "SIM"
    // the incoming invoice's available units (the 37 cells, column 0 the mark), whatever the search
    // listed of them, and the choice's context; no rows: the count above decides the full-invoice rule
    LinhasRmx linhas;
    ContextoEscolha escolha;
    // the order numbers of the units the search lists, when a search narrowed the list: a unit the
    // full-invoice rule asks for that it does not list is named as such
    std::optional<QStringList> listadas;
    // the units of the invoice of the marked units' account and return status still in work
    // (UNIDADES_DA_NOTA_NAO_LIBERADAS)
    std::vector<UnidadeNaoLiberada> naoLiberadas;
};
// The billing type of the customer (181, 182). The purchase order a strict billing type asks for
// is the one the choice of material takes from the marked units, so it is not asked for units the
// choice takes none of (the accounts 26 and 37); the refusal names the marked units.
std::optional<RecusaRmx> RECUSA_TIPO_FATURAMENTO(const ConfirmacaoRmx& c);
// The return status and restriction of units not "OK" (193, 194) and the full-invoice rule (195):
// a customer who takes the whole invoice at once ("F") takes every unit of it that can leave in the
// marked units' protocol (that the choice of material lets be marked with them: of their account,
// return status, restriction type and, under the strict billing type, product and purchase order),
// so that an invoice whose units cannot all leave together leaves in a protocol for each kind; the
// refusal names the units left out. While a unit of the invoice of that account and return status
// is still in work (not released for shipping, `naoLiberadas`) nothing of it leaves: the refusal
// names each such unit and where it stands, and the invoice ships whole once they are released. The
// accounts of the warranty decisions (316, 416, 716) leave as they come.
std::optional<RecusaRmx> RECUSA_UNIDADES_MARCADAS(const ConfirmacaoRmx& c);

// --- the incoming invoice of a send (process 1220)
struct UnidadeMarcada {
    QString NR_OS;
    QString CTRL_INTERNO;
};
// The service order and internal control number of every unit of a unit list (linhas_rmx.h), or
// of its marked units only.
std::vector<UnidadeMarcada> UNIDADES_DA_LISTA(const LinhasRmx& linhas, bool soMarcadas);
// The refusal of units whose account, result and return status (with the incoming invoice's
// nature) give no return pre-note (184): names them and the codes, and that the technical
// supervisor decides their return.
RecusaRmx RECUSA_SEM_PRENOTA(const QString& CCSP, const QString& SIT_ITEM, const QString& StDev, const QString& CNOP,
                             const std::vector<UnidadeMarcada>& unidades);
struct RechequeNota {
    QString NR_NFE;  // as typed
    QString IDtRS, CRS;
    QString CCSP, SIT_ITEM, StDev;
    QString IBM, LSTR, CODPROD;
    std::vector<UnidadeMarcada> marcadas;
};
// What the re-check found, in the order it sets it: values set before a refusal keep it.
struct ResultadoRecheque {
    std::optional<RecusaRmx> recusa;
    std::optional<QString> DT_NFE;  // "DD/MM/YYYY"
    std::optional<long long> NR_FISCAL_ENTRADA, RMR_ENTRADA;
    std::optional<QString> CNOP, PRNF, OFE;
    std::optional<long long> NR_OP_REPARO;
    std::optional<QString> TEM_PEDIDO_INSUMO;
};
// The customer's incoming NF-e (model 55, booked on entry, issued by the customer; the lowest
// fiscal record when two hold the number), its CFOP, nature of operation, access key and OFE;
// the pre-note code from the units' codes (an empty or non-number code counts as 0, a pre-note
// code 0 is refused with 184); the IBM backing rule; and, for a pre-note that carries revenue,
// the production order, the repair sheet and the parts orders of the marked units.
ResultadoRecheque RECHECAR_NOTA_ENTRADA(const RechequeNota& e);

// --- the valuation of the units' service (the family's service billing program)
// A unit of the shipment with the value the service billing program gave its service (none: not
// valued).
struct UnidadeValorada {
    QString NR_OS, CTRL_INTERNO;
    std::optional<plataforma::Decimal> vFat;
};
// Each unit's live valuation (its order's live billed record), in the order given.
std::vector<UnidadeValorada> VALORACAO_DAS_UNIDADES(const std::vector<UnidadeMarcada>& unidades);
// Whether the pre-note bills the service of its units: kinds 7 and 4 at return status 7 or 1,
// under an operation other than 30.
bool PRENOTA_COBRA_SERVICO(const QString& OFE, const QString& PRNF, const QString& StDev);
// The refusal of a shipment whose pre-note bills the service while a unit's service is not valued:
// names each such unit and the missing valuation, and that "Concluir" reads the value again once
// the service billing program has valued it. Nothing when the pre-note bills nothing or every
// unit is valued.
std::optional<RecusaRmx> RECUSA_SEM_VALORACAO(const QString& OFE, const QString& PRNF, const QString& StDev,
                                              const std::vector<UnidadeValorada>& unidades);

// --- conclusion of a send (process 1220), up to the freight
struct ConclusaoEnvio {
    QString OFE, PRNF, StDev;
    QString vRECEITA;                        // money text
    QString QTD_IPRNF;                       // items of the pre-note
    QString vTotFat;                         // money text
    QStringList ordens;                      // NR_OS of each unit row (column 7)
    std::vector<UnidadeValorada> valoracao;  // the units' valuation as read at the conclusion
};
// The OFE and pre-note codes, every unit's valuation where the pre-note bills the service
// (RECUSA_SEM_VALORACAO) and the revenue, the item quantity (empty or 0: an error of the billing),
// the units' live return-ledger rows at 505 (117) and their count (116), the billed total of
// pre-note 4.
std::optional<RecusaRmx> RECUSA_CONCLUSAO_ENVIO(const ConclusaoEnvio& c);

// A money label's amount ("1.234,56"; empty or no number: 0).
plataforma::Decimal valorMoeda(const QString& texto);
// A code label as a number: empty or not a number counts as 0.
long long codigoOuZero(const QString& texto);

}  // namespace billing
