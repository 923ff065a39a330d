#pragma once
// The conclusion of a remittance: the shipment protocol (header, NF-e items copied from the staged
// note items, one item row per unit, position), the pre-note of the remittance invoice (header
// linked to the protocol, transport, carrier, exit control, volumes and, for a grouped packing,
// the numbered volumes and their contents), the remittance record and its reference on the
// pre-note, and the new status of every dispatch, its live external-repair records and their
// units' positions.

#include "remessa_ctrlepf.h"

#include <QString>

#include <vector>

namespace external_repair {

// A dispatch of the remittance as the screen listed it: its number and its volumes (a whole
// number; empty: none).
struct EnvioDaRemessa {
    long long NR_ENVIO = 0;
    QString QTD_VOL;
};

// What the screen holds of the remittance when it is concluded.
struct ConclusaoRemessa {
    QString PSE;                  // "653" the remittance
    long long IDRMX = 0;          // work id of the staged note items
    QString OBSERVACAO;           // the protocol's remark (empty: none)
    QString IDtENTREGA;           // delivery kind
    bool embalagemNormal = true;  // "EMBALAGEM-NORMAL" (else urgent)
    // the pre-note
    QString PRNF, IDtPRNF, OFE, cPART, IDtRS, IDcRS, CRS, CMZ, IDmDF, SERIE, CNOP, cUF, UF_Orig, UF_Dest, cMunFG,
        verProc, IDtCTRLEPF;
    // the transport of the dispatches
    QString MODFRETE, cTP, cFRETE, IDtCTRLS, TTCM, IDtEMB, QTD_VOL;
    // the units, one per row of the item grid, and the dispatches, as loaded at 382
    std::vector<UnidadeRemessa> unidades;
    std::vector<EnvioDaRemessa> envios;
};

struct RemessaConcluida {
    long long RMX = 0, NR_FISCAL = 0, NR_RMT = 0;
    QString SPS_PROTOCOLO, SPS_ENVIOS;  // 470, and the dispatches' status (383 under process 653)
};

// Writes the whole remittance in one unit of work and answers its numbers. Its first statements
// lock the dispatches and then their live records (the order every writer of a dispatch's units
// keeps) and read them as they stand: every dispatch must still be live with the volumes it was
// listed with, its live records must be the units staged, one each, and it must still stand at
// 382 (core::EXIGIR_STATUS). A unit another workstation took out or put in meanwhile, a volume
// count it changed or a dispatch it ended or remitted rolls the whole conclusion back
// (core::StatusAlterado, with DIFERENCA_DOS_ENVIOS's message where that names what changed).
// Runs inside core::PASSO_GUARDADO.
RemessaConcluida CONCLUIR_REMESSA(const ConclusaoRemessa& remessa);

// What changed in the remittance's dispatches since the screen staged it, read under lock inside
// the caller's unit of work: each unit no longer in its dispatch, each unit that came into one,
// each dispatch ended or whose volumes changed, in one message that ends saying nothing was
// written and what to do ("REMESSA CTRLEPF - OS ENVIOS MUDARAM DESDE QUE ESTA TELA PREPAROU A
// REMESSA: A OS 88972 SAIU DO ENVIO NR >>>> 8897; O ENVIO NR >>>> 8897 TEM AGORA 1 VOLUME(S), A
// TELA PREPAROU 2 - NADA FOI GRAVADO: …"); empty when they stand as staged.
QString DIFERENCA_DOS_ENVIOS(const ConclusaoRemessa& remessa);

// What a concluded remittance says once it is committed: its number, the status of its
// dispatches and units, and the shipment protocol and pre-note the fiscal program issues the
// remittance's invoice from ("REMESSA CTRLEPF NR >>>> 12 GRAVADA COM SUCESSO - STATUS >>
// 383-REMESSA CTRLEPF CONCLUIDA - RMX >> 3004 - PRENOTA >> 39502").
QString MSG_REMESSA_GRAVADA(const RemessaConcluida& remessa);

// One dispatch of a concluded remittance: its live records take the remittance's number and the
// status, their units' positions and the live dispatch the status. Caller's unit of work.
void GRAVAR_ENVIO_REMETIDO(long long NR_ENVIO, long long NR_RMT, const QString& SPS);

}  // namespace external_repair
