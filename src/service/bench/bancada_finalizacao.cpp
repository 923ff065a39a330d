/*
 * Decides how a bench order may be finished, from its status, situation, service and repair codes.
 * The situation is first reduced to one kind of conclusion; that kind selects the fields of the
 * page, and the requirements are worked out from both. A separate rule picks the one record writer
 * that follows, if any. The functions keep no state, so equal codes give equal answers.
 */
#include "bancada_finalizacao.h"

#include "service/codigos.h"

namespace service {

namespace {

using plataforma::CodigoLido;
using plataforma::umDe;
using Situacao = plataforma::SituacaoServico;
using Servico = plataforma::Servico;
using plataforma::Codigo;
using plataforma::Conta;

}  // namespace

// The tests run in order and the first match wins, so SPR outranks STS: SPR_REPARADO with
// situation 9 gives Reparado, though 9 alone gives SemConserto.
ConclusaoBancada CONCLUSAO_DA_SITUACAO(const CodigoLido<plataforma::Status>& SPS, const CodigoLido<Situacao>& STS,
                                       const CodigoLido<Codigo>& SPR)
{
    using C = ConclusaoBancada;
    if (SPS == SPS_TESTES_CTRLEPF) return C::TestesCtrlepf;
    // a situation the account does not have, chosen while none was taken, is of no known kind
    if (STS.vazio()) return C::Outra;
    if (SPR == SPR_REPARADO ||
        umDe(STS, {Situacao{8}, Situacao{13}, Situacao{16}, Situacao{19}, Situacao{20}, Situacao{30}, Situacao{36}}))
        return C::Reparado;
    if (SPR == Codigo{2} ||
        umDe(STS, {Situacao{9}, Situacao{11}, Situacao{15}, Situacao{18}, Situacao{21}, Situacao{35}}))
        return C::SemConserto;
    if (STS == Situacao{3}) return C::SemDefeitoDevolucao;
    if (STS == Situacao{4}) return C::Teste;
    if (STS == Situacao{10}) return C::Garantia;
    if (umDe(STS, {Situacao{7}, Situacao{12}, Situacao{22}, Situacao{34}})) return C::SemDefeito;
    return C::Outra;
}

std::set<CampoFinalizacao> CAMPOS_DA_CONCLUSAO(ConclusaoBancada conclusao)
{
    using C = ConclusaoBancada;
    using F = CampoFinalizacao;
    // These two fields are on the page of every conclusion; the switch just adds to them.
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
    // The situation is asked for whatever the other flags say.
    std::set<F> r{F::Situacao};
    if (semConserto) r.insert({F::SemConserto, F::Laudo});
    if (solucao || solucaoObrigatoria) r.insert(F::Solucao);
    if (observacaoObrigatoria) r.insert(F::Observacao);
    return r;
}

bool FINALIZACAO_SEM_REPARO(ConclusaoBancada conclusao)
{
    using C = ConclusaoBancada;
    // Garantia and Teste do not count as finishing without repair.
    return conclusao == C::SemConserto || conclusao == C::SemDefeito || conclusao == C::SemDefeitoDevolucao;
}

ExigenciasFinalizacao EXIGENCIAS_DA_FINALIZACAO(const EntradaFinalizacao& e)
{
    using F = CampoFinalizacao;
    ExigenciasFinalizacao x;
    x.conclusao = CONCLUSAO_DA_SITUACAO(e.SPS, e.STS, e.SPR);
    // Both early returns skip the service and solution rules below, so those requirements keep
    // their defaults.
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
    // Garantia has Observacao and Solucao and keeps both; Outra has Observacao alone, so the set
    // is emptied.
    if (x.distintos.size() < 2) x.distintos.clear();  // one field is told apart from nothing
    const bool cs12 = e.CS == Servico{12};
    // The page must offer the solution before it can be demanded: situation 30 demands it under
    // service 5, but not under 12.
    x.solucaoObrigatoria =
        x.solucao && !cs12 &&
        umDe(e.STS, {Situacao{1}, Situacao{8}, Situacao{13}, Situacao{16}, Situacao{19}, Situacao{20}, Situacao{30}});
    // Situation 20 demands the observation unless the solution code is 15 or the service is 12.
    x.observacaoObrigatoria = !cs12 && umDe(e.STS, {Situacao{1}, Situacao{20}}) && !(e.CTR == Codigo{15});
    return x;
}

EscritorConclusao ESCRITOR_DA_CONCLUSAO(const EntradaEscritor& e)
{
    using E = EscritorConclusao;
    const bool laudo = e.SPR == SPR_SEM_CONSERTO;
    // Services 1, 11 and 15 are settled in their own branch; 7 and 10 fall through to Nenhum when
    // their extra condition fails.
    if (e.CS == Servico{1}) return laudo ? E::Laudo : E::Nenhum;
    if (e.CS == Servico{11})
        return !(e.STS == Situacao{21}) && e.SPS_MASTER == SPS_AGUARDA_OIP ? E::AjusteMaster : E::Nenhum;
    if (e.CS == Servico{15}) return e.CCSP == Conta{8} ? E::Backup : E::Nenhum;
    if (e.CS == Servico{7} && e.SPS_NEW == SPS_AGUARDA_CTRLQ_VENDA) return E::SaidaVenda;
    if (e.CS == Servico{10} && laudo) return E::Laudo;
    return E::Nenhum;
}

}  // namespace service
