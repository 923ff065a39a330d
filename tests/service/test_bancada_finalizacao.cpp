// The finish of a repair on the bench, on its own: for each situation the kind of conclusion, the
// fields the finishing page shows for it and what the check asks of them. The check never asks
// for a field the page does not show.

#include "service/bench/bancada_finalizacao.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>

using namespace service;

namespace {

using C = ConclusaoBancada;
using F = CampoFinalizacao;

struct Caso {
    const char* sps;
    const char* sts;
    const char* spr;
    const char* cs;
    const char* ctr;
    C conclusao;
    std::set<F> pagina;     // what the page shows
    std::set<F> exigidos;   // what the check asks to be filled
    std::set<F> distintos;  // what it tells apart
};

std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    return os << "sps=" << c.sps << " sts=" << c.sts << " spr=" << c.spr << " cs=" << c.cs << " ctr=" << c.ctr;
}

const std::set<F> REPARO{F::Situacao, F::Observacao, F::Solucao, F::Defeito};
const std::set<F> SEM_CONSERTO{F::Situacao, F::Observacao, F::SemConserto, F::Laudo};
const std::set<F> SOLUCAO{F::Situacao, F::Observacao, F::Solucao};
const std::set<F> SO_SITUACAO{F::Situacao, F::Observacao};
const std::set<F> TEXTOS{F::Defeito, F::Observacao, F::Solucao};

const Caso CASOS[] = {
    // a unit back from an external repair's tests: the test result, whatever else the labels hold
    {"219", "0", "0", "1", "", C::TestesCtrlepf, SO_SITUACAO, {F::Situacao}, {}},
    {"219", "1", "1", "1", "", C::TestesCtrlepf, SO_SITUACAO, {F::Situacao}, {}},
    // repaired: the solution, and the repair's details for situations 1 and 20 unless solution 15
    {"211", "1", "1", "1", "11", C::Reparado, REPARO, {F::Situacao, F::Solucao, F::Observacao}, TEXTOS},
    {"211", "1", "1", "1", "15", C::Reparado, REPARO, {F::Situacao, F::Solucao}, TEXTOS},
    {"211", "1", "1", "12", "11", C::Reparado, REPARO, {F::Situacao, F::Solucao}, TEXTOS},
    {"211", "19", "1", "9", "11", C::Reparado, REPARO, {F::Situacao, F::Solucao}, TEXTOS},
    // the scrap of an internal production unit is in the repaired list before its repair situation
    {"212", "20", "2", "11", "21", C::Reparado, REPARO, {F::Situacao, F::Solucao, F::Observacao}, TEXTOS},
    // without repair: the reason and the report, which its page shows, the divergent and returned
    // internal production units among them
    {"211", "2", "2", "1", "", C::SemConserto, SEM_CONSERTO, {F::Situacao, F::SemConserto, F::Laudo}, {}},
    {"212", "21", "2", "11", "", C::SemConserto, SEM_CONSERTO, {F::Situacao, F::SemConserto, F::Laudo}, {}},
    {"212", "22", "2", "11", "", C::SemConserto, SEM_CONSERTO, {F::Situacao, F::SemConserto, F::Laudo}, {}},
    {"211", "35", "7", "1", "", C::SemConserto, SEM_CONSERTO, {F::Situacao, F::SemConserto, F::Laudo}, {}},
    // no defect and warranty show the solution frame, not the defect found
    {"211", "12", "3", "1", "10", C::SemDefeito, SOLUCAO, {F::Situacao, F::Solucao}, {F::Observacao, F::Solucao}},
    {"211", "34", "9", "7", "10", C::SemDefeito, SOLUCAO, {F::Situacao, F::Solucao}, {F::Observacao, F::Solucao}},
    {"211", "10", "4", "10", "", C::Garantia, SOLUCAO, {F::Situacao, F::Solucao}, {F::Observacao, F::Solucao}},
    // returned without defect, as a test, of no known kind: no solution frame, so no solution asked
    {"211", "3", "3", "1", "", C::SemDefeitoDevolucao, SO_SITUACAO, {F::Situacao}, {}},
    {"211", "4", "4", "1", "", C::Teste, SO_SITUACAO, {F::Situacao}, {}},
    {"211", "32", "5", "1", "", C::Outra, SO_SITUACAO, {F::Situacao}, {}},
    {"211", "", "1", "1", "", C::Outra, SO_SITUACAO, {F::Situacao}, {}},
    {"211", "x", "", "1", "", C::Outra, SO_SITUACAO, {F::Situacao}, {}},
};

class Finalizacao : public ::testing::TestWithParam<Caso> {};

