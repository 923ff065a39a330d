#pragma once
// The rules a fiscal document's codes decide (codigos.h): what its model stands for, which
// detail the document search opens for it, which side of the document its party takes, and
// which relation grid its protocol's kind loads.

#include <QString>

namespace fiscal {

// The kind of document a model code stands for in the search: the NF-e models (the NF-e and the
// stand-alone invoice), the service invoice, or neither (an empty or unknown model).
enum class FamiliaModelo { Nenhuma, NFe, NFSe };
FamiliaModelo FAMILIA_DO_MODELO(const QString& IDmDF);

// The hand-over label of the search that carries the number a detail reads.
enum class NumeroDoDetalhe { Nenhum, NR_DF, NR_FISCAL, NR_PRNFSe, NR_LCDF };

// The detail a number search opens for the issuer, model and direction chosen: its action word
// (empty when none opens: another issuer or model), the label of its number, and whether the
// document is a received one (its number is first checked for being shared by several).
struct DetalheDaPesquisa {
    QString palavra;
    NumeroDoDetalhe numero = NumeroDoDetalhe::Nenhum;
    FamiliaModelo familia = FamiliaModelo::Nenhuma;
    bool terceiro = false;
};
DetalheDaPesquisa DETALHE_DA_PESQUISA(const QString& IDF_EM, const QString& IDmDF, const QString& tpNF);

// The side of a document its party (IDtRS, CRS of the header) takes: the issuer of another
// party's document (EMISSAO_TERCEIROS, any direction) and of an own inbound one, the recipient
// of an own outbound one; neither for any other issuer or direction (the own company then takes
// no side either).
enum class LadoParte { Nenhum, Emitente, Destinatario };
LadoParte LADO_DA_PARTE(const QString& IDF_EM, const QString& tpNF);

// The relation grid an NF-e detail loads for the protocol of its document: the service
// relation, the sales relation, the purchase (acquisition) relation, or none.
enum class RelacaoProtocolo { Nenhuma, Servico, Comercio, Aquisicao };
// A shipment protocol's kind: the service kinds (billed, company) the service relation, the
// sales kind the sales relation. `remessaComoServico`: an external-repair remittance is listed as
// a service shipment (the own outgoing NF-e lists its items).
RelacaoProtocolo RELACAO_DO_RMX(const QString& IDtRMX, bool remessaComoServico = false);
// A goods receipt's kind: the service kinds the service relation, the purchase kinds the
// acquisition relation.
RelacaoProtocolo RELACAO_DO_RMERC(const QString& IDtRMERC);

}  // namespace fiscal
