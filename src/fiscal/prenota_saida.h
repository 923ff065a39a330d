#pragma once
// The writers of an outgoing pre-note (FISCAL_ARQLF, NF-e model 55 of layout 4.00) that the
// protocol screens conclude with: the header linked to its shipment protocol, the customer's
// reference row, and the transport group (transport row, exit control, carrier, volume row,
// numbered volumes). Each takes the values as they are to be stored and runs on the connection of
// the caller's unit of work; none opens a transaction of its own. New keys are the inserts' own.

#include "platform/valor.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace fiscal {

// --- the header
struct CabecalhoPrenota {
    plataforma::Valor PRNF, IDtPRNF, QTD_IPRNF, OFE, cPART, CE, IDtRS, IDcRS, CRS, CMZ, IDmDF, Serie, CNOP, cUF, indPag,
        idDest, cMunFG, verProc, refNfe, PSE, CUS, SPS;
    plataforma::Valor CFOP;  // the operation's CFOP as the screen shows it ("5.916"); Null: none
    QDate dia;               // the day of the entry (DT_LDF, DT_EM); the pre-note is valid for 1830 days
    QString hora;            // HR_EM, "HH:MM:SS"
    // the totals the header stores: column and value
    std::vector<std::pair<QString, plataforma::Valor>> totais;
    long long RMX = 0;  // the shipment protocol the pre-note belongs to (0: no link)
};
// Inserts the header (an own exit, model 55 of version 4.00, not printed elsewhere: NF_SF "N") and
// links it to its protocol; answers NR_FISCAL.
long long GRAVAR_CABECALHO_PRENOTA(const CabecalhoPrenota& c);

// --- the customer's reference (fiscal_arqlf_ref_prnf)
struct ReferenciaPrenota {
    long long NR_FISCAL = 0;
    QString CTRL;  // the kind of document ("NR NFE", "NR RMT")
    plataforma::Valor NR_CTRL, DT_CTRL, ORDEM_COMPRA, ITEM, PN_CLIENTE;
};
void GRAVAR_REFERENCIA_PRENOTA(const ReferenciaPrenota& r);

// --- the transport group; each writer takes over the rows the pre-note already has
// The transport row of the pre-note: the key of its live one, else a new row's.
long long GRAVAR_TRANSPORTE_PRENOTA(long long NR_FISCAL, const plataforma::Valor& ModFrete,
                                    const plataforma::Valor& cTP, const plataforma::Valor& cFrete);
// The exit control of the group, unless it has a live one.
void GRAVAR_CONTROLE_SAIDA_PRENOTA(long long IDtransp, const plataforma::Valor& IDtCTRLS,
                                   const plataforma::Valor& TTCM);
// The carrier of the group (tax ids, name, street, city and state of its postal code), unless it
// has one; nothing without a carrier code or when no live carrier has it.
void GRAVAR_PORTADOR_PRENOTA(long long IDtransp, const QString& cTP);
// The volume row of the group: a new row, or the live one with its count and state rewritten.
long long GRAVAR_VOLUME_PRENOTA(long long IDtransp, const plataforma::Valor& IDtEMB, const plataforma::Valor& QTD_VOL);
// The numbered volumes 1 to TOTAL of a volume row ("001" of "003"), unless it has live ones;
// answers the key of the last one written (0 when none).
long long GRAVAR_VOLUMES_NUMERADOS_PRENOTA(long long IDvolume, long long TOTAL);

}  // namespace fiscal
