#pragma once
// The items of a shipment's return invoice: the step log of the note being built, the staging of
// the chosen units into invoice items (one per product, with the return CFOP and the tax groups
// of the inbound item under which the unit came in) with the billed values beside them, the
// units' serial list of an item, and the preview of the staged items with the invoice totals.

#include "linhas_rmx.h"

#include "fiscal/totais_prenota.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

// --- the step log of the note being built
struct PassoLogRmx {
    long long nLOG = 0, nLOGPSE = 0, cCUMRD = 0, CUS = 0;
    QString IDtRS, CRS;  // the party's labels
    QString NR_DF;       // the incoming invoice as typed (empty: 0)
    QString DT_DF;       // its date "dd/mm/yyyy" ("__/__/____" or no date: today)
};
// One open row of zxtemp_log_pse_rmx for the user's note; answers the nLOG of the row found
// again by its values (0 when none is).
long long GRAVAR_ZXTEMP_LOG_PSE_RMX(const PassoLogRmx& p);

// --- the units of the shipment, as GRIDRELDADOS holds them
struct UnidadeEnvio {
    QString CODIGO, NOME_PRODUTO, PN_CLIENTE, NR_OS, SERIE, CTRLI, SERIAL_CLIENTE, CODPROD, NCM, ORIG, IDpRnf, vNFE,
        PN_DIVERGE, SIT_ITEM;
};
// The units of a unit list (linhas_rmx.h), or only its marked ones (column 0 "SIM").
std::vector<UnidadeEnvio> UNIDADES_DO_ENVIO(const LinhasRmx& linhas, bool soMarcadas);

// The serial list of a product for the item's additional information: the kind's caption, then
// "-" and the identifier of every unit of that product ("C" customer serial, "S" serial, any
// other kind the internal control number). A unit whose product cell is no number is no unit of
// the product.
QString TEXTO_SERIAL_PRODUTO(const std::vector<UnidadeEnvio>& unidades, const QString& IDtSERIALPROD,
                             long long CODPROD);

// The return CFOP of an inbound CFOP (four digits, no point); nothing without an inbound CFOP.
std::optional<QString> CFOP_RETORNO(const std::optional<QString>& CFOP_ENTRADA, const QString& SIT_ITEM,
                                    const QString& StDev, const QString& UF_Orig, const QString& UF_Dest);

// What the staging reads of the screen besides the units.
struct ContextoItensRmx {
    long long IDRMX = 0;
    QString PSE, PRNF, cRT, UF_Orig, UF_Dest, IBM, SIT_ITEM, StDev;
    QString PARTCOD = QStringLiteral("N"), SERIALPROD = QStringLiteral("N"), IDtSERIALPROD = QStringLiteral("N");
    QString CUS;
    QString MODFRETE, cFRETE;  // the transport's freight modality and freight kind codes
};
// Whether the note carries the freight and insurance the units were billed: not when the customer
// collects (modality 9), the sender pays (0) or the recipient pays a carrier (1 with freight kind
// 5); without a modality chosen yet, as billed. Codes read as whole numbers.
bool FRETE_NA_NOTA(const QString& MODFRETE, const QString& cFRETE);
// The billed values of a unit's service order as the screen shows them.
struct FaturadoRmx {
    QString vFat, vVda, vServ;
};
// The billed values of a unit's service order (its first live billed document), each Null as 0:
// what the staging prices the unit's item from.
struct ValoresFaturados {
    plataforma::Decimal vFat, vVda, vServ, vFrete, vSeguro, vDesc, vOutros;
    bool operator==(const ValoresFaturados&) const = default;
};
// A unit with its billed values; none when its service order has no billed document (its service
// is not valued).
struct FaturamentoUnidade {
    QString NR_OS;
    std::optional<ValoresFaturados> valores;
};
// Each unit's billed values as they stand, in the order given. `travar`: the units' billed
// documents read with their rows locked until the unit of work ends (SELECT … FOR UPDATE: a
// revaluation another workstation is writing is waited for), only inside one.
std::vector<FaturamentoUnidade> FATURAMENTO_DAS_UNIDADES(const QStringList& ordens, bool travar);
struct ResultadoItensRmx {
    long long itens = 0;                  // items staged
    QString SERIALPROD;                   // the serial setting as the run leaves it ("S" by the IBM rule)
    std::optional<QString> pIcms;         // the last ICMS rate looked up (decimal comma)
    std::optional<FaturadoRmx> faturado;  // the last unit that has a billing record
    long long semNcm = 0;                 // units of the rate case without NCM (each told at once)
    // every unit's billed values as its item was priced from them, in the order of the units
    std::vector<FaturamentoUnidade> faturamentos;
};
// Rewrites the staged items of work id IDRMX from the units, in one unit of work: the first unit
// of a product (the first unit always) adds an item numbered by the units found so far, a further
// unit of a staged product merges into it; a unit whose inbound item is not found is left out.
// Each item takes its billing values (the unit's own; nothing billed adds nothing), the freight and
// insurance only where the note carries them (FRETE_NA_NOTA), so the items, the totals and the
// receivable agree with the transport chosen. A unit of the
// rate case without NCM shows "PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM" as it
// is reached, before anything is written.
ResultadoItensRmx GRAVAR_ZXTEMP_RMX(const std::vector<UnidadeEnvio>& unidades, const ContextoItensRmx& c);

// --- the preview of the staged items
struct PreviewRmx {
    LinhasRmx linhas;                 // the 37 cells of layout "RELNOTA", by item number
    plataforma::Decimal unidades;     // sum of qCom
    fiscal::TotaisPrenota totais;
    plataforma::Decimal vServ, vVda, vFat, vRECEITA;
};
// The staged items of IDRMX with their register data (each with its own customer part number)
// and the invoice totals: the tax totals are the items' sums; the note is products + ICMS-ST +
// freight + insurance + other costs - discount, with services and parts sales for pre-note 7;
// the revenue is the billed value + ICMS-ST + IPI + freight + insurance + other costs - discount.
PreviewRmx LER_ITENS_RMX(long long IDRMX, const QString& PRNF);

// What the note's total carries beyond its products and the charges on them (products + ICMS-ST +
// freight + insurance + other costs - discount): the services and parts sold that an
// industrialisation return (pre-note 7) adds to its total, nothing on any other note.
plataforma::Decimal SERVICOS_E_VENDAS_NA_NOTA(const QString& PRNF, const plataforma::Decimal& vServ,
                                              const plataforma::Decimal& vVda);

// --- the stored items of a recorded protocol
struct ItensProtocoloRmx {
    LinhasRmx linhas;                 // the 37 cells of layout "RELNOTA", column 1 the item row's key
    long long unidades = 0;           // the items' quantities, each running sum a whole number
};
// The invoice items stored with protocol RMX, whatever their state, in item order, each row with
// its own customer part number (one row per item, as the preview shows them) and the product's
// register data.
ItensProtocoloRmx LER_ITENS_PROTOCOLO_RMX(long long RMX);

}  // namespace billing
