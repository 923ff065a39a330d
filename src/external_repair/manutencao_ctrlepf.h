#pragma once
// The maintenance of external-repair records (form 304): the dispatch header and the dispatch a
// record travels in, the refusals of the reversals the order's status gate does not cover, the
// user's workflow list, and the two sheets reprinted from the record on screen (the dispatch
// control sheet and the external-repair protocol).

#include "services/reparo_externo.h"

#include <QStringList>

#include <optional>
#include <vector>

#include <QString>

namespace external_repair {

// The dispatch of external-repair record NR_CTRLEPF, and its service order; 0 when it has none.
long long ENVIO_DO_CTRLEPF(long long NR_CTRLEPF);
long long OS_DO_CTRLEPF(long long NR_CTRLEPF);
// That control kind and number: empty and 0 for Null or without the record.
struct CtrleDoCtrlepf {
    QString CTRLE;
    long long NR_CTRLE = 0;
};
CtrleDoCtrlepf CTRLE_DO_CTRLEPF(long long NR_CTRLEPF);
// The dispatch of the order's live record (the newest of several); 0 when it has none.
long long ENVIO_DA_OS(long long NR_OS);

// Whether reversal PSE may run on what is loaded, the one check of every screen that reaches
// the external-repair reversals: for 9657 to 9660, while no later step has acted since
// (RECUSA_POSTERIOR, its message, which names what to undo first or where the unit goes on);
// then 9657 only while the dispatch NR_ENVIO stands at 382 or 770, 9659 only when the order's
// live record has a supplier position (both refused with "ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL
// PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > " and the status text, of the
// dispatch; of the order's position for 9659). Answers false when it refused.
bool VERIFICAR_ESTORNO_CTRLEPF(const QString& PSE, long long NR_OS, long long NR_ENVIO);

// What taking record NR_CTRLEPF out of dispatch NR_ENVIO or out of its remittance (the mode
// MODO) wrote, once committed: "M01-ALTERAR ENVIO GRAVADO COM SUCESSO - CTRLEPF NR >>>> 8106 FORA
// DO ENVIO NR >>>> 57 - STATUS >> 380-… - ORDEM DE SERVIÇO >> 6206 - O ENVIO FICA COM 2 VOLUME(S)";
// the status is left out when the record kept its own, the volumes when the dispatch kept its
// count; the last unit out says instead that its dispatch ended ("… - ERA A ÚLTIMA UNIDADE DO
// ENVIO: O ENVIO NR >>>> 57 FOI ENCERRADO COM A ORDEM DE COMPRA >> D2612011").
QString MSG_ITEM_RETIRADO(const QString& MODO, long long NR_CTRLEPF, long long NR_ENVIO, long long NR_OS,
                          const services::ItemRetirado& feito);

// The user's live workflow entries of process 175 with their unit, customer, entry invoice and
// status text, as the maintenance's workflow grid lists them: control number, part number,
// product, internal control, serial, technician, comment, customer, the entry note ("number of
// nine digits-date", empty without both) and status (one entry per joined row).
struct EntradaFluxoTrabalho {
    QString NR_CTRL, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, TECNICO, COMENTARIO, RAZAO_SOCIAL, NOTA,
        STATUS;
    QStringList celulas() const;
};
std::vector<EntradaFluxoTrabalho> FLUXO_TRABALHO_CTRLEPF(long long CUS);

// What the reprinted sheets print, as the screen shows it.
struct FolhaCtrlepf {
    QString EMPRESA;
    QString NR_ENVIO, FORNECEDOR, NR_CTRLEPF, IDtCTRLEPF, TIPO_CTRLEPF, cCSF, CONTA_SERFOR, FCDTHR_CTRLEPF;
    QString OS, CLIENTE, CODIGO, NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE, SERIAL_CLIENTE, CCSP, NOME_CCSP,
        SIT_ITEM;
};

// The dispatch control sheet ("RELENVIO"), A4 portrait, marked as a reprint; the request to the
// supplier asks for a prior budget for account "3", for the repair position otherwise.
void RELATORIO_ENVIO(const FolhaCtrlepf& folha);
// The external-repair protocol ("PRC_CTRLEPF"), portrait, marked as a reprint.
void RELATORIO_PROTOCOLO_CTRLEPF(const FolhaCtrlepf& folha);

}  // namespace external_repair
