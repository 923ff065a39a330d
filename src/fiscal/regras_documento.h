#pragma once
// The rules a fiscal document's codes decide (codigos.h): what its model stands for, which
// detail the document search opens for it, and which side of the document its party takes.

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

}  // namespace fiscal
