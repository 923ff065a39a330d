#pragma once
// The writing steps of the receipt protocol screen: the send of a protocol (and the taking back
// of a refused sending), the release and the refusal of a sending by its destination, and the
// reversal of a step; and the writers they share. Each step runs in one unit of work as a
// guarded step: it locks the record the screen loaded (the protocol of a send, the sending of a
// release, refusal, taking back or release reversal), checks that it still stands at the status
// the screen showed, and writes everything or nothing. The next statuses come from the status
// rule (status_rmr.h), computed afresh for each step: a rule that keeps the status keeps the one
// the step computed before, and a status write with no status computed yet is skipped.

#include "itens_rmr.h"
#include "status_rmr.h"

#include "platform/codigo.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace receiving {

// The screen's state a step reads: the captions of its hidden labels and boxes, as text.
struct ComandoRmr {
    QString PRC, PSE, IDtRMR;
    QString RMR, nENVIO;  // the protocol and the sending on screen
    QString SPS;          // the status the screen showed: the sending's in the sending mode, else the protocol's
    QString dPSS, cSetor, IDtENTREGA, IDtENVIO;  // destination, sector and kinds of a new sending
    QString SIT_LDP, SIT_RNCP, sRNCP;            // release position, taken-back position, refusal reason
    QString nDevMerc, TE, NR_FISCAL, IDtRS, CRS, CMZ;
    QString OBS_EVP, OBS_LDP, OBS_RNCP, OBS_LNCP;  // the observations typed
    std::vector<MarcadoRmr> marcados;              // every item marked for the send, as the list showed it
    long long QTDE = 0;                            // the items the send takes
};

struct ResultadoRmr {
    bool gravado = false;              // false: another workstation moved the record, or the step was refused:
                                       // nothing was written
    QString recusa;                    // the refusal the user reads (the step has no status to go on with)
    long long nENVIO = 0;              // the sending the step inserted (0: none, nothing to print)
    long long IDestq = 0;              // the central-stock entry of a release into stock
    long long NR_REGEST = 0;           // the reversal log row
    std::optional<long long> SPS_NEW;  // the last status the step computed
    std::optional<long long> SPS_ENVIO;  // the status written on the sending
    std::optional<long long> SPS_RMR;    // the status written on the protocol's header (a refusal)
    // the service orders the step moved, each with the status written on its position
    std::vector<std::pair<long long, std::optional<long long>>> ordens;
    std::vector<long long> envios;     // the sendings a reversal of a send cancelled
};

// A protocol type whose sending goes without marked items: a purchase, an acquisition (its entry
// invoice's items all go) and material; a sending of any other type takes the items marked.
bool ENVIO_SEM_MARCAS(const QString& IDtRMR);
// A protocol type that has a stock relation (its page shown): stock, purchase, return, acquisition,
// consignment, goods return, material and tooling (4, 5, 6, 8, 11, 12, 14, 15), each as its text
// stands.
bool TIPO_COM_RELACAO_ESTOQUE(const QString& IDtRMR);
// The destination (dPSS) a send option sends to (176 to 180, read as a number); nothing for
// another option.
std::optional<plataforma::Codigo> DESTINO_DO_ENVIO_RMR(const QString& PSE);

// A status as a step's conclusion names it: its code and text ("200-ENVIADO AO LABORATORIO"; the
// code alone when the status table has no text for it), "SEM ALTERAÇÃO" when the step wrote none.
QString STATUS_COM_TEXTO(std::optional<long long> sps);

// What a send or a release says once it is committed: the sending's number and status with its
// text, and for a release each service order with the status it took, e.g. "ENVIO RMR NR >>>> 7
// LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS 88321 >> 251-CTRLEPF RETORNOU
// SEM CONSERTO". `liberacao` false: "GRAVADO COM SUCESSO" and no orders.
QString MSG_PASSO_RMR(const ResultadoRmr& resultado, long long nENVIO, bool liberacao);

