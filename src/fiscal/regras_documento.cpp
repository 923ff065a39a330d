#include "regras_documento.h"
#include "codigos.h"

#include <initializer_list>

namespace fiscal {

FamiliaModelo FAMILIA_DO_MODELO(const QString& IDmDF)
{
    if (IDmDF == QLatin1String(MODELO_NFE) || IDmDF == QLatin1String(MODELO_NF_AVULSA)) return FamiliaModelo::NFe;
    if (IDmDF == QLatin1String(MODELO_NFSE)) return FamiliaModelo::NFSe;
    return FamiliaModelo::Nenhuma;
}

DetalheDaPesquisa DETALHE_DA_PESQUISA(const QString& IDF_EM, const QString& IDmDF, const QString& tpNF)
{
    struct Regra {
        const char* emissor;
        FamiliaModelo familia;
        const char* tpNF;  // nullptr: any direction
        const char* palavra;
        NumeroDoDetalhe numero;
    };
    using F = FamiliaModelo;
    using N = NumeroDoDetalhe;
    // the first rule that matches decides
    static constexpr Regra REGRAS[] = {
        {EMISSAO_PROPRIA, F::NFe, TPNF_ENTRADA, "DETALHAR NFe PROPRIA", N::NR_DF},
        {EMISSAO_PROPRIA, F::NFe, nullptr, "DETALHAR NFe PROPRIA", N::NR_FISCAL},
        {EMISSAO_PROPRIA, F::NFSe, nullptr, "DETALHAR NFSe PROPRIA", N::NR_PRNFSe},
        {EMISSAO_TERCEIROS, F::NFe, nullptr, "DETALHAR NFe TERCEIRO", N::NR_FISCAL},
        {EMISSAO_TERCEIROS, F::NFSe, nullptr, "DETALHAR NFSe TERCEIRO", N::NR_LCDF},
    };
    const FamiliaModelo familia = FAMILIA_DO_MODELO(IDmDF);
    for (const Regra& r : REGRAS) {
        if (IDF_EM != QLatin1String(r.emissor) || familia != r.familia) continue;
        if (r.tpNF && tpNF != QLatin1String(r.tpNF)) continue;
        return {QString::fromLatin1(r.palavra), r.numero, familia, IDF_EM == QLatin1String(EMISSAO_TERCEIROS)};
    }
    return {QString(), NumeroDoDetalhe::Nenhum, familia, false};
}

LadoParte LADO_DA_PARTE(const QString& IDF_EM, const QString& tpNF)
{
    if (IDF_EM == QLatin1String(EMISSAO_TERCEIROS)) return LadoParte::Emitente;
    if (IDF_EM != QLatin1String(EMISSAO_PROPRIA)) return LadoParte::Nenhum;
    if (tpNF == QLatin1String(TPNF_ENTRADA)) return LadoParte::Emitente;
    if (tpNF == QLatin1String(TPNF_SAIDA)) return LadoParte::Destinatario;
    return LadoParte::Nenhum;
}

namespace {

struct TipoRelacao {
    const char* tipo;
    RelacaoProtocolo relacao;
};

RelacaoProtocolo relacaoDe(const QString& tipo, std::initializer_list<TipoRelacao> tabela)
{
    for (const TipoRelacao& t : tabela)
        if (tipo == QLatin1String(t.tipo)) return t.relacao;
    return RelacaoProtocolo::Nenhuma;
}

}  // namespace

RelacaoProtocolo RELACAO_DO_RMX(const QString& IDtRMX, bool remessaComoServico)
{
    using R = RelacaoProtocolo;
    if (remessaComoServico && IDtRMX == QLatin1String(RMX_REMESSA_CTRLEPF)) return R::Servico;
    return relacaoDe(IDtRMX, {{RMX_FATURAMENTO, R::Servico}, {RMX_EMPRESA, R::Servico}, {RMX_COMERCIO, R::Comercio}});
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
