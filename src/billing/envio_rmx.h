#pragma once
// What the shipment billing screen holds of a shipment when its records are written: the
// concluded send (process 1220) or the decision on a refused protocol (1221). The screen fills it
// from its labels, boxes and grid; the record writers (registros_rmx.h, lancamentos_rmx.h,
// industrializacao_rmx.h) read it and answer the keys they create.

#include "itens_rmx.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace billing {

inline const QString RECUSA_RECEBER = QStringLiteral("RECEBER RMX-NÃO CONFORME");
inline const QString RECUSA_RENVIAR = QStringLiteral("RENVIAR RMX ");

struct EnvioRmx {
    // the step
    QString PSE, SPS_NEW, RECUSA;
    long long CUS = 0;
    long long CFS = 243;

    // the protocol
    QString RMX, IDtRMX, IDtPSS, ITEMS, QTD_IPRNF, OBS_EM, OBS_RECUSA, IDRMX;
    QString NR_NFE_DIGITADO, DT_NFE_DIGITADA;  // TXTNR_NFE, MSKDT_NFE as typed
    QString NR_OCC, LSTR, TENF, StDev, SIT_ITEM;
    bool urgente = false;
    long long IDtENTREGA = 1;
    std::vector<UnidadeEnvio> unidades;  // one per row of GRIDRELDADOS

    // the pre-invoice
    QString NR_FISCAL, PRNF, OFE, IDtRS, CRS, CMZ, CNOPS, TIPO_OPFI, UF_Orig, UF_Dest, cMunFG, cRT;
    QString CFOPS;                 // the return CFOP the confirmation shows ("5.916")
    QString infAdFisco, infAdCpl;  // the additional-data texts as composed
    QString SERIE = QStringLiteral("1"), VERPROC = QStringLiteral("1");
    long long cPART = 0, IDcRS = 0, cUF = 0;
    std::map<QString, QString> totais;  // the total labels as shown (LBLvTot… → "1.234,50")
    // the references
    QString ORDEMCOMPRA, ITEM_OCC, PN_CLIENTE, CNPJCPF_Dest, IERG_Dest;
    long long NR_FISCAL_ENTRADA = 0;
    // the transport
    QString MODFRETE, cTP, cFRETE, IDtCTRLS, TTCM, IDtEMB, QTD_VOL, IDtransp, IDVolume;
    // the billing
    QString NR_NFE, DT_NFE, CCSP, NR_FAT;
    // the industrialisation
    long long NR_OP = 0;
    QString NR_INS, pIcms, cMO, CFMO;
    plataforma::Decimal pPIS, pCOFINS;
    plataforma::Decimal vTotMaoObra, vUnMaoObra, vTotDescMaoObra;
    // the reversal log
    long long CES = 0;
    QString JUSTIFICATIVA;

    // A total label read as the amount it shows (empty: none).
    QString total(const char* rotulo) const
    {
        const auto it = totais.find(QString::fromLatin1(rotulo));
        return it == totais.end() ? QString() : it->second;
    }
    bool receber() const { return RECUSA == RECUSA_RECEBER; }
};

}  // namespace billing
