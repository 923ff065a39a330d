#pragma once
// The dispatch screen's state: what its steps decide by, as values. The screen's handlers fill
// it (from what the user chose and typed, and from what a dialog hands over), the rules below
// take it whole with the action word in it, and the screen's one display writes its labels from
// it; no step reads a label of its own back.
//
// The transport block and the party and product choices are handed over by the shared transport
// panel, the freight dialog, the branch picker and the product lookup, which write the screen's
// labels by name (src/dialogs): the screen takes them into `transporte` and the filters where
// they reach it.

#include "envio_ctrlepf.h"
#include "ocf_ctrlepf.h"

#include "platform/codigo.h"

#include <QString>

#include <vector>

namespace external_repair {

// The supplier chosen for a dispatch: the name its keys belong to, its code, head office ("0":
// none), party type and class.
struct FornecedorDoEnvio {
    QString nome;
    QString CRS, CMZ, IDtRS, IDcRS;
};

// The transport as the transport panel and the freight dialog hand it over: the modality, the
// freight account, the exit kind, the collection kind, the packing and the carrier (its code and
// name).
struct TransporteDoEnvio {
    QString ModFrete, cFrete, IDtCTRLS, TTCM, IDtEMB, cTP, TRANSPORTADORA;
};

// What the user chose and typed on the dispatch and transport pages: the supplier's name, the
// freight modality, freight account, exit kind and packing as chosen, the volumes and the note.
struct EscolhasDoEnvio {
    QString FORNECEDOR;
    QString MODALIDADE_FRETE, NOME_FRETE, TIPO_CTRLS, TIPO_EMB;
    QString QTD_VOL, OBSERVACAO;
};

// Its process, account and statuses are codes of their kind (platform/codigo.h), read once from the
// control or the row they come from.
struct EstadoEnvio {
    QString acao;  // the action word the step runs in ("ENVIAR OFICINA", "AUTORIZAR RMA", "SEL", …)
    plataforma::CodigoLido<plataforma::Processo> PSE{"PSE"};  // the process chosen
    // the unit the step works on: its service order and product
    QString NR_OS, CODPROD;
    plataforma::CodigoLido<plataforma::Conta> cCSF{"cCSF"};  // the supplier account of the units
    QString IDtCTRLEPF;    // the service: the record type listed
    QString SIT_ECTRLEPF;  // the dispatch's situation by the item situation ("NORMAL", "DIVERGE")
    plataforma::CodigoLido<plataforma::Status> SPS_NEW{"SPS_NEW"};    // the status the save writes
    plataforma::CodigoLido<plataforma::Status> SPS_TERZ{"SPS_TERZ"};  // the record's status as the lookup found it
    std::vector<UnidadeAEnviar> marcadas;  // the units marked, in list order
    FornecedorDoEnvio fornecedor;
    TransporteDoEnvio transporte;
    EscolhasDoEnvio escolhas;
    QString NR_ENVIO;    // the dispatch shown ("NOVO" before the save)
    QString NR_CTRLEPF;  // the record shown
    QString QTD_IPRNF;   // the units of the detail grid, as its count shows them
    QString OCF_CONFIGURADO;  // the purchase-order switch as the last check read it (empty before)
    // the purchase order's own fields: contract, payment terms, number, code, value, instalment
    TelaOcf ocf;
};

// --- the check of a save

// What the check of a save found missing or wrong, first to last: the supplier, the units, a
// unit's account, the modality, the freight account, the exit kind, the packing, the volumes,
// the volumes against the packing, the carrier.
enum class FaltaEnvio {
    Nenhuma,
    Fornecedor,
    Itens,
    Conta,
    Modalidade,
    NomeFrete,
    TipoSaida,
    Embalagem,
    Volumes,
    VolumesRecusados,
    Transportador
};
struct ConsistenciaEnvio {
    FaltaEnvio falta = FaltaEnvio::Nenhuma;
    QString mensagem;  // what the user is told (the supplier and the units: their field's name)
    bool aprovado() const { return falta == FaltaEnvio::Nenhuma; }
};

// The check of a save in the action word `estado.acao` ("ENVIAR OFICINA", or "AUTORIZAR RMA" for
// an RMA, which goes out under the RMA's account without contract): a name typed over the chosen
// supplier empties the supplier's keys; the account of each unit marked (the purchase-order
// switch read first) must be the contract's, the unit checked last left in NR_OS and CODPROD; then
// the transport. Any other word checks nothing. `estado` keeps the account, the switch and what a
// typed-over supplier emptied.
ConsistenciaEnvio CONSISTIR_ENVIO(EstadoEnvio& estado);

// --- the save

// The order's fields of the state, with the labels it reads taken from the state's values.
TelaOcf OCF_DO_ESTADO(const EstadoEnvio& estado);
// What an order step worked out taken into the state: the order's fields, and the unit it priced
// last (NR_OS, CODPROD).
void TOMAR_OCF(EstadoEnvio& estado, const TelaOcf& ocf);
// The order's fields a save works out anew emptied (contract, terms, number, code, value,
// instalment) and the order prepared on the units marked (PREPARAR_OCF).
void PREPARAR_OCF_DO_ESTADO(EstadoEnvio& estado, bool salvando);
// Whether the save makes the purchase order (GERAR_OCF).
bool GERA_OCF(const EstadoEnvio& estado);
// The next status of the state's save, by its action word (STATUS_ENVIO).
ProximoStatus STATUS_DO_ENVIO(const EstadoEnvio& estado);
// What the save writes: the dispatch row, the units marked, the contract; an RMA unless the
// process sends to a workshop.
EnvioCtrlepf ENVIO_DO_ESTADO(const EstadoEnvio& estado);

}  // namespace external_repair
