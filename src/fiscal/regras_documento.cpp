/*
 * Turns the code texts of a fiscal document into the enums and action words that callers branch
 * on. The functions are plain lookups on their arguments: they keep no state and read no database,
 * so they can be called in any order. The search rule first reduces the model to its family, then
 * matches issuer, family and direction together. A code that matches nothing gives the empty or
 * Nenhum/Nenhuma value, not an error.
 */
#include "regras_documento.h"
#include "codigos.h"

#include <initializer_list>
#include <optional>

namespace fiscal {

namespace {

// These rules take a code only as its exact text ("055" or " 1" is no code here).
bool e(const QString& texto, Codigo codigo)
{
    return texto == codigo.texto();
}

}  // namespace

FamiliaModelo FAMILIA_DO_MODELO(const QString& IDmDF)
{
    if (e(IDmDF, MODELO_NFE) || e(IDmDF, MODELO_NF_AVULSA)) return FamiliaModelo::NFe;
    if (e(IDmDF, MODELO_NFSE)) return FamiliaModelo::NFSe;
    return FamiliaModelo::Nenhuma;
}

DetalheDaPesquisa DETALHE_DA_PESQUISA(const QString& IDF_EM, const QString& IDmDF, const QString& tpNF)
{
    struct Regra {
        Codigo emissor;
        FamiliaModelo familia;
        std::optional<Codigo> tpNF;  // none: any direction
        const char* palavra;
        NumeroDoDetalhe numero;
    };
    using F = FamiliaModelo;
    using N = NumeroDoDetalhe;
    // the first rule that matches decides
    static constexpr Regra REGRAS[] = {
        {EMISSAO_PROPRIA, F::NFe, TPNF_ENTRADA, "DETALHAR NFe PROPRIA", N::NR_DF},
        {EMISSAO_PROPRIA, F::NFe, std::nullopt, "DETALHAR NFe PROPRIA", N::NR_FISCAL},
        {EMISSAO_PROPRIA, F::NFSe, std::nullopt, "DETALHAR NFSe PROPRIA", N::NR_PRNFSe},
        {EMISSAO_TERCEIROS, F::NFe, std::nullopt, "DETALHAR NFe TERCEIRO", N::NR_FISCAL},
        {EMISSAO_TERCEIROS, F::NFSe, std::nullopt, "DETALHAR NFSe TERCEIRO", N::NR_LCDF},
    };
    // Row order matters for own NF-e documents: with TPNF_ENTRADA the first row gives NR_DF, while
    // any other direction, even an empty one, falls to the second row and gives NR_FISCAL.
    // Swapped, the second row would hide the first.
    const FamiliaModelo familia = FAMILIA_DO_MODELO(IDmDF);
    for (const Regra& r : REGRAS) {
        if (!e(IDF_EM, r.emissor) || familia != r.familia) continue;
        if (r.tpNF && !e(tpNF, *r.tpNF)) continue;
        return {QString::fromLatin1(r.palavra), r.numero, familia, e(IDF_EM, EMISSAO_TERCEIROS)};
    }
    // The family is still returned here, so a known model with an unmatched issuer stays
    // distinguishable from an unknown model.
    return {QString(), NumeroDoDetalhe::Nenhum, familia, false};
}

LadoParte LADO_DA_PARTE(const QString& IDF_EM, const QString& tpNF)
{
    // Tested before the direction, so tpNF may be empty or unknown for these documents.
    if (e(IDF_EM, EMISSAO_TERCEIROS)) return LadoParte::Emitente;
    if (!e(IDF_EM, EMISSAO_PROPRIA)) return LadoParte::Nenhum;
    if (e(tpNF, TPNF_ENTRADA)) return LadoParte::Emitente;
    if (e(tpNF, TPNF_SAIDA)) return LadoParte::Destinatario;
    return LadoParte::Nenhum;
}

namespace {

struct TipoRelacao {
    Codigo tipo;
    RelacaoProtocolo relacao;
};

RelacaoProtocolo relacaoDe(const QString& tipo, std::initializer_list<TipoRelacao> tabela)
{
    for (const TipoRelacao& t : tabela)
        if (e(tipo, t.tipo)) return t.relacao;
    return RelacaoProtocolo::Nenhuma;
}

}  // namespace

RelacaoProtocolo RELACAO_DO_RMX(const QString& IDtRMX, bool remessaComoServico)
{
    using R = RelacaoProtocolo;
    using namespace services;
    // The table below does not list this kind, so without the flag it ends as Nenhuma.
    if (remessaComoServico && e(IDtRMX, RMX_REMESSA_CTRLEPF)) return R::Servico;
    return relacaoDe(IDtRMX, {{RMX_CLIENTE, R::Servico}, {RMX_EMPRESA, R::Servico}, {RMX_ESTOQUE, R::Comercio}});
}

RelacaoProtocolo RELACAO_DO_RMERC(const QString& IDtRMERC)
{
    using R = RelacaoProtocolo;
    return relacaoDe(IDtRMERC, {{RMERC_SERVICO, R::Servico},
                                {RMERC_SERVICO_2, R::Servico},
                                {RMERC_COMPRA, R::Aquisicao},
                                {RMERC_COMPRA_2, R::Aquisicao}});
}

}  // namespace fiscal