// What a refusal at the destination (a release position NÃO CONFORME) says once it is committed:
// the sending refused with its status, the protocol with the status its header took and each
// service order with the status written on its position, e.g. "ENVIO RMR NR >>>> 7 RECUSADO COM
// SUCESSO - STATUS >> 30-RMR RECUSADO - RMR NR >>>> 5010 >> 36-CTRLP AGUARDANDO ENVIO - OS 5110 >>
// 30-RMR RECUSADO".
QString MSG_RECUSA_RMR(const ResultadoRmr& resultado, long long nENVIO, long long RMR);

// What a reversal says once it is committed: each sending with the status it took and, for the
// reversal of a send, each service order with the status written on its position ("ENVIO RMR NR
// >>>> 7 ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 88321 >> 49-AGUARDANDO ENVIO").
QString MSG_ESTORNO_RMR(const ResultadoRmr& resultado, long long nENVIO);

// "Concluir": the send of options 176 to 180, and the taking back of a refused sending (182:
// position "1" sends it again with the marked items, "2" holds its items at 49). A send that
// takes marked items (every type but 5, 8 and 14) first locks each of them and refuses, with
// nothing written, when one no longer stands as the list showed it: at the status the option
// sends from (STATUS_ITEM_DO_ENVIO; the status listed where the option and type give none) and
// in the sending it was listed in (none, or the refused sending taken back). Another
// workstation's send of the same items, whole or in part, or a later step, took it meanwhile
// (recusa: MSG_ITEM_JA_MOVIDO_RMR).
ResultadoRmr ENVIAR_RMR(const ComandoRmr& comando);

// Why a send refuses a marked item that no longer stands as listed: the item (its order, or the
// stock item of types 4 and 12) and the protocol, where it stands now (the sending that took it
// and its status, the status it moved to, or gone from the protocol's live items), and what to
// do, e.g. "A OS 5101 DO RMR NR 5001 JÁ ESTÁ NO ENVIO NR 8 (STATUS >> 200-ENVIADO AO
// LABORATORIO) DESDE QUE A LISTA FOI CARREGADA NESTA TELA. NADA FOI GRAVADO: PESQUISE O RMR
// NOVAMENTE E ENVIE OS ITENS QUE AINDA AGUARDAM ENVIO". `nENVIO` 0: in no sending; `existe`
// false: no live item of the protocol holds the unit any more.
QString MSG_ITEM_JA_MOVIDO_RMR(const QString& IDtRMR, const QString& unidade, long long RMR, bool existe,
                               long long nENVIO, std::optional<long long> SPS);
// "Liberar": the release of the sending by its destination (185, 186, 187, 189, 190). A unit back
// from an outside repair (type 3) that its record's repair position gives no status refuses the
// whole release before anything is written (recusa: STATUS_POR_POSICAO_REPARO).
ResultadoRmr LIBERAR_ENVIO_RMR(const ComandoRmr& comando);
// "Recusar": the refusal of the sending.
ResultadoRmr RECUSAR_ENVIO_RMR(const ComandoRmr& comando);
// "Estornar": the reversal log of the protocol with its reason CES and the justification; under
// 9407 the sending and its items go back to the laboratory (200). Under 9236 the send is undone:
// every live sending of the protocol (or the sending nENVIO, when given) that its destination has
// neither released nor refused is cancelled (900), its items leave it and, with their units and
// the protocol, wait to be sent again (49); refused, with nothing written, where there is no
// such sending, where a unit has moved on from the status the send gave it, or where the
// protocol's type wrote more than that (ENVIO_NAO_ESTORNAVEL). `detalhes`: the log gets one
// detail row per service order of the protocol (the dispatch maintenance writes none); the
// sendings a reversal of a send cancels are named in detail rows of their own.
ResultadoRmr ESTORNAR_RMR(const ComandoRmr& comando, const QString& CES, const QString& JUSTIFICATIVA,
                          bool detalhes = true);