TEST_P(Finalizacao, TheCheckAsksForWhatThePageOfTheSituationShows)
{
    const Caso& c = GetParam();
    service::EntradaFinalizacao e;
    e.SPS.ler(QString::fromUtf8(c.sps));
    e.STS.ler(QString::fromUtf8(c.sts));
    e.SPR.ler(QString::fromUtf8(c.spr));
    e.CS.ler(QString::fromUtf8(c.cs));
    e.CTR.ler(QString::fromUtf8(c.ctr));
    const ExigenciasFinalizacao x = EXIGENCIAS_DA_FINALIZACAO(e);
    EXPECT_EQ(x.conclusao, c.conclusao);
    const std::set<F> pagina = CAMPOS_DA_CONCLUSAO(x.conclusao);
    EXPECT_EQ(pagina, c.pagina);
    EXPECT_EQ(x.campos(), c.exigidos);
    EXPECT_EQ(x.distintos, c.distintos);
    EXPECT_EQ(x.somenteResultado, c.conclusao == C::TestesCtrlepf);
    const std::set<F> exigidos = x.campos();
    EXPECT_TRUE(std::includes(pagina.begin(), pagina.end(), exigidos.begin(), exigidos.end()))
        << "the check asks for a field the page does not show";
    EXPECT_TRUE(std::includes(pagina.begin(), pagina.end(), x.distintos.begin(), x.distintos.end()));
}

INSTANTIATE_TEST_SUITE_P(Situacoes, Finalizacao, ::testing::ValuesIn(CASOS));

// The finishes that leave the unit unrepaired, which ask of each part sold to it whether it was
// fitted and kept or is given back: without repair, without defect, returned without defect.
TEST(FinalizacaoSemReparo, OnlyAFinishThatLeavesTheUnitUnrepairedAsksAboutItsParts)
{
    const std::pair<C, bool> casos[] = {
        {C::SemConserto, true}, {C::SemDefeito, true},      {C::SemDefeitoDevolucao, true},
        {C::Reparado, false},   {C::Garantia, false},       {C::Teste, false},
        {C::TestesCtrlepf, false}, {C::Outra, false},
    };
    for (const auto& [conclusao, pergunta] : casos)
        EXPECT_EQ(FINALIZACAO_SEM_REPARO(conclusao), pergunta) << static_cast<int>(conclusao);
}

}  // namespace

namespace {

// The writer an external order's finish runs for its service code: the report for codes 1 and
// 10 only with repair situation 3, the master order's adjustment for code 11 unless the situation
// is 21 or the master order waits for nothing, the backup for code 15 at account 8 only, the
// sale's stock exit for code 7 only at the sale's quality-control status.
TEST(EscritorConclusao, TheServiceCodeChoosesTheWriterOfTheFinish)
{
    using E = EscritorConclusao;
    struct Caso {
        const char *cs, *spr, *sts, *spsMaster, *ccsp, *spsNew;
        E escritor;
    };
    const Caso casos[] = {
        {"1", "3", "2", "", "1", "415", E::Laudo},
        {"1", "1", "1", "", "1", "400", E::Nenhum},
        {"10", "3", "2", "", "19", "415", E::Laudo},
        {"10", "1", "1", "", "19", "400", E::Nenhum},
        {"11", "1", "1", "225", "10", "400", E::AjusteMaster},
        {"11", "2", "21", "225", "10", "909", E::Nenhum},
        {"11", "1", "1", "400", "10", "400", E::Nenhum},
        {"11", "1", "", "225", "10", "400", E::AjusteMaster},  // no situation is not 21
        {"15", "1", "1", "", "8", "400", E::Backup},
        {"15", "1", "1", "", "9", "400", E::Nenhum},
        {"7", "1", "1", "", "45", "413", E::SaidaVenda},
        {"7", "1", "1", "", "45", "400", E::Nenhum},
        {"9", "3", "2", "", "1", "415", E::Nenhum},
        {"", "3", "2", "", "1", "415", E::Nenhum},
    };
    for (const Caso& c : casos) {
        const auto q = [](const char* t) { return QString::fromUtf8(t); };
        service::EntradaEscritor e;
        e.CS.ler(q(c.cs));
        e.SPR.ler(q(c.spr));
        e.STS.ler(q(c.sts));
        e.SPS_MASTER.ler(q(c.spsMaster));
        e.CCSP.ler(q(c.ccsp));
        e.SPS_NEW.ler(q(c.spsNew));
        EXPECT_EQ(ESCRITOR_DA_CONCLUSAO(e), c.escritor)
            << "cs=" << c.cs << " spr=" << c.spr << " sts=" << c.sts << " master=" << c.spsMaster << " ccsp=" << c.ccsp
            << " next=" << c.spsNew;
    }
}

}  // namespace
