#pragma once
// The customer contracts (CONTRATO, written by the family's other programs) and the contract
// invoices (RELCONTRATOFAT) of the service contract screen. Every value is bound.

#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace service {

// The company names of the contracts in progress (SIT_REG 'A'), by name.
QStringList LISTAR_CONTRATOS_EM_ANDAMENTO();

// The contract of a party: of several, the lowest contract number. A party code that is no whole
// number matches nothing.
struct ContratoParte {
    plataforma::Valor NR_CONTRATO;
    plataforma::Valor VALOR_CONTRATO;
    plataforma::Valor TP_CTR;
    plataforma::Valor PERIODO;
    plataforma::Valor DIA_VENCIMENTO;
};
std::optional<ContratoParte> LER_CONTRATO_PARTE(const QString& CRS);

// "MENSAL", "BIMESTRAL", "SEMESTRAL", "ANUAL" for the period letters M, B, S, A; nothing for
// any other value.
std::optional<QString> PERIODO_POR_EXTENSO(const plataforma::Valor& PERIODO);
// The reference periods of a billing period: the twelve months, "1 BIMESTRE" to "4 BIMESTRE",
// "1 SEMESTRE" and "2 SEMESTRE"; none for "ANUAL" and any other text.
QStringList REFERENCIAS_DO_PERIODO(const QString& PERIODO);

// A product for the contract terms (OS_PRODUTO, by its name): its code and its class code, "0"
// when the class is Null.
struct ProdutoContrato {
    QString C_PROD;
    QString CLPROD;
};
std::optional<ProdutoContrato> BUSCAR_PRODUTO_CONTRATO(const QString& NOME_PRODUTO);

// One contract invoice: a single instalment in the installation's default currency.
struct FaturaContrato {
    plataforma::Valor OC_CTS;  // the invoice key
    plataforma::Valor NR_FAT;
    QDate DT_VCTO;
    plataforma::Valor VALOR;  // written as the value of issue and in the default currency
    plataforma::Valor NR_CONTRATO;
    QString TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA;
};
// Writes the invoice over the row of its key; when there is none, adds one if `incluir`
// (otherwise stores nothing and answers false). Today is G_DATA_HOJE (the clock's date when
// empty); the currency is G_MOEDA_PADRAO with its code G_CFMP_PADRAO.
bool GRAVAR_RELCONTRATOFAT(const FaturaContrato& fatura, bool incluir);

}  // namespace service
