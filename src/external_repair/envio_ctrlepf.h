#pragma once
// The dispatch of external-repair units to a supplier (OS_CTRLEPF_ENVIO): the list of the records
// that wait for dispatch, the supplier with its outgoing-freight defaults, the product search of
// the list, the supplier account of a unit, the dispatch's status rule and checks, the writers of
// a save (the units' positions, the dispatch, the records) and the dispatch sheet.
//
// The readers open and close the "MERIDANO" connection themselves. The writers belong to the
// caller's unit of work; GRAVAR_ENVIO_CTRLEPF opens one of its own (re-entrant) so that a save
// writes everything or nothing.

#include "proximo_status.h"

#include "registers/comum/pncliente.h"


#include <optional>
#include "platform/codigo.h"
#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace external_repair {

// --- readers

// The filters of the list of records to dispatch, as the search tab holds them.
struct FiltroEnvio {
    QString PSE;              // process 651 lists the records waiting for dispatch (380), any other 381
    QString IDtCTRLEPF;       // the record type; empty: every type
    bool comCliente = false;  // a customer chosen on the search tab
    QString TIPOCST_RS;       // "MATRIZ + FILIAL": every party of the head office CMZ, else the party CRS
    QString CRS, CMZ;
    QString CODPROD;   // empty or "0": every product
    QString SIT_ITEM;  // empty or "TODOS": every item situation
    QString ORDEM;     // "Data de Emissão", "Ordem de Serviço", "Codigo do Produto"; other: none
};

// A live record waiting for dispatch as the list of units to dispatch shows it (after the mark
// column): its type's short code, number, customer, order, the product's first customer part
// number, product key and name, internal control, serials and item situation.
struct UnidadeAEnviar {
    QString CTRLEPF, NR_CTRLEPF, RAZAO_SOCIAL, NR_OS, PN_CLIENTE, CODPROD, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA,
        SERIAL_CLIENTE, SIT_ITEM;
    // its eleven cells, in that order
    QStringList celulas() const;
};
// The live records of the filters, each once, from their first return-note item.
std::vector<UnidadeAEnviar> UNIDADES_A_ENVIAR(const FiltroEnvio& filtro);
// The status of the records the list of process PSE holds: 380 for the dispatch to a workshop
// (651), 381 for any other.
plataforma::Status STATUS_A_ENVIAR(const QString& PSE);

// The supplier of a dispatch as the dispatch screen shows it: its keys and name, its area code
// (nothing when Null), and its outgoing-freight defaults, each code with its text (both empty
// when the code is Null; the collection kind "0" then).
struct FornecedorEnvio {
    QString CRS, IDtRS, IDcRS, RAZAO_SOCIAL;
    std::optional<QString> CMZ, NOME_FILIAL;
    QString ModFrete, MODALIDADE_FRETE, cFrete, NOME_FRETE, IDtCTRLS, TIPO_CTRLS, cTP, TRANSPORTADORA, TTCM,
        TIPO_COLETA;
};
// LER_FORNECEDOR_ENVIO's supplier; nothing when the name is no supplier's.
std::optional<FornecedorEnvio> BUSCAR_FORNECEDOR_ENVIO(const QString& RAZAO_SOCIAL);
// LER_FORNECEDOR_CODIGO's supplier (the freight defaults empty); nothing without the row.
std::optional<FornecedorEnvio> BUSCAR_FORNECEDOR_CODIGO(long long CRS);

// The dispatch a service order's live record stands in, and the record's status (0 for Null or
// without a record) with its text.
struct EnvioDaOs {
    long long NR_ENVIO = 0, SPS = 0;
    QString STATUS;
};
EnvioDaOs ENVIO_E_STATUS_DA_OS(long long NR_OS);

// The product search of the list: the live product whose code (`porCodigo`), or else whose name
// or customer part number (`porNome`), is the typed text, of the trade ('E') or service ('S')
// kind: CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE, first row first.
enum class BuscaProduto { Codigo, Nome, PnCliente };
// That product as the list's product panel shows it (its name and part number nothing when Null);
// nothing when none is found.
std::optional<registers::ProdutoPainel> BUSCAR_PRODUTO_ENVIO(BuscaProduto busca, const QString& TEXTO, bool comercio);

// The live records of dispatch NR_ENVIO, by record number (the sheet's "NR CTRLEPF").
QStringList REGISTROS_DO_ENVIO(long long NR_ENVIO);

// --- rules

// The supplier account of a unit by the record type: type "1" the account the supplier's contract
// (of the head office CMZ when it is not 0) gives the product, "3" 4, "4" 6, any other `atual`.
QString CONTA_DA_UNIDADE(const QString& IDtCTRLEPF, long long CODPROD, long long CRS, long long CMZ,
                         const QString& atual);

