#pragma once
// The technician bench's state: the unit on the bench, its account and service, the status it
// was loaded at and the one a step writes, the word the step runs in and what the technician
// chose, as values. The bench's handlers fill it (the load of an order, the combos of the
// finishing, OIP and support pages, the writers that hand a number to the next writer of the same
// step), the rules below take it whole with the step's word, and the bench's one display writes
// its labels from it; no step reads one of them back.
//
// The page the bench stands on is the process frame's word (LBLPROCESSO, written by irPara and
// shown with each page); a step takes it, or its own word, into `acao` when it begins.

#include "bancada_dados.h"
#include "bancada_finalizacao.h"
#include "bancada_registros.h"
#include "bancada_status.h"
#include "bancada_verificacoes.h"

#include "platform/codigo.h"

#include <QString>

namespace service {

// Its codes are read once, from the order's row or the control they come from, as codes of their
// kind (platform/codigo.h): they compare only with codes of that kind.
struct EstadoBancada {
    QString acao;  // the word the step runs in ("INICIO", "FINALIZAR", "PARAR", "ENCERRAR PEDIDO", …)
    plataforma::CodigoLido<plataforma::Processo> PSE{"PSE"};  // the process of the step (the frame's LBLPSE shows it)
    QString CTRL;  // the kind of number the search takes ("OS", "CTRLI", "SERIE", "OP")
    // the unit: its order, receipt, product, the customer's part number, internal control number
    // and serial, the defect mark, the item situation ("OK", "DIVERGENTE"), the part the item
    // diverges to (its customer part number and product), and whether the product makes OIP
    // orders
    QString NR_OS, RMR, CODPROD, PN_CLIENTE, CTRLINTERNO, SERIE, DM, SIT_ITEM;
    QString PN_DIVERGE, CODPROD_DIV;
    QString PM;
    // the account: service account and its name, service code, the incoming note's customer (type,
    // code, head office), the note and the customer's fiscal operation, the customer-specific
    // handling, checklist and call-card switches
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};
    QString NOME_CCSP;
    plataforma::CodigoLido<plataforma::Servico> CS{"CS"};
    QString IDtRS, CRS, CMZ, NR_NFE, DT_NFE, IDtOpFiscal;
    QString IBM, CHK, COBRA;
    // the service: the technician, the situation chosen and its repair situation, the solution,
    // the no-defect mark
    QString CODTEC;
    plataforma::CodigoLido<plataforma::SituacaoServico> STS{"STS"};
    plataforma::CodigoLido<plataforma::Codigo> SPR{"SPR"};
    QString CTR, NDF;
    // the status loaded and the one the step writes, the order's and product's situations; the
    // master order of an internal production order and its status ("0": none)
    plataforma::CodigoLido<plataforma::Status> SPS{"SPS"}, SPS_NEW{"SPS_NEW"};
    QString SITOS, SPROD;
    QString OSMASTER;
    plataforma::CodigoLido<plataforma::Status> SPS_MASTER{"SPS_MASTER"};
    // the parts: the sale, the technician's temporary order, the stock movement, the kind of
    // document, the word the bench stood in while a picking screen was open
    QString NRPEDIDO, PedSERV, IDEstq, cVDA, NIVELATUAL;
    // the write-off window wrote a part off during the temporary order PedSERV (what its close and
    // its abort say of a write-off rests on it)
    bool DESCARTE_GRAVADO = false;
    // the new OIP order (the product chosen, the order made), the production order an order was
    // made from, and the support request (its type and the request made)
    QString CODPRODOIP, OSOIP, NR_OIP;
    QString IDtSupTec, NR_SupTec;
};

// The state of an order just loaded, from the state the previous order left: every code of the
// unit, the account and the service as the order has them (an empty text for Null, "0" for no
// party type, party or fiscal operation, "N" for no customer-specific handling or call card, "NÃO"
// for no OIP mark; a stock product, account 45, without a party), the technician the session's
// user (`CODTEC`), no divergent part and no master order ("0") yet, and the status the step writes
// the order's own. The step's word, the repair situation, the parts and the OIP and support
// numbers stay as they were.
void TOMAR_OS(EstadoBancada& estado, const OsBancada& os, const QString& CODTEC);
// The master order of an internal production order as read (nothing: "0").
void TOMAR_MESTRE(EstadoBancada& estado, const std::optional<OsMestre>& mestre);

// The next-status rule's input from the state, in the word `palavra` (the master's adjustment runs
// in "AJUSTARMASTER" without the bench leaving its finish): the situation chosen on the finishing
// page (`situacao`, and whether its list is empty), the parts-request button's visibility and the
// quality-control switch.
struct EscolhasStatusBancada {
    QString SITUACAO;
    bool SEM_SITUACOES_LISTADAS = false;
    bool STP_VISIVEL = false;
    QString CTRLQ;
};
EntradaStatusBancada ENTRADA_DE_STATUS(const EstadoBancada& estado, const QString& palavra,
                                       const EscolhasStatusBancada& escolhas);
// The decision taken into the state: the next status and, for a support request, the order's and
// product's situations (what the decision leaves out stays as it was).
void TOMAR_DECISAO(EstadoBancada& estado, const DecisaoStatusBancada& decisao);

// The finishing page's requirements and the writer of a conclusion, from the state.
EntradaFinalizacao FINALIZACAO_DO_ESTADO(const EstadoBancada& estado);
EntradaEscritor ESCRITOR_DO_ESTADO(const EstadoBancada& estado);
// The product whose repair sheet counts: the divergent part's for a divergent item.
QString PRODUTO_DA_FICHA(const EstadoBancada& estado);
// The check of a repaired unit's production order, from the state.
EntradaOrdemProducao ORDEM_PRODUCAO_DO_ESTADO(const EstadoBancada& estado);

// The records of the step `estado.acao`: the order's position, its history line (the process of
// the step `estado.PSE`) and the ready unit's availability row.
PosicaoOs POSICAO_DO_ESTADO(const EstadoBancada& estado);
HistoricoOs HISTORICO_DO_ESTADO(const EstadoBancada& estado, bool STP_VISIVEL);

}  // namespace service