// Why the reversal of the command would be refused ("" when it would run), read before the user
// is asked to confirm it: the same refusals ESTORNAR_RMR gives.
QString RECUSA_ESTORNO_RMR(const ComandoRmr& comando);

// --- the writers the steps share (each opens and closes the shared "MERIDANO" connection)

// Inserts the sending (PROCESSO "ENVIAR" or "RENVIAR") and answers its number, the key the
// database gave it; otherwise updates the live row of sending nENVIO with the step of PROCESSO
// ("LIBERAR", "RECUSAR", "RECEBER PROTRECUSADO") and answers its number. Empty codes and
// observations are stored as Null; a column the step writes "when given" is left alone otherwise.
long long GRAVAR_DEREC_RMR_POSICAO(const ComandoRmr& comando, const QString& PROCESSO, std::optional<long long> SPS);

// Ties the marked items of the protocol to the sending with the status: a type-5 protocol every
// live item, types 4 and 12 by stock item, the others by service order; then the external-repair
// records of a type-3 order and the service-order position of a type-1 or type-2 order.
void GRAVAR_DEREC_RMR_RELDADOS(const ComandoRmr& comando, long long nENVIO, std::optional<long long> SPS);

// The service-order situation a step gives: 1 for a refusal, 16 for 185, 6 or 7 for 189 (type
// 2 or another), 3 for 186, 1 otherwise.
long long SIT_OS_DO_PASSO(const QString& PROCESSO, const QString& PSE, const QString& IDtRMR);
// Sets SIT_OS and (when given) SPS of the live position of service order NR_OS.
void GRAVAR_OS_ARQUIVO_POSICAO(long long NR_OS, long long SIT_OS, std::optional<long long> SPS);

// The stock-book status of a type-5 protocol after its send (book type 1).
void GRAVAR_FISCAL_ARQXML_ENTRADA(long long RMR, const QString& PSE);

// Closes the live external-repair records of service order NR_OS (neither closed nor cancelled):
// 953 when the first one's payment situation is 9, else 952, and SIT_REG 'F' (a record of an
// earlier trip, closed or cancelled, keeps its state). Answers the first live one's repair
// position (nothing when it has none, or when the order has no live record).
std::optional<long long> ATUALIZAR_STATUS_CTRLEPF(long long NR_OS);

// The central-stock entry of a release into stock, referencing the released sending; answers
// its key (its link to the protocol: services::GRAVAR_ESTOQUE_CENTRAL_ENTRADA).
long long GRAVAR_ESTOQUE_CENTRAL(const ComandoRmr& comando, long long cMIOE);

// The reversal log row of a document: the process, the document's kind and number, the reason
// code CES (Null when it is no number), the justification (Null when empty), the session's user,
// today and now, live; answers its key.
long long GRAVAR_SIS_REG_ESTORNO(const QString& PSE, const QString& CTRL, const plataforma::Valor& NR_CTRL,
                                 const QString& CES, const QString& JUSTIFICATIVA);
// The reversal log row of the protocol (its key), with one detail row per service order of the
// protocol's live items (OBTER_DETALHE).
long long GRAVAR_SIS_REG_ESTORNO(const ComandoRmr& comando, const QString& CES, const QString& JUSTIFICATIVA);
void OBTER_DETALHE(long long NR_REGEST, long long RMR);
void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST, const QString& TABELA, const QString& CAMPO,
                                    const QString& INFORMACAO);
// The same with an information that may be Null.
void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST, const QString& TABELA, const QString& CAMPO,
                                    const plataforma::Valor& INFORMACAO);

// The active reversal reason of process PSE whose text is STATUS, or (PSE empty) any reason of
// that text, the lowest code first; "" when there is none.
QString BUSCAR_MOTIVO_ESTORNO(const QString& PSE, const QString& STATUS);

}  // namespace receiving
