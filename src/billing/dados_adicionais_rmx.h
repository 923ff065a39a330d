#pragma once
// The two additional-information texts of a shipment's return invoice: the one for the tax
// authority (infAdFisco) by the fiscal operation and the issuer's regime, and the one for the
// customer (infCpl) by the pre-note, the customer's own handling, the restriction of the units'
// service order and the customer process. Shown on the screen, stored nowhere.

#include "platform/decimal.h"

#include <QString>

#include <optional>

namespace billing {

struct EntradaDadosAdicionais {
    QString OFE, cRT, vTotNF;
    QString NR_NFE_DIGITADO, DT_NFE;  // the incoming invoice as typed (nine digits printed) and its date
    QString NR_NFE;                   // the incoming invoice found in the entry book
    QString PRNF, IBM, RSTR, PSIBM, SEMANA, NR_FISCAL, ORDEMCOMPRA, RMX, SIGLA_TFC, SELS, PN_DIVERGE;
    long long CP_IBM = 0;
    // what the screen provides for them: the declared value (the units' inbound values), the
    // purchase order's kind text and item, the Simples note number and the Simples ICMS rate
    plataforma::Decimal valorDeclarado;
    QString tipoOrdem, itemOrdem, numeroVenda, classeRetorno, notaSimples;
    std::optional<plataforma::Decimal> aliquotaCredito;
};

struct DadosAdicionais {
    QString infAdFisco, infAdCpl;  // empty where no rule gives a text
    bool semRestricao = false;     // pre-note 10 of a customer without its own handling and no restriction
};

DadosAdicionais GERAR_DADOSAD(const EntradaDadosAdicionais& e);

// The message of a pre-note 10 whose units' service order has no restriction code.
inline const QString MSG_DADOSAD_SEM_RESTRICAO = QStringLiteral(
    "POR FAVOR VERIFICAR DADOS ADICIONAIS EM BRANCO-SISTEMA NÃO OBTEVE O CODIGO DE RESTRIÇÃO DA ORDEM "
    "DE SERVIÇO");

}  // namespace billing
