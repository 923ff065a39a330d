#include "bancada_finalizacao.h"

#include "service/codigos.h"

#include "platform/regras.h"

namespace service {

namespace {

bool numeroEm(const QString& codigo, std::initializer_list<long long> lista)
{
    const auto v = plataforma::regras::inteiro(codigo);
    if (!v) return false;
    for (long long c : lista)
        if (*v == c) return true;
    return false;
}

// The lists of situations are compared as text, as the page's rule does.
bool textoEm(const QString& codigo, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

}  // namespace

ConclusaoBancada CONCLUSAO_DA_SITUACAO(const QString& SPS, const QString& STS, const QString& SPR)
{
    using C = ConclusaoBancada;
    if (plataforma::Status::lido(SPS) == SPS_TESTES_CTRLEPF) return C::TestesCtrlepf;
    // a situation the account does not have, chosen while none was taken, is of no known kind
    if (STS.isEmpty()) return C::Outra;
    if (SPR == QLatin1String("1") || textoEm(STS, {"8", "13", "16", "19", "20", "30", "36"})) return C::Reparado;
    if (SPR == QLatin1String("2") || textoEm(STS, {"9", "11", "15", "18", "21", "35"})) return C::SemConserto;
    if (numeroEm(STS, {3})) return C::SemDefeitoDevolucao;
    if (numeroEm(STS, {4})) return C::Teste;
    if (numeroEm(STS, {10})) return C::Garantia;
    if (numeroEm(STS, {7, 12, 22}) || STS == QLatin1String("34")) return C::SemDefeito;
    return C::Outra;
}

std::set<CampoFinalizacao> CAMPOS_DA_CONCLUSAO(ConclusaoBancada conclusao)
{
    using C = ConclusaoBancada;
    using F = CampoFinalizacao;
    std::set<F> campos{F::Situacao, F::Observacao};
    switch (conclusao) {
    case C::Reparado:
        campos.insert({F::Solucao, F::Defeito});
        break;
    case C::SemConserto:
        campos.insert({F::SemConserto, F::Laudo});
        break;
    case C::Garantia:
    case C::SemDefeito:
        campos.insert(F::Solucao);
        break;
    case C::TestesCtrlepf:
    case C::SemDefeitoDevolucao:
    case C::Teste:
    case C::Outra:
        break;
    }
    return campos;
}

std::set<CampoFinalizacao> ExigenciasFinalizacao::campos() const
{
    using F = CampoFinalizacao;
    std::set<F> r{F::Situacao};
    if (semConserto) r.insert({F::SemConserto, F::Laudo});
    if (solucao || solucaoObrigatoria) r.insert(F::Solucao);
    if (observacaoObrigatoria) r.insert(F::Observacao);
    return r;
}

ExigenciasFinalizacao EXIGENCIAS_DA_FINALIZACAO(const EntradaFinalizacao& e)
{
    using F = CampoFinalizacao;
    ExigenciasFinalizacao x;
    x.conclusao = CONCLUSAO_DA_SITUACAO(e.SPS, e.STS, e.SPR);
    if (x.conclusao == ConclusaoBancada::TestesCtrlepf) {
        x.somenteResultado = true;
        return x;
    }
    // the page that asks for the reason and the report is the one that shows them
    if (x.conclusao == ConclusaoBancada::SemConserto) {
        x.semConserto = true;
        return x;
    }
    const std::set<F> pagina = CAMPOS_DA_CONCLUSAO(x.conclusao);
    x.solucao = pagina.count(F::Solucao) > 0;
    for (F f : {F::Defeito, F::Observacao, F::Solucao})
        if (pagina.count(f)) x.distintos.insert(f);
    if (x.distintos.size() < 2) x.distintos.clear();  // one field is told apart from nothing
    const bool cs12 = numeroEm(e.CS, {12});
    x.solucaoObrigatoria = x.solucao && !cs12 && numeroEm(e.STS, {1, 8, 13, 16, 19, 20, 30});
    x.observacaoObrigatoria = !cs12 && numeroEm(e.STS, {1, 20}) && !numeroEm(e.CTR, {15});
    return x;
}

EscritorConclusao ESCRITOR_DA_CONCLUSAO(const EntradaEscritor& e)
{
    using E = EscritorConclusao;
    const bool laudo = numeroEm(e.SPR, {3});
    if (numeroEm(e.CS, {1})) return laudo ? E::Laudo : E::Nenhum;
    if (numeroEm(e.CS, {11}))
        return !numeroEm(e.STS, {21}) && plataforma::Status::lido(e.SPS_MASTER) == SPS_AGUARDA_OIP ? E::AjusteMaster
                                                                                                   : E::Nenhum;
    if (numeroEm(e.CS, {15})) return numeroEm(e.CCSP, {8}) ? E::Backup : E::Nenhum;
    // the two codes below are compared as the label's text
    if (e.CS == QLatin1String("7") && plataforma::Status::lido(e.SPS_NEW) == SPS_AGUARDA_CTRLQ_VENDA)
        return E::SaidaVenda;
    if (e.CS == QLatin1String("10") && laudo) return E::Laudo;
    return E::Nenhum;
}

}  // namespace service
