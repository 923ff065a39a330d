// The rules a fiscal document's codes decide: the detail the document search opens, the side of
// the document its party takes and the relation grid of its protocol.

#include "fiscal/regras_documento.h"

#include <gtest/gtest.h>

#include <string>

using namespace fiscal;

namespace {

// Which detail a number search opens: own NF-e by its direction's number, received NF-e, both
// service invoices, and the issuers, models and texts that open none.
TEST(DetalheDaPesquisa, TheIssuerModelAndDirectionChooseTheDetailAndItsNumber)
{
    using N = NumeroDoDetalhe;
    using F = FamiliaModelo;
    struct Caso {
        const char* emissor;
        const char* modelo;
        const char* tpNF;
        const char* palavra;  // "": no detail
        N numero;
        F familia;
        bool terceiro;
    } casos[] = {
        {"0", "55", "0", "DETALHAR NFe PROPRIA", N::NR_DF, F::NFe, false},
        {"0", "55", "1", "DETALHAR NFe PROPRIA", N::NR_FISCAL, F::NFe, false},
        {"0", "3", "0", "DETALHAR NFe PROPRIA", N::NR_DF, F::NFe, false},
        {"0", "55", "", "DETALHAR NFe PROPRIA", N::NR_FISCAL, F::NFe, false},
        {"0", "55", " 0", "DETALHAR NFe PROPRIA", N::NR_FISCAL, F::NFe, false},
        {"0", "99", "0", "DETALHAR NFSe PROPRIA", N::NR_PRNFSe, F::NFSe, false},
        {"1", "55", "0", "DETALHAR NFe TERCEIRO", N::NR_FISCAL, F::NFe, true},
        {"1", "3", "1", "DETALHAR NFe TERCEIRO", N::NR_FISCAL, F::NFe, true},
        {"1", "99", "1", "DETALHAR NFSe TERCEIRO", N::NR_LCDF, F::NFSe, true},
        {"2", "55", "1", "", N::Nenhum, F::NFe, false},
        {"", "99", "1", "", N::Nenhum, F::NFSe, false},
        {"0", "57", "1", "", N::Nenhum, F::Nenhuma, false},
        {"1", "", "1", "", N::Nenhum, F::Nenhuma, false},
        {"1", "055", "1", "", N::Nenhum, F::Nenhuma, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.emissor) + "/" + c.modelo + "/" + c.tpNF);
        const DetalheDaPesquisa d = DETALHE_DA_PESQUISA(c.emissor, c.modelo, c.tpNF);
        EXPECT_EQ(d.palavra, QString::fromLatin1(c.palavra));
        EXPECT_EQ(d.numero, c.numero);
        EXPECT_EQ(d.familia, c.familia);
        EXPECT_EQ(d.terceiro, c.terceiro);
    }
}

// Another party's document: the party issued it whatever its direction; an own document: the
// party issued an inbound one and received an outbound one; codes that are not exactly one of
// these give no side.
TEST(LadoDaParte, TheIssuerAndDirectionPutThePartyOnItsSide)
{
    struct Caso {
        const char* emissor;
        const char* tpNF;
        LadoParte lado;
    } casos[] = {
        {"1", "0", LadoParte::Emitente},     {"1", "1", LadoParte::Emitente},
        {"1", "", LadoParte::Emitente},      {"0", "0", LadoParte::Emitente},
        {"0", "1", LadoParte::Destinatario}, {"0", "", LadoParte::Nenhum},
        {"0", "2", LadoParte::Nenhum},       {"", "1", LadoParte::Nenhum},
        {"2", "0", LadoParte::Nenhum},       {"01", "1", LadoParte::Nenhum},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.emissor) + "/" + c.tpNF);
        EXPECT_EQ(LADO_DA_PARTE(c.emissor, c.tpNF), c.lado);
    }
}

// The relation grid of a document's protocol: the service and sales shipment kinds, the
// external-repair remittance only where it is listed as a service shipment, the service and
// purchase receipt kinds; any other kind, an empty one or a padded one lists nothing.
TEST(RelacaoDoProtocolo, TheProtocolKindChoosesTheRelationGrid)
{
    using R = RelacaoProtocolo;
    struct Caso {
        const char* protocolo;  // "RMX" shipment, "RMX+3" shipment with the remittance, "RMERC" receipt
        const char* tipo;
        R relacao;
    } casos[] = {
        {"RMX", "1", R::Servico},     {"RMX", "2", R::Servico},   {"RMX", "5", R::Comercio},
        {"RMX", "3", R::Nenhuma},     {"RMX", "4", R::Nenhuma},   {"RMX", "", R::Nenhuma},
        {"RMX", " 1", R::Nenhuma},    {"RMX", "7", R::Nenhuma},   {"RMX+3", "3", R::Servico},
        {"RMX+3", "1", R::Servico},   {"RMX+3", "5", R::Comercio}, {"RMX+3", "4", R::Nenhuma},
        {"RMERC", "1", R::Servico},   {"RMERC", "2", R::Servico}, {"RMERC", "7", R::Aquisicao},
        {"RMERC", "8", R::Aquisicao}, {"RMERC", "5", R::Nenhuma}, {"RMERC", "", R::Nenhuma},
    };
    for (const Caso& c : casos) {
        const std::string p = c.protocolo;
        SCOPED_TRACE(p + "/" + c.tipo);
        const R r = p == "RMERC" ? RELACAO_DO_RMERC(c.tipo) : RELACAO_DO_RMX(c.tipo, p == "RMX+3");
        EXPECT_EQ(r, c.relacao);
    }
}

}  // namespace