// Why a unit of an outsourcing dispatch (type "1") cannot go out to the chosen supplier, whose
// contract does not give its product account "1": the supplier (or its head office CMZ, when it
// is not 0) has no active contract priced per product, or the contract has no price for the
// product. The text names the unit NR_OS, its product and the supplier.
QString RECUSA_SEM_CONTRATO(long long CODPROD, long long CRS, long long CMZ, const QString& NR_OS,
                            const QString& PRODUTO, const QString& FORNECEDOR);

// The dispatch's next status: "ENVIAR OFICINA" 770 for account "1" with the purchase-order switch
// "S", else 382; an RMA to the supplier ("AUTORIZAR RMA") 382, without purchase order. Any other
// action word is refused.
ProximoStatus STATUS_ENVIO(const QString& PROCESSO, const plataforma::CodigoLido<plataforma::Conta>& cCSF,
                           const QString& OCF);

// The volumes of a dispatch fit its packing: packing "1" one volume per unit, any other fewer
// volumes than units (both read as whole numbers; a volume count that is no whole number fits
// no packing).
bool VOLUMES_VALIDOS(const QString& IDtEMB, const QString& QTD_VOL, const QString& QTD_IPRNF);
// The refusal of volumes that do not fit the packing (empty when they fit): the check's message,
// then which of the two is wrong: a count that is no whole number, or the packing (its name,
// TIPO_EMB) with what it asks for and the volumes typed against the units ("… - A EMBALAGEM POR
// ORDEM DE SERVIÇO PEDE UM VOLUME POR UNIDADE: 3 UNIDADE(S), 2 VOLUME(S) INFORMADO(S)").
QString RECUSA_VOLUMES(const QString& IDtEMB, const QString& TIPO_EMB, const QString& QTD_VOL,
                       const QString& QTD_IPRNF);

// The situation a dispatch takes from the item-situation filter: "NORMAL" for "OK", else "DIVERGE".
QString SITUACAO_DO_ENVIO(const QString& SIT_ITEM);

// --- writers

// The dispatch row as the screen's labels hold it (an empty text is stored as Null), with the
// observation typed for it (OBSERVACAO, as the remittance keeps its own).
struct LoteEnvio {
    QString IDtCTRLEPF, SIT_ECTRLEPF, IDtRS, CRS, CMZ, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL, TTCM, SPS,
        OBSERVACAO;
};
// The batch writer of the external-repair screens: inserts the dispatch by the user, today and
// now; answers its number (the key the insert got).
long long GRAVAR_OS_CTRLEPF_ENVIO(const LoteEnvio& lote);

// A unit marked for the dispatch.
struct UnidadeEnvio {
    long long NR_CTRLEPF = 0;
    long long NR_OS = 0;
    long long CODPROD = 0;
};

// What a save writes: the units, the dispatch, the supplier (code and head office) and the
// contract whose terms give the delivery term (empty: the term stays as stored).
struct EnvioCtrlepf {
    LoteEnvio lote;
    std::vector<UnidadeEnvio> unidades;
    QString NR_CTRATO;
    bool RMA = false;  // an RMA to the supplier (process 650): its records wait at 381
};
struct EnvioGravado {
    long long NR_ENVIO = 0;
    QString cCSF;  // the account of the last unit written
};

// The live record of each unit, in order: the dispatch, and from the one contract of the save
// (the head office's when CMZ is not 0, else the supplier's) the account, the price and, with a
// contract number on the screen, the delivery term (an RMA: the RMA's account, no price or term);
// the status. Answers the account of the last unit. Caller's unit of work.
QString GRAVAR_OS_CTRLEPF_ENVIADOS(const EnvioCtrlepf& envio, long long NR_ENVIO);

// The whole save in one unit of work: each unit must still wait for dispatch (its live record at
// 380, an RMA's at 381; another workstation's dispatch is refused through the guarded step), then the units'
// positions at the status, the dispatch and the records. The unit of work is the caller's when
// one is open (the purchase order then joins it), else its own, committed here.
EnvioGravado GRAVAR_ENVIO_CTRLEPF(const EnvioCtrlepf& envio);

// What a dispatch save wrote, told once it is committed: the dispatch's number and the status of
// its units (code and text), and the purchase order's code when one was written (empty: none).
QString MSG_ENVIO_GRAVADO(long long NR_ENVIO, const QString& SPS, const QString& OCF);

// --- the dispatch sheet

// A line of the sheet: a live record with its order, product code and name, customer part number,
// internal control and serial.
struct ItemDoEnvio {
    QString NR_CTRLEPF, NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA;
};
struct FolhaEnvio {
    QString NR_ENVIO;
    QString FORNECEDOR;
    QStringList REGISTROS;  // the dispatch's live records, ascending
    std::vector<ItemDoEnvio> ITENS = {};  // ITENS_DO_ENVIO
};
// The dispatch's live records with their orders' product and numbers, by record.
std::vector<ItemDoEnvio> ITENS_DO_ENVIO(long long NR_ENVIO);
// The one-page control sheet that travels with the units, on the current printer: the records,
// then a line a unit with its order, product and numbers.
void IMPRIMIR_ENVIO(const FolhaEnvio& folha);

}  // namespace external_repair
